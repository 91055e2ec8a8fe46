// Device sets, their holders, their input and output over fake links, and
// how the manager turns device records into sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>

#include <arpa/inet.h>

#include "EngineFixture.h"
#include "DeviceChainIOUDP.h"
#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSetIONet.h"
#include "DeviceSetIOUSB.h"
#include "FakeDeviceObjects.h"
#include "ResultCode.h"
#include "DeviceSimulator.h"
#include "TestEnv.h"

namespace {

using ms = std::chrono::milliseconds;
using clock_t_ = std::chrono::steady_clock;

constexpr unsigned kA = 0x0200007Fu;  // 127.0.0.2 as the socket layer gives it
constexpr unsigned kB = 0x0300007Fu;
constexpr unsigned kC = 0x0400007Fu;

std::unique_ptr<CDeviceSet> MakeSet(EnPrcSetCnntType type, CDeviceChainIO* link,
                                    bool starNet = true, EnPrcClass cls = enSenderZ,
                                    EnPrcSubClass sub = enPrcSubNormal, bool usbPlayBox = false) {
    SCreateSetInfo info;
    info.bEnableStarNet = starNet;
    info.cnntType = type;
    info.prcClass = cls;
    info.prcSubClass = sub;
    info.prcType = 7;
    info.pChainIO = link;
    info.pPlayBoxInfo = new SPlayBoxDiscoveryInfo;
    std::memset(info.pPlayBoxInfo, 0, sizeof(SPlayBoxDiscoveryInfo));
    info.pPlayBoxInfo->flags[2] = usbPlayBox ? 1 : 0;
    return std::unique_ptr<CDeviceSet>(new CDeviceSet(info));
}

struct DeviceSetTest : fenxtest::CEngineFixture {
    CFakeFactory factory;
    void SetUp() override {
        CEngineFixture::SetUp();
        CFakePacker::calls.clear();
        CFakePacker::refuseLists = CFakePacker::refuseAll = false;
    }
};
using DeviceManagerGroups = fenxtest::CEngineFixture;

TEST_F(DeviceSetTest, ConstructionByConnectionType) {
    CFakeLink link(kA, true);
    struct SCase {
        EnPrcSetCnntType type;
        bool starSwitch;
        EnPrcSetCnntType reported;
        const char* io;  // "usb", "net", "star", "none"
    } cases[] = {
        {enCnntUSB, true, enCnntUSB, "usb"},
        {enCnntUSBSpecial, true, enCnntUSBSpecial, "usb"},
        {enCnntTCPStarNet, false, enCnntTCPCascade, "net"},  // switch off: cascade
        {enCnntUDPStarNet, false, enCnntUDPCascade, "net"},
        {enCnntUDPStarNet, true, enCnntUDPStarNet, "star"},
        {enCnntTCPCascade, true, enCnntTCPCascade, "net"},
        {enCnntSimulate, true, enCnntSimulate, "none"},
    };
    for (const auto& c : cases) {
        auto s = MakeSet(c.type, &link, c.starSwitch);
        EXPECT_EQ(s->GetPrcSetCnntType(), c.reported) << c.type;
        CDeviceSetIO* io = s->GetDeviceSetIO();
        const std::string kind = !io                                               ? "none"
                                 : dynamic_cast<CDeviceSetIOUSB*>(io)              ? "usb"
                                 : dynamic_cast<CDeviceSetIONet*>(io)->IsStarNet() ? "star"
                                                                                   : "net";
        EXPECT_EQ(kind, c.io) << c.type;
        EXPECT_EQ(s->GetDeviceInfo()->IsPrcSimulate(), c.type == enCnntSimulate);
        EXPECT_EQ(s->GetDeviceOP() == nullptr, c.type == enCnntSimulate) << c.type;
        EXPECT_EQ(s->GetPrcClass(), enSenderZ);
        EXPECT_EQ(s->GetPrcType(), 7u);
        if (io) {
            EXPECT_EQ(io->GetCreateIPAddr(), kA);
        }
    }
    auto sim = MakeSet(enCnntSimulate, &link);
    EXPECT_EQ(sim->GetIPAddrs(nullptr), 0);
    EXPECT_FALSE(sim->IsChainIOValid());
}

TEST_F(DeviceSetTest, SortRanks) {
    CFakeLink link(kA, true);
    std::vector<std::unique_ptr<CDeviceSet>> owned;
    owned.push_back(MakeSet(enCnntUDPStarNet, &link));
    owned.push_back(MakeSet(enCnntSimulate, &link));
    owned.push_back(MakeSet(enCnntUSBSpecial, &link));
    owned.push_back(MakeSet(enCnntUDPCascade, &link));
    owned.push_back(MakeSet(enCnntTCPCascade, &link, true, enSenderS, enPrcSubPlayBox, true));
    owned.push_back(MakeSet(enCnntUSB, &link));
    owned.push_back(MakeSet(enCnntTCPCascade, &link, true, enSenderS, enPrcSubPlayBox, false));
    std::vector<CDeviceSet*> sets;
    for (auto& s : owned) sets.push_back(s.get());
    std::sort(sets.begin(), sets.end(), CDeviceSet::CompareLess);
    std::vector<int> ranks;
    for (auto* s : sets) ranks.push_back(s->Rank());
    EXPECT_EQ(ranks, (std::vector<int>{0, 0, 1, 1, 2, 3, 4}));
    EXPECT_EQ(sets[0]->GetPrcSubClass() == enPrcSubPlayBox ||
                  sets[1]->GetPrcSubClass() == enPrcSubPlayBox,
              true)
        << "a play box on USB networking sorts with the USB sets";
    EXPECT_FALSE(CDeviceSet::CompareLess(sets[0], sets[1]));
}

TEST_F(DeviceSetTest, LinksAddressesAndValidity) {
    CFakeLink a(kA, true), b(kB, true);
    auto star = MakeSet(enCnntUDPStarNet, &a);
    CDeviceSetIO* io = star->GetDeviceSetIO();
    EXPECT_TRUE(io->AddChainIO(&b));
    EXPECT_FALSE(io->AddChainIO(&b)) << "a link is listed once";
    EXPECT_EQ(star->GetIPAddrs(nullptr), 2);
    unsigned ips[4] = {};
    star->GetIPAddrs(ips);
    EXPECT_EQ(ips[0], kA);
    EXPECT_EQ(ips[1], kB);
    EXPECT_TRUE(star->IsChainIOValid());
    b.open = false;
    EXPECT_FALSE(star->IsChainIOValid()) << "one closed link among several";
    EXPECT_TRUE(io->RemoveChainIO(kB));
    EXPECT_EQ(star->GetIPAddrs(nullptr), 1);
    EXPECT_TRUE(star->IsChainIOValid());
    a.open = false;
    EXPECT_FALSE(star->IsChainIOValid());

    CFakeLink u(0, false);
    auto usb = MakeSet(enCnntUSB, &u);
    EXPECT_EQ(usb->GetIPAddrs(nullptr), 1);
    EXPECT_FALSE(usb->GetDeviceSetIO()->RemoveChainIO(kA));
    EXPECT_TRUE(usb->GetDeviceSetIO()->RemoveChainIO(0));
    EXPECT_EQ(usb->GetIPAddrs(nullptr), 0);
    EXPECT_FALSE(usb->IsChainIOValid());
}

TEST_F(DeviceSetTest, HoldersAndTheirGetters) {
    CFakeLink link(kA, true);
    auto s = MakeSet(enCnntUDPCascade, &link);
    IDeviceOP* op = s->GetDeviceOP();
    ASSERT_NE(op, nullptr);
    EXPECT_NE(op->GetProcessorOP(), nullptr);
    EXPECT_NE(op->GetReceiverOP(), nullptr);
    EXPECT_NE(op->GetReceiverUpgrade(), nullptr);
    EXPECT_NE(op->GetFuncCardUpgrade(), nullptr);
    EXPECT_EQ(op->GetFiberSROP(), nullptr);
    EXPECT_EQ(op->GetFiberSRUpgrade(), nullptr) << "upgrade face null exactly with its object";
    EXPECT_NE(s->GetDeviceInfo()->GetProcessorInfo(), nullptr);
    EXPECT_NE(s->GetDeviceInfoHolder()->GetPlayBoxDiscoveryInfo(), nullptr);
}

TEST_F(DeviceSetTest, PruningReceiverEntriesOfPortsThatNoLongerConnect) {
    CFakeLink link(kA, true);
    auto s = MakeSet(enCnntUDPCascade, &link);
    CFakeReceiverInfo* rcv = factory.lastReceiverInfo;
    ASSERT_NE(rcv, nullptr);
    CFakeProcessorInfo::connected = {{{0, 0}, true}, {{1, 0}, true}};
    // sender, port, receiver index
    rcv->rcvs = {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 1, 3}, {1, 0, 4}, {0, 0, 5}};
    CFakeProcessorInfo::familyView = true;
    EXPECT_TRUE(s->GetDeviceInfoHolder()->DeleteInvalidRcvInfo());
    std::vector<uint32_t> left;
    for (const auto& r : rcv->rcvs) left.push_back(uint32_t(r.rcvIndex));
    EXPECT_EQ(left, (std::vector<uint32_t>{0, 4, 5}));
    EXPECT_EQ(rcv->deleteCalls, 2) << "each dead port is removed in one call";

