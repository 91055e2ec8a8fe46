// Setting accessors read by the image decoders: fixed value and R0 scale, the
// 9930 factor and set values, jian mode, total line and flexible-OE address,
// resistances and the single-word flags.
#include "SettingAccessors.h"

#include <cmath>

#include "configDLL6619.h"

namespace {

// The loader sets bLoad to 1; accessors that fail this test return 5 before touching their outputs
// or the stored settings.
bool Loaded() {
    return bLoad == 1;
}

bool InModes(std::initializer_list<int> modes) {
    for (int m : modes)
        if (m_n9739Mode == m) return true;
    return false;
}

// Takes an inclusive bit range: Bits(1003, 2, 3) shifts right by 2 and masks with (1 << 2) - 1 =
// 3. Callers must keep word inside usMain.
int Bits(int word, int low, int high) {
    return (usMain[word] >> low) & ((1 << (high - low + 1)) - 1);
}

// Goes through GetBit16 instead of indexing usMain; v starts at 0, so the result is 0 if nothing
// is written to it.
int Logical(int addr, int low, int high) {
    uint16_t v = 0;
    GetBit16(addr, low, high, &v, false, false);
    return v;
}

template <typename T>
void Put(T* out, T value) {
    if (out != nullptr) *out = value;
}

}  // namespace

// The chip decides both which words count and how word 1015 is scaled. Chip 8 writes no value, so
// a caller should preset its variables, as SetStartRefreshRateInternal does.
int GetFixValue(int* value, double* scale) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    if (id == 12 || id == 17) {
        m_dR0Scale = usMain[1015];
        m_nLs9935BMode = usMain[1019];
        Put(value, static_cast<int>(usMain[1019]));
        Put(scale, m_dR0Scale);
    } else if (id == 8) {
        m_dR0Scale = usMain[1015];
        Put(scale, m_dR0Scale);
    } else if (id == 22 || id == 20) {
        m_nFixValue = usMain[1026] >> 3;
        m_dR0Scale = usMain[1015] / 100.0;
        Put(value, m_nFixValue);
        Put(scale, m_dR0Scale);
    } else {
        const int v = usMain[1019];
        double s = usMain[1015] / 100.0;
        // A blank word 1015 would give a scale of 0.0, so anything below 1.0 is raised to 1.0; 190
        // gives 1.9.
        if (s < 1.0) s = 1.0;
        // Value 0 with scale 1.0 keeps the stored settings as they were, although the outputs
        // still report 0 and 1.0.
        if (v != 0 || s != 1.0) {
            m_nFixValue = v;
            m_dR0Scale = s;
        }
        Put(value, v);
        Put(scale, s);
    }
    return 0;
}

int Get9930Mode(int* factor) {
    if (nchipID == 6 || nchipID == 4) {
        m_n9930cFactor = Bits(981, 4, 5);
        Put(factor, m_n9930cFactor);
    }
    return 0;
}

int Get9930SetValue(int* value0, int* value1, int* value2) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    if (id == 22) {
        Put(value0, M_CDN_R);
        Put(value1, M_CDN_G);
        Put(value2, M_CDN_B);
        return 0;
    }
    if ((id >= 4 && id <= 13) || id == 17 || id == 20) {
        m_n9930SetValue0 = usMain[1007];
        m_n9930SetValue1 = usMain[1010];
        m_n9930SetValue2 = usMain[1018];
    } else {
        // The remaining chips have no set values of their own in the image: all three become the
        // pulse sum, 5 + 5 = 10 with the initial settings.
        m_n9930SetValue0 = m_n9930SetValue1 = m_n9930SetValue2 = m_nPulse + m_nLowPulse;
    }
    Put(value0, m_n9930SetValue0);
    Put(value1, m_n9930SetValue1);
    Put(value2, m_n9930SetValue2);
    return 0;
}

int SetJianMode(int mode) {
    const int id = nchipID;
    if (id != 4 && id != 5 && id != 6 && id != 10) return 0;
    // With a non-zero IP version outside 144 to 207, a request for mode 0 is dropped and still
    // returns 0; the initial version 213 is such a case.
    if (mode == 0 && m_nIPVersion != 0 && (m_nIPVersion < 144 || m_nIPVersion > 207)) return 0;
    if (mode < 0 || mode > 1) return 6;
    // Must run before the store below, since the old mode is needed to detect a change.
    if (mode != m_nJianMode) m_n16to16DirectMode = 0;
    m_nJianMode = mode;
    SetBit16(998, 14, 14, static_cast<uint16_t>(mode), false, false);
    return 0;
}

