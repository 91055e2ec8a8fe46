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

// The loop of a port onto port + 80 (type 0x20004, or 0x20002 as fibre or
// port sender), 8 cards expected on port 2: main fibre 0, backup fibre 1 (8
// for 0x20002). Values worked from the fibre and connection states by hand.
TEST_F(MonitorAlarm, LoopOntoThePortPlusEighty) {
    Expect(2, 8);
    const struct {
        int type;
        uint32_t fibres;
        bool mainConnected, backupConnected;
        int mainCount, backupCount;
        uint32_t value;  // 0xFFFF0000: no record
    } cases[] = {
        {0x20004, 0x0, false, false, 8, 0, 0x0000FFFFu},   // no fibre up
        {0x20004, 0x2, false, true, 0, 0, 0x0000FFFFu},    // backup fibre only, no card
        {0x20004, 0x2, false, true, 0, 3, 0x00000005u},    // it misses the first 5
        {0x20004, 0x2, false, true, 0, 9, 0xFFFF0000u},    // more than expected
        {0x20004, 0x1, true, false, 0, 0, 0x0000FFFFu},    // main fibre only, no card
        {0x20004, 0x1, true, false, 8, 0, 0xFFFFFFFFu},    // it reaches all
        {0x20004, 0x1, true, false, 5, 0, 0x0005FFFFu},    // it reaches 5
        {0x20004, 0x3, false, false, 0, 0, 0x0000FFFFu},   // both up, neither connected
        {0x20004, 0x3, false, true, 0, 3, 0x00000005u},    // only the backup connected
        {0x20004, 0x3, true, false, 8, 0, 0xFFFFFFFFu},    // only the main connected
        {0x20004, 0x3, true, true, 5, 3, 0x00050005u},     // broken between 5 and 6
        {0x20004, 0x3, true, true, 5, 2, 0x00050006u},     // and card 6 missing too
        {0x20004, 0x3, true, true, 5, 4, 0xFFFF0000u},     // more than expected
        {0x20004, 0x3, true, true, 0, 3, 0xFFFF0000u},     // both need cards
        {0x20002, 0x101, false, true, 0, 3, 0x00000005u},  // backup fibre 8 for 0x20002
        {0x20002, 0x3, false, false, 0, 3, 0x0000FFFFu},   // fibre 1 is not its backup
    };
    devices.fibreOrPort = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type << " " << c.fibres << " "
                                        << c.mainCount << "/" << c.backupCount);
        main->DetectData().SetToDefault();
        SDetectSenderData* s = Sender(c.type);
        s->fiberCount = 2;
        s->fiberPortCount = 10;
        s->fiberCnntPortInfo = c.fibres;
        if (c.mainConnected) SetBit(s->portCnntRcvInfo, 2);
        if (c.backupConnected) SetBit(s->portCnntRcvInfo, 82);
        Cards(2, c.mainCount);
        Cards(82, c.backupCount);
        int ms = -1, bs = -1, mp = -1, bp = -1;
        EXPECT_EQ(main->UpdatePortBackupAlarm(0, 2, ms, bs, mp, bp), c.value);
        if (c.value != 0xFFFF0000u) {
            EXPECT_EQ((std::vector<int>{ms, mp, bs, bp}), (std::vector<int>{0, 2, 0, 82}));
        }
        // The backup port's own index names the same loop.
        EXPECT_EQ(main->UpdatePortBackupAlarm(0, 82, ms, bs, mp, bp), c.value);
    }
    // Two fibres per port pair, or no fibre link at all: nothing is judged.
    main->DetectData().SetToDefault();
    SDetectSenderData* s = Sender(0x20004);
    s->fiberCount = 2;
    s->fiberCnntPortInfo = 0x3;
    s->bFiberx2 = true;
    Cards(2, 5);
    int ms = -1, bs = -1, mp = -1, bp = -1;
    EXPECT_EQ(main->UpdatePortBackupAlarm(0, 2, ms, bs, mp, bp), 0xFFFF0000u);
    s->bFiberx2 = false;
    s->fiberCount = 0;
    EXPECT_EQ(main->UpdatePortBackupAlarm(0, 2, ms, bs, mp, bp), 0xFFFF0000u);
}

