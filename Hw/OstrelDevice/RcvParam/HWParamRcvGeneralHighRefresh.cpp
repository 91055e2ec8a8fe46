// High refresh: close time, minimum OE, high-refresh settings, multi-refresh scan styles.
#include "HWParamRcvGeneral.h"

#include <locale.h>
#include <unistd.h>

#include <algorithm>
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
// Close time
// ======================================================================

uint16_t CHWParamRcvGeneral::GetRcvtCloseTime() {
    // The masked k drops the low three bits of m_decodingChip, so values that differ only there
    // share a branch. The 0x04 test further down has to read the raw field because that bit is
    // gone from k.
    const uint8_t k = m_decodingChip & 0xF8;
    uint16_t a;
    // These cases build the close time from the four configured 4051 and switch parts, leaving out
    // m_extraBlank and GetAddCloseTime. The other cases add those two as ints and hold the sum at
    // 0xFFFF before narrowing, since it could pass a 16-bit word.
    if (IsHasSL9739() || k == 0x30 || k == 0x80 || k == 0x90 ||
        static_cast<int16_t>(m_chipType) == 203)
        a = static_cast<uint16_t>(m_closeTimeEnable4051 + m_closeTimeSwitch +
                                  m_closeTimeDisable4051 + m_closeTimeEnd);
    else
        a = static_cast<uint16_t>(std::min(m_extraBlank + GetAddCloseTime(), 0xFFFF));
    // Added before the lower bounds below, so the control value counts towards reaching them.
    if (IsMBI5254Series()) a = static_cast<uint16_t>(a + m_chipControl[14]);
    auto atLeast = [&a](uint16_t bound) {
        if (a < bound) a = bound;
    };
    // The bounds from here on only raise the value, so when several apply the largest wins
    // whatever their order. With k at 0x10 and the 0x04 bit set, a sum of 40 ends at 125, not 63.
    if (k == 0x10) atLeast(125);
    if ((m_decodingChipOption & 1) && !IsHasSL9739() && k != 0x18 &&
        (k == 0x00 || k == 0x20 || k == 0x40 || k == 0x88 || k >= 0xB0))
        atLeast(125);
    if (k == 0x18 && !m_bIsICND2019 && !m_bIsVOD5958) atLeast(38);
    if ((m_decodingChip & 0x04) && k != 0x98) atLeast(63);
    if (k == 0x70) atLeast(88);
    return a;
}

// Two bits pick the table row (bit 6 of c[8] high, bit 7 of c[3] low) and bit 2 of c[8] picks the
// column. Setting the column bit doubles the scramble count and halves the clock base, so their
// product stays the same within a row: 64 x 1024 equals 128 x 512.
void CHWParamRcvGeneral::GetMBI5264ScrambleAndGclk(int& scramble, int& gclk) {
    const uint8_t* c = m_chipCustom.data;
    const int b = (c[8] >> 2) & 1;
    const int sel = 2 * ((c[8] >> 6) & 1) + ((c[3] >> 7) & 1);
    const bool ex121 = m_chipTypeEx == 121;
    static const int kScramble[4][2] = {{64, 128}, {32, 64}, {32, 64}, {16, 32}};
    static const int kBase[4][2] = {{1024, 512}, {1024, 512}, {512, 256}, {512, 256}};
    scramble = kScramble[sel][b];
    int base = kBase[sel][b];
    // In the last row this chip type uses twice the scramble count and half the base, for example
    // 64 and 128 instead of 32 and 256, which again keeps the product.
    if (sel == 3 && ex121) {
        scramble = b ? 64 : 32;
        base = b ? 128 : 256;
    }
    // The bases are multiples of 128 and the custom part is below 32, so the OR acts as an
    // addition: base 256 with 5 gives 261.
    gclk = base | (m_chipCustomPlus[19] & 0x1F);
}

