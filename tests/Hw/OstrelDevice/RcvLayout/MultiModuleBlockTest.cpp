// The multi-module block image, worked out byte by byte, its round trip and
// its refusals; the conversion of the model into card routes and group
// offsets, and the refusal of more routes than the card can number.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include <fstream>
#include <iterator>

#include "HWParamRcvGeneral.h"
#include "MultiModuleFixture.h"
#include "RCVMultiModuleDataManager.h"
#include "SendAndSaveRcvParam.h"
#include "TestEnv.h"

using namespace multitest;

namespace {

constexpr uint32_t kRefused = 0xE0830013u;

// One module type (0, one group route of 2 pixels and 2 scans, 16 x 8,
// maximum scan 2, maximum PSC 4, named "Panel") and one module of it at
// (4, 8), selected, whose group drives data group 2 with display route 1 and
// card route 3. Reserved bytes hold `fill`. 200 + 150 bytes.
std::vector<uint8_t> Block(uint8_t fill) {
    CBytes b;
    // module type
    b.I32(0).I32(1).I32(2).I32(16).I32(8).I32(4);
    b.U8('P').U8('a').U8('n').U8('e').U8('l').Fill(27, 0);
    b.Fill(32, fill);
    b.I32(0);  // index of the first group route
    // group route: index, PSC full, route type, group index, index in group
    b.I32(0).I32(2).I32(0).I32(-1).I32(0).Rect(0, 0, 16, 8).I32(2).Fill(44, fill);
    b.I32(int32_t(Word(1, 0))).I32(int32_t(Word(0, 0)));  // first pixel and scan words
    b.I32(int32_t(Word(1, 0))).I32(int32_t(Word(2, 0) | 0x11000000u));
    b.I32(int32_t(Word(0, 0))).I32(int32_t(Word(0, 1)));
    // module: index, type, group count, flags, rectangle
    b.I32(0).I32(0).I32(1).U8(0x03).Rect(4, 8, 16, 8).Fill(32, fill);
    b.I32(0);  // index of the first group rectangle
    // group rectangle: index, group index, index in group, route type, flags
    b.I32(0).I32(2).I32(0).I32(1).U8(0x09).Rect(0, 0, 16, 8).Fill(48, fill).I32(3);
    return b.Get();
}

void BuildBlockModel(CRCVMultiModuleDataManager& owner) {
    CMultiOneModuleTypeInfo t = Type(
        16, 8, {{{0, 0, 16, 8}, {Word(1, 0), Word(2, 0) | 0x11000000u}, {Word(0, 0), Word(0, 1)}}});
    t.SetModuleMaxScan(2);
    t.SetModuleMaxPsc(4);
    t.SetModuleName("Panel", 5);
    owner.AddModuleTypeInfo(&t);
    CMultiOneModuleRectInfo m = Module(0, {4, 8, 16, 8}, {2});
    m.SetIsSelected(true);
    CMultiOneGroupRectInfo* g = m.QueryGroupRectInfo(0);
    g->SetIsInited(true);
    g->SetGroupRect({0, 0, 16, 8});
    g->SetRouteType(1);
    g->SetProRouteType(3);
    owner.AddModuleRectInfo(&m);
}

std::vector<uint8_t> Save(const CRCVMultiModuleDataManager& owner) {
    std::vector<uint8_t> out(static_cast<size_t>(owner.GetMulti_ModuleInfoBufLen()), 0xEE);
    EXPECT_EQ(owner.SaveMulti_ModuleInfoToBlock(out.data()), 0u);
    return out;
}

void PutI32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = uint8_t(uint32_t(v) >> (8 * k));
}

std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
    return std::vector<uint8_t>(v.begin(), v.end());
}

}  // namespace

