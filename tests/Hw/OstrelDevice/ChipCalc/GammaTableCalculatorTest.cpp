// Gamma tables of a configuration: the card's table format, the standard
// curves, and the HDR (SMPTE ST 2084) and HLG (ARIB STD-B67 / BT.2100)
// tables, whose expected values are computed here from the standards'
// own definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ChipLibFrame.h"
#include "GammaTableCalculator.h"
#include "HWParamRcvGeneral.h"
#include "SC6660Lib.h"

namespace {

uint32_t Entry(const uint8_t* t, int i) {
    return (uint32_t(t[3 * i]) << 16) | (uint32_t(t[3 * i + 1]) << 8) | t[3 * i + 2];
}

long long Nearest(double x) {
    return static_cast<long long>(std::floor(x + 0.5));
}

// SMPTE ST 2084 EOTF with the standard's constants as it defines them.
double Pq(double E) {
    const double m1 = 2610.0 / 16384, m2 = 2523.0 / 4096 * 128;
    const double c1 = 3424.0 / 4096, c2 = 2413.0 / 4096 * 32, c3 = 2392.0 / 4096 * 32;
    const double e = std::pow(E, 1 / m2);
    return std::pow(std::max(e - c1, 0.0) / (c2 - c3 * e), 1 / m1);
}

// Inverse of the BT.2100 HLG OETF, scene light 0..1 as 0..1/12 * 12.
double HlgInv(double Ep) {
    const double a = 0.17883277, b = 1 - 4 * a, c = 0.5 - a * std::log(4 * a);
    return Ep <= 0.5 ? Ep * Ep / 3 : (std::exp((Ep - c) / a) + b) / 12;
}

// A configuration of a plain chip at 16 gray bits.
class GammaCalc : public testing::Test {
protected:
    void SetUp() override {
        m.m_chipType = 0;
        m.m_grayLevel = 16;
        ASSERT_EQ(m.GetGrayLevel(), 16);
        m.m_gamma = 2.2f;
        m.m_gammaCurveType = 0;
        m.m_bCustomMaxGamma = 0;
        m.m_screenShake = 0;
        m.m_videoDepthCode = 0;
    }
    CHWParamRcvGeneral m;
};

}  // namespace

TEST(GammaFormat, EntriesConversionsAndLayout) {
    CHWParamRcvGeneral m;
    CGammaTableCalculator c(&m);
    std::vector<uint8_t> t(2304, 0);
    c.GetOneGammaData(t.data(), 0x01345678, 2);
    EXPECT_EQ(t[6], 0x34);
    EXPECT_EQ(t[7], 0x56);
    EXPECT_EQ(t[8], 0x78);
    c.GetOneGammaData(t.data(), 0x00FF00, 0);
    std::vector<int> v(768, -1);
    c.GammaConversion(t.data(), v.data(), 16, 8, false);
    EXPECT_EQ(v[0], 255);
    EXPECT_EQ(v[2], 0x3456);
    EXPECT_EQ(v[256], -1);  // one colour only
    c.GammaConversion(t.data(), v.data(), 24, 8, true);
    EXPECT_EQ(v[0], 0x00FF00);
    c.ExchangeGammaData(t.data(), 0, 2);
    EXPECT_EQ(Entry(t.data(), 0), 0x345678u);
    EXPECT_EQ(Entry(t.data(), 2), 0x00FF00u);

    std::vector<int> vals(768, 1);
    std::vector<uint8_t> out(2400, 0xEE);
    c.GammaConversionEx(vals.data(), out.data(), 16, 8);
    EXPECT_EQ(Entry(out.data(), 767), 0x100u);
    EXPECT_EQ(out[2304], 0xEE);  // 768 entries exactly
    // Regression: a depth above 24 shifted by a negative count.
    std::vector<int> untouched(768, -7);
    c.GammaConversion(t.data(), untouched.data(), 25, 8, true);
    EXPECT_EQ(untouched[0], -7);
    c.GammaConversionEx(vals.data(), out.data(), 30, 8);
    EXPECT_EQ(Entry(out.data(), 767), 0x100u);

    struct {
        int bits, index, colour, kind, expect;
    } grid[] = {
        {8, 100, 3, 1, 612}, {8, 63, 2, 3, 63},    {8, 62, 2, 3, 318},    {8, 64, 2, 2, 64},
        {8, 63, 2, 1, 319},  {10, 256, 2, 2, 256}, {10, 255, 3, 1, 1535}, {10, 300, 3, 1, 2348},
        {12, 5, 3, 0, 8197}, {12, 5, 2, 9, 4101},  {8, 10, 2, 4, 10},     {9, 10, 2, 1, 10},
    };
    for (const auto& g : grid)
        EXPECT_EQ(c.GetIndexFromSeperateGrid(g.bits, g.index, g.colour, g.kind), g.expect)
            << g.bits << "/" << g.index << "/" << g.colour << "/" << g.kind;
}

TEST_F(GammaCalc, MaximumOfAPlainChip) {
    CGammaTableCalculator c(&m);
    EXPECT_TRUE(c.IsUseOstrelGammaTable());
    double maxGray = 0;
    uint32_t maxCode = 0xFFFFFF;
    c.GetMaxGammaValue(maxGray, maxCode);
    EXPECT_EQ(maxGray, 65535.0);
    EXPECT_EQ(maxCode, 0xFFFFFFu);
}

