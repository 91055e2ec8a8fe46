// Device discovery: the probe and its answers, the detections, the search
// strategies and the play-box query. Devices are loopback simulators whose
// answers are written here as bytes of the probe, detection and JSON layouts.
#include <atomic>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "FakeDeviceObjects.h"
#include "FakeUSBBackend.h"
#include "DetectBackDecoder.h"
#include "DeviceChainIO.h"
#include "DeviceChainIOUDP.h"
#include "DeviceDiscovery.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "DeviceSimulator.h"
#include "FakeUSBBackend.h"
#include "../../../../CommonPrj/OstrelControl/ICustomProgressbar.h"
#include "ResultCode.h"
#include "SocketPlatform.h"
#include "NetTestUtil.h"
#include "TestEnv.h"
#include "ThreadNotifyCallback.h"

using fenxtest::CBroadcastLock;
using fenxtest::CDeviceSimulator;
using fenxtest::Hex;
using nettest::Ip;
using nettest::SDiscovery;
using Clock = std::chrono::steady_clock;

namespace {

CDeviceManager* Manager(EnDetectStrategy strategy, int target = 1, bool starNet = false) {
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetDetectStrategy(strategy);
    m->SetTargetDevice(target);
    m->SetEnableStarNet(starNet);
    return m;
}

// Probe: EB, 0, 00 FF 01 55, EE CC, then zeros to 256 bytes.
const std::string kProbe = Hex("EB 00 00 FF 01 55 EE CC") + std::string(248, '\0');
// S detection: AA 44 and zeros to 262 bytes. Z detection: 01 00 3E 00,
// bytes 12-15 00 00 01 00, zeros to 62 bytes.
const std::string kSRequest = Hex("AA 44") + std::string(260, '\0');
const std::string kZRequest =
    Hex("01 00 3E 00") + std::string(8, '\0') + Hex("00 00 01 00") + std::string(46, '\0');

// A probe answer: EA, byte 4 01, byte 21 link type (1 TCP), byte 22 kind.
std::string Answer(int link, int kind, size_t len = 64) {
    std::string a(len, '\0');
    a[0] = char(0xEA);
    a[4] = 0x01;
    if (len > 21) a[21] = char(link);
    if (len > 22) a[22] = char(kind);
    return a;
}

// S detect reply of 512 bytes: AA, byte 1 the version (at most 15), the
// test decoder's type at 0x51 after 0x33 at 0x50, star capability at 138.
std::string SReply(uint8_t type, uint8_t byte1 = 0x01, uint8_t star = 0) {
    std::string r(512, '\0');
    r[0] = char(0xAA);
    r[1] = char(byte1);
    r[0x50] = 0x33;
    r[0x51] = char(type);
    r[138] = char(star);
    return r;
}

// Z detect reply: F1 00, the total length little-endian, the payload.
std::string ZReply(const std::string& payload, int declared = -1) {
    const size_t total = declared >= 0 ? size_t(declared) : payload.size() + 4;
    std::string r = Hex("F1 00");
    r.push_back(char(total & 0xFF));
    r.push_back(char(total >> 8));
    return r + payload;
}

// Stands in for the sender families' reply decoders.
class CTestDecoder : public IDetectBackDecoder {
public:
    CTestDecoder() { SetDetectBackDecoder(this); }
    ~CTestDecoder() { SetDetectBackDecoder(nullptr); }
    uint32_t GetSenderTypeS(const unsigned char* reply) override {
        return reply[0x50] == 0x33 ? reply[0x51] : 0;
    }
    void DecodeSenderZ(const unsigned char* payload, unsigned int len, uint32_t* type,
                       bool* capable) override {
        *type = len >= 1 ? payload[0] : 0;
        *capable = len >= 2 && payload[1] != 0;
    }
};

bool Feed(CDeviceDiscovery& d, const std::string& bytes, unsigned int from, bool manual = false) {
    std::vector<unsigned char> buf(256, 0);
    std::memcpy(buf.data(), bytes.data(), std::min<size_t>(bytes.size(), 256));
    return d.AnalysisData(buf.data(), int(bytes.size()), from, manual);
}

std::vector<SDeviceSetInfo> Sets(CDeviceManager* m) {
    std::vector<SDeviceSetInfo> v(size_t(m->GetAllDeviceSetsInfo(nullptr)));
    if (!v.empty()) m->GetAllDeviceSetsInfo(v.data());
    return v;
}

void StartSim(CDeviceSimulator& sim) {
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
}

}  // namespace

// ------------------------------------------------------ probe and answers
using Discovery = fenxtest::CEngineFixture;

TEST_F(Discovery, ProbeBytes) {
    unsigned char probe[256];
    CDeviceDiscovery::BuildProbe(probe);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(probe), 256), kProbe);
}

TEST_F(Discovery, AnswersAndTheirConnectionTypes) {
    const unsigned int from = Ip("127.0.40.2");
    struct SCase {
        const char* what;
        bool star;
        int target;
        std::string bytes;
        unsigned int from;
        bool taken;
        bool record;
        int cnnt, cls, sub;
        int len;  // bytes received; -1: all of bytes
    } cases[] = {
        {"TCP cascade", false, 1, Answer(1, 0), from, true, true, 17, 0, 0, -1},
        {"TCP star", true, 1, Answer(1, 0), from, true, true, 18, 0, 0, -1},
        {"UDP cascade", false, 1, Answer(0, 0), from, true, true, 33, 0, 0, -1},
        {"UDP star", true, 1, Answer(5, 0), from, true, true, 34, 0, 0, -1},
        {"video processor", true, 1, Answer(0, 2), from, true, true, 34, 4, 0, -1},
        {"play box", false, 3, Answer(1, 1), from, true, true, 17, 2, 1, -1},
        {"play box not targeted", false, 1, Answer(1, 1), from, false, false, 0, 0, 0, -1},
        {"sender not targeted", false, 2, Answer(1, 0), from, false, false, 0, 0, 0, -1},
        {"unknown kind is taken", false, 1, Answer(1, 7), from, true, true, 17, 0, 0, -1},
        {"12 bytes", false, 1, Answer(1, 0, 12), from, false, false, 0, 0, 0, -1},
        {"byte 4 not 01", false, 1, Hex("EA 00 00 00 02") + std::string(59, '\0'), from, false,
         false, 0, 0, 0, -1},
        {"not EA", false, 1, Hex("EB 00 00 00 01") + std::string(59, '\0'), from, false, false, 0,
         0, 0, -1},
        {"no sender address", false, 1, Answer(1, 0), 0, false, false, 0, 0, 0, -1},
        // Regression: bytes 21 and 22 of a 13-byte answer, left in the buffer
        // by an earlier datagram (TCP, play box), were read as its link type
        // and kind; now a short answer is a sending card over UDP.
        {"13 bytes", false, 1, Answer(1, 1, 23), from, true, true, 33, 0, 0, 13},
    };
    for (const SCase& c : cases) {
        Manager(enDetectUSBAndNet, c.target, c.star);
        SDiscovery d;
        std::vector<unsigned char> buf(256, 0);
        std::memcpy(buf.data(), c.bytes.data(), c.bytes.size());
        const int len = c.len < 0 ? int(c.bytes.size()) : c.len;
        EXPECT_EQ(d.AnalysisData(buf.data(), len, c.from, false), c.taken) << c.what;
        ASSERT_EQ(d.Records().size(), c.record ? 1u : 0u) << c.what;
        if (!c.record) continue;
        const SDeviceInfo* r = d.Records()[0];
        EXPECT_EQ(r->cnntType, c.cnnt) << c.what;
        EXPECT_EQ(r->prcClass, c.cls) << c.what;
        EXPECT_EQ(r->prcSubClass, c.sub) << c.what;
        EXPECT_EQ(r->ipAddr, c.from) << c.what;
        EXPECT_EQ(r->port, 0) << c.what;
        EXPECT_EQ(r->pChainIO, nullptr) << c.what;
    }
}