TEST(MultiModuleBlock, RecordLengths) {
    CMultiOneModuleTypeInfo t =
        Type(16, 16, {{{0, 0, 16, 16}, std::vector<uint32_t>(16), std::vector<uint32_t>(8)}});
    EXPECT_EQ(t.GetModuleRouteInfoBufLen(), 280);
    EXPECT_EQ(t.QueryGroupRouteInfo(0)->GetGroupRouteParamLen(enGroupRoutePixelTable), 64);
    EXPECT_EQ(t.QueryGroupRouteInfo(0)->GetGroupRouteParamLen(enGroupRouteFieldCount), 0);
    CMultiOneModuleRectInfo m = Module(0, {0, 0, 16, 16}, {0});
    EXPECT_EQ(m.GetModuleRectInfoBufLen(), 150);
    EXPECT_EQ(CMultiOneModuleRectInfo::GetModuleRectParamLen(enModuleRectFlags), 1);
    EXPECT_EQ(CMultiOneGroupRectInfo::GetGroupRectParamLen(enGroupRectReserved), 48);
    EXPECT_EQ(CMultiOneModuleTypeInfo::GetModuleRouteParamLen(enModuleRouteName), 32);
    EXPECT_EQ(CMultiOneModuleTypeInfo::GetModuleRouteParamLen(9), 0);

    CRCVMultiModuleDataManager empty;
    EXPECT_EQ(empty.GetMulti_ModuleInfoBufLen(), 0);
    EXPECT_EQ(empty.SaveMulti_ModuleInfoToBlock(nullptr), 0xE0830014u);
}

TEST(MultiModuleBlock, WrittenFieldByFieldAndReadBackToTheSameBytes) {
    CRCVMultiModuleDataManager owner;
    BuildBlockModel(owner);
    // A module that is not initialised stays out of the block.
    CMultiOneModuleRectInfo extra = Module(1, {0, 0, 4, 4}, {0});
    owner.AddModuleRectInfo(&extra);
    owner.QueryModuleRectInfo(1)->SetIsInited(false);
    ASSERT_EQ(owner.GetMulti_ModuleInfoBufLen(), 350);
    EXPECT_EQ(Save(owner), Block(0));

    // Every byte of a stored block, reserved ones included, comes back.
    const std::vector<uint8_t> stored = Block(0xA5);
    CRCVMultiModuleDataManager loaded;
    ASSERT_EQ(loaded.LoadMulti_ModuleInfoFromBlock(stored.data(), 1, 1, 350), 0u);
    EXPECT_EQ(Save(loaded), stored);
    const CMultiOneModuleTypeInfo* t = loaded.QueryModuleTypeInfoByType(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetModuleMaxScan(), 2);
    EXPECT_EQ(t->QueryGroupRouteInfo(0)->GetPixelOffset()[1], Word(2, 0) | 0x11000000u);
    const CMultiOneGroupRectInfo* g = loaded.QueryDataGroupRectInfo(0, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetGroupIndex(), 2);
    EXPECT_EQ(g->GetProRouteType(), 3);
    EXPECT_TRUE(loaded.IsSelectMultiModule(0));

    // Copies keep the model, not the reserved bytes.
    CRCVMultiModuleDataManager copy;
    copy.Copy(loaded);
    EXPECT_EQ(Save(copy), Block(0));
}

TEST(MultiModuleBlock, ScanCountZeroTakesTheMaximumScanOfItsType) {
    CBytes b;
    b.I32(0).I32(1).I32(2).I32(16).I32(8).I32(1).Fill(64, 0).I32(0);
    b.I32(0).I32(1).I32(0).I32(-1).I32(0).Rect(0, 0, 16, 8).I32(0).Fill(44, 0);
    b.I32(0).I32(0).I32(int32_t(Word(3, 0)));
    b.I32(int32_t(Word(0, 5))).I32(int32_t(Word(0, 6)));  // read as the scan table
    b.I32(9).I32(0).I32(0).U8(1).Rect(1, 2, 3, 4).Fill(32, 0).I32(0);
    CRCVMultiModuleDataManager owner;
    ASSERT_EQ(owner.LoadMulti_ModuleInfoFromBlock(b.Get().data(), 1, 1, int(b.Size())), 0u);
    CMultiOneGroupRouteInfo* r = owner.QueryModuleTypeInfoByIndex(0)->QueryGroupRouteInfo(0);
    ASSERT_EQ(r->GetScanCount(), 2);
    EXPECT_EQ(r->GetScanOffset()[0], Word(0, 5));
    EXPECT_EQ(r->GetScanOffset()[1], Word(0, 6));
    ASSERT_NE(owner.QueryModuleRectInfo(9), nullptr) << "the module behind it is found";
    EXPECT_EQ(owner.QueryModuleRectInfo(9)->GetModuleRect().height, 4);
}

