// Decoding of a loaded parameter image: the dispatcher and the decoders of
// every chip and layout version. Fields that read 0 stand for defaults.
#include "ExplainData.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "ColourErrors.h"
#include "ColourFields.h"
#include "FirstLines.h"
#include "LowPowerAndPrePull.h"
#include "OpenDetection.h"
#include "ScanModes.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

namespace {

// Reads the real bits of the image word, without the chip-dependent placement that Logical
// applies. Both ends are inclusive and the word index is not checked.
int Bits(int word, int low, int high) {
    return (usMain[word] >> low) & ((1 << (high - low + 1)) - 1);
}

uint32_t Bits32(int word, int low, int high) {
    // A full 32-bit field needs its own mask, because shifting a 32-bit one by 32 is undefined.
    const int width = high - low + 1;
    const uint32_t mask = width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
    return (uData[word] >> low) & mask;
}

// A field at a logical address; 0 where the chip has no such field, never a
// value left from an earlier read.
int Logical(int addr, int low, int high) {
    // The shift is off, but the displacement still applies: on chip 7 with FIXOEADDR 310 and
    // LS9737ADDR 418, logical word 314 is read from 324. The result therefore depends on the
    // region starts and the mode in force at the call.
    uint16_t v = 0;
    GetBit16(addr, low, high, &v, false, false);
    return v;
}

bool InModes(std::initializer_list<int> modes) {
    for (int m : modes)
        if (m_n9739Mode == m) return true;
    return false;
}

bool Modes678() {
    return InModes({6, 7, 8});
}

int OrDefault(int value, int def) {
    return value == 0 ? def : value;
}

// Converting NaN, an infinity or a value beyond the int range would be undefined, so these give 0.
int Trunc(double x) {
    if (!std::isfinite(x) || std::fabs(x) >= 2147483647.0) return 0;
    return static_cast<int>(x);
}

// One region layout of the image.
struct SLayout {
    // Word addresses where the regions start; ApplyLayout copies them to the shared address
    // variables.
    int tx, ls9929, ls9737, fixoe, flexoe;
    int fix[10];
    int fixCount;  // lengths after these keep their values
    // Whether ApplyLayout also hands the line total to SetTotalLine, in which case m_nTotalLine
    // must be decoded before.
    bool totalLine;
};

bool InImage(int addr) {
    return addr >= 0 && addr < kImageWords;
}

// Sets the region starts; false when a region would begin off the image.
bool ApplyLayout(const SLayout& l) {
    // The shared starts are overwritten before they are tested, so after a false result the new
    // values are still in force. Reads relative to a region must come after this call.
    IP_ADDR = 4;
    PROGRAMADDR = 68;
    TXADDR = l.tx;
    LS9929ADDR = l.ls9929;
    LS9737ADDR = l.ls9737;
    FIXOEADDR = l.fixoe;
    FLEXOEADDR = l.flexoe;
    int32_t* lens[10] = {&OE_FIX0LEN, &OE_FIX1LEN, &OE_FIX2LEN, &OE_FIX3LEN, &OE_FIX4LEN,
                         &OE_FIX5LEN, &OE_FIX6LEN, &OE_FIX7LEN, &OE_FIX8LEN, &OE_FIX9LEN};
    // Lengths within fixCount are written even when zero; those past it keep the values of the
    // previous layout.
    for (int i = 0; i < l.fixCount && i < 10; ++i) *lens[i] = l.fix[i];
    if (l.totalLine) SetTotalLine(m_nTotalLine);
    return InImage(TXADDR) && InImage(LS9929ADDR) && InImage(LS9737ADDR) && InImage(FIXOEADDR) &&
           InImage(FLEXOEADDR);
}

void ReadIdentity() {
    m_nVersionID = Bits(1020, 8, 15);
    nStartRefreshMode = 1;
    nHighBitsMode = 1;
}

void ReadDataPhases() {
    m_nRDataPhase = Bits(16, 14, 15);
    m_nGDataPhase = Bits(17, 0, 0);
}

// A five-bit value whose top bit sits in another word, raised to at least 3: low bits 1 with the
// top bit set give 17, and 2 without it gives 3.
int Pulse(int low4, int bit4) {
    const int v = low4 + 16 * bit4;
    return v < 3 ? 3 : v;
}

// Sets m_n9739Mode, which the layouts, the row voltage rule and the defaults test, so the decoders
// run it before those. The scan count is stored less one.
void ReadModeAndPulses() {
    m_n9739Mode = Bits(1020, 3, 7);
    m_nRowChargeMode = Bits(986, 12, 13);
    m_nPulse = Pulse(Bits(984, 0, 3), Bits(986, 15, 15));
    m_nLowPulse = Pulse(Bits(983, 0, 3), Bits(986, 14, 14));
    m_nScan = Bits(9, 8, 13) + 1;
}

// The word is a two's complement count of hundredths: 0xFF38 is -200 and gives -2.0.
double Signed(int word) {
    return static_cast<int16_t>(usMain[word]) / 100.0;
}

void ReadErrors() {
    double* sets[9] = {&m_dErrorSet0R, &m_dErrorSet1R, &m_dErrorSet2R,
                       &m_dErrorSet0G, &m_dErrorSet1G, &m_dErrorSet2G,
                       &m_dErrorSet0B, &m_dErrorSet1B, &m_dErrorSet2B};
    // The nine values lie in descending words, from 995 for the first red one to 987 for the last
    // blue one.
    for (int i = 0; i < 9; ++i) *sets[i] = Signed(995 - i);
}

void ReadSixteenMode() {
    // The two fields are joined only to test them: a set bit in either gives mode 1.
    m_n16to16Mode = (Bits(12, 0, 1) + 4 * Bits(14, 4, 5)) > 0 ? 1 : 0;
}

void ReadPortAndOrder() {
    m_n32Port = Bits(14, 6, 6);
    m_rgbSeq = Bits(1020, 0, 2);
}

// modeRule turns on the voltage rule of certain modes, and bankVoltages the reading of word 986,
// whose low twelve bits otherwise stay undecoded here.
void ReadRowSettings(bool modeRule, bool bankVoltages) {
    m_nRowBankingModeR = Bits(999, 0, 1);
    m_nRowBankingModeG = Bits(999, 2, 3);
    m_nRowBankingModeB = Bits(999, 4, 5);
    m_nRowPullVoltageR = Bits(999, 6, 7);
    m_nRowPullVoltageG = Bits(999, 8, 9);
    m_nRowPullVoltageB = Bits(999, 10, 11);
    // In these modes a clear bit in word 984 raises the voltage by 4, so a stored 2 becomes 6 when
    // the bit is 0. This needs m_n9739Mode of the same image.
    if (modeRule && InModes({6, 7, 8, 10, 11})) {
        if (Bits(984, 4, 4) == 0) m_nRowPullVoltageR += 4;
        if (Bits(984, 5, 5) == 0) m_nRowPullVoltageG += 4;
        if (Bits(984, 6, 6) == 0) m_nRowPullVoltageB += 4;
    }
    m_nRowPullVoltageCutR = Bits(999, 13, 15);
    m_nRowPullVoltageCutG = Bits(998, 0, 2);
    m_nRowPullVoltageCutB = Bits(998, 3, 5);
    m_nStartColor0 = Bits(998, 6, 7);
    m_nStartColor1 = Bits(998, 8, 9);
    m_nStartColor2 = Bits(998, 10, 11);
    m_nStartColor3 = Bits(998, 12, 13);
    if (bankVoltages) {
        m_nRowBankVoltageR = Bits(986, 0, 3);
        m_nRowBankVoltageG = Bits(986, 4, 7);
        m_nRowBankVoltageB = Bits(986, 8, 11);
    }
}

void ReadBugSwitchPhase() {
    // The stored bit is inverted: 0 in the image means mode 1.
    m_nBugMode = Bits(11, 6, 6) == 0 ? 1 : 0;
    m_nColBankingSwitch = Bits(1014, 0, 7);
    // Six bits collected from three places, giving 0 to 63: one bit worth 32, three bits worth 4
    // to 16, and the two lowest bits.
    m_nClockPhase = 32 * Bits(17, 2, 2) + 4 * Bits(5, 0, 2) + Bits(4, 14, 15);
}

// A stored 0 means the default here, so a real zero cannot be expressed in these fields. m_nScan
// and the row counts are not touched.
void ReadTimingHead() {
    m_nMinPulse = OrDefault(Bits(1000, 0, 7), 5);
    Tsclk = OrDefault(Bits(1000, 8, 15), 125);
    m_nGammaStart = OrDefault(usMain[1001], 2);
    m_nGammaMax = OrDefault(usMain[1002], 0xFFFF);
    m_DefaultPara.nStartRefreshRate = OrDefault(usMain[1004], 60);
}

void ReadRepeat() {
    // Stored less one, so an empty field means one repeat.
    m_DefaultPara.nRepeatNum = Bits(1006, 0, 7) + 1;
}

void ReadTimingTail() {
    // The utilisation is set to a constant and not taken from the image.
    m_DefaultPara.nBrightUtilization = 95;
    m_DefaultPara.nGrayMax = OrDefault(usMain[1007], 0xFFFF);
    m_nGammaStep = OrDefault(Bits(1008, 0, 7), 1);
    m_nFieldFrequence = OrDefault(Bits(1008, 8, 15), 60);
    m_nBrightBF = OrDefault(Bits(1009, 0, 7), 100);
    m_nDeltaN = Bits(1009, 10, 15);
    // The factor is stored in ten-thousandths: 6000 gives 0.6, which is also the default for 0.
    m_dDeltaK = usMain[1013] == 0 ? 0.6 : usMain[1013] / 10000.0;
}

void ReadTiming() {
    ReadTimingHead();
    ReadRepeat();
    ReadTimingTail();
}

void ReadSclkMode() {
    nSclk_mode = Bits(6, 6, 6);
}

void ReadFrequence() {
    // The divider is stored less one in six bits, the highest of them in word 17, so it runs from
    // 1 to 64. nSclk_mode doubles frequence but not dFrequence, which is why ReadSclkMode has to
    // run first.
    const int f = 32 * Bits(17, 1, 1) + Bits(4, 4, 8) + 1;
    dFrequence = f;
    frequence = nSclk_mode == 1 ? 2 * f : f;
}

void ReadCurrents() {
    m_nCurrentR = Bits(1016, 0, 6);
    m_nCurrentG = Bits(1016, 8, 14);
    m_nCurrentB = Bits(1017, 0, 6);
}

void ReadShiftLen() {
    // Stored in units of 16 less one: 7 gives 128.
    m_nShiftLen = (Bits(10, 0, 6) + 1) * 16;
}

void ReadLineClocks() {
    int v = usMain[1010];
    // Without a stored count the line gets 95 percent of the clocks available to it. With Tsclk
    // 125, 64 sub-frames, 32 scans and 60 fields that is 125000000 / 122880 * 0.95, cut to 966.
    // Sub-frames, scan, field frequency and clock must be decoded before this, and a zero among
    // the three divisors gives 0.
    if (v == 0) {
        const double d =
            static_cast<double>(m_DefaultPara.nSubFrameNum) * m_nScan * m_nFieldFrequence;
        v = d > 0.0 ? Trunc(Tsclk * 1000000.0 / d * 0.95) : 0;
    }
    m_DefaultPara.nLineClocks = v;
}

// Index of a column-banking code; the time stays as it was for a code that
// no count has.
void BankingTimeFromCode(int code) {
    // Searches pt5 backwards from code to index; if a code occurs twice, the lower index is taken.
    for (int i = 0; i < 32; ++i)
        if (pt5[i] == code) {
            m_nColBankingTime = i;
            return;
        }
}

// Column-banking time for the switch values 2 and 4 and any value but 0;
// false for switch 0, whose source each layout gives.
bool BankingTimeBySwitch() {
    // The addresses are relative to FIXOEADDR, so the layout must be in force. With a false result
    // the time is unchanged and the caller has to supply it.
    switch (m_nColBankingSwitch) {
        case 0:
            return false;
        case 2:
            m_nColBankingTime = Logical(FIXOEADDR + 9, 3, 15);
            break;
        case 4:
            m_nColBankingTime = Logical(FIXOEADDR + 4, 3, 15);
            break;
        default:
            m_nColBankingTime = 0;
            break;
    }
    return true;
}

void ReadRowDownAndRelease() {
    // Both times take bits 3 to 15 of their word; the low three bits are left out.
    m_nRowDownTime = Logical(FIXOEADDR + 7, 3, 15);
    m_nColReleaseTime = Logical(FIXOEADDR + 10, 3, 15);
}

// Jian flag and the 16-to-16 version; twoWay gives 1 where the three-way
// form reads word 998 bit 14.
void ReadJianAndVersion(bool twoWay) {
    // Bit 15 of word 984 decides first: if set, the version is the five-bit number in word 981.
    // Otherwise the flag gives version 2, and without the flag the result is 1 for twoWay or the
    // bit of word 998.
    m_nJianModeNuvalo = Bits(998, 15, 15);
    if (Logical(984, 15, 15) == 1)
        m_n16to16Version = Logical(981, 6, 10);
    else if (m_nJianModeNuvalo == 1)
        m_n16to16Version = 2;
    else
        m_n16to16Version = twoWay ? 1 : Bits(998, 14, 14);
}

void ControlCardCheck() {
    // The card ID is only ever set to 3 here. Another value in the image leaves the present ID,
    // even if that is already 3.
    if (Bits(981, 0, 3) == 3) m_nControlCardId = 3;
}

void JianBitWrite() {
    // Changes the loaded image, not just the settings: bit 12 of word 11 receives the inverse of
    // the flag.
    SetBit16(11, 12, 12, static_cast<uint16_t>(1 - m_nJianModeNuvalo), false, false);
}

// Walks the operating points and makes the first matching row the default;
// with r0Last a row matching under an R0 scale of 1.90 gives way to later ones.
template <typename Match>
int ChooseRow(Match match, bool r0Last) {
    // The rows are recomputed from the decoded timing, so shift length, scan, clock, divider and
    // field frequency must be set before this call. What the match compares must be decoded as
    // well.
    calcRefreshRate(m_nShiftLen, m_nScan, static_cast<double>(Tsclk), dFrequence, g_dT1, g_dT2,
                    m_nFieldFrequence);
    if (m_nResultNum < 1) return 7;
    bool found = false;
    for (int r = 0; r < m_nResultNum && r < kResultRows; ++r) {
        if (!match(m_ResultTable[r])) continue;
        m_nDefaultIndex = r;
        found = true;
        // With r0Last the search goes on while the scale lies between 1.89 and 1.91. A later match
        // replaces the row; if none follows, the last one found stays the default.
        if (!r0Last) break;
        int value = 0;
        double scale = 1.0;
        GetFixValue(&value, &scale);
        if (!(scale > 1.89 && scale < 1.91)) break;
    }
    // An image whose stored operating point is not among the rows is no error: a default is set
    // and 0 is returned. Only an empty result table gives 7.
    if (!found) SetDefaultValue();
    return 0;
}

const ScanModeResult& DefaultRow() {
    // An index outside the table falls back to row 0, so the reference is always to a real row.
    const int r = m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows ? m_nDefaultIndex : 0;
    return m_ResultTable[r];
}

bool MatchesShown(const ScanModeResult& r, bool variant) {
    const DefaultPara& p = m_DefaultPara;
    // A row fits only if its high bits, sub-frames and frame rate agree; variant adds the
    // comparison with nBitsVariant.
    return r.mode.nT == p.nHighBitsNum && r.mode.nRefreshSub == p.nSubFrameNum &&
           r.nFrameRate == p.nStartRefreshRate && (!variant || r.mode.nY2 == p.nBitsVariant);
}

// ---- 9961 -------------------------------------------------------------------

int Explain9961(bool v6) {
    // A version set from outside, shown by m_nSetIPFlag, is kept and not read from the image.
    if (m_nSetIPFlag == 0) ReadJianAndVersion(false);
    if (m_nSelfPlatForm != 0) SetJianMode(m_nJianMode);
    ReadIdentity();
    ReadDataPhases();
    init_yinmode2_data();
    ReadModeAndPulses();
    // These two counts come before the layout because the flexible region starts behind a block
    // sized by m_nICNum. With the defaults it starts at 4 * 9 + 247 = 283, or at 3 * 11 + 272 =
    // 305 for v6.
    m_nICNum = OrDefault(Bits(1012, 0, 7), v6 ? 10 : 8);
    m_nUnitNum = OrDefault(Bits(1012, 8, 15), v6 ? 1 : 2);
    const SLayout l =
        v6 ? SLayout{138, 155, 272, 239, 3 * (m_nICNum + 1) + 272, {4, 24, 5, 0, 0}, 5, false}
           : SLayout{107, 130, 247, 214, 4 * (m_nICNum + 1) + 247, {4, 24, 5, 0, 0}, 5, false};
    if (!ApplyLayout(l)) return 7;
    ReadErrors();
    ReadSixteenMode();
    ReadPortAndOrder();
    ReadRowSettings(false, true);
    m_nStartScan0 = OrDefault(Bits(997, 0, 7), 16);
    m_nStartScan1 = OrDefault(Bits(997, 8, 15), 16);
    m_nStartScan2 = OrDefault(Bits(996, 0, 7), 16);
    m_nStartScan3 = Bits(996, 8, 15);
    ReadBugSwitchPhase();
    // Word LS9929ADDR + 76 lies below FIXOEADDR in both layouts, so on chip 5 the code is read
    // from bits 4..8 of it.
    if (!BankingTimeBySwitch()) BankingTimeFromCode(Logical(LS9929ADDR + 76, 0, 4));
    ReadRowDownAndRelease();
    m_nColBankingWaitingTime = 0;
    ReadTiming();
    DefaultPara& p = m_DefaultPara;
    // Codes up to 13 are the count itself with variant 0. Above that the last digit is the count
    // and the variant is 1, so 17 means 7 high bits. Code 0 takes the default count and leaves the
    // variant as it was.
    const int c = Bits(1005, 0, 7);
    if (c == 0) {
        p.nHighBitsNum = v6 ? 8 : 7;
    } else if (c <= 13) {
        p.nHighBitsNum = c;
        p.nBitsVariant = 0;
    } else {
        p.nHighBitsNum = c % 10;
        p.nBitsVariant = 1;
    }
    p.nSubFrameNum = OrDefault(Bits(1005, 8, 15), v6 ? 72 : 48);
    ReadSclkMode();
    ReadFrequence();
    ReadCurrents();
    // The shift length is not stored in this image but follows from the counts above: 2 units of 8
    // with 12 each give 192.
    m_nShiftLen = m_nUnitNum * m_nICNum * 12;
    ReadLineClocks();
    if (ChooseRow([](const ScanModeResult& r) { return MatchesShown(r, true); }, false) != 0)
        return 7;
    // Taken from the chosen row, so these lines have to follow ChooseRow.
    p.nRefreshRate = DefaultRow().nRefreshRate;
    p.nRealHighBitsNum = DefaultRow().mode.nT2;
    return 0;
}

// ---- 9931 -------------------------------------------------------------------

int Explain9931() {
    m_n9931ModeSel = Bits(1003, 7, 10);
    m_nRstCurr = Bits(956, 8, 8);
    m_nEnSet1Off = Bits(956, 9, 9);
    m_nNoTopEn = Bits(962, 15, 15);
    m_nEpSelVR = Bits(959, 9, 9);
    m_nEpSelVG = Bits(959, 10, 10);
    m_nEpSelVB = Bits(959, 11, 11);
    ReadIdentity();
    m_n3DPara = usMain[968];
    ReadDataPhases();
    // Must precede ApplyLayout, which passes the line total on for this layout. A stored 0 means
    // 64.
    m_nTotalLine = usMain[982] < 1 ? 64 : usMain[982];
    init_yinmode2_data();
    GetFixValue(&m_nLs9935BMode, &m_dR0Scale);
    if (m_nSetIPFlag == 0) {
        m_nJianModeNuvalo = Bits(998, 15, 15);
        // Unlike ReadJianAndVersion, a clear bit 15 gives version 3 whatever the flag says.
        m_n16to16Version = Logical(984, 15, 15) == 0 ? 3 : Logical(981, 6, 10);
    }
    ReadCurrents();
    // The configuration stream is built from these settings, so each takes
    // the loaded image's value.
    int a = 0, b = 0, c = 0;
    Get9930SetValue(&a, &b, &c);
    GetOpenDetection(&a, &b, &c);
    GetLowPower(&a);
    GetMCup(&a, &b, &c);
    GetBlSel(&a, &b, &c);
    GetSelVds(&a, &b, &c);
    GetMPad(&a, &b, &c);
    GetIges(&a, &b, &c);
    GetShut(&a, &b, &c);
    GetResistance(&a, &b, &c);
    GetPreCurrent(&a, &b, &c);
    ReadErrors();
    // Called without output pointers, once for each colour.
    for (int colour = 0; colour < 3; ++colour) GetError(colour, nullptr, nullptr, nullptr, nullptr);
    GetFirstLine9929(&a, &b, &c);
    ReadModeAndPulses();
    ReadSclkMode();
    // All ten lengths are given, so the unused ones are reset to 0 and keep nothing from an
    // earlier layout.
    if (!ApplyLayout({248, 264, 580, 496, 1024, {13, 8, 62, 0, 0, 0, 0, 0, 0, 0}, 10, true}))
        return 7;
    m_n16to16Mode = Bits(14, 5, 5);
    ReadPortAndOrder();
    ReadRowSettings(true, true);
    get9736yinStartScan(0);
    ReadBugSwitchPhase();
    ReadTiming();
    DefaultPara& p = m_DefaultPara;
    // The hundreds of the code are the variant and the rest the count: 112 gives variant 1 and 12.
    // A count of 0, as from code 100, becomes 4 while the variant stays 1; code 0 itself leaves
    // the variant alone.
    const int code = Bits(1005, 0, 7);
    if (code != 0) {
        p.nBitsVariant = code / 100;
        p.nHighBitsNum = code % 100;
    }
    if (code == 0 || p.nHighBitsNum == 0) p.nHighBitsNum = 4;
    p.nSubFrameNum = OrDefault(Bits(1005, 8, 15), 64);
    ReadFrequence();
    ReadShiftLen();
    ReadLineClocks();
    // This chip has its own record in the row, so the match reads the mode9931 fields and not
    // those MatchesShown compares.
    const auto match = [](const ScanModeResult& r) {
        const DefaultPara& d = m_DefaultPara;
        return r.mode9931.tWeight9931 == d.nHighBitsNum &&
               r.mode9931.subframeCount9931 == d.nSubFrameNum &&
               r.nFrameRate == d.nStartRefreshRate && r.mode9931.nVariant9931 == d.nBitsVariant;
    };
    if (ChooseRow(match, false) != 0) return 7;
    p.nRefreshRate = DefaultRow().nRefreshRate;
    return 0;
}

// ---- 9935 family ------------------------------------------------------------

enum class E9935 { Plain, V7, V9, B, C36 };

// Only the plain kind depends on the mode, so m_n9739Mode must be decoded before. Its two shorter
// layouts give nine lengths and leave OE_FIX9LEN as it was. A flexible start of 0 passes the image
// test in ApplyLayout.
SLayout Layout9935(E9935 kind) {
    switch (kind) {
        case E9935::Plain:
            if (Modes678())
                return {162, 195, 792, 311, 850, {11, 9, 26, 8, 64, 256, 9, 26, 8, 64}, 10, true};
            if (m_n9739Mode == 2)
                return {104, 139, 211, 275, 342, {11, 9, 26, 8, 64, 9, 26, 8, 64}, 9, false};
            return {104, 127, 215, 267, 307, {11, 9, 26, 8, 64, 9, 26, 8, 64}, 9, false};
        case E9935::V7:
            return {223, 239, 862, 355, 0, {11, 9, 26, 8, 64, 256, 9, 26, 8, 64}, 10, true};
        default:
            return {248, 264, 596, 408, 0, {11, 9, 9, 9, 26, 26, 26, 8, 116, 0}, 10, true};
    }
}

int Explain9935(E9935 kind) {
    const bool plain = kind == E9935::Plain;
    const bool bFamily = kind == E9935::B || kind == E9935::C36;
    // Replaces the value 6 that ExplainData sets before it calls the decoder.
    gMaxLineOffset = plain ? 24 : -1;
    if (!plain) {
        m_nSet9935Value = Bits(126, 11, 15);
        // The field's largest value counts as no setting and becomes 0; the two fields after it
        // are taken as stored.
        if (m_nSet9935Value == 31) m_nSet9935Value = 0;
        m_nSet9935Value_59 = Bits(127, 11, 15);
        m_nSet9935Value_57 = Bits(125, 11, 15);
    }
    // Before the mode is known the reads below may find no field; they read 0.
    if (plain && m_nSetIPFlag == 0) ReadJianAndVersion(true);
    ReadIdentity();
    if (!plain) m_n3DPara = usMain[968];
    ReadDataPhases();
    m_nTotalLine = usMain[982] < 1 ? (plain ? 40 : 64) : usMain[982];
    init_yinmode2_data();
    // The kinds read the version at different points, and V7 not at all: it keeps the flag and
    // version already in force.
    if (kind == E9935::V9 && m_nSetIPFlag == 0) ReadJianAndVersion(true);
    if (bFamily) {
        GetFixValue(&m_nLs9935BMode, &m_dR0Scale);
        if (m_nSetIPFlag == 0) {
            m_nJianModeNuvalo = Bits(998, 15, 15);
            // With bit 15 of word 984 clear these kinds get version 2, whether or not the flag is
            // set.
            m_n16to16Version = Logical(984, 15, 15) == 1 ? Logical(981, 6, 10) : 2;
        }
    }
    int a = 0, b = 0, c = 0;
    Get9930SetValue(&a, &b, &c);
    ReadModeAndPulses();
    // For C36 the two bits just read as the row charge mode mean m_n481Mode, so they are moved
    // there and the charge mode is cleared. This must follow ReadModeAndPulses, which would
    // overwrite the 0.
    if (kind == E9935::C36) {
        m_n481Mode = m_nRowChargeMode;
        m_nRowChargeMode = 0;
    }
    // Chooses the bit count by m_nScan, so it must follow ReadModeAndPulses; it must also precede
    // ChooseRow, which recomputes the rows.
    if (!plain) Set9935Table();
    ReadSclkMode();
    if (!ApplyLayout(Layout9935(kind))) return 7;
    ReadErrors();
    if (plain)
        ReadSixteenMode();
    else
        m_n16to16Mode = Bits(14, 5, 5);
    ReadPortAndOrder();
    ReadRowSettings(true, kind == E9935::V9 || bFamily);
    get9736yinStartScan(0);
    ReadBugSwitchPhase();
    ReadTimingHead();
    DefaultPara& p = m_DefaultPara;
    // Defaults for images that store 0. The plain kind uses 8 and 39 in mode 2, 13 and 64 in modes
    // 6 to 8, and 4 and 8 in the others.
    int highDefault = 13, subDefault = 64;
    if (plain) {
        highDefault = m_n9739Mode == 2 ? 8 : (Modes678() ? 13 : 4);
        subDefault = m_n9739Mode == 2 ? 39 : (Modes678() ? 64 : 8);
    }
    p.nHighBitsNum = OrDefault(Bits(1005, 0, 7), highDefault);
    p.nSubFrameNum = OrDefault(Bits(1005, 8, 15), subDefault);
    ReadRepeat();
    // Switch 0: the time is the red shut value.
    if (!BankingTimeBySwitch()) {
        // red starts from the present time, so the time changes only if GetShut writes its first
        // output.
        int red = m_nColBankingTime, green = 0, blue = 0;
        GetShut(&red, &green, &blue);
        m_nColBankingTime = red;
    }
    m_nColBankingWaitingTime = Logical(FIXOEADDR + 5, 3, 15);
    ReadRowDownAndRelease();
    ReadTimingTail();
    ReadFrequence();
    ReadCurrents();
    ReadShiftLen();
    ReadLineClocks();
    // Compares the 9935 record of the row; the bits variant plays no part for these kinds.
    const auto match = [](const ScanModeResult& r) {
        const DefaultPara& d = m_DefaultPara;
        return r.mode9935.bitCount9935 == d.nHighBitsNum &&
               r.mode9935.subframeCount9935 == d.nSubFrameNum &&
               r.nFrameRate == d.nStartRefreshRate;
    };
    if (ChooseRow(match, false) != 0) return 7;
    p.nRefreshRate = DefaultRow().nRefreshRate;
    p.nRealHighBitsNum = DefaultRow().mode9935.nConst16;
    if (kind == E9935::C36) GetResistance(&a, &b, &c);
    return 0;
}

// ---- 9929, 9930, 9917 and 9919 ----------------------------------------------

enum class E9929 { Plain, V3, V4, V8, C9930, C9930V5, C9917, C9919 };

// Shared by several kinds of Layout9929 when the mode is 2.
const SLayout kMode2Layout = {104, 139, 211, 275, 342, {4, 16, 21, 21, 5}, 5, false};
const SLayout kCard3Layout = {111, 135, 207, 271, 323, {10, 16, 16, 5, 5}, 5, false};

SLayout Layout9929(E9929 kind) {
    const bool card3 = m_nControlCardId == 3;
    // The fifth length of the C9919 layouts depends on m_nNew9919, so Explain9929 reads that flag
    // before it asks for the layout.
    const int n9919 = m_nNew9919 == 1 ? 6 : 3;
    switch (kind) {
        case E9929::Plain:
        case E9929::V4:
            // Card 3 wins over the mode here and for C9930. The card ID must therefore be settled
            // by Preamble9929 before the layout is chosen.
            if (card3) return kCard3Layout;
            if (Modes678()) return {107, 130, 408, 362, 608, {4, 16, 16, 5, 5}, 5, true};
            if (InModes({10, 11})) return {119, 152, 475, 384, 515, {4, 24, 29, 29, 5}, 5, true};
            if (m_n9739Mode == 2) return kMode2Layout;
            if (kind == E9929::V4) return {103, 126, 198, 262, 308, {4, 24, 5, 0, 0}, 5, false};
            return {103, 126, 198, 262, 308, {4, 16, 16, 5, 5}, 5, false};
        case E9929::V3:
            if (Modes678()) return {119, 152, 361, 320, 531, {12, 24, 5, 0, 0}, 5, true};
            if (m_n9739Mode == 2) return kMode2Layout;
            return {104, 127, 215, 267, 307, {11, 24, 5, 0, 0}, 5, false};
        case E9929::V8:
        case E9929::C9930V5:
            if (InModes({2, 6, 7, 8, 10, 11}))
                return {148, 165, 470, 397, 530, {12, 56, 5, 0, 0}, 5, true};
            // Outside the listed modes the regions behind the fixed start move down, for example
            // LS9737ADDR from 470 to 285, and the line total is not passed on.
            return {148, 165, 285, 345, 418, {12, 56, 5, 0, 0}, 5, false};
        case E9929::C9930:
            if (card3) return kCard3Layout;
            if (Modes678()) return {119, 152, 361, 320, 431, {12, 24, 5, 0, 0}, 5, true};
            if (m_n9739Mode == 2) return kMode2Layout;
            return {104, 127, 215, 267, 307, {11, 24, 5, 0, 0}, 5, false};
        case E9929::C9917:
            if (Modes678()) return {133, 166, 346, 238, 356, {13, 16, 3, 69, 6}, 5, true};
            if (m_n9739Mode == 2) return kMode2Layout;
            return {133, 166, 418, 310, 450, {13, 16, 3, 69, 6}, 5, false};
        case E9929::C9919:
        default:
            if (Modes678()) return {133, 166, 418, 310, 438, {13, 16, 3, 69, n9919}, 5, true};
            if (m_n9739Mode == 2) return kMode2Layout;
            return {133, 166, 418, 310, 450, {13, 16, 3, 69, n9919}, 5, false};
    }
}

void Preamble9929(E9929 kind) {
    // A set m_nSetIPFlag keeps the version given from outside; the plain kind still reads the
    // image when m_nSelfPlatForm is set. V3 reads neither version nor flag.
    const bool setIP = m_nSetIPFlag != 0;
    const bool self = m_nSelfPlatForm != 0;
    switch (kind) {
        case E9929::Plain:
            ControlCardCheck();
            if (!setIP || self) ReadJianAndVersion(false);
            break;
        case E9929::V3:
            break;
        case E9929::V4:
            ControlCardCheck();
            if (!setIP) ReadJianAndVersion(false);
            if (self) SetJianMode(m_nJianMode);
            break;
        case E9929::V8:
            if (!setIP) {
                // The inverse bit is written after the flag is read, so that the image agrees with
                // the decoded flag.
                ReadJianAndVersion(false);
                JianBitWrite();
            }
            if (self) {
                JianBitWrite();
                SetJianMode(m_nJianMode);
            }
            break;
        case E9929::C9930:
            ControlCardCheck();
            if (!setIP) ReadJianAndVersion(true);
            if (self) SetJianMode(m_nJianMode);
            break;
        case E9929::C9930V5:
            if (!setIP) {
                ReadJianAndVersion(false);
                JianBitWrite();
            } else {
                // For this kind m_nSelfPlatForm counts only when the version was set from outside,
                // unlike V8, where the two are tested separately.
                if (self) {
                    JianBitWrite();
                    SetJianMode(m_nJianMode);
                }
                int value = 0;
                double scale = 1.0;
                const int ip = m_nIPVersion;
                // Changes the loaded image: for these IP versions, word 1015 becomes 190 if the
                // scale, cut to tenths, is 4.0 or 4.2. A scale of 4.05 is cut to 40 and so
                // qualifies, while 4.15 gives 41 and does not.
                if (GetFixValue(&value, &scale) == 0 && ((ip >= 144 && ip <= 207) || ip == 209)) {
                    const int tenths = Trunc(scale * 10.0);
                    if (tenths == 40 || tenths == 42) usMain[1015] = 190;
                }
            }
            break;
        case E9929::C9917:
        case E9929::C9919:
            if (!setIP) ReadJianAndVersion(true);
            if (self) SetJianMode(m_nJianMode);
            break;
    }
}

// Defaults of the high-bits and sub-frame counts and the split of the code.
void ReadHighBits9929(E9929 kind) {
    // Needs m_n9739Mode, because the defaults for a stored 0 differ by mode as well as by kind.
    DefaultPara& p = m_DefaultPara;
    const int mode = m_n9739Mode;
    const bool m2 = mode == 2;
    const bool m678 = Modes678();
    const bool wide = m678 || InModes({10, 11});
    const int c = Bits(1005, 0, 7);
    const int sub = Bits(1005, 8, 15);
    int highDefault = 4, subDefault = 8;
    switch (kind) {
        case E9929::Plain:
        case E9929::V4:
            highDefault = m2 ? 8 : (wide ? 6 : 4);
            subDefault = m2 ? 39 : (wide ? 44 : (kind == E9929::Plain ? 7 : 64));
            break;
        case E9929::V3:
            highDefault = m2 ? 8 : (m678 ? 7 : 4);
            subDefault = m2 ? 39 : (m678 ? 48 : 8);
            break;
        case E9929::V8:
        case E9929::C9930V5:
            highDefault = m2 ? 8 : 4;
            subDefault = m2 ? 39 : 64;
            break;
        case E9929::C9930:
            highDefault = m2 ? 8 : 4;
            subDefault = m2 ? 39 : (m678 ? 64 : 8);
            break;
        case E9929::C9917:
            highDefault = m2 ? 8 : 2;
            subDefault = m2 ? 39 : 36;
            break;
        case E9929::C9919:
            highDefault = m2 ? 8 : (m678 ? 3 : 2);
            subDefault = m2 ? 39 : (m678 ? 18 : 36);
            break;
    }
    if (c == 0) {
        p.nHighBitsNum = highDefault;
        // For the other kinds a code of 0 leaves the variant from earlier in place.
        if (kind == E9929::V8 || kind == E9929::C9930V5) p.nBitsVariant = 0;
    } else {
        switch (kind) {
            case E9929::Plain:
            case E9929::V4:
                // Codes below 14 are the count itself; from 14 on the last digit is the count and
                // the variant is 1, so 17 gives 7 and 1.
                p.nHighBitsNum = c < 14 ? c : c % 10;
                p.nBitsVariant = c < 14 ? 0 : 1;
                break;
            case E9929::V3:
            case E9929::V8:
                // Decimal split: 27 gives count 7 and variant 2.
                p.nHighBitsNum = c % 10;
                p.nBitsVariant = c / 10;
                break;
            case E9929::C9930:
            case E9929::C9930V5:
                p.nHighBitsNum = c % 16;
                // The code is split by 16, and its upper part also contains a share of
                // m_n9930cFactor: 0, 1, 1 or 2 for factors 0 to 3. Code 37 with factor 2 gives
                // count 5 and variant 2 - 1 = 1. The factor must be current at this point.
                p.nBitsVariant = c / 16 - static_cast<int>(std::floor(m_n9930cFactor / 2.0 + 0.99));
                break;
            case E9929::C9917:
            case E9929::C9919:
                p.nHighBitsNum = c;
                break;
        }
    }
    p.nSubFrameNum = OrDefault(sub, subDefault);
}

void ReadBanking9929(E9929 kind) {
    // The set of modes with the wider block differs: V3 and C9930 leave out modes 10 and 11.
    const bool wideN =
        kind == E9929::V3 || kind == E9929::C9930 ? Modes678() : InModes({6, 7, 8, 10, 11});
    if (!BankingTimeBySwitch()) {
        // With switch 0 the code sits behind four or eight blocks of 17 words, or of 16 words with
        // card 3. That is 68 or 136 words after LS9929ADDR, or 64 or 128.
        const bool card3 = (kind == E9929::Plain || kind == E9929::V4) && m_nControlCardId == 3;
        const int code = card3 ? Logical(LS9929ADDR + 16 * (Modes678() ? 8 : 4), 0, 4)
                               : Logical(LS9929ADDR + 17 * (wideN ? 8 : 4), 0, 4);
        BankingTimeFromCode(code);
    }
    ReadRowDownAndRelease();
    // The plain kind and V4 have no stored waiting time, so a value from an earlier image is
    // cleared.
    m_nColBankingWaitingTime =
        (kind == E9929::Plain || kind == E9929::V4) ? 0 : Logical(FIXOEADDR + 5, 3, 15);
}

void ConvertCurrents9919() {
    // Currents up to 15 are taken as four-bit values and stretched to seven bits: 15 becomes 127
    // and 8 becomes 68. One colour above 15 leaves all three unchanged.
    if (m_nCurrentR > 15 || m_nCurrentG > 15 || m_nCurrentB > 15) return;
    auto scale = [](int v) { return static_cast<int>(v * 127 / 15.0 + 0.5); };
    m_nCurrentR = scale(m_nCurrentR);
    m_nCurrentG = scale(m_nCurrentG);
    m_nCurrentB = scale(m_nCurrentB);
    // The whole word is replaced, so its bits 7 and 15 become 0. ExplainData has read both into
    // m_n9930cTag and m_n9736CFlag before it calls the decoder.
    SetBit16(1016, 0, 15, static_cast<uint16_t>(m_nCurrentR + 256 * m_nCurrentG), false, false);
    SetBit16(1017, 0, 6, static_cast<uint16_t>(m_nCurrentB), false, false);
}

void FactorBits9930V5() {
    // Changes the image only when the tag is 0. The offsets depend on the mode and count from
    // LS9929ADDR, so mode and layout must be set.
    if (m_n9930cTag != 0) return;
    static const int kModes2[] = {24, 28};
    static const int kModes678[] = {24, 25, 26, 28, 29, 30};
    static const int kOther[] = {12, 13, 14};
    const int* offs = kOther;
    int n = 3;
    if (InModes({2, 10, 11})) {
        offs = kModes2;
        n = 2;
    } else if (Modes678()) {
        offs = kModes678;
        n = 6;
    }
    // Writing 1 to the two-bit field sets bit 4 and clears bit 5.
    for (int i = 0; i < n; ++i) SetBit16(LS9929ADDR + offs[i], 4, 5, 1, false, false);
}

int Explain9929(E9929 kind) {
    const bool family9919 = kind == E9929::C9917 || kind == E9929::C9919;
    const bool family9930 = kind == E9929::C9930 || kind == E9929::C9930V5;
    if (family9919) gMaxLineOffset = 12;
    // Runs first because it settles the card ID and version and may change image words that later
    // steps read.
    Preamble9929(kind);
    if (kind == E9929::C9919) m_nNew9919 = Bits(11, 12, 12);
    // The kinds left out keep the m_nVersionID already in force, which ExplainData has read from
    // the same word.
    if (kind == E9929::V8 || family9930 || family9919)
        ReadIdentity();
    else {
        nStartRefreshMode = 1;
        nHighBitsMode = 1;
    }
    if (!family9919) m_n3DPara = usMain[968];
    ReadDataPhases();
    // Read before ApplyLayout, which passes it to SetTotalLine for the layouts that ask for it.
    m_nTotalLine = OrDefault(usMain[982], kind == E9929::V3 ? 135 : 40);
    init_yinmode2_data();
    if (kind == E9929::V8 || family9930) {
        int f = 0, a = 0, b = 0, c = 0;
        Get9930Mode(&f);
        Get9930SetValue(&a, &b, &c);
    }
    ReadModeAndPulses();
    ReadSclkMode();
    if (!ApplyLayout(Layout9929(kind))) return 7;
    ReadErrors();
    ReadSixteenMode();
    ReadPortAndOrder();
    ReadRowSettings(true, false);
    get9736yinStartScan(0);
    ReadBugSwitchPhase();
    if (kind == E9929::Plain || kind == E9929::V4) ReadBanking9929(kind);
    ReadTimingHead();
    ReadHighBits9929(kind);
    ReadRepeat();
    if (kind == E9929::V3 || kind == E9929::V8 || family9930) ReadBanking9929(kind);
    ReadTimingTail();
    ReadFrequence();
    ReadCurrents();
    // Must come straight after the currents are read, since it converts the decoded values and
    // writes them back.
    if (kind == E9929::C9919) ConvertCurrents9919();
    ReadShiftLen();
    ReadLineClocks();
    int rc = 0;
    DefaultPara& p = m_DefaultPara;
    if (family9919) {
        // These kinds compare the 9919 record of the row, which has no part for the variant.
        rc = ChooseRow(
            [](const ScanModeResult& r) {
                const DefaultPara& d = m_DefaultPara;
                return r.mode9919.tNumber9919 == d.nHighBitsNum &&
                       r.mode9919.subframeCount9919 == d.nSubFrameNum &&
                       r.nFrameRate == d.nStartRefreshRate;
            },
            false);
        if (rc != 0) return rc;
        p.nRealHighBitsNum = DefaultRow().mode9919.t16Count9919;
    } else {
        const auto match = [family9930](const ScanModeResult& r) {
            // The 9930 kinds also need the row's level flag for the present factor; the mask keeps
            // the index within 0 to 3.
            return MatchesShown(r, true) && (!family9930 || r.nLevelFlag[m_n9930cFactor & 3] != 0);
        };
        // Kinds other than V3 let a match under the 1.90 scale give way to a later row.
        rc = ChooseRow(match, kind != E9929::V3);
        if (rc != 0) return rc;
        p.nRealHighBitsNum = DefaultRow().mode.nT2;
    }
    p.nRefreshRate = DefaultRow().nRefreshRate;
    if (kind == E9929::C9919 || kind == E9929::C9930V5) {
        int a = 0, b = 0, c = 0;
        GetResistance(&a, &b, &c);
    }
    if (kind == E9929::C9930V5) FactorBits9930V5();
    return 0;
}

// ---- DU9832 -----------------------------------------------------------------

// Register word k of colour c (0 red, 1 green, 2 blue).
int Reg(int k, int c) {
    // Registers lie three words apart from word 39, one word for each colour: register 6 of green
    // is word 39 + 18 + 1 = 58.
    return usMain[39 + 3 * k + c];
}

int RegBits(int k, int c, int low, int high) {
    return (Reg(k, c) >> low) & ((1 << (high - low + 1)) - 1);
}

// A field from two register words: the first gives the low bits.
int RegPair(int k, int c, int low, int high, int k2, int low2, int high2) {
    // The second field goes directly above the first. For EP_OE_H, bit 8 of word 39 becomes bit 0
    // and bits 0..6 of word 42 become bits 1..7.
    return RegBits(k, c, low, high) | (RegBits(k2, c, low2, high2) << (high - low + 1));
}

void ReadRegisters9832() {
    // Settings common to the three colours are taken from the red words. Fields are packed over
    // nine bits, so one that reaches bit 8 goes on at bit 0 of the next register.
    EP_OE_L = RegBits(0, 0, 0, 7);
    EP_OE_H = RegPair(0, 0, 8, 8, 1, 0, 6);
    DISMODE = RegBits(1, 0, 7, 8);
    N0_INI0 = RegBits(2, 0, 0, 2);
    N1_INI0_END = RegPair(2, 0, 3, 8, 3, 0, 3);
    N20_INI0 = RegPair(3, 0, 4, 8, 4, 0, 0);
    N3_INI0 = RegBits(4, 0, 1, 1);
    N4_INI0 = RegBits(4, 0, 2, 5);
    N6_INI0 = RegPair(4, 0, 6, 8, 5, 0, 6);
    N7_INI0 = RegBits(5, 0, 7, 7);
    NFLOOR = RegPair(5, 0, 8, 8, 6, 0, 4);
    // The arrays are indexed by colour in the order red, green, blue, the same order as the words
    // of a register.
    int32_t* currw1[3] = {&CURRW1_R, &CURRW1_G, &CURRW1_B};
    int32_t* currw2[3] = {&CURRW2_R, &CURRW2_G, &CURRW2_B};
    int32_t* selVds[3] = {&SEL_VDS_R, &SEL_VDS_G, &SEL_VDS_B};
    int32_t* mCup[3] = {&M_CUP_R, &M_CUP_G, &M_CUP_B};
    int32_t* vc4[3] = {&VC4_R, &VC4_G, &VC4_B};
    int32_t* vc5[3] = {&VC5_R, &VC5_G, &VC5_B};
    int32_t* vc6[3] = {&VC6_R, &VC6_G, &VC6_B};
    int32_t* vc8[3] = {&VC8_R, &VC8_G, &VC8_B};
    int32_t* vc9[3] = {&VC9_R, &VC9_G, &VC9_B};
    int32_t* vr1[3] = {&VR1_R, &VR1_G, &VR1_B};
    int32_t* vr2[3] = {&VR2_R, &VR2_G, &VR2_B};
    int32_t* vr3[3] = {&VR3_R, &VR3_G, &VR3_B};
    int32_t* vr7[3] = {&VR7_R, &VR7_G, &VR7_B};
    int32_t* vr10[3] = {&VR10_R, &VR10_G, &VR10_B};
    int32_t* vr11[3] = {&VR11_R, &VR11_G, &VR11_B};
    int32_t* vr12[3] = {&VR12_R, &VR12_G, &VR12_B};
    int32_t* detOpen[3] = {&V_DET_OPEN_R, &V_DET_OPEN_G, &V_DET_OPEN_B};
    int32_t* detShot[3] = {&V_DET_SHOT_R, &V_DET_SHOT_G, &V_DET_SHOT_B};
    int32_t* mCdn[3] = {&M_CDN_R, &M_CDN_G, &M_CDN_B};
    int32_t* shutC[3] = {&P_BLSHUT_C_R, &P_BLSHUT_C_G, &P_BLSHUT_C_B};
    int32_t* shutR[3] = {&P_BLSHUT_R_R, &P_BLSHUT_R_G, &P_BLSHUT_R_B};
    for (int c = 0; c < 3; ++c) {
        // The whole word above bit 5 enters the low part.
        *currw1[c] = (Reg(6, c) >> 5) | (RegBits(7, c, 0, 4) << 4);
        *currw2[c] = (Reg(7, c) >> 5) | (RegBits(8, c, 0, 4) << 4);
        *selVds[c] = RegBits(8, c, 5, 6);
        *mCup[c] = RegBits(8, c, 7, 7);
        *vc4[c] = RegPair(8, c, 8, 8, 9, 0, 4);
        *vc5[c] = RegPair(9, c, 5, 8, 10, 0, 1);
        *vc6[c] = RegBits(10, c, 2, 7);
        *vc8[c] = RegPair(10, c, 8, 8, 11, 0, 4);
        *vc9[c] = RegPair(11, c, 5, 8, 12, 0, 1);
        *vr1[c] = RegBits(12, c, 2, 7);
        *vr2[c] = RegPair(12, c, 8, 8, 13, 0, 4);
        *vr3[c] = RegPair(13, c, 5, 8, 14, 0, 1);
        *vr7[c] = RegBits(14, c, 2, 7);
        *vr10[c] = RegPair(14, c, 8, 8, 15, 0, 4);
        *vr11[c] = RegPair(15, c, 5, 8, 16, 0, 1);
        *vr12[c] = RegBits(16, c, 2, 7);
        *detOpen[c] = RegBits(17, c, 1, 3);
        *detShot[c] = RegBits(17, c, 4, 6);
        *mCdn[c] = RegBits(18, c, 0, 0);
        *shutC[c] = RegBits(18, c, 1, 7);
        *shutR[c] = RegPair(21, c, 7, 8, 22, 0, 4);
    }
    // Takes the whole word above bit 7 without a mask, so bits 9 to 15 enter as well.
    P_OPEN = Reg(16, 0) >> 8;
    N2_TOPEN_0 = RegBits(17, 0, 0, 0);
    VSEL_OT = RegBits(17, 0, 7, 8);
    N1_INI0_0 = RegPair(18, 0, 8, 8, 19, 0, 2);
    N1_INI0_2 = RegBits(19, 0, 3, 6);
    N1_INI0_3 = RegPair(19, 0, 7, 8, 20, 0, 1);
    N1_INI0_4 = RegBits(20, 0, 2, 5);
    N1_INI0_5 = RegPair(20, 0, 6, 8, 21, 0, 0);
    N_NOEDIS_0 = RegBits(21, 0, 1, 6);
    EN_PWOFF = RegBits(22, 0, 6, 6);
    VER = RegBits(22, 0, 7, 8);
    EP_SCANINSIDE = RegBits(23, 0, 0, 0);
    NON_1 = RegBits(23, 0, 1, 8);
}

}  // namespace

