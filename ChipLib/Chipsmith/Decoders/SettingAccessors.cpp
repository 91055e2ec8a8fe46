// Setting accessors read by the image decoders: fixed value and R0 scale, the
// 9930 factor and set values, jian mode, total line and flexible-OE address,
// resistances and the single-word flags.
#include "SettingAccessors.h"
#include "ChipFamilies.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "Accessors990X.h"
#include "ColumnTimings.h"
#include "FixOEBigValue.h"
#include "ParamGen990X.h"
#include "NeighbourServices.h"
#include "Settings9961.h"
#include "configDLL6619.h"

namespace {

// Gate of most accessors here: they return 5 and leave outputs and registers alone until an image
// is loaded. A few test bIni instead and return 3, because they may run before loading. Further
// codes used below are 6 for a value out of range, 7 for a setting that does not fit or apply, and
// 1 for a chip without the setting.
bool Loaded() {
    return bLoad == 1;
}

bool InModes(std::initializer_list<int> modes) {
    for (int m : modes)
        if (m_n9739Mode == m) return true;
    return false;
}

// Reads usMain directly and right-aligns the field: bits 4 to 5 of 0x00F0 give 3. Logical goes
// through GetBit16 instead, so the two are not interchangeable where that call treats an address
// differently.
int Bits(int word, int low, int high) {
    return (usMain[word] >> low) & ((1 << (high - low + 1)) - 1);
}

// The local starts at 0, so the result is defined even if GetBit16 stores nothing.
int Logical(int addr, int low, int high) {
    uint16_t v = 0;
    GetBit16(addr, low, high, &v, false, false);
    return v;
}

// Makes every output pointer optional: a caller passes null for the values it does not want.
template <typename T>
void Put(T* out, T value) {
    if (out != nullptr) *out = value;
}

bool Is990XChip() {
    return nchipID == 14 || nchipID == 15 || nchipID == 16;
}

}  // namespace

// The scale word is taken as it stands on chips 8, 12 and 17 and as hundredths on the others. Chip
// 8 has no value to report and leaves that output untouched.
int GetFixValue(int* value, double* scale) {
    if (Is990XChip()) return GetFixValue990X(value, scale);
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
        // A scale below 1 is lifted to 1, so an empty word 1015 reads as 1.0 while 150 reads as
        // 1.5.
        if (s < 1.0) s = 1.0;
        // A zero value with scale 1.0 counts as nothing stored: the globals keep their settings,
        // though the caller still receives 0 and 1.0.
        if (v != 0 || s != 1.0) {
            m_nFixValue = v;
            m_dR0Scale = s;
        }
        Put(value, v);
        Put(scale, s);
    }
    return 0;
}

// Needs no loaded image. Chips other than 4 and 6 return 0 with the output unwritten.
int Get9930Mode(int* factor) {
    if (nchipID == 6 || nchipID == 4) {
        m_n9930cFactor = Bits(981, 4, 5);
        Put(factor, m_n9930cFactor);
    }
    return 0;
}

int Get9930SetValue(int* value0, int* value1, int* value2) {
    if (nchipID == 14 || nchipID == 15 || nchipID == 16)
        return GetPrePullValue990X(value0, value1, value2);
    if (!Loaded()) return 5;
    const int id = nchipID;
    if (id == 22) {
        Put(value0, M_CDN_R);
        Put(value1, M_CDN_G);
        Put(value2, M_CDN_B);
        return 0;
    }
    // These chips keep the three values in separate, non-adjacent words. The remaining chips have
    // no words for them and report the pulse sum three times.
    if ((id >= 4 && id <= 13) || id == 17 || id == 20) {
        m_n9930SetValue0 = usMain[1007];
        m_n9930SetValue1 = usMain[1010];
        m_n9930SetValue2 = usMain[1018];
    } else {
        m_n9930SetValue0 = m_n9930SetValue1 = m_n9930SetValue2 = m_nPulse + m_nLowPulse;
    }
    Put(value0, m_n9930SetValue0);
    Put(value1, m_n9930SetValue1);
    Put(value2, m_n9930SetValue2);
    return 0;
}

int SetJianMode(int mode) {
    if (nchipID == 16) return Set9904New(mode);
    const int id = nchipID;
    if (id != 4 && id != 5 && id != 6 && id != 10) return 0;
    // Switching the mode off is ignored, with result 0, unless the IP version is 0 or lies in 144
    // to 207. A caller who needs to know must read m_nJianMode back.
    if (mode == 0 && m_nIPVersion != 0 && (m_nIPVersion < 144 || m_nIPVersion > 207)) return 0;
    if (mode < 0 || mode > 1) return 6;
    if (mode != m_nJianMode) m_n16to16DirectMode = 0;
    m_nJianMode = mode;
    SetBit16(998, 14, 14, static_cast<uint16_t>(mode), false, false);
    return 0;
}

// Places the flexible-OE region behind the line-scan table, whose length depends on the number of
// line groups, and checks that the region still fits. A refusal returns 7 and leaves FLEXOEADDR as
// it was. Modes without line groups return 0 and move nothing.
int SetFlexAddr(int total, int rowChargeMode) {
    // Lines per group halve with each step of the row-charge mode: 16, 8, 4, 2. With mode 1, 20
    // lines make 20 / 8 = 2.5, rounded up to 3 groups. Modes 6, 8 and 11 use 8 lines whatever the
    // row-charge mode.
    const double group = 16.0 / std::pow(2.0, rowChargeMode);
    int groups = 0;
    if (InModes({7, 10}))
        groups = static_cast<int>(std::ceil(total / group));
    else if (InModes({6, 8, 11}))
        groups = static_cast<int>(std::ceil(total / 8.0));
    else
        return 0;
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
        // The space up to word 963 must hold 4 words per sub-frame, or 6 in modes 10 and 11. With
        // 30 sub-frames in mode 10 that is 180 words, so the address may be at most 783.
        if (963 - a < k * subframes) return 7;
        FLEXOEADDR = a;
        return 0;
    }
    // For chip 20 this is a check alone: FLEXOEADDR keeps its value even when the count fits.
    if (id == 20) {
        if (InModes({10, 11})) return 0;
        return LS9737ADDR + 5 * groups * clocks <= 900 ? 0 : 7;
    }
    // Here a group takes 40 words regardless of nSclk_mode, and the space is measured up to word
    // 968.
    const int a = LS9737ADDR + 40 * groups;
    const int k = InModes({10, 11}) ? 3 : 1;
    if (968 - a < k * subframes) return 7;
    FLEXOEADDR = a;
    return 0;
}

// Accepts a count only in the modes that HasTotalLine names. Mode 15 has a register field and
// range of its own; the others also have to fit the flexible-OE region.
int SetTotalLine(int total) {
    if (total != m_nTotalLine) m_n16to16DirectMode = 0;
    if (m_n9739Mode == 15) {
        if (total < 1 || total > 512) return 6;
        m_nTotalLine = total;
        // The field counts blocks of eight lines, rounded up, less one: 20 lines give 3 - 1 = 2,
        // and the maximum of 512 gives 63, which just fills the six bits. Word 982 keeps the exact
        // count.
        SetBit16(13, 8, 13, static_cast<uint16_t>((total + 7) / 8 - 1), false, false);
        usMain[982] = static_cast<uint16_t>(total);
        return 0;
    }
    if (!InModes({6, 7, 8, 10, 11})) return 7;
    if (total < m_nScan) return 6;
    // Called before the count is stored, so a refusal leaves m_nTotalLine and word 982 with the
    // old value.
    if (SetFlexAddr(total, m_nRowChargeMode) != 0) return 7;
    m_nTotalLine = total;
    usMain[982] = static_cast<uint16_t>(total);
    return 0;
}

int GetResistance(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    // The two groups lay the colours out in opposite directions: red has the highest word here and
    // the lowest one below. Chips in neither group have their cached resistances set to zero as
    // well as reported as zero.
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

// Chips 0, 1 and 3 return 0 without writing the flag, so the caller's variable keeps its earlier
// value.
int GetCustomGammaFlag(int* flag) {
    if (Is990XChip()) return GetCustomGammaFlag990X(flag);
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
    // Outside these chips, and in modes 2, 10 and 11, both outputs and both globals stay as they
    // were although the result is 0.
    if ((id == 8 || id == 12 || id == 17) && !InModes({2, 10, 11})) {
        ifgonggong = Bits(967, 0, 0);
        r0modify = usMain[966] / 100.0;
        Put(flag, ifgonggong);
        Put(scale, r0modify);
    }
    return 0;
}

int GetMPad(int* red, int* green, int* blue) {
    if (Is990XChip()) return GetMPad990X(red, green, blue);
    if (!Loaded()) return 5;
    Put(red, Bits(1003, 0, 1));
    Put(green, Bits(1003, 2, 3));
    Put(blue, Bits(1003, 4, 5));
    return 0;
}

int SetNew16to16(int mode) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    // On these four chips the mode is forced on, whatever the caller asks for.
    if (id == 12 || id == 17 || id == 20 || id == 13) mode = 1;
    if (mode != m_nJianModeNuvalo) m_n16to16DirectMode = 0;
    m_nJianModeNuvalo = mode;
    // Replaces bit 15 alone. The low 15 bits belong to other settings, among them the start
    // colours, the pull-voltage cut and the jian mode at bit 14.
    usMain[998] = static_cast<uint16_t>((usMain[998] & 0x7FFF) | ((mode & 1) << 15));
    // This bit has the opposite sense: mode 1 clears it and mode 0 sets it.
    if (id == 6 || ((id == 4 || id == 10) && m_nVersionID != 2 && m_nVersionID != 4))
        SetBit16(11, 12, 12, static_cast<uint16_t>(1 - mode), false, false);
    // Applies the current start refresh rate again once the flag and both registers hold the new
    // mode.
    SetStartRefreshRateInternal(m_DefaultPara.nStartRefreshRate);
    return 0;
}

