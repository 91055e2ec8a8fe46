// The page: entry, detection with its progress ranges, duplicate
// addresses, device sets, refresh masks, monitoring, the IP list, and a
// grab of the tree against the model.
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "IPListSetDlg.h"
#include "InterfaceTexts.h"
#include "ProjectManagement.h"
#include "ProjectUndoRedo.h"
#include "ReceiverListView.h"
#include "RuntimeData.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "Statusboard.h"
#include "StatusboardTestEnv.h"

namespace {

class Page : public StatusboardTest {
protected:
    void SetUp() override {
        StatusboardTest::SetUp();
        AddSenders(1);
        page = std::make_unique<CStatusboard>(nullptr);
        sender.calls.clear();
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* b) { sender.shown = b; });
    }
    void TearDown() override {
        CCustomProgressbar::SetCreateHook(nullptr);
        page.reset();
        StatusboardTest::TearDown();
    }
    std::unique_ptr<CStatusboard> page;
};

TEST(StatusboardEntry, RefusesNullArguments) {
    CRecordingHost host;
    IFenxLabel* face = nullptr;
    EXPECT_FALSE(Statusboard_Init(nullptr, &face));
    EXPECT_FALSE(Statusboard_Init(&host, nullptr));
    EXPECT_EQ(face, nullptr);
}

TEST_F(Page, FullDetectionStepsAndRanges) {
    sender.sets.resize(1);  // something answers
    GetConfigData()->SetDetectStrategy(EnHwDetectStrategy(2));
    page->DoDetectedReceiver(false);
    const auto& c = sender.calls;
    ASSERT_EQ(sender.Names(),
              (QStringList{"DeviceSetDiscovery", "DetectAllSender", "DetectPortReceiver"}));
    EXPECT_TRUE(c[0].withBar);
    EXPECT_EQ(std::make_pair(c[0].low, c[0].high), std::make_pair(5, 30));
    EXPECT_EQ(std::make_pair(c[1].low, c[1].high), std::make_pair(31, 50));
    EXPECT_EQ(std::make_pair(c[2].low, c[2].high), std::make_pair(51, 98));
    EXPECT_EQ(receiver.detectArgs, std::make_pair(-1, -1));
    EXPECT_EQ(waits, (std::vector<int>{15, 15}));
    EXPECT_EQ(host.masks, std::vector<uint32_t>{0x401u});
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(receiver.log.isEmpty());
}

TEST_F(Page, FullDetectionWithoutSpecifiedAddressesDiscoversWithoutTheBar) {
    page->DoDetectedReceiver(false);
    ASSERT_FALSE(sender.calls.empty());
    EXPECT_FALSE(sender.calls[0].withBar);
    EXPECT_EQ(waits, (std::vector<int>{15, 15, 1}));
    EXPECT_FALSE(page->IPListButton()->isVisibleTo(page.get()));
}

TEST_F(Page, SenderDetectionRanges) {
    page->DoDetectedSender();
    const auto& c = sender.calls;
    ASSERT_EQ(sender.Names(), (QStringList{"DeviceSetDiscovery", "DetectAllSender"}));
    EXPECT_TRUE(c[0].withBar);
    EXPECT_EQ(std::make_pair(c[0].low, c[0].high), std::make_pair(4, 30));
    EXPECT_EQ(std::make_pair(c[1].low, c[1].high), std::make_pair(30, 100));
    EXPECT_EQ(host.masks, std::vector<uint32_t>{0x401u});
}

TEST_F(Page, DuplicateAddressesGiveOneTranslatedMessage) {
    sender.duplicates = {0x0500000Au, 0x0600000Au, 0x0700000Au};
    page->DoDetectedReceiver(false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], Tr("QObject", "存在重复的IP地址") + ":10.0.0.5,10.0.0.6,10.0.0.7");
    EXPECT_FALSE(messages[0].contains("ExistRepeatIPs"));
}

// The sender detection's search waits on a worker beside the page's bar;
// the duplicates it found still give the page's message, as before.
TEST_F(Page, SenderDetectionSearchesOnAWorkerAndReportsItsDuplicates) {
    sender.duplicates = {0x0500000Au, 0x0600000Au};
    page->DoDetectedSender();
    ASSERT_NE(sender.searchThread, nullptr);
    EXPECT_NE(sender.searchThread, qApp->thread());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], Tr("QObject", "存在重复的IP地址") + ":10.0.0.5,10.0.0.6");
}

