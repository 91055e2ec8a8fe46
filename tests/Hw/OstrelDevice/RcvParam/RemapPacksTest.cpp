// Data remapping sheet packs and flash image: the manager's head values and
// table placed as the layouts say, one pack per 512 entries.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "DataRemappingManager.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"

namespace {

// Checks two encodings of one remapping sheet against a reference that CDataRemappingManager
// generates from the same configuration. For each module width, the pack builder and the flash
// image builder run on that configuration, and their head bytes and table bytes are compared with
// the manager's getters. Buffers are filled with known values first, so bytes a builder leaves
// alone can be told from bytes it writes. A second test gives a line too long for the sheet and
// expects both builders to refuse.
uint16_t BE16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
uint16_t LE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

TEST(RemapPacks, PacksAndImageCarryTheManagersSheet) {
    for (int width : {32, 64, 128}) {
        CHWParamRcvGeneral g;
        g.m_moduleWidth = static_cast<uint16_t>(width);
        // The sheet the configuration's manager builds, for comparison.
        CDataRemappingManager ref;
        ref.SetParam(&g);
        ref.SetRemappingSize(0);
        ref.GenerateDataRemapping();
        // The cap keeps the later memcmp calls inside the manager's table when the pixel count
        // exceeds it.
        const unsigned entries = std::min<unsigned>(ref.GetDataRemappingTablePixelCount(),
                                                    CDataRemappingManager::kTableEntries);
        if (width == 32) {
            ASSERT_GT(entries, 0u);  // the comparison is not empty
        }

        CSendAndSaveRcvParam packs(&g);
        // A full sheet of 2048 entries takes four packs, so eight leave room.
        std::vector<SDataRemappingTablePack> p(8);
        for (auto& x : p) {
            std::memset(x.data, 0, sizeof x.data);
            // These head bytes belong to the caller; the checks on d[0] and d[3] show that the
            // builder keeps them.
            x.data[0] = 65;
            x.data[3] = x.data[4] = 0xFF;
        }
        int count = -1;
        ASSERT_EQ(packs.GetDataRemappingSheetPack(p.data(), &count, 0), RC_OK);
        EXPECT_EQ(count, static_cast<int>((entries + 511) / 512)) << width;
        for (int i = 0; i < count; ++i) {
            const uint8_t* d = p[i].data;
            EXPECT_EQ(d[0], 65);
            EXPECT_EQ(d[3], 0xFF);
            EXPECT_EQ(d[5], i);
            EXPECT_EQ(d[6], ref.GetGatheringWay());
            EXPECT_EQ(BE16(d + 22), ref.GetMaxSegSize());
            EXPECT_EQ(BE16(d + 24), ref.GetLastSegSize());
            EXPECT_EQ(BE16(d + 26), ref.GetPXNumBeforeMap());
            EXPECT_EQ(BE16(d + 28), ref.GetPXNumAfterMap());
            // Entries take two bytes each, so the last pack may be partly filled: 700 entries give
            // two packs, and pack 1 compares 1400 - 1024 = 376 bytes.
            const unsigned n = std::min(1024u, 2 * entries - 1024 * i);
            EXPECT_EQ(std::memcmp(d + 30, ref.GetRemappingTable() + 1024 * i, n), 0) << i;
        }

        std::unique_ptr<SRcvDataRemappingSheetBufForSPIFlash> img(
            new SRcvDataRemappingSheetBufForSPIFlash);
        std::memset(img.get(), 0xAB, sizeof *img);
        ASSERT_EQ(packs.GetRcvDataRemappingSheetBufForSPIFlash(img.get(), 0), RC_OK);
        const uint8_t* d = img->data;
        EXPECT_EQ(d[0], ref.GetGatheringWay());
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(d[i], 0) << i;
        EXPECT_EQ(d[9], 0xAB);  // bytes 9-15 are not written
        EXPECT_EQ(BE16(d + 16), ref.GetMaxSegSize());
        EXPECT_EQ(BE16(d + 22), ref.GetPXNumAfterMap());
        EXPECT_EQ(std::memcmp(d + 4096, ref.GetRemappingTable(), 2 * entries), 0);
        EXPECT_EQ(LE16(d + 65536), 0);
        // 16 head pages plus one page per 128 entries.
        EXPECT_EQ(LE16(d + 65538), 16 + (entries + 127) / 128) << width;
    }
    CHWParamRcvGeneral g;
    CSendAndSaveRcvParam packs(&g);
    int count = 0;
    // The two builders report a null output with different codes.
    EXPECT_EQ(packs.GetDataRemappingSheetPack(nullptr, &count, 0), RC_BAD_ARGUMENT);
    EXPECT_EQ(packs.GetRcvDataRemappingSheetBufForSPIFlash(nullptr, 0), RC_NULL_OUTPUT);
}

// A vertical line of 3000 slots is longer than the 2048 the sheet holds: no
// sheet, and both builders say so instead of answering success with none.
TEST(RemapPacks, ALineLongerThanTheSheetIsAFailure) {
    CHWParamRcvGeneral g;
    g.m_moduleWidth = 64;
    g.m_moduleHeight = 32;
    g.m_scanMode = 32;
    g.m_lineDir = 2;
    g.m_maxWidth = 3000;
    CSendAndSaveRcvParam packs(&g);
    std::vector<SDataRemappingTablePack> p(8);
    int count = -1;
    EXPECT_EQ(packs.GetDataRemappingSheetPack(p.data(), &count, 0), RC_CANNOT_SERVE);
    // Starting from -1, a zero proves that the count is reset on failure too.
    EXPECT_EQ(count, 0);
    std::unique_ptr<SRcvDataRemappingSheetBufForSPIFlash> img(
        new SRcvDataRemappingSheetBufForSPIFlash);
    std::memset(img.get(), 0xAB, sizeof *img);
    EXPECT_EQ(packs.GetRcvDataRemappingSheetBufForSPIFlash(img.get(), 0), RC_CANNOT_SERVE);
    EXPECT_EQ(img->data[0], 0xAB);
    // Two untouched fill bytes read as 0xABAB, so no page count was written for the refused sheet.
    EXPECT_EQ(LE16(img->data + 65538), 0xABAB);
}

}  // namespace
