// Data-remapping sheets: header values, the identity table with its segment
// marks, the reader of non-PWM chips, void lines and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "DataRemappingManager.h"
#include "HWParamRcvGeneral.h"

namespace {

// Feeds hand-made anti-pixel sequences and void lines in place of the
// configuration's own.
class CTestRemap : public CDataRemappingManager {
public:
    std::function<void(SAntiPixelSequencePack*)> fill;
    int packs = 1;
    std::vector<int> voidLines;

protected:
    int FetchAntiPixelPacks(SAntiPixelSequencePack* p, int) override {
        if (fill) fill(p);
        return packs;
    }
    // The one line of the fed packs: slot p is slot p mod L of module p / L.
    void FetchOneLineAntiPixelSequence(uint16_t* entries, int count) override {
        const int L = m_pParam->GetOneScanLenExtra(), W = m_pParam->GetMoudleWidth();
        std::vector<SAntiPixelSequencePack> p(kPackCount);
        for (auto& pk : p) std::fill(std::begin(pk.data), std::end(pk.data), 0);
        if (fill) fill(p.data());
        for (int i = 0; i < count; ++i) {
            const uint8_t* e = p[static_cast<size_t>(i % L / 256)].data + 8 + 3 * (i % L % 256);
            entries[i] = e[0] >= 0xC0
                             ? 0xFFFF
                             : static_cast<uint16_t>((i / L) * W + (e[0] & 7) * 32 + (e[1] >> 3));
        }
    }
    bool FetchVoidLines(uint8_t* info, int length) override {
        for (int j : voidLines)
            if (2 * j < length) info[2 * j] |= 0x80;
        return true;
    }
};

void SetSlot(SAntiPixelSequencePack* p, int k, int row, int column) {
    uint8_t* e = p[k / 256].data + 8 + 3 * (k % 256);
    e[0] = static_cast<uint8_t>((column >> 5) & 0x3F);
    e[1] = static_cast<uint8_t>((column & 31) << 3);
    e[2] = static_cast<uint8_t>(row);
}

uint16_t Entry(const CDataRemappingManager& r, int i) {
    return static_cast<uint16_t>((r.GetRemappingTable()[2 * i] << 8) |
                                 r.GetRemappingTable()[2 * i + 1]);
}

class Remap : public testing::Test {
protected:
    void SetUp() override {
        m.m_chipType = 0;
        m.m_moduleWidth = 64;
        m.m_moduleHeight = 32;
        m.m_scanMode = 32;
        m.m_voidPointCount = 0;
        m.m_splitFlags = 0;
        m.m_lineDir = 0;
        m.m_maxWidth = 256;
        r.SetParam(&m);
        r.SetRemappingSize(0);
    }
    CHWParamRcvGeneral m;
    CTestRemap r;
};

}  // namespace