// A detection that no device answered says so, both ways of detecting;
// in demo mode the demo set answers and nothing is said.
TEST_F(Page, DetectionWithNothingAnsweringSaysSo) {
    const QString none = Tr("CStatusboard", "没有检测到主控。");
    page->DoDetectedReceiver(false);
    EXPECT_EQ(messages, QStringList{none});
    messages.clear();
    page->DoDetectedSender();
    EXPECT_EQ(messages, QStringList{none});
    messages.clear();
    sender.sets.resize(1);
    page->DoDetectedSender();
    EXPECT_TRUE(messages.isEmpty());
    sender.sets.clear();
    GetProjectData()->SetDemoModeEnable(true);
    page->DoDetectedReceiver(false);
    GetProjectData()->SetDemoModeEnable(false);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Page, FailedSenderDetectionDropsTheCardsAndIsTold) {
    sender.sets.resize(1);
    sender.detectResult = 0xE083122A;
    page->DoDetectedReceiver(false);
    EXPECT_EQ(receiver.log, (QStringList{"RemoveAllRcv", "DeleteAllRcvInfo"}));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], Tr("QObject", "探测到不同类型主控的接收卡。"));
    messages.clear();
    // Any other failure where a device set was found is told, both ways of
    // detecting: the page is left without the senders that did not answer.
    const QString failed = Tr("CStatusboard", "探测主控失败（错误码0x%1）。").arg("e0831001");
    sender.detectResult = 0xE0831001;
    page->DoDetectedReceiver(false);
    EXPECT_EQ(messages, QStringList{failed});
    messages.clear();
    page->DoDetectedSender();
    EXPECT_EQ(messages, QStringList{failed});
    messages.clear();
    // Nothing found is told once, by its own message.
    sender.sets.clear();
    page->DoDetectedReceiver(false);
    EXPECT_EQ(messages, QStringList{Tr("CStatusboard", "没有检测到主控。")});
}

// A detection that went well but left part of a sender's records unread,
// none known before, says so both ways of detecting; in demo mode nothing
// is said.
TEST_F(Page, SendersReadInPartAreTold) {
    AddSenders(2);
    sender.sets.resize(1);
    sender.partlyRead = 1;
    const QString told = Tr("CStatusboard", "未能读取主控%1的全部信息，请重新探测。").arg(2);
    page->DoDetectedReceiver(false);
    EXPECT_TRUE(receiver.log.isEmpty()) << receiver.log.join(' ').toStdString();
    EXPECT_EQ(messages, QStringList{told});
    messages.clear();
    page->DoDetectedSender();
    EXPECT_EQ(messages, QStringList{told});
    messages.clear();
    GetProjectData()->SetDemoModeEnable(true);
    page->DoDetectedSender();
    GetProjectData()->SetDemoModeEnable(false);
    EXPECT_TRUE(messages.isEmpty());
    sender.partlyRead = -1;
    page->DoDetectedSender();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Page, PickingTheShownDeviceSetDoesNothing) {
    SHwDeviceSetInfo a, b;
    a.id = QUuid::createUuid();
    b.id = QUuid::createUuid();
    sender.sets = {a, b};
    sender.curSet = a.id;
    page->RefreshWindow(0, false, false);
    ASSERT_EQ(page->DeviceSetMenu()->actions().size(), 2);
    EXPECT_EQ(page->DeviceSetBox()->text(), "set " + a.id.toString());
    sender.calls.clear();
    page->DeviceSetMenu()->actions()[0]->trigger();
    EXPECT_TRUE(sender.calls.empty());
    EXPECT_TRUE(host.masks.empty());
    page->DeviceSetMenu()->actions()[1]->trigger();
    EXPECT_EQ(sender.Names(),
              (QStringList{"SetCurDeviceSet", "DeviceSetDiscovery", "DetectAllSender"}));
    EXPECT_EQ(host.masks, (std::vector<uint32_t>{0x401u, 0xFFFFFFFFu}));
}

// A device set's long name (a network set names its address and more) is
// shown whole in the box, neither end cut.
TEST_F(Page, TheDeviceSetBoxShowsTheWholeName) {
    SHwDeviceSetInfo a;
    a.id = QUuid::createUuid();
    sender.sets = {a};
    sender.curSet = a.id;
    page->resize(1600, 900);
    page->show();
    page->RefreshWindow(0, false, false);
    QApplication::processEvents();
    QPushButton* box = page->DeviceSetBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "set " + a.id.toString());
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text()));
    for (const auto& t : fenxtest::CutTexts(box)) ADD_FAILURE() << "cut: " << t.text.toStdString();
    for (const auto& t : fenxtest::ClippedTexts(box))
        ADD_FAILURE() << "clipped: " << t.text.toStdString();
}

