// Chip-wide settings. On the 9935B and the 9936 the fixed value is the OE
// mode and the scale the R0 scale that goes with it, spread over the mode
// fields of the driver-chip registers; the other chips keep both in words
// 1019 and 1015.
#include "ChipWideSettings.h"
#include "ChipFamilies.h"

#include <algorithm>
#include <cmath>

#include "ColourFields.h"
#include "ExplainData.h"
#include "FirstLines.h"
#include "NeighbourServices.h"
#include "OpenDetection.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

// Each setter checks its input, keeps the value in a global variable and copies it into bit fields
// of the register image usMain. nchipID picks the branch, with 990X chips handed to their own
// functions before the load check, and m_n9739Mode decides whether a mode field is written to one
// word or three. Several setters clear m_n16to16DirectMode when a value changes. ReadLine and
// WriteLine reach raw words without passing through the setters, so WriteLine calls ExplainData
// once its word is stored.
int32_t m_nLs9935CMode = 2;

namespace {

bool Loaded() {
    return bLoad == 1;
}

bool InModes(std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), m_n9739Mode) != modes.end();
}

// Both bit positions are inclusive, so a single-bit field passes the same number twice. The value
// is cut to 16 bits before it is handed on.
void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

// Truncation towards zero that stays defined for any double: values beyond
// the int range are held at its ends, and NaN becomes 0.
int Truncate(double y) {
    // NaN fails both range comparisons below, so without this test it would reach the cast, where
    // the result is undefined.
    if (std::isnan(y)) return 0;
    if (y >= 2147483647.0) return 2147483647;
    if (y <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(y);
}

// y + 0.5 truncated towards zero.
int Round(double y) {
    // Suits non-negative input: 2.5 gives 3. Negative input moves towards zero, so -1.2 gives 0.
    return Truncate(y + 0.5);
}

// Writes a mode field once in the modes 2, 10 and 11, else into three words.
void WriteModeField(int addr, int low, int high, int value) {
    const int copies = InModes({2, 10, 11}) ? 1 : 3;
    for (int k = 0; k < copies; ++k) Write(addr + k, low, high, value);
}

// A mode change replaces the caller's scale with the default of the new mode, so a scale counts
// only when its mode is already in force. Going from mode 1 to 0 with scale 12 stores 8; repeating
// the call stores 12.
int SetFixValue9935B(int v, double x) {
    const bool changed = v != m_nLs9935BMode;
    if (changed) {
        if (v == 0) x = 8;
        if (v == 1) x = 4;
        if (v == 2) x = 2;
        m_n16to16DirectMode = 0;
    }
    // Storing the mode ahead of the range tests is harmless for modes 0 to 2: the defaults 8, 4
    // and 2 pass their own tests, so a return of 6 means the mode was in force already.
    m_nLs9935BMode = v;
    usMain[1019] = static_cast<uint16_t>(v);
    if (v == 0 && (x < 4 || x > 14)) return 6;
    if (v == 1 && (x < 3 || x > 7)) return 6;
    if (v == 2 && (x < 2 || x > 3)) return 6;
    // The tables below have three entries indexed by v, so any other mode has to leave before
    // them.
    if (v < 0 || v > 2) return 0;
    const int r = Truncate(x);
    // Both are compared because word 1015 drops the fraction: going from 6 to 6.5 leaves the word
    // at 6 and changes only m_dR0Scale.
    if (x != m_dR0Scale || usMain[1015] != r) m_n16to16DirectMode = 0;
    m_dR0Scale = x;
    usMain[1015] = static_cast<uint16_t>(r);
    const int l = LS9929ADDR;
    // Each table holds one field's value for the modes 0, 1 and 2. Mode 0 with scale 8 gives 0 for
    // l + 8, 2 and 1 for l + 32, 4 for l + 104 and 1 for l + 80.
    const int f8[3] = {r % 4, 2 * (r % 2), 0};
    const int f32a[3] = {(r / 4) % 4, (r / 2) % 4, r % 4};
    const int f32b[3] = {(r + 1) % 2, r % 2, r % 2};
    const int f104[3] = {((r + 1) / 2) % 8, (r / 2) % 8, (r / 2) % 8};
    const int f80[3] = {1, 0, 0};
    WriteModeField(l + 8, 0, 1, f8[v]);
    WriteModeField(l + 32, 3, 4, f32a[v]);
    WriteModeField(l + 32, 5, 5, f32b[v]);
    WriteModeField(l + 104, 0, 2, f104[v]);
    WriteModeField(l + 104, 3, 4, v);
    WriteModeField(l + 80, 5, 5, f80[v]);
    return 0;
}

int SetFixValue9936(int v, double x) {
    // The mode is a 2-bit field and a shift count: other values are refused
    // before anything changes.
    if (v < 0 || v > 3) return 6;
    if (v != m_nLs9935CMode) {
        if (v == 0) x = 7;
        if (v == 2) x = 0;
        m_n16to16DirectMode = 0;
    }
    m_nLs9935CMode = v;
    usMain[1019] = static_cast<uint16_t>(v);
    if (x < 2 || x > 14) return 6;
    const int r = Truncate(x);
    if (x != m_dR0Scale || usMain[1015] != r) m_n16to16DirectMode = 0;
    m_dR0Scale = x;
    usMain[1015] = static_cast<uint16_t>(r);
    const int l = LS9929ADDR;
    // The shifted scale is split over three two-bit fields, lowest bits first. Mode 1 with scale 7
    // gives 12, so l + 8 gets 0, l + 32 gets 3 and l + 108 gets 0.
    const int t = (r - 1) << v;
    WriteModeField(l + 8, 0, 1, t % 4);
    WriteModeField(l + 32, 3, 4, (t / 4) % 4);
    WriteModeField(l + 32, 5, 5, r % 2);
    WriteModeField(l + 104, 0, 2, (r / 2) % 8);
    WriteModeField(l + 108, 3, 4, (t / 16) % 4);
    WriteModeField(l + 104, 3, 4, v);
    WriteModeField(l + 80, 5, 5, 0);
    return 0;
}

}  // namespace

