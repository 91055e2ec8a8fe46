// Per-colour register fields follow a changed colour order. Expected bytes
// are worked by hand from the field tables.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "HWParamRcvGeneral.h"
#include "SendAndSaveRcvParam.h"

namespace {

// Gives a pack whose bytes hold their own index, modulo 256, so after an exchange the value found
// at a place tells where it came from: 120 at byte 118 means byte 120 was copied there. The tests
// run the exchange on such a pack and compare it with a vector that Moved builds from the same
// numbers, so a byte that moved without being listed fails the comparison too.
template <class Pack>
Pack Numbered() {
    Pack p;
    for (unsigned i = 0; i < sizeof p.data; ++i) p.data[i] = static_cast<uint8_t>(i);
    return p;
}

// Entry 0 belongs to red, 1 to green and 2 to blue, and the value is a colour code with 2 for red,
// 1 for green and 0 for blue. So 2, 1, 0 leaves the colours in place, and 1, 2, 0 pairs red with
// green while blue keeps its own.
void SetSources(CHWParamRcvGeneral& g, int r, int gr, int b) {
    g.m_colorSource[0] = r;
    g.m_colorSource[1] = gr;
    g.m_colorSource[2] = b;
}

// Expected pack: the numbered pack with runs moved (to, from, length).
template <class Pack>
std::vector<uint8_t> Moved(std::initializer_list<std::array<int, 3>> moves) {
    // Runs are copied out of this untouched pack and not out of the result, so an exchange such as
    // {118, 120, 2}, {120, 118, 2} needs no temporary, and the order of the moves does not matter
    // while their targets do not overlap.
    const Pack old = Numbered<Pack>();
    std::vector<uint8_t> out(old.data, old.data + sizeof old.data);
    for (const auto& m : moves) std::memcpy(&out[m[0]], old.data + m[1], m[2]);
    return out;
}

// Vectors compare by content, and gtest prints them when they differ, which a raw array member
// would not give.
template <class Pack>
std::vector<uint8_t> Bytes(const Pack& p) {
    return std::vector<uint8_t>(p.data, p.data + sizeof p.data);
}

// By pull, a colour's entry names the colour it reads from. Four registers take part, each with a
// two-byte word per colour: 118/120/122, 124/126/128, 130/212/214 and 220/222/224. The third is
// split, with red at 130 and green and blue at 212 and 214, so a fixed stride from red would miss
// it.
TEST(ColorExchange, BasicPackRegistersMoveByPull) {
    struct {
        const char* name;
        int src[3];
        std::vector<uint8_t> expected;
    } cases[] = {
        {"default order changes nothing", {2, 1, 0}, Moved<SBasicParamPack>({})},
        {"red and green exchanged",
         {1, 2, 0},
         Moved<SBasicParamPack>({{118, 120, 2},
                                 {120, 118, 2},
                                 {124, 126, 2},
                                 {126, 124, 2},
                                 {130, 212, 2},
                                 {212, 130, 2},
                                 {220, 222, 2},
                                 {222, 220, 2}})},
        // Red from green, green from blue, blue from red.
        {"rotation",
         {1, 0, 2},
         Moved<SBasicParamPack>({{118, 120, 2},
                                 {120, 122, 2},
                                 {122, 118, 2},
                                 {124, 126, 2},
                                 {126, 128, 2},
                                 {128, 124, 2},
                                 {130, 212, 2},
                                 {212, 214, 2},
                                 {214, 130, 2},
                                 {220, 222, 2},
                                 {222, 224, 2},
                                 {224, 220, 2}})},
        {"codes outside 0-2 move nothing", {7, -1, 0}, Moved<SBasicParamPack>({})},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(47);
        SetSources(g, c.src[0], c.src[1], c.src[2]);
        CSendAndSaveRcvParam packs(&g);
        SBasicParamPack p = Numbered<SBasicParamPack>();
        // The exchange works in place, so a colour's old word must be kept before it is
        // overwritten. The rotation case shows this: 118 takes 120's bytes, yet 122 must still
        // receive the old 118.
        packs.ExchangeChipRegisterWhenColorChangedEx(&p);
        EXPECT_EQ(Bytes(p), c.expected) << c.name;
    }
}

// The chip type and the serial flag together decide which registers move and in which direction. A
// rotation is needed to tell the directions apart, because exchanging two colours gives the same
// bytes by push and by pull. With sources 1, 0, 2 a pull fills 118 from 120, while a push sends
// 118 to 120.
TEST(ColorExchange, OlderBasicPackFormMovesTheChipsRegisters) {
    struct {
        const char* name;
        int chip;
        uint8_t serial;
        int src[3];
        std::vector<uint8_t> expected;
    } cases[] = {
        // MBI5153 needs registers 2 and 3 moved as well; register 4 never moves.
        {"three registers by pull",
         47,
         0,
         {1, 2, 0},
         Moved<SBasicParamPack>({{118, 120, 2},
                                 {120, 118, 2},
                                 {124, 126, 2},
                                 {126, 124, 2},
                                 {130, 212, 2},
                                 {212, 130, 2}})},
        {"register 2 only",
         11,
         0,
         {1, 2, 0},
         Moved<SBasicParamPack>({{118, 120, 2}, {120, 118, 2}, {124, 126, 2}, {126, 124, 2}})},
        // A serial chip moves by push: green takes red, blue green, red blue.
        {"serial chip by push",
         17,
         1,
         {1, 0, 2},
         Moved<SBasicParamPack>({{120, 118, 2}, {122, 120, 2}, {118, 122, 2}})},
        {"chip without the new exchange", 21, 0, {1, 2, 0}, Moved<SBasicParamPack>({})},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(c.chip));
        // The serial flag is set apart from the chip type, and the push case is the one that sets
        // it to 1.
        g.m_serialType = c.serial;
        SetSources(g, c.src[0], c.src[1], c.src[2]);
        CSendAndSaveRcvParam packs(&g);
        SBasicParamPack p = Numbered<SBasicParamPack>();
        packs.ExchangeChipRegisterWhenColorChanged(&p);
        EXPECT_EQ(Bytes(p), c.expected) << c.name;
    }
}

