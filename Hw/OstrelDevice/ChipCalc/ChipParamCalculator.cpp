// The chip parameter calculator: compensation, card scan lengths, frame timing, clocks, brightness.
#include "ChipParamCalculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "AXS6018Lib.h"
#include "ChipCalcMath.h"
#include "ChipOverlayMath.h"
#include "HWParamRcvGeneral.h"
#include "ICN2055Custom.h"
#include "ICN2076CustomPlus.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "SM16389ChipCustomPlus.h"
#include "SM16509ChipCustomPlus.h"
#include "ScanCalculator.h"
#include "ScanCalculatorEx.h"
#include "ScanCalculatorEx_5124.h"
#include "XmSerialChipData.h"

using namespace chipcalc;

#include "ChipParamCalculatorDetail.h"

// Keeps the model pointer and starts the three cached results at zero. The methods dereference the
// pointer without a null test, so it must be non-null and stay valid for as long as the calculator
// is used. The model is read afresh on each call; what persists here is the last stored length,
// refresh and brightness share.
CChipParamCalculator::CChipParamCalculator(CHWParamRcvGeneral* pParamRcvGeneral)
    : m_pParamRcvGeneral(pParamRcvGeneral),
      m_nMaxCardScanLen(0),
      m_nRefreshFreq(0),
      m_fBriPercent(0.0f) {}

CChipParamCalculator::~CChipParamCalculator() = default;

// Caches the length and hands it back, so a CalMaxLen method can store and return in one
// expression. The 0 returned for unusable input goes through here too and replaces an earlier good
// length.
int CChipParamCalculator::StoreLen(int len) {
    m_nMaxCardScanLen = len;
    return len;
}

// Same pattern for the refresh: the stored value is the one returned, including the 0 of a failed
// calculation.
int CChipParamCalculator::StoreRefresh(int refresh) {
    m_nRefreshFreq = refresh;
    return refresh;
}

// Keeps the brightness share within 0 to 1. NaN is turned into 0 first because both range
// comparisons are false for NaN and would let it through. A computed share of 1.37 is stored as 1,
// and an infinite quotient also ends as 1.
void CChipParamCalculator::StoreBri(double value) {
    float v = std::isnan(value) ? 0.0f : static_cast<float>(value);
    if (v > 1.0f) v = 1.0f;
    if (v < 0.0f) v = 0.0f;
    m_fBriPercent = v;
}

// ---------------------------------------------------------------------------
// Compensation and blanking

namespace {
// Chips whose compensation phases run one after another, so their times add up. For other chips
// the callers take the longer of two registers.
bool IsSummedCompensationChip(unsigned chip) {
    return OneOf(chip, {200, 218, 228, 224, 223});
}
}  // namespace

// Time spent on compensation over one pass of all scans, in milliseconds. The registers count 8 ns
// steps, hence the factor 8 and the division by 1e6. With registers 7, 8 and 9 at 10, 20 and 5 and
// 16 scans, a summed chip gives 16 * 35 * 8 / 1e6 = 0.00448 ms, another chip 16 * 20 * 8 / 1e6 =
// 0.00256 ms. The 64-bit scan count widens the product.
double CChipParamCalculator::GetCompensateTime() {
    const SChipControl ctrl = m_pParamRcvGeneral->GetChipControl();
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    const unsigned t =
        IsSummedCompensationChip(chip) ? ctrl[7] + ctrl[8] + ctrl[9] : std::max(ctrl[7], ctrl[8]);
    const long long s = m_pParamRcvGeneral->FromChipGetScanMode();
    return static_cast<double>(s * t * 8) / 1e6;
}

// Differs from GetCompensateTime in two ways: the summed chips leave out register 7, and chip 133
// gets 100 extra steps per scan unless increased refresh is on. Chip 133 is not a summed chip, so
// its extra lands on the maximum: with 32 scans it adds 32 * 100 * 8 / 1e6 = 0.0256 ms.
// GetDclkNumberLeft builds on this variant.
double CChipParamCalculator::GetCompensateTimeEx() {
    const SChipControl ctrl = m_pParamRcvGeneral->GetChipControl();
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    const unsigned e = (chip == 133 && !m_pParamRcvGeneral->GetIsIncreaseRefresh()) ? 100 : 0;
    const unsigned t =
        IsSummedCompensationChip(chip) ? e + ctrl[8] + ctrl[9] : e + std::max(ctrl[7], ctrl[8]);
    const long long s = m_pParamRcvGeneral->FromChipGetScanMode();
    return static_cast<double>(s * t * 8) / 1e6;
}

// Gives 0 when the model reports no HX6158H, so callers can subtract the result unconditionally.
// The division by 1e6 yields the milliseconds that CalRefreshFreqMBI5251 takes off its frame time.
double CChipParamCalculator::GetBKTime() {
    if (!m_pParamRcvGeneral->IsHasHX6158H()) return 0.0;
    return m_pParamRcvGeneral->GetHX6158BKTime() / 1e6;
}

// ---------------------------------------------------------------------------
// Card scan lengths

void CChipParamCalculator::SetMaxCardScanLen(int len) {
    // Overwrites the cached length directly; the next CalMaxLen call replaces it again.
    m_nMaxCardScanLen = len;
}

namespace {

// (N / ts - overhead) / (perScan * S + perLine), kept as 16 bits.
int MbiLength(unsigned f, unsigned s, double overhead, unsigned perScan, unsigned perLine) {
    // A zero divider means there is no clock, and the length is reported as 0 before the period is
    // used as a divisor.
    if (f == 0) return 0;
    // The period is rounded to single precision before the division. The quotient is truncated
    // later, so keeping full precision here could move a length near a whole number by one.
    const double ts = static_cast<float>(PeriodMs(f));
    // Clock periods in the frame, less the fixed overhead, shared out over what one unit of length
    // costs. With 400000 periods, overhead 197, 16 scans, 16 clocks per scan and 1 per line:
    // (400000 - 197) / (16 * 16 + 1) = 1555.6, so 1555.
    return TruncU16((kFrameShiftMs / ts - overhead) / (perScan * s + perLine));
}

}  // namespace

// This and the next two are the cases n = 1, 2 and 3 of CalMaxLenMBIChip16_N: each step of n adds
// 23 clocks of overhead per frame and one clock per unit of length. A change to the constants has
// to be made in all four.
int CChipParamCalculator::CalMaxLenMBIChip16_1() {
    return StoreLen(MbiLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                              m_pParamRcvGeneral->FromChipGetScanMode(), 23 + 174, 16, 1));
}

int CChipParamCalculator::CalMaxLenMBIChip16_2() {
    return StoreLen(MbiLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                              m_pParamRcvGeneral->FromChipGetScanMode(), 46 + 174, 16, 2));
}

int CChipParamCalculator::CalMaxLenMBIChip16_3() {
    return StoreLen(MbiLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                              m_pParamRcvGeneral->FromChipGetScanMode(), 69 + 174, 16, 3));
}

// Same formula without the 23-clock part, leaving 174 clocks of fixed overhead.
int CChipParamCalculator::CalMaxLenMYChip16() {
    return StoreLen(MbiLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                              m_pParamRcvGeneral->FromChipGetScanMode(), 174, 16, 1));
}

// As CalMaxLenMYChip16, but with two clocks per line instead of one, which shortens the result
// slightly.
int CChipParamCalculator::CalMaxLenMYChip32() {
    return StoreLen(MbiLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                              m_pParamRcvGeneral->FromChipGetScanMode(), 174, 16, 2));
}

// Costs 18 clocks per scan instead of 16. With 400000 periods in the frame and 16 scans that gives
// (400000 - 174) / 289, so 1383, where CalMaxLenMYChip16 would reach 1555.
int CChipParamCalculator::CalMaxLenSCLChip() {
    return StoreLen(MbiLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                              m_pParamRcvGeneral->FromChipGetScanMode(), 174, 18, 1));
}

// General form for n steps; the dispatcher calls it with 6 and 9. For n = 6 the overhead is 6 * 23
// + 174 = 312, and with 400000 periods and 16 scans the length is 399688 / 262, so 1525.
int CChipParamCalculator::CalMaxLenMBIChip16_N(int n) {
    return StoreLen(MbiLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                              m_pParamRcvGeneral->FromChipGetScanMode(), n * 23.0 + 174, 16,
                              static_cast<unsigned>(n)));
}

// Works from the clock in kHz times a frame time in ms, which gives clocks directly. Bit 1 of
// custom byte 3 lowers the cost from 16 to 10 clocks per scan. At 25000 kHz and 16 scans the frame
// holds about 415225 clocks, so the length is 2577 with the bit set and 1614 with it clear.
int CChipParamCalculator::CalMaxLenMBI5041B() {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    if (f == 0) return StoreLen(0);
    const unsigned s = m_pParamRcvGeneral->FromChipGetScanMode();
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned m = Bit(cc[3], 1) ? 10 : 16;
    const double ks = static_cast<float>(ClockKHz(f));
    return StoreLen(TruncInt((ks * 16.609000764787197 - 23 - 174) / (m * s + 1)));
}

namespace {
// (Ks * frame - overhead) / (perScan * S + 1), all in single precision.
int SingleLength(unsigned f, unsigned s, float frame, float overhead, unsigned perScan) {
    // The divisor below is at least 1 even for a scan mode of 0, so the divider is the one input
    // that needs a guard.
    if (f == 0) return 0;
    const float ks = static_cast<float>(ClockKHz(f));
    // kHz times ms gives clocks. At 25000 kHz, a 16.7 ms frame, overhead 23, 16 scans and 16
    // clocks per scan: 417477 / 257 = 1624.4, so 1624. Switching to double could change results
    // that lie close to a whole number.
    return TruncInt((ks * frame - overhead) / static_cast<float>(perScan * s + 1));
}
}  // namespace

int CChipParamCalculator::CalMaxLenMBI5041_5042() {
    return StoreLen(SingleLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                                 m_pParamRcvGeneral->FromChipGetScanMode(), 16.7f, 23.0f, 16));
}

// Same frame and overhead as CalMaxLenMBI5041_5042, but 10 clocks per scan, so the card can be
// longer.
int CChipParamCalculator::CalMaxLenMBIA043() {
    return StoreLen(SingleLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                                 m_pParamRcvGeneral->FromChipGetScanMode(), 16.7f, 23.0f, 10));
}

int CChipParamCalculator::CalMaxLenSUM2032() {
    return StoreLen(SingleLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                                 m_pParamRcvGeneral->FromChipGetScanMode(), 16.666668f, 23.0f, 16));
}

int CChipParamCalculator::CalMaxLenUCS9812() {
    return StoreLen(SingleLength(m_pParamRcvGeneral->GetSerialClockFrequency(),
                                 m_pParamRcvGeneral->FromChipGetScanMode(), 16.666668f, 15.0f, 12));
}

