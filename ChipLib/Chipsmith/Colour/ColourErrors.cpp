// Colour error compensation. The error values live in globals and, as signed
// hundredths, in image words 995 down to 987; the colour pulse is kept only
// in the channel's register field and in the channel's fixed-OE words.
#include "ColourErrors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "Accessors990X.h"
#include "NeighbourServices.h"
#include "configDLL6619.h"

namespace {

// The largest value of the six-bit pulse field. It is kept in the field as it is, but the words
// then get the low pulse instead.
constexpr int kNoPulse = 63;

// Channel (0 to 2) of each colour per order.
constexpr int kChannelOf[6][3] = {
    {0, 1, 2}, {2, 1, 0}, {0, 2, 1}, {1, 0, 2}, {2, 0, 1}, {1, 2, 0},
};

// Indexed by colour, 0 red, 1 green, 2 blue. They are pointers to the globals, so a write through
// them is seen by the clock counts as well.
double* const kE0[3] = {&m_dErrorSet0R, &m_dErrorSet0G, &m_dErrorSet0B};
double* const kE1[3] = {&m_dErrorSet1R, &m_dErrorSet1G, &m_dErrorSet1B};
double* const kE2[3] = {&m_dErrorSet2R, &m_dErrorSet2G, &m_dErrorSet2B};
int32_t* const kCurrentNotFirst[3] = {&m_nCurrentNotFirstLineR, &m_nCurrentNotFirstLineG,
                                      &m_nCurrentNotFirstLineB};

bool ValidColour(int c) {
    return c >= 0 && c <= 2;
}

bool InModes(std::initializer_list<int> modes) {
    for (int m : modes)
        if (m_n9739Mode == m) return true;
    return false;
}

// Channel of the colour, or -1 where the order names none.
int ChannelOf(int colour) {
    // On -1 the setters leave the registers and pulse words alone but still store the error
    // values.
    if (m_rgbSeq < 0 || m_rgbSeq > 5 || !ValidColour(colour)) return -1;
    return kChannelOf[m_rgbSeq][colour];
}

// Error values past what the signed word holds are not refused; they keep
// the nearest count it holds, since the low 16 bits would turn 327.68 into
// -327.68. A value that is no number is refused.
bool Usable(double x) {
    return !std::isnan(x);
}

double Hundredths(double x) {
    // Cut toward zero and then clamped, so 1.239 gives 123 and 400 gives 32767. The argument must
    // have passed Usable, since a NaN would survive the clamp and cannot be converted to an
    // integer.
    return std::clamp(std::trunc(100 * x), -32768.0, 32767.0);
}

// What the word holds, as the value a reload gives; in range, x itself.
double Stored(double x) {
    // Only a clamped value is replaced: 400 becomes 327.67. 1.239 stays 1.239 in the global
    // although the word holds 123.
    const double h = Hundredths(x);
    return h == std::trunc(100 * x) ? x : h / 100;
}

void StoreWord(int word, double x) {
    // Goes through a signed integer so that negative values keep their two's complement bits: -1.5
    // gives -150, stored as 65386.
    usMain[word] = static_cast<uint16_t>(static_cast<int32_t>(Hundredths(x)) & 0xFFFF);
}

// Word of error value k (0 to 2) of colour c.
int ErrorWord(int c, int k) {
    // Counts downward by colour and then by value: red's first is 995, red's second 994 and blue's
    // third 995 - 6 - 2 = 987.
    return 995 - 3 * c - k;
}

// Writes the global and the image word together so that the two stay in step.
void StoreError(int c, int k, double x) {
    double* const* globals[3] = {kE0, kE1, kE2};
    *globals[k][c] = Stored(x);
    StoreWord(ErrorWord(c, k), x);
}

// The channel pulse field: the 9929 proper lays channels 1 and 3 the other
// way round in its tripled modes.
struct Field {
    int addr;
    int start;
    int end;
};

Field ChannelField(int channel, bool tripled) {
    if (channel == 1) return Field{IP_ADDR + 2, 0, 5};
    // Channels 0 and 2 share one word, with channel 0 in bits 4 to 9. The tripled layout swaps the
    // two; channel 1 has its own word and does not change.
    const bool low = (channel == 0) != tripled;
    return low ? Field{IP_ADDR + 1, 4, 9} : Field{IP_ADDR + 1, 10, 15};
}

bool Tripled9929() {
    return InModes({2, 10, 11});
}

// Written explicitly, the word is no longer one a level change may move.
void ClearRaiseFlag(int n, bool shifted) {
    // One flag bit per fixed-OE word, 16 to an image word: n = 42 clears bit 10 of the third flag
    // word.
    SetBit16(978 - gMaxLineOffset + n / 16, n % 16, n % 16, 0, shifted, false);
}

void WritePulseWord(int n, int value) {
    // The width sits above the low three bits, which are left as they are. The field clock counts
    // take it from the same bits.
    SetBit16(FIXOEADDR + n, 3, 15, static_cast<uint16_t>(value), false, false);
}

// What distinguishes the members that carry channel fields.
struct ChannelMember {
    bool tripledFields;                                   // the 9929 field layout
    bool commonE0;                                        // E0 of one colour sets all three
    void (*modeBits)(int colour, double p, int channel);  // written in step 5 or 6
    // A member that sets this must supply modeBits, because the early call does not test for null;
    // the later call does.
    bool modeBitsFirst;                                   // before the order test
    // Fixed-OE words of the channel and their flag writes.
    void (*words)(int colour, int channel, int pulse);
    bool writeRedE1;  // the 9929's last layout also writes word 994
};

void Bits9961(int, double p, int channel) {
    // The bit says whether the channel has a pulse, and it is set alike in three words. It needs a
    // real channel number, so this member writes it only after the order test.
    const uint16_t on = p == kNoPulse ? 0 : 1;
    for (int w = 56; w <= 58; ++w)
        SetBit16(LS9929ADDR + w, 3 + channel, 3 + channel, on, false, false);
}

void Bits9919(int colour, double p, int) {
    const uint16_t kind[3] = {3, 0, 1};
    // Addressed by colour and not by channel, which is why it can run before the order is known.
    // The value 2 marks a colour without a pulse; the other values depend on the colour.
    SetBit16(930 + 2 * colour, 2, 3, p == kNoPulse ? 2 : kind[colour], false, false);
}

void WriteWords(std::initializer_list<int> words, int value, bool flag, bool shifted) {
    for (int n : words) {
        WritePulseWord(n, value);
        if (flag) ClearRaiseFlag(n, shifted);
    }
}

void Words9961(int, int ch, int pulse) {
    // The words run downward here, channel 0 in 31 and channel 2 in 29, while the two 9930 members
    // run upward.
    WriteWords({31 - ch}, pulse + m_nPulse, m_nVersionID > 1, false);
}

void Words9930v5(int, int ch, int pulse) {
    WriteWords({61 + ch}, pulse + m_nPulse, m_nVersionID > 1, true);
}

void Words9930(int, int ch, int pulse) {
    WriteWords({29 + ch}, pulse + m_nPulse, m_nVersionID > 1, true);
}

void Words9919(int colour, int ch, int pulse) {
    const bool flag = m_nVersionID > 1;
    const int32_t firstLine[3] = {m_nFirstLineR, m_nFirstLineG, m_nFirstLineB};
    // With m_nNew9919 set there are two sets of words: 93 down to 91 include the first-line value
    // and 96 down to 94 do not. Otherwise only the first set is written, without that value.
    const int extra = m_nNew9919 != 0 ? firstLine[colour] : 0;
    WriteWords({93 - ch}, pulse + extra + m_nPulse, flag, true);
    if (m_nNew9919 != 0) WriteWords({96 - ch}, pulse + m_nPulse, flag, true);
}

void Words9917(int, int ch, int pulse) {
    WriteWords({91 + ch}, pulse + m_nPulse, m_nVersionID > 1, true);
}

bool LastLayout9929() {
    // Must name the same case as the final else of Words9929, so that the red E1 word is written
    // only for that layout.
    return !InModes({10, 11, 2}) && m_nVersionID != 4;
}

void Words9929(int, int ch, int pulse) {
    const int v = pulse + m_nPulse;
    const bool v2 = m_nVersionID > 1;
    const bool card3 = m_nControlCardId == 3;
    if (InModes({10, 11})) {
        // The word is the second of the channel's closing group in BlackClocks9929 (86, 57 and 28
        // there), so a pulse written here also changes the field clock count.
        const int w[3] = {87, 58, 29};
        WriteWords({w[ch]}, v, v2, false);
    } else if (InModes({2})) {
        const int w[3] = {63, 42, 21};
        WriteWords({w[ch]}, v, v2, false);
    } else if (m_nVersionID == 4) {
        WriteWords({29 + ch}, v, true, card3);
    } else {
        WriteWords({42 + ch, 37 + ch}, v, v2, card3);
    }
}

int SetWithChannels(const ChannelMember& m, int colour, double e0, double e1, double e2, double p) {
    // Written as a negated range test so that a NaN pulse is refused as well.
    if (!(p >= m_nLowPulse && p <= kNoPulse)) return 6;
    const bool e1Written = m.writeRedE1 && colour == 0 && LastLayout9929();
    // E1 is checked only when it will be written; otherwise its value does not matter to this
    // call.
    if (!Usable(e0) || !Usable(e2) || (e1Written && !Usable(e1))) return 6;
    // NaN compares unequal to everything, so a value the getter does not fill can't be mistaken
    // for an unchanged one.
    double c0 = NAN, c1 = NAN, c2 = NAN, cp = NAN;
    GetError(colour, &c0, &c1, &c2, &cp);
    // Unchanged values end the call here, before direct mode is switched off and without a new
    // black level search.
    if (e0 == c0 && e2 == c2 && p == cp) return 0;
    m_n16to16DirectMode = 0;
    // A colour outside 0 to 2 stores nothing but still switches direct mode off and runs the
    // search again.
    if (!ValidColour(colour)) {
        calcBlack();
        return 0;
    }
    if (m.modeBitsFirst) m.modeBits(colour, p, -1);
    const int channel = ChannelOf(colour);
    if (channel >= 0) {
        const Field f = ChannelField(channel, m.tripledFields && Tripled9929());
        SetBit16(f.addr, f.start, f.end, static_cast<uint16_t>(static_cast<int>(p)), false, false);
        if (m.modeBits != nullptr && !m.modeBitsFirst) m.modeBits(colour, p, channel);
        // For a pulse of 63 the field above keeps 63 while the words get the low pulse, so the
        // line times stay valid for a channel without a pulse.
        const double used = p == kNoPulse ? m_nLowPulse : p;
        m.words(colour, channel, static_cast<int>(used));
    }
    StoreError(colour, 2, e2);
    if (m.commonE0) {
        for (int c = 0; c < 3; ++c) StoreError(c, 0, e0);
    } else {
        StoreError(colour, 0, e0);
    }
    if (e1Written) StoreWord(ErrorWord(0, 1), e1);
    // Comes last because the clock counts read the words and error values stored above.
    calcBlack();
    return 0;
}

// Getter of the members with channel fields.
void GetWithChannels(int colour, double* e0, double* e1, double* e2, double* p, bool tripled,
                     bool direct) {
    if (ValidColour(colour)) {
        if (e0 != nullptr) *e0 = *kE0[colour];
        if (e1 != nullptr) *e1 = *kE1[colour];
        if (e2 != nullptr) *e2 = *kE2[colour];
        const int channel = ChannelOf(colour);
        if (channel >= 0 && p != nullptr) {
            const Field f = ChannelField(channel, tripled);
            uint16_t v = 0;
            // The direct form reads the same six bits straight from the image instead of through
            // GetBit16.
            if (direct)
                v = static_cast<uint16_t>((usMain[f.addr] >> f.start) & 0x3F);
            else
                GetBit16(f.addr, f.start, f.end, &v, false, false);
            *p = v;
        }
    }
    // Runs for an invalid colour or order too, so the caller must have set *p beforehand. A NaN
    // passes through unchanged, which SetWithChannels relies on.
    if (p != nullptr && *p < m_nLowPulse) *p = m_nLowPulse;
}

const ChannelMember k9961{false, true, Bits9961, false, Words9961, false};
const ChannelMember k9930v5{false, true, nullptr, false, Words9930v5, false};
const ChannelMember k9930{false, true, nullptr, false, Words9930, false};
const ChannelMember k9919{false, false, Bits9919, true, Words9919, false};
const ChannelMember k9917{false, false, Bits9919, true, Words9917, false};
const ChannelMember k9929{true, true, nullptr, false, Words9929, true};

}  // namespace

