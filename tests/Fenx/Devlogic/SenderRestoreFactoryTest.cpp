// Factory restore of S and Z senders: the commands, the pacing of the
// dialog and the rediscovery after a success.
#include <algorithm>
#include <memory>
#include <chrono>
#include <string>
#include <vector>

#include <QApplication>
#include <QSemaphore>
#include <QThread>

#include "LoopbackVProcessor.h"
#include "NullSenderLogic.h"
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SenderLogicDefine.h"
#include "SenderRestoreFactory.h"
#include "TestEnv.h"

using namespace devlogictest;

namespace {

// Runs CSenderRestoreFactory::RestoreSenders against fake S, Z and video processor operations and
// checks the commands sent, the progress values, the pauses, the result code and whether the
// devices are detected again. The fakes are hooked into a set's op.prc and log what they receive;
// two tests send real frames to a processor on loopback. Pauses go through the s_sleep hook, which
// the fixture replaces with a recorder, so a restore of many seconds finishes at once. The store
// has to be filled before a restore, because the targets are matched with the records in it.
struct CResetSOP : CStubSOP {
    std::vector<unsigned> resets, saves;
    uint32_t failOn = 0xFFFFFFFFu;
    uint32_t ResetFactoryByFlashOp(unsigned int id, SResetFactory&) override {
        resets.push_back(id);
        return id == failOn ? RC_NO_REPLY : RC_OK;
    }
    uint32_t SaveSettings(unsigned int* ids, int count) override {
        // A save for several senders in one call is not logged, so the expected list of saves also
        // proves that they were made one at a time.
        if (count == 1) saves.push_back(ids[0]);
        return RC_OK;
    }
};

struct CResetZOP : CRecordingZOP {
    std::vector<std::vector<unsigned>> resets;
    uint32_t ResetFactory(unsigned int* ids, int count) override {
        // One inner list per call: the outer size is the number of commands, the inner one the
        // number of senders addressed.
        resets.emplace_back(ids, ids + count);
        return RC_OK;
    }
};

// The pauses in milliseconds, in order. A static behind a function lets the sleep hook reach the
// list without capturing anything; since the tests share it, SetUp empties it.
std::vector<unsigned>& Slept() {
    static std::vector<unsigned> slept;
    return slept;
}

class RestoreFactory : public CDevlogicFixture {
public:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        Slept().clear();
        CSenderRestoreFactory::s_sleep = [](unsigned ms) { Slept().push_back(ms); };
    }
    void TearDown() override {
        // Leaves a hook that neither waits nor records, so nothing is added to the list after the
        // test.
        CSenderRestoreFactory::s_sleep = [](unsigned) {};
        CDevlogicFixture::TearDown();
    }
    // Two senders of the class, IDs 0 and 1, and one offline project sender.
    CFakeDeviceSet& Senders(int prcClass) {
        CFakeDeviceSet& s = Set(prcClass, 2);
        for (unsigned id : {0u, 1u}) {
            if (prcClass == enSenderZ)
                s.prc.z.records.push_back(ZRecord(id, 40));
            else
                s.prc.s.records.push_back(SRecord(id, 7));
        }
        AddProjectSenders(3, 4);
        // Project senders 0 and 1 get the IDs of the two records. The third gets 9, which has no
        // record, and that makes it the offline one.
        for (int i = 0; i < 3; ++i) GetProjectData()->GetSender(i)->SetIndex(i == 2 ? 9 : i);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        return s;
    }
    // A null list with count -1 addresses all senders that are online. The restore options stay at
    // their defaults and no reset callback is given.
    uint32_t Restore(int* indexes, int count, ICustomProgressbar* bar) {
        SRestoreFactoryInfo info;
        return CSenderRestoreFactory::RestoreSenders(*g_pSenderLogic, true, restore, indexes, count,
                                                     info, bar, {});
    }
    CSenderRestoreFactory restore;
};

