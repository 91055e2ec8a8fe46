// The 9929-frame scan-mode tables: their rows, routine pairs and the bit
// and shift tables the rows point to.
#include <set>
#include <utility>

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
// dn rows of modes 83 and 93 take the 5-T 3600 one. Tables that are not
// carried (those of the fixed dn routines and mode 83's high points) stay
// null, and the ALT rows keep none.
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
        {ntMode9929, 72, nullptr, &test_gamma_NEW_16T16},
        {ntMode9929, 75, nullptr, &test_gamma_NEW_16T16},
        {ntMode9929, 78, nullptr, &test_gamma_NEW_16T16},
        {ntMode9929, 83, nullptr, &test_gamma_NEW_16T16_6t_3600_dn},
        {ntMode9929_v10_34_33, 93, nullptr, &test_gamma_NEW_16T16_6t_3600_dn},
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