TEST(MultiModuleBlock, NegativeOrHugeCountsAreRefusedAndTheModelStays) {
    struct {
        const char* name;
        int types, rects, length;
        std::vector<std::pair<size_t, int32_t>> patch;
    } cases[] = {
        {"negative type count", -1, 1, 350, {}},
        {"negative module count", 1, -1, 350, {}},
        {"more types than bytes", 4, 1, 350, {}},
        {"more modules than bytes", 1, 100000, 350, {}},
        {"negative length", 1, 1, -1, {}},
        {"negative group routes", 1, 1, 350, {{4, -1}}},
        {"huge group routes", 1, 1, 350, {{4, 0x7FFFFFFF}}},
        {"negative PSC full", 1, 1, 350, {{96, -1}}},
        {"huge PSC full", 1, 1, 350, {{96, 0x40000000}}},
        {"huge scan count", 1, 1, 350, {{128, 0x40000000}}},
        {"negative maximum scan for scan 0", 1, 1, 350, {{8, -3}, {128, 0}}},
        {"negative group rectangles", 1, 1, 350, {{208, -1}}},
        {"huge group rectangles", 1, 1, 350, {{208, 1000}}},
        {"table cut by the end", 1, 0, 195, {}},
        // Records that do not fit: no bytes left, or cut before their end.
        {"a module with no bytes left", 1, 2, 350, {}},
        {"a module cut short", 1, 2, 380, {}},
        {"a module type cut short", 2, 0, 250, {}},
        // Modules the card's 2048 x 2048 area cannot hold.
        {"module far beyond the card's area", 1, 1, 350, {{213, 0x7FFFFFF0}}},
        {"module at a negative row", 1, 1, 350, {{217, -1}}},
        {"module running past the last column", 1, 1, 350, {{213, 2040}}},
        {"module of negative height", 1, 1, 350, {{225, -8}}},
        // Sizes no module or group has: the turns would run past the int range.
        {"module type of negative rows", 1, 1, 350, {{16, -8}}},
        {"group of the least height", 1, 1, 350, {{124, INT_MIN}}},
        {"group of negative width", 1, 1, 350, {{120, -1}}},
    };
    const std::vector<uint8_t> good = Block(0);
    for (const auto& c : cases) {
        CRCVMultiModuleDataManager owner;
        BuildBlockModel(owner);
        std::vector<uint8_t> bad = good;
        bad.resize(std::max<size_t>(bad.size(), size_t(std::max(c.length, 0))), 0);
        for (const auto& p : c.patch) PutI32(bad, p.first, p.second);
        EXPECT_EQ(owner.LoadMulti_ModuleInfoFromBlock(bad.data(), c.types, c.rects, c.length),
                  kRefused)
            << c.name;
        EXPECT_EQ(Save(owner), good) << c.name << ": the model is left as it was";
    }
    CRCVMultiModuleDataManager owner;
    EXPECT_EQ(owner.LoadMulti_ModuleInfoFromBlock(nullptr, 0, 0, 0), kRefused);
    EXPECT_EQ(owner.LoadMulti_ModuleInfoFromBlock(good.data(), 0, 0, 0), 0u) << "an empty block";
    // A module type of no columns or no rows is read as it stands.
    for (size_t at : {size_t(12), size_t(16)}) {
        std::vector<uint8_t> empty = good;
        PutI32(empty, at, 0);
        CRCVMultiModuleDataManager o;
        ASSERT_EQ(o.LoadMulti_ModuleInfoFromBlock(empty.data(), 1, 1, int(empty.size())), 0u) << at;
        EXPECT_EQ(Save(o), empty) << at;
    }
}

