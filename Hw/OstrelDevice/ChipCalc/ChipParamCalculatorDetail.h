// Frame rows and bit helpers shared by the chip parameter calculator's source files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "ChipCalcMath.h"
#include "ChipCustom.h"

namespace {

// Milliseconds of one 60 Hz frame that the shift clock may use.
constexpr double kFrameShiftMs = 16.575667940080166;
// Milliseconds of a 60 Hz frame that the line data may not use.
constexpr double kFrameReserveMs = 0.09099999815225601;

struct SFrameRow {
    int rate;
    int periods;
};

// Input frame rate and usable frame time (8 ns periods) by the stored index.
constexpr SFrameRow kFrameRows[15] = {
    {60, 2072000}, {24, 5212500},  {25, 5000000},  {30, 4148096},  {50, 2495904},
    {60, 2072000}, {100, 1245904}, {116, 1068143}, {120, 1033057}, {144, 859106},
    {240, 514403}, {60, 2072000},  {60, 2072000},  {48, 2598752},  {72, 1731301},
};

inline SFrameRow FrameRow(unsigned index) {
    return index >= 1 && index <= 14 ? kFrameRows[index] : kFrameRows[0];
}

inline bool OneOf(unsigned v, std::initializer_list<unsigned> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The chip groups the brightness and refresh dispatchers begin with alike,
// as their codes 1 to 22; 0 for any other chip.
inline int LeadingChipGroup(unsigned chip) {
    switch (chip) {
        case 24:
        case 25:
            return 1;
        case 20:
            return 2;
        case 57:
            return 3;
        case 17:
            return 4;
        case 18:
            return 5;
        case 27:
        case 28:
            return 6;
        case 52:
            return 7;
        case 42:
            return 8;
        case 47:
        case 196:
        case 202:
        case 227:
        case 258:
        case 261:
            return 9;
        case 46:
        case 82:
            return 10;
        case 16:
        case 29:
        case 83:
            return 11;
        case 21:
        case 22:
        case 23:
        case 26:
        case 53:
        case 58:
        case 59:
            return 12;
        case 81:
            return 13;
        case 80:
            return 14;
        case 30:
        case 43:
        case 45:
        case 55:
        case 130:
        case 242:
            return 15;
        case 119:
        case 129:
        case 132:
            return 16;
        case 54:
            return 17;
        case 19:
            return 18;
        case 44:
            return 19;
        case 31:
            return 20;
        case 65:
            return 21;
        case 64:
            return 22;
        default:
            return 0;
    }
}

// Bit n of the first (or second) 64 bits of the chip custom block.
inline uint64_t Q1(const SChipCustom& cc) {
    return chipcalc::Le64(cc, 0);
}
inline uint64_t Q2(const SChipCustom& cc) {
    return chipcalc::Le64(cc, 8);
}

// Nearest multiple of 60 of x rounded to an integer (halves up).
inline int MultipleOf60(double x) {
    if (!std::isfinite(x)) return 0;
    const long long r = chipcalc::RoundInt(x);
    return static_cast<int>(((r + 30) / 60) * 60);
}

}  // namespace
