// The serially wired shaped-module model: PSC of the data groups with and
// without the chips' real pin count, the groups in use, places in a chain,
// rotation of modules, pixels and pins, renumbering and the records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MultiModuleFixture.h"
#include "ShapeFixture.h"

using multitest::CBytes;
using namespace shapetest;

TEST(ShapeSerialRects, PscOfTheLargestGroup) {
    struct {
        bool realPins;
        int channels;
        std::vector<int> fulls;  // one module per group 1, 2, ...
        int maxPscFull;
    } cases[] = {{true, 3, {7}, 9},    {false, 3, {7}, 16},    {false, 3, {32}, 32},
                 {true, 3, {32}, 33},  {true, 3, {20, 7}, 21}, {false, 3, {20, 7}, 32},
                 {true, 3, {0, 0}, 3}, {false, 3, {0}, 16},    {true, 0, {5}, 5}};
    for (const auto& c : cases) {
        CShapeModuleSerialManager m;
        m.SetIsUseChipRealPinNum(c.realPins);
        CShapeModuleSerailAllRectInfo& l = *m.GetShapeModuleSerailAllRectInfo();
        int group = 1, groups = 0;
        for (int full : c.fulls) {
            Add(l, SerRect(1, group, 1, 0, 0, 4, 4, group, 1, full, 10 * group));
            groups += full != 0;
            ++group;
        }
        Add(l, SerRect(1, 9, 0, 0, 0, 4, 4, 1, 2, 500, 500));    // not in use
        Add(l, SerRect(1, 9, 1, 0, 0, 4, 4, 200, 1, 900, 900));  // no such group
        l.CalMaxPscAndValidGroup(c.channels);
        EXPECT_EQ(l.GetMaxPscFull(), c.maxPscFull) << c.realPins << " " << c.fulls[0];
        EXPECT_EQ(l.GetMaxPscMax(), 10 * int(c.fulls.size())) << "not rounded";
        EXPECT_EQ(l.GetValidGroupNum(), groups);
    }
    // The two group sums carry each other's names.
    CShapeModuleSerailAllRectInfo l;
    Add(l, SerRect(1, 1, 1, 0, 0, 4, 4, 5, 1, 6, 2));
    Add(l, SerRect(1, 2, 1, 0, 0, 4, 4, 5, 2, 7, 3));
    EXPECT_EQ(l.GetPscMaxInGroup(5), 13);
    EXPECT_EQ(l.GetPscFullInGroup(5), 5);
    EXPECT_EQ(l.GetPscMaxInGroup(200), 0);
}

TEST(ShapeSerialRects, PlaceAmongTheGroupsInUse) {
    CShapeModuleSerailAllRectInfo l;
    for (int g : {5, 1, 3}) Add(l, SerRect(1, g, 1, 0, 0, 4, 4, g, 1, 16, 8));
    // Group 2's modules have no pins: it takes its place all the same; a
    // module not in use carries no group.
    Add(l, SerRect(1, 7, 1, 0, 0, 4, 4, 2, 1, 0, 8));
    Add(l, SerRect(1, 8, 1, 0, 0, 4, 4, 4, 1, 16, 8));
    l.QueryRectInfo(l.GetRectInfoCount() - 1)->SetIsInited(false);
    EXPECT_EQ(l.GetRealGroupIndexInData(5), 3);
    EXPECT_EQ(l.GetRealGroupIndexInData(3), 2);
    EXPECT_EQ(l.GetRealGroupIndexInData(2), 1);
    EXPECT_EQ(l.GetRealGroupIndexInData(1), 0);
    EXPECT_EQ(l.GetRealGroupIndexInData(0), 4) << "the number of groups in use";
    EXPECT_EQ(l.GetRealGroupIndexInData(-4), 4);
    EXPECT_EQ(l.GetRealGroupIndexInData(129), 0);
}