// The detection after a restore waits on the network: on a worker beside
// the restore's bar, the window running meanwhile, the project taking what
// was read on the GUI thread.
class CRestoreDetectLogic : public CNullSenderLogic {
public:
    // Reports sender 0 as the one target whatever was asked for, so the test needs no device set.
    void GetOperatorTarget(const int*, int, unsigned int* ids, int& n) override {
        ids[0] = 0;
        n = 1;
    }
    // Stands in for the network read. It blocks until a call queued to the GUI thread has run,
    // which can happen only while that thread keeps handling events.
    SDetectRead DetectAllSenderRead(bool clearCards) override {
        readThread = QThread::currentThread();
        readClears = clearCards;
        // Shared with the queued call, which may still run after the wait has timed out and this
        // function has returned.
        auto ran = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(
            qApp, [ran] { ran->release(); }, Qt::QueuedConnection);
        // Were the read made on the GUI thread, it would block the very loop it waits for, and
        // this would be false after 20 seconds.
        windowRan = ran->tryAcquire(1, 20000);  // the limit only ends a hang
        SDetectRead read;
        // A marker that the apply step looks for, to prove that it was handed the result of this
        // read.
        read.result = 0x1234;
        return read;
    }
    uint32_t DetectAllSenderApply(const SDetectRead& read, bool) override {
        applyThread = QThread::currentThread();
        return read.result == 0x1234 ? RC_OK : RC_GENERAL_FAILURE;
    }
    QThread* readThread = nullptr;
    QThread* applyThread = nullptr;
    bool readClears = false;
    bool windowRan = false;
};

TEST_F(RestoreFactory, ADemoRestoresDetectionReadsBesideTheWindow) {
    GetProjectData()->SetDemoModeEnable(true);
    CRestoreDetectLogic logic;
    bool reset = false;
    int one[] = {0};
    SRestoreFactoryInfo info;
    EXPECT_EQ(CSenderRestoreFactory::RestoreSenders(logic, true, restore, one, 1, info, nullptr,
                                                    [&] { reset = true; }),
              RC_OK);
    EXPECT_TRUE(reset);
    // The read has to be off the GUI thread and the apply step on it, since the latter changes the
    // project.
    EXPECT_NE(logic.readThread, qApp->thread()) << "the network step runs on a worker";
    EXPECT_TRUE(logic.windowRan) << "the window ran its queued calls during the wait";
    EXPECT_TRUE(logic.readClears);
    EXPECT_EQ(logic.applyThread, qApp->thread());
}

TEST_F(RestoreFactory, OfflineTargetsSendNothing) {
    CFakeDeviceSet& s = Senders(enSenderS);
    CResetSOP sop;
    s.op.prc.sop = &sop;
    // This is the position in the project, not a device ID; the sender there has index 9.
    int offline[] = {2};
    CFakeBar bar;
    EXPECT_EQ(Restore(offline, 1, &bar), 0xE0831222u);
    EXPECT_TRUE(sop.resets.empty());
    EXPECT_TRUE(bar.values.empty());
    SRestoreFactoryInfo info;
    // The same call as the helper makes for all senders, except that the second argument is false.
    // It is refused although two senders are online.
    EXPECT_EQ(CSenderRestoreFactory::RestoreSenders(*g_pSenderLogic, false, restore, nullptr, -1,
                                                    info, &bar, {}),
              RC_BAD_ARGUMENT);
}

