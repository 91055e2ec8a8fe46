// The connection save as a user makes it: the main window on a simulated
// sender found at its address (the first start's settings installed), the
// device page's detection pressed, a wall of 16 x 16 cabinets on the
// project's ports, then the layout page's "Save connection" pressed and
// every box answered as a user would (yes to a question, else OK). The time
// runs from the first card write to the box that ends the save; the floor
// is the commands sent in that time at the link's pace (one every 6 ms),
// goal: within 1.5 times. The floor adds the waits the save fixes (the
// erase's, a broadcast record's, the passes' and the S sender's own), as
// they were taken, each at most its length. Each row also prints the save's own detection
// before the first write, the commands of each kind with the time until
// the next command, and the longest silences, so that a slow row shows
// where its time goes. A row fails when the save does not end in "Save
// succeeded." or a card does not hold its area.
// Arguments: the cards, the ports (the first ports one card more where
// they do not split evenly) and the family
// (0: Z, 1: S).
// Run inside a loopback-only network namespace.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "ConfigData.h"
#include "ConnectionSidePanelDlg.h"
#include "CustomMessageBox.h"
#include "Fenx.h"
#include "FenxData.h"
#include "Layout.h"
#include "ManagerLedSetting.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SimulatedSender.h"
#include "Statusboard.h"
#include "TestEnv.h"
#include "Tile.h"
#include "TileSet.h"

namespace fenxtest {
void StartNetworkGuard();
}  // namespace fenxtest

