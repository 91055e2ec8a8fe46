// The longest gap of the GUI thread's event loop while the layout page's
// connection side panel reads back in demo mode (the 60 progress steps) and
// then pauses for the real-time connection, and while it reads back and
// saves with a device whose cards take 300 ms to answer each request,
// beside the 50 ms goal: a gap is the time between two turns of a zero
// timer, counted from the click to the return.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "BenchSupport.h"
#include "ConfigData.h"
#include "ConnectionSidePanelDlg.h"
#include "ICustomProgressbar.h"
#include "CustomMessageBox.h"
#include "FakeLogic.h"
#include "FenxData.h"
#include "IFenxLabel.h"
#include "Layout.h"
#include "LayoutGlobal.h"
#include "LayoutGlobals.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Port.h"
#include "Sender.h"
#include "Tile.h"

namespace {

constexpr double kGoalMs = 50.0;

// The one sender found.
class COneSender : public layouttest::CFakeSenderLogic {
public:
    int GetSenderCount() override { return 1; }
};

// A device's cards: every request waits 300 ms in 20 steps of the bar.
class CSlowCards : public layouttest::CFakeReceiverLogic {
public:
    static void Answer(ICustomProgressbar* bar) {
        for (int i = 0; i < 20; ++i) {
            QThread::msleep(15);
            if (bar) bar->SetValue(bar->GetValue() + 1);
        }
    }
    uint32_t DetectPortReceiver(int sender, int port, ICustomProgressbar* bar) override {
        calls << QString("DetectPortReceiver(%1,%2)").arg(sender).arg(port);
        Answer(bar);
        return 0;
    }
    uint32_t SavePortConnection(int sender, int port, ICustomProgressbar* bar, bool) override {
        calls << QString("SavePortConnection(%1,%2)").arg(sender).arg(port);
        Answer(bar);
        return 0;
    }
};

struct SPage {
    COneSender sender;
    CSlowCards receiver;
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
double LongestGap(const std::function<void()>& click) {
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
    click();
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
        CConnectionSidePanelDlg* panel = page.page->GetConnectionSidePanelDlg();
        const double gap = LongestGap([panel] { panel->ActionSlots(0, 0); });
        worst = std::max(worst, gap);
        state.SetIterationTime(gap / 1e3);
    }
    if (!page.receiver.calls.contains("RealConnectionOpen(0)"))
        state.SkipWithError("the real-time pause did not run");
    state.counters["gap_ms"] = worst;
    state.counters["gap_to_50ms_goal"] = worst / kGoalMs;
}

// The same page with a device: reading back, then saving the connection.
void BM_DeviceReadBackAndSaveLongestGap(benchmark::State& state) {
    SPage page;
    if (!page.page || !page.page->GetConnectionSidePanelDlg()) {
        state.SkipWithError("the layout page did not open");
        return;
    }
    GetProjectData()->SetDemoModeEnable(false);
    GetConfigData()->SetSendAfterMofify(false);
    auto* t = new CTile;
    t->SetSenderId(GetProjectData()->GetSender(0)->GetId());
    t->SetWidth(64);
    t->SetHeight(64);
    CTileSet* tiles = GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
    tiles->AddTile(t);
    t->SetConnectionIndex(0, tiles);
    CConnectionSidePanelDlg* panel = page.page->GetConnectionSidePanelDlg();
    double worst = 0;
    for (auto _ : state) {
        const double gap = LongestGap([panel] {
            panel->ActionSlots(0, 0);
            panel->SaveConnection(1);
        });
        worst = std::max(worst, gap);
        state.SetIterationTime(gap / 1e3);
    }
    if (!page.receiver.calls.contains("SavePortConnection(0,-1)"))
        state.SkipWithError("the save did not reach the cards");
    state.counters["gap_ms"] = worst;
    state.counters["gap_to_50ms_goal"] = worst / kGoalMs;
}

}  // namespace

BENCHMARK(BM_DemoReadBackLongestGap)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeviceReadBackAndSaveLongestGap)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

FENX_BENCH_MAIN()