int Set9935Table() {
    // Chips 12 and 17 use 12 bits below 53 scans, 11 from 53 to 57 and 10 above; other chips use
    // 11 bits up to 57 scans and 10 above.
    int n = 11;
    if (nchipID == 12 || nchipID == 17)
        n = m_nScan > 57 ? 10 : (m_nScan >= 53 ? 11 : 12);
    else
        n = m_nScan > 57 ? 10 : 11;
    int32_t* table = n == 10 ? shift10bits : (n == 11 ? shift11bits : shift12bits);
    // The record with nModeId 19 ends the list and is not changed itself; without it the loop
    // would run past the array. The records share one shift table, so a later call with another
    // scan changes them together.
    for (ntmode9935rec* p = ntMode9935; p->nModeId != 19; ++p) {
        p->bitCount9935 = n;
        p->pShiftTable = table;
    }
    return n;
}

int ExplainData9961() {
    return Explain9961(false);
}
int ExplainData9961_v6() {
    return Explain9961(true);
}
int ExplainData9931() {
    return Explain9931();
}
int ExplainData9935() {
    return Explain9935(E9935::Plain);
}
int ExplainData9935_v7() {
    return Explain9935(E9935::V7);
}
int ExplainData9935_v9() {
    return Explain9935(E9935::V9);
}
int ExplainData9935B() {
    return Explain9935(E9935::B);
}
int ExplainData9936() {
    return Explain9935(E9935::C36);
}
int ExplainData9929() {
    return Explain9929(E9929::Plain);
}
int ExplainData9929_v3() {
    return Explain9929(E9929::V3);
}
int ExplainData9929_v4() {
    return Explain9929(E9929::V4);
}
int ExplainData9929_v8() {
    return Explain9929(E9929::V8);
}
int ExplainData9930() {
    return Explain9929(E9929::C9930);
}
int ExplainData9930_v5() {
    return Explain9929(E9929::C9930V5);
}
int ExplainData9917() {
    return Explain9929(E9929::C9917);
}
int ExplainData9919() {
    return Explain9929(E9929::C9919);
}

