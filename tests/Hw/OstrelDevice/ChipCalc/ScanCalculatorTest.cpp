// Field tables, their timing and the card scan tables, against the cases
// worked by hand from the layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "ScanCalculator.h"

namespace {

struct STable {
    SGraySegTable t;
    STable() { std::memset(&t, 0, sizeof(t)); }
};

std::set<int> Slots(const SGraySegTable& t, int field) {
    std::set<int> s;
    for (int j = 0; j < 32; ++j)
        if (t.graySegment[field].bHasCurGray[j]) s.insert(j);
    return s;
}

std::set<int> Range(int a, int b) {
    std::set<int> s;
    for (int j = a; j < b; ++j) s.insert(j);
    return s;
}

uint32_t EntryTime(const SScanTable& s, int i) {
    return (uint32_t(s.data[4 * i + 1]) << 16) | (uint32_t(s.data[4 * i + 2]) << 8) |
           s.data[4 * i + 3];
}

}  // namespace

TEST(ScanFieldTable, StandardLayoutsOfTheWorkedCases) {
    CScanCalculator calc;
    {
        // 8 segments: c = 10 (20 * 1024 > 1.1 * 12288), m = 12.
        STable x;
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 8, 14, 12288, 20, &x.t));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Slots(x.t, i), std::set<int>{i}) << i;
        EXPECT_EQ(Slots(x.t, 8), (std::set<int>{1, 3, 5, 7}));
        EXPECT_EQ(Slots(x.t, 9), (std::set<int>{0, 2, 4, 6}));
        EXPECT_EQ(Slots(x.t, 10), (std::set<int>{1, 3, 5, 7}));
        EXPECT_EQ(Slots(x.t, 11), (std::set<int>{0, 2, 4, 6}));
        EXPECT_EQ(Slots(x.t, 12), Range(0, 8));
        EXPECT_EQ(x.t.graySegment[13].segCount, 8);
        EXPECT_EQ(x.t.graySegment[14].segCount, 0);
    }
    {
        // 2 segments: c = 7, r = 6.
        STable x;
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 2, 14, 1536, 20, &x.t));
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Slots(x.t, i), std::set<int>{i % 2}) << i;
        for (int i = 6; i < 14; ++i) EXPECT_EQ(Slots(x.t, i), (std::set<int>{0, 1})) << i;
    }
    {
        // 4 segments with 3 fields: fields up to 5 are laid out all the same.
        STable x;
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 4, 3, 1000, 20, &x.t));
        EXPECT_EQ(Slots(x.t, 4), (std::set<int>{0, 2}));
        EXPECT_EQ(Slots(x.t, 5), (std::set<int>{1, 3}));
        EXPECT_EQ(x.t.grayCount, 3);
        EXPECT_EQ(x.t.segment, 4);
    }
    {
        // 16 segments, 12 fields, style 0: c = 4 (20 * 16 > 1.2 * 256), m = 7,
        // and c >= m - 2 selects the second layout.
        STable x;
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 16, 12, 256, 20, &x.t));
        EXPECT_EQ(Slots(x.t, 0), std::set<int>{3});
        EXPECT_EQ(Slots(x.t, 5), (std::set<int>{1, 5, 13}));
        EXPECT_EQ(Slots(x.t, 6).size(), 8u);
        EXPECT_EQ(Slots(x.t, 7), Range(0, 16));
    }
    {
        // 32 segments, 9 fields.
        STable x;
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 32, 9, 100, 20, &x.t));
        EXPECT_EQ(Slots(x.t, 2), (std::set<int>{13, 29}));
        EXPECT_EQ(Slots(x.t, 5), (std::set<int>{3, 11, 19, 27}));
        EXPECT_EQ(x.t.graySegment[8].segCount, 8);
    }
    struct {
        unsigned flags;
        int segment, n;
    } refused[] = {{0, 3, 8}, {0, 8, 17}, {3, 8, 8}, {0, 16, 1}, {0, 32, 1}, {0, 32, 17}};
    for (const auto& r : refused) {
        STable x;
        EXPECT_FALSE(calc.InitFieldTableSegment(r.flags, r.segment, r.n, 1000, 20, &x.t))
            << r.segment << "/" << r.n;
    }
    EXPECT_FALSE(calc.InitFieldTableSegment(0, 8, 8, 1000, 20, nullptr));
}

TEST(ScanFieldTable, OldStyleAndConversion) {
    CScanCalculator calc;
    STable x;
    ASSERT_TRUE(calc.InitFieldTableSegment(0x20, 8, 8, 0, 0, &x.t));
    SScanTable s{};
    ASSERT_TRUE(calc.FieldTableToScanTable(&s, &x.t));
    EXPECT_EQ(s.data[927], 8);
    // Segment 6: fields 7, 6, 5 (all slots), then 4 and 3; segment 7: 7, 6, 5 only.
    const int first6 = s.data[960 + 12], last6 = s.data[961 + 12];
    std::vector<int> seg6;
    for (int i = first6; i <= last6; ++i) seg6.push_back(s.data[4 * i]);
    EXPECT_EQ(seg6, (std::vector<int>{7, 6, 5, 4, 3}));
    std::vector<int> seg7;
    for (int i = s.data[960 + 14]; i <= s.data[961 + 14]; ++i) seg7.push_back(s.data[4 * i]);
    EXPECT_EQ(seg7, (std::vector<int>{7, 6, 5}));

    // Old style with 32 segments: no entries, every range empty (last = first - 1).
    STable y;
    ASSERT_TRUE(calc.InitFieldTableSegment(0x20, 32, 12, 0, 0, &y.t));
    SScanTable e{};
    ASSERT_TRUE(calc.FieldTableToScanTable(&e, &y.t));
    for (int sgm = 0; sgm < 32; ++sgm) {
        EXPECT_EQ(e.data[960 + 2 * sgm], 0);
        EXPECT_EQ(e.data[961 + 2 * sgm], 0xFF);
    }
}

