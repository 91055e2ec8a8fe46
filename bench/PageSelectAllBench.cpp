// Ctrl+A on the layout page with 10,000 cabinets on ten ports, through the
// page's command (the tool-bar operation select all, which the key and the
// menus run): the canvas selects every cabinet, and the selection's
// bookkeeping tells the tree and the host once. Then a click on the empty
// canvas clears it. Goal: under 100 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QWidget>
#include <chrono>
#include <memory>

#include "BenchSupport.h"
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
constexpr int kPerPort = 1000;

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
        s->SetPortCount(kPorts);
        s->SetCanvasSize(QSize(25 * 64 * kPorts, 40 * 64));
        GetProjectData()->AddSender(s);
        sender.At(0).ports = kPorts;
        for (int port = 0; port < kPorts; ++port) {
            SAddTileInfo info;
            info.senderId = s->GetId();
            info.portIndex = port;
            info.x = port * 25 * 64;
            info.columns = 25;
            info.rows = kPerPort / 25;
            info.tileWidth = info.tileHeight = 64;
            s->GetPort(port)->m_portProject.AddTile(info);
        }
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

void SelectAll(SPage&) {
    CModuleOperation::m_pInstance->GetShortCutkeyOP()->ToolBarOperation(eTbo_SelectAll, 0, 0, 0);
}

void ClickEmpty(SPage& p) {
    QWidget* vp = p.View()->viewport();
    const QPoint at = p.View()->mapFromScene(QPointF(25 * 64 * kPorts + 500, 500));
    QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
}

void BM_PageSelectAll(benchmark::State& state) {
    SPage p;
    if (!p.page || !CModuleOperation::m_pInstance) {
        state.SkipWithError("no page");
        return;
    }
    double select = 0, click = 0;
    for (auto _ : state) {
        select += Seconds(&SelectAll, p);
        if (p.View()->scene()->selectedItems().size() < kPorts * kPerPort)
            state.SkipWithError("not every cabinet selected");
        click += Seconds(&ClickEmpty, p);
        if (!p.View()->scene()->selectedItems().isEmpty())
            state.SkipWithError("a click left cabinets selected");
    }
    const double n = double(state.iterations());
    state.counters["select_all_ms"] = 1e3 * select / n;
    state.counters["click_ms"] = 1e3 * click / n;
    state.counters["cabinets"] = kPorts * kPerPort;
}

}  // namespace

BENCHMARK(BM_PageSelectAll)->Unit(benchmark::kMillisecond)->Iterations(5);

FENX_BENCH_MAIN()
