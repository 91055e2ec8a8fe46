// The multi-module cabinet model: type numbering, grids of modules, the row,
// column and edge layouts, selection, free data groups, copies, rotation,
// route templates and their numbering and normalisation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MultiModuleFixture.h"
#include "RCVMultiModuleDataManager.h"

using namespace multitest;

namespace {

// Reads by position, so the result shows the stored order as well as the numbers.
std::vector<int> TypeNumbers(const CMultiAllModuleTypeManager& m) {
    std::vector<int> out;
    for (int i = 0; i < m.GetModuleTypeInfoCount(); ++i)
        out.push_back(m.QueryModuleTypeInfoByIndex(i)->GetModuleType());
    return out;
}

std::vector<int> ModuleIndices(const CMultiAllModuleRectManager& m) {
    std::vector<int> out;
    // ModuleRectAt takes a position, whereas QueryModuleRectInfo looks up a module's own index.
    // Walking positions keeps gaps such as 1, 2 visible.
    for (int i = 0; i < m.GetModuleRectInfoCount(); ++i)
        out.push_back(m.ModuleRectAt(i)->GetModuleIndex());
    return out;
}

// The checks do not stop at the first mismatch, so all four fields are reported. The text in what
// tells the calls apart, since a failure is reported at these lines and not at the caller's.
void ExpectRect(const SCustomRect& r, const SCustomRect& want, const char* what) {
    EXPECT_EQ(r.x, want.x) << what;
    EXPECT_EQ(r.y, want.y) << what;
    EXPECT_EQ(r.width, want.width) << what;
    EXPECT_EQ(r.height, want.height) << what;
}

}  // namespace

TEST(MultiModuleTypes, NumberingTakesTheSmallestFreeNumber) {
    CMultiAllModuleTypeManager m;
    CMultiOneModuleTypeInfo t;
    t.SetModuleType(7);  // the number the caller's object carries does not count
    for (int i = 0; i < 4; ++i) m.AddModuleTypeInfo(&t);
    EXPECT_EQ(TypeNumbers(m), (std::vector<int>{0, 1, 2, 3}));
    // Removing type 1 leaves 0, 2, 3. The next type added takes the gap and is listed between 0
    // and 2, so the list stays ordered by number and not by time of adding.
    m.DeleteModuleTypeInfo(1);
    EXPECT_EQ(m.GetNextAddModuleType(), 1);
    m.AddModuleTypeInfo(&t);
    EXPECT_EQ(TypeNumbers(m), (std::vector<int>{0, 1, 2, 3}));
    // Regression: a fifth type was numbered 0 beside the existing type 0.
    m.AddModuleTypeInfo(&t);
    EXPECT_EQ(TypeNumbers(m), (std::vector<int>{0, 1, 2, 3, 4}));
    m.AddModuleTypeInfo(nullptr);
    EXPECT_EQ(m.GetModuleTypeInfoCount(), 5);
}

TEST(MultiModuleTypes, CopyIsDeepAndKeepsEveryGroupRoute) {
    CMultiOneModuleTypeInfo src = Type(
        16, 8,
        {{{0, 0, 16, 4}, {Word(1, 2)}, {Word(0, 0)}}, {{0, 4, 16, 4}, {Word(3, 4)}, {Word(0, 1)}}});
    src.QueryGroupRouteInfo(0)->SetIndex(5);  // indices 5 and 1: a gap and out of order
    src.SetModuleName("abcdefghijklmnopqrstuvwxyz0123456789", 36);
    CMultiOneModuleTypeInfo copy;
    copy.Copy(&src);
    ASSERT_EQ(copy.GetGroupRouteInfoVecCount(), 2);
    // The copy is ordered by route index, so the route renumbered to 5 moves behind route 1. A
    // copy that walked the indices 0 to 1 would miss it.
    EXPECT_EQ(copy.GroupRouteAt(0)->GetIndex(), 1);
    EXPECT_EQ(copy.GroupRouteAt(1)->GetIndex(), 5);
    EXPECT_EQ(copy.QueryGroupRouteInfo(5)->GetPixelOffset()[0], Word(1, 2));
    src.QueryGroupRouteInfo(5)->GetPixelOffset()[0] = 0;
    EXPECT_EQ(copy.QueryGroupRouteInfo(5)->GetPixelOffset()[0], Word(1, 2)) << "tables are copies";

    char name[40];
    // The dots show how far the read goes. The name that comes out has no terminator, which is why
    // the strings below are built with an explicit length.
    std::memset(name, '.', sizeof name);
    copy.GetModuleName(name, 40);
    EXPECT_EQ(std::string(name, 32), "abcdefghijklmnopqrstuvwxyz012345");
    EXPECT_EQ(name[32], '.') << "at most 32 bytes come out";
    // Writing two bytes replaces the first two of the stored name and clears nothing behind them,
    // so a shorter name does not erase a longer one.
    copy.SetModuleName("XY", 2);
    copy.GetModuleName(name, 4);
    EXPECT_EQ(std::string(name, 4), "XYcd") << "the rest of the field stays";
}

TEST(MultiModuleRects, BatchGridRunsDownEachColumn) {
    CRCVMultiModuleDataManager owner;
    CMultiOneModuleTypeInfo t = Type(16, 8, {{{0, 0, 16, 8}, {Word(0, 0)}, {Word(0, 0)}}});
    owner.AddModuleTypeInfo(&t);
    owner.BatchAddModuleRectInfo(3, 0, 0, 1, 1);  // no such type
    // The last two arguments are rows and columns. With 0 rows the grid is empty and no module is
    // added.
    owner.BatchAddModuleRectInfo(0, 10, 20, 0, 3);
    EXPECT_EQ(owner.GetModuleRectInfoCount(), 0);
    owner.BatchAddModuleRectInfo(0, 10, 20, 2, 3);
    ASSERT_EQ(owner.GetModuleRectInfoCount(), 6);
    // Module i stands at x = 10 + 16 * (i / 2) and y = 20 + 8 * (i % 2), since a column holds two
    // rows. Module 3 is at (26, 28).
    const int xs[] = {10, 10, 26, 26, 42, 42}, ys[] = {20, 28, 20, 28, 20, 28};
    for (int i = 0; i < 6; ++i) {
        const CMultiOneModuleRectInfo* m = owner.QueryModuleRectInfo(i);
        ASSERT_NE(m, nullptr) << i;
        ExpectRect(m->GetModuleRect(), {xs[i], ys[i], 16, 8}, "module");
        EXPECT_TRUE(m->IsInited()) << i;
        ASSERT_EQ(m->GetGroupRectInfoVecCount(), 1) << i;
        EXPECT_EQ(m->QueryGroupRectInfo(0)->GetGroupIndex(), -1) << i;
        EXPECT_FALSE(m->QueryGroupRectInfo(0)->IsEanbleGrouped()) << i;
        // A group rectangle is relative to its module, so it starts at (0, 0) even for the module
        // at (42, 28). New groups belong to no data group, which is index -1 with the grouped flag
        // off.
        ExpectRect(m->QueryGroupRectInfo(0)->GetGroupRect(), {0, 0, 16, 8}, "group");
    }
}

