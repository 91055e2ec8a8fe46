#include "DeviceOtherInfo.h"

#include "ResultCode.h"

void CDeviceOtherInfo::SetProcessorOtherInfo(const SAnswerOtherInfo& reply) {
    const uint8_t* b = reply.bytes;
    m_bRealMapping = b[12] & 1;
    // 8, 10 or 12 bits; any other code reads as 8.
    m_nVideoBitWidth = b[20] <= 2 ? static_cast<uint8_t>(8 + 2 * b[20]) : 8;
    m_nDeviceMode = b[47];
    m_nFiberMode = b[48];
    m_nVideoOutputMode = b[49];
}

uint32_t CDeviceOtherInfo::SetTranscevierErrorPackInfo(const sTransceiverErrorCodePack* codes,
                                                       int count) {
    if (!codes || count < 1) return RC_NULL_OUTPUT;
    m_errorCodes.clear();
    for (int i = 0; i < count; ++i) m_errorCodes.push_back(ProcessorVWire::Le32(codes[i].bytes));
    return RC_OK;
}

int64_t CDeviceOtherInfo::GetTranscevierErrorPack(int index) const {
    if (index < 0 || size_t(index) >= m_errorCodes.size()) return -1;
    return m_errorCodes[size_t(index)];
}
