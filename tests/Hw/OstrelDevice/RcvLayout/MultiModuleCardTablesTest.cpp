// The card-side multi-module tables: group-offset records and their order,
// and the scan-offset and pixel-offset bytes in each chip send order.
#include <gtest/gtest.h>

#include <vector>

#include "MultiModuleFixture.h"
#include "ProtocolMultiAllGroupManager.h"
#include "ProtocolMultiAllRouteManager.h"

using namespace multitest;

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
    return std::vector<uint8_t>(v.begin(), v.end());
}

// Words least significant byte first.
std::vector<uint8_t> LE(std::initializer_list<uint32_t> words) {
    // Shifting out each byte fixes the order whatever the host uses: 0x00000100 comes out as 00 01
    // 00 00.
    std::vector<uint8_t> out;
    for (uint32_t w : words)
        for (int b = 0; b < 4; ++b) out.push_back(uint8_t(w >> (8 * b)));
    return out;
}

CProtocolMultiOneRouteInfo CardRoute(int type, const std::vector<uint32_t>& px,
                                     const std::vector<uint32_t>& scans) {
    CProtocolMultiOneRouteInfo r;
    r.SetRouteType(type);
    // The counts go in before the tables, because both table setters below are given the length
    // read back from the route.
    r.SetPscFull(static_cast<int>(px.size()));
    r.SetScanCount(static_cast<int>(scans.size()));
    r.SetPixelTable(px, r.GetPscFull());
    r.SetScanTable(scans, r.GetScanCount());
    r.SetIsInited(true);
    return r;
}

}  // namespace

TEST(MultiModuleCardTables, GroupOffsetRecords) {
    CProtocolMultiOneGroupInfo g;
    uint8_t out[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    ASSERT_EQ(g.GetGroupOffsetData(out, 6), 0u);
    // An unset record carries group byte 0xFF and the offset 0x3FFFFF, which is column 2047 and
    // row 2047, so it cannot be mistaken for a group placed at (0, 0).
    EXPECT_EQ(std::vector<uint8_t>(out, out + 6), Bytes({0xFF, 0, 0, 0x3F, 0xFF, 0xFF}));
    g.SetMultiGroupIndex(3);
    g.SetMultiGroupOffset(groupoffset::Make(100, 40, 1));
    ASSERT_EQ(g.GetGroupOffsetData(out, 8), 0u);
    // The offset follows the group byte and two zero bytes, most significant byte first. Make(100,
    // 40, 1) gives 1 << 22 | 100 << 11 | 40 = 0x432028, hence 43 20 28. A record is six bytes, so
    // the last two bytes keep their 0xEE although the length passed was 8.
    EXPECT_EQ(std::vector<uint8_t>(out, out + 8), Bytes({3, 0, 0, 0x43, 0x20, 0x28, 0xEE, 0xEE}));
    // One byte less than a record is refused with an error code, and the first byte shows that the
    // buffer was not started.
    uint8_t shorter[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(g.GetGroupOffsetData(shorter, 5), 0xE0830001u);
    EXPECT_EQ(shorter[0], 1);
    EXPECT_EQ(g.GetGroupOffsetData(nullptr, 6), 0xE0830001u);
}

TEST(MultiModuleCardTables, GroupsInUseComeFirstByRowThenColumn) {
    CProtocolMultiAllGroupManager m;
    m.CreateAllGroupPtrVec(16);
    // The slots in use are scattered and follow neither the group numbers nor the positions.
    // Sorting by column first would put group 2 in front, so the order expected below proves that
    // the row decides.
    struct {
        int at, group, column, row;
    } used[] = {{5, 0, 5, 10}, {9, 1, 50, 2}, {2, 2, 1, 10}, {12, 3, 7, 2}};
    for (const auto& u : used) {
        m.QureyOneGroupOffsetInfo(u.at)->SetMultiGroupIndex(uint8_t(u.group));
        m.QureyOneGroupOffsetInfo(u.at)->SetMultiGroupOffset(groupoffset::Make(u.column, u.row, 0));
    }
    m.ReSortDataGroupInfo();
    std::vector<uint8_t> out(100, 0xEE);
    ASSERT_EQ(m.GetGroupOffsetData(out.data(), 100), 0u);
    std::vector<uint8_t> want = Bytes({3, 0, 0, 0, 0x38, 0x02,    // row 2, column 7
                                       1, 0, 0, 1, 0x90, 0x02,    // row 2, column 50
                                       2, 0, 0, 0, 0x08, 0x0A,    // row 10, column 1
                                       0, 0, 0, 0, 0x28, 0x0A});  // row 10, column 5
    // Four of the sixteen slots are in use, so twelve unset records follow them. That makes 16 * 6
    // = 96 bytes, and the last 4 of the 100 stay 0xEE.
    for (int k = 0; k < 12; ++k)
        for (int b : {0xFF, 0, 0, 0x3F, 0xFF, 0xFF}) want.push_back(uint8_t(b));
    want.insert(want.end(), 4, 0xEE);
    EXPECT_EQ(out, want);

    std::vector<uint8_t> two(15, 0xEE);
    ASSERT_EQ(m.GetGroupOffsetData(two.data(), 15), 0u);
    EXPECT_EQ(std::vector<uint8_t>(two.begin() + 12, two.end()), Bytes({0xEE, 0xEE, 0xEE}))
        << "a record that does not fit whole is left out";
    EXPECT_EQ(m.GetGroupOffsetData(nullptr, 6), 0xE0830001u);
}

TEST(MultiModuleCardTables, PixelOffsetsInEachSendOrder) {
    const uint32_t w[8] = {0x00000100, 0x00000101, 0x00000102, 0x00000103,
                           0x00000104, 0x00000105, 0x00000106, 0x00000107};
    CProtocolMultiAllRouteManager m;
    CProtocolMultiOneRouteInfo six =
        CardRoute(0, {w[0], w[1], w[2], w[3], w[4], w[5]}, {Word(0, 0)});
    CProtocolMultiOneRouteInfo eight =
        CardRoute(1, std::vector<uint32_t>(w, w + 8), {Word(1, 1), Word(1, 2)});
    m.AddRouteTypeInfo(&six);
    m.AddRouteTypeInfo(&eight);
    ASSERT_EQ(m.GetMaxPscFull(), 8);
    // F fills places that no table word reaches, while V is a void word standing for a pixel that
    // a shorter route does not have.
    const uint32_t F = 0xFFFFFFFFu, V = 0x00FFFFFFu;
    // For type 1 a short route is padded in front with V up to the longest route, 8 words, and
    // then read as N = 8 / K chips of K words. Channel 0 of each chip goes out first, then channel
    // 1. With K = 4 the six-word route becomes V V w0 w1 and w2 w3 w4 w5, sent as V, w2, V, w3,
    // w0, w4, w1, w5. With K = 3, N is 2, so six words go out and two F follow.
    struct {
        const char* name;
        int sendType, route, K, length;
        std::vector<uint8_t> want;
    } cases[] = {
        {"type 2: right-aligned", 2, 0, 16, 32, LE({F, F, w[0], w[1], w[2], w[3], w[4], w[5]})},
        {"type 1: channel by channel", 1, 1, 4, 32,
         LE({w[0], w[4], w[1], w[5], w[2], w[6], w[3], w[7]})},
        {"type 1: short route", 1, 0, 4, 32, LE({V, w[2], V, w[3], w[0], w[4], w[1], w[5]})},
        {"type 1: entries beyond N*K left out", 1, 1, 3, 32,
         LE({w[0], w[3], w[1], w[4], w[2], w[5], F, F})},
        {"type 1: 0 channels count as 16", 1, 1, 0, 32, LE({F, F, F, F, F, F, F, F})},
        {"type 1: negative channels", 1, 1, -2, 32, LE({F, F, F, F, F, F, F, F})},
        {"other types: from the start", 0, 0, 16, 32,
         LE({w[0], w[1], w[2], w[3], w[4], w[5], F, F})},
        {"a short buffer gets the leading bytes", 2, 0, 16, 10,
         Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01})},
    };
    for (const auto& c : cases) {
        // The buffer is longer than the length passed in, so a write past that length would show
        // up in the 0xEE tail that the expected bytes are extended with.
        std::vector<uint8_t> out(40, 0xEE);
        ASSERT_EQ(m.GetRoutePixelOffsetData(c.sendType, c.route, c.K, out.data(), c.length), 0u)
            << c.name;
        std::vector<uint8_t> want = c.want;
        want.resize(40, 0xEE);
        EXPECT_EQ(out, want) << c.name;
    }
    std::vector<uint8_t> out(16, 0xEE);
    EXPECT_EQ(m.GetRoutePixelOffsetData(0, 2, 16, out.data(), 16), 0xE0830001u);
    EXPECT_EQ(m.GetRouteScanOffsetData(2, out.data(), 16), 0xE0830001u);
    EXPECT_EQ(out, std::vector<uint8_t>(16, 0xEE)) << "no route 2: untouched";
    EXPECT_EQ(m.GetRouteScanOffsetData(1, nullptr, 16), 0xE0830001u);
    ASSERT_EQ(m.GetRouteScanOffsetData(1, out.data(), 16), 0u);
    EXPECT_EQ(out, LE({Word(1, 1), Word(1, 2), F, F}));
}