// The scan mode plays no part here: each unit of length costs as many clocks as the gray level has
// bits. The closing time is taken off the frame in seconds, then 172 + 48 clocks are reserved.
// With divider 5 the clock is 25 MHz; with no closing time and 16 bits that is (396625 - 220) /
// 16, so 24775.
int CChipParamCalculator::CalMaxLenMBI6023() {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    // The low byte of the gray level is the bit depth used as divisor, so 0 is rejected together
    // with a zero clock divider.
    const unsigned g = m_pParamRcvGeneral->GetGrayLevel() & 0xFF;
    if (f == 0 || g == 0) return StoreLen(0);
    const float z = m_pParamRcvGeneral->GetRcvtCloseTime();
    const float clock = 125.0f / static_cast<float>(f) * 1e6f;
    const float usable = clock * (0.01586500072479248f - z / 1e6f);
    return StoreLen(TruncInt((usable - 172.0f - 48.0f) / static_cast<float>(g)));
}

namespace {
// N / <S * ts * perPixel>, the product in single precision.
int LampLength(unsigned f, float perPixel) {
    // Shared by the three lamp formulas: frame time divided by the time one unit of length takes
    // across all scans.
    if (f == 0) return 0;
    const float ts = static_cast<float>(PeriodMs(f));
    const float product = perPixel * ts;
    // The product is 0 when the scan mode or gray level behind perPixel is 0. Returning here
    // avoids converting an infinite quotient to an integer.
    if (product == 0.0f) return 0;
    return TruncInt(kFrameShiftMs / product);
}
}  // namespace

// Each unit of length costs 16 * 3 = 48 clocks per scan. There is no fixed overhead to subtract,
// unlike in the MBI formulas.
int CChipParamCalculator::CalMaxLenUCS8903() {
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    return StoreLen(LampLength(m_pParamRcvGeneral->GetSerialClockFrequency(), s * 16 * 3));
}

int CChipParamCalculator::CalMaxLenUCS5603A() {
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    return StoreLen(LampLength(m_pParamRcvGeneral->GetSerialClockFrequency(), s * 12 * 3));
}

// Takes the bit depth from the low byte of the gray level where CalMaxLenUCS8903 uses a fixed 16;
// at a gray level of 16 the two give the same length.
int CChipParamCalculator::CalMaxLenSM16813P() {
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    const float g = m_pParamRcvGeneral->GetGrayLevel() & 0xFF;
    return StoreLen(LampLength(m_pParamRcvGeneral->GetSerialClockFrequency(), s * g * 3));
}

// A fixed limit that ignores clock and scan mode. It still goes through StoreLen so the cached
// length follows the selected chip.
int CChipParamCalculator::CalMaxLenHBS1920() {
    return StoreLen(829);
}

// The three constants apply at different levels, so the order of operations matters: 1116 comes
// off once per frame, 576 once per scan, and 17 is the cost per unit of length. With 800000 for
// the doubled period count and 32 scans: (800000 - 1116) / 32 = 24965, less 576 is 24389, divided
// by 17 gives 1434.
int CChipParamCalculator::CalMaxLenTLC6983() {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned s = m_pParamRcvGeneral->FromChipGetScanMode();
    if (f == 0 || s == 0) return StoreLen(0);
    const double period = static_cast<float>(8.0f * f);
    return StoreLen(TruncInt(((kFrameShiftMs / period * 2 * 1e6 - 1116) / s - 576) / 17));
}

// Splits one second into 60 frames, the scans and the summed chip value, and counts how many clock
// periods fit into each part; 6 of them are reserved. With divider 5 (40 ns), 32 scans and a chip
// sum of 40: 1e9 / (40 * 32 * 40 * 60) = 271.3, less 6 gives 265. CalBriPercentDP3263 uses the
// same division of the frame.
int CChipParamCalculator::CalMaxLenDP3263() {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    const float cs = m_pParamRcvGeneral->GetSumChipCurrent();
    // All three inputs are factors of the divisor, so a zero in any of them ends here with length
    // 0.
    if (f == 0 || s == 0 || cs == 0) return StoreLen(0);
    const float ns = 1000.0f / (125.0f / static_cast<float>(f));
    return StoreLen(TruncInt(1e9f / (cs * s * ns * 60.0f) - 6.0f));
}

int CChipParamCalculator::CalMaxLenD8027() {
    return StoreLen(512);
}

// Works in nanoseconds. b is 12 clock periods plus 720 ns; one b plus 360 ns, and ten more b, are
// taken from the frame before the rest is divided by the cost per unit. With divider 5, b = 1200,
// and 32 scans give 16653107 * 40 / 62000, so 10743.
int CChipParamCalculator::CalMaxLenXM11202G() {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    if (f == 0) return StoreLen(0);
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    const float b = 1000.0f / (125.0f / static_cast<float>(f)) * 12.0f + 360.0f + 360.0f;
    return StoreLen(TruncInt((16666667.0f - (b + 360.0f) - 10.0f * b) * 40.0f /
                             (1920.0f * s + 200.0f + 360.0f)));
}

int CChipParamCalculator::CalMaxLenTM2908() {
    return StoreLen(400);
}

// Independent of the scan mode: 48 clocks are reserved per frame and each unit of length costs 54.
// At 25000 kHz the 16.648 ms window holds 416200 clocks, which gives 416152 / 54, so 7706.
int CChipParamCalculator::CalMaxLenMBI6033() {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    if (f == 0) return StoreLen(0);
    const float ks = static_cast<float>(ClockKHz(f));
    const double period = 1.0f / ks;
    return StoreLen(TruncInt((16.64800000011921 / period - 48) / 54));
}

int CChipParamCalculator::CalMaxLenHBS2918() {
    return StoreLen(400);
}

// ---------------------------------------------------------------------------
// Card scan length dispatcher

namespace {

// One method code with the chip types that use it. An initializer_list refers to its elements
// without owning them, so a row must not be kept beyond the local table in BuildMaxLenCodes.
struct SCodeList {
    uint8_t code;
    std::initializer_list<unsigned> chips;
};

// Turns the readable code-to-chips rows into an array indexed by chip type, so that the lookup is
// one access. The codes are the case labels of GetMaxCardScanLen; a new row needs a matching case
// there.
std::array<uint8_t, 276> BuildMaxLenCodes() {
    const SCodeList lists[] = {
        {1, {17, 18, 21, 22, 23, 27, 28, 52, 59}},
        {2, {42}},
        {3, {47,  65,  86,  131, 133, 187, 193, 194, 196, 197, 198, 199, 202,
             206, 207, 214, 221, 222, 226, 227, 229, 245, 253, 258, 272}},
        {4, {20, 24, 25, 57}},
        {5, {54, 64, 137, 139, 191, 203}},
        {6, {46, 82}},
        {7, {16, 19, 29, 31, 44, 80, 83}},
        {8, {26, 53, 58, 215, 260}},
        {9, {10, 162, 179, 182, 184, 192, 201, 204}},
        {10, {4, 5, 6, 164}},
        {11, {81}},
        {12, {39}},
        {13, {30, 43, 45, 55, 129, 130, 132, 242}},
        {14, {134}},
        {15, {140}},
        {16, {143}},
        {17, {96, 97, 98, 99, 100, 101, 150, 152, 153, 154, 155, 156, 157, 158, 159}},
        {18, {200, 218, 223, 224, 228}},
        {19, {142, 209, 213}},
        {20, {205, 210, 273}},
        {21, {67, 211}},
        {22, {232}},
        {23, {116}},
        {24, {120}},
        {25, {117}},
        {26, {114, 269}},
        {27, {263}},
        {28, {268}},
        {29, {275}},
        {30, {274}},
    };
    // Value-initialised, so chips that appear in no row read as 0, meaning no method. The highest
    // listed chip is 275 and the fill loop does not check its index: adding a larger chip type
    // requires a larger array, here and in GetCalMaxLenChipType.
    std::array<uint8_t, 276> codes{};
    for (const SCodeList& l : lists)
        for (unsigned chip : l.chips) codes[chip] = l.code;
    return codes;
}

}  // namespace

int CChipParamCalculator::GetCalMaxLenChipType() {
    // Built on the first call and shared by all later ones.
    static const std::array<uint8_t, 276> codes = BuildMaxLenCodes();
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    // Chip types below 4 or beyond the table count as having no method. Chip 65 yields 3, which
    // leads to CalMaxLenMBIChip16_3.
    return chip >= 4 && chip < codes.size() ? codes[chip] : 0;
}

// Runs the length method of the current chip. The two failure values differ: 0 comes from a method
// that had unusable input, such as a zero divider, and is cached; -1 means the chip has no method,
// and then the cached length keeps its earlier value.
int CChipParamCalculator::GetMaxCardScanLen() {
    switch (GetCalMaxLenChipType()) {
        case 1:
            return CalMaxLenMBIChip16_1();
        case 2:
            return CalMaxLenMBIChip16_2();
        case 3:
            return CalMaxLenMBIChip16_3();
        case 4:
            return CalMaxLenMYChip16();
        case 5:
            return CalMaxLenMYChip32();
        case 6:
            return CalMaxLenMBI5041B();
        case 7:
            return CalMaxLenMBI5041_5042();
        case 8:
            return CalMaxLenSCLChip();
        case 9:
            return CalMaxLenMY9868();
        case 10:
            return CalMaxLenMBI5124();
        case 11:
            return CalMaxLenMBIA043();
        case 12:
            return CalMaxLenMBI6023();
        case 13:
            return CalMaxLenSUM2032();
        case 14:
            return CalMaxLenUCS9812();
        case 15:
            return CalMaxLenUCS8903();
        case 16:
            return CalMaxLenUCS5603A();
        case 17:
            return CalMaxLenLS9929();
        case 18:
            return CalMaxLenMBIChip16_N(6);
        case 19:
            return CalMaxLenHBS1920();
        case 20:
            return CalMaxLenMBIChip16_N(9);
        case 21:
            return CalMaxLenSM16813P();
        case 22:
            return CalMaxLenTLC6983();
        case 23:
            return CalMaxLenDP3263();
        case 24:
            return CalMaxLenFM6128();
        case 25:
            return CalMaxLenD8027();
        case 26:
            return CalMaxLenXM11202G();
        case 27:
            return CalMaxLenAXS6018();
        case 28:
            return CalMaxLenTM2908();
        case 29:
            return CalMaxLenMBI6033();
        case 30:
            return CalMaxLenHBS2918();
        default:
            return -1;
    }
}

// ---------------------------------------------------------------------------
// Input frame timing and display-time checks

void CChipParamCalculator::GetFrameRateAndVsncTime(int& frameRate, int& vsyncTime) {
    // The row's periods count 8 ns steps, not microseconds: the display-time checks below multiply
    // them by 8 to get nanoseconds.
    const SFrameRow row = FrameRow(m_pParamRcvGeneral->GetInPutFrameRateIndex());
    frameRate = row.rate;
    vsyncTime = row.periods;
}