TEST_F(GammaCalc, StandardEightBitCurves) {
    CGammaTableCalculator c(&m);
    const uint8_t* t = m.GetGamaTable();
    // Power law with a linear toe: the first step is one gray step.
    c.CalGamaTable();
    EXPECT_EQ(Entry(t, 0), 0u);
    EXPECT_EQ(Entry(t, 1), 256u);
    EXPECT_EQ(Entry(t, 255), 0xFFFFFEu);
    EXPECT_EQ(Entry(t, 256 + 1), 256u);             // colour 2, first quarter
    EXPECT_EQ(Entry(t, 512 + 100), Entry(t, 100));  // colour 3, rest
    EXPECT_EQ(Entry(t, 320 + 63), Entry(t, 63));

    struct {
        int type;
        float gamma;
        int index;
    } plain[] = {{1, 2.2f, 1}, {2, 2.2f, 128}, {1, 2.8f, 200}, {0, 1.0f, 77}};
    for (const auto& p : plain) {
        m.m_gammaCurveType = static_cast<uint8_t>(p.type);
        m.m_gamma = p.gamma;
        c.CalGamaTable();
        const long long expect =
            Nearest(std::pow(p.index / 255.0, static_cast<double>(p.gamma)) * 16777215.0);
        EXPECT_NEAR(static_cast<double>(Entry(t, p.index)), static_cast<double>(expect), 1)
            << p.type << " " << p.gamma;
    }
    m.m_gammaCurveType = 1;
    m.m_gamma = 2.2f;
    c.CalGamaTable();
    EXPECT_EQ(Entry(t, 1), 85u);

    // HLG curve type: x^2/3 below one half, the logarithmic branch above.
    m.m_gammaCurveType = 3;
    c.CalGamaTable();
    for (int i : {64, 127, 128, 200, 254}) {
        const double expect = HlgInv(i / 255.0) * 16777215.0;
        EXPECT_NEAR(static_cast<double>(Entry(t, i)), expect, 1.0) << i;
    }
    // High-depth sources take the second curve type.
    m.m_gammaCurveTypeHigh = 1;
    m.m_videoDepthCode = 2;
    c.CalGamaTable();
    EXPECT_EQ(Entry(t, 1), 85u);
}

TEST_F(GammaCalc, GrayDropOnlyFromTenGrayBits) {
    // The last 8-bit entry of a dropping chip loses one step of its top g
    // bits from g = 10 on; below 10 gray bits it keeps its value.
    m.m_chipType = 16;
    const std::pair<int, uint32_t> rows[] = {{10, 0xFFBFFEu}, {9, 0xFFFFFEu}};
    for (const auto& r : rows) {
        m.m_grayLevel = static_cast<uint8_t>(r.first);
        if (m.GetGrayLevel() != r.first || !m.IsNeedDropGrayWhenCalGammaTable())
            GTEST_SKIP() << "chip 16 does not run at " << r.first << " gray bits here";
        CGammaTableCalculator c(&m);
        if (!c.IsUseDefaultGammaMaxValue() || !c.IsUseOstrelGammaTable()) GTEST_SKIP();
        c.CalGamaTable();
        EXPECT_EQ(Entry(m.GetGamaTable(), 255), r.second) << "gray bits " << r.first;
    }
}

TEST_F(GammaCalc, GrayDropOfTheLastEightBitEntry) {
    m.m_chipType = 16;  // a chip that drops gray in its 8-bit table
    m.m_grayLevel = 16;
    if (m.GetGrayLevel() != 16 || !m.IsNeedDropGrayWhenCalGammaTable())
        GTEST_SKIP() << "chip 16 does not run at 16 gray bits here";
    CGammaTableCalculator c(&m);
    if (!c.IsUseDefaultGammaMaxValue() || !c.IsUseOstrelGammaTable()) GTEST_SKIP();
    c.CalGamaTable();
    EXPECT_EQ(Entry(m.GetGamaTable(), 255), 0xFFBFFEu);
    c.Cal10BitGamaTable();
    EXPECT_EQ(Entry(m.m_pGamma10.get(), 1023), 0xFFFFFEu);  // no drop beyond 8 bits
}

TEST_F(GammaCalc, TenAndTwelveBitsAndConversionFromEightBits) {
    CGammaTableCalculator c(&m);
    c.Cal10BitGamaTable();
    const uint8_t* t10 = m.m_pGamma10.get();
    EXPECT_EQ(Entry(t10, 1023), 0xFFFFFEu);
    EXPECT_EQ(Entry(t10, 1024 + 5), Entry(t10, 5));
    c.Cal12BitGamaTable();
    const uint8_t* t12 = m.m_pGamma12.get();
    EXPECT_EQ(Entry(t12, 8192 + 4095), 0xFFFFFEu);

    // Three different colours in the 8-bit table survive the interpolation.
    uint8_t* t8 = m.GetGamaTable();
    for (int colour = 1; colour <= 3; ++colour)
        for (int i = 0; i < 256; ++i)
            c.GetOneGammaData(t8, static_cast<uint32_t>(i * colour * 64) << 8,
                              c.GetIndexFromSeperateGrid(8, i, colour, 1));
    c.Trans8BitTo10BitGamaTable();
    const int d = m.GetShowGrayLevel(16);  // gray codes of d bits
    for (int colour = 1; colour <= 3; ++colour) {
        EXPECT_EQ(Entry(t10, c.GetIndexFromSeperateGrid(10, 1023, colour, 1)),
                  static_cast<uint32_t>(255 * colour * 64) << 8);
        // Entry 2 lies at t = 510 / 1023 between 8-bit entries 0 and 1.
        const int v1 = (colour * 64 << 8) >> (24 - d);
        EXPECT_EQ(Entry(t10, c.GetIndexFromSeperateGrid(10, 2, colour, 1)),
                  static_cast<uint32_t>(Nearest(v1 * 510.0 / 1023)) << (24 - d));
    }
    c.Trans8BitTo12BitGamaTable();
    EXPECT_EQ(Entry(t12, 8192 + 4095), static_cast<uint32_t>(255 * 3 * 64) << 8);
}

