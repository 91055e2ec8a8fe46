// Main blocks of the 9935 at versions 10 and 9, and the two earlier version-9
// programs no dispatcher selects.
#include "MainPart9935Family.h"
#include "MainPartBlocks.h"

using namespace mainpart;
using namespace mainpart9935;

namespace {

// Generates four variants of one 196-word program, and the enum value passed to Generate is all
// that tells them apart. Generate takes the shared quantities, settles the loop length, and fills
// a CProgram with the shared head and body, a line section for version 10 or 9, and the tail. The
// two earlier version-9 variants are made as patches over the finished version-9 words, so a
// change to Lines9New or to the shared body reaches them too wherever the patch does not overwrite
// it. The image is written once, at the end.
enum class ERoutine { V10, V9New, V9Kl, V9 };

// Converting a double outside the int range is undefined in C++, so such values give 0. NaN fails
// both comparisons and gives 0 as well.
int Trunc(double x) {
    return (x < 2147483647.0 && x > -2147483648.0) ? static_cast<int>(x) : 0;
}

// Spans in steps of the SCLK multiple, rounded to the nearer step.
int Rounded(int units) {
    const int s = nSclk_mode + 1;
    // With s = 2 and 9 units the candidates are 9 * 2 = 18 and 2 * Trunc(5.0) = 10, so 18 is
    // returned. For units of 0 or more and s of at least 1 the first candidate is not the smaller
    // one.
    return Max(units * s, s * Trunc(static_cast<double>(units) / s + 0.5));
}

// Must run after Quantities, whose loopLength stays in force for the row forms except in the V9
// routine in modes 6, 7 and 8. In the other modes this is the first value the field gets.
void LoopLength(SQuant& q, ERoutine r) {
    const int s = nSclk_mode + 1;
    if (q.rowForm) {
        if (r == ERoutine::V9 && q.mode678) {
            // Brings the shift length to a multiple of s. With 8 line groups, 20 shift units and s
            // = 2 the candidates are 18 and 2 * Trunc(11.0) = 22, so the loop is 22 where
            // Quantities had 21.
            const int groupSpan =
                Max((q.lineGroups + 1) * s, s * Trunc((q.shiftUnits + 1.0) / s + 0.5));
            q.loopLength = Max(q.rowSpan + 1, groupSpan);
        }
        return;
    }
    // Every version-9 program shares this rule; only version 10 rounds.
    if (r != ERoutine::V10 && q.mode2) {
        // Holds for mode 2 only; in the remaining shift modes version 9 goes through Rounded as
        // well. With lineBase 17 and 9 shift units this gives 18, where Rounded(10) at s = 2 would
        // give 20.
        q.loopLength = Max(q.lineBase + 1, q.shiftUnits + 1);
        return;
    }
    // The floor of lineBase + 1 keeps loop - base - 1 in the line sections from going negative.
    q.loopLength = Max(q.lineBase + 1, Rounded(q.shiftUnits + 1));
    // Can only lengthen the loop. V9Kl and V9 leave mode 15 at the general length.
    if (q.mode == 15 && (r == ERoutine::V10 || r == ERoutine::V9New))
        q.loopLength = Max(q.loopLength, LineCount15() + 1);
}

// Mind the argument order: the mode 2 value comes last, the reverse of the usual conditional
// expression.
int Pick(bool mode2, int other, int inMode2) {
    return mode2 ? inMode2 : other;
}

void Lines10(CProgram& p, const SQuant& q) {
    const int loop = q.loopLength, span = q.rowSpan, sclk = nSclk_mode;
    const int base = q.lineBase;
    const bool m2 = q.mode2;
    // A doubled address that is ORed with bits from 0x800 upwards, so it has to stay below 0x800
    // or it would change those bits.
    const int ls = 2 * LS9929ADDR + 232;
    if (q.rowForm) {
        p.Set(113, {0x6F91,
                    0x0319,
                    K(loop - 1, 0x15),
                    0x2267,
                    0x046B,
                    0x10F3,
                    0x2708,
                    0x004F,
                    0xFFFF,
                    K(loop - 1, 0x15),
                    0x2000 | (2 * (FIXOEADDR - 8)),
                    0x046B,
                    K(LS9929ADDR, 0x11),
                    0x0C89,
                    K(loop - 1, 0x15),
                    0x2147,
                    0x046B,
                    0x10D3,
                    0x0069,
                    K(3 * span + LS9737ADDR, 0x19),
                    K(loop - span - 1, 0x15),
                    0x2000 | ls,
                    0x046B,
                    K(span - 1, 0x15),
                    (q.mode678 ? 0x1800 : 0x800) | ls,
                    0x0AE7,
                    0x028F,
                    0x05CF});
        // span already contains the factor sclk + 1, so the product holds it twice: 8 groups at
        // SCLK mode 1 make span 16 and a field of 32. Above bit 10 there is room for values up to
        // 63.
        p.Set(141, {q.mode678 ? 0x02E7 : 0x0AE7, q.mode678 ? 0x02E7 : 0x0AE7, 0x05AB,
                    Sh((sclk + 1) * span, 10, 0x33), Sh(sclk + 1, 10, 0x313), K(loop - 1, 0x15),
                    0x2000 | (2 * (FIXOEADDR - 4)), 0x046B, 0x044F});
        p.Run(150, 169, 0xFFFF);
        return;
    }
    // The loop is divided into two runs, each packed less one. With loop = 20 and base = 17 the
    // counts are 2 and 16, which stand for 3 + 17 = 20. Changing one count alone breaks that sum.
    p.Set(113, {0x060F,
                0xFFFF,
                0xFFFF,
                0xFFFF,
                0xFFFF,
                0xFFFF,
                0xFFFF,
                0xFFFF,
                0x07CF,
                K(LS9929ADDR, 0x11),
                K(LS9737ADDR + (m2 ? 1 : 3), 0x9),
                K(loop - base - 1, 0x15),
                0x2000 | (2 * (FIXOEADDR - 8)),
                0x046B,
                Sh(base - 1, 7, 0x15),
                (m2 ? 0x800 : 0x1800) | (2 * (FIXOEADDR - 8)),
                Pick(m2, 0x0957, 0x1957),
                0x10AB,
                0x0C99,
                K(loop - base - 1, 0x15),
                0x2267,
                0x046B,
                0x02CF,
                0x07CF,
                0x018F,
                Sh(base - 1, 7, 0x15),
                Pick(m2, 0x1A67, 0x0A67),
                Pick(m2, 0x0957, 0x1957),
                0x10AB,
                0x12B3,
                K(loop - base - 1, 0x15),
                0x2000 | (2 * (FIXOEADDR - 4)),
                0x046B,
                Sh(base - 1, 7, 0x15),
                Pick(m2, 0x1B28, 0x0B28),
                Pick(m2, 0x0957, 0x1957),
                0x10AB,
                0x054F,
                0x0319,
                0x6F91,
                K(loop - 6, 0x15),
                Pick(m2, 0x1A67, 0x0A67),
                Pick(m2, 0x0069, 0x0029),
                Pick(m2, 0x0947, 0x1947),
                0x04EB,
                0x0215,
                Pick(m2, 0x1A67, 0x0A67),
                Pick(m2, 0x70E9, 0x70A9),
                Pick(m2, 0x0957, 0x1957),
                0x10EB,
                0x12B3,
                0x0319,
                0x2033,
                0x054F,
                0xFFFF,
                0xFFFF,
                0xFFFF});
}

// Both forms fill words 113 to 169 completely. Kl later overwrites single words by index, so
// inserting or removing a value here would shift what those patches hit.
void Lines9New(CProgram& p, const SQuant& q) {
    const int loop = q.loopLength, span = q.rowSpan, sclk = nSclk_mode;
    const int base = q.lineBase;
    const bool m2 = q.mode2, r678 = q.mode678;
    const int ls = 2 * LS9929ADDR + 256;
    if (q.rowForm) {
        p.Set(113, {0x6F91,
                    0x0299,
                    K(loop - 1, 0x15),
                    0x2267,
                    0x046B,
                    0x10F3,
                    0x2708,
                    0x004F,
                    0xFFFF,
                    0x0071,
                    K(4 * (sclk + 1) * span - 1, 0x9),
                    K(loop - span - 1, 0x15),
                    0x2000 | ls,
                    0x046B,
                    K(span - 1, 0x15),
                    (r678 ? 0x1800 : 0x800) | ls,
                    K(LS9737ADDR, 0x19),
                    0x0967,
                    r678 ? 0x0167 : 0x0967,
                    r678 ? 0x0167 : 0x0967,
                    0x0433,
                    r678 ? Sh(3 * sclk, 11, ls) : ls,
                    r678 ? Sh(sclk, 11, 0x167) : 0x0167,
                    0x0167,
                    0x0167,
                    0x028F,
                    0x05CF,
                    Sh(sclk, 10, 0x33),
                    0x0413,
                    Sh(sclk + 1, 10, 0x3AB),
                    0x0523,
                    0x1099,
                    0x1099,
                    0x1089,
                    K(loop - 1, 0x15),
                    K(LS9929ADDR, 0x11),
                    r678 ? 0x1A67 : 0x0B47,
                    K(LS9929ADDR + (r678 ? 3 : 1), 0x11),
                    r678 ? 0x0947 : 0x1947,
                    0x0147,
                    0x0147,
                    K(LS9929ADDR, 0x11),
                    Sh(3 * sclk, 11, r678 ? 0x267 : 0x347),
                    K(LS9929ADDR + (r678 ? 7 : 5), 0x11),
                    Sh(sclk, 11, 0x147),
                    0x0147,
                    0x0147,
                    0x072B,
                    0x02CF,
                    0x05CF,
                    0x02CF,
                    0x1053,
                    0x1089,
                    Sh(sclk + 1, 12, 0x133),
                    0x1099,
                    0x018F,
                    0xFFFF});
        return;
    }
    // Word 127 divides base by the SCLK multiple in integers: 8 / 1 and 17 / 2 both give 8, packed
    // as 7.
    p.Set(113, {0x03CF,
                0xFFFF,
                0xFFFF,
                0xFFFF,
                0xFFFF,
                0xFFFF,
                0xFFFF,
                0x07CF,
                0xFFFF,
                0x1099,
                K(LS9929ADDR, 0x11),
                K(loop - base - 1, 0x15),
                0x2267,
                0x046B,
                Sh(base / (sclk + 1) - 1, 7, 0x15),
                Pick(m2, 0x1A67, 0x0A67),
                K(LS9737ADDR + (m2 ? 1 : 3), 0x9),
                Pick(m2, 0x0957, 0x1957),
                K(LS9929ADDR, 0x11),
                0x112B,
                0x1273,
                0x050F,
                0x068F});
    p.Run(136, 144, 0x1099);
    p.Set(145, {0x0319, 0x6F91, K(loop - 6, 0x15), Pick(m2, 0x1A67, 0x0A67),
                Pick(m2, 0x0069, 0x0029), Pick(m2, 0x0947, 0x1947), 0x04EB, 0x0215,
                Pick(m2, 0x1A67, 0x0A67), Pick(m2, 0x70E9, 0x70A9), Pick(m2, 0x0957, 0x1957),
                0x10EB, 0x12B3, 0x0319, 0x2033, 0x054F});
    p.Run(161, 169, 0xFFFF);
}

// The earlier version-9 programs: words 10 to 63 outside the port modes and
// the line-section words they change.
void Kl(CProgram& p, const SQuant& q, bool v9) {
    const int tA = q.tWordA, tB = q.tWordB;
    // Modes 2, 10 and 11 keep the body as it is, so there V9Kl yields the same program as V9New.
    // Words 21 to 43 are kept in every mode at this step.
    if (!q.mode2 && !q.mode1011) {
        p.Set(10, {v9 ? q.fix1Word : Sh(OE_FIX1LEN, 11, 0x358), tA, tB, 0xB001, 0x1017, 0xC001,
                   0x1017, q.fix4Word, 0x068F, tA, tB});
        p.Set(44, {q.fix1Word, tA, tB, 0xB001, 0x1017, 0xC001, 0x1017, 0x0BB0, 0x8001});
        p.Set(53, {0x02CF, 0x05CF, 0x04CF, 0x3037, 0x0BBE, 0x02CF, 0x001F, 0x001F, 0x07CF, tA, tB});
    }
    if (!v9) return;
    // These positions hold one of the three values in some mode, and the comparison leaves a word
    // alone where the mode put something else. The loop must follow the rewrite above, which is
    // what places 0x3037 in word 56. No replacement equals a value tested later, so a word changes
    // at most once.
    for (int k : {14, 16, 22, 26, 32, 34, 48, 50, 56, 65, 67, 73, 82, 87, 90}) {
        uint16_t& w = p.At(k);
        if (w == 0x1017) w = 0x1087;
        if (w == 0x1037) w = 0x1187;
        if (w == 0x3037) w = 0x3187;
    }
    const bool m2 = q.mode2, r678 = q.mode678;
    const int sclk = nSclk_mode;
    if (q.rowForm) {
        p.Run(113, 120, 0xFFFF);
        p.Set(122, {0x0079});
        p.Set(129, {K(LS9737ADDR, 0x11), 0x0947, r678 ? 0x0147 : 0x0947, r678 ? 0x0147 : 0x0947,
                    0x0423});
        // Drops the 3 * sclk part that Lines9New packed above the address; at SCLK mode 0 the word
        // stays the same.
        if (r678) p.Set(134, {2 * LS9929ADDR + 256});
        p.Set(135, {0x0147, 0x0147, 0x0147});
        p.Set(140, {Sh(sclk, 10, 0x23)});
        p.Set(143, {0x0533});
        if (r678) {
            p.Set(149, {0x1B47});
            p.Set(155, {Sh(3 * sclk, 11, 0x347)});
        }
        return;
    }
    p.Set(113, {0xFFFF});
    p.Set(120, {0xFFFF});
    p.Set(125, {0x2347});
    p.Set(128,
          {Pick(m2, 0x1B47, 0x0B47), K(LS9737ADDR + (m2 ? 1 : 3), 0x11), Pick(m2, 0x0AC7, 0x1AC7)});
    p.Set(135, {0x1099});
    p.Set(145, {0x0299, 0x76D1});
    p.Set(148, {Pick(m2, 0x1B47, 0x0B47)});
    p.Set(153, {Pick(m2, 0x1B47, 0x0B47), Pick(m2, 0x7729, 0x76E9), Pick(m2, 0x0AA7, 0x1AA7)});
    p.Set(158, {0x0299, 0x1033});
}

// LoopLength has to come before the line section and Tail, which both pack the length. Kl has to
// come after Body and Lines9New, or they would overwrite its patches.
void Generate(ERoutine r, int totalSubframes, int scanNum) {
    SQuant q = Quantities(totalSubframes, scanNum);
    LoopLength(q, r);
    CProgram p;
    Head(p, q);
    Body(p, q);
    if (r == ERoutine::V10)
        Lines10(p, q);
    else
        Lines9New(p, q);
    if (r == ERoutine::V9Kl || r == ERoutine::V9) Kl(p, q, r == ERoutine::V9);
    Tail(p, q);
    p.Store();
}

}  // namespace