    CFakeProcessorInfo::familyView = false;  // no family view: everything goes
    s->GetDeviceInfoHolder()->DeleteInvalidRcvInfo();
    EXPECT_TRUE(rcv->rcvs.empty());
    CFakeProcessorInfo::familyView = true;
}

// ---- input and output ----

struct SetIOTest : DeviceSetTest {
    static std::vector<unsigned> Devices(const std::vector<SReturnInfo*>& v) {
        std::vector<unsigned> d;
        for (auto* o : v) d.push_back(o->nDevice);
        return d;
    }
    static std::vector<uint64_t> Results(const std::vector<SReturnInfo*>& v) {
        std::vector<uint64_t> d;
        for (auto* o : v) d.push_back(o->nRet);
        return d;
    }
    unsigned char payload[3] = {1, 2, 3};
};

TEST_F(SetIOTest, CascadeNetworkSet) {
    CFakeLink link(kA, true);
    link.result = 0xE0830030u;
    auto s = MakeSet(enCnntUDPCascade, &link);
    CDeviceSetIO* io = s->GetDeviceSetIO();
    EXPECT_EQ(io->SendData(3, 0x807F, 9, 255, 0, payload, 3), 0xE0830030u);
    ASSERT_EQ(CFakePacker::calls.size(), 1u);
    EXPECT_EQ(CFakePacker::calls[0].senders, (std::vector<unsigned>{3}));
    EXPECT_EQ(CFakePacker::calls[0].frames, 0);
    EXPECT_EQ(link.sent.back(), std::string("\x01\x02\x03", 3));

    link.result = 0;
    EXPECT_EQ(io->SendData(255, 0x807F, 9, 255, 0, payload, 3), 0u);
    EXPECT_EQ(CFakePacker::calls.back().senders, (std::vector<unsigned>{0xFFFFFFFFu}));
    EXPECT_EQ(CFakePacker::calls.back().arg, 0) << "all-senders send passes argument 0";

    std::vector<unsigned> list{1, 2, 4};
    std::vector<SReturnInfo*> out;
    CFakePacker::refuseLists = true;
    EXPECT_EQ(io->SendData(list, 0x807F, 0, 255, 0, payload, 3, out), 3u);
    EXPECT_EQ(Devices(out), (std::vector<unsigned>{kA, kA, kA}));
    DeleteReturnInfos(out);

    link.open = false;
    EXPECT_EQ(io->SendData(list, 0x807F, 0, 255, 0, payload, 3, out), 1u);
    EXPECT_EQ(Results(out), (std::vector<uint64_t>{1})) << "closed link";
    DeleteReturnInfos(out);

    EXPECT_EQ(io->SendReceiveData(list, 0x8001, 0, 255, 0, payload, 3, 100, out), 0u);
    EXPECT_TRUE(out.empty()) << "no many-device send-and-receive in cascade";
}

