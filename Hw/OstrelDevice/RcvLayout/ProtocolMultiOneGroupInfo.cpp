#include "ProtocolMultiOneGroupInfo.h"

void CProtocolMultiOneGroupInfo::Copy(const CProtocolMultiOneGroupInfo* src) {
    if (!src) return;
    m_groupIndex = src->m_groupIndex;
    m_offset = src->m_offset;
}

uint32_t CProtocolMultiOneGroupInfo::GetGroupOffsetData(uint8_t* out, int length) const {
    if (!out || length < kRecordLen) return 0xE0830001u;
    out[0] = m_groupIndex;
    out[1] = m_reserved;
    out[2] = static_cast<uint8_t>(m_offset >> 24);
    out[3] = static_cast<uint8_t>(m_offset >> 16);
    out[4] = static_cast<uint8_t>(m_offset >> 8);
    out[5] = static_cast<uint8_t>(m_offset);
    return 0;
}
