// Regeneration of the 990X image's computed parts: the OE prescaler or clock
// selection, the OE and 16-to-16 blocks and chip 16's serial words.
#include <cmath>

#include "Oe990xRecords.h"
#include "ParamGen990X.h"
#include "configDLL990X.h"
#include "sc9904.h"
#include "sc9904n.h"

namespace {

// Sum of the first 62 weights of the 9904's OE table.
constexpr double kPrescaleUnits = 1547.0;
// Serial words end before chip 16's settings block.
constexpr int kSerialFirst = 237;
// Exclusive bound: from word 237 on there is room for 787 serial words.
constexpr int kSerialEnd = 1024;

// OE units of one frame; false when a timing setting is 0 or below.
bool FrameUnits(double& units) {
    // Rejecting these first keeps the division below away from zero and makes the resulting units
    // positive.
    if (m_nFieldFrequence0x <= 0 || m_nFrameNum <= 0 || frequence0x <= 0 || Tsclk0x <= 0)
        return false;
    // With equal settings, chip 16 gets four times the units of the 9904.
    const double k = nchipID0x == 16 ? 4000000.0 : 1000000.0;
    units = Tsclk0x * k / m_nFieldFrequence0x / m_nFrameNum / frequence0x;
    return true;
}

// Saturating conversion: negative values and NaN give 0, and values above the int range give
// 2147483647, so the cast stays defined.
int Trunc(double v) {
    if (!(v >= 0.0)) return 0;
    return v > 2147483647.0 ? 2147483647 : static_cast<int>(v);
}

// Steps 1 to 3 of the generation with the given gamma values.
int Generate(double gamma, int gammaStart, int gammaStep) {
    // Only the 9904 (14, 15) and chip 16 have computed parts.
    if (nchipID0x != 14 && nchipID0x != 15 && nchipID0x != 16) return 0;
    double u = 0.0;
    if (!FrameUnits(u)) return 6;
    const double brightness = m_nBrightBF0x;
    if (nchipID0x == 16) {
        // The limit decides whether the clock is divided. With 5546, 5000 units round up to 1 and
        // run undivided with CLK_SEL_DIS at 1, while 6000 units round up to 2 and take the divisor
        // 4.
        const double limit = if9904nf != 0 ? 544.0 : 5546.0;
        int divisor = 4;
        int selectDisabled = 0;
        if (Trunc(std::ceil(u / limit)) <= 1) {
            divisor = 1;
            selectDisabled = 1;
        }
        // Gears 1 and 4 override the choice made from the limit; other gears keep it. The divisor
        // and the select flag change together, because the register and the total below must
        // describe the same clock.
        if (m_nGearCurrent == 1) {
            divisor = 1;
            selectDisabled = 1;
        } else if (m_nGearCurrent == 4) {
            divisor = 4;
            selectDisabled = 0;
        }
        Set_sc9904n_reg_by_name("CLK_SEL_DIS", selectDisabled);
        const int total = Trunc(u / divisor * m_dDeltaK0x);
        return if9904nf != 0 ? CalcOeSc9904nf(usMain0x, total, m_nFrameNum, gamma, brightness,
                                              gammaStart, gammaStep)
                             : CalcOeSc9904n(usMain0x, total, m_nFrameNum, gamma, brightness,
                                             gammaStart, gammaStep);
    }
    // Rounding up keeps the units per prescaled step at or below kPrescaleUnits. For 4000 units,
    // 4000 / 1547 = 2.59 gives prescaler 3, N0_INI gets 2, and the total is 1333 when m_dDeltaK0x
    // is 1.
    const int prescaler = Trunc(std::ceil(u / kPrescaleUnits));
    if (prescaler < 1) return 6;
    Set_sc9904_reg_by_name("N0_INI", prescaler - 1);
    const int total = Trunc(u / prescaler * m_dDeltaK0x);
    return CalcOeSc9904(usMain0x, total, m_nFrameNum, gamma, brightness, gammaStart, gammaStep);
}

}  // namespace

int GetGenParamBufLen990X(int capacity, int* lengths, int* count) {
    if (bLoad0x != 1) return 5;
    if (capacity < 4 || lengths == nullptr || count == nullptr) return 7;
    lengths[0] = 4096;
    lengths[1] = 2048;
    lengths[2] = 2048;
    lengths[3] = 2048;
    *count = 4;
    return 0;
}

int GetGenParamToBuf990X(unsigned short* buffer, int length) {
    if (bLoad0x != 1) return 5;
    // The length counts bytes, two per image word. It is checked only when there is a buffer, so a
    // null buffer regenerates the image whatever the length.
    if (buffer != nullptr && (length < 0 || length > 2 * kImageWords)) return 7;
    // The copy must come last to pick up the new OE and serial words. Chips other than 14, 15 and
    // 16 pass through Generate unchanged, and their image is copied as it stands.
    const int rc = Generate(m_dGammaPara0x, m_nGammaStart0x, m_nGammaStep0x);
    if (rc != 0) return rc;
    if (nchipID0x == 16) GenSerial();
    if (buffer == nullptr) return 0;
    auto* bytes = reinterpret_cast<unsigned char*>(buffer);
    // Words go out low byte first whatever the host's byte order. An odd length loses its last
    // byte: 5 copies two words.
    for (int i = 0; i < length / 2; ++i) {
        bytes[2 * i] = static_cast<unsigned char>(usMain0x[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<unsigned char>(usMain0x[i] >> 8);
    }
    return 0;
}

int CreateGammaTable990X(int gammaStart, int gammaStep, int, int, int* table, double gamma) {
    if (bLoad0x != 1) return 5;
    if (table == nullptr) return 7;
    // This works on the shared image just as a regeneration does, but with the caller's gamma
    // values instead of the stored ones. The serial words are not renewed here.
    const int rc = Generate(gamma, gammaStart, gammaStep);
    if (rc != 0) return rc;
    GetErrFixGamma9904n(table, m_n16to16Mode0x, m_dErrorSet0R0x, m_dErrorSet0G0x, m_dErrorSet0B0x);
    return 0;
}

void GenSerial() {
    const int perLine = m_nICNumPer0x;
    // Also guards the division by perLine below.
    if (perLine < 1) return;
    const int groups = m_nShiftLen0x / perLine;
    const int pairs = perLine / 2;
    int k = 0;
    // One word per pair of ICs in each group. With perLine 8 and m_nShiftLen0x 32 there are 4
    // groups of 4 words: the first three groups hold 66, 386, 321, 65, and the last holds 65
    // throughout.
    for (int g = 0; g < groups; ++g)
        for (int p = 0; p < pairs; ++p, ++k) {
            if (kSerialFirst + k >= kSerialEnd) return;
            int v = 65;
            if (g != groups - 1) {
                if (p == 0)
                    v = 66;
                else if (p == 1)
                    v = ((perLine - 2) << 6) | 2;
                else if (p == 2)
                    v = ((perLine - 3) << 6) | 1;
            }
            SetBit160x(kSerialFirst + k, 0, 11, static_cast<unsigned short>(v & 0xFFF));
        }
}

int Set9904New(int flag) {
    if (flag != 0 && flag != 1) return 6;
    // The flag is kept twice, in the variable that Generate reads and in bit 0 of an image word,
    // and both must change together. The OE blocks follow at the next generation.
    if9904nf = flag;
    SetBit160x(START_LINE + 9, 0, 0, static_cast<unsigned short>(flag));
    return 0;
}

int Get9904New(int* flag) {
    if (flag != nullptr) *flag = if9904nf;
    return 0;
}
