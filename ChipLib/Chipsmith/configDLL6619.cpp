/*
 * Keeps the working parameter image of the selected chip and the settings tied to it, all in
 * shared globals without locking. iniDLL6619 fixes the chip number first; loadConfigBuffer6619
 * then checks an image, unpacks it and runs ExplainData, and getConfigBuffer6619 packs the current
 * words back into bytes. In between, setters update a global together with its image bits.
 * SetDefaultValue and SetStartRefreshRateInternal choose a row of m_ResultTable and copy its
 * timing into m_DefaultPara. Entry points that test Is990X hand those chips to separate functions.
 */
#include "configDLL6619.h"
#include "ChipFamilies.h"

#include <unistd.h>

#include <cmath>
#include <cstring>

#include "ExplainData.h"
#include "MainPart.h"
#include "RegisterWords.h"
#include "SettingAccessors.h"
#include "Accessors990X.h"
#include "ParamGen990X.h"
#include "configDLL990X.h"

// A 16-bit load fills both usMain and usMainOri; setters then change usMain, which is what
// copy-out reads. uData serves the 32-bit image instead.
uint16_t usMain[kImageWords];
uint16_t usMainOri[kImageWords];
uint32_t uData[kImageWords];

unsigned char bIni = 0;
unsigned char bLoad = 0;
int32_t nchipID = 0;
int32_t m_n9812 = 0;
int32_t m_n9806 = 0;
int32_t m_n9928 = 0;
int32_t m_n9929c = 0;
int32_t m_n9933 = 0;
int32_t m_nVersionID = 0;
int32_t m_n9739Mode = 0;
int32_t m_nCurrentBrightness = 100;
int32_t nHighBitsMode = 0;
int32_t nStartRefreshMode = 0;
char m_strModulePath[kModulePathSize];

int32_t IP_ADDR = 4;
int32_t PROGRAMADDR = 68;
int32_t TXADDR = 103;
int32_t LS9929ADDR = 126;
int32_t LS9737ADDR = 198;
int32_t FIXOEADDR = 262;
// The initial 308 is FIXOEADDR plus the lengths OE_FIX0LEN to OE_FIX4LEN: 262 + 4 + 16 + 16 + 5 +
// 5. SetFlexAddr moves it later.
int32_t FLEXOEADDR = 308;
int32_t OE_FIX0LEN = 4, OE_FIX1LEN = 16, OE_FIX2LEN = 16, OE_FIX3LEN = 5, OE_FIX4LEN = 5;
int32_t OE_FIX5LEN = 16, OE_FIX6LEN = 16, OE_FIX7LEN = 5, OE_FIX8LEN = 5, OE_FIX9LEN = 64;
int32_t gMaxLineOffset = 6;
int32_t m_nControlCardId = 1;
int32_t m_rgbSeq = 0;

ScanModeResult m_ResultTable[kResultRows];
int32_t m_nResultNum = 0;
int32_t m_nDefaultIndex = 0;
int32_t m_nSpecial = 0;
DefaultPara m_DefaultPara;
int32_t new_shift_tbl[256];

int32_t m_n9930cFactor = 0;
int32_t m_n9736CFlag = 0;
int32_t m_nStartColor2 = 0;
int32_t m_nStartColor3 = 0;
int32_t m_nStartScan0 = 16, m_nStartScan1 = 14, m_nStartScan2 = 16, m_nStartScan3 = 14;
int32_t m_n3DPara = 0;
int32_t Tsclk = 0;
int32_t m_nFieldFrequence = 0;
int32_t oefixarrayOld[2304];
int32_t oefixarrayCur[2304];

// Settings decoded from the image.
int32_t m_n9737cyang = 0, m_nGammaBits = 0, m_n9930cTag = 0, m_nGammaParaEnable = 0,
        m_nCustomGammaFlag = 0, nCustom = 0;
int32_t m_nRDataPhase = 0, m_nGDataPhase = 0, m_nBDataPhase = 0, m_nTotalLine = 40,
        m_nRowChargeMode = 0, m_nPulse = 5;
int32_t m_nLowPulse = 5, m_nScan = 16, m_nICNum = 0, m_nUnitNum = 0, m_n16to16Mode = 0,
        m_n32Port = 0;
int32_t m_nRowBankingModeR = 0, m_nRowBankingModeG = 0, m_nRowBankingModeB = 0,
        m_nRowPullVoltageR = 0, m_nRowPullVoltageG = 0, m_nRowPullVoltageB = 0;
int32_t m_nRowPullVoltageCutR = 0, m_nRowPullVoltageCutG = 0, m_nRowPullVoltageCutB = 0,
        m_nStartColor0 = 0, m_nStartColor1 = 0, m_nRowBankVoltageR = 0;
int32_t m_nRowBankVoltageG = 0, m_nRowBankVoltageB = 0, m_nBugMode = 0, m_nColBankingSwitch = 1,
        m_nColBankingTime = 0, m_nRowDownTime = 0;
int32_t m_nColReleaseTime = 0, m_nColBankingWaitingTime = 0, m_nClockPhase = 0, m_nMinPulse = 5,
        m_nGammaStart = 0, m_nGammaMax = 0;
int32_t m_nGammaStep = 1, m_nBrightBF = 100, m_nDeltaN = 0, nSclk_mode = 0, frequence = 3,
        m_nCurrentR = 0;
int32_t m_nCurrentG = 0, m_nCurrentB = 0, m_nShiftLen = 256, m_nJianModeNuvalo = 0,
        m_n16to16Version = 0, m_nSetIPFlag = 0, m_nBackParaNum = 0;