TEST_F(Page, MaskZeroKeepsTheTree) {
    ASSERT_EQ(page->Tree()->Model()->rowCount(), 1);
    AddSenders(2);
    page->RefreshWindow(0, false, false);
    EXPECT_EQ(page->Tree()->Model()->rowCount(), 1);
    page->RefreshWindow(0x4, false, false);
    EXPECT_EQ(page->Tree()->Model()->rowCount(), 2);
}

TEST_F(Page, WhileMonitoringDetectOnlyAsksForARefresh) {
    monitor.monitoring = true;
    page->DetectButton()->defaultAction()->trigger();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(page.get(), &space);
    page->SendersOnlyAction()->trigger();
    EXPECT_EQ(monitor.refreshes, 3);
    EXPECT_TRUE(sender.calls.empty());
    EXPECT_TRUE(receiver.log.isEmpty());
    monitor.monitoring = false;
    page->SendersOnlyAction()->trigger();
    EXPECT_EQ(receiver.log, (QStringList{"RemoveAllRcv", "DeleteAllRcvInfo"}));
    EXPECT_EQ(sender.Names(), (QStringList{"DeviceSetDiscovery", "DetectAllSender"}));
}

TEST_F(Page, DemoModeHidesSendersOnly) {
    GetProjectData()->SetDemoModeEnable(true);
    page->RefreshWindow(0, false, false);
    EXPECT_FALSE(page->SendersOnlyAction()->isVisible());
    GetProjectData()->SetDemoModeEnable(false);
    page->RefreshWindow(0, false, false);
    EXPECT_TRUE(page->SendersOnlyAction()->isVisible());
}

TEST_F(Page, CaptionAndButtonsFollowTheDeviceSetAndTheLock) {
    SHwDeviceSetInfo set;
    set.id = QUuid::createUuid();
    set.ipAddr = 0x0201000Au;  // 10.0.1.2
    sender.sets = {set};
    sender.showSets = false;
    sender.showIP = true;
    GetConfigData()->SetDetectStrategy(EnHwDetectStrategy(2));
    page->RefreshWindow(0, false, false);
    EXPECT_EQ(page->Caption()->text(), "IP:10.0.1.2");
    EXPECT_TRUE(page->Caption()->isVisibleTo(page.get()));
    EXPECT_FALSE(page->DeviceSetBox()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->IPListButton()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->IPListButton()->isEnabled());
    sender.showIP = false;
    GetRuntimeData()->SetCurInterfaceDlg(enDeviceInfoDlg);
    GetConfigData()->SetInterfaceReadOnly(enDeviceInfoDlg, true);
    page->RefreshWindow(0, false, false);
    EXPECT_FALSE(page->Caption()->isVisibleTo(page.get()));
    EXPECT_FALSE(page->IPListButton()->isEnabled());
    EXPECT_FALSE(page->DeviceSetBox()->isEnabled());
    // A video-output processor first: no receiver list.
    sender.videoOut = true;
    page->RefreshWindow(0, false, false);
    EXPECT_FALSE(page->List()->isVisibleTo(page.get()));
}

// Switching to another device set keeps the open project under its own
// set, marks the run as needing a save when it was modified, and loads
// the project kept for the chosen set.
TEST_F(Page, SwitchingKeepsTheOpenProjectAndLoadsTheChosenSetsOne) {
    SHwDeviceSetInfo a, b;
    a.id = QUuid::createUuid();
    b.id = QUuid::createUuid();
    sender.sets = {a, b};
    sender.curSet = a.id;
    sender.starNet = true;
    // The project kept for b has three senders; the open one, of a, one.
    GetProjectData()->SetID(b.id);
    AddSenders(3);
    GetProjectManagement()->AddProject(GetProjectData());
    GetProjectData()->DeleteAllSender();
    GetProjectData()->SetID(a.id);
    AddSenders(1);
    GetRuntimeData()->GetUndoRedoInfo()->PrjModify();
    GetProjectManagement()->SetNeedSave(false);
    page->RefreshWindow(0, false, false);
    sender.calls.clear();
    page->DeviceSetMenu()->actions()[1]->trigger();
    EXPECT_EQ(sender.Names(), (QStringList{"SetCurDeviceSet", "SetLastDeviceSetID",
                                           "DeviceSetDiscovery", "DetectAllSender"}));
    EXPECT_TRUE(GetProjectManagement()->GetNeedSave());
    EXPECT_FALSE(GetRuntimeData()->GetUndoRedoInfo()->IsModidfied());
    const CProjectData* old = GetProjectManagement()->GetProjectData(a.id);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetSenderCount(), 1);
    EXPECT_EQ(GetProjectData()->GetID(), b.id);
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 3);
    // The box shows the set now current, the second of the menu.
    page->RefreshWindow(0, false, false);
    EXPECT_EQ(page->DeviceSetBox()->text(), "set " + b.id.toString());

    // Not a star-network set: the last set is not remembered.
    sender.starNet = false;
    page->RefreshWindow(0, false, false);
    sender.calls.clear();
    page->DeviceSetMenu()->actions()[0]->trigger();
    EXPECT_FALSE(sender.Names().contains("SetLastDeviceSetID"));
}

