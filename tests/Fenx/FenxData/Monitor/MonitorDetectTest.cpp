// Detection data of one monitoring cycle: ownership, counts, index walks
// and deep copies.
#include <gtest/gtest.h>

#include <memory>

#include "Monitor/MonitorDetectData.h"

namespace {

SDetectReceiverData* Card(unsigned sender, int port, int connection, const char* type = "") {
    auto* r = new SDetectReceiverData;
    r->senderID = sender;
    r->portIndex = port;
    r->connectionIndex = connection;
    r->typeStr = type;
    return r;
}

SDetectSenderData* Sender(unsigned id, const char* name) {
    auto* s = new SDetectSenderData;
    s->senderID = id;
    s->name = name;
    return s;
}

}  // namespace

TEST(MonitorDetect, NewRecordsAreEmptyAndZero) {
    CMonitorDetectData d;
    EXPECT_EQ(d.GetSenderDataCount(), 0);
    EXPECT_EQ(d.GetRcvDataCount(), 0);
    EXPECT_EQ(d.GetRcvDataCount(-1, -1), 0);
    EXPECT_EQ(d.GetSenderDataByIndex(0), nullptr);
    EXPECT_EQ(d.GetRcvDataByIndex(0), nullptr);
    EXPECT_FALSE(d.IsStarLink());

    SDetectSenderData s;
    EXPECT_EQ(s.prcClass, 0);
    EXPECT_EQ(s.bBrightnessValue, 0);
    EXPECT_EQ(s.fBlackFadeTime, 0.0f);
    EXPECT_FALSE(s.bLocked);
    EXPECT_TRUE(s.allInputSignal.isEmpty());
    for (uint8_t b : s.portCnntRcvInfo) EXPECT_EQ(b, 0);
    for (uint8_t b : s.portBackupInfo) EXPECT_EQ(b, 0);
    SDetectReceiverData r;
    EXPECT_FALSE(r.bCableOK);
    EXPECT_EQ(r.runningTime, 0u);
    for (uint8_t b : r.cableDetection) EXPECT_EQ(b, 0);
}

TEST(MonitorDetect, AddingUnderTheSameKeyReplaces) {
    CMonitorDetectData d;
    d.AddSenderData(7, Sender(7, "first"));
    d.AddSenderData(7, Sender(7, "second"));
    EXPECT_EQ(d.GetSenderDataCount(), 1);
    ASSERT_NE(d.GetSenderData(7), nullptr);
    EXPECT_EQ(d.GetSenderData(7)->name, "second");
    EXPECT_EQ(d.GetSenderData(8), nullptr);
    // Adding the record already held there must not delete it.
    d.AddSenderData(7, d.GetSenderData(7));
    EXPECT_EQ(d.GetSenderData(7)->name, "second");

    // Replaced records are deleted: the sanitizer build reports a leak or a
    // double delete here.
    d.AddRcvData(7, 0, 0, Card(7, 0, 0, "first"));
    d.AddRcvData(7, 0, 0, Card(7, 0, 0, "second"));
    EXPECT_EQ(d.GetRcvDataCount(), 1);
    EXPECT_EQ(d.GetRcvData(7, 0, 0)->typeStr, "second");
    d.AddRcvData(7, 0, 0, d.GetRcvData(7, 0, 0));
    EXPECT_EQ(d.GetRcvDataCount(), 1);
    EXPECT_EQ(d.GetRcvData(7, 0, 0)->typeStr, "second");
    d.AddRcvData(7, 0, 1, Card(7, 0, 1));
    EXPECT_EQ(d.GetRcvDataCount(), 2);
    // Null records are not stored.
    d.AddRcvData(7, 0, 2, nullptr);
    d.AddSenderData(9, nullptr);
    EXPECT_EQ(d.GetRcvDataCount(), 2);
    EXPECT_EQ(d.GetSenderDataCount(), 1);
    d.SetStarLink(true);
    d.SetToDefault();
    EXPECT_EQ(d.GetRcvDataCount(), 0);
    EXPECT_EQ(d.GetRcvDataCount(7, -1), 0);
    EXPECT_EQ(d.GetSenderDataCount(), 0);
    EXPECT_FALSE(d.IsStarLink());
}

