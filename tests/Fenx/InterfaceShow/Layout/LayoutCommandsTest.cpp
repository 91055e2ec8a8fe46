// The page's editing commands through the one entry of the layout operations:
// paste limits and refusals, undo on a locked port, clearing connections,
// the default port colours and reading a card's parameters back.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "ConfigData.h"
#include "ConstantData.h"
#include "DesignBackground.h"
#include "Product.h"
#include "ProductDirectory.h"
#include "ProductDirectorySet.h"
#include "SaveRcvParameterDlg.h"
#include "TestEnv.h"
#include "ToolBarFixture.h"

using namespace layouttest;

namespace {

// Adds the clipboard side to the tool bar fixture. Cabinets for the clipboard are made on port 3
// and stay there, so the tests paste into other ports and a later Clip starts above what is
// already on port 3.
class Commands : public CToolBarFixture {
protected:
    // The letter alone decides the type: two calls with the same letter give the same 32
    // characters, while 'a' and 'b' give two types that count as mixed.
    static SMD5 Type(char c) {
        SMD5 t;
        std::memset(t.Md5, c, 32);
        return t;
    }
    // `count` cabinets of one type copied from port 3 into the clipboard.
    void Clip(CSender* s, int count, SMD5 type) {
        // Rows of 32 cabinets, 8 pixels each, starting at y 2000, so none overlap within one call:
        // i = 33 lands at (8, 2008).
        for (int i = 0; i < count; ++i)
            AddTile(s, 3, (i % 32) * 8, 2000 + (i / 32) * 8, 8, 8, true)->SetType(type);
        // A false result fails the helper here, before a test could take an empty clipboard for a
        // refused paste.
        ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
        // The clipboard keeps its contents without the selection. Were the sources left selected,
        // the next Clip would take them too and the clipboard would hold more than `count`
        // cabinets.
        Project().CancelAllTileSelect(enLayoutDesignDlg);
    }
    // The cabinets are added unselected, so a selection read after a paste holds the pasted copies
    // alone.
    void Fill(CSender* s, int port, int count, SMD5 type) {
        // 40 cabinets to a row: 1000 of them take 25 rows, an area of 320 x 200, which stays clear
        // of the paste point at (1000, 1000).
        for (int i = 0; i < count; ++i)
            AddTile(s, port, (i % 40) * 8, (i / 40) * 8, 8, 8)->SetType(type);
    }
    // A given position makes the result independent of the view's size and scale; the -1, -1 form
    // goes through the placement rules tested at the end.
    void Paste() { Op()->ToolBarOperation(eTbo_Paste, 1000, 1000, -1); }
};

// A port holds at most 1024 cabinets. With 1000 in place a clipboard of 24 just fits, and one of
// 25 would make 1025 and is refused as a whole: the port stays at 1000 and is not filled up to the
// limit.
TEST_F(Commands, PasteUpToTheLimitOfAPort) {
    CSender* s = Open();
    struct SCase {
        int port;
        int clip;
        bool pasted;
    };
    // Each case has its own port, so the second one also starts from an empty port and not from
    // the 1024 of the first.
    for (const SCase& c : {SCase{0, 24, true}, SCase{1, 25, false}}) {
        shown.clear();
        host.refreshes.clear();
        Fill(s, c.port, 1000, Type('a'));
        Clip(s, c.clip, Type('a'));
        SelectPort(0, c.port);
        // Read after the filling and the copying, so the difference below is due to the paste
        // alone.
        const int before = History()->GetCanUndoStep();
        Paste();
        EXPECT_EQ(Tiles(s, c.port).GetCount(), c.pasted ? 1000 + c.clip : 1000) << c.clip;
        if (c.pasted) {
            EXPECT_TRUE(shown.isEmpty());
            EXPECT_EQ(History()->GetCanUndoStep(), before + 1);
            // Undo steps are numbered from 1 and the newest has the number GetCanUndoStep()
            // returns, hence before + 1 for the step just added.
            EXPECT_EQ(History()->GetUndoStepType(before + 1),
                      CSenderRecordItem::Operation_Type_Tiles_Paste);
            CTileSet sel;
            Tiles(s, c.port).GetSelTileSet(sel, kPage);
            EXPECT_EQ(sel.GetCount(), c.clip) << "the copies arrive selected";
            // The given position is the top left corner of the bounding box of all copies, not of
            // one particular cabinet.
            EXPECT_EQ(sel.GetBound().topLeft(), QPoint(1000, 1000));
        } else {
            EXPECT_EQ(shown,
                      QStringList{Tr("CShortCutkeyOPLayout", "单输出口的箱体不能超过1024个。")});
            EXPECT_EQ(History()->GetCanUndoStep(), before);
        }
        EXPECT_TRUE(host.Masks().contains(0x5000)) << "a refused paste still refreshes";
        // The 24 copies of the first round are still selected here and must not get into the
        // clipboard of the second.
        Project().CancelAllTileSelect(enLayoutDesignDlg);
    }
}

// A cut takes the selection off the canvas as one step; the clipboard
// pastes once, with the pasted selection as the canvas's rotation state.
TEST_F(Commands, ACutPastesOnceAndThePasteBecomesTheRotationSelection) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true);
    AddTile(s, 0, 64, 0, 64, 64, true);
    // The only unselected cabinet. It has to survive the cut as the same object, which the pointer
    // comparison checks.
    CTile* kept = AddTile(s, 0, 0, 64, 64, 64, false);
    // Records the setup as a step of its own, so that the cut can be checked to add exactly one
    // more.
    History()->AddOneStep(CSenderRecordItem::Operation_Type_Add_Tiles);
    const int steps = History()->GetCanUndoStep();
    // Emptied so that the call and the refresh found below can only come from the cut.
    rcv.calls.clear();
    host.refreshes.clear();
    Op()->ToolBarOperation(eTbo_Cut, 500, 400, -1);
    ASSERT_EQ(Tiles(s, 0).GetCount(), 1);
    EXPECT_EQ(Tiles(s, 0).GetTile(0), kept);
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
    EXPECT_EQ(History()->GetUndoStepType(steps + 1), CSenderRecordItem::Operation_Type_Tiles_Cut);
    EXPECT_TRUE(host.Masks().contains(0x5000));
    EXPECT_TRUE(rcv.calls.contains("RealConnectionEnable(1)"));
    ASSERT_TRUE(Data().GetTilesClipboardValid());
    // A cut with a position moves the clipboard's bounding box there: the two cabinets came from
    // (0, 0) and are now held at (500, 400).
    EXPECT_EQ(Data().GetTileSetClipboard()->GetBound().topLeft(), QPoint(500, 400));

    // The rotation state is reset to an empty selection first, so the values read after the paste
    // cannot be left over from the cut.
    GetRuntimeData()->SetCurRotateParam(nullptr, CTileSet(), 0);
    SelectPort(0, 1);
    Op()->ToolBarOperation(eTbo_Paste, 1000, 1000, -1);
    EXPECT_EQ(Tiles(s, 1).GetCount(), 2);
    EXPECT_FALSE(Data().GetTilesClipboardValid()) << "a cut pastes once";
    SRotateParam current;
    GetRuntimeData()->GetCurRotateParam(&current, nullptr);
    EXPECT_EQ(current.m_LeftTop.x(), 1000);
    EXPECT_EQ(current.m_LeftTop.y(), 1000);
    // Two cabinets of 64 x 64 side by side give 128 x 64.
    EXPECT_EQ(current.m_Width, 128);
    EXPECT_EQ(current.m_Height, 64);

    // A locked port gives nothing to cut.
    SelectPort(0, 0);
    // The paste has used up the clipboard, so one that is still invalid after this cut shows that
    // nothing was put into it.
    kept->SetSelected(true, kPage, -1);
    s->GetPort(0)->SetFlagLock(true);
    Op()->ToolBarOperation(eTbo_Cut, -1, -1, -1);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 1);
    EXPECT_FALSE(Data().GetTilesClipboardValid());
}