TEST_F(Discovery, AnAddressHeardTwiceIsDroppedAndListedOnce) {
    Manager(enDetectUSBAndNet);
    SDiscovery d;
    const unsigned int a = Ip("127.0.40.2"), b = Ip("127.0.40.3");
    EXPECT_TRUE(Feed(d, Answer(0, 0), a));
    EXPECT_FALSE(Feed(d, Answer(1, 0), a));
    EXPECT_FALSE(Feed(d, Answer(0, 0), a));
    EXPECT_TRUE(Feed(d, Answer(0, 0), b));
    ASSERT_EQ(d.Records().size(), 1u);
    EXPECT_EQ(d.Records()[0]->ipAddr, b);
    std::vector<unsigned int> repeats;
    EXPECT_TRUE(d.GetRepeatIP(repeats));
    EXPECT_EQ(repeats, std::vector<unsigned int>{a});
}

TEST_F(Discovery, ManualSearchKeepsOnlySpecifiedAddresses) {
    CDeviceManager* m = Manager(enDetectSpecifiedIP);
    const unsigned int a = Ip("127.0.40.2"), b = Ip("127.0.40.3");
    SDiscovery empty;
    EXPECT_TRUE(Feed(empty, Answer(0, 0), a, true)) << "filtered counts as handled";
    EXPECT_TRUE(empty.Records().empty());
    unsigned int list[] = {b};
    m->SetManualIPList(list, 1);
    SDiscovery d;
    EXPECT_TRUE(Feed(d, Answer(0, 0), a, true));
    EXPECT_TRUE(Feed(d, Answer(0, 0), b, true));
    ASSERT_EQ(d.Records().size(), 1u);
    EXPECT_EQ(d.Records()[0]->ipAddr, b);
}

TEST_F(Discovery, HostAddressesInTheTestNamespace) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SDiscovery d;
    std::vector<std::string> hosts;
    EXPECT_EQ(d.GetAllHostIPAddress(hosts), RC_OK);
    EXPECT_EQ(hosts, std::vector<std::string>{"127.0.0.1"});
}

// ----------------------------------------------- senders on the network

namespace {
struct STwoSenders {
    CDeviceSimulator s{"127.0.0.2", 9099, 0};
    CDeviceSimulator z{"127.0.0.3", 9099, 9999};
    ~STwoSenders() { CDeviceDiscovery::SetSlowAnswerHold(nullptr); }
    // S sender answers over UDP, Z sender over TCP (link byte 1).
    void Script(bool broadcast) {
        // However slowly the simulators answer, the search hears them: a
        // broadcast listen lasts until both answered, a listen at one
        // address until its own did, and a detection waits for its reply.
        // The limits only end a hang.
        const int want = broadcast ? 2 : 1;
        const auto until = Clock::now() + std::chrono::seconds(20);
        CDeviceDiscovery::SetSlowAnswerHold(
            [want, until](int taken) { return taken < want && Clock::now() < until; }, 20000);
        if (broadcast) {
            s.ListenBroadcast();
            z.ListenBroadcast();
        }
        StartSim(s);
        StartSim(z);
        if (broadcast) {
            s.ExpectBroadcast(kProbe, {Answer(0, 0)});
            z.ExpectBroadcast(kProbe, {Answer(1, 0)});
        } else {
            s.ExpectUdp(kProbe, {Answer(0, 0)});
            z.ExpectUdp(kProbe, {Answer(1, 0)});
        }
        s.ExpectUdp(kSRequest, {SReply(0x2A)});
        z.IgnoreTcp(Hex("99 99 04 00"), 4);
        z.ExpectTcp(kZRequest, {ZReply(Hex("31 01 00 00 00 00"))});
    }
    void Check(CDeviceManager* m) {
        EXPECT_TRUE(s.WaitDone(std::chrono::milliseconds(500)));
        EXPECT_TRUE(z.WaitDone(std::chrono::milliseconds(500)));
        EXPECT_TRUE(s.Unexpected().empty()) << s.Unexpected()[0];
        EXPECT_TRUE(z.Unexpected().empty()) << z.Unexpected()[0];
        const auto sets = Sets(m);
        ASSERT_EQ(sets.size(), 2u);
        const SDeviceSetInfo* ss = nullptr;
        const SDeviceSetInfo* zs = nullptr;
        for (const auto& i : sets) (i.prcClass == enSenderS ? ss : zs) = &i;
        ASSERT_TRUE(ss && zs);
        // Star switch on: the S reply's byte 138 (0) says no star network,
        // so UDP star 34 becomes cascade 33; the Z decoder says capable.
        EXPECT_EQ(ss->cnntType, enCnntUDPCascade);
        EXPECT_EQ(ss->prcType, 0x2Au);
        EXPECT_EQ(ss->ipAddr, Ip("127.0.0.2"));
        EXPECT_EQ(zs->prcClass, enSenderZ);
        EXPECT_EQ(zs->cnntType, enCnntTCPStarNet);
        EXPECT_EQ(zs->prcType, 0x31u);
        EXPECT_EQ(zs->ipAddr, Ip("127.0.0.3"));
    }
};
}  // namespace

TEST_F(Discovery, TwoSendersFoundByBroadcastBecomeTwoSets) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CFakeUSBBackend usb;
    usb.sender = false;
    CTestDecoder decoder;
    STwoSenders devices;
    devices.Script(true);
    CDeviceManager* m = Manager(enDetectUSBAndNet, 1, true);
    m->DiscoveryProcessors(nullptr);
    devices.Check(m);
}

TEST_F(Discovery, TwoSendersFoundAtSpecifiedAddressesBecomeTwoSets) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CFakeUSBBackend usb;
    usb.sender = false;
    CTestDecoder decoder;
    STwoSenders devices;
    devices.Script(false);
    CDeviceManager* m = Manager(enDetectSpecifiedIP, 1, true);
    unsigned int ips[] = {Ip("127.0.0.2"), Ip("127.0.0.3")};
    int ports[] = {9099, 9099};
    EXPECT_EQ(m->SpecialDiscoveryProcessors(ips, ports, 2, nullptr), RC_OK);
    devices.Check(m);
}

namespace {
// The search never waits for the engine lock: while another thread (the
// window answering its queries) holds it, both senders are asked; the sets
// they make are taken in once the lock is free.
void SearchWhileAnotherThreadHoldsTheLock(bool broadcast) {
    CBroadcastLock turn;
    CFakeUSBBackend usb;
    usb.sender = false;
    CTestDecoder decoder;
    STwoSenders devices;
    devices.Script(broadcast);
    CDeviceManager* m = Manager(broadcast ? enDetectUSBAndNet : enDetectSpecifiedIP, 1, true);
    unsigned int ips[] = {Ip("127.0.0.2"), Ip("127.0.0.3")};
    int ports[] = {9099, 9099};
    ASSERT_TRUE(m->Lock());
    uint32_t rc = 1;
    std::thread search([&] {
        rc = broadcast ? m->DiscoveryProcessors(nullptr)
                       : m->SpecialDiscoveryProcessors(ips, ports, 2, nullptr);
    });
    // The limits only end a hang.
    const bool sAsked = devices.s.WaitDone(std::chrono::milliseconds(20000));
    const bool zAsked = devices.z.WaitDone(std::chrono::milliseconds(20000));
    m->Unlock();
    search.join();
    EXPECT_TRUE(sAsked && zAsked) << "the search waited for the lock";
    EXPECT_EQ(rc, RC_OK);
    devices.Check(m);
}
}  // namespace

