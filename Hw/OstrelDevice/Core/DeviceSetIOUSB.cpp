/*
 * Passes commands to a USB set's single link: each call packs them into a CSendCmdReceiveData with
 * m_pCmdAnalysis, hands that to the link's WriteRead and reads the result code back from the same
 * record. Link changes and sends share m_mutex, so the link cannot be swapped while a command is
 * under way. The link is a plain pointer that is replaced or cleared here but not deleted.
 */
#include "DeviceSetIOUSB.h"

#include <algorithm>

#include "CmdAnalysis.h"
#include "DeviceChainIO.h"
#include "DeviceRecord.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"

CDeviceSetIOUSB::CDeviceSetIOUSB(SCreateSetInfo& info)
    : CDeviceSetIO(info), m_pChainIO(info.pChainIO) {}

bool CDeviceSetIOUSB::AddChainIO(CDeviceChainIO* link) {
    std::lock_guard<std::mutex> g(m_mutex);
    m_pChainIO = link;
    return true;
}

// A USB set has one link, at address 0; any other address is refused and leaves the link in place.
bool CDeviceSetIOUSB::RemoveChainIO(unsigned int addr) {
    if (addr != 0) return false;
    std::lock_guard<std::mutex> g(m_mutex);
    m_pChainIO = nullptr;
    return true;
}

bool CDeviceSetIOUSB::RemoveAllChainIO() {
    std::lock_guard<std::mutex> g(m_mutex);
    m_pChainIO = nullptr;
    return true;
}

// The list is emptied first, so an empty list with a true result means that no link is set.
bool CDeviceSetIOUSB::GetChainIOInfo(std::vector<CDeviceChainIO*>& links) {
    std::lock_guard<std::mutex> g(m_mutex);
    links.clear();
    if (m_pChainIO) links.push_back(m_pChainIO);
    return true;
}

uint32_t CDeviceSetIOUSB::SendData(unsigned int sender, unsigned int op, unsigned char arg,
                                   int port, unsigned char flag, unsigned char* payload,
                                   unsigned int len) {
    if (!m_pCmdAnalysis) return RC_BAD_ARGUMENT;
    // Handed over before the lock is taken: m_mutex is a plain std::mutex, which the same thread
    // cannot take a second time.
    if (IsAllSenders(sender)) return SendDataToAll(op, arg, port, flag, payload, len);
    std::lock_guard<std::mutex> g(m_mutex);
    CSendCmdReceiveData record;
    if (!m_pCmdAnalysis->CommandPack(op, arg, &sender, 1, port, flag, 0, payload, len, &record))
        return RC_SEND_FAILED;
    if (!m_pChainIO) return RC_BAD_ARGUMENT;
    m_pChainIO->WriteRead(&record);
    return uint32_t(record.GetRetHRESULT());
}

uint32_t CDeviceSetIOUSB::SendData(std::vector<unsigned int>& senders, unsigned int op,
                                   unsigned char arg, int port, unsigned char flag,
                                   unsigned char* payload, unsigned int len,
                                   std::vector<SReturnInfo*>& outcomes) {
    if (!m_pCmdAnalysis) return 0;
    std::lock_guard<std::mutex> g(m_mutex);
    // Works on a copy of at most 4096 addresses; of 5000 given, the last 904 get neither a command
    // nor an outcome.
    std::vector<unsigned int> list(senders.begin(),
                                   senders.begin() + long(std::min<size_t>(senders.size(), 4096)));
    // The result is a count of outcomes: without a link nothing was sent and
    // there is none (a code here would read as outcomes that do not exist).
    if (!m_pChainIO) return 0;
    CSendCmdReceiveData record;
    // First tries one command for the whole list. If it packs, a single outcome with sender 0
    // stands for all addresses; if not, the loop below sends one command per address. Outcomes are
    // allocated here and left to the owner of the list.
    if (m_pCmdAnalysis->CommandPack(op, arg, list.data(), int(list.size()), port, flag, 0, payload,
                                    len, &record)) {
        m_pChainIO->WriteRead(&record);
        outcomes.push_back(new SReturnInfo{0, record.GetRetHRESULT(), 0, nullptr});
        return 1;
    }
    for (unsigned int s : list) {
        if (!m_pCmdAnalysis->CommandPack(op, arg, &s, 1, port, flag, 0, payload, len, &record)) {
            outcomes.push_back(new SReturnInfo{s, RC_SEND_FAILED, 0, nullptr});
            return 1;
        }
        m_pChainIO->WriteRead(&record);
        outcomes.push_back(new SReturnInfo{s, record.GetRetHRESULT(), 0, nullptr});
    }
    return uint32_t(list.size());
}

uint32_t CDeviceSetIOUSB::SendReceiveData(unsigned int sender, unsigned int op, unsigned char arg,
                                          int port, unsigned char flag, unsigned char* payload,
                                          unsigned int len, unsigned int timeoutMs,
                                          unsigned char* reply, unsigned int& replyLen) {
    if (!m_pCmdAnalysis) return RC_BAD_ARGUMENT;
    std::lock_guard<std::mutex> g(m_mutex);
    CSendCmdReceiveData record;
    // replyLen comes in as the room in reply and asks for whole frames of 1024 bytes: 2048 gives
    // 2, 1500 gives 1 and 1023 gives 0.
    const unsigned short frames = static_cast<unsigned short>(replyLen / 1024);
    if (!m_pCmdAnalysis->CommandPack(op, arg, &sender, 1, port, flag, frames, payload, len,
                                     &record))
        return RC_SEND_FAILED;
    record.SetTimeOut(timeoutMs);
    if (m_pChainIO) m_pChainIO->WriteRead(&record);
    const uint32_t rc = uint32_t(record.GetRetHRESULT());
    if (rc == RC_OK) {
        // The frame header has to be unpacked before CopyReply takes the data out of the record.
        // After RC_REPLY_CUT, replyLen has still been set to what CopyReply returned; on a failed
        // exchange it keeps the caller's value.
        if (!m_pCmdAnalysis->UnpackFrameHeader(&record)) return RC_REPLY_CHECK2;
        bool cut = false;
        replyLen = CopyReply(record, reply, replyLen, &cut);
        if (cut) return RC_REPLY_CUT;
    }
    return rc;
}

uint32_t CDeviceSetIOUSB::SendReceiveData(std::vector<unsigned int>&, unsigned int, unsigned char,
                                          int, unsigned char, unsigned char*, unsigned int,
                                          unsigned int, std::vector<SReturnInfo*>&) {
    std::lock_guard<std::mutex> g(m_mutex);
    return 0;
}
