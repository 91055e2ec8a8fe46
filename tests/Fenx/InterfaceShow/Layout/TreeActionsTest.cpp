// The tree's commands: groups and senders added and deleted, the lamps of
// the receiving cards switched by the background task, cabinet parameters
// refused on unconnected or custom cabinets, port colours and backups.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QThread>

#include "CabinetInfoDlg.h"
#include "ConstantData.h"
#include "SaveRcvParameterDlg.h"
#include "CustomProgressbar.h"
#include "ProcessorTreeToolBar.h"
#include <QLineEdit>
#include <QSignalSpy>
#include "MD5.h"
#include "TreeFixture.h"

using namespace layouttest;

namespace {

class TreeActions : public CTreeFixture {
protected:
    void TearDown() override {
        CCustomProgressbar::SetCreateHook(nullptr);
        CTreeFixture::TearDown();
    }
    // Waits are recorded with the thread they ran on; with `untilTaskEnds`
    // a wait while the task runs lasts until it has ended, so that a quick
    // task ends within the polls however late the pool runs it.
    void RecordWaits(bool untilTaskEnds) {
        layout::SetWaitFn([this, untilTaskEnds](int ms) {
            {
                QMutexLocker lock(&waitMutex);
                waits << ms;
                if (QThread::currentThread() == qApp->thread()) waitsOnGui++;
            }
            if (untilTaskEnds && ms == 50)
                while (Tree()->LedTaskState() == 1) QThread::msleep(1);
        });
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar*) { ++bars; });
    }
    QList<int> Waits() {
        QMutexLocker lock(&waitMutex);
        return waits;
    }
    // The refreshes the commands ask, less those of the selection changes.
    QList<uint32_t> LayoutMasks() {
        QList<uint32_t> out;
        for (const auto& r : host.refreshes)
            if (r.layout && r.mask != 0x25C01) out << r.mask;
        return out;
    }

    QMutex waitMutex;
    QList<int> waits;
    int waitsOnGui = 0;
    int bars = 0;
};

TEST_F(TreeActions, ANewGroupTakesTheSelectedSendersAndOpensItsName) {
    OpenSenders(3);
    Project().AddGroupInfo("A");
    Project().AddGroupInfo("B");
    SenderAt(2)->m_groupId = Project().GetSenderGroupID(0);
    Tree()->UpdateTree();
    Select({Tree()->SenderItem(0), Tree()->SenderItem(1)});
    RightClick(Tree()->SenderItem(1), T("添加主控组"));
    ASSERT_EQ(Project().GetSenderGroupCount(), 3);
    SenderGroupArray groups;
    Project().GetAllSenderGroup(groups);
    EXPECT_EQ(groups[2].groupName, T("主控组%1").arg(3));
    const QUuid id = Project().GetSenderGroupID(2);
    EXPECT_EQ(SenderAt(0)->m_groupId, id);
    EXPECT_EQ(SenderAt(1)->m_groupId, id);
    EXPECT_EQ(SenderAt(2)->m_groupId, Project().GetSenderGroupID(0));
    // The new group is selected with its name open for typing.
    const auto* current = static_cast<CProcessorTreeWidgetItem*>(Tree()->currentItem());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetNodeType(), EnProcessorGroupNode);
    EXPECT_EQ(current->GetNodeIndex(), 2);
    EXPECT_NE(Tree()->indexWidget(Tree()->currentIndex()), nullptr);
}

