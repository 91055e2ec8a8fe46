// The engine entry, the manager's settings and its progress records.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <arpa/inet.h>

#include "EngineFixture.h"
#include "CustomID.h"
#include "DeviceSimulator.h"
#include "FakeUSBBackend.h"
#include "TestEnv.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "ResultCode.h"
#include "UserThreadPlatform.h"

namespace {

CDeviceManager* Manager() {
    auto* m = CDeviceManager::getInstance();
    // No search may leave this machine: discovery finds nothing.
    m->SetDetectStrategy(enDetectNone);
    return m;
}
using DeviceManager = fenxtest::CEngineFixture;
using UserThreadPlatform = fenxtest::CEngineFixture;
using ProgressRecords = fenxtest::CEngineFixture;

TEST_F(DeviceManager, OneProcessWideManagerFromEveryThread) {
    std::vector<IDeviceManager*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = GetHwDeviceManager(); });
    for (auto& t : threads) t.join();
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(static_cast<IDeviceManager*>(CDeviceManager::getInstance()), seen[0]);
}

TEST_F(DeviceManager, LockIsRecursiveAndExcludesOtherThreads) {
    IDeviceManager* m = GetHwDeviceManager();
    ASSERT_TRUE(m->Lock());
    ASSERT_TRUE(m->Lock());  // nested request on the same thread
    std::atomic<bool> got{false};
    std::thread other([&] {
        m->Lock();
        got = true;
        m->Unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    m->Unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(got) << "the other thread entered while one level was still held";
    m->Unlock();
    other.join();
    EXPECT_TRUE(got);
}

// The play-box password of a default record is a setting: it starts as
// "88888" and the client sets it through the engine's entry.
TEST_F(DeviceManager, PlayBoxPasswordIsASettingWithItsDefault) {
    EXPECT_STREQ(SDeviceInfo().password, "88888") << "before any setting";
    const struct {
        const char* set;
        const char* want;
    } cases[] = {
        {"40417", "40417"},
        {nullptr, "88888"},
        {"40417", "40417"},
        {"", "88888"},
        // Longer than the record's 32-byte field: cut, still terminated.
        {"0123456789abcdef0123456789abcdefXYZ", "0123456789abcdef0123456789abcde"},
    };
    for (const auto& c : cases) {
        SetHwPlayBoxPassword(c.set);
        SDeviceInfo record;
        EXPECT_STREQ(record.password, c.want) << (c.set ? c.set : "(null)");
    }
}

TEST_F(DeviceManager, SettingsAsStored) {
    CDeviceManager* m = Manager();
    EXPECT_EQ(m->GetTargetDevice(), 1);
    EXPECT_TRUE(m->GetbEnableStarNet());

    unsigned int a[] = {0x0200007Fu, 0x0300007Fu};
    unsigned int swapped[] = {0x0300007Fu, 0x0200007Fu};
    m->SetDetectStrategy(enDetectSpecifiedIP);
    m->SetManualIPList(a, 2);
    std::vector<unsigned int> got;
    m->GetManualSpecifyIPs(got);
    EXPECT_EQ(got, (std::vector<unsigned int>{a[0], a[1]}));
    m->SetManualIPList(swapped, 2);  // same addresses, other order: a change
    m->GetManualSpecifyIPs(got);
    EXPECT_EQ(got[0], swapped[0]);
    m->SetManualIPList(nullptr, -3);
    m->GetManualSpecifyIPs(got);
    EXPECT_TRUE(got.empty());

    m->SetManualIPList(a, 2);
    m->SetDetectStrategy(enDetectUSBAndNet);  // any other strategy empties the list
    m->GetManualSpecifyIPs(got);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(m->GetDetectStrategy(), enDetectUSBAndNet);

    const struct {
        int in;
        int stored;
    } masks[] = {{2, 2}, {3, 3}, {7, 1}, {0, 1}, {2, 2}};
    for (const auto& c : masks) {
        m->SetTargetDevice(c.in);
        EXPECT_EQ(m->GetTargetDevice(), c.stored) << c.in;
    }

    m->SetCustomID(13);
    EXPECT_EQ(g_GetCustomID(), 13);
}

TEST_F(DeviceManager, QueriesWithoutSetsAnswerAbsence) {
    CDeviceManager* m = Manager();
    EXPECT_EQ(m->GetCurDeviceSet(), nullptr);
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 0);
    EXPECT_EQ(m->SetCurDeviceSet(GUID{}), RC_NO_OBJECT);
    EXPECT_EQ(m->ChangeCurDeviceSet(0), RC_NO_SUCH_ADDRESS);
    EXPECT_EQ(m->ChangeCurDeviceSet(0x0200007Fu), RC_NO_SUCH_SET);
    unsigned int ip = 0;
    EXPECT_EQ(m->GetCurDeviceIP(&ip), RC_NO_SUCH_SET);
    EXPECT_EQ(m->GetDeviceSetIPList(GUID{}, &ip), 0);
    EXPECT_EQ(m->GetDeviceInfo(), nullptr);
    EXPECT_EQ(m->GetProcessorZInfo(), nullptr);
    EXPECT_EQ(m->GetReceiverOP(), nullptr);
    EXPECT_EQ(m->GetFiberSRUpgrade(), nullptr);
    EXPECT_FALSE(m->IsSameIPAddrExist());
    unsigned int same[4];
    int count = -1;
    m->GetSameIPAddr(same, &count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(m->DisconnectWithProcessors(), RC_OK);
}

// Counts how often the bus is asked for attached devices.
class CCountingUSB : public CFakeUSBBackend {
public:
    bool HasDevice(uint16_t vendor, uint16_t product) override {
        ++asks;
        return CFakeUSBBackend::HasDevice(vendor, product);
    }
    int asks = 0;
};

TEST_F(DeviceManager, SetQueriesRediscoverOnlyWhileTheListIsDirty) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // The fresh manager broadcasts: take turns with the other broadcast tests.
    fenxtest::CBroadcastLock turn;
    CCountingUSB usb;
    usb.sender = false;
    CDeviceManager* m = CDeviceManager::getInstance();  // fresh: strategy 0, dirty
    EXPECT_EQ(m->GetCurDeviceSet(), nullptr);
    const int first = usb.asks;
    EXPECT_GT(first, 0) << "a fresh manager discovers before answering";
    EXPECT_EQ(m->GetCurDeviceSet(), nullptr);
    EXPECT_EQ(m->GetDeviceSet(GUID{}), nullptr);
    EXPECT_EQ(usb.asks, first) << "a clean list is answered as it stands";
    m->SetEnableStarNet(true);  // unchanged: stays clean
    m->GetCurDeviceSet();
    EXPECT_EQ(usb.asks, first);
    m->SetEnableStarNet(false);
    m->GetCurDeviceSet();
    EXPECT_GT(usb.asks, first) << "a changed star-network switch dirties the list";
}

// Answers each of the three discovery probes twice. The probe: 0xEB,
// 00 FF 01 55 at 2..5, EE CC at 6..7; answers: 0xEA, 0x01 at 4, at least
// 13 bytes.
void AnswerEachProbeTwice(fenxtest::CDeviceSimulator& sim) {
    std::string probe(256, '\0');
    probe[0] = char(0xEB);
    probe.replace(2, 6, fenxtest::Hex("00 FF 01 55 EE CC"));
    const std::string answer = fenxtest::Hex("EA 00 00 00 01 00 00 00 00 00 00 00 00");
    for (int i = 0; i < 3; ++i) sim.ExpectUdp(probe, {answer, answer});
}

// The manager lists `ip`, and only it, as an address heard twice.
void ExpectOneSameAddress(CDeviceManager* m, unsigned ip) {
    unsigned same[256];
    int count = 0;
    m->GetSameIPAddr(same, &count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(same[0], ip);
}

// Two devices answering from one address: no set for it, the address is
// reported, the discovery says so, and record 0 still ends finished.
TEST_F(DeviceManager, DuplicateAddressIsReported) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    fenxtest::CDeviceSimulator sim("127.0.0.2", 9099, 0);
    ASSERT_TRUE(sim.Start());
    AnswerEachProbeTwice(sim);
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetDetectStrategy(enDetectSpecifiedIP);
    unsigned ip = inet_addr("127.0.0.2");
    int port = 9099;
    EXPECT_EQ(m->SpecialDiscoveryProcessors(&ip, &port, 1, nullptr), 0xE0831029u);
    EXPECT_TRUE(m->IsSameIPAddrExist());
    ASSERT_NO_FATAL_FAILURE(ExpectOneSameAddress(m, ip));
    EXPECT_EQ(m->GetAllDeviceSetsInfo(nullptr), 0);
    EXPECT_TRUE(m->GetCurrentProgressbFinish(enTfDiscovery));
}

// Under specified addresses a discovery asks each listed address on the
// discovery port 9099, and record 0 ends finished with its result left at 1.
TEST_F(DeviceManager, DiscoveryOfSpecifiedAddressesAsksPort9099) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    fenxtest::CDeviceSimulator sim("127.0.0.2", 9099, 0);
    ASSERT_TRUE(sim.Start());
    AnswerEachProbeTwice(sim);  // the address is heard twice
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetDetectStrategy(enDetectSpecifiedIP);
    unsigned ip = inet_addr("127.0.0.2");
    m->SetManualIPList(&ip, 1);
    EXPECT_EQ(m->DiscoveryProcessors(nullptr), 0xE0831029u);
    ASSERT_NO_FATAL_FAILURE(ExpectOneSameAddress(m, ip));
    EXPECT_TRUE(m->GetCurrentProgressbFinish(enTfDiscovery));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfDiscovery), 1u);
}

