// The parallel-wired shaped-module model: PSC of the data groups, their
// places among the groups in use, chain positions, rotation, renumbering and
// the rectangle and route records.
#include <gtest/gtest.h>

#include <vector>

#include "MultiModuleFixture.h"
#include "ShapeModuleParallelAllRectInfo.h"
#include "ShapeModuleParallelAllRouteInfo.h"

using multitest::CBytes;

namespace {

CShapeModuleParallelOneRectInfo Rect(int type, int x, int y, int w, int h, int group, int psc) {
    CShapeModuleParallelOneRectInfo r;
    r.SetTypeIndex(type);
    r.SetXOffset(x);
    r.SetYOffset(y);
    r.SetWidth(w);
    r.SetHeight(h);
    r.SetGroupIndex(uint16_t(group));
    r.SetPsc(psc);
    return r;
}

}  // namespace

TEST(ShapeParallelRects, PscOfTheLargestGroup) {
    struct {
        std::vector<int> pscs;  // modules of group 4
        int maxPscFull;
    } cases[] = {{{}, 16}, {{0}, 16}, {{16}, 16}, {{17}, 32}, {{12, 8}, 32}, {{24, 24}, 48}};
    for (const auto& c : cases) {
        CShapeModuleParallelAllRectInfo l;
        for (int psc : c.pscs) {
            auto r = Rect(1, 0, 0, 8, 8, 4, psc);
            l.AddRectInfo(&r);
        }
        auto other = Rect(1, 0, 0, 8, 8, 2, 5);
        l.AddRectInfo(&other);
        auto unused = Rect(1, 0, 0, 8, 8, 2, 500);
        l.AddRectInfo(&unused);
        l.QueryRectInfo(l.GetRectInfoCount() - 1)->SetIsInited(false);  // not counted
        auto outside = Rect(1, 0, 0, 8, 8, 200, 900);
        l.AddRectInfo(&outside);
        l.CalMaxPscAndValidGroup();
        EXPECT_EQ(l.GetMaxPscFull(), c.maxPscFull) << c.pscs.size();
        int psc4 = 0;
        for (int p : c.pscs) psc4 += p;
        EXPECT_EQ(l.GetValidGroupNum(), psc4 ? 2 : 1);
        EXPECT_EQ(l.GetPscInGroup(2), 5);
        EXPECT_EQ(l.GetPscInGroup(200), 0);
    }
}

TEST(ShapeParallelRects, PlaceAmongTheGroupsInUse) {
    CShapeModuleParallelAllRectInfo l;
    for (int g : {5, 1, 3}) {
        auto r = Rect(1, 0, 0, 8, 8, g, 16);
        l.AddRectInfo(&r);
    }
    // A module of PSC 0 carries its group (2) all the same; one not in use
    // carries none (4).
    auto zero = Rect(1, 0, 0, 8, 8, 2, 0);
    l.AddRectInfo(&zero);
    auto unused = Rect(1, 0, 0, 8, 8, 4, 16);
    l.AddRectInfo(&unused);
    l.QueryRectInfo(l.GetRectInfoCount() - 1)->SetIsInited(false);
    EXPECT_EQ(l.GetRealGroupIndexInData(5), 3);
    EXPECT_EQ(l.GetRealGroupIndexInData(3), 2);
    EXPECT_EQ(l.GetRealGroupIndexInData(2), 1);
    EXPECT_EQ(l.GetRealGroupIndexInData(1), 0);
    EXPECT_EQ(l.GetRealGroupIndexInData(200), 0);
    EXPECT_EQ(l.GetObjectMaxGroupIndex(), 5);
}

TEST(ShapeParallelRects, RotationInsideTheCabinet) {
    struct {
        int code;
        int x, y, w, h;
    } cases[] = {{1, 24, 0, 8, 16}, {4, 48, 0, 16, 8}, {0, 0, 0, 16, 8}, {5, 0, 0, 16, 8}};
    for (const auto& c : cases) {
        CShapeModuleParallelAllRectInfo l;
        auto a = Rect(1, 0, 0, 16, 8, 1, 16), b = Rect(1, 48, 24, 16, 8, 1, 16);
        l.AddRectInfo(&a);
        l.AddRectInfo(&b);
        int w = 0, h = 0;
        l.GetCabinetSize(w, h);
        ASSERT_EQ(w, 64);
        ASSERT_EQ(h, 32);
        l.RotationModuleRectInfo(ERotationAngle(c.code));
        const auto* r = l.QueryRectInfo(0);
        EXPECT_EQ(r->GetXOffset(), c.x) << c.code;
        EXPECT_EQ(r->GetYOffset(), c.y) << c.code;
        EXPECT_EQ(r->GetWidth(), c.w) << c.code;
        EXPECT_EQ(r->GetHeight(), c.h) << c.code;
    }
}

