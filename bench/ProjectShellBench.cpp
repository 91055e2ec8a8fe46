// The longest time the window does not answer while the user saves or opens
// a project of 20,000 cabinets: the program's main window and host, with the
// layout page shown, run the commands as the menu runs them (bar, worker,
// the pages refreshed after an open, the canvas built again). A timer on the
// GUI thread ticks every 5 ms; the figure is the longest gap between its
// ticks, from the command until the window has settled. Goal: under 100 ms.
// The same figure while the detection rounds run back to back and the user
// zooms the canvas (Ctrl and the wheel) and switches pages (the page
// buttons), counted over the actions a round overlaps (BM_ShellRoundsGap).
// Its rounds are the default detection's broadcast, which no sender answers,
// so that each one waits on the network: run it in a network namespace with
// loopback only. And the figure while monitoring stops 0.1, 0.3 and 1 s
// after its start (BM_MonitorStopGap), and at a Start and a Stop while each
// flush to the disk is slow (BM_MonitorStartStopSlowDisk).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QNetworkInterface>
#include <QPushButton>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>

#include "BenchSupport.h"
#include "LayoutWall.h"
#include "AutoDetectThread.h"
#include "ConfigData.h"
#include "ConnectionViewDlg.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ShellGlobal.h"
#include "ToolBarDlg.h"
#include "CustomMessageBox.h"
#include "Fenx.h"
#include "FenxData.h"
#include "Layout.h"
#include "DevlogicGlobal.h"
#include "IMonitorLogic.h"
#include "ManagerLedSetting.h"
#include "ProductDirectorySet.h"
#include "SafeTemporary.h"
#include "MonitorToolBarDlg.h"
#include "Monitoring.h"
#include "QMenuArea.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "Sender.h"
#include "TileSet.h"
#include "TilesViewArea.h"

namespace {

// The whole wall on one sender: the canvas shows every cabinet.
bool BuildWall(int cabinets) {
    CProjectData* p = GetProjectData();
    if (!p) return false;
    fenxbench::AddWall(p, cabinets / fenxbench::kWallPerPort);
    p->SetCurrentSender(0);
    return true;
}

// Runs the event loop for a while, so that what the command left posted
// (repaints, deferred steps) counts too.
void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int CabinetsShown(CManagerLedSetting* host) {
    auto* page = dynamic_cast<CLayout*>(host->GetPage(enLayoutDesignDlg));
    return page ? page->GetConnectionViewDlg()->GetViewArea()->CabinetItems().size() : -1;
}

void BM_ShellProjectGap(benchmark::State& state) {
    const bool open = state.range(0) == 1;
    const int cabinets = int(state.range(1));
    QStringList boxes;
    CCustomMessageBox::SetShowHook([&boxes](CCustomMessageBox* box) {
        boxes << box->Text();
        box->Answer(CMB_No);
    });
    {
        CFenx window;
        CManagerLedSetting* host = window.GetHost();
        window.resize(1600, 900);
        window.show();
        if (!host->ProjectNew() || !BuildWall(cabinets) ||
            !host->SwitchInterfaceType(enLayoutDesignDlg)) {
            state.SkipWithError("no layout page");
        } else {
            const QString path = QString::fromStdString(fenxbench::Home()) + "/wall.prj";
            host->RefreshWindow(0xFFFFFFFF, false, false, false);
            Settle(200);
            if (CabinetsShown(host) != cabinets) state.SkipWithError("the canvas lacks cabinets");
            if (!host->ProjectSave(path)) state.SkipWithError("save failed");
            Settle(200);
            double longest = 0;
            for (auto _ : state) {
                bool ok = false;
                const double gap = fenxbench::LongestEventLoopGapMs([&] {
                    ok = open ? host->ProjectOpen(path, false, false, -1) : host->ProjectSave(path);
                    Settle(300);
                });
                if (!ok) state.SkipWithError(open ? "open failed" : "save failed");
                if (open && CabinetsShown(host) != cabinets)
                    state.SkipWithError("the opened project's cabinets are not all shown");
                longest = std::max(longest, gap);
            }
            state.counters["gap_ms"] = longest;
            state.counters["cabinets"] = double(cabinets);
        }
        if (!boxes.isEmpty())
            state.SkipWithError(("a message box: " + boxes.join(" | ")).toStdString().c_str());
        window.ReleaseGlobalData();
    }
    CCustomMessageBox::SetShowHook(nullptr);
}

// True when the only network interface up is loopback: the default
// detection's rounds broadcast, which only such a namespace keeps in.
bool LoopbackOnly() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if ((i.flags() & QNetworkInterface::IsUp) && !(i.flags() & QNetworkInterface::IsLoopBack))
            return false;
    return true;
}

