// The preset panel: its scene buttons by model, clicks on both sender
// classes, the load button's worker with its progress, and the lock rules.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <functional>
#include <thread>
#include <QPushButton>
#include <QScrollArea>

#include "CustomScrollArea.h"
#include "CustomSwitchButton.h"
#include <QToolButton>

#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "FeedstageTestEnv.h"
#include "PresetPanelDlg.h"
#include "PresetViewDlg.h"
#include "SendDataSyncThread.h"
#include "PresetView.h"
#include "CustomPresetItem.h"
#include <QGraphicsScene>
#include <QSplitter>

namespace {

class CPanelSender : public CFakeSenderLogic {
public:
    bool many = false;
    bool IsSupportMoreThan16Scenes(int) override { return many; }
    QString GetSenderPresetName(int, int n, bool, int) override { return QString("P%1").arg(n); }
    bool fade = false;
    bool IsSupportFadeSwitch(int) override { return fade; }
};

class CPanelLogic : public CFakeFeedstageLogic {
public:
    QList<int> valid{0, 1, 2};
    int sceneNumber = 5;
    bool cycle = false;
    QMutex loadsMutex;
    QList<QList<int>> loads;  // senders then numbers
    QList<int> progressSeen;
    QMap<int, QList<int>> validOf;  // by sender, where given
    bool IsPresetValid(int s, int n) override {
        if (validOf.contains(s)) return validOf[s].contains(n);
        return valid.contains(n) || (n == 128 && valid.contains(128));
    }
    int GetPresetSceneNumber(int, int i) override { return i == 3 ? -1 : sceneNumber + i; }
    bool GetSceneCycleInfo(int, SVSceneCycleInfo& out) override {
        out.bCycleOn = cycle;
        return true;
    }
    uint32_t loadResult = 0;
    QList<QThread*> loadThreads;
    // Run on the GUI thread while a load waits in the logic, as a refresh
    // that the bar's events bring.
    std::function<void()> duringLoad;
    uint32_t LoadPresetParam(int* s, int count, int* numbers) override {
        {
            QMutexLocker lock(&loadsMutex);
            QList<int> entry;
            for (int i = 0; i < count; ++i) entry << s[i];
            for (int i = 0; i < count; ++i) entry << numbers[i];
            loads << entry;
            progressSeen << CPresetPanelDlg::ProgressValue().load();
            loadThreads << QThread::currentThread();
        }
        if (duringLoad && QThread::currentThread() != qApp->thread()) {
            QSemaphore done;
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    duringLoad();
                    done.release();
                },
                Qt::QueuedConnection);
            // Not a timing: the limit only ends a hang.
            EXPECT_TRUE(done.tryAcquire(1, 60000)) << "the GUI thread ran no events";
        }
        return loadResult;
    }
    int fading = 0;
    int GetSenderFadingTime(int) override { return fading; }
};

class PresetPanelTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pSenderLogic = &panelSender;
        feedstage::g_pFeedstageLogic = &panelLogic;
        data->SetSelSenderIndex({0});
        data->SetPresetViewSelSender(0);
        feedstage::SetSleepFn([this](int ms) {
            QMutexLocker lock(&sleepMutex);
            sleeps << ms;
            if (QThread::currentThread() == qApp->thread() && ms > 1) guiSleeps << ms;
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    // A refresh after the page's selection moved to sender 1 alone.
    void MoveSelectionDuring(CPresetPanelDlg& panel) {
        panelLogic.duringLoad = [this, &panel] {
            data->SetSelSenderIndex({1});
            data->SetPresetViewSelSender(1);
            panel.RefreshWindow();
        };
    }
    CPanelSender panelSender;
    CPanelLogic panelLogic;
    QMutex sleepMutex;
    QList<int> sleeps;
    QList<int> guiSleeps;  // longer than the bar's 1 ms polls
};

TEST_F(PresetPanelTest, ButtonsByTheScenesTheProcessorKeeps) {
    for (bool many : {false, true}) {
        panelSender.many = many;
        CPresetPanelDlg panel;
        int shown = 0;
        for (int i = 0; i < 128; ++i) shown += panel.SceneButton(i)->isVisibleTo(&panel);
        EXPECT_EQ(shown, many ? 128 : 16);
        EXPECT_EQ(panel.ScrollArea()->verticalScrollBarPolicy(),
                  many ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
}

TEST_F(PresetPanelTest, SceneNumbersOfProcessorsWithManyScenes) {
    panelSender.many = false;
    EXPECT_EQ(CPresetPanelDlg::SceneIndexToID(0, 3), 3);
    panelSender.many = true;
    EXPECT_EQ(CPresetPanelDlg::SceneIndexToID(0, 2), 7);
    EXPECT_EQ(CPresetPanelDlg::SceneIndexToID(0, 3), 128);  // a negative answer
}

TEST_F(PresetPanelTest, AZClickLoadsAtOnceAndAProcessorClickSendsNothing) {
    {
        sender.v = false;
        CPresetPanelDlg panel;
        panel.SceneButton(1)->click();
        ASSERT_EQ(panelLogic.loads.size(), 1);
        EXPECT_EQ(panelLogic.loads[0], (QList<int>{0, 1}));
        EXPECT_TRUE(sleeps.contains(100));
        EXPECT_EQ(host.refreshes.last().mask, 0xFFFFFFFFu);
        panel.SceneButton(1)->click();  // the selected one again: nothing
        EXPECT_EQ(panelLogic.loads.size(), 1);
    }
    panelLogic.loads.clear();
    panelSender.z = false;
    panelSender.v = true;
    CPresetPanelDlg panel;
    panel.SceneButton(2)->click();
    EXPECT_TRUE(panelLogic.loads.isEmpty());
    EXPECT_EQ(panel.SelectedScene(), 2);
    EXPECT_EQ(data->GetPresetViewSelSceneIndex(), 2);
}

TEST_F(PresetPanelTest, TheLoadButtonRunsTheWorkerAndRefreshesAfter) {
    panelSender.z = false;
    panelSender.v = true;
    panelSender.many = true;
    panelLogic.valid = {5, 6, 7};
    CPresetPanelDlg panel;
    ASSERT_EQ(panel.SelectedScene(), 0);  // the first valid scene
    ASSERT_TRUE(panel.LoadButton()->isEnabled());
    EXPECT_EQ(CPresetPanelDlg::ProgressValue().load(), 0);
    host.refreshes.clear();
    panel.LoadButton()->click();
    ASSERT_EQ(panelLogic.loads.size(), 1);
    EXPECT_EQ(panelLogic.loads[0], (QList<int>{0, 5}));  // the mapped number
    EXPECT_EQ(panelLogic.progressSeen, (QList<int>{98}));
    EXPECT_EQ(CPresetPanelDlg::ProgressValue().load(), 0);
    EXPECT_TRUE(sleeps.contains(200));
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x15000u);
    // A running cycle keeps the load button off.
    panelLogic.cycle = true;
    panel.RefreshWindow();
    EXPECT_FALSE(panel.LoadButton()->isEnabled());
}

// The Z click's load waits in the logic for the devices to settle: it runs
// beside a bar off the GUI thread, with the senders and numbers the click
// chose, whatever a refresh meanwhile makes of the panel; a failure says
// its code.
TEST_F(PresetPanelTest, AZClickLoadsOffTheGuiThreadAndSaysAFailure) {
    AddSenders(2);
    struct SCase {
        bool together;
        uint32_t result;
        QList<int> load, detected;
    } cases[] = {
        {false, 0, {0, 1}, {0}},
        {true, 0, {0, 1, 1, 1}, {0, 1}},
        {false, 0xE0830001u, {0, 1}, {0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.together);
        data->SetSelSenderIndex({0, 1});
        data->SetPresetViewSelSender(0);
        panelLogic.loads.clear();
        panelLogic.loadThreads.clear();
        panelLogic.loadResult = c.result;
        panelSender.detected.clear();
        guiSleeps.clear();
        sleeps.clear();
        QStringList shown;
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            shown << box->Text();
            box->Answer(CMB_Ok);
        });
        CPresetPanelDlg panel;
        if (c.together) panel.OnTogetherButtonChecked();
        MoveSelectionDuring(panel);
        panel.OnPresetBtnClicked(1);
        ASSERT_EQ(panelLogic.loads.size(), 1);
        EXPECT_EQ(panelLogic.loads[0], c.load);
        EXPECT_NE(panelLogic.loadThreads[0], qApp->thread());
        EXPECT_EQ(panelSender.detected, c.detected) << "the senders the click chose";
        EXPECT_EQ(sleeps.contains(100), !c.together);
        EXPECT_TRUE(guiSleeps.isEmpty());
        EXPECT_EQ(host.refreshes.last().mask, 0xFFFFFFFFu);
        if (c.result)
            EXPECT_EQ(shown, QStringList{QCoreApplication::translate("CPresetPanelDlg",
                                                                     "加载预置失败（错误码0x%1）。")
                                             .arg("e0830001")});
        else
            EXPECT_TRUE(shown.isEmpty());
        panelLogic.duringLoad = nullptr;
    }
}

// "Load" on the panel: a load the devices refused says its code once the
// bar is gone; a load taken says nothing.
TEST_F(PresetPanelTest, LoadSaysAFailure) {
    AddSenders(1);
    panelSender.z = false;
    panelSender.v = true;
    data->SetSelSenderIndex({0});
    data->SetPresetViewSelSender(0);
    for (const uint32_t result : {0xE0830033u, 0u}) {
        SCOPED_TRACE(result);
        panelLogic.loadResult = result;
        QStringList shown;
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            shown << box->Text();
            box->Answer(CMB_Ok);
        });
        CPresetPanelDlg panel;
        panel.LoadPreset();
        if (result)
            EXPECT_EQ(shown, QStringList{QCoreApplication::translate("CPresetPanelDlg",
                                                                     "加载预置失败（错误码0x%1）。")
                                             .arg("e0830033")});
        else
            EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    }
}

