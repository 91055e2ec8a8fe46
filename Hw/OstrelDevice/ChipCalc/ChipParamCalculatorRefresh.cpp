// Refresh rates of the chip parameter calculator: the dispatcher and the methods per chip.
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

// ---------------------------------------------------------------------------
// Refresh rate

void CChipParamCalculator::SetRefreshFreq(int refresh) {
    // Overwrites the stored rate without any calculation. SM16159 and ICN2076 return this same
    // member at their end, so a value set here lasts until the next calculation stores its own.
    m_nRefreshFreq = refresh;
}

// Maps the chip type to the method code that GetRefreshFreq switches on, so the two switches have
// to change together. Codes 1 to 22 come from LeadingChipGroup, the higher ones from the switch
// below, and 0 means that no method exists.
int CChipParamCalculator::GetCalRefreshFreqChipType() {
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    const int group = LeadingChipGroup(chip);
    // This test has to come before the plain group return, because chips of group 12 with one of
    // these extended types need their own formula. For example, chip 21 with extended type 219
    // gives 38, while chip 21 with extended type 0 gives 12.
    if (group == 12 && OneOf(m_pParamRcvGeneral->GetChipTypeEx(), {61, 219, 220})) return 38;
    if (group) return group;
    switch (chip) {
        case 131:
        case 197:
            return 23;
        case 133:
        case 207:
            return 24;
        case 137:
            return 25;
        case 139:
            return 26;
        case 192:
            return 27;
        case 193:
        case 194:
            return 28;
        case 198:
            return 29;
        case 199:
            return 30;
        case 203:
            return 31;
        case 204:
            return 32;
        case 200:
            return 33;
        case 209:
        case 213:
            return 34;
        case 210:
            return 35;
        case 214:
            return 36;
        case 218:
            return 37;
        case 201:
        case 249:
            return 39;
        case 221:
            return 40;
        case 222:
            return 41;
        case 206:
            return 42;
        case 215:
        case 260:
            return 43;
        case 223:
            return 44;
        case 245:
            return 45;
        case 224:
            return 46;
        case 226:
            return 47;
        case 228:
            return 48;
        case 229:
            return 49;
        case 205:
            return 50;
        case 86:
            return 51;
        case 71:
            return 52;
        case 187:
            return 53;
        case 191:
            return 54;
        case 232:
            return 55;
        case 253:
            return 56;
        case 117:
            return 57;
        case 114:
        case 269:
            return 58;
        case 116:
            return 59;
        case 256:
            return 60;
        case 124:
            return 61;
        case 257:
            return 62;
        case 272:
            return 63;
        case 273:
            return 64;
        case 274:
            return 65;
        default:
            return 0;
    }
}

// Runs the method for the configured chip and returns its rate in Hz. It is more than a query: the
// methods store their result, and several also rewrite chip registers, such as those for ICN2055,
// HX8864 and D8027. A chip without a method yields -1 and leaves the stored rate alone, whereas a
// method that meets a zero divider yields 0.
int CChipParamCalculator::GetRefreshFreq() {
    switch (GetCalRefreshFreqChipType()) {
        case 0:
            return -1;
        case 1:
            return CalRefreshFreqMYChip();
        case 2:
            return CalRefreshFreqMY9268Chip();
        case 3:
            return CalRefreshFreqMY9266BChip();
        case 4:
            return CalRefreshFreqMBI5050();
        case 5:
            return CalRefreshFreqMBI5051();
        case 6:
            return CalRefreshFreqMBIChip();
        case 7:
            return CalRefreshFreqMBI5151Chip();
        case 8:
            return CalRefreshFreqMBI5152Chip();
        case 9:
            // Group 9 is split by extended type here and not in GetCalRefreshFreqChipType, so the
            // code 9 alone does not tell which formula applies.
            return m_pParamRcvGeneral->GetChipTypeEx() == 138 ? CalRefreshFreqSM16159()
                                                              : CalRefreshFreqMBI5153();
        case 10:
            return CalRefreshFreqMBI5041B();
        case 11:
            return CalRefreshFreqMBI5041_5042();
        case 12:
            return CalRefreshFreqMBISCLChip();
        case 13:
            return CalRefreshFreqMBIA043();
        case 14:
            return CalRefreshFreqSUM2028();
        case 15:
            return CalRefreshFreqSUM2032();
        case 16:
            return CalRefreshFreqSUM2033();
        case 17:
            return CalRefreshFreqMY9366();
        case 18:
            return CalRefreshFreqMY9262();
        case 19:
            return CalRefreshFreqMBI5030();
        case 20:
            return CalRefreshFreqMBI5040();
        case 21:
            return CalRefreshFreqMBI5051B();
        case 22:
            return CalRefreshFreqMY9376();
        case 23:
            return CalRefreshFreqMBI5353();
        case 24:
            return CalRefreshFreqICN2053();
        case 25:
            return CalRefreshFreqTLC5946();
        case 26:
            return CalRefreshFreqMY9373();
        case 27:
            return CalRefreshFreqICND2100();
        case 28:
            return CalRefreshFreqICN2055();
        case 29:
            return CalRefreshFreqSM16259();
        case 30:
            return CalRefreshFreqMBI5359();
        case 31:
            return CalRefreshFreqMY9748();
        case 32:
            return CalRefreshFreqICND2112();
        case 33:
            return CalRefreshFreqMBI5253();
        case 34:
            return CalRefreshFreqHBS1920();
        case 35:
            return CalRefreshFreqMBI5759();
        case 36:
            return CalRefreshFreqICN2076();
        case 37:
            return CalRefreshFreqMBI5254();
        case 38:
            return CalRefreshFreqSCL8080B2();
        case 39:
            return CalRefreshFreqICN2200();
        case 40:
            return CalRefreshFreqSM16359();
        case 41:
            return CalRefreshFreqSM16169S();
        case 42:
            return CalRefreshFreqCNS7153();
        case 43:
            return CalRefreshFreqSCL8081();
        case 44:
            return CalRefreshFreqMBI5354();
        case 45:
            return CalRefreshFreqAPE5054();
        case 46:
            return CalRefreshFreqMBI5754();
        case 47:
            return CalRefreshFreqCNS7253();
        case 48:
            return CalRefreshFreqMBI5264();
        case 49:
            return CalRefreshFreqDP5525();
        case 50:
            return CalRefreshFreqMBI5850();
        case 51:
            return CalRefreshFreqSM16369();
        case 52:
            return CalRefreshFreqHX8864();
        case 53:
            return CalRefreshFreqSM16389();
        case 54:
            return CalRefreshFreqMY9758();
        case 55:
            return CalRefreshFreqTLC6983();
        case 56:
            return CalRefreshFreqSM16380();
        case 57:
            return CalRefreshFreqD8027();
        case 58:
            return CalRefreshFreqXM11202G();
        case 59:
            return CalRefreshFreqDP3263();
        case 60:
            return CalRefreshFreqRT5965();
        case 61:
            return CalRefreshFreqMBI6328();
        case 62:
            return CalRefreshFreqRT5967();
        case 63:
            return CalRefreshFreqSM16509();
        case 64:
            return CalRefreshFreqMBI5850B();
        case 65:
            return CalRefreshFreqHBS2918();
        default:
            return -1;
    }
}

// x = (head - data * period) / (8 Z S / 1e6 + grayClocks * period + compensation) * 60
int CChipParamCalculator::LineTimeRefresh(double head, double data, double grayClocks,
                                          double compensation, double period) {
    // The head, the compensation and the period are in milliseconds, and the closing time counts 8
    // ns units. With Z = 100 and S = 32 the closing term is 8 * 100 * 32 / 1e6 = 0.0256 ms for one
    // refresh.
    const double z = m_pParamRcvGeneral->GetRcvtCloseTime();
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    // This is the time of one complete refresh: the closing time of all lines, the gray clocks and
    // the compensation. The callers have already multiplied grayClocks by the scan lines, so S
    // must not be applied to it again.
    const double divisor = 8.0 * z * s / 1e6 + grayClocks * period + compensation;
    if (divisor == 0.0) return StoreRefresh(0);
    // The time left after the data transfer divided by the time of one refresh gives refreshes per
    // frame, and 60 turns that into Hz. The result snaps to a multiple of 60, so 89 becomes 60 and
    // 90 becomes 120.
    return StoreRefresh(MultipleOf60((head - data * period) / divisor * 60.0));
}