// Undo makes the port its step touched the current one.
TEST_F(Commands, UndoMakesTheTouchedPortCurrent) {
    CSender* s = Open(4, 2);
    Step(s, 2, CSenderRecordItem::Operation_Type_Move_Tiles);
    Step(s, 2, CSenderRecordItem::Operation_Type_Move_Tiles);
    // Moves the current port away from the one the steps belong to; without this the check for
    // port 2 would prove nothing.
    SelectPort(0, 0);
    Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1);
    EXPECT_EQ(History()->GetCanUndoStep(), 1);
    EXPECT_EQ(s->GetRecentPortIndex(), 2);
}

// The refusals differ in what the user gets: a message for a type that does not match the port and
// for a backup port, silence for a clipboard of mixed types and for a sender node. In each of them
// the number of cabinets on the port stays the same.
TEST_F(Commands, PasteRefusals) {
    // The type rules are tested with mixed types switched off; the last line of the test switches
    // them on again.
    GetConfigData()->SetSupportMutiTileType(false);
    CSender* s = Open();
    Fill(s, 0, 3, Type('a'));
    Clip(s, 2, Type('b'));

    SelectPort(0, 0);
    // Port 0 holds type 'a' and the clipboard type 'b'. The refusal leaves the clipboard usable,
    // as the next paste takes the same contents to port 1.
    Paste();
    EXPECT_EQ(shown, QStringList{Tr("CShortCutkeyOPLayout", "当前输出口的产品类型必须相同。")});
    EXPECT_EQ(Tiles(s, 0).GetCount(), 3);

    shown.clear();
    SelectPort(0, 1);
    Paste();
    EXPECT_EQ(Tiles(s, 1).GetCount(), 2) << "an empty port takes any type";
    EXPECT_TRUE(shown.isEmpty());

    // A clipboard of two types is refused without a word.
    Project().CancelAllTileSelect(enLayoutDesignDlg);
    // Placed at y 3000 because the cabinets from Clip already lie on port 3 from y 2000 on.
    AddTile(s, 3, 0, 3000, 8, 8, true)->SetType(Type('a'));
    AddTile(s, 3, 8, 3000, 8, 8, true)->SetType(Type('b'));
    ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
    Project().CancelAllTileSelect(enLayoutDesignDlg);
    SelectPort(0, 1);
    Paste();
    // The two cabinets are those of the earlier accepted paste.
    EXPECT_EQ(Tiles(s, 1).GetCount(), 2);
    EXPECT_TRUE(shown.isEmpty());
    // Back to a clipboard of a single type, so the next two cases cannot be refused for mixed
    // types.
    Clip(s, 2, Type('b'));

    // A sender node in the tree: nothing happens.
    SNodeSelect node;
    node.nodeType = EnProcessorNode;
    SelectPort(0, 2);
    // Set after SelectPort, so that the sender node and not the port is the selected node when the
    // paste arrives.
    GetRuntimeData()->SetCurSelectNode(node);
    host.refreshes.clear();
    Paste();
    EXPECT_EQ(Tiles(s, 2).GetCount(), 0);
    // Unlike the paste refused for the 1024 limit, which still refreshes, this one ends before any
    // refresh.
    EXPECT_TRUE(host.refreshes.isEmpty());

    // A backup port of port 1.
    SelectPort(0, 2);
    CPort* backup = s->GetPort(2);
    // The three fields together make port 2 the backup of port 1 on the same sender. The port is
    // empty and would take any type, so the refusal comes from its backup role.
    backup->m_bBackupDest = true;
    backup->m_backupSrcSenderId = s->GetId();
    backup->m_backupSrcPortIndex = 1;
    Paste();
    EXPECT_EQ(shown.last(), Tr("CShortCutkeyOPLayout", "备份输出口不允许添加箱体。"));
    EXPECT_EQ(Tiles(s, 2).GetCount(), 0);
    GetConfigData()->SetSupportMutiTileType(true);
}

