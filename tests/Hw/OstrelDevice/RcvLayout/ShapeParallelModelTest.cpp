// The parallel-wired shaped-module model: PSC of the data groups, their
// places among the groups in use, chain positions, rotation, renumbering and
// the rectangle and route records.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "MultiModuleFixture.h"
#include "ShapeModuleParallelAllRectInfo.h"
#include "ShapeModuleParallelAllRouteInfo.h"
#include "ShapeModuleParallelManager.h"

using multitest::CBytes;

namespace {

// Builds a record from its geometry, group and PSC alone. The module index, index in group and the
// in-use and selected flags keep their defaults, so a test that needs them sets them afterwards.
// Adding the record to a list marks the list's copy as in use, not this one.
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

// The largest PSC sum of a group is rounded up to a multiple of 16, with 16 as the least result.
// For example, 12 + 8 = 20 gives 32, an exact 16 stays 16, and 17 goes to 32.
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
        // Group 2 sums to 5 in each case, so one group is valid even when group 4 has no modules
        // or only a module of PSC 0.
        auto other = Rect(1, 0, 0, 8, 8, 2, 5);
        l.AddRectInfo(&other);
        // The in-use flag has to be cleared on the list's own entry after the add, because adding
        // sets it. If this module counted, group 2 would sum to 505 and the maximum would be 512.
        auto unused = Rect(1, 0, 0, 8, 8, 2, 500);
        l.AddRectInfo(&unused);
        l.QueryRectInfo(l.GetRectInfoCount() - 1)->SetIsInited(false);  // not counted
        // Group 200 lies outside the groups that are summed. Its 900 must not reach the maximum,
        // and asking for its sum gives 0.
        auto outside = Rect(1, 0, 0, 8, 8, 200, 900);
        l.AddRectInfo(&outside);
        l.CalMaxPscAndValidGroup();
        EXPECT_EQ(l.GetMaxPscFull(), c.maxPscFull) << c.pscs.size();
        // Group 4 counts as valid only when its sum is not 0: the case {0} has a module there and
        // still expects one valid group.
        int psc4 = 0;
        for (int p : c.pscs) psc4 += p;
        EXPECT_EQ(l.GetValidGroupNum(), psc4 ? 2 : 1);
        EXPECT_EQ(l.GetPscInGroup(2), 5);
        EXPECT_EQ(l.GetPscInGroup(200), 0);
    }
}

// The place of a group is the number of lower groups in use, whatever order the modules were added
// in. Group 5 has groups 1, 2 and 3 below it and so gets place 3; group 1 gets 0. A group outside
// the range also gets 0, so 0 alone does not prove that a group is present.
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
    // If group 4 counted, group 5 would move from place 3 to 4.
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