// Whole refresh periods of S lines that fit into one input frame, times the frame rate.
int CChipParamCalculator::FrameTableRefresh(int dataClocks, unsigned clock, double lineClocks,
                                            double extra, bool subtractDecoder, int* pPeriods,
                                            int* pPeriodsBeforeDecoder) {
    // Works in 8 ns periods where LineTimeRefresh uses milliseconds, and follows the configured
    // input frame rate. Example at 60 Hz with clock 6, 42 data clocks, 515 line clocks, Z = 100, S
    // = 32, no extra and no decoder time: 2072000 - 252 = 2071748 periods are free, one refresh
    // takes 32 * (100 + 3090 + 5) = 102240, so 20 fit and the result is 1200. The result is
    // returned but not stored; callers pass it to StoreRefresh.
    const SFrameRow row = FrameRow(m_pParamRcvGeneral->GetInPutFrameRateIndex());
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    // The product is widened before multiplying, so a large divider cannot overflow int.
    const long long a = static_cast<long long>(dataClocks) * f;
    long long e = row.periods - a;
    const bool l9 = m_pParamRcvGeneral->IsLS973xSerialDecodingChip();
    const unsigned e4051 = m_pParamRcvGeneral->GetCloseTimeEnable4051();
    if (l9) {
        // The 13-bit field above bit 0 gives a minimum reserve in steps of 96 periods, starting at
        // 96. A register value of 21 holds the field 10 and gives 10 * 96 + 96 = 1056.
        const unsigned w = ((e4051 >> 1) & 0x1FFF) * 96 + 96;
        // When the data transfer is shorter than the reserve, the reserve is taken from the frame
        // in its place; the two are not added. Both sides are compared by their low 16 bits. Since
        // w is a multiple of 96, its five lowest bits are zero already and the mask drops only the
        // bits above 15.
        if (static_cast<uint16_t>(a) < (w & 0xFFE0u)) e = row.periods - static_cast<long long>(w);
    }
    // For the LS973x decoders the whole register value, bit 0 included, also lengthens the closing
    // time of each line.
    const double zl = m_pParamRcvGeneral->GetRcvtCloseTime() + (l9 ? e4051 : 0u);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    // Periods of one refresh: each of the S lines costs its closing time, its gray clocks at the
    // given divider, the caller's extra periods and 5 more.
    const double q = s * (zl + clock * lineClocks + extra + 5);
    // Both counts stay 0 when the divisor is not positive, as with a scan mode of 0, so the caller
    // gets a rate of 0 and no division takes place.
    int p = 0;
    int p0 = 0;
    if (q > 0.0) {
        const double h = subtractDecoder ? GetBKTime() : 0.0;
        // Truncation keeps whole refreshes only, because a refresh that does not finish within the
        // frame must not be counted.
        p = TruncInt((static_cast<double>(e) - h) / q);
        p0 = TruncInt(static_cast<double>(e) / q);
    }
    // Either output may be null. The second one leaves out the decoder time, so it can be higher
    // than the first; with subtractDecoder false the two are equal.
    if (pPeriods) *pPeriods = p;
    if (pPeriodsBeforeDecoder) *pPeriodsBeforeDecoder = p0;
    return row.rate * p;
}

// Line-time methods --------------------------------------------------------

namespace {
// Frame lengths in milliseconds from which the line-time methods start. The exact one is 1000 /
// 60; the long one grants about 0.033 ms more, which can move a result across a rounding limit, so
// the two are not interchangeable between chips.
constexpr double kF0Long = 16.7;
constexpr double kF0Exact = 16.666666666666668;
}  // namespace

// Pattern of the line-time methods: read the registers and dividers, get the data length n, return
// 0 if a divider is zero, then hand the frame head, the data clocks and the gray clocks to
// LineTimeRefresh. Here bit 0 of byte 2 selects 129 gray clocks per line in place of 513, so 16
// lines take 2064 or 8208 clocks.
int CChipParamCalculator::CalRefreshFreqMYChip() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const double n = CalMaxLenMYChip16();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    const double m = (Bit(cc[2], 0) ? 129 : 513) * s;
    return LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs, static_cast<uint16_t>(n), m,
                           GetCompensateTime(), PeriodMs(fh));
}

// Same as the MYChip method except that it starts from the exact 60 Hz frame and not from 16.7 ms.
int CChipParamCalculator::CalRefreshFreqMY9268Chip() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const double n = CalMaxLenMYChip16();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    const double m = (Bit(cc[2], 0) ? 129 : 513) * s;
    return LineTimeRefresh(kF0Exact - GetBKTime() - kFrameReserveMs, static_cast<uint16_t>(n), m,
                           GetCompensateTime(), PeriodMs(fh));
}

int CChipParamCalculator::CalRefreshFreqMY9266BChip() {
    return CalRefreshFreqMY9268Chip();
}

// The data transfer is charged with 23 clocks beyond the length n, and each line takes a fixed
// 1025 gray clocks whatever the registers say.
int CChipParamCalculator::CalRefreshFreqMBI5050() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMBIChip16_1();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    return LineTimeRefresh(kF0Exact - GetBKTime() - kFrameReserveMs, static_cast<uint16_t>(n + 23),
                           1025 * s, GetCompensateTime(), PeriodMs(fh));
}

int CChipParamCalculator::CalRefreshFreqMBIChip() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMBIChip16_1();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    // Only the low byte of the gray level holds the depth that is compared here.
    const unsigned g = m_pParamRcvGeneral->GetGrayLevel() & 0xFF;
    const bool half = Bit(cc[3], 6);
    // The gray clocks depend on depth and on bit 6 of byte 3, which halves the main part: 513 or
    // 257 per line at 14 bits, 1025 or 513 at 16 bits. For another depth the count stays 0 and
    // only closing time and compensation remain in the divisor.
    double m = 0;
    if (g == 14) m = (half ? 257 : 513) * s;
    if (g == 16) m = (half ? 513 : 1025) * s;
    return LineTimeRefresh(kF0Exact - GetBKTime() - kFrameReserveMs, static_cast<uint16_t>(n + 23),
                           m, GetCompensateTime(), PeriodMs(fh));
}

// Calculates the rate and also brings the chip's mode bits in line with the gray depth, so the
// register block is written back on every call.
int CChipParamCalculator::CalRefreshFreqSM16159() {
    SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMBIChip16_3();
    int result = 0;
    // There is no early return for a zero divider here, because the mode bits below must be
    // updated even when the rate is 0.
    if (f != 0 && fh != 0) {
        const double s = m_pParamRcvGeneral->FromChipGetScanMode();
        static const int kClocks[4] = {1025, 513, 257, 129};
        const double m = kClocks[Bits(cc[2], 5, 6)] * s;
        // 3 * n + 69 equals 3 * (n + 23): the data is counted three times, each time with 23
        // additional clocks. The other methods that use CalMaxLenMBIChip16_3 apply the same term.
        result = LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs,
                                 static_cast<uint16_t>(3 * n + 69), m, GetCompensateTime(),
                                 PeriodMs(fh));
    }
    // Stores the result on both paths; for a zero divider this is the only store.
    StoreRefresh(result);
    // The gray depth selects the chip's 13- or 14-bit mode in bit 1 of three registers.
    const unsigned g = m_pParamRcvGeneral->GetGrayLevel() & 0xFF;
    // Depth 14 clears the bit and depth 13 sets it. Any other depth leaves the three registers as
    // they were.
    for (int i : {9, 11, 13}) {
        if (g == 14) cc[i] = static_cast<uint8_t>(cc[i] & ~0x02);
        if (g == 13) cc[i] = static_cast<uint8_t>(cc[i] | 0x02);
    }
    m_pParamRcvGeneral->SetChipCustom(cc);
    return m_nRefreshFreq;
}

