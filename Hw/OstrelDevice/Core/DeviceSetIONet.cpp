#include "DeviceSetIONet.h"

#include <algorithm>
#include <memory>

#include "CmdAnalysis.h"
#include "DeviceChainIO.h"
#include "DeviceRecord.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"

CDeviceSetIONet::CDeviceSetIONet(SCreateSetInfo& info)
    : CDeviceSetIO(info), m_bStarNet((info.cnntType & 2) != 0 && info.bEnableStarNet) {
    m_chainIOs.push_back(info.pChainIO);
}

bool CDeviceSetIONet::AddChainIO(CDeviceChainIO* link) {
    std::lock_guard<std::mutex> g(m_mutex);
    if (std::find(m_chainIOs.begin(), m_chainIOs.end(), link) != m_chainIOs.end()) return false;
    m_chainIOs.push_back(link);
    return true;
}

void CDeviceSetIONet::BindProgressWatcher(SProgressWatcherEx2* watcher) {
    std::lock_guard<std::mutex> g(m_mutex);
    for (auto* l : m_chainIOs)
        if (l) l->SetProcessWatcher(watcher);
}

bool CDeviceSetIONet::RemoveChainIO(unsigned int addr) {
    std::lock_guard<std::mutex> g(m_mutex);
    m_chainIOs.erase(
        std::remove_if(m_chainIOs.begin(), m_chainIOs.end(),
                       [addr](CDeviceChainIO* l) { return l && l->GetIPAddr() == addr; }),
        m_chainIOs.end());
    return true;
}

bool CDeviceSetIONet::RemoveAllChainIO() {
    std::lock_guard<std::mutex> g(m_mutex);
    m_chainIOs.clear();
    return true;
}

bool CDeviceSetIONet::GetChainIOInfo(std::vector<CDeviceChainIO*>& links) {
    std::lock_guard<std::mutex> g(m_mutex);
    links = m_chainIOs;
    return true;
}

void CDeviceSetIONet::Exchange(const std::vector<CDeviceChainIO*>& links,
                               const std::vector<CSendCmdReceiveData*>& records) {
    ResetPending();
    int accepted = 0;
    uint32_t limit = 0;
    std::vector<CDeviceChainIO*> registered;
    for (size_t i = 0; i < links.size(); ++i) {
        if (!links[i]) continue;
        int count = 0, length = 0;
        records[i]->GetFrameCountLength(count, length);
        const uint32_t recordLimit = NotifyWaitLimitMs(records[i]->GetTimeOut(), count);
        // A link whose end-of-command callback belongs to another waiter (a
        // discovery running on it) is not shared: its end would never reach us.
        bool mine = false;
        if (!links[i]->AcquireNotifyCallback(this, recordLimit, &mine)) {
            records[i]->SetRetHRESULT(RC_BUSY);
            continue;
        }
        if (mine) registered.push_back(links[i]);
        if (links[i]->WriteRead(records[i])) {
            AddPending();
            ++accepted;
            limit = std::max(limit, recordLimit);
        }
    }
    // Bounded: a link that never signals cannot hold the set forever; the
    // cancel below takes the record back from such a link.
    if (accepted) ThreadWaitNotify(limit);
    // Only our own registrations are cancelled, never another waiter's.
    for (auto* l : registered) l->CancelNotifyCallback();
}

CDeviceChainIO* CDeviceSetIONet::PickLink(unsigned int sender, bool fallbackToFirst) {
    if (m_chainIOs.empty()) return nullptr;
    if (!m_bStarNet) return m_chainIOs.front();
    for (auto* l : m_chainIOs)
        if (l && l->GetIPAddr() == sender) return l;
    return fallbackToFirst ? m_chainIOs.front() : nullptr;
}

uint32_t CDeviceSetIONet::SendData(unsigned int sender, unsigned int op, unsigned char arg,
                                   int port, unsigned char flag, unsigned char* payload,
                                   unsigned int len) {
    if (!m_pCmdAnalysis) return RC_BAD_ARGUMENT;
    if (IsAllSenders(sender)) return SendDataToAll(op, 0, port, flag, payload, len);
    std::lock_guard<std::mutex> g(m_mutex);
    CSendCmdReceiveData record;
    unsigned int index = m_bStarNet ? 0 : sender;
    if (!m_pCmdAnalysis->CommandPack(op, arg, &index, 1, port, flag, 0, payload, len, &record))
        return RC_SEND_FAILED;
    CDeviceChainIO* link = PickLink(sender, true);
    if (link) Exchange({link}, {&record});
    return uint32_t(record.GetRetHRESULT());
}

std::vector<std::unique_ptr<CSendCmdReceiveData>> CDeviceSetIONet::PackForLinks(
    size_t count, unsigned int op, unsigned char arg, int port, unsigned char flag,
    unsigned short frames, unsigned char* payload, unsigned int len,
    std::vector<CSendCmdReceiveData*>& records) {
    std::vector<std::unique_ptr<CSendCmdReceiveData>> owned;
    for (size_t i = 0; i < count; ++i) {
        owned.emplace_back(new CSendCmdReceiveData);
        records.push_back(owned.back().get());
        unsigned int zero = 0;
        m_pCmdAnalysis->CommandPack(op, arg, &zero, 1, port, flag, frames, payload, len,
                                    records.back());
    }
    return owned;
}

