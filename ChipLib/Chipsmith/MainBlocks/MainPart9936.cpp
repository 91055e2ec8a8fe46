// Main blocks of the 9935B and the 9936: the program of the 9936 New routine,
// the 9935B's differences in the row modes, and the earlier 9936 program.
#include "MainPart9935Family.h"
#include "MainPartBlocks.h"

using namespace mainpart;
using namespace mainpart9935;

namespace {

// The three entry points at the end run the same Generate and differ by this value alone. It
// matters in modes 6, 7 and 8: New and Old replace words 20 to 112 through RowBody, and New and B
// write two words at the start of the image. In the other modes all three give the same program.
enum class ERoutine { New, B, Old };

// The value for mode 2 comes last, so a call reads as the usual word followed by its mode 2
// replacement.
int Pick(bool mode2, int other, int inMode2) {
    return mode2 ? inMode2 : other;
}

// Writes the program from word 113 to word 169 in one of two layouts. The row form needs rowSpan
// and the loop length as Quantities left it; the other form needs the loop length Generate has
// raised to at least 9.
void Lines(CProgram& p, const SQuant& q) {
    const int loop = q.loopLength, span = q.rowSpan;
    const bool m2 = q.mode2, m1011 = q.mode1011;
    if (q.rowForm) {
        // The list holds 37 words, 113 to 149, and the run below starts at 150. Adding or removing
        // a word means moving that start too. The counts go in less one: a loop length of 9 gives
        // K(8, 0x15), which is 0x115.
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
                    0x2000 | (2 * (FIXOEADDR - 16)),
                    0x046B,
                    K(LS9929ADDR, 0x11),
                    0x0E89,
                    K(loop - 1, 0x15),
                    0x2147,
                    0x046B,
                    0x10D3,
                    0x0069,
                    K(3 * span + LS9737ADDR, 0x19),
                    K(loop - span - 1, 0x15),
                    0x2328,
                    0x046B,
                    K(span - 1, 0x15),
                    m1011 ? 0x0B28 : 0x1B28,
                    0x0AE7,
                    0x028F,
                    0x05CF,
                    m1011 ? 0x0AE7 : 0x02E7,
                    m1011 ? 0x0AE7 : 0x02E7,
                    0x05AB,
                    Sh((nSclk_mode + 1) * span, 10, 0x33),
                    Sh(nSclk_mode + 1, 10, 0x313),
                    K(loop - 1, 0x15),
                    0x2000 | (2 * (FIXOEADDR - 12)),
                    0x046B,
                    0x044F});
        p.Run(150, 169, 0xFFFF);
        return;
    }
    // The loop length is at least 9 here, so the count cannot fall below 0. The same word closes
    // three of the repeated groups below.
    const int back = Sh(loop - 9, 7, 0x19);
    // These 50 words fill 113 to 162, which is why the run after them starts at 163.
    p.Set(113, {0x0315,
                0x6F91,
                Sh(loop - 8, 7, 0x9),
                0x0319,
                Pick(m2, 0x5433, 0x5C33),
                Pick(m2, 0x1A57, 0x0A57),
                Pick(m2, 0x0A67, 0x1A67),
                0x1093,
                0x02CF,
                0x06CF,
                0x044F,
                0x0319,
                0x70E9,
                Pick(m2, 0x1A57, 0x0A57),
                Pick(m2, 0x0967, 0x1967),
                0x10B3,
                0x13AB,
                0x0315,
                0x202B,
                0x044F,
                K(LS9929ADDR, 0x11),
                K(LS9737ADDR + (m2 ? 1 : 3), 0x9),
                0x1015,
                back,
                0x2257,
                0x1073,
                0x0399,
                Pick(m2, 0x1A57, 0x0A57),
                Pick(m2, 0x0967, 0x1967),
                0x10B3,
                0x0E95,
                back,
                0x2257,
                0x1073,
                0x0399,
                Pick(m2, 0x1A57, 0x0A57),
                Pick(m2, 0x0967, 0x1967),
                0x10B3,
                0x11EB,
                0x028F,
                0x048F,
                0x1095,
                back,
                0x2257,
                0x1073,
                0x0399,
                Pick(m2, 0x1A57, 0x0A57),
                Pick(m2, 0x0967, 0x1967),
                0x10B3,
                0x044F});
    p.Run(163, 169, 0xFFFF);
}