// The fuzzing round's block whose group of height INT_MIN made the quarter
// turn overflow: refused where it is read; an empty group still loads and
// turns.
TEST(MultiModuleBlock, AGroupOfNegativeSizeIsRefusedAndAnEmptyOneTurns) {
    std::ifstream in(
        fenxtest::SourceDir() +
            "/tests/fuzz/corpus/MultiModuleBlock/ub_module_pixel_int_overflow.multimodule",
        std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    ASSERT_GT(file.size(), 4u);
    CRCVMultiModuleDataManager owner;
    EXPECT_EQ(owner.LoadMulti_ModuleInfoFromBlock(file.data() + 4, file[0] | file[1] << 8,
                                                  file[2] | file[3] << 8, int(file.size() - 4)),
              kRefused);
    std::vector<uint8_t> empty = Block(0);
    PutI32(empty, 120, 0);
    PutI32(empty, 124, 0);
    ASSERT_EQ(owner.LoadMulti_ModuleInfoFromBlock(empty.data(), 1, 1, int(empty.size())), 0u);
    EXPECT_EQ(owner.RotationModuleRouteAndPos(enRotationNone, enRotation90), 0u);
}

// A module placed on the last pixels of the card's area is still a module.
TEST(MultiModuleBlock, ModuleAtTheEdgeOfTheCardAreaLoads) {
    std::vector<uint8_t> b = Block(0);
    PutI32(b, 213, 2048 - 16);
    PutI32(b, 217, 2048 - 8);
    CRCVMultiModuleDataManager owner;
    ASSERT_EQ(owner.LoadMulti_ModuleInfoFromBlock(b.data(), 1, 1, 350), 0u);
    int w = 0, h = 0;
    owner.GetCabinetSize(w, h);
    EXPECT_EQ(w, 2048);
    EXPECT_EQ(h, 2048);
    // A module moved far out by an edit gives the widest size, never a
    // wrapped negative one.
    owner.ModifyModuleRect(0, {0x7FFFFFF0, 0, 0x100, 8});
    w = h = 0;
    owner.GetCabinetSize(w, h);
    EXPECT_EQ(w, INT32_MAX);
}

// A block whose middle module lacks the initialised flag: that module is
// not kept, so the loaded model saves to a block that loads again to the
// same model and the same bytes.
TEST(MultiModuleBlock, ModuleWithoutInitialisedFlagIsNotKept) {
    const std::vector<uint8_t> good = Block(0);
    const std::vector<uint8_t> module(good.begin() + 200, good.end());
    std::vector<uint8_t> b(good.begin(), good.begin() + 200);
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> m = module;
        PutI32(m, 0, i);               // module index
        m[12] = i == 1 ? 0x02 : 0x03;  // the middle one selected, not initialised
        b.insert(b.end(), m.begin(), m.end());
    }
    ASSERT_EQ(b.size(), 650u);
    CRCVMultiModuleDataManager owner;
    ASSERT_EQ(owner.LoadMulti_ModuleInfoFromBlock(b.data(), 1, 3, 650), 0u);
    EXPECT_EQ(owner.GetModuleRectInfoCount(), 2);
    EXPECT_EQ(owner.QueryModuleRectInfo(1), nullptr);
    ASSERT_NE(owner.QueryModuleRectInfo(2), nullptr);
    const std::vector<uint8_t> saved = Save(owner);
    ASSERT_EQ(saved.size(), 500u);
    CRCVMultiModuleDataManager again;
    ASSERT_EQ(again.LoadMulti_ModuleInfoFromBlock(saved.data(), owner.GetModuleTypeInfoCount(),
                                                  owner.GetModuleRectInfoCount(), 500),
              0u);
    EXPECT_EQ(again.GetModuleRectInfoCount(), 2);
    EXPECT_EQ(Save(again), saved);
}

