#pragma once
// Operations of an S-family set: detection of its senders and the ways its
// commands are sent and judged.
#include <thread>
#include <vector>

#include "ProcessorOP.h"

class CProcessorSInfo;

class CProcessorSOP : public CProcessorOP, public IProcessorSOP, public IProcessorSUpgrade {
public:
    CProcessorSOP(CDeviceInfo* info, CDeviceSetIO* io);
    ~CProcessorSOP() override;

    IProcessorSOP* GetProcessorSOP() override { return this; }
    IProcessorSUpgrade* GetProcessorSUpgrade() override { return this; }
    void DoSleep(unsigned int ms) override;

    uint32_t DetectAllProcessor(SSDetectPrcParam& param) override;
    uint32_t DetectOneProcessor(unsigned int id) override;

    // A framed setting to the listed senders; 255, 0xFFFF and 0xFFFFFFFF
    // alone address all of them.
    uint32_t DoSendData98Cmd(unsigned int op, unsigned char* payload, unsigned int len,
                             unsigned int* ids, int count);
    static uint32_t GetSenderIndexBuf(unsigned int* ids, int count, unsigned char* bitmap,
                                      unsigned short* highestPlusOne);
    static void SetBitsInByte(unsigned char& byte, unsigned char startBit, unsigned char bitCount,
                              unsigned char value);

    static constexpr unsigned kProbeTimeoutMs = 500;
    static constexpr unsigned kProbeReplySize = 4096;
    static constexpr unsigned kMaxCascade = 15;

private:
    CProcessorSInfo* SInfo();
    // Fills a new record from a reply; null when its type is not the set's.
    SSenderCardInfo* RecordOfSetType(const unsigned char* block512);
    void DeleteAllCardInfo();
    void DeleteInvalidCardInfo();

    std::thread m_thread;
};
