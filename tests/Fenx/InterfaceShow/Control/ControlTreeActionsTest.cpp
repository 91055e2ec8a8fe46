// The sender tree's thirteen actions: the menu each node kind gets, and what
// renaming, deleting, adding, the 3D switch, the parameter files, the quick
// factory reset and the offline address ask of the project, the logic and
// the host.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>

#include "ConfigData.h"
#include "ConstantData.h"
#include "ControlFixture.h"
#include "CustomAddProcessorDlg.h"
#include "CustomIconStyle.h"
#include "Port.h"
#include "ProcessorTreeToolBar.h"
#include "QuickRestoreFactoryDlg.h"
#include "SetIPOfflineDlg.h"
#include "Tile.h"
#include "TileSet.h"

using namespace controltest;

namespace {

// Looks the text up in the view's own translation context, so expected texts follow an installed
// translation; with no translator loaded, translate returns the source text unchanged.
QString Tr(const char* text) {
    return QCoreApplication::translate("CControlTreeView", text);
}

// Runs the view with no user present: message boxes and dialogs are recorded and answered by
// hooks. A test sets answer or dialogResult before it acts and reads boxes and dialogs afterwards.
// Both lists only grow, so a test with several steps clears them between steps or counts on.
class ControlTreeActions : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        // The text is recorded before the answer is given. Only questions get the test's answer; a
        // plain notice is closed with CMB_Ok, so setting answer to CMB_No does not affect it.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(box->IsQuestion() ? answer : CMB_Ok);
        });
        // No dialog is shown; its class name is noted and the preset result returned. For the
        // custom add dialog the two counts take the place of the user's input. They are written
        // before the result is known, so they are set on a rejected dialog too.
        control::SetDialogRunner([this](QDialog* d) {
            dialogs << d->metaObject()->className();
            if (auto* add = qobject_cast<CCustomAddProcessorDlg*>(d)) {
                add->m_addCount = addCount;
                add->m_portCount = addPorts;
            }
            return dialogResult;
        });
    }
    // The menu as action numbers, "|" for a separator.
    QString Menu() {
        // The menu is built anew on each call, so a test can change a fake's state and call Menu()
        // again without selecting the node again.
        tree->SetRightBtnMenu();
        QStringList out;
        for (QAction* a : tree->GetMenu()->actions()) {
            if (a->isSeparator()) {
                out << "|";
                continue;
            }
            // Actions are matched by pointer, not by text. An entry that is none of the view's
            // numbered actions leaves no trace in the string.
            for (int i = 0; i < CControlTreeView::ActionCount; ++i)
                if (tree->GetAction(i) == a) out << QString::number(i);
        }
        return out.join(" ");
    }
    // Appends ungrouped senders behind those already there: Senders(3) called twice gives indices
    // 0 to 5.
    void Senders(int n) {
        for (int i = 0; i < n; ++i) AddSender();
    }
    // Port 0 of sender dest backs up a port of sender src.
    void Backup(int dest, int src) {
        // Both arguments are indices of existing senders. The relation is stored on the
        // destination's port alone and names the source by id, so it survives a shift of indices.
        CPort* port = Project().GetSender(dest)->GetPort(0);
        port->m_bBackupDest = true;
        port->m_backupSrcSenderId = Project().GetSender(src)->GetId();
    }
    QString GroupName(const QUuid& id) {
        // An unknown id gives "missing", so a failed comparison shows that the group is gone
        // rather than unnamed.
        SenderGroupArray groups;
        Project().GetAllSenderGroup(groups);
        for (const SSenderGroupInfo& g : groups)
            if (g.groupID == id) return g.groupName;
        return "missing";
    }
    // The mode needs both halves: the strategy in the shared configuration and the flag in the
    // fake sender logic.
    void SpecifiedIP() {
        GetConfigData()->SetDetectStrategy(EnHwDetectStrategy(2));
        sender.starNet = true;
    }

    // A changed answer stays in force for the rest of its test. GoogleTest builds a new fixture
    // object for the next one, which starts with these defaults again.
    StandardButton answer = CMB_Yes;
    QStringList boxes;
    QStringList dialogs;
    int dialogResult = QDialog::Accepted;
    int addCount = 2;
    int addPorts = 4;
};

