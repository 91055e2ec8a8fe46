#include <gtest/gtest.h>

#include "CCT2ColorCoord.h"

namespace {

TEST(ColourTemperature, DaylightLocus) {
    CCCT2ColorCoord cct;
    QPointF xy;
    ASSERT_TRUE(cct.CCTtoColorCoord(6500, &xy, false));
    EXPECT_EQ(xy.x(), static_cast<double>(0.3127f));
    EXPECT_EQ(xy.y(), static_cast<double>(0.329f));
    ASSERT_TRUE(cct.CCTtoColorCoord(6500, &xy, true));
    EXPECT_NEAR(xy.x(), 0.312779, 1e-6);
    EXPECT_NEAR(xy.y(), 0.329184, 1e-6);

    // 7000 K takes the second polynomial, 6999.9 K the first. Worked with
    // python3 in float: at 7000 K the first would give 0.30535743, at
    // 6999.9 K the second 0.30535832.
    ASSERT_TRUE(cct.CCTtoColorCoord(7000, &xy, false));
    EXPECT_NEAR(xy.x(), 0.30535698, 1e-7);
    EXPECT_NEAR(xy.y(), 0.321646, 1e-6);
    ASSERT_TRUE(cct.CCTtoColorCoord(6999.9f, &xy, false));
    EXPECT_NEAR(xy.x(), 0.30535880, 1e-7);

    for (float t : {3999.0f, 25001.0f}) {
        QPointF untouched(7, 8);
        EXPECT_FALSE(cct.CCTtoColorCoord(t, &untouched, false));
        EXPECT_EQ(untouched, QPointF(7, 8));
        EXPECT_FALSE(CCCT2ColorCoord::isCCTInRange(t));
    }
    EXPECT_TRUE(CCCT2ColorCoord::isCCTInRange(4000));
    EXPECT_TRUE(CCCT2ColorCoord::isCCTInRange(25000));
    EXPECT_EQ(cct.Table().size(), 4201);
    EXPECT_EQ(cct.Table().front().cct, 4000);
    EXPECT_EQ(cct.Table().back().cct, 25000);
}

TEST(ColourTemperature, QualifyingAreas) {
    CCCT2ColorCoord cct;
    ASSERT_EQ(cct.Areas().size(), 2);
    EXPECT_NEAR(cct.Areas()[0].low, -5.5245, 1e-4);
    EXPECT_NEAR(cct.Areas()[0].high, -2.4604, 1e-4);
    EXPECT_NEAR(cct.Areas()[1].low, -0.2554, 1e-4);
    EXPECT_NEAR(cct.Areas()[1].high, 1.4834, 1e-4);
}

TEST(ColourTemperature, CorrelatedTemperatureTable) {
    CCCT2ColorCoord cct;
    struct Case {
        const char* what;
        QPointF xy;
        bool precise;
        bool result;
        bool written;
        float kelvin;
        float tolerance;
    };
    const Case cases[] = {
        {"D65", {0.3127, 0.3290}, false, true, true, 6500.0f, 0.0f},
        {"D65 precise", {0.3127, 0.3290}, true, true, true, 6505.6f, 0.1f},
        {"D50", {0.3457, 0.3585}, false, true, true, 5001.0f, 1.0f},
        {"warm white", {0.38, 0.38}, false, true, true, 4035.0f, 1.0f},
        {"deep blue", {0.19, 0.15}, false, false, true, 26819.0f, 1.0f},
        {"grey-blue", {0.25, 0.25}, false, false, true, 25002.0f, 1.0f},
        {"illuminant A", {0.4476, 0.4074}, false, false, false, 0, 0},
        {"x below 0", {-0.0822, 0.6}, false, false, false, 0, 0},
        {"y at the centre", {0.3, 0.1858}, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float t = -1.0f;
        EXPECT_EQ(cct.TriangAlgCalcRelativeCCT(c.xy, &t, c.precise), c.result);
        if (!c.written)
            EXPECT_EQ(t, -1.0f);
        else if (c.tolerance == 0.0f)
            EXPECT_EQ(t, c.kelvin);
        else
            EXPECT_NEAR(t, c.kelvin, c.tolerance);
    }
}

// The cubic and the helpers of the interval search, worked in python3 with
// float rounding: f has its maximum of about 7983 at -4.2745523 and its
// minimum of about 1749 at -1.2189642; the searches double 0.01 until the
// sign changes (1.28 on both sides for 4000 K, 5.12 upwards for 25000 K).
TEST(ColourTemperature, CubicAndIntervalSearch) {
    EXPECT_FLOAT_EQ(CCCT2ColorCoord::Solvef(0, 5517), 0.0f);
    EXPECT_FLOAT_EQ(CCCT2ColorCoord::Solvef(1, 0), 16386.0f);  // 437 + 3601 + 6831 + 5517
    EXPECT_NEAR(CCCT2ColorCoord::Solvef(-4.2745523f, 0), 7982.9355f, 1e-3);
    EXPECT_NEAR(CCCT2ColorCoord::Solvef(-1.2189642f, 0), 1749.3811f, 1e-3);
    EXPECT_FLOAT_EQ(CCCT2ColorCoord::Solveff(0), 6831.0f);
    EXPECT_FLOAT_EQ(CCCT2ColorCoord::Solveff(-1), 940.0f);  // 1311 - 7202 + 6831
    EXPECT_FLOAT_EQ(CCCT2ColorCoord::CalcUrd(4000), 250.0f);

    float end = 0;
    CCCT2ColorCoord::SearchNewArea(-4.2745523f, -0.01f, &end, 4000);
    EXPECT_NEAR(end, -5.554552f, 1e-6);
    CCCT2ColorCoord::SearchNewArea(-1.2189642f, 0.01f, &end, 4000);
    EXPECT_NEAR(end, 0.0610358f, 1e-6);
    CCCT2ColorCoord::SearchNewArea(-1.2189642f, 0.01f, &end, 25000);
    EXPECT_NEAR(end, 3.9010358f, 1e-6);

    // After construction the crests are those of the 25000 K pass; the
    // cubic falls between them, so the maximum is searched while above T
    // and the minimum while below it.
    CCCT2ColorCoord cct;
    const struct {
        float kelvin;
        bool first, second;
    } rows[] = {{4000, true, true}, {25000, false, true}, {1000, true, false}};
    for (const auto& r : rows) {
        EXPECT_EQ(cct.isSearchNewArea(1, r.kelvin), r.first) << r.kelvin;
        EXPECT_EQ(cct.isSearchNewArea(2, r.kelvin), r.second) << r.kelvin;
    }

    // A second computation appends the same two intervals again.
    cct.CalcColorGamut();
    ASSERT_EQ(cct.Areas().size(), 4);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(cct.Areas()[i + 2].low, cct.Areas()[i].low);
        EXPECT_FLOAT_EQ(cct.Areas()[i + 2].high, cct.Areas()[i].high);
    }
}

// The pair the interpolation uses: the rows either side of an interior
// nearest row; for the last row the second record stays empty.
TEST(ColourTemperature, NearestPairOfTableRows) {
    CCCT2ColorCoord cct;
    sCIE1931 two[2];
    QPointF uv;
    CCCT2ColorCoord::ColorCoordXYtoUV(QPointF(0.38, 0.38), &uv);
    EXPECT_NEAR(uv.x(), 4 * 0.38 / (12 * 0.38 - 2 * 0.38 + 3), 1e-12);
    EXPECT_NEAR(uv.y(), 6 * 0.38 / (12 * 0.38 - 2 * 0.38 + 3), 1e-12);
    ASSERT_TRUE(cct.SearchNearestTwoPoint(uv, two));
    EXPECT_EQ(two[0].cct, 4030);
    EXPECT_EQ(two[1].cct, 4040);
    CCCT2ColorCoord::ColorCoordXYtoUV(QPointF(0.19, 0.15), &uv);
    ASSERT_TRUE(cct.SearchNearestTwoPoint(uv, two));
    EXPECT_EQ(two[0].cct, 25000);
    EXPECT_EQ(two[1].cct, 0);
    EXPECT_EQ(two[1].u, 0.0);
}

}  // namespace
