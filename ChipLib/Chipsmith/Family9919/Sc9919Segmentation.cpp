// Segmentation of the 9919's slots into pieces: the high bits of column 0
// fill the time the lower bits leave free in each slot, so that each high
// bit's light over all sub-frames still equals its width times the
// sub-frames. Two to five slots are written out; six and more run the
// descriptor-driven engine.
#include "Sc9919.h"

namespace {

// Widths from the weights the ratio selects.
void Widths(int32_t* oe, int segLen, int nT, int nSub, const int32_t* bitTbl, int flag, int minOe,
            double ratio) {
    // The weights are copied into the shared BaseWeight9919 on each call, so the ratio of the
    // latest call decides what that table holds.
    OeCalc9919(oe, calcBaseWeight9919(ratio), segLen, nT, nSub, bitTbl, flag, minOe);
}

// Width of a bit; bits outside 0..15 have none.
int W(const int32_t* oe, int bit) {
    return bit >= 0 && bit <= 15 ? oe[bit] : 0;
}

// A view of the bit table and the records as sub-frame by column. It owns neither array, and its
// const methods still write through the record pointer.
class CGrid {
public:
    CGrid(Deconstrct9919* out, const int32_t* bits, int nT) : m_out(out), m_bits(bits), m_nT(nT) {}
    // A column outside the row yields 16, which W turns into width 0, so descriptors may name
    // column 16 for none.
    int B(int s, int c) const { return c >= 0 && c < m_nT ? m_bits[s * m_nT + c] : 16; }
    Deconstrct9919& R(int s, int c) const { return m_out[s * m_nT + c]; }
    // Leaves nWidth1 to the caller and the third piece as it was; readers must go by nPieces.
    void One(int s, int c, int bit, int col, int next) const {
        Deconstrct9919& r = R(s, c);
        r.nPieces = 1;
        r.nBit1 = bit;
        r.nCol1 = col;
        r.nBit2 = 16;
        r.nCol2 = 16;
        r.nWidth2 = 0;
        r.nNextBit = next;
    }
    void Two(int s, int c, int colA, int colB, int next) const {
        Deconstrct9919& r = R(s, c);
        r.nPieces = 2;
        r.nBit1 = B(s, colA);
        r.nBit2 = B(s, colB);
        r.nCol1 = colA;
        r.nCol2 = colB;
        r.nNextBit = next;
    }
    // The third piece shows the first piece's bit again: a low bit is split in two around the high
    // bit.
    void Three(int s, int c, int colA, int colB, int next) const {
        Two(s, c, colA, colB, next);
        Deconstrct9919& r = R(s, c);
        r.nPieces = 3;
        r.nBit3 = B(s, colA);
        r.nCol3 = colA;
    }

private:
    Deconstrct9919* m_out;
    const int32_t* m_bits;
    int m_nT;
};

// Rejects input before anything is written. 512 is the size of a bit table, and the slot count
// must be the one the routine is written for.
bool Usable(const Deconstrct9919* out, const int32_t* oe, int nT, int nSub, const int32_t* bits,
            int want) {
    return out != nullptr && oe != nullptr && bits != nullptr && nT == want && nSub > 0 &&
           nT * nSub <= 512;
}

// Slot 1 is laid out first, because the light it gives to the high bits of column 0 has to be
// known before slot 0 can be sized. The minimum of 2 * p leaves at least p for the first piece
// after p is split off for the third.
void TwoSlots(Deconstrct9919* out, int32_t* oe, int segLen, int nT, int n, const int32_t* bits,
              int flag, int p, double ratio, bool only15) {
    if (!Usable(out, oe, nT, n, bits, 2)) return;
    Widths(oe, segLen, nT, n, bits, flag, 2 * p, ratio);
    const CGrid g(out, bits, nT);
    int f = 0;
    for (int s = 0; s < n; ++s) {
        g.Three(s, 1, 1, 0, g.B(s, 0));
        Deconstrct9919& r = g.R(s, 1);
        r.nWidth1 = W(oe, g.B(s, 1)) - p;
        r.nWidth3 = p;
        if (f < r.nWidth1) f = W(oe, g.B(s, 1));
    }
    int sum[16] = {}, num[16] = {};
    for (int s = 0; s < n; ++s) {
        Deconstrct9919& r = g.R(s, 1);
        // Makes slot 1 equally long in each sub-frame, f + 2 * p. With p = 8, f = 200 and a low
        // bit of 100, the pieces are 92, 116 and 8, together 216. It needs the final f, hence the
        // separate loop.
        r.nWidth2 = f + p - r.nWidth1;
        const int b = g.B(s, 0);
        if (only15 ? b == 15 : (b >= 13 && b <= 15)) {
            sum[b] += r.nWidth2;
            ++num[b];
        }
    }
    for (int s = 0; s < n; ++s) {
        const int b = g.B(s, 0);
        g.One(s, 0, b, 0, g.B(s, 1));
        if (only15 ? b == 15 : (b >= 13 && b <= 15)) {
            const int cnt = num[b] < 1 ? 1 : num[b];
            // What slot 1 has not yet shown of the bit is spread evenly over its sub-frames. A bit
            // of width 1000 in 4 sub-frames with 480 already given gets (4000 - 480) / 4 = 880.
            g.R(s, 0).nWidth1 = (num[b] * W(oe, b) - sum[b]) / cnt;
        }
    }
}

// h of the three- and four-slot routines.
int Balance(int s1, int firstHigh, int n, int sb, int p, int f) {
    // The high light still to be placed plus the low bits of slot 1, per sub-frame, is the time
    // slots 0 and 1 share; half goes to each. With s1 = 40, firstHigh = 1000, n = 4 and sb = 360
    // that is 920, so 460 each. The floor p + f keeps the high piece of slot 1 at least p wide
    // beside the widest low bit.
    int h = (s1 + firstHigh * n - sb) / n;
    return h / 2 < p + f ? p + f : h / 2;
}

}  // namespace