// A chip of the normal scan method with that method on runs one gray bit
// below its level (12 -> 11) and shows it again in the interpolated tables:
// chip 4 shows level 12 unraised, so the 10-bit entries are 12-bit codes.
// Regression: the extra bit came from a setting nothing wrote, so the tables
// were one bit short.
TEST_F(GammaCalc, ConversionFromEightBitsGivesTheNormalScanMethodItsBit) {
    m.m_chipType = 4;
    m.m_grayLevel = 12;
    m.m_bNormalScanMethod = true;
    ASSERT_TRUE(m.IsSupportNormalScanMethod());
    ASSERT_EQ(m.GetGrayLevel(), 11);
    CGammaTableCalculator c(&m);
    uint8_t* t8 = m.GetGamaTable();
    for (int colour = 1; colour <= 3; ++colour)
        for (int i = 0; i < 256; ++i)
            c.GetOneGammaData(t8, static_cast<uint32_t>(i * colour * 64) << 8,
                              c.GetIndexFromSeperateGrid(8, i, colour, 1));
    c.Trans8BitTo10BitGamaTable();
    const uint8_t* t10 = m.m_pGamma10.get();
    for (int colour = 1; colour <= 3; ++colour) {
        EXPECT_EQ(Entry(t10, c.GetIndexFromSeperateGrid(10, 1023, colour, 1)),
                  static_cast<uint32_t>(255 * colour * 64) << 8);
        // Entry 3 lies at t = 765 / 1023 between 8-bit entries 0 and 1; the
        // 12-bit code of entry 1 is colour x 64 x 256 / 4096 = 4 colour
        // (colour 1: 2.99 -> 3, where 11 bits would give 1.50 -> 1 << 13).
        const int v1 = 4 * colour;
        EXPECT_EQ(Entry(t10, c.GetIndexFromSeperateGrid(10, 3, colour, 1)),
                  static_cast<uint32_t>(Nearest(v1 * 765.0 / 1023)) << 12)
            << colour;
    }
}

TEST_F(GammaCalc, HdrPeakAtLeast1000) {
    // With the at-least-1000 flag a peak of 600 gives the table of 1000;
    // without it 600 stays 600.
    auto table = [&](unsigned peak, int flag) {
        m.m_hdrParam10.peak = peak;
        m.m_hdrParam10.flagA = 0;
        m.m_hdrParam10.flagB = flag;
        m.m_hdrParam10.flagC = 0;
        m.m_toneMapping = 0;
        CGammaTableCalculator c(&m);
        c.CalHDR10bitGamaTable();
        return std::vector<uint8_t>(m.m_pHdr10.get(), m.m_pHdr10.get() + 3 * 1024);
    };
    const std::vector<uint8_t> full = table(1000, 0);
    EXPECT_EQ(table(600, 1), full);
    EXPECT_NE(table(600, 0), full);
    EXPECT_EQ(m.m_hdrParam10.peak, 600u);
}

TEST_F(GammaCalc, HdrTablesFollowTheStandard) {
    CGammaTableCalculator c(&m);
    EXPECT_EQ(c.SetDefaultShiftGrayScale8bit(), 4);
    EXPECT_EQ(c.SetDefaultShiftGrayScale10bit(), 17);
    EXPECT_EQ(c.SetDefaultShiftGrayScale12bit(), 67);

    // 10 bits, shift 100, peak 10000: full scale from entry 923 on.
    m.m_hdrParam10.peak = 10000;
    m.m_hdrParam10.flagA = 1;
    m.m_hdrParam10.shift = 100;
    m.m_hdrParam10.flagB = 0;
    m.m_hdrParam10.flagC = 0;
    m.m_toneMapping = 0;
    c.CalHDR10bitGamaTable();
    const uint8_t* t = m.m_pHdr10.get();
    EXPECT_EQ(Entry(t, 0), 0u);
    for (int i : {1, 100, 400, 700, 900, 922}) {
        const double expect = 16777215.0 * Pq((i + 100) / 1023.0);
        EXPECT_NEAR(static_cast<double>(Entry(t, i)), expect, 1.0 + expect * 1e-9) << i;
    }
    EXPECT_EQ(Entry(t, 923), 0xFFFFFFu);
    EXPECT_EQ(Entry(t, 1023), 0xFFFFFFu);

    // Peak 0 becomes 1000; the default shift is stored.
    m.m_hdrParam8.peak = 0;
    m.m_hdrParam8.flagA = 0;
    m.m_hdrParam8.flagB = 0;
    m.m_hdrParam8.flagC = 0;
    c.CalHDR8bitGamaTable();
    EXPECT_EQ(m.m_hdrParam8.peak, 1000u);
    EXPECT_EQ(m.m_hdrParam8.shift, 4);
    // P2: the luminance of the step the shift moves the peak to.
    const int k = std::min(
        static_cast<int>(std::pow((0.8359375 + 18.8515625 * std::pow(0.1, 0.1593017578125)) /
                                      (1 + 18.6875 * std::pow(0.1, 0.1593017578125)),
                                  78.84375) *
                         255) +
            4,
        255);
    const int P2 = std::max(1000, static_cast<int>(Pq(k / 255.0) * 10000));
    for (int i : {10, 100, 200}) {
        const double expect =
            std::min(16777215.0, 16777215.0 * Pq(std::min(i + 4, 255) / 255.0) * 10000 / P2);
        EXPECT_NEAR(static_cast<double>(Entry(m.m_pHdr8.get(), i)), expect, 1.0) << i;
    }

    // Compensation: nothing up to entry 32, half at 48, all from 64 on.
    std::vector<uint8_t> before(m.m_pHdr8.get(), m.m_pHdr8.get() + 768);
    m.m_hdrParam8.flagC = 1;
    c.CalHDR8bitGamaTable();
    const double full = 16.0 * 1000 / 65535;
    auto added = [&](int i) {
        return (static_cast<double>(Entry(m.m_pHdr8.get(), i)) - Entry(before.data(), i)) * P2 /
               16777215.0;
    };
    EXPECT_NEAR(added(20), 0, 1e-3);
    EXPECT_NEAR(added(48), full / 2, 1e-3);
    EXPECT_NEAR(added(100), full, 1e-3);
    EXPECT_DOUBLE_EQ(c.GetCompensationValue(65535, 1000, 48, 32, 16),
                     static_cast<double>(16.0f * (1000.0f / 65535 * 16 / 32)));

    // A peak of 600 with the at-least-1000 flag behaves as 1000.
    m.m_hdrParam8.flagC = 0;
    m.m_hdrParam8.peak = 600;
    m.m_hdrParam8.flagB = 1;
    c.CalHDR8bitGamaTable();
    EXPECT_EQ(std::vector<uint8_t>(m.m_pHdr8.get(), m.m_pHdr8.get() + 768), before);

    // ACES tone mapping goes above 1 near the top and is limited to the code.
    m.m_toneMapping = 2;
    c.CalHDR8bitGamaTable();
    EXPECT_EQ(Entry(m.m_pHdr8.get(), 255), 0xFFFFFFu);
}