int SetError9961(int, int colour, double e0, double e1, double e2, double p) {
    return SetWithChannels(k9961, colour, e0, e1, e2, p);
}
int SetError9930_v5(int, int colour, double e0, double e1, double e2, double p) {
    return SetWithChannels(k9930v5, colour, e0, e1, e2, p);
}
int SetError9930(int, int colour, double e0, double e1, double e2, double p) {
    return SetWithChannels(k9930, colour, e0, e1, e2, p);
}
int SetError9919(int, int colour, double e0, double e1, double e2, double p) {
    return SetWithChannels(k9919, colour, e0, e1, e2, p);
}
int SetError9917(int, int colour, double e0, double e1, double e2, double p) {
    return SetWithChannels(k9917, colour, e0, e1, e2, p);
}
int SetError9929(int, int colour, double e0, double e1, double e2, double p) {
    return SetWithChannels(k9929, colour, e0, e1, e2, p);
}

int SetError9931(int, int colour, double e0, double e1, double, double p) {
    // The fields are seven bits wide, hence 127. There is no lower pulse limit and no special
    // value for this chip.
    if (!(p >= 0 && p <= 127)) return 6;
    if (!Usable(e0) || !Usable(e1)) return 6;
    double c0 = NAN, c1 = NAN, c2 = NAN, cp = NAN;
    GetError(colour, &c0, &c1, &c2, &cp);
    if (e0 == c0 && e1 == c1 && p == cp) return 0;
    m_n16to16DirectMode = 0;
    if (ValidColour(colour)) {
        const int v = static_cast<int>(p);
        // Red and green share word 957 and blue has 956; GetError9931 takes the same bits apart.
        const Field f[3] = {{957, 0, 6}, {957, 8, 14}, {956, 0, 6}};
        SetBit16Direct(f[colour].addr, f[colour].start, f[colour].end, static_cast<uint16_t>(v));
        *kCurrentNotFirst[colour] = v;
        StoreError(colour, 0, e0);
        StoreError(colour, 1, e1);
    }
    calcBlack();
    return 0;
}

