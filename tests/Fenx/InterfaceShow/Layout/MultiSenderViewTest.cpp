// The multi-sender plane: one block per sender with cabinets, dragging a
// block writes its sender's offset, and the mouse and wheel rules of the
// view; the whole view switching between the plane and the scroll area.
#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "ConfigData.h"
#include "CustomProcessorItem.h"
#include "DesignBackground.h"
#include "LayoutProcessorsView.h"
#include "PageFixture.h"
#include "SenderBackUpView.h"
#include "SenderTypeView.h"
#include "SenderViewArea.h"
#include "SenderWholeView.h"

using namespace layouttest;

namespace {

// Drives the multi-sender plane through real Qt events and direct calls, then checks the sender
// offsets, the current sender, the stored view state and the refresh masks the host received. Most
// tests add senders and tiles first and then call Plane(), which builds the page, selects the
// multi-sender layout and shows the view. Mouse() and Wheel() deliver their events at once, so the
// results can be read on the next line. Items() hands back the blocks in sender order. The view is
// a member because the helpers share it, and it must be gone before the base fixture is torn down.
class MultiSenderView : public CPageFixture {
protected:
    void SetUp() override {
        CPageFixture::SetUp();
        GetConfigData()->SetEnableAttraction(true);
        // The snapping test depends on this distance of 5; another value would change which of its
        // steps snap.
        GetConfigData()->SetAttractionDistance(5, 1.0);
    }
    void TearDown() override {
        // The member would otherwise live until the fixture's destructor, after the base TearDown,
        // and the view would outlast the page and data it works on.
        view.reset();
        CPageFixture::TearDown();
    }
    CLayoutProcessorsView* Plane() {
        // A null return means there is no view, so callers assert on it before they touch the view
        // member.
        if (!MakePage()) return nullptr;
        GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
        GetRuntimeData()->SetDesignSubDlg(enMultiSendersLayout);
        view = std::make_unique<CLayoutProcessorsView>(nullptr);
        // With no zoom and the scroll bars at 0, viewport points equal scene points, which lets
        // the tests use block coordinates directly for clicks and pixels.
        view->resize(600, 400);
        view->show();
        view->RefreshWindow();
        // Drops the refreshes caused by building the view, so a test sees only those it triggers
        // itself.
        host.refreshes.clear();
        return view.get();
    }
    // The position in this list is not the sender index: a sender without cabinets has no block,
    // so entry 1 may belong to sender 2. The list is read from the scene again at each call.
    QList<CCustomProcessorItem*> Items() {
        QList<CCustomProcessorItem*> out;
        for (QGraphicsItem* i : view->scene()->items(Qt::AscendingOrder))
            if (auto* p = dynamic_cast<CCustomProcessorItem*>(i)) out << p;
        // The scene returns items in stacking order, which changes when a selection raises a
        // block; sorting by the bound index keeps the entries stable. An unbound block has index
        // -1 and would come first.
        std::sort(out.begin(), out.end(), [](CCustomProcessorItem* a, CCustomProcessorItem* b) {
            return a->BoundIndex() < b->BoundIndex();
        });
        return out;
    }
    // As in Qt, button is the one that caused the event and held is the state after it: a move
    // passes NoButton with the left button held, a release passes NoButton as held.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), button, held, mods);
        QApplication::sendEvent(view->viewport(), &e);
    }
    // The delta goes into the angle delta, with the pixel delta left empty; 120 is one notch of a
    // common wheel.
    void Wheel(int delta, Qt::KeyboardModifiers mods) {
        const QPoint at(100, 100);
        QWheelEvent e(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &e);
    }
    std::unique_ptr<CLayoutProcessorsView> view;
};