int32_t m_nSelfPlatForm = 0, m_nJianMode = 0, m_nIPVersion = 213, m_n9931ModeSel = 0,
        m_nRstCurr = 0, m_nEnSet1Off = 0;
int32_t m_nNoTopEn = 0, m_nEpSelVR = 0, m_nEpSelVG = 0, m_nEpSelVB = 0, m_nLs9935BMode = 0,
        m_nFixValue = 0;
int32_t m_nSet9935Value = 0, m_nSet9935Value_59 = 0, m_nSet9935Value_57 = 0, m_n481Mode = 0,
        m_nNew9919 = 1, m_n9930SetValue0 = 0;
int32_t m_n9930SetValue1 = 0, m_n9930SetValue2 = 0, m_nRR = 0, m_nRG = 0, m_nRB = 0,
        m_nIfNot65535Align = 0;
int32_t ifgonggong = 0, m_nTestMode = 0, LXY9918 = 0, m_nScanShiftTime = 0, m_n595mode = 0,
        m_nOEEndTime = 0;
int32_t m_nOEBeginTimeR = 0, m_nOEBeginTimeG = 0, m_nOEBeginTimeB = 0, m_nFirstLineR = 0,
        m_nFirstLineG = 0, m_nFirstLineB = 0;
int32_t m_nInterFaceBufferSize = 0, m_nRowBankingVoltagePoint = 0, m_n16to16Offset = 0,
        m_nBlackTime = 0, m_nHighEnable = 0, m_n16to16DirectMode = 0;
int32_t m_nPOpen = 2;
double m_dGammaPara = 2.8, m_dGammPara = 2.8, m_dErrorSet0R = 3.0, m_dErrorSet1R = 3.0;
double m_dErrorSet2R = 3.0, m_dErrorSet0G = 0.0, m_dErrorSet1G = 0.0, m_dErrorSet2G = 0.0;
double m_dErrorSet0B = 0.0, m_dErrorSet1B = 0.0, m_dErrorSet2B = 0.0, m_dDeltaK = 0.6;
double dFrequence = 3.0, m_dR0Scale = 1.9, r0modify = 0.0;
int32_t EP_OE_L = 170, EP_OE_H = 170, DISMODE = 0, N0_INI0 = 0, N1_INI0_END = 3, N20_INI0 = 17;
int32_t N3_INI0 = 0, N4_INI0 = 0, N6_INI0 = 0, N7_INI0 = 0, NFLOOR = 2, P_OPEN = 0;
int32_t N2_TOPEN_0 = 0, VSEL_OT = 0, N1_INI0_0 = 0, N1_INI0_2 = 0, N1_INI0_3 = 0, N1_INI0_4 = 0;
int32_t N1_INI0_5 = 0, N_NOEDIS_0 = 0, EN_PWOFF = 0, VER = 0, EP_SCANINSIDE = 0, NON_1 = 0;
int32_t CURRW1_R = 0, CURRW1_G = 0, CURRW1_B = 0, CURRW2_R = 0, CURRW2_G = 0, CURRW2_B = 0;
int32_t SEL_VDS_R = 3, SEL_VDS_G = 3, SEL_VDS_B = 3, M_CUP_R = 1, M_CUP_G = 1, M_CUP_B = 1;
int32_t VC4_R = 4, VC4_G = 4, VC4_B = 4, VC5_R = 5, VC5_G = 5, VC5_B = 5;
int32_t VC6_R = 6, VC6_G = 6, VC6_B = 6, VC8_R = 8, VC8_G = 8, VC8_B = 8;
int32_t VC9_R = 9, VC9_G = 9, VC9_B = 9, VR1_R = 1, VR1_G = 1, VR1_B = 1;
int32_t VR2_R = 2, VR2_G = 2, VR2_B = 2, VR3_R = 3, VR3_G = 3, VR3_B = 3;
int32_t VR7_R = 7, VR7_G = 7, VR7_B = 7, VR10_R = 10, VR10_G = 10, VR10_B = 10;
int32_t VR11_R = 11, VR11_G = 11, VR11_B = 11, VR12_R = 12, VR12_G = 12, VR12_B = 12;
int32_t V_DET_OPEN_R = 3, V_DET_OPEN_G = 3, V_DET_OPEN_B = 3, V_DET_SHOT_R = 0, V_DET_SHOT_G = 0,
        V_DET_SHOT_B = 0;
int32_t M_CDN_R = 0, M_CDN_G = 0, M_CDN_B = 0, P_BLSHUT_C_R = 0, P_BLSHUT_C_G = 0, P_BLSHUT_C_B = 0;
int32_t P_BLSHUT_R_R = 0, P_BLSHUT_R_G = 0, P_BLSHUT_R_B = 0;

const int32_t pt4[16] = {0, 8, 4, 10, 5, 2, 9, 12, 6, 11, 13, 14, 7, 3, 1, 15};
const int32_t pt5[32] = {0,  16, 24, 12, 6, 19, 9, 20, 26, 13, 22, 27, 29, 30, 15, 23,
                         11, 21, 10, 5,  2, 17, 8, 4,  18, 25, 28, 14, 7,  3,  1,  31};

