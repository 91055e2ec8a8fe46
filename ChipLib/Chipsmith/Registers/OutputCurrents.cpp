// Output currents: percentages become 7-bit codes, which the chip keeps as a
// 6-bit gain and a low bit per colour.
#include "OutputCurrents.h"
#include "ChipFamilies.h"

#include "Accessors990X.h"
#include "RegisterWords.h"
#include "configDLL6619.h"

using namespace regwords;

namespace {

// Adding a half before the cast truncates rounds to the nearest code: 100 becomes 127, and 50
// becomes 63.5 + 0.5 = 64. This holds for non-negative input, which the range check in
// SetCurrent6619 ensures.
int ToCode(int percent) {
    return static_cast<int>(percent * 127.0 / 100.0 + 0.5);
}

// Brings back the exact whole percentage, because the codes are finer than the percentages: 50 is
// kept as 64, which gives 50.39 + 0.5 and truncates to 50.
int ToPercent(int code) {
    return static_cast<int>(code * 100.0 / 127.0 + 0.5);
}

// Codes after the colour exchange.
struct SCodes {
    int x[3];
};

// Exchanged codes of (a, b, c): R, G, B or R, B, G as the layout wants.
SCodes Exchange(int a, int b, int c) {
    uint16_t o[3] = {0, 0, 0};
    GetExchangeSeq(Order(), static_cast<uint16_t>(a & 0x7F), static_cast<uint16_t>(b & 0x7F),
                   static_cast<uint16_t>(c & 0x7F), &o[0], &o[1], &o[2]);
    return {{o[0], o[1], o[2]}};
}

// Upper six of the seven bits; Packed or LowMask carries the one dropped here. Code 101 splits
// into gain 50 and low bit 1.
int Gain(int x) {
    return (x >> 1) & 63;
}

// Bit i is the low bit of exchanged colour i, so codes 127, 64 and 1 give 1 + 0 + 4 = 5.
int Packed(const SCodes& c) {
    return (c.x[0] & 1) | ((c.x[1] & 1) << 1) | ((c.x[2] & 1) << 2);
}

int LowMask(int x) {
    return (x & 1) ? 7 : 0;
}

// Tripled layout: one packed low-bit word and one gain word per colour,
// `step` words apart.
void Tripled(const SCodes& c, int low, int gain, int step) {
    const int b = LS9929ADDR;
    Put(b + low, 0, 2, Packed(c));
    for (int i = 0; i < 3; ++i) Put(b + gain + step * i, 0, 5, Gain(c.x[i]));
}

// Three register sets: a low mask per colour and gain words in groups of four.
void ThreeSets(const SCodes& c, int low, int gain) {
    const int b = LS9929ADDR;
    for (int i = 0; i < 3; ++i) Put(b + low + i, 0, 2, LowMask(c.x[i]));
    // Each group repeats all three colours and leaves its fourth word alone: from 36 the words are
    // 36 to 38, 40 to 42 and 44 to 46.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) Put(b + gain + 4 * k + i, 0, 5, Gain(c.x[i]));
}

// Second gain bank of the 9935 versions 9 and 10.
void SecondBank(const SCodes& c, int gain, bool tripled) {
    const int b = LS9929ADDR;
    for (int k = 0; k < (tripled ? 1 : 3); ++k)
        for (int i = 0; i < 3; ++i)
            Put(b + gain + (tripled ? 4 * i : 4 * k + i), 0, 5, Gain(c.x[i]));
}

bool Tripled2_10_11() {
    return InModes({2, 10, 11});
}

void Write9936(int r, int g, int bl) {
    const SCodes c = Exchange(r, g, bl);
    if (Tripled2_10_11())
        Tripled(c, 32, 36, 4);
    else
        ThreeSets(c, 32, 36);
}

void Write9935v10(int r, int g, int bl) {
    Write9936(r, g, bl);
    SecondBank(Exchange(r, g, bl), 60, Tripled2_10_11());
}

// Layout of the 9929 and the 9930 in the row-decoder modes 8, 6 and 7.
void Rows678(const SCodes& c) {
    const int b = LS9929ADDR;
    for (int i = 0; i < 3; ++i) {
        Put(b + 64 + i, 0, 2, LowMask(c.x[i]));
        Put(b + 68 + i, 0, 2, LowMask(c.x[i]));
    }
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) {
            Put(b + 72 + 8 * k + i, 0, 5, Gain(c.x[i]));
            Put(b + 76 + 8 * k + i, 0, 5, Gain(c.x[i]));
        }
}

