// Scan count per chip.
#include "ScanCount.h"

#include <vector>

#include "ChipWideSettings.h"
#include "ExplainData.h"
#include "MainPart.h"
#include "NeighbourServices.h"
#include "RegisterWords.h"
#include "RowDecoder.h"
#include "ScanModes.h"
#include "SettingAccessors.h"
#include "Settings9961.h"
#include "ThreeDTime.h"
#include "configDLL6619.h"

namespace {

// Changes the scan count of the configured chip and brings the register words and derived timing
// into line with it. SetScanNum6619 picks a chip function by nchipID and m_nVersionID, and most of
// these hand their Member value to Run. Run checks the range, stores m_nScan, recalculates the
// refresh rate, writes the chip's scan fields through Fields and then regenerates the main part
// and the black time. The steps share state through globals such as m_nScan and m_DefaultPara, so
// their order matters. Chip 22 and SetScanNum6619_9918 bypass Run and write their own fields.
enum class Member {
    K9961,
    K9935B,
    K9935v10,
    K9935v9,
    K9935,
    K9931,
    K9930v5,
    K9930,
    K9920,
    K9919,
    K9926v8,
    K9926,
    K9929
};

bool Modes(std::initializer_list<int> modes) {
    return regwords::InModes(modes);
}

// In these modes the line fields take 3 x scan - 1 instead of scan - 1, so InRange has to test the
// tripled count.
bool Tripled() {
    return Modes({2, 10, 11});
}

int L(int k) {
    return LS9929ADDR + k;
}

// Bits 0-5 of a driver-chip word.
void Line(int word, int value, bool doubled = false) {
    regwords::Put(word, 0, 5, value, doubled);
}

// Line limit before tripling. With 64 the largest stored value is 63, which just fills the six
// bits that Line writes.
int Limit(Member m) {
    switch (m) {
        case Member::K9920:
            return 16;
        case Member::K9926v8:
        case Member::K9926:
            return 32;
        default:
            return 64;
    }
}

// In a tripled mode the limit applies to 3 x s: a limit of 64 allows 21 lines (63), 32 allows 10
// and 16 allows 5. K9961 and K9931 return earlier, so tripling never narrows their range.
bool InRange(Member m, int s) {
    if (s < 1) return false;
    if (m == Member::K9961) return s <= 64;
    if (m == Member::K9931) return s <= (m_n9928 ? 16 : 64);
    const int limit = Limit(m);
    return Tripled() ? 3 * s <= limit : s <= limit;
}

bool Is9935Member(Member m) {
    return m == Member::K9935B || m == Member::K9935v10 || m == Member::K9935v9 ||
           m == Member::K9935;
}

void StartScan(const int starts[4]) {
    SetStartScan(starts[0], starts[1], starts[2], starts[3]);
}

// Spreads the lines evenly over the groups, whereas Mode2Rule fills the first group up to 16
// lines: 20 lines give 10, 20, 20, 20 here and 16, 20, 20, 20 there.
void Partition(int s) {
    int starts[4];
    ScanPartition(s, starts);
    StartScan(starts);
}

void Mode2Rule(int s) {
    const int first = s <= 16 ? s : 16;
    SetStartScan(first, s, s, s);
}

// The line count, or 7 in row-decoder mode 8 beyond 7 lines.
int Clamped(int s) {
    // Seven lines store 6 and eight store 7; in mode 8 the value stays at 7 from there on.
    return (m_n9739Mode == 8 && s > 7) ? 7 : s - 1;
}

// Splits the six bits of s - 1 over two words: the low five go to bits 11-15 of 905-907, the sixth
// to bit 0 of 909-911. For 40 lines, 39 becomes 7 and 1. Without all, only the last word of both
// groups is written.
void Split9935Words(int s, bool all) {
    const int v = s - 1;
    for (int w : {905, 906, 907})
        if (all || w == 907) regwords::Put(w, 11, 15, v & 31);
    for (int w : {909, 910, 911})
        if (all || w == 911) regwords::Put(w, 0, 0, (v >> 5) & 1);
}

void Fields9935B(Member m, int s) {
    // Moves the word group of K9935v10 by 40 per flag unit. At 1, words 9 to 11 become 49 to 51,
    // the ones K9935B uses; K9935v9 stays at 9 to 11.
    const int F = m == Member::K9935v10 ? m_n9736CFlag : 0;
    const int a = s - 1;
    if (Modes({6, 7, 8})) {
        for (int k : {12, 13, 14}) Line(L(k), a);
        Line(m == Member::K9935B ? L(51) : L(11 + 40 * F), Clamped(s));
    } else if (Modes({2})) {
        Split9935Words(s, true);
        Line(L(12), 3 * s - 1);
        // With version 0 the start scans keep their earlier values in this mode.
        if (m_nVersionID > 0) Mode2Rule(s);
    } else if (Modes({10, 11})) {
        Line(L(12), 3 * s - 1);
        if (m == Member::K9935B)
            for (int k : {49, 50, 51}) Line(L(k), a);
        else
            for (int k : {9, 10, 11}) Line(L(k + 40 * F), a);
    } else {
        for (int k : {12, 13, 14}) Line(L(k), a);
        Split9935Words(s, false);
        Partition(s);
    }
}

void Fields9935(int s) {
    const int a = s - 1;
    if (Modes({6, 7, 8})) {
        for (int k : {4, 5, 6, 7}) Line(L(k), a);
        // Has to follow the loop, which has just put s - 1 into word 7 as well; in mode 8 the
        // capped value must win.
        if (m_n9739Mode == 8 && s > 7) Line(L(7), 7);
    } else if (Modes({2})) {
        Line(L(4), 3 * s - 1);
        if (m_nVersionID > 0) Mode2Rule(s);
    } else if (Modes({10, 11})) {
        for (int k : {8, 12}) Line(L(k), 3 * s - 1);
        for (int k : {13, 14, 15}) Line(L(k), a, true);
    } else {
        for (int k : {4, 5, 6}) Line(L(k), a);
        Partition(s);
    }
}

void FieldsWide(Member m, int s) {
    const int a = s - 1;
    // Selects between two layouts: five separate words (15, 143, 167, 191, 215) or the single word
    // 103. K9926v8 also comes through here and takes the 103 layout whatever the flag says.
    const bool v5Low = m == Member::K9930v5 && m_n9736CFlag == 0;
    const int tripledWords[6] = {8, 12, 184, 188, 208, 212};
    if (Modes({6, 7, 8})) {
        for (int k : {0, 1, 2, 4, 5, 6})
            for (int base : {8, 184, 208}) Line(L(base + k), a);
        if (v5Low)
            for (int k : {15, 143, 167, 191, 215}) Line(L(k), Clamped(s), true);
        else
            Line(L(103), Clamped(s), true);
    } else if (Modes({2})) {
        for (int k : tripledWords) Line(L(k), 3 * s - 1);
        Mode2Rule(s);
    } else if (Modes({10, 11})) {
        for (int k : tripledWords) Line(L(k), 3 * s - 1);
        if (v5Low) {
            // Each top is the last of three consecutive words, so 15 covers 13, 14 and 15.
            for (int top : {15, 143, 167, 191, 215})
                for (int k = top - 2; k <= top; ++k) Line(L(k), a, true);
        } else {
            for (int k : {101, 102, 103}) Line(L(k), a, true);
        }
    } else {
        for (int i = 0; i < 3; ++i)
            for (int base : {4, 96, 108}) Line(L(base + i), a);
        Partition(s);
    }
}

// Outside modes 6, 7 and 8 this chip gets no line words, just the start scans. That includes modes
// 2, 10 and 11, which is why InRange does not triple its count.
void Fields9931(int s) {
    if (Modes({6, 7, 8})) {
        if (m_n9736CFlag == 0)
            for (int k : {15, 143, 167, 191, 215}) Line(L(k), Clamped(s), true);
        else
            Line(L(103), Clamped(s), true);
    } else {
        Partition(s);
    }
}

// 9930, 9926 and 9929.
void Fields9930(Member m, int s) {
    const int a = s - 1;
    if (Modes({6, 7, 8})) {
        for (int k : {8, 9, 10, 12, 13, 14}) Line(L(k), a);
        // Word 15 belongs to K9930 alone; K9926 and K9929 share the rest of this function but
        // leave that word untouched.
        if (m == Member::K9930) Line(L(15), Clamped(s), true);
    } else if (Modes({2})) {
        Line(L(4), 3 * s - 1);
        if (m_nVersionID > 0) Mode2Rule(s);
    } else if (Modes({10, 11})) {
        for (int k : {8, 12}) Line(L(k), 3 * s - 1);
        for (int k : {13, 14, 15}) Line(L(k), a, true);
    } else {
        for (int k : {4, 5, 6}) Line(L(k), a);
        Partition(s);
    }
}

// Serves K9920 too. nSclk_mode decides whether word 7 or word 15 carries the capped count.
void Fields9919(int s) {
    if (Modes({6, 7, 8})) {
        if (nSclk_mode == 0)
            Line(L(7), Clamped(s));
        else
            Line(L(15), Clamped(s), true);
    } else {
        Partition(s);
    }
}

void Fields9961(int s) {
    for (int k : {4, 5, 6}) Line(L(k), s - 1);
    const int ics = m_nICNum;
    // The line words are already written at this point; an IC count outside 1 to 4096 merely skips
    // the pad distribution, whose vector needs one entry per IC.
    if (ics <= 0 || ics > 4096) return;
    std::vector<int> pads(static_cast<size_t>(ics));
    ScanPads9961(s, ics, pads.data());
    SetPadInfor9961(pads.data(), ics);
}

void Fields(Member m, int s) {
    switch (m) {
        case Member::K9961:
            Fields9961(s);
            break;
        case Member::K9935B:
        case Member::K9935v10:
        case Member::K9935v9:
            Fields9935B(m, s);
            break;
        case Member::K9935:
            Fields9935(s);
            break;
        case Member::K9931:
            Fields9931(s);
            break;
        case Member::K9930v5:
        case Member::K9926v8:
            FieldsWide(m, s);
            break;
        case Member::K9930:
        case Member::K9926:
        case Member::K9929:
            Fields9930(m, s);
            break;
        case Member::K9920:
        case Member::K9919:
            Fields9919(s);
            break;
    }
}

// These members recompute the 3D default after Gen9739, while K9931 does so before the total line
// is set. Run applies either one only when 3D is on.
bool ThreeDAfterRows(Member m) {
    return m == Member::K9930v5 || m == Member::K9930 || m == Member::K9926v8 ||
           m == Member::K9926 || m == Member::K9929;
}

// Returns 6 before any state changes, so a refused count leaves the old one fully in force. After
// that the order counts: m_nScan is stored first because the refresh-rate, 3D and main-part steps
// read it.
int Run(Member m, int s) {
    if (!InRange(m, s)) return 6;
    m_n16to16DirectMode = 0;
    m_nScan = s;
    if (Is9935Member(m)) Set9935Table();
    m_nBugMode = 0;
    regwords::Put(11, 6, 6, 1);
    SetControlCardID(m_nControlCardId);
    calcRefreshRate(m_nShiftLen, m_nScan, static_cast<double>(Tsclk), dFrequence, g_dT1, g_dT2,
                    m_nFieldFrequence);
    SetDefaultValue();
    // Word 1011 holds the count itself, the word at IP_ADDR + 5 the count less one: 64 lines are
    // stored as 64 and 63.
    regwords::Put(1011, 8, 15, s);
    regwords::Put(IP_ADDR + 5, 8, 13, s - 1);
    if (m == Member::K9935v10 || m == Member::K9935v9) {
        // Raises a low pulse that is too short and keeps a longer one. A pulse of 8 stays 8 at 64
        // lines but becomes 10 at 32.
        const int floor = s == 64 ? 7 : 10;
        SetMinPulse(m_nLowPulse > floor ? m_nLowPulse : floor);
    }
    Fields(m, s);
    // A time of 0 means 3D is off and must stay off, hence the test. When 3D is on,
    // GetDefault3DPara replaces a custom time with the default for the new count.
    if (m == Member::K9931 && m_n3DPara != 0) GetDefault3DPara();
    if (m != Member::K9961 && HasTotalLine()) SetTotalLine(GetDefaultTotalLine());
    const DefaultPara& d = m_DefaultPara;
    const int p = d.nSubFrameNum * d.nRepeatNum;
    GenMainPart(d.nHighBitsNum, p, 1, m_nScan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN,
                OE_FIX4LEN, OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN + OE_FIX4LEN, p);
    Gen9739();
    if (ThreeDAfterRows(m) && m_n3DPara != 0) GetDefault3DPara();
    // Comes after the 3D recomputation, the same order Set3DPara keeps.
    calcBlack();
    return 0;
}

}  // namespace

