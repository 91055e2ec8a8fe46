// The card-side pixel and pin tables of a serially wired shaped cabinet:
// the worked example of both pin placements, the walk in blocks of four
// groups and runs of 64 positions, chip-by-chip pin numbers, modules
// stacked in one group, spare pins, scans in turn, dropped entries and the
// groups in use.
#include <gtest/gtest.h>

#include <vector>

#include "ResultCode.h"
#include "ShapeFixture.h"

using namespace shapetest;

namespace {

using Bytes = std::vector<uint8_t>;

// Type 1: 2 x 1 pixels, PscMax 2 and PscFull 6; pins 0-2 drive pixel 0
// (components 0, 1, 2), pins 3-5 pixel 1.
CShapeModuleSerailOneRouteInfo Pair() {
    CShapeModuleSerailOneRouteInfo r = SerRoute(1, 2, 1, 1, 6, 2);
    r.GetPixelSequence()[0] = {0, 0, 0, 0};
    r.GetPixelSequence()[1] = {0, 1, 1, 0};
    for (uint16_t k = 0; k < 6; ++k)
        r.GetPinPositionInfo()[k] =
            SPinPositionInfo{0, uint16_t(k / 3), k, uint16_t(k % 3), uint16_t(k), 0};
    return r;
}

Bytes Pixels(CShapeModuleSerialManager& m) {
    Bytes t(static_cast<size_t>(m.GetProtocolPixelDataLen()), 0xEE);
    m.GetProtocolPixelData(t.data(), static_cast<int>(t.size()));
    return t;
}

Bytes Pins(CShapeModuleSerialManager& m) {
    Bytes t(static_cast<size_t>(m.GetProtocolPinDataLen()), 0xEE);
    m.GetProtocolPinData(t.data(), static_cast<int>(t.size()));
    return t;
}

Bytes Spares(int from, int to) {
    Bytes b;
    for (int n = from; n <= to; ++n) b.insert(b.end(), {0xC0, uint8_t(n)});
    return b;
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// One scan, one group, one module at x 10: PscMaxMax 2, PscFullMax 16.
TEST(ShapeSerialCardTables, WorkedExample) {
    struct {
        uint8_t sendType;
        Bytes pins;
    } cases[] = {
        {0, Cat({0x00, 0x00, 0x40, 0x01, 0x80, 0x02, 0x00, 0x03, 0x40, 0x04, 0x80, 0x05},
                Spares(6, 15))},
        {2, Cat({0x00, 0x0A, 0x40, 0x0B, 0x80, 0x0C, 0x00, 0x0D, 0x40, 0x0E, 0x80, 0x0F},
                Spares(0, 9))},
        // One chip of 16: the chip-by-chip numbers are the slot numbers.
        {1, Cat({0x00, 0x0A, 0x40, 0x0B, 0x80, 0x0C, 0x00, 0x0D, 0x40, 0x0E, 0x80, 0x0F},
                Spares(0, 9))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.sendType));
        CShapeModuleSerialManager m;
        EXPECT_EQ(m.GetPscFullMax(), 0);
        EXPECT_EQ(m.GetPscMaxMax(), 0);
        EXPECT_EQ(m.GetValidGroupNumber(), 0);
        m.SetScanNum(1);
        m.SetSendType(c.sendType);
        const CShapeModuleSerailOneRouteInfo r = Pair();
        m.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r);
        Add(*m.GetShapeModuleSerailAllRectInfo(), SerRect(1, 1, 1, 10, 0, 2, 1, 1, 1, 6, 2));
        ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
        EXPECT_EQ(m.GetPscMaxMax(), 2);
        EXPECT_EQ(m.GetPscFullMax(), 16);
        EXPECT_EQ(m.GetValidGroupNumber(), 1);
        EXPECT_EQ(Pixels(m), (Bytes{0x00, 0x50, 0x00, 0x00, 0x58, 0x00}));
        EXPECT_EQ(Pins(m), c.pins);
    }
}

