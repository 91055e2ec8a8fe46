// Driver-chip current fields, their percentage laws, the current step table
// and the register descriptors; values worked from the field layouts and laws.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ChipCalcConfig.h"
#include "ChipCurrentCalculator.h"
#include "ResultCode.h"

namespace {

// The limits come from the chip type alone; no register is set here. The last three chips share
// the pair 63 and 43, which is also what the unknown chip 300 gets. The default is not held to the
// maximum: chip 85 has maximum 31 and default 43.
TEST(ChipCurrent, LimitsOfChipRows) {
    struct {
        uint16_t chip;
        uint8_t max, def;
    } const cases[] = {{11, 63, 31},  {12, 63, 43},  {31, 127, 43}, {20, 255, 127}, {80, 31, 31},
                       {85, 31, 43},  {134, 15, 8},  {143, 15, 11}, {79, 127, 43},  {133, 255, 43},
                       {209, 63, 43}, {300, 63, 43}, {0, 63, 43}};
    for (const auto& c : cases) {
        CCalcTestConfig model(c.chip, 16, 5);
        CChipCurrentCalculator calc(&model);
        EXPECT_EQ(calc.GetMaxCurrent(), c.max) << "chip " << c.chip;
        EXPECT_EQ(calc.GetDefaultCurrent(), c.def) << "chip " << c.chip;
        EXPECT_EQ(calc.GetMinCurrent(), 0);
    }
}

// One write of the red current and the bytes it must leave behind. The pairs are byte index and
// value; cc belongs to m_chipCustom and plus to m_chipCustomPlus. A byte that is not listed must
// stay 0.
struct SFieldCase {
    const char* name;
    uint16_t chip;
    uint8_t value;
    // Expected bytes after writing `value` to red into zeroed blocks.
    std::vector<std::pair<int, uint8_t>> cc;
    // Empty for chips whose red field lies in the custom block, just as cc is empty for chips that
    // keep it here.
    std::vector<std::pair<int, uint8_t>> plus;
};

// Fields that span two bytes are stored high byte first. For w4-9, 43 << 4 = 0x2B0 gives 0x02 in
// byte 2 and 0xB0 in byte 3. The inverted field stores 29 XOR 0x18 = 0x05. The cns code is value +
// 63 up to 192 and value - 130 with bit 9 set from 193, shifted left by one: 192 gives 0x1FE and
// 193 gives 0x27E. The whole word of 70 is 63 << 4 plus 0x8400, so 0x87F0.
TEST(ChipCurrent, WritesLandInEachLayout) {
    const SFieldCase cases[] = {
        {"low6", 17, 43, {{3, 43}}, {}},
        {"low7", 31, 100, {{3, 100}}, {}},
        {"low5", 163, 30, {{3, 30}}, {}},
        {"low4", 211, 9, {{3, 9}}, {}},
        {"full8", 20, 200, {{3, 200}}, {}},
        {"w4-9", 46, 43, {{2, 0x02}, {3, 0xB0}}, {}},
        {"w4-8", 80, 21, {{2, 0x01}, {3, 0x50}}, {}},
        {"w2-9", 44, 200, {{2, 0x03}, {3, 0x20}}, {}},
        {"w2-8 with bit 6", 131, 100, {{2, 0x01}, {3, 0x90}}, {}},
        {"b1-5", 122, 21, {{2, 0x2A}}, {}},
        {"x-low6", 54, 40, {{9, 40}}, {}},
        {"x-low5", 178, 20, {{9, 20}}, {}},
        {"x-low5-inv", 171, 29, {{9, 0x05}}, {}},
        {"x-b1-5", 139, 21, {{9, 0x2A}}, {}},
        {"xw2-9", 133, 0xA5, {{8, 0x02}, {9, 0x94}}, {}},
        {"cns 0", 206, 0, {{8, 0x00}, {9, 0x7E}}, {}},
        {"cns 192", 206, 192, {{8, 0x01}, {9, 0xFE}}, {}},
        {"cns 193", 206, 193, {{8, 0x02}, {9, 0x7E}}, {}},
        {"p-low7a", 205, 50, {}, {{18, 50}}},
        {"p-low7b", 223, 50, {}, {{25, 50}}},
        {"p-w2-8", 199, 100, {}, {{24, 0x01}, {25, 0x90}}},
        {"fm6128", 120, 43, {}, {{79, 21}, {85, 21}, {91, 21}, {73, 7}}},
        {"hx 66", 71, 66, {}, {{13, 127}}},
        {"hx 67", 71, 67, {}, {{13, 0x80 | 42}}},
        {"whole word", 8, 70, {{2, 0x87}, {3, 0xF0}}, {}},
        {"limited to 63", 30, 100, {{3, 63}}, {}},
        {"field keeps low bits", 11, 100, {{3, 36}}, {}},
        {"limited to 31", 85, 40, {{3, 31}}, {}},
        // Regression: values up to the chip's maximum of 63 wrapped in fields
        // of five or four bits (40 stored 8, 32 stored 0); they keep the
        // field's top now, while values above the maximum keep their low bits.
        {"low5 40 within the maximum", 163, 40, {{3, 31}}, {}},
        {"low5 100 above the maximum", 163, 100, {{3, 4}}, {}},
        {"low4 20 within the maximum", 211, 20, {{3, 15}}, {}},
        {"b1-5 50 within the maximum", 122, 50, {{2, 0x3E}}, {}},
        {"x-low5 63", 178, 63, {{9, 0x1F}}, {}},
        {"x-low5-inv 32", 171, 32, {{9, 0x07}}, {}},
        {"x-b1-5 63", 139, 63, {{9, 0x3E}}, {}},
    };
    // The expected blocks are built from zero and compared whole, so a write that strays into
    // another byte or into the other block fails as well as a wrong value.
    for (const SFieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 16, 5);
        // The calculator is a temporary, but the write goes through its pointer into the model,
        // which is still there for the comparison.
        EXPECT_EQ(CChipCurrentCalculator(&model).SetRedCurrent(c.value), RC_OK);
        SChipCustom cc;
        cc.Clear();
        for (const auto& b : c.cc) cc[b.first] = b.second;
        SChipCustomPlus p;
        p.Clear();
        for (const auto& b : c.plus) p[b.first] = b.second;
        EXPECT_TRUE(model.m_chipCustom == cc);
        EXPECT_TRUE(model.m_chipCustomPlus == p);
    }
}

