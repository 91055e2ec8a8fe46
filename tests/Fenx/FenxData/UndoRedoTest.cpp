// Undo and redo per sender: base record, steps, the redo branch, the cap, the
// modified state and restoring ports.
#include <malloc.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ProjectTestSupport.h"
#include "ProjectUndoRedo.h"
#include "Sender.h"

namespace {

using Op = CSenderRecordItem;

class UndoRedoTest : public DataLibraryTest {
protected:
    void SetUp() override {
        DataLibraryTest::SetUp();
        m_sender = OneSender();
        m_undo = GetRuntimeData()->GetUndoRedoInfo();
    }
    // Changes the layout so that the next step differs.
    void Edit(int port = 0) {
        PlaceTile(m_sender, port, m_edits * 10, 0, 10, 10);
        ++m_edits;
    }
    CSenderUndoRedo* History() { return m_undo->GetSenderUndoRedoFromID(m_sender->GetId()); }
    int TileCount(int port = 0) {
        return m_sender->GetPort(port)->m_portProject.GetTileSet()->GetCount();
    }

    CSender* m_sender = nullptr;
    CProjectUndoRedo* m_undo = nullptr;
    int m_edits = 0;
};

TEST_F(UndoRedoTest, BaseRecordAndSteps) {
    ASSERT_TRUE(m_undo->SenderUndoRedoInit(m_sender));
    CSenderUndoRedo* h = History();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GetRecordCount(), 1);
    EXPECT_EQ(h->GetUndoStepType(0), Op::Operation_Type_Open_Project);
    EXPECT_EQ(h->GetCurStep(), 0);
    EXPECT_EQ(m_undo->GetCanUndoStep(), 0);
    EXPECT_EQ(m_undo->GetCanRedoStep(), 0);
    EXPECT_FALSE(m_undo->IsModidfied());

    EXPECT_FALSE(m_undo->AddOneStep(Op::Operation_Type_Move_Tiles));  // nothing changed
    EXPECT_EQ(h->GetRecordCount(), 1);
    EXPECT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Backup_Port));  // never recorded
    EXPECT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Cancel_BackedPort));
    EXPECT_EQ(h->GetRecordCount(), 1);

    for (int i = 0; i < 5; ++i) {
        Edit();
        ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles)) << i;
    }
    EXPECT_EQ(h->GetCurStep(), 5);
    EXPECT_TRUE(m_undo->IsModidfied());
    EXPECT_EQ(h->GetUndoStepType(5), Op::Operation_Type_Add_Tiles);
    EXPECT_EQ(h->GetUndoStepType(6), Op::Operation_Type_unknown);

    int ports[4];
    int count = 4;
    ASSERT_TRUE(m_undo->Undo(2, ports, &count));
    EXPECT_EQ(TileCount(), 3);
    EXPECT_EQ(count, 1);  // every step was on port 0
    EXPECT_EQ(m_undo->GetCanRedoStep(), 2);
    EXPECT_EQ(h->GetRedoStepType(1), Op::Operation_Type_Add_Tiles);
    EXPECT_EQ(h->GetRedoStepType(3), Op::Operation_Type_unknown);
    // The undo side ends at the current step though later records still exist.
    EXPECT_EQ(h->GetUndoStepType(3), Op::Operation_Type_Add_Tiles);
    EXPECT_EQ(h->GetUndoStepType(4), Op::Operation_Type_unknown);
    EXPECT_EQ(h->GetUndoStepPort(3), 0);
    EXPECT_EQ(h->GetUndoStepPort(4), -1);
    EXPECT_EQ(h->Undo(4), nullptr);  // more than the current step
    EXPECT_EQ(h->Redo(3), nullptr);
    EXPECT_EQ(h->Undo(0), h->GetRecorditem(3));
    EXPECT_EQ(h->GetCurStep(), 3);

    Edit();  // a new step drops the redo branch
    ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Move_Tiles));
    EXPECT_EQ(h->GetRecordCount(), 5);
    EXPECT_EQ(h->GetCurStep(), 4);
    EXPECT_EQ(m_undo->GetCanRedoStep(), 0);

    ASSERT_TRUE(m_undo->Undo(4, nullptr, nullptr));
    EXPECT_EQ(TileCount(), 0);
    ASSERT_TRUE(m_undo->Redo(1, ports, &count));
    EXPECT_EQ(TileCount(), 1);
    m_undo->SetAsSaveStep();
    EXPECT_FALSE(m_undo->IsModidfied());
    m_undo->PrjModify();
    EXPECT_TRUE(m_undo->IsModidfied());
    m_undo->SetAsSaveStep();
    EXPECT_FALSE(m_undo->IsModidfied());
}