// This chip does without ApplyLayout and ChooseRow: it sets the region starts itself and takes its
// operating point directly from the image. TXADDR, FLEXOEADDR and the fixed lengths keep their
// values.
int ExplainData9832() {
    m_n16to16Mode = Bits(8, 12, 12);
    m_nControlCardId = Bits(981, 0, 3);
    nStartRefreshMode = 1;
    nHighBitsMode = 1;
    IP_ADDR = 0;
    LS9929ADDR = 39;
    LS9737ADDR = 139;
    FIXOEADDR = 539;
    ReadRegisters9832();
    ReadErrors();
    m_n9739Mode = 0;
    m_nRowChargeMode = Bits(986, 12, 13);
    m_nPulse = Pulse(Bits(984, 0, 3), Bits(986, 15, 15));
    m_nLowPulse = Pulse(Bits(983, 0, 3), Bits(986, 14, 14));
    m_nScan = Bits(3, 8, 15) + 1;
    m_rgbSeq = Bits(7, 12, 15);
    ReadRowSettings(false, false);
    m_nStartScan0 = Bits(997, 0, 7);
    m_nStartScan1 = Bits(997, 8, 15);
    m_nStartScan2 = Bits(996, 0, 7);
    m_nStartScan3 = Bits(996, 8, 15);
    m_nRowBankVoltageR = Bits(986, 0, 3);
    m_nRowBankVoltageG = Bits(986, 4, 7);
    m_nRowBankVoltageB = Bits(986, 8, 11);
    m_nColBankingSwitch = Bits(1014, 0, 7);
    ReadTimingHead();
    DefaultPara& p = m_DefaultPara;
    const int c = Bits(1005, 0, 7);
    if (c != 0) {
        // The same split as for the 9931: hundreds are the variant, the rest the count, and a
        // count of 0 becomes 4.
        p.nBitsVariant = c / 100;
        p.nHighBitsNum = c % 100;
    }
    if (c == 0 || p.nHighBitsNum == 0) p.nHighBitsNum = 4;
    p.nSubFrameNum = OrDefault(Bits(1005, 8, 15), 64);
    ReadRepeat();
    p.nBrightUtilization = 95;
    p.nGrayMax = OrDefault(usMain[1007], 0xFFFF);
    m_nGammaStep = OrDefault(Bits(1008, 0, 7), 1);
    m_nFieldFrequence = OrDefault(Bits(1008, 8, 15), 60);
    m_nBrightBF = OrDefault(Bits(1009, 0, 7), 100);
    m_dDeltaK = usMain[1013] == 0 ? 0.6 : usMain[1013] / 10000.0;
    // The value is stored as it is, neither less one nor doubled, and dFrequence is not set here.
    frequence = Bits(3, 0, 7);
    m_nShiftLen = Bits(4, 0, 11);
    // Calculated and not looked up: 64 sub-frames at 60 fields give 3840.
    p.nRefreshRate = p.nSubFrameNum * m_nFieldFrequence;
    // No rows are computed, yet the image builder refuses to run while m_nResultNum is 0, so one
    // result is declared.
    m_nResultNum = 1;
    return 0;
}