// Uses the divider from CustomDivider rather than DividerWithOverride. The data is counted twice
// with 23 additional clocks each, as 2 * n + 46.
int CChipParamCalculator::CalRefreshFreqSUM2032() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fc = CustomDivider(cc);
    const int n = CalMaxLenSUM2032();
    if (f == 0 || fc == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    static const int kClocks[4] = {1041, 529, 273, 145};
    // The two added clocks belong to the whole refresh and not to each line. With mode 1 and 8
    // lines the sum is 529 * 8 + 2 = 4234.
    const double m = kClocks[Bits(cc[2], 3, 4)] * s + 2;
    return LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs,
                           static_cast<uint16_t>(2 * n + 46), m, GetCompensateTime(), PeriodMs(fc));
}

// Has two clock sources: chip 119 derives a divider from the global configuration, the other chips
// read it from the custom block. The two branches set both e and m, which the common end then
// uses.
int CChipParamCalculator::CalRefreshFreqSUM2033() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const int n = CalMaxLenSUM2032();
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    double e = 0;
    double m = 0;
    if (chip == 119) {
        const SChipGrobalConfig gc = m_pParamRcvGeneral->GetChipGrobalConfig();
        const float ratio =
            static_cast<float>((gc[1] & 0x3F) + 1) / static_cast<float>((gc[0] & 3) + 1);
        // The divider may be fractional, hence the double. With gc[1] = 7 and gc[0] = 1 the ratio
        // is 8 / 2 = 4, so f = 6 gives 1.5.
        e = f / static_cast<double>(ratio);
        const unsigned j = Bits(cc[2], 4, 5);
        const double p = std::pow(2.0, 10 - static_cast<int>(j));
        // The first S - 1 lines carry 32 clocks on top of the gray clocks and the remaining one
        // carries 128. For j = 1 and S = 16 this is 15 * 544 + 640 = 8800.
        m = (s - 1) * static_cast<uint16_t>(TruncInt(p + 32)) +
            static_cast<uint16_t>(TruncInt(p + 128));
    } else {
        e = CustomDivider(cc);
        const unsigned ex = m_pParamRcvGeneral->GetChipTypeEx();
        const unsigned idx = Bits(cc[2], 3, 4);
        // For these two extended types, bit 2 of byte 15 halves the main part of each entry and
        // keeps the 17 clocks on top: 1024 + 17 becomes 512 + 17, and so on. The 16 clocks at the
        // end are added once per refresh in both tables.
        if ((ex == 230 || ex == 265) && Bit(cc[15], 2)) {
            static const int kClocks[4] = {529, 273, 145, 81};
            m = kClocks[idx] * s + 16;
        } else {
            static const int kClocks[4] = {1041, 529, 273, 145};
            m = kClocks[idx] * s + 16;
        }
    }
    if (f == 0 || e == 0) return StoreRefresh(0);
    return LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs,
                           static_cast<uint16_t>(3 * n + 69), m, GetCompensateTime(), PeriodMs(e));
}

// The length from CalMaxLenMYChip32 is counted twice. The short mode is read from bit 0 of byte 8,
// not of byte 2 as in the MYChip method.
int CChipParamCalculator::CalRefreshFreqMY9366() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMYChip32();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    const double m = (Bit(cc[8], 0) ? 129 : 513) * s;
    return LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs, static_cast<uint16_t>(2 * n), m,
                           GetCompensateTime(), PeriodMs(fh));
}

int CChipParamCalculator::CalRefreshFreqMY9376() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMYChip32();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    // Any non-zero value of the two low bits selects the short mode, so codes 1, 2 and 3 give the
    // same rate.
    const double m = ((cc[8] & 3) ? 257 : 513) * s;
    return LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs, static_cast<uint16_t>(2 * n), m,
                           GetCompensateTime(), PeriodMs(fh));
}

// Each line takes 4096 gray clocks with no register to shorten it, so the rate changes only with
// the dividers, the scan mode, the data length and the times taken from the frame.
int CChipParamCalculator::CalRefreshFreqTLC5946() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMYChip32();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    return LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs, static_cast<uint16_t>(2 * n),
                           4096 * s, GetCompensateTime(), PeriodMs(fh));
}

int CChipParamCalculator::CalRefreshFreqMY9373() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMYChip32();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    // Each step of the code halves the main part of the count and keeps one clock on top.
    static const int kClocks[4] = {513, 257, 129, 65};
    return LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs, static_cast<uint16_t>(2 * n),
                           kClocks[cc[8] & 3] * s, GetCompensateTime(), PeriodMs(fh));
}

// Unlike its neighbours, this method takes neither the frame reserve nor the compensation time
// into account, so the closing time and the gray clocks alone make up a refresh.
int CChipParamCalculator::CalRefreshFreqMY9748() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMYChip32();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    static const int kClocks[4] = {514, 258, 130, 66};
    return LineTimeRefresh(kF0Long - GetBKTime(), static_cast<uint16_t>(2 * n),
                           kClocks[cc[2] & 3] * s, 0.0, PeriodMs(fh));
}

namespace {
// Gray clocks of the code-3 line-time rows read from bits 21 and 22 of the first word.
double Code3GrayClocks(unsigned chip, const SChipCustom& cc, double s) {
    // The two bits are not ordered by length for chip 221: code 0 is the shortest with 67 clocks,
    // code 1 the longest with 515, and from there the count falls again.
    const unsigned i = Bits(cc[2], 5, 6);
    if (chip == 221) {
        static const int kClocks[4] = {67, 515, 259, 131};
        return kClocks[i] * s;
    }
    // SM16169S: only the two shortest modes are defined.
    if (i == 3) return 129 * s;
    // Codes 0 and 1 fall through to 0 gray clocks, which leaves only closing time and compensation
    // in the divisor of LineTimeRefresh.
    if (i == 2) return 257 * s;
    return 0;
}
}  // namespace

// Passes the fixed number 221 to pick its row in Code3GrayClocks, so the row does not depend on
// the configured chip type.
int CChipParamCalculator::CalRefreshFreqSM16359() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMBIChip16_3();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    return LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs,
                           static_cast<uint16_t>(3 * n + 69), Code3GrayClocks(221, cc, s),
                           GetCompensateTime(), PeriodMs(fh));
}

// Differs from the SM16359 method only in the number 222, which leads Code3GrayClocks past the
// table to the two short modes.
int CChipParamCalculator::CalRefreshFreqSM16169S() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMBIChip16_3();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    return LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs,
                           static_cast<uint16_t>(3 * n + 69), Code3GrayClocks(222, cc, s),
                           GetCompensateTime(), PeriodMs(fh));
}

int CChipParamCalculator::CalRefreshFreqAPE5054() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMBIChip16_3();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    // Exponents of two: codes 0 to 3 give 256, 512, 1024 and again 256 gray clocks per line.
    static const int kExp[4] = {8, 9, 10, 8};
    const double m = s * (1 << kExp[Bits(cc[11], 3, 4)]);
    return LineTimeRefresh(kF0Long - GetBKTime() - kFrameReserveMs,
                           static_cast<uint16_t>(3 * n + 69), m, GetCompensateTime(), PeriodMs(fh));
}

// Takes its compensation from GetCompensateTimeEx, where the other line-time methods use
// GetCompensateTime.
int CChipParamCalculator::CalRefreshFreqCNS7153() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const int n = CalMaxLenMBIChip16_3();
    if (f == 0 || fh == 0) return StoreRefresh(0);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    static const int kClocks[4] = {1034, 522, 266, 138};
    const float h = static_cast<float>(GetBKTime());
    // The subtraction is done in single precision before it widens to double. A change to double
    // constants could shift a result that lies close to the middle between two multiples of 60.
    const float head = (16.666668f - h) - 0.091f;
    return LineTimeRefresh(head, static_cast<uint16_t>(3 * n + 69), kClocks[Bits(cc[3], 4, 5)] * s,
                           GetCompensateTimeEx(), PeriodMs(fh));
}

// Gray-clock-limited methods ----------------------------------------------

// One scan line: round(gray clock in MHz to one decimal / 1024 clocks).
int CChipParamCalculator::StaticGrayRefresh() {
    // Used when there is one scan line, so neither the data length nor the closing time matters. A
    // divider of 8 gives 156.25, rounded to 156, then 15.6 MHz / 1024 = 15234 Hz. The result is
    // not snapped to a multiple of 60.
    const unsigned fc = CustomDivider(m_pParamRcvGeneral->GetChipCustom());
    if (fc == 0) return StoreRefresh(0);
    // 125 MHz is the rate of the 8 ns base period; the factor 10 makes the rounding keep one
    // decimal of the MHz value.
    const double r = RoundInt(10.0 * 125.0 / fc);
    return StoreRefresh(RoundInt(r / 10.0 * 1e6 / 1024.0));
}