// Marks the parameters these routines ignore as used. It expands to one expression without a final
// semicolon, so the call supplies it; totalSubframes and scanNum are left out because Generate
// receives them.
#define UNUSED_BLOCK_ARGS                                                                   \
    (void)tNum, (void)reserved, (void)fix0Len, (void)fix1Len, (void)fix2Len, (void)fix3Len, \
        (void)fix4Len, (void)fixLenSum, (void)totalSubframes2

int GenMainPart9935_v10(MAIN_PART_ARGS) {
    UNUSED_BLOCK_ARGS;
    Generate(ERoutine::V10, totalSubframes, scanNum);
    return 0;
}

int GenMainPart9935_v9_new(MAIN_PART_ARGS) {
    UNUSED_BLOCK_ARGS;
    Generate(ERoutine::V9New, totalSubframes, scanNum);
    return 0;
}

int GenMainPart9935_v9_kl(MAIN_PART_ARGS) {
    UNUSED_BLOCK_ARGS;
    Generate(ERoutine::V9Kl, totalSubframes, scanNum);
    return 0;
}

// Applies both stages of Kl and has its own loop length rule in modes 6, 7 and 8.
int GenMainPart9935_v9(MAIN_PART_ARGS) {
    UNUSED_BLOCK_ARGS;
    Generate(ERoutine::V9, totalSubframes, scanNum);
    return 0;
}
