// Per-colour register fields. Most chips keep one register per setting in the
// driver-chip region from LS9929ADDR, one word per colour slot in blocks of
// four (eight in the double modes, with a second copy in slots 4-6); the
// 9961, the 9919 family and the 9931 have layouts of their own, and the 9832
// keeps MCup and SelVds outside the image.
#include "ColourFields.h"

#include <algorithm>

#include "NeighbourServices.h"
#include "configDLL6619.h"

// The fields from here to m_nShutB are filled by the 9931 branches alone: a setter stores what it
// is about to write, a getter reloads them from the image. The image words stay the authority.
int32_t m_nMCupR = 0, m_nMCupG = 0, m_nMCupB = 0;
int32_t m_nSelVdsR = 0, m_nSelVdsG = 0, m_nSelVdsB = 0;
int32_t m_nBlSelR = 0, m_nBlSelG = 0, m_nBlSelB = 0;
// Despite the name these hold the 9931's Iges values; SetIges and GetIges pair them with word 955.
int32_t m_nBLSel1R = 0, m_nBLSel1G = 0, m_nBLSel1B = 0;
int32_t m_nShutR = 0, m_nShutG = 0, m_nShutB = 0;

namespace {

// One entry per register layout, not per chip: several ids share an entry, and id 8 falls under
// Old9935 or New9935 depending on its version.
enum class EGroup { Generic, G9930, Old9935, New9935, G9961, G9919, G9931, G9832 };

// Group of the configured chip; the 9832 has its own MCup and SelVds only.
EGroup GroupOf(bool ownOn9832) {
    const int id = nchipID;
    const int ver = m_nVersionID;
    // MCup and SelVds pass true here. BlSel, Iges and Shut pass false, so on the 9832 they use the
    // Generic registers.
    if (id == 22) return ownOn9832 ? EGroup::G9832 : EGroup::Generic;
    if (id == 5) return EGroup::G9961;
    if (id == 7 || id == 11 || id == 9) return EGroup::G9919;
    if (id == 20) return EGroup::G9931;
    // Ids 4 and 10 have this layout in version 8 only; in any other version they fall through to
    // Generic.
    if (id == 6 || id == 13 || ((id == 4 || id == 10) && ver == 8)) return EGroup::G9930;
    if (id == 8) return (ver == 9 || ver == 10) ? EGroup::New9935 : EGroup::Old9935;
    if (id == 12 || id == 17) return EGroup::New9935;
    return EGroup::Generic;
}

bool Loaded() {
    return bLoad == 1;
}

bool InModes(std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), m_n9739Mode) != modes.end();
}

bool DoubleModes() {
    return InModes({6, 7, 8});
}

bool SingleModes() {
    // Mode 2 belongs to this set, yet WriteRegister, ReadRegister and SingleFor9935 also test for
    // it alone, so a change to the list has to be checked against those three.
    return InModes({2, 10, 11});
}

// The 9935 in version 9 keeps some registers two further on.
int V9(int r, int r9) {
    // V9(12, 14) gives 14 for id 8 in version 9 and 12 otherwise, including ids 12 and 17, which
    // share the New9935 group.
    return (nchipID == 8 && m_nVersionID == 9) ? r9 : r;
}

bool AllIn(int r, int g, int b, int lo, int hi) {
    // Both bounds are inclusive. The setters test before they write, because Write casts to 16
    // bits without a check and SetShut uses the values as indexes into pt5.
    return r >= lo && r <= hi && g >= lo && g <= hi && b >= lo && b <= hi;
}

void Put(int* out, int value) {
    // A caller may pass null for a colour it does not need.
    if (out != nullptr) *out = value;
}

void PutThree(int* red, int* green, int* blue, const int v[3]) {
    Put(red, v[0]);
    Put(green, v[1]);
    Put(blue, v[2]);
}

void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

int Direct(int addr, int low, int high) {
    // An address outside the image reads as 0 instead of indexing past usMain.
    if (addr < 0 || addr >= kImageWords) return 0;
    // The mask has high - low + 1 one bits. For bits 2 to 5 it is 15, so a word of 53 gives (53 >>
    // 2) & 15 = 13.
    return (usMain[addr] >> low) & ((1 << (high - low + 1)) - 1);
}

