// The output-mapping canvas, driven by mouse, wheel and keys; the split and
// canvas-size dialogs; the unused-port table.
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "CustomMessageBox.h"
#include "CustomOutPortItem.h"
#include "CustomTableWidget.h"
#include "CursorOperation.h"
#include "CustomSpinBox.h"
#include "FeedstageTestEnv.h"
#include "OutputSplitDlg.h"
#include "SplitLinePositonItem.h"
#include "StyleSheetDefine.h"
#include "SenderLoadCalculation.h"
#include "VideoOutSetCanvasSetDlg.h"
#include "VideoOutSetCellData.h"
#include "VideoOutSetData.h"
#include "VideoOutSetView.h"

namespace {

// Answers the load query with a record the test can edit. The canvas dialog takes its width,
// height and area limits from that record, so a test that wants other limits assigns `load` before
// it presses OK.
class CLoadSenderLogic : public CFakeSenderLogic {
public:
    void GetSenderLoadParameter(int, SSenderLoadParameter& out) override { out = load; }
    // The area limit is exactly width times height, so with this default the area check can fail
    // only where the width or height check fails as well. Tests of the area rule have to put in a
    // smaller third value.
    SSenderLoadParameter load{3840, 2160, 3840 * 2160};
};

// The fixture holds one model with three unplaced ports and one view that draws it. Tests write
// port cells directly, call Show to build the items, send events to the viewport, then read the
// result back from the model or the scene.
class VideoOutSetViewTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        // The global takes the address of a fixture member, so the fake sender lasts exactly as
        // long as the test object.
        feedstage::g_pSenderLogic = &loadSender;
        // Each message box is answered with OK as it is about to show, and its text is kept, so a
        // test never waits for a user and can compare the exact wording. The lambda captures the
        // fixture, which is why TearDown must take the hook out again.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
        model.SetPortCount(3);
        // The three marks differ in sourceIndex alone, which follows the port's index. Type 161 is
        // the one whose icon path is the HDMI picture, as the port item tests below check.
        for (int i = 0; i < 3; ++i) {
            SHwVideoOutPortMark mark;
            mark.slotNum = 2;
            mark.sourceIndex = i;
            mark.sourceType = 161;
            mark.flag = true;
            model.GetOnePortData(i)->SetVideoOutPortMark(mark);
        }
        view.reset(new CVideoOutSetView);
        view->resize(800, 600);
        // The view is handed the address of the model, so the model has to outlive it.
        view->SetAreaCtrlData(&model);
        Zoom(1.0f);
    }
    // The order matters: the view goes first, while the model and the environment it works with
    // still exist, then the hook that points into this fixture, and the base class clears up last.
    void TearDown() override {
        view.reset();
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    // Writes the cell directly and tells nobody: no item is created, no signal is sent and the
    // selection order stays as it was, even with `selected` set. Call it before Show, whose
    // refresh turns placed cells into items.
    void Place(int i, QRect r, bool selected = false) {
        CVideoOutSetCellData* c = model.GetOnePortData(i);
        c->m_rect = r;
        c->m_placed = true;
        c->m_state = selected ? 1 : 0;
    }
    // The view's transform and the stored zoom are set to the same factor, because the two are
    // kept separately and the canvas uses both. The refresh comes after them so that the items are
    // laid out for the new zoom, and the wait is needed before mouse events and grabs. A failing
    // ASSERT here leaves this helper, not the calling test.
    void Show(double scale = 1.0) {
        view->setTransform(QTransform::fromScale(scale, scale));
        Zoom(float(scale));
        view->RefreshWindow();
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    QWidget* Port() { return view->viewport(); }
    // Takes viewport pixels, not scene pixels: at zoom 0.5 a drag of 80 pixels moves a port by
    // 160. One press, one move and one release make the whole drag.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(Port(), Qt::LeftButton, mods, from);
        // Built by hand so that the event carries the left button as held while no button has
        // changed. Without the held button the view could not tell a drag from plain hovering.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, mods);
        QApplication::sendEvent(Port(), &move);
        QTest::mouseRelease(Port(), Qt::LeftButton, mods, to);
    }
    // The pointer sits at the middle of the 800 x 600 view. The delta goes in as a vertical angle,
    // where 120 is one notch of a usual wheel; a positive value zooms in with Ctrl and scrolls
    // left with Shift.
    void Wheel(int delta, Qt::KeyboardModifiers mods) {
        QWheelEvent ev(QPointF(400, 300), QPointF(400, 300), QPoint(), QPoint(0, delta),
                       Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Port(), &ev);
    }
    // Reads the model's list of selected ports in the order they were picked. This list is
    // separate from each cell's m_state: a port can be selected and still be absent here, as after
    // a press that has not been released.
    std::vector<int> Order() const {
        std::vector<int> out;
        for (int k = 0; k < model.GetSelectPortSortCount(); ++k)
            out.push_back(model.GetSelectSortPortIndex(k));
        return out;
    }

    CLoadSenderLogic loadSender;
    QStringList messages;
    // Declared ahead of the view, so that even without TearDown the view would be destroyed before
    // the model it points to.
    CVideoOutSetData model;
    std::unique_ptr<CVideoOutSetView> view;
};

