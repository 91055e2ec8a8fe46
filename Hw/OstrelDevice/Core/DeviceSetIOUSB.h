#pragma once
// Input and output of a USB set: one synchronous link.
#include "DeviceSetIO.h"

class CDeviceSetIOUSB : public CDeviceSetIO {
public:
    explicit CDeviceSetIOUSB(SCreateSetInfo& info);

    bool AddChainIO(CDeviceChainIO* link) override;
    bool RemoveChainIO(unsigned int addr) override;
    bool RemoveAllChainIO() override;
    bool GetChainIOInfo(std::vector<CDeviceChainIO*>& links) override;
    uint32_t SendData(unsigned int sender, unsigned int op, unsigned char arg, int port,
                      unsigned char flag, unsigned char* payload, unsigned int len) override;
    uint32_t SendData(std::vector<unsigned int>& senders, unsigned int op, unsigned char arg,
                      int port, unsigned char flag, unsigned char* payload, unsigned int len,
                      std::vector<SReturnInfo*>& outcomes) override;
    uint32_t SendReceiveData(unsigned int sender, unsigned int op, unsigned char arg, int port,
                             unsigned char flag, unsigned char* payload, unsigned int len,
                             unsigned int timeoutMs, unsigned char* reply,
                             unsigned int& replyLen) override;
    uint32_t SendReceiveData(std::vector<unsigned int>& senders, unsigned int op, unsigned char arg,
                             int port, unsigned char flag, unsigned char* payload, unsigned int len,
                             unsigned int timeoutMs, std::vector<SReturnInfo*>& outcomes) override;

protected:
    CDeviceChainIO* m_pChainIO;
};