int Logical(int addr, int low, int high) {
    // Starts at 0 so that the result is defined even if the call stores nothing.
    uint16_t v = 0;
    GetBit16(addr, low, high, &v, false, false);
    return v;
}

int Read(bool viaBitField, int addr, int low, int high) {
    return viaBitField ? Logical(addr, low, high) : Direct(addr, low, high);
}

// Red, green, blue into the written order and back.
void ToWritten(int r, int g, int b, int x[3]) {
    // The outputs start as the unchanged inputs, so the order stays red, green, blue wherever the
    // exchange leaves them alone.
    uint16_t p = static_cast<uint16_t>(r), q = static_cast<uint16_t>(g),
             s = static_cast<uint16_t>(b);
    GetExchangeSeq(static_cast<uint16_t>(r), static_cast<uint16_t>(g), static_cast<uint16_t>(b), &p,
                   &q, &s);
    x[0] = p;
    x[1] = q;
    x[2] = s;
}

void FromWritten(const int x[3], int out[3]) {
    uint16_t r = static_cast<uint16_t>(x[0]), g = static_cast<uint16_t>(x[1]),
             b = static_cast<uint16_t>(x[2]);
    // This has to undo the exchange in ToWritten; otherwise a getter would hand back the colours
    // in a different order from the one given to the setter.
    GetExchangeSeqGet(static_cast<uint16_t>(x[0]), static_cast<uint16_t>(x[1]),
                      static_cast<uint16_t>(x[2]), &r, &g, &b);
    out[0] = r;
    out[1] = g;
    out[2] = b;
}

// Shut value of a 5-bit code: the index of the code in pt5.
int ShutValue(int code) {
    // A code that is not in pt5 gives 32, one above the largest value SetShut accepts. If a code
    // occurs twice, the lower index is returned.
    return static_cast<int>(std::find(pt5, pt5 + 32, code) - pt5);
}

// Whether the 9935 groups write one value only in the current mode.
bool SingleFor9935(EGroup g, bool mcup) {
    if (g == EGroup::New9935 || mcup) return SingleModes();
    // Apart from MCup, the older 9935 writes a single value in mode 2 only; in modes 10 and 11 it
    // still writes three words.
    return m_n9739Mode == 2;
}

// Writes field low-high of register r: the written-order values x, or in the
// single-value modes of the generic and 9930 groups the red value.
void WriteRegister(EGroup g, int r, int low, int high, const int x[3], int red, bool mcup = false) {
    const int l = LS9929ADDR;
    if (g == EGroup::Generic || g == EGroup::G9930) {
        if (DoubleModes()) {
            // Blocks are eight words apart here and each value is written twice. Register 12, slot
            // 1 goes to LS9929ADDR + 97 and + 101; outside these modes it would be + 49.
            for (int c = 0; c < 3; ++c) {
                Write(l + 8 * r + c, low, high, x[c]);
                Write(l + 8 * r + 4 + c, low, high, x[c]);
            }
        } else if (SingleModes()) {
            // In mode 2 the Generic group keeps four-word blocks and zeroes the field in slots 1
            // and 2. The 9930 group in mode 2, and both groups in modes 10 and 11, use eight-word
            // blocks with the red value in slots 0 and 4.
            if (g == EGroup::Generic && m_n9739Mode == 2) {
                Write(l + 4 * r, low, high, red);
                Write(l + 4 * r + 1, low, high, 0);
                Write(l + 4 * r + 2, low, high, 0);
            } else {
                Write(l + 8 * r, low, high, red);
                Write(l + 8 * r + 4, low, high, red);
            }
        } else {
            for (int c = 0; c < 3; ++c) Write(l + 4 * r + c, low, high, x[c]);
        }
        return;
    }
    if (SingleFor9935(g, mcup)) {
        // The first value in written order is used, which need not be red. Slots 1 and 2 keep
        // their old contents.
        Write(l + 4 * r, low, high, x[0]);
        return;
    }
    for (int c = 0; c < 3; ++c) Write(l + 4 * r + c, low, high, x[c]);
}

