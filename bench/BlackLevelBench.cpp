// One full black-level search (calcBlack) on a 9929 at 320 sub-frame
// periods and 64 scan lines, and on a 9935 version 9, beside one step of it
// (the scan-mode table, the OE calculation and the field count once).
#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchSupport.h"
#include "BlackLevel.h"
#include "ExplainData.h"
#include "NeighbourServices.h"
#include "ScanModes.h"
#include "configDLL6619.h"

namespace {

struct Chip {
    const char* name;
    int chip, version;
    double (*clocks)();
};

const Chip kChips[] = {{"9929", 4, 0, BlackClocks9929}, {"9935v9", 8, 9, BlackClocks9935v9}};

// A decoded image: 64 scan lines, shift length 32; the 9929 shows its
// sequence of 64 sub-frames five times a field (320 periods).
bool Prepare(const Chip& c) {
    iniDLL6619(c.chip);
    std::memset(usMain, 0, sizeof(usMain));
    bLoad = 1;
    m_nVersionID = c.version;
    usMain[0] = 0x8044;
    usMain[1020] = static_cast<uint16_t>(c.version << 8);
    usMain[9] = static_cast<uint16_t>(63 << 8);
    usMain[10] = 1;
    if (ExplainData() != 0 || m_nResultNum <= 0 || m_nScan != 64) return false;
    if (c.chip == 4) {
        m_DefaultPara.nRepeatNum = 5;
        m_DefaultPara.nSubFrameNum = 64;
    }
    return true;
}

// The chip the run names, as its label, prepared; null, and the run
// skipped, when it cannot be.
const Chip* Start(benchmark::State& state) {
    const Chip& c = kChips[state.range(0)];
    state.SetLabel(c.name);
    if (Prepare(c)) return &c;
    state.SkipWithError("image not built");
    return nullptr;
}

void BM_BlackSearch(benchmark::State& state) {
    const Chip* c = Start(state);
    if (!c) return;
    for (auto _ : state) benchmark::DoNotOptimize(calcBlack());
}

void BM_BlackStep(benchmark::State& state) {
    const Chip* c = Start(state);
    if (!c) return;
    int count = 0;
    uint32_t t32[128];
    uint16_t t16[256];
    unsigned char bytes[512];
    for (auto _ : state) {
        calcRefreshRate(m_nShiftLen, m_nScan, Tsclk, dFrequence, g_dT1, g_dT2, m_nFieldFrequence);
        GetOEArray(-1, nullptr, &count, t32, t16, bytes);
        benchmark::DoNotOptimize(c->clocks());
    }
}

BENCHMARK(BM_BlackSearch)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlackStep)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace

FENX_BENCH_MAIN()