int SetFixValue(int value, double scale) {
    const int id = nchipID;
    if (Is990X(id)) return SetFixValue990X(value, scale);
    if (!Loaded()) return 5;
    if (id == 12) return SetFixValue9935B(value, scale);
    if (id == 17) return SetFixValue9936(value, scale);
    // The scale is kept in hundredths. Rounding matters because 100 * 0.29 lands just below 29 in
    // floating point and would truncate to 28.
    const uint16_t stored = static_cast<uint16_t>(Round(100.0 * scale));
    if (id == 22) {
        m_dR0Scale = scale;
        m_nFixValue = value;
        usMain[1015] = stored;
        usMain[1019] = static_cast<uint16_t>(value);
        return 0;
    }
    if (id == 20) {
        if (usMain[1019] == static_cast<uint16_t>(value) && usMain[1015] == stored) return 0;
        // The value has to exceed m_nPulse; a refusal comes before anything is changed.
        if (value <= m_nPulse) return 6;
        m_n16to16DirectMode = 0;
        usMain[1015] = stored;
        usMain[1019] = static_cast<uint16_t>(value);
        m_nFixValue = value;
        m_dR0Scale = scale;
        // Repeats the value in the upper 13 bits of 64 words, eight words apart; the low three
        // bits are left to other settings.
        for (int w = 1026; w <= 1530; w += 8) Write(w, 3, 15, value);
        return 0;
    }
    // Only the scale counts here: the value argument is ignored, and word 1015 holds the truncated
    // scale instead of hundredths.
    if (id == 8) {
        if (scale == m_dR0Scale && usMain[1015] == Truncate(m_dR0Scale)) return 0;
        m_n16to16DirectMode = 0;
        m_dR0Scale = scale;
        usMain[1015] = static_cast<uint16_t>(Truncate(scale));
        calcBlack();
        return 0;
    }
    if (usMain[1019] == static_cast<uint16_t>(value) && usMain[1015] == stored) return 0;
    m_n16to16DirectMode = 0;
    usMain[1015] = stored;
    usMain[1019] = static_cast<uint16_t>(value);
    // The tens select the target: 23 puts 3 into word 16, while 35 sets m_nSet9935Value to 5 and
    // leaves word 16 alone.
    if (value >= 20 && value <= 29) Write(16, 8, 10, value - 20);
    if (value >= 30) m_nSet9935Value = value - 30;
    // Value 0 with scale 1.0 reaches the image words, but the variables keep their previous pair.
    if (!(value == 0 && scale == 1.0)) {
        m_nFixValue = value;
        m_dR0Scale = scale;
    }
    calcBlack();
    return 0;
}