// ---- Little error, IP version, gamma bits, column blanking ------------------

namespace {

bool Is9931(int id) {
    return id == 20 || id == 13;
}

bool Is9929(int id) {
    return id == 4 || id == 10;
}

// Jian flag, jian mode and 16-to-16 version for an IP version.
struct SVariant {
    // In this order the values go to m_nJianModeNuvalo, m_nJianMode and m_n16to16Version.
    int nuvalo, jian, version;
};

// Leaves the jian mode as it is and derives the version from it, but the first member is still
// reset to 0.
SVariant Keep() {
    return {0, m_nJianMode, m_nJianMode != 0 ? 1 : 0};
}

// The tests run in ascending order and each relies on the earlier ones having returned, so a new
// range must be inserted at its place. Version 150, for example, reaches the second test: chip 4
// gets {0, 1, 1} and chip 8 gets {1, 1, 2}.
SVariant VariantFor(int v, int s, bool extended) {
    const int id = nchipID;
    const bool v29 = Is9929(id);
    const int sb = s != 0 ? 1 : 0;
    const SVariant common1 = {0, 1, 1};
    if (v <= 143 || v >= 218) return v29 ? common1 : SVariant{1, 1, 3};
    if (v <= 159) return v29 ? common1 : SVariant{1, 1, 2};
    if (v <= 207) {
        // From here to the end of the block the version is 160 to 207. The chip decides first, and
        // for chips named in neither test the extended form takes the mode from s.
        if (id == 12 || id == 17 || id == 20 || id == 13) return {1, 1, 1};
        if (id == 8 || id == 7 || id == 11 || id == 9) return common1;
        return extended ? SVariant{0, sb, sb} : Keep();
    }
    if (v == 208 || v == 210) {
        if (!v29) return {1, 1, 2};
        return extended ? common1 : Keep();
    }
    if (v == 209) return extended ? SVariant{0, sb, sb} : Keep();
    // Only 211 to 213 arrive here, as 208 to 210 have returned above.
    if (v <= 213) return v29 ? common1 : SVariant{1, 1, 2};
    if (v == 214) {
        if (extended) {
            // For version 214 in extended form, s values 9 and 10 override the chip distinction.
            if (s == 9 || s == 10) return {1, 1, 2};
            return v29 ? common1 : SVariant{1, 1, 2};
        }
        return v29 ? common1 : SVariant{1, 1, 3};
    }
    if (v <= 216) return v29 ? common1 : SVariant{1, 1, 3};
    // Only 217 is left at this point, and it gives the same result on every chip.
    return {1, 1, 3};
}

}  // namespace

// On chips other than 13 and 20 a valid call just drops the 16-to-16 direct mode.
int SetLittleErrorMode(int mode) {
    if (!Loaded()) return 5;
    if (mode != 0 && mode != 1) return 6;
    m_n16to16DirectMode = 0;
    if (Is9931(nchipID)) {
        // Covers 64 words, 1026 to 1530 in steps of 8. Their bit holds the inverse of the mode,
        // while word 41 holds the mode itself; GetLittleErrorMode reads the latter, so both have
        // to be written together.
        for (int w = 1026; w <= 1530; w += 8)
            SetBit16(w, 1, 1, static_cast<uint16_t>(1 - mode), false, false);
        SetBit16(41, 5, 5, static_cast<uint16_t>(mode), false, false);
    }
    return 0;
}

int GetLittleErrorMode(int* mode) {
    if (!Loaded()) return 5;
    m_nLittleErrorMode = Bits(41, 5, 5);
    Put(mode, m_nLittleErrorMode);
    return 0;
}

// Unpacks the version from bits 0 to 7, s from bits 8 to 14 and p from bit 15. 0x8AD6 gives
// version 214, s 10 and p 1, which is the extended form and yields {1, 1, 2} from VariantFor.
int SetIPVersion(int packed, int* flag) {
    if (Is990XChip()) return SetIPVersion990X(packed, flag);
    if (bIni != 1) return 3;
    const int v = packed & 0xFF;
    const int s = (packed >> 8) & 0x7F;
    const int p = (packed >> 15) & 1;
    const bool extended = m_nControlCardId == 2 || p == 1;
    if (extended) m_nSelfPlatForm = p;
    // Worked out before the mode is overwritten below, because version 202 depends on the jian
    // mode that was in force until now.
    const int out = ((v >= 160 && v <= 189) || (v == 202 && m_nJianMode != 0)) ? 1 : 0;
    const SVariant r = VariantFor(v, s, extended);
    m_nJianModeNuvalo = r.nuvalo;
    m_nJianMode = r.jian;
    m_n16to16Version = r.version;
    m_nSetIPFlag = 1;
    m_nIPVersion = v;
    // The extended form stores s along with the version but drops p; otherwise the version stands
    // alone in the word.
    usMain[980] = static_cast<uint16_t>(extended ? (packed & 0x7FFF) : v);
    Put(flag, out);
    return 0;
}

int GetIPVersion(int* version) {
    if (Is990XChip()) return GetIPVersion990X(version);
    if (bIni != 1) return 3;
    const int word = usMain[980];
    // The caller receives the whole word. Only the cached version has s masked off, and only on
    // card 2.
    m_nIPVersion = m_nControlCardId == 2 ? (word & 0xFF) : word;
    Put(version, word);
    return 0;
}

// Stored as an offset from 16, so 24 bits become 8 and the allowed 16 to 32 become 0 to 16, which
// fits the five-bit field.
int SetGammaBits(int bits) {
    if (!Loaded()) return 5;
    if (bits < 16 || bits > 32) return 6;
    if (bits != m_nGammaBits + 16) m_n16to16DirectMode = 0;
    m_nGammaBits = bits - 16;
    SetBit16(984, 7, 11, static_cast<uint16_t>(m_nGammaBits), false, false);
    return 0;
}

int GetGammaBits(int* bits) {
    if (!Loaded()) return 5;
    Put(bits, m_nGammaBits + 16);
    return 0;
}

// Chip 22 takes the three values as they come into globals; chip 20 has one bit per colour in word
// 959. Other chips accept the call and do nothing.
int SetColBlankingStatusNew(int red, int green, int blue) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    if (id == 22) {
        M_CUP_R = red;
        M_CUP_G = green;
        M_CUP_B = blue;
        return 0;
    }
    if (id != 20) return 0;
    int r = 0, g = 0, b = 0;
    GetColBlankingStatusNew(&r, &g, &b);
    // Returning here on equal values keeps the 16-to-16 direct mode from being dropped for
    // nothing.
    if (r == red && g == green && b == blue) return 0;
    m_n16to16DirectMode = 0;
    // The sum is written as it comes; one too large for the field is cut to
    // its three bits so that no neighbouring bit of the word changes.
    const int64_t sum = static_cast<int64_t>(red) + 2 * static_cast<int64_t>(green) +
                        4 * static_cast<int64_t>(blue);
    SetBit16(959, 9, 11, static_cast<uint16_t>(sum & 7), false, false);
    // Read back from the word so that the globals hold the single bits in force, not the
    // arguments. Red 1, green 0 and blue 1 make 5, which sets bits 9 and 11.
    m_nEpSelVR = Bits(959, 9, 9);
    m_nEpSelVG = Bits(959, 10, 10);
    m_nEpSelVB = Bits(959, 11, 11);
    return 0;
}

int GetColBlankingStatusNew(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    if (nchipID == 22) {
        Put(red, M_CUP_R);
        Put(green, M_CUP_G);
        Put(blue, M_CUP_B);
    } else if (nchipID == 20) {
        Put(red, m_nEpSelVR);
        Put(green, m_nEpSelVG);
        Put(blue, m_nEpSelVB);
    }
    return 0;
}

namespace {

// The three globals of a VC or VR type; null for a type without values.
int32_t* const* VcSet(int type) {
    // The type is a position in this table, not the digit in the name: type 3 selects the VC8
    // values and type 4 the VC9 values.
    static int32_t* const kVc[5][3] = {{&VC4_R, &VC4_G, &VC4_B},
                                       {&VC5_R, &VC5_G, &VC5_B},
                                       {&VC6_R, &VC6_G, &VC6_B},
                                       {&VC8_R, &VC8_G, &VC8_B},
                                       {&VC9_R, &VC9_G, &VC9_B}};
    return type >= 0 && type < 5 ? kVc[type] : nullptr;
}

int32_t* const* VrSet(int type) {
    // As with the VC table, the position counts: type 3 is VR7 and type 4 is VR10.
    static int32_t* const kVr[7][3] = {{&VR1_R, &VR1_G, &VR1_B},    {&VR2_R, &VR2_G, &VR2_B},
                                       {&VR3_R, &VR3_G, &VR3_B},    {&VR7_R, &VR7_G, &VR7_B},
                                       {&VR10_R, &VR10_G, &VR10_B}, {&VR11_R, &VR11_G, &VR11_B},
                                       {&VR12_R, &VR12_G, &VR12_B}};
    return type >= 0 && type < 7 ? kVr[type] : nullptr;
}

// A null set, which stands for an unknown type, is not an error: the call returns 0 and stores
// nothing.
int StoreThree(int32_t* const* set, int red, int green, int blue) {
    if (!Loaded()) return 5;
    if (set != nullptr) {
        *set[0] = red;
        *set[1] = green;
        *set[2] = blue;
    }
    return 0;
}

// For an unknown type the outputs stay unwritten while the result is 0, so callers should preset
// them.
int ReadThree(int32_t* const* set, int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    if (set != nullptr) {
        Put(red, *set[0]);
        Put(green, *set[1]);
        Put(blue, *set[2]);
    }
    return 0;
}

}  // namespace

