#include "ProcessorZOP.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceSetIO.h"
#include "ProcessorKey.h"
#include "ProcessorZInfo.h"
#include "ResultCode.h"

namespace {
constexpr uint32_t kTypeMismatch = 0xE083122Au;
constexpr uint32_t kNoSenderAnswered = 0xE0831222u;
constexpr uint32_t kSomeNotSenders = 0xE0831238u;
constexpr uint32_t kQueryNotSent = 0xE0830031u;
}  // namespace

CProcessorZOP::CProcessorZOP(CDeviceInfo* info, CDeviceSetIO* io)
    : CProcessorOP(info, io), m_pAES(new CAES) {
    m_pAES->SetKey(GetProcessorKey().c_str());
}

CProcessorZOP::~CProcessorZOP() {
    if (m_thread.joinable()) m_thread.join();
    delete m_pAES;
}

CProcessorZInfo* CProcessorZOP::ZInfo() {
    return dynamic_cast<CProcessorZInfo*>(m_pProcessorZInfo);
}

void CProcessorZOP::DeleteAllCardInfo() {
    m_pDeviceInfo->DeleteAllRcvInfo();
    m_pDeviceInfo->DeleteAllFunCardInfo();
    m_pDeviceInfo->DeleteAllModuleInfo();
    m_pDeviceInfo->DeleteAllModuleMonitorInfo();
}

void CProcessorZOP::DeleteInvalidCardInfo() {
    m_pDeviceInfo->DeleteInvalidRcvInfo();
    m_pDeviceInfo->DeleteInvalidFunCardInfo();
    m_pDeviceInfo->DeleteInvalidModuleInfo();
    m_pDeviceInfo->DeleteInvalidModuleMonitorInfo();
}