// Whether a lock stops an undo depends on the type of the newest step. The move lies on top of the
// connection step here, so it has to be undone before the connection step can be tried.
TEST_F(Commands, UndoOfAMoveOnALockedPortIsRefusedAConnectionStepIsNot) {
    CSender* s = Open(4, 2);
    Step(s, 2, CSenderRecordItem::Operation_Type_Connection_Manual);
    Step(s, 2, CSenderRecordItem::Operation_Type_Move_Tiles);
    s->GetPort(2)->SetFlagLock(true);
    Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1);
    // The message counts ports from 1, so index 2 appears as 3.
    EXPECT_EQ(shown, QStringList{Tr("CShortCutkeyOPLayout", "输出口%1已锁定，不能撤销。").arg(3)});
    // The refused step is not dropped: both steps remain and the move can be undone once the port
    // is unlocked.
    EXPECT_EQ(History()->GetCanUndoStep(), 2);
    // Without the move the connection step is undone on the locked port.
    s->GetPort(2)->SetFlagLock(false);
    Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1);
    s->GetPort(2)->SetFlagLock(true);
    shown.clear();
    Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(History()->GetCanUndoStep(), 0);
    EXPECT_TRUE(rcv.calls.contains("RealConnectionEnable(1)"));
}

// Undo needs its port shown; redo does not.
TEST_F(Commands, UndoOnAHiddenPortDoesNothingRedoIsCarriedOut) {
    CSender* s = Open(4, 1);
    Step(s, 1, CSenderRecordItem::Operation_Type_Move_Tiles);
    Step(s, 1, CSenderRecordItem::Operation_Type_Move_Tiles);
    // Done while the port is still visible, to leave one step to undo and one to redo.
    Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1);
    ASSERT_EQ(History()->GetCanUndoStep(), 1);
    ASSERT_EQ(History()->GetCanRedoStep(), 1);
    s->GetPort(1)->SetVisible(false);
    Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1);
    EXPECT_EQ(History()->GetCanUndoStep(), 1) << "a hidden port's step stays";
    Op()->ToolBarOperation(eTbo_Redo, -1, -1, -1);
    // The port is still hidden here. The redo moves its step back, which gives 0 steps to redo and
    // 2 to undo.
    EXPECT_EQ(History()->GetCanRedoStep(), 0);
    EXPECT_EQ(History()->GetCanUndoStep(), 2);
    EXPECT_TRUE(shown.isEmpty());
}

