// Bindings of the two gamma libraries: the ICN library linked into the
// engine, the CNS gamma-curve library opened from the chip-data folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CNSGammaTableLib.h"
#include "ICN2053Lib.h"
#include "Toneforge.h"

namespace {

// Checks the ICN2053 wrapper against direct calls of the functions it wraps, then its refusals and
// its loading of entries, and finally the CNS curve library. Cases are lambdas that take an output
// buffer, and both the return code and the buffer count: an accepted call must equal the direct
// one made with the adjusted argument, a refused one must leave the buffer as it was. Standard
// output is captured around the table calls of the ICN wrapper because the library prints, and one
// test reads that print as proof that the library was reached. Loading state matters too: the same
// call can give another result after a load or an unload.
constexpr int kSentinel = 0x5A5A5A5A;

// Returns 1024 entries, so comparing whole vectors also shows a write behind the entries a shorter
// table fills. The filler is not 0, because 0 is an ordinary gamma entry and a stray write of it
// would go unseen.
std::vector<int> Fresh() {
    return std::vector<int>(1 << 10, kSentinel);
}

}  // namespace

TEST(ICN2053Binding, RefreshClampsAndOwnChecks) {
    CICN2053Lib lib;
    // This one capture stays open across both loops and its text is dropped at the end. GoogleTest
    // allows a single stdout capture at a time, so no case in between may start its own.
    testing::internal::CaptureStdout();
    struct {
        const char* name;
        // The direct call carries the argument the wrapper is expected to hand on, so the pair
        // states the adjustment: 40000 Hz against 30720 shows a ceiling, exponent 0.0 against 2.8
        // a default.
        std::function<int(int*)> wrapper, direct;
    } same[] = {
        {"61440 is computed as 30720",
         [&](int* o) { return lib.GetICN2053GammaTable(o, 40000, 61440, 1, true); },
         [](int* o) { return Gamma(o, 40000, 30720, 1, true); }},
        {"extended clamp",
         [&](int* o) { return lib.ExtendedGamma(o, 40000, 40000, 1, false, false); },
         [](int* o) { return ExtendedGamma(o, 40000, 30720, 1, false, false); }},
        {"2163 at 7680 is computed at 3840",
         [&](int* o) {
             return lib.Gamma_Icn2163_Compatible_Series(o, 8, 30000, 7680, 1, true, false, 2.2);
         },
         [](int* o) {
             return Gamma_Icn2163_Compatible_Series(o, 8, 30000, 3840, 1, true, false, 2.2);
         }},
        {"2163 mode clamp",
         [&](int* o) {
             return lib.Gamma_Icn2163_Compatible_Series_Variable_Mode(o, 8, 30000, 7680, 1, true,
                                                                      false, 2.2, 1);
         },
         [](int* o) {
             return Gamma_Icn2163_Compatible_Series_Variable_Mode(o, 8, 30000, 3840, 1, true, false,
                                                                  2.2, 1);
         }},
        {"exponent 5.0 is passed on",
         [&](int* o) {
             // 5.0 is still accepted by the wrapper's range check; 5.1 in the refused list below
             // is not.
             return lib.ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 30000, 1920, 0, true,
                                                                      false, 5.0, 1);
         },
         [](int* o) {
             return ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 30000, 1920, 0, true, false,
                                                                  5.0, 1);
         }},
        // The library's own refusal comes back unchanged.
        {"2112 group number unclamped",
         [&](int* o) {
             // Both sides get group number 300, so a wrapper that limited it first would return
             // something else than the direct call.
             return lib.Gamma_Icn2112_Compatible_Series(o, 8, 30000, 300, 64, false, 2.2);
         },
         [](int* o) { return Gamma_Icn2112_Compatible_Series(o, 8, 30000, 300, 64, false, 2.2); }},
        {"Nbit exponent 0 is the library's 2.8",
         [&](int* o) { return lib.NbitGamma(o, 8, 16, 3000, 0.0); },
         [](int* o) { return NbitGamma(o, 8, 16, 3000, 2.8); }},
        {"V2", [&](int* o) { return lib.GammaV2_Variable_BitWidth(o, 9, 20, 30, false); },
         [](int* o) { return GammaV2_Variable_BitWidth(o, 9, 20, 30, false); }},
        {"calibration clamped while its entry is empty",
         [&](int* o) { return lib.CalibrationGamma(o, 61440); },
         [](int* o) { return CalibrationGamma(o, 30720); }},
    };
    for (const auto& c : same) {
        // Both buffers start equal, so the comparison also holds when wrapper and library refuse
        // alike and write nothing. Equality here means the same behaviour, not success.
        auto a = Fresh(), b = Fresh();
        EXPECT_EQ(c.wrapper(a.data()), c.direct(b.data())) << c.name;
        EXPECT_EQ(a, b) << c.name;
    }

    // These cases only fix the outcome, -1 and an untouched buffer. Whether the wrapper or the
    // library refused is told apart in the next test.
    struct {
        const char* name;
        std::function<int(int*)> run;
    } refused[] = {
        {"exponent 0",
         [&](int* o) {
             return lib.ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 30000, 1920, 0, true,
                                                                      false, 0.0, 1);
         }},
        {"exponent 5.1",
         [&](int* o) {
             return lib.ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 30000, 1920, 0, true,
                                                                      false, 5.1, 1);
         }},
        {"width 7",
         [&](int* o) {
             return lib.ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 7, 30000, 1920, 0, true,
                                                                      false, 2.2, 1);
         }},
        {"width 17",
         [&](int* o) {
             return lib.ExtendedGamma_Variable_BitWidth(o, 17, 30000, 1920, 0, true, false);
         }},
        {"V2 group -1", [&](int* o) { return lib.GammaV2(o, -1, 10); }},
        {"V2 group 128", [&](int* o) { return lib.GammaV2(o, 128, 10); }},
        {"V2 width 0", [&](int* o) { return lib.GammaV2(o, 10, 0); }},
        {"V2 width 256",
         [&](int* o) { return lib.GammaV2_Variable_BitWidth(o, 8, 10, 256, false); }},
        {"V2 exponent",
         [&](int* o) { return lib.GammaV2_Variable_BitWidth_Exponent(o, 8, 10, 20, false, 0.0); }},
        {"2112 exponent",
         [&](int* o) {
             return lib.Gamma_Icn2112_Compatible_Series(o, 8, 100, 10, 64, false, 5.5);
         }},
        {"Nbit out 15", [&](int* o) { return lib.NbitGamma(o, 8, 15, 3000, 2.2); }},
        {"Nbit out 32", [&](int* o) { return lib.NbitGamma(o, 8, 32, 3000, 2.2); }},
        // Refresh rates that are no multiple of 60 still reach the library's refusal.
        {"refresh 90", [&](int* o) { return lib.GetICN2053GammaTable(o, 3000, 90, 0, true); }},
    };
    for (const auto& c : refused) {
        auto t = Fresh();
        EXPECT_EQ(c.run(t.data()), -1) << c.name;
        EXPECT_EQ(t, Fresh()) << c.name;
    }
    testing::internal::GetCapturedStdout();
}