TEST_F(MultiSenderView, OneBlockPerSenderWithCabinets) {
    CSender* a = AddSender(4);
    AddSender(4);  // no cabinets: no block
    CSender* c = AddSender(4);
    AddTile(a, 0, 10, 20, 200, 100);
    AddTile(c, 1, 40, 0, 120, 60);
    c->SetOffset(QSize(260, 150));
    sender.At(2).name = "C";
    ASSERT_NE(Plane(), nullptr);
    // The plane has a fixed size, far larger than the two blocks need.
    EXPECT_EQ(view->sceneRect(), QRectF(0, 0, 131072, 16384));
    EXPECT_EQ(view->scene()->backgroundBrush().color(), QColor(17, 17, 17));
    const QList<CCustomProcessorItem*> items = Items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->pos(), QPointF(10, 20));
    EXPECT_EQ(items[0]->rect(), QRectF(0, 0, 200, 100));
    EXPECT_TRUE(items[0]->isSelected()) << "the current sender";
    EXPECT_EQ(items[0]->zValue(), 300);
    // A block stands at its sender's offset plus the corner of its cabinets: 260 + 40 = 300 and
    // 150 + 0 = 150.
    EXPECT_EQ(items[1]->pos(), QPointF(300, 150));
    // The selected block is raised to 300 and the others stay at 200, so it is drawn on top where
    // blocks overlap.
    EXPECT_EQ(items[1]->zValue(), 200);
    // The number follows the sender's place in the project, the third, not the block's place among
    // the two shown.
    EXPECT_EQ(items[1]->GetTextName(), "Processor 3");

    // The grab shows each block at its sender's offset and bound.
    const QImage image = view->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(16, 26), QColor(115, 130, 120)) << "selected block";
    EXPECT_EQ(image.pixelColor(306, 156), QColor(175, 185, 175));
    // Near the far corner of the first block, which spans 10 to 210 across and 20 to 120 down, so
    // the painted size is checked as well as the position.
    EXPECT_EQ(image.pixelColor(205, 116), QColor(115, 130, 120));
    EXPECT_EQ(image.pixelColor(415, 205), QColor(175, 185, 175));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(17, 17, 17));
    EXPECT_EQ(image.pixelColor(250, 200), QColor(17, 17, 17)) << "between the blocks";
    EXPECT_EQ(image.pixelColor(430, 160), QColor(17, 17, 17)) << "right of the last block";
}