// A setter has to clear its own bits before adding the new value and leave the neighbours as they
// were. Starting from 0xFF shows both: a missing clear and a clear that is too wide each give
// other bytes.
TEST(ChipCurrent, WritesKeepOtherBits) {
    CCalcTestConfig model(44, 16, 5);  // w2-9
    std::memset(model.m_chipCustom.data, 0xFF, 16);
    CChipCurrentCalculator calc(&model);
    calc.SetGreenCurrent(200);  // (0xFFFF & 0xFC03) + 800 = 0xFF23
    EXPECT_EQ(model.m_chipCustom[4], 0xFF);
    EXPECT_EQ(model.m_chipCustom[5], 0x23);
    // Byte 3 is the low byte of the red word, next to the green one, and must not change.
    EXPECT_EQ(model.m_chipCustom[3], 0xFF);
    EXPECT_EQ(calc.GetGreenCurrent(), 200);
    CCalcTestConfig cns(206, 16, 5);
    std::memset(cns.m_chipCustom.data, 0xFF, 16);
    // The field covers bits 1..9, so clearing it turns 0xFFFF into 0xFC01. Adding 63 << 1 = 0x7E
    // gives 0xFC7F in bytes 12 and 13.
    CChipCurrentCalculator(&cns).SetBlueCurrent(0);  // e = 63, r = 0
    EXPECT_EQ(cns.m_chipCustom[12], 0xFC);
    EXPECT_EQ(cns.m_chipCustom[13], 0x7F);
}

// The values sit at the edges of the layouts: 192, 193 and 194 lie around the range change of the
// cns code, and 24 is the value whose inverted field is 0.
TEST(ChipCurrent, ReadBackThroughEachColour) {
    struct {
        uint16_t chip;
        uint8_t r, g, b;
    } const cases[] = {
        {17, 10, 20, 30},   {46, 1, 33, 63},     {131, 5, 64, 127},      {133, 0, 128, 255},
        {206, 0, 192, 193}, {206, 63, 255, 194}, {26, 0xA5, 0xA5, 0xA5}, {139, 1, 16, 31},
        {171, 0, 24, 31},   {120, 1, 32, 63},    {199, 64, 100, 127},    {71, 30, 10, 0},
    };
    // The three colours are written before the first is read, so a setter that overwrote part of
    // another colour's field would show up.
    for (const auto& c : cases) {
        CCalcTestConfig model(c.chip, 16, 5);
        CChipCurrentCalculator calc(&model);
        calc.SetRedCurrent(c.r);
        calc.SetGreenCurrent(c.g);
        calc.SetBlueCurrent(c.b);
        EXPECT_EQ(calc.GetRedCurrent(), c.r) << "chip " << c.chip;
        EXPECT_EQ(calc.GetGreenCurrent(), c.g) << "chip " << c.chip;
        EXPECT_EQ(calc.GetBlueCurrent(), c.b) << "chip " << c.chip;
    }
    // The three SCL8080 colours sit in three different places.
    CCalcTestConfig scl(26, 16, 5);
    // Red is 0xA5 << 2 = 0x0294 in bytes 3 and 4, while green is 0xA5 << 6 = 0x2940 in bytes 8 and
    // 9. An offset worked out from the red field would therefore miss green.
    CChipCurrentCalculator calc(&scl);
    calc.SetRedCurrent(0xA5);
    EXPECT_EQ(scl.m_chipCustom[3], 0x02);
    EXPECT_EQ(scl.m_chipCustom[4], 0x94);
    calc.SetGreenCurrent(0xA5);
    EXPECT_EQ(scl.m_chipCustom[8], 0x29);
    EXPECT_EQ(scl.m_chipCustom[9], 0x40);
}