TEST_F(Remap, HeaderValues) {
    ASSERT_EQ(m.GetMaxWidthByVoidCol(1000), 1000);
    struct {
        uint32_t dir;
        int maxWidth, width, size;
        int after, maxSeg, lastSeg, blocks;
    } cases[] = {
        {2, 1000, 96, 512, 1000, 480, 40, 3},   {2, 1000, 96, 0, 1000, 1000, 1000, 1},
        {2, 1000, 96, 90, 1000, 1000, 1000, 1},  // smaller than one module
        {2, 1024, 64, 512, 1024, 512, 512, 2},  {2, 0, 64, 512, 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        m.m_lineDir = c.dir;
        m.m_maxWidth = static_cast<uint16_t>(c.maxWidth);
        m.m_moduleWidth = static_cast<uint16_t>(c.width);
        r.SetRemappingSize(c.size);
        r.InitDtaRemappingTableInfo();
        EXPECT_EQ(r.GetPXNumBeforeMap(), c.maxWidth);
        EXPECT_EQ(r.GetPXNumAfterMap(), c.after) << c.maxWidth << "/" << c.size;
        EXPECT_EQ(r.GetMaxSegSize(), c.maxSeg) << c.maxWidth << "/" << c.size;
        EXPECT_EQ(r.GetLastSegSize(), c.lastSeg) << c.maxWidth << "/" << c.size;
        EXPECT_EQ(r.GetBlockCount(), c.blocks) << c.maxWidth << "/" << c.size;
    }
    // A line direction past the four known ones has no slots.
    m.m_maxWidth = 256;
    m.m_lineDir = 1;
    r.InitPXNumAfterMap();
    ASSERT_EQ(r.GetPXNumAfterMap(), 256);
    m.m_lineDir = 4;
    r.InitPXNumAfterMap();
    EXPECT_EQ(r.GetPXNumAfterMap(), 0);
    // Eight split segments force vertical gathering; four do not.
    m.m_splitFlags = 0x41;
    ASSERT_EQ(m.GetSplitSegment(), 8);
    r.InitGatheringWay();
    EXPECT_EQ(r.GetGatheringWay(), 2);
    m.m_splitFlags = 0x04;
    r.InitGatheringWay();
    EXPECT_EQ(r.GetGatheringWay(), 0);
}

TEST_F(Remap, IdentityTableWhenRowsDoNotRepeat) {
    m.m_scanMode = 16;  // H != S, one scan line of 128 slots
    m.m_maxWidth = 1024;
    r.SetRemappingSize(512);
    r.fill = [](SAntiPixelSequencePack* p) {
        for (int k = 0; k < 256; ++k) SetSlot(p, k, k % 32, k % 64);
    };
    r.GenerateDataRemapping();
    ASSERT_EQ(r.GetPXNumAfterMap(), 1024);
    EXPECT_EQ(r.GetBlockCount(), 2);
    EXPECT_FALSE(r.IsSupportDataRemapping());
    for (int i : {0, 1, 300, 510, 512, 1022}) EXPECT_EQ(Entry(r, i), i) << i;
    EXPECT_EQ(Entry(r, 511), 0x81FF);
    EXPECT_EQ(Entry(r, 1023), 0xC3FF);
    EXPECT_EQ(Entry(r, 1024), 0);
}

TEST_F(Remap, ReaderOfNonPwmChips) {
    ASSERT_FALSE(m.IsPWMChip());
    // A 64-wide module, H = S: slot k of the first scan line carries column 63 - k.
    r.fill = [](SAntiPixelSequencePack* p) {
        for (int k = 0; k < 64; ++k) SetSlot(p, k, 0, 63 - k);
        for (int k = 64; k < 256; ++k) SetSlot(p, k, 1 + k / 64, k % 64);
    };
    r.GenerateDataRemapping();
    ASSERT_EQ(r.GetPXNumAfterMap(), 256);
    EXPECT_EQ(r.GetBlockCount(), 1);
    // Pixel p of the line comes from slot (p / 64) * 64 + 63 - p % 64.
    for (int i : {0, 1, 63, 64, 100, 200, 254})
        EXPECT_EQ(Entry(r, i), (i / 64) * 64 + 63 - i % 64) << i;
    EXPECT_EQ(Entry(r, 255), 0xC000 | 192);  // last slot: segment and table end
}

TEST_F(Remap, VoidLinesShiftThePixelNumbers) {
    r.voidLines = {3, 7};
    r.InitDtaRemappingTableInfo();
    r.InitAntiPixelSeqInfo();
    EXPECT_EQ(r.GetValueAfterVoidLine(10), 8);
    EXPECT_EQ(r.GetValueAfterVoidLine(7), 0xFFFF);
    EXPECT_EQ(r.GetValueAfterVoidLine(2), 2);
    EXPECT_EQ(r.GetValueAfterVoidLine(0xFFFF), 0xFFFF);
    // A void line past the 256 slots of the line neither voids nor shifts.
    r.voidLines = {3, 7, 300};
    r.InitAntiPixelSeqInfo();
    EXPECT_EQ(r.GetValueAfterVoidLine(300), 298);
    EXPECT_EQ(r.GetVoidPointNum(0, 9), 2);  // slots 3 and 7 are void lines
}

// Regression: a line longer than the 2048-slot sheet was written past it.
TEST_F(Remap, LongerLineThanTheSheetIsRefused) {
    m.m_lineDir = 2;
    m.m_maxWidth = 3000;
    EXPECT_FALSE(r.GenerateDataRemapping());
    EXPECT_EQ(r.GetPXNumAfterMap(), 0);
    EXPECT_EQ(r.GetBlockCount(), 0);
    for (int i = 0; i < CDataRemappingManager::kTableEntries; ++i) ASSERT_EQ(Entry(r, i), 0);
}

// The plain manager reads the anti-pixel sequence, the one-line sequence and
// the void lines from the configuration itself (these once answered "none",
// which gave the identity table for every routed module).
TEST_F(Remap, ReadsTheRoutingOfTheConfiguration) {
    // Pixel (r, c) is position 63 - c of scan line r: slot k of the first
    // scan line carries column 63 - k.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            m.m_pixelSequence[y * 64 + x] =
                SPixelSequence{static_cast<uint8_t>(y), static_cast<uint16_t>(63 - x)};
    CDataRemappingManager plain;
    plain.SetParam(&m);
    plain.SetRemappingSize(0);
    plain.GenerateDataRemapping();
    ASSERT_EQ(plain.GetPXNumAfterMap(), 256);
    for (int i : {0, 1, 63, 64, 100, 200, 254})
        EXPECT_EQ(Entry(plain, i), (i / 64) * 64 + 63 - i % 64) << i;
    EXPECT_EQ(Entry(plain, 255), 0xC000 | 192);
}

TEST_F(Remap, CustomSheetIsCopiedFromTheConfiguration) {
    uint8_t* b = m.m_pChipBlock;
    b[0] = 0x06;
    const uint16_t sizes[4] = {480, 40, 1000, 1000};
    std::memcpy(b + 2, sizes, sizeof(sizes));  // host order, after a pad byte
    for (int i = 0; i < 4096; ++i) b[10 + i] = static_cast<uint8_t>(i * 7);
    m.m_chipFlag2 = 1;
    CDataRemappingManager plain;
    plain.SetParam(&m);
    plain.GenerateCustomDataRemappingTable();
    EXPECT_EQ(plain.GetGatheringWay(), 0x06);
    EXPECT_EQ(plain.GetMaxSegSize(), 480);
    EXPECT_EQ(plain.GetLastSegSize(), 40);
    EXPECT_EQ(plain.GetPXNumBeforeMap(), 1000);
    EXPECT_EQ(plain.GetPXNumAfterMap(), 1000);
    EXPECT_EQ(plain.GetDataRemappingTablePixelCount(), 1000);
    for (int i : {0, 1, 2047, 4095})
        EXPECT_EQ(plain.GetRemappingTable()[i], static_cast<uint8_t>(i * 7)) << i;
}

// Regression: a pack count above the 64 packs of the buffer was taken as
// filled, and the readers searched slots past the buffer.
TEST_F(Remap, MorePacksThanTheBufferHoldsAreRefused) {
    r.fill = [](SAntiPixelSequencePack* p) {
        for (int k = 0; k < 64; ++k) SetSlot(p, k, 0, 63 - k);
    };
    r.packs = CDataRemappingManager::kPackCount + 1;
    r.GenerateDataRemapping();
    ASSERT_EQ(r.GetPXNumAfterMap(), 256);
    // The refused packs are cleared: the reader finds only slot 0 (row 0,
    // column 0) per module, so only pixels 0, 64, 128 and 192 have a slot.
    EXPECT_EQ(Entry(r, 0), 0);
    EXPECT_EQ(Entry(r, 64), 1);
    EXPECT_EQ(Entry(r, 128), 2);
    EXPECT_EQ(Entry(r, 192), 3);
    EXPECT_EQ(Entry(r, 63), 0x3FFF);
    EXPECT_EQ(Entry(r, 254), 0x3FFF);
    EXPECT_EQ(Entry(r, 255), 0xFFFF);  // no pixel 255: end marks on 0x3FFF
}

// Which configurations allow remapping: a vertical line or H = S always, void
// points never, otherwise a first scan line whose rows repeat every 16 slots,
// which a scan line of up to 31 slots needs not do.
TEST_F(Remap, WhenRemappingIsPossible) {
    // Rows that do not repeat: slot k in row k.
    r.fill = [](SAntiPixelSequencePack* p) {
        for (int k = 0; k < 256; ++k) SetSlot(p, k, k, k % 64);
    };
    m.m_moduleWidth = 64;
    m.m_moduleHeight = 32;
    m.m_scanMode = 32;  // H = S
    EXPECT_TRUE(r.IsDataSupportDataRemapping());
    // H != S: one scan line of 62 × 16 / 32 = 31 slots, then 64 × 16 / 32 = 32.
    m.m_moduleWidth = 62;
    m.m_moduleHeight = 16;
    m.m_scanMode = 32;
    ASSERT_EQ(m.GetOneScanLenExtra(), 31);
    EXPECT_TRUE(r.IsDataSupportDataRemapping());
    m.m_moduleWidth = 64;
    ASSERT_EQ(m.GetOneScanLenExtra(), 32);
    EXPECT_FALSE(r.IsDataSupportDataRemapping());
    m.m_lineDir = 2;
    EXPECT_TRUE(r.IsDataSupportDataRemapping());
    // Rows that repeat, but a void point.
    m.m_lineDir = 0;
    r.fill = [](SAntiPixelSequencePack* p) {
        for (int k = 0; k < 256; ++k) SetSlot(p, k, k % 16, k % 64);
    };
    EXPECT_TRUE(r.IsDataSupportDataRemapping());
    m.m_voidPointCount = 1;
    EXPECT_FALSE(r.IsDataSupportDataRemapping());
}

// Regeneration keeps the upper six bits of the gathering way.
TEST_F(Remap, GatheringWayKeepsItsUpperBits) {
    m.m_pChipBlock[0] = 0xA5;
    m.m_chipFlag2 = 1;
    r.GenerateCustomDataRemappingTable();
    ASSERT_EQ(r.GetGatheringWay(), 0xA5);
    r.GenerateDataRemapping();
    EXPECT_EQ(r.GetGatheringWay(), 0xA4);
}

// Eight split segments gather vertically on a horizontal line: slot 4k + l
// carries pixel idx[k] + 64l, idx[r] being the column of rank r + 1 in the
// first row (here 63 - r), so pixel i sits in slot 4(63 - i % 64) + i / 64.
TEST_F(Remap, EnforcedVerticalGatheringOnAHorizontalLine) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            m.m_pixelSequence[y * 64 + x] =
                SPixelSequence{static_cast<uint8_t>(y), static_cast<uint16_t>(63 - x)};
    m.m_splitFlags = 0x41;
    ASSERT_EQ(m.GetSplitSegment(), 8);
    CDataRemappingManager plain;
    plain.SetParam(&m);
    plain.SetRemappingSize(0);
    plain.GenerateDataRemapping();
    ASSERT_EQ(plain.GetGatheringWay(), 2);
    ASSERT_EQ(plain.GetPXNumAfterMap(), 256);
    for (int i : {0, 1, 63, 64, 100, 200, 254})
        EXPECT_EQ(Entry(plain, i), 4 * (63 - i % 64) + i / 64) << i;
    EXPECT_EQ(Entry(plain, 255), 0xC000 | 3);
}