TEST_F(RestoreFactory, TwoSSendersOneAfterTheOther) {
    CFakeDeviceSet& s = Senders(enSenderS);
    CResetSOP sop;
    s.op.prc.sop = &sop;
    CFakeBar bar;
    EXPECT_EQ(Restore(nullptr, -1, &bar), RC_OK);
    EXPECT_EQ(sop.resets, (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(sop.saves, (std::vector<unsigned>{0, 1}));
    // First of two: 40 x 1/2, then 40 ... 85 halved, then 100 halved;
    // the second: 40 ... 85, then 100.
    const std::vector<int> expected = {20, 20, 22, 25, 27, 30, 32, 35, 37, 40, 42, 50,
                                       40, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 100};
    // Halves are truncated: 45 / 2 = 22 and 55 / 2 = 27. The value falls from 50 back to 40
    // because the second sender's steps are not halved.
    EXPECT_EQ(bar.values, expected);
    // Per card ten seconds of steps and 3 ms before the save; 100 ms before
    // the devices are searched again.
    std::vector<unsigned> pauses;
    for (int card = 0; card < 2; ++card) {
        // One pause for each step from 40 to 85 in fives, which makes ten.
        pauses.insert(pauses.end(), 10, 1000u);
        pauses.push_back(3);
    }
    pauses.push_back(100);
    EXPECT_EQ(Slept(), pauses);
    const size_t detections = s.op.prc.allCalls.size();
    EXPECT_GE(detections, 2u) << "detected before and after";
}

TEST_F(RestoreFactory, AFailedSResetStopsBeforeTheNextTarget) {
    CFakeDeviceSet& s = Senders(enSenderS);
    CResetSOP sop;
    // The first target fails. The fake logs an ID before it answers, so 0 still appears in the
    // list while 1 must not.
    sop.failOn = 0;
    s.op.prc.sop = &sop;
    CFakeBar bar;
    EXPECT_EQ(Restore(nullptr, -1, &bar), RC_NO_REPLY);
    EXPECT_EQ(sop.resets, (std::vector<unsigned>{0}));
    // The one call left is the copy made while the senders were set up.
    EXPECT_EQ(s.op.prc.allCalls.size(), 1u) << "no rediscovery";
}

TEST_F(RestoreFactory, ZSendersInOneCommand) {
    CFakeDeviceSet& s = Senders(enSenderZ);
    CResetZOP zop;
    s.op.prc.zop = &zop;
    CFakeBar bar;
    // The restore has to stay inside the part of the bar it was given: 100 steps spread over the
    // 50 units from 10 to 60.
    bar.watcher.rangeBegin = 10;
    bar.watcher.rangeEnd = 60;
    EXPECT_EQ(Restore(nullptr, -1, &bar), RC_OK);
    // Unlike the S family, both senders go out in a single call.
    ASSERT_EQ(zop.resets.size(), 1u);
    EXPECT_EQ(zop.resets[0], (std::vector<unsigned>{0, 1}));
    ASSERT_EQ(bar.values.size(), 100u);
    EXPECT_EQ(bar.values.front(), 10);  // 10 + 1 x 50 / 100, truncated
    // Step 2: 10 + 2 x 50 / 100 = 11.
    EXPECT_EQ(bar.values[1], 11);
    EXPECT_EQ(bar.values.back(), 60);
    // 100 steps of 180 ms make 18 seconds. Just the pauses of this length are counted, so others
    // in the list do not matter.
    EXPECT_EQ(std::count(Slept().begin(), Slept().end(), 180u), 100);
}

TEST_F(RestoreFactory, AMissingZViewIsAFailure) {
    CFakeDeviceSet& s = Senders(enSenderZ);
    CFakeBar bar;
    // No Z operations were set up in this test, and that is noticed before any progress is shown.
    EXPECT_EQ(Restore(nullptr, -1, &bar), RC_NO_OBJECT);
    EXPECT_TRUE(bar.values.empty());
    EXPECT_EQ(s.op.prc.allCalls.size(), 1u) << "no rediscovery";
}

// A video processor on loopback: one command 0x51 to the processors in its
// bitmap, the keep flags as bits 1, 2, 4 and 8, then 14 s of progress and
// a detection. A refused command is reported at once.
TEST_F(RestoreFactory, VideoProcessorsGetTheKeepFlagsInOneCommand) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CLoopbackVProcessor processor("127.0.63.9");
    std::string why;
    ASSERT_TRUE(processor.Started(&why)) << why;
    CFakeDeviceSet& s = Set(enProcessorV, 1);
    s.prc.v.records.push_back(VRecord(0, 0x20003));
    s.op.prc.vopOverride = processor.VOP();
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    AddProjectSenders(1, 4);
    // Taken after the copy into the store, so that the difference at the end comes from the
    // restore alone.
    const size_t before = s.op.prc.allCalls.size();
    SRestoreFactoryInfo info;
    info.flags[0] = 1;  // keep the IP address
    info.flags[1] = 1;  // keep the port areas and connections
    CFakeBar bar;
    bar.watcher.rangeBegin = 0;
    bar.watcher.rangeEnd = 100;
    EXPECT_EQ(CSenderRestoreFactory::RestoreSenders(*g_pSenderLogic, true, restore, nullptr, -1,
                                                    info, &bar, {}),
              RC_OK);
    // The frame arrives over the network in its own time; reading the list without waiting could
    // find it empty.
    ASSERT_TRUE(processor.Sim().WaitFrames(1, std::chrono::milliseconds(2000)));
    const std::vector<std::string> frames = processor.Sim().Frames();
    ASSERT_FALSE(frames.empty());
    // Op 0x51, flags 1 (the bitmap: processor 0), the option bits 1 and 2.
    const std::string& f = frames[0];
    ASSERT_EQ(f.size(), 52u);
    EXPECT_EQ(fenxtest::ToHex(f.substr(0, 2)), "51 00");
    // The frame length, low byte first: 0x34 = 52, the size checked above.
    EXPECT_EQ(fenxtest::ToHex(f.substr(3, 2)), "34 00");
    EXPECT_EQ(uint8_t(f[9]), 1u);
    // Bit 0 of the bitmap is processor 0, the ID of the one record.
    EXPECT_EQ(fenxtest::ToHex(f.substr(16, 2)), "01 00");
    // The payload fills the last four bytes. Two keep flags are set: 1 + 2 = 3.
    EXPECT_EQ(fenxtest::ToHex(f.substr(48)), "03 00 00 00");
    ASSERT_EQ(bar.values.size(), 100u);
    EXPECT_EQ(bar.values.back(), 100);
    // 100 steps of 140 ms are the 14 seconds.
    EXPECT_EQ(std::count(Slept().begin(), Slept().end(), 140u), 100);
    EXPECT_EQ(s.op.prc.allCalls.size(), before + 1) << "detected after the restore";

    // Without the processor operations nothing is sent and nothing waits.
    s.op.prc.withVOP = false;
    // The bar still holds the 100 values of the first run; without clearing it the check for no
    // progress would fail.
    bar.values.clear();
    EXPECT_EQ(CSenderRestoreFactory::RestoreSenders(*g_pSenderLogic, true, restore, nullptr, -1,
                                                    info, &bar, {}),
              RC_NO_OBJECT);
    EXPECT_TRUE(bar.values.empty());
}

// Each keep flag alone, on loopback: the dialog's third and fourth flags are
// the option bits 4 and 8 of the command's first payload byte.
TEST_F(RestoreFactory, EachKeepFlagIsItsOwnBit) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CLoopbackVProcessor processor("127.0.63.10");
    std::string why;
    ASSERT_TRUE(processor.Started(&why)) << why;
    CFakeDeviceSet& s = Set(enProcessorV, 1);
    s.prc.v.records.push_back(VRecord(0, 0x20003));
    s.op.prc.vopOverride = processor.VOP();
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    AddProjectSenders(1, 4);
    struct SCase {
        int flags[4];
        const char* payload;
    };
    // The last row sets two flags at once to show that the bits add up: 4 + 8 = 0x0C.
    const SCase cases[] = {
        {{1, 0, 0, 0}, "01 00 00 00"}, {{0, 1, 0, 0}, "02 00 00 00"}, {{0, 0, 1, 0}, "04 00 00 00"},
        {{0, 0, 0, 1}, "08 00 00 00"}, {{0, 0, 1, 1}, "0C 00 00 00"},
    };
    size_t n = 0;
    for (const SCase& c : cases) {
        SRestoreFactoryInfo info;
        for (int i = 0; i < 4; ++i) info.flags[i] = c.flags[i];
        // No progress bar is passed here; the command has to go out all the same.
        EXPECT_EQ(CSenderRestoreFactory::RestoreSenders(*g_pSenderLogic, true, restore, nullptr, -1,
                                                        info, nullptr, {}),
                  RC_OK)
            << c.payload;
        ++n;
        // The simulator keeps all frames since it started, so round n waits for n in total and
        // then reads the newest at n - 1.
        ASSERT_TRUE(processor.Sim().WaitFrames(n, std::chrono::milliseconds(2000))) << c.payload;
        const std::string f = processor.Sim().Frames()[n - 1];
        ASSERT_EQ(f.size(), 52u) << c.payload;
        EXPECT_EQ(fenxtest::ToHex(f.substr(0, 2)), "51 00") << c.payload;
        EXPECT_EQ(fenxtest::ToHex(f.substr(48)), c.payload);
    }
}

