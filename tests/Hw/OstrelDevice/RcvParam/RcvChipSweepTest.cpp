// Every chip code through the paths that turn the registers into a refresh
// rate, a gamma table, a light increment and the high-refresh settings. The
// chip libraries are absent here, so their chips run on the absent-library
// answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HWParamRcvGeneral.h"

namespace {

// The chip selected as the model does on a change of chip type.
void SelectChip(CHWParamRcvGeneral& p, int chip) {
    p.SetChipType(static_cast<uint16_t>(chip));
    p.ResetChipCustom();
    p.ResetIS();
}

bool AllZero(const uint8_t* b, int n) {
    return std::all_of(b, b + n, [](uint8_t v) { return v == 0; });
}

// A refresh rate: never a failure code, never beyond what a card shows.
void ExpectRate(int r, const std::string& where) {
    EXPECT_GE(r, 0) << where;
    EXPECT_LE(r, 10000000) << where;
}

}  // namespace

TEST(RcvChipSweep, EveryChipGivesSaneRefreshGammaAndLightIncrement) {
    // Each chip bare, and with the four bindings present but not loaded (as
    // after every copy or load here).
    for (int round = 0; round < 2 * 281; ++round) {
        const int chip = round % 281;
        const bool bindings = round >= 281;
        CHWParamRcvGeneral p;
        if (bindings) p = CHWParamRcvGeneral();
        SelectChip(p, chip);
        const std::string at =
            "chip " + std::to_string(chip) + (bindings ? " with absent libraries" : "");
        float eff = -1.0f;
        ExpectRate(p.CalRefreshFreq(&eff), at + " CalRefreshFreq");
        EXPECT_TRUE(eff >= 0.0f && eff <= 1.0f + 1e-6f) << at << " efficiency " << eff;
        ExpectRate(p.GetShowRefreshFreq(), at + " GetShowRefreshFreq");
        const int own = p.CalRefreshFreqForAccurate(nullptr);
        EXPECT_TRUE(own >= 0 || static_cast<uint32_t>(own) == 0x80000008u) << at << " " << own;

        p.CalGamaTable();
        EXPECT_FALSE(AllZero(p.GetGamaTable(), CHWParamRcvGeneral::kGamma8Size))
            << at << ": an all-zero table blacks the screen";

        const int maxInc = p.CalMaxLightInc();
        EXPECT_TRUE(maxInc >= 1 && maxInc <= 1536) << at << " " << maxInc;
        const int suit = p.CalSuitableLightInc(2000);
        EXPECT_TRUE(suit >= 1 && suit <= 1536) << at << " " << suit;
    }
}

TEST(RcvChipSweep, EveryChipThroughTheHighRefreshPaths) {
    for (int chip = 0; chip <= 280; ++chip) {
        CHWParamRcvGeneral p;
        SelectChip(p, chip);
        const std::string at = "chip " + std::to_string(chip);
        p.m_bHighRefresh = true;
        p.UpdateForHighRefresh();
        ExpectRate(p.HR_GetMaxBaseRefresh(), at + " HR_GetMaxBaseRefresh");
        p.HR_SetOEToMax(true);
        ExpectRate(p.CalRefreshFreq(nullptr), at + " CalRefreshFreq");
        ExpectRate(p.GetShowRefreshFreq(), at + " GetShowRefreshFreq");
        EXPECT_GE(p.m_minOE, 0.0f) << at;
    }
}

// MBI5850 has a rate method of its own but no one-period formula: the failed
// period must not become the rate.
TEST(RcvChipSweep, Mbi5850RateComesFromItsOwnMethod) {
    CHWParamRcvGeneral p;
    SelectChip(p, 205);
    EXPECT_EQ(p.CalRefreshFreq(nullptr), 3840);
    EXPECT_EQ(p.GetShowRefreshFreq(), 3840);
}