TEST_F(ControlTreeActions, ThirteenActionsWithTheirTextsAndIcons) {
    MakeTree();
    // The order is the action index that the rest of the tests use as a bare number: 3 is the
    // quick reset, 5 to 8 add, 9 to 12 handle parameter files. Inserting an action in the middle
    // shifts those numbers and the menu strings.
    const QStringList texts = {"重命名",
                               "删除",
                               "开启3D",
                               "整屏快速恢复出厂设置...",
                               "设置IP地址",
                               "添加主控组",
                               "添加1台主控",
                               "添加2台主控",
                               "自定义添加...",
                               "主控参数导入...",
                               "主控参数导出...",
                               "所有主控参数导入...",
                               "所有主控参数导出..."};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(tree->GetActionStr(i), Tr(texts[i].toUtf8().constData())) << i;
        EXPECT_EQ(tree->GetAction(i)->text(), tree->GetActionStr(i));
        EXPECT_EQ(!tree->GetAction(i)->icon().isNull(), i >= 9) << i;
    }
    // 13 is one past the last action and -1 lies before the first; both must give an empty text
    // instead of reading outside the table.
    EXPECT_TRUE(tree->GetActionStr(13).isEmpty());
    EXPECT_TRUE(tree->GetActionStr(-1).isEmpty());
    EXPECT_EQ(tree->GetMenu()->minimumWidth(), 200);
    // The cast yields null if the menu has another style, and the ASSERT then ends the test before
    // the pointer is used.
    auto* style = dynamic_cast<CCustomIconStyle*>(tree->GetMenu()->style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->pixelMetric(QStyle::PM_SmallIconSize), 16);
    EXPECT_EQ(Widget()->iconSize(), QSize(32, 26));
    // The icons come from the library's own resources.
    EXPECT_FALSE(tree->GetAction(9)->icon().pixmap(16, 16).isNull());
    // A pixmap is asked for because a QIcon made from a file name is not null even when the file
    // cannot be loaded; only the pixmap shows that the resource is there.
    EXPECT_FALSE(tree->GetAction(10)->icon().pixmap(16, 16).isNull());
}

// The cases share one tree and build on each other: flags given to a sender stay set for the later
// ones, so their order matters.
TEST_F(ControlTreeActions, MenuOfEachNodeKind) {
    const QUuid g = AddGroup("G");
    Senders(2);
    AddSender(g);
    sender.At(0).flags << "IsSupportSenderRename";
    MakeTree();
    CProcessorTreeWidgetItem* root = Node(EnAllProcessorNode, 0);
    CProcessorTreeWidgetItem* group = Node(EnProcessorGroupNode, 0);
    // Root: add block, all senders' parameters, quick reset.
    Select({root});
    EXPECT_EQ(Menu(), "5 | 6 7 8 | 11 12 | 3");
    // Against the line before, 11 and 12 go together with their separator, while the add block and
    // the quick reset stay.
    sender.senderS = true;
    EXPECT_EQ(Menu(), "5 | 6 7 8 | 3") << "S family";
    sender.senderS = false;
    // With no sender detected the parameter files of all senders are not offered. The quick reset
    // remains, as it runs its own detection when triggered.
    sender.detected = 0;
    EXPECT_EQ(Menu(), "5 | 6 7 8 | 3") << "nothing detected";
    sender.detected = -1;
    Select({group});
    EXPECT_EQ(Menu(), "5 | 6 7 8 | 0 | 1");
    EXPECT_EQ(Project().GetCurSenderIndex(), 0) << "the node's index becomes the current sender";
    // A sender: rename (the first online sender can), delete, parameters.
    Select({Node(EnProcessorNode, 1)});
    // The rename flag was given to sender 0 only, yet sender 1's menu has entry 0.
    EXPECT_EQ(Menu(), "5 | 6 7 8 | 0 | 1 | 9 10");
    EXPECT_EQ(Project().GetCurSenderIndex(), 1);
    EXPECT_TRUE(tree->GetAction(0)->icon().isNull());
    // Two senders: no add entries but the group, no rename.
    SelectSenders({0, 1});
    // The adjacent separators belong to blocks that came out empty. QMenu merges such separators
    // on display by default, but actions() still lists them, so tidying them in the view would
    // change the strings expected here.
    EXPECT_EQ(Menu(), "5 | | 1");
    // 3D: checkable and checked as the sender has it; rename gets a blank icon.
    sender.At(1).flags << "IsSupport3D";
    // The flag brings entry 2 into the menu, and this value alone decides whether it is checked.
    sender.threeD[1] = true;
    SelectSenders({1});
    EXPECT_EQ(Menu(), "5 | 6 7 8 | 0 | 1 2 | 9 10");
    EXPECT_TRUE(tree->GetAction(2)->isCheckable());
    EXPECT_TRUE(tree->GetAction(2)->isChecked());
    // The centre pixel of the 15 by 15 pixmap is fully transparent: the icon exists but shows
    // nothing. Without the 3D entry the same action had a null icon.
    EXPECT_EQ(tree->GetAction(0)->icon().pixmap(15, 15).toImage().pixelColor(7, 7).alpha(), 0);
    // Sender 1 now carries both flags, and the newer one wins: entry 2 disappears although
    // IsSupport3D is still set.
    sender.At(1).flags << "IsSupportNew3D";
    EXPECT_EQ(Menu(), "5 | 6 7 8 | 0 | 1 | 9 10") << "the new 3D lives elsewhere";
    // Offline in specified-IP mode: set IP, no parameters.
    SpecifiedIP();
    sender.At(1).online = false;
    // Entry 4 takes the place of 9 and 10. Rename stays, because the flag that allows it belongs
    // to sender 0, which is still online.
    EXPECT_EQ(Menu(), "5 | 6 7 8 | 0 | 1 | 4");
}

