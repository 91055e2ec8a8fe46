// Zoom and scroll of the design views.
#include "DesignBackground.h"
#include "ProjectTestSupport.h"

namespace {

class DesignBackgroundTest : public DataLibraryTest {
protected:
    void SetUp() override {
        DataLibraryTest::SetUp();
        GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
    }
    CDesignBackground* B() { return GetRuntimeData()->GetDesignBackground(); }
};

TEST_F(DesignBackgroundTest, ViewIndexAndCanvasSize) {
    CRuntimeData* rt = GetRuntimeData();
    struct Case {
        EInterfaceDlg page;
        int sub;
        int index;
        int width;
    } cases[] = {
        {enLayoutDesignDlg, enSingleSenderLayout, 0, 32768},
        {enLayoutDesignDlg, enMultiSendersLayout, 1, 131072},
        {enBlendlineDlg, enMultiProcessorsView, 3, 131072},
        {enBlendlineDlg, enSingleProcessorView, 2, 32768},
        {enFeedstageDlg, enSingleSenderView, 4, 32768},
        {enFeedstageDlg, enSenderPresetView, 5, 32768},
        {enFeedstageDlg, enSignalOutputSetView, 6, 32768},
        {enFeedstageDlg, enCutSetDlgView, 11, 32768},
        {enCalibrationDlg, enMultiProcessorsView, 8, 131072},
        {enColorBrightDlg, 0, 9, 32768},
        {enMonitorDlg, 0, 10, 32768},
        {enProjectSelectDlg, 0, 0, 32768},
    };
    for (const Case& c : cases) {
        rt->SetCurInterfaceDlg(c.page);
        rt->SetDesignSubDlg(enSingleSenderLayout);
        rt->SetBlendlineSubDlg(enSingleProcessorView);
        rt->SetCalibrationSubDlg(enSingleProcessorView);
        if (c.page == enLayoutDesignDlg) rt->SetDesignSubDlg(static_cast<EDesignSubDlg>(c.sub));
        if (c.page == enBlendlineDlg) rt->SetBlendlineSubDlg(static_cast<ESubViewDlg>(c.sub));
        if (c.page == enCalibrationDlg) rt->SetCalibrationSubDlg(static_cast<ESubViewDlg>(c.sub));
        if (c.page == enFeedstageDlg) rt->SetFeedstageSubDlg(static_cast<EFeedstageSubDlg>(c.sub));
        EXPECT_EQ(B()->GetCurScalingIndex(), c.index) << c.page << "/" << c.sub;
        EXPECT_EQ(B()->GetBackgroundMaxSize(), QSize(c.width, 16384)) << c.page << "/" << c.sub;
    }
}

TEST_F(DesignBackgroundTest, ZoomAboutAnAnchorAndTheHistory) {
    bool inited = true;
    EXPECT_FLOAT_EQ(B()->GetViewScaling(&inited), 1.0f);
    EXPECT_FALSE(inited);
    EXPECT_EQ(B()->GetClientRect(), QRect(0, 0, 1920, 1080));

    // The lower bound keeps the whole canvas at most: 1080 / 16384.
    EXPECT_TRUE(B()->SetViewScaling(0.01f, QPoint(-1, -1)));
    EXPECT_FLOAT_EQ(B()->GetViewScaling(&inited), 1080.0f / 16384.0f);
    EXPECT_TRUE(inited);
    B()->ResetViewScaling();

    EXPECT_TRUE(B()->SetViewScaling(2.0f, QPoint(960, 540)));
    EXPECT_EQ(B()->GetViewStartPt(nullptr), QPoint(480, 270));
    EXPECT_TRUE(B()->SetViewScaling(1.0f, QPoint(960, 540)));
    EXPECT_EQ(B()->GetViewStartPt(nullptr), QPoint(0, 0));
    EXPECT_EQ(B()->GetScalingRecord().GetCount(), 0);
    EXPECT_FALSE(B()->SetViewScaling(1.000001f, QPoint(0, 0)));  // within 0.00001

    EXPECT_TRUE(B()->SetViewStartPt(QPoint(10, 10), false, QSize()));
    EXPECT_TRUE(B()->SetViewScaling(0.5f, QPoint(1000, 500)));
    EXPECT_EQ(B()->GetViewStartPt(nullptr), QPoint(0, 0));  // clamped at the edge
    EXPECT_EQ(B()->GetScalingRecord().GetCount(), 1);
    EXPECT_TRUE(B()->SetViewScaling(1.0f, QPoint(7, 3)));
    EXPECT_EQ(B()->GetViewStartPt(nullptr), QPoint(10, 10));  // restored from the history

    EXPECT_TRUE(B()->SetViewStartPt(QPoint(-5, 20), false, QSize()));
    EXPECT_EQ(B()->GetViewStartPt(nullptr), QPoint(0, 20));
    EXPECT_FALSE(B()->SetViewStartPt(QPoint(-5, 20), false, QSize()));

    GetRuntimeData()->SetDesignSubDlg(enSenderTypeInfo);  // no zoom on that sub-page
    EXPECT_FALSE(B()->SetViewScaling(3.0f, QPoint(-1, -1)));
}

TEST_F(DesignBackgroundTest, WheelStepsAndFitting) {
    struct Case {
        float from;
        bool in;
        float to;
        bool ok;
    } cases[] = {{1.0f, true, 1.2f, true},   {1.0f, false, 0.9f, true}, {10.0f, true, 10.0f, false},
                 {0.07f, true, 0.08f, true}, {4.5f, true, 5.0f, true},  {0.2f, false, 0.18f, true}};
    for (const Case& c : cases) {
        B()->ResetViewScaling();
        B()->SetViewScaling(c.from, QPoint(-1, -1));
        EXPECT_EQ(B()->MouseScalingModify(c.in, QPoint(-1, -1)), c.ok) << c.from;
        EXPECT_NEAR(B()->GetViewScaling(nullptr), c.to, 1e-5) << c.from << (c.in ? " in" : " out");
    }
    B()->ResetViewScaling();
    EXPECT_TRUE(B()->SetAdaptiveScaling(QSize(1000, 600), QSize(1920, 1080), 20));
    EXPECT_FLOAT_EQ(B()->GetViewScaling(nullptr), 0.51f);
    EXPECT_FALSE(B()->SetAdaptiveScaling(QSize(10, 10), QSize(100000, 100000), 20));

    GetRuntimeData()->SetSpecialOpType(eSot_Rotate);
    EXPECT_TRUE(B()->NewProSetAdeptScaling(QSize(1920, 1080), 20));
    EXPECT_EQ(GetRuntimeData()->GetCurInterfaceDlg(), enLayoutDesignDlg);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    GetRuntimeData()->SetCurInterfaceDlg(enMonitorDlg);
    EXPECT_FLOAT_EQ(B()->GetViewScaling(nullptr), 0.98f);  // 1920 x 1080 client
}

// Start points stay inside the canvas at its far edges too, zooming in
// included; the video-source page zooms only on its three views; a copy
// starts without history; an anchor-less zoom clears it; client rectangles
// go to the view named; refitting fits the single-sender layout view.
TEST_F(DesignBackgroundTest, EdgesPagesCopiesAndRefitting) {
    // At 2.0 the largest start is (32768 - 960, 16384 - 540).
    EXPECT_TRUE(B()->SetViewStartPt(QPoint(31809, 15845), false, QSize()));
    EXPECT_TRUE(B()->SetViewScaling(2.0f, QPoint(-1, -1)));
    EXPECT_EQ(B()->GetViewStartPt(nullptr), QPoint(31808, 15844));
    // Zooming in about an anchor past the client: 30848 + 4000 - 2000 is past
    // the largest start 31808.
    B()->ResetViewScaling();
    EXPECT_TRUE(B()->SetViewStartPt(QPoint(30848, 0), false, QSize()));
    EXPECT_TRUE(B()->SetViewScaling(2.0f, QPoint(4000, 0)));
    EXPECT_EQ(B()->GetViewStartPt(nullptr), QPoint(31808, 0));

    // Zooming out at the edge leaves a record; an anchor-less zoom clears it,
    // and a copy never takes it.
    B()->ResetViewScaling();
    EXPECT_TRUE(B()->SetViewStartPt(QPoint(10, 10), false, QSize()));
    EXPECT_TRUE(B()->SetViewScaling(0.5f, QPoint(1000, 500)));
    ASSERT_EQ(B()->GetScalingRecord().GetCount(), 1);
    const CDesignBackground copy(*B());
    EXPECT_EQ(copy.GetScalingRecord().GetCount(), 0);
    CDesignBackground assigned;
    assigned = *B();
    EXPECT_EQ(assigned.GetScalingRecord().GetCount(), 0);
    EXPECT_TRUE(B()->SetViewScaling(0.8f, QPoint(-1, -1)));
    EXPECT_EQ(B()->GetScalingRecord().GetCount(), 0);

    CRuntimeData* rt = GetRuntimeData();
    rt->SetCurInterfaceDlg(enFeedstageDlg);
    rt->SetFeedstageSubDlg(enSenderPresetView);
    EXPECT_FALSE(B()->SetViewScaling(2.0f, QPoint(-1, -1)));
    EXPECT_FLOAT_EQ(B()->GetViewScaling(nullptr), 1.0f);
    rt->SetFeedstageSubDlg(enSignalOutputSetView);
    EXPECT_TRUE(B()->SetViewScaling(2.0f, QPoint(-1, -1)));

    B()->SetClientRect(10, QRect(0, 0, 800, 600));
    rt->SetCurInterfaceDlg(enLayoutDesignDlg);
    EXPECT_EQ(B()->GetClientRect(), QRect(0, 0, 1920, 1080));
    rt->SetCurInterfaceDlg(enMonitorDlg);
    EXPECT_EQ(B()->GetClientRect(), QRect(0, 0, 800, 600));

    // Refitting from the multi-sender layout fits the single-sender view
    // (0.98 for 1920 x 1080 in 1920 x 1080 with a margin of 20) and goes back.
    B()->ResetViewScaling();
    rt->SetCurInterfaceDlg(enLayoutDesignDlg);
    rt->SetDesignSubDlg(enMultiSendersLayout);
    EXPECT_TRUE(B()->NewProSetAdeptScaling(QSize(1920, 1080), 20));
    EXPECT_EQ(rt->GetDesignSubDlg(), enMultiSendersLayout);
    EXPECT_FLOAT_EQ(B()->GetViewScaling(nullptr), 1.0f);
    rt->SetDesignSubDlg(enSingleSenderLayout);
    EXPECT_FLOAT_EQ(B()->GetViewScaling(nullptr), 0.98f);
}

// Adding a record drops those at or below its scaling, so the scalings stay
// decreasing; a scaling already held is refused.
TEST(DesignBackScalingRecord, ScalingsStayDecreasing) {
    CDesignBackScalingRecord r;
    EXPECT_TRUE(r.ScalingRecordAdd(1.0f, QPoint(1, 1)));
    EXPECT_TRUE(r.ScalingRecordAdd(0.5f, QPoint(2, 2)));
    EXPECT_FALSE(r.ScalingRecordAdd(0.500005f, QPoint(9, 9)));
    EXPECT_TRUE(r.ScalingRecordAdd(0.8f, QPoint(3, 3)));
    EXPECT_EQ(r.GetCount(), 2);
    QPoint p(7, 7);
    EXPECT_FALSE(r.ScalingRecordGet(0.5f, p));
    EXPECT_EQ(p, QPoint(7, 7));
    EXPECT_TRUE(r.ScalingRecordGet(0.8f, p));
    EXPECT_EQ(p, QPoint(3, 3));
    EXPECT_TRUE(r.ScalingRecordGet(1.0f, p));
    EXPECT_EQ(p, QPoint(1, 1));
}

TEST_F(DesignBackgroundTest, CanvasToViewPixels) {
    B()->SetViewScaling(0.5f, QPoint(-1, -1));
    B()->SetViewStartPt(QPoint(100, 50), false, QSize());
    struct Case {
        QPoint in, out;
    } cases[] = {
        {{301, 50}, {101, 0}}, {{99, 50}, {-1, 0}}, {{100, 53}, {0, 2}}, {{97, 45}, {-2, -3}}};
    for (const Case& c : cases) {
        QPoint out;
        EXPECT_TRUE(B()->WholePixelToViewPixel(c.in, &out));
        EXPECT_EQ(out, c.out) << c.in.x() << "," << c.in.y();
    }
    QPointF f;
    B()->WholePixelToViewPixel(QPointF(101, 51), &f);
    EXPECT_DOUBLE_EQ(f.x(), 0.5);
    int v = 0;
    B()->WholePixelToViewPixel(5, &v);
    EXPECT_EQ(v, 3);
    QRect r;
    B()->WholePixelToViewPixel(QRect(QPoint(100, 50), QPoint(301, 53)), &r);
    EXPECT_EQ(r, QRect(QPoint(0, 0), QPoint(101, 2)));

    GetRuntimeData()->SetDesignSubDlg(enMultiSendersLayout);
    EXPECT_FLOAT_EQ(B()->GetViewScaling(nullptr), 1.0f);  // its own view
    GetRuntimeData()->SetDesignSubDlg(enSingleSenderLayout);
    EXPECT_FLOAT_EQ(B()->GetViewScaling(nullptr), 0.5f);
    B()->SetLockLeftTopScaling(true);
    EXPECT_TRUE(B()->GetLockLeftTopScaling());
    EXPECT_FALSE(B()->GetLockLeftTopScaling());
}

}  // namespace