TEST_F(UndoRedoTest, FirstStepOfASenderWithoutHistoryOnlyMakesTheBase) {
    Edit();
    EXPECT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles));
    ASSERT_NE(History(), nullptr);
    EXPECT_EQ(History()->GetRecordCount(), 1);
    EXPECT_EQ(m_undo->GetCurSenderCurStep(), 0);
    EXPECT_FALSE(m_undo->AddOneStepToSender(5, Op::Operation_Type_Add_Tiles));
}

// The base record keeps the sender's port count: an unchanged first step of a
// sender of fewer than 160 ports is refused like any other.
TEST_F(UndoRedoTest, UnchangedFirstStepOfASmallSenderIsRefused) {
    for (int ports : {2, 16, 80}) {
        m_sender->SetPortCount(ports);
        ASSERT_EQ(m_sender->GetPortCount(), ports);
        ASSERT_TRUE(m_undo->SenderUndoRedoInit(m_sender)) << ports;
        EXPECT_FALSE(m_undo->AddOneStep(Op::Operation_Type_Move_Tiles)) << ports;
        EXPECT_EQ(History()->GetRecordCount(), 1) << ports;
        EXPECT_EQ(m_undo->GetCanUndoStep(), 0) << ports;
        EXPECT_FALSE(m_undo->IsModidfied()) << ports;
        Edit();
        EXPECT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles)) << ports;
        EXPECT_EQ(m_undo->GetCanUndoStep(), 1) << ports;
    }
}

// At the cap the oldest step goes and the saved step moves down with the
// records, so a saved full history reports a change after one more step.
TEST_F(UndoRedoTest, CapKeepsTheBaseAndTheSavedStep) {
    m_undo->SenderUndoRedoInit(m_sender);
    CSenderUndoRedo* h = History();
    for (int i = 0; i < 199; ++i) {
        Edit();
        ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles));
    }
    ASSERT_EQ(h->GetRecordCount(), 200);
    ASSERT_EQ(h->GetCurStep(), 199);
    m_undo->SetAsSaveStep();
    CSenderRecordItem* base = h->GetRecorditem(0);
    CSenderRecordItem* second = h->GetRecorditem(2);
    Edit();
    ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles));
    EXPECT_EQ(h->GetRecordCount(), 200);
    EXPECT_EQ(h->GetCurStep(), 199);
    EXPECT_EQ(h->GetRecorditem(0), base);
    EXPECT_EQ(h->GetRecorditem(1), second);  // the old record 1 is gone
    EXPECT_TRUE(m_undo->IsModidfied());
    ASSERT_TRUE(m_undo->Undo(1, nullptr, nullptr));
    EXPECT_FALSE(m_undo->IsModidfied());  // back at the saved state

    // Saved on the oldest step, which is then dropped: never "not modified".
    h->Undo(h->GetCurStep() - 1);
    m_undo->SetAsSaveStep();
    h->Redo(h->GetCanRedoStep());
    Edit();
    ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles));
    for (int step = h->GetCurStep(); step >= 0; --step) {
        h->Undo(h->GetCurStep() - step);
        EXPECT_TRUE(h->IsModidfied()) << step;
    }
    EXPECT_FALSE(h->SetMaxSaveStep(2));
    EXPECT_TRUE(h->SetMaxSaveStep(3));
}