TEST(ShapeParallelRects, Renumbering) {
    CShapeModuleParallelAllRectInfo l;
    for (int t : {1, 3, 2, 4}) {
        auto r = Rect(t, 0, 0, 8, 8, 7, 16);
        l.AddRectInfo(&r);
    }
    l.ChangeModuleType(2);
    std::vector<int> types;
    for (int i = 0; i < 4; ++i) types.push_back(l.QueryRectInfo(i)->GetTypeIndex());
    EXPECT_EQ(types, (std::vector<int>{1, 2, 2, 3}));
    l.QueryRectInfo(1)->SetIsInited(false);
    l.ResetRectIndex(2);
    EXPECT_EQ(l.QueryRectInfo(1)->GetModuleIndex(), 0) << "not in use: keeps its index";
    EXPECT_EQ(l.QueryRectInfo(2)->GetModuleIndex(), 1);
    l.ChangeIndexInGroup(7);
    EXPECT_EQ(l.QueryRectInfo(3)->GetIndexInGroup(), 4);
    l.DeleteShapedRectInfo(2, 1);
    EXPECT_EQ(l.GetRectInfoCount(), 3);
    EXPECT_EQ(l.GetValidRectInfoCount(), 2);
}

TEST(ShapeParallelRects, RecordBytesAndRefusedCounts) {
    auto r = Rect(3, -2, 9, 16, 8, 0x0102, 40);
    r.SetModuleIndex(7);
    r.SetIndexInGroup(0x0304);
    r.SetIsInited(true);
    r.SetIsSelected(true);
    CBytes want;
    want.I32(3).I32(7).U8(0x03).I32(-2).I32(9).I32(16).I32(8).U8(2).U8(1).U8(4).U8(3).I32(40);
    CShapeModuleParallelAllRectInfo l;
    l.AddRectInfo(&r);
    auto unused = Rect(9, 0, 0, 1, 1, 1, 1);
    l.AddRectInfo(&unused);
    l.QueryRectInfo(1)->SetIsInited(false);
    ASSERT_EQ(l.GetRectInfoBufLen(), 33);
    std::vector<uint8_t> out(33);
    ASSERT_EQ(l.SaveRectInfoToBuffer(out.data(), 33), 0u);
    EXPECT_EQ(out, want.Get());

    CShapeModuleParallelAllRectInfo back;
    ASSERT_EQ(back.LoadRectInfoFromBuffer(out.data(), 1, 33), 0u);
    ASSERT_EQ(back.GetRectInfoCount(), 1);
    EXPECT_EQ(back.QueryRectInfo(0)->GetIndexInGroup(), 0x0304);
    ASSERT_EQ(back.LoadRectInfoFromBuffer(out.data(), 2, 33), 0u) << "two records promised";
    ASSERT_EQ(back.GetRectInfoCount(), 2);
    EXPECT_FALSE(back.QueryRectInfo(1)->IsInited()) << "past the data: empty, not in use";
    EXPECT_EQ(back.LoadRectInfoFromBuffer(out.data(), -1, 33), 0xE0830010u);
    EXPECT_EQ(back.LoadRectInfoFromBuffer(out.data(), 1 << 30, 33), 0xE0830010u);
    EXPECT_EQ(back.GetRectInfoCount(), 2) << "a refused load keeps the list";
}

TEST(ShapeParallelRoutes, ChainPositionCountsTheVoidsBefore) {
    CShapeModuleParallelOneRouteInfo r;
    r.SetScan(2);
    r.SetWidth(4);
    r.SetHeight(1);
    r.CreateRouteInfo();
    uint8_t* row1 = r.GetVoidFlag() + 16384;
    const uint8_t flags[] = {1, 0, 0xFF, 1, 0, 0};
    std::copy(flags, flags + 6, row1);
    struct {
        uint16_t rank, chain;
    } cases[] = {{0, 1}, {1, 3}, {2, 4}};
    for (const auto& c : cases) {
        r.GetPixelSequence()[0] = SPixelSequenceEx{1, c.rank, 2, 0};
        SPixelSequenceEx out{};
        r.GetCurPixelSequenceInfo(0, &out);
        EXPECT_EQ(int(out.chainIndex), c.chain) << c.rank;
        EXPECT_EQ(int(out.scan), 1);
        EXPECT_EQ(int(out.x), 2);
    }
    int counter = 0;
    EXPECT_FALSE(r.GetValidDataFlags(16384, counter));
    EXPECT_TRUE(r.GetValidDataFlags(16385, counter));
    EXPECT_FALSE(r.GetValidDataFlags(16386, counter));
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(r.IsCurPixelSequenceValid(0));
    EXPECT_FALSE(r.IsCurPixelSequenceValid(1));
}

