// The advanced adjustment computation on its own state: standard gamuts in
// single precision, the coefficient check, the white fine adjustment and the
// coefficients from an original and a real gamut.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AdvanceAdjustmentCalc.h"

namespace {

TEST(AdvanceAdjustment, StandardGamutsAreCutToThreeDecimalsInSinglePrecision) {
    CAdvanceAdjustmentCalc a;
    a.SetStandardGamut(3);  // sRGB/Rec.709
    // A cut in double precision would give 0.639, 0.059 and 0.328.
    EXPECT_EQ(a.m_lxyDest.m_r.m_coord.x(), 0.64f);
    EXPECT_EQ(a.m_lxyDest.m_r.m_coord.y(), 0.33f);
    EXPECT_EQ(a.m_lxyDest.m_g.m_coord.x(), 0.30f);
    EXPECT_EQ(a.m_lxyDest.m_b.m_coord.y(), 0.06f);
    EXPECT_EQ(a.m_lxyDest.m_w.m_coord.x(), 0.312f);
    EXPECT_EQ(a.m_lxyDest.m_w.m_coord.y(), 0.329f);
    EXPECT_FLOAT_EQ(a.m_lxyDestCMY.m_r.m_coord.x(), 0.225f);  // cyan
    EXPECT_FLOAT_EQ(a.m_lxyDestCMY.m_r.m_coord.y(), 0.33f);
    // The cut white is 0.0007 from D65: no standard matches.
    EXPECT_EQ(a.MatchStyle(), CAdvanceAdjustmentCalc::kCustomGamut);
    a.SetStandardGamut(8);  // NTSC keeps its white
    EXPECT_EQ(a.m_lxyDest.m_b.m_coord.y(), 0.08f);
    EXPECT_EQ(a.MatchStyle(), 8);
    const float before = a.m_lxyDest.m_r.m_coord.x();
    a.SetStandardGamut(1);  // no such standard
    EXPECT_EQ(a.m_lxyDest.m_r.m_coord.x(), before);
}

// Every standard row as stored, cut to three decimals in single precision
// (only the whites lose digits: 0.3127 becomes 0.312), with the cyan of the
// uncut green and blue.
TEST(AdvanceAdjustment, EveryStandardGamut) {
    struct Row {
        int radio;
        float rx, ry, gx, gy, bx, by, wx, wy, cx, cy;
    } rows[] = {
        {2, 0.64f, 0.33f, 0.29f, 0.60f, 0.15f, 0.06f, 0.312f, 0.329f, 0.22f, 0.33f},
        {3, 0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f, 0.312f, 0.329f, 0.225f, 0.33f},
        {4, 0.708f, 0.292f, 0.170f, 0.797f, 0.131f, 0.046f, 0.312f, 0.329f, 0.1505f, 0.4215f},
        {5, 0.68f, 0.32f, 0.265f, 0.69f, 0.15f, 0.06f, 0.312f, 0.329f, 0.2075f, 0.375f},
        {6, 0.64f, 0.33f, 0.21f, 0.71f, 0.15f, 0.06f, 0.312f, 0.329f, 0.18f, 0.385f},
        {7, 0.60f, 0.33f, 0.148f, 0.60f, 0.15f, 0.16f, 0.312f, 0.329f, 0.149f, 0.38f},
        {8, 0.67f, 0.33f, 0.21f, 0.71f, 0.14f, 0.08f, 0.31f, 0.316f, 0.175f, 0.395f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.radio);
        CAdvanceAdjustmentCalc a;
        a.SetStandardGamut(r.radio);
        const CLxy& d = a.m_lxyDest;
        const float got[8] = {d.m_r.m_coord.x(), d.m_r.m_coord.y(), d.m_g.m_coord.x(),
                              d.m_g.m_coord.y(), d.m_b.m_coord.x(), d.m_b.m_coord.y(),
                              d.m_w.m_coord.x(), d.m_w.m_coord.y()};
        const float want[8] = {r.rx, r.ry, r.gx, r.gy, r.bx, r.by, r.wx, r.wy};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], want[i]) << i;
        EXPECT_FLOAT_EQ(a.m_lxyDestCMY.m_r.m_coord.x(), r.cx);
        EXPECT_FLOAT_EQ(a.m_lxyDestCMY.m_r.m_coord.y(), r.cy);
        EXPECT_EQ(a.m_lxyDestCMY.m_w.m_coord.x(), r.wx);
    }
}