// The wide tripled layout of modes 10 and 11: both copies, and the doubled
// slots 5 to 7 unless the routine has none.
void Wide1011(const SCodes& c, bool doubledSlots) {
    const int b = LS9929ADDR;
    for (int w : {64, 68}) Put(b + w, 0, 2, Packed(c));
    for (int i = 0; i < 3; ++i)
        for (int w : {72 + 8 * i, 76 + 8 * i}) Put(b + w, 0, 5, Gain(c.x[i]));
    if (!doubledSlots) return;
    // Slots 5 to 7 repeat the values with the doubled flag passed on to SetBit16; slot 4 already
    // has its plain copy from above.
    for (int s = 5; s <= 7; ++s) Put(b + 64 + s, 0, 2, Packed(c), true);
    for (int s = 5; s <= 7; ++s)
        for (int i = 0; i < 3; ++i) Put(b + 72 + 8 * i + s, 0, 5, Gain(c.x[i]), true);
}

void Write9930(int r, int g, int bl) {
    // The tripled layouts exchange red, blue, green and the others red, green, blue, so the
    // argument order has to change together with the layout.
    if (Modes1011())
        Wide1011(Exchange(r, bl, g), true);
    else if (Modes678())
        Rows678(Exchange(r, g, bl));
    else if (m_n9739Mode == 2)
        Tripled(Exchange(r, bl, g), 32, 36, 4);
    else
        ThreeSets(Exchange(r, g, bl), 32, 36);
}

// Divisor of a code by the colour's current-setting resistance.
int ResistanceDivisor(int resistance) {
    // The first bound is inclusive and the later ones exclusive: 1500 gives 1, 1501 gives 2, 3000
    // gives 4 and 6000 gives 8.
    if (resistance <= 1500) return 1;
    if (resistance < 3000) return 2;
    if (resistance < 6000) return 4;
    return 8;
}

// Writes the image's colour words, not the block from LS9929ADDR. The Gen9929Para routines of
// these chips copy those words into the register sets and apply the colour order there, so no
// Exchange is done here.
void Write9919Colour(int c, int v) {
    const bool ranged = (nchipID == 7 || nchipID == 11) && m_nVersionID == 12;
    if (!ranged) {
        Put(930 + 2 * c, 4, 7, static_cast<int>(v * 15.0 / 127.0 + 0.5));
        return;
    }
    const int range = Read(930 + 2 * c, 10, 11);
    if (range == 2) return;
    // A lower range keeps fewer bits of the code, and the result is split into four upper and
    // three lower bits. For 100, range 3 gives 12 and 4, range 1 halves it to 50 (6 and 2), and
    // range 0 quarters it to 25 (3 and 1).
    const int w = range == 3 ? v : (range == 1 ? v / 2 : v / 4);
    Put(930 + 2 * c, 4, 7, w >> 3);
    Put(927 + c, 2, 4, w & 7);
}

// The common words keep the codes for the next load. The 9935's layout
// drops fields outside modes 6 to 8 at most versions; these words are not
// part of that layout.
void PutCommon(int word, int low, int high, int code) {
    if (nchipID == 8)
        SetBit16Direct(word, low, high, static_cast<uint16_t>(code & 0x7F));
    else
        Put(word, low, high, code);
}

}  // namespace

void SetCurrent6619_9961(int red, int green, int blue) {
    const SCodes c = Exchange(red, green, blue);
    const int b = LS9929ADDR;
    for (int i = 0; i < 3; ++i) Put(b + 32 + i, 0, 2, Packed(c));
    // Unlike in ThreeSets, the group index picks the colour: words 36 to 38 all hold the first
    // colour, 40 to 42 the second and 44 to 46 the third.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) Put(b + 36 + 4 * k + i, 0, 5, Gain(c.x[k]));
}

void SetCurrent6619_9936(int red, int green, int blue) {
    Write9936(red, green, blue);
}

void SetCurrent6619_9935B(int red, int green, int blue) {
    Write9936(red, green, blue);
}

void SetCurrent6619_9935_v10(int red, int green, int blue) {
    Write9935v10(red, green, blue);
}

void SetCurrent6619_9935_v9(int red, int green, int blue) {
    const SCodes c = Exchange(red, green, blue);
    const bool tripled = Tripled2_10_11();
    if (tripled)
        Tripled(c, 40, 44, 4);
    else
        ThreeSets(c, 40, 44);
    SecondBank(c, 68, tripled);
}

void SetCurrent6619_9935(int red, int green, int blue) {
    // Modes 10 and 11 get no current registers here, yet SetCurrent6619 still keeps the codes in
    // its members and the common words.
    if (Modes1011()) return;
    Write9935v10(red, green, blue);
}

