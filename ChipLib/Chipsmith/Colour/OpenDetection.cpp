// Open detection, pre-current and low first line. The 9931 keeps packed
// fields in words 953 to 962; the 9935 family keeps them in its register
// block (one word per colour, colour word 0 only in the modes 2, 10 and 11)
// and copies each detection word into words 924 to 926.
#include "OpenDetection.h"
#include "ChipFamilies.h"

#include <algorithm>
#include <cmath>

#include "NeighbourServices.h"
#include "ScanModes.h"
#include "configDLL6619.h"

// Last levels set or read back, shared by the setters and getters below. The setters compare new
// values with them to decide whether work is needed or the 16-to-16 direct mode must be dropped,
// and several getters refresh them from the image, so a read can change this state.
int32_t m_nOpenDetectParaR = 0, m_nOpenDetectParaG = 0, m_nOpenDetectParaB = 0;
int32_t m_nPreCurrentR = 0, m_nPreCurrentG = 0, m_nPreCurrentB = 0;
int32_t m_nLowFirstLineR = 0, m_nLowFirstLineG = 0, m_nLowFirstLineB = 0;

namespace {

bool SingleModes() {
    return m_n9739Mode == 2 || m_n9739Mode == 10 || m_n9739Mode == 11;
}

void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

int Read(int addr, int low, int high) {
    uint16_t v = 0;
    GetBit16(addr, low, high, &v, false, false);
    return v;
}

// Four words per register, one per colour from c = 0: register 22, colour 1 lies at LS9929ADDR +
// 89.
int Reg(int r, int c) {
    return LS9929ADDR + 4 * r + c;
}

void Put(int* out, int value) {
    if (out != nullptr) *out = value;
}

// Puts red, green, blue into the order the registers hold. The values pass through 16-bit copies,
// as GetExchangeSeq works on uint16_t.
void ToWritten(const int v[3], int x[3]) {
    uint16_t a = static_cast<uint16_t>(v[0]), b = static_cast<uint16_t>(v[1]),
             c = static_cast<uint16_t>(v[2]);
    GetExchangeSeq(a, b, c, &a, &b, &c);
    x[0] = a;
    x[1] = b;
    x[2] = c;
}

void FromWritten(const int x[3], int v[3]) {
    uint16_t a = static_cast<uint16_t>(x[0]), b = static_cast<uint16_t>(x[1]),
             c = static_cast<uint16_t>(x[2]);
    GetExchangeSeqGet(a, b, c, &a, &b, &c);
    v[0] = a;
    v[1] = b;
    v[2] = c;
}

// Rounds to the nearest unit for values from 0 up: 50 percent gives 63.5 + 0.5 = 64, and ToPercent
// turns 64 back into 50.
int ToChip(int percent) {
    return static_cast<int>(std::trunc(percent * 127 / 100.0 + 0.5));
}

int ToPercent(int chip) {
    return static_cast<int>(std::trunc(chip * 100 / 127.0 + 0.5));
}

// Reruns the refresh calculation with the current operating point. Callers change m_nPOpen first,
// then look at m_nResultNum where they need to know whether a mode was found.
void Recompute() {
    calcRefreshRate(m_nShiftLen, m_nScan, Tsclk, dFrequence, g_dT1, g_dT2, m_nFieldFrequence);
}

// Switching and levels of the 9931; perColour tells the newer form, which
// keeps a third level bit in word 956.
int OpenDetection9931(int on, const int levels[3], bool perColour) {
    if (m_nScan > 54) return 1;
    // m_nPOpen is set to 0 or 2 here while the caller's switch is 0 or 1, so the two are never
    // compared directly. A call that changes neither switch nor level leaves without writing.
    const bool off = m_nPOpen != 0 && on == 0;
    const bool up = m_nPOpen == 0 && on == 1;
    // The older form is given three equal levels, so comparing the first with the red one is
    // enough.
    const bool levelChange =
        perColour ? (levels[0] != m_nOpenDetectParaR || levels[1] != m_nOpenDetectParaG ||
                     levels[2] != m_nOpenDetectParaB)
                  : levels[0] != m_nOpenDetectParaR;
    if (!off && !up && !levelChange) return 0;
    if (up) {
        const int row =
            (m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows) ? m_nDefaultIndex : 0;
        // Taken before Recompute, so the check below uses the limit of the row selected before
        // detection was switched on.
        const int largest = m_ResultTable[row].mode9931.nMaxScanOpen;
        m_nPOpen = 2;
        Recompute();
        // No mode fits with detection on: the switch goes back to 0, the table is rebuilt for that
        // state and 1 is returned before any image word is written.
        if (m_nResultNum <= 0) {
            m_nPOpen = 0;
            Recompute();
            return 1;
        }
        // With a limit of 32 and 40 scan lines, for instance, the selected mode cannot run open
        // detection, so the defaults and the black level are set again.
        if (largest < m_nScan) {
            SetDefaultValue();
            calcBlack();
        }
    } else if (off) {
        m_nPOpen = 0;
        Recompute();
    }
    Write(959, 7, 8, m_nPOpen);
    m_nOpenDetectParaR = levels[0];
    m_nOpenDetectParaG = levels[1];
    m_nOpenDetectParaB = levels[2];
    for (int c = 0; c < 3; ++c) {
        const int v = levels[c];
        if (perColour) {
            // The level is split: 6 (binary 110) puts 2 into word 962 and 1 into word 956.
            // GetOpenDetectionNew joins them as 2 + 4.
            Write(962, 2 * c, 2 * c + 1, v & 3);
            Write(956, 10 + c, 10 + c, (v >> 2) & 1);
        } else {
            Write(962, 2 * c, 2 * c + 1, std::min(std::max(v, 0), 3));
        }
    }
    return 0;
}

int DetectionRegister() {
    return (m_nVersionID == 10 || m_nVersionID == 11) ? 20 : 22;
}

void OpenDetection9935(int toggle, int on, const int levels[3], bool perColour) {
    Write(47, 0, 0, on > 1 ? 1 : on);
    // The bit is inverted rather than set, so each call with both arguments at 1 flips it again.
    if (on == 1 && toggle == 1) Write(19, 15, 15, 1 - ((usMain[19] >> 15) & 1));
    const int r = DetectionRegister();
    auto level = [](int v) { return std::min(std::max(v, 0), 31); };
    // Copies the whole register word, not just the level field, so it has to run after the level
    // is written.
    auto copy = [r](int c) {
        const int w = Reg(r, c);
        if (w >= 0 && w < kImageWords) usMain[924 + c] = usMain[w];
    };
    if (SingleModes()) {
        Write(Reg(r, 0), 0, 4, level(levels[0]));
        copy(0);
        return;
    }
    int x[3] = {levels[0], levels[1], levels[2]};
    // Equal levels need no reordering, so only the per-colour form goes through the colour
    // exchange.
    if (perColour) ToWritten(levels, x);
    for (int c = 0; c < 3; ++c) {
        Write(Reg(r, c), 0, 4, level(x[c]));
        copy(c);
    }
}

// Registers of the 9935 family's pre-current fields.
int PreCurrentRegister(int k) {
    return ((m_nVersionID == 10 || m_nVersionID == 11) ? 15 : 17) + k;
}

}  // namespace

