#pragma once
// Moves per-pixel calibration coefficients between a coefficient set and the
// receiving cards behind one sender: binding, progress, cancellation and the
// queries that choose the card form of a transfer.
#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "CCCoefData.h"
#include "CaliOperation.h"
#include "HwCommonDef.h"
#include "OstrelDeviceExport.h"

class CColorCorrectCoef;
class CDeviceInfo;
class CDeviceSetIO;
class CProcessorOP;
class CReceiverOP;
class IProcessorInfo;
class IProcessorSInfo;
class IProcessorSOP;
class IProcessorVInfo;
class IProcessorVOP;
class IProcessorZInfo;
class IProcessorZOP;
class IReceiverInfo;
struct SProgressWatcherEx2;
struct SRcvCardInfo;
struct SRcvModuleStateInfo;

class OSTRELDEVICE_EXPORT CCaliDataIO {
public:
    // The most pixels one card may hold.
    static constexpr int ONE_RCV_COEF_PIXEL_MAX_COUNT = 0x80000;
    // Output buffers of one card's cut, owned by the calling writer.
    struct SWriteData {
        uint8_t* pFirstArea = nullptr;
        uint8_t* pSecondArea = nullptr;
    };
    CCaliDataIO(CReceiverOP* receiverOP, CProcessorOP* processorOP, CDeviceInfo* deviceInfo,
                CDeviceSetIO* deviceSetIO);
    ~CCaliDataIO();
    CCaliDataIO(const CCaliDataIO&) = delete;
    CCaliDataIO& operator=(const CCaliDataIO&) = delete;

    uint32_t Init(int width, int height, uint32_t senderID, bool chroma);
    uint32_t SetCorrectCoefPtr(uint32_t senderID, CColorCorrectCoef* set);
    uint32_t ChangeSendCard(uint32_t senderID);
    uint32_t SetScOffset(int x, int y);
    uint32_t ChangeScrnSize(int width, int height);
    uint32_t SetCoef(S9FloatCoef* floats, int x, int y, int width, int height);
    uint32_t Unit();
    uint32_t ClearChromaCCoefData();
    uint32_t ClearCCCoefData();
    static float GetChipCaliFloatData(uint8_t byte);

    uint32_t WriteCoefToRcvEx(SProgressWatcherEx2* watcher, int count, int* ports, int* cards,
                              bool chroma, bool signedForm, uint8_t slot, bool option);
    uint32_t DoWriteCoefToRcv(int count, int* ports, int* cards, bool chroma, bool signedForm,
                              uint8_t slot, bool option);
    uint32_t AddDataForWriteToRcv(bool chroma, bool);
    uint32_t CalTimeForWriteToRcv(bool chroma, bool sdram);
    uint32_t WriteBrightnessCoefToRcv();
    uint32_t GetRcvBrightCaliDataFromCaliBuf(SWriteData& out, S3WordCoef* scratch, SRect rect,
                                             bool moduleMarks);
    uint32_t ReadCoefFromRcv(SProgressWatcherEx2* watcher, bool chroma, int port, int card,
                             S9FloatCoef* dest, bool packed, uint8_t bank, bool subBank);
    uint32_t DoReadCoefFromRcv(bool chroma, int port, int card, S9FloatCoef* dest, bool packed,
                               uint8_t bank, bool subBank);
    uint32_t ReadBrightnessCoefFromRcv(uint16_t card, uint8_t port, uint32_t senderID, int pixels,
                                       S9FloatCoef* dest);
    uint32_t CalTimeForReadToRcv(bool chroma, int pixels);
    static float NormalizedFloat(float x);
    // Card data of a memory-read reply: want bytes from byte 15; a reply
    // that stops short is refused.
    static uint32_t TakeReplyData(const uint8_t* reply, unsigned replyLen, unsigned want,
                                  uint8_t* out);
    // 8-bit brightness card form (b, g, r, marker) into the diagonal.
    static void DecodeBrightness8Bit(const uint8_t* data, int pixels, S9FloatCoef* dest);
    float ProgressTotal() const { return m_progressTotal; }
    float ProgressDone() const { return m_progressDone; }
    // Pauses; tests record them instead of sleeping.
    void SetSleep(std::function<void(unsigned)> sleep) { m_sleep = std::move(sleep); }