// A saved state that was in a dropped redo branch can never be reached again.
TEST_F(UndoRedoTest, SavedStateInADroppedRedoBranch) {
    m_undo->SenderUndoRedoInit(m_sender);
    CSenderUndoRedo* h = History();
    for (int i = 0; i < 3; ++i) {
        Edit();
        m_undo->AddOneStep(Op::Operation_Type_Add_Tiles);
    }
    m_undo->SetAsSaveStep();  // saved at step 3
    m_undo->Undo(2, nullptr, nullptr);
    Edit();
    Edit();
    m_undo->AddOneStep(Op::Operation_Type_Add_Tiles);  // step 2 again, other content
    Edit();
    m_undo->AddOneStep(Op::Operation_Type_Add_Tiles);  // step 3, not the saved layout
    EXPECT_EQ(h->GetCurStep(), 3);
    EXPECT_TRUE(m_undo->IsModidfied());
}

TEST_F(UndoRedoTest, HiddenPortsAndPortList) {
    m_undo->SenderUndoRedoInit(m_sender);
    m_sender->SetRecentPortIndex(1);
    Edit(1);
    m_undo->AddOneStep(Op::Operation_Type_Add_Tiles);
    m_sender->SetRecentPortIndex(2);
    Edit(2);
    m_undo->AddOneStep(Op::Operation_Type_Add_Tiles);
    EXPECT_EQ(m_undo->GetUndoStepPort(2), 2);
    EXPECT_EQ(m_undo->GetUndoStepPort(3), -1);

    int ports[4] = {-1, -1, -1, -1};
    int count = 4;
    m_sender->GetPort(2)->SetVisible(false);
    ASSERT_TRUE(m_undo->Undo(1, ports, &count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ports[0], 1);
    EXPECT_EQ(ports[1], 2);
    EXPECT_EQ(TileCount(2), 1);  // hidden: not restored
    m_sender->GetPort(2)->SetVisible(true);
    count = 1;  // capacity not above n: no ports reported
    ASSERT_TRUE(m_undo->Redo(1, ports, &count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ports[0], 2);
    count = 1;
    ASSERT_TRUE(m_undo->Undo(1, ports, &count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(m_sender->GetRecentPortIndex(), 1);  // the record's own port
    EXPECT_EQ(TileCount(2), 0);
}

TEST_F(UndoRedoTest, ReleaseOfAHistoryMarksTheProjectChanged) {
    m_undo->Init();
    EXPECT_FALSE(m_undo->SenderUndoRedoRelease(QUuid::createUuid()));
    Edit();
    m_undo->AddOneStep(Op::Operation_Type_Add_Tiles);
    m_undo->SetAsSaveStep();
    EXPECT_TRUE(m_undo->SenderUndoRedoRelease(m_sender->GetId()));
    EXPECT_EQ(History(), nullptr);
    EXPECT_TRUE(m_undo->IsModidfied());
    EXPECT_EQ(m_undo->GetCanUndoStep(), 0);
    EXPECT_EQ(m_undo->GetUndoStepPort(0), -1);
}

// Which port becomes current: undo shows the port of the step it takes back
// (the second port listed), redo the port of the farthest record it looked at.
TEST_F(UndoRedoTest, TargetPortOfUndoAndRedo) {
    m_undo->SenderUndoRedoInit(m_sender);
    for (int port = 1; port <= 3; ++port) {
        m_sender->SetRecentPortIndex(port);
        Edit(port);
        ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles)) << port;
    }
    m_sender->SetRecentPortIndex(0);
    int ports[4] = {-1, -1, -1, -1};
    int count = 4;
    ASSERT_TRUE(m_undo->Undo(1, ports, &count));  // records 2, 3
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ports[0], 2);
    EXPECT_EQ(ports[1], 3);
    EXPECT_EQ(m_sender->GetRecentPortIndex(), 3);
    EXPECT_EQ(TileCount(3), 0);

    count = 4;
    ASSERT_TRUE(m_undo->Undo(2, ports, &count));  // records 0, 1, 2
    EXPECT_EQ(count, 3);
    EXPECT_EQ(ports[2], 2);
    EXPECT_EQ(m_sender->GetRecentPortIndex(), 1);

    count = 4;
    ASSERT_TRUE(m_undo->Redo(2, ports, &count));  // records 2, 1
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ports[0], 2);
    EXPECT_EQ(ports[1], 1);
    EXPECT_EQ(m_sender->GetRecentPortIndex(), 2);

    ASSERT_TRUE(m_undo->Undo(2, nullptr, nullptr));
    EXPECT_EQ(m_sender->GetRecentPortIndex(), 0);  // the base record's own
    count = 1;                                     // room for one port: only record 1 is looked at
    ASSERT_TRUE(m_undo->Redo(2, ports, &count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ports[0], 1);
    EXPECT_EQ(m_sender->GetRecentPortIndex(), 1);
    EXPECT_EQ(TileCount(2), 1);  // record 2 restored all the same
    EXPECT_EQ(TileCount(3), 0);

    CSenderUndoRedo* h = History();
    EXPECT_EQ(h->GetCurStep(), 2);
    EXPECT_FALSE(m_undo->Redo(0, ports, &count));
    EXPECT_EQ(h->Redo(0), nullptr);
    EXPECT_FALSE(m_undo->Undo(-1, nullptr, nullptr));
    EXPECT_EQ(h->GetCurStep(), 2);
    EXPECT_EQ(h->GetRedoStepType(0), Op::Operation_Type_unknown);
    EXPECT_EQ(h->GetRedoStepPort(0), -1);
    EXPECT_EQ(h->GetRedoStepType(1), Op::Operation_Type_Add_Tiles);
    EXPECT_EQ(h->GetRedoStepPort(1), 3);
}

TEST_F(UndoRedoTest, HistoriesAreKeptBySenderId) {
    ASSERT_TRUE(m_undo->SenderUndoRedoInit(m_sender));
    CSenderUndoRedo* h = History();
    Edit();
    ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles));

    // A record of another sender, or one offered to a free history, is refused.
    CSender other;
    CSenderRecordItem foreign(&other);
    EXPECT_FALSE(h->AddOneStep(&foreign));
    EXPECT_EQ(h->GetRecordCount(), 2);
    CSenderUndoRedo free;
    CSenderRecordItem empty(false);
    EXPECT_FALSE(free.AddOneStep(&empty));
    EXPECT_EQ(free.GetRecordCount(), 0);

    // A second init starts the sender's own history again.
    ASSERT_TRUE(m_undo->SenderUndoRedoInit(m_sender));
    EXPECT_EQ(History(), h);
    EXPECT_EQ(h->GetRecordCount(), 1);
    EXPECT_EQ(h->GetCurStep(), 0);

    EXPECT_EQ(m_undo->GetSenderUndoRedoFromID(QUuid()), nullptr);
    EXPECT_FALSE(m_undo->SenderUndoRedoRelease(QUuid()));

    // 256 histories; a further sender gets none.
    std::vector<std::unique_ptr<CSender>> senders;
    for (int i = 1; i < CProjectUndoRedo::m_ciMaxSenderCount; ++i) {
        senders.push_back(std::make_unique<CSender>());
        ASSERT_TRUE(m_undo->SenderUndoRedoInit(senders.back().get())) << i;
    }
    EXPECT_EQ(m_undo->GetSenderUndoRedoEmpty(), nullptr);
    CSender late;
    EXPECT_FALSE(m_undo->SenderUndoRedoInit(&late));
    EXPECT_EQ(m_undo->GetSenderUndoRedoFromID(late.GetId()), nullptr);

    m_undo->PrjModify();
    ASSERT_TRUE(m_undo->Release());
    EXPECT_FALSE(m_undo->IsModidfied());
    EXPECT_EQ(History(), nullptr);
    EXPECT_NE(m_undo->GetSenderUndoRedoEmpty(), nullptr);
}

