// Check bits of the 973x code words: a (15,11) Hamming code over eleven data
// positions, q13 carried through unchanged.
#include <cmath>

#include "RowDecoder.h"
#include "configDLL6619.h"

namespace {

// Plain form: one word; doubled form: q0..q7 in A, q8..q15 in B.
void TreatWord(int a, int b, bool doubled) {
    int q[16];
    for (int k = 0; k < 16; ++k) {
        uint16_t v = 0;
        if (!doubled)
            GetBit16(a, k, k, &v, false, false);
        else
            GetBit16(k < 8 ? a : b, k % 8, k % 8, &v, false, true);
        q[k] = v & 1;
    }
    q[6] = q[0] ^ q[1] ^ q[2] ^ q[3] ^ q[4] ^ q[5] ^ q[8];
    q[7] = q[0] ^ q[1] ^ q[2] ^ q[3] ^ q[9] ^ q[10] ^ q[11];
    q[14] = q[0] ^ q[1] ^ q[4] ^ q[5] ^ q[9] ^ q[10] ^ q[12];
    q[15] = q[0] ^ q[2] ^ q[4] ^ q[8] ^ q[9] ^ q[11] ^ q[12];
    for (int k = 0; k < 16; ++k) {
        const uint16_t v = static_cast<uint16_t>(q[k]);
        if (!doubled)
            SetBit16(a, k, k, v, false, false);
        else
            SetBit16(k < 8 ? a : b, k % 8, k % 8, v, false, true);
    }
}

enum class Pattern { P4, P4x3, P1, D8, D8x3, D2, R8, R8x3, G2 };

int Blocks(int start, int end, int size) {
    return end > start ? (end - start) / size : 0;
}

void Traverse(Pattern p) {
    const int l29 = LS9929ADDR;
    const int l37 = LS9737ADDR;
    switch (p) {
        case Pattern::P4:
        case Pattern::P4x3: {
            const int n = Blocks(l29, FIXOEADDR, 4);
            const int words = p == Pattern::P4 ? 1 : 3;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < words; ++j) TreatWord(l29 + 4 * i + 3 - j, 0, false);
            break;
        }
        case Pattern::P1: {
            const int n = Blocks(l37, FLEXOEADDR, 1);
            for (int i = 0; i < n; ++i) TreatWord(l37 + i, 0, false);
            break;
        }
        case Pattern::D8:
        case Pattern::D8x3:
        case Pattern::R8:
        case Pattern::R8x3: {
            const bool low = p == Pattern::D8 || p == Pattern::D8x3;
            const int base = low ? l29 : l37;
            const int n = low ? Blocks(l29, FIXOEADDR, 8) : Blocks(l37, FLEXOEADDR, 8);
            const int words = (p == Pattern::D8 || p == Pattern::R8) ? 1 : 3;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < words; ++j)
                    TreatWord(base + 8 * i + 7 - j, base + 8 * i + 3 - j, true);
            break;
        }
        case Pattern::D2: {
            const int n = Blocks(l37, FLEXOEADDR, 2);
            for (int i = 0; i < n; ++i) TreatWord(l37 + 2 * i, l37 + 2 * i + 1, true);
            break;
        }
        case Pattern::G2: {
            // Bounded by the total line, not by the region end.
            const int g =
                m_n9739Mode == 7 ? static_cast<int>(16.0 / std::pow(2.0, m_nRowChargeMode)) : 8;
            if (g < 1 || m_nTotalLine <= 0) break;
            const int64_t n = 5 * ((static_cast<int64_t>(m_nTotalLine) + g - 1) / g);
            // Pairs past the image end are not there; stop at it.
            for (int64_t i = 0; i < n && l37 + 2 * i + 1 < kImageWords; ++i) {
                const int a = l37 + 2 * static_cast<int>(i);
                TreatWord(a, a + 1, true);
            }
            break;
        }
    }
}

void Force(std::initializer_list<int> words, bool mapped) {
    for (int k : words) {
        if (mapped)
            SetBit16(FIXOEADDR + k, 3, 15, 31, false, false);
        else
            SetBit16Direct(FIXOEADDR + k, 3, 15, 31);
    }
}

}  // namespace

void dealCRC973x() {
    const int id = nchipID;
    const int ver = m_nVersionID;
    const int mode = m_n9739Mode;
    const bool m678 = mode == 6 || mode == 7 || mode == 8;
    const bool m1011 = mode == 10 || mode == 11;
    auto run = [&](Pattern a678, Pattern b678, bool has1011, Pattern a1011, Pattern b1011) {
        if (m678) {
            Traverse(a678);
            Traverse(b678);
        } else if (m1011 && has1011) {
            Traverse(a1011);
            Traverse(b1011);
        }
    };
    if (id == 22) return;
    if ((id == 8 && (ver == 7 || ver == 9 || ver == 10)) || id == 12 || id == 17) {
        Force({8, 9, 10}, false);
        run(Pattern::P4, Pattern::P1, true, Pattern::P4x3, Pattern::P1);
    } else if (id == 20) {
        run(Pattern::D8, Pattern::G2, false, Pattern::D8, Pattern::G2);
    } else if (id == 6 || (id == 4 && ver == 8) || id == 13 || (id == 10 && ver == 8)) {
        Force({8, 9, 10, 11}, false);
        run(Pattern::D8, Pattern::D2, true, Pattern::D8x3, Pattern::D2);
    } else if (id == 9) {
        Force({8, 9, 10, 11, 12}, false);
        run(Pattern::P4, Pattern::P1, false, Pattern::P4, Pattern::P1);
    } else if ((id == 7 || id == 11) && nSclk_mode == 1) {
        Force({8, 9, 10, 11, 12}, false);
        run(Pattern::D8, Pattern::D2, false, Pattern::D8, Pattern::D2);
    } else if ((id == 4 && ver != 3) || id == 10) {
        Force({1, 2, 3}, true);
        run(Pattern::D8, Pattern::R8, true, Pattern::D8x3, Pattern::R8x3);
    }
}