TEST_F(Page, SpaceAndAllDevicesRunTheFullDetection) {
    const QStringList full{"DeviceSetDiscovery", "DetectAllSender", "DetectPortReceiver"};
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(page.get(), &space);
    EXPECT_EQ(sender.Names(), full);
    sender.calls.clear();
    page->DetectButton()->menu()->actions().at(0)->trigger();
    EXPECT_EQ(sender.Names(), full);
    sender.calls.clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(page.get(), &enter);
    EXPECT_TRUE(sender.calls.empty());
}

// "仅主控" reloads the tree after its detection.
TEST_F(Page, SendersOnlyReloadsTheTree) {
    ASSERT_EQ(page->Tree()->Model()->rowCount(), 1);
    AddSenders(2);
    page->SendersOnlyAction()->trigger();
    EXPECT_EQ(page->Tree()->Model()->rowCount(), 2);
}

// Runs the IP-list dialog's steps once it is open, then closes it.
void WhenDialogOpens(std::function<void(CIPListSetDlg*)> steps) {
    QTimer::singleShot(0, [steps] {
        auto* dlg = qobject_cast<CIPListSetDlg*>(QApplication::activeModalWidget());
        if (!dlg) return;
        steps(dlg);
        dlg->reject();
    });
}

TEST_F(Page, IPListUnchangedDetectsNothingEmptiedDropsAll) {
    GetConfigData()->AddSpecifiedIP("10.0.0.30", "a");
    WhenDialogOpens([](CIPListSetDlg*) {});
    page->EditIPList();
    EXPECT_TRUE(sender.calls.empty());
    WhenDialogOpens([](CIPListSetDlg* dlg) { dlg->DoDealAction(4); });
    page->EditIPList();
    EXPECT_EQ(sender.Names(), (QStringList{"DeleteAllSenderInfo", "SetSpecifyIPtoDetect",
                                           "DeviceSetDiscovery", "DetectAllSender"}));
    EXPECT_TRUE(sender.specified.empty());
    EXPECT_EQ(receiver.log, QStringList{"RemoveAllRcv"});
}

// The tree's first row is current and selected: its pixels carry the
// selection colour of the style over the view's background.
TEST_F(Page, GrabShowsTheSelectedSenderRow) {
    page->resize(1200, 600);
    page->show();
    QApplication::processEvents();
    CSenderInfoTreeView* tree = page->Tree();
    const QModelIndex first = tree->Model()->index(0, 0);
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(tree->currentIndex(), first);
    const QRect row = tree->visualRect(first);
    ASSERT_TRUE(row.isValid());
    const QImage image = tree->viewport()->grab().toImage();
    // rgba(49,114,196,0.77) over rgb(42,42,42): alpha 196, blended by Qt to
    // (48, 98, 161).
    const QColor expected(48, 98, 161);
    auto near = [&expected](QColor c) {
        return std::abs(c.red() - expected.red()) <= 1 &&
               std::abs(c.green() - expected.green()) <= 1 &&
               std::abs(c.blue() - expected.blue()) <= 1;
    };
    int hits = 0;
    for (int x = row.left(); x < row.right(); ++x)
        hits += near(image.pixelColor(x, row.center().y()));
    EXPECT_GT(hits, row.width() / 2);
    // A row below the last one is background only.
    const int below = row.bottom() + 20;
    int stray = 0;
    for (int x = row.left(); x < row.right(); ++x) stray += near(image.pixelColor(x, below));
    EXPECT_EQ(stray, 0);
}

}  // namespace
