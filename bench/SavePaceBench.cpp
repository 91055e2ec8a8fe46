// Saves at the link's pace: a connection save of a wall of cards on the
// simulated Z sender through the logic library (the program's road: the
// sender found, its cards detected, the project's cabinets saved with a
// progress dialog), and a calibration save of 8 cards (896 x 384 pixels,
// 8-bit brightness written page by page) with its read-back through the
// receiver operations. Each row prints its time beside the floor the link's
// pacing gives for the commands it sent (one command every 6 ms: commands
// / 166.7 per second), counted by the simulator in the run, and the
// commands per card; goal: within 1.5 times the floor. The connection save
// also prints the longest time its progress dialog did not rise, and fails
// when it stood still longer than 10 s, also in the short form. The arguments are the number of
// cards (300 for a quick look, 3,000 the real figure) and the ports (0: as many as 125 cards a
// port need; 10 for the wall at the image's limit, 4,342 cards on one sender of 10 ports, whose
// 434 cards a port the bench's even split saves as 4,340). Run inside a loopback-only network
// namespace.
// FENX_BAR_LOG=1 prints each rise of the bar, FENX_SIM_VERBOSE=1 each
// request the simulator takes.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>

#include <QSize>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "CustomMessageBox.h"
#include "DeviceManager.h"
#include "FenxData.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "HwRcvCaliParam.h"
#include "HwReceiverInfo.h"
#include "ICustomProgressbar.h"
#include "IDeviceSet.h"
#include "IReceiverOP.h"
#include "Port.h"
#include "ProgressWatcher.h"
#include "ProjectData.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "S9FloatCoef.h"
#include "Sender.h"
#include "SenderData.h"
#include "SimulatedSender.h"
#include "SimulatedZSender.h"
#include "TestEnv.h"
#include "Tile.h"
#include "TileSet.h"