TEST(ScanFieldTable, ConversionLimitOf230Entries) {
    CScanCalculator calc;
    {
        // More than 32 segments do not fit the table: nothing is written.
        STable x;
        x.t.segment = 33;
        x.t.grayCount = 1;
        x.t.graySegment[0].bHasCurGray[0] = 1;
        SScanTable s{};
        EXPECT_FALSE(calc.FieldTableToScanTable(&s, &x.t));
        EXPECT_EQ(s, SScanTable{});
    }
    for (int extra : {6, 7}) {
        STable x;
        x.t.segment = 32;
        x.t.grayCount = 8;
        for (int f = 0; f < 7; ++f)
            for (int j = 0; j < 32; ++j) x.t.graySegment[f].bHasCurGray[j] = 1;
        for (int j = 0; j < extra; ++j) x.t.graySegment[7].bHasCurGray[j] = 1;
        x.t.graySegment[7].oeTime[0] = 8 * 0x012345;
        SScanTable s{};
        const bool ok = calc.FieldTableToScanTable(&s, &x.t);
        if (extra == 6) {
            ASSERT_TRUE(ok);          // 224 + 6 = 230 entries
            EXPECT_EQ(s.data[0], 7);  // the highest field leads segment 0
            EXPECT_EQ(EntryTime(s, 0), 0x012345u);
            // Segment 6 gets no piece of field 7 and follows segment 5's 8 entries.
            EXPECT_EQ(s.data[960 + 12], 6 * 8);
            EXPECT_EQ(s.data[961 + 12], 6 * 8 + 6);
        } else {
            EXPECT_FALSE(ok);  // 231
            EXPECT_EQ(s, SScanTable{});
        }
    }
}

TEST(ScanTiming, UsableTimeAndFrameTime) {
    CScanCalculator calc;
    EXPECT_NEAR(calc.CalOneBaseFreshCanUseTime(60, 100, 0, 0, false, 8), 15157386.0, 3);
    EXPECT_NEAR(calc.CalOneBaseFreshCanUseTime(61, 100, 0, 0, false, 8), 16206894.0, 3);
    EXPECT_NEAR(calc.CalOneBaseFreshCanUseTime(61, 3000, 0, 0, false, 32), 16206894.0, 3);
    // 32 segments lose only 0.0001 of the frame per pixel: (0.99 P - 88) 0.99 - 22528.
    EXPECT_NEAR(calc.CalOneBaseFreshCanUseTime(60, 100, 0, 0, false, 32), 16312385.0, 3);
    EXPECT_NEAR(calc.CalOneBaseFreshCanUseTime(120, 100, 0, 0, false, 8), 8238649.0, 3);
    EXPECT_EQ(calc.CalOneBaseFreshCanUseTime(0, 100, 0, 0, false, 8), 16666579.0f);
    EXPECT_EQ(calc.CalTranTime(384, 4), 12288.0f);

    STable x;
    const float T = calc.FromSegmentToFrameTime(8, 14, 20, 384, 4, 100, 16, 0, &x.t);
    EXPECT_FLOAT_EQ(T, 9017888.0f);
    const int oe[8] = {24, 40, 80, 160, 320, 640, 1280, 2560};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(x.t.graySegment[i].oeTime[i], oe[i]) << i;
    EXPECT_EQ(Slots(x.t, 13), Range(8, 16));
    for (int j = 8; j < 16; ++j) EXPECT_EQ(x.t.graySegment[13].oeTime[j], 20480);

    // The same table again gives the same frame; a field whose flagged slots
    // below the segment count differ from its remainder gives none (field 0
    // has one piece: a second flag would show it twice).
    EXPECT_FLOAT_EQ(calc.FrameTimeOfFieldTable(8, 14, 20, 12288, 4, 100, 16, &x.t), 9017888.0f);
    ASSERT_EQ(x.t.graySegment[0].segCount, 1);
    const int other = x.t.graySegment[0].bHasCurGray[0] ? 1 : 0;
    x.t.graySegment[0].bHasCurGray[other] = 1;
    EXPECT_EQ(calc.FrameTimeOfFieldTable(8, 14, 20, 12288, 4, 100, 16, &x.t), 1e10f);
    x.t.graySegment[0].bHasCurGray[other] = 0;
    x.t.graySegment[0].segCount = 2;
    EXPECT_EQ(calc.FrameTimeOfFieldTable(8, 14, 20, 12288, 4, 100, 16, &x.t), 1e10f);

    // A segment count without layouts: the frame does not fit.
    EXPECT_EQ(calc.FromSegmentToFrameTime(3, 8, 20, 384, 4, 100, 16, 0, nullptr), 1e10f);
    // Regression: a serial clock of 0 divided by zero in the counts.
    EXPECT_EQ(calc.FromSegmentToFrameTime(8, 14, 20, 384, 0, 100, 16, 0, nullptr), 1e10f);
    EXPECT_EQ(calc.CalOneFreshMaxField(60, 384, 0, 1, 0, false, 8), 0);
    EXPECT_EQ(calc.GetMaxSplitSegment(14, 20, 384, 0), 0);
    EXPECT_EQ(calc.GetMaxSplitSegment(14, 20, 384, 4), 14);          // ceil(8192 * 20 / 12288)
    EXPECT_EQ(calc.GetMaxBaseFrame(14, 20, 100, 16, 384, 4), 5812);  // 1e9 / (14 * 12288)
}

TEST(ScanTiming, Searches) {
    CScanCalculator calc;
    // Nothing fits: even length 0 needs more than one refresh period.
    EXPECT_EQ(calc.GetMaxLengthFromSegmentAndRefresh(3840, 8, 0, 14, 4, 100000, 64, false), 0);
    const int len = calc.GetMaxLengthFromSegmentAndRefresh(60, 8, 0, 14, 4, 100, 16, false);
    ASSERT_GT(len, 0);
    auto fits = [&](int l) {
        return calc.CalOneBaseFreshCanUseTime(60, l, 0, 0, false, 8) >
               calc.FromSegmentToFrameTime(8, 14, 4, l, 4, 100, 16, 0, nullptr);
    };
    EXPECT_TRUE(fits(len));
    EXPECT_FALSE(fits(len + 1));

    const float oe = calc.GetMaxMinOEFromSegmentAndRefresh(60, 8, 0, 14, 256, 4, 100, 16, false);
    ASSERT_GT(oe, 1.0f);
    const float U = calc.CalOneBaseFreshCanUseTime(60, 256, 0, 0, false, 8);
    EXPECT_LE(calc.FromSegmentToFrameTime(8, 14, oe, 256, 4, 100, 16, 0, nullptr), U + 1);
    EXPECT_GT(calc.FromSegmentToFrameTime(8, 14, oe + 2, 256, 4, 100, 16, 0, nullptr), U);
}

