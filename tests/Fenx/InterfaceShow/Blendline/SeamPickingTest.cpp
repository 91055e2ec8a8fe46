// Seam picking with the mouse on the seam view: clicks with and without
// Ctrl and Shift, the section handles, and the right click in view-move mode.
#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QtTest/QTest>

#include "BlendlineFixture.h"
#include "BlendlineViewArea.h"

namespace blendlinetest {
namespace {

// Sends mouse and key events to a real view and checks what reaches the fixture's recorders: cali
// logs the seam calls, host the refreshes, waits the delays and menus the rows of opened menus. A
// click goes from the segment lookup, whose answer a test sets with Hit(), through loading the
// line to changing the selection. The recorders add up over a test, so they are cleared before an
// action when earlier calls would get in the way. AddLine is logged with direction (1 vertical, 0
// horizontal), position, start and length first.
class SeamPickingTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        parent = std::make_unique<QWidget>();
        view = new CBlendlineViewArea(parent.get());
        view->resize(640, 480);
        parent->resize(700, 500);
        parent->show();
        advanced.entered = true;
        Runtime().SetGotScreenInfo(true);
        // At zoom 1 one mouse pixel is one scene pixel, which lets the tests use seam coordinates
        // as mouse positions.
        Back().SetViewScaling(1.0f, QPoint(-1, -1));
    }
    void TearDown() override {
        // Deletes the view too, as a child of the parent, while the fixture's objects it works
        // with are still set up.
        parent.reset();
        CBlendlineFixture::TearDown();
    }
    // Clicks a second apart (by their time stamps), so that none is taken
    // for a double click.
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, at, 1000);
    }
    // Sets what the segment lookup answers, whatever point is clicked: the segment from a to b. It
    // stays set for later clicks, and a test that never calls it gets a miss.
    void Hit(QPoint a, QPoint b) {
        cali.edgeHit = true;
        cali.edgeFirst = a;
        cali.edgeSecond = b;
    }

    std::unique_ptr<QWidget> parent;
    CBlendlineViewArea* view = nullptr;
};

TEST_F(SeamPickingTest, AClickSelectsTheSegmentUnderTheMouse) {
    Hit(QPoint(128, 0), QPoint(128, 128));
    Click(QPoint(126, 60));
    // Up to six logged calls are compared with five expected ones, so a sixth call would fail the
    // test. The order counts as well: the line is loaded before the old selection is cancelled and
    // the new one made.
    EXPECT_EQ(cali.calls.mid(0, 6),
              (QStringList{"GetEdgeLineFromSenderTile(10,(126,60),1,1)", "AddLine(1,128,0,128,0)",
                           "LoadEdgeData", "CancelAllSel(0)", "EdgeSelected(0,128)"})
                  .mid(0, 6));
    EXPECT_TRUE(advanced.calls.contains("SetLineDataReadEnable(1,0,128)"));
    EXPECT_TRUE(advanced.calls.contains("BlendlineFlicker"));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x1800});
    // Level 1 goes with picking single segments; moving a whole line leaves the level at 0.
    EXPECT_EQ(Data().GetSeamSelLevel(), 1);
}

TEST_F(SeamPickingTest, CtrlTogglesAndTheLastSegmentOffDropsTheSeam) {
    cali.widen = true;
    // The line covers 0 to 256 with only its first half selected, so the Ctrl click can add the
    // second half on the same line.
    cali.SetLine(true, 128, 0, 256);
    cali.Select(0, 128);
    Hit(QPoint(128, 128), QPoint(128, 256));
    Click(QPoint(128, 200), Qt::ControlModifier);
    // Unlike the plain lookup, this one is given the current line's position, 128, along with its
    // direction.
    EXPECT_TRUE(cali.calls.contains("GetEdgeLineFromSenderTileCtrl(20,(128,200),1,128)"));
    // Select() and Hit() take two ends, while the logged call has a start and a length: 128 to 256
    // becomes (128,128).
    EXPECT_TRUE(cali.calls.contains("EdgeSelectModify(128,128)"));
    EXPECT_TRUE(cali.hasLine);
    EXPECT_TRUE(advanced.calls.contains("BlendlineFlicker"));
    // Off again, and the first segment too: nothing is left selected.
    Click(QPoint(128, 200), Qt::ControlModifier);
    // The second click took 128 to 256 off again, but 0 to 128 is still selected and keeps the
    // line alive. Only the third click empties the selection.
    EXPECT_TRUE(cali.hasLine);
    Hit(QPoint(128, 0), QPoint(128, 128));
    Click(QPoint(128, 60), Qt::ControlModifier);
    EXPECT_FALSE(cali.hasLine);
    EXPECT_EQ(cali.calls.last(), "CurLineToNull");
}

