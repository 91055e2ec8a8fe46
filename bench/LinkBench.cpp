// Link pacing: how many commands of the largest size a link takes (3,968
// bytes), each asking for a reply, go out and come back per second on the
// USB link (over the fake USB platform, which answers from its script) and
// on the UDP link (to the loopback simulator), and how much process CPU time
// each second of the link's threads costs (the simulator's threads left
// out). Run inside a loopback-only network namespace.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>

#include "BenchSupport.h"
#include "DeviceChainIOUDP.h"
#include "DeviceChainIOUSB.h"
#include "DeviceSimulator.h"
#include "FakeUSBBackend.h"
#include "NetTestUtil.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"
#include "ThreadNotifyCallback.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kCommandBytes = 3968;

const std::string& CommandBytes() {
    static const std::string bytes = [] {
        std::string b(kCommandBytes, '\0');
        for (size_t i = 0; i < b.size(); ++i) b[i] = char(0x11 + i * 13);
        return b;
    }();
    return bytes;
}

// A sending-card command starts with AA, as its reply does.
const std::string& UsbCommandBytes() {
    static const std::string bytes = "\xAA\x44" + CommandBytes().substr(2);
    return bytes;
}

void Prepare(CSendCmdReceiveData& c, EnPrcClass cls) {
    const std::string& bytes = cls == enSenderS ? UsbCommandBytes() : CommandBytes();
    c.SetToDefault();
    c.SetSendData(reinterpret_cast<const unsigned char*>(bytes.data()), unsigned(bytes.size()));
    c.SetPrcClass(cls);
    c.SetOpType(0x8001);
    c.SetHasRetData(true);
    c.SetTimeOut(500);
}

// A Z-family reply frame: F1, 0, the total length little-endian, filler.
std::string ZReply(size_t total) {
    std::string f("\xF1\x00", 2);
    f.push_back(char(total & 0xFF));
    f.push_back(char(total >> 8));
    for (size_t i = 4; i < total; ++i) f.push_back(char(i * 7));
    return f;
}

// The threads of the process now.
std::set<pid_t> Threads() {
    std::set<pid_t> ids;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') ids.insert(pid_t(std::atoi(e->d_name)));
        closedir(d);
    }
    return ids;
}

// CPU seconds of the given threads of this process (the kernel's clock of
// a thread by its id).
double ThreadsCpuSeconds(const std::set<pid_t>& ids) {
    double sum = 0;
    for (pid_t id : ids) {
        const clockid_t clock = clockid_t((~unsigned(id)) << 3) | 6;  // per thread, scheduler time
        timespec t{};
        if (clock_gettime(clock, &t) == 0) sum += double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    return sum;
}

// Commands per second and CPU seconds per second over the timed loop; the
// CPU of the given threads (the simulator's) is not the link's and is left
// out.
template <class Send>
void Paced(benchmark::State& state, Send send, const std::set<pid_t>& notOurs = {}) {
    const auto t0 = Clock::now();
    const double left0 = ThreadsCpuSeconds(notOurs);
    const double cpu0 = fenxbench::ProcessCpuSeconds() - left0;
    int64_t commands = 0;
    for (auto _ : state) {
        send();
        ++commands;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double left = ThreadsCpuSeconds(notOurs) - left0;
    const double cpu = fenxbench::ProcessCpuSeconds() - left - left0 - cpu0;
    state.counters["commands_per_s"] = wall > 0 ? double(commands) / wall : 0.0;
    state.counters["cpu_per_s"] = wall > 0 ? cpu / wall : 0.0;
    state.counters["left_out_cpu_per_s"] = wall > 0 ? left / wall : 0.0;
}

void BM_UsbPacedCommands(benchmark::State& state) {
    CFakeUSBBackend usb;
    CDeviceChainIOUSB link(3);
    CSendCmdReceiveData cmd;
    // One USB read as the device sends it: count 1, number 1, payload.
    const std::string reply("\x01\x01\xAA\x01\x02", 5);
    Paced(state, [&] {
        usb.QueueRead(reply);
        Prepare(cmd, enSenderS);
        link.WriteRead(&cmd);
        if (cmd.GetRetHRESULT() != RC_OK) state.SkipWithError("no reply");
    });
}

void BM_UdpPacedCommands(benchmark::State& state) {
    fenxtest::CDeviceSimulator sim("127.0.31.1", 9099, 0);
    std::string why;
    // The threads the simulator starts are its own: their CPU is not counted.
    const std::set<pid_t> before = Threads();
    if (!sim.Start(&why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    std::set<pid_t> simulator;
    for (pid_t id : Threads())
        if (!before.count(id)) simulator.insert(id);
    CDeviceChainIOUDP link(nettest::Ip("127.0.31.1"), 9099);
    CSendCmdReceiveData cmd;
    const std::string reply = ZReply(64);
    const std::string head = CommandBytes().substr(0, 16);
    Paced(
        state,
        [&] {
            sim.ExpectUdp(head, {reply}, true);
            Prepare(cmd, enSenderZ);
            CThreadNotifyCallback wait;
            wait.ResetPending();
            link.SetNotifyCallback(&wait);
            if (link.WriteRead(&cmd)) {
                wait.AddPending(1);
                wait.ThreadWaitNotify(10000);
            }
            if (cmd.GetRetHRESULT() != RC_OK) state.SkipWithError("no reply");
            link.CancelNotifyCallback();
        },
        simulator);
    state.counters["simulator_threads"] = double(simulator.size());
}

}  // namespace

BENCHMARK(BM_UsbPacedCommands)->UseRealTime()->MinTime(2.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UdpPacedCommands)->UseRealTime()->MinTime(2.0)->Unit(benchmark::kMicrosecond);

FENX_BENCH_MAIN()