// Module a, 16 x 8 at the origin, is turned within a 64 x 32 cabinet. Code 1 puts it at x = 32 - 0
// - 8 = 24 and swaps its size; code 4 mirrors it to x = 64 - 0 - 16 = 48 and keeps the size. Codes
// 0 and 5 change nothing.
TEST(ShapeParallelRects, RotationInsideTheCabinet) {
    struct {
        int code;
        int x, y, w, h;
    } cases[] = {{1, 24, 0, 8, 16}, {4, 48, 0, 16, 8}, {0, 0, 0, 16, 8}, {5, 0, 0, 16, 8}};
    for (const auto& c : cases) {
        CShapeModuleParallelAllRectInfo l;
        // Module b is there to stretch the cabinet: its far corner, 48 + 16 by 24 + 8, gives the
        // 64 x 32 that the turned offsets are worked out from.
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

// The steps build on one another: the types left by the first renumbering choose the modules of
// the second, and the module index given there picks the rectangle deleted at the end.
TEST(ShapeParallelRects, Renumbering) {
    CShapeModuleParallelAllRectInfo l;
    for (int t : {1, 3, 2, 4}) {
        auto r = Rect(t, 0, 0, 8, 8, 7, 16);
        l.AddRectInfo(&r);
    }
    // Type 3 comes down to 2, joining the module that already has type 2, and 4 comes down to 3.
    // Type 1 lies below the threshold and stays.
    l.ChangeModuleType(2);
    std::vector<int> types;
    for (int i = 0; i < 4; ++i) types.push_back(l.QueryRectInfo(i)->GetTypeIndex());
    EXPECT_EQ(types, (std::vector<int>{1, 2, 2, 3}));
    l.QueryRectInfo(1)->SetIsInited(false);
    // Numbers start from 1 within the type and skip rectangles not in use, so entry 2 gets 1
    // although entry 1 has the same type.
    l.ResetRectIndex(2);
    EXPECT_EQ(l.QueryRectInfo(1)->GetModuleIndex(), 0) << "not in use: keeps its index";
    EXPECT_EQ(l.QueryRectInfo(2)->GetModuleIndex(), 1);
    // This numbering, unlike the one by type, does count the rectangle not in use: all four are in
    // group 7, so the last one gets 4 rather than 3.
    l.ChangeIndexInGroup(7);
    EXPECT_EQ(l.QueryRectInfo(3)->GetIndexInGroup(), 4);
    // Type and module index together name the rectangle. Entry 1 also has type 2 but still has
    // index 0, so only entry 2 goes, leaving three rectangles with two in use.
    l.DeleteShapedRectInfo(2, 1);
    EXPECT_EQ(l.GetRectInfoCount(), 3);
    EXPECT_EQ(l.GetValidRectInfoCount(), 2);
}

TEST(ShapeParallelRects, RecordBytesAndRefusedCounts) {
    // The negative offset and the two-byte values with unequal bytes show the sign and the byte
    // order: group 0x0102 is stored as 2, 1 and index 0x0304 as 4, 3.
    auto r = Rect(3, -2, 9, 16, 8, 0x0102, 40);
    r.SetModuleIndex(7);
    r.SetIndexInGroup(0x0304);
    r.SetIsInited(true);
    r.SetIsSelected(true);
    CBytes want;
    // The two flags share one byte, 0x03 when both are set. The widths add up to 4 + 4 + 1 + 4 * 4
    // + 2 + 2 + 4 = 33.
    want.I32(3).I32(7).U8(0x03).I32(-2).I32(9).I32(16).I32(8).U8(2).U8(1).U8(4).U8(3).I32(40);
    CShapeModuleParallelAllRectInfo l;
    l.AddRectInfo(&r);
    auto unused = Rect(9, 0, 0, 1, 1, 1, 1);
    l.AddRectInfo(&unused);
    l.QueryRectInfo(1)->SetIsInited(false);
    // The second rectangle is not in use and takes no bytes; otherwise the length would be 66.
    ASSERT_EQ(l.GetRectInfoBufLen(), 33);
    std::vector<uint8_t> out(33);
    ASSERT_EQ(l.SaveRectInfoToBuffer(out.data(), 33), 0u);
    EXPECT_EQ(out, want.Get());

    CShapeModuleParallelAllRectInfo back;
    ASSERT_EQ(back.LoadRectInfoFromBuffer(out.data(), 1, 33), 0u);
    ASSERT_EQ(back.GetRectInfoCount(), 1);
    EXPECT_EQ(back.QueryRectInfo(0)->GetIndexInGroup(), 0x0304);
    // A load replaces the list rather than adding to it: two records are promised over a list of
    // one, and the count becomes 2, not 3.
    ASSERT_EQ(back.LoadRectInfoFromBuffer(out.data(), 2, 33), 0u) << "two records promised";
    ASSERT_EQ(back.GetRectInfoCount(), 2);
    EXPECT_FALSE(back.QueryRectInfo(1)->IsInited()) << "past the data: empty, not in use";
    // A negative count and one whose records could not be measured in a 32-bit int (2^30 times 33
    // bytes) are both refused with the same code, unlike the small shortfall above.
    EXPECT_EQ(back.LoadRectInfoFromBuffer(out.data(), -1, 33), 0xE0830010u);
    EXPECT_EQ(back.LoadRectInfoFromBuffer(out.data(), 1 << 30, 33), 0xE0830010u);
    EXPECT_EQ(back.GetRectInfoCount(), 2) << "a refused load keeps the list";
}

// The chain position is the rank plus the number of flags of 1 before the flag of 0 that has this
// rank. The zeros stand at places 1, 4 and 5. Rank 0 has one void before it and gives 0 + 1 = 1;
// rank 1 has two and gives 1 + 2 = 3; rank 2 gives 2 + 2 = 4. The 0xFF at place 2 counts neither
// as an output nor as a void, so the result is not simply the place in the row.
TEST(ShapeParallelRoutes, ChainPositionCountsTheVoidsBefore) {
    CShapeModuleParallelOneRouteInfo r;
    r.SetScan(2);
    r.SetWidth(4);
    r.SetHeight(1);
    r.CreateRouteInfo();
    // Each scan has 16384 void flags, so this is the start of scan 1's row. The pixel entries
    // below name scan 1 to make the lookup use it.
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
    // The flat index runs over the rows of all scans. Only a flag of 0 answers true and raises the
    // counter; the 1 and the 0xFF leave it alone, so it ends at 1.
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
    // Entries run row by row, so column 2 of row 0 is entry 2. Turning gives x = 2 - 1 - 0 = 1 and
    // y = 2; with the new width of 2 that is entry 2 * 2 + 1 = 5. The chain index travels with the
    // pixel unchanged.
    r.GetPixelSequence()[2] = SPixelSequenceEx{0, 5, 2, 0};  // column 2, row 0
    r.RotationModuleRouteInfo(enRotation90);
    ASSERT_EQ(r.GetWidth(), 2);
    ASSERT_EQ(r.GetHeight(), 3);
    const SPixelSequenceEx* map = r.GetPixelSequence();
    // Column 2, row 0 of a 3 x 2 map turns to column 1, row 2: entry 5.
    EXPECT_EQ(int(map[5].x), 1);
    EXPECT_EQ(int(map[5].y), 2);
    EXPECT_EQ(int(map[5].chainIndex), 5);
    // The places no pixel was turned to must read as empty, including entry 2, where the pixel
    // stood before.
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
    // Setting the sizes alone makes no map; that takes CreateRouteInfo. The rotation must still
    // swap the sizes and leave the count at 0.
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
    // One basic record of 69 bytes, then 7 bytes for each of the two pixel places (scan 1, chain
    // index 2, x 2, y 2), then 16392 bytes for the one scan, of which 16384 are void flags.
    ASSERT_EQ(len, 69 + 2 * 7 + 16392);
    std::vector<uint8_t> out(static_cast<size_t>(len));
    ASSERT_EQ(l.SaveRouteInfoToBuffer(out.data(), len), 0u);
    CBytes basic;
    // The name takes a fixed 32 bytes, three letters and 29 zeros, which puts the scan count at
    // offset 4 + 1 + 4 + 4 + 32 = 45. The damaged copy further down relies on that offset.
    basic.I32(2).U8(0x05).I32(2).I32(1).U8('A').U8('r').U8('c').Fill(29, 0).I32(1).I32(3).Fill(16,
                                                                                               0);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 69), basic.Get());
    // Pixel map first: entry 0 without a pixel, entry 1 at column 1.
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 69, out.begin() + 83),
              (std::vector<uint8_t>{0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(out[83], 0) << "the first void flag";
    // Flags that were not set after CreateRouteInfo are saved as 0xFF, which is neither 0 nor the
    // 1 of a void.
    EXPECT_EQ(out[84], 0xFF);

    CShapeModuleParallelAllRouteInfo back;
    ASSERT_EQ(back.LoadRouteInfoFromBuffer(out.data(), 1, len), 0u);
    // Saving the loaded list again compares the whole block at once, so a field lost on either way
    // shows up without a check of its own.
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
    // One byte short is already refused here, whereas the rectangle list fills missing records
    // with empty ones.
    EXPECT_EQ(back.LoadRouteInfoFromBuffer(out.data(), 1, len - 1), 0xE0830010u);
    EXPECT_EQ(back.LoadRouteInfoFromBuffer(out.data(), 100, len), 0xE0830010u);
    EXPECT_EQ(back.GetRouteInfoCount(), 1) << "the list stays";
}

// Rounding when every group sums to 0, list-wide renumbering and the list's
// copy, which starts its PSC results afresh.
TEST(ShapeParallelRects, ZeroSumsRenumberingAndCopy) {
    CShapeModuleParallelAllRectInfo l;
    l.CalMaxPscAndValidGroup();
    EXPECT_EQ(l.GetMaxPscFull(), 16) << "no modules: a sum of 0 gives 16";
    EXPECT_EQ(l.GetValidGroupNum(), 0);
    EXPECT_TRUE(l.IsSelecteAll()) << "an empty list is all selected";
    // The module index of 9 is a marker that the list-wide renumbering below must overwrite.
    for (int t : {2, 1, 2}) {
        auto r = Rect(t, 0, 0, 8, 8, 3, 0);
        r.SetModuleIndex(9);
        l.AddRectInfo(&r);
        EXPECT_FALSE(r.IsInited()) << "the caller's record stays as it was";
    }
    l.QueryRectInfo(1)->SetIsInited(false);
    l.CalMaxPscAndValidGroup();
    EXPECT_EQ(l.GetMaxPscFull(), 16) << "modules of PSC 0 only";
    EXPECT_EQ(l.GetValidGroupNum(), 0);
    // Every rectangle, in use or not and of any type, from 0 in list order.
    l.ChangeModuleIndex(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.QueryRectInfo(i)->GetModuleIndex(), i);
    // One of three selected is not all, in contrast to the empty list above.
    l.QueryRectInfo(2)->SetIsSelected(true);
    EXPECT_EQ(l.GetSelectedCount(), 1);
    EXPECT_FALSE(l.IsSelecteAll());

    auto big = Rect(1, 0, 0, 8, 8, 1, 40);
    l.AddRectInfo(&big);
    l.CalMaxPscAndValidGroup();
    ASSERT_EQ(l.GetMaxPscFull(), 48);
    CShapeModuleParallelAllRectInfo copy;
    // Run on the empty copy, this gives it a maximum of 16 beforehand, so the 0 expected after
    // Copy shows a real reset and not just an untouched default.
    copy.CalMaxPscAndValidGroup();
    // A caller that needs the PSC results of a copy has to calculate them again: the source's 48
    // does not come across.
    copy.Copy(&l);
    EXPECT_EQ(copy.GetMaxPscFull(), 0) << "a copy starts its PSC results at 0";
    EXPECT_EQ(copy.GetValidGroupNum(), 0);
    ASSERT_EQ(copy.GetRectInfoCount(), 4) << "rectangles not in use are copied too";
    EXPECT_FALSE(copy.QueryRectInfo(1)->IsInited());
}

// Codes 1 and 3 swap the size, 2 and 4 keep it; each turned pixel is
// written at its new place of the map. The column-2, row-0 pixel of a 3 x 2
// map: code 2 takes it to column 0, row 1 (entry 3); code 3 to column 0,
// row 0 of the 2 x 3 map (entry 0); code 4 to column 0, row 0 (entry 0).
TEST(ShapeParallelRoutes, EveryCodeTurnsSizeAndMap) {
    // Each row holds the new size, the entry where the pixel must land and its coordinates there.
    // The entry is y * w + x with the new width, as in 1 * 3 + 0 = 3 for the first row.
    struct {
        ERotationAngle code;
        int w, h, entry, x, y;
    } cases[] = {{enRotation180, 3, 2, 3, 0, 1},
                 {enRotation270, 2, 3, 0, 0, 0},
                 {enRotationMirror, 3, 2, 0, 0, 0}};
    for (const auto& c : cases) {
        CShapeModuleParallelOneRouteInfo r;
        r.SetScan(1);
        r.SetWidth(3);
        r.SetHeight(2);
        r.CreateRouteInfo();
        r.GetPixelSequence()[2] = SPixelSequenceEx{0, 4, 2, 0};
        r.RotationModuleRouteInfo(c.code);
        EXPECT_EQ(r.GetWidth(), c.w) << c.code;
        EXPECT_EQ(r.GetHeight(), c.h) << c.code;
        const SPixelSequenceEx e = r.GetPixelSequence()[c.entry];
        EXPECT_EQ(int(e.x), c.x) << c.code;
        EXPECT_EQ(int(e.y), c.y) << c.code;
        EXPECT_EQ(int(e.chainIndex), 4) << c.code;
        // Counting over all six entries shows that the pixel moved and left no second copy at its
        // old entry 2.
        int pixels = 0;
        for (int i = 0; i < 6; ++i) pixels += r.IsCurPixelSequenceValid(i) ? 1 : 0;
        EXPECT_EQ(pixels, 1) << c.code;
    }
}

// Field numbers of both records to their byte widths, as the block layout
// gives them; numbers past the record give 0.
TEST(ShapeParallelRecords, FieldWidths) {
    // The last 0 is the first number past the record, which the loop checks as well. The other
    // widths add up to the 33 bytes of a whole record, and those of the route below to 69.
    const std::vector<int> rect = {4, 4, 1, 4, 4, 4, 4, 2, 2, 4, 0};
    for (int f = 0; f < int(rect.size()); ++f)
        EXPECT_EQ(CShapeModuleParallelOneRectInfo::GetGroupRectParamLen(f), rect[size_t(f)]) << f;
    EXPECT_EQ(CShapeModuleParallelOneRectInfo::GetGroupRectParamLen(-1), 0);
    const std::vector<int> route = {4, 1, 4, 4, 32, 4, 4, 4, 4, 4, 4, 0};
    for (int f = 0; f < int(route.size()); ++f)
        EXPECT_EQ(CShapeModuleParallelOneRouteInfo::GetRouteParamLen(f), route[size_t(f)]) << f;
    EXPECT_EQ(CShapeModuleParallelOneRouteInfo::GetRouteParamLen(-1), 0);
    CShapeModuleParallelOneRectInfo r;
    EXPECT_EQ(r.GetGroupRectInfoBufLen(), 33);
    CShapeModuleParallelOneRouteInfo t;
    EXPECT_EQ(t.GetBasicRouteInfoBufLen(), 69);
    t.SetScan(3);
    t.SetWidth(5);
    t.SetHeight(2);
    // The detail length follows from the sizes alone, before any map is created: 3 * 16392 + 5 * 2
    // * 7 = 49246.
    EXPECT_EQ(t.GetDetailRouteInfoBufLen(), 3 * 16392 + 5 * 2 * 7);
}

// The threshold walk from 1: type 1 reaches it but stays 1; a type equal to
// the raised threshold still counts. Types 1, 3, 3, 4 give 1, 2, 2, 3.
TEST(ShapeParallelRects, ChangeModuleTypeAtTheThreshold) {
    CShapeModuleParallelAllRectInfo l;
    for (int t : {1, 3, 3, 4}) {
        auto r = Rect(t, 0, 0, 8, 8, 1, 16);
        l.AddRectInfo(&r);
    }
    l.ChangeModuleType(1);
    std::vector<int> types;
    for (int i = 0; i < 4; ++i) types.push_back(l.QueryRectInfo(i)->GetTypeIndex());
    EXPECT_EQ(types, (std::vector<int>{1, 2, 2, 3}));
}

// Sorts by (group, index in group) and by (type, module index), ascending.
TEST(ShapeParallelRects, SortsByTheirKeys) {
    CShapeModuleParallelAllRectInfo l;
    // Both keys are out of order and each leading value comes up twice or has a neighbour to pass,
    // so the second key decides too: the two modules of group 3 arrive as 2, 1 and must leave as
    // 1, 2.
    const int rows[][4] = {{2, 1, 3, 2}, {1, 2, 1, 5}, {2, 3, 3, 1}, {1, 1, 2, 1}};
    for (const auto& row : rows) {  // type, module, group, index in group
        auto r = Rect(row[0], 0, 0, 8, 8, row[2], 16);
        r.SetModuleIndex(row[1]);
        r.SetIndexInGroup(uint16_t(row[3]));
        l.AddRectInfo(&r);
    }
    l.SortGroupInfo();
    std::vector<std::pair<int, int>> groups;
    for (int i = 0; i < 4; ++i)
        groups.push_back(
            {l.QueryRectInfo(i)->GetGroupIndex(), l.QueryRectInfo(i)->GetIndexInGroup()});
    EXPECT_EQ(groups, (std::vector<std::pair<int, int>>{{1, 5}, {2, 1}, {3, 1}, {3, 2}}));
    // This sort undoes the order by group: afterwards entry 0 belongs to group 2 and entry 1 to
    // group 1, which the last check below relies on.
    l.SortRectInfo();
    std::vector<std::pair<int, int>> types;
    for (int i = 0; i < 4; ++i)
        types.push_back({l.QueryRectInfo(i)->GetTypeIndex(), l.QueryRectInfo(i)->GetModuleIndex()});
    EXPECT_EQ(types, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 3}}));
    // Taken after the sort, these are the records (1, 1) and (2, 3). The comparison must be true
    // one way and false the other to give a strict order.
    const CParallelRect *a = l.QueryRectInfo(0), *b = l.QueryRectInfo(3);
    EXPECT_TRUE(CmpParallelRectType(a, b));
    EXPECT_FALSE(CmpParallelRectType(b, a));
    EXPECT_TRUE(CmpParallelGroup(l.QueryRectInfo(1), l.QueryRectInfo(0)));  // group 1 before 2
}