TEST(ShapeSerialRects, RotationInsideTheCabinet) {
    struct {
        int code;
        int x, y, w, h;
    } cases[] = {{1, 24, 0, 8, 16}, {4, 48, 0, 16, 8}, {0, 0, 0, 16, 8}, {7, 0, 0, 16, 8}};
    for (const auto& c : cases) {
        CShapeModuleSerailAllRectInfo l;
        Add(l, SerRect(1, 1, 1, 0, 0, 16, 8, 1, 1, 16, 8));
        Add(l, SerRect(1, 2, 1, 48, 24, 16, 8, 1, 2, 16, 8));
        Add(l, SerRect(1, 3, 0, 100, 100, 16, 8, 1, 3, 16, 8));  // not in use: not measured
        l.RotationModuleRectInfo(ERotationAngle(c.code));
        const auto* r = l.QueryRectInfo(0);
        EXPECT_EQ(r->GetXOffset(), c.x) << c.code;
        EXPECT_EQ(r->GetYOffset(), c.y) << c.code;
        EXPECT_EQ(r->GetWidth(), c.w) << c.code;
        EXPECT_EQ(r->GetHeight(), c.h) << c.code;
    }
}

TEST(ShapeSerialRects, RenumberingAndRecords) {
    CShapeModuleSerailAllRectInfo l;
    for (int t : {2, 1, 2, 2}) Add(l, SerRect(t, 7, 1, 0, 0, 4, 4, 3, 9, 16, 8));
    l.ChangeModuleIndex(2);
    std::vector<int> modules;
    for (int i = 0; i < 4; ++i) modules.push_back(l.QueryRectInfo(i)->GetModuleIndex());
    EXPECT_EQ(modules, (std::vector<int>{0, 7, 1, 2})) << "only type 2";
    l.ChangeIndexInGroup(3);
    EXPECT_EQ(l.QueryRectInfo(3)->GetIndexInGroup(), 4);

    CShapeModuleSerailOneRectInfo r = SerRect(3, 7, 0x13, -2, 9, 16, 8, 0x0102, 0x0304, 40, 20, 5);
    CBytes want;
    want.I32(3)
        .I32(7)
        .U8(0x13)
        .I32(-2)
        .I32(9)
        .I32(16)
        .I32(8)
        .U8(2)
        .U8(1)
        .U8(4)
        .U8(3)
        .I32(40)
        .I32(20)
        .I32(5);
    std::vector<uint8_t> out(41, 0xEE);
    r.SaveGroupRectInfoToBuffer(out.data(), 41);
    EXPECT_EQ(out, want.Get());
    // A short buffer takes the fields as far as they reach.
    std::vector<uint8_t> shorter(11, 0xEE);
    r.SaveGroupRectInfoToBuffer(shorter.data(), 10);
    EXPECT_EQ(std::vector<uint8_t>(shorter.begin(), shorter.begin() + 10),
              std::vector<uint8_t>(out.begin(), out.begin() + 10));
    EXPECT_EQ(shorter[10], 0xEE);

    CShapeModuleSerailAllRectInfo back;
    ASSERT_EQ(back.LoadRectInfoFromBuffer(out.data(), 1, 41), 0u);
    EXPECT_EQ(back.QueryRectInfo(0)->GetScan(), 5);
    EXPECT_EQ(back.QueryRectInfo(0)->GetFlags(), 0x13);
    // Three records from 41 bytes: one read, two empty and not in use.
    ASSERT_EQ(back.LoadRectInfoFromBuffer(out.data(), 3, 41), 0u);
    ASSERT_EQ(back.GetRectInfoCount(), 3);
    EXPECT_EQ(back.QueryRectInfo(0)->GetScan(), 5);
    for (int i : {1, 2}) {
        EXPECT_FALSE(back.QueryRectInfo(i)->IsInited()) << i;
        EXPECT_EQ(back.QueryRectInfo(i)->GetScan(), 0) << i;
        EXPECT_EQ(back.QueryRectInfo(i)->GetPscFull(), 0) << i;
    }
    EXPECT_EQ(back.GetValidRectInfoCount(), 1);
    // A negative count, or a count far past any block's, is refused and the
    // list stays.
    EXPECT_EQ(back.LoadRectInfoFromBuffer(out.data(), -1, 41), 0xE0830010u);
    EXPECT_EQ(back.LoadRectInfoFromBuffer(out.data(), 1 << 30, 41), 0xE0830010u);
    EXPECT_EQ(back.GetRectInfoCount(), 3);
}