TEST_F(ControlTreeActions, MenusWithoutAddEntriesAndEmptyMenus) {
    Senders(1);
    MakeTree();
    // One sender: no rename and no delete.
    SelectSenders({0});
    // No sender has the rename flag and a lone sender cannot be deleted, so both blocks are empty
    // and only their separators remain.
    EXPECT_EQ(Menu(), "5 | 6 7 8 | | 9 10");
    Project().SetDemoModeEnable(true);
    EXPECT_EQ(Menu(), "| 9 10") << "demo mode: no add entries";
    Select({Node(EnAllProcessorNode, 0)});
    EXPECT_EQ(Menu(), "11 12 | 3") << "demo mode: no add block";
    Project().SetDemoModeEnable(false);
    // A locked page and no selection give an empty menu.
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, true);
    EXPECT_EQ(Menu(), "");
    // The lock has to be lifted before the next check, or the empty menu there would come from the
    // lock and not from the missing selection.
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, false);
    Widget()->clearSelection();
    EXPECT_EQ(Menu(), "");
}

TEST_F(ControlTreeActions, SignalMenuAndAddLimit) {
    Senders(1);
    sender.processorV = true;
    sender.At(0).type = 0x20017;
    SFakeInput hdmi;
    hdmi.pos = {2, 3, 0, 2, 0};
    hdmi.type = "HDMI";
    feedstage.inputs[0] = {hdmi};
    MakeTree();
    Select({Node(EnSignalNode, 0)});
    EXPECT_EQ(Menu(), "0");
    // 254 senders: room for one more only.
    for (int i = 1; i < 254; ++i) AddSender();
    // The senders were added straight to the project, so the tree has to catch up before its root
    // node is fetched.
    tree->RefreshWindow();
    Select({Node(EnAllProcessorNode, 0)});
    // The limit is 255 senders. From 254 one more fits, so adding one (6) and the custom add (8)
    // stay while adding two (7) is left out.
    EXPECT_EQ(Menu(), "5 | 6 8 | 11 12 | 3");
    AddSender();
    // No refresh comes between the last added sender and this menu, so the count is taken from the
    // project when the menu is built.
    EXPECT_EQ(Menu(), "5 11 12 | 3") << "255: no sender can be added";
}

