// The layout canvas with 10,000 cabinets: a rebuild from the project against
// creating 10,000 bare rectangles, a pan with a zoom step and a repaint, and
// select-all, deselect and a click on the empty canvas, each against a bare
// graphics view holding 10,000 selectable rectangles. The ratio runs
// take turns between the two sides frame by frame, so that the load of a
// shared machine falls on both alike.
#include <benchmark/benchmark.h>

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QApplication>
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

void BuildProject(int count = kSide * kSide) {
    QuarvelindData_Release();
    QuarvelindData_Init();
    layout::g_pProjectData = GetProjectData();
    layout::g_pConfigData = GetConfigData();
    layout::g_pRuntimeData = GetRuntimeData();
    layout::g_pConstantData = GetConstantData();
    auto* s = new CSender;
    s->SetPortCount((count + kPerPort - 1) / kPerPort);
    s->SetCanvasSize(QSize(kSide * kCabinet, (count + kSide - 1) / kSide * kCabinet));
    GetProjectData()->AddSender(s);
    for (int i = 0; i < count; ++i) {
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
    void Fill(int count = kSide * kSide) {
        // As the canvas does: items still waiting to be polished make each
        // deletion search the scene's polish list, quadratic in the items.
        QMetaObject::invokeMethod(&scene, "_q_polishItems", Qt::DirectConnection);
        scene.clear();
        for (int i = 0; i < count; ++i) {
            auto* r = new QGraphicsRectItem(0, 0, kCabinet, kCabinet);
            r->setPos((i % kSide) * kCabinet, (i / kSide) * kCabinet);
            r->setBrush(QColor(20, 40, 200));
            r->setFlag(QGraphicsItem::ItemIsSelectable);
            scene.addItem(r);
        }
    }
    // The canvas's shape in bare items: per cabinet a movable, selectable
    // rectangle and a line item to the one before it, the lines under a
    // hidden holder added after the rectangles. What Qt alone costs for it.
    void FillLinked(int count) {
        QMetaObject::invokeMethod(&scene, "_q_polishItems", Qt::DirectConnection);
        scene.clear();
        auto* layer = new QGraphicsRectItem;
        auto* holder = new QGraphicsRectItem(layer);
        holder->setFlag(QGraphicsItem::ItemHasNoContents);
        holder->hide();
        QGraphicsRectItem* previous = nullptr;
        for (int i = 0; i < count; ++i) {
            auto* r = new QGraphicsRectItem(0, 0, kCabinet, kCabinet);
            r->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable |
                        QGraphicsItem::ItemSendsGeometryChanges);
            r->setZValue(1);
            r->setPos((i % kSide) * kCabinet, (i / kSide) * kCabinet);
            r->setBrush(QColor(20, 40, 200));
            scene.addItem(r);
            if (previous && i % kPerPort != 0) {
                auto* l = new QGraphicsLineItem(QLineF(previous->sceneBoundingRect().center(),
                                                       r->sceneBoundingRect().center()));
                l->setFlags(QGraphicsItem::ItemIsFocusable |
                            QGraphicsItem::ItemSendsGeometryChanges |
                            QGraphicsItem::ItemHasNoContents);
                l->setZValue(1);
                l->setParentItem(holder);
            }
            previous = r;
        }
        scene.addItem(layer);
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

// Goal: a rebuild within 3 times the creation of as many bare rectangles
// as there are cabinets; beside it the canvas's shape in bare items.
void BM_RebuildRatio(benchmark::State& state) {
    const int count = int(state.range(0));
    BuildProject(count);
    CTilesViewArea view(nullptr);
    SBare bare, linked;
    double canvas = 0, reference = 0, shape = 0;
    for (auto _ : state) {
        canvas += Seconds([&] { view.UpdataFromTile(0x4000); });
        reference += Seconds([&] { bare.Fill(count); });
        shape += Seconds([&] { linked.FillLinked(count); });
    }
    state.counters["cabinets"] = count;
    state.counters["canvas_ms"] = 1e3 * canvas / double(state.iterations());
    state.counters["ratio"] = canvas / reference;
    // The same shape in bare items against the bare rectangles, and the
    // canvas against that shape.
    state.counters["shape_ratio"] = shape / reference;
    state.counters["canvas_to_shape"] = canvas / shape;
}

// A left click at a point of the view where no item lies.
void ClickEmpty(QGraphicsView& view) {
    const QPoint at = view.mapFromScene(QPointF(10000, 3000));
    QWidget* vp = view.viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
}

void SelectAllBare(QGraphicsScene& scene) {
    for (QGraphicsItem* item : scene.items()) item->setSelected(true);
}

// Goal: select-all, deselect and a click on the empty canvas each within 5
// times the same on a bare view.
void BM_SelectionRatio(benchmark::State& state) {
    BuildProject();
    CTilesViewArea view(nullptr);
    view.UpdataFromTile(0x4000);
    Prepare(view);
    SBare bare;
    bare.Fill();
    Prepare(bare.view);
    double select[2] = {0, 0}, deselect[2] = {0, 0}, click[2] = {0, 0};
    for (auto _ : state) {
        select[0] += Seconds([&] { view.SelectAllItem(); });
        select[1] += Seconds([&] { SelectAllBare(bare.scene); });
        deselect[0] += Seconds([&] { view.scene()->clearSelection(); });
        deselect[1] += Seconds([&] { bare.scene.clearSelection(); });
        view.SelectAllItem();
        SelectAllBare(bare.scene);
        click[0] += Seconds([&] { ClickEmpty(view); });
        click[1] += Seconds([&] { ClickEmpty(bare.view); });
        if (!view.scene()->selectedItems().isEmpty() || !bare.scene.selectedItems().isEmpty())
            state.SkipWithError("a click left cabinets selected");
    }
    const double n = double(state.iterations());
    state.counters["select_ms"] = 1e3 * select[0] / n;
    state.counters["select_ratio"] = select[0] / select[1];
    state.counters["deselect_ratio"] = deselect[0] / deselect[1];
    state.counters["click_ms"] = 1e3 * click[0] / n;
    state.counters["click_ratio"] = click[0] / click[1];
}

}  // namespace

BENCHMARK(BM_SelectionRatio)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PanZoomRatio)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_RebuildRatio)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CanvasRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRectsCreate)->Unit(benchmark::kMillisecond);
// The same frames on both sides.
BENCHMARK(BM_CanvasPanZoom)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_BarePanZoom)->Unit(benchmark::kMillisecond)->Iterations(200);

FENX_BENCH_MAIN()