// Reads field low-high of register r back as red, green, blue. viaBitField
// serves the single-value reads of the generic and 9930 groups.
void ReadRegister(EGroup g, int r, int low, int high, bool viaBitField, int out[3],
                  bool shutCodes = false) {
    const int l = LS9929ADDR;
    auto decode = [shutCodes](int v) { return shutCodes ? ShutValue(v) : v; };
    if ((g == EGroup::Generic || g == EGroup::G9930) && SingleModes()) {
        // The block width has to follow the same choice as WriteRegister, or the read lands in
        // another register: register 12 starts at + 48 with width 4 and at + 96 with width 8.
        const int w = (g == EGroup::Generic && m_n9739Mode == 2) ? 4 : 8;
        const int v = decode(Read(viaBitField, l + w * r, low, high));
        out[0] = out[1] = out[2] = v;
        return;
    }
    const int w = ((g == EGroup::Generic || g == EGroup::G9930) && DoubleModes()) ? 8 : 4;
    int x[3];
    // In the double modes only slots 0 to 2 are read; the copy in slots 4 to 6 is not compared.
    // viaBitField has no effect on this path.
    for (int c = 0; c < 3; ++c) x[c] = decode(Direct(l + w * r + c, low, high));
    FromWritten(x, out);
    // WriteRegister fills just one slot in these modes, so one value is reported for all three
    // colours.
    if (g == EGroup::New9935 && SingleModes()) out[1] = out[2] = out[0];
}

// Clears the direct-image flag when the values differ from the current ones.
template <typename Getter>
void ClearIfChanged(Getter get, int r, int g, int b) {
    // Zeros stand for the current values when the getter returns without storing anything.
    int cur[3] = {0, 0, 0};
    get(&cur[0], &cur[1], &cur[2]);
    // Setters must call this before their first write; afterwards the getter would return the new
    // values and no change would be seen. The flag is only ever cleared here, not set.
    if (cur[0] != r || cur[1] != g || cur[2] != b) m_n16to16DirectMode = 0;
}

// Words of red, green and blue on the 9919 and 9917.
constexpr int kWords9919A[3] = {930, 932, 934};
// Each colour owns a pair of words, red 930 and 931. The first holds SelVds and a one-bit BlSel,
// the second MCup and, in version 12, the full BlSel.
constexpr int kWords9919B[3] = {931, 933, 935};

// SetShut and GetShut both take the register number from here, which keeps reads and writes on the
// same register.
int ShutRegister(EGroup g) {
    switch (g) {
        case EGroup::Old9935:
            return 26;
        case EGroup::New9935:
            return V9(25, 27);
        case EGroup::Generic:
            // With control card 3 the Generic register is 16, but only outside the double and
            // single modes.
            return (m_nControlCardId == 3 && !DoubleModes() && !SingleModes()) ? 16 : 17;
        default:
            return 17;
    }
}

}  // namespace

// ---- MCup ------------------------------------------------------------------

int SetMCup(int red, int green, int blue) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    // The 9931 reaches 32 because its value combines one MCup bit with a Shut value of up to 31.
    if (!AllIn(red, green, blue, 0, id == 20 ? 32 : 7)) return 6;
    // Two bits on the 9919: a larger value would spill into the next field.
    if ((id == 7 || id == 11) && !AllIn(red, green, blue, 0, 3)) return 6;
    ClearIfChanged(GetMCup, red, green, blue);
    const EGroup g = GroupOf(true);
    const int v[3] = {red, green, blue};
    switch (g) {
        case EGroup::G9832:
            return AllIn(red, green, blue, 0, 1) ? 0 : 6;
        case EGroup::G9919:
            if (id != 9)
                for (int c = 0; c < 3; ++c) Write(kWords9919B[c], 4, 5, v[c]);
            return 0;
        case EGroup::G9931: {
            // The value is split into a bit for "at least 1" and a Shut value one lower: 5 becomes
            // bit 1 and Shut 4, 32 becomes bit 1 and Shut 31, 0 becomes 0 and 0.
            m_nMCupR = red >= 1 ? 1 : 0;
            m_nMCupG = green >= 1 ? 1 : 0;
            m_nMCupB = blue >= 1 ? 1 : 0;
            Write(961, 12, 14, m_nMCupR | m_nMCupG << 1 | m_nMCupB << 2);
            // This overwrites whatever Shut was set before. The maximum with 0 keeps an MCup of 0
            // from passing -1, which SetShut would refuse.
            SetShut(std::max(red - 1, 0), std::max(green - 1, 0), std::max(blue - 1, 0));
            return 0;
        }
        case EGroup::G9961:
            // The 9961 takes the red value for all three words; green and blue are range-checked
            // but not stored.
            for (int c = 0; c < 3; ++c) Write(LS9929ADDR + 16 + c, 0, 2, red);
            return 0;
        default: {
            int x[3];
            ToWritten(red, green, blue, x);
            WriteRegister(g, g == EGroup::New9935 ? 6 : 4, 0, 2, x, red, true);
            return 0;
        }
    }
}