// The place of a pixel in its scan's chain within the type: the pixels of
// the list with the same scan and a lower rank; the unset places after the
// list's end do not count.
TEST(ShapeSerialRoutes, PointIndexCountsTheListOnly) {
    CShapeModuleSerailOneRouteInfo r = SerRoute(1, 3, 2, 2, 4, 4);
    SPixelSequenceEx* p = r.GetPixelSequence();
    p[0] = {0, 2, 0, 0};
    p[1] = {1, 0, 1, 0};
    p[2] = {0, 0, 2, 0};
    p[3] = {0, 1, 0, 1};
    // p[4] and p[5] unset: scan 0, rank 0.
    EXPECT_EQ(r.CalPointIndex(0, 0), 0);
    EXPECT_EQ(r.CalPointIndex(0, 1), 1);
    EXPECT_EQ(r.CalPointIndex(0, 2), 2);
    EXPECT_EQ(r.CalPointIndex(0, 9), 3);
    EXPECT_EQ(r.CalPointIndex(1, 1), 1);
    p[6 - 6 + 5] = {0, 0, 1, 1};  // set, but after the list's end
    EXPECT_EQ(r.CalPointIndex(0, 9), 3);
}

// A route of 4 x 2 turned by code 2 moves pixel (0, 0) to (3, 1) and a pin
// with sub-pixel column 1 in row 0 to sub-pixel column 10 in row 1; code 1
// makes it 2 x 4 and moves pixel (3, 0) to (1, 3). Unset entries stay unset.
TEST(ShapeSerialRoutes, RotationTurnsPixelsAndPinsInPlace) {
    for (int code : {2, 1}) {
        CShapeModuleSerailOneRouteInfo r = SerRoute(1, 4, 2, 1, 3, 2);
        r.GetPixelSequence()[0] = {0, 0, 0, 0};
        r.GetPixelSequence()[1] = {0, 1, 3, 0};
        r.GetPinPositionInfo()[0] = {0, 0, 0, 1, 1, 0};
        r.GetPinPositionInfo()[1] = {0, 1, 1, 2, 11, 0};  // pixel 3, sub-pixel 2
        r.RotationModuleRouteInfo(ERotationAngle(code));
        SPixelSequenceEx a{}, b{}, unset{};
        r.GetPixelSequence(0, &a);
        r.GetPixelSequence(1, &b);
        r.GetPixelSequence(2, &unset);
        SPinPositionInfo pa{}, pb{}, pc{};
        r.GetPinPositionInfo(0, &pa);
        r.GetPinPositionInfo(1, &pb);
        r.GetPinPositionInfo(2, &pc);
        EXPECT_EQ(int(unset.x), 0xFFFF);
        EXPECT_EQ(int(unset.y), 0xFFFF);
        EXPECT_EQ(int(pc.subColumn), 0xFFFF) << "a pin without a position keeps none";
        EXPECT_EQ(int(b.chainIndex), 1) << "ranks and order stay";
        EXPECT_EQ(int(pb.component), 2);
        if (code == 2) {
            EXPECT_EQ(r.GetWidth(), 4);
            EXPECT_EQ(int(a.x), 3);
            EXPECT_EQ(int(a.y), 1);
            EXPECT_EQ(int(pa.subColumn), 10);
            EXPECT_EQ(int(pa.y), 1);
            EXPECT_EQ(int(pb.subColumn), 2) << "pixel 0, sub-pixel 2";
        } else {
            EXPECT_EQ(r.GetWidth(), 2);
            EXPECT_EQ(r.GetHeight(), 4);
            EXPECT_EQ(int(b.x), 1);
            EXPECT_EQ(int(b.y), 3);
            EXPECT_EQ(int(pa.subColumn), 4) << "pixel (1, 0), sub-pixel 1";
            EXPECT_EQ(int(pa.y), 0);
        }
    }
    CShapeModuleSerailOneRouteInfo r = SerRoute(1, 4, 2, 1, 1, 1);
    r.GetPixelSequence()[0] = {0, 0, 1, 0};
    r.RotationModuleRouteInfo(ERotationAngle(5));
    EXPECT_EQ(int(r.GetPixelSequence()[0].x), 1) << "code 5 changes nothing";
}