// ---- conversion -------------------------------------------------------------------------------

TEST(MultiModuleConversion, EmptyOwner) {
    CRCVMultiModuleDataManager owner;
    owner.SetDataGroupCount(16);
    EXPECT_EQ(owner.Multi_ModuleDataConversion(), 0u);
    EXPECT_EQ(owner.GetRouteTypeCount(), 0);
    EXPECT_EQ(owner.GetMaxScanCount(), 0);
    std::vector<uint8_t> out(100, 0xEE);
    ASSERT_EQ(owner.GetRouteGroupOffsetData(out.data(), 100), 0u);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + 6 * k, out.begin() + 6 * k + 6),
                  Bytes({0xFF, 0, 0, 0x3F, 0xFF, 0xFF}))
            << k;
    EXPECT_EQ(out[96], 0xEE) << "the rest of the buffer is not written";
    EXPECT_EQ(owner.GetRouteScanOffsetData(0, out.data(), 8), 0xE0830001u);
}

TEST(MultiModuleConversion, EqualRoutesShareOneCardRoute) {
    // Two types whose routes differ as stored but agree once moved to a
    // common origin: two display routes, one card route.
    const std::vector<uint32_t> px = {Word(0, 0), Word(1, 0), Word(2, 0), Word(3, 0)};
    CMultiOneModuleTypeInfo a = Type(16, 8, {{{0, 0, 16, 8}, px, {Word(0, 0), Word(0, 1)}}});
    CMultiOneModuleTypeInfo b = Type(16, 8, {{{0, 0, 16, 8}, px, {Word(7, 3), Word(7, 4)}}});
    CRCVMultiModuleDataManager owner;
    owner.AddModuleTypeInfo(&a);
    owner.AddModuleTypeInfo(&b);
    struct {
        int type;
        SCustomRect r;
        int group;
    } modules[] = {{0, {0, 0, 16, 8}, 2},
                   {1, {16, 0, 16, 8}, 0},
                   {0, {0, 8, 16, 8}, 1},
                   {1, {16, 8, 16, 8}, 7} /* beyond the data groups */};
    int index = 0;
    for (const auto& m : modules) {
        CMultiOneModuleRectInfo rect = Module(index++, m.r, {m.group});
        rect.SetModuleType(m.type);
        owner.AddModuleRectInfo(&rect);
    }
    owner.SetDataGroupCount(4);
    ASSERT_EQ(owner.Multi_ModuleDataConversion(), 0u);

    EXPECT_EQ(owner.GetRouteTypeCount(), 1);
    EXPECT_EQ(owner.QueryDataGroupRectInfo(1, 0)->GetRouteType(), 1) << "display routes differ";
    EXPECT_EQ(owner.QueryDataGroupRectInfo(1, 0)->GetProRouteType(), 0);
    EXPECT_EQ(owner.GetMaxPsc_Full(), 4);
    EXPECT_EQ(owner.GetMaxPsc_Max(), 4);
    EXPECT_EQ(owner.GetMaxScanCount(), 2);
    EXPECT_EQ(owner.GetMaxGroupWidth(), 16);
    EXPECT_EQ(owner.GetMaxGroupHeight(), 8);
    EXPECT_EQ(owner.GetEffectiveGroupCount(), 4);

    std::vector<uint8_t> groups(24);
    ASSERT_EQ(owner.GetRouteGroupOffsetData(groups.data(), 24), 0u);
    EXPECT_EQ(groups, Bytes({2,    0, 0, 0,    0,    0,  // row 0, column 0
                             0,    0, 0, 0,    0x80, 0,  // row 0, column 16
                             1,    0, 0, 0,    0,    8,  // row 8, column 0
                             0xFF, 0, 0, 0x3F, 0xFF, 0xFF}));
    std::vector<uint8_t> pixels(16);
    ASSERT_EQ(owner.GetRoutePixelOffsetData(0, 0, pixels.data(), 16), 0u);
    EXPECT_EQ(pixels, Bytes({0, 0, 0, 0, 0, 8, 0, 0, 0, 0x10, 0, 0, 0, 0x18, 0, 0}));
    std::vector<uint8_t> scans(8);
    ASSERT_EQ(owner.GetRouteScanOffsetData(0, scans.data(), 8), 0u);
    EXPECT_EQ(scans, Bytes({0, 0, 0, 0, 1, 0, 0, 0}));
    std::vector<uint8_t> untouched(8, 0xEE);
    EXPECT_EQ(owner.GetRoutePixelOffsetData(0, 1, untouched.data(), 8), 0xE0830001u);
    EXPECT_EQ(untouched, std::vector<uint8_t>(8, 0xEE));
    EXPECT_EQ(owner.GetRoutePixelOffsetData(0, 0, nullptr, 8), 0xE0830001u);
}

