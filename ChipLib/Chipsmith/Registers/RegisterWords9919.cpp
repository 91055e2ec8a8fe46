// Register words of the 9917 and 9919: the colour words copied into the nine
// register sets in the chip's colour order, and the scan count.
#include "RegisterWords.h"
#include "configDLL6619.h"

using namespace regwords;

namespace {

constexpr int kSets = 9;

struct STriple {
    uint16_t w[3];
};

STriple Permuted(int red, int green, int blue) {
    STriple t{
        {static_cast<uint16_t>(red), static_cast<uint16_t>(green), static_cast<uint16_t>(blue)}};
    GetExchangeSeq(Order(), t.w[0], t.w[1], t.w[2], &t.w[0], &t.w[1], &t.w[2]);
    return t;
}

int Word(int w) {
    return (w >= 0 && w < kImageWords) ? usMain[w] : 0;
}

// Single rate: first registers at offsets 0-2, second at 4-6 of each set;
// set `eSet` takes its first registers from e when given.
void CopySingle(const STriple& a, const STriple& bt, const STriple* e, int eSet) {
    const int base = LS9929ADDR;
    for (int k = 0; k < kSets; ++k) {
        const STriple& first = (e != nullptr && k == eSet) ? *e : a;
        for (int i = 0; i < 3; ++i) {
            Store(base + 8 * k + i, Word(first.w[i]));
            Store(base + 8 * k + 4 + i, Word(bt.w[i]));
        }
    }
}

// Double rate: a register becomes its doubled high byte and, four words on,
// its doubled low byte.
void CopyDouble(const STriple& a, const STriple& bt, const STriple* e, int eSet) {
    const int base = LS9929ADDR;
    for (int k = 0; k < kSets; ++k) {
        const int set = base + 16 * k;
        const STriple& first = (e != nullptr && k == eSet) ? *e : a;
        for (int i = 0; i < 3; ++i) {
            Store(set + i, GetDoubleValue(static_cast<uint16_t>(Read(first.w[i], 8, 15))));
            Store(set + 4 + i, GetDoubleValue(static_cast<uint16_t>(Read(first.w[i], 0, 7))));
        }
        for (int i = 0; i < 3; ++i) {
            Store(set + 8 + i, GetDoubleValue(static_cast<uint16_t>(Read(bt.w[i], 8, 15))));
            Store(set + 12 + i, GetDoubleValue(static_cast<uint16_t>(Read(bt.w[i], 0, 7))));
        }
    }
}

void ScanWord() {
    if (!Modes678()) return;
    const int w = LS9929ADDR + 8 * nSclk_mode + 7;
    const bool doubled = nSclk_mode == 1;
    Put(w, 0, 5, m_nScan - 1, doubled);
    if (m_n9739Mode == 8 && m_nScan > 7) Put(w, 0, 5, 7, doubled);
}

void Gen9919(bool v12) {
    for (int w : {931, 933, 935}) Put(w, 8, 8, m_nNew9919);
    const STriple a = Permuted(930, 932, 934);
    const STriple bt = Permuted(931, 933, 935);
    STriple e{};
    if (v12) e = Permuted(927, 928, 929);
    if (nSclk_mode == 0)
        CopySingle(a, bt, v12 ? &e : nullptr, 2);
    else
        CopyDouble(a, bt, v12 ? &e : nullptr, 1);
    ScanWord();
}

}  // namespace

int Gen9929Para9919() {
    Gen9919(false);
    return 0;
}

int Gen9929Para9919_v12() {
    Gen9919(true);
    return 0;
}

int Gen9929Para9917() {
    CopySingle(Permuted(930, 932, 934), Permuted(931, 933, 935), nullptr, -1);
    ScanWord();
    return 0;
}
