// Receiver detection against simulated S and Z senders whose card answers
// are laid out by hand, and the long-operation frame it runs in.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "DeviceSetIONet.h"
#include "ReceiverTestUtil.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

// Use type 22 asks for the bytes at these addresses of the card block.
const int kAddresses22[] = {0,  1,   2,   3,   4,   5,   6,   7,   17,  18, 19, 20,
                            21, 22,  23,  24,  29,  46,  47,  48,  49,  84, 85, 87,
                            88, 109, 110, 120, 121, 156, 157, 158, 159, 160};

std::string DetectPack(unsigned portByte) {
    std::string p = Hex("07 00 00 FF FF") + std::string(1, char(portByte)) + Hex("01 22");
    for (int a : kAddresses22) p += Le16(unsigned(a));
    return p;
}

// The requested bytes of one card: type, version 1.2, 25.5 degrees, an area.
std::string Card(uint8_t type, unsigned left, unsigned top, unsigned width, unsigned height) {
    std::string d(34, '\0');
    d[1] = char(type);
    d[2] = 1;
    d[3] = 2;
    d[4] = 25;
    d[5] = 8;
    d.replace(8, 8, Be16(left) + Be16(top) + Be16(left + width) + Be16(top + height));
    return d;
}

std::string ZAnswer(const std::string& data, bool more = true) {
    return Answer(data, more, true);
}

std::unique_ptr<SQuickDetectRcvsParam> Param() {
    std::unique_ptr<SQuickDetectRcvsParam> p(new SQuickDetectRcvsParam);
    p->useType = RcvInfoUseType(22);
    return p;
}

struct SKey {
    uint32_t sender;
    int port, rcv;
    uint32_t type;
    bool operator==(const SKey& o) const {
        return sender == o.sender && port == o.port && rcv == o.rcv && type == o.type;
    }
};
std::vector<SKey> Keys(CReceiverInfo* store) {
    std::vector<SKey> v;
    for (int i = 0; i < store->GetRcvCount(); ++i) {
        const SRcvCardInfo* r = store->GetRcvInfo(i);
        v.push_back({r->senderID, r->portIndex, r->rcvIndex, r->cardType});
    }
    return v;
}