TEST_F(TreeActions, DeletingIsRefusedForAllSendersAndForBackupSenders) {
    OpenSenders(3);
    Select({Tree()->SenderItem(0), Tree()->SenderItem(1), Tree()->SenderItem(2)});
    RightClick(Tree()->SenderItem(2), T("删除"));
    EXPECT_EQ(shown, QStringList{T("不能将主控全部删除。")});
    EXPECT_EQ(Project().GetSenderCount(), 3);

    // Sender 2 mirrors sender 1: only it is named, and nothing goes.
    for (int p = 0; p < 4; ++p) Mirror(1, p, 0, p);
    Tree()->UpdateTree();
    shown.clear();
    Select({Tree()->SenderItem(2), Tree()->SenderItem(1)});
    RightClick(Tree()->SenderItem(1), T("删除"));
    EXPECT_EQ(shown, QStringList{T("主控%1存在备份关系，请取消备份后再删除。").arg("2")});
    EXPECT_EQ(Project().GetSenderCount(), 3);
    EXPECT_TRUE(LayoutMasks().isEmpty());

    // No to the data library's question on the highest sender keeps every
    // selected sender, the lower ones too.
    shown.clear();
    Select({Tree()->SenderItem(0), Tree()->SenderItem(2)});
    answers << CMB_No;
    RightClick(Tree()->SenderItem(2), T("删除"));
    EXPECT_EQ(shown.size(), 1) << "the data library's question";
    EXPECT_EQ(Project().GetSenderCount(), 3);
    EXPECT_TRUE(LayoutMasks().isEmpty());

    // Sender 3 alone goes once the question is answered Yes.
    shown.clear();
    Select({Tree()->SenderItem(2)});
    answers << CMB_Yes;
    RightClick(Tree()->SenderItem(2), T("删除"));
    EXPECT_EQ(shown.size(), 1) << "the data library's question";
    EXPECT_EQ(Project().GetSenderCount(), 2);
    EXPECT_TRUE(logic.calls.contains("UpDateDataSenderToProject"));
    EXPECT_EQ(LayoutMasks(), QList<uint32_t>{0x5800});
}

// Senders 2 and 4 of six (indexes 1 and 3) chosen; the data library deletes
// index 3 and refuses index 1, the source of sender 6's backup. The senders
// that stay keep their own pictures: old 4 and 5 move to 3 and 4, picture 1
// stays where it was.
TEST_F(TreeActions, ARefusedLaterDeletionMovesOnlyThePicturesOfSendersGone) {
    OpenSenders(6);
    QList<QUuid> ids;
    for (int i = 0; i < 6; ++i) ids << SenderAt(i)->GetId();
    auto* tile = new CTile;
    tile->SetWidth(64);
    tile->SetHeight(64);
    Tiles(SenderAt(1), 0).AddTile(tile);
    Mirror(5, 0, 1, 0);
    const QString folder = CConstantData::GetBKImagePath();
    QDir().mkpath(folder);
    auto picture = [&](int i) { return folder + CConstantData::GetSenderBKImgName(i, false); };
    for (int i = 0; i < 6; ++i) {
        QFile f(picture(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(i));
    }
    Tree()->UpdateTree();
    Select({Tree()->SenderItem(3), Tree()->SenderItem(1)});
    answers << CMB_Yes;
    RightClick(Tree()->SenderItem(1), T("删除"));

    ASSERT_EQ(Project().GetSenderCount(), 5);
    EXPECT_EQ(SenderAt(1)->GetId(), ids[1]) << "sender 2 stays";
    EXPECT_EQ(SenderAt(3)->GetId(), ids[4]);
    const QByteArray want[] = {"0", "1", "2", "4", "5", "none"};
    for (int i = 0; i < 6; ++i) {
        QFile f(picture(i));
        EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("none"), want[i]) << i;
    }
    for (int i = 0; i < 6; ++i) QFile::remove(picture(i));
}

