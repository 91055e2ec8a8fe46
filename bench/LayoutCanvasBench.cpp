// The layout canvas with 10,000 cabinets: a rebuild from the project against
// creating 10,000 bare rectangles, and a pan with a zoom step and a repaint
// against a bare graphics view holding 10,000 rectangles. The ratio runs
// take turns between the two sides frame by frame, so that the load of a
// shared machine falls on both alike.
#include <benchmark/benchmark.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollBar>
#include <chrono>
#include <functional>
#include <memory>

#include "BenchSupport.h"
#include "FenxData.h"
#include "LayoutGlobal.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TilesViewArea.h"

namespace {

constexpr int kSide = 100;  // 100 x 100 cabinets
constexpr int kCabinet = 64;
constexpr int kPerPort = 1000;

void BuildProject() {
    QuarvelindData_Release();
    QuarvelindData_Init();
    layout::g_pProjectData = GetProjectData();
    layout::g_pConfigData = GetConfigData();
    layout::g_pRuntimeData = GetRuntimeData();
    layout::g_pConstantData = GetConstantData();
    auto* s = new CSender;
    s->SetPortCount(10);
    s->SetCanvasSize(QSize(kSide * kCabinet, kSide * kCabinet));
    GetProjectData()->AddSender(s);
    for (int i = 0; i < kSide * kSide; ++i) {
        const int port = i / kPerPort;
        auto* t = new CTile;
        t->SetSenderId(s->GetId());
        t->SetPortIndex(port);
        t->SetWidth(kCabinet);
        t->SetHeight(kCabinet);
        t->SetX((i % kSide) * kCabinet);
        t->SetY((i / kSide) * kCabinet);
        CTileSet* set = s->GetPort(port)->m_portProject.GetTileSet();
        set->AddTile(t);
        t->SetConnectionIndex(i % kPerPort, set);
    }
}

struct SBare {
    QGraphicsScene scene{0, 0, 32768, 16384};
    QGraphicsView view{&scene};
    void Fill() {
        scene.clear();
        for (int i = 0; i < kSide * kSide; ++i) {
            auto* r = new QGraphicsRectItem(0, 0, kCabinet, kCabinet);
            r->setPos((i % kSide) * kCabinet, (i / kSide) * kCabinet);
            r->setBrush(QColor(20, 40, 200));
            scene.addItem(r);
        }
    }
};

// One frame: scroll a step, zoom in or out a step, repaint.
void Frame(QGraphicsView& view, int i) {
    view.horizontalScrollBar()->setValue((i % 20) * 40);
    const double f = i % 2 ? 1.2 : 1 / 1.2;
    view.scale(f, f);
    // The grab paints every visible item, as a frame on screen does.
    benchmark::DoNotOptimize(view.viewport()->grab());
}

void Prepare(QGraphicsView& view) {
    view.resize(1200, 700);
    view.show();
    view.setTransform(QTransform::fromScale(0.1, 0.1));
    // Both views from the scene's origin, where every cabinet is in sight.
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
}

void BM_CanvasRebuild(benchmark::State& state) {
    BuildProject();
    CTilesViewArea view(nullptr);
    for (auto _ : state) view.UpdataFromTile(0x4000);
    state.counters["cabinets"] = kSide * kSide;
}

void BM_BareRectsCreate(benchmark::State& state) {
    SBare bare;
    for (auto _ : state) bare.Fill();
}

void BM_CanvasPanZoom(benchmark::State& state) {
    BuildProject();
    CTilesViewArea view(nullptr);
    view.UpdataFromTile(0x4000);
    Prepare(view);
    int i = 0;
    for (auto _ : state) Frame(view, i++);
}

void BM_BarePanZoom(benchmark::State& state) {
    SBare bare;
    bare.Fill();
    Prepare(bare.view);
    int i = 0;
    for (auto _ : state) Frame(bare.view, i++);
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Goal: the canvas's frame rate at least 0.8 of the bare view's.
void BM_PanZoomRatio(benchmark::State& state) {
    BuildProject();
    CTilesViewArea view(nullptr);
    view.UpdataFromTile(0x4000);
    Prepare(view);
    SBare bare;
    bare.Fill();
    Prepare(bare.view);
    double canvas = 0, reference = 0;
    int i = 0;
    for (auto _ : state) {
        canvas += Seconds([&] { Frame(view, i); });
        reference += Seconds([&] { Frame(bare.view, i); });
        ++i;
    }
    state.counters["canvas_fps"] = i / canvas;
    state.counters["bare_fps"] = i / reference;
    state.counters["ratio"] = reference / canvas;
}

// Goal: a rebuild within 3 times the creation of the bare rectangles.
void BM_RebuildRatio(benchmark::State& state) {
    BuildProject();
    CTilesViewArea view(nullptr);
    SBare bare;
    double canvas = 0, reference = 0;
    for (auto _ : state) {
        canvas += Seconds([&] { view.UpdataFromTile(0x4000); });
        reference += Seconds([&] { bare.Fill(); });
    }
    state.counters["ratio"] = canvas / reference;
}

}  // namespace

BENCHMARK(BM_PanZoomRatio)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_RebuildRatio)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CanvasRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRectsCreate)->Unit(benchmark::kMillisecond);
// The same frames on both sides.
BENCHMARK(BM_CanvasPanZoom)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_BarePanZoom)->Unit(benchmark::kMillisecond)->Iterations(200);

FENX_BENCH_MAIN()
