// Void-point table, pixel order and its inverse as the packs carry them.
// Expected bytes are worked by hand from the pack layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"

namespace {

std::vector<uint8_t> Range(const uint8_t* p, int n) {
    return std::vector<uint8_t>(p, p + n);
}

TEST(VoidTablePack, RunPatternsAndTheCustomMap) {
    struct {
        uint32_t a, b;
        std::vector<uint8_t> first;
    } cases[] = {
        {7, 1, {0x02, 0x02, 0x02, 0x02}},  // the defaults
        {1, 1, {0xAA, 0xAA, 0xAA, 0xAA}},
        {3, 2, {0x30, 0x8C, 0x62, 0x18}},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.m_voidPointMode = 1;
        g.m_voidPointParam[0] = c.a;
        g.m_voidPointParam[1] = c.b;
        CSendAndSaveRcvParam packs(&g);
        SVoidPointPack p{};
        p.data[0] = 16;
        ASSERT_EQ(packs.GetVoidTablePack(&p), RC_OK);
        EXPECT_EQ(Range(p.data + 4, 4), c.first) << c.a << "," << c.b;
        if (c.a == c.b || c.a == 7) {
            // Periodic in whole bytes: every byte is the same.
            for (int i = 4; i < 1028; ++i) ASSERT_EQ(p.data[i], c.first[0]) << i;
        }
        EXPECT_EQ(p.data[0], 16);
    }

    CHWParamRcvGeneral g;
    CSendAndSaveRcvParam packs(&g);
    SVoidPointPack p{};
    g.m_voidPointMode = 0;
    EXPECT_EQ(packs.GetVoidTablePack(&p), RC_GENERAL_FAILURE);
    EXPECT_EQ(Range(p.data, 1028), std::vector<uint8_t>(1028, 0));
    g.m_voidPointMode = 2;
    for (int i = 0; i < 4096; ++i) g.m_voidPointMap[i] = static_cast<uint8_t>(i * 3);
    ASSERT_EQ(packs.GetVoidTablePack(&p), RC_OK);
    EXPECT_EQ(p.data[4 + 1023], static_cast<uint8_t>(1023 * 3));
    EXPECT_EQ(packs.GetVoidTablePack(nullptr), RC_GENERAL_FAILURE);
}

// Entry k of the pixel order: scan line k / 256, position k.
void NumberPixels(CHWParamRcvGeneral& g) {
    for (int k = 0; k < 16384; ++k) {
        SPixelSequence e{static_cast<uint8_t>(k / 256), static_cast<uint16_t>(k)};
        g.SetPixelSequence(k, &e);
    }
}

std::vector<SPixelSequencePack> Packs(int n) {
    std::vector<SPixelSequencePack> p(static_cast<size_t>(n));
    for (auto& x : p) {
        std::memset(x.data, 0, sizeof x.data);
        x.data[0] = 3;
    }
    return p;
}

TEST(PixelSequencePacks, CountAndEntryForm) {
    CHWParamRcvGeneral g;
    g.m_moduleWidth = 64;
    g.m_moduleHeight = 32;
    NumberPixels(g);
    CSendAndSaveRcvParam packs(&g);
    auto p = Packs(64);
    unsigned count = 64;
    ASSERT_EQ(packs.GetPixelSequencePacks(p.data(), &count), RC_OK);
    EXPECT_EQ(count, 8u);  // 2048 pixels
    // Entry 300: line 1, position 300 (01 2C), in pack 1 at entry 44.
    EXPECT_EQ(p[1].data[3], 1);
    EXPECT_EQ(Range(p[1].data + 4 + 3 * 44, 3), (std::vector<uint8_t>{0x01, 0x01, 0x2C}));
    EXPECT_EQ(p[8].data[3], 0);  // beyond the count: untouched

    count = 3;  // the caller's room bounds the count
    ASSERT_EQ(packs.GetPixelSequencePacks(p.data(), &count), RC_OK);
    EXPECT_EQ(count, 3u);
}

TEST(PixelSequencePacks, Sm16188pRowsAndColumnsAreTurned) {
    struct {
        uint32_t dir;
        uint16_t w, h;
        std::vector<int> order;  // original entry sent at each place
    } cases[] = {
        {0, 4, 2, {3, 2, 1, 0, 7, 6, 5, 4}},  // each row reversed
        {2, 2, 3, {5, 4, 3, 2, 1, 0}},        // column-major: turned by 180
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(180);
        g.SetLineDir(c.dir);
        g.m_moduleWidth = c.w;
        g.m_moduleHeight = c.h;
        NumberPixels(g);
        CSendAndSaveRcvParam packs(&g);
        auto p = Packs(1);
        unsigned count = 1;
        ASSERT_EQ(packs.GetPixelSequencePacks(p.data(), &count), RC_OK);
        for (size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(p[0].data[4 + 3 * i + 2], c.order[i]) << c.dir << " " << i;
        // The configuration's own table is not changed.
        const uint16_t first = g.GetPixelSequence(0)->pos;  // packed field: copy
        EXPECT_EQ(first, 0);
    }
}

TEST(PixelSequencePacks, OneFrameDelayCarriesTheInverseOrder) {
    const int saved = g_GetCustomID();
    g_SetCustomID(13);
    CHWParamRcvGeneral g;
    g.m_basicSwitch16 = true;
    g.SetLineDir(3);
    g.m_moduleWidth = 2;
    g.m_moduleHeight = 2;
    g.m_scanMode = 1;  // one scan line of 4 points
    for (int k = 0; k < 4; ++k) {
        SPixelSequence e{0, static_cast<uint16_t>(k)};
        g.SetPixelSequence(k, &e);
    }
    CSendAndSaveRcvParam packs(&g);
    auto p = Packs(1);
    unsigned count = 1;
    const uint32_t rc = packs.GetPixelSequencePacks(p.data(), &count);
    g_SetCustomID(saved);
    ASSERT_EQ(rc, RC_OK);
    // Places 0-3 hold the pixel (row, column) that the card puts there.
    EXPECT_EQ(Range(p[0].data + 4, 12), (std::vector<uint8_t>{0x00, 0x00, 0x01, 0x00, 0x01, 0x01,
                                                              0x00, 0x00, 0x00, 0x00, 0x01, 0x00}));
}

TEST(PixelSequencePacks, OneFrameDelayOtherLineDirections) {
    // 2 x 2 module, one scan line of 4, entry k = {0, k}. Direction 2 puts
    // entry x * 2 + y at row 1 - y, column x; directions 0 and 1 leave the
    // layout zero, so every pixel names place 0 and the last one stays.
    struct {
        uint32_t dir;
        std::vector<uint8_t> places;
    } cases[] = {
        {2, {0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01}},
        {0, {0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {1, {0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    };
    const int saved = g_GetCustomID();
    g_SetCustomID(13);
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.m_basicSwitch16 = true;
        g.SetLineDir(c.dir);
        g.m_moduleWidth = 2;
        g.m_moduleHeight = 2;
        g.m_scanMode = 1;
        for (int k = 0; k < 4; ++k) {
            SPixelSequence e{0, static_cast<uint16_t>(k)};
            g.SetPixelSequence(k, &e);
        }
        CSendAndSaveRcvParam packs(&g);
        auto p = Packs(1);
        unsigned count = 1;
        EXPECT_EQ(packs.GetPixelSequencePacks(p.data(), &count), RC_OK) << c.dir;
        EXPECT_EQ(Range(p[0].data + 4, 12), c.places) << c.dir;
    }
    g_SetCustomID(saved);
}

TEST(AntiPixelPacks, VoidPlacesAreSkippedAndUnusedEntriesMarked) {
    CHWParamRcvGeneral g;
    g.m_moduleWidth = 4;
    g.m_moduleHeight = 2;
    g.m_scanMode = 2;            // one scan length 4
    g.m_voidPointCount = 1;      // extra length 5
    g.m_voidPointMap[0] = 0x08;  // place 1 is void
    g.SetLineDir(0);
    for (int k = 0; k < 8; ++k) {
        SPixelSequence e{static_cast<uint8_t>(k / 4), static_cast<uint16_t>(k % 4)};
        g.SetPixelSequence(k, &e);
    }
    CSendAndSaveRcvParam packs(&g);
    std::vector<SAntiPixelSequencePack> p(2);
    for (auto& x : p) {
        std::memset(x.data, 0, sizeof x.data);
        x.data[0] = 131;
    }
    int count = 0;
    ASSERT_EQ(packs.GetAntiPixelSequencePack(p.data(), &count), RC_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(p[0].data[3], 0);
    EXPECT_EQ(Range(p[0].data + 6, 2), (std::vector<uint8_t>{0x00, 0x08}));  // 4 x 2
    // Row y, column x lands at place {0, 2, 3, 4}[x] + 5y as (x >> 5, x * 8, y);
    // places 1 and 6 stay marked unused.
    EXPECT_EQ(Range(p[0].data + 8, 30),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00,
                                    0x10, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0x01, 0xC0, 0x00,
                                    0x00, 0x00, 0x08, 0x01, 0x00, 0x10, 0x01, 0x00, 0x18, 0x01}));
    EXPECT_EQ(p[0].data[38], 0);  // entries beyond 2 x 5 are not touched
    EXPECT_EQ(packs.GetAntiPixelSequencePack(nullptr, &count), RC_BAD_ARGUMENT);
    EXPECT_EQ(packs.GetAntiPixelSequencePack(p.data(), nullptr), RC_BAD_ARGUMENT);
}

TEST(AntiPixelPacks, ColumnLinesNameTheColumnInTheGroupByte) {
    // 2 x 3 module read down its columns (entry k = x * 3 + y), scan 1, no
    // void points: pixel k sits at place 5 - k and is entered with a = its
    // column, b = its row: (b >> 5, b * 8, a).
    for (uint32_t dir : {2u, 3u}) {
        CHWParamRcvGeneral g;
        g.m_moduleWidth = 2;
        g.m_moduleHeight = 3;
        g.m_scanMode = 1;
        g.SetLineDir(dir);
        for (int k = 0; k < 6; ++k) {
            SPixelSequence e{0, static_cast<uint16_t>(5 - k)};
            g.SetPixelSequence(k, &e);
        }
        CSendAndSaveRcvParam packs(&g);
        std::vector<SAntiPixelSequencePack> p(1);
        std::memset(p[0].data, 0, sizeof p[0].data);
        p[0].data[0] = 131;
        int count = 0;
        ASSERT_EQ(packs.GetAntiPixelSequencePack(p.data(), &count), RC_OK);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(Range(p[0].data + 6, 2), (std::vector<uint8_t>{0x00, 0x06})) << dir;
        EXPECT_EQ(Range(p[0].data + 8, 18),
                  (std::vector<uint8_t>{0x00, 0x10, 0x01, 0x00, 0x08, 0x01, 0x00, 0x00, 0x01, 0x00,
                                        0x10, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00}))
            << dir;
        EXPECT_EQ(p[0].data[26], 0) << dir;
    }
}

TEST(AntiPixelPacks, MoreThanTheFlashHoldsIsRefused) {
    // 128 x 128 pixels at scan 1: 16384 places, 64 packs fit; one void
    // point more per line needs a 65th pack.
    CHWParamRcvGeneral g;
    g.m_moduleWidth = 128;
    g.m_moduleHeight = 128;
    g.m_scanMode = 1;
    g.m_voidPointCount = 1;
    CSendAndSaveRcvParam packs(&g);
    std::vector<SAntiPixelSequencePack> p(64);
    int count = -1;
    EXPECT_EQ(packs.GetAntiPixelSequencePack(p.data(), &count), RC_CANNOT_SERVE);
    EXPECT_EQ(count, -1);
}

TEST(AntiPixelPacks, WideColumnsKeepSixHighBits) {
    // Column 1100: 1100 >> 5 = 34, 1100 * 8 = 8800 -> 0x60; row 300 -> 44.
    // Column 2047 gives 63 and 0xF8. Scan 0, position 0: entry 0.
    CHWParamRcvGeneral g;
    CSendAndSaveRcvParam packs(&g);
    std::vector<SAntiPixelSequencePack> p(1);
    std::memset(p[0].data, 0, sizeof p[0].data);
    SPixelSequence e{0, 0};
    packs.SetAntiPixelPackInfo(300, 1100, &e, p.data());
    EXPECT_EQ(Range(p[0].data + 8, 3), (std::vector<uint8_t>{34, 0x60, 44}));
    packs.SetAntiPixelPackInfo(1, 2047, &e, p.data());
    EXPECT_EQ(Range(p[0].data + 8, 3), (std::vector<uint8_t>{63, 0xF8, 1}));
    packs.SetAntiPixelPackInfo(1, 5, nullptr, p.data());  // nothing
    EXPECT_EQ(Range(p[0].data + 8, 3), (std::vector<uint8_t>{63, 0xF8, 1}));
}

}  // namespace
