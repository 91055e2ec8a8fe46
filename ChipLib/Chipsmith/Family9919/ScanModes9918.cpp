// Scan modes of the 9918 family and their bit tables: entry g x T + K is the
// bit that position K of sub-frame g shows. The leading positions of every
// table with T of 3 or more hold the same high bits in each sub-frame, so a
// table is written as its count of leading bits (15 down) and the values of
// the varying positions, sub-frame by sub-frame.
#include <array>
#include <initializer_list>

#include "ScanModes.h"

namespace {

// Expands short value lists at compile time into one bit table per scan mode and lists the modes
// by id. Bits builds each table, a named constant keeps it, and R ties that constant to its mode
// id and dimensions without copying it. At run time countNum and GetOETable walk ntMode9918 from
// its first record to the id they need, then read the table sub-frame by sub-frame. A mode
// therefore depends on three things agreeing: the list, the dimensions given to Bits and the
// dimensions given to R.
constexpr int kBitTableSize = 512;
using BitTable = std::array<int32_t, kBitTableSize>;

// Fails to compile when the varying values do not fill T x sub-frames.
constexpr BitTable Bits(int t, int sub, int leading, std::initializer_list<int32_t> varying) {
    // T3_12_TABLE passes with (3 - 1) * 12 = 24 values and 36 entries in all. Reaching the throw
    // in a constexpr initialiser is what stops the build. Only the number of values is checked: a
    // wrong or swapped bit still compiles.
    if (static_cast<int>(varying.size()) != (t - leading) * sub || t * sub > kBitTableSize)
        throw "bit table does not match its mode";
    // The array is zeroed in full, so entries from t * sub on read as bit 0. They are not slots,
    // and a reader has to stop at t * sub, as countNum does.
    BitTable table{};
    // A single cursor runs through the list across all sub-frames and is not reset between them,
    // so the order of the values alone decides which sub-frame gets them.
    const int32_t* v = varying.begin();
    // For T3_12_TABLE sub-frame 1 fills entries 3 to 5: the leading position gives 15, then the
    // third and fourth listed values give 13 and 7.
    for (int g = 0; g < sub; ++g)
        for (int k = 0; k < t; ++k) table[g * t + k] = k < leading ? 15 - k : *v++;
    return table;
}

// How often a bit occurs matters as much as where, because GetOETable divides the bit's total by
// its count. Here bit 15 is shown 12 times, bit 14 six times, bit 13 four times, bit 12 twice and
// each lower bit once.
constexpr BitTable T3_12_TABLE = Bits(3, 12, 1, {14, 11, 13, 7, 14, 3, 13, 9, 14, 5, 12, 1,
                                                 14, 10, 13, 6, 14, 2, 13, 8, 14, 4, 12, 0});
constexpr BitTable T3_16_TABLE =
    Bits(3, 16, 1, {14, 10, 13, 6, 14, 8, 12, 5, 14, 9, 13, 3, 14, 7, 11, 1,
                    14, 10, 13, 6, 14, 8, 12, 4, 14, 9, 13, 2, 14, 7, 11, 0});
constexpr BitTable T3_24_TABLE =
    Bits(3, 24, 1,
         {14, 11, 13, 9, 14, 5, 13, 10, 14, 7, 12, 3, 14, 11, 13, 8, 14, 4, 13, 10, 14, 6, 12, 1,
          14, 11, 13, 9, 14, 5, 13, 10, 14, 7, 12, 2, 14, 11, 13, 8, 14, 4, 13, 10, 14, 6, 12, 0});
// Bit 14 takes every odd sub-frame and bits 13 and 12 share the even ones, eight each. Bit 11 also
// occurs eight times, each time beside bit 12.
constexpr BitTable T3_32_TABLE = Bits(
    3, 32, 1, {13, 10, 14, 6, 12, 11, 14, 7,  13, 9,  14, 3,  12, 11, 14, 8,  13, 10, 14, 5, 12, 11,
               14, 1,  13, 9, 14, 4,  12, 11, 14, 8,  13, 10, 14, 6,  12, 11, 14, 7,  13, 9, 14, 2,
               12, 11, 14, 8, 13, 10, 14, 5,  12, 11, 14, 0,  13, 9,  14, 4,  12, 11, 14, 8});
constexpr BitTable T4_12_TABLE = Bits(4, 12, 2, {13, 10, 12, 7, 13, 3, 11, 9, 13, 5, 12, 1,
                                                 13, 10, 12, 6, 13, 2, 11, 8, 13, 4, 12, 0});
constexpr BitTable T4_16_TABLE =
    Bits(4, 16, 2, {13, 9, 12, 5, 13, 7, 11, 3, 13, 8, 12, 4, 13, 6, 10, 1,
                    13, 9, 12, 5, 13, 7, 11, 2, 13, 8, 12, 4, 13, 6, 10, 0});
constexpr BitTable T4_24_TABLE =
    Bits(4, 24, 2,
         {13, 10, 12, 8, 13, 5, 12, 9, 13, 7, 11, 3, 13, 10, 12, 8, 13, 4, 12, 9, 13, 6, 11, 1,
          13, 10, 12, 8, 13, 5, 12, 9, 13, 7, 11, 2, 13, 10, 12, 8, 13, 4, 12, 9, 13, 6, 11, 0});
constexpr BitTable T4_32_TABLE = Bits(
    4, 32, 2, {13, 10, 12, 7,  13, 9,  11, 6, 13, 10, 12, 6,  13, 8,  11, 3, 13, 10, 12, 7,  13, 9,
               11, 5,  13, 10, 12, 1,  13, 8, 11, 4,  13, 10, 12, 7,  13, 9, 11, 6,  13, 10, 12, 6,
               13, 8,  11, 2,  13, 10, 12, 7, 13, 9,  11, 5,  13, 10, 12, 0, 13, 8,  11, 4});
constexpr BitTable T5_12_TABLE = Bits(
    5, 12, 3, {12, 9, 11, 7, 12, 3, 10, 8, 12, 5, 11, 1, 12, 9, 11, 6, 12, 2, 10, 8, 12, 4, 11, 0});
constexpr BitTable T5_16_TABLE =
    Bits(5, 16, 3, {12, 8, 11, 4, 12, 6, 10, 2, 12, 7, 11, 3, 12, 5, 9, 1,
                    12, 8, 11, 4, 12, 6, 10, 2, 12, 7, 11, 3, 12, 5, 9, 0});
constexpr BitTable T5_24_TABLE = Bits(
    5, 24, 3, {12, 9, 11, 7, 12, 5, 11, 8, 12, 6, 10, 3, 12, 9, 11, 7, 12, 4, 11, 8, 12, 6, 10, 1,
               12, 9, 11, 7, 12, 5, 11, 8, 12, 6, 10, 2, 12, 9, 11, 7, 12, 4, 11, 8, 12, 6, 10, 0});
constexpr BitTable T5_32_TABLE =
    Bits(5, 32, 3, {12, 9, 11, 7, 12, 8, 10, 6, 12, 9, 11, 5, 12, 8, 10, 3, 12, 9, 11, 7, 12, 8,
                    10, 6, 12, 9, 11, 1, 12, 8, 10, 4, 12, 9, 11, 7, 12, 8, 10, 6, 12, 9, 11, 5,
                    12, 8, 10, 2, 12, 9, 11, 7, 12, 8, 10, 6, 12, 9, 11, 0, 12, 8, 10, 4});
constexpr BitTable T6_8_TABLE =
    Bits(6, 8, 4, {11, 7, 10, 3, 11, 5, 9, 1, 11, 6, 10, 2, 11, 4, 8, 0});
constexpr BitTable T6_12_TABLE = Bits(
    6, 12, 4, {11, 8, 10, 6, 11, 3, 9, 7, 11, 5, 10, 1, 11, 8, 10, 6, 11, 2, 9, 7, 11, 4, 10, 0});
constexpr BitTable T6_24_TABLE = Bits(
    6, 24, 4, {11, 8, 10, 6, 11, 4, 10, 7, 11, 5, 9, 3, 11, 8, 10, 6, 11, 4, 10, 7, 11, 5, 9, 1,
               11, 8, 10, 6, 11, 4, 10, 7, 11, 5, 9, 2, 11, 8, 10, 6, 11, 4, 10, 7, 11, 5, 9, 0});
constexpr BitTable T6_32_TABLE =
    Bits(6, 32, 4, {11, 8, 10, 6, 11, 7, 9,  4, 11, 8, 10, 5, 11, 7, 9,  2, 11, 8, 10, 6, 11, 7,
                    9,  3, 11, 8, 10, 5, 11, 7, 9,  1, 11, 8, 10, 6, 11, 7, 9,  4, 11, 8, 10, 5,
                    11, 7, 9,  2, 11, 8, 10, 6, 11, 7, 9,  3, 11, 8, 10, 5, 11, 7, 9,  0});
constexpr BitTable T7_8_TABLE = Bits(7, 8, 5, {10, 7, 9, 3, 10, 5, 8, 1, 10, 6, 9, 2, 10, 4, 8, 0});
constexpr BitTable T7_12_TABLE =
    Bits(7, 12, 5, {10, 7, 9, 5, 10, 3, 8, 6, 10, 4, 9, 1, 10, 7, 9, 5, 10, 2, 8, 6, 10, 4, 9, 0});
constexpr BitTable T7_24_TABLE =
    Bits(7, 24, 5, {10, 7, 9, 5, 10, 3, 9, 6, 10, 4, 8, 2, 10, 7, 9, 5, 10, 3, 9, 6, 10, 4, 8, 1,
                    10, 7, 9, 5, 10, 3, 9, 6, 10, 4, 8, 2, 10, 7, 9, 5, 10, 3, 9, 6, 10, 4, 8, 0});
// The two halves of 16 sub-frames differ only in their last value: sub-frame 15 shows bit 1 and
// sub-frame 31 shows bit 0, so these two occur once per frame while bit 2 occurs twice.
constexpr BitTable T7_32_TABLE =
    Bits(7, 32, 5, {10, 7, 9,  5, 10, 6, 8,  3, 10, 7, 9,  4, 10, 6, 8,  2, 10, 7, 9,  5, 10, 6,
                    8,  3, 10, 7, 9,  4, 10, 6, 8,  1, 10, 7, 9,  5, 10, 6, 8,  3, 10, 7, 9,  4,
                    10, 6, 8,  2, 10, 7, 9,  5, 10, 6, 8,  3, 10, 7, 9,  4, 10, 6, 8,  0});
constexpr BitTable T8_8_TABLE = Bits(8, 8, 6, {9, 6, 8, 3, 9, 5, 7, 1, 9, 6, 8, 2, 9, 4, 7, 0});
constexpr BitTable T8_12_TABLE =
    Bits(8, 12, 6, {9, 6, 8, 4, 9, 2, 7, 5, 9, 3, 8, 1, 9, 6, 8, 4, 9, 2, 7, 5, 9, 3, 8, 0});
constexpr BitTable T8_16_TABLE = Bits(8, 16, 6, {9, 6, 8, 4, 9, 5, 7, 2, 9, 6, 8, 3, 9, 5, 7, 1,
                                                 9, 6, 8, 4, 9, 5, 7, 2, 9, 6, 8, 3, 9, 5, 7, 0});
// With 18 sub-frames the pattern repeats in threes: two with bit 9, then one with bit 8, which
// gives counts of 12 and 6.
constexpr BitTable T8_18_TABLE =
    Bits(8, 18, 6, {9, 7, 9, 4, 8, 6, 9, 7, 9, 2, 8, 5, 9, 7, 9, 4, 8, 6,
                    9, 7, 9, 1, 8, 5, 9, 7, 9, 3, 8, 6, 9, 7, 9, 0, 8, 5});
constexpr BitTable T9_6_TABLE = Bits(9, 6, 7, {8, 5, 7, 3, 8, 1, 6, 4, 8, 2, 7, 0});
constexpr BitTable T9_8_TABLE = Bits(9, 8, 7, {8, 5, 7, 3, 8, 4, 6, 1, 8, 5, 7, 2, 8, 4, 6, 0});
constexpr BitTable T10_6_TABLE = Bits(10, 6, 8, {7, 5, 6, 3, 7, 1, 6, 4, 7, 2, 6, 0});
constexpr BitTable T10_8_TABLE = Bits(10, 8, 8, {7, 4, 6, 2, 7, 3, 5, 1, 7, 4, 6, 2, 7, 3, 5, 0});
constexpr BitTable T11_4_TABLE = Bits(11, 4, 9, {6, 3, 5, 1, 6, 2, 4, 0});
constexpr BitTable T11_6_TABLE = Bits(11, 6, 9, {6, 4, 5, 3, 6, 1, 5, 4, 6, 2, 5, 0});
constexpr BitTable T12_4_TABLE = Bits(12, 4, 10, {5, 3, 4, 1, 5, 2, 4, 0});
constexpr BitTable T12_6_TABLE = Bits(12, 6, 10, {5, 3, 4, 2, 5, 1, 4, 3, 5, 2, 4, 0});
constexpr BitTable T13_8_TABLE = Bits(13, 8, 12, {3, 2, 3, 1, 3, 2, 3, 0});
constexpr BitTable T14_3_TABLE = Bits(14, 3, 13, {2, 1, 0});
// Bit 2 is listed twice, in sub-frames 1 and 3, so its total is split over two slots; bits 1 and 0
// have one slot each.
constexpr BitTable T14_4_TABLE = Bits(14, 4, 13, {1, 2, 0, 2});
constexpr BitTable T15_2_TABLE = Bits(15, 2, 14, {1, 0});
constexpr BitTable T15_3_TABLE = Bits(15, 3, 14, {1, 1, 0});
// Every position is a leading one, so the list is empty, the check compares 0 with 0 and the
// cursor is never read. The table is simply 15 down to 0.
constexpr BitTable T16_1_TABLE = Bits(16, 1, 16, {});
// With no leading positions both slots of each sub-frame are listed, and bit 15 is not in all of
// them: every third sub-frame, starting with sub-frame 1, shows 14 and 13 instead.
constexpr BitTable T2_30_TABLE =
    Bits(2, 30, 0, {15, 12, 14, 13, 15, 8,  15, 10, 14, 13, 15, 4,  15, 12, 14, 13, 15, 2,  15, 11,
                    14, 13, 15, 6,  15, 12, 14, 13, 15, 1,  15, 10, 14, 13, 15, 9,  15, 12, 14, 13,
                    15, 5,  15, 11, 14, 13, 15, 3,  15, 12, 14, 13, 15, 7,  15, 11, 14, 13, 15, 0});
// Bit 0 appears nowhere in this table. countNum leaves its count at 0, and GetOETable replaces
// that with 65535 before it divides.
constexpr BitTable T2_24_TABLE =
    Bits(2, 24, 0, {15, 13, 15, 12, 14, 1,  15, 13, 15, 11, 14, 5,  15, 13, 15, 12,
                    14, 3,  15, 13, 15, 10, 14, 8,  15, 13, 15, 12, 14, 2,  15, 13,
                    15, 11, 14, 6,  15, 13, 15, 12, 14, 4,  15, 13, 15, 9,  14, 7});
// Unlike the 24 sub-frame table above, this one does show bit 0, in sub-frame 1 beside bit 15.
constexpr BitTable T2_18_TABLE =
    Bits(2, 18, 0, {15, 13, 15, 0, 14, 10, 15, 6,  15, 12, 14, 8,  15, 13, 15, 5,  14, 7,
                    15, 11, 15, 4, 14, 9,  15, 13, 15, 3,  14, 12, 15, 2,  15, 11, 14, 1});

// The record keeps a pointer into the table, so the argument must be an object that lives as long
// as the mode list, as the constants above do. Nothing compares t and sub with the values given to
// Bits; a mismatch would compile and shift every entry lookup.
constexpr ntmode9918rec R(int id, const BitTable& table, int t, int sub) {
    return ntmode9918rec{id, t, sub, table.data()};
}

}  // namespace