// MBI5041/5042-type timing: lenCode 7 or 11, blockClocks 256 or 160.
int CChipParamCalculator::GrayLimitedRefresh(int lenCode, int blockClocks) {
    // Compares the time a line needs for its gray clocks with the time needed to shift its data,
    // and lets the longer one set the refresh time. The length code chooses the data length
    // method: 11 takes the MBIA043 one, any other value the MBI5041/5042 one.
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fc = CustomDivider(cc);
    const int n = lenCode == 11 ? CalMaxLenMBIA043() : CalMaxLenMBI5041_5042();
    const int split = m_pParamRcvGeneral->GetSplitSegment();
    if (f == 0 || fc == 0 || split == 0) return StoreRefresh(0);
    // Clocks per split segment. The scan length is cut to 16 bits and the division drops a
    // remainder, which is why a split of 0 has to be refused above.
    const long long l = static_cast<uint16_t>(m_pParamRcvGeneral->GetCardScanLen()) / split;
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    const double z = m_pParamRcvGeneral->GetRcvtCloseTime();
    const double e = PeriodMs(fc);
    // Gray time of one line in milliseconds: 1024 gray clocks plus the closing time.
    const double r = 1024 * e + 8 * z / 1e6;
    const double t = PeriodMs(f);
    const float h = static_cast<float>(GetBKTime());
    const double head = static_cast<float>(16.7 - h) - (n + 23) * e;
    // Only full groups of 16 count. A length of 128 gives 8 groups, which is 2048 shift clocks at
    // 256 per group or 1280 at 160.
    const double blocks = static_cast<double>(l / 16) * blockClocks;
    double divisor;
    // If the gray time is longer, S gray times make up the refresh; otherwise S shift times do. In
    // both cases one transfer of l + 15 shift clocks and the compensation are added once.
    if (r > blocks * t)
        divisor = r * s + t * (l + 15) + GetCompensateTime();
    else
        divisor = GetCompensateTime() + t * (l + blocks * s + 15);
    if (divisor == 0.0) return StoreRefresh(0);
    return StoreRefresh(MultipleOf60(head / divisor * 60.0));
}

// Weighs gray time against shift time like GrayLimitedRefresh, but with register options for both,
// and takes the larger through max.
int CChipParamCalculator::CalRefreshFreqMBI5041B() {
    if (m_pParamRcvGeneral->FromChipGetScanMode() == 1) return StaticGrayRefresh();
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fc = CustomDivider(cc);
    const int n = CalMaxLenMBI5041B();
    const int split = m_pParamRcvGeneral->GetSplitSegment();
    if (f == 0 || fc == 0 || split == 0) return StoreRefresh(0);
    const long long l = static_cast<uint16_t>(m_pParamRcvGeneral->GetCardScanLen()) / split;
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    const double z = m_pParamRcvGeneral->GetRcvtCloseTime();
    const double a = PeriodMs(f);
    // Bit 3 of byte 3 halves the gray clocks of a line from 1024 to 512; the closing time is added
    // in either mode.
    const double eg = PeriodMs(fc) * (Bit(cc[3], 3) ? 512 : 1024) + 8 * z / 1e6;
    // Here the length is not cut to full groups of 16: each of the l clocks counts 16 times, or 10
    // times when bit 1 of byte 3 is set.
    const double b = l * a * (Bit(cc[3], 1) ? 10 : 16);
    const float h = static_cast<float>(GetBKTime());
    const double head = static_cast<float>(16.7 - h) - kFrameReserveMs - (n + 23) * a;
    const double divisor = s * std::max(eg, b) + GetCompensateTime();
    if (divisor == 0.0) return StoreRefresh(0);
    // A further 174 shift clocks come off the head, which together with the 23 above makes n + 197
    // clocks that are not available for refreshing.
    return StoreRefresh(MultipleOf60((-174 * a + head) / divisor * 60.0));
}

int CChipParamCalculator::CalRefreshFreqMBI5041_5042() {
    // Only chip 16 takes the one-line shortcut. The other chips of its group, 29 and 83, go
    // through the full timing even with a single scan line.
    if (m_pParamRcvGeneral->GetChipType() == 16 && m_pParamRcvGeneral->FromChipGetScanMode() == 1)
        return StaticGrayRefresh();
    return GrayLimitedRefresh(7, 256);
}

int CChipParamCalculator::CalRefreshFreqMY9262() {
    return GrayLimitedRefresh(7, 256);
}

int CChipParamCalculator::CalRefreshFreqMBI5030() {
    return GrayLimitedRefresh(7, 256);
}

int CChipParamCalculator::CalRefreshFreqMBI5040() {
    return GrayLimitedRefresh(7, 256);
}

// The only caller with length code 11 and 160 clocks per group; the shorter groups make it less
// likely that the shift time sets the rate.
int CChipParamCalculator::CalRefreshFreqMBIA043() {
    return GrayLimitedRefresh(11, 160);
}

// Follows the timing of GrayLimitedRefresh, but reads no gray clock divider. The gray clock is
// derived from the shift clock, so only f and the split are checked for zero.
int CChipParamCalculator::CalRefreshFreqSUM2028() {
    if (m_pParamRcvGeneral->FromChipGetScanMode() == 1) return StaticGrayRefresh();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const int n = CalMaxLenMBI5041_5042();
    const int split = m_pParamRcvGeneral->GetSplitSegment();
    if (f == 0 || split == 0) return StoreRefresh(0);
    const long long l = static_cast<uint16_t>(m_pParamRcvGeneral->GetCardScanLen()) / split;
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    const double o = 8.0 * m_pParamRcvGeneral->GetRcvtCloseTime() / 1e6;
    const double r = PeriodMs(f);
    // Chooses the gray period so that 1024 of them fill the shift time of a line, 16 clocks for
    // each of its l, plus the closing time. With l = 128 and no closing time that is 2048 shift
    // periods over 1024 gray clocks, or 2 each.
    const double t = (l * r * 16 + o) / 1024;
    const float h = static_cast<float>(GetBKTime());
    const double head = static_cast<float>(16.7 - h) - (n + 23) * t;
    const double blocks = static_cast<double>(l / 16) * 256;
    double divisor;
    // As t is sized from the shift time, the gray side wins whenever there is a closing time.
    // Without one, it still wins if l is not a multiple of 16; at an exact multiple the sides are
    // equal and the second branch runs.
    if (1024 * t + o > blocks * r)
        divisor = (1024 * t + o) * s + r * (l + 15) + GetCompensateTime();
    else
        divisor = GetCompensateTime() + r * (l + blocks * s + 15);
    if (divisor == 0.0) return StoreRefresh(0);
    return StoreRefresh(MultipleOf60(head / divisor * 60.0));
}

int CChipParamCalculator::CalRefreshFreqCNS7253() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    const double z = m_pParamRcvGeneral->GetRcvtCloseTime();
    // This extended type counts whole refreshes in 8 ns periods of a fixed 60 Hz frame, whatever
    // the input frame rate index is. With S = 32, ctrl[7] = 0, Z = 100, fh = 4 and f = 6, one
    // refresh takes 32 * (100 + 276 + 5) = 12192 periods, 169 fit into 2071514, and the rate is
    // 10140.
    if (m_pParamRcvGeneral->GetChipTypeEx() == 266) {
        const SChipControl ctrl = m_pParamRcvGeneral->GetChipControl();
        const double q = s * (ctrl[7] + z + 69.0 * fh + 5);
        if (q <= 0.0) return StoreRefresh(0);
        return StoreRefresh(60 * TruncInt(std::floor((2072000.0 - 81.0 * f) / q)));
    }
    if (f == 0 || fh == 0 || s == 0) return StoreRefresh(0);
    const double t = PeriodMs(fh);
    const float h = static_cast<float>(GetBKTime());
    // The other types lose 6 gray periods and 40 shift periods from the frame and spend 133 gray
    // clocks plus the closing time on each line. Compensation and frame reserve are not part of
    // this formula.
    const double x = (-6 * t + static_cast<float>(-40 * PeriodMs(f)) + (16.666668f - h)) /
                     (s * (133 * t + 8 * z / 1e6)) * 60;
    return StoreRefresh(MultipleOf60(x));
}

