// Factory restore of S and Z senders: the commands, the pacing of the
// dialog and the rediscovery after a success.
#include <algorithm>
#include <vector>

#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SenderLogicDefine.h"
#include "SenderRestoreFactory.h"

using namespace devlogictest;

namespace {

struct CResetSOP : CStubSOP {
    std::vector<unsigned> resets, saves;
    uint32_t failOn = 0xFFFFFFFFu;
    uint32_t ResetFactoryByFlashOp(unsigned int id, SResetFactory&) override {
        resets.push_back(id);
        return id == failOn ? RC_NO_REPLY : RC_OK;
    }
    uint32_t SaveSettings(unsigned int* ids, int count) override {
        if (count == 1) saves.push_back(ids[0]);
        return RC_OK;
    }
};

struct CResetZOP : CRecordingZOP {
    std::vector<std::vector<unsigned>> resets;
    uint32_t ResetFactory(unsigned int* ids, int count) override {
        resets.emplace_back(ids, ids + count);
        return RC_OK;
    }
};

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
        for (int i = 0; i < 3; ++i) GetProjectData()->GetSender(i)->SetIndex(i == 2 ? 9 : i);
        EXPECT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        return s;
    }
    uint32_t Restore(int* indexes, int count, ICustomProgressbar* bar) {
        SRestoreFactoryInfo info;
        return CSenderRestoreFactory::RestoreSenders(*g_pSenderLogic, true, restore, indexes, count,
                                                     info, bar, {});
    }
    CSenderRestoreFactory restore;
};

TEST_F(RestoreFactory, OfflineTargetsSendNothing) {
    CFakeDeviceSet& s = Senders(enSenderS);
    CResetSOP sop;
    s.op.prc.sop = &sop;
    int offline[] = {2};
    CFakeBar bar;
    EXPECT_EQ(Restore(offline, 1, &bar), 0xE0831222u);
    EXPECT_TRUE(sop.resets.empty());
    EXPECT_TRUE(bar.values.empty());
    SRestoreFactoryInfo info;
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
    EXPECT_EQ(bar.values, expected);
    const size_t detections = s.op.prc.allCalls.size();
    EXPECT_GE(detections, 2u) << "detected before and after";
}

TEST_F(RestoreFactory, AFailedSResetStopsBeforeTheNextTarget) {
    CFakeDeviceSet& s = Senders(enSenderS);
    CResetSOP sop;
    sop.failOn = 0;
    s.op.prc.sop = &sop;
    CFakeBar bar;
    EXPECT_EQ(Restore(nullptr, -1, &bar), RC_NO_REPLY);
    EXPECT_EQ(sop.resets, (std::vector<unsigned>{0}));
    EXPECT_EQ(s.op.prc.allCalls.size(), 1u) << "no rediscovery";
}

TEST_F(RestoreFactory, ZSendersInOneCommand) {
    CFakeDeviceSet& s = Senders(enSenderZ);
    CResetZOP zop;
    s.op.prc.zop = &zop;
    CFakeBar bar;
    bar.watcher.rangeBegin = 10;
    bar.watcher.rangeEnd = 60;
    EXPECT_EQ(Restore(nullptr, -1, &bar), RC_OK);
    ASSERT_EQ(zop.resets.size(), 1u);
    EXPECT_EQ(zop.resets[0], (std::vector<unsigned>{0, 1}));
    ASSERT_EQ(bar.values.size(), 100u);
    EXPECT_EQ(bar.values.front(), 10);  // 10 + 1 x 50 / 100, truncated
    EXPECT_EQ(bar.values[1], 11);
    EXPECT_EQ(bar.values.back(), 60);
    EXPECT_EQ(std::count(Slept().begin(), Slept().end(), 180u), 100);
}

TEST_F(RestoreFactory, AMissingZViewIsAFailure) {
    CFakeDeviceSet& s = Senders(enSenderZ);
    CFakeBar bar;
    EXPECT_EQ(Restore(nullptr, -1, &bar), RC_NO_OBJECT);
    EXPECT_TRUE(bar.values.empty());
    EXPECT_EQ(s.op.prc.allCalls.size(), 1u) << "no rediscovery";
}

}  // namespace