TEST(ChipScanTables, FM6128) {
    CScanCalculator calc;
    EXPECT_EQ(calc.GetTotalOECount(32), 17675);
    EXPECT_EQ(calc.GetTotalOECount(48), 31248);
    EXPECT_EQ(calc.GetTotalOECount(64), 27573);
    EXPECT_EQ(calc.GetTotalOECount(40), 0);
    EXPECT_NEAR(calc.GetOneOETime(60, 32, 16, 256, false, 4, 100, 1), 5.3787, 0.0001);
    SScanTable s{};
    ASSERT_TRUE(calc.CalFM6128ScanTable(&s, 60, 32, 16, 256, false, 4, 100, 1));
    const int fields[8] = {13, 11, 12, 10, 9, 8, 7, 0};
    const uint32_t times[8] = {1232, 317, 613, 1060, 807, 818, 1635, 38};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s.data[4 * i], fields[i]) << i;
        EXPECT_EQ(EntryTime(s, i), times[i]) << i;
    }
    EXPECT_EQ(s.data[924], 8);
    EXPECT_EQ(s.data[927], 1);
    EXPECT_EQ(s.data[961], 31);
    // Second page: field 13 at entry 13 of the OE table, then the tail bytes.
    EXPECT_EQ(s.data[1088 + 4 * 13], 13);
    EXPECT_EQ((s.data[1088 + 4 * 13 + 2] << 8) | s.data[1088 + 4 * 13 + 3], 1232);
    EXPECT_EQ(s.data[1152], 0x0F);
    EXPECT_EQ(s.data[1155], 0x06);
    for (int seg : {48, 64}) {
        SScanTable t{};
        ASSERT_TRUE(calc.CalFM6128ScanTable(&t, 60, seg, 16, 256, false, 4, 100, 1));
        EXPECT_EQ(t.data[961], seg - 1);
        EXPECT_EQ(t.data[4 * (seg - 2)], 5);  // the last group's low pair starts with 5
    }
    SScanTable none{};
    EXPECT_FALSE(calc.CalFM6128ScanTable(&none, 60, 40, 16, 256, false, 4, 100, 1));
    EXPECT_EQ(none, SScanTable{});
    unsigned char a = 0, b = 0;
    EXPECT_FALSE(calc.GetLowGrayIndex(32, 4, a, b));
    ASSERT_TRUE(calc.GetLowGrayIndex(64, 7, a, b));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 2);
    // A negative available time gives a unit of 0 and every field 4.
    int v[14];
    ASSERT_TRUE(calc.GetEachGrayOETime(v, 60, 32, 64, 4000, true, 16, 100000, 1));
    for (int t : v) EXPECT_EQ(t, 4);
}

TEST(ChipScanTables, DP3263D8027AndAXS6018) {
    CScanCalculator calc;
    SScanTable s{};
    ASSERT_TRUE(calc.CalDP3263ScanTable(&s, 50, 3));
    EXPECT_EQ(s.data[927], 29);
    EXPECT_EQ(s.data[4 * 7], 15);
    EXPECT_EQ(s.data[4 * 30], 0);  // 3 - l with l = 3
    EXPECT_EQ(s.data[960 + 2 * 28], 35);
    EXPECT_EQ(s.data[961 + 2 * 28], 35);
    SScanTable t{};
    ASSERT_TRUE(calc.CalDP3263ScanTable(&t, 64, 1));
    EXPECT_EQ(t.data[927], 35);
    EXPECT_EQ(t.data[1029], 41);  // ranges run into the second page
    SScanTable u{};
    EXPECT_FALSE(calc.CalDP3263ScanTable(&u, 50, 0));
    EXPECT_FALSE(calc.CalDP3263ScanTable(&u, 40, 1));
    EXPECT_EQ(u, SScanTable{});

    SScanTable d{};
    ASSERT_TRUE(calc.CalD8027ScanTable(&d, false, 14));
    EXPECT_EQ(d.data[927], 2);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(d.data[4 * i], 13 - i);
    EXPECT_EQ(d.data[961], 7);
    EXPECT_EQ(d.data[962], 8);
    EXPECT_EQ(d.data[963], 13);

    int first[4] = {0x103, 2, 1, 0}, second[8] = {9, 9, 9, 9, 7, 6, 5, 4};
    SScanTable a{};
    ASSERT_TRUE(calc.CalAXS6018ScanTable(&a, 2, 4, first, second));
    const int expect[8] = {3, 2, 1, 0, 7, 6, 5, 4};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a.data[4 * i], expect[i]) << i;
    EXPECT_EQ(a.data[962], 4);
    EXPECT_EQ(a.data[963], 7);

    // Two segments of 120: the table holds 230 entries (bytes 0 to 919); the
    // 231st would land in the unused bytes 920 to 923.
    std::vector<int> many1(240, 1), many2(240);
    for (int i = 0; i < 240; ++i) many2[i] = i % 16;
    SScanTable big{};
    ASSERT_TRUE(calc.CalAXS6018ScanTable(&big, 2, 120, many1.data(), many2.data()));
    EXPECT_EQ(big.data[4 * 229], 229 % 16);
    for (int k = 920; k < 924; ++k) EXPECT_EQ(big.data[k], 0) << k;
}