namespace {
// A set of the Z family on a link of its own, taken in as a search would.
void OneSet(CDeviceManager* m, const char* ip) {
    auto* link = new CFakeLink(Ip(ip), false);
    SDeviceInfo* r = SDeviceInfo::NewZeroed();
    r->cnntType = enCnntTCPCascade;
    r->prcClass = enSenderZ;
    r->prcType = 0x33;
    r->ipAddr = Ip(ip);
    r->pChainIO = link;
    std::vector<SDeviceInfo*> records{r};
    m->ApplyDiscoveredRecords(records);
}

// A search at an address nobody answers: every set is dropped.
uint32_t SearchThatDropsAll(CDeviceManager* m) {
    unsigned int silent = Ip("127.0.0.9");
    int port = 9099;
    return m->SpecialDiscoveryProcessors(&silent, &port, 1, nullptr);
}

// Waits on a condition the engine shows no event for; the limit only ends
// a hang.
template <typename F>
bool Eventually(F f) {
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (!f()) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// The seam of the shortcut getters: at the first lookup a search that drops
// the set runs on another thread, and the getter goes on only once that
// search has taken its records in or waits to.
std::atomic<int> g_seamCalls{0};
std::atomic<bool> g_searchDone{false};
std::thread g_search;
void SearchBetweenLookupAndRead() {
    if (g_seamCalls++ != 0) return;
    CDeviceManager* m = CDeviceManager::getInstance();
    g_search = std::thread([m] {
        SearchThatDropsAll(m);
        g_searchDone = true;
    });
    Eventually([m] { return g_searchDone || m->IsSearchWaiting(); });
}
}  // namespace

// Each shortcut getter reads from the set it found even when a search on
// another thread drops that set right after the lookup: the search waits.
TEST_F(Discovery, ShortcutGettersReadTheirSetWhileASearchDropsIt) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CFakeUSBBackend usb;
    usb.sender = false;
    CTestDecoder decoder;
    using Get = bool (*)(CDeviceManager*);
    const struct {
        const char* what;
        Get get;
    } cases[] = {
        {"GetDeviceInfo",
         [](CDeviceManager* m) { return m->GetDeviceInfo()->GetPrcClass() == enSenderZ; }},
        {"GetProcessorInfo", [](CDeviceManager* m) { return m->GetProcessorInfo() != nullptr; }},
        {"GetProcessorZInfo", [](CDeviceManager* m) { return m->GetProcessorZInfo() != nullptr; }},
        {"GetReceiverInfo", [](CDeviceManager* m) { return m->GetReceiverInfo() != nullptr; }},
        {"GetFuncCardInfo", [](CDeviceManager* m) { return m->GetFuncCardInfo() != nullptr; }},
        {"GetFiberSRInfo", [](CDeviceManager* m) { return m->GetFiberSRInfo() != nullptr; }},
        {"GetProcessorOP", [](CDeviceManager* m) { return m->GetProcessorOP() != nullptr; }},
        {"GetReceiverOP", [](CDeviceManager* m) { return m->GetReceiverOP() != nullptr; }},
        {"GetReceiverUpgrade",
         [](CDeviceManager* m) { return m->GetReceiverUpgrade() != nullptr; }},
        {"GetFuncCardOP", [](CDeviceManager* m) { return m->GetFuncCardOP() != nullptr; }},
        {"GetFiberSROP", [](CDeviceManager* m) { return m->GetFiberSROP() != nullptr; }},
    };
    CDeviceManager* m = Manager(enDetectSpecifiedIP);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OneSet(m, "127.0.48.2");
        ASSERT_NE(m->GetCurDeviceSet(), nullptr);
        g_seamCalls = 0;
        g_searchDone = false;
        CDeviceManager::SetLookupSeam(&SearchBetweenLookupAndRead);
        bool read = false;
        std::thread getter([&] { read = c.get(m); });
        getter.join();
        CDeviceManager::SetLookupSeam(nullptr);
        if (g_search.joinable()) g_search.join();
        EXPECT_TRUE(read);
        EXPECT_EQ(m->GetCurDeviceSet(), nullptr) << "the search dropped the set";
        EXPECT_EQ(m->RetiredSetCount(), 0u) << "freed once nobody used it";
    }
}

namespace {
// Lookups and reads of the sets as a caller makes them, inside a set use.
void LookAndRead(CDeviceManager* m) {
    m->BeginSetUse();
    if (IDeviceSet* set = m->GetCurDeviceSet()) {
        EXPECT_EQ(set->GetPrcClass(), enSenderZ);
        m->GetDeviceSetIPList(set->GetID(), nullptr);
        if (IDeviceInfo* info = set->GetDeviceInfo()) info->GetProcessorInfo();
    }
    if (IReceiverOP* op = m->GetReceiverOP()) (void)op;
    m->GetDeviceSet(GUID{});
    m->EndSetUse();
}
}  // namespace

// Several threads look their sets up and read them inside set uses while
// searches drop the sets and others bring them back.
TEST_F(Discovery, SetLookupsBesideSearchesThatDropTheSets) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CFakeUSBBackend usb;
    usb.sender = false;
    CTestDecoder decoder;
    CDeviceManager* m = Manager(enDetectSpecifiedIP);
    OneSet(m, "127.0.48.2");
    std::atomic<bool> done{false};
    std::atomic<long> lookups{0};
    std::vector<std::thread> windows;
    for (int i = 0; i < 4; ++i)
        windows.emplace_back([&] {
            while (!done) {
                LookAndRead(m);
                ++lookups;
            }
        });
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(SearchThatDropsAll(m), RC_OK);
        OneSet(m, "127.0.48.2");
    }
    EXPECT_TRUE(Eventually([&] { return lookups.load() > 0; }));
    done = true;
    for (auto& t : windows) t.join();
    EXPECT_EQ(m->SetUseCount(), 0);
    EXPECT_EQ(m->RetiredSetCount(), 0u);
}

// The first lookup of the process inside a set use runs the first search
// without waiting for that very use; a set it drops later inside the same
// use stays readable until the use ends.
TEST_F(Discovery, ALookupInsideASetUseRunsTheFirstSearch) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CFakeUSBBackend usb;
    usb.sender = false;
    CTestDecoder decoder;
    CDeviceManager* m = CDeviceManager::getInstance();
    std::promise<void> looked;
    std::future<void> lookedUp = looked.get_future();
    std::thread user([&] {
        m->BeginSetUse();
        m->GetCurDeviceSet();
        looked.set_value();
        m->EndSetUse();
    });
    const bool returned = lookedUp.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    // A lookup stuck on its own use is let go, so that the case ends.
    if (!returned) m->EndSetUse();
    user.join();
    EXPECT_TRUE(returned) << "the lookup waited for its own use";

    m->SetDetectStrategy(enDetectSpecifiedIP);
    OneSet(m, "127.0.48.2");
    m->BeginSetUse();
    IDeviceSet* set = m->GetCurDeviceSet();
    ASSERT_NE(set, nullptr);
    std::thread search([&] { SearchThatDropsAll(m); });
    // The search waits for this use: the set is still there.
    EXPECT_TRUE(Eventually([&] { return m->IsSearchWaiting(); }));
    EXPECT_EQ(set->GetPrcClass(), enSenderZ);
    m->EndSetUse();
    search.join();
    EXPECT_EQ(m->GetCurDeviceSet(), nullptr);

    // The same search on the thread holding the use keeps the set until the
    // use ends.
    OneSet(m, "127.0.48.2");
    m->BeginSetUse();
    set = m->GetCurDeviceSet();
    ASSERT_NE(set, nullptr);
    std::promise<void> searched;
    std::future<void> searchEnded = searched.get_future();
    // A search stuck on its own thread's use is let go, so that the case ends.
    std::thread watchdog([&] {
        if (searchEnded.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
            m->EndSetUse();
    });
    EXPECT_EQ(SearchThatDropsAll(m), RC_OK);
    searched.set_value();
    watchdog.join();
    EXPECT_EQ(m->GetCurDeviceSet(), nullptr);
    EXPECT_EQ(m->RetiredSetCount(), 1u);
    EXPECT_EQ(set->GetPrcClass(), enSenderZ);
    m->EndSetUse();
    EXPECT_EQ(m->RetiredSetCount(), 0u);
}