int SetError9935(int, int colour, double e0, double e1, double e2, double) {
    if (!Usable(e0) || !Usable(e1) || !Usable(e2)) return 6;
    double c0 = NAN, c1 = NAN, c2 = NAN, cp = NAN;
    GetError(colour, &c0, &c1, &c2, &cp);
    // The pulse takes no part for this chip: it is not compared, stored or returned by the getter.
    if (e0 == c0 && e1 == c1 && e2 == c2) return 0;
    m_n16to16DirectMode = 0;
    if (ValidColour(colour)) {
        StoreError(colour, 0, e0);
        StoreError(colour, 1, e1);
        StoreError(colour, 2, e2);
    }
    calcBlack();
    return 0;
}

int SetError9918(int, int colour, double, double, double, double p) {
    if (!Usable(p)) return 6;
    // Clamped to 32 bits because this value is kept in uData, not in a 16-bit image word; 2.5 is
    // stored as 250. No black level search follows.
    const double h = std::clamp(std::trunc(100 * p), -2147483648.0, 2147483647.0);
    if (ValidColour(colour)) uData[97 + colour] = static_cast<uint32_t>(static_cast<int32_t>(h));
    return 0;
}

void GetError9961(int colour, double* e0, double* e1, double* e2, double* p) {
    GetWithChannels(colour, e0, e1, e2, p, false, true);
}
void GetError9919(int colour, double* e0, double* e1, double* e2, double* p) {
    GetWithChannels(colour, e0, e1, e2, p, false, false);
}
void GetError9930_v5(int colour, double* e0, double* e1, double* e2, double* p) {
    GetWithChannels(colour, e0, e1, e2, p, false, false);
}
void GetError9930(int colour, double* e0, double* e1, double* e2, double* p) {
    GetWithChannels(colour, e0, e1, e2, p, false, false);
}
void GetError9929(int colour, double* e0, double* e1, double* e2, double* p) {
    GetWithChannels(colour, e0, e1, e2, p, Tripled9929(), false);
}