namespace {

using Clock = std::chrono::steady_clock;
using fenxtest::CSimulatedSender;

constexpr double kCommandsPerSecond = 1000.0 / 6.0;
// Cabinets of a port stand in rows of this many.
constexpr int kRow = 25;
constexpr int kCabinet = 16;

double Between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

unsigned Be16(const std::string& s, size_t at) {
    return at + 1 < s.size() ? unsigned(uint8_t(s[at])) << 8 | uint8_t(s[at + 1]) : 0;
}
unsigned Le16(const std::string& s, size_t at) {
    return at + 1 < s.size() ? unsigned(uint8_t(s[at + 1])) << 8 | uint8_t(s[at]) : 0;
}

// A request as the log keeps it: when, its kind, and whether it writes a
// card.
struct SRequest {
    Clock::time_point at;
    std::string kind;
    bool cardWrite = false;
};

// The card packet's kind: its code, with the operation of the flash and
// EEPROM packets (a read 0x44, an erase 0x23 / 0xED, a write 0x85 / 0x86 /
// 0x8A).
void CardKind(const std::string& p, bool answered, SRequest& r) {
    char text[64];
    const uint8_t code = p.empty() ? 0 : uint8_t(p[0]);
    const bool ops = (code == 6 || code == 38 || code == 25) && p.size() > 5;
    const uint8_t op = ops ? uint8_t(p[5]) : 0;
    const bool all = p.size() > 4 && Be16(p, 3) == 0xFFFF;
    if (ops)
        std::snprintf(text, sizeof text, "card %02X op %02X%s%s", code, op, all ? " to all" : "",
                      answered ? "" : " unanswered");
    else
        std::snprintf(text, sizeof text, "card %02X%s%s", code, all ? " to all" : "",
                      answered ? "" : " unanswered");
    r.kind = text;
    r.cardWrite =
        code == 2 || (ops && (op == 0x23 || op == 0xED || op == 0x85 || op == 0x86 || op == 0x8A));
}

SRequest Classify(char model, const std::string& f) {
    SRequest r;
    r.at = Clock::now();
    char text[64];
    const uint8_t first = f.empty() ? 0 : uint8_t(f[0]);
    if (model == 'Z' && first == 0xCD && f.size() >= 20) {
        CardKind(f.substr(16, f.size() - 20), Le16(f, 14) >= 1, r);
    } else if (model == 'S' && first == 0xCD && f.size() >= 9) {
        CardKind(f.substr(5, std::min<size_t>(Be16(f, 3), f.size()) - 9), true, r);
    } else if (model == 'S' && first == 0xCC && f.size() >= 8) {
        CardKind(f.substr(4, std::min<size_t>(Be16(f, 2), f.size()) - 8), true, r);
    } else if (model == 'Z' && (first == 0x01 || first == 0x06) && f.size() >= 18) {
        std::snprintf(text, sizeof text, "sender %02X/%u", first,
                      unsigned(uint8_t(f[16 + (first == 6)])));
        r.kind = text;
    } else {
        std::snprintf(text, sizeof text, "sender %02X%s", first,
                      model == 'S' && first == 0xAA && f.size() > 1 && uint8_t(f[1]) == 0x44
                          ? " detection"
                          : "");
        r.kind = text;
    }
    return r;
}

class CRequestLog {
public:
    void Take(char model, const std::string& f) {
        SRequest r = Classify(model, f);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rows.push_back(std::move(r));
    }
    std::vector<SRequest> Rows() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rows;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<SRequest> m_rows;
};

// The waits the save itself fixes after a command, at most: the erase of
// the image's sector, a record sent to every card of a port, the pause
// between the two record passes and before the reload, and the S sender's
// own save.
double FixedWaitMs(const std::string& kind) {
    if (kind.find("op 23 to all") != std::string::npos ||
        kind.find("op ED to all") != std::string::npos)
        return 3000;
    if (kind.rfind("card 19 op 85 to all", 0) == 0) return 103;
    if (kind.rfind("card 19 op 85", 0) == 0) return 100;
    if (kind == "sender AA") return 1000;
    return 0;
}

// The fixed waits of rows [from, to): each silence over 30 ms after such a
// command, up to its wait.
double FixedWaits(const std::vector<SRequest>& rows, size_t from, size_t to) {
    double s = 0;
    for (size_t i = from; i + 1 < to; ++i) {
        const double gap = Between(rows[i].at, rows[i + 1].at);
        if (gap > 0.03) s += std::min(gap, FixedWaitMs(rows[i].kind) / 1000);
    }
    return s;
}

// Where the time of rows [from, to) went: each request's kind with the
// time until the next request, and the longest silences.
void PrintWhere(const std::vector<SRequest>& rows, size_t from, size_t to, Clock::time_point end) {
    struct SSum {
        size_t n = 0;
        double s = 0, longest = 0;
    };
    std::map<std::string, SSum> kinds;
    std::vector<std::pair<double, size_t>> gaps;
    for (size_t i = from; i < to; ++i) {
        const double gap = Between(rows[i].at, i + 1 < to ? rows[i + 1].at : end);
        SSum& k = kinds[rows[i].kind];
        ++k.n;
        k.s += gap;
        k.longest = std::max(k.longest, gap);
        gaps.emplace_back(gap, i);
    }
    std::fprintf(stderr, "%-34s %8s %9s %8s %9s\n", "kind (time until the next)", "commands",
                 "total s", "mean ms", "most ms");
    for (const auto& [kind, k] : kinds)
        std::fprintf(stderr, "%-34s %8zu %9.2f %8.2f %9.1f\n", kind.c_str(), k.n, k.s,
                     1000 * k.s / double(k.n), 1000 * k.longest);
    std::sort(gaps.rbegin(), gaps.rend());
    double over = 0;
    size_t overN = 0;
    for (const auto& g : gaps)
        if (g.first > 0.03) {
            over += g.first;
            ++overN;
        }
    std::fprintf(stderr, "silences over 30 ms: %zu, %.2f s; the longest:\n", overN, over);
    for (size_t i = 0; i < gaps.size() && i < 8; ++i)
        std::fprintf(stderr, "  %.3f s after %s (command %zu of %zu)\n", gaps[i].first,
                     rows[gaps[i].second].kind.c_str(), gaps[i].second - from, to - from);
}

void BM_WindowSave(benchmark::State& state) {
    const int cards = int(state.range(0));
    const int ports = std::max<int>(1, int(state.range(1)));
    const char model = state.range(2) == 1 ? 'S' : 'Z';
    // The first ports take one card more where the cards do not split
    // evenly.
    const int perPort = (cards + ports - 1) / ports;
    const auto onPort = [&](int p) { return cards / ports + (p < cards % ports ? 1 : 0); };
    if (!fenxtest::NetworkIsolated()) {
        state.SkipWithError("needs a loopback-only network namespace");
        return;
    }
    if (fenxbench::Run("FENX_BUILD_DIR='" FENX_BUILD_DIR "' bash '" FENX_SOURCE_DIR
                       "/scripts/first-start-settings.sh' >/dev/null") != 0) {
        state.SkipWithError("the first start's settings were not installed");
        return;
    }
    CSimulatedSender::SOptions o;
    o.model = model;
    o.ports = unsigned(ports);
    o.cardsPerPort = unsigned(perPort);
    for (int p = 0; p < ports; ++p) o.chainOfPort.push_back(unsigned(onPort(p)));
    o.cardWidth = o.cardHeight = kCabinet;
    CSimulatedSender sim(o);
    CRequestLog log;
    sim.SetRequestObserver([&log, model](const std::string& f) { log.Take(model, f); });
    std::string why;
    if (!sim.StartOnFreeAddress(&why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    // The detection by the simulator's address, kept in the settings files
    // the program reads at its start.
    auto window = std::make_unique<CFenx>();
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    GetConfigData()->DeleteAllSpecifiedIPs();
    GetConfigData()->AddSpecifiedIP(QString::fromStdString(sim.Options().ip), "Simulated sender");
    GetConfigData()->SpecifiedIPsSave();
    window.reset();
    window = std::make_unique<CFenx>();
    CManagerLedSetting* host = window->GetHost();
    host->RefreshWindow(0xFFFFFFFF, false, false, false);
    window->resize(1920, 1080);
    window->show();
    Settle();
    QStringList said;
    Clock::time_point lastBox;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        said << box->Text();
        lastBox = Clock::now();
        box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok);
    });
    std::string error;
    host->OpenStartProject();
    Settle();
    CSender* sender = GetProjectData()->GetSender(0);
    if (GetProjectData()->GetDemoModeEnable() || !sender) error = "the simulator was not found";
    if (error.empty() && host->SwitchInterfaceType(enDeviceInfoDlg)) {
        Settle();
        if (auto* page = dynamic_cast<CStatusboard*>(host->GetPage(enDeviceInfoDlg))) {
            page->DetectButton()->click();
            Settle();
        }
    }
    sender = GetProjectData()->GetSender(0);
    if (error.empty() && (!sender || sender->GetPortCount() < ports))
        error = "the sender was not detected with its ports (" +
                std::to_string(sender ? sender->GetPortCount() : 0) + ")";
    // The wall: each port a block of rows, the blocks four abreast, within the canvas of 1920 x
    // 1080 up to 24 ports of 125.
    const int blockW = kRow * kCabinet, blockH = (perPort + kRow - 1) / kRow * kCabinet;
    for (int p = 0; error.empty() && p < ports; ++p) {
        CTileSet* set = sender->GetPort(p)->m_portProject.GetTileSet();
        set->DeleteAllTiles();
        for (int k = 0; k < onPort(p); ++k) {
            auto* t = new CTile;
            t->SetSenderId(sender->GetId());
            t->SetPortIndex(p);
            t->SetWidth(kCabinet);
            t->SetHeight(kCabinet);
            t->SetX((p % 4) * blockW + (k % kRow) * kCabinet);
            t->SetY((p / 4) * blockH + (k / kRow) * kCabinet);
            set->AddTile(t);
            t->SetConnectionIndex(k, set);
        }
    }
    host->RefreshWindow(0xFFFFFFFF, false, false, false);
    const bool shown = host->SwitchInterfaceType(enLayoutDesignDlg);
    Settle();
    auto* page = dynamic_cast<CLayout*>(host->GetPage(enLayoutDesignDlg));
    if (error.empty() && (!shown || !page)) error = "no layout page";
    double seconds = 0, detection = 0, waits = 0;
    size_t commands = 0;
    for (auto _ : state) {
        if (!error.empty()) break;
        said.clear();
        const size_t before = log.Rows().size();
        const auto click = Clock::now();
        QTest::mouseClick(page->GetConnectionSidePanelDlg()->SaveButton(), Qt::LeftButton);
        Settle();
        const std::vector<SRequest> rows = log.Rows();
        size_t first = before, end = before;
        while (first < rows.size() && !rows[first].cardWrite) ++first;
        while (end < rows.size() && rows[end].at <= lastBox) ++end;
        if (first >= end) {
            error = "no card was written: " + said.join(" | ").toStdString();
            break;
        }
        seconds = Between(rows[first].at, lastBox);
        detection = Between(click, rows[first].at);
        commands = end - first;
        waits = FixedWaits(rows, first, end);
        state.SetIterationTime(seconds);
        std::fprintf(stderr,
                     "%d cards on %d ports (%c): %.1f s from the first write (%s), %.1f s "
                     "before it, %zu commands\n",
                     cards, ports, model, seconds, rows[first].kind.c_str(), detection, commands);
        PrintWhere(rows, first, end, lastBox);
        if (said !=
            QStringList{QCoreApplication::translate("CConnectionSidePanelDlg", "保存成功。")})
            error = "the save said: " + said.join(" | ").toStdString();
    }
    // Every card holds its own area (its first EEPROM block: left, top,
    // right, bottom), placed as its cabinet beside the port's first.
    for (int p = 0; error.empty() && p < ports; ++p) {
        const std::string e0 = sim.CardEeprom(unsigned(p), 0, 2, 8);
        for (int k = 0; error.empty() && k < onPort(p); ++k) {
            const std::string e = sim.CardEeprom(unsigned(p), unsigned(k), 2, 8);
            if (Be16(e, 0) - Be16(e0, 0) != unsigned(k % kRow * kCabinet) ||
                Be16(e, 2) - Be16(e0, 2) != unsigned(k / kRow * kCabinet) ||
                Be16(e, 4) - Be16(e, 0) != unsigned(kCabinet) ||
                Be16(e, 6) - Be16(e, 2) != unsigned(kCabinet))
                error = "card " + std::to_string(k) + " of port " + std::to_string(p) +
                        " does not hold its area";
        }
    }
    for (const std::string& s : sim.NotUnderstood())
        if (error.empty()) error = "not understood: " + s.substr(0, 80);
    CCustomMessageBox::SetShowHook(nullptr);
    window.reset();
    sim.Stop();
    if (!error.empty()) {
        static std::string kept;
        kept = error;
        state.SkipWithError(kept.c_str());
        return;
    }
    const double floor = double(commands) / kCommandsPerSecond + waits;
    state.counters["time_s"] = seconds;
    state.counters["floor_s"] = floor;
    state.counters["to_floor"] = floor > 0 ? seconds / floor : 0.0;
    state.counters["commands"] = double(commands);
    state.counters["waits_s"] = waits;
    state.counters["detection_s"] = detection;
    state.counters["cards"] = cards;
}

}  // namespace