void CHWParamRcvGeneral::GetMBI5754ScrambleAndGclk(int& scramble, int& gclk) {
    const uint8_t* c = m_chipCustom.data;
    const int b = (c[8] >> 2) & 1;
    const int sel = 2 * ((c[8] >> 6) & 1) + ((c[3] >> 7) & 1);
    static const int kScramble[4][2] = {{64, 128}, {32, 64}, {32, 64}, {16, 32}};
    scramble = kScramble[sel][b];
    const int base = (c[8] & 0x40) ? 512 : 1024;
    // The base is halved once by the column bit and once more by bit 6 of c[3], which has no
    // effect on the scramble count. With c[8] = 0x44 and c[3] = 0x40 it goes from 512 to 128,
    // still clear of the five OR-ed bits.
    gclk = (m_chipCustomPlus[19] & 0x1F) | ((base >> b) >> ((c[3] >> 6) & 1));
}

// Gives only what is needed beyond the closeTime passed in, in close-time units of 8 clock units.
// A time of 8800 with closeTime 100 gives (8800 - 800) / 8 = 1000, and a time already covered
// gives 0.
uint16_t CHWParamRcvGeneral::GetRcvtCloseTimeBySpecialMethod(uint16_t closeTime) {
    const uint8_t* p = m_chipCustomPlus.data;
    const double d = GetSerialClockFrequency();
    // Adds two 10-bit counts, each stored as two high bits in one byte and eight low bits in the
    // next: p[36] = 1 and p[37] = 4 make 260.
    const int lines = p[37] + p[43] + 256 * ((p[36] & 3) + (p[42] & 3));
    double time;
    if (IsMBI5264Series()) {
        int scramble, gclk;
        GetMBI5264ScrambleAndGclk(scramble, gclk);
        // The 7-bit u straddles two bytes: six bits from p[48] and the top bit of p[49].
        int u = (p[48] & 0x3F) * 2 + (p[49] >> 7);
        int v = (p[49] >> 2) & 0x1F;
        // Values below 3 are replaced by 2, which also keeps the later division by u away from
        // zero.
        if (u < 3) u = 2;
        if (v < 3) v = 2;
        // The low two bits select a factor of 8, 4, 2 or 1 for 0 to 3.
        const int w = 1 << (3 - (p[49] & 3));
        const double period = 16.0 * d * v * w / u;
        time = (lines + gclk + m_shiftTime + 2) * period;
    } else if (IsMBI5754SeriesDLLMode() && (p[0] & 3) == 2) {
        int scramble, gclk;
        GetMBI5754ScrambleAndGclk(scramble, gclk);
        const int i = (p[55] >> 2) & 7;
        // Selectors 0 to 4 give 12, 14, 16, 18 and 20; 5 to 7 fall back to 16.
        const int k = i <= 4 ? 12 + 2 * i : 16;
        // The expression reduces to 8 * d / k, so d = 4 and k = 16 give 2. The test on d avoids
        // dividing by zero inside it.
        const float period = d > 0 ? static_cast<float>(1000.0 / (k * 125.0 / d)) : 0.0f;
        time = (lines + gclk + m_shiftTime + 2) * static_cast<double>(period);
    } else {
        // Other chips, and the DLL series in another mode, need no special close time.
        return 0;
    }
    // A close time past the line time (or a line time past the word) would
    // wrap to a word of tens of thousands: held to 0 .. 0xFFFF, as the extra
    // close time is.
    return static_cast<uint16_t>(std::clamp((time - 8.0 * closeTime) * 0.125, 0.0, 65535.0));
}

// ======================================================================
// Minimum OE, shift-in time, extra close time
// ======================================================================

int CHWParamRcvGeneral::GetMinOE() {
    // In high refresh the stored minimum OE is used as it is. Otherwise it comes from m_lightInc:
    // 3 at clock 4 gives 96, or 24 when the low bit of m_decodingChip leaves the clock out.
    if (IsHighRefreshValid()) return SaturatedInt(m_minOE);
    if (m_decodingChip & 1) return m_lightInc * 8;
    return m_lightInc * GetSerialClockFrequency() * 8;
}

int CHWParamRcvGeneral::GetTranTime() {
    int e = GetCardScanLenExtra();
    if (IsNormalChipSerail()) e *= 3;
    // The integer division comes first, so a remainder is dropped before scaling: 130 over 4
    // segments at clock 2 gives 64, not 65.
    return (e / GetSplitSegment()) * GetSerialClockFrequency();
}

