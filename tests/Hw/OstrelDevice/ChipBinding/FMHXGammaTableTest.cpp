// FM6356/FM6363/FM6565 and HX8864 gamma tables. Expected entries were worked
// from the written rules with an independent python script.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "FM_GammaTable.h"
#include "HX_GammaTable.h"
#include "ResultCode.h"
#include "TestEnv.h"

TEST(FMGammaTable, MembersMatchWorkedTables) {
    CFM_GammaTable fm;
    struct {
        const char* name;
        std::function<int(int*)> run;
        int n;
        int picks[9];
        long long sum;
    } cases[] = {
        {"6356 groups 4 exponent 2.8",
         [&](int* o) { return fm.GetFM6356GammaTable(o, 8, 4, 2.8); },
         256,
         {0, 1, 5, 20, 64, 137, 321, 567, 572},
         48300},
        // 100 groups are used as 64; t is below 2, so no top correction.
        {"6363 groups 100",
         [&](int* o) { return fm.GetFM6363GammaTable(o, 10, 100, 2.2); },
         256,
         {0, 1, 5, 23, 204, 906, 2400, 4050, 4085},
         329435},
        // Top correction: the last entry is the largest code 30 * 64 - 1.
        {"6363 groups 30",
         [&](int* o) { return fm.GetFM6363GammaTable(o, 8, 30, 2.6); },
         256,
         {0, 1, 5, 20, 77, 344, 1041, 1901, 1919},
         142202},
        // t = 1: the last entry stays one above the largest code 447.
        {"6363 groups 7 t 1",
         [&](int* o) { return fm.GetFM6363GammaTable(o, 8, 7, 1.2); },
         256,
         {0, 1, 5, 23, 87, 197, 335, 446, 448},
         52374},
        // Equal neighbours up to the top: the critical point 256 is lowered
        // to 255, the curve is the identity, and the top correction flattens
        // it at 63 from entry 64.
        {"6363 groups 1 flat",
         [&](int* o) { return fm.GetFM6363GammaTable(o, 8, 1, 0.05); },
         256,
         {0, 1, 5, 20, 63, 63, 63, 63, 63},
         14112},
        {"6565 8 bits",
         [&](int* o) { return fm.GetFM6565GammaTable(o, 8, 16, 32, 2.4); },
         256,
         {0, 1, 5, 20, 64, 146, 333, 507, 511},
         48312},
        {"6565 10 bits",
         [&](int* o) { return fm.GetFM6565GammaTable(o, 10, 8, 16, 2.2); },
         1024,
         {0, 1, 5, 20, 64, 127, 127, 127, 127},
         121920},
    };
    testing::internal::CaptureStdout();
    for (const auto& c : cases) {
        std::vector<int> t(1024, -9);
        ASSERT_EQ(c.run(t.data()), 0) << c.name;
        const int idx[9] = {0, 1, 5, 20, 64, 128, 200, c.n - 2, c.n - 1};
        for (int k = 0; k < 9; ++k) EXPECT_EQ(t[idx[k]], c.picks[k]) << c.name << " @" << idx[k];
        EXPECT_EQ(std::accumulate(t.begin(), t.begin() + c.n, 0LL), c.sum) << c.name;
        if (c.n < 1024) {
            EXPECT_EQ(t[c.n], -9) << c.name;
        }
    }
    testing::internal::GetCapturedStdout();
}