TEST(ShapeSerialRoutes, RecordsRoundTripAndRefusedSizes) {
    CShapeModuleSerailOneRouteInfo r = SerRoute(2, 2, 1, 1, 2, 2);
    r.SetName("Star", 4);
    r.GetPixelSequence()[1] = {0, 0, 1, 0};
    r.GetPinPositionInfo()[0] = {0, 7, 1, 2, 3, 0x0405};
    CShapeModuleSerailAllRouteInfo l;
    l.AddRouteInfo(&r);
    const int len = l.GetRouteInfoBufLen();
    ASSERT_EQ(len, 65 + 2 * 7 + 2 * 11);
    std::vector<uint8_t> out(static_cast<size_t>(len));
    ASSERT_EQ(l.SaveRouteInfoToBuffer(out.data(), len), 0u);
    CBytes basic;
    basic.I32(2).U8(1).I32(2).I32(1).U8('S').U8('t').U8('a').U8('r').Fill(28, 0).I32(1).I32(2).I32(
        2);
    basic.Fill(8, 0);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 65), basic.Get());
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 79, out.begin() + 90),
              (std::vector<uint8_t>{0, 7, 0, 1, 0, 2, 0, 3, 0, 5, 4}))
        << "the first pin, little-endian";

    CShapeModuleSerailAllRouteInfo back;
    ASSERT_EQ(back.LoadRouteInfoFromBuffer(out.data(), 1, len), 0u);
    std::vector<uint8_t> again(static_cast<size_t>(len));
    back.SaveRouteInfoToBuffer(again.data(), len);
    EXPECT_EQ(again, out);
    EXPECT_EQ(back.LoadRouteInfoFromBuffer(out.data(), 1, len - 1), 0xE0830010u);
    std::vector<uint8_t> huge = out;
    huge[49] = huge[50] = huge[51] = 0xFF;
    huge[52] = 0x7F;  // PscFull 0x7FFFFFFF
    EXPECT_EQ(back.LoadRouteInfoFromBuffer(huge.data(), 1, len), 0xE0830010u);
    EXPECT_EQ(back.GetRouteInfoCount(), 1) << "the list stays";
}

TEST(ShapeSerialManager, CopyKeepsRotationAndListResults) {
    CShapeModuleSerialManager a, b;
    a.SetScanNum(4);
    a.SetSendType(2);
    a.SetIsUseChipRealPinNum(true);
    a.SetBCDAsClock(1);
    Add(*a.GetShapeModuleSerailAllRectInfo(), SerRect(1, 1, 1, 0, 0, 4, 4, 1, 1, 7, 2));
    b.SetCabinetRotationAngle(3);
    b.GetShapeModuleSerailAllRectInfo()->SetMaxPscMax(99);
    b.Copy(&a);
    EXPECT_EQ(b.GetScanNum(), 4);
    EXPECT_EQ(b.GetSendType(), 2);
    EXPECT_EQ(b.GetBCDAsClock(), 1);
    EXPECT_EQ(b.GetCabinetRotationAngle(), 3);
    EXPECT_EQ(b.GetShapeModuleSerailAllRectInfo()->GetMaxPscMax(), 99);
    EXPECT_EQ(b.GetShapeModuleSerailAllRectInfo()->GetRectInfoCount(), 1);
    // The list rounds with the manager's real-pin flag.
    EXPECT_TRUE(b.GetIsUseChipRealPinNum());
    b.GetShapeModuleSerailAllRectInfo()->CalMaxPscAndValidGroup(3);
    EXPECT_EQ(b.GetShapeModuleSerailAllRectInfo()->GetMaxPscFull(), 9);
}

// Field numbers of both records to their byte widths, as the block layout
// gives them; numbers past the record give 0.
TEST(ShapeSerialRecords, FieldWidths) {
    const std::vector<int> rect = {4, 4, 1, 4, 4, 4, 4, 2, 2, 4, 4, 4, 0};
    for (int f = 0; f < int(rect.size()); ++f)
        EXPECT_EQ(CShapeModuleSerailOneRectInfo::GetGroupRectParamLen(f), rect[size_t(f)]) << f;
    EXPECT_EQ(CShapeModuleSerailOneRectInfo::GetGroupRectParamLen(-1), 0);
    const std::vector<int> route = {4, 1, 4, 4, 32, 4, 4, 4, 4, 4, 0};
    for (int f = 0; f < int(route.size()); ++f)
        EXPECT_EQ(CShapeModuleSerailOneRouteInfo::GetRouteParamLen(f), route[size_t(f)]) << f;
    EXPECT_EQ(CShapeModuleSerailOneRouteInfo::GetRouteParamLen(-1), 0);
    CShapeModuleSerailOneRectInfo r;
    EXPECT_EQ(r.GetGroupRectInfoBufLen(), 41);
    CShapeModuleSerailOneRouteInfo t;
    EXPECT_EQ(t.GetBasicRouteInfoBufLen(), 65);
    t.SetScan(3);
    t.SetPscFull(5);
    t.SetWidth(4);
    t.SetHeight(2);
    EXPECT_EQ(t.GetDetailRouteInfoBufLen(), 4 * 2 * 7 + 5 * 3 * 11);
}

