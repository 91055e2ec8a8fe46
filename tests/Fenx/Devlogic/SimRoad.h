#pragma once
// One sender of the real engine on a loopback simulator, with the frame
// helpers the tests lay out their expected bytes with.
#include <arpa/inet.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "DeviceChainIOTCP.h"
#include "DeviceChainIOUDP.h"
#include "DeviceManager.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "ProcessorSInfo.h"
#include "ProcessorZInfo.h"
#include "ProjectData.h"
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SenderData.h"
#include "TestEnv.h"

namespace devlogictest {

using fenxtest::Hex;

inline std::string Be16(unsigned v) {
    return std::string{char(v >> 8), char(v & 0xFF)};
}

inline std::string Le16(unsigned v) {
    return std::string{char(v & 0xFF), char(v >> 8)};
}

// S receiver frame: CD, sender, port, packet length + 9 big-endian, the
// packet, four zeros.
inline std::string SFrame(unsigned sender, unsigned port, const std::string& packet) {
    return std::string{char(0xCD), char(sender), char(port)} + Be16(unsigned(packet.size()) + 9) +
           packet + std::string(4, '\0');
}

// Z port frame: CD, 0, packet length + 20 little-endian, sender, port,
// flags, six zeros, reply frame count, the packet, four zeros.
inline std::string ZFrame(unsigned sender, unsigned port, unsigned flags,
                          const std::string& packet) {
    return std::string{char(0xCD), '\0'} + Le16(unsigned(packet.size()) + 20) + Le16(sender) +
           std::string{char(port), char(flags)} + std::string(6, '\0') + Le16(0) + packet +
           std::string(4, '\0');
}

// One sender of the given family with 4 ports on a loopback simulator,
// reached through the real engine, its record copied into the sender store.
class MainRoad : public CReceiverFixture {
public:
    void Make(EnPrcClass cls, const char* ip, bool tcp = false) {
        FENX_REQUIRE_ISOLATED_NETWORK();
        sim.reset(new fenxtest::CDeviceSimulator(ip, tcp ? 0 : 9099, tcp ? 9999 : 0));
        std::string why;
        ASSERT_TRUE(sim->Start(&why)) << why;
        SCreateSetInfo create;
        if (tcp) {
            // The link's heartbeat is passed over.
            sim->IgnoreTcp(Hex("99 99 04 00"), 4);
            auto* t = new CDeviceChainIOTCP(2, inet_addr(ip), 9999);
            link.reset(t);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (!t->IsOpen() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_TRUE(t->IsOpen()) << "the link did not open";
        } else {
            link.reset(new CDeviceChainIOUDP(inet_addr(ip), 9099));
        }
        create.cnntType = tcp ? enCnntTCPCascade : enCnntUDPCascade;
        create.prcClass = cls;
        create.prcType = cls == enSenderZ ? 40 : 7;
        create.pChainIO = link.get();
        real.reset(new CDeviceSet(create));
        IProcessorInfo* prc = real->GetDeviceInfo()->GetProcessorInfo();
        if (cls == enSenderZ) {
            auto* r = new SNewSenderCardInfo{};
            r->senderID = 0;
            r->senderType = 40;
            r->version = 0x0200;
            r->portCount = 4;
            r->outputPortCount = 4;
            dynamic_cast<CProcessorZInfo*>(prc)->AddSenderZInfo(r);
        } else {
            auto* r = new SSenderCardInfo;
            r->senderID = 0;
            r->senderType = 7;
            r->portCount = 4;
            dynamic_cast<CProcessorSInfo*>(prc)->AddSenderSInfo(r);
        }
        rcvEngine.real = real.get();
        rcvEngine.records = CDeviceManager::getInstance();
        AddProjectSenders(1, 4);
        GetProjectData()->GetSender(0)->SetIndex(0);
        GetProjectData()->GetSender(0)->SetCanvasSize(QSize(1920, 1080));
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    }
    void TearDown() override {
        rcvEngine.real = nullptr;
        rcvEngine.records = nullptr;
        real.reset();
        link.reset();
        sim.reset();
        CReceiverFixture::TearDown();
    }
    // Every expected exchange took place and nothing else came.
    void Served() {
        EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(3000)));
        const auto odd = sim->Unexpected();
        EXPECT_TRUE(odd.empty()) << (odd.empty() ? "" : odd[0]);
    }
    std::vector<std::string> Got() {
        std::vector<std::string> got;
        for (const auto& r : sim->Received())
            if (r.bytes != Hex("99 99 04 00")) got.push_back(r.bytes);
        return got;
    }
    std::unique_ptr<fenxtest::CDeviceSimulator> sim;
    std::unique_ptr<CDeviceChainIO> link;
    std::unique_ptr<CDeviceSet> real;
};

}  // namespace devlogictest
