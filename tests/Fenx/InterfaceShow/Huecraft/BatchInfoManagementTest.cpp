// Batches of cards, their common target gamut and the coefficients that
// bring them there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BatchInfoManagement.h"
#include "ResultCode.h"

namespace {

SBatchInfo* Batch(int number, const CLxy& set) {
    auto* b = new SBatchInfo;
    b->batchID = number;
    b->oriLxy = set;
    return b;
}

CLxy SetB() {
    CLxy b;
    b.SetLxy(0, 250, 0.680f, 0.315f);
    b.SetLxy(1, 570, 0.195f, 0.700f);
    b.SetLxy(2, 58, 0.140f, 0.056f);
    b.CalWhiteLxy();
    return b;
}

TEST(Batches, MatchingWithinTheToleranceAndTheNineBatchLimit) {
    CBatchInfoManagement m;
    ASSERT_TRUE(m.AddBatchInfo(Batch(0, CLxy())));
    SBatchInfo probe;
    probe.oriLxy.SetLxy(1, 584.00006f, 0.18809f, 0.711f);  // within 1e-4
    probe.oriLxy.SetL(3, 1);                               // white never counts
    EXPECT_EQ(m.FindBatch(&probe), 0);
    probe.oriLxy.SetLxy(1, 584, 0.18812f, 0.711f);  // x off by more than 1e-4
    EXPECT_EQ(m.FindBatch(&probe), -1);
    EXPECT_EQ(m.FindBatch(nullptr), -1);

    for (int i = 1; i < 9; ++i) {
        CLxy s;
        s.SetL(0, 244.0f + float(i));
        ASSERT_TRUE(m.AddBatchInfo(Batch(i, s))) << i;
    }
    SBatchInfo* tenth = Batch(9, SetB());
    EXPECT_FALSE(m.AddBatchInfo(tenth));
    delete tenth;
    EXPECT_EQ(m.GetBatchCount(), 9);
    EXPECT_EQ(m.GetBatchInfo(4), m.GetBatchInfoByIndex(4));
    EXPECT_EQ(m.GetBatchInfo(-1), nullptr);
    EXPECT_EQ(m.GetBatchInfoByIndex(9), nullptr);

    // A record without a number is accepted but stays the caller's.
    CBatchInfoManagement n;
    SBatchInfo loose;
    EXPECT_TRUE(n.AddBatchInfo(&loose));
    EXPECT_EQ(n.GetBatchCount(), 0);
}

TEST(Batches, AutoAdjustNeedsTwoSetsAndBringsEqualSetsNearTheNeutral) {
    CLxy sets[2];
    S9FloatCoef out[2];
    out[0][0] = 7;
    EXPECT_EQ(G_BatchAutoAdjust(sets, 1, out), int(RC_GENERAL_FAILURE));
    EXPECT_EQ(out[0][0], 7.0f) << "nothing written";
    ASSERT_EQ(G_BatchAutoAdjust(sets, 2, out), 0);
    for (const S9FloatCoef& k : out) {
        EXPECT_NEAR(k[0], 0.99997, 2e-5);
        EXPECT_NEAR(k[4], 0.99998, 2e-5);
        EXPECT_NEAR(k[8], 0.99998, 2e-5);
        for (int i : {1, 2, 3, 5, 6, 7}) EXPECT_LT(k[i], 1e-3f) << i;
    }
}

TEST(Batches, TheCommonTargetIsTheInnerTrianglesShrunkCornersInEitherOrder) {
    for (bool innerFirst : {false, true}) {
        SCOPED_TRACE(innerFirst);
        CBatchInfoManagement m;
        m.AddBatchInfo(Batch(0, innerFirst ? SetB() : CLxy()));
        m.AddBatchInfo(Batch(1, innerFirst ? CLxy() : SetB()));
        ASSERT_EQ(m.CalcDstGamut(), 0);
        const CLxy& t = *m.GetTargetInfo();
        EXPECT_NEAR(t.m_r.m_coord.x(), 0.67999, 1e-6);
        EXPECT_NEAR(t.m_r.m_coord.y(), 0.315, 1e-6);
        EXPECT_NEAR(t.m_g.m_coord.x(), 0.195, 1e-6);
        EXPECT_NEAR(t.m_g.m_coord.y(), 0.69999, 1e-6);
        EXPECT_NEAR(t.m_b.m_coord.x(), 0.14001, 1e-6);
        EXPECT_NEAR(t.m_b.m_coord.y(), 0.05601, 1e-6);
        QList<CPointEx<float> > outline;
        m.GetTargetArray(outline);
        EXPECT_EQ(outline.size(), 3);
    }
    // Triangles without a common region: no target.
    CBatchInfoManagement m;
    CLxy far;
    far.SetLxy(0, 10, 0.05f, 0.9f);
    far.SetLxy(1, 10, 0.06f, 0.92f);
    far.SetLxy(2, 10, 0.04f, 0.91f);
    m.AddBatchInfo(Batch(0, CLxy()));
    m.AddBatchInfo(Batch(1, far));
    EXPECT_EQ(m.CalcDstGamut(), int(RC_GENERAL_FAILURE));
}

// A square: all four triples span the same area, and the first, (0, 1, 2),
// is kept. Its red is (0.5, 0.5) (P2 does not beat P3 on an equal x), its
// green (0.25, 0.25) (P2 does not beat P1 on an equal y); the last triple
// would have made (0.25, 0.5) green.
TEST(Batches, TheFirstOfEqualLargestTrianglesIsKept) {
    CBatchInfoManagement m;
    QList<CPointEx<float> > square{{0.25f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.5f}};
    ASSERT_EQ(m.CalcDstMaxization(square), 0);
    const CLxy& t = *m.GetTargetInfo();
    EXPECT_EQ(t.m_r.m_coord.x(), 0.5f);
    EXPECT_EQ(t.m_r.m_coord.y(), 0.5f);
    EXPECT_EQ(t.m_g.m_coord.x(), 0.25f);
    EXPECT_EQ(t.m_g.m_coord.y(), 0.25f);
    EXPECT_EQ(t.m_b.m_coord.x(), 0.5f);
    EXPECT_EQ(t.m_b.m_coord.y(), 0.25f);
}

TEST(Batches, OneBatchIsNeutralUnderTheDefaultTargetAndWhitesAreRecomputed) {
    CBatchInfoManagement m;
    EXPECT_EQ(m.AutoCalc(), int(RC_GENERAL_FAILURE));  // no batch
    SBatchInfo* b = Batch(0, SetB());
    b->oriLxy.SetL(3, 1);  // a stale white
    b->coef[1] = 0.5f;
    ASSERT_TRUE(m.AddBatchInfo(b));
    // Alone, the batch is its own target and keeps the neutral set.
    EXPECT_EQ(m.AutoCalc(), int(RC_GENERAL_FAILURE));
    EXPECT_EQ(m.GetTargetInfo()->m_r.m_lumi, 250.0f);
    EXPECT_EQ(m.GetTargetInfo()->m_g.m_coord.x(), 0.195f);
    EXPECT_EQ(b->coef[1], 0.0f);
    // The refresh then falls back to the default target; the white is the
    // sum 250 + 570 + 58.
    EXPECT_EQ(m.RefreshAllBatchInfo(), int(RC_GENERAL_FAILURE));
    EXPECT_EQ(m.GetTargetInfo()->m_r.m_lumi, 244.0f);
    EXPECT_EQ(m.GetTargetInfo()->m_g.m_coord.x(), 0.188f);
    EXPECT_FLOAT_EQ(b->oriLxy.m_w.m_lumi, 878.0f);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(b->coef[i], i % 4 == 0 ? 1.0f : 0.0f) << i;
}

// The default triangle: red (0.687, 0.3128), green (0.188, 0.711), blue
// (0.137, 0.051).
TEST(Batches, TriangleTestAndTargetValidity) {
    const CLxy set;
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {
        {0.4f, 0.35f, true},
        // Level with red, right of it: the edge (red, blue) counts red's
        // height, the edge (green, red) does not, so two crossings.
        {0.7f, 0.3128f, false},
        {0.5f, 0.3128f, true},
        // Above green by less than 1e-4 in both: a corner, though no edge
        // spans that height.
        {0.18809f, 0.71109f, true},
        {0.18812f, 0.71109f, false},
        {0.3f, 0.05f, false},
    };
    for (const Case& c : cases) {
        const SChromCoordinate p(c.x, c.y);
        EXPECT_EQ(G_IsTargetValid(&set, &p), c.inside) << c.x << ", " << c.y;
    }
    EXPECT_TRUE(G_IsScrnLumiXYValid(&set));

    CBatchInfoManagement m;
    EXPECT_FALSE(m.IsTargetValid(&set, 3)) << "no batch";
    m.AddBatchInfo(Batch(0, CLxy()));
    m.AddBatchInfo(Batch(1, SetB()));
    CLxy probe;
    probe.SetLxy(0, 1, 0.683f, 0.314f);  // inside the default triangle only
    EXPECT_FALSE(m.IsTargetValid(&probe, 0));
    probe.SetLxy(0, 1, 0.5f, 0.33f);
    EXPECT_TRUE(m.IsTargetValid(&probe, 0));
}

// Points around the centre (0, 0): points on an axis first, then quadrants 1
// to 4, each quadrant counter-clockwise.
TEST(Batches, PolygonOrder) {
    struct Case {
        CPointEx<float> a, b;
        bool swap;
    } cases[] = {
        {{-1, 1}, {1, 1}, true},                              // quadrant 2 after 1
        {{1, 1}, {-1, 1}, false}, {{1, -1}, {-1, -1}, true},  // 4 after 3
        {{0, 1}, {1, 1}, false},                              // on an axis: first
        {{1, 1}, {0, 1}, true},   {{1, 2}, {2, 1}, true},  // (2, 1) comes first counter-clockwise
        {{2, 1}, {1, 2}, false},
    };
    const CPointEx<float> centre(0, 0);
    for (const Case& c : cases)
        EXPECT_EQ(CBatchInfoManagement::ColckwiseCmp(c.a, c.b, centre), c.swap)
            << c.a.x() << "," << c.a.y() << " / " << c.b.x() << "," << c.b.y();
}

// A typed white luminance scales the three target luminances by one ratio
// and maps each batch exactly; a ratio no batch reaches is taken back, and
// when the old target is out of reach too the default target returns.
TEST(Batches, WhiteLuminanceChanges) {
    CBatchInfoManagement m;
    m.AddBatchInfo(Batch(0, CLxy()));
    CLxy& t = *m.GetTargetInfo();
    for (int c = 0; c < 3; ++c) t.SetL(c, t.GetLxy(c).m_lumi * 10);
    t.CalWhiteLxy();
    const SLxy white = t.m_w;  // L 8830

    struct Refused {
        int colour;
        float L, x, y;
    } refused[] = {
        {3, 8830, 0.5f, 0.5f},  // x + y = 1
        {3, 0, 0.3f, 0.3f},    {3, 8830, 0, 0.3f},     {3, 8830, 0.3f, 0},
        {4, 8830, 0.3f, 0.3f}, {-1, 8830, 0.3f, 0.3f},
    };
    for (const Refused& r : refused) {
        SLxy v;
        v.m_lumi = r.L;
        v.m_coord = SChromCoordinate(r.x, r.y);
        EXPECT_FALSE(m.ChangeTarget(r.colour, v, false)) << r.colour << " " << r.x;
        EXPECT_EQ(t.m_r.m_lumi, 2440.0f);
    }

    SLxy half = white;
    half.m_lumi = white.m_lumi * 0.05f;  // ratio 0.05: half the card's own
    ASSERT_TRUE(m.ChangeTarget(3, half, false));
    EXPECT_NEAR(t.m_r.m_lumi, 122.0, 1e-3);
    EXPECT_NEAR(t.m_b.m_lumi, 27.5, 1e-3);
    const S9FloatCoef& k = m.GetBatchInfoByIndex(0)->coef;
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(k[i], i % 4 == 0 ? 0.5 : 0.0, 1e-5) << i;

    // Five times the card's own and back to 2.5 times: neither reachable.
    for (int c = 0; c < 3; ++c) t.SetL(c, t.GetLxy(c).m_lumi * 5);
    t.CalWhiteLxy();
    SLxy twice = t.m_w;
    twice.m_lumi *= 2;
    EXPECT_FALSE(m.ChangeTarget(3, twice, false));
    EXPECT_EQ(t.m_r.m_lumi, 244.0f);
    EXPECT_EQ(t.m_b.m_coord.y(), 0.051f);
}

// A dragged target primary: the batches are balanced to the target white,
// share one factor from the largest column sum and the target becomes what
// they show, so the new red keeps its chromaticity and the white its own.
TEST(Batches, ADraggedPrimaryIsBalancedToTheTargetWhite) {
    CBatchInfoManagement m;
    m.AddBatchInfo(Batch(0, CLxy()));
    m.AddBatchInfo(Batch(1, CLxy()));
    ASSERT_EQ(m.RefreshAllBatchInfo(), 0);
    const SChromCoordinate w = m.GetTargetInfo()->m_w.m_coord;
    SLxy red;
    red.m_lumi = 1;
    red.m_coord = SChromCoordinate(0.6f, 0.33f);
    ASSERT_TRUE(m.ChangeTarget(0, red, true));
    const CLxy& t = *m.GetTargetInfo();
    EXPECT_NEAR(t.m_r.m_coord.x(), 0.6, 1e-5);
    EXPECT_NEAR(t.m_r.m_coord.y(), 0.33, 1e-5);
    EXPECT_NEAR(t.m_w.m_coord.x(), w.x(), 1e-5);
    EXPECT_NEAR(t.m_w.m_coord.y(), w.y(), 1e-5);
    float most = 0;
    for (int b = 0; b < 2; ++b) {
        const S9FloatCoef& k = m.GetBatchInfoByIndex(b)->coef;
        for (int col = 0; col < 3; ++col) most = std::max(most, k[col] + k[3 + col] + k[6 + col]);
    }
    EXPECT_NEAR(most, 1.0, 1e-6);
}

// An exact mapping that one batch cannot reach leaves every batch as it was:
// the first would otherwise keep a new set beside the second's old one.
TEST(Batches, AnExactMappingThatFailsPartWayChangesNoBatch) {
    CBatchInfoManagement m;
    m.AddBatchInfo(Batch(0, CLxy()));
    m.AddBatchInfo(Batch(1, SetB()));  // red x 0.680 cannot reach 0.687
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 9; ++i) m.GetBatchInfoByIndex(b)->coef[i] = 0.3f;
    EXPECT_EQ(m.CalcCoef(false, true), int(RC_GENERAL_FAILURE));
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 9; ++i) EXPECT_EQ(m.GetBatchInfoByIndex(b)->coef[i], 0.3f) << b << i;
}