TEST_F(ControlTreeActions, RenameGroupSenderAndInput) {
    const QUuid g = AddGroup("G");
    Senders(1);
    sender.processorV = true;
    sender.At(0).type = 0x20017;
    SFakeInput hdmi;
    hdmi.pos = {2, 3, 0, 2, 1};
    hdmi.type = "HDMI";
    feedstage.inputs[0] = {hdmi};
    MakeTree();
    // Replays an edit in place: the node is selected and made current, gets its new text, and the
    // signal of the closing editor is sent. Refreshes are cleared after the selection, which may
    // cause some of its own.
    auto rename = [&](CProcessorTreeWidgetItem* node, const QString& name) {
        Select({node});
        host.refreshes.clear();
        // NoUpdate moves the current item without touching the selection just made.
        Widget()->setCurrentItem(node, 0, QItemSelectionModel::NoUpdate);
        node->setNodeName(name);
        emit Widget()->closeEditSignal();
    };
    rename(Node(EnProcessorGroupNode, 0), "Stage");
    EXPECT_EQ(GroupName(g), "Stage");
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x10000});

    // The device refuses the name: the project keeps it all the same.
    sender.renameResult = 0x80000001;
    // The rename helper clears only the host's refreshes, so the calls to the sender logic have to
    // be emptied here for the exact comparison.
    sender.calls.clear();
    rename(Node(EnProcessorNode, 0), "Left");
    EXPECT_EQ(sender.calls, QStringList{"SetSenderName(0,Left)"});
    EXPECT_EQ(Project().GetSender(0)->GetSenderName(), "Left");
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x10000});

    rename(Node(EnSignalNode, 0), "Camera");
    // Only the calls with this name are compared, as the tree may ask other things of the same
    // fake.
    EXPECT_EQ(feedstage.calls.filter("SetInputSignalName"),
              QStringList{"SetInputSignalName(0,2,1,2,Camera)"});

    // Not the current item: nothing.
    Select({Node(EnProcessorNode, 0)});
    host.refreshes.clear();
    // The sender stays selected while the root becomes current. Closing an editor in this state
    // must neither rename nor refresh.
    Widget()->setCurrentItem(Node(EnAllProcessorNode, 0), 0, QItemSelectionModel::NoUpdate);
    emit Widget()->closeEditSignal();
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(ControlTreeActions, DeletionRefusals) {
    Senders(3);
    MakeTree();
    SelectSenders({0, 1, 2});
    // All three senders are chosen, so the view refuses by itself, before anything is deleted. The
    // second half of the test takes the tool bar's route instead of the menu action.
    tree->GetAction(1)->trigger();
    EXPECT_EQ(boxes, QStringList{Tr("不能将主控全部删除。")});
    EXPECT_EQ(Project().GetSenderCount(), 3);

    Senders(3);
    tree->RefreshWindow();
    Backup(1, 0);
    Backup(4, 2);
    Backup(3, 3);  // its own port: not a relation with another sender
    boxes.clear();
    // Senders 1 and 4 back up others and are reported as "2,5": numbers start at one and run
    // upwards whatever the order of selection. Sender 3 would be free to go, but the refusal
    // covers the whole request.
    SelectSenders({4, 1, 3});
    host.refreshes.clear();
    emit tree->GetToolBar()->DeleteNodes();
    EXPECT_EQ(boxes, QStringList{Tr("主控%1存在备份关系，请取消备份后再删除。").arg("2,5")});
    EXPECT_EQ(Project().GetSenderCount(), 6) << "nothing deleted";
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(ControlTreeActions, TheOnlySenderGoesToTheDataLibrary) {
    Senders(1);
    MakeTree();
    SelectSenders({0});
    host.refreshes.clear();
    // With a single sender the view does not show the box that refuses deleting all of them; the
    // request goes on to the data library. Nothing is deleted there, so no refresh may follow.
    tree->DealDeleteNode();
    EXPECT_EQ(Project().GetSenderCount(), 1) << "the data library keeps the last sender";
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(ControlTreeActions, DeletingTwoOfSixMovesThePicturesDown) {
    Senders(6);
    // The ids are noted first because indices shift during deletion; only an id tells which sender
    // ended up at a place.
    QList<QUuid> ids;
    for (int i = 0; i < 6; ++i) ids << Project().GetSender(i)->GetId();
    const QString folder = CConstantData::GetBKImagePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    auto picture = [&](int i) { return folder + CConstantData::GetSenderBKImgName(i, false); };
    // A file holds the index its sender had at the start, so reading picture i tells whose picture
    // lies there now. A file that cannot be opened reads as "none".
    auto content = [&](int i) {
        QFile f(picture(i));
        return f.open(QIODevice::ReadOnly) ? QString(f.readAll()) : QString("none");
    };
    for (int i : {0, 1, 2, 3, 5}) {  // sender 4 has no picture
        // The file object closes at the end of the loop body, so the content is on disk before the
        // tree code moves the pictures.
        QFile f(picture(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(i));
    }
    MakeTree();
    // Declined: nothing deleted.
    answer = CMB_No;
    SelectSenders({1, 3});
    tree->DealDeleteNode();
    EXPECT_EQ(Project().GetSenderCount(), 6);

    answer = CMB_Yes;
    boxes.clear();
    sender.calls.clear();
    // The order of selection must not matter. Deleting starts with the highest index, so that
    // index 1 still means the same sender once 3 is gone.
    SelectSenders({3, 1});
    host.refreshes.clear();
    tree->DealDeleteNode();
    EXPECT_EQ(boxes.size(), 1) << "the data library asks once, for the first deletion";
    ASSERT_EQ(Project().GetSenderCount(), 4);
    EXPECT_EQ(Project().GetSender(0)->GetId(), ids[0]);
    EXPECT_EQ(Project().GetSender(1)->GetId(), ids[2]);
    EXPECT_EQ(Project().GetSender(2)->GetId(), ids[4]);
    EXPECT_EQ(Project().GetSender(3)->GetId(), ids[5]);
    // Old 2, 4 and 5 are now 1, 2 and 3; 4 had none.
    EXPECT_EQ(content(0), "0");
    EXPECT_EQ(content(1), "2");
    EXPECT_EQ(content(2), "none");
    EXPECT_EQ(content(3), "5");
    // Places 4 and 5 have no sender any more. Picture 5 has moved to 3 and must not remain behind,
    // or a sender added later at that index would find it.
    EXPECT_EQ(content(4), "none");
    EXPECT_EQ(content(5), "none");
    EXPECT_EQ(sender.calls.filter("UpDate"), QStringList{"UpDateDataSenderToProject"});
    // The rebuilt tree's selection refreshes, then the deletion's.
    ASSERT_FALSE(host.refreshes.isEmpty());
    // The deletion's mask may come only once however many senders went, and as the last refresh,
    // when the tree and the project agree again.
    EXPECT_EQ(host.Masks().count(0x4000), 1);
    EXPECT_EQ(host.refreshes.last().mask, 0x4000u);
    EXPECT_TRUE(host.refreshes.last().layout);
    EXPECT_EQ(GetRuntimeData()->GetDesignSubDlg(), enSingleSenderLayout);
    // Five nodes are the root and the four senders left.
    EXPECT_EQ(Nodes().size(), 5) << "the tree is rebuilt";
}

// Senders 2 and 4 of six (indices 1 and 3) chosen, and the data library
// deletes only the first one it is asked for (index 3): sender 1 has a
// locked port whose question is declined, or is the source of sender 5's
// backup. The pictures of the senders that stay keep their senders: old 4
// and 5 move to 3 and 4, picture 1 stays where it was.
TEST_F(ControlTreeActions, ARefusedLaterDeletionMovesOnlyThePicturesOfSendersGone) {
    enum class Refusal { LockedPortDeclined, BacksUpAnother };
    // Both refusals run in one test on the same project, so each round first removes the senders
    // present and then sets up its own six senders and pictures.
    for (Refusal refusal : {Refusal::LockedPortDeclined, Refusal::BacksUpAnother}) {
        SCOPED_TRACE(refusal == Refusal::LockedPortDeclined ? "locked port" : "backup source");
        // This calls the project directly, past the data library's rule that the last sender
        // stays; otherwise the loop would not end.
        while (Project().GetSenderCount() > 0)
            Project().DeleteSender(Project().GetSender(0)->GetId());
        Senders(6);
        QList<QUuid> ids;
        for (int i = 0; i < 6; ++i) ids << Project().GetSender(i)->GetId();
        // Sender 1 holds a cabinet, so the data library checks its ports.
        auto* tile = new CTile;
        tile->SetWidth(64);
        tile->SetHeight(64);
        Project().GetSender(1)->GetPort(0)->m_portProject.GetTileSet()->AddTile(tile);
        if (refusal == Refusal::LockedPortDeclined)
            Project().GetSender(1)->GetPort(0)->SetFlagLock(true);
        else
            Backup(5, 1);
        const QString folder = CConstantData::GetBKImagePath();
        ASSERT_TRUE(QDir().mkpath(folder));
        auto picture = [&](int i) { return folder + CConstantData::GetSenderBKImgName(i, false); };
        auto content = [&](int i) {
            QFile f(picture(i));
            return f.open(QIODevice::ReadOnly) ? QString(f.readAll()) : QString("none");
        };
        for (int i = 0; i < 6; ++i) {
            QFile f(picture(i));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::number(i));
        }
        // Yes to the first deletion's question, No to the locked port's.
        QList<StandardButton> answers = {CMB_Yes, CMB_No};
        // Replaces the fixture's hook, since one fixed answer cannot say Yes first and No second.
        // Answers are used up in order, by questions only; a notice or a question beyond the list
        // gets CMB_Ok.
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(box->IsQuestion() && !answers.isEmpty() ? answers.takeFirst() : CMB_Ok);
        });
        MakeTree();
        SelectSenders({1, 3});
        tree->DealDeleteNode();
        ASSERT_EQ(Project().GetSenderCount(), 5);
        EXPECT_EQ(Project().GetSender(1)->GetId(), ids[1]) << "sender 2 stays";
        // Only old sender 3 is gone, so old sender 4 has moved up to its place.
        EXPECT_EQ(Project().GetSender(3)->GetId(), ids[4]);
        // Had the pictures been moved for the two senders chosen instead of the one deleted, place
        // 1 would read "2" here.
        const QString expected[6] = {"0", "1", "2", "4", "5", "none"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(content(i), expected[i]) << "picture " << i;
        // Cleared so that the next round, and tests that use the same folder later, do not find
        // pictures of this one.
        for (int i = 0; i < 6; ++i) QFile::remove(picture(i));
    }
}

// Senders 1 and 3 of four chosen in specified-IP mode; sender 1 holds a
// locked port whose question is declined: only sender 3's address goes.
TEST_F(ControlTreeActions, ARefusedLaterDeletionKeepsItsAddress) {
    Senders(4);
    SpecifiedIP();
    for (const char* ip : {"127.0.0.11", "127.0.0.12", "127.0.0.13", "127.0.0.14"})
        GetConfigData()->AddSpecifiedIP(ip, "");
    unsigned words[4] = {};
    ASSERT_EQ(GetConfigData()->GetSpecifiedIPDWORD(words), 4);
    // Addresses belong to senders by place: words[i] is the address of sender i. The assertions
    // after the deletion rest on this.
    GetRuntimeData()->UpdateSetIPArray(QUuid(), {words[0], words[1], words[2], words[3]});
    auto* tile = new CTile;
    tile->SetWidth(64);
    tile->SetHeight(64);
    Project().GetSender(1)->GetPort(0)->m_portProject.GetTileSet()->AddTile(tile);
    Project().GetSender(1)->GetPort(0)->SetFlagLock(true);
    QList<StandardButton> answers = {CMB_Yes, CMB_No};
    // Yes goes to the question for sender 3, deleted first, and No to the locked port of sender 1.
    // Texts are not recorded in this test.
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        box->Answer(box->IsQuestion() && !answers.isEmpty() ? answers.takeFirst() : CMB_Ok);
    });
    MakeTree();
    SelectSenders({1, 3});
    tree->DealDeleteNode();
    ASSERT_EQ(Project().GetSenderCount(), 3);
    unsigned left[4] = {};
    // One sender went, so one address goes: words[3]. Dropping by selection would have taken
    // words[1] as well.
    ASSERT_EQ(GetConfigData()->GetSpecifiedIPDWORD(left), 3);
    EXPECT_EQ(left[0], words[0]);
    EXPECT_EQ(left[1], words[1]);
    EXPECT_EQ(left[2], words[2]);
}

