// Deleting senders: the checks and questions, backup links, re-selection and
// the renumbering of background pictures; and the stored-project list.
#include <QFile>
#include <QStringList>

#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "ProjectManagement.h"
#include "ProjectTestSupport.h"
#include "ProjectUndoRedo.h"
#include "TestEnv.h"

namespace {

// Runs the sender tests without a user at the dialogs. A hook on the message box stores each text
// in m_texts and answers at once, so a test sets m_answer before calling DeleteSender() and reads
// m_texts afterwards to see what was asked or refused. The senders live in the shared project from
// GetProjectData(), and indexes shift down as senders are deleted.
class DeleteSenderTest : public DataLibraryTest {
protected:
    void SetUp() override {
        DataLibraryTest::SetUp();
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            m_texts << box->Text();
            // Only questions get the chosen answer; plain notices are closed with Ok, even while
            // m_answer is No.
            box->Answer(box->IsQuestion() ? m_answer : CMB_Ok);
        });
    }
    void TearDown() override {
        // The hook captures this fixture. Left installed, it would write to m_texts after the
        // fixture is gone.
        CCustomMessageBox::SetShowHook(nullptr);
        DataLibraryTest::TearDown();
    }
    CProjectData* P() { return GetProjectData(); }
    // Appends to the senders already there, so a later Senders(1) refills the project after a
    // deletion. The project keeps the pointers; the tests do not delete them.
    void Senders(int n) {
        for (int i = 0; i < n; ++i) P()->AddSender(new CSender);
    }
    // Full path for an index counted from 0: Picture(0) is Sender_1.png.
    QString Picture(int index) { return CConstantData::GetSenderBKImgName(index, true); }

    QStringList m_texts;
    StandardButton m_answer = CMB_Yes;
};

// A deleted sender's edits left the project "modified" after every later
// save: the delete drops its history, and the deletion itself is unsaved.
TEST_F(DeleteSenderTest, TheDeletedSendersHistoryNoLongerCountsAfterASave) {
    Senders(2);
    CProjectUndoRedo* undo = GetRuntimeData()->GetUndoRedoInfo();
    CSender* second = P()->GetSender(1);
    // Taken before the deletion, because the history is looked up by id once the sender itself is
    // gone.
    const QUuid id = second->GetId();
    ASSERT_TRUE(undo->SenderUndoRedoInit(P()->GetSender(0)));
    ASSERT_TRUE(undo->SenderUndoRedoInit(second));
    PlaceTile(second, 0, 0, 0, 10, 10);
    ASSERT_TRUE(undo->AddOneStepToSender(1, CSenderRecordItem::Operation_Type_Add_Tiles));
    // The save mark lies between two steps of the second sender. The step that follows is what
    // makes the project modified before the deletion.
    ASSERT_TRUE(undo->SetAsSaveStep());
    PlaceTile(second, 0, 10, 0, 10, 10);
    ASSERT_TRUE(undo->AddOneStepToSender(1, CSenderRecordItem::Operation_Type_Add_Tiles));
    ASSERT_TRUE(undo->IsModidfied());

    P()->SetCurrentSender(0);
    // After the index, the flags mean: ask first, leave the picture files of later senders under
    // their old numbers, and select the previous sender instead of the following one.
    ASSERT_TRUE(P()->DeleteSender(1, false, true, false, nullptr));
    EXPECT_EQ(undo->GetSenderUndoRedoFromID(id), nullptr);
    EXPECT_TRUE(undo->IsModidfied()) << "the deletion is not saved yet";
    // Saving again must clear the state. A history still kept for the deleted sender, with its
    // step after the old save mark, would hold the project at modified.
    ASSERT_TRUE(undo->SetAsSaveStep());
    EXPECT_FALSE(undo->IsModidfied());
}

TEST_F(DeleteSenderTest, RenamesPicturesAndSelectsTheFollowingSender) {
    Senders(3);
    CSender* third = P()->GetSender(2);
    // Each picture has its own content, so the checks can tell a renamed file from one that merely
    // has the right name.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            fenxtest::WriteFile(Picture(i).toStdString(), "picture " + std::to_string(i + 1)));
    P()->SetCurrentSender(0);
    ASSERT_TRUE(P()->DeleteSender(1, true, false, false, nullptr));
    EXPECT_EQ(m_texts, QStringList{QString::fromUtf8("您确定要删除选择的主控吗？")});
    ASSERT_EQ(P()->GetSenderCount(), 2);
    // The third sender moved from index 2 to 1. Comparing the pointer shows that it is the same
    // object and that the selection left sender 0 for it.
    EXPECT_EQ(P()->GetCurrentSender(), third);
    EXPECT_EQ(fenxtest::ReadFile(Picture(0).toStdString()), "picture 1");
    // Sender_3.png took the name of the deleted sender's Sender_2.png, which is why nothing is
    // left at index 2.
    EXPECT_EQ(fenxtest::ReadFile(Picture(1).toStdString()), "picture 3");
    EXPECT_FALSE(QFile::exists(Picture(2)));
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeSenderIndex, 1);

    // The same without renumbering keeps the names.
    Senders(1);
    ASSERT_TRUE(fenxtest::WriteFile(Picture(2).toStdString(), "picture x"));
    ASSERT_TRUE(P()->DeleteSender(1, false, true, false, nullptr));
    // The deleted sender's own picture goes in either mode. The later one stays at number 3,
    // although its sender now has index 1.
    EXPECT_FALSE(QFile::exists(Picture(1)));
    EXPECT_EQ(fenxtest::ReadFile(Picture(2).toStdString()), "picture x");
}