// A pixel entry with only its x at 0xFFFF ends the module's pixels too:
// the pixel after it is not placed.
TEST(ShapeSerialCardTables, PixelListEndsAtTheFirstHalfEmptyEntry) {
    CShapeModuleSerialManager m;
    m.SetScanNum(1);
    CShapeModuleSerailOneRouteInfo r = SerRoute(1, 3, 1, 1, 6, 3);
    r.GetPixelSequence()[0] = {0, 0, 0, 0};
    r.GetPixelSequence()[1] = {0, 1, 0xFFFF, 0};
    r.GetPixelSequence()[2] = {0, 2, 2, 0};
    m.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r);
    Add(*m.GetShapeModuleSerailAllRectInfo(), SerRect(1, 1, 1, 10, 0, 3, 1, 1, 1, 6, 3));
    ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
    EXPECT_EQ(Pixels(m), (Bytes{0x00, 0x50, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// Six groups of 100 positions in one scan: positions 0-63 of groups 0 to 3,
// then 64-99 of groups 0 to 3, then 0-63 of groups 4 and 5, then 64-99.
TEST(ShapeSerialCardTables, WalkInBlocksOfFourAndRunsOf64) {
    CProtocolShapeModuleSerialInfo t;
    t.SetScanCount(1);
    t.SetGroupCount(6);
    t.SetPscMaxMax(100);
    t.SetPscFullMax(16);
    t.CreateAllScanPtrVec();
    for (int g = 0; g < 6; ++g)
        for (int i = 0; i < 100; ++i)
            t.SetProtocolPixelData(g, 0, 0, i, {0, 0, uint16_t(g), uint16_t(i)});
    Bytes out(1800, 0xEE);
    t.GetProtocolPixelData(out.data(), 1800);
    std::vector<std::pair<int, int>> order;
    for (int first : {0, 4})
        for (int start : {0, 64})
            for (int g = first; g < std::min(first + 4, 6); ++g)
                for (int i = start; i < std::min(start + 64, 100); ++i) order.push_back({g, i});
    ASSERT_EQ(order.size(), 600u);
    for (size_t e = 0; e < order.size(); ++e) {
        const uint32_t v = (uint32_t(order[e].first) << 11) | uint32_t(order[e].second);
        ASSERT_EQ(Bytes(out.begin() + 3 * e, out.begin() + 3 * e + 3),
                  (Bytes{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}))
            << e;
    }
    Bytes shorter(10, 0xEE);
    t.GetProtocolPixelData(shorter.data(), 10);
    EXPECT_EQ(shorter[9], 0xEE) << "an entry that does not fit is not written";
}

TEST(ShapeSerialCardTables, PinNumbersChipByChip) {
    EXPECT_EQ(CProtocolShapeSerialOneGroupInfo::MakePinDataFormat(2, 0x1234), 0x8234);
    EXPECT_EQ(CProtocolShapeSerialOneGroupInfo::MakePinDataFormat(3, 7), 0xC007);
    EXPECT_EQ(CProtocolShapeSerialOneGroupInfo::MakePositionFormat(0x0803, 5), 0x1805u);
    EXPECT_EQ(CProtocolShapeSerialOneGroupInfo::MakePositionFormat(3, 0xFFFF), 0xFFFFFFFFu);
    CProtocolShapeSerialOneGroupInfo g;
    g.CreatePinData(48);
    g.DealPinData_MBI();
    const struct { int slot, number; } mbi[] = {{0, 0}, {1, 3}, {16, 1}, {17, 4}, {47, 47}};
    for (const auto& c : mbi) EXPECT_EQ(g.GetPinInfo()[c.slot].number, c.number) << c.slot;
    g.DealPinData_MY();
    EXPECT_EQ(g.GetPinInfo()[17].number, 17);
    EXPECT_EQ(g.GetPinInfo()[17].component, 3);
}

// Two modules in one group, PscMax 24 and 32, PscFull 36 and 48 (PscFullMax
// 96): the second one's first pixel takes position 24; with send type 2
// the first module's pins take slots 60-95, the second's 12-59.
TEST(ShapeSerialCardTables, ModulesStackedInAGroup) {
    CShapeModuleSerialManager m;
    m.SetScanNum(1);
    m.SetSendType(2);
    for (int type : {1, 2}) {
        const int full = type == 1 ? 36 : 48;
        CShapeModuleSerailOneRouteInfo r = SerRoute(type, 1, 1, 1, full, 1);
        r.GetPixelSequence()[0] = {0, 0, 0, 0};
        for (int k = 0; k < full; ++k)
            r.GetPinPositionInfo()[k] =
                SPinPositionInfo{0, 0xFFFF, uint16_t(k), uint16_t(type), 0, 0};
        m.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r);
    }
    CShapeModuleSerailAllRectInfo& l = *m.GetShapeModuleSerailAllRectInfo();
    Add(l, SerRect(2, 1, 1, 7, 0, 1, 1, 4, 2, 48, 32));
    Add(l, SerRect(1, 1, 1, 3, 0, 1, 1, 4, 1, 36, 24));
    ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
    ASSERT_EQ(m.GetPscFullMax(), 96);
    ASSERT_EQ(m.GetPscMaxMax(), 56);
    EXPECT_EQ(m.GetCalCurGroupPscMax(4, 2), 24);
    EXPECT_EQ(m.GetCalCurGroupPscFull(4, 1), 36);
    CProtocolShapeSerialOneGroupInfo* g =
        m.GetProtocalShapeModuleSerailInfo()->QureyScanInfoByScan(0)->QureyGroupInfoByGroup(0);
    ASSERT_NE(g, nullptr);
    // The group's totals cross as the group sums carry them: PscMax the
    // PscFull sum, PscFull the PscMax sum.
    EXPECT_EQ(g->GetPscMax(), 84);
    EXPECT_EQ(g->GetPscFull(), 56);
    EXPECT_EQ(g->GetPosition()[0].x, 3u);
    EXPECT_EQ(g->GetPosition()[24].x, 7u);
    EXPECT_EQ(g->GetPosition()[1].x, 0xFFFFFFFFu);
    for (int p = 0; p < 96; ++p) {
        const int want = p >= 60 ? 1 : p >= 12 ? 2 : 3;
        EXPECT_EQ(g->GetPinInfo()[p].component, want) << p;
    }
    EXPECT_EQ(g->GetPinInfo()[60].slot, 60);
    EXPECT_EQ(g->GetPinInfo()[60].x, 0xFFFF) << "a pin that drives no pixel has no position";
}

// The module's pins that drive no pixel fill the empty positions, at most
// three per position; slots no module set wait for the end of the block
// with the other unlisted pins of component 3, and a leftover pin of
// another component is not listed. Fresh slots once took the empty
// position ahead of the module's pins, which were then lost.
TEST(ShapeSerialCardTables, SparePinsOfEmptyPositions) {
    CProtocolShapeModuleSerialInfo t;
    t.SetScanCount(1);
    t.SetGroupCount(1);
    t.SetPscMaxMax(1);
    t.SetPscFullMax(16);
    t.CreateAllScanPtrVec();
    t.DealPinDataBySendType();
    for (uint16_t slot : {3, 4, 5, 6, 7})
        t.SetProtocolPinData(0, 0,
                             SPinPositionInfo{0, 0xFFFF, slot, uint16_t(slot == 6 ? 3 : 1), 0, 0});
    Bytes out(32, 0xEE);
    t.GetProtocolPinData(out.data(), 32);
    EXPECT_EQ(out, Cat(Cat(Cat(Spares(3, 5), Spares(0, 2)), Cat(Spares(6, 6), Spares(8, 15))),
                       Bytes(2, 0xEE)));
}

// Two positions of one pixel, driven by a pin of component 3: the pin is
// listed once, at the first of them, and not again at the end of the
// block, so the group still gives exactly its 16 pins.
TEST(ShapeSerialCardTables, APinIsListedOnce) {
    CProtocolShapeModuleSerialInfo t;
    t.SetScanCount(1);
    t.SetGroupCount(1);
    t.SetPscMaxMax(2);
    t.SetPscFullMax(16);
    t.CreateAllScanPtrVec();
    t.DealPinDataBySendType();
    for (int n : {0, 1}) t.SetProtocolPixelData(0, 0, 0, n, {0, 0, 5, 7});
    t.SetProtocolPinData(0, 0, SPinPositionInfo{0, 0, 0, 3, 5, 7});
    Bytes out(34, 0xEE);
    t.GetProtocolPinData(out.data(), 34);
    EXPECT_EQ(out, Cat(Spares(0, 15), Bytes(2, 0xEE)));
}

// Two scans, the module at x 5, y 7 with one pixel and three pins in each:
// scan 0's tables come first, scan 1's follow, both at the module's place.
TEST(ShapeSerialCardTables, ScansFollowOneAnother) {
    CShapeModuleSerialManager m;
    m.SetScanNum(2);
    CShapeModuleSerailOneRouteInfo r = SerRoute(1, 1, 2, 2, 3, 1);
    for (uint8_t scan : {0, 1}) {
        r.GetPixelSequence()[scan] = {scan, 0, 0, scan};
        for (uint16_t k = 0; k < 3; ++k)
            r.GetPinPositionInfo()[3 * scan + k] = SPinPositionInfo{scan, 0, k, k, k, scan};
    }
    m.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r);
    Add(*m.GetShapeModuleSerailAllRectInfo(), SerRect(1, 1, 1, 5, 7, 1, 2, 1, 1, 3, 1, 2));
    ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
    EXPECT_EQ(Pixels(m), (Bytes{0x00, 0x28, 0x07, 0x00, 0x28, 0x08}));
    const Bytes scan = Cat({0x00, 0x00, 0x40, 0x01, 0x80, 0x02}, Spares(3, 15));
    EXPECT_EQ(Pins(m), Cat(scan, scan));
    CProtocolShapeSerialOneGroupInfo* g =
        m.GetProtocalShapeModuleSerailInfo()->QureyScanInfoByScan(1)->QureyGroupInfoByIndex(0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetScanIndex(), 1);
    EXPECT_EQ(g->GetPinInfo()[5].scan, 1);
    EXPECT_EQ(g->GetPinInfo()[5].group, 0);
}

TEST(ShapeSerialCardTables, EntriesWithoutATableAreDropped) {
    CProtocolShapeModuleSerialInfo t;
    t.SetScanCount(4);
    t.SetGroupCount(1);
    t.SetPscMaxMax(2);
    t.SetPscFullMax(16);
    t.CreateAllScanPtrVec();
    t.SetProtocolPixelData(0, 0, 0, 0, {5, 0, 1, 1});                 // scan 5 of 4
    t.SetProtocolPixelData(1, 0, 0, 0, {0, 0, 1, 1});                 // group 1 of 1
    t.SetProtocolPixelData(0, 0, 0, 2, {0, 0, 1, 1});                 // position 2 of 2
    t.SetProtocolPinData(0, 10, SPinPositionInfo{0, 0, 6, 0, 1, 1});  // slot 16 of 16
    t.SetProtocolPinData(0, 10, SPinPositionInfo{0, 0, 5, 0, 1, 1});  // slot 15: kept
    Bytes px(24, 0xEE);
    t.GetProtocolPixelData(px.data(), 24);
    EXPECT_EQ(px, Bytes(24, 0xFF));
    CProtocolShapeSerialOneGroupInfo* g = t.QureyScanInfoByScan(0)->QureyGroupInfoByGroup(0);
    for (int p = 0; p < 15; ++p) EXPECT_EQ(g->GetPinInfo()[p].component, 3) << p;
    EXPECT_EQ(g->GetPinInfo()[15].component, 0);
    EXPECT_EQ(g->GetPinInfo()[15].x, 1);
}

// Group 2's modules have no pins: the group keeps its place (table group
// 1), and the table holds three groups, so group 3's pixels, at table group
// 2, are not lost.
TEST(ShapeSerialCardTables, GroupWithoutPinsKeepsItsPlace) {
    CShapeModuleSerialManager m;
    m.SetScanNum(1);
    const CShapeModuleSerailOneRouteInfo r = Pair();
    m.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r);
    CShapeModuleSerailAllRectInfo& l = *m.GetShapeModuleSerailAllRectInfo();
    Add(l, SerRect(1, 1, 1, 0, 0, 2, 1, 1, 1, 6, 2));
    Add(l, SerRect(1, 2, 1, 2, 0, 2, 1, 2, 1, 0, 2));
    Add(l, SerRect(1, 3, 1, 4, 0, 2, 1, 3, 1, 6, 2));
    ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
    ASSERT_EQ(m.GetValidGroupNumber(), 3);
    // Groups 0 to 2 form one block: positions 0 and 1 of group 0, 1 and 2.
    EXPECT_EQ(Pixels(m), (Bytes{0x00, 0x00, 0x00, 0x00, 0x08, 0x00,     // columns 0, 1
                                0x00, 0x10, 0x00, 0x00, 0x18, 0x00,     // columns 2, 3
                                0x00, 0x20, 0x00, 0x00, 0x28, 0x00}));  // columns 4, 5
}

