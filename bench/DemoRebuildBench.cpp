// Rebuilding the demo cards from the project's cabinets (2,500 to 20,000
// cabinets on the four ports of the demo sender), with the ports' sets in
// order and, at 20,000, put back out of order before every rebuild; beside
// a plain loop doing the work the rebuild cannot avoid: one card record and
// one soft-edge buffer for each cabinet. Then the monitoring tips of the
// same cabinets as cards (one cycle of the tip job) at 10,000 and 20,000.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "DemoReceiverData.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "FenxData.h"
#include "HwReceiverInfo.h"
#include "SenderLogic.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"
#include "TipDataSender.h"
#include "Monitor/MonitorDetectData.h"
#include "Monitor/MonitorInterfaceData.h"
#include "Monitor/MonitorRcvShowData.h"
#include "Monitor/MonitorTipsData.h"
#include "Monitor/MonitorWarningData.h"
#include "RuntimeData.h"

namespace {

constexpr int kPorts = 4;

void BuildDemoProject(int cabinets) {
    Devlogic_Release();
    QuarvelindData_Release();
    QuarvelindData_Init();
    Devlogic_Init();
    CProjectData* p = GetProjectData();
    p->SetDemoModeEnable(true);
    p->SetDemoSenderType(16);  // four ports
    auto* sender = new CSender;
    sender->SetPortCount(kPorts);
    p->AddSender(sender);
    g_pSenderLogic->InitDemoData();
    SMD5 type;
    type.FromString("0123456789abcdef0123456789abcdef");
    const int perPort = cabinets / kPorts;
    for (int port = 0; port < kPorts; ++port) {
        SAddTileInfo info;
        info.senderId = sender->GetId();
        info.portIndex = port;
        info.x = 0;
        info.y = port * 100 * 64;
        info.columns = 25;
        info.rows = perPort / 25;
        info.tileWidth = info.tileHeight = 64;
        info.tileType = type;
        sender->GetPort(port)->m_portProject.AddTile(info);
        sender->GetPort(port)->m_portProject.GetTileSet()->AutoConnection(
            enAutoNumberRowsFromTopLeft, 0);
    }
}

void BM_DemoRebuild(benchmark::State& state) {
    BuildDemoProject(int(state.range(0)));
    for (auto _ : state) g_pSenderLogic->UpDateDataProjectToSender();
    if (g_pDemoReceiverData->GetRcvCount(0, -1) != int(state.range(0)))
        state.SkipWithError("not every cabinet became a card");
    state.counters["cabinets"] = double(state.range(0));
}

// The cabinets of every port in the order they were added, with their
// numbers, so each rebuild can start from the same unordered sets.
struct SPortState {
    std::vector<std::pair<CTile*, int>> tiles;
};

std::vector<SPortState> SavePorts(CSender* s) {
    std::vector<SPortState> ports(kPorts);
    for (int port = 0; port < kPorts; ++port) {
        CTileSet* set = s->GetPort(port)->m_portProject.GetTileSet();
        for (int i = 0; i < set->GetCount(); ++i)
            ports[size_t(port)].tiles.emplace_back(set->GetTile(i),
                                                   set->GetTile(i)->GetConnectionIndex());
    }
    return ports;
}

void RestorePorts(CSender* s, const std::vector<SPortState>& ports) {
    CTileSet none;
    for (int port = 0; port < kPorts; ++port) {
        CTileSet* set = s->GetPort(port)->m_portProject.GetTileSet();
        set->SetOwnerShip(false);
        set->DeleteAllTiles();
        for (const auto& [tile, number] : ports[size_t(port)].tiles) {
            tile->SetConnectionIndex(number, &none);
            set->AddTile(tile);
        }
        set->SetOwnerShip(true);
    }
}

void BM_DemoRebuildUnordered(benchmark::State& state) {
    BuildDemoProject(int(state.range(0)));
    CSender* s = GetProjectData()->GetSender(0);
    const std::vector<SPortState> ports = SavePorts(s);
    for (auto _ : state) {
        state.PauseTiming();
        RestorePorts(s, ports);
        state.ResumeTiming();
        g_pSenderLogic->UpDateDataProjectToSender();
    }
    if (g_pDemoReceiverData->GetRcvCount(0, -1) != int(state.range(0)))
        state.SkipWithError("not every cabinet became a card");
}

// The floor: each cabinet read once, its card record made from the
// template and its soft-edge buffer filled, kept in plain arrays.
void BM_CardRecordLoop(benchmark::State& state) {
    BuildDemoProject(int(state.range(0)));
    CSender* s = GetProjectData()->GetSender(0);
    const SRcvCardInfo model{};
    for (auto _ : state) {
        std::vector<std::unique_ptr<SRcvCardInfo>> cards;
        std::vector<std::vector<uint8_t>> seams;
        for (int port = 0; port < kPorts; ++port) {
            CTileSet* tiles = s->GetPort(port)->m_portProject.GetTileSet();
            for (int i = 0; i < tiles->GetCount(); ++i) {
                const CTile* t = tiles->GetTile(i);
                auto card = std::make_unique<SRcvCardInfo>(model);
                card->portIndex = port;
                card->rcvIndex = i;
                card->areaLeft = t->GetX();
                card->areaTop = t->GetY();
                card->areaWidth = t->GetWidth();
                card->areaHeight = t->GetHeight();
                seams.emplace_back(size_t(card->areaWidth) * size_t(card->areaHeight), 128);
                cards.push_back(std::move(card));
            }
        }
        benchmark::DoNotOptimize(cards.data());
        benchmark::DoNotOptimize(seams.data());
    }
}

BENCHMARK(BM_DemoRebuild)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoRebuildUnordered)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardRecordLoop)->Arg(20000)->Unit(benchmark::kMillisecond);

// One cycle of the tip job over a connected sender whose four ports hold
// all the cards, every tenth card too hot. Goal: 20,000 / 10,000 about 2.
void BM_TipCycle(benchmark::State& state) {
    const int cards = int(state.range(0));
    BuildDemoProject(cards);
    const unsigned address = GetRuntimeData()->GetSenderIDbyIndex(0, false);
    CMonitorDetectData detect;
    CMonitorInterfaceData settings;
    CMonitorWarningData warnings;
    CMonitorRcvShowData texts;
    CMonitorTipsData tips;
    auto* sender = new SDetectSenderData;
    sender->portCount = kPorts;
    detect.AddSenderData(address, sender);
    for (int port = 0; port < kPorts; ++port)
        for (int k = 0; k < cards / kPorts; k += 10)
            warnings.SetSenderPortRcvWarning(address, unsigned(port), unsigned(k), 0x2);
    CTipDataSender job;
    job.InitData(&detect, &settings, &warnings, &texts, &tips);
    for (auto _ : state) job.ThreadStart();
    const SMonitorShow show(erp_SingleSender, ert_RcvTemperature);
    if (tips.GetPortRcvWarningStr(show, 0, -1, 0, 10).isEmpty())
        state.SkipWithError("no tip for a hot card");
    state.counters["cards"] = double(cards);
}
// A cycle takes a few milliseconds: one run of each size swings with the
// machine's load (ratios of 1.6 to 3.2 on a loaded machine); the median of
// seven is compared.
BENCHMARK(BM_TipCycle)
    ->Arg(10000)
    ->Arg(20000)
    ->Repetitions(fenxbench::Repetitions(7))
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

FENX_BENCH_MAIN()