int GetMCup(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    const EGroup g = GroupOf(true);
    int out[3] = {0, 0, 0};
    switch (g) {
        case EGroup::G9832:
            // The caller's variables are left as they were, since this branch has no value to
            // report.
            return 0;
        case EGroup::G9919:
            for (int c = 0; c < 3; ++c) out[c] = Logical(kWords9919B[c], 4, 5);
            break;
        case EGroup::G9931: {
            const int bits = Logical(961, 12, 14);
            m_nMCupR = bits & 1;
            m_nMCupG = (bits >> 1) & 1;
            m_nMCupB = (bits >> 2) & 1;
            int shut[3] = {0, 0, 0};
            // Adding the Shut value reverses the split in SetMCup: bit 1 and Shut 4 give 5. A
            // separate SetShut call therefore also changes what is returned here.
            GetShut(&shut[0], &shut[1], &shut[2]);
            out[0] = m_nMCupR + shut[0];
            out[1] = m_nMCupG + shut[1];
            out[2] = m_nMCupB + shut[2];
            break;
        }
        case EGroup::G9961:
            out[0] = out[1] = out[2] = Logical(LS9929ADDR + 16, 0, 2);
            break;
        default:
            ReadRegister(g, g == EGroup::New9935 ? 6 : 4, 0, 2, true, out);
            break;
    }
    PutThree(red, green, blue, out);
    return 0;
}

// ---- SelVds ----------------------------------------------------------------

int SetSelVds(int red, int green, int blue) {
    const int id = nchipID;
    // These three chips are handed over before the load and range checks, so the result code is
    // the one SetSelVds990X returns.
    if (id == 14 || id == 15 || id == 16) return SetSelVds990X(red, green, blue);
    if (!Loaded()) return 5;
    if (!AllIn(red, green, blue, 0, 3)) return 6;
    ClearIfChanged(GetSelVds, red, green, blue);
    const EGroup g = GroupOf(true);
    const int v[3] = {red, green, blue};
    switch (g) {
        case EGroup::G9832:
            SEL_VDS_R = red;
            SEL_VDS_G = green;
            SEL_VDS_B = blue;
            return 0;
        case EGroup::G9919:
            // The 9919 family has no 0 here: it is stored as 1, and GetSelVds reads a stored 0 as
            // 1, so setting 0 reads back as 1.
            for (int c = 0; c < 3; ++c) Write(kWords9919A[c], 8, 9, v[c] == 0 ? 1 : v[c]);
            return 0;
        case EGroup::G9931:
            m_nSelVdsR = red;
            m_nSelVdsG = green;
            m_nSelVdsB = blue;
            // Two bits per colour from bit 6 up: 1, 2, 3 packs to 1 + 8 + 48 = 57, which GetSelVds
            // takes apart with the same shifts.
            Write(962, 6, 11, red | green << 2 | blue << 4);
            return 0;
        case EGroup::G9961:
            for (int c = 0; c < 3; ++c) Write(LS9929ADDR + 48 + c, 0, 1, red);
            return 0;
        default: {
            int x[3];
            ToWritten(red, green, blue, x);
            // SelVds occupies bits 0 and 1 of this register; BlSel uses bits 2 to 5 of the same
            // one, so the field limits keep the two apart.
            WriteRegister(g, g == EGroup::New9935 ? V9(12, 14) : 12, 0, 1, x, red);
            return 0;
        }
    }
}

