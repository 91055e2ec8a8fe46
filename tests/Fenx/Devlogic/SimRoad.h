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
#include "VideoProcSimulator.h"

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
    void Make(EnPrcClass cls, const char* ip, bool tcp = false, uint32_t sType = 7) {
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
        create.prcType = cls == enSenderZ ? 40 : int32_t(sType);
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
            r->senderType = sType;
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

// A video processor of the given type byte with two net ports and the
// given fibre ports, behind a TCP
// link to a simulated processor, reached through the real engine.
class VRoad : public CReceiverFixture {
public:
    explicit VRoad(const char* ip) : sim(ip), ip(ip) {}
    void SetUp() override {
        CReceiverFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        std::string why;
        ASSERT_TRUE(sim.Start(&why)) << why;
    }
    void Make(uint8_t type, uint8_t fibres = 0) {
        link.reset(new CDeviceChainIOTCP(4, inet_addr(ip), 9999));
        SCreateSetInfo create;
        create.cnntType = enCnntTCPCascade;
        create.prcClass = enProcessorV;
        create.prcType = 0x20000 | type;
        create.pChainIO = link.get();
        // Basic information: the type byte at 16, two net ports at 30-31,
        // the fibre ports at 32, the last of its cascade; other kinds of
        // record the processor has none of.
        std::string basic = fenxtest::CVideoProcSimulator::WholeBlock(0x60, 256);
        basic[16] = char(type);
        basic[19] = 0x10;
        basic[30] = 2;
        basic[32] = char(fibres);
        sim.SetRecord(0x60, basic);
        sim.AnswerEveryKind(true);
        real.reset(new CDeviceSet(create));
        ASSERT_EQ(real->GetDeviceOP()->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
        detectFrames = sim.Frames().size();
        rcvEngine.real = real.get();
        rcvEngine.records = CDeviceManager::getInstance();
        AddProjectSenders(1, 2);
        GetProjectData()->GetSender(0)->SetIndex(0);
        GetProjectData()->GetSender(0)->SetCanvasSize(QSize(1920, 1080));
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        ASSERT_NE(Store().GetProcessorVinfoById(0), nullptr);
    }
    void TearDown() override {
        rcvEngine.real = nullptr;
        rcvEngine.records = nullptr;
        real.reset();
        link.reset();
        sim.Stop();
        CReceiverFixture::TearDown();
    }
    // The frames that reached the processor since `from`: the command word
    // and what follows the 16-byte head, the 0xCD receiver frames whole.
    std::vector<std::pair<unsigned, std::string>> Frames(size_t from = 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        std::vector<std::pair<unsigned, std::string>> out;
        const std::vector<std::string> all = sim.Frames();
        for (size_t i = from; i < all.size(); ++i) {
            const std::string& f = all[i];
            if (f.size() < 16) continue;
            const unsigned word = unsigned(uint8_t(f[0])) | unsigned(uint8_t(f[1])) << 8;
            out.emplace_back(word, word == 0xCD ? f : f.substr(16));
        }
        return out;
    }
    fenxtest::CVideoProcSimulator sim;
    const char* ip;
    size_t detectFrames = 0;
    std::unique_ptr<CDeviceChainIOTCP> link;
    std::unique_ptr<CDeviceSet> real;
};

// A card packet to the cards of a port through the processor: CD 00, 0, the
// frame length, 0, processor 0, zeros, the port, 0, the packet length, the
// packet.
inline std::string VFrame(unsigned port, const std::string& packet) {
    return Hex("CD 00 00") + Le16(unsigned(packet.size()) + 22) + Hex("00 00 00 00") +
           std::string(5, '\0') + Le16(0) + Le16(port) + Le16(0) + Le16(unsigned(packet.size())) +
           packet;
}

inline std::vector<unsigned> Words(const std::vector<std::pair<unsigned, std::string>>& frames) {
    std::vector<unsigned> w;
    for (const auto& f : frames) w.push_back(f.first);
    return w;
}

}  // namespace devlogictest
