// The longest time the window does not answer while the user saves or opens
// a project of 20,000 cabinets: the program's main window and host, with the
// layout page shown, run the commands as the menu runs them (bar, worker,
// the pages refreshed after an open, the canvas built again). A timer on the
// GUI thread ticks every 5 ms; the figure is the longest gap between its
// ticks, from the command until the window has settled. Goal: under 100 ms.
// The same figure while the detection rounds run back to back and the user
// zooms the canvas and switches pages (BM_ShellRoundsGap). Its rounds ask a
// loopback address that never answers, so that each one waits on the
// network as on a network of slow senders: run it in a network namespace
// with loopback only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QMenu>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "BenchSupport.h"
#include "LayoutWall.h"
#include "AutoDetectThread.h"
#include "ConfigData.h"
#include "ConnectionViewDlg.h"
#include "ISenderLogic.h"
#include "ShellGlobal.h"
#include "ToolBarDlg.h"
#include "CustomMessageBox.h"
#include "Fenx.h"
#include "FenxData.h"
#include "Layout.h"
#include "ManagerLedSetting.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "Sender.h"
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

void BM_ShellRoundsGap(benchmark::State& state) {
    const int cabinets = int(state.range(0));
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
        auto* page = dynamic_cast<CLayout*>(host->GetPage(enLayoutDesignDlg));
        if (!config || !logic || !host->ProjectNew() || !BuildWall(cabinets) ||
            !host->SwitchInterfaceType(enLayoutDesignDlg) ||
            !(page = dynamic_cast<CLayout*>(host->GetPage(enLayoutDesignDlg)))) {
            state.SkipWithError("no layout page");
        } else {
            config->SetDetectStrategy(enDsSpecifyIPAddr);
            config->AddSpecifiedIP("127.0.0.93", "silent");
            unsigned words[kMaxSpecifiedIPWords] = {};
            const int count = config->GetSpecifiedIPDWORD(words);
            logic->SetCurDetectStrategy(enDsSpecifyIPAddr);
            logic->SetSpecifyIPtoDetect(words, count);
            host->RefreshWindow(0xFFFFFFFF, false, false, false);
            Settle(200);
            if (CabinetsShown(host) != cabinets) state.SkipWithError("the canvas lacks cabinets");
            // Rounds back to back: a short pause in place of the interval.
            host->StartAutoDetect([](int) {
                QThread::msleep(20);
                return true;
            });
            QList<QAction*> zooms = page->GetToolBarDlg()->ZoomMenu()->actions();
            double longest = 0;
            int step = 0;
            for (auto _ : state) {
                const double gap = fenxbench::LongestEventLoopGapMs([&] {
                    for (int i = 0; i < 10; ++i, ++step) {
                        zooms[step % zooms.size()]->trigger();
                        Settle(40);
                        host->SwitchInterfaceType(step % 2 ? enLayoutDesignDlg : enDeviceInfoDlg);
                        Settle(40);
                    }
                });
                longest = std::max(longest, gap);
            }
            const int rounds =
                host->GetAutoDetect() ? host->GetAutoDetect()->GetDiscoveryRounds() : 0;
            host->StopAutoDetect();
            if (rounds < 2) state.SkipWithError("the detection rounds did not run");
            state.counters["gap_ms"] = longest;
            state.counters["rounds"] = double(rounds);
            state.counters["cabinets"] = double(cabinets);
            std::printf("longest time the window did not answer while rounds ran: %.1f ms\n",
                        longest);
        }
        if (!boxes.isEmpty())
            state.SkipWithError(("a message box: " + boxes.join(" | ")).toStdString().c_str());
        window.ReleaseGlobalData();
    }
    CCustomMessageBox::SetShowHook(nullptr);
}

}  // namespace

BENCHMARK(BM_ShellRoundsGap)->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ShellProjectGap)
    ->Args({0, 20000})
    ->Args({1, 20000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

FENX_BENCH_MAIN()
