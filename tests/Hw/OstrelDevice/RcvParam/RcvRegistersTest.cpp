// Receiving-card configuration: register blocks and their defaults, chip
// control and GCLK counts, currents, scan tables and the scan-table text
// file, gray levels, refresh, close time and high refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "ChipCurrentCalculator.h"
#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "HX8864ChipCustomPlus.h"
#include "ScanCalculator.h"
#include "ScanCalculatorEx.h"
#include "ScanCalculatorEx_5124.h"
#include "ScanTable.h"
#include "TestEnv.h"
#include "XmSerialChipData.h"

namespace {

std::vector<uint8_t> Bytes(const uint8_t* p, std::size_t n) {
    return std::vector<uint8_t>(p, p + n);
}

uint16_t Word(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// ---- chip control -----------------------------------------------------------

TEST(ChipControl, DefaultRows) {
    struct SCase {
        int chip, alt;
        std::vector<uint8_t> bytes;
    };
    const std::vector<SCase> cases = {
        {0, 0, std::vector<uint8_t>(20, 0)},
        {16, 0, {0, 0x0E, 1, 0x0B, 0, 1, 3, 0, 0, 0, 4, 0, 4, 0, 0, 0xAA, 0xAA, 0, 0xAA, 0xAA}},
        {17, 0, {0, 0x0E, 1, 4, 0, 1, 3, 0, 0, 0, 4, 1, 4, 1, 3, 0xAA, 0xAA, 0, 0xAA, 0xAA}},
        {53, 0, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA,
                 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0,    0xAA, 0xAA}},
        {207, 250, {0, 0x0E, 5, 4, 6, 1, 3, 0, 0, 0, 0, 0x4A, 0, 0x4E, 0, 8, 0xAA, 0, 0x0A, 2}},
        {133, 247, {0, 0x0E, 5, 4, 6, 1, 3, 0xAA, 0, 0, 0, 0x8A, 0, 0x8E, 0, 8, 0xAA, 0, 0x0A, 2}},
        {257, 0, {0, 0x0E, 5, 4, 8, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0x0A, 0x0C}},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_chipTypeEx = static_cast<uint16_t>(c.alt);
        std::memset(p.m_chipControl.data, 0xAA, 20);
        p.ResetChipControl();
        EXPECT_EQ(Bytes(p.m_chipControl.data, 20), c.bytes) << c.chip << "/" << c.alt;
    }
    CHWParamRcvGeneral p;
    p.m_chipType = 191;
    p.ResetChipControl();
    EXPECT_TRUE(p.m_bShowWhenSendCmd);
}

// Every default row of the chip control record, as the card expects it;
// ".." marks a byte the reset keeps (pre-filled with AA here). The FM6356
// and FM6363 alternatives and the chip-count rows have their own cases.
TEST(ChipControl, EveryDefaultRow) {
    const std::vector<std::pair<int, const char*>> rows = {
        {0, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {16, "00 0E 01 0B 00 01 03 00 00 00 04 00 04 00 00 .. .. 00 .. .."},
        {17, "00 0E 01 04 00 01 03 00 00 00 04 01 04 01 03 .. .. 00 .. .."},
        {18, "00 0E 01 04 00 01 03 00 00 00 04 01 04 01 00 .. .. 00 .. .."},
        {19, "00 0E 01 0B 00 01 03 00 00 00 04 00 04 00 00 .. .. 00 .. .."},
        {20, "01 00 01 00 00 00 04 00 00 00 02 01 02 01 00 .. .. 00 .. .."},
        {22, "00 0F 01 0B 00 01 03 00 00 00 04 00 00 00 00 00 .. 00 .. .."},
        {24, "01 00 01 00 00 00 04 00 00 00 02 01 02 01 00 .. .. 00 .. .."},
        {25, "01 00 01 00 00 00 04 00 00 00 02 01 02 01 00 .. .. 00 .. .."},
        {27, "00 0E 01 04 00 01 03 00 00 00 04 01 04 01 00 .. .. 00 .. .."},
        {28, "00 0E 01 04 00 01 03 00 00 00 04 01 04 01 00 .. .. 00 .. .."},
        {30, "00 0E 02 0B 08 01 03 00 00 00 04 11 04 13 00 .. .. 00 .. .."},
        {42, "00 0E 02 04 08 01 02 .. .. .. 04 01 04 01 00 .. .. 00 .. .."},
        {43, "00 0E 02 0B 08 01 03 00 00 00 04 11 04 13 00 .. .. 00 .. .."},
        {44, "00 0E 01 0B 00 01 03 00 00 00 04 00 04 00 00 .. .. 00 .. .."},
        {45, "00 0E 02 0B 08 01 03 00 00 00 04 11 04 13 00 .. .. 00 .. .."},
        {46, "00 0F 01 0B 00 01 03 00 00 00 04 00 04 00 00 .. .. 00 .. .."},
        {47, "00 0E 03 04 08 01 02 00 00 00 02 01 02 01 00 10 .. 00 .. .."},
        {52, "00 0E 02 04 08 01 02 .. .. .. 04 01 04 01 00 .. .. 00 .. .."},
        {53, ".. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. 00 .. .."},
        {54, "01 00 01 00 00 00 05 00 00 00 02 01 02 01 00 .. 00 20 .. .."},
        {55, "00 0E 02 0B 08 01 03 00 00 00 04 11 04 13 00 .. .. 00 .. .."},
        {57, "01 00 01 00 00 00 04 00 00 00 02 01 02 01 00 .. .. 00 .. .."},
        {64, "01 00 01 00 00 00 05 00 00 00 02 01 02 01 00 .. 00 20 .. .."},
        {65, "00 0E 03 04 08 01 02 00 00 00 02 01 02 01 00 10 .. 00 .. .."},
        {71, "00 0E 01 05 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02"},
        {80, "00 0E 01 0B 00 01 03 00 00 00 04 00 04 00 00 .. .. 00 .. .."},
        {81, "00 0E 01 08 00 01 02 00 00 00 04 00 04 00 00 .. .. 00 .. .."},
        {82, ".. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. 00 .. .."},
        {83, "00 0C 01 0A 00 01 02 00 00 00 04 00 04 00 00 .. .. 00 .. .."},
        {86, "00 0E 07 04 08 01 03 00 00 00 00 83 00 86 00 10 .. 00 0C 06"},
        {100, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {116, "00 0E 07 05 05 01 03 .. .. .. 00 5B 00 5B 00 05 .. 00 05 05"},
        {119, "00 0E 07 0A 0A 01 00 00 00 00 01 20 01 80 00 08 .. 00 08 0C"},
        {120, ".. 10 12 .. .. .. .. .. .. .. .. .. .. .. .. .. .. 00 .. .."},
        {122, ".. .. 01 .. .. .. .. .. .. .. .. .. .. .. .. .. .. 00 .. .."},
        {124, "01 .. 38 .. .. .. .. .. .. .. 02 42 02 30 .. .. .. 00 .. .."},
        {129, "00 0E 03 0B 08 01 03 00 00 00 01 11 01 21 00 0D .. 00 .. .."},
        {130, "00 0E 02 0B 08 01 03 00 00 00 04 11 04 21 00 .. .. 00 .. .."},
        {131, "00 0E 04 04 04 01 02 .. 00 00 02 01 02 01 00 04 .. 00 04 .."},
        {132, "00 0E 03 0B 08 01 03 00 00 00 01 11 01 21 00 0D .. 00 .. .."},
        {133, "00 0E 05 04 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02"},
        {137, ".. .. .. .. .. .. .. .. .. .. 10 00 10 00 .. .. .. 00 .. .."},
        {139, "01 00 01 00 00 00 05 00 00 00 01 01 01 01 00 .. 00 20 .. .."},
        {163, ".. .. .. .. .. .. .. .. .. 01 .. .. .. .. .. .. .. 00 .. .."},
        {164, "00 0E .. .. .. .. .. .. .. 02 .. .. .. .. .. .. .. 00 .. .."},
        {165, "00 0E .. .. .. .. .. .. .. 02 .. .. .. .. .. .. .. 00 .. .."},
        {177, ".. .. .. .. .. .. .. .. .. 01 .. .. .. .. .. .. .. 00 .. .."},
        {187, "00 0E 01 05 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02"},
        {191, "01 00 06 00 00 00 04 01 00 00 02 00 02 00 00 .. 01 00 .. .."},
        {193, "00 0E 01 05 06 01 03 .. .. .. 00 8A 00 8A 00 08 .. 00 0A 02"},
        {194, "00 0E 01 05 06 01 03 .. .. .. 00 8A 00 8A 00 08 .. 00 0A 02"},
        {196, "00 0E 03 04 08 01 02 00 00 00 02 01 02 01 00 10 .. 00 .. .."},
        {197, "00 0E 04 04 04 01 02 .. 00 00 02 01 02 01 00 04 .. 00 04 .."},
        {198, "00 0E 04 04 08 01 03 00 00 00 00 83 00 86 00 10 .. 00 0C .."},
        {199, "00 0E 09 05 06 01 03 .. 00 00 04 01 04 01 00 04 .. 00 07 08"},
        {200, "00 0E 06 04 08 01 02 40 40 40 02 02 02 02 00 10 .. 00 12 0D"},
        {202, "00 0E 03 04 08 01 02 00 00 00 02 01 02 01 00 10 .. 00 .. .."},
        {203, "01 00 03 00 00 00 04 01 00 00 02 00 02 00 00 .. 01 00 .. .."},
        {206, "00 0E 05 04 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02"},
        {207, "00 0E 05 04 06 01 03 00 00 00 00 4A 00 4A 00 08 .. 00 0A 02"},
        {210, "00 0E 09 05 06 01 03 40 40 40 02 02 02 02 00 04 .. 00 07 08"},
        {214, "00 0E 01 05 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02"},
        {218, "00 0E 0E 04 08 01 02 40 40 40 02 02 02 02 40 10 .. 00 12 0D"},
        {221, "00 0E 04 04 08 01 03 00 00 00 00 83 00 86 00 10 .. 00 0C .."},
        {222, "00 0E 02 04 08 01 03 00 00 00 01 01 01 01 00 10 .. 00 .. .."},
        {223, "00 0E 09 04 05 01 02 40 40 40 10 02 10 02 40 06 01 00 07 08"},
        {224, "00 0E 10 04 08 01 02 40 40 40 04 02 04 02 40 10 .. 00 12 0D"},
        {226, "00 0E 05 04 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02"},
        {227, "00 0E 03 04 08 01 02 00 00 00 02 01 02 01 00 10 .. 00 .. .."},
        {228, "00 0E 10 04 08 01 02 00 00 00 02 02 02 02 00 10 .. 00 12 0D"},
        {229, "00 0E 01 05 05 01 03 .. .. .. 00 5B 00 5B 00 05 .. 00 05 05"},
        {232, ".. .. 0C .. .. .. .. .. .. .. .. .. .. .. .. .. .. 00 .. .."},
        {237, "01 .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. 00 .. .."},
        {242, "00 0E 02 0B 08 01 03 00 00 00 04 11 04 13 00 .. .. 00 .. .."},
        {245, "00 0F 04 08 04 01 02 .. .. .. 01 00 01 00 .. 05 .. 00 08 .."},
        {249, ".. .. 28 .. .. .. .. .. .. .. .. .. .. .. .. .. .. 00 .. .."},
        {253, "00 0E 07 04 08 01 03 02 00 00 00 83 00 86 00 10 .. 00 0C 06"},
        {256, ".. 0E 03 04 08 01 02 .. .. .. .. .. .. .. .. 10 .. 00 .. .."},
        {257, "00 0E 05 04 08 01 02 00 00 00 00 00 00 00 00 10 00 00 0A 0C"},
        {261, ".. 0E 04 0A 08 .. 03 .. .. .. .. .. .. .. .. 0C .. 00 16 .."},
        {272, "00 0E 01 05 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02"},
        {276, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const auto& row : rows) {
        std::vector<uint8_t> expect;
        for (const char* p = row.second; *p; p += p[2] ? 3 : 2)
            expect.push_back(
                p[0] == '.' ? 0xAA
                            : static_cast<uint8_t>(std::stoul(std::string(p, 2), nullptr, 16)));
        ASSERT_EQ(expect.size(), 20u) << row.first;
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(row.first);
        std::memset(p.m_chipControl.data, 0xAA, 20);
        p.ResetChipControl();
        EXPECT_EQ(Bytes(p.m_chipControl.data, 20), expect) << row.first;
    }
}

TEST(ChipControl, GclkCountsFromRegisters) {
    struct SCase {
        const char* what;
        int chip, alt;
        void (*regs)(SChipCustom&, SChipCustomPlus&);
        unsigned a, b;
    };
    const std::vector<SCase> cases = {
        {"30 with c[2] bits 3-4 = 3", 30, 0, [](SChipCustom& c, SChipCustomPlus&) { c[2] = 0x18; },
         145, 147},
        {"132 with bit 2 of c[15]", 132, 0,
         [](SChipCustom& c, SChipCustomPlus&) {
             c[2] = 0x18;
             c[15] = 0x04;
         },
         81, 97},
        {"133 with c[3] bits 4-5 = 3", 133, 0,
         [](SChipCustom& c, SChipCustomPlus&) { c[3] = 0x30; }, 138, 138},
        {"133 as FM6356", 133, 247, [](SChipCustom& c, SChipCustomPlus&) { c[3] = 0x30; }, 138,
         142},
        {"117 with the field bits clear", 117, 0, [](SChipCustom&, SChipCustomPlus&) {}, 10, 10},
        {"229 with zero registers", 229, 0, [](SChipCustom&, SChipCustomPlus&) {}, 8, 8},
        {"18 with bit 6 of c[3]", 18, 0, [](SChipCustom& c, SChipCustomPlus&) { c[3] = 0x40; }, 513,
         513},
        {"139 by c[8]", 139, 0, [](SChipCustom& c, SChipCustomPlus&) { c[8] = 3; }, 65, 65},
        {"257 s 1 with l", 257, 0, [](SChipCustom& c, SChipCustomPlus&) { c[3] = 0xA0; }, 68, 68},
        {"124 t 1 o 2", 124, 0,
         [](SChipCustom&, SChipCustomPlus& p) {
             p[0] = 0x24;  // t = 1, o = 2
             p[12] = 3;
             p[13] = 5;
         },
         (16384 >> 1 >> 4) + 5 + 3, (16384 >> 1 >> 4) + 5},
        {"137", 137, 0, [](SChipCustom&, SChipCustomPlus&) {}, 4096, 4096},
        // HX8864 DCLK count: ceil((N + 1024 / h + 16) * K / (G bits 1-3 + 9)).
        {"71 with zero registers", 71, 0, [](SChipCustom&, SChipCustomPlus&) {}, 116, 116},
        {"71 with fields", 71, 0,
         [](SChipCustom&, SChipCustomPlus& p) {
             p[9] = 3;      // red (p[9] & 31) * 2 = 6
             p[21] = 0x20;  // red (p[21] >> 4) * 4 = 8: N = 14
             p[5] = 1;      // h = 2
             p[53] = 0x54;  // K = 2 * 2, divisor (2 + 9)
         },
         (14 + 512 + 16) * 4 / 11 + 1, (14 + 512 + 16) * 4 / 11 + 1},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_chipTypeEx = static_cast<uint16_t>(c.alt);
        SChipCustom custom{};
        SChipCustomPlus plus{};
        c.regs(custom, plus);
        SChipControl control{};
        p.SetGclkNumsOfChipControlByChipCustom(control, custom, SChipGrobalConfig{}, plus, c.chip);
        EXPECT_EQ(Word(&control[10]), c.a) << c.what;
        EXPECT_EQ(Word(&control[12]), c.b) << c.what;
    }
    // Type 22 sets only A; unknown types change nothing.
    CHWParamRcvGeneral p;
    SChipControl control{};
    control[12] = 0x77;
    p.SetGclkNumsOfChipControlByChipCustom(control, {}, {}, {}, 22);
    EXPECT_EQ(Word(&control[10]), 1024);
    EXPECT_EQ(control[12], 0x77);
    SChipControl untouched{};
    untouched[10] = 9;
    p.SetGclkNumsOfChipControlByChipCustom(untouched, {}, {}, {}, 0);
    EXPECT_EQ(untouched[10], 9);
}

// One case per remaining GCLK row, worked by hand from the register fields.
TEST(ChipControl, GclkCountsOfEveryRow) {
    struct SCase {
        int chip, alt;
        std::vector<std::pair<int, uint8_t>> c, p;
        unsigned a, b;
    };
    const std::vector<SCase> cases = {
        {42, 0, {{3, 0xC0}}, {}, 257, 257},
        {65, 0, {{3, 0x40}, {8, 0x04}}, {}, 257, 257},
        {47, 258, {{3, 0x80}}, {}, 513, 513},
        {47, 0, {{3, 0x40}, {8, 0x04}}, {}, 129, 129},
        {47, 138, {{2, 0x60}}, {}, 129, 129},
        {196, 0, {}, {}, 513, 513},
        {54, 0, {{8, 1}}, {}, 129, 129},
        {54, 0, {}, {}, 513, 513},
        {64, 0, {{8, 2}}, {}, 257, 257},
        {24, 0, {{2, 1}}, {}, 129, 129},
        {57, 0, {{2, 2}}, {}, 513, 513},
        {200, 0, {{3, 0x40}, {8, 0x04}}, {}, 130, 130},
        {200, 208, {{3, 0x80}}, {}, 514, 514},
        {200, 208, {{8, 0x02}}, {}, 1026, 1026},
        {200, 208, {{3, 0x40}, {8, 0x04}}, {}, 514, 514},
        {200, 208, {{3, 0xC0}, {8, 0x06}}, {}, 130, 130},
        {218, 234, {{3, 0x80}}, {{0, 0x0F}}, 158, 158},
        {218, 0, {{3, 0x80}}, {}, 514, 514},
        {218, 234, {{3, 0x40}}, {}, 258, 258},
        {224, 0, {{3, 0x40}, {8, 0x44}}, {{19, 0x25}}, 135, 135},
        {129, 0, {{2, 0x08}, {15, 0x04}}, {}, 529, 545},
        {129, 265, {{2, 0x08}, {15, 0x04}}, {}, 273, 289},
        {130, 0, {{2, 0x10}}, {}, 273, 289},
        {261, 0, {{2, 0x10}, {9, 0x08}}, {}, 145, 161},
        {261, 0, {{2, 0x10}, {15, 0x04}}, {}, 273, 289},
        {261, 0, {{2, 0x10}}, {}, 529, 545},
        {119, 0, {{2, 0x20}}, {}, 288, 384},
        {86, 0, {}, {}, 67, 70},
        {253, 0, {{2, 0x20}}, {}, 515, 518},
        {198, 0, {}, {}, 1027, 1030},
        {207, 0, {{3, 0x10}}, {}, 266, 266},
        {207, 250, {{3, 0x10}}, {}, 266, 78},
        {203, 0, {{2, 3}}, {}, 64, 64},
        {245, 0, {{11, 0x08}}, {}, 512, 512},
        {245, 0, {{11, 0x10}}, {}, 1024, 1024},
        {245, 0, {{11, 0x18}}, {}, 256, 256},
        {257, 0, {{3, 0x40}}, {}, 20, 20},
        {257, 0, {{3, 0xE0}}, {}, 36, 36},
        {210, 0, {}, {{1, 0x80}}, 258, 258},
        {210, 0, {}, {}, 514, 514},
        {223, 0, {}, {{1, 0xD0}, {2, 0x20}}, 66, 66},
        {223, 0, {}, {{1, 0xD0}}, 258, 258},
        {124, 0, {}, {{12, 2}, {13, 1}}, 16387, 16385},
        {124, 0, {}, {{0, 0x46}, {12, 1}, {13, 2}}, 131, 130},
        {117, 0, {}, {{0, 2}, {6, 2}, {12, 2}}, 522, 522},
        {117, 0, {}, {{0, 2}, {6, 2}, {12, 2}, {14, 2}}, 1044, 1044},
        {229, 0, {}, {{13, 0x21}, {9, 3}, {17, 1}}, 13, 13},
        {226, 0, {}, {}, 133, 133},
        {226, 266, {}, {}, 69, 69},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_chipTypeEx = static_cast<uint16_t>(c.alt);
        SChipCustom custom{};
        SChipCustomPlus plus{};
        for (const auto& v : c.c) custom[v.first] = v.second;
        for (const auto& v : c.p) plus[v.first] = v.second;
        SChipControl control{};
        p.SetGclkNumsOfChipControlByChipCustom(control, custom, SChipGrobalConfig{}, plus, c.chip);
        EXPECT_EQ(Word(&control[10]), c.a) << c.chip << "/" << c.alt;
        EXPECT_EQ(Word(&control[12]), c.b) << c.chip << "/" << c.alt;
    }
    // Type 20 also copies c[8] and c[9] into the compensation bytes; 117
    // sets the clock byte to 12.
    CHWParamRcvGeneral p;
    SChipCustom custom{};
    custom[2] = 5;
    custom[8] = 0x12;
    custom[9] = 0x34;
    SChipControl control{};
    p.SetGclkNumsOfChipControlByChipCustom(control, custom, {}, {}, 20);
    EXPECT_EQ(Word(&control[10]), 129);
    EXPECT_EQ(control[7], 0x12);
    EXPECT_EQ(control[8], 0x34);
    p.SetGclkNumsOfChipControlByChipCustom(control, {}, {}, {}, 117);
    EXPECT_EQ(control[2], 12);
    // 131 and 199 read the configuration's own blocks, not the given ones.
    CHWParamRcvGeneral own;
    own.m_chipGlobalConfig[0] = 0x0C;  // k = 3 + bit 4 of g[1]
    own.m_chipGlobalConfig[1] = 0x18;  // k = 4, u = 2
    own.m_chipCustomPlus[1] = 0xA0;    // b = 2, h set
    SChipGrobalConfig other{};
    SChipCustomPlus otherPlus{};
    otherPlus[1] = 0x70;
    SChipControl c131{}, c199{};
    own.SetGclkNumsOfChipControlByChipCustom(c131, {}, other, otherPlus, 131);
    own.SetGclkNumsOfChipControlByChipCustom(c199, {}, other, otherPlus, 199);
    EXPECT_EQ(Word(&c131[10]), 66);
    EXPECT_EQ(Word(&c199[10]), 257);
}

// Rows that share a case with another type, and the FM6356 alternative of
// type 206, each worked by hand from the register fields.
TEST(ChipControl, GclkCountsOfSharedRowsAndAlternatives) {
    struct SCase {
        int chip, alt;
        std::vector<std::pair<int, uint8_t>> c;
        unsigned a, b;
    };
    const std::vector<SCase> cases = {
        {206, 235, {{3, 0x20}}, 266, 270},  // L = 2: 2^8 + 10, B = A OR 4
        {206, 0, {{3, 0x20}}, 266, 266},
        {27, 0, {}, 1025, 1025},
        {28, 0, {{3, 0x40}}, 513, 513},
        {221, 0, {{2, 0x40}}, 259, 262},  // M = 2: n = 8
        {43, 0, {}, 1041, 1043},
        {242, 0, {{2, 0x08}}, 529, 531},
        {25, 0, {}, 513, 513},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_chipTypeEx = static_cast<uint16_t>(c.alt);
        SChipCustom custom{};
        for (const auto& v : c.c) custom[v.first] = v.second;
        SChipControl control{};
        p.SetGclkNumsOfChipControlByChipCustom(control, custom, SChipGrobalConfig{}, {}, c.chip);
        EXPECT_EQ(Word(&control[10]), c.a) << c.chip << "/" << c.alt;
        EXPECT_EQ(Word(&control[12]), c.b) << c.chip << "/" << c.alt;
    }
}

// DP3263: the locked refresh halves the clock, bit 0 of p[25] doubles it.
TEST(ChipControl, GclkFrequencyOfDp3263FollowsLockAndDoubling) {
    CHWParamRcvGeneral p;
    p.m_chipType = 116;
    p.m_serialClock = 3;
    EXPECT_EQ(p.GetGclkClockFrequencyByChip(), "41.7 MHz");
    p.SetLockRefresh(1);
    EXPECT_EQ(p.GetGclkClockFrequencyByChip(), "20.8 MHz");
    p.m_chipCustomPlus[25] = 1;
    EXPECT_EQ(p.GetGclkClockFrequencyByChip(), "41.7 MHz");
    p.SetLockRefresh(0);
    EXPECT_EQ(p.GetGclkClockFrequencyByChip(), "83.3 MHz");
    // ICN2055 with zero fields: every divisor field reads as 1.
    CHWParamRcvGeneral icn;
    icn.m_chipType = 194;
    icn.m_serialClock = 3;
    EXPECT_EQ(icn.GetGclkClockFrequencyByChip(), "41.7 MHz");
}

// The GCLK frequency of each family at D = 3 (125 / 3 MHz).
TEST(ChipControl, GclkFrequencyOfEachFamily) {
    struct SCase {
        int chip;
        std::vector<std::pair<int, uint8_t>> p;
        const char* text;
    };
    const std::vector<SCase> cases = {
        {214, {{5, 6}, {4, 2}, {3, 2}}, "62.5 MHz"},
        {193, {{13, 4}, {17, 3}}, "41.7 MHz"},
        {201, {{9, 10}}, "416.7 MHz"},
        {249, {{9, 0xCA}, {8, 5}}, "20.8 MHz"},
        {228, {{48, 0x10}, {49, 0x85}}, "85.9 MHz"},
        {224, {{0, 2}, {55, 0x0C}}, "750.0 MHz"},
        {224, {{0, 2}, {55, 0x1C}}, "666.7 MHz"},
        {229, {{17, 2}}, "125.0 MHz"},
        {187, {{13, 6}, {9, 3}, {17, 3}}, "20.8 MHz"},
        {205, {{8, 0x0B}, {9, 0x21}}, "2.9 MHz"},
        {273, {{0, 0x12}, {1, 0x9F}, {8, 0x20}}, "32.3 MHz"},
        {71, {{53, 0x54}}, "114.6 MHz"},
        {116, {{25, 1}}, "83.3 MHz"},
        {269, {}, "0.6 MHz"},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_serialClock = 3;
        for (const auto& v : c.p) p.m_chipCustomPlus[v.first] = v.second;
        EXPECT_EQ(p.GetGclkClockFrequencyByChip(), c.text) << c.chip;
    }
    CHWParamRcvGeneral tlc;
    tlc.m_chipType = 232;
    tlc.m_serialClock = 3;
    tlc.m_chipCustom[4] = 0x30;
    EXPECT_EQ(tlc.GetGclkClockFrequencyByChip(), "166.7 MHz");
    CHWParamRcvGeneral cfd;
    cfd.m_chipType = 119;
    cfd.m_serialClock = 3;
    cfd.m_chipGlobalConfig[1] = 5;
    cfd.m_chipGlobalConfig[0] = 1;
    EXPECT_EQ(cfd.GetGclkClockFrequencyByChip(), "125.0 MHz");
}

TEST(ChipControl, GclkFrequencyTextAndSerialClock) {
    CHWParamRcvGeneral p;
    p.m_chipType = 114;
    EXPECT_EQ(p.GetGclkClockFrequencyByChip(), "0.8 MHz");
    p.m_chipType = 0;
    EXPECT_EQ(p.GetGclkClockFrequencyByChip(), "0.0 MHz");
    p.m_chipType = 117;  // D8027: 125/D
    p.m_serialClock = 3;
    EXPECT_EQ(p.GetGclkClockFrequencyByChip(), "41.7 MHz");

    EXPECT_FALSE(p.SetSerialClockFrequency(3));
    EXPECT_TRUE(p.FromChipSetSckFrequency(21));
    EXPECT_EQ(p.m_serialClock, 21);
    EXPECT_EQ(p.m_serialClockHalf, 10);
    EXPECT_EQ(p.m_serialClockCopy, 21);
}

// ---- chip register defaults ---------------------------------------------------

TEST(ChipRegisters, ResetChipCustomRows) {
    {
        CHWParamRcvGeneral p;  // SCL8032: bit 7 of c[0] cleared, rest kept
        p.m_chipType = 22;
        p.m_chipCustom[0] = 0xC5;
        p.m_chipCustom[1] = 0x66;
        p.ResetChipCustom();
        EXPECT_EQ(p.m_chipCustom[0], 0x45);
        EXPECT_EQ(p.m_chipCustom[1], 0x66);
    }
    {
        CHWParamRcvGeneral p;  // MBI5041: clock word and its row
        p.m_chipType = 16;
        p.m_serialClock = 0x1234;
        p.ResetChipCustom();
        const std::vector<uint8_t> want = {0x92, 0x34, 0x86, 0xB0, 0x86, 0xB0, 0x86, 0xB0,
                                           0,    0,    0,    0,    0,    0,    0,    0};
        EXPECT_EQ(Bytes(p.m_chipCustom.data, 16), want);
    }
    {
        CHWParamRcvGeneral p;  // no row: c[2]-c[15], EX cleared, other blocks kept
        p.m_chipType = 0;
        std::memset(p.m_chipCustom.data, 0x11, 16);
        std::memset(p.m_chipCustomEx.data, 0x22, 4);
        p.m_chipCustomPlus[7] = 0x33;
        p.m_chipGlobalConfig[1] = 0x44;
        p.m_chipCustom5th[2] = 0x55;
        p.m_serialType = 0x21;
        p.ResetChipCustom();
        EXPECT_EQ(p.m_chipCustom[1], 0x11);
        EXPECT_EQ(p.m_chipCustom[2], 0);
        EXPECT_EQ(p.m_chipCustom[15], 0);
        EXPECT_EQ(Bytes(p.m_chipCustomEx.data, 4), std::vector<uint8_t>(4, 0));
        EXPECT_EQ(p.m_chipCustomPlus[7], 0x33);
        EXPECT_EQ(p.m_chipGlobalConfig[1], 0x44);
        EXPECT_EQ(p.m_chipCustom5th[2], 0x55);
        EXPECT_EQ(p.m_serialType, 0);
        EXPECT_EQ(p.m_inputFrameRateIndex, 5);
    }
    {
        CHWParamRcvGeneral p;  // ICN2055 records, scan field of address 2
        p.m_chipType = 193;
        p.m_scanMode = 16;
        p.m_chipCustomPlus[4 * 50] = 0x99;  // record 50 is not touched
        p.ResetChipCustom();
        EXPECT_EQ(p.m_chipCustomPlus[8], 4);  // record 2 holds address 4
        EXPECT_EQ(p.m_chipCustomPlus[0], 2);
        EXPECT_EQ(Bytes(&p.m_chipCustomPlus[1], 3), (std::vector<uint8_t>{0x0F, 0x0F, 0x0F}));
        EXPECT_EQ(Bytes(&p.m_chipCustomPlus[40], 4),
                  (std::vector<uint8_t>{0x0C, 0x01, 0x20, 0x20}));
        EXPECT_EQ(p.m_chipCustomPlus[4 * 34], 0x70);
        EXPECT_EQ(p.m_chipCustomPlus[4 * 44], 0xF5);
        EXPECT_EQ(p.m_chipCustomPlus[4 * 50], 0x99);
        EXPECT_EQ(p.m_chipCustomPlus[255], 5);
        EXPECT_EQ(p.m_chipControl[7], 0x7D);
    }
    {
        CHWParamRcvGeneral p;  // ICN2053 with scan 16; FM6353 blue copy
        p.m_chipType = 133;
        p.m_scanMode = 16;
        p.ResetChipCustom();
        EXPECT_EQ(Bytes(&p.m_chipCustom[2], 14),
                  (std::vector<uint8_t>{15, 0x70, 15, 0x70, 15, 0x70, 0x7F, 0x9B, 0x73, 0x9B, 0x5F,
                                        0x9B, 0x40, 0x07}));
        EXPECT_EQ(Bytes(p.m_chipGlobalConfig.data, 6),
                  (std::vector<uint8_t>{0, 0x40, 0, 0x40, 0, 0x40}));
        p.m_chipTypeEx = 244;
        p.ResetChipCustom();
        EXPECT_EQ(Bytes(p.m_chipCustomEx.data, 4), (std::vector<uint8_t>{0x68, 0xB6, 0x68, 0x86}));
        // ICND2163 of its own takes the scan count from 33 to 64.
        p.m_chipType = 207;
        p.m_chipTypeEx = 0;
        p.ResetChipCustom();
        EXPECT_EQ(p.m_chipCustom[2], 32);
    }
    // SUM2033 writes its global configuration only when run as 230 or 265
    // (regression: the plain two-block row was taken for both). The row
    // gives no bytes, so the block is cleared; the scan field at S = 16 is
    // 15 in bits 6-10 of words 1-3 either way.
    for (const auto& c : {std::pair<int, bool>{0, true}, {230, false}, {265, false}}) {
        CHWParamRcvGeneral p;
        p.m_chipType = 129;
        p.m_chipTypeEx = static_cast<uint16_t>(c.first);
        p.m_scanMode = 16;
        std::memset(p.m_chipGlobalConfig.data, 0x44, 6);
        std::memset(p.m_chipCustomEx.data, 0x22, 4);
        p.ResetChipCustom();
        const std::vector<uint8_t> global(6, c.second ? 0x44 : 0);
        EXPECT_EQ(Bytes(p.m_chipGlobalConfig.data, 6), global) << c.first;
        EXPECT_EQ(Bytes(p.m_chipCustomEx.data, 4), std::vector<uint8_t>(4, 0)) << c.first;
        EXPECT_EQ(Bytes(&p.m_chipCustom[2], 6),
                  (std::vector<uint8_t>{0x03, 0xC0, 0x03, 0xC0, 0x03, 0xC0}))
            << c.first;
    }
    {
        CHWParamRcvGeneral p;
        p.m_chipType = 2;  // conventional serial R8G8B8
        p.ResetChipCustom();
        EXPECT_EQ(p.m_serialType, 0x21);
        p.m_chipType = 123;  // GS8208: its own serial clock
        p.ResetChipCustom();
        EXPECT_EQ(p.m_serialClock, 157);
        EXPECT_EQ(p.m_serialClockHalf, 78);
        p.m_chipType = 180;
        p.ResetChipCustom();
        EXPECT_EQ(p.m_sumChipCurrent, 3);
    }
}

// Rows given by their blocks only still take the default current, the chip
// count and their extra settings (these were left out: every such row wrote
// zeros, and 116, 209, 213 and 274 kept the old current, level or clock).
std::vector<uint8_t> Hex(const char* text) {
    std::vector<uint8_t> out;
    for (const char* p = text; *p; p += p[2] ? 3 : 2)
        out.push_back(static_cast<uint8_t>(std::stoul(std::string(p, 2), nullptr, 16)));
    return out;
}

// The rows given in full, at S = 16 where the scan count enters.
// The XM chips take their whole register table afresh, with the scan count
// of the configuration written into the chip's own scan-number register.
TEST(ChipRegisters, ResetChipCustomLoadsTheXmRegisterTable) {
    struct Case {
        int chip, scan;
        size_t records;
        uint16_t scanReg, otherReg;
        uint8_t otherValue, opening;
    } const cases[] = {{114, 16, 162, 0xC0A2, 0xC0A1, 0x28, 0x11},
                       {269, 24, 202, 0xC0A1, 0xC0A0, 0x10, 0x04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip);
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_scanMode = static_cast<uint8_t>(c.scan);
        CXM11202GRegData old;
        old.chipType = 7;
        old.AddData({0x1234, 0x56});
        old.regCount = 1;
        p.SetXM11202GRegData(old);
        p.ResetChipCustom();
        const CXM11202GRegData m = p.GetXM11202GRegData();
        EXPECT_EQ(m.chipType, c.chip);
        ASSERT_EQ(m.data.size(), c.records);
        EXPECT_EQ(m.regCount, static_cast<int32_t>(c.records));
        EXPECT_EQ(m.data.front().regAddr, 0xFF00);
        EXPECT_EQ(m.data.front().regValue, c.opening);
        const auto value = [&m](uint16_t addr) {
            for (const auto& r : m.data)
                if (r.regAddr == addr) return static_cast<int>(r.regValue);
            return -1;
        };
        EXPECT_EQ(value(c.scanReg), c.scan);
        EXPECT_EQ(value(c.otherReg), c.otherValue);
        EXPECT_EQ(value(0x1234), -1);
    }
}

TEST(ChipRegisters, ResetChipCustomFullRows) {
    struct SCase {
        int chip, alt;
        const char *custom, *ex, *global, *plus;  // c[2]-c[15], x, g, p from 0; null: not checked
    };
    const std::vector<SCase> cases = {
        {30, 0, "07 EB 07 EB 07 EB F3 52 34 52 D8 52 00 00", "00 00 00 00", nullptr, nullptr},
        {47, 0, "DF 2B DF 2B DF 2B 42 00 62 00 62 00 00 21", "00 21 00 21", nullptr, nullptr},
        {47, 138, "6F F9 6F F9 6F F9 C4 03 44 03 C4 03 79 00", "79 00 79 00", nullptr, nullptr},
        {71, 0, nullptr, nullptr, nullptr,
         "00 3F 3F 3F 01 0F 0F 0F 02 01 01 01 03 BF BF BF 04 64 64 64 05 17 17 17 06 20 20 20 07 "
         "21 21 21 08 3D 3D 3D 09 00 00 00 0A 04 04 04 0B 08 08 08 0C 00 00 00 0D 56 56 56 0E 00 "
         "00 00 99"},
        {133, 241, "0F 70 0F 70 0F 70 7F 9B 73 9B 5F 9B 42 07", "42 07 42 07", "00 40 00 40 00 40",
         nullptr},
        {207, 241, "0F 70 0F 70 0F 70 7F 9B 73 9B 5F 9B 42 07", "42 07 42 07", nullptr, nullptr},
        {207, 250, "20 70 20 70 20 70 7F 9B 73 9B 5F 9B 40 07", "40 07 40 07", nullptr, nullptr},
        {133, 247, "1F B8 1F B8 1F B8 53 9C 4B 9C 43 9C 68 B6", "68 B6 68 86", "0E 00 0E 70 0E 70",
         "00 00 00 00 00 80 00 00"},
        {133, 235, "1F B8 1F B8 1F B8 73 9C 67 9C 57 9C 60 B6", "60 B6 60 B6", "1A 00 1A 70 1A 70",
         "7E 08 7E 08 7E 08 00 00"},
        {142, 0, "00 7F 00 7F 00 7F 00 00 00 00 00 00 00 00", nullptr, nullptr, nullptr},
        {184, 0, "FF CE FF CE FF CE F8 62 F0 62 E8 62 1F 00", "1F 00 1F 00", nullptr, nullptr},
        {184, 186, "FF CE FF CE FF CE F8 62 F0 62 E8 62 3F 00", "3F 00 3F 00", nullptr, nullptr},
        {191, 0, "3E 40 00 40 00 40 44 40 44 40 44 40 00 0F", "00 0F 00 0F", "40 06 50 03 60 00",
         "8B 01 A6 02 AD 03 D0 00 D0 00 D0 00"},
        {203, 0, "3D 3F 00 3F 00 3F 00 C2 01 C1 02 C0 41 00", "00 20 00 40", nullptr, nullptr},
        {263, 0, nullptr, nullptr, nullptr,
         "01 01 08 00 00 01 00 01 00 06 05 03 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0A 06 01 FF 32 FF FF FF 00"},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_chipTypeEx = static_cast<uint16_t>(c.alt);
        p.m_scanMode = 16;
        std::memset(p.m_chipCustomPlus.data, 0x99, 256);
        p.ResetChipCustom();
        if (c.custom) {
            EXPECT_EQ(Bytes(&p.m_chipCustom[2], 14), Hex(c.custom)) << c.chip << "/" << c.alt;
        }
        if (c.ex) {
            EXPECT_EQ(Bytes(p.m_chipCustomEx.data, 4), Hex(c.ex)) << c.chip << "/" << c.alt;
        }
        if (c.global) {
            EXPECT_EQ(Bytes(p.m_chipGlobalConfig.data, 6), Hex(c.global)) << c.chip << "/" << c.alt;
        }
        if (c.plus) {
            const std::vector<uint8_t> want = Hex(c.plus);
            EXPECT_EQ(Bytes(p.m_chipCustomPlus.data, want.size()), want) << c.chip << "/" << c.alt;
        }
    }
    // Lamp words, the own serial clock, the MY9748 close times and the
    // serial type rules.
    CHWParamRcvGeneral p;
    p.m_chipType = 33;
    p.ResetChipCustom();
    EXPECT_EQ(Bytes(p.m_chipCustom.data, 4), Hex("01 F4 03 20"));
    p.m_chipType = 125;
    p.ResetChipCustom();
    EXPECT_EQ(Bytes(p.m_chipCustom.data, 8), Hex("00 C8 01 90 21 08 00 00"));
    EXPECT_EQ(p.m_serialClock, 95);
    EXPECT_EQ(p.m_serialClockHalf, 47);
    p.m_chipType = 184;
    p.ResetChipCustom();
    EXPECT_EQ(p.m_sumChipCurrent, 63);
    p.m_chipType = 203;
    p.ResetChipCustom();
    EXPECT_EQ(p.m_closeTimeEnable4051, 25);
    EXPECT_EQ(p.m_closeTimeSwitch, 125);
    EXPECT_EQ(p.m_closeTimeDisable4051, 125);
    EXPECT_EQ(p.m_closeTimeEnd, 62);
    EXPECT_EQ(p.m_chipControl[1], 1);
    for (const auto& c :
         {std::pair<int, int>{48, 0x21}, {264, 0x21}, {7, 0}, {182, 0}, {3, 0x31}, {1, 0x11}}) {
        p.m_chipType = static_cast<uint16_t>(c.first);
        p.m_serialType = 0x21;
        p.m_chipCustom[9] = 0x77;
        p.ResetChipCustom();
        EXPECT_EQ(p.m_serialType, c.second) << c.first;
        EXPECT_EQ(p.m_chipCustom[9], 0) << c.first;
    }
}

TEST(ChipRegisters, ResetChipCustomCurrentCountAndExtraSettings) {
    {
        CHWParamRcvGeneral p;  // 44: 0x84 | D >> 6, then the low 8 bits of 4D
        p.m_chipType = 44;
        const uint8_t d = p.GetDefaultCurrent();
        p.ResetChipCustom();
        for (int i : {2, 4, 6}) {
            EXPECT_EQ(p.m_chipCustom[i], 0x84 | (d >> 6)) << i;
            EXPECT_EQ(p.m_chipCustom[i + 1], static_cast<uint8_t>(4 * d)) << i;
        }
    }
    for (int chip : {164, 165}) {
        CHWParamRcvGeneral p;  // ED, then D & 63
        p.m_chipType = static_cast<uint16_t>(chip);
        const uint8_t d = p.GetDefaultCurrent();
        p.ResetChipCustom();
        for (int i : {2, 4, 6}) {
            EXPECT_EQ(p.m_chipCustom[i], 0xED) << chip;
            EXPECT_EQ(p.m_chipCustom[i + 1], d & 63) << chip;
        }
    }
    for (int chip : {205, 273}) {
        CHWParamRcvGeneral p;  // the chip count in p[51]
        p.m_chipType = static_cast<uint16_t>(chip);
        p.m_maxWidth = 256;
        p.m_moduleWidth = 64;
        p.m_moduleHeight = 32;
        p.m_scanMode = 16;
        const uint16_t n = p.GetChipNumber();
        ASSERT_GT(n, 0) << chip;
        p.ResetChipCustom();
        EXPECT_EQ(p.m_chipCustomPlus[51], n) << chip;
    }
    {
        CHWParamRcvGeneral p;  // 116: summed current 32 and gray level 12
        p.m_chipType = 116;
        p.m_grayLevel = 16;
        p.ResetChipCustom();
        EXPECT_EQ(p.m_sumChipCurrent, 32);
        EXPECT_EQ(p.m_grayLevel, 12);
    }
    for (int chip : {142, 209, 213, 274}) {
        CHWParamRcvGeneral p;  // the fixed serial clock 104
        p.m_chipType = static_cast<uint16_t>(chip);
        p.m_serialClock = 20;
        p.ResetChipCustom();
        EXPECT_EQ(p.m_serialClock, 104) << chip;
        EXPECT_EQ(p.m_serialClockHalf, 52) << chip;
    }
}

TEST(ChipRegisters, ScanFieldsClampOrWrap) {
    struct SCase {
        int chip;
        int scan;
        uint16_t wordMask;  // field of words 1-3 or byte of c[2]
        int shift;
        unsigned expected;
    };
    const std::vector<SCase> cases = {
        {43, 32, 0x07C0, 6, 31},  // masked: (S-1) & 31
        {43, 33, 0x07C0, 6, 0},   // wraps
        {43, 0, 0x07C0, 6, 31},   // masked: all ones
        {18, 33, 0x1F00, 8, 31},  // clamped (bits 0-4 of c[2], c[4], c[6])
        {18, 0, 0x1F00, 8, 0},    // clamped, 0 counts as 1
        {30, 16, 0x0780, 7, 15}, {86, 64, 0x1F80, 7, 63}, {256, 5, 0xFC00, 10, 4},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_chipCustom.SetWord(1, 0);
        p.SetChipRegScan(static_cast<uint8_t>(c.scan));
        for (int w = 1; w <= 3; ++w)
            EXPECT_EQ((p.m_chipCustom.Word(w) & c.wordMask) >> c.shift, c.expected)
                << c.chip << " S=" << c.scan << " word " << w;
    }
    // Chips with a field in the extended block.
    CHWParamRcvGeneral p;
    p.m_chipType = 193;
    p.SetChipRegScan(16);
    EXPECT_EQ(Bytes(&p.m_chipCustomPlus[1], 3), (std::vector<uint8_t>{15, 15, 15}));
    p.m_chipType = 131;
    p.SetChipRegScan(8);
    EXPECT_EQ((p.m_chipGlobalConfig.Word(0) >> 5) & 31, 7);
    // MY9758: min(S, 32) - 1 in bits 2-6 of c[2], where S = 0 gives 31
    // (regression: it gave 0 like a clamped field), in the update and in the
    // chip's defaults.
    for (const auto& c : {std::pair<int, int>{0, 31}, {1, 0}, {32, 31}, {40, 31}}) {
        p.m_chipType = 191;
        p.m_chipCustom[2] = 0x83;
        p.SetChipRegScan(static_cast<uint8_t>(c.first));
        EXPECT_EQ(p.m_chipCustom[2], 0x83 | (c.second << 2)) << "S=" << c.first;
        p.m_scanMode = static_cast<uint8_t>(c.first);
        p.ResetChipCustom();
        EXPECT_EQ(p.m_chipCustom[2], 0x02 | (c.second << 2)) << "S=" << c.first;
    }
    p.m_chipType = 184;
    p.SetChipRegScan(40);
    EXPECT_EQ(p.m_chipCustom[14] & 31, 8);
    EXPECT_EQ(p.m_chipCustomEx[2] & 31, 8);
}

// Byte i of a register block, by its letter: c custom, x custom EX,
// g global configuration, p custom plus.
uint8_t& BlockByte(CHWParamRcvGeneral& p, char block, int i) {
    switch (block) {
        case 'c':
            return p.m_chipCustom[i];
        case 'x':
            return p.m_chipCustomEx[i];
        case 'g':
            return p.m_chipGlobalConfig[i];
        default:
            return p.m_chipCustomPlus[i];
    }
}

struct SRegByte {
    char block;
    int index;
    uint8_t value;
};

// The scan-count field of every chip row, from zeroed blocks (some cases keep
// the bits around their field).
TEST(ChipRegisters, ScanFieldOfEveryRow) {
    struct SCase {
        int chip, alt, scan;
        std::vector<SRegByte> before, after;
    };
    const std::vector<SCase> cases = {
        {17, 0, 5, {}, {{'c', 2, 4}, {'c', 4, 4}, {'c', 6, 4}}},
        {21, 0, 9, {}, {{'c', 2, 7}, {'c', 4, 0}}},
        {27, 0, 9, {}, {{'c', 2, 7}, {'c', 6, 7}}},
        {47, 0, 40, {}, {{'c', 2, 31}, {'c', 6, 31}}},
        {226, 266, 40, {}, {{'c', 2, 39}, {'c', 6, 39}}},
        {226, 0, 40, {}, {{'c', 2, 31}}},
        {198, 0, 40, {}, {{'c', 2, 7}, {'c', 6, 7}}},
        {200, 208, 31, {}, {{'c', 2, 7}}},
        {200, 0, 33, {{'c', 2, 0xFF}}, {{'c', 2, 0xE0}}},
        {218, 233, 20, {}, {{'c', 2, 15}, {'p', 13, 0}}},
        {218, 234, 40, {}, {{'c', 2, 31}, {'p', 13, 0}}},
        {218, 0, 33, {}, {{'c', 2, 0}, {'p', 13, 4}, {'p', 15, 4}, {'p', 17, 4}}},
        {224, 0, 33, {}, {{'c', 4, 0}, {'p', 13, 4}, {'p', 17, 4}}},
        {228, 0, 32, {}, {{'c', 2, 31}, {'p', 13, 4}, {'p', 18, 0}}},
        {228, 121, 32, {}, {{'c', 2, 31}, {'p', 13, 0}, {'p', 18, 0}}},
        {228, 121, 97, {}, {{'p', 15, 4}, {'p', 20, 0x40}, {'p', 22, 0x40}}},
        {42, 0, 20, {}, {{'c', 2, 15}, {'c', 6, 15}}},
        {222, 0, 20, {}, {{'c', 2, 3}, {'c', 4, 3}}},
        {207, 0, 10, {}, {{'c', 2, 32}, {'c', 6, 32}}},
        {207, 250, 10, {}, {{'c', 2, 9}}},
        {20, 0, 1, {}, {{'c', 2, 0}}},
        {20, 0, 3, {}, {{'c', 2, 0x0C}}},
        {20, 0, 4, {}, {{'c', 2, 0x08}}},
        {20, 0, 8, {}, {{'c', 2, 0x0C}}},
        {24, 0, 6, {{'c', 2, 0xE3}}, {{'c', 2, 0xF7}, {'c', 4, 0x14}}},
        {25, 0, 20, {}, {{'c', 2, 0x3C}, {'c', 6, 0x3C}}},
        {54, 0, 10, {}, {{'c', 8, 0x24}, {'c', 12, 0x24}, {'c', 2, 0}}},
        {139, 0, 32, {}, {{'c', 8, 0x7C}, {'c', 10, 0x7C}}},
        {139, 0, 33, {}, {{'c', 8, 0}}},
        {203, 0, 0, {}, {{'c', 2, 0x7C}, {'c', 4, 0}}},
        {257, 0, 0, {}, {{'c', 2, 0xFE}, {'c', 6, 0xFE}}},
        {257, 0, 5, {}, {{'c', 4, 0x08}}},
        {171, 0, 0, {}, {{'c', 8, 0x02}, {'c', 12, 0x02}}},
        {178, 0, 40, {}, {{'c', 10, 0x40}}},
        {232, 0, 20, {}, {{'c', 5, 19}, {'c', 2, 0}}},
        {26, 0, 22, {}, {{'c', 11, 1}, {'c', 12, 0x80}}},
        {30, 0, 20, {}, {{'c', 2, 0x07}, {'c', 3, 0x80}, {'c', 7, 0x80}}},
        {55, 0, 20, {}, {{'c', 2, 0}, {'c', 3, 0xC0}}},
        {132, 0, 40, {}, {{'c', 4, 0x01}, {'c', 5, 0xC0}}},
        {129, 230, 40, {}, {{'c', 2, 0x07}, {'c', 3, 0xC0}}},
        {129, 0, 40, {}, {{'c', 2, 0x01}, {'c', 3, 0xC0}}},
        {261, 0, 40, {}, {{'c', 6, 0x09}, {'c', 7, 0xC0}}},
        {253, 0, 40, {}, {{'c', 2, 0x13}, {'c', 3, 0x80}}},
        {197, 0, 40, {}, {{'g', 0, 0x03}, {'g', 1, 0xE0}}},
        {184, 0, 40, {}, {{'c', 14, 8}, {'x', 0, 8}, {'x', 2, 8}}},
        {184, 186, 40, {}, {{'c', 14, 40}, {'x', 0, 40}, {'x', 2, 40}}},
        {229, 0, 40, {}, {{'p', 1, 0x27}, {'p', 3, 0x27}}},
        {120, 0, 40, {}, {{'p', 31, 0x27}, {'p', 33, 0x27}, {'p', 35, 0x27}}},
        {223, 0, 40, {}, {{'p', 0, 0x27}}},
        {205, 0, 40, {}, {{'p', 0, 7}}},
        {273, 0, 40, {}, {{'p', 4, 7}, {'p', 0, 0}}},
        {210, 0, 40, {}, {{'p', 0, 31}}},
        {124, 0, 6, {}, {{'p', 0, 1}, {'p', 4, 1}, {'p', 1, 0x40}, {'p', 5, 0x40}}},
        {124, 0, 9, {{'p', 1, 0x12}}, {{'p', 0, 0}, {'p', 1, 0x12}}},
        {204, 0, 3, {}, {{'c', 8, 0x38}, {'c', 10, 0x38}, {'c', 12, 0x38}}},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_chipTypeEx = static_cast<uint16_t>(c.alt);
        for (const SRegByte& b : c.before) BlockByte(p, b.block, b.index) = b.value;
        p.SetChipRegScan(static_cast<uint8_t>(c.scan));
        for (const SRegByte& b : c.after)
            EXPECT_EQ(BlockByte(p, b.block, b.index), b.value)
                << c.chip << "/" << c.alt << " S=" << c.scan << " " << b.block << "[" << b.index
                << "]";
    }
}

// Every chip code of each scan-field rule, at S = 40 (values worked by hand
// from the rule: clamped fields take min(40, n) - 1, masked ones 39 & mask);
// the cases above pin one code per rule, these the rest of each list.
TEST(ChipRegisters, ScanFieldOfEveryListedCode) {
    struct SRow {
        std::vector<int> chips;
        std::vector<SRegByte> after;
    };
    const std::vector<SRow> rows = {
        {{17, 52}, {{'c', 2, 7}, {'c', 4, 7}, {'c', 6, 7}}},
        {{21, 23}, {{'c', 2, 7}, {'c', 4, 0}}},
        {{27}, {{'c', 2, 7}, {'c', 6, 7}}},
        {{18, 28, 47, 65, 133, 196, 206, 226}, {{'c', 2, 31}, {'c', 4, 31}, {'c', 6, 31}}},
        {{198, 200}, {{'c', 2, 7}, {'c', 6, 7}}},
        {{218, 224}, {{'c', 2, 7}, {'c', 6, 7}, {'p', 13, 4}, {'p', 15, 4}, {'p', 17, 4}}},
        {{228}, {{'c', 2, 7}, {'p', 13, 4}}},
        {{42}, {{'c', 2, 15}, {'c', 4, 15}}},
        {{222}, {{'c', 2, 7}, {'c', 6, 7}}},
        {{207}, {{'c', 2, 39}, {'c', 6, 39}}},
        {{20}, {{'c', 2, 0x0C}}},
        {{24}, {{'c', 2, 0x1C}, {'c', 6, 0x1C}}},
        {{25, 57}, {{'c', 2, 0x3C}, {'c', 4, 0x3C}, {'c', 6, 0x3C}}},
        {{54, 64}, {{'c', 8, 0x3C}, {'c', 10, 0x3C}, {'c', 12, 0x3C}}},
        {{139}, {{'c', 8, 0x1C}, {'c', 12, 0x1C}}},
        {{191}, {{'c', 2, 0x7C}}},
        {{203}, {{'c', 2, 0x1C}}},
        {{256}, {{'c', 2, 0x9C}, {'c', 6, 0x9C}}},
        {{257}, {{'c', 2, 0x4E}, {'c', 4, 0x4E}}},
        {{171, 172, 178}, {{'c', 8, 0x40}, {'c', 10, 0x40}, {'c', 12, 0x40}}},
        {{232}, {{'c', 5, 31}}},
        {{26, 53, 58, 59}, {{'c', 11, 2}, {'c', 12, 0}}},  // S & 15 = 8
        {{30, 130}, {{'c', 2, 0x07}, {'c', 3, 0x80}, {'c', 6, 0x07}, {'c', 7, 0x80}}},
        {{55}, {{'c', 2, 0x01}, {'c', 3, 0xC0}, {'c', 5, 0xC0}}},
        {{43, 45, 129, 132, 242}, {{'c', 2, 0x01}, {'c', 3, 0xC0}, {'c', 7, 0xC0}}},
        {{119, 261}, {{'c', 2, 0x09}, {'c', 3, 0xC0}, {'c', 6, 0x09}}},
        {{86, 221, 253}, {{'c', 2, 0x13}, {'c', 3, 0x80}, {'c', 4, 0x13}}},
        {{131, 197}, {{'g', 0, 0x03}, {'g', 1, 0xE0}}},
        {{184}, {{'c', 14, 8}, {'x', 0, 8}, {'x', 2, 8}}},
        {{71, 187, 229, 272, 193, 194}, {{'p', 1, 39}, {'p', 2, 39}, {'p', 3, 39}}},
        {{120}, {{'p', 31, 39}, {'p', 33, 39}, {'p', 35, 39}}},
        {{223}, {{'p', 0, 39}}},
        {{199, 205}, {{'p', 0, 7}}},
        {{273}, {{'p', 4, 7}}},
        {{210}, {{'p', 0, 31}}},
    };
    for (const SRow& r : rows) {
        for (int chip : r.chips) {
            CHWParamRcvGeneral p;
            p.m_chipType = static_cast<uint16_t>(chip);
            p.SetChipRegScan(40);
            for (const SRegByte& b : r.after)
                EXPECT_EQ(BlockByte(p, b.block, b.index), b.value)
                    << chip << " " << b.block << "[" << b.index << "]";
        }
    }
}

// The serial type after a reset: the conventional serial modes set it, the
// listed codes and the codes without defaults clear it, every other code with
// defaults of its own keeps it.
TEST(ChipRegisters, ResetChipCustomSerialTypeOfEveryListedCode) {
    const std::vector<int> cleared = {7,   9,   10,  12,  87,  120, 162,
                                      168, 179, 182, 184, 192, 238, 239};
    const std::vector<int> kept = {
        16,  20,  30,  43,  33,  68,  47,  71,  114, 269, 123, 125, 133, 207, 142, 180, 193,
        194, 191, 203, 263, 4,   5,   6,   13,  8,   11,  17,  18,  19,  21,  22,  23,  24,
        25,  26,  27,  28,  31,  42,  44,  45,  46,  52,  53,  54,  55,  57,  58,  59,  64,
        79,  80,  82,  83,  89,  90,  91,  92,  130, 134, 137, 139, 143, 163, 164, 165, 171,
        172, 176, 177, 178, 183, 188, 204, 209, 213, 222, 231, 237, 242, 268, 274, 275, 276,
        65,  129, 132, 196, 256, 131, 197, 198, 202, 206, 221, 226, 245, 259, 261, 86,  119,
        227, 228, 232, 253, 257, 200, 218, 224, 116, 117, 122, 124, 187, 199, 201, 205, 214,
        215, 249, 260, 267, 272, 273, 210, 223, 229, 48,  49,  211, 264};
    auto after = [](int chip) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(chip);
        p.m_serialType = 0x55;
        p.ResetChipCustom();
        return p.m_serialType;
    };
    for (int chip : cleared) EXPECT_EQ(after(chip), 0) << chip;
    for (int chip : {0, 250, 300}) EXPECT_EQ(after(chip), 0) << chip;  // no row
    for (int chip : kept) EXPECT_EQ(after(chip), 0x55) << chip;
    EXPECT_EQ(after(1), 0x11);
    EXPECT_EQ(after(2), 0x21);
    EXPECT_EQ(after(3), 0x31);
}

// The gray-depth field of the chips the earlier cases leave out.
TEST(ChipRegisters, GrayFieldOfEveryRow) {
    struct SCase {
        int chip, alt, level;
        uint8_t highRefresh;
        std::vector<SRegByte> before, after;
    };
    const std::vector<SCase> cases = {
        {53, 0, 14, 0, {}, {{'x', 0, 2}}},
        {117, 0, 13, 0x10, {}, {{'p', 0, 2}, {'p', 6, 2}, {'p', 12, 0}}},
        {117, 0, 8, 0x10, {}, {{'p', 0, 2}, {'p', 6, 2}, {'p', 12, 2}}},
        {119, 0, 13, 0, {}, {{'c', 15, 0x0C}, {'x', 1, 0x0C}, {'x', 3, 0x0C}}},
        {124, 0, 13, 0, {}, {{'p', 0, 0x20}, {'p', 2, 0x20}, {'p', 4, 0x20}}},
        {124, 0, 12, 0, {}, {{'p', 0, 0x40}}},
        {124, 0, 16, 0, {{'p', 0, 0x60}}, {{'p', 0, 0x60}}},
        {200, 208, 13, 0, {}, {{'c', 3, 0x80}, {'c', 7, 0x80}}},
        {200, 208, 12, 0, {{'c', 3, 0x80}}, {{'c', 3, 0}}},
        {200, 0, 13, 0, {}, {{'c', 5, 0x80}}},
        {200, 0, 15, 0, {{'c', 5, 0x80}}, {{'c', 5, 0}}},
        {205, 0, 13, 0, {}, {{'p', 1, 0x40}}},
        {210, 0, 13, 0, {}, {{'p', 1, 0x30}}},
        {210, 0, 12, 0, {}, {{'p', 1, 0x40}}},
        {218, 0, 13, 0, {}, {{'c', 3, 0x80}, {'c', 5, 0x80}}},
        {223, 0, 13, 0, {}, {{'p', 1, 0xC0}}},
        {224, 0, 13, 0, {}, {{'c', 3, 0x80}, {'c', 8, 0x40}, {'c', 12, 0x40}}},
        {228, 0, 14, 0, {{'c', 7, 0x80}}, {{'c', 7, 0}, {'c', 10, 0x40}}},
        {256, 0, 13, 0, {}, {{'c', 2, 1}, {'c', 4, 1}, {'c', 6, 1}}},
        {261, 0, 13, 0, {}, {{'c', 9, 4}, {'c', 11, 4}, {'c', 13, 4}}},
        {261, 0, 14, 0, {{'c', 9, 4}}, {{'c', 9, 0}}},
        {273, 0, 14, 0, {}, {{'p', 5, 0x20}}},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_chipTypeEx = static_cast<uint16_t>(c.alt);
        p.m_highRefreshStyle = c.highRefresh;
        p.m_grayLevel = static_cast<uint8_t>(c.level);
        for (const SRegByte& b : c.before) BlockByte(p, b.block, b.index) = b.value;
        p.SetRegisterGray();
        for (const SRegByte& b : c.after)
            EXPECT_EQ(BlockByte(p, b.block, b.index), b.value)
                << c.chip << "/" << c.alt << " L=" << c.level << " " << b.block << "[" << b.index
                << "]";
    }
    // The rules on the effective level: 131 also rewrites its scan field;
    // 257 codes 11 to 14 (its effective levels).
    for (int chip : {131, 197}) {
        CHWParamRcvGeneral g;
        g.m_chipType = static_cast<uint16_t>(chip);
        g.m_scanMode = 16;
        g.m_grayLevel = 13;
        ASSERT_EQ(g.GetGrayLevel(), 13) << chip;
        g.SetRegisterGray();
        EXPECT_EQ(g.m_chipGlobalConfig[0], 0x31) << chip;
        EXPECT_EQ(g.m_chipGlobalConfig[1], 0xE0) << chip;
    }
    CHWParamRcvGeneral h;
    h.m_chipType = 257;
    for (const auto& c : {std::pair<int, uint8_t>{11, 0x40}, {12, 0}, {13, 0x60}, {14, 0x20}}) {
        h.m_grayLevel = static_cast<uint8_t>(c.first);
        ASSERT_EQ(h.GetGrayLevel(), c.first);
        h.m_chipCustom[3] = 0x9F;
        h.SetRegisterGray();
        EXPECT_EQ(h.m_chipCustom[3], 0x9F | c.second) << c.first;
        EXPECT_EQ(h.m_chipCustom[7] & 0x60, c.second) << c.first;
    }
}

TEST(ChipRegisters, GrayFields) {
    CHWParamRcvGeneral p;
    p.m_chipType = 65;  // MBI5051B: levels 14 and 16 only; 15 reads as the default 14
    p.m_chipCustom[3] = 0x40;
    p.m_chipCustom[8] = 0x04;
    p.SetGrayLevel(15);
    EXPECT_EQ(p.m_chipCustom[3], 0xC0);
    EXPECT_EQ(p.m_chipCustom[5], 0xC0) << "bit 6 of c[5] follows c[3]";
    EXPECT_EQ(p.m_chipCustom[12], 0x04) << "bit 2 of c[12] follows c[8]";
    p.SetGrayLevel(16);
    EXPECT_EQ(p.m_chipCustom[7], 0x40);
    p.m_chipType = 0;
    const SChipCustom before = p.m_chipCustom;
    p.SetGrayLevel(13);
    EXPECT_EQ(p.m_chipCustom, before) << "a chip without a rule is left alone";

    p.m_chipType = 204;  // (L + 3) & 3 into bits 5-6 of c[2], c[4], c[6]
    p.SetGrayLevel(14);
    EXPECT_EQ((p.m_chipCustom[2] >> 5) & 3, 1);
    EXPECT_EQ((p.m_chipCustom[6] >> 5) & 3, 1);

    p.m_chipType = 273;
    p.SetGrayLevel(13);
    EXPECT_EQ((p.m_chipCustomPlus[5] >> 4) & 3, 3);

    p.m_chipType = 117;
    p.m_highRefreshStyle = 0;
    // p[26] = low 8 bits of 2^(L - 9). Regression: a level of 41 or more (a
    // byte of a file) shifted past the width of the integer.
    for (const auto& c : {std::pair<int, int>{8, 0},
                          {9, 1},
                          {12, 8},
                          {16, 128},
                          {17, 0},
                          {20, 0},
                          {41, 0},
                          {255, 0}}) {
        p.m_chipCustomPlus[26] = 0x55;
        p.SetGrayLevel(static_cast<uint8_t>(c.first));
        EXPECT_EQ(p.m_chipCustomPlus[26], c.second) << "L=" << c.first;
    }
    EXPECT_EQ(p.m_chipCustomPlus[0] & 2, 2);
}

TEST(ChipRegisters, DecoderImagesAndSl9736PValues) {
    CHWParamRcvGeneral p;
    p.SetIsSL9736Enabled(true, nullptr);
    p.m_scanMode = 16;
    p.ResetDecodingChipPara();
    SLS9736Custom& d = *p.m_pDecodeParam;
    EXPECT_EQ(Bytes(d.data, 4), (std::vector<uint8_t>{0x21, 0x90, 0x29, 0x80}));
    EXPECT_EQ(d[13] & 63, 15);
    const std::vector<uint8_t> channel = {0x0B, 0x03, 0x0B, 0x03, 0x0B, 0x03, 0x0B, 0x09, 0x01,
                                          0x09, 0x01, 0x09, 0x01, 0x09, 0x0D, 0x05, 0x0D, 0x05,
                                          0x0D, 0x05, 0x0D, 0x0F, 0x07, 0x0F, 0x07, 0x0F, 0x07,
                                          0x0F, 0x03, 0x0B, 0x03, 0x0B, 0x03, 0x0B};
    std::vector<uint8_t> got;
    for (int i = 42; i < 76; ++i) got.push_back(d[i] & 63);
    EXPECT_EQ(got, channel);
    const std::vector<uint8_t> ex = {0x03, 0x0B, 0x01, 0x09, 0x01, 0x09, 0x01, 0x09, 0x01,
                                     0x09, 0x05, 0x0D, 0x05, 0x0D, 0x05, 0x0D, 0x05, 0x0D,
                                     0x07, 0x0F, 0x07, 0x0F, 0x07, 0x0F, 0x07, 0x0F};
    got.clear();
    for (int i = 0; i < 26; ++i) got.push_back(p.m_ls9736CustomEx[i] & 63);
    EXPECT_EQ(got, ex);

    // The scan count follows SetScanMode; with S = 1 every P value is 0.
    p.SetScanMode(1);
    for (int i = 42; i < 76; ++i) ASSERT_EQ(d[i] & 63, 0) << i;

    CHWParamRcvGeneral q;
    q.m_decodingChip = 0xA8;
    std::memset(q.m_pDecodeParam->data, 0x5A, 76);
    q.ResetDecodingChipPara();
    EXPECT_EQ(Bytes(q.m_pDecodeParam->data, 4), (std::vector<uint8_t>{0x50, 0, 0x80, 0x0A}));
    EXPECT_EQ((*q.m_pDecodeParam)[56], 0);
    EXPECT_EQ((*q.m_pDecodeParam)[57], 0x5A);
}

// The register images' own operations: the residue rule, the byte each
// pin's P value lands in, and the scan-count limit.
TEST(ChipRegisters, Sl9736ImageOperations) {
    // 11 - 16 = -5 gives 11 at S = 16; n starts at 1, so 11 - 0 gives 27.
    EXPECT_EQ(SLS9736Base::GetValidPValue(16, 11, 2), 11);
    EXPECT_EQ(SLS9736Base::GetValidPValue(16, 11, 0), 27);
    EXPECT_EQ(SLS9736Base::GetValidPValue(5, 0, 3), 1);  // -24 + 5n
    SLS9736Custom d;
    std::memset(d.data, 0xC0, sizeof d.data);
    d.SetPValue(15, 3, 0x7F);  // byte 23 + 2k
    d.SetPValue(8, 3, 5);      // channel[21 - 8 - 7]
    d.SetPValue(20, 0, 9);     // channel[35 - 20]
    d.SetPValue(8, 1, 7);      // channel[-8]: no byte
    EXPECT_EQ(d[29], 0xFF);
    EXPECT_EQ(d[42 + 6], 0xC5);
    EXPECT_EQ(d[42 + 15], 0xC9);
    int changed = 0;
    for (int i = 0; i < 76; ++i) changed += d[i] != 0xC0;
    EXPECT_EQ(changed, 3);
    // A scan count outside 1..64 changes nothing; 16 sets the scan field.
    SLS9736Custom before = d;
    d.SetScanNum(65);
    EXPECT_TRUE(d == before);
    d.SetScanNum(16);
    EXPECT_EQ(d[13], 0xC0 | 15);
    SLS9736CustomEx e;
    std::memset(e.data, 0, sizeof e.data);
    e.SetScanNum(16);  // P3 = 11, P4 = 9: byte 0 = V(11, 1) = 3, byte 9 = 9, byte 8 = 1
    EXPECT_EQ(e[1], 11);
    EXPECT_EQ(e[0], 3);
    EXPECT_EQ(e[9], 9);
    EXPECT_EQ(e[8], 1);
    // The HX8864 view of an empty image: ceil((0 + 1024 + 16) / 9).
    EXPECT_EQ(SHX8864ChipCustomPlus(SChipCustomPlus{}).GetDclkCount(), 116);
}

// ---- currents -----------------------------------------------------------------

TEST(Currents, DefaultsAndOutputPercentage) {
    CHWParamRcvGeneral p;
    p.m_chipType = 16;
    const uint8_t def = p.GetDefaultCurrent();
    p.m_redCurrent = 1;
    EXPECT_EQ(p.SetDefaultCurrent(), def);
    EXPECT_EQ(p.m_redCurrent, def);
    EXPECT_EQ(p.m_virtualRedCurrent, def);
    p.SetVirtualRedCurrent(static_cast<uint8_t>(p.GetMaxCurrent() + 1));
    EXPECT_EQ(p.GetVirtualRedCurrent(), def) << "out-of-range virtual red reads as the default";
    // Both bounds are in range.
    ASSERT_NE(p.GetMaxCurrent(), def);
    p.SetVirtualRedCurrent(p.GetMaxCurrent());
    EXPECT_EQ(p.GetVirtualRedCurrent(), p.GetMaxCurrent());
    p.SetVirtualRedCurrent(p.GetMinCurrent());
    EXPECT_EQ(p.GetVirtualRedCurrent(), p.GetMinCurrent());

    EXPECT_EQ(p.SetCurrentByOutputPercent(0.5f, 0), 0u);
    if (p.SetRedCurrent(40) == 0 && p.SetGreenCurrent(41) == 0 && p.SetBlueCurrent(42) == 0 &&
        p.GetMaxCurrent() == 63 && p.GetRedCurrent() == 40) {
        EXPECT_EQ(p.SetCurrentByOutputPercent(0.5f, 7), 0u);
        EXPECT_EQ(p.GetRedCurrent(), 20);
        EXPECT_EQ(p.GetGreenCurrent(), 20);
        EXPECT_EQ(p.GetBlueCurrent(), 21);
        // Regression: the scaled code wrapped at 8 bits, so 7 x 40 = 280 came
        // out as 24 and a negative percentage as the maximum.
        const struct {
            float percent;
            int red;
        } scale[] = {{2.0f, 63}, {7.0f, 63}, {1e30f, 63}, {-1.0f, 0}, {1.0f, 40}, {0.0f, 0}};
        for (const auto& c : scale) {
            p.SetRedCurrent(40);
            EXPECT_EQ(p.SetCurrentByOutputPercent(c.percent, 1), 0u) << c.percent;
            EXPECT_EQ(p.GetRedCurrent(), c.red) << c.percent;
        }
        p.SetRedCurrent(40);
        EXPECT_EQ(p.SetCurrentByOutputPercent(std::nanf(""), 1), 0xE0830001u);
        EXPECT_EQ(p.GetRedCurrent(), 40);
    } else {
        ADD_FAILURE() << "chip 16 has no settable current field";
    }
    // A chip without current registers passes the refusal on.
    p.m_chipType = 0;
    EXPECT_EQ(p.SetCurrentByOutputPercent(0.5f, 7), 0xE0830003u);
}

// The model scales the caller's block by its own chip (MBI5050, low six
// bits, 0.88): 50 -> 44, 25 -> 22, 63 -> round(55.44) = 55; the bits above
// the field and the model's own block stay.
TEST(Currents, DropCurrentScalesTheCallersBlock) {
    CHWParamRcvGeneral p;
    p.m_chipType = 17;
    p.m_chipCustom[3] = 50;
    const SChipCustom own = p.m_chipCustom;
    SChipCustom block;
    block.Clear();
    block[3] = 0xC0 | 50;
    block[5] = 25;
    block[7] = 0x40 | 63;
    p.DropCurrent(block);
    EXPECT_EQ(block[3], 0xC0 | 44);
    EXPECT_EQ(block[5], 22);
    EXPECT_EQ(block[7], 0x40 | 55);
    EXPECT_TRUE(p.m_chipCustom == own);
    p.m_chipType = 65;  // MBI5051B: no factor, left unchanged
    p.DropCurrent(block);
    EXPECT_EQ(block[3], 0xC0 | 44);
}

// ---- scan tables ----------------------------------------------------------------

class ScanFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = GetDataDir() + name;
        EXPECT_TRUE(fenxtest::WriteFile(path, text));
        return path;
    }
};

TEST_F(ScanFileTest, DataFolderIsUnderHome) {
    const std::string dir = GetDataDir();
    EXPECT_EQ(dir, fenxtest::HomeDir() + "/Pelluvanta/Fenx/SysConfig/");
    std::string out;
    EXPECT_EQ(fenxtest::RunCommand("test -d '" + dir + "'", &out), 0);
}

TEST_F(ScanFileTest, SectionsAndTheirRules) {
    const std::string path = Write("scan_a.txt",
                                   "Field \n"  // not a header before any section
                                   "9,9\n"
                                   "Field\n"
                                   "3,1000\n"
                                   "4\n"
                                   " \n"
                                   "Switch\n"
                                   "2\n"
                                   "0,0\n"
                                   "0,5\n"
                                   "6 , 6\n"
                                   "Scan\n"
                                   "7\n"
                                   "64\n"
                                   "1");
    SScanTable t{};
    t[SScanTable::kTopBit] = 0x42;
    ASSERT_EQ(CHWParamRcvGeneral::LoadFromFile(path.c_str(), &t), 0u);
    EXPECT_EQ(Bytes(t.data, 8), (std::vector<uint8_t>{3, 0x00, 0x03, 0xE8, 4, 0x00, 0x03, 0xE8}));
    EXPECT_EQ(t[8], 0);
    EXPECT_EQ(t[SScanTable::kSwitchCount], 2);
    EXPECT_EQ(Bytes(t.data + 960, 6), (std::vector<uint8_t>{0, 5, 6, 6, 0, 0}));
    EXPECT_EQ(t[SScanTable::kScanLineCount], 3) << "the value 64 counts but is not stored";
    EXPECT_EQ(t[SScanTable::kScanOrder], 7);
    EXPECT_EQ(t[SScanTable::kScanOrder + 1], 0);
    EXPECT_EQ(t[SScanTable::kScanOrder + 2], 1);
    EXPECT_EQ(t[SScanTable::kTopBit], 0x42) << "byte 924 is kept";
}

// A switch line with one number keeps the last value of the line before; a
// header with a blank is one only inside a section (the blank is removed
// first); a section opened again goes on where it stopped.
TEST_F(ScanFileTest, SingleSwitchValuesAndSectionsOpenedAgain) {
    const std::string path = Write("scan_d.txt",
                                   "Field \n"  // before any section: no header
                                   "1,100\n"
                                   "Field\n"
                                   "1,100\n"
                                   "Switch\n"
                                   "3\n"
                                   "2,4\n"
                                   "7\n"
                                   "Field \n"  // inside a section: a header
                                   "2,200\n"
                                   "Switch\n"
                                   "0\n");
    SScanTable t{};
    ASSERT_EQ(CHWParamRcvGeneral::LoadFromFile(path.c_str(), &t), 0u);
    EXPECT_EQ(Bytes(t.data, 12),
              (std::vector<uint8_t>{1, 0x00, 0x00, 0x64, 2, 0x00, 0x00, 0xC8, 0, 0, 0, 0}));
    EXPECT_EQ(t[SScanTable::kSwitchCount], 3);
    EXPECT_EQ(Bytes(t.data + 960, 8), (std::vector<uint8_t>{2, 4, 7, 4, 0, 4, 0, 0}));
    EXPECT_EQ(t[SScanTable::kScanLineCount], 0);
}

TEST_F(ScanFileTest, HeaderWithCarriageReturnAndLongLines) {
    SScanTable t{};
    const std::string crlf = Write("scan_b.txt", "Field\r\n1,2\n");
    ASSERT_EQ(CHWParamRcvGeneral::LoadFromFile(crlf.c_str(), &t), 0u);
    EXPECT_EQ(t[0], 0) << "\"Field\\r\" is not a header";

    // A 35-character line is processed as its first 29 and ends the reading.
    const std::string longLine =
        Write("scan_c.txt", "Field\n5,1000" + std::string(23, ' ') + "9999999\n6,6\n");
    SScanTable u{};
    ASSERT_EQ(CHWParamRcvGeneral::LoadFromFile(longLine.c_str(), &u), 0u);
    EXPECT_EQ(Bytes(u.data, 4), (std::vector<uint8_t>{5, 0, 0x03, 0xE8}));
    EXPECT_EQ(u[4], 0) << "reading ended with the long line";

    EXPECT_EQ(CHWParamRcvGeneral::LoadFromFile(nullptr, &u), 0x80000008u);
    SScanTable v{};
    std::memset(v.data, 0x77, 1024);
    v[SScanTable::kScanLineCount] = 4;
    ASSERT_EQ(CHWParamRcvGeneral::LoadFromFile((GetDataDir() + "missing.txt").c_str(), &v), 0u);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[923], 0);
    EXPECT_EQ(v[SScanTable::kScanLineCount], 0);
    EXPECT_EQ(v[SScanTable::kScanOrder + 3], 0);
    EXPECT_EQ(v[SScanTable::kScanOrder + 4], 0x77) << "only the counted positions are cleared";
}