// ModeOf compares ids and does not index by them, but it stops at id 41, so that record must stay
// last and a mode placed after it would not be found. Its zero dimensions make SlotCount return 0,
// and its null table makes GetOETable return -1. GetOETable also takes its budget sum from the
// first T entries of a table, so sub-frame 0 has a part in scaling all the widths.
const ntmode9918rec ntMode9918[] = {
    R(0, T3_12_TABLE, 3, 12),  R(1, T3_16_TABLE, 3, 16),  R(2, T3_24_TABLE, 3, 24),
    R(3, T3_32_TABLE, 3, 32),  R(4, T4_12_TABLE, 4, 12),  R(5, T4_16_TABLE, 4, 16),
    R(6, T4_24_TABLE, 4, 24),  R(7, T4_32_TABLE, 4, 32),  R(8, T5_12_TABLE, 5, 12),
    R(9, T5_16_TABLE, 5, 16),  R(10, T5_24_TABLE, 5, 24), R(11, T5_32_TABLE, 5, 32),
    R(12, T6_8_TABLE, 6, 8),   R(13, T6_12_TABLE, 6, 12), R(14, T6_24_TABLE, 6, 24),
    R(15, T6_32_TABLE, 6, 32), R(16, T7_8_TABLE, 7, 8),   R(17, T7_12_TABLE, 7, 12),
    R(18, T7_24_TABLE, 7, 24), R(19, T7_32_TABLE, 7, 32), R(20, T8_8_TABLE, 8, 8),
    R(21, T8_12_TABLE, 8, 12), R(22, T8_16_TABLE, 8, 16), R(23, T8_18_TABLE, 8, 18),
    R(24, T9_6_TABLE, 9, 6),   R(25, T9_8_TABLE, 9, 8),   R(26, T10_6_TABLE, 10, 6),
    R(27, T10_8_TABLE, 10, 8), R(28, T11_4_TABLE, 11, 4), R(29, T11_6_TABLE, 11, 6),
    R(30, T12_4_TABLE, 12, 4), R(31, T12_6_TABLE, 12, 6), R(32, T13_8_TABLE, 13, 8),
    R(33, T14_3_TABLE, 14, 3), R(34, T14_4_TABLE, 14, 4), R(35, T15_2_TABLE, 15, 2),
    R(36, T15_3_TABLE, 15, 3), R(37, T16_1_TABLE, 16, 1), R(38, T2_30_TABLE, 2, 30),
    R(39, T2_24_TABLE, 2, 24), R(40, T2_18_TABLE, 2, 18), ntmode9918rec{41, 0, 0, nullptr},
};