// The getters decode the register field first and then check the result against the chip's maximum
// of GetMaxCurrent; a value beyond it is replaced by the default. Chips without a field give the
// default 43 too, so a 43 does not prove that a field was read.
TEST(ChipCurrent, GettersRangeCheckAndUnsupportedChips) {
    // SM16237S: 0x05 XOR 0x18 = 29.
    CCalcTestConfig sm(171, 16, 5);
    sm.m_chipCustom[9] = 0x05;
    EXPECT_EQ(CChipCurrentCalculator(&sm).GetRedCurrent(), 29);
    // HX8864 code 0x80|42 decodes to 67 > 63: the default 43.
    CCalcTestConfig hx(71, 16, 5);
    // SetRedCurrent(67) stores this same code, as the row "hx 67" shows, so the range check
    // applies on reading and not on writing.
    hx.m_chipCustomPlus[13] = 0x80 | 42;
    EXPECT_EQ(CChipCurrentCalculator(&hx).GetRedCurrent(), 43);
    // DP5525: red only, (250 + 11) mod 256 = 5.
    CCalcTestConfig dp(229, 16, 5);
    dp.m_chipCustomPlus[25] = 250;
    dp.m_chipCustomPlus[29] = 0x80;
    CChipCurrentCalculator dpCalc(&dp);
    EXPECT_EQ(dpCalc.GetRedCurrent(), 5);
    // No green field exists for this chip, so the getter falls back to the default current.
    EXPECT_EQ(dpCalc.GetGreenCurrent(), 43);
    EXPECT_EQ(dpCalc.SetRedCurrent(5), RC_NO_FIELD);
    // CNS7153 codes below 63 are the bottom of their range: e = 62 reads as 0
    // (range bit clear) or 193 (set), like e = 63.
    for (uint8_t a : {0x00, 0x02}) {
        // 0x02 in byte 8 is bit 9 of the word, the range bit of the cns code. The code itself goes
        // into bits 1..8, hence the shift of 62 by one.
        CCalcTestConfig cns(206, 16, 5);
        cns.m_chipCustom[8] = a;
        cns.m_chipCustom[9] = 62 << 1;
        EXPECT_EQ(CChipCurrentCalculator(&cns).GetRedCurrent(), a ? 193 : 0) << int(a);
    }
    // FM6126: read-only layout, (0*8 + 0 + 0) XOR 3.
    CCalcTestConfig fm(179, 16, 5);
    // The block is all zero, so the 3 comes entirely from the XOR in the decoding.
    EXPECT_EQ(CChipCurrentCalculator(&fm).GetRedCurrent(), 3);
    // MBI5034 whole word of 70: 0x87F0 reads 63.
    CCalcTestConfig mbi(8, 16, 5);
    // The setter limits 70 to 63 before it builds the word, and the getter takes the 63 back out
    // of bits 4..9 without the fixed bits 0x8400.
    CChipCurrentCalculator(&mbi).SetRedCurrent(70);
    EXPECT_EQ(CChipCurrentCalculator(&mbi).GetRedCurrent(), 63);
    // Unsupported and scale-only chips: 43 from the getters, an error from the setters.
    for (uint16_t chip : {134, 300, 10, 162, 217, 213}) {
        CCalcTestConfig model(chip, 16, 5);
        // A copy taken before the calls shows that a setter answering RC_NO_FIELD has not touched
        // the custom block.
        const SChipCustom before = model.m_chipCustom;
        CChipCurrentCalculator calc(&model);
        // Chip 213 is left out of the getter check, but its setters must still report the missing
        // field and leave the block alone.
        if (chip != 213) {
            EXPECT_EQ(calc.GetRedCurrent(), 43) << "chip " << chip;
        }
        EXPECT_EQ(calc.SetRedCurrent(10), RC_NO_FIELD) << "chip " << chip;
        EXPECT_EQ(calc.SetGreenCurrent(10), RC_NO_FIELD) << "chip " << chip;
        EXPECT_TRUE(model.m_chipCustom == before);
    }
}

// DropCurrent works on the block it is given and takes the chip type from the model. The field is
// scaled and put back among its neighbours: for MY9868, 0xCB holds 50 in bits 2..7 and 3 below,
// and 50 * 0.8 = 40 gives 40 << 2 | 3 = 0xA3. For MBI5041/5042 the word 0x0320 holds 50, becomes
// 44 and is written with the fixed bits as 0x86C0.
TEST(ChipCurrent, DropScalesTheCallersBlock) {
    struct {
        const char* name;
        uint16_t chip;
        uint8_t b2, b3;  // red bytes before
        uint8_t a2, a3;  // red bytes after
    } const cases[] = {
        {"MBI5050 0.88: 50 -> 44", 17, 0, 50, 0, 44},
        {"MY9862 0.8: 50 -> 40", 11, 0, 50, 0, 40},
        {"SUM2030 0.8: 63 -> 50", 30, 0, 63, 0, 50},
        {"FM6129 trunc(40 + 0.5)", 259, 0, 50, 0, 40},
        {"MBI5041/5042 whole word of 44", 16, 0x03, 0x20, 0x86, 0xC0},
        {"MY9868 bits 2..7: 50 -> 40", 10, 0, 0xCB, 0, 0xA3},
        {"MBI5051B unchanged", 65, 0, 50, 0, 50},
        {"unknown chip unchanged", 300, 0, 50, 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 16, 5);
        SChipCustom block;
        block.Clear();
        block[2] = c.b2;
        block[3] = c.b3;
        // The model's own block is copied first, to show that the scaling stays in the caller's
        // block.
        const SChipCustom own = model.m_chipCustom;
        CChipCurrentCalculator(&model).DropCurrent(block);
        EXPECT_EQ(block[2], c.a2);
        EXPECT_EQ(block[3], c.a3);
        EXPECT_TRUE(model.m_chipCustom == own);
    }
    // SM16237S scales the decoded value: field 0x05 = 29 -> 23 -> 23 XOR 0x18 = 0x0F.
    CCalcTestConfig sm(171, 16, 5);
    SChipCustom block;
    block.Clear();
    // Scaling the raw 5 would give 4. Decoding first gives 29 * 0.8 = 23.2, cut to 23, and
    // encoding again gives 0x0F.
    block[9] = 0x05;
    CChipCurrentCalculator(&sm).DropCurrent(block);
    EXPECT_EQ(block[9], 0x0F);
}

// percent is a fraction here, so 1.0 is full current; SPctCase uses percent units instead. value
// is the raw result of the chip's law, before it is put into a register field.
struct SLawCase {
    const char* name;
    uint16_t chip;
    uint16_t ex;
    float percent;
    uint8_t value;
};

