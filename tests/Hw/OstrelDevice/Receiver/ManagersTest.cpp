// The device manager's receiver-parameter and receiver-layout managers:
// listing and filling a layout from plain records, the refusals, and the
// operations that need a current set.
#include <gtest/gtest.h>

#include <string>

#include "DeviceManager.h"
#include "EngineFixture.h"
#include "RcvLayout.h"
#include "RcvLayoutManager.h"
#include "RcvParamManager.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

using Managers = fenxtest::CEngineFixture;

std::vector<SLayoutReceiver> Five() {
    std::vector<SLayoutReceiver> v;
    for (int i = 0; i < 5; ++i) v.push_back({0, i % 2, i, 64 * i, 10, 64, 32});
    return v;
}

TEST_F(Managers, TheDeviceManagerBuildsEachOnce) {
    CDeviceManager* m = CDeviceManager::getInstance();
    IRcvParamManager* p = m->GetRcvParamManager();
    IRcvLayoutManager* l = m->GetRcvLayoutManager();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(m->GetRcvParamManager(), p);
    EXPECT_EQ(m->GetRcvLayoutManager(), l);
    // No current set: nothing to read from or send to.
    EXPECT_EQ(l->InitFromRcv(0, 0), 0xE0830041u);
    EXPECT_EQ(l->SaveToDevice(1, true), 0xE0830041u);
    EXPECT_EQ(p->InitRcvParamByRead(0, 0, 0), RC_BAD_ARGUMENT);
    EXPECT_EQ(p->InitRcvParamByRead(0, -1, 0), RC_NULL_OUTPUT);
    EXPECT_EQ(p->SaveRcvParamToFile(nullptr), RC_BAD_ARGUMENT);
}

TEST_F(Managers, ReceiversListedWithinTheCallersCapacity) {
    CRcvLayoutManager l(nullptr);
    const std::vector<SLayoutReceiver> five = Five();
    ASSERT_TRUE(l.SetRcvInfo(five.data(), 5));
    EXPECT_EQ(l.GetRcvCount(), 5);
    SLayoutReceiver out[6] = {};
    int count = 3;
    EXPECT_FALSE(l.GetRcvInfo(out, count)) << "capacity 3 of 5";
    EXPECT_EQ(out[0].width, 0) << "nothing written";
    count = 5;
    ASSERT_TRUE(l.GetRcvInfo(out, count));
    ASSERT_EQ(count, 5);
    EXPECT_EQ(out[3].x, 192);
    EXPECT_EQ(out[3].portIndex, 1);
    EXPECT_EQ(out[3].connectIndex, 3);
    EXPECT_EQ(out[4].height, 32);

    // A receiver marked invalid is left out.
    l.Layout()->GetRcvRegion(2)->flags |= 4;
    count = 6;
    ASSERT_TRUE(l.GetRcvInfo(out, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(out[2].connectIndex, 3);

    // 10000 receivers are refused and the layout stays.
    std::vector<SLayoutReceiver> many(10000);
    EXPECT_FALSE(l.SetRcvInfo(many.data(), 10000));
    EXPECT_EQ(l.Layout()->GetTotalCount(), 5);
}

TEST_F(Managers, SenderPortsStoppingAtTheFirstRefusal) {
    CRcvLayoutManager l(nullptr);
    SLayoutSenderPort ports[2] = {};
    ports[0].senderIndex = 1;
    ports[0].portIndex = 3;
    const int32_t area[4] = {100, 200, 300, 400};
    std::memcpy(ports[0].info, area, 16);
    ports[1].senderIndex = 300;
    EXPECT_FALSE(l.SetSenderInfo(ports, 2));
    const SSenderPortInfo* info = l.Layout()->GetSenderInfo(1, 3);
    ASSERT_NE(info, nullptr) << "the record before the refusal is stored";
    EXPECT_EQ(info->x, 100);
    EXPECT_EQ(info->height, 400);
    EXPECT_EQ(info->backupSrcSender, 0xFF);
    EXPECT_EQ(info->backupSrcPort, 0xFF);
    EXPECT_EQ(info->multiCntShow, 1);
    EXPECT_TRUE(l.SetSenderInfo(ports, 0));
}

TEST_F(Managers, AMissingFileLeavesNoLayoutUntilInit) {
    CRcvLayoutManager l(nullptr);
    const std::vector<SLayoutReceiver> five = Five();
    ASSERT_TRUE(l.SetRcvInfo(five.data(), 5));
    std::string missing = "/nonexistent/fenx/layout.rcvlayout";
    EXPECT_FALSE(l.InitFromFile(&missing[0]));
    EXPECT_EQ(l.GetRcvCount(), 0);
    EXPECT_EQ(l.SaveToFile(&missing[0]), RC_BAD_ARGUMENT);
    EXPECT_FALSE(l.SetRcvInfo(five.data(), 5));
    int count = 5;
    SLayoutReceiver out[5];
    EXPECT_FALSE(l.GetRcvInfo(out, count));
    EXPECT_EQ(l.SaveToDevice(1, true), RC_BAD_ARGUMENT);
    EXPECT_EQ(l.Init(8), RC_OK);
    EXPECT_EQ(l.GetRcvCount(), 0);
    EXPECT_TRUE(l.SetRcvInfo(five.data(), 5));
}

}  // namespace
