#pragma once
// Receiver logic: detection, queries, connection read-back and save, the
// real-time connection worker and the per-receiver modes.
#include <QFuture>
#include <QMutex>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "DevlogicExport.h"
#include "IReceiverLogic.h"

class IDeviceManager;
class IDeviceSet;
class IProcessorOP;
class IProcessorSOP;
class IProcessorZOP;
class IProcessorVOP;
class IReceiverOP;
class CLayoutProject;
class CRcvLayout;
class CTileSet;
struct SRcvCardRecord;

// An engine interface pointer that the GUI thread and the real-time worker
// both refresh and read.
template <typename T>
class CSharedInterface {
public:
    CSharedInterface& operator=(T* p) {
        m_p.store(p);
        return *this;
    }
    T* operator->() const { return m_p.load(); }
    operator T*() const { return m_p.load(); }

private:
    std::atomic<T*> m_p{nullptr};
};

// State of the real-time connection worker. The worker holds it shared,
// so it lives as long as the last of the logic and the worker.
struct SRealTimeCnnt {
    static constexpr int kQueueSize = 40800;  // 255 senders by 160 ports
    QMutex mutex;
    std::atomic<bool> running{false};
    std::atomic<bool> enabled{false};
    std::atomic<bool> pending{false};
    std::atomic<bool> sending{false};
    int queue[kQueueSize][2] = {};
    int count = 0;
    // The project as the last accepted request saw it.
    std::shared_ptr<CLayoutProject> project;
};

class DEVLOGIC_EXPORT CReceiverLogic final : public IReceiverLogic {
public:
    CReceiverLogic();
    ~CReceiverLogic();
    CReceiverLogic(const CReceiverLogic&) = delete;
    CReceiverLogic& operator=(const CReceiverLogic&) = delete;