TEST_F(ScanFileTest, Sc6618DefaultTableComesFromTheDataFolder) {
    Write("scantable.txt", "Field\n2,300\nSwitch\n1\n0,0\n0,1\nScan\n3\n");
    CHWParamRcvGeneral p;
    p.m_chipType = 146;
    p.m_scanMode = 4;
    SScanTable t{};
    p.CalScanTalbeDefault(t);
    EXPECT_EQ(Bytes(t.data, 4), (std::vector<uint8_t>{2, 0, 0x01, 0x2C}));
    EXPECT_EQ(t[SScanTable::kSwitchCount], 1);
    // The scan order is the configuration's, whatever the file said.
    EXPECT_EQ(t[SScanTable::kScanLineCount], 4);
    EXPECT_EQ(Bytes(t.data + SScanTable::kScanOrder, 4), (std::vector<uint8_t>{0, 1, 2, 3}));
}

// Regression: the SC6618-multi and AXS6018 branches used their bindings
// without checking that they exist.
TEST(ScanTables, MissingBindingsFallBackToTheGenericTable) {
    for (int chip : {147, 263}) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(chip);
        p.m_scanMode = 8;
        ASSERT_EQ(p.GetSC6618MultiLib(), nullptr);
        ASSERT_EQ(p.GetAXS6018Lib(), nullptr);
        SScanTable t{};
        p.CalScanTalbeDefault(t);
        EXPECT_EQ(t[SScanTable::kScanLineCount], 8) << chip;
        p.CalScanTable();
    }
}

