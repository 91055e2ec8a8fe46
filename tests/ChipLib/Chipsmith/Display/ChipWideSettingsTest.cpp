// Chip-wide settings: fixed value and R0 scale (the OE mode fields of the
// 9935B and the 9936), control card, RGB order with the rewriting of every
// per-colour setting, default clock phase and raw word access.
#include "ChipSettingsFixture.h"

namespace {

using ChipWideTest = ChipSettingsTest;

// The 9935B and 9936 keep their driver-chip registers from word 264.
void Regions9935B() {
    LS9929ADDR = 264;
    LS9737ADDR = 596;
    FIXOEADDR = 408;
    FLEXOEADDR = 0;
}

TEST_F(ChipWideTest, NineThirtyFiveBModeChangeTakesTheModeScale) {
    Chip(12);
    Regions9935B();
    const int l = LS9929ADDR;
    m_nLs9935BMode = 1;
    usMain[1019] = 1;
    for (int k = 0; k < 3; ++k) {
        usMain[l + 8 + k] = 3;
        usMain[l + 104 + k] = 3 << 3;
    }
    ASSERT_EQ(SetFixValue(0, 20.0), 0);
    EXPECT_EQ(m_dR0Scale, 8.0);
    EXPECT_EQ(usMain[1019], 0);
    EXPECT_EQ(usMain[1015], 8);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Field(l + 8 + k, 0, 1), 0) << k;
        EXPECT_EQ(Field(l + 32 + k, 3, 4), 2) << k;
        EXPECT_EQ(Field(l + 32 + k, 5, 5), 1) << k;
        EXPECT_EQ(Field(l + 104 + k, 0, 2), 4) << k;
        EXPECT_EQ(Field(l + 104 + k, 3, 4), 0) << k;
        EXPECT_EQ(Field(l + 80 + k, 5, 5), 1) << k;
    }
    // In mode 10 the fields are written once.
    Chip(12, 0, 10);
    Regions9935B();
    m_nLs9935BMode = 1;
    usMain[l + 105] = 3 << 3;
    ASSERT_EQ(SetFixValue(1, 5.0), 0);
    EXPECT_EQ(Field(l + 104, 3, 4), 1);
    EXPECT_EQ(Field(l + 8, 0, 1), 2);
    EXPECT_EQ(Field(l + 104, 0, 2), 2);
    EXPECT_EQ(Field(l + 80, 5, 5), 0);
    EXPECT_EQ(Field(l + 105, 3, 4), 3);
}

TEST_F(ChipWideTest, OeModeScaleRangesRefuseButKeepTheMode) {
    Chip(12);
    Regions9935B();
    m_nLs9935BMode = 0;
    auto before = Snapshot();
    EXPECT_EQ(SetFixValue(0, 15.0), 6);
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(m_dR0Scale, 1.9);

    Chip(17);
    Regions9935B();
    m_nLs9935CMode = 0;
    EXPECT_EQ(SetFixValue(2, 5.0), 6);
    EXPECT_EQ(m_nLs9935CMode, 2);
    EXPECT_EQ(usMain[1019], 2);
    // Staying in mode 2 with a scale in range: t = (5 - 1) << 2.
    ASSERT_EQ(SetFixValue(2, 5.0), 0);
    const int l = LS9929ADDR;
    EXPECT_EQ(Field(l + 8, 0, 1), 0);
    EXPECT_EQ(Field(l + 32, 3, 4), 0);
    EXPECT_EQ(Field(l + 32, 5, 5), 1);
    EXPECT_EQ(Field(l + 104, 0, 2), 2);
    EXPECT_EQ(Field(l + 108, 3, 4), 1);
    EXPECT_EQ(Field(l + 104, 3, 4), 2);
    // The mode is a shift count and a 2-bit field: others are refused whole.
    before = Snapshot();
    EXPECT_EQ(SetFixValue(40, 5.0), 6);
    EXPECT_EQ(SetFixValue(-1, 5.0), 6);
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(m_nLs9935CMode, 2);
}

