// Setting accessors of the 990X interface: each changes the decoded setting
// and its image field together; the regeneration turns them into register
// words and OE tables later.
#include "Accessors990X.h"

#include <cmath>

#include "Oe990xRecords.h"
#include "configDLL990X.h"
#include "sc9904.h"
#include "sc9904n.h"

namespace {

// Only the exact value 1 counts as loaded. The NoCheck helpers below skip this test, so their
// callers must make it first.
bool Loaded() {
    return bLoad0x == 1;
}

// Chip 16 has its own current words, bit positions and register name table (the sc9904n calls).
// Every branch on this test picks between two image layouts.
bool Chip16() {
    return nchipID0x == 16;
}

// Callers may pass null for an output they do not want. T is deduced from both arguments, so the
// value's type must match the pointer's exactly; hence the casts at the call sites.
template <typename T>
void Put(T* out, T value) {
    if (out != nullptr) *out = value;
}

// A field takes the value's low bits.
void Field(int word, int low, int high, int value) {
    // Bits outside the field are masked off before the write: 300 into bits 0 to 7 becomes 44, and
    // -1 becomes 255. The word number is absolute in the image; the three helpers below add a base
    // to it.
    const int width = high - low + 1;
    SetBit160x(word, low, high, static_cast<unsigned short>(value & ((1 << width) - 1)));
}

// Used where a setting has no decoded variable and the image holds its only copy.
int Read(int word, int low, int high) {
    unsigned short v = 0;
    GetBit160x(word, low, high, &v);
    return v;
}

// Offsets count from START_LINE, the block with the decoded settings. Several words hold two or
// more settings, so a caller must name just its own bits.
void Settings(int offset, int low, int high, int value) {
    Field(START_LINE + offset, low, high, value);
}

void SettingsWord(int offset, int value) {
    Field(START_LINE + offset, 0, 15, value);
}

// Offsets count from IP_ADDR_0X, the register block, so Register(9, ...) and Settings(9, ...)
// reach different words.
void Register(int offset, int low, int high, int value) {
    Field(IP_ADDR_0X + offset, low, high, value);
}

// Rounds to the nearest percent: code 64 is 50.39 and gives 50.
int Percent127(int code) {
    return static_cast<int>(code * 100 / 127.0 + 0.5);
}

// The inverse of Percent127: 50 percent is 63.5 and rounds up to code 64. Any whole percent from 0
// to 100 comes back unchanged, since half a code is less than 0.4 percent.
int Code127(int percent) {
    return static_cast<int>(percent * 127 / 100.0 + 0.5);
}

// Channel words of the three codes in the configured order; orders without a
// permutation keep red, green, blue.
void WriteChannels(int firstWord, int red, int green, int blue) {
    // Only this copy is reordered. The stored codes stay in red, green, blue order, which lets
    // SetRGBSeq990X lay them out again under another order.
    unsigned short c[3] = {static_cast<unsigned short>(red), static_cast<unsigned short>(green),
                           static_cast<unsigned short>(blue)};
    GetExchangeSeq0x(c[0], c[1], c[2], &c[0], &c[1], &c[2]);
    for (int i = 0; i < 3; ++i) Register(firstWord + i, 0, 6, c[i]);
}

// Chip 16's current words: four groups of low parts then high parts, a part
// of 0 written as 32, each word the part twice.
void WriteChip16Currents(const int codes[3]) {
    // Fills words 160 to 183, six for each group. Code 300 splits into low part 12 and high part
    // 9, written as 780 and 585.
    for (int g = 0; g < 4; ++g)
        for (int c = 0; c < 3; ++c) {
            // The largest code is 512, whose high part is 16, so five bits hold either part.
            int parts[2] = {codes[c] & 31, (codes[c] >> 5) & 31};
            for (int h = 0; h < 2; ++h) {
                const int p = parts[h] == 0 ? 32 : parts[h];
                // Writing a part twice equals multiplying it by 65. The substitute 32 gives 2080,
                // which still fits the twelve bits.
                Field(160 + 6 * g + 3 * h + c, 0, 11, (p << 6) | p);
            }
        }
}

// All three values are tested before any is stored, so an answer of 7 leaves the previous currents
// whole. Inputs are percent, up to 100 on most chips and up to 200 on chip 16.
int SetCurrentsNoCheck(int red, int green, int blue) {
    if (!Chip16()) {
        for (int v : {red, green, blue})
            if (v < 0 || v > 100) return 7;
        m_nCurrentR0x = Code127(red);
        m_nCurrentG0x = Code127(green);
        m_nCurrentB0x = Code127(blue);
        WriteChannels(14, m_nCurrentR0x, m_nCurrentG0x, m_nCurrentB0x);
        return 0;
    }
    for (int v : {red, green, blue})
        if (v < 0 || v > 200) return 7;
    // Red runs on a scale twice as long as green and blue: 100 percent is code 256 for red but 128
    // for the others. GetCurrent990X must divide by the same 512 and 256.
    m_nCurrentR0x = static_cast<int>(red * 512 / 200.0 + 0.5);
    m_nCurrentG0x = static_cast<int>(green * 256 / 200.0 + 0.5);
    m_nCurrentB0x = static_cast<int>(blue * 256 / 200.0 + 0.5);
    const int codes[3] = {m_nCurrentR0x, m_nCurrentG0x, m_nCurrentB0x};
    WriteChip16Currents(codes);
    return 0;
}

// Only chips 14 and 15 have pre-currents. Others answer 0 with nothing stored, even for values out
// of range.
int SetPreCurrentsNoCheck(int red, int green, int blue) {
    if (nchipID0x != 14 && nchipID0x != 15) return 0;
    for (int v : {red, green, blue})
        if (v < 0 || v > 100) return 7;
    m_nPreCurrentR0x = Code127(red);
    m_nPreCurrentG0x = Code127(green);
    m_nPreCurrentB0x = Code127(blue);
    // Words 17 to 19 directly follow the three current words that start at 14, in the same channel
    // order.
    WriteChannels(17, m_nPreCurrentR0x, m_nPreCurrentG0x, m_nPreCurrentB0x);
    return 0;
}

}  // namespace