TEST_F(UserThreadPlatform, WorkerRunsFromBeginToEnd) {
    class CWorker : public CUserThreadPlatform {
    public:
        ~CWorker() { End(); }
        std::atomic<int> loops{0};
        std::atomic<bool> ended{false};

    protected:
        void ThreadBody() override {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (!m_bStop) {
                ++loops;
                m_cond.wait_for(lock, std::chrono::milliseconds(5));
            }
            ended = true;
        }
    };
    CWorker w;
    EXPECT_TRUE(w.SetPriority(3));
    ASSERT_TRUE(w.Begin());
    EXPECT_FALSE(w.Begin()) << "one worker thread at a time";
    // The worker has run its body (however late it was scheduled) and waits.
    while (w.loops == 0) std::this_thread::yield();
    w.End();
    EXPECT_TRUE(w.ended);
    EXPECT_GT(w.loops, 0);
    ASSERT_TRUE(w.Begin()) << "a worker can start again after End";
    w.End();
}

TEST_F(ProgressRecords, FreshRecordsAreFinishedWithResultOne) {
    CDeviceManager* m = Manager();
    EXPECT_TRUE(m->GetAllProgressbFinish());
    for (int t = 0; t < enTfCount; ++t) {
        const auto type = EnThreadFuncType(t);
        EXPECT_TRUE(m->GetCurrentProgressbFinish(type)) << t;
        EXPECT_EQ(m->GetCurrentProgressValue(type), 0.0f) << t;
        EXPECT_EQ(m->GetCurrentProgressOpRet(type), 1u) << t;
        EXPECT_FALSE(m->GetCurrentProgressOpbCancel(type)) << t;
    }
}

