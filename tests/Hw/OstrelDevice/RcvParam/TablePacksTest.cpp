// Gamma table packs with the screen-shake compensation, void-line and
// inverse void-line packs, and the module-position pack: each pack's kind,
// index and cut as the layouts give them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"

namespace {

// Checks the packs CSendAndSaveRcvParam builds by comparing their bytes with the source tables of
// the same CHWParamRcvGeneral. The packer works on the caller's configuration object, so a test
// may change a setting after constructing it and call again. Packs are prepared by the caller,
// mostly zeroed, which makes bytes written past a piece visible. Gamma entries are three bytes
// with the high byte first, so 00 03 E8 reads as 1000.
uint32_t Get24(const uint8_t* p) {
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}
// Bits from 24 up are dropped, so a value must stay below 0x1000000 to come back unchanged through
// Get24. For example, 255000 is stored as 03 E4 18.
void Put24(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 16);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v);
}

// Byte 0 is set here because the gamma tests expect it to be 118 still after the packer has run.
std::vector<SGamaTablePackEx> GammaPacks(int n) {
    std::vector<SGamaTablePackEx> p(static_cast<size_t>(n));
    for (auto& x : p) {
        std::memset(x.data, 0, sizeof x.data);
        x.data[0] = 118;
    }
    return p;
}

// A configuration whose edited 8-bit table holds byte i at position i.
void NumberedEdited8(CHWParamRcvGeneral& g) {
    g.SetUseModifiedGamma8bit(true);
    // The 2304 bytes are three colours of 256 three-byte entries. Values wrap at 256: position 37
    // gets 260, stored as 4.
    for (int i = 0; i < 2304; ++i) g.m_pGamma8Edit[i] = static_cast<uint8_t>(i * 7 + 1);
}

TEST(GammaPacks, EightBitSetCutInThreePacks) {
    CHWParamRcvGeneral g;
    NumberedEdited8(g);
    std::vector<uint8_t> table(2304);
    g.Get8bitGammaTalbe(table.data());  // the table the packs must carry
    CSendAndSaveRcvParam packs(&g);
    auto p = GammaPacks(3);
    std::memset(p[1].data + 600, 0x55, 10);  // stale bytes the cut clears
    // The packs are filled through the argument; a null return accompanies a successful cut and is
    // no sign of failure.
    EXPECT_EQ(packs.Get8bitGamaTablePack(p.data()), nullptr);
    // The pieces start at 0, 1152 and 1728. The first carries all of red (768 bytes) plus 64
    // entries each of green and blue (192 + 192); the others carry the remaining 192 entries of
    // green and of blue.
    const int length[3] = {1152, 576, 576};
    int at = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p[i].data[0], 118);
        EXPECT_EQ(p[i].data[3], i);
        EXPECT_EQ(p[i].data[4], 0);
        EXPECT_EQ(p[i].data[5], 0);
        EXPECT_EQ(std::memcmp(p[i].data + 7, table.data() + at, length[i]), 0) << i;
        // The data area ends at 7 + 1152 = 1159, so the two short packs must be zero from byte 583
        // on, including the stale bytes set above.
        for (int b = 7 + length[i]; b < 1159; ++b) ASSERT_EQ(p[i].data[b], 0) << i << "@" << b;
        at += length[i];
    }
}

TEST(GammaPacks, HighRefreshSendsTheFixedFirstPack) {
    CHWParamRcvGeneral g;  // chip 0 with scan method 2: high refresh applies
    // The edited table is switched on to show that high refresh takes precedence over it.
    NumberedEdited8(g);
    g.m_bHighRefresh = true;
    CSendAndSaveRcvParam packs(&g);
    auto p = GammaPacks(3);
    p[1].data[10] = 0x42;
    packs.Get8bitGamaTablePack(p.data());
    for (int b = 7; b < 1159; ++b) {
        // These are entry 0 of red, green and blue: table offsets 0, 768 and 960 plus the 7 head
        // bytes. Every other entry is at full scale.
        const bool levelZero =
            (b >= 7 && b <= 9) || (b >= 775 && b <= 777) || (b >= 967 && b <= 969);
        ASSERT_EQ(p[0].data[b], levelZero ? 0 : 0xFF) << b;
    }
    EXPECT_EQ(p[1].data[10], 0x42);  // packs 1 and 2 stay as the caller left them
}

