// The canvas's keys and mouse through the real view: key presses and clicks
// on the viewport in each special operation, and the project afterwards.
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "CustomItemGroup.h"
#include "CustomRectItem.h"
#include "NullCaliBlendlineLogic.h"
#include "ToolBarFixture.h"
#include "ToolButton.h"

using namespace layouttest;

namespace {

class CanvasInput : public CToolBarFixture {
protected:
    void SetUp() override {
        CToolBarFixture::SetUp();
        layout::SetMenuRunner([this](QMenu* menu, const QPoint&) -> QAction* {
            menus << Entries(menu);
            return nullptr;
        });
    }
    // The page with its canvas built at scale 1 from the scene's origin.
    CSender* Show(int ports = 4) {
        CSender* s = Open(ports);
        Build();
        return s;
    }
    void Build() {
        View()->UpdataFromTile(0x4000);
        View()->setTransform(QTransform());
        View()->horizontalScrollBar()->setValue(0);
        View()->verticalScrollBar()->setValue(0);
        host.refreshes.clear();
        rcv.calls.clear();
    }
    QWidget* Vp() { return View()->viewport(); }
    QPoint At(QPointF scene) { return View()->mapFromScene(scene); }
    void Click(QPointF scene, Qt::KeyboardModifiers mods = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Vp(), button, mods, At(scene));
    }
    void Move(QPointF scene, Qt::MouseButtons held = Qt::NoButton) {
        const QPoint p = At(scene);
        QMouseEvent move(QEvent::MouseMove, p, Vp()->mapToGlobal(p), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(Vp(), &move);
    }
    QList<uint32_t> Masks() {
        QList<uint32_t> m = host.Masks();
        m.removeAll(0x80000u);
        return m;
    }
    EnSpecialOpType Mode() { return GetRuntimeData()->GetSpecialOpType(); }
    QList<CTile*> SelectedTiles(CSender* s) {
        QList<CTile*> out;
        for (int i = 0; i < Tiles(s, 0).GetCount(); ++i)
            if (Tiles(s, 0).GetTile(i)->IsSelected(kPage)) out << Tiles(s, 0).GetTile(i);
        return out;
    }
    // Cabinets a, b, c of 64 x 64 in a row, a and b grouped.
    CTileGroup* GroupOfTwo(CSender* s) {
        AddTile(s, 0, 0, 0, 64, 64, true, 0);
        AddTile(s, 0, 64, 0, 64, 64, true, 1);
        EXPECT_TRUE(Data().CreateGroupSelected());
        AddTile(s, 0, 128, 0, 64, 64, false, 2);
        Project().CancelAllTileSelect(enLayoutDesignDlg);
        Groups(s, 0).CancelAllSelect(kPage);
        return Groups(s, 0).GetDirectCount() == 1 ? Groups(s, 0).GetDirectGroupByDirIndex(0)
                                                  : nullptr;
    }

    QList<QStringList> menus;
};

// The arrow keys move the selection one pixel with one undo step each;
// Left and Up stop at the canvas's edge, and a locked page takes no key.
TEST_F(CanvasInput, ArrowKeysMoveTheSelectionWithOneUndoStepEach) {
    CSender* s = Open();
    CTile* a = AddTile(s, 0, 0, 5, 64, 64, true, 0);
    CTile* b = AddTile(s, 0, 64, 5, 64, 64, true, 1);
    ASSERT_TRUE(Data().CreateGroupSelected());
    CTileGroup* g = Groups(s, 0).GetDirectGroupByDirIndex(0);
    CTile* free = AddTile(s, 0, 300, 300, 64, 64, false, 2);
    Build();
    struct SCase {
        Qt::Key key;
        QPoint moved;
    };
    const SCase cases[] = {
        {Qt::Key_Left, QPoint(0, 0)},  // the left edge is at 0
        {Qt::Key_Right, QPoint(1, 0)}, {Qt::Key_Down, QPoint(0, 1)},
        {Qt::Key_Up, QPoint(0, -1)},   {Qt::Key_Left, QPoint(-1, 0)},  // back at 0 again
        {Qt::Key_Up, QPoint(0, -1)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.key);
        const QPoint pa = a->GetPosition(), pb = b->GetPosition();
        const QPointF corner(g->GetRotateParam()->m_LeftTop.x(),
                             g->GetRotateParam()->m_LeftTop.y());
        const int steps = History()->GetCanUndoStep();
        host.refreshes.clear();
        rcv.calls.clear();
        QTest::keyClick(View(), c.key);
        EXPECT_EQ(a->GetPosition(), pa + c.moved);
        EXPECT_EQ(b->GetPosition(), pb + c.moved);
        EXPECT_EQ(QPointF(g->GetRotateParam()->m_LeftTop.x(), g->GetRotateParam()->m_LeftTop.y()),
                  corner + c.moved)
            << "the group moves with them";
        const bool moved = !c.moved.isNull();
        EXPECT_EQ(History()->GetCanUndoStep(), steps + (moved ? 1 : 0));
        if (moved) {
            EXPECT_EQ(History()->GetUndoStepType(History()->GetCanUndoStep()),
                      CSenderRecordItem::Operation_Type_Move_Tiles);
            EXPECT_EQ(Masks(), (QList<uint32_t>{0x4800}));
            EXPECT_TRUE(rcv.calls.contains("RealConnectionEnable(1)"));
        } else {
            EXPECT_TRUE(Masks().isEmpty());
        }
    }
    EXPECT_EQ(free->GetPosition(), QPoint(300, 300));
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    const QPoint pa = a->GetPosition();
    const int steps = History()->GetCanUndoStep();
    QTest::keyClick(View(), Qt::Key_Right);
    EXPECT_EQ(a->GetPosition(), pa) << "the page is locked";
    EXPECT_EQ(History()->GetCanUndoStep(), steps);
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, false);