    uint32_t DetectPortReceiver(int sender, int port, ICustomProgressbar* bar) override;
    uint32_t DetectModule(int sender, int port, ICustomProgressbar* bar) override;
    bool CopyRcvDataFromHw() override;
    void ClearInvalidRcvInfo() override;
    void RemovePortRcvs(int sender, int port) override;
    void DemoAddReceiverInfo(int sender, int port, QRect rect) override;
    void DemoSetReceiverData() override;
    void CopyDataToMonitor(int n, SDetectReceiverData& record, bool basicOnly) override;
    bool IsDetecting() override { return m_bDetecting; }
    int GetRcvCount(int sender, int port) override;
    bool GetRcvInfoArray(int sender, int* ports, int* rcvs, int count) override;
    bool IsRcvExist(int sender, int port, int rcv) override;
    int GetRcvFromScIndex(int n) override;
    int GetRcvFromPortIndex(int n) override;
    int GetRcvFromPortRcvIndex(int n) override;
    QRect GetRcvControlArea(int sender, int port, int rcv) override;
    bool IsRcvCableOK(int sender, int port, int rcv, QString& text) override;
    QString GetRcvTypeString(int sender, int port, int rcv) override;
    bool IsRcvTemperatureValid(int sender, int port, int rcv) override;
    float GetRcvTemperature(int sender, int port, int rcv) override;
    uint32_t GetRunningTime(int sender, int port, int rcv) override;
    int GetEndPortIndexWithRcv(int sender) override;
    bool GetRcvPosition(int n, int& sender, int& port, int& rcv) override;
    bool GetRcvPosition(int sender, int port, int rcv, int& outSender, int& outPort,
                        int& outRcv) override;
    uint32_t GetRcvCoefSource(int sender, int port, int rcv) override;
    bool IsCoefFromModule() override;
    int GetCalibrateType(int sender, int port, int rcv) override;
    bool GetBlendlineEnable() override;
    bool GetLowBrightCaliEnable() override;
    bool GetAdvBlendlineFirstRcvPosition(int& sender, int& port, int& rcv) override;
    bool GetRcvCalibrationEnable(int sender, int port, int rcv) override;
    bool IsSupportBlendline(int sender, int port, int rcv) override;
    bool IsRcvSupportGamut(int sender, int port, int rcv) override;
    bool IsReceiverOver(int sender, bool chroma, bool flag) override;
    bool IsModuleExist(int sender, int port, int rcv) override;
    bool FindValidModule(int sender, int port) override;
    bool IsHasRcvData() override;
    void SetDetectStop() override { m_bStopDetect = true; }
    uint32_t ClearRcvCableError(int sender, int port, int rcv) override;
    bool EepromSortEnable(int sender, int port, bool enable, QWidget* parent) override;
    bool EepromSortRelease() override;
    bool EepromDemarcateEnable(int sender, int port, int rcv, bool enable) override;
    bool EepromDemarcateRelease(bool direct, int sender, int port) override;
    uint32_t ReadbackConnection(int sender, int port, IAskRet* ask) override;
    void RealConnectionOpen(int sender) override;
    bool RealConnectionEnable(bool enable) override;
    uint32_t SetSingleRcvLedLightTurnOn(int sender, int port, int rcv, bool on) override;
    uint32_t SetRcvCoefSource(int sender, int port, int rcv, bool fromModule, bool reload,
                              ICustomProgressbar* bar) override;
    void SetBlendlineEnable(bool enable) override;
    uint32_t SetSingleRcvCaliEnable(int sender, int port, int rcv, bool enable,
                                    unsigned char* mode) override;
    uint32_t RcvSingleSetCorrectRelease() override;
    uint32_t RcvSingleGetBlendlineEnable(int sender, int port, int rcv) override;
    uint32_t SetSingleRcvBlendlineEnable(int sender, int port, int rcv, bool enable) override;
    uint32_t GetRcvSingleLowBrightCaliEnable(int sender, int port, int rcv) override;
    uint32_t SetSingleRcvLowBrightEnable(int sender, int port, int rcv, bool enable) override;
    uint32_t SavePortConnection(int sender, int port, ICustomProgressbar* bar, bool save) override;
    uint32_t SaveRotateConnection(int sender, int port) override;
    void DeleteAllRcvInfo() override;
    void RemoveAllRcv() override;
    uint32_t ReadRcvParamToFile(int sender, int port, unsigned short rcv, QString path) override;
    SHwCabinetInfo GetCabinetInfo(QString path) override;
    uint32_t SaveBasicParamToRcv(QString path, float gamma, ICustomProgressbar* bar, int sender,
                                 int port, int* rcvs, int count) override;
    uint32_t IsCustomGamma(QString path, bool* out) override;
    uint32_t SetRcvParamGammaToFile(QString path, float gamma) override;
    uint32_t GetRcvParamGammaFromFile(QString path, float* out) override;
    bool IsRcvsInCabinet(QString path) override;
    uint32_t MakeRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) override;
    uint32_t GetRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) override;
    uint32_t GetTileSizeFromRcvParamFile(QString path, int& width, int& height) override;
    uint32_t Get8bitGammaTable(QString path, unsigned char* table) override;
    uint32_t IsUseSeparateGamma(QString path, bool* out) override;
    uint32_t GetGammaControl(QString path, int channel, unsigned char* control, float* first,
                             float* second) override;
    uint32_t GetMaxGammaTableValue(QString path, unsigned int* out) override;
    uint32_t GetGrayLevel(QString path, int* out) override;
    uint32_t IsSupportNormalScanMethod(QString path, bool* out) override;
    uint32_t IsNormalScanMethod(QString path, bool* out) override;
    uint32_t GetShowGrayLevel(QString path, int* out, int mode) override;
    uint32_t SaveGammaInfoToFile(QString path, QString savePath,
                                 SHwRcvParamGammaInfo& info) override;
    int GetUnsavedRcvCount() override;
    bool GetUnsavedRcv(int n, int& sender, int& port, int& rcv) override;
    int GetDetectMismatchCount() override;
    bool GetDetectMismatch(int n, int& sender, int& port, int& found, int& expected) override;
    int GetUnconfirmedSender() override { return m_unconfirmedSender; }
    int GetLongChainCount() override;
    bool GetLongChain(int n, int& sender, int& port) override;
    QString GetLongChainText() override;
    QString GetOversizeSaveText(int sender, int port) override;

    // ---- not on the interface ----
    bool UpdateInterface();
    SRcvCardRecord* GetReceiverInfo(int sender, int port, int rcv);
    SRcvCardRecord* GetReceiverInfo(int n);
    IReceiverOP* ReceiverOP() const { return m_pRcvOP; }

    bool IsRealtimeCnntSending();
    uint32_t RealConnectionThread(void*);
    uint32_t SendCurPortModifyConnection(int* sender, int* port);

    uint32_t PreSavePortConnection(int sender, int port, ICustomProgressbar* bar, bool save,
                                   bool showMessages);
    // The save on a given view of the project (the live one, or the copy a
    // real-time request took).
    uint32_t SavePortConnectionOn(const CLayoutProject& project, int sender, int port,
                                  ICustomProgressbar* bar, bool save);
    uint32_t PreSavePortConnectionOn(const CLayoutProject& project, int sender, int port,
                                     ICustomProgressbar* bar, bool save, bool showMessages);
    // The refusal of a save whose wall the cards' image cannot hold, from
    // the project's cabinets and senders alone; empty when it fits.
    QString OversizeText(const CLayoutProject& project, int sender, int port);
    // The refusal of `cards` cards (each with a second record on a fixed
    // backup port) against the layout's records and the image's `limit`,
    // or empty: the pre-check and both saves say the same.
    static QString ImageLimitRefusal(bool fixedBackup, long long cards, int limit);
    int SetPortLayout(const CLayoutProject& project, int sender, int port, CTileSet& numbered,
                      CRcvLayout* layout, int& next, bool reverse, int);
    bool MutiPortMsgBox(bool (*flags)[160], bool showMessages, int kind, ICustomProgressbar* bar);
    bool MutiSenderMsgBox(bool* flags, bool showMessages, int kind, ICustomProgressbar* bar);
    uint32_t SavePortNetPortArea(int sender, int port);
    // The rotated save and its port areas on a given view of the project.
    uint32_t SaveRotateConnectionOn(const CLayoutProject& project, int sender, int port);
    uint32_t SavePortNetPortAreaOn(const CLayoutProject& project, int sender, int port);
    uint32_t SavecorvellinBackPort(int sender, int port, ICustomProgressbar* bar, bool a, bool b);
    // Hands a built layout to the engine, polls progress record 5 and
    // deletes the layout; the engine's code.
    uint32_t HandOverLayout(CRcvLayout* layout, ICustomProgressbar* bar, bool save,
                            int senderCount);
    // Reads each card's stored connection image back and compares it with
    // the layout's; 0, or 0xE0830037 with the differing cards kept.
    // The bar, when given, moves from `from` to `to` percent as the cards
    // are read.
    uint32_t VerifySavedLayout(CRcvLayout& layout, ICustomProgressbar* bar = nullptr, int from = 0,
                               int to = 0);
    // Writes the project's backup flags into the cached sender records.
    void WriteBackupFlags(const CLayoutProject& project);

    void SetCoefFromModule(bool fromModule);
    void SetCalibrationEnable(bool enable);
    // Whether the last card detection that covered the port (sender index)
    // read it whole: false after one that failed there (records lost, late
    // or cut), whose cards kept may not be the port's, until a detection of
    // the port succeeds. A port never detected counts as whole.
    bool IsPortReadWhole(int sender, int port);