// A fresh canvas: a 32768 x 16384 scene on a dark ground, rubber-band
// selection, pinned top-left, zoom under the mouse, no tracking, no drops,
// nothing visible yet and no guide; port items answer their own type.
TEST(VideoOutSetViewFresh, StartState) {
    QWidget parent;
    CVideoOutSetView view(&parent);
    ASSERT_NE(view.scene(), nullptr);
    // The scene belongs to the view's parent and not to the view, so it stays alive until that
    // parent goes.
    EXPECT_EQ(view.scene()->parent(), &parent);
    EXPECT_EQ(view.scene()->sceneRect(), QRectF(0, 0, 32768, 16384));
    EXPECT_EQ(view.scene()->backgroundBrush().color(), QColor(17, 17, 17));
    EXPECT_EQ(view.scene()->backgroundBrush().style(), Qt::SolidPattern);
    EXPECT_EQ(view.dragMode(), QGraphicsView::RubberBandDrag);
    EXPECT_TRUE(view.isInteractive());
    EXPECT_EQ(view.alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(view.transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    EXPECT_TRUE(view.renderHints().testFlag(QPainter::TextAntialiasing));
    EXPECT_FALSE(view.hasMouseTracking());
    EXPECT_FALSE(view.acceptDrops());
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.SceneExtent(), QRect(0, 0, 0, 0));
    // QRect counts its right edge as left + width - 1, so an empty extent ends at -1. The same
    // rule gives the odd-looking ends further down, such as 2999 for a port at 2500 that is 500
    // wide.
    EXPECT_EQ(view.SceneExtent().right(), -1);
    EXPECT_FALSE(view.GuideVisible());
    EXPECT_EQ(view.GuidePoint(), QPointF(0, 0));
    // Qt leaves item types from 65536 (UserType) upwards to applications, and this one is 65536 +
    // 7. A scene walk can tell ports from other rectangles by this number, as the refresh test
    // does.
    EXPECT_EQ(int(CCustomOutPortItem::Type), 65543);
}

// The canvas is borderless on a transparent ground with the library's
// scroll bars.
TEST(VideoOutSetViewFresh, BorderlessWithTheLibrarysScrollBars) {
    QWidget parent;
    CVideoOutSetView view(&parent);
    EXPECT_EQ(view.styleSheet(), "QGraphicsView{border:0px; background:transparent;}");
    EXPECT_EQ(view.verticalScrollBar()->styleSheet(), g_scrollBarVer);
    EXPECT_EQ(view.horizontalScrollBar()->styleSheet(), g_scrollBarHor);
}

// The pointer travels (50, 30), so the port goes from (200, 200) to (250, 230) with its size
// unchanged. PortAddOp comes once for the whole drag, not once per move event.
TEST_F(VideoOutSetViewTest, DraggingAPortMovesItByThePointerAndRecordsOneStep) {
    Place(0, QRect(200, 200, 300, 200));
    Show();
    QSignalSpy added(view.get(), &CVideoOutSetView::PortAddOp);
    Drag(QPoint(250, 250), QPoint(300, 280));
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(model.GetPortRect(0), QRect(250, 230, 300, 200));
    // Pressed without Ctrl and dragged at once: selected, but not in the order.
    EXPECT_EQ(model.GetOnePortData(0)->m_state, 1);
    EXPECT_TRUE(Order().empty());
}

// The thresholds are constant on the screen and so grow in the scene as the zoom shrinks. The
// distances named here and in the drop test fit 30 viewport pixels for points and 20 for lines: 60
// and 40 at zoom 0.5, 150 and 100 at 0.2. At zoom 1 that leaves 30 and 20, too little for the
// offsets of 53.8 and 30 used here.
TEST_F(VideoOutSetViewTest, SnappingDistancesFollowTheZoom) {
    struct {
        double scale;
        QPoint to;  // viewport position of the release, press at (150, 150)
        QRect expect;
    } cases[] = {
        // The top-left 53.8 scene pixels from the canvas corner: snaps at 0.5 (60).
        {0.5, QPoint(70, 68), QRect(0, 0, 300, 200)},
        // The top edge 30 pixels under the canvas's top line: snaps at 0.5 (40).
        {0.5, QPoint(100, 65), QRect(100, 0, 300, 200)},
        // At 1 the same scene moves snap to nothing.
        {1.0, QPoint(140, 136), QRect(40, 36, 300, 200)},
        {1.0, QPoint(200, 130), QRect(100, 30, 300, 200)},
    };
    for (const auto& c : cases) {
        // The previous round left the port moved and selected, so it is reset and placed anew
        // before each drag.
        model.GetOnePortData(0)->Rest();
        Place(0, QRect(200, 200, 300, 200));
        Show(c.scale);
        // Both press points lie over scene (300, 300), inside the port. The first case then moves
        // (-80, -82) pixels at 0.5 and the third (-160, -164) at 1, the same scene move to (40,
        // 36); that makes the zoom the sole difference between them.
        const QPoint press = c.scale == 0.5 ? QPoint(150, 150) : QPoint(300, 300);
        Drag(press, c.to);
        EXPECT_EQ(model.GetPortRect(0), c.expect) << c.scale << " " << c.to.x();
    }
}

TEST_F(VideoOutSetViewTest, AMoveStopsAtTheScenesRightEdge) {
    Place(0, QRect(32300, 100, 300, 200));
    Show();
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    // At zoom 1 the scroll value is the scene x at the view's left edge, so subtracting it turns
    // the port's scene position into viewport pixels.
    const int left = 32300 - view->horizontalScrollBar()->value();
    // A full move of 350 would put the right edge at 32599 + 350 = 32949. The scene's last column
    // is 32767, so the port stops there, and the width check shows that it was held back rather
    // than cut.
    Drag(QPoint(left + 50, 200), QPoint(left + 400, 200));
    EXPECT_EQ(model.GetPortRect(0).right(), 32767);
    EXPECT_EQ(model.GetPortRect(0).width(), 300);
}

// A Ctrl click adds a port at the end of the order and a second one on the same port takes it out
// again. The frame needs at least two selected ports, so it comes with the second pick and goes
// when one is left.
TEST_F(VideoOutSetViewTest, CtrlClicksBuildTheOrderAndTheFrame) {
    Place(0, QRect(100, 100, 100, 100));
    Place(1, QRect(300, 100, 100, 100));
    Show();
    QSignalSpy changed(view.get(), &CVideoOutSetView::SelectChanged);
    QTest::mouseClick(Port(), Qt::LeftButton, Qt::ControlModifier, QPoint(350, 150));
    EXPECT_EQ(Order(), (std::vector<int>{1}));
    EXPECT_FALSE(view->FrameShown());
    QTest::mouseClick(Port(), Qt::LeftButton, Qt::ControlModifier, QPoint(150, 150));
    EXPECT_EQ(Order(), (std::vector<int>{1, 0}));
    EXPECT_TRUE(view->FrameShown());
    QTest::mouseClick(Port(), Qt::LeftButton, Qt::ControlModifier, QPoint(350, 150));
    EXPECT_EQ(Order(), (std::vector<int>{0}));
    EXPECT_EQ(model.GetOnePortData(1)->m_state, 0);
    EXPECT_FALSE(view->FrameShown());
    // A lower bound: the three clicks must each be reported, but extra signals are allowed.
    EXPECT_GE(changed.count(), 3);
    // A plain click on a selected port leaves it alone and first in the order.
    QTest::mouseClick(Port(), Qt::LeftButton, Qt::ControlModifier, QPoint(350, 150));
    QTest::mouseClick(Port(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 150));
    EXPECT_EQ(Order(), (std::vector<int>{1}));
    EXPECT_EQ(model.GetSelectPortCount(), 1);
}

TEST_F(VideoOutSetViewTest, ARightPressDuringAMovePutsThePortsBack) {
    Place(0, QRect(100, 100, 100, 100));
    Show();
    QTest::mousePress(Port(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QMouseEvent move(QEvent::MouseMove, QPoint(250, 250), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Port(), &move);
    // The grip point is 50 pixels inside the port, so a pointer at 250 puts the item at 200. This
    // must hold before the right press, or the checks after it would pass with no move under way.
    ASSERT_EQ(view->PortItems().at(0)->pos(), QPointF(200, 200));
    QTest::mousePress(Port(), Qt::RightButton, Qt::NoModifier, QPoint(250, 250));
    EXPECT_EQ(view->PortItems().at(0)->pos(), QPointF(100, 100));
    // The spy starts after the right press, so it counts what the release alone sends. The
    // cancelled move must not be recorded as a step.
    QSignalSpy added(view.get(), &CVideoOutSetView::PortAddOp);
    QTest::mouseRelease(Port(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(model.GetPortRect(0), QRect(100, 100, 100, 100));
    // With its move cancelled, the gesture ends like a click, and the port enters the order. After
    // a completed drag the order stays empty instead.
    EXPECT_EQ(Order(), (std::vector<int>{0}));
}

// Each notch multiplies or divides the zoom by 1.1. Going up, 4.9 becomes 5.39 and the next notch
// changes nothing; going down, 0.15 becomes about 0.136 and stays there. A refused notch leaves
// the zoom as it was instead of pulling it to a round limit.
TEST_F(VideoOutSetViewTest, WheelZoomsBetweenItsLimits) {
    Show(4.9);
    QSignalSpy scaled(view.get(), &CVideoOutSetView::ScalingPositionChanged);
    Wheel(120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 5.39, 1e-9);
    EXPECT_NEAR(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 5.39, 1e-5);
    Wheel(120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 5.39, 1e-9);
    // Sets the transform behind the wheel code's back, while the stored zoom still says 5.39. The
    // next notch gives 0.15 / 1.1, so the wheel starts from the transform and not from the stored
    // value.
    view->setTransform(QTransform::fromScale(0.15, 0.15));
    Wheel(-120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 0.15 / 1.1, 1e-9);
    Wheel(-120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 0.15 / 1.1, 1e-9);
    EXPECT_GE(scaled.count(), 2);
}

TEST_F(VideoOutSetViewTest, KeysBecomeCommands) {
    Show();
    QSignalSpy undo(view.get(), &CVideoOutSetView::Undo), redo(view.get(), &CVideoOutSetView::Redo),
        del(view.get(), &CVideoOutSetView::Delete), all(view.get(), &CVideoOutSetView::SelectAll);
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_Y, Qt::ControlModifier);
    // Delete counts even with Shift held.
    QTest::keyClick(view.get(), Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+Shift+Z is neither undo nor redo: both counts stay at the 1 they got from the plain
    // Ctrl keys.
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(redo.count(), 1);
    EXPECT_EQ(del.count(), 1);
    EXPECT_EQ(all.count(), 1);
}

// The canvas is 400 wide and covers x 0 to 399, so a port whose left is exactly 400 has no column
// on it and turns red. One that starts at 350 and runs over the edge keeps the normal colour.
TEST_F(VideoOutSetViewTest, APortStartingPastTheCanvasIsFramedRed) {
    model.SetCanvas(400, 300);
    Place(0, QRect(400, 50, 200, 100));   // left on the canvas's width
    Place(1, QRect(350, 200, 200, 100));  // overhangs only
    // Place writes only the rectangle and flags, so the out-of-canvas marks are worked out here,
    // before the first drawing.
    model.CalculatePortAreaIsOut();
    Show();
    // At zoom 1, scrolled to the origin, image pixels and scene pixels match. The first two
    // samples lie on the ports' top edges, at y 50 and 200, to catch the frame colour.
    const QImage img = view->viewport()->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(500, 50)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(450, 200)), QColor(75, 88, 207));
    EXPECT_EQ(QColor(img.pixel(500, 100)), QColor(45, 47, 83));  // the port's fill
    EXPECT_EQ(QColor(img.pixel(100, 100)), QColor(45, 45, 45));  // the canvas
}

TEST_F(VideoOutSetViewTest, DroppingAPortPlacesItAtTheGuideWithTheFormatSize) {
    Place(0, QRect(0, 0, 1920, 1080));
    Show(0.2);
    // Port 0 is placed, so the list of unused ports is 1, 2. The pressed index counts rows of that
    // list and not ports: row 1 means port 2.
    data->SetOutPressIndex(1);  // the second unused port: port 2
    QSignalSpy added(view.get(), &CVideoOutSetView::PortAddOp);
    // Scene (1000, 1000): 80 above port 0's bottom edge, within this
    // zoom's 100 for lines (no point within 150).
    view->DragForAddPort(true, Port()->mapToGlobal(QPoint(200, 200)));
    ASSERT_TRUE(view->GuideVisible());
    // Viewport (200, 200) at zoom 0.2 is scene (1000, 1000). The line used is port 0's top plus
    // its height, 1080, not QRect's bottom of 1079, so the dropped port starts on the row after it
    // with no gap or overlap.
    EXPECT_EQ(view->GuidePoint(), QPointF(1000, 1080));
    // False stands for the drop. It carries no usable position, so the port lands at the guide
    // point left by the last move.
    view->DragForAddPort(false, QPoint(-1, -1));
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(model.GetPortRect(2), QRect(1000, 1080, 1920, 1080));
    EXPECT_EQ(Order(), (std::vector<int>{2}));
    EXPECT_EQ(model.GetSelectPortCount(), 1);
    // A completed drop clears the pressed row; a refused one leaves it, as the next test shows.
    EXPECT_EQ(data->GetOutPressIndex(), -1);
    // Outside the view: the guide goes, and a drop changes nothing.
    data->SetOutPressIndex(0);
    // Fifty pixels left of the viewport. Without a visible guide the drop that follows has no
    // target, so no step is recorded and port 1 stays unused.
    view->DragForAddPort(true, Port()->mapToGlobal(QPoint(-50, 10)));
    EXPECT_FALSE(view->GuideVisible());
    view->DragForAddPort(false, QPoint(-1, -1));
    EXPECT_EQ(added.count(), 1);
    EXPECT_FALSE(model.GetOnePortData(1)->m_placed);
}

// A drop whose pressed row lies past the unused ports changes nothing and
// reads nothing beyond the list.
TEST_F(VideoOutSetViewTest, ADropWithARowPastTheUnusedPortsChangesNothing) {
    Place(0, QRect(0, 0, 1920, 1080));
    Show(0.2);
    QSignalSpy added(view.get(), &CVideoOutSetView::PortAddOp);
    data->SetOutPressIndex(2);  // two ports are unused: rows 0 and 1
    view->DragForAddPort(true, Port()->mapToGlobal(QPoint(200, 200)));
    // The guide shows even for a row that does not exist; the row is turned down at the drop.
    ASSERT_TRUE(view->GuideVisible());
    view->DragForAddPort(false, QPoint(-1, -1));
    EXPECT_EQ(added.count(), 0);
    EXPECT_FALSE(model.GetOnePortData(1)->m_placed);
    EXPECT_FALSE(model.GetOnePortData(2)->m_placed);
    EXPECT_EQ(data->GetOutPressIndex(), 2);
}

// A move up past the scene's top stops with the port's top at 0.
TEST_F(VideoOutSetViewTest, AMoveStopsAtTheScenesTopEdge) {
    Place(0, QRect(400, 100, 300, 200));
    Show();
    // The pointer moves up by 140, which would put the top at 100 - 140 = -40. The x of 400 must
    // come through untouched.
    Drag(QPoint(450, 150), QPoint(450, 10));
    EXPECT_EQ(model.GetPortRect(0), QRect(400, 0, 300, 200));
}

// A refresh at zoom 0.5: the canvas and its size labels, the split lines
// with their labels sized for the zoom, and the extent grown past a port
// that reaches beyond the canvas (its right 2999 + 100, its bottom 1199 + 100).
TEST_F(VideoOutSetViewTest, RefreshDrawsTheCanvasSplitLinesAndPorts) {
    model.SetCanvas(1920, 1080);
    model.GetSpiltData()->AddSpiltLine(enSpiltLineLevel, 540);
    model.GetSpiltData()->AddSpiltLine(enSpiltLineVertical, 960);
    Place(0, QRect(2500, 100, 500, 1100));
    Show(0.5);
    // Built from two corners because the ends are inclusive: a right of 3099 is a width of 3100.
    EXPECT_EQ(view->SceneExtent(), QRect(QPoint(0, 0), QPoint(3099, 1299)));
    int canvases = 0, texts = 0, dashed = 0;
    QList<CSplitLinePositonItem*> labels;
    // The order of the branches matters. Labels, texts, lines and ports are picked out first, so
    // that the plain rectangle branch at the end is left with the canvas and its count of one
    // means something.
    for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder)) {
        if (auto* label = dynamic_cast<CSplitLinePositonItem*>(item)) {
            labels << label;
            EXPECT_EQ(label->zValue(), 100);
        } else if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
            ++texts;
            EXPECT_TRUE(text->flags().testFlag(QGraphicsItem::ItemIgnoresTransformations));
            EXPECT_EQ(text->defaultTextColor(), QColor(Qt::white));
            EXPECT_EQ(text->font().pointSize(), 8);
            EXPECT_EQ(text->zValue(), 100);
            if (text->toPlainText() == "1920")
                EXPECT_EQ(text->pos(), QPointF(1920, 0));
            else
                EXPECT_EQ(text->pos(), QPointF(0, 1080)) << text->toPlainText().toStdString();
        } else if (auto* line = dynamic_cast<QGraphicsLineItem*>(item)) {
            if (line->pen().color() != QColor(130, 130, 130)) continue;
            ++dashed;
            EXPECT_EQ(line->pen().dashPattern(), (QVector<qreal>{2, 2, 2, 2}));
            // A pen of width 0 is cosmetic in Qt: it is drawn one pixel wide at any zoom, so the
            // split lines do not fade when the view is zoomed out.
            EXPECT_EQ(line->pen().widthF(), 0);
            EXPECT_TRUE(line->line() == QLineF(0, 540, 1920, 540) ||
                        line->line() == QLineF(960, 0, 960, 1080));
        } else if (item->type() == CCustomOutPortItem::Type) {
            EXPECT_EQ(item->pos(), QPointF(2500, 100));
            EXPECT_EQ(static_cast<CCustomOutPortItem*>(item)->rect(), QRectF(0, 0, 500, 1100));
            EXPECT_EQ(item->data(2).toInt(), 0);
            // Ports lie above the canvas, split lines and labels at 100, and below the guide lines
            // and the selection frame at 500.
            EXPECT_EQ(item->zValue(), 200);
        } else if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item)) {
            ++canvases;
            EXPECT_EQ(rect->rect(), QRectF(0, 0, 1920, 1080));
            EXPECT_EQ(rect->brush().color(), QColor(45, 45, 45));
            EXPECT_EQ(rect->pen().color(), QColor(45, 45, 45));
            EXPECT_EQ(rect->zValue(), 100);
        }
    }
    EXPECT_EQ(canvases, 1);
    EXPECT_EQ(texts, 2);
    EXPECT_EQ(dashed, 2);
    ASSERT_EQ(labels.size(), 2);
    for (CSplitLinePositonItem* label : labels) {
        // Data 14 and 15 hold the point where the split line leaves the canvas: (1920, 540) for
        // the level line and (960, 1080) for the upright one. The label starts there and is
        // centred on the line: y 460 to 620 around 540, x 760 to 1160 around 960. At 0.5 its 400
        // scene pixels show as 200 on the screen.
        if (label->data(14).toInt() == 1920) {  // the horizontal line's
            EXPECT_EQ(label->rect(), QRectF(1920, 460, 400, 160));
            EXPECT_EQ(label->data(15).toInt(), 540);
        } else {
            EXPECT_EQ(label->rect(), QRectF(760, 1080, 400, 400));
            EXPECT_EQ(label->data(14).toInt(), 960);
            EXPECT_EQ(label->data(15).toInt(), 1080);
        }
        EXPECT_FALSE(label->data(16).toBool());
    }
}