// Regression: a binding whose library is absent (always so here, and after
// every copy or load) wrote nothing, leaving a table of 0 segments.
TEST(ScanTables, BindingsWithoutTheirLibraryFallBackToTheGenericTable) {
    for (int chip : {147, 150, 263}) {
        CHWParamRcvGeneral bare;
        bare.m_chipType = static_cast<uint16_t>(chip);
        bare.m_scanMode = 8;
        SScanTable generic{};
        bare.CalScanTalbeDefault(generic);
        ASSERT_GT(generic[SScanTable::kSwitchCount], 0) << chip;

        CHWParamRcvGeneral p;
        p = bare;  // the assignment gives the configuration all four bindings
        ASSERT_NE(p.GetSC6618MultiLib(), nullptr);
        ASSERT_NE(p.GetAXS6018Lib(), nullptr);
        SScanTable t{};
        p.CalScanTalbeDefault(t);
        EXPECT_EQ(t[SScanTable::kSwitchCount], generic[SScanTable::kSwitchCount]) << chip;
        EXPECT_EQ(Bytes(t.data, 1024), Bytes(generic.data, 1024)) << chip;
    }
}

// Regression: the double-buffer table copied a scan order longer than 128
// lines from a 128-entry array, putting stray stack bytes into the image.
TEST(ScanTables, LongScanOrderOfTheDoubleBufferTable) {
    CHWParamRcvGeneral p;
    p.m_scanMode = 200;
    p.m_scanStyle = 0;
    SScanTableEx t{};
    t.PresetHead();
    p.CalScanTalbeDefault(t);
    EXPECT_EQ(t[3], 200);
    const int at = t[5] << 8 | t[6];
    ASSERT_LE(at + 200, 2048);
    for (int k = 0; k < 200; ++k) ASSERT_EQ(t[at + k], k) << k;
}