namespace {

// Chips whose image is the 16-bit one.
bool Is16BitChip(int id) {
    return IsImageChip(id) || id == 22;
}

// Bounds the stored count by the table, so loops over rows stay inside m_ResultTable even when
// m_nResultNum is negative or too large.
int RowCount() {
    if (m_nResultNum < 0) return 0;
    return m_nResultNum > kResultRows ? kResultRows : m_nResultNum;
}

// Checks against the table size, not the number of filled rows; an index outside the table becomes
// row 0.
int ClampRow(int row) {
    return (row < 0 || row >= kResultRows) ? 0 : row;
}

// Effective sub-frame count and key of the 9929, 9930 and 9961 records.
int SlotCount(int row) {
    return m_ResultTable[row].mode.nSub;
}

// First row holding the smallest count above the threshold, or the middle
// row when no row qualifies or every qualifying row holds the same count.
int FloorSearch(int threshold) {
    // With threshold 53, counts 40, 60, 56, 56, 70 return row 2, the first 56. Counts 40, 60, 60
    // never change among the qualifying rows, so the result is 3 / 2 = 1.
    int best = -1, bestCount = 0, prev = 0, changes = 0;
    bool seen = false;
    for (int r = 0; r < RowCount(); ++r) {
        const int c = SlotCount(r);
        if (c <= threshold) continue;
        if (seen && c != prev) ++changes;
        prev = c;
        seen = true;
        if (best < 0 || c < bestCount) {
            best = r;
            bestCount = c;
        }
    }
    // Uses the raw m_nResultNum, so the result may lie outside the table; callers clamp it before
    // using it as an index.
    if (best < 0 || changes == 0) return m_nResultNum / 2;
    return best;
}

// Among rows with the sub-frame count of def, finds the smallest key, and on equal keys the lower
// frame rate. With weight 16, nT 4 and nY2 1 make 20, which loses to nT 6 and nY2 0 with key 6.
int KeySearch(int def, int weight, bool withVariant) {
    auto key = [&](int r) {
        const ntmodext& m = m_ResultTable[r].mode;
        return withVariant ? m.nT + weight * m.nY2 : m.nT;
    };
    for (int r = 0; r < RowCount(); ++r) {
        // def moves during the loop, but just to rows of the same count, so the group being
        // compared stays the same.
        if (SlotCount(r) != SlotCount(def)) continue;
        if (key(r) < key(def) ||
            (key(r) == key(def) && m_ResultTable[r].nFrameRate < m_ResultTable[def].nFrameRate))
            def = r;
    }
    return def;
}

// Same rule as KeySearch, applied to the mode9919 record and with tNumber9919 alone as the key.
int SameCountSearch(int def) {
    for (int r = 0; r < RowCount(); ++r) {
        const ntmode9919rec& m = m_ResultTable[r].mode9919;
        const ntmode9919rec& d = m_ResultTable[def].mode9919;
        if (m.subframeCount9919 != d.subframeCount9919) continue;
        if (m.tNumber9919 < d.tNumber9919 ||
            (m.tNumber9919 == d.tNumber9919 &&
             m_ResultTable[r].nFrameRate < m_ResultTable[def].nFrameRate))
            def = r;
    }
    return def;
}

}  // namespace

// On any failure path keeps its former content; on success it ends in a slash, which lets
// ModuleFilePath append a name directly.
void ReadExecutableFolder(char (&path)[kModulePathSize]) {
    char link[kModulePathSize];
    const ssize_t n = readlink("/proc/self/exe", link, kModulePathSize - 1);
    // readlink adds no terminator and cuts long targets silently, so a result that fills the
    // buffer counts as possibly truncated and is refused.
    if (n < 0 || n >= kModulePathSize - 1) return;
    link[n] = '\0';
    char* slash = std::strrchr(link, '/');
    if (slash == nullptr) return;
    slash[1] = '\0';
    // Copies up to the slash plus the terminator: for "/a/b" the last slash is at index 2, so 4
    // bytes hold "/a/" and its zero.
    std::memcpy(path, link, static_cast<size_t>(slash - link) + 2);
}

void GetCurrentDir() {
    ReadExecutableFolder(m_strModulePath);
}

// Needs GetCurrentDir to have succeeded earlier; with no folder known it returns false and an
// empty path.
bool ModuleFilePath(const char* name, std::string& path) {
    path.clear();
    if (name == nullptr || m_strModulePath[0] == '\0') return false;
    path = std::string(m_strModulePath) + name;
    return true;
}

int init_yinmode2_data() {
    std::memset(oefixarrayOld, 0, sizeof(oefixarrayOld));
    std::memset(oefixarrayCur, 0, sizeof(oefixarrayCur));
    return 0;
}

// Folds chip variants onto a base number and records each in its flag: 19 becomes nchipID 5 with
// m_n9806 set. Every flag is written on each call, so a second initialisation clears the previous
// variant. No replacement number (5, 20, 6) matches a later test, so one chip is never folded
// twice.
int iniDLL6619(int chipID) {
    GetCurrentDir();
    bIni = 1;
    int id = chipID;
    m_n9812 = id == 18;
    if (m_n9812) id = 5;
    m_n9806 = id == 19;
    if (m_n9806) id = 5;
    m_n9928 = id == 13;
    if (m_n9928) id = 20;
    m_n9929c = id == 21;
    if (m_n9929c) id = 6;
    m_n9933 = id == 23;
    if (m_n9933) id = 6;
    nchipID = id;
    if (Is990X(id)) return iniDLL990X(id);
    m_nCurrentBrightness = 100;
    if (Is16BitChip(id)) {
        init_yinmode2_data();
        return 0;
    }
    // The old chip number is cleared first, because OR alone would merge the two numbers.
    uData[64] &= ~7u;
    uData[64] |= static_cast<uint32_t>(id);
    return 0;
}