// A load waits for the windows the page's worker still hands to the
// devices: sent after it they would undo the scene.
TEST_F(PresetPanelTest, LoadWaitsForTheWindowsStillBeingSent) {
    AddSenders(1);
    panelSender.z = false;
    panelSender.v = true;
    const auto loaded = [&] {
        QMutexLocker lock(&panelLogic.loadsMutex);
        return !panelLogic.loads.isEmpty();
    };
    QSemaphore entered, release;
    std::atomic<bool> loadedFirst{false};
    panelLogic.onFinish = [&] {
        entered.release();
        release.acquire();
        loadedFirst = loaded();
    };
    CSendDataSyncThread worker;
    QObject::connect(data.get(), &CModuleDataFeedstage::NewDataSend, &worker,
                     &CSendDataSyncThread::ContinueThread);
    worker.BeginThread();
    data->FinishOperation(0, 0, false, 0, false);
    ASSERT_TRUE(entered.tryAcquire(1, 10000));
    // The worker goes on once the load was made, or after a while when the
    // load waits as it should.
    std::thread releaser([&] {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 2000 && !loaded()) QThread::msleep(5);
        release.release();
    });
    CPresetPanelDlg panel;
    panel.LoadPreset();
    releaser.join();
    worker.StopThread();
    EXPECT_FALSE(loadedFirst) << "the scene was loaded before the window went out";
    EXPECT_TRUE(loaded());
}