TEST(ScanMoreBright, TopFieldsCutByShiftTime) {
    CScanCalculator calc;
    STable x;
    // 8 segments, style 0, 14 fields, 20 ns, shift 700 ns: the top five
    // start at 235, 118, 59, 30, 15; a = 457 mod 8 = 1, the cut of 2 takes
    // two pieces of field 13 and the low fields get one piece each.
    ASSERT_TRUE(calc.InitFieldTableSegment(0x10, 8, 14, 700, 20, &x.t));
    EXPECT_EQ(x.t.graySegment[13].segCount, 233);
    EXPECT_EQ(Slots(x.t, 13), (std::set<int>{1, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(x.t.graySegment[12].segCount, 118);
    EXPECT_EQ(x.t.graySegment[11].segCount, 59);
    EXPECT_EQ(x.t.graySegment[10].segCount, 30);
    EXPECT_EQ(x.t.graySegment[9].segCount, 15);
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(x.t.graySegment[i].segCount, 1) << i;
    EXPECT_TRUE(calc.AssertCount(&x.t));
    for (int f = 0; f < 16; ++f)
        for (int j = 0; j < 32; ++j)
            EXPECT_LE(x.t.graySegment[f].bHasCurGray[j], 1) << f << "/" << j;

    // The timing gives each merged slot its u pieces: field 13 keeps its time.
    const float T = calc.FromSegmentToFrameTime(8, 14, 20, 175, 4, 100, 16, 0x10, &x.t);
    EXPECT_LT(T, 1e10f);
    int sum = 0;
    for (int j = 0; j < 16; ++j) sum += x.t.graySegment[13].oeTime[j];
    EXPECT_NEAR(sum, 8192 * 20, 8);
}

TEST(ScanMoreBright, CapsStylesAndOtherSegmentCounts) {
    CScanCalculator calc;
    struct {
        unsigned style;
        int caps[5];
    } cases[] = {
        {0, {8, 4, 2, 1, 1}}, {1, {8, 8, 4, 2, 1}}, {2, {8, 8, 8, 8, 4}}, {3, {8, 8, 8, 8, 4}}};
    for (const auto& c : cases) {
        // A shift far above every field time: each top field gets its cap,
        // then the balancing moves pieces up below a full round.
        STable x;
        ASSERT_TRUE(calc.InitFieldTableSegment(0x10 | c.style, 8, 14, 1e9f, 20, &x.t)) << c.style;
        EXPECT_EQ(x.t.graySegment[13].segCount, c.caps[0]) << c.style;
        // Fields 12 to 9 end at least at their caps; balancing only adds to them.
        for (int k = 1; k < 5; ++k)
            EXPECT_GE(x.t.graySegment[13 - k].segCount, c.caps[k]) << c.style << " rank " << k;
        EXPECT_TRUE(calc.AssertCount(&x.t)) << c.style;
        int total = 0;
        for (int f = 0; f < 14; ++f) {
            EXPECT_GE(x.t.graySegment[f].segCount, 1) << c.style << " field " << f;
            total += x.t.graySegment[f].segCount;
        }
        EXPECT_GE(total, 14);
    }
    // Worked through the balancing: style 1 (caps 8, 8, 4, 2, 1; a = 7: low
    // fields 1) moves nothing; style 2 (8, 8, 8, 8, 4; a = 4: field 8 gets 4)
    // moves two pieces from field 8 up to field 9.
    const std::pair<unsigned, std::vector<int>> counts[] = {
        {1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 8, 8}},
        {2, {1, 1, 1, 1, 1, 1, 1, 1, 2, 6, 8, 8, 8, 8}}};
    for (const auto& c : counts) {
        STable x;
        ASSERT_TRUE(calc.InitFieldTableSegment(0x10 | c.first, 8, 14, 1e9f, 20, &x.t));
        for (int f = 0; f < 14; ++f)
            EXPECT_EQ(x.t.graySegment[f].segCount, c.second[f]) << c.first << " field " << f;
    }
    for (int seg : {4, 16}) {
        for (int n : {6, 11, 13, 16}) {
            STable x;
            ASSERT_TRUE(calc.InitFieldTableSegment(0x10, seg, n, 900, 20, &x.t)) << seg << "/" << n;
            EXPECT_TRUE(calc.AssertCount(&x.t)) << seg << "/" << n;
            for (int f = 0; f < n; ++f)
                EXPECT_GE(x.t.graySegment[f].segCount, 1) << seg << "/" << n;
        }
    }
    // Two segments take the standard builder, 32 the standard layouts too.
    STable two;
    ASSERT_TRUE(calc.InitFieldTableSegment(0x10, 2, 14, 1536, 20, &two.t));
    EXPECT_EQ(Slots(two.t, 6), (std::set<int>{0, 1}));
    STable thirtyTwo;
    ASSERT_TRUE(calc.InitFieldTableSegment(0x10, 32, 9, 100, 20, &thirtyTwo.t));
    EXPECT_EQ(Slots(thirtyTwo.t, 2), (std::set<int>{13, 29}));

    int P[16] = {};
    P[13] = 12, P[12] = 9, P[11] = 8;
    EXPECT_FALSE(calc.DoCut(P, 8, 14, 6));
    EXPECT_EQ(P[13], 12);
    EXPECT_TRUE(calc.DoCut(P, 8, 14, 5));
    EXPECT_EQ(P[13], 8);
    EXPECT_EQ(P[12], 8);
}

// Regression: a shift time of 0 divided a field time by zero and converted
// the infinite quotient to a piece count.
TEST(ScanMoreBright, NoShiftTimeGivesEveryTopFieldItsCap) {
    CScanCalculator calc;
    STable x;
    // 8 segments, style 0, 5 fields: caps 8, 4, 2, 1, 1; nothing to balance.
    // Field 4 is one full round; fields 3, 2, 1, 0 spread as 4, 2, 1, 1.
    ASSERT_TRUE(calc.InitFieldTableSegment(0x10, 8, 5, 0, 20, &x.t));
    const int counts[5] = {1, 1, 2, 4, 8};
    for (int f = 0; f < 5; ++f) EXPECT_EQ(x.t.graySegment[f].segCount, counts[f]) << f;
    EXPECT_EQ(Slots(x.t, 4), (std::set<int>{8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(Slots(x.t, 3), (std::set<int>{0, 2, 4, 6}));
    EXPECT_EQ(Slots(x.t, 2), (std::set<int>{1, 5}));
    EXPECT_EQ(Slots(x.t, 1), (std::set<int>{3}));
    EXPECT_EQ(Slots(x.t, 0), (std::set<int>{7}));
}

// One field, 8 segments: the cap is 8 pieces; above it the count is the
// rounded quotient, one more when the quotient lies 0.01 or more above it.
TEST(ScanMoreBright, PieceCountAboveTheCap) {
    CScanCalculator calc;
    struct {
        float minOE;
        int pieces;
    } cases[] = {{8000, 8}, {8009, 8}, {9004, 9}, {9300, 10}, {9600, 10}, {12000, 12}};
    for (const auto& c : cases) {
        STable x;
        ASSERT_TRUE(calc.InitFieldTableSegment(0x10, 8, 1, 1000, c.minOE, &x.t)) << c.minOE;
        EXPECT_EQ(x.t.graySegment[0].segCount, c.pieces) << c.minOE;
        EXPECT_TRUE(calc.AssertCount(&x.t)) << c.minOE;
    }
}

// Regression: the swap pass stopped scanning the other fields as soon as a
// doubled slot was single again. 8 segments, style 2, 12 fields, 20 ns,
// shift 750 ns: counts 1 x 6, 3, 6, 8, 14, 28, 55. Field 7 holds two pieces
// in slot 1; the swap with field 9's slot 2 leaves one, and field 11, whose
// leading slot 0 holds three, still takes slot 1 for field 7's slot 0.
TEST(ScanMoreBright, SwapPassScansTheLeadingDoubledSlotsOfFurtherFields) {
    CScanCalculator calc;
    STable x;
    ASSERT_TRUE(calc.InitFieldTableSegment(0x12, 8, 12, 750, 20, &x.t));
    const std::pair<int, std::set<int>> fields[12] = {
        {1, {0}},
        {1, {4}},
        {1, {5}},
        {1, {1}},
        {1, {6}},
        {1, {2}},
        {3, {3, 4, 7}},
        {6, {0, 2, 3, 5, 6, 7}},
        {8, Range(8, 16)},
        {14, {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}},
        {28, {1, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {55, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (int f = 0; f < 12; ++f) {
        EXPECT_EQ(x.t.graySegment[f].segCount, fields[f].first) << f;
        EXPECT_EQ(Slots(x.t, f), fields[f].second) << f;
    }
    EXPECT_TRUE(calc.AssertCount(&x.t));
}

// 60 Hz, 32 segments, scan 16, length 256, clock 4, close time 100 with the
// flag set: B = 464·32 + 512·2100 + 3625 = 1093673, A = 16666667 − B − 250000
// = 15322994 over 17675·16 OE units; the latch time adds t(11), t(12), t(13)
// and the smallest low field, 8 ns each, to 1440.
TEST(ChipScanTables, FM6128TimingWithTheFlagSet) {
    CScanCalculator calc;
    EXPECT_NEAR(calc.GetOneOETime(60, 32, 16, 256, true, 4, 100, 1), 6.772893, 1e-5);
    EXPECT_NEAR(calc.GetOneOETime(60, 32, 16, 256, true, 4, 100, 0.5f), 3.386447, 1e-5);
    int t[14];
    ASSERT_TRUE(calc.GetEachGrayOETime(t, 60, 32, 16, 256, true, 4, 100, 1));
    const int expect[14] = {47,   75,   102,  163,  291, 542, 1050,
                            2059, 1029, 1016, 1334, 400, 772, 1551};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(t[i], expect[i]) << i;
    EXPECT_DOUBLE_EQ(calc.GetShowTime(60, 32, 16, 256, true, 4, 100, 1), 15322994.0);
    EXPECT_DOUBLE_EQ(calc.GetTlatTime(60, 32, 16, 256, true, 4, 100, 1), 23600.0);
    EXPECT_DOUBLE_EQ(calc.GetTlatTime(60, 40, 16, 256, true, 4, 100, 1), 1440.0);
    // Flag clear: 17675·16·8 units of 5.37874, and (16666667 − 150000) / 512 − 248.
    EXPECT_NEAR(calc.GetShowTime(60, 32, 16, 256, false, 4, 100, 1), 12168858.06, 0.5);
    EXPECT_NEAR(calc.GetTlatTime(60, 32, 16, 256, false, 4, 100, 1), 32011.115, 1e-3);
    // The second page lists all sixteen fields, 14 and 15 with no time.
    SScanTable s{};
    ASSERT_TRUE(calc.CalFM6128ScanTable(&s, 60, 32, 16, 256, true, 4, 100, 1));
    EXPECT_EQ(s.data[1088 + 4 * 14], 14);
    EXPECT_EQ(s.data[1088 + 4 * 15], 15);
    EXPECT_EQ(s.data[1088 + 4 * 15 + 3], 0);
    EXPECT_EQ((s.data[1088 + 4 * 7 + 2] << 8) | s.data[1088 + 4 * 7 + 3], 2059);
    EXPECT_EQ(s.data[1153], 0x00);
    EXPECT_EQ(s.data[1154], 0x02);
}

// The other fixed tables: DP3263 at 32 segments, D8027 with the flag set and
// a one-segment AXS6018 order.
TEST(ChipScanTables, FixedTablesOfTheOtherChips) {
    CScanCalculator calc;
    SScanTable s{};
    ASSERT_TRUE(calc.CalDP3263ScanTable(&s, 32, 1));
    EXPECT_EQ(s.data[927], 19);
    const int tail[18] = {7, 6, 7, 5, 7, 6, 7, 4, 7, 6, 7, 5, 3, 7, 4, 6, 5, 7};
    for (int k = 0; k < 18; ++k) EXPECT_EQ(s.data[4 * (8 + k)], tail[k]) << k;
    EXPECT_EQ(s.data[960 + 2 * 18], 25);
    EXPECT_EQ(s.data[961 + 2 * 18], 25);

    SScanTable d{};
    ASSERT_TRUE(calc.CalD8027ScanTable(&d, true, 14));
    EXPECT_EQ(d.data[927], 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(d.data[4 * i], 15 - i) << i;
    EXPECT_EQ(d.data[960], 0);
    EXPECT_EQ(d.data[961], 15);
    EXPECT_EQ(d.data[962], 0);

    int first[3] = {2, 0, 1}, second[3] = {};
    SScanTable a{};
    ASSERT_TRUE(calc.CalAXS6018ScanTable(&a, 1, 3, first, second));
    EXPECT_EQ(a.data[927], 1);
    EXPECT_EQ(a.data[0], 2);
    EXPECT_EQ(a.data[8], 1);
    EXPECT_EQ(a.data[960], 0);
    EXPECT_EQ(a.data[961], 2);
    EXPECT_EQ(a.data[962], 0);
}

namespace {

using Layout = std::vector<std::set<int>>;

// Slots with remainder a modulo b among the first `count` slots.
std::set<int> Mod(int a, int b, int count) {
    std::set<int> s;
    for (int j = a; j < count; j += b) s.insert(j);
    return s;
}

// Slot j alone, for each j given.
Layout Singles(std::initializer_list<int> slots) {
    Layout l;
    for (int j : slots) l.push_back({j});
    return l;
}

Layout Join(Layout a, const Layout& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A table that a previous layout left full, so a builder that does not
// clear its records first is seen.
STable Dirty() {
    STable x;
    for (auto& g : x.t.graySegment) {
        g.segCount = 9;
        for (int& f : g.bHasCurGray) f = 1;
    }
    return x;
}

void ExpectLayout(const SGraySegTable& t, const Layout& low, int n, int segment,
                  const std::string& what) {
    for (int i = 0; i < static_cast<int>(low.size()); ++i) {
        EXPECT_EQ(Slots(t, i), low[i]) << what << " field " << i;
        EXPECT_EQ(t.graySegment[i].segCount, static_cast<int>(low[i].size()))
            << what << " field " << i;
    }
    for (int i = static_cast<int>(low.size()); i < 16; ++i) {
        const std::set<int> want = i < n ? Range(0, segment) : std::set<int>{};
        EXPECT_EQ(Slots(t, i), want) << what << " field " << i;
        EXPECT_EQ(t.graySegment[i].segCount, static_cast<int>(want.size()))
            << what << " field " << i;
    }
}

}  // namespace

// Every row of the eight-segment table. A huge shift time gives c = 16, so
// m = n − 1 with style 0; a shift time of 1000 ns gives c = 6 (20 · 64 >
// 1.1 · 1000 ≥ 20 · 32) for the second layout of row 8.
TEST(ScanFieldTable, EightSegmentRows) {
    const std::set<int> odd = Mod(1, 2, 8), even = Mod(0, 2, 8);
    const Layout eightSingles = Singles({0, 1, 2, 3, 4, 5, 6, 7});
    const struct {
        int m;
        float tran;
        Layout low;
    } rows[] = {
        {1, 1e9f, {{0}}},
        {2, 1e9f, {{1}, {5}}},
        {3, 1e9f, {{1}, {3}, {7}}},
        {4, 1e9f, {{3}, {7}, {1, 5}, {0, 2, 4, 6}}},
        {5, 1e9f, {{1}, {3}, {5}, {7}, {0, 2, 4, 6}}},
        {6, 1e9f, {{1}, {3}, {5}, {7}, {2, 6}, {0, 4}}},
        {7, 1e9f, {{1}, {2}, {3}, {5}, {6}, {7}, {0, 4}}},
        {8, 1e9f, eightSingles},
        {8, 1000, {{1}, {3}, {5}, {7}, {2, 6}, {0, 4}, odd, even}},
        {9, 1e9f, {{1}, {2}, {3}, {5}, {6}, {7}, {0, 4}, odd, even}},
        {10, 1e9f, Join(eightSingles, {odd, even})},
        {11, 1e9f, Join(eightSingles, {{1, 5}, {3, 7}, even})},
        {12, 1e9f, Join(eightSingles, {odd, even, odd, even})},
        {13, 1e9f, Join(eightSingles, {{3, 7}, {1, 5}, even, odd, even})},
        {14, 1e9f, Join(eightSingles, {{1, 5}, {3, 7}, {2, 6}, {0, 4}, odd, even})},
        {15, 1e9f, Join(eightSingles, {{5}, {1}, {3, 7}, {2, 6}, {0, 4}, odd, even})},
    };
    CScanCalculator calc;
    for (const auto& r : rows) {
        const int n = r.tran > 1e8f ? r.m + 1 : 9;
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 8, n, r.tran, 20, &x.t)) << r.m;
        ExpectLayout(x.t, r.low, n, 8, "m " + std::to_string(r.m));
    }
}

// Every row of the sixteen-segment table. With c = 16 (huge shift time) and
// style 0, m = n − 1 and rows 7 to 10 take their second layout (c ≥ m − 2);
// their first layout needs m = c + 3 ≤ n − 1, with c worked from a shift time
// of 12.5 · 2^c ns (20 · 2^(c−1) ≤ 1.2 · 12.5 · 2^c < 20 · 2^c).
TEST(ScanFieldTable, SixteenSegmentRows) {
    const std::set<int> odd = Mod(1, 2, 16), even = Mod(0, 2, 16);
    const std::set<int> m0 = Mod(0, 4, 16), m1 = Mod(1, 4, 16), m2 = Mod(2, 4, 16);
    const struct {
        int m;
        bool second;
        Layout low;
    } rows[] = {
        {1, true, {{0}}},
        {3, true, {{0}, {3}, {6}}},
        {6, true, {{0}, {3}, {6}, {9}, {12}, {15}}},
        {7, false, {{3}, {7}, {9}, {11}, {15}, {1, 5, 13}, even}},
        {7, true, {{1}, {5}, {9}, {13}, {7, 15}, {3, 11}, even}},
        {8, false, {{7}, {15}, {3, 11}, m1, m2, m0, odd, even}},
        {8, true, {{1}, {5}, {9}, {13}, {7, 15}, {3, 11}, m2, m0}},
        {9, false, {{7}, {15}, {5, 13}, {3, 11}, {1, 9}, m2, m0, odd, even}},
        {9, true, {{1}, {6}, {7}, {9}, {13}, {15}, {3, 11}, m2, m0}},
        {10, false, {{1}, {5}, {7}, {9}, {13}, {15}, {3, 11}, even, odd, even}},
        {10, true, Join(Singles({1, 3, 5, 7, 9, 11, 13, 15}), {m2, m0})},
        {11, true, Join(Singles({3, 5, 7, 11, 13, 15}), {{1, 9}, m2, m0, odd, even})},
        {12, true, Join(Singles({1, 3, 5, 7, 9, 11, 13, 15}), {m2, m0, odd, even})},
        {13, true, Join(Singles({1, 2, 6, 7, 9, 10, 14, 15}), {{5, 13}, {3, 11}, m0, even, odd})},
        {14, true, Join(Singles({1, 2, 5, 6, 7, 9, 10, 13, 14, 15}), {{3, 11}, m0, odd, even})},
        {15, true, Join(Singles({1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}), {m0, odd, even})},
    };
    CScanCalculator calc;
    for (const auto& r : rows) {
        const int n = r.second ? r.m + 1 : 16;
        const float tran = r.second ? 1e9f : 12.5f * float(1 << (r.m - 3));
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 16, n, tran, 20, &x.t)) << r.m;
        ExpectLayout(x.t, r.low, n, 16, "m " + std::to_string(r.m) + (r.second ? "'" : ""));
    }
}

// The thirty-two-segment layouts depend on n alone.
TEST(ScanFieldTable, ThirtyTwoSegmentRows) {
    const std::set<int> odd = Mod(1, 2, 32), even = Mod(0, 2, 32);
    const std::set<int> r38 = Mod(3, 8, 32), r18 = Mod(1, 8, 32);
    const std::set<int> r24 = Mod(2, 4, 32), r04 = Mod(0, 4, 32);
    const Layout n9 = {{15}, {31}, {13, 29}, {7, 23}, {5, 21}, r38, r18, r24, r04};
    const Layout n10 = {{13}, {15}, {29}, {31}, {7, 23}, {5, 21}, r38, r18, r24, r04};
    const struct {
        int n;
        Layout all;
    } rows[] = {
        {9, n9},
        {10, n10},
        {11, Join(n9, {odd, even})},
        {12, Join(n10, {odd, even})},
        {13, Join(Singles({7, 13, 15, 23, 29, 31}), {{5, 21}, r38, r18, r24, r04, odd, even})},
        {14, Join(Singles({11, 13, 15, 27, 29, 31}),
                  {{7, 23}, {5, 21}, {3, 19}, r18, r24, r04, odd, even})},
        {15, Join(Singles({7, 11, 13, 15, 23, 27, 29, 31}),
                  {{5, 21}, {3, 19}, r18, r24, r04, odd, even})},
        {16, Join(Singles({5, 7, 11, 13, 15, 21, 23, 27, 29, 31}),
                  {{3, 19}, r18, r24, r04, odd, even})},
    };
    CScanCalculator calc;
    for (const auto& r : rows)
        for (float tran : {0.0f, 1e9f}) {
            STable x = Dirty();
            ASSERT_TRUE(calc.InitFieldTableSegment(0, 32, r.n, tran, 20, &x.t)) << r.n;
            ExpectLayout(x.t, r.all, r.n, 32, "n " + std::to_string(r.n));
        }
}

// Four segments by t, two segments with e = 3, one segment, and the styles'
// margins: style 1 takes k = 1.0 and d = −3, style 2 d = −6.
TEST(ScanFieldTable, FourTwoAndOneSegmentsAndTheStyles) {
    CScanCalculator calc;
    const Layout first6 = {{0}, {1}, {2}, {3}, {0, 2}, {1, 3}};
    const struct {
        int n;  // c = 16: r = n − 1 made even, t = max(r, 6)
        Layout low;
    } four[] = {
        {7, first6},
        {9, Join(first6, {{0, 1}, {2, 3}})},
        {11, Join(first6, {{2}, {3}, {0}, {1}})},
        {13, Join(first6, {{2}, {3}, {0}, {1}, {0, 1}, {2, 3}})},
        {16, Join(first6, {{2}, {3}, {0}, {1}, {0, 1}, {2, 3}, {0, 1}, {2, 3}})},
    };
    for (const auto& r : four) {
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 4, r.n, 1e9f, 20, &x.t)) << r.n;
        ExpectLayout(x.t, r.low, r.n, 4, "4 segments n " + std::to_string(r.n));
    }
    {
        // No shift time: c = 0, r = 0, so e = 3.
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 2, 6, 0, 20, &x.t));
        ExpectLayout(x.t, {{0}, {1}, {0}}, 6, 2, "2 segments");
    }
    {
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 1, 5, 1e9f, 20, &x.t));
        ExpectLayout(x.t, {}, 5, 1, "1 segment");
    }
    {
        // Style 1 at 600 ns: 20 · 32 > 1.0 · 600, c = 5; m = min(16 − 3, 7) = 7.
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(1, 8, 16, 600, 20, &x.t));
        ExpectLayout(x.t, {{1}, {2}, {3}, {5}, {6}, {7}, {0, 4}}, 16, 8, "style 1");
    }
    {
        // Style 2, c = 16: m = 14 − 6 = 8, one field per slot.
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(2, 8, 14, 1e9f, 20, &x.t));
        ExpectLayout(x.t, Singles({0, 1, 2, 3, 4, 5, 6, 7}), 14, 8, "style 2");
    }
}