TEST(MultiModuleCardTables, RouteSummaries) {
    CProtocolMultiAllRouteManager m;
    EXPECT_EQ(m.GetMaxPscMax(), 0);
    EXPECT_EQ(m.GetMaxScan(), 0);
    const uint32_t V = 0x00FFFFFFu;
    // An entry is void when bits 22 and 23 are both set, whatever the other bits hold. V,
    // 0xFFC00000 and 0x00C00000 qualify, which leaves 1, 2, 3, 4 and 5.
    CProtocolMultiOneRouteInfo r =
        CardRoute(0, {1, V, 2, 0xFFC00000u, 3, 0x00C00000u, 4, 5}, {0, 0, 0});
    r.SetGroupWidth(12);
    m.AddRouteTypeInfo(&r);
    CProtocolMultiOneRouteInfo q = CardRoute(1, {1}, {0});
    // A route that is not initialised drops out of the valid count, yet its height of 9 still
    // decides the largest group height.
    q.SetIsInited(false);
    q.SetGroupHeight(9);
    m.AddRouteTypeInfo(&q);
    EXPECT_EQ(m.GetMaxPscMax(), 5) << "three void entries of eight";
    EXPECT_EQ(m.GetMaxScan(), 3);
    EXPECT_EQ(m.GetMaxGroupWidth(), 12);
    EXPECT_EQ(m.GetMaxGroupHeight(), 9);
    EXPECT_EQ(m.GetValidRouteTypeCount(), 1);
    EXPECT_EQ(m.QueryRouteDataInfoByType(1), m.QueryRouteDataInfoByIndex(1));
    EXPECT_EQ(m.QueryRouteDataInfoByIndex(-1), nullptr);

    // One void bit alone leaves an entry with a pixel.
    CProtocolMultiAllRouteManager half;
    CProtocolMultiOneRouteInfo h = CardRoute(0, {0x00400000u, 0x00800000u, V}, {0});
    half.AddRouteTypeInfo(&h);
    EXPECT_EQ(half.GetMaxPscMax(), 2);
}