// A dragged red that leaves the target white outside the target triangle is
// refused before any calculation.
TEST(Batches, ADragThatLeavesTheWhiteOutsideIsRefused) {
    CBatchInfoManagement m;
    m.AddBatchInfo(Batch(0, CLxy()));
    m.AddBatchInfo(Batch(1, CLxy()));
    ASSERT_EQ(m.RefreshAllBatchInfo(), 0);
    const CLxy before = *m.GetTargetInfo();
    const S9FloatCoef k = m.GetBatchInfoByIndex(0)->coef;
    SLxy red;
    red.m_lumi = 1;
    red.m_coord = SChromCoordinate(0.16f, 0.3f);  // inside the batches
    EXPECT_FALSE(m.ChangeTarget(0, red, true));
    EXPECT_EQ(m.GetTargetInfo()->m_r.m_coord.x(), before.m_r.m_coord.x());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m.GetBatchInfoByIndex(0)->coef[i], k[i]) << i;
}

// With one batch the chromaticity modes end without a target average (1)
// unless the target white lies on the target triangle: within 1e-4 of a
// corner, or within 0.001 in x of an edge.
TEST(Batches, AWhiteOnTheTargetBoundaryKeepsTheTarget) {
    struct Case {
        const char* what;
        float x, y;
        int rc;
    } cases[] = {
        {"inside", 0.3f, 0.3f, 1},
        {"0.0005 right of the edge red-blue", 0.4125f, 0.1819f, 0},
        {"0.0005 right of the edge blue-green", 0.163f, 0.381f, 0},
        {"0.0015 right of the edge blue-green", 0.164f, 0.381f, 1},
        {"just above green", 0.18805f, 0.71105f, 0},
        {"above green by more than 1e-4", 0.18805f, 0.71115f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBatchInfoManagement m;
        m.AddBatchInfo(Batch(0, CLxy()));
        ASSERT_EQ(m.GetTargetInfo()->Setxy(3, c.x, c.y, false), 0u);
        EXPECT_EQ(m.CalcCoef(false, false), c.rc);
        EXPECT_EQ(m.GetTargetInfo()->m_w.m_coord.x(), c.x);
    }
}

// Coefficients with a negative and a zero element, driving every LED.
void Load(CBatchInfoManagement& m, const float (&k)[9]) {
    SBatchInfo* b = Batch(0, CLxy());
    for (int i = 0; i < 9; ++i) b->coef[i] = k[i];
    ASSERT_TRUE(m.AddBatchInfo(b));
}

TEST(Batches, NormalisationFloors) {
    const float k[9] = {0.5f, -0.1f, 0, 0, 0.25f, 0, 0, 0, 0.1f};
    {
        // One factor per primary from the programme: t = (2, 4.8, 10).
        CBatchInfoManagement m;
        Load(m, k);
        ASSERT_EQ(m.NomalizeCoef(false), 0);
        const S9FloatCoef& c = m.GetBatchInfoByIndex(0)->coef;
        const float want[9] = {1, 1.1920929e-8f, 1.1920929e-8f, 1.1920929e-8f,
                               1, 1.1920929e-8f, 1.1920929e-8f, 1.1920929e-8f,
                               1};
        for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(c[i], want[i]) << i;
    }
    {
        // One factor: the largest column sum, 0.5.
        CBatchInfoManagement m;
        Load(m, k);
        ASSERT_EQ(m.NomalizeCoef(true), 0);
        const S9FloatCoef& c = m.GetBatchInfoByIndex(0)->coef;
        const float want[9] = {1,    1.9868216e-8f, 1.9868216e-8f, 1.9868216e-8f,
                               0.5f, 1.9868216e-8f, 1.9868216e-8f, 1.9868216e-8f,
                               0.2f};
        for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(c[i], want[i]) << i;
    }
}

TEST(Batches, UnitNormalisationTakesTheLargestDivisorAndCountsZeroAsHundred) {
    {
        // Green drives every LED fully: the programme gives t = (2, 0, 2),
        // so green is divided by 100.
        const float k[9] = {0.5f, 0, 0, 1, 1, 1, 0, 0, 0.5f};
        CBatchInfoManagement m;
        Load(m, k);
        ASSERT_EQ(m.NomalizeCoef(false), 0);
        const S9FloatCoef& c = m.GetBatchInfoByIndex(0)->coef;
        const float want[9] = {1,     1.1920929e-8f, 1.1920929e-8f, 0.01f, 0.01f,
                               0.01f, 1.1920929e-8f, 1.1920929e-8f, 1};
        for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(c[i], want[i]) << i;
    }
    {
        // t = 2 for the first batch and 4 for the second: both rows are
        // divided by 1 / 2, the larger divisor.
        CBatchInfoManagement m;
        const float a[9] = {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f};
        const float b[9] = {0.25f, 0, 0, 0, 0.25f, 0, 0, 0, 0.25f};
        Load(m, a);
        SBatchInfo* second = Batch(1, SetB());
        for (int i = 0; i < 9; ++i) second->coef[i] = b[i];
        ASSERT_TRUE(m.AddBatchInfo(second));
        ASSERT_EQ(m.NomalizeCoef(false), 0);
        for (int i : {0, 4, 8}) {
            EXPECT_FLOAT_EQ(m.GetBatchInfoByIndex(0)->coef[i], 1.0f) << i;
            EXPECT_FLOAT_EQ(m.GetBatchInfoByIndex(1)->coef[i], 0.5f) << i;
        }
    }
}

// The exact form moving green 0.0005 to the left gives row 1 as -0.000994,
// 1.00037, 0.000434 (python3): pulled onto 0, 1, 0.000434; the rows that
// should be 0 and come out near 1e-17 of either sign are 0 or above. At
// 0.001 the first element is -0.00199, past the limit.
TEST(Batches, ExactFormPullsNearValuesOntoTheRange) {
    const CLxy ori;
    CLxy target;
    ASSERT_EQ(target.SetLxy(1, 584, 0.1875f, 0.711f), 0u);
    S9FloatCoef out;
    ASSERT_EQ(CBatchInfoManagement::CalcCoef2Dst(&ori, &target, &out), 0);
    EXPECT_EQ(out[3], 0.0f);
    EXPECT_EQ(out[4], 1.0f);
    EXPECT_NEAR(out[5], 0.000433676, 1e-8);
    for (int i : {0, 1, 2, 6, 7, 8}) {
        EXPECT_GE(out[i], 0.0f) << i;
        EXPECT_NEAR(out[i], i % 4 == 0 ? 1.0 : 0.0, 1e-6) << i;
    }
    ASSERT_EQ(target.SetLxy(1, 584, 0.187f, 0.711f), 0u);
    out[0] = 7;
    EXPECT_EQ(CBatchInfoManagement::CalcCoef2Dst(&ori, &target, &out), int(RC_GENERAL_FAILURE));
    EXPECT_EQ(out[0], 7.0f);
}

// The single-set form: divided by the largest column sum (0.5), not clamped.
TEST(Batches, SingleSetNormalisationKeepsNegativeShares) {
    S9FloatCoef k;
    const float in[9] = {0.5f, -0.1f, 0, 0, 0.25f, 0, 0, 0, 0.1f};
    for (int i = 0; i < 9; ++i) k[i] = in[i];
    ASSERT_EQ(CBatchInfoManagement::NomalizeCoef(&k), 0);
    const float want[9] = {1, -0.2f, 0, 0, 0.5f, 0, 0, 0, 0.2f};
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(k[i], want[i]) << i;
}

TEST(Batches, BatchColours) {
    const QRgb want[10] = {qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),
                           qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(165, 42, 42),
                           qRgb(255, 0, 255), qRgb(255, 153, 0), qRgb(138, 43, 226),
                           qRgb(0, 0, 0)};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(BatchColors[i].rgba(), want[i]) << i;
}