int uniniDLL6619(int unused) {
    if (Is990X(nchipID)) return uniniDLL990X(unused);
    // Load and copy-out return 3 from here on, but the image words and bLoad are left as they are.
    bIni = 0;
    return 0;
}

// Works in two stages: the first switch picks a row by the rule of the chip, the second copies the
// counts from the record that chip uses. m_ResultTable and m_nResultNum must be filled beforehand.
void SetDefaultValue() {
    const int id = nchipID;
    int def = 0;
    bool clearFlags = true;
    switch (id) {
        case 20:
            def = m_nResultNum / 2;
            clearFlags = false;
            break;
        case 7:
        case 11:
        case 9:
            // Starts a quarter of the way into the table, then moves to the best row with that
            // same sub-frame count.
            def = SameCountSearch(ClampRow(m_nResultNum / 4));
            break;
        case 6:
            def = KeySearch(ClampRow(FloorSearch(47)), 16, true);
            break;
        case 5:
            def = KeySearch(ClampRow(FloorSearch(53)), 0, false);
            break;
        case 4:
        case 10:
        case 13:
            def = FloorSearch(53);
            // With just two rows the threshold search is overruled and the key search starts from
            // row 0.
            if (m_nResultNum == 2) def = 0;
            def = KeySearch(ClampRow(def), 10, true);
            break;
        default:
            def = 0;
            break;
    }
    // Still needed for chip 20, whose middle row has not been clamped yet.
    def = ClampRow(def);
    m_nDefaultIndex = def;

    const ScanModeResult& row = m_ResultTable[def];
    DefaultPara& p = m_DefaultPara;
    p.nRefreshRate = row.nRefreshRate;
    p.nStartRefreshRate = row.nFrameRate;
    p.nGrayMax = row.nGrayMax;
    p.nBrightUtilization = row.nUtilization;
    p.nRepeatNum = row.nFrameMultiple;
    p.nLineClocks = row.nSlotClocks;
    switch (id) {
        case 20:
            p.nHighBitsNum = row.mode9931.tWeight9931;
            p.nSubFrameNum = row.mode9931.subframeCount9931;
            p.nBitsVariant = row.mode9931.nVariant9931;
            break;
        case 8:
        case 12:
        case 17:
            p.nHighBitsNum = row.mode9935.bitCount9935;
            p.nSubFrameNum = row.mode9935.subframeCount9935;
            p.nBitsVariant = 0;
            p.nRealHighBitsNum = row.mode9935.nConst16;
            break;
        case 7:
        case 11:
        case 9:
            p.nHighBitsNum = row.mode9919.tNumber9919;
            p.nSubFrameNum = row.mode9919.subframeCount9919;
            p.nRealHighBitsNum = row.mode9919.t16Count9919;
            break;
        case 6:
        case 5:
        case 4:
        case 10:
        case 13:
            p.nHighBitsNum = row.mode.nT;
            p.nSubFrameNum = row.mode.nSub;
            p.nBitsVariant = row.mode.nY2;
            p.nRealHighBitsNum = row.mode.nT2;
            break;
        default:
            p.nHighBitsNum = row.nTCount;
            p.nSubFrameNum = row.nSubframes;
            break;
    }
    if (clearFlags) {
        nHighBitsMode = 0;
        nStartRefreshMode = 0;
    }
    if (id == 6) {
        // The order matters when several flags are set, because each call overwrites the last:
        // flags 0 and 2 together end with factor 2.
        if (row.nLevelFlag[0]) Set9930Mode(0);
        if (row.nLevelFlag[2]) Set9930Mode(2);
        if (row.nLevelFlag[3]) Set9930Mode(3);
    } else if (id == 4 || id == 10 || id == 13) {
        // Reads the row at m_nDefaultIndex, so it has to follow the assignment above.
        calcBlackShift();
    }
}

// Modes 6 and 11 rebuild the four values from decimal digits scattered over five fields; the other
// modes read them as plain bytes of words 997 and 996.
void get9736yinStartScan(int force) {
    if (m_n9739Mode == 6 || m_n9739Mode == 11) {
        const int id = nchipID;
        // The address formula below picks the last word of record k0 + j, each record being stride
        // words long: with 9, 8 and LS9929ADDR 126 the first read is at 126 + 10 * 8 - 1 = 205.
        int k0 = 9, stride = 8;
        if ((id == 4 && m_nVersionID != 3 && m_nVersionID != 8) ||
            (id == 10 && m_nVersionID != 8)) {
            k0 = 20;
        } else if (id == 20) {
            k0 = 18;
        } else if (id == 17 || id == 12) {
            k0 = 18;
            stride = 4;
        } else if (id == 8) {
            k0 = m_n9736CFlag ? 18 : 10;
            stride = 4;
        } else if (id == 9) {
            stride = 4;
        } else {
            k0 = m_n9736CFlag ? 18 : 9;
        }
        const bool plainRead = id == 8 || id == 12 || id == 17 || id == 9;
        int r[5];
        for (int j = 0; j < 5; ++j) {
            uint16_t v = 0;
            GetBit16((k0 + j + 1) * stride + LS9929ADDR - 1, 0, 5, &v, false, !plainRead);
            r[j] = v;
        }
        auto bits = [](int v, int low) { return (v >> low) & 3; };
        // Each six-bit field holds up to three two-bit digits, so the tens and units of one value
        // can come from different fields.
        const int tens[4] = {bits(r[0], 0), bits(r[1], 2), bits(r[2], 4), bits(r[4], 0)};
        const int units[4] = {bits(r[0], 4), bits(r[2], 0), bits(r[3], 2), bits(r[4], 4)};
        // The colour bit has opposite meaning in the two chip groups: for these chips a set bit
        // means plain digits, for the others it means inverted ones.
        const bool plainWhenSet = id == 7 || id == 11 || id == 9 || id == 8 || id == 12 || id == 17;
        const bool colourBit = (m_nStartColor3 & 1) != 0;
        const bool inverted = plainWhenSet ? !colourBit : colourBit;
        int scan[4];
        for (int i = 0; i < 4; ++i)
            scan[i] = inverted ? 10 * (5 - tens[i]) + (5 - units[i]) : 10 * tens[i] + units[i];
        if (force == 1) {
            scan[0] = 23;
            scan[1] = 23;
            scan[2] = 32;
            scan[3] = 32;
        }
        m_nStartScan0 = scan[0];
        m_nStartScan1 = scan[1];
        m_nStartScan2 = scan[2];
        m_nStartScan3 = scan[3];
        return;
    }
    // A zero byte cannot be used as it stands here and becomes 16: word 997 holding 0x0E00 gives
    // 16 and 14, the initial values.
    auto orSixteen = [](int v) { return v == 0 ? 16 : v; };
    m_nStartScan0 = orSixteen(usMain[997] & 0xFF);
    m_nStartScan1 = orSixteen(usMain[997] >> 8);
    m_nStartScan2 = orSixteen(usMain[996] & 0xFF);
    m_nStartScan3 = usMain[996] >> 8;
}