// Secondaries are the summed luminance and the plain mean chromaticity of
// two primaries; the way back gives red = magenta + yellow - cyan and so on.
TEST(AdvanceAdjustment, CyanMagentaYellowForms) {
    CAdvanceAdjustmentCalc a;
    const CLxy rgb;  // red 244, 0.687, 0.3128; green 584, 0.188, 0.711; blue 55, 0.137, 0.051
    CLxy in = rgb, cmy;
    a.CalRGBWorCMYBrightVal(&in, &cmy, true);
    struct Want {
        float L, x, y;
    } want[3] = {{639, 0.1625f, 0.381f}, {299, 0.412f, 0.1819f}, {828, 0.4375f, 0.5119f}};
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(cmy.GetLxy(c).m_lumi, want[c].L) << c;
        EXPECT_FLOAT_EQ(cmy.GetLxy(c).m_coord.x(), want[c].x) << c;
        EXPECT_FLOAT_EQ(cmy.GetLxy(c).m_coord.y(), want[c].y) << c;
    }
    EXPECT_EQ(cmy.m_w.m_lumi, rgb.m_w.m_lumi);

    CLxy secondaries;
    secondaries.SetLxy(0, 10, 0.2f, 0.4f);
    secondaries.SetLxy(1, 10, 0.4f, 0.2f);
    secondaries.SetLxy(2, 10, 0.45f, 0.5f);
    secondaries.SetLxy(3, 50, 0.3f, 0.33f);
    CLxy back;
    a.CalRGBWorCMYBrightVal(&back, &secondaries, false);
    EXPECT_NEAR(back.m_r.m_coord.x(), 0.65, 1e-6);
    EXPECT_NEAR(back.m_r.m_coord.y(), 0.3, 1e-6);
    EXPECT_NEAR(back.m_g.m_coord.x(), 0.25, 1e-6);
    EXPECT_NEAR(back.m_g.m_coord.y(), 0.7, 1e-6);
    EXPECT_NEAR(back.m_b.m_coord.x(), 0.15, 1e-6);
    EXPECT_NEAR(back.m_b.m_coord.y(), 0.1, 1e-6);
    EXPECT_EQ(back.m_r.m_lumi, 244.0f) << "luminances are not derived back";
    EXPECT_EQ(back.m_w.m_lumi, 50.0f);
}

