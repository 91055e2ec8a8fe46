// The seam view: its scene, the cabinets it shows, the runs of the current
// seam, the zoom limits of Ctrl with the wheel and the view dialog around it.
#include <QGraphicsScene>
#include <QScrollBar>
#include <QWheelEvent>

#include "BlendlineFixture.h"
#include "BlendlineTileItem.h"
#include "BlendlineViewArea.h"
#include "BlendlineProcessorsView.h"
#include "BlendlineViewDlg.h"
#include "SeamLineItem.h"

namespace blendlinetest {
namespace {

class SeamViewTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        parent = std::make_unique<QWidget>();
        dialog = new CBlendlineViewDlg(parent.get());
        dialog->resize(800, 600);
        view = dialog->GetSeamViewArea();
        Runtime().SetAllDisselected(enBlendlineDlg);
    }
    void TearDown() override {
        parent.reset();
        CBlendlineFixture::TearDown();
    }
    QList<CBlendlineTileItem*> Tiles() {
        QList<CBlendlineTileItem*> out;
        for (QGraphicsItem* i : view->GetScene()->items())
            if (i->type() == CBlendlineTileItem::Type) out << static_cast<CBlendlineTileItem*>(i);
        return out;
    }
    void Wheel(int delta) {
        const QPointF at(100, 100);
        QWheelEvent event(at, view->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }

    std::unique_ptr<QWidget> parent;
    CBlendlineViewDlg* dialog = nullptr;
    CBlendlineViewArea* view = nullptr;
};

TEST_F(SeamViewTest, ShowsConnectedCabinetsOfOnlineSelectedSenders) {
    EXPECT_EQ(view->GetScene()->sceneRect(), QRectF(0, 0, 32768, 16384));
    CSender* a = AddSender();
    CSender* b = AddSender();
    CSender* c = AddSender();
    AddTile(a, 0, 0, 0, 64, 64, 0);
    AddTile(a, 0, 64, 0, 64, 64, -1);  // no connection number
    CTile* picked = AddTile(a, 1, 0, 64, 64, 64, 0);
    picked->SetSelected(true, enBlendlineDlg, -1);
    AddTile(b, 0, 0, 0, 64, 64, 0);  // not selected
    AddTile(c, 0, 0, 0, 64, 64, 0);  // offline
    a->SetOffset(QSize(100, 10));
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    Runtime().SetSenderSelected(enBlendlineDlg, 2);
    sender.offline << 2;
    dialog->RefreshView(false);
    EXPECT_TRUE(view->isVisibleTo(dialog));
    const QList<CBlendlineTileItem*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2);
    for (CBlendlineTileItem* t : tiles) {
        if (t->GetTile() == picked) {
            EXPECT_EQ(t->pos(), QPointF(100, 74));
            EXPECT_TRUE(t->isSelected());
            EXPECT_EQ(t->zValue(), 300);
        } else {
            EXPECT_EQ(t->pos(), QPointF(100, 10));
            EXPECT_FALSE(t->isSelected());
            EXPECT_EQ(t->zValue(), 200);
        }
    }
}

TEST_F(SeamViewTest, OneItemPerRunWithHandlesOnTheFirstInSectionMode) {
    advanced.entered = true;
    Runtime().SetGotScreenInfo(true);
    cali.SetLine(true, 128, 0, 100);
    cali.Select(10, 20);
    cali.Select(40, 60);
    cali.lineSection = true;
    view->RefreshWindow();
    const QList<CSeamLineItem*>& items = view->GetSeamItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->line(), QLineF(128, 10, 128, 20));
    EXPECT_EQ(items[1]->line(), QLineF(128, 40, 128, 60));
    EXPECT_TRUE(items[0]->IsShowHandles());
    EXPECT_FALSE(items[1]->IsShowHandles());
    // Without the screen information no seam is drawn.
    Runtime().SetGotScreenInfo(false);
    view->RefreshWindow();
    EXPECT_TRUE(view->GetSeamItems().isEmpty());
}