// Takes the three gains from the diagonal coefficients 0, 4 and 8 of source, and rescales target
// to match. All checks come before the first write, so a refused call changes neither target nor
// gains.
void Calitransto990x(const Calidata* source, Calidata* target, Cali990x* gains) {
    if (source == nullptr || target == nullptr || gains == nullptr) return;
    int32_t g[3];
    for (int c = 0; c < 3; ++c) g[c] = source->coef[4 * c] >> 9;
    // A diagonal below 512 has no 7-bit gain to scale by.
    if (g[0] == 0 || g[1] == 0 || g[2] == 0) return;
    for (int c = 0; c < 3; ++c) gains->gain[c] = static_cast<uint8_t>(g[c]);
    // k % 3 selects the gain by column. Multiplying before dividing keeps precision: with gain 64,
    // 1000 becomes 127000 / 64 = 1984, and with gain 127 nothing changes.
    for (int k = 0; k < 9; ++k)
        target->coef[k] =
            static_cast<uint16_t>(static_cast<int32_t>(target->coef[k]) * 127 / g[k % 3]);
}

// Writes the shift into bits 0 to 9 at address 45 and returns the uncut value, which can therefore
// differ from what the image holds. A zero m_n3DPara clears the field.
double calcBlackShift() {
    if (m_n3DPara == 0) {
        SetBit16(45, 0, 9, 0, false, false);
        return 0.0;
    }
    const ScanModeResult& row = m_ResultTable[ClampRow(m_nDefaultIndex)];
    int d = 0, a = 0, b = 0;
    double f = 1.0;
    if (nchipID == 20) {
        d = row.mode9931.subframeCount9931b;
        a = row.mode9931.tSteps9931;
        b = row.mode9931.lineUnitsB9931;
        f = 2.0;
    } else {
        d = row.mode.nSub;
        a = row.mode.nHighBits;
        b = row.mode.nMidBits;
        if (nchipID == 6 && (m_n9930cFactor == 2 || m_n9930cFactor == 3)) f = m_n9930cFactor;
    }
    // Without slots or a field rate there is no gap to place.
    if (d == 0 || m_nFieldFrequence == 0) {
        SetBit16(45, 0, 9, 0, false, false);
        return 0.0;
    }
    const double t = m_n3DPara / 1000000.0;
    // With m_n3DPara 1000, a + b = 32, d = 64, a field rate of 50, Tsclk 25 and f = 1, the bracket
    // is 0.5 * 0.019 + 0.001 = 0.0105, and v is about 256.35, stored as 256. The cast to double
    // keeps the quotient from being cut to 0.
    const double v = Tsclk * (static_cast<double>(a + b) / d * (1.0 / m_nFieldFrequence - t) + t) *
                     1000000.0 / 1024.0 * f;
    // Only finite values convert; the shift is cut to its ten bits so that
    // bits 10-15 of the word keep their own fields.
    const double whole = std::isfinite(v) && std::fabs(v) < 2147483647.0 ? v : 0.0;
    // Larger values wrap instead of stopping at the limit: 1030 is stored as 6.
    const uint16_t shift = static_cast<uint16_t>(static_cast<int32_t>(whole) & 0x3FF);
    SetBit16(45, 0, 9, shift, false, false);
    return v;
}

// Other chips return 0 with nothing changed. m_n9739Mode and LS9929ADDR must already be right,
// because they decide which words receive the code.
int Set9930Mode(int factor) {
    if (nchipID != 6) return 0;
    m_n9930cFactor = factor;
    SetBit16(981, 4, 5, static_cast<uint16_t>(factor), false, false);
    SetBit16(FIXOEADDR + 4, 0, 0, factor == 0 ? 1 : 0, false, false);
    // Factor 3 shares code 1 with factor 1 in the fields below, while address 981 above received
    // the factor itself.
    const uint16_t code = static_cast<uint16_t>(factor == 3 ? 1 : factor);
    static const int kModes2[] = {16, 20};
    static const int kModes678[] = {16, 17, 18, 20, 21, 22};
    static const int kOther[] = {8, 9, 10};
    auto write = [code](const int* offs, int n) {
        for (int i = 0; i < n; ++i) SetBit16(LS9929ADDR + offs[i], 4, 5, code, false, false);
    };
    const int m = m_n9739Mode;
    if (m == 2 || m == 10 || m == 11)
        write(kModes2, 2);
    else if (m == 6 || m == 7 || m == 8)
        write(kModes678, 6);
    else
        write(kOther, 3);
    SetBit16(19, 3, 4, code, false, false);
    return 0;
}