// Dark-end compensation at 10 and 12 bits, peak 1000 with a shift (40 and
// 160) that moves the effective peak P2 to 1429 and 1428: the addition K =
// weight x P2 / maxGray x ramp adds 0xFFFFFF x K / P2 to an entry, that is
// 0xFFFFFF x weight / 65535 x ramp codes: 2048 at 10 bits over a span of
// 128 from entry 33, 1024 at 12 bits over 512. (A peak argument of 1000
// instead of P2 would add 1433 and 717 codes at full.)
TEST_F(GammaCalc, HdrDarkEndCompensationAt10And12Bits) {
    struct SDepth {
        int bits;
        int shift;
        std::vector<std::pair<int, double>> added;  // entry, codes added
    };
    const SDepth depths[] = {
        {10, 40, {{32, 0}, {33, 16.0}, {96, 1024.0}, {159, 2032.0}, {160, 2048.0}, {400, 2048.0}}},
        {12, 160, {{32, 0}, {33, 2.0}, {288, 512.0}, {543, 1022.0}, {544, 1024.0}, {1500, 1024.0}}},
    };
    for (const SDepth& d : depths) {
        SCOPED_TRACE(d.bits);
        SHdrParam& h = d.bits == 12 ? m.m_hdrParam12 : m.m_hdrParam10;
        h.peak = 1000;
        h.flagA = 1;
        h.shift = static_cast<uint16_t>(d.shift);
        h.flagB = 0;
        m.m_toneMapping = 0;
        CGammaTableCalculator c(&m);
        const size_t size = 3u * (1u << d.bits);
        auto table = [&](int compensation) {
            h.flagC = static_cast<uint8_t>(compensation);
            d.bits == 12 ? c.CalHDR12bitGamaTable() : c.CalHDR10bitGamaTable();
            const uint8_t* t = d.bits == 12 ? m.m_pHdr12.get() : m.m_pHdr10.get();
            return std::vector<uint8_t>(t, t + size);
        };
        const std::vector<uint8_t> plain = table(0), compensated = table(1);
        for (const auto& e : d.added) {
            const double got = static_cast<double>(Entry(compensated.data(), e.first)) -
                               static_cast<double>(Entry(plain.data(), e.first));
            EXPECT_NEAR(got, e.second, 1.0) << e.first;
        }
    }
}

// Regression: a peak above 2^31 read as negative gave a zero effective peak
// and a division by it.
// Tables are remembered per depth with their inputs: a change of any input
// gives a fresh table, and going back gives the first one again.
TEST_F(GammaCalc, RememberedTablesFollowTheirInputs) {
    CGammaTableCalculator c(&m);
    auto snap = [](const uint8_t* t, size_t n) { return std::vector<uint8_t>(t, t + n); };
    m.m_gamma = 2.2f;
    c.Cal12BitGamaTable();
    const auto g22 = snap(m.m_pGamma12.get(), 36864);
    m.m_gamma = 2.8f;
    c.Cal12BitGamaTable();
    const auto g28 = snap(m.m_pGamma12.get(), 36864);
    EXPECT_NE(g22, g28);
    // 2048 / 4095 = 0.50012: about 0.5^2.8 = 0.1436 of full scale.
    EXPECT_NEAR(Entry(g28.data(), 2048) / 16777215.0, std::pow(2048.0 / 4095, 2.8), 0.01);
    m.m_gamma = 2.2f;
    c.Cal12BitGamaTable();
    EXPECT_EQ(snap(m.m_pGamma12.get(), 36864), g22);

    m.m_hdrParam12.flagA = 1;
    m.m_hdrParam12.shift = 0;
    m.m_hdrParam12.flagB = m.m_hdrParam12.flagC = 0;
    m.m_toneMapping = 0;
    m.m_hdrParam12.peak = 10000;
    c.CalHDR12bitGamaTable();
    const auto full = snap(m.m_pHdr12.get(), 36864);
    m.m_hdrParam12.peak = 1000;
    c.CalHDR12bitGamaTable();
    EXPECT_NE(snap(m.m_pHdr12.get(), 36864), full);
    m.m_hdrParam12.peak = 10000;
    c.CalHDR12bitGamaTable();
    EXPECT_EQ(snap(m.m_pHdr12.get(), 36864), full);
    // Peak 10000 and no shift: entry i is the curve itself.
    EXPECT_NEAR(static_cast<double>(Entry(full.data(), 2000)), 16777215.0 * Pq(2000 / 4095.0), 1.0);
}

// Tables are shared by configurations with the same inputs, and a run of
// more settings than are remembered still gives each its own table: the
// second round of twenty gammas equals the first, entry for entry.
TEST_F(GammaCalc, RememberedTablesAreSharedAndNeverMixed) {
    auto snap = [](const uint8_t* t, size_t n) { return std::vector<uint8_t>(t, t + n); };
    CGammaTableCalculator c(&m);
    std::vector<std::vector<uint8_t>> first;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 20; ++i) {
            m.m_gamma = 1.8f + 0.05f * float(i);
            c.Cal12BitGamaTable();
            const auto t = snap(m.m_pGamma12.get(), 36864);
            if (round == 0) {
                if (i > 0) {
                    EXPECT_NE(t, first.back()) << i;
                }
                first.push_back(t);
            } else {
                EXPECT_EQ(t, first[size_t(i)]) << i;
            }
        }
    }
    // Another configuration with the same inputs takes the same table.
    CHWParamRcvGeneral other;
    other.m_chipType = 0;
    other.m_grayLevel = 16;
    other.m_gamma = 1.8f + 0.05f * 19;
    other.m_gammaCurveType = 0;
    other.m_bCustomMaxGamma = 0;
    other.m_screenShake = 0;
    other.m_videoDepthCode = 0;
    CGammaTableCalculator(&other).Cal12BitGamaTable();
    EXPECT_EQ(snap(other.m_pGamma12.get(), 36864), first.back());
}