void GetError9931(int colour, double* e0, double* e1, double* e2, double* p) {
    if (!ValidColour(colour)) return;
    if (e0 != nullptr) *e0 = *kE0[colour];
    if (e1 != nullptr) *e1 = *kE1[colour];
    if (e2 != nullptr) *e2 = *kE2[colour];
    const int v = colour == 0   ? usMain[957] & 0x7F
                  : colour == 1 ? (usMain[957] >> 8) & 0x7F
                                : usMain[956] & 0x7F;
    *kCurrentNotFirst[colour] = v;
    if (p != nullptr) *p = v;
}

void GetError9935(int colour, double* e0, double* e1, double* e2, double*) {
    if (!ValidColour(colour)) return;
    if (e0 != nullptr) *e0 = *kE0[colour];
    if (e1 != nullptr) *e1 = *kE1[colour];
    if (e2 != nullptr) *e2 = *kE2[colour];
}

void GetError9918(int colour, double* e0, double* e1, double* e2, double* p) {
    if (!ValidColour(colour)) return;
    const double v = static_cast<int32_t>(uData[97 + colour]) / 100.0;
    // There is one stored value per colour, so all four outputs receive the same number.
    for (double* out : {e0, e1, e2, p})
        if (out != nullptr) *out = v;
}

int SetError(int kind, int colour, double e0, double e1, double e2, double e3) {
    const int id = nchipID;
    const int ver = m_nVersionID;
    // These chips are handled before the load test, so they do not need bLoad to be 1.
    if (id >= 14 && id <= 16) return SetError990X(colour, e0, e1, e2, e3);
    if (bLoad != 1) return 5;
    // Chip 22 accepts any values and keeps none; GetError answers zeros for it.
    if (id == 22) return 0;
    if (id == 5) return SetError9961(kind, colour, e0, e1, e2, e3);
    if (id == 7 || id == 11) return SetError9919(kind, colour, e0, e1, e2, e3);
    if (id == 9) return SetError9917(kind, colour, e0, e1, e2, e3);
    if (id == 20) return SetError9931(kind, colour, e0, e1, e2, e3);
    if (id == 8 || id == 12 || id == 17) return SetError9935(kind, colour, e0, e1, e2, e3);
    // The version tests must come before the plain tests for chips 4, 6 and 10, and must agree
    // with GetError, or a setter would compare against values read from another layout.
    if ((id == 6 && ver == 5) || ((id == 4 || id == 10) && ver == 8))
        return SetError9930_v5(kind, colour, e0, e1, e2, e3);
    if (id == 6 || (id == 4 && ver == 3)) return SetError9930(kind, colour, e0, e1, e2, e3);
    if (id == 4 || id == 10) return SetError9929(kind, colour, e0, e1, e2, e3);
    return SetError9918(kind, colour, e0, e1, e2, e3);
}

