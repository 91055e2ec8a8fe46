// Gamma and refresh: gray levels, currents, frame time and refresh rate, gamma tables.
#include "HWParamRcvGeneral.h"

#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <new>
#include <map>
#include <set>
#include <vector>

#include <zlib.h>

#include "ChipCurrentCalculator.h"
#include "ChipLibFrame.h"
#include "ChipParamCalculator.h"
#include "AXS6018Lib.h"
#include "ChipTypeClassify.h"
#include "MultiOneModuleTypeInfo.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "RcvParamPacks.h"
#include "ScanCalculator.h"
#include "SendAndSaveRcvParam.h"
#include "ScanCalculatorEx.h"
#include "ScanCalculatorEx_5124.h"
#include "GammaTableCalculator.h"
#include "OneRefreshTimeCalculator.h"
#include "LEDSysConfigDir.h"
#include "SM16389ChipCustomPlus.h"
#include "SM16509ChipCustomPlus.h"
#include "ICN2055Custom.h"
#include "XmSerialChipData.h"
#include "RCVMultiModuleDataManager.h"
#include "ImageCrc32.h"
#include "ShapeModuleManager.h"

#include "HWParamRcvGeneralDetail.h"

// ======================================================================
// Gray levels
// ======================================================================

namespace {

struct GrayRow {
    uint32_t mask;
    std::initializer_list<int> codes;
};

// Linear search; an empty list gives false, so a code matched by no list falls through to the next
// test.
bool InList(int c, std::initializer_list<int> l) {
    for (int v : l)
        if (v == c) return true;
    return false;
}

// Both ends belong to the range, so the pairs below such as {22, 22} stand for a single code.
bool InRange(int c, int lo, int hi) {
    return c >= lo && c <= hi;
}

}  // namespace

// Level n owns bit n - 1, so level 14 gives 0x2000 and level 16 gives 0x8000. The level must be at
// least 1, since 0 would shift by -1; the callers here bound it to 1 to 20 before they call.
uint32_t CHWParamRcvGeneral::GrayLevelToBitMask(int level) {
    return 1u << (level - 1);
}

// Inverse of GrayLevelToBitMask for a mask with one bit set. Whatever matches no single level
// falls out as 16: 0x2000 gives 14, while 0x8000, 0 and a mask of several bits such as 0xF000 all
// give 16. That is why the loop may skip level 16.
int CHWParamRcvGeneral::BitMaskToGrayLevel(unsigned mask) {
    for (int level = 1; level <= 20; ++level)
        if (level != 16 && mask == (1u << (level - 1))) return level;
    return 16;
}

bool CHWParamRcvGeneral::IsGrayLevelSupportted(int level) {
    // The range test has to come first, as the shift in GrayLevelToBitMask is undefined for a
    // level below 1.
    if (level < 1 || level > 20) return false;
    return (GetSupporttedGray() & GrayLevelToBitMask(level)) != 0;
}

namespace {

// Kinds of supported-gray rule that read more than the chip code.
enum EnGrayRule : int32_t {
    // The rule values are negative so that one int32_t can carry either a mask or a rule. The
    // masks use the low 16 bits and stay at 0 or above, and GetSupporttedGray tells the two apart
    // by the sign.
    enGrayLowScan = -1,     // codes 0-3
    enGrayLowScanB = -2,    // codes 7, 9, 12
    enGrayDoubleScan = -3,  // codes 10, 11, 87, 162 and the rest of their list
    enGrayLampEx = -4,      // lamp chips that follow the second code
    enGrayEx47 = -5,        // codes 47, 196, 200, 210, 218
    // This rule reads bit 4 of m_highRefreshStyle, and the next one works its mask out from the
    // shift clock and the scan length.
    enGray117 = -6,
    enGray80 = -7,
};

// The supported-gray mask of a chip code when the code alone decides it,
// else the rule that does. The first list that holds the code applies.
int32_t GrayMaskOfCode(int c) {
    auto range = [c](std::initializer_list<std::pair<int, int>> r) {
        for (const auto& p : r)
            if (InRange(c, p.first, p.second)) return true;
        return false;
    };
    if (range({{22, 22},
               {91, 91},
               {96, 101},
               {125, 125},
               {133, 134},
               {139, 140},
               {144, 159},
               {190, 191},
               {203, 203},
               {206, 207},
               {226, 226},
               {232, 232},
               {237, 237},
               {245, 245},
               {264, 264},
               {270, 270},
               {274, 275}}))
        return 0x8000;
    // Bits 7 to 15 are set here, which are levels 8 to 16. To read the other masks, add 1 to the
    // bit number: 0xF800 is levels 12 to 16, and 0xA000 is levels 14 and 16 alone.
    if (range({{8, 8},
               {16, 16},
               {19, 20},
               {24, 25},
               {29, 29},
               {46, 46},
               {54, 54},
               {57, 58},
               {64, 64},
               {81, 83}}))
        return 0xFF80;
    if (InList(c, {71, 86, 119, 131, 197, 198, 204, 217, 221, 223, 224, 228, 253, 273}))
        return 0xF000;
    if (range({{4, 6},
               {13, 13},
               {90, 90},
               {116, 116},
               {164, 165},
               {199, 199},
               {202, 202},
               {227, 227},
               {256, 256}}))
        return 0xF800;
    if (range({{17, 18}, {21, 21}, {23, 23}, {26, 28}, {42, 42}, {52, 52}, {59, 59}, {65, 65}}))
        return 0xA000;
    if (InList(c, {30, 43, 45, 55, 129, 130, 132, 242})) return 0xFE00;
    // This mask has gaps: 0xA880 holds bits 7, 11, 13 and 15, so levels 8, 12, 14 and 16 are
    // supported and those between them are not.
    if (range({{48, 50}, {89, 89}, {92, 92}, {94, 94}, {231, 231}})) return 0xA880;
    if (InList(c, {35, 79, 137, 143})) return 0x0800;
    if (InRange(c, 39, 41)) return 0x8200;
    if (InList(c, {114, 260, 269})) return 0xE000;
    if (InList(c, {31, 44})) return 0x8800;
    if (InList(c, {222, 261})) return 0x3000;
    if (InList(c, {267, 268})) return 0xFFF0;
    if (c == 124) return 0x3800;
    if (c == 205) return 0xC000;
    if (c == 257) return 0x3C00;
    if (c == 263) return 0x1800;
    if (c == 120) return 0x2000;
    if (c == 51) return 0x00F0;
    if (c == 34) return 0x0010;
    if (c == 180) return 0x0001;
    // From here to code 80 the result is a rule and not a mask; GetSupporttedGray must have a
    // branch for each rule, as a rule without one would end up as mask 0.
    if (InRange(c, 0, 3)) return enGrayLowScan;
    if (InList(c, {7, 9, 12})) return enGrayLowScanB;
    if (range({{10, 11},
               {87, 87},
               {162, 163},
               {168, 168},
               {171, 172},
               {176, 179},
               {182, 184},
               {188, 188},
               {192, 192},
               {238, 239},
               {259, 259},
               {276, 276}}))
        return enGrayDoubleScan;
    if (range({{33, 33},
               {60, 60},
               {67, 69},
               {72, 73},
               {76, 77},
               {93, 93},
               {123, 123},
               {141, 142},
               {209, 209},
               {211, 211},
               {213, 213}}))
        return enGrayLampEx;
    if (InList(c, {47, 196, 200, 210, 218})) return enGrayEx47;
    if (c == 117) return enGray117;
    if (c == 80) return enGray80;
    // An unlisted code supports no level at all. GetDefaultGray then falls back on the stored
    // level, brought into 1 to 20.
    return 0;
}

// Looked up for the codes in use, worked out for any other.
int32_t GrayMaskByCode(int c) {
    constexpr int kCodes = 512;
    // The table is built once, on the first call, by running GrayMaskOfCode over codes 0 to 511.
    // An edit to the lists above therefore reaches the table by itself.
    static const std::array<int32_t, kCodes> kTable = [] {
        std::array<int32_t, kCodes> t{};
        for (int i = 0; i < kCodes; ++i) t[static_cast<std::size_t>(i)] = GrayMaskOfCode(i);
        return t;
    }();
    // Negative codes and codes from 512 up lie outside the table and go through the lists instead,
    // so the index stays in bounds.
    return c >= 0 && c < kCodes ? kTable[static_cast<std::size_t>(c)] : GrayMaskOfCode(c);
}

}  // namespace

// Starts from the rule or mask of the chip code, then lets the current settings decide where the
// code alone can't. The answer can change with the refresh mode, scan method, second chip code,
// clock and parameter version, so a caller should ask again after changing one of them.
uint32_t CHWParamRcvGeneral::GetSupporttedGray() {
    const int c = static_cast<int16_t>(m_chipType);
    const int ex = static_cast<int16_t>(m_chipTypeEx);
    const int32_t rule = GrayMaskByCode(c);
    // A rule starts as mask 0 and is filled in by its branch below.
    uint32_t mask = rule >= 0 ? static_cast<uint32_t>(rule) : 0;
    if (rule == enGrayLowScan) {
        mask = IsHighRefreshValid() ? 0xFF00 : 0xFFF0;
    } else if (rule == enGrayLowScanB) {
        mask = IsHighRefreshValid() ? 0xFE00 : 0xFFF0;
    } else if (rule == enGrayDoubleScan) {
        // With high refresh on, only a non-PWM chip with scan method 2 loses levels 9 to 11: it
        // gets 0xF800, levels 12 to 16, where the others get 0xFF00, levels 9 to 16.
        if (IsHighRefreshValid())
            mask = IsPWMChip() ? 0xFF00 : ((m_scanMethod & 0x0F) == 2 ? 0xF800 : 0xFF00);
        else
            mask = 0xFFF0;
    } else if (rule == enGrayLampEx) {
        // Only one level is on offer here: 16 when the second code is 66 or 70, otherwise 8.
        mask = (ex == 66 || ex == 70) ? 0x8000 : 0x0080;
    } else if (rule == enGrayEx47) {
        mask = ex == 208 ? 0xF000 : ex == 258 ? 0xA000 : 0x3000;
    } else if (rule == enGray117) {
        // With bit 4 set the levels are 8 and 10 to 13 (0x1E80); with it clear they are 12 to 15
        // (0x7800).
        mask = (m_highRefreshStyle & 0x10) ? 0x1E80 : 0x7800;
    } else if (rule == enGray80) {
        const double d = GetSerialClockFrequency();
        const int split = GetSplitSegment();
        // A split of 0 gives length 0 instead of a division by zero.
        const int len = split ? GetCardScanLen() / split : 0;
        // Time in milliseconds to shift 16 bits through the scan length, plus the blank, over all
        // scans. The clock period counts 8 ns ticks, 125000 to the millisecond. With length 128,
        // period 10, no blank and 16 scans: 128 * 10 / 125000 * 16 * 16 = 2.62 ms.
        const float t =
            static_cast<float>((len * (d / 125000.0) * 16 + m_extraBlank / 1e6) * m_scanMode);
        // How many such passes fit in a 60 Hz frame of 16.7 ms. The 2.62 ms above gives 6, so the
        // mask is 0x0F80, levels 8 to 12. A time of 0 counts as no limit and gives the widest
        // mask.
        const int f = t > 0 ? static_cast<int>(16.7 / t) : 0x7FFFFFFF;
        // Level 8 is the floor and 10 the lowest top level; the top rises by one for each doubling
        // of f, up to 16 from 64 passes on.
        mask = f < 2    ? 0x0380
               : f < 4  ? 0x0780
               : f < 8  ? 0x0F80
               : f < 16 ? 0x1F80
               : f < 32 ? 0x3F80
               : f < 64 ? 0x7F80
                        : 0xFF80;
    }
    // This must stay last: for codes 0 and 1 with a parameter version below 2 it replaces whatever
    // was worked out above by levels 1 to 8.
    if ((c == 0 || c == 1) && m_paramVersion < 2) mask = 0x00FF;
    return mask;
}