TEST_F(SeamPickingTest, ShiftLoadsWithoutSelecting) {
    // Both ends share y = 64, so this seam is horizontal and is logged with direction 0 and
    // position 64.
    Hit(QPoint(0, 64), QPoint(128, 64));
    Click(QPoint(60, 64), Qt::ShiftModifier);
    EXPECT_TRUE(cali.calls.contains("AddLine(0,64,0,128,0)"));
    EXPECT_TRUE(cali.calls.contains("LoadEdgeData"));
    // Searches the joined log, so that the call is caught with whatever arguments it was made.
    EXPECT_FALSE(cali.calls.join(" ").contains("EdgeSelected"));
    EXPECT_FALSE(cali.calls.contains("CancelAllSel(0)"));
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(SeamPickingTest, AMissClearsOnlyACurrentSeam) {
    Click(QPoint(300, 300));
    // There was no seam to clear, so the miss must not even cause a refresh.
    EXPECT_TRUE(host.refreshes.isEmpty());
    cali.SetLine(true, 128, 0, 256);
    cali.Select(0, 128);
    view->RefreshWindow();
    // Without items here, the check after the click that they are gone would prove nothing.
    ASSERT_FALSE(view->GetSeamItems().isEmpty());
    Click(QPoint(300, 300));
    EXPECT_FALSE(cali.hasLine);
    EXPECT_TRUE(view->GetSeamItems().isEmpty());
    EXPECT_FALSE(view->GetCurveProxy()->isVisible());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x1800});
}

TEST_F(SeamPickingTest, TheStartHandleStopsOnePixelBeforeTheEnd) {
    cali.SetLine(false, 100, 0, 300);
    cali.Select(50, 150);
    cali.lineSection = true;
    view->RefreshWindow();
    ASSERT_FALSE(view->GetSeamItems().isEmpty());
    // Two pixels right of and one below the start handle at (50, 100), so the press takes hold of
    // that handle.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(52, 101));
    ASSERT_TRUE(view->IsSectionDragging());
    EXPECT_TRUE(Data().IsSectionStartActive());
    cali.calls.clear();
    // Built by hand so that the move reports the left button as held, as it is during a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 100), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    // The mouse is at x = 400, far past the section's end at 150. The start is held at 150 - 1 =
    // 149, which leaves a section of length 1, never an empty one. The whole line is unselected
    // first, so nothing of the old section remains.
    EXPECT_EQ(cali.calls.mid(0, 2), (QStringList{"EdgeUnselected(0,300)", "EdgeSelected(149,1)"}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 100));
    EXPECT_FALSE(view->IsSectionDragging());
    EXPECT_EQ(advanced.calls.last(), "BlendlineFlicker");
}

TEST_F(SeamPickingTest, RightClickInViewMoveOnlyLeavesIt) {
    Runtime().SetSpecialOpType(eSot_ViewMove);
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(Runtime().GetSpecialOpType(), eSot_Normal);
    EXPECT_TRUE(menus.isEmpty());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x1000});
    // The next right click opens the menu.
    sender.senderCount = 1;
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    ASSERT_EQ(menus.size(), 1);
    EXPECT_TRUE(
        menus.first().contains(QCoreApplication::translate("CBlendlineViewArea", "选择缝隙")));
}