// Three senders of 8 ports added to one of 16 whose port 10 was current:
// every sender has 8 ports and the current port is the first.
TEST_F(TreeActions, CustomAddSetsEverySendersPortCount) {
    OpenSenders(1, 16, 9);
    Tree()->UpdateTree();
    Select({Tree()->PortItem(0, 9)});
    layout::SetAddSendersRunners(
        [](QWidget*, int& count, int& ports) {
            count = 3;
            ports = 8;
            return true;
        },
        nullptr);
    Tree()->RightMenuSlots(1, -1);
    ASSERT_EQ(Project().GetSenderCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SenderAt(i)->GetPortCount(), 8) << i;
    EXPECT_EQ(SenderAt(0)->GetRecentPortIndex(), 0);
    EXPECT_EQ(Project().GetCurSenderIndex(), 3) << "the last one added";
    EXPECT_EQ(LayoutMasks(), QList<uint32_t>{0x5801});
    EXPECT_EQ(GetRuntimeData()->GetDesignSubDlg(), enSingleSenderLayout);

    // A cancelled dialog adds nothing.
    layout::SetAddSendersRunners([](QWidget*, int&, int&) { return false; }, nullptr);
    Tree()->RightMenuSlots(1, -1);
    EXPECT_EQ(Project().GetSenderCount(), 4);
    // Two from the menu go into the group of the selected sender.
    Project().AddGroupInfo("G");
    SenderAt(0)->m_groupId = Project().GetSenderGroupID(0);
    Tree()->UpdateTree();
    Select({Tree()->SenderItem(0)});
    RightClick(Tree()->SenderItem(0), T("添加2台主控"));
    ASSERT_EQ(Project().GetSenderCount(), 6);
    EXPECT_EQ(SenderAt(5)->m_groupId, Project().GetSenderGroupID(0));
}