int GetSelVds(int* red, int* green, int* blue) {
    const int id = nchipID;
    if (id == 14 || id == 15 || id == 16) return GetSelVds990X(red, green, blue);
    if (!Loaded()) return 5;
    const EGroup g = GroupOf(true);
    int out[3] = {0, 0, 0};
    switch (g) {
        case EGroup::G9832:
            out[0] = SEL_VDS_R;
            out[1] = SEL_VDS_G;
            out[2] = SEL_VDS_B;
            break;
        case EGroup::G9919:
            for (int c = 0; c < 3; ++c) {
                const int v = Logical(kWords9919A[c], 8, 9);
                out[c] = v == 0 ? 1 : v;
            }
            break;
        case EGroup::G9931: {
            const int bits = Logical(962, 6, 11);
            m_nSelVdsR = bits & 3;
            m_nSelVdsG = (bits >> 2) & 3;
            m_nSelVdsB = (bits >> 4) & 3;
            out[0] = m_nSelVdsR;
            out[1] = m_nSelVdsG;
            out[2] = m_nSelVdsB;
            break;
        }
        case EGroup::G9961:
            out[0] = out[1] = out[2] = Logical(LS9929ADDR + 48, 0, 1);
            break;
        default:
            ReadRegister(g, g == EGroup::New9935 ? V9(12, 14) : 12, 0, 1, true, out);
            break;
    }
    PutThree(red, green, blue, out);
    return 0;
}

// ---- BlSel -----------------------------------------------------------------

int SetBlSel(int red, int green, int blue) {
    if (!Loaded()) return 5;
    if (!AllIn(red, green, blue, 0, 15)) return 6;
    ClearIfChanged(GetBlSel, red, green, blue);
    const EGroup g = GroupOf(false);
    const int v[3] = {red, green, blue};
    const int l = LS9929ADDR;
    int x[3];
    ToWritten(red, green, blue, x);
    switch (g) {
        case EGroup::G9919:
            for (int c = 0; c < 3; ++c) {
                // Outside version 12 this bit is all that is kept, so any BlSel from 1 to 15 reads
                // back as 1.
                Write(kWords9919A[c], 0, 0, v[c] != 0 ? 1 : 0);
                if (m_nVersionID == 12) {
                    // Version 12 also stores the whole value in two parts: 13 puts 1 in bit 0 and
                    // 6 in bits 11 to 13, and GetBlSel rebuilds 6 * 2 + 1 = 13.
                    Write(kWords9919B[c], 0, 0, v[c] & 1);
                    Write(kWords9919B[c], 11, 13, v[c] >> 1);
                }
            }
            return 0;
        case EGroup::G9931:
            m_nBlSelR = red;
            m_nBlSelG = green;
            m_nBlSelB = blue;
            // Four bits per colour fill bits 0 to 11; MCup has bits 12 to 14 of the same word.
            Write(961, 0, 11, red | green << 4 | blue << 8);
            return 0;
        case EGroup::G9961:
            for (int c = 0; c < 3; ++c) {
                // Each of the three written-order values has a field of its own, repeated over
                // three words. The third is split, since only two bits are free for it at + 64: 13
                // leaves 1 there and 3 at + 72.
                Write(l + 48 + c, 2, 5, x[0]);
                Write(l + 64 + c, 0, 3, x[1]);
                Write(l + 64 + c, 4, 5, x[2] & 3);
                Write(l + 72 + c, 4, 5, x[2] >> 2);
            }
            return 0;
        case EGroup::G9930: {
            // The 9930 holds BlSel twice, whole and split: 13 is written as 13 to registers 12 and
            // 18, then as 1 to bits 4 and 5 of register 18 and 3 to bits 0 and 1 of register 15.
            const int low[3] = {x[0] & 3, x[1] & 3, x[2] & 3};
            const int high[3] = {x[0] >> 2, x[1] >> 2, x[2] >> 2};
            WriteRegister(g, 12, 2, 5, x, red);
            WriteRegister(g, 18, 0, 3, x, red);
            WriteRegister(g, 18, 4, 5, low, red & 3);
            WriteRegister(g, 15, 0, 1, high, red >> 2);
            return 0;
        }
        case EGroup::Old9935:
        case EGroup::New9935: {
            const bool older = g == EGroup::Old9935;
            // The value goes to three registers, whose numbers depend on the group; the last is
            // the one SelVds uses, hence bits 2 to 5.
            const int ra = older ? 2 : 4, rb = older ? 3 : 5, rc = older ? 12 : V9(12, 14);
            if (SingleFor9935(g, false)) {
                // The newer chips spread the three values over the three
                // registers; the older ones give each the first.
                Write(l + 4 * ra, 0, 3, x[0]);
                Write(l + 4 * rb, 0, 3, older ? x[0] : x[1]);
                Write(l + 4 * rc, 2, 5, older ? x[0] : x[2]);
                return 0;
            }
            WriteRegister(g, ra, 0, 3, x, red);
            WriteRegister(g, rb, 0, 3, x, red);
            WriteRegister(g, rc, 2, 5, x, red);
            return 0;
        }
        default:
            WriteRegister(g, 12, 2, 5, x, red);
            return 0;
    }
}