// Picks a level by chip code, with the second code or the refresh mode as a tie-breaker for some
// lists. The listed defaults are returned as they stand; only the fallback at the end consults the
// supported mask.
int CHWParamRcvGeneral::GetDefaultGray() {
    const int c = static_cast<int16_t>(m_chipType);
    const int ex = static_cast<int16_t>(m_chipTypeEx);
    auto range = [c](std::initializer_list<std::pair<int, int>> r) {
        for (const auto& p : r)
            if (InRange(c, p.first, p.second)) return true;
        return false;
    };
    if (range({{0, 3},
               {7, 7},
               {9, 12},
               {87, 87},
               {162, 163},
               {168, 168},
               {171, 172},
               {176, 179},
               {182, 184},
               {188, 188},
               {192, 192},
               {238, 239},
               {259, 259},
               {276, 276}}))
        return IsHighRefreshValid() ? 14 : 12;
    if (range({{33, 33},
               {60, 60},
               {67, 69},
               {72, 73},
               {76, 77},
               {92, 94},
               {141, 142},
               {209, 209},
               {211, 211},
               {213, 213}}))
        return (ex == 66 || ex == 70) ? 16 : 8;
    if (range({{47, 47},
               {65, 65},
               {86, 86},
               {131, 131},
               {196, 198},
               {200, 200},
               {202, 202},
               {210, 210},
               {218, 218},
               {221, 224},
               {227, 227},
               {253, 253}}))
        return (ex == 208 || ex == 258) ? 16 : 14;
    if (range({{8, 8},     {16, 31},   {39, 43},   {45, 46},   {48, 50},   {52, 55},   {57, 58},
               {64, 64},   {71, 71},   {81, 83},   {89, 89},   {91, 91},   {114, 114}, {119, 119},
               {122, 122}, {129, 130}, {132, 134}, {139, 140}, {187, 187}, {191, 191}, {193, 194},
               {199, 199}, {201, 201}, {203, 207}, {214, 215}, {226, 226}, {232, 232}, {237, 237},
               {242, 242}, {245, 245}, {249, 249}, {260, 260}, {264, 264}, {267, 270}, {272, 275}}))
        return 16;
    if (InList(c, {120, 124, 229, 256, 261})) return 14;
    if (InList(c, {117, 263})) return 13;
    if (InList(c, {35, 79, 137, 143, 231})) return 12;
    if (c == 228) return 15;
    if (c == 257) return 11;
    if (c == 51) return 7;
    if (c == 34) return 5;
    if (c == 180) return 1;
    // Fallback for codes without a default: the stored level is brought into 1 to 20 and kept if
    // the chip supports it, else the highest supported level is taken. Code 90 has mask 0xF800, so
    // a stored 12 stays 12 and a stored 10 becomes 16. With an empty mask the bounded stored level
    // comes back.
    int g = m_grayLevel ? m_grayLevel : 1;
    if (g > 20) g = 20;
    const uint32_t mask = GetSupporttedGray();
    if (mask & GrayLevelToBitMask(g)) return g;
    for (int level = 20; level >= 1; --level)
        if (mask & GrayLevelToBitMask(level)) return level;
    return g;
}

// More than a getter: it repairs the stored level, and for some calculation types derives a new
// one from the chip registers and writes it to m_grayLevel. Callers that need the level several
// times take it once into a local.
int CHWParamRcvGeneral::GetGrayLevel() {
    // Taken when the refresh calculation started by case 16 below asks for the level again.
    if (m_bDerivingGray) return m_grayLevel;
    // A level outside 1 to 20, or one the chip lacks, is replaced by the default before the
    // registers get their say.
    if (m_grayLevel < 1 || m_grayLevel > 20 ||
        !(GetSupporttedGray() & GrayLevelToBitMask(m_grayLevel)))
        m_grayLevel = static_cast<uint8_t>(GetDefaultGray());
    const uint8_t* p = m_chipCustomPlus.data;
    // The cases either write m_grayLevel themselves and leave x at -1, or set x to a count of gray
    // steps that is turned into bits after the switch.
    double x = -1;
    switch (GetGrayLevelCalType()) {
        case 8: {
            // The low two bits 0, 1 and 2 mean 16, 17 and 18 bits; the value 3 keeps the stored
            // level.
            const uint8_t v = m_chipCustomEx[0];
            if ((v & 3) != 3) m_grayLevel = static_cast<uint8_t>(16 + (v & 3));
            break;
        }
        case 5:
            // Register fields multiply to a step count: with 63 in the low bits of p[5] and 20 in
            // p[21], 64 * 20 * 4 = 5120 steps, which need 13 bits.
            x = ((p[5] & 0x7F) + 1) * p[21] * 4.0;
            break;
        case 11:
            if (static_cast<int16_t>(m_chipType) == 116)
                m_grayLevel = GetSumChipCurrent() == 32 ? 12 : 13;
            else
                x = ((p[9] & 0x7F) * 4 + 4) * ((p[5] & 0x7F) + 1) - 1.0;
            break;
        case 12:
            x = ((p[5] & 0x7F) + 1) * p[25] * 4.0;
            break;
        case 7:
            x = ((p[1] & 0x7F) + 1) * p[11] * 4.0;
            break;
        case 9:
            // The top two bits of the register count down from 16, so 0 to 3 there give levels 16
            // to 13.
            m_grayLevel = static_cast<uint8_t>(16 - p[1] / 64);
            break;
        case 14:
            m_grayLevel = static_cast<uint8_t>(16 - p[5] / 64);
            break;
        case 16: {
            // The refresh rate reads the gray level again: while this level
            // is being derived it takes the stored level, so the two never
            // recurse.
            m_bDerivingGray = true;
            const int r = CalRefreshFreq(nullptr);
            m_bDerivingGray = false;
            const int k = (m_chipCustom[2] >> 5) & 3;
            static const int kM[4] = {64, 512, 256, 128};
            // The integer division counts the whole refreshes in a 60 Hz frame. At 3000 Hz with
            // selector 0 that is 50 * 64 = 3200 steps, so 12 bits; bit 7 of p[6] doubles it to
            // 6400 and 13 bits.
            x = static_cast<double>((r / 60) * kM[k]) * ((p[6] & 0x80) ? 2 : 1);
            break;
        }
        case 18:
            m_grayLevel = static_cast<uint8_t>(XmGrayBit());
            break;
        default:
            break;
    }
    // The base-2 logarithm rounded up gives the bits needed to hold the steps; 0.30103 is log10 of
    // 2.
    if (x >= 0) {
        // A zero count would give log(0); keep the level as it is then.
        if (x > 0)
            m_grayLevel = static_cast<uint8_t>(
                std::ceil(static_cast<float>(std::log10(static_cast<float>(x)) / 0.30103f)));
    }
    // The normal scan method takes one level off the returned value only. The stored level stays
    // whole, so repeated calls don't count down.
    int level = m_grayLevel;
    if (IsSupportNormalScanMethod() && m_bNormalScanMethod) level -= 1;
    return level;
}

// Turns a working level into the bit depth to show. The order matters: the high refresh mapping
// comes first, then code 180 and the listed series override it with a fixed 1 or 16.
uint8_t CHWParamRcvGeneral::GetShowGrayLevel(int level) {
    const int c = static_cast<int16_t>(m_chipType);
    // Chip codes that keep their level as it is even with high refresh on.
    auto excluded = [c]() {
        static const std::pair<int, int> kR[] = {{4, 7},     {9, 13},    {87, 87},   {90, 90},
                                                 {120, 120}, {162, 165}, {168, 168}, {171, 172},
                                                 {176, 179}, {182, 184}, {188, 188}, {192, 192},
                                                 {238, 239}, {259, 259}, {276, 276}};
        for (const auto& r : kR)
            if (InRange(c, r.first, r.second)) return true;
        return false;
    };
    // High refresh adds bits: levels up to 13 gain one, then 14, 15 and 16 become 16, 18 and 20.
    // Levels from 17 up pass unchanged.
    if (IsHighRefreshValid() && m_customID != 17 && !excluded() && m_paramVersion > 1) {
        if (level <= 13)
            level += 1;
        else if (level == 14)
            level = 16;
        else if (level == 15)
            level = 18;
        else if (level == 16)
            level = 20;
    }
    if (c == 180) return 1;
    if (IsICN2055Series() || IsDP5525Series() || IsHX8864Series() || IsSM16389Series() ||
        IsSM16388Series() || IsXM11202GSeries())
        return 16;
    return static_cast<uint8_t>(level);
}

uint8_t CHWParamRcvGeneral::GetEditGammaBits() {
    int g = GetGrayLevel();
    // GetGrayLevel has taken one off for the normal scan method; adding it back makes the gamma
    // bits the same with that method on or off.
    if (IsSupportNormalScanMethod()) g += m_bNormalScanMethod ? 1 : 0;
    return GetShowGrayLevel(g);
}

uint8_t CHWParamRcvGeneral::GetScanMethod_Low() {
    // PWM chips report 0 whatever the low four bits of m_scanMethod hold.
    if (IsPWMChip()) return 0;
    return m_scanMethod & 0x0F;
}

// Decides the unit of the light increment in GetOneFrameTime: 8 ns ticks when true, whole shift
// clocks when false. Bit 0 of m_decodingChip turns it on for chips that none of the three tests
// covers.
bool CHWParamRcvGeneral::Is8nsOeEnable() {
    if (IsHighRefreshValid() || IsUCSChipSerail() || IsTM2908Series()) return true;
    return (m_decodingChip & 1) != 0;
}