// ---- Currents -----------------------------------------------------------------

int SetCurrent990X(int red, int green, int blue) {
    if (!Loaded()) return 5;
    return SetCurrentsNoCheck(red, green, blue);
}

int GetCurrent990X(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    // Percentages are worked out from the stored codes, not from the image, whose channel words
    // may be in another order.
    if (!Chip16()) {
        Put(red, Percent127(m_nCurrentR0x));
        Put(green, Percent127(m_nCurrentG0x));
        Put(blue, Percent127(m_nCurrentB0x));
        return 0;
    }
    Put(red, static_cast<int>(m_nCurrentR0x * 200 / 512.0 + 0.5));
    Put(green, static_cast<int>(m_nCurrentG0x * 200 / 256.0 + 0.5));
    Put(blue, static_cast<int>(m_nCurrentB0x * 200 / 256.0 + 0.5));
    return 0;
}

int SetPreCurrent990X(int red, int green, int blue) {
    if (!Loaded()) return 5;
    return SetPreCurrentsNoCheck(red, green, blue);
}

// On chips other than 14 and 15 the answer is 0 and the outputs keep what the caller had in them.
int GetPreCurrent990X(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    if (nchipID0x != 14 && nchipID0x != 15) return 0;
    Put(red, Percent127(m_nPreCurrentR0x));
    Put(green, Percent127(m_nPreCurrentG0x));
    Put(blue, Percent127(m_nPreCurrentB0x));
    return 0;
}

int SetGearCurrent990X(int gear) {
    if (!Loaded()) return 5;
    // Eight gears fill the three-bit field, so a larger number would wrap if it were let through.
    if (gear < 0 || gear > 7) return 6;
    m_nGearCurrent = gear;
    Register(13, 0, 2, gear);
    return 0;
}