// The Q laws give round(percent * Q - 1): Q64 turns 0.5 into 31 and Q128 into 63. Laws with two
// ranges keep the range in the top bit of the value. For SUM2030, 1.0 gives (1 - 0.31) / 0.0294 =
// 23.47, so 23 with 0x20 added is 55; 0.2 is below the upper range and is multiplied by 4 first,
// giving 16.67 and so 17. A percentage outside the law's range is limited before the conversion.
TEST(ChipCurrentPercent, ValueForPercentage) {
    const SLawCase cases[] = {
        {"MBI 0.488 low range", 17, 0, 0.488f, 31},
        {"MBI 0.5 high range start", 17, 0, 0.5f, 32},
        {"MBI 2.0 limited to 1.938", 17, 0, 2.0f, 63},
        {"MBI5153 as SM16159: Q64", 47, 138, 0.5f, 31},
        {"MY9266 1.0", 25, 0, 1.0f, 63},
        {"MY9266 0.25", 25, 0, 0.25f, 31},
        {"SUM2033 1.0", 129, 230, 1.0f, 63},
        {"SUM2033 0.5", 129, 230, 0.5f, 23},
        {"SUM2033 0.2", 129, 230, 0.2f, 0},
        {"SUM2033 without CS2033: SUM2031 law", 129, 0, 1.0f, 63},
        {"SUM2031 0.5", 55, 0, 0.5f, 21},
        {"ICN2053 0.125", 133, 0, 0.125f, 32},
        {"ICN2053 0.5", 133, 0, 0.5f, 160},
        {"ICN2053 2.0", 133, 0, 2.0f, 255},
        {"ICN2053 just below 0.5 keeps the low range's top", 133, 0, 0.4995f, 127},
        {"ICN2055 0.5", 193, 0, 0.5f, 95},
        {"ICN2055 1.0", 193, 0, 1.0f, 192},
        // Either side of the switch to the upper range at 0.67.
        {"ICN2055 0.66: round(125.73)", 193, 0, 0.66f, 126},
        {"ICN2055 0.68: round(171.18)", 193, 0, 0.68f, 171},
        {"MBI5030 0.497", 44, 0, 0.497f, 127},
        {"MBI5030 0.5", 44, 0, 0.5f, 128},
        {"MBI5030 1.988", 44, 0, 1.988f, 255},
        {"MBI5125 1.0", 164, 0, 1.0f, 63},
        {"MBI5125 0.125", 164, 0, 0.125f, 0},
        {"SM16259 0.25", 198, 0, 0.25f, 16},
        {"SM16259 2.0", 198, 0, 2.0f, 64},
        {"SUM2019 below 0.0775", 12, 0, 0.05f, 0},
        {"SUM2019 0.2 low range", 12, 0, 0.2f, 17},
        {"SUM2019 2.0 limited to 1.2214", 12, 0, 2.0f, 63},
        {"SUM2030 0.2", 30, 0, 0.2f, 17},
        {"SUM2030 1.0: 23 | 0x20", 30, 0, 1.0f, 55},
        {"SUM2032 1.0", 43, 0, 1.0f, 55},
        {"MY9268 Q256 0 raised to 0.004", 20, 0, 0.0f, 0},
        {"MY9268 Q256 0.5", 20, 0, 0.5f, 127},
        {"SCL8060A7 Q128W 2.0", 23, 0, 3.0f, 255},
        {"SM16237 0.07", 171, 0, 0.07f, 0},
        {"SM16237 1.0", 178, 0, 1.0f, 31},
        {"SUM2028 0.5", 80, 0, 0.5f, 11},
        {"SUM2017T 0.5", 85, 0, 0.5f, 11},
        {"FM6126 lower limit 0.25", 179, 0, 0.1f, 15},
        {"MY9373 Q32", 139, 0, 0.5f, 15},
        {"MBI5040 Q128", 31, 0, 0.5f, 63},
        {"Q64 above 1 is limited to the byte", 11, 0, 10.0f, 255},
        {"no law", 205, 0, 0.5f, 255},
    };
    for (const SLawCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 16, 5);
        // The extended type can select another law for the same chip, as the two SUM2033 rows at
        // 0.5 and 1.0 and the one without it show.
        model.m_chipTypeEx = c.ex;
        // Starting at 0 shows that the 255 of a chip without a law is really written.
        uint8_t v = 0;
        CChipCurrentCalculator(&model).GetCurrentByPercent(c.percent, &v);
        EXPECT_EQ(v, c.value);
    }
}

// The opposite direction of SLawCase: value goes in and percent comes out, with 100 for full
// current.
struct SPctCase {
    const char* name;
    uint16_t chip;
    uint8_t value;
    float percent;  // in percent units
};

// The way back does not always return the percentage that led to a value, because values are whole
// steps. SUM2030 stores 1.0 as 55, and 55 reads 23 * 0.0294 + 0.31 = 0.9862, so 98.62. SM16259
// uses another law in this direction: 16, its value for 0.25, reads 100 * 17 / 64 = 26.5625.
TEST(ChipCurrentPercent, PercentageForValue) {
    const SPctCase cases[] = {
        {"MBI low range 31", 17, 31, 100.0f * 125 / 256},
        {"MBI high range 32", 17, 32, 100.0f * 33 / 65},
        {"MBI 63", 17, 63, 100.0f * 126 / 65},
        {"MY9266 63", 25, 63, 100.0f},
        {"MY9266 31", 25, 31, 25.0f},
        {"ICN2053 160", 133, 160, 50.0f},
        {"ICN2055 192", 193, 192, 100.0f * 64 / 63.5f},
        {"MBI5125 63", 164, 63, 1.3888f * 63 + 12.5f},
        {"SUM2033 without CS2033: SUM2031 law", 129, 23, 100.0f * 44 / 84},
        {"SUM2031 21", 55, 21, 50.0f},
        {"SUM-A high 55", 30, 55, 100.0f * (23 * 0.0294f + 0.31f)},
        {"SUM-A low 17", 30, 17, 100.0f * (17 * 0.0294f + 0.31f) * 0.25f},
        {"SM16259 reports by the Q64 law", 198, 16, 100.0f * 17 / 64},
        {"MBI5030 128", 44, 128, 50.0f},
        {"Q128 63", 31, 63, 50.0f},
        {"SM16237DS 31", 178, 31, 100.0f * (31 * 0.03f + 0.07f)},
        {"SUM2017T 11", 85, 11, 50.0f},
        {"no law", 205, 10, -100.0f},
        {"SCL8080 has no law either", 26, 10, -100.0f},
    };
    for (const SPctCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 16, 5);
        // 12 is not an expected result of any row, so an output left unwritten would fail. Without
        // a law the result is -100.
        float p = 12.0f;
        CChipCurrentCalculator(&model).GetPercentByCurrent(&p, c.value);
        EXPECT_NEAR(p, c.percent, 1e-3);
    }
}