// A PWM chip in two split parts: the part list walks the first scan line in
// 16 phases, slot o = j + 16t at place 8j + t (E = 64 + 63, 8 slots a phase),
// and the second part repeats it 128 pixels on. Slot k carries column 63 - k.
TEST_F(Remap, ReaderOfPwmChipsInSplitParts) {
    m.m_chipType = 16;
    m.m_splitFlags = 0x01;
    ASSERT_TRUE(m.IsPWMChip());
    ASSERT_EQ(m.GetSplitSegment(), 2);
    r.fill = [](SAntiPixelSequencePack* p) {
        for (int k = 0; k < 64; ++k) SetSlot(p, k, 0, 63 - k);
        for (int k = 64; k < 256; ++k) SetSlot(p, k, 1 + k / 64, k % 64);
    };
    r.GenerateDataRemapping();
    ASSERT_EQ(r.GetPXNumAfterMap(), 256);
    ASSERT_EQ(r.GetGatheringWay(), 0);
    const struct {
        int slot, entry;
    } cases[] = {{0, 123}, {1, 115}, {63, 0}, {64, 127}, {127, 4}, {128, 251}, {191, 128}};
    for (const auto& c : cases) EXPECT_EQ(Entry(r, c.slot), c.entry) << c.slot;
    EXPECT_EQ(Entry(r, 255), 0xC000 | 132);

    // Slot 62 (column 1) in another row drops out of the walk: pixel 1 of
    // each module has no slot and the slots after it move up by one.
    r.fill = [](SAntiPixelSequencePack* p) {
        for (int k = 0; k < 64; ++k) SetSlot(p, k, k == 62 ? 5 : 0, 63 - k);
        for (int k = 64; k < 256; ++k) SetSlot(p, k, 1 + k / 64, k % 64);
    };
    r.GenerateDataRemapping();
    const struct {
        int slot, entry;
    } moved[] = {{0, 121}, {1, 0x3FFF}, {2, 107}, {64, 125}, {65, 0x3FFF}, {128, 249}, {191, 128}};
    for (const auto& c : moved) EXPECT_EQ(Entry(r, c.slot), c.entry) << c.slot;
    EXPECT_EQ(Entry(r, 255), 0xC000 | 132);
}

