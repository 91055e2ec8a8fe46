// The rulers of the seam view: the tick step for the zoom, the ticks drawn
// for a scroll position, the guide line and the whole-line pick by a click.
#include <QMouseEvent>

#include "BlendlineFixture.h"
#include "BlendlineScaleDlg.h"

namespace blendlinetest {
namespace {

class ScaleBarTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        parent = std::make_unique<QWidget>();
        ruler = new CBlendlineScaleDlg(parent.get());
    }
    void TearDown() override {
        parent.reset();
        CBlendlineFixture::TearDown();
    }
    void Press(QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(ruler, &press);
    }
    QColor At(int x, int y) { return ruler->GetPixmap().toImage().pixelColor(x, y); }

    std::unique_ptr<QWidget> parent;
    CBlendlineScaleDlg* ruler = nullptr;
};

TEST_F(ScaleBarTest, TickStepKeepsTicksSixPixelsApart) {
    const std::pair<float, int> cases[] = {{1.0f, 10},  {0.5f, 20},   {2.0f, 5},  {10.0f, 1},
                                           {0.1f, 100}, {0.02f, 500}, {0.6f, 10}, {3.0f, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(CBlendlineScaleDlg::TickStep(c.first), c.second) << c.first;
}

TEST_F(ScaleBarTest, HorizontalTicksFollowTheScrollPosition) {
    const QColor pen(149, 149, 149), back(40, 40, 40);
    Back().SetViewScaling(1.0f, QPoint(-1, -1));
    ruler->RefreshWindow();
    // Step 10: a short tick (rows 10 to 14) at 10, a middle one (rows 9 to
    // 14) at 50 and a full one at 100; nothing between.
    EXPECT_EQ(At(10, 12), pen);
    EXPECT_EQ(At(10, 8), back);
    EXPECT_EQ(At(50, 9), pen);
    EXPECT_EQ(At(50, 7), back);
    EXPECT_EQ(At(100, 1), pen);
    EXPECT_EQ(At(15, 12), back);
    // Scrolled by 25 pixels the ticks stand at 5, 15, 25 ...
    ASSERT_TRUE(Back().SetViewStartPt(QPoint(25, 0), false, QSize(1920, 1080)));
    ruler->RefreshWindow();
    EXPECT_EQ(At(5, 12), pen);
    EXPECT_EQ(At(15, 12), pen);
    EXPECT_EQ(At(10, 12), back);
}

TEST_F(ScaleBarTest, ClicksPickOnlyInSeamModeAndSeamPicking) {
    ruler->SetVertical(true);
    ruler->RefreshWindow();
    cali.edgeHit = true;
    cali.edgeFirst = QPoint(0, 256);
    Press(QPoint(5, 256));  // soft-edge mode not entered
    advanced.entered = true;
    Data().SetSelectByReceiver(true);
    Press(QPoint(5, 256));  // cabinet picking
    EXPECT_TRUE(cali.calls.isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());

    Data().SetSelectByReceiver(false);
    cali.SetLine(false, 256, 0, 512);
    Press(QPoint(5, 256));
    EXPECT_EQ(cali.calls, (QStringList{"GetEdgeLineFromSenderTile(5,(-1,256),0,1)",
                                       "SetWholeLineToSel(0,256)"}));
    EXPECT_EQ(Data().GetSeamSelLevel(), 0);
    EXPECT_EQ(advanced.calls, (QStringList{"SetLineDataReadEnable(1,0,512)", "BlendlineFlicker"}));
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x5800u);
    EXPECT_TRUE(host.refreshes[0].relayed);
}

TEST_F(ScaleBarTest, AMissRefreshesOnlyWhenASeamWasCurrent) {
    advanced.entered = true;
    Press(QPoint(300, 5));
    EXPECT_EQ(cali.calls,
              (QStringList{"GetEdgeLineFromSenderTile(5,(300,-1),1,0)", "CancelAllSel(1)"}));
    EXPECT_TRUE(host.refreshes.isEmpty());
    cali.SetLine(true, 300, 0, 100);
    Press(QPoint(300, 5));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5800});
}

TEST_F(ScaleBarTest, GuideLineFollowsTheMouseAlongTheRuler) {
    ruler->SetVertical(true);
    advanced.entered = true;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(ruler, &enter);
    EXPECT_TRUE(Data().IsShowCrossLine());
    QMouseEvent move(QEvent::MouseMove, QPointF(6.4, 99.5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(ruler, &move);
    EXPECT_EQ(Data().GetCrossLinePos(), QPointF(0, 100));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ruler, &leave);
    EXPECT_FALSE(Data().IsShowCrossLine());
    // In view-move mode the guide lines stay off.
    Runtime().SetSpecialOpType(eSot_ViewMove);
    QCoreApplication::sendEvent(ruler, &enter);
    EXPECT_FALSE(Data().IsShowCrossLine());
}

TEST_F(ScaleBarTest, VerticalTicksStartAtTheOffsetAndRunToTheEnd) {
    const QColor pen(149, 149, 149), back(40, 40, 40);
    ruler->SetVertical(true);
    ruler->SetLeftTopEdge(15);
    Back().SetViewScaling(2.0f, QPoint(-1, -1));
    ASSERT_TRUE(Back().SetViewStartPt(QPoint(0, 30), false, QSize(1920, 1080)));
    ruler->RefreshWindow();
    // Step 5, y = 10 j - 15: the tick of j = 2 at y 5 lies above the
    // offset and is skipped; j = 3 (short, x 10 to 14) stands at 15, j = 5
    // (middle, x 9 to 14) at 35, j = 10 (full) at 85.
    EXPECT_EQ(At(11, 5), back);
    EXPECT_EQ(At(10, 15), pen);
    EXPECT_EQ(At(9, 15), back);
    EXPECT_EQ(At(9, 35), pen);
    EXPECT_EQ(At(8, 35), back);
    EXPECT_EQ(At(0, 85), pen);
    // Border x = 13 from the offset to 16384 - 15 - 14 = 16355.
    EXPECT_EQ(At(13, 14), back);
    EXPECT_EQ(At(13, 16), pen);
    EXPECT_EQ(At(13, 16355), pen);
    EXPECT_EQ(At(13, 16356), back);
    // count = (8177 + 15) / 5 = 1638: its tick at 16365, none at 16375.
    EXPECT_EQ(At(12, 16365), pen);
    EXPECT_EQ(At(12, 16375), back);
}

TEST_F(ScaleBarTest, PickToleranceShrinksWithTheZoom) {
    advanced.entered = true;
    Back().SetViewScaling(2.0f, QPoint(-1, -1));
    ruler->RefreshWindow();
    Press(QPoint(300, 5));
    ASSERT_FALSE(cali.calls.isEmpty());
    EXPECT_TRUE(cali.calls[0].startsWith("GetEdgeLineFromSenderTile(2,"))
        << cali.calls[0].toStdString();
    Back().SetViewScaling(0.4f, QPoint(-1, -1));
    ruler->RefreshWindow();
    cali.calls.clear();
    Press(QPoint(300, 5));
    ASSERT_FALSE(cali.calls.isEmpty());
    EXPECT_TRUE(cali.calls[0].startsWith("GetEdgeLineFromSenderTile(12,"))
        << cali.calls[0].toStdString();
}

}  // namespace
}  // namespace blendlinetest