// The editing commands by the canvas's mode and the port's state: select
// all in the normal and rotation modes only, delete in those and in
// single-cabinet editing (which it ends), copy outside manual routing and
// demarcation, group neither in single-cabinet editing nor on a locked or
// hidden port.
TEST_F(Commands, EditingCommandsByModeAndPortState) {
    CSender* s = Open();
    enum EState { eShown, eLocked, eHidden };
    struct SCase {
        EToolBarOpreationType op;
        EnSpecialOpType mode;
        EState state;
        bool done;
    };
    const SCase cases[] = {
        {eTbo_SelectAll, eSot_Normal, eShown, true},
        {eTbo_SelectAll, eSot_Rotate, eShown, true},
        {eTbo_SelectAll, eSot_SingleCabinet, eShown, false},
        {eTbo_SelectAll, eSot_ManualNumber, eShown, false},
        {eTbo_SelectAll, eSot_Normal, eHidden, false},
        {eTbo_Delete, eSot_Normal, eShown, true},
        {eTbo_Delete, eSot_SingleCabinet, eShown, true},
        {eTbo_Delete, eSot_Rotate, eShown, true},
        {eTbo_Delete, eSot_ManualNumber, eShown, false},
        {eTbo_Delete, eSot_Demarcate, eShown, false},
        {eTbo_Copy, eSot_Normal, eShown, true},
        {eTbo_Copy, eSot_SingleCabinet, eShown, true},
        {eTbo_Copy, eSot_ManualNumber, eShown, false},
        {eTbo_Copy, eSot_Demarcate, eShown, false},
        {eTbo_Group, eSot_Normal, eShown, true},
        {eTbo_Group, eSot_SingleCabinet, eShown, false},
        {eTbo_Group, eSot_Normal, eLocked, false},
        {eTbo_Group, eSot_Normal, eHidden, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "command " << c.op << " mode " << c.mode << " state " << c.state);
        // Cabinets and groups of the previous row go first, so the counts below always start from
        // two cabinets and no group.
        Tiles(s, 0).DeleteAllTiles();
        Groups(s, 0).DeleteAll();
        // An empty copy leaves the clipboard invalid.
        Data().SelectTilesToClipboard(false, false);
        ASSERT_FALSE(Data().GetTilesClipboardValid());
        // Select all starts with nothing selected, so that a count of 2 can only come from the
        // command. The other commands work on a selection and need one.
        const bool selected = c.op != eTbo_SelectAll;
        AddTile(s, 0, 0, 0, 64, 64, selected);
        AddTile(s, 0, 64, 0, 64, 64, selected);
        // The store records only changes: the added cabinets as one step.
        History()->AddOneStep(CSenderRecordItem::Operation_Type_Add_Tiles);
        s->GetPort(0)->SetVisible(c.state != eHidden);
        s->GetPort(0)->SetFlagLock(c.state == eLocked);
        // The canvas is updated in normal mode and only then put into the row's mode, so a mode
        // left by the previous row has no part in the update.
        GetRuntimeData()->SetSpecialOpType(eSot_Normal);
        View()->UpdataFromTile(0x4000);
        GetRuntimeData()->SetSpecialOpType(c.mode);
        // Taken after the setup step, so only what the command itself records is counted.
        const int steps = History()->GetCanUndoStep();
        Op()->ToolBarOperation(c.op, -1, -1, -1);
        CTileSet sel;
        Tiles(s, 0).GetSelTileSet(sel, kPage);
        switch (c.op) {
            case eTbo_SelectAll:
                EXPECT_EQ(sel.GetCount(), c.done ? 2 : 0);
                break;
            case eTbo_Delete:
                EXPECT_EQ(Tiles(s, 0).GetCount(), c.done ? 0 : 2);
                EXPECT_EQ(History()->GetCanUndoStep(), c.done ? steps + 1 : steps);
                if (c.done) {
                    // This matters for the row that starts in single-cabinet editing; the normal
                    // and rotation rows meet it from the start.
                    EXPECT_NE(GetRuntimeData()->GetSpecialOpType(), eSot_SingleCabinet);
                }
                break;
            case eTbo_Copy:
                EXPECT_EQ(Data().GetTilesClipboardValid(), c.done);
                EXPECT_EQ(History()->GetCanUndoStep(), steps) << "a copy records nothing";
                break;
            // Only eTbo_Group gets here. The two cabinets form one group, so the port's direct
            // count is 1. A new command in the table needs its own case, or it is checked as a
            // group.
            default:
                EXPECT_EQ(Groups(s, 0).GetDirectCount(), c.done ? 1 : 0);
                EXPECT_EQ(History()->GetCanUndoStep(), c.done ? steps + 1 : steps);
                break;
        }
    }
    s->GetPort(0)->SetVisible(true);
    s->GetPort(0)->SetFlagLock(false);
    GetRuntimeData()->SetSpecialOpType(eSot_Normal);
}