// A set dropped while one thread uses it stays until that use ends, whatever
// another thread does meanwhile: a lock let go or a use of its own ended
// there freed it under the first thread's reads.
TEST_F(Discovery, ASetInUseIsNotFreedByAnotherThread) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CFakeUSBBackend usb;
    usb.sender = false;
    CTestDecoder decoder;
    CDeviceManager* m = Manager(enDetectSpecifiedIP);
    const struct {
        const char* what;
        void (*other)(CDeviceManager*);
    } cases[] = {
        {"the lock taken and let go",
         [](CDeviceManager* d) {
             d->Lock();
             d->Unlock();
         }},
        {"a set use begun and ended",
         [](CDeviceManager* d) {
             d->BeginSetUse();
             d->EndSetUse();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OneSet(m, "127.0.48.2");
        m->BeginSetUse();
        IDeviceSet* set = m->GetCurDeviceSet();
        ASSERT_NE(set, nullptr);
        // The search on the thread holding the use drops the set and keeps it.
        EXPECT_EQ(SearchThatDropsAll(m), RC_OK);
        ASSERT_EQ(m->RetiredSetCount(), 1u);
        std::thread other([&] { c.other(m); });
        other.join();
        EXPECT_EQ(m->RetiredSetCount(), 1u) << "freed while a use held it";
        EXPECT_EQ(set->GetPrcClass(), enSenderZ);
        m->EndSetUse();
        EXPECT_EQ(m->RetiredSetCount(), 0u);
    }
}

// The lookup of the current set holds the set list: a search's swap on
// another thread cannot change it in the middle of the lookup.
TEST_F(Discovery, TheCurrentSetIsLookedUpUnderTheSetList) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CFakeUSBBackend usb;
    usb.sender = false;
    CTestDecoder decoder;
    CDeviceManager* m = Manager(enDetectSpecifiedIP);
    OneSet(m, "127.0.48.2");
    static std::atomic<int> looked{0}, heldElsewhere{0};
    looked = heldElsewhere = 0;
    CDeviceManager::SetCurSetLookupSeam([](std::recursive_mutex& list) {
        ++looked;
        std::thread other([&list] {
            if (list.try_lock())
                list.unlock();
            else
                ++heldElsewhere;
        });
        other.join();
    });
    IDeviceSet* set = m->GetCurDeviceSet();
    CDeviceManager::SetCurSetLookupSeam(nullptr);
    EXPECT_NE(set, nullptr);
    ASSERT_EQ(looked.load(), 1);
    EXPECT_EQ(heldElsewhere.load(), 1) << "a swap could have run during the lookup";
}

// Eight threads whose set uses overlap, each ending its use only while
// another holds one: a search still takes its records in, between uses.
TEST_F(Discovery, ASearchEndsBesideEightOverlappingSetUses) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CFakeUSBBackend usb;
    usb.sender = false;
    CTestDecoder decoder;
    CDeviceManager* m = Manager(enDetectSpecifiedIP);
    OneSet(m, "127.0.48.2");
    std::atomic<bool> stop{false};
    std::vector<std::thread> users;
    for (int i = 0; i < 8; ++i)
        users.emplace_back([&] {
            while (!stop) {
                m->BeginSetUse();
                if (IDeviceSet* set = m->GetCurDeviceSet()) set->GetPrcClass();
                while (!stop && m->SetUseCount() < 2 &&
                       !(m->IsSearchWaiting() && m->UsesWaitingForASearch() > 0))
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                m->EndSetUse();
            }
        });
    std::promise<uint32_t> searched;
    std::future<uint32_t> result = searched.get_future();
    std::thread search([&] { searched.set_value(SearchThatDropsAll(m)); });
    const bool ended = result.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    stop = true;
    for (auto& t : users) t.join();
    search.join();
    EXPECT_TRUE(ended) << "the uses kept the search out";
    EXPECT_EQ(result.get(), RC_OK);
    EXPECT_EQ(m->GetCurDeviceSet(), nullptr);
}

TEST_F(Discovery, TheSearchRunsWhileAnotherThreadHoldsTheLock) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SearchWhileAnotherThreadHoldsTheLock(false);
}

// The same by broadcast, the search of every default detection round.
TEST_F(Discovery, TheBroadcastSearchRunsWhileAnotherThreadHoldsTheLock) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SearchWhileAnotherThreadHoldsTheLock(true);
}

TEST_F(Discovery, DetectionPathsOfASenderOverUdp) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CTestDecoder decoder;
    std::string marked = SReply(0x2A);
    // A Z-family sender answering the S detection carries the mark at
    // bytes 4 to 11 and its length at bytes 2 and 3.
    const unsigned char* mark = CDeviceChainIOUDP::kDetectSignature;
    marked.replace(4, 8, reinterpret_cast<const char*>(mark), 8);
    marked[2] = char(512 & 0xFF);
    marked[3] = char(512 >> 8);
    // Seven of the mark's eight bytes are no mark: an S-family reply.
    std::string nearly = marked;
    nearly[11] = char(nearly[11] ^ 0x01);
    struct SCase {
        const char* what;
        std::vector<std::pair<std::string, std::string>> exchanges;
        bool found;
        int cls;
        uint32_t type;
    } cases[] = {
        {"S family", {{kSRequest, SReply(0x2A)}}, true, enSenderS, 0x2A},
        // A version byte above 15 asks once more, now with the record's
        // class (0, not yet known), which no link analyses: no answer.
        {"second S request",
         {{kSRequest, SReply(0x2A, 0x20)}, {kSRequest, SReply(0x2A)}},
         false,
         0,
         0},
        {"Z family behind the S request",
         {{kSRequest, marked}, {kZRequest, ZReply(Hex("33 00"))}},
         true,
         enSenderZ,
         0x33},
        {"last byte of the mark changed", {{kSRequest, nearly}}, true, enSenderS, 0x2A},
    };
    for (const SCase& c : cases) {
        Manager(enDetectSpecifiedIP, 1, false);
        CDeviceSimulator sim("127.0.41.2", 9099, 0);
        StartSim(sim);
        sim.ExpectUdp(kProbe, {Answer(0, 0)});
        for (const auto& e : c.exchanges) sim.ExpectUdp(e.first, {e.second});
        SDiscovery d;
        unsigned int ips[] = {Ip("127.0.41.2")};
        int ports[] = {9099};
        EXPECT_EQ(d.DiscoverySpecialDevice(ips, ports, 1, nullptr), RC_OK);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(100))) << c.what;
        // Exactly the scripted requests: one second S request, no third.
        EXPECT_TRUE(sim.Unexpected().empty()) << c.what << ": " << sim.Unexpected()[0];
        ASSERT_EQ(d.Records().size(), c.found ? 1u : 0u) << c.what;
        if (c.found) {
            const SDeviceInfo* r = d.Records()[0];
            EXPECT_EQ(r->prcClass, c.cls) << c.what;
            EXPECT_EQ(r->prcType, c.type) << c.what;
            EXPECT_EQ(r->cnntType, enCnntUDPCascade) << c.what;
            ASSERT_NE(r->pChainIO, nullptr) << c.what;
            EXPECT_EQ(r->pChainIO->GetIPAddr(), Ip("127.0.41.2"));
        }
    }
}