// A refresh that the load's bar lets in rewrites the panel's sender and
// selection; the worker loads and the sender the load began with is read
// back, taken into the project on the GUI thread.
TEST_F(PresetPanelTest, TheLoadWorkerKeepsWhatTheLoadBeganWith) {
    AddSenders(2);
    panelSender.z = false;
    panelSender.v = true;
    data->SetSelSenderIndex({0, 1});
    for (bool together : {false, true}) {
        SCOPED_TRACE(together);
        data->SetSelSenderIndex({0, 1});
        data->SetPresetViewSelSender(0);
        panelLogic.loads.clear();
        panelSender.detected.clear();
        panelSender.detectThreads.clear();
        CPresetPanelDlg panel;
        if (together) panel.OnTogetherButtonChecked();
        ASSERT_EQ(panel.SelectedScene(), 0);
        MoveSelectionDuring(panel);
        panel.LoadPreset();
        ASSERT_EQ(panelLogic.loads.size(), 1);
        EXPECT_EQ(panelLogic.loads[0], together ? QList<int>({0, 1, 0, 0}) : QList<int>({0, 0}));
        EXPECT_EQ(panelSender.detected, together ? QList<int>({0, 1}) : QList<int>{0});
        for (QThread* t : panelSender.detectThreads) EXPECT_EQ(t, qApp->thread());
        panelLogic.duringLoad = nullptr;
    }
}

// Together mode: a scene is there when any online selected sender holds it;
// the tip names each controller's preset and marks the missing ones.
TEST_F(PresetPanelTest, TogetherModeTakesTheScenesOfEverySender) {
    AddSenders(2);
    data->SetSelSenderIndex({0, 1});
    panelLogic.validOf[0] = {0};
    panelLogic.validOf[1] = {1};
    CPresetPanelDlg panel;
    EXPECT_TRUE(panel.SceneButton(0)->isEnabled());
    EXPECT_FALSE(panel.SceneButton(1)->isEnabled());
    panel.OnTogetherButtonChecked();
    EXPECT_TRUE(data->GetLoadPresetSync());
    EXPECT_TRUE(panel.SceneButton(0)->isEnabled());
    EXPECT_TRUE(panel.SceneButton(1)->isEnabled());
    EXPECT_FALSE(panel.SceneButton(2)->isEnabled());
    auto tr = [](const char* t) { return QCoreApplication::translate("CPresetPanelDlg", t); };
    EXPECT_EQ(panel.SceneButton(1)->text(), tr("预置场景 %1").arg(2));
    EXPECT_EQ(panel.SceneButton(1)->toolTip(), tr("预置场景 %1").arg(2) + "\r\n" +
                                                   tr("主控 %1：").arg(1) + "P1 (" + tr("无效") +
                                                   ")\r\n" + tr("主控 %1：").arg(2) + "P1");
    panel.OnTogetherButtonChecked();
    EXPECT_FALSE(data->GetLoadPresetSync());
    EXPECT_FALSE(panel.SceneButton(1)->isEnabled());
    EXPECT_EQ(panel.SceneButton(0)->toolTip(), "P0");
}

// A Yallorin processor in bypass has no presets of its own to manage or
// load, and a together load leaves it out.
TEST_F(PresetPanelTest, AYallorinInBypassIsLeftOut) {
    AddSenders(2);
    panelSender.z = false;
    panelSender.v = true;
    panelSender.typeCode[0] = 0x20017;
    panelSender.bypass = true;
    data->SetSelSenderIndex({0, 1});
    CPresetPanelDlg panel;
    ASSERT_EQ(panel.SelectedScene(), 0);
    EXPECT_FALSE(panel.ManagerButton()->isEnabled());
    EXPECT_FALSE(panel.LoadButton()->isEnabled());
    data->SetPresetViewSelSender(1);
    panel.RefreshWindow();
    EXPECT_TRUE(panel.ManagerButton()->isEnabled());
    EXPECT_TRUE(panel.LoadButton()->isEnabled());
    panel.OnTogetherButtonChecked();
    EXPECT_FALSE(panel.ManagerButton()->isEnabled()) << "off in together mode";
    panel.LoadPreset();
    ASSERT_EQ(panelLogic.loads.size(), 1);
    EXPECT_EQ(panelLogic.loads[0], (QList<int>{1, 0}));
}