// A processor that refuses the command: its code comes back at once, with
// no progress, no wait and no detection after it.
TEST_F(RestoreFactory, ARefusedProcessorRestoreReturnsAtOnce) {
    // Answers in place of the loopback processor, so this test needs no network, and counts its
    // calls to show that a refused command is not repeated.
    struct CRefusingVOP : IProcessorVOP {
        int calls = 0;
        uint32_t SetRestoreFactorySet(unsigned int*, int, SVSetRestoreFactorySet&) override {
            ++calls;
            return RC_NO_REPLY;
        }
    } refusing;
    CFakeDeviceSet& s = Set(enProcessorV, 1);
    s.prc.v.records.push_back(VRecord(0, 0x20003));
    s.op.prc.vopOverride = &refusing;
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    AddProjectSenders(1, 4);
    const size_t before = s.op.prc.allCalls.size();
    ASSERT_NE(GetRuntimeData(), nullptr);
    // Starts from a known state, so the check at the end shows that a refused restore leaves the
    // mark unset.
    GetRuntimeData()->SetChangeDeviceSet(false);
    SRestoreFactoryInfo info;
    CFakeBar bar;
    bar.watcher.rangeBegin = 0;
    bar.watcher.rangeEnd = 100;
    EXPECT_EQ(CSenderRestoreFactory::RestoreSenders(*g_pSenderLogic, true, restore, nullptr, -1,
                                                    info, &bar, {}),
              RC_NO_REPLY);
    EXPECT_EQ(refusing.calls, 1);
    EXPECT_TRUE(bar.values.empty());
    EXPECT_TRUE(Slept().empty());
    EXPECT_EQ(s.op.prc.allCalls.size(), before) << "no detection after a refusal";
    EXPECT_FALSE(GetRuntimeData()->GetChangeDeviceSet());
}