// Refresh for this chip family: counts how many complete passes over all scans fit into one input
// frame and multiplies by the frame rate. Chip 207 uses shorter clock counts than the rest.
int CChipParamCalculator::GetRefreshFreqICN2053Ex() {
    const bool d2163 = m_pParamRcvGeneral->GetChipType() == 207;
    const unsigned s = m_pParamRcvGeneral->FromChipGetScanMode();
    int r = 0;
    if (s == 1) {
        // With a single scan the refresh is fixed. CalBriPercentICN2053 relies on the same pairs,
        // 3840 with 74 clocks and 30720 with 138, so change both places together.
        r = d2163 ? 3840 : 30720;
    } else {
        const SFrameRow row = FrameRow(m_pParamRcvGeneral->GetInPutFrameRateIndex());
        const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
        const unsigned fh = DividerWithOverride(m_pParamRcvGeneral->GetChipCustom(), f);
        const double n0 = d2163 ? 74 : 138;
        const double q = (fh * n0 + m_pParamRcvGeneral->GetRcvtCloseTime() + 5) * s;
        // A scan mode of 0 makes q zero, and the refresh then falls to 0 instead of being divided
        // by it. With 2083333 periods, f and fh both 5, closing time 300, 32 scans, 138 clocks and
        // no BK time: q = 995 * 32 = 31840 and k = 2082928 / 31840 = 65.4, so 65 passes.
        const double k = q > 0.0 ? (row.periods - (42.0 * f + 39.0 * f) - GetBKTime()) / q : 0.0;
        r = row.rate * TruncInt(k);
    }
    // Rounds down to a multiple of 60 by integer division: a frame rate of 50 with 77 passes gives
    // 3850, stored as 3840.
    return StoreRefresh((r / 60) * 60);
}

// Finds the largest repeat count n whose total time stays within 16566667 ns. The result is that
// count, not a rate in Hz, and it is not written to the cached refresh.
int CChipParamCalculator::FindMaxRefreshRate() {
    const int split = m_pParamRcvGeneral->GetSplitSegment();
    // Length per split segment; with no split the length terms drop out of the time.
    const long long l = split ? static_cast<int>(m_pParamRcvGeneral->GetCardScanLen()) / split : 0;
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const long long f = m_pParamRcvGeneral->GetSerialClockFrequency();
    // Time of one repeat in nanoseconds, the same expression that CalBriPercentD8027 uses for its
    // lit time. It is 64-bit because the search multiplies it by up to 65535: with p[26] = 10 and
    // divider 5 it is 876960, and times 65535 that is about 5.7e10, beyond 32 bits.
    const long long c = (2ll * p[26] + 1) * 1044 * f * 8;
    auto time = [&](long long n) {
        return static_cast<double>(n * c + (5783 + 39 * (n - 1)) * l + 173490 + 1170 * (n - 1) +
                                   (3 * l + 21 + (3 * l + 15) * (n - 1)) * f * 8);
    };
    // Not even one repeat fits, so there is no valid lower bound for the search.
    if (16566667.0 - time(1) < 1e-6) return 0;
    // The frame time grows with n, so the last n that fits is found by bisection.
    long long lo = 1;
    long long hi = 65535;
    // Settles the case where the upper limit itself fits. After this test lo fits and hi does not,
    // and the loop keeps it that way.
    if (16566667.0 - time(hi) >= 1e-6) return static_cast<int>(hi);
    // Stops when lo and hi are neighbours, which makes lo the last count that fits. Halving the
    // range of 65534 takes about 16 rounds.
    while (hi - lo > 1) {
        const long long mid = (lo + hi) / 2;
        if (16566667.0 - time(mid) >= 1e-6)
            lo = mid;
        else
            hi = mid;
    }
    return static_cast<int>(lo);
}

// Derives the card length first and then the refresh, because the time for shifting that length
// reduces what is left for display. Both cached values are updated, also on the zero-divider path.
int CChipParamCalculator::CalRefreshFreqMBI5251() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    if (f == 0 || fh == 0) {
        StoreLen(0);
        return StoreRefresh(0);
    }
    const double z = m_pParamRcvGeneral->GetRcvtCloseTime();
    const double ts = static_cast<float>(PeriodMs(f));
    // The same formula as CalMaxLenMBIChip16_N with n = 7, since 7 * 23 = 161. It runs on the
    // shift divider f, while the shifting time below uses fh.
    const int n = TruncU16((kFrameShiftMs / ts - 161 - 174) / (16 * s + 7));
    StoreLen(n);
    const uint16_t w = static_cast<uint16_t>(7 * n + 161);
    const float h = static_cast<float>(GetBKTime());
    // Milliseconds of the frame left for display after the BK time, a fixed 0.091 ms and the
    // clocks needed to shift the length just found.
    const double head = static_cast<double>(16.666668f - h) - 0.0909999981523 - w * PeriodMs(fh);
    // Milliseconds one pass over all scans takes: the closing time per scan, counted in 8 ns
    // steps, plus the compensation.
    const double divisor = s * (8 * z / 1e6) + GetCompensateTime();
    if (divisor == 0.0) return StoreRefresh(0);
    // Passes per frame times 60 gives passes per second. With 16 ms left and 0.25 ms per pass that
    // is 64 * 60 = 3840.
    return StoreRefresh(MultipleOf60(head / divisor * 60));
}

// The model fills in both values by reference; the frame count is taken as passes per 1/60 s.
// Because the locals start at 0, a call that leaves them untouched gives a refresh of 0.
int CChipParamCalculator::CalRefreshFreqMBI5754_DLL() {
    int frames = 0;
    int gclk = 0;
    m_pParamRcvGeneral->GetMBI5754ScrambleAndGclk(frames, gclk);
    return StoreRefresh(60 * frames);
}

namespace {

// 1: the display time does not fit into the frame; 2: more than 200 us remain.
int ShowTimeVerdict(double remainder) {
    // The limit is just above zero, so a display time that uses up the frame exactly counts as not
    // fitting.
    if (remainder < static_cast<double>(9.99999997e-7f)) return 1;
    // In nanoseconds: a remainder of 150000 gives 0 (fits), 250000 gives 2 (time to spare).
    return remainder > 200000 ? 2 : 0;
}

// Clocks per scan line: the GCLK count plus two register delays and the model's shift time. Each
// delay is a 10-bit number whose upper two bits sit in the byte before the lower eight: p[36] = 1
// with p[37] = 20 means 276.
int LineOverheadClocks(CHWParamRcvGeneral* model, const SChipCustomPlus& p, int gclk) {
    return gclk + p[37] + p[43] + 256 * ((p[36] & 3) + (p[42] & 3)) + model->GetShiftTime() + 2;
}

}  // namespace

// Compares the frame time with the time the display needs, both in nanoseconds, and returns the
// ShowTimeVerdict code. The GCLK is rebuilt from the register fields p[48] and p[49], so the
// answer follows the chip settings and not a stored frequency.
int CChipParamCalculator::IsShowTimeEnoughToDisplay() {
    const SFrameRow row = FrameRow(m_pParamRcvGeneral->GetInPutFrameRateIndex());
    const double tf = 8.0 * row.periods;
    int frames = 0;
    int gclk = 0;
    m_pParamRcvGeneral->GetMBI5264ScrambleAndGclk(frames, gclk);
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // The 7-bit multiplier straddles two bytes: its lowest bit is bit 7 of p[49].
    unsigned a = 2 * (p[48] & 0x3F) + Bit(p[49], 7);
    unsigned b = Bits(p[49], 2, 6);
    // Values of 0, 1 and 2 all act as 2, for the multiplier and the divider alike.
    // CalBriPercentMBI5264 applies the same rule and must stay in step.
    if (a < 3) a = 2;
    if (b < 3) b = 2;
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    // Without a clock nothing can be displayed, so the verdict is the same as for a frame that is
    // too short.
    if (f == 0) return 1;
    const double d = 125.0 / (2.0 * f);
    // GCLK in MHz: half the shift clock times a, divided by b and by a post-divider of 8, 4, 2 or
    // 1. With f = 5, a = 12, b = 3 and low bits 3: 12.5 * 12 / 3 = 50 MHz, so 20 ns per GCLK.
    const double q = d * a / (b * static_cast<double>(1u << (3 - (p[49] & 3))));
    const double w = LineOverheadClocks(m_pParamRcvGeneral, p, gclk);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    // Subtracts 42 periods of d once per frame, then the line clocks for each scan and each
    // repeated frame.
    return ShowTimeVerdict(tf - 42 * (1000 / d) - w * (1000 / q) * s * frames);
}

// Same check as IsShowTimeEnoughToDisplay with another GCLK source: the undivided shift clock
// times one of five factors selected in p[55].
int CChipParamCalculator::IsShowTimeEnoughToDisplayMBI5754() {
    const SFrameRow row = FrameRow(m_pParamRcvGeneral->GetInPutFrameRateIndex());
    const double tf = 8.0 * row.periods;
    int frames = 0;
    int gclk = 0;
    m_pParamRcvGeneral->GetMBI5754ScrambleAndGclk(frames, gclk);
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    if (f == 0) return 1;
    const double d = static_cast<float>(125.0 / f);
    static const int kMul[5] = {12, 14, 16, 18, 20};
    const unsigned sel = Bits(p[55], 2, 4);
    // Selector values 5 to 7 have no table entry and use 16. CalBriPercentMBI5754_DLL decodes the
    // selector the same way.
    const double q = d * (sel > 4 ? 16 : kMul[sel]);
    const double w = LineOverheadClocks(m_pParamRcvGeneral, p, gclk);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    return ShowTimeVerdict(tf - 42 * (1000 / d) - w * (1000 / q) * s * frames);
}

// ---------------------------------------------------------------------------
// Shift-clock divider in use and GCLK count

unsigned short CChipParamCalculator::GetSerialClockFrequency(unsigned short stored) {
    if (!m_pParamRcvGeneral->IsLampChip()) return stored;
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    // These chips run at one fixed divider: 157 means 157 * 8 = 1256 ns per clock, and 178 means
    // 1424 ns.
    if (OneOf(chip, {33, 67, 68, 69, 72, 73, 140, 141, 143, 211, 231}))
        return m_pParamRcvGeneral->GetChipTypeEx() == 66 ? 178 : 157;
    if (chip == 134) return 113;
    if (chip == 180) return 125;
    if (chip == 264) return 150;
    // Remaining lamp chips keep their own divider, but not below 32: 20 becomes 32 and 40 stays
    // 40.
    return stored >= 33 ? stored : 32;
}