int GetError(int colour, double* e0, double* e1, double* e2, double* e3) {
    const int id = nchipID;
    const int ver = m_nVersionID;
    if (id >= 14 && id <= 16) return GetError990X(colour, e0, e1, e2, e3);
    // The outputs are left untouched here, so a caller that ignores the result must have given
    // them values first.
    if (bLoad != 1) return 5;
    if (id == 22) {
        for (double* out : {e0, e1, e2, e3})
            if (out != nullptr) *out = 0.0;
        return 0;
    }
    // Chip 9 shares the 9919 getter although it has its own setter; the two setters differ only in
    // the pulse words they write.
    if (id == 5)
        GetError9961(colour, e0, e1, e2, e3);
    else if (id == 7 || id == 11 || id == 9)
        GetError9919(colour, e0, e1, e2, e3);
    else if (id == 20)
        GetError9931(colour, e0, e1, e2, e3);
    else if (id == 8 || id == 12 || id == 17)
        GetError9935(colour, e0, e1, e2, e3);
    else if ((id == 6 && ver == 5) || ((id == 4 || id == 10) && ver == 8))
        GetError9930_v5(colour, e0, e1, e2, e3);
    else if (id == 6 || (id == 4 && ver == 3))
        GetError9930(colour, e0, e1, e2, e3);
    else if (id == 4 || id == 10)
        GetError9929(colour, e0, e1, e2, e3);
    else
        GetError9918(colour, e0, e1, e2, e3);
    return 0;
}
