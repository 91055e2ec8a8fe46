// The parallel manager's conversion of its model into the card's pixel
// table: chain positions through void flags, modules sharing a group, the
// groups in use, the send types and the tables' size limit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ResultCode.h"
#include "ShapeFixture.h"

using namespace shapetest;

namespace {

// A module type of 3 x 1 pixels whose chain runs pixel, void, pixel, pixel.
CShapeModuleParallelOneRouteInfo Bar(int psc) {
    CShapeModuleParallelOneRouteInfo r = ParRoute(1, 3, 1, 1, psc);
    for (uint16_t c = 0; c < 3; ++c) r.GetPixelSequence()[c] = SPixelSequenceEx{0, c, c, 0};
    const uint8_t row[] = {0, 1, 0, 0};
    std::memcpy(r.GetVoidFlag(), row, 4);
    return r;
}

struct Module {
    int x, y, group, indexInGroup, psc;
};

void Fill(CShapeModuleParallelManager& m, const CShapeModuleParallelOneRouteInfo& route,
          const std::vector<Module>& modules, uint8_t sendType = 0) {
    m.SetScanNum(1);
    m.SetSendType(sendType);
    m.GetShapeModuleParallelAllRouteInfo()->AddRouteInfo(&route);
    int n = 1;
    for (const Module& d : modules)
        Add(*m.GetShapeModuleParallelAllRectInfo(),
            ParRect(1, n++, 1, d.x, d.y, 3, 1, d.group, d.indexInGroup, d.psc));
}

std::vector<uint8_t> Table(CShapeModuleParallelManager& m) {
    std::vector<uint8_t> t(static_cast<size_t>(m.GetProtocolPixelDataLen()), 0xEE);
    m.GetProtocolPixelData(t.data(), static_cast<int>(t.size()));
    return t;
}

// Entry k of a table of G groups: group g's sequence number k.
std::vector<uint8_t> At(const std::vector<uint8_t>& t, int G, int g, int k) {
    const size_t at = 3 * size_t(8 * G * (k / 8) + 8 * g + k % 8);
    return std::vector<uint8_t>(t.begin() + at, t.begin() + at + 3);
}

const std::vector<uint8_t> kVoid = {0xFF, 0xFF, 0xFF};

}  // namespace

// Two modules of PSC 24 in group 3, listed second first: P = 48, the module
// of index 1 takes chain positions 0, 2, 3 (the void at 1), the other 24,
// 26, 27. Column 10, row 5 is (10 << 11) | 5 = 0x5005.
TEST(ShapeParallelConversion, ModulesOfAGroupFollowEachOther) {
    CShapeModuleParallelManager m;
    EXPECT_EQ(m.GetPscFullMax(), 0);
    EXPECT_EQ(m.GetPscMaxMax(), 0);
    EXPECT_EQ(m.GetValidGroupNumber(), 0);
    Fill(m, Bar(24), {{20, 5, 3, 2, 24}, {10, 5, 3, 1, 24}});
    ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
    EXPECT_EQ(m.GetPscFullMax(), 48);
    EXPECT_EQ(m.GetPscMaxMax(), 48);
    EXPECT_EQ(m.GetValidGroupNumber(), 1);
    const std::vector<uint8_t> t = Table(m);
    ASSERT_EQ(t.size(), 144u);
    const std::vector<std::vector<uint8_t>> want = {
        {0x00, 0x50, 0x05}, kVoid, {0x00, 0x58, 0x05}, {0x00, 0x60, 0x05}};
    for (int k = 0; k < 48; ++k) {
        std::vector<uint8_t> w = kVoid;
        if (k < 4) w = want[size_t(k)];
        if (k == 24) w = {0x00, 0xA0, 0x05};
        if (k == 26) w = {0x00, 0xA8, 0x05};
        if (k == 27) w = {0x00, 0xB0, 0x05};
        EXPECT_EQ(At(t, 1, 0, k), w) << k;
    }
}

