// The calibration page's sender tree: selection, views, menus and deletes.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include "CalibrationFixture.h"
#include "CalibrationTreeView.h"
#include "ConstantData.h"
#include "Port.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "Tile.h"
#include "TileSet.h"

namespace calitest {
namespace {

// Builds small projects of senders and groups, shows them in the calibration page's tree and
// checks what selecting, deleting, adding, dragging and the context menu do to the project and the
// runtime data. In the tests that select nodes, the selection is the input: it decides the view
// and tells the deal methods and the menu what to act on. The order is fixed there: prepare the
// senders, make the page, refresh the tree, then look up the nodes by kind and index. Questions
// are answered from answer, which must be set before the call that asks, and messages are
// collected in shown.
class CalibrationTree : public CCalibrationFixture {
protected:
    CCalibrationTreeView* Tree() { return page->GetTreeView(); }
    CProcessorTreeWidget* Widget() { return Tree()->GetTreeWidget(); }
    // The index is the sender's present position in the project, and a sender inside a group is
    // found too. Deletions renumber the senders, so look the item up again after a refresh instead
    // of keeping the pointer. The result is null when no node matches.
    CProcessorTreeWidgetItem* SenderItem(int index) {
        for (CProcessorTreeWidgetItem* it : Widget()->AllNodes()) {
            if (it->GetNodeType() == EnProcessorNode && it->GetNodeIndex() == index) return it;
        }
        return nullptr;
    }
    CProcessorTreeWidgetItem* GroupItem(int index) {
        for (CProcessorTreeWidgetItem* it : Widget()->AllNodes()) {
            if (it->GetNodeType() == EnProcessorGroupNode && it->GetNodeIndex() == index) return it;
        }
        return nullptr;
    }
    // Items are selected one after another, so the tree reports intermediate selections before the
    // final one; tests therefore look at the last refresh. The items are dereferenced, so none may
    // be null.
    void Select(std::initializer_list<QTreeWidgetItem*> items) {
        Widget()->clearSelection();
        for (QTreeWidgetItem* it : items) it->setSelected(true);
    }
    // Reads the menu as it stands, so SetRightBtnMenu has to run after each change of selection or
    // mode.
    QStringList MenuTexts() {
        QStringList out;
        for (QAction* a : Tree()->GetMenu()->actions()) {
            if (!a->isSeparator()) out << a->text();
        }
        return out;
    }
};

TEST_F(CalibrationTree, TheSelectionChoosesTheView) {
    NewSender(4);
    NewSender(4);
    ASSERT_NE(MakePage(), nullptr);
    Tree()->RefreshWindow();
    Select({SenderItem(0)});
    EXPECT_EQ(GetRuntimeData()->GetCalibrationSubDlg(), enSingleProcessorView);
    EXPECT_EQ(Project().GetCurSenderIndex(), 0);
    host.refreshes.clear();
    Select({SenderItem(0), SenderItem(1)});
    EXPECT_EQ(GetRuntimeData()->GetCalibrationSubDlg(), enMultiProcessorsView);
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x5801u);
    EXPECT_FALSE(host.refreshes.last().relayed);
    // The root of a two-sender project stands for both.
    Select({Widget()->GetRootNode()});
    EXPECT_EQ(GetRuntimeData()->GetCalibrationSubDlg(), enMultiProcessorsView);
}

// One sender selected is drawn at the origin on this page only: the project
// keeps the offset the user set, which the layout page shows and the save
// writes.
TEST_F(CalibrationTree, OneSenderIsDrawnAtTheOriginAndKeepsItsOffset) {
    NewSender(4);
    NewSender(4);
    CSender* second = Project().GetSender(1);
    second->SetOffset(QSize(700, 0));
    ASSERT_NE(MakePage(), nullptr);
    Tree()->RefreshWindow();
    Select({SenderItem(1)});
    EXPECT_EQ(CRuntimeData::PageOffset(GetRuntimeData(), enCalibrationDlg, second), QSize(0, 0));
    EXPECT_EQ(CRuntimeData::PageOffset(GetRuntimeData(), enLayoutDesignDlg, second), QSize(700, 0));
    EXPECT_EQ(second->GetOffset(), QSize(700, 0));
    Select({SenderItem(0), SenderItem(1)});
    // The zero offset lasts only while a single sender is selected; with both chosen the page uses
    // the stored 700 again.
    EXPECT_EQ(CRuntimeData::PageOffset(GetRuntimeData(), enCalibrationDlg, second), QSize(700, 0));
}

TEST_F(CalibrationTree, ASenderSelectedTwiceIsListedTwice) {
    NewSender(4);
    NewSender(4);
    Project().AddGroupInfo("G");
    const QUuid group = Project().GetSenderGroupID(0);
    SenderAt(0)->m_groupId = group;
    SenderAt(1)->m_groupId = group;
    cs.At(1).online = false;
    ASSERT_NE(MakePage(), nullptr);
    Tree()->RefreshWindow();
    Select({GroupItem(0), SenderItem(0)});
    QList<int> senders;
    int online = 0;
    ASSERT_TRUE(CModuleDataCalibration::m_instance->GetSelSenderArray(senders, online));
    // The group node contributes its members 0 and 1, the sender node adds 0 once more. The length
    // of the list is therefore not the number of different senders.
    EXPECT_EQ(senders, QList<int>({0, 1, 0}));
    // Sender 0 counts for each of its two entries and the offline sender 1 for none: 1 + 0 + 1 =
    // 2.
    EXPECT_EQ(online, 2);
}

TEST_F(CalibrationTree, DeletingTwoSendersAsksOnceFromTheHighest) {
    for (int i = 0; i < 5; ++i) NewSender(4);
    // Identifiers are noted before the deletion because indexes shift with it.
    QList<QUuid> ids;
    for (int i = 0; i < 5; ++i) ids << SenderAt(i)->GetId();
    ASSERT_NE(MakePage(), nullptr);
    Tree()->RefreshWindow();
    Select({SenderItem(1), SenderItem(3)});
    answer = CMB_Yes;
    Tree()->DealDeleteNode();
    ASSERT_EQ(Project().GetSenderCount(), 3);
    EXPECT_EQ(SenderAt(0)->GetId(), ids[0]);
    // Deleting 3 and then 1 leaves the old 0, 2 and 4. Starting with 1 would move the old 3 to
    // index 2, and the later deletion of index 3 would hit the old 4.
    EXPECT_EQ(SenderAt(1)->GetId(), ids[2]);
    EXPECT_EQ(SenderAt(2)->GetId(), ids[4]);
    // Only the first deletion, of index 3, asked.
    EXPECT_EQ(shown.size(), 1);

    // A refused first deletion leaves every sender.
    shown.clear();
    answer = CMB_No;
    Tree()->RefreshWindow();
    // Index 2 comes first and is refused, so the run ends there: index 0 is neither asked about
    // nor deleted.
    Select({SenderItem(0), SenderItem(2)});
    Tree()->DealDeleteNode();
    EXPECT_EQ(Project().GetSenderCount(), 3);
    EXPECT_EQ(shown.size(), 1);
}

// Senders 1, 3 and 5 of six (indexes 0, 2 and 4) chosen; the data library
// refuses index 2, the source of sender 6's backup. The deletion goes on
// with index 0, and the senders that stay keep their own pictures.
TEST_F(CalibrationTree, ARefusedLaterDeletionGoesOnAndMovesOnlyThePicturesOfSendersGone) {
    for (int i = 0; i < 6; ++i) NewSender(4);
    QList<QUuid> ids;
    for (int i = 0; i < 6; ++i) ids << SenderAt(i)->GetId();
    auto* tile = new CTile;
    tile->SetWidth(64);
    tile->SetHeight(64);
    SenderAt(2)->GetPort(0)->m_portProject.GetTileSet()->AddTile(tile);
    CPort* port = SenderAt(5)->GetPort(0);
    // The backup destination is sender 5, which is not selected. The check for selected backup
    // destinations therefore lets the deletion start, and the refusal comes only when index 2 has
    // its turn.
    port->m_bBackupDest = true;
    port->m_backupSrcSenderId = ids[2];
    const QString folder = CConstantData::GetBKImagePath();
    QDir().mkpath(folder);
    auto picture = [&](int i) { return folder + CConstantData::GetSenderBKImgName(i, false); };
    // Each picture contains the original index of its sender, so after the renumbering the file
    // name tells the new place and the content tells whose picture it is.
    for (int i = 0; i < 6; ++i) {
        QFile f(picture(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(i));
    }
    ASSERT_NE(MakePage(), nullptr);
    Tree()->RefreshWindow();
    Select({SenderItem(0), SenderItem(2), SenderItem(4)});
    answer = CMB_Yes;
    Tree()->DealDeleteNode();

    ASSERT_EQ(Project().GetSenderCount(), 4);
    EXPECT_EQ(SenderAt(0)->GetId(), ids[1]) << "sender 1 is deleted after the refusal";
    EXPECT_EQ(SenderAt(1)->GetId(), ids[2]);
    EXPECT_EQ(SenderAt(2)->GetId(), ids[3]);
    EXPECT_EQ(SenderAt(3)->GetId(), ids[5]);
    // Deleting 4 moves picture 5 down, giving 0, 1, 2, 3, 5. The refused index 2 must move
    // nothing. Deleting 0 then shifts the rest to 1, 2, 3, 5. Moving files for the refused sender
    // as well would lose picture 2.
    const QByteArray want[] = {"1", "2", "3", "5", "none", "none"};
    for (int i = 0; i < 6; ++i) {
        QFile f(picture(i));
        // A file that cannot be opened counts as "none", so the loop also checks that the two
        // names past the last sender are gone.
        EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("none"), want[i]) << i;
    }
    for (int i = 0; i < 6; ++i) QFile::remove(picture(i));
}

TEST_F(CalibrationTree, DeletingEverySenderIsRefused) {
    NewSender(4);
    NewSender(4);
    ASSERT_NE(MakePage(), nullptr);
    Tree()->RefreshWindow();
    Select({SenderItem(0), SenderItem(1)});
    // A selection of all senders is turned down as a whole with a message, before any of them is
    // deleted.
    Tree()->DealDeleteNode();
    EXPECT_EQ(Project().GetSenderCount(), 2);
    EXPECT_EQ(shown, QStringList{Tr("CCalibrationTreeView", "不能将主控全部删除。")});
}

TEST_F(CalibrationTree, TheDemoMenuOfASenderRenamesDeletesAndReadsTheScreen) {
    NewSender(4);
    NewSender(4);
    Project().SetDemoModeEnable(true);
    ASSERT_NE(MakePage(), nullptr);
    Tree()->RefreshWindow();
    Select({SenderItem(1)});
    Tree()->SetRightBtnMenu();
    EXPECT_EQ(MenuTexts(), QStringList({CCalibrationTreeView::GetActionStr(0),
                                        CCalibrationTreeView::GetActionStr(1),
                                        CCalibrationTreeView::GetActionStr(6)}));
    // Outside demo mode the root offers groups and senders to add.
    Project().SetDemoModeEnable(false);
    // The selection and the mode have both changed, so the menu is built again; action 6, reading
    // the screen, is the one common to both menus.
    Select({Widget()->GetRootNode()});
    Tree()->SetRightBtnMenu();
    EXPECT_EQ(
        MenuTexts(),
        QStringList({CCalibrationTreeView::GetActionStr(2), CCalibrationTreeView::GetActionStr(3),
                     CCalibrationTreeView::GetActionStr(4), CCalibrationTreeView::GetActionStr(5),
                     CCalibrationTreeView::GetActionStr(6)}));
    int asked = 0;
    QObject::connect(Tree(), &CCalibrationTreeView::GetScreenInfoSignal, [&] { ++asked; });
    Tree()->GetAction(CCalibrationTreeView::ActScreenInfo)->trigger();
    EXPECT_EQ(asked, 1);
}

TEST_F(CalibrationTree, DroppingOnTheRootTakesSendersOutOfTheirGroup) {
    NewSender(4);
    NewSender(4);
    Project().AddGroupInfo("G");
    const QUuid group = Project().GetSenderGroupID(0);
    SenderAt(0)->m_groupId = group;
    ASSERT_NE(MakePage(), nullptr);
    SDragData drag;
    drag.dragIndex = {0};
    drag.destType = 0;
    // The slot is called directly with the data of a finished drag, so neither a refresh nor a
    // selection is needed. dragIndex holds sender indexes; destType 0 is the root and 1 a group,
    // chosen by destIndex.
    Tree()->DragDropSlots(QVariant::fromValue(drag));
    EXPECT_TRUE(SenderAt(0)->m_groupId.isNull());
    drag.dragIndex = {1};
    drag.destType = 1;
    drag.destIndex = 0;
    Tree()->DragDropSlots(QVariant::fromValue(drag));
    EXPECT_EQ(SenderAt(1)->m_groupId, group);
    // Sender 0 has been without a group since the first drop and destIndex still names group 0, so
    // a port drop treated as a group drop would show up as sender 0 joining it.
    drag.destType = 4;  // a port node
    drag.dragIndex = {0};
    Tree()->DragDropSlots(QVariant::fromValue(drag));
    EXPECT_TRUE(SenderAt(0)->m_groupId.isNull());
}

TEST_F(CalibrationTree, AddingNamesTheGroupAndAppendsSendersToIt) {
    NewSender(4);
    ASSERT_NE(MakePage(), nullptr);
    Tree()->RefreshWindow();
    Select({SenderItem(0)});
    Tree()->DealAddGroup();
    ASSERT_EQ(Project().GetSenderGroupCount(), 1);
    SenderGroupArray groups;
    Project().GetAllSenderGroup(groups);
    EXPECT_EQ(groups[0].groupName, Tr("CCalibrationTreeView", "主控组%1").arg(1));
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorGroupNode);
    // The tree came back with the new group selected; two senders join it.
    ASSERT_NE(GroupItem(0), nullptr);
    EXPECT_TRUE(GroupItem(0)->isSelected());
    host.refreshes.clear();
    // The new senders go to the end of the project, at indexes 1 and 2, and take the selected
    // group; sender 0, which was there before, stays outside it.
    Tree()->DealAdd(2);
    ASSERT_EQ(Project().GetSenderCount(), 3);
    EXPECT_EQ(SenderAt(1)->m_groupId, groups[0].groupID);
    EXPECT_EQ(SenderAt(2)->m_groupId, groups[0].groupID);
    EXPECT_TRUE(SenderAt(0)->m_groupId.isNull());
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x4001u);
    EXPECT_TRUE(host.refreshes.last().layout);
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// Senders that another sender backs up on port 0 are named, 1-based, and
// nothing is deleted.
TEST_F(CalibrationTree, BackupDestinationsAreNotDeleted) {
    for (int i = 0; i < 4; ++i) NewSender(4);
    for (int s : {1, 3}) {
        SenderAt(s)->GetPort(0)->m_bBackupDest = true;
        SenderAt(s)->GetPort(0)->m_backupSrcSenderId = SenderAt(0)->GetId();
    }
    ASSERT_NE(MakePage(), nullptr);
    Tree()->RefreshWindow();
    // The nodes are selected as 3 and then 1, but the message lists them in ascending order:
    // indexes 1 and 3 become "2,4".
    Select({SenderItem(3), SenderItem(1)});
    // With Yes prepared, a question would be accepted and senders would go, so the unchanged count
    // shows that the refusal comes before any deletion.
    answer = CMB_Yes;
    Tree()->DealDeleteNode();
    EXPECT_EQ(Project().GetSenderCount(), 4);
    EXPECT_EQ(
        shown,
        QStringList{
            Tr("CCalibrationTreeView", "主控%1存在备份关系，请取消备份后再删除。").arg("2,4")});
}

// A group can be deleted from its menu even in a one-sender project; a
// change of the selected kind marks the screen information as not read.
TEST_F(CalibrationTree, GroupMenuDeletesAndANewKindForgetsTheScreen) {
    NewSender(4);
    Project().AddGroupInfo("G");
    SenderAt(0)->m_groupId = Project().GetSenderGroupID(0);
    ASSERT_NE(MakePage(), nullptr);
    Tree()->RefreshWindow();
    Select({SenderItem(0)});
    Select({GroupItem(0)});
    Tree()->SetRightBtnMenu();
    EXPECT_TRUE(MenuTexts().contains(CCalibrationTreeView::GetActionStr(1)));
    Select({SenderItem(0)});
    // The flag is set after the sender is selected, because changing from the group to the sender
    // is itself a change of kind and would clear it. Only the following change to the group is
    // then tested.
    GetRuntimeData()->SetGotScreenInfo(true);
    Select({GroupItem(0)});
    EXPECT_FALSE(GetRuntimeData()->IsGotScreenInfo());
}

}  // namespace
}  // namespace calitest
