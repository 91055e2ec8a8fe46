#pragma once
// A set of the core's fake family objects whose link is UDP to a simulated
// sender at a loopback address; the fake packer hands each receiver packet
// over as it is, so each datagram the simulator records is one packet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DeviceChainIOUDP.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "EngineFixture.h"
#include "FakeDeviceObjects.h"
#include "HWParamRcvGeneral.h"
#include "ReceiverOP.h"
#include "SocketPlatform.h"

namespace fenxtest {

class CSenderLinkFixture : public CEngineFixture {
public:
    CFakeFactory factory;
    CDeviceManager* m = CDeviceManager::getInstance();
    std::unique_ptr<CDeviceSimulator> sim;
    std::unique_ptr<CReceiverOP> op;
    CHWParamRcvGeneral g;

protected:
    explicit CSenderLinkFixture(const char* ip) : m_ip(ip) {}

    void SetUp() override {
        CEngineFixture::SetUp();
        m->SetDetectStrategy(enDetectNone);
        const unsigned addr = unsigned(CSocketPlatform::Inet_aton(m_ip));
        SDeviceInfo* d = SDeviceInfo::NewZeroed();
        d->cnntType = enCnntUDPCascade;
        d->ipAddr = addr;
        d->prcClass = enSenderS;
        d->prcType = 7;
        d->pChainIO = new CDeviceChainIOUDP(addr, kPort);
        std::vector<SDeviceInfo*> records{d};
        m->ApplyDiscoveredRecords(records);
        auto* set = dynamic_cast<CDeviceSet*>(m->GetCurDeviceSet());
        ASSERT_NE(set, nullptr);
        op.reset(new CReceiverOP(nullptr, set->GetDeviceInfoHolder(), set->GetDeviceSetIO()));
    }
    void TearDown() override {
        op.reset();
        CEngineFixture::TearDown();
    }
    void StartSimulator() {
        sim.reset(new CDeviceSimulator(m_ip, kPort, 0));
        std::string why;
        ASSERT_TRUE(sim->Start(&why)) << why;
    }

private:
    static constexpr uint16_t kPort = 9099;
    const char* m_ip;
};

}  // namespace fenxtest
