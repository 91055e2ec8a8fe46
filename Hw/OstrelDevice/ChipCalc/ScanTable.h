#pragma once
// Scan tables of a receiving card: the sequence of fields (one gray bit each,
// with its time in 8 ns units, big-endian), the switch ranges and the scan
// order of the lines.
#include "ChipCustom.h"

#pragma pack(push, 1)

// General table: 231 field entries of 4 bytes, top bit at 924, scan-line
// count at 926, switch count at 927, scan order at 928, switch ranges at 960.
struct SScanTable : SRegBytes<2048> {
    static constexpr int kFieldCount = 231;
    static constexpr int kTopBit = 924;
    static constexpr int kScanLineCount = 926;
    static constexpr int kSwitchCount = 927;
    static constexpr int kScanOrder = 928;
    static constexpr int kScanOrderLen = 32;
    static constexpr int kSwitchRanges = 960;
    static constexpr int kSwitchRangeCount = 33;  // LS9917 tables use up to 64

    // Writes are dropped outside the table's bounds; callers keep counting.
    void SetField(int i, uint8_t bit, uint32_t time) {
        if (i < 0 || i >= kFieldCount) return;
        data[4 * i] = bit;
        data[4 * i + 1] = static_cast<uint8_t>(time >> 16);
        data[4 * i + 2] = static_cast<uint8_t>(time >> 8);
        data[4 * i + 3] = static_cast<uint8_t>(time);
    }
    uint8_t FieldBit(int i) const { return data[4 * i]; }
    uint32_t FieldTime(int i) const {
        return (uint32_t(data[4 * i + 1]) << 16) | (uint32_t(data[4 * i + 2]) << 8) |
               data[4 * i + 3];
    }
    void SetScanOrder(int pos, uint8_t line) {
        if (pos >= 0 && pos < kScanOrderLen) data[kScanOrder + pos] = line;
    }
    void SetSwitchRange(int i, uint8_t first, uint8_t last, int maxRanges = kSwitchRangeCount) {
        if (i < 0 || i >= maxRanges) return;
        data[kSwitchRanges + 2 * i] = first;
        data[kSwitchRanges + 2 * i + 1] = last;
    }
};

// Double-buffer table; the caller presets the head (byte 0 = 128, byte 9 = 1,
// byte 12 = 3), segment records of 12 bytes start at byte 20.
struct SScanTableEx : SRegBytes<2048> {
    void PresetHead() {
        Clear();
        data[0] = 128;
        data[9] = 1;
        data[12] = 3;
    }
};

// MBI5124-style table: same head and segment records as SScanTableEx.
struct SScanTableEx_5124 : SRegBytes<2048> {
    void PresetHead() {
        Clear();
        data[0] = 128;
        data[9] = 1;
        data[12] = 3;
    }
};

#pragma pack(pop)

static_assert(sizeof(SScanTable) == 2048, "SScanTable layout");
static_assert(sizeof(SScanTableEx) == 2048, "SScanTableEx layout");
static_assert(sizeof(SScanTableEx_5124) == 2048, "SScanTableEx_5124 layout");