TEST(ScanTables, ScanOrderStyles) {
    struct SCase {
        uint32_t style;
        uint8_t scan;
        std::vector<uint8_t> order;
    };
    const std::vector<SCase> cases = {{2, 4, {0, 1, 2, 3, 3, 2, 1, 0}},
                                      {1, 5, {0, 2, 4, 1, 3}},
                                      {1, 8, {0, 2, 4, 6, 1, 3, 5, 7}},
                                      {0, 3, {0, 1, 2}}};
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_scanStyle = c.style;
        p.m_scanMode = c.scan;
        uint8_t order[128];
        uint8_t count = 0;
        p.WriteScanOrder(order, 128, count);
        EXPECT_EQ(std::vector<uint8_t>(order, order + count), c.order) << c.style << "/" << +c.scan;
    }
}

TEST(ScanTables, ScanCountLengthsAndSplits) {
    CHWParamRcvGeneral p;
    p.SetIsSL9739Enabled(true, true, 0);
    const std::vector<std::pair<int, int>> sl9739 = {{20, 9}, {8, 7}, {0, 0x8F}, {40, 0x8F}};
    for (const auto& c : sl9739) {
        p.SetScanMode(static_cast<uint8_t>(c.first));
        EXPECT_EQ(p.m_decodingChipOption2, c.second) << c.first;
        EXPECT_EQ(p.m_decodingChip & 0xF8, 0x20);
    }
    EXPECT_EQ(p.m_scanRegCount, 0) << "the count before the last change";

    const std::vector<std::pair<int, int>> splits = {{0x04, 4}, {0x00, 1}, {0x01, 2}, {0x19, 3}};
    for (const auto& s : splits) {
        p.m_splitFlags = static_cast<uint8_t>(s.first);
        EXPECT_EQ(p.GetSplitSegment(), s.second) << s.first;
    }

    CHWParamRcvGeneral q;
    q.m_moduleWidth = 32;
    q.m_moduleHeight = 16;
    q.m_scanMode = 8;
    q.m_maxWidth = 100;
    EXPECT_EQ(q.GetCardScanLen(), 256);
    q.m_voidPointCount = 2;
    q.m_splitFlags = 0x01;
    EXPECT_EQ(q.GetCardScanLenExtra(), (64 + 2) * 4 / 2);
    EXPECT_EQ(q.GetRcvCardScanLen(), 128);
    // Regression guard: a module side of 0 must not divide by zero.
    q.m_moduleWidth = 0;
    EXPECT_EQ(q.GetCardScanLen(), 0);
}