TEST(MonitorDetect, CountsAndIndexWalkOverSendersAndPorts) {
    CMonitorDetectData d;
    // Added out of order; the walk is by sender ID, port, connection.
    d.AddRcvData(9, 1, 0, Card(9, 1, 0, "9/1/0"));
    d.AddRcvData(9, 0, 4, Card(9, 0, 4, "9/0/4"));
    d.AddRcvData(5, 0, 0, Card(5, 0, 0, "5/0/0"));
    d.AddRcvData(9, 0, 2, Card(9, 0, 2, "9/0/2"));

    struct SCountCase {
        unsigned sender;
        int port, count;
    };
    const SCountCase counts[] = {{0xFFFFFFFF, -1, 4}, {0xFFFFFFFF, 0, 3}, {0xFFFFFFFF, 1, 1},
                                 {0xFFFFFFFF, 2, 0},  {9, -1, 3},         {9, 0, 2},
                                 {5, -1, 1},          {5, 1, 0},          {6, -1, 0}};
    for (const SCountCase& c : counts)
        EXPECT_EQ(d.GetRcvDataCount(c.sender, c.port), c.count) << c.sender << "/" << c.port;
    EXPECT_EQ(d.GetRcvDataCount(), 4);

    const char* order[] = {"5/0/0", "9/0/2", "9/0/4", "9/1/0"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(d.GetRcvDataByIndex(i), nullptr) << i;
        EXPECT_EQ(d.GetRcvDataByIndex(i)->typeStr, order[i]) << i;
    }
    EXPECT_EQ(d.GetRcvDataByIndex(4), nullptr);
    EXPECT_EQ(d.GetRcvDataByIndex(-1), nullptr);

    // Looking up an absent card creates nothing.
    EXPECT_EQ(d.GetRcvData(9, 3, 0), nullptr);
    EXPECT_EQ(d.GetRcvData(6, 0, 0), nullptr);
    EXPECT_EQ(d.GetRcvDataCount(9, -1), 3);
    EXPECT_EQ(d.GetRcvDataByIndex(3)->typeStr, "9/1/0");

    d.AddSenderData(9, Sender(9, "nine"));
    d.AddSenderData(5, Sender(5, "five"));
    EXPECT_EQ(d.GetSenderDataByIndex(0)->name, "five");
    EXPECT_EQ(d.GetSenderDataByIndex(1)->name, "nine");
    EXPECT_EQ(d.GetSenderDataByIndex(2), nullptr);
}

TEST(MonitorDetect, CopyHoldsEveryMemberAndOwnsItsRecords) {
    auto src = std::make_unique<CMonitorDetectData>();
    src->SetStarLink(true);
    SDetectSenderData* s = Sender(0x0A01A8C0, "main");
    s->prcClass = 4;
    s->type = 0x20004;
    s->fBlackFadeTime = 1.25f;
    s->temperature = 38.5f;
    s->fiberCnntPortInfo = 0x5;
    s->portCnntRcvInfo[19] = 0x80;  // port 159
    s->portBackupInfo[0] = 0x01;
    s->showTypeName = "型号 V1.2";
    SInputSignalInfo in;
    in.slotNum = 2;
    in.signalType = 7;
    in.frequency = 59.94;
    in.signalName = "HDMI1";
    s->allInputSignal.append(in);
    src->AddSenderData(s->senderID, s);
    SDetectReceiverData* r = Card(0x0A01A8C0, 3, 1, "RV908");
    r->cableErrorRate = 0.5;
    r->voltage4Value = 4.8;
    r->totalRunTime = 123456;
    r->cableDetection[7] = 0xAB;
    src->AddRcvData(0x0A01A8C0, 3, 1, r);

    CMonitorDetectData copy;
    copy.AddSenderData(1, Sender(1, "old"));  // emptied by the assignment
    copy = *src;
    src.reset();

    EXPECT_TRUE(copy.IsStarLink());
    EXPECT_EQ(copy.GetSenderData(1), nullptr);
    ASSERT_EQ(copy.GetSenderDataCount(), 1);
    const SDetectSenderData* cs = copy.GetSenderData(0x0A01A8C0);
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(cs->prcClass, 4);
    EXPECT_EQ(cs->type, 0x20004);
    EXPECT_EQ(cs->fBlackFadeTime, 1.25f);
    EXPECT_EQ(cs->temperature, 38.5f);
    EXPECT_EQ(cs->fiberCnntPortInfo, 0x5u);
    EXPECT_EQ(cs->portCnntRcvInfo[19], 0x80);
    EXPECT_EQ(cs->portBackupInfo[0], 0x01);
    EXPECT_EQ(cs->name, "main");
    EXPECT_EQ(cs->showTypeName, "型号 V1.2");
    ASSERT_EQ(cs->allInputSignal.size(), 1);
    EXPECT_EQ(cs->allInputSignal[0].slotNum, 2);
    EXPECT_EQ(cs->allInputSignal[0].signalType, 7);
    EXPECT_EQ(cs->allInputSignal[0].frequency, 59.94);
    EXPECT_EQ(cs->allInputSignal[0].signalName, "HDMI1");
    ASSERT_EQ(copy.GetRcvDataCount(), 1);
    const SDetectReceiverData* cr = copy.GetRcvData(0x0A01A8C0, 3, 1);
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->typeStr, "RV908");
    EXPECT_EQ(cr->cableErrorRate, 0.5);
    EXPECT_EQ(cr->voltage4Value, 4.8);
    EXPECT_EQ(cr->totalRunTime, 123456u);
    EXPECT_EQ(cr->cableDetection[7], 0xAB);

    // Self-assignment keeps everything.
    CMonitorDetectData& same = copy;
    copy = same;
    EXPECT_EQ(copy.GetRcvDataCount(), 1);
    EXPECT_NE(copy.GetRcvData(0x0A01A8C0, 3, 1), nullptr);
}