// Spreads the time left in one refresh over every scan line and gray bit. The spare argument
// receives the full share, while the return value is 36 less.
uint16_t CHWParamRcvGeneral::CalDelta(int refresh, float& spare) {
    spare = 0.0f;
    const int g = GetGrayLevel();
    const int s = m_scanMode;
    // Without a frame to share out there is no spare time to give.
    if (refresh <= 0 || s <= 0 || g <= 0) return 0;
    const double o = static_cast<double>(LineShiftDots()) * GetSerialClockFrequency();
    double sum = 0;
    for (int p = 0; p < g; ++p) {
        const double lit = static_cast<double>(m_lightInc) * (1 << p);
        // A gray bit lasts as long as the slower of shifting the line and lighting it. With o =
        // 1000, m_lightInc = 10 and 8 gray bits, the first seven count 1000 each and the last
        // 1280, so sum is 8280.
        sum += o >= lit ? o : std::floor(lit);
    }
    // Continuing with refresh 60 and 16 scan lines: (2083333 - 132480) / 16 / 8 floors to 15241,
    // and 15205 is returned.
    const float t = std::floor(
        (1.25e8f / static_cast<float>(refresh) - static_cast<float>(sum) * static_cast<float>(s)) /
        static_cast<float>(s) / static_cast<float>(g));
    spare = t;
    return static_cast<uint16_t>(SaturatedInt(t) - 36);
}

// Turns the time a refresh period leaves unused into extra blanking per switch. GetRcvtCloseTime
// adds it to m_extraBlank, which is already counted in the frame time here and so isn't given
// twice.
uint16_t CHWParamRcvGeneral::GetAddCloseTime() {
    if (!IsHighRefreshValid() || m_bHighRefresh || m_refreshRate < 60.1f || IsDoubleBufScan() ||
        IsMBI5124Scan())
        return 0;
    const uint32_t style = HR_GetHighRefreshStyle();
    const int n = ChosenSegments();
    const int g = static_cast<uint8_t>(GetGrayLevel());
    const int lx = GetCardScanLenExtra();
    const int d = GetSerialClockFrequency();
    const int s = m_scanMode;
    SGraySegTable work{};
    CScanCalculator calc;
    // This call also fills work, which the conversion below needs to find the switch count, so the
    // order is fixed.
    const float frame = calc.FromSegmentToFrameTime(n, g, m_minOE, lx, d, 8.0f * m_extraBlank, s,
                                                    static_cast<int>(style), &work);
    SScanTable table{};
    calc.FieldTableToScanTable(&table, &work);
    const int switches = table[SScanTable::kSwitchCount];
    // Guards the division by s * switches.
    if (switches == 0 || s == 0) return 0;
    const float usable = calc.CalOneBaseFreshCanUseTime(SaturatedInt(m_refreshRate), lx, d,
                                                        8 * m_extraBlank, m_scanFlags == 1, n);
    // The free time is shared by every switch of every scan line, then divided by 8. With 12800
    // free, 16 lines and 10 switches, each gets 80, which is 10 units.
    const long extra = std::lround((usable - frame) / (s * switches) * 0.125);
    // A frame longer than the refresh period leaves no time free; the
    // negative count wrapped to a close time of tens of thousands.
    return static_cast<uint16_t>(std::clamp(extra, 0L, 0xFFFFL));
}

// ======================================================================
// High refresh
// ======================================================================

int CHWParamRcvGeneral::HR_SetScanStyle(int style) {
    // The style is stored first and then reset to 0 where the scan mode can't take it: at scan
    // mode 20, style 2 becomes 0 but style 1 stays. The return value is the scan mode, not the
    // style kept.
    m_scanStyle = static_cast<uint32_t>(style);
    if (m_scanMode > 32 || (m_scanMode > 16 && style == 2)) m_scanStyle = 0;
    return m_scanMode;
}

uint8_t CHWParamRcvGeneral::HR_GetFrameRefreshCount() {
    // The zero test protects the division; 3840 over 60 gives 64.
    if (!IsHighRefreshValid() || m_frameRate == 0.0f) return 0;
    return static_cast<uint8_t>(std::lround(m_refreshRate / m_frameRate));
}

int CHWParamRcvGeneral::HR_GetMaxBaseRefresh() {
    CScanCalculator calc;
    return calc.GetMaxBaseFrame(static_cast<uint8_t>(GetGrayLevel()), 0.0f, 8.0f * m_extraBlank,
                                m_scanMode, GetCardScanLenExtra(), GetSerialClockFrequency());
}

