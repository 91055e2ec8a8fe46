// Every chip code through the paths that turn the registers into a refresh
// rate, a gamma table, a light increment and the high-refresh settings. The
// chip libraries are absent here, so their chips run on the absent-library
// answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
    for (int chip = 0; chip <= 280; ++chip) {
        CHWParamRcvGeneral p;
        SelectChip(p, chip);
        const std::string at = "chip " + std::to_string(chip);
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