TEST_F(MultiSenderView, DraggingWritesTheOffsetAtEveryStep) {
    CSender* a = AddSender(4);
    AddTile(a, 0, 30, 10, 100, 50);
    ASSERT_NE(Plane(), nullptr);
    CCustomProcessorItem* item = Items().value(0);
    ASSERT_NE(item, nullptr);
    // The centre of the block: 30 + 100 / 2 and 10 + 50 / 2.
    const QPoint start(80, 35);
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, start + QPoint(40, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(a->GetOffset(), QSize(40, 20));
    // Each step counts from the press point, not from the last move, so the offset becomes 70, 5
    // and not the sum of both moves.
    Mouse(QEvent::MouseMove, start + QPoint(70, 5), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(a->GetOffset(), QSize(70, 5));
    // The item's position includes the cabinets' own corner: 70 + 30 = 100 and 5 + 10 = 15.
    EXPECT_EQ(item->pos(), QPointF(100, 15));
    EXPECT_EQ(host.Masks().last(), 0x800u);
    // Past the left and top edges the corner stops at 0.
    Mouse(QEvent::MouseMove, start + QPoint(-200, -100), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(item->pos(), QPointF(0, 0));
    // Only the block's corner is held at 0. The offset is that corner less the cabinets' own, 0 -
    // 30 and 0 - 10, so a negative offset is valid.
    EXPECT_EQ(a->GetOffset(), QSize(-30, -10));
    Mouse(QEvent::MouseButtonRelease, start + QPoint(-200, -100), Qt::LeftButton, Qt::NoButton);
}

TEST_F(MultiSenderView, ANeighbourWithinTheDistanceSnaps) {
    CSender* a = AddSender(4);
    CSender* b = AddSender(4);
    AddTile(a, 0, 0, 0, 100, 100);
    AddTile(b, 0, 0, 0, 50, 50);
    b->SetOffset(QSize(300, 0));
    ASSERT_NE(Plane(), nullptr);
    CCustomProcessorItem* item = Items().value(1);
    ASSERT_NE(item, nullptr);
    // Setting the position directly takes the same path to the offset as a drag, without mouse
    // events.
    item->setPos(110, 0);  // far from the first sender before the step
    EXPECT_EQ(b->GetOffset(), QSize(110, 0));
    // 102 is only 3 from the edge at 99, yet it does not snap, because the reach is measured from
    // the area before the step: 110 - 5 = 105.
    item->setPos(102, 0);  // its area at 110 grown by 5 does not reach the first block
    EXPECT_EQ(b->GetOffset(), QSize(102, 0));
    // The area before this step starts at 102, and 102 - 5 = 97 reaches into the neighbour.
    item->setPos(101, 0);  // now within: the left edge snaps onto the neighbour's right edge
    // The edge is the last column the neighbour covers, 0 + 100 - 1 = 99, not 100.
    EXPECT_EQ(b->GetOffset(), QSize(99, 0));
    EXPECT_EQ(item->pos(), QPointF(99, 0));
}

TEST_F(MultiSenderView, ClicksAndSelection) {
    CSender* a = AddSender(4);
    CSender* b = AddSender(4);
    AddTile(a, 0, 0, 0, 100, 100);
    AddTile(b, 0, 0, 0, 100, 100);
    b->SetOffset(QSize(200, 0));
    ASSERT_NE(Plane(), nullptr);
    // Inside the second block, which spans 200 to 300 across.
    Mouse(QEvent::MouseButtonPress, QPoint(250, 50), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(250, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Project().GetCurSenderIndex(), 1);
    EXPECT_TRUE(Items()[1]->isSelected());
    EXPECT_EQ(Items()[1]->zValue(), 300);
    EXPECT_EQ(Items()[0]->zValue(), 200);
    EXPECT_TRUE(host.Masks().contains(0x800));

    // Empty space and Ctrl keep the selection.
    Mouse(QEvent::MouseButtonPress, QPoint(150, 300), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(150, 300), Qt::LeftButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton,
          Qt::ControlModifier);
    Mouse(QEvent::MouseButtonRelease, QPoint(50, 50), Qt::LeftButton, Qt::NoButton,
          Qt::ControlModifier);
    EXPECT_TRUE(Items()[1]->isSelected());
    EXPECT_FALSE(Items()[0]->isSelected());

    // A locked page takes no clicks.
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    // This point lies in the first block, so an accepted click would make sender 0 current.
    Mouse(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(50, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Project().GetCurSenderIndex(), 1);
}

TEST_F(MultiSenderView, RightReleaseEndsViewMoveMode) {
    AddTile(AddSender(4), 0, 0, 0, 100, 100);
    ASSERT_NE(Plane(), nullptr);
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    QEvent enter(QEvent::Enter);  // the pointer comes in: hand scrolling
    // The mode set above reaches the view's drag mode with this event, which goes to the view
    // itself and not to its viewport.
    QApplication::sendEvent(view.get(), &enter);
    EXPECT_EQ(view->dragMode(), QGraphicsView::ScrollHandDrag);
    // While the view is not interactive, a drag scrolls the plane and cannot move a block or write
    // an offset.
    EXPECT_FALSE(view->isInteractive());
    Mouse(QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(300, 300), Qt::LeftButton, Qt::NoButton);
    // A left click is part of hand scrolling, so it neither ends the mode nor refreshes anything.
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_ViewMove);
    EXPECT_TRUE(host.refreshes.isEmpty());
    // The release alone ends the mode; no right press has to come before it.
    Mouse(QEvent::MouseButtonRelease, QPoint(300, 300), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x1000});
    EXPECT_EQ(view->dragMode(), QGraphicsView::RubberBandDrag);
    EXPECT_TRUE(view->isInteractive());
}

TEST_F(MultiSenderView, ZoomStaysBetweenATenthAndTen) {
    AddTile(AddSender(4), 0, 0, 0, 100, 100);
    ASSERT_NE(Plane(), nullptr);
    Wheel(120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 1.2, 1e-9);
    EXPECT_NEAR(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 1.2f, 1e-6);
    // The order counts here: one zoom step sends 0x8000 first and 0x1000 second.
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x8000, 0x1000}));
    // Set directly on the view, so the limit is reached without many wheel steps.
    view->setTransform(QTransform::fromScale(10, 10));
    host.refreshes.clear();
    Wheel(120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->transform().m11(), 10);
    // A step that would give 12 is dropped whole: the scale stays and nobody is told to refresh.
    EXPECT_TRUE(host.refreshes.isEmpty());
    Wheel(-120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 10 / 1.2, 1e-9);
    view->setTransform(QTransform::fromScale(0.1, 0.1));
    Wheel(-120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->transform().m11(), 0.1);
    Wheel(120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 0.12, 1e-9);

    // Shift scrolls sideways by the delta times the scale.
    view->setTransform(QTransform());
    // Starts away from 0 so that the bar has room in both directions.
    view->horizontalScrollBar()->setValue(500);
    Wheel(-120, Qt::ShiftModifier);
    // A negative delta moves right: 500 + 120 x 1 = 620.
    EXPECT_EQ(view->horizontalScrollBar()->value(), 620);
    EXPECT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewStartPt(nullptr).x(), 620);
}