TEST(MultiModuleConversion, FiveCardRoutesAreRefused) {
    // Route g has its pixel at column g: every route is distinct.
    for (int routes : {4, 5}) {
        std::vector<Route> rs;
        for (int g = 0; g < routes; ++g) rs.push_back({{0, 0, 16, 8}, {Word(g, 0)}, {Word(0, 0)}});
        CHWParamRcvGeneral p;
        CRCVMultiModuleDataManager& owner = *p.m_pMultiModule;
        CMultiOneModuleTypeInfo t = Type(16, 8, rs);
        owner.AddModuleTypeInfo(&t);
        owner.BatchAddModuleRectInfo(0, 0, 0, 1, 1);
        for (int g = 0; g < routes; ++g) owner.ModifyModuleRectGroupNumber(0, g, g);
        owner.SetDataGroupCount(8);
        std::vector<uint8_t> out(48, 0xEE);
        if (routes == 4) {
            ASSERT_EQ(owner.Multi_ModuleDataConversion(), 0u);
            ASSERT_EQ(owner.GetRouteGroupOffsetData(out.data(), 48), 0u);
            EXPECT_EQ(std::vector<uint8_t>(out.begin() + 18, out.begin() + 24),
                      Bytes({3, 0, 0, 0xC0, 0, 0}))
                << "group 3 follows card route 3";
            continue;
        }
        // The tables are built all the same, the fifth route cut to two
        // bits in the group offsets; the route pack is what refuses them.
        EXPECT_EQ(owner.Multi_ModuleDataConversion(), 0xE083123Cu);
        EXPECT_EQ(owner.GetRouteTypeCount(), 5);
        EXPECT_EQ(owner.GetRouteGroupOffsetData(out.data(), 48), 0u);
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + 24, out.begin() + 30),
                  Bytes({4, 0, 0, 0, 0, 0}))
            << "group 4 follows card route 4 AND 3";
        EXPECT_EQ(owner.GetRoutePixelOffsetData(0, 4, out.data(), 48), 0u);
        EXPECT_EQ(owner.GetRouteScanOffsetData(4, out.data(), 48), 0u);
        std::vector<ST_AntiRounteTablePack> packs(32);
        int count = 9;
        EXPECT_EQ(CSendAndSaveRcvParam(&p).GetMulti_ModuleRoutePack(packs.data(), &count, 32),
                  0xE083123Cu);
        EXPECT_EQ(count, 0);
    }
}

TEST(MultiModuleBlock, TravelsThroughTheParameterFile) {
    CHWParamRcvGeneral p;
    p.m_cabinetKind = 1;
    BuildBlockModel(*p.m_pMultiModule);
    uint32_t size = p.GetFileLength(true);
    std::vector<uint8_t> image(size + 64);
    int len = static_cast<int>(image.size());
    ASSERT_EQ(p.SaveToBuffer(image.data(), len, true), 0u);
    CHWParamRcvGeneral q;
    ASSERT_EQ(q.LoadFromBuffer(image.data(), static_cast<uint32_t>(len), false), 0u);
    ASSERT_EQ(q.m_cabinetKind, 1u);
    // Loading converts the cabinet: the group takes display and card route 0.
    std::vector<uint8_t> want = Block(0);
    PutI32(want, 200 + 65 + 12, 0);
    PutI32(want, 200 + 65 + 81, 0);
    EXPECT_EQ(Save(*q.m_pMultiModule), want);
    EXPECT_EQ(q.m_pMultiModule->GetRouteTypeCount(), 1);
}