int SetControlCardID(int id) {
    if (Is990X(nchipID)) return SetControlCardID990X(id);
    if (!Loaded()) return 5;
    if (nchipID == 22) {
        Write(981, 0, 3, m_nControlCardId);
        return 0;
    }
    if (id < 0 || id > 2) return 7;
    if (id != m_nControlCardId) m_n16to16DirectMode = 0;
    m_nControlCardId = id;
    // Word 12 records only whether the identifier is nonzero; word 981 keeps the identifier
    // itself.
    Write(12, 2, 4, id == 0 ? 0 : 1);
    Write(981, 0, 3, id);
    return 0;
}

int GetControlCardID(int* id) {
    if (Is990X(nchipID)) return GetControlCardID990X(id);
    if (!Loaded()) return 5;
    // Reading can change state: a held 3, which the setter would refuse, becomes 1 for later
    // callers too.
    if (nchipID != 22 && m_nControlCardId == 3) m_nControlCardId = 1;
    if (id != nullptr) *id = m_nControlCardId;
    return 0;
}

// Works in two phases: read the per-colour settings, then switch the order and write them back.
// Reading after m_rgbSeq changes would fetch them under the new order.
int SetRGBSeq9929(tagRGBSeq order) {
    const int id = nchipID;
    const int q = static_cast<int>(order);
    if (Is990X(id)) return SetRGBSeq990X(q);
    if (bIni != 1) return 3;
    if (q < 0 || q > 5) return 6;
    if (id == 22) {
        Write(7, 12, 15, q);
        return 0;
    }
    // Every per-colour setting as it stands, read under the old order.
    int mcup[3] = {0, 0, 0}, selVds[3] = {0, 0, 0}, blSel[3] = {0, 0, 0}, iges[3] = {0, 0, 0},
        shut[3] = {0, 0, 0}, first[3] = {0, 0, 0}, pre[3] = {0, 0, 0}, low[3] = {0, 0, 0},
        open[5] = {0, 0, 0, 0, 0};
    double error[3][4] = {};
    GetMCup(&mcup[0], &mcup[1], &mcup[2]);
    GetSelVds(&selVds[0], &selVds[1], &selVds[2]);
    GetBlSel(&blSel[0], &blSel[1], &blSel[2]);
    GetIges(&iges[0], &iges[1], &iges[2]);
    GetShut(&shut[0], &shut[1], &shut[2]);
    for (int c = 0; c < 3; ++c) GetError(c, &error[c][0], &error[c][1], &error[c][2], &error[c][3]);
    GetFirstLine9929(&first[0], &first[1], &first[2]);
    GetPreCurrent(&pre[0], &pre[1], &pre[2]);
    GetLowFirstLine(&low[0], &low[1], &low[2]);
    GetOpenDetectionNew(&open[0], &open[1], &open[2], &open[3], &open[4]);
    // With control card 0 this block is skipped, so m_rgbSeq and the per-colour settings stay as
    // they are; the start colours below are handled either way.
    if (m_nControlCardId != 0) {
        m_rgbSeq = q;
        Write(1020, 0, 2, q);
        SetFirstLine9929(first[0], first[1], first[2]);
        for (int c = 0; c < 3; ++c)
            SetError(3, c, error[c][0], error[c][1], error[c][2], error[c][3]);
        // Rescales the held currents from a range of 127 to one of 100: 64 gives 50.
        SetCurrent6619(Round(m_nCurrentR * 100 / 127.0), Round(m_nCurrentG * 100 / 127.0),
                       Round(m_nCurrentB * 100 / 127.0));
        SetMCup(mcup[0], mcup[1], mcup[2]);
        SetSelVds(selVds[0], selVds[1], selVds[2]);
        SetBlSel(blSel[0], blSel[1], blSel[2]);
        SetIges(iges[0], iges[1], iges[2]);
        SetShut(shut[0], shut[1], shut[2]);
        SetPreCurrent(pre[0], pre[1], pre[2]);
        SetLowFirstLine(low[0], low[1], low[2]);
        if (id == 8 || id == 12 || id == 17) SetOpenDetectionNew(0, 0, open[2], open[3], open[4]);
    }
    if (InModes({2, 10, 11})) {
        uint16_t s0 = 1, s1 = 2, s2 = 3;
        GetExchangeSeq(order, 1, 2, 3, &s0, &s1, &s2);
        SetStartColor(s0, s1, s2, -1);
    }
    return 0;
}