// The old-style layouts ignore the times and the style.
TEST(ScanFieldTable, OldStyleRows) {
    CScanCalculator calc;
    const struct {
        int segment, n;
        Layout low;
    } rows[] = {
        {1, 4, {}},
        {2, 5, {{0}, {1}}},
        {4, 6, {{0}, {1}, {2}, {3}}},
        {4, 2, {{0}, {1}, {2}, {3}}},
        {8, 7, {{0}, {2}, {4}, {6}, {1, 3, 5, 6}}},
        {16, 8, {{0}, {8}, {4, 12}, Mod(2, 4, 16), Mod(1, 2, 16)}},
    };
    for (const auto& r : rows) {
        STable x = Dirty();
        for (auto& g : x.t.graySegment)
            for (int& t : g.oeTime) t = 800;
        ASSERT_TRUE(calc.InitFieldTableSegment(0x22, r.segment, r.n, 1e9f, 20, &x.t));
        const std::string what = "old style " + std::to_string(r.segment);
        ExpectLayout(x.t, r.low, r.n, r.segment, what);
        for (auto& g : x.t.graySegment)
            for (int t : g.oeTime) ASSERT_EQ(t, 0) << what;
    }
}

// The margins per builder: four segments compare with 2 · 1.1 times the shift
// time, sixteen with 1.2 times; style indices come from the flag word with
// the more-bright bit cleared when the segment count is 32.
TEST(ScanFieldTable, MarginsDispatchAndRefusals) {
    CScanCalculator calc;
    {
        // 2000 ns: 20 · 256 > 2.2 · 2000 ≥ 20 · 128, c = 8, r = 8, t = 8.
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 4, 16, 2000, 20, &x.t));
        ExpectLayout(x.t, {{0}, {1}, {2}, {3}, {0, 2}, {1, 3}, {0, 1}, {2, 3}}, 16, 4, "K 2.2");
    }
    {
        // 278 ns: 20 · 32 > 1.2 · 278 ≥ 20 · 16, c = 5, m = 8, first layout.
        const std::set<int> m0 = Mod(0, 4, 16), m1 = Mod(1, 4, 16), m2 = Mod(2, 4, 16);
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 16, 16, 278, 20, &x.t));
        ExpectLayout(x.t, {{7}, {15}, {3, 11}, m1, m2, m0, Mod(1, 2, 16), Mod(0, 2, 16)}, 16, 16,
                     "K 1.2");
    }
    {
        // Style 2 with five fields: n + d = −1, so m = 1.
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(2, 16, 5, 1e9f, 20, &x.t));
        ExpectLayout(x.t, {{0}}, 5, 16, "16 segments m 1");
    }
    {
        // The more-bright bit does not apply at 32 segments; 0x12 is style 2.
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(0x12, 32, 9, 1e9f, 20, &x.t));
        EXPECT_EQ(Slots(x.t, 0), std::set<int>{15});
        EXPECT_EQ(x.t.graySegment[8].segCount, 8);
        EXPECT_FALSE(calc.InitFieldTableSegment(0x13, 32, 9, 1e9f, 20, &x.t));
    }
    // 32 segments with 2 to 8 fields: fields 0 to n − 2 one piece in slot
    // 4 · i; the last field still gets pieces, as the timing needs.
    for (int n : {2, 5, 8}) {
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(0, 32, n, 1e9f, 20, &x.t)) << n;
        for (int i = 0; i < n - 1; ++i) EXPECT_EQ(Slots(x.t, i), std::set<int>{4 * i}) << n;
        EXPECT_GE(x.t.graySegment[n - 1].segCount, 1) << n;
        EXPECT_EQ(x.t.graySegment[n].segCount, 0) << n;
    }
    // A refused count writes nothing, not even the header.
    for (int segment : {0, 3, 64}) {
        STable x = Dirty();
        x.t.grayCount = 77;
        x.t.segment = 55;
        EXPECT_FALSE(calc.InitFieldTableSegment(0, segment, 8, 1000, 20, &x.t));
        EXPECT_EQ(x.t.grayCount, 77);
        EXPECT_EQ(x.t.segment, 55);
        EXPECT_EQ(x.t.graySegment[3].segCount, 9);
    }
}

