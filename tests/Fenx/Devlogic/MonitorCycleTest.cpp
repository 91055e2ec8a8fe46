// The monitoring cycle on a fake clock and fake device logic: the schedule
// of detections, the requests of the pages, the refresh of bound windows on
// the GUI thread, stopping and releasing during a detection, and the text
// workers of a cycle.
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <chrono>
#include <thread>

#include "ConfigData.h"
#include "CustomProgressbar.h"
#include "DevlogicFixture.h"
#include "IMonitorRefreshWnd.h"
#include "Monitor/MonitorData.h"
#include "MonitorFakes.h"
#include "MonitorLogic.h"
#include "MonitorMainLogic.h"
#include "MonitorWorkers.h"
#include "RuntimeData.h"
#include "SafeTemporary.h"

using namespace devlogictest;

namespace {

// A window that notes each refresh with the thread it ran on.
struct SWindow : IMonitorRefreshWnd {
    SWindow(std::vector<std::pair<char, QThread*>>& log, char name) : m_log(log), m_name(name) {}
    void MonitorRefreshWnd() override { m_log.push_back({m_name, QThread::currentThread()}); }
    QWidget* GetWnd() override { return nullptr; }
    std::vector<std::pair<char, QThread*>>& m_log;
    char m_name;
};

class MonitorCycle : public CDevlogicFixture {
protected:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        CMonitorWorkerLife::TakeJobRuns();
        logic = new CMonitorLogic(&devices, &clock);
        delete g_pMonitorLogic;
        g_pMonitorLogic = logic;
        monitor = nullptr;
    }
    void TearDown() override {
        devices.Open();
        clock.Release();
        CDevlogicFixture::TearDown();
    }
    // Drains the GUI thread's queued refreshes.
    void Events() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    // Offsets of the sender detections from the first one.
    std::vector<int64_t> Starts() {
        std::lock_guard<std::mutex> l(devices.m);
        std::vector<int64_t> out;
        for (int64_t t : devices.senderStarts) out.push_back(t - devices.senderStarts.front());
        return out;
    }
    CFakeMonitorClock clock;
    CFakeMonitorDevices devices{clock};
    CMonitorLogic* logic = nullptr;
};

TEST_F(MonitorCycle, DetectionsStartEveryIntervalOrBackToBack) {
    // 10 s interval, detections of 3 s: the full detection, the first timed
    // one right after the 2 s settle, then one every 10 s start to start.
    devices.senderMs = 3000;
    clock.holdAfter = 3;
    ASSERT_TRUE(logic->MonitorStart());
    EXPECT_TRUE(logic->IsMonitoring());
    ASSERT_TRUE(clock.WaitHeld());
    EXPECT_EQ(Starts(), (std::vector<int64_t>{0, 5000, 15000, 25000}));
    EXPECT_EQ(clock.waits, (std::vector<int64_t>{2000, 7000, 7000, 7000}));
    ASSERT_TRUE(logic->MonitorStop());
    EXPECT_FALSE(logic->IsMonitoring());

    // 12 s detections: each starts as soon as the previous cycle ends.
    devices.senderStarts.clear();
    clock.waits.clear();
    devices.senderMs = 12000;
    devices.senderDone = 0;
    devices.closeAt = 4;
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(devices.WaitStarted(4));
    EXPECT_EQ(Starts(), (std::vector<int64_t>{0, 14000, 26000, 38000}));
    EXPECT_EQ(clock.waits, (std::vector<int64_t>{2000})) << "only the settle";
    // A stop during a detection returns once the monitoring thread ended;
    // the detection runs to its end, and a later start works.
    ASSERT_TRUE(logic->MonitorStop());
    EXPECT_FALSE(logic->IsMonitoring());
    EXPECT_EQ(devices.running, 1);
    devices.Open();
    ASSERT_TRUE(devices.WaitDone(4));
    const size_t before = devices.Started();
    devices.senderMs = 3000;
    clock.holdAfter = 1;
    clock.waits.clear();
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(clock.WaitHeld());
    EXPECT_EQ(devices.Started(), before + 2);
    logic->MonitorStop();
}

