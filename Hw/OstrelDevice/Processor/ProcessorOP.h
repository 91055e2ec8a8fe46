#pragma once
// Base of the processor-operations objects: detection by class and the one
// path by which commands reach the processors of a set.
#include <cstdint>

#include "IDeviceObjects.h"

class CDeviceInfo;
class CDeviceSetIO;

class CProcessorOP : public IProcessorOP {
public:
    CProcessorOP(CDeviceInfo* info, CDeviceSetIO* io);
    CProcessorOP(const CProcessorOP&) = delete;
    CProcessorOP& operator=(const CProcessorOP&) = delete;

    IProcessorSOP* GetProcessorSOP() override { return nullptr; }
    IProcessorZOP* GetProcessorZOP() override { return nullptr; }
    IProcessorVOP* GetProcessorVOP() override { return nullptr; }
    IProcessorSUpgrade* GetProcessorSUpgrade() override { return nullptr; }
    IProcessorZUpgrade* GetProcessorZUpgrade() override { return nullptr; }
    IProcessorVUpgrade* GetProcessorVUpgrade() override { return nullptr; }
    uint32_t DetectAllProcessorNormal(bool clear) override;
    uint32_t DetectOneProcessorNormal(unsigned int id) override;
    uint32_t AskProcessorAnswers(unsigned int id) override;

    ~CProcessorOP() override = default;
    virtual void DoSleep(unsigned int) {}
    virtual uint32_t SetScreenLock(bool locked, unsigned int* ids, int count);
    virtual uint32_t SetScreenShowOn(bool shown, unsigned int* ids, int count);

    uint32_t SendData(unsigned int op, unsigned char* payload, unsigned int len, unsigned int* ids,
                      int count, unsigned char flags);
    uint32_t SendData(unsigned int op, unsigned char subAddress, unsigned char* payload,
                      unsigned int len, unsigned int* ids, int count, unsigned char flags);
    // 8-bit sum of all bytes but the last; 0 below 2 bytes.
    static uint8_t CalcCheckSums(const unsigned char* data, int len);

protected:
    CDeviceInfo* m_pDeviceInfo;
    IReceiverInfo* m_pReceiverInfo;
    IFuncCardInfo* m_pFuncCardInfo;
    CDeviceSetIO* m_pDeviceSetIO;
    IProcessorInfo* m_pProcessorInfo;
    IProcessorSInfo* m_pProcessorSInfo;
    IProcessorZInfo* m_pProcessorZInfo;
    IProcessorVInfo* m_pProcessorVInfo;
};