TEST_F(SetIOTest, StarNetworkSendsToSeveralDevicesAtOnce) {
    CFakeLink a(kA, true), b(kB, true), c(kC, true);
    for (auto* l : {&a, &b, &c}) l->delayMs = 150;
    a.result = 0;
    c.result = 0xE0830030u;
    auto s = MakeSet(enCnntUDPStarNet, &a);
    CDeviceSetIO* io = s->GetDeviceSetIO();
    io->AddChainIO(&b);
    io->AddChainIO(&c);
    b.open = false;

    std::vector<SReturnInfo*> out;
    std::vector<unsigned> list{kA, kB, kC};
    EXPECT_EQ(io->SendData(list, 0x807F, 0, 255, 0, payload, 3, out), 3u);
    EXPECT_LT(c.sentAt, a.answeredAt) << "frames go out before the set waits";
    EXPECT_EQ(Devices(out), (std::vector<unsigned>{kB, kA, kC}));
    EXPECT_EQ(Results(out), (std::vector<uint64_t>{RC_NULL_OUTPUT, 0, 0xE0830030u}));
    EXPECT_EQ(b.calls, 0);
    DeleteReturnInfos(out);

    std::vector<unsigned> all{0xFFFFFFFFu};
    EXPECT_EQ(io->SendData(all, 0x807F, 0, 255, 0, payload, 3, out), 3u);
    EXPECT_EQ(Devices(out), (std::vector<unsigned>{kA, kB, kC}));
    for (const auto& call : CFakePacker::calls)
        EXPECT_EQ(call.senders, (std::vector<unsigned>{0})) << "star records address sender 0";
    DeleteReturnInfos(out);

    // Single sends pick the link by address.
    EXPECT_EQ(io->SendData(kC, 0x807F, 0, 255, 0, payload, 3), 0xE0830030u);
    unsigned char reply[16];
    unsigned len = 1024;
    EXPECT_EQ(io->SendReceiveData(0x0900007Fu, 0x8001, 0, 255, 0, payload, 3, 100, reply, len),
              RC_NULL_OUTPUT)
        << "no link with that address: nothing sent";
}

TEST_F(SetIOTest, StarNetworkSendReceiveHandsBackEachReply) {
    CFakeLink a(kA, true), b(kB, true);
    a.reply = std::string("HEAD") + "abc";
    b.result = 0xE0830030u;
    auto s = MakeSet(enCnntTCPStarNet, &a);
    s->GetDeviceSetIO()->AddChainIO(&b);
    std::vector<SReturnInfo*> out;
    std::vector<unsigned> all{0xFFFFFFFFu};
    EXPECT_EQ(s->GetDeviceSetIO()->SendReceiveData(all, 0x8001, 0, 255, 0, payload, 3, 100, out),
              2u);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->nRet, 0u);
    ASSERT_EQ(out[0]->nDataLen, 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out[0]->pData), 3), "abc");
    EXPECT_EQ(out[1]->pData, nullptr);
    EXPECT_EQ(CFakePacker::calls[0].frames, 1);
    DeleteReturnInfos(out);

    // Callers free each record's bytes and then the record; the record must
    // not free the bytes a second time (a double free under the sanitizer).
    EXPECT_EQ(s->GetDeviceSetIO()->SendReceiveData(all, 0x8001, 0, 255, 0, payload, 3, 100, out),
              2u);
    for (auto* o : out) {
        delete[] o->pData;
        delete o;
    }
    out.clear();
}

// The caller's length is the size of its buffer: never copy more. A reply
// that did not fit is cut, and the caller is told so by its own code.
TEST_F(SetIOTest, ReplyCopyStaysWithinTheCallersLengthAndACutIsReported) {
    CFakeLink net(kA, true);
    CFakeLink usbLink(0, false);
    net.reply = usbLink.reply = std::string("HEAD") + "0123456789";
    auto netSet = MakeSet(enCnntUDPCascade, &net);
    auto usbSet = MakeSet(enCnntUSB, &usbLink);
    for (CDeviceSet* s : {netSet.get(), usbSet.get()}) {
        for (unsigned given : {4u, 10u, 2048u}) {
            unsigned char buf[32];
            std::memset(buf, 0xEE, sizeof(buf));
            unsigned len = given;
            EXPECT_EQ(s->GetDeviceSetIO()->SendReceiveData(1, 0x8001, 0, 255, 0, payload, 3, 100,
                                                           buf, len),
                      given < 10 ? RC_REPLY_CUT : RC_OK);
            const unsigned want = std::min(given, 10u);
            EXPECT_EQ(len, want);
            EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), want),
                      std::string("0123456789").substr(0, want));
            EXPECT_EQ(buf[want], 0xEE) << "wrote past the caller's length " << given;
        }
    }
    EXPECT_EQ(CFakePacker::calls.back().frames, 2) << "2048 / 1024 frames expected";
}