// Start and stop lock and unlock every page on the GUI thread; no disk
// flush of a settings save may run there (on a busy disk each held the
// window up to 1.7 s). Flushes beside the window are no concern here.
TEST_F(MonitorCycle, StartAndStopFlushNothingOnTheGuiThread) {
    static std::mutex m;
    static int guiFlushes;
    guiFlushes = 0;
    const safetemp::SyncFunction sync = safetemp::Sync();
    safetemp::Sync() = [](int) {
        std::lock_guard<std::mutex> l(m);
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) ++guiFlushes;
        return 0;
    };
    CConfigData* config = GetConfigData();
    config->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    ASSERT_GT(guiFlushes, 0) << "the seam sees a save";
    guiFlushes = 0;
    clock.holdAfter = 1;
    ASSERT_TRUE(logic->MonitorStart());
    EXPECT_TRUE(config->IsInterfaceLocked(enDeviceInfoDlg));
    ASSERT_TRUE(clock.WaitHeld());
    ASSERT_TRUE(logic->MonitorStop());
    EXPECT_FALSE(config->IsInterfaceLocked(enDeviceInfoDlg));
    EXPECT_TRUE(config->IsInterfaceLocked(enLayoutDesignDlg));
    {
        std::lock_guard<std::mutex> l(m);
        EXPECT_EQ(guiFlushes, 0);
    }
    config->SetInterfaceReadOnly(enLayoutDesignDlg, false);
    safetemp::Sync() = sync;
}

TEST_F(MonitorCycle, RefreshStartsADetectionOnlyFromTheIntervalWait) {
    clock.holdAfter = 1;
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(clock.WaitHeld());
    ASSERT_EQ(devices.Started(), 2u);  // the full one and the first timed one
    const int64_t at = clock.NowMs();
    // During the interval wait: at once, without the clock moving.
    devices.Close();
    logic->MonitorRefresh();
    ASSERT_TRUE(devices.WaitStarted(3));
    EXPECT_EQ(devices.senderStarts.back(), at);
    // During a detection: dropped, not remembered; above all it must not end
    // the wait for the sender detection and start the receivers' meanwhile.
    const size_t receivers = devices.Receivers();
    logic->MonitorRefresh();
    EXPECT_FALSE(devices.WaitReceivers(receivers + 1, std::chrono::milliseconds(300)));
    devices.Open();
    ASSERT_TRUE(clock.WaitHeld());
    EXPECT_EQ(devices.Started(), 3u);
    // While paused: dropped too; the continue alone starts one detection.
    logic->MonitorPause();
    // The monitoring thread leaves the held wait, however late it runs; the
    // bound only guards against a thread that never does.
    for (int i = 0; i < 60000 && clock.IsHeld(); ++i) QThread::usleep(500);
    logic->MonitorRefresh();
    logic->MonitorPause();  // a second pause changes nothing
    EXPECT_EQ(devices.Started(), 3u);
    logic->MonitorRestore();
    ASSERT_TRUE(clock.WaitHeld());
    EXPECT_EQ(devices.Started(), 4u);
    EXPECT_TRUE(logic->MonitorStop());
    EXPECT_EQ(devices.Started(), 4u) << "a stop during the wait detects nothing more";
    EXPECT_EQ(devices.receiversDuringSender, 0);
}

TEST_F(MonitorCycle, APauseWhoseWakeMeetsTheIntervalsEndIsStillSeen) {
    // The pause comes as the interval wait runs out, so the wait reports a
    // time-out: the next detection must wait for the continue all the same.
    clock.holdAfter = 1;
    // The first timed wait is the settle.
    clock.onTimedWait = [this] { clock.onTimedWait = [this] { logic->MonitorPause(); }; };
    ASSERT_TRUE(logic->MonitorStart());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(devices.Started(), 2u) << "no detection while paused";
    EXPECT_FALSE(clock.IsHeld());
    logic->MonitorRestore();
    ASSERT_TRUE(clock.WaitHeld());
    EXPECT_EQ(devices.Started(), 3u);
    EXPECT_TRUE(logic->MonitorStop());
}

TEST_F(MonitorCycle, BoundWindowsRefreshInOrderOnTheGuiThread) {
    std::vector<std::pair<char, QThread*>> log;
    SWindow a(log, 'A'), b(log, 'B');
    logic->BindRefresh(&a);
    logic->BindRefresh(&b);
    logic->BindRefresh(&a);
    // A cycle on another thread, as the monitoring thread runs it.
    std::thread cycle([this] { logic->UpdateDetectData(false); });
    cycle.join();
    EXPECT_TRUE(log.empty()) << "not on the cycle's thread";
    Events();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].first, 'A');
    EXPECT_EQ(log[1].first, 'B');
    EXPECT_EQ(log[2].first, 'A');
    for (const auto& e : log) EXPECT_EQ(e.second, QCoreApplication::instance()->thread());
    // Cycles of a monitoring run refresh them too.
    log.clear();
    clock.holdAfter = 1;
    logic->MonitorStart();
    ASSERT_TRUE(clock.WaitHeld());
    logic->MonitorStop();
    Events();
    EXPECT_EQ(log.size(), 6u) << "two cycles, three bindings each";
}