// The wrapper's own checks refuse before the library is called (the library
// prints its argument line first); the exponent bounds sit 1e-6 (as a float)
// inside 0 and outside 5.
TEST(ICN2053Binding, OwnChecksRefuseBeforeTheLibrary) {
    CICN2053Lib lib;
    struct {
        const char* name;
        std::function<int(int*)> run;
        int result;
        // Expected presence of the library's printed line. It separates two refusals with the same
        // -1: 5e-7 lies below the lower bound of 1e-6 and stops in the wrapper, while 5.0000005 is
        // still under 5.000001, passes the wrapper and is refused by the library.
        bool libraryCalled;
    } cases[] = {
        {"exponent 5e-7",
         [&](int* o) {
             return lib.ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 30000, 1920, 0, true,
                                                                      false, 5e-7, 1);
         },
         -1, false},
        {"exponent 5 + 5e-7",
         [&](int* o) {
             return lib.ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 30000, 1920, 0, true,
                                                                      false, 5.0000005, 1);
         },
         -1, true},
        {"V2 group -1", [&](int* o) { return lib.GammaV2_Variable_BitWidth(o, 8, -1, 10, false); },
         -1, false},
        {"V2 width 256",
         [&](int* o) { return lib.GammaV2_Variable_BitWidth(o, 8, 10, 256, false); }, -1, false},
        {"V2 width 255",
         [&](int* o) { return lib.GammaV2_Variable_BitWidth(o, 8, 10, 255, false); }, 0, true},
    };
    for (const auto& c : cases) {
        auto t = Fresh();
        // Captured per case, since text left from an earlier case would make a call look as if it
        // had reached the library.
        testing::internal::CaptureStdout();
        const int rc = c.run(t.data());
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, c.result) << c.name;
        EXPECT_EQ(!printed.empty(), c.libraryCalled) << c.name << ": " << printed;
        // The accepted case, V2 width 255, fills its table, so only refusals are compared with the
        // sentinel.
        if (rc != 0) {
            EXPECT_EQ(t, Fresh()) << c.name;
        }
    }
}

