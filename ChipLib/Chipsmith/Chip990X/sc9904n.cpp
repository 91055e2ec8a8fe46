/*
 * Reads and writes named register fields inside the 990X image that was named for the 9904. A name
 * is looked up in one table, whose entry leads to a generated setter or getter; these walk a list
 * of parts that says which value bits sit in which words. The image is shared state held
 * elsewhere, so it must be named before a field can be set.
 */
#include "sc9904n.h"

#include <cstring>

#include "NumberFormats.h"
#include "sc9904.h"

namespace {

// The highest word used is 52 + 4 - 1 = 55, so the block needs 56 words; a field placed further on
// needs a larger count here.
constexpr int kRegisterWords = 56;

// One part of a field: value bits from valueLow up, into bits low..high of
// count words from firstWord on; read back from firstWord.
struct SPart {
    int valueLow;
    int firstWord, count, low, high;
};

template <size_t N>
void WriteParts(const SPart (&parts)[N], int value) {
    uint16_t* regs = sc9904::RegisterBlock(kRegisterWords);
    // For N2_LAST, 200 splits into 8 for bits 0 to 5, 1 for bit 6 and 1 from bit 7 up. The
    // unsigned shift keeps sign bits out of the upper parts.
    for (const SPart& p : parts)
        for (int w = p.firstWord; w < p.firstWord + p.count; ++w)
            writebits16(regs, w, p.low, p.high,
                        static_cast<int>(static_cast<unsigned>(value) >> p.valueLow));
}

template <size_t N>
int ReadParts(const SPart (&parts)[N]) {
    const uint16_t* regs = sc9904::RegisterBlock(kRegisterWords);
    int v = 0;
    // The parts cover separate value bits, so adding them rebuilds the value: 8 + 64 + 128 = 200.
    for (const SPart& p : parts) v += readbits16(regs, p.firstWord, p.low, p.high) << p.valueLow;
    return v;
}

#define SC9904N_FIELD(NAME, ...)           \
    const SPart k##NAME[] = {__VA_ARGS__}; \
    void Set_##NAME(int value) {           \
        WriteParts(k##NAME, value);        \
    }                                      \
    int Get_##NAME() {                     \
        return ReadParts(k##NAME);         \
    }

// The fourth word of each EP_OE group is not written.
SC9904N_FIELD(EP_OE, {0, 40, 3, 0, 3}, {4, 44, 3, 0, 3}, {8, 48, 3, 0, 3}, {12, 52, 3, 0, 3})
SC9904N_FIELD(TEST_DOUT_SEL, {0, 40, 4, 10, 11}, {2, 44, 4, 10, 11})
SC9904N_FIELD(N2_MAX, {0, 40, 4, 4, 9})
SC9904N_FIELD(N2_LAST, {0, 44, 4, 4, 9}, {6, 48, 4, 10, 10}, {7, 48, 4, 4, 9})
SC9904N_FIELD(CLK_SEL_DIS, {0, 48, 4, 11, 11})
SC9904N_FIELD(SHUT_EN, {0, 52, 4, 4, 4})
SC9904N_FIELD(CLK_DIV, {0, 3, 1, 0, 7})
SC9904N_FIELD(IC_NUM, {0, 4, 1, 0, 11})
SC9904N_FIELD(IC_ID, {0, 2, 1, 0, 7})
SC9904N_FIELD(RAM_NUM, {0, 7, 1, 0, 7})
#undef SC9904N_FIELD

// The 9904N has no clock-phase field.
void Set_CLK_PH(int /*value*/) {}
int Get_CLK_PH() {
    return 0;
}

struct SNamed {
    const char* name;
    void (*set)(int);
    int (*get)();
};

#define SC9904N_NAMED(NAME) \
    { #NAME, Set_##NAME, Get_##NAME }
const SNamed kFields[] = {
    SC9904N_NAMED(EP_OE),   SC9904N_NAMED(TEST_DOUT_SEL), SC9904N_NAMED(N2_MAX),
    SC9904N_NAMED(N2_LAST), SC9904N_NAMED(CLK_SEL_DIS),   SC9904N_NAMED(SHUT_EN),
    SC9904N_NAMED(CLK_DIV), SC9904N_NAMED(CLK_PH),        SC9904N_NAMED(IC_NUM),
    SC9904N_NAMED(IC_ID),   SC9904N_NAMED(RAM_NUM),
};
#undef SC9904N_NAMED

const SNamed* Find(const char* name) {
    if (name == nullptr) return nullptr;
    for (const auto& f : kFields)
        if (std::strcmp(f.name, name) == 0) return &f;
    return nullptr;
}

}  // namespace

int Set_sc9904n_reg_by_name(const char* name, int value) {
    const SNamed* f = Find(name);
    // The name is tested before the image, so an unknown name gives 7 even while no image is
    // named.
    if (f == nullptr) return 7;
    if (sc9904::RegisterBlock(kRegisterWords) == nullptr) return 3;
    f->set(value);
    return 0;
}

int Get_sc9904n_reg_by_name(const char* name) {
    const SNamed* f = Find(name);
    return f == nullptr ? 0 : f->get();
}

int Set_sc9904nf_reg_by_name(const char* name, int value) {
    return Set_sc9904n_reg_by_name(name, value);
}

int Get_sc9904nf_reg_by_name(const char* name) {
    return Get_sc9904n_reg_by_name(name);
}