namespace {

// Writes the highest bit first and adds no terminator. Out-of-range values saturate: 9 in three
// digits gives 111, and a negative value gives zeros.
void WriteDigits(char* dest, int value, int width) {
    if (value < 0) value = 0;
    // From width 31 on the limit is skipped, since 1 << 31 would overflow an int; positions above
    // bit 30 are written as 0 below.
    if (width < 31 && value > (1 << width) - 1) value = (1 << width) - 1;
    for (int i = 0; i < width; ++i) {
        const int bit = width - 1 - i;
        dest[i] = (bit < 31 && ((value >> bit) & 1)) ? '1' : '0';
    }
}

}  // namespace

// dest needs width + 1 characters; 5 with width 4 gives "0101".
int Dec2BinLinux(char* dest, int value, int width) {
    if (dest == nullptr) return 0;
    if (width < 0) width = 0;
    WriteDigits(dest, value, width);
    dest[width] = '\0';
    return 0;
}

// Leaves out the terminator, so digits can be written into the middle of a longer buffer without
// cutting it.
int Dec2BinLinux9931(char* dest, int value, int width) {
    if (dest == nullptr || width <= 0) return 0;
    WriteDigits(dest, value, width);
    return 0;
}

// The last character is bit 0, so "101" with count 3 gives 5. Any character other than '0' counts
// as a one, a terminator included; the caller must supply as many readable characters as count
// says, up to 23.
uint16_t BinToDecUShortLinuxNum(const char* source, int count) {
    constexpr int kMaxDigits = 23;
    if (source == nullptr || count <= 0) return 0;
    if (count > kMaxDigits) count = kMaxDigits;
    char digits[kMaxDigits];
    std::memcpy(digits, source, static_cast<size_t>(count));
    uint32_t v = 0;
    // Of up to 23 copied characters, the last 16 form the value, as many as the result type holds.
    for (int i = 0; i < count && i < 16; ++i)
        if (digits[count - 1 - i] != '0') v |= 1u << i;
    return static_cast<uint16_t>(v);
}

uint16_t BinToDecUShortLinux(const char* source) {
    return BinToDecUShortLinuxNum(source, 16);
}

uint8_t BinToDecLinux(const char* source) {
    if (source == nullptr) return 0;
    // Takes the tail of the string: "100000001" is read as its last eight digits and gives 1, and
    // an empty string gives 0.
    const size_t len = std::strlen(source);
    const size_t n = len < 8 ? len : 8;
    return static_cast<uint8_t>(BinToDecUShortLinuxNum(source + len - n, static_cast<int>(n)));
}

// ---- Parameter image load, copy-out and segment lengths ---------------------

int32_t m_nDMLoadMode = 0;
int32_t m_nLittleErrorMode = 0;
char m_strScanTxtPath[kModulePathSize];

namespace {

// Smallest image that holds the chip byte (2035) and the control card (1962).
constexpr int kImageHeadBytes = 2036;

// The chip identifiers a 32-bit image can name in word 64.
bool Is32BitImageChip(int id) {
    return !Is16BitChip(id);
}

// nchipID has lost the variant number, so a base chip must also accept the numbers iniDLL6619
// folds into it. An image number of 0 matches any chip.
bool SameChip(int configured, int image) {
    if (image == 0 || image == configured) return true;
    return (configured == 5 && (image == 18 || image == 19)) || (configured == 20 && image == 13) ||
           (configured == 6 && (image == 21 || image == 23));
}

}  // namespace

int loadConfigBuffer6619(unsigned char* buffer, int length) {
    // The 990X family keeps an image of its own, loaded by its own interface.
    if (Is990X(nchipID)) return loadConfigBuffe990X(buffer, length);
    if (bIni == 0) return 3;
    if (buffer == nullptr) return 7;
    if (!Is16BitChip(nchipID)) {
        if (length <= 0 || length > 65536) return 7;
        // Bits 0-2 of word 64 name the chip. Values 4 to 7 name chips of the
        // 16-bit image, which this image does not hold: refused like any
        // image of another chip, before anything is copied.
        if (length >= 4 * 64 + 1 && !Is32BitImageChip(buffer[4 * 64] & 7)) return 1;
        // Words are stored low byte first. One to three leftover bytes are ignored, and words
        // beyond the image keep their former content.
        for (int i = 0; i < length / 4; ++i)
            uData[i] = static_cast<uint32_t>(buffer[4 * i]) |
                       (static_cast<uint32_t>(buffer[4 * i + 1]) << 8) |
                       (static_cast<uint32_t>(buffer[4 * i + 2]) << 16) |
                       (static_cast<uint32_t>(buffer[4 * i + 3]) << 24);
        bLoad = 1;
        return ExplainData();
    }
    // A shorter image lacks the chip and control-card bytes.
    if (length < kImageHeadBytes || length > 32768) return 7;
    // Except for chip 22, the first word has to read 0x8044 once its bytes are joined low byte
    // first.
    if (nchipID != 22 && (buffer[0] != 0x44 || buffer[1] != 0x80)) return 7;
    if (!SameChip(nchipID, buffer[2035] & 0x1F)) return 1;
    // Comes after every check, so a refused image leaves the current one in place; the clearing
    // zeroes the words a shorter image does not reach.
    std::memset(usMain, 0, sizeof(usMain));
    m_nControlCardId = buffer[1962] & 0x0F;
    m_nDMLoadMode = length > 8191 ? 1 : 0;
    for (int i = 0; i < length / 2; ++i) {
        const uint16_t w = static_cast<uint16_t>(buffer[2 * i] | (buffer[2 * i + 1] << 8));
        usMain[i] = w;
        usMainOri[i] = w;
    }
    // Set before decoding because setters such as SetJianMode clear it when they change something;
    // setting it afterwards would hide that.
    m_n16to16DirectMode = 1;
    bLoad = 1;
    const int rc = ExplainData();
    // A pending IP version is applied once: it replaces word 980 in usMain, usMainOri keeps the
    // loaded word, and the flag is dropped so that the next load is unaffected.
    if (m_nSetIPFlag != 0) usMain[980] = static_cast<uint16_t>(m_nIPVersion);
    m_nSetIPFlag = 0;
    return rc;
}