// A programme without a unique optimum, coefficients that are no numbers
// and primaries without an inverse all fail instead of reaching the cards.
TEST(Batches, FailuresLeaveTheCoefficientsAlone) {
    {
        // Green drives no LED: its luminance is unbounded.
        const float k[9] = {0.5f, 0, 0, 0, 0, 0, 0, 0, 0.1f};
        CBatchInfoManagement m;
        Load(m, k);
        EXPECT_EQ(m.NomalizeCoef(false), int(RC_GENERAL_FAILURE));
        EXPECT_EQ(m.GetBatchInfoByIndex(0)->coef[0], 0.5f);
    }
    {
        const float k[9] = {NAN, 0, 0, 0, 1, 0, 0, 0, 1};
        for (bool balanced : {false, true}) {
            CBatchInfoManagement m;
            Load(m, k);
            EXPECT_EQ(m.NomalizeCoef(balanced), int(RC_GENERAL_FAILURE));
            EXPECT_EQ(m.GetBatchInfoByIndex(0)->coef[4], 1.0f);
        }
    }
    {
        CLxy flat;  // green on red: no inverse
        flat.SetLxy(1, 244, 0.687f, 0.3128f);
        S9FloatCoef out;
        out[0] = 7;
        CLxy target;
        EXPECT_EQ(CBatchInfoManagement::CalcCoef2Dst(&flat, &target, &out),
                  int(RC_GENERAL_FAILURE));
        const SChromCoordinate r(0.68f, 0.31f), g(0.19f, 0.7f), b(0.14f, 0.06f);
        EXPECT_EQ(CBatchInfoManagement::CalcCoef2Dst(&flat, &r, &g, &b, &out),
                  int(RC_GENERAL_FAILURE));
        EXPECT_EQ(out[0], 7.0f);
    }
    {
        // The exact form onto its own values is the neutral set.
        CLxy a;
        S9FloatCoef out;
        out[1] = 5;
        ASSERT_EQ(CBatchInfoManagement::CalcCoef2Dst(&a, &a, &out), 0);
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(out[i], i % 4 == 0 ? 1.0 : 0.0, 1e-5) << i;
        // A target primary outside the batch's triangle.
        CLxy wide;
        wide.SetLxy(0, 244, 0.72f, 0.28f);
        EXPECT_EQ(CBatchInfoManagement::CalcCoef2Dst(&a, &wide, &out), int(RC_GENERAL_FAILURE));
    }
}

