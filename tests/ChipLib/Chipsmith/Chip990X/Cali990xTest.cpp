// Calibration coefficients turned into the 990X form.
#include <gtest/gtest.h>

#include "configDLL6619.h"

namespace {

Calidata Diagonal(uint16_t r, uint16_t g, uint16_t b) {
    Calidata c{};
    c.coef[0] = r;
    c.coef[4] = g;
    c.coef[8] = b;
    return c;
}

TEST(Cali990x, GainsAreTheTopSevenBitsAndScaleEachColour) {
    const Calidata src = Diagonal(0x8000, 0xFFFF, 0x0200);
    Calidata dst;
    for (auto& v : dst.coef) v = 0x0100;
    Cali990x gains{};
    Calitransto990x(&src, &dst, &gains);
    EXPECT_EQ(gains.gain[0], 64);
    EXPECT_EQ(gains.gain[1], 127);
    EXPECT_EQ(gains.gain[2], 1);
    // 256 x 127 / 64, / 127 and / 1, in every group.
    const uint16_t expected[9] = {508, 256, 32512, 508, 256, 32512, 508, 256, 32512};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(dst.coef[k], expected[k]) << k;
    // A result above 16 bits keeps its low 16: 0x0300 x 127 = 97536 -> 0x7D00.
    dst.coef[2] = 0x0300;
    Calitransto990x(&src, &dst, &gains);
    EXPECT_EQ(dst.coef[2], 0x7D00);
}

TEST(Cali990x, SourceMayBeTheTargetAndBadInputChangesNothing) {
    Calidata same = Diagonal(0x0400, 0x0800, 0xFE00);
    Cali990x gains{};
    Calitransto990x(&same, &same, &gains);
    // Gains 2, 4, 127 taken before the rewrite: 1024 x 127 / 2 = 65024.
    EXPECT_EQ(gains.gain[0], 2);
    EXPECT_EQ(gains.gain[1], 4);
    EXPECT_EQ(gains.gain[2], 127);
    EXPECT_EQ(same.coef[0], 65024);
    EXPECT_EQ(same.coef[4], 0x0800 * 127 / 4);
    EXPECT_EQ(same.coef[8], 0xFE00);

    // A diagonal below 512 has gain 0: nothing is divided or written.
    const Calidata low = Diagonal(0x8000, 0x01FF, 0x8000);
    const Calidata lowBlue = Diagonal(0x8000, 0x8000, 0x01FF);
    Calidata dst = Diagonal(7, 8, 9);
    Cali990x kept{{5, 6, 7}};
    Calitransto990x(&low, &dst, &kept);
    EXPECT_EQ(dst.coef[0], 7);
    EXPECT_EQ(dst.coef[8], 9);
    EXPECT_EQ(kept.gain[0], 5);
    EXPECT_EQ(kept.gain[1], 6);
    // So does a blue diagonal below 512.
    Calitransto990x(&lowBlue, &dst, &kept);
    EXPECT_EQ(dst.coef[0], 7);
    EXPECT_EQ(kept.gain[0], 5);
    Calitransto990x(nullptr, &dst, &kept);
    Calitransto990x(&low, nullptr, &kept);
    Calitransto990x(&same, &dst, nullptr);
    EXPECT_EQ(dst.coef[4], 8);
}

}  // namespace
