// Device sets of the sender logic: discovery, the current set, the display
// questions and the texts naming a set.
#include <arpa/inet.h>

#include <QSemaphore>
#include <thread>

#include "ConfigData.h"
#include "DeviceSimulator.h"
#include "DevlogicFixture.h"
#include "RangeBar.h"
#include "SenderLogic.h"
#include "TestEnv.h"

using namespace devlogictest;

namespace {

using DeviceSets = CDevlogicFixture;

// Reads the global pointer on each call instead of keeping a reference, so a test reaches
// whichever logic exists at that moment. The pointer must not be null.
CSenderLogic& Logic() {
    return *g_pSenderLogic;
}

}  // namespace

// Two searches are run: one that reports duplicates, with a nested request made while it runs, and
// one limited to a specified address.
TEST_F(DeviceSets, DiscoveryByStrategy) {
    unsigned dup[256] = {};
    int dupCount = -1;
    // A discovery asked for while one runs answers 0 at once.
    uint32_t inner = 1;
    int depthInside = -1;
    // The hook runs inside the engine's search and calls discovery again on the same thread. The
    // nested call shares dup and dupCount with the outer one, so the values checked below are
    // those left once the outer call has returned. Since inner starts at 1, the 0 read later must
    // come from the nested call.
    engine.duringDiscovery = [&] {
        depthInside = engine.depth;
        inner = Logic().DeviceSetDiscovery(nullptr, dup, dupCount);
    };
    engine.discoveryResult = 0xE0831029u;
    // Addresses are held with their first octet in the low byte: 0x0200007F is 7F, 00, 00, 02, or
    // 127.0.0.2.
    engine.sameIPs = {0x0200007F};
    EXPECT_EQ(Logic().DeviceSetDiscovery(nullptr, dup, dupCount), 0xE0831029u);
    EXPECT_EQ(inner, 0u);
    // One search for two requests: the nested one was answered before it reached the engine.
    EXPECT_EQ(engine.discoveries, 1);
    EXPECT_EQ(dupCount, 1);
    EXPECT_EQ(dup[0], 0x0200007Fu);
    EXPECT_EQ(depthInside, 0) << "no lock held across the search";

    // Without this the next discovery would run the hook and its nested call again.
    engine.duringDiscovery = nullptr;
    engine.discoveryResult = 0;
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    ASSERT_TRUE(GetConfigData()->AddSpecifiedIP(QStringLiteral("10.0.0.7"), QString()));
    dupCount = -1;
    EXPECT_EQ(Logic().DeviceSetDiscovery(nullptr, dup, dupCount), 0u);
    EXPECT_EQ(engine.specialAddrs, (std::vector<unsigned>{0x0700000Au}));
    EXPECT_EQ(engine.specialPorts, (std::vector<int>{9099}));
    EXPECT_EQ(dupCount, -1) << "untouched without duplicates";
}

// With a bar the answer is still the search's own: the engine's discovery
// record keeps its starting result 1, which is no outcome.
TEST_F(DeviceSets, DiscoveryWithABarAnswersTheSearchsOwnResult) {
    CRangeBar bar;
    unsigned dup[256] = {};
    int dupCount = -1;
    engine.discoveryResult = 0;
    EXPECT_EQ(Logic().DeviceSetDiscovery(&bar, dup, dupCount), 0u);
    engine.discoveryResult = 0xE0831029u;
    engine.sameIPs = {0x0300007F};
    EXPECT_EQ(Logic().DeviceSetDiscovery(&bar, dup, dupCount), 0xE0831029u);
    EXPECT_EQ(dupCount, 1);
    EXPECT_EQ(dup[0], 0x0300007Fu);
}

// The detection thread's discovery waits on the network; meanwhile the
// window's queries, which take the manager's lock, answer from the records
// it had.
TEST_F(DeviceSets, WindowQueriesAnswerWhileADiscoveryWaitsOnTheNetwork) {
    Set(enSenderS, 0);
    QSemaphore searching, release, answered;
    // This runs on the discovery thread: it signals that the search has begun, then holds it there
    // until the test lets go.
    engine.duringDiscovery = [&] {
        searching.release();
        release.acquire();
    };
    std::thread discovery([&] {
        unsigned dup[256] = {};
        int dupCount = 0;
        Logic().DeviceSetDiscovery(nullptr, dup, dupCount);
    });
    // Starting the window thread before this point could let its queries run ahead of the search
    // and prove nothing.
    searching.acquire();
    int sets = -1;
    std::thread window([&] {
        sets = Logic().GetDeviceSetInfos(nullptr);
        Logic().IsSenderOnline(0);
        Logic().IsSenderS();
        answered.release();
    });
    // The limit only ends a hang: the queries wait on nothing.
    const bool inTime = answered.tryAcquire(1, 20000);
    // Released whether or not the queries answered in time, since otherwise neither join could be
    // relied on to return. No ASSERT may leave the test before the joins: destroying a thread that
    // is still joinable ends the process.
    release.release();
    discovery.join();
    window.join();
    EXPECT_TRUE(inTime) << "a query waited for the discovery";
    EXPECT_EQ(sets, 1);
}

