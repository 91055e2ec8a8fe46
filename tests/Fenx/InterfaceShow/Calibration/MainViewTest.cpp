// The calibration main view: which view shows, the rulers and the zoom of
// the whole-screen view.
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "ByPointEditWholeView.h"
#include "ByReveiverEditViewDlg.h"
#include "CalibrationFixture.h"
#include "CalibrationScaleDlg.h"
#include "CalibrationTreeView.h"
#include "DesignBackground.h"
#include "MainViewDlg.h"
#include "ProcessorLayoutViewDlg.h"
#include "ProcessorRcvItem.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"

namespace calitest {
namespace {

class CalibrationMainView : public CCalibrationFixture {
protected:
    CMainViewDlg* View() { return page->GetMainView(); }
    void Wheel(QGraphicsView* view, int delta, Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                      mods, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &e);
    }
    void SetScale(QGraphicsView* view, qreal s) {
        view->resetTransform();
        view->scale(s, s);
    }
    // A 400 x 14 horizontal ruler drawn at the view's present scale and start.
    static QImage HorizontalRuler() {
        CCalibrationScaleDlg ruler;
        ruler.resize(400, 14);
        ruler.SetVertical(false);
        ruler.RefreshWindow();
        return ruler.Pixmap().toImage();
    }
    // The page opened with the tree's root selected and the whole screen
    // drawn.
    CProcessorLayoutViewDlg* DrawWholeScreen() {
        if (!MakePage()) return nullptr;
        page->GetTreeView()->RefreshWindow();
        CProcessorTreeWidget* tree = page->GetTreeView()->GetTreeWidget();
        tree->clearSelection();
        tree->GetRootNode()->setSelected(true);
        CProcessorLayoutViewDlg* view = View()->GetLayoutView();
        view->DrawWholeWindow();
        return view;
    }
    static QList<QRectF> Cards(CProcessorLayoutViewDlg* view) {
        QList<QRectF> cards;
        for (QGraphicsItem* item : view->scene()->items()) {
            if (dynamic_cast<CProcessorRcvItem*>(item))
                cards << item->mapRectToScene(item->boundingRect());
        }
        return cards;
    }
};

TEST_F(CalibrationMainView, RulerStepFollowsTheScale) {
    struct {
        float scale;
        int step;
    } cases[] = {{1.0f, 10}, {3.0f, 2}, {6.0f, 1}, {10.0f, 1}, {0.5f, 20}, {0.1f, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(CCalibrationScaleDlg::TickStep(c.scale, 6), c.step) << c.scale;
}

TEST_F(CalibrationMainView, RulerTicksStandOnTheViewEdge) {
    GetRuntimeData()->GetDesignBackground()->SetViewScaling(1.0f, QPoint(-1, -1));
    const QImage img = HorizontalRuler();
    const QColor tick(149, 149, 149), back(40, 40, 40);
    // Step 10 at scale 1: a labelled tick across the ruler every 100 pixels,
    // a tick from 2/3 of it every 50 and from 3/4 of it every 10.
    EXPECT_EQ(QColor(img.pixel(100, 1)), tick);
    EXPECT_EQ(QColor(img.pixel(150, 9)), tick);
    EXPECT_EQ(QColor(img.pixel(150, 8)), back);
    EXPECT_EQ(QColor(img.pixel(110, 10)), tick);
    EXPECT_EQ(QColor(img.pixel(110, 9)), back);
    EXPECT_EQ(QColor(img.pixel(115, 11)), back) << "no tick between steps";
    EXPECT_EQ(QColor(img.pixel(115, 13)), tick) << "the base line";
}

// Ticks before the ruler's start are skipped with their labels: at a start
// of 105 the label of 100 would begin one pixel before the ruler.
TEST_F(CalibrationMainView, RulerSkipsTicksBeforeItsStart) {
    CDesignBackground* bg = GetRuntimeData()->GetDesignBackground();
    bg->SetViewScaling(1.0f, QPoint(-1, -1));
    bg->SetViewStartPt(QPoint(105, 0), false, QSize(1920, 1080));
    ASSERT_EQ(bg->GetViewStartPt(nullptr), QPoint(105, 0));
    const QImage img = HorizontalRuler();
    const QColor tick(149, 149, 149), back(40, 40, 40);
    int label = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 30; ++x) label += QColor(img.pixel(x, y)) != back ? 1 : 0;
    EXPECT_EQ(label, 0);
    EXPECT_EQ(QColor(img.pixel(5, 10)), tick);  // 110
    EXPECT_EQ(QColor(img.pixel(95, 1)), tick);  // 200, across the ruler
    EXPECT_EQ(QColor(img.pixel(45, 9)), tick);  // 150
    bg->SetViewStartPt(QPoint(0, 0), false, QSize(1920, 1080));
}

// The tool bar's zoom scales the view shown, the whole-screen view for
// several senders, the by-receiver view for one, and stores the scale.
TEST_F(CalibrationMainView, ToolBarZoomScalesTheViewShownAndStoresIt) {
    NewSender(4);
    ASSERT_NE(MakePage(), nullptr);
    QGraphicsView* layout = View()->GetLayoutView();
    QGraphicsView* byReceiver = View()->GetByReceiverView();
    SetScale(layout, 1.0);
    SetScale(byReceiver, 1.0);
    CDesignBackground* bg = GetRuntimeData()->GetDesignBackground();
    GetRuntimeData()->SetCalibrationSubDlg(enMultiProcessorsView);
    View()->SetScale(2.0f);
    EXPECT_NEAR(layout->transform().m11(), 2.0, 1e-9);
    EXPECT_NEAR(layout->transform().m22(), 2.0, 1e-9);
    EXPECT_NEAR(byReceiver->transform().m11(), 1.0, 1e-9);
    EXPECT_NEAR(bg->GetViewScaling(nullptr), 2.0, 1e-6);
    GetRuntimeData()->SetCalibrationSubDlg(enSingleProcessorView);
    View()->SetScale(0.5f);
    EXPECT_NEAR(byReceiver->transform().m11(), 0.5, 1e-9);
    EXPECT_NEAR(layout->transform().m11(), 2.0, 1e-9);
    EXPECT_NEAR(bg->GetViewScaling(nullptr), 0.5, 1e-6);
}

// Moving the view: entering it with the move operation on drags with the
// hand; the right button's release ends the operation and asks for the
// tool bar's refresh.
TEST_F(CalibrationMainView, ViewMoveDragsWithTheHandUntilTheRightButtonIsReleased) {
    ASSERT_NE(MakePage(), nullptr);
    CProcessorLayoutViewDlg* view = View()->GetLayoutView();
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(view, &enter);
    EXPECT_EQ(view->dragMode(), QGraphicsView::ScrollHandDrag);
    EXPECT_FALSE(view->isInteractive());
    host.refreshes.clear();
    QMouseEvent left(QEvent::MouseButtonRelease, QPointF(20, 20), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &left);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_ViewMove);
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(20, 20), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &right);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(view->dragMode(), QGraphicsView::NoDrag);
    EXPECT_TRUE(view->isInteractive());
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x1000u);
    view->setInteractive(false);
    QCoreApplication::sendEvent(view, &enter);
    EXPECT_TRUE(view->isInteractive());
}