// A segment lists its pieces from the highest field down and one field's
// pieces in slot order; times are cut to units of 8 ns toward zero, and the
// other bytes of the page stay as the caller cleared them.
TEST(ScanFieldTable, ConversionOrderAndTimes) {
    CScanCalculator calc;
    STable x;
    x.t.grayCount = 3;
    x.t.segment = 4;
    auto& f0 = x.t.graySegment[0];
    f0.segCount = 1;
    f0.bHasCurGray[1] = 1;
    f0.oeTime[1] = 15;  // 1
    auto& f2 = x.t.graySegment[2];
    f2.segCount = 3;
    f2.bHasCurGray[1] = f2.bHasCurGray[5] = f2.bHasCurGray[3] = 1;
    f2.oeTime[1] = 8 * 300 + 7;  // 300
    f2.oeTime[5] = 8 * 70000;    // 70000 = 0x011170
    f2.oeTime[3] = 8;
    auto& f9 = x.t.graySegment[9];  // read whatever grayCount says
    f9.bHasCurGray[2] = 1;
    f9.oeTime[2] = 16;
    SScanTable s;
    std::memset(s.data, 0, sizeof(s.data));
    ASSERT_TRUE(calc.FieldTableToScanTable(&s, &x.t));
    EXPECT_EQ(s.data[927], 4);
    EXPECT_EQ(s.data[924], 0);
    // Segment 0 empty; 1: field 2 slot 1, field 2 slot 5, field 0 slot 1;
    // 2: field 9; 3: field 2.
    const uint8_t ranges[8] = {0, 0xFF, 0, 2, 3, 3, 4, 4};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.data[960 + i], ranges[i]) << i;
    const uint8_t entries[] = {2, 0, 0x01, 0x2C, 2, 0x01, 0x11, 0x70, 0, 0,
                               0, 1, 9,    0,    0, 2,    2,    0,    0, 1};
    for (size_t i = 0; i < sizeof(entries); ++i) EXPECT_EQ(s.data[i], entries[i]) << i;
    for (int i = sizeof(entries); i < 2048; ++i) {
        if (i != 927 && (i < 960 || i >= 968)) {
            ASSERT_EQ(s.data[i], 0) << i;
        }
    }
}

