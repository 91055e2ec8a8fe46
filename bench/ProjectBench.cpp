// Saving and opening a project of 2,500 to 20,000 cabinets (50 on each
// port, 25 ports a sender), with the peak resident size; and the bytes one
// undo step keeps when one cabinet of a port of 50, 500 or 5,000 moves.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "CustomProgressbar.h"
#include "FenxData.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderRecordItem.h"
#include "SenderUndoRedo.h"
#include "Tile.h"
#include "TileSet.h"

namespace {

constexpr int kPortsPerSender = 25;
constexpr int kColumns = 10;
constexpr int kRows = 5;

void BuildProject(int cabinets) {
    QuarvelindData_Release();
    QuarvelindData_Init();
    CProjectData* p = GetProjectData();
    SMD5 type;
    type.FromString("0123456789abcdef0123456789abcdef");
    for (int placed = 0, s = 0; placed < cabinets; ++s) {
        CSender* sender = new CSender;
        sender->SetPortCount(kPortsPerSender);
        p->AddSender(sender);
        for (int port = 0; port < kPortsPerSender && placed < cabinets; ++port) {
            SAddTileInfo info;
            info.senderId = sender->GetId();
            info.portIndex = port;
            info.x = port * kColumns * 128;
            info.y = s * kRows * 128;
            info.columns = kColumns;
            info.rows = kRows;
            info.tileWidth = info.tileHeight = 128;
            info.tileType = type;
            sender->GetPort(port)->m_portProject.AddTile(info);
            placed += kColumns * kRows;
        }
    }
    p->SetCurrentSender(0);
}

QString ProjectPath() {
    return QString::fromStdString(fenxbench::Home()) + "/bench.fprj";
}

// The size of the project text inside the saved file, as unzip lists it.
double ProjectTextBytes() {
    const std::string list = fenxbench::Home() + "/list.txt";
    const std::string cmd = "unzip -l '" + ProjectPath().toStdString() +
                            "' | awk '$4 ~ /new\\.prj$/ {print $1}' > '" + list + "'";
    if (fenxbench::Run(cmd) != 0) return 0;
    std::ifstream in(list);
    double bytes = 0;
    in >> bytes;
    return bytes;
}

void BM_ProjectSave(benchmark::State& state) {
    BuildProject(int(state.range(0)));
    fenxbench::ResetPeakMemory();
    const int64_t own = fenxbench::PeakMemory();
    for (auto _ : state) {
        if (!GetProjectData()->SaveProjectToFile(ProjectPath(), nullptr))
            state.SkipWithError("save failed");
    }
    const int64_t peak = fenxbench::PeakMemory();
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["own_MB"] = double(own) / 1e6;
    const double text = ProjectTextBytes();
    state.counters["text_MB"] = text / 1e6;
    // The goal: at most 1.2 times the text above the project's own memory.
    state.counters["above_own_per_text"] = text > 0 ? double(peak - own) / text : 0.0;
    state.counters["cabinets"] = double(state.range(0));
}

void BM_ProjectOpen(benchmark::State& state) {
    BuildProject(int(state.range(0)));
    if (!GetProjectData()->SaveProjectToFile(ProjectPath(), nullptr)) {
        state.SkipWithError("save failed");
        return;
    }
    QuarvelindData_Release();
    QuarvelindData_Init();
    const QByteArray path = ProjectPath().toUtf8();
    fenxbench::ResetPeakMemory();
    const int64_t base = fenxbench::PeakMemory();
    const int64_t heapBefore = fenxbench::HeapInUse();
    for (auto _ : state) {
        QString minimum;
        if (!GetProjectData()->LoadProjectFromFile(path.constData(), minimum, nullptr))
            state.SkipWithError("open failed");
    }
    const int64_t peak = fenxbench::PeakMemory();
    // What the open project itself holds once open.
    const int64_t project = fenxbench::HeapInUse() - heapBefore;
    const double text = ProjectTextBytes();
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["project_MB"] = double(project) / 1e6;
    state.counters["text_MB"] = text / 1e6;
    // The goal: at most 5 times the text above the process and the project.
    state.counters["above_project_per_text"] =
        text > 0 ? double(peak - base - project) / text : 0.0;
    state.counters["cabinets"] = double(state.range(0));
}

// The longest time the GUI thread's event loop does not turn while a save
// or an open of the project runs as the program runs it: with its progress
// bar, a timer ticking on the GUI thread records the gaps between ticks.
void BM_ProjectGap(benchmark::State& state) {
    const bool open = state.range(0) == 1;
    const int cabinets = int(state.range(1));
    BuildProject(cabinets);
    if (open && !GetProjectData()->SaveProjectToFile(ProjectPath(), nullptr)) {
        state.SkipWithError("save failed");
        return;
    }
    const QByteArray path = ProjectPath().toUtf8();
    double longest = 0;
    for (auto _ : state) {
        CCustomProgressbar bar(nullptr, false);
        bool ok = false;
        const double gap = fenxbench::LongestEventLoopGapMs([&] {
            QString minimum;
            ok = open ? GetProjectData()->LoadProjectFromFile(path.constData(), minimum, &bar)
                      : GetProjectData()->SaveProjectToFile(ProjectPath(), &bar);
        });
        bar.End();
        if (!ok) state.SkipWithError(open ? "open failed" : "save failed");
        longest = std::max(longest, gap);
    }
    state.counters["gap_ms"] = longest;
    state.counters["cabinets"] = double(cabinets);
}

// One sender whose first port holds the given number of cabinets. Each step
// moves one of them by one pixel; the figure is the heap the history holds
// more after the steps, per step.
void BM_UndoStepBytes(benchmark::State& state) {
    const int cabinets = int(state.range(0));
    QuarvelindData_Release();
    QuarvelindData_Init();
    SMD5 type;
    type.FromString("0123456789abcdef0123456789abcdef");
    auto* sender = new CSender;
    sender->SetPortCount(kPortsPerSender);
    GetProjectData()->AddSender(sender);
    SAddTileInfo info;
    info.senderId = sender->GetId();
    info.portIndex = 0;
    info.columns = 50;
    info.rows = cabinets / 50;
    info.tileWidth = info.tileHeight = 128;
    info.tileType = type;
    sender->GetPort(0)->m_portProject.AddTile(info);
    GetProjectData()->SetCurrentSender(0);
    CProjectUndoRedo* undo = GetRuntimeData()->GetUndoRedoInfo();
    undo->SenderUndoRedoInit(sender);
    CTile* tile = sender->GetPort(0)->m_portProject.GetTileSet()->GetTile(0);
    int64_t steps = 0;
    const int64_t before = fenxbench::HeapInUse();
    for (auto _ : state) {
        tile->SetX(tile->GetX() + 1);
        undo->AddOneStep(CSenderRecordItem::Operation_Type_Move_Tiles);
        ++steps;
    }
    const int64_t after = fenxbench::HeapInUse();
    const double perStep = steps ? double(after - before) / double(steps) : 0.0;
    // The reference: what a copy of the whole port costs, the step's price
    // when a changed port is copied whole. The goal is under 2 KB a step.
    const int64_t copyBefore = fenxbench::HeapInUse();
    CPort* copy = new CPort(*sender->GetPort(0));
    const double portBytes = double(fenxbench::HeapInUse() - copyBefore);
    delete copy;
    state.counters["bytes_per_step"] = perStep;
    state.counters["port_copy_bytes"] = portBytes;
    state.counters["ratio_to_port_copy"] = portBytes > 0 ? perStep / portBytes : 0.0;
    state.counters["cabinets_per_port"] =
        double(sender->GetPort(0)->m_portProject.GetTileSet()->GetCount());
}

// The whole wall of one sender moved by a pixel at each of 200 steps, as
// many as the history keeps: the heap the history then holds, against its
// memory cap.
void BM_UndoWholeMoves(benchmark::State& state) {
    const int cabinets = int(state.range(0));
    QuarvelindData_Release();
    QuarvelindData_Init();
    SMD5 type;
    type.FromString("0123456789abcdef0123456789abcdef");
    auto* sender = new CSender;
    sender->SetPortCount(kPortsPerSender);
    GetProjectData()->AddSender(sender);
    for (int port = 0; port < kPortsPerSender && port * 1000 < cabinets; ++port) {
        SAddTileInfo info;
        info.senderId = sender->GetId();
        info.portIndex = port;
        info.columns = 50;
        info.rows = std::min(1000, cabinets - port * 1000) / 50;
        info.y = port * 20 * 128;
        info.tileWidth = info.tileHeight = 128;
        info.tileType = type;
        sender->GetPort(port)->m_portProject.AddTile(info);
    }
    GetProjectData()->SetCurrentSender(0);
    CProjectUndoRedo* undo = GetRuntimeData()->GetUndoRedoInfo();
    undo->SenderUndoRedoInit(sender);
    const int64_t before = fenxbench::HeapInUse();
    for (auto _ : state) {
        for (int port = 0; port < kPortsPerSender; ++port) {
            CTileSet* set = sender->GetPort(port)->m_portProject.GetTileSet();
            for (int i = 0; i < set->GetCount(); ++i)
                set->GetTile(i)->SetX(set->GetTile(i)->GetX() + 1);
        }
        undo->AddOneStep(CSenderRecordItem::Operation_Type_Move_Tiles);
    }
    CSenderUndoRedo* h = undo->GetSenderUndoRedoFromID(sender->GetId());
    state.counters["history_MB"] = double(fenxbench::HeapInUse() - before) / 1e6;
    state.counters["cap_MB"] = double(CSenderUndoRedo::kDefaultMaxBytes) / 1e6;
    state.counters["steps_kept"] = h ? double(h->GetRecordCount() - 1) : 0.0;
}

}  // namespace

BENCHMARK(BM_UndoWholeMoves)
    ->Arg(20000)
    ->Iterations(fenxbench::Iterations(200))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectSave)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(fenxbench::MinTime(0.5));
BENCHMARK(BM_ProjectOpen)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(fenxbench::MinTime(0.5));
BENCHMARK(BM_ProjectGap)
    ->Args({0, 20000})
    ->Args({1, 20000})
    ->Iterations(fenxbench::Iterations(3))
    ->Unit(benchmark::kMillisecond);
// Fewer steps than the history keeps, so none is dropped.
BENCHMARK(BM_UndoStepBytes)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Iterations(fenxbench::Iterations(20))
    ->Unit(benchmark::kMicrosecond);

FENX_BENCH_MAIN()