namespace {

using Clock = std::chrono::steady_clock;
using fenxtest::CSimulatedSender;

// The link sends one command every 6 ms.
constexpr double kCommandsPerSecond = 1000.0 / 6.0;
// At most this many cards on a port of the Z sender (type 40).
constexpr int kCardsPerPort = 125;
// The longest the save's progress dialog may stand still.
constexpr double kLongestStillS = 10.0;

using benchsupport::Seconds;

// A progress dialog: when it rose, and the longest stretch it did not.
class CTimedBar : public ICustomProgressbar {
public:
    CTimedBar() { watcher.rangeEnd = 100; }
    void Start() { m_start = m_last = Clock::now(); }
    double LongestStill() const { return std::max(m_longest, Seconds(m_last)); }
    // The value the bar stood at through its longest still stretch.
    int StillAt() const { return Seconds(m_last) > m_longest ? m_value : m_longestAt; }
    int GetValue() override { return m_value; }
    void SetValue(int v) override {
        if (v > m_value) {
            if (Seconds(m_last) > m_longest) {
                m_longest = Seconds(m_last);
                m_longestAt = m_value;
            }
            m_last = Clock::now();
            if (std::getenv("FENX_BAR_LOG"))
                std::fprintf(stderr, "bar %d at %.1f s\n", v, Seconds(m_start));
        }
        m_value = v;
    }
    void End() override {}
    void SetRangeValue(int) override {}
    void SetVisible(bool) override {}
    bool IsCanceled() override { return false; }
    SProgressWatcherEx2* GetProgressWatcher() override { return &watcher; }
    void SetCancelBtnEnable(bool) override {}
    SProgressWatcherEx2 watcher;

private:
    int m_value = 0;
    int m_longestAt = 0;
    double m_longest = 0;
    Clock::time_point m_last = Clock::now();
    Clock::time_point m_start = m_last;
};

// The simulated Z sender of `ports` of `cardsPerPort` cards of w x h.
fenxtest::CSimulatedSender::SOptions ZOptions(unsigned ports, unsigned cardsPerPort, unsigned w,
                                              unsigned h) {
    CSimulatedSender::SOptions o;
    o.ports = ports;
    o.cardsPerPort = cardsPerPort;
    o.cardWidth = w;
    o.cardHeight = h;
    o.verbose = std::getenv("FENX_SIM_VERBOSE") != nullptr;
    return o;
}

void Report(benchmark::State& state, double seconds, size_t commands, int cards) {
    benchsupport::ReportToFloor(state, seconds, commands, kCommandsPerSecond);
    state.counters["commands_per_card"] = cards ? double(commands) / cards : 0.0;
    state.counters["cards"] = cards;
}

// The connection of every card saved: a port a row of 32 x 32 cabinets.
void BM_ConnectionSave(benchmark::State& state) {
    const int cards = int(state.range(0));
    const int ports =
        state.range(1) > 0 ? int(state.range(1)) : (cards + kCardsPerPort - 1) / kCardsPerPort;
    const int perPort = cards / ports;
    benchsupport::SSimulatedZSender z(ZOptions(unsigned(ports), unsigned(perPort), 32, 32));
    if (!z.Ok()) {
        state.SkipWithError(z.why.c_str());
        return;
    }
    QuarvelindData_Init();
    Devlogic_Init();
    SetDevlogicDeviceManager(nullptr);
    auto* sender = new CSender;
    sender->SetPortCount(ports);
    GetProjectData()->AddSender(sender);
    sender->SetIndex(0);
    sender->SetCanvasSize(QSize(4096, 4096));
    for (int p = 0; p < ports; ++p) {
        CTileSet* set = sender->GetPort(p)->m_portProject.GetTileSet();
        for (int k = 0; k < perPort; ++k) {
            auto* t = new CTile;
            t->SetWidth(32);
            t->SetHeight(32);
            t->SetX(32 * k);
            t->SetY(32 * p);
            set->AddTile(t);
            t->SetConnectionIndex(k, set);
        }
    }
    QStringList texts;
    CCustomMessageBox::SetShowHook([&texts](CCustomMessageBox* box) {
        texts << box->Text();
        box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok);
    });
    std::string error;
    if (g_pSenderData->CopySenderDataFromHw() != 0)
        error = "the sender's record did not reach the sender store";
    else if (g_pReceiverLogic->DetectPortReceiver(0, -1, nullptr) != 0)
        error = "the logic's detection of the cards failed";
    double seconds = 0, still = 0;
    int stillAt = 0;
    size_t commands = 0;
    for (auto _ : state) {
        if (!error.empty()) break;
        CTimedBar bar;
        const size_t before = z.sim->Requests();
        const auto t0 = Clock::now();
        bar.Start();
        const uint32_t rc = g_pReceiverLogic->SavePortConnection(0, -1, &bar, true);
        seconds = Seconds(t0);
        still = bar.LongestStill();
        stillAt = bar.StillAt();
        commands = z.sim->Requests() - before;
        state.SetIterationTime(seconds);
        if (rc != RC_OK)
            error = "the save failed (" + std::to_string(rc) + "), " +
                    std::to_string(g_pReceiverLogic->GetUnsavedRcvCount()) + " cards unsaved";
    }
    // Every card holds what was written: its first EEPROM block (the area).
    for (int p = 0; error.empty() && p < ports; ++p)
        for (int k = 0; error.empty() && k < perPort; ++k) {
            const std::string e = z.sim->CardEeprom(unsigned(p), unsigned(k), 2, 8);
            const unsigned left = unsigned(uint8_t(e[0])) << 8 | uint8_t(e[1]);
            const unsigned right = unsigned(uint8_t(e[4])) << 8 | uint8_t(e[5]);
            if (left != unsigned(32 * k) || right != left + 32)
                error = "card " + std::to_string(k) + " of port " + std::to_string(p) +
                        " does not hold its area";
        }
    for (const std::string& s : z.sim->NotUnderstood())
        if (error.empty()) error = "not understood: " + s.substr(0, 80);
    // A bar that stands still longer looks like a hung save.
    if (error.empty() && still > kLongestStillS) {
        char text[120];
        std::snprintf(text, sizeof text,
                      "the progress stood still %.1f s at %d %% (at most %.0f s)", still, stillAt,
                      kLongestStillS);
        error = text;
    }
    CCustomMessageBox::SetShowHook(nullptr);
    Devlogic_Release();
    QuarvelindData_Release();
    if (!error.empty()) {
        static std::string why;
        why = error;
        state.SkipWithError(why.c_str());
        return;
    }
    Report(state, seconds, commands, cards);
    state.counters["progress_still_s"] = still;
    state.counters["progress_still_at_percent"] = stillAt;
}

// 8 cards, two ports of four, 224 pixels wide: 192 high make a wall of
// 896 x 384.
constexpr unsigned kCaliW = 224, kCaliPorts = 2, kCaliCards = 4;