TEST(FMGammaTable, PrintedLinesAndRefusals) {
    CFM_GammaTable fm;
    std::vector<int> t(4096, -9);
    testing::internal::CaptureStdout();
    fm.GetFM6363GammaTable(t.data(), 8, 100, 2.2);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("gamma_6526 version : v0.1 20200601\n"
                        "GroupNum = 100 is illegal (1~64), force to 64 \n"
                        "Exponent = 2.200000\n"
                        "critical_pt is 12\n"
                        "n is 7\n"
                        "N is -10\n",
                        0),
              0u)
        << out;
    // 65 is the first illegal count; 64 is taken as it is.
    testing::internal::CaptureStdout();
    fm.GetFM6363GammaTable(t.data(), 8, 65, 2.2);
    fm.GetFM6363GammaTable(t.data(), 8, 64, 2.2);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("GroupNum = 65 is illegal (1~64), force to 64 \n"), std::string::npos);
    EXPECT_NE(out.find("gamma_6526 version : v0.1 20200601\nGroupNum = 64\n"), std::string::npos);
    // The flat curve's critical point is lowered to 255: shift 255 - 64.
    testing::internal::CaptureStdout();
    fm.GetFM6363GammaTable(t.data(), 8, 1, 0.05);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("critical_pt is 255\nn is 191\nN is 192\n"), std::string::npos) << out;
    // Exactly 5 is still an exponent FM6565 takes.
    EXPECT_EQ(fm.GetFM6565GammaTable(t.data(), 8, 16, 32, 5.0), 0);
    t.assign(4096, -9);

    struct {
        std::function<int()> run;
        const char* failure;
    } refused[] = {
        {[&] { return fm.GetFM6565GammaTable(t.data(), 13, 16, 32, 2.4); },
         "Invalid InputBitWidth = 13, (8 <= InputBitWidth <= 12)\n"},
        {[&] { return fm.GetFM6565GammaTable(t.data(), 8, 129, 32, 2.4); },
         "Invalid GroupNum = 129, (1 <= GroupNum <= 128)\n"},
        {[&] { return fm.GetFM6565GammaTable(t.data(), 8, 16, 1025, 2.4); },
         "Invalid AreaNum = 1025, (1 <= AreaNum <= 1024)\n"},
        {[&] { return fm.GetFM6565GammaTable(t.data(), 8, 16, 32, 0.5); },
         "Invalid Exponent = 0.500000, (1 <= Exponent <= 5)\n"},
        {[&] { return fm.GetFM6565GammaTable(t.data(), 8, 16, 32, 5.001); },
         "Invalid Exponent = 5.001000, (1 <= Exponent <= 5)\n"},
        // Regression: a group number below 1 wrote before the table's start.
        {[&] { return fm.GetFM6363GammaTable(t.data(), 8, 0, 2.2); }, ""},
        {[&] { return fm.GetFM6356GammaTable(t.data(), 8, -3, 2.2); }, ""},
        // Regression: a NaN exponent, or one so negative that (0.5 / 256)^e
        // times the scale is far beyond int, was cast to int.
        {[&] { return fm.GetFM6356GammaTable(t.data(), 8, 4, std::nan("")); }, ""},
        {[&] { return fm.GetFM6363GammaTable(t.data(), 8, 64, -5.0); }, ""},
    };
    for (const auto& r : refused) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(r.run(), 1);
        out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(r.failure), std::string::npos) << out;
        EXPECT_EQ(t, std::vector<int>(4096, -9));
    }
}

TEST(FMGammaTable, DebugDumpOnlyOnce) {
    CFM_GammaTable fm;
    std::vector<int> t(256);
    fm.EnbDbg_FM6565(CFM_GammaTable::kDebugEnable6565);
    testing::internal::CaptureStdout();
    fm.GetFM6565GammaTable(t.data(), 8, 16, 32, 2.4);
    std::string first = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    fm.GetFM6565GammaTable(t.data(), 8, 16, 32, 2.4);
    std::string second = testing::internal::GetCapturedStdout();
    EXPECT_NE(first.find("A[i];B[i];C[i];D[i];E[i];F[i];NA[i];GammaOutPut[i];GammaOutPut[i];\n"),
              std::string::npos);
    EXPECT_NE(first.find("  ;  ;  ;F[255]-(GroupNum*AreaNum-1);N;47; \n"), std::string::npos);
    // Entry 255 lies in the corrected range: step excess column, output twice.
    EXPECT_NE(first.find("\n255;0.0000;"), std::string::npos);
    EXPECT_NE(first.find(";511;511; \n"), std::string::npos);
    EXPECT_EQ(second.find("A[i];"), std::string::npos);
}