int Set9832VC(int type, int red, int green, int blue) {
    return StoreThree(VcSet(type), red, green, blue);
}

int Get9832VC(int type, int* red, int* green, int* blue) {
    return ReadThree(VcSet(type), red, green, blue);
}

int Set9832VR(int type, int red, int green, int blue) {
    return StoreThree(VrSet(type), red, green, blue);
}

int Get9832VR(int type, int* red, int* green, int* blue) {
    return ReadThree(VrSet(type), red, green, blue);
}

int SetScanTxtPathLinux(const char* path) {
    if (bIni != 1) return 3;
    if (path == nullptr) return 6;
    const size_t n = std::strlen(path);
    // The longest accepted path is one character shorter than kModulePathSize, leaving room for
    // the terminating zero that the copy includes.
    if (n >= static_cast<size_t>(kModulePathSize)) return 6;
    std::memcpy(m_strScanTxtPath, path, n + 1);
    return 0;
}

// The flags are tested in a fixed order and the first one set wins; without a flag the plain chip
// id is returned. No loaded image is needed and nchipID itself stays unchanged.
int GetChipMode(int* chip) {
    int id = nchipID;
    if (m_n9928)
        id = 13;
    else if (m_n9806)
        id = 19;
    else if (m_n9812)
        id = 18;
    else if (m_n9929c)
        id = 21;
    else if (m_n9933)
        id = 23;
    Put(chip, id);
    return 0;
}

// Modes 0 and 2 switch the 16-to-16 mode on and mode 1 switches it off together with its offset.
// Any other mode leaves that setting as it is but is still stored, with its low two bits written
// to word 107.
int SetTestMode6619(int mode) {
    if (!Loaded()) return 5;
    m_nTestMode = mode;
    if (mode == 0 || mode == 2) {
        m_n16to16Mode = 1;
        int unused = 0;
        // The maximum delivered through the argument is not needed here.
        GetGammaMax6619(&unused);
    } else if (mode == 1) {
        m_n16to16Mode = 0;
        m_n16to16Offset = 0;
        // Clears the three bits above the mode field, in step with the offset set to 0 just
        // before.
        SetBit(uData[67], 2, 4, 0);
    }
    // The field is cleared first because the new value is merged with an OR, which could not
    // remove old bits.
    SetBit(uData[67], 0, 1, 0);
    uData[67] |= static_cast<uint32_t>(m_n16to16Mode & 3);
    SetBit(uData[107], 0, 1, 0);
    uData[107] |= static_cast<uint32_t>(m_nTestMode & 3);
    return 0;
}

int GetTestMode6619(int* mode) {
    if (!Loaded()) return 5;
    Put(mode, m_nTestMode);
    return 0;
}

// ---- Value ranges and the default total line ----------------------------------

int GetRange(int* minima, int* maxima) {
    // A missing array gives 0 with nothing written. Otherwise the caller must supply room for 42
    // entries in each array; chips 14 to 16 fill the first 41.
    if (minima == nullptr || maxima == nullptr) return 0;
    const int id = nchipID;
    auto set = [minima, maxima](int i, int lo, int hi) {
        minima[i] = lo;
        maxima[i] = hi;
    };
    if (id == 14 || id == 15 || id == 16) {
        // Each pair is minimum and maximum. Entries 14 and 15 are only placeholders, since their
        // maximum is m_nGammaMax, known at run time and set after the loop.
        static const int k990x[41][2] = {
            {0, 0}, {0, 255}, {0, 0},    {0, 0},     {0, 0},    {0, 0},       {0, 7},
            {0, 0}, {0, 0},   {0, 0},    {0, 0},     {-64, 64}, {0, 0},       {0, 0},
            {1, 0}, {1, 0},   {1, 256},  {1, 4},     {0, 0},    {0, 0},       {0, 3},
            {0, 3}, {0, 0},   {0, 0},    {0, 0},     {0, 0},    {0, 0},       {9, 20},
            {0, 3}, {0, 0},   {24, 240}, {100, 125}, {0, 1},    {500, 20000}, {0, 0},
            {0, 0}, {0, 0},   {0, 0},    {0, 0},     {0, 0},    {0, 7}};
        for (int i = 0; i < 41; ++i) set(i, k990x[i][0], k990x[i][1]);
        set(14, 1, m_nGammaMax);
        set(15, 1, m_nGammaMax);
        return 0;
    }
    // Many lower limits are this pulse sum, doubled on chips 4, 6 and 10. With pulses of 3 and 2
    // the sum is 5, so entries 2 and 3 start at 10 on chip 4 and at 5 on chip 8.
    const int p = m_nPulse + m_nLowPulse;
    const int a = (id == 4 || id == 10 || id == 6) ? 2 : 1;
    const bool fam =
        id == 20 || id == 4 || id == 10 || id == 6 || id == 5 || id == 7 || id == 11 || id == 9;
    const bool f9935 = id == 8 || id == 12 || id == 17;
    set(0, 1, InModes({2, 10, 11}) ? 21 : (id == 10 ? 32 : (id == 11 ? 16 : 64)));
    set(1, 0, 63);
    set(2, a * p, 8191);
    set(3, a * p, 8191);
    set(4, p, 8191);
    // These limits match the ones SetRowPullVoltage enforces by mode, so the two lists must change
    // together.
    int max5 = 3;
    if (InModes({15, 18}))
        max5 = 15;
    else if (InModes({3, 13}))
        max5 = 63;
    else if (InModes({6, 7, 8, 9, 10, 11, 16, 17, 19}))
        max5 = 7;
    set(5, 0, max5);
    set(6, 0, 7);
    set(7, 0, id == 20 ? 127 : 15);
    set(8, 0, f9935 ? 15 : 0);
    set(9, 0, id == 9 ? 1 : 15);
    set(10, 0, id == 20 ? 32 : 7);
    set(11, -64, 64);
    set(12, (id == 12 || id == 17) ? 4 : m_nLowPulse, 63);
    set(13, 3, 31);
    set(14, 1, m_nGammaMax);
    set(15, 1, m_nGammaMax);
    set(16, 1, 255);
    set(17, 1, 4);
    // Entry 18 has two meanings: with banking it is a width from the pulse floor up to 8191, the
    // largest value of a 13-bit field; without it, a number from 0 to 31.
    const bool banking = id == 20 || id == 7 || id == 11 || id == 9 || m_nColBankingSwitch != 0;
    set(18, banking ? a * p : 0, banking ? 8191 : 31);
    set(19, 0, id == 20 ? 15 : 3);
    set(20, (id == 7 || id == 11 || id == 9) ? 1 : 0, 3);
    set(21, 0, 3);
    set(22, 0, 3);
    set(23, 0, 128);
    set(24, 0, 3);
    set(25, m_n9739Mode == 9 ? p : 0, m_n9739Mode == 9 ? 8191 : 63);
    set(26, 0, m_n9739Mode == 19 ? 63 : 3);
    set(27, id == 8 ? 0 : (fam ? 1 : 2), id == 8 ? 2 : (fam ? 8 : 14));
    set(28, 0, id == 8 ? 3 : (fam ? p : 3));
    set(29, 0, 3);
    set(30, 24, 240);
    set(31, 100, 125);
    set(32, id == 20 ? p : 0, id == 8 ? 0 : (id == 20 ? 8191 : ((id == 12 || id == 17) ? 2 : 16)));
    set(33, 500, 20000);
    set(34, 0, id == 20 ? 7 : 31);
    set(35, 0, 0);
    // Chips outside this set report 0 to 0, an entry with nothing to adjust.
    const bool wide36 = f9935 || id == 6 || id == 7 || id == 11;
    set(36, wide36 ? 1000 : 0, wide36 ? 8000 : 0);
    set(37, id == 20 ? 16 : 0, id == 20 ? 32 : 0);
    set(38, (id == 20 || f9935) ? 0 : m_nLowPulse, id == 20 ? 127 : (f9935 ? 0 : 63));
    set(39, fam ? a * p : 0, fam ? 8191 : 0);
    set(40, 0, 0);
    set(41, 0, (id == 20 && InModes({6, 7, 8})) ? 15 : 0);
    return 0;
}

int GetDefaultTotalLine() {
    const int s = m_nScan;
    const int m = m_n9739Mode;
    if (m == 7 || m == 8 || m == 10 || m == 15) return s;
    // Modes 6 and 11 start from two passes over the scan lines, except for mode 11 on chip 20.
    // Whole scans are then taken off while the count exceeds 248: scan 128 doubles to 256 and
    // falls back to 128. The test for a positive scan keeps the loop from running forever at scan
    // 0.
    int count = (m == 6 || (m == 11 && nchipID != 20)) ? 2 * s : s;
    while (s > 0 && count > 248) count -= s;
    return count;
}

