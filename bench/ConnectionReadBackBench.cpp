// The longest gap of the GUI thread's event loop while the layout page's
// connection side panel reads back in demo mode (the 60 progress steps) and
// then pauses for the real-time connection, and while it reads back and
// saves with a device whose cards take 300 ms to answer each request, and
// with a sender of the real engine on the loopback simulator, its cards
// answering through the real logic library, beside the 50 ms goal: a gap is
// the time between two turns of a zero timer, counted from the click to the
// return. Run inside a loopback-only network namespace.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "BenchSupport.h"
#include "CardFlash.h"
#include "ConfigData.h"
#include "ConnectionSidePanelDlg.h"
#include "DeviceChainIOUDP.h"
#include "DeviceManager.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "FakeEngine.h"
#include "ProcessorSInfo.h"
#include "ReceiverLogic.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "TestEnv.h"
#include "ICustomProgressbar.h"
#include "CustomMessageBox.h"
#include "FakeLogic.h"
#include "FenxData.h"
#include "IFenxLabel.h"
#include "Layout.h"
#include "LayoutGlobal.h"
#include "LayoutGlobals.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Port.h"
#include "Sender.h"
#include "Tile.h"

namespace {

constexpr double kGoalMs = 50.0;

// The one sender found.
class COneSender : public layouttest::CFakeSenderLogic {
public:
    int GetSenderCount() override { return 1; }
};

// A device's cards: every request waits 300 ms in 20 steps of the bar.
class CSlowCards : public layouttest::CFakeReceiverLogic {
public:
    static void Answer(ICustomProgressbar* bar) {
        for (int i = 0; i < 20; ++i) {
            QThread::msleep(15);
            if (bar) bar->SetValue(bar->GetValue() + 1);
        }
    }
    uint32_t DetectPortReceiver(int sender, int port, ICustomProgressbar* bar) override {
        calls << QString("DetectPortReceiver(%1,%2)").arg(sender).arg(port);
        Answer(bar);
        return 0;
    }
    uint32_t SavePortConnection(int sender, int port, ICustomProgressbar* bar, bool) override {
        calls << QString("SavePortConnection(%1,%2)").arg(sender).arg(port);
        Answer(bar);
        return 0;
    }
};

struct SPage {
    COneSender sender;
    CSlowCards receiver;
    CRecordingMonitorLogic monitor;
    layouttest::CRecordingHost host;
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    CLayout* page = nullptr;