TEST_F(GammaCalc, HdrPeakReadAsNegativeCountsAsUnset) {
    CGammaTableCalculator c(&m);
    m.m_hdrParam8.peak = 0x80000000u;
    m.m_hdrParam8.flagA = 1;
    m.m_hdrParam8.shift = 0;
    m.m_hdrParam8.flagB = 0;
    m.m_hdrParam8.flagC = 0;
    m.m_toneMapping = 0;
    c.CalHDR8bitGamaTable();
    // Peak 1000, no shift: P2 is the luminance of the step below the peak's
    // signal, never less than 1000.
    const double y = std::pow(0.1, 0.1593017578125);
    const int k = static_cast<int>(
        std::pow((0.8359375 + 18.8515625 * y) / (1 + 18.6875 * y), 78.84375) * 255);
    const int P2 = std::max(1000, static_cast<int>(Pq(k / 255.0) * 10000));
    for (int i : {10, 100, 200}) {
        const double expect = std::min(16777215.0, 16777215.0 * Pq(i / 255.0) * 10000 / P2);
        EXPECT_NEAR(static_cast<double>(Entry(m.m_pHdr8.get(), i)), expect, 1.0) << i;
    }
    EXPECT_EQ(Entry(m.m_pHdr8.get(), 255), 0xFFFFFFu);
}

TEST_F(GammaCalc, HlgTablesFollowTheStandard) {
    CGammaTableCalculator c(&m);
    c.CalHLG8bitGamaTable();
    for (int i : {1, 64, 127, 128, 200, 255}) {
        const double expect = HlgInv(i / 255.0) * 16777215.0;
        EXPECT_NEAR(static_cast<double>(Entry(m.m_pHlg8.get(), i)), expect, 1.0) << i;
    }
    EXPECT_EQ(Entry(m.m_pHlg8.get(), 255), 0xFFFFFFu);
    c.CalHLG12bitGamaTable();
    for (int i : {1, 1000, 2047, 2048, 3000, 4095}) {
        const double expect = HlgInv(i / 4095.0) * 16777215.0;
        EXPECT_NEAR(static_cast<double>(Entry(m.m_pHlg12.get(), 8192 + i)), expect, 1.0) << i;
    }
}

TEST_F(GammaCalc, CustomMaximaAndScreenShake) {
    CGammaTableCalculator c(&m);
    // Screen shake with 2 bits, no custom maximum: times 4, then / 2^e.
    m.m_screenShake = 0x81;
    m.m_showDefaultStartGamma[1] = 3;
    double maxGray = 0;
    uint32_t maxCode = 0xFFFFFF;
    c.GetMaxGammaValue(maxGray, maxCode);
    EXPECT_EQ(maxGray, 65535.0 * 4 / 8);
    EXPECT_EQ(maxCode, 0xFFFFFFu);

    // With the custom maximum flag and method 2 the user's maxima stay.
    m.m_screenShake = 0;
    m.m_bCustomMaxGamma = 1;
    m.m_gammaCalcMethod = 2;
    m.m_showDefaultMaxGamma[0] = 1234;
    c.ResetShowDefaultMaxGamma();
    EXPECT_EQ(m.m_showDefaultMaxGamma[0], 1234);
    m.m_bCustomMaxGamma = 0;
    c.ResetShowDefaultMaxGamma();
    const int base = (1 << m.GetEditGammaBits()) - 1;
    EXPECT_EQ(m.m_showDefaultMaxGamma[0], base);
    EXPECT_EQ(m.m_showDefaultMaxGamma[1], base * 4);
    EXPECT_EQ(m.m_showDefaultMaxGamma[2], base * 64);
}

// Regression: a configuration-library chip whose library is missing got an
// all-zero table, sent to the cards as a black screen.
TEST_F(GammaCalc, MissingConfigurationLibraryFallsBackToTheStandardTable) {
    CHWParamRcvGeneral withLibs;
    withLibs.m_chipType = 144;  // SC6660
    CHWParamRcvGeneral cfg;
    cfg = withLibs;  // assignment gives the configuration its bindings
    ASSERT_NE(cfg.GetSC6660Lib(), nullptr);
    ASSERT_FALSE(cfg.GetSC6660Lib()->IsLoaded());
    cfg.m_grayLevel = 16;
    cfg.m_gamma = 2.2f;
    cfg.m_gammaCurveType = 1;
    cfg.m_gammaCalcMethod = 1;
    cfg.m_bChipLibFresh = true;
    CGammaTableCalculator c(&cfg);
    ASSERT_FALSE(c.IsUseOstrelGammaTable());
    testing::internal::CaptureStdout();
    c.CalGamaTable();
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("standard 8-bit table"), std::string::npos) << said;
    EXPECT_FALSE(cfg.m_bChipLibFresh);
    EXPECT_TRUE(cfg.IsGammaFallback()) << "the caller learns of the stand-in";
    const uint8_t* t = cfg.GetGamaTable();
    EXPECT_GT(Entry(t, 255), 0u);
    EXPECT_GT(Entry(t, 128), Entry(t, 64));
    // A chip of the system's own curves clears it again.
    cfg.m_chipType = 0;
    c.CalGamaTable();
    EXPECT_FALSE(cfg.IsGammaFallback());
}