// ---- Start scans and total line -------------------------------------------------

int SetStartScan(int start0, int start1, int start2, int start3) {
    // All four values are checked before one is stored, so a refused call changes nothing.
    if (!Loaded()) return 5;
    for (int v : {start0, start1, start2, start3})
        if (v < 0 || v > 128) return 6;
    if (nchipID != 22 && (start0 != m_nStartScan0 || start1 != m_nStartScan1 ||
                          start2 != m_nStartScan2 || start3 != m_nStartScan3))
        m_n16to16DirectMode = 0;
    m_nStartScan0 = start0;
    m_nStartScan1 = start1;
    m_nStartScan2 = start2;
    m_nStartScan3 = start3;
    // Two starts share a word, the first in the low byte and the second in the high byte. Their
    // limit of 128 fits a byte.
    usMain[997] = static_cast<uint16_t>(start0 | (start1 << 8));
    usMain[996] = static_cast<uint16_t>(start2 | (start3 << 8));
    // In plain mode 7 the decoder type code follows the parity of the fourth start: 7 when even,
    // the code Set9739Mode writes for this mode, and 6 when odd.
    if (nchipID != 22 && m_n9739Mode == 7 && m_n9737cyang != 1)
        SetBit16(11, 13, 15, static_cast<uint16_t>((m_nStartScan3 & 1) ? 6 : 7), false, false);
    return 0;
}

int GetStartScan(int* start0, int* start1, int* start2, int* start3) {
    if (!Loaded()) return 5;
    Put(start0, m_nStartScan0);
    Put(start1, m_nStartScan1);
    Put(start2, m_nStartScan2);
    Put(start3, m_nStartScan3);
    return 0;
}

int GetTotalLine(int* total) {
    if (!Loaded()) return 5;
    Put(total, m_nTotalLine);
    return 0;
}

// ---- Line-decoder parameters ------------------------------------------------

namespace {

bool NoLineDecoder(int id) {
    return id == 14 || id == 15 || id == 16 || id == 5 || id == 22;
}

int Min(int a, int b) {
    return a < b ? a : b;
}

// The last argument goes to SetBit16 as its final switch; the layouts below set it for some of
// their words and leave it off for others.
void Write(int addr, int low, int high, int value, bool doubled = false) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, doubled);
}

}  // namespace

// Packs the values into the field of the current row-decoder mode. Values too large for it are
// clamped, except in modes 3 and 13, where the voltage is written as given and the caller has to
// keep it within 63. Modes without a case write no register but still drop the direct mode.
int SetLineDecoderPara(int banking, int voltage, int flag, int) {
    if (!Loaded()) return 5;
    if (NoLineDecoder(nchipID)) return 1;
    // A negative value would set every bit above its field.
    if (banking < 0 || voltage < 0 || flag < 0) return 6;
    m_n16to16DirectMode = 0;
    switch (m_n9739Mode) {
        case 9:
            // The field holds the packed value plus 7. Banking 1 and voltage 3 give 11 + 7 = 18,
            // and the maximum of 15 + 7 = 22 still fits five bits.
            Write(13, 9, 13, ((Min(banking, 1) * 8) | Min(voltage, 7)) + 7);
            break;
        case 12:
            // Same scheme with two bits each and an offset of 9: banking 2 and voltage 1 give 9 +
            // 9 = 18.
            Write(13, 9, 13, ((Min(banking, 3) * 4) | Min(voltage, 3)) + 9);
            break;
        case 15:
            // Voltage sits in bits 2 to 5, banking in bit 1 and the flag in bit 0: voltage 5,
            // banking 1 and flag 0 give 22.
            Write(44, 0, 5, (Min(voltage, 15) * 4) | (Min(banking, 1) * 2) | Min(flag, 1));
            break;
        case 16:
        case 17:
            Write(13, 9, 12, (Min(banking, 1) * 8) | Min(voltage, 7));
            break;
        case 3:
        case 13:
            Write(44, 0, 5, voltage);
            break;
        case 18:
            Write(44, 2, 5, Min(voltage, 15));
            break;
        case 19:
            Write(44, 1, 1, Min(banking, 1));
            // The voltage is stored inverted, so 3 becomes 12. GetLineDecoderPara subtracts from
            // 15 again.
            Write(44, 2, 5, 15 - Min(voltage, 7));
            break;
        default:
            break;
    }
    return 0;
}

// The inverse of SetLineDecoderPara, mode by mode. Offsets and bit positions have to be changed in
// both together, since the row setters read the fields here and write them back there.
int GetLineDecoderPara(int* banking, int* voltage, int* flag, int*) {
    if (!Loaded()) return 5;
    if (NoLineDecoder(nchipID)) return 1;
    int b = 0, v = 0, f = 0;
    switch (m_n9739Mode) {
        case 9: {
            const int w = Logical(13, 9, 13);
            // Takes off the offset of 7 before splitting: 18 gives 11, that is banking 1 and
            // voltage 3. The masks keep both results in range even when the register is below the
            // offset.
            b = ((w - 7) >> 3) & 1;
            v = (w - 7) & 7;
            break;
        }
        case 12: {
            const int w = Logical(13, 9, 13);
            b = ((w - 9) >> 2) & 3;
            v = (w - 9) & 3;
            break;
        }
        case 15: {
            const int w = Logical(44, 0, 5);
            b = (w >> 1) & 1;
            v = w >> 2;
            f = w & 1;
            break;
        }
        case 16:
        case 17: {
            const int w = Logical(13, 9, 12);
            b = (w >> 3) & 1;
            v = w & 7;
            break;
        }
        case 3:
        case 13:
            // These modes have no banking bits in the register, so the cached red value stands in
            // for them.
            b = m_nRowBankingModeR;
            v = Logical(44, 0, 5);
            break;
        case 18:
            b = m_nRowBankingModeR;
            v = Logical(44, 2, 5);
            break;
        case 19:
            b = Logical(44, 1, 1);
            v = 15 - Logical(44, 2, 5);
            break;
        default:
            // Leaves before the outputs are written. In modes without a line decoder the caller
            // therefore keeps whatever it put into its variables beforehand.
            return 0;
    }
    Put(banking, b);
    Put(voltage, v);
    Put(flag, f);
    return 0;
}

// ---- Row banking, row pull voltages, start colours --------------------------