TEST_F(MonitorCycle, SettingsWhileOffClearAndPublishAndRefresh) {
    std::vector<std::pair<char, QThread*>> log;
    SWindow a(log, 'A');
    logic->BindRefresh(&a);
    CMonitorDetectData detect;
    detect.AddSenderData(3, new SDetectSenderData);
    CMonitorWarningData warnings;
    warnings.SetSenderWarning(3, 0x8);
    GetMonitorData()->SetDetectData(detect);
    GetMonitorData()->SetWarningData(warnings);
    CMonitorInterfaceData settings;
    settings.SetIntervalTime(33);
    logic->UpdateInterfaceData(settings);
    CMonitorDetectData gotDetect;
    CMonitorWarningData gotWarnings;
    CMonitorInterfaceData gotSettings;
    CMonitorRcvShowData gotTexts;
    CMonitorTipsData gotTips;
    GetMonitorData()->GetAllData(gotDetect, gotSettings, gotWarnings, gotTexts, gotTips);
    EXPECT_EQ(gotDetect.GetSenderDataCount(), 0);
    EXPECT_FALSE(gotWarnings.HasWarning());
    EXPECT_EQ(gotSettings.GetIntervalTime(), 33);
    Events();
    EXPECT_EQ(log.size(), 1u);
}

// In demo mode every project sender gets a record, online or not; the
// rebuild flag is up while the records are copied and down again before
// the evaluation, whose sender queries answer from the published copy.
TEST_F(MonitorCycle, DemoRecordsAndTheRebuildFlag) {
    AddProjectSenders(2, 4);
    for (int i = 0; i < 2; ++i) {
        GetProjectData()->GetSender(i)->SetIndex(i);
        SDetectSenderData r;
        r.senderID = unsigned(i);
        r.type = 0x2000B;
        r.bBrightnessValue = 100;
        devices.senders.push_back(r);
    }
    devices.allOffline = true;
    logic->UpdateDetectData(false);
    CMonitorDetectData got;
    GetMonitorData()->GetDetectData(got);
    EXPECT_EQ(got.GetSenderDataCount(), 0) << "offline and not in demo mode";

    GetProjectData()->SetDemoModeEnable(true);
    std::mutex m;
    std::vector<std::pair<char, bool>> seen;
    devices.onQuery = [&](char what) {
        std::lock_guard<std::mutex> l(m);
        seen.push_back({what, logic->IsDataUpdating()});
    };
    clock.holdAfter = 1;
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(clock.WaitHeld());
    // The full detection and the first timed one have been published.
    GetMonitorData()->GetDetectData(got);
    EXPECT_EQ(got.GetSenderDataCount(), 2);
    logic->MonitorStop();
    devices.onQuery = nullptr;
    int copies = 0, queries = 0;
    for (const auto& e : seen) {
        if (e.first == 'c') {
            ++copies;
            EXPECT_TRUE(e.second) << "a copy outside the rebuild";
        } else {
            ++queries;
            EXPECT_FALSE(e.second) << "the evaluation inside the rebuild";
        }
    }
    EXPECT_EQ(copies, 4) << "two cycles of two senders";
    EXPECT_GT(queries, 0);
    EXPECT_FALSE(logic->IsDataUpdating());
}