namespace {

// A high-refresh configuration (MY9868, scan method 2) whose largest minimum
// OE is set by the test.
class CFixedOeConfig : public CHWParamRcvGeneral {
public:
    CFixedOeConfig() {
        m_chipType = 10;
        m_scanMethod = 2;
    }
    std::vector<float> oe;  // one value per refresh rate asked, the last repeats
    int asked = 0;
    float HR_GetMaxMinOEFromSegmentAndRefresh() override {
        const size_t i = std::min<size_t>(static_cast<size_t>(asked++), oe.size() - 1);
        return oe[i];
    }
};

}  // namespace

TEST(HighRefresh, SetOEToMaxLowersTheRateOnlyWhileTheOEStaysBelowOne) {
    struct {
        const char* name;
        float rate, oe;
        bool lower;
        std::vector<float> largest;
        bool changed;
        float rateAfter, oeAfter;
    } const cases[] = {
        // 120 Hz and a largest OE below 1 at every rate: down to 60 and no further.
        {"below 1 throughout", 120.0f, 40.0f, true, {0.5f}, true, 60.0f, 0.5f},
        // 240 Hz: 180 Hz already allows 3.
        {"fits one step down", 240.0f, 40.0f, true, {0.5f, 3.0f}, true, 180.0f, 3.0f},
        {"not asked to lower", 240.0f, 40.0f, false, {0.5f}, true, 240.0f, 0.5f},
        // Within 0.1 of the present OE: nothing changes.
        {"already at the largest", 240.0f, 40.0f, true, {40.05f}, false, 240.0f, 40.0f},
        // 60.1 Hz or less is never lowered.
        {"at 60 Hz", 60.0f, 40.0f, true, {0.5f}, true, 60.0f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFixedOeConfig p;
        ASSERT_TRUE(p.IsHighRefreshValid());
        p.m_refreshRate = c.rate;
        p.m_minOE = c.oe;
        p.oe = c.largest;
        p.SetModified(false);
        EXPECT_EQ(p.HR_SetOEToMax(c.lower), c.changed);
        EXPECT_FLOAT_EQ(p.m_refreshRate, c.rateAfter);
        EXPECT_FLOAT_EQ(p.m_minOE, c.oeAfter);
        EXPECT_EQ(p.IsModified(), c.changed);
    }
    // A configuration without high refresh is left alone.
    CFixedOeConfig plain;
    plain.m_scanMethod = 0;
    ASSERT_FALSE(plain.IsHighRefreshValid());
    plain.oe = {0.5f};
    plain.m_minOE = 40.0f;
    EXPECT_FALSE(plain.HR_SetOEToMax(true));
    EXPECT_FLOAT_EQ(plain.m_minOE, 40.0f);
}

TEST(HighRefresh, BaseRefreshLimitsAndUpdate) {
    CHWParamRcvGeneral p;
    p.m_chipType = 10;
    p.m_scanMethod = 2;
    ASSERT_TRUE(p.IsHighRefreshValid());
    // The largest base refresh: 10^9 / (g * len * divider * 8), rounded down.
    const long long g = p.GetGrayLevel(), len = p.GetCardScanLenExtra(),
                    d = p.GetSerialClockFrequency();
    ASSERT_GT(g * len * d, 0);
    EXPECT_EQ(p.HR_GetMaxBaseRefresh(), static_cast<int>(1000000000LL / (g * len * d * 8)));

    // Above the multi-segment limit the rate comes down to 60 times the limit
    // in 60 Hz steps; at or below it nothing changes.
    const int steps = p.HR_GetMaxBaseRefreshForMulti(4) / 60;
    ASSERT_GT(steps, 1);
    p.m_refreshRate = 60.0f * (steps + 3) + 10.0f;
    p.SetModified(false);
    p.UpdateForHighRefresh();
    EXPECT_FLOAT_EQ(p.m_refreshRate, 60.0f * steps);
    EXPECT_TRUE(p.IsModified());
    p.SetModified(false);
    p.UpdateForHighRefresh();
    EXPECT_FLOAT_EQ(p.m_refreshRate, 60.0f * steps);
    EXPECT_FALSE(p.IsModified());
    p.m_refreshRate = 60.0f;
    p.UpdateForHighRefresh();
    EXPECT_FLOAT_EQ(p.m_refreshRate, 60.0f);
}
