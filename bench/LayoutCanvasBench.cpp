// The layout canvas with 10,000 cabinets: a rebuild from the project against
// creating as many bare rectangles and against the canvas's shape in bare Qt
// items; pan and zoom at zoom 0.1, 0.3 and 1.0 against the same picture drawn
// by plain Qt items; select-all, deselect and clicks on the empty canvas and
// on a cabinet with everything selected, each against a bare graphics view
// holding as many selectable rectangles. The ratio runs take turns between
// the two sides frame by frame, so that the load of a shared machine falls
// on both alike.
#include <benchmark/benchmark.h>

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QApplication>
#include <QScrollBar>
#include <chrono>
#include <functional>
#include <memory>

#include "BenchSupport.h"
#include "ConfigData.h"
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
    // The grid of the cabinet size and every cabinet's number shown, as in
    // the picture the reference draws.
    GetConfigData()->SetShowGrid(true);
    GetConfigData()->SetShowTileSort(true);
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

// The picture the canvas shows, drawn by plain Qt items in a view with
// antialiasing on: each cabinet a rectangle in its port's colour with its
// frame and its number, a line from the cabinet before it in the chain, and
// the dashed one-pixel grid of the cabinet size over the whole canvas.
struct SPicture {
    QGraphicsScene scene{0, 0, 32768, 16384};
    QGraphicsView view{&scene};
    explicit SPicture(int count) {
        view.setRenderHint(QPainter::Antialiasing);
        const QPen frame(QColor(180, 200, 165), 0);
        const QPen link(QColor(250, 250, 160), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        QPen grid(QColor(130, 130, 130), 0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
        grid.setDashPattern({2, 2, 2, 2});
        QFont font;
        font.setPointSize(kCabinet / 8);
        const int w = kSide * kCabinet, h = (count + kSide - 1) / kSide * kCabinet;
        auto* canvas = scene.addRect(0, 0, w, h, QPen(QColor(45, 45, 45)), QColor(45, 45, 45));
        canvas->setZValue(100);
        for (int y = kCabinet; y < h; y += kCabinet)
            scene.addLine(QLineF(0, y, w - 1, y), grid)->setZValue(100);
        for (int x = kCabinet; x < w; x += kCabinet)
            scene.addLine(QLineF(x, 0, x, h - 1), grid)->setZValue(100);
        QPointF previous;
        for (int i = 0; i < count; ++i) {
            auto* r = new QGraphicsRectItem(0, 0, kCabinet, kCabinet);
            r->setPos((i % kSide) * kCabinet, (i / kSide) * kCabinet);
            r->setPen(frame);
            r->setBrush(QColor(20, 40, 200));
            r->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
            r->setZValue(200);
            auto* number = new QGraphicsSimpleTextItem(QString::number(i % kPerPort + 1), r);
            number->setFont(font);
            number->setBrush(QColor(250, 250, 160));
            number->setPos((kCabinet - number->boundingRect().width()) / 2,
                           (kCabinet - number->boundingRect().height()) / 2);
            scene.addItem(r);
            const QPointF centre = r->sceneBoundingRect().center();
            if (i % kPerPort != 0) scene.addLine(QLineF(previous, centre), link)->setZValue(200);
            previous = centre;
        }
    }
};

// One frame: scroll a step, zoom in or out a step around the zoom, repaint.
void Frame(QGraphicsView& view, int i) {
    view.horizontalScrollBar()->setValue((i % 20) * 40);
    const double f = i % 2 ? 1.2 : 1 / 1.2;
    view.scale(f, f);
    // The grab paints every visible item, as a frame on screen does.
    benchmark::DoNotOptimize(view.viewport()->grab());
}

void Prepare(QGraphicsView& view, double zoom = 0.1) {
    view.resize(1200, 700);
    view.show();
    view.setTransform(QTransform::fromScale(zoom, zoom));
    // Both views from the scene's origin, where at zoom 0.1 every cabinet is
    // in sight and at zoom 1.0 the same few hundred whatever the wall.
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

// The same picture in plain Qt items.
void BM_PicturePanZoom(benchmark::State& state) {
    SPicture picture(kSide * kSide);
    Prepare(picture.view);
    int i = 0;
    for (auto _ : state) Frame(picture.view, i++);
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Goal: the canvas's frame rate at least 0.8 of the same picture's in plain
// Qt items, at the zoom (in hundredths) and the wall's size given.
void BM_PanZoomRatio(benchmark::State& state) {
    const int count = int(state.range(0));
    const double zoom = double(state.range(1)) / 100;
    BuildProject(count);
    CTilesViewArea view(nullptr);
    view.UpdataFromTile(0x4000);
    Prepare(view, zoom);
    SPicture picture(count);
    Prepare(picture.view, zoom);
    double canvas = 0, reference = 0;
    int i = 0;
    for (auto _ : state) {
        canvas += Seconds([&] { Frame(view, i); });
        reference += Seconds([&] { Frame(picture.view, i); });
        ++i;
    }
    state.counters["cabinets"] = count;
    state.counters["zoom"] = zoom;
    state.counters["canvas_ms"] = 1e3 * canvas / i;
    state.counters["reference_ms"] = 1e3 * reference / i;
    state.counters["ratio"] = reference / canvas;
    state.counters["goal"] = 0.8;
}

// Goal: a rebuild within 1.5 times the canvas's shape in bare Qt items
// (cabinets and their link line items as the canvas makes them); beside it
// the rebuild against as many bare rectangles.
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
    state.counters["goal_to_shape"] = 1.5;
}

// A left click at a scene point.
void ClickAt(QGraphicsView& view, QPointF point) {
    const QPoint at = view.mapFromScene(point);
    QWidget* vp = view.viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
}

// Where no item lies.
void ClickEmpty(QGraphicsView& view) {
    ClickAt(view, QPointF(10000, 3000));
}

// On the middle of a cabinet of the wall.
void ClickCabinet(QGraphicsView& view) {
    ClickAt(view, QPointF(10 * kCabinet + kCabinet / 2, 20 * kCabinet + kCabinet / 2));
}

void SelectAllBare(QGraphicsScene& scene) {
    for (QGraphicsItem* item : scene.items()) item->setSelected(true);
}

// Goal: select-all, deselect and a click on the empty canvas or on one
// cabinet with all selected each within 5 times the same on a bare view.
void BM_SelectionRatio(benchmark::State& state) {
    BuildProject();
    CTilesViewArea view(nullptr);
    view.UpdataFromTile(0x4000);
    Prepare(view);
    SBare bare;
    bare.Fill();
    Prepare(bare.view);
    double select[2] = {0, 0}, deselect[2] = {0, 0}, click[2] = {0, 0}, cabinet[2] = {0, 0};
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
        view.SelectAllItem();
        SelectAllBare(bare.scene);
        cabinet[0] += Seconds([&] { ClickCabinet(view); });
        cabinet[1] += Seconds([&] { ClickCabinet(bare.view); });
        if (view.scene()->selectedItems().size() != 1 || bare.scene.selectedItems().size() != 1)
            state.SkipWithError("a click on a cabinet did not leave it alone selected");
        view.scene()->clearSelection();
        bare.scene.clearSelection();
    }
    const double n = double(state.iterations());
    state.counters["select_ms"] = 1e3 * select[0] / n;
    state.counters["select_ratio"] = select[0] / select[1];
    state.counters["deselect_ratio"] = deselect[0] / deselect[1];
    state.counters["click_ms"] = 1e3 * click[0] / n;
    state.counters["click_ratio"] = click[0] / click[1];
    state.counters["cabinet_click_ms"] = 1e3 * cabinet[0] / n;
    state.counters["cabinet_click_ratio"] = cabinet[0] / cabinet[1];
}

}  // namespace

// Twenty rounds: the bare view's clicks take a few milliseconds, and on a
// loaded machine five of them let one stall decide the ratio.
BENCHMARK(BM_SelectionRatio)->Unit(benchmark::kMillisecond)->Iterations(20);
// Zoom 0.1, 0.3 and 1.0 at 10,000 cabinets; at zoom 1.0 also 5,000 and
// 20,000 with the same cabinets in view, so that a frame's cost shows
// whether it follows the wall or what is in view.
BENCHMARK(BM_PanZoomRatio)
    ->Args({10000, 10})
    ->Args({10000, 30})
    ->Args({10000, 100})
    ->Args({5000, 100})
    ->Args({20000, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(BM_RebuildRatio)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CanvasRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRectsCreate)->Unit(benchmark::kMillisecond);
// The same frames on both sides.
BENCHMARK(BM_CanvasPanZoom)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_PicturePanZoom)->Unit(benchmark::kMillisecond)->Iterations(200);

FENX_BENCH_MAIN()