bool WaitFinished(EnThreadFuncType type) {
    for (int i = 0; i < 500; ++i) {
        if (CDeviceManager::getInstance()->GetCurrentProgressbFinish(type)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

using ReceiverDetection = CProcessorFixture;

TEST_F(ReceiverDetection, CardsOnSeveralPortsOfAnSSender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.2", 9099, 0);
    StartSim(sim);
    // S port frames: CC, sender << 4 | port, length N + 8, the pack, 4 zeros.
    auto frame = [](unsigned port) {
        const std::string pack = DetectPack(port);
        return std::string{char(0xCC), char(port)} + Be16(unsigned(pack.size()) + 8) + pack +
               std::string(4, '\0');
    };
    sim.ExpectUdp(frame(0), {Answer(Card(17, 0, 0, 128, 64)), Answer(Card(4, 128, 0, 128, 64)),
                             Answer("", false)});
    sim.ExpectUdp(frame(1), {Answer(Card(13, 0, 64, 256, 32)), Answer("", false)});
    sim.ExpectUdp(frame(2), {Answer("", false)});  // a port without cards answers empty
    CDeviceChainIOUDP link(Ip("127.0.40.2"), 9099);
    SRcvSet s(enSenderS, enCnntUDPCascade, &link);
    ASSERT_NE(s.Op(), nullptr) << "every set gets the engine's receiver operations";
    ASSERT_NE(s.Store(), nullptr);
    s.AddS(0, 3);
    // Records of a visited port are replaced, those of other senders stay.
    auto* stale = new SRcvCardInfo;
    stale->portIndex = 1;
    stale->rcvIndex = 7;
    s.Store()->AddRcvInfo(stale);
    auto* other = new SRcvCardInfo;
    other->senderID = 5;
    s.Store()->AddRcvInfo(other);

    auto p = Param();
    EXPECT_EQ(s.Op()->QuickDetectReceivers(0xFFFFFFFFu, -1, *p), RC_OK);
    EXPECT_TRUE(sim.Unexpected().empty());
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(Keys(s.Store()),
              (std::vector<SKey>{{0, 0, 0, 17}, {0, 0, 1, 4}, {0, 1, 0, 13}, {5, 0, 0, 0}}));
    ASSERT_NE(p->rcvInfos[2], nullptr);
    EXPECT_EQ(p->rcvInfos[2], s.Store()->GetRcvInfoByIndex(0, 1, 0));
    const SRcvCardInfo* card = s.Store()->GetRcvInfoByIndex(0, 0, 1);
    EXPECT_EQ(card->areaLeft, 128);
    EXPECT_EQ(card->areaWidth, 128);
    EXPECT_EQ(card->areaHeight, 64);
    EXPECT_FLOAT_EQ(card->temperature, 25.5f);
    // Without a watcher it ran on this thread and left its record finished.
    CDeviceManager* m = CDeviceManager::getInstance();
    EXPECT_TRUE(m->GetCurrentProgressbFinish(enTfQuickDetectRcv));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfQuickDetectRcv), RC_OK);
}

TEST_F(ReceiverDetection, CardsOfAZSenderAndAPortWithoutCards) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.3", 9099, 0);
    StartSim(sim);
    sim.ExpectUdp(ZFrame(0, 0, 2, 0, DetectPack(0)),
                  {ZAnswer(Card(17, 0, 0, 64, 64)), ZAnswer("", false)});
    sim.ExpectUdp(
        ZFrame(0, 2, 2, 0, DetectPack(2)),
        {ZAnswer(Card(33, 0, 0, 64, 64)), ZAnswer(Card(33, 64, 0, 64, 64)), ZAnswer("", false)});
    CDeviceChainIOUDP link(Ip("127.0.40.3"), 9099);
    SRcvSet s(enSenderZ, enCnntUDPCascade, &link);
    ASSERT_NE(s.Op(), nullptr);
    s.AddZ(0, 3, 0x5);  // cards on ports 0 and 2
    // A record left from before on port 1, which has no cards now: a
    // visited port loses its records even when it is not asked.
    auto* stale = new SRcvCardInfo;
    stale->portIndex = 1;
    stale->rcvIndex = 4;
    s.Store()->AddRcvInfo(stale);

    SProgressWatcherEx2 watcher;
    watcher.rangeBegin = 20;
    watcher.rangeEnd = 80;
    auto p = Param();
    p->pWatcher = &watcher;
    EXPECT_EQ(s.Op()->QuickDetectReceivers(0, 255, *p), RC_OK) << "started on a worker";
    ASSERT_TRUE(WaitFinished(enTfQuickDetectRcv));
    CDeviceManager* m = CDeviceManager::getInstance();
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfQuickDetectRcv), RC_OK);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfQuickDetectRcv), 0.8f)
        << "the last port lands on the watcher's upper bound";
    for (const auto& u : sim.Unexpected()) ADD_FAILURE() << u;
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(Keys(s.Store()), (std::vector<SKey>{{0, 0, 0, 17}, {0, 2, 0, 33}, {0, 2, 1, 33}}));

    // Port 1 has no cards: nothing is sent and the detection found nothing.
    auto q = Param();
    EXPECT_EQ(s.Op()->QuickDetectReceivers(0, 1, *q), 1u);
    EXPECT_EQ(q->count, 0);
    EXPECT_EQ(sim.Received().size(), 2u);
}

TEST_F(ReceiverDetection, ASecondCallWhileTheFirstRunsIsRefused) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.4", 9099, 0);
    StartSim(sim);
    sim.SetReplyDelay(std::chrono::milliseconds(300));
    const std::string frame = ZFrame(0, 0, 2, 0, DetectPack(0));
    sim.ExpectUdp(frame, {ZAnswer(Card(17, 0, 0, 64, 64)), ZAnswer("", false)});
    CDeviceChainIOUDP link(Ip("127.0.40.4"), 9099);
    SRcvSet s(enSenderZ, enCnntUDPCascade, &link);
    s.AddZ(0, 1, 0x1);
    SProgressWatcherEx2 watcher;
    auto p = Param();
    p->pWatcher = &watcher;
    ASSERT_EQ(s.Op()->QuickDetectReceivers(0, -1, *p), RC_OK);
    auto second = Param();
    EXPECT_EQ(s.Op()->QuickDetectReceivers(0, -1, *second), RC_BUSY);
    ASSERT_TRUE(WaitFinished(enTfQuickDetectRcv));
    EXPECT_EQ(p->count, 1);
    // Once finished, the operation runs again.
    sim.SetReplyDelay(std::chrono::milliseconds(0));
    sim.ExpectUdp(frame, {ZAnswer("", false)});
    EXPECT_EQ(s.Op()->QuickDetectReceivers(0, -1, *second), RC_OK);
    ASSERT_TRUE(WaitFinished(enTfQuickDetectRcv));
    EXPECT_EQ(second->count, 0);
    EXPECT_EQ(s.Store()->GetRcvCount(), 0);
}

TEST_F(ReceiverDetection, WithAnotherRecordRunningItRunsOnTheCallersThread) {
    CDeviceManager* m = CDeviceManager::getInstance();
    SRcvSet s(enSenderZ, enCnntUDPCascade, nullptr);
    ASSERT_NE(s.Op(), nullptr);
    m->SetCurrentProgressStart(enTfLayout);
    SProgressWatcherEx2 watcher;
    auto p = Param();
    p->pWatcher = &watcher;
    // No sender in the set: the batch mode finds nothing and says so.
    EXPECT_EQ(s.Op()->QuickDetectReceivers(0xFFFFFFFFu, -1, *p), 1u);
    EXPECT_EQ(p->count, 0);
    EXPECT_TRUE(m->GetCurrentProgressbFinish(enTfQuickDetectRcv));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfQuickDetectRcv), 1u);
    m->SetCurrentProgressbFinish(enTfLayout, true);
}