// With the star-network switch on, byte 138 of the S detection reply tells
// whether the sender runs a star network; 0 keeps it a cascade.
TEST_F(Discovery, StarCapabilityOfAnSSenderIsReplyByte138) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CTestDecoder decoder;
    const struct {
        uint8_t star;
        EnPrcSetCnntType type;
    } cases[] = {{0, enCnntUDPCascade}, {1, enCnntUDPStarNet}};
    for (const auto& c : cases) {
        Manager(enDetectSpecifiedIP, 1, true);
        CDeviceSimulator sim("127.0.41.2", 9099, 0);
        StartSim(sim);
        sim.ExpectUdp(kProbe, {Answer(0, 0)});
        sim.ExpectUdp(kSRequest, {SReply(0x2A, 0x01, c.star)});
        SDiscovery d;
        unsigned int ips[] = {Ip("127.0.41.2")};
        int ports[] = {9099};
        EXPECT_EQ(d.DiscoverySpecialDevice(ips, ports, 1, nullptr), RC_OK);
        ASSERT_EQ(d.Records().size(), 1u) << int(c.star);
        EXPECT_EQ(d.Records()[0]->cnntType, c.type) << int(c.star);
    }
}

// A TCP device found again keeps the link of its earlier record: that link
// is looked up on the TCP port 9999, not on the probe's port.
TEST_F(Discovery, TcpDeviceFoundAgainKeepsItsLinkOnPort9999) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CTestDecoder decoder;
    const unsigned int ip = Ip("127.0.47.2");
    CDeviceManager* m = Manager(enDetectSpecifiedIP);
    auto* link = new CFakeLink(ip, false);
    link->port = 9999;
    link->reply = ZReply(Hex("33 00"));
    SDeviceInfo* old = SDeviceInfo::NewZeroed();
    old->cnntType = enCnntTCPCascade;
    old->prcClass = enSenderZ;
    old->ipAddr = ip;
    old->pChainIO = link;
    std::vector<SDeviceInfo*> earlier{old};
    m->ApplyDiscoveredRecords(earlier);
    ASSERT_EQ(m->GetDeviceChainIO(enCnntTCPCascade, ip, 3, 9999), link);

    CDeviceSimulator sim("127.0.47.2", 9099, 0);
    StartSim(sim);
    sim.ExpectUdp(kProbe, {Answer(1, 0)});
    CDeviceDiscovery d(nullptr);
    unsigned int ips[] = {ip};
    int ports[] = {9099};
    EXPECT_EQ(d.DiscoverySpecialDevice(ips, ports, 1, nullptr), RC_OK);
    std::vector<SDeviceInfo*> found;
    d.GetDeviceInfos(found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->pChainIO, link);
    EXPECT_EQ(found[0]->cnntType, enCnntTCPCascade);
    EXPECT_EQ(found[0]->prcType, 0x33u);
    ASSERT_EQ(link->sent.size(), 1u);
    EXPECT_EQ(link->sent[0], kZRequest) << "a TCP sender is asked with the Z request";
    for (SDeviceInfo* r : found) delete r;  // the link is the manager's
}

TEST_F(Discovery, VideoProcessorOverUdpTakesItsTypeAndStarCapability) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    // Request: 01 00, the length 128 as 80 00 at bytes 3-4, 0x60 at byte
    // 22, zeros to 128 bytes. Reply: the length little-endian at bytes 3-4
    // (here 64), the type at byte 24, the capability word at bytes 27-28
    // (little-endian, star network in bit 4).
    std::string request(128, '\0');
    request[0] = 0x01;
    request[3] = char(0x80);
    request[22] = 0x60;
    auto reply = [](uint8_t type, uint8_t cap27, uint8_t cap28) {
        std::string r(64, '\0');
        r[3] = 64;
        r[24] = char(type);
        r[27] = char(cap27);
        r[28] = char(cap28);
        return r;
    };
    struct SCase {
        const char* what;
        bool star;
        std::string reply;
        int cnnt;
        uint32_t type;
    } cases[] = {
        {"star capable", true, reply(0x47, 0x10, 0x00), enCnntUDPStarNet, 0x47},
        {"not capable", true, reply(0x47, 0x00, 0x10), enCnntUDPCascade, 0x47},
        {"switch off", false, reply(0x48, 0x10, 0x00), enCnntUDPCascade, 0x48},
    };
    for (const SCase& c : cases) {
        Manager(enDetectSpecifiedIP, 1, c.star);
        CDeviceSimulator sim("127.0.41.8", 9099, 0);
        StartSim(sim);
        sim.ExpectUdp(kProbe, {Answer(0, 2)});
        sim.ExpectUdp(request, {c.reply});
        SDiscovery d;
        unsigned int ips[] = {Ip("127.0.41.8")};
        int ports[] = {9099};
        d.DiscoverySpecialDevice(ips, ports, 1, nullptr);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(100))) << c.what;
        EXPECT_TRUE(sim.Unexpected().empty()) << c.what << ": " << sim.Unexpected()[0];
        ASSERT_EQ(d.Records().size(), 1u) << c.what;
        const SDeviceInfo* r = d.Records()[0];
        EXPECT_EQ(r->prcClass, enProcessorV) << c.what;
        EXPECT_EQ(r->prcType, c.type) << c.what;
        EXPECT_EQ(r->cnntType, c.cnnt) << c.what;
        EXPECT_NE(r->pChainIO, nullptr) << c.what;
    }
}

// A reply that fails its reply check drops the record.
TEST_F(Discovery, ReplyThatFailsItsCheckLeavesNoRecordOverTheNetwork) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CTestDecoder decoder;
    std::string notS = SReply(0x2A);
    notS[0] = 0x55;
    // A Z-family sender's answer to the S request: the mark at bytes 4 to 11.
    std::string marked = SReply(0x2A);
    marked.replace(4, 8, reinterpret_cast<const char*>(CDeviceChainIOUDP::kDetectSignature), 8);
    marked[2] = char(512 & 0xFF);
    marked[3] = char(512 >> 8);
    struct SCase {
        const char* what;
        int link;  // answer byte 21: 1 TCP, else UDP
        std::vector<std::pair<std::string, std::string>> exchanges;
        bool kept;
        int prcClass;
    } cases[] = {
        // Fails the S request's reply check: the detection fails.
        {"S reply without AA over UDP", 0, {{kSRequest, notS}}, false, 0},
        {"Z family behind the S request",
         0,
         {{kSRequest, marked}, {kZRequest, ZReply(Hex("33 00"))}},
         true,
         enSenderZ},
    };
    for (const SCase& c : cases) {
        Manager(enDetectSpecifiedIP, 1, false);
        CDeviceSimulator sim("127.0.41.4", 9099, 9999);
        StartSim(sim);
        sim.IgnoreTcp(Hex("99 99 04 00"), 4);
        sim.ExpectUdp(kProbe, {Answer(c.link, 0)});
        for (const auto& e : c.exchanges) {
            if (c.link == 1)
                sim.ExpectTcp(e.first, {e.second});
            else
                sim.ExpectUdp(e.first, {e.second});
        }
        SDiscovery d;
        unsigned int ips[] = {Ip("127.0.41.4")};
        int ports[] = {9099};
        d.DiscoverySpecialDevice(ips, ports, 1, nullptr);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(100))) << c.what;
        EXPECT_TRUE(sim.Unexpected().empty()) << c.what;
        ASSERT_EQ(d.Records().size(), c.kept ? 1u : 0u) << c.what;
        if (c.kept) {
            EXPECT_EQ(d.Records()[0]->prcClass, c.prcClass) << c.what;
            EXPECT_EQ(d.Records()[0]->prcType, 0x33u) << c.what;
            EXPECT_NE(d.Records()[0]->pChainIO, nullptr) << c.what;
        }
    }
}

