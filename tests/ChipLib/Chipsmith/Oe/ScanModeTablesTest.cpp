// The 9929-frame scan-mode tables: their rows, routine pairs and the bit
// and shift tables the rows point to.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "OeFixture.h"
#include "ScanModes.h"
#include "TestData9929.h"

namespace {

int RowCount(const ntmodext* table, int end) {
    int n = 0;
    while (table[n].nMode != end) ++n;
    return n + 1;
}

int Pairs(const ntmodext* table, int end, OeCalcFn normal, OeCalcFn three) {
    int n = 0;
    for (const ntmodext* p = table; p->nMode != end; ++p)
        n += p->pOeCalc == normal && p->pOeCalc3lv == three;
    return n;
}

const ntmodext* Find(const ntmodext* table, int id, int end) {
    for (const ntmodext* p = table; p->nMode != end; ++p)
        if (p->nMode == id) return p;
    return nullptr;
}

TEST_F(OeTest, TablesEndWhereTheirEndRowStands) {
    EXPECT_EQ(RowCount(ntMode9929, 134), 98);
    EXPECT_EQ(RowCount(ntMode9929_v10_34_33, 134), 99);
    EXPECT_EQ(RowCount(ntMode9929_ALT, 140), 6);
    for (const ntmodext* end : {&ntMode9929[97], &ntMode9929_v10_34_33[98], &ntMode9929_ALT[5]}) {
        EXPECT_EQ(end->pBitTbl, nullptr);
        EXPECT_EQ(end->pShiftTbl, nullptr);
        EXPECT_EQ(end->pOeCalc, nullptr);
        EXPECT_EQ(end->nT, 0);
    }
    EXPECT_EQ(GetntMode(4), ntMode9929);
}

TEST_F(OeTest, EveryRowKeepsTheRecordConventions) {
    const std::set<int> y2 = {76, 86, 94, 99, 102, 113, 135, 136, 137, 138};
    for (auto [table, end] : {std::pair{ntMode9929, 134}, std::pair{ntMode9929_v10_34_33, 134},
                              std::pair{ntMode9929_ALT, 140}}) {
        for (const ntmodext* p = table; p->nMode != end; ++p) {
            const int id = p->nMode;
            EXPECT_EQ(p->pWeights, m_extdata) << id;
            EXPECT_EQ((p->nHighBits + p->nMidBits + p->nLowSlots) * p->nGroups, p->nSub) << id;
            EXPECT_EQ(p->nHighBits, id == 124 ? 9 : p->nT - 1) << id;
            EXPECT_EQ(p->nY2, y2.count(id) ? 1 : 0) << id;
            EXPECT_TRUE(p->nRepeat >= 1 && p->nRepeat <= 8) << id;
            // The built-in bit table is the one the selectors build from the
            // shift table (the shift tables all repeat their layout).
            ntmodext copy = *p;
            EXPECT_EQ(calc9929modebyshift(&copy), 0) << id;
            sc9929setoecalc(&copy, 1.0);
            ASSERT_EQ(copy.pBitTbl, calcbittable) << id;
            const int cols = p->nHighBits + 1;
            for (int i = 0; i < p->nSub * cols; ++i)
                ASSERT_EQ(p->pBitTbl[i], calcbittable[i]) << id << " entry " << i;
            // Every group shows the same high and middle bits.
            const int block = p->nHighBits + p->nMidBits + p->nLowSlots;
            for (int g = 1; g < p->nGroups; ++g)
                for (int i = 0; i < p->nHighBits + p->nMidBits; ++i)
                    EXPECT_EQ(p->pShiftTbl[g * block + i], p->pShiftTbl[i]) << id;
        }
    }
}

// Every row as the table lists it, in table order: mode, T and second T,
// sub-frames and refresh sub-frames, scan range, repeat, high + middle + low
// x groups, Y2 and the routine pair (R1 .. R16).
struct SListed {
    int id, nT, nT2, sub, refresh, scanMin, scanMax, repeat, high, mid, low, groups, y2, pair;
};

const SListed kListed9929[] = {{0, 5, 5, 80, 80, 1, 49, 4, 4, 4, 2, 8, 0, 1},
                               {1, 8, 8, 72, 72, 1, 36, 4, 7, 4, 1, 6, 0, 1},
                               {2, 7, 7, 72, 72, 1, 39, 4, 6, 4, 2, 6, 0, 1},
                               {3, 6, 6, 66, 66, 1, 43, 4, 5, 4, 2, 6, 0, 1},
                               {5, 5, 5, 80, 80, 1, 49, 3, 4, 4, 2, 8, 0, 1},
                               {4, 8, 8, 60, 60, 1, 36, 4, 7, 4, 1, 5, 0, 1},
                               {6, 5, 5, 60, 60, 1, 49, 4, 4, 4, 2, 6, 0, 1},
                               {7, 8, 8, 72, 72, 1, 36, 3, 7, 4, 1, 6, 0, 1},
                               {8, 7, 7, 72, 72, 1, 39, 3, 6, 4, 2, 6, 0, 1},
                               {9, 5, 5, 54, 54, 1, 55, 4, 4, 3, 2, 6, 0, 1},
                               {10, 8, 7, 52, 52, 1, 36, 4, 7, 4, 2, 4, 0, 6},
                               {12, 6, 6, 66, 66, 1, 43, 3, 5, 4, 2, 6, 0, 1},
                               {13, 7, 7, 48, 48, 1, 39, 4, 6, 4, 2, 4, 0, 1},
                               {15, 11, 11, 30, 30, 1, 1, 6, 10, 4, 1, 2, 0, 1},
                               {16, 8, 8, 60, 60, 1, 36, 3, 7, 4, 1, 5, 0, 1},
                               {17, 5, 5, 60, 60, 1, 49, 3, 4, 4, 2, 6, 0, 1},
                               {19, 6, 6, 44, 44, 1, 44, 4, 5, 4, 2, 4, 0, 1},
                               {21, 5, 5, 54, 54, 1, 55, 3, 4, 3, 2, 6, 0, 1},
                               {22, 5, 5, 80, 80, 1, 49, 2, 4, 4, 2, 8, 0, 1},
                               {23, 5, 5, 40, 40, 1, 55, 4, 4, 4, 2, 4, 0, 1},
                               {27, 11, 11, 30, 30, 1, 1, 5, 10, 4, 1, 2, 0, 1},
                               {31, 8, 8, 72, 72, 1, 36, 2, 7, 4, 1, 6, 0, 1},
                               {32, 7, 7, 72, 72, 1, 39, 2, 6, 4, 2, 6, 0, 1},
                               {29, 7, 7, 48, 48, 1, 39, 3, 6, 4, 2, 4, 0, 1},
                               {34, 6, 6, 66, 66, 1, 43, 2, 5, 4, 2, 6, 0, 1},
                               {35, 6, 6, 44, 44, 1, 44, 3, 5, 4, 2, 4, 0, 1},
                               {37, 12, 12, 16, 16, 1, 1, 8, 11, 4, 1, 1, 0, 1},
                               {38, 4, 4, 64, 64, 1, 64, 2, 3, 3, 2, 8, 0, 7},
                               {40, 11, 11, 30, 30, 1, 2, 4, 10, 4, 1, 2, 0, 1},
                               {41, 8, 8, 60, 60, 1, 36, 2, 7, 4, 1, 5, 0, 1},
                               {42, 5, 5, 60, 60, 1, 49, 2, 4, 4, 2, 6, 0, 1},
                               {43, 5, 5, 40, 40, 1, 55, 3, 4, 4, 2, 4, 0, 1},
                               {47, 5, 5, 54, 54, 1, 55, 2, 4, 3, 2, 6, 0, 1},
                               {52, 12, 12, 16, 16, 1, 1, 6, 11, 4, 1, 1, 0, 1},
                               {53, 8, 8, 96, 96, 1, 8, 1, 7, 4, 1, 8, 0, 1},
                               {54, 7, 7, 96, 96, 1, 16, 1, 6, 4, 2, 8, 0, 1},
                               {57, 11, 11, 30, 30, 1, 2, 3, 10, 4, 1, 2, 0, 1},
                               {59, 6, 6, 88, 88, 4, 43, 1, 5, 4, 2, 8, 0, 1},
                               {60, 6, 6, 44, 44, 1, 44, 2, 5, 4, 2, 4, 0, 1},
                               {63, 12, 12, 16, 16, 1, 1, 5, 11, 4, 1, 1, 0, 1},
                               {65, 5, 5, 80, 80, 1, 49, 1, 4, 4, 2, 8, 0, 1},
                               {66, 4, 4, 80, 80, 1, 64, 1, 3, 3, 2, 10, 0, 1},
                               {67, 5, 5, 40, 40, 1, 55, 2, 4, 4, 2, 4, 0, 1},
                               {71, 8, 8, 78, 78, 1, 12, 1, 7, 4, 2, 6, 0, 1},
                               {72, 8, 8, 78, 78, 1, 16, 1, 7, 4, 2, 6, 0, 3},
                               {74, 7, 7, 72, 72, 1, 32, 1, 6, 4, 2, 6, 0, 1},
                               {75, 7, 7, 72, 72, 1, 32, 1, 6, 4, 2, 6, 0, 4},
                               {76, 6, 5, 66, 66, 4, 43, 1, 5, 4, 2, 6, 1, 2},
                               {77, 6, 6, 66, 66, 4, 43, 1, 5, 4, 2, 6, 0, 1},
                               {78, 6, 6, 66, 66, 4, 43, 1, 5, 4, 2, 6, 0, 8},
                               {79, 8, 8, 65, 65, 8, 16, 1, 7, 4, 2, 5, 0, 1},
                               {80, 8, 8, 65, 65, 8, 24, 1, 7, 4, 2, 5, 0, 3},
                               {81, 4, 4, 48, 65, 1, 64, 1, 3, 3, 2, 6, 0, 1},
                               {82, 12, 12, 16, 16, 1, 2, 4, 11, 4, 1, 1, 0, 1},
                               {84, 4, 4, 64, 64, 1, 64, 1, 3, 3, 2, 8, 0, 1},
                               {83, 5, 5, 60, 64, 1, 49, 1, 4, 4, 2, 6, 0, 9},
                               {86, 4, 4, 64, 64, 1, 64, 1, 3, 3, 2, 8, 1, 2},
                               {89, 8, 8, 60, 60, 1, 36, 1, 7, 4, 1, 5, 0, 1},
                               {90, 8, 8, 60, 60, 1, 36, 1, 7, 4, 1, 5, 0, 3},
                               {91, 7, 7, 60, 60, 16, 32, 1, 6, 4, 2, 5, 0, 1},
                               {92, 7, 7, 60, 60, 16, 32, 1, 6, 4, 2, 5, 0, 4},
                               {94, 5, 4, 60, 60, 16, 55, 1, 4, 4, 2, 6, 1, 2},
                               {88, 11, 11, 30, 30, 1, 4, 2, 10, 4, 1, 2, 0, 1},
                               {95, 10, 10, 56, 56, 1, 6, 1, 9, 4, 1, 4, 0, 1},
                               {96, 9, 9, 56, 56, 1, 8, 1, 8, 4, 2, 4, 0, 1},
                               {97, 4, 4, 56, 56, 1, 64, 1, 3, 3, 2, 7, 0, 1},
                               {98, 5, 5, 54, 54, 16, 55, 1, 4, 3, 2, 6, 0, 1},
                               {99, 5, 4, 54, 54, 16, 55, 1, 4, 3, 2, 6, 1, 2},
                               {100, 8, 8, 52, 52, 1, 36, 1, 7, 4, 2, 4, 0, 10},
                               {101, 8, 8, 52, 52, 1, 36, 1, 7, 4, 2, 4, 0, 11},
                               {102, 8, 7, 52, 52, 1, 36, 1, 7, 4, 2, 4, 1, 2},
                               {104, 5, 5, 50, 50, 16, 55, 1, 4, 4, 2, 5, 0, 1},
                               {105, 4, 4, 48, 50, 1, 64, 1, 3, 3, 2, 6, 0, 1},
                               {106, 12, 12, 16, 16, 1, 2, 3, 11, 4, 1, 1, 0, 1},
                               {107, 7, 7, 48, 48, 4, 39, 1, 6, 4, 2, 4, 0, 1},
                               {108, 7, 7, 48, 48, 4, 39, 1, 6, 4, 2, 4, 0, 4},
                               {109, 4, 4, 48, 48, 1, 64, 1, 3, 3, 2, 6, 0, 12},
                               {112, 6, 6, 44, 44, 8, 44, 1, 5, 4, 2, 4, 0, 1},
                               {113, 6, 5, 44, 44, 8, 44, 1, 5, 4, 2, 4, 1, 2},
                               {114, 6, 6, 22, 22, 8, 44, 2, 5, 4, 2, 2, 0, 1},
                               {115, 5, 5, 40, 40, 8, 55, 1, 4, 4, 2, 4, 0, 1},
                               {117, 4, 4, 40, 40, 1, 64, 1, 3, 3, 2, 5, 0, 1},
                               {118, 8, 8, 39, 39, 1, 36, 1, 7, 4, 2, 3, 0, 13},
                               {119, 8, 8, 39, 39, 1, 36, 1, 7, 4, 2, 3, 0, 14},
                               {116, 6, 6, 33, 33, 8, 44, 1, 5, 4, 2, 3, 0, 1},
                               {121, 12, 12, 16, 16, 1, 4, 2, 11, 4, 1, 1, 0, 1},
                               {122, 4, 4, 32, 32, 1, 64, 1, 3, 3, 2, 4, 0, 1},
                               {123, 11, 11, 30, 30, 1, 8, 1, 10, 4, 1, 2, 0, 1},
                               {124, 11, 10, 30, 30, 1, 13, 1, 9, 4, 2, 2, 0, 1},
                               {125, 5, 5, 30, 30, 4, 49, 1, 4, 4, 2, 3, 0, 1},
                               {127, 8, 8, 26, 26, 1, 36, 1, 7, 4, 2, 2, 0, 15},
                               {128, 6, 6, 22, 22, 8, 44, 1, 5, 4, 2, 2, 0, 5},
                               {129, 5, 5, 20, 20, 8, 55, 1, 4, 4, 2, 2, 0, 5},
                               {130, 12, 12, 16, 16, 1, 8, 1, 11, 4, 1, 1, 0, 1},
                               {131, 11, 11, 15, 15, 1, 16, 1, 10, 4, 1, 1, 0, 1},
                               {132, 10, 10, 15, 15, 1, 16, 1, 9, 4, 2, 1, 0, 1},
                               {133, 4, 4, 7, 7, 1, 64, 1, 3, 3, 1, 1, 0, 16}};

const SListed kListedAlt[] = {{135, 6, 5, 66, 66, 4, 43, 1, 5, 4, 2, 6, 1, 2},
                              {136, 5, 5, 54, 54, 16, 55, 1, 4, 3, 2, 6, 1, 2},
                              {137, 8, 7, 52, 52, 1, 36, 1, 7, 4, 2, 4, 1, 2},
                              {138, 8, 7, 39, 39, 1, 36, 1, 7, 4, 2, 3, 1, 2},
                              {139, 4, 4, 7, 7, 1, 64, 1, 3, 3, 1, 1, 0, 16}};

void ExpectListed(const ntmodext* table, int end, const SListed* listed, size_t count) {
    using Pair = std::pair<OeCalcFn, OeCalcFn>;
    const Pair pairs[] = {
        {},
        {&oecalc_nt_m, &oecalc_nt_m_lv3},
        {&oecalc_nt_m_Y2, &oecalc_nt_m_Y2_3lv},
        {&oecalc_8t_65_dn, &oecalc_nt_m_lv3},
        {&oecalc_7t_60_dn, &oecalc_nt_m_lv3},
        {&oecalc_nt_m, &oecalc_nt_m_lv3_v10_34_33},
        {&oecalc_nt_m_dn, &oecalc_nt_m_dn_3lv},
        {&oecalc_4t_64, &oecalc_4t_64_lv3},
        {&oecalc_6t_66_dn, &oecalc_nt_m_lv3},
        {&oecalc_5t_60, &oecalc_5t_60_lv3},
        {&oecalc_nt_m, &oecalc_nt_m_dn_3lv},
        {&oecalc_8t_65_dn, &oecalc_nt_m_dn_3lv},
        {&oecalc_4t_48, &oecalc_4t_48_lv3},
        {&oecalc_8t_m, &oecalc_8t_m_3lv},
        {&oecalc_8t_65_dn, &oecalc_8t_m_3lv},
        {&oecalc_8t_m, &oecalc_nt_m_lv3_v10_34_33},
        {&oecalc_4t_7, &oecalc_4t_7},
    };
    size_t i = 0;
    for (const ntmodext* p = table; p->nMode != end; ++p, ++i) {
        ASSERT_LT(i, count);
        const SListed& r = listed[i];
        SCOPED_TRACE(r.id);
        EXPECT_EQ(p->nMode, r.id);
        EXPECT_EQ(std::vector<int>({p->nT, p->nT2, p->nSub, p->nRefreshSub, p->nScanMin,
                                    p->nScanMax, p->nRepeat, p->nHighBits, p->nMidBits,
                                    p->nLowSlots, p->nGroups, p->nY2}),
                  std::vector<int>({r.nT, r.nT2, r.sub, r.refresh, r.scanMin, r.scanMax, r.repeat,
                                    r.high, r.mid, r.low, r.groups, r.y2}));
        EXPECT_TRUE(p->pOeCalc == pairs[r.pair].first && p->pOeCalc3lv == pairs[r.pair].second)
            << "pair R" << r.pair;
    }
    EXPECT_EQ(i, count);
}

TEST_F(OeTest, EveryRowAsListed) {
    ExpectListed(ntMode9929, 134, kListed9929, std::size(kListed9929));
    ExpectListed(ntMode9929_ALT, 140, kListedAlt, std::size(kListedAlt));
    // The version-10 table: the same rows with mode 93 after 92 and its own
    // scan ranges for modes 54, 72, 89 and 90.
    const std::map<int, std::pair<int, int>> scans = {
        {54, {1, 39}}, {72, {1, 12}}, {89, {1, 32}}, {90, {1, 32}}};
    size_t i = 0;
    for (const ntmodext* p = ntMode9929_v10_34_33; p->nMode != 134; ++p) {
        SCOPED_TRACE(p->nMode);
        const SListed& r = p->nMode == 93
                               ? *std::find_if(std::begin(kListed9929), std::end(kListed9929),
                                               [](const SListed& l) { return l.id == 83; })
                               : kListed9929[i++];
        EXPECT_EQ(p->nMode, p->nMode == 93 ? 93 : r.id);
        const auto scan = scans.count(r.id) ? scans.at(r.id) : std::pair{r.scanMin, r.scanMax};
        EXPECT_EQ(std::vector<int>({p->nT, p->nT2, p->nSub, p->nRefreshSub, p->nScanMin,
                                    p->nScanMax, p->nRepeat, p->nHighBits, p->nMidBits,
                                    p->nLowSlots, p->nGroups, p->nY2}),
                  std::vector<int>({r.nT, r.nT2, r.sub, r.refresh, scan.first, scan.second,
                                    r.repeat, r.high, r.mid, r.low, r.groups, r.y2}));
    }
    EXPECT_EQ(i, std::size(kListed9929));
}

TEST_F(OeTest, RoutinePairsOfTheRows) {
    EXPECT_EQ(Pairs(ntMode9929, 134, oecalc_nt_m, oecalc_nt_m_lv3), 72);
    EXPECT_EQ(Pairs(ntMode9929, 134, oecalc_nt_m_Y2, oecalc_nt_m_Y2_3lv), 6);
    EXPECT_EQ(Pairs(ntMode9929, 134, oecalc_nt_m, oecalc_nt_m_lv3_v10_34_33), 2);
    EXPECT_EQ(Pairs(ntMode9929, 134, oecalc_nt_m_dn, oecalc_nt_m_dn_3lv), 1);
    EXPECT_EQ(Pairs(ntMode9929, 134, oecalc_nt_m, oecalc_nt_m_dn_3lv), 1);
    EXPECT_EQ(Find(ntMode9929, 10, 134)->pOeCalc, oecalc_nt_m_dn);
    EXPECT_EQ(Find(ntMode9929, 133, 134)->pOeCalc3lv, &oecalc_4t_7);
    EXPECT_EQ(Find(ntMode9929, 72, 134)->pOeCalc, &oecalc_8t_65_dn);

    // The version-10 table: R1 rows take the version-10 pair, mode 81 keeps R1.
    EXPECT_EQ(Pairs(ntMode9929_v10_34_33, 134, oecalc_nt_m_v10_34_33, oecalc_nt_m_lv3_v10_34_33),
              69);
    EXPECT_EQ(Pairs(ntMode9929_v10_34_33, 134, oecalc_nt_m, oecalc_nt_m_lv3), 1);
    EXPECT_EQ(Find(ntMode9929_v10_34_33, 81, 134)->pOeCalc, oecalc_nt_m);
    EXPECT_EQ(Find(ntMode9929_v10_34_33, 100, 134)->pOeCalc3lv, oecalc_nt_m_dn_3lv);
    EXPECT_EQ(Find(ntMode9929_v10_34_33, 100, 134)->pOeCalc, oecalc_nt_m_v10_34_33);
    for (int id : {72, 75, 78, 80, 90, 92, 127, 128, 129})
        EXPECT_EQ(Find(ntMode9929_v10_34_33, id, 134)->pOeCalc3lv, oecalc_nt_m_lv3_v10_34_33) << id;
    for (int id : {84, 97}) EXPECT_EQ(Find(ntMode9929_v10_34_33, id, 134)->pOeCalc, &oecalc_4t_64);
    EXPECT_EQ(Find(ntMode9929_v10_34_33, 128, 134)->pOeCalc, oecalc_nt_m);
}

TEST_F(OeTest, RowsThatDifferFromTheRule) {
    struct SRow {
        int id, nT, nT2, refresh, sub, scanMin, scanMax, repeat;
    };
    const SRow rows[] = {
        {81, 4, 4, 65, 48, 1, 64, 1}, {105, 4, 4, 50, 48, 1, 64, 1},
        {83, 5, 5, 64, 60, 1, 49, 1}, {124, 11, 10, 30, 30, 1, 13, 1},
        {10, 8, 7, 52, 52, 1, 36, 4}, {0, 5, 5, 80, 80, 1, 49, 4},
        {65, 5, 5, 80, 80, 1, 49, 1}, {133, 4, 4, 7, 7, 1, 64, 1},
    };
    for (const auto& r : rows) {
        const ntmodext* p = Find(ntMode9929, r.id, 134);
        ASSERT_NE(p, nullptr) << r.id;
        EXPECT_EQ(p->nT, r.nT) << r.id;
        EXPECT_EQ(p->nT2, r.nT2) << r.id;
        EXPECT_EQ(p->nRefreshSub, r.refresh) << r.id;
        EXPECT_EQ(p->nSub, r.sub) << r.id;
        EXPECT_EQ(p->nScanMin, r.scanMin) << r.id;
        EXPECT_EQ(p->nScanMax, r.scanMax) << r.id;
        EXPECT_EQ(p->nRepeat, r.repeat) << r.id;
    }
    // Modes 81 and 105 share one table pair, other than mode 109's.
    EXPECT_EQ(Find(ntMode9929, 81, 134)->pBitTbl, Find(ntMode9929, 105, 134)->pBitTbl);
    EXPECT_NE(Find(ntMode9929, 81, 134)->pBitTbl, Find(ntMode9929, 109, 134)->pBitTbl);
    // One table pair for the rows that differ only in their repeat.
    for (int id : {5, 22, 65})
        EXPECT_EQ(Find(ntMode9929, id, 134)->pShiftTbl, ntMode9929[0].pShiftTbl) << id;

    // The version-10 table's own rows.
    const ntmodext* m93 = Find(ntMode9929_v10_34_33, 93, 134);
    ASSERT_NE(m93, nullptr);
    EXPECT_EQ(m93[-1].nMode, 92);
    const ntmodext* m83 = Find(ntMode9929_v10_34_33, 83, 134);
    EXPECT_EQ(m93->pShiftTbl, m83->pShiftTbl);
    EXPECT_NE(m83->pShiftTbl, Find(ntMode9929, 83, 134)->pShiftTbl);
    EXPECT_EQ(m93->nRefreshSub, 64);
    EXPECT_EQ(m93->pOeCalc, &oecalc_5t_60);
    for (int id : {6, 17, 42})
        EXPECT_EQ(Find(ntMode9929_v10_34_33, id, 134)->pShiftTbl, m83->pShiftTbl);
    EXPECT_EQ(Find(ntMode9929_v10_34_33, 54, 134)->nScanMax, 39);
    EXPECT_EQ(Find(ntMode9929_v10_34_33, 72, 134)->nScanMax, 12);
    EXPECT_EQ(Find(ntMode9929_v10_34_33, 89, 134)->nScanMax, 32);
    EXPECT_EQ(Find(ntMode9929_v10_34_33, 90, 134)->nScanMax, 32);
}

// The test-data tables of the rows: the test gamma of the second slot count
// (4, 5, 7, 8; the 16-to-16 one from 9 on) and the 16-to-16 test gamma; the
// dn rows of modes 83 and 93 take the 5-T 3600 one; the rows of the fixed
// dn routines and of modes 83 and 93 take their dn test gamma, and the ALT
// rows keep none.
TEST_F(OeTest, TestGammaTablesOfTheRows) {
    using Table = const int32_t(*)[256];
    struct SCase {
        const ntmodext* table;
        int id;
        Table gamma, gamma16t16;
    };
    const SCase cases[] = {
        {ntMode9929, 0, &test_gamma_5T, &test_gamma_NEW_16T16},
        {ntMode9929, 1, &test_gamma_8T, &test_gamma_NEW_16T16},
        {ntMode9929, 2, &test_gamma_7T, &test_gamma_NEW_16T16},
        {ntMode9929, 38, &test_gamma_4T, &test_gamma_NEW_16T16},
        // T 8/7 with the dn routine of its own: the second count rules.
        {ntMode9929, 10, &test_gamma_7T, &test_gamma_NEW_16T16},
        {ntMode9929, 94, &test_gamma_4T, &test_gamma_NEW_16T16},
        {ntMode9929, 15, &test_gamma_NEW_16T16, &test_gamma_NEW_16T16},
        {ntMode9929, 124, &test_gamma_NEW_16T16, &test_gamma_NEW_16T16},
        {ntMode9929, 3, &test_gamma_6T, &test_gamma_NEW_16T16},
        {ntMode9929, 72, &test_gamma_8T_8dn, &test_gamma_NEW_16T16},
        {ntMode9929, 80, &test_gamma_8T_8dn, &test_gamma_NEW_16T16},
        {ntMode9929, 101, &test_gamma_8T_8dn, &test_gamma_NEW_16T16},
        {ntMode9929, 119, &test_gamma_8T_8dn, &test_gamma_NEW_16T16},
        {ntMode9929, 75, &test_gamma_7T_7dn, &test_gamma_NEW_16T16},
        {ntMode9929, 108, &test_gamma_7T_7dn, &test_gamma_NEW_16T16},
        {ntMode9929, 78, &test_gamma_6T_6dn, &test_gamma_NEW_16T16},
        {ntMode9929, 83, &test_gamma_5t_dn_hi, &test_gamma_NEW_16T16_6t_3600_dn},
        {ntMode9929_v10_34_33, 93, &test_gamma_5t_dn_hi, &test_gamma_NEW_16T16_6t_3600_dn},
        {ntMode9929_v10_34_33, 92, &test_gamma_7T_7dn, &test_gamma_NEW_16T16},
        {ntMode9929_v10_34_33, 0, &test_gamma_5T, &test_gamma_NEW_16T16},
        {ntMode9929_ALT, 135, nullptr, nullptr},
        {ntMode9929_ALT, 139, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const ntmodext* row = Find(c.table, c.id, c.table == ntMode9929_ALT ? 140 : 134);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->pTestGamma, c.gamma) << c.id;
        EXPECT_EQ(row->pTestGamma16t16, c.gamma16t16) << c.id;
    }
}

// Only the 5-T 3600 rows (83, and 93 of the v10 table) carry high-point
// replacements: the steps of their test gamma, and the Jian path's table.
TEST_F(OeTest, RepetitionTablesOfTheRows) {
    for (auto [table, end] : {std::pair{ntMode9929, 134}, std::pair{ntMode9929_v10_34_33, 134},
                              std::pair{ntMode9929_ALT, 140}}) {
        for (const ntmodext* p = table; p->nMode != end; ++p) {
            const bool five = table != ntMode9929_ALT && (p->nMode == 83 || p->nMode == 93);
            EXPECT_EQ(p->pRepHi, five ? rep_5t_3600_hi : nullptr) << p->nMode;
            EXPECT_EQ(p->pRepHiJian, five ? rep_hi_jian_5t_3600_dn : nullptr) << p->nMode;
        }
    }
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(rep_5t_3600_hi[2 * k], 8192 * k) << k;
        EXPECT_EQ(rep_5t_3600_hi[2 * k + 1], 8192 * k) << k;
        EXPECT_EQ(rep_5t_3600_hi[2 * k], test_gamma_5t_dn_hi[41 + 2 * k]) << k;
    }
}