// The mode fields of the 9935B's modes 1 and 2 and of the 9936's mode 0, with
// the scale bounds of each mode, the copies by row-decoder mode, and the
// other chips' fixed values at the edges of their ranges.
TEST_F(ChipWideTest, OeModeFieldsOfEachMode) {
    struct Case {
        int chip, stored, mode9739, v;
        double x;
        int rc;
        int f8, f32a, f32b, f104a, f104b, f80, f108;  // -1: not checked
    };
    const Case cases[] = {
        // 9935B mode 1 from mode 0: scale 4; then 7 kept; 8 past the bound.
        {12, 0, 7, 1, 20.0, 0, 0, 2, 0, 2, 1, 0, -1},
        {12, 1, 7, 1, 7.0, 0, 2, 3, 1, 3, 1, 0, -1},
        {12, 1, 7, 1, 8.0, 6, -1, -1, -1, -1, -1, -1, -1},
        // 9935B mode 2 from mode 1: scale 2; then 3 kept; 4 past the bound.
        {12, 1, 11, 2, 9.0, 0, 0, 2, 0, 1, 2, 0, -1},
        {12, 2, 11, 2, 3.0, 0, 0, 3, 1, 1, 2, 0, -1},
        {12, 2, 11, 2, 4.0, 6, -1, -1, -1, -1, -1, -1, -1},
        // 9936 mode 0 from mode 2: scale 7, t = 6.
        {17, 2, 7, 0, 3.0, 0, 2, 1, 1, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chip << " mode " << c.v << " scale " << c.x);
        SetUp();
        Chip(c.chip, 0, c.mode9739);
        LS9929ADDR = 130;
        FIXOEADDR = 590;
        LS9737ADDR = 600;
        FLEXOEADDR = 700;
        (c.chip == 12 ? m_nLs9935BMode : m_nLs9935CMode) = c.stored;
        const int l = LS9929ADDR;
        for (int i = l; i < l + 120; ++i) usMain[i] = 0;
        ASSERT_EQ(SetFixValue(c.v, c.x), c.rc);
        if (c.rc != 0) continue;
        const int copies = c.mode9739 == 11 ? 1 : 3;
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const bool copy = k < copies;
            EXPECT_EQ(Field(l + 8 + k, 0, 1), copy ? c.f8 : 0);
            EXPECT_EQ(Field(l + 32 + k, 3, 4), copy ? c.f32a : 0);
            EXPECT_EQ(Field(l + 32 + k, 5, 5), copy ? c.f32b : 0);
            EXPECT_EQ(Field(l + 104 + k, 0, 2), copy ? c.f104a : 0);
            EXPECT_EQ(Field(l + 104 + k, 3, 4), copy ? c.f104b : 0);
            EXPECT_EQ(Field(l + 80 + k, 5, 5), copy ? c.f80 : 0);
            if (c.f108 >= 0) {
                EXPECT_EQ(Field(l + 108 + k, 3, 4), copy ? c.f108 : 0);
            }
        }
    }
    // Fixed values 29 and 30 on the 9929: word 16 takes 29 − 20 unmasked, 30
    // is the 9935 value 0.
    Chip(4);
    usMain[16] = 0;
    m_nSet9935Value = 7;
    ASSERT_EQ(SetFixValue(29, 1.5), 0);
    EXPECT_EQ(Field(16, 8, 11), 9);
    ASSERT_EQ(SetFixValue(30, 1.5), 0);
    EXPECT_EQ(m_nSet9935Value, 0);
    // Card 2 takes one from the phase only on chips 20, 4, 10 and 6.
    Chip(8);
    m_nControlCardId = 2;
    dFrequence = 30;
    nSclk_mode = 0;
    int phase = 0;
    ASSERT_EQ(GetDefaultPhase9929(&phase), 0);
    EXPECT_EQ(phase, 42);
    // Identifier 13 reaches words up to 1023 only.
    nchipID = 13;
    int w = 0;
    EXPECT_EQ(ReadLine(1024, &w), 7);
    EXPECT_EQ(ReadLine(1023, &w), 0);
}