uint32_t CHWParamRcvGeneral::HR_GetHighRefreshStyle() {
    // Bit 5 is recomputed: set for non-PWM chips with scan method 1.
    m_highRefreshStyle &= ~0x20u;
    if (!IsPWMChip() && (m_scanMethod & 0x0F) == 1) m_highRefreshStyle |= 0x20u;
    // The refreshed value has also been written back to the member, so asking for the style
    // changes the stored parameter.
    return m_highRefreshStyle;
}

// ======================================================================
// Currents (the chip's current calculator holds the per-chip rules)
// ======================================================================

uint8_t CHWParamRcvGeneral::GetMaxCurrent() {
    // The calculator is a temporary built from this object for one call and destroyed at the end
    // of the statement.
    return CChipCurrentCalculator(this).GetMaxCurrent();
}
uint8_t CHWParamRcvGeneral::GetMinCurrent() {
    return CChipCurrentCalculator(this).GetMinCurrent();
}
uint8_t CHWParamRcvGeneral::GetDefaultCurrent() {
    return CChipCurrentCalculator(this).GetDefaultCurrent();
}
uint8_t CHWParamRcvGeneral::GetRedCurrent() {
    return CChipCurrentCalculator(this).GetRedCurrent();
}
uint8_t CHWParamRcvGeneral::GetGreenCurrent() {
    return CChipCurrentCalculator(this).GetGreenCurrent();
}
uint8_t CHWParamRcvGeneral::GetBlueCurrent() {
    return CChipCurrentCalculator(this).GetBlueCurrent();
}
float CHWParamRcvGeneral::GetRedCurrentByPercent() {
    return CChipCurrentCalculator(this).GetRedCurrentByPercent();
}
float CHWParamRcvGeneral::GetGreenCurrentByPercent() {
    return CChipCurrentCalculator(this).GetGreenCurrentByPercent();
}
float CHWParamRcvGeneral::GetBlueCurrentByPercent() {
    return CChipCurrentCalculator(this).GetBlueCurrentByPercent();
}
// The result is a status: SetCurrentByOutputPercent below takes 0 as success and stops at the
// first other value. The green and blue setters are used the same way.
uint32_t CHWParamRcvGeneral::SetRedCurrent(uint8_t code) {
    return CChipCurrentCalculator(this).SetRedCurrent(code);
}
uint32_t CHWParamRcvGeneral::SetGreenCurrent(uint8_t code) {
    return CChipCurrentCalculator(this).SetGreenCurrent(code);
}
uint32_t CHWParamRcvGeneral::SetBlueCurrent(uint8_t code) {
    return CChipCurrentCalculator(this).SetBlueCurrent(code);
}
void CHWParamRcvGeneral::SetRedCurrentByPercent(float percent) {
    CChipCurrentCalculator(this).SetRedCurrentByPercent(percent);
}
void CHWParamRcvGeneral::SetGreenCurrentByPercent(float percent) {
    CChipCurrentCalculator(this).SetGreenCurrentByPercent(percent);
}
void CHWParamRcvGeneral::SetBlueCurrentByPercent(float percent) {
    CChipCurrentCalculator(this).SetBlueCurrentByPercent(percent);
}
void CHWParamRcvGeneral::GetCurrentByPercent(float percent, uint8_t* code) {
    CChipCurrentCalculator(this).GetCurrentByPercent(percent, code);
}
void CHWParamRcvGeneral::GetCurrentPercent(float* red, float* green, float* blue) {
    CChipCurrentCalculator(this).GetCurrentPercent(red, green, blue);
}
void CHWParamRcvGeneral::SetCurrentByPercent(float red, float green, float blue) {
    CChipCurrentCalculator(this).SetCurrentByPercent(red, green, blue);
}
uint8_t CHWParamRcvGeneral::GetCurrentFrameNum() {
    return CChipCurrentCalculator(this).GetCurrentFrameNum();
}
void CHWParamRcvGeneral::GetPercentByCurrent(float* percent, uint8_t code) {
    CChipCurrentCalculator(this).GetPercentByCurrent(percent, code);
}
void CHWParamRcvGeneral::GetCurrentBorder(uint16_t& low, uint16_t& high) {
    CChipCurrentCalculator(this).GetCurrentBorder(low, high);
}
void CHWParamRcvGeneral::DropCurrent(SChipCustom& custom) {
    CChipCurrentCalculator(this).DropCurrent(custom);
}
uint32_t CHWParamRcvGeneral::GetCurrentSegmentBuf(uint8_t* buffer, uint32_t length) {
    return CChipCurrentCalculator(this).GetCurrentSegmentBuf(buffer, length);
}
uint32_t CHWParamRcvGeneral::GetCurrentPosInReg(uint8_t& reg, uint8_t& lowBit, uint8_t& highBit) {
    return CChipCurrentCalculator(this).GetCurrentPosInReg(reg, lowBit, highBit);
}
void CHWParamRcvGeneral::GetCurrentAddressNew(uint8_t* pairs) {
    CChipCurrentCalculator(this).GetCurrentAddressNew(pairs);
}
int CHWParamRcvGeneral::GetOneRefreshTimeNormalScanNoBlank(double& period, double& unlit) {
    return COneRefreshTimeCalculator(this).GetOneRefreshTimeNormalScanNoBlank(period, unlit);
}
int CHWParamRcvGeneral::GetPWMMaxChipCount(float freq) {
    return CChipParamCalculator(this).GetPWMMaxChipCount(freq);
}
int CHWParamRcvGeneral::GetMaxScan(int, int b) {
    return b;
}

uint8_t CHWParamRcvGeneral::SetDefaultCurrent() {
    // The chip's default goes straight into the red, green, blue and virtual red fields without
    // passing through the per-colour setters.
    const uint8_t d = GetDefaultCurrent();
    m_redCurrent = m_greenCurrent = m_blueCurrent = m_virtualRedCurrent = d;
    return d;
}

// Scales how far a channel's current lies above the minimum. percent is a factor, so 1.0 leaves
// the current alone; bits 0, 1 and 2 of channels select red, green and blue. With current 100,
// minimum 20 and factor 0.5 the new code is 20 + 40 = 60.
uint32_t CHWParamRcvGeneral::SetCurrentByOutputPercent(float percent, uint8_t channels) {
    // NaN has to be refused here: it compares false, so the std::min below would pick 255 and the
    // selected channels would go to their maximum.
    if (std::isnan(percent)) return 0xE0830001u;
    const int maxCode = GetMaxCurrent();
    const int minCode = GetMinCurrent();
    for (int ch = 0; ch < 3; ++ch) {
        if (!(channels & (1u << ch))) continue;
        const int cur = ch == 0 ? GetRedCurrent() : ch == 1 ? GetGreenCurrent() : GetBlueCurrent();
        // Saturate rather than wrap: a large percentage must not come out as
        // a small current, nor a negative one as the maximum.
        const double scaled = std::max(
            0.0, std::min(255.0, std::trunc(static_cast<double>(cur - minCode) * percent)));
        const int wide = minCode + static_cast<int>(scaled);
        const uint8_t next = static_cast<uint8_t>(wide > 255 ? 255 : wide);
        // The chip's own maximum is applied last, after the sum has been held to 255 so that it
        // fits a byte.
        const uint8_t code = static_cast<uint8_t>(next < maxCode ? next : maxCode);
        const uint32_t rc = ch == 0   ? SetRedCurrent(code)
                            : ch == 1 ? SetGreenCurrent(code)
                                      : SetBlueCurrent(code);
        // The first failure ends the loop; channels set before it keep their new current.
        if (rc != 0) return rc;
    }
    return 0;
}

// ======================================================================
// Gray depth setting, screen shake, tone mapping
// ======================================================================

void CHWParamRcvGeneral::SetGrayLevel(uint8_t gray) {
    // The level isn't checked here. GetGrayLevel replaces an unsupported one by the default when
    // it is next read.
    m_grayLevel = gray;
    SetRegisterGray();
}

// Bit 7 of m_screenShake is the switch and the low three bits hold the number of extra bits less
// one. 0x85 gives on = 1 and bits = 6; with the switch off, bits is 0 whatever the low bits hold.
uint8_t CHWParamRcvGeneral::GetScreenShakeParam(uint8_t& on, uint8_t& bits) {
    on = (m_screenShake >> 7) & 1;
    bits = on ? static_cast<uint8_t>((m_screenShake & 7) + 1) : 0;
    return bits;
}

bool CHWParamRcvGeneral::GetIsEnableToneMapping(uint8_t depthCode, uint8_t& mode) {
    // The depth code doubles as the shift to its own two-bit field. With 0x24 stored, code 2 reads
    // mode 1 and code 4 reads mode 2. For another code, mode keeps what the caller put there and
    // the answer rests on that value, so set it before the call.
    if (depthCode == 0 || depthCode == 2 || depthCode == 4)
        mode = static_cast<uint8_t>((m_toneMapping >> depthCode) & 3);
    return mode == 1 || mode == 2;
}

void CHWParamRcvGeneral::SetEnableToneMapping(uint8_t depthCode, uint8_t mode) {
    if (depthCode != 0 && depthCode != 2 && depthCode != 4) return;
    // Modes other than 1 and 2 are stored as 0, which GetIsEnableToneMapping reports as off.
    const uint8_t bits = (mode == 1 || mode == 2) ? mode : 0;
    // Only the field of this depth is cleared and refilled. Writing mode 2 for code 2 into 0x24
    // gives 0x28, and the mode for code 4 stays 2.
    m_toneMapping =
        static_cast<uint8_t>((m_toneMapping & ~(3u << depthCode)) | (bits << depthCode));
}

// ======================================================================
// Values from the chip calculators
// ======================================================================

int CHWParamRcvGeneral::GetDclkNumberLeft() {
    return CChipParamCalculator(this).GetDclkNumberLeft();
}
int CHWParamRcvGeneral::GetBlankTime() {
    return CChipParamCalculator(this).GetBlankTime();
}
bool CHWParamRcvGeneral::IsShowTimeEnoughToDisplay() {
    return CChipParamCalculator(this).IsShowTimeEnoughToDisplay() != 0;
}
bool CHWParamRcvGeneral::IsShowTimeEnoughToDisplayMBI5754() {
    return CChipParamCalculator(this).IsShowTimeEnoughToDisplayMBI5754() != 0;
}
int CHWParamRcvGeneral::GetRefreshFreqICN2053_8X() {
    // GetShowGrayValue uses this same figure for calculation types 3 and 4.
    return CChipParamCalculator(this).GetRefreshFreqICN2053Ex();
}
int CHWParamRcvGeneral::GetGclkCountPerScan() {
    return CChipParamCalculator(this).GetGclkCount();
}

