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
    // The result is the number of outcomes added. Without a link nothing is
    // sent and the result is 0 with no outcome: kept on purpose although 0
    // reads as success elsewhere, because a code here would be taken for a
    // count of outcomes that do not exist. Callers judge the outcomes; the
    // one-sender form turns "no outcome" into 0xE0830001.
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
