#include "ProcessorVOP.h"

#include <chrono>
#include <thread>

#include "DeviceInfo.h"
#include "DeviceSetIO.h"
#include "ProcessorKey.h"
#include "ResultCode.h"

namespace {
constexpr uint32_t kNoPayload = 0xE0830000u;
}  // namespace

CProcessorVOP::CProcessorVOP(CDeviceInfo* info, CDeviceSetIO* io)
    : CProcessorOP(info, io),
      m_pQueryBuf(kQueryLen, 0),
      m_pReplyBuf(kReplyCapacity, 0),
      m_pAes(new CAesEcb(GetProcessorKey().c_str())),
      m_sleeper(
          [](unsigned int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }) {}

CProcessorVOP::~CProcessorVOP() = default;

void CProcessorVOP::DoSleep(unsigned int ms) {
    if (!m_pProcessorVInfo || !m_pDeviceInfo || m_pDeviceInfo->IsPrcSimulate()) return;
    const EnPrcSetCnntType type = m_pDeviceInfo->GetPrcSetCnntType();
    if (type == enCnntTCPCascade || type == enCnntTCPStarNet) {
        unsigned char pause[2] = {uint8_t(ms), uint8_t(ms >> 8)};
        unsigned int all = 0xFFFFFFFFu;
        SendData(0x80, pause, sizeof pause, &all, 1, 1);
        return;
    }
    m_sleeper(ms);
}

uint32_t CProcessorVOP::DoTransmitSetParam(unsigned int id, int op, unsigned char* payload,
                                           unsigned short len) {
    if (!payload) return kNoPayload;
    if (!m_pDeviceSetIO) return RC_NOTHING_TO_SEND;
    return m_pDeviceSetIO->SendData(id, unsigned(op), 0, 0, 0, payload, len);
}

uint32_t CProcessorVOP::DoTransmitSetParam(unsigned int id, int op, unsigned char sub,
                                           unsigned char* payload, unsigned short len) {
    if (!payload) return kNoPayload;
    if (!m_pDeviceSetIO) return RC_NOTHING_TO_SEND;
    return m_pDeviceSetIO->SendData(id, unsigned(op), sub, 0, 2, payload, len);
}

uint32_t CProcessorVOP::DoTransmitSetParamOnlyFrame(unsigned int id, int op) {
    if (!m_pDeviceSetIO) return RC_NOTHING_TO_SEND;
    return m_pDeviceSetIO->SendData(id, unsigned(op) & 0xFFFFu, 0, 0, 2, nullptr, 0);
}

uint32_t CProcessorVOP::DoTransmitSetParamForFlag(unsigned int id, int op, unsigned char* payload,
                                                  unsigned short len, unsigned char flags) {
    if (!payload) return kNoPayload;
    if (!m_pDeviceSetIO) return RC_NOTHING_TO_SEND;
    return m_pDeviceSetIO->SendData(id, unsigned(op) & 0xFFFFu, 0, 0, flags, payload, len);
}