TEST_F(ReceiverDetection, StarNetworkOfZSenders) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator a("127.0.40.7", 9099, 0);
    CDeviceSimulator b("127.0.40.8", 9099, 0);
    StartSim(a);
    StartSim(b);
    // Each link's frame is packed for the one sender behind it (ID 0); the
    // pack keeps its port byte 0xFF.
    const std::string frame = ZFrame(0, 2, 2, 0, DetectPack(0xFF));
    a.ExpectUdp(frame, {ZAnswer(Card(17, 0, 0, 64, 64)), ZAnswer("", false)});
    b.ExpectUdp(frame, {ZAnswer(Card(17, 0, 0, 64, 64)), ZAnswer(Card(17, 64, 0, 64, 64)),
                        ZAnswer("", false)});
    CDeviceChainIOUDP la(Ip("127.0.40.7"), 9099);
    CDeviceChainIOUDP lb(Ip("127.0.40.8"), 9099);
    SRcvSet s(enSenderZ, enCnntUDPStarNet, &la);
    s.set->GetDeviceSetIO()->AddChainIO(&lb);
    const uint32_t ida = Ip("127.0.40.7"), idb = Ip("127.0.40.8");
    s.AddZ(ida, 3, 0x6);  // cards on ports 1 and 2
    s.AddZ(idb, 3, 0x4);  // cards on port 2
    auto p = Param();
    // Every sender, port 2 alone: one exchange to both senders at once.
    EXPECT_EQ(s.Op()->QuickDetectReceivers(0xFFFFFFFFu, 2, *p), RC_OK);
    EXPECT_TRUE(a.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(b.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_EQ(s.Store()->GetRcvCountByIndex(ida, 2), 1);
    EXPECT_EQ(s.Store()->GetRcvCountByIndex(idb, 2), 2);
    EXPECT_EQ(s.Store()->GetRcvCount(), 3);

    // One sender, every port: only its port with cards is asked.
    b.ExpectUdp(frame, {ZAnswer(Card(13, 0, 0, 32, 32)), ZAnswer("", false)});
    EXPECT_EQ(s.Op()->QuickDetectReceivers(idb, -1, *p), RC_OK);
    EXPECT_TRUE(b.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_EQ(s.Store()->GetRcvCountByIndex(idb, -1), 1);
    EXPECT_EQ(s.Store()->GetRcvInfoByIndex(idb, 2, 0)->cardType, 13u);
    EXPECT_EQ(s.Store()->GetRcvCountByIndex(ida, 2), 1) << "the other sender's cards stay";
    EXPECT_EQ(a.Received().size(), 1u);
    EXPECT_EQ(b.Received().size(), 2u);
    EXPECT_TRUE(a.Unexpected().empty());
    EXPECT_TRUE(b.Unexpected().empty());
}

// Every sender at once: a sender whose port has cards and gave no answer
// fails the detection, its cards not counted, while the cards of the
// others that answered are kept.
TEST_F(ReceiverDetection, StarNetworkSenderThatDidNotAnswerIsTold) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator a("127.0.40.7", 9099, 0);
    CDeviceSimulator b("127.0.40.8", 9099, 0);
    StartSim(a);
    StartSim(b);
    a.ExpectUdp(ZFrame(0, 2, 2, 0, DetectPack(0xFF)),
                {ZAnswer(Card(17, 0, 0, 64, 64)), ZAnswer("", false)});
    CDeviceChainIOUDP la(Ip("127.0.40.7"), 9099);
    CDeviceChainIOUDP lb(Ip("127.0.40.8"), 9099);
    SRcvSet s(enSenderZ, enCnntUDPStarNet, &la);
    s.set->GetDeviceSetIO()->AddChainIO(&lb);
    const uint32_t ida = Ip("127.0.40.7"), idb = Ip("127.0.40.8");
    s.AddZ(ida, 3, 0x4);
    s.AddZ(idb, 3, 0x4);
    auto p = Param();
    EXPECT_NE(s.Op()->QuickDetectReceivers(0xFFFFFFFFu, 2, *p), RC_OK);
    EXPECT_TRUE(a.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_EQ(s.Store()->GetRcvCountByIndex(ida, 2), 1);
    EXPECT_EQ(s.Store()->GetRcvCountByIndex(idb, 2), 0);
    EXPECT_EQ(b.Unexpected().size(), 1u);
}

TEST_F(ReceiverDetection, PointersStopAtTheCallersCapacity) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.9", 9099, 0);
    StartSim(sim);
    sim.ExpectUdp(ZFrame(0, 0, 2, 0, DetectPack(0)),
                  {ZAnswer(Card(17, 0, 0, 8, 8)), ZAnswer(Card(17, 8, 0, 8, 8)),
                   ZAnswer(Card(17, 16, 0, 8, 8)), ZAnswer("", false)});
    CDeviceChainIOUDP link(Ip("127.0.40.9"), 9099);
    SRcvSet s(enSenderZ, enCnntUDPCascade, &link);
    s.AddZ(0, 1, 0x1);
    auto p = Param();
    p->count = 2;
    EXPECT_EQ(s.Op()->QuickDetectReceivers(0, 0, *p), RC_OK);
    EXPECT_EQ(p->count, 3) << "every card found is counted";
    EXPECT_EQ(p->rcvInfos[1], s.Store()->GetRcvInfoByIndex(0, 0, 1));
    EXPECT_EQ(p->rcvInfos[2], nullptr);
    EXPECT_EQ(s.Store()->GetRcvCount(), 3);
}

// A card that numbers itself reports its place behind the port at 84-85 of
// its block (the 22nd and 23rd bytes use type 22 asks for).
std::string Numbered(uint8_t type, unsigned place) {
    std::string d = Card(type, 64 * place, 0, 64, 64);
    d.replace(21, 2, Be16(place));
    return d;
}

// A record repeated (a device or path that sent it twice) is one card among
// cards that number themselves; a reply whose numbered records do not each
// stand at their place is refused, told, and leaves no card of the port.
TEST_F(ReceiverDetection, RepeatedOrMisplacedRecordsCountNoCardTwice) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string a = ZAnswer(Numbered(17, 0)), b = ZAnswer(Numbered(33, 1)),
                      c = ZAnswer(Numbered(17, 2)), end = ZAnswer("", false);
    // Cards that do not number themselves.
    const std::string u = ZAnswer(Card(17, 0, 0, 0, 0)), v = ZAnswer(Card(33, 0, 0, 0, 0));
    struct SCase {
        const char* what;
        std::vector<std::string> replies;
        uint64_t rc;
        std::vector<uint32_t> types;  // of the cards found, in place order
    };
    const SCase cases[] = {
        {"each record twice", {a, a, b, b, c, c, end}, RC_OK, {17, 33, 17}},
        {"one record twice", {a, b, b, c, end}, RC_OK, {17, 33, 17}},
        {"first record missing: the rest is another answer's", {b, c, end}, 0xE0831241, {}},
        {"a record missing between", {a, c, end}, 0xE0831241, {}},
        // Without numbers a repeat is not told from a card alike: all kept.
        {"cards without numbers", {u, u, v, u, end}, RC_OK, {17, 17, 33, 17}},
    };
    for (const SCase& t : cases) {
        SCOPED_TRACE(t.what);
        CDeviceSimulator sim("127.0.40.31", 9099, 0);
        StartSim(sim);
        sim.ExpectUdp(ZFrame(0, 0, 2, 0, DetectPack(0)), t.replies);
        CDeviceChainIOUDP link(Ip("127.0.40.31"), 9099);
        SRcvSet s(enSenderZ, enCnntUDPCascade, &link);
        s.AddZ(0, 1, 0x1);
        auto p = Param();
        EXPECT_EQ(s.Op()->QuickDetectReceivers(0, 0, *p), t.rc);
        std::vector<uint32_t> types;
        for (int i = 0; i < s.Store()->GetRcvCount(); ++i) {
            EXPECT_EQ(s.Store()->GetRcvInfo(i)->rcvIndex, i);
            types.push_back(s.Store()->GetRcvInfo(i)->cardType);
        }
        EXPECT_EQ(types, t.types);
        EXPECT_EQ(p->count, int(t.types.size()));
        EXPECT_TRUE(sim.Unexpected().empty());
    }
}