// A route not in use gives neither its basic nor its detail record; the
// routes are renumbered 1, 2, ... in list order.
TEST(ShapeParallelRoutes, OnlyRoutesInUseAreSavedAndRenumbering) {
    // The two routes differ in width and first void flag, so both the length and the detail bytes
    // tell which of them was saved. Route 7 would have brought 14 pixel bytes instead of 7.
    CShapeModuleParallelAllRouteInfo l;
    for (int type : {7, 4}) {
        CShapeModuleParallelOneRouteInfo r;
        r.SetTypeIndex(type);
        r.SetScan(1);
        r.SetWidth(type == 7 ? 2 : 1);
        r.SetHeight(1);
        r.CreateRouteInfo();
        r.GetPixelSequence()[0] = SPixelSequenceEx{0, 0, 0, 0};
        r.GetVoidFlag()[0] = type == 7 ? 0 : 1;
        l.AddRouteInfo(&r);
    }
    l.QueryRouteInfoByIndex(0)->SetIsInited(false);
    EXPECT_EQ(l.GetValidRouteInfoCount(), 1);
    const int len = l.GetRouteInfoBufLen();
    ASSERT_EQ(len, 69 + 7 + 16392);
    std::vector<uint8_t> out(static_cast<size_t>(len));
    l.SaveRouteInfoToBuffer(out.data(), len);
    EXPECT_EQ(out[0], 4) << "the basic record of the route in use";
    // Its detail: one pixel place (0, 0, 0, 0), then its void flag 1.
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 69, out.begin() + 77),
              (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 1}));
    // Unlike saving, renumbering also covers the route not in use: it becomes type 1 and the other
    // type 2. Looking up type 2 then gives the list's own record.
    l.ChangeGroupRouteType();
    EXPECT_EQ(l.QueryRouteInfoByIndex(0)->GetTypeIndex(), 1);
    EXPECT_EQ(l.QueryRouteInfoByIndex(1)->GetTypeIndex(), 2);
    EXPECT_EQ(l.QueryRouteInfoByType(2), l.QueryRouteInfoByIndex(1));
}