// A kind outside the 17 records indexed past the array; it now reads as a
// finished record that never ran and takes no writes.
TEST_F(ProgressRecords, KindOutsideTheRecordsIsNeitherReadNorWrittenPastThem) {
    CDeviceManager* m = Manager();
    for (int t : {-1, 17, 1000}) {
        const auto type = EnThreadFuncType(t);
        m->SetCurrentProgressStart(type);
        m->SetCurrentProgressValue(type, 0.5f);
        m->SetCurrentProgressOpRet(type, 7);
        m->SetCurrentProgressbFinish(type, false);
        EXPECT_TRUE(m->GetAllProgressbFinish()) << t;
        EXPECT_TRUE(m->GetCurrentProgressbFinish(type)) << t;
        EXPECT_EQ(m->GetCurrentProgressValue(type), 0.0f) << t;
        EXPECT_EQ(m->GetCurrentProgressOpRet(type), 1u) << t;
        EXPECT_FALSE(m->CancelCurrentProgressOp(type)) << t;
        EXPECT_FALSE(m->GetCurrentProgressOpbCancel(type)) << t;
    }
    // The neighbours of the array are untouched.
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfDiscovery), 1u);
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfUpgrade), 1u);
    EXPECT_EQ(m->GetCurrentProgressValue(enTfUpgrade), 0.0f);
}