    // Nor while the selection may not be changed: its port locked, or the
    // canvas in manual routing.
    s->GetPort(0)->SetFlagLock(true);
    QTest::keyClick(View(), Qt::Key_Right);
    EXPECT_EQ(a->GetPosition(), pa) << "the port is locked";
    s->GetPort(0)->SetFlagLock(false);
    GetRuntimeData()->SetSpecialOpType(eSot_ManualNumber);
    QTest::keyClick(View(), Qt::Key_Right);
    EXPECT_EQ(a->GetPosition(), pa) << "manual routing";
    GetRuntimeData()->SetSpecialOpType(eSot_Normal);
    QTest::keyClick(View(), Qt::Key_Right);
    EXPECT_EQ(a->GetPosition(), pa + QPoint(1, 0));
}

// Ctrl+T releases a mark, clears the selection and the mode (not rotate),
// refreshes the tool bar and opens the cabinet-type menu for adding.
TEST_F(CanvasInput, CtrlTOpensTheAddMenuFromNormal) {
    CSender* s = Open();
    CTile* t = AddTile(s, 0, 0, 0, 64, 64, true, 0);
    AddProduct("P5", 'a', 9001, QSize(64, 64));
    Build();
    GetRuntimeData()->SetSpecialOpType(eSot_Demarcate);
    QTest::keyClick(View(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(rcv.calls.contains("EepromDemarcateRelease(0,0,0)"));
    EXPECT_FALSE(t->IsSelected(kPage));
    EXPECT_EQ(Mode(), eSot_Normal);
    ASSERT_FALSE(host.Masks().isEmpty());
    EXPECT_EQ(host.Masks().first(), 0x1000u);
    ASSERT_EQ(menus.size(), 1) << "the cabinet-type menu";
    EXPECT_TRUE(menus.first().join('|').contains("P5"));

    GetRuntimeData()->SetSpecialOpType(eSot_Rotate);
    QTest::keyClick(View(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Mode(), eSot_Rotate);
    EXPECT_EQ(menus.size(), 2);

    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    QTest::keyClick(View(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(menus.size(), 2) << "the page is locked";
}

// View moving: the pointer entering sets hand-drag scrolling with no events
// to the items, a drag pans the view; the right press ends it.
TEST_F(CanvasInput, ViewMovingPansAndTheRightPressEndsIt) {
    CSender* s = Open();
    CTile* t = AddTile(s, 0, 100, 100, 64, 64, false, 0);
    Build();
    View()->scale(4, 4);
    View()->horizontalScrollBar()->setValue(1000);
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(View(), &enter);
    EXPECT_EQ(View()->dragMode(), QGraphicsView::ScrollHandDrag);
    EXPECT_FALSE(View()->isInteractive());
    const int before = View()->horizontalScrollBar()->value();
    const QPoint from = At(QPointF(300, 110));
    QTest::mousePress(Vp(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(-200, 0), Vp()->mapToGlobal(from),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Vp(), &move);
    QTest::mouseRelease(Vp(), Qt::LeftButton, {}, from + QPoint(-200, 0));
    EXPECT_EQ(View()->horizontalScrollBar()->value(), before + 200) << "the view panned";
    EXPECT_EQ(t->GetPosition(), QPoint(100, 100));
    EXPECT_FALSE(t->IsSelected(kPage));

    host.refreshes.clear();
    QTest::mousePress(Vp(), Qt::RightButton, {}, from);
    EXPECT_EQ(Mode(), eSot_Normal);
    EXPECT_EQ(View()->dragMode(), QGraphicsView::RubberBandDrag);
    EXPECT_TRUE(View()->isInteractive());
    EXPECT_EQ(Masks(), (QList<uint32_t>{0x1000}));
    EXPECT_TRUE(menus.isEmpty()) << "the press only ended the mode";
    QTest::mouseRelease(Vp(), Qt::RightButton, {}, from);

    // A cabinet type being dragged in: no rubber band.
    ASSERT_TRUE(GetRuntimeData()->SetAddTileDrageValid(true, Type('a'), QSize(64, 64)));
    QApplication::sendEvent(View(), &enter);
    EXPECT_EQ(View()->dragMode(), QGraphicsView::NoDrag);
    EXPECT_TRUE(View()->isInteractive());
}

// A locked page takes no press at all: no selection, no menu.
TEST_F(CanvasInput, ALockedPageTakesNoPress) {
    CSender* s = Open();
    CTile* t = AddTile(s, 0, 0, 0, 64, 64, false, 0);
    Build();
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    Build();
    Click(QPointF(32, 32));
    Click(QPointF(32, 32), Qt::NoModifier, Qt::RightButton);
    Click(QPointF(600, 600), Qt::NoModifier, Qt::RightButton);
    EXPECT_FALSE(t->IsSelected(kPage));
    EXPECT_TRUE(View()->scene()->selectedItems().isEmpty());
    EXPECT_TRUE(menus.isEmpty());
}

// A left press with the right button held only marks the button held; the
// selection changes meanwhile are handled once, at the release.
TEST_F(CanvasInput, ALeftPressWithTheRightHeldWaitsForTheRelease) {
    CSender* s = Open();
    CTile* t = AddTile(s, 0, 0, 0, 64, 64, false, 0);
    Build();
    const QPoint p = At(QPointF(32, 32));
    QMouseEvent press(QEvent::MouseButtonPress, p, Vp()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(Vp(), &press);
    EXPECT_TRUE(View()->IsButtonHeld());
    EXPECT_FALSE(t->IsSelected(kPage)) << "the press goes no further";
    View()->CabinetItems().first()->setSelected(true);
    EXPECT_TRUE(Masks().isEmpty()) << "the tree is told at the release";
    QMouseEvent release(QEvent::MouseButtonRelease, p, Vp()->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Vp(), &release);
    EXPECT_FALSE(View()->IsButtonHeld());
    EXPECT_EQ(Masks().count(0x1800u), 1);
}

// Ctrl+click adds a cabinet to the selection and takes it out again; the
// item's own Ctrl release does not toggle it back.
TEST_F(CanvasInput, CtrlClickAddsAndRemovesCabinets) {
    CSender* s = Open();
    CTile* a = AddTile(s, 0, 0, 0, 64, 64, false, 0);
    CTile* b = AddTile(s, 0, 64, 0, 64, 64, false, 1);
    CTile* c = AddTile(s, 0, 128, 0, 64, 64, false, 2);
    Build();
    Click(QPointF(32, 32));
    EXPECT_EQ(SelectedTiles(s), (QList<CTile*>{a}));
    Click(QPointF(96, 32), Qt::ControlModifier);
    EXPECT_EQ(SelectedTiles(s), (QList<CTile*>{a, b}));
    Click(QPointF(160, 32), Qt::ControlModifier);
    EXPECT_EQ(SelectedTiles(s), (QList<CTile*>{a, b, c}));
    Click(QPointF(96, 32), Qt::ControlModifier);
    EXPECT_EQ(SelectedTiles(s), (QList<CTile*>{a, c}));
    EXPECT_EQ(View()->scene()->selectedItems().size(), 2);
}

// Ctrl+click on a cabinet of a group adds the whole group and takes it out
// again: the group's own Ctrl release does not toggle it back.
TEST_F(CanvasInput, CtrlClickAddsAndRemovesAGroup) {
    CSender* s = Open();
    CTileGroup* g = GroupOfTwo(s);
    ASSERT_NE(g, nullptr);
    Build();
    Click(QPointF(160, 32));
    ASSERT_FALSE(g->IsSelected(kPage));
    CTile* loose = Tiles(s, 0).GetTile(2);
    Click(QPointF(32, 32), Qt::ControlModifier);
    EXPECT_TRUE(g->IsSelected(kPage));
    EXPECT_TRUE(loose->IsSelected(kPage));
    Click(QPointF(96, 32), Qt::ControlModifier);
    EXPECT_FALSE(g->IsSelected(kPage));
    EXPECT_TRUE(loose->IsSelected(kPage));
}

// A double click on a cabinet of a group edits it alone; Ctrl+click takes a
// second one of the group out and puts it back; a click on the empty canvas
// ends the mode with the group whole again.
TEST_F(CanvasInput, ADoubleClickEditsOneCabinetOfAGroup) {
    CSender* s = Open();
    CTileGroup* g = GroupOfTwo(s);
    ASSERT_NE(g, nullptr);
    CTile* a = Tiles(s, 0).GetTile(0);
    CTile* b = Tiles(s, 0).GetTile(1);
    Build();
    QTest::mouseDClick(Vp(), Qt::LeftButton, {}, At(QPointF(32, 32)));
    EXPECT_EQ(Mode(), eSot_SingleCabinet);
    EXPECT_EQ(SelectedTiles(s), (QList<CTile*>{a}));
    ASSERT_EQ(View()->SingleCabinetParam().takenOut.size(), 1);
    EXPECT_EQ(View()->SingleCabinetParam().takenOut.first()->GetBindTile(), a);
    EXPECT_EQ(View()->SingleCabinetParam().takenOut.first()->parentItem(), nullptr);
    EXPECT_FALSE(g->IsSelected(kPage));

    Click(QPointF(96, 32), Qt::ControlModifier);
    EXPECT_EQ(SelectedTiles(s), (QList<CTile*>{a, b}));
    EXPECT_EQ(View()->SingleCabinetParam().takenOut.size(), 2);
    Click(QPointF(96, 32), Qt::ControlModifier);
    EXPECT_EQ(SelectedTiles(s), (QList<CTile*>{a}));
    EXPECT_EQ(View()->SingleCabinetParam().takenOut.size(), 1);

    Click(QPointF(800, 600));
    EXPECT_EQ(Mode(), eSot_Normal);
    EXPECT_TRUE(SelectedTiles(s).isEmpty());
    EXPECT_TRUE(View()->SingleCabinetParam().takenOut.isEmpty());
    int inGroup = 0;
    for (CCustomRectItem* rect : View()->CabinetItems())
        if (qgraphicsitem_cast<CCustomItemGroup*>(rect->parentItem())) ++inGroup;
    EXPECT_EQ(inGroup, 2) << "the group is whole again";

    // A loose cabinet starts nothing.
    QTest::mouseDClick(Vp(), Qt::LeftButton, {}, At(QPointF(160, 32)));
    EXPECT_EQ(Mode(), eSot_Normal);
}

// Only a port of one cabinet keeps a double click from editing: a port of
// just its group of two lets one of them out.
TEST_F(CanvasInput, ADoubleClickOnAPortOfOnlyAGroupOfTwo) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true, 0);
    AddTile(s, 0, 64, 0, 64, 64, true, 1);
    ASSERT_TRUE(Data().CreateGroupSelected());
    Project().CancelAllTileSelect(enLayoutDesignDlg);
    Groups(s, 0).CancelAllSelect(kPage);
    Build();
    QTest::mouseDClick(Vp(), Qt::LeftButton, {}, At(QPointF(32, 32)));
    EXPECT_EQ(Mode(), eSot_SingleCabinet);
    EXPECT_EQ(View()->SingleCabinetParam().takenOut.size(), 1);
}

// In single-cabinet editing a plain click on a cabinet not taken out ends
// the mode too.
TEST_F(CanvasInput, APlainClickOnAnotherCabinetEndsSingleCabinetEditing) {
    CSender* s = Open();
    ASSERT_NE(GroupOfTwo(s), nullptr);
    Build();
    QTest::mouseDClick(Vp(), Qt::LeftButton, {}, At(QPointF(32, 32)));
    ASSERT_EQ(Mode(), eSot_SingleCabinet);
    Click(QPointF(160, 32));
    EXPECT_EQ(Mode(), eSot_Normal);
    EXPECT_TRUE(View()->SingleCabinetParam().takenOut.isEmpty());
}

// Demarcation pauses a running monitoring around each click and restores
// it; a click beside every cabinet ends the mode.
TEST_F(CanvasInput, DemarcationPausesMonitoringAndAMissEndsIt) {
    CSender* s = Open();
    CTile* t = AddTile(s, 0, 0, 0, 64, 64, false, 0);
    t->SetBeginRcvCnnt(0);
    rcv.rcvCounts[0] = 1;
    Build();
    monitor.monitoring = true;
    GetRuntimeData()->SetSpecialOpType(eSot_Demarcate);
    Click(QPointF(32, 32));
    EXPECT_EQ(Mode(), eSot_Demarcate);
    EXPECT_TRUE(t->IsSelected(kPage));
    EXPECT_EQ(rcv.calls.filter("EepromDemarcateEnable").size(), 1);
    EXPECT_EQ(monitor.pauses, 1);
    EXPECT_EQ(monitor.restores, 1);
    EXPECT_EQ(Vp()->cursor().shape(), Qt::PointingHandCursor);

    host.refreshes.clear();
    rcv.calls.clear();
    Click(QPointF(800, 600));
    EXPECT_EQ(Mode(), eSot_Normal);
    EXPECT_FALSE(t->IsSelected(kPage));
    EXPECT_TRUE(View()->scene()->selectedItems().isEmpty());
    EXPECT_TRUE(rcv.calls.contains("EepromDemarcateRelease(0,0,0)"));
    // After the side panel told the cabinet let go, the tool bar.
    ASSERT_FALSE(Masks().isEmpty());
    EXPECT_EQ(Masks().last(), 0x1000u);
    EXPECT_EQ(Vp()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(monitor.pauses, 2);
    EXPECT_EQ(monitor.restores, 2);
    EXPECT_TRUE(monitor.monitoring);

    // Moves do nothing meanwhile.
    GetRuntimeData()->SetSpecialOpType(eSot_Demarcate);
    host.refreshes.clear();
    Move(QPointF(40, 40));
    EXPECT_TRUE(host.refreshes.isEmpty());
    EXPECT_NE(View()->GetCurPos(), QPointF(40, 40));
}

// In exchange mode a click reverses the cards of a multi-card cabinet.
TEST_F(CanvasInput, AnExchangeClickReversesTheCardsOfAMultiCardCabinet) {
    CSender* s = Open();
    CTile* multi = AddTile(s, 0, 0, 0, 128, 64, false, 0);
    multi->SetBeMultiRcvsTile(true);
    CTile* single = AddTile(s, 0, 128, 0, 64, 64, false, 1);
    Build();
    GetRuntimeData()->SetSpecialOpType(eSot_MultiCabinetExchange);
    const bool before = multi->IsMultiRcvsOrdered();
    Click(QPointF(64, 32));
    EXPECT_EQ(multi->IsMultiRcvsOrdered(), !before);
    EXPECT_TRUE(rcv.calls.contains("RealConnectionEnable(1)"));
    Click(QPointF(64, 32));
    EXPECT_EQ(multi->IsMultiRcvsOrdered(), before);
    rcv.calls.clear();
    const bool other = single->IsMultiRcvsOrdered();
    Click(QPointF(160, 32));
    EXPECT_EQ(single->IsMultiRcvsOrdered(), other);
    EXPECT_FALSE(rcv.calls.contains("RealConnectionEnable(1)"));
    EXPECT_EQ(Mode(), eSot_MultiCabinetExchange);
}

// An empty click in manual routing leaves it.
TEST_F(CanvasInput, AnEmptyClickLeavesManualRouting) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, false, -1);
    Build();
    QTest::mouseClick(Bar()->Button(13), Qt::LeftButton);
    ASSERT_EQ(Mode(), eSot_ManualNumber);
    host.refreshes.clear();
    Click(QPointF(800, 600));
    EXPECT_EQ(Mode(), eSot_Normal);
    EXPECT_EQ(Vp()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Masks().first(), 0x5800u);
}

// A right press drops a hovered resize handle, and cancels a drag-add,
// without opening a menu.
TEST_F(CanvasInput, ARightPressCancelsAHandleAndADragAdd) {
    CSender* s = Open();
    AddTile(s, 0, 100, 100, 64, 64, true, 0);
    Build();
    // The right-bottom handle of a 64-unit block at scale 1: reach 10, size 20.
    Move(QPointF(100 - 10 + 64 + 5, 100 - 10 + 64 + 5));
    EOpDirection d = eod_inValid;
    ASSERT_TRUE(GetRuntimeData()->GetDragDirection(&d));
    EXPECT_EQ(d, eod_RightBottom);
    host.refreshes.clear();
    Click(QPointF(159, 159), Qt::NoModifier, Qt::RightButton);
    EXPECT_FALSE(GetRuntimeData()->GetDragDirection(nullptr));
    EXPECT_EQ(Masks(), (QList<uint32_t>{0x4000}));
    EXPECT_TRUE(menus.isEmpty());

    ASSERT_TRUE(GetRuntimeData()->SetAddTileDrageValid(true, Type('a'), QSize(64, 64)));
    View()->SetViewDragMode();
    host.refreshes.clear();
    Click(QPointF(800, 600), Qt::NoModifier, Qt::RightButton);
    EXPECT_FALSE(GetRuntimeData()->GetAddTileDrageValid());
    // Then the press clears the selection as any press on the empty canvas.
    ASSERT_FALSE(Masks().isEmpty());
    EXPECT_EQ(Masks().first(), 0x4000u);
    EXPECT_EQ(Masks().count(0x4000u), 1);
    EXPECT_EQ(View()->dragMode(), QGraphicsView::RubberBandDrag);
    EXPECT_TRUE(menus.isEmpty());
    // With nothing to cancel the right press opens the menu.
    Click(QPointF(800, 600), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(menus.size(), 1);
}

// The resize handles of a block 40 units wide: at scale 1 reach 10 and size 20,
// at scale 0.25 reach 13 (a third of the width, as 30 is past its half)
// and size 20 (40 cut to half the width). Each row: a scene point and the
// handle it is on.
TEST_F(CanvasInput, TheResizeHandlesByScaleAndWidth) {
    CSender* s = Open();
    CTile* t = AddTile(s, 0, 400, 400, 40, 40, true, 0);
    Build();
    struct SProbe {
        QPointF at;
        EOpDirection handle;
    };
    auto probe = [&](const QList<SProbe>& probes) {
        for (const SProbe& p : probes) {
            SCOPED_TRACE(testing::Message() << p.at.x() << ", " << p.at.y());
            const QPoint view = At(p.at);
            ASSERT_EQ(View()->mapToScene(view), p.at) << "a whole view pixel";
            View()->SetCursorType(view);
            EOpDirection d = eod_inValid;
            GetRuntimeData()->GetDragDirection(&d);
            EXPECT_EQ(d, p.handle);
        }
    };
    // Puts the block at (x, y) and views it at 0.25 from the scene's corner.
    auto quarterAt = [&](int x, int y) {
        t->SetX(x);
        t->SetY(y);
        View()->UpdataFromTile(0x4000);
        View()->setTransform(QTransform::fromScale(0.25, 0.25));
        View()->horizontalScrollBar()->setValue(0);
        View()->verticalScrollBar()->setValue(0);
    };
    // Columns [390, 410), [410, 430), [430, 450); rows alike.
    probe({{{390, 390}, eod_LeftTop},
           {{389, 390}, eod_inValid},
           {{409, 409}, eod_LeftTop},
           {{410, 390}, eod_Top},
           {{390, 420}, eod_Left},
           {{420, 420}, eod_inValid},
           {{449, 449}, eod_RightBottom},
           {{450, 449}, eod_inValid},
           {{430, 390}, eod_RightTop},
           {{390, 449}, eod_LeftBottom},
           {{429, 449}, eod_Bottom},
           {{449, 410}, eod_Right}});

    // At 0.25 a view pixel is 4 units: the block at (401, 401) puts the
    // columns at [388, 408), [408, 428), [428, 448).
    quarterAt(401, 401);
    probe({{{388, 388}, eod_LeftTop},
           {{384, 388}, eod_inValid},
           {{444, 444}, eod_RightBottom},
           {{448, 444}, eod_inValid},
           {{408, 388}, eod_Top}});

    // A 200-unit block at 0.25: reach 30 (40 capped) and size 40, from (402,
    // 402) the columns [372, 412), [472, 512), [572, 612).
    t->SetWidth(200);
    t->SetHeight(200);
    quarterAt(402, 402);
    probe({{{372, 372}, eod_LeftTop},
           {{368, 372}, eod_inValid},
           {{408, 408}, eod_LeftTop},
           {{472, 372}, eod_Top},
           {{608, 608}, eod_RightBottom},
           {{612, 608}, eod_inValid}});

    // Zoomed in to 2 the reach stays 10 (not 5) and the size 20 (not 10):
    // the left column is [392, 412).
    View()->setTransform(QTransform::fromScale(2, 2));
    View()->horizontalScrollBar()->setValue(600);
    View()->verticalScrollBar()->setValue(600);
    probe({{{392, 392}, eod_LeftTop},
           {{391, 392}, eod_inValid},
           {{411, 411}, eod_LeftTop},
           {{412, 392}, eod_inValid}});
}

// Each handle shows its cursor; with rotation on, a locked port or the
// sender's node chosen in the tree there are no handles.
TEST_F(CanvasInput, TheHandlesCursorsAndWhenThereAreNone) {
    CSender* s = Open();
    AddTile(s, 0, 400, 400, 40, 40, true, 0);
    Build();
    auto over = [&](QPointF at) {
        View()->SetCursorType(At(QPointF(300, 300)));
        View()->SetCursorType(At(at));
        EOpDirection d = eod_inValid;
        GetRuntimeData()->GetDragDirection(&d);
        return d;
    };
    const struct {
        QPointF at;
        Qt::CursorShape shape;
    } cursors[] = {{{390, 390}, Qt::SizeFDiagCursor}, {{410, 390}, Qt::SizeVerCursor},
                   {{430, 390}, Qt::SizeBDiagCursor}, {{390, 420}, Qt::SizeHorCursor},
                   {{390, 449}, Qt::SizeBDiagCursor}, {{449, 449}, Qt::SizeFDiagCursor}};
    for (const auto& c : cursors) {
        SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
        EXPECT_NE(over(c.at), eod_inValid);
        EXPECT_EQ(Vp()->cursor().shape(), c.shape);
    }
    const struct {
        const char* name;
        std::function<void(bool)> set;
    } blockers[] = {
        {"rotation", [](bool on) { GetConfigData()->SetEnableRotate(on); }},
        {"locked port", [s](bool on) { s->GetPort(0)->SetFlagLock(on); }},
        {"sender node",
         [this](bool on) {
             SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
             node.nodeType = on ? EnProcessorNode : EnPortNode;
             GetRuntimeData()->SetCurSelectNode(node);
         }},
    };
    for (const auto& b : blockers) {
        SCOPED_TRACE(b.name);
        b.set(true);
        EXPECT_EQ(over(QPointF(390, 390)), eod_inValid);
        b.set(false);
        EXPECT_EQ(over(QPointF(390, 390)), eod_LeftTop);
    }
}

// Leaving a resize handle gives the pointer back the cursor of the mode,
// here the exchange mode's picture, not the widget's default.
TEST_F(CanvasInput, LeavingAHandleRestoresTheModesCursor) {
    CSender* s = Open();
    AddTile(s, 0, 100, 100, 64, 64, true, 0);
    Build();
    GetRuntimeData()->SetSpecialOpType(eSot_MultiCabinetExchange);
    View()->SetCursorType();
    Move(QPointF(100 - 10 + 64 + 5, 100 - 10 + 64 + 5));
    EXPECT_EQ(Vp()->cursor().shape(), Qt::SizeFDiagCursor);
    Move(QPointF(600, 500));
    EXPECT_FALSE(GetRuntimeData()->GetDragDirection(nullptr));
    EXPECT_EQ(Vp()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(Vp()->cursor().pixmap().size(), QSize(24, 24));
}

class CFlagBlendline : public CNullCaliBlendlineLogic {
public:
    QList<unsigned> flags;
    void NormalBlendlineFlagAdd(unsigned int mask) override { flags << mask; }
};

// A move and a rebuild ask for the screen-output preview, and the soft-edge
// state is told the canvas changed.
TEST_F(CanvasInput, AMoveAndARebuildRefreshTheScreenOutputPreview) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    CFlagBlendline blend;
    ICaliBlendlineLogic* before = layout::g_pCaliBlendlineLogic;
    layout::g_pCaliBlendlineLogic = &blend;
    Build();
    blend.flags.clear();
    Move(QPointF(300, 300));
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x80000}));
    EXPECT_EQ(blend.flags, QList<unsigned>{2});
    EXPECT_EQ(View()->GetCurPos(), QPointF(300, 300));
    blend.flags.clear();
    host.refreshes.clear();
    View()->UpdataFromTile(0);
    EXPECT_EQ(blend.flags, QList<unsigned>{2});
    EXPECT_EQ(host.Masks().last(), 0x80000u);
    layout::g_pCaliBlendlineLogic = before;
}

// A count change started in exchange mode ends in normal and refreshes the
// tool bar at the release.
TEST_F(CanvasInput, ACountChangeFromExchangeEndsInNormal) {
    CSender* s = Open();
    AddTile(s, 0, 100, 100, 64, 64, true, 0);
    Build();
    GetRuntimeData()->SetSpecialOpType(eSot_MultiCabinetExchange);
    const QPointF handle(100 - 10 + 64 + 5, 100 - 10 + 64 + 5);
    Move(handle);
    ASSERT_TRUE(GetRuntimeData()->GetDragDirection(nullptr));
    QTest::mousePress(Vp(), Qt::LeftButton, {}, At(handle));
    EXPECT_TRUE(View()->ChangeCountParam().bActive);
    Move(handle + QPointF(64, 0), Qt::LeftButton);
    host.refreshes.clear();
    QTest::mouseRelease(Vp(), Qt::LeftButton, {}, At(handle + QPointF(64, 0)));
    EXPECT_FALSE(View()->ChangeCountParam().bActive);
    EXPECT_EQ(Mode(), eSot_Normal);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 2) << "a column more";
    bool toolBar = false;
    for (const auto& r : host.refreshes) toolBar = toolBar || (r.mask == 0x1000u && r.partial);
    EXPECT_TRUE(toolBar);
    EXPECT_EQ(Vp()->cursor().shape(), Qt::ArrowCursor);
}

// Each mode's cursor, set at a rebuild and when the pointer enters.
TEST_F(CanvasInput, TheCursorOfEachModeAtARebuildAndOnEntering) {
    Open();
    Build();
    struct SCase {
        EnSpecialOpType mode;
        Qt::CursorShape shape;
    };
    const SCase cases[] = {
        {eSot_Demarcate, Qt::PointingHandCursor},
        {eSot_Normal, Qt::ArrowCursor},
        {eSot_ManualNumber, Qt::BitmapCursor},
        {eSot_MultiCabinetExchange, Qt::BitmapCursor},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        GetRuntimeData()->SetSpecialOpType(c.mode);
        Vp()->setCursor(Qt::WaitCursor);
        View()->UpdataFromTile(0);
        EXPECT_EQ(Vp()->cursor().shape(), c.shape);
        Vp()->setCursor(Qt::WaitCursor);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(View(), &enter);
        EXPECT_EQ(Vp()->cursor().shape(), c.shape);
        if (c.shape == Qt::BitmapCursor) {
            EXPECT_EQ(Vp()->cursor().pixmap().size(), QSize(24, 24));
            EXPECT_EQ(Vp()->cursor().hotSpot(), QPoint(0, 0));
        }
    }
    GetRuntimeData()->SetSpecialOpType(eSot_Rotate);
    Vp()->setCursor(Qt::WaitCursor);
    View()->UpdataFromTile(0);
    EXPECT_EQ(Vp()->cursor().shape(), Qt::WaitCursor) << "any other mode keeps its cursor";
}

}  // namespace