// GCLK pulses per scan as set in the chip registers. The result is 0 for chips without a rule
// here, and CalBriPercentRT5965 turns that 0 into a share of 0. Several cases mirror a brightness
// method below with a few extra clocks, so a change to one register layout usually concerns both.
int CChipParamCalculator::GetGclkCount() {
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const bool b36 = Bit(cc[3], 6);
    const bool b82 = Bit(cc[8], 2);
    switch (chip) {
        case 18:
        case 27:
        case 28:
            return b36 ? 513 : 1025;
        case 42:
        case 52: {
            // For these two chips the base count depends on the gray level as well; depths other
            // than 14 and 16 have no count.
            const unsigned g = m_pParamRcvGeneral->GetGrayLevel() & 0xFF;
            if (g == 16) return b36 ? 513 : 1025;
            if (g == 14) return b36 ? 257 : 513;
            return 0;
        }
        case 47:
        case 196:
        case 202:
        case 227:
        case 258:
            if (!b36) return b82 ? 257 : 513;
            return b82 ? 129 : 257;
        case 65: {
            static const int kCounts[8] = {1025, 513, 513, 257, 513, 257, 257, 129};
            // The index is the two-bit field times 2 plus bit 2 of byte 8. Entries are one more
            // than the powers of two that CalBriPercentMBI5051B picks with the same index.
            return kCounts[2 * Bits(cc[3], 6, 7) + (b82 ? 1 : 0)];
        }
        case 131:
        case 197: {
            const SChipGrobalConfig gc = m_pParamRcvGeneral->GetChipGrobalConfig();
            static const int kCounts[8] = {1026, 514, 258, 130, 514, 258, 130, 66};
            // Bit 4 selects the half of the table and the two-bit field the entry within it. Index
            // 1 gives 514, or 513 when bit 3 is clear.
            const int v = kCounts[4 * Bit(gc[1], 4) + Bits(gc[0], 2, 3)];
            return Bit(gc[1], 3) ? v : v - 1;
        }
        case 199: {
            const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
            const unsigned m = Bits(p[1], 4, 6);
            const bool b7 = Bit(p[1], 7);
            // The three-bit field falls into three groups: 0 to 1, 2 to 3, and 4 upwards. Bit 7
            // halves the power of two in each. CalBriPercentMBI5359 uses the same grouping without
            // the extra clock.
            if (m == 2 || m == 3) return b7 ? 257 : 513;
            if (m >= 4) return b7 ? 65 : 129;
            return b7 ? 513 : 1025;
        }
        case 200:
            if (b82) return b36 ? 130 : 258;
            return b36 ? 258 : 514;
        case 210: {
            const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
            return Bit(p[1], 7) ? 258 : 514;
        }
        case 218: {
            const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
            int base;
            if (b82)
                base = b36 ? 130 : 258;
            else if (m_pParamRcvGeneral->GetChipTypeEx() == 234 && Bit(cc[3], 7))
                base = b36 ? 66 : 130;
            else
                base = b36 ? 258 : 514;
            // Bits 1 to 3 of p[0] lengthen the count by 0 to 28 clocks in steps of 4.
            // CalBriPercentMBI5254 adds the same amount.
            return base + 2 * (p[0] & 0x0E);
        }
        case 223: {
            const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
            const int a = static_cast<int>(Bits(p[1], 6, 7));
            // Exponent of the count: 12 less the two-bit field a, less one bit, less either 2 or
            // another single bit. The fixed 2 applies when a is at least 2 and bit 5 of p[2] is
            // set. With a = 2, bit 4 set and that option on: 12 - 2 - 1 - 2 = 7, so 130 clocks.
            // CalBriPercentMBI5354 repeats the calculation.
            const int s = 12 - a - static_cast<int>(Bit(p[1], 4)) -
                          ((a >= 2 && Bit(p[2], 5)) ? 2 : static_cast<int>(Bit(p[1], 5)));
            return (1 << s) + 2;
        }
        case 224: {
            const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
            // Each of the three bits halves the base once: 1024 down to 128 when all are set. With
            // all set and a low field of 10 in p[19], the count is 128 + 10 + 2 = 140.
            const int base = ((Bit(cc[8], 6) ? 512 : 1024) >> (b82 ? 1 : 0)) >> (b36 ? 1 : 0);
            return base + (p[19] & 0x1F) + 2;
        }
        case 256: {
            // The eight results follow one pattern: 512 or 256 by b36, plus 14 or, with b21, plus
            // 16; b37 then halves the sum. For example 512 + 14 = 526, halved 263.
            const bool b37 = Bit(cc[3], 7);
            const bool b21 = Bit(cc[2], 1);
            if (!b37 && !b21) return b36 ? 270 : 526;
            if (b37 && !b21) return b36 ? 135 : 263;
            if (!b37 && b21) return b36 ? 272 : 528;
            return b36 ? 136 : 264;
        }
        case 261: {
            // Bit 3 of byte 9 takes precedence and gives 8; otherwise bit 2 of byte 15 gives 9,
            // and neither gives 10. The two-bit field then lowers the exponent: 10 - 1 = 9 yields
            // 512 + 17 = 529. CalBriPercentMBI5153 has its own copy of this rule for chip 261.
            int k = (Bit(cc[15], 2) && !Bit(cc[9], 3)) ? 9 : Bit(cc[9], 3) ? 8 : 10;
            k -= static_cast<int>(Bits(cc[2], 4, 5));
            return static_cast<uint16_t>((1 << k) + 17);
        }
        default:
            return 0;
    }
}

// ---------------------------------------------------------------------------
// Brightness share

void CChipParamCalculator::SetBriPercent(float percent) {
    // Takes a share from 0 to 1 despite the name: passing 50 would be clamped to 1.
    StoreBri(percent);
}

// Lit share of the standard form: R * N clock periods (ms) / 1000.
void CChipParamCalculator::StdBri(int refresh, double clocks, double divider) {
    if (divider == 0) {
        StoreBri(0.0);
        return;
    }
    StoreBri(refresh * (clocks * PeriodMs(divider)) / 1000);
}

int CChipParamCalculator::GetCalBriPercentChipType() {
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    // A non-zero answer from this helper wins over the switch, so a chip it covers cannot be
    // redirected by adding a case below.
    if (const int group = LeadingChipGroup(chip)) return group;
    switch (chip) {
        case 131:
        case 197:
            return 9;
        case 215:
        case 260:
            return 12;
        case 133:
        case 207:
            return 23;
        case 137:
            return 24;
        case 139:
            return 25;
        case 193:
        case 194:
            return 26;
        case 198:
            return 27;
        case 199:
            return 28;
        case 203:
            return 29;
        case 200:
            return 30;
        case 204:
            return 31;
        case 210:
            return 32;
        case 214:
            return 33;
        case 218:
            return 34;
        case 201:
        case 249:
            return 35;
        case 221:
            return 36;
        case 222:
            return 37;
        case 206:
            return 38;
        case 223:
            return 39;
        case 245:
            return 40;
        case 224:
            return 41;
        case 226:
            return 42;
        case 228:
            return 43;
        case 229:
            return 44;
        case 205:
            return 45;
        case 86:
            return 46;
        case 71:
            return 47;
        case 187:
        case 272:
            return 48;
        case 191:
            return 49;
        case 232:
            return 50;
        case 253:
            return 51;
        case 117:
            return 52;
        case 116:
            return 53;
        case 256:
            return 54;
        case 124:
            return 55;
        case 257:
            return 56;
        case 273:
            return 57;
        default:
            return 0;
    }
}

// Runs the brightness method of the current chip for the given refresh and returns the clamped
// share. Chips without a method give -1, which no stored share can equal, and leave the cached
// share as it was. Some methods take no refresh and work from registers or from GetRefreshFreq
// instead.
float CChipParamCalculator::GetBriPercent(int refresh) {
    const int r = refresh;
    switch (GetCalBriPercentChipType()) {
        case 0:
            return -1.0f;
        case 1:
            CalBriPercentMY9266(r);
            break;
        case 2:
            CalBriPercentMY9268(r);
            break;
        case 3:
            CalBriPercentMY9266B(r);
            break;
        case 4:
            CalBriPercentMBI5050(r);
            break;
        case 5:
            CalBriPercentMBI5051(r);
            break;
        case 6:
            CalBriPercentMBI5052(r);
            break;
        case 7:
            CalBriPercentMBI5151(r);
            break;
        case 8:
            CalBriPercentMBI5152(r);
            break;
        case 9:
            // These two chips share a group, and the extended chip type decides between two
            // register layouts.
            if (m_pParamRcvGeneral->GetChipTypeEx() == 138)
                CalBriPercentSM16159(r);
            else
                CalBriPercentMBI5153(r);
            break;
        case 10:
            CalBriPercentMBI5041B(r);
            break;
        case 11:
            CalBriPercentMBI5041_5042(r);
            break;
        case 12:
            CalBriPercentSCLChip(r);
            break;
        case 13:
            CalBriPercentMBIA043(r);
            break;
        case 14:
            CalBriPercentSUM2028(r);
            break;
        case 15:
            CalBriPercentSUM2032(r);
            break;
        case 16:
            CalBriPercentSUM2033(r);
            break;
        case 17:
            CalBriPercentMY9366(r);
            break;
        case 18:
            CalBriPercentMY9262(r);
            break;
        case 19:
            CalBriPercentMBI5030(r);
            break;
        case 20:
            CalBriPercentMBI5040(r);
            break;
        case 21:
            CalBriPercentMBI5051B(r);
            break;
        case 22:
            CalBriPercentMY9376(r);
            break;
        case 23:
            CalBriPercentICN2053(r);
            break;
        case 24:
            CalBriPercentTLC5946(r);
            break;
        case 25:
            CalBriPercentMY9373(r);
            break;
        case 26:
            CalBriPercentICN2055();
            break;
        case 27:
            CalBriPercentSM16259(r);
            break;
        case 28:
            CalBriPercentMBI5359(r);
            break;
        case 29:
            CalBriPercentMY9748(r);
            break;
        case 30:
            CalBriPercentMBI5253(r);
            break;
        case 31:
            CalBriPercentICND2112(r);
            break;
        case 32:
            CalBriPercentMBI5759(r);
            break;
        case 33:
            CalBriPercentICN2076();
            break;
        case 34:
            CalBriPercentMBI5254(r);
            break;
        case 35:
            CalBriPercentICN2200();
            break;
        case 36:
            CalBriPercentSM16359(r);
            break;
        case 37:
            CalBriPercentSM16169S(r);
            break;
        case 38:
            CalBriPercentCNS7153(r);
            break;
        case 39:
            CalBriPercentMBI5354(r);
            break;
        case 40:
            CalBriPercentAPE5054(r);
            break;
        case 41:
            CalBriPercentMBI5754(r);
            break;
        case 42:
            CalBriPercentCNS7253(r);
            break;
        case 43:
            CalBriPercentMBI5264(r);
            break;
        case 44:
            CalBriPercentDP5525();
            break;
        case 45:
            CalBriPercentMBI5850(r);
            break;
        case 46:
            CalBriPercentSM16369(r);
            break;
        case 47:
            CalBriPercentHX8864(r);
            break;
        case 48:
            CalBriPercentSM16389();
            break;
        case 49:
            CalBriPercentMY9758();
            break;
        case 50:
            CalBriPercentTLC6983();
            break;
        case 51:
            CalBriPercentSM16380(r);
            break;
        case 52:
            CalBriPercentD8027(r);
            break;
        case 53:
            CalBriPercentDP3263();
            break;
        case 54:
            CalBriPercentRT5965(r);
            break;
        case 55:
            CalBriPercentMBI6328(r);
            break;
        case 56:
            CalBriPercentRT5967(r);
            break;
        case 57:
            CalBriPercentMBI5850B(r);
            break;
        default:
            return -1.0f;
    }
    return m_fBriPercent;
}