namespace {

// Register layouts of the row settings, by chip and version.
enum class ERow { C9961, C9919, C9935New, C9935v10, C9935v9, C9935Old, C9929Alt, C9929, Other };

// Order matters: version 10 of chip 8 with the flag set has to be caught before the plain version
// 10 test, and the versions not named end up in C9935Old. In the same way C9929Alt is the flagged
// form of the group tested after it. BankingWords, PullWords and CutWords all choose their
// addresses from this result.
ERow RowLayout() {
    const int id = nchipID;
    const int ver = m_nVersionID;
    const bool flag = m_n9736CFlag != 0;
    if (id == 5) return ERow::C9961;
    if (id == 7 || id == 11 || id == 9) return ERow::C9919;
    if (id == 12 || id == 17 || (id == 8 && ver == 10 && flag)) return ERow::C9935New;
    if (id == 8 && ver == 10) return ERow::C9935v10;
    if (id == 8 && ver == 9) return ERow::C9935v9;
    if (id == 8) return ERow::C9935Old;
    const bool group =
        id == 6 || (id == 4 && (ver == 3 || ver == 8)) || (id == 10 && ver == 8) || id == 20;
    if (id == 13 || (group && flag)) return ERow::C9929Alt;
    if (group) return ERow::C9929;
    return ERow::Other;
}

// These are exactly the modes with a case in GetLineDecoderPara, so a caller that tests this first
// can count on the outputs being written.
bool LineDecoderMode() {
    return InModes({3, 9, 12, 13, 15, 16, 17, 18, 19});
}

// Blue, green, red in the written order of the colour order.
void Exchanged(int red, int green, int blue, int x[3]) {
    // The three start out as blue, green and red so that they hold defined values before the call.
    // The 9935 layouts of versions 9 and 10 and later use this order; the 9929 layouts write plain
    // red, green, blue.
    uint16_t a = static_cast<uint16_t>(blue), b = static_cast<uint16_t>(green),
             c = static_cast<uint16_t>(red);
    GetExchangeSeq(static_cast<uint16_t>(blue), static_cast<uint16_t>(green),
                   static_cast<uint16_t>(red), &a, &b, &c);
    x[0] = a;
    x[1] = b;
    x[2] = c;
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Copies the banking mode into two-bit fields of the table at LS9929ADDR. Modes 6, 7 and 8 use one
// word per place, filled from red; modes 10 and 11 use three neighbouring words, one per colour.
// Only the C9961 layout writes in every mode. Other modes are carried by word 999 and the
// line-decoder field alone.
void BankingWords(int r, int g, int b) {
    const int l = LS9929ADDR;
    const int s = nSclk_mode;
    const bool m678 = InModes({6, 7, 8});
    const bool m1011 = InModes({10, 11});
    int x[3];
    Exchanged(r, g, b, x);
    const int rgb[3] = {r, g, b};
    switch (RowLayout()) {
        case ERow::C9961:
            for (int i = 0; i < 3; ++i) Write(l + 20 + i, 0, 1, r);
            break;
        case ERow::C9919:
            // The offset doubles with the clock mode: 15 at nSclk_mode 0 and 31 at 1, the same
            // places as in the C9935Old and C9929 layouts.
            if (m678) Write(l + 16 * s + 15, 0, 1, r, s == 1);
            break;
        case ERow::C9935New:
            // The listed numbers are groups of four words. Group 5 puts red into word 23 in modes
            // 6 to 8, or the three colours into words 21 to 23 in modes 10 and 11.
            for (int p : {5, 6, 7, 8, 9, 10, 29, 30, 31, 32}) {
                if (m678) Write(l + 4 * p + 3, 0, 1, r);
                if (m1011)
                    for (int i = 0; i < 3; ++i) Write(l + 4 * p + 1 + i, 0, 1, x[i]);
            }
            break;
        case ERow::C9935v10:
        case ERow::C9935v9: {
            // The setting is repeated in a second area whose distance depends on the version. For
            // version 10 the words are 3, 7, 107 and 111.
            const int far = RowLayout() == ERow::C9935v10 ? 104 : 136;
            if (m678)
                for (int w : {3, 7, far + 3, far + 7}) Write(l + w, 0, 1, r);
            if (m1011)
                for (int i = 0; i < 3; ++i)
                    for (int w : {1, 5, far + 1, far + 5}) Write(l + w + i, 0, 1, x[i]);
            break;
        }
        case ERow::C9935Old:
            if (m678) Write(l + 15, 0, 1, r);
            break;
        case ERow::C9929Alt:
            // Groups are eight words long here: group 5 ends at word 47, and the three colours
            // occupy 45 to 47.
            for (int p = 5; p <= 10; ++p) {
                if (m678) Write(l + 8 * p + 7, 0, 1, r, true);
                if (m1011)
                    for (int i = 0; i < 3; ++i) Write(l + 8 * p + 5 + i, 0, 1, rgb[i], true);
            }
            break;
        case ERow::C9929:
            if (m678) Write(l + 31, 0, 1, r, true);
            if (m1011)
                for (int i = 0; i < 3; ++i) Write(l + 29 + i, 0, 1, rgb[i], true);
            break;
        case ERow::Other:
            if (m678)
                for (int j = 0; j < 8; ++j)
                    if (j != 3 && j != 7) Write(l + 40 + j, 0, 1, r);
            if (m1011) {
                // The first word of each half takes red, and the three colours follow in words 45
                // to 47 of the second half.
                Write(l + 40, 0, 1, r);
                Write(l + 44, 0, 1, r);
                for (int i = 0; i < 3; ++i) Write(l + 45 + i, 0, 1, rgb[i], true);
            }
            break;
    }
}

// Low part (value mod 4) in bits 4-5 of one word, high part (value >> 2) in
// bit 2 of another.
void PullPair(int lowWord, int highWord, int v, bool doubled = false) {
    // Voltage 6 is split into 2 for the low word and 1 for the high word. Both parts must be
    // written, or the register would show a voltage off by 4.
    Write(lowWord, 4, 5, v & 3, doubled);
    Write(highWord, 2, 2, (v >> 2) & 1, doubled);
}

// Works like BankingWords but for a three-bit voltage, which needs a pair of words at each place.
// The line-decoder modes get no words here; SetLineDecoderPara serves them.
void PullWords(int r, int g, int b) {
    const int l = LS9929ADDR;
    const int s = nSclk_mode;
    const bool m678 = InModes({6, 7, 8});
    const bool m1011 = InModes({10, 11});
    int x[3];
    Exchanged(r, g, b, x);
    const int rgb[3] = {r, g, b};
    switch (RowLayout()) {
        case ERow::C9961:
            // This layout has no second word for the upper bit: all three words take red in a
            // two-bit field.
            for (int i = 0; i < 3; ++i) Write(l + 8 + i, 4, 5, r);
            break;
        case ERow::C9919:
            if (m678) {
                // At nSclk_mode 0 the pair is words 11 and 59, at 1 it is words 23 and 119.
                Write(l + 12 * s + 11, 4, 5, r & 3, s == 1);
                Write(l + 60 * s + 59, 2, 2, (r >> 2) & 1, s == 1);
            }
            break;
        case ERow::C9935New:
            if (m678) PullPair(l + 55, l + 95, r);
            if (m1011)
                for (int i = 0; i < 3; ++i) PullPair(l + 53 + i, l + 93 + i, x[i]);
            break;
        case ERow::C9935v10:
        case ERow::C9935v9:
            if (m678) PullPair(l + 15, l + 63, r);
            if (m1011)
                for (int i = 0; i < 3; ++i) PullPair(l + 13 + i, l + 61 + i, x[i]);
            break;
        case ERow::C9935Old:
            if (m678) PullPair(l + 11, l + 59, r);
            break;
        case ERow::C9929Alt:
            if (m678) PullPair(l + 111, l + 191, r, true);
            if (m1011)
                for (int i = 0; i < 3; ++i) PullPair(l + 109 + i, l + 189 + i, rgb[i], true);
            break;
        case ERow::C9929:
            if (m678) PullPair(l + 23, l + 119, r, true);
            if (m1011)
                for (int i = 0; i < 3; ++i) PullPair(l + 21 + i, l + 117 + i, rgb[i], true);
            break;
        case ERow::Other:
            if (m678)
                for (int j = 0; j < 8; ++j)
                    if (j != 3 && j != 7) PullPair(l + 16 + j, l + 200 + j, r);
            if (m1011) {
                PullPair(l + 16, l + 200, r);
                PullPair(l + 20, l + 204, r);
                for (int i = 0; i < 3; ++i) PullPair(l + 21 + i, l + 205 + i, rgb[i], true);
            }
            break;
    }
}

// The cut fits one three-bit field, so each place needs a single word. The choice between red
// alone and all three colours follows the same modes as in BankingWords.
void CutWords(int r, int g, int b) {
    const int l = LS9929ADDR;
    const int s = nSclk_mode;
    const bool m678 = InModes({6, 7, 8});
    const bool m1011 = InModes({10, 11});
    int x[3];
    Exchanged(r, g, b, x);
    const int rgb[3] = {r, g, b};
    switch (RowLayout()) {
        case ERow::C9961:
            for (int i = 0; i < 3; ++i) Write(l + 32 + i, 3, 5, r);
            break;
        case ERow::C9919:
            if (m678) Write(l + 28 * s + 27, 3, 5, r, s == 1);
            break;
        case ERow::C9935New:
            if (m678) Write(l + 63, 3, 5, r);
            if (m1011)
                for (int i = 0; i < 3; ++i) Write(l + 61 + i, 3, 5, x[i]);
            break;
        case ERow::C9935v10:
        case ERow::C9935v9:
            if (m678) Write(l + 31, 3, 5, r);
            if (m1011)
                for (int i = 0; i < 3; ++i) Write(l + 29 + i, 3, 5, x[i]);
            break;
        case ERow::C9935Old:
            if (m678) Write(l + 27, 3, 5, r);
            break;
        case ERow::C9929Alt:
            if (m678) Write(l + 127, 3, 5, r, true);
            if (m1011)
                for (int i = 0; i < 3; ++i) Write(l + 125 + i, 3, 5, rgb[i], true);
            break;
        case ERow::C9929:
            if (m678) Write(l + 55, 3, 5, r, true);
            if (m1011)
                for (int i = 0; i < 3; ++i) Write(l + 53 + i, 3, 5, rgb[i], true);
            break;
        case ERow::Other:
            // Of the chips that end up in this layout, chip 4 alone has words for the cut.
            if (nchipID != 4) break;
            if (m678)
                for (int j = 0; j < 8; ++j)
                    if (j != 3 && j != 7) Write(l + 64 + j, 3, 5, r);
            if (m1011) {
                Write(l + 64, 3, 5, r);
                Write(l + 68, 3, 5, r);
                for (int i = 0; i < 3; ++i) Write(l + 69 + i, 3, 5, rgb[i], true);
            }
            break;
    }
}

}  // namespace

int SetRowBankingMode(int red, int green, int blue) {
    if (!Loaded()) return 5;
    // Every colour lands in word 999 whatever the mode: one out of range
    // would spill into its neighbour's field.
    if (!InRange(red, 0, 3) || !InRange(green, 0, 3) || !InRange(blue, 0, 3)) return 6;
    if (red != m_nRowBankingModeR || green != m_nRowBankingModeG || blue != m_nRowBankingModeB)
        m_n16to16DirectMode = 0;
    int p[4] = {0, 0, 0, 0};
    // Reads the decoder's current voltage and flag so that the write after it replaces the banking
    // part alone.
    GetLineDecoderPara(&p[0], &p[1], &p[2], &p[3]);
    SetLineDecoderPara(red, p[1], p[2], p[3]);
    m_nRowBankingModeR = red;
    m_nRowBankingModeG = green;
    m_nRowBankingModeB = blue;
    // Two bits per colour with red lowest: red 1, green 2 and blue 3 give 48 + 8 + 1 = 57. Bits 6
    // and up hold the pull voltage and stay as they are.
    Write(999, 0, 5, blue * 16 + green * 4 + red);
    BankingWords(red, green, blue);
    return 0;
}

int GetRowBankingMode(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    // A line decoder has one banking value, so only red is written and green and blue are left to
    // the caller.
    if (LineDecoderMode()) {
        int p[4] = {m_nRowBankingModeR, 0, 0, 0};
        GetLineDecoderPara(&p[0], &p[1], &p[2], &p[3]);
        m_nRowBankingModeR = p[0];
        Put(red, p[0]);
        return 0;
    }
    Put(red, m_nRowBankingModeR);
    Put(green, m_nRowBankingModeG);
    Put(blue, m_nRowBankingModeB);
    return 0;
}

int SetRowPullVoltage(int red, int green, int blue) {
    if (!Loaded()) return 5;
    // The upper limit depends on the width of the field the mode uses. Green and blue are checked
    // only in mode 2 and in modes 10 and 11; elsewhere they are accepted as they come and cut to
    // their fields when written.
    int hi = 3;
    bool all = false;
    if (InModes({6, 7, 8, 16, 17, 9, 19})) {
        hi = 7;
    } else if (InModes({10, 11})) {
        hi = 7;
        all = true;
    } else if (InModes({15, 18})) {
        hi = 15;
    } else if (InModes({3, 13})) {
        hi = 63;
    } else if (m_n9739Mode == 2) {
        all = true;
    }
    if (!InRange(red, 0, hi) || (all && (!InRange(green, 0, hi) || !InRange(blue, 0, hi))))
        return 6;
    int p[4] = {0, 0, 0, 0};
    // The counterpart of the step in SetRowBankingMode: banking and flag are read and written back
    // unchanged while the voltage is replaced.
    GetLineDecoderPara(&p[0], &p[1], &p[2], &p[3]);
    SetLineDecoderPara(p[0], red, p[2], p[3]);
    if (red != m_nRowPullVoltageR || green != m_nRowPullVoltageG || blue != m_nRowPullVoltageB)
        m_n16to16DirectMode = 0;
    m_nRowPullVoltageR = red;
    m_nRowPullVoltageG = green;
    m_nRowPullVoltageB = blue;
    // Word 999 has room for the two low bits of each colour. In the modes tested below, the third
    // bit goes to word 984.
    Write(999, 6, 11, (blue & 3) * 16 + (green & 3) * 4 + (red & 3));
    if (InModes({6, 7, 8, 10, 11})) {
        // The third bit is stored inverted: voltage 5 writes 1 to word 999 and 0 here, voltage 3
        // writes 3 and 1.
        Write(984, 4, 4, (red & 4) ? 0 : 1);
        Write(984, 5, 5, (green & 4) ? 0 : 1);
        Write(984, 6, 6, (blue & 4) ? 0 : 1);
    }
    PullWords(red, green, blue);
    return 0;
}

int GetRowPullVoltage(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    if (LineDecoderMode()) {
        // The cached voltage is put in first, and the value read back is then copied to all three
        // colours, as the decoder has a single one.
        int p[4] = {0, m_nRowPullVoltageR, 0, 0};
        GetLineDecoderPara(&p[0], &p[1], &p[2], &p[3]);
        m_nRowPullVoltageR = m_nRowPullVoltageG = m_nRowPullVoltageB = p[1];
    }
    Put(red, m_nRowPullVoltageR);
    Put(green, m_nRowPullVoltageG);
    Put(blue, m_nRowPullVoltageB);
    return 0;
}

int SetRowPullVoltageCut(int red, int green, int blue) {
    if (!Loaded()) return 5;
    // Green and blue share word 998 in every mode: each is checked.
    if (!InRange(red, 0, 7) || !InRange(green, 0, 7) || !InRange(blue, 0, 7)) return 6;
    if (red != m_nRowPullVoltageCutR || green != m_nRowPullVoltageCutG ||
        blue != m_nRowPullVoltageCutB)
        m_n16to16DirectMode = 0;
    m_nRowPullVoltageCutR = red;
    m_nRowPullVoltageCutG = green;
    m_nRowPullVoltageCutB = blue;
    // Red has the top three bits of word 999; green and blue share the low six bits of word 998.
    // Green 2 and blue 5 give 5 x 8 + 2 = 42.
    Write(999, 13, 15, red);
    Write(998, 0, 5, blue * 8 + green);
    CutWords(red, green, blue);
    return 0;
}

int GetRowPullVoltageCut(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    Put(red, m_nRowPullVoltageCutR);
    Put(green, m_nRowPullVoltageCutG);
    Put(blue, m_nRowPullVoltageCutB);
    return 0;
}

// Accepts values without storing them, and GetRowBankVoltage reports zeros accordingly.
// SetStartColor still calls the pair.
int SetRowBankVoltage(int, int, int) {
    return 0;
}

int GetRowBankVoltage(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    Put(red, 0);
    Put(green, 0);
    Put(blue, 0);
    return 0;
}

// A fourth value of -1 keeps the stored one. The colours are written to word 998, to the table in
// modes 10 and 11 and to the decoder fields in mode 0; the pull voltages are applied again at the
// end.
int SetStartColor(int v0, int v1, int v2, int v3) {
    if (!Loaded()) return 5;
    if (!InRange(v0, 0, 3) || !InRange(v1, 0, 3) || !InRange(v2, 0, 3) || !InRange(v3, -1, 3))
        return 6;
    if (v3 == -1 || v0 != m_nStartColor0 || v1 != m_nStartColor1 || v2 != m_nStartColor2 ||
        v3 != m_nStartColor3)
        m_n16to16DirectMode = 0;
    const int id = nchipID;
    const bool padChange = id == 5 && (m_nStartColor3 & 1) != (v3 == -1 ? 1 : (v3 & 1));
    // The slots run the other way round once the parity changes, so the pads
    // are read under the old parity and written back under the new one.
    std::vector<int> pads;
    // Without any ICs the list stays empty, and the step that writes the pads back is skipped.
    if (padChange && m_nICNum > 0) {
        pads.assign(static_cast<size_t>(m_nICNum), 0);
        GetPadInfor9961(pads.data(), m_nICNum);
    }
    m_nStartColor0 = v0;
    m_nStartColor1 = v1;
    m_nStartColor2 = v2;
    if (v3 != -1) m_nStartColor3 = v3;
    const int l = LS9929ADDR;
    const bool odd = (m_nStartColor3 & 1) != 0;
    if (padChange) {
        if (!pads.empty()) SetPadInfor9961(pads.data(), m_nICNum);
        // These words depend on the parity of the fourth colour, so they are rewritten along with
        // the pads.
        for (int i = 0; i < 3; ++i) Write(l + 68 + i, 0, 5, odd ? 27 : 36);
        for (int i = 0; i < 3; ++i) Write(l + 72 + i, 0, 1, odd ? 0 : 3);
    }
    // Two bits per colour with the first one lowest: 1, 2, 3 and 0 give 48 + 8 + 1 = 57, placed
    // from bit 6 on.
    Write(998, 6, 13,
          m_nStartColor3 * 64 + m_nStartColor2 * 16 + m_nStartColor1 * 4 + m_nStartColor0);
    if (InModes({10, 11})) {
        const int ver = m_nVersionID;
        const bool flag = m_n9736CFlag != 0;
        const bool v5 = (id == 6 && ver == 5) || ((id == 4 || id == 10) && ver == 8);
        // Stays -1 for chips without start-colour words in the table; the loop at the end of the
        // block is then skipped.
        int first = -1;
        bool doubled = false;
        // The same combination that RowLayout calls C9935New, again tested before the plain
        // version 10.
        if (id == 12 || id == 17 || (id == 8 && ver == 10 && flag)) {
            first = 97;
        } else if (id == 8 && (ver == 10 || ver == 9)) {
            first = 65;
        } else if (id == 13 || (v5 && flag)) {
            first = 197;
            doubled = true;
        } else if (v5) {
            first = 125;
            doubled = true;
        } else if (id == 4) {
            first = 213;
            doubled = true;
        }
        const int colours[3] = {m_nStartColor0, m_nStartColor1, m_nStartColor2};
        if (first >= 0)
            for (int i = 0; i < 3; ++i) Write(l + first + i, 0, 1, colours[i], doubled);
    }
    // In mode 0 the decoder type depends on the parity of the fourth colour. Set9739Mode uses the
    // same values when it enters the mode, so keep the two alike.
    if (m_n9739Mode == 0) {
        Write(IP_ADDR + 7, 13, 15, odd ? 3 : 0);
        Write(IP_ADDR + 14, 9, 9, m_nStartColor3 & 1);
    }
    int r = 0, g = 0, b = 0;
    GetRowBankVoltage(&r, &g, &b);
    SetRowBankVoltage(r, g, b);
    // Reads the voltages in force and sets them again, now that the new start colours are stored.
    GetRowPullVoltage(&r, &g, &b);
    SetRowPullVoltage(r, g, b);
    return 0;
}

int GetStartColor(int* v0, int* v1, int* v2, int* v3) {
    if (!Loaded()) return 5;
    Put(v0, m_nStartColor0);
    Put(v1, m_nStartColor1);
    Put(v2, m_nStartColor2);
    Put(v3, m_nStartColor3);
    return 0;
}

// ---- Row-decoder mode and row settings ------------------------------------------

bool HasTotalLine() {
    // These are also the only modes in which SetTotalLine accepts a count.
    return InModes({6, 7, 8, 10, 11, 15});
}

namespace {

// Bits 8 to 13 of word 13 overlap the decoder field of modes 9, 12, 16 and 17 and the line count
// of mode 15. In those modes this has to run before the values are set, or it would overwrite
// them.
void RowTiming(int v) {
    Write(13, 8, 13, v);
}

}  // namespace

int Get9739Mode(int* mode) {
    if (!Loaded()) return 5;
    // Mode 20 is kept as mode 7 with m_n9737cyang set, and is turned back into 20 for the caller.
    Put(mode, (m_n9739Mode == 7 && m_n9737cyang == 1) ? 20 : m_n9739Mode);
    return 0;
}

// Selects the row decoder: stores the mode, writes its type code, sets the mode's starting values
// and then recomputes what depends on the mode, namely total line, flexible-OE address and start
// scans. Asking for the mode already in force returns early and keeps the settings.
int Set9739Mode(int mode) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    if (id == 5 || id == 14 || id == 15 || id == 16) return 1;
    if (mode < 0 || mode > 31) return 6;
    // These chips do not support the three modes, which is reported as 1 rather than as a range
    // error.
    if ((id == 9 || id == 7 || id == 11 || id == 10) && (mode == 2 || mode == 10 || mode == 11))
        return 1;
    int current = 0;
    // Compares with the reported mode, so a change between 7 and 20 is recognised although
    // m_n9739Mode is 7 in both.
    Get9739Mode(&current);
    if (mode == current) return 0;
    m_n16to16DirectMode = 0;
    // Set early because the calls in the switch below, such as SetRowPullVoltage and SetTotalLine,
    // choose their fields and limits by this global.
    m_n9739Mode = mode;
    // Decoder type code, extension bit and option field of modes 0 to 20.
    static const int kType[21] = {0, 2, 1, 3, 4, 5, 6, 7, 0, 1, 1, 1, 4, 5, 6, 7, 0, 1, 2, 3, 6};
    static const int kExt[21] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    static const int kOption[21] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0};
    // Modes 21 to 31 are accepted but have no entry in the tables, so they write no type code.
    // Mode 0 takes its codes from the start-colour parity instead of the table.
    if (mode <= 20) {
        const bool odd = (m_nStartColor3 & 1) != 0;
        Write(11, 13, 15, mode == 0 ? (odd ? 3 : 0) : kType[mode]);
        Write(18, 9, 9, mode == 0 ? (odd ? 1 : 0) : kExt[mode]);
        Write(47, 4, 5, kOption[mode]);
    }
    switch (mode) {
        case 0:
        case 1:
        case 4:
        case 5:
        case 14:
            RowTiming(22);
            break;
        case 3:
        case 13:
            Write(44, 0, 5, 5);
            RowTiming(22);
            break;
        case 6:
        case 8:
            Write(981, 15, 15, 0);
            break;
        case 7:
            m_n9737cyang = 0;
            Write(981, 15, 15, 0);
            break;
        case 9:
            // The timing goes first because the two calls after it write their values into part of
            // the same bits. Voltage 3 with banking 0 leaves 3 + 7 = 10 in the decoder field.
            RowTiming(22);
            SetRowBankingMode(0, 0, 0);
            SetRowPullVoltage(3, 3, 3);
            break;
        case 12:
            RowTiming(22);
            SetRowBankingMode(3, 3, 3);
            SetRowPullVoltage(3, 3, 3);
            break;
        case 15:
            RowTiming(22);
            // 25 from bit 1 up, with bit 0 cleared next, makes the field 50, which
            // GetLineDecoderPara reads as voltage 12, banking 1 and flag 0.
            Write(44, 1, 5, 25);
            Write(44, 0, 0, 0);
            // Writes the line count over the timing just set, since both use bits 8 to 13 of word
            // 13.
            SetTotalLine(m_nScan);
            break;
        case 16:
            RowTiming(22);
            SetRowBankingMode(0, 0, 0);
            SetRowPullVoltage(2, 2, 2);
            break;
        case 17:
            RowTiming(22);
            SetRowBankingMode(0, 0, 0);
            SetRowPullVoltage(6, 6, 6);
            break;
        case 18:
            Write(44, 2, 5, 10);
            RowTiming(22);
            break;
        case 19:
            Write(44, 1, 1, 1);
            // The voltage field is inverted in this mode, so 12 stands for voltage 3.
            Write(44, 2, 5, 12);
            // In this mode the timing field is the row OE delay, and it starts at the pulse sum.
            RowTiming(m_nPulse + m_nLowPulse);
            break;
        case 20:
            // Mode 20 becomes mode 7 plus a flag, and bit 15 of word 981 carries the difference;
            // modes 6, 7 and 8 clear that bit.
            m_n9737cyang = 1;
            m_n9739Mode = 7;
            Write(981, 15, 15, 1);
            break;
        default:
            break;
    }
    if (id == 8 || id == 12 || id == 17) SetColBankingWaitingTime(mode == 9 ? 24 : 12);
    // Written after the switch, so for mode 20 the field holds 7.
    Write(1020, 3, 7, m_n9739Mode);
    // Both the default count and the check inside SetTotalLine depend on the mode, so they run
    // once it is final. The region is placed after that, from the resulting count.
    if (HasTotalLine()) SetTotalLine(GetDefaultTotalLine());
    SetFlexAddr(m_nTotalLine, m_nRowChargeMode);
    get9736yinStartScan(1);
    return 0;
}