// A restored processor may come back as another device set: the restore
// asked for that change, so the detection after it reports no changed set.
TEST_F(RestoreFactory, AProcessorBackAsAnotherSetIsNoUnaskedChange) {
    struct CAcceptingVOP : IProcessorVOP {
        uint32_t SetRestoreFactorySet(unsigned int*, int, SVSetRestoreFactorySet&) override {
            return RC_OK;
        }
    } accepting;
    // Both sets hold the same processor with the same ID and type, so what changes later is the
    // set itself and not its contents.
    for (int k = 0; k < 2; ++k) {
        CFakeDeviceSet& set = Set(enProcessorV, 1);
        set.prc.v.records.push_back(VRecord(0, 0x20003));
        set.op.prc.vopOverride = &accepting;
    }
    AddProjectSenders(1, 4);
    GetProjectData()->GetSender(0)->SetIndex(0);
    // The first detection makes the set known and its result is not checked. The second sees the
    // same set again and has to succeed, which gives the restore a settled starting point.
    g_pSenderLogic->DetectAllSender(nullptr, true);
    ASSERT_EQ(g_pSenderLogic->DetectAllSender(nullptr, true), RC_OK) << "the first set, again";
    // From here on the engine presents the second set, so the detection inside the restore meets a
    // different one from before.
    engine.current = 1;
    SRestoreFactoryInfo info;
    EXPECT_EQ(CSenderRestoreFactory::RestoreSenders(*g_pSenderLogic, true, restore, nullptr, -1,
                                                    info, nullptr, {}),
              RC_OK);
    EXPECT_FALSE(GetRuntimeData()->GetChangeDeviceSet()) << "taken by that detection";
}

}  // namespace