// Fitting an 800 x 600 view to a 1920 x 1080 canvas: the extent is 2020 x
// 1180, so 800 / 2020 = 0.396 and 600 / 1180 = 0.5085; the larger wins. A
// 100 x 100 view would go below 0.14 and stops there.
TEST_F(VideoOutSetViewTest, ZoomToFitTakesTheLargerRatioOfTheView) {
    model.SetCanvas(1920, 1080);
    Show(1.0);
    view->AutoSetScaling();
    EXPECT_NEAR(view->transform().m11(), 600.0 / 1180, 1e-9);
    EXPECT_NEAR(view->transform().m22(), 600.0 / 1180, 1e-9);
    EXPECT_NEAR(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 600.0 / 1180,
                1e-6);
    // The ratios are now 100 / 2020 = 0.050 and 100 / 1180 = 0.085, so even the larger one is
    // under the lower limit. The transform is put back to 1 first, so the old fit cannot be
    // mistaken for the new one.
    view->resize(100, 100);
    view->setTransform(QTransform());
    view->AutoSetScaling();
    EXPECT_NEAR(view->transform().m11(), 0.14, 1e-9);
}

// While a port is dragged in, the guide cross runs from the scene's edges to
// the point under the view's bottom-right corner: at 0.2 an 800 x 600 view
// reaches scene (4000, 3000).
TEST_F(VideoOutSetViewTest, TheGuideLinesReachTheViewsCorner) {
    Show(0.2);
    view->DragForAddPort(true, Port()->mapToGlobal(QPoint(200, 100)));
    ASSERT_TRUE(view->GuideVisible());
    ASSERT_EQ(view->GuidePoint(), QPointF(1000, 500));
    QList<QLineF> lines;
    // No split line was added and nothing is selected, so the line items in the scene are just the
    // two of the guide.
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item)) {
            lines << line->line();
            EXPECT_EQ(line->zValue(), 500);
            EXPECT_EQ(line->pen().style(), Qt::DashLine);
            EXPECT_EQ(line->pen().color(), QColor(Qt::white));
        }
    EXPECT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.contains(QLineF(0, 500, 4000, 500)));
    EXPECT_TRUE(lines.contains(QLineF(1000, 0, 1000, 3000)));
}