bool CHWParamRcvGeneral::IsChipHasOE() {
    return GetChipType() < 16;
}
bool CHWParamRcvGeneral::IsSupportChipLowBright() {
    return GetChipType() == 114 || GetChipType() == 269;
}
bool CHWParamRcvGeneral::IsGclkAndDclkLinkage() {
    return GetChipType() == 261 && (m_chipCustom[9] & 0x08) != 0;
}
int CHWParamRcvGeneral::GetChipPinCount() {
    return 16;
}
bool CHWParamRcvGeneral::GetIsUsePS() {
    return !IsUseModifiedGamma8bit() && !IsUseModifiedGamma10bit() && !IsUseModifiedGamma12bit() &&
           !m_bUsePS && m_gammaCalcMethod == 0;
}
int CHWParamRcvGeneral::GetRegDataTime() {
    return 0;
}

// ======================================================================
// Frame time and refresh rate
// ======================================================================

int CHWParamRcvGeneral::LineShiftDots() {
    // Shift clocks needed to load one line: the dots a module takes per scan, times the modules in
    // the chain, shared among the split segments. With 64 x 32 modules at 16 scans, a 256 dot line
    // and one segment: 2048 / 16 = 128 dots, times 4 modules, is 512.
    const int s = m_scanMode;
    int n = 0;
    // Directions 0 and 1 chain modules across the width, 2 and 3 down the height. The count rounds
    // up, so a partly used module counts whole; another direction, or a module size of 0, gives no
    // modules.
    if ((m_lineDir == 0 || m_lineDir == 1) && m_moduleWidth)
        n = (GetRcvMaxWidth() + m_moduleWidth - 1) / m_moduleWidth;
    else if ((m_lineDir == 2 || m_lineDir == 3) && m_moduleHeight)
        n = (GetRcvMaxHeight() + m_moduleHeight - 1) / m_moduleHeight;
    n &= 0xFF;
    // The product is formed in 32 bits and then cut to 16. Scan mode 0 and a quotient of 0 both
    // count as one dot.
    uint16_t dots = s ? static_cast<uint16_t>(uint32_t{m_moduleWidth} * m_moduleHeight / s) : 1;
    if (dots == 0) dots = 1;
    return dots * n / GetSplitSegment();
}

// Time in nanoseconds to show the bit planes of one frame over all scans. Plane p is lit for
// lightInc * 2^p, but it can't end before the next line has been shifted in, so a short plane
// costs the full shift time.
double CHWParamRcvGeneral::GetOneFrameTime(int lightInc, bool noBlank) {
    const int g = GetGrayLevel();
    const int s = m_scanMode;
    double d = GetSerialClockFrequency();
    // For the remaining chip types, bit 7 of the first custom byte says that the lower 15 bits of
    // the first two bytes replace the clock period.
    if (!IsNormalChipInclueSerail() && !Is1812_1804Type() && !IsUCSChipSerail() &&
        (m_chipCustom[0] & 0x80))
        d = ((m_chipCustom[0] << 8) | m_chipCustom[1]) & 0x7FFF;
    const double m = LineShiftDots();
    const double b = noBlank ? 0.0 : m_extraBlank;
    double sum = 0;
    if (Is8nsOeEnable()) {
        const double md = m * d;
        // In this mode lightInc counts 8 ns ticks, so the shift time is first turned into ticks by
        // multiplying with the clock period.
        for (int p = 0; p < g; ++p) sum += std::max(md, static_cast<double>(lightInc) * (1 << p));
        return (sum + b) * s * 8;
    }
    for (int p = 0; p < g; ++p) {
        const double lit = static_cast<double>(lightInc) * (1 << p);
        // Here both sides count shift clocks. With shift length 64, lightInc 1 and 8 levels,
        // planes 0 to 6 cost 64 each and plane 7 costs 128, 576 in all.
        sum += m >= lit ? m : std::floor(lit);
    }
    // The clock period turns the clocks into ticks and 8 turns ticks into nanoseconds. The 576
    // clocks above, at period 10 and 16 scans without blank, take 737280 ns, about 1356 Hz.
    return d * s * (sum + b) * 8;
}

namespace {
// -1 means the chip has no brightness method: no share, shown as full.
float BriShare(CChipParamCalculator& calc, int refresh) {
    const float e = calc.GetBriPercent(refresh);
    return e >= 0.0f ? e : 1.0f;
}
}  // namespace

// Rate from the exact period of one refresh. A negative result can be the calculator's failure
// code and not a rate, so callers must test for it, as CalRefreshFreq does. efficiency may be
// null.
int CHWParamRcvGeneral::CalRefreshFreqForAccurate(float* efficiency) {
    double t = 1e8, t0 = 0;
    COneRefreshTimeCalculator one(this);
    const int rc = one.GetOneRefreshTimeNormalScanNoBlank(t, t0);
    if (rc != 0) {
        // No period formula: a chip with a rate method of its own still has
        // that rate; otherwise the failure goes back to the caller.
        CChipParamCalculator calc(this);
        const int own = calc.GetRefreshFreq();
        if (own == -1) return rc;
        if (efficiency) *efficiency = IsPWMChip() ? BriShare(calc, own) : 1.0f;
        return own;
    }
    CChipTypeClassify classify(this);
    // Soft-sync PWM chips have 10 more ticks of blank per scan than the setting says.
    const double blank = m_extraBlank + (classify.IsSoftSyncPWMChip() ? 10 : 0);
    t += m_scanMode * blank;
    // The period counts 8 ns ticks, 1.25e8 to the second, so 32552 ticks are 3840 Hz.
    int r = t > 0 ? static_cast<int>(std::lround(1.25e8 / t)) : 0;
    CChipParamCalculator calc(this);
    const int own = calc.GetRefreshFreq();
    if (IsPWMChip()) {
        // PWM chips show whole refreshes within a 60 Hz frame, so the rate is cut to a multiple of
        // 60: 3850 becomes 3840.
        r -= r % 60;
        if (efficiency) *efficiency = BriShare(calc, own);
    } else if (efficiency) {
        *efficiency = t > 0 ? static_cast<float>((t - m_scanMode * blank - t0) / t) : 0.0f;
    }
    // A rate from the chip's own method wins; the computed one counts only when that method
    // reports -1.
    return own != -1 ? own : r;
}

// Rate from GetOneFrameTime, used when there is no exact period or the exact one failed. eff is
// written in both outcomes, even when the chip's own rate replaces the computed one.
int CHWParamRcvGeneral::FrameTimeRefresh(CChipParamCalculator& calc, float& eff) {
    const double t = GetOneFrameTime(m_lightInc, false);
    int r = t > 0 ? SaturatedInt(1e9 / t) : 0;
    // For non-PWM chips, scan method 1 repeats the frame 2^(segments - 1) times, so 240 Hz with 4
    // segments becomes 1920 Hz. Method 2 multiplies by the gray level instead.
    if (!IsPWMChip() && (m_scanMethod & 0x0F) == 1)
        r = SaturatedInt(r * std::ldexp(1.0, ChosenSegments() - 1));
    else if (!IsPWMChip() && (m_scanMethod & 0x0F) == 2)
        r = SaturatedInt(static_cast<double>(r) * GetGrayLevel());
    eff = t > 0 ? static_cast<float>(t / (t + 8.0 * m_extraBlank)) : 0.0f;
    const int own = calc.GetRefreshFreq();
    return own != -1 ? own : r;
}

