// Rendering the chromaticity chart's background slots at 450 x 500 beside a
// bare loop that makes the same inside test per pixel of the outline's
// bounding box and writes rows into a raw buffer. Goal: within 1.5 times
// (the ratio row).
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "BenchSupport.h"
#include "ChromaGamutInterpolation.h"
#include "ChromaticityDlgWnd.h"

namespace {

constexpr int kWidth = 450, kHeight = 500;

void RenderSlots(CChromaticityDlgWnd& chart) {
    for (int slot = 0; slot < 5; ++slot) chart.SetWndData(slot, kWidth, kHeight);
}

// The same vertex snap and even-odd rule over the same box, rows written
// through scanLine with one colour.
void BareLoop(const QVector<QPointF>& poly, QImage& image) {
    const int n = poly.size();
    std::vector<float> xs(n), ys(n);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < n; ++i) {
        xs[i] = static_cast<float>(poly[i].x());
        ys[i] = static_cast<float>(poly[i].y());
    }
    // The render's box: the locus in bitmap geometry (margins 15 and 16,
    // scale 520 at this size).
    const int xm = kWidth / 30, ym = kHeight / 30;
    const int scale = static_cast<int>(std::min((kWidth - 2 * xm) / 0.8, (kHeight - 2 * ym) / 0.9));
    const CChromaGamutInterpolation locus;
    for (const QPointF& v : *locus.GetQPointFData()) {
        minX = std::min(minX, static_cast<float>(xm + v.x() * scale));
        maxX = std::max(maxX, static_cast<float>(xm + v.x() * scale));
        minY = std::min(minY, static_cast<float>(kHeight - ym - v.y() * scale));
        maxY = std::max(maxY, static_cast<float>(kHeight - ym - v.y() * scale));
    }
    image.fill(0);
    for (int y = std::max(0, static_cast<int>(std::ceil(minY)));
         y <= std::min(kHeight - 1, static_cast<int>(maxY)); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = std::max(0, static_cast<int>(std::ceil(minX)));
             x <= std::min(kWidth - 1, static_cast<int>(maxX)); ++x) {
            const float px = static_cast<float>(x), py = static_cast<float>(y);
            bool inside = false;
            for (int i = 0; i < n && !inside; ++i)
                inside = std::fabs(px - xs[i]) < 0.0001f && std::fabs(py - ys[i]) < 0.0001f;
            if (!inside)
                for (int i = 0, j = n - 1; i < n; j = i++)
                    if (((py > ys[i] && py <= ys[j]) || (py > ys[j] && py <= ys[i])) &&
                        (px >= xs[i] || px >= xs[j]) &&
                        px > xs[i] + (py - ys[i]) / (ys[j] - ys[i]) * (xs[j] - xs[i]))
                        inside = !inside;
            if (inside) row[x] = 0xFFFFFFFFu;
        }
    }
}

CChromaticityDlgWnd& Chart() {
    static CChromaticityDlgWnd* chart = [] {
        auto* c = new CChromaticityDlgWnd;
        c->SetSize(kWidth, kHeight);
        return c;
    }();
    return *chart;
}

void BM_RenderSlots(benchmark::State& state) {
    for (auto _ : state) RenderSlots(Chart());
}

void BM_BareInsideLoop(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (auto _ : state)
        for (int slot = 0; slot < 5; ++slot) {
            BareLoop(Chart().LocusPixels(), image);
            benchmark::DoNotOptimize(image.constBits());
        }
}

template <class F>
double Best(F f) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// The two side by side, each the best of five runs: the ratio the goal is
// about, measured on the same machine moment.
void BM_SlotsToBareRatio(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    double render = 0, bare = 0;
    for (auto _ : state) {
        render = Best([] { RenderSlots(Chart()); });
        bare = Best([&] {
            for (int slot = 0; slot < 5; ++slot) BareLoop(Chart().LocusPixels(), image);
        });
    }
    state.counters["render_ms"] = render * 1e3;
    state.counters["bare_ms"] = bare * 1e3;
    state.counters["ratio"] = render / bare;
}

}  // namespace

BENCHMARK(BM_RenderSlots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareInsideLoop)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SlotsToBareRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

FENX_BENCH_MAIN()