// A Z reply whose length field is not its length identifies no type: the
// record stays, of the Z class, with its link. (The links frame a reply by
// its length field, so only a link that hands over the bytes as they came
// shows it.)
TEST_F(Discovery, ZReplyWhoseLengthFieldDiffersKeepsTheRecordWithItsLink) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CTestDecoder decoder;
    const unsigned int ip = Ip("127.0.47.3");
    CDeviceManager* m = Manager(enDetectSpecifiedIP);
    auto* link = new CFakeLink(ip, false);
    link->port = 9999;
    link->reply = ZReply(Hex("33 01 00 00"), 10);  // 8 bytes, the header says 10
    SDeviceInfo* old = SDeviceInfo::NewZeroed();
    old->cnntType = enCnntTCPCascade;
    old->prcClass = enSenderZ;
    old->ipAddr = ip;
    old->pChainIO = link;
    std::vector<SDeviceInfo*> earlier{old};
    m->ApplyDiscoveredRecords(earlier);

    CDeviceSimulator sim("127.0.47.3", 9099, 0);
    StartSim(sim);
    sim.ExpectUdp(kProbe, {Answer(1, 0)});
    CDeviceDiscovery d(nullptr);
    unsigned int ips[] = {ip};
    int ports[] = {9099};
    EXPECT_EQ(d.DiscoverySpecialDevice(ips, ports, 1, nullptr), RC_OK);
    std::vector<SDeviceInfo*> found;
    d.GetDeviceInfos(found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->pChainIO, link);
    EXPECT_EQ(found[0]->prcClass, enSenderZ);
    EXPECT_EQ(found[0]->prcType, 0u);
    for (SDeviceInfo* r : found) delete r;  // the link is the manager's
}

TEST_F(Discovery, ReplyThatDoesNotDecodeKeepsTheRecordOverUsb) {
    // The 512-byte S reply in nine packets: [9][number][62 bytes], the last
    // carrying 16.
    const auto packets = [](const std::string& reply) {
        std::vector<std::string> v;
        for (size_t i = 0; i * 62 < reply.size(); ++i) {
            std::string p = {char(9), char(i + 1)};
            v.push_back(p + reply.substr(i * 62, 62));
        }
        return v;
    };
    struct SCase {
        const char* what;
        std::vector<std::string> replies;
        uint32_t type;
    } cases[] = {
        {"decodes", {SReply(0x2A)}, 0x2A},
        // The default record's class 1 stays; the type is unknown.
        {"byte 1 above 15 twice", {SReply(0x2A, 0x20), SReply(0x2A, 0x20)}, 0},
        // 15 is the last version byte read at once; 16 asks again.
        {"byte 1 of 15", {SReply(0x2A, 0x0F)}, 0x2A},
        {"byte 1 of 16 twice", {SReply(0x2A, 0x10), SReply(0x2A, 0x10)}, 0},
    };
    for (const SCase& c : cases) {
        CFakeUSBBackend usb;
        CTestDecoder decoder;
        Manager(enDetectUSBFirst, 1, false);
        for (const auto& r : c.replies)
            for (const auto& p : packets(r)) usb.QueueRead(p);
        SDiscovery d;
        EXPECT_EQ(d.DoUSBDiscovery(), RC_OK) << c.what;
        ASSERT_EQ(d.Records().size(), 1u) << c.what;
        EXPECT_EQ(usb.Sends().size(), c.replies.size()) << c.what;
        EXPECT_EQ(d.Records()[0]->prcClass, enSenderS) << c.what;
        EXPECT_EQ(d.Records()[0]->prcType, c.type) << c.what;
        EXPECT_NE(d.Records()[0]->pChainIO, nullptr) << c.what;
    }
}

// A record made for USB starts as the default record; one made from an
// answer starts with every field zero.
TEST_F(Discovery, DefaultAndAnswerRecordsStartAsTheyShould) {
    const SDeviceInfo def;
    EXPECT_EQ(def.cnntType, enCnntUSB);
    EXPECT_EQ(def.prcClass, enSenderS);
    EXPECT_EQ(def.prcSubClass, enPrcSubNormal);
    EXPECT_EQ(def.prcType, 0u);
    EXPECT_EQ(def.ipAddr, 0u);
    EXPECT_EQ(def.port, 9999);
    EXPECT_EQ(def.pChainIO, nullptr);
    EXPECT_STREQ(def.name, "Terminate");
    ASSERT_EQ(std::strlen(def.password), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(def.password[i] >= '0' && def.password[i] <= '9');
    for (const char* text : {def.ipText, def.type, def.serial, def.version}) EXPECT_STREQ(text, "");
    for (uint8_t b : def.flags) EXPECT_EQ(b, 0);
    for (uint8_t b : def.extra) EXPECT_EQ(b, 0);

    SDeviceInfo* zero = SDeviceInfo::NewZeroed();
    const std::vector<unsigned char> bytes(reinterpret_cast<unsigned char*>(zero),
                                           reinterpret_cast<unsigned char*>(zero) + sizeof(*zero));
    delete zero;
    EXPECT_EQ(bytes, std::vector<unsigned char>(sizeof(SDeviceInfo), 0));
}

// A sending card on USB whose S reply runs past the 512-byte area: the
// detection ends with 0xE0830036 and no record is kept.
TEST_F(Discovery, LongSReplyOverUsbIsRefused) {
    CFakeUSBBackend usb;
    CTestDecoder decoder;
    Manager(enDetectUSBFirst, 1, false);
    std::string reply = SReply(0x2A);
    reply.resize(600, '\0');
    // Ten packets: [10][number][62 bytes], the last carrying 42.
    for (size_t i = 0; i * 62 < reply.size(); ++i)
        usb.QueueRead(std::string{char(10), char(i + 1)} + reply.substr(i * 62, 62));
    SDiscovery d;
    EXPECT_EQ(d.DoUSBDiscovery(), 0xE0830036u);
    EXPECT_TRUE(d.Records().empty());
    EXPECT_EQ(usb.Sends().size(), 1u) << "no second request";
}

// A play box heard by the probe at a specified address is connected like a
// sending card: its UDP answer makes a UDP link, and as a box of class 2 it
// is asked with the Z request.
TEST_F(Discovery, PlayBoxAtASpecifiedAddressIsConnectedLikeASender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CTestDecoder decoder;
    Manager(enDetectSpecifiedIP, 3, false);
    CDeviceSimulator sim("127.0.41.7", 9099, 0);
    StartSim(sim);
    sim.ExpectUdp(kProbe, {Answer(0, 1)});
    sim.ExpectUdp(kZRequest, {ZReply(Hex("35 00"))});
    SDiscovery d;
    unsigned int ips[] = {Ip("127.0.41.7")};
    int ports[] = {9099};
    EXPECT_EQ(d.DiscoverySpecialDevice(ips, ports, 1, nullptr), RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(100)));
    EXPECT_TRUE(sim.Unexpected().empty());
    ASSERT_EQ(d.Records().size(), 1u);
    const SDeviceInfo* r = d.Records()[0];
    EXPECT_EQ(r->cnntType, enCnntUDPCascade);
    EXPECT_EQ(r->prcClass, enSenderZ);
    EXPECT_EQ(r->prcSubClass, enPrcSubPlayBox);
    EXPECT_EQ(r->prcType, 0x35u);
    ASSERT_NE(r->pChainIO, nullptr);
    EXPECT_EQ(r->pChainIO->GetIPAddr(), Ip("127.0.41.7"));
    EXPECT_EQ(r->pChainIO->GetTargetPort(), 9099);
}

// Of two devices found in one pass, the one whose detection fails drops
// only its own record; the one after it is still asked and kept.
TEST_F(Discovery, AFailedDetectionDropsOnlyItsOwnRecord) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CTestDecoder decoder;
    Manager(enDetectSpecifiedIP, 1, false);
    std::string notS = SReply(0x2A);
    notS[0] = 0x55;  // fails the S request's reply check
    CDeviceSimulator bad("127.0.41.8", 9099, 0), good("127.0.41.9", 9099, 0);
    StartSim(bad);
    StartSim(good);
    bad.ExpectUdp(kProbe, {Answer(0, 0)});
    bad.ExpectUdp(kSRequest, {notS});
    good.ExpectUdp(kProbe, {Answer(0, 0)});
    good.ExpectUdp(kSRequest, {SReply(0x2C)});
    SDiscovery d;
    unsigned int ips[] = {Ip("127.0.41.8"), Ip("127.0.41.9")};
    int ports[] = {9099, 9099};
    EXPECT_EQ(d.DiscoverySpecialDevice(ips, ports, 2, nullptr), RC_OK);
    EXPECT_TRUE(bad.WaitDone(std::chrono::milliseconds(100)));
    EXPECT_TRUE(good.WaitDone(std::chrono::milliseconds(100)));
    ASSERT_EQ(d.Records().size(), 1u);
    EXPECT_EQ(d.Records()[0]->ipAddr, Ip("127.0.41.9"));
    EXPECT_EQ(d.Records()[0]->prcType, 0x2Cu);
    ASSERT_NE(d.Records()[0]->pChainIO, nullptr);
    EXPECT_EQ(d.Records()[0]->pChainIO->GetIPAddr(), Ip("127.0.41.9"));
}