// The list's queries and edits: first match of each key, largest values,
// offsets by list position and by (type, module), selection and deletion.
TEST(ShapeSerialRects, QueriesAndEdits) {
    CShapeModuleSerailAllRectInfo l;
    // type, module, group, index in group
    const int rows[][4] = {{1, 1, 2, 1}, {2, 1, 2, 2}, {1, 3, 4, 1}, {2, 1, 4, 1}};
    for (const auto& r : rows) Add(l, SerRect(r[0], r[1], 1, 0, 0, 4, 4, r[2], r[3], 16, 8));
    EXPECT_EQ(l.QueryRectInfo(2, 1), l.QueryRectInfo(1)) << "the first of (2, 1)";
    EXPECT_EQ(l.QueryRectInfo(3, 1), nullptr);
    EXPECT_EQ(l.QueryRectInfo(4), nullptr);
    EXPECT_EQ(l.QueryRectInfo(-1), nullptr);
    EXPECT_EQ(l.QueryRectInfoByIndexInGroupNoType(4, 1), l.QueryRectInfo(2));
    EXPECT_EQ(l.QueryRectInfoByIndexInGroup(2, 4, 1), l.QueryRectInfo(3));
    EXPECT_EQ(l.QueryRectInfoByIndexInGroup(2, 2, 1), nullptr);
    EXPECT_EQ(l.GetObjectMaxModuleIndex(1), 3);
    EXPECT_EQ(l.GetObjectMaxModuleIndex(7), 0);
    EXPECT_EQ(l.GetObjectMaxIndexInGroup(2), 2);
    EXPECT_EQ(l.GetObjectMaxIndexInGroup(9), 0);
    l.SetShapedModuleStartX(1, 40);
    l.SetShapedModuleStartX(9, 50);  // outside the list: nothing
    l.SetShapeModuleStartY(1, 3, 24);
    EXPECT_EQ(l.QueryRectInfo(1)->GetXOffset(), 40);
    EXPECT_EQ(l.QueryRectInfo(2)->GetYOffset(), 24);
    EXPECT_EQ(l.QueryRectInfo(0)->GetYOffset(), 0);
    l.SetSelecteAll();
    EXPECT_EQ(l.GetSelectedCount(), 4);
    EXPECT_TRUE(l.IsSelecteAll());
    l.SetSelecteNone();
    EXPECT_EQ(l.GetSelectedCount(), 0);
    l.DeleteShapedRectInfo(2);
    ASSERT_EQ(l.GetRectInfoCount(), 2) << "every rectangle of type 2";
    EXPECT_EQ(l.QueryRectInfo(1)->GetModuleIndex(), 3);
    l.DeleteShapedRectInfoVec();
    EXPECT_EQ(l.GetRectInfoCount(), 0);
}

// Routes: deletion takes the first of a type; names copy at most 32 bytes;
// the single-entry turns use the given size (pixels) or the route's own
// (pins).
TEST(ShapeSerialRoutes, DeletionNamesAndSingleEntryTurns) {
    CShapeModuleSerailAllRouteInfo l;
    for (int w : {4, 5, 6}) {
        auto r = SerRoute(w == 6 ? 3 : 2, w, 1, 1, 1, 1);
        l.AddRouteInfo(&r);
    }
    l.DeleteShapedRouteInfo(2);
    ASSERT_EQ(l.GetRouteInfoCount(), 2);
    EXPECT_EQ(l.QueryRouteInfoByType(2)->GetWidth(), 5);

    CShapeModuleSerailOneRouteInfo r = SerRoute(1, 4, 2, 1, 1, 1);
    std::string longName(40, 'n');
    longName[31] = 'z';
    r.SetName(longName.data(), 40);
    std::vector<char> out(40, '.');
    r.GetName(out.data(), 40);
    EXPECT_EQ(std::string(out.begin(), out.begin() + 32), longName.substr(0, 32));
    EXPECT_EQ(out[32], '.') << "only 32 bytes";
    r.SetName("ab", 2);
    r.GetName(out.data(), 3);
    EXPECT_EQ(std::string(out.begin(), out.begin() + 3), "abn");

    // Code 3 inside 5 x 2: column 1, row 0 goes to column 0, row 3.
    SPixelSequenceEx e{0, 0, 1, 0};
    r.SetPixelSequenceRotation(enRotation270, 5, 2, &e);
    EXPECT_EQ(int(e.x), 0);
    EXPECT_EQ(int(e.y), 3);
    r.SetPixelSequenceRotation(enRotationNone, 5, 2, &e);
    EXPECT_EQ(int(e.y), 3) << "code 0 turns nothing";
    // Code 1 inside the route's 4 x 2: pixel 3, sub-pixel 1 of row 1 goes
    // to pixel 0, row 3: sub-pixel column 1.
    SPinPositionInfo p{0, 0, 0, 0, 10, 1};
    r.SetPinSequenceRotation(enRotation90, 99, 99, &p);
    EXPECT_EQ(int(p.subColumn), 1);
    EXPECT_EQ(int(p.y), 3);
    r.SetPinSequenceRotation(enRotation90, 0, 0, nullptr);  // nothing
}

