// The layout page with 10,000 cabinets on ten ports. Ctrl+A through the
// page's command (the tool-bar operation select all, which the key and the
// menus run): the canvas selects every cabinet, and the selection's
// bookkeeping tells the tree and the host once. Then a click on the empty
// canvas clears it, and with everything selected again a click on one
// cabinet leaves its block selected. Goal: under 100 ms each. Beside them, at
// 10,000 and 20,000 cabinets: a zoom step of the wheel with its repaint, and
// the page coming back into view with the project unchanged and changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <chrono>
#include <memory>

#include "BenchSupport.h"
#include "LayoutWall.h"
#include "ConnectionViewDlg.h"
#include "FakeLogic.h"
#include "FenxData.h"
#include "IFenxLabel.h"
#include "Layout.h"
#include "LayoutGlobal.h"
#include "LayoutGlobals.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "ShortCutkeyOPLayout.h"
#include "TilesViewArea.h"

namespace {

constexpr int kPorts = 10;
constexpr int kPerPort = fenxbench::kWallPerPort;
constexpr int kColumns = fenxbench::kWallColumns;

// Hands the page's refreshes back to the page, as the program's host does:
// a refresh asked for while one runs is done by the same run.
struct SRelayHost : layouttest::CRecordingHost {
    CLayout* page = nullptr;
    uint32_t pending = 0;
    bool running = false;
    bool RefreshWindow(uint32_t mask, bool partial, bool relayed, bool layout) override {
        layouttest::CRecordingHost::RefreshWindow(mask, partial, relayed, layout);
        if (!page) return true;
        pending |= mask;
        if (running) return true;
        running = true;
        while (pending) {
            const uint32_t bits = pending;
            pending = 0;
            page->RefreshWindow(bits, partial, layout);
        }
        running = false;
        return true;
    }
};

struct SPage {
    layouttest::CFakeSenderLogic sender;
    layouttest::CFakeReceiverLogic receiver;
    CRecordingMonitorLogic monitor;
    SRelayHost host;
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    CLayout* page = nullptr;