TEST(Batches, TargetChangesAreCheckedAndUndone) {
    CBatchInfoManagement m;
    m.AddBatchInfo(Batch(0, CLxy()));
    m.AddBatchInfo(Batch(1, SetB()));
    m.RefreshAllBatchInfo();
    const CLxy before = *m.GetTargetInfo();
    SLxy bad;
    bad.m_lumi = 1;
    bad.m_coord = SChromCoordinate(0.6f, 0.4f);  // x + y = 1
    EXPECT_FALSE(m.ChangeTarget(0, bad, true));
    // Far outside every batch: refused without a calculation, nothing moved.
    SLxy out;
    out.m_lumi = 1;
    out.m_coord = SChromCoordinate(0.05f, 0.9f);
    EXPECT_FALSE(m.ChangeTarget(0, out, true));
    EXPECT_FLOAT_EQ(m.GetTargetInfo()->m_r.m_coord.x(), before.m_r.m_coord.x());
    // A white luminance scales the three primaries alike.
    SLxy white = before.m_w;
    white.m_lumi = before.m_w.m_lumi * 0.5f;
    ASSERT_TRUE(m.ChangeTarget(3, white, false));
    EXPECT_NEAR(m.GetTargetInfo()->m_r.m_lumi, before.m_r.m_lumi * 0.5f, 1e-3);
    EXPECT_NEAR(m.GetTargetInfo()->m_w.m_coord.x(), before.m_w.m_coord.x(), 1e-5);
}