TEST_F(ControlTreeActions, DeletingInSpecifiedIPModeDropsTheAddresses) {
    Senders(3);
    SpecifiedIP();
    for (const char* ip : {"127.0.0.11", "127.0.0.12", "127.0.0.13"})
        GetConfigData()->AddSpecifiedIP(ip, "");
    unsigned words[3] = {};
    ASSERT_EQ(GetConfigData()->GetSpecifiedIPDWORD(words), 3);
    // The device set's list, by the senders' places.
    GetRuntimeData()->UpdateSetIPArray(QUuid(), {words[0], words[1], words[2]});
    MakeTree();
    SelectSenders({1});
    sender.calls.clear();
    tree->DealDeleteNode();
    EXPECT_EQ(Project().GetSenderCount(), 2);
    unsigned left[3] = {};
    ASSERT_EQ(GetConfigData()->GetSpecifiedIPDWORD(left), 2);
    EXPECT_EQ(left[0], words[0]);
    // Sender 1's address is cut out and the list closes up, so the address of old sender 2 now
    // stands at place 1, just as the sender does.
    EXPECT_EQ(left[1], words[2]);
    // The comparison is exact and in order: discovery is set up first, then a single detection
    // runs.
    EXPECT_EQ(sender.calls, (QStringList{"DeviceSetDiscovery(buffer,0)", "DetectAllSender"}));
}