int SetRowMode(int rowMode) {
    if (!Loaded()) return 5;
    if (rowMode < 0 || rowMode > 3) return 6;
    // Chip 17 has its own global for this setting but shares the register bits. It involves
    // neither the total line nor the flexible-OE region.
    if (nchipID == 17) {
        m_n481Mode = rowMode;
        Write(986, 12, 13, rowMode);
        calcBlack();
        return 0;
    }
    if (rowMode == m_nRowChargeMode) return 0;
    m_n16to16DirectMode = 0;
    if (HasTotalLine()) SetTotalLine(GetDefaultTotalLine());
    // The new mode changes the group size and may no longer fit. On refusal the old row-charge
    // mode stays in force, though the total line has already been reset to its default.
    if (SetFlexAddr(m_nTotalLine, rowMode) != 0) return 7;
    m_nRowChargeMode = rowMode;
    Write(986, 12, 13, rowMode);
    return 0;
}

int GetRowMode(int* rowMode) {
    if (!Loaded()) return 5;
    Put(rowMode, nchipID == 17 ? m_n481Mode : m_nRowChargeMode);
    return 0;
}

int GetRowPhase(int* phase) {
    if (!Loaded()) return 5;
    if (nchipID == 22) {
        Put(phase, 0);
        return 0;
    }
    if (m_n9739Mode == 9 || m_n9739Mode == 19) {
        // In these two modes the phase is a width in a fixed-OE entry, number 4 for mode 9 and
        // number 8 for mode 19.
        Put(phase, Logical(FIXOEADDR + (m_n9739Mode == 9 ? 4 : 8), 3, 15));
        return 0;
    }
    // Otherwise the phase is a six-bit number in two words: 2 in the upper part and 5 in the lower
    // give 2 x 16 + 5 = 37.
    Put(phase, Bits(IP_ADDR + 14, 0, 1) * 16 + Bits(IP_ADDR + 13, 12, 15));
    return 0;
}

