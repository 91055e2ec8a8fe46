// The outside configuration libraries are not installed beside this test:
// every binding stays usable and answers with its absent results.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AXS6018Lib.h"
#include "BindingCall.h"
#include "ResultCode.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "TestEnv.h"

namespace {

// Pairs a wrapper's name with a call that hides its signature, so wrappers with different
// parameter lists fit in one vector.
template <typename TBinding>
struct SRow {
    const char* name;
    std::function<SCallResult(TBinding&)> call;
};

// The entry list is included with X defined as one row. CallWrapper deduces the parameter types
// from the member pointer, so the list's params and args go unused here.
std::vector<SRow<CSC6618Lib>> Rows6618() {
    return {
#define X(name, params, args) \
    {#name, [](CSC6618Lib& b) { return CallWrapper(b, &CSC6618Lib::name); }},
#include "SC6618LibEntries.inc"
#undef X
    };
}

std::vector<SRow<CSC6660Lib>> Rows6660() {
    return {
#define X(name, params, args) \
    {#name, [](CSC6660Lib& b) { return CallWrapper(b, &CSC6660Lib::name); }},
#include "SC6660LibEntries.inc"
#undef X
    };
}

// XS is defined as X here, so entries listed under either macro get a row and must answer as
// absent.
std::vector<SRow<CSC6618MultiLib>> RowsMulti() {
    return {
#define X(name, lib, params, args) \
    {#name, [](CSC6618MultiLib& b) { return CallWrapper(b, &CSC6618MultiLib::name); }},
#define XS X
#include "SC6618MultiLibEntries.inc"
#undef X
#undef XS
    };
}

// The count catches a list that shrank or came out empty, for which the loop would check nothing.
// An absent wrapper must answer -1 and leave the int and double slots at their preset -7.
template <typename TBinding>
void ExpectAllAbsent(TBinding& b, const std::vector<SRow<TBinding>>& rows, size_t count) {
    EXPECT_EQ(rows.size(), count);
    for (const auto& r : rows) {
        SCallResult res = r.call(b);
        EXPECT_EQ(res.rc, -1) << r.name;
        EXPECT_TRUE(res.args->OutsUntouched()) << r.name;
    }
}

}  // namespace

TEST(ChipLibAbsent, SC6618EveryWrapperAnswersMinusOne) {
    CSC6618Lib b;
    EXPECT_FALSE(b.IsLoaded());
    EXPECT_EQ(b.LoadSCLib6618(), RC_GENERAL_FAILURE);
    // The second attempt must fail like the first: a failed load may not be remembered as done.
    EXPECT_EQ(b.LoadSCLib6618(), RC_GENERAL_FAILURE);
    b.initSC6618DLL(146);
    EXPECT_FALSE(b.IsInitialised());
    ExpectAllAbsent(b, Rows6618(), 60);
    const std::string f = fenxtest::HomeDir() + "/basic.dat";
    // The file exists with 2048 bytes, so the -1 below comes from the absent library and not from
    // the file.
    ASSERT_TRUE(fenxtest::WriteFile(f, std::string(2048, '\x44')));
    EXPECT_EQ(b.LoadBasicSC6618Buffer(f.c_str()), -1);
}

TEST(ChipLibAbsent, SC6660EveryWrapperAnswersMinusOne) {
    CSC6660Lib b;
    EXPECT_FALSE(b.IsLoaded());
    EXPECT_EQ(b.LoadSCLib(), RC_GENERAL_FAILURE);
    b.iniSC6660DLL(2);
    EXPECT_FALSE(b.IsInitialised());
    ExpectAllAbsent(b, Rows6660(), 84);
    // The basic load answers 0 whatever it finds, a missing file too.
    EXPECT_EQ(b.LoadBasicSC6660Buffer("pm_6660_v6_4x16.dat"), 0);
    EXPECT_EQ(b.LoadBasicSC6660Buffer((fenxtest::HomeDir() + "/none.dat").c_str()), 0);
    int out = -7;
    EXPECT_EQ(b.CheckFormat("any.dat", &out), -1);
    EXPECT_EQ(out, -7);
}

TEST(ChipLibAbsent, MultiChipEveryWrapperAnswersMinusOne) {
    const std::string home = fenxtest::HomeDir();
    CSC6618MultiLib b;
    EXPECT_FALSE(b.IsLoaded());
    EXPECT_EQ(b.LoadSCLib6618Multi(), RC_GENERAL_FAILURE);
    b.initSC6618MultiDLL(150);
    EXPECT_FALSE(b.IsInitialised());
    ExpectAllAbsent(b, RowsMulti(), 219);
    const std::string f = home + "/basic.dat";
    ASSERT_TRUE(fenxtest::WriteFile(f, std::string(4096, '\x44')));
    EXPECT_EQ(b.LoadBasicSC6618MultiBuffer(f.c_str(), 2048), -1);
    EXPECT_EQ(b.SetShiftClock6618Multi(25.0), -1);
    int flag = -7;
    EXPECT_EQ(b.SetIPVersion(0x0102, &flag), -1);
    EXPECT_EQ(flag, -7);
}

TEST(ChipLibAbsent, AXS6018AbsentValues) {
    CAXS6018Lib b;
    EXPECT_FALSE(b.IsLoaded());
    EXPECT_EQ(b.LoadAXS6018Lib(), RC_GENERAL_FAILURE);
    int regs[14] = {};
    structParamAxs6018 p{};
    p.pRegisters = regs;
    int v[6] = {-7, -7, -7, -7, -7, -7};
    std::vector<int> a(256, -7), t(32, -7);
    float pct = -7.0f;
    // The absent answers are not uniform: the maximum width gives -1 and the blank time -1.0,
    // while the other calls here give 0. A caller cannot test them all for -1, and the presets
    // checked below show that a 0 does not mean a result was written.
    EXPECT_EQ(b.axs_GetDLLVersion(), 0);
    EXPECT_EQ(b.axs6018_GetDefConf(60.0f, 1, &v[0], &v[1], &v[2], &v[3], &v[4]), 0);
    EXPECT_EQ(b.axs6018_GetBitsOrder(32, 14, &v[0], &v[1], a.data(), t.data()), 0);
    EXPECT_EQ(b.axs6018_GetGamma(14, 2.2f, 1, 2, 3, a.data()), 0);
    EXPECT_EQ(b.axs6018_GetBlankTime(&p), -1.0f);
    EXPECT_EQ(b.axs6018_GetFreshFreq(&p, &v[5], &pct), 0);
    EXPECT_EQ(b.axs6018_GetMaxWidth(&p), -1);
    for (int x : v) EXPECT_EQ(x, -7);
    EXPECT_EQ(a, std::vector<int>(256, -7));
    EXPECT_EQ(pct, -7.0f);
}