// Renumbering by type walks the routes in use only; emptying the model
// takes the card tables too and keeps the settings.
TEST(ShapeParallelManager, RenumberByTypeAndDeleteAll) {
    CShapeModuleParallelManager m;
    // One record is reused for both routes, which works because the list stores its own copy on
    // each add.
    CShapeModuleParallelOneRouteInfo route;
    for (int type : {1, 2}) {
        route.SetTypeIndex(type);
        m.GetShapeModuleParallelAllRouteInfo()->AddRouteInfo(&route);
    }
    m.GetShapeModuleParallelAllRouteInfo()->QueryRouteInfoByIndex(1)->SetIsInited(false);
    // This reference is used again after DeleteAllShapeData, so the manager has to empty its
    // rectangle list in place and not put another object there.
    CShapeModuleParallelAllRectInfo& rects = *m.GetShapeModuleParallelAllRectInfo();
    for (int type : {1, 2, 1, 2}) {
        auto r = Rect(type, 0, 0, 8, 8, 1, 16);
        r.SetModuleIndex(9);
        rects.AddRectInfo(&r);
    }
    // Modules of type 1 are numbered 1, 2 in list order, passing over those of type 2, which keep
    // the marker 9.
    m.ResetRectIndexByType();
    std::vector<int> modules;
    for (int i = 0; i < 4; ++i) modules.push_back(rects.QueryRectInfo(i)->GetModuleIndex());
    EXPECT_EQ(modules, (std::vector<int>{1, 9, 2, 9})) << "type 2's route is not in use";

    m.SetScanNum(4);
    // The card tables have a scan count of their own, set apart from the manager's. They are built
    // here so that the deletion below has something to remove.
    m.GetProtocalShapeModuleParallelInfo()->SetScanCount(4);
    m.GetProtocalShapeModuleParallelInfo()->CreateAllScanPtrVec();
    ASSERT_GT(m.GetProtocalShapeModuleParallelInfo()->GetScanInfoVecCount(), 0);
    m.DeleteAllShapeData();
    EXPECT_EQ(m.GetShapeModuleParallelAllRouteInfo()->GetRouteInfoCount(), 0);
    EXPECT_EQ(rects.GetRectInfoCount(), 0);
    EXPECT_EQ(m.GetProtocalShapeModuleParallelInfo()->GetScanInfoVecCount(), 0);
    EXPECT_EQ(m.GetScanNum(), 4);
}