    SPage() {
        layouttest::OpenLayoutGlobals(&sender, &receiver, &monitor, &host);
        host.parent = parent.get();
        parent->resize(1600, 900);
        auto* s = new CSender;
        s->SetPortCount(4);
        GetProjectData()->AddSender(s);
        sender.At(0).ports = 4;
        IFenxLabel* face = nullptr;
        if (Layout_Init(&host, &face)) page = dynamic_cast<CLayout*>(face);
        layout::g_pSenderLogic = &sender;
        layout::g_pReceiverLogic = &receiver;
        layout::g_pMonitorLogic = &monitor;
        if (!page) return;
        QRect rect(0, 0, 1600, 900);
        page->MoveWindow(rect);
        page->InterShowWindow(true);
        parent->show();
        GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
        SNodeSelect node;
        node.nodeType = EnPortNode;
        node.nodeSenderIndex = 0;
        node.nodePortIndex = 0;
        GetRuntimeData()->SetCurSelectNode(node);
        GetProjectData()->SetCurrentSender(0);
        s->SetRecentPortIndex(0);
        GetProjectData()->SetDemoModeEnable(true);
        GetConfigData()->SetSendAfterMofify(true);
        CCustomMessageBox::SetShowHook([](CCustomMessageBox* box) { box->Answer(CMB_Ok); });
    }
    ~SPage() {
        CCustomMessageBox::SetShowHook(nullptr);
        parent.reset();
        layouttest::CloseLayoutGlobals();
    }
};

// The longest stretch, in ms, the GUI thread's event loop did not turn
// while the read back ran.
double LongestGap(const std::function<void()>& click) {
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(0);
    clock.start();
    click();
    longest = std::max(longest, clock.nsecsElapsed() - last);
    tick.stop();
    return double(longest) / 1e6;
}

void BM_DemoReadBackLongestGap(benchmark::State& state) {
    SPage page;
    if (!page.page || !page.page->GetConnectionSidePanelDlg()) {
        state.SkipWithError("the layout page did not open");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        CConnectionSidePanelDlg* panel = page.page->GetConnectionSidePanelDlg();
        const double gap = LongestGap([panel] { panel->ActionSlots(0, 0); });
        worst = std::max(worst, gap);
        state.SetIterationTime(gap / 1e3);
    }
    if (!page.receiver.calls.contains("RealConnectionOpen(0)"))
        state.SkipWithError("the real-time pause did not run");
    state.counters["gap_ms"] = worst;
    state.counters["gap_to_50ms_goal"] = worst / kGoalMs;
}

// The same page with a device: reading back, then saving the connection.
void BM_DeviceReadBackAndSaveLongestGap(benchmark::State& state) {
    SPage page;
    if (!page.page || !page.page->GetConnectionSidePanelDlg()) {
        state.SkipWithError("the layout page did not open");
        return;
    }
    GetProjectData()->SetDemoModeEnable(false);
    GetConfigData()->SetSendAfterMofify(false);
    auto* t = new CTile;
    t->SetSenderId(GetProjectData()->GetSender(0)->GetId());
    t->SetWidth(64);
    t->SetHeight(64);
    CTileSet* tiles = GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
    tiles->AddTile(t);
    t->SetConnectionIndex(0, tiles);
    CConnectionSidePanelDlg* panel = page.page->GetConnectionSidePanelDlg();
    double worst = 0;
    for (auto _ : state) {
        const double gap = LongestGap([panel] {
            panel->ActionSlots(0, 0);
            panel->SaveConnection(1);
        });
        worst = std::max(worst, gap);
        state.SetIterationTime(gap / 1e3);
    }
    if (!page.receiver.calls.contains("SavePortConnection(0,-1)"))
        state.SkipWithError("the save did not reach the cards");
    state.counters["gap_ms"] = worst;
    state.counters["gap_to_50ms_goal"] = worst / kGoalMs;
}

// The loopback device: the real engine's set of one S sender with 4 ports on
// the simulator, handed out by a stand-in manager together with the real
// engine's progress records, as the receiver logic's main-road tests do.
class CLoopbackManager : public devlogictest::CFakeDeviceManager {
public:
    IDeviceSet* real = nullptr;
    IDeviceSet* GetCurDeviceSet() override { return real; }
    float GetCurrentProgressValue(EnThreadFuncType t) override {
        return CDeviceManager::getInstance()->GetCurrentProgressValue(t);
    }
    bool GetCurrentProgressbFinish(EnThreadFuncType t) override {
        return CDeviceManager::getInstance()->GetCurrentProgressbFinish(t);
    }
    uint64_t GetCurrentProgressOpRet(EnThreadFuncType t) override {
        return CDeviceManager::getInstance()->GetCurrentProgressOpRet(t);
    }
};

constexpr const char* kSimIp = "127.0.62.1";
constexpr int kCards = 4;

// A card's 64-byte quick-detection answer from an S sender: EE, length 64
// big-endian at bytes 2-3, 38, bit 0 of byte 7 while more follow.
std::string CardAnswer(bool more) {
    std::string r = fenxtest::Hex("EE 00 00 40 38 00 00") + fenxtest::Hex(more ? "01 08" : "00 00");
    r.resize(64, '\0');
    return r;
}

struct SLoopback {
    fenxtest::CDeviceSimulator sim{kSimIp, 9099, 0};
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<CDeviceSet> set;
    CLoopbackManager engine;
    std::string why;
    bool ok = false;
    // The page's stand-ins, back in place before the library goes.
    ISenderLogic* pageSender = layout::g_pSenderLogic;
    IReceiverLogic* pageReceiver = layout::g_pReceiverLogic;