TEST(HX8864GammaTable, TablesMatchWorkedValues) {
    struct {
        int refresh, gclkIndex, merge, model, delta;
        float gamma;
        int realGray, bits;
        int picks[9];
        long long sum;
    } cases[] = {
        // 32767 slots of 32768 shown: nothing cut, the optimised curve << 1.
        {1920, 1, 0, 0, 0, 2.8f, 32767, 15, {0, 2, 4, 20, 696, 9526, 33204, 64828, 65534}, 4433510},
        // 51199 of 65536 slots shown: the cut slots lift the codes above them.
        {3000,
         1,
         0,
         0,
         0,
         2.2f,
         51199,
         16,
         {0, 1, 2, 53, 1819, 14386, 38402, 64970, 65534},
         5255141},
        {3000,
         1,
         2,
         0,
         0,
         2.2f,
         51199,
         16,
         {0, 1, 2, 50, 1814, 14380, 38402, 64967, 65531},
         5254416},
        // Merge type 7 behaves as 3.
        {3000,
         1,
         7,
         0,
         0,
         2.2f,
         51199,
         16,
         {0, 1, 2, 42, 1814, 14376, 38402, 64967, 65527},
         5253504},
        {1000,
         2,
         1,
         0,
         0,
         2.6f,
         8532,
         14,
         {0, 4, 8, 56, 1012, 10952, 34888, 64920, 65524},
         4686468},
        {3840,
         4,
         5,
         1,
         3,
         2.4f,
         16383,
         14,
         {0, 16, 20, 56, 1340, 12560, 36608, 64944, 65532},
         4954800},
    };
    const int idx[9] = {0, 1, 2, 10, 50, 128, 200, 254, 255};
    for (const auto& c : cases) {
        CHX_GammaTable hx;
        std::vector<int> t(256, -9);
        ASSERT_EQ(hx.GetHX8864GammaTable(t.data(), kHX8864GammaGuard, 60, c.refresh, c.merge,
                                         c.model, c.gclkIndex, 0, c.gamma, c.delta),
                  RC_OK);
        EXPECT_EQ(hx.RealGrayLevel(), c.realGray);
        EXPECT_EQ(hx.GrayLevelBit(), c.bits);
        for (int k = 0; k < 9; ++k) EXPECT_EQ(t[idx[k]], c.picks[k]) << c.refresh << " @" << idx[k];
        EXPECT_EQ(std::accumulate(t.begin(), t.end(), 0LL), c.sum) << c.refresh;
    }
}

// Frame rates other than 60 reach the limits of the gray-level rules: GCLK
// 128 and frame 128 make the real gray level the refresh minus one.
TEST(HX8864GammaTable, GrayLevelLimits) {
    const int idx[9] = {0, 1, 2, 10, 50, 128, 200, 254, 255};
    struct {
        int refresh, realGray, bits;
        int picks[9];
        long long sum;
    } cases[] = {
        // 10, the smallest level: the standard curve ends in a flat run, so
        // the lifted entry before the last is above it and the last becomes
        // 2 x 254 - 253 = 255 before the cut slots lift it.
        {11, 10, 11, {0, 32, 4128, 49184, 66784, 69280, 71584, 73312, 73344}, 17238432},
        // 2048 still has 11 bits; with every slot shown the result is the
        // optimised curve shifted by 5.
        {2049, 2048, 11, {0, 32, 64, 320, 2240, 14816, 38816, 65376, 65536}, 5357472},
    };
    for (const auto& c : cases) {
        CHX_GammaTable hx;
        std::vector<int> t(256, -9);
        ASSERT_EQ(hx.GetHX8864GammaTable(t.data(), kHX8864GammaGuard, 128, c.refresh, 0, 0, 8, 0,
                                         2.2f, 0),
                  RC_OK)
            << c.refresh;
        EXPECT_EQ(hx.RealGrayLevel(), c.realGray);
        EXPECT_EQ(hx.GrayLevelBit(), c.bits);
        for (int k = 0; k < 9; ++k) EXPECT_EQ(t[idx[k]], c.picks[k]) << c.refresh << " @" << idx[k];
        EXPECT_EQ(std::accumulate(t.begin(), t.end(), 0LL), c.sum) << c.refresh;
    }
    // 9 is below the range.
    CHX_GammaTable hx;
    std::vector<int> t(256, -9);
    EXPECT_EQ(hx.GetHX8864GammaTable(t.data(), kHX8864GammaGuard, 128, 10, 0, 0, 8, 0, 2.2f, 0),
              RC_GENERAL_FAILURE);
    EXPECT_EQ(t, std::vector<int>(256, -9));
}