int ExplainData9918() {
    // Works on the 32-bit words of uData, unlike the other decoders, which read usMain.
    DefaultPara& p = m_DefaultPara;
    nStartRefreshMode = 1;
    nHighBitsMode = 1;
    m_nRDataPhase = static_cast<int>(Bits32(69, 10, 12));
    m_nGDataPhase = static_cast<int>(Bits32(69, 13, 15));
    m_nBDataPhase = static_cast<int>(Bits32(69, 16, 18));
    m_nDeltaN = -static_cast<int>(Bits32(107, 2, 9));
    p.nGrayMax = OrDefault(static_cast<int>(Bits32(105, 0, 15)), 65535);
    p.nBrightUtilization = 95;
    // m_nDeltaN is held negative, so subtracting it adds the stored size: a stored repeat of 3 and
    // delta of 2 give 3 + 2 + 1 = 6. The delta must be read first.
    p.nRepeatNum = static_cast<int>(Bits32(104, 0, 15)) - m_nDeltaN + 1;
    p.nRefreshRate = OrDefault(static_cast<int>(Bits32(102, 0, 15)), 1440);
    p.nStartRefreshRate = OrDefault(static_cast<int>(Bits32(102, 16, 31)), 60);
    p.nSubFrameNum = OrDefault(static_cast<int>(Bits32(103, 16, 31)), 8);
    p.nHighBitsNum = OrDefault(static_cast<int>(Bits32(103, 0, 15)), 13);
    m_nMinPulse = OrDefault(static_cast<int>(Bits32(100, 0, 15)), 4);
    Tsclk = OrDefault(static_cast<int>(Bits32(100, 16, 31)), 125);
    m_nGammaStart = OrDefault(static_cast<int>(Bits32(101, 0, 15)), 1);
    m_nGammaMax = OrDefault(static_cast<int>(Bits32(101, 16, 31)), 65535);
    m_nGammaStep = OrDefault(static_cast<int>(Bits32(105, 16, 31)), 1);
    m_nFieldFrequence = OrDefault(static_cast<int>(Bits32(106, 0, 15)), 60);
    m_nBrightBF = OrDefault(static_cast<int>(Bits32(106, 16, 31)), 100);
    // Word 64 names the 32-bit chip; a value naming a chip of the 16-bit
    // image (4 to 7) would run that chip on a stale image, so it is not taken.
    const int imageChip = static_cast<int>(Bits32(64, 0, 2));
    if (imageChip < 4) nchipID = imageChip;
    m_dDeltaK = uData[96] == 0 ? 0.6 : uData[96] / 10000.0;
    m_nTestMode = static_cast<int>(Bits32(107, 0, 1));
    m_nClockPhase = static_cast<int>(Bits32(66, 0, 4));

    std::string marker;
    std::FILE* f =
        ModuleFilePath("lxy9918.txt", marker) ? std::fopen(marker.c_str(), "r") : nullptr;
    // Only the presence of the marker file counts; it is closed unread. With it the shift length
    // comes from seven bits that span words 67 and 68.
    if (f != nullptr) {
        std::fclose(f);
        const uint32_t s = Bits32(67, 29, 31) | (Bits32(68, 0, 3) << 3);
        m_nShiftLen = static_cast<int>(s + 1) * 16;
        // A length of 16 means the seven bits are 0. The length becomes 96 and the image is
        // changed to match: the old field in word 64 is cleared and 5 is stored, since (5 + 1) *
        // 16 = 96. The OR is enough because the bits were 0.
        if (m_nShiftLen == 16) {
            m_nShiftLen = 96;
            SetBit(uData[64], 3, 9, 0);
            uData[67] |= 5u << 29;
            uData[68] |= 5u >> 3;
        }
        LXY9918 = 1;
    } else {
        m_nShiftLen = static_cast<int>(Bits32(64, 3, 9) + 1) * 16;
        LXY9918 = 0;
    }

    m_nColBankingSwitch = static_cast<int>(Bits32(64, 10, 10));
    const int fq = static_cast<int>(Bits32(64, 11, 15)) + 1;
    dFrequence = fq;
    // Uses the chip ID that word 64 may just have replaced: chip 3 runs at twice the divider.
    frequence = nchipID == 3 ? 2 * fq : fq;
    m_nScanShiftTime = static_cast<int>(Bits32(66, 5, 9));
    m_nRowDownTime = static_cast<int>(Bits32(66, 10, 14));
    m_nScan = static_cast<int>(Bits32(67, 10, 15)) + 1;
    m_n595mode = static_cast<int>(Bits32(66, 15, 16));
    m_nOEEndTime = static_cast<int>(Bits32(66, 18, 22));
    m_nOEBeginTimeR = static_cast<int>(Bits32(66, 23, 25));
    m_nOEBeginTimeG = static_cast<int>(Bits32(66, 26, 28));
    m_nOEBeginTimeB = static_cast<int>(Bits32(66, 29, 31));
    m_nFirstLineR = static_cast<int>(Bits32(67, 17, 20));
    m_nFirstLineG = static_cast<int>(Bits32(67, 21, 24));
    m_nFirstLineB = static_cast<int>(Bits32(67, 25, 28));
    m_nInterFaceBufferSize = static_cast<int>(Bits32(68, 0, 3)) + 1;
    m_nRowBankingVoltagePoint = static_cast<int>(Bits32(68, 16, 18));
    m_nColBankingWaitingTime = static_cast<int>(Bits32(66, 5, 9));
    m_nColReleaseTime = static_cast<int>(Bits32(72, 0, 4));
    m_n16to16Mode = static_cast<int>(Bits32(67, 0, 1));
    m_n16to16Offset = static_cast<int>(Bits32(67, 2, 4));
    m_nBlackTime = static_cast<int>(Bits32(67, 5, 9));
    m_nHighEnable = static_cast<int>(Bits32(67, 16, 16));
    // Chip 3 with switch 0 has a ten-bit time in word 69; other cases use the five-bit field of
    // word 70.
    m_nColBankingTime = m_nColBankingSwitch == 0 && nchipID == 3
                            ? static_cast<int>(Bits32(69, 22, 31))
                            : static_cast<int>(Bits32(70, 6, 10));
    p.nLineClocks = static_cast<int>(Bits32(107, 10, 25));
    if (p.nLineClocks == 0)
        p.nLineClocks = Trunc((p.nHighBitsNum + g_dT2) * (g_dT1 + m_nShiftLen) * dFrequence);

    // Needs the timing decoded above, and must run before m_ResultTable is searched.
    calcRefreshRate(m_nShiftLen, m_nScan, static_cast<double>(Tsclk), dFrequence, g_dT1, g_dT2,
                    m_nFieldFrequence);
    if (m_nResultNum < 1) return 7;
    for (int r = 0; r < m_nResultNum && r < kResultRows; ++r) {
        // Rows are compared by count and sub-frames alone, without the frame rate. If none fits,
        // the default values are set and the result is still 0.
        if (m_ResultTable[r].nTCount == p.nHighBitsNum &&
            m_ResultTable[r].nSubframes == p.nSubFrameNum) {
            m_nDefaultIndex = r;
            return 0;
        }
    }
    SetDefaultValue();
    return 0;
}