// Releasing a history marks the project changed when a sender from the
// current one on has a step to undo or redo.
TEST_F(UndoRedoTest, ReleasingAHistoryLooksFromTheCurrentSenderOn) {
    CSender* second = new CSender;
    GetProjectData()->AddSender(second);
    m_undo->Init();
    Edit();
    ASSERT_TRUE(m_undo->AddOneStepToSender(0, Op::Operation_Type_Add_Tiles));
    GetProjectData()->SetCurrentSender(1);
    m_undo->SetAsSaveStep();
    ASSERT_TRUE(m_undo->SenderUndoRedoRelease(second->GetId()));
    EXPECT_FALSE(m_undo->IsModidfied());  // sender 0 is before the current one

    m_undo->SenderUndoRedoInit(second);
    GetProjectData()->SetCurrentSender(0);
    ASSERT_TRUE(m_undo->Undo(1, nullptr, nullptr));  // only a redo step left
    m_undo->SetAsSaveStep();
    ASSERT_FALSE(m_undo->IsModidfied());
    ASSERT_TRUE(m_undo->SenderUndoRedoRelease(second->GetId()));
    EXPECT_TRUE(m_undo->IsModidfied());
}

// A limit of its own; -1 lifts it.
TEST_F(UndoRedoTest, StepLimitOfAHistory) {
    m_undo->SenderUndoRedoInit(m_sender);
    CSenderUndoRedo* h = History();
    ASSERT_TRUE(h->SetMaxSaveStep(3));
    for (int i = 0; i < 3; ++i) {
        Edit();
        ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles));
    }
    EXPECT_EQ(h->GetRecordCount(), 3);
    EXPECT_EQ(h->GetCurStep(), 2);
    EXPECT_TRUE(h->SetMaxSaveStep(-1));
    for (int i = 0; i < 2; ++i) {
        Edit();
        ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles));
    }
    EXPECT_EQ(h->GetRecordCount(), 5);
    EXPECT_EQ(h->GetCurStep(), 4);
    ASSERT_TRUE(m_undo->Undo(4, nullptr, nullptr));
    EXPECT_EQ(TileCount(), 0);  // the base is kept
}

