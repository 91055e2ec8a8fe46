#pragma once
// The simulated Z sender found and its cards detected by the engine's device
// manager, for the benches that time the link against its pacing.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>

#include <chrono>
#include <memory>
#include <string>

#include "DeviceManager.h"
#include "HwReceiverInfo.h"
#include "IReceiverOP.h"
#include "ResultCode.h"
#include "SimulatedSender.h"
#include "TestEnv.h"

namespace benchsupport {

struct SSimulatedZSender {
    std::unique_ptr<fenxtest::CSimulatedSender> sim;
    CDeviceManager* m = CDeviceManager::getInstance();
    // Empty once the sender is found and every card of `o` detected.
    std::string why;

    explicit SSimulatedZSender(fenxtest::CSimulatedSender::SOptions o) {
        if (!fenxtest::NetworkIsolated()) {
            why = "needs a loopback-only network namespace";
            return;
        }
        o.model = 'Z';
        sim.reset(new fenxtest::CSimulatedSender(o));
        if (!sim->StartOnFreeAddress(&why)) return;
        m->SetDetectStrategy(enDetectSpecifiedIP);
        unsigned ip = inet_addr(sim->Options().ip.c_str());
        m->SetManualIPList(&ip, 1);
        m->DiscoveryProcessors(nullptr);
        if (m->GetAllDeviceSetsInfo(nullptr) != 1 || !m->GetCurDeviceSet()) {
            why = "the simulated sender was not found";
            return;
        }
        if (m->GetProcessorOP()->DetectAllProcessorNormal(true) != RC_OK) {
            why = "the sender's detection failed";
            return;
        }
        auto quick = std::make_unique<SQuickDetectRcvsParam>();
        if (m->GetReceiverOP()->QuickDetectReceivers(0xFFFFFFFFu, 255, *quick) != RC_OK ||
            m->GetReceiverInfo()->GetRcvCount() != int(o.ports * o.cardsPerPort)) {
            why = "the cards were not detected";
            return;
        }
        why.clear();
    }
    ~SSimulatedZSender() {
        if (sim) sim->Stop();
    }
    bool Ok() const { return why.empty(); }
};

inline double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// A row's time beside the floor the link's pacing gives for the commands
// it sent.
inline void ReportToFloor(benchmark::State& state, double seconds, size_t commands,
                          double commandsPerSecond) {
    const double floor = double(commands) / commandsPerSecond;
    state.counters["time_s"] = seconds;
    state.counters["floor_s"] = floor;
    state.counters["to_floor"] = floor > 0 ? seconds / floor : 0.0;
    state.counters["commands"] = double(commands);
}

}  // namespace benchsupport
