#include "ProcessorVOP.h"

#include <chrono>
#include <cstring>
#include <thread>

#include <zlib.h>

#include "DeviceInfo.h"
#include "DeviceSetIO.h"
#include "ProcessorKey.h"
#include "ProcessorVInfo.h"
#include "ResultCode.h"

namespace {
constexpr uint32_t kNoPayload = 0xE0830000u;
constexpr uint32_t kBadCrc = 0xE0830037u;
constexpr unsigned int kOpDetect = 0x8096;
constexpr unsigned int kOpWebInfo = 0x80C1;
constexpr unsigned int kQueryTimeoutMs = 100;
constexpr unsigned int kWebTimeoutMs = 500;
constexpr uint8_t kFrameWebInfo = 115;
}  // namespace

CProcessorVOP::CProcessorVOP(CDeviceInfo* info, CDeviceSetIO* io)
    : CProcessorOP(info, io),
      m_pQueryBuf(kQueryLen, 0),
      m_pReplyBuf(kReplyCapacity, 0),
      m_pAes(new CAesEcb(GetProcessorKey().c_str())),
      m_sleeper(
          [](unsigned int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }) {}

// The upgrade worker uses the buffers and the link: it ends before they go.
CProcessorVOP::~CProcessorVOP() {
    m_upgradeThread.Join();
}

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

// ---------------------------------------------------------------- queries

CProcessorVInfo* CProcessorVOP::Service() const {
    return dynamic_cast<CProcessorVInfo*>(m_pProcessorVInfo);
}

void CProcessorVOP::StartBlock(uint8_t frame) {
    std::fill(m_pQueryBuf.begin(), m_pQueryBuf.end(), 0);
    m_pQueryBuf[6] = frame;
}

uint32_t CProcessorVOP::SendQuery(unsigned int id) {
    const QueryLock lock(m_queryMutex);
    if (!m_pDeviceSetIO) return RC_NOTHING_TO_SEND;
    std::fill(m_pReplyBuf.begin(), m_pReplyBuf.end(), 0);
    m_replyLen = kReplyCapacity;
    return m_pDeviceSetIO->SendReceiveData(id, kOpDetect, 0, 0, 0, m_pQueryBuf.data(), m_queryLen,
                                           kQueryTimeoutMs, m_pReplyBuf.data(), m_replyLen);
}

uint32_t CProcessorVOP::DoDefaultDetect(unsigned int id, uint8_t frame) {
    const QueryLock lock(m_queryMutex);
    StartBlock(frame);
    return SendQuery(id);
}

uint32_t CProcessorVOP::DoDetectByBoard(unsigned int id, uint8_t frame,
                                        const SBoardProtocolCoordinate& board) {
    const QueryLock lock(m_queryMutex);
    StartBlock(frame);
    m_pQueryBuf[18] = 1;
    m_pQueryBuf[22] = uint8_t(board.slotNum);
    m_pQueryBuf[23] = uint8_t(board.slotNum >> 8);
    m_pQueryBuf[24] = board.boardType;
    m_pQueryBuf[25] = board.boardIndex;
    return SendQuery(id);
}

uint32_t CProcessorVOP::DoDetectByScreenGroup(unsigned int id, uint8_t frame, unsigned char group) {
    const QueryLock lock(m_queryMutex);
    StartBlock(frame);
    m_pQueryBuf[18] = 1;
    m_pQueryBuf[22] = group;
    return SendQuery(id);
}

uint32_t CProcessorVOP::DoDetectGroupOutputPortInfo(unsigned int id, uint8_t frame,
                                                    unsigned char group, unsigned char first,
                                                    unsigned char count) {
    const QueryLock lock(m_queryMutex);
    StartBlock(frame);
    m_pQueryBuf[18] = group;
    m_pQueryBuf[19] = first;
    m_pQueryBuf[20] = count;
    return SendQuery(id);
}

uint32_t CProcessorVOP::DoDetectByScene(unsigned int id, uint8_t frame, unsigned char group,
                                        unsigned short scene) {
    const QueryLock lock(m_queryMutex);
    StartBlock(frame);
    m_pQueryBuf[18] = group;
    m_pQueryBuf[19] = uint8_t(scene);
    m_pQueryBuf[20] = uint8_t(scene >> 8);
    return SendQuery(id);
}

uint32_t CProcessorVOP::DoDetectFiberBoard(unsigned int id, uint8_t frame,
                                           SBoardProtocolCoordinate& board, int fibre) {
    const QueryLock lock(m_queryMutex);
    StartBlock(frame);
    m_pQueryBuf[18] = 1;
    std::memcpy(&m_pQueryBuf[22], &board, sizeof board);
    m_pQueryBuf[26] = uint8_t(fibre);
    return SendQuery(id);
}

uint32_t CProcessorVOP::DetectWebInfo(unsigned int id, char* buffer, int& length) {
    const QueryLock lock(m_queryMutex);
    if (!buffer || length <= 0) return kNoPayload;
    if (!m_pDeviceSetIO) return RC_NOTHING_TO_SEND;
    StartBlock(kFrameWebInfo);
    std::memset(buffer, 0, size_t(length));
    // The set IO cuts an answer to the buffer it is given and says so.
    unsigned int received = unsigned(length);
    const uint32_t rc = m_pDeviceSetIO->SendReceiveData(
        id, kOpWebInfo, 0, 0, 0, m_pQueryBuf.data(), m_queryLen, kWebTimeoutMs,
        reinterpret_cast<unsigned char*>(buffer), received);
    length = int(received);
    if (rc != RC_OK) return rc;
    // Too short to carry its CRC: nothing in it can be trusted.
    if (received < 4) return kBadCrc;
    const unsigned int body = received - 4;
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
    const uint32_t stored = uint32_t(bytes[body]) | uint32_t(bytes[body + 1]) << 8 |
                            uint32_t(bytes[body + 2]) << 16 | uint32_t(bytes[body + 3]) << 24;
    const uint32_t actual = uint32_t(crc32(0L, bytes, body));
    if (stored != actual) return kBadCrc;
    std::memset(buffer + body, 0, 4);
    length = int(body);
    return RC_OK;
}