// Coefficients of the whole wall, each pixel its own.
std::vector<S9FloatCoef> WallCoefs(size_t pixels) {
    std::vector<S9FloatCoef> c(pixels);
    for (size_t i = 0; i < c.size(); ++i)
        for (int e = 0; e < 9; e += 4) c[i][e] = float((i * 7 + size_t(e) * 13) % 256) / 255.0f;
    return c;
}

// Arguments: 0 the save timed, 1 the save then its read-back timed; the
// cards' height (192 the real figure).
void BM_CalibrationSave(benchmark::State& state) {
    const bool readBack = state.range(0) == 1;
    const unsigned cardH = unsigned(state.range(1));
    benchsupport::SSimulatedZSender z(ZOptions(kCaliPorts, kCaliCards, kCaliW, cardH));
    if (!z.Ok()) {
        state.SkipWithError(z.why.c_str());
        return;
    }
    IReceiverOP* op = z.m->GetReceiverOP();
    const int w = int(kCaliW * kCaliCards), h = int(cardH * kCaliPorts);
    std::vector<S9FloatCoef> coefs = WallCoefs(size_t(w) * size_t(h));
    std::string error;
    double seconds = 0;
    size_t commands = 0;
    for (auto _ : state) {
        int ports[kCaliPorts * kCaliCards], cards[kCaliPorts * kCaliCards];
        for (unsigned i = 0; i < kCaliPorts * kCaliCards; ++i) {
            ports[i] = int(i / kCaliCards);
            cards[i] = int(i % kCaliCards);
        }
        if (op->CaliInit(0, w, h, false) != RC_OK ||
            op->CaliSetCoef(0, 0, w, h, coefs.data()) != RC_OK) {
            error = "the coefficients were not taken";
            break;
        }
        SSendOrSaveCaliCoefParam save;
        size_t before = z.sim->Requests();
        auto t0 = Clock::now();
        uint64_t rc = op->SaveCaliCoefToRcv(ports, cards, int(kCaliPorts * kCaliCards), save);
        if (rc != RC_OK) {
            error = "the save failed (" + std::to_string(rc) + ")";
            break;
        }
        if (readBack) {
            // One card a call, its pixels row by row.
            std::vector<S9FloatCoef> back(size_t(kCaliW) * cardH);
            before = z.sim->Requests();
            t0 = Clock::now();
            for (unsigned i = 0; i < kCaliPorts * kCaliCards && error.empty(); ++i) {
                std::fill(back.begin(), back.end(), S9FloatCoef());
                SReadCaliCoefParam read;
                read.pCoef = back.data();
                rc = op->ReadbackCaliCoefFromRcv(&ports[i], &cards[i], 1, read);
                if (rc != RC_OK) error = "the read-back failed (" + std::to_string(rc) + ")";
                const size_t x0 = size_t(cards[i]) * kCaliW, y0 = size_t(ports[i]) * cardH;
                for (size_t j = 0; j < back.size() && error.empty(); ++j)
                    for (int e = 0; e < 9; e += 4)
                        if (std::fabs(back[j][e] -
                                      coefs[(y0 + j / kCaliW) * size_t(w) + x0 + j % kCaliW][e]) >
                            1.0f / 255)
                            error = "card " + std::to_string(i) + " read back other coefficients";
            }
            seconds = Seconds(t0);
            commands = z.sim->Requests() - before;
        } else {
            seconds = Seconds(t0);
            commands = z.sim->Requests() - before;
        }
        state.SetIterationTime(seconds);
    }
    for (const std::string& s : z.sim->NotUnderstood())
        if (error.empty()) error = "not understood: " + s.substr(0, 80);
    if (!error.empty()) {
        static std::string why;
        why = error;
        state.SkipWithError(why.c_str());
        return;
    }
    Report(state, seconds, commands, int(kCaliPorts * kCaliCards));
}

}  // namespace

// The short form saves the small wall twice and the small calibration image:
// every case goes through its road in seconds.
BENCHMARK(BM_ConnectionSave)
    ->Args({300, 0})
    ->Args({fenxbench::Work(3000, 300), 0})
    ->Args({fenxbench::Work(4342, 300), 10})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_CalibrationSave)
    ->Args({0, 24})
    ->Args({1, 24})
    ->Args({0, fenxbench::Work(192, 24)})
    ->Args({1, fenxbench::Work(192, 24)})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

FENX_BENCH_MAIN()