// Uses the fewest groups of at most 16 lines and takes the shortfall off evenly, earlier groups
// losing the odd line. For 35 lines, g = 3 and d = 13, so the groups hold 11, 12 and 12 and starts
// becomes 11, 23, 35, 35. Unused entries repeat the total. Counts are clamped to 0-64, and 0 still
// uses one group, which avoids dividing by zero.
void ScanPartition(int scan, int starts[4]) {
    const int s = scan < 0 ? 0 : (scan > 64 ? 64 : scan);
    const int g = s <= 0 ? 1 : (s + 15) / 16;
    const int d = 16 * g - s;
    int sum = 0;
    for (int k = 0; k < 4; ++k) {
        if (k < g) sum += 16 - d / g - (k < d % g ? 1 : 0);
        starts[k] = sum;
    }
}

// Starts from 4 lines per IC and removes the surplus, earlier ICs first. 10 lines on 4 ICs leave a
// surplus of 6 and give 2, 2, 3, 3. A count above 4 x ics gives 4 everywhere.
void ScanPads9961(int scan, int ics, int* pads) {
    if (ics <= 0 || pads == nullptr) return;
    int a = 4 * ics - scan;
    if (a < 0) a = 0;
    for (int i = 0; i < ics; ++i) pads[i] = 4 - a / ics - (i < a % ics ? 1 : 0);
}