int ExplainData() {
    const int id = nchipID;
    // Chips 0, 1 and 3 use the 32-bit image, so the settings in the 16-bit words are skipped for
    // them.
    if (id != 0 && id != 1 && id != 3) {
        m_n9737cyang = Bits(981, 15, 15);
        m_nGammaBits = Bits(984, 7, 11);
        m_n9736CFlag = Bits(1016, 15, 15);
        m_n9930cTag = Bits(1016, 7, 7);
        m_nGammaParaEnable = Bits(1017, 15, 15);
        if (m_nGammaParaEnable == 1)
            m_dGammaPara = Bits(1006, 8, 15) / 10.0;
        else
            m_dGammPara = 2.8;
        m_nCustomGammaFlag = Bits(1017, 14, 14);
        nCustom = Bits(1017, 13, 13);
        // A starting value, which the 9935, 9917 and 9919 decoders replace with their own.
        gMaxLineOffset = 6;
        // Read before the dispatch, because the version chooses the decoder below.
        m_nVersionID = Bits(1020, 8, 15);
        // Each getter refreshes its own settings; the outputs are not used.
        int a = 0, b = 0, c = 0;
        double d = 0.0;
        GetSunPara(&a, &d);
        GetCustomGammaFlag(&a);
        Get9930SetValue(&a, &b, &c);
        Get65535Align(&a);
    }
    const int ver = m_nVersionID;
    int rc = 0;
    // Order matters for chips 4 and 10: version 8 must be caught before the general case near the
    // end. IDs without a case of their own go to ExplainData9918.
    if (id == 22)
        rc = ExplainData9832();
    else if (id == 17)
        rc = ExplainData9936();
    else if (id == 20)
        rc = ExplainData9931();
    else if (id == 12)
        rc = ExplainData9935B();
    else if (id == 8)
        rc = ver == 9 || ver == 10 ? ExplainData9935_v9()
                                   : (ver == 7 ? ExplainData9935_v7() : ExplainData9935());
    else if (id == 5)
        rc = ver == 6 ? ExplainData9961_v6() : ExplainData9961();
    else if (((id == 4 || id == 10) && ver == 8) || id == 13)
        rc = ExplainData9929_v8();
    else if (id == 6)
        rc = ver == 5 ? ExplainData9930_v5() : ExplainData9930();
    else if (id == 9)
        rc = ExplainData9917();
    else if (id == 7 || id == 11)
        rc = ExplainData9919();
    else if (id == 4 || id == 10)
        rc =
            ver == 3 ? ExplainData9929_v3() : (ver == 4 ? ExplainData9929_v4() : ExplainData9929());
    else
        rc = ExplainData9918();
    // Read again because ExplainData9918 may have changed nchipID.
    const int now = nchipID;
    if (now != 0 && now != 1 && now != 3) {
        // The first lines follow the decoded colour order and IP version.
        int r = 0, g = 0, b = 0;
        GetFirstLine9929(&r, &g, &b);
        if (now == 8 || now == 12 || now == 17) GetLowFirstLine(&r, &g, &b);
        if (now == 20) {
            GetOpenDetection(&r, &g, &b);
            GetPreCurrent(&r, &g, &b);
        }
    }
    // Sets bit 15 of word 44 in the loaded image, except on the 32-bit chips and chip 5 and in
    // modes 1 and 7. The mode is the one just decoded, so this has to follow the decoder.
    if (now != 0 && now != 1 && now != 3 && now != 5 && m_n9739Mode != 1 && m_n9739Mode != 7)
        SetBit16(44, 15, 15, 1, false, false);
    // The steps after the dispatch run even when the decoder failed, so a nonzero result does not
    // mean that settings and image are unchanged.
    return rc;
}