int SetOpenDetection(int toggle, int on, int level) {
    if (bLoad != 1) return 5;
    m_n16to16DirectMode = 0;
    const int id = nchipID;
    const int levels[3] = {level, level, level};
    if (id == 20) return OpenDetection9931(on, levels, false);
    if (Is9935Family(id)) OpenDetection9935(toggle, on, levels, false);
    return 0;
}

int SetOpenDetectionNew(int toggle, int on, int red, int green, int blue) {
    if (bLoad != 1) return 5;
    m_n16to16DirectMode = 0;
    const int id = nchipID;
    const int levels[3] = {red, green, blue};
    // This chip keeps its levels in variables instead of image words. Levels above 7 are cut to 7.
    if (id == 22) {
        V_DET_OPEN_R = std::min(red, 7);
        V_DET_OPEN_G = std::min(green, 7);
        V_DET_OPEN_B = std::min(blue, 7);
        P_OPEN = on;
        return 0;
    }
    if (id == 20) return OpenDetection9931(on, levels, true);
    if (Is9935Family(id)) OpenDetection9935(toggle, on, levels, true);
    return 0;
}

// The meaning of the three results depends on the chip: one field per colour on chips 7 and 11,
// otherwise toggle, switch and level. Chip 6 reports zeros, and null pointers are skipped.
int GetOpenDetection(int* first, int* second, int* third) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    int v[3] = {0, 0, 0};
    if (id == 7 || id == 11) {
        for (int c = 0; c < 3; ++c)
            v[c] = m_nVersionID == 12 ? Read(930 + 2 * c, 10, 11) : Read(931 + 2 * c, 1, 3);
    } else if (id == 20) {
        m_nPOpen = Read(959, 7, 8);
        m_nOpenDetectParaR = Read(962, 0, 1);
        v[0] = 1;
        v[1] = m_nPOpen == 2 ? 1 : 0;
        v[2] = m_nOpenDetectParaR;
    } else if (Is9935Family(id)) {
        v[0] = (usMain[19] >> 15) & 1;
        v[1] = usMain[47] & 1;
        v[2] = Read(Reg(DetectionRegister(), 0), 0, 4);
    } else if (id != 6) {
        return 1;
    }
    Put(first, v[0]);
    Put(second, v[1]);
    Put(third, v[2]);
    return 0;
}