// Called directly, this and the following Run wrappers do not look at bLoad or nchipID, and they
// rewrite everything even when the count is unchanged.
int SetScanNum6619_9961(int s) {
    return Run(Member::K9961, s);
}
int SetScanNum6619_9935B(int s) {
    return Run(Member::K9935B, s);
}
int SetScanNum6619_9935_v10(int s) {
    return Run(Member::K9935v10, s);
}
int SetScanNum6619_9935_v9(int s) {
    return Run(Member::K9935v9, s);
}
int SetScanNum6619_9935(int s) {
    return Run(Member::K9935, s);
}
int SetScanNum6619_9931(int s) {
    return Run(Member::K9931, s);
}
int SetScanNum6619_9930_v5(int s) {
    return Run(Member::K9930v5, s);
}
int SetScanNum6619_9930(int s) {
    return Run(Member::K9930, s);
}
int SetScanNum6619_9920(int s) {
    return Run(Member::K9920, s);
}
int SetScanNum6619_9919_9917(int s) {
    return Run(Member::K9919, s);
}
int SetScanNum6619_9926_v8(int s) {
    return Run(Member::K9926v8, s);
}
int SetScanNum6619_9926(int s) {
    return Run(Member::K9926, s);
}
int SetScanNum6619_9929(int s) {
    return Run(Member::K9929, s);
}