// Scrolling records the start point and tells the dialog once per change;
// Shift+wheel scrolls sideways by the delta times the zoom (120 x 0.5).
TEST_F(VideoOutSetViewTest, ScrollingRecordsTheStartPointAndShiftWheelScrollsSideways) {
    Show(0.5);
    QSignalSpy scaled(view.get(), &CVideoOutSetView::ScalingPositionChanged);
    view->horizontalScrollBar()->setValue(1000);
    // The start point is kept in scroll bar units, which are viewport pixels: 1000 here is scene x
    // 2000 at zoom 0.5.
    EXPECT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewStartPt(nullptr), QPoint(1000, 0));
    view->verticalScrollBar()->setValue(200);
    EXPECT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewStartPt(nullptr), QPoint(1000, 200));
    EXPECT_EQ(scaled.count(), 2);
    // Called again with both bars where they were, it finds the recorded point unchanged and sends
    // nothing. Without that comparison the dialog would be told about moves that did not happen.
    view->ScrollMoved();
    EXPECT_EQ(scaled.count(), 2);
    scaled.clear();
    Wheel(120, Qt::ShiftModifier);
    // The bar goes from 1000 down by 120 x 0.5 = 60. The vertical bar and the zoom must stay as
    // they are, since Shift turns the wheel into sideways scrolling alone.
    EXPECT_EQ(view->horizontalScrollBar()->value(), 940);
    EXPECT_EQ(view->verticalScrollBar()->value(), 200);
    EXPECT_DOUBLE_EQ(view->transform().m11(), 0.5);
    EXPECT_GE(scaled.count(), 1);
}