int GetGearCurrent990X(int* gear) {
    if (!Loaded()) return 5;
    Put(gear, m_nGearCurrent);
    return 0;
}

// ---- 16-to-16 mode ------------------------------------------------------------

int Set16to16Mode990X(int mode) {
    if (!Loaded()) return 5;
    if (mode != 0 && mode != 1) return 6;
    // Stored inverted: mode 1 is kept as 0. Get16to16Mode990X undoes it with the same subtraction.
    m_n16to16Mode0x = 1 - mode;
    // On chip 16 the bit is in absolute image word 8, beside the correction flag in bit 13; on the
    // others it is a register bit.
    if (Chip16())
        Field(8, 12, 12, m_n16to16Mode0x);
    else
        Register(20, 0, 0, m_n16to16Mode0x);
    return 0;
}

int Get16to16Mode990X(int* mode) {
    if (!Loaded()) return 5;
    Put(mode, 1 - m_n16to16Mode0x);
    return 0;
}

// ---- Clocks, refresh and chain length ----------------------------------------

int GetSystemClock990X(int* mhz) {
    if (!Loaded()) return 5;
    Put(mhz, Tsclk0x);
    return 0;
}

// The divider stays as it is, so the shift clock moves with the system clock. The high byte of
// word 10 is written here and the low byte by SetFieldFrequence990X.
int SetSystemClock990X(int mhz) {
    if (!Loaded()) return 5;
    Tsclk0x = mhz;
    Settings(10, 8, 15, mhz);
    return 0;
}

int GetShiftClock990X(double* mhz) {
    if (!Loaded()) return 5;
    if (frequence0x == 0) return 6;
    // The shift clock is not stored. It is the system clock over the divider, so 125 MHz with
    // divider 6 reads back as 20.83.
    Put(mhz, static_cast<double>(Tsclk0x) / frequence0x);
    return 0;
}

int SetShiftClock990X(double mhz) {
    if (!Loaded()) return 5;
    // The comparison is negated so that a NaN fails it too.
    if (!(mhz > 0.0) || !std::isfinite(mhz)) return 6;
    // Adding a half rounds to the nearest divider: 125 MHz over a requested 20 is 6.25 and gives
    // 6. The rate obtained may therefore differ from the one asked for.
    const double d = Tsclk0x / mhz + 0.5;
    // The divider register holds eight bits.
    if (!(d >= 1.0) || d >= 256.0) return 6;
    const int divider = static_cast<int>(d);
    frequence0x = divider;
    dFrequence0x = divider;
    if (Chip16()) {
        Set_sc9904n_reg_by_name("CLK_DIV", divider);
        // A quarter of the divider less one, held at 0 for dividers below 8; divider 16 gives 3.
        // Both bytes of word 5 take the same value.
        const int quarter = divider / 4 - 1 < 0 ? 0 : divider / 4 - 1;
        Field(5, 0, 7, quarter);
        Field(5, 8, 15, quarter);
    } else {
        Set_sc9904_reg_by_name("CLK_DIV", divider);
        // This is the byte SetDutyRation990X writes, so a new shift clock puts the duty back to
        // half. Set the duty afterwards.
        Register(9, 8, 15, divider / 2);
    }
    return 0;
}

// A null list only counts the entries, which lets a caller size its array first. The call can also
// change state: a divider above the largest allowed one is lowered to it through
// SetShiftClock990X.
int GetShiftClockList990X(double* list, int* count) {
    if (!Loaded()) return 5;
    if (count == nullptr) return 7;
    *count = 0;
    // The limit depends on chain length, system clock and field frequency, so the list is out of
    // date once any of them changes.
    int largest = Chip16() ? CalcFrqDiv9904(m_nShiftLen0x, Tsclk0x, m_nFieldFrequence0x)
                           : CalcFrqDiv(m_nShiftLen0x, Tsclk0x, m_nFieldFrequence0x);
    if (largest > 255) largest = 255;
    // Dividers run downward, so the clocks rise. With 125 MHz and a largest divider of 10 the list
    // is 12.5, 13.89 and 15.625. It has at most 248 entries.
    for (int n = largest; n >= 8; --n) {
        if (list != nullptr) list[*count] = static_cast<double>(Tsclk0x) / n;
        ++*count;
    }
    // Without an entry there is no shift clock to fall back to.
    if (frequence0x > largest && *count > 0)
        SetShiftClock990X(static_cast<double>(Tsclk0x) / largest);
    return 0;
}