// The panel's sender offline: every button reads "empty".
TEST_F(PresetPanelTest, AnOfflineSenderShowsEmptyButtons) {
    AddSenders(2);
    data->SetSelSenderIndex({0, 1});
    panelSender.offline << 0;
    CPresetPanelDlg panel;
    const QString empty = QCoreApplication::translate("CPresetPanelDlg", "空");
    for (int i : {0, 15, 127}) {
        EXPECT_EQ(panel.SceneButton(i)->text(), empty) << i;
        EXPECT_EQ(panel.SceneButton(i)->toolTip(), empty) << i;
    }
}

// After the manager closes, the scene totals of the sender are read again.
TEST_F(PresetPanelTest, TheManagerReReadsTheSendersScenes) {
    panelSender.z = false;
    panelSender.v = true;
    int ran = 0;
    feedstage::SetDialogRunner([&](QDialog*) { return ++ran, 0; });
    CPresetPanelDlg panel;
    ASSERT_TRUE(panel.ManagerButton()->isEnabled());
    panelSender.detectFlags.clear();
    host.refreshes.clear();
    panel.ManagerButton()->click();
    EXPECT_EQ(ran, 1);
    // The dialog reads what it shows itself; then the groups and the totals.
    ASSERT_GE(panelSender.detectFlags.size(), 2);
    EXPECT_EQ(panelSender.detectFlags.mid(panelSender.detectFlags.size() - 2), (QList<int>{9, 10}));
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x15000u);
}

// On a processor the lowest valid scene is taken when none is selected;
// when no scene is valid any more the selection is dropped.
TEST_F(PresetPanelTest, TheSelectionFollowsTheValidScenes) {
    panelSender.z = false;
    panelSender.v = true;
    panelLogic.valid = {1, 2};
    CPresetPanelDlg panel;
    EXPECT_EQ(panel.SelectedScene(), 1);
    panel.RefreshWindow();
    EXPECT_TRUE(panel.SceneButton(1)->isChecked());
    panelLogic.valid = {};
    panel.RefreshWindow();
    EXPECT_EQ(panel.SelectedScene(), -1);
    EXPECT_FALSE(panel.LoadButton()->isEnabled());
    panelLogic.valid = {6};
    panel.RefreshWindow();
    EXPECT_EQ(panel.SelectedScene(), 6);
    panel.RefreshWindow();
    EXPECT_TRUE(panel.SceneButton(6)->isChecked());
    EXPECT_TRUE(panel.LoadButton()->isEnabled());
}

// A Z sender's scene buttons load at a click: not checkable, and the load
// and manager buttons of the processors are hidden.
TEST_F(PresetPanelTest, AZSenderHasNoProcessorControls) {
    CPresetPanelDlg panel;
    EXPECT_FALSE(panel.SceneButton(0)->isCheckable());
    EXPECT_FALSE(panel.LoadButton()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.ManagerButton()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.TogetherSwitch()->isVisibleTo(&panel));
    panelSender.z = false;
    panelSender.v = true;
    panel.RefreshWindow();
    EXPECT_TRUE(panel.SceneButton(0)->isCheckable());
    EXPECT_TRUE(panel.LoadButton()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.ManagerButton()->isVisibleTo(&panel));
}

