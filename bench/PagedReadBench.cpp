// Multi-page card reads over the Z family's TCP link on a clean network, to
// the simulated Z sender: erased pages (all alike, each page's answer equal
// to the one before) and a card image of pages that differ but that every
// card holds alike (each page's answer equal to the same page's of the card
// read before, as in a connection save's read-back). Each row prints its
// time beside the floor the link's pacing gives (one command every 6 ms),
// the commands the simulator counted and the time a page. The erased read's
// goal: within 1.2 times what it took before the TCP link read a page equal
// to the one before once more (2.2 to 2.3 s for 128 pages, 17 ms a page, at
// a load of 30 on 15 cores). Run inside a loopback-only network namespace.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "DeviceManager.h"
#include "HwReceiverInfo.h"
#include "IReceiverOP.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "SimulatedSender.h"
#include "SimulatedZSender.h"
#include "TestEnv.h"

namespace {

using Clock = std::chrono::steady_clock;
using fenxtest::CSimulatedSender;

constexpr double kCommandsPerSecond = 1000.0 / 6.0;
// One request reads 1 KiB (four flash pages).
constexpr int kPageBytes = 1024;
constexpr int kCards = 8;

using benchsupport::Seconds;

// The simulated Z sender with its cards of 32 x 32 pixels.
fenxtest::CSimulatedSender::SOptions CardsOptions() {
    CSimulatedSender::SOptions o;
    o.cardsPerPort = kCards;
    o.cardWidth = 32;
    o.cardHeight = 32;
    return o;
}

void Report(benchmark::State& state, double seconds, size_t commands, int pages) {
    benchsupport::ReportToFloor(state, seconds, commands, kCommandsPerSecond);
    state.counters["ms_per_page"] = pages ? 1000.0 * seconds / pages : 0.0;
}

void Fail(benchmark::State& state, const std::string& error) {
    static std::string why;
    why = error;
    state.SkipWithError(why.c_str());
}

// Argument: the pages read from card 0's erased sector 0x20.
void BM_ErasedPagesRead(benchmark::State& state) {
    const int pages = int(state.range(0));
    benchsupport::SSimulatedZSender z(CardsOptions());
    if (!z.why.empty()) return Fail(state, z.why);
    IReceiverOP* op = z.m->GetReceiverOP();
    std::vector<unsigned char> buf(size_t(pages) * kPageBytes);
    double seconds = 0;
    size_t commands = 0;
    for (auto _ : state) {
        const size_t before = z.sim->Requests();
        const auto t0 = Clock::now();
        const uint64_t rc =
            op->ReadFlashToBuffer(0, 0, 0, 0x20, 0, uint32_t(buf.size()), buf.data());
        seconds = Seconds(t0);
        commands = z.sim->Requests() - before;
        state.SetIterationTime(seconds);
        if (rc != RC_OK) return Fail(state, "the read failed (" + std::to_string(rc) + ")");
        if (std::string(buf.begin(), buf.end()) != z.sim->CardFlash(0, 0, 0x2000, buf.size()))
            return Fail(state, "the read took other bytes");
    }
    Report(state, seconds, commands, pages);
}

// Argument: the pages of the image each of the eight cards holds.
void BM_SameImageOnEveryCard(benchmark::State& state) {
    const int pages = int(state.range(0));
    benchsupport::SSimulatedZSender z(CardsOptions());
    if (!z.why.empty()) return Fail(state, z.why);
    IReceiverOP* op = z.m->GetReceiverOP();
    std::string image(size_t(pages) * kPageBytes, '\0');
    for (size_t i = 0; i < image.size(); ++i) image[i] = char((i * 7 + (i >> 10) * 29) & 0xFF);
    for (int c = 0; c < kCards; ++c) {
        if (op->ClearFlashSector(0, 0, uint16_t(c), 0x20) != RC_OK)
            return Fail(state, "the sector was not erased");
        for (size_t k = 0; k * 256 < image.size(); ++k)
            if (op->Write256BytesToFlashEx(
                    0, 0, c, uint8_t(0x20 + (k >> 8)), uint8_t(k),
                    reinterpret_cast<const unsigned char*>(image.data() + 256 * k)) != RC_OK)
                return Fail(state, "the image was not written");
    }
    std::vector<unsigned char> buf(image.size());
    double seconds = 0;
    size_t commands = 0;
    for (auto _ : state) {
        const size_t before = z.sim->Requests();
        const auto t0 = Clock::now();
        for (int c = 0; c < kCards; ++c) {
            const uint64_t rc =
                op->ReadFlashToBuffer(0, 0, c, 0x20, 0, uint32_t(buf.size()), buf.data());
            if (rc != RC_OK) return Fail(state, "the read failed (" + std::to_string(rc) + ")");
            if (std::string(buf.begin(), buf.end()) != image)
                return Fail(state, "card " + std::to_string(c) + " read other bytes");
        }
        seconds = Seconds(t0);
        commands = z.sim->Requests() - before;
        state.SetIterationTime(seconds);
    }
    Report(state, seconds, commands, pages * kCards);
}

}  // namespace

BENCHMARK(BM_ErasedPagesRead)
    ->Arg(fenxbench::Work(128, 8))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_SameImageOnEveryCard)
    ->Arg(fenxbench::Work(16, 2))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

FENX_BENCH_MAIN()
