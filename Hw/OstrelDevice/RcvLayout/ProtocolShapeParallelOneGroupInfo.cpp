#include "ProtocolShapeParallelOneGroupInfo.h"

#include <algorithm>

namespace {

constexpr CProtocolShapeParallelOneGroupInfo::SSlot kVoid{0xFFFF, 0xFFFF};

}  // namespace

void CProtocolShapeParallelOneGroupInfo::CreatePositionData(int pscMax, int groupCount,
                                                            int channels) {
    m_pscMax = pscMax;
    m_groupCount = groupCount;
    m_channels = channels;
    m_slots.assign(2 * static_cast<size_t>(std::max(pscMax, 0)), kVoid);
}

uint32_t CProtocolShapeParallelOneGroupInfo::MakePositionFormat(uint32_t x, uint32_t y) {
    if ((x & 0xFFFF) == 0xFFFF || (y & 0xFFFF) == 0xFFFF) return 0xFFFFFFFFu;
    return ((x & 0x7FF) << 11) | (y & 0x7FF);
}

void CProtocolShapeParallelOneGroupInfo::SetProtocolData(int groupPsc,
                                                         const SPixelSequenceEx& entry) {
    m_psc = groupPsc;
    const int64_t slot = int64_t(m_offset) + entry.chainIndex;
    if (slot < 0 || slot >= int64_t(m_slots.size())) return;
    m_slots[static_cast<size_t>(slot)] = {entry.x, entry.y};
}

void CProtocolShapeParallelOneGroupInfo::SetVoidPosition() {
    const int window = std::min(std::max(m_pscMax, 0), static_cast<int>(m_slots.size()));
    const int used = std::min(std::max(m_psc, 0), window);
    std::vector<SSlot> moved(m_slots);
    for (int i = 0; i < window - used; ++i) moved[static_cast<size_t>(i)] = kVoid;
    for (int i = 0; i < used; ++i)
        moved[static_cast<size_t>(window - used + i)] = m_slots[static_cast<size_t>(i)];
    m_slots = std::move(moved);
}

void CProtocolShapeParallelOneGroupInfo::PutEntry(int scan, int k, int slot, uint8_t* buffer,
                                                  int length) const {
    const int64_t P = m_pscMax, G = m_groupCount;
    const int64_t at =
        3 * (int64_t(scan) * P * G + 8 * G * (k / 8) + 8 * int64_t(m_groupIndex) + k % 8);
    if (at < 0 || at + 3 > length || slot < 0 || slot >= int(m_slots.size())) return;
    const SSlot s = m_slots[static_cast<size_t>(slot)];
    const uint32_t v = MakePositionFormat(s.x, s.y);
    buffer[at] = static_cast<uint8_t>(v >> 16);
    buffer[at + 1] = static_cast<uint8_t>(v >> 8);
    buffer[at + 2] = static_cast<uint8_t>(v);
}

void CProtocolShapeParallelOneGroupInfo::GetProtocolData_MBI(int scan, uint8_t* buffer,
                                                             int length) const {
    if (!buffer || m_channels < 1) return;
    const int H = m_channels, n = m_pscMax / H;
    for (int i = 0; i < H; ++i)
        for (int j = 0; j < n; ++j) PutEntry(scan, i * n + j, j * H + i, buffer, length);
}

void CProtocolShapeParallelOneGroupInfo::GetProtocolData_MY(int scan, uint8_t* buffer,
                                                            int length) const {
    if (!buffer) return;
    const int last = 16 * (m_pscMax / 16);
    for (int k = 0; k < last; ++k) PutEntry(scan, k, k, buffer, length);
}

void CProtocolShapeParallelOneGroupInfo::Copy(const CProtocolShapeParallelOneGroupInfo* src) {
    if (src && src != this) *this = *src;
}