TEST(ShapeSerialCardTables, TablesBeyondTheCardAreaAreRefused) {
    CShapeModuleSerialManager m;
    const CShapeModuleSerailOneRouteInfo r = Pair();
    m.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r);
    Add(*m.GetShapeModuleSerailAllRectInfo(), SerRect(1, 1, 1, 0, 0, 2, 1, 1, 1, 0x7FFFFF00, 2));
    EXPECT_EQ(m.ShapeModuleDataConversion(), RC_CANNOT_SERVE);
    EXPECT_EQ(m.GetPscFullMax(), 0);
    EXPECT_EQ(m.GetProtocalShapeModuleSerailInfo()->GetScanInfoVecCount(), 0);

    // 65535 modules of 64 pixels and 300 pins: more than four pins for
    // each of the 2048 x 2048 pixels positions can name.
    CShapeModuleSerialManager many;
    const CShapeModuleSerailOneRouteInfo r364 = SerRoute(1, 64, 1, 1, 300, 64);
    many.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r364);
    for (int i = 0; i < 65535; ++i) {
        const CShapeModuleSerailOneRectInfo rect = SerRect(1, i, 1, 0, 0, 64, 1, 1, 1, 0, 0);
        many.GetShapeModuleSerailAllRectInfo()->AddRectInfo(&rect);
    }
    EXPECT_EQ(many.ShapeModuleDataConversion(), RC_CANNOT_SERVE);
}