// Finds the frame time for the given minimum OE with the calculator that fits the scan kind, then
// inverts it. The time is taken in nanoseconds, so 260000 gives a rate of 3846.
int CHWParamRcvGeneral::HR_GetMaxBaseRefreshForMulti(int minOE) {
    const int n = ChosenSegments();
    const int g = static_cast<uint8_t>(GetGrayLevel());
    float t;
    if (IsDoubleBufScan()) {
        CScanCalculatorEx ex;
        // This calculator takes m_extraBlank unscaled, while the others receive it times 8.
        t = ex.FromSegmentToFrameTime(n, g, static_cast<float>(minOE),
                                      static_cast<float>(m_extraBlank), m_scanMode);
    } else if (IsMBI5124Scan()) {
        CScanCalculatorEx_5124 ex(n, g);
        t = ex.FromSegmentToFrameTime(static_cast<float>(minOE), GetCardScanLenExtra(),
                                      GetSerialClockFrequency(), 8.0f * m_extraBlank, m_scanMode);
    } else if (IsFM6128Series()) {
        return 60;
    } else {
        const uint32_t style = HR_GetHighRefreshStyle();
        SGraySegTable work{};
        CScanCalculator calc;
        t = calc.FromSegmentToFrameTime(n, g, static_cast<float>(minOE), GetCardScanLenExtra(),
                                        GetSerialClockFrequency(), 8.0f * m_extraBlank, m_scanMode,
                                        static_cast<int>(style), &work);
    }
    // A frame time of zero or less has no usable rate, and the division below must not see it.
    if (t <= 0) return 0;
    // A very short frame gives a rate beyond an int: held at the largest.
    return SaturatedInt(std::floor(double(1e9f / t)));
}

// The inverse question to HR_GetMaxBaseRefreshForMulti: the refresh rate is fixed and the largest
// minimum OE is sought. The result depends on m_refreshRate, so it has to be asked for again after
// that changes.
float CHWParamRcvGeneral::HR_GetMaxMinOEFromSegmentAndRefresh() {
    const int n = ChosenSegments();
    const int g = static_cast<uint8_t>(GetGrayLevel());
    if (IsDoubleBufScan()) {
        CScanCalculatorEx ex;
        return ex.GetMaxMinOEFromSegmentAndRefresh(SaturatedInt(m_refreshRate), n, g,
                                                   static_cast<float>(m_extraBlank), m_scanMode,
                                                   (m_highRefreshStyle & 0x10) != 0);
    }
    if (IsMBI5124Scan()) {
        CScanCalculatorEx_5124 ex(n, g);
        return ex.GetMaxMinOEFromSegmentAndRefresh(SaturatedInt(m_refreshRate), 8.0f * m_extraBlank,
                                                   m_scanMode, GetCardScanLenExtra(),
                                                   GetSerialClockFrequency());
    }
    const uint32_t style = HR_GetHighRefreshStyle();
    CScanCalculator calc;
    return calc.GetMaxMinOEFromSegmentAndRefresh(
        SaturatedInt(m_refreshRate), n, static_cast<int>(style), g, GetCardScanLenExtra(),
        GetSerialClockFrequency(), 8.0f * m_extraBlank, m_scanMode, m_scanFlags == 1);
}

bool CHWParamRcvGeneral::HR_SetOEToMax(bool lowerRefresh) {
    if (!IsHighRefreshValid()) return false;
    float m = HR_GetMaxMinOEFromSegmentAndRefresh();
    // A difference under 0.1 counts as no change and returns false before any lowering of the
    // refresh rate is tried.
    if (std::fabs(m - m_minOE) < 0.1f) return false;
    if (lowerRefresh) {
        // Each step gives up 60 of refresh to gain OE time. The loop ends when m reaches 1 or the
        // rate is down to about 60, so m can still be below 1 afterwards; from 240 it takes at
        // most three steps.
        while (m < 1.0f && m_refreshRate > 60.1f) {
            m_refreshRate -= 60.0f;
            m = HR_GetMaxMinOEFromSegmentAndRefresh();
        }
    }
    HR_SetMinOE(m);
    SetModified(true);
    return true;
}