// Returns the current words, including what setters changed since the load. The codes are tested
// in order: 3 without initialisation, 5 without an image, 7 for a bad buffer or length.
int getConfigBuffer6619(unsigned char* buffer, int length) {
    if (Is990X(nchipID))
        return getConfigBuffer990X(reinterpret_cast<unsigned short*>(buffer), length);
    if (bIni == 0) return 3;
    if (bLoad == 0) return 5;
    if (buffer == nullptr) return 7;
    if (Is16BitChip(nchipID)) {
        if (length <= 0 || length > 32768) return 7;
        for (int i = 0; i < length / 2; ++i) {
            buffer[2 * i] = static_cast<unsigned char>(usMain[i] & 0xFF);
            buffer[2 * i + 1] = static_cast<unsigned char>(usMain[i] >> 8);
        }
        return 0;
    }
    if (length <= 0 || length > 65536) return 7;
    for (int i = 0; i < length / 4; ++i)
        for (int b = 0; b < 4; ++b)
            buffer[4 * i + b] = static_cast<unsigned char>(uData[i] >> (8 * b));
    return 0;
}

// The two middle segments stay at 2048; the chip, its version and the settings can raise the first
// or last to 4096. Chip 6 with control card 2, back parameters and neither 16-to-16 condition
// gives 4096, 2048, 2048, 2048. A refused call writes no output.
int GetGenParamBufLen6619(int count, int* lengths, int* segmentCount) {
    if (Is990X(nchipID)) return GetGenParamBufLen990X(count, lengths, segmentCount);
    if (bLoad == 0) return 5;
    if (count != 4 || lengths == nullptr || segmentCount == nullptr) return 7;
    const int id = nchipID;
    const int ver = m_nVersionID;
    int last = 2048;
    int first = 2048;
    if (id == 22 || id == 20 || id == 12 || id == 17 ||
        (id == 8 && (ver == 7 || ver == 9 || ver == 10))) {
        first = 4096;
        last = 4096;
    } else if (id == 7 || id == 11 || id == 9) {
        last = 4096;
    } else if (id == 4 || id == 10 || id == 5 || id == 6 || id == 8) {
        // Back parameters of control card 2 take a first segment of their own.
        if (m_nControlCardId == 2 && m_nBackParaNum != 0) first = 4096;
        if (m_n16to16Version == 3 || m_nJianMode == 1) last = 4096;
    }
    *segmentCount = 4;
    lengths[0] = first;
    lengths[1] = 2048;
    lengths[2] = 2048;
    lengths[3] = last;
    return 0;
}

int get(int index) {
    if (index < 0 || index >= kImageWords) return 0;
    // A word holding 9 returns 10, while 0 stays 0, as does an index outside the image.
    return uData[index] != 0 ? static_cast<int>(uData[index] + 1) : 0;
}

int getLen(int value) {
    // Rounds up to a multiple of 16: 17 gives 32, and 32 stays 32.
    return static_cast<int>(std::ceil(value / 16.0) * 16.0);
}

// ---- Clock phase ------------------------------------------------------------

int GetClockPhase6619(int* phase) {
    if (Is990X(nchipID)) return GetClockPhase990X(phase);
    if (bLoad != 1) return 5;
    if (phase != nullptr) *phase = m_nClockPhase;
    return 0;
}

int SetClockPhase6619(int phase) {
    if (Is990X(nchipID)) return SetClockPhase990X(phase);
    if (bLoad != 1) return 5;
    if (phase == m_nClockPhase) return 0;
    m_n16to16DirectMode = 0;
    const int id = nchipID;
    if (id == 22) return 0;
    if (phase < 0 || phase > 63) return 7;
    if (Is16BitChip(id)) {
        m_nClockPhase = phase;
        // The six bits are split over three words: phase 45, binary 101101, stores 1 in the two
        // low bits, 3 in the next three and 1 in the last.
        SetBit16(IP_ADDR, 14, 15, static_cast<uint16_t>(phase & 3), false, false);
        SetBit16(IP_ADDR + 1, 0, 2, static_cast<uint16_t>((phase >> 2) & 7), false, false);
        SetBit16(IP_ADDR + 13, 2, 2, static_cast<uint16_t>((phase >> 5) & 1), false, false);
        return 0;
    }
    // The 32-bit image holds five bits; bits 5-9 are the scan shift time.
    if (phase > 31) return 7;
    m_nClockPhase = phase;
    // Clearing just the low five bits preserves the scan shift time stored next to them.
    uData[66] = (uData[66] & ~0x1Fu) | static_cast<uint32_t>(phase);
    return 0;
}

