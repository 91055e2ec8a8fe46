// What the cabinet view draws, and how clicks, the rubber band, Control+A
// and double clicks select cabinets.
#include <QApplication>
#include <QGraphicsScene>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "DesignBackground.h"
#include "HuecraftFixture.h"
#include "HuecraftTileItem.h"
#include "HuecraftView.h"
#include "HuecraftViewDlg.h"

namespace huecrafttest {
namespace {

class HuecraftViewMouse : public CHuecraftFixture {
protected:
    void SetUp() override {
        CHuecraftFixture::SetUp();
        ASSERT_NE(MakePage(), nullptr);
        view = page->GetViewDlg()->GetView();
        parent->resize(1200, 700);
        parent->show();
        page->setGeometry(0, 0, 1200, 700);
        page->show();
        QApplication::processEvents();
        Runtime().SetAllDisselected(kPage);
    }
    QList<CHuecraftTileItem*> Items() {
        QList<CHuecraftTileItem*> out;
        for (QGraphicsItem* i : view->GetScene()->items(Qt::AscendingOrder)) {
            if (i->type() == CHuecraftTileItem::Type) out << static_cast<CHuecraftTileItem*>(i);
        }
        std::sort(out.begin(), out.end(), [](CHuecraftTileItem* a, CHuecraftTileItem* b) {
            return a->pos().x() < b->pos().x();
        });
        return out;
    }
    // Two senders of two cabinets each, the second sender 1000 pixels right.
    void TwoSenders() {
        CSender* a = AddSender();
        CSender* b = AddSender();
        b->SetOffset(QSize(1000, 0));
        tiles << AddTile(a, 0, QRect(0, 0, 100, 100), 0)
              << AddTile(a, 0, QRect(100, 0, 100, 100), 1)
              << AddTile(b, 1, QRect(0, 0, 100, 100), 0)
              << AddTile(b, 1, QRect(100, 0, 100, 100), 1);
        for (CTile* t : tiles) t->SetTileGamutStatus(1);
        Runtime().SetSenderSelected(kPage, 0);
        Runtime().SetSenderSelected(kPage, 1);
    }
    QPoint At(QPointF scene) { return view->mapFromScene(scene); }

    CHuecraftView* view = nullptr;
    QList<CTile*> tiles;
};

TEST_F(HuecraftViewMouse, OnlineSelectedSendersAreDrawnAtTheirOffsets) {
    TwoSenders();
    tiles[3]->SetTileGamutStatus(0);
    tiles[1]->SetSelected(true, kPage, -1);
    view->DrawWholeView();
    QList<CHuecraftTileItem*> items = Items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[2]->pos(), QPointF(1000, 0));
    EXPECT_EQ(items[2]->rect(), QRectF(0, 0, 100, 100));
    EXPECT_TRUE(items[1]->isSelected());
    EXPECT_FALSE(items[3]->flags() & QGraphicsItem::ItemIsSelectable);

    sender.At(1).online = false;
    view->DrawWholeView();
    EXPECT_EQ(Items().size(), 2);
    // Online but not selected on the page: not drawn either.
    sender.At(1).online = true;
    Runtime().SetAllDisselected(kPage);
    Runtime().SetSenderSelected(kPage, 0);
    view->DrawWholeView();
    EXPECT_EQ(Items().size(), 2);
}

TEST_F(HuecraftViewMouse, ClicksAndTheRubberBandSelectOnceTheScreenIsKnown) {
    TwoSenders();
    view->DrawWholeView();
    // Before the screen information is read the press does nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({50, 50}));
    EXPECT_FALSE(tiles[0]->IsSelected(kPage));

    Runtime().SetGotScreenInfo(true);
    view->DrawWholeView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({50, 50}));
    EXPECT_TRUE(tiles[0]->IsSelected(kPage));
    // Control adds the other cabinet, and a second Control click drops it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, At({150, 50}));
    EXPECT_TRUE(tiles[0]->IsSelected(kPage));
    EXPECT_TRUE(tiles[1]->IsSelected(kPage));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, At({150, 50}));
    EXPECT_FALSE(tiles[1]->IsSelected(kPage));

    // A drag from empty canvas over the second sender selects its two.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({990, 150}));
    QMouseEvent move(QEvent::MouseMove, At({1150, 50}), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({1150, 50}));
    EXPECT_FALSE(tiles[0]->IsSelected(kPage));
    EXPECT_TRUE(tiles[2]->IsSelected(kPage));
    EXPECT_TRUE(tiles[3]->IsSelected(kPage));
    EXPECT_TRUE(host.Masks().contains(0x800));
}