TEST_F(TreeActions, TheLampsReportTheTasksResult) {
    OpenSenders(2);
    receiver2.rcvCounts[-1] = 2;
    RecordWaits(true);
    Select({Tree()->SenderItem(1)});
    RightClick(Tree()->SenderItem(1), T("打开"));
    EXPECT_EQ(shown, QStringList{T("设置成功。")});
    receiver2.ledResult = 5;
    RightClick(Tree()->SenderItem(1), T("关闭"));
    EXPECT_EQ(shown, (QStringList{T("设置成功。"), T("设置失败。")}));
    EXPECT_EQ(receiver2.LedCalls(), (QStringList{"1,-1,-1,1", "1,-1,-1,0"}));
    EXPECT_EQ(waitsOnGui, 0) << "the polls wait off the GUI thread";
    EXPECT_EQ(bars, 2) << "behind a progress dialog";
    EXPECT_FALSE(Waits().isEmpty());

    // Without any receiving card nothing runs.
    receiver2.rcvCounts[-1] = 0;
    shown.clear();
    Tree()->RightMenuSlots(4, 1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(receiver2.LedCalls().size(), 2);
}

// Demo mode reports success after the forty short polls, touching no card.
TEST_F(TreeActions, DemoModeReportsSuccessWithoutHardware) {
    OpenSenders(1);
    receiver2.rcvCounts[-1] = 2;
    Project().SetDemoModeEnable(true);
    RecordWaits(false);
    Select({Tree()->SenderItem(0)});
    RightClick(Tree()->SenderItem(0), T("打开"));
    EXPECT_EQ(shown, QStringList{T("设置成功。")});
    EXPECT_TRUE(receiver2.LedCalls().isEmpty());
    EXPECT_EQ(Waits(), QVector<int>(40, 5).toList());
}

// A task that outlasts the polls is not a failure: it is reported as not
// finished, a second request is refused while it runs, and its result shows
// once it ends.
TEST_F(TreeActions, ASlowLampTaskIsNeitherFailedNorStartedTwice) {
    OpenSenders(1);
    receiver2.rcvCounts[-1] = 2;
    receiver2.hold = true;
    RecordWaits(false);
    Select({Tree()->SenderItem(0)});
    Tree()->RightMenuSlots(4, 1);
    EXPECT_EQ(shown, QStringList{T("指示灯设置尚未完成，完成后将显示结果。")});
    EXPECT_EQ(Tree()->LedTaskState(), 1);
    Tree()->RightMenuSlots(4, 0);
    EXPECT_EQ(shown, (QStringList{T("指示灯设置尚未完成，完成后将显示结果。"),
                                  T("指示灯设置仍在进行，请稍后再试。")}));
    receiver2.release.release();
    QElapsedTimer timer;
    timer.start();
    while (Tree()->LedTaskState() == 1 && timer.elapsed() < 5000) QThread::msleep(2);
    ASSERT_EQ(Tree()->LedTaskState(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.last(), T("设置成功。"));
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(receiver2.LedCalls(), QStringList{"0,-1,-1,1"}) << "one task only";
}

TEST_F(TreeActions, SavingCabinetParametersChecksTheCabinetsFirst) {
    struct SCase {
        const char* what;
        bool cabinets, connected, custom;
        int found;
        const char* message;
    };
    const SCase cases[] = {
        {"no cabinet", false, true, false, 1, "没有探测到箱体。"},
        {"unconnected, custom as well", true, false, true, 1, "请先设置连接关系。"},
        {"custom", true, true, true, 1,
         "自定义箱体不可以保存基本参数。请为箱体选择箱体类型（右击箱体：箱体参数 > "
         "更改箱体类型...），或先在“型号管理”中导入箱体参数。"},
        {"no sender found", true, true, false, 0, "没有探测到当前主控。"},
    };
    OpenSenders(1, 4, 1);
    Tree()->UpdateTree();
    for (const SCase& c : cases) {
        Tiles(SenderAt(0), 1).DeleteAllTiles();
        if (c.cabinets) {
            AddTile(SenderAt(0), 1, 0, 0, 64, 64, false, 0);
            CTile* t = AddTile(SenderAt(0), 1, 64, 0, 64, 64, false, c.connected ? 1 : -1);
            if (c.custom) t->SetType(MD5_CUSTOM);
        }
        logic.found = c.found;
        shown.clear();
        Select({Tree()->PortItem(0, 1)});
        RightClick(Tree()->PortItem(0, 1), T("保存箱体参数") + "...");
        EXPECT_EQ(shown, QStringList{T(c.message)}) << c.what;
    }
}

// Defaults in ascending order: a mirror takes its source's colour as it is
// by then, every port gets alpha 204, and the tree's marks follow.
TEST_F(TreeActions, DefaultColoursForAllPorts) {
    OpenSenders(1, 4, 0);
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i)
        SenderAt(0)->GetPort(i)->SetPortColor(QColor(1, 2, 3, 10));
    Mirror(0, 3, 0, 1);
    Tree()->UpdateTree();
    Select({Tree()->PortItem(0, 0)});
    RightClick(Tree()->PortItem(0, 0), T("所有输出口使用默认"));
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
        QColor expected = CConstantData::GetColorByPort(i == 3 ? 1 : i);
        expected.setAlpha(204);
        EXPECT_EQ(SenderAt(0)->GetPort(i)->m_portColor, expected) << i;
    }
    EXPECT_EQ(Tree()->PortItem(0, 2)->GetNodeInfo().portColor.rgb(),
              CConstantData::GetColorByPort(2).rgb());
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x4000u);
    EXPECT_TRUE(host.refreshes.last().relayed);
}

// A double click on a port's colour mark opens the colour dialog.
TEST_F(TreeActions, ADoubleClickOnTheColourMarkOpensTheColourDialog) {
    OpenSenders(1, 4, 2);
    Tree()->UpdateTree();
    CProcessorTreeWidgetItem* item = Tree()->PortItem(0, 2);
    Select({item});
    QString title;
    OnModal([&title](QWidget* w) {
        title = w->windowTitle();
        qobject_cast<QDialog*>(w)->reject();
    });
    const QPoint mark = Tree()->CellRect(item, 0).topLeft() + QPoint(8, 12);
    QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, {}, mark);
    EXPECT_EQ(title, Tr("CPortCabinetColorDlg", "箱体填充色"));
    // The mark runs from (2, 6) to (17, 21), both ends in.
    const struct {
        QPoint at;
        bool opens;
    } edges[] = {{{2, 6}, true}, {{17, 21}, true}, {{18, 12}, false}, {{8, 22}, false}};
    for (const auto& e : edges) {
        title.clear();
        Select({item});
        OnModal([&title](QWidget* w) {
            title = w->windowTitle();
            qobject_cast<QDialog*>(w)->reject();
        });
        QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, {},
                           Tree()->CellRect(item, 0).topLeft() + e.at);
        EXPECT_EQ(!title.isEmpty(), e.opens) << e.at.x() << "," << e.at.y();
    }
}

