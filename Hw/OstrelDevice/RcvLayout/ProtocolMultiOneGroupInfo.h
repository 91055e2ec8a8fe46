#pragma once
// One data group as the card gets it: its number and its group offset
// (top-left pixel in the cabinet and card route number).
#include <cstdint>

#include "OstrelDeviceExport.h"

// Group-offset word: bits 0-10 row, 11-21 column, 22-23 card route number.
using SMultiGroupOffset = uint32_t;

namespace groupoffset {

constexpr SMultiGroupOffset kDefault = 0x003FFFFFu;  // row and column 2047, route 0

inline SMultiGroupOffset Make(int64_t column, int64_t row, int route) {
    const auto wrap = [](int64_t v) { return static_cast<uint32_t>(((v % 2048) + 2048) % 2048); };
    return (static_cast<uint32_t>(route & 3) << 22) | (wrap(column) << 11) | wrap(row);
}
inline int Row(SMultiGroupOffset o) {
    return static_cast<int>(o & 0x7FF);
}
inline int Column(SMultiGroupOffset o) {
    return static_cast<int>((o >> 11) & 0x7FF);
}
inline int RouteType(SMultiGroupOffset o) {
    return static_cast<int>((o >> 22) & 3);
}

}  // namespace groupoffset

class OSTRELDEVICE_EXPORT CProtocolMultiOneGroupInfo {
public:
    static constexpr int kRecordLen = 6;

    uint8_t GetMultiGroupIndex() const { return m_groupIndex; }
    void SetMultiGroupIndex(uint8_t v) { m_groupIndex = v; }
    SMultiGroupOffset GetMultiGroupOffset() const { return m_offset; }
    void SetMultiGroupOffset(SMultiGroupOffset o) { m_offset = o; }
    void Copy(const CProtocolMultiOneGroupInfo* src);
    int GetGroupOffsetDataLen() const { return kRecordLen; }
    // Group index, reserved byte, then the offset high byte first;
    // 0xE0830001 and nothing written for a null out or fewer than 6 bytes.
    uint32_t GetGroupOffsetData(uint8_t* out, int length) const;

private:
    uint8_t m_groupIndex = 0xFF;
    uint8_t m_reserved = 0;
    SMultiGroupOffset m_offset = groupoffset::kDefault;
};