// Turns the line count into groups, then finds the first word behind them, starting at LS9737ADDR.
// In modes 7 and 10 a group shrinks with rowChargeMode: 40 lines at rowChargeMode 1 make 16 / 2 =
// 8 lines a group, so 5 groups. Modes outside the two lists return 0 and leave FLEXOEADDR alone.
int SetFlexAddr(int total, int rowChargeMode) {
    const double group = 16.0 / std::pow(2.0, rowChargeMode);
    int groups = 0;
    if (InModes({7, 10}))
        groups = static_cast<int>(std::ceil(total / group));
    else if (InModes({6, 8, 11}))
        groups = static_cast<int>(std::ceil(total / 8.0));
    else
        return 0;
    // At eight lines a group, 248 lines give 31 groups and pass, while 249 give 32 and are
    // refused.
    if (groups >= 32) return 7;
    const int id = nchipID;
    const int ver = m_nVersionID;
    const int clocks = nSclk_mode + 1;
    const int subframes = m_DefaultPara.nSubFrameNum;
    if (id == 8 || id == 12 || id == 17) {
        // A refused count leaves the region where it was.
        const int a = LS9737ADDR + 4 * groups * clocks;
        if (a > 900) return 7;
        FLEXOEADDR = a;
        return 0;
    }
    if (id == 6 || (id == 4 && (ver == 3 || ver == 8)) || id == 7 || id == 11 || id == 9 ||
        id == 13 || (id == 10 && ver == 8)) {
        const int a = LS9737ADDR + 5 * groups * clocks;
        const int k = InModes({10, 11}) ? 6 : 4;
        // The words from a up to 963 must hold k words for each sub-frame. With LS9737ADDR 198, 5
        // groups and one clock, a is 223, leaving 740 words, or 185 sub-frames at k = 4.
        if (963 - a < k * subframes) return 7;
        FLEXOEADDR = a;
        return 0;
    }
    // Chip 20 just has its size checked; FLEXOEADDR is not moved.
    if (id == 20) {
        if (InModes({10, 11})) return 0;
        return LS9737ADDR + 5 * groups * clocks <= 900 ? 0 : 7;
    }
    const int a = LS9737ADDR + 40 * groups;
    const int k = InModes({10, 11}) ? 3 : 1;
    if (968 - a < k * subframes) return 7;
    FLEXOEADDR = a;
    return 0;
}

int SetTotalLine(int total) {
    if (total != m_nTotalLine) m_n16to16DirectMode = 0;
    if (m_n9739Mode == 15) {
        if (total < 1 || total > 512) return 6;
        m_nTotalLine = total;
        // The field holds blocks of eight lines, less one: 40 lines give 47 / 8 - 1 = 4, and the
        // limit of 512 gives 63, the largest six-bit value.
        SetBit16(13, 8, 13, static_cast<uint16_t>((total + 7) / 8 - 1), false, false);
        usMain[982] = static_cast<uint16_t>(total);
        return 0;
    }
    if (!InModes({6, 7, 8, 10, 11})) return 7;
    if (total < m_nScan) return 6;
    // Runs before the stores below, so a total that does not fit leaves m_nTotalLine and word 982
    // unchanged.
    if (SetFlexAddr(total, m_nRowChargeMode) != 0) return 7;
    m_nTotalLine = total;
    usMain[982] = static_cast<uint16_t>(total);
    return 0;
}

// The word order differs by chip: red sits at the highest address in the first case and at the
// lowest in the second. Other chips report zeros, which also replace the stored values.
int GetResistance(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    if ((id == 6 || id == 17 || id == 20) && m_n9930cTag != 0) {
        m_nRR = Logical(965, 0, 15);
        m_nRG = Logical(964, 0, 15);
        m_nRB = Logical(963, 0, 15);
    } else if ((id == 7 || id == 11) && m_nVersionID == 12) {
        m_nRR = Logical(924, 0, 15);
        m_nRG = Logical(925, 0, 15);
        m_nRB = Logical(926, 0, 15);
    } else {
        m_nRR = m_nRG = m_nRB = 0;
    }
    Put(red, m_nRR);
    Put(green, m_nRG);
    Put(blue, m_nRB);
    return 0;
}

int GetCustomGammaFlag(int* flag) {
    // Tests initialisation, not a loaded image, hence the different code 3.
    if (bIni != 1) return 3;
    const int id = nchipID;
    if (id != 0 && id != 1 && id != 3) {
        m_nCustomGammaFlag = Logical(1017, 14, 14);
        Put(flag, m_nCustomGammaFlag);
    }
    return 0;
}

int Get65535Align(int* flag) {
    if (!Loaded()) return 5;
    m_nIfNot65535Align = Bits(1003, 6, 6);
    Put(flag, m_nIfNot65535Align);
    return 0;
}

int GetSunPara(int* flag, double* scale) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    // Elsewhere the call returns 0 with the outputs untouched, so callers need defaults of their
    // own.
    if ((id == 8 || id == 12 || id == 17) && !InModes({2, 10, 11})) {
        ifgonggong = Bits(967, 0, 0);
        r0modify = usMain[966] / 100.0;
        Put(flag, ifgonggong);
        Put(scale, r0modify);
    }
    return 0;
}

int GetMPad(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    Put(red, Bits(1003, 0, 1));
    Put(green, Bits(1003, 2, 3));
    Put(blue, Bits(1003, 4, 5));
    return 0;
}

int SetNew16to16(int mode) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    if (id == 12 || id == 17 || id == 20 || id == 13) mode = 1;
    if (mode != m_nJianModeNuvalo) m_n16to16DirectMode = 0;
    m_nJianModeNuvalo = mode;
    // The mask keeps bits 0 to 14; bit 15 takes the lowest bit of mode.
    usMain[998] = static_cast<uint16_t>((usMain[998] & 0x7FFF) | ((mode & 1) << 15));
    if (id == 6 || ((id == 4 || id == 10) && m_nVersionID != 2 && m_nVersionID != 4))
        SetBit16(11, 12, 12, static_cast<uint16_t>(1 - mode), false, false);
    // Applies the current rate again, so that the row search and the generated parts follow the
    // new mode.
    SetStartRefreshRateInternal(m_DefaultPara.nStartRefreshRate);
    return 0;
}