// One module of PSC 24 in a window of 32, its pixels at chain positions 0,
// 2 and 3: send types 0 and 3 keep them at the window's start, 1 and 2 move
// them to its end (slots 8, 10, 11), and type 1 lists the slots channel by
// channel (H channels, n = 32 / H per channel: sequence number n i + j is
// slot H j + i).
TEST(ShapeParallelConversion, SendTypesPlaceTheWindow) {
    const std::vector<uint8_t> a = {0x00, 0x50, 0x05}, b = {0x00, 0x58, 0x05},
                               c = {0x00, 0x60, 0x05};
    struct {
        uint8_t sendType;
        int channels;
        std::vector<std::pair<int, std::vector<uint8_t>>> entries;  // sequence number, bytes
    } cases[] = {
        {0, 16, {{0, a}, {1, kVoid}, {2, b}, {3, c}, {4, kVoid}, {31, kVoid}}},
        {3, 16, {{0, a}, {2, b}, {3, c}, {8, kVoid}}},
        {2, 16, {{0, kVoid}, {7, kVoid}, {8, a}, {9, kVoid}, {10, b}, {11, c}}},
        {1, 16, {{0, kVoid}, {8, kVoid}, {16, a}, {20, b}, {22, c}}},  // 2 per channel
        {1, 8, {{0, kVoid}, {1, a}, {9, b}, {13, c}, {2, kVoid}}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(int(t.sendType) * 100 + t.channels);
        CShapeModuleParallelManager m;
        m.SetChannalNum(t.channels);
        Fill(m, Bar(24), {{10, 5, 1, 1, 24}}, t.sendType);
        ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
        ASSERT_EQ(m.GetPscFullMax(), 32);
        const std::vector<uint8_t> table = Table(m);
        ASSERT_EQ(table.size(), 96u);
        for (const auto& e : t.entries) EXPECT_EQ(At(table, 1, 0, e.first), e.second) << e.first;
    }
}

// Groups 2 and 7 have PSC 16, group 4 only modules of PSC 0: every group
// keeps its place (2 as table group 0, 4 as 1, 7 as 2), the table holds all
// three, and the module of group 4 places its pixel as the others do.
TEST(ShapeParallelConversion, GroupsInUseAreNumberedFromZero) {
    CShapeModuleParallelOneRouteInfo dot = ParRoute(1, 1, 1, 1, 16);
    dot.GetPixelSequence()[0] = SPixelSequenceEx{0, 0, 0, 0};
    dot.GetVoidFlag()[0] = 0;
    CShapeModuleParallelManager m;
    Fill(m, dot, {{9, 0, 7, 1, 16}, {5, 0, 4, 1, 0}, {1, 0, 2, 1, 16}});
    ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
    ASSERT_EQ(m.GetValidGroupNumber(), 3);
    const std::vector<uint8_t> t = Table(m);
    ASSERT_EQ(t.size(), 16u * 3 * 3);
    EXPECT_EQ(At(t, 3, 0, 0), (std::vector<uint8_t>{0x00, 0x08, 0x00}));  // column 1
    EXPECT_EQ(At(t, 3, 1, 0), (std::vector<uint8_t>{0x00, 0x28, 0x00}));  // column 5
    EXPECT_EQ(At(t, 3, 2, 0), (std::vector<uint8_t>{0x00, 0x48, 0x00}));  // column 9
    for (size_t i = 3; i < t.size(); i += 3) EXPECT_EQ(t[i], i == 24 || i == 48 ? 0x00 : 0xFF) << i;
}

// A chain with fewer pixel positions than the map has pixels places only as
// many; one with more places every pixel once. A pixel of a scan the
// manager does not have is dropped.
TEST(ShapeParallelConversion, PositionsAndPixelsOfAModuleType) {
    struct {
        int positions;
        int placed;
    } cases[] = {{2, 2}, {6, 4}};
    for (const auto& c : cases) {
        CShapeModuleParallelOneRouteInfo r = ParRoute(1, 4, 1, 2, 16);
        for (uint16_t k = 0; k < 4; ++k) r.GetPixelSequence()[k] = SPixelSequenceEx{0, k, k, 0};
        std::memset(r.GetVoidFlag(), 0, size_t(c.positions));
        CShapeModuleParallelOneRouteInfo in2 = r;
        in2.GetPixelSequence()[1].scan = 1;  // the manager has one scan
        for (const CShapeModuleParallelOneRouteInfo* route : {&r, &in2}) {
            CShapeModuleParallelManager m;
            Fill(m, *route, {{0, 0, 1, 1, 16}});
            ASSERT_EQ(m.ShapeModuleDataConversion(), 0u);
            const std::vector<uint8_t> t = Table(m);
            int pixels = 0;
            for (size_t i = 0; i < t.size(); i += 3) pixels += t[i] != 0xFF;
            EXPECT_EQ(pixels, route == &r ? c.placed : c.placed - 1) << c.positions;
        }
    }
}

// PSC values from a block can ask for tables far beyond a card's 4 MiB
// area: nothing is allocated and the conversion says so.
TEST(ShapeParallelConversion, TablesBeyondTheCardAreaAreRefused) {
    CShapeModuleParallelManager m;
    m.SetScanNum(32);
    Fill(m, Bar(24), {{0, 0, 1, 1, 0x7FFFFFF0}});
    m.SetScanNum(32);
    EXPECT_EQ(m.ShapeModuleDataConversion(), RC_CANNOT_SERVE);
    EXPECT_EQ(m.GetPscFullMax(), 0);
    EXPECT_EQ(m.GetValidGroupNumber(), 0);
    EXPECT_EQ(m.GetProtocalShapeModuleParallelInfo()->GetScanInfoVecCount(), 0);
    // 32 scans x P 512 x 16 groups is 786432 bytes and converts.
    CShapeModuleParallelManager big;
    std::vector<Module> groups;
    for (int g = 1; g <= 16; ++g) groups.push_back({0, g, g, 1, 512});
    Fill(big, Bar(512), groups);
    big.SetScanNum(32);
    EXPECT_EQ(big.ShapeModuleDataConversion(), 0u);
    EXPECT_EQ(big.GetProtocolPixelDataLen(), 786432);

    // 65535 modules of a type of 65 pixels place more pixels than the
    // 2048 x 2048 positions can name, even in groups without a table.
    CShapeModuleParallelManager many;
    many.SetScanNum(1);
    CShapeModuleParallelOneRouteInfo row = ParRoute(1, 65, 1, 1, 0);
    for (uint16_t c = 0; c < 65; ++c) row.GetPixelSequence()[c] = SPixelSequenceEx{0, c, c, 0};
    std::memset(row.GetVoidFlag(), 0, 65);
    many.GetShapeModuleParallelAllRouteInfo()->AddRouteInfo(&row);
    for (int i = 0; i < 65535; ++i) {
        const CShapeModuleParallelOneRectInfo r = ParRect(1, i, 1, 0, 0, 65, 1, 1, 1, 0);
        many.GetShapeModuleParallelAllRectInfo()->AddRectInfo(&r);
    }
    EXPECT_EQ(many.ShapeModuleDataConversion(), RC_CANNOT_SERVE);
    many.GetShapeModuleParallelAllRectInfo()->DeleteRectInfoAboveGroup(0);
    for (int i = 0; i < 64000; ++i) {
        const CShapeModuleParallelOneRectInfo r = ParRect(1, i, 1, 0, 0, 65, 1, 1, 1, 0);
        many.GetShapeModuleParallelAllRectInfo()->AddRectInfo(&r);
    }
    EXPECT_EQ(many.ShapeModuleDataConversion(), 0u) << "4160000 pixels";
}
