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

}  // namespace