TEST(MultiModuleRects, RowAndColumnLayoutOfSelectedModules) {
    // Module 0 keeps its place and the others follow in index order, each starting where the one
    // before ends. In a row the x values are 5, 5 + 20 = 25 and 25 + 30 = 55, all at y 7. In a
    // column the y values are 7, 7 + 4 = 11 and 11 + 5 = 16, all at x 5.
    struct {
        bool horizontal;
        SCustomRect m0, m1, m2;  // after the layout
    } cases[] = {
        {true, {5, 7, 20, 4}, {25, 7, 30, 5}, {55, 7, 10, 6}},
        {false, {5, 7, 20, 4}, {5, 11, 30, 5}, {5, 16, 10, 6}},
    };
    for (const auto& c : cases) {
        CMultiAllModuleRectManager m;
        // The modules go in as 2, 0, 1, so the layout cannot succeed by following the order of
        // adding. Each loop variable is gone after its pass, and the queries below depend on the
        // manager holding its own copy.
        for (auto mod :
             {Module(2, {90, 90, 10, 6}), Module(0, {5, 7, 20, 4}), Module(1, {60, 1, 30, 5})})
            m.AddModuleRectInfo(&mod);
        m.SetSelecteAll();
        const bool done = c.horizontal ? m.SelectedCabinetModuleHorizontalSort()
                                       : m.SelectedCabinetModuleVerticalSort();
        EXPECT_TRUE(done);
        EXPECT_EQ(ModuleIndices(m), (std::vector<int>{0, 1, 2}));
        ExpectRect(m.QueryModuleRectInfo(0)->GetModuleRect(), c.m0, "module 0");
        ExpectRect(m.QueryModuleRectInfo(1)->GetModuleRect(), c.m1, "module 1");
        ExpectRect(m.QueryModuleRectInfo(2)->GetModuleRect(), c.m2, "module 2");

        // One selected module: nothing to lay out.
        m.SetSelecteNone();
        m.QueryModuleRectInfo(2)->SetIsSelected(true);
        m.QueryModuleRectInfo(2)->SetModuleRect({1, 2, 10, 6});
        EXPECT_FALSE(m.SelectedCabinetModuleHorizontalSort());
        ExpectRect(m.QueryModuleRectInfo(2)->GetModuleRect(), {1, 2, 10, 6}, "alone");
    }
    CMultiAllModuleRectManager empty;
    EXPECT_FALSE(empty.SelectedCabinetModuleVerticalSort());
}

TEST(MultiModuleRects, AlignToOneEdge) {
    // A (2, 5, 4, 3) and B (6, 9, 2, 6), both selected.
    struct {
        int align;
        bool moved;
        SCustomRect a, b;
    } cases[] = {
        {enAlignTop, true, {2, 5, 4, 3}, {6, 5, 2, 6}},
        {enAlignBottom, true, {2, 12, 4, 3}, {6, 9, 2, 6}},
        {enAlignLeft, true, {2, 5, 4, 3}, {2, 9, 2, 6}},
        {enAlignRight, true, {4, 5, 4, 3}, {6, 9, 2, 6}},
        {4, false, {2, 5, 4, 3}, {6, 9, 2, 6}},
    };
    for (const auto& c : cases) {
        CMultiAllModuleRectManager m;
        for (auto mod : {Module(0, {2, 5, 4, 3}), Module(1, {6, 9, 2, 6})})
            m.AddModuleRectInfo(&mod);
        m.SetSelecteAll();
        EXPECT_EQ(m.SelectedCabinetModuleAlign(EAlignType(c.align)), c.moved) << c.align;
        ExpectRect(m.QueryModuleRectInfo(0)->GetModuleRect(), c.a, "A");
        ExpectRect(m.QueryModuleRectInfo(1)->GetModuleRect(), c.b, "B");
        // The result tells whether a module moved, not whether the modules are aligned, so
        // repeating the same call gives false.
        if (c.moved) {
            EXPECT_FALSE(m.SelectedCabinetModuleAlign(EAlignType(c.align))) << "already aligned";
        }
    }
}

