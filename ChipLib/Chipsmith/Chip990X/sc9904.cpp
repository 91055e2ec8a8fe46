#include "sc9904.h"

#include <cstdio>
#include <cstring>

#include "NumberFormats.h"
#include "SafeTextFile.h"

uint16_t* Sc9904_PM_reg = nullptr;
int m_nIPAddr = 0;

namespace sc9904 {

uint16_t* RegisterBlock(int words) {
    if (Sc9904_PM_reg == nullptr || m_nIPAddr < 0 || m_nIPAddr > kImageWords - words)
        return nullptr;
    return Sc9904_PM_reg + m_nIPAddr;
}

}  // namespace sc9904

namespace {

constexpr int kRegisterWords = 14;

// One part of a field: value bits from valueLow up, into word: low..high.
struct SPart {
    int valueLow;
    int word, low, high;
};

template <size_t N>
void WriteParts(const SPart (&parts)[N], int value) {
    uint16_t* regs = sc9904::RegisterBlock(kRegisterWords);
    for (const SPart& p : parts)
        writebits16(regs, p.word, p.low, p.high,
                    static_cast<int>(static_cast<unsigned>(value) >> p.valueLow));
}

template <size_t N>
int ReadParts(const SPart (&parts)[N]) {
    const uint16_t* regs = sc9904::RegisterBlock(kRegisterWords);
    int v = 0;
    for (const SPart& p : parts) v += readbits16(regs, p.word, p.low, p.high) << p.valueLow;
    return v;
}

// One writer and one reader per field.
#define SC9904_FIELD(NAME, ...)            \
    const SPart k##NAME[] = {__VA_ARGS__}; \
    void Set_##NAME(int value) {           \
        WriteParts(k##NAME, value);        \
    }                                      \
    int Get_##NAME() {                     \
        return ReadParts(k##NAME);         \
    }

SC9904_FIELD(EP_OE, {0, 0, 0, 1}, {2, 1, 0, 1}, {4, 2, 0, 1}, {6, 3, 0, 1}, {8, 4, 0, 1},
             {10, 5, 0, 5})
SC9904_FIELD(N0_INI, {0, 0, 2, 4})
SC9904_FIELD(N1_INI_MAX, {0, 6, 6, 11})
SC9904_FIELD(N2_INI, {0, 0, 5, 10})
SC9904_FIELD(N2_INI_0, {0, 3, 5, 7})
SC9904_FIELD(N3_INI, {0, 0, 11, 11}, {1, 6, 3, 5})
SC9904_FIELD(SERIES_MAX, {0, 4, 2, 11}, {10, 3, 2, 4})
SC9904_FIELD(EN_FILTER, {0, 3, 8, 8})
SC9904_FIELD(SEL_VDS, {0, 3, 9, 10})
SC9904_FIELD(CHECK_MODE, {0, 5, 6, 6})
SC9904_FIELD(SYN_EN, {0, 5, 7, 7})
SC9904_FIELD(SEL_EFUSE, {0, 5, 8, 8})
SC9904_FIELD(EN_PWOFF, {0, 6, 0, 0})
SC9904_FIELD(DLY_PWOFF0, {0, 6, 1, 2})
SC9904_FIELD(CLK_DIV, {0, 7, 0, 7})
SC9904_FIELD(CLK_PH, {0, 7, 8, 15})
SC9904_FIELD(IC_NUM, {0, 8, 0, 15})
SC9904_FIELD(IC_ID, {0, 9, 0, 7})
SC9904_FIELD(RAM_NUM, {0, 10, 0, 15})
SC9904_FIELD(PS6, {0, 11, 0, 15})
SC9904_FIELD(PS7, {0, 12, 0, 15})
SC9904_FIELD(PS8, {0, 13, 0, 15})
#undef SC9904_FIELD

struct SNamed {
    const char* name;
    void (*set)(int);
    int (*get)();
};

// In the order the names are compared.
#define SC9904_NAMED(NAME) \
    { #NAME, Set_##NAME, Get_##NAME }
const SNamed kFields[] = {
    SC9904_NAMED(EP_OE),      SC9904_NAMED(N0_INI),     SC9904_NAMED(N1_INI_MAX),
    SC9904_NAMED(N2_INI),     SC9904_NAMED(N2_INI_0),   SC9904_NAMED(N3_INI),
    SC9904_NAMED(SERIES_MAX), SC9904_NAMED(EN_FILTER),  SC9904_NAMED(SEL_VDS),
    SC9904_NAMED(CHECK_MODE), SC9904_NAMED(SYN_EN),     SC9904_NAMED(SEL_EFUSE),
    SC9904_NAMED(EN_PWOFF),   SC9904_NAMED(DLY_PWOFF0), SC9904_NAMED(CLK_DIV),
    SC9904_NAMED(CLK_PH),     SC9904_NAMED(IC_NUM),     SC9904_NAMED(IC_ID),
    SC9904_NAMED(RAM_NUM),    SC9904_NAMED(PS6),        SC9904_NAMED(PS7),
    SC9904_NAMED(PS8),
};
#undef SC9904_NAMED

const SNamed* Find(const char* name) {
    if (name == nullptr) return nullptr;
    for (const auto& f : kFields)
        if (std::strcmp(f.name, name) == 0) return &f;
    return nullptr;
}

}  // namespace

void Init_SC9904_PM_REG(uint16_t* image, int ipAddr) {
    Sc9904_PM_reg = image;
    m_nIPAddr = ipAddr;
}

int Set_sc9904_reg_by_name(const char* name, int value) {
    const SNamed* f = Find(name);
    if (f == nullptr) return 7;
    if (sc9904::RegisterBlock(kRegisterWords) == nullptr) return 3;
    f->set(value);
    return 0;
}

int Get_sc9904_reg_by_name(const char* name) {
    const SNamed* f = Find(name);
    return f == nullptr ? 0 : f->get();
}

namespace {

int WordCount(int count) {
    if (Sc9904_PM_reg == nullptr || count < 0) return 0;
    return count > sc9904::kImageWords ? sc9904::kImageWords : count;
}

}  // namespace

int Get_sc9904_pm(int* out, int count) {
    if (out == nullptr) return 0;
    const int n = WordCount(count);
    for (int i = 0; i < n; ++i) out[i] = Sc9904_PM_reg[i];
    return n;
}

void output_sc9904_pm_file(const char* path, int count) {
    if (path == nullptr) return;
    // Written whole beside the file first: a failed or killed write keeps
    // the previous one, and two writes never mix.
    CSafeTextFile out(path);
    FILE* f = out.File();
    if (f == nullptr) return;
    const int n = WordCount(count);
    for (int i = 0; i < n; ++i) std::fprintf(f, "%4x,\n", static_cast<unsigned>(Sc9904_PM_reg[i]));
    out.Commit();
}

int Load_sc9904_pm_file(const char* /*path*/) {
    return 0;
}