private:
    void StopRealTime();
    uint32_t QuickDetect(uint32_t id, int port, ICustomProgressbar* bar);
    // Compares the cards found on the ports detected with the project's.
    void CheckDetectedCounts(int sender, int port);

    CSharedInterface<IDeviceManager> m_pManager;
    CSharedInterface<IDeviceSet> m_pDeviceSet;
    CSharedInterface<IProcessorOP> m_pPrcOP;
    CSharedInterface<IProcessorSOP> m_pSOP;
    CSharedInterface<IProcessorZOP> m_pZOP;
    CSharedInterface<IProcessorVOP> m_pVOP;
    CSharedInterface<IReceiverOP> m_pRcvOP;
    std::atomic<bool> m_bStopDetect{false};
    std::atomic<int> m_unconfirmedSender{-1};
    std::shared_ptr<SRealTimeCnnt> m_pRealTime;
    QFuture<void> m_worker;
    std::atomic<bool> m_bDetecting{false};
    // Sender index, port and card of each card the last save left unsaved.
    std::vector<std::array<int, 3>> m_unsaved;
    // Sender index, port, cards found and cards expected of each port the
    // last detection counted otherwise than the project.
    std::vector<std::array<int, 4>> m_mismatches;
    // Sender index and port of each port the last detection found too long;
    // the monitoring thread detects beside the pages that read them.
    void NoteLongChains(int sender, int port, uint32_t rc);
    std::vector<std::array<int, 2>> m_longChains;
    mutable std::mutex m_longChainsMutex;
    // Sender index and port of each port whose last detection was not
    // whole (under m_longChainsMutex).
    void NotePartialPorts(int sender, int port, uint32_t rc);
    std::vector<std::array<int, 2>> m_partialPorts;
};