TEST(HX8864GammaTable, RefusalsAndGuard) {
    struct {
        float gamma;
        int refresh, gclk, frame;
    } refused[] = {
        {5.0f, 1920, 1, 60},
        {1.0f, 1920, 1, 60},
        {0.5f, 1920, 1, 60},
        // 1 Hz gives a real gray level below 10.
        {2.2f, 0, 1, 60},
        // A frame rate of 0 on a fresh object leaves the gray level at 0.
        {2.2f, 1920, 1, 0},
    };
    for (const auto& r : refused) {
        CHX_GammaTable hx;
        std::vector<int> t(256, -9);
        EXPECT_EQ(hx.GetHX8864GammaTable(t.data(), kHX8864GammaGuard, r.frame, r.refresh, 0, 0,
                                         r.gclk, 0, r.gamma, 0),
                  RC_GENERAL_FAILURE)
            << r.gamma;
        EXPECT_EQ(t, std::vector<int>(256, -9));
    }
    for (float g : {1.01f, 4.99f}) {
        CHX_GammaTable hx;
        std::vector<int> t(256, -9);
        EXPECT_EQ(hx.GetHX8864GammaTable(t.data(), kHX8864GammaGuard, 60, 1920, 0, 0, 1, 0, g, 0),
                  RC_OK);
    }
    CHX_GammaTable hx;
    std::vector<int> t(256, -9);
    EXPECT_EQ(hx.GetHX8864GammaTable(t.data(), 1234, 60, 1920, 0, 0, 1, 0, 2.2f, 0), RC_OK);
    EXPECT_EQ(t, std::vector<int>(256, 0));
    // A gamma model other than 0 and 1 leaves the table as it was.
    std::vector<int> u(256, -9);
    EXPECT_EQ(hx.GetHX8864GammaTable(u.data(), kHX8864GammaGuard, 60, 1920, 0, 2, 1, 0, 2.2f, 0),
              RC_OK);
    EXPECT_EQ(u, std::vector<int>(256, -9));
}

TEST(HX8864GammaTable, FlatRunsBecomeStaircase) {
    CHX_GammaTable hx;
    std::vector<int> t(256);
    ASSERT_EQ(hx.GetHX8864GammaTable(t.data(), kHX8864GammaGuard, 60, 1920, 0, 0, 1, 0, 2.8f, 0),
              RC_OK);
    const auto& S = hx.Standard();
    const auto& O = hx.Optimized();
    int lift = 0;
    for (int i = 1; i < 255; ++i) {
        if (S[i] == S[i - 1]) ++lift;
        EXPECT_EQ(O[i], S[i] + lift) << i;
    }
    EXPECT_GT(lift, 0);
    for (int i = 1; i < 256; ++i) EXPECT_GT(O[i], O[i - 1]) << i;
}

// Regression: a release build wrote "test.gamma" into the working directory
// whenever the reserve value happened to match the clock's code.
TEST(HX8864GammaTable, DebugDumpOnlyInDebugBuilds) {
    ASSERT_EQ(chdir(fenxtest::HomeDir().c_str()), 0);
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    const int code = (t.tm_mday + t.tm_hour + t.tm_min) * 7;
    CHX_GammaTable hx;
    std::vector<int> out(256);
    ASSERT_EQ(
        hx.GetHX8864GammaTable(out.data(), kHX8864GammaGuard, 60, 1920, 0, 0, 1, code, 2.2f, 0),
        RC_OK);
    std::ifstream f("test.gamma");
#if defined(NDEBUG)
    EXPECT_FALSE(f.good());
#else
    if (f.good()) {
        std::string first;
        std::getline(f, first);
        EXPECT_EQ(first, "  \"m_GrayLevelBit\": 15,");
    }
#endif
}