TEST_F(DeleteSenderTest, SelectionAfterDeletingTheFirstOrTheLast) {
    Senders(3);
    ASSERT_TRUE(P()->DeleteSender(2, false, true, true, nullptr));
    EXPECT_EQ(P()->GetCurSenderIndex(), 0);  // last of three, previous selected
    Senders(1);
    // Deleting the first with "select previous" must not select index -1
    // (which would mean all senders).
    ASSERT_TRUE(P()->DeleteSender(0, false, true, true, nullptr));
    EXPECT_EQ(P()->GetCurSenderIndexForRtCnnt(), 0);
    // Three senders are down to two by now, and this leaves one, as the refusal below needs.
    ASSERT_TRUE(P()->DeleteSender(0, false, true, false, nullptr));
    ASSERT_EQ(P()->GetSenderCount(), 1);
    P()->GetSender(0)->SetOffset(QSize(300, 0));
    EXPECT_FALSE(P()->DeleteSender(0, true, true, false, nullptr));  // the last one stays
    // The refusal to delete the last sender is silent, even with asking switched on. The earlier
    // deletions had it off, so no text was recorded at all.
    EXPECT_TRUE(m_texts.isEmpty());
}

// The tree node moves only when the selection moved.
TEST_F(DeleteSenderTest, TreeNodeKeptWhenTheCurrentSenderStaysAtItsIndex) {
    Senders(3);
    P()->SetCurrentSender(2);
    SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
    // A node type other than the sender node, so that an unwanted reset by the deletion would
    // show.
    node.nodeType = EnAllProcessorNode;
    GetRuntimeData()->SetCurSelectNode(node);
    // The current sender moves from 2 to 1, where the selection lands.
    ASSERT_TRUE(P()->DeleteSender(1, false, true, false, nullptr));
    EXPECT_EQ(P()->GetCurSenderIndex(), 1);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnAllProcessorNode);
    // The selection moving from 0 to 1 shows the sender node.
    Senders(1);
    // With sender 0 current, deleting index 1 selects the sender that follows into its place. The
    // selected index changes, and the node type set above is replaced.
    P()->SetCurrentSender(0);
    ASSERT_TRUE(P()->DeleteSender(1, false, true, false, nullptr));
    EXPECT_EQ(P()->GetCurSenderIndex(), 1);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorNode);
}

TEST_F(DeleteSenderTest, OneSenderLeftGetsAZeroOffset) {
    Senders(2);
    // The offset belongs to the sender that survives. After the deletion it is at index 0, and
    // alone it must sit at the origin.
    P()->GetSender(1)->SetOffset(QSize(100, 0));
    ASSERT_TRUE(P()->DeleteSender(0, false, true, false, nullptr));
    EXPECT_EQ(P()->GetSender(0)->m_offset, QSize(0, 0));
}

TEST_F(DeleteSenderTest, QuestionsAndRefusals) {
    Senders(3);
    CSender* a = P()->GetSender(0);
    CSender* b = P()->GetSender(1);
    // A tile on one port gives this sender cabinets, which matters for the refusal further down.
    // The lock on another port is what forces the question.
    a->GetPort(0)->m_portProject.GetTileSet()->AddTile(MakeTile(0, 0, 10, 10));
    a->GetPort(1)->SetFlagLock(true);
    m_answer = CMB_No;
    EXPECT_FALSE(P()->DeleteSender(0, false, true, false, nullptr));  // asked although ask is off
    EXPECT_EQ(m_texts.last(),
              QString::fromUtf8("主控存在输出口被锁住，您确定要删除选择的主控吗？"));
    EXPECT_EQ(P()->GetSenderCount(), 3);

    // b backs up a, which has cabinets: refused.
    b->GetPort(0)->SetBeBackupDest(a->GetId(), 0);
    // With Yes as the answer, a false result can only come from the refusal, not from a declined
    // question.
    m_answer = CMB_Yes;
    EXPECT_FALSE(P()->DeleteSender(0, true, true, false, nullptr));
    EXPECT_EQ(m_texts.last(), QString::fromUtf8("选择的主控存在备份主控，请先取消备份。"));
    int src = 9;
    EXPECT_TRUE(P()->IsSenderBackupDest(1, &src));
    EXPECT_EQ(src, 0);
    int dest = -1;
    EXPECT_TRUE(P()->IsSenderBackupSource(0, &dest));
    EXPECT_EQ(dest, 1);

    // b has no cabinets but backs up another sender: refused with the other text.
    EXPECT_FALSE(P()->DeleteSender(1, true, true, false, nullptr));
    EXPECT_EQ(m_texts.last(), QString::fromUtf8("选择主控为备份主控，请先取消备份。"));

    // c without cabinets, backed up by b's port 2: deleted, b's port unlinked.
    CSender* c = P()->GetSender(2);
    // Clears the link to the first sender, so that b's only remaining link is the one to c.
    b->GetPort(0)->m_bBackupDest = false;
    b->GetPort(2)->SetBeBackupDest(c->GetId(), 0);
    EXPECT_TRUE(P()->DeleteSender(2, true, true, false, nullptr));
    EXPECT_FALSE(b->GetPort(2)->m_bBackupDest);
}