// The short form saves 30 cards on each family. By hand, --row=CARDS,PORTS,FAMILY runs that
// row alone: the rows are 300,3,0 (and 300,1,0), 1027,10,0, 3000,24,0, 4342,10,0 (the
// image's limit on 10 ports, 4,342) and 1000,4,1.
int main(int argc, char** argv) {
    // The program's first start detects by broadcast: kept in a private
    // network, entered while the process has one thread.
    fenxtest::StartNetworkGuard();
    fenxbench::Start(argc, argv);
    std::vector<char*> rest;
    long row[3] = {-1, 0, 0};
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--row=", 6) == 0 &&
            std::sscanf(argv[i] + 6, "%ld,%ld,%ld", &row[0], &row[1], &row[2]) == 3)
            continue;
        rest.push_back(argv[i]);
    }
    auto* b = benchmark::RegisterBenchmark("BM_WindowSave", BM_WindowSave);
    if (row[0] > 0)
        b->Args({row[0], row[1], row[2]});
    else
        b->Args({fenxbench::Work(300, 30), 3, 0})->Args({fenxbench::Work(1000, 30), 4, 1});
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
    int n = int(rest.size());
    const bool clean = fenxbench::RunProgram(n, rest.data());
    ::benchmark::Shutdown();
    return clean ? 0 : 1;
}
