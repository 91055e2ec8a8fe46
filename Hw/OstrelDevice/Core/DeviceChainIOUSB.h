#pragma once
// Link to a sending card or video processor on USB: 64-byte packets
// [count][number from 1][62 payload bytes], synchronous on the caller's thread.
#include "DeviceChainIO.h"
#include "USBPlatform.h"

class CDeviceChainIOUSB : public CDeviceChainIO {
public:
    // classMask: 1/2/3 a sending card, 4 a video processor.
    explicit CDeviceChainIOUSB(int classMask);
    ~CDeviceChainIOUSB() override;

    bool Open();
    bool IsOpen() override;
    bool WriteRead(CSendCmdReceiveData* record) override;
    bool AnalysisReadDataProcessorS(CSendCmdReceiveData* record) override;
    bool AnalysisReadDataProcessorZ(CSendCmdReceiveData* record) override;
    bool AnalysisReadDataProcessorV(CSendCmdReceiveData* record) override;

    static constexpr int kPacketLen = 64;
    static constexpr int kPayloadPerPacket = 62;
    static constexpr int kMaxPackets = 64;
    static constexpr int kMaxCommandLen = kMaxPackets * kPayloadPerPacket;  // 3968

    // Packs a command into packets; returns the transfer length, 0 when the
    // command is empty or longer than kMaxCommandLen.
    static int Packetise(const unsigned char* data, int len, unsigned char* out);

protected:
    enum EnFamily { enFamS, enFamZ, enFamV };
    bool Analyse(CSendCmdReceiveData* record, EnFamily family);
    bool JoinPackets();
    bool AnalyseDataFrame(CSendCmdReceiveData* record, EnFamily family, bool fpga);
    bool CheckAgainst(CSendCmdReceiveData* record, const unsigned char* data, int len);
    bool Reopen();
    // The packets out, once more after a reopen when the first try fails.
    bool SendPackets(const unsigned char* packets, int total, int len);
    // Reads the reply of the command just sent; its result code.
    uint32_t ReadReply(CSendCmdReceiveData* record);
    // The device keeps what it sends until it is read: a reply that came
    // after its command gave up is read before the next send.
    void DrainLateReplies();
    void DrainUnsettled();
    bool EndsAReply(int len) const;
    uint16_t ProductID() const;

    int32_t m_nDeviceClass;
    unsigned char m_readBuf[2048];
    int32_t m_nReadLen;
    int32_t m_nPrevSendLen;
    unsigned char m_assembly[4096];
    int32_t m_nAssemblyLen;
    CUSBPlatform m_usb;
    // A check or length failure seen during the read; it stays the result.
    uint32_t m_nAnalysisRc;
};