namespace {
// One snapshot of the inputs the brightness methods share. f is the shift-clock divider, fh comes
// from the custom bytes together with f, and fc from the custom bytes alone. Which divider a
// method passes on decides which clock its share is based on, so they are not interchangeable.
struct SBriIn {
    SChipCustom cc;
    SChipCustomPlus p;
    double s;
    unsigned f;
    unsigned fh;
    unsigned fc;
};
SBriIn ReadBri(CHWParamRcvGeneral* m) {
    SBriIn in;
    in.cc = m->GetChipCustom();
    in.p = m->GetChipCustomPlus();
    in.s = m->FromChipGetScanMode();
    in.f = m->GetSerialClockFrequency();
    in.fh = DividerWithOverride(in.cc, in.f);
    in.fc = CustomDivider(in.cc);
    return in;
}
// Exact for any exponent that fits a double, and unlike a shift it also accepts negative ones.
double Pow2(int e) {
    return std::ldexp(1.0, e);
}
}  // namespace

// 128 clocks per scan with the bit set, 512 without. The next two methods forward here, so a
// change affects three chip groups.
void CChipParamCalculator::CalBriPercentMY9266(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * Pow2(Bit(in.cc[2], 0) ? 7 : 9), in.fh);
}
void CChipParamCalculator::CalBriPercentMY9268(int refresh) {
    CalBriPercentMY9266(refresh);
}
void CChipParamCalculator::CalBriPercentMY9266B(int refresh) {
    CalBriPercentMY9266(refresh);
}
// A fixed 1024 clocks per scan; CalBriPercentMY9262, CalBriPercentMBI5030 and CalBriPercentMBI5040
// forward to it.
void CChipParamCalculator::CalBriPercentMBI5050(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * 1024, in.fh);
}
void CChipParamCalculator::CalBriPercentMBI5051(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * Pow2(Bit(in.cc[3], 6) ? 9 : 10), in.fh);
}
void CChipParamCalculator::CalBriPercentMBI5052(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    const unsigned g = m_pParamRcvGeneral->GetGrayLevel() & 0xFF;
    const bool b = Bit(in.cc[3], 6);
    // Stays 0 for gray levels other than 14 and 16, which ends in a share of 0. One bit halves the
    // count: 512 to 256 for 14 bits, 1024 to 512 for 16 bits.
    double n = 0;
    if (g == 14) n = in.s * Pow2(b ? 8 : 9);
    if (g == 16) n = in.s * Pow2(b ? 9 : 10);
    StdBri(refresh, n, in.fh);
}
void CChipParamCalculator::CalBriPercentMBI5151(int refresh) {
    CalBriPercentMBI5052(refresh);
}
void CChipParamCalculator::CalBriPercentMBI5152(int refresh) {
    CalBriPercentMBI5052(refresh);
}
void CChipParamCalculator::CalBriPercentSM16159(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    static const int kClocks[4] = {1025, 513, 257, 129};
    StdBri(refresh, in.s * kClocks[Bits(in.cc[2], 5, 6)], in.fh);
}
// Chip 261 has its own count; for the rest, each of two bits halves 512 clocks per scan, down to
// 128.
void CChipParamCalculator::CalBriPercentMBI5153(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    double n;
    if (m_pParamRcvGeneral->GetChipType() == 261) {
        int k = (Bit(in.cc[15], 2) && !Bit(in.cc[9], 3)) ? 9 : Bit(in.cc[9], 3) ? 8 : 10;
        k -= static_cast<int>(Bits(in.cc[2], 4, 5));
        const uint16_t a = static_cast<uint16_t>((1 << k) + 33);
        const uint16_t b = static_cast<uint16_t>((1 << k) + 17);
        // The first scan is 16 clocks longer than the others. With k = 9 and 16 scans: 15 * 529 +
        // 545 = 8480 clocks.
        n = (in.s - 1) * b + a;
    } else {
        const int set = static_cast<int>(Bit(in.cc[3], 6) + Bit(in.cc[8], 2));
        n = in.s * Pow2(9 - set);
    }
    StdBri(refresh, n, in.fh);
}
void CChipParamCalculator::CalBriPercentMBI5041B(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * (Bit(in.cc[3], 3) ? 512 : 1024), in.fc);
}
void CChipParamCalculator::CalBriPercentMBI5041_5042(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * 1024, in.fc);
}
// The share is fixed at full brightness whatever the refresh.
void CChipParamCalculator::CalBriPercentSCLChip(int /*refresh*/) {
    StoreBri(1.0);
}
void CChipParamCalculator::CalBriPercentMBIA043(int refresh) {
    CalBriPercentMBI5041_5042(refresh);
}
// Here the lit time follows from the data: 16 clocks per unit of length plus the closing time, for
// each scan. The factor 1024 cancels out. With length 128, a period of 0.00004 ms, closing time
// 100 and 8 scans at 960 Hz: 960 * 8 * (0.08192 + 0.0008) / 1000 = 0.635.
void CChipParamCalculator::CalBriPercentSUM2028(int refresh) {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const int split = m_pParamRcvGeneral->GetSplitSegment();
    // The split count is a divisor below, so 0 is caught together with a missing clock.
    if (f == 0 || split == 0) {
        StoreBri(0.0);
        return;
    }
    const double l = static_cast<uint16_t>(m_pParamRcvGeneral->GetCardScanLen()) / split;
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    const double tc = m_pParamRcvGeneral->GetRcvtCloseTime() * 8.0 / 1e6;
    StoreBri(refresh * (s * 1024) * ((16 * l * PeriodMs(f) + tc) / 1024) / 1000);
}
void CChipParamCalculator::CalBriPercentSUM2032(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * Pow2(10 - static_cast<int>(Bits(in.cc[2], 3, 4))), in.fc);
}
void CChipParamCalculator::CalBriPercentSUM2033(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    double n;
    double clock;
    if (m_pParamRcvGeneral->GetChipType() == 119) {
        const SChipGrobalConfig gc = m_pParamRcvGeneral->GetChipGrobalConfig();
        const float ratio =
            static_cast<float>(Bits(gc[1], 0, 5) + 1) / static_cast<float>(Bits(gc[0], 0, 1) + 1);
        // Dividing the divider by the ratio makes the clock faster by that ratio. Fields 7 and 1
        // give 8 / 2 = 4, so a divider of 5 becomes 1.25.
        clock = in.f / static_cast<double>(ratio);
        const int k = 10 - static_cast<int>(Bits(in.cc[2], 4, 5));
        const uint16_t a = static_cast<uint16_t>((1 << k) + 128);
        const uint16_t b = static_cast<uint16_t>((1 << k) + 32);
        // The first scan carries 128 extra clocks and the others 32. With k = 10 and 16 scans: 15
        // * 1056 + 1152 = 16992.
        n = (in.s - 1) * b + a;
    } else {
        clock = in.fc;
        const unsigned ex = m_pParamRcvGeneral->GetChipTypeEx();
        // Two extended types can start from 512 instead of 1024 clocks; the two-bit field then
        // halves the count up to three times.
        const int top = ((ex == 230 || ex == 265) && Bit(in.cc[15], 2)) ? 9 : 10;
        n = in.s * Pow2(top - static_cast<int>(Bits(in.cc[2], 3, 4)));
    }
    StdBri(refresh, n, clock);
}
void CChipParamCalculator::CalBriPercentMY9366(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * Pow2(Bit(in.cc[8], 0) ? 7 : 9), in.fh);
}
void CChipParamCalculator::CalBriPercentMY9262(int refresh) {
    CalBriPercentMBI5050(refresh);
}
void CChipParamCalculator::CalBriPercentMBI5030(int refresh) {
    CalBriPercentMBI5050(refresh);
}
void CChipParamCalculator::CalBriPercentMBI5040(int refresh) {
    CalBriPercentMBI5050(refresh);
}
void CChipParamCalculator::CalBriPercentMBI5051B(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    static const int kExp[8] = {10, 9, 9, 8, 9, 8, 8, 7};
    StdBri(refresh, in.s * Pow2(kExp[2 * Bits(in.cc[3], 6, 7) + Bit(in.cc[8], 2)]), in.fc);
}
void CChipParamCalculator::CalBriPercentMY9376(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    // Any non-zero value of the two-bit field selects 256 clocks; 0 selects 512.
    StdBri(refresh, in.s * Pow2(Bits(in.cc[8], 0, 1) == 0 ? 9 : 8), in.fh);
}
void CChipParamCalculator::CalBriPercentICN2053(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    const bool d2163 = m_pParamRcvGeneral->GetChipType() == 207;
    static const int k2053[4] = {1034, 522, 266, 138};
    static const int k2163[4] = {522, 266, 138, 74};
    const unsigned m = Bits(in.cc[3], 4, 5);
    if (in.s == 1) {
        // The caller's refresh is ignored with a single scan, because GetRefreshFreqICN2053Ex
        // fixes the refresh in that case.
        StdBri(d2163 ? 3840 : 30720, d2163 ? 74 : 138, in.fh);
        return;
    }
    StdBri(refresh, in.s * (d2163 ? k2163[m] : k2053[m]), in.fh);
}
void CChipParamCalculator::CalBriPercentTLC5946(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * 4096, in.fh);
}
void CChipParamCalculator::CalBriPercentMY9373(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    static const int kClocks[4] = {513, 257, 129, 65};
    StdBri(refresh, in.s * kClocks[Bits(in.cc[8], 0, 1)], in.fh);
}
// Lit clocks divided by the clocks of a scan cycle. The period factor k cancels, so the share
// depends on the registers alone: with p[21] = 32, ratio 2 and a cycle of 128, it is 4 * 32 / (2 *
// 128) = 0.5. The clock divider matters here just by being non-zero.
void CChipParamCalculator::CalBriPercentICN2055() {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.f == 0) {
        StoreBri(0.0);
        return;
    }
    SICN2055Custom overlay(in.p);
    // Three register sets, each one byte apart, are evaluated and the longest cycle is used as the
    // divisor, which gives the smallest share of the three.
    const double m = std::max({overlay.CalcScanCycleLevel(49, 21, 53, 45),
                               overlay.CalcScanCycleLevel(50, 22, 54, 46),
                               overlay.CalcScanCycleLevel(51, 23, 55, 47)});
    const double rho = OverlayRatio(in.p[13], in.p[9], in.p[17]);
    const double k = static_cast<float>(125.0f / static_cast<float>(in.f));
    StoreBri((4.0 * in.p[21] / (rho * k)) / (m / k));
}
void CChipParamCalculator::CalBriPercentSM16259(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    static const int kClocks[4] = {1027, 515, 259, 131};
    StdBri(refresh, in.s * kClocks[Bits(in.cc[2], 5, 6)], in.fh);
}
void CChipParamCalculator::CalBriPercentMBI5359(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    const unsigned m = Bits(in.p[1], 4, 6);
    const bool b7 = Bit(in.p[1], 7);
    int e;
    if (m == 2 || m == 3)
        e = b7 ? 8 : 9;
    else if (m >= 4)
        e = b7 ? 6 : 7;
    else
        e = b7 ? 9 : 10;
    StdBri(refresh, in.s * Pow2(e), in.fh);
}
// Lit time divided by lit plus blanking time of one pass; the refresh would cancel and is not
// used.
void CChipParamCalculator::CalBriPercentMY9748(int /*refresh*/) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.fh == 0) {
        StoreBri(0.0);
        return;
    }
    static const int kClocks[4] = {514, 258, 130, 66};
    const double n = in.s * kClocks[Bits(in.cc[2], 0, 1)];
    const double z =
        8.0 *
        (m_pParamRcvGeneral->GetCloseTimeEnable4051() + m_pParamRcvGeneral->GetCloseTimeSwitch() +
         m_pParamRcvGeneral->GetCloseTimeDisable4051() + m_pParamRcvGeneral->GetCloseTimeEnd()) /
        1e6;
    const double d = n * PeriodMs(in.fh);
    // With 16 scans, 0.002 ms of blanking per scan and 0.3 ms lit, the total is 0.332 ms and the
    // share 0.904.
    const double total = in.s * z + d;
    StoreBri(total == 0.0 ? 0.0 : d / total);
}
namespace {
// The same counts as the case for chip 200 in GetGclkCount, shared by the MBI5253 and MBI5254
// shares.
double Mbi5253Clocks(const SChipCustom& cc) {
    if (Bit(cc[8], 2)) return Bit(cc[3], 6) ? 130 : 258;
    return Bit(cc[3], 6) ? 258 : 514;
}
}  // namespace
void CChipParamCalculator::CalBriPercentMBI5253(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * Mbi5253Clocks(in.cc), in.fh);
}
// A pure register ratio without clock or refresh: x lit clocks against x plus an offset of 1 to
// 16. Fields 1 and 15 give 64 / (15 + 64 + 1) = 0.8.
void CChipParamCalculator::CalBriPercentICND2112(int /*refresh*/) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const double x = Pow2(static_cast<int>(Bits(cc[2], 5, 6))) * 32;
    StoreBri(x / (Bits(cc[2], 1, 4) + x + 1));
}
void CChipParamCalculator::CalBriPercentMBI5759(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * (Bit(in.p[1], 7) ? 258 : 514), in.fh);
}
// Uses GetRefreshFreq rather than an argument, so the refresh has to be up to date before the
// call. The lit time per scan is w clocks of t milliseconds, doubled, as in GetBlankTimeICN2076.
void CChipParamCalculator::CalBriPercentICN2076() {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.f == 0) {
        StoreBri(0.0);
        return;
    }
    const float rho = OverlayRatio(in.p[5], in.p[4], in.p[3]);
    const float t = 1.0f / ((125.0f / static_cast<float>(in.f)) * 1000.0f);
    // Four clocks per register step, converted by the overlay ratio, plus one: p[11] = 32 with
    // ratio 2 gives 65.
    const float w = 4.0f * in.p[11] / rho + 1.0f;
    const float q = static_cast<float>(GetRefreshFreq() / 60);
    const float s = static_cast<float>(in.s);
    StoreBri(q * (s * (w * t)) * 2.0f / 16.666668f);
}
void CChipParamCalculator::CalBriPercentMBI5254(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * (2 * (in.p[0] & 0x0E) + Mbi5253Clocks(in.cc)), in.fh);
}
// Lit clocks are twice the high nibble e plus four times p[11]: e = 5 and p[11] = 30 give 130.
// Like CalBriPercentICN2076 it relies on GetRefreshFreq. GetBlankTimeICN2200 uses the same count.
void CChipParamCalculator::CalBriPercentICN2200() {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.fh == 0) {
        StoreBri(0.0);
        return;
    }
    const float d = in.p[11];
    float e = static_cast<float>(in.p[25] >> 4);
    // Chip 249 keeps this nibble in three registers, and the largest one sets the lit time.
    if (m_pParamRcvGeneral->GetChipType() == 249)
        e = static_cast<float>(std::max({in.p[33] >> 4, in.p[49] >> 4, in.p[65] >> 4}));
    const float t = 1.0f / ((125.0f / static_cast<float>(in.fh)) * 1000.0f);
    const float q = static_cast<float>(GetRefreshFreq() / 60);
    const float s = static_cast<float>(in.s);
    StoreBri(q * (s * t) * (2.0f * e + 4.0f * d) / 16.666668f);
}
void CChipParamCalculator::CalBriPercentSM16359(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    // The order follows the register code, not the size: code 0 is the shortest count.
    // CalBriPercentSM16369 and CalBriPercentSM16380 share this table.
    static const int kClocks[4] = {67, 515, 259, 131};
    StdBri(refresh, in.s * kClocks[Bits(in.cc[2], 5, 6)], in.fh);
}
void CChipParamCalculator::CalBriPercentSM16169S(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    const unsigned i = Bits(in.cc[2], 5, 6);
    // Codes 0 and 1 give no clocks and so a share of 0.
    StdBri(refresh, i == 3 ? in.s * 129 : i == 2 ? in.s * 257 : 0, in.fh);
}
void CChipParamCalculator::CalBriPercentCNS7153(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    static const int kClocks[4] = {1034, 522, 266, 138};
    StdBri(refresh, in.s * kClocks[Bits(in.cc[3], 4, 5)], in.fh);
}
void CChipParamCalculator::CalBriPercentMBI5354(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    const int a = static_cast<int>(Bits(in.p[1], 6, 7));
    const int s = 12 - a - static_cast<int>(Bit(in.p[1], 4)) -
                  ((a >= 2 && Bit(in.p[2], 5)) ? 2 : static_cast<int>(Bit(in.p[1], 5)));
    StdBri(refresh, in.s * Pow2(s), in.fh);
}
void CChipParamCalculator::CalBriPercentAPE5054(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    static const int kExp[4] = {8, 9, 10, 8};
    StdBri(refresh, in.s * Pow2(kExp[Bits(in.cc[11], 3, 4)]), in.fh);
}
void CChipParamCalculator::CalBriPercentMBI5754(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    // A non-zero mode in the low two bits of p[0] hands over to the variant that takes its GCLK
    // count from the model.
    if (Bits(in.p[0], 0, 1) != 0) {
        CalBriPercentMBI5754_DLL(refresh);
        return;
    }
    const long long base = static_cast<long long>(in.s) * (Bit(in.cc[8], 6) ? 512 : 1024);
    // The added clocks apply per scan, so they are multiplied by the scan count too. With 32
    // scans, both halving bits set, base 1024 and a field of 10: 32768 / 4 + 12 * 32 = 8576.
    const long long n =
        ((base >> Bit(in.cc[8], 2)) >> Bit(in.cc[3], 6)) +
        static_cast<long long>((in.p[19] & 0x1F) + 2) * static_cast<long long>(in.s);
    StdBri(refresh, static_cast<double>(n), in.fh);
}
void CChipParamCalculator::CalBriPercentMBI5754_DLL(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.f == 0) {
        StoreBri(0.0);
        return;
    }
    static const int kMul[5] = {12, 14, 16, 18, 20};
    const unsigned sel = Bits(in.p[55], 2, 4);
    float clock =
        static_cast<float>(sel > 4 ? 16 : kMul[sel]) * (125.0f / static_cast<float>(in.f));
    // A GCLK below 60 MHz is divided once more by a three-bit field plus one: divider 50 and
    // factor 16 give 40 MHz, and a field of 1 brings it to 20.
    if (clock < 60.0f) clock /= static_cast<float>(Bits(in.p[18], 0, 2) + 1);
    int frames = 0;
    int gclk = 0;
    m_pParamRcvGeneral->GetMBI5754ScrambleAndGclk(frames, gclk);
    const float s = static_cast<float>(in.s);
    StoreBri(static_cast<float>(refresh) *
             (s * static_cast<float>(gclk) * (1.0f / (clock * 1000.0f))) / 1000.0f);
}
void CChipParamCalculator::CalBriPercentCNS7253(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    StdBri(refresh, in.s * (m_pParamRcvGeneral->GetChipTypeEx() == 266 ? 69 : 133), in.fh);
}
void CChipParamCalculator::CalBriPercentMBI5264(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.f == 0) {
        StoreBri(0.0);
        return;
    }
    unsigned a = 2 * Bits(in.p[48], 0, 5) + Bit(in.p[49], 7);
    unsigned b = Bits(in.p[49], 2, 6);
    if (a < 3) a = 2;
    if (b < 3) b = 2;
    // GCLK in kHz, from the same fields and minimum values as in IsShowTimeEnoughToDisplay. Scans
    // times GCLK count divided by kHz gives milliseconds per pass: 32 * 258 / 50000 = 0.165 ms,
    // which at 3840 Hz is a share of 0.634.
    const double clock =
        (125.0 / (2.0 * in.f)) * 1000 * a / (b * Pow2(3 - static_cast<int>(Bits(in.p[49], 0, 1))));
    int frames = 0;
    int gclk = 0;
    m_pParamRcvGeneral->GetMBI5264ScrambleAndGclk(frames, gclk);
    StoreBri(refresh * (in.s * gclk / clock) / 1000);
}
// Works out the lit clocks for three register sets and uses the longest. The share is lit time
// against lit plus closing time, both in 8 ns steps.
void CChipParamCalculator::CalBriPercentDP5525() {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    int best = 0;
    for (int k = 0; k < 3; ++k) {
        const int a =
            2 * ((in.p[13 + k] & 0x0F) + (in.p[13 + k] >> 4)) + 4 * (in.p[9 + k] & 0x7F) + 8;
        // Integer division, so fractions of a clock are dropped. With p[13] = 0x21, p[9] = 32 and
        // p[17] = 1: (2 * 3 + 4 * 32 + 8) / 2 = 71.
        best =
            std::max(best, static_cast<int>(static_cast<uint16_t>(a) / ((in.p[17 + k] & 7) + 1)));
    }
    const double x = static_cast<double>(best) * in.f;
    double z = m_pParamRcvGeneral->GetRcvtCloseTime();
    // For these decoding chips the enable time lengthens the dark part as well.
    if (m_pParamRcvGeneral->IsLS973xSerialDecodingChip())
        z += m_pParamRcvGeneral->GetCloseTimeEnable4051();
    StoreBri(z + x == 0.0 ? 0.0 : x / (z + x));
}
// The clock count is fixed per scan, 65536 or 32768, so the refresh is not needed. It is set
// against a frame of 16670 microseconds: 8 scans at 50 MHz take 8 * 65536 / 50 = 10486 us, a share
// of 0.629.
void CChipParamCalculator::CalBriPercentMBI5850(int /*refresh*/) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.f == 0) {
        StoreBri(0.0);
        return;
    }
    unsigned a = in.p[8] >> 1;
    // A 5-bit divider split over two bytes: its top bit is bit 0 of p[8], the rest the high nibble
    // of p[9].
    unsigned c = 16 * Bit(in.p[8], 0) + (in.p[9] >> 4);
    if (a < 3) a = 2;
    if (c < 3) c = 2;
    const float g = (125.0f / static_cast<float>(in.f)) * 0.5f *
                    (static_cast<float>(a) /
                     (static_cast<float>(c) *
                      static_cast<float>(Pow2(3 - static_cast<int>(Bits(in.p[9], 0, 1))))));
    StoreBri(in.s * Pow2(Bit(in.p[1], 6) ? 15 : 16) / g / 16670);
}
// Same frame formula as CalBriPercentMBI5850 with another clock layout: the multiplier is at least
// 20, and the divider is the product of three fields, where a b of 0 counts as 1. With f = 5, a =
// 64, b = 2 and the other factors 1 and 8: 12.5 * 64 / 16 = 50 MHz.
void CChipParamCalculator::CalBriPercentMBI5850B(int /*refresh*/) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.f == 0) {
        StoreBri(0.0);
        return;
    }
    unsigned a = in.p[1] & 0x7F;
    if (a < 21) a = 20;
    unsigned b = 2 * (in.p[0] & 0x0F) + Bit(in.p[1], 7);
    if (b == 0) b = 1;
    static const int kDiv[4] = {8, 4, 2, 1};
    const double d = (Bits(in.p[8], 5, 7) + 1.0) * b * kDiv[Bits(in.p[0], 4, 5)];
    const float g = (125.0f / static_cast<float>(in.f)) * 0.5f * static_cast<float>(a / d);
    StoreBri(in.s * Pow2(16 - static_cast<int>(Bits(in.p[5], 4, 5))) / g / 16670);
}
void CChipParamCalculator::CalBriPercentSM16369(int refresh) {
    CalBriPercentSM16359(refresh);
}
void CChipParamCalculator::CalBriPercentHX8864(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.f == 0) {
        StoreBri(0.0);
        return;
    }
    const uint8_t h = in.p[53];
    const unsigned hi = Bits(h, 6, 7);
    const unsigned mid = Bits(h, 4, 5);
    // Both two-bit dividers map 0, 1, 2, 3 to 1, 2, 4, 4.
    const int m0 = hi == 0 ? 1 : hi == 1 ? 2 : 4;
    const int m1 = mid == 0 ? 1 : mid == 1 ? 2 : 4;
    // GCLK in MHz: the shift clock times 9 to 16, over both dividers. With f = 5, factor 12 and
    // dividers 2 and 2 it is 75 MHz.
    const float g = (125.0f / static_cast<float>(in.f)) *
                    (static_cast<float>(Bits(h, 1, 3) + 9) / static_cast<float>(m0 * m1));
    // Multiplied in 64 bits before the shift, so a large refresh does not overflow on the way.
    const int32_t n =
        static_cast<int32_t>((static_cast<int64_t>(refresh) * 1024) >> Bits(in.p[5], 0, 1));
    StoreBri(static_cast<double>(n) * in.s / g / 1000 / 1000);
}
// The same register ratio as in CalBriPercentICN2055, with k cancelling out; chip 272 reads its
// cycle through another overlay class. With p[25] = 40, ratio 2 and a cycle of 100 the share is
// 163 / 200 = 0.815.
void CChipParamCalculator::CalBriPercentSM16389() {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.f == 0) {
        StoreBri(0.0);
        return;
    }
    const double level = m_pParamRcvGeneral->GetChipType() == 272
                             ? SSM16509ChipCustomPlus(in.p).GetScanCycleLevel()
                             : SSM16389ChipCustomPlus(in.p).GetScanCycleLevel();
    const double rho = OverlayRatio(in.p[13], in.p[9], in.p[17]);
    const double k = static_cast<float>(125.0f / static_cast<float>(in.f));
    StoreBri(((4.0 * in.p[25] + 3) / (rho * k)) / (level / k));
}
// Counts in whole nanoseconds and whole passes, so every division here truncates on purpose of the
// result: only complete passes contribute light.
void CChipParamCalculator::CalBriPercentMY9758() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const long long fc = CustomDivider(cc);
    if (fc == 0) {
        StoreBri(0.0);
        return;
    }
    const long long h = 8 * fc;
    const long long c = 1ll << Bits(cc[2], 0, 1);
    const long long u = 1ll << Bit(cc[3], 0);
    const long long g = Bits(cc[2], 2, 6) + 1;
    const long long e = 1024 / c;
    const long long k = Bits(m_pParamRcvGeneral->GetLockRefresh(), 2, 5);
    // A lock setting shortens the usable frame by 20000 ns per step; a setting of 5 leaves
    // 16566667 ns.
    const long long tf = k != 0 ? 16666667 - 20000 * k : 16666662;
    const long long w =
        (e + 4 * Bits(cc[8], 0, 3) + 2 * (Bits(cc[9], 4, 7) + 16 * Bit(cc[3], 3)) + 30) * g / u;
    // Whole clocks in the frame, then whole passes of w clocks. With divider 5, 1024 gray clocks
    // and the other fields 0: 416666 clocks, w = 1054, so 395 passes, and 40 * 1024 * 395 ns lit
    // gives a share of 0.971.
    const long long n = w == 0 ? 0 : (tf / h) / w;
    const long long lit = h * g * (e / u) * n;
    StoreBri(static_cast<float>(lit) / 16666667.0f);
}
void CChipParamCalculator::CalBriPercentTLC6983() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    if (f == 0) {
        StoreBri(0.0);
        return;
    }
    // Up to 2.4e10: a 32-bit product would wrap into a wrong share.
    const int64_t product = static_cast<int64_t>(Bits(cc[5], 0, 4)) *
                            static_cast<int64_t>(256 * Bits(cc[12], 0, 1) + cc[13]) *
                            static_cast<int64_t>(960 * (Bits(cc[5], 5, 7) + 1)) * 100;
    // Shift clock in Hz times a four-bit field plus one. With f = 5 and a field of 4 this is
    // 1.25e8; a product of 7.68e7 then gives a share of 0.614.
    const float den =
        static_cast<float>(Bits(cc[4], 4, 7) + 1) * (125.0f / static_cast<float>(f)) * 1e6f;
    StoreBri(static_cast<float>(product) / den);
}
void CChipParamCalculator::CalBriPercentSM16380(int refresh) {
    CalBriPercentSM16359(refresh);
}
// Two operating modes. Without bit 0x10 of the style, the share follows from the repeat count and
// pulse width in the registers; with it, from a GCLK count and the refresh.
void CChipParamCalculator::CalBriPercentD8027(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (!(m_pParamRcvGeneral->HR_GetHighRefreshStyle() & 0x10)) {
        const double w = in.p[24] * 256.0 + in.p[25];
        const double b = in.p[26];
        // Lit time as in FindMaxRefreshRate: 15 repeats with p[26] = 10 and divider 5 are 15 *
        // 876960 ns, a share of 0.789.
        StoreBri(w * ((2 * b + 1) * 1044 * in.f * 8) / 16666667);
        return;
    }
    const unsigned c = 4 * Bit(in.p[12], 1) + 2 * Bit(in.p[6], 1) + Bit(in.p[0], 1);
    // The exponent falls from 16 by one per step of c, except that the top code 7 gives 8 and not
    // 9.
    const int k = c == 7 ? 8 : 16 - static_cast<int>(c);
    const double g = TruncInt(Pow2(k) + 5);
    const double n = Bit(in.p[14], 1) ? 4 * g : 2 * g;
    // With c = 6 the count is 1024 + 5 = 1029, doubled to 2058. At 3840 Hz and divider 5: 2058 *
    // 64 * 40 ns, a share of 0.316.
    StoreBri(n * (refresh / 60) * in.f * 8 / 16666667);
}
// Lit clocks over the length of a slot, where the slot is the longer of what the chip needs (l)
// and what the frame division grants (v).
void CChipParamCalculator::CalBriPercentDP3263() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    const float cs = m_pParamRcvGeneral->GetSumChipCurrent();
    if (f == 0) {
        StoreBri(0.0);
        return;
    }
    const float m = static_cast<float>(Bit(p[25], 0) + 1);
    const float g = 1000.0f / (125.0f / static_cast<float>(f));
    // Bit 0 of the lock setting doubles the divider for v, which halves the clocks granted per
    // slot.
    const float fl = (m_pParamRcvGeneral->GetLockRefresh() & 1) ? 2.0f * f : static_cast<float>(f);
    const float z = m_pParamRcvGeneral->GetRcvtCloseTime();
    const float l = ((128.0f / m) * g + 300.0f + 8.0f * z) / g;
    const float vden = s * cs * fl * 480.0f;
    const float v = vden == 0.0f ? 0.0f : 1e9f / vden;
    // With divider 5, 32 scans, a chip sum of 40, m = 1 and no closing time: l = 135.5 and v =
    // 325.5, so the share is 128 / 325.5 = 0.393.
    const float longest = std::max(l, v);
    StoreBri(longest == 0.0f ? 0.0 : (128.0f / m) / longest);
}
void CChipParamCalculator::CalBriPercentRT5965(int refresh) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned fh = DividerWithOverride(cc, m_pParamRcvGeneral->GetSerialClockFrequency());
    if (fh == 0) {
        StoreBri(0.0);
        return;
    }
    const float g = static_cast<float>(GetGclkCount());
    const float t = 1000.0f / (125.0f / static_cast<float>(fh));
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    // Passes per frame are cut to a whole number by the integer division. At 3840 Hz, 526 clocks
    // of 40 ns and 8 scans: 8 * 64 * 21040 / 16666667 = 0.646.
    StoreBri(s * (static_cast<float>(refresh / 60) * (g * t)) / 16666667.0f);
}
void CChipParamCalculator::CalBriPercentMBI6328(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    static const int kClocks[4] = {16384, 8192, 4096, 0};
    // The counts cover the whole pass, so the scan mode is not a factor. Code 3 gives a share of
    // 0.
    StdBri(refresh, kClocks[Bits(in.p[0], 5, 6)], in.fc);
}
void CChipParamCalculator::CalBriPercentRT5967(int refresh) {
    const SBriIn in = ReadBri(m_pParamRcvGeneral);
    if (in.fc == 0) {
        StoreBri(0.0);
        return;
    }
    // Each count is a power of two plus 4, and the short table halves that power: 132 = 128 + 4
    // becomes 68 = 64 + 4. The order is that of the register code, so the tables must not be
    // sorted.
    static const int kShort[4] = {20, 68, 12, 36};
    static const int kLong[4] = {36, 132, 20, 68};
    const unsigned b = Bits(in.cc[3], 5, 6);
    const double n = in.s * (Bit(in.cc[3], 7) ? kShort[b] : kLong[b]);
    StoreBri(refresh * (n * (1000.0 / (125.0 / in.fc))) / 60 / 16666667);
}
void CChipParamCalculator::CalBriPercentMBI5251(int /*refresh*/) {
    StoreBri(0.0);
}