// Frame-table methods -----------------------------------------------------

int CChipParamCalculator::CalRefreshFreqMBI5254() {
    // Base method for a whole family: the methods that follow forward here, and so does MBI5754 in
    // one of its modes, so a change affects all of them. The line length comes from GetGclkCount,
    // and control bytes 7 to 9 add plain 8 ns periods to each line, not multiplied by the divider.
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const SChipControl ctrl = m_pParamRcvGeneral->GetChipControl();
    const unsigned fh = DividerWithOverride(cc, m_pParamRcvGeneral->GetSerialClockFrequency());
    return StoreRefresh(FrameTableRefresh(42, fh, GetGclkCount(), ctrl[7] + ctrl[8] + ctrl[9], true,
                                          nullptr, nullptr));
}

int CChipParamCalculator::CalRefreshFreqMBI5051() {
    return CalRefreshFreqMBI5254();
}
int CChipParamCalculator::CalRefreshFreqMBI5151Chip() {
    return CalRefreshFreqMBI5254();
}
int CChipParamCalculator::CalRefreshFreqMBI5152Chip() {
    return CalRefreshFreqMBI5254();
}
int CChipParamCalculator::CalRefreshFreqMBI5153() {
    return CalRefreshFreqMBI5254();
}
int CChipParamCalculator::CalRefreshFreqMBI5051B() {
    return CalRefreshFreqMBI5254();
}
int CChipParamCalculator::CalRefreshFreqMBI5353() {
    return CalRefreshFreqMBI5254();
}
int CChipParamCalculator::CalRefreshFreqMBI5359() {
    return CalRefreshFreqMBI5254();
}
int CChipParamCalculator::CalRefreshFreqMBI5253() {
    return CalRefreshFreqMBI5254();
}
int CChipParamCalculator::CalRefreshFreqMBI5759() {
    return CalRefreshFreqMBI5254();
}
int CChipParamCalculator::CalRefreshFreqMBI5354() {
    return CalRefreshFreqMBI5254();
}

namespace {
int Sm163GrayClocks(const SChipCustom& cc, bool long16259) {
    static const int k16259[4] = {1027, 515, 259, 131};
    static const int k16369[4] = {67, 515, 259, 131};
    // The two tables differ at code 0 alone, where SM16259 has its longest mode with 1027 clocks
    // and the others their shortest with 67. Picking the wrong table therefore shows up in that
    // mode only.
    const unsigned i = Bits(cc[2], 5, 6);
    return long16259 ? k16259[i] : k16369[i];
}
}  // namespace

// Keeps the frame-table scheme with 42 data clocks, but reads the line length from its register
// mode instead of GetGclkCount and adds no extra periods.
int CChipParamCalculator::CalRefreshFreqSM16259() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned fh = DividerWithOverride(cc, m_pParamRcvGeneral->GetSerialClockFrequency());
    return StoreRefresh(
        FrameTableRefresh(42, fh, Sm163GrayClocks(cc, true), 0, true, nullptr, nullptr));
}

int CChipParamCalculator::CalRefreshFreqSM16369() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned fh = DividerWithOverride(cc, m_pParamRcvGeneral->GetSerialClockFrequency());
    return StoreRefresh(
        FrameTableRefresh(42, fh, Sm163GrayClocks(cc, false), 0, true, nullptr, nullptr));
}

// Like SM16369, with control byte 7 plus one added to each line as extra 8 ns periods.
int CChipParamCalculator::CalRefreshFreqSM16380() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const SChipControl ctrl = m_pParamRcvGeneral->GetChipControl();
    const unsigned fh = DividerWithOverride(cc, m_pParamRcvGeneral->GetSerialClockFrequency());
    return StoreRefresh(
        FrameTableRefresh(42, fh, Sm163GrayClocks(cc, false), ctrl[7] + 1, true, nullptr, nullptr));
}

namespace {
// Bits 0 to 6 of the three refresh-count registers P[5..7] take the count minus one.
void WritePeriodCount(SChipCustomPlus& p, unsigned t) {
    // Bit 7 of each register is kept, since it does not belong to the count. The caller has
    // already taken one off: for 20 refreshes it passes 19, and a register of 0x80 becomes 0x93.
    for (int i : {5, 6, 7}) p[i] = static_cast<uint8_t>((p[i] & 0x80) | (t & 0x7F));
}
}  // namespace

// Calculates the rate and writes the matching refresh count into the chip registers, so that both
// describe the same timing. The serial clock divider is used directly, without an override from
// the custom block.
int CChipParamCalculator::CalRefreshFreqICN2055() {
    SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    SICN2055Custom overlay(p);
    // Three register groups each define a scan cycle length. The longest one decides, because a
    // line cannot end before the slowest group is done.
    const int level = std::max({overlay.CalcScanCycleLevel(49, 21, 53, 45),
                                overlay.CalcScanCycleLevel(50, 22, 54, 46),
                                overlay.CalcScanCycleLevel(51, 23, 55, 47)});
    int periods = 0;
    const int rate = FrameTableRefresh(81, m_pParamRcvGeneral->GetSerialClockFrequency(), level, 0,
                                       true, &periods, nullptr);
    // Seven bits hold the count minus one, so 20 refreshes are written as 19 and counts from 128
    // on as 127. The limit applies to the registers alone; the returned rate comes from the full
    // count.
    WritePeriodCount(p, periods < 128 ? static_cast<unsigned>(periods - 1) & 0x7F : 127);
    m_pParamRcvGeneral->SetChipCustomPlus(p);
    return StoreRefresh(rate);
}

int CChipParamCalculator::CalRefreshFreqSM16389() {
    SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // Chip 272 arrives here through CalRefreshFreqSM16509 and lays out its registers differently,
    // so the scan cycle level must be read through its own overlay.
    const int level = m_pParamRcvGeneral->GetChipType() == 272
                          ? SSM16509ChipCustomPlus(p).GetScanCycleLevel()
                          : SSM16389ChipCustomPlus(p).GetScanCycleLevel();
    int p0 = 0;
    const int rate = FrameTableRefresh(81, m_pParamRcvGeneral->GetSerialClockFrequency(), level, 0,
                                       true, nullptr, &p0);
    // The registers take the count before the decoder time is subtracted, while the returned rate
    // uses the one after it. The register count can therefore be higher than the rate suggests.
    WritePeriodCount(p, p0 < 128 ? static_cast<unsigned>(p0 - 1) & 0x7F : 127);
    m_pParamRcvGeneral->SetChipCustomPlus(p);
    return StoreRefresh(rate);
}

int CChipParamCalculator::CalRefreshFreqDP5525() {
    SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    int best = 0;
    for (int k = 0; k < 3; ++k) {
        // Clock length of one of three register sets: both nibbles of p[13 + k] count twice, the
        // low seven bits of p[9 + k] four times, plus 8. With 0x35 and 60 this is 2 * 8 + 240 + 8
        // = 264.
        const int a = 2 * ((p[13 + k] & 0x0F) + (p[13 + k] >> 4)) + 4 * (p[9 + k] & 0x7F) + 8;
        // The length is divided by a 3-bit divider plus one, dropping the remainder, and the
        // largest of the three is kept. A register value of 1 turns 264 into 132.
        best = std::max(best, a / ((p[17 + k] & 7) + 1));
    }
    int periods = 0;
    // The returned rate is ignored on purpose: the count is limited afterwards, and the rate has
    // to be worked out again from the limited count.
    FrameTableRefresh(81, m_pParamRcvGeneral->GetSerialClockFrequency(), best, 0, false, &periods,
                      nullptr);
    // The chip counts at most 64 refresh periods per frame.
    periods = std::min(periods, 64);
    const SFrameRow row = FrameRow(m_pParamRcvGeneral->GetInPutFrameRateIndex());
    // From 192 on, that is with both top bits of p[41] set, the registers are left untouched and
    // only the rate is calculated.
    if (p[41] <= 191) {
        // Without this check a count of 0 would become -1 and fill the seven bits with 127.
        if (periods != 0) WritePeriodCount(p, static_cast<unsigned>(periods - 1) & 0x7F);
        m_pParamRcvGeneral->SetChipCustomPlus(p);
    }
    // Uses the limited count: 90 possible refreshes at 60 Hz become 64 and give 3840.
    return StoreRefresh(row.rate * periods);
}