// Central rate calculation: the light increment searches, the shown rate and brightness, and the
// gray level of type 16 all come through here. Without high refresh the chip code picks a method;
// with it the rate follows from the frame rate and the segments. eff starts at 1.0, and efficiency
// is written only when it isn't null.
int CHWParamRcvGeneral::CalRefreshFreq(float* efficiency) {
    float eff = 1.0f;
    int refresh = 0;
    const int chip = static_cast<int16_t>(m_chipType);
    const int s = m_scanMode;
    // This may update the stored gray level. For type 16 it also runs this function once more,
    // nested, with the stored level; the flag set in GetGrayLevel ends it there.
    const int g = GetGrayLevel();
    CChipParamCalculator calc(this);
    auto inList = [chip](std::initializer_list<std::pair<int, int>> r) {
        for (const auto& p : r)
            if (chip >= p.first && chip <= p.second) return true;
        return false;
    };
    if (!IsHighRefreshValid()) {
        if (inList({{16, 31},   {42, 47},   {52, 55},   {57, 59},   {64, 65},   {71, 71},
                    {80, 81},   {83, 83},   {86, 86},   {114, 114}, {116, 117}, {119, 119},
                    {124, 124}, {129, 133}, {137, 137}, {139, 139}, {187, 187}, {191, 191},
                    {193, 194}, {196, 207}, {210, 210}, {214, 215}, {218, 218}, {221, 224},
                    {226, 229}, {232, 232}, {242, 242}, {245, 245}, {249, 249}, {253, 253},
                    {256, 258}, {260, 261}, {269, 269}, {273, 273}})) {
            refresh = CalRefreshFreqForAccurate(&eff);
            // A failure code is no rate: take the frame-time rate instead.
            if (refresh < 0) refresh = FrameTimeRefresh(calc, eff);
        } else if (chip == 39 || chip == 275) {
            refresh = 23437;
        } else if (chip == 48 || chip == 89) {
            static const int k[7] = {256250, 1001, 1001, 1001, 16016, 1001, 4004};
            // The table covers levels 8 to 14, so level 12 gives 16016; a level outside it takes
            // 1001, which also keeps the index in bounds.
            refresh = (g >= 8 && g <= 14) ? k[g - 8] : 1001;
        } else if (chip == 49) {
            static const int k[7] = {512500, 2002, 32031, 2002, 32031, 2002, 8008};
            refresh = (g >= 8 && g <= 14) ? k[g - 8] : 2002;
        } else if (IsSC6618MultiChip()) {
            // Without its library the rate is unknown, so both the rate and the brightness share
            // are reported as 0 rather than taken from the frame time. The two library branches
            // further down treat the rate the same way.
            if (!m_pSC6618MultiLib) {
                refresh = 0;
                eff = 0;
            } else {
                SScanTable t{};
                CalScanTalbeDefault(t);
                // The library writes up to 100 rates into the list.
                int list[100] = {}, a = 0, b = 0, bright = 0;
                m_pSC6618MultiLib->GetStartRefreshRateList6618Multi(list, &a, &b);
                m_pSC6618MultiLib->GetBrightUtilization6618Multi(&bright);
                int r2 = 0;
                m_pSC6618MultiLib->GetRefreshRateList6618Multi(list, &r2, &b);
                refresh = r2;
                // The library counts brightness in percent, while eff is a share from 0 to 1.
                eff = bright / 100.0f;
            }
        } else if (chip == 122 || chip == 267) {
            refresh = 3840;
        } else if (chip == 144 || chip == 148) {
            if (!m_pSC6660Lib) {
                refresh = 0;
                eff = 0;
            } else {
                int bright = 0;
                m_pSC6660Lib->GetBrightUtilization(&bright);
                m_pSC6660Lib->GetRefreshRate(&refresh);
            }
        } else if (chip == 145 || chip == 146) {
            if (!m_pSC6618Lib) {
                refresh = 0;
                eff = 0;
            } else {
                SScanTable t{};
                CalScanTalbeDefault(t);
                int bright = 0, second = 0;
                m_pSC6618Lib->GetBrightUtilization6618(&bright);
                m_pSC6618Lib->GetRefreshRate6618(&refresh, &second);
                eff = bright / 100.0f;
            }
        } else if (chip == 263) {
            int regs[14] = {};
            structParamAxs6018 param{};
            // The parameter block points at this local array, so neither may be used after this
            // branch ends.
            param.pRegisters = regs;
            GetAXS6018Param(&param);
            // Unlike the libraries above, this one is created on demand, and that has to happen
            // before the call through the pointer.
            if (!m_pAXS6018Lib) RecreateAXS6018Lib();
            float percent = 0;
            m_pAXS6018Lib->axs6018_GetFreshFreq(&param, &refresh, &percent);
            eff = percent / 100.0f;
        } else {
            refresh = FrameTimeRefresh(calc, eff);
        }
    } else {
        const float f = m_refreshRate;
        const int n = ChosenSegments();
        const double o = m_minOE;
        if (m_bHighRefresh) {
            const double t = GetTranTime();
            const double d = GetSerialClockFrequency();
            // Length in nanoseconds of the pass over the scans and gray planes: blank, clock,
            // transfer and a fixed 192 for each plane, plus 2080 once.
            const double fr = s * g * (8.0 * m_extraBlank + 8 * d + 8 * t + 192) + 2080;
            eff = static_cast<float>(m_frameRateScale * (8.0 * g * t) / fr);
            const int own = calc.GetRefreshFreq();
            // A pass shows g planes, so the refresh rate is g times the pass rate. The chip's own
            // rate can replace it, but eff stays as computed.
            refresh = own != -1 ? own : SaturatedInt(g * 1e9 / fr);
        } else {
            if (IsDoubleBufScan() || IsMBI5124Scan()) {
                const bool exact = IsDoubleBufScan() && (m_highRefreshStyle & 0x10);
                // Unless the exact flag is set for a double-buffer scan, the output-enable width
                // is rounded to a multiple of 8 ns: 30 becomes 32.
                const double oo = exact ? o : std::round(o / 8) * 8;
                // Lit time per second over one second. At 60 Hz, 16 scans, 14 levels and 24 ns: 60
                // * 16 * 16384 * 24 / 1e9 is about 0.377. The cap keeps the share at 1.
                eff = static_cast<float>(std::min(1.0, f * s * std::pow(2.0, g) * oo / 1e9));
            } else if (IsFM6128Series()) {
                CScanCalculator sc;
                const int split = GetSplitSegment();
                const double t = sc.GetShowTime(60, n, s, GetCardScanLen() / split,
                                                (m_highRefreshStyle & 0x10) != 0,
                                                static_cast<float>(GetSerialClockFrequency()),
                                                8.0f * m_extraBlank, GetScanScaleRatio());
                // GetShowTime is asked for 60 Hz, so its result is divided by a 60 Hz frame of
                // 16666667 ns.
                eff = static_cast<float>(std::min(1.0, t / 16666667.0));
            } else {
                SScanTable t{};
                CalScanTalbeDefault(t);
                double sum = 0;
                // The switch count comes from the table itself, so it is held to the number of
                // ranges the table can store; the field index below is bounded for the same
                // reason.
                const int ranges =
                    std::min<int>(t[SScanTable::kSwitchCount], SScanTable::kSwitchRangeCount);
                for (int k = 0; k < ranges; ++k) {
                    const int first = t[SScanTable::kSwitchRanges + 2 * k];
                    const int last = t[SScanTable::kSwitchRanges + 2 * k + 1];
                    for (int fi = first; fi <= last && fi < SScanTable::kFieldCount; ++fi)
                        sum += t.FieldTime(fi);
                }
                // The field times add up in 8 ns ticks for one scan; times 8, the scans and the
                // frame rate they become nanoseconds lit per second.
                eff = static_cast<float>(std::min(1.0, s * f * (8.0 * sum) / 1e9));
            }
            const int own = calc.GetRefreshFreq();
            // Each segment is one refresh within a frame, so 60 Hz with 64 segments gives 3840 Hz.
            refresh = own != -1 ? own : SaturatedInt(static_cast<double>(f) * n);
        }
    }
    if (efficiency) *efficiency = eff;
    return refresh;
}

int CHWParamRcvGeneral::GetShowRefreshFreq() {
    if (!IsHighRefreshValid()) return CalRefreshFreq(nullptr);
    // The refresh rate comes from a file: keep the product inside an int.
    const long long r = SaturatedInt(std::round(static_cast<double>(m_refreshRate)));
    // The frame rate is cut to a whole multiple of 60 before it is multiplied: 59.94 rounds to 60
    // and with 64 segments shows 3840, 119 counts as 60, and a rate that rounds below 60 shows 0.
    return SaturatedInt(static_cast<double>((r / 60) * ChosenSegments() * 60));
}

float CHWParamRcvGeneral::GetShowBrightEffic() {
    float efficiency = 1.0f;
    CalRefreshFreq(&efficiency);
    return efficiency;
}

// Largest light increment, from 1536 down, that still gives at least 100 Hz, or 1 when none does.
// CalRefreshFreq reads m_lightInc from the object, so the search writes its candidates there and
// puts the saved value back at the end; nothing else may use the field meanwhile.
int CHWParamRcvGeneral::CalMaxLightInc() {
    const uint16_t saved = m_lightInc;
    int found = 1;
    for (int n = 1536; n >= 1; --n) {
        m_lightInc = static_cast<uint16_t>(n);
        if (CalRefreshFreq(nullptr) >= 100) {
            found = n;
            break;
        }
    }
    m_lightInc = saved;
    return found;
}

// Same search as CalMaxLightInc but starting from the wanted value, capped at 1536. It stops at 1
// even if the rate is still under 100 Hz, and a start of 1 or less comes back unchanged.
int CHWParamRcvGeneral::CalSuitableLightInc(int a) {
    const uint16_t saved = m_lightInc;
    int n = std::min(a, 1536);
    m_lightInc = static_cast<uint16_t>(n);
    while (CalRefreshFreq(nullptr) < 100 && n > 1) {
        --n;
        m_lightInc = static_cast<uint16_t>(n);
    }
    m_lightInc = saved;
    return n;
}

// Sixteen 4-bit values sit two to a byte, the odd index in the high half: index 5 is the high half
// of byte 2. The other half is preserved. The clamped value is returned even when the index is out
// of range and nothing was stored.
int CHWParamRcvGeneral::SetGrayCompensation(int index, int value) {
    value = std::max(0, std::min(15, value));
    if (index >= 0 && index <= 15) {
        uint8_t& b = m_grayCompensation[index / 2];
        b = (index & 1) ? static_cast<uint8_t>((b & 0x0F) | (value << 4))
                        : static_cast<uint8_t>((b & 0xF0) | value);
    }
    return value;
}

int CHWParamRcvGeneral::GetGrayCompensation(int index) {
    if (index < 0 || index > 15) return 0;
    const uint8_t b = m_grayCompensation[index / 2];
    return (index & 1) ? (b >> 4) : (b & 0x0F);
}

// These chips are the ones for which GetFreqTable has a list; keep the two in step when adding a
// chip.
bool CHWParamRcvGeneral::IsUseSelfFreqTable() {
    const int c = static_cast<int16_t>(m_chipType);
    return c == 123 || c == 125 || c == 263 || c == 268 || c == 270 || IsHBS1910Series();
}

// count is written as the list length. Except for code 125 the room in values isn't checked, so
// the caller must provide up to 15 entries. For a chip without a list both arguments stay as they
// were.
void CHWParamRcvGeneral::GetFreqTable(int* values, int& count) {
    if (!values) return;
    const int c = static_cast<int16_t>(m_chipType);
    auto put = [&](std::initializer_list<int> v) {
        count = static_cast<int>(v.size());
        int i = 0;
        for (int x : v) values[i++] = x;
    };
    if (c == 263) {
        count = 15;
        for (int i = 0; i < 15; ++i) values[i] = i + 1;
    } else if (c == 125) {
        // For this chip alone count is also an input: it is the room in values, and a count of 0
        // or less leaves everything untouched.
        if (count <= 0) return;
        count = std::min(count, 13);
        // The expression comes to (840 - 20 * i) / 8 with the fraction cut off; i = 1 gives 102.
        for (int i = 0; i < count; ++i)
            values[i] = static_cast<int>(125.0f / (1000.0f / (840 - 20 * i)));
    } else if (c == 123) {
        put({125, 139, 157});
    } else if (IsHBS1910Series()) {
        put({312, 250, 208, 178, 156, 138, 125, 113, 104});
    } else if (c == 270) {
        put({104, 114, 125, 139, 157});
    } else if (c == 268) {
        put({104});
    }
}

int CHWParamRcvGeneral::GetSmartMaxPsc() {
    const int c = static_cast<int16_t>(m_chipType);
    // Settled before the PWM test, so these codes get 1024 at one scan whatever IsPWMChip says.
    if ((c == 39 || c == 275 || c == 48) && m_scanMode == 1) return 1024;
    // A PWM chip gets 256 unless bit 0 of m_serialType is set and GetSerialType is at least 1;
    // then the scan count decides, as for the rest.
    if (IsPWMChip() && (!(m_serialType & 1) || GetSerialType() < 1)) return 256;
    return m_scanMode <= 32 ? 512 : 256;
}

// ======================================================================
// Gamma tables
// ======================================================================