// A port whose answer was refused is told even when the ports after it
// answer well; their cards are kept.
TEST_F(ReceiverDetection, AFailedPortIsToldWhateverThePortsAfterIt) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.32", 9099, 0);
    StartSim(sim);
    sim.ExpectUdp(ZFrame(0, 0, 2, 0, DetectPack(0)),
                  {ZAnswer(Numbered(17, 1)), ZAnswer("", false)});
    sim.ExpectUdp(ZFrame(0, 1, 2, 0, DetectPack(1)),
                  {ZAnswer(Numbered(33, 0)), ZAnswer("", false)});
    CDeviceChainIOUDP link(Ip("127.0.40.32"), 9099);
    SRcvSet s(enSenderZ, enCnntUDPCascade, &link);
    s.AddZ(0, 2, 0x3);
    auto p = Param();
    EXPECT_EQ(s.Op()->QuickDetectReceivers(0, -1, *p), 0xE0831241);
    EXPECT_EQ(Keys(s.Store()), (std::vector<SKey>{{0, 1, 0, 33}}));
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST_F(ReceiverDetection, DeletingTheSetWaitsForItsWorker) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.10", 9099, 0);
    StartSim(sim);
    sim.SetReplyDelay(std::chrono::milliseconds(200));
    sim.ExpectUdp(ZFrame(0, 0, 2, 0, DetectPack(0)), {ZAnswer("", false)});
    CDeviceChainIOUDP link(Ip("127.0.40.10"), 9099);
    auto s = std::make_unique<SRcvSet>(enSenderZ, enCnntUDPCascade, &link);
    s->AddZ(0, 1, 0x1);
    SProgressWatcherEx2 watcher;
    auto p = Param();
    p->pWatcher = &watcher;
    ASSERT_EQ(s->Op()->QuickDetectReceivers(0, -1, *p), RC_OK);
    s.reset();
    EXPECT_TRUE(CDeviceManager::getInstance()->GetCurrentProgressbFinish(enTfQuickDetectRcv));
    EXPECT_EQ(CDeviceManager::getInstance()->GetCurrentProgressOpRet(enTfQuickDetectRcv), RC_OK);
}