// A calculation that failed at its second batch left the first with the
// unscaled unit-form values (about 0.001), and the automatic adjustment
// returned them as a success.
TEST(Batches, AFailedCalculationKeepsNoUnscaledCoefficients) {
    CLxy point = SetB();  // a card whose green has no luminance: no inverse
    point.m_g.m_lumi = 0;
    CLxy sets[2] = {SetB(), point};
    S9FloatCoef out[2];
    out[0][0] = 7;
    EXPECT_EQ(G_BatchAutoAdjust(sets, 2, out), int(RC_GENERAL_FAILURE));
    EXPECT_EQ(out[0][0], 7.0f) << "nothing written";

    CBatchInfoManagement m;
    m.AddBatchInfo(Batch(0, SetB()));
    m.AddBatchInfo(Batch(1, point));
    EXPECT_EQ(m.RefreshAllBatchInfo(), int(RC_GENERAL_FAILURE));
    EXPECT_TRUE(m.IsCoefFailed());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m.GetBatchInfoByIndex(0)->coef[i], i % 4 == 0 ? 1.0f : 0.0f) << i;

    // One batch is neutral on purpose; two good ones calculate again.
    CBatchInfoManagement one;
    one.AddBatchInfo(Batch(0, SetB()));
    EXPECT_EQ(one.RefreshAllBatchInfo(), int(RC_GENERAL_FAILURE));
    EXPECT_FALSE(one.IsCoefFailed());
    m.GetBatchInfoByIndex(1)->oriLxy = CLxy();
    EXPECT_EQ(m.RefreshAllBatchInfo(), 0);
    EXPECT_FALSE(m.IsCoefFailed());
}

// Primaries on or near one line: rounding let their matrix invert, and the
// other batch was handed a blue gain of about 0.0000142 (on the line) or
// 0.0000148 (a triangle of area 1.5e-5) as a success.
TEST(Batches, PrimariesOnOrNearOneLineAreAFailedCalculation) {
    const float blueY[] = {0.30f, 0.3001f, 0.31f};
    for (float y : blueY) {
        CLxy line;
        line.SetLxy(0, 250, 0.60f, 0.30f);
        line.SetLxy(1, 570, 0.30f, 0.30f);
        line.SetLxy(2, 58, 0.15f, y);
        line.CalWhiteLxy();
        CLxy sets[2] = {SetB(), line};
        S9FloatCoef out[2];
        out[0][8] = 7;
        out[1][0] = 7;
        EXPECT_EQ(G_BatchAutoAdjust(sets, 2, out), int(0x80000008u)) << y;
        EXPECT_EQ(out[0][8], 7.0f) << "nothing handed out";
        EXPECT_EQ(out[1][0], 7.0f);
    }
}

}  // namespace