// A copy holds tables of its own with the five numbers; emptying the
// original keeps its numbers.
TEST(ShapeSerialCardTables, CopyAndEmpty) {
    CProtocolShapeModuleSerialInfo t;
    t.SetScanCount(2);
    t.SetGroupCount(1);
    t.SetPscMaxMax(1);
    t.SetPscFullMax(32);
    t.SetSendType(1);
    t.CreateAllScanPtrVec();
    t.DealPinDataBySendType();
    t.SetProtocolPixelData(0, 0, 0, 0, {1, 0, 3, 4});
    CProtocolShapeModuleSerialInfo c;
    c.Copy(&t);
    c.Copy(nullptr);
    t.DeleteAllScanPtrVec();
    EXPECT_EQ(t.GetScanInfoVecCount(), 0);
    EXPECT_EQ(t.GetScanCount(), 2);
    EXPECT_EQ(t.GetPscFullMax(), 32);
    EXPECT_EQ(c.GetScanCount(), 2);
    EXPECT_EQ(c.GetGroupCount(), 1);
    EXPECT_EQ(c.GetPscMaxMax(), 1);
    EXPECT_EQ(c.GetPscFullMax(), 32);
    EXPECT_EQ(c.GetSendType(), 1);
    ASSERT_EQ(c.GetScanInfoVecCount(), 2);
    EXPECT_EQ(c.QureyScanInfoByIndex(-1), nullptr);
    EXPECT_EQ(c.QureyScanInfoByIndex(2), nullptr);
    EXPECT_EQ(c.QureyScanInfoByScan(2), nullptr);
    CProtocolShapeSerialOneGroupInfo* g = c.QureyScanInfoByScan(1)->QureyGroupInfoByGroup(0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(c.QureyScanInfoByScan(1)->QureyGroupInfoByIndex(1), nullptr);
    EXPECT_EQ(g->GetGroupCount(), 1);
    EXPECT_EQ(g->GetScanIndex(), 1);
    EXPECT_EQ(g->GetPosition()[0].x, 3u);
    EXPECT_EQ(g->GetPosition()[0].y, 4u);
    // Two chips: output 1 of chip 0 is number 2.
    EXPECT_EQ(g->GetPinInfo()[1].number, 2);
}

// A fresh group table, then what one pixel and one pin store in it: the
// offset moves the pixel, the pin keeps its slot, scan and link, and a pin
// that drives no pixel gets no position. Nothing is written to a null buffer.
TEST(ShapeSerialCardTables, GroupTableFreshAndStoredFields) {
    CProtocolShapeSerialOneGroupInfo g;
    g.CreatePositionData(3);
    g.CreatePinData(16);
    EXPECT_EQ(g.GetPscMaxMax(), 3);
    EXPECT_EQ(g.GetPscFullMax(), 16);
    EXPECT_EQ(g.GetOffset(), 0);
    EXPECT_EQ(g.GetMaxIndexInScan(), 0);
    EXPECT_EQ(g.GetPscMax(), 0);
    EXPECT_EQ(g.GetPscFull(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.GetPosition()[i].x & 0xFFFF, 0xFFFFu) << i;
        EXPECT_EQ(g.GetPosition()[i].y & 0xFFFF, 0xFFFFu) << i;
    }
    for (int p = 0; p < 16; ++p) {
        const CProtocolShapeSerialOneGroupInfo::SPinSlot& s = g.GetPinInfo()[p];
        EXPECT_EQ(s.component, 3) << p;
        for (int32_t v : {s.group, s.scan, s.slot, s.number, s.link, s.x, s.y, s.emitted})
            EXPECT_EQ(v, -1) << p;
    }

    g.SetOffset(1);
    g.SetProtocolPixelData(7, 9, 1, SPixelSequenceEx{0, 0, 4, 5});
    g.SetProtocolPixelData(8, 10, 2, SPixelSequenceEx{0, 1, 6, 7});  // 2 + 1 = 3: dropped
    EXPECT_EQ(g.GetPosition()[2].x, 4u);
    EXPECT_EQ(g.GetPosition()[2].y, 5u);
    EXPECT_EQ(g.GetPosition()[1].x & 0xFFFF, 0xFFFFu);
    // Every stored pixel writes both totals, a dropped one too.
    EXPECT_EQ(g.GetPscFull(), 8);
    EXPECT_EQ(g.GetPscMax(), 10);

    g.SetProtocolPinData(2, SPinPositionInfo{1, 5, 3, 1, 4, 5});
    g.SetProtocolPinData(0, SPinPositionInfo{1, 0xFFFF, 9, 2, 4, 5});
    g.SetProtocolPinData(2, SPinPositionInfo{1, 5, 14, 0, 4, 5});  // 14 + 2 = 16: dropped
    const CProtocolShapeSerialOneGroupInfo::SPinSlot& s = g.GetPinInfo()[5];
    EXPECT_EQ(s.component, 1);
    EXPECT_EQ(s.slot, 5);
    EXPECT_EQ(s.scan, 1);
    EXPECT_EQ(s.link, 5);
    EXPECT_EQ(s.x, 4);
    EXPECT_EQ(s.y, 5);
    EXPECT_EQ(s.number, -1);  // numbered only by the send type
    const CProtocolShapeSerialOneGroupInfo::SPinSlot& none = g.GetPinInfo()[9];
    EXPECT_EQ(none.component, 2);
    EXPECT_EQ(none.link, 0xFFFF);
    EXPECT_EQ(none.x, 0xFFFF);
    EXPECT_EQ(none.y, 0xFFFF);
    EXPECT_EQ(g.GetPinInfo()[15].component, 3);

    CShapeModuleSerialManager m;
    m.SetScanNum(1);
    const CShapeModuleSerailOneRouteInfo r = Pair();
    m.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r);
    Add(*m.GetShapeModuleSerailAllRectInfo(), SerRect(1, 1, 1, 10, 0, 2, 1, 1, 1, 6, 2));
    ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
    m.GetProtocolPixelData(nullptr, m.GetProtocolPixelDataLen());
    m.GetProtocolPinData(nullptr, m.GetProtocolPinDataLen());
    // The pin table is still whole: the null request marked nothing.
    EXPECT_EQ(Pins(m),
              Cat(Bytes{0x00, 0x00, 0x40, 0x01, 0x80, 0x02, 0x00, 0x03, 0x40, 0x04, 0x80, 0x05},
                  Spares(6, 15)));
}