// The one-by-one mode of connection kind 51, its frames carried here by a
// UDP link: each card is asked alone until one does not answer.
TEST_F(ReceiverDetection, OneCardAfterTheOtherOnConnectionKind51) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.11", 9099, 0);
    StartSim(sim);
    auto detect = [](unsigned rcv) {
        std::string p(272, '\0');
        p[0] = 7;
        p[3] = char(rcv >> 8);
        p[4] = char(rcv);
        return p;
    };
    std::string block(276, '\0');
    block[1] = 17;
    sim.ExpectUdp(SFrame(0, 0, detect(0)), {ReadReply(0x08, block)});
    sim.ExpectUdp(SFrame(0, 0, detect(1)), {ReadReply(0x08, block)});
    sim.ExpectUdp(SFrame(0, 0, detect(2)), {});
    sim.ExpectUdp(SFrame(0, 1, detect(0)), {});
    CDeviceChainIOUDP link(Ip("127.0.40.11"), 9099);
    SCreateSetInfo kind51;
    kind51.cnntType = enCnntUSBSpecial;
    kind51.prcClass = enSenderS;
    CDeviceInfo info(kind51);
    SCreateSetInfo udp = kind51;
    udp.cnntType = enCnntUDPCascade;
    udp.pChainIO = &link;
    CDeviceSetIONet io(udp);
    auto* sender = new SSenderCardInfo;
    sender->portCount = 2;
    dynamic_cast<CProcessorSInfo*>(info.GetProcessorInfo())->AddSenderSInfo(sender);
    CReceiverOP op(nullptr, &info, &io);
    auto p = Param();
    EXPECT_EQ(op.QuickDetectReceivers(0, -1, *p), RC_OK);
    EXPECT_TRUE(sim.Unexpected().empty());
    auto* store = dynamic_cast<CReceiverInfo*>(info.GetReceiverInfo());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(Keys(store), (std::vector<SKey>{{0, 0, 0, 17}, {0, 0, 1, 17}}));
    EXPECT_EQ(p->rcvInfos[1], store->GetRcvInfoByIndex(0, 0, 1));
    EXPECT_EQ(p->count, kQuickDetectRcvInfoCapacity) << "this mode leaves the count alone";
    EXPECT_EQ(op.QuickDetectReceivers(1, -1, *p), RC_NULL_OUTPUT) << "no sender 1";
    EXPECT_EQ(op.QuickDetectReceivers(0, 2, *p), RC_NULL_OUTPUT) << "no port 2";
    sim.ExpectUdp(SFrame(0, 1, detect(0)), {});
    EXPECT_EQ(op.QuickDetectReceivers(0, 1, *p), 1u) << "no card answered";
    EXPECT_EQ(store->GetRcvCount(), 2);
}