TEST(GammaPacks, DeepTablesAndTheirKinds) {
    CHWParamRcvGeneral g;
    CSendAndSaveRcvParam packs(&g);
    struct {
        const char* name;
        // Count times piece is the whole table: 8 x 1152 = 9216 bytes for 1024 entries in three
        // colours, 48 x 768 = 36864 for 4096. A piece of 0 turns the tail check off.
        int count, piece, depth, kind;
        // Each row sets exactly one of the two member pointers, because the HDR calls take an
        // extra flag. That flag selects kind 3 instead of 2.
        uint8_t* (CSendAndSaveRcvParam::*plain)(SGamaTablePackEx*);
        uint8_t* (CSendAndSaveRcvParam::*hdr)(SGamaTablePackEx*, bool);
        bool hlg;
    } cases[] = {
        {"10-bit", 8, 1152, 2, 0, &CSendAndSaveRcvParam::Get10BitGamaTablePack, nullptr, false},
        {"12-bit", 48, 768, 4, 0, &CSendAndSaveRcvParam::Get12BitGamaTablePack, nullptr, false},
        {"HDR 10-bit", 8, 1152, 2, 2, nullptr, &CSendAndSaveRcvParam::GetHDR10bitGamaTablePack,
         false},
        {"HLG 12-bit", 48, 768, 4, 3, nullptr, &CSendAndSaveRcvParam::GetHDR12bitGamaTablePack,
         true},
        {"HLG 8-bit", 3, 0, 0, 3, nullptr, &CSendAndSaveRcvParam::GetHDR8bitGamaTablePack, true},
    };
    for (const auto& c : cases) {
        auto p = GammaPacks(c.count);
        if (c.plain)
            (packs.*c.plain)(p.data());
        else
            (packs.*c.hdr)(p.data(), c.hlg);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(p[i].data[0], 118) << c.name;
            EXPECT_EQ(p[i].data[3], i) << c.name;
            EXPECT_EQ(p[i].data[4], c.depth) << c.name;
            EXPECT_EQ(p[i].data[5], c.kind) << c.name;
            EXPECT_EQ(p[i].data[6], 0) << c.name;
            if (c.piece) {
                for (int b = 7 + c.piece; b < 1159; ++b)
                    ASSERT_EQ(p[i].data[b], 0) << c.name << " " << i << "@" << b;
            }
        }
    }
}

TEST(GammaPacks, ScreenShakeCompensationOfTheFirstColour) {
    CHWParamRcvGeneral g;
    g.m_screenShake = 0x80 | 5;  // enabled, type 6
    g.m_imageByte2 = 1;
    CSendAndSaveRcvParam packs(&g);
    // One unit of an entry that uses only the top GetEditGammaBitsExtend() bits of its 24. A
    // result of 16, for instance, would give 1 << 8 = 256.
    const uint32_t k = 1u << (24 - g.GetEditGammaBitsExtend());

    std::vector<uint8_t> t8(2304, 0);
    for (int i = 0; i < 256; ++i) Put24(&t8[3 * i], 1000u * i);
    // Entries 10 and 11 show that the sum is cut to 24 bits and not clamped at FFFFFF.
    Put24(&t8[3 * 10], 0x1000000u - k);      // wraps to 0
    Put24(&t8[3 * 11], 0x1000000u - k + 5);  // wraps to 5
    packs.CalGammaTableAfterCompensation(t8.data(), 2304);
    EXPECT_EQ(Get24(&t8[0]), 0u);             // first entry unchanged
    EXPECT_EQ(Get24(&t8[3 * 255]), 255000u);  // last entry unchanged
    EXPECT_EQ(Get24(&t8[3 * 1]), 1000u + k);
    EXPECT_EQ(Get24(&t8[3 * 10]), 0u);
    EXPECT_EQ(Get24(&t8[3 * 11]), 5u);
    // Green and blue take the compensated red in the 8-bit order.
    EXPECT_EQ(std::memcmp(&t8[768], &t8[0], 192), 0);
    EXPECT_EQ(std::memcmp(&t8[960], &t8[0], 192), 0);
    // Green and blue started as zeros, so equality proves the copy. Entries 64 to 255 lie apart
    // from the first 64, at 1152 for green and 1728 for blue.
    EXPECT_EQ(std::memcmp(&t8[1152], &t8[192], 576), 0);
    EXPECT_EQ(std::memcmp(&t8[1728], &t8[192], 576), 0);

    // The 12-bit table keeps its own blue.
    std::vector<uint8_t> t12(36864, 0x11);
    // The size selects the layout: 36864 bytes hold three unbroken colours of 12288 bytes, with
    // green at 12288 and blue at 24576.
    packs.CalGammaTableAfterCompensation(t12.data(), 36864);
    EXPECT_EQ(std::memcmp(&t12[12288], &t12[0], 12288), 0);
    EXPECT_EQ(t12[24576], 0x11);
    // Entry 0 is left alone in any colour, so entry 100 is the telling one: blue keeps its value
    // while red gains k.
    EXPECT_EQ(Get24(&t12[24576 + 3 * 100]), 0x111111u);
    EXPECT_EQ(Get24(&t12[3 * 100]), 0x111111u + k);

    // Other sizes, no compensation value, or another shake type change nothing.
    std::vector<uint8_t> other(1000, 0x22);
    packs.CalGammaTableAfterCompensation(other.data(), 1000);
    EXPECT_EQ(other, std::vector<uint8_t>(1000, 0x22));
    // Bit 0x80 stays set, so only the type differs from the earlier calls.
    g.m_screenShake = 0x80 | 1;
    std::vector<uint8_t> t(2304, 0x33);
    packs.CalGammaTableAfterCompensation(t.data(), 2304);
    EXPECT_EQ(t, std::vector<uint8_t>(2304, 0x33));
}