// A vertical line in two segments of 128: the index sequence swaps the two
// columns of each scan line (idx[r] = r ^ 1), each segment lists idx[r] + 64t
// at place 2r + t, and the pixel numbers run on into the second segment.
TEST_F(Remap, VerticalReaderInTwoSegments) {
    m.m_lineDir = 2;
    for (int i = 0; i < 64; ++i)
        m.m_pixelSequence[i * 32] =
            SPixelSequence{static_cast<uint8_t>(i / 2), static_cast<uint16_t>(1 - i % 2)};
    r.SetRemappingSize(128);
    r.GenerateDataRemapping();
    ASSERT_EQ(r.GetPXNumAfterMap(), 256);
    ASSERT_EQ(r.GetMaxSegSize(), 128);
    ASSERT_EQ(r.GetBlockCount(), 2);
    const struct {
        int slot, entry;
    } cases[] = {{0, 2}, {1, 0}, {63, 124}, {64, 3}, {128, 130}, {129, 128}, {200, 147}};
    for (const auto& c : cases) EXPECT_EQ(Entry(r, c.slot), c.entry) << c.slot;
    EXPECT_EQ(Entry(r, 127), 0x8000 | 125);
    EXPECT_EQ(Entry(r, 255), 0xC000 | 253);
}

// Void lines 3 and 7 in the reader of non-PWM chips: the two void slots of
// the segment end it early, its end marks move to slot 253 and the last two
// slots carry no pixel. Pixel p comes from the slot of pixel v = p plus the
// void lines up to it, slot (v / 64) * 64 + 63 - v % 64.
TEST_F(Remap, VoidLinesEndTheSegmentEarly) {
    r.fill = [](SAntiPixelSequencePack* p) {
        for (int k = 0; k < 64; ++k) SetSlot(p, k, 0, 63 - k);
        for (int k = 64; k < 256; ++k) SetSlot(p, k, 1 + k / 64, k % 64);
    };
    r.voidLines = {3, 7};
    r.GenerateDataRemapping();
    ASSERT_EQ(r.GetPXNumAfterMap(), 256);
    const struct {
        int slot, entry;
    } cases[] = {{0, 63}, {2, 61}, {3, 59}, {6, 55}, {100, 89}, {252, 193}};
    for (const auto& c : cases) EXPECT_EQ(Entry(r, c.slot), c.entry) << c.slot;
    EXPECT_EQ(Entry(r, 253), 0xC000 | 192);
    EXPECT_EQ(Entry(r, 254), 0x3FFF);
    EXPECT_EQ(Entry(r, 255), 0x3FFF);
}