TEST(ReceiverPixels, RecordsOfAPixelReply) {
    // Count 600 at bytes 13-14: at most 480 records are read, and never
    // beyond the reply.
    std::string reply(15, '\0');
    reply[13] = 0x02;
    reply[14] = 0x58;
    reply += Hex("9B B5 67") + Hex("07 FF FF");
    std::vector<CReceiverOP::SPixelRecord> out(480);
    const auto* r = reinterpret_cast<const unsigned char*>(reply.data());
    ASSERT_EQ(CReceiverOP::DecodePixelReply(r, uint32_t(reply.size()), out.data(), 480), 2);
    // 9B B5 67: a = 0x9B >> 3 = 19, b = (3 << 2) | (0xB5 >> 6) = 14,
    // c = (5 << 8) | 0x67 = 1383, colour = (0xB5 >> 4) & 3 = 3.
    EXPECT_EQ(std::vector<int>({out[0].a, out[0].b, out[0].c, out[0].colour}),
              (std::vector<int>{19, 14, 1383, 3}));
    EXPECT_EQ(std::vector<int>({out[1].a, out[1].b, out[1].c, out[1].colour}),
              (std::vector<int>{0, 31, 4095, 3}));
    std::string full(15, '\0');
    full[13] = 0x02;
    full[14] = 0x58;
    full += std::string(600 * 3, '\x01');
    r = reinterpret_cast<const unsigned char*>(full.data());
    EXPECT_EQ(CReceiverOP::DecodePixelReply(r, uint32_t(full.size()), out.data(), 480), 480);
    EXPECT_EQ(CReceiverOP::DecodePixelReply(r, 14, out.data(), 480), 0);
}

// One card's detection answer, normalised by its type.
TEST_F(ReceiverDetection, OneCardDetected) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.5", 9099, 0);
    StartSim(sim);
    std::string detect(272, '\0');
    detect[0] = 7;
    detect[4] = 2;  // receiver 2
    const struct {
        const char* what;
        uint8_t type, ver2Major, ver2Minor, byte133;
        uint32_t stored;
    } cases[] = {
        {"type 4 with chroma calibration", 4, 0, 0, 0x08, 7},
        {"type 8 at second version 2.95", 8, 2, 95, 0, 33},
        {"type 8 at second version 2.94", 8, 2, 94, 0, 8},
    };
    CDeviceChainIOUDP link(Ip("127.0.40.5"), 9099);
    SRcvSet s(enSenderS, enCnntUDPCascade, &link);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string block(276, '\0');
        block[1] = char(c.type);
        block[109] = char(c.ver2Major);
        block[110] = char(c.ver2Minor);
        block[133] = char(c.byte133);
        sim.ExpectUdp(SFrame(1, 3, detect), {ReadReply(0x08, block)});
        SDetectOneRcvParam one;
        ASSERT_EQ(s.Op()->DetectOneRcvInfo(1, 3, 2, one), RC_OK);
        ASSERT_NE(one.pRcvInfo, nullptr);
        EXPECT_EQ(one.pRcvInfo->cardType, c.stored);
        EXPECT_EQ(one.pRcvInfo->senderID, 1u);
        EXPECT_EQ(one.pRcvInfo->rcvIndex, 2);
    }
    EXPECT_EQ(s.Store()->GetRcvCount(), 1) << "each answer replaced the card's record";
    // A card that does not answer: the link's code, nothing stored.
    sim.ExpectUdp(SFrame(1, 3, detect), {});
    SDetectOneRcvParam none;
    EXPECT_EQ(s.Op()->DetectOneRcvInfo(1, 3, 2, none), RC_NO_REPLY);
    EXPECT_EQ(none.pRcvInfo, nullptr);
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST(ReceiverUnits, UseTypes) {
    CReceiverOP op(nullptr, nullptr, nullptr);
    int units[64];
    int count = 31;
    EXPECT_EQ(op.GetParamUnitSet(RcvInfoUseType(10), units, &count), RC_NULL_OUTPUT);
    count = 64;
    EXPECT_EQ(op.GetParamUnitSet(RcvInfoUseType(3), units, &count), 1u);
    EXPECT_EQ(op.GetParamUnitSet(RcvInfoUseType(22), units, &count), RC_OK);
    EXPECT_EQ(count, 14);
    EXPECT_EQ(std::vector<int>(units, units + 14),
              (std::vector<int>{0, 24, 1, 8, 34, 6, 2, 3, 11, 26, 43, 56, 57, 58}));
    EXPECT_EQ(op.GetParamUnitSet(RcvInfoUseType(22), nullptr, &count), RC_NULL_OUTPUT);
}

