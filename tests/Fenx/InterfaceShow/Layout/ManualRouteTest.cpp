// Manual routing on the canvas: the points of a segment, a click numbering
// at the end of the chain, a drag with one undo step, a right click cutting
// the chain, and the card of a fixed-backup chain to demarcate.
#include <QMouseEvent>
#include <QTest>
#include <gmock/gmock.h>

#include "ToolBarFixture.h"

using namespace layouttest;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class ManualRoute : public CToolBarFixture {
protected:
    // Five 64 x 64 cabinets in a row on port 0, the first `numbered` of
    // them chained; the canvas built and manual routing on.
    CSender* Row(int numbered) {
        CSender* s = Open();
        for (int i = 0; i < 5; ++i)
            AddTile(s, 0, 100 + i * 64, 100, 64, 64, false, i < numbered ? i : -1);
        EXPECT_TRUE(History()->AddOneStep(CSenderRecordItem::Operation_Type_Add_Tiles));
        View()->UpdataFromTile(0x4000);
        GetRuntimeData()->SetSpecialOpType(eSot_ManualNumber);
        return s;
    }
    QPoint At(int column) { return View()->mapFromScene(QPointF(132 + column * 64, 132)); }
    void Move(QPoint to, Qt::MouseButton held) {
        QMouseEvent move(QEvent::MouseMove, to, View()->viewport()->mapToGlobal(to), Qt::NoButton,
                         held, Qt::NoModifier);
        QApplication::sendEvent(View()->viewport(), &move);
    }
    QList<int> Indices(CSender* s) {
        QList<int> out;
        CTileSet& tiles = Tiles(s, 0);
        for (int i = 0; i < tiles.GetCount(); ++i) {
            const CTile* t = tiles.GetTile(i);
            out << t->GetConnectionIndex();
        }
        return out;
    }
    // Indices in the order of the cabinets from left to right.
    QList<int> ByColumn(CSender* s) {
        QList<int> out;
        for (int c = 0; c < 5; ++c) {
            CTileSet hit;
            Tiles(s, 0).GetTileSetAtPosition(hit, 132 + c * 64, 132);
            out << (hit.GetCount() ? hit.GetTile(0)->GetConnectionIndex() : -9);
        }
        return out;
    }
};