// Enforced vertical gathering with two void points (slots 10 and 40 of 66)
// in two segments of two modules: a void slot lists no pixel and the slots
// behind it take the index of one slot less; each segment's four void slots
// end it four slots early and the second segment starts at pixel 128.
TEST_F(Remap, EnforcedVerticalGatheringWithVoidPoints) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            m.m_pixelSequence[y * 64 + x] =
                SPixelSequence{static_cast<uint8_t>(y), static_cast<uint16_t>(63 - x)};
    m.m_voidPointCount = 2;
    m.m_splitFlags = 0x41;
    ASSERT_EQ(m.GetOneScanLenExtra(), 66);
    r.fill = [](SAntiPixelSequencePack* p) {
        for (int k = 0; k < 66; ++k) SetSlot(p, k, 0, k);
        for (int k : {10, 40}) p[0].data[8 + 3 * k] = 0xC0;
    };
    r.SetRemappingSize(132);
    r.GenerateDataRemapping();
    ASSERT_EQ(r.GetPXNumAfterMap(), 264);
    ASSERT_EQ(r.GetMaxSegSize(), 132);
    ASSERT_EQ(r.GetBlockCount(), 2);
    const struct {
        int slot, entry;
    } cases[] = {{0, 130},   {1, 128},      {2, 126},      {63, 0},       {64, 131},
                 {100, 57},  {127, 0x8001}, {128, 0x3FFF}, {131, 0x3FFF}, {132, 262},
                 {133, 260}, {200, 255},    {259, 0xC085}, {260, 0x3FFF}, {263, 0x3FFF}};
    for (const auto& c : cases) EXPECT_EQ(Entry(r, c.slot), c.entry) << c.slot;
    // The reader's own list: slot k of module l at 2k + l, void slots empty.
    std::vector<uint16_t> list(264, 0xFFFF);
    r.CalReadAntiPixelTableEnforceVertical(list);
    const struct {
        int at, value;
    } listed[] = {{18, 54},     {20, 0xFFFF},  {21, 0xFFFF}, {22, 53},
                  {80, 0xFFFF}, {152, 0xFFFF}, {154, 181}};
    for (const auto& c : listed) EXPECT_EQ(list[static_cast<size_t>(c.at)], c.value) << c.at;
}