TEST_F(SeamViewTest, CtrlWheelEndsAtExactlyTenAndStopsAtATenth) {
    struct SCase {
        const char* name;
        double from;
        int delta;
        double to;
    };
    const SCase cases[] = {
        {"9.0 in", 9.0, 120, 10.0},
        {"10.0 in", 10.0, 120, 10.0},
        {"0.11 out", 0.11, -120, 0.11 / 1.2},
        {"0.1 out", 0.1, -120, 0.1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        view->setTransform(QTransform::fromScale(c.from, c.from));
        Wheel(c.delta);
        if (c.to == 10.0)
            EXPECT_EQ(view->transform().m11(), 10.0);
        else
            EXPECT_NEAR(view->transform().m11(), c.to, 1e-9);
    }
    EXPECT_NEAR(0.11 / 1.2, 0.0917, 0.0001);
}

TEST_F(SeamViewTest, DialogMapsAndScalesTheVisibleView) {
    dialog->RefreshView(false);
    Back().SetLockLeftTopScaling(true);
    dialog->SetViewScaling(2.0f);
    EXPECT_EQ(view->transform().m11(), 2.0);
    EXPECT_FLOAT_EQ(Back().GetViewScaling(nullptr), 2.0f);
    QPoint p = view->mapFromScene(QPointF(40, 30));
    dialog->MapToScene(p);
    EXPECT_EQ(p, QPoint(40, 30));
}

TEST_F(SeamViewTest, ShiftWheelScrollsAcrossAndSelectionAndLeaveTellTheOthers) {
    dialog->RefreshView(false);
    view->resetTransform();
    QScrollBar* bar = view->horizontalScrollBar();
    bar->setValue(500);
    const QPointF at(100, 100);
    QWheelEvent wheel(at, view->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_EQ(bar->value(), 620);  // 500 + 1.0 x 120

    // A changed cabinet selection is news only in cabinet picking.
    CSender* s = AddSender();
    AddTile(s, 0, 0, 0, 64, 64, 0);
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    advanced.entered = true;
    dialog->RefreshView(false);
    ASSERT_EQ(Tiles().size(), 1);
    host.refreshes.clear();
    Tiles().first()->setSelected(true);
    EXPECT_TRUE(host.refreshes.isEmpty());
    Tiles().first()->setSelected(false);
    Data().SetSelectByReceiver(true);
    Tiles().first()->setSelected(true);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x800});

    // Leaving the view ends the logic's cross curve.
    cali.calls.clear();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    EXPECT_TRUE(cali.calls.contains("SetCrossCurve(0,(-1,-1))"))
        << cali.calls.join("|").toStdString();
}

// The cross lines are drawn only while the cross point lies more than 13
// pixels (with the last pixel) inside the view's right and bottom edges.
TEST_F(SeamViewTest, CrossLinesStopThirteenPixelsBeforeTheFarEdges) {
    dialog->RefreshView(false);
    Data().m_bShowCrossLine = true;
    view->viewport()->grab();  // lays the dialog out first
    const int w = view->width(), h = view->height();
    ASSERT_GT(w, 100);
    ASSERT_GT(h, 100);
    const QColor line(222, 222, 222);
    const struct {
        QPointF at;
        QPoint probe;  // on the line the point draws, away from the edges
        bool drawn;
    } cases[] = {
        {QPointF(w - 1 - 14, 20), QPoint(5, 20), true},
        {QPointF(w - 1 - 13, 20), QPoint(5, 20), false},
        {QPointF(20, h - 1 - 14), QPoint(20, 5), true},
        {QPointF(20, h - 1 - 13), QPoint(20, 5), false},
    };
    for (const auto& k : cases) {
        Data().m_crossLinePos = k.at;
        const QImage image = view->viewport()->grab().toImage();
        EXPECT_EQ(image.pixelColor(k.probe) == line, k.drawn) << k.at.x() << "," << k.at.y();
    }
    Data().m_bShowCrossLine = false;
    Data().m_crossLinePos = QPointF(20, 20);
    EXPECT_NE(view->viewport()->grab().toImage().pixelColor(5, 20), line);
}