void CProcessorZOP::DoSleep(unsigned int ms) {
    const int cnnt = m_pDeviceInfo ? int(m_pDeviceInfo->GetPrcSetCnntType()) : -1;
    if ((cnnt == enCnntTCPCascade || cnnt == enCnntTCPStarNet) && m_pDeviceSetIO) {
        // The senders behind a TCP link pause themselves.
        std::vector<unsigned int> all{0xFFFFFFFFu};
        std::vector<SReturnInfo*> outcomes;
        unsigned char pause[2] = {static_cast<unsigned char>(ms),
                                  static_cast<unsigned char>(ms >> 8)};
        m_pDeviceSetIO->SendData(all, 0x8004, 0, 0xFF, 0x01, pause, 2, outcomes);
        DeleteReturnInfos(outcomes);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t CProcessorZOP::DetectAllProcessor(SZDetectPrcParam& param) {
    CProcessorZInfo* senders = ZInfo();
    if (!m_pDeviceInfo || !m_pDeviceSetIO || !senders) return RC_BAD_ARGUMENT;
    m_pDeviceInfo->DeleteAllSenderInfo();
    if (param.bClearCardInfo) DeleteAllCardInfo();
    const uint32_t setType = m_pDeviceInfo->GetPrcType();
    unsigned char query[kProbePayload] = {};
    const int cnnt = m_pDeviceInfo->GetPrcSetCnntType();

    if (cnnt == enCnntUSB || cnnt == enCnntTCPCascade || cnnt == enCnntUDPCascade) {
        const unsigned highest = m_pDeviceInfo->GetPrcSubClass() == enPrcSubPlayBox ? 1 : 255;
        std::vector<unsigned char> reply(kReplySize);
        bool mismatch = false;
        for (unsigned i = 0; i < highest; ++i) {
            std::fill(reply.begin(), reply.end(), 0);
            unsigned int len = kReplySize;
            const uint32_t rc = m_pDeviceSetIO->SendReceiveData(
                i, 0x8000, 0, 0, 0x02, query, kProbePayload, kProbeTimeoutMs, reply.data(), len);
            if (rc != RC_OK) {
                if (!param.bClearCardInfo) DeleteAllCardInfo();
                return rc;
            }
            std::unique_ptr<SNewSenderCardInfo> record(new SNewSenderCardInfo{});
            CProcessorZInfo::InitFromDetectBack(reply.data(), len, record.get());
            if (record->senderType != setType) {
                mismatch = true;
                break;
            }
            record->senderID = i;
            const bool last = record->chainEnd;
            senders->AddNewSenderInfo(record.release());
            if (last) break;
        }
        if (!param.bClearCardInfo) DeleteInvalidCardInfo();
        return mismatch ? kTypeMismatch : RC_OK;
    }
    if (cnnt != enCnntTCPStarNet && cnnt != enCnntUDPStarNet) return 1;

    std::vector<unsigned int> all{0xFFFFFFFFu};
    std::vector<SReturnInfo*> outcomes;
    if (!m_pDeviceSetIO->SendReceiveData(all, 0x8000, 0, 0, 0x02, query, kProbePayload,
                                         kProbeTimeoutMs, outcomes)) {
        DeleteReturnInfos(outcomes);
        if (!param.bClearCardInfo) DeleteAllCardInfo();
        return kQueryNotSent;
    }
    size_t accepted = 0;
    for (const SReturnInfo* o : outcomes) {
        if (!o || o->nRet != 0 || o->nDataLen == 0 || !o->pData) continue;
        std::unique_ptr<SNewSenderCardInfo> record(new SNewSenderCardInfo{});
        CProcessorZInfo::InitFromDetectBack(o->pData, o->nDataLen, record.get());
        if (record->senderType != setType) continue;
        record->senderID = o->nDevice;
        senders->AddNewSenderInfo(record.release());
        ++accepted;
    }
    const uint32_t rc = outcomes.empty()             ? kNoSenderAnswered
                        : accepted < outcomes.size() ? kSomeNotSenders
                                                     : RC_OK;
    DeleteReturnInfos(outcomes);
    if (!param.bClearCardInfo) DeleteInvalidCardInfo();
    return rc;
}

uint32_t CProcessorZOP::DetectOneProcessor(unsigned int id, SZDetectSpecialInfo& info) {
    CProcessorZInfo* senders = ZInfo();
    if (!m_pDeviceInfo || !m_pDeviceSetIO || !senders) return RC_BAD_ARGUMENT;
    unsigned char query[kProbePayload] = {};
    query[0] = info.nSpecifyType;
    query[1] = info.nSpecifyParam;
    std::vector<unsigned char> reply(kReplySize, 0);
    unsigned int len = kReplySize;
    const uint32_t rc = m_pDeviceSetIO->SendReceiveData(
        id, 0x8000, 0, 0, 0x02, query, kProbePayload, kProbeTimeoutMs, reply.data(), len);
    if (rc != RC_OK) return rc;
    if (info.nSpecifyType != 0) {
        SNewSenderCardInfo* existing = senders->GetSenderZInfoByID(id);
        if (!existing) return RC_NO_OBJECT;
        return senders->InitNewSenderSpecifyInfo(reply.data(), len, existing);
    }
    std::unique_ptr<SNewSenderCardInfo> record(new SNewSenderCardInfo{});
    uint32_t result = CProcessorZInfo::InitFromDetectBack(reply.data(), len, record.get());
    if (record->senderType != m_pDeviceInfo->GetPrcType()) return RC_REPLY_CHECK1;
    // The old record is found by its ID: on a star network IDs are
    // addresses, not positions in the list.
    if (const SNewSenderCardInfo* old = senders->GetSenderZInfoByID(id))
        result = CProcessorZInfo::CopyNewSenderSpecifyInfo(record.get(), old);
    senders->DeleteSenderInfo(id);
    if (m_pReceiverInfo) m_pReceiverInfo->DeleteRcvInfoByID(id, -1, -1);
    record->senderID = id;
    senders->AddNewSenderInfo(record.release());
    return result;
}

uint32_t CProcessorZOP::SendProtectedBlock(unsigned int op, unsigned char* block, unsigned int len,
                                           unsigned int* ids, int count) {
    CProcessorZInfo* senders = ZInfo();
    const bool encrypt =
        block && len >= 16 && ids && count >= 1 && senders && senders->IsSupportEncrpt(ids[0]);
    if (!encrypt) return SendData(op, block, len, ids, count, 1);
    block[len - 1] = CalcCheckSums(block, int(len));
    m_pAES->Aes(block, len);
    return SendData(op, block, len, ids, count, 9);
}

uint32_t CProcessorZOP::SetTime(unsigned int* ids, int count, SZTime& param) {
    unsigned char block[16] = {};
    block[0] = static_cast<unsigned char>(param.year);
    block[1] = static_cast<unsigned char>(param.year >> 8);
    block[2] = param.month;
    block[3] = param.day;
    block[4] = param.hour;
    block[5] = param.minute;
    block[6] = param.second;
    return SendProtectedBlock(0x8035, block, sizeof block, ids, count);
}

uint32_t CProcessorZOP::SetEndingDate(unsigned int* ids, int count, SZEndingDate& param) {
    unsigned char block[16] = {};
    block[0] = static_cast<unsigned char>(param.year);
    block[1] = static_cast<unsigned char>(param.year >> 8);
    block[2] = param.month;
    block[3] = param.day;
    return SendProtectedBlock(0x804F, block, sizeof block, ids, count);
}

uint32_t CProcessorZOP::SetPrcEncryptFlag(unsigned int* ids, int count, SZPrcEncryptFlag& param) {
    unsigned char block[32] = {};
    block[0] = param.bLock ? 1 : 0;
    std::memcpy(block + 1, param.lockText, sizeof param.lockText);
    for (int k = 0; k < 4; ++k)
        block[16 + k] = static_cast<unsigned char>(param.lockValue >> (8 * k));
    const uint32_t rc = SendProtectedBlock(0x8050, block, sizeof block, ids, count);
    // The lock text does not stay on the stack.
    volatile unsigned char* wipe = block;
    for (size_t k = 0; k < sizeof block; ++k) wipe[k] = 0;
    return rc;
}
