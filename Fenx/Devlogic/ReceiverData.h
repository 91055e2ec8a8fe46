#pragma once
// Receiving cards as the last detection read them: copies of the engine's
// card records in an ordered map, and the queries the logic layer answers
// from them (or, while monitoring runs, from the monitoring copy).
#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "DevlogicExport.h"
#include "HwReceiverInfo.h"
#include "ProductNameManager.h"

struct SDetectReceiverData;

// The engine's card record with the states the logic mirrors after a write
// to the card, so that the pages can show them without reading it again.
struct SRcvCardRecord : SRcvCardInfo {
    SRcvCardRecord() = default;
    explicit SRcvCardRecord(const SRcvCardInfo& info) : SRcvCardInfo(info) {}
    uint8_t lightFlags = 0;       // bit 0: light off
    uint8_t seamEnableFlags = 0;  // bit 0: soft edge on
    // The parameter-file image of the basic parameters last written to a
    // demo card (a demo card keeps what was written to it).
    QByteArray basicParams;
};

// Cable error rate in errors per million packets. 64-bit arithmetic: a
// 32-bit product of the packet count wraps, reads as no packets and would
// report a faulty cable as in order.
DEVLOGIC_EXPORT double RcvCableErrorRate(uint32_t errorCount, uint32_t packetCount);

class DEVLOGIC_EXPORT CReceiverData {
public:
    CReceiverData();
    ~CReceiverData();
    CReceiverData(const CReceiverData&) = delete;
    CReceiverData& operator=(const CReceiverData&) = delete;

    // Sort key: sender ID, then port, then receiver index, unsigned.
    static uint64_t Key(uint32_t sender, int port, int rcv);

    bool CopyRcvDataFromHw();
    bool CopyRcvDataFromHw(unsigned int senderID, int port);
    // Takes ownership; a record under the same key is freed and replaced.
    void AddReceiverInfo(SRcvCardRecord* info);
    void DeleteReceiverInfo(unsigned int senderID, int port);
    void ClearInvalidRcvInfo();
    void RemoveAllRcv();
    void RemovePortRcvs(unsigned int, int) {}
    void DeleteAllRcvInfo();
    void SetCoefFromModule(bool on) { m_bCoefFromModule = on; }
    bool UpdateInterface() { return true; }

    SRcvCardRecord* GetReceiverInfo(int n) const;
    SRcvCardRecord* GetReceiverInfo(unsigned int senderID, int port, int rcv) const;
    bool IsHasRcvData() const { return !m_rcvCardInfos.empty(); }
    bool IsRcvExist(unsigned int senderID, int port, int rcv) const;
    unsigned int GetRcvFromScIndex(int n) const;
    int GetRcvFromPortIndex(int n) const;
    int GetRcvFromPortRcvIndex(int n) const;
    QRect GetRcvControlArea(unsigned int senderID, int port, int rcv) const;
    bool GetRcvPosition(unsigned int senderID, int port, int rcv, unsigned int& outSender,
                        int& outPort, int& outRcv) const;
    bool GetRcvPosition(int n, int& outSenderIndex, int& outPort, int& outRcv) const;
    bool GetRcvInfoArray(unsigned int senderID, int* ports, int* rcvs, int count) const;
    int GetCalibrateType(unsigned int senderID, int port, int rcv) const;
    bool GetRcvCalibrationEnable(unsigned int senderID, int port, int rcv) const;
    bool IsRcvSupportGamut(unsigned int senderID, int port, int rcv) const;
    bool IsSupportBlendline(unsigned int senderID, int port, int rcv) const;
    bool IsExistTulvaro(unsigned int senderID, int port, int rcv) const;
    QString GetRcvWorkingTime(unsigned int senderID, int port, int rcv) const;
    bool GetRcvInfoIsSupport(unsigned int senderID, int port, int rcv, unsigned char type,
                             bool check) const;
    int GetEndPortIndexWithRcv(unsigned int senderID) const;
    // The same by sender index, for the live and the demo data alike.
    static int EndPortIndexWithRcvOf(int sender);
    bool IsReceiverOver(unsigned int senderID, bool chroma, bool) const;
    bool GetBlendlineEnable() const { return m_bBlendlineEnable; }
    bool GetLowBrightCaliEnable() const { return m_bLowBrightCaliEnable; }
    bool IsCoefFromModule() const { return m_bCoefFromModule; }
    bool GetAdvBlendlineFirstRcvPosition(int&, int&, int&) const { return false; }
    bool GetAdvBlendlineFirstRcvFromCheckSenderInfo() const { return false; }

    // Monitoring data first while monitoring runs and is not refreshing.
    int GetRcvCount(unsigned int senderID, int port) const;
    bool IsRcvCableOK(unsigned int senderID, int port, int rcv, QString& text) const;
    QString GetRcvTypeString(unsigned int senderID, int port, int rcv) const;
    bool IsRcvTemperatureValid(unsigned int senderID, int port, int rcv) const;
    float GetRcvTemperature(unsigned int senderID, int port, int rcv) const;
    uint32_t GetRunningTime(unsigned int senderID, int port, int rcv) const;
    bool IsTulvaroDataValid(unsigned int senderID, int port, int rcv, unsigned int mask) const;
    bool MatchRightRcvInfoBefore(unsigned int senderID, int port, int rcv, unsigned int& outSender,
                                 int& outPort, int& outRcv) const;

    void CopyDataToMonitor(int n, SDetectReceiverData& record, bool basicOnly) const;

    // Flags the per-receiver operations set; the live store's soft-edge and
    // low-brightness flags are kept by those operations.
    void SetBlendlineEnable(bool on) { m_bBlendlineEnable = on; }
    void SetLowBrightCaliEnable(bool on) { m_bLowBrightCaliEnable = on; }
    void SetCalibrationEnable(bool on) { m_bCalibrationEnable = on; }
    bool GetCalibrationEnable() const { return m_bCalibrationEnable; }

    CProductNameManager& ProductNames() { return m_productNames; }
    const CProductNameManager& ProductNames() const { return m_productNames; }

private:
    using Map = std::map<uint64_t, std::unique_ptr<SRcvCardRecord>>;
    SRcvCardRecord* First(unsigned int senderID, int port, int rcv) const;
    QString TypeText(const SRcvCardInfo& r) const;

    Map m_rcvCardInfos;
    CProductNameManager m_productNames;
    bool m_bBlendlineEnable = false;
    bool m_bCoefFromModule = false;
    bool m_bLowBrightCaliEnable = false;
    bool m_bCalibrationEnable = false;
};