void SetCurrent6619_9930_v5(int red, int green, int blue) {
    int r = red, g = green, bl = blue;
    // Only the 9930 itself has resistance codes; the 9929 at version 8 keeps
    // its codes.
    if (m_n9930cTag != 0 && nchipID == 6) {
        // Divides before the exchange, while each value still belongs to its named colour. Code
        // 100 with a resistance of 3000 becomes 25; the member codes stay undivided, so
        // GetCurrent6619 still reports the requested percentage.
        r /= ResistanceDivisor(m_nRR);
        g /= ResistanceDivisor(m_nRG);
        bl /= ResistanceDivisor(m_nRB);
    }
    const int b = LS9929ADDR;
    if (Modes1011()) {
        Wide1011(Exchange(r, bl, g), false);
    } else if (Modes678()) {
        Rows678(Exchange(r, g, bl));
    } else if (m_n9739Mode == 2) {
        const SCodes c = Exchange(r, bl, g);
        Put(b + 64, 0, 2, Packed(c));
        for (int i = 0; i < 3; ++i) Put(b + 72 + 8 * i, 0, 5, Gain(c.x[i]));
    } else {
        ThreeSets(Exchange(r, g, bl), 32, 36);
    }
}

void SetCurrent6619_9930(int red, int green, int blue) {
    Write9930(red, green, blue);
}

void SetCurrent6619_9929(int red, int green, int blue) {
    Write9930(red, green, blue);
}

void SetCurrent6619_9919(int red, int green, int blue) {
    Write9919Colour(0, red);
    Write9919Colour(1, green);
    Write9919Colour(2, blue);
}

void SetCurrent6619_9931(int, int, int) {}

// Returns 5 when bLoad is not 1 and 7 for a percentage outside 0 to 100, both before anything is
// changed. Chip 22 branches off before the percentage check because it takes raw values up to 511.
int SetCurrent6619(int red, int green, int blue) {
    const int id = nchipID;
    if (Is990X(id)) return SetCurrent990X(red, green, blue);
    if (bLoad != 1) return 5;
    if (id == 22) {
        auto limit = [](int v) { return v > 511 ? 511 : v; };
        CURRW1_R = CURRW2_R = limit(red);
        CURRW1_G = CURRW2_G = limit(green);
        CURRW1_B = CURRW2_B = limit(blue);
        return 0;
    }
    for (int p : {red, green, blue})
        if (p < 0 || p > 100) return 7;
    const int r = ToCode(red), g = ToCode(green), b = ToCode(blue);
    // Has to compare before the members are overwritten; setting the same codes again leaves
    // m_n16to16DirectMode as it is.
    if (r != m_nCurrentR || g != m_nCurrentG || b != m_nCurrentB) m_n16to16DirectMode = 0;
    m_nCurrentR = r;
    m_nCurrentG = g;
    m_nCurrentB = b;
    const int ver = m_nVersionID;
    // Tests tied to a version come before the plain test of the same chip number, which would
    // otherwise take chip 6 at version 5 first. A number without a branch still gets the common
    // words below.
    if (id == 5)
        SetCurrent6619_9961(r, g, b);
    else if (id == 17)
        SetCurrent6619_9936(r, g, b);
    else if (id == 12)
        SetCurrent6619_9935B(r, g, b);
    else if (id == 8 && ver == 10)
        SetCurrent6619_9935_v10(r, g, b);
    else if (id == 8 && ver == 9)
        SetCurrent6619_9935_v9(r, g, b);
    else if (id == 8)
        SetCurrent6619_9935(r, g, b);
    else if ((id == 6 && ver == 5) || ((id == 4 || id == 10) && ver == 8))
        SetCurrent6619_9930_v5(r, g, b);
    else if (id == 20)
        SetCurrent6619_9931(r, g, b);
    else if (id == 6)
        SetCurrent6619_9930(r, g, b);
    else if (id == 7 || id == 11 || id == 9)
        SetCurrent6619_9919(r, g, b);
    else if (id == 4 || id == 10)
        SetCurrent6619_9929(r, g, b);
    PutCommon(1016, 0, 6, r);
    PutCommon(1016, 8, 14, g);
    PutCommon(1017, 0, 6, b);
    return 0;
}

int GetCurrent6619(int* red, int* green, int* blue) {
    const int id = nchipID;
    if (Is990X(id)) return GetCurrent990X(red, green, blue);
    if (bLoad != 1) return 5;
    int r = 0, g = 0, b = 0;
    if (id == 22) {
        r = CURRW1_R;
        g = CURRW1_G;
        b = CURRW1_B;
    } else {
        r = ToPercent(m_nCurrentR);
        g = ToPercent(m_nCurrentG);
        b = ToPercent(m_nCurrentB);
    }
    // A null pointer skips just that colour; when 5 is returned above, no output is written.
    if (red != nullptr) *red = r;
    if (green != nullptr) *green = g;
    if (blue != nullptr) *blue = b;
    return 0;
}