TEST(SenderRecordItemTest, OwnershipAndCopies) {
    CSender s;
    s.GetPort(3)->m_portProject.GetTileSet()->AddTile(new CTile);
    s.SetRecentPortIndex(3);
    CSenderRecordItem a(&s);
    EXPECT_EQ(a.GetGuid(), s.GetId());
    EXPECT_EQ(a.GetUndoRedoStepPort(), 3);
    EXPECT_TRUE(a.BeDataSameAs(&s));
    CSenderRecordItem* clone = a.Clone();
    EXPECT_NE(clone->GetGuid(), s.GetId());  // only the ports are taken
    EXPECT_EQ(clone->GetUndoRedoStepPort(), 0);
    EXPECT_EQ(clone->GetPort(3)->m_portProject.GetTileSet()->GetCount(), 1);
    delete clone;
    CSenderRecordItem empty(false);
    EXPECT_EQ(empty.GetGuid(), QUuid());
    EXPECT_EQ(empty.GetUndoRedoStepPort(), -1);
    EXPECT_FALSE(empty.BeSameAs(&a));
    EXPECT_FALSE(empty.CopyFrom(&a));
    EXPECT_FALSE(empty.SetOwner(false));
    EXPECT_TRUE(empty.SetOwner(true));
    EXPECT_TRUE(a.SetOwner(false));
    EXPECT_EQ(a.m_pSender, nullptr);
    EXPECT_FALSE(a.HasSender());
    EXPECT_EQ(a.GetPort(3), nullptr);
    EXPECT_FALSE(a.Bind(nullptr));
    EXPECT_FALSE(empty.DataCopy(&s));  // holds no copy to fill
    EXPECT_FALSE(empty.HasSender());

    // A different port count alone makes a different layout.
    CSenderRecordItem b(&s);
    s.SetPortCount(4);
    EXPECT_FALSE(b.BeDataSameAs(&s));
    CSenderRecordItem c(&s);
    EXPECT_FALSE(b.BeSameAs(&c));
    EXPECT_TRUE(c.BeDataSameAs(&s));
}