// Words 20 to 112 of the 9936 programs in modes 6, 7 and 8.
void RowBody(CProgram& p, const SQuant& q, bool old) {
    const int tx2 = 2 * TXADDR + 2;
    // 36 words, 20 to 55; the fill below continues at 56.
    p.Set(20, {0x068B,         0x02CF, 0x021F,   0x05CF,     K(6 * q.sub - 12, 0xD),
               q.scanWord,     0x021F, 0x080B,   0x001F,     0x4346,
               0xF001,         0x0817, q.tWordA, q.tWordB,   0xB001,
               0x1017,         0x030F, 0x05CF,   0x054F,     0x048F,
               0xC001,         0x1017, 0x0BB0,   0x8001,     0x3037,
               0x0BBE,         0x05CB, 0x1A5B,   q.scanWord, 0x021F,
               q.subframeWord, 0x0783, 0x001F,   0x3346,     0x0B7C,
               0x037C});
    p.Run(56, 98, 0xFFFF);
    if (old) {
        p.Run(99, 111, 0xFFFF);
    } else {
        // Thirteen words, 99 to 111, the same range the old program fills with 0xFFFF. A loop just
        // one longer than the shift units takes the plain 0x1, because S(-1, 0x1) would wrap to
        // 0xFFF9. With a loop five longer the word is S(3, 0x1), or 0x19. The transmit product is
        // split by 15: 100 gives a quotient of 6, stored as 5, and a remainder of 10.
        const int units = q.shiftUnits;
        p.Set(99,
              {S(units, 0x5), q.loopLength == units + 1 ? 0x1 : S(q.loopLength - units - 2, 0x1),
               0x094E, K(q.txProduct / 15 - 1, 0x1D), 0x7800 | tx2, 0x047B,
               Sh(q.txProduct % 15, 11, tx2), q.lineGroups > units ? 0x0950 : 0x0150, 0xFFFF,
               K(units, 0x15), 0x2310, 0x046B, 0x06CF});
    }
    p.Set(112, {0xFFFF});
}

void Generate(ERoutine r, int totalSubframes, int scanNum) {
    SQuant q = Quantities(totalSubframes, scanNum);
    if (!q.rowForm) {
        // Lines subtracts 8 and 9 from this length, hence the floor of 9. Mode 15 may need more,
        // for its line count plus one. The row form keeps the length from Quantities.
        q.loopLength = Max(q.shiftUnits + 1, 9);
        if (q.mode == 15) q.loopLength = Max(q.loopLength, LineCount15() + 1);
    }
    CProgram p;
    Head(p, q);
    Body(p, q);
    // Must follow Body, so that the row words are the ones that stand in 20 to 112. The 9935B
    // keeps what Body wrote there.
    if (q.mode678 && r != ERoutine::B) RowBody(p, q, r == ERoutine::Old);
    Lines(p, q);
    Tail(p, q);
    p.Store();
    // Absolute image words, written in the row modes only.
    if (q.mode678 && r != ERoutine::Old) {
        const bool b = r == ERoutine::B;
        // These indexes count from the start of the image, not from PROGRAMADDR as program words
        // do. The old routine leaves both words as they were.
        usMain[1] = b ? 0x40BE : 0x40B0;
        usMain[2] = b ? 0x40EE : 0x40A9;
    }
}

}  // namespace

// The entry points share one parameter list but use just totalSubframes and scanNum; the casts
// keep the compiler quiet about the others. Each name here must exist in MAIN_PART_ARGS.
#define UNUSED_BLOCK_ARGS                                                                   \
    (void)tNum, (void)reserved, (void)fix0Len, (void)fix1Len, (void)fix2Len, (void)fix3Len, \
        (void)fix4Len, (void)fixLenSum, (void)totalSubframes2

int GenMainPart9936_New(MAIN_PART_ARGS) {
    UNUSED_BLOCK_ARGS;
    Generate(ERoutine::New, totalSubframes, scanNum);
    return 0;
}

int GenMainPart9935B(MAIN_PART_ARGS) {
    UNUSED_BLOCK_ARGS;
    Generate(ERoutine::B, totalSubframes, scanNum);
    return 0;
}

int GenMainPart9936(MAIN_PART_ARGS) {
    UNUSED_BLOCK_ARGS;
    Generate(ERoutine::Old, totalSubframes, scanNum);
    return 0;
}