// The file's module count is the number of module records its block holds:
// a module that is not initialised is neither written nor counted, so the
// file loads back with no phantom module.
TEST(MultiModuleBlock, FileCountsOnlyTheModulesItWrites) {
    CHWParamRcvGeneral p;
    p.m_cabinetKind = 1;
    BuildBlockModel(*p.m_pMultiModule);
    CMultiOneModuleRectInfo extra = Module(1, {0, 0, 4, 4}, {0});
    p.m_pMultiModule->AddModuleRectInfo(&extra);
    p.m_pMultiModule->QueryModuleRectInfo(1)->SetIsInited(false);
    std::vector<uint8_t> image(p.GetFileLength(true) + 64);
    int len = static_cast<int>(image.size());
    ASSERT_EQ(p.SaveToBuffer(image.data(), len, true), 0u);
    CHWParamRcvGeneral q;
    ASSERT_EQ(q.LoadFromBuffer(image.data(), static_cast<uint32_t>(len), false), 0u);
    EXPECT_EQ(q.m_pMultiModule->GetModuleRectInfoCount(), 1);
    EXPECT_EQ(q.m_pMultiModule->QueryModuleRectInfo(1), nullptr);
}

// A default cabinet has every group of its module grouped in a data group of
// its own; a module that is not initialised gives no group record.
TEST(MultiModuleConversion, DefaultCabinetAndUninitialisedModules) {
    CMultiOneModuleTypeInfo t = Type(
        16, 8,
        {{{0, 0, 16, 4}, {Word(0, 0)}, {Word(0, 0)}}, {{0, 4, 16, 4}, {Word(0, 0)}, {Word(0, 0)}}});
    CRCVMultiModuleDataManager owner;
    owner.AddDefaultModuleRouteAndPos(&t);
    EXPECT_TRUE(owner.IsAllDataGroupGrouped());
    EXPECT_EQ(owner.GetEffectiveGroupCount(), 2);
    EXPECT_EQ(owner.QueryDataGroupRectInfo(0, 1)->GetGroupIndex(), 1);
    owner.SetDataGroupCount(2);
    ASSERT_EQ(owner.Multi_ModuleDataConversion(), 0u);
    std::vector<uint8_t> out(12);
    ASSERT_EQ(owner.GetRouteGroupOffsetData(out.data(), 12), 0u);
    // Group 0 at row 0, group 1 at row 4, both on card route 0.
    EXPECT_EQ(out, Bytes({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 4}));

    owner.QueryModuleRectInfo(0)->SetIsInited(false);
    ASSERT_EQ(owner.Multi_ModuleDataConversion(), 0u);
    ASSERT_EQ(owner.GetRouteGroupOffsetData(out.data(), 12), 0u);
    EXPECT_EQ(out, Bytes({0xFF, 0, 0, 0x3F, 0xFF, 0xFF, 0xFF, 0, 0, 0x3F, 0xFF, 0xFF}));
}