TEST(MultiModuleRects, SelectionByRectangleStopsAtAMissingIndex) {
    CMultiAllModuleRectManager m;
    CMultiOneModuleRectInfo m0 = Module(0, {0, 0, 10, 10});
    CMultiOneModuleRectInfo m1 = Module(1, {20, 0, 10, 10}, {-1, -1});
    m1.QueryGroupRectInfo(0)->SetGroupRect({0, 0, 5, 5});   // absolute (20, 0): inside
    m1.QueryGroupRectInfo(1)->SetGroupRect({5, 20, 5, 5});  // absolute (25, 20): below
    m1.QueryGroupRectInfo(1)->SetIsSelected(true);
    CMultiOneModuleRectInfo m3 = Module(3, {40, 0, 10, 10});
    m0.SetIsSelected(true);
    for (auto* mod : {&m0, &m1, &m3}) m.AddModuleRectInfo(mod);

    // An SRect holds left, top, right and bottom, unlike SCustomRect with its width and height.
    // This one covers x 15 to 100 and y 0 to 15.
    const SRect rect{15, 0, 100, 15};
    // The result is false although modules 0 and 1 have just changed. The walk goes up from index
    // 0 and gives up at the first gap, leaving the earlier changes in place and module 3
    // untouched, even though it lies inside the rectangle.
    EXPECT_FALSE(m.SelectMultiModuleByRect(rect)) << "index 2 is missing";
    EXPECT_FALSE(m.IsSelectMultiModule(0)) << "outside: deselected";
    EXPECT_TRUE(m.IsSelectMultiModule(1));
    EXPECT_TRUE(m.IsSelectMultiModuleDataGroup(1, 0));
    EXPECT_FALSE(m.IsSelectMultiModuleDataGroup(1, 1));
    EXPECT_FALSE(m.IsSelectMultiModule(3)) << "never reached";

    // Renumbering closes the gap by turning index 3 into 2. The walk then reaches the last module,
    // and its selection is the change that makes the result true.
    m.ChangeModuleRectIndex();  // 0, 1, 2
    EXPECT_TRUE(m.SelectMultiModuleByRect(rect));
    EXPECT_TRUE(m.IsSelectMultiModule(2));
    EXPECT_FALSE(m.SelectMultiModuleByRect(rect)) << "nothing changes a second time";
    // Touching edges count as inside.
    EXPECT_TRUE(m.SelectMultiModuleByRect(SRect{0, 0, 0, 0}));
    EXPECT_TRUE(m.IsSelectMultiModule(0));
    EXPECT_FALSE(m.IsSelectMultiModule(1));
}

TEST(MultiModuleRects, SmallestFreeDataGroup) {
    CMultiAllModuleRectManager m;
    CMultiOneModuleRectInfo a = Module(0, {0, 0, 8, 8}, {0, 3});
    CMultiOneModuleRectInfo b = Module(1, {8, 0, 8, 8}, {1, -1});
    m.AddModuleRectInfo(&a);
    m.AddModuleRectInfo(&b);
    // Groups 0, 1 and 3 are taken, so 2 is the smallest free one. The argument is an exclusive
    // limit: with 2, just 0 and 1 are allowed and both are taken, hence -1.
    EXPECT_EQ(m.GetCurMinDataGroupIndex(16), 2);
    EXPECT_EQ(m.GetCurMinDataGroupIndex(2), -1);
    EXPECT_EQ(m.GetCurMinDataGroupIndex(0), -1);
    // The ungrouped entry -1 in module 1 is not counted, and it is also what makes the two checks
    // below report an ungrouped group.
    EXPECT_EQ(m.GetEffectiveGroupCount(), 3);
    EXPECT_FALSE(m.IsAllDataGroupGrouped());
    EXPECT_TRUE(m.IsModuleExistInvalidGroup(1));
    EXPECT_FALSE(m.IsModuleExistInvalidGroup(0));
    m.DeleteAllInvaildGroupIndex(2);  // group 3 is beyond the limit
    EXPECT_FALSE(m.IsCurGroupIndexExisted(3));
    EXPECT_EQ(m.GetCurMinDataGroupIndex(16), 2);
}

TEST(MultiModuleRects, CopyKeepsEveryModuleWhateverItsIndex) {
    // Regression: a copy walked the indices 0..n-1 and replaced module 2 of
    // the indices 1 and 2 by an empty module 0.
    CMultiAllModuleRectManager src;
    CMultiOneModuleRectInfo a = Module(2, {30, 0, 8, 8}, {4});
    CMultiOneModuleRectInfo b = Module(1, {10, 0, 8, 8}, {5, 6});
    src.AddModuleRectInfo(&a);
    src.AddModuleRectInfo(&b);
    CMultiAllModuleRectManager copy;
    copy.Copy(&src);
    EXPECT_EQ(ModuleIndices(copy), (std::vector<int>{1, 2}));
    EXPECT_EQ(copy.QueryGroupRectInfo(1, 1)->GetGroupIndex(), 6);
    EXPECT_EQ(copy.QueryModuleRectInfo(2)->GetModuleRect().x, 30);
    // Changing the group number in the source from 4 to 9 must not reach the copy, which therefore
    // holds its own group rectangles.
    src.ModifyModuleRectGroupNumber(2, 0, 9);
    EXPECT_EQ(copy.QueryGroupRectInfo(2, 0)->GetGroupIndex(), 4) << "a deep copy";
}

// ---- rotation ---------------------------------------------------------------------------------

