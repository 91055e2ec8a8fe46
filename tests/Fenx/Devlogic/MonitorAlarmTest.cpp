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

#include <functional>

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

// One row per card rule: each switch with its reading, the first value past
// each limit, and readings that must not count (invalid, switch off).
TEST_F(MonitorAlarm, EachCardRuleSetsItsOwnFlag) {
    Sender(16);
    Expect(0, 1);
    using Edit = std::function<void(SRecevierSetting&, SLineSetting&, SDetectReceiverData&)>;
    const struct {
        const char* name;
        Edit edit;
        uint32_t flags;
    } cases[] = {
        {"smoke",
         [](auto& s, auto&, auto& r) { s.bMonitorSmog = r.bSmogValid = r.bHasSmog = true; }, 0x8},
        {"smoke not valid", [](auto& s, auto&, auto& r) { s.bMonitorSmog = r.bHasSmog = true; }, 0},
        {"smoke off", [](auto&, auto&, auto& r) { r.bSmogValid = r.bHasSmog = true; }, 0},
        {"fan has no rule",
         [](auto& s, auto&, auto& r) {
             s.bMonitorFan = r.bFan1DataValid = true;
             r.bFan1Enable = false;
         },
         0},
        {"door",
         [](auto& s, auto&, auto& r) {
             s.bMonitorCabinetDoor = r.bCabinetDoorValid = r.bCabinetDoorOpen = true;
         },
         0x20},
        {"door not valid",
         [](auto& s, auto&, auto& r) { s.bMonitorCabinetDoor = r.bCabinetDoorOpen = true; }, 0},
        {"cable errors",
         [](auto&, auto& l, auto& r) { l.bMonitorCableError = true, r.bCableOK = false; }, 0x40},
        {"cable errors off", [](auto&, auto&, auto& r) { r.bCableOK = false; }, 0},
        {"power 1", [](auto&, auto&, auto& r) { r.bPower1DataValid = r.bPower1Error = true; },
         0x80},
        {"power 2", [](auto&, auto&, auto& r) { r.bPower2DataValid = r.bPower2Error = true; },
         0x100},
        {"power 3", [](auto&, auto&, auto& r) { r.bPower3DataValid = r.bPower3Error = true; },
         0x200},
        {"power 4", [](auto&, auto&, auto& r) { r.bPower4DataValid = r.bPower4Error = true; },
         0x400},
        {"power 5", [](auto&, auto&, auto& r) { r.bPower5DataValid = r.bPower5Error = true; },
         0x800},
        {"power 3 not valid", [](auto&, auto&, auto& r) { r.bPower3Error = true; }, 0},
        {"power 5 off",
         [](auto& s, auto&, auto& r) {
             s.bMonitorPower5 = false;
             r.bPower5DataValid = r.bPower5Error = true;
         },
         0},
        {"voltage 1 at its maximum",
         [](auto& s, auto&, auto& r) {
             s.bMonitorVoltage1 = r.bVoltage1DataValid = true;
             r.voltage1Value = 12.0;
         },
         0},
        {"voltage 1 above",
         [](auto& s, auto&, auto& r) {
             s.bMonitorVoltage1 = r.bVoltage1DataValid = true;
             r.voltage1Value = 12.01;
         },
         0x1000},
        {"voltage 1 at its minimum",
         [](auto& s, auto&, auto& r) {
             s.bMonitorVoltage1 = r.bVoltage1DataValid = true;
             r.voltage1Value = 5.0;
         },
         0},
        {"voltage 1 below",
         [](auto& s, auto&, auto& r) {
             s.bMonitorVoltage1 = r.bVoltage1DataValid = true;
             r.voltage1Value = 4.99;
         },
         0x1000},
        {"voltage 2 below",
         [](auto& s, auto&, auto& r) {
             s.bMonitorVoltage2 = r.bVoltage2DataValid = true;
             s.voltage2Min = 3.3;
             r.voltage2Value = 3.2;
         },
         0x2000},
        {"voltage 3 above",
         [](auto& s, auto&, auto& r) {
             s.bMonitorVoltage3 = r.bVoltage3DataValid = true;
             r.voltage3Value = 24.0;
         },
         0x4000},
        {"card voltage below",
         [](auto& s, auto&, auto& r) {
             s.bMonitorVoltage4 = r.bVoltage4DataValid = true;
             r.voltage4Value = 0.0;
         },
         0x8000},
        {"card voltage not valid",
         [](auto& s, auto&, auto& r) {
             s.bMonitorVoltage4 = true;
             r.voltage4Value = 0.0;
         },
         0},
        {"ribbon cable",
         [](auto& s, auto&, auto& r) {
             s.bCableDetection = true;
             r.cableDetection[7] = 0x01;
         },
         0x10000},
        {"ribbon cable off", [](auto&, auto&, auto& r) { r.cableDetection[0] = 0xFF; }, 0},
        {"ribbon cable all zero", [](auto& s, auto&, auto&) { s.bCableDetection = true; }, 0},
        {"humidity above",
         [](auto&, auto&, auto& r) {
             r.bHumidityValid = true;
             r.humidity = 85.5;
         },
         0x4},
        {"humidity at its limit",
         [](auto&, auto&, auto& r) {
             r.bHumidityValid = true;
             r.humidity = 85.0;
         },
         0},
        {"two at once",
         [](auto& s, auto&, auto& r) {
             r.bTemperatureValid = r.bPower2DataValid = r.bPower2Error = true;
             r.temperature = 61;
             s.bMonitorSmog = r.bSmogValid = r.bHasSmog = true;
         },
         0x10A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SRecevierSetting& set = *main->InterfaceData().GetReceiverSetting();
        SLineSetting& line = *main->InterfaceData().GetLineSetting();
        set = SRecevierSetting();
        line = SLineSetting();
        main->DetectData().SetToDefault();
        Sender(16);
        SDetectReceiverData* r = Card(0, 0);
        c.edit(set, line, *r);
        main->MakeNewWarningData();
        EXPECT_EQ(main->WarningData().GetSenderPortRcvWarning(0, 0, 0), c.flags);
        EXPECT_EQ(main->UpdateReceiverAlarmFlag(0, 0, 0), c.flags);
    }
}

// The sender table, and the monitored inputs of a sender that is not a
// video processor: the signal type alone finds the input, its frequency is
// in hertz, and the key keeps the slot to 16 bits and the source to 8.
TEST_F(MonitorAlarm, SenderFlagsAndMonitoredInputs) {
    SInputSignalSetting want;
    want.senderIndex = 0;
    want.senderType = 16;
    want.signalType = 17;
    want.slotNum = 300;
    want.sourceIndex = 0x1FF;
    want.bFormat = true;
    want.width = 1920;
    want.height = 1080;
    want.frequency = 60.0;
    SInputSignalInfo seen;
    seen.signalType = 17;
    seen.slotNum = 9;
    seen.sourceIndex = 9;
    seen.width = 1920;
    seen.height = 1080;
    seen.frequency = 60.2;
    using Edit = std::function<void(SSenderSetting&, SDetectSenderData&)>;
    const struct {
        const char* name;
        Edit edit;
        uint32_t flags;
        uint32_t signalFlag;  // 0: none
    } cases[] = {
        {"frozen", [](auto&, auto& r) { r.bLocked = true; }, 0x8, 0},
        {"frozen, off",
         [](auto& s, auto& r) {
             s.bMonitorSenderFreeze = false;
             r.bLocked = true;
         },
         0, 0},
        {"blacked out", [](auto&, auto& r) { r.bBlack = true; }, 0x10, 0},
        {"blacked out, off",
         [](auto& s, auto& r) {
             s.bMonitorSenderBlackout = false;
             r.bBlack = true;
         },
         0, 0},
        {"brightness zero", [](auto&, auto& r) { r.bBrightnessValue = 0; }, 0x20, 0},
        {"brightness one", [](auto&, auto& r) { r.bBrightnessValue = 1; }, 0, 0},
        {"brightness zero, off",
         [](auto& s, auto& r) {
             s.bMonitorBrightnessZero = false;
             r.bBrightnessValue = 0;
         },
         0, 0},
        {"input matching within 0.2 Hz",
         [&](auto& s, auto& r) {
             s.allInputVideos = {want};
             r.allInputSignal = {seen};
         },
         0, 0},
        {"input missing", [&](auto& s, auto&) { s.allInputVideos = {want}; }, 0x2, 1},
        {"input of another type only",
         [&](auto& s, auto& r) {
             s.allInputVideos = {want};
             SInputSignalInfo other = seen;
             other.signalType = 18;
             r.allInputSignal = {other};
         },
         0x2, 1},
        {"input 0.25 Hz off",
         [&](auto& s, auto& r) {
             s.allInputVideos = {want};
             SInputSignalInfo off = seen;
             off.frequency = 60.25;
             r.allInputSignal = {off};
         },
         0x2, 2},
        {"input of another width",
         [&](auto& s, auto& r) {
             s.allInputVideos = {want};
             SInputSignalInfo off = seen;
             off.width = 1280;
             r.allInputSignal = {off};
         },
         0x2, 2},
        {"input of another height",
         [&](auto& s, auto& r) {
             s.allInputVideos = {want};
             SInputSignalInfo off = seen;
             off.height = 720;
             r.allInputSignal = {off};
         },
         0x2, 2},
        {"another format, format not checked",
         [&](auto& s, auto& r) {
             SInputSignalSetting loose = want;
             loose.bFormat = false;
             s.allInputVideos = {loose};
             SInputSignalInfo off = seen;
             off.width = 1280;
             r.allInputSignal = {off};
         },
         0, 0},
        {"input missing, check off",
         [&](auto& s, auto&) {
             s.bMonitorInputSignal = false;
             s.allInputVideos = {want};
         },
         0, 0},
        {"input of another sender",
         [&](auto& s, auto&) {
             SInputSignalSetting other = want;
             other.senderIndex = 1;
             s.allInputVideos = {other};
         },
         0, 0},
        // A setting saved for another model ends the check: the settings
        // after it are not looked at.
        {"first setting for another model",
         [&](auto& s, auto&) {
             SInputSignalSetting other = want;
             other.senderType = 35;
             s.allInputVideos = {other, want};
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SSenderSetting& set = *main->InterfaceData().GetSenderSetting();
        set = SSenderSetting();
        main->DetectData().SetToDefault();
        SDetectSenderData* r = Sender(16);
        c.edit(set, *r);
        main->MakeNewWarningData();
        const CMonitorWarningData& w = main->WarningData();
        EXPECT_EQ(w.GetSenderWarningFlag(0), c.flags);
        MapDWORDDWORD inputs;
        w.GetSenderSignalWarnings(0, inputs);
        if (c.signalFlag == 0) {
            EXPECT_TRUE(inputs.isEmpty());
        } else {
            ASSERT_EQ(inputs.size(), 1);
            // 17 * 65536 + (300 * 256 & 0xFFFF) + (0x1FF & 0xFF)
            EXPECT_EQ(inputs.firstKey(), 0x112CFFu);
            EXPECT_EQ(inputs.first(), c.signalFlag);
        }
    }
}

// A sender on two fibres of two ports each: a card missing behind port 3
// flags fibre 1 only; a sender not detected carries no port or card flags.
TEST_F(MonitorAlarm, FibreFlagAndASenderSwitchedOff) {
    Expect(3, 2);
    SDetectSenderData* s = Sender(16);
    s->fiberCount = 2;
    s->fiberPortCount = 2;
    Card(3, 0);
    main->MakeNewWarningData();
    QList<int> fibres;
    main->WarningData().GetSenderFiberWarning(0, fibres);
    EXPECT_EQ(fibres, QList<int>{1});
    EXPECT_EQ(main->WarningData().GetSenderPortRcvWarning(0, 3, 1), 0x1u);
    EXPECT_EQ(main->WarningData().GetSenderPortRcvWarning(0, 3, 0), 0u);

    main->DetectData().SetToDefault();
    main->MakeNewWarningData();
    const CMonitorWarningData& w = main->WarningData();
    EXPECT_EQ(w.GetSenderWarningFlag(0), 0x1u);
    EXPECT_EQ(w.GetSenderPortRcvWarning(0, 3, 0), 0u);
    EXPECT_EQ(w.GetSenderPortRcvWarning(0, 3, 1), 0u);
    fibres.clear();
    w.GetSenderFiberWarning(0, fibres);
    EXPECT_TRUE(fibres.isEmpty());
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

// The fixed loop onto port + 20 row by row, 8 cards expected, worked from
// the counts, the connection bits of both ports and the fibre state F:
// ports 0 to 9 take fibre bit 0x2, ports 10 to 19 bit 0x8; F up is no
// record, F down 0xFFFF.
TEST_F(MonitorAlarm, FixedBackupLoopRowByRow) {
    Expect(3, 8);
    Expect(13, 8);
    const struct {
        int type, port;
        uint32_t fibres;
        bool mainConnected, backupConnected;
        int mainCount, backupCount;
        uint32_t value;  // 0xFFFF0000: no record
    } cases[] = {
        {35, 3, 0x2, true, true, 0, 8, 0x00000000u},   // all behind the backup
        {35, 3, 0x2, true, false, 8, 0, 0xFFFFFFFFu},  // backup port unconnected
        {35, 3, 0x0, false, true, 4, 4, 0xFFFFFFFFu},  // main unconnected, fibre down
        {35, 3, 0x2, false, true, 4, 4, 0xFFFF0000u},  // the same, fibre up
        {35, 3, 0x2, true, true, 4, 4, 0x00040004u},
        {35, 3, 0x2, true, true, 5, 4, 0xFFFF0000u},  // more than expected
        {35, 3, 0x2, true, true, 3, 2, 0x00030006u},  // cards 4 to 6 missing
        {35, 3, 0x0, false, false, 3, 0, 0xFFFFFFFFu},
        {35, 3, 0x0, true, false, 3, 2, 0xFFFFFFFFu},
        {35, 3, 0x0, true, true, 3, 0, 0xFFFFFFFFu},  // connected, yet none behind
        {35, 3, 0x2, true, true, 3, 0, 0xFFFF0000u},
        {35, 3, 0x2, true, false, 3, 2, 0xFFFF0000u},
        {35, 3, 0x2, false, false, 0, 0, 0x0000FFFFu},  // nothing reached
        {35, 3, 0x2, false, true, 0, 3, 0x00000005u},
        {35, 3, 0x0, true, true, 0, 3, 0xFFFFFFFFu},
        {35, 3, 0x2, true, true, 0, 3, 0xFFFF0000u},
        {35, 13, 0x2, false, false, 3, 0, 0xFFFFFFFFu},  // port 13 reads bit 0x8
        {35, 13, 0x8, false, false, 3, 0, 0xFFFF0000u},
        {0x2000B, 3, 0x2, true, true, 3, 2, 0x00030006u},  // as fibre or port sender
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type << " port " << std::dec << c.port
                                        << " " << c.mainConnected << c.backupConnected << " "
                                        << c.mainCount << "/" << c.backupCount);
        devices.fibreOrPort = c.type == 0x2000B;
        main->DetectData().SetToDefault();
        SDetectSenderData* s = Sender(c.type);
        s->fiberCnntPortInfo = c.fibres;
        if (c.mainConnected) SetBit(s->portCnntRcvInfo, c.port);
        if (c.backupConnected) SetBit(s->portCnntRcvInfo, c.port + 20);
        Cards(c.port, c.mainCount);
        Cards(c.port + 20, c.backupCount);
        int ms = -1, bs = -1, mp = -1, bp = -1;
        EXPECT_EQ(main->UpdatePortBackupAlarm(0, c.port, ms, bs, mp, bp), c.value);
        if (c.value != 0xFFFF0000u) {
            EXPECT_EQ((std::vector<int>{ms, mp, bs, bp}),
                      (std::vector<int>{0, c.port, 0, c.port + 20}));
        }
        main->MakeNewWarningData();
        EXPECT_EQ(main->WarningData().GetLoopbackErrorInfo(0, c.port), c.value);
    }
    // Type 0x2000B as a plain sender has no fixed loop.
    devices.fibreOrPort = false;
    main->DetectData().SetToDefault();
    SDetectSenderData* s = Sender(0x2000B);
    s->fiberCnntPortInfo = 0x2;
    SetBit(s->portCnntRcvInfo, 3);
    SetBit(s->portCnntRcvInfo, 23);
    Cards(3, 3);
    Cards(23, 2);
    int ms = -1, bs = -1, mp = -1, bp = -1;
    EXPECT_EQ(main->UpdatePortBackupAlarm(0, 3, ms, bs, mp, bp), 0xFFFF0000u);
}

// Where a card of the project hangs behind its sender's own backup port,
// position N - 1 - c: port + 20 for the Z family (fibre bit 0x2, or 0x4 for
// type 0x2000B; 0x8 for ports 10 to 19), port + the port count for 0x20004
// (fibre bit port / ports per fibre + fibre count).
TEST_F(MonitorAlarm, CardsFoundBehindTheSendersOwnBackupPort) {
    Expect(3, 8);
    Expect(13, 8);
    Expect(2, 8);
    const struct {
        int type, port;
        uint32_t fibres;
        int mirror;  // -1: not looked for
    } cases[] = {
        {35, 3, 0x2, 23},      {35, 3, 0x8, -1},      {35, 13, 0x8, 33},     {35, 13, 0x2, -1},
        {0x2000B, 3, 0x4, 23}, {0x2000B, 3, 0x2, -1}, {0x20004, 2, 0x4, 42}, {0x20004, 2, 0x3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.type << " " << c.fibres << " port " << std::dec << c.port);
        devices.fibreOrPort = c.type == 0x2000B;
        main->DetectData().SetToDefault();
        SDetectSenderData* s = Sender(c.type);
        s->fiberCnntPortInfo = c.fibres;
        s->fiberCount = c.type == 0x20004 ? 2 : 0;
        s->fiberPortCount = 10;
        s->portCount = 40;
        for (int mirror : {c.port + 20, c.port + 40}) Card(mirror, 1);
        int os = c.port, op = c.port, oc = 6;
        EXPECT_EQ(main->MatchRcvInfoBehindCopy(0, c.port, 6, os, op, oc), c.mirror >= 0);
        if (c.mirror >= 0) {
            EXPECT_EQ((std::vector<int>{os, op, oc}), (std::vector<int>{0, c.mirror, 1}));
        } else {
            EXPECT_EQ((std::vector<int>{os, op, oc}), (std::vector<int>{c.port, c.port, 6}));
        }
    }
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
    // A Z-family main sender's backup port is the partner's port + 20, and
    // type 0x20002's, as a fibre or port sender, port + 80.
    for (const int type : {35, 0x20002}) {
        SCOPED_TRACE(type);
        const int moved = type == 35 ? 22 : 82;
        devices.fibreOrPort = type == 0x20002;
        main->DetectData().SetToDefault();
        SDetectSenderData* m = sender(0);
        m->type = type;
        SetBit(m->portCnntRcvInfo, 2);
        cards(0, 5);
        SDetectSenderData* back = sender(1);
        SetBit(back->portBackupInfo, moved);
        SetBit(back->portCnntRcvInfo, moved);
        for (int k = 0; k < 3; ++k) {
            auto* r = new SDetectReceiverData;
            r->senderID = 1;
            r->portIndex = moved;
            r->connectionIndex = k;
            main->DetectData().AddRcvData(1, moved, k, r);
        }
        int ms = -1, bs = -1, mp = -1, bp = -1;
        EXPECT_EQ(main->UpdatePortBackupAlarm(0, 2, ms, bs, mp, bp), 0x00050005u);
        EXPECT_EQ((std::vector<int>{ms, mp, bs, bp}), (std::vector<int>{0, 2, 1, moved}));
        int os = -1, op = -1, oc = -1;
        ASSERT_TRUE(main->MatchRcvInfoBehindCopy(0, 2, 6, os, op, oc));
        EXPECT_EQ((std::vector<int>{os, op, oc}), (std::vector<int>{1, moved, 1}));
    }
    devices.fibreOrPort = false;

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

    // The destination port's own tiles are not its cards: with card 7 gone
    // from both ends, the flag goes to the source port, none to sender 1.
    CTileSet* own = dest->m_portProject.GetTileSet();
    auto* t = new CTile;
    t->SetWidth(64);
    t->SetHeight(64);
    own->AddTile(t);
    t->SetConnectionIndex(0, own);
    main->DetectData().SetToDefault();
    SetBit(sender(0)->portCnntRcvInfo, 2);
    b = sender(1);
    SetBit(b->portBackupInfo, 2);
    SetBit(b->portCnntRcvInfo, 2);
    cards(0, 5);
    for (int k : {1, 2}) {
        auto* r = new SDetectReceiverData;
        r->senderID = 1;
        r->portIndex = 2;
        r->connectionIndex = k;
        r->bCableOK = true;
        main->DetectData().AddRcvData(1, 2, k, r);
    }
    main->MakeNewWarningData();
    EXPECT_EQ(main->WarningData().GetSenderPortRcvWarning(0, 2, 7), 0x1u);
    EXPECT_EQ(main->WarningData().GetSenderPortRcvWarning(0, 2, 6), 0u);
    EXPECT_EQ(main->WarningData().GetSenderPortRcvWarning(1, 2, 0), 0u);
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