// Below 60 Hz neither 0.99 nor 22528 applies; above it w = 22528 div
// (refresh div 60); a long line leaves no time at all.
TEST(ScanTiming, UsableTimeOtherRatesAndTheCounts) {
    CScanCalculator calc;
    EXPECT_FLOAT_EQ(calc.CalOneBaseFreshCanUseTime(50, 100, 0, 0, false, 8), 18399912.0f);
    EXPECT_FLOAT_EQ(calc.CalOneBaseFreshCanUseTime(180, 100, 0, 0, false, 8), 5492404.0f);
    EXPECT_FLOAT_EQ(calc.CalOneBaseFreshCanUseTime(60, 2000, 0, 0, false, 8), -22615.119f);
    // U / tran / q: 15157386 / 3200 / 2.
    EXPECT_EQ(calc.CalOneFreshMaxField(60, 100, 4, 2, 0, false, 8), 2368);
    // The OE time of field 0 counts truncated: 3 × 20000 ns.
    EXPECT_FLOAT_EQ(calc.CalOneBaseFreshNeedTimeMin(3, 20000.7f, 0, 1, 1, 1), 60000.0f);
    EXPECT_EQ(calc.GetMaxBaseFrame(3, 20000.7f, 0, 1, 1, 1), 16666);
}