TEST(ShapeParallelRoutes, RotationRebuildsThePixelMap) {
    CShapeModuleParallelOneRouteInfo r;
    r.SetScan(1);
    r.SetWidth(3);
    r.SetHeight(2);
    r.CreateRouteInfo();
    r.GetPixelSequence()[2] = SPixelSequenceEx{0, 5, 2, 0};  // column 2, row 0
    r.RotationModuleRouteInfo(enRotation90);
    ASSERT_EQ(r.GetWidth(), 2);
    ASSERT_EQ(r.GetHeight(), 3);
    const SPixelSequenceEx* map = r.GetPixelSequence();
    // Column 2, row 0 of a 3 x 2 map turns to column 1, row 2: entry 5.
    EXPECT_EQ(int(map[5].x), 1);
    EXPECT_EQ(int(map[5].y), 2);
    EXPECT_EQ(int(map[5].chainIndex), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(int(map[i].scan), 0xFF) << i;
        EXPECT_EQ(int(map[i].x), 0xFFFF) << i;
    }
}

// A route without a pixel map turned: no fill through a null data pointer
// (the sanitizer tree flags one).
TEST(ShapeParallelRoutes, RotationOfAnEmptyMap) {
    CShapeModuleParallelOneRouteInfo r;
    r.SetWidth(3);
    r.SetHeight(2);
    ASSERT_EQ(r.GetPixelSequenceCount(), 0);
    r.RotationModuleRouteInfo(enRotation90);
    EXPECT_EQ(r.GetWidth(), 2);
    EXPECT_EQ(r.GetHeight(), 3);
    EXPECT_EQ(r.GetPixelSequenceCount(), 0);
}

TEST(ShapeParallelRoutes, RecordsRoundTripAndRefusedSizes) {
    CShapeModuleParallelOneRouteInfo r;
    r.SetTypeIndex(2);
    r.SetScan(1);
    r.SetWidth(2);
    r.SetHeight(1);
    r.SetPsc(3);
    r.SetName("Arc", 3);
    r.SetIsPointScan(5);
    r.CreateRouteInfo();
    r.GetPixelSequence()[1] = SPixelSequenceEx{0, 0, 1, 0};
    r.GetVoidFlag()[0] = 0;
    r.GetOneScanValidPoint()[0] = 1;
    CShapeModuleParallelAllRouteInfo l;
    l.AddRouteInfo(&r);
    const int len = l.GetRouteInfoBufLen();
    ASSERT_EQ(len, 69 + 2 * 7 + 16392);
    std::vector<uint8_t> out(static_cast<size_t>(len));
    ASSERT_EQ(l.SaveRouteInfoToBuffer(out.data(), len), 0u);
    CBytes basic;
    basic.I32(2).U8(0x05).I32(2).I32(1).U8('A').U8('r').U8('c').Fill(29, 0).I32(1).I32(3).Fill(16,
                                                                                               0);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 69), basic.Get());
    // Pixel map first: entry 0 without a pixel, entry 1 at column 1.
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 69, out.begin() + 83),
              (std::vector<uint8_t>{0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(out[83], 0) << "the first void flag";
    EXPECT_EQ(out[84], 0xFF);

    CShapeModuleParallelAllRouteInfo back;
    ASSERT_EQ(back.LoadRouteInfoFromBuffer(out.data(), 1, len), 0u);
    std::vector<uint8_t> again(static_cast<size_t>(len));
    back.SaveRouteInfoToBuffer(again.data(), len);
    EXPECT_EQ(again, out);

    // A route whose sizes promise more than the bytes hold is refused
    // before anything is allocated.
    std::vector<uint8_t> huge = out;
    huge[45] = 0xFF;
    huge[46] = 0xFF;
    huge[47] = 0xFF;
    huge[48] = 0x7F;  // scan 0x7FFFFFFF
    EXPECT_EQ(back.LoadRouteInfoFromBuffer(huge.data(), 1, len), 0xE0830010u);
    EXPECT_EQ(back.LoadRouteInfoFromBuffer(out.data(), 1, len - 1), 0xE0830010u);
    EXPECT_EQ(back.LoadRouteInfoFromBuffer(out.data(), 100, len), 0xE0830010u);
    EXPECT_EQ(back.GetRouteInfoCount(), 1) << "the list stays";
}