// Builds the line length from the pulse and gap registers of three sets, converts it with a clock
// ratio, and writes back a two-bit range code that depends on the resulting refresh count.
int CChipParamCalculator::CalRefreshFreqHX8864() {
    SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // Twice the low five bits of two registers plus four times the upper nibble of a third. The
    // largest possible sum is 62 + 62 + 60 = 184, so the modulo 256 further down does not alter
    // it.
    const int ua = ((2 * p[9]) & 62) + ((2 * p[17]) & 62) + 4 * (p[21] >> 4);
    const int ub = ((2 * p[10]) & 62) + ((2 * p[18]) & 62) + 4 * (p[22] >> 4);
    const int y = 2 * (p[11] & 0x1F) + 2 * (p[19] & 0x1F) + 4 * (p[23] >> 4);
    const int u = 1024 >> (p[5] & 3);
    const unsigned o = p[53];
    // p[53] packs three fields. Bits 6 and 7 give alpha and bits 4 and 5 give beta, each 1, 2 or 4
    // with codes 2 and 3 alike; bits 1 to 3 plus 9 form the multiplier. For 0x52 the ratio is 10 /
    // (2 * 2) = 2.5.
    const int alpha = o < 64 ? 1 : o <= 127 ? 2 : 4;
    const int beta = (o & 0x30) == 0 ? 1 : ((o >> 4) & 3) == 1 ? 2 : 4;
    const float ratio = static_cast<float>((((o >> 1) & 7) + 9)) / static_cast<float>(alpha * beta);
    const int longest = std::max({ua % 256, ub % 256, y});
    // Rounded up, since a started clock has to be finished before the line ends. A longest set of
    // 40 with u = 512 gives 568 / 2.5 = 227.2, so 228 clocks.
    const float lineClocks = std::ceil(static_cast<float>(longest + u + 16) / ratio);
    int periods = 0;
    const int rate = FrameTableRefresh(81, m_pParamRcvGeneral->GetSerialClockFrequency(),
                                       lineClocks, 0, true, &periods, nullptr);
    const float unit = 1024.0f / static_cast<float>(1 << (p[5] & 3));
    // Total gray clocks per line over the whole frame: 20 refreshes of 512 clocks make 10240.
    const int mc = TruncInt(periods * unit);
    // The code falls as the total grows: 3 up to 8192, 2 up to 16384, 1 up to 32768 and 0 beyond
    // that. The 10240 of the example select 2.
    const unsigned top = mc < 8193 ? 3 : mc < 16385 ? 2 : mc < 32769 ? 1 : 0;
    // Only the two top bits change; the low six bits of these registers keep their settings.
    for (int i : {5, 6, 7}) p[i] = static_cast<uint8_t>((p[i] & 0x3F) | (top << 6));
    m_pParamRcvGeneral->SetChipCustomPlus(p);
    return StoreRefresh(rate);
}

int CChipParamCalculator::CalRefreshFreqICN2053() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const bool d2163 = m_pParamRcvGeneral->GetChipType() == 207;
    const unsigned s = m_pParamRcvGeneral->FromChipGetScanMode();
    // With one scan line the rate is a fixed number per chip, and neither clock nor input frame
    // rate enters it.
    if (s == 1) return StoreRefresh(d2163 ? 3840 : 30720);
    unsigned m = Bits(cc[3], 4, 5);
    // The FM6363 series is calculated with the shortest mode, whatever its register bits say.
    if (m_pParamRcvGeneral->IsFM6363Series()) m = 3;
    static const int k2163[4] = {522, 266, 138, 74};
    static const int k2053[4] = {1034, 522, 266, 138};
    const double n0 = d2163 ? k2163[m] : k2053[m];
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned fh = DividerWithOverride(cc, f);
    const SFrameRow row = FrameRow(m_pParamRcvGeneral->GetInPutFrameRateIndex());
    // Same kind of sum as in FrameTableRefresh, but without the LS973x handling and without extra
    // periods, so changes there do not reach this method.
    const double q = (fh * n0 + m_pParamRcvGeneral->GetRcvtCloseTime() + 5) * s;
    if (q <= 0.0) return StoreRefresh(0);
    const int p = TruncInt((row.periods - 81.0 * f - GetBKTime()) / q);
    return StoreRefresh(row.rate * p);
}

// Register-defined rates --------------------------------------------------

int CChipParamCalculator::CalRefreshFreqICN2076() {
    // Works the other way round from the methods above: the register fixes the refresh count, and
    // the method then finds how many clocks a line may take at that rate and writes them back.
    SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const int g = (p[1] & 0x7F) + 1;
    // Stored at once, because the rate is valid even if a zero divider or scan mode skips the line
    // calculation below. Seven bits plus one allow 60 to 7680 Hz.
    StoreRefresh(60 * g);
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    if (f != 0 && s != 0) {
        const float h = static_cast<float>(GetBKTime());
        const double z = m_pParamRcvGeneral->GetRcvtCloseTime();
        const double head = static_cast<double>(16.666668f - h) - kFrameReserveMs;
        // head / g is the time of one refresh. Taking off the compensation and the closing time of
        // all S lines and dividing by the clock period times S leaves the clocks for one line,
        // rounded down so that the lines still fit.
        const int n =
            TruncInt((head / g - GetCompensateTimeEx() - 8 * z * s / 1e6) / (PeriodMs(f) * s));
        SICN2076CustomPlus overlay(p);
        overlay.SetLineGraylevelByNDclk(n);
        // The new line level was set in the overlay, so it has to be copied back into p before the
        // block is stored.
        p = overlay.ToBlock();
    }
    m_pParamRcvGeneral->SetChipCustomPlus(p);
    return m_nRefreshFreq;
}

int CChipParamCalculator::CalRefreshFreqICN2200() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // The low seven bits hold the refresh count minus one at 60 Hz, so 31 gives 1920.
    return StoreRefresh((p[6] & 0x7F) * 60 + 60);
}

int CChipParamCalculator::CalRefreshFreqMBI5850() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const bool b7 = Bit(p[1], 7);
    // Bit 6 halves the rate and bit 7 doubles it, so both set and both clear give the same 3840.
    if (Bit(p[1], 6)) return StoreRefresh(b7 ? 3840 : 1920);
    return StoreRefresh(b7 ? 7680 : 3840);
}

int CChipParamCalculator::CalRefreshFreqMBI5850B() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const bool b2 = Bit(p[5], 2);
    // Either of bits 4 and 5 is enough to halve the rate. Bit 2 doubles it.
    if (p[5] & 0x30) return StoreRefresh(b2 ? 3840 : 1920);
    return StoreRefresh(b2 ? 7680 : 3840);
}

int CChipParamCalculator::CalRefreshFreqMBI6328() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    static const int kRates[4] = {60, 480, 960, 1920};
    return StoreRefresh(kRates[(p[0] >> 1) & 3]);
}

int CChipParamCalculator::CalRefreshFreqTLC6983() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    // Three bits that straddle no field boundary here give steps of 960 Hz from 960 to 7680; a
    // code of 3 means 3840.
    return StoreRefresh(static_cast<int>((Q1(cc) >> 45) & 7) * 960 + 960);
}

int CChipParamCalculator::CalRefreshFreqMBI5264() {
    int frames = 0;
    int gclk = 0;
    // Fills both outputs, but the rate needs just the first; the second is dropped.
    m_pParamRcvGeneral->GetMBI5264ScrambleAndGclk(frames, gclk);
    return StoreRefresh(60 * frames);
}

int CChipParamCalculator::CalRefreshFreqMBI5754() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // Mode 0 uses the frame-table method shared with MBI5254, and each other mode has a separate
    // calculation.
    if ((p[0] & 3) == 0) return CalRefreshFreqMBI5254();
    return CalRefreshFreqMBI5754_DLL();
}