// A Ctrl wheel step stores the new scale and asks for the view and the
// rulers (0x9000); a step at the least scale asks nothing, a step without a
// delta still zooms out; a scroll that moves the view start asks for 0x8000.
TEST_F(SeamViewTest, ZoomAndScrollTellThePage) {
    dialog->RefreshView(false);
    view->setTransform(QTransform::fromScale(2.0, 2.0));
    host.refreshes.clear();
    Wheel(120);
    EXPECT_FLOAT_EQ(Back().GetViewScaling(nullptr), 2.4f);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x9000});
    view->setTransform(QTransform::fromScale(0.1, 0.1));
    host.refreshes.clear();
    Wheel(-120);
    EXPECT_TRUE(host.refreshes.isEmpty());
    Wheel(0);
    EXPECT_NEAR(view->transform().m11(), 0.1 / 1.2, 1e-9);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x9000});

    view->resetTransform();
    host.refreshes.clear();
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + 300);
    EXPECT_TRUE(host.Masks().contains(0x8000)) << host.Masks().size();
}

// Entering the view picks the drag of the mode; the cross lines show only in
// soft-edge mode with the normal mouse.
TEST_F(SeamViewTest, EnteringPicksTheDragAndTheCrossLines) {
    dialog->RefreshView(false);
    const struct {
        EnSpecialOpType op;
        bool byCabinet, entered;
        bool interactive;
        QGraphicsView::DragMode drag;
        bool cross;
    } cases[] = {
        {eSot_ViewMove, false, true, false, QGraphicsView::ScrollHandDrag, false},
        {eSot_Normal, true, true, true, QGraphicsView::RubberBandDrag, true},
        {eSot_Normal, false, true, true, QGraphicsView::NoDrag, true},
        {eSot_Normal, false, false, true, QGraphicsView::NoDrag, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << c.byCabinet << c.entered);
        Runtime().SetSpecialOpType(c.op);
        Data().SetSelectByReceiver(c.byCabinet);
        advanced.entered = c.entered;
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(view, &enter);
        EXPECT_EQ(view->isInteractive(), c.interactive);
        EXPECT_EQ(view->dragMode(), c.drag);
        EXPECT_EQ(Data().IsShowCrossLine(), c.cross);
    }
    Runtime().SetSpecialOpType(eSot_Normal);
    Data().SetSelectByReceiver(false);
}

// The corner between the scroll bars is filled only while both show.
TEST_F(SeamViewTest, CornerLabelOnlyWithBothScrollBars) {
    dialog->RefreshView(false);
    parent->show();
    view->resetTransform();
    view->viewport()->grab();
    ASSERT_TRUE(view->verticalScrollBar()->isVisible());
    EXPECT_NE(view->cornerWidget(), nullptr);
    // 32768 x 16384 at 0.03: wider than the view, not as high.
    view->setTransform(QTransform::fromScale(0.03, 0.03));
    QCoreApplication::processEvents();
    view->viewport()->grab();
    ASSERT_TRUE(view->horizontalScrollBar()->isVisible());
    ASSERT_FALSE(view->verticalScrollBar()->isVisible());
    view->viewport()->grab();
    EXPECT_EQ(view->cornerWidget(), nullptr);
}

// A partial refresh only repaints the curve window and keeps the scene; the
// multi-processor view hides the seam view.
TEST_F(SeamViewTest, PartialRefreshKeepsTheSceneAndTheMultiViewHidesIt) {
    CSender* s = AddSender();
    AddTile(s, 0, 0, 0, 64, 64, 0);
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    dialog->RefreshView(false);
    ASSERT_EQ(Tiles().size(), 1);
    CBlendlineTileItem* first = Tiles().first();
    dialog->RefreshView(true);
    ASSERT_EQ(Tiles().size(), 1);
    EXPECT_EQ(Tiles().first(), first);
    Runtime().SetBlendlineSubDlg(enMultiProcessorsView);
    dialog->RefreshView(false);
    EXPECT_FALSE(view->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->GetProcessorsView()->isVisibleTo(dialog));
    Runtime().SetBlendlineSubDlg(enSingleProcessorView);
}

}  // namespace
}  // namespace blendlinetest
