// Rebuilding the demo cards from the project's cabinets (2,500 to 20,000
// cabinets on the four ports of the demo sender), beside a plain walk over
// the same cabinets that reads each one's place and number.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "DemoReceiverData.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "FenxData.h"
#include "SenderLogic.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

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

// The floor: one pass over the cabinets, each read once.
void BM_BareCabinetWalk(benchmark::State& state) {
    BuildDemoProject(int(state.range(0)));
    CSender* s = GetProjectData()->GetSender(0);
    for (auto _ : state) {
        long long sum = 0;
        for (int port = 0; port < kPorts; ++port) {
            CTileSet* tiles = s->GetPort(port)->m_portProject.GetTileSet();
            for (int i = 0; i < tiles->GetCount(); ++i) {
                const CTile* t = tiles->GetTile(i);
                sum += t->GetX() + t->GetY() + t->GetBeginRcvCnnt();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_DemoRebuild)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCabinetWalk)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

FENX_BENCH_MAIN()