// A rubber band adds the ports it touches in ascending index, whatever their
// places, and frames them; one touched port gets no frame.
TEST_F(VideoOutSetViewTest, ARubberBandAddsPortsInIndexOrder) {
    Place(0, QRect(300, 100, 100, 100));
    Place(1, QRect(100, 100, 100, 100));
    Place(2, QRect(100, 400, 100, 100));
    Show();
    QSignalSpy changed(view.get(), &CVideoOutSetView::SelectChanged);
    Drag(QPoint(50, 50), QPoint(450, 250));
    EXPECT_EQ(Order(), (std::vector<int>{0, 1}));
    EXPECT_EQ(model.GetOnePortData(2)->m_state, 0);
    EXPECT_TRUE(view->FrameShown());
    EXPECT_GE(changed.count(), 2);
    // This band ends at y 450, halfway down port 2, so touching a port is enough to select it. The
    // new band replaces the old selection instead of adding to it.
    Drag(QPoint(50, 380), QPoint(250, 450));
    EXPECT_EQ(Order(), (std::vector<int>{2}));
    EXPECT_EQ(model.GetOnePortData(0)->m_state, 0);
    EXPECT_FALSE(view->FrameShown());
}

// A selected port is filled lighter than the others.
TEST_F(VideoOutSetViewTest, ASelectedPortIsFilledLighter) {
    Place(0, QRect(100, 100, 200, 100), true);
    Place(1, QRect(400, 100, 200, 100));
    Show();
    const QImage img = view->viewport()->grab().toImage();
    // Both samples are 20 pixels in from the port's corner, clear of the frame, so they compare
    // the fill alone.
    EXPECT_EQ(QColor(img.pixel(120, 120)), QColor(62, 63, 103));
    EXPECT_EQ(QColor(img.pixel(420, 120)), QColor(45, 47, 83));
}

