// The warning flags of one detection worked by hand: card thresholds, the
// fixed backup loop of a type-35 sender, the mirrored look-up of a card
// behind its backup port and a video processor's monitored input.
#include "DevlogicFixture.h"
#include "Monitor/MonitorData.h"
#include "MonitorFakes.h"
#include "MonitorMainLogic.h"
#include "Port.h"
#include "Tile.h"
#include "TileSet.h"

using namespace devlogictest;

namespace {

void SetBit(uint8_t (&bits)[20], int p) {
    bits[p / 8] = uint8_t(bits[p / 8] | (1u << (p % 8)));
}

class MonitorAlarm : public CDevlogicFixture {
protected:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        AddProjectSenders(1, 20);
        GetProjectData()->GetSender(0)->SetIndex(0);
        main.reset(new CMonitorMainLogic(&devices, &clock));
    }
    void TearDown() override {
        main.reset();
        CDevlogicFixture::TearDown();
    }
    // n connected cabinets of one card each on a project port.
    void Expect(int port, int n) { ExpectCards(port, n); }
    SDetectSenderData* Sender(int type, int prcClass = 2) {
        auto* s = new SDetectSenderData;
        s->senderID = 0;
        s->type = type;
        s->prcClass = uint8_t(prcClass);
        s->bBrightnessValue = 100;
        main->DetectData().AddSenderData(0, s);
        return s;
    }
    SDetectReceiverData* Card(int port, int position) {
        auto* r = new SDetectReceiverData;
        r->portIndex = port;
        r->connectionIndex = position;
        r->bCableOK = true;
        main->DetectData().AddRcvData(0, port, position, r);
        return r;
    }
    void Cards(int port, int n) {
        for (int k = 0; k < n; ++k) Card(port, k);
    }
    CFakeMonitorClock clock;
    CFakeMonitorDevices devices{clock};
    std::unique_ptr<CMonitorMainLogic> main;
};

TEST_F(MonitorAlarm, CardThresholdsAreStrictAndNeedValidReadings) {
    Sender(16);
    Expect(0, 3);
    main->InterfaceData().GetReceiverSetting()->temperatureValue = 60;
    SDetectReceiverData* at = Card(0, 0);
    at->bTemperatureValid = true;
    at->temperature = 60.0;
    SDetectReceiverData* above = Card(0, 1);
    above->bTemperatureValid = true;
    above->temperature = 60.01;
    SDetectReceiverData* humid = Card(0, 2);
    humid->bHumidityValid = false;
    humid->humidity = 99.0;
    main->MakeNewWarningData();
    const CMonitorWarningData& w = main->WarningData();
    EXPECT_EQ(w.GetSenderPortRcvWarning(0, 0, 0), 0u);
    EXPECT_EQ(w.GetSenderPortRcvWarning(0, 0, 1), 0x2u);
    EXPECT_EQ(w.GetSenderPortRcvWarning(0, 0, 2), 0u) << "an invalid humidity never flags";
    EXPECT_EQ(w.GetSenderWarningFlag(0), 0u);
    // A card that is not there at all.
    Expect(1, 1);
    main->MakeNewWarningData();
    EXPECT_EQ(main->WarningData().GetSenderPortRcvWarning(0, 1, 0), 0x1u);
}