int GetRGBSeq9929(tagRGBSeq* order) {
    if (Is990X(nchipID)) {
        int q = 0;
        const int rc = GetRGBSeq990X(&q);
        if (rc == 0 && order != nullptr) *order = static_cast<tagRGBSeq>(q);
        return rc;
    }
    if (order != nullptr) *order = static_cast<tagRGBSeq>(m_rgbSeq);
    return 0;
}

// Also puts the phase in force: it updates m_nClockPhase and the image even when the pointer is
// null. Chip 4 with dFrequence 16, nSclk_mode 0 and a control card other than 2 gets 16 * 1.4,
// truncated to 22.
int GetDefaultPhase9929(int* phase) {
    const int id = nchipID;
    if (id == 22) return 1;
    if (Is990X(id)) return GetDefaultPhase990X(phase);
    if (!Loaded()) return 5;
    m_n16to16DirectMode = 0;
    const double f = nSclk_mode != 0 ? 1.5 : 1.4;
    const bool family = id == 20 || id == 4 || id == 10 || id == 6;
    int p = 0;
    if (m_nControlCardId == 2) {
        p = std::min(Truncate(f * dFrequence) - (family ? 1 : 0), 63);
    } else {
        const int d = (id == 7 || id == 11) ? 2 : 0;
        p = std::min(Truncate((dFrequence - d) * f), family ? 31 : 63);
    }
    // A clock slower than the offset gives no negative phase.
    p = std::max(p, 0);
    m_nClockPhase = p;
    if (phase != nullptr) *phase = p;
    // The six phase bits are spread over three words, lowest first: 22 is stored as 2, 5 and 0.
    Write(IP_ADDR, 14, 15, p & 3);
    Write(IP_ADDR + 1, 0, 2, (p >> 2) & 7);
    Write(IP_ADDR + 13, 2, 2, (p >> 5) & 1);
    return 0;
}

namespace {

// Highest index of ReadLine and WriteLine, and whether it is the 32-bit image.
int LineLimit(bool& wide) {
    const int id = nchipID;
    // Set ahead of every return, because callers use it to choose between uData and usMain.
    wide = id == 0 || id == 1 || id == 3;
    if (wide) return 511;
    switch (id) {
        case 4:
        case 10:
        case 13:
        case 5:
        case 6:
        case 7:
        case 11:
        case 9:
            return 1023;
        default:
            return 2047;
    }
}

}  // namespace

int ReadLine(int index, int* value) {
    if (Is990X(nchipID)) return ReadLine990X(index, value);
    if (!Loaded()) return 5;
    bool wide = false;
    // LineLimit also fills in wide. It is skipped only for a negative index, which returns at
    // once, so wide is valid below.
    if (index < 0 || index > LineLimit(wide)) return 7;
    if (value != nullptr)
        *value = wide ? static_cast<int>(uData[index]) : static_cast<int>(usMain[index]);
    return 0;
}

// On 16-bit images only the low 16 bits are kept, so writing 65537 stores 1.
int WriteLine(int index, int value) {
    if (Is990X(nchipID)) return WriteLine990X(index, value);
    if (!Loaded()) return 5;
    bool wide = false;
    if (index < 0 || index > LineLimit(wide)) return 7;
    if (wide)
        uData[index] = static_cast<uint32_t>(value);
    else
        usMain[index] = static_cast<uint16_t>(value);
    ExplainData();
    return 0;
}

int Get6158Value(int value) {
    return value / 2;
}
