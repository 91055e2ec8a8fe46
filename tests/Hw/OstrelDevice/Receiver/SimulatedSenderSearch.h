#pragma once
// The engine's device manager set to search the simulated sender's address
// alone; the search itself is the caller's.
#include <arpa/inet.h>

#include "DeviceManager.h"
#include "SimulatedSender.h"

namespace fenxtest {

inline CDeviceManager* ManagerAt(const CSimulatedSender& sim) {
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetDetectStrategy(enDetectSpecifiedIP);
    unsigned ip = inet_addr(sim.Options().ip.c_str());
    m->SetManualIPList(&ip, 1);
    return m;
}

}  // namespace fenxtest