// With nothing selected the command applies to the whole port and asks first: No keeps both
// numbers, Yes removes them. In manual routing it clears without a question.
TEST_F(Commands, ClearingTheWholePortAsksUnlessInManualRouting) {
    CSender* s = Open();
    struct SCase {
        int port;
        EnSpecialOpType mode;
        // The replies given to the message boxes of the row; the list is empty where no question
        // is expected.
        QList<StandardButton> answers;
        bool asked;
        bool cleared;
    };
    const SCase cases[] = {{0, eSot_Normal, {CMB_No}, true, false},
                           {1, eSot_Normal, {CMB_Yes}, true, true},
                           {2, eSot_ManualNumber, {}, false, true}};
    for (const SCase& c : cases) {
        shown.clear();
        SelectPort(0, c.port);
        // The last argument is the connection number: the two cabinets are numbered 0 and 1.
        AddTile(s, c.port, 0, 0, 64, 64, false, 0);
        // In manual routing even a selection clears the whole port.
        AddTile(s, c.port, 64, 0, 64, 64, c.mode == eSot_ManualNumber, 1);
        GetRuntimeData()->SetSpecialOpType(c.mode);
        answers = c.answers;
        Op()->ToolBarOperation(eTbo_ClearConnection, -1, -1, -1);
        EXPECT_EQ(!shown.isEmpty(), c.asked) << c.port;
        if (c.asked) {
            EXPECT_EQ(shown.first(),
                      Tr("CShortCutkeyOPLayout", "是否要清除整个输出口的连接关系？"));
        }
        // In the manual routing row only the second cabinet is selected, so this check shows that
        // the unselected first one lost its number as well.
        EXPECT_EQ(Tiles(s, c.port).HasNumberedTiles(), !c.cleared) << c.port;
        EXPECT_EQ(Tiles(s, c.port).GetTile(1)->GetConnectionIndex() >= 0, !c.cleared) << c.port;
    }
}