TEST_F(ChipWideTest, FixedValueOfTheOtherChips) {
    Chip(20);
    usMain[1026] = 7;
    EXPECT_EQ(SetFixValue(5, 1.0), 6);
    ASSERT_EQ(SetFixValue(6, 1.0), 0);
    for (int w = 1026; w <= 1530; w += 8) ASSERT_EQ(Field(w, 3, 15), 6) << w;
    EXPECT_EQ(Field(1026, 0, 2), 7);
    EXPECT_EQ(usMain[1015], 100);

    Chip(4);
    ASSERT_EQ(SetFixValue(25, 1.5), 0);
    EXPECT_EQ(Field(16, 8, 10), 5);
    EXPECT_EQ(usMain[1015], 150);
    EXPECT_EQ(usMain[1019], 25);
    EXPECT_EQ(m_nFixValue, 25);
    // 0 and 1.0 reach the image but leave the globals as they were.
    ASSERT_EQ(SetFixValue(0, 1.0), 0);
    EXPECT_EQ(usMain[1019], 0);
    EXPECT_EQ(usMain[1015], 100);
    EXPECT_EQ(m_nFixValue, 25);
    EXPECT_EQ(m_dR0Scale, 1.5);
    m_n16to16DirectMode = 1;
    ASSERT_EQ(SetFixValue(0, 1.0), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    ASSERT_EQ(SetFixValue(35, 2.0), 0);
    EXPECT_EQ(m_nSet9935Value, 5);
    // A scale below 1.0 reads back as 1.0.
    usMain[1015] = 50;
    int v = 0;
    double s = 0.0;
    ASSERT_EQ(GetFixValue(&v, &s), 0);
    EXPECT_EQ(s, 1.0);
    // Any double converts to a defined word.
    ASSERT_EQ(SetFixValue(1, 1e300), 0);

    Chip(8, 9);
    ASSERT_EQ(SetFixValue(7, 3.7), 0);
    EXPECT_EQ(usMain[1015], 3);
    EXPECT_EQ(m_dR0Scale, 3.7);
    bLoad = 0;
    EXPECT_EQ(SetFixValue(1, 1.0), 5);
}

TEST_F(ChipWideTest, ControlCard) {
    Chip(4);
    EXPECT_EQ(SetControlCardID(3), 7);
    ASSERT_EQ(SetControlCardID(2), 0);
    EXPECT_EQ(Field(12, 2, 4), 1);
    EXPECT_EQ(Field(981, 0, 3), 2);
    ASSERT_EQ(SetControlCardID(0), 0);
    EXPECT_EQ(Field(12, 2, 4), 0);
    EXPECT_EQ(Field(981, 0, 3), 0);
    m_nControlCardId = 3;
    int id = 0;
    ASSERT_EQ(GetControlCardID(&id), 0);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(m_nControlCardId, 1);

    Chip(22);
    m_nControlCardId = 3;
    ASSERT_EQ(SetControlCardID(0), 0);
    EXPECT_EQ(m_nControlCardId, 3);
    EXPECT_EQ(Field(981, 0, 3), 3);
    GetControlCardID(&id);
    EXPECT_EQ(id, 3);
}

TEST_F(ChipWideTest, RgbOrderRewritesEveryPerColourSetting) {
    Chip(4);
    m_nIPVersion = 150;
    ASSERT_EQ(SetMCup(1, 2, 3), 0);
    ASSERT_EQ(SetSelVds(0, 1, 2), 0);
    ASSERT_EQ(SetBlSel(4, 5, 6), 0);
    ASSERT_EQ(SetIges(1, 2, 3), 0);
    ASSERT_EQ(SetShut(7, 8, 9), 0);
    ASSERT_EQ(SetFirstLine9929(1, 2, 3), 0);
    ASSERT_EQ(SetRGBSeq9929(BGR), 0);
    EXPECT_EQ(m_rgbSeq, 1);
    EXPECT_EQ(Field(1020, 0, 2), 1);
    const int l = LS9929ADDR;
    struct SField {
        int offset, low, high, first, second, third;
    };
    const SField fields[] = {
        {16, 0, 2, 3, 2, 1},     // MCup
        {48, 0, 1, 2, 1, 0},     // SelVds
        {48, 2, 5, 6, 5, 4},     // BlSel
        {60, 2, 3, 3, 2, 1},     // Iges
        {68, 0, 4, 13, 26, 20},  // Shut codes of 9, 8, 7
    };
    for (const SField& f : fields) {
        EXPECT_EQ(Field(l + f.offset, f.low, f.high), f.first) << f.offset;
        EXPECT_EQ(Field(l + f.offset + 1, f.low, f.high), f.second) << f.offset;
        EXPECT_EQ(Field(l + f.offset + 2, f.low, f.high), f.third) << f.offset;
    }
    EXPECT_EQ(Field(10, 10, 13), 3);
    EXPECT_EQ(Field(10, 14, 15), 2);
    EXPECT_EQ(Field(11, 2, 5), 1);
    int r = 0, g = 0, b = 0;
    GetShut(&r, &g, &b);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(b, 9);
    GetFirstLine9929(&r, &g, &b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b, 3);
    tagRGBSeq order = RGB;
    ASSERT_EQ(GetRGBSeq9929(&order), 0);
    EXPECT_EQ(order, BGR);
}

TEST_F(ChipWideTest, RgbOrderWithoutControlCardOnlySetsStartColours) {
    Chip(4, 0, 10);
    m_nControlCardId = 0;
    ASSERT_EQ(SetMCup(1, 2, 3), 0);
    const int before = usMain[LS9929ADDR + 32];
    ASSERT_EQ(SetRGBSeq9929(GBR), 0);
    EXPECT_EQ(m_rgbSeq, 0);
    EXPECT_EQ(usMain[LS9929ADDR + 32], before);
    EXPECT_EQ(m_nStartColor0, 2);
    EXPECT_EQ(m_nStartColor1, 3);
    EXPECT_EQ(m_nStartColor2, 1);
    EXPECT_EQ(SetRGBSeq9929(static_cast<tagRGBSeq>(6)), 6);
    bIni = 0;
    EXPECT_EQ(SetRGBSeq9929(RGB), 3);
    Chip(22);
    ASSERT_EQ(SetRGBSeq9929(BRG), 0);
    EXPECT_EQ(Field(7, 12, 15), 5);
}

TEST_F(ChipWideTest, DefaultClockPhase) {
    struct SCase {
        int chip, card, sclk;
        double frequency;
        int phase;
    };
    const SCase cases[] = {
        {4, 1, 0, 30.0, 31},  // 42 held to 31
        {7, 1, 0, 30.0, 39},  // (30 - 2) x 1.4 = 39.2
        {4, 2, 0, 30.0, 41},  // 42 less 1
        {8, 1, 1, 30.0, 45}, {8, 2, 0, 60.0, 63},
        {7, 1, 0, 1.0, 0},  // a clock below the offset gives no negative phase
    };
    for (const SCase& c : cases) {
        SetUp();
        Chip(c.chip, c.chip == 8 ? 9 : 0);
        m_nControlCardId = c.card;
        nSclk_mode = c.sclk;
        dFrequence = c.frequency;
        int phase = -1;
        ASSERT_EQ(GetDefaultPhase9929(&phase), 0) << c.chip;
        EXPECT_EQ(phase, c.phase) << c.chip << " " << c.frequency;
        EXPECT_EQ(m_nClockPhase, c.phase);
        EXPECT_EQ(m_n16to16DirectMode, 0);
        EXPECT_EQ(
            Field(IP_ADDR, 14, 15) | Field(IP_ADDR + 1, 0, 2) << 2 | Field(IP_ADDR + 13, 2, 2) << 5,
            c.phase);
    }
    Chip(22);
    int phase = -1;
    EXPECT_EQ(GetDefaultPhase9929(&phase), 1);
    EXPECT_EQ(phase, -1);
}

TEST_F(ChipWideTest, RawWordsAndHalving) {
    Chip(4);
    int v = 0;
    EXPECT_EQ(ReadLine(1024, &v), 7);
    EXPECT_EQ(ReadLine(-1, &v), 7);
    EXPECT_EQ(WriteLine(1024, 1), 7);
    Chip(8, 9);
    usMain[1024] = 0xBEEF;
    ASSERT_EQ(ReadLine(1024, &v), 0);
    EXPECT_EQ(v, 0xBEEF);
    EXPECT_EQ(ReadLine(2048, &v), 7);
    Chip(0);
    uData[511] = 0x12345678u;
    ASSERT_EQ(ReadLine(511, &v), 0);
    EXPECT_EQ(v, 0x12345678);
    EXPECT_EQ(ReadLine(512, &v), 7);
    // A written word is decoded again.
    Chip(4);
    ASSERT_EQ(WriteLine(1020, 0x10000 | (3 << 3)), 0);
    EXPECT_EQ(usMain[1020], 3 << 3);
    EXPECT_EQ(m_n9739Mode, 3);
    bLoad = 0;
    EXPECT_EQ(ReadLine(0, &v), 5);

    EXPECT_EQ(Get6158Value(-3), -1);
    EXPECT_EQ(Get6158Value(7), 3);
}

}  // namespace