// Type 35, 8 cards expected on port 3, its fixed backup on port 23.
TEST_F(MonitorAlarm, FixedBackupLoopOfPortThree) {
    Expect(3, 8);
    const struct {
        int mainCount, backupCount;
        bool backupConnected;
        uint32_t portValue;  // 0xFFFF0000: no record
    } cases[] = {
        {8, 0, true, 0xFFFF0000u},   // healthy
        {5, 3, true, 0x00050005u},   // both reach 5
        {5, 0, false, 0x0005FFFFu},  // the backup reaches none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mainCount * 10 + c.backupCount);
        main->DetectData().SetToDefault();
        SDetectSenderData* s = Sender(35);
        s->fiberCnntPortInfo = 0x2;
        SetBit(s->portCnntRcvInfo, 3);
        if (c.backupConnected) SetBit(s->portCnntRcvInfo, 23);
        Cards(3, c.mainCount);
        Cards(23, c.backupCount);
        main->MakeNewWarningData();
        const CMonitorWarningData& w = main->WarningData();
        EXPECT_EQ(w.GetLoopbackErrorInfo(0, 3), c.portValue);
        EXPECT_EQ(w.HasSenderLoopBackupWarning(0), c.portValue != 0xFFFF0000u);
        if (c.portValue == 0x00050005u) {
            int ms = -1, mp = -1, bs = -1, bp = -1, high = -1, low = -1;
            ASSERT_TRUE(w.GetLoopbackErrorInfo(0, ms, mp, bs, bp, high, low));
            EXPECT_EQ((std::vector<int>{ms, mp, bs, bp, high, low}),
                      (std::vector<int>{0, 3, 0, 23, 5, 5}));
            // Cards 5 to 7 hang behind the backup port at 2, 1, 0: not missing.
            for (int k = 5; k < 8; ++k) EXPECT_EQ(w.GetSenderPortRcvWarning(0, 3, k), 0u) << k;
            int os = -1, op = -1, oc = -1;
            ASSERT_TRUE(main->MatchRcvInfoBehindCopy(0, 3, 6, os, op, oc));
            EXPECT_EQ((std::vector<int>{os, op, oc}), (std::vector<int>{0, 23, 1}));
        }
    }
    // The whole record as stored: main 0, port 3, backup 0, port 23, 5, 5.
    main->DetectData().SetToDefault();
    SDetectSenderData* s = Sender(35);
    SetBit(s->portCnntRcvInfo, 3);
    SetBit(s->portCnntRcvInfo, 23);
    Cards(3, 5);
    Cards(23, 3);
    main->MakeNewWarningData();
    int ms = -1, bs = -1, mp = -1, bp = -1;
    const uint32_t v = main->UpdatePortBackupAlarm(0, 3, ms, bs, mp, bp);
    const uint64_t record =
        uint64_t(ms) << 56 | uint64_t(mp) << 48 | uint64_t(bs) << 40 | uint64_t(bp) << 32 | v;
    EXPECT_EQ(record, 0x0003001700050005ull);
    // A port that expects no card gives the no-fault code and no record.
    ms = bs = mp = bp = -1;
    EXPECT_EQ(main->UpdatePortBackupAlarm(0, 4, ms, bs, mp, bp), 0xFFFF0000u);
    EXPECT_EQ(ms, -1);
    EXPECT_EQ(main->WarningData().GetLoopbackErrorInfo(0, 4), 0xFFFF0000u);
    // Self-backup monitoring off: no loop is judged.
    main->InterfaceData().GetLineSetting()->bSelfBackup = false;
    EXPECT_EQ(main->UpdatePortBackupAlarm(0, 3, ms, bs, mp, bp), 0xFFFF0000u);
}

TEST_F(MonitorAlarm, MonitoredInputOfAVideoProcessor) {
    SInputSignalSetting want;
    want.senderIndex = 0;
    want.senderType = 0x20005;
    want.signalType = 17;
    want.slotNum = 2;
    want.sourceIndex = 1;
    want.bFormat = true;
    want.width = 1920;
    want.height = 1080;
    want.frequency = 60.0;
    main->InterfaceData().GetSenderSetting()->allInputVideos = {want};
    const struct {
        double reported;  // hundredths of a hertz
        uint32_t flag;
    } cases[] = {{6015, 0}, {6025, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        main->DetectData().SetToDefault();
        SDetectSenderData* s = Sender(0x20005, 4);
        SInputSignalInfo in;
        in.slotNum = 2;
        in.sourceIndex = 1;
        in.signalType = 17;
        in.width = 1920;
        in.height = 1080;
        in.frequency = c.reported;
        s->allInputSignal = {in};
        main->MakeNewWarningData();
        MapDWORDDWORD flags;
        main->WarningData().GetSenderSignalWarnings(0, flags);
        if (c.flag == 0) {
            EXPECT_TRUE(flags.isEmpty());
            EXPECT_EQ(main->WarningData().GetSenderWarningFlag(0), 0u);
        } else {
            ASSERT_EQ(flags.size(), 1);
            EXPECT_EQ(flags.firstKey(), 0x110201u);
            EXPECT_EQ(flags.first(), c.flag);
            EXPECT_EQ(main->WarningData().GetSenderWarningFlag(0), 0x2u);
        }
    }
    // A sender that is not there: not connected, nothing else.
    main->DetectData().SetToDefault();
    main->MakeNewWarningData();
    EXPECT_EQ(main->WarningData().GetSenderWarningFlag(0), 0x1u);
    EXPECT_FALSE(main->WarningData().HasSenderSignalWarning(0));
}

}  // namespace