// ---------------------------------------------------------------------------
// Clock counts, blanking and chip limits

int CChipParamCalculator::GetDclkNumberLeft() {
    SICN2076CustomPlus overlay(m_pParamRcvGeneral->GetChipCustomPlus());
    const double l = overlay.GetScanCycleLevel();
    const double z = m_pParamRcvGeneral->GetRcvtCloseTime();
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    if (f == 0) return 0;
    const double t = PeriodMs(f);
    const double c = GetCompensateTimeEx();
    const int q = GetRefreshFreq() / 60;
    const double used = q * ((8 * z / 1e6) * s + (l * t * s + c));
    return TruncInt((16.666667938232422 - used) / t);
}

int CChipParamCalculator::GetBlankTimeChipType() {
    switch (m_pParamRcvGeneral->GetChipType()) {
        case 214:
            return 1;
        case 201:
            return 2;
        case 249:
            return 3;
        default:
            return 0;
    }
}

// Blanking time in microseconds for the three chips that have a method, -1 for the rest. The
// result can be 0, so test for a negative value to detect a missing method.
int CChipParamCalculator::GetBlankTime() {
    switch (GetBlankTimeChipType()) {
        case 1:
            return GetBlankTimeICN2076();
        case 2:
            return GetBlankTimeICN2200();
        case 3:
            return GetBlankTimeICN2210();
        default:
            return -1;
    }
}