TEST_F(ControlTreeActions, DeletingAGroupKeepsItsSenders) {
    const QUuid g = AddGroup("G");
    AddSender(g);
    AddSender();
    const QUuid empty = AddGroup("E");
    MakeTree();
    Select({Node(EnProcessorGroupNode, 0)});
    answer = CMB_No;
    tree->DealDeleteNode();
    EXPECT_EQ(boxes, QStringList{Tr("确定要删除选择的主控组吗（不会删除该组下的主控）？")});
    EXPECT_EQ(Project().GetSenderGroupCount(), 2);
    answer = CMB_Yes;
    host.refreshes.clear();
    // The declined attempt left the selection in place, so the same group is meant again without
    // selecting it anew.
    tree->DealDeleteNode();
    EXPECT_EQ(Project().GetSenderGroupCount(), 1);
    EXPECT_EQ(Project().GetSenderGroupID(0), empty);
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(0).isNull());
    EXPECT_EQ(Project().GetSenderCount(), 2);
    EXPECT_EQ(host.refreshes.last().mask, 0x4000u);
    // An empty group goes without a question.
    boxes.clear();
    // The node is fetched again: group G is gone, and index 0 now stands for the empty group E.
    Select({Node(EnProcessorGroupNode, 0)});
    tree->DealDeleteNode();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(Project().GetSenderGroupCount(), 0);
}

