#pragma once
// Video-processor sets on loopback links to simulated processors: a cascade
// behind one TCP link, or a star network with one link per processor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Core/NetTestUtil.h"
#include "DeviceChainIOTCP.h"
#include "DeviceInfo.h"
#include "DeviceOP.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSetIO.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "VideoProcSimulator.h"

namespace fenxtest {

inline void StartSim(CVideoProcSimulator& sim) {
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
}

// A set over links to the given addresses: the first link makes the set, a
// star network adds the others.
struct SVNet {
    explicit SVNet(const char* ip, EnPrcSetCnntType cnnt = enCnntTCPCascade)
        : SVNet(std::vector<std::string>{ip}, cnnt) {}
    SVNet(const std::vector<std::string>& ips, EnPrcSetCnntType cnnt) {
        for (const std::string& ip : ips)
            links.emplace_back(new CDeviceChainIOTCP(4, nettest::Ip(ip.c_str()), 9999));
        Make(cnnt);
    }
    // A set over the given link, which it owns.
    explicit SVNet(CDeviceChainIOTCP* own) {
        links.emplace_back(own);
        Make(enCnntTCPCascade);
    }
    void Make(EnPrcSetCnntType cnnt) {
        create.cnntType = cnnt;
        create.prcClass = enProcessorV;
        create.prcType = 0x20003;
        create.pChainIO = links[0].get();
        set.reset(new CDeviceSet(create));
        for (size_t i = 1; i < links.size(); ++i) IO()->AddChainIO(links[i].get());
    }
    CDeviceSetIO* IO() { return set->GetDeviceSetIO(); }
    CProcessorVOP* VOP() {
        return dynamic_cast<CProcessorVOP*>(set->GetDeviceOP()->GetProcessorOP());
    }
    CProcessorVInfo* Service() {
        return dynamic_cast<CProcessorVInfo*>(set->GetDeviceInfo()->GetProcessorInfo());
    }
    // The processor ID of a star member: its link's address.
    unsigned ID(size_t link) { return links[link]->GetIPAddr(); }
    uint32_t Ask(unsigned id, unsigned op, std::string& reply, unsigned capacity = 4096,
                 const std::string& payload = std::string()) {
        std::string p = payload;
        reply.assign(capacity, '\0');
        unsigned len = capacity;
        const uint32_t rc = IO()->SendReceiveData(
            id, op, 0, 0, 0, p.empty() ? nullptr : reinterpret_cast<unsigned char*>(&p[0]),
            unsigned(p.size()), 100, reinterpret_cast<unsigned char*>(&reply[0]), len);
        reply.resize(len);
        return rc;
    }
    std::vector<std::unique_ptr<CDeviceChainIOTCP>> links;
    SCreateSetInfo create;
    std::unique_ptr<CDeviceSet> set;
};

}  // namespace fenxtest