// Every listed use type, its units in order; one type past each listed
// one that is not listed gives 1.
TEST(ReceiverUnits, EveryListedUseTypeGivesItsUnits) {
    const struct {
        int type;
        std::vector<int> units;
    } rows[] = {
        {1, {0,  1,  8,  34, 2,  6,  23, 24, 38, 45, 39, 46,
             48, 49, 35, 11, 52, 13, 14, 15, 10, 53, 60, 61}},
        {2, {0,  1,  8,  34, 2,  6,  23, 24, 38, 45, 39, 46, 48,
             49, 35, 11, 52, 13, 14, 15, 53, 58, 59, 10, 22}},
        {4, {0, 1, 8, 34, 2, 6, 24, 46, 35, 11, 13, 29, 3, 26, 27, 31, 28, 10, 60, 62}},
        {5, {0,  1,  8,  34, 2,  6,  23, 24, 38, 45, 39, 46,
             48, 49, 35, 11, 52, 13, 14, 15, 21, 9,  10, 53}},
        {8, {0, 1, 8, 34, 2, 6, 23, 24, 38, 45, 39, 46, 48, 49, 35, 11, 52, 10, 53, 54}},
        {9, {0, 1, 8, 34, 2, 23, 24, 38, 45, 39, 46, 48, 49, 35, 11, 52, 13, 9, 10, 53, 32}},
        {10, {0,  1,  2,  8,  6,  10, 11, 13, 24, 32, 34, 39,
              43, 45, 46, 48, 50, 51, 52, 58, 62, 59, 22, 36}},
        {11,
         {0, 1, 2, 8, 3, 10, 11, 13, 24, 26, 27, 28, 29, 31, 32, 34, 35, 46, 60, 62, 66, 67, 68}},
        {20, {0, 1, 8, 2, 3, 4, 6, 41, 43, 46, 39, 50, 23, 26, 27, 28, 29, 40, 11, 31, 48, 54}},
        {21, {1, 9, 8, 5, 12, 30, 38, 45, 51, 32, 33, 34, 35, 36, 37, 47, 10, 44}},
        {22, {0, 24, 1, 8, 34, 6, 2, 3, 11, 26, 43, 56, 57, 58}},
        {23, {0, 1, 8, 34, 2, 6, 23, 24, 38, 45, 39, 46, 48, 49, 35, 11, 52, 13, 15}},
        {24, {0,  1,  2,  8,  6,  10, 11, 13, 24, 32, 34, 39,
              43, 45, 20, 48, 50, 51, 52, 58, 62, 59, 22, 36}},
    };
    CReceiverOP op(nullptr, nullptr, nullptr);
    for (const auto& r : rows) {
        int units[64] = {};
        int count = 64;
        ASSERT_EQ(op.GetParamUnitSet(RcvInfoUseType(r.type), units, &count), RC_OK) << r.type;
        EXPECT_EQ(std::vector<int>(units, units + count), r.units) << r.type;
        count = 32;
        EXPECT_EQ(op.GetParamUnitSet(RcvInfoUseType(r.type), units, &count), RC_OK) << r.type;
    }
    for (int unlisted : {0, 3, 6, 7, 12, 19, 25}) {
        int units[64];
        int count = 64;
        EXPECT_EQ(op.GetParamUnitSet(RcvInfoUseType(unlisted), units, &count), 1u) << unlisted;
    }
}

