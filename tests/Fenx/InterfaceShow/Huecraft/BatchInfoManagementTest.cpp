// Batches of cards, their common target gamut and the coefficients that
// bring them there.
#include <gtest/gtest.h>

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