TEST_F(HuecraftViewMouse, ControlASelectsAllAndADoubleClickTheBatch) {
    TwoSenders();
    Runtime().SetGotScreenInfo(true);
    view->DrawWholeView();
    host.refreshes.clear();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(tiles[3]->IsSelected(kPage));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x5800}));

    view->DrawWholeView();
    host.refreshes.clear();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({50, 50}));
    EXPECT_TRUE(bright.calls.contains("SelectSameBatch"));
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x4800u);
    EXPECT_TRUE(host.refreshes.last().relayed);
}

// The redraw's own selections ask for the side panel once per selected
// cabinet (through the item), not again through the scene.
TEST_F(HuecraftViewMouse, ARedrawAsksOnlyThroughItsItems) {
    TwoSenders();
    Runtime().SetGotScreenInfo(true);
    tiles[1]->SetSelected(true, kPage, -1);
    host.refreshes.clear();
    view->DrawWholeView();
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x800}));
}

// A rubber band that ends 2 pixels short of a cabinet still catches it.
TEST_F(HuecraftViewMouse, TheRubberBandReachesTwoPixelsFurther) {
    TwoSenders();
    Runtime().SetGotScreenInfo(true);
    view->DrawWholeView();
    ASSERT_FLOAT_EQ(float(view->transform().m11()), 1.0f);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({50, 102}));
    QMouseEvent move(QEvent::MouseMove, At({60, 110}), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({60, 110}));
    EXPECT_TRUE(tiles[0]->IsSelected(kPage));
    EXPECT_FALSE(tiles[1]->IsSelected(kPage));
}

// A read-only page lets no click select; a double click on empty canvas
// asks for no batch; hand mode turns the view's interaction off on entry.
TEST_F(HuecraftViewMouse, ReadOnlyEmptyAndHandModeClicks) {
    TwoSenders();
    Runtime().SetGotScreenInfo(true);
    view->DrawWholeView();
    GetConfigData()->SetInterfaceReadOnly(enColorBrightDlg, true);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({50, 50}));
    EXPECT_FALSE(tiles[0]->IsSelected(kPage));
    GetConfigData()->SetInterfaceReadOnly(enColorBrightDlg, false);

    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({500, 500}));
    EXPECT_FALSE(bright.calls.contains("SelectSameBatch"));

    Runtime().SetSpecialOpType(eSot_ViewMove);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(view, &enter);
    EXPECT_FALSE(view->isInteractive());
    EXPECT_EQ(view->dragMode(), QGraphicsView::ScrollHandDrag);
    Runtime().SetSpecialOpType(eSot_Normal);
    QApplication::sendEvent(view, &enter);
    EXPECT_TRUE(view->isInteractive());
}

// Shift and the wheel scroll sideways by the notch times the scale, and
// a resize tells the zoom fitting the view's size.
TEST_F(HuecraftViewMouse, ShiftWheelScrollsByTheScaleAndResizeKeepsTheSize) {
    page->GetViewDlg()->SetScale(2.0f);
    view->horizontalScrollBar()->setValue(1000);
    const QPointF at(50, 50);
    QWheelEvent e(at, view->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120),
                  Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &e);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 1240);

    view->resize(640, 360);
    EXPECT_EQ(Runtime().GetDesignBackground()->GetClientRect(), QRect(0, 0, 640, 360));
}

TEST_F(HuecraftViewMouse, ARightClickLeavesHandMode) {
    Runtime().SetSpecialOpType(eSot_ViewMove);
    QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(60, 60), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    EXPECT_EQ(Runtime().GetSpecialOpType(), eSot_Normal);
    EXPECT_TRUE(host.Masks().contains(0x1000));
}

