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

}  // namespace
