// S-family senders detected and commanded over UDP links to simulated
// senders whose replies are laid out by hand.
#include <gtest/gtest.h>

#include <memory>

#include "../Core/NetTestUtil.h"
#include "DeviceChainIOUDP.h"
#include "DeviceInfo.h"
#include "DeviceSet.h"
#include "DeviceSetIO.h"
#include "DeviceSimulator.h"
#include "ProcessorSInfo.h"
#include "ProcessorSOP.h"
#include "ProcessorTestUtil.h"
#include "ReceiverStoreFactory.h"
#include "SFamilyTestUtil.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

std::string Probe(unsigned position) {
    return Hex("AA 44") + std::string(1, char(position << 4)) + std::string(259, '\0');
}

using SFamilyDetection = CProcessorFixture;

TEST_F(SFamilyDetection, OneSenderDetectedReadAndCommanded) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    StartSim(sim);
    std::string reply = SDetectBack(7);
    Put(reply, 0x02, Hex("03 05"));
    Put(reply, 0x25, Hex("80"));
    Put(reply, 0x28, Hex("01"));
    Put(reply, 0x2F, Hex("0F A0"));
    Put(reply, 0x70, Hex("02 00"));
    Put(reply, 0xC4, Hex("01 02"));
    sim.ExpectUdp(Probe(0), {reply});
    // Brightness 0x80 to sender 0: command byte 0x80, one bitmap bit.
    sim.ExpectUdp(Hex("98 00 00 2B 80 00 00 00 01 01") + std::string(31, '\0') + Hex("80 C5"));
    // A clock frame wants its answer.
    const std::string clock = Hex("99 00 00 0F 02 00 00 26 12 19 08 30 45 00 A5");
    sim.ExpectUdp(clock, {Hex("99 03 00 05 03")});

    CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
    SSSet s(enCnntUDPCascade, {&link});
    ASSERT_NE(s.Op(), nullptr);
    ASSERT_NE(s.Info(), nullptr);
    EXPECT_EQ(s.set->GetDeviceOP()->GetProcessorOP()->GetProcessorSOP(),
              static_cast<IProcessorSOP*>(s.Op()));
    EXPECT_EQ(s.set->GetDeviceOP()->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
    ASSERT_EQ(s.Info()->GetProcessorCount(), 1);
    EXPECT_EQ(s.Info()->GetIDByIndex(0), 0u);
    EXPECT_EQ(s.Info()->GetSenderSInfoByID(0)->senderType, 7u);
    EXPECT_EQ(s.Info()->GetBrightness(0), 50.0f);
    EXPECT_EQ(s.Info()->GetColorTempture(0), 4000);
    EXPECT_EQ(s.Info()->GetPortCountByID(0), 4);
    char text[64] = {};
    int len = int(sizeof text);
    ASSERT_TRUE(s.Info()->GetSenderTypeVersionDesp(0, text, len));
    EXPECT_STREQ(text, "Brennick 3.05 ARM 2.0(258)");

    unsigned char level = 0x80;
    unsigned zero = 0;
    EXPECT_EQ(s.Op()->DoSendData98Cmd(0x800A, &level, 1, &zero, 1), RC_OK);
    std::string frame = clock;
    EXPECT_EQ(s.set->GetDeviceSetIO()->SendData(0, 0x8035, 0, 0, 0,
                                                reinterpret_cast<unsigned char*>(&frame[0]),
                                                unsigned(frame.size())),
              RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST_F(SFamilyDetection, CascadeProbing) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::vector<std::string>>> script;
        bool clearAll;
        uint32_t rc;
        std::vector<unsigned> ids;
    };
    const Case cases[] = {
        {"three senders, the third ends the cascade",
         {{Probe(0), {SDetectBack(7, false)}},
          {Probe(1), {SDetectBack(7, false)}},
          {Probe(2), {SDetectBack(7, true)}}},
         true,
         RC_OK,
         {0, 1, 2}},
        {"the second sender is silent",
         {{Probe(0), {SDetectBack(7, false)}}, {Probe(1), {}}},
         false,
         RC_NO_REPLY,
         {0}},
        {"the second sender is of another type",
         {{Probe(0), {SDetectBack(7, false)}},
          {Probe(1), {SDetectBack(9, false)}},
          {Probe(2), {SDetectBack(7, true)}}},
         false,
         0xE083122Au,
         {0, 2}},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // A cascade holds 15 senders at most: position 15 is never probed.
    Case full{"fifteen senders, none ends the cascade", {}, true, RC_OK, {}};
    for (unsigned pos = 0; pos < 15; ++pos) {
        full.script.push_back({Probe(pos), {SDetectBack(7, false)}});
        full.ids.push_back(pos);
    }
    all.push_back(full);
    for (const auto& c : all) {
        SCOPED_TRACE(c.what);
        CDeviceSimulator sim("127.0.0.2", 9099, 0);
        StartSim(sim);
        for (const auto& e : c.script) sim.ExpectUdp(e.first, e.second);
        CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
        SSSet s(enCnntUDPCascade, {&link});
        SSDetectPrcParam param;
        param.bClearAll = c.clearAll;
        EXPECT_EQ(s.Op()->DetectAllProcessor(param), c.rc);
        std::vector<unsigned> ids;
        for (int i = 0; i < s.Info()->GetProcessorCount(); ++i)
            ids.push_back(s.Info()->GetIDByIndex(i));
        EXPECT_EQ(ids, c.ids);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(200)));
        EXPECT_TRUE(sim.Unexpected().empty()) << "probing stops where it must";
    }
}