int GetClockPhase990X(int* phase) {
    if (!Loaded()) return 5;
    if (Chip16()) return 1;
    // A phase may not exceed the divider. A divider lowered since the phase was set shows up here,
    // and the corrected phase is stored and written before it is returned.
    if (m_nClockPhase0x > frequence0x) {
        m_nClockPhase0x = frequence0x;
        Set_sc9904_reg_by_name("CLK_PH", m_nClockPhase0x);
    }
    Put(phase, m_nClockPhase0x);
    return 0;
}

int SetClockPhase990X(int phase) {
    if (!Loaded()) return 5;
    if (Chip16()) return 1;
    // The limit is the current divider, itself included, so the shift clock has to be set before
    // the phase.
    if (phase < 0 || phase > frequence0x) return 6;
    m_nClockPhase0x = phase;
    Set_sc9904_reg_by_name("CLK_PH", phase);
    return 0;
}

// Also applies the default: except on chip 16, the stored phase and its register go to 0.
int GetDefaultPhase990X(int* phase) {
    if (!Loaded()) return 5;
    Put(phase, 0);
    if (!Chip16()) {
        m_nClockPhase0x = 0;
        Set_sc9904_reg_by_name("CLK_PH", 0);
    }
    return 0;
}

int SetFieldFrequence990X(int hz) {
    if (!Loaded()) return 5;
    m_nFieldFrequence0x = hz;
    Settings(10, 0, 7, hz);
    return 0;
}

int GetFieldFrequence990X(int* hz) {
    if (!Loaded()) return 5;
    Put(hz, m_nFieldFrequence0x);
    return 0;
}

int SetRefreshRate990X(int rate) {
    if (!Loaded()) return 5;
    if (m_nFieldFrequence0x == 0) return 6;
    // The division drops the remainder: 1000 at a field frequency of 60 gives 16 frames, which
    // GetRefreshRateList990X then reports as 960.
    const int frames = rate / m_nFieldFrequence0x;
    // The OE tables hold at most 64 frames.
    if (frames < 1 || frames > kOeMaxFrames) return 6;
    m_nFrameNum = frames;
    // The register counts groups of eight frames, less one: 16 frames give 1.
    if (!Chip16()) Set_sc9904_reg_by_name("N3_INI", frames / 8 - 1);
    return 0;
}

// The list is required here, unlike the other outputs, because the current rate is read back from
// it. It needs room for two entries, the current rate and, except on chip 16, its double.
int GetRefreshRateList990X(int* list, int* current, int* count) {
    if (!Loaded()) return 5;
    if (list == nullptr) return 7;
    list[0] = m_nFieldFrequence0x * m_nFrameNum;
    int n = 1;
    if (!Chip16()) list[n++] = 2 * list[0];
    Put(count, n);
    Put(current, list[0]);
    return 0;
}

int SetStartRefreshRate990X(int /*rate*/) {
    return Loaded() ? 0 : 5;
}

// A single rate is on offer, the field frequency, and it goes to both outputs.
int GetStartRefreshRateList990X(int* first, int* second, int* count) {
    if (!Loaded()) return 5;
    Put(first, m_nFieldFrequence0x);
    Put(second, m_nFieldFrequence0x);
    Put(count, 1);
    return 0;
}

// The byte holds the duty as a count of clocks from 1, while callers pass an index from 0.
int SetDutyRation990X(int value) {
    if (!Loaded()) return 5;
    Register(9, 8, 15, value + 1);
    return 0;
}