// Undo gives a port whose backup role changed since the step no layout of
// the other role: it is emptied instead.
TEST_F(UndoRedoTest, UndoEmptiesAPortWhoseBackupRoleChanged) {
    Edit();
    m_undo->SenderUndoRedoInit(m_sender);
    Edit();
    ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles));
    Edit(1);
    ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Add_Tiles));
    m_sender->GetPort(0)->m_bBackupDest = true;
    ASSERT_TRUE(m_undo->Undo(1, nullptr, nullptr));
    EXPECT_EQ(TileCount(0), 0);
    EXPECT_EQ(TileCount(1), 0);
    m_sender->GetPort(0)->m_bBackupDest = false;
    ASSERT_TRUE(m_undo->Undo(1, nullptr, nullptr));
    EXPECT_EQ(TileCount(0), 1);
}

// A snapshot keeps the ports, not the parameter blocks: a long history of a
// large sender stays small.
TEST_F(UndoRedoTest, StepsDoNotCopyTheParameterBlocks) {
    for (int i = 0; i < 8; ++i) {
        m_sender->m_processorZParam.luts3D.append(SInputVideo3DLUTParam());
        m_sender->m_processorVParam.luts3D.append(SInputVideo3DLUTParam());
    }
    SAddTileInfo info;
    info.senderId = m_sender->GetId();
    info.columns = 40;
    info.rows = 25;  // 1000 cabinets
    info.tileWidth = 10;
    info.tileHeight = 10;
    m_sender->GetPort(0)->m_portProject.AddTile(info);
    m_undo->SenderUndoRedoInit(m_sender);
    auto rss = []() {
        std::ifstream f("/proc/self/statm");
        long pages = 0, resident = 0;
        f >> pages >> resident;
        return resident * 4096L;
    };
    const long before = rss();
    CTile* moving = m_sender->GetPort(0)->m_portProject.GetTileSet()->GetTile(0);
    for (int i = 0; i < 200; ++i) {
        moving->SetX(1000 + i);
        ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Move_Tiles));
    }
    CSenderRecordItem* last = History()->GetRecorditem(History()->GetCurStep());
    EXPECT_EQ(last->m_pSender, nullptr);  // no sender copy, so no parameter blocks
    EXPECT_EQ(last->GetPort(0)->m_portProject.GetTileSet()->GetCount(), 1000);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(rss() - before, 100L * 1024 * 1024);
#endif
    (void)before;
}