// A detection that keeps the cards keeps only those of the senders it found
// again: the cards of a sender no longer there go (they stayed, since every
// sender was taken to have cards on every port); clearing takes them all.
struct CCardList : IReceiverInfo {
    std::vector<SRcvCardInfo> cards;
    bool AddRcvInfo(SRcvCardInfo* card) override {
        cards.push_back(*card);
        delete card;
        return true;
    }
    int GetRcvCount() override { return int(cards.size()); }
    SRcvCardInfo* GetRcvInfo(int i) override {
        return i >= 0 && i < int(cards.size()) ? &cards[size_t(i)] : nullptr;
    }
    bool DeleteAllRcvInfo() override {
        cards.clear();
        return true;
    }
    bool DeleteRcvInfoByID(uint32_t sender, int port, int) override {
        for (size_t i = cards.size(); i-- > 0;)
            if (cards[i].senderID == sender && (port < 0 || cards[i].portIndex == port))
                cards.erase(cards.begin() + long(i));
        return true;
    }
};

TEST_F(SFamilyDetection, KeptCardsAreThoseOfTheSendersFoundAgain) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CReceiverStoreFactory<CCardList> factory;
    for (const bool clearAll : {false, true}) {
        SCOPED_TRACE(clearAll);
        CDeviceSimulator sim("127.0.0.2", 9099, 0);
        StartSim(sim);
        sim.ExpectUdp(Probe(0), {SDetectBack(7, true)});
        CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
        SSSet s(enCnntUDPCascade, {&link});
        IReceiverInfo* cards = s.set->GetDeviceInfo()->GetReceiverInfo();
        ASSERT_NE(cards, nullptr);
        for (const unsigned sender : {0u, 3u}) {
            auto* card = new SRcvCardInfo;
            card->senderID = sender;
            card->portIndex = 1;
            ASSERT_TRUE(cards->AddRcvInfo(card));
        }
        SSDetectPrcParam param;
        param.bClearAll = clearAll;
        ASSERT_EQ(s.Op()->DetectAllProcessor(param), RC_OK);
        if (clearAll) {
            EXPECT_EQ(cards->GetRcvCount(), 0);
        } else {
            ASSERT_EQ(cards->GetRcvCount(), 1);
            EXPECT_EQ(cards->GetRcvInfo(0)->senderID, 0u);
        }
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(200)));
    }
}

TEST_F(SFamilyDetection, OneSenderDetectedAgain) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    StartSim(sim);
    std::string brighter = SDetectBack(7);
    brighter[0x25] = char(200);
    sim.ExpectUdp(Probe(1), {brighter});
    sim.ExpectUdp(Probe(1), {SDetectBack(9)});
    CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
    SSSet s(enCnntUDPCascade, {&link});
    auto* old = new SSenderCardInfo;
    old->senderID = 1;
    s.Info()->AddSenderSInfo(old);
    EXPECT_EQ(s.set->GetDeviceOP()->GetProcessorOP()->DetectOneProcessorNormal(1), RC_OK);
    ASSERT_EQ(s.Info()->GetProcessorCount(), 1);
    EXPECT_EQ(s.Info()->GetRealTimeBright(1), 200);
    EXPECT_EQ(s.Op()->DetectOneProcessor(1), 0xE083122Au);
    EXPECT_EQ(s.Info()->GetProcessorCount(), 0) << "the record stays removed";
}