// The head names the depth of the video source and whether the edited
// table of that depth, and no other, is in use.
TEST(GammaPacks, HeadInfoNamesTheEditedTableOfTheVideoDepth) {
    struct {
        uint8_t source;  // GetVideoSoureBit
        uint8_t depth;   // byte 2
        int edited;      // 8, 10 or 12: the flag byte 4 follows
    } cases[] = {{4, 2, 12}, {2, 1, 10}, {0, 0, 8}, {1, 0, 8}};
    // Sources 0 and 1 both count as 8-bit.
    for (const auto& c : cases) {
        for (bool on : {true, false}) {
            CHWParamRcvGeneral g;
            g.m_videoDepthCode = c.source;
            g.m_basicSwitch15 = on;
            // Only the named depth's flag is on, or only the other two.
            g.SetUseModifiedGamma8bit((c.edited == 8) == on);
            g.SetUseModifiedGamma10bit((c.edited == 10) == on);
            // With edited = 12 and on = false, the 8-bit and 10-bit flags are set and the 12-bit
            // flag is clear, so byte 4 must be 0 although two edited tables are in use.
            g.SetUseModifiedGamma12bit((c.edited == 12) == on);
            GammaTableHeadInfo head{};
            ASSERT_EQ(CSendAndSaveRcvParam(&g).GetGammaTableHeadInfo(&head), RC_OK);
            EXPECT_EQ(head.data[1], on ? 1 : 0) << int(c.source);
            EXPECT_EQ(head.data[2], c.depth) << int(c.source);
            EXPECT_EQ(head.data[4], on ? 1 : 0) << int(c.source) << " " << on;
        }
    }
    EXPECT_EQ(CSendAndSaveRcvParam(nullptr).GetGammaTableHeadInfo(nullptr), RC_NULL_OUTPUT);
}

TEST(VoidLinePacks, PiecesOfTheCustomTableAndItsInverse) {
    for (uint16_t maxWidth : {64, 2048}) {  // 2048: large load, four and eight packs
        CHWParamRcvGeneral g;
        g.SetMaxWidth(maxWidth);
        g.m_bCustomVoidLine = true;
        // The value rises every 16 bytes and reaches 255 at the end without repeating, so each
        // 1024-byte piece is distinct: the one at 2048 starts with 128.
        for (int i = 0; i < 4096; ++i) g.m_pVoidLineData[i] = static_cast<uint8_t>(i / 16);
        CSendAndSaveRcvParam packs(&g);
        std::vector<SVoidLineInfoPack> v(4);
        for (auto& x : v) std::memset(x.data, 0, sizeof x.data);
        unsigned count = 0;
        ASSERT_EQ(packs.GetVoidLineInfoPacks(v.data(), &count), RC_OK);
        ASSERT_EQ(count, g.IsSupportLargeLoad() ? 4u : 2u);
        // The table has two halves of 2048 bytes. The first two packs carry the start of each
        // half, which is all a small load sends; a large load adds the rest of each half.
        const int from[4] = {0, 2048, 1024, 3072};
        for (unsigned i = 0; i < count; ++i) {
            EXPECT_EQ(v[i].data[3], i);
            EXPECT_EQ(std::memcmp(v[i].data + 8, g.m_pVoidLineData + from[i], 1024), 0) << i;
            EXPECT_EQ(v[i].data[1032], 0);
        }

        std::vector<uint8_t> inverse(8192, 0);
        g.GetAntiVoidLineParam(inverse.data());
        std::vector<SAntiVoidLineInfoPack> a(8);
        for (auto& x : a) std::memset(x.data, 0, sizeof x.data);
        ASSERT_EQ(packs.GetAntiVoidLineInfoPacks(a.data(), &count), RC_OK);
        ASSERT_EQ(count, g.IsSupportLargeLoad() ? 8u : 4u);
        // Same scheme with halves of 4096 bytes: four packs cover the first 2048 bytes of each
        // half, and the next four the remainder.
        const int afrom[8] = {0, 1024, 4096, 5120, 2048, 3072, 6144, 7168};
        for (unsigned i = 0; i < count; ++i)
            EXPECT_EQ(std::memcmp(a[i].data + 8, inverse.data() + afrom[i], 1024), 0) << i;
        // The counts above follow IsSupportLargeLoad itself; this check makes sure the eight-pack
        // form really ran.
        if (maxWidth == 2048) {
            EXPECT_EQ(count, 8u);
        }
    }
}