// The scan count before a change numbers the register table; the module
// count along the line compares against q mod 256 and is kept mod 256.
TEST(ScanTables, ScanRegistersAndTheModuleCountByte) {
    CHWParamRcvGeneral p;
    p.m_scanMode = 8;
    std::memset(p.m_scanRegTable, 0xEE, sizeof p.m_scanRegTable);
    p.SetScanMode(16);
    EXPECT_EQ(p.m_scanRegCount, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.m_scanRegTable[i], i) << i;
    EXPECT_EQ(p.m_scanRegTable[8], 0xEE);

    struct SCase {
        int width, expect;
    };
    // 1 x 16 modules at scan 16: one point per line, so the length is M.
    const SCase cases[] = {{255, 255}, {256, 1}, {257, 2}, {100, 100}};
    for (const SCase& c : cases) {
        CHWParamRcvGeneral q;
        q.m_moduleWidth = 1;
        q.m_moduleHeight = 16;
        q.m_scanMode = 16;
        q.m_maxWidth = static_cast<uint16_t>(c.width);
        EXPECT_EQ(q.GetCardScanLen(), c.expect) << c.width;
    }
}

// The shift-in time d sets c, the smallest count with 2^c >= d; with G = 8
// and b = 6 the table keeps L = c single fields: d = 4 gives c = 2, d = 5
// gives c = 3.
TEST(ScanTables, MultiRefreshLowFieldsFollowTheShiftInTime) {
    struct SCase {
        int width, height, d, l;
    };
    const SCase cases[] = {{2, 2, 4, 2}, {5, 1, 5, 3}};
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = 16;
        p.m_grayLevel = 8;
        p.m_moduleWidth = static_cast<uint16_t>(c.width);
        p.m_moduleHeight = static_cast<uint16_t>(c.height);
        p.m_scanMode = 1;
        p.m_maxWidth = static_cast<uint16_t>(c.width);
        ASSERT_EQ(p.GetGrayLevel(), 8);
        ASSERT_EQ(p.GetTranTime() / p.GetSerialClockFrequency(), c.d);
        SScanTable t{};
        p.CalMultiRefreshScanTalbe(t, 6);
        const uint32_t unit = static_cast<uint32_t>(p.GetMinOE() / 8);
        for (int k = 0; k < c.l; ++k) EXPECT_EQ(t.FieldTime(k), unit << k) << c.d << " " << k;
        EXPECT_EQ(t.FieldBit(c.l), c.l) << c.d;
        EXPECT_EQ(t.FieldTime(c.l), unit << (c.l - 1)) << c.d;
        EXPECT_EQ(t[960], 0);
        EXPECT_EQ(t[961], c.l - 2) << c.d;
        EXPECT_EQ(t[962], c.l - 1) << c.d;
        EXPECT_EQ(t[SScanTable::kSwitchCount], 1 << (8 - c.l + 1)) << c.d;
        // Bits L..7 repeat 2^(k - L + 1) times: L + 2^(8 - L + 1) - 2 fields in all.
        const int fields = c.l + (1 << (8 - c.l + 1)) - 2;
        EXPECT_EQ(t.FieldBit(fields - 1), 7) << c.d;
        EXPECT_EQ(t.FieldTime(fields), 0u) << c.d;
    }
}

// The calibration time is rounded half away from zero.
TEST(ScanTables, CalibrationTimeIsRounded) {
    CHWParamRcvGeneral p;
    p.m_scanMode = 4;
    const float tran = static_cast<float>(p.GetTranTime());
    ASSERT_GT(tran, 0.0f);
    SScanTable t{};
    p.CalScanTalbeForCalibration(t, (tran + 0.75f) / tran);
    EXPECT_EQ(t.FieldTime(0), static_cast<uint32_t>(tran) + 1);
}

TEST(ScanTables, CalibrationTable) {
    CHWParamRcvGeneral p;
    p.m_chipType = 16;  // levels 8-16
    p.m_grayLevel = 8;
    p.m_scanMode = 4;
    SScanTable t{};
    EXPECT_EQ(p.CalScanTalbeForCalibration(t, 1.0f), 4);
    EXPECT_EQ(t[SScanTable::kSwitchCount], 8);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(t.FieldBit(k), k);
        EXPECT_EQ(t.FieldTime(k), t.FieldTime(0));
        EXPECT_EQ(t[960 + 2 * k], k);
        EXPECT_EQ(t[961 + 2 * k], k);
    }
    EXPECT_EQ(Bytes(t.data + SScanTable::kScanOrder, 4), (std::vector<uint8_t>{0, 1, 2, 3}));
}

// ---- gray levels, refresh, close time -----------------------------------------------

TEST(GrayLevels, MasksDefaultsAndShownLevels) {
    EXPECT_EQ(CHWParamRcvGeneral::BitMaskToGrayLevel(0x8000), 16);
    EXPECT_EQ(CHWParamRcvGeneral::BitMaskToGrayLevel(0), 16);
    EXPECT_EQ(CHWParamRcvGeneral::BitMaskToGrayLevel(0x10000), 17);
    EXPECT_EQ(CHWParamRcvGeneral::GrayLevelToBitMask(20), 0x80000u);

    CHWParamRcvGeneral p;  // code 0 with scan method 2: high refresh valid
    EXPECT_EQ(p.GetSupporttedGray(), 0xFF00u);
    p.m_paramVersion = 1;
    EXPECT_EQ(p.GetSupporttedGray(), 0x00FFu);
    p.m_paramVersion = 2;
    p.m_grayLevel = 0;
    EXPECT_EQ(p.GetGrayLevel(), 14) << "0 is replaced by the default gray";
    EXPECT_EQ(p.m_grayLevel, 14);
    EXPECT_EQ(p.GetShowGrayLevel(14), 16);
    EXPECT_EQ(p.GetShowGrayLevel(12), 13);
    g_SetCustomID(17);
    EXPECT_EQ(p.GetShowGrayLevel(12), 12);
    g_SetCustomID(0);

    p.m_chipType = 129;  // SUM2033: 10-16, default 16
    p.m_grayLevel = 9;
    EXPECT_EQ(p.GetGrayLevel(), 16);
    p.m_chipType = 4;  // normal scan method lowers the result only
    p.m_grayLevel = 13;
    p.m_bNormalScanMethod = true;
    EXPECT_EQ(p.GetGrayLevel(), 12);
    EXPECT_EQ(p.m_grayLevel, 13);

    EXPECT_EQ(p.SetGrayCompensation(3, 20), 15);
    EXPECT_EQ(p.GetGrayCompensation(3), 15);
    EXPECT_EQ(p.m_grayCompensation[1], 0xF0);
    EXPECT_EQ(p.GetGrayCompensation(16), 0);
}