// ---- 16-to-16 version -------------------------------------------------------

int Get16to16VersionList(double* list, int* count) {
    // list needs room for four doubles; either pointer may be null, for instance to ask for the
    // count first.
    if (list != nullptr) {
        list[0] = 0.5;
        list[1] = 0.8;
        list[2] = 1.0;
        list[3] = 1.2;
    }
    if (count != nullptr) *count = 4;
    return 0;
}

int Get16to16Version(int* version) {
    if (version != nullptr) *version = m_n16to16Version;
    return 0;
}

int Set16to16Version(int version) {
    if (version == 0 && m_nControlCardId == 0) return 1;
    m_n16to16DirectMode = 0;
    SetBit16(984, 15, 15, 1, false, false);
    SetBit16(981, 6, 10, static_cast<uint16_t>(version & 0x1F), false, false);
    m_n16to16Version = version;
    // Version 0 turns both modes off, 1 turns on the jian mode alone and 2 requests both; other
    // versions are recorded without touching either. SetNew16to16 may still force its mode to 1 on
    // some chips.
    if (version == 0 || version == 1) {
        SetNew16to16(0);
        SetJianMode(version);
    } else if (version == 2) {
        SetNew16to16(1);
        SetJianMode(1);
    }
    return 0;
}

// ---- Start refresh rate of the row in force -----------------------------------

namespace {

// Chip 6 alone: chips 4 and 10 of version 8 choose by the 9929 rule.
bool Is9930Family(int id) {
    return id == 6;
}

// High-bits count of a row as the family's record gives it.
int RowBits(const ScanModeResult& r, int id) {
    // Must name the fields SetDefaultValue copies into nHighBitsNum, or the row search below would
    // compare unlike counts.
    if (id == 20) return r.mode9931.tWeight9931;
    if (id == 8 || id == 12 || id == 17) return r.mode9935.bitCount9935;
    if (id == 7 || id == 11 || id == 9) return r.mode9919.tNumber9919;
    if (id == 4 || id == 10 || id == 5 || id == 6) return r.mode.nT;
    return r.nTCount;
}

// The 9931 record carries its sub-frame count twice; the timing takes the
// second.
int RowSubframes(const ScanModeResult& r, int id) {
    if (id == 20) return r.mode9931.subframeCount9931b;
    if (id == 8 || id == 12 || id == 17) return r.mode9935.subframeCount9935;
    if (id == 7 || id == 11 || id == 9) return r.mode9919.subframeCount9919;
    if (id == 4 || id == 10 || id == 5 || id == 6) return r.mode.nSub;
    return r.nSubframes;
}

}  // namespace

// Looks for rows that match the new rate while keeping the refresh rate and high-bits count in
// force, then copies their timing. If no row matches, the rate is stored but the remaining
// parameters stay as they were.
int SetStartRefreshRateInternal(int rate) {
    const int id = nchipID;
    if (id == 22) return 0;
    DefaultPara& p = m_DefaultPara;
    if (id == 20 && rate != p.nStartRefreshRate) m_n16to16DirectMode = 0;
    p.nStartRefreshRate = rate;
    const bool family9930 = Is9930Family(id);
    const bool family9929 = id == 4 || id == 5 || id == 10;
    for (int r = 0; r < RowCount(); ++r) {
        const ScanModeResult& row = m_ResultTable[r];
        if (row.nFrameRate != rate || row.nRefreshRate != p.nRefreshRate ||
            RowBits(row, id) != p.nHighBitsNum)
            continue;
        if (family9930 &&
            (row.mode.nY2 != p.nBitsVariant || row.nLevelFlag[m_n9930cFactor & 3] == 0))
            continue;
        if (id == 20 && row.mode9931.nVariant9931 != p.nBitsVariant) continue;
        if (!family9930 && family9929 && row.mode.nY2 != p.nBitsVariant) continue;
        p.nGrayMax = row.nGrayMax;
        p.nBrightUtilization = row.nUtilization;
        p.nRepeatNum = row.nFrameMultiple;
        p.nSubFrameNum = RowSubframes(row, id);
        p.nLineClocks = row.nSlotClocks;
        if (id == 8 || id == 12 || id == 17) p.nRealHighBitsNum = row.mode9935.nConst16;
        if (id == 7 || id == 11 || id == 9) p.nRealHighBitsNum = row.mode9919.t16Count9919;
        m_nDefaultIndex = r;
        if (family9930 || family9929) {
            int value = 0;
            double scale = 1.0;
            GetFixValue(&value, &scale);
            // At a scale of about 1.9 the search goes on, so the last matching row wins; at any
            // other scale the first one does. The scale is a double, hence the narrow range
            // instead of an equality test. Without an image it stays at the preset 1.0, which also
            // stops the search.
            if (!(scale > 1.89 && scale < 1.91)) break;
        }
    }
    if (family9930 || family9929 || id == 20) {
        // Repeats count as further sub-frames: 64 sub-frames repeated twice are generated as 128.
        const int sub = p.nSubFrameNum * p.nRepeatNum;
        GenMainPart(p.nHighBitsNum, sub, 1, m_nScan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN,
                    OE_FIX4LEN, OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN + OE_FIX4LEN,
                    sub);
        Gen9929Para();
    }
    // Set even when no row matched; SetDefaultValue puts it back to 0 for chips other than 20.
    nStartRefreshMode = 1;
    return 0;
}