int SetRowPhase(int phase) {
    if (!Loaded()) return 5;
    if (nchipID == 22) return 0;
    if (phase < 0 || phase > 63) return 6;
    int current = 0;
    GetRowPhase(&current);
    // An unchanged phase skips the writes and keeps the direct mode.
    if (current == phase) return 0;
    m_n16to16DirectMode = 0;
    if (m_n9739Mode == 9 || m_n9739Mode == 19) {
        const int k = m_n9739Mode == 9 ? 4 : 8;
        const int floor = m_nPulse + m_nLowPulse;
        // A width below the pulse sum is raised to it instead of being refused, so the phase read
        // back can be larger than the one passed in.
        if (phase < floor) phase = floor;
        const int id = nchipID;
        const int enableWord = 978 - gMaxLineOffset;
        if ((id == 8 && (m_nVersionID == 9 || m_nVersionID == 10)) || id == 12 || id == 17) {
            // These versions hold the entry three times at a distance of nine: 4, 13 and 22 for
            // mode 9.
            for (int e : {k, k + 9, k + 18}) Write(FIXOEADDR + e, 3, 15, phase);
            const int bit = k - 4;
            // The entry's bit in the enable word is cleared as well. Here its number is four less
            // than the entry's; in the other branch it is the entry number itself.
            Write(enableWord + bit / 16, bit % 16, bit % 16, 0);
        } else {
            Write(FIXOEADDR + k, 3, 15, phase);
            Write(enableWord, k, k, 0);
        }
        // The black time is recalculated after the fixed-OE entry has changed.
        calcBlack();
        return 0;
    }
    Write(IP_ADDR + 13, 12, 15, phase & 15);
    Write(IP_ADDR + 14, 0, 1, (phase >> 4) & 3);
    return 0;
}