int GetBlSel(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    const EGroup g = GroupOf(false);
    const int l = LS9929ADDR;
    int out[3] = {0, 0, 0};
    switch (g) {
        case EGroup::G9919:
            for (int c = 0; c < 3; ++c) {
                if (m_nVersionID == 12) {
                    const int w = usMain[kWords9919B[c]];
                    out[c] = ((w >> 11) & 7) * 2 | (w & 1);
                } else {
                    out[c] = Logical(kWords9919A[c], 0, 0);
                }
            }
            break;
        case EGroup::G9931: {
            const int bits = Logical(961, 0, 11);
            m_nBlSelR = bits & 15;
            m_nBlSelG = (bits >> 4) & 15;
            m_nBlSelB = (bits >> 8) & 15;
            out[0] = m_nBlSelR;
            out[1] = m_nBlSelG;
            out[2] = m_nBlSelB;
            break;
        }
        case EGroup::G9961: {
            // The third value is put together from its two halves, 3 << 2 | 1 = 13. Word + 66 is
            // the last of the three copies that SetBlSel writes.
            const int x[3] = {Logical(l + 48, 2, 5), Logical(l + 64, 0, 3),
                              Logical(l + 72, 4, 5) << 2 | Logical(l + 66, 4, 5)};
            FromWritten(x, out);
            break;
        }
        case EGroup::Old9935:
            ReadRegister(g, 2, 0, 3, false, out);
            break;
        case EGroup::New9935:
            if (SingleModes()) {
                // These modes keep one value per register, so the three come from the first words
                // of registers 4, 5 and 12, or 14 in version 9, and then go back into colour
                // order.
                const int x[3] = {Direct(l + 16, 0, 3), Direct(l + 20, 0, 3),
                                  Direct(l + 4 * V9(12, 14), 2, 5)};
                FromWritten(x, out);
            } else {
                ReadRegister(g, 4, 0, 3, false, out);
            }
            break;
        default:
            // Register 12 alone is read; the further copies that SetBlSel makes on the 9930 are
            // not consulted.
            ReadRegister(g, 12, 2, 5, false, out);
            break;
    }
    PutThree(red, green, blue, out);
    return 0;
}

// ---- Iges ------------------------------------------------------------------

