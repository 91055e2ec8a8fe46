// The longest time the window does not answer while the user saves or opens
// a project of 20,000 cabinets: the program's main window and host, with the
// layout page shown, run the commands as the menu runs them (bar, worker,
// the pages refreshed after an open, the canvas built again). A timer on the
// GUI thread ticks every 5 ms; the figure is the longest gap between its
// ticks, from the command until the window has settled. Goal: under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "BenchSupport.h"
#include "LayoutWall.h"
#include "ConnectionViewDlg.h"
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

}  // namespace

BENCHMARK(BM_ShellProjectGap)
    ->Args({0, 20000})
    ->Args({1, 20000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

FENX_BENCH_MAIN()
