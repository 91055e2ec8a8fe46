// The 9929 16-to-16 calculations that cost most: the light model over all
// 65536 codes of a 768-slot scan mode, the float method over the 65536
// levels, and the 24-bit Nuvalo combination search over 2^18 candidates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "TestData9929.h"

namespace {

constexpr int kSlots = 8;
constexpr int kSubFrames = 96;  // 768 slots

// Bits 15..9 in the first seven slots, the last slot cycling through 8..0.
struct Mode768 {
    std::vector<int32_t> bits;
    ntmodext mode{};
    Mode768() {
        for (int r = 0; r < kSubFrames; ++r) {
            for (int s = 0; s < kSlots - 1; ++s) bits.push_back(15 - s);
            bits.push_back(8 - r % 9);
        }
        mode.nT = mode.nT2 = kSlots;
        mode.nSub = kSubFrames;
        mode.nHighBits = kSlots - 1;
        mode.pBitTbl = bits.data();
        mode.pOeCalc = mode.pOeCalc3lv = Widths;
    }
    // Widths halve from the top bit; the lowest slots keep a floor of 2.
    static int Widths(int, int, int, double, int32_t* table, ntmodext* m, int32_t*) {
        const int plane = m->nT * m->nSub;
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < plane; ++i) {
                const int b = m->pBitTbl[i];
                table[c * plane + i] = b >= 2 ? 1 << (b - 6 > 1 ? b - 6 : 1) : 2;
            }
        return 0;
    }
};

void BM_LightModel16t16(benchmark::State& state) {
    Mode768 m;
    for (auto _ : state) {
        calc_16T16_9929_new_v2_2(&m.mode, 0, 0, 0, 1.0, 0.5, 0.25, 0.125, t_16t16,
                                 t_tbl_16t16_delta, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}

void BM_FloatMethod16t16(benchmark::State& state) {
    Mode768 m;
    auto work = std::make_unique<new16t16tmp>();
    for (auto _ : state) {
        calc_16T16_9929_float(&m.mode, work.get(), 0, 0, 0, 1.0, 0.5, 0, 0, t_16t16,
                              t_tbl_16t16_delta, 0, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}

void BM_Nuvalo24BitSearch(benchmark::State& state) {
    // 64 steps, 18 single-bit weights and their on-top lights.
    std::vector<double> levels(64), w1(18), w2(19);
    std::vector<int32_t> codes(64);
    for (int k = 0; k < 64; ++k) {
        levels[k] = 1024.0 * k;
        codes[k] = k << 18;
    }
    for (int k = 0; k < 18; ++k) w1[k] = 8000.0 * (k + 1) / (18 * 19 / 2.0) * 0.5;
    w2[0] = 100;
    for (int k = 0; k < 18; ++k) w2[k + 1] = 100 + w1[k];
    new16t16tmp& w = new16t16tmpmem_2;
    for (auto _ : state) {
        calc_16T16_9929_Nuvalo(&w, 64, levels.data(), codes.data(), 18, w1.data(), w2.data(), w.w1,
                               w.w2, w.level_hicode, w.level_level, w.sample_hicode, w.sample_rest,
                               w.sample_step, w.bucket1_code, w.bucket1_sum, w.bucket2_code,
                               w.bucket2_sum, w.table1_code, w.table1_sum, w.table2_code,
                               w.table2_sum, w.nuvalo_spare, nullptr, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2 * (1 << 18));
}

// Reference: one addition per slot for each of the 65536 codes, the least
// any light model of 768 slots does.
void BM_BareSlotSums(benchmark::State& state) {
    std::vector<int32_t> widths(kSlots * kSubFrames, 3);
    std::vector<double> out(65536);
    for (auto _ : state) {
        for (int c = 0; c < 65536; ++c) {
            long long s = 0;
            for (int32_t v : widths) s += v & c;
            out[c] = static_cast<double>(s);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}

BENCHMARK(BM_LightModel16t16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatMethod16t16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nuvalo24BitSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSlotSums)->Unit(benchmark::kMillisecond);

}  // namespace

FENX_BENCH_MAIN()