// The 2-bit fields sit in bits 0-1 of byte 125 for red, and in bits 6-7 and 4-5 of byte 126 for
// green and blue. Exchanging red and green turns 0xFD into 0xFE, as red gets 2, and 0x8A into
// 0x4A, as green gets 1. The other bits of both bytes have to survive.
TEST(ColorExchange, Ape5054BitFieldsMoveByPush) {
    // Red: 2-bit field 1, 9-bit field 15 (W bits 0, 1, 2, 10); green and blue 0
    // in W; green's 2-bit field 2, blue's 0.
    struct {
        const char* name;
        int src[3];
        uint8_t b125, b126;
        uint8_t w[4];
    } cases[] = {
        // Red and blue exchanged: blue takes 1 and 15 (W bits 30, 31, 16, 24).
        {"red and blue", {0, 1, 2}, 0xFC, 0x9A, {0x00, 0x00, 0x01, 0xC1}},
        // Red and green exchanged: green takes 15 (W bits 23, 8, 9, 17).
        {"red and green", {1, 2, 0}, 0xFE, 0x4A, {0x00, 0x03, 0x82, 0x00}},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(245);
        SetSources(g, c.src[0], c.src[1], c.src[2]);
        CSendAndSaveRcvParam packs(&g);
        SBasicParamPack p = Numbered<SBasicParamPack>();
        p.data[125] = 0xFD;
        p.data[126] = 0x8A;
        // W is the four bytes from 212 read with the lowest byte first: 0x07 sets bits 0, 1 and 2,
        // and 0x04 in the second byte sets bit 10. The bits of a colour's 9-bit field are
        // scattered over W, so the value must be gathered and spread again bit by bit; copying
        // bytes would not do.
        const uint8_t w[4] = {0x07, 0x04, 0x00, 0x00};
        std::memcpy(p.data + 212, w, 4);
        // Kept because the exchange changes the pack in place; the last two checks need the old
        // bytes 118-123 and 220-225.
        SBasicParamPack before = p;
        packs.ExchangeChipRegisterWhenColorChangedEx(&p);
        EXPECT_EQ(p.data[125], c.b125) << c.name;
        EXPECT_EQ(p.data[126], c.b126) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(p.data + 212, p.data + 216),
                  std::vector<uint8_t>(c.w, c.w + 4))
            << c.name;
        // The ordinary registers are not this chip's fields.
        EXPECT_EQ(std::memcmp(p.data + 118, before.data + 118, 6), 0) << c.name;
        EXPECT_EQ(std::memcmp(p.data + 220, before.data + 220, 6), 0) << c.name;
    }
}

