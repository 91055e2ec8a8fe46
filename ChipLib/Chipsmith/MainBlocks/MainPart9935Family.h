#pragma once
// What the 196-word programs of the 9935 versions 9 and 10, the 9935B and the
// 9936 share: the quantities of one call and the words outside the line
// section.
#include <initializer_list>

#include "MainPartWords.h"

namespace mainpart9935 {

constexpr int kWords = 196;

// v above bit `shift`, c below it; only bit 16 and up are lost.
inline uint16_t Sh(int v, int shift, int c) {
    return static_cast<uint16_t>((static_cast<uint32_t>(v) << shift) | static_cast<uint32_t>(c));
}

// The program of one call, written to the image at once.
class CProgram {
public:
    CProgram() {
        for (uint16_t& w : m_w) w = mainpart::kEmpty;
    }
    void Set(int first, std::initializer_list<int> values) {
        for (int v : values) At(first++) = static_cast<uint16_t>(v);
    }
    void Run(int first, int last, int v) {
        for (int k = first; k <= last; ++k) At(k) = static_cast<uint16_t>(v);
    }
    uint16_t& At(int k) { return (k >= 0 && k < kWords) ? m_w[k] : m_spare; }
    // The first `words` words into the program area.
    void Store(int words = kWords) const {
        for (int k = 0; k < words && k < kWords; ++k) mainpart::Put(k, m_w[k]);
    }

private:
    uint16_t m_w[kWords];
    uint16_t m_spare = 0;
};

struct SQuant {
    int mode;
    bool mode2, mode1011, mode678;
    bool rowForm;  // modes 6, 7, 8, 10 and 11
    int sub;       // sub-frames per refresh
    int shiftUnits, lineBase, txProduct;
    int lineGroups, rowSpan, loopLength;
    int spanWord[4];
    int tWordA, tWordB, scanWord, subframeWord, fix1Word, fix4Word, shiftWord;
};

// Everything but the shift form's loop length, which each routine sets.
SQuant Quantities(int totalSubframes, int scanNum);
// Lines of mode 15: ceil((ceil(lines / 8) x 6 + 8) / 16).
int LineCount15();
// Words 0 to 9.
void Head(CProgram& p, const SQuant& q);
// Words 10 to 112 of the port modes and the other modes, and of modes 6, 7
// and 8 where they follow the other modes.
void Body(CProgram& p, const SQuant& q);
// Words 170 to 195.
void Tail(CProgram& p, const SQuant& q);

}  // namespace mainpart9935