int SetIges(int red, int green, int blue) {
    if (!Loaded()) return 5;
    const EGroup g = GroupOf(false);
    // The 9931 has four bits per colour for Iges, the other layouts two.
    if (!AllIn(red, green, blue, 0, g == EGroup::G9931 ? 15 : 3)) return 6;
    // The 9919 family stores no Iges: a value in range is accepted, and neither the image nor the
    // direct-image flag changes.
    if (g == EGroup::G9919) return 0;
    ClearIfChanged(GetIges, red, green, blue);
    switch (g) {
        case EGroup::G9931:
            m_nBLSel1R = red;
            m_nBLSel1G = green;
            m_nBLSel1B = blue;
            Write(955, 0, 11, red | green << 4 | blue << 8);
            return 0;
        case EGroup::G9961:
            for (int c = 0; c < 3; ++c) Write(LS9929ADDR + 72 + c, 2, 3, red);
            return 0;
        default: {
            int x[3];
            ToWritten(red, green, blue, x);
            const int r = g == EGroup::Old9935 ? 25 : (g == EGroup::New9935 ? V9(24, 26) : 15);
            // On the Generic and 9930 groups this is register 15, where the 9930 also keeps the
            // upper BlSel bits in bits 0 and 1. Iges must stay within bits 2 and 3.
            WriteRegister(g, r, 2, 3, x, red);
            return 0;
        }
    }
}

int GetIges(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    const EGroup g = GroupOf(false);
    int out[3] = {0, 0, 0};
    switch (g) {
        case EGroup::G9919:
            return 0;
        case EGroup::G9931: {
            const int bits = Logical(955, 0, 11);
            m_nBLSel1R = bits & 15;
            m_nBLSel1G = (bits >> 4) & 15;
            m_nBLSel1B = (bits >> 8) & 15;
            out[0] = m_nBLSel1R;
            out[1] = m_nBLSel1G;
            out[2] = m_nBLSel1B;
            break;
        }
        case EGroup::G9961:
            out[0] = out[1] = out[2] = Logical(LS9929ADDR + 72, 2, 3);
            break;
        default: {
            const int r = g == EGroup::Old9935 ? 25 : (g == EGroup::New9935 ? V9(24, 26) : 15);
            ReadRegister(g, r, 2, 3, false, out);
            break;
        }
    }
    PutThree(red, green, blue, out);
    return 0;
}

// ---- Shut ------------------------------------------------------------------

int SetShut(int red, int green, int blue) {
    if (!Loaded()) return 5;
    // This check has to come before pt5 is indexed below.
    if (!AllIn(red, green, blue, 0, 31)) return 6;
    const EGroup g = GroupOf(false);
    if (g == EGroup::G9919) return 0;
    ClearIfChanged(GetShut, red, green, blue);
    if (g == EGroup::G9931) {
        m_nShutR = red;
        m_nShutG = green;
        m_nShutB = blue;
        // The 9931 stores the plain values, five bits each, without the pt5 codes. GetMCup adds
        // them to its bits, so this write changes its result too.
        Write(958, 0, 14, red | green << 5 | blue << 10);
        return 0;
    }
    int x[3];
    // The other layouts store the code from pt5, not the value. The codes are looked up first and
    // then put into written order.
    ToWritten(pt5[red], pt5[green], pt5[blue], x);
    if (g == EGroup::G9961) {
        for (int c = 0; c < 3; ++c) Write(LS9929ADDR + 76 + c, 0, 4, x[c]);
        return 0;
    }
    // The last argument must be the code as well, because the single-value modes write it instead
    // of x.
    WriteRegister(g, ShutRegister(g), 0, 4, x, pt5[red]);
    return 0;
}

int GetShut(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    const EGroup g = GroupOf(false);
    int out[3] = {0, 0, 0};
    switch (g) {
        case EGroup::G9919:
            return 0;
        case EGroup::G9931: {
            const int bits = Logical(958, 0, 14);
            m_nShutR = bits & 31;
            m_nShutG = (bits >> 5) & 31;
            m_nShutB = (bits >> 10) & 31;
            out[0] = m_nShutR;
            out[1] = m_nShutG;
            out[2] = m_nShutB;
            break;
        }
        case EGroup::G9961: {
            int x[3];
            // Each code is turned back into its index before the colours are reordered.
            for (int c = 0; c < 3; ++c) x[c] = ShutValue(Logical(LS9929ADDR + 76 + c, 0, 4));
            FromWritten(x, out);
            break;
        }
        default:
            // The final true makes ReadRegister translate the stored codes through ShutValue;
            // without it the raw codes would be returned.
            ReadRegister(g, ShutRegister(g), 0, 4, false, out, true);
            break;
    }
    PutThree(red, green, blue, out);
    return 0;
}