    int ports = kPorts;
    explicit SPage(int portCount = kPorts) : ports(portCount) {
        layouttest::OpenLayoutGlobals(&sender, &receiver, &monitor, &host);
        host.parent = parent.get();
        parent->resize(1600, 900);
        CSender* s = fenxbench::AddWall(GetProjectData(), ports);
        sender.At(0).ports = ports;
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
        View()->UpdataFromTile(0x4000);
        View()->setTransform(QTransform::fromScale(0.1, 0.1));
        host.page = page;
    }
    ~SPage() {
        parent.reset();
        layouttest::CloseLayoutGlobals();
    }
    CTilesViewArea* View() const { return page->GetConnectionViewDlg()->GetViewArea(); }
};

double Seconds(void (*work)(SPage&), SPage& p) {
    const auto start = std::chrono::steady_clock::now();
    work(p);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SelectAll(SPage& p) {
    CModuleOperation::m_pInstance->GetShortCutkeyOP()->ToolBarOperation(eTbo_SelectAll, 0, 0, 0);
    QApplication::processEvents();
    benchmark::DoNotOptimize(p.View()->viewport()->grab());
}

void ClickAt(SPage& p, QPointF point) {
    QWidget* vp = p.View()->viewport();
    const QPoint at = p.View()->mapFromScene(point);
    QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
    // Until the window has answered: the changes it noted and its repaint.
    QApplication::processEvents();
    benchmark::DoNotOptimize(vp->grab());
}

void ClickEmpty(SPage& p) {
    ClickAt(p, QPointF(kColumns * 64 * p.ports + 500, 500));
}

// The middle of a cabinet of the third port.
void ClickCabinet(SPage& p) {
    ClickAt(p, QPointF(2 * kColumns * 64 + 5 * 64 + 32, 7 * 64 + 32));
}

void BM_PageSelectAll(benchmark::State& state) {
    SPage p;
    if (!p.page || !CModuleOperation::m_pInstance) {
        state.SkipWithError("no page");
        return;
    }
    double select = 0, click = 0, cabinet = 0;
    for (auto _ : state) {
        select += Seconds(&SelectAll, p);
        if (p.View()->scene()->selectedItems().size() < kPorts * kPerPort)
            state.SkipWithError("not every cabinet selected");
        click += Seconds(&ClickEmpty, p);
        if (!p.View()->scene()->selectedItems().isEmpty())
            state.SkipWithError("a click left cabinets selected");
        SelectAll(p);
        cabinet += Seconds(&ClickCabinet, p);
        // The cabinets were added as one block a port, a group: the click
        // selects that group alone.
        const int left = p.View()->scene()->selectedItems().size();
        if (left == 0 || left > kPerPort + 1)
            state.SkipWithError("a click on a cabinet did not leave its group alone selected");
        p.View()->scene()->clearSelection();
    }
    const double n = double(state.iterations());
    state.counters["select_all_ms"] = 1e3 * select / n;
    state.counters["click_ms"] = 1e3 * click / n;
    state.counters["cabinet_click_ms"] = 1e3 * cabinet / n;
    state.counters["cabinets"] = kPorts * kPerPort;
}

// One step of Ctrl+wheel on the canvas, in or out by turns, and the repaint
// it asks for. From zoom 0.1, where the whole wall is in view.
void ZoomStep(SPage& p) {
    static int turn = 0;
    QWidget* vp = p.View()->viewport();
    const QPointF at(600, 400);
    QWheelEvent wheel(at, vp->mapToGlobal(at.toPoint()), QPoint(),
                      QPoint(0, turn++ % 2 ? -120 : 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp, &wheel);
    benchmark::DoNotOptimize(vp->grab());
}

// Goal: under 100 ms a step.
void BM_PageZoomStep(benchmark::State& state) {
    SPage p(int(state.range(0)) / kPerPort);
    if (!p.page) {
        state.SkipWithError("no page");
        return;
    }
    double zoom = 0;
    for (auto _ : state) zoom += Seconds(&ZoomStep, p);
    state.counters["cabinets"] = p.ports * kPerPort;
    state.counters["zoom_step_ms"] = 1e3 * zoom / double(state.iterations());
}

// The page away and back, with its full refresh, as the program switches
// pages.
void SwitchBack(SPage& p) {
    p.page->InterShowWindow(false);
    p.page->InterShowWindow(true);
    p.page->RefreshWindow(0xFFFFFFFF, false, false);
}

// Goal: with the project unchanged the canvas is not built again; a change
// still builds it (shown beside).
void BM_PageSwitchBack(benchmark::State& state) {
    SPage p(int(state.range(0)) / kPerPort);
    if (!p.page) {
        state.SkipWithError("no page");
        return;
    }
    CTile* tile =
        GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet()->GetTile(0);
    double same = 0, changed = 0;
    for (auto _ : state) {
        const int before = p.View()->BuildCount();
        same += Seconds(&SwitchBack, p);
        if (p.View()->BuildCount() != before) state.SkipWithError("built again unchanged");
        tile->SetX(tile->GetX() ? 0 : 1);
        changed += Seconds(&SwitchBack, p);
        if (p.View()->BuildCount() != before + 1) state.SkipWithError("a change not built");
    }
    const double n = double(state.iterations());
    state.counters["cabinets"] = p.ports * kPerPort;
    state.counters["unchanged_ms"] = 1e3 * same / n;
    state.counters["changed_ms"] = 1e3 * changed / n;
}

}  // namespace

BENCHMARK(BM_PageSelectAll)->Unit(benchmark::kMillisecond)->Iterations(fenxbench::Iterations(5));
BENCHMARK(BM_PageZoomStep)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(fenxbench::Iterations(10));
BENCHMARK(BM_PageSwitchBack)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(fenxbench::Iterations(5));

FENX_BENCH_MAIN()