TEST_F(SetIOTest, UsbSet) {
    CFakeLink link(0, false);
    link.result = 0;
    auto s = MakeSet(enCnntUSB, &link);
    CDeviceSetIO* io = s->GetDeviceSetIO();
    EXPECT_EQ(io->SendData(0xFFFF, 0x807F, 5, 255, 0, payload, 3), 0u);
    EXPECT_EQ(CFakePacker::calls.back().senders, (std::vector<unsigned>{0xFFFFFFFFu}));
    EXPECT_EQ(CFakePacker::calls.back().arg, 5) << "USB keeps the caller's argument";

    std::vector<unsigned> list{1, 2};
    std::vector<SReturnInfo*> out;
    EXPECT_EQ(io->SendData(list, 0x807F, 0, 255, 0, payload, 3, out), 1u);
    EXPECT_EQ(out[0]->nDevice, 0u) << "combined send";
    DeleteReturnInfos(out);
    CFakePacker::refuseLists = true;
    EXPECT_EQ(io->SendData(list, 0x807F, 0, 255, 0, payload, 3, out), 2u);
    EXPECT_EQ(Devices(out), (std::vector<unsigned>{1, 2}));
    DeleteReturnInfos(out);
    CFakePacker::refuseAll = true;
    EXPECT_EQ(io->SendData(list, 0x807F, 0, 255, 0, payload, 3, out), 1u);
    EXPECT_EQ(Devices(out), (std::vector<unsigned>{1}));
    EXPECT_EQ(Results(out), (std::vector<uint64_t>{RC_SEND_FAILED}));
    DeleteReturnInfos(out);
    EXPECT_EQ(io->SendData(1, 0x807F, 0, 255, 0, payload, 3), RC_SEND_FAILED);
    CFakePacker::refuseAll = false;
    EXPECT_EQ(io->SendReceiveData(list, 0x8001, 0, 255, 0, payload, 3, 100, out), 0u);
    EXPECT_TRUE(out.empty());

    link.reply = "xy";  // shorter than the family header
    CFakePacker::unpackOk = false;
    unsigned char buf[8];
    unsigned len = 8;
    EXPECT_EQ(io->SendReceiveData(1, 0x8001, 0, 255, 0, payload, 3, 100, buf, len),
              RC_REPLY_CHECK2);
    CFakePacker::unpackOk = true;

    io->RemoveAllChainIO();
    EXPECT_EQ(io->SendData(1, 0x807F, 0, 255, 0, payload, 3), RC_BAD_ARGUMENT);
    EXPECT_EQ(io->SendData(0xFFFFFFFFu, 0x807F, 0, 255, 0, payload, 3), RC_BAD_ARGUMENT);
    // Without a link the list form sends nothing: no outcome and a count of
    // 0, not a code a caller would take for that many outcomes.
    EXPECT_EQ(io->SendData(list, 0x807F, 0, 255, 0, payload, 3, out), 0u);
    EXPECT_TRUE(out.empty());
}

// A link that accepts a command and never signals must not hold the set.
TEST_F(SetIOTest, SilentThreadedLinkDoesNotHangTheSet) {
    CFakeLink link(kA, true);
    link.silent = true;
    auto s = MakeSet(enCnntUDPCascade, &link);
    const auto t0 = clock_t_::now();
    EXPECT_EQ(s->GetDeviceSetIO()->SendData(1, 0x807F, 0, 255, 0, payload, 3), RC_GENERAL_FAILURE);
    EXPECT_LT(clock_t_::now() - t0, ms(6000));
}

// A threaded link whose callback another waiter holds is not shared: its end
// would be signalled to that waiter. The set waits for it, up to its limit,
// then gives up as busy without sending, and never cancels the other waiter.
TEST_F(SetIOTest, LinkHeldByAnotherWaiterIsWaitedForNotShared) {
    struct SCase {
        const char* what;
        int releaseAfterMs;  // -1: never released
        uint32_t result;
        int calls;
    } cases[] = {
        {"released after 200 ms", 200, RC_OK, 1},
        {"never released", -1, RC_BUSY, 0},
    };
    for (const SCase& c : cases) {
        CFakeLink link(kA, true);
        CThreadNotifyCallback other;
        link.HoldCallback(&other);
        auto s = MakeSet(enCnntUDPCascade, &link);
        std::thread release;
        if (c.releaseAfterMs >= 0)
            release = std::thread([&] {
                std::this_thread::sleep_for(ms(c.releaseAfterMs));
                link.ReleaseCallback();
            });
        const auto t0 = clock_t_::now();
        EXPECT_EQ(s->GetDeviceSetIO()->SendData(1, 0x807F, 0, 255, 0, payload, 3), c.result)
            << c.what;
        if (release.joinable()) release.join();
        EXPECT_EQ(link.calls, c.calls) << c.what;
        EXPECT_LT(clock_t_::now() - t0, ms(6000)) << c.what;
        if (c.releaseAfterMs < 0) {
            EXPECT_EQ(link.Holder(), &other) << c.what;
        }
        link.ReleaseCallback();
    }
}

// The set's wait against real threaded links: UDP links to two simulated
// devices, each answering its own frame.
TEST_F(SetIOTest, StarNetworkOverUdpLinksToSimulatedDevices) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    fenxtest::CDeviceSimulator simA("127.0.0.2", 9099, 0), simB("127.0.0.3", 9099, 0);
    ASSERT_TRUE(simA.Start());
    ASSERT_TRUE(simB.Start());
    const std::string frame("\x01\x02\x03", 3);
    simA.ExpectUdp(frame, {fenxtest::Hex("AA BB CC DD 41")});
    simB.ExpectUdp(frame, {fenxtest::Hex("AA BB CC DD 42 43")});
    const unsigned ipA = inet_addr("127.0.0.2"), ipB = inet_addr("127.0.0.3");
    CDeviceChainIOUDP a(ipA, 9099), b(ipB, 9099);
    auto s = MakeSet(enCnntUDPStarNet, &a, true, enSenderS);
    s->GetDeviceSetIO()->AddChainIO(&b);
    std::vector<SReturnInfo*> out;
    std::vector<unsigned> all{0xFFFFFFFFu};
    EXPECT_EQ(s->GetDeviceSetIO()->SendReceiveData(all, 0x8001, 0, 255, 0, payload, 3, 300, out),
              2u);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(Devices(out), (std::vector<unsigned>{ipA, ipB}));
    EXPECT_EQ(Results(out), (std::vector<uint64_t>{0, 0}));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out[0]->pData), out[0]->nDataLen), "A");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out[1]->pData), out[1]->nDataLen), "BC");
    DeleteReturnInfos(out);
    EXPECT_TRUE(simA.WaitDone(ms(500)));
    EXPECT_TRUE(simB.WaitDone(ms(500)));
    EXPECT_TRUE(simA.Unexpected().empty());

    // A device that stays silent: its outcome is the link's time-out.
    unsigned char reply[8];
    unsigned len = 1024;
    const auto t0 = clock_t_::now();
    EXPECT_EQ(
        s->GetDeviceSetIO()->SendReceiveData(ipB, 0x8001, 0, 255, 0, payload, 3, 200, reply, len),
        RC_NO_REPLY);
    EXPECT_LT(clock_t_::now() - t0, ms(2000));
}

// ---- the manager's sets ----

