// The longest gap of the GUI thread's event loop while the layout page's
// connection side panel reads back in demo mode (the 60 progress steps) and
// then pauses for the real-time connection, beside the 50 ms goal: a gap is
// the time between two turns of a zero timer, counted from the click to the
// return.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "BenchSupport.h"
#include "ConfigData.h"
#include "ConnectionSidePanelDlg.h"
#include "CustomMessageBox.h"
#include "FakeLogic.h"
#include "FenxData.h"
#include "IFenxLabel.h"
#include "Layout.h"
#include "LayoutGlobal.h"
#include "LayoutGlobals.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

namespace {

constexpr double kGoalMs = 50.0;

struct SPage {
    layouttest::CFakeSenderLogic sender;
    layouttest::CFakeReceiverLogic receiver;
    CRecordingMonitorLogic monitor;
    layouttest::CRecordingHost host;
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    CLayout* page = nullptr;

    SPage() {
        layouttest::OpenLayoutGlobals(&sender, &receiver, &monitor, &host);
        host.parent = parent.get();
        parent->resize(1600, 900);
        auto* s = new CSender;
        s->SetPortCount(4);
        GetProjectData()->AddSender(s);
        sender.At(0).ports = 4;
        IFenxLabel* face = nullptr;
        if (Layout_Init(&host, &face)) page = dynamic_cast<CLayout*>(face);
        layout::g_pSenderLogic = &sender;
        layout::g_pReceiverLogic = &receiver;
        layout::g_pMonitorLogic = &monitor;
        if (!page) return;
        QRect rect(0, 0, 1600, 900);
        page->MoveWindow(rect);
        page->InterShowWindow(true);
        parent->show();
        GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
        SNodeSelect node;
        node.nodeType = EnPortNode;
        node.nodeSenderIndex = 0;
        node.nodePortIndex = 0;
        GetRuntimeData()->SetCurSelectNode(node);
        GetProjectData()->SetCurrentSender(0);
        s->SetRecentPortIndex(0);
        GetProjectData()->SetDemoModeEnable(true);
        GetConfigData()->SetSendAfterMofify(true);
        CCustomMessageBox::SetShowHook([](CCustomMessageBox* box) { box->Answer(CMB_Ok); });
    }
    ~SPage() {
        CCustomMessageBox::SetShowHook(nullptr);
        parent.reset();
        layouttest::CloseLayoutGlobals();
    }
};

// The longest stretch, in ms, the GUI thread's event loop did not turn
// while the read back ran.
double LongestGap(CConnectionSidePanelDlg* panel) {
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(0);
    clock.start();
    panel->ActionSlots(0, 0);
    longest = std::max(longest, clock.nsecsElapsed() - last);
    tick.stop();
    return double(longest) / 1e6;
}

void BM_DemoReadBackLongestGap(benchmark::State& state) {
    SPage page;
    if (!page.page || !page.page->GetConnectionSidePanelDlg()) {
        state.SkipWithError("the layout page did not open");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        const double gap = LongestGap(page.page->GetConnectionSidePanelDlg());
        worst = std::max(worst, gap);
        state.SetIterationTime(gap / 1e3);
    }
    if (!page.receiver.calls.contains("RealConnectionOpen(0)"))
        state.SkipWithError("the real-time pause did not run");
    state.counters["gap_ms"] = worst;
    state.counters["gap_to_50ms_goal"] = worst / kGoalMs;
}

}  // namespace

BENCHMARK(BM_DemoReadBackLongestGap)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

FENX_BENCH_MAIN()