    SLoopback() {
        if (!sim.Start(&why)) return;
        // The cards keep what the save writes and answer its read-backs
        // (the connection image and the EEPROM records); through an S
        // sender their answers follow a 4-byte head.
        sim.SetUdpResponder(devlogictest::CCardFlash(
            5, [](const std::string& a) { return fenxtest::Hex("EE 00 00 00") + a; }, kCards));
        Devlogic_Init();
        SetDevlogicDeviceManager(&engine);
        link.reset(new CDeviceChainIOUDP(inet_addr(kSimIp), 9099));
        SCreateSetInfo create;
        create.cnntType = enCnntUDPCascade;
        create.prcClass = enSenderS;
        create.prcType = 7;
        create.pChainIO = link.get();
        set.reset(new CDeviceSet(create));
        auto* r = new SSenderCardInfo;
        r->senderID = 0;
        r->senderType = 7;
        r->portCount = 4;
        dynamic_cast<CProcessorSInfo*>(set->GetDeviceInfo()->GetProcessorInfo())->AddSenderSInfo(r);
        engine.real = set.get();
        GetProjectData()->GetSender(0)->SetIndex(0);
        GetProjectData()->GetSender(0)->SetCanvasSize(QSize(1920, 1080));
        if (g_pSenderData->CopySenderDataFromHw() != 0) {
            why = "the sender's record did not reach the sender store";
            return;
        }
        layout::g_pReceiverLogic = ::g_pReceiverLogic;
        layout::g_pSenderLogic = ::g_pSenderLogic;
        ok = true;
    }
    ~SLoopback() {
        layout::g_pReceiverLogic = pageReceiver;
        layout::g_pSenderLogic = pageSender;
        engine.real = nullptr;
        SetDevlogicDeviceManager(nullptr);
        Devlogic_Release();
        set.reset();
        link.reset();
        sim.Stop();
    }
    // The sender's detection: AA 44 and zeros, answered by 512 bytes: AA 01,
    // 33 and the type (7) at 0x50, the last of its cascade at 138.
    void ExpectSender() {
        std::string back(512, '\0');
        back[0] = char(0xAA);
        back[1] = 0x01;
        back[0x50] = 0x33;
        back[0x51] = 7;
        back[138] = 1;
        sim.ExpectUdp(fenxtest::Hex("AA 44"), {back}, true);
    }
    // One detection of the sender's 4 ports: the cards on port 0, none on
    // the others (an S port frame is CC, sender << 4 | port).
    void ExpectDetection() {
        std::vector<std::string> chain(kCards, CardAnswer(true));
        chain.push_back(CardAnswer(false));
        sim.ExpectUdp(fenxtest::Hex("CC 00"), chain, true);
        for (const char* port : {"CC 01", "CC 02", "CC 03"})
            sim.ExpectUdp(fenxtest::Hex(port), {CardAnswer(false)}, true);
    }
    // A save's answers from the sender: its port areas, then its basic
    // parameters into flash sector 5 (erase, pages 0, 4, 5, 6, 7) and the
    // confirming read; AA 03 is an S flash command's success. The cards'
    // packets have no answer.
    void ExpectSave() {
        using fenxtest::Hex;
        sim.ExpectUdp(Hex("99 00 00 37 A7"), {Hex("99 03")}, true);
        for (const char* command : {"AA 23 05 00 00", "AA 85 05 00 00", "AA 85 05 04 00",
                                    "AA 85 05 05 00", "AA 85 05 06 00", "AA 85 05 07 00"})
            sim.ExpectUdp(Hex(command), {Hex("AA 03")}, true);
        sim.ExpectUdp(Hex("AA 55 06 00 00"), {Hex("AA 03") + std::string(256, '\0')}, true);
    }
};

// The same page with the loopback device through the real logic library and
// engine: reading back, then saving the connection into the cards.
void BM_LoopbackReadBackAndSaveLongestGap(benchmark::State& state) {
    QStringList texts;
    SPage page;
    if (!page.page || !page.page->GetConnectionSidePanelDlg()) {
        state.SkipWithError("the layout page did not open");
        return;
    }
    GetProjectData()->SetDemoModeEnable(false);
    GetConfigData()->SetSendAfterMofify(false);
    if (!fenxtest::NetworkIsolated()) {
        state.SkipWithError("needs a loopback-only network namespace");
        return;
    }
    SLoopback device;
    CCustomMessageBox::SetShowHook([&texts](CCustomMessageBox* box) {
        texts << box->Text();
        box->Answer(CMB_Ok);
    });
    if (!device.ok) {
        state.SkipWithError(device.why.c_str());
        return;
    }
    CConnectionSidePanelDlg* panel = page.page->GetConnectionSidePanelDlg();
    double worst = 0;
    for (auto _ : state) {
        // The read back, then the save: each detects the sender and its cards.
        for (int i = 0; i < 2; ++i) {
            device.ExpectSender();
            device.ExpectDetection();
        }
        device.ExpectSave();
        const double gap = LongestGap([panel] {
            panel->ActionSlots(0, 0);
            panel->SaveConnection(1);
        });
        worst = std::max(worst, gap);
        state.SetIterationTime(gap / 1e3);
    }
    // Every answer was asked for, each save reached the sender's flash, and
    // each round said that its read back and then its save succeeded.
    int saves = 0;
    for (const auto& r : device.sim.Received())
        saves += r.bytes.compare(0, 5, fenxtest::Hex("98 FF 00 2A FA")) == 0;
    const int n = int(state.iterations());
    QStringList said;
    for (int i = 0; i < n; ++i) said << QString("回读成功。") << QString("保存成功。");
    if (!device.sim.WaitDone(std::chrono::milliseconds(1000)) || saves != n || texts != said) {
        const QString why =
            QString(
                "the read back and save did not go through the loopback device (%1 of %2 "
                "saves reached the flash; said: %3)")
                .arg(saves)
                .arg(n)
                .arg(texts.join(" | "));
        state.SkipWithError(why.toStdString().c_str());
    }
    state.counters["gap_ms"] = worst;
    state.counters["gap_to_50ms_goal"] = worst / kGoalMs;
}

}  // namespace

BENCHMARK(BM_DemoReadBackLongestGap)
    ->Iterations(fenxbench::Iterations(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeviceReadBackAndSaveLongestGap)
    ->Iterations(fenxbench::Iterations(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LoopbackReadBackAndSaveLongestGap)
    ->Iterations(fenxbench::Iterations(2))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

FENX_BENCH_MAIN()