struct ManagerSetsTest : DeviceSetTest {
    CDeviceManager* m = CDeviceManager::getInstance();
    void SetUp() override {
        DeviceSetTest::SetUp();
        m->SetDetectStrategy(enDetectNone);
    }
    // A record as discovery hands it over, with a heap link the manager owns.
    static SDeviceInfo* Record(EnPrcSetCnntType type, unsigned ip, EnPrcClass cls,
                               CDeviceChainIO* link, uint32_t prcType = 7) {
        SDeviceInfo* d = SDeviceInfo::NewZeroed();
        d->cnntType = type;
        d->ipAddr = ip;
        d->prcClass = cls;
        d->prcType = prcType;
        d->pChainIO = link;
        return d;
    }
    void Pass(std::vector<SDeviceInfo*> records) { m->ApplyDiscoveredRecords(records); }
    std::vector<SDeviceSetInfo> Infos() {
        std::vector<SDeviceSetInfo> v(size_t(m->GetAllDeviceSetsInfo(nullptr)));
        m->GetAllDeviceSetsInfo(v.data());
        return v;
    }
};

TEST_F(ManagerSetsTest, StarNetworkSwitchGroupsDevicesOfOneClassAndType) {
    auto* la = new CFakeLink(kA, true);
    auto* lb = new CFakeLink(kB, true);
    Pass(
        {Record(enCnntUDPStarNet, kA, enSenderZ, la), Record(enCnntUDPStarNet, kB, enSenderZ, lb)});
    auto infos = Infos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].cnntType, enCnntUDPStarNet);
    EXPECT_EQ(infos[0].ipAddr, 0u) << "two links: no single address";
    unsigned ips[256];
    EXPECT_EQ(m->GetDeviceSetIPList(infos[0].id, ips), 2);
    EXPECT_EQ(ips[0], kA);
    const GUID id = infos[0].id;

    // Found again, one device gone: the set keeps its identity.
    Pass({Record(enCnntUDPStarNet, kA, enSenderZ, la)});
    infos = Infos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].id, id);
    EXPECT_EQ(infos[0].ipAddr, kA);
    EXPECT_EQ(m->ChangeCurDeviceSet(kA), RC_OK);
    unsigned cur = 0;
    EXPECT_EQ(m->GetCurDeviceIP(&cur), RC_OK);
    EXPECT_EQ(cur, kA);

    // Nothing found: no set is left without links.
    Pass({});
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 0);
    EXPECT_EQ(m->GetCurDeviceSet(), nullptr);
}

TEST_F(ManagerSetsTest, SwitchOffGivesOneSetPerDevice) {
    m->SetEnableStarNet(false);
    auto* la = new CFakeLink(kA, true);
    auto* lb = new CFakeLink(kB, true);
    auto* lu = new CFakeLink(0, false);
    Pass({Record(enCnntTCPStarNet, kA, enSenderZ, la), Record(enCnntTCPStarNet, kB, enSenderZ, lb),
          Record(enCnntUSB, 0, enSenderS, lu)});
    auto infos = Infos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].cnntType, enCnntUSB) << "USB sets sort first";
    EXPECT_EQ(infos[1].cnntType, enCnntTCPCascade);
    EXPECT_EQ(infos[2].cnntType, enCnntTCPCascade);
    EXPECT_NE(infos[1].ipAddr, infos[2].ipAddr);
    // The current set is the first one until the caller picks another.
    ASSERT_NE(m->GetCurDeviceSet(), nullptr);
    EXPECT_EQ(m->GetCurDeviceSet()->GetID(), infos[0].id);
    EXPECT_EQ(m->SetCurDeviceSet(infos[2].id), RC_OK);
    Pass({Record(enCnntTCPStarNet, kA, enSenderZ, la), Record(enCnntTCPStarNet, kB, enSenderZ, lb),
          Record(enCnntUSB, 0, enSenderS, lu)});
    EXPECT_EQ(m->GetCurDeviceSet()->GetID(), infos[2].id) << "the choice survives with its set";
    EXPECT_EQ(m->DisconnectWithProcessors(), RC_OK);
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 0);
}

// Star-network devices of one class and type but of two transports: each
// transport is its own star set. (A UDP star set used to "cover" the TCP
// record, which the refresh then never added: the device had no set.)
TEST_F(ManagerSetsTest, StarNetworksOfTwoTransportsAreTwoSets) {
    auto* la = new CFakeLink(kA, true);
    auto* lb = new CFakeLink(kB, true);
    auto* lc = new CFakeLink(kC, true);
    Pass({Record(enCnntUDPStarNet, kA, enSenderZ, la), Record(enCnntTCPStarNet, kB, enSenderZ, lb),
          Record(enCnntUDPStarNet, kC, enSenderZ, lc)});
    const auto infos = Infos();
    ASSERT_EQ(infos.size(), 2u);
    std::map<int, std::vector<unsigned>> byType;
    for (const auto& i : infos) {
        std::vector<unsigned> ips(size_t(m->GetDeviceSetIPList(i.id, nullptr)));
        m->GetDeviceSetIPList(i.id, ips.data());
        byType[i.cnntType] = ips;
    }
    EXPECT_EQ(byType[enCnntUDPStarNet], (std::vector<unsigned>{kA, kC}));
    EXPECT_EQ(byType[enCnntTCPStarNet], (std::vector<unsigned>{kB}));
}