// The list takes one entry less than the divider, and no count is returned, so the caller must
// size it from the divider. Divider 4 gives 25, 50 and 75; current is an index into that list.
int GetDutyRation990X(double* list, int* current) {
    if (!Loaded()) return 5;
    if (Chip16()) return 1;
    if (list != nullptr)
        for (int i = 0; i <= frequence0x - 2; ++i) list[i] = (i + 1) * 100.0 / frequence0x;
    Put(current, Read(IP_ADDR_0X + 9, 8, 15) - 1);
    return 0;
}

int SetDoubleClk990X(int value) {
    if (!Loaded()) return 5;
    if (Chip16()) return 1;
    if (value < 0 || value > 15) return 6;
    // The four bits share word 9 with the colour order in bits 4 to 6 and the custom gamma flag in
    // bit 7. Only the lowest bit also goes to the register block.
    Settings(9, 0, 3, value);
    Register(24, 0, 0, value & 1);
    return 0;
}

int GetDoubleClk990X(int* value) {
    if (!Loaded()) return 5;
    Put(value, Read(START_LINE + 9, 0, 3));
    return 0;
}

int SetShiftLen990X(int length) {
    if (!Loaded()) return 5;
    if (length < 1 || length > 4096) return 6;
    m_nShiftLen0x = length;
    // Chip 16 takes the length alone. The others need three registers in step: a length of 100
    // sets RAM_NUM to 300, SERIES_MAX to 99 and IC_NUM to 100.
    if (Chip16()) {
        Set_sc9904n_reg_by_name("IC_NUM", length);
    } else {
        Set_sc9904_reg_by_name("RAM_NUM", length * 3);
        Set_sc9904_reg_by_name("SERIES_MAX", length - 1);
        Set_sc9904_reg_by_name("IC_NUM", length);
    }
    return 0;
}

int GetShiftLen990X(int* length) {
    if (!Loaded()) return 5;
    Put(length, m_nShiftLen0x);
    return 0;
}

// For chip 16 the output is left alone, so a caller should preset it.
int GetMaxShiftLen990X(int* length) {
    if (!Loaded()) return 5;
    if (!Chip16()) Put(length, 1024);
    return 0;
}

int SetICNumPerLine990X(int count) {
    if (!Loaded()) return 5;
    // The field holds eight bits, and a line cannot have more than the whole chain, so the shift
    // length must be set first.
    if (count < 1 || count > 255 || count > m_nShiftLen0x) return 6;
    m_nICNumPer0x = count;
    Settings(7, 0, 7, count);
    return 0;
}

int GetICNumPerLine990X(int* count) {
    if (!Loaded()) return 5;
    Put(count, m_nICNumPer0x);
    return 0;
}

// ---- Gamma ----------------------------------------------------------------------

int GetContrastness990X(int* value) {
    if (!Loaded()) return 5;
    if (m_nGammaStart0x == 0) return 6;
    // Whole-number division: a maximum of 65535 over a start of 10 gives 6553.
    Put(value, m_nGammaMax0x / m_nGammaStart0x);
    return 0;
}

int GetGammaStart990X(int* start) {
    if (!Loaded()) return 5;
    Put(start, m_nGammaStart0x);
    return 0;
}

int SetGammaStart990X(int start) {
    if (!Loaded()) return 5;
    m_nGammaStart0x = start;
    SettingsWord(17, start);
    return 0;
}

int GetGammaStartDefault990X(int* /*start*/) {
    return Loaded() ? 0 : 5;
}

int GetGammaMax990X(int* max) {
    if (!Loaded()) return 5;
    Put(max, m_nGammaMax0x);
    return 0;
}

int SetGammaMode990X(int /*mode*/) {
    return Loaded() ? 0 : 5;
}

int GetGammaMode990X(int* /*mode*/) {
    return Loaded() ? 0 : 5;
}

int SetGammaStep990X(int step) {
    if (!Loaded()) return 5;
    m_nGammaStep0x = step;
    // The step takes the low byte of word 15; SetGammaPara990X keeps the exponent in the high
    // byte.
    Settings(15, 0, 7, step);
    return 0;
}