// Without sending cards and processors in the target mask USB is not
// searched: 0xE0830102, nothing sent, no record.
TEST_F(Discovery, UsbIsNotSearchedWhenOnlyPlayBoxesAreTargeted) {
    CFakeUSBBackend usb;
    CTestDecoder decoder;
    Manager(enDetectUSBFirst, 2, false);
    SDiscovery d;
    EXPECT_EQ(d.DoUSBDiscovery(), 0xE0830102u);
    EXPECT_TRUE(d.Records().empty());
    EXPECT_TRUE(usb.Sends().empty());
}

TEST_F(Discovery, SilentSpecifiedAddressCostsOnlyItsRetries) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    Manager(enDetectSpecifiedIP);
    CDeviceSimulator sim("127.0.41.6", 9099, 0);
    StartSim(sim);
    for (int i = 0; i < 3; ++i) sim.ExpectUdp(kProbe);
    SDiscovery d;
    unsigned int ips[] = {Ip("127.0.41.6")};
    int ports[] = {9099};
    const auto t0 = Clock::now();
    EXPECT_EQ(d.DiscoverySpecialDevice(ips, ports, 1, nullptr), RC_OK);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    // Three attempts of 5 ms and ten 10 ms polls, 100 ms between them; none
    // listens out its 5 s limit.
    EXPECT_GE(ms, 500);
    EXPECT_LT(ms, 5000);
    ASSERT_TRUE(sim.Sync());
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(10))) << "three probes";
    EXPECT_TRUE(sim.Unexpected().empty()) << "no fourth probe";
    EXPECT_TRUE(d.IsDiscoveryFinished());
    EXPECT_TRUE(d.Records().empty());

    SDiscovery none;
    EXPECT_EQ(none.DiscoverySpecialDevice(nullptr, nullptr, 0, nullptr), RC_OK);
    EXPECT_TRUE(none.IsDiscoveryFinished());
}

// Regression: a detection on a link that a device set was waiting on was
// signalled to the set's waiter, and the discovery stalled for seconds.
TEST_F(Discovery, LinkInUseByASetIsWaitedForNotShared) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CTestDecoder decoder;
    struct SCase {
        const char* what;
        int releaseAfterMs;  // -1: the set keeps the link
        bool found;
    } cases[] = {
        {"released after 300 ms", 300, true},
        {"never released", -1, false},
    };
    const unsigned int ip = Ip("127.0.45.2");
    for (const SCase& c : cases) {
        CDeviceManager* m = Manager(enDetectSpecifiedIP);
        CDeviceSimulator sim("127.0.45.2", 9099, 0);
        StartSim(sim);
        sim.ExpectUdp(kProbe, {Answer(0, 0)});
        sim.ExpectUdp(kSRequest, {SReply(0x2A)});
        unsigned int ips[] = {ip};
        int ports[] = {9099};
        m->SetManualIPList(ips, 1);
        ASSERT_EQ(m->SpecialDiscoveryProcessors(ips, ports, 1, nullptr), RC_OK) << c.what;
        CDeviceChainIO* shared = m->GetDeviceChainIO(enCnntUDPCascade, ip, 3, 9099);
        ASSERT_NE(shared, nullptr) << c.what;
        CThreadNotifyCallback setWaiter;
        setWaiter.ResetPending();
        ASSERT_TRUE(shared->SetNotifyCallback(&setWaiter));

        sim.ExpectUdp(kProbe, {Answer(0, 0)});
        if (c.found) sim.ExpectUdp(kSRequest, {SReply(0x2A)});
        std::thread release;
        if (c.releaseAfterMs >= 0)
            release = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.releaseAfterMs));
                shared->CancelNotifyCallback();
            });
        CDeviceDiscovery d(nullptr);
        const auto t0 = Clock::now();
        d.DiscoverySpecialDevice(ips, ports, 1, nullptr);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (release.joinable()) release.join();
        EXPECT_EQ(setWaiter.GetPending(), 0) << c.what << ": the set's waiter was signalled";
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(100))) << c.what;
        EXPECT_TRUE(sim.Unexpected().empty()) << c.what << ": " << sim.Unexpected()[0];
        std::vector<SDeviceInfo*> records;
        d.GetDeviceInfos(records);
        ASSERT_EQ(records.size(), c.found ? 1u : 0u) << c.what;
        if (c.found) {
            EXPECT_EQ(records[0]->pChainIO, shared) << c.what;
            EXPECT_EQ(records[0]->prcType, 0x2Au) << c.what;
            EXPECT_LT(ms, 2000) << c.what;
        } else {
            // Busy once the wait limit (500 ms time-out plus 3 s) is over.
            EXPECT_GE(ms, 3500) << c.what;
            EXPECT_LT(ms, 4500) << c.what;
        }
        for (SDeviceInfo* r : records) delete r;  // the link is the manager's
        shared->CancelNotifyCallback();
        m->DisconnectWithProcessors();
    }
}

// ------------------------------------------------------------- strategies

TEST_F(Discovery, StrategyResults) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    // One USB packet: count 1, number 1, the S reply's first 62 bytes.
    const std::string usbReply = Hex("01 01") + SReply(0x2A).substr(0, 62);
    struct SCase {
        const char* what;
        int strategy;
        bool usbSender, usbProcessor, netAnswer;
        uint32_t result;
        int usbRecords;
    } cases[] = {
        {"USB first, sender on USB", enDetectUSBFirst, true, false, true, 0xE0830103, 1},
        {"USB first, sender and processor", enDetectUSBFirst, true, true, false, 0xE0830103, 1},
        {"USB first, network only", enDetectUSBFirst, false, false, true, 0xE0830102, 0},
        {"USB and network, nothing", enDetectUSBAndNet, false, false, false, 0xE0830101, 0},
        {"USB and network, network only", enDetectUSBAndNet, false, false, true, 0xE0830102, 0},
        {"USB and network, both", enDetectUSBAndNet, true, false, true, 0, 1},
        {"USB and network, USB only", enDetectUSBAndNet, true, false, false, 0xE0830103, 1},
        {"specified addresses", enDetectSpecifiedIP, false, false, false, 0xE0830102, 0},
        {"none", enDetectNone, true, false, true, 0xE0830102, 0},
        {"unknown", 9, true, false, true, 0xE0830101, 0},
    };
    for (const SCase& c : cases) {
        CFakeUSBBackend usb;
        usb.sender = c.usbSender;
        usb.processor = c.usbProcessor;
        if (c.usbSender) usb.QueueRead(usbReply);
        CDeviceSimulator sim("127.0.42.2", 9099, 0);
        sim.ListenBroadcast();
        StartSim(sim);
        if (c.netAnswer) {
            sim.ExpectBroadcast(kProbe, {Answer(0, 0)});
            sim.ExpectUdp(kSRequest, {SReply(0x2A)});
        }
        Manager(static_cast<EnDetectStrategy>(c.strategy));
        SDiscovery d;
        EXPECT_EQ(d.DiscoveryDevice(nullptr), c.result) << c.what;
        int usbRecords = 0;
        for (const SDeviceInfo* r : d.Records()) {
            if (r->cnntType == enCnntUSB) {
                ++usbRecords;
                EXPECT_EQ(r->prcClass, enSenderS) << c.what << ": the sending card is taken";
                EXPECT_EQ(r->ipAddr, 0u);
            }
        }
        EXPECT_EQ(usbRecords, c.usbRecords) << c.what;
        // USB first with a sender on USB searches no network.
        if (c.strategy == enDetectUSBFirst && c.usbSender) {
            EXPECT_TRUE(sim.Received().empty()) << c.what;
        }
    }
}