void CHWParamRcvGeneral::UpdateForHighRefresh() {
    if (!IsHighRefreshValid()) return;
    // Works in whole multiples of 60 at a minimum OE of 4, and only ever lowers the rate. A limit
    // of 1000 gives r = 16, so a stored 1920 (32 multiples) is replaced by 960.
    const int r = HR_GetMaxBaseRefreshForMulti(4) / 60;
    if (r < static_cast<int>(std::lround(m_refreshRate)) / 60) {
        m_refreshRate = StoredRefreshRate(60 * int64_t(r));
        SetModified(true);
    }
}

// ======================================================================
// Multi-refresh scan-table styles
// ======================================================================

namespace {

// Apart from the switch count, bytes 926 to 959 keep their contents.
void ClearScanTable(SScanTable& t) {
    t[SScanTable::kSwitchCount] = 0;
    std::memset(t.data + 960, 0, 64);
    std::memset(t.data, 0, 926);
}

// Fields are four bytes each. An index outside the table is ignored, so callers can compute slots
// without checking them against the table size.
void CopyField(SScanTable& dst, int to, const SScanTable& src, int from) {
    if (to < 0 || to >= SScanTable::kFieldCount || from < 0 || from >= SScanTable::kFieldCount)
        return;
    std::memcpy(dst.data + 4 * to, src.data + 4 * from, 4);
}

}  // namespace

// Interleaves high and low fields, rebuilds the switch ranges and then mirrors the whole table.
// With last field e = 7, the slots first hold source fields 0 7 3 5 2 6 1 4, and after mirroring 4
// 1 6 2 5 3 7 0. The source is overwritten on the way.
void CHWParamRcvGeneral::RearraneScanTalbe(SScanTable& src, SScanTable& dst) {
    const int n = src[SScanTable::kSwitchCount];
    // The end of the last range is the index of the last field in use. A switch count of 0 or
    // above 33 gives 0.
    const int e =
        (n - 1 >= 0 && n - 1 <= 32) ? src[SScanTable::kSwitchRanges + 2 * (n - 1) + 1] : 0;
    const int p = e % 2;
    ClearScanTable(dst);
    dst[SScanTable::kSwitchCount] = static_cast<uint8_t>(n);
    // The highest fields go, in descending order, to every fourth slot starting at p. For e = 7
    // that puts 7 and 6 in slots 1 and 5.
    const int d = e / 4 + 1;
    for (int i = 0; i < d; ++i) {
        const int to = p + 4 * i;
        if (to <= e) CopyField(dst, to, src, e - i);
    }
    // The next highest fields fill the slots halfway between, here 5 and 4 in slots 3 and 7.
    // Afterwards g is the number of high fields placed, so fields 0 to e - g remain.
    int g = d;
    if (e >= p + 2) {
        g = d + (e - p - 2) / 4 + 1;
        for (int i = 0; i < g - d; ++i) {
            const int to = p + 2 + 4 * i;
            if (to <= e) CopyField(dst, to, src, e - d - i);
        }
    }
    // The remaining fields take the slots of the other parity, even-numbered ones ascending: for e
    // = 7, fields 0 and 2 go to slots 0 and 4.
    const int q = (e + 1) % 2;
    int pos = q;
    for (int f = 0; f <= e - g; f += 2, pos += 4)
        if (pos <= e) CopyField(dst, pos, src, f);
    int top = e - g;
    // Even-numbered fields are already placed, so the descending pass must start at an odd one.
    // Here 3 and 1 go to slots 2 and 6.
    if (top >= 0 && top % 2 == 0) --top;
    pos = q + 2;
    for (int f = top; f >= 1; f -= 2, pos += 4)
        if (pos <= e) CopyField(dst, pos, src, f);
    // Ranges: a field whose bit reaches the last field of the first source
    // range closes a range.
    const int closeBit = src[SScanTable::kSwitchRanges + 1];
    // Each range starts right after the one before it: closing fields at slots 2 and 5 give ranges
    // 0-2 and 3-5. The mirroring below reads n ranges, so n closing fields are expected.
    int start = 0, range = 0;
    for (int k = 0; k <= e && k < SScanTable::kFieldCount; ++k) {
        if (dst.FieldBit(k) >= closeBit) {
            dst.SetSwitchRange(range++, static_cast<uint8_t>(start), static_cast<uint8_t>(k));
            start = k + 1;
        }
    }
    // The mirroring needs an unchanged copy to read from, and src serves as that copy, so the
    // caller's source table is lost.
    src = dst;
    for (int m = 0; m <= e; ++m) CopyField(dst, e - m, src, m);
    for (int a = 0; a < n && a < SScanTable::kSwitchRangeCount; ++a) {
        const int first = src[SScanTable::kSwitchRanges + 2 * a];
        const int last = src[SScanTable::kSwitchRanges + 2 * a + 1];
        // Mirroring swaps the ends of a range as well as the order of ranges. With e = 7 and n =
        // 2, range 0 covering 0-2 becomes range 1 covering 5-7.
        dst.SetSwitchRange(n - 1 - a, static_cast<uint8_t>(e - last),
                           static_cast<uint8_t>(e - first));
    }
}