TEST(GammaVendor, ICN2055TablesEndAtTheGroupLimit) {
    CHWParamRcvGeneral m;
    m.m_chipType = 193;  // ICN2055
    m.m_gammaCalcMethod = 1;
    SChipCustomPlus cp = m.GetChipCustomPlus();
    cp[5] = 0x80 | 63;  // group count keeps its low 7 bits
    cp[21] = 255;
    m.SetChipCustomPlus(cp);
    CGammaTableCalculator c(&m);
    ASSERT_FALSE(c.IsUseOstrelGammaTable());
    testing::internal::CaptureStdout();
    // The refresh method sets the group count to what the scan cycle allows
    // (bits 0-6 of byte 5); D = 255 * 4 * (groups + 1), stored times 256.
    m.m_screenShake = 0;
    c.CalGamaTable();
    const int groups = m.GetChipCustomPlus()[5] & 0x7F;
    ASSERT_LT(groups, 63) << "the rate method limits the groups";
    const uint32_t D = 255u * 4 * (groups + 1);
    EXPECT_EQ(Entry(m.GetGamaTable(), 255), D * 256);
    EXPECT_EQ(c.GetICN2055MaxGammaValue(), static_cast<int>(D));
    // The 10- and 12-bit tables end at the same limit.
    c.Cal10BitGamaTable();
    EXPECT_EQ(Entry(m.m_pGamma10.get(), 1023), D * 256);
    c.Cal12BitGamaTable();
    EXPECT_EQ(Entry(m.m_pGamma12.get(), 4095), D * 256);
    EXPECT_GT(Entry(m.m_pGamma12.get(), 2048), 0u);
    // Screen shake with 1 bit: 17 output bits, limit 2 D, shifted back by 1.
    m.m_screenShake = 0x80;
    c.CalGamaTable();
    EXPECT_EQ(Entry(m.GetGamaTable(), 255), D * 256);
    EXPECT_GT(Entry(m.GetGamaTable(), 128), 0u);
    testing::internal::GetCapturedStdout();
}

TEST(GammaVendor, ICN2053BrightnessLevelZeroBecomesFull) {
    CHWParamRcvGeneral m;
    m.m_chipType = 133;  // ICN2053
    m.m_gammaCalcMethod = 1;
    m.SetICN2053BrightLevel(0);
    CGammaTableCalculator c(&m);
    ASSERT_FALSE(c.IsUseOstrelGammaTable());
    testing::internal::CaptureStdout();
    c.CalGamaTable();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m.GetICN2053BrightLevel(), 100);
    const uint8_t* t = m.GetGamaTable();
    // Whatever the refresh rate, the card gets a rising table, never zeros.
    EXPECT_GT(Entry(t, 255), Entry(t, 128));
    EXPECT_GT(Entry(t, 128), 0u);
}

// The curve library beside this program computes the CNS table; a level of
// 100 percent reaches the curve's full top (worked for 480 Hz, gamma 2.2,
// level 256/256 with an independent script: entry 128 is 456, entry 255 2030).
TEST(GammaVendor, CNSChipThroughItsLibrary) {
    CHWParamRcvGeneral m;
    m.m_chipType = 206;
    m.m_gammaCalcMethod = 1;
    m.m_gamma = 2.2f;
    m.SetICN2053BrightLevel(100);
    const int R = m.CalRefreshFreq();
    if (R != 480) GTEST_SKIP() << "refresh " << R;
    CGammaTableCalculator c(&m);
    c.CalGamaTable();
    EXPECT_EQ(Entry(m.GetGamaTable(), 7), 7u * 256);
    EXPECT_EQ(Entry(m.GetGamaTable(), 128), 456u * 256);
    EXPECT_EQ(Entry(m.GetGamaTable(), 255), 2030u * 256);
    EXPECT_EQ(c.GetCNSMaxGammaValue(), 2030);
}

TEST(GammaVendor, ChipSpecificMaxima) {
    struct {
        uint16_t chip;
        int byte5, byte9, byte25;
        double maxGray;
        uint32_t maxCode;  // 0: the caller's 0xFFFFFF stays
    } cases[] = {
        // SM16389: ((3 & 0x7F) + 1) * 64 * 4, code shifted left by 8.
        {187, 3, 0, 64, 1024, 1024u << 8},
        // DP5525: ((9 & 0x7F) * 4 + 4) * ((5 & 0x7F) + 1) - 1.
        {229, 0x85, 0x89, 0, 239, 239u << 8},
        // Registers left at zero: SM16389 and SM16509 keep 2^g - 1 (-1
        // below), a top of 0 blacked the screen; DP5525 has 4 * 1 - 1 = 3,
        // the top of the 2 gray bits the same registers give.
        {187, 3, 0, 0, -1, 0},
        {272, 0, 0, 0, -1, 0},
        {229, 0, 0, 0, 3, 3u << 8},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral m;
        m.m_chipType = c.chip;
        m.m_grayLevel = 16;
        SChipCustomPlus cp = m.GetChipCustomPlus();
        cp[5] = static_cast<uint8_t>(c.byte5);
        cp[9] = static_cast<uint8_t>(c.byte9);
        cp[25] = static_cast<uint8_t>(c.byte25);
        m.SetChipCustomPlus(cp);
        CGammaTableCalculator calc(&m);
        EXPECT_FALSE(calc.IsUseDefaultGammaMaxValue()) << c.chip;
        double maxGray = 0;
        uint32_t maxCode = 0xFFFFFF;
        calc.GetMaxGammaValue(maxGray, maxCode);
        const int g = m.GetGrayLevel();
        const double plain = (1 << g) - 1;
        EXPECT_EQ(maxGray, c.maxGray < 0 ? plain : c.maxGray) << c.chip;
        EXPECT_EQ(maxCode, c.maxGray < 0 ? static_cast<uint32_t>(plain) << 8 : c.maxCode) << c.chip;
        EXPECT_GT(maxCode, 0u) << c.chip;
    }
}

TEST_F(GammaCalc, ToneMappedHdrStaysWithinTheCode) {
    CGammaTableCalculator c(&m);
    m.m_toneMapping = 1 << 2;  // Hable on 10 bits
    c.CalHDR10bitGamaTable();
    const uint8_t* t = m.m_pHdr10.get();
    EXPECT_EQ(Entry(t, 1023), 0xFFFFFFu);  // the curve exceeds 1 at the top
    EXPECT_LT(Entry(t, 300), Entry(t, 600));
    EXPECT_LT(Entry(t, 1), Entry(t, 300));
}

namespace {

// A chip as the model selects it, with its vendor algorithm chosen.
void VendorChip(CHWParamRcvGeneral& m, uint16_t chip, uint16_t ex = 0) {
    m.SetChipType(chip);
    m.SetChipTypeEx(ex);
    m.ResetChipCustom();
    m.ResetIS();
    m.m_gammaCalcMethod = 1;
    m.m_screenShake = 0;
}

}  // namespace