int GetGammaStep990X(int* step) {
    if (!Loaded()) return 5;
    Put(step, m_nGammaStep0x);
    return 0;
}

int SetCustomGammaFlag990X(int flag) {
    if (!Loaded()) return 5;
    m_nCustomGammaFlag0x = flag;
    Settings(9, 7, 7, flag);
    return 0;
}

int GetCustomGammaFlag990X(int* flag) {
    if (!Loaded()) return 5;
    Put(flag, m_nCustomGammaFlag0x);
    return 0;
}

int SetGammaPara990X(double exponent) {
    if (!Loaded()) return 5;
    m_dGammaPara0x = exponent;
    // The image stores tenths, rounded: 2.8 becomes 28. The variable keeps the full exponent.
    const double tenth = 10.0 * exponent + 0.5;
    // Converting a NaN or an oversized double to int is undefined in C++, so such values put 0
    // into the image.
    Settings(15, 8, 15,
             std::isfinite(tenth) && std::fabs(tenth) < 1e9 ? static_cast<int>(tenth) : 0);
    return 0;
}

int GetGammaPara990X(double* exponent) {
    if (!Loaded()) return 5;
    Put(exponent, m_dGammaPara0x);
    return 0;
}

// Applies the defaults as well as reporting them: start and step are both set to 1.
int GetDefaultGammaPara990X(int* start, int* step) {
    if (!Loaded()) return 5;
    Put(start, 1);
    Put(step, 1);
    SetGammaStart990X(1);
    SetGammaStep990X(1);
    return 0;
}

int SetHighBitsNum990X(int /*bits*/) {
    return Loaded() ? 0 : 5;
}

int GetHighBitsNumList990X(int* first, int* second, int* third) {
    if (!Loaded()) return 5;
    Put(first, 1);
    Put(second, 1);
    Put(third, 1);
    return 0;
}

int GetParaTable990X(unsigned char* table) {
    if (!Loaded()) return 5;
    // The R0 scale comes from the image: the table stays within 16 entries.
    int n = static_cast<int>(m_dR0Scale0x);
    n = n < 0 ? 0 : (n > 16 ? 16 : n);
    // Entries fall in steps of 16 down to 0: a scale of 4 gives 48, 32, 16, 0. The first of
    // sixteen entries is 240, so each fits a byte.
    if (table != nullptr)
        for (int i = 0; i < n; ++i) table[i] = static_cast<unsigned char>(((n - i - 1) << 4) & 255);
    return 0;
}

int GetBitsSubFrameNum990X(int* bits, int* subframes, int* groups) {
    if (!Loaded()) return 5;
    Put(bits, static_cast<int>(m_dR0Scale0x));
    Put(subframes, 64);
    Put(groups, 1);
    return 0;
}

// ---- Brightness, delta K, error sets and fixed value --------------------------------

int GetVersion990X(int* version) {
    if (!Loaded()) return 5;
    Put(version, m_nVersionID0x);
    return 0;
}

int GetBrightUtilization990X(int* value) {
    if (!Loaded()) return 5;
    // The fraction is cut, not rounded: a delta K of 0.995 gives 98.
    Put(value, static_cast<int>(99 * m_dDeltaK0x));
    return 0;
}

namespace {

// Cuts toward zero. A NaN, an infinity or a value beyond the int range becomes 0, because the cast
// would be undefined.
int WholeWord(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 2147483647.0) return 0;
    return static_cast<int>(v);
}

}  // namespace

int SetDeltaK990X(double value) {
    if (!Loaded()) return 5;
    // Callers work in ten-thousandths: 9950 is stored as 0.995, while the image word keeps 9950.
    m_dDeltaK0x = value / 10000.0;
    SettingsWord(12, WholeWord(value));
    return 0;
}

int GetDeltaK990X(double* value) {
    if (!Loaded()) return 5;
    Put(value, 10000.0 * m_dDeltaK0x);
    return 0;
}