// After a processor's load: the screen groups, the boards and inputs, then
// the whole sender are read again; a sender that fades is waited for first,
// 200 ms less than its fading time.
TEST_F(PresetPanelTest, TheLoadReadsTheSenderBackAfterItsFade) {
    panelSender.z = false;
    panelSender.v = true;
    for (bool fade : {false, true}) {
        SCOPED_TRACE(fade);
        panelSender.fade = fade;
        panelLogic.fading = 700;
        CPresetPanelDlg panel;
        ASSERT_EQ(panel.SelectedScene(), 0);
        panelSender.detectFlags.clear();
        panelSender.detected.clear();
        {
            QMutexLocker lock(&sleepMutex);
            sleeps.clear();
        }
        panel.LoadPreset();
        EXPECT_EQ(panelSender.detectFlags, (QList<int>{9, 7}));
        EXPECT_EQ(panelSender.detected, QList<int>{0});
        QMutexLocker lock(&sleepMutex);
        EXPECT_EQ(sleeps.contains(500), fade);
    }
}

TEST_F(PresetPanelTest, DemoModeOrALockedPageDisablesEveryScene) {
    GetProjectData()->SetDemoModeEnable(true);
    CPresetPanelDlg demo;
    int enabled = 0;
    for (int i = 0; i < 16; ++i) enabled += demo.SceneButton(i)->isEnabled();
    EXPECT_EQ(enabled, 0);
    GetProjectData()->SetDemoModeEnable(false);
    CPresetPanelDlg open;
    enabled = 0;
    for (int i = 0; i < 16; ++i) enabled += open.SceneButton(i)->isEnabled();
    EXPECT_EQ(enabled, 3);
}

}  // namespace

namespace {

TEST_F(PresetPanelTest, ThePresetPageHidesBelowTheGroupsAndLocksThePanelOnFibre) {
    CPresetViewDlg page;
    page.show();
    Select(EnAllProcessorNode);
    page.RefreshWindow(0xFFFFFFFF);
    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(page.Panel()->isEnabled());
    panelSender.fibre << 0;
    page.RefreshWindow(0x800);
    EXPECT_FALSE(page.Panel()->isEnabled());
    Select(EnProcessorNode);
    page.RefreshWindow(0xFFFFFFFF);
    EXPECT_FALSE(page.isVisible());
}

// A sender keeping more than 16 scenes lets the panel grow up to the page
// height less 240 and frees the splitter handle; otherwise the panel keeps
// 140. Model 59 leaves the page hidden; mask 0x4000 redraws the previews.
TEST_F(PresetPanelTest, ThePresetPageSizesThePanelAndRedrawsTheViewByMask) {
    CPresetViewDlg page;
    page.resize(800, 700);
    Select(EnAllProcessorNode);
    panelSender.many = true;
    page.RefreshWindow(0xFFFFFFFF);
    EXPECT_EQ(page.Panel()->minimumHeight(), 140);
    EXPECT_EQ(page.Panel()->maximumHeight(), 700 - 240);
    EXPECT_TRUE(page.Splitter()->handle(1)->isEnabled());
    panelSender.many = false;
    page.RefreshWindow(0x800);
    EXPECT_EQ(page.Panel()->minimumHeight(), 140);
    EXPECT_EQ(page.Panel()->maximumHeight(), 140);
    EXPECT_FALSE(page.Splitter()->handle(1)->isEnabled());
    page.hide();
    panelSender.typeCode[0] = 59;
    page.RefreshWindow(0x800);
    EXPECT_TRUE(page.isHidden());
    panelSender.typeCode[0] = 17;
    page.show();
    page.View()->resize(484, 400);
    data->SetSelSenderIndex({0});
    page.RefreshWindow(0x4000);
    auto previews = [&] {
        int n = 0;
        for (QGraphicsItem* i : page.View()->scene()->items())
            n += i->type() == CCustomPresetItem::Type;
        return n;
    };
    EXPECT_EQ(previews(), 1);
    AddSenders(2);
    data->SetSelSenderIndex({0, 1});
    page.RefreshWindow(0x800);
    EXPECT_EQ(previews(), 1);
    page.RefreshWindow(0x4000);
    EXPECT_EQ(previews(), 2);
}

}  // namespace