void OeSegmentation2T9919(Deconstrct9919* out, int32_t* oe, int segLen, int nT, int nSub,
                          const int32_t* bits, int flag, int p, double ratio) {
    TwoSlots(out, oe, segLen, nT, nSub, bits, flag, p, ratio, false);
}

// Differs from the routine above in balancing bit 15 alone, not bits 13 to 15.
void OeSegmentation2T9919_oneFrm(Deconstrct9919* out, int32_t* oe, int segLen, int nT, int nSub,
                                 const int32_t* bits, int flag, int p, double ratio) {
    TwoSlots(out, oe, segLen, nT, nSub, bits, flag, p, ratio, true);
}

// Slots are sized from the back: slot 2 is filled to a common length, slot 1 gets the balanced
// length, and slot 0 takes the rest. In this order sb always holds the light column 0 has already
// received.
void OeSegmentation3T9919(Deconstrct9919* out, int32_t* oe, int segLen, int nT, int n,
                          const int32_t* bits, int flag, int p, double ratio) {
    if (!Usable(out, oe, nT, n, bits, 3)) return;
    Widths(oe, segLen, nT, n, bits, flag, p, ratio);
    const CGrid g(out, bits, nT);
    int f = 0, s1 = 0;
    for (int s = 0; s < n; ++s) {
        g.Two(s, 1, 2, 0, g.B(s, 1));
        Deconstrct9919& r = g.R(s, 1);
        r.nWidth1 = W(oe, g.B(s, 2));
        if (r.nWidth1 > f) f = r.nWidth1;
        s1 += r.nWidth1;
    }
    int gmax = 0;
    for (int s = 0; s < n; ++s) {
        g.Three(s, 2, 1, 0, g.B(s, 0));
        Deconstrct9919& r = g.R(s, 2);
        // The last piece is half the width of sub-frame 0's bit and so is the same in each
        // sub-frame; the first piece takes the difference.
        r.nWidth3 = W(oe, g.B(0, 1)) / 2;
        r.nWidth1 = W(oe, g.B(s, 1)) - r.nWidth3;
        if (W(oe, g.B(s, 1)) > gmax) gmax = W(oe, g.B(s, 1));
    }
    int sb = 0;
    for (int s = 0; s < n; ++s) {
        Deconstrct9919& r = g.R(s, 2);
        // Fills slot 2 to gmax + p, so even the sub-frame with the widest bit shows p of the high
        // bit.
        r.nWidth2 = gmax + p - r.nWidth1 - r.nWidth3;
        sb += r.nWidth2;
    }
    const int h = Balance(s1, W(oe, g.B(0, 0)), n, sb, p, f);
    for (int s = 0; s < n; ++s) {
        Deconstrct9919& r = g.R(s, 1);
        r.nWidth2 = h - r.nWidth1;
        sb += r.nWidth2;
    }
    for (int s = 0; s < n; ++s) {
        g.One(s, 0, g.B(s, 0), 0, g.B(s, 2));
        // By now sb includes the fills of slots 1 and 2, so this is the high bit's remaining light
        // per sub-frame.
        g.R(s, 0).nWidth1 = (W(oe, g.B(s, 0)) * n - sb) / n;
    }
}