TEST_F(ProgressRecords, RunningRecordMakesDiscoveryAndTeardownBusy) {
    CDeviceManager* m = Manager();
    m->SetCurrentProgressStart(enTfLayout);
    EXPECT_FALSE(m->GetAllProgressbFinish());
    EXPECT_EQ(m->DiscoveryProcessors(nullptr), RC_BUSY);
    EXPECT_TRUE(m->GetCurrentProgressbFinish(enTfDiscovery)) << "record 0 untouched";
    // Replacing or tearing down sets under a running operation is refused.
    EXPECT_EQ(m->DisconnectWithProcessors(), RC_BUSY);
    EXPECT_EQ(m->SpecialDiscoveryProcessors(nullptr, nullptr, 0, nullptr), RC_BUSY);
    m->SetTargetDevice(2);
    EXPECT_EQ(m->GetTargetDevice(), 1);
    m->SetCurrentProgressOpRet(enTfLayout, 0);
    m->SetCurrentProgressbFinish(enTfLayout, true);
    EXPECT_EQ(m->DiscoveryProcessors(nullptr), RC_OK);
    // Discovery leaves value 0 and result 1 in its record.
    EXPECT_TRUE(m->GetCurrentProgressbFinish(enTfDiscovery));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfDiscovery), 1u);
}

// Only the calibration read-back (record 11) takes a cancel, once until it
// starts or finishes again; every other record takes none, running or not.
TEST_F(ProgressRecords, OnlyTheReadBackTakesACancelOnceAndFinishingClearsIt) {
    CDeviceManager* m = Manager();
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    EXPECT_TRUE(m->CancelCurrentProgressOp(enTfReadbackCaliCoef));
    EXPECT_FALSE(m->CancelCurrentProgressOp(enTfReadbackCaliCoef));
    EXPECT_TRUE(m->GetCurrentProgressOpbCancel(enTfReadbackCaliCoef));
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    EXPECT_FALSE(m->GetCurrentProgressOpbCancel(enTfReadbackCaliCoef)) << "starting clears it";
    EXPECT_TRUE(m->CancelCurrentProgressOp(enTfReadbackCaliCoef));
    for (EnThreadFuncType type : {enTfSaveCaliCoef, enTfBasicParam, enTfLayout}) {
        m->SetCurrentProgressStart(type);
        EXPECT_FALSE(m->CancelCurrentProgressOp(type)) << type;
        EXPECT_FALSE(m->GetCurrentProgressOpbCancel(type)) << type;
        m->SetCurrentProgressbFinish(type, true);
    }
    m->SetCurrentProgressbFinish(enTfReadbackCaliCoef, true);
    EXPECT_FALSE(m->GetCurrentProgressOpbCancel(enTfReadbackCaliCoef));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfReadbackCaliCoef), 1u) << "no result stored";
}

}  // namespace