TEST(VoidLinePacks, RegularVoidLinesAreWrittenIntoTheTableFirst) {
    // Rows: start 0, a void row every 16 real rows, 64 rows high: 4 void
    // rows, counts 1 for rows 0-15, 2, 3, then 4 from row 48 on.
    CHWParamRcvGeneral g;
    g.SetMaxHeight(64);
    g.m_voidLine = 1;
    g.m_voidLineSpacing = 16;
    g.m_voidLineFlag = 0;
    CSendAndSaveRcvParam packs(&g);
    std::vector<SVoidLineInfoPack> v(4);
    for (auto& x : v) std::memset(x.data, 0, sizeof x.data);
    unsigned count = 0;
    ASSERT_EQ(packs.GetVoidLineInfoPacks(v.data(), &count), RC_OK);
    ASSERT_EQ(count, 2u);
    for (int k = 0; k < 1024; ++k) {
        // Positions beyond the 64 rows keep the last count, so k = 1023 still expects 4.
        const uint8_t want = static_cast<uint8_t>(k < 48 ? k / 16 + 1 : 4);
        ASSERT_EQ(v[0].data[8 + k], want) << k;
        ASSERT_EQ(v[1].data[8 + k], 0) << k;
    }
    EXPECT_FALSE(g.m_bCustomVoidLine);
    // Building the packs also updates the configuration: 64 real rows plus 4 void rows give 68.
    // The custom flag above stays clear even though the table was written.
    EXPECT_EQ(g.m_maxHeightWithVoid, 68);
}

TEST(ModulePosPack, CustomOrDefaultPositions) {
    CHWParamRcvGeneral g;
    CSendAndSaveRcvParam packs(&g);
    SModulePosPack p;
    std::memset(p.data, 0, sizeof p.data);
    g.m_bCustomModulePos = true;
    EXPECT_EQ(packs.GetModulePosPack(&p), RC_GENERAL_FAILURE);  // empty custom list
    g.m_customModulePosCount = 3;
    // All 64 records are numbered although the count is 3, which shows that the copy does not stop
    // at the count. A record takes 10 bytes, so the last begins at 27 + 630 = 657.
    for (int i = 0; i < 64; ++i) g.m_customModulePos[i].group = static_cast<uint8_t>(i);
    ASSERT_EQ(packs.GetModulePosPack(&p), RC_OK);
    EXPECT_EQ(p.data[10], 3);
    EXPECT_EQ(p.data[27], 0);
    EXPECT_EQ(p.data[27 + 10 * 63], 63);  // all 640 bytes are copied
    EXPECT_EQ(p.data[667], 0);

    // Default positions of a 128 x 64 card in 16 x 16 blocks: 32 records.
    g.m_bCustomModulePos = false;
    g.SetMaxWidth(128);
    g.SetMaxHeight(64);
    // Clearing the pack removes the custom records, so they cannot pass for default ones.
    std::memset(p.data, 0, sizeof p.data);
    SModulePos want[64] = {};
    int n = 0;
    const uint32_t rc = g.GetDefaultModulePos(&n, want);
    // The packer hands on the return code of GetDefaultModulePos, so it is compared with that
    // call's result.
    EXPECT_EQ(packs.GetModulePosPack(&p), rc);
    EXPECT_EQ(p.data[10], n);
    EXPECT_EQ(std::memcmp(p.data + 27, want, 10 * n), 0);
    EXPECT_EQ(packs.GetModulePosPack(nullptr), RC_GENERAL_FAILURE);
}

}  // namespace
