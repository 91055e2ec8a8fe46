// Link pacing: how many 50-byte commands without reply go out per second on
// the USB link (over the fake USB platform) and on the UDP link (to the
// loopback simulator), and how much process CPU time each second of that
// costs. Run inside a loopback-only network namespace.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchSupport.h"
#include "DeviceChainIOUDP.h"
#include "DeviceChainIOUSB.h"
#include "DeviceSimulator.h"
#include "FakeUSBBackend.h"
#include "NetTestUtil.h"
#include "SendCmdReceiveData.h"
#include "ThreadNotifyCallback.h"

namespace {

using Clock = std::chrono::steady_clock;

void Prepare(CSendCmdReceiveData& c, EnPrcClass cls) {
    const std::string bytes(50, '\x11');
    c.SetToDefault();
    c.SetSendData(reinterpret_cast<const unsigned char*>(bytes.data()), unsigned(bytes.size()));
    c.SetPrcClass(cls);
    c.SetOpType(0x8001);
    c.SetHasRetData(false);
    c.SetTimeOut(500);
}

// Commands per second and CPU seconds per second over the timed loop.
template <class Send>
void Paced(benchmark::State& state, Send send) {
    const auto t0 = Clock::now();
    const double cpu0 = fenxbench::ProcessCpuSeconds();
    int64_t commands = 0;
    for (auto _ : state) {
        send();
        ++commands;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = fenxbench::ProcessCpuSeconds() - cpu0;
    state.counters["commands_per_s"] = wall > 0 ? double(commands) / wall : 0.0;
    state.counters["cpu_per_s"] = wall > 0 ? cpu / wall : 0.0;
}

void BM_UsbPacedCommands(benchmark::State& state) {
    CFakeUSBBackend usb;
    CDeviceChainIOUSB link(3);
    CSendCmdReceiveData cmd;
    Paced(state, [&] {
        Prepare(cmd, enSenderS);
        link.WriteRead(&cmd);
    });
}

void BM_UdpPacedCommands(benchmark::State& state) {
    fenxtest::CDeviceSimulator sim("127.0.31.1", 9099, 0);
    std::string why;
    if (!sim.Start(&why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    CDeviceChainIOUDP link(nettest::Ip("127.0.31.1"), 9099);
    CSendCmdReceiveData cmd;
    Paced(state, [&] {
        Prepare(cmd, enSenderZ);
        CThreadNotifyCallback wait;
        wait.ResetPending();
        link.SetNotifyCallback(&wait);
        if (link.WriteRead(&cmd)) {
            wait.AddPending(1);
            wait.ThreadWaitNotify(10000);
        }
        link.CancelNotifyCallback();
    });
}

}  // namespace

BENCHMARK(BM_UsbPacedCommands)->UseRealTime()->MinTime(2.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UdpPacedCommands)->UseRealTime()->MinTime(2.0)->Unit(benchmark::kMicrosecond);

FENX_BENCH_MAIN()