namespace {
// Whole milliseconds of the frame left after the lit time, in microseconds.
int BlankFromLit(float refreshCount, float scanPeriod, float clocks) {
    // This adds because the callers pass the scan period with a negative sign; the product is the
    // lit time in ms, negated. A lit time of 12.4 ms leaves 4.27, cut to 4 and returned as 4000.
    const float rest = refreshCount * scanPeriod * clocks + 16.666668f;
    const long long ms = TruncInt(rest);
    // A negative refresh (a chip without a method) makes the rest huge:
    // saturate rather than overflow the microseconds.
    return ms < 0 ? 0 : static_cast<int>(std::min(ms * 1000, 2147483647ll));
}
}  // namespace

int CChipParamCalculator::GetBlankTimeICN2200() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const unsigned fh = DividerWithOverride(m_pParamRcvGeneral->GetChipCustom(),
                                            m_pParamRcvGeneral->GetSerialClockFrequency());
    const int q = GetRefreshFreq() / 60;
    // Without a clock nothing is lit, so the whole frame counts as blank: 16.67 ms is cut to 16
    // and returned as 16000.
    if (fh == 0) return BlankFromLit(0, 0, 0);
    const float t = 1.0f / ((125.0f / static_cast<float>(fh)) * 1000.0f);
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    const float x = 2.0f * (p[25] >> 4) + 4.0f * p[11];
    return BlankFromLit(static_cast<float>(q), s * -t, x);
}

