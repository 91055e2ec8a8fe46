/*
 * Computes how long one refresh lasts as clock divider times clocks per line times scan mode.
 * GetOneRefreshTimeNormalScanNoBlank picks a formula by chip type, the formula finds the clocks
 * per line, often from a few register bits, and Store multiplies and writes both outputs. The
 * formulas differ mainly in which bits they read and in the small constant added to a power of
 * two. Nothing is cached between calls: the settings come from the parameter object each time.
 */
#include "OneRefreshTimeCalculator.h"

#include "ChipCalcMath.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"

using namespace chipcalc;

namespace {
// Clock for the formulas, as the divider helper returns it from the register copy and the serial
// clock frequency. SCL8060 is the one formula that bypasses it.
unsigned Fhat(CHWParamRcvGeneral* m) {
    return DividerWithOverride(m->GetChipCustom(), m->GetSerialClockFrequency());
}
// Two bits each halve a base of 512: neither set gives 512, one gives 256, both give 128. The 5253
// and 5754 formulas share it.
double Mbi5253Clocks(const SChipCustom& cc) {
    if (Bit(cc[8], 2)) return Bit(cc[3], 6) ? 128 : 256;
    return Bit(cc[3], 6) ? 256 : 512;
}
}  // namespace

COneRefreshTimeCalculator::COneRefreshTimeCalculator(CHWParamRcvGeneral* pParamRcvGeneral)
    : m_pParamRcvGeneral(pParamRcvGeneral) {}

COneRefreshTimeCalculator::~COneRefreshTimeCalculator() = default;

int COneRefreshTimeCalculator::Store(double clock, double lineClocks, double& period,
                                     double& unlit) {
    // With a clock of 10, 513 clocks per line and a scan mode of 16 this is 82080 periods, or
    // about 0.66 ms at 8 ns each.
    period = clock * lineClocks * m_pParamRcvGeneral->FromChipGetScanMode();
    // Set explicitly so that a caller's old value does not survive a successful call.
    unlit = 0.0;
    return 0;
}

// Both failure returns come before any formula runs, which is what keeps the outputs untouched. A
// new chip type needs a case here as well as a formula, otherwise it ends in the failure return.
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank(double& period, double& unlit) {
    // Tested before the chip type, so such a setup fails even when its type has a case below.
    if (m_pParamRcvGeneral->IsNormalChipInclueSerail()) return static_cast<int>(RC_GENERAL_FAILURE);
    // Aliases, not copies: the formulas write straight into the caller's variables.
    double& a = period;
    double& b = unlit;
    switch (m_pParamRcvGeneral->GetChipType()) {
        case 16:
        case 17:
        case 18:
        case 27:
        case 28:
        case 29:
        case 31:
        case 42:
        case 46:
        case 52:
        case 80:
        case 81:
        case 83:
            return GetOneRefreshTimeNormalScanNoBlank5042(a, b);
        case 20:
        case 24:
        case 25:
        case 54:
        case 57:
        case 64:
        case 137:
        case 139:
            return GetOneRefreshTimeNormalScanNoBlank9268Series(a, b);
        case 19:
        case 26:
        case 44:
        case 53:
        case 58:
        case 59:
        case 215:
            return GetOneRefreshTimeNormalScanNoBlankSCL8080(a, b);
        case 21:
        case 23:
            return GetOneRefreshTimeNormalScanNoBlankSCL8060(a, b);
        case 22:
            return GetOneRefreshTimeNormalScanNoBlankSCL8032(a, b);
        case 30:
        case 43:
        case 45:
        case 55:
        case 129:
        case 130:
        case 132:
        case 242:
            return GetOneRefreshTimeNormalScanNoBlankSUM2030(a, b);
        // Type 47 covers two register readings. Extended type 138 selects the table indexed by
        // bits 5 and 6 of byte 2, and any other value selects the two halving bits of the 5153.
        case 47:
            return m_pParamRcvGeneral->GetChipTypeEx() == 138
                       ? GetOneRefreshTimeNormalScanNoBlankSM16159(a, b)
                       : GetOneRefreshTimeNormalScanNoBlank5153(a, b);
        case 65:
            return GetOneRefreshTimeNormalScanNoBlank5051B(a, b);
        case 86:
            return GetOneRefreshTimeNormalScanNoBlankSM16369(a, b);
        case 131:
        case 197:
            return GetOneRefreshTimeNormalScanNoBlank5353(a, b);
        case 133:
        case 207:
            return GetOneRefreshTimeNormalScanNoBlankICN2053(a, b);
        case 196:
            return GetOneRefreshTimeNormalScanNoBlank5153(a, b);
        case 198:
            return GetOneRefreshTimeNormalScanNoBlankSM16259(a, b);
        case 199:
            return GetOneRefreshTimeNormalScanNoBlank5359(a, b);
        case 200:
            return GetOneRefreshTimeNormalScanNoBlank5253(a, b);
        case 202:
        case 227:
            return GetOneRefreshTimeNormalScanNoBlankKivrane231111(a, b);
        case 203:
            return GetOneRefreshTimeNormalScanNoBlankMY9748(a, b);
        case 206:
        case 226:
            return GetOneRefreshTimeNormalScanNoBlankCNS7153(a, b);
        case 210:
            return GetOneRefreshTimeNormalScanNoBlank5759(a, b);
        case 218:
            return GetOneRefreshTimeNormalScanNoBlank5254(a, b);
        case 221:
            return GetOneRefreshTimeNormalScanNoBlankSM16359(a, b);
        case 222:
            return GetOneRefreshTimeNormalScanNoBlankSM16169S(a, b);
        case 223:
            return GetOneRefreshTimeNormalScanNoBlank5354(a, b);
        case 224:
            return GetOneRefreshTimeNormalScanNoBlank5754(a, b);
        case 228:
            return GetOneRefreshTimeNormalScanNoBlank5264(a, b);
        case 245:
            return GetOneRefreshTimeNormalScanNoBlankAPE5054(a, b);
        default:
            // Includes the PWM chips whose period has no formula here: a caller
            // must not take its own starting values for a computed period.
            return static_cast<int>(RC_GENERAL_FAILURE);
    }
}

