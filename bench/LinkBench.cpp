// Link pacing: how many commands of the largest size a link takes (3,968
// bytes), each asking for a reply, go out and come back per second on the
// USB link (over the fake USB platform, which answers from its script) and
// on the UDP link (to the loopback simulator), and how much process CPU time
// each second of the link's threads costs (the simulator's threads left
// out). And how many card reads over UDP come back with
// another read's data and code 0 when replies come late (every reply, 20 %
// and 5 %, late by up to 10 s), at a tenth of the real time-outs, lateness
// and late-reply limit (FENX_LATE_SCALE sets another scale): the goal is
// none; the time it costs is printed beside it.
// Run inside a loopback-only network namespace.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "DeviceChainIOUDP.h"
#include "DeviceChainIOUSB.h"
#include "DeviceSimulator.h"
#include "FakeUSBBackend.h"
#include "NetTestUtil.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"
#include "TestEnv.h"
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

// A card's 1 KB flash read through an S sender, as the engine sends it
// (CD, sender, port, length, the read packet naming its page), checked as
// the engine checks it (EE, command 09 at byte 16), answered by a card
// whose bytes name the page. Nothing in the reply names the request.
std::string CardRead(unsigned page) {
    std::string p(128, '\0');
    p[0] = 0x26;
    p[5] = 0x44;
    p[7] = char(page >> 8);
    p[8] = char(page);
    p[9] = 1;
    std::string f("\xCD\x00\x00", 3);
    f.push_back(char((p.size() + 9) >> 8));
    f.push_back(char((p.size() + 9) & 0xFF));
    return f + p + std::string(4, '\0');
}
std::string CardReply(unsigned page) {
    return std::string("\xEE\x00\x00\x00", 4) + std::string(12, '\0') + "\x09" +
           std::string(1038, char(page));
}