// Turning the star-network switch off: the next discovery makes one cascade
// set per device. (The old star set "covered" the records, the refresh then
// gave it no link and deleted it, and the devices were left without sets.)
TEST_F(ManagerSetsTest, SwitchTurnedOffRegroupsAStarSetAtTheNextDiscovery) {
    auto* la = new CFakeLink(kA, true);
    auto* lb = new CFakeLink(kB, true);
    Pass(
        {Record(enCnntUDPStarNet, kA, enSenderZ, la), Record(enCnntUDPStarNet, kB, enSenderZ, lb)});
    ASSERT_EQ(Infos().size(), 1u);
    m->SetEnableStarNet(false);
    Pass(
        {Record(enCnntUDPStarNet, kA, enSenderZ, la), Record(enCnntUDPStarNet, kB, enSenderZ, lb)});
    auto infos = Infos();
    ASSERT_EQ(infos.size(), 2u);
    std::vector<unsigned> ips;
    for (const auto& i : infos) {
        EXPECT_EQ(i.cnntType, enCnntUDPCascade);
        ips.push_back(i.ipAddr);
    }
    std::sort(ips.begin(), ips.end());
    EXPECT_EQ(ips, (std::vector<unsigned>{kA, kB}));
    // And back on: one star set again.
    m->SetEnableStarNet(true);
    Pass(
        {Record(enCnntUDPStarNet, kA, enSenderZ, la), Record(enCnntUDPStarNet, kB, enSenderZ, lb)});
    infos = Infos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].cnntType, enCnntUDPStarNet);
    EXPECT_EQ(m->GetDeviceSetIPList(infos[0].id, nullptr), 2);
}

// The current address, the manual add and delete, and the kind mask against
// existing sets.
TEST_F(ManagerSetsTest, CurrentAddressManualEntriesAndTargetMask) {
    m->SetEnableStarNet(false);
    auto* la = new CFakeLink(kA, true);
    auto* lb = new CFakeLink(kB, true);
    Pass(
        {Record(enCnntUDPCascade, kA, enSenderZ, la), Record(enCnntUDPCascade, kB, enSenderZ, lb)});
    auto infos = Infos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(m->ChangeCurDeviceSet(0), RC_NO_SUCH_ADDRESS) << "address 0 even with sets";
    EXPECT_EQ(m->ChangeCurDeviceSet(kC), RC_NO_SUCH_SET);
    EXPECT_EQ(m->ChangeCurDeviceSet(kB), RC_OK);
    const GUID other = m->GetCurDeviceSet()->GetID() == infos[0].id ? infos[1].id : infos[0].id;
    EXPECT_EQ(m->SetCurDeviceSet(other), RC_OK);
    unsigned cur = 0;
    EXPECT_EQ(m->GetCurDeviceIP(&cur), RC_OK);
    EXPECT_EQ(cur, kB) << "the address chosen by address stays after a choice by identity";

    m->ManuallyDeleteDevice(kA);
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 2) << "deleting by hand changes nothing";
    char record[16] = {};
    m->ManuallyAddDevice(reinterpret_cast<SMAPrcInfo*>(record));
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 2) << "adding by hand adds no device";
    EXPECT_EQ(m->GetCurDeviceSet()->GetID(), other);

    ASSERT_EQ(m->GetTargetDevice(), 1);
    m->SetTargetDevice(1);
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 2) << "the same mask keeps everything";
    m->SetTargetDevice(7);  // differs from 1: torn down, stored as 1
    EXPECT_EQ(m->GetTargetDevice(), 1);
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 0);
    la = new CFakeLink(kA, true);
    Pass({Record(enCnntUDPCascade, kA, enSenderZ, la)});
    ASSERT_EQ(m->GetAllDeviceSetsInfo(nullptr), 1);
    m->SetTargetDevice(2);
    EXPECT_EQ(m->GetTargetDevice(), 2);
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 0) << "another mask tears everything down";
    EXPECT_EQ(m->GetDeviceChainIO(enCnntUDPCascade, kA, 3, 9099), nullptr);
}

// A record of a class the engine cannot serve never becomes a set.
TEST_F(ManagerSetsTest, UnservedClassMakesNoSet) {
    auto* l0 = new CFakeLink(kA, true);
    auto* l1 = new CFakeLink(kB, true);
    Pass({Record(enCnntUDPCascade, kA, enPrcUnknown, l0),
          Record(enCnntUDPCascade, kB, EnPrcClass(8), l1)});
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 0);
    EXPECT_EQ(m->GetCurDeviceSet(), nullptr);
}

TEST_F(ManagerSetsTest, ShortcutGettersFollowTheCurrentSet) {
    auto* la = new CFakeLink(kA, true);
    Pass({Record(enCnntUDPCascade, kA, enSenderS, la)});
    EXPECT_NE(m->GetDeviceInfo(), nullptr);
    EXPECT_NE(m->GetProcessorInfo(), nullptr);
    EXPECT_NE(m->GetProcessorSInfo(), nullptr);
    EXPECT_EQ(m->GetProcessorZInfo(), nullptr);
    EXPECT_NE(m->GetReceiverInfo(), nullptr);
    EXPECT_NE(m->GetReceiverUpgrade(), nullptr);
    EXPECT_EQ(m->GetFiberSROP(), nullptr);
    EXPECT_EQ(m->GetProcessorSOP(), nullptr);
    EXPECT_EQ(m->GetDeviceChainIO(enCnntUDPStarNet, kA, 3, 9099), la) << "same transport";
    EXPECT_EQ(m->GetDeviceChainIO(enCnntTCPCascade, kA, 3, 9099), nullptr);
    EXPECT_EQ(m->GetDeviceChainIO(enCnntUDPCascade, kA, 4, 9099), nullptr) << "class mask";
    EXPECT_EQ(m->GetDeviceChainIO(enCnntUDPCascade, kA, 1, 9999), nullptr) << "port";
}

// Two devices on one address in different sets; when one disappears its
// link is deleted, so no set may keep it (it was left dangling when the walk
// stopped at the first set emptied by the shared address).
TEST_F(ManagerSetsTest, VanishedDeviceLeavesNoSetWithItsDeletedLink) {
    auto* l2 = new CFakeLink(kA, true);
    auto* l1 = new CFakeLink(kA, true);
    Pass(
        {Record(enCnntUDPCascade, kA, enSenderZ, l2), Record(enCnntUDPCascade, kA, enSenderS, l1)});
    ASSERT_EQ(Infos().size(), 2u);
    // The S device moved to B: its old record and link at A go.
    auto* lb = new CFakeLink(kB, true);
    Pass(
        {Record(enCnntUDPCascade, kB, enSenderS, lb), Record(enCnntUDPCascade, kA, enSenderZ, l2)});
    const auto infos = Infos();
    ASSERT_EQ(infos.size(), 2u);
    for (const auto& i : infos) EXPECT_EQ(i.ipAddr, i.prcClass == enSenderS ? kB : kA);
    for (auto* s : m->GetDeviceSets()) EXPECT_TRUE(s->IsChainIOValid());
}