// Works like the three-slot routine with one more filled slot. Slots 2 and 3 are settled first,
// then slots 0 and 1 share what column 0 has left.
void OeSegmentation4T9919(Deconstrct9919* out, int32_t* oe, int segLen, int nT, int n,
                          const int32_t* bits, int flag, int p, double ratio) {
    if (!Usable(out, oe, nT, n, bits, 4)) return;
    Widths(oe, segLen, nT, n, bits, flag, p, ratio);
    const CGrid g(out, bits, nT);
    int f1 = 0, s1 = 0, f2 = 0;
    for (int s = 0; s < n; ++s) {
        g.Two(s, 1, 3, 0, g.B(s, 2));
        Deconstrct9919& r = g.R(s, 1);
        r.nWidth1 = W(oe, g.B(s, 3));
        if (r.nWidth1 > f1) f1 = r.nWidth1;
        s1 += r.nWidth1;
    }
    for (int s = 0; s < n; ++s) {
        g.Two(s, 2, 2, 0, g.B(s, 1));
        Deconstrct9919& r = g.R(s, 2);
        r.nWidth1 = W(oe, g.B(s, 2));
        if (r.nWidth1 > f2) f2 = r.nWidth1;
    }
    for (int s = 0; s < n; ++s) {
        g.Three(s, 3, 1, 0, g.B(s, 0));
        Deconstrct9919& r = g.R(s, 3);
        r.nWidth3 = W(oe, g.B(0, 1)) / 2;
        r.nWidth1 = W(oe, g.B(s, 1)) - r.nWidth3;
    }
    // The high bit gets just p between the two halves here, which is why sb starts at n * p.
    for (int s = 0; s < n; ++s) g.R(s, 3).nWidth2 = p;
    int sb = n * p;
    for (int s = 0; s < n; ++s) {
        Deconstrct9919& r = g.R(s, 2);
        // Gives slot 2 the common length f2 + p, with at least p for the high bit.
        r.nWidth2 = f2 + p - r.nWidth1;
        sb += r.nWidth2;
    }
    const int h = Balance(s1, W(oe, g.B(0, 0)), n, sb, p, f1);
    for (int s = 0; s < n; ++s) {
        Deconstrct9919& r = g.R(s, 1);
        r.nWidth2 = h - r.nWidth1;
        sb += r.nWidth2;
    }
    for (int s = 0; s < n; ++s) {
        g.One(s, 0, g.B(s, 0), 0, g.B(s, 3));
        // Sub-frame 0's high bit stands for all, as in the call of Balance, so slot 0 has the same
        // length everywhere.
        g.R(s, 0).nWidth1 = (W(oe, g.B(0, 0)) * n - sb) / n;
    }
}

// Column 0 is spread over slots 0 to 2 and column 1 over slots 3 and 4. Slots 0, 1 and 3 last a
// fifth of the segment; slots 2 and 4 take up what each column still lacks.
void OeSegmentation5T9919(Deconstrct9919* out, int32_t* oe, int segLen, int nT, int n,
                          const int32_t* bits, int flag, int p, double ratio) {
    if (!Usable(out, oe, nT, n, bits, 5)) return;
    Widths(oe, segLen, nT, n, bits, flag, p, ratio);
    const CGrid g(out, bits, nT);
    const int d = segLen / 5;
    int sa = 0, q = 0, sc = 0;
    for (int s = 0; s < n; ++s) {
        g.One(s, 0, g.B(s, 0), 0, g.B(s, 4));
        g.R(s, 0).nWidth1 = d;
        sa += d;
    }
    for (int s = 0; s < n; ++s) {
        g.Two(s, 1, 4, 0, g.B(s, 3));
        Deconstrct9919& r = g.R(s, 1);
        r.nWidth1 = W(oe, g.B(s, 4));
        r.nWidth2 = d - r.nWidth1;
        sa += r.nWidth2;
    }
    for (int s = 0; s < n; ++s) {
        g.Two(s, 2, 3, 0, g.B(s, 1));
        Deconstrct9919& r = g.R(s, 2);
        r.nWidth1 = W(oe, g.B(s, 3));
        q += r.nWidth1;
    }
    for (int s = 0; s < n; ++s) {
        Deconstrct9919& r = g.R(s, 2);
        // Needs the complete q and sa, hence the second loop. With n = 4, a high bit of 1000, sa =
        // 3120 and q = 80, slot 2 lasts (80 + 4000 - 3120) / 4 = 240, and a low bit of 20 leaves
        // 220.
        r.nWidth2 = (q + W(oe, g.B(0, 0)) * n - sa) / n - r.nWidth1;
    }
    for (int s = 0; s < n; ++s) {
        g.One(s, 3, g.B(s, 1), 1, g.B(s, 2));
        g.R(s, 3).nWidth1 = d;
        sc += d;
    }
    for (int s = 0; s < n; ++s) {
        g.Three(s, 4, 2, 1, g.B(s, 0));
        Deconstrct9919& r = g.R(s, 4);
        r.nWidth1 = W(oe, g.B(s, 2)) / 2;
        // Column 1 has had d in slot 3; the rest goes between the halves of column 2.
        r.nWidth2 = (W(oe, g.B(s, 1)) * n - sc) / n;
        r.nWidth3 = W(oe, g.B(s, 2)) - r.nWidth1;
    }
}