// 8 segments, 5 fields, minOE 21 ns, tran 320 ns: c = 16, m = 4. Each piece
// is 42 ns; rounding half away from zero with the carry inside one pass
// gives 40, 48, 40, 40, ... (a field of one piece keeps its own rounding).
TEST(ScanTiming, OeTimesCarryTheRoundingWithinAField) {
    CScanCalculator calc;
    STable x = Dirty();
    const float T = calc.FromSegmentToFrameTime(8, 5, 21, 40, 1, 100, 16, 0, &x.t);
    // 8 · 132 · 16 + (72 · 16 · 8 + 16 · (48 · 16 + (48 · 16 + 16 · 320))) + 2080
    EXPECT_FLOAT_EQ(T, 134688.0f);
    const struct {
        int field, slot, oe;
    } pieces[] = {
        {0, 3, 24},  {1, 7, 40},  {2, 1, 40},  {2, 5, 48},  {3, 0, 40},  {3, 2, 48},
        {3, 4, 40},  {3, 6, 40},  {4, 8, 40},  {4, 9, 48},  {4, 10, 40}, {4, 11, 40},
        {4, 12, 40}, {4, 13, 48}, {4, 14, 40}, {4, 15, 40},
    };
    int lit = 0;
    for (const auto& p : pieces)
        EXPECT_EQ(x.t.graySegment[p.field].oeTime[p.slot], p.oe) << p.field << "/" << p.slot;
    for (const auto& g : x.t.graySegment)
        for (int t : g.oeTime) lit += t != 0;
    EXPECT_EQ(lit, 16);
    EXPECT_EQ(Slots(x.t, 4), Range(8, 16));

    // A field of 32 pieces at 32 segments is shown in all 32 slots, whatever
    // flags it had: 32 entries of 256 / 32 = 8 ns.
    STable y;
    y.t.grayCount = 1;
    y.t.segment = 32;
    y.t.graySegment[0].segCount = 32;
    y.t.graySegment[0].bHasCurGray[0] = 1;
    // 32 · 32 + (72 · 32 + (48 · 32 + (48 · 32 + 32 · 8))) + 2080
    EXPECT_FLOAT_EQ(calc.FrameTimeOfFieldTable(32, 1, 256, 8, 1, 0, 1, &y.t), 8736.0f);
    EXPECT_EQ(Slots(y.t, 0), Range(0, 32));
    for (int j = 0; j < 32; ++j) EXPECT_EQ(y.t.graySegment[0].oeTime[j], 8) << j;
}

// The OE search runs between 0.0001 and 16666667 / 2^grayLevel: with nothing
// fitting it ends at the lower bound, with everything fitting just under the
// upper one (one field, one segment, refresh 0: T = OE + 2280 < 16666579).
TEST(ScanTiming, MinOESearchBounds) {
    CScanCalculator calc;
    EXPECT_FLOAT_EQ(
        calc.GetMaxMinOEFromSegmentAndRefresh(3840, 8, 0, 14, 256, 4, 100000, 64, false), 0.0001f);
    EXPECT_NEAR(calc.GetMaxMinOEFromSegmentAndRefresh(0, 1, 0, 1, 1, 1, 0, 1, false), 8333333.5,
                1.0);
    // Two fields: the bound halves.
    EXPECT_NEAR(calc.GetMaxMinOEFromSegmentAndRefresh(0, 1, 0, 2, 1, 1, 0, 1, false), 4166666.75,
                1.0);
}

// Style 2 takes six fields off: few fields leave the margins below zero.
TEST(ScanFieldTable, FewFieldsUnderStyleTwo) {
    CScanCalculator calc;
    {
        // 8 segments, n = 5: m = −1, every field all eight slots.
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(2, 8, 5, 1e9f, 20, &x.t));
        ExpectLayout(x.t, {}, 5, 8, "8 segments m −1");
    }
    {
        // 2 segments, n = 3: r = −3, e = 3, no field gets two pieces.
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(2, 2, 3, 1e9f, 20, &x.t));
        ExpectLayout(x.t, {{0}, {1}, {0}}, 3, 2, "2 segments r −3");
    }
    {
        // 4 segments, n = 4: r = −2, t = 6; fields 4 and 5 laid out as well.
        STable x = Dirty();
        ASSERT_TRUE(calc.InitFieldTableSegment(2, 4, 4, 1e9f, 20, &x.t));
        ExpectLayout(x.t, {{0}, {1}, {2}, {3}, {0, 2}, {1, 3}}, 4, 4, "4 segments r −2");
    }
}
