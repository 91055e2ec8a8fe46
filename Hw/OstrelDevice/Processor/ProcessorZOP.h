#pragma once
// Operations of a Z-family set: detection of its senders, the pause between
// commands, and the sending of protected settings.
#include <thread>

#include "AES.h"
#include "ProcessorOP.h"

class CProcessorZInfo;

class CProcessorZOP : public CProcessorOP, public IProcessorZOP, public IProcessorZUpgrade {
public:
    CProcessorZOP(CDeviceInfo* info, CDeviceSetIO* io);
    ~CProcessorZOP() override;

    IProcessorZOP* GetProcessorZOP() override { return this; }
    IProcessorZUpgrade* GetProcessorZUpgrade() override { return this; }
    void DoSleep(unsigned int ms) override;

    bool IsProgressFinished() override { return false; }
    uint32_t DetectAllProcessor(SZDetectPrcParam& param) override;
    uint32_t DetectOneProcessor(unsigned int id, SZDetectSpecialInfo& info) override;

    // The protected settings: the clock, the end date and the lock. Each
    // goes out as a protected block (below).
    uint32_t SetTime(unsigned int* ids, int count, SZTime& param);
    uint32_t SetEndingDate(unsigned int* ids, int count, SZEndingDate& param);
    uint32_t SetPrcEncryptFlag(unsigned int* ids, int count, SZPrcEncryptFlag& param);

    // A block that the senders take encrypted when they support it: the
    // last byte becomes its check sum and the block goes out encrypted with
    // flags 9; otherwise it goes out as it is with flags 1.
    uint32_t SendProtectedBlock(unsigned int op, unsigned char* block, unsigned int len,
                                unsigned int* ids, int count);

    static constexpr unsigned kProbeTimeoutMs = 500;
    static constexpr unsigned kReplySize = 4096;
    static constexpr unsigned kProbePayload = 46;

private:
    CProcessorZInfo* ZInfo();
    void DeleteAllCardInfo();
    void DeleteInvalidCardInfo();

    std::thread m_thread;
    CAES* m_pAES;
};