TEST(ChipCurrentPercent, ModelPercentagesAndSetters) {
    // MBI5050 red field 32: 33/65; no range check on the field.
    CCalcTestConfig mbi(17, 16, 5);
    // Red, green and blue of this chip are in bytes 3, 5 and 7. Blue stays 0, which reads 32 / 256
    // = 0.125 and not 0, because the lowest step still carries current.
    mbi.m_chipCustom[3] = 32;
    mbi.m_chipCustom[5] = 63;
    CChipCurrentCalculator calc(&mbi);
    EXPECT_NEAR(calc.GetRedCurrentByPercent(), 33.0 / 65, 1e-6);
    float r = 0, g = 0, b = 0;
    // These outputs are fractions, unlike GetPercentByCurrent, which gives percent units.
    calc.GetCurrentPercent(&r, &g, &b);
    EXPECT_NEAR(r, 33.0 / 65, 1e-6);
    EXPECT_NEAR(g, 126.0 / 65, 1e-6);
    EXPECT_NEAR(b, 32.0 / 256, 1e-6);
    calc.SetCurrentByPercent(0.488f, 0.5f, 2.0f);
    EXPECT_EQ(mbi.m_chipCustom[3], 31);
    EXPECT_EQ(mbi.m_chipCustom[5], 32);
    EXPECT_EQ(mbi.m_chipCustom[7], 63);

    // SM16237S: 0.07 writes the raw field 0, which the value getter reads as 24.
    CCalcTestConfig sm(171, 16, 5);
    CChipCurrentCalculator smCalc(&sm);
    // The percentage setter stores the law's result without the XOR 0x18 that SetRedCurrent
    // applies. The two setters are therefore not interchangeable for this chip: raw 0 decodes to 0
    // XOR 0x18 = 24.
    smCalc.SetRedCurrentByPercent(0.07f);
    EXPECT_EQ(sm.m_chipCustom[9] & 0x1F, 0);
    EXPECT_EQ(smCalc.GetRedCurrent(), 24);

    // MY9862 as SM16227: the complement of r in bits 3..7, bits 0..2 kept.
    CCalcTestConfig my(11, 16, 5);
    my.m_chipTypeEx = 173;
    // Sets the three bits below the field, to show that the setter carries them over.
    my.m_chipCustom[3] = 0x07;
    CChipCurrentCalculator myCalc(&my);
    // 1.0 gives r = 31, whose complement is 0, so just the kept bits 0x07 remain. 0.07 gives r =
    // 0, whose complement 31 << 3 = 0xF8 joins them to 0xFF in red; green started at 0 and becomes
    // 0xF8.
    myCalc.SetRedCurrentByPercent(1.0f);
    EXPECT_EQ(my.m_chipCustom[3], 0x07);
    myCalc.SetCurrentByPercent(0.07f, 0.07f, 0.07f);
    EXPECT_EQ(my.m_chipCustom[3], 0xFF);
    EXPECT_EQ(my.m_chipCustom[5], 0xF8);

    // CNS7153 percentage through the cns code: value 160 reads 0.5.
    CCalcTestConfig cns(206, 16, 5);
    CChipCurrentCalculator cnsCalc(&cns);
    // 2.0 is above the top of the law. It is stored as the highest value, 255, which reads back as
    // 127 / 64, about 1.984.
    cnsCalc.SetCurrentByPercent(0.5f, 0.125f, 2.0f);
    cnsCalc.GetCurrentPercent(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.125f);
    EXPECT_FLOAT_EQ(b, 127.0f / 64);

    // SM16169S reads its field by the SM16259 segments.
    CCalcTestConfig seg(222, 16, 5);
    // The three values fall into three segments with their own base and slope. Red is 0.125 +
    // 0.0078 * 16 = 0.2498 and blue, 16 steps into its segment, is 0.25 + 0.0156 * 16 = 0.4996.
    seg.m_chipCustom[3] = 16;
    seg.m_chipCustom[5] = 49;
    seg.m_chipCustom[7] = 32;
    CChipCurrentCalculator(&seg).GetCurrentPercent(&r, &g, &b);
    EXPECT_NEAR(r, 0.125 + 0.0078 * 16, 1e-6);
    EXPECT_NEAR(g, 1.0625, 1e-6);
    EXPECT_NEAR(b, 0.25 + 0.0156 * 16, 1e-6);

    // MBI5041/5042 whole word.
    CCalcTestConfig w(16, 16, 5);
    // 0.5 gives the value 32 by the MBI law. 32 << 4 = 0x200 plus the fixed bits 0x8400 is 0x8600,
    // in bytes 6 and 7 for blue.
    CChipCurrentCalculator(&w).SetBlueCurrentByPercent(0.5f);
    EXPECT_EQ(w.m_chipCustom[6], 0x86);
    EXPECT_EQ(w.m_chipCustom[7], 0x00);

    // A percentage beyond the law's range gives the field's top, not a wrapped
    // low current: SM16259 at 2.0 is 64, kept at 63.
    CCalcTestConfig sm16259(198, 16, 5);
    CChipCurrentCalculator(&sm16259).SetCurrentByPercent(2.0f, 2.0f, 2.0f);
    EXPECT_EQ(sm16259.m_chipCustom[3], 63);

    // Unsupported chips: 255 everywhere, the block stored unchanged.
    CCalcTestConfig none(205, 16, 5);
    // A value other than 0 shows that the setters below leave the field alone, where a cleared
    // block could hide a write of 0.
    none.m_chipCustom[3] = 9;
    CChipCurrentCalculator noneCalc(&none);
    // 255 is the mark for "no percentage" from these getters; GetPercentByCurrent uses -100 for
    // the same case.
    EXPECT_FLOAT_EQ(noneCalc.GetGreenCurrentByPercent(), 255.0f);
    noneCalc.GetCurrentPercent(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 255.0f);
    EXPECT_FLOAT_EQ(b, 255.0f);
    noneCalc.SetCurrentByPercent(0.5f, 0.5f, 0.5f);
    noneCalc.SetRedCurrentByPercent(0.5f);
    EXPECT_EQ(none.m_chipCustom[3], 9);
}