TEST_F(ControlTreeActions, ThreeDSwitch) {
    Senders(2);
    MakeTree();
    SelectSenders({1});
    sender.threeD[1] = true;
    sender.calls.clear();
    host.refreshes.clear();
    tree->GetAction(2)->trigger();
    // The state is read first and its opposite written: it was on, so 0 is sent. The action is
    // triggered directly, so this works without the menu having been built.
    EXPECT_EQ(sender.calls, (QStringList{"GetSender3DInfo(1)", "SetSender3DEnable(1,0)"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4000});
    // A state that cannot be read is not switched.
    sender.threeDReadable = false;
    sender.calls.clear();
    host.refreshes.clear();
    tree->GetAction(2)->trigger();
    EXPECT_EQ(sender.calls, QStringList{"GetSender3DInfo(1)"});
    EXPECT_TRUE(host.Masks().isEmpty());
}

TEST_F(ControlTreeActions, AddingGroups) {
    Senders(3);
    sender.At(0).flags << "IsSupportSenderRename";
    MakeTree();
    SelectSenders({0, 2});
    // Senders 0 and 2 are selected, and both move into the new group. A selection of one sender,
    // tried further down, leaves the new group empty.
    tree->GetAction(5)->trigger();
    ASSERT_EQ(Project().GetSenderGroupCount(), 1);
    const QUuid g = Project().GetSenderGroupID(0);
    EXPECT_EQ(GroupName(g), Tr("主控组%1").arg(1));
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(0), g);
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(2), g);
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(1).isNull());
    // The new group is selected and current, for the renaming that follows.
    CProcessorTreeWidgetItem* node = Node(EnProcessorGroupNode, 0);
    EXPECT_TRUE(node->isSelected());
    EXPECT_EQ(Widget()->currentItem(), node);
    // An item view creates its editor as a child of the viewport, so a line edit found there means
    // that editing has begun.
    EXPECT_NE(Widget()->viewport()->findChild<QLineEdit*>(), nullptr) << "renaming in place";
    // From the tool bar, one sender selected: an empty group.
    SelectSenders({1});
    emit tree->GetToolBar()->AddNodes(-2);
    ASSERT_EQ(Project().GetSenderGroupCount(), 2);
    EXPECT_EQ(GroupName(Project().GetSenderGroupID(1)), Tr("主控组%1").arg(2));
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(1).isNull());
}

TEST_F(ControlTreeActions, AddingSenders) {
    const QUuid g = AddGroup("G");
    AddSender(g);
    AddSender();
    MakeTree();
    SelectSenders({0});
    host.refreshes.clear();
    // A positive number is a count of senders and -2 asks for a group, as the test before shows.
    // Only 1 and 2 exist as counts, so 3 further down does nothing.
    emit tree->GetToolBar()->AddNodes(2);
    ASSERT_EQ(Project().GetSenderCount(), 4);
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(2), g) << "into the selected sender's group";
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(3), g);
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x4001u);
    EXPECT_TRUE(host.refreshes.last().layout);
    QUuid adding;
    // False means that no group is left waiting for a detection; outside specified-IP mode the
    // senders are put into the group at once.
    EXPECT_FALSE(GetRuntimeData()->GetAddGroupId(adding));
    EXPECT_TRUE(dialogs.isEmpty());
    emit tree->GetToolBar()->AddNodes(3);
    EXPECT_EQ(Project().GetSenderCount(), 4) << "no such add";

    // Custom add, ungrouped, with a port count that differs from sender 0's.
    Select({Node(EnAllProcessorNode, 0)});
    tree->GetAction(8)->trigger();
    EXPECT_EQ(dialogs, QStringList{"CCustomAddProcessorDlg"});
    ASSERT_EQ(Project().GetSenderCount(), 6);
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(5).isNull());
    // The chosen port count reaches the four older senders too, not just the two new ones, so all
    // six end up with 4.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Project().GetSender(i)->GetPortCount(), 4) << i;
    // The dialog still carries its counts when rejected, so only the returned result may keep the
    // senders from being added.
    dialogResult = QDialog::Rejected;
    Select({Node(EnAllProcessorNode, 0)});
    tree->GetAction(8)->trigger();
    EXPECT_EQ(Project().GetSenderCount(), 6) << "rejected";
}

TEST_F(ControlTreeActions, AddingInSpecifiedIPModeAsksForAddresses) {
    Senders(1);
    SpecifiedIP();
    MakeTree();
    SelectSenders({0});
    dialogResult = QDialog::Rejected;
    // A rejected address dialog must stop the adding before a sender is created. The same action
    // is then repeated with the dialog accepted.
    tree->GetAction(6)->trigger();
    EXPECT_EQ(dialogs, QStringList{"CSetIPOfflineDlg"});
    EXPECT_EQ(Project().GetSenderCount(), 1);
    dialogResult = QDialog::Accepted;
    sender.calls.clear();
    tree->GetAction(6)->trigger();
    EXPECT_EQ(Project().GetSenderCount(), 2);
    EXPECT_EQ(sender.calls.filter("Detect"), QStringList{"DetectAllSender"});
    QUuid adding;
    EXPECT_TRUE(GetRuntimeData()->GetAddGroupId(adding)) << "kept for the detection's result";
}