TEST_F(MultiSenderView, NameSizeFollowsTheWidth) {
    EXPECT_EQ(CCustomProcessorItem::NameFontSize(10), 10);
    // The fraction is cut, not rounded, so 10.7 still gives 10.
    EXPECT_EQ(CCustomProcessorItem::NameFontSize(10.7), 10);
    EXPECT_EQ(CCustomProcessorItem::NameFontSize(300), 40);
    CSender* a = AddSender(4);
    CSender* b = AddSender(4);
    AddTile(a, 0, 0, 0, 40, 40);
    AddTile(b, 0, 0, 0, 300, 100);
    b->SetOffset(QSize(100, 0));
    a->SetSenderName("A name far too wide for its block");
    b->SetSenderName("B");
    ASSERT_NE(Plane(), nullptr);
    // Makes the blocks paint before their tool tips are read.
    view->viewport()->grab();
    EXPECT_EQ(Items()[0]->toolTip(), "A name far too wide for its block");
    // A name that fits its block leaves the tool tip empty; only one too wide for it is offered in
    // full there.
    EXPECT_TRUE(Items()[1]->toolTip().isEmpty());
}

TEST_F(MultiSenderView, ASenderDeletedBeforeTheRebuildIsNeverTouched) {
    CSender* a = AddSender(4);
    CSender* b = AddSender(4);
    AddTile(a, 0, 0, 0, 100, 100);
    AddTile(b, 0, 0, 0, 100, 100);
    b->SetOffset(QSize(200, 0));
    ASSERT_NE(Plane(), nullptr);
    // The view is not refreshed after the deletion, so this block stays in the scene and the
    // pointer stays valid while its sender is gone.
    CCustomProcessorItem* gone = Items()[0];
    Project().DeleteSender(a->GetId());
    CSender* fresh = AddSender(4);  // may take the freed sender's place in memory
    EXPECT_EQ(gone->BoundIndex(), -1);
    gone->setPos(50, 50);
    // A block still holding the old sender's address could write its move here, if the new sender
    // got the same memory.
    EXPECT_EQ(fresh->GetOffset(), QSize(0, 0));
    EXPECT_EQ(b->GetOffset(), QSize(200, 0));
    const QImage image = view->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(60, 60), QColor(17, 17, 17)) << "an unbound block paints nothing";
    // Read after the deletion and the addition, since either may change the current index.
    const int current = Project().GetCurSenderIndex();
    host.refreshes.clear();
    gone->setSelected(true);
    EXPECT_EQ(Project().GetCurSenderIndex(), current);
    EXPECT_TRUE(host.refreshes.isEmpty());
}

// The item's three constructors: rounded corners from a floating
// rectangle, truncated values from four coordinates, and every one movable,
// selectable and reporting its moves.
TEST_F(MultiSenderView, ItemConstructorsRoundOrTruncate) {
    const CCustomProcessorItem rounded(QRectF(0.5, 1.4, 10.2, 5.5));
    EXPECT_EQ(rounded.pos(), QPointF(1, 1));
    // The size is the distance between the rounded corners, 11 - 1 = 10 and 7 - 1 = 6; the
    // rectangle itself starts at 0, 0 because the position carries the corner.
    EXPECT_EQ(rounded.rect(), QRectF(0, 0, 10, 6)) << "right 10.7 gives 11, bottom 6.9 gives 7";
    const CCustomProcessorItem cut(2.9, 3.9, 10.9, 5.9);
    EXPECT_EQ(cut.pos(), QPointF(2, 3));
    // Width and height are cut on their own. Cutting the far corner instead, 13.8 to 13 and 9.8 to
    // 9, would give 11 by 6.
    EXPECT_EQ(cut.rect(), QRectF(0, 0, 10, 5));
    // A margin of 4 on every side: 10 + 8 = 18 and 5 + 8 = 13.
    EXPECT_EQ(cut.boundingRect(), QRectF(-4, -4, 18, 13));
    // Qt reports position changes to an item only with ItemSendsGeometryChanges set; without it a
    // move would give no notice from which to write the offset.
    const QGraphicsItem::GraphicsItemFlags flags = QGraphicsItem::ItemIsMovable |
                                                   QGraphicsItem::ItemIsSelectable |
                                                   QGraphicsItem::ItemSendsGeometryChanges;
    for (const CCustomProcessorItem* item : {&rounded, &cut}) EXPECT_EQ(item->flags(), flags);
    EXPECT_EQ(CCustomProcessorItem().flags(), flags);
}