TEST_F(ManualRoute, ThePointsOfASegment) {
    QList<int> ys;
    QList<int> xs;
    for (const QPoint& p : CTilesViewArea::SegmentPoints(QPoint(0, 0), QPoint(10, 3))) {
        xs << p.x();
        ys << p.y();
    }
    EXPECT_EQ(xs, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ys, (QList<int>{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(CTilesViewArea::SegmentPoints(QPoint(0, 0), QPoint(3, 3)),
              (QList<QPoint>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_TRUE(CTilesViewArea::SegmentPoints(QPoint(4, 4), QPoint(4, 4)).isEmpty());
}

// Walking backwards or downwards the other coordinate is cut toward zero,
// not floored: (0, 0) to (10, -3) passes y = -1 at x = 4, not -2.
TEST_F(ManualRoute, ASegmentCutsTheOtherCoordinateTowardZero) {
    QList<int> ys;
    for (const QPoint& p : CTilesViewArea::SegmentPoints(QPoint(0, 0), QPoint(10, -3))) ys << p.y();
    EXPECT_EQ(ys, (QList<int>{0, 0, 0, 0, -1, -1, -1, -2, -2, -2, -3}));
    EXPECT_EQ(CTilesViewArea::SegmentPoints(QPoint(0, 0), QPoint(-10, 3)).size(), 11);
    EXPECT_EQ(CTilesViewArea::SegmentPoints(QPoint(0, 0), QPoint(-10, 3)).at(4), QPoint(-4, 1));
    EXPECT_EQ(CTilesViewArea::SegmentPoints(QPoint(0, 0), QPoint(-10, 3)).last(), QPoint(-10, 3));
    EXPECT_EQ(CTilesViewArea::SegmentPoints(QPoint(0, 0), QPoint(-3, 10)).at(4), QPoint(-1, 4));
    EXPECT_EQ(CTilesViewArea::SegmentPoints(QPoint(0, 3), QPoint(-10, 0)).at(4), QPoint(-4, 2));
}

TEST_F(ManualRoute, AClickNumbersAtTheEndOfTheChain) {
    CSender* s = Row(2);
    const int steps = History()->GetCanUndoStep();
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, At(4));
    EXPECT_EQ(ByColumn(s), (QList<int>{0, 1, -1, -1, 2}));
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
    EXPECT_EQ(History()->GetUndoStepType(steps + 1),
              CSenderRecordItem::Operation_Type_Connection_Manual);
    // A numbered cabinet: nothing changes, nothing is recorded.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, At(0));
    EXPECT_EQ(ByColumn(s), (QList<int>{0, 1, -1, -1, 2}));
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
}

TEST_F(ManualRoute, ADragNumbersInOrderWithOneUndoStep) {
    CSender* s = Row(0);
    const int steps = History()->GetCanUndoStep();
    QTest::mousePress(View()->viewport(), Qt::LeftButton, {}, At(4));
    for (int c = 3; c >= 0; --c) Move(At(c), Qt::LeftButton);
    QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, At(0));
    EXPECT_EQ(ByColumn(s), (QList<int>{4, 3, 2, 1, 0})) << "in the order the pointer reached them";
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
    Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1);
    EXPECT_EQ(ByColumn(s), (QList<int>{-1, -1, -1, -1, -1}));
}

TEST_F(ManualRoute, ARightClickCutsTheChainFromTheCabinetHit) {
    CSender* s = Row(5);
    const int steps = History()->GetCanUndoStep();
    QTest::mouseClick(View()->viewport(), Qt::RightButton, {}, At(2));
    EXPECT_EQ(ByColumn(s), (QList<int>{0, 1, -1, -1, -1}));
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
    EXPECT_EQ(History()->GetUndoStepType(steps + 1),
              CSenderRecordItem::Operation_Type_Clear_Connection);
    // On empty canvas a right click ends manual routing.
    QTest::mouseClick(View()->viewport(), Qt::RightButton, {},
                      View()->mapFromScene(QPointF(1500, 900)));
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
}

TEST_F(ManualRoute, TheCardOfAFixedBackupChain) {
    struct SCase {
        int c1, c2, receiver, port, mappedPort, mappedReceiver;
    };
    // Four ports; the partner of port 0 is port 4, counted from the far end.
    const SCase cases[] = {{2, 3, 3, 0, 4, 1}, {2, 3, 1, 0, 0, 1}, {2, 3, 2, 0, 4, 2}};
    for (const SCase& c : cases) {
        int port = c.port, receiver = c.receiver;
        CTilesViewArea::DemarcateMapping(4, c.c1, c.c2, port, receiver);
        EXPECT_EQ(port, c.mappedPort) << c.receiver;
        EXPECT_EQ(receiver, c.mappedReceiver) << c.receiver;
    }
}

// A click in demarcation mode on the cabinet of receiver 3 of a fixed-backup
// chain with two cards on the port and three on its partner marks card 1 of
// the partner port.
TEST_F(ManualRoute, AClickDemarcatesThePartnersCard) {
    CSender* s = Row(5);
    Tiles(s, 0).GetTileByConnection(3)->SetBeginRcvCnnt(3);
    sender.At(0).fixedBackup = true;
    rcv.rcvCounts[0] = 2;
    rcv.rcvCounts[4] = 3;
    GetRuntimeData()->SetSpecialOpType(eSot_Demarcate);
    rcv.calls.clear();
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, At(3));
    EXPECT_TRUE(rcv.calls.contains("EepromDemarcateEnable(0,4,1,1)"))
        << rcv.calls.join(' ').toStdString();
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Demarcate);
    // Outside every cabinet demarcation ends.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                      View()->mapFromScene(QPointF(1500, 900)));
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
}

// Two unnumbered cabinets under one click both join the chain, the one
// added later first, in one undo step.
TEST_F(ManualRoute, OverlappingCabinetsBothJoinTheLaterFirst) {
    CSender* s = Row(2);
    CTile* a = AddTile(s, 0, 300, 300, 64, 64);
    CTile* b = AddTile(s, 0, 320, 320, 64, 64);
    View()->UpdataFromTile(0x4000);
    const int steps = History()->GetCanUndoStep();
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                      View()->mapFromScene(QPointF(340, 340)));
    EXPECT_EQ(b->GetConnectionIndex(), 2);
    EXPECT_EQ(a->GetConnectionIndex(), 3);
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
}

// Cabinets of three cards in a row, 192 x 64: a click on the last card
// turns the cabinet's own chain round and numbers it, a click on the first
// numbers it as it is, a click on the middle card numbers nothing yet still
// counts as a change.
TEST_F(ManualRoute, AMultiReceiverCabinetJoinsByItsEndCards) {
    CSender* s = Open();
    const unsigned char line[3] = {0, 1, 2};
    auto three = [&](int y) {
        CTile* t = AddTile(s, 0, 100, y, 192, 64);
        t->SetBeMultiRcvsTile(true);
        t->SetMultiRcvsSize(QSize(3, 1));
        t->SetMultiRcvsOrdered(true);
        t->SetMultiRcvsLine(line);
        return t;
    };
    CTile* first = three(100);
    CTile* second = three(300);
    View()->UpdataFromTile(0x4000);
    GetRuntimeData()->SetSpecialOpType(eSot_ManualNumber);
    auto click = [&](int x, int y) {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                          View()->mapFromScene(QPointF(x, y)));
    };
    click(260, 132);  // last card of the first cabinet
    EXPECT_EQ(first->GetConnectionIndex(), 0);
    EXPECT_FALSE(first->IsMultiRcvsOrdered());
    const int steps = History()->GetCanUndoStep();
    rcv.calls.clear();
    click(196, 332);  // middle card of the second
    EXPECT_EQ(second->GetConnectionIndex(), -1);
    EXPECT_TRUE(second->IsMultiRcvsOrdered());
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
    EXPECT_TRUE(rcv.calls.contains("RealConnectionEnable(1)")) << rcv.calls.join(' ').toStdString();
    click(132, 332);  // its first card
    EXPECT_EQ(second->GetConnectionIndex(), 1);
    EXPECT_TRUE(second->IsMultiRcvsOrdered());
    EXPECT_EQ(second->GetBeginRcvCnnt(), 3);
}