// Goes through the slots in descriptor order and carries in sum the light a column has received so
// far. Slots that fill must therefore come before the slot that balances the same column.
void OeSegmentation9T9919Engine(Deconstrct9919* out, int32_t* oe, int segLen, int nT, int n,
                                const int32_t* bits, int flag, int p, const oeapartdes* des,
                                double ratio) {
    if (des == nullptr || !Usable(out, oe, nT, n, bits, nT) || nT < 1 || nT > 16) return;
    Widths(oe, segLen, nT, n, bits, flag, p, ratio);
    const CGrid g(out, bits, nT);
    const int d = segLen / nT;
    int sum = 0;
    for (int c = 0; c < nT; ++c) {
        // A slot opens with the column the descriptor before it announced; slot 0 takes it from
        // the last descriptor, as the sequence wraps around.
        const int pc = des[c == 0 ? nT - 1 : c - 1].nCol;
        const int c2 = des[c].nCol2;
        // A slot without a second column starts a new running sum, so light given to an earlier
        // column is not charged to the next.
        if (c2 == 16) sum = 0;
        const bool balance = des[c].bBalance == 1;
        for (int s = 0; s < n; ++s) {
            const int next = g.B(s, des[c].nCol);
            Deconstrct9919& r = g.R(s, c);
            switch (des[c].nKind) {
                case 1:
                    g.One(s, c, g.B(s, pc), pc, next);
                    r.nWidth1 = balance ? W(oe, g.B(s, pc)) : d;
                    sum += r.nWidth1;
                    break;
                case 2:
                    g.Two(s, c, pc, c2, next);
                    r.nWidth1 = W(oe, g.B(s, pc));
                    if (balance) {
                        // With a bit of 3000, n = 8 and a sum of 16192, each sub-frame gets (24000
                        // - 16192) / 8 = 976. The sum is left unchanged, so all sub-frames divide
                        // the same rest.
                        r.nWidth2 = (W(oe, g.B(0, c2)) * n - sum) / n;
                    } else {
                        // Fills the slot to d: for a segment of 8192 and 8 slots d is 1024, and a
                        // first piece of 24 leaves 1000.
                        r.nWidth2 = d - r.nWidth1;
                        sum += r.nWidth2;
                    }
                    break;
                case 3:
                    g.Three(s, c, pc, c2, next);
                    // The halves may differ by one; the third piece is the remainder, so an odd
                    // width is not cut short.
                    r.nWidth1 = W(oe, g.B(s, pc)) / 2;
                    r.nWidth2 = (W(oe, g.B(s, c2)) * n - sum) / n;
                    r.nWidth3 = W(oe, g.B(s, pc)) - r.nWidth1;
                    break;
                default:
                    break;
            }
        }
    }
}

// The engine reads one descriptor per slot, so a slot count other than the table's length would
// run past its end; such a call returns with nothing written.
#define ENGINE_ROUTINE(name, table)                                                                \
    void name(Deconstrct9919* out, int32_t* oe, int segLen, int nT, int nSub, const int32_t* bits, \
              int flag, int p, double ratio) {                                                     \
        if (nT != static_cast<int>(sizeof(table) / sizeof(table[0]))) return;                      \
        OeSegmentation9T9919Engine(out, oe, segLen, nT, nSub, bits, flag, p, table, ratio);        \
    }

// These routines differ only in their table, so the layout of a slot count is changed in its
// descriptors and not here.
ENGINE_ROUTINE(OeSegmentation6T9919, Sc9919ApartDes6T)
ENGINE_ROUTINE(OeSegmentation7T9919, Sc9919ApartDes7T)
ENGINE_ROUTINE(OeSegmentation8T9919, Sc9919ApartDes8T)
ENGINE_ROUTINE(OeSegmentation9T9919, Sc9919ApartDes9T)
ENGINE_ROUTINE(OeSegmentation10T9919, Sc9919ApartDes10T)
ENGINE_ROUTINE(OeSegmentation13T9919, Sc9919ApartDes13T)