int CChipParamCalculator::CalRefreshFreqXM11202G() {
    const SFrameRow row = FrameRow(m_pParamRcvGeneral->GetInPutFrameRateIndex());
    const int r = m_pParamRcvGeneral->GetXM11202GRegData().GetRefreshRate();
    // The register holds the count minus one and the sum is cut to 8 bits. At 50 Hz input a
    // register value of 31 gives 1600, while 255 wraps to 0.
    return StoreRefresh(row.rate * ((r + 1) & 0xFF));
}

int CChipParamCalculator::CalRefreshFreqDP3263() {
    const SFrameRow row = FrameRow(m_pParamRcvGeneral->GetInPutFrameRateIndex());
    // The value of GetSumChipCurrent serves as the number of refreshes per input frame in this
    // formula.
    return StoreRefresh(row.rate * m_pParamRcvGeneral->GetSumChipCurrent());
}

int CChipParamCalculator::CalRefreshFreqICND2112() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    if (f == 0) return StoreRefresh(0);
    const uint32_t w = Le32(cc, 0);
    // One line group takes a 4-bit count, 32 shifted by a 2-bit code, and one more clock. With 7
    // and code 2 that is 7 + 128 + 1 = 136.
    const double lineClocks = ((w >> 17) & 0xF) + 32.0 * (1u << ((w >> 21) & 3)) + 1;
    // Adding 30 here makes the cut to a multiple of 60 below round to the nearest one. With f = 8,
    // 136 clocks and a byte 8 field of 7, 14361.2 becomes 14391.2 and ends as 14340.
    const double x = 125.0 / f * 1e6 / lineClocks / (((cc[8] >> 3) & 7) + 1) + 30;
    return StoreRefresh(TruncInt(std::round(x) / 60) * 60);
}

int CChipParamCalculator::CalRefreshFreqICND2100() {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    if (f == 0) return StoreRefresh(0);
    // One refresh is 128 clocks, with no regard to scan mode or data length. A divider of 8 gives
    // 122070, which is not snapped to 60.
    return StoreRefresh(TruncInt(125.0 / f * 1e6 / 128));
}

int CChipParamCalculator::CalRefreshFreqMBISCLChip() {
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const unsigned s = m_pParamRcvGeneral->FromChipGetScanMode();
    if (f == 0 || s == 0) return StoreRefresh(0);
    const double x = 125.0 / f * 1e6 * 4 / (2259.0 * s);
    const int b = TruncInt(x / 60) * 60;
    // Rounds to the nearest multiple of 60, but an exact middle goes down, unlike in MultipleOf60.
    // With f = 8 and S = 32, x is 864.6 and the result 840.
    return StoreRefresh(x - b > 30 ? b + 60 : b);
}

int CChipParamCalculator::CalRefreshFreqHBS1920() {
    const float len = m_pParamRcvGeneral->GetCardScanLen();
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    // The constant 80 keeps the divisor above zero even for an empty scan length, so no check is
    // needed. A length of 128 with one line gives 1e6 / 2640, cut to 378.
    return StoreRefresh(TruncInt(1e6f / (len * s * 20.0f + 40.0f + 40.0f)));
}

int CChipParamCalculator::CalRefreshFreqHBS2918() {
    const float len = m_pParamRcvGeneral->GetCardScanLen();
    const float s = m_pParamRcvGeneral->FromChipGetScanMode();
    const float d = len * s * 40.0f;
    // There is no constant part in this divisor, so a zero length or scan mode has to be caught
    // here.
    if (d == 0.0f) return StoreRefresh(0);
    return StoreRefresh(TruncInt(1e6f / d));
}

int CChipParamCalculator::CalRefreshFreqTM2908() {
    const double len = m_pParamRcvGeneral->GetCardScanLen();
    if (len == 0) return StoreRefresh(0);
    // Equals 25000 / length, cut to an integer: 128 gives 195. The scan mode has no influence.
    return StoreRefresh(TruncInt(1000 / (len * 0.04)));
}

// Clock-formula rates -----------------------------------------------------

int CChipParamCalculator::CalRefreshFreqSCL8080B2() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const uint64_t q = Q1(cc);
    const uint64_t q2 = Q2(cc);
    static const double kClock[8] = {127500000, 107290000, 97910000, 80470000,
                                     63750000,  53650000,  48960000, 40240000};
    static const int kDd[4] = {48, 112, 176, 240};
    static const int kEe[8] = {12, 13, 11, 10, 9, 9, 9, 9};
    static const int kFf[4] = {7, 9, 11, 7};
    // The table index joins two separate fields: bit 40 selects the upper four clocks, bits 54 and
    // 55 the entry within the half. Bit 40 set with code 1 gives index 5, 53.65 MHz.
    const double cl = kClock[4 * ((q >> 40) & 1) + ((q >> 54) & 3)];
    const double dd = kDd[(q2 >> 26) & 3];
    const double r = ((q >> 57) & 1) ? 32 : 64;
    const double ee = static_cast<double>(1u << kEe[(q2 >> 52) & 7]);
    const double ff = kFf[(q >> 43) & 3];
    const double gg = 2.0 * ((q2 >> 20) & 7);
    // The 4-bit value is split, with its upper half in bits 16 and 17 and its lower half in bits
    // 30 and 31. One is added, so the range is 1 to 16.
    const double kk = static_cast<double>(((((q >> 16) & 3) << 2) | ((q >> 30) & 3)) + 1);
    const double zz = ((q >> 63) & 1) ? gg : 0;
    // 428 - dd is at least 188, so the divisor cannot reach zero. With all fields zero it is 380 +
    // (4096 + 48 + 7) * 64 = 266044, and 64 * 127500000 / 266044 rounds to 30672.
    const double den = 428 - dd + (ee + dd + ff) * kk * (zz + r);
    return StoreRefresh(RoundInt((r + gg) * (cl / den)));
}

namespace {

// Gray-clock frequency table of the SCL8081 (MHz): base / divisor to two decimals.
double Scl8081Clock(unsigned index) {
    static const int kBase100[8] = {65280, 55040, 57600, 60160, 62720, 64000, 67840, 70400};
    static const int kDiv[16] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18};
    // These three entries differ by 0.01 MHz from what the division below yields: index 23, for
    // instance, would give 61.16. They have to be tested first.
    if (index == 23) return 61.15;
    if (index == 41) return 52.37;
    if (index == 105) return 61.68;
    // Bits 4 to 6 select the base, in hundredths of a MHz, and bits 0 to 3 the divisor. Index 0
    // gives 65280 / 2 = 32640 hundredths, or 326.4 MHz.
    const int b = kBase100[(index >> 4) & 7];
    const int d = kDiv[index & 15];
    const int hundredths = (2 * b + d) / (2 * d);  // b / d rounded, halves up
    return hundredths / 100.0;
}

}  // namespace

int CChipParamCalculator::CalRefreshFreqSCL8081() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const SChipCustomEX ex = m_pParamRcvGeneral->GetChipCustomEX();
    // The block holds two register sets 48 bytes apart, and bit 14 of the first extended word
    // picks the one that is used. All register numbers below are relative to that set.
    const unsigned first = (Le32(ex, 0) >> 14) & 1 ? 0 : 48;
    const uint8_t* r = p.data + first;
    const unsigned a9 = r[9];
    const unsigned b19 = r[19];
    // Several fields cross byte borders and are joined here: this one takes all of r[8] and the
    // top three bits of r[9], 11 bits in total. The low five bits of r[9] are a separate field
    // used in the divisor.
    const unsigned o = (a9 >> 5) | (r[8] << 3);
    // The mask leaves only bit 0 of r[18], which becomes bit 3 above the three top bits of r[19].
    const unsigned s = ((r[18] << 3) & 0xF) | (b19 >> 5);
    const unsigned v = (r[16] << 4) | (r[17] >> 4);
    const unsigned w = (r[13] >> 5) | (r[12] << 3);
    const unsigned e = (((r[0] << 2) & 0x3F) | (r[1] >> 6)) + 1;
    const unsigned pf = ((r[1] << 3) & 0x3F) | (r[2] >> 5);
    // The 6-bit field counts only if its enable bit is set; otherwise it adds nothing to l.
    const unsigned m = Bit(r[1], 3) ? pf : 0;
    // r[5] feeds two values: bit 0 switches l between 64 and 32, and bits 0 and 1 together set t
    // to 256, 512, 1024 or 2048. Changing bit 0 therefore moves both.
    const unsigned l = 1u << (6 - (r[5] & 1));
    const unsigned t = 1u << ((r[5] & 3) | 8);
    const unsigned y = (b19 >> 1) & 0xF;
    const double fr = Scl8081Clock(r[4] >> 1);
    const double num = fr * (l + m) * 1e6 * 12.5 / 12.8;
    // The sum is formed in double, so subtracting o cannot wrap around as it would in unsigned
    // arithmetic.
    const double den = static_cast<double>(l + m) * e * (y + s + o + v + t) + w +
                       (Bit(r[10], 7) ? (a9 & 0x1F) : 0) - static_cast<double>(o);
    if (den == 0.0) return StoreRefresh(0);
    return StoreRefresh(RoundInt(num / den));
}