// Scrolling the plane stores the start point and refreshes the rulers only
// when the stored point changed; the scroll area scrolls by the wheel delta
// and by 10 for each of the backup table's edge signals.
TEST_F(MultiSenderView, ScrollTrackingAndTheScrollArea) {
    AddTile(AddSender(4), 0, 0, 0, 4000, 4000);
    ASSERT_NE(Plane(), nullptr);
    view->verticalScrollBar()->setValue(70);
    EXPECT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewStartPt(nullptr).y(), 70);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x8000});
    host.refreshes.clear();
    // Called by hand because a scroll bar set to the value it already has emits no signal.
    view->ScrollMoved();  // the same point again
    EXPECT_TRUE(host.refreshes.isEmpty());

    GetRuntimeData()->SetDesignSubDlg(enBackupSenders);
    CSenderViewArea area(nullptr);
    area.resize(300, 100);
    // Much taller than the area's 100, so the values below stay inside the bar's range and are not
    // clamped.
    area.widget()->setMinimumHeight(2000);
    area.show();
    area.RefreshWindow();
    QScrollBar* bar = area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 200);
    bar->setValue(100);
    QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -60), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&area, &wheel);
    // A wheel delta of -60 scrolls down by the same amount: 100 + 60.
    EXPECT_EQ(bar->value(), 160);
    emit area.GetBackupView()->ScrollUp();
    EXPECT_EQ(bar->value(), 150);
    emit area.GetBackupView()->ScrollDown();
    emit area.GetBackupView()->ScrollDown();
    // Two signals of 10 each from 150.
    EXPECT_EQ(bar->value(), 170);
}

TEST_F(MultiSenderView, WholeViewShowsThePlaneOnlyInTheLayoutView) {
    CSender* a = AddSender(4);
    AddSender(4);
    AddTile(a, 0, 0, 0, 100, 100);
    ASSERT_NE(MakePage(), nullptr);
    // Must come before the whole view is built, since it is shown below without a RefreshWindow()
    // call.
    GetRuntimeData()->SetDesignSubDlg(enMultiSendersLayout);
    CSenderWholeView whole(nullptr);
    whole.resize(600, 400);
    whole.show();
    // isHidden() reads the widget's own state, whereas isVisible() also depends on its parents.
    EXPECT_FALSE(whole.GetProcessorsView()->isHidden());
    EXPECT_TRUE(whole.GetViewArea()->isHidden());
    // The second sender has no cabinets and so no block.
    EXPECT_EQ(whole.GetProcessorsView()->scene()->items().size(), 1);
    whole.SetScale(2.0f);
    EXPECT_DOUBLE_EQ(whole.GetProcessorsView()->transform().m11(), 2.0);

    GetRuntimeData()->SetDesignSubDlg(enBackupSenders);
    // The pages are checked only after this call, which applies the changed sub-dialog to the
    // view.
    whole.RefreshWindow();
    EXPECT_TRUE(whole.GetProcessorsView()->isHidden());
    EXPECT_FALSE(whole.GetViewArea()->isHidden());
    EXPECT_FALSE(whole.GetViewArea()->GetBackupView()->isHidden());
    EXPECT_TRUE(whole.GetViewArea()->GetTypeView()->isHidden());
    whole.SetScale(0.5f);
    EXPECT_DOUBLE_EQ(whole.GetProcessorsView()->transform().m11(), 2.0) << "only the plane zooms";
    GetRuntimeData()->SetDesignSubDlg(enSenderTypeInfo);
    whole.RefreshWindow();
    EXPECT_TRUE(whole.GetViewArea()->GetBackupView()->isHidden());
    EXPECT_FALSE(whole.GetViewArea()->GetTypeView()->isHidden());
}

}  // namespace