// While two selected ports move, the frame follows them and the model
// judges them at their moved place; the release hands the offset back.
TEST_F(VideoOutSetViewTest, TheFrameAndTheModelFollowAMoveOfSeveral) {
    Place(0, QRect(100, 100, 100, 100));
    Place(1, QRect(300, 100, 100, 100));
    Show();
    QTest::mouseClick(Port(), Qt::LeftButton, Qt::ControlModifier, QPoint(150, 150));
    QTest::mouseClick(Port(), Qt::LeftButton, Qt::ControlModifier, QPoint(350, 150));
    ASSERT_TRUE(view->FrameShown());
    // A plain press on a port that is already selected keeps the whole selection, which is what
    // lets both ports move together.
    QTest::mousePress(Port(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QMouseEvent move(QEvent::MouseMove, QPoint(190, 220), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Port(), &move);
    // During the drag the model gets the shift as a separate offset, the pointer's (40, 70).
    EXPECT_EQ(model.GetPortOffset(), QPointF(40, 70));
    // The selection's box is (100, 100)-(399, 199), moved by (40, 70).
    QList<QLineF> frame;
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
            if (line->zValue() == 500) frame << line->line();
    EXPECT_EQ(frame.size(), 4);
    EXPECT_TRUE(frame.contains(QLineF(140, 170, 140, 269)));
    EXPECT_TRUE(frame.contains(QLineF(140, 170, 439, 170)));
    EXPECT_TRUE(frame.contains(QLineF(439, 170, 439, 269)));
    EXPECT_TRUE(frame.contains(QLineF(140, 269, 439, 269)));
    QTest::mouseRelease(Port(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 220));
    // On release the shift goes into the rectangles, 100 + 40 = 140, and the offset returns to
    // zero. If it stayed, the ports would be judged a second time at a place shifted by the same
    // amount.
    EXPECT_EQ(model.GetPortOffset(), QPointF(0, 0));
    EXPECT_EQ(model.GetPortRect(0), QRect(140, 170, 100, 100));
    EXPECT_EQ(model.GetPortRect(1), QRect(340, 170, 100, 100));
}

// A plain press on an unselected port takes the frame away with the old
// selection; a right press on empty canvas drops the selection.
TEST_F(VideoOutSetViewTest, APressElsewhereDropsTheSelection) {
    Place(0, QRect(100, 100, 100, 100));
    Place(1, QRect(300, 100, 100, 100));
    Place(2, QRect(500, 100, 100, 100));
    Show();
    QTest::mouseClick(Port(), Qt::LeftButton, Qt::ControlModifier, QPoint(150, 150));
    QTest::mouseClick(Port(), Qt::LeftButton, Qt::ControlModifier, QPoint(350, 150));
    ASSERT_TRUE(view->FrameShown());
    QTest::mousePress(Port(), Qt::LeftButton, Qt::NoModifier, QPoint(550, 150));
    EXPECT_FALSE(view->FrameShown());
    // The press has selected port 2 in its cell, yet the order is empty until the release. A drag
    // that starts now therefore leaves the order empty, while a click ends with port 2 in it.
    EXPECT_TRUE(Order().empty());
    EXPECT_EQ(model.GetSelectPortCount(), 1);
    QTest::mouseRelease(Port(), Qt::LeftButton, Qt::NoModifier, QPoint(550, 150));
    ASSERT_EQ(Order(), (std::vector<int>{2}));

    QSignalSpy changed(view.get(), &CVideoOutSetView::SelectChanged);
    QTest::mousePress(Port(), Qt::RightButton, Qt::NoModifier, QPoint(700, 400));
    EXPECT_EQ(model.GetSelectPortCount(), 0);
    EXPECT_TRUE(Order().empty());
    EXPECT_EQ(changed.count(), 1);
}

// A dropped port stays inside the scene with the output format's size
// (1920 x 1080): pushed left from the right edge, up from the bottom.
TEST_F(VideoOutSetViewTest, ADropPointKeepsTheFormatInsideTheScene) {
    Show();
    // 32000 + 1920 is 1152 past the scene's right edge, so x falls back to 30848; below, 16000 +
    // 1080 is too far down and y becomes 15304. Each axis is corrected by itself.
    EXPECT_EQ(view->SnappedDropPoint(QPointF(32000, 5000)), QPointF(32768 - 1920, 5000));
    EXPECT_EQ(view->SnappedDropPoint(QPointF(5000, 16000)), QPointF(5000, 16384 - 1080));
}

// At 0.5 a port whose right edge comes 16 scene pixels short of the
// canvas's right edge (within 40) lands on it; one pushed past the scene's
// left edge stops at 0.
TEST_F(VideoOutSetViewTest, ARightEdgeSnapsToAVerticalLineAndTheLeftEdgeStopsAtZero) {
    model.SetCanvas(1920, 1080);
    Place(0, QRect(1500, 300, 300, 200));
    Show(0.5);
    // The press is scene (1550, 350), inside the port. Its left edge moves to 1604 and its right
    // edge to 1904, so the snap adds the missing 16 and the left ends at 1620. The edge that comes
    // near the line is the one that snaps, and the size is kept.
    Drag(QPoint(775, 175), QPoint(827, 175));  // 104 scene pixels right
    EXPECT_EQ(model.GetPortRect(0), QRect(1620, 300, 300, 200));

    model.GetOnePortData(0)->Rest();
    Place(0, QRect(50, 300, 100, 100));
    Show(1.0);
    // The pointer leaves the viewport and asks for 50 - 200 = -150, which is held at 0.
    Drag(QPoint(100, 350), QPoint(-100, 350));
    EXPECT_EQ(model.GetPortRect(0), QRect(0, 300, 100, 100));
}

// The limit is inclusive and applies to the product, not to either number: 4 x 8 and 8 x 4 give 32
// and pass, while 3 x 11 gives 33 and is refused although both factors are small.
TEST_F(VideoOutSetViewTest, SplitDialogHoldsTheProductToThirtyTwo) {
    struct {
        int rows, cols;
        bool accepted;
    } cases[] = {{4, 8, true}, {8, 4, true}, {3, 11, false}, {16, 16, false}};
    for (const auto& c : cases) {
        messages.clear();
        COutputSplitDlg dlg(1, 1);
        dlg.RowsBox()->setValue(c.rows);
        dlg.ColsBox()->setValue(c.cols);
        dlg.OkButton()->click();
        int rows = 0, cols = 0;
        dlg.GetRowCol(rows, cols);
        EXPECT_EQ(dlg.result(), c.accepted ? 1 : 0) << c.rows << "x" << c.cols;
        // A refused dialog keeps the 1 x 1 it was opened with, so the caller never gets the
        // rejected numbers. It also stays at result 0 after the message.
        EXPECT_EQ(rows, c.accepted ? c.rows : 1);
        EXPECT_EQ(messages,
                  c.accepted ? QStringList() : QStringList{"行列乘积大于最大值32，请重新设置。"});
    }
}

TEST_F(VideoOutSetViewTest, CanvasDialogClampsCabinetsAndChecksTheLoad) {
    CVideoOutSetCanvasSetDlg dlg;
    SVideoOutSetCanvasData in;
    in.cabinetWidth = 20;
    in.cabinetRows = 1000;
    in.width = 3840;
    dlg.SetCanvasData(in);
    EXPECT_EQ(dlg.Box(2)->value(), 64);
    EXPECT_EQ(dlg.Box(4)->value(), 99);
    // One column of 64, and 99 rows of the default height 128, which makes 12672. The label uses
    // the clamped values and not the 20 and 1000 that were handed in.
    EXPECT_EQ(dlg.CanvasLabel()->text(), "画布：64 x 12672");
    dlg.OkButton()->click();
    // The limit itself is allowed. The cabinets' height of 12672 would break the limit of 2160, so
    // passing here also shows that in hand mode the typed size is the one checked.
    EXPECT_EQ(dlg.result(), 1);  // exactly the load width
    EXPECT_TRUE(messages.isEmpty());

    CVideoOutSetCanvasSetDlg wider;
    in.width = 3841;
    wider.SetCanvasData(in);
    wider.OkButton()->click();
    EXPECT_EQ(wider.result(), 0);
    EXPECT_EQ(messages, QStringList{"修改失败，画布的宽不能大于3840。"});

    // Cabinet mode: 10 columns of 512, whatever the typed width says.
    messages.clear();
    CVideoOutSetCanvasSetDlg cabinets;
    in.width = 100;
    in.handInput = false;
    in.cabinetWidth = 512;
    in.cabinetColumns = 10;
    in.cabinetRows = 1;
    cabinets.SetCanvasData(in);
    // The mode decides which boxes can be edited: with cabinets in charge the canvas width is
    // locked and the cabinet width is open.
    EXPECT_TRUE(cabinets.Box(0)->isReadOnly());
    EXPECT_FALSE(cabinets.Box(2)->isReadOnly());
    cabinets.OkButton()->click();
    EXPECT_EQ(messages, QStringList{"修改失败，画布的宽不能大于3840。"});
    SVideoOutSetCanvasData out;
    cabinets.GetCanvasData(out);
    // 10 x 512, readable even though OK was refused, because GetCanvasData works from the dialog's
    // present state.
    EXPECT_EQ(out.calcWidth, 5120);
    // A changed cabinet count recomputes the canvas at once.
    cabinets.Box(5)->setValue(2);
    EXPECT_EQ(cabinets.CanvasLabel()->text(), "画布：1024 x 128");
}

// The checks run in the order width, height, area and stop at the first failure. 3000 x 2001
// breaks the area limit too, yet one message appears and it names the height. 1001 x 1000 is over
// by 1000 pixels; exactly 1000000 passes.
TEST_F(VideoOutSetViewTest, CanvasDialogChecksHeightThenArea) {
    // The three limits are chosen so that the area can fail alone, which the default record does
    // not allow.
    loadSender.load = {4000, 2000, 1000000};
    struct {
        int w, h;
        const char* message;
    } cases[] = {{3000, 2001, "修改失败，画布的高不能大于2000。"},
                 {1001, 1000, "修改失败，画布宽高乘积不能大于1000000。"},
                 {1000, 1000, nullptr}};
    for (const auto& c : cases) {
        messages.clear();
        CVideoOutSetCanvasSetDlg dlg;
        SVideoOutSetCanvasData in;
        in.width = c.w;
        in.height = c.h;
        dlg.SetCanvasData(in);
        dlg.OkButton()->click();
        EXPECT_EQ(messages, c.message ? QStringList{c.message} : QStringList()) << c.w;
    }
}

// A sender logic that leaves the load record as handed in (no such sender).
class CSilentLoadLogic : public CFakeSenderLogic {
public:
    // Writes nothing, so whatever the dialog put into the record beforehand becomes its limits.
    void GetSenderLoadParameter(int, SSenderLoadParameter&) override {}
};

// Without an answer from the sender the limits start at 32768 wide, 16384
// high and 536870912 pixels: 64 x 32 cabinets of 512 fill them exactly.
TEST_F(VideoOutSetViewTest, CanvasDialogLimitsStartAtTheLargestLoad) {
    CSilentLoadLogic silent;
    feedstage::g_pSenderLogic = &silent;
    struct {
        int rows, cols;
        const char* message;
    } cases[] = {{32, 64, nullptr},
                 {32, 65, "修改失败，画布的宽不能大于32768。"},
                 {33, 64, "修改失败，画布的高不能大于16384。"}};
    for (const auto& c : cases) {
        messages.clear();
        CVideoOutSetCanvasSetDlg dlg;
        SVideoOutSetCanvasData in;
        in.handInput = false;
        in.cabinetWidth = 512;
        in.cabinetHeight = 512;
        in.cabinetRows = c.rows;
        in.cabinetColumns = c.cols;
        dlg.SetCanvasData(in);
        dlg.OkButton()->click();
        EXPECT_EQ(messages, c.message ? QStringList{c.message} : QStringList()) << c.cols;
        EXPECT_EQ(dlg.result(), c.message ? 0 : 1) << c.cols;
    }
    // The silent sender is a local, so the global is pointed back at the fixture's sender before
    // it goes out of scope.
    feedstage::g_pSenderLogic = &loadSender;
}

TEST_F(VideoOutSetViewTest, UnusedPortTableDragsFromEmptySpaceWithoutACursor) {
    Place(0, QRect(0, 0, 64, 64));
    CCustomTableWidget table;
    table.setColumnCount(1);
    table.resize(200, 300);
    table.SetAreaCtrlData(&model);
    table.RefreshRows();
    ASSERT_EQ(table.rowCount(), 2);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QSignalSpy drag(&table, &CCustomTableWidget::DragForAddPort);
    QTest::mousePress(table.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 250));
    // The press is below the two rows, so no row is recorded. The drag still starts, but with no
    // port there is no icon to show as the cursor.
    EXPECT_EQ(data->GetOutPressIndex(), -1);
    QMouseEvent move(QEvent::MouseMove, QPoint(60, 260), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &move);
    EXPECT_TRUE(table.IsDragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 260));
    // One signal for the move, marked true, and one for the release, marked false with (-1, -1) as
    // its point. The view reads that pair as the drop.
    ASSERT_EQ(drag.count(), 2);
    EXPECT_TRUE(drag.at(0).at(0).toBool());
    // This event constructor fills the global position from the real cursor and not from (60,
    // 260), so the expected value is taken from the event itself.
    EXPECT_EQ(drag.at(0).at(1).toPoint(), move.globalPos() + QPoint(0, 30))
        << "reported below the header";
    EXPECT_FALSE(drag.at(1).at(0).toBool());
    EXPECT_EQ(drag.at(1).at(1).toPoint(), QPoint(-1, -1));
    // Pressing a row takes the port's icon as the cursor until the release.
    QTest::mousePress(table.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
    EXPECT_EQ(data->GetOutPressIndex(), 0);
    QApplication::sendEvent(table.viewport(), &move);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    QApplication::sendEvent(table.viewport(), &move);  // the drag runs: no second cursor
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 260));
    // Override cursors form a stack and the release takes one off. Had the second move pushed
    // another, a cursor would still be set here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // With every port placed a move sends nothing.
    Place(1, QRect(0, 0, 64, 64));
    Place(2, QRect(0, 0, 64, 64));
    drag.clear();
    QApplication::sendEvent(table.viewport(), &move);
    EXPECT_EQ(drag.count(), 0);
}