void CHWParamRcvGeneral::CalGamaTable() {
    // The calculators work on this object's own tables; the getters below run them and then read
    // members such as m_pGamma10.
    CGammaTableCalculator(this).CalGamaTable();
}
void CHWParamRcvGeneral::Cal10BitGamaTable() {
    CGammaTableCalculator(this).Cal10BitGamaTable();
}
void CHWParamRcvGeneral::Cal12BitGamaTable() {
    CGammaTableCalculator(this).Cal12BitGamaTable();
}
void CHWParamRcvGeneral::CalHDR8bitGamaTable() {
    CGammaTableCalculator(this).CalHDR8bitGamaTable();
}
void CHWParamRcvGeneral::CalHDR10bitGamaTable() {
    CGammaTableCalculator(this).CalHDR10bitGamaTable();
}
void CHWParamRcvGeneral::CalHDR12bitGamaTable() {
    CGammaTableCalculator(this).CalHDR12bitGamaTable();
}
void CHWParamRcvGeneral::CalHLG8bitGamaTable() {
    CGammaTableCalculator(this).CalHLG8bitGamaTable();
}
void CHWParamRcvGeneral::CalHLG10bitGamaTable() {
    CGammaTableCalculator(this).CalHLG10bitGamaTable();
}
void CHWParamRcvGeneral::CalHLG12bitGamaTable() {
    CGammaTableCalculator(this).CalHLG12bitGamaTable();
}
void CHWParamRcvGeneral::ResetShowDefaultMaxGamma() {
    CGammaTableCalculator(this).ResetShowDefaultMaxGamma();
}

void CHWParamRcvGeneral::FromChipCalGamaTable() {
    // Depth code 4 selects the 12-bit table and 2 the 10-bit one; other codes take the 8-bit
    // table.
    if (m_videoDepthCode == 4)
        Cal12BitGamaTable();
    else if (m_videoDepthCode == 2)
        Cal10BitGamaTable();
    else
        CalGamaTable();
}

// Copies the edited table if there is one, else the calculated one. Unlike the 10-bit and 12-bit
// getters it doesn't recalculate, so CalGamaTable must have run after the last change. dst needs
// kGamma8Size bytes.
void CHWParamRcvGeneral::Get8bitGammaTalbe(uint8_t* dst) {
    if (!dst) return;
    const uint8_t* src = IsUseModifiedGamma8bit() ? m_pGamma8Edit.get() : m_pGamma8.get();
    if (IsICN2053Series()) {
        // Entries are 24 bits, high byte first, and are scaled down to the gray level: level 14
        // shifts by 2, so 0x00FFFC becomes 0x003FFF. The mask keeps the shift count valid for
        // levels above 16, whose entries are written as 0.
        const int shift = (16 - GetGrayLevel()) & 31;
        const bool zero = GetGrayLevel() > 16;
        for (int i = 0; i < kGamma8Size; i += 3) {
            uint32_t v = (uint32_t(src[i]) << 16) | (uint32_t(src[i + 1]) << 8) | src[i + 2];
            v = zero ? 0 : (v >> shift);
            dst[i] = static_cast<uint8_t>(v >> 16);
            dst[i + 1] = static_cast<uint8_t>(v >> 8);
            dst[i + 2] = static_cast<uint8_t>(v);
        }
        return;
    }
    if (IsUseModifiedGamma8bit() || !IsSC6660SeriesChip()) {
        std::memcpy(dst, src, kGamma8Size);
        return;
    }
    for (int i = 0; i < kGamma8Size; i += 3) {
        uint64_t v = (uint32_t(src[i]) << 16) | (uint32_t(src[i + 1]) << 8) | src[i + 2];
        v *= m_gammaWeight;
        // The weighted value may outgrow the three bytes, so it is worked out in 64 bits and held
        // to 0xFFFFFE before it is split.
        if (v > 0xFFFFFE) v = 0xFFFFFE;
        dst[i] = static_cast<uint8_t>(v >> 16);
        dst[i + 1] = static_cast<uint8_t>(v >> 8);
        dst[i + 2] = static_cast<uint8_t>(v);
    }
}

void CHWParamRcvGeneral::Get10bitGammaTable(uint8_t* dst) {
    if (!dst) return;
    // A calculated table is refreshed before each read, so it follows the current settings; an
    // edited table is handed out as it stands.
    if (!IsUseModifiedGamma10bit()) Cal10BitGamaTable();
    std::memcpy(dst, IsUseModifiedGamma10bit() ? m_pGamma10Edit.get() : m_pGamma10.get(),
                kGamma10Size);
}

void CHWParamRcvGeneral::Get12bitGammaTable(uint8_t* dst) {
    if (!dst) return;
    if (!IsUseModifiedGamma12bit()) Cal12BitGamaTable();
    std::memcpy(dst, IsUseModifiedGamma12bit() ? m_pGamma12Edit.get() : m_pGamma12.get(),
                kGamma12Size);
}

namespace {

// Shared body of the HDR and HLG getters: an edited table is copied as is, a calculated one is
// refreshed first. The table pointers are taken before recompute runs, so recompute must fill the
// same buffer in place; if it allocated a new one, the copy would read the old.
void ReadTable(uint8_t* dst, bool edited, const uint8_t* editedTable, const uint8_t* calculated,
               int size, const std::function<void()>& recompute) {
    if (!dst) return;
    if (!edited) recompute();
    std::memcpy(dst, edited ? editedTable : calculated, static_cast<std::size_t>(size));
}

}  // namespace

void CHWParamRcvGeneral::GetHDR8bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHdrEdited8, m_pHdr8Edit, m_pHdr8, kGamma8Size,
              [this] { CalHDR8bitGamaTable(); });
}
void CHWParamRcvGeneral::GetHDR10bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHdrEdited10, m_pHdr10Edit, m_pHdr10, kGamma10Size,
              [this] { CalHDR10bitGamaTable(); });
}
void CHWParamRcvGeneral::GetHDR12bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHdrEdited12, m_pHdr12Edit, m_pHdr12, kGamma12Size,
              [this] { CalHDR12bitGamaTable(); });
}
void CHWParamRcvGeneral::GetHLG8bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHlgEdited8, m_pHlg8Edit, m_pHlg8, kGamma8Size,
              [this] { CalHLG8bitGamaTable(); });
}
void CHWParamRcvGeneral::GetHLG10bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHlgEdited10, m_pHlg10Edit, m_pHlg10, kGamma10Size,
              [this] { CalHLG10bitGamaTable(); });
}
void CHWParamRcvGeneral::GetHLG12bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHlgEdited12, m_pHlg12Edit, m_pHlg12, kGamma12Size,
              [this] { CalHLG12bitGamaTable(); });
}

// Returns this object's own buffer and not a copy, so a later calculation shows through the
// pointer. It gives the calculated table even when an edited one is in use. The seven getters
// below work the same way.
uint8_t* CHWParamRcvGeneral::GetCal10bitGamaTable() {
    Cal10BitGamaTable();
    return m_pGamma10;
}
uint8_t* CHWParamRcvGeneral::GetCal12bitGamaTable() {
    Cal12BitGamaTable();
    return m_pGamma12;
}
uint8_t* CHWParamRcvGeneral::GetCalHDR8bitGamaTable() {
    CalHDR8bitGamaTable();
    return m_pHdr8;
}
uint8_t* CHWParamRcvGeneral::GetCalHDR10bitGamaTable() {
    CalHDR10bitGamaTable();
    return m_pHdr10;
}
uint8_t* CHWParamRcvGeneral::GetCalHDR12bitGamaTable() {
    CalHDR12bitGamaTable();
    return m_pHdr12;
}
uint8_t* CHWParamRcvGeneral::GetCalHLG8bitGamaTable() {
    CalHLG8bitGamaTable();
    return m_pHlg8;
}
uint8_t* CHWParamRcvGeneral::GetCalHLG10bitGamaTable() {
    CalHLG10bitGamaTable();
    return m_pHlg10;
}
uint8_t* CHWParamRcvGeneral::GetCalHLG12bitGamaTable() {
    CalHLG12bitGamaTable();
    return m_pHlg12;
}

void CHWParamRcvGeneral::CalGammaTableForSC6660() {
    CGammaTableCalculator(this).CalGammaTableForSC6660();
}
void CHWParamRcvGeneral::CalGammaTableForSC6618() {
    CGammaTableCalculator(this).CalGammaTableForSC6618();
}
void CHWParamRcvGeneral::CalGammaTableForSC6618Multi() {
    CGammaTableCalculator(this).CalGammaTableForSC6618Multi();
}
void CHWParamRcvGeneral::CalGammaTableForSC6660(float gamma, uint8_t* out) {
    CGammaTableCalculator(this).CalGammaTableForSC6660(gamma, out);
}
void CHWParamRcvGeneral::CalGammaTableForSC6618(float gamma, uint8_t* out) {
    CGammaTableCalculator(this).CalGammaTableForSC6618(gamma, out);
}
void CHWParamRcvGeneral::CalGammaTableForSC6618Multi(float gamma, uint8_t* out) {
    CGammaTableCalculator(this).CalGammaTableForSC6618Multi(gamma, out);
}
void CHWParamRcvGeneral::CalGammaTableForICN2053() {
    CGammaTableCalculator(this).CalGammaTableForICN2053();
}
void CHWParamRcvGeneral::CalGammaTableForICN2055() {
    CGammaTableCalculator(this).CalGammaTableForICN2055();
}
void CHWParamRcvGeneral::CalGammaTableForICN2112() {
    CGammaTableCalculator(this).CalGammaTableForICN2112();
}
void CHWParamRcvGeneral::Cal10bitGammaTableForICN2053() {
    CGammaTableCalculator(this).Cal10bitGammaTableForICN2053();
}
void CHWParamRcvGeneral::Cal10bitGammaTableForICN2055() {
    CGammaTableCalculator(this).Cal10bitGammaTableForICN2055();
}
void CHWParamRcvGeneral::Cal10bitGammaTableForICN2112() {
    CGammaTableCalculator(this).Cal10bitGammaTableForICN2112();
}
void CHWParamRcvGeneral::CalGammaTableForCNSChip() {
    CGammaTableCalculator(this).CalGammaTableForCNSChip();
}
void CHWParamRcvGeneral::CalGammaTableForAXS6018() {
    // The AXS6018 takes the 10-bit curve of the ICN2112 family.
    CGammaTableCalculator(this).Cal10bitGammaTableForICN2112();
}
uint8_t CHWParamRcvGeneral::SetDefaultShiftGrayScale8bit() {
    return CGammaTableCalculator(this).SetDefaultShiftGrayScale8bit();
}
uint8_t CHWParamRcvGeneral::SetDefaultShiftGrayScale10bit() {
    return CGammaTableCalculator(this).SetDefaultShiftGrayScale10bit();
}
uint16_t CHWParamRcvGeneral::SetDefaultShiftGrayScale12bit() {
    return CGammaTableCalculator(this).SetDefaultShiftGrayScale12bit();
}
void CHWParamRcvGeneral::GammaConversion(uint8_t* table, int* values, int grayBits, int tableBits,
                                         bool allColours) {
    CGammaTableCalculator(this).GammaConversion(table, values, grayBits, tableBits, allColours);
}
void CHWParamRcvGeneral::GammaConversionEx(int* values, uint8_t* table, int grayBits,
                                           int tableBits) {
    CGammaTableCalculator(this).GammaConversionEx(values, table, grayBits, tableBits);
}
void CHWParamRcvGeneral::ExchangeGammaData(uint8_t* table, int a, int b) {
    CGammaTableCalculator(this).ExchangeGammaData(table, a, b);
}
void CHWParamRcvGeneral::GetOneGammaData(uint8_t* table, uint32_t value, int index) {
    CGammaTableCalculator(this).GetOneGammaData(table, value, index);
}