TEST_F(ControlTreeActions, NoAddingPast254Senders) {
    for (int i = 0; i < 255; ++i) AddSender();
    MakeTree();
    SelectSenders({0});
    // The menu already hides these entries at 255 senders, but a direct call bypasses it, so
    // DealAdd has to hold the limit itself. Neither request gets as far as a new sender or a
    // dialog.
    tree->DealAdd(1);
    tree->DealAdd(-1);
    EXPECT_EQ(Project().GetSenderCount(), 255);
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(ControlTreeActions, ParameterFilesThroughTheHost) {
    Senders(2);
    Project().GetSender(1)->SetDeviceClass(enHwProcessorV);
    const QString id = Project().GetSender(1)->GetId().toString();
    sender.firstOn = 1;
    MakeTree();
    SelectSenders({1});
    // The host's fake appends this text to the call it records, which shows that automatic
    // detection is stopped while an import runs. After the four actions it must be allowed again.
    host.duringParam = [] { return GetRuntimeData()->GetStopAutoDetect() ? "+stop" : ""; };
    tree->GetAction(9)->trigger();
    tree->GetAction(10)->trigger();
    tree->GetAction(11)->trigger();
    // The export for all senders fails from here on, so the single success box has to come from
    // the export of sender 1.
    host.exportResult = false;
    tree->GetAction(12)->trigger();
    // The actions for one sender pass its id, those for all senders a null id. The number follows
    // the device class: 4 here, 2 for the Z class below.
    EXPECT_EQ(host.paramCalls, (QStringList{"import(" + id + ",4)+stop", "export(" + id + ",4)",
                                            "import(null,4)+stop", "export(null,4)"}));
    EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
    EXPECT_EQ(boxes, QStringList{Tr("导出成功。")}) << "only the export that succeeded";
    // A device class without parameter files: nothing.
    Project().GetSender(1)->SetDeviceClass(1);
    host.paramCalls.clear();
    tree->GetAction(9)->trigger();
    tree->GetAction(12)->trigger();
    EXPECT_TRUE(host.paramCalls.isEmpty());
    // A Z-class sender has its parameter files too.
    Project().GetSender(1)->SetDeviceClass(enHwSenderZ);
    host.exportResult = true;
    tree->GetAction(9)->trigger();
    tree->GetAction(12)->trigger();
    // The class now allows the files again and the export succeeds; import and export both carry
    // the new number.
    EXPECT_EQ(host.paramCalls, (QStringList{"import(" + id + ",2)+stop", "export(null,2)"}));
}

TEST_F(ControlTreeActions, QuickRestoreDetectsFirst) {
    Senders(1);
    MakeTree();
    Select({Node(EnAllProcessorNode, 0)});
    sender.detectResult = 0x80000001;
    tree->GetAction(3)->trigger();
    EXPECT_EQ(boxes, QStringList{Tr("没有探测到主控。")});
    EXPECT_TRUE(dialogs.isEmpty());
    // Detection goes in two stages. When no sender answers, the receivers must not be asked at
    // all, which the empty log proves.
    EXPECT_TRUE(rcvLog.calls.isEmpty());

    sender.detectResult = 0;
    receiver.detectResult = 0x80000003;
    answer = CMB_No;
    boxes.clear();
    tree->GetAction(3)->trigger();
    EXPECT_EQ(rcvLog.calls, QStringList{"DetectPortReceiver(-1,-1,bar)"});
    // Missing receivers are only a question, unlike missing senders: No ends here, and Yes in the
    // next step opens the dialog all the same.
    EXPECT_EQ(boxes, QStringList{Tr("没有探测到接收卡，是否继续？")});
    EXPECT_TRUE(dialogs.isEmpty());
    answer = CMB_Yes;
    tree->GetAction(3)->trigger();
    EXPECT_EQ(dialogs, QStringList{"CQuickRestoreFactoryDlg"});
    receiver.detectResult = 0;
    boxes.clear();
    tree->GetAction(3)->trigger();
    EXPECT_TRUE(boxes.isEmpty()) << "receivers found: no question";
    // Two dialogs in total: one after the question was answered with Yes, one after receivers were
    // found.
    EXPECT_EQ(dialogs.size(), 2);
}

TEST_F(ControlTreeActions, SetIPOfAnOfflineSender) {
    const QUuid g = AddGroup("G");
    AddSender(g);
    AddSender(g);
    MakeTree();
    SelectSenders({1});
    dialogResult = QDialog::Rejected;
    sender.calls.clear();
    tree->GetAction(4)->trigger();
    EXPECT_EQ(dialogs, QStringList{"CSetIPOfflineDlg"});
    // Rejecting the address dialog must leave the device side alone, so no detection has started
    // yet.
    EXPECT_TRUE(sender.calls.isEmpty());
    dialogResult = QDialog::Accepted;
    host.refreshes.clear();
    tree->GetAction(4)->trigger();
    EXPECT_EQ(sender.calls, QStringList{"DetectAllSender"});
    QUuid adding;
    EXPECT_TRUE(GetRuntimeData()->GetAddGroupId(adding));
    // The sender's own group is kept for the detection, so that the sender found can be put back
    // into it.
    EXPECT_EQ(adding, g);
    // Only the rebuilt tree's own selection refresh reaches the host.
    EXPECT_EQ(host.Masks().count(0x4400), host.refreshes.size());
}

}  // namespace