TEST_F(CalibrationMainView, TheViewShownFollowsSubViewAndEditMode) {
    NewSender(4);
    ASSERT_NE(MakePage(), nullptr);
    page->show();
    GetRuntimeData()->SetCalibrationSubDlg(enSingleProcessorView);
    CModuleDataCalibration::m_instance->m_nEditMode = 0;
    View()->RefreshWindow(false);
    EXPECT_FALSE(View()->GetByPointView()->isHidden());
    EXPECT_TRUE(View()->GetHorRuler()->isHidden());
    EXPECT_TRUE(View()->GetVerRuler()->isHidden());
    EXPECT_EQ(View()->GetByPointView()->RefreshCount(), 1);
    GetRuntimeData()->SetCalibrationSubDlg(enMultiProcessorsView);
    View()->RefreshWindow(false);
    EXPECT_FALSE(View()->GetLayoutView()->isHidden());
    EXPECT_TRUE(View()->GetByPointView()->isHidden());
    EXPECT_FALSE(View()->GetHorRuler()->isHidden());
    CModuleDataCalibration::m_instance->m_nEditMode = 1;
    GetRuntimeData()->SetCalibrationSubDlg(enSingleProcessorView);
    View()->RefreshWindow(false);
    EXPECT_FALSE(View()->GetByReceiverView()->isHidden());
    EXPECT_FALSE(View()->GetVerRuler()->isHidden());
    EXPECT_EQ(GetRuntimeData()->GetCurInterfaceDlg(), enCalibrationDlg);
}

