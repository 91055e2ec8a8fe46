// The gamma tables of every chip the calculator knows, and the system's own
// curves; the PQ (HDR) tables beside the HLG tables of the same size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "BenchSupport.h"
#include "CNSGammaTableLib.h"
#include "GammaTableCalculator.h"
#include "HWParamRcvGeneral.h"

namespace {

// Standard output goes nowhere while a run lasts: some vendor libraries
// print a line on every call, which would be timed with the table.
class CQuietStdout {
public:
    CQuietStdout() {
        std::fflush(stdout);
        m_saved = dup(1);
        const int none = open("/dev/null", O_WRONLY);
        if (none >= 0) {
            dup2(none, 1);
            close(none);
        }
    }
    ~CQuietStdout() {
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, 1);
            close(m_saved);
        }
    }
    CQuietStdout(const CQuietStdout&) = delete;
    CQuietStdout& operator=(const CQuietStdout&) = delete;

private:
    int m_saved = -1;
};

// Two settings taken in turn (gamma and grey depth differ), and the tables
// the process remembers forgotten before each call, so that each call
// computes its table rather than find one already computed.
// The chip-library object a row needs, or null for a row that needs none.
using LibraryOf = const void* (*)(CHWParamRcvGeneral&);

const void* SC6660Of(CHWParamRcvGeneral& p) {
    return p.GetSC6660Lib();
}
const void* SC6618Of(CHWParamRcvGeneral& p) {
    return p.GetSC6618Lib();
}
const void* SC6618MultiOf(CHWParamRcvGeneral& p) {
    return p.GetSC6618MultiLib();
}
const void* AXS6018Of(CHWParamRcvGeneral& p) {
    return p.GetAXS6018Lib();
}

// The settings a row's chip needs before its table is asked for.
using PrepareFor = void (*)(CHWParamRcvGeneral&);

// A CNS 7153 chip: only for it does the calculation call the CNS library.
void CNSChip(CHWParamRcvGeneral& p) {
    p.SetChipType(206);
}

template <void (CGammaTableCalculator::*Table)(), LibraryOf Library = nullptr,
          PrepareFor Prepare = nullptr>
void BM_Gamma(benchmark::State& state) {
    CHWParamRcvGeneral first;
    CHWParamRcvGeneral second;
    if constexpr (Prepare != nullptr) {
        Prepare(first);
        Prepare(second);
    }
    second.m_gamma = first.m_gamma + 0.3;
    const uint8_t gray = first.GetGrayLevel();
    second.SetGrayLevel(uint8_t(gray > 0 ? gray - 1 : gray + 1));
    CGammaTableCalculator a(&first);
    CGammaTableCalculator b(&second);
    CGammaTableCalculator* calc = &a;
    CQuietStdout quiet;
    for (auto _ : state) {
        CGammaTableCalculator::ForgetRememberedTables();
        (calc->*Table)();
        benchmark::ClobberMemory();
        calc = calc == &a ? &b : &a;
    }
    // A row whose chip library is absent measured nothing, or the standard
    // table that stands in for it: it says so.
    if (Library && !Library(first))
        state.SetLabel("nothing ran: no chip library object is bound, the call returns at once");
    else if (!first.m_bChipLibFresh || !second.m_bChipLibFresh)
        state.SetLabel("nothing of the chip library ran (absent); the standard table stood in");
    else if (first.IsGammaFallback() || second.IsGammaFallback())
        state.SetLabel("the chip's calculation gave no table; the standard table stood in");
}

#define FENX_GAMMA(fn) \
    BENCHMARK(BM_Gamma<&CGammaTableCalculator::fn>)->Name(#fn)->Unit(benchmark::kMicrosecond)
#define FENX_GAMMA_LIB(fn, lib) \
    BENCHMARK(BM_Gamma<&CGammaTableCalculator::fn, &lib>)->Name(#fn)->Unit(benchmark::kMicrosecond)

// The CNS library is the project's own (Toneplate, built into the chip-data
// folder beside the benchmarks): a row that cannot load it measured the
// standard table instead, and fails the program.
void BM_CNSGamma(benchmark::State& state) {
    {
        CCNSGammaTableLib lib;
        if (!lib.m_bLoaded) {
            state.SkipWithError(
                "the CNS library ChipData/cks/libToneplate.so beside the program could not be "
                "loaded: nothing measured");
            return;
        }
    }
    BM_Gamma<&CGammaTableCalculator::CalGammaTableForCNSChip, nullptr, &CNSChip>(state);
}

FENX_GAMMA(CalGamaTable);
FENX_GAMMA(Cal10BitGamaTable);
FENX_GAMMA(Cal12BitGamaTable);
FENX_GAMMA(CalHDR8bitGamaTable);
FENX_GAMMA(CalHLG8bitGamaTable);
FENX_GAMMA(CalHDR10bitGamaTable);
FENX_GAMMA(CalHLG10bitGamaTable);
FENX_GAMMA(CalHDR12bitGamaTable);
FENX_GAMMA(CalHLG12bitGamaTable);
FENX_GAMMA(CalGammaTableForICN2053);
FENX_GAMMA(Cal10bitGammaTableForICN2053);
FENX_GAMMA(Cal12bitGammaTableForICN2053);
FENX_GAMMA(CalGammaTableForICN2055);
FENX_GAMMA(Cal10bitGammaTableForICN2055);
FENX_GAMMA(Cal12bitGammaTableForICN2055);
FENX_GAMMA(CalGammaTableForICN2112);
FENX_GAMMA(Cal10bitGammaTableForICN2112);
FENX_GAMMA(Cal12bitGammaTableForICN2112);
FENX_GAMMA(CalGammaTableForFM6565);
BENCHMARK(BM_CNSGamma)->Name("CalGammaTableForCNSChip")->Unit(benchmark::kMicrosecond);
FENX_GAMMA(CalGammaTableForHX8864);
FENX_GAMMA_LIB(CalGammaTableForSC6660, SC6660Of);
FENX_GAMMA_LIB(CalGammaTableForSC6618, SC6618Of);
FENX_GAMMA_LIB(CalGammaTableForSC6618Multi, SC6618MultiOf);
FENX_GAMMA_LIB(CalGammaTableForAXS6018, AXS6018Of);

}  // namespace

FENX_BENCH_MAIN()