TEST(MultiModuleRotation, RectangleRule) {
    // The rectangle (2, 3, 4, 5) turns inside an area 20 wide and 10 high. Code 1 gives x = 10 - 3
    // - 5 = 2 and y = 2 with the sides swapped. Code 2 gives x = 20 - 2 - 4 = 14 and y = 10 - 3 -
    // 5 = 2. Code 3 gives x = 3 and y = 20 - 2 - 4 = 14. Code 4 mirrors x alone, and codes 0 and 5
    // change nothing.
    struct {
        int code;
        SCustomRect want;
    } cases[] = {
        {0, {2, 3, 4, 5}},  {1, {2, 2, 5, 4}},  {2, {14, 2, 4, 5}},
        {3, {3, 14, 5, 4}}, {4, {14, 3, 4, 5}}, {5, {2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        CMultiOneModuleRectInfo m = Module(0, {2, 3, 4, 5});
        m.SetRectRotation(ERotationAngle(c.code), 20, 10);
        ExpectRect(m.GetModuleRect(), c.want, "rect");
    }
}

TEST(MultiModuleRotation, RouteWordsTurnInsideTheirGroup) {
    // Column 3, row 1 in a group 8 wide and 4 high.
    struct {
        int code;
        uint32_t word;
        SCustomRect rect;    // the group inside its 8 by 4 module
        uint32_t movedVoid;  // the void word turned by SetPixelOffsetRotation
    } cases[] = {
        {1, Word(2, 3), {0, 0, 4, 8}, 0x00C00000u | Word(4, 2047)},
        {2, Word(4, 2), {0, 0, 8, 4}, 0x00C00000u | Word(8, 4)},
        {3, Word(1, 4), {0, 0, 4, 8}, 0x00C00000u | Word(2047, 8)},
        {4, Word(4, 1), {0, 0, 8, 4}, 0x00C00000u | Word(8, 2047)},
        {0, Word(3, 1), {0, 0, 8, 4}, 0x00FFFFFFu},
        {5, Word(3, 1), {0, 0, 8, 4}, 0x00FFFFFFu},
    };
    for (const auto& c : cases) {
        CMultiOneGroupRouteInfo r;
        r.SetGroupRect({0, 0, 8, 4});
        r.SetPscFull(2);
        // Entry 1 of the pixel table and the one scan entry are left as created, 0x00FFFFFF, to
        // serve as the void words.
        r.CreatePixelOffset(2)[0] = Word(3, 1) | 0x5A000000u;  // the top byte rides along
        r.CreateScanOffset(1);
        r.RotationGroupRouteInfo(ERotationAngle(c.code), 8, 4);
        EXPECT_EQ(r.GetPixelOffset()[0], c.word | 0x5A000000u) << c.code;
        EXPECT_EQ(r.GetPixelOffset()[1], 0x00FFFFFFu) << "a void word stays, code " << c.code;
        EXPECT_EQ(r.GetScanOffset()[0], 0x00FFFFFFu) << c.code;
        ExpectRect(r.GetGroupRect(), c.rect, "group");
        // SetPixelOffsetRotation turns the word it is given without looking at the void bits, so
        // skipping void words is up to its caller. Column and row wrap at 11 bits: under code 1
        // the column is 4 - 1 - 2047 = -2044, which becomes 4, while the two void bits stay set.
        uint32_t v = 0x00FFFFFFu;
        r.SetPixelOffsetRotation(ERotationAngle(c.code), 8, 4, &v);
        EXPECT_EQ(v, c.movedVoid) << "code " << c.code;
    }
}

TEST(MultiModuleRotation, ModuleTypeSizesAndWholeCabinet) {
    for (int code : {1, 2, 3, 4}) {
        CMultiOneModuleTypeInfo t = Type(32, 16, {});
        t.RotationModuleRouteInfo(ERotationAngle(code));
        const bool quarter = code == 1 || code == 3;
        EXPECT_EQ(t.GetModuleWidth(), quarter ? 16 : 32) << code;
        EXPECT_EQ(t.GetModuleHeight(), quarter ? 32 : 16) << code;
    }
    // Module A (2, 3, 4, 5) in a 20 x 10 cabinet made by module B.
    struct {
        int from, to;
        SCustomRect a;
    } cases[] = {
        {1, 3, {14, 2, 4, 5}}, {3, 1, {14, 2, 4, 5}}, {0, 3, {3, 14, 5, 4}},
        {2, 4, {14, 2, 4, 5}}, {2, 2, {2, 3, 4, 5}},  {4, 1, {2, 2, 5, 4}},
    };
    for (const auto& c : cases) {
        CRCVMultiModuleDataManager owner;
        // B ends at 16 + 4 = 20 and 5 + 5 = 10. That is what gives the cabinet its size, and
        // without B module A would turn inside a smaller area.
        for (auto mod : {Module(0, {2, 3, 4, 5}), Module(1, {16, 5, 4, 5})})
            owner.AddModuleRectInfo(&mod);
        EXPECT_EQ(owner.RotationModuleRouteAndPos(ERotationAngle(c.from), ERotationAngle(c.to)),
                  0u);
        ExpectRect(owner.QueryModuleRectInfo(0)->GetModuleRect(), c.a, "A");
    }
    EXPECT_EQ(CRCVMultiModuleDataManager::GetRotaionByAngle(270), enRotation270);
    EXPECT_EQ(CRCVMultiModuleDataManager::GetRotaionByAngle(45), enRotationNone);
    EXPECT_EQ(CRCVMultiModuleDataManager::GetAngleByRotaion(enRotationMirror), 0);
}

// ---- route templates --------------------------------------------------------------------------

TEST(MultiModuleTemplates, DisplayAndCardNumbering) {
    CMultiModuleRouteTempDataManager m;
    // Entry 0 stays void and entry 1 carries the word, so two templates made here differ in that
    // one word. The scan count keeps its default of 1, which matches the one-entry scan table.
    auto make = [](uint32_t w) {
        CMultiOneRouteTempData t;
        t.SetPscFull(2);
        t.CreatePixelOffset(2)[1] = w;
        t.CreateScanOffset(1);
        return t;
    };
    CMultiOneRouteTempData t1 = make(Word(1, 1)), t2 = make(Word(2, 2));
    t1.SetModuleType(0);
    t2.SetModuleType(1);  // type and size are not compared
    t2.SetGroupWidth(99);
    for (auto* t : {&t1, &t2, &t1, &t2}) m.AddOneRouteTempData(t);
    m.SetRouteTempDataType(false);
    // Passing false numbers the display types. Equal templates share a number and numbers are
    // given in order of first appearance, so t1, t2, t1, t2 become 0, 1, 0, 1.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.QueryOneRouteTempData(i)->GetShowRouteType(), i % 2);

    // The 7 is a marker for templates that get no card number. With true, numbering covers the
    // initialised templates 1 and 3, which are equal and both get 0, while 0 and 2 keep the 7.
    for (int i = 0; i < 4; ++i) m.QueryOneRouteTempData(i)->SetProRouteType(7);
    m.QueryOneRouteTempData(1)->SetIsInited(true);
    m.QueryOneRouteTempData(3)->SetIsInited(true);
    m.SetRouteTempDataType(true);
    const int want[] = {7, 0, 7, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.QueryOneRouteTempData(i)->GetProRouteType(), want[i]);
    // With two arguments the lookup is by module type and group serial index, with one it is by
    // position. Template 1 is the first with type 1 and serial index 0.
    EXPECT_EQ(m.QueryOneRouteTempData(1, 0), m.QueryOneRouteTempData(1));
}

TEST(MultiModuleTemplates, NormalisationToACommonOrigin) {
    struct {
        const char* name;
        // The smallest pixel column and row, 5 and 2, are subtracted from the pixels. The scans
        // are moved so that their own minimum lands on (5, 2): (9, 5) becomes column 9 - 9 + 5 = 5
        // and row 5 - 4 + 2 = 3. With void scans there is no minimum to take off, so 5 and 2 are
        // simply added and wrap: 2047 + 5 gives 4 and 2047 + 2 gives 1.
        std::vector<uint32_t> scans, wantScans;
    } cases[] = {
        {"scan lines", {Word(9, 4), Word(9, 5)}, {Word(5, 2), Word(5, 3)}},
        // Every scan entry void: they move by the minima themselves.
        {"void scans",
         {0x00FFFFFFu, 0x00FFFFFFu},
         {0x00C00000u | Word(4, 1), 0x00C00000u | Word(4, 1)}},
    };
    for (const auto& c : cases) {
        CMultiOneRouteTempData t;
        t.SetGroupWidth(16);
        t.SetGroupHeight(8);
        t.SetPscFull(3);
        t.SetScanCount(2);
        uint32_t* px = t.CreatePixelOffset(3);
        px[0] = Word(5, 2);
        px[1] = Word(6, 2);
        // The top byte is there to show that moving a word changes its column and row and leaves
        // the bits above them alone.
        px[2] = Word(7, 3) | 0x77000000u;
        uint32_t* sc = t.CreateScanOffset(2);
        sc[0] = c.scans[0];
        sc[1] = c.scans[1];
        t.CalMinRouteOffsetData();
        EXPECT_EQ(t.GetPixelOffset()[0], Word(0, 0)) << c.name;
        EXPECT_EQ(t.GetPixelOffset()[1], Word(1, 0)) << c.name;
        EXPECT_EQ(t.GetPixelOffset()[2], Word(2, 1) | 0x77000000u) << c.name;
        EXPECT_EQ(t.GetScanOffset()[0], c.wantScans[0]) << c.name;
        EXPECT_EQ(t.GetScanOffset()[1], c.wantScans[1]) << c.name;
    }
}

TEST(MultiModuleRects, SelectionOnTheRightAndBottomEdges) {
    CMultiAllModuleRectManager m;
    CMultiOneModuleRectInfo a = Module(0, {0, 0, 10, 10}, {-1});
    a.QueryGroupRectInfo(0)->SetGroupRect({0, 0, 10, 10});
    a.QueryGroupRectInfo(0)->SetIsSelected(true);
    m.AddModuleRectInfo(&a);
    // Out of reach, the module stays unselected and its group keeps its state.
    EXPECT_FALSE(m.SelectMultiModuleByRect(SRect{50, 50, 60, 60}));
    EXPECT_TRUE(m.IsSelectMultiModuleDataGroup(0, 0));
    // The rectangle starting on the module's right edge still takes it.
    EXPECT_TRUE(m.SelectMultiModuleByRect(SRect{10, 0, 12, 5}));
    EXPECT_TRUE(m.IsSelectMultiModule(0));
    // The module's right edge is 0 + 10 = 10, so a left side of 10 still touches and 11 does not.
    // The result is true here because losing the selection counts as a change.
    EXPECT_TRUE(m.SelectMultiModuleByRect(SRect{11, 0, 12, 5}));  // one past it
    EXPECT_FALSE(m.IsSelectMultiModule(0));
    EXPECT_TRUE(m.SelectMultiModuleByRect(SRect{0, 10, 5, 12}));  // on the bottom edge
    EXPECT_TRUE(m.IsSelectMultiModule(0));
}

// Modules that are not initialised take no part in the group count, the
// edge alignment or the clean-up of group numbers.
TEST(MultiModuleRects, UninitialisedModulesStayOut) {
    CMultiAllModuleRectManager m;
    CMultiOneModuleRectInfo a = Module(0, {2, 5, 4, 3}, {2, 3});
    CMultiOneModuleRectInfo b = Module(1, {6, 9, 2, 6}, {4});
    m.AddModuleRectInfo(&a);
    m.AddModuleRectInfo(&b);
    m.QueryModuleRectInfo(1)->SetIsInited(false);
    m.SetSelecteAll();
    EXPECT_EQ(m.GetEffectiveGroupCount(), 2);
    EXPECT_FALSE(m.SelectedCabinetModuleAlign(enAlignTop));  // one module: nothing to align
    ExpectRect(m.QueryModuleRectInfo(1)->GetModuleRect(), {6, 9, 2, 6}, "B");
    // The limit is compared strictly, so 2 stays and 3 is cleared. This differs from
    // GetCurMinDataGroupIndex, where the limit itself is already out of range.
    m.DeleteAllInvaildGroupIndex(2);
    EXPECT_TRUE(m.IsCurGroupIndexExisted(2)) << "at the limit: kept";
    EXPECT_FALSE(m.IsCurGroupIndexExisted(3));
    EXPECT_TRUE(m.IsCurGroupIndexExisted(4)) << "not initialised: left alone";
}

// Words turn inside their own group, not the module; a word with one void
// bit set stays as it is.
TEST(MultiModuleRotation, RouteWordsUseTheGroupSize) {
    CMultiOneGroupRouteInfo r;
    r.SetGroupRect({0, 0, 8, 4});
    r.SetPscFull(2);
    uint32_t* px = r.CreatePixelOffset(2);
    px[0] = Word(3, 1);
    // One void bit is enough to keep a word from turning, although the pixel count of the
    // card-side route manager treats such a word as a real pixel.
    px[1] = 0x00400000u | Word(3, 1);
    r.SetScanCount(1);
    r.CreateScanOffset(1)[0] = Word(0, 0);
    r.RotationGroupRouteInfo(enRotation180, 16, 10);
    // The rectangle turns inside the 16 by 10 module: x = 16 - 0 - 8 = 8 and y = 10 - 0 - 4 = 6.
    // The words use the group's 8 by 4, so (3, 1) becomes (4, 2). Using the module size would give
    // (12, 8), outside the group.
    ExpectRect(r.GetGroupRect(), {8, 6, 8, 4}, "group");
    EXPECT_EQ(r.GetPixelOffset()[0], Word(4, 2));
    EXPECT_EQ(r.GetPixelOffset()[1], 0x00400000u | Word(3, 1));
    EXPECT_EQ(r.GetScanOffset()[0], Word(7, 3));
}

TEST(MultiModuleTemplates, NormalisationStartsFromTheGroupSize) {
    // A group 4 by 2: the minima start at column 3, row 1.
    for (int psc : {1, 0}) {
        CMultiOneRouteTempData t;
        t.SetGroupWidth(4);
        t.SetGroupHeight(2);
        t.SetPscFull(psc);
        t.CreatePixelOffset(psc);  // one void entry when psc is 1
        t.SetScanCount(1);
        t.CreateScanOffset(1)[0] = Word(9, 9);
        t.CalMinRouteOffsetData();
        // The scan minimum is not held down by the group size: (9, 9) is taken as it is and moved
        // onto (3, 1).
        EXPECT_EQ(t.GetScanOffset()[0], Word(3, 1)) << psc;
        if (psc == 1) {
            // The void pixel does not count towards the minima but is still shifted by them: 2047
            // - 3 = 2044 and 2047 - 1 = 2046, with both void bits kept.
            EXPECT_EQ(t.GetPixelOffset()[0], 0x00C00000u | Word(2044, 2046));
        }
    }
}

TEST(MultiModuleTemplates, CardNumbersComeOnlyFromInitialisedTemplates) {
    CMultiModuleRouteTempDataManager m;
    CMultiOneRouteTempData t;
    t.SetPscFull(1);
    t.CreatePixelOffset(1)[0] = Word(1, 1);
    t.CreateScanOffset(1);
    t.SetProRouteType(7);
    m.AddOneRouteTempData(&t);
    t.SetIsInited(true);
    m.AddOneRouteTempData(&t);  // equal to the first, which takes no part
    m.SetRouteTempDataType(true);
    // The first template keeps its 7, and the second starts at 0 instead of taking over the number
    // of its uninitialised equal.
    EXPECT_EQ(m.QueryOneRouteTempData(0)->GetProRouteType(), 7);
    EXPECT_EQ(m.QueryOneRouteTempData(1)->GetProRouteType(), 0);
}

namespace {

// The pixel count is passed apart from the pixel words, so a test can build a template whose count
// and table length disagree. The scan count follows its table.
CMultiOneRouteTempData Template(int psc, std::vector<uint32_t> pixels,
                                std::vector<uint32_t> scans) {
    CMultiOneRouteTempData t;
    t.SetPscFull(psc);
    t.SetScanCount(static_cast<int>(scans.size()));
    uint32_t* p = t.CreatePixelOffset(static_cast<int>(pixels.size()));
    for (size_t i = 0; i < pixels.size(); ++i) p[i] = pixels[i];
    uint32_t* s = t.CreateScanOffset(static_cast<int>(scans.size()));
    for (size_t i = 0; i < scans.size(); ++i) s[i] = scans[i];
    return t;
}

}  // namespace

// A fresh template: every number 0 but the scan count 1, not initialised, no
// tables; new tables hold 0x00FFFFFF.
TEST(MultiModuleTemplates, FreshTemplateAndItsTables) {
    CMultiOneRouteTempData t;
    EXPECT_EQ(t.GetModuleType(), 0);
    EXPECT_EQ(t.GetGroupSerialIndex(), 0);
    EXPECT_EQ(t.GetPscFull(), 0);
    EXPECT_EQ(t.GetScanCount(), 1);
    EXPECT_EQ(t.GetGroupWidth(), 0);
    EXPECT_EQ(t.GetGroupHeight(), 0);
    EXPECT_EQ(t.GetShowRouteType(), 0);
    EXPECT_EQ(t.GetProRouteType(), 0);
    EXPECT_EQ(t.GetFlags(), 0u);
    EXPECT_FALSE(t.IsInited());
    EXPECT_EQ(t.GetPixelOffset(), nullptr);
    EXPECT_EQ(t.GetScanOffset(), nullptr);
    uint32_t* p = t.CreatePixelOffset(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i], 0x00FFFFFFu);
    // Writing to the first table shows that a second create call starts afresh. If the old
    // contents were kept, entry 0 would still be 5.
    p[0] = 5;
    p = t.CreatePixelOffset(2);  // the old table goes
    EXPECT_EQ(p[0], 0x00FFFFFFu);
    EXPECT_EQ(t.PixelTable().size(), 2u);
    EXPECT_EQ(t.CreateScanOffset(4)[3], 0x00FFFFFFu);
    t.SetIsInited(true);
    // The initialised state is bit 0 of the flags, and clearing it brings the flags back to 0.
    EXPECT_EQ(t.GetFlags(), 1u);
    t.SetIsInited(false);
    EXPECT_EQ(t.GetFlags(), 0u);
    t.DeleteRouteInfo();
    EXPECT_EQ(t.GetPixelOffset(), nullptr);
    EXPECT_EQ(t.GetScanOffset(), nullptr);
}

// A template taken from a group route carries the type given, the route's
// index, counts, group size and tables; a copy carries every number, the
// flags and tables sized by its counts; equality looks at the counts and all
// 32 bits of every word only.
TEST(MultiModuleTemplates, TakenFromARouteCopiedAndCompared) {
    CMultiOneGroupRouteInfo r;
    r.SetIndex(3);
    r.SetGroupRect({1, 2, 6, 4});
    r.SetPscFull(2);
    r.SetScanCount(1);
    uint32_t* px = r.CreatePixelOffset(2);
    px[0] = Word(5, 3);
    px[1] = Word(4, 3) | 0x80000000u;
    r.CreateScanOffset(1)[0] = Word(0, 1);
    CMultiOneRouteTempData t;
    // The display number is set before the route is taken over, to show that taking a route leaves
    // the numbering alone.
    t.SetShowRouteType(6);
    t.CopyRouteTempData(9, &r);
    // A null route leaves everything as it was. The module type is not stored first, so it stays 9
    // and does not become 1.
    t.CopyRouteTempData(1, nullptr);  // nothing
    EXPECT_EQ(t.GetModuleType(), 9);
    EXPECT_EQ(t.GetGroupSerialIndex(), 3);
    EXPECT_EQ(t.GetPscFull(), 2);
    EXPECT_EQ(t.GetScanCount(), 1);
    EXPECT_EQ(t.GetGroupWidth(), 6);
    EXPECT_EQ(t.GetGroupHeight(), 4);
    EXPECT_EQ(t.GetShowRouteType(), 6);
    EXPECT_EQ(t.PixelTable(), (std::vector<uint32_t>{Word(5, 3), Word(4, 3) | 0x80000000u}));
    EXPECT_EQ(t.ScanTable(), (std::vector<uint32_t>{Word(0, 1)}));

    t.SetProRouteType(2);
    t.SetIsInited(true);
    CMultiOneRouteTempData c;
    c.Copy(&t);
    c.Copy(nullptr);  // nothing
    EXPECT_EQ(c.GetModuleType(), 9);
    EXPECT_EQ(c.GetGroupSerialIndex(), 3);
    EXPECT_EQ(c.GetGroupWidth(), 6);
    EXPECT_EQ(c.GetGroupHeight(), 4);
    EXPECT_EQ(c.GetShowRouteType(), 6);
    EXPECT_EQ(c.GetProRouteType(), 2);
    EXPECT_TRUE(c.IsInited());
    EXPECT_EQ(c.PixelTable(), t.PixelTable());
    EXPECT_EQ(c.ScanTable(), t.ScanTable());
    t.GetPixelOffset()[0] = Word(0, 0);
    EXPECT_EQ(c.GetPixelOffset()[0], Word(5, 3)) << "a deep copy";
    // The counts size the copied tables.
    CMultiOneRouteTempData longer = Template(3, {Word(1, 1)}, {Word(0, 0), Word(0, 1)});
    CMultiOneRouteTempData d;
    d.Copy(&longer);
    EXPECT_EQ(d.PixelTable().size(), 3u);
    EXPECT_EQ(d.GetPixelOffset()[0], Word(1, 1));
    EXPECT_EQ(d.ScanTable().size(), 2u);

    const CMultiOneRouteTempData a = Template(2, {Word(1, 1), Word(2, 1)}, {Word(0, 0)});
    CMultiOneRouteTempData same = Template(2, {Word(1, 1), Word(2, 1)}, {Word(0, 0)});
    same.SetModuleType(4);
    same.SetGroupWidth(30);
    same.SetGroupHeight(20);
    same.SetShowRouteType(8);
    same.SetProRouteType(8);
    EXPECT_TRUE(a.IsSameRouteType(&same));
    EXPECT_FALSE(a.IsSameRouteType(nullptr));
    const struct {
        const char* what;
        CMultiOneRouteTempData other;
    } differ[] = {
        {"top bit of a word", Template(2, {Word(1, 1), Word(2, 1) | 0x01000000u}, {Word(0, 0)})},
        {"scan word", Template(2, {Word(1, 1), Word(2, 1)}, {Word(0, 1)})},
        {"scan count", Template(2, {Word(1, 1), Word(2, 1)}, {Word(0, 0), Word(0, 1)})},
    };
    for (const auto& x : differ) EXPECT_FALSE(a.IsSameRouteType(&x.other)) << x.what;
    // Raising the count leaves the table at two words, so this inequality comes from the count
    // alone.
    CMultiOneRouteTempData psc = a;
    psc.SetPscFull(3);
    EXPECT_FALSE(a.IsSameRouteType(&psc)) << "PSC full";
}

// The manager keeps deep copies in insertion order.
TEST(MultiModuleTemplates, ManagerQueriesCopiesAndOffsets) {
    CMultiModuleRouteTempDataManager m;
    EXPECT_EQ(m.GetRouteTempDataCount(), 0);
    EXPECT_EQ(m.QueryOneRouteTempData(0), nullptr);
    CMultiOneRouteTempData t = Template(1, {Word(3, 2)}, {Word(4, 4)});
    t.SetGroupWidth(8);
    t.SetGroupHeight(8);
    const int keys[][2] = {{0, 0}, {0, 1}, {1, 1}, {0, 1}};
    for (const auto& k : keys) {
        t.SetModuleType(k[0]);
        t.SetGroupSerialIndex(k[1]);
        // The fourth template has the same key as the second, (0, 1). The extra 100 gives it
        // display number 101 against 1, so the copy check further down can tell the two apart.
        t.SetShowRouteType(10 * k[0] + k[1] + (m.GetRouteTempDataCount() == 3 ? 100 : 0));
        m.AddOneRouteTempData(&t);
    }
    m.AddOneRouteTempData(nullptr);
    // Changing the caller's template after it was added must not reach the stored ones. The same
    // object is reused for all four, so stored pointers would make them all alike.
    t.SetModuleType(5);
    ASSERT_EQ(m.GetRouteTempDataCount(), 4);
    EXPECT_EQ(m.QueryOneRouteTempData(3)->GetModuleType(), 0) << "a copy, not the caller's";
    EXPECT_EQ(m.QueryOneRouteTempData(-1), nullptr);
    EXPECT_EQ(m.QueryOneRouteTempData(4), nullptr);
    EXPECT_EQ(m.QueryOneRouteTempData(0, 1), m.QueryOneRouteTempData(1)) << "the first match";
    EXPECT_EQ(m.QueryOneRouteTempData(1, 1), m.QueryOneRouteTempData(2));
    EXPECT_EQ(m.QueryOneRouteTempData(1, 0), nullptr);

    CMultiModuleRouteTempDataManager c;
    // The copy target starts with one template of its own. A null source leaves it there, while a
    // real source replaces it, so the count becomes 4 and not 5.
    c.AddOneRouteTempData(&t);
    c.Copy(nullptr);
    EXPECT_EQ(c.GetRouteTempDataCount(), 1);
    c.Copy(&m);
    ASSERT_EQ(c.GetRouteTempDataCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(c.QueryOneRouteTempData(i), m.QueryOneRouteTempData(i));
        EXPECT_EQ(c.QueryOneRouteTempData(i)->GetShowRouteType(),
                  m.QueryOneRouteTempData(i)->GetShowRouteType());
    }
    // Every template moves to the common origin: pixel (0, 0), scan (3, 2).
    c.CalRouteTempDataOffset();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.QueryOneRouteTempData(i)->GetPixelOffset()[0], Word(0, 0)) << i;
        EXPECT_EQ(c.QueryOneRouteTempData(i)->GetScanOffset()[0], Word(3, 2)) << i;
    }
    // The source still has its pixel at (3, 2), so normalising the copy worked on tables of its
    // own.
    EXPECT_EQ(m.QueryOneRouteTempData(0)->GetPixelOffset()[0], Word(3, 2));
    c.DeleteAllRouteTempData();
    EXPECT_EQ(c.GetRouteTempDataCount(), 0);
}