    void NotifyProgress(bool force);
    bool IsNeedCancel();

    bool IsSupportSDRAM();
    bool GetRcvSDRAMSupportFlag();
    bool IsSupport14BitCorrect();
    bool IsSupport16BitFCCLData();
    bool IsSupport8BitCalibrationEx();
    bool IsSupportDoubleCalibration();
    bool IsAllCendrovanRcvCard();
    bool IsAllCendrovanPRcvCard();
    bool IsCendrovanRcvCard(uint32_t senderID, int port, int card);
    bool GetSenderQuickSupportFlag();
    void GetMaxSupport8BitCoefDataLen(int& first, int& second);
    void GetMaxSupport14BitCoefDataLen(int& first, int& second);
    void GetSupportCalibrationLen(int& first, int& second);
    // Splits the items of m_ccpData by the chroma kind of their cards.
    void InitChromaSeperationArray(std::vector<SCCCoefDataItem*>& older,
                                   std::vector<SCCCoefDataItem*>& newer);

    // The cards of the running transfer; borrowed records, null entries skipped.
    std::vector<SRcvCardInfo*>& RcvInfos() { return m_rcvInfos; }
    CColorCorrectCoef* CoefSet() const { return m_pCaliCoef; }
    bool OwnsCoef() const { return m_bOwnCoef; }
    int PortCount() const { return m_portCount; }
    void SetProgressWatcher(SProgressWatcherEx2* watcher) { m_pProgressWatcher = watcher; }
    void SetProgress(float done, float total) {
        m_progressDone = done;
        m_progressTotal = total;
    }
    // Monotonic milliseconds; tests drive it.
    void SetClock(std::function<uint64_t()> clock) { m_clock = std::move(clock); }

private:
    uint32_t BindSender(uint32_t senderID);
    template <class Pred>
    bool Every(Pred pred) const;

    CDeviceInfo* m_pDeviceInfo = nullptr;
    CDeviceSetIO* m_pDeviceSetIO = nullptr;
    CProcessorOP* m_pProcessorOP = nullptr;
    IProcessorInfo* m_pProcessorInfo = nullptr;
    CReceiverOP* m_pReceiverOP = nullptr;
    IReceiverInfo* m_pReceiverInfo = nullptr;
    IProcessorSOP* m_pProcessorSOP = nullptr;
    IProcessorSInfo* m_pProcessorSInfo = nullptr;
    IProcessorZOP* m_pProcessorZOP = nullptr;
    IProcessorZInfo* m_pProcessorZInfo = nullptr;
    IProcessorVOP* m_pProcessorVOP = nullptr;
    IProcessorVInfo* m_pProcessorVInfo = nullptr;
    std::vector<SRcvCardInfo*> m_rcvInfos;
    std::vector<SRcvModuleStateInfo*> m_moduleInfos;
    CColorCorrectCoef* m_pCaliCoef = nullptr;
    bool m_bChroma = false;
    bool m_bOwnCoef = false;
    CCCCoefData m_ccpData;
    CCCCoefData m_chcpData;
    SProgressWatcherEx2* m_pProgressWatcher = nullptr;
    uint32_t m_senderID = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_portIndex = 0;
    int m_portCount = 1;
    int m_rcvIndex = 0;
    std::list<int> m_portList;
    bool m_bCheckSenderQuick = true;
    uint32_t m_processorCount = 0;
    int m_rcvWaitMs = 3000;
    int m_moduleWaitMs = 3000;
    int m_packetSleepMs = 5;
    int m_packetTimeMs = 20;
    int m_shortPacketTimeMs = 5;
    int m_moduleStepTimeMs = 50;
    int m_moduleSleepMs = 5;
    uint64_t m_lastNotifyMs = 0;
    float m_progressTotal = 0.0f;
    float m_progressDone = 0.0f;
    bool m_bFcclSet = false;
    bool m_bCutAtCardPos = true;
    uint8_t m_moduleLineDir = 0;
    std::function<uint64_t()> m_clock;
    std::function<void(unsigned)> m_sleep;
};