int GetOpenDetectionNew(int* toggle, int* on, int* red, int* green, int* blue) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    int t = 0, s = 0, v[3] = {0, 0, 0};
    if (id == 22) {
        s = P_OPEN;
        v[0] = V_DET_OPEN_R;
        v[1] = V_DET_OPEN_G;
        v[2] = V_DET_OPEN_B;
    } else if (id == 20) {
        t = 1;
        s = Read(959, 7, 8) == 2 ? 1 : 0;
        for (int c = 0; c < 3; ++c)
            v[c] = Read(962, 2 * c, 2 * c + 1) + 4 * Read(956, 10 + c, 10 + c);
    } else if (Is9935Family(id)) {
        t = (usMain[19] >> 15) & 1;
        s = usMain[47] & 1;
        const int r = DetectionRegister();
        if (SingleModes()) {
            // These modes use only colour word 0, so its level is reported for all three colours.
            v[0] = v[1] = v[2] = Read(Reg(r, 0), 0, 4);
        } else {
            const int x[3] = {Read(Reg(r, 0), 0, 4), Read(Reg(r, 1), 0, 4), Read(Reg(r, 2), 0, 4)};
            FromWritten(x, v);
        }
    } else {
        return 1;
    }
    Put(toggle, t);
    Put(on, s);
    Put(red, v[0]);
    Put(green, v[1]);
    Put(blue, v[2]);
    return 0;
}

int SetPreCurrent(int red, int green, int blue) {
    const int id = nchipID;
    if (id == 14 || id == 15 || id == 16) return SetPreCurrent990X(red, green, blue);
    if (bLoad != 1) return 5;
    const int chip[3] = {ToChip(red), ToChip(green), ToChip(blue)};
    if (id == 20) {
        // Seven bits each, stored even; no percentage beyond them.
        int v[3];
        // Clamping comes first, then bit 0 is cleared: 100 percent becomes 127, is stored as 126
        // and reads back as 99.
        for (int c = 0; c < 3; ++c) v[c] = std::min(std::max(chip[c], 0), 127) & ~1;
        m_nPreCurrentR = v[0];
        m_nPreCurrentG = v[1];
        m_nPreCurrentB = v[2];
        Write(954, 0, 6, v[0]);
        Write(954, 8, 14, v[1]);
        Write(953, 0, 6, v[2]);
        return 0;
    }
    if (!Is9935Family(id)) return 1;
    if (chip[0] != m_nPreCurrentR || chip[1] != m_nPreCurrentG || chip[2] != m_nPreCurrentB)
        m_n16to16DirectMode = 0;
    // An out-of-range percentage returns 7 before the cached pre-currents or the registers change.
    for (int p : {red, green, blue})
        if (p < 0 || p > 100) return 7;
    m_nPreCurrentR = chip[0];
    m_nPreCurrentG = chip[1];
    m_nPreCurrentB = chip[2];
    int x[3];
    ToWritten(chip, x);
    // In the single modes each of the three registers takes one colour in its word 0; otherwise
    // every register receives all three colours. The six-bit field drops bit 0, so 64 is written
    // as 32.
    for (int k = 0; k < 3; ++k) {
        if (SingleModes()) {
            Write(Reg(PreCurrentRegister(k), 0), 0, 5, (x[k] >> 1) & 63);
        } else {
            for (int c = 0; c < 3; ++c)
                Write(Reg(PreCurrentRegister(k), c), 0, 5, (x[c] >> 1) & 63);
        }
    }
    return 0;
}

