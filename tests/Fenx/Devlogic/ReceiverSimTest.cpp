// The main road against a simulated S sender: receiver detection through
// the engine's receiver operations, then the connection of the project's
// cabinets sent to the cards, the frames laid out by hand.
#include <arpa/inet.h>

#include <chrono>
#include <memory>

#include "DeviceChainIOUDP.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "ProcessorSInfo.h"
#include "ProjectData.h"
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SenderData.h"
#include "TestEnv.h"

using namespace devlogictest;
using fenxtest::Hex;

namespace {

std::string Be16(unsigned v) {
    return std::string{char(v >> 8), char(v & 0xFF)};
}

// A card's 64-byte quick-detection answer from an S sender: EE, length 64
// big-endian at bytes 2-3, 38, bit 0 of byte 7 while more follow.
std::string Answer(bool more) {
    std::string r = Hex("EE 00 00 40 38 00 00") + Hex(more ? "01 08" : "00 00");
    r.resize(64, '\0');
    return r;
}

// One card-area entry: left, top, right, bottom big-endian and a zero word.
std::string Entry(unsigned l, unsigned t, unsigned r, unsigned b) {
    return Be16(l) + Be16(t) + Be16(r) + Be16(b) + Be16(0);
}

class MainRoadS : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        sim.reset(new fenxtest::CDeviceSimulator("127.0.60.2", 9099, 0));
        std::string why;
        ASSERT_TRUE(sim->Start(&why)) << why;
        link.reset(new CDeviceChainIOUDP(inet_addr("127.0.60.2"), 9099));
        SCreateSetInfo create;
        create.cnntType = enCnntUDPCascade;
        create.prcClass = enSenderS;
        create.prcType = 7;
        create.pChainIO = link.get();
        real.reset(new CDeviceSet(create));
        auto* r = new SSenderCardInfo;
        r->senderID = 0;
        r->senderType = 7;
        r->portCount = 4;
        dynamic_cast<CProcessorSInfo*>(real->GetDeviceInfo()->GetProcessorInfo())
            ->AddSenderSInfo(r);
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
    std::unique_ptr<fenxtest::CDeviceSimulator> sim;
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<CDeviceSet> real;
};

TEST_F(MainRoadS, DetectThenSendTheConnection) {
    // Detection of port 0: an S port frame (CC, sender << 4 | port), two
    // cards, then the empty answer that ends the chain.
    sim->ExpectUdp(Hex("CC 00"), {Answer(true), Answer(true), Answer(false)}, true);
    ASSERT_EQ(Logic().DetectPortReceiver(0, 0, nullptr), RC_OK);
    EXPECT_EQ(Logic().GetRcvCount(0, 0), 2);
    EXPECT_TRUE(Logic().IsRcvExist(0, 0, 1));

    // Two 50 x 50 cabinets side by side; sent without saving, first on this
    // thread, then with a dialog on the engine's worker, polled through
    // record 5.
    Cabinets(0, 0, 2, 50, 50);
    std::string pack = Hex("02 00 00 00");
    for (int j = 0; j < 64; ++j) pack += Entry(0, 0, 50, 50) + Entry(50, 0, 100, 50);
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    for (ICustomProgressbar* dialog :
         {static_cast<ICustomProgressbar*>(nullptr), static_cast<ICustomProgressbar*>(&bar)}) {
        SCOPED_TRACE(dialog ? "with a dialog" : "without a dialog");
        sim->ExpectUdp(Hex("CD 00 00") + Be16(unsigned(pack.size()) + 9) + pack +
                       std::string(4, '\0'));
        // One output-offset pack per receiver: 11, 0, 0, its chain
        // position, 64 offset bytes (none set here).
        for (unsigned k = 0; k < 2; ++k)
            sim->ExpectUdp(Hex("CD 00 00") + Be16(69 + 9) + Hex("11 00 00") + Be16(k) +
                           std::string(64, '\0') + std::string(4, '\0'));
        // The sender's port area, then its real-time copy of the layout.
        sim->ExpectUdp(Hex("99 00 00 37 A7"), {Hex("99 03")}, true);
        sim->ExpectUdp(Hex("9E 00 00 05 08"), {}, true);
        EXPECT_EQ(Logic().SavePortConnection(0, 0, dialog, false), RC_OK);
        EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(1000)));
        EXPECT_TRUE(sim->Unexpected().empty())
            << (sim->Unexpected().empty() ? "" : sim->Unexpected()[0]);
    }
    EXPECT_EQ(bar.watcher.opKind, 2u);  // sending only
    ASSERT_FALSE(bar.values.empty());
    EXPECT_EQ(bar.values.back(), 100);
    EXPECT_TRUE(texts.empty());
}

}  // namespace