// Chips that only some of the percentage operations know: MY9376 has a
// one-colour setter but no three-colour one, MY9266B a three-colour getter
// but no one-colour one, FM6129 a three-colour setter but no one-colour one.
TEST(ChipCurrentPercent, OperationsThatOnlySomeChipsHave) {
    CCalcTestConfig my9376(64, 16, 5);
    const SChipCustom before = my9376.m_chipCustom;
    // The call has no error result to check, so the bytes before and after are compared instead.
    CChipCurrentCalculator(&my9376).SetCurrentByPercent(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(std::vector<uint8_t>(my9376.m_chipCustom.data, my9376.m_chipCustom.data + 16),
              std::vector<uint8_t>(before.data, before.data + 16));
    CChipCurrentCalculator(&my9376).SetRedCurrentByPercent(0.5f);
    EXPECT_NE(std::vector<uint8_t>(my9376.m_chipCustom.data, my9376.m_chipCustom.data + 16),
              std::vector<uint8_t>(before.data, before.data + 16));

    // MY9266B, field 63 (n = 31, range bit set): (31 + 11) / 42 = 1.0.
    CCalcTestConfig my9266b(57, 16, 5);
    my9266b.m_chipCustom[3] = 0x3F;
    CChipCurrentCalculator b(&my9266b);
    EXPECT_FLOAT_EQ(b.GetRedCurrentByPercent(), 255.0f);
    float r = 0, g = 0, bl = 0;
    b.GetCurrentPercent(&r, &g, &bl);
    EXPECT_FLOAT_EQ(r, 1.0f);
    // Green is 0, so its range bit is clear and the law gives a quarter of the upper range: (0 +
    // 11) / 42 / 4 = 11 / 168.
    EXPECT_FLOAT_EQ(g, 11.0f / 168);

    // FM6129: Q64, round(0.5 * 64 - 1) = 31 only through the three-colour setter.
    CCalcTestConfig fm(259, 16, 5);
    CChipCurrentCalculator fmCalc(&fm);
    // The one-colour setter does not know this chip and returns without a change, so the field
    // still holds 0 when the three-colour setter runs.
    fmCalc.SetRedCurrentByPercent(0.5f);
    EXPECT_EQ(fm.m_chipCustom[3] & 0x3F, 0);
    fmCalc.SetCurrentByPercent(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(fm.m_chipCustom[3] & 0x3F, 31);
    EXPECT_EQ(fm.m_chipCustom[7] & 0x3F, 31);
}

// One chip of every row of the register-address and field-position tables:
// addresses 114 to 119, masks alternating M0, M1.
TEST(ChipCurrentRegisters, EveryAddressMaskAndPositionRow) {
    // The output is six pairs of register address and mask, two for each colour. A mask bit is set
    // where the register bit lies outside the current field: chip 44 uses bits 2..9 of its word,
    // so bits 0..1 of the high byte and 2..7 of the low byte, which gives 0xFC and 0x03.
    struct {
        uint16_t chip;
        uint8_t m0, m1;
    } const masks[] = {{20, 0xFF, 0x00},  {22, 0xFC, 0x0F},  {8, 0x0F, 0xFC},   {44, 0xFC, 0x03},
                       {131, 0xFE, 0x03}, {80, 0x0F, 0xFE},  {12, 0xC0, 0xFF},  {85, 0xE0, 0xFF},
                       {142, 0xFF, 0x80}, {274, 0xFF, 0x80}, {163, 0xFF, 0xE0}, {139, 0xFF, 0xC1},
                       {54, 0xFF, 0xC0}};
    for (const auto& c : masks) {
        CCalcTestConfig model(c.chip, 16, 5);
        uint8_t out[12] = {};
        CChipCurrentCalculator(&model).GetCurrentAddressNew(out);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(out[2 * k], 114 + k) << "chip " << c.chip;
            EXPECT_EQ(out[2 * k + 1], k % 2 ? c.m1 : c.m0) << "chip " << c.chip << " pair " << k;
        }
    }
    // reg is the index of the register that holds the current, and lo and hi are the first and
    // last bit of the field, both included. Chip 80 with 4 and 8 has a field of five bits, which
    // fits its maximum of 31.
    struct {
        uint16_t chip;
        uint8_t reg, lo, hi;
    } const pos[] = {{20, 0, 0, 7},  {131, 0, 2, 8}, {85, 0, 0, 4},  {31, 0, 0, 6},
                     {80, 0, 4, 8},  {54, 1, 0, 5},  {139, 1, 0, 5}, {142, 1, 0, 6},
                     {228, 0, 0, 5}, {19, 0, 4, 9},  {183, 0, 0, 4}};
    for (const auto& c : pos) {
        CCalcTestConfig model(c.chip, 16, 5);
        uint8_t reg = 9, lo = 9, hi = 9;
        EXPECT_EQ(CChipCurrentCalculator(&model).GetCurrentPosInReg(reg, lo, hi), RC_OK);
        EXPECT_EQ(reg, c.reg) << "chip " << c.chip;
        EXPECT_EQ(lo, c.lo) << "chip " << c.chip;
        EXPECT_EQ(hi, c.hi) << "chip " << c.chip;
    }
}

// The table has 126 steps of 4 bytes, 504 in all. A buffer one byte shorter is refused before the
// first write, and the bytes beyond 504 in a longer one stay as they were. The fill 0xEE makes
// both visible.
TEST(ChipCurrentSteps, BufferLengthAndUnsupportedChip) {
    CCalcTestConfig model(44, 16, 5);
    CChipCurrentCalculator calc(&model);
    std::vector<uint8_t> shortBuf(503, 0xEE);
    EXPECT_EQ(calc.GetCurrentSegmentBuf(shortBuf.data(), 503), RC_NULL_OUTPUT);
    EXPECT_EQ(shortBuf, std::vector<uint8_t>(503, 0xEE));
    std::vector<uint8_t> buf(512, 0xEE);
    EXPECT_EQ(calc.GetCurrentSegmentBuf(buf.data(), 512), RC_OK);
    for (int i = 504; i < 512; ++i) EXPECT_EQ(buf[i], 0xEE);
    // These chips have no step table. The buffer is long enough, so the result is RC_NO_FIELD and
    // not the length error, and nothing is written.
    for (uint16_t chip : {7, 274, 209, 300, 71}) {
        CCalcTestConfig other(chip, 16, 5);
        std::vector<uint8_t> b(512, 0xEE);
        EXPECT_EQ(CChipCurrentCalculator(&other).GetCurrentSegmentBuf(b.data(), 512), RC_NO_FIELD)
            << "chip " << chip;
        EXPECT_EQ(b, std::vector<uint8_t>(512, 0xEE));
    }
}

// Step 100 is the configured current and step 125 is a quarter above it. A linear chip takes value
// * step / 100: 200 at step 50 gives 100, and 220 at step 101 gives 222. Results above the chip's
// maximum are held there, so 220 at step 125 gives 255 rather than 275.
TEST(ChipCurrentSteps, LinearAndPercentageTables) {
    struct {
        const char* name;
        uint16_t chip;
        uint8_t red;
        std::vector<std::pair<int, int>> steps;  // step, red value
        // Switched off for the chip without a law, whose table falls from 255 to 63 between steps
        // 100 and 101.
        bool rising = true;
    } const cases[] = {
        {"MBI5030 R=200", 44, 200, {{0, 0}, {50, 100}, {100, 200}, {125, 250}}},
        {"MBI5030 R=220 limited at 125", 44, 220, {{125, 255}, {101, 222}}},
        {"MBI5040 R=127 at its maximum", 31, 127, {{125, 127}, {1, 1}}},
        {"MBI5050 43: 66/65 back to 43", 17, 43, {{0, 0}, {100, 43}}},
        {"MY9268 127: L = 0", 20, 127, {{0, 0}, {100, 127}}},
        // No law: every conversion gives 255, so 255 up to step 100 and the
        // chip's maximum 63 from step 101.
        {"MBI5850 without a law",
         205,
         30,
         {{0, 255}, {50, 255}, {100, 255}, {101, 63}, {125, 63}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 16, 5);
        CChipCurrentCalculator calc(&model);
        // The table is derived from the current stored in the model, so the three colours have to
        // be set before it is built.
        ASSERT_EQ(calc.SetRedCurrent(c.red), RC_OK);
        calc.SetGreenCurrent(c.red);
        calc.SetBlueCurrent(c.red);
        std::vector<uint8_t> buf(512, 0);
        ASSERT_EQ(calc.GetCurrentSegmentBuf(buf.data(), 512), RC_OK);
        for (const auto& s : c.steps) {
            EXPECT_EQ(buf[4 * s.first], 0) << "step " << s.first;
            // Byte 1 of a step is red and byte 3 is blue; byte 0 is expected to be 0.
            EXPECT_EQ(buf[4 * s.first + 1], s.second) << "step " << s.first;
            EXPECT_EQ(buf[4 * s.first + 3], s.second) << "step " << s.first;
        }
        for (int i = 1; i < 126 && c.rising; ++i)
            EXPECT_LE(buf[4 * (i - 1) + 1], buf[4 * i + 1]) << "step " << i;
    }
}

// Regression: a configured percentage below the chip's lowest one (SCL8032
// value 0 reads 1/64 < 0.031; SUM2033 as CS2033 value 0 reads 8.5/40 < 0.25)
// made the ramp run downwards, so steps under 100 were brighter than the
// configured current. The ramp now starts at the configured percentage.
TEST(ChipCurrentSteps, StepsNeverExceedTheConfiguredCurrentBelow100) {
    // The ramp runs in a straight line from the lowest percentage to the configured one at step
    // 100 and goes on at the same slope. SCL8032 at 31 is configured at 0.5, so step 50 is 0.031 +
    // 0.469 * 0.5 = 0.2655 and step 125 is 0.031 + 0.469 * 1.25 = 0.61725. At value 0 both ends
    // are equal and the slope is 0, so step 125 is 0 as well.
    struct {
        const char* name;
        uint16_t chip, ex;
        uint8_t value;
        std::vector<std::pair<int, int>> steps;  // step, value of every colour
    } const cases[] = {
        {"SCL8032 value 0", 22, 0, 0, {{0, 0}, {50, 0}, {100, 0}, {125, 0}}},
        {"SUM2033 as CS2033 value 0", 129, 230, 0, {{0, 0}, {1, 0}, {100, 0}, {125, 0}}},
        // Above the lowest percentage the ramp is unchanged: 0.031 * 64 - 1
        // rounds to 1, 0.2655 * 64 - 1 to 16, 0.61725 * 64 - 1 to 39.
        {"SCL8032 value 31", 22, 0, 31, {{0, 1}, {50, 16}, {100, 31}, {125, 39}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 16, 5);
        // Has to be set before the currents and the table, because the type 230 selects the CS2033
        // law whose lowest percentage the second row is about.
        model.m_chipTypeEx = c.ex;
        CChipCurrentCalculator calc(&model);
        for (int colour = 0; colour < 3; ++colour) {
            ASSERT_EQ(colour == 0   ? calc.SetRedCurrent(c.value)
                      : colour == 1 ? calc.SetGreenCurrent(c.value)
                                    : calc.SetBlueCurrent(c.value),
                      RC_OK);
        }
        std::vector<uint8_t> buf(512, 0xEE);
        ASSERT_EQ(calc.GetCurrentSegmentBuf(buf.data(), 512), RC_OK);
        for (const auto& s : c.steps)
            for (int colour = 1; colour <= 3; ++colour)
                EXPECT_EQ(buf[4 * s.first + colour], s.second)
                    << "step " << s.first << " colour " << colour;
        // Compares with step 100 directly instead of step by step, so a rise and fall below the
        // configured current is allowed but nothing above it.
        for (int i = 1; i <= 100; ++i) EXPECT_LE(buf[4 * i + 1], buf[4 * 100 + 1]) << "step " << i;
    }
}

TEST(ChipCurrentSteps, PercentageChipWithoutPercentageLawHolds255UpToStep100) {
    // MBI5254 has a step table but no percentage law: each conversion gives
    // 255, kept up to step 100; the steps beyond are held at the chip's maximum.
    CCalcTestConfig model(218, 16, 5);
    CChipCurrentCalculator calc(&model);
    calc.SetRedCurrent(40);
    std::vector<uint8_t> buf(512, 0);
    ASSERT_EQ(calc.GetCurrentSegmentBuf(buf.data(), 512), RC_OK);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(buf[4 * i + 1], 255) << "step " << i;
    // Beyond step 100 the values must also be equal to each other, since there is no law that
    // could make them rise.
    for (int i = 101; i < 126; ++i) {
        EXPECT_LE(buf[4 * i + 1], 63) << "step " << i;
        EXPECT_EQ(buf[4 * i + 1], buf[4 * 101 + 1]) << "step " << i;
    }
}

// Covers the descriptors that tell other code where the current lives: its range, its bit
// position, the register addresses with their masks, and the frame number. A chip without an entry
// gets marker values: 0xFFFF for both borders and address 255 with mask 0.
TEST(ChipCurrentRegisters, BorderPositionAddressesFrame) {
    struct {
        uint16_t chip;
        uint16_t lo, hi;
    } const borders[] = {{17, 0, 63},    {31, 0, 127},  {44, 0, 255},   {80, 0, 31},
                         {133, 64, 511}, {179, 15, 63}, {193, 38, 255}, {300, 0xFFFF, 0xFFFF}};
    for (const auto& c : borders) {
        CCalcTestConfig model(c.chip, 16, 5);
        // Starts at 1, which no row expects, so a border that is not written fails.
        uint16_t lo = 1, hi = 1;
        CChipCurrentCalculator(&model).GetCurrentBorder(lo, hi);
        EXPECT_EQ(lo, c.lo) << "chip " << c.chip;
        EXPECT_EQ(hi, c.hi) << "chip " << c.chip;
    }
    struct {
        uint16_t chip;
        uint32_t rc;
        uint8_t reg, lo, hi;
    } const pos[] = {{17, RC_OK, 0, 0, 5},        {46, RC_OK, 0, 4, 9},       {26, RC_OK, 0, 2, 9},
                     {133, RC_OK, 1, 2, 9},       {171, RC_OK, 1, 0, 4},      {71, RC_OK, 3, 0, 7},
                     {274, RC_NO_FIELD, 9, 9, 9}, {205, RC_NO_FIELD, 9, 9, 9}};
    for (const auto& c : pos) {
        CCalcTestConfig model(c.chip, 16, 5);
        // The rows with RC_NO_FIELD expect the 9s back: on failure the three outputs must stay
        // unchanged.
        uint8_t reg = 9, lo = 9, hi = 9;
        EXPECT_EQ(CChipCurrentCalculator(&model).GetCurrentPosInReg(reg, lo, hi), c.rc);
        EXPECT_EQ(reg, c.reg) << "chip " << c.chip;
        EXPECT_EQ(lo, c.lo) << "chip " << c.chip;
        EXPECT_EQ(hi, c.hi) << "chip " << c.chip;
    }
    struct {
        uint16_t chip;
        uint8_t bytes[12];
    } const addr[] = {
        {17, {114, 0xFF, 115, 0xC0, 116, 0xFF, 117, 0xC0, 118, 0xFF, 119, 0xC0}},
        {179, {114, 0xF8, 115, 0x73, 116, 0xF8, 117, 0x73, 118, 0xF8, 119, 0x73}},
        {133, {120, 0xFC, 121, 0x01, 122, 0xFC, 123, 0x01, 124, 0xFC, 125, 0x01}},
        {193, {105, 0x00, 255, 0xFF, 106, 0x00, 255, 0xFF, 107, 0x00, 255, 0xFF}},
        {300, {255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0}},
    };
    for (const auto& c : addr) {
        CCalcTestConfig model(c.chip, 16, 5);
        // Cleared to 0, so for chip 300 the 255 addresses must really have been written.
        uint8_t out[12] = {};
        CChipCurrentCalculator(&model).GetCurrentAddressNew(out);
        EXPECT_EQ(std::memcmp(out, c.bytes, 12), 0) << "chip " << c.chip;
    }
    // Chips 193, 194 and 210 use frame 1, while chip 17 stands for those that use frame 0.
    for (auto c : {std::make_pair(193, 1), std::make_pair(194, 1), std::make_pair(210, 1),
                   std::make_pair(17, 0)}) {
        CCalcTestConfig model(static_cast<uint16_t>(c.first), 16, 5);
        EXPECT_EQ(CChipCurrentCalculator(&model).GetCurrentFrameNum(), c.second);
    }
}

}  // namespace