// A step shares every port it did not change with the step before: moving one
// cabinet of a 10,000-cabinet project costs about that cabinet's port, and
// undo and redo still give back each state exactly.
TEST_F(UndoRedoTest, StepsShareThePortsTheyDidNotChange) {
    const int ports = 160;
    const int perPort = 10000 / ports + 1;  // 63 cabinets a port, 10,080 in all
    for (int p = 0; p < ports; ++p) {
        SAddTileInfo info;
        info.senderId = m_sender->GetId();
        info.portIndex = p;
        info.y = p * 10;
        info.columns = perPort;
        info.rows = 1;
        info.tileWidth = 10;
        info.tileHeight = 10;
        m_sender->GetPort(p)->m_portProject.AddTile(info);
    }
    ASSERT_TRUE(m_undo->SenderUndoRedoInit(m_sender));
    CTile* moving = m_sender->GetPort(7)->m_portProject.GetTileSet()->GetTile(0);
    const int x0 = moving->GetX();
    moving->SetX(x0 + 5);
    ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Move_Tiles));  // the first shares too
    const auto heap = [] { return static_cast<long>(mallinfo2().uordblks); };
    const int steps = 50;
    const long before = heap();
    for (int i = 1; i <= steps; ++i) {
        moving->SetX(x0 + 5 + i);
        ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Move_Tiles));
    }
    const long perStep = (heap() - before) / steps;
    // One port of 63 cabinets, copied whole, is the bound.
    const long before2 = heap();
    CPort* copy = new CPort(*m_sender->GetPort(7));
    const long portBytes = heap() - before2;
    delete copy;
    EXPECT_LE(perStep, portBytes + 4096) << "port " << portBytes;
    EXPECT_LT(perStep, 40 * 1024);

    const CSenderRecordItem* base = History()->GetRecorditem(0);
    const CSenderRecordItem* last = History()->GetRecorditem(History()->GetCurStep());
    EXPECT_EQ(last->GetPort(8), base->GetPort(8));  // untouched: shared
    EXPECT_NE(last->GetPort(7), base->GetPort(7));

    // Each state comes back exactly, the shared ports with it.
    EXPECT_TRUE(m_undo->Undo(steps + 1, nullptr, nullptr));
    EXPECT_EQ(m_sender->GetPort(7)->m_portProject.GetTileSet()->GetTile(0)->GetX(), x0);
    EXPECT_EQ(TileCount(8), perPort);
    EXPECT_TRUE(m_undo->Redo(10, nullptr, nullptr));
    EXPECT_EQ(m_sender->GetPort(7)->m_portProject.GetTileSet()->GetTile(0)->GetX(), x0 + 5 + 9);
    // A new step from there shares with the state it was made from.
    m_sender->GetPort(9)->m_portProject.GetTileSet()->GetTile(0)->SetX(4000);
    ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Move_Tiles));
    const CSenderRecordItem* branch = History()->GetRecorditem(History()->GetCurStep());
    const CSenderRecordItem* from = History()->GetRecorditem(History()->GetCurStep() - 1);
    EXPECT_EQ(branch->GetPort(7), from->GetPort(7));
    EXPECT_NE(branch->GetPort(9), from->GetPort(9));
    EXPECT_TRUE(m_undo->Undo(1, nullptr, nullptr));
    EXPECT_EQ(m_sender->GetPort(9)->m_portProject.GetTileSet()->GetTile(0)->GetX(), 0);
    EXPECT_EQ(m_sender->GetPort(7)->m_portProject.GetTileSet()->GetTile(0)->GetX(), x0 + 5 + 9);
}

// Within a changed port the cabinets it did not change are shared too: a
// step that moves one cabinet of a 2,000-cabinet port costs a few hundred
// bytes of tree and that cabinet, far below a copy of the port; deleting
// and adding cabinets still comes back exactly.
TEST_F(UndoRedoTest, AStepCopiesTheCabinetItChangedNotItsPort) {
    SAddTileInfo info;
    info.senderId = m_sender->GetId();
    info.columns = 50;
    info.rows = 40;
    info.tileWidth = 10;
    info.tileHeight = 10;
    m_sender->GetPort(0)->m_portProject.AddTile(info);
    ASSERT_TRUE(m_undo->SenderUndoRedoInit(m_sender));
    CTileSet* set = m_sender->GetPort(0)->m_portProject.GetTileSet();
    CTile* moving = set->GetTile(1234);
    const int x0 = moving->GetX();
    const auto heap = [] { return static_cast<long>(mallinfo2().uordblks); };
    const int steps = 40;
    const long before = heap();
    for (int i = 1; i <= steps; ++i) {
        moving->SetX(x0 + i);
        ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Move_Tiles));
    }
    const long perStep = (heap() - before) / steps;
    EXPECT_LT(perStep, 4096);
    // The last snapshot is the sender as it stands; the first is not.
    const CSenderRecordItem* first = History()->GetRecorditem(1);
    const CSenderRecordItem* last = History()->GetRecorditem(History()->GetCurStep());
    EXPECT_TRUE(last->BeDataSameAs(m_sender));
    EXPECT_FALSE(first->BeDataSameAs(m_sender));

    // The last cabinet deleted, then back step by step.
    set->DeteleTile(set->GetCount() - 1);
    ASSERT_TRUE(m_undo->AddOneStep(Op::Operation_Type_Tiles_Delete));
    EXPECT_EQ(TileCount(0), 1999);
    EXPECT_TRUE(m_undo->Undo(1, nullptr, nullptr));
    EXPECT_EQ(TileCount(0), 2000);
    EXPECT_EQ(set->GetTile(1234)->GetX(), x0 + steps);
    EXPECT_TRUE(m_undo->Undo(steps, nullptr, nullptr));
    EXPECT_EQ(set->GetTile(1234)->GetX(), x0);
    for (int j = 0; j < set->GetCount(); j += 97)
        EXPECT_EQ(set->GetTile(j)->GetX(), (j % 50) * 10) << j;
    EXPECT_TRUE(first->BeSameAs(const_cast<CSenderRecordItem*>(first)));
    EXPECT_TRUE(m_undo->Redo(steps + 1, nullptr, nullptr));
    EXPECT_EQ(TileCount(0), 1999);
    EXPECT_EQ(set->GetTile(1234)->GetX(), x0 + steps);
    // A snapshot's port put together on request holds every cabinet.
    EXPECT_EQ(History()->GetRecorditem(0)->GetPort(0)->m_portProject.GetTileSet()->GetCount(),
              2000);
}

}  // namespace