int GetPreCurrent(int* red, int* green, int* blue) {
    const int id = nchipID;
    if (id == 14 || id == 15 || id == 16) return GetPreCurrent990X(red, green, blue);
    if (bLoad != 1) return 5;
    int v[3] = {0, 0, 0};
    if (id == 20) {
        m_nPreCurrentR = Read(954, 0, 6);
        m_nPreCurrentG = Read(954, 8, 14);
        m_nPreCurrentB = Read(953, 0, 6);
        Put(red, ToPercent(m_nPreCurrentR));
        Put(green, ToPercent(m_nPreCurrentG));
        Put(blue, ToPercent(m_nPreCurrentB));
        return 0;
    }
    if (!Is9935Family(id)) return 1;
    int x[3] = {0, 0, 0};
    const bool newer = m_nVersionID == 10 || m_nVersionID == 11;
    for (int k = 0; k < 3; ++k) {
        const int field =
            SingleModes() ? Read(Reg(PreCurrentRegister(k), 0), 0, 5) : Read(Reg(15, k), 0, 5);
        // Versions 10 and 11 have no separate low bit, so the field is just doubled. The others
        // add bit 0 from register 10, packed as bits 0 to 2 of word 0 in the single modes and as
        // bit 0 of each colour word otherwise: field 32 with bit 1 gives 65, or 51 percent.
        if (newer) {
            x[k] = field * 2;
        } else if (SingleModes()) {
            x[k] = field * 2 + ((Read(Reg(10, 0), 0, 2) >> k) & 1);
        } else {
            x[k] = Read(Reg(17, k), 0, 5) * 2 + Read(Reg(10, k), 0, 0);
        }
    }
    FromWritten(x, v);
    m_nPreCurrentR = v[0];
    m_nPreCurrentG = v[1];
    m_nPreCurrentB = v[2];
    Put(red, ToPercent(v[0]));
    Put(green, ToPercent(v[1]));
    Put(blue, ToPercent(v[2]));
    return 0;
}

int SetLowFirstLine(int red, int green, int blue) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    if (id == 22) return 0;
    if (!Is9935Family(id)) return 1;
    for (int v : {red, green, blue})
        if (v < 0 || v > 15) return 7;
    if (red != m_nLowFirstLineR || green != m_nLowFirstLineG || blue != m_nLowFirstLineB)
        m_n16to16DirectMode = 0;
    m_nLowFirstLineR = red;
    m_nLowFirstLineG = green;
    m_nLowFirstLineB = blue;
    // Bits 12 to 14 are switched together: one nonzero colour sets all three, and only three zeros
    // clear them.
    Write(46, 12, 14, (red | green | blue) != 0 ? 7 : 0);
    const int v[3] = {red, green, blue};
    int x[3];
    ToWritten(v, x);
    Write(46, 8, 11, x[0]);
    Write(46, 4, 7, x[1]);
    Write(46, 0, 3, x[2]);
    return 0;
}

int GetLowFirstLine(int* red, int* green, int* blue) {
    if (bLoad != 1) return 5;
    if (!Is9935Family(nchipID)) return 1;
    const int w = usMain[46];
    // Mirrors the setter's layout of four bits per colour: 0x7357 yields 3, 5 and 7 before the
    // colour exchange. Bits 12 to 14 are not examined.
    const int x[3] = {(w >> 8) & 15, (w >> 4) & 15, w & 15};
    int v[3];
    FromWritten(x, v);
    m_nLowFirstLineR = v[0];
    m_nLowFirstLineG = v[1];
    m_nLowFirstLineB = v[2];
    Put(red, v[0]);
    Put(green, v[1]);
    Put(blue, v[2]);
    return 0;
}