// Being out of the canvas turns states 0 and 1 red, but state 2 stays white. The dotted line
// depends on the state alone, so a selected port outside the canvas is red and still dotted.
TEST(VideoOutPortItem, FrameByStateAndOutOfCanvas) {
    struct {
        int state;
        bool out;
        QColor color;
        bool dotted;
    } cases[] = {{0, false, QColor(75, 88, 207), false},
                 {0, true, QColor(255, 0, 0), false},
                 {1, false, QColor(Qt::white), true},
                 {1, true, QColor(255, 0, 0), true},
                 {2, true, QColor(Qt::white), true}};
    for (const auto& c : cases) {
        bool dotted = false;
        EXPECT_EQ(CCustomOutPortItem::FrameColor(c.state, c.out, &dotted), c.color) << c.state;
        EXPECT_EQ(dotted, c.dotted);
    }
    EXPECT_EQ(CCustomTableWidget::PortIconPath(161, true), ":/TreeCtr/HDMI/Normal.svg");
    EXPECT_EQ(CCustomTableWidget::PortIconPath(160, false), ":/TreeCtr/DVI/Disable.svg");
    // The path checks compare text alone; this one makes sure the picture is really built into the
    // resources.
    EXPECT_TRUE(QFile::exists(":/TreeCtr/HDMI/Normal.svg"));
}