// The shown gray depth of high-refresh chips: up to 13 one more, then 14, 15
// and 16 shown as 16, 18 and 20; levels above 16 as they are. The listed
// chips, old layouts and the chip series with a fixed depth keep their own.
TEST(GrayLevels, ShownLevelRaisesAndExceptions) {
    struct SCase {
        int chip;
        uint16_t version;
        int level, shown;
    };
    const SCase cases[] = {
        {0, 2, 1, 2},    {0, 2, 13, 14},   {0, 2, 14, 16},  {0, 2, 15, 18},  {0, 2, 16, 20},
        {0, 2, 17, 17},  {161, 2, 15, 18}, {0, 1, 15, 15},  {90, 2, 15, 15}, {120, 2, 16, 16},
        {180, 2, 15, 1}, {193, 2, 12, 16}, {214, 2, 9, 16},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_paramVersion = c.version;
        if (c.chip == 0 || c.chip == 90 || c.chip == 120 || c.chip == 161) {
            ASSERT_TRUE(p.IsHighRefreshValid()) << c.chip;
        }
        EXPECT_EQ(p.GetShowGrayLevel(c.level), c.shown)
            << "chip " << c.chip << " version " << c.version << " level " << c.level;
    }
}

TEST(GrayLevels, FrequencyTablesAndShownRefresh) {
    CHWParamRcvGeneral p;
    p.m_chipType = 125;
    int values[20] = {};
    int count = 20;
    p.GetFreqTable(values, count);
    EXPECT_EQ(count, 13);
    EXPECT_EQ(std::vector<int>(values, values + 13),
              (std::vector<int>{105, 102, 100, 97, 95, 92, 90, 87, 85, 82, 80, 77, 75}));
    p.m_chipType = 209;
    p.GetFreqTable(values, count);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(values[8], 104);
    EXPECT_TRUE(p.IsUseSelfFreqTable());

    CHWParamRcvGeneral h;  // high-refresh code 0
    h.m_refreshRate = 3840.4f;
    h.m_refreshMultiple = 0;
    EXPECT_EQ(h.GetShowRefreshFreq(), 3840);
    EXPECT_EQ(h.HR_GetFrameRefreshCount(), 64);
}

// The frequency lists of the chips with a list of their own; any other chip
// writes neither the count nor the values.
TEST(GrayLevels, EveryOwnFrequencyList) {
    struct SCase {
        int chip;
        std::vector<int> list;
    };
    const std::vector<SCase> cases = {
        {263, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {123, {125, 139, 157}},
        {142, {312, 250, 208, 178, 156, 138, 125, 113, 104}},
        {274, {312, 250, 208, 178, 156, 138, 125, 113, 104}},
        {270, {104, 114, 125, 139, 157}},
        {268, {104}},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        int values[20];
        std::fill(std::begin(values), std::end(values), -7);
        int count = 20;
        p.GetFreqTable(values, count);
        ASSERT_EQ(count, static_cast<int>(c.list.size())) << c.chip;
        EXPECT_EQ(std::vector<int>(values, values + count), c.list) << c.chip;
        EXPECT_EQ(values[count], -7) << c.chip << ": nothing past the list";
        EXPECT_TRUE(p.IsUseSelfFreqTable()) << c.chip;
    }
    CHWParamRcvGeneral p;
    int values[3] = {-7, -7, -7};
    int count = 3;
    p.GetFreqTable(values, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(values[0], -7);
    EXPECT_FALSE(p.IsUseSelfFreqTable());
}

TEST(CloseTime, DecoderBounds) {
    struct SCase {
        const char* what;
        uint8_t decoder;
        uint16_t blank;
        uint16_t expected;
    };
    const std::vector<SCase> cases = {{"ICN2013 raises to 125", 0x10, 100, 125},
                                      {"ICN2018 keeps 100", 0x18, 100, 100},
                                      {"ICN2018 raises 20 to 38", 0x18, 20, 38},
                                      {"bit 2 raises to 63", 0x04, 20, 63},
                                      {"GM5018 with bit 2 keeps 20", 0x9C, 20, 20},
                                      {"D7266 raises to 88", 0x70, 20, 88},
                                      {"no decoder", 0x00, 20, 20}};
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = 16;  // no high refresh: no extra close time
        p.m_decodingChip = c.decoder;
        p.m_extraBlank = c.blank;
        EXPECT_EQ(p.GetRcvtCloseTime(), c.expected) << c.what;
    }
    CHWParamRcvGeneral p;
    p.SetIsSL9739Enabled(true, true, 0);
    EXPECT_EQ(p.GetRcvtCloseTime(), 25 + 125 + 125 + 62);

    CHWParamRcvGeneral s;
    s.m_scanMode = 20;
    s.HR_SetScanStyle(2);
    EXPECT_EQ(s.m_scanStyle, 0u);
    s.m_scanMode = 16;
    s.HR_SetScanStyle(2);
    EXPECT_EQ(s.m_scanStyle, 2u);
}

TEST(CloseTime, MinimumOeAndShiftInTime) {
    CHWParamRcvGeneral p;  // code 0, high refresh valid: the stored minimum OE
    p.m_minOE = 52.7f;
    EXPECT_EQ(p.GetMinOE(), 52);
    p.m_chipType = 16;
    p.m_lightInc = 3;
    p.m_serialClock = 5;
    EXPECT_EQ(p.GetMinOE(), 3 * 5 * 8);
    p.m_decodingChip = 0x01;
    EXPECT_EQ(p.GetMinOE(), 24);
    // 64-wide card of 32x32 modules, scan 32: Lx = 64; D = 5.
    EXPECT_EQ(p.GetTranTime(), 64 * 5);
}

TEST(ChipRegisters, ChipPredicatesOfTheConfiguration) {
    struct SCase {
        int chip;
        bool oe, lowBright;
    };
    for (const SCase& c : std::vector<SCase>{{0, true, false},
                                             {15, true, false},
                                             {16, false, false},
                                             {114, false, true},
                                             {269, false, true},
                                             {115, false, false}}) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        EXPECT_EQ(p.IsChipHasOE(), c.oe) << c.chip;
        EXPECT_EQ(p.IsSupportChipLowBright(), c.lowBright) << c.chip;
        EXPECT_EQ(p.GetChipPinCount(), 16);
        EXPECT_EQ(p.GetRegDataTime(), 0);
    }
    CHWParamRcvGeneral p;
    p.m_chipType = 261;
    p.m_chipCustom[9] = 0xF7;
    EXPECT_FALSE(p.IsGclkAndDclkLinkage()) << "bit 3 of c[9] clear";
    p.m_chipCustom[9] = 0x08;
    EXPECT_TRUE(p.IsGclkAndDclkLinkage());
    p.m_chipType = 260;
    EXPECT_FALSE(p.IsGclkAndDclkLinkage());

    CHWParamRcvGeneral g;
    EXPECT_TRUE(g.GetIsUsePS());
    g.m_bUsePS = true;
    EXPECT_FALSE(g.GetIsUsePS());
    g.m_bUsePS = false;
    g.m_gammaCalcMethod = 1;
    EXPECT_FALSE(g.GetIsUsePS());
    g.m_gammaCalcMethod = 0;
    g.SetUseModifiedGamma8bit(true);
    EXPECT_FALSE(g.GetIsUsePS());
}

// The configuration offers the calculators' answers as its own: each asks
// one calculator on itself.
TEST(ChipRegisters, CalculatorAnswersThroughTheConfiguration) {
    for (int chip : {47, 71, 120, 193, 245, 261}) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(chip);
        CChipTypeClassify k(&p);
        EXPECT_EQ(p.IsNeedExChangeReg2(), k.IsNeedExChangeReg2()) << chip;
        EXPECT_EQ(p.IsNeedExChangeReg3(), k.IsNeedExChangeReg3()) << chip;
        EXPECT_EQ(p.GetDoubleBufRegCount(), k.GetDoubleBufRegCount()) << chip;
        EXPECT_EQ(p.IsSoftSyncPWMChip(), k.IsSoftSyncPWMChip()) << chip;
        EXPECT_EQ(p.IsSpecialNotPWMType(), k.IsSpecialNotPWMType()) << chip;
        EXPECT_EQ(p.IsHasGCLKRatioSetting(), k.IsHasGCLKRatioSetting()) << chip;
        EXPECT_EQ(p.IsNeed16BitGrayWhenSend(), k.IsNeed16BitGrayWhenSend()) << chip;
        EXPECT_EQ(p.IsLampDclkSeries(), k.IsLampDclkSeries()) << chip;
        EXPECT_EQ(p.GetChipSerialType(), k.GetChipSerialType()) << chip;
        CChipCurrentCalculator c(&p);
        uint16_t lo = 1, hi = 1, clo = 2, chi = 2;
        p.GetCurrentBorder(lo, hi);
        c.GetCurrentBorder(clo, chi);
        EXPECT_EQ(lo, clo) << chip;
        EXPECT_EQ(hi, chi) << chip;
        float percent = -1.0f, cpercent = -2.0f;
        p.GetPercentByCurrent(&percent, 20);
        c.GetPercentByCurrent(&cpercent, 20);
        EXPECT_EQ(percent, cpercent) << chip;
    }
    CHWParamRcvGeneral p;
    EXPECT_EQ(p.GetMaxScan(64, 16), 16) << "the second value, whatever the first";
}

TEST(CloseTime, SpareTimePerGrayBit) {
    CHWParamRcvGeneral p;
    p.m_chipType = 16;
    p.m_lightInc = 3;
    p.m_serialClock = 5;
    p.SetGrayLevel(12);
    ASSERT_EQ(p.GetGrayLevel(), 12);
    ASSERT_EQ(p.m_scanMode, 32);
    // Two 32x32 modules along the line, scan 32: 64 dots a line, D = 5, so
    // each bit shifts for 320; bits 0-6 (lit 3 to 192) last 320, bits 7-11
    // their lit time: 7 x 320 + 384 + 768 + 1536 + 3072 + 6144 = 14144.
    ASSERT_EQ(p.GetTranTime(), 320);
    float spare = 1.0f;
    // (1.25e8 / 60 - 14144 x 32) / 32 / 12 = 4246.68.
    EXPECT_EQ(p.CalDelta(60, spare), 4246 - 36);
    EXPECT_EQ(spare, 4246.0f);
    // A refresh the bits do not fit: -1093.9 rounds down, and the result
    // keeps 16 bits.
    EXPECT_EQ(p.CalDelta(3840, spare), uint16_t(-1094 - 36));
    EXPECT_EQ(spare, -1094.0f);
    EXPECT_EQ(p.CalDelta(0, spare), 0) << "no refresh, nothing to share";
    EXPECT_EQ(spare, 0.0f);
}

TEST(GrayLevels, CalibrationTablesAndScreenShake) {
    CHWParamRcvGeneral p;
    std::vector<int> gray(3072);
    std::vector<float> delta(3072);
    for (int k = 0; k < 3072; ++k) {
        const int j = k % 1024;
        gray[k] = j + 5;
        delta[k] = (k % 2) ? j - 1.5f : j + 2.25f;
    }
    p.DataConversion(gray.data(), 3071, delta.data(), 3072);
    EXPECT_EQ(p.m_pGammaCaliGray[1], 0) << "short input is ignored";
    p.DataConversion(gray.data(), 3072, delta.data(), 3072);
    EXPECT_EQ(Bytes(p.m_pGammaCaliGray, 4), (std::vector<uint8_t>{0, 5, 0, 5}));
    // +2.25 is 2 << 6 | 16; -1.5 is the complement of 1 << 6 | 32.
    EXPECT_EQ(Bytes(p.m_pGammaCaliDelta, 4), (std::vector<uint8_t>{0x00, 0x90, 0xFF, 0xA0}));
    EXPECT_EQ(Bytes(p.m_pGammaCaliDelta + 6142, 2), (std::vector<uint8_t>{0xFF, 0xA0}));

    p.m_screenShake = 0x78;
    p.SetScreenShakeParam(1, 3);
    EXPECT_EQ(p.m_screenShake, 0xFA);
    uint8_t on = 0, bits = 0;
    EXPECT_EQ(p.GetScreenShakeParam(on, bits), 3);
    EXPECT_EQ(on, 1);
    p.ResetScreenShakeParam();
    EXPECT_EQ(p.m_screenShake & 7, 5) << "bit 1 set gives the 22-bit setting";
    p.SetScreenShakeParam(0, 1);
    p.ResetScreenShakeParam();
    EXPECT_EQ(p.m_screenShake & 7, 7);
    EXPECT_EQ(p.GetScreenShakeParam(on, bits), 0);
}

TEST(ScanTables, DoubleBufferAndMbi5124Tables) {
    CHWParamRcvGeneral p;
    p.m_chipType = 10;  // MY9868 with scan method 2: double buffer
    p.m_scanMethod = 2;
    p.m_scanMode = 16;
    p.m_refreshMultiple = 3;  // N = 4
    p.m_scanStyle = 2;
    ASSERT_TRUE(p.IsDoubleBufScan());
    SScanTableEx t;
    t.PresetHead();
    p.CalScanTalbeDefault(t);
    EXPECT_EQ(Word(&t[7]), 4);
    EXPECT_EQ(Word(&t[15]), 15665) << "round(16166667 / 129 * 0.125)";
    EXPECT_EQ(t[3], 32) << "style 2 doubles the lines";
    EXPECT_EQ(t[4], 1);
    EXPECT_EQ(Word(&t[5]), 20 + 12 * 4);
    EXPECT_EQ(t[20 + 48 + 16], 15) << "the order runs back from the last line";
    EXPECT_EQ(t[20 + 48 + 31], 0);

    CHWParamRcvGeneral m;
    m.m_chipType = 6;  // MBI5124 scan
    m.m_scanMode = 8;
    m.m_refreshMultiple = 1;
    ASSERT_TRUE(m.IsMBI5124Scan());
    SScanTableEx_5124 u;
    u.PresetHead();
    m.CalScanTalbeDefault(u);
    EXPECT_EQ(Word(&u[7]), 2);
    EXPECT_EQ(u[3], 8);
    EXPECT_EQ(Word(&u[5]), 20 + 24);
    EXPECT_EQ(u[20 + 24 + 7], 7);
    EXPECT_EQ(Word(&u[13]), 0) << "no T1 in the MBI5124 form";
}

// The inputs the extended tables hand their calculators: the minimum OE / 8
// rounded half away from zero (100 / 8 = 12.5 -> 13) unless bit 4 of the
// high-refresh style keeps it exact, and T1 only for table mode 1.
// The longest card scan of a double-buffer chip: the switch time of its
// table plus the extra blanking, over twice the clock divider.
TEST(ScanTables, DoubleBufferMaximumScanLengthCountsTheExtraBlanking) {
    CHWParamRcvGeneral p;
    p.m_chipType = 10;
    p.m_scanMethod = 2;
    p.m_scanMode = 16;
    p.m_refreshMultiple = 15;
    p.m_minOE = 100.0f;
    ASSERT_TRUE(p.IsDoubleBufScan());
    const int g = p.GetGrayLevel();
    const int d = p.GetSerialClockFrequency();
    ASSERT_GT(d, 0);
    for (uint16_t blank : {uint16_t(0), uint16_t(40), uint16_t(1000)}) {
        SCOPED_TRACE(blank);
        p.m_extraBlank = blank;
        SScanTableEx ref;
        ref.PresetHead();
        ref[8] = 16;  // N, big-endian
        CScanCalculatorEx ex;
        ex.FieldTable(&ref, 16, g, 13.0f);  // 100 / 8 rounded
        const int t1 = ex.GetT1Time(&ref, static_cast<int>(p.m_refreshRate), 16, 8 * blank, false);
        ref[13] = static_cast<uint8_t>(t1 >> 8);
        ref[14] = static_cast<uint8_t>(t1);
        const int sw = ex.GetOneSwitchTime(&ref, static_cast<int>(p.m_refreshRate), 16, 8 * blank);
        EXPECT_EQ(p.GetMaxCardScanLenEx(), (sw + blank) / (2 * d));
    }
}

TEST(ScanTables, ExtendedTablesPassTheRoundedMinimumOe) {
    CHWParamRcvGeneral p;
    p.m_chipType = 10;
    p.m_scanMethod = 2;
    p.m_scanMode = 16;
    p.m_refreshMultiple = 15;  // N = 16, a segment count with a gray table
    p.m_minOE = 100.0f;
    ASSERT_TRUE(p.IsDoubleBufScan());
    const int g = p.GetGrayLevel();
    ASSERT_GE(g, 12);
    struct SCase {
        uint32_t style;
        float o;
        uint8_t mode;
    };
    const SCase cases[] = {{0, 13.0f, 1}, {0x10, 12.5f, 1}, {0, 13.0f, 2}};
    for (const SCase& c : cases) {
        p.m_highRefreshStyle = c.style;
        SScanTableEx t;
        t.PresetHead();
        t[9] = c.mode;
        p.CalScanTalbeDefault(t);
        SScanTableEx ref;
        ref.PresetHead();
        ref[9] = c.mode;
        CScanCalculatorEx ex;
        ex.FieldTable(&ref, 16, g, c.o);
        EXPECT_EQ(Bytes(t.data + 20, 12 * 16), Bytes(ref.data + 20, 12 * 16)) << c.style;
        EXPECT_NE(Bytes(ref.data + 20, 12 * 16), std::vector<uint8_t>(12 * 16, 0));
        const int t1 = ex.GetT1Time(&ref, static_cast<int>(p.m_refreshRate), 16, 8 * p.m_extraBlank,
                                    c.style != 0);
        EXPECT_EQ(Word(&t[13]), c.mode == 1 ? t1 & 0xFFFF : 0) << +c.mode;
    }
    if (HasFailure()) return;

    CHWParamRcvGeneral m;
    m.m_chipType = 6;
    m.m_scanMode = 8;
    m.m_refreshMultiple = 15;
    m.m_minOE = 100.0f;
    ASSERT_TRUE(m.IsMBI5124Scan());
    ASSERT_GE(m.GetGrayLevel(), 12);
    SScanTableEx_5124 u;
    u.PresetHead();
    m.CalScanTalbeDefault(u);
    SScanTableEx_5124 ref;
    ref.PresetHead();
    CScanCalculatorEx_5124(16, static_cast<uint8_t>(m.GetGrayLevel())).FieldTable(&ref, 13);
    EXPECT_EQ(Bytes(u.data + 20, 12 * 16), Bytes(ref.data + 20, 12 * 16));
    EXPECT_NE(Bytes(ref.data + 20, 12 * 16), std::vector<uint8_t>(12 * 16, 0));
}