// Port 2 of sender 0 (8 cards expected) backed up by port 2 of sender 1,
// worked by hand: main and backup counts, the backup link and connection
// bits, and either sender missing from the detection.
TEST_F(MonitorAlarm, PortBackedUpByAnotherSender) {
    AddProjectSenders(1, 20);
    GetProjectData()->GetSender(1)->SetIndex(1);
    CPort* dest = GetProjectData()->GetSender(1)->GetPort(2);
    dest->m_bBackupDest = true;
    dest->m_backupSrcSenderId = GetProjectData()->GetSender(0)->GetId();
    dest->m_backupSrcPortIndex = 2;
    Expect(2, 8);
    auto sender = [this](unsigned address) {
        auto* s = new SDetectSenderData;
        s->senderID = address;
        s->type = 16;
        s->bBrightnessValue = 100;
        main->DetectData().AddSenderData(address, s);
        return s;
    };
    auto cards = [this](unsigned address, int n) {
        for (int k = 0; k < n; ++k) {
            auto* r = new SDetectReceiverData;
            r->senderID = address;
            r->portIndex = 2;
            r->connectionIndex = k;
            r->bCableOK = true;
            main->DetectData().AddRcvData(address, 2, k, r);
        }
    };
    const struct {
        bool mainSeen, backupSeen, backupLink, mainConnected, backupConnected;
        int mainCount, backupCount;
        uint32_t value;  // 0xFFFF0000: no record
    } cases[] = {
        {true, true, true, false, false, 0, 0, 0x0000FFFFu},
        {true, true, true, true, false, 8, 0, 0xFFFFFFFFu},  // the backup reaches none
        {true, true, true, true, false, 5, 0, 0x0005FFFFu},
        {true, true, true, true, true, 5, 0, 0xFFFF0000u},   // connected yet counting none
        {true, true, true, false, true, 0, 3, 0x00000005u},  // the main reaches none
        {true, true, true, true, true, 5, 3, 0x00050005u},
        {true, true, true, true, true, 5, 2, 0x00050006u},
        {true, true, true, true, true, 5, 4, 0xFFFF0000u},
        {true, true, false, true, true, 5, 3, 0xFFFF0000u},    // no live backup link
        {true, false, false, true, false, 8, 0, 0xFFFFFFFFu},  // backup sender missing
        {true, false, false, true, false, 5, 0, 0x00050005u},
        {true, false, false, false, false, 5, 0, 0x0000FFFFu},
        {false, true, false, false, true, 0, 3, 0x00050005u},  // main sender missing
        {false, true, false, false, false, 0, 3, 0x0000FFFFu},
        {false, false, false, false, false, 0, 0, 0xFFFF0000u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.mainSeen << c.backupSeen << c.backupLink << c.mainConnected
                     << c.backupConnected << " " << c.mainCount << "/" << c.backupCount);
        main->DetectData().SetToDefault();
        if (c.mainSeen) {
            SDetectSenderData* m = sender(0);
            if (c.mainConnected) SetBit(m->portCnntRcvInfo, 2);
            cards(0, c.mainCount);
        }
        if (c.backupSeen) {
            SDetectSenderData* b = sender(1);
            if (c.backupLink) SetBit(b->portBackupInfo, 2);
            if (c.backupConnected) SetBit(b->portCnntRcvInfo, 2);
            cards(1, c.backupCount);
        }
        // Asked from either end, the pair gives one answer.
        for (int at : {0, 1}) {
            int ms = -1, bs = -1, mp = -1, bp = -1;
            EXPECT_EQ(main->UpdatePortBackupAlarm(at, 2, ms, bs, mp, bp), c.value) << at;
            if (c.value != 0xFFFF0000u) {
                EXPECT_EQ((std::vector<int>{ms, mp, bs, bp}), (std::vector<int>{0, 2, 1, 2}));
            }
        }
    }
    // The cards of the destination port are judged on the source port; card 6
    // of the main port hangs behind the backup port at position 1.
    main->DetectData().SetToDefault();
    SetBit(sender(0)->portCnntRcvInfo, 2);
    SDetectSenderData* b = sender(1);
    SetBit(b->portBackupInfo, 2);
    SetBit(b->portCnntRcvInfo, 2);
    cards(0, 5);
    cards(1, 3);
    int os = -1, op = -1, oc = -1;
    ASSERT_TRUE(main->MatchRcvInfoBehindCopy(0, 2, 6, os, op, oc));
    EXPECT_EQ((std::vector<int>{os, op, oc}), (std::vector<int>{1, 2, 1}));
    main->MakeNewWarningData();
    const CMonitorWarningData& w = main->WarningData();
    for (int k = 0; k < 8; ++k) EXPECT_EQ(w.GetSenderPortRcvWarning(0, 2, k), 0u) << k;
    EXPECT_EQ(w.GetLoopbackErrorInfo(0, 2), 0x00050005u);
    EXPECT_EQ(w.GetLoopbackErrorInfo(1, 2), 0x00050005u);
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