TEST_F(SeamPickingTest, ValueKeysStepTheSelectionOnSideZero) {
    cali.SetLine(true, 128, 0, 256);
    cali.Select(0, 128);
    view->RefreshWindow();
    // The refresh above may have logged calls of its own; from here on the records hold only what
    // the keys cause.
    advanced.calls.clear();
    host.refreshes.clear();
    waits.clear();
    // "=" counts as "+"; by default "A" and "D" are the 0.4 keys.
    const std::pair<Qt::Key, QString> keys[] = {{Qt::Key_Equal, "EdgeValudAddPercent(1,0)"},
                                                {Qt::Key_Minus, "EdgeValudAddPercent(-1,0)"},
                                                {Qt::Key_A, "EdgeValudAddPercent(0.4,0)"},
                                                {Qt::Key_D, "EdgeValudAddPercent(-0.4,0)"}};
    for (const auto& k : keys) {
        // Only this log starts afresh for each key. The refreshes, waits and advanced calls run
        // on, which is why four of each are expected after the loop.
        cali.calls.clear();
        QTest::keyClick(view, k.first);
        EXPECT_EQ(cali.calls, QStringList{k.second}) << k.first;
    }
    EXPECT_EQ(advanced.calls.count("UpdateEdgeDataShow(1)"), 4);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x80000, 0x80000, 0x80000, 0x80000}));
    EXPECT_EQ(waits, (QList<int>{30, 30, 30, 30}));
    // No hot key, an arrow in section mode, a locked page: nothing.
    cali.calls.clear();
    QTest::keyClick(view, Qt::Key_Z);
    cali.lineSection = true;
    QTest::keyClick(view, Qt::Key_Up);
    cali.lineSection = false;
    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, true);
    QTest::keyClick(view, Qt::Key_Plus);
    // The lock lives in the configuration, not in this test's view, so it is taken off as soon as
    // the key has been sent.
    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, false);
    EXPECT_TRUE(cali.calls.isEmpty()) << cali.calls.join("|").toStdString();
    // Still the four from the value keys: the three ignored keys caused no refresh.
    EXPECT_EQ(host.refreshes.size(), 4);
}

TEST_F(SeamPickingTest, CtrlAInCabinetPickingSelectsEveryCabinet) {
    CSender* s = AddSender();
    AddTile(s, 0, 0, 0, 64, 64);
    AddTile(s, 0, 64, 0, 64, 64, 1);
    Runtime().SetAllDisselected(enBlendlineDlg);
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    Data().SetSelectByReceiver(true);
    ASSERT_FALSE(Runtime().IsTileSelectedForBlendline(enBlendlineDlg));
    // Without Ctrl, "A" is by default a value key that adds 0.4; here Ctrl and cabinet picking
    // make it select instead.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(Runtime().IsTileSelectedForBlendline(enBlendlineDlg));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5800});
}

TEST_F(SeamPickingTest, ContextMenuRowsFollowTheirConditions) {
    // Translates in the view's own context, so the expected rows match the menu in whatever
    // language is loaded.
    auto T = [](const char* text) {
        return QCoreApplication::translate("CBlendlineViewArea", text);
    };
    const QString seams = T("选择缝隙"), cabinets = T("选择箱体"), reset = T("重置选中箱体"),
                  edges = T("重置选中箱体边缘"), all = T("重置所有缝隙"), section = T("节选"),
                  import = T("导入..."), exp = T("导出...");
    CSender* s = AddSender();
    CTile* tile = AddTile(s, 0, 0, 0, 64, 64);
    Runtime().SetAllDisselected(enBlendlineDlg);
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    // The flags and the sender count are the whole state a case sets before it asks for the menu;
    // rows is the exact menu text, in order.
    struct SCase {
        bool cabinet, entered, normal, locked, tiles, seam;
        int senders;
        QStringList rows;  // empty: no menu
    };
    // The second and third case differ only in the normal flag, and with it the row for resetting
    // the edges goes. In the locked case import is missing while export stays. The last case shows
    // that a current seam brings up the section row even with no sender.
    const SCase cases[] = {
        {false, true, false, false, false, false, 1, {seams, cabinets, import, exp}},
        {true,
         true,
         false,
         false,
         true,
         false,
         1,
         {seams, cabinets, reset, edges, all, import, exp}},
        {true, true, true, false, true, false, 1, {seams, cabinets, reset, all, import, exp}},
        {true, false, false, false, false, false, 0, {}},
        {true, false, false, true, false, false, 1, {all, exp}},
        {false, false, false, false, false, true, 0, {section}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.rows.join(",").toStdString());
        // Every condition is set again for each case, because the view and the fixture live on
        // through the loop and would carry over the previous case.
        ShowPages(c.normal, true);
        GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, c.locked);
        Data().SetSelectByReceiver(c.cabinet);
        advanced.entered = c.entered;
        tile->SetSelected(c.tiles, enBlendlineDlg, -1);
        cali.hasLine = c.seam;
        sender.senderCount = c.senders;
        menus.clear();
        view->ShowContextMenu();
        if (c.rows.isEmpty()) {
            EXPECT_TRUE(menus.isEmpty());
        } else {
            ASSERT_EQ(menus.size(), 1);
            EXPECT_EQ(menus.first(), c.rows);
        }
    }
    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, false);
}