TEST_F(DeviceSets, ListCurrentAndValidity) {
    CFakeDeviceSet& usb = Set(enSenderZ, 0);
    CFakeDeviceSet& star = Set(enSenderS, 0);
    star.cnnt = enCnntUDPStarNet;
    star.ips = {0x0700000A};
    star.type = 7;
    star.valid = false;
    // The call takes no capacity, so the array needs room for every set; a null pointer asks for
    // the count alone.
    SHwDeviceSetInfo infos[2];
    ASSERT_EQ(Logic().GetDeviceSetInfos(infos), 2);
    EXPECT_EQ(infos[1].id, GUID2QUuid(star.id));
    EXPECT_EQ(infos[1].method, enHwUDPStarNetLnk);
    EXPECT_EQ(infos[1].deviceClass, enHwSenderS);
    EXPECT_EQ(infos[1].deviceType, 7u);
    EXPECT_EQ(infos[1].ipAddr, 0x0700000Au);
    EXPECT_EQ(infos[0].ipAddr, 0u);

    // No set has been chosen yet: the first one is current, and it still has the USB link it was
    // created with.
    EXPECT_TRUE(Logic().CurDeviceSetIsUSBLnk());
    EXPECT_FALSE(Logic().CurDeviceSetIsStarNetLnk());
    EXPECT_TRUE(Logic().IsCurrentDeviceSetValid());
    // The choice is made by id. The current set is now the star one, marked invalid above, so the
    // validity of the current set and that of the USB set differ.
    EXPECT_EQ(Logic().SetCurDeviceSet(GUID2QUuid(star.id)), 0u);
    EXPECT_EQ(Logic().GetCurDeviceSetID(), GUID2QUuid(star.id));
    EXPECT_TRUE(Logic().CurDeviceSetIsStarNetLnk());
    EXPECT_FALSE(Logic().IsCurrentDeviceSetValid());
    EXPECT_TRUE(Logic().IsDeviceSetValid(GUID2QUuid(usb.id)));
    EXPECT_FALSE(Logic().IsDeviceSetValid(QUuid::createUuid()));
    EXPECT_EQ(Logic().GetIPCount(), 1);
    unsigned ips[256];
    EXPECT_EQ(Logic().GetDeviceSetIPs(GUID2QUuid(star.id), ips), 1);

    // In demo mode the ordinary queries answer as if there were no sets: a null id and a count of
    // 0. The current set counts as valid, although the star set chosen above is not.
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_TRUE(Logic().GetCurDeviceSetID().isNull());
    EXPECT_EQ(Logic().GetDeviceSetInfos(nullptr), 0);
    EXPECT_TRUE(Logic().IsCurrentDeviceSetValid());
    // What the discovery found stays readable under the demo project.
    SHwDeviceSetInfo found[2];
    ASSERT_EQ(Logic().GetFoundDeviceSetInfos(nullptr), 2);
    ASSERT_EQ(Logic().GetFoundDeviceSetInfos(found), 2);
    EXPECT_EQ(found[0].id, GUID2QUuid(usb.id));
    EXPECT_EQ(found[1].id, GUID2QUuid(star.id));
    EXPECT_EQ(found[1].method, enHwUDPStarNetLnk);
    EXPECT_EQ(found[1].deviceType, 7u);
    EXPECT_EQ(found[1].ipAddr, 0x0700000Au);
    EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
}

TEST_F(DeviceSets, WhenToShowTheSetSelectorAndAddresses) {
    CFakeDeviceSet& one = Set(enSenderZ, 0);
    one.cnnt = enCnntUDPCascade;
    EXPECT_TRUE(Logic().IsShowIPInfo());
    one.cnnt = enCnntUDPStarNet;
    EXPECT_FALSE(Logic().IsShowIPInfo());
    EXPECT_FALSE(Logic().IsShowDeviceSetInfo()) << "one set";
    one.cnnt = enCnntUSB;
    Set(enSenderZ, 0).cnnt = enCnntUDPCascade;
    GetConfigData()->SetDetectStrategy(enDsUSBFirst);
    EXPECT_FALSE(Logic().IsShowDeviceSetInfo()) << "USB first with a USB set";
    GetConfigData()->SetDetectStrategy(enDsUSBandNet);
    EXPECT_TRUE(Logic().IsShowDeviceSetInfo());
    // No USB set is left, so the USB-first strategy that hid the selector above now shows it: the
    // answer depends on the links found as well as on the strategy.
    one.cnnt = enCnntTCPCascade;
    GetConfigData()->SetDetectStrategy(enDsUSBFirst);
    EXPECT_TRUE(Logic().IsShowDeviceSetInfo());

    // The logic's strategy value is translated into the engine's own enumeration.
    Logic().SetCurDetectStrategy(enDsSpecifyIPAddr);
    EXPECT_EQ(engine.strategy, enDetectSpecifiedIP);
    unsigned manual[] = {1, 2};
    Logic().SetSpecifyIPtoDetect(manual, 2);
    EXPECT_EQ(engine.manualIPs, (std::vector<unsigned>{1, 2}));
}