// Cancelling a sender backup from one of its ports clears the backup marks
// of the sender and of all its ports in the tree, and their colours follow.
TEST_F(TreeActions, CancellingASenderBackupClearsTheMarksOfTheWholeSender) {
    OpenSenders(2);
    for (int p = 0; p < 4; ++p) {
        Mirror(1, p, 0, p);
        SenderAt(1)->GetPort(p)->SetPortColor(QColor(10 + p, 20, 30, 204));
    }
    Tree()->UpdateTree();
    ASSERT_TRUE(Tree()->PortItem(1, 2)->getNodeBackup());
    Select({Tree()->PortItem(1, 2)});
    RightClick(Tree()->PortItem(1, 2), T("取消备份"));
    EXPECT_FALSE(Tree()->SenderItem(1)->getNodeBackup());
    for (int p = 0; p < 4; ++p) {
        EXPECT_FALSE(SenderAt(1)->GetPort(p)->m_bBackupDest) << p;
        EXPECT_FALSE(Tree()->PortItem(1, p)->getNodeBackup()) << p;
        EXPECT_EQ(Tree()->PortItem(1, p)->GetNodeInfo().portColor, QColor(10 + p, 20, 30, 204));
    }
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x5800u);
    EXPECT_TRUE(host.refreshes.last().relayed);
}

// The sender node's cancelling is the backup menu's: the sender's
// multi-network-port record is reset whatever its model, every port is
// released and everything is refreshed.
TEST_F(TreeActions, TheSenderNodesCancellingIsTheBackupMenus) {
    OpenSenders(2);
    for (int p = 0; p < 4; ++p) Mirror(1, p, 0, p);
    SenderAt(1)->SetMultiNetPortInfo(true, 0, 1);
    Tree()->UpdateTree();
    Select({Tree()->SenderItem(1)});
    host.refreshes.clear();
    RightClick(Tree()->SenderItem(1), T("取消备份"));
    bool on = true;
    int first = 0, second = 0;
    SenderAt(1)->GetMultiNetPortInfo(on, first, second);
    EXPECT_FALSE(on);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    for (int p = 0; p < 4; ++p) {
        EXPECT_FALSE(SenderAt(1)->GetPort(p)->m_bBackupDest) << p;
        EXPECT_FALSE(Tree()->PortItem(1, p)->getNodeBackup()) << p;
    }
    EXPECT_FALSE(Tree()->SenderItem(1)->getNodeBackup());
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_TRUE(host.Masks().contains(0xFFFFFFFFu));
    EXPECT_FALSE(host.Masks().contains(0x5800u)) << "not the side panel's cancelling";
}

// A port backup picked from the tree's menu pairs the ports: port 1 (the
// current one) becomes the backup of port 3.
TEST_F(TreeActions, APortBackupPickedFromTheMenuPairsThePorts) {
    OpenSenders(1);
    Select({Tree()->PortItem(0, 0)});
    RightClick(Tree()->PortItem(0, 0), T("输出口 %1").arg(3));
    const CPort* port = SenderAt(0)->GetPort(0);
    EXPECT_TRUE(port->m_bBackupDest);
    EXPECT_EQ(port->m_backupSrcPortIndex, 2);
    EXPECT_TRUE(Tree()->PortItem(0, 0)->getNodeBackup());
}