TEST_F(CalibrationMainView, ControlWheelZoomsWithinItsLimits) {
    ASSERT_NE(MakePage(), nullptr);
    CProcessorLayoutViewDlg* view = View()->GetLayoutView();
    SetScale(view, 9.5);
    Wheel(view, 120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 11.4, 1e-6);
    EXPECT_NEAR(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 11.4, 1e-4);
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x9000u);
    Wheel(view, 120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 11.4, 1e-6) << "refused at 10 and above";

    SetScale(view, 0.09);
    Wheel(view, -120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 0.09, 1e-9) << "refused at 0.1 and below";
    Wheel(view, 120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 0.108, 1e-9);
    // Shift and Control together are a plain wheel: no zoom.
    Wheel(view, 120, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NEAR(view->transform().m11(), 0.108, 1e-9);
}

TEST_F(CalibrationMainView, WholeScreenViewDrawsTheCardsOfTheSelectedSenders) {
    CSender* a = NewSender(4);
    CSender* b = NewSender(4);
    Card(a, 0, 0, 0, 64, 32, 0);
    Card(a, 0, 64, 0, 64, 32, 1);
    Card(b, 1, 10, 100, 200, 60, 0);
    CProcessorLayoutViewDlg* view = DrawWholeScreen();
    ASSERT_NE(view, nullptr);
    QList<QRectF> cards = Cards(view);
    std::sort(cards.begin(), cards.end(), [](const QRectF& x, const QRectF& y) {
        return x.y() != y.y() ? x.y() < y.y() : x.x() < y.x();
    });
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards[0], QRectF(0, 0, 64, 32));
    EXPECT_EQ(cards[1], QRectF(64, 0, 64, 32));
    EXPECT_EQ(cards[2], QRectF(10, 100, 200, 60));

    // Rendered: a card's corner, clear of the sender's name, is its grey
    // over the scene's background; outside the cards the background stays.
    QImage img(260, 200, QImage::Format_RGB32);
    QPainter p(&img);
    view->scene()->render(&p, QRectF(0, 0, 260, 200), QRectF(0, 0, 260, 200));
    p.end();
    const auto blend = [](int c, int bg) { return (c * 200 + bg * 55 + 127) / 255; };
    const QColor inside(img.pixel(13, 103));
    EXPECT_NEAR(inside.red(), blend(193, 17), 2);
    EXPECT_NEAR(inside.green(), blend(198, 17), 2);
    EXPECT_NEAR(inside.blue(), blend(204, 17), 2);
    EXPECT_EQ(QColor(img.pixel(150, 70)), QColor(17, 17, 17));
}

// A card's edges are dashed, 3 pixels on and 2 off, over its grey.
TEST_F(CalibrationMainView, ACardsEdgesAreDashed) {
    QGraphicsScene scene(0, 0, 80, 40);
    scene.setBackgroundBrush(QColor(17, 17, 17));
    scene.addItem(new CProcessorRcvItem(64, 32));
    QImage img(80, 40, QImage::Format_RGB32);
    QPainter p(&img);
    scene.render(&p, QRectF(0, 0, 80, 40), QRectF(0, 0, 80, 40));
    p.end();
    // From x 1 on, past the left edge's own pixel.
    std::string top;
    for (int x = 1; x <= 20; ++x) top += QColor(img.pixel(x, 0)).red() < 100 ? '#' : '.';
    EXPECT_EQ(top, "###..###..###..###..");
}