// The slot words carry the first sub-record's index; a module that is not
// initialised stays out wherever it stands; every group rectangle reads back.
TEST(MultiModuleBlock, SlotWordsAndModulesLeftOut) {
    CRCVMultiModuleDataManager owner;
    CMultiOneModuleTypeInfo t = Type(16, 8, {{{0, 0, 16, 8}, {Word(1, 2)}, {Word(0, 0)}}});
    t.QueryGroupRouteInfo(0)->SetIndex(5);
    owner.AddModuleTypeInfo(&t);
    CMultiOneModuleRectInfo skipped = Module(0, {0, 0, 16, 8}, {1});
    CMultiOneModuleRectInfo kept = Module(1, {16, 0, 16, 8}, {6, 7});
    kept.QueryGroupRectInfo(0)->SetIndex(3);  // the group rectangles 3 and 1
    owner.AddModuleRectInfo(&skipped);
    owner.QueryModuleRectInfo(0)->SetIsInited(false);
    owner.AddModuleRectInfo(&kept);
    // A type of 92 + 100 bytes, then one module of 65 + 2 x 85.
    const int len = owner.GetMulti_ModuleInfoBufLen();
    ASSERT_EQ(len, 192 + 235);
    std::vector<uint8_t> b(static_cast<size_t>(len));
    ASSERT_EQ(owner.SaveMulti_ModuleInfoToBlock(b.data()), 0u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 88, b.begin() + 92), Bytes({5, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 192, b.begin() + 196), Bytes({1, 0, 0, 0}))
        << "the initialised module comes first";
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 253, b.begin() + 257), Bytes({3, 0, 0, 0}));

    CRCVMultiModuleDataManager loaded;
    ASSERT_EQ(loaded.LoadMulti_ModuleInfoFromBlock(b.data(), 1, 1, len), 0u);
    const CMultiOneGroupRectInfo* g = loaded.QueryDataGroupRectInfo(1, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetGroupIndex(), 7);
}

// Only routes that modules use become card routes, whatever their order,
// and a group record starts at the module's corner plus the group's.
TEST(MultiModuleConversion, UnusedRoutesStayOffTheCard) {
    CMultiOneModuleTypeInfo t =
        Type(16, 8,
             {{{0, 0, 16, 4}, {Word(0, 0), Word(1, 0)}, {Word(0, 0)}},  // no module uses it
              {{3, 2, 8, 4}, {Word(5, 0)}, {Word(0, 0)}}});
    CRCVMultiModuleDataManager owner;
    owner.AddModuleTypeInfo(&t);
    CMultiOneModuleRectInfo m = Module(0, {16, 8, 16, 8}, {0});
    m.QueryGroupRectInfo(0)->SetIndex(1);
    m.QueryGroupRectInfo(1)->SetGroupRect({3, 2, 8, 4});
    m.SetGroupCount(2);
    owner.AddModuleRectInfo(&m);
    owner.SetDataGroupCount(1);
    ASSERT_EQ(owner.Multi_ModuleDataConversion(), 0u);
    EXPECT_EQ(owner.GetRouteTypeCount(), 1);
    EXPECT_EQ(owner.GetMaxPsc_Full(), 1) << "the card route is the used one";
    std::vector<uint8_t> out(6);
    ASSERT_EQ(owner.GetRouteGroupOffsetData(out.data(), 6), 0u);
    // Column 19, row 10, route 0: 0x0000980A.
    EXPECT_EQ(out, Bytes({0, 0, 0, 0, 0x98, 0x0A}));
}

TEST(MultiModuleBlock, OwnerCopyTakesTheSettingsAndTemplates) {
    CRCVMultiModuleDataManager src;
    src.SetChipChannals(8);
    src.SetBCDAsClock(1);
    src.SetOutputExtendEx(1);
    src.SetDataGroupCount(16);
    CMultiOneModuleTypeInfo t = Type(16, 8, {{{0, 0, 16, 8}, {Word(0, 0)}, {Word(0, 0)}}});
    src.AddDefaultModuleRouteAndPos(&t);
    ASSERT_EQ(src.Multi_ModuleDataConversion(), 0u);
    CRCVMultiModuleDataManager copy;
    copy.Copy(&src);
    EXPECT_EQ(copy.GetChipChannals(), 8u);
    EXPECT_EQ(copy.GetBCDAsClock(), 1);
    EXPECT_EQ(copy.GetOutputExtendEx(), 1);
    EXPECT_EQ(copy.GetDataGroupCount(), 16);
    EXPECT_EQ(copy.GetRouteTempDataManager()->GetRouteTempDataCount(), 1);
    EXPECT_EQ(copy.GetRouteTypeCount(), 1);
}