// On a star network (unless addresses are specified) the cycle refreshes the
// set's address list and takes sender i's address from position i of it;
// otherwise the project's address look-up answers (the sender's own index in
// the set's table, or position i when addresses are specified). The record
// says whether the set is a star network.
class MonitorCycleStar : public MonitorCycle {
protected:
    void Expect(bool star, EnHwDetectStrategy strategy, int records) {
        AddProjectSenders(1, 4);
        GetProjectData()->GetSender(0)->SetIndex(1);
        const QUuid set = QUuid::createUuid();
        GetRuntimeData()->UpdateSetIPArray(set, {0xC0A80A01u, 0xC0A80A02u});
        // The run-time list starts empty: only a refresh fills it.
        GetRuntimeData()->SetCurrentDeviceSet(QUuid());
        GetRuntimeData()->UpdateIPArray();
        GetRuntimeData()->SetCurrentDeviceSet(set);
        SDetectSenderData r;
        r.senderID = 0xC0A80A01u;  // online: the first address of the list only
        r.bBrightnessValue = 100;
        devices.senders.push_back(r);
        devices.star = star;
        GetConfigData()->SetDetectStrategy(strategy);
        clock.holdAfter = 1;
        ASSERT_TRUE(logic->MonitorStart());
        ASSERT_TRUE(clock.WaitHeld());
        CMonitorDetectData got;
        GetMonitorData()->GetDetectData(got);
        logic->MonitorStop();
        EXPECT_EQ(got.GetSenderDataCount(), records);
        EXPECT_EQ(got.IsStarLink(), star);
    }
};

TEST_F(MonitorCycleStar, PositionInTheRefreshedList) {
    Expect(true, enDsUSBFirst, 1);
}

TEST_F(MonitorCycleStar, SpecifiedAddressesArePositionsInTheSetsTable) {
    Expect(true, enDsSpecifyIPAddr, 1);
}

TEST_F(MonitorCycleStar, WithoutAStarNetworkTheSendersOwnIndex) {
    Expect(false, enDsUSBFirst, 0);
}

// Taking the settings back publishes nothing and refreshes no window; a
// cycle asked not to signal refreshes none either.
TEST_F(MonitorCycle, ResetSettingsAndASilentCycleRefreshNothing) {
    std::vector<std::pair<char, QThread*>> log;
    SWindow a(log, 'A');
    logic->BindRefresh(&a);
    CMonitorWarningData warnings;
    warnings.SetSenderWarning(3, 0x8);
    GetMonitorData()->SetWarningData(warnings);
    CMonitorInterfaceData settings;
    settings.SetIntervalTime(44);
    GetMonitorData()->SetInterfaceData(settings);
    logic->ResetInterfaceData();
    EXPECT_EQ(logic->MainLogic().InterfaceData().GetIntervalTime(), 44);
    CMonitorWarningData got;
    GetMonitorData()->GetWarningData(got);
    EXPECT_EQ(got.GetSenderWarningFlag(3), 0x8u);
    logic->UpdateDetectData(true);
    Events();
    EXPECT_TRUE(log.empty());
    logic->UpdateDetectData(false);
    Events();
    EXPECT_EQ(log.size(), 1u);
}

// Settings changed while monitoring runs re-evaluate the last detection:
// the texts and tips of the cycle before go, those switched off are not
// made again.
TEST_F(MonitorCycle, SettingsWhileMonitoringDropTheCyclesTexts) {
    AddProjectSenders(1, 4);
    GetProjectData()->GetSender(0)->SetIndex(0);
    GetProjectData()->SetDemoModeEnable(true);
    ExpectCards(0, 1);
    SDetectSenderData sender;
    sender.bBrightnessValue = 100;
    sender.bLocked = true;
    devices.senders.push_back(sender);
    SDetectReceiverData card;
    card.bCableOK = true;
    card.bTemperatureValid = true;
    card.temperature = 30;
    devices.cards.push_back(card);
    clock.holdAfter = 1;
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(clock.WaitHeld());
    const SMonitorShow all(erp_SingleSender, ert_Receiver);
    CMonitorRcvShowData texts;
    CMonitorTipsData tips;
    GetMonitorData()->GetRcvShowData(texts);
    GetMonitorData()->GetTipData(tips);
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvTemperature, 0, 0, 0), "30.00°C");
    EXPECT_EQ(tips.GetSenderWarningStr(all, 0), "控制区域被冻结");
    CMonitorInterfaceData settings;
    GetMonitorData()->GetInterfaceData(settings);
    settings.GetReceiverSetting()->bMonitorTemperature = false;
    settings.GetSenderSetting()->bMonitorSenderFreeze = false;
    logic->UpdateInterfaceData(settings);
    GetMonitorData()->GetRcvShowData(texts);
    GetMonitorData()->GetTipData(tips);
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvTemperature, 0, 0, 0), "");
    EXPECT_EQ(tips.GetSenderWarningStr(all, 0), "");
    logic->MonitorStop();
}