namespace {

// A whole port moved at each step copies every cabinet: past the history's
// memory the oldest steps go first, the latest always stays, and undo still
// reaches the base.
TEST_F(UndoRedoTest, AMemoryCapDropsTheOldestWholeMoves) {
    for (int i = 0; i < 200; ++i) PlaceTile(m_sender, 0, (i % 20) * 10, (i / 20) * 10, 10, 10);
    ASSERT_TRUE(m_undo->SenderUndoRedoInit(m_sender));
    CSenderUndoRedo* h = History();
    CTileSet* tiles = m_sender->GetPort(0)->m_portProject.GetTileSet();
    auto moveAll = [&] {
        for (int i = 0; i < tiles->GetCount(); ++i)
            tiles->GetTile(i)->SetX(tiles->GetTile(i)->GetX() + 1);
        return m_undo->AddOneStep(Op::Operation_Type_Move_Tiles);
    };
    const qint64 base = h->GetBytes();
    ASSERT_TRUE(moveAll());
    const qint64 step = h->GetBytes() - base;
    EXPECT_GE(step, qint64(200 * sizeof(CTile))) << "every cabinet counted";

    h->SetMaxBytes(base + 4 * step);
    for (int i = 0; i < 21; ++i) ASSERT_TRUE(moveAll());
    EXPECT_LE(h->GetBytes(), base + 4 * step);
    EXPECT_EQ(h->GetRecordCount(), 5) << "the base and the four latest moves";
    EXPECT_EQ(tiles->GetTile(0)->GetX(), 22);
    ASSERT_TRUE(m_undo->Undo(1, nullptr, nullptr));
    EXPECT_EQ(tiles->GetTile(0)->GetX(), 21);
    ASSERT_TRUE(m_undo->Undo(h->GetCurStep(), nullptr, nullptr));
    EXPECT_EQ(tiles->GetTile(0)->GetX(), 0) << "the base";
    EXPECT_EQ(tiles->GetTile(199)->GetX(), 190);

    // A step larger than the whole cap still stays, as the latest.
    ASSERT_TRUE(m_undo->Redo(h->GetCanRedoStep(), nullptr, nullptr));
    h->SetMaxBytes(1);
    ASSERT_TRUE(moveAll());
    EXPECT_EQ(h->GetRecordCount(), 2);
    ASSERT_TRUE(m_undo->Undo(1, nullptr, nullptr));
    EXPECT_EQ(tiles->GetTile(0)->GetX(), 0);
}

}  // namespace