// The fields start at byte 4, after the pack's four head bytes. A 6-byte register holds red, green
// and blue words, so the first is 4/6/8 and the second 10/12/14. The block chips instead keep one
// run per colour, 12 bytes at 22/34/46 or 10 bytes at 22/32/42. Their cases use a rotation, so
// push and pull give different bytes.
TEST(ColorExchange, ChipRegisterPlusPackByChipType) {
    struct {
        const char* name;
        int chip, chipEx;
        int src[3];
        std::vector<uint8_t> expected;
    } cases[] = {
        {"MBI5253 moves two registers",
         200,
         0,
         {1, 2, 0},
         Moved<SChipCustomPlusParamPack>({{4, 6, 2}, {6, 4, 2}, {10, 12, 2}, {12, 10, 2}})},
        {"MBI5251 moves three",
         200,
         208,
         {1, 2, 0},
         Moved<SChipCustomPlusParamPack>(
             {{4, 6, 2}, {6, 4, 2}, {10, 12, 2}, {12, 10, 2}, {16, 18, 2}, {18, 16, 2}})},
        // Push: green takes red's block, blue green's, red blue's.
        {"MBI5359 blocks by push",
         199,
         0,
         {1, 0, 2},
         Moved<SChipCustomPlusParamPack>({{34, 22, 12}, {46, 34, 12}, {22, 46, 12}})},
        {"MBI5759 blocks by push, as MBI5359",
         210,
         0,
         {1, 0, 2},
         Moved<SChipCustomPlusParamPack>({{34, 22, 12}, {46, 34, 12}, {22, 46, 12}})},
        {"MBI5850B blocks by pull",
         273,
         0,
         {1, 0, 2},
         Moved<SChipCustomPlusParamPack>({{22, 32, 10}, {32, 42, 10}, {42, 22, 10}})},
        {"DP3263 records",
         116,
         0,
         {0, 1, 2},
         [] {
             auto v = Moved<SChipCustomPlusParamPack>({});
             // In a 4-byte record bytes 1 and 3 are the red and blue ones, and bytes 0 and 2 stay.
             // The first record trades 5 with 7, the last, r = 6, trades 29 with 31.
             for (int r = 0; r < 7; ++r) std::swap(v[4 + 4 * r + 1], v[4 + 4 * r + 3]);
             return v;
         }()},
        {"FM6128 registers and single bytes",
         120,
         0,
         {0, 1, 2},
         [] {
             auto v = Moved<SChipCustomPlusParamPack>({});
             // Eighteen registers of 6 bytes fill bytes 4-111, so the single red, green and blue
             // bytes follow directly at 112-114. With red and blue exchanged, 113 stays.
             for (int r = 0; r < 18; ++r) {
                 std::swap(v[4 + 6 * r], v[8 + 6 * r]);
                 std::swap(v[5 + 6 * r], v[9 + 6 * r]);
             }
             std::swap(v[112], v[114]);
             return v;
         }()},
        {"chip without fields", 17, 0, {1, 2, 0}, Moved<SChipCustomPlusParamPack>({})},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(c.chip));
        // The second chip type separates chips that share the first one: 200 alone moves two
        // registers, while 200 with 208 moves three.
        g.SetChipTypeEx(static_cast<uint16_t>(c.chipEx));
        SetSources(g, c.src[0], c.src[1], c.src[2]);
        CSendAndSaveRcvParam packs(&g);
        SChipCustomPlusParamPack p = Numbered<SChipCustomPlusParamPack>();
        packs.ExchangeChipRegisterWhenColorChanged(&p);
        EXPECT_EQ(Bytes(p), c.expected) << c.name;
    }
}