// A cabinet whose number was taken away keeps the first card it had; the
// view draws only numbered cabinets (regression: it was drawn as a card).
TEST_F(CalibrationMainView, WholeScreenViewSkipsACabinetWhoseNumberWasTakenAway) {
    CSender* a = NewSender(4);
    Card(a, 0, 0, 0, 64, 32, 0);
    CTile* gone = Card(a, 0, 64, 0, 64, 32, 1);
    ASSERT_EQ(gone->GetBeginRcvCnnt(), 1);
    gone->SetConnectionIndex(-1, nullptr);
    CProcessorLayoutViewDlg* view = DrawWholeScreen();
    ASSERT_NE(view, nullptr);
    const QList<QRectF> cards = Cards(view);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0], QRectF(0, 0, 64, 32));
}

// Each sender with cabinets gets its frame, a one-pixel blue line, and its
// name centred on it; a sender without cabinets gets neither.
TEST_F(CalibrationMainView, WholeScreenViewFramesAndNamesOnlySendersWithCabinets) {
    CSender* a = NewSender(4);
    NewSender(4);
    Card(a, 0, 0, 0, 64, 32, 0);
    CProcessorLayoutViewDlg* view = DrawWholeScreen();
    ASSERT_NE(view, nullptr);
    QList<QGraphicsRectItem*> frames;
    QList<QGraphicsSimpleTextItem*> names;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (auto* f = dynamic_cast<QGraphicsRectItem*>(item)) frames << f;
        if (auto* n = dynamic_cast<QGraphicsSimpleTextItem*>(item)) names << n;
    }
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0]->rect(), QRectF(0, 0, 64, 32));
    EXPECT_EQ(frames[0]->pen().color(), QColor(60, 119, 173));
    EXPECT_EQ(frames[0]->pen().width(), 0);
    EXPECT_EQ(frames[0]->brush().style(), Qt::NoBrush);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0]->font().pointSize(), 26);
    // The centre of (0, 0)-(63, 31) by integer halves.
    const QPointF centre = names[0]->mapRectToScene(names[0]->boundingRect()).center();
    EXPECT_NEAR(centre.x(), 31, 0.01);
    EXPECT_NEAR(centre.y(), 15, 0.01);
}

TEST_F(CalibrationMainView, TheCornerBetweenTheScrollBarsIsASquareThatGoesWithThem) {
    ASSERT_NE(MakePage(), nullptr);
    CProcessorLayoutViewDlg* view = View()->GetLayoutView();
    GetRuntimeData()->SetCalibrationSubDlg(enMultiProcessorsView);
    parent->show();
    View()->RefreshWindow(false);
    QCoreApplication::processEvents();
    const auto corner = [view] {
        view->grab();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QLabel*> labels;
        for (QLabel* l : view->findChildren<QLabel*>()) labels << l;
        return labels;
    };
    ASSERT_TRUE(view->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(view->verticalScrollBar()->isVisible());
    QList<QLabel*> labels = corner();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels[0]->isVisible());
    EXPECT_EQ(labels[0]->geometry(), QRect(view->width() - 12, view->height() - 12, 12, 12));
    view->resize(500, 300);
    labels = corner();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->geometry(), QRect(488, 288, 12, 12)) << "follows the view's size";
    // Gone with a bar, and not left behind hidden: one label after rounds.
    for (int round = 0; round < 3; ++round) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QCoreApplication::processEvents();
        EXPECT_TRUE(corner().isEmpty());
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QCoreApplication::processEvents();
        EXPECT_EQ(corner().size(), 1);
    }
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// Shift and the wheel scroll sideways by the notch times the scale; a
// scroll that moves the stored start point redraws the rulers, one that
// leaves it where it was does not.
TEST_F(CalibrationMainView, ShiftWheelScrollsSidewaysAndMovesTheRulers) {
    ASSERT_NE(MakePage(), nullptr);
    CProcessorLayoutViewDlg* view = View()->GetLayoutView();
    view->resize(800, 600);
    SetScale(view, 0.5);
    QScrollBar* bar = view->horizontalScrollBar();
    bar->setValue(100);
    host.refreshes.clear();
    Wheel(view, -120, Qt::ShiftModifier);
    EXPECT_EQ(bar->value(), 160);
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x8000u);
    Wheel(view, 240, Qt::ShiftModifier);
    EXPECT_EQ(bar->value(), 40);
    host.refreshes.clear();
    view->ScrollMove();
    EXPECT_TRUE(host.refreshes.isEmpty());
}

}  // namespace
}  // namespace calitest