// A serial chip's field table is built from three times the scan length:
// the same table as a parallel card three times as long.
TEST(ScanTables, SerialCardTriplesTheScanLength) {
    CHWParamRcvGeneral serial;
    serial.m_chipType = 16;
    serial.m_maxWidth = 64;
    CHWParamRcvGeneral wide(serial);
    serial.m_serialType = 0x11;
    wide.m_maxWidth = 192;
    ASSERT_EQ(wide.GetCardScanLenExtra(), 3 * serial.GetCardScanLenExtra());
    ASSERT_EQ(serial.GetGrayLevel(), wide.GetGrayLevel());
    SScanTable a{}, b{}, c{};
    serial.CalScanTalbeDefault(a);
    wide.CalScanTalbeDefault(b);
    serial.m_serialType = 0;
    serial.CalScanTalbeDefault(c);
    EXPECT_EQ(Bytes(a.data, 924), Bytes(b.data, 924));
    EXPECT_NE(Bytes(a.data, 924), Bytes(c.data, 924));
}

// Regression: for a chip driven as SM16388 the gray level asks the
// refresh rate, which asked the gray level again, without end.
TEST(GrayLevels, RefreshDerivedLevelDoesNotRecurse) {
    CHWParamRcvGeneral p;
    p.m_chipType = 86;
    p.m_chipTypeEx = 118;
    ASSERT_EQ(p.GetGrayLevelCalType(), 16);
    const int level = p.GetGrayLevel();
    EXPECT_GE(level, 0);
    p.CalRefreshFreq(nullptr);
}

TEST(ScanTables, MultiRefreshTableAndRearrangement) {
    // A 2 x 2 module at scan 1 on a 2-wide card: one line of 4 points, so
    // the shift-in time is 4 clocks and c = 2; gray 12 with b = 3 gives L = 9.
    CHWParamRcvGeneral p;
    p.m_chipType = 16;
    p.m_grayLevel = 12;
    p.m_moduleWidth = 2;
    p.m_moduleHeight = 2;
    p.m_scanMode = 1;
    p.m_maxWidth = 2;
    ASSERT_EQ(p.GetTranTime() / p.GetSerialClockFrequency(), 4);
    SScanTable t{};
    p.CalMultiRefreshScanTalbe(t, 3);
    const uint32_t unit = static_cast<uint32_t>(p.GetMinOE() / 8);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(t.FieldBit(k), k);
        EXPECT_EQ(t.FieldTime(k), unit << k);
    }
    EXPECT_EQ(Bytes(t.data + 960, 4), (std::vector<uint8_t>{0, 7, 8, 8}));
    EXPECT_EQ(t[SScanTable::kSwitchCount], 16);
    const std::vector<int> bits = {9, 9, 10, 10, 10, 10, 11, 11, 11, 11, 11, 11, 11, 11};
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const int f = 9 + static_cast<int>(i);
        EXPECT_EQ(t.FieldBit(f), bits[i]) << f;
        EXPECT_EQ(t.FieldTime(f), unit << 8) << f;
        EXPECT_EQ(t[960 + 2 * (2 + static_cast<int>(i))], f);
    }
    EXPECT_EQ(t.FieldBit(23), 0) << "23 fields in all";

    // Rearrangement worked by hand: fields of bits 0-3 in one range.
    SScanTable src{};
    for (int k = 0; k < 4; ++k) src.SetField(k, static_cast<uint8_t>(k), 100u + k);
    src[SScanTable::kSwitchCount] = 1;
    src.SetSwitchRange(0, 0, 3);
    SScanTable dst{};
    CHWParamRcvGeneral::RearraneScanTalbe(src, dst);
    EXPECT_EQ(dst.FieldBit(0), 2);
    EXPECT_EQ(dst.FieldBit(1), 1);
    EXPECT_EQ(dst.FieldBit(2), 3);
    EXPECT_EQ(dst.FieldBit(3), 0);
    EXPECT_EQ(dst.FieldTime(2), 103u);
    EXPECT_EQ(dst[SScanTable::kSwitchCount], 1);
    EXPECT_EQ(Bytes(dst.data + 960, 2), (std::vector<uint8_t>{2, 3}));

    // A multiplier outside 2..16 is refused.
    EXPECT_EQ(p.CalScanTalbeMulti(t, 17), 0);
    EXPECT_EQ(p.CalScanTalbeMulti(t, 1), 0);
}

TEST(GrayLevels, ShownShiftClockAndPwmGclk) {
    CHWParamRcvGeneral p;  // divider 8: 15.625 MHz
    double mhz = 0;
    EXPECT_EQ(p.GetShowDclk(mhz), 8);
    EXPECT_DOUBLE_EQ(mhz, 15.625);
    p.m_chipType = 80;  // SUM2028: card scan length 64
    p.m_serialClock = 5;
    float second = 0;
    EXPECT_EQ(p.CalPwmGclk(second), 64 * 16);
    EXPECT_NEAR(second, ((16.0 * 64 * 5 / 125000.0) / 1026.0) * 125000.0, 1e-3);
}

// Chips whose refresh rate is a fixed number, by chip and, for 48, 89 and 49,
// by the gray level (their levels are 8, 12, 14 and 16), at full efficiency.
TEST(GrayLevels, FixedRefreshRatesByChipAndLevel) {
    struct SCase {
        int chip, gray, refresh;
    };
    const SCase cases[] = {
        {48, 8, 256250}, {48, 12, 16016}, {48, 14, 4004},  {48, 16, 1001},  {89, 8, 256250},
        {89, 12, 16016}, {89, 14, 4004},  {89, 16, 1001},  {49, 8, 512500}, {49, 12, 32031},
        {49, 14, 8008},  {49, 16, 2002},  {39, 10, 23437}, {39, 16, 23437}, {275, 16, 23437},
        {122, 16, 3840}, {267, 12, 3840},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_grayLevel = static_cast<uint8_t>(c.gray);
        ASSERT_FALSE(p.IsHighRefreshValid()) << c.chip;
        ASSERT_EQ(p.GetGrayLevel(), c.gray) << c.chip;
        float efficiency = -1.0f;
        EXPECT_EQ(p.CalRefreshFreq(&efficiency), c.refresh) << c.chip << " at " << c.gray;
        if (c.chip == 48 || c.chip == 89 || c.chip == 49) {
            EXPECT_FLOAT_EQ(efficiency, 1.0f) << c.chip;
        }
    }
}

// High-refresh scans: the efficiency is F * S * 2^G * O / 1e9 (at most 1),
// O the smallest OE rounded to a multiple of 8 ns, kept as it is for the
// double-buffer scan when bit 4 of the style asks so, never for the MBI5124
// scan. F 60 Hz, S 8, G 12, O 13 ns: 0.03145728 rounded (16 ns), 0.02555904
// exact (python3).
TEST(GrayLevels, HighRefreshEfficiencyRoundsTheSmallestOe) {
    struct SCase {
        int chip;
        uint32_t style;
        float efficiency;
    };
    const SCase cases[] = {
        {10, 0x00, 0.03145728f},  // double-buffer scan, rounded
        {10, 0x10, 0.02555904f},  // double-buffer scan, exact
        {4, 0x00, 0.03145728f},   // MBI5124 scan, rounded
        {4, 0x10, 0.03145728f},   // MBI5124 scan, rounded whatever the style
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_scanMethod = 2;
        p.m_scanMode = 8;
        p.m_grayLevel = 12;
        p.m_refreshRate = 60.0f;
        p.m_minOE = 13.0f;
        p.m_highRefreshStyle = c.style;
        p.m_bHighRefresh = false;
        ASSERT_TRUE(p.IsHighRefreshValid()) << c.chip;
        ASSERT_EQ(p.GetGrayLevel(), 12) << c.chip;
        float efficiency = -1.0f;
        p.CalRefreshFreq(&efficiency);
        EXPECT_NEAR(efficiency, c.efficiency, 1e-6) << c.chip << " style " << c.style;
    }
}

// High refresh with its own frame block: one frame lasts
// f = S G (8B + 8D + 8T + 192) + 2080 ns (T the transfer time, D the clock
// divider); the refresh is G 1e9 / f and the efficiency scale x 8 G T / f.
TEST(GrayLevels, HighRefreshBlockFrameFormula) {
    CHWParamRcvGeneral p;
    p.m_chipType = 0;
    p.m_scanMethod = 2;
    p.m_bHighRefresh = true;
    p.m_scanMode = 16;
    p.m_grayLevel = 14;
    p.m_extraBlank = 20;
    p.m_frameRateScale = 0.5f;
    ASSERT_TRUE(p.IsHighRefreshValid());
    ASSERT_EQ(p.GetGrayLevel(), 14);
    const double d = p.GetSerialClockFrequency();
    const double t = p.GetTranTime();
    ASSERT_GT(t, 0);
    const double f = 16.0 * 14 * (8 * 20 + 8 * d + 8 * t + 192) + 2080;
    float eff = -1;
    EXPECT_EQ(p.CalRefreshFreq(&eff), static_cast<int>(14 * 1e9 / f));
    EXPECT_NEAR(eff, 0.5 * 8 * 14 * t / f, 1e-6);
}

// FM6128 efficiency: the show time of one 60 Hz frame (multiple N, scan S,
// line length over the segments, the unrounded-OE bit, divider D, blanking
// 8B, the scan ratio) over 16666667 ns; the refresh F x N.
TEST(GrayLevels, FM6128EfficiencyIsTheShowTimeOfA60HzFrame) {
    CHWParamRcvGeneral p;
    p.m_chipType = 120;
    p.m_scanMode = 16;
    p.m_refreshMultiple = 3;
    p.m_refreshRate = 480.0f;
    p.m_extraBlank = 6;
    p.m_highRefreshStyle = 0x10;
    p.m_bHighRefresh = false;
    ASSERT_TRUE(p.IsHighRefreshValid());
    ASSERT_TRUE(p.IsFM6128Series());
    const int len = p.GetCardScanLen() / p.GetSplitSegment();
    const double show = CScanCalculator().GetShowTime(
        60, 4, 16, len, true, static_cast<float>(p.GetSerialClockFrequency()), 48.0f,
        p.GetScanScaleRatio());
    ASSERT_GT(show, 0);
    float eff = -1;
    EXPECT_EQ(p.CalRefreshFreq(&eff), 1920);
    EXPECT_NEAR(eff, std::min(1.0, show / 16666667.0), 1e-6);
}

// Other high-refresh chips: the efficiency is S F 8 Sum / 1e9, Sum adding the
// field times of every field of each switch range, first to last inclusive.
TEST(GrayLevels, HighRefreshEfficiencySumsTheSwitchRangesOfTheScanTable) {
    CHWParamRcvGeneral p;
    p.m_chipType = 0;
    p.m_scanMethod = 1;
    p.m_scanMode = 8;
    p.m_refreshRate = 60.0f;
    p.m_refreshMultiple = 1;
    ASSERT_TRUE(p.IsHighRefreshValid());
    ASSERT_FALSE(p.IsDoubleBufScan());
    ASSERT_FALSE(p.IsMBI5124Scan());
    SScanTable t{};
    p.CalScanTalbeDefault(t);
    const int ranges = t[SScanTable::kSwitchCount];
    ASSERT_GT(ranges, 0);
    ASSERT_LE(ranges, SScanTable::kSwitchRangeCount);
    double sum = 0;
    for (int k = 0; k < ranges; ++k)
        for (int i = t[SScanTable::kSwitchRanges + 2 * k];
             i <= t[SScanTable::kSwitchRanges + 2 * k + 1]; ++i)
            sum += t.FieldTime(i);
    ASSERT_GT(sum, 0);
    float eff = -1;
    EXPECT_EQ(p.CalRefreshFreq(&eff), 120);
    EXPECT_NEAR(eff, std::min(1.0, 8 * 60.0 * 8 * sum / 1e9), 1e-6);
}

// The chips run through a vendor library give neither a refresh rate nor an
// efficiency while their library is not bound.
TEST(GrayLevels, LibraryChipsWithoutTheirLibraryGiveNothing) {
    for (int chip : {144, 148, 145, 146, 96, 101, 147, 149, 159}) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(chip);
        ASSERT_FALSE(p.IsHighRefreshValid()) << chip;
        ASSERT_EQ(p.GetSC6660Lib(), nullptr);
        ASSERT_EQ(p.GetSC6618Lib(), nullptr);
        ASSERT_EQ(p.GetSC6618MultiLib(), nullptr);
        float efficiency = -1.0f;
        EXPECT_EQ(p.CalRefreshFreq(&efficiency), 0) << chip;
        EXPECT_EQ(efficiency, 0.0f) << chip;
    }
}

TEST(GrayLevels, FrameTimeAndGenericRefresh) {
    // Conventional chip with scan method 0 (no high refresh): D = 8, two
    // modules of 32 points a line (m = 64), gray 12, light increment 1.
    // Bit planes 0-6 last the shift-in time 64, planes 7-11 their lit time
    // 128 .. 2048: sum 7 * 64 + 3968 = 4416 clocks; T = 8 * 32 * 4416 * 8 ns.
    CHWParamRcvGeneral p;
    p.m_scanMethod = 0;
    ASSERT_FALSE(p.IsHighRefreshValid());
    EXPECT_DOUBLE_EQ(p.GetOneFrameTime(1, false), 8.0 * 32 * 4416 * 8);
    p.m_extraBlank = 10;
    EXPECT_DOUBLE_EQ(p.GetOneFrameTime(1, false), 8.0 * 32 * (4416 + 10) * 8);
    EXPECT_DOUBLE_EQ(p.GetOneFrameTime(1, true), 8.0 * 32 * 4416 * 8);
    p.m_extraBlank = 0;
    float eff = 0;
    EXPECT_EQ(p.CalRefreshFreq(&eff), static_cast<int>(1e9 / (8.0 * 32 * 4416 * 8)));
    EXPECT_FLOAT_EQ(eff, 1.0f);
    // Scan method 2 multiplies by the gray level (and makes high refresh
    // valid for a conventional chip, which then reports F x N).
    p.m_scanMethod = 2;
    p.m_refreshRate = 240.0f;
    p.m_refreshMultiple = 3;
    EXPECT_EQ(p.CalRefreshFreq(nullptr), 960);
    EXPECT_EQ(p.GetShowRefreshFreq(), 960);
}

}  // namespace

// For a non-PWM chip with scan method 1 the refresh is multiplied by 2 to the
// chosen refresh multiple. Regression: a multiple read from a file (a byte)
// shifted past the width of an int; the product now saturates.
TEST(Refresh, ScanMethodOneMultipleSaturates) {
    for (int chip : {34, 76, 143}) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(chip);
        ASSERT_FALSE(p.IsPWMChip());
        ASSERT_FALSE(p.IsHighRefreshValid());
        p.m_scanMethod = 1;
        p.m_refreshMultiple = 0;
        const int base = p.CalRefreshFreq(nullptr);
        ASSERT_GT(base, 0) << chip;
        p.m_refreshMultiple = 3;
        EXPECT_EQ(p.CalRefreshFreq(nullptr), 8 * base) << chip;
        for (uint8_t m : {31, 40, 200, 255}) {
            p.m_refreshMultiple = m;
            EXPECT_EQ(p.CalRefreshFreq(nullptr), 2147483647) << chip << " m=" << +m;
        }
    }
}

// Shown refresh of a high-refresh configuration: (round(F) / 60) * N * 60.
// Regression: a refresh rate of a file beyond an int overflowed.
TEST(Refresh, ShownRefreshStaysInAnInt) {
    CHWParamRcvGeneral p;
    p.m_chipType = 0;
    p.m_scanMethod = 2;
    ASSERT_TRUE(p.IsHighRefreshValid());
    p.m_refreshMultiple = 3;  // N = 4
    const struct {
        float rate;
        int shown;
    } cases[] = {
        {3840.4f, 15360}, {59.5f, 240}, {59.4f, 0}, {1e12f, 2147483647}, {std::nanf(""), 0}};
    for (const auto& c : cases) {
        p.m_refreshRate = c.rate;
        EXPECT_EQ(p.GetShowRefreshFreq(), c.shown) << c.rate;
    }
}

// The minimum OE of a high-refresh configuration is the stored float,
// truncated. Regression: a float of a file beyond an int (or NaN) was
// converted without a bound.
TEST(Refresh, MinimumOeStaysInAnInt) {
    CHWParamRcvGeneral p;
    p.m_chipType = 0;
    p.m_scanMethod = 2;
    ASSERT_TRUE(p.IsHighRefreshValid());
    const struct {
        float oe;
        int want;
    } cases[] = {{40.7f, 40}, {1e20f, 2147483647}, {std::nanf(""), 0}, {-3.5f, -3}};
    for (const auto& c : cases) {
        p.HR_SetMinOE(c.oe);
        EXPECT_EQ(p.GetMinOE(), c.want) << c.oe;
    }
}