TEST_F(DeviceSets, SetTexts) {
    SHwDeviceSetInfo cascade;
    cascade.method = enHwUDPUSBCascade;
    cascade.deviceClass = enHwSenderZ;
    cascade.deviceType = 44;
    cascade.ipAddr = 10u | 0u << 8 | 0u << 16 | 7u << 24;
    EXPECT_EQ(Logic().GetDeviceSetString(&cascade, true),
              QString::fromUtf8("网络-USB(Corvellin(10.0.0.7))"));
    // The flag changes only the punctuation: true puts the device in brackets after the link,
    // false puts it after a colon.
    EXPECT_EQ(Logic().GetDeviceSetString(&cascade, false),
              QString::fromUtf8("网络-USB:Corvellin(10.0.0.7)"));
    SHwDeviceSetInfo v;
    v.method = enHwTCPStarNetLnk;
    v.deviceClass = enHwProcessorV;
    // For a processor the short model 0x17 is completed in the record itself to 0x20017, as
    // checked below.
    v.deviceType = 0x17;
    EXPECT_EQ(Logic().GetDeviceSetString(&v, true), QString::fromUtf8("星型网络(Yallorin)"));
    EXPECT_EQ(v.deviceType, 0x20017u) << "the caller's record is changed";
    SHwDeviceSetInfo usb;
    EXPECT_EQ(Logic().GetDeviceSetString(&usb, false), QString::fromUtf8("USB设备"));
    EXPECT_TRUE(Logic().GetDeviceSetString(nullptr, true).isEmpty());
    EXPECT_EQ(Logic().GetSenderTypeNameEx(0x20006, false), QStringLiteral("Tolvern"));
    EXPECT_EQ(Logic().GetSenderTypeNameEx(0x20004, false), QStringLiteral("Xantrel(7U)"));
    EXPECT_EQ(Logic().GetSenderTypeNameEx(0x20004, true), QStringLiteral("Unknown Type"))
        << "processor names only on a processor set";
}

// Uses no fixture, so it initialises and releases the libraries itself and searches over real UDP
// against a simulator on a loopback address.
TEST(DeviceSetEngine, DiscoveryReportsADuplicatedAddressWithTheList) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    fenxtest::CDeviceSimulator sim("127.0.0.24", 9099, 0);
    ASSERT_TRUE(sim.Start());
    // Probe: EB, 0, 00 FF 01 55, EE CC, zeros to 256 bytes; two devices
    // answer it from the one address (EA, byte 4 01).
    const std::string probe = fenxtest::Hex("EB 00 00 FF 01 55 EE CC") + std::string(248, '\0');
    std::string answer(64, '\0');
    answer[0] = char(0xEA);
    answer[4] = 0x01;
    // Each of the three expected probes is answered twice from the same address, which is what
    // makes that address a duplicate.
    for (int i = 0; i < 3; ++i) sim.ExpectUdp(probe, {answer, answer});

    QuarvelindData_Init();
    Devlogic_Init();
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    ASSERT_TRUE(GetConfigData()->AddSpecifiedIP(QStringLiteral("127.0.0.24"), QString()));
    g_pSenderLogic->SetCurDetectStrategy(enDsSpecifyIPAddr);
    unsigned dup[256] = {};
    int dupCount = 0;
    EXPECT_EQ(g_pSenderLogic->DeviceSetDiscovery(nullptr, dup, dupCount), 0xE0831029u);
    ASSERT_EQ(dupCount, 1);
    // inet_addr returns network byte order, the same layout as the reported address.
    EXPECT_EQ(dup[0], inet_addr("127.0.0.24"));
    // A duplicated address is reported but yields no device set.
    EXPECT_EQ(g_pSenderLogic->GetDeviceSetInfos(nullptr), 0);

    // The manager is disconnected and its strategy cleared before the releases, which run in the
    // reverse order of the initialisation.
    GetHwDeviceManager()->DisconnectWithProcessors();
    GetHwDeviceManager()->SetDetectStrategy(enDetectNone);
    Devlogic_Release();
    QuarvelindData_Release();
}