int CChipParamCalculator::CalRefreshFreqMY9758() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const uint64_t q = Q1(cc);
    const unsigned fc = CustomDivider(cc);
    if (fc == 0) return StoreRefresh(0);
    const long long ms = 1ll << ((q >> 16) & 3);
    const long long pe = 1ll << ((q >> 24) & 1);
    // Clocks of one refresh: the part of a line is multiplied by a 5-bit count plus one and then
    // divided by pe. With ms = 4, a count of 16, pe = 2 and the other fields zero, this is (256 +
    // 30) * 16 / 2 = 2288. It is never below 79, so it can be divided by later.
    const long long gl = (1024 / ms + 4 * (cc[8] & 0xF) +
                          32 * static_cast<long long>((q >> 27) & 1) + 2 * (cc[9] >> 4) + 30) *
                         static_cast<long long>(((q >> 18) & 0x1F) + 1) / pe;
    const unsigned lk = m_pParamRcvGeneral->GetLockRefresh();
    // Frame length in nanoseconds. A non-zero 4-bit lock field shortens the frame by 20000 ns per
    // step, so 5 gives 16566667; with the field at zero a fixed 5000 ns comes off.
    const long long frame = ((lk >> 2) & 0xF) ? 16666667 - 20000ll * ((lk >> 2) & 0xF) : 16661667;
    const long long cycles = frame / (8ll * fc);
    // Integer division keeps whole refreshes before the factor 60. With fc = 4 there are 520677
    // cycles, 227 refreshes of 2288 clocks, and so 13620 Hz.
    return StoreRefresh(static_cast<int>((cycles / gl) * 60));
}

int CChipParamCalculator::CalRefreshFreqRT5965() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned fh = DividerWithOverride(cc, m_pParamRcvGeneral->GetSerialClockFrequency());
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    if (fh == 0 || s == 0) return StoreRefresh(0);
    double zl = m_pParamRcvGeneral->GetRcvtCloseTime();
    if (m_pParamRcvGeneral->IsLS973xSerialDecodingChip())
        zl += m_pParamRcvGeneral->GetCloseTimeEnable4051();
    // Clock period in nanoseconds, which is 8 * fh.
    const double ns = static_cast<float>(1000.0 / (125.0 / fh));
    const double line = s * (GetGclkCount() * ns + zl);
    if (line <= 0.0) return StoreRefresh(0);
    // Counts whole refreshes in a 60 Hz frame first and multiplies afterwards, so the result is a
    // multiple of 60. The input frame rate index is not consulted.
    return StoreRefresh(TruncInt(16666667.0 / line) * 60);
}

int CChipParamCalculator::CalRefreshFreqRT5967() {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned fc = CustomDivider(cc);
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    if (fc == 0 || s == 0) return StoreRefresh(0);
    static const int kShort[4] = {20, 68, 12, 36};
    static const int kLong[4] = {36, 132, 20, 68};
    const unsigned b = Bits(cc[3], 5, 6);
    // Bit 7 of byte 3 selects the short table, and bits 5 and 6 the entry, which is not sorted by
    // length.
    const double cg = Bit(cc[3], 7) ? kShort[b] : kLong[b];
    const double z = m_pParamRcvGeneral->GetRcvtCloseTime();
    // All in nanoseconds, hence the factor 8 on the closing time. With fc = 4, 68 clocks, Z = 50
    // and S = 32, a refresh takes 32 * (2176 + 400) = 82432 ns, so 202 fit and the rate is 12120.
    const double line = s * (1000.0 / (125.0 / fc) * cg + 8 * z);
    if (line <= 0.0) return StoreRefresh(0);
    return StoreRefresh(TruncInt(16666667.0 / line) * 60);
}

int CChipParamCalculator::CalRefreshFreqSM16509() {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // With bit 3 of p[69] clear the rate comes from the frame table, and the refresh count
    // registers are written on that path. With the bit set, the registers stay as they are.
    if (!Bit(p[69], 3)) return CalRefreshFreqSM16389();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    const double lv = SSM16509ChipCustomPlus(p).GetScanCycleLevel();
    const double s = m_pParamRcvGeneral->FromChipGetScanMode();
    if (f == 0) return StoreRefresh(0);
    // Duration of one refresh in seconds. A level of 512 with 32 lines and f = 8 takes 16384 /
    // 15625000 s, which gives 953 Hz.
    const double x = lv * s / (125.0 / f * 1e6);
    if (x == 0.0) return StoreRefresh(0);
    return StoreRefresh(TruncInt(1 / x));
}

// Either derives the refresh count from the frame time or takes it from FindMaxRefreshRate,
// depending on bit 4 of the high refresh style. Both ways put the count into p[24] and p[25], high
// byte first, and the block is written back at the end.
int CChipParamCalculator::CalRefreshFreqD8027() {
    SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const unsigned f = m_pParamRcvGeneral->GetSerialClockFrequency();
    int result = 0;
    if (m_pParamRcvGeneral->m_highRefreshStyle & 0x10) {
        // Gathers bit 1 of three registers into a 3-bit code: p[12] gives bit 2, p[6] bit 1 and
        // p[0] bit 0.
        const unsigned cb = ((p[12] * 2) & 4) | (p[6] & 2) | ((p[0] >> 1) & 1);
        // Codes 0 to 6 give 65536 down to 1024 by halving. Code 7 leaves the series and means 256,
        // not 512.
        const double xg = cb == 7 ? 256.0 : static_cast<double>(1u << (16 - cb));
        const int kq = TruncInt(xg - 1 + 6);
        // Clocks for one refresh. Code 6 gives kq = 1029, so 2058 clocks, or 4116 with bit 1 of
        // p[14] set, which halves the rate.
        const int q = Bit(p[14], 1) ? 4 * kq : 2 * kq;
        const int split = m_pParamRcvGeneral->GetSplitSegment();
        const int l = split ? static_cast<int>(m_pParamRcvGeneral->GetCardScanLen()) / split : 0;
        int nr = 0;
        // The frame in nanoseconds loses 3500 for each of the l clocks and another 105000. With l
        // = 128, f = 4 and q = 2058, 16013667 / 32 / 2058 gives 243 refreshes, hence 14580 Hz. A
        // zero f leaves the count at 0, and that is still written.
        if (f != 0) nr = TruncInt((16566667.0 - (l * 3500.0 + 105000)) / (8.0 * f) / q);
        p[24] = static_cast<uint8_t>((nr >> 8) & 0xFF);
        p[25] = static_cast<uint8_t>(nr & 0xFF);
        result = 60 * nr;
    } else {
        const int d = FindMaxRefreshRate();
        // p[26] extends the base count by an odd factor. With d = 4 and p[26] = 3, e is 28 and the
        // rate is 1680, or 3360 when bit 1 of p[14] is clear. Only this branch fills p[27] and
        // p[28], which hold e.
        const int e = (2 * p[26] + 1) * d;
        result = Bit(p[14], 1) ? 60 * e : 120 * e;
        p[24] = static_cast<uint8_t>((d >> 8) & 0xFF);
        p[25] = static_cast<uint8_t>(d & 0xFF);
        p[27] = static_cast<uint8_t>((e >> 8) & 0xFF);
        p[28] = static_cast<uint8_t>(e & 0xFF);
    }
    m_pParamRcvGeneral->SetChipCustomPlus(p);
    return StoreRefresh(result);
}