TEST_F(Commands, ClearingASelectionAsksNothing) {
    CSender* s = Open();
    // The cabinet that stays keeps number 0; the cleared one goes from 1 to -1, the value for not
    // connected.
    CTile* kept = AddTile(s, 0, 0, 0, 64, 64, false, 0);
    CTile* cleared = AddTile(s, 0, 64, 0, 64, 64, true, 1);
    Op()->ToolBarOperation(eTbo_ClearConnection, -1, -1, -1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(kept->GetConnectionIndex(), 0);
    EXPECT_EQ(cleared->GetConnectionIndex(), -1);
    EXPECT_EQ(History()->GetUndoStepType(History()->GetCanUndoStep()),
              CSenderRecordItem::Operation_Type_Clear_Connection);
}

TEST_F(Commands, AllPortsUseTheirDefaultColours) {
    CSender* s = Open(160);
    // Each port starts from a colour other than its default, so one the command skipped would be
    // noticed.
    for (int i = 0; i < 160; ++i) s->GetPort(i)->SetPortColor(Qt::black);
    Op()->ToolBarOperation(eTbo_DefaultPortColors, -1, -1, -1);
    for (int i = 0; i < 160; ++i) {
        QColor expected = CConstantData::GetColorByPort(i);
        // The default colours are applied with an alpha of 204, which is 80 percent of 255,
        // whatever alpha the colour table gives.
        expected.setAlpha(204);
        EXPECT_EQ(s->GetPort(i)->m_portColor, expected) << i;
    }
    EXPECT_EQ(host.refreshes.last().mask, 0x4000u);
    EXPECT_TRUE(host.refreshes.last().relayed);
}

// The name proposed to the save dialog is a time down to the second. A chosen name without a
// suffix gets .rcvbp, the first of the two filters, and one that ends in .rcvp is kept as it is.
TEST_F(Commands, ReadingBackProposesTheTimeAndAddsTheSuffix) {
    Open(4, 1);
    QString proposed, caption, filter;
    // Takes the place of the save dialog: it notes what the dialog would be given and returns the
    // path the user would choose.
    layout::SetFileRunners(
        nullptr, [&](QWidget*, const QString& title, const QString& dir, const QString& f) {
            caption = title;
            proposed = dir;
            filter = f;
            return QString("/tmp/readback");
        });
    Op()->ToolBarOperation(eTbo_ReadBackCabinetParam, -1, -1, 5);
    // Only the shape is checked, since the time changes from run to run.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-\\d{2}$")
                    .match(proposed)
                    .hasMatch())
        << proposed.toStdString();
    EXPECT_EQ(caption, Tr("CShortCutkeyOPLayout", "回读参数..."));
    EXPECT_EQ(filter, "*.rcvbp;;*.rcvp");
    // The 5 handed to the command arrives as the third value, after sender 0 and port 1.
    EXPECT_TRUE(rcv.calls.contains("ReadRcvParamToFile(0,1,5,/tmp/readback.rcvbp)"))
        << rcv.calls.join(' ').toStdString();
    EXPECT_EQ(shown, QStringList{Tr("CShortCutkeyOPLayout", "回读成功。")});

    // A result of 7 stands for a failed read-back; the call is still made, and only the message
    // differs.
    rcv.readBackResult = 7;
    shown.clear();
    layout::SetFileRunners(nullptr, [](QWidget*, const QString&, const QString&, const QString&) {
        return QString("/tmp/b.rcvp");
    });
    Op()->ToolBarOperation(eTbo_ReadBackCabinetParam, -1, -1, 0);
    EXPECT_TRUE(rcv.calls.contains("ReadRcvParamToFile(0,1,0,/tmp/b.rcvp)"));
    EXPECT_EQ(shown, QStringList{Tr("CShortCutkeyOPLayout", "回读失败。")});
}

// Reading back into a file the user made read-only is refused, and the
// message names the file (the linked one behind a link), which stays as it was.
TEST_F(Commands, ReadingBackIntoAReadOnlyFileNamesIt) {
    // The same file is chosen once directly and once through a link. Both times the message has to
    // carry the path of the real file, as that is the one whose read-only flag the user can
    // change.
    Open(4, 1);
    ASSERT_TRUE(QDir(dir.path()).mkpath("shared"));
    const QString real = dir.filePath("shared/b.rcvp");
    const QString link = dir.filePath("b.rcvp");
    ASSERT_TRUE(fenxtest::WriteFile(real.toStdString(), "previous"));
    // 0444 leaves read permission for everybody and write permission for nobody.
    ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0444), 0);
    // QFile::link called this way creates the second path as a link that points to the first.
    ASSERT_TRUE(QFile::link(real, link));
    rcv.readBackResult = 0x80000008;
    const QString text =
        Tr("CShortCutkeyOPLayout",
           "接收卡参数文件“%1”是只读的，未回读。请回读到其他文件，或先取消它的只读属性。");
    for (const QString& path : {real, link}) {
        shown.clear();
        layout::SetFileRunners(nullptr, [path](QWidget*, const QString&, const QString&,
                                               const QString&) { return path; });
        Op()->ToolBarOperation(eTbo_ReadBackCabinetParam, -1, -1, 0);
        EXPECT_EQ(shown, QStringList{text.arg(real)}) << path.toStdString();
        // The contents are compared after each attempt, so a file emptied before the refusal would
        // be found as well.
        EXPECT_EQ(fenxtest::ReadFile(real.toStdString()), "previous");
    }
    chmod(QFile::encodeName(real).constData(), 0644);
}