TEST_F(Discovery, PlayBoxOfTheSProtocolIsDetectedOverTheOldTcpLink) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CTestDecoder decoder;
    Manager(enDetectUSBAndNet, 2, false);
    CDeviceSimulator box("127.0.43.2", 9041, 9999);
    box.ListenBroadcast();
    StartSim(box);
    box.ExpectBroadcast("{\"mType\":73,\"netType\":1}",
                        {"{\"mType\":74,\"terminateName\":\"Hall C\",\"modelName\":\"joravel\","
                         "\"serial\":\"SN-3\",\"imgVersion\":\"2.0\",\"password\":\"1\"}"});
    // The old link reads a detect reply as 1024 bytes.
    std::string reply = SReply(0x2B);
    reply.resize(1024, '\0');
    box.ExpectTcp(kSRequest, {reply});
    SDiscovery d;
    EXPECT_EQ(d.DoNetDiscovery(), RC_OK);
    EXPECT_TRUE(box.WaitDone(std::chrono::milliseconds(100)));
    ASSERT_EQ(d.Records().size(), 1u);
    const SDeviceInfo* r = d.Records()[0];
    EXPECT_EQ(r->prcClass, enSenderS);
    EXPECT_EQ(r->prcSubClass, enPrcSubPlayBox);
    EXPECT_EQ(r->prcType, 0x2Bu);
    EXPECT_EQ(r->cnntType, enCnntTCPCascade);
    ASSERT_NE(r->pChainIO, nullptr);
    EXPECT_EQ(r->pChainIO->GetTargetPort(), 9999);
    EXPECT_STREQ(r->name, "Hall C");
}

TEST_F(Discovery, SpecifiedAddressesShareTheProgressBar) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    Manager(enDetectSpecifiedIP);
    class CBar : public ICustomProgressbar {
    public:
        SProgressWatcherEx2 watcher;
        std::vector<int> values;
        int GetValue() override { return values.empty() ? 0 : values.back(); }
        void SetValue(int v) override { values.push_back(v); }
        void End() override {}
        void SetRangeValue(int) override {}
        void SetVisible(bool) override {}
        bool IsCanceled() override { return false; }
        SProgressWatcherEx2* GetProgressWatcher() override { return &watcher; }
        void SetCancelBtnEnable(bool) override {}
    } bar;
    bar.watcher.rangeBegin = 10;
    bar.watcher.rangeEnd = 90;
    // Both answer at once (over TCP, where nothing listens, so no record
    // stays); each address owns (90 - 10) / 2 = 40 of the bar.
    CDeviceSimulator a("127.0.44.2", 9099, 0), b("127.0.44.3", 9099, 0);
    StartSim(a);
    StartSim(b);
    a.ExpectUdp(kProbe, {Answer(1, 0)});
    b.ExpectUdp(kProbe, {Answer(1, 0)});
    SDiscovery d;
    unsigned int ips[] = {Ip("127.0.44.2"), Ip("127.0.44.3")};
    int ports[] = {9099, 9099};
    EXPECT_EQ(d.DiscoverySpecialDevice(ips, ports, 2, &bar), RC_OK);
    // One host address: each address sets the start of its share.
    EXPECT_EQ(bar.values, (std::vector<int>{10, 50}));
    EXPECT_TRUE(d.Records().empty());
    EXPECT_TRUE(a.WaitDone(std::chrono::milliseconds(10)));
    EXPECT_TRUE(b.WaitDone(std::chrono::milliseconds(10)));
}

// The star switch turned while a search runs: that search keeps the setting
// it started with, in its records and in the sets built from them; the next
// search takes the new one. The first worker is held at its progress bar
// after its first address, before it asks the sender, its second address.
TEST_F(Discovery, SettingTurnedDuringASearchAppliesToTheNextSearch) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CTestDecoder decoder;
    CDeviceManager* m = Manager(enDetectUSBAndNet, 1, true);
    class CHoldingBar : public ICustomProgressbar {
    public:
        SProgressWatcherEx2 watcher;
        std::mutex mutex;
        std::condition_variable cv;
        bool reached = false;
        bool released = false;
        int GetValue() override { return 0; }
        void SetValue(int) override {
            std::unique_lock<std::mutex> l(mutex);
            if (reached) return;
            reached = true;
            cv.notify_all();
            // The limit only ends a hang.
            cv.wait_for(l, std::chrono::seconds(20), [this] { return released; });
        }
        void End() override {}
        void SetRangeValue(int) override {}
        void SetVisible(bool) override {}
        bool IsCanceled() override { return false; }
        SProgressWatcherEx2* GetProgressWatcher() override { return &watcher; }
        void SetCancelBtnEnable(bool) override {}
        bool WaitReached() {
            std::unique_lock<std::mutex> l(mutex);
            return cv.wait_for(l, std::chrono::seconds(20), [this] { return reached; });
        }
        void Release() {
            std::lock_guard<std::mutex> l(mutex);
            released = true;
            cv.notify_all();
        }
    } bar;
    bar.watcher.rangeBegin = 0;
    bar.watcher.rangeEnd = 100;

    // A star-capable Z sender over TCP: with the switch on its record and
    // set are TCP star (18), with it off TCP cascade (17).
    CDeviceSimulator z("127.0.53.3", 9099, 9999);
    StartSim(z);
    z.ExpectUdp(kProbe, {Answer(1, 0)});
    z.IgnoreTcp(Hex("99 99 04 00"), 4);
    z.ExpectTcp(kZRequest, {ZReply(Hex("31 01 00 00 00 00"))});
    // Address i goes to worker i mod 20: worker 0 asks a silent address,
    // then the sender.
    unsigned int ips[21];
    int ports[21];
    for (int i = 0; i < 21; ++i) {
        ips[i] = Ip("127.0.53.9");
        ports[i] = 9099;
    }
    ips[20] = Ip("127.0.53.3");

    uint32_t rc = 1;
    std::thread search([&] { rc = m->SpecialDiscoveryProcessors(ips, ports, 21, &bar); });
    const bool reached = bar.WaitReached();
    m->SetEnableStarNet(false);
    bar.Release();
    search.join();
    ASSERT_TRUE(reached) << "the first worker never reported progress";
    EXPECT_EQ(rc, RC_OK);
    ASSERT_TRUE(z.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(z.Unexpected().empty()) << z.Unexpected()[0];
    auto sets = Sets(m);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].prcClass, enSenderZ);
    EXPECT_EQ(sets[0].cnntType, enCnntTCPStarNet) << "the running search kept its setting";

    // The switch turned after the search began still marks the sets for a
    // new search: the next query runs it (at the specified address), over
    // the same link and with the switch off.
    m->SetDetectStrategy(enDetectSpecifiedIP);
    m->SetManualIPList(&ips[20], 1);
    z.ExpectUdp(kProbe, {Answer(1, 0)});
    z.ExpectTcp(kZRequest, {ZReply(Hex("31 01 00 00 00 00"))});
    EXPECT_NE(m->GetCurDeviceSet(), nullptr);
    EXPECT_TRUE(z.WaitDone(std::chrono::milliseconds(500))) << "no new search";
    EXPECT_TRUE(z.Unexpected().empty()) << z.Unexpected()[0];
    sets = Sets(m);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].cnntType, enCnntTCPCascade) << "the next search took the new setting";
}