// The dn test-gamma tables keep the shared plan (0, single bits from entry 4,
// one on-top code with the bits below it, a ramp from entry 41) with the
// ramp at twice its slot count's step, each code in two entries.
TEST_F(OeTest, DnTestGammaTablesFollowTheSharedPlan) {
    struct SCase {
        const int32_t* table;
        int baseAt, base, onTop, steps, step;
    };
    const SCase cases[] = {
        {test_gamma_5t_dn_hi, 24, 4096, 12, 16, 8192},
        {test_gamma_6T_6dn, 25, 2048, 11, 32, 4096},
        {test_gamma_7T_7dn, 26, 1024, 10, 64, 2048},
        {test_gamma_8T_8dn, 27, 512, 9, 128, 1024},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.table[0], 0);
        EXPECT_EQ(c.table[4], 1);
        EXPECT_EQ(c.table[19], 32768);
        EXPECT_EQ(c.table[c.baseAt], c.base);
        EXPECT_EQ(c.table[c.baseAt + 1], c.base + 1);
        EXPECT_EQ(c.table[c.baseAt + c.onTop], c.base + (1 << (c.onTop - 1)));
        EXPECT_EQ(c.table[41], 0);
        EXPECT_EQ(c.table[42], 0);
        EXPECT_EQ(c.table[43], c.step);
        EXPECT_EQ(c.table[44], c.step);
        EXPECT_EQ(c.table[40 + c.steps], (c.steps / 2 - 1) * c.step);
        EXPECT_EQ(c.table[41 + c.steps], 0);
        EXPECT_EQ(c.table[255], 0);
    }
    // 7 T: the last ramp entry (104) is 31 x 2048.
    EXPECT_EQ(test_gamma_7T_7dn[104], 63488);
}

