// Slot layouts of the 9918 family. The bit at position 0 of a sub-frame has
// slot 0 to itself and runs on beside the short bits of the following slots
// until its time ends; the next high bits continue the same way. Each layout
// is a table of its T slots; positions refer to the sub-frame's own row of
// the bit table.
#include "OeSlotLayouts9918.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace oe9918 {
namespace {

enum class How : uint8_t {
    None,          // no pulse: width 0
    F,             // the one-pulse time
    W,             // the bit's pulse width
    FillD,         // D minus w of the bit at ref in the first sub-frame
    FillE,         // the same with E
    Split,         // E minus the other pulse of the slot
    Rest,          // w minus the bit's pulses in the earlier slots
    RestAtLeast0,  // the same, 0 when negative
    MinSplit,      // w when below E minus the other pulse, else that
};

struct Width {
    How how;
    int8_t ref;
};

struct Pulse {
    int8_t pos;  // -1: none
    Width width;
};

struct Row {
    int8_t kind;
    Pulse a;
    Pulse b;
    int8_t loads;
};

struct Layout {
    const Row* rows;
    int t;
};

constexpr Width F{How::F, 0};
constexpr Width W{How::W, 0};
constexpr Width Split{How::Split, 0};
constexpr Width Rest{How::Rest, 0};
constexpr Width RestAtLeast0{How::RestAtLeast0, 0};
constexpr Width MinSplit{How::MinSplit, 0};
constexpr Width FillD(int ref) {
    return Width{How::FillD, static_cast<int8_t>(ref)};
}
constexpr Width FillE(int ref) {
    return Width{How::FillE, static_cast<int8_t>(ref)};
}
constexpr Pulse P(int pos, Width width) {
    return Pulse{static_cast<int8_t>(pos), width};
}
constexpr Pulse kNoPulse{-1, Width{How::None, 0}};

// One row per slot, as the layouts are drawn up.
// clang-format off
// T = 2.
constexpr Row kT2[] = {
    {0, P(0, F), kNoPulse, 1},
    {2, P(1, W), P(0, RestAtLeast0), 0},
};
// T = 3.
constexpr Row kT3[] = {
    {0, P(0, F), kNoPulse, 1},
    {3, P(1, MinSplit), P(0, Rest), 2},
    {2, P(1, Rest), P(2, W), 0},
};
// T = 4.
constexpr Row kT4[] = {
    {0, P(0, F), kNoPulse, 1},
    {3, P(1, MinSplit), P(0, Rest), 2},
    {2, P(1, Rest), P(2, MinSplit), 3},
    {2, P(3, W), P(2, Rest), 0},
};
// T = 5.
constexpr Row kT5[] = {
    {0, P(0, F), kNoPulse, 4},
    {2, P(4, W), P(0, FillD(4)), 3},
    {2, P(3, W), P(0, FillD(3)), 1},
    {3, P(1, Split), P(0, Rest), 2},
    {2, P(1, Rest), P(2, W), 0},
};
// T = 6.
constexpr Row kT6[] = {
    {0, P(0, F), kNoPulse, 5},
    {2, P(5, W), P(0, FillD(5)), 4},
    {2, P(4, W), P(0, FillD(4)), 1},
    {3, P(1, Split), P(0, Rest), 2},
    {2, P(1, Rest), P(2, Split), 3},
    {2, P(3, W), P(2, Rest), 0},
};
// T = 7.
constexpr Row kT7[] = {
    {0, P(0, F), kNoPulse, 6},
    {2, P(6, W), P(0, FillD(6)), 5},
    {2, P(5, W), P(0, FillD(5)), 4},
    {2, P(4, W), P(0, Rest), 1},
    {0, P(1, F), kNoPulse, 2},
    {3, P(2, Split), P(1, Rest), 3},
    {2, P(2, Rest), P(3, W), 0},
};
// T = 8.
constexpr Row kT8[] = {
    {0, P(0, F), kNoPulse, 7},
    {2, P(7, W), P(0, FillD(7)), 6},
    {2, P(6, W), P(0, FillD(6)), 5},
    {2, P(5, W), P(0, FillD(5)), 1},
    {3, P(1, Split), P(0, Rest), 4},
    {3, P(1, FillD(4)), P(4, W), 2},
    {2, P(1, Rest), P(2, Split), 3},
    {2, P(3, W), P(2, Rest), 0},
};
// T = 9.
constexpr Row kT9[] = {
    {0, P(0, F), kNoPulse, 8},
    {2, P(8, W), P(0, FillD(8)), 7},
    {2, P(7, W), P(0, FillD(7)), 6},
    {2, P(6, W), P(0, FillD(6)), 1},
    {3, P(0, Rest), P(1, Split), 5},
    {2, P(5, W), P(1, FillD(5)), 4},
    {2, P(4, W), P(1, FillD(4)), 2},
    {3, P(1, Rest), P(2, Split), 3},
    {3, P(2, Rest), P(3, W), 0},
};
// T = 10.
constexpr Row kT10[] = {
    {0, P(0, F), kNoPulse, 9},
    {2, P(9, W), P(0, FillD(9)), 8},
    {2, P(8, W), P(0, FillD(8)), 7},
    {2, P(7, W), P(0, FillD(7)), 6},
    {2, P(6, W), P(0, FillD(6)), 1},
    {3, P(0, Rest), P(1, Split), 5},
    {2, P(5, W), P(1, FillD(5)), 2},
    {3, P(1, Rest), P(2, Split), 4},
    {2, P(4, W), P(2, FillD(4)), 3},
    {3, P(2, Rest), P(3, W), 0},
};
// T = 11.
constexpr Row kT11[] = {
    {0, P(0, F), kNoPulse, 10},
    {2, P(10, W), P(0, FillD(10)), 9},
    {2, P(9, W), P(0, FillD(9)), 8},
    {2, P(8, W), P(0, FillD(8)), 7},
    {2, P(7, W), P(0, FillD(7)), 1},
    {3, P(1, Split), P(0, Rest), 6},
    {2, P(1, FillD(6)), P(6, W), 5},
    {2, P(1, FillD(5)), P(5, W), 2},
    {3, P(1, Rest), P(2, Split), 4},
    {2, P(4, W), P(2, FillD(4)), 3},
    {3, P(3, W), P(2, Rest), 0},
};
// T = 12.
constexpr Row kT12[] = {
    {0, P(0, F), kNoPulse, 11},
    {2, P(11, W), P(0, FillD(11)), 10},
    {2, P(10, W), P(0, FillD(10)), 9},
    {2, P(9, W), P(0, FillD(9)), 8},
    {2, P(8, W), P(0, FillD(8)), 7},
    {2, P(7, W), P(0, FillD(7)), 1},
    {3, P(0, Rest), P(1, Split), 6},
    {2, P(6, W), P(1, FillD(6)), 5},
    {2, P(5, W), P(1, FillD(5)), 2},
    {3, P(1, Rest), P(2, Split), 4},
    {2, P(4, W), P(2, FillD(4)), 3},
    {3, P(2, Rest), P(3, W), 0},
};
// T = 13.
constexpr Row kT13[] = {
    {0, P(0, F), kNoPulse, 10},
    {2, P(10, W), P(0, FillD(10)), 9},
    {2, P(9, W), P(0, FillD(9)), 8},
    {2, P(8, W), P(0, FillD(8)), 7},
    {2, P(7, W), P(0, FillD(7)), 6},
    {2, P(6, W), P(0, FillD(6)), 5},
    {2, P(5, W), P(0, Rest), 1},
    {0, P(1, F), kNoPulse, 12},
    {2, P(12, W), P(1, FillE(12)), 11},
    {2, P(11, W), P(1, FillD(11)), 3},
    {2, P(3, W), P(1, Rest), 2},
    {0, P(2, F), kNoPulse, 4},
    {2, P(4, W), P(2, Rest), 0},
};
// T = 14.
constexpr Row kT14[] = {
    {0, P(0, F), kNoPulse, 13},
    {2, P(13, W), P(0, FillD(13)), 12},
    {2, P(12, W), P(0, FillD(12)), 11},
    {2, P(11, W), P(0, FillD(11)), 10},
    {2, P(10, W), P(0, FillD(10)), 9},
    {2, P(9, W), P(0, FillD(9)), 8},
    {2, P(8, W), P(0, FillD(8)), 1},
    {3, P(0, Rest), P(1, Split), 7},
    {2, P(7, W), P(1, FillD(7)), 6},
    {2, P(6, W), P(1, FillD(6)), 2},
    {3, P(1, Rest), P(2, Split), 5},
    {2, P(5, W), P(2, FillD(5)), 4},
    {2, P(4, W), P(2, FillD(4)), 3},
    {3, P(2, Rest), P(3, W), 0},
};
// T = 15.
constexpr Row kT15[] = {
    {0, P(0, F), kNoPulse, 14},
    {2, P(14, W), P(0, FillD(14)), 13},
    {2, P(13, W), P(0, FillD(13)), 12},
    {2, P(12, W), P(0, FillD(12)), 11},
    {2, P(11, W), P(0, FillD(11)), 10},
    {2, P(10, W), P(0, FillD(10)), 9},
    {2, P(9, W), P(0, FillD(9)), 1},
    {3, P(0, Rest), P(1, Split), 8},
    {2, P(8, W), P(1, FillD(8)), 7},
    {2, P(7, W), P(1, FillD(7)), 6},
    {2, P(6, W), P(1, FillD(6)), 2},
    {3, P(1, Rest), P(2, Split), 5},
    {2, P(5, W), P(2, FillD(5)), 4},
    {2, P(4, W), P(2, FillD(4)), 3},
    {3, P(2, Rest), P(3, W), 0},
};
// T = 16.
constexpr Row kT16[] = {
    {0, P(0, F), kNoPulse, 15},
    {2, P(15, W), P(0, FillD(15)), 14},
    {2, P(14, W), P(0, FillD(14)), 13},
    {2, P(13, W), P(0, FillD(13)), 12},
    {2, P(12, W), P(0, FillD(12)), 11},
    {2, P(11, W), P(0, FillD(11)), 10},
    {2, P(10, W), P(0, FillD(10)), 9},
    {2, P(9, W), P(0, FillD(9)), 1},
    {0, P(1, F), kNoPulse, 8},
    {2, P(8, W), P(1, FillD(8)), 7},
    {2, P(7, W), P(1, FillD(7)), 6},
    {2, P(6, W), P(1, FillD(6)), 2},
    {3, P(1, Rest), P(2, Split), 5},
    {2, P(5, W), P(2, FillD(5)), 3},
    {3, P(2, Rest), P(3, Split), 4},
    {3, P(3, Rest), P(4, W), 0},
};

constexpr Layout kLayouts[] = {
    {kT2, 2},
    {kT3, 3},
    {kT4, 4},
    {kT5, 5},
    {kT6, 6},
    {kT7, 7},
    {kT8, 8},
    {kT9, 9},
    {kT10, 10},
    {kT11, 11},
    {kT12, 12},
    {kT13, 13},
    {kT14, 14},
    {kT15, 15},
    {kT16, 16},
};
// clang-format on

// Toward zero, held within int32 for any double.
int32_t Cut(double x) {
    if (!std::isfinite(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

int32_t Clamp(int64_t x) {
    if (x > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (x < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

struct Context {
    const int32_t* row;    // the sub-frame's row of the bit table
    const int32_t* first;  // the first sub-frame's row
    const SlotTimes& times;
    int64_t used[16];  // widths of each bit in the earlier slots
};

int32_t WidthOf(const Pulse& p, int32_t other, const Context& c) {
    const int32_t* w = c.times.w;
    const int bit = c.row[p.pos];
    switch (p.width.how) {
        case How::None:
            return 0;
        case How::F:
            return c.times.f;
        case How::W:
            return w[bit];
        case How::FillD:
            return Cut(c.times.d - w[c.first[p.width.ref]]);
        case How::FillE:
            return Cut(c.times.e - w[c.first[p.width.ref]]);
        case How::Split:
            return Cut(c.times.e - other);
        case How::Rest:
            return Clamp(w[bit] - c.used[bit]);
        case How::RestAtLeast0: {
            const int32_t rest = Clamp(w[bit] - c.used[bit]);
            return rest < 0 ? 0 : rest;
        }
        case How::MinSplit:
            return w[bit] < c.times.e - other ? w[bit] : Cut(c.times.e - other);
    }
    return 0;
}

bool NeedsOther(const Pulse& p) {
    return p.width.how == How::Split || p.width.how == How::MinSplit;
}

}  // namespace

bool FillSubframe(OeSlot* slots, const int32_t* bitTable, int t, int g, const SlotTimes& times) {
    const Layout* layout = nullptr;
    for (const Layout& l : kLayouts)
        if (l.t == t) layout = &l;
    if (layout == nullptr || slots == nullptr || bitTable == nullptr || times.w == nullptr)
        return false;
    Context c{bitTable + g * t, bitTable, times, {}};
    for (int k = 0; k < t; ++k) {
        const Row& r = layout->rows[k];
        const bool hasB = r.b.pos >= 0;
        int32_t widthA = 0;
        int32_t widthB = 0;
        // A split width is what E leaves of the other pulse: that one first.
        if (hasB && NeedsOther(r.a)) {
            widthB = WidthOf(r.b, 0, c);
            widthA = WidthOf(r.a, widthB, c);
        } else {
            widthA = WidthOf(r.a, 0, c);
            if (hasB) widthB = WidthOf(r.b, widthA, c);
        }
        OeSlot& s = slots[k];
        s.nKind = r.kind;
        s.nBitA = c.row[r.a.pos];
        s.nPosA = r.a.pos;
        s.nWidthA = widthA;
        s.nBitB = hasB ? c.row[r.b.pos] : 16;
        s.nPosB = hasB ? r.b.pos : 16;
        s.nWidthB = widthB;
        s.nLoadBit = c.row[r.loads];
        c.used[s.nBitA] += widthA;
        if (hasB) c.used[s.nBitB] += widthB;
    }
    return true;
}

}  // namespace oe9918