// A record whose address is not its link's address (a play box moved to
// the USB-networking address): when it goes, its deleted link must leave the
// sets too, or the next look at the set's addresses reads freed memory.
TEST_F(ManagerSetsTest, VanishedRecordTakesItsLinkOutOfSetsWhateverItsAddress) {
    auto* moved = new CFakeLink(kB, true);  // record says kA, link says kB
    auto* lc = new CFakeLink(kC, true);
    Pass({Record(enCnntUDPCascade, kA, enSenderZ, moved),
          Record(enCnntUDPCascade, kC, enSenderZ, lc)});
    ASSERT_EQ(Infos().size(), 2u);
    // Same class and type: deciding whether the kC set covers the record
    // reads the first link address of every set of that class.
    Pass({Record(enCnntUDPCascade, kC, enSenderZ, lc)});
    const auto infos = Infos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].ipAddr, kC);
    for (auto* s : m->GetDeviceSets()) {
        std::vector<CDeviceChainIO*> links;
        s->GetDeviceSetIO()->GetChainIOInfo(links);
        EXPECT_EQ(std::count(links.begin(), links.end(), static_cast<CDeviceChainIO*>(moved)), 0);
    }
}

// The address and set lists carry no size and callers give room for 255 or
// 256 entries: answers from 300 devices must not write past that.
TEST_F(ManagerSetsTest, ListsHandedOutStopAt255Entries) {
    const struct {
        size_t have;
        int written;
    } cases[] = {{0, 0}, {3, 3}, {255, 255}, {256, 255}, {300, 255}};
    for (const auto& c : cases) {
        std::vector<unsigned> list(c.have);
        for (size_t i = 0; i < c.have; ++i) list[i] = unsigned(i + 1);
        std::vector<unsigned> out(301, 0xEEEEEEEEu);
        EXPECT_EQ(CDeviceManager::CopyOutList(list, out.data()), c.written) << c.have;
        for (int i = 0; i < c.written; ++i) ASSERT_EQ(out[size_t(i)], unsigned(i + 1));
        EXPECT_EQ(out[size_t(c.written)], 0xEEEEEEEEu) << c.have;
        EXPECT_EQ(CDeviceManager::CopyOutList(list, nullptr), c.written) << c.have;
    }

    // One star-network set of 300 devices.
    std::vector<SDeviceInfo*> records;
    for (unsigned i = 0; i < 300; ++i)
        records.push_back(Record(enCnntUDPStarNet, 0x0A000000u + i, enSenderZ,
                                 new CFakeLink(0x0A000000u + i, true)));
    Pass(records);
    auto infos = Infos();
    ASSERT_EQ(infos.size(), 1u);
    std::vector<unsigned> ips(300, 0xEEEEEEEEu);
    EXPECT_EQ(m->GetDeviceSetIPList(infos[0].id, ips.data()), 255);
    EXPECT_EQ(ips[254], 0x0A000000u + 254);
    EXPECT_EQ(ips[255], 0xEEEEEEEEu);

    // 300 sets with the switch off.
    m->SetEnableStarNet(false);
    records.clear();
    for (unsigned i = 0; i < 300; ++i)
        records.push_back(Record(enCnntUDPCascade, 0x0B000000u + i, enSenderZ,
                                 new CFakeLink(0x0B000000u + i, true)));
    Pass(records);
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 300);
    std::vector<SDeviceSetInfo> sets(300);
    sets[255].prcType = 0xEEEE;
    EXPECT_EQ(m->GetAllDeviceSetsInfo(sets.data()), 255);
    EXPECT_EQ(sets[255].prcType, 0xEEEEu);
    EXPECT_EQ(sets[254].prcType, 7u);
}

TEST_F(ManagerSetsTest, SpecifiedAddressesKeepOnlyTheirDevices) {
    m->SetDetectStrategy(enDetectSpecifiedIP);
    unsigned list[] = {kA};
    m->SetManualIPList(list, 1);
    auto* la = new CFakeLink(kA, true);
    auto* lu = new CFakeLink(0, false);
    Pass({Record(enCnntUDPCascade, kA, enSenderZ, la), Record(enCnntUSB, 0, enSenderS, lu)});
    auto infos = Infos();
    ASSERT_EQ(infos.size(), 1u) << "only listed addresses join sets";
    EXPECT_EQ(infos[0].ipAddr, kA);
    auto* lb = new CFakeLink(kB, true);
    Pass(
        {Record(enCnntUDPCascade, kA, enSenderZ, la), Record(enCnntUDPCascade, kB, enSenderS, lb)});
    infos = Infos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].ipAddr, kA);
    EXPECT_EQ(m->GetDeviceChainIO(enCnntUSB, 0, 3, 0), nullptr) << "USB records are dropped";
}

// A cascade set reaches one device: with the switch on, two cascade devices
// of one class and type are two sets, over either transport.
TEST_F(ManagerSetsTest, CascadeSetsTakeOneLinkEach) {
    for (EnPrcSetCnntType type : {enCnntTCPCascade, enCnntUDPCascade}) {
        Pass({Record(type, kA, enSenderZ, new CFakeLink(kA, true)),
              Record(type, kB, enSenderZ, new CFakeLink(kB, true))});
        const auto infos = Infos();
        ASSERT_EQ(infos.size(), 2u) << type;
        std::vector<unsigned> ips{infos[0].ipAddr, infos[1].ipAddr};
        std::sort(ips.begin(), ips.end());
        EXPECT_EQ(ips, (std::vector<unsigned>{kA, kB})) << type;
        EXPECT_EQ(m->DisconnectWithProcessors(), RC_OK);
    }
}

// Without an address chosen, the current address is the first link of the
// current set.
TEST_F(ManagerSetsTest, CurrentAddressWithoutAChoiceIsTheFirstLinkOfTheSet) {
    Pass({Record(enCnntUDPStarNet, kB, enSenderZ, new CFakeLink(kB, true)),
          Record(enCnntUDPStarNet, kA, enSenderZ, new CFakeLink(kA, true))});
    unsigned cur = 0;
    EXPECT_EQ(m->GetCurDeviceIP(&cur), RC_OK);
    EXPECT_EQ(cur, kB);
}