// More of the close time's rules: option bit 0 raises the decoder kinds of
// its list (0xB0 on, not 0xA8 or 0x18) to 125; kind 0x90 sums the four
// parts; an MBI5254-series chip adds chip-control byte 14.
TEST(CloseTime, OptionBoundsSumsAndControlByte) {
    const struct {
        uint8_t decoder;
        uint8_t option;
        int chip;
        uint16_t expected;
    } cases[] = {{0x00, 1, 16, 125},
                 {0xB0, 1, 16, 125},
                 {0xF8, 1, 16, 125},
                 {0xA8, 1, 16, 100},
                 {0x18, 1, 16, 100},
                 {0xB0, 0, 16, 100},
                 {0x90, 0, 16, 337},
                 {0x00, 0, 218, 107},
                 // The other kinds of the option's list, and one just outside it; 0x20
                 // is the SL9739 itself, which sums its four parts instead.
                 {0x20, 1, 16, 337},
                 {0x40, 1, 16, 125},
                 {0x88, 1, 16, 125},
                 {0xB8, 1, 16, 125},
                 {0xC0, 1, 16, 125},
                 {0xC8, 1, 16, 125},
                 {0xD0, 1, 16, 125},
                 {0xD8, 1, 16, 125},
                 {0xE0, 1, 16, 125},
                 {0xE8, 1, 16, 125},
                 {0xF0, 1, 16, 125},
                 {0x48, 1, 16, 100}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_decodingChip = c.decoder;
        p.m_decodingChipOption = c.option;
        p.m_extraBlank = 100;
        p.m_chipControl[14] = 7;
        EXPECT_EQ(p.GetRcvtCloseTime(), c.expected)
            << std::hex << +c.decoder << " option " << +c.option << " chip " << std::dec << c.chip;
    }
}

// Scramble and GCLK counts from the registers, every row of the table:
// b = bit 2 of c[8], sel = 2 x bit 6 of c[8] + bit 7 of c[3], GCLK low bits
// from plus byte 19 (0x25 & 0x1F = 5).
TEST(CloseTime, ScrambleAndGclkTables) {
    const struct {
        uint8_t c8, c3;
        int ex;
        int scramble5264, gclk5264, scramble5754, gclk5754;
    } cases[] = {
        {0x00, 0x00, 0, 64, 1029, 64, 1029}, {0x04, 0x00, 0, 128, 517, 128, 517},
        {0x00, 0x80, 0, 32, 1029, 32, 1029}, {0x04, 0x80, 0, 64, 517, 64, 517},
        {0x40, 0x00, 0, 32, 517, 32, 517},   {0x44, 0x00, 0, 64, 261, 64, 261},
        {0x40, 0x80, 0, 16, 517, 16, 517},   {0x44, 0x80, 0, 32, 261, 32, 261},
        {0x40, 0x80, 121, 32, 261, 16, 517}, {0x44, 0x80, 121, 64, 133, 32, 261},
        {0x00, 0x40, 0, 64, 1029, 64, 517},  {0x44, 0xC0, 0, 32, 261, 32, 133},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipTypeEx = static_cast<decltype(p.m_chipTypeEx)>(c.ex);
        p.m_chipCustom[8] = c.c8;
        p.m_chipCustom[3] = c.c3;
        p.m_chipCustomPlus[19] = 0x25;
        int scramble = 0, gclk = 0;
        p.GetMBI5264ScrambleAndGclk(scramble, gclk);
        EXPECT_EQ(scramble, c.scramble5264) << std::hex << +c.c8 << " " << +c.c3 << " " << c.ex;
        EXPECT_EQ(gclk, c.gclk5264) << std::hex << +c.c8 << " " << +c.c3 << " " << c.ex;
        p.GetMBI5754ScrambleAndGclk(scramble, gclk);
        EXPECT_EQ(scramble, c.scramble5754) << std::hex << +c.c8 << " " << +c.c3;
        EXPECT_EQ(gclk, c.gclk5754) << std::hex << +c.c8 << " " << +c.c3;
    }
}

// Refreshes per frame, rounded half away from zero while high refresh is
// valid (chip code 0), 0 otherwise (MBI5041); OE in 8 ns steps by the same
// rule, else by decoder bit 0.
TEST(CloseTime, FrameRefreshCountAndEightNsOe) {
    const struct {
        float refresh, frame;
        uint8_t count;
    } counts[] = {{3840.0f, 60.0f, 64}, {150.0f, 60.0f, 3}, {89.0f, 60.0f, 1}, {90.0f, 60.0f, 2}};
    for (const auto& c : counts) {
        CHWParamRcvGeneral p;
        ASSERT_TRUE(p.IsHighRefreshValid());
        p.m_refreshRate = c.refresh;
        p.m_frameRate = c.frame;
        EXPECT_EQ(p.HR_GetFrameRefreshCount(), c.count) << c.refresh;
        EXPECT_TRUE(p.Is8nsOeEnable());
    }
    CHWParamRcvGeneral p;
    p.m_chipType = 16;
    ASSERT_FALSE(p.IsHighRefreshValid());
    p.m_refreshRate = 3840.0f;
    EXPECT_EQ(p.HR_GetFrameRefreshCount(), 0);
    EXPECT_FALSE(p.Is8nsOeEnable());
    p.m_decodingChip = 0x01;
    EXPECT_TRUE(p.Is8nsOeEnable());
}

namespace {

// The frame time, switch count and usable time the scan calculator gives
// for the configuration, as the extra close time is to ask for them.
struct SAddInputs {
    float frame = 0, usable = 0;
    int switches = 0;
};

SAddInputs AddInputs(CHWParamRcvGeneral& p) {
    const int n = p.ChosenSegments(), g = p.GetGrayLevel(), lx = p.GetCardScanLenExtra(),
              d = p.GetSerialClockFrequency();
    // Bit 5 of the style worked out by hand: non-PWM chip, scan method 1.
    const int style = static_cast<int>((p.m_highRefreshStyle & ~0x20u) |
                                       ((p.m_scanMethod & 0x0F) == 1 ? 0x20u : 0));
    SGraySegTable work{};
    CScanCalculator calc;
    SAddInputs in;
    in.frame = calc.FromSegmentToFrameTime(n, g, p.m_minOE, lx, d, 8.0f * p.m_extraBlank,
                                           p.m_scanMode, style, &work);
    SScanTable table{};
    calc.FieldTableToScanTable(&table, &work);
    in.switches = table[SScanTable::kSwitchCount];
    in.usable = calc.CalOneBaseFreshCanUseTime(static_cast<int>(p.m_refreshRate), lx, d,
                                               8 * p.m_extraBlank, p.m_scanFlags == 1, n);
    return in;
}

}  // namespace

// The extra close time high refresh leaves free: the spare of one base
// refresh period over the frame, shared out per scan line and switch, in
// 8 ns counts rounded half away from zero; 0 where its conditions fail.
// Regression: a frame longer than the period wrapped the negative count to
// a close time of tens of thousands.
TEST(CloseTime, ExtraCloseTimeOfHighRefresh) {
    const struct {
        const char* what;
        int chip, scanMethod;
        float rate;
        bool highRefresh;
        bool computed;  // false: the extra close time is 0
    } cases[] = {
        {"scan method 1, bit 5 set", 0, 1, 120.0f, false, true},
        {"scan method 2", 0, 2, 120.0f, false, true},
        {"at 60.1 Hz", 0, 2, 60.1f, false, true},
        {"below 60.1 Hz", 0, 2, 60.0f, false, false},
        {"high refresh switched on", 0, 2, 120.0f, true, false},
        {"no high refresh (MBI5041)", 16, 2, 120.0f, false, false},
        {"double-buffer scan (MY9868)", 10, 2, 120.0f, false, false},
        {"MBI5124 scan", 4, 1, 120.0f, false, false},
        {"frame longer than the period", 0, 2, 1920.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_scanMethod = static_cast<uint8_t>(c.scanMethod);
        p.m_refreshRate = c.rate;
        p.m_bHighRefresh = c.highRefresh;
        p.m_refreshMultiple = 3;
        p.m_extraBlank = 10;
        int want = 0;
        if (c.computed) {
            const SAddInputs in = AddInputs(p);
            ASSERT_GT(in.switches, 0);
            ASSERT_GT(in.usable, in.frame);
            const double x = (in.usable - in.frame) / (p.m_scanMode * in.switches) * 0.125;
            want = static_cast<int>(std::floor(x + 0.5));
        } else if (c.rate > 1000) {
            ASSERT_LT(AddInputs(p).usable, AddInputs(p).frame);
        }
        EXPECT_EQ(p.GetAddCloseTime(), want);
        // With no decoder the close time is the blanking plus the extra.
        EXPECT_EQ(p.GetRcvtCloseTime(), 10 + want);
    }
    // Scan method 1 sets bit 5 of the style, and the frame is another.
    CHWParamRcvGeneral one, two;
    one.m_scanMethod = 1;
    two.m_scanMethod = 2;
    one.m_refreshRate = two.m_refreshRate = 120.0f;
    one.m_refreshMultiple = two.m_refreshMultiple = 3;
    EXPECT_NE(one.GetAddCloseTime(), two.GetAddCloseTime());
}

// Bit 5 of the high-refresh style is worked out afresh on every read: set
// for a non-PWM chip with scan method 1, else clear; other bits are kept.
TEST(CloseTime, HighRefreshStyleBitFive) {
    const struct {
        int chip, scanMethod;
        uint32_t before, after;
    } cases[] = {{0, 1, 0x13, 0x33},
                 {0, 0x21, 0x13, 0x33},
                 {0, 2, 0x33, 0x13},
                 {16, 1, 0x33, 0x13},
                 {16, 2, 0x13, 0x13}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_scanMethod = static_cast<uint8_t>(c.scanMethod);
        p.m_highRefreshStyle = c.before;
        EXPECT_EQ(p.HR_GetHighRefreshStyle(), c.after) << c.chip << " " << c.scanMethod;
        EXPECT_EQ(p.m_highRefreshStyle, c.after);
    }
}

// The close time of MBI5264-series and MBI5754 (DLL mode) chips from their
// registers; worked by hand with D = 5, a = 100, shift time 6, lines
// p[37] + p[43] + 256 x (p[36] & 3 + p[42] & 3) = 10 + 20 + 768 = 798.
TEST(CloseTime, SpecialMethodOfMbi5264AndMbi5754) {
    const struct {
        const char* what;
        int chip;
        uint8_t p0, p48, p49, p55;
        uint16_t want;
    } cases[] = {
        // c[8] = 0x04: GCLK 512 | 3 = 515. u = 5 x 2 + 1 = 11, v = 5, w = 2^2:
        // period 16 x 5 x 5 x 4 / 11 = 145.45; (1321 x 145.45 - 800) / 8.
        {"MBI5264", 228, 0x00, 0x05, 0x95, 0, 23918},
        // u = 0 and v = 0 are raised to 2, w = 2^0: period 16 x 5 x 2 x 1 / 2 = 80;
        // (1321 x 80 - 800) / 8 = 13110.
        {"MBI5264, u and v raised", 228, 0x00, 0x00, 0x03, 0, 13110},
        // GCLK (1024 >> 1) | 3 = 515; i = 3: k = 18, period 1000 / 450 = 2.2222;
        // (1321 x 2.2222 - 800) / 8 = 266.94.
        {"MBI5754, k 18", 224, 0x02, 0, 0, 0x0C, 266},
        // i = 5: k = 16, period 2.5; (1321 x 2.5 - 800) / 8 = 312.8.
        {"MBI5754, k 16 past the list", 224, 0x02, 0, 0, 0x14, 312},
        {"MBI5754 not in DLL mode", 224, 0x01, 0, 0, 0x0C, 0},
        {"other chip", 16, 0x02, 0x05, 0x95, 0x0C, 0},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_serialClock = 5;
        p.m_shiftTime = 6;
        p.m_chipCustom[8] = 0x04;
        p.m_chipCustom[3] = 0x00;
        p.m_chipCustomPlus[0] = c.p0;
        p.m_chipCustomPlus[19] = 0x03;
        p.m_chipCustomPlus[36] = 0x01;
        p.m_chipCustomPlus[37] = 10;
        p.m_chipCustomPlus[42] = 0x02;
        p.m_chipCustomPlus[43] = 20;
        p.m_chipCustomPlus[48] = c.p48;
        p.m_chipCustomPlus[49] = c.p49;
        p.m_chipCustomPlus[55] = c.p55;
        ASSERT_EQ(p.GetSerialClockFrequency(), 5);
        EXPECT_EQ(p.GetRcvtCloseTimeBySpecialMethod(100), c.want) << c.what;
    }
}

// The special close time holds to the word: with the MBI5264 registers
// above (time 1321 x 145.45 = 192145.45) a close time of 500 gives
// (192145.45 - 4000) / 8 = 23518; 24020 gives -1.8 and 30000 -5981.8,
// both 0, not a wrapped word; v = 31, w = 2^3 (period 16 x 5 x 31 x 8 / 2 =
// 9920) gives (1321 x 9920 - 800) / 8 = 1637940, held to 65535.
TEST(CloseTime, SpecialMethodHoldsToTheWord) {
    const struct {
        uint8_t p49;
        uint16_t closeTime, want;
    } cases[] = {{0x95, 500, 23518}, {0x95, 24020, 0}, {0x95, 30000, 0}, {0x7C, 100, 65535}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = 228;
        p.m_serialClock = 5;
        p.m_shiftTime = 6;
        p.m_chipCustom[8] = 0x04;
        p.m_chipCustomPlus[19] = 0x03;
        p.m_chipCustomPlus[36] = 0x01;
        p.m_chipCustomPlus[37] = 10;
        p.m_chipCustomPlus[42] = 0x02;
        p.m_chipCustomPlus[43] = 20;
        p.m_chipCustomPlus[48] = c.p49 == 0x95 ? 0x05 : 0x00;
        p.m_chipCustomPlus[49] = c.p49;
        EXPECT_EQ(p.GetRcvtCloseTimeBySpecialMethod(c.closeTime), c.want) << c.closeTime;
    }
}

// The limits ask the calculator of the chip's scan kind: an FM6128 has a
// fixed base refresh of 60; the largest minimum OE passes the truncated
// refresh, the style bits and the scan flag.
TEST(HighRefresh, LimitsAskTheCalculatorOfTheScanKind) {
    CHWParamRcvGeneral fm;
    fm.m_chipType = 120;
    EXPECT_EQ(fm.HR_GetMaxBaseRefreshForMulti(4), 60);

    CHWParamRcvGeneral p;
    p.m_scanMethod = 1;
    p.m_refreshRate = 960.7f;
    p.m_refreshMultiple = 3;
    p.m_extraBlank = 10;
    p.m_scanFlags = 1;
    p.m_highRefreshStyle = 0x10;
    const int n = p.ChosenSegments(), g = p.GetGrayLevel();
    EXPECT_FLOAT_EQ(p.HR_GetMaxMinOEFromSegmentAndRefresh(),
                    CScanCalculator().GetMaxMinOEFromSegmentAndRefresh(
                        960, n, 0x30, g, p.GetCardScanLenExtra(), p.GetSerialClockFrequency(),
                        80.0f, p.m_scanMode, true));

    // The largest base refresh: floor(1e9 / frame time) of four nanoseconds' OE.
    const int lx = p.GetCardScanLenExtra(), d = p.GetSerialClockFrequency();
    EXPECT_EQ(p.HR_GetMaxBaseRefreshForMulti(4),
              static_cast<int>(
                  std::floor(1e9f / CScanCalculator().FromSegmentToFrameTime(
                                        n, g, 4.0f, lx, d, 80.0f, p.m_scanMode, 0x30, nullptr))));

    CHWParamRcvGeneral mbi;  // MBI5124 scan
    mbi.m_chipType = 4;
    mbi.m_scanMethod = 1;
    mbi.m_refreshRate = 960.7f;
    mbi.m_refreshMultiple = 3;
    mbi.m_extraBlank = 1000;
    ASSERT_TRUE(mbi.IsMBI5124Scan());
    const int mlx = mbi.GetCardScanLenExtra(), md = mbi.GetSerialClockFrequency();
    CScanCalculatorEx_5124 ex(mbi.ChosenSegments(), mbi.GetGrayLevel());
    EXPECT_FLOAT_EQ(mbi.HR_GetMaxMinOEFromSegmentAndRefresh(),
                    ex.GetMaxMinOEFromSegmentAndRefresh(960, 8000.0f, mbi.m_scanMode, mlx, md));
    // An OE longer than the shift-in time, so that it counts.
    EXPECT_EQ(mbi.HR_GetMaxBaseRefreshForMulti(20000),
              static_cast<int>(std::floor(
                  1e9f / ex.FromSegmentToFrameTime(20000.0f, mlx, md, 8000.0f, mbi.m_scanMode))));

    CHWParamRcvGeneral dbl;
    dbl.m_chipType = 10;
    dbl.m_scanMethod = 2;
    dbl.m_refreshRate = 240.7f;
    dbl.m_refreshMultiple = 15;
    dbl.m_extraBlank = 10;
    dbl.m_highRefreshStyle = 0x10;  // the exact value, not rounded down to 8 ns
    ASSERT_TRUE(dbl.IsDoubleBufScan());
    EXPECT_FLOAT_EQ(
        dbl.HR_GetMaxMinOEFromSegmentAndRefresh(),
        CScanCalculatorEx().GetMaxMinOEFromSegmentAndRefresh(
            240, dbl.ChosenSegments(), dbl.GetGrayLevel(), 10.0f, dbl.m_scanMode, true));
    EXPECT_EQ(dbl.HR_GetMaxBaseRefreshForMulti(4),
              static_cast<int>(std::floor(1e9f / CScanCalculatorEx().FromSegmentToFrameTime(
                                                     dbl.ChosenSegments(), dbl.GetGrayLevel(), 4.0f,
                                                     10.0f, dbl.m_scanMode))));
}

// The four parts of the close time are summed for an SL9739 decoder, kinds
// 0x30, 0x80 and 0x90 and chip 203, and the SL9739 is not raised by option
// bit 0; the HX6158 blanking takes five option bits.
TEST(CloseTime, SumOfTheFourPartsAndHx6158Blanking) {
    const struct {
        uint8_t decoder, option;
        int chip;
        uint16_t want;
    } cases[] = {{0x20, 1, 16, 40},  {0x30, 0, 16, 40}, {0x80, 0, 16, 40},
                 {0x00, 0, 203, 40}, {0x88, 0, 16, 20}, {0x88, 1, 16, 125}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_decodingChip = c.decoder;
        p.m_decodingChipOption = c.option;
        p.m_extraBlank = 20;
        p.SetCloseTimeEnable4051(10);
        p.SetCloseTimeSwitch(10);
        p.SetCloseTimeDisable4051(10);
        p.SetCloseTimeEnd(10);
        EXPECT_EQ(p.GetRcvtCloseTime(), c.want)
            << std::hex << +c.decoder << " " << std::dec << c.chip;
    }
    CHWParamRcvGeneral p;
    p.m_decodingChip = 0x48;
    p.m_decodingChipOption = 0x3F;
    EXPECT_EQ(p.GetHX6158BKTime(), 31u * 40 + 40);
    p.m_decodingChip = 0x50;
    EXPECT_EQ(p.GetHX6158BKTime(), 0u);
}