// A module turns inside the cabinet and its groups inside the module as it
// was; a module type's group routes turn inside the type as it was, the
// words inside their group; codes 0 and 5 leave everything.
TEST(MultiModuleRotation, GroupsTurnInsideTheirModuleAndType) {
    // The group (0, 1, 4, 2) turns inside the module as it stood, 4 wide and 5 high. Under code 1
    // its x is 5 - 1 - 2 = 2. If the module's sides were swapped first, the height would read 4
    // and x would come out as 1, so the order of the two steps matters.
    const struct {
        int code;
        SCustomRect module, group;
    } rects[] = {
        {1, {2, 2, 5, 4}, {2, 0, 2, 4}},  {2, {14, 2, 4, 5}, {0, 2, 4, 2}},
        {3, {3, 14, 5, 4}, {1, 0, 2, 4}}, {4, {14, 3, 4, 5}, {0, 1, 4, 2}},
        {0, {2, 3, 4, 5}, {0, 1, 4, 2}},  {5, {2, 3, 4, 5}, {0, 1, 4, 2}},
    };
    for (const auto& c : rects) {
        CMultiOneModuleRectInfo m = Module(0, {2, 3, 4, 5}, {0});
        m.QueryGroupRectInfo(0)->SetGroupRect({0, 1, 4, 2});
        m.RotationModuleRectInfo(ERotationAngle(c.code), 20, 10);
        ExpectRect(m.GetModuleRect(), c.module, "module");
        ExpectRect(m.QueryGroupRectInfo(0)->GetGroupRect(), c.group, "group");
        // The rectangle alone.
        CMultiOneModuleRectInfo alone = Module(0, {2, 3, 4, 5}, {0});
        alone.QueryGroupRectInfo(0)->SetGroupRect({0, 1, 4, 2});
        alone.SetRectRotation(ERotationAngle(c.code), 20, 10);
        ExpectRect(alone.GetModuleRect(), c.module, "module alone");
        ExpectRect(alone.QueryGroupRectInfo(0)->GetGroupRect(), {0, 1, 4, 2}, "group stays");
    }
    // Type 32 by 16, a group (0, 4, 16, 4) with the word (3, 1).
    const struct {
        int code;
        SCustomRect rect;
        uint32_t word;
    } routes[] = {
        {1, {8, 0, 4, 16}, Word(2, 3)},   {2, {16, 8, 16, 4}, Word(12, 2)},
        {3, {4, 16, 4, 16}, Word(1, 12)}, {4, {16, 4, 16, 4}, Word(12, 1)},
        {0, {0, 4, 16, 4}, Word(3, 1)},   {5, {0, 4, 16, 4}, Word(3, 1)},
    };
    for (const auto& c : routes) {
        CMultiOneModuleTypeInfo t = Type(32, 16, {{{0, 4, 16, 4}, {Word(3, 1)}, {Word(0, 0)}}});
        t.RotationModuleRouteInfo(ERotationAngle(c.code));
        const CMultiOneGroupRouteInfo* r = t.QueryGroupRouteInfo(0);
        ExpectRect(r->GetGroupRect(), c.rect, "route group");
        EXPECT_EQ(r->PixelTable()[0], c.word) << c.code;
        // The group rectangle alone.
        CMultiOneModuleTypeInfo u = Type(32, 16, {{{0, 4, 16, 4}, {Word(3, 1)}, {Word(0, 0)}}});
        CMultiOneGroupRouteInfo* g = u.QueryGroupRouteInfo(0);
        // This call turns the rectangle and leaves the words alone, so a caller that uses it by
        // itself has to turn the words separately to keep the two in step.
        g->SetGroupRectRotation(ERotationAngle(c.code), 32, 16);
        ExpectRect(g->GetGroupRect(), c.rect, "group alone");
        EXPECT_EQ(g->PixelTable()[0], Word(3, 1)) << c.code;
    }
    // Every type of the owner turns, with the modules and their groups.
    CRCVMultiModuleDataManager owner;
    for (auto t : {Type(32, 16, {}), Type(8, 4, {})}) owner.AddModuleTypeInfo(&t);
    CMultiOneModuleRectInfo a = Module(0, {2, 3, 4, 5}, {0});
    a.QueryGroupRectInfo(0)->SetGroupRect({0, 1, 4, 2});
    owner.AddModuleRectInfo(&a);
    // This module has no groups. It stretches the cabinet to 20 by 10, the size that the expected
    // position of A is worked out with.
    CMultiOneModuleRectInfo b = Module(1, {16, 5, 4, 5});
    owner.AddModuleRectInfo(&b);
    EXPECT_EQ(owner.RotationModuleRouteAndPos(enRotationNone, enRotation90), 0u);
    EXPECT_EQ(owner.QueryModuleTypeInfoByIndex(0)->GetModuleWidth(), 16);
    EXPECT_EQ(owner.QueryModuleTypeInfoByIndex(1)->GetModuleWidth(), 4);
    ExpectRect(owner.QueryModuleRectInfo(0)->GetModuleRect(), {2, 2, 5, 4}, "A");
    ExpectRect(owner.QueryModuleRectInfo(0)->QueryGroupRectInfo(0)->GetGroupRect(), {2, 0, 2, 4},
               "A's group");

    const struct {
        int code, angle;
    } angles[] = {{0, 0}, {1, 90}, {2, 180}, {3, 270}, {4, 0}, {5, 0}};
    for (const auto& c : angles)
        EXPECT_EQ(CRCVMultiModuleDataManager::GetAngleByRotaion(ERotationAngle(c.code)), c.angle)
            << c.code;
    // Angles are matched as they are and not brought into the range 0 to 359 first. So -90 gives
    // code 0 and not the code for 270, and a caller holding such a difference must normalise it
    // beforehand.
    const struct {
        int angle, code;
    } codes[] = {{0, 0}, {90, 1}, {180, 2}, {270, 3}, {360, 0}, {-90, 0}};
    for (const auto& c : codes)
        EXPECT_EQ(CRCVMultiModuleDataManager::GetRotaionByAngle(c.angle), ERotationAngle(c.code))
            << c.angle;
}