// The tree's tool bar adds a group (-2) or senders, renames and deletes
// through the same commands; a sender's new name goes to the sender logic.
TEST_F(TreeActions, TheToolBarAndRenameRunTheCommands) {
    OpenSenders(2);
    Select({Tree()->SenderItem(1)});
    CProcessorTreeToolBar* bar = page->GetLayoutTreeDlg()->findChild<CProcessorTreeToolBar*>();
    ASSERT_NE(bar, nullptr);
    emit bar->AddNodes(-3);
    EXPECT_EQ(Project().GetSenderGroupCount(), 0) << "below -2 is ignored";
    emit bar->AddNodes(1);
    EXPECT_EQ(Project().GetSenderCount(), 3);

    Tree()->UpdateTree();
    Select({Tree()->SenderItem(1)});
    emit bar->RenameNode();
    auto* editor = qobject_cast<QLineEdit*>(Tree()->indexWidget(Tree()->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText("Hall");
    QSignalSpy closed(Tree(), &CProcessorTreeWidget::closeEditSignal);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate closes the editor queued
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(Tree()->SenderItem(1)->GetNodeName().toStdString(), "Hall");
    EXPECT_TRUE(logic.calls.contains("SetSenderName(1,Hall)"));
    EXPECT_EQ(SenderAt(1)->GetSenderName(), "Hall");

    emit bar->AddNodes(-2);
    EXPECT_EQ(Project().GetSenderGroupCount(), 1);
}

// An empty group goes without a question; one with senders asks, and its
// senders leave it.
TEST_F(TreeActions, DeletingAGroup) {
    OpenSenders(2);
    Project().AddGroupInfo("Empty");
    Project().AddGroupInfo("Full");
    SenderAt(1)->m_groupId = Project().GetSenderGroupID(1);
    Tree()->UpdateTree();
    auto group = [this](int index) -> QTreeWidgetItem* {
        for (CProcessorTreeWidgetItem* it : Tree()->AllNodes())
            if (it->GetNodeType() == EnProcessorGroupNode && it->GetNodeIndex() == index) return it;
        return nullptr;
    };
    Select({group(0)});
    RightClick(group(0), T("删除"));
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(Project().GetSenderGroupCount(), 1);
    answers << CMB_No;
    Select({group(0)});
    RightClick(group(0), T("删除"));
    EXPECT_EQ(shown, QStringList{T("确定要删除选择的主控组吗（不会删除该组下的主控）？")});
    EXPECT_EQ(Project().GetSenderGroupCount(), 1);
    answers << CMB_Yes;
    RightClick(group(0), T("删除"));
    EXPECT_EQ(Project().GetSenderGroupCount(), 0);
    EXPECT_TRUE(SenderAt(1)->m_groupId.isNull());
    EXPECT_EQ(Project().GetSenderCount(), 2);
}

// Marking custom cabinets toggles with a relayed main-view refresh; the
// custom size entry starts adding custom cabinets of the set size.
TEST_F(TreeActions, MarkingAndAddingCustomCabinets) {
    LoadUiSettings("SupportMutiTileType=1\n");
    OpenSenders(1, 4, 0);
    LoadUiSettings("SupportBaseParamSave=1\nEnableBaseParamSave=1\nSupportMutiTileType=1\n");
    Select({Tree()->PortItem(0, 0)});
    RightClick(Tree()->PortItem(0, 0), T("标注自定义箱体"));
    EXPECT_TRUE(GetRuntimeData()->GetMarkCustomTile());
    EXPECT_EQ(host.refreshes.last().mask, 0x4000u);
    EXPECT_TRUE(host.refreshes.last().relayed);
    const QStringList menu = RightClick(Tree()->PortItem(0, 0));
    EXPECT_TRUE(menu.contains(T("标注自定义箱体") + "[x]"));
    const QSize size = GetConfigData()->GetCustomerTileSize();
    const QString custom = T("自定义 ( %1 x %2)").arg(size.width()).arg(size.height());
    ASSERT_TRUE(menu.contains(custom)) << menu.join('|').toStdString();
    EXPECT_TRUE(menu.contains(T("自定义...")));
    RightClick(Tree()->PortItem(0, 0), custom);
    EXPECT_TRUE(GetRuntimeData()->GetAddTileDrageValid());
    SMD5 type = MD5_NULL;
    QSize dragged;
    QPoint press, current;
    QSize count;
    BYTE connection = 0;
    GetRuntimeData()->GetAddTileDrageInfo(type, dragged, press, current, count, connection);
    EXPECT_EQ(type, MD5_CUSTOM);
    EXPECT_EQ(dragged, size);
}

// A sender layout exported and imported again from the sender's menu: the
// import updates the sender logic and refreshes everything, with one undo
// step (the history keeps no second step that changes nothing); a cancelled
// file dialog changes nothing.
TEST_F(TreeActions, TheSendersLayoutIsExportedAndImportedFromItsMenu) {
    OpenSenders(1);
    AddTile(SenderAt(0), 1, 10, 20, 64, 64, false, 0);
    const QString path = dir.filePath("hall.sprj");
    QString answer = path;
    layout::SetFileRunners(
        [&answer](QWidget*, const QString&, const QString&, const QString&) { return answer; },
        [&answer](QWidget*, const QString&, const QString&, const QString&) { return answer; });
    Select({Tree()->SenderItem(0)});
    RightClick(Tree()->SenderItem(0), T("按主控导出箱体布局") + "...");
    ASSERT_TRUE(QFile::exists(path));
    Tiles(SenderAt(0), 1).DeleteAllTiles();
    const int before = History()->GetCanUndoStep();
    host.refreshes.clear();
    RightClick(Tree()->SenderItem(0), T("按主控导入箱体布局") + "...");
    ASSERT_EQ(Tiles(SenderAt(0), 1).GetCount(), 1);
    EXPECT_EQ(Tiles(SenderAt(0), 1).GetTile(0)->GetX(), 10);
    EXPECT_TRUE(logic.calls.contains("UpdateSetSenderInfo(0)"));
    EXPECT_EQ(History()->GetCanUndoStep(), before + 1);
    EXPECT_EQ(History()->GetUndoStepType(History()->GetCanUndoStep()),
              CSenderRecordItem::Operation_Type_Import_Sender_Data);
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0xFFFFFFFFu);
    EXPECT_TRUE(host.refreshes.last().relayed);

    answer.clear();
    logic.calls.clear();
    RightClick(Tree()->SenderItem(0), T("按主控导入箱体布局") + "...");
    EXPECT_FALSE(logic.calls.contains("UpdateSetSenderInfo(0)"));
    EXPECT_EQ(History()->GetCanUndoStep(), before + 1);
}

// Cabinet information covers the port from a port and the whole sender from
// the sender; saving parameters of connected cabinets opens the save dialog.
TEST_F(TreeActions, CabinetInformationAndTheParameterSaveDialog) {
    OpenSenders(1, 4, 1);
    for (int i = 0; i < 2; ++i) AddTile(SenderAt(0), 0, i * 64, 0, 64, 64, false, i);
    for (int i = 0; i < 3; ++i) AddTile(SenderAt(0), 1, i * 64, 64, 64, 64, false, i);
    Tree()->UpdateTree();
    QList<int> counts;
    auto readCount = [&counts](QWidget* w) {
        auto* info = qobject_cast<CCabinetInfoDlg*>(w);
        if (info) counts << info->GetTotalCount();
        qobject_cast<QDialog*>(w)->reject();
    };
    Select({Tree()->PortItem(0, 1)});
    OnModal(readCount);
    RightClick(Tree()->PortItem(0, 1), T("箱体信息..."));
    Select({Tree()->SenderItem(0)});
    OnModal(readCount);
    RightClick(Tree()->SenderItem(0), T("箱体信息..."));
    EXPECT_EQ(counts, (QList<int>{3, 5}));

    bool saving = false;
    OnModal([&saving](QWidget* w) {
        saving = qobject_cast<CSaveRcvParameterDlg*>(w) != nullptr;
        qobject_cast<QDialog*>(w)->reject();
    });
    Select({Tree()->PortItem(0, 1)});
    RightClick(Tree()->PortItem(0, 1), T("保存箱体参数") + "...");
    EXPECT_TRUE(saving);
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
