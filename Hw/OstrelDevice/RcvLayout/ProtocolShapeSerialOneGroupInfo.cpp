/*
 * Keeps two tables for one group, a chain of cabinet positions and a list of driver pins, and
 * writes both out as packed big-endian entries. CreatePositionData and CreatePinData size the
 * tables, DealPinData numbers the pins, and the two setters fill in single slots. For output,
 * BuildPinIndex sorts the pins by pixel, GetProtocolPinData walks the positions and marks each pin
 * it lists, and GetProtocolPinDataEx adds the spares left over. The marks stay until CreatePinData
 * makes the slots anew, so a second pass does not list a marked pin again.
 */
#include "ProtocolShapeSerialOneGroupInfo.h"

#include <algorithm>

namespace {

constexpr CProtocolShapeSerialOneGroupInfo::SPosition kEmpty{0xFFFFFFFFu, 0xFFFFFFFFu};
constexpr CProtocolShapeSerialOneGroupInfo::SPinSlot kFreshPin{3, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr int kSparesPerEmptyPosition = 3;

// Looks at the low 16 bits only, so a coordinate set to 0xFFFF and the 0xFFFFFFFF of kEmpty both
// count as none.
bool IsNone(uint32_t v) {
    return (v & 0xFFFF) == 0xFFFF;
}

// written counts entries, not bytes: entry 2 of a 3-byte table starts at byte 6. An entry that
// does not fit is left out whole, yet still counted, so written ends at the number of entries the
// full table has. The highest byte goes first.
void Put(uint8_t* buffer, int64_t length, int64_t& written, uint32_t value, int bytes) {
    const int64_t at = written * bytes;
    if (at >= 0 && at + bytes <= length)
        for (int i = 0; i < bytes; ++i)
            buffer[at + i] = static_cast<uint8_t>(value >> (8 * (bytes - 1 - i)));
    ++written;
}

uint32_t Key(uint32_t x, uint32_t y) {
    return ((x & 0xFFFF) << 16) | (y & 0xFFFF);
}

}  // namespace

void CProtocolShapeSerialOneGroupInfo::CreatePositionData(int n) {
    m_pscMaxMax = n;
    m_positions.assign(static_cast<size_t>(std::max(n, 0)), kEmpty);
}

void CProtocolShapeSerialOneGroupInfo::CreatePinData(int n) {
    m_pscFullMax = n;
    m_pins.assign(static_cast<size_t>(std::max(n, 0)), kFreshPin);
}

// Column 5, row 3 gives 5 x 2048 + 3 = 0x2803, written as 00 28 03. Put takes the low three bytes,
// so an empty position appears as FF FF FF.
uint32_t CProtocolShapeSerialOneGroupInfo::MakePositionFormat(uint16_t x, uint16_t y) {
    if (x == 0xFFFF || y == 0xFFFF) return 0xFFFFFFFFu;
    return (uint32_t(x & 0x7FF) << 11) | uint32_t(y & 0x7FF);
}

// Component 3 with output 5 gives 0xC005.
uint16_t CProtocolShapeSerialOneGroupInfo::MakePinDataFormat(int component, int number) {
    return static_cast<uint16_t>((uint32_t(component) << 14) | (uint32_t(number) & 0xFFF));
}

void CProtocolShapeSerialOneGroupInfo::DealPinData(bool mbi) {
    // With 32 slots there are 2 chips, and slot 17 (chip 1, output 1) gets number 1 + 2 x 1 = 3.
    // Each number occurs once when the slot count is a multiple of 16.
    const int chips = m_pscFullMax / 16;
    for (int p = 0; p < static_cast<int>(m_pins.size()); ++p) {
        SPinSlot& s = m_pins[static_cast<size_t>(p)];
        s.group = m_groupIndex;
        s.scan = m_scanIndex;
        // MBI: output j of chip i (p = 16 i + j) is numbered i + chips x j.
        s.number = mbi ? p / 16 + chips * (p % 16) : p;
    }
}

void CProtocolShapeSerialOneGroupInfo::DealPinData_MBI() {
    DealPinData(true);
}

void CProtocolShapeSerialOneGroupInfo::DealPinData_MY() {
    DealPinData(false);
}

void CProtocolShapeSerialOneGroupInfo::SetProtocolPixelData(int pscFullTotal, int pscMaxTotal,
                                                            int slot,
                                                            const SPixelSequenceEx& entry) {
    m_pscFull = pscFullTotal;
    m_pscMax = pscMaxTotal;
    const int64_t at = int64_t(slot) + m_offset;
    // The totals above are kept even when the slot is rejected here.
    if (at < 0 || at >= m_pscMaxMax || at >= int64_t(m_positions.size())) return;
    m_positions[static_cast<size_t>(at)] = {entry.x, entry.y};
}

void CProtocolShapeSerialOneGroupInfo::SetProtocolPinData(int shift,
                                                          const SPinPositionInfo& entry) {
    const int64_t p = int64_t(entry.pinSlot) + shift;
    if (p < 0 || p >= m_pscFullMax || p >= int64_t(m_pins.size())) return;
    SPinSlot& s = m_pins[static_cast<size_t>(p)];
    s.component = entry.component;
    s.slot = static_cast<int32_t>(p);
    s.scan = entry.scan;
    s.link = entry.link;
    // A link of 0xFFFF marks a pin without a pixel; 0xFFFF in both coordinates later sends it to
    // the none list. The number dealt to the slot is left alone.
    const bool drives = entry.link != 0xFFFF;
    s.x = drives ? entry.subColumn : 0xFFFF;
    s.y = drives ? entry.y : 0xFFFF;
}

void CProtocolShapeSerialOneGroupInfo::GetProtocolPixelData(uint8_t* buffer, int64_t length,
                                                            int64_t& written, int start,
                                                            int count) const {
    // A chain shorter than the requested run just ends early and adds no filler entries.
    const int end = std::min<int64_t>(int64_t(start) + count, int64_t(m_positions.size()));
    for (int i = std::max(start, 0); i < end; ++i) {
        const SPosition& s = m_positions[static_cast<size_t>(i)];
        Put(buffer, length, written, MakePositionFormat(uint16_t(s.x), uint16_t(s.y)), 3);
    }
}

void CProtocolShapeSerialOneGroupInfo::BuildPinIndex(SPinIndex& index) const {
    index = SPinIndex();
    for (int p = 0; p < static_cast<int>(m_pins.size()); ++p) {
        const SPinSlot& pin = m_pins[static_cast<size_t>(p)];
        // Only the module's pins that drive no pixel fill empty positions; a
        // slot no module set (-1) waits for the end of the block, so that it
        // cannot crowd those out.
        if (pin.x == 0xFFFF && pin.y == 0xFFFF)
            index.none.push_back(p);
        else if (pin.x != -1 || pin.y != -1)
            index.byPosition[Key(uint32_t(pin.x), uint32_t(pin.y))].push_back(p);
    }
}

void CProtocolShapeSerialOneGroupInfo::GetProtocolPinData(uint8_t* buffer, int64_t length,
                                                          int64_t& written, int start, int count,
                                                          SPinIndex& index) {
    const int end = std::min<int64_t>(int64_t(start) + count, int64_t(m_positions.size()));
    for (int i = std::max(start, 0); i < end; ++i) {
        const SPosition& s = m_positions[static_cast<size_t>(i)];
        if (!(IsNone(s.x) && IsNone(s.y))) {
            // The pins of this pixel, each listed once.
            const auto at = index.byPosition.find(Key(s.x, s.y));
            // A pixel that no pin drives takes no entry in the pin table.
            if (at == index.byPosition.end()) continue;
            for (int p : at->second) {
                SPinSlot& pin = m_pins[static_cast<size_t>(p)];
                if (pin.emitted != -1) continue;
                Put(buffer, length, written, MakePinDataFormat(pin.component, pin.number), 2);
                pin.emitted = 1;
            }
            // Erased so that a later position with the same pixel lists nothing more.
            index.byPosition.erase(at);
            continue;
        }
        // noneAt lives in the index, so the next run goes on with the spares where this one
        // stopped. Two empty positions use up to six spares.
        for (int spares = 0; spares < kSparesPerEmptyPosition && index.noneAt < index.none.size();
             ++index.noneAt) {
            SPinSlot& pin = m_pins[static_cast<size_t>(index.none[index.noneAt])];
            if (pin.emitted != -1) continue;
            Put(buffer, length, written, MakePinDataFormat(3, pin.number), 2);
            pin.emitted = 1;
            ++spares;
        }
    }
}

// Takes pins still at component 3, including slots that were never set. It leaves no marks, so
// calling it twice writes the same entries twice.
void CProtocolShapeSerialOneGroupInfo::GetProtocolPinDataEx(uint8_t* buffer, int64_t length,
                                                            int64_t& written) const {
    for (const SPinSlot& pin : m_pins)
        if (pin.component == 3 && pin.emitted == -1)
            Put(buffer, length, written, MakePinDataFormat(3, pin.number), 2);
}

void CProtocolShapeSerialOneGroupInfo::Copy(const CProtocolShapeSerialOneGroupInfo* src) {
    if (src && src != this) *this = *src;
}