// Send type 3 places a module's pins from slot 0 of its group and numbers
// the outputs in slot order, as send type 0 does.
TEST(ShapeSerialCardTables, SendTypeThreeLikeSendTypeZero) {
    CShapeModuleSerialManager m;
    m.SetScanNum(1);
    m.SetSendType(3);
    const CShapeModuleSerailOneRouteInfo r = Pair();
    m.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r);
    Add(*m.GetShapeModuleSerailAllRectInfo(), SerRect(1, 1, 1, 10, 0, 2, 1, 1, 1, 6, 2));
    ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
    EXPECT_EQ(Pins(m),
              Cat(Bytes{0x00, 0x00, 0x40, 0x01, 0x80, 0x02, 0x00, 0x03, 0x40, 0x04, 0x80, 0x05},
                  Spares(6, 15)));

    // Two chips: output 1 of chip 0 keeps number 1 (chip by chip it would be 2).
    CProtocolShapeModuleSerialInfo t;
    t.SetScanCount(1);
    t.SetGroupCount(1);
    t.SetPscMaxMax(1);
    t.SetPscFullMax(32);
    t.SetSendType(3);
    t.CreateAllScanPtrVec();
    t.DealPinDataBySendType();
    const CProtocolShapeSerialOneGroupInfo::SPinSlot* pins =
        t.QureyScanInfoByScan(0)->QureyGroupInfoByGroup(0)->GetPinInfo();
    EXPECT_EQ(pins[1].number, 1);
    EXPECT_EQ(pins[17].number, 17);
    EXPECT_EQ(pins[17].group, 0);
    EXPECT_EQ(pins[17].scan, 0);
}
