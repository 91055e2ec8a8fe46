#include "ProcessorOP.h"

#include <vector>

#include "DeviceInfo.h"
#include "DeviceSetIO.h"
#include "ResultCode.h"

CProcessorOP::CProcessorOP(CDeviceInfo* info, CDeviceSetIO* io)
    : m_pDeviceInfo(info),
      m_pReceiverInfo(info ? info->GetReceiverInfo() : nullptr),
      m_pFuncCardInfo(info ? info->GetFuncCardInfo() : nullptr),
      m_pDeviceSetIO(io),
      m_pProcessorInfo(info ? info->GetProcessorInfo() : nullptr),
      m_pProcessorSInfo(m_pProcessorInfo ? m_pProcessorInfo->GetProcessorSInfo() : nullptr),
      m_pProcessorZInfo(m_pProcessorInfo ? m_pProcessorInfo->GetProcessorZInfo() : nullptr),
      m_pProcessorVInfo(m_pProcessorInfo ? m_pProcessorInfo->GetProcessorVInfo() : nullptr) {}

uint32_t CProcessorOP::DetectAllProcessorNormal(bool clear) {
    if (!m_pDeviceInfo) return RC_BAD_ARGUMENT;
    switch (m_pDeviceInfo->GetPrcClass()) {
        case enSenderS:
            if (IProcessorSOP* s = GetProcessorSOP()) {
                SSDetectPrcParam param;
                param.bClearAll = clear;
                return s->DetectAllProcessor(param);
            }
            return RC_BAD_ARGUMENT;
        case enSenderZ:
            if (IProcessorZOP* z = GetProcessorZOP()) {
                SZDetectPrcParam param;
                param.bClearCardInfo = clear;
                return z->DetectAllProcessor(param);
            }
            return RC_BAD_ARGUMENT;
        case enProcessorV:
            if (IProcessorVOP* v = GetProcessorVOP()) {
                SVDetectPrcParam param;
                param.detectMode = 2;
                param.bClearRcvInfo = clear;
                // A cascade that ran to its end answers 1: found, not failed.
                const uint32_t rc = v->DetectAllProcessor(param);
                return rc == 1 ? RC_OK : rc;
            }
            return RC_BAD_ARGUMENT;
        case enNetCard:
            return RC_OK;
        default:
            return RC_BAD_ARGUMENT;
    }
}

uint32_t CProcessorOP::DetectOneProcessorNormal(unsigned int id) {
    if (!m_pDeviceInfo) return RC_BAD_ARGUMENT;
    if (m_pDeviceInfo->GetPrcClass() == enSenderS) {
        IProcessorSOP* s = GetProcessorSOP();
        return s ? s->DetectOneProcessor(id) : RC_BAD_ARGUMENT;
    }
    if (m_pDeviceInfo->GetPrcClass() == enSenderZ) {
        IProcessorZOP* z = GetProcessorZOP();
        SZDetectSpecialInfo general;
        return z ? z->DetectOneProcessor(id, general) : RC_BAD_ARGUMENT;
    }
    if (m_pDeviceInfo->GetPrcClass() == enProcessorV) {
        IProcessorVOP* v = GetProcessorVOP();
        SVDetectPrcParam param;
        param.detectMode = 2;
        param.bClearRcvInfo = true;
        return v ? v->DetectOneProcessor(id, param) : RC_BAD_ARGUMENT;
    }
    return RC_BAD_ARGUMENT;
}

uint32_t CProcessorOP::AskProcessorAnswers(unsigned int id) {
    if (!m_pDeviceInfo || !m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    const EnPrcClass cls = m_pDeviceInfo->GetPrcClass();
    if (cls == enProcessorV) {
        // The video processor's basic-information query (frame 96 of its
        // detection), answered into a buffer of its own: the records stay.
        if (m_pDeviceInfo->GetPrcSetCnntType() == enCnntSimulate) return RC_NOT_OFFERED;
        std::vector<unsigned char> query(112, 0), reply(4096, 0);
        query[6] = 96;
        unsigned int len = unsigned(reply.size());
        const uint32_t rc = m_pDeviceSetIO->SendReceiveData(
            id, 0x8096, 0, 0, 0, query.data(), unsigned(query.size()), 500, reply.data(), len);
        return rc == RC_REPLY_CUT ? RC_OK : rc;
    }
    if (cls != enSenderS && cls != enSenderZ) return RC_NOT_OFFERED;
    // The family's detection query (the Z family's with its 46-byte
    // payload of the plain detection); the records stay as they are, so
    // that nothing read before is lost to a sender that went silent.
    unsigned char query[46] = {};
    const bool z = cls == enSenderZ;
    std::vector<unsigned char> reply(4096, 0);
    unsigned int len = unsigned(reply.size());
    const uint32_t rc =
        m_pDeviceSetIO->SendReceiveData(id, 0x8000, 0, 0, 2, z ? query : nullptr,
                                        z ? unsigned(sizeof query) : 0u, 500, reply.data(), len);
    // A longer answer is an answer all the same.
    return rc == RC_REPLY_CUT ? RC_OK : rc;
}

uint32_t CProcessorOP::SetScreenLock(bool locked, unsigned int* ids, int count) {
    unsigned char b = locked ? 1 : 0;
    return SendData(0x8006, &b, 1, ids, count, 1);
}

uint32_t CProcessorOP::SetScreenShowOn(bool shown, unsigned int* ids, int count) {
    unsigned char b = shown ? 1 : 0;
    return SendData(0x8007, &b, 1, ids, count, 1);
}

uint32_t CProcessorOP::SendData(unsigned int op, unsigned char* payload, unsigned int len,
                                unsigned int* ids, int count, unsigned char flags) {
    return SendData(op, 0, payload, len, ids, count, flags);
}

uint32_t CProcessorOP::SendData(unsigned int op, unsigned char subAddress, unsigned char* payload,
                                unsigned int len, unsigned int* ids, int count,
                                unsigned char flags) {
    std::vector<unsigned int> list;
    if (count == 1 && ids && ids[0] == 0xFFFFFFFFu) {
        list.push_back(0xFFFFFFFFu);
        flags = static_cast<unsigned char>(flags & ~1u);
    } else {
        if (count > 0 && ids) list.assign(ids, ids + count);
        flags = static_cast<unsigned char>(flags | 1u);
    }
    if (!m_pDeviceSetIO) return RC_NOTHING_TO_SEND;
    std::vector<SReturnInfo*> outcomes;
    const uint32_t sent =
        m_pDeviceSetIO->SendData(list, op, subAddress, 0, flags, payload, len, outcomes);
    uint32_t rc;
    if (!sent) {
        rc = RC_NOTHING_TO_SEND;
    } else {
        size_t failed = 0;
        for (const SReturnInfo* o : outcomes)
            if (!o || o->nRet != 0) ++failed;
        rc = failed == 0 ? RC_OK : failed == outcomes.size() ? RC_GENERAL_FAILURE : 0xE0831239u;
    }
    DeleteReturnInfos(outcomes);
    return rc;
}

uint8_t CProcessorOP::CalcCheckSums(const unsigned char* data, int len) {
    if (!data || len < 2) return 0;
    unsigned sum = 0;
    for (int i = 0; i < len - 1; ++i) sum += data[i];
    return static_cast<uint8_t>(sum);
}
