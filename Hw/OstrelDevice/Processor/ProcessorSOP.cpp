#include "ProcessorSOP.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "CmdAnalysis.h"
#include "DeviceInfo.h"
#include "DeviceSetIO.h"
#include "ProcessorSInfo.h"
#include "ResultCode.h"

namespace {
constexpr uint32_t kTypeMismatch = 0xE083122Au;
constexpr uint32_t kNoSenderAnswered = 0xE0831222u;
constexpr uint32_t kSomeNotSenders = 0xE0831238u;
constexpr uint32_t kIOFailed = 0xE0831240u;
constexpr uint32_t kPartlyDone = 0xE0831239u;

bool IsCascade(int cnnt) {
    return cnnt == enCnntUSB || cnnt == enCnntTCPCascade || cnnt == enCnntUDPCascade;
}
}  // namespace

CProcessorSOP::CProcessorSOP(CDeviceInfo* info, CDeviceSetIO* io) : CProcessorOP(info, io) {}

CProcessorSOP::~CProcessorSOP() {
    // A running upgrade still uses this object.
    m_thread.Join();
}

void CProcessorSOP::DoSleep(unsigned int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

CProcessorSInfo* CProcessorSOP::SInfo() {
    return dynamic_cast<CProcessorSInfo*>(m_pProcessorSInfo);
}

SSenderCardInfo* CProcessorSOP::RecordOfSetType(const unsigned char* block512) {
    auto* record = new SSenderCardInfo;
    CProcessorSInfo::InitFromDetectBack(block512, record);
    if (record->senderType == m_pDeviceInfo->GetPrcType()) return record;
    delete record;
    return nullptr;
}

void CProcessorSOP::DeleteAllCardInfo() {
    m_pDeviceInfo->DeleteAllRcvInfo();
    m_pDeviceInfo->DeleteAllFunCardInfo();
    m_pDeviceInfo->DeleteAllModuleInfo();
    m_pDeviceInfo->DeleteAllModuleMonitorInfo();
}

void CProcessorSOP::DeleteInvalidCardInfo() {
    m_pDeviceInfo->DeleteInvalidRcvInfo();
    m_pDeviceInfo->DeleteInvalidFunCardInfo();
    m_pDeviceInfo->DeleteInvalidModuleInfo();
    m_pDeviceInfo->DeleteInvalidModuleMonitorInfo();
}

uint32_t CProcessorSOP::DetectAllProcessor(SSDetectPrcParam& param) {
    CProcessorSInfo* senders = SInfo();
    if (!m_pDeviceInfo || !m_pDeviceSetIO || !senders) return RC_BAD_ARGUMENT;
    m_pDeviceInfo->DeleteAllSenderInfo();
    if (param.bClearAll) DeleteAllCardInfo();

    if (IsCascade(m_pDeviceInfo->GetPrcSetCnntType())) {
        std::vector<unsigned char> reply(kProbeReplySize);
        bool mismatch = false;
        for (unsigned pos = 0; pos < kMaxCascade; ++pos) {
            std::fill(reply.begin(), reply.end(), 0);
            unsigned int len = kProbeReplySize;
            const uint32_t rc = m_pDeviceSetIO->SendReceiveData(pos, 0x8000, 0, 0, 2, nullptr, 0,
                                                                kProbeTimeoutMs, reply.data(), len);
            if (rc != RC_OK) {
                if (!param.bClearAll) DeleteAllCardInfo();
                return rc;
            }
            SSenderCardInfo* record = RecordOfSetType(reply.data());
            if (!record) {
                mismatch = true;
                continue;
            }
            record->senderID = pos;
            senders->AddSenderSInfo(record);
            if (reply[138] != 0) break;  // the last sender of the cascade
        }
        if (!param.bClearAll) DeleteInvalidCardInfo();
        return mismatch ? kTypeMismatch : RC_OK;
    }

    std::vector<unsigned int> all{0xFFFFFFFFu};
    std::vector<SReturnInfo*> outcomes;
    if (!m_pDeviceSetIO->SendReceiveData(all, 0x8000, 0, 0, 2, nullptr, 0, kProbeTimeoutMs,
                                         outcomes)) {
        DeleteReturnInfos(outcomes);
        if (!param.bClearAll) DeleteAllCardInfo();
        return kIOFailed;
    }
    if (outcomes.empty()) return kNoSenderAnswered;
    size_t found = 0;
    for (const SReturnInfo* o : outcomes) {
        if (!o || o->nRet != 0 || !o->pData || o->nDataLen == 0) continue;
        unsigned char block[CProcessorSInfo::kDetectBackSize] = {};
        std::memcpy(block, o->pData, std::min<size_t>(o->nDataLen, sizeof block));
        SSenderCardInfo* record = RecordOfSetType(block);
        if (!record) continue;
        record->senderID = o->nDevice;
        senders->AddSenderSInfo(record);
        ++found;
    }
    const uint32_t rc = found == outcomes.size() ? RC_OK : kSomeNotSenders;
    DeleteReturnInfos(outcomes);
    if (!param.bClearAll) DeleteInvalidCardInfo();
    return rc;
}

uint32_t CProcessorSOP::DetectOneProcessor(unsigned int id) {
    CProcessorSInfo* senders = SInfo();
    if (!m_pDeviceInfo || !m_pDeviceSetIO || !senders) return RC_BAD_ARGUMENT;
    senders->DeleteSenderInfo(id);
    std::vector<unsigned char> reply(kProbeReplySize, 0);
    unsigned int len = kProbeReplySize;
    const uint32_t rc = m_pDeviceSetIO->SendReceiveData(id, 0x8000, 0, 0, 2, nullptr, 0,
                                                        kProbeTimeoutMs, reply.data(), len);
    if (rc != RC_OK) return rc;
    SSenderCardInfo* record = RecordOfSetType(reply.data());
    if (!record) return kTypeMismatch;
    record->senderID = id;
    senders->AddSenderSInfo(record);
    return RC_OK;
}

uint32_t CProcessorSOP::DoSendData98Cmd(unsigned int op, unsigned char* payload, unsigned int len,
                                        unsigned int* ids, int count) {
    std::vector<unsigned int> list;
    if (count == 1 && ids && CDeviceSetIO::IsAllSenders(ids[0]))
        list.push_back(0xFFFFFFFFu);
    else if (count >= 1 && ids)
        list.assign(ids, ids + count);
    if (!m_pDeviceSetIO) return RC_GENERAL_FAILURE;
    std::vector<SReturnInfo*> outcomes;
    if (!m_pDeviceSetIO->SendData(list, op, 0, 0, 0, payload, len, outcomes)) {
        DeleteReturnInfos(outcomes);
        return RC_GENERAL_FAILURE;
    }
    size_t failed = 0;
    for (const SReturnInfo* o : outcomes)
        if (!o || o->nRet != 0) ++failed;
    const uint32_t rc = failed == 0                 ? RC_OK
                        : failed == outcomes.size() ? RC_GENERAL_FAILURE
                                                    : kPartlyDone;
    DeleteReturnInfos(outcomes);
    return rc;
}

uint32_t CProcessorSOP::GetSenderIndexBuf(unsigned int* ids, int count, unsigned char* bitmap,
                                          unsigned short* highestPlusOne) {
    return CCmdAnalysis::GetSenderIndexBuf(ids, count, bitmap, highestPlusOne);
}

void CProcessorSOP::SetBitsInByte(unsigned char& byte, unsigned char startBit,
                                  unsigned char bitCount, unsigned char value) {
    CCmdAnalysis::SetBitsInByte(byte, startBit, bitCount, value);
}