// Sets the default as well as returning it: 9950 on chip 16 and 10000 on the others.
int GetDefaultDeltaK990X(double* value) {
    if (!Loaded()) return 5;
    m_dDeltaK0x = Chip16() ? 0.995 : 1.0;
    const double out = 10000.0 * m_dDeltaK0x;
    Put(value, out);
    SettingsWord(12, WholeWord(out));
    return 0;
}

int SetMinPulse990X(int pulse) {
    if (!Loaded()) return 5;
    m_nMinPulse0x = pulse;
    Settings(11, 8, 15, pulse);
    return 0;
}

int GetMinPulse990X(int* pulse) {
    if (!Loaded()) return 5;
    Put(pulse, m_nMinPulse0x);
    return 0;
}

int SetBrightBF990X(int percent) {
    if (!Loaded()) return 5;
    m_nBrightBF0x = percent;
    Settings(11, 0, 7, percent);
    return 0;
}

int GetBrightBF990X(int* percent) {
    if (!Loaded()) return 5;
    Put(percent, m_nBrightBF0x);
    return 0;
}

namespace {

// Rows are the colours red, green, blue and columns the error sets 0 to 2. The setter and getter
// share the table, so they cannot disagree on the order.
double* const kErrors[3][3] = {{&m_dErrorSet0R0x, &m_dErrorSet1R0x, &m_dErrorSet2R0x},
                               {&m_dErrorSet0G0x, &m_dErrorSet1G0x, &m_dErrorSet2G0x},
                               {&m_dErrorSet0B0x, &m_dErrorSet1B0x, &m_dErrorSet2B0x}};

}  // namespace

int SetError990X(int colour, double e0, double e1, double e2, double /*pulse*/) {
    if (!Loaded()) return 5;
    // An unknown colour is passed over with answer 0, and nothing is stored.
    if (colour < 0 || colour > 2) return 0;
    const double v[3] = {e0, e1, e2};
    for (int i = 0; i < 3; ++i) {
        *kErrors[colour][i] = v[i];
        // The nine errors fill words 18 to 26 in hundredths. Green's set 2 is word 18 + 3 + 2 =
        // 23, and 1.25 is written as 125.
        SettingsWord(18 + 3 * colour + i, WholeWord(100.0 * v[i]));
    }
    return 0;
}

int GetError990X(int colour, double* e0, double* e1, double* e2, double* /*pulse*/) {
    if (!Loaded()) return 5;
    if (colour < 0 || colour > 2) return 0;
    Put(e0, *kErrors[colour][0]);
    Put(e1, *kErrors[colour][1]);
    Put(e2, *kErrors[colour][2]);
    return 0;
}

int SetFixValue990X(int value, double scale) {
    if (!Loaded()) return 5;
    m_nFixValue0x = value;
    // GetParaTable990X and GetBitsSubFrameNum990X derive their results from this scale. The image
    // keeps only its whole part.
    m_dR0Scale0x = scale;
    SettingsWord(14, value);
    SettingsWord(13, WholeWord(scale));
    return 0;
}

int GetFixValue990X(int* value, double* scale) {
    if (!Loaded()) return 5;
    Put(value, m_nFixValue0x);
    Put(scale, m_dR0Scale0x);
    return 0;
}

// ---- Other settings -------------------------------------------------------------

int SetSelVds990X(int value, int, int) {
    if (!Loaded()) return 5;
    if (value < 1 || value > 3) return 6;
    // Chip 16 accepts a valid value but writes no register for it.
    if (!Chip16()) Set_sc9904_reg_by_name("SEL_VDS", value);
    return 0;
}

int GetSelVds990X(int* value, int* second, int* third) {
    if (!Loaded()) return 5;
    Put(value, Get_sc9904_reg_by_name("SEL_VDS"));
    Put(second, 0);
    Put(third, 0);
    return 0;
}

int SetMPad990X(int, int, int) {
    return Loaded() ? 0 : 5;
}

int GetMPad990X(int*, int*, int*) {
    return Loaded() ? 0 : 5;
}