uint32_t CHWParamRcvGeneral::GetMaxGammaTableValue() {
    const uint8_t* t = IsUseModifiedGamma8bit() ? m_pGamma8Edit.get() : m_pGamma8.get();
    // The last of the 256 entries, 24 bits with the high byte first.
    const uint32_t v =
        (uint32_t(t[3 * 255]) << 16) | (uint32_t(t[3 * 255 + 1]) << 8) | t[3 * 255 + 2];
    const int bits = GetEditGammaBits();
    if (bits >= 24) return v;
    // Shown bit depths are 1 to 24; a shift of 24 or more leaves nothing.
    const int shift = 24 - bits;
    // Scales the 24-bit value to the shown depth: with 14 bits the shift is 10, and 0xFFFC00 gives
    // 16383.
    return shift >= 32 ? 0 : v >> shift;
}

int CHWParamRcvGeneral::GetGammaMaxValue() {
    double maxGray = 0;
    uint32_t maxCode = 0;
    CGammaTableCalculator(this).GetMaxGammaValue(maxGray, maxCode);
    return SaturatedInt(maxGray);
}

// Converts the stored table of the given depth and returns its last value, the one for the
// brightest input code. Depths other than 10 and 12 count as 8. The table is read without
// recalculating, so it must be up to date.
int CHWParamRcvGeneral::GetGammaMaxValue_HLG(int depth) {
    const int power = depth == 10 ? 10 : depth == 12 ? 12 : 8;
    const uint8_t* table = power == 12   ? (m_bHlgEdited12 ? m_pHlg12Edit.get() : m_pHlg12.get())
                           : power == 10 ? (m_bHlgEdited10 ? m_pHlg10Edit.get() : m_pHlg10.get())
                                         : (m_bHlgEdited8 ? m_pHlg8Edit.get() : m_pHlg8.get());
    const std::size_t size = power == 12 ? kGamma12Size : power == 10 ? kGamma10Size : kGamma8Size;
    // The conversion reads the table in place; hand it a copy it may keep.
    std::vector<uint8_t> copy(table, table + size);
    // One slot per input code, 1024 for 10 bits. allColours is false below, and the buffer has no
    // room for more than one colour.
    std::vector<int> values(static_cast<std::size_t>(1) << power, 0);
    GammaConversion(copy.data(), values.data(), GetEditGammaBitsExtend(), power, false);
    return values.back();
}

// Writes the red curve as shares of its top level, so the last of 256 values is 1.0. If the top
// level is 0, the values written are 0, which avoids dividing by it. Entries past 256 are left
// untouched.
void CHWParamRcvGeneral::GetNormalizedGammaTable(float* values, int count) {
    if (!values) return;
    uint8_t copy[kGamma8Size];
    // GammaConversion takes a writable table, so it works on a local copy and the stored one can't
    // change.
    std::memcpy(copy, IsUseModifiedGamma8bit() ? m_pGamma8Edit.get() : m_pGamma8.get(),
                kGamma8Size);
    int red[256] = {};
    GammaConversion(copy, red, GetEditGammaBitsExtend(), 8, false);
    // Callers keep count within the 256 levels; more is not read.
    const int n = count < 256 ? count : 256;
    for (int i = 0; i < n; ++i)
        values[i] = red[255] == 0 ? 0.0f : static_cast<float>(red[i]) / red[255];
}

void CHWParamRcvGeneral::ResetShowDefaultStartGamma() {
    for (int32_t& v : m_showDefaultStartGamma) v = 0;
}

// The whole x and y arrays are copied, whatever count says, so both buffers must have room for the
// full number of points. A bad channel or a null pointer gives false with nothing written.
bool CHWParamRcvGeneral::GetGammaCtrlPt(int channel, uint8_t* count, float* xs, float* ys) {
    if (channel < 0 || channel > 3 || !count || !xs || !ys) return false;
    const SGammaCtrlPoints& c = m_gammaCtrlPt8[channel];
    *count = c.count;
    std::memcpy(xs, c.x, sizeof(c.x));
    std::memcpy(ys, c.y, sizeof(c.y));
    return true;
}

bool CHWParamRcvGeneral::SetGammaCtrlPt(int channel, uint8_t count, const float* xs,
                                        const float* ys) {
    // Four channels only; a bad channel is refused.
    if (channel < 0 || channel > 3 || !xs || !ys) return false;
    SGammaCtrlPoints& c = m_gammaCtrlPt8[channel];
    c.count = count;
    // The full arrays are read even when count is smaller, so the caller must pass arrays of full
    // length.
    std::memcpy(c.x, xs, sizeof(c.x));
    std::memcpy(c.y, ys, sizeof(c.y));
    return true;
}

bool CHWParamRcvGeneral::GetGammaCtrlPt10Bit(int channel, uint8_t* count, float* xs, float* ys) {
    if (channel < 0 || channel > 3 || !count || !xs || !ys) return false;
    // The 10-bit points are a separate set: changing them leaves the 8-bit points alone. The
    // buffer rules are those of GetGammaCtrlPt.
    const SGammaCtrlPoints& c = m_gammaCtrlPt10[channel];
    *count = c.count;
    std::memcpy(xs, c.x, sizeof(c.x));
    std::memcpy(ys, c.y, sizeof(c.y));
    return true;
}

bool CHWParamRcvGeneral::SetGammaCtrlPt10Bit(int channel, uint8_t count, const float* xs,
                                             const float* ys) {
    if (channel < 0 || channel > 3 || !xs || !ys) return false;
    SGammaCtrlPoints& c = m_gammaCtrlPt10[channel];
    c.count = count;
    std::memcpy(c.x, xs, sizeof(c.x));
    std::memcpy(c.y, ys, sizeof(c.y));
    return true;
}

bool CHWParamRcvGeneral::IsEnableGammaCalibration() {
    // Only the value 2 in the low two bits means on; 1 and 3 read as off.
    return (m_bGammaCalibration & 3) == 2;
}

void CHWParamRcvGeneral::SetGammaCalibrationEnable(bool on) {
    // Writes 2 or 0 into the low two bits and keeps the upper six.
    m_bGammaCalibration = static_cast<uint8_t>((m_bGammaCalibration & ~3u) | (on ? 2u : 0u));
}

uint8_t CHWParamRcvGeneral::GetEditGammaBitsExtend() {
    uint8_t bits = GetEditGammaBits();
    // With screen shake on, its extra bits add to the gamma depth: 0x85 adds 6, so 16 bits become
    // 22.
    if (m_screenShake & 0x80) bits = static_cast<uint8_t>(bits + (m_screenShake & 7) + 1);
    return bits;
}

// ======================================================================
// Shown gray steps, screen shake, PWM chains, light increment, calibration
// ======================================================================

int CHWParamRcvGeneral::GetShowGrayValue() {
    int v = 0;
    // The three library chip types get the gray maximum from their library. If the library isn't
    // loaded, the calculation below is used instead.
    if (IsSC6660SeriesChip() && m_pSC6660Lib) {
        m_pSC6660Lib->GetGammaMax(&v);
        return v;
    }
    if (IsSC6618SeriesChip() && m_pSC6618Lib) {
        m_pSC6618Lib->GetGammaMax6618(&v);
        return v;
    }
    if (IsSC6618MultiChip() && m_pSC6618MultiLib) {
        m_pSC6618MultiLib->GetGammaMax6618Multi(&v);
        return v;
    }
    const uint8_t* p = m_chipCustomPlus.data;
    const uint8_t* c = m_chipCustom.data;
    // Rounds up to a power of two: 5000 becomes 8192. The argument must be above 0, as the
    // logarithm needs it.
    auto pow2ceil = [](double x) {
        return static_cast<int>(
            std::pow(2.0, std::ceil(static_cast<float>(std::log10(x) / 0.30103))));
    };
    switch (GetGrayLevelCalType()) {
        case 5: {
            const int x = ((p[5] & 0x7F) + 1) * p[21] * 4;
            // Only counts from 4096 to 65536 are rounded: 5120 shows as 8192, while 2560 shows as
            // it is.
            if (x < 4096 || x > 65536) return x;
            return pow2ceil(x);
        }
        case 8:
        case 10:
            return 1 << GetGrayLevel();
        case 3:
        case 4: {
            const int base = GetGrayLevelCalType() == 3 ? 128 : 64;
            // Base steps times the whole refreshes in a 60 Hz frame: at 3000 Hz, type 3 gives 128
            // * 50 = 6400, shown as 8192, and type 4 gives 3200, shown as 4096.
            const double x = base * (CChipParamCalculator(this).GetRefreshFreqICN2053Ex() / 60);
            return x > 0 ? pow2ceil(x) : 0;
        }
        case 15: {
            if (m_gclock == 0) return 0;  // no gray clock: no steps
            const int x = 1024 / (1 << (c[2] & 3)) + 4 * (c[8] & 0x0F) +
                          2 * ((c[9] >> 4) + 16 * Bit(c[3], 3)) + 30;
            const int y = (((c[2] >> 2) & 0x1F) + 1) * x / (1 << Bit(c[3], 0));
            const int m = m_lockRefresh;
            // The integer divisions run left to right and each drops its fraction, so their order
            // affects the result. With the registers at 0, x and y are 1054; with m_lockRefresh 0
            // and m_gclock 100, z is 3333333 / 100 / 1054 = 31.
            const int z = y ? 16666667 / (m ? 20000 * m : 5) / m_gclock / y : 0;
            const int ln = z > 0 ? static_cast<int>(std::log(static_cast<double>(z))) : 0;
            // std::log is the natural logarithm, so z = 31 gives 3 and d = min(13, 14) + 2 = 15,
            // shown as 32768. The cap limits the result to 2^16.
            const int d = std::min(ln + Bit(c[3], 4) - (c[2] & 3) + 10, 14) + 2;
            return 1 << d;
        }
        default: {
            int g = GetShowGrayLevel(GetGrayLevel());
            if (IsSupportNormalScanMethod()) g += m_bNormalScanMethod ? 1 : 0;
            // Keeps the shift within 1 to 20 bits.
            g = std::max(1, std::min(20, g));
            return 1 << g;
        }
    }
}