int SetScanNum6619_9918(int s) {
    if (s < 1 || s > 32) return 6;
    if (s == m_nScan) return 0;
    m_nScan = s;
    calcRefreshRate(m_nShiftLen, m_nScan, static_cast<double>(Tsclk), dFrequence, g_dT1, g_dT2,
                    m_nFieldFrequence);
    SetDefaultValue();
    // Replaces bits 10-15 with the count less one and keeps the other bits of the word.
    uData[67] = (uData[67] & ~(63u << 10)) | (static_cast<uint32_t>(s - 1) << 10);
    return 0;
}

// An unchanged count returns 0 before any range check or recalculation. Version-specific tests
// must stay ahead of the plain id tests: chip 8 goes to v10 or v9 first, and chip 4 reaches the
// 9929 function only when its version is neither 8 nor 3. Unlisted ids end at the 9918 function.
int SetScanNum6619(int scan) {
    if (bLoad != 1) return 5;
    if (scan == m_nScan) return 0;
    const int id = nchipID;
    const int v = m_nVersionID;
    if (id == 22) {
        // Word 3 keeps scan - 1 in eight bits.
        if (scan < 1 || scan > 256) return 6;
        // Chip 22 stores its count and leaves without the refresh-rate and main-part work that Run
        // does.
        m_nScan = scan;
        N4_INI0 = scan - 1;
        regwords::Put(3, 8, 15, scan - 1);
        return 0;
    }
    if (id == 5) return SetScanNum6619_9961(scan);
    if (id == 20) return SetScanNum6619_9931(scan);
    if (id == 12 || id == 17) return SetScanNum6619_9935B(scan);
    if (id == 8 && v == 10) return SetScanNum6619_9935_v10(scan);
    if (id == 8 && v == 9) return SetScanNum6619_9935_v9(scan);
    if (id == 8) return SetScanNum6619_9935(scan);
    if ((id == 6 && v == 5) || (id == 4 && v == 8)) return SetScanNum6619_9930_v5(scan);
    if (id == 6 || (id == 4 && v == 3)) return SetScanNum6619_9930(scan);
    if (id == 11) return SetScanNum6619_9920(scan);
    if (id == 7 || id == 9) return SetScanNum6619_9919_9917(scan);
    if (id == 10 && v == 8) return SetScanNum6619_9926_v8(scan);
    if (id == 10) return SetScanNum6619_9926(scan);
    if (id == 4) return SetScanNum6619_9929(scan);
    return SetScanNum6619_9918(scan);
}

int GetScanNum6619(int* scan) {
    if (bLoad != 1) return 5;
    if (scan == nullptr) return 7;
    *scan = m_nScan;
    return 0;
}