TEST_F(SFamilyDetection, StarNetworkSendersAndAggregatedResults) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator a("127.0.0.2", 9099, 0);
    CDeviceSimulator b("127.0.0.3", 9099, 0);
    StartSim(a);
    StartSim(b);
    // Each link's frame is packed for the one sender behind it.
    a.ExpectUdp(Probe(0), {SDetectBack(7)});
    b.ExpectUdp(Probe(0), {});
    CDeviceChainIOUDP la(Ip("127.0.0.2"), 9099);
    CDeviceChainIOUDP lb(Ip("127.0.0.3"), 9099);
    // Unanswered frames are the case here, not the late replies they owe.
    la.SetLateReplyLimitMs(0);
    lb.SetLateReplyLimitMs(0);
    SSSet s(enCnntUDPStarNet, {&la, &lb});
    EXPECT_EQ(s.set->GetDeviceOP()->GetProcessorOP()->DetectAllProcessorNormal(false), 0xE0831238u);
    ASSERT_EQ(s.Info()->GetProcessorCount(), 1);
    EXPECT_EQ(s.Info()->GetIDByIndex(0), Ip("127.0.0.2"));

    // A port-area frame wants an answer from each sender addressed.
    const std::string area = Hex("99 00 00 08 A7 00 FF 3F");
    const struct {
        bool aAnswers, bAnswers;
        uint32_t rc;
    } cases[] = {
        {true, true, RC_OK}, {true, false, 0xE0831239u}, {false, false, RC_GENERAL_FAILURE}};
    for (const auto& c : cases) {
        a.ExpectUdp(
            area, c.aAnswers ? std::vector<std::string>{Hex("99 03")} : std::vector<std::string>{});
        b.ExpectUdp(
            area, c.bAnswers ? std::vector<std::string>{Hex("99 03")} : std::vector<std::string>{});
        unsigned ids[] = {Ip("127.0.0.2"), Ip("127.0.0.3")};
        std::string frame = area;
        EXPECT_EQ(s.Op()->SendData(0x8005, reinterpret_cast<unsigned char*>(&frame[0]),
                                   unsigned(frame.size()), ids, 2, 0),
                  c.rc);
    }
    EXPECT_TRUE(a.WaitDone(std::chrono::milliseconds(200)));
    EXPECT_TRUE(b.WaitDone(std::chrono::milliseconds(200)));
    EXPECT_TRUE(a.Unexpected().empty());
    EXPECT_TRUE(b.Unexpected().empty());
}

TEST_F(SFamilyDetection, DiscoveredSenderCarriesItsType) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetDetectStrategy(enDetectSpecifiedIP);
    m->SetTargetDevice(1);
    m->SetEnableStarNet(false);
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    StartSim(sim);
    std::string answer(64, '\0');
    answer[0] = char(0xEA);
    answer[4] = 0x01;
    sim.ExpectUdp(Hex("EB 00 00 FF 01 55 EE CC") + std::string(248, '\0'), {answer});
    // Byte 0xA1 of 4 makes the type 4 whatever 0x50 and 0x51 state.
    std::string reply = SDetectBack(0x2A);
    reply[0xA1] = 4;
    sim.ExpectUdp(Hex("AA 44") + std::string(260, '\0'), {reply});
    sim.ExpectUdp(Probe(0), {reply});

    nettest::SDiscovery d;
    unsigned int ips[] = {Ip("127.0.0.2")};
    int ports[] = {9099};
    ASSERT_EQ(d.DiscoverySpecialDevice(ips, ports, 1, nullptr), RC_OK);
    ASSERT_EQ(d.Records().size(), 1u);
    SDeviceInfo* r = d.Records()[0];
    EXPECT_EQ(r->prcClass, enSenderS);
    EXPECT_EQ(r->prcType, 4u);

    SCreateSetInfo create;
    create.cnntType = r->cnntType;
    create.prcClass = r->prcClass;
    create.prcType = r->prcType;
    create.pChainIO = r->pChainIO;
    CDeviceSet set(create);
    EXPECT_EQ(set.GetDeviceOP()->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
    IProcessorSInfo* info = set.GetDeviceInfo()->GetProcessorInfo()->GetProcessorSInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->GetProcessorCount(), 1);
    EXPECT_EQ(info->GetSenderSInfoByIndex(0)->senderType, 4u);
    EXPECT_TRUE(sim.Unexpected().empty());
}

}  // namespace