// A pause that comes while the full detection is evaluated: the evaluation
// completes and is published, and the first timed detection, due at once
// after the settle, waits for the continue.
TEST_F(MonitorCycle, APauseDuringTheEvaluationHoldsTheNextDetection) {
    AddProjectSenders(1, 4);
    GetProjectData()->GetSender(0)->SetIndex(0);
    GetProjectData()->SetDemoModeEnable(true);
    devices.senders.push_back(SDetectSenderData());
    bool paused = false;
    devices.onQuery = [&](char what) {
        if (what == 'c' && !paused) {
            paused = true;
            logic->MonitorPause();
        }
    };
    clock.holdAfter = 1;
    ASSERT_TRUE(logic->MonitorStart());
    // The thread sits in its pause, the first wait without limit.
    ASSERT_TRUE(clock.WaitUntimed(1));
    // The bound only ends the wait for a detection that must not come.
    EXPECT_FALSE(devices.WaitStarted(2, std::chrono::milliseconds(300)))
        << "a detection while paused";
    CMonitorDetectData got;
    GetMonitorData()->GetDetectData(got);
    EXPECT_EQ(got.GetSenderDataCount(), 1) << "the paused cycle was published";
    logic->MonitorRestore();
    ASSERT_TRUE(clock.WaitHeld());
    EXPECT_EQ(devices.Started(), 2u);
    EXPECT_TRUE(logic->MonitorStop());
    devices.onQuery = nullptr;
}

// A pause while the sender detection runs: the receivers' detection waits
// for it to end, then runs with the evaluation before the pause holds.
TEST_F(MonitorCycle, APauseDuringASenderDetectionKeepsTheReceiversBehindIt) {
    clock.holdAfter = 1;
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(clock.WaitHeld());
    const size_t receivers = devices.Receivers();
    devices.Close();
    logic->MonitorRefresh();
    ASSERT_TRUE(devices.WaitStarted(3));
    logic->MonitorPause();
    // The bound only ends the wait for a detection that must not come.
    EXPECT_FALSE(devices.WaitReceivers(receivers + 1, std::chrono::milliseconds(300)));
    devices.Open();
    EXPECT_TRUE(devices.WaitReceivers(receivers + 1, std::chrono::seconds(10)));
    logic->MonitorRestore();
    // The rest of the interval from that cycle's start comes first.
    ASSERT_TRUE(clock.WaitHeld());
    EXPECT_EQ(devices.Started(), 3u);
    EXPECT_EQ(devices.receiversDuringSender, 0);
    EXPECT_TRUE(logic->MonitorStop());
}

TEST_F(MonitorCycle, ReleaseDuringADetectionWaitsForItsThread) {
    clock.holdAfter = 1;
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(clock.WaitHeld());
    devices.Close();
    logic->MonitorRefresh();
    ASSERT_TRUE(devices.WaitStarted(3));
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        devices.Open();
    });
    delete g_pMonitorLogic;
    g_pMonitorLogic = nullptr;
    // The detection ended before its thread object went.
    EXPECT_EQ(devices.running, 0);
    EXPECT_EQ(devices.senderDone, 3);
    opener.join();
}