// A command that arrives while another one's menu is open is ignored.
TEST_F(Commands, ASecondCommandDuringTheFirstIsIgnored) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true, 0);
    int inner = 0;
    // Runs while the menu of the add command is open and sends a delete from inside it. Returning
    // nullptr means that no entry was chosen, so the outer command adds nothing either.
    layout::SetMenuRunner([&](QMenu*, const QPoint&) -> QAction* {
        ++inner;
        Op()->ToolBarOperation(eTbo_Delete, -1, -1, -1);
        return nullptr;
    });
    Op()->ToolBarOperation(eTbo_AddCabinet, 10, 10, -1);
    // Proves that the menu was opened at all; without it an unchanged count would say nothing
    // about the inner delete.
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 1) << "the delete was ignored";
    // The same delete takes effect once the first command has returned, so the block ends with
    // that command.
    Op()->ToolBarOperation(eTbo_Delete, -1, -1, -1);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 0);
}

}  // namespace

namespace {

// Saving receiving-card parameters from the canvas: each refusal with its
// message, then the save dialog for a numbered selection of a library type.
TEST_F(Commands, SavingCardParametersOfTheSelection) {
    // Each refused row breaks one condition and leaves the others met, so its message can be
    // traced to that condition; the last row meets them all.
    CSender* s = Open();
    const QString file = dir.filePath("TypeA.rcvp");
    auto* product = new CProduct;
    product->SetMd5(Type('a'));
    // The path links type 'a' to the file whose size is given or withheld below; both places must
    // use the same string.
    product->SetParamPath(file);
    GetRuntimeData()->GetProductDirectorySet()->GetProductDirectory()->AddProduct(product);
    CTile* t = AddTile(s, 0, 0, 0, 64, 64, true);
    struct SCase {
        const char* name;
        int connection;
        SMD5 type;
        bool online;
        bool fileReadable;
        // nullptr marks the row that is accepted and opens the dialog.
        const char* message;
    };
    const SCase cases[] = {
        {"unnumbered", -1, Type('a'), true, true, "请先设置连接关系。"},
        {"custom", 0, MD5_CUSTOM, true, true,
         "自定义箱体不可以保存基本参数。请为箱体选择箱体类型（右击箱体：箱体参数 > "
         "更改箱体类型...），或先在“型号管理”中导入箱体参数。"},
        {"offline", 0, Type('a'), false, true, "没有探测到当前主控。"},
        {"damaged file", 0, Type('a'), true, false, "产品型号文件损坏。"},
        {"accepted", 0, Type('a'), true, true, nullptr},
    };
    for (const SCase& c : cases) {
        shown.clear();
        // One cabinet serves all rows, so number and type are set anew each time and nothing
        // carries over from the row before.
        t->SetConnectionIndex(c.connection, &Tiles(s, 0));
        t->SetType(c.type);
        sender.At(0).online = c.online;
        // A path without an entry here counts as a file that cannot be read.
        rcv.sizes.clear();
        if (c.fileReadable) rcv.sizes[file] = QSize(64, 64);
        bool dialog = false;
        // Closes the save dialog as accepted as soon as it appears, since a modal dialog would
        // otherwise wait for a user. The flag shows that it was opened.
        OnModal([&](QWidget* w) {
            if (auto* dlg = qobject_cast<CSaveRcvParameterDlg*>(w)) {
                dialog = true;
                dlg->done(1);
            }
        });
        const bool accepted = View()->SaveTileParam();
        // Lets events still waiting run before the checks, so a dialog that comes up late is
        // counted too.
        QCoreApplication::processEvents();
        if (c.message) {
            EXPECT_EQ(shown, QStringList{Tr("CTilesViewArea", c.message)}) << c.name;
            EXPECT_FALSE(accepted) << c.name;
            EXPECT_FALSE(dialog) << c.name;
        } else {
            EXPECT_TRUE(shown.isEmpty()) << c.name;
            EXPECT_TRUE(dialog) << c.name;
            EXPECT_TRUE(accepted) << c.name;
        }
    }
}

}  // namespace
namespace {

// Without a position a copy centres the clipboard in the visible canvas and
// each paste lands 30 view pixels right of and below the last one, back at
// the view's edge when it would come within 60 pixels of leaving it. A view
// of 1000 x 800 at scale 1 from (0, 0), a clipboard of 160 x 40.
TEST_F(Commands, PlacementWithoutAPositionCentresThenStacks) {
    CSender* s = Open();
    page->GetConnectionViewDlg()->resize(1000, 800);
    // That resize may still be one of the first two, which fit the canvas.
    page->GetConnectionViewDlg()->SetScale(1.0f);
    page->GetConnectionViewDlg()->SetStartPos(QPoint(0, 0));
    ASSERT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 1.0f);
    ASSERT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewStartPt(nullptr), QPoint(0, 0));
    auto clipAt = [this] { return Data().GetTileSetClipboard()->GetBound().topLeft(); };
    // Replaces the contents of port 0 with the given cabinets, all selected, copies them without a
    // position and returns where the clipboard was placed.
    auto copyAt = [&](QList<QRect> cabinets) {
        Tiles(s, 0).DeleteAllTiles();
        for (const QRect& r : cabinets) AddTile(s, 0, r.x(), r.y(), r.width(), r.height(), true);
        Op()->ToolBarOperation(eTbo_Copy, -1, -1, -1);
        return clipAt();
    };
    // (1000 - 160) / 2 = 420, (800 - 40) / 2 = 380.
    EXPECT_EQ(copyAt({QRect(100, 100, 80, 40), QRect(180, 100, 80, 40)}), QPoint(420, 380));
    // 20 right of and below the centre: centring would move it by (-20, -20),
    // which is taken one step of 30 further, to (+10, +10).
    EXPECT_EQ(copyAt({QRect(440, 400, 160, 40)}), QPoint(450, 410));
    // Wider than the view: at the view's left edge, centred downwards.
    EXPECT_EQ(copyAt({QRect(5000, 100, 2000, 40)}), QPoint(0, 380));

    copyAt({QRect(100, 100, 80, 40), QRect(180, 100, 80, 40)});
    // The sources are removed so that the total at the end counts pasted cabinets only.
    Tiles(s, 0).DeleteAllTiles();
    // The clipboard was centred at (420, 380) and moves on by 30 before each paste, so the first
    // copy already lands at (450, 410).
    for (QPoint expected : {QPoint(450, 410), QPoint(480, 440), QPoint(510, 470)}) {
        Op()->ToolBarOperation(eTbo_Paste, -1, -1, -1);
        CTileSet sel;
        Tiles(s, 0).GetSelTileSet(sel, kPage);
        // Two and not four or six: each paste replaces the selection of the one before, so the
        // bounding box below belongs to the latest copies.
        ASSERT_EQ(sel.GetCount(), 2);
        EXPECT_EQ(sel.GetBound().topLeft(), expected);
    }
    EXPECT_EQ(Tiles(s, 0).GetCount(), 6);

    // From (910, 720): 940 is not beyond 1000 - 60 but 970 is; 750 is
    // beyond 800 - 60.
    Tiles(s, 0).DeleteAllTiles();
    AddTile(s, 0, 0, 0, 160, 40, true);
    Op()->ToolBarOperation(eTbo_Copy, 910, 720, -1);
    EXPECT_EQ(clipAt(), QPoint(910, 720));
    Op()->ToolBarOperation(eTbo_Paste, -1, -1, -1);
    // The axes are handled separately: x may stay at 940, which equals the limit, while y would be
    // 750 against a limit of 740 and goes back to 0.
    EXPECT_EQ(clipAt(), QPoint(940, 0));
    Op()->ToolBarOperation(eTbo_Paste, -1, -1, -1);
    // Now x would be 970 and goes back to 0, while y continues from 0 to 30.
    EXPECT_EQ(clipAt(), QPoint(0, 30));
}

}  // namespace