// Negative sums from a block: F and M are never below 0, so F rounds to 16
// (or to the channel count with the real-pin flag) and M stays 0.
TEST(ShapeSerialRects, NegativeSumsCountAsZero) {
    for (bool realPins : {false, true}) {
        CShapeModuleSerialManager m;
        m.SetIsUseChipRealPinNum(realPins);
        CShapeModuleSerailAllRectInfo& l = *m.GetShapeModuleSerailAllRectInfo();
        Add(l, SerRect(1, 1, 1, 0, 0, 4, 4, 1, 1, -20, -5));
        l.CalMaxPscAndValidGroup(3);
        EXPECT_EQ(l.GetMaxPscFull(), realPins ? 3 : 16) << realPins;
        EXPECT_EQ(l.GetMaxPscMax(), 0) << realPins;
        EXPECT_EQ(l.GetValidGroupNum(), 1) << "a sum that is not 0";
    }
}

// Codes 1 and 3 swap the route's size, 2 and 4 keep it. In a 4 x 2 route,
// pixel (3, 0) goes to (1, 3) by code 1, (0, 1) by code 2, (0, 0) by code 3
// and (0, 0) by code 4.
TEST(ShapeSerialRoutes, EveryCodeTurnsTheSize) {
    struct {
        ERotationAngle code;
        int w, h, x, y;
    } cases[] = {{enRotation90, 2, 4, 1, 3},
                 {enRotation180, 4, 2, 0, 1},
                 {enRotation270, 2, 4, 0, 0},
                 {enRotationMirror, 4, 2, 0, 0}};
    for (const auto& c : cases) {
        CShapeModuleSerailOneRouteInfo r = SerRoute(1, 4, 2, 1, 1, 1);
        r.GetPixelSequence()[0] = SPixelSequenceEx{0, 0, 3, 0};
        r.RotationModuleRouteInfo(c.code);
        EXPECT_EQ(r.GetWidth(), c.w) << c.code;
        EXPECT_EQ(r.GetHeight(), c.h) << c.code;
        EXPECT_EQ(int(r.GetPixelSequence()[0].x), c.x) << c.code;
        EXPECT_EQ(int(r.GetPixelSequence()[0].y), c.y) << c.code;
    }
}

// A load replaces the lists but not the PSC results of the last
// computation.
TEST(ShapeSerialManager, LoadKeepsThePscResults) {
    CShapeModuleSerialManager m;
    CShapeModuleSerailAllRectInfo& l = *m.GetShapeModuleSerailAllRectInfo();
    Add(l, SerRect(1, 1, 1, 0, 0, 4, 4, 1, 1, 20, 7));
    l.CalMaxPscAndValidGroup(16);
    ASSERT_EQ(l.GetMaxPscFull(), 32);
    CShapeModuleSerialManager empty;
    const std::vector<uint8_t> block = Save(empty);
    ASSERT_EQ(m.LoadBufFromBuffer(block.data(), int(block.size())), 0u);
    EXPECT_EQ(l.GetRectInfoCount(), 0);
    EXPECT_EQ(l.GetMaxPscFull(), 32);
    EXPECT_EQ(l.GetMaxPscMax(), 7);
    EXPECT_EQ(l.GetValidGroupNum(), 1);
}