TEST_F(SeamPickingTest, TheEndHandleStaysInsideTheExceptedRange) {
    cali.SetLine(false, 100, 0, 300);
    cali.Select(50, 150);
    cali.lineSection = true;
    cali.hasExcepts = true;
    cali.excepts.start = 40;
    cali.excepts.length = 120;  // the section may reach up to 160
    view->RefreshWindow();
    ASSERT_FALSE(view->GetSeamItems().isEmpty());
    // Only the end handle (150, 100) is within 8 pixels.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(147, 102));
    ASSERT_TRUE(view->IsSectionDragging());
    EXPECT_FALSE(Data().IsSectionStartActive());
    cali.calls.clear();
    QMouseEvent move(QEvent::MouseMove, QPointF(250, 100), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    // The end follows the mouse only to 40 + 120 = 160, not to 250. The start stays at 50, so the
    // length is 160 - 50 = 110.
    EXPECT_EQ(cali.calls.mid(0, 2), (QStringList{"EdgeUnselected(0,300)", "EdgeSelected(50,110)"}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 100));
    // Dragging the start below the range stops at its start.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(52, 98));
    ASSERT_TRUE(view->IsSectionDragging());
    cali.calls.clear();
    QMouseEvent back(QEvent::MouseMove, QPointF(10, 100), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &back);
    EXPECT_EQ(cali.calls.mid(0, 2), (QStringList{"EdgeUnselected(0,300)", "EdgeSelected(40,110)"}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 100));
    // A press away from both handles leaves section mode.
    host.refreshes.clear();
    cali.calls.clear();
    // A hundred pixels below the line at y = 100, so neither handle is within reach.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
    EXPECT_FALSE(view->IsSectionDragging());
    EXPECT_TRUE(cali.calls.contains("SetLineSection(0)"));
    EXPECT_FALSE(cali.lineSection);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x1000});
}

TEST_F(SeamPickingTest, MovesOutsideASectionSendTheCrossCurve) {
    // The position is fractional on purpose: as whole pixels (60.5, 30.4) becomes (61, 30), and
    // both checks below expect that rounded point.
    QMouseEvent move(QEvent::MouseMove, QPointF(60.5, 30.4), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    EXPECT_TRUE(cali.calls.contains(QString("SetCrossCurve(1,(%1,%2))")
                                        .arg(qRound(view->mapToScene(61, 30).x()))
                                        .arg(qRound(view->mapToScene(61, 30).y()))))
        << cali.calls.join("|").toStdString();
    // The cross line keeps the position in view pixels, whereas the cross curve above gets it
    // mapped to the scene.
    EXPECT_EQ(Data().GetCrossLinePos(), QPointF(61, 30));
}

TEST_F(SeamPickingTest, TheBandSelectsTheCabinetsItCrosses) {
    CSender* s = AddSender();
    AddTile(s, 0, 0, 0, 64, 64);
    AddTile(s, 0, 64, 0, 64, 64, 1);
    AddTile(s, 0, 128, 0, 64, 64, 2);
    Runtime().SetAllDisselected(enBlendlineDlg);
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    Data().SetSelectByReceiver(true);
    // Puts the cabinets just added into the scene, so that the band has items to cross.
    view->RefreshWindow();
    // Mouse events take viewport positions, so the band's scene corners are mapped back first.
    const QPoint from = view->mapFromScene(QPointF(10, 10));
    const QPoint to = view->mapFromScene(QPointF(70, 30));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    CTileSet all;
    s->GetTileSet(all);
    int picked = 0;
    for (int i = 0; i < all.GetCount(); ++i) picked += all.GetTile(i)->IsSelected(enBlendlineDlg);
    // The band runs from x = 10 to 70. It covers part of the first cabinet (0 to 64) and six
    // pixels of the second (64 to 128), and ends before the third at 128. Touching a cabinet is
    // therefore enough; it need not be enclosed.
    EXPECT_EQ(picked, 2);
}

}  // namespace
}  // namespace blendlinetest
