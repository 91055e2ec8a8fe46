#pragma once
// The data and logic libraries started as the program starts them, on the
// device engine itself, with a simulated device found at its address and
// its senders detected into the project as the program detects them.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <functional>

#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "FenxData.h"
#include "IDeviceManager.h"
#include "RuntimeData.h"
#include "SenderLogic.h"
#include "SimulatedSender.h"
#include "Tile.h"
#include "TileSet.h"

namespace devlogictest {

class CLogicOnSimulator {
public:
    // Starts the libraries, finds the simulator's device and detects its
    // senders; `then` runs right after the detection. The program's output
    // meanwhile is kept quiet. Fails, detecting nothing, when the device
    // was not found.
    ::testing::AssertionResult Start(const fenxtest::CSimulatedSender& sim,
                                     const std::function<void()>& then = {}) {
        QuarvelindData_Init();
        Devlogic_Init();
        m_started = true;
        IDeviceManager* m = GetHwDeviceManager();
        m->SetDetectStrategy(enDetectSpecifiedIP);
        m->SetTargetDevice(1);
        unsigned ip = inet_addr(sim.Options().ip.c_str());
        int port = 9099;
        const uint32_t found = m->SpecialDiscoveryProcessors(&ip, &port, 1, nullptr);
        if (found != 0u)
            return ::testing::AssertionFailure()
                   << "the discovery answered 0x" << std::hex << found;
        // The logic remembers the set of the last detection for the whole
        // process.
        GetRuntimeData()->SetChangeDeviceSet(true);
        testing::internal::CaptureStdout();
        g_pSenderLogic->DetectAllSender(nullptr, true);
        if (then) then();
        testing::internal::GetCapturedStdout();
        return ::testing::AssertionSuccess();
    }
    // Lets the device go and releases the libraries, when started.
    void Stop() {
        if (!m_started) return;
        m_started = false;
        IDeviceManager* m = GetHwDeviceManager();
        m->DisconnectWithProcessors();
        m->SetDetectStrategy(enDetectNone);
        Devlogic_Release();
        QuarvelindData_Release();
    }

private:
    bool m_started = false;
};

// One cabinet of side x side a card, card k at column k of the row.
inline void AddCabinetRow(CTileSet& set, unsigned cards, unsigned side, unsigned row) {
    for (unsigned k = 0; k < cards; ++k) {
        auto* t = new CTile;
        t->SetWidth(int(side));
        t->SetHeight(int(side));
        t->SetX(int(k * side));
        t->SetY(int(row * side));
        set.AddTile(t);
        t->SetConnectionIndex(int(k), &set);
    }
}

}  // namespace devlogictest