// The detect block of one card as stored: which bytes are cleared and
// what the type becomes, by the rules worked from the answer layout. The
// block is filled with 0x11 (byte 0 without bit 2, versions 0 unless set).
TEST(ReceiverDetectBlock, NormalisedByTypeVersionAndPosition) {
    struct SByte {
        int at, value;
    };
    const struct {
        const char* what;
        int receiver;
        std::vector<SByte> in;       // block bytes over the fill
        std::vector<SByte> replyIn;  // reply bytes past the block
        int clearFrom, clearTo;      // block bytes expected zero
        std::vector<SByte> out;      // block bytes expected changed
    } cases[] = {
        {"type 4, version 13.19: 134 bytes", 1, {{1, 4}, {2, 13}, {3, 19}}, {}, 134, 276, {}},
        {"stated length 100", 1, {{0, 0x04}, {1, 5}, {62, 0}, {63, 100}}, {}, 100, 276, {}},
        {"stated length 276 is ignored", 1, {{0, 0x04}, {1, 5}, {62, 1}, {63, 20}}, {}, 0, 0, {}},
        {"new generation: 130 bytes", 1, {{1, 7}}, {}, 130, 276, {}},
        {"older 5A type: 102 bytes", 1, {{1, 6}}, {}, 102, 276, {}},
        {"not 5A: all kept", 1, {{1, 2}}, {}, 0, 0, {}},
        {"136 at 3.0 becomes 8", 1, {{1, 136}, {109, 3}, {125, 0x10}}, {}, 130, 276, {{1, 8}}},
        {"136 keeps its type with bit 0 of byte 125",
         1,
         {{0, 0x04}, {1, 136}, {62, 0}, {63, 200}, {109, 3}, {125, 0x01}},
         {},
         200,
         276,
         {}},
        {"type 4, version 9.52, second version 1: type 8",
         1,
         {{0, 0x04}, {1, 4}, {2, 9}, {3, 52}, {62, 0}, {63, 200}, {109, 1}},
         {},
         200,
         276,
         {{1, 8}}},
        {"first card, not 5A: type 1 and the version from byte 0",
         0,
         {{1, 2}},
         {},
         30,
         38,
         {{1, 1}, {2, 1}, {3, 1}}},
        {"first card of an older kind",
         0,
         {{0, 0xFF}, {1, 4}},
         {{1048, 2}, {1050, 0x12}, {1051, 0x34}},
         30,
         38,
         {{1, 2}, {2, 0x12}, {3, 0x34}}},
        {"first card of a 5A type: bytes 30 to 37 kept",
         0,
         {{0, 0x04}, {1, 5}, {62, 0}, {63, 200}},
         {},
         200,
         276,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string reply(13, '\0');
        std::string block(276, '\x11');
        block[109] = block[110] = '\0';
        for (const SByte& b : c.in) block[size_t(b.at)] = char(b.value);
        reply += block;
        reply.resize(1052, '\0');
        for (const SByte& b : c.replyIn) reply[size_t(b.at)] = char(b.value);
        std::string want = block;
        for (int i = c.clearFrom; i < c.clearTo; ++i) want[size_t(i)] = '\0';
        for (const SByte& b : c.out) want[size_t(b.at)] = char(b.value);
        unsigned char got[276];
        CReceiverOP::NormaliseDetectBlock(reinterpret_cast<const unsigned char*>(reply.data()),
                                          uint32_t(reply.size()), c.receiver, got);
        for (size_t i = 0; i < 276; ++i)
            EXPECT_EQ(int(got[i]), int(uint8_t(want[i]))) << "byte " << i;
    }
}

// Pixel detection: the start packet, three seconds for the cards to
// measure within the first half of the watcher's range, then the card
// parameters read back from the first card.
TEST_F(ReceiverDetection, PixelDetectionRunsOnItsRecord) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.12", 9099, 0);
    StartSim(sim);
    const std::string start = Hex("CD 00 00 00 89");  // a 128-byte packet to port 0
    std::string readParams(128, '\0');                // 1 KB from sector 7, page 128
    readParams[0] = 6;
    readParams[5] = 0x44;
    readParams[6] = 1;
    readParams[7] = 7;
    readParams[8] = char(128);
    sim.ExpectUdp(start, {}, true);
    sim.ExpectUdp(SFrame(0, 0, readParams), {});
    CDeviceChainIOUDP link(Ip("127.0.40.12"), 9099);
    SRcvSet s(enSenderS, enCnntUDPCascade, &link);
    s.AddS(0, 1);
    s.Store()->AddRcvInfo(new SRcvCardInfo);
    std::vector<SPiexInfo> pixels(10);
    SProgressWatcherEx2 watcher;
    SPixelDetectInfoParam p;
    p.pPixels = pixels.data();
    p.total = 10;
    p.pWatcher = &watcher;
    ASSERT_EQ(s.Op()->ReadPixelDetectInfo(0, 0, -1, p), RC_OK);
    EXPECT_EQ(s.Op()->ReadPixelDetectInfo(0, 0, -1, p), RC_BUSY);
    ASSERT_TRUE(WaitFinished(enTfPixelDetect));
    CDeviceManager* m = CDeviceManager::getInstance();
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfPixelDetect), RC_NO_REPLY)
        << "the parameters could not be read";
    EXPECT_NEAR(m->GetCurrentProgressValue(enTfPixelDetect), 29 * 0.5 / 30, 1e-6);
    EXPECT_EQ(p.total, 0);

    // No stored card on the port: nothing to read, result 0.
    s.Store()->DeleteAllRcvInfo();
    sim.ExpectUdp(start, {}, true);
    SPixelDetectInfoParam none;
    none.total = 10;
    EXPECT_EQ(s.Op()->ReadPixelDetectInfo(0, 0, -1, none), RC_OK);
    EXPECT_EQ(none.total, 10);
    EXPECT_TRUE(sim.Unexpected().empty());
}

// The thread entry clears module labels for kind 8 only and frees its record.
struct CLabelOP : CReceiverOP {
    CLabelOP() : CReceiverOP(nullptr, nullptr, nullptr) {}
    uint64_t ClearModuleLabel(SModuleLable* labels, int count, SModuleLableOPParam&) override {
        ++calls;
        lastCount = count;
        lastLabels = labels;
        return 0;
    }
    int calls = 0, lastCount = 0;
    SModuleLable* lastLabels = nullptr;
};

TEST(ReceiverThreadEntry, KindEightClearsLabels) {
    CLabelOP op;
    auto* labels = reinterpret_cast<SModuleLable*>(&op);  // passed on, never read
    auto* param = reinterpret_cast<SModuleLableOPParam*>(&op);
    EXPECT_EQ(RcvOPThreadProc(new SRcvOPThreadParam{8, &op, nullptr, labels, 3, param}), 0u);
    EXPECT_EQ(op.calls, 1);
    EXPECT_EQ(op.lastCount, 3);
    EXPECT_EQ(op.lastLabels, labels);
    EXPECT_EQ(RcvOPThreadProc(new SRcvOPThreadParam{7, &op, nullptr, labels, 3, param}), 0u);
    EXPECT_EQ(op.calls, 1) << "any other kind does nothing";
    EXPECT_EQ(RcvOPThreadProc(nullptr), 0u);
}

}  // namespace