TEST(ICN2053Binding, EntriesFromTheProcessAndConfigFile) {
    CICN2053Lib lib;
    EXPECT_EQ(lib.SetConfigFile(L"x.cfg"), -2);
    // Loading looks up the optional entries. The order of the steps below matters: the calibration
    // call is made once with its entry found and once after the unload has emptied it.
    EXPECT_EQ(lib.LoadICN2053Lib(), 0);
    // The library has no configuration file entry.
    EXPECT_EQ(lib.SetConfigFile(L"x.cfg"), -2);
    // Once the calibration entry is found the refresh rate goes on unclamped.
    auto t = Fresh();
    testing::internal::CaptureStdout();
    // The full 61440 reaches the library, which refuses it with -1.
    EXPECT_EQ(lib.CalibrationGamma(t.data(), 61440), -1);
    testing::internal::GetCapturedStdout();
    lib.UnloadICN2053Lib();
    testing::internal::CaptureStdout();
    // With the entry empty again the wrapper lowers 61440 to 30720, and the same call succeeds.
    EXPECT_EQ(lib.CalibrationGamma(t.data(), 61440), 0);
    testing::internal::GetCapturedStdout();
    // Worked out: 255 * 256 * 30720 = 2005401600, which still fits a 32-bit int; divided by 60 it
    // is 33423360, and shifted right by 9 it is 65280.
    EXPECT_EQ(t[255], (255 * 256 * 30720 / 60) >> 9);
}

TEST(CNSGammaBinding, OpensTheCurveLibraryBesideTheProgram) {
    CCNSGammaTableLib lib;
    // The constructor has already opened the library, and the explicit load that follows must
    // report success on the loaded object as well.
    ASSERT_TRUE(lib.m_bLoaded);
    EXPECT_EQ(lib.LoadCNSGammaTableLib(), 0u);
    std::vector<int> t(256, -3);
    // Same curve for every chip variant: 2.2 at 1920 Hz, level 256 ends at 8121.
    for (int chip : {206, 226, 266}) {
        ASSERT_EQ(lib.GetCNSGammaTable(t.data(), 2.2, 1920, 256, chip, 0), 0);
        EXPECT_EQ(t[7], 7);
        EXPECT_EQ(t[100], 1039);
        EXPECT_EQ(t[255], 8121);
    }
    std::vector<int> u(256, -3);
    // A refresh rate of 90 is refused with -1 while the library is open. After the unload a valid
    // request gives -2 instead, so a caller can tell a bad argument from an absent library. The
    // buffer keeps its -3 in both cases.
    EXPECT_EQ(lib.GetCNSGammaTable(u.data(), 2.2, 90, 256, 206, 0), -1);
    EXPECT_EQ(u, std::vector<int>(256, -3));
    lib.UnloadCNSGammaTableLib();
    EXPECT_EQ(lib.GetCNSGammaTable(u.data(), 2.2, 1920, 256, 206, 0), -2);
    EXPECT_EQ(u, std::vector<int>(256, -3));
}
