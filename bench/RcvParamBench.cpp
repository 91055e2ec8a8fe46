// Building the receiving-card parameter image (the ".rcvp" file image) of
// sixty-four configurations in turn, and reading their images back in turn.
#include <benchmark/benchmark.h>

#include <memory>

#include <vector>

#include "BenchSupport.h"
#include "HWParamRcvGeneral.h"

namespace {

// Sixty-four configurations that differ in gamma, grey level, currents and
// the HDR settings of each depth, taken in turn, so no cache of one input's
// work can answer the next call.
constexpr int kInputs = 64;

std::vector<std::unique_ptr<CHWParamRcvGeneral>> Configurations() {
    std::vector<std::unique_ptr<CHWParamRcvGeneral>> all;
    for (int i = 0; i < kInputs; ++i) {
        auto p = std::make_unique<CHWParamRcvGeneral>();
        p->SetGrayLevel(uint8_t(i % 8));
        p->m_gamma = 1.8f + 0.025f * float(i);
        p->CalGamaTable();
        p->SetStartVoidLine(uint8_t(i));
        p->SetVoidLine(uint8_t(i * 3 % 16));
        p->SetRedCurrent(uint8_t(10 + i));
        p->SetGreenCurrent(uint8_t(20 + i));
        p->SetBlueCurrent(uint8_t(30 + i));
        for (SHdrParam* h : {&p->m_hdrParam8, &p->m_hdrParam10, &p->m_hdrParam12}) {
            h->peak = uint32_t(600 + 50 * i);
            h->flagB = uint8_t(i % 3 == 0);
            h->flagC = uint8_t(i % 2);
        }
        all.push_back(std::move(p));
    }
    return all;
}

void BM_ParamImageBuild(benchmark::State& state) {
    const auto params = Configurations();
    std::vector<uint8_t> image(params[0]->GetFileLength(true) + 64);
    size_t k = 0;
    for (auto _ : state) {
        int length = int(image.size());
        if (params[k]->SaveToBuffer(image.data(), length, true) != 0)
            state.SkipWithError("build failed");
        benchmark::DoNotOptimize(image.data());
        benchmark::ClobberMemory();
        k = (k + 1) % params.size();
    }
}

void BM_ParamImageRead(benchmark::State& state) {
    const auto params = Configurations();
    std::vector<std::vector<uint8_t>> images;
    for (const auto& p : params) {
        std::vector<uint8_t> image(p->GetFileLength(true) + 64);
        int length = int(image.size());
        if (p->SaveToBuffer(image.data(), length, true) != 0) {
            state.SkipWithError("build failed");
            return;
        }
        image.resize(size_t(length));
        images.push_back(std::move(image));
    }
    CHWParamRcvGeneral reader;
    size_t k = 0;
    for (auto _ : state) {
        const std::vector<uint8_t>& image = images[k];
        if (reader.LoadFromBuffer(image.data(), uint32_t(image.size()), false) != 0)
            state.SkipWithError("read failed");
        benchmark::ClobberMemory();
        k = (k + 1) % images.size();
    }
    state.counters["image_bytes"] = double(images[0].size());
}

}  // namespace

BENCHMARK(BM_ParamImageBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParamImageRead)->Unit(benchmark::kMicrosecond);

FENX_BENCH_MAIN()