TEST_F(DeleteSenderTest, BackupQueries) {
    Senders(2);
    CSender* a = P()->GetSender(0);
    CSender* b = P()->GetSender(1);
    // Start values that differ from the results, so the checks prove that a failed match resets
    // all three outputs.
    int s = 5, p = 5;
    bool dest = true;
    EXPECT_FALSE(P()->MatchSrcBackup(0, 3, s, p, dest));
    EXPECT_EQ(s, -1);
    EXPECT_EQ(p, -1);
    EXPECT_FALSE(dest);
    b->GetPort(4)->SetBeBackupDest(a->GetId(), 3);
    // The query works from both ends of a link and returns the opposite end. Asked for source port
    // 3 of sender 0 it gives sender 1, port 4, with dest false; asked for that backup port it
    // gives 0 and 3, with dest true.
    EXPECT_TRUE(P()->MatchSrcBackup(0, 3, s, p, dest));
    EXPECT_EQ(s, 1);
    EXPECT_EQ(p, 4);
    EXPECT_FALSE(dest);
    EXPECT_TRUE(P()->MatchSrcBackup(1, 4, s, p, dest));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(p, 3);
    EXPECT_TRUE(dest);
    EXPECT_FALSE(P()->MatchSrcBackup(0, 160, s, p, dest));
    a->GetPort(5)->SetBeBackupDest(a->GetId(), 1);
    EXPECT_TRUE(P()->IsSenderSelfPortBackup(0));
    // A sender that backs up one of its own ports is not a backup of another sender. The index
    // output may be null when only the answer is wanted.
    EXPECT_FALSE(P()->IsSenderBackupDest(0, nullptr));
    EXPECT_FALSE(P()->IsSenderSelfPortBackup(7));

    // A backup of a sender no longer in the project names no index.
    b->GetPort(0)->SetBeBackupDest(QUuid::createUuid(), 0);
    int source = 5;
    EXPECT_TRUE(P()->IsSenderBackupDest(1, &source));
    // Port 4 of b still backs up sender 0, yet the result is -1: the link on port 0 decides. A
    // true result therefore does not promise a usable index.
    EXPECT_EQ(source, -1);
}

TEST_F(DeleteSenderTest, StoredProjects) {
    CProjectManagement* m = GetProjectManagement();
    m->AddProject(nullptr);
    EXPECT_EQ(m->GetProjectCount(), 0);
    CProjectData a;
    a.SetID(QUuid::createUuid());
    a.SetDeviceSetName("First");
    m->AddProject(&a);
    a.SetDeviceSetName("Second");
    // The same id again replaces the stored project, so the count stays at 1 and the later name
    // wins.
    m->AddProject(&a);
    ASSERT_EQ(m->GetProjectCount(), 1);
    EXPECT_EQ(m->GetProjectData(a.GetID())->GetDeviceSetName(), QString("Second"));
    // The list keeps its own copy. Later changes to the local object do not reach it until the
    // project is added again.
    EXPECT_NE(m->GetProjectData(a.GetID()), &a);
    EXPECT_EQ(m->GetProjectData(QUuid::createUuid()), nullptr);
    m->DeleteProject(QUuid::createUuid());
    EXPECT_EQ(m->GetProjectCount(), 1);
    CProjectManagement::SetFolderPicker([]() { return QString(); });
    EXPECT_FALSE(m->SaveMutiProject(nullptr));  // cancelled
    // The picker is set through a static function and would otherwise stay in force for later
    // tests.
    CProjectManagement::SetFolderPicker(nullptr);
    m->DeleteProject(a.GetID());
    EXPECT_EQ(m->GetProjectCount(), 0);
}

}  // namespace