std::vector<CDeviceChainIO*> CDeviceSetIONet::SelectLinks(const std::vector<unsigned int>& senders,
                                                          std::vector<SReturnInfo*>& outcomes) {
    std::vector<CDeviceChainIO*> selected;
    if (senders.size() == 1 && senders[0] == 0xFFFFFFFFu) {
        for (auto* l : m_chainIOs)
            if (l) selected.push_back(l);
        return selected;
    }
    for (unsigned int addr : senders) {
        CDeviceChainIO* found = nullptr;
        for (auto* l : m_chainIOs)
            if (l && l->GetIPAddr() == addr && l->IsOpen()) {
                found = l;
                break;
            }
        if (found)
            selected.push_back(found);
        else
            outcomes.push_back(new SReturnInfo{addr, RC_NULL_OUTPUT, 0, nullptr});
    }
    return selected;
}

uint32_t CDeviceSetIONet::SendData(std::vector<unsigned int>& senders, unsigned int op,
                                   unsigned char arg, int port, unsigned char flag,
                                   unsigned char* payload, unsigned int len,
                                   std::vector<SReturnInfo*>& outcomes) {
    if (!m_pCmdAnalysis) return 0;
    std::lock_guard<std::mutex> g(m_mutex);
    if (!m_bStarNet) {
        CDeviceChainIO* link = m_chainIOs.empty() ? nullptr : m_chainIOs.front();
        const unsigned int addr = link ? link->GetIPAddr() : 0;
        CSendCmdReceiveData record;
        const bool packed = m_pCmdAnalysis->CommandPack(
            op, arg, senders.data(), int(senders.size()), port, flag, 0, payload, len, &record);
        if (!link || !link->IsOpen()) {
            outcomes.push_back(new SReturnInfo{addr, 1, 0, nullptr});
            return 1;
        }
        if (packed) {
            Exchange({link}, {&record});
            outcomes.push_back(new SReturnInfo{addr, record.GetRetHRESULT(), 0, nullptr});
            return 1;
        }
        for (unsigned int s : senders) {
            m_pCmdAnalysis->CommandPack(op, arg, &s, 1, port, flag, 0, payload, len, &record);
            Exchange({link}, {&record});
            outcomes.push_back(new SReturnInfo{addr, record.GetRetHRESULT(), 0, nullptr});
        }
        return uint32_t(senders.size());
    }
    const bool all = senders.size() == 1 && senders[0] == 0xFFFFFFFFu;
    std::vector<CDeviceChainIO*> links = SelectLinks(senders, outcomes);
    std::vector<CSendCmdReceiveData*> records;
    const auto owned = PackForLinks(links.size(), op, arg, port, flag, 0, payload, len, records);
    Exchange(links, records);
    for (size_t i = 0; i < links.size(); ++i)
        outcomes.push_back(
            new SReturnInfo{links[i]->GetIPAddr(), records[i]->GetRetHRESULT(), 0, nullptr});
    return uint32_t(all ? links.size() : senders.size());
}

uint32_t CDeviceSetIONet::SendReceiveData(unsigned int sender, unsigned int op, unsigned char arg,
                                          int port, unsigned char flag, unsigned char* payload,
                                          unsigned int len, unsigned int timeoutMs,
                                          unsigned char* reply, unsigned int& replyLen) {
    if (!m_pCmdAnalysis) return RC_BAD_ARGUMENT;
    std::lock_guard<std::mutex> g(m_mutex);
    CSendCmdReceiveData record;
    unsigned int index = m_bStarNet ? 0 : sender;
    // A command the packer refuses is not sent at all.
    if (!m_pCmdAnalysis->CommandPack(op, arg, &index, 1, port, flag,
                                     static_cast<unsigned short>(replyLen / 1024), payload, len,
                                     &record))
        return RC_SEND_FAILED;
    record.SetTimeOut(timeoutMs);
    CDeviceChainIO* link = PickLink(sender, false);
    if (!link) return RC_NULL_OUTPUT;
    Exchange({link}, {&record});
    const uint32_t rc = uint32_t(record.GetRetHRESULT());
    if (rc == RC_OK) {
        if (!m_pCmdAnalysis->UnpackFrameHeader(&record)) return RC_REPLY_CHECK2;
        bool cut = false;
        replyLen = CopyReply(record, reply, replyLen, &cut);
        if (cut) return RC_REPLY_CUT;
    }
    return rc;
}

uint32_t CDeviceSetIONet::SendReceiveData(std::vector<unsigned int>& senders, unsigned int op,
                                          unsigned char arg, int port, unsigned char flag,
                                          unsigned char* payload, unsigned int len,
                                          unsigned int timeoutMs,
                                          std::vector<SReturnInfo*>& outcomes) {
    if (!m_pCmdAnalysis || !m_bStarNet) return 0;
    std::lock_guard<std::mutex> g(m_mutex);
    const bool all = senders.size() == 1 && senders[0] == 0xFFFFFFFFu;
    std::vector<CDeviceChainIO*> links = SelectLinks(senders, outcomes);
    std::vector<CSendCmdReceiveData*> records;
    const auto owned = PackForLinks(links.size(), op, arg, port, flag, 1, payload, len, records);
    for (CSendCmdReceiveData* r : records) r->SetTimeOut(timeoutMs);
    Exchange(links, records);
    for (size_t i = 0; i < links.size(); ++i) {
        auto* o = new SReturnInfo{links[i]->GetIPAddr(), records[i]->GetRetHRESULT(), 0, nullptr};
        if (o->nRet == RC_OK) {
            m_pCmdAnalysis->UnpackFrameHeader(records[i]);
            o->nDataLen = records[i]->GetAllReceiveDataLen();
            o->pData = new unsigned char[o->nDataLen ? o->nDataLen : 1];
            o->nDataLen = records[i]->GetAllReceiveData(o->pData, int(o->nDataLen));
        }
        outcomes.push_back(o);
    }
    return uint32_t(all ? links.size() : senders.size());
}