// A left click in the middle of the widget, through the application as
// the window's input comes.
void Click(QWidget* w) {
    const QPoint at = w->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// One notch of the wheel with Ctrl held over the canvas: a zoom step.
void CtrlWheel(QWidget* viewport, bool in) {
    const QPointF at = QRectF(viewport->rect()).center();
    QWheelEvent wheel(at, QPointF(viewport->mapToGlobal(at.toPoint())), QPoint(),
                      QPoint(0, in ? 120 : -120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

void BM_ShellRoundsGap(benchmark::State& state) {
    const int cabinets = int(state.range(0));
    if (!LoopbackOnly()) {
        state.SkipWithError(
            "the rounds broadcast: run in a loopback-only namespace (scripts/bench.sh)");
        return;
    }
    QStringList boxes;
    CCustomMessageBox::SetShowHook([&boxes](CCustomMessageBox* box) {
        boxes << box->Text();
        box->Answer(CMB_No);
    });
    {
        CFenx window;
        CManagerLedSetting* host = window.GetHost();
        window.resize(1600, 900);
        window.show();
        CConfigData* config = GetConfigData();
        ISenderLogic* logic = fenx::g_pSenderLogic;
        QMenuArea* menu = host->GetMenuArea();
        auto* page = dynamic_cast<CLayout*>(host->GetPage(enLayoutDesignDlg));
        if (!config || !logic || !menu || !host->ProjectNew() || !BuildWall(cabinets) ||
            !host->SwitchInterfaceType(enLayoutDesignDlg) ||
            !(page = dynamic_cast<CLayout*>(host->GetPage(enLayoutDesignDlg)))) {
            state.SkipWithError("no layout page");
        } else if (config->GetDetectStrategy() == enDsSpecifyIPAddr) {
            state.SkipWithError("the detection is not the default (broadcast) one");
        } else {
            // The default strategy, as the program starts with it.
            logic->SetCurDetectStrategy(config->GetDetectStrategy());
            host->RefreshWindow(0xFFFFFFFF, false, false, false);
            Settle(200);
            if (CabinetsShown(host) != cabinets) state.SkipWithError("the canvas lacks cabinets");
            // Rounds back to back, a short pause in place of the interval;
            // the thread is in a round from the end of one pause to the
            // start of the next.
            std::atomic<bool> inRound{false};
            std::atomic<int> begun{0};
            host->StartAutoDetect([&](int) {
                inRound = false;
                QThread::msleep(20);
                ++begun;
                inRound = true;
                return true;
            });
            QWidget* layoutButton = menu->GetPageButton(enLayoutDesignDlg);
            QWidget* infoButton = menu->GetPageButton(enDeviceInfoDlg);
            double longest = 0;
            int overlapping = 0, actions = 0, step = 0;
            // Only an action a round overlaps counts.
            double kinds[3] = {0, 0, 0};
            auto act = [&](const std::function<void()>& input, int kind) {
                const bool during = inRound;
                const int before = begun;
                const double gap = fenxbench::LongestEventLoopGapMs([&] {
                    input();
                    Settle(40);
                });
                ++actions;
                if (!during && begun == before) return;
                ++overlapping;
                longest = std::max(longest, gap);
                kinds[kind] = std::max(kinds[kind], gap);
            };
            // Ten of each: the layout page, a zoom step, the device page.
            auto tenSteps = [&](const std::function<void(const std::function<void()>&, int)>& a) {
                for (int i = 0; i < 10; ++i, ++step) {
                    a([&] { Click(layoutButton); }, 0);
                    QWidget* canvas = page->GetConnectionViewDlg()->GetViewArea()->viewport();
                    a([&] { CtrlWheel(canvas, step % 2 == 0); }, 1);
                    a([&] { Click(infoButton); }, 2);
                }
            };
            for (auto _ : state) tenSteps(act);
            // A loaded machine may run fewer rounds beside the actions (the
            // short form has a third of them): the second is waited for.
            auto roundsRun = [&] {
                return host->GetAutoDetect() ? host->GetAutoDetect()->GetDiscoveryRounds() : 0;
            };
            QElapsedTimer waited;
            waited.start();
            while (roundsRun() < 2 && waited.elapsed() < 60000) Settle(50);
            const int rounds = roundsRun();
            host->StopAutoDetect();
            // The same actions without rounds, the reference of this run.
            double alone = 0;
            tenSteps([&](const std::function<void()>& input, int) {
                alone = std::max(alone, fenxbench::LongestEventLoopGapMs([&] {
                                     input();
                                     Settle(40);
                                 }));
            });
            state.counters["alone_ms"] = alone;
            if (rounds < 2) state.SkipWithError("the detection rounds did not run");
            if (overlapping == 0) state.SkipWithError("no action met a round");
            state.counters["gap_ms"] = longest;
            state.counters["layout_page_ms"] = kinds[0];
            state.counters["zoom_ms"] = kinds[1];
            state.counters["info_page_ms"] = kinds[2];
            state.counters["rounds"] = double(rounds);
            state.counters["overlapping"] = double(overlapping);
            state.counters["actions"] = double(actions);
            state.counters["cabinets"] = double(cabinets);
        }
        if (!boxes.isEmpty())
            state.SkipWithError(("a message box: " + boxes.join(" | ")).toStdString().c_str());
        window.ReleaseGlobalData();
    }
    CCustomMessageBox::SetShowHook(nullptr);
}

// The longest time the window does not answer while monitoring stops, the
// given milliseconds after its start (from the monitoring page's tool bar,
// in demo mode): the stop, the page refresh after it and what they post.
// The demo model the program opens without a sender.
constexpr int kDemoSenderType = 21;

// The monitoring page of a demo project whose cabinets are the demo cards,
// read back as the layout page's read back places them: monitoring watches
// cards (a project without cabinets asks first whether to start at all).
// Null with the reason when it cannot be had; cabinets gets their number.
CMonitoring* OpenMonitoringPage(CManagerLedSetting* host, int* cabinets, std::string* why) {
    // The product's settings that offer the monitoring page.
    const QString ini = CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini";
    QFile file(ini);
    const bool offered = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write("[Config]\nSupportMonitor=1\nShowMonitor=1\n") > 0 &&
                         (file.close(), true) && GetConfigData() && GetConfigData()->Load_UI(ini);
    host->RefreshWindow(0xFFFFFFFF, false, false, false);
    if (!offered || !host->StartDemoProject(kDemoSenderType) || !g_pMonitorLogic) {
        *why = "no monitoring page";
        return nullptr;
    }
    CSender* sender = GetProjectData()->GetSender(0);
    CTileSet placed;
    if (!fenx::g_pReceiverLogic ||
        fenx::g_pReceiverLogic->ReadbackConnection(-1, -1, nullptr) != 0 || !sender ||
        !sender->GetTileSet(placed) || placed.GetCount() == 0) {
        *why = "the demo cards were not read back as cabinets";
        return nullptr;
    }
    *cabinets = placed.GetCount();
    host->RefreshWindow(0xFFFFFFFF, false, false, false);
    CMonitoring* page = nullptr;
    if (!host->SwitchInterfaceType(enMonitorDlg) ||
        !(page = dynamic_cast<CMonitoring*>(host->GetPage(enMonitorDlg)))) {
        *why = "no monitoring page";
        return nullptr;
    }
    return page;
}

void BM_MonitorStopGap(benchmark::State& state) {
    const int after = int(state.range(0));
    QStringList boxes;
    CCustomMessageBox::SetShowHook([&boxes](CCustomMessageBox* box) {
        boxes << box->Text();
        box->Answer(CMB_Yes);
    });
    {
        CFenx window;
        CManagerLedSetting* host = window.GetHost();
        window.resize(1600, 900);
        window.show();
        std::string why;
        int cabinets = 0;
        CMonitoring* page = OpenMonitoringPage(host, &cabinets, &why);
        if (!page) {
            state.SkipWithError(why.c_str());
        } else {
            CMonitorToolBarDlg* bar = page->GetToolBarDlg();
            Settle(200);
            double longest = 0;
            for (auto _ : state) {
                bar->ActionSlots(1);
                if (!g_pMonitorLogic->IsMonitoring())
                    state.SkipWithError("monitoring did not start");
                Settle(after);
                const double gap = fenxbench::LongestEventLoopGapMs([&] {
                    bar->ActionSlots(2);
                    Settle(200);
                });
                if (g_pMonitorLogic->IsMonitoring()) state.SkipWithError("monitoring did not stop");
                longest = std::max(longest, gap);
            }
            state.counters["gap_ms"] = longest;
            state.counters["after_ms"] = double(after);
            state.counters["cabinets"] = double(cabinets);
        }
        if (!boxes.isEmpty())
            state.SkipWithError(("a message box: " + boxes.join(" | ")).toStdString().c_str());
        window.ReleaseGlobalData();
    }
    CCustomMessageBox::SetShowHook(nullptr);
}

// The longest time the window does not answer at a monitoring Start and at
// its Stop (from the tool bar, in demo mode), on a quiet disk (0) and on a
// busy one (1), where every flush of a save to the disk takes 150 ms more:
// this program's own flush function sleeps before it flushes. The quiet
// disk's figure is the reference of the slow one.
constexpr int kSlowFlushMs = 150;

int SlowFlush(int fd) {
    QThread::msleep(kSlowFlushMs);
    return ::fsync(fd);
}

void BM_MonitorStartStopSlowDisk(benchmark::State& state) {
    const bool slow = state.range(0) != 0;
    QStringList boxes;
    CCustomMessageBox::SetShowHook([&boxes](CCustomMessageBox* box) {
        boxes << box->Text();
        box->Answer(CMB_Yes);
    });
    const safetemp::SyncFunction flush = safetemp::Sync();
    {
        CFenx window;
        CManagerLedSetting* host = window.GetHost();
        window.resize(1600, 900);
        window.show();
        // A user's own page lock, kept through monitoring.
        if (GetConfigData()) GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, true);
        std::string why;
        int cabinets = 0;
        CMonitoring* page = OpenMonitoringPage(host, &cabinets, &why);
        if (!page) {
            state.SkipWithError(why.c_str());
        } else {
            CMonitorToolBarDlg* bar = page->GetToolBarDlg();
            Settle(200);
            if (slow) safetemp::Sync() = SlowFlush;
            double start = 0, stop = 0;
            for (auto _ : state) {
                start = std::max(start, fenxbench::LongestEventLoopGapMs([&] {
                                     bar->ActionSlots(1);
                                     Settle(100);
                                 }));
                if (!g_pMonitorLogic->IsMonitoring())
                    state.SkipWithError("monitoring did not start");
                Settle(300);
                stop = std::max(stop, fenxbench::LongestEventLoopGapMs([&] {
                                    bar->ActionSlots(2);
                                    Settle(100);
                                }));
                if (g_pMonitorLogic->IsMonitoring()) state.SkipWithError("monitoring did not stop");
            }
            safetemp::Sync() = flush;
            state.counters["start_ms"] = start;
            state.counters["stop_ms"] = stop;
            state.counters["gap_ms"] = std::max(start, stop);
            state.counters["cabinets"] = double(cabinets);
        }
        if (!boxes.isEmpty())
            state.SkipWithError(("a message box: " + boxes.join(" | ")).toStdString().c_str());
        if (GetConfigData()) GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, false);
        window.ReleaseGlobalData();
    }
    safetemp::Sync() = flush;
    CCustomMessageBox::SetShowHook(nullptr);
}

}  // namespace

BENCHMARK(BM_ShellRoundsGap)
    ->Arg(20000)
    ->Iterations(fenxbench::Iterations(3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonitorStopGap)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(fenxbench::Iterations(5))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonitorStartStopSlowDisk)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(fenxbench::Iterations(5))
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ShellProjectGap)
    ->Args({0, 20000})
    ->Args({1, 20000})
    ->Iterations(fenxbench::Iterations(3))
    ->Unit(benchmark::kMillisecond);

FENX_BENCH_MAIN()
