// The simple adjustment's coefficient rules, worked by hand.
#include <gtest/gtest.h>

#include "SimpleAdjustmentCoef.h"

namespace {

void Rows(CSimpleAdjustmentCoef& s, std::initializer_list<float> nine) {
    int i = 0;
    for (float v : nine) s.m_fCoef[i++] = v;
}

TEST(SimpleAdjustment, ColumnNormalisationAndEntryBounds) {
    float c[10] = {0.7f, 0, 0, 0.5f, 1, 0, 0, 0, 0.5f, 1};
    CSimpleAdjustmentCoef::CheckCoefValue(c);
    const float want[10] = {1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 1};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(c[i], want[i]) << i;

    CSimpleAdjustmentCoef s;
    Rows(s, {0.2f, 0, 0, 0.3f, 1, 0, 0.2f, 0, 1});
    s.UpdateControlRange();
    EXPECT_FLOAT_EQ(s.m_range[0].high, 0.5f);  // Rr with Gr 0.3 and Br 0.2
    Rows(s, {0.2f, 0, 0, 0.7f, 1, 0, 0.6f, 0, 1});
    s.UpdateControlRange();
    EXPECT_EQ(s.m_range[0].high, 0.0f);
    EXPECT_EQ(s.m_range[12].high, 1.0f);
}

// trunc(v * 10000) within the slider's 0 to 10000: a value far outside it
// (an ".amt" file may hold -1e6) overflowed the int conversion.
TEST(SimpleAdjustment, SliderPositionIsHeldToTheSlidersRange) {
    const struct {
        float v;
        int position;
    } cases[] = {{0.5f, 5000}, {0.12345f, 1234}, {1.0f, 10000},  {0.0f, 0},
                 {-1e6f, 0},   {1e6f, 10000},    {-0.00001f, 0}, {2.0f, 10000}};
    for (const auto& c : cases)
        EXPECT_EQ(CSimpleAdjustmentCoef::SliderPosition(c.v), c.position) << c.v;
}

TEST(SimpleAdjustment, PrimaryBrightnessScalesTheRow) {
    struct Case {
        const char* what;
        float row[3];
        float v;
        float want[3];
    } cases[] = {
        {"lowered", {0.8f, 0.1f, 0.05f}, 0.4f, {0.4f, 0.05f, 0.025f}},
        {"the diagonal wins a tie", {0.5f, 0.5f, 0.2f}, 0.25f, {0.25f, 0.25f, 0.1f}},
        {"brightness 0", {0.5f, 0.2f, 0.2f}, 0.0f, {0.00004f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSimpleAdjustmentCoef s;
        Rows(s, {c.row[0], c.row[1], c.row[2], 0, 0, 0, 0, 0, 0});
        s.AddSubBrightValue(0, c.v);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(s.m_fCoef[i], c.want[i]) << i;
    }
    // At its column limit the row is not raised.
    CSimpleAdjustmentCoef s;
    Rows(s, {0.6f, 0, 0, 0.4f, 1, 0, 0, 0, 1});
    s.AddSubBrightValue(0, 0.9f);
    EXPECT_FLOAT_EQ(s.m_fCoef[0], 0.6f);
}

TEST(SimpleAdjustment, ScreenBrightness) {
    CSimpleAdjustmentCoef s;
    Rows(s, {0.5f, 0, 0, 0, 0.4f, 0, 0, 0, 0.25f});
    auto r = s.ScreenBrightFromSlider(4000);  // 0.5 -> 0.4: factor 0.8
    EXPECT_TRUE(r.changed);
    EXPECT_FLOAT_EQ(s.m_fCoef[0], 0.4f);
    EXPECT_FLOAT_EQ(s.m_fCoef[8], 0.2f);
    // Full brightness would need every column at 1 and more: put back.
    Rows(s, {0.9f, 0, 0, 0.1f, 0.5f, 0, 0, 0, 0.5f});
    r = s.ScreenBrightFromSlider(10000);
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.putBack);
    EXPECT_EQ(r.putBackValue, 9000.0f);
    EXPECT_FLOAT_EQ(s.m_fCoef[0], 0.9f);
    // All zero stays all zero from the entry.
    Rows(s, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    s.ScreenBrightFromEntry(0.5f);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.m_fCoef[i], 0.0f);
}

// The thresholds of the proportional steps, worked by hand in float.
TEST(SimpleAdjustment, ProportionalStepThresholds) {
    const struct {
        float c, d, raised;
    } raises[] = {{0.99995f, 0.5f, 0.99995f},  // above 0.9999: unchanged
                  {0.6f, 0.7f, 1.0f},          // 1.02 passes 0.9999: exactly 1
                  {0.9999f, 0.0001f, 1.0f},
                  {0.5f, 0.5f, 0.75f}};
    for (const auto& r : raises) {
        float c = r.c;
        CSimpleAdjustmentCoef::BrightCoefValueAdd(c, r.d);
        EXPECT_FLOAT_EQ(c, r.raised) << r.c;
    }
    const struct {
        float c, d, lowered;
    } lowers[] = {{0.00009f, -0.5f, 0.00009f},  // below 0.0001: unchanged
                  {0.0001f, -0.5f, 0.00005f},
                  {0.5f, -2.0f, 0.0f}};
    for (const auto& l : lowers) {
        float c = l.c;
        CSimpleAdjustmentCoef::BrightCoefValueSub(c, l.d);
        EXPECT_FLOAT_EQ(c, l.lowered) << l.c;
    }
}

TEST(SimpleAdjustment, LimitsOfARowAndOfTheScreen) {
    CSimpleAdjustmentCoef s;
    // At its column limit a row is not raised, its other shares neither.
    Rows(s, {0.6f, 0.2f, 0.1f, 0.4f, 0.5f, 0, 0, 0, 0.5f});
    s.AddSubBrightValue(0, 0.9f);
    EXPECT_FLOAT_EQ(s.m_fCoef[1], 0.2f);
    EXPECT_FLOAT_EQ(s.m_fCoef[2], 0.1f);
    // At its column limit a row is still lowered.
    Rows(s, {0.6f, 0, 0, 0.4f, 0.5f, 0, 0, 0, 0.5f});
    s.AddSubBrightValue(0, 0.3f);
    EXPECT_FLOAT_EQ(s.m_fCoef[0], 0.3f);
    // A share below 0.0001 keeps its value, and the main share goes to 0.
    Rows(s, {0.5f, 0.00005f, 0, 0, 0, 0, 0, 0, 0});
    s.AddSubBrightValue(0, 0.0f);
    EXPECT_EQ(s.m_fCoef[0], 0.0f);
    EXPECT_FLOAT_EQ(s.m_fCoef[1], 0.00005f);

    // A negative coefficient refuses the fit; a column already full leaves
    // 0.00004 as the limit.
    Rows(s, {0.3f, 0.1f, 0, 0.7f, 0.5f, 0, 0.5f, -0.1f, 0.5f});
    EXPECT_FALSE(s.OptimizateCoef(0));
    EXPECT_FLOAT_EQ(s.m_fCoef[0], 0.3f);
    s.m_fCoef[7] = 0;
    EXPECT_TRUE(s.OptimizateCoef(0));
    EXPECT_FLOAT_EQ(s.m_fCoef[0], 0.00004f);

    // An overfull column with the largest share above f x v: the slider's
    // value goes into the first largest share.
    Rows(s, {0.6f, 0, 0, 0.6f, 0, 0, 0, 0, 0});
    auto r = s.ScreenBrightFromSlider(5500);  // f = 0.9167, 1.2 f = 1.1
    EXPECT_TRUE(r.changed);
    EXPECT_FLOAT_EQ(s.m_fCoef[0], 0.55f);
    EXPECT_FLOAT_EQ(s.m_fCoef[3], 0.6f);

    // A slider past its coefficient's column limit sets the limit.
    Rows(s, {0.2f, 0, 0, 0.3f, 1, 0, 0.2f, 0, 1});
    s.UpdateControlRange();
    s.SetCoefFromSlider(0, 9000);
    EXPECT_FLOAT_EQ(s.m_fCoef[0], 0.5f);

    // A column summing to exactly 1 is no identity column and stays.
    float exact[10] = {1, 0, 0.5f, 0, 1, 0.25f, 0, 0, 0.25f, 1};
    CSimpleAdjustmentCoef::CheckCoefValue(exact);
    EXPECT_EQ(exact[2], 0.5f);
    EXPECT_EQ(exact[8], 0.25f);

    // The entry scales by the largest diagonal and puts back when a column
    // would pass 1.
    Rows(s, {0.5f, 0, 0, 0.4f, 0.5f, 0, 0, 0, 0.5f});
    r = s.ScreenBrightFromEntry(0.6f);  // column 0: 0.9 x 1.2 = 1.08
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.putBack);
    EXPECT_FLOAT_EQ(r.putBackValue, 0.5f);
    EXPECT_FLOAT_EQ(s.m_fCoef[3], 0.4f);
    r = s.ScreenBrightFromEntry(0.25f);
    EXPECT_TRUE(r.changed);
    EXPECT_FLOAT_EQ(s.m_fCoef[0], 0.25f);
    EXPECT_FLOAT_EQ(s.m_fCoef[3], 0.2f);
    // The diagonal, not the largest share, sets the factor.
    Rows(s, {0.3f, 0, 0, 0.6f, 0.3f, 0, 0, 0, 0.3f});
    r = s.ScreenBrightFromEntry(0.15f);  // f = 0.15 / 0.3 = 0.5
    EXPECT_TRUE(r.changed);
    EXPECT_FLOAT_EQ(s.m_fCoef[0], 0.15f);
    EXPECT_FLOAT_EQ(s.m_fCoef[3], 0.3f);
}

}  // namespace