// Besides reporting the default it also applies it through SetRowPhase, and it drops the direct
// mode. In modes 9 and 19 there is no computed default, and the current phase is returned.
int GetDefaultRowPhase9929(int* phase) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    if (id == 22) {
        Put(phase, 0);
        return 0;
    }
    m_n16to16DirectMode = 0;
    if (m_n9739Mode == 9 || m_n9739Mode == 19) return GetRowPhase(phase);
    const int limit =
        ((id == 4 || id == 10 || id == 6 || id == 20) && m_nControlCardId != 2) ? 31 : 63;
    // With a dFrequence of 12.5 the chips 8, 12 and 17 get 18 and the others 22. The limit of 31
    // or 63 is applied afterwards.
    const int v = (id == 8 || id == 12 || id == 17) ? static_cast<int>(1.5 * dFrequence)
                                                    : static_cast<int>(2 * dFrequence - 3);
    const int value = v < limit ? v : limit;
    Put(phase, value);
    SetRowPhase(value);
    return 0;
}

namespace {

// Duty ratio of step i in units of 1 / (2 x divider), so that the bounds 0 and
// 1 are compared exactly.
int DutyHalves(int i) {
    // An odd divider is rounded up to the next even number. Step 0 is then 16 of 32 for a divider
    // of 16, exactly half, and 16 of 30 for 15.
    const int f = frequence;
    return 2 * i + f + (f % 2 != 0 ? 1 : 0);
}

int DutyUnit() {
    return 2 * frequence;
}

}  // namespace

int GetRowDutyRation(double* percent, int* index) {
    if (!Loaded()) return 5;
    if (nchipID == 22) return 0;
    // Without a positive divider there is no ratio to compute, and the outputs are left alone.
    if (DutyUnit() <= 0) return 0;
    double p[7];
    for (int i = -3; i <= 3; ++i) p[i + 3] = 100.0 * DutyHalves(i) / DutyUnit();
    // Works outwards from the middle, so an entry at or beyond a bound copies its inner neighbour,
    // already corrected. A divider of 4 gives -25, 0, 25, 50, 75, 100, 125 at first and 25, 25,
    // 25, 50, 75, 75, 75 in the end.
    for (int e = 4; e <= 6; ++e)
        if (p[e] >= 100.0) p[e] = p[e - 1];
    for (int e = 2; e >= 0; --e)
        if (p[e] <= 0.0) p[e] = p[e + 1];
    if (percent != nullptr)
        for (int e = 0; e < 7; ++e) percent[e] = p[e];
    // The step is stored as a sign in bit 4 and a magnitude in bits 2 to 3: sign 1 with magnitude
    // 2 is step -2, reported as index 1.
    const int m = Bits(18, 2, 3);
    Put(index, 3 + (Bits(18, 4, 4) ? -m : m));
    return 0;
}

int SetRowDutyRation(int index) {
    if (!Loaded()) return 5;
    if (nchipID == 22) return 0;
    // The steps run from -3 to 3; the field holds a magnitude of two bits.
    int i = index - 3;
    if (i < -3) i = -3;
    if (i > 3) i = 3;
    // Moves the step inwards until its ratio lies strictly between 0 and 1. With a divider of 4,
    // index 6 starts as step 3 and ends as step 1, so reading it back gives index 4.
    if (DutyUnit() > 0) {
        while (DutyHalves(i) <= 0 && i < 3) ++i;
        while (DutyHalves(i) >= DutyUnit() && i > -3) --i;
    }
    Write(18, 4, 4, i < 0 ? 1 : 0);
    Write(18, 2, 3, i < 0 ? -i : i);
    return 0;
}

int SetRowOEDelay(int delay) {
    if (!Loaded()) return 5;
    if (nchipID == 22) return 0;
    // Mode 19 keeps its delay in the six timing bits of word 13, hence the wider range; other
    // modes have two bits in word 18.
    if (m_n9739Mode == 19) {
        if (delay < 0 || delay > 63) return 6;
        RowTiming(delay);
        return 0;
    }
    if (delay < 0 || delay > 3) return 6;
    int current = 0;
    GetRowOEDelay(&current);
    if (current != delay) m_n16to16DirectMode = 0;
    Write(18, 5, 6, delay & 3);
    return 0;
}

int GetRowOEDelay(int* delay) {
    if (!Loaded()) return 5;
    if (nchipID == 22)
        Put(delay, 0);
    else
        Put(delay, m_n9739Mode == 19 ? Bits(13, 8, 13) : Bits(18, 5, 6));
    return 0;
}

namespace {}  // namespace

int SetRowJiangPing(int flag) {
    if (!Loaded()) return 5;
    if (nchipID == 22) return 0;
    if (!IsImageChip(nchipID)) return 7;
    if (flag != 0 && flag != 1) return 6;
    int current = 0;
    GetRowJiangPing(&current);
    if (current != flag) {
        m_n16to16DirectMode = 0;
        // The register is written before the two calculations, which run on a change alone.
        Write(18, 8, 8, flag);
        calcFIXOEBigValue();
        calcBlack();
    }
    return 0;
}

int GetRowJiangPing(int* flag) {
    if (!Loaded()) return 5;
    if (nchipID == 22) {
        Put(flag, 0);
        return 0;
    }
    if (!IsImageChip(nchipID)) return 7;
    Put(flag, Bits(18, 8, 8));
    return 0;
}

// ---- Error begin and PCB version ------------------------------------------------

namespace {

// For these chips the error-begin functions return 1 and touch nothing.
bool NoErrorBegin(int id) {
    return id == 8 || id == 12 || id == 17 || id == 20 || id == 22;
}

// The smallest width allowed: the pulse sum on chips 5, 7, 9 and 11, twice that on the others.
// Pulses of 3 and 2 give 5 or 10.
int ErrorFloor() {
    const int id = nchipID;
    const int sum = m_nPulse + m_nLowPulse;
    return (id == 7 || id == 11 || id == 9 || id == 5) ? sum : 2 * sum;
}

// Fixed-OE entries holding the error begin; the first is the one read.
int ErrorEntries(int out[3]) {
    // Returns how many entries were filled in, and 0 for chips that have none. The version tests
    // come first because versions 4 and 8 use one entry whatever the mode, while other versions of
    // chips 4 and 10 depend on it.
    const int id = nchipID;
    const int ver = m_nVersionID;
    if ((id == 6 && ver == 5) || ((id == 4 || id == 10) && ver == 8) || id == 13) {
        out[0] = 60;
        return 1;
    }
    if ((id == 4 || id == 10) && ver == 4) {
        out[0] = 28;
        return 1;
    }
    if (id == 4 || id == 10) {
        if (InModes({10, 11})) {
            // The three copies lie 29 entries apart in these modes and 21 apart in mode 2.
            out[0] = 28, out[1] = 57, out[2] = 86;
            return 3;
        }
        if (m_n9739Mode == 2) {
            out[0] = 20, out[1] = 41, out[2] = 62;
            return 3;
        }
        out[0] = 36, out[1] = 41;
        return 2;
    }
    if (id == 5 || id == 6) {
        out[0] = 28;
        return 1;
    }
    return 0;
}

}  // namespace

int GetErrorBegin9929(int* width) {
    if (!Loaded()) return 5;
    if (NoErrorBegin(nchipID)) return 1;
    int entries[3];
    if (ErrorEntries(entries) == 0) {
        Put(width, m_nPulse + m_nLowPulse);
        return 0;
    }
    const int v = Logical(FIXOEADDR + entries[0], 3, 15);
    const int floor = ErrorFloor();
    // A stored width below the floor is reported as the floor, so an empty entry does not read as
    // 0.
    Put(width, v > floor ? v : floor);
    return 0;
}

int SetErrorBegin9929(int width) {
    if (!Loaded()) return 5;
    if (NoErrorBegin(nchipID)) return 1;
    int current = 0;
    GetErrorBegin9929(&current);
    // The comparison uses the reported width, already lifted to the floor, so asking for exactly
    // the floor writes nothing even if the entry holds less.
    if (current == width) return 0;
    m_n16to16DirectMode = 0;
    const int floor = ErrorFloor();
    if (width < floor) width = floor;
    int entries[3];
    const int n = ErrorEntries(entries);
    // All copies get the same width, because the getter looks at the first one alone. Chips
    // without entries skip the loop.
    for (int i = 0; i < n; ++i) Write(FIXOEADDR + entries[i], 3, 15, width);
    calcBlack();
    return 0;
}

int GetPCBVersion(int* version) {
    if (!Loaded()) return 5;
    if (nchipID == 22) return 0;
    // Mode 1 reads bit 9 of word 18, the extension bit that Set9739Mode clears on entering this
    // mode, so the version is 0 until it is set. Modes 7 and 10 read word 1017, and others report
    // 0.
    if (m_n9739Mode == 1)
        Put(version, Logical(18, 9, 9));
    else if (InModes({7, 10}))
        Put(version, Logical(1017, 7, 7));
    else
        Put(version, 0);
    return 0;
}

int SetPCBVersion(int version) {
    if (!Loaded()) return 5;
    if (nchipID == 22) return 0;
    int current = 0;
    GetPCBVersion(&current);
    if (current != version) m_n16to16DirectMode = 0;
    // One bit: a wider value would spill into bit 8 of word 1017.
    const int bit = version != 0 ? 1 : 0;
    // Mode 1 writes the bit to both places, though its own getter reads word 18 alone. In modes
    // other than 1, 7 and 10 no register is written.
    if (m_n9739Mode == 1) {
        Write(18, 9, 9, bit);
        Write(1017, 7, 7, bit);
    } else if (InModes({7, 10})) {
        Write(1017, 7, 7, bit);
    }
    return 0;
}