int CChipParamCalculator::GetBlankTimeICN2210() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const unsigned fh = DividerWithOverride(m_pParamRcvGeneral->GetChipCustom(),
                                            m_pParamRcvGeneral->GetSerialClockFrequency());
    const int q = GetRefreshFreq() / 60;
    if (fh == 0) return BlankFromLit(0, 0, 0);
    const float t = 1.0f / ((125.0f / static_cast<float>(fh)) * 1000.0f);
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    // Chip 249 holds its lit clocks in two bytes, high byte first: 1 and 44 mean 300.
    const float x = static_cast<float>(p[16] * 256 + p[17]);
    return BlankFromLit(static_cast<float>(q), s * -t, x);
}

int CChipParamCalculator::GetBlankTimeICN2076() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    float lit = 0.0f;
    if (f != 0) {
        const float rho = OverlayRatio(p[5], p[4], p[3]);
        const float t = 1.0f / ((125.0f / static_cast<float>(f)) * 1000.0f);
        const float w = 4.0f * p[11] / rho + 1.0f;
        const float s = m_pParamRcvGeneral->FromChipGetScanMode();
        // The number of passes comes from the low seven bits of p[1] plus one, not from
        // GetRefreshFreq.
        lit = 2.0f * static_cast<float>((p[1] & 0x7F) + 1) * (s * (w * t));
    }
    // Cut to whole microseconds, finer than BlankFromLit: 12.4 ms lit gives 4266. Lit time beyond
    // the frame gives 0.
    const int us = TruncInt((16.666668f - lit) * 1000.0f);
    return us < 0 ? 0 : us;
}

// How many chips can be shifted within 90 percent of one refresh period. -1 means the question
// does not apply (no PWM chip, refresh not positive, library missing); 0 means it applies but
// nothing fits.
int CChipParamCalculator::GetPWMMaxChipCount(float refresh) {
    // Written as a negated comparison so that a NaN refresh is rejected as well.
    if (!(refresh > 0.0f) || !m_pParamRcvGeneral->IsPWMChip()) return -1;
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    const bool multi =
        (chip >= 96 && chip <= 101) || chip == 147 || (chip >= 149 && chip <= 159) || chip == 190;
    const bool sc6660 = chip == 144 || chip == 148;
    const bool sc6618 = chip == 145 || chip == 146;
    if (multi || sc6660 || sc6618) {
        // Must start at 0: the test after the library calls relies on it when a call sets nothing.
        double sc = 0.0;
        if (multi) {
            CSC6618MultiLib* lib = m_pParamRcvGeneral->GetSC6618MultiLib();
            if (!lib) return -1;
            lib->GetShiftClock6618Multi(&sc);
        } else if (sc6660) {
            CSC6660Lib* lib = m_pParamRcvGeneral->GetSC6660Lib();
            if (!lib) return -1;
            lib->GetShiftClock(&sc);
        } else {
            CSC6618Lib* lib = m_pParamRcvGeneral->GetSC6618Lib();
            if (!lib) return -1;
            lib->GetShiftClock6618(&sc);
        }
        // A library that is not loaded leaves the clock at 0: no chip fits.
        if (!(sc > 0.0)) return 0;
        // Each chip costs 16 * 16 clocks per scan; dividing by the clock in MHz gives nanoseconds
        // per chip. At 25 MHz and 16 scans that is 163840 ns, so at 960 Hz 937500 / 163840 allows
        // 5 chips.
        const float inner = (s * 16.0f * 1000.0f * 16.0f);
        return TruncInt(0.9 * (1e9 / refresh) / (inner / sc));
    }
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    // The same time per chip for chips clocked by the divider, at 8 ns per step: divider 5 with 16
    // scans gives 163840 ns again.
    const float divisor = static_cast<float>(f) * (s * 16.0f) * 8.0f * 16.0f;
    if (divisor == 0.0f) return 0;
    return TruncInt((1e9 / refresh) * 0.9 / divisor);
}

// Picks two limits by chip, then chooses by the row decoder: the listed decoders hold the chip to
// the small limit. The limits differ just for the first group, 32 against 64; chip 222 has 16
// either way.
int CChipParamCalculator::GetChipMaxScanMode() {
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    int small = 32;
    int large = 32;
    if (OneOf(chip, {86, 187, 193, 194, 207, 218, 221, 229, 253}) ||
        m_pParamRcvGeneral->GetChipTypeEx() == 185 || m_pParamRcvGeneral->IsSC6618MultiChip()) {
        small = 32;
        large = 64;
    } else if (chip == 222) {
        small = 16;
        large = 16;
    }
    if (m_pParamRcvGeneral->IsHasSM5266() || m_pParamRcvGeneral->IsHasICN2013() ||
        m_pParamRcvGeneral->m_bDecoder7258 || m_pParamRcvGeneral->m_wDecoderMode == 1)
        return small;
    return large;
}

int CChipParamCalculator::GetSmartSetpMaxScanNum() {
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    if (OneOf(chip, {17, 18, 20, 24, 52})) return 8;
    if (OneOf(chip, {25, 27, 30, 42, 54, 55, 57, 64, 137})) return 16;
    return 32;
}

// ---------------------------------------------------------------------------
// Lengths from the scan calculators and the chip libraries

namespace {
// Both scan calculators and the FM6128 length take segments, while the model stores a multiple
// that is one lower: a multiple of 3 means 4 segments. The normal-scan multiple counts when that
// method is both enabled and supported.
unsigned SegmentCount(CHWParamRcvGeneral* m) {
    // The refresh multiple in use is the segment count minus one.
    const bool ex = m->m_bNormalScanMethod && m->IsSupportNormalScanMethod();
    return (ex ? m->m_refreshMultipleNormal : m->m_refreshMultiple) + 1u;
}
}  // namespace

// Asks the scan calculator for the time available for shifting and divides it by the clock period
// of 8 * f ns; what remains is the length in clocks.
int CChipParamCalculator::CalMaxLenMY9868() {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    if (f == 0) return StoreLen(0);
    CScanCalculatorEx calc;
    const float q = static_cast<float>(calc.GetTlatTime(
        m_pParamRcvGeneral->m_refreshRate, static_cast<int>(SegmentCount(m_pParamRcvGeneral)),
        m_pParamRcvGeneral->FromChipGetScanMode()));
    return StoreLen(TruncInt(q / (8.0f * static_cast<float>(f))));
}

// The calculator does the whole search here. The extra blank is stored in 8 ns steps, hence the
// factor 8.
int CChipParamCalculator::CalMaxLenMBI5124() {
    CScanCalculatorEx_5124 calc(static_cast<int>(SegmentCount(m_pParamRcvGeneral)),
                                m_pParamRcvGeneral->GetGrayLevel());
    return StoreLen(calc.GetMaxLengthFromSegmentAndRefresh(
        m_pParamRcvGeneral->m_refreshRate, m_pParamRcvGeneral->GetSerialClockFrequency(),
        8.0f * m_pParamRcvGeneral->m_extraBlank, m_pParamRcvGeneral->FromChipGetScanMode()));
}

// The length starts at 0, so a missing library, or a call that sets nothing, is reported and
// cached as 0.
int CChipParamCalculator::CalMaxLenLS9929() {
    CSC6618MultiLib* lib = m_pParamRcvGeneral->GetSC6618MultiLib();
    int len = 0;
    if (lib) lib->GetMaxShiftLen(&len);
    return StoreLen(len);
}

// The shift time depends on the present length per split segment, so the limit can change after
// the card length does. The refresh is fixed at 60 here, unlike in CalMaxLenMY9868.
int CChipParamCalculator::CalMaxLenFM6128() {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const int split = m_pParamRcvGeneral->GetSplitSegment();
    if (f == 0 || split == 0) return StoreLen(0);
    const int l = static_cast<int>(m_pParamRcvGeneral->GetCardScanLen()) / split;
    CScanCalculator calc;
    const double q = calc.GetTlatTime(
        60, static_cast<int>(SegmentCount(m_pParamRcvGeneral)),
        m_pParamRcvGeneral->FromChipGetScanMode(), l,
        (m_pParamRcvGeneral->m_highRefreshStyle & 0x10) != 0, static_cast<float>(f),
        8.0f * m_pParamRcvGeneral->m_extraBlank, m_pParamRcvGeneral->GetScanScaleRatio());
    // One clock is held back after truncation: 512.4 periods give 511.
    return StoreLen(TruncInt(static_cast<float>(q) / (8.0 * f)) - 1);
}

int CChipParamCalculator::CalMaxLenAXS6018() {
    CAXS6018Lib* lib = m_pParamRcvGeneral->GetAXS6018Lib();
    if (!lib) return StoreLen(0);
    // The library's 64-byte work buffer for the register words.
    std::vector<int32_t> regs(16, 0);
    structParamAxs6018 param{};
    // param points into regs, so the vector must stay alive and keep its size until the width has
    // been computed. The model fills the parameters before the library reads them.
    param.pRegisters = regs.data();
    m_pParamRcvGeneral->GetAXS6018Param(&param);
    return StoreLen(lib->axs6018_GetMaxWidth(&param));
}