// More than seven split segments gather vertically; seven do not.
TEST_F(Remap, GatheringWayFromTheSplitCount) {
    struct {
        uint8_t flags;
        int segments, way;
    } const cases[] = {{0x39, 7, 0}, {0x41, 8, 2}, {0x04, 4, 0}, {0x49, 9, 2}};
    for (const auto& c : cases) {
        m.m_splitFlags = c.flags;
        ASSERT_EQ(m.GetSplitSegment(), c.segments);
        CDataRemappingManager fresh;
        fresh.SetParam(&m);
        EXPECT_EQ(fresh.GetGatheringWay(), 0);  // a fresh manager: one empty segment
        EXPECT_EQ(fresh.GetBlockCount(), 1);
        EXPECT_EQ(fresh.GetMaxSegSize(), 0);
        EXPECT_EQ(fresh.GetPXNumAfterMap(), 0);
        fresh.InitGatheringWay();
        EXPECT_EQ(fresh.GetGatheringWay(), c.way) << c.segments;
    }
}

// Enforced vertical gathering over a shorter last segment: its modules are
// counted on from the full segments (3 a segment here), not from its own.
// idx[r] = 63 - r; slot 3k + l of segment 0 takes idx[k] + 64l, slot 192 + k
// of segment 1 idx[k] + 3 * 64.
TEST_F(Remap, EnforcedVerticalShorterLastSegment) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            m.m_pixelSequence[y * 64 + x] =
                SPixelSequence{static_cast<uint8_t>(y), static_cast<uint16_t>(63 - x)};
    m.m_splitFlags = 0x41;
    r.SetRemappingSize(192);
    r.GenerateDataRemapping();
    ASSERT_EQ(r.GetPXNumAfterMap(), 256);
    ASSERT_EQ(r.GetMaxSegSize(), 192);
    ASSERT_EQ(r.GetLastSegSize(), 64);
    ASSERT_EQ(r.GetBlockCount(), 2);
    std::vector<uint16_t> list(256, 0xFFFF);
    r.CalReadAntiPixelTableEnforceVertical(list);
    const struct {
        int at, value;
    } listed[] = {{0, 63}, {1, 127}, {2, 191}, {32, 181}, {191, 128}, {192, 255}, {255, 192}};
    for (const auto& c : listed) EXPECT_EQ(list[static_cast<size_t>(c.at)], c.value) << c.at;
}