// Red and blue exchanged (sources 0, 1, 2) on every chip type of the
// register-plus table: the count of records or registers each moves, read
// off the table, and nothing past them.
TEST(ColorExchange, EachChipTypeMovesItsOwnCountOfFields) {
    // A row uses either records or registers, and the unused count of 0 skips its loop. The
    // longest row, 45 records, reaches from byte 4 to byte 183, just before the decoder bytes at
    // 184. For type 124 the 16 registers end at byte 99, so its single bytes begin at 100.
    struct {
        int chip, chipEx;
        int records;    // 4-byte records from byte 4: bytes 1 and 3 trade
        int registers;  // 6-byte registers from byte 4: red and blue words trade
        int single;     // first of the single red, green, blue bytes, or -1
    } cases[] = {
        {71, 0, 15, 0, -1},   {116, 0, 7, 0, -1},  {187, 0, 32, 0, -1}, {272, 0, 32, 0, -1},
        {229, 0, 13, 0, -1},  {193, 0, 45, 0, -1}, {194, 0, 45, 0, -1}, {120, 0, 0, 18, 112},
        {124, 0, 0, 16, 100}, {228, 0, 0, 16, -1}, {200, 0, 0, 2, -1},  {200, 208, 0, 3, -1},
        {218, 0, 0, 4, -1},   {224, 0, 0, 4, -1},  {253, 0, 0, 3, -1},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> want = Moved<SChipCustomPlusParamPack>({});
        for (int r = 0; r < c.records; ++r) std::swap(want[4 + 4 * r + 1], want[4 + 4 * r + 3]);
        for (int r = 0; r < c.registers; ++r) {
            std::swap(want[4 + 6 * r], want[8 + 6 * r]);
            std::swap(want[5 + 6 * r], want[9 + 6 * r]);
        }
        // Green's byte lies between the two and keeps its place; -1 marks a chip type without
        // single bytes.
        if (c.single >= 0) std::swap(want[c.single], want[c.single + 2]);
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(c.chip));
        g.SetChipTypeEx(static_cast<uint16_t>(c.chipEx));
        SetSources(g, 0, 1, 2);
        CSendAndSaveRcvParam packs(&g);
        SChipCustomPlusParamPack p = Numbered<SChipCustomPlusParamPack>();
        packs.ExchangeChipRegisterWhenColorChanged(&p);
        // The whole pack is compared, so a count that is one too high fails as surely as one too
        // low.
        EXPECT_EQ(Bytes(p), want) << c.chip << "/" << c.chipEx;
    }
    // The parameter image's single ICN2055 bytes 109-111, by pull: red from
    // green, green from blue, blue from red.
    CHWParamRcvGeneral g;
    g.SetChipType(193);
    SetSources(g, 1, 0, 2);
    SChipCustomPlusParamPack p = Numbered<SChipCustomPlusParamPack>();
    // The single bytes have their own method, called directly here; the record exchange of the
    // same chip type is not run, so just these three bytes may differ from the numbered pack.
    CSendAndSaveRcvParam(&g).ExchangeICN2055RegWhenColorChanged(&p);
    EXPECT_EQ(Bytes(p),
              Moved<SChipCustomPlusParamPack>({{109, 110, 1}, {110, 111, 1}, {111, 109, 1}}));
}

// The register-plus pack carries the plus and decoder registers and leaves
// in the card's colour order.
TEST(ColorExchange, RegisterPlusPackIsBuiltInTheCardsOrder) {
    CHWParamRcvGeneral g;
    g.SetChipType(116);  // DP3263: seven 4-byte records
    SChipCustomPlus plus{};
    for (int i = 0; i < 256; ++i) plus.data[i] = static_cast<uint8_t>(i);
    g.SetChipCustomPlus(plus);
    // The expected bytes come from what the configuration holds after the set call, not from the
    // array passed in.
    const SChipCustomPlus own = g.GetChipCustomPlus();
    // The values run from 0x40 to 0x8B, so they fit a byte without wrapping.
    for (int k = 0; k < 76; ++k) g.m_pDecodeParam->data[k] = static_cast<uint8_t>(0x40 + k);
    SetSources(g, 0, 1, 2);
    SChipCustomPlusParamPack p{};
    // Head bytes 0 and 3 are filled before the call and checked after it, because the builder must
    // leave them as the caller set them.
    p.data[0] = 5;
    p.data[3] = 1;
    ASSERT_EQ(CSendAndSaveRcvParam(&g).GetChipCustomPlusParamPack(&p), 0u);
    // The pack is 4 head bytes, 180 plus bytes at 4-183 and 76 decoder bytes at 184-259. Offsets
    // in this vector lack the head, so the first record trades bytes 1 and 3 here, which are 5 and
    // 7 in the pack.
    std::vector<uint8_t> want(own.data, own.data + 180);
    for (int r = 0; r < 7; ++r) std::swap(want[4 * r + 1], want[4 * r + 3]);
    EXPECT_EQ(std::vector<uint8_t>(p.data + 4, p.data + 184), want);
    for (int k = 0; k < 76; ++k) ASSERT_EQ(p.data[184 + k], 0x40 + k) << k;
    EXPECT_EQ(p.data[0], 5);
    EXPECT_EQ(p.data[3], 1);
}

}  // namespace