// One row: reads of pages 0, 1, 2 ... of which the share `late` is held
// lateMin to lateMax ms (real time, scaled), each on its own. Beside the
// wrong and failed reads: the sends per read, the time per read and how
// long a read after a timed-out one took (median and longest), in real
// seconds (the scaled times divided by the scale).
void LateReplies(benchmark::State& state, int reads, double late, int lateMin, int lateMax) {
    reads = fenxbench::Work(reads, 20);
    const char* env = std::getenv("FENX_LATE_SCALE");
    const double scale = env ? std::atof(env) : 0.1;
    if (!fenxtest::NetworkIsolated() || scale <= 0) {
        state.SkipWithError("needs a loopback-only network namespace");
        return;
    }
    int wrong = 0, right = 0, failed = 0;
    std::atomic<int> sends{0};
    std::vector<double> afterTimeout;
    double total = 0;
    for (auto _ : state) {
        fenxtest::CDeviceSimulator sim("127.0.64.3", 9099, 0);
        std::string why;
        if (!sim.Start(&why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        std::mt19937 random(7);
        sim.SetUdpResponder(
            [&sends](const std::string& request, std::vector<std::string>& replies) {
                if (request.size() < 14 || uint8_t(request[0]) != 0xCD) return false;
                ++sends;
                replies.push_back(CardReply(unsigned(uint8_t(request[13]))));
                return true;
            });
        sim.SetUdpResponderDelay([&] {
            std::uniform_real_distribution<double> u(0, 1);
            if (u(random) >= late) return std::chrono::milliseconds(0);
            return std::chrono::milliseconds(
                int(scale * (lateMin + u(random) * (lateMax - lateMin))));
        });
        CDeviceChainIOUDP link(nettest::Ip("127.0.64.3"), 9099);
        link.SetLateReplyLimitMs(int64_t(scale * double(CDeviceChainIOUDP::kLateReplyLimitMs)));
        CThreadNotifyCallback wait;
        link.SetNotifyCallback(&wait);
        bool lastTimedOut = false;
        for (int i = 0; i < reads; ++i) {
            const unsigned page = unsigned(i % 200);
            const std::string bytes = CardRead(page);
            CSendCmdReceiveData c;
            c.SetToDefault();
            c.SetSendData(reinterpret_cast<const unsigned char*>(bytes.data()),
                          unsigned(bytes.size()));
            c.SetPrcClass(enSenderS);
            c.SetOpType(0xFF09);
            c.SetHasRetData(true);
            c.SetTimeOut(unsigned(scale * 500));
            c.AddCheckData(SCheckData{0, 0xEE});
            c.AddCheckData(SCheckData{16, 0x09});
            const auto t0 = Clock::now();
            wait.ResetPending();
            if (link.WriteRead(&c)) {
                wait.AddPending(1);
                wait.ThreadWaitNotify(600000);
            }
            const double took = std::chrono::duration<double>(Clock::now() - t0).count() / scale;
            total += took;
            if (lastTimedOut) afterTimeout.push_back(took);
            lastTimedOut = c.GetRetHRESULT() != RC_OK;
            if (c.GetRetHRESULT() != RC_OK || c.GetReceiveFrameCount() != 1) {
                ++failed;
                continue;
            }
            const std::string got(reinterpret_cast<const char*>(c.GetReceiveData(0)),
                                  c.GetReceiveDataLen(0));
            if (got == CardReply(page))
                ++right;
            else
                ++wrong;
        }
        link.CancelNotifyCallback();
    }
    const int all = wrong + right + failed;
    state.counters["reads"] = double(all);
    state.counters["wrong_data"] = wrong;
    state.counters["failed"] = failed;
    state.counters["sends_per_read"] = all ? double(sends.load()) / all : 0.0;
    state.counters["s_per_read"] = all ? total / all : 0.0;
    std::sort(afterTimeout.begin(), afterTimeout.end());
    state.counters["after_timeout_median_s"] =
        afterTimeout.empty() ? 0.0 : afterTimeout[afterTimeout.size() / 2];
    state.counters["after_timeout_max_s"] = afterTimeout.empty() ? 0.0 : afterTimeout.back();
    if (wrong) {
        static std::string why;
        why = std::to_string(wrong) + " of " + std::to_string(all) +
              " reads came back with another read's data";
        state.SkipWithError(why.c_str());
    }
}

void BM_UdpEveryReplyLate(benchmark::State& state) {
    LateReplies(state, 60, 1.0, 100, 1500);
}
void BM_UdpEveryReplyLateBy05To5s(benchmark::State& state) {
    LateReplies(state, 60, 1.0, 500, 5000);
}
void BM_UdpFifthLateBy05To5s(benchmark::State& state) {
    LateReplies(state, 200, 0.2, 500, 5000);
}
void BM_UdpFifthLateBy26To4s(benchmark::State& state) {
    LateReplies(state, 200, 0.2, 2600, 4000);
}
void BM_UdpTwentiethLate(benchmark::State& state) {
    LateReplies(state, 200, 0.05, 600, 4000);
}
void BM_UdpTwentiethLateBy26To6s(benchmark::State& state) {
    LateReplies(state, 200, 0.05, 2600, 6000);
}
void BM_UdpEveryReplyLateBy05To10s(benchmark::State& state) {
    LateReplies(state, 60, 1.0, 500, 10000);
}
void BM_UdpFifthLateBy05To10s(benchmark::State& state) {
    LateReplies(state, 200, 0.2, 500, 10000);
}

// Faults of a path between the link and a healthy device: each reply lost
// with `loss`, held `lateMin` to `lateMax` ms with `late`, and copied with
// `dup`, the copy arriving 500 to 5000 ms later (real time, scaled) just
// ahead of whatever the device answers then. `reads` reads go through the
// faulty path, then `clean` more through a clean one. Counted: wrong data,
// failures of reads whose every reply came, and beside them the sends per
// clean read and each lost reply's cost: the faulty phase's time beyond
// what its reads take at the clean phase's pace, per lost reply, in real
// seconds. The clean phase is the reference of the same run.
void FaultyPath(benchmark::State& state, int reads, int clean, double loss, double late,
                int lateMin, int lateMax, double dup) {
    reads = fenxbench::Work(reads, 20);
    clean = fenxbench::Work(clean, 10);
    // A path without late replies fails no read whose reply came, unless the
    // machine holds a reply past the time-out: the short form, beside the
    // whole test suite, keeps the real time-outs.
    const char* env = std::getenv("FENX_LATE_SCALE");
    const double scale = env ? std::atof(env) : fenxbench::Once() && late == 0 ? 1.0 : 0.1;
    if (!fenxtest::NetworkIsolated() || scale <= 0) {
        state.SkipWithError("needs a loopback-only network namespace");
        return;
    }
    int wrong = 0, failedAnswered = 0, failedLost = 0, lostReplies = 0;
    double faultySeconds = 0, cleanSeconds = 0;
    int cleanSends = 0;
    for (auto _ : state) {
        fenxtest::CDeviceSimulator sim("127.0.64.4", 9099, 0);
        std::string why;
        if (!sim.Start(&why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        std::mt19937 random(11);
        std::mutex m;
        std::atomic<bool> faulty{true};
        std::atomic<int> sends{0};
        std::atomic<bool> lostNow{false};
        std::vector<std::pair<Clock::time_point, std::string>> copies;
        sim.SetUdpResponder([&](const std::string& request, std::vector<std::string>& replies) {
            if (request.size() < 14 || uint8_t(request[0]) != 0xCD) return false;
            std::lock_guard<std::mutex> lock(m);
            ++sends;
            const auto now = Clock::now();
            // Copies due by now arrive ahead of the answer.
            for (auto it = copies.begin(); it != copies.end();)
                if (it->first <= now) {
                    replies.push_back(it->second);
                    it = copies.erase(it);
                } else {
                    ++it;
                }
            std::uniform_real_distribution<double> u(0, 1);
            const std::string reply = CardReply(unsigned(uint8_t(request[13])));
            if (faulty && u(random) < loss) {
                lostNow = true;
                ++lostReplies;
                return true;
            }
            replies.push_back(reply);
            if (faulty && u(random) < dup)
                copies.emplace_back(
                    now + std::chrono::milliseconds(int(scale * (500 + u(random) * 4500))), reply);
            return true;
        });
        sim.SetUdpResponderDelay([&] {
            std::lock_guard<std::mutex> lock(m);
            std::uniform_real_distribution<double> u(0, 1);
            if (!faulty || u(random) >= late) return std::chrono::milliseconds(0);
            return std::chrono::milliseconds(
                int(scale * (lateMin + u(random) * (lateMax - lateMin))));
        });
        CDeviceChainIOUDP link(nettest::Ip("127.0.64.4"), 9099);
        link.SetLateReplyLimitMs(int64_t(scale * double(CDeviceChainIOUDP::kLateReplyLimitMs)));
        CThreadNotifyCallback wait;
        link.SetNotifyCallback(&wait);
        for (int i = 0; i < reads + clean; ++i) {
            if (i == reads) {
                faulty = false;
                sends = 0;
            }
            const unsigned page = unsigned(i % 200);
            const std::string bytes = CardRead(page);
            CSendCmdReceiveData c;
            c.SetToDefault();
            c.SetSendData(reinterpret_cast<const unsigned char*>(bytes.data()),
                          unsigned(bytes.size()));
            c.SetPrcClass(enSenderS);
            c.SetOpType(0xFF09);
            c.SetHasRetData(true);
            c.SetTimeOut(unsigned(scale * 500));
            c.AddCheckData(SCheckData{0, 0xEE});
            c.AddCheckData(SCheckData{16, 0x09});
            lostNow = false;
            const auto t0 = Clock::now();
            wait.ResetPending();
            if (link.WriteRead(&c)) {
                wait.AddPending(1);
                wait.ThreadWaitNotify(600000);
            }
            const double took = std::chrono::duration<double>(Clock::now() - t0).count() / scale;
            (i < reads ? faultySeconds : cleanSeconds) += took;
            if (c.GetRetHRESULT() != RC_OK || c.GetReceiveFrameCount() != 1) {
                ++(lostNow ? failedLost : failedAnswered);
                continue;
            }
            const std::string got(reinterpret_cast<const char*>(c.GetReceiveData(0)),
                                  c.GetReceiveDataLen(0));
            if (got != CardReply(page)) ++wrong;
        }
        cleanSends += sends;
        link.CancelNotifyCallback();
    }
    const double cleanPerRead = clean ? cleanSeconds / clean : 0.0;
    state.counters["reads"] = reads + clean;
    state.counters["wrong_data"] = wrong;
    state.counters["failed_reply_came"] = failedAnswered;
    state.counters["failed_reply_lost"] = failedLost;
    state.counters["lost_replies"] = lostReplies;
    state.counters["clean_s_per_read"] = cleanPerRead;
    state.counters["faulty_s_per_read"] = reads ? faultySeconds / reads : 0.0;
    state.counters["faulty_to_clean_ratio"] =
        cleanPerRead > 0 && reads ? faultySeconds / reads / cleanPerRead : 0.0;
    state.counters["s_per_lost_reply"] =
        lostReplies ? (faultySeconds - reads * cleanPerRead) / lostReplies : 0.0;
    state.counters["clean_sends_per_read"] = clean ? double(cleanSends) / clean : 0.0;
    // Late replies fail their reads by their time-out; only a path that
    // merely loses or copies replies must fail none whose reply came.
    if (wrong || (late == 0 && failedAnswered)) {
        static std::string why;
        why = std::to_string(wrong) + " wrong reads and " + std::to_string(failedAnswered) +
              " failed reads whose replies came";
        state.SkipWithError(why.c_str());
    }
}

void BM_UdpReplyLoss02Percent(benchmark::State& state) {
    FaultyPath(state, 2000, 200, 0.002, 0, 0, 0, 0);
}
void BM_UdpReplyLoss1Percent(benchmark::State& state) {
    FaultyPath(state, 1000, 200, 0.01, 0, 0, 0, 0);
}
void BM_UdpFifthLateFifthDuplicated(benchmark::State& state) {
    FaultyPath(state, 200, 50, 0, 0.2, 500, 5000, 0.2);
}
void BM_UdpDelayedDuplicatesAlone(benchmark::State& state) {
    FaultyPath(state, 200, 50, 0, 0, 0, 0, 0.2);
}

}  // namespace

BENCHMARK(BM_UsbPacedCommands)
    ->UseRealTime()
    ->MinTime(fenxbench::MinTime(2.0))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UdpPacedCommands)
    ->UseRealTime()
    ->MinTime(fenxbench::MinTime(2.0))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UdpEveryReplyLate)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpEveryReplyLateBy05To5s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpFifthLateBy05To5s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpFifthLateBy26To4s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpTwentiethLate)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpTwentiethLateBy26To6s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpEveryReplyLateBy05To10s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpFifthLateBy05To10s)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpReplyLoss02Percent)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpReplyLoss1Percent)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpFifthLateFifthDuplicated)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UdpDelayedDuplicatesAlone)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

FENX_BENCH_MAIN()
