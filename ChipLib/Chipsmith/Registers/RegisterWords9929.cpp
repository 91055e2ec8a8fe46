// Register words of the 9929 chips: the mode's codes in every register set
// and the colour values of the layout.
#include "RegisterWords.h"
#include "configDLL6619.h"

using namespace regwords;

namespace {

// With v3 set, the fixed colour values of modes 2, 10 and 11 are left out, and slot 7 is filled in
// modes 6 to 8.
void Gen9929(bool v3) {
    const SModeCodes c = ModeCodes();
    const int b = LS9929ADDR;
    if (Modes1011()) {
        for (int j : {0, 4}) Put(b + j, 0, 5, c.code);
        for (int j : {16, 20}) Put(b + j, 0, 3, c.U);
        for (int j : {24, 28}) Put(b + j, 0, 3, c.P);
        for (int j : {32, 36}) Put(b + j, 4, 4, c.F);
        for (int j = 5; j <= 7; ++j) {
            Put(b + j, 0, 5, c.code, true);
            Put(b + 16 + j, 0, 3, c.U, true);
            Put(b + 24 + j, 0, 3, c.P, true);
            Put(b + 32 + j, 4, 4, c.F, true);
        }
        if (!v3) FixedColourValue();
    } else if (Modes678()) {
        for (int j = 0; j < 8; ++j) {
            // Slot 3 is left alone. Slot 7 never gets the plain codes: for v3 it takes just the
            // line step in bit 5 and U, both doubled.
            if (j != 3 && j != 7) {
                Put(b + j, 0, 5, c.code);
                Put(b + 16 + j, 0, 3, c.U);
                Put(b + 24 + j, 0, 3, c.P);
                Put(b + 32 + j, 4, 4, c.F);
            } else if (j == 7 && v3) {
                Put(b + 7, 5, 5, c.L, true);
                Put(b + 23, 0, 3, c.U, true);
            }
        }
        HeldColourValue(8, true);
    } else if (m_n9739Mode == 2) {
        PutMode2Codes(b, c);
        if (!v3) {
            const bool none = ColourPulse(0) == 63;
            // The same values as in FixedColourValue, but one word each, at 52 and 56.
            Put(b + 52, 3, 5, none ? 0 : 4);
            Put(b + 56, 0, 5, none ? 0 : 36);
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            Put(b + i, 0, 5, c.code);
            Put(b + 8 + i, 0, 3, c.U);
            Put(b + 12 + i, 0, 3, c.P);
            Put(b + 16 + i, 4, 4, c.F);
        }
        // Factor 4 puts the colour fields at words 52 to 54 and 56 to 58, clear of the code words,
        // which end at 18.
        HeldColourValue(4, false);
    }
}

}  // namespace

int Gen9929Para9929() {
    Gen9929(false);
    return 0;
}

int Gen9929Para9929_v3() {
    Gen9929(true);
    return 0;
}
