#pragma once
// Input and output of a network set: one link in cascade mode, one link per
// device on a star network. Frames go out on every link before the set waits.
#include <memory>

#include "DeviceSetIO.h"
#include "ThreadNotifyCallback.h"

class CDeviceSetIONet : public CDeviceSetIO, public CThreadNotifyCallback {
public:
    explicit CDeviceSetIONet(SCreateSetInfo& info);

    bool AddChainIO(CDeviceChainIO* link) override;
    void BindProgressWatcher(SProgressWatcherEx2* watcher) override;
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

    bool IsStarNet() const { return m_bStarNet; }

protected:
    // Hands each record to its link, then waits for the threaded ones.
    void Exchange(const std::vector<CDeviceChainIO*>& links,
                  const std::vector<CSendCmdReceiveData*>& records);
    CDeviceChainIO* PickLink(unsigned int sender, bool fallbackToFirst);
    // Links selected for a list of addresses; outcomes for the missing ones.
    // One record for each of count links, packed for sender index 0; records
    // lists them in the same order.
    std::vector<std::unique_ptr<CSendCmdReceiveData>> PackForLinks(
        size_t count, unsigned int op, unsigned char arg, int port, unsigned char flag,
        unsigned short frames, unsigned char* payload, unsigned int len,
        std::vector<CSendCmdReceiveData*>& records);
    std::vector<CDeviceChainIO*> SelectLinks(const std::vector<unsigned int>& senders,
                                             std::vector<SReturnInfo*>& outcomes);

    std::vector<CDeviceChainIO*> m_chainIOs;
    bool m_bStarNet;
};