// On a port that backs up another port of the sender, numbering numbers
// the source port's cabinets.
TEST_F(ManualRoute, ABackupPortNumbersItsSourcesCabinets) {
    CSender* s = Open();
    CTile* t = AddTile(s, 0, 100, 100, 64, 64);
    ASSERT_TRUE(s->GetPort(1)->SetBeBackupDest(s->GetId(), 0));
    s->SetRecentPortIndex(1);
    View()->UpdataFromTile(0x4000);
    GetRuntimeData()->SetSpecialOpType(eSot_ManualNumber);
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                      View()->mapFromScene(QPointF(132, 132)));
    EXPECT_EQ(t->GetConnectionIndex(), 0);
}

// A chain that starts with a cabinet of four cards (128 x 128, cards
// column by column): its bottom-right card is receiver 3, the single-card
// cabinet numbered 1 is receiver 4, and an unnumbered cabinet ends
// demarcation, releasing the mark.
TEST_F(ManualRoute, DemarcatingCountsTheCardsBeforeTheCabinet) {
    CSender* s = Open();
    CTile* four = AddTile(s, 0, 100, 100, 128, 128, false, 0);
    four->SetBeMultiRcvsTile(true);
    four->SetMultiRcvsSize(QSize(2, 2));
    four->SetMultiRcvsOrdered(true);
    const unsigned char line[4] = {0, 1, 2, 3};
    four->SetMultiRcvsLine(line);
    AddTile(s, 0, 300, 100, 64, 64, false, 1);
    AddTile(s, 0, 500, 100, 64, 64);
    View()->UpdataFromTile(0x4000);
    GetRuntimeData()->SetSpecialOpType(eSot_Demarcate);
    auto click = [&](int x, int y) {
        rcv.calls.clear();
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                          View()->mapFromScene(QPointF(x, y)));
        return rcv.calls.join(' ').toStdString();
    };
    EXPECT_THAT(click(196, 196), HasSubstr("EepromDemarcateEnable(0,0,3,1)"));
    EXPECT_EQ(four->GetMultiRcvDemarcateIndex(), 3);
    EXPECT_THAT(click(332, 132), HasSubstr("EepromDemarcateEnable(0,0,4,1)"));
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Demarcate);
    const std::string unnumbered = click(532, 132);
    EXPECT_THAT(unnumbered, Not(HasSubstr("EepromDemarcateEnable")));
    EXPECT_THAT(unnumbered, HasSubstr("EepromDemarcateRelease(0,0,0)"));
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
}

// A right drag cuts as the pointer passes and records no step of its own;
// the release over a cabinet already cut records none either.
TEST_F(ManualRoute, ARightDragCutsWithoutAStepOfItsOwn) {
    CSender* s = Row(5);
    const int steps = History()->GetCanUndoStep();
    QTest::mousePress(View()->viewport(), Qt::RightButton, {}, At(3));
    for (int c = 2; c >= 1; --c) Move(At(c), Qt::RightButton);
    QTest::mouseRelease(View()->viewport(), Qt::RightButton, {}, At(1));
    EXPECT_EQ(ByColumn(s), (QList<int>{0, -1, -1, -1, -1}));
    EXPECT_EQ(History()->GetCanUndoStep(), steps);
}

// A press on a cabinet of another port makes that port the current one and
// numbers there.
TEST_F(ManualRoute, APressTakesThePortOfTheCabinetUnderIt) {
    CSender* s = Row(0);
    CTile* other = AddTile(s, 1, 100, 300, 64, 64);
    View()->UpdataFromTile(0x4000);
    ASSERT_EQ(s->GetRecentPortIndex(), 0);
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                      View()->mapFromScene(QPointF(132, 332)));
    EXPECT_EQ(s->GetRecentPortIndex(), 1);
    EXPECT_EQ(other->GetConnectionIndex(), 0);
    EXPECT_EQ(ByColumn(s), (QList<int>{-1, -1, -1, -1, -1}));
}

}  // namespace