// The given tables: T5_80 and the high-bit order of T8_72.
TEST_F(OeTest, GivenShiftAndBitTables) {
    const ntmodext& m0 = ntMode9929[0];
    const int pairs[8][2] = {{7, 4}, {6, 3}, {7, 2}, {5, 1}, {7, 4}, {6, 3}, {7, 2}, {5, 0}};
    for (int g = 0; g < 8; ++g) {
        for (int i = 0; i < 8; ++i) EXPECT_EQ(m0.pShiftTbl[g * 10 + i], 15 - i);
        EXPECT_EQ(m0.pShiftTbl[g * 10 + 8], pairs[g][0]);
        EXPECT_EQ(m0.pShiftTbl[g * 10 + 9], pairs[g][1]);
    }
    const int last[12] = {0, 5, 11, 10, 11, 9, 11, 10, 11, 8, 2, 7};
    for (int r = 0; r < 12; ++r) {
        for (int s = 0; s < 4; ++s) EXPECT_EQ(m0.pBitTbl[r * 5 + s], 15 - s);
        EXPECT_EQ(m0.pBitTbl[r * 5 + 4], last[r]) << r;
    }
    // Counts of the worked example of the two-level routine.
    int cnt[16] = {};
    for (int i = 0; i < 400; ++i) ++cnt[m0.pBitTbl[i]];
    const int expected[16] = {1, 1, 2, 2, 2, 2, 2, 4, 8, 8, 16, 32, 80, 80, 80, 80};
    for (int b = 0; b < 16; ++b) EXPECT_EQ(cnt[b], expected[b]) << b;

    const ntmodext* m1 = Find(ntMode9929, 1, 134);
    const int head[11] = {15, 9, 10, 11, 12, 13, 14, 8, 7, 6, 5};
    for (int g = 0; g < 6; ++g)
        for (int i = 0; i < 11; ++i) EXPECT_EQ(m1->pShiftTbl[g * 12 + i], head[i]);
    // Y2 tables show a 0 first.
    for (int r = 0; r < 66; ++r) EXPECT_EQ(Find(ntMode9929, 76, 134)->pBitTbl[r * 6], 0);
}

}  // namespace