// Starts from 1025 clocks and shortens the line for certain chips. Types 18, 27 and 28 look at one
// register bit, 42 and 52 look at the gray level too, and the remaining types keep 1025.
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5042(double& period,
                                                                      double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    const bool b = Bit(cc[3], 6);
    double n = 1025;
    if ((chip == 18 || chip == 27 || chip == 28) && b) n = 513;
    if (chip == 42 || chip == 52) {
        // Just the low byte of the gray level counts. Level 16 gives 1025 or 513, level 14 gives
        // 513 or 257, and another level leaves 1025.
        const unsigned g = m_pParamRcvGeneral->GetGrayLevel() & 0xFF;
        if (g == 16 && b) n = 513;
        if (g == 14) n = b ? 257 : 513;
    }
    return Store(Fhat(m_pParamRcvGeneral), n, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSCL8032(double& period,
                                                                         double& unlit) {
    // An even 1024 clocks, without the extra one that the SCL8080 formula has.
    return Store(Fhat(m_pParamRcvGeneral), 1024, period, unlit);
}

// Takes the serial clock frequency as it stands, so whatever the divider helper would change has
// no effect on this period.
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSCL8060(double& period,
                                                                         double& unlit) {
    return Store(m_pParamRcvGeneral->GetSerialClockFrequency(), 1025, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSCL8060A7(double& period,
                                                                           double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankSCL8060(period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSCL8080(double& period,
                                                                         double& unlit) {
    return Store(Fhat(m_pParamRcvGeneral), 1025, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSUM2030(double& period,
                                                                         double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    // Values 0 to 3 give 1025, 512.5, 256.25 and 128.125 clocks. The division is in floating
    // point, so the fraction stays in the period; an integer table would give other results.
    return Store(Fhat(m_pParamRcvGeneral), 1025.0 / (1u << Bits(cc[2], 3, 4)), period, unlit);
}
// This method and the five after it forward to SUM2030. One that needs its own line length has to
// stop forwarding, since a change to SUM2030 reaches them all.
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSUM2130(double& period,
                                                                         double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankSUM2030(period, unlit);
}
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSUM2032(double& period,
                                                                         double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankSUM2030(period, unlit);
}
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSUM2031(double& period,
                                                                         double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankSUM2030(period, unlit);
}
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankCS2033(double& period,
                                                                        double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankSUM2030(period, unlit);
}
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSUM2033(double& period,
                                                                         double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankSUM2030(period, unlit);
}
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSUM2131(double& period,
                                                                         double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankSUM2030(period, unlit);
}

// One method for several register layouts: the chip type decides which byte and how many bits
// select the line length. The dispatcher brings types 20, 24, 25 and 57 to the default branch.
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank9268Series(double& period,
                                                                            double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    double n;
    switch (m_pParamRcvGeneral->GetChipType()) {
        case 139: {
            // 512 halved per step plus one clock: value 2 gives 128 + 1 = 129.
            static const int kClocks[4] = {513, 257, 129, 65};
            n = kClocks[Bits(cc[8], 0, 1)];
            break;
        }
        case 54:
            n = Bit(cc[8], 0) ? 128 : 512;
            break;
        case 64:
            // Any non-zero value of the two bits halves the line, so 1, 2 and 3 act alike.
            n = Bits(cc[8], 0, 1) ? 256 : 512;
            break;
        case 137:
            n = 512;
            break;
        default:
            n = Bit(cc[2], 0) ? 128 : 512;
            break;
    }
    return Store(Fhat(m_pParamRcvGeneral), n, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank9262(double& period,
                                                                      double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankSCL8080(period, unlit);
}
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5030(double& period,
                                                                      double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankSCL8080(period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSM16159(double& period,
                                                                         double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    // 1024 halved per step plus one clock, so value 3 means 128 + 1 = 129. A two-bit index cannot
    // leave the four entries.
    static const int kClocks[4] = {1025, 513, 257, 129};
    return Store(Fhat(m_pParamRcvGeneral), kClocks[Bits(cc[2], 5, 6)], period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5153(double& period,
                                                                      double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const bool b = Bit(cc[3], 6);
    // The same two halving bits as in Mbi5253Clocks with one clock more: 513, 257 or 129.
    const double n = Bit(cc[8], 2) ? (b ? 129 : 257) : (b ? 257 : 513);
    return Store(Fhat(m_pParamRcvGeneral), n, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSM16169S(double& period,
                                                                          double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const unsigned i = Bits(cc[2], 5, 6);
    // Value 3 means 129 clocks and value 2 means 257, as in the last two steps of the SM16159
    // table.
    return Store(Fhat(m_pParamRcvGeneral), i == 3 ? 129 : i == 2 ? 257 : 0, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSM16259(double& period,
                                                                         double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    // 1024 halved per step plus three clocks: value 1 gives 512 + 3 = 515.
    static const int kClocks[4] = {1027, 515, 259, 131};
    return Store(Fhat(m_pParamRcvGeneral), kClocks[Bits(cc[2], 5, 6)], period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSM16359(double& period,
                                                                         double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    // Follows the SM16259 table from value 1 on. Value 0 is the exception, the shortest line with
    // 64 + 3 = 67 clocks, so a shift cannot replace the table.
    static const int kClocks[4] = {67, 515, 259, 131};
    return Store(Fhat(m_pParamRcvGeneral), kClocks[Bits(cc[2], 5, 6)], period, unlit);
}
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankSM16369(double& period,
                                                                         double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankSM16359(period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankAPE5054(double& period,
                                                                         double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    // Values 0 and 3 both mean 256 clocks, and the lengths rise from 0 to 2, unlike the halving
    // tables of other chips.
    static const int kClocks[4] = {256, 512, 1024, 256};
    return Store(Fhat(m_pParamRcvGeneral), kClocks[Bits(cc[11], 3, 4)], period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5051B(double& period,
                                                                       double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    // Each set bit among the three halves 1024 once. Bits 6 and 7 of byte 3 set with bit 2 of byte
    // 8 clear give index 6 and 256 clocks.
    static const int kClocks[8] = {1024, 512, 512, 256, 512, 256, 256, 128};
    return Store(Fhat(m_pParamRcvGeneral), kClocks[2 * Bits(cc[3], 6, 7) + Bit(cc[8], 2)], period,
                 unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5353(double& period,
                                                                      double& unlit) {
    // The line length comes from the global chip configuration here, while Fhat still takes its
    // divider from the custom registers.
    const SChipGrobalConfig gc = m_pParamRcvGeneral->GetChipGrobalConfig();
    // The first four entries are 1024 shifted right by the two-bit value; bit 4 of the second byte
    // selects the last four, which are half as long. That bit with value 3 gives index 7 and 64
    // clocks.
    static const int kClocks[8] = {1024, 512, 256, 128, 512, 256, 128, 64};
    return Store(Fhat(m_pParamRcvGeneral), kClocks[4 * Bit(gc[1], 4) + Bits(gc[0], 2, 3)], period,
                 unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5253(double& period,
                                                                      double& unlit) {
    return Store(Fhat(m_pParamRcvGeneral), Mbi5253Clocks(m_pParamRcvGeneral->GetChipCustom()),
                 period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5254(double& period,
                                                                      double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const bool b = Bit(cc[3], 6);
    // The order of the tests matters: bit 2 of byte 8 comes first, so the quarter-length base of
    // extended type 234 applies just when that bit is clear.
    double base;
    if (Bit(cc[8], 2))
        base = b ? 128 : 256;
    else if (m_pParamRcvGeneral->GetChipTypeEx() == 234 && Bit(cc[3], 7))
        base = b ? 64 : 128;
    else
        base = b ? 256 : 512;
    // Adds 0 to 28 clocks in steps of 4 to the base. Byte 0 = 6 with no halving bit set gives 12 +
    // 512 = 524.
    return Store(Fhat(m_pParamRcvGeneral), 2 * (p[0] & 0x0E) + base, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5264(double& period,
                                                                      double& unlit) {
    int frames = 0;
    int gclk = 0;
    // One call delivers both figures; the line length uses the second and ignores the first.
    m_pParamRcvGeneral->GetMBI5264ScrambleAndGclk(frames, gclk);
    return Store(Fhat(m_pParamRcvGeneral), gclk, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5754(double& period,
                                                                      double& unlit) {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // The low five bits of byte 19 lengthen the line by 0 to 31 clocks on top of the 5253 base.
    return Store(Fhat(m_pParamRcvGeneral),
                 (p[19] & 0x1F) + Mbi5253Clocks(m_pParamRcvGeneral->GetChipCustom()), period,
                 unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5354(double& period,
                                                                      double& unlit) {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    const int a = static_cast<int>(Bits(p[1], 6, 7));
    // Exponent of the line length, counted down from 12 by the register bits. Byte 1 = 0xD0 with
    // bit 5 of byte 2 set gives 12 - 3 - 1 - 2 = 6, so 64 clocks. It stays between 6 and 12, which
    // keeps the shift below valid.
    const int s = 12 - a - static_cast<int>(Bit(p[1], 4)) -
                  ((a >= 2 && Bit(p[2], 5)) ? 2 : static_cast<int>(Bit(p[1], 5)));
    return Store(Fhat(m_pParamRcvGeneral), static_cast<double>(1 << s), period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5759(double& period,
                                                                      double& unlit) {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // 256 or 512 clocks plus two.
    return Store(Fhat(m_pParamRcvGeneral), Bit(p[1], 7) ? 258 : 514, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlank5359(double& period,
                                                                      double& unlit) {
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // Values 0 and 1 mean 1024 clocks, 2 and 3 mean 512, and 4 to 7 mean 128; bit 7 halves each of
    // these.
    const unsigned m = Bits(p[1], 4, 6);
    const bool b7 = Bit(p[1], 7);
    double n;
    if (m == 2 || m == 3)
        n = b7 ? 256 : 512;
    else if (m >= 4)
        n = b7 ? 64 : 128;
    else
        n = b7 ? 512 : 1024;
    return Store(Fhat(m_pParamRcvGeneral), n, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankICN2053(double& period,
                                                                         double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    // Both tables add ten clocks to a power of two. Type 207 starts one halving lower, so value 0
    // gives 522 instead of 1034.
    static const int k2053[4] = {1034, 522, 266, 138};
    static const int k2163[4] = {522, 266, 138, 74};
    const unsigned m = Bits(cc[3], 4, 5);
    const double n = m_pParamRcvGeneral->GetChipType() == 207 ? k2163[m] : k2053[m];
    return Store(Fhat(m_pParamRcvGeneral), n, period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankCNS7153(double& period,
                                                                         double& unlit) {
    // A fixed line that reads no length bits; 138 equals value 3 of the ICN2053 table, 128 + 10.
    return Store(Fhat(m_pParamRcvGeneral), 138, period, unlit);
}
int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankCNS7253(double& period,
                                                                         double& unlit) {
    return GetOneRefreshTimeNormalScanNoBlankCNS7153(period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankMY9748(double& period,
                                                                        double& unlit) {
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    // 512 halved per step with nothing added: value 3 gives 64.
    static const int kClocks[4] = {512, 256, 128, 64};
    return Store(Fhat(m_pParamRcvGeneral), kClocks[Bits(cc[2], 0, 1)], period, unlit);
}

int COneRefreshTimeCalculator::GetOneRefreshTimeNormalScanNoBlankKivrane231111(double& period,
                                                                               double& unlit) {
    // The line is fixed at 513 clocks, so just the divider and the scan mode change the period.
    return Store(Fhat(m_pParamRcvGeneral), 513, period, unlit);
}
