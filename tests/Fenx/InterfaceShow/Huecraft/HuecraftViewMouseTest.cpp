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

}  // namespace
}  // namespace huecrafttest