// A device found again over another linkage keeps its record, which takes
// the new connection type: one set of the new kind, not one per kind.
TEST_F(ManagerSetsTest, RecordFoundAgainTakesTheNewConnectionType) {
    auto* la = new CFakeLink(kA, true);
    Pass({Record(enCnntUDPCascade, kA, enSenderZ, la)});
    ASSERT_EQ(Infos().size(), 1u);
    Pass({Record(enCnntUDPStarNet, kA, enSenderZ, la)});
    const auto infos = Infos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].cnntType, enCnntUDPStarNet);
    EXPECT_EQ(infos[0].ipAddr, kA);
}

// Under specified addresses an update that prunes nothing (the address
// query's) drops the USB records, keeps the others while the list stands and
// compares them once it changed, also when only its order changed.
TEST_F(ManagerSetsTest, SpecifiedListDecidesWhatAnUnprunedUpdateKeeps) {
    m->SetDetectStrategy(enDetectSpecifiedIP);
    auto* la = new CFakeLink(kA, true);
    Pass({Record(enCnntUSB, 0, enSenderS, new CFakeLink(0, false)),
          Record(enCnntUDPCascade, kA, enSenderZ, la)});
    auto infos = Infos();
    ASSERT_EQ(infos.size(), 2u);
    ASSERT_EQ(infos[0].cnntType, enCnntUSB);
    ASSERT_EQ(m->SetCurDeviceSet(infos[0].id), RC_OK);
    m->UpdateLocalDeviceInfos(false);
    infos = Infos();
    ASSERT_EQ(infos.size(), 1u) << "the USB record goes under specified addresses";
    EXPECT_EQ(infos[0].cnntType, enCnntUDPCascade);
    ASSERT_NE(m->GetCurDeviceSet(), nullptr) << "with the current set gone the first one answers";
    EXPECT_EQ(m->GetCurDeviceSet()->GetID(), infos[0].id);

    unsigned list[] = {kA, kB};
    unsigned reordered[] = {kB, kA};
    m->SetManualIPList(list, 2);
    Pass({Record(enCnntUDPCascade, kA, enSenderZ, la)});  // takes the change in
    ASSERT_EQ(Infos().size(), 1u);
    m->SetManualIPList(list, 2);
    m->UpdateLocalDeviceInfos(false);
    EXPECT_EQ(Infos().size(), 1u) << "an unchanged list keeps the records";
    m->SetManualIPList(reordered, 2);
    m->UpdateLocalDeviceInfos(false);
    EXPECT_EQ(Infos().size(), 0u) << "the same addresses in another order are a change";
}

// Single sends: on a star network the address picks the link and the packer
// is given sender 0; a send-and-receive asks for the expected reply length
// in whole 1024-byte frames.
TEST_F(SetIOTest, SingleSendsPackSenderAndFrameCount) {
    CFakeLink a(kA, true), b(kB, true);
    a.result = b.result = 0;
    auto star = MakeSet(enCnntUDPStarNet, &a);
    CDeviceSetIO* io = star->GetDeviceSetIO();
    ASSERT_TRUE(io->AddChainIO(&b));
    EXPECT_EQ(io->SendData(kB, 0x807F, 0, 255, 0, payload, 3), 0u);
    EXPECT_EQ(CFakePacker::calls.back().senders, (std::vector<unsigned>{0}));
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(a.calls, 0);

    b.reply = "HEADdata";
    const struct {
        unsigned len;
        unsigned short frames;
    } rows[] = {{1023, 0}, {1024, 1}, {2047, 1}, {2048, 2}, {3072, 3}};
    for (const auto& r : rows) {
        unsigned char buf[4096];
        unsigned len = r.len;
        EXPECT_EQ(io->SendReceiveData(kB, 0x8001, 0, 255, 0, payload, 3, 100, buf, len), 0u)
            << r.len;
        EXPECT_EQ(CFakePacker::calls.back().frames, r.frames) << r.len;
        EXPECT_EQ(CFakePacker::calls.back().senders, (std::vector<unsigned>{0})) << r.len;
        EXPECT_EQ(len, 4u) << "the bytes delivered after the header";
    }
}

// A USB many-device send takes at most 4096 senders; the one past that is
// left out.
TEST_F(SetIOTest, UsbListStopsAt4096Senders) {
    CFakeLink link(0, false);
    auto s = MakeSet(enCnntUSB, &link, true, enSenderS);
    CFakePacker::refuseLists = true;
    std::vector<unsigned> list(4097);
    for (unsigned i = 0; i < list.size(); ++i) list[i] = i;
    std::vector<SReturnInfo*> out;
    EXPECT_EQ(s->GetDeviceSetIO()->SendData(list, 0x807F, 0, 255, 0, payload, 3, out), 4096u);
    ASSERT_EQ(out.size(), 4096u);
    EXPECT_EQ(out.back()->nDevice, 4095u);
    DeleteReturnInfos(out);
}

TEST_F(DeviceManagerGroups, SpecifiedAddressesSpreadOverTwentyWorkers) {
    std::vector<unsigned> ips(45);
    std::vector<int> ports(45, 9099);
    for (unsigned i = 0; i < 45; ++i) ips[i] = i;
    const auto groups = CDeviceManager::GroupAddresses(ips.data(), ports.data(), 45);
    ASSERT_EQ(groups.size(), 20u);
    for (const auto& g : groups) {
        const size_t want = g.first < 5 ? 3 : 2;
        ASSERT_EQ(g.second.size(), want) << g.first;
        for (size_t k = 0; k < want; ++k) EXPECT_EQ(g.second[k].ip, unsigned(g.first) + 20 * k);
    }
    EXPECT_EQ(CDeviceManager::GroupAddresses(ips.data(), ports.data(), 3).size(), 3u);
    EXPECT_TRUE(CDeviceManager::GroupAddresses(nullptr, ports.data(), 3).empty());
}

}  // namespace