// ICND2112 at 16 gray bits and above 15360 Hz: 256 groups, so the group
// order is the identity and every count is the refined curve itself, rising
// to dataMax = 65534 (65535 is taken as 65534); the gray store shifts it left
// by 24 - 16: 0xFFFE00 at the top, at every depth.
TEST(GammaVendor, ICN2112TablesAtEveryDepth) {
    CHWParamRcvGeneral m;
    VendorChip(m, 204);
    ASSERT_EQ(m.GetGrayLevel(), 16);
    ASSERT_GE(m.CalRefreshFreq(), 15360);
    CGammaTableCalculator c(&m);
    ASSERT_FALSE(c.IsUseOstrelGammaTable());
    testing::internal::CaptureStdout();
    const struct {
        int bits;
        std::function<void()> run;
        const uint8_t* table;
    } depths[] = {{8, [&] { c.CalGamaTable(); }, m.GetGamaTable()},
                  {10, [&] { c.Cal10BitGamaTable(); }, m.m_pGamma10.get()},
                  {12, [&] { c.Cal12BitGamaTable(); }, m.m_pGamma12.get()}};
    for (const auto& d : depths) {
        d.run();
        const int N = 1 << d.bits;
        // The 12-bit table keeps its colour planes apart; entry i of colour 1
        // sits at the same place in both layouts.
        EXPECT_EQ(Entry(d.table, 0), 0u) << d.bits;
        EXPECT_EQ(Entry(d.table, N - 1), 0xFFFE00u) << d.bits;
        for (int i = 1; i < N; ++i) {
            ASSERT_GE(Entry(d.table, i), Entry(d.table, i - 1)) << d.bits << " at " << i;
            ASSERT_EQ(Entry(d.table, i) & 0xFF, 0u) << d.bits << " at " << i;
        }
    }
    EXPECT_EQ(c.GetICN2112MaxGammaValue(), 65534);
    testing::internal::GetCapturedStdout();
}

// FM6565 and HX8864 store their counts plainly (times 256, no shake shift):
// the table's top is the chip's maximum value times 256, through the same
// dispatch a configuration uses.
TEST(GammaVendor, FM6565AndHX8864ThroughTheDispatch) {
    const struct {
        const char* name;
        uint16_t chip, ex;
    } chips[] = {{"FM6565", 193, 248}, {"HX8864", 71, 0}};
    for (const auto& k : chips) {
        SCOPED_TRACE(k.name);
        CHWParamRcvGeneral m;
        VendorChip(m, k.chip, k.ex);
        SChipCustomPlus cp = m.GetChipCustomPlus();
        cp[5] = 7;    // FM6565: 8 groups; HX8864: merge type 1, GCLK index 8
        cp[21] = 64;  // FM6565: area 256
        m.SetChipCustomPlus(cp);
        CGammaTableCalculator c(&m);
        ASSERT_FALSE(c.IsUseOstrelGammaTable());
        testing::internal::CaptureStdout();
        c.CalGamaTable();
        const int top = k.chip == 71 ? c.GetHX8864MaxGammaValue() : c.GetFM6565MaxGammaValue();
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(m.IsGammaFallback()) << "the chip's own algorithm gave the table";
        ASSERT_GT(top, 0);
        EXPECT_EQ(Entry(m.GetGamaTable(), 255), static_cast<uint32_t>(top) * 256);
        EXPECT_EQ(Entry(m.GetGamaTable(), 0) & 0xFF, 0u);
    }
}

// Names of the custom CNS7153 gamma files. The refresh rate is the chip's
// own for the scan count and divider (precondition); depth code 3 is the
// digit 8, bit 59 open.
TEST(GammaVendor, CNS7153GammaFileNames) {
    const struct {
        uint8_t scan;
        int divider, refresh;
        uint8_t byte3;  // bits 4-5 depth code, 6-7 variant
        bool open;
        const char* file;  // null: no file
    } cases[] = {
        {1, 79, 1920, 0xF0, true, "CNS7153-1920-8-open-3.csv"},
        {2, 82, 2880, 0xB0, false, "CNS7153-2880-8-close-2.csv"},
        {2, 82, 2880, 0xF0, false, nullptr},  // 2880 Hz has variants 1 and 2 only
        {2, 93, 2280, 0xF0, true, nullptr},   // 2280 Hz only with the digit 4
        {2, 70, 3840, 0x70, true, "CNS7153-3840-8-open-1.csv"},
        {2, 70, 3840, 0x30, true, nullptr},  // variant 0
    };
    for (const auto& k : cases) {
        CHWParamRcvGeneral m;
        VendorChip(m, 206);
        m.m_scanMode = k.scan;
        SChipCustom cc = m.GetChipCustom();
        cc[0] = static_cast<uint8_t>(0x80 | (k.divider >> 8));
        cc[1] = static_cast<uint8_t>(k.divider);
        cc[3] = k.byte3;
        cc[7] = static_cast<uint8_t>(k.open ? cc[7] | 0x08 : cc[7] & ~0x08);
        m.SetChipCustom(cc);
        ASSERT_EQ(m.CalRefreshFreq(), k.refresh) << k.divider;
        CGammaTableCalculator c(&m);
        std::string path = "untouched";
        EXPECT_EQ(c.IsHasCNS7153GammaTableFile(path), k.file != nullptr) << k.refresh;
        EXPECT_EQ(path, k.file ? GetAppPath() + "ChipData\\custom_gamma\\" + k.file : "untouched");
    }
}