// Selected cabinets are stacked above the others.
TEST_F(HuecraftViewMouse, SelectedCabinetsLieAboveTheOthers) {
    TwoSenders();
    tiles[1]->SetSelected(true, kPage, -1);
    view->DrawWholeView();
    QList<CHuecraftTileItem*> items = Items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->zValue(), 200);
    EXPECT_EQ(items[1]->zValue(), 300);
    EXPECT_EQ(items[2]->zValue(), 200);
}

// Either scroll bar moving gives the design background the start point of
// both and asks the rulers to follow.
TEST_F(HuecraftViewMouse, ScrollingStoresTheStartPointForTheRulers) {
    ASSERT_GT(view->verticalScrollBar()->maximum(), 300);
    view->horizontalScrollBar()->setValue(200);
    host.refreshes.clear();
    view->verticalScrollBar()->setValue(300);
    EXPECT_EQ(Runtime().GetDesignBackground()->GetViewStartPt(nullptr), QPoint(200, 300));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x8000}));
}

// A selection the scene reports asks for the side panel only once the
// screen information has been read (the item itself asks in both cases).
TEST_F(HuecraftViewMouse, SceneSelectionsAskForTheSidePanelOnceTheScreenIsKnown) {
    TwoSenders();
    view->DrawWholeView();
    host.refreshes.clear();
    Items()[0]->setSelected(true);
    const int before = host.Masks().count(0x800);
    Items()[0]->setSelected(false);
    Runtime().SetGotScreenInfo(true);
    host.refreshes.clear();
    Items()[0]->setSelected(true);
    EXPECT_EQ(host.Masks().count(0x800), before + 1);
}

// The rubber band is painted with a green edge over a half-transparent blue
// fill, and goes when the button is released.
TEST_F(HuecraftViewMouse, TheRubberBandIsPaintedWhileTheButtonIsHeld) {
    TwoSenders();
    Runtime().SetGotScreenInfo(true);
    view->DrawWholeView();
    ASSERT_FLOAT_EQ(float(view->transform().m11()), 1.0f);
    const QPoint from = At({400, 300}), to = At({500, 380});
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QImage shot = view->viewport()->grab().toImage();
    // The rectangle runs from 2 pixels before the press to 2 after the
    // mouse: its left edge at from.x - 2.
    EXPECT_EQ(shot.pixelColor(from.x() - 2, from.y() + 40), QColor(100, 200, 100));
    // Fill (98, 140, 185) at alpha 128 over the scene's (17, 17, 17):
    // 17 + (c - 17) * 128 / 255 gives about 58, 79 and 101.
    const QColor fill = shot.pixelColor(from.x() + 50, from.y() + 40);
    EXPECT_NEAR(fill.red(), 58, 2);
    EXPECT_NEAR(fill.green(), 79, 2);
    EXPECT_NEAR(fill.blue(), 101, 2);

    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    // A press somewhere else shows no band before the mouse moves.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({700, 500}));
    shot = view->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(from.x() + 50, from.y() + 40), QColor(17, 17, 17));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({700, 500}));
}

// Before the screen information is read, hand mode still drags the canvas.
TEST_F(HuecraftViewMouse, HandDraggingWorksBeforeTheScreenIsKnown) {
    Runtime().SetSpecialOpType(eSot_ViewMove);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(view, &enter);
    ASSERT_EQ(view->dragMode(), QGraphicsView::ScrollHandDrag);
    view->horizontalScrollBar()->setValue(500);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    QMouseEvent move(QEvent::MouseMove, QPoint(400, 300), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    EXPECT_EQ(view->horizontalScrollBar()->value(), 600);
}

// A double click with the right button held asks for no batch, though a
// selection is there (Control keeps it through the base handling).
TEST_F(HuecraftViewMouse, ADoubleClickWithTheRightButtonHeldSelectsNoBatch) {
    TwoSenders();
    Runtime().SetGotScreenInfo(true);
    view->DrawWholeView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({50, 50}));
    ASSERT_TRUE(tiles[0]->IsSelected(kPage));
    view->DrawWholeView();
    QMouseEvent both(QEvent::MouseButtonDblClick, At({50, 50}), Qt::LeftButton,
                     Qt::LeftButton | Qt::RightButton, Qt::ControlModifier);
    QApplication::sendEvent(view->viewport(), &both);
    ASSERT_FALSE(view->GetScene()->selectedItems().isEmpty());
    EXPECT_FALSE(bright.calls.contains("SelectSameBatch"));
    QMouseEvent left(QEvent::MouseButtonDblClick, At({50, 50}), Qt::LeftButton, Qt::LeftButton,
                     Qt::ControlModifier);
    QApplication::sendEvent(view->viewport(), &left);
    EXPECT_TRUE(bright.calls.contains("SelectSameBatch"));
}