int SetControlCardID990X(int id) {
    if (!Loaded()) return 5;
    Settings(8, 0, 7, id);
    return 0;
}

int GetControlCardID990X(int* id) {
    if (!Loaded()) return 5;
    Put(id, m_nControlCardId0x);
    return 0;
}

int SetRGBSeq990X(int order) {
    if (!Loaded()) return 5;
    if (Chip16()) return 0;
    // Stored before the two rewrites below, so the channel exchange runs with the new order in
    // place. Their answers need no test, as codes from 0 to 127 give percentages within 0 to 100.
    m_rgbSeq0x = order;
    // Each colour keeps its value under the new order.
    SetCurrentsNoCheck(Percent127(m_nCurrentR0x), Percent127(m_nCurrentG0x),
                       Percent127(m_nCurrentB0x));
    SetPreCurrentsNoCheck(Percent127(m_nPreCurrentR0x), Percent127(m_nPreCurrentG0x),
                          Percent127(m_nPreCurrentB0x));
    Settings(9, 4, 6, order);
    return 0;
}

int GetRGBSeq990X(int* order) {
    if (!Loaded()) return 5;
    Put(order, m_rgbSeq0x);
    return 0;
}

int SetAltPortPhase990X() {
    return Loaded() ? 0 : 5;
}

int SetLowPower990X(int value) {
    if (!Loaded()) return 5;
    if (Chip16()) return 1;
    if (value != 0 && value != 1) return 6;
    // No decoded variable exists for this setting. The register is the only copy, and the getter
    // reads it back.
    Set_sc9904_reg_by_name("DLY_PWOFF0", value);
    return 0;
}

int GetLowPower990X(int* value) {
    if (!Loaded()) return 5;
    if (Chip16()) return 1;
    Put(value, Get_sc9904_reg_by_name("DLY_PWOFF0"));
    return 0;
}

int SetLowPowerDealy990X(int value) {
    if (!Loaded()) return 5;
    if (Chip16()) return 1;
    if (value < 0 || value > 3) return 6;
    Set_sc9904_reg_by_name("EN_PWOFF", value);
    return 0;
}

int GetLowPowerDealy990X(int* value) {
    if (!Loaded()) return 5;
    if (Chip16()) return 1;
    Put(value, Get_sc9904_reg_by_name("EN_PWOFF"));
    return 0;
}

int SetPrePullValue990X(int, int, int) {
    return Loaded() ? 0 : 5;
}

int GetPrePullValue990X(int*, int*, int*) {
    return Loaded() ? 0 : 5;
}

int Set3DPara990X(int value) {
    if (!Loaded()) return 5;
    m_n3DPara0x = value;
    // Word 27 comes right after the nine error words.
    SettingsWord(27, value);
    return 0;
}

int Get3DPara990X(int* value, int* second) {
    if (!Loaded()) return 5;
    Put(value, m_n3DPara0x);
    Put(second, 0);
    return 0;
}

int SetIPVersion990X(int version, int* /*unused*/) {
    if (!Loaded()) return 5;
    // Kept in the variable alone; no image word is written here.
    m_nIPVersion0x = version;
    return 0;
}

int GetIPVersion990X(int* version) {
    if (!Loaded()) return 5;
    Put(version, m_nIPVersion0x);
    return 0;
}

int SetRegByName990X(const char* name, int value) {
    if (!Loaded()) return 5;
    // Passes on the register table's own answer, so codes other than those of this interface can
    // come back.
    return Set_sc9904_reg_by_name(name, value);
}

int GetRegByName990X(const char* name, int* value) {
    if (!Loaded()) return 5;
    Put(value, Get_sc9904_reg_by_name(name));
    return 0;
}

int SetCorrection990X(int value) {
    if (!Loaded()) return 5;
    // The correction flag lives only in the image, so its getter reads the same bit.
    Field(8, 13, 13, value);
    return 0;
}

int GetCorrection990X(int* value) {
    if (!Loaded()) return 5;
    Put(value, Read(8, 13, 13));
    return 0;
}