namespace {

// The built plans have the counts the calculators' worked cases name.
TEST_F(OeTest, PlansOfTheWorkedCases) {
    struct SPlan {
        int id;
        std::array<int, 16> cnt;
    };
    const SPlan plans[] = {
        {6, {1, 1, 1, 1, 2, 2, 2, 2, 6, 6, 12, 24, 60, 60, 60, 60}},
        {109, {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 6, 12, 18, 48, 48, 48}},
        {79, {1, 1, 1, 2, 5, 5, 5, 15, 30, 65, 65, 65, 65, 65, 65, 65}},
        {118, {1, 1, 1, 1, 2, 3, 3, 9, 18, 39, 39, 39, 39, 39, 39, 39}},
        {133, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 7, 7, 7}},
        {38, {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 8, 16, 24, 64, 64, 64}},
        {97, {1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 7, 14, 21, 56, 56, 56}},
    };
    for (const auto& p : plans) {
        const ntmodext* row = Find(ntMode9929, p.id, 134);
        ASSERT_NE(row, nullptr) << p.id;
        std::array<int, 16> cnt{};
        for (int i = 0; i < row->nSub * row->nT; ++i) ++cnt[row->pBitTbl[i]];
        EXPECT_EQ(cnt, p.cnt) << p.id;
    }
}

}  // namespace