// Tells the library the total gamma depth, which is 16 plus the shake bits: types 2 and 6 give 18
// and 22, and off gives 16. Other enabled types leave the library as it was. Only chip codes 100
// and 159 with a loaded library are concerned.
void CHWParamRcvGeneral::GiveShakeBitsToLibrary(int shakeType, bool enabled) {
    const int chip = static_cast<int16_t>(m_chipType);
    if ((chip != 100 && chip != 159) || !m_pSC6618MultiLib) return;
    int bits = -1;
    if (!enabled)
        bits = 16;
    else if (shakeType == 2)
        bits = 18;
    else if (shakeType == 6)
        bits = 22;
    if (bits < 0) return;
    m_pSC6618MultiLib->SetGammaBits(bits);
    // Has to follow SetGammaBits, so that the parameter buffer is generated with the new depth.
    GenSC6618MultiParamToBuf();
}

void CHWParamRcvGeneral::SetScreenShakeParam(uint8_t enabled, uint8_t type) {
    GiveShakeBitsToLibrary(type, enabled != 0);
    // Bits 3 to 6 are kept, bit 7 is the switch and the low three bits hold type - 1. Type 6
    // switched on over 0 gives 0x85, which GetScreenShakeParam reads back as 6 bits.
    m_screenShake =
        static_cast<uint8_t>((m_screenShake & 0x78) | (enabled ? 0x80 : 0) | ((type - 1) & 7));
}

// Brings the shake type to a standard value and leaves the switch alone: when on, stored types 1
// and 2 become 2 and the rest become 6; when off, the low bits are all set. 0x83 becomes 0x85, and
// the library is told 22 bits.
void CHWParamRcvGeneral::ResetScreenShakeParam() {
    const bool enabled = (m_screenShake & 0x80) != 0;
    uint8_t low;
    if (enabled)
        low = (m_screenShake & 0x06) ? 5 : 1;
    else
        low = 7;
    GiveShakeBitsToLibrary(low + 1, enabled);
    m_screenShake = static_cast<uint8_t>((m_screenShake & 0xF8) | low);
}

// Longest chain in pixels that the chips can drive at this rate, or -1 for a chip that isn't PWM.
// With 64 x 32 modules at 16 scans a module takes 128 dots, 2 per pixel of width; 40 chips of 16
// outputs then reach 640 / 2 = 320 pixels.
int CHWParamRcvGeneral::GetPWMMaxLen(float freq) {
    if (!IsPWMChip()) return -1;
    const int c = CChipParamCalculator(this).GetPWMMaxChipCount(freq);
    int dots =
        m_scanMode ? static_cast<int>(uint32_t{m_moduleWidth} * m_moduleHeight / m_scanMode) : 0;
    // At least one dot is counted per module, and the void points are added after that.
    dots = std::max(1, dots & 0xFFFF) + m_voidPointCount;
    const bool side = (m_moduleSideFlags & 1) != 0;
    const bool horizontal = m_lineDir == 0 || m_lineDir == 1;
    // The length runs along the line direction; the side flag swaps width and height.
    const int e = (horizontal != side) ? m_moduleWidth : m_moduleHeight;
    const double per = e ? static_cast<double>(dots) / e : 0.0;
    return per > 0 ? static_cast<int>(c * 16 / per) : 0;
}

// Gives up gray levels one at a time until the light increment can reach the line length, or half
// of it, at 100 Hz or more. target is overwritten below in both modes, so the callers pass 0. The
// lowered gray level stays set afterwards.
void CHWParamRcvGeneral::ChangeBrightTo(int target, bool half) {
    int l = 0;
    if (m_lineDir == 0 || m_lineDir == 1)
        l = GetRcvMaxWidth();
    else if (m_lineDir == 2 || m_lineDir == 3)
        l = GetRcvMaxHeight();
    if (half)
        target = l / 2;
    else
        target = l;
    int g = GetGrayLevel();
    int last = -1;
    const uint16_t saved = m_lightInc;
    while (m_lightInc < target && g >= 2) {
        // The level must be set before the search, since CalRefreshFreq reads it from the object.
        SetGrayLevel(static_cast<uint8_t>(g - 1));
        int i = 1;
        for (int n = std::min(target, 1536); n >= 1; --n) {
            m_lightInc = static_cast<uint16_t>(n);
            if (CalRefreshFreq(nullptr) >= 100) {
                i = n;
                break;
            }
        }
        // The search has used m_lightInc for its candidates; the saved value goes back so that the
        // loop condition compares the original increment.
        m_lightInc = saved;
        last = i;
        if (i >= target || g == 2) break;
        --g;
    }
    // Half mode stores the target itself, whatever the search found. Full mode stores the last
    // increment found, or leaves the field alone if the loop never ran.
    if (half)
        m_lightInc = static_cast<uint16_t>(target);
    else if (last >= 0)
        m_lightInc = static_cast<uint16_t>(last);
}

void CHWParamRcvGeneral::ChangeBrightToMax() {
    ChangeBrightTo(0, false);
}
void CHWParamRcvGeneral::ChangeBrightToHalf() {
    ChangeBrightTo(0, true);
}

void CHWParamRcvGeneral::DataConversion(const int* gray, int grayCount, const float* delta,
                                        int deltaCount) {
    // Three runs of 1024 entries are needed in both inputs; with fewer nothing is converted and
    // the stored tables stay as they were.
    if (!gray || !delta || grayCount < 3072 || deltaCount < 3072) return;
    for (int k = 0; k < 3072; ++k) {
        const int j = k % 1024;
        // Only the distance from the straight line, where entry j holds j, is stored, as 16 bits
        // with the high byte first. A negative distance wraps to its two's complement.
        const uint16_t gv = static_cast<uint16_t>(gray[k] - j);
        m_pGammaCaliGray[2 * k] = static_cast<uint8_t>(gv >> 8);
        m_pGammaCaliGray[2 * k + 1] = static_cast<uint8_t>(gv);
        const float d = delta[k] - static_cast<float>(j);
        const float mag = std::fabs(d);
        const int whole = static_cast<int>(mag);
        const int frac = static_cast<int>((mag - whole) * 64) & 63;
        // Fixed point with 9 whole and 6 fraction bits: a distance of 1.5 is 1 * 64 + 32 = 96,
        // stored as 0x0060. Of a larger whole part only the low 9 bits are kept.
        uint16_t v = static_cast<uint16_t>(((whole & 511) << 6) | frac);
        // The sign is applied last, as two's complement, so -1.5 is stored as 0xFFA0. Distances
        // within float rounding of zero stay positive.
        if (d < -1.1920929e-7f && v != 0) v = static_cast<uint16_t>(-v);
        m_pGammaCaliDelta[2 * k] = static_cast<uint8_t>(v >> 8);
        m_pGammaCaliDelta[2 * k + 1] = static_cast<uint8_t>(v);
    }
}

// ======================================================================
// Shown shift clock and the SUM2028 gray clock
// ======================================================================

int CHWParamRcvGeneral::GetShowDclk(double& mhz) {
    // mhz gets the shift clock. The return value depends on the path: the library's result code
    // when a library answers, otherwise the clock period in 8 ns ticks.
    double clock = 0;
    if (IsSC6660SeriesChip() && m_pSC6660Lib) {
        const int rc = m_pSC6660Lib->GetShiftClock(&clock);
        mhz = clock;
        return rc;
    }
    if (IsSC6618SeriesChip() && m_pSC6618Lib) {
        const int rc = m_pSC6618Lib->GetShiftClock6618(&clock);
        mhz = clock;
        return rc;
    }
    if (IsSC6618MultiChip() && m_pSC6618MultiLib) {
        const int rc = m_pSC6618MultiLib->GetShiftClock6618Multi(&clock);
        mhz = clock;
        return rc;
    }
    const int d = GetSerialClockFrequency();
    // 125 MHz is one 8 ns tick, so period 10 shows as 12.5 MHz; a period of 0 shows 0 instead of
    // dividing by it.
    mhz = d ? 125.0 / d : 0.0;
    return d;
}

int CHWParamRcvGeneral::CalPwmGclk(float& second) {
    const int split = GetSplitSegment();
    const int l = GetCardScanLen() / split;
    const double d = GetSerialClockFrequency();
    // Time to shift 16 bits through the scan length, less the blank, split into 1026 parts and
    // given in 8 ns ticks. With length 128, period 10 and no blank, 0.16384 ms gives about 19.96
    // ticks. The function itself returns the shift clocks, here 2048.
    second = static_cast<float>(((16.0 * l * d / 125000.0 - m_extraBlank / 1e6) / 1026.0) * 1000.0 *
                                125.0);
    return l * 16;
}

void CHWParamRcvGeneral::ResetShapeModuleDataGroup() {
    if (!m_pShapeModule) return;
    // Every data group a module in use carries, numbered in ascending order
    // as the card tables number them; the others get no output.
    uint8_t table[128];
    // 0xFF marks a group without output; only the groups found below get a number.
    std::memset(table, 0xFF, sizeof table);
    // Generic because the serial and the parallel manager return different list types. A missing
    // list numbers nothing, so the groups are then all written as without output.
    auto number = [&table](const auto* list) {
        if (!list) return;
        bool carried[128] = {};
        for (int i = 0; i < list->GetRectInfoCount(); ++i) {
            const auto* r = list->QueryRectInfo(i);
            const int k = r ? r->GetGroupIndex() : 0;
            // Group numbers count from 1, and one outside 1 to 128 is passed over. The flags let
            // several modules share a group without using up more than one number.
            if (r && r->IsInited() && k >= 1 && k <= 128) carried[k - 1] = true;
        }
        // Counting up over the flags makes the numbers dense: if only groups 3 and 7 are carried,
        // table[2] is 0 and table[6] is 1.
        int place = 0;
        for (int k = 0; k < 128; ++k)
            if (carried[k]) table[k] = static_cast<uint8_t>(place++);
    };
    if (m_pShapeModule->GetIsSerails()) {
        const auto* m = m_pShapeModule->GetShapeModuleSerialManager();
        // Without a manager the function leaves before the copy, so m_dataSwap keeps its old
        // contents.
        if (!m) return;
        number(m->GetShapeModuleSerailAllRectInfo());
    } else {
        const auto* m = m_pShapeModule->GetShapeModuleParallelManager();
        if (!m) return;
        number(m->GetShapeModuleParallelAllRectInfo());
    }
    // The table is built aside and copied in one go, so m_dataSwap isn't touched until the
    // numbering is finished.
    std::memcpy(m_dataSwap, table, 128);
}