// The watermark sits 20 pixels in from the view's lower right corner.
TEST_F(HuecraftViewMouse, TheWatermarkSitsTwentyPixelsFromTheLowerRightCorner) {
    const QImage mark = QImage(":/WaterMark_Level.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(mark.isNull());
    // The most opaque pixel of the picture, laid over the scene's
    // (17, 17, 17): c * a / 255 + 17 * (255 - a) / 255.
    QPoint best(0, 0);
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (qAlpha(mark.pixel(x, y)) > qAlpha(mark.pixel(best))) best = QPoint(x, y);
    const QRgb p = mark.pixel(best);
    const int a = qAlpha(p);
    ASSERT_GT(a, 64);
    const auto over = [a](int c) { return (c * a + 17 * (255 - a)) / 255.0; };
    const QImage shot = view->viewport()->grab().toImage();
    const QPoint at(view->width() - mark.width() - 20 + best.x(),
                    view->height() - mark.height() - 20 + best.y());
    ASSERT_TRUE(shot.rect().contains(at));
    const QColor got = shot.pixelColor(at);
    EXPECT_NEAR(got.red(), over(qRed(p)), 2);
    EXPECT_NEAR(got.green(), over(qGreen(p)), 2);
    EXPECT_NEAR(got.blue(), over(qBlue(p)), 2);
}

// After a zoom the anchor goes back to the view's centre; other modifier
// mixes neither zoom nor scroll sideways, and Control+Shift+A selects
// nothing.
TEST_F(HuecraftViewMouse, ZoomRestoresTheCentreAnchorAndModifiersMustBeExact) {
    view->horizontalScrollBar()->setValue(1000);
    view->verticalScrollBar()->setValue(500);
    const QPoint at(50, 50);
    const auto wheel = [this, at](Qt::KeyboardModifiers mods) {
        QWheelEvent e(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &e);
    };
    wheel(Qt::ControlModifier);
    ASSERT_NEAR(view->transform().m11(), 1.2, 1e-6);
    EXPECT_EQ(view->transformationAnchor(), QGraphicsView::AnchorViewCenter);

    const int h = view->horizontalScrollBar()->value();
    wheel(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NEAR(view->transform().m11(), 1.2, 1e-6);
    EXPECT_NE(view->horizontalScrollBar()->value(), h - int(120 * 1.2f));

    host.refreshes.clear();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(host.Masks().contains(0x5800));
}

// A press with the right button held is ignored in the normal mode: the
// scene does not clear the selection for it.
TEST_F(HuecraftViewMouse, ARightPressLeavesTheSelection) {
    TwoSenders();
    Runtime().SetGotScreenInfo(true);
    view->DrawWholeView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, At({50, 50}));
    view->DrawWholeView();
    ASSERT_FALSE(view->GetScene()->selectedItems().isEmpty());
    QMouseEvent press(QEvent::MouseButtonPress, At({500, 500}), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    EXPECT_FALSE(view->GetScene()->selectedItems().isEmpty());
    EXPECT_TRUE(tiles[0]->IsSelected(kPage));
}

// Leaving hand mode with the right button gives the view back its clicks.
TEST_F(HuecraftViewMouse, LeavingHandModeMakesTheViewInteractiveAgain) {
    Runtime().SetSpecialOpType(eSot_ViewMove);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(view, &enter);
    ASSERT_FALSE(view->isInteractive());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(60, 60), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    EXPECT_TRUE(view->isInteractive());
    EXPECT_EQ(view->dragMode(), QGraphicsView::NoDrag);
}

}  // namespace
}  // namespace huecrafttest