// Each vendor family takes the vendor's curves unless the method is 2; a chip
// of no such family takes ours whatever the method.
TEST(GammaVendor, CurveSourceAndDefaultMaximumByFamily) {
    struct {
        uint16_t chip, chipEx;
        bool vendorCurves, defaultMaximum;
    } const cases[] = {
        {144, 0, true, false},   // SC6660
        {146, 0, true, false},   // SC6616, SC6618 series
        {147, 0, true, false},   // SC6618 multi-chip
        {133, 0, true, false},   // ICN2053
        {193, 0, true, false},   // ICN2055
        {204, 0, true, false},   // ICND2112
        {206, 0, true, false},   // CNS7153
        {201, 0, true, false},   // ICN2200
        {263, 0, true, true},    // AXS6018
        {71, 0, true, false},    // HX8864
        {229, 0, false, false},  // DP5525
        {187, 0, false, false},  // SM16389
        {0, 118, false, false},  // SM16388 by its extended code
        {114, 0, false, false},  // XM11202G
        {269, 0, false, false},  // XM10480G
        {228, 0, false, true},   // MBI5264
        {116, 0, false, true},   // DP3263
        {0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
        CHWParamRcvGeneral m;
        m.m_chipType = c.chip;
        m.m_chipTypeEx = c.chipEx;
        CGammaTableCalculator calc(&m);
        m.m_gammaCalcMethod = 1;
        EXPECT_EQ(calc.IsUseOstrelGammaTable(), !c.vendorCurves);
        m.m_gammaCalcMethod = 2;
        EXPECT_TRUE(calc.IsUseOstrelGammaTable());
        EXPECT_EQ(calc.IsUseDefaultGammaMaxValue(), c.defaultMaximum);
    }
}

TEST_F(GammaCalc, CustomMaximumOfEachShakeStateAndItsCode) {
    // 16 gray bits are shown as 20: the maximum is divided by 20 - 16 + 1 = 5.
    ASSERT_EQ(m.GetShowGrayLevel(16), 20);
    m.m_bCustomMaxGamma = 1;
    m.m_showDefaultMaxGamma[0] = 700;
    m.m_showDefaultMaxGamma[1] = 3000;
    m.m_showDefaultMaxGamma[2] = 5000;
    m.m_showDefaultStartGamma[0] = 1;  // read only while shaking
    m.m_showDefaultStartGamma[1] = 1;
    m.m_showDefaultStartGamma[2] = 2;
    CGammaTableCalculator c(&m);
    struct {
        uint8_t shake;
        double maxGray;
        uint32_t maxCode;
    } const cases[] = {
        // off: 140 << 8 + 255
        {0x00, 140, 36095},
        // 2 bits: k = 24 - 16 - 2 = 6, 600 << 6 + 63, then / 2
        {0x81, 300, 38463},
        // 6 bits: k = 2, 1000 << 2 + 3, then / 4
        {0x85, 250, 4003},
        // 4 bits use the base maximum: k = 4, 140 << 4 + 15, then / 2
        {0x83, 70, 2255},
    };
    for (const auto& k : cases) {
        m.m_screenShake = k.shake;
        double maxGray = 0;
        uint32_t maxCode = 0xFFFFFF;
        c.GetMaxGammaValue(maxGray, maxCode);
        EXPECT_EQ(maxGray, k.maxGray) << int(k.shake);
        EXPECT_EQ(maxCode, k.maxCode) << int(k.shake);
    }
}

TEST(GammaVendor, XmChipCodeIsTheGrayShiftedByWhatShakeLeaves) {
    CHWParamRcvGeneral m;
    m.m_chipType = 114;
    m.m_grayLevel = 14;
    m.m_screenShake = 0x81;  // 2 bits, start exponent 0
    CGammaTableCalculator calc(&m);
    const int g = m.GetGrayLevel();
    const uint32_t top = ((1u << g) - 1) * 4;
    double maxGray = 0;
    uint32_t maxCode = 0xFFFFFF;
    calc.GetMaxGammaValue(maxGray, maxCode);
    EXPECT_EQ(maxGray, top);
    EXPECT_EQ(maxCode, top << 6);
}

// SM16388: k from bits 21 and 22 of the custom word (0 -> 64, 1 -> 512,
// 2 -> 256, 3 -> 128) times the refresh rate in units of 60 Hz, doubled by
// bit 7 of custom byte 6; the code is that shifted left by 8.
TEST(GammaVendor, SM16388MaximumFromItsCustomWord) {
    struct {
        int code, k;
        bool doubled;
    } const cases[] = {{0, 64, true}, {1, 512, false}, {2, 256, false}, {3, 128, true}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral m;
        m.m_chipTypeEx = 118;
        m.m_grayLevel = 16;
        SChipCustom w = m.GetChipCustom();
        w[2] = static_cast<uint8_t>((w[2] & ~0x60) | (c.code << 5));
        m.SetChipCustom(w);
        SChipCustomPlus cp = m.GetChipCustomPlus();
        cp[6] = static_cast<uint8_t>(c.doubled ? 0x80 : 0x00);
        m.SetChipCustomPlus(cp);
        const int R = m.CalRefreshFreq();
        ASSERT_GE(R, 60) << c.code;
        CGammaTableCalculator calc(&m);
        double maxGray = 0;
        uint32_t maxCode = 0xFFFFFF;
        calc.GetMaxGammaValue(maxGray, maxCode);
        const uint32_t want = static_cast<uint32_t>(c.k * (R / 60)) << (c.doubled ? 1 : 0);
        EXPECT_EQ(maxGray, want) << c.code;
        EXPECT_EQ(maxCode, want << 8) << c.code;
    }
}

// The user's maxima survive only with the custom flag and method 2; the
// LS9928 and LS9931 take the shake bits off their base maximum.
TEST(GammaVendor, ResetOfTheShownMaxima) {
    struct {
        uint16_t chip;
        uint8_t shake;
        int shift;
    } const cases[] = {{100, 0x81, 2}, {159, 0x85, 6}, {159, 0x83, 0}, {147, 0x85, 0}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral m;
        m.m_chipType = c.chip;
        m.m_screenShake = c.shake;
        m.m_bCustomMaxGamma = 1;
        m.m_gammaCalcMethod = 1;
        m.m_showDefaultMaxGamma[0] = 1234;
        CGammaTableCalculator calc(&m);
        double v = std::pow(2.0, m.GetEditGammaBits()) - 1;
        calc.GetSpecialChipMaxGamma(v);
        const int32_t base = static_cast<int32_t>(static_cast<long long>(v) >> c.shift);
        calc.ResetShowDefaultMaxGamma();
        EXPECT_EQ(m.m_showDefaultMaxGamma[0], base) << c.chip << " " << int(c.shake);
        EXPECT_EQ(m.m_showDefaultMaxGamma[1], base * 4) << c.chip;
        EXPECT_EQ(m.m_showDefaultMaxGamma[2], base * 64) << c.chip;
    }
}