// Against the default triangle; points on the line of an edge (cross
// product below the single-precision epsilon) count as inside, also beyond
// green on the green-blue line. Values worked with python3 in single
// precision.
TEST(AdvanceAdjustment, OriginalTriangleTest) {
    struct Case {
        const char* what;
        float x, y;
        bool out;
    } cases[] = {
        {"inside", 0.4f, 0.4f, false},
        {"magenta, on the red-blue edge", 0.412f, 0.1819f, false},
        {"on the green-blue line, beyond green", 0.1931f, 0.777f, false},
        {"beyond red on the red-blue line", 0.742f, 0.33898f, true},
        {"right of red", 0.72f, 0.28f, true},
        {"left of the green-blue edge", 0.1f, 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAdvanceAdjustmentCalc a;
        a.SetOriAndCoff(nullptr, nullptr);
        ASSERT_EQ(a.m_lxyDest.Setxy(1, c.x, c.y, false), 0u);
        EXPECT_EQ(a.IsOutOriTriangle(true), c.out);
        EXPECT_FALSE(a.IsOutOriTriangle(false));
    }
}

// The target red clipped into the default triangle (python3, single
// precision): beyond the red-blue edge onto it (its corner beyond the
// corner), beyond the red-green edge onto that, a point within 0.0001 of red
// in barycentric terms onto the green-blue edge.
TEST(AdvanceAdjustment, ClippingCases) {
    struct Case {
        const char* what;
        float x, y, rx, ry;
    } cases[] = {
        {"inside stays", 0.4f, 0.4f, 0.4f, 0.4f},
        {"below red-blue", 0.5f, 0.1f, 0.45196134f, 0.2009216f},
        {"beyond red", 0.8f, 0.2f, 0.687f, 0.3128f},
        {"beyond blue", 0.12f, 0.02f, 0.137f, 0.051f},
        {"above red-green", 0.3f, 0.75f, 0.23741245f, 0.6715691f},
        {"left of green-blue", 0.1f, 0.3f, 0.15590708f, 0.29568005f},
        {"a hair from red", 0.68695f, 0.31282f, 0.16037574f, 0.35350966f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAdvanceAdjustmentCalc a;
        a.SetOriAndCoff(nullptr, nullptr);
        ASSERT_EQ(a.m_lxyDest.Setxy(0, c.x, c.y, false), 0u);
        a.DoAdjustmentValue();
        EXPECT_NEAR(a.m_lxyReal.m_r.m_coord.x(), c.rx, 2e-6);
        EXPECT_NEAR(a.m_lxyReal.m_r.m_coord.y(), c.ry, 2e-6);
        EXPECT_EQ(a.m_lxyReal.m_g.m_coord.x(), 0.188f);  // green and blue stay
    }
}

// Coefficients worked with python3 from the steps (single-precision solve,
// double-precision inverse, negatives raised to 0 before and after the
// largest column sum divides, five decimals).
TEST(AdvanceAdjustment, CoefficientValues) {
    struct Case {
        const char* what;
        float real[4][2];
        float want[9];
    } cases[] = {
        {"white moved",
         {{0.687f, 0.3128f}, {0.188f, 0.711f}, {0.137f, 0.051f}, {0.30f, 0.32f}},
         {0.86216f, 0, 0, 0, 0.91836f, 0, 0, 0, 1}},
        // Green needs a negative luminance for this white: its row goes to 0
        // before the column sums are taken.
        {"white outside the triangle",
         {{0.687f, 0.3128f}, {0.188f, 0.711f}, {0.137f, 0.051f}, {0.6f, 0.2f}},
         {1, 0, 0, 0, 0, 0, 0, 0, 0.22073f}},
        // Blue's row is negative and would lower the red column's sum.
        {"blue negative in the largest column",
         {{0.6f, 0.33f}, {0.2f, 0.65f}, {0.15f, 0.07f}, {0.5f, 0.45f}},
         {0.98381f, 0.10338f, 0.06365f, 0.01619f, 0.43634f, 0.02725f, 0, 0, 0}},
        {"all primaries inside",
         {{0.6f, 0.33f}, {0.2f, 0.65f}, {0.15f, 0.07f}, {0.3127f, 0.329f}},
         {0.93808f, 0.09857f, 0.06069f, 0.03239f, 0.8727f, 0.0545f, 0.02779f, 0.02444f, 0.88481f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAdvanceAdjustmentCalc a;
        a.SetOriAndCoff(nullptr, nullptr);
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(a.m_lxyReal.Setxy(i, SChromCoordinate(c.real[i][0], c.real[i][1])), 0u);
        a.CalculateCoef();
        ASSERT_TRUE(a.m_strCoefWarn.isEmpty()) << a.m_strCoefWarn.toStdString();
        for (int i = 0; i < 9; ++i) {
            EXPECT_NEAR(a.m_fNewCoef[i], c.want[i], 1.5e-5) << i;
            const double scaled = double(a.m_fNewCoef[i]) * 100000.0;
            EXPECT_NEAR(scaled, std::round(scaled), 1e-2) << i << ": five decimals";
        }
    }
}

// Records what the computation asks the dialog to redraw.
class RecordingCalc : public CAdvanceAdjustmentCalc {
public:
    std::vector<std::pair<bool, bool> > refreshed;
    std::vector<int> styles;

protected:
    void RefreshCIEWnd(bool targetChanged, bool keepPoints) override {
        refreshed.emplace_back(targetChanged, keepPoints);
    }
    void OnMatchStyle(int radio) override { styles.push_back(radio); }
};

TEST(AdvanceAdjustment, TypedCells) {
    {
        // Within 5e-5 of the old value: nothing.
        RecordingCalc a;
        a.SetOriAndCoff(nullptr, nullptr);
        EXPECT_FALSE(a.ChangeRGBWCMYValue(1, 1, 1, 0.68704f));
        EXPECT_TRUE(a.refreshed.empty());
        // A target x: the chart is told the target changed, the cyan
        // follows the red.
        ASSERT_TRUE(a.ChangeRGBWCMYValue(1, 1, 1, 0.6f));
        EXPECT_EQ(a.m_nCurIndex, 0);
        EXPECT_EQ(a.m_lxyDest.m_r.m_coord.x(), 0.6f);
        EXPECT_FLOAT_EQ(a.m_lxyDestCMY.m_g.m_coord.x(), (0.137f + 0.6f) * 0.5f);  // magenta
        ASSERT_EQ(a.refreshed.size(), 1u);
        EXPECT_EQ(a.refreshed[0], std::make_pair(true, false));
        EXPECT_EQ(a.styles.size(), 1u);
        // A real y: neither flag.
        ASSERT_TRUE(a.ChangeRGBWCMYValue(2, 3, 2, 0.7f));
        EXPECT_EQ(a.refreshed.back(), std::make_pair(false, false));
        EXPECT_EQ(a.m_lxyReal.m_g.m_coord.y(), 0.7f);
    }
    {
        // Cyan/magenta/yellow mode: column 5 is magenta; the primaries are
        // derived back (red = magenta + yellow - cyan, green = yellow + cyan
        // - magenta).
        RecordingCalc a;
        a.m_bRGBMode = false;
        a.SetOriAndCoff(nullptr, nullptr);
        ASSERT_TRUE(a.ChangeRGBWCMYValue(1, 1, 5, 0.42f));
        EXPECT_EQ(a.m_nCurIndex, 1);
        EXPECT_EQ(a.m_lxyDestCMY.m_g.m_coord.x(), 0.42f);
        EXPECT_NEAR(a.m_lxyDest.m_r.m_coord.x(), 0.42 + 0.4375 - 0.1625, 1e-6);
        EXPECT_NEAR(a.m_lxyDest.m_b.m_coord.x(), 0.42 + 0.1625 - 0.4375, 1e-6);
        EXPECT_NEAR(a.m_lxyDest.m_g.m_coord.x(), 0.4375 + 0.1625 - 0.42, 1e-6);
        // Column 7 is the white of the red/green/blue set.
        ASSERT_TRUE(a.ChangeRGBWCMYValue(1, 2, 7, 0.33f));
        EXPECT_EQ(a.m_nCurIndex, 3);
        EXPECT_EQ(a.m_lxyDest.m_w.m_coord.y(), 0.33f);
    }
}

TEST(AdvanceAdjustment, CoefficientCheckNamesTheFirstOverfullColumn) {
    CAdvanceAdjustmentCalc a;
    const float rTooLarge[9] = {0.5f, 0, 0, 0.6f, 1, 0, 0, 0, 1};
    EXPECT_FALSE(a.CheckCoefValue(rTooLarge));
    EXPECT_EQ(a.m_strCoefWarn, QString::fromUtf8("r分量过大。"));
    const float bTooLarge[9] = {1, 0, 0.5f, 0, 1, 0, 0, 0, 0.6f};
    EXPECT_FALSE(a.CheckCoefValue(bTooLarge));
    EXPECT_EQ(a.m_strCoefWarn, QString::fromUtf8("b分量过大。"));
    // A single element above 1 fails its column though the sum is 0.9.
    const float gElement[9] = {1, 0, 0, 0, 1.2f, 0, 0, -0.3f, 1};
    EXPECT_FALSE(a.CheckCoefValue(gElement));
    EXPECT_EQ(a.m_strCoefWarn, QString::fromUtf8("g分量过大。"));
    const float withinTolerance[9] = {1.00005f, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_TRUE(a.CheckCoefValue(withinTolerance));
    EXPECT_TRUE(a.m_strCoefWarn.isEmpty());
}

TEST(AdvanceAdjustment, WhiteFineAdjustmentFindsTheFactorTheColumnsAllow) {
    struct Case {
        const char* what;
        float diagonal[3];
        float times;
        float factor;
        double tolerance;
    } cases[] = {
        // Factors 3.5 and 2.5 pass a column of 0.45; 1.5 is the first that fits.
        {"whole steps", {0.45f, 0.45f, 0.45f}, 3.5f, 1.5f, 1e-6},
        // Below 2 the steps are 0.0001: a column of 0.8 allows 1.25.
        {"fine steps", {0.8f, 0.5f, 0.5f}, 2.0f, 1.25f, 1e-4},
        {"a lower white scales without a check", {0.8f, 0.5f, 0.5f}, 0.5f, 0.5f, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAdvanceAdjustmentCalc a;
        const float k[9] = {c.diagonal[0], 0, 0, 0, c.diagonal[1], 0, 0, 0, c.diagonal[2]};
        std::copy(k, k + 9, a.m_fNewCoef);
        ASSERT_EQ(a.m_lxyReal.SetL(3, 100.0f * c.times), 0u);
        ASSERT_TRUE(a.FineAdjustWhite(100));
        EXPECT_NEAR(a.m_fNewCoef[0] / c.diagonal[0], c.factor, c.tolerance);
        EXPECT_NEAR(a.m_fNewCoef[8] / c.diagonal[2], c.factor, c.tolerance);
    }
    // No factor of 1.0001 or more fits: the white goes back to the old one.
    CAdvanceAdjustmentCalc a;
    const float full[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(full, full + 9, a.m_fNewCoef);
    a.m_lxyReal.SetL(3, 150);
    EXPECT_FALSE(a.FineAdjustWhite(100));
    EXPECT_FLOAT_EQ(a.m_lxyReal.m_w.m_lumi, 100.0f);
    EXPECT_EQ(a.m_fNewCoef[0], 1.0f);
}

// A real white far brighter than any int (from a file) typed down to 500
// lowers the coefficients; the old luminance is held at the largest int
// rather than converted past it.
TEST(AdvanceAdjustment, TypingALowerWhiteAfterAHugeOneLowersTheCoefficients) {
    CAdvanceAdjustmentCalc a;
    const float k[9] = {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f};
    std::copy(k, k + 9, a.m_fNewCoef);
    ASSERT_EQ(a.m_lxyReal.SetL(3, 1e20f), 0u);
    ASSERT_TRUE(a.ChangeRGBWCMYValue(2, 1, 7, 500.0f));
    EXPECT_NEAR(a.m_fNewCoef[0], 0.5 * 500.0 / 2147483647.0, 1e-12);
    EXPECT_LT(a.m_fNewCoef[4], 0.5f);
}

TEST(AdvanceAdjustment, CoefficientsFromTheRealGamut) {
    CAdvanceAdjustmentCalc a;
    a.SetOriAndCoff(nullptr, nullptr);
    // Real equal to the original: exactly the neutral set.
    a.m_fNewCoef[1] = 0.3f;
    a.CalculateCoef();
    const float neutral[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a.m_fNewCoef[i], neutral[i]) << i;

    // The real white moved: the largest column sums to 1.
    a.m_lxyReal.Setxy(3, SChromCoordinate(0.30f, 0.32f));
    a.CalculateCoef();
    EXPECT_TRUE(a.m_strCoefWarn.isEmpty()) << a.m_strCoefWarn.toStdString();
    float most = 0;
    for (int k = 0; k < 3; ++k)
        most = std::max(most, a.m_fNewCoef[k] + a.m_fNewCoef[3 + k] + a.m_fNewCoef[6 + k]);
    EXPECT_NEAR(most, 1.0f, 2e-5);

    // A real red beyond the original triangle: refused, coefficients kept.
    const float kept = a.m_fNewCoef[0];
    a.m_lxyReal.Setxy(0, SChromCoordinate(0.72f, 0.28f));
    ASSERT_TRUE(a.IsOutOriTriangle(false));
    a.CalculateCoef();
    EXPECT_EQ(a.m_strCoefWarn,
              QString::fromUtf8("实际色域三角形超出原始色域三角形，无法计算调整系数。"));
    EXPECT_EQ(a.m_fNewCoef[0], kept);
}

TEST(AdvanceAdjustment, ClippingIntoTheOriginalTriangle) {
    CAdvanceAdjustmentCalc a;
    a.SetOriAndCoff(nullptr, nullptr);
    // Target red far right of the original red-blue edge's end: the corner.
    a.m_lxyDest.Setxy(0, SChromCoordinate(0.75f, 0.25f));
    ASSERT_TRUE(a.IsOutOriTriangle(true));
    a.DoAdjustmentValue();
    EXPECT_FALSE(a.IsOutOriTriangle(false));
    // A point on a segment's line beyond its end is clamped to the end.
    CPointEx<float> p1(0, 0), p2(1, 0), q(2, 0.5f);
    const CPointEx<float> r = PointInLine(p1, p2, q);
    EXPECT_EQ(r.x(), 1.0f);
    EXPECT_EQ(r.y(), 0.0f);
    CPointEx<float> s1(0, 0), s2(1, 1), m(0, 1);
    const CPointEx<float> f = PointInLine(s1, s2, m);  // the foot, mid segment
    EXPECT_NEAR(f.x(), 0.5, 1e-6);
    EXPECT_NEAR(f.y(), 0.5, 1e-6);
}

TEST(AdvanceAdjustment, WhiteTemperatureLabel) {
    CAdvanceAdjustmentCalc a;
    a.m_lxyReal.Setxy(3, SChromCoordinate(0.3127f, 0.329f));
    a.CaculateWhiteColorTmp();
    EXPECT_EQ(a.m_strWhiteTemp, QString::fromUtf8("白点色温：6500"));
    EXPECT_FALSE(a.m_bWhiteTempWarn);
    a.m_lxyReal.Setxy(3, SChromCoordinate(0.6f, 0.3f));
    a.CaculateWhiteColorTmp();
    EXPECT_EQ(a.m_strWhiteTemp, QString::fromUtf8("白点色温超限！"));
    EXPECT_TRUE(a.m_bWhiteTempWarn);
}

}  // namespace