// Opens the devices' gate after a long while unless told first: only a
// stop that never lets the window's events run needs it, and that test
// then fails instead of hanging.
class CGateFallback {
public:
    explicit CGateFallback(CFakeMonitorDevices& devices)
        : m_thread([this, &devices] {
              std::unique_lock<std::mutex> l(m_m);
              if (!m_cv.wait_for(l, std::chrono::seconds(30), [this] { return m_done; }))
                  devices.Open();
          }) {}
    ~CGateFallback() {
        {
            std::lock_guard<std::mutex> l(m_m);
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_m;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_thread;
};

// A stop ends the settle after the first detection at once (it was a 2 s
// sleep that did not hear a stop, and Stop held the window meanwhile).
TEST_F(MonitorCycle, AStopEndsTheSettleAtOnce) {
    clock.holdAfter = 0;  // the settle is held until a request wakes it
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(clock.WaitHeld());
    EXPECT_EQ(clock.waits, (std::vector<int64_t>{2000}));
    EXPECT_EQ(devices.Started(), 1u);
    ASSERT_TRUE(logic->MonitorStop());
    EXPECT_FALSE(logic->IsMonitoring());
    EXPECT_EQ(devices.Started(), 1u) << "no detection after the stop";
}

// A stop while the thread is inside a device command (its first full
// detection) waits for it beside a bar: the window's events run meanwhile,
// and the steps after the command are skipped.
TEST_F(MonitorCycle, AStopInsideADeviceCommandWaitsBesideABar) {
    devices.holdOnly = 1;
    devices.Close();
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(devices.WaitStarted(1));
    int bars = 0;
    CCustomProgressbar::SetCreateHook([&bars](CCustomProgressbar*) { ++bars; });
    bool answered = false;
    QTimer::singleShot(0, [&] {
        answered = true;
        devices.Open();
    });
    {
        const CGateFallback fallback(devices);
        ASSERT_TRUE(logic->MonitorStop());
    }
    CCustomProgressbar::SetCreateHook(nullptr);
    EXPECT_TRUE(answered) << "the window's events ran while the stop waited";
    EXPECT_EQ(bars, 1);
    EXPECT_FALSE(logic->IsMonitoring());
    EXPECT_EQ(devices.Receivers(), 0u);
}

// A detection left running by a stop holds the next run's wait for it; a
// stop ends that wait too, the detection still running.
TEST_F(MonitorCycle, AStopEndsTheWaitForADetectionLeftRunning) {
    devices.holdOnly = 2;  // the first timed detection, on its thread
    devices.Close();
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(devices.WaitStarted(2));
    ASSERT_TRUE(logic->MonitorStop());
    int untimed = 0;
    {
        std::lock_guard<std::mutex> l(clock.m);
        untimed = clock.untimed;
    }
    ASSERT_TRUE(logic->MonitorStart());
    // The full detection passes; the timed one waits for the one left.
    ASSERT_TRUE(clock.WaitUntimed(untimed + 1));
    {
        const CGateFallback fallback(devices);
        ASSERT_TRUE(logic->MonitorStop());
        std::lock_guard<std::mutex> l(devices.m);
        EXPECT_EQ(devices.running, 1) << "the stop did not wait for the detection";
    }
    EXPECT_EQ(devices.Started(), 3u);
    devices.Open();
    ASSERT_TRUE(devices.WaitDone(3));
}

// The project takes what the sender detections read, and the copies' port
// counts, on the GUI thread; the devices are asked and the records copied
// on the monitoring's threads.
TEST_F(MonitorCycle, TheProjectTakesEachSenderReadOnTheGuiThread) {
    clock.holdAfter = 1;
    ASSERT_TRUE(logic->MonitorStart());
    ASSERT_TRUE(clock.WaitHeld());
    ASSERT_TRUE(logic->MonitorStop());
    Events();
    QThread* gui = QCoreApplication::instance()->thread();
    std::lock_guard<std::mutex> l(devices.m);
    std::string steps;
    for (const auto& e : devices.threads) {
        steps += e.first;
        EXPECT_EQ(e.second == gui, e.first == 'd' || e.first == 'c') << e.first;
    }
    std::sort(steps.begin(), steps.end());
    EXPECT_EQ(steps, "CCDDccdd") << "two detections, two copies, each applied";
    EXPECT_EQ(devices.applied, (std::vector<uint32_t>{1, 2})) << "each read applied in turn";
}

TEST_F(MonitorCycle, AllThreeJobsRunAndLeaveNothingBehind) {
    CMonitorInterfaceData off;
    SSenderSetting* s = off.GetSenderSetting();
    s->bMonitorInputSignal = s->bMonitorSenderFreeze = s->bMonitorSenderBlackout =
        s->bMonitorBrightnessZero = false;
    off.GetLineSetting()->bSelfBackup = false;
    *off.GetReceiverSetting() = SRecevierSetting{};
    SRecevierSetting* r = off.GetReceiverSetting();
    r->bMonitorTemperature = r->bMonitorHumidity = false;
    r->bMonitorPower1 = r->bMonitorPower2 = r->bMonitorPower3 = r->bMonitorPower4 =
        r->bMonitorPower5 = false;
    logic->MainLogic().InterfaceData() = off;
    logic->MainLogic().UpdateMonitorDatas();
    const QMap<QString, int> runs = CMonitorWorkerLife::TakeJobRuns();
    for (const char* job :
         {"CDataRefreshRoot", "CDataRefreshMailLog", "CDataRefreshRcvShow", "CDataRefreshTipData",
          "CTipDataGlobal", "CTipDataGroup", "CTipDataSender"})
        EXPECT_EQ(runs.value(job), 1) << job;
    EXPECT_EQ(CMonitorWorkerLife::LiveWorkers(), 0);
    EXPECT_EQ(CMonitorWorkerLife::LiveThreads(), 0);
}

}  // namespace