// Styles 1, 3 and 5 build the table directly with arguments 3, 2 and 1; styles 2, 4 and 6 use the
// same arguments but rearrange the result.
void CHWParamRcvGeneral::CalScanTalbeStyle1(SScanTable& t) {
    CalMultiRefreshScanTalbe(t, 3);
}
void CHWParamRcvGeneral::CalScanTalbeStyle3(SScanTable& t) {
    CalMultiRefreshScanTalbe(t, 2);
}
void CHWParamRcvGeneral::CalScanTalbeStyle5(SScanTable& t) {
    CalMultiRefreshScanTalbe(t, 1);
}

void CHWParamRcvGeneral::CalScanTalbeStyleRearranged(SScanTable& t, int b) {
    // A separate table is needed because RearraneScanTalbe clears its destination before reading
    // the source, and overwrites the source too.
    SScanTable scratch{};
    CalMultiRefreshScanTalbe(scratch, b);
    RearraneScanTalbe(scratch, t);
}

void CHWParamRcvGeneral::CalScanTalbeStyle2(SScanTable& t) {
    CalScanTalbeStyleRearranged(t, 3);
}
void CHWParamRcvGeneral::CalScanTalbeStyle4(SScanTable& t) {
    CalScanTalbeStyleRearranged(t, 2);
}
void CHWParamRcvGeneral::CalScanTalbeStyle6(SScanTable& t) {
    CalScanTalbeStyleRearranged(t, 1);
}

// Returns 1 when the table is built and 0 when the multiplier is refused or the conversion fails.
// If the minimum OE is too long, it returns that OE times 8, which as a multiple of 8 can't be
// mistaken for 1.
int CHWParamRcvGeneral::CalScanTalbeMulti(SScanTable& t, int multi) {
    // The multiplier must lie in 2..16; others are refused with 0.
    if (multi < 2 || multi > 16) return 0;
    // Cleared only after the multiplier check, so a refused call leaves the table untouched, while
    // one that stops at the OE test leaves it cleared.
    ClearScanTable(t);
    const uint32_t style = HR_GetHighRefreshStyle();
    const int g = static_cast<uint8_t>(GetGrayLevel());
    const int lx = GetCardScanLenExtra();
    const int d = GetSerialClockFrequency();
    CScanCalculator calc;
    // The bound is taken at a fixed refresh of 240 with multi as the segment count, not at
    // m_refreshRate.
    const float x =
        calc.GetMaxMinOEFromSegmentAndRefresh(240, multi, static_cast<int>(style), g, lx, d,
                                              8.0f * m_extraBlank, m_scanMode, m_scanFlags == 1);
    const int minOE8 = 8 * GetMinOE();
    // With GetMinOE at 5 and a bound of 39.5, 40 is returned and no table is built. A value equal
    // to the bound still passes.
    if (static_cast<float>(minOE8) > x) return minOE8;
    // Below the bound the table of that multiplier is built as the default
    // one: a field table first, then its conversion.
    SGraySegTable work{};
    // Called for the field table it leaves in work; the frame time it returns isn't needed here.
    calc.FromSegmentToFrameTime(multi, g, m_minOE, lx, d, 8.0f * m_extraBlank, m_scanMode,
                                static_cast<int>(style), &work);
    return calc.FieldTableToScanTable(&t, &work) ? 1 : 0;
}