// The item's own rectangle, selection and mouse handling.
TEST(VideoOutPortItem, ShowRectSelectionAndFlags) {
    CVideoOutSetCellData cell(0);
    CCustomOutPortItem item(nullptr, &cell);
    item.setRect(0, 0, 100.9, 50);
    item.setPos(10.7, 20.2);
    // Position and size are cut to whole pixels separately: 10 + 100 - 1 = 109. Adding first would
    // give 10.7 + 100.9 = 111.6 and a rectangle one pixel wider.
    EXPECT_EQ(item.GetShowRect(), QRect(QPoint(10, 20), QPoint(109, 69)));
    // The item claims 8 pixels more on every side, so 100.9 becomes 116.9 and 50 becomes 66. What
    // is drawn around the edge must stay inside this margin to be repainted properly.
    EXPECT_EQ(item.boundingRect(), QRectF(-8, -8, 116.9, 66));
    EXPECT_FALSE(item.IsSelected());
    item.SetSelected(true);
    // The selection is kept in the cell, so the model and the item cannot disagree about it.
    EXPECT_EQ(cell.m_state, 1);
    EXPECT_TRUE(item.IsSelected());
    item.SetSelected(false);
    EXPECT_EQ(cell.m_state, 0);
    // Right presses are not taken by the item.
    EXPECT_EQ(item.acceptedMouseButtons(), Qt::LeftButton);
    EXPECT_TRUE(item.acceptHoverEvents());
    EXPECT_TRUE(item.acceptTouchEvents());
    // The comparison is exact, and ItemIsMovable is not in the set: Qt must not move ports by
    // itself, since the view does that with snapping, edges and cancelling.
    EXPECT_EQ(item.flags(), QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable |
                                QGraphicsItem::ItemClipsChildrenToShape |
                                QGraphicsItem::ItemSendsGeometryChanges);
}

// Kind 7 is stored first so that a wrongly accepted kind would show. The refused calls, by kind or
// by video type, leave it in place.
TEST(VideoOutCursor, KindsWithoutPicturesAreNeverStored) {
    CCursorOperation c;
    c.ChangeCursorStyle(7);
    EXPECT_EQ(c.GetCursorStyle(), 7);
    c.ChangeCursorStyle(12);
    c.ChangeCursorStyle(0);
    c.ChangeCursorStyleByVideoType(161);  // kind 4: no picture
    c.ChangeCursorStyleByVideoType(99);
    EXPECT_EQ(c.GetCursorStyle(), 7);
    // A kind with a picture still gets through after the refusals.
    c.ChangeCursorStyle(2);
    EXPECT_EQ(c.GetCursorStyle(), 2);
}

}  // namespace
