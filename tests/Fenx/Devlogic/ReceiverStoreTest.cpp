// The live receiver store: its order, replacement, wildcards, the texts it
// builds and its copy from the engine's card list.
#include <sstream>

#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"
#include "ReceiverFixture.h"

using namespace devlogictest;

namespace {

using ReceiverStore = CReceiverFixture;

SRcvCardRecord* Rec(uint32_t s, int p, int r) {
    return new SRcvCardRecord(Card(s, p, r));
}

TEST_F(ReceiverStore, OrderReplacementAndWildcards) {
    Rcv().AddReceiverInfo(Rec(0x80000001u, 0, 0));
    Rcv().AddReceiverInfo(Rec(2, 1, 0));
    Rcv().AddReceiverInfo(Rec(2, 0, 1));
    Rcv().AddReceiverInfo(Rec(2, 0, 0));
    auto* again = Rec(2, 0, 1);
    again->areaLeft = 77;
    Rcv().AddReceiverInfo(again);  // replaces, the count stays
    const uint32_t any = 0xFFFFFFFFu;
    ASSERT_EQ(Rcv().GetRcvCount(any, -1), 4);
    EXPECT_EQ(Rcv().GetRcvCount(2, -1), 3);
    EXPECT_EQ(Rcv().GetRcvCount(2, 0), 2);
    // Sender 2 first; the ID above 2^31 sorts last, unsigned.
    const int expected[][3] = {{2, 0, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Rcv().GetRcvFromScIndex(n), 2u);
        EXPECT_EQ(Rcv().GetRcvFromPortIndex(n), expected[n][1]);
        EXPECT_EQ(Rcv().GetRcvFromPortRcvIndex(n), expected[n][2]);
    }
    EXPECT_EQ(Rcv().GetRcvFromScIndex(3), 0x80000001u);
    EXPECT_EQ(Rcv().GetRcvFromScIndex(4), 0u);
    EXPECT_EQ(Rcv().GetRcvFromScIndex(-1), 0u);
    EXPECT_EQ(Rcv().GetReceiverInfo(2, 0, 1)->areaLeft, 77);
    EXPECT_TRUE(Rcv().IsRcvExist(2, 0, 1));
    EXPECT_FALSE(Rcv().IsRcvExist(2, -1, 1));  // no wildcards here
    EXPECT_EQ(Rcv().GetRcvControlArea(2, 0, 1), QRect(77, 0, 128, 64));
    EXPECT_EQ(Rcv().GetRcvControlArea(9, 0, 0), QRect());

    int ports[2] = {0, 0}, rcvs[2] = {-1, -1};
    ports[0] = -1;
    EXPECT_FALSE(Rcv().GetRcvInfoArray(2, ports, rcvs, 2));  // three match, two written
    EXPECT_EQ(ports[1], 0);
    EXPECT_EQ(rcvs[1], 1);

    Rcv().DeleteReceiverInfo(2, 0);
    EXPECT_EQ(Rcv().GetRcvCount(any, -1), 2);
    Rcv().RemovePortRcvs(2, 1);
    EXPECT_EQ(Rcv().GetRcvCount(any, -1), 2);
}

TEST_F(ReceiverStore, CableTextsAndTimes) {
    auto* none = Rec(0, 0, 0);  // no packets: in order
    auto* wraps = Rec(0, 0, 1);
    // 2^24 packets of 256 make 2^32, which a 32-bit product turns into 0:
    // the card read as "no packets, in order" although one in 43 000 failed.
    wraps->packetCount = 0x01000000u;
    wraps->errorCount = 100000;
    auto* fine = Rec(0, 0, 2);
    fine->packetCount = 1000;  // 256 000 packets, 1 error: 3.90625 per million
    fine->errorCount = 1;
    fine->runningTime = 3723000;
    fine->cardType = 25;
    fine->nameVariant = 1;
    fine->verMajor = 1;
    fine->verMinor = 5;
    for (auto* r : {none, wraps, fine}) Rcv().AddReceiverInfo(r);
    QString text = "untouched";
    EXPECT_TRUE(Rcv().IsRcvCableOK(0, 0, 0, text));
    EXPECT_EQ(text, "(0.00/1000,000)");
    EXPECT_FALSE(Rcv().IsRcvCableOK(0, 0, 1, text));
    EXPECT_EQ(text, "(23.28/1000,000)");
    EXPECT_FALSE(Rcv().IsRcvCableOK(0, 0, 2, text));
    EXPECT_EQ(text, "(3.91/1000,000)");
    text = "untouched";
    EXPECT_FALSE(Rcv().IsRcvCableOK(5, 0, 0, text));
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(Rcv().GetRcvWorkingTime(0, 0, 2), "1:02:03");
    EXPECT_EQ(Rcv().GetRcvTypeString(0, 0, 2), "Wollamir+ 1.05");
    EXPECT_DOUBLE_EQ(RcvCableErrorRate(1, 1000), 1e6 / 256000.0);

    SDetectReceiverData d;
    Rcv().CopyDataToMonitor(1, d, true);
    EXPECT_FALSE(d.bCableOK);
    EXPECT_NEAR(d.cableErrorRate, 23.283, 0.001);
    EXPECT_EQ(d.connectionIndex, 1);
}

TEST_F(ReceiverStore, MonitoringRecordOfABraskenCard) {
    auto* c = Rec(1, 2, 3);
    c->monitorFlags = 0x01;
    c->sensorValid[0] = 0x02 | 0x08 | 0x80;  // humidity, voltage 1, power 1
    c->sensorValid[1] = 0x02 | 0x10;         // door, fan 1 speed
    c->powerFlags = 0x04 | 0x10;             // supplies 1 and 3 in order
    c->cabinetDoor = 1;
    Rcv().AddReceiverInfo(c);
    SDetectReceiverData d;
    d.bFan2DataValid = true;  // a flag the rule sets is overwritten
    Rcv().CopyDataToMonitor(0, d, false);
    EXPECT_TRUE(d.bHasHarrowel);
    EXPECT_TRUE(d.bHumidityValid);
    EXPECT_FALSE(d.bSmogValid);
    EXPECT_TRUE(d.bVoltage1DataValid);
    EXPECT_TRUE(d.bPower1DataValid);
    EXPECT_FALSE(d.bPower2DataValid);
    EXPECT_TRUE(d.bCabinetDoorValid);
    EXPECT_FALSE(d.bFan2DataValid);
    EXPECT_TRUE(d.bSpeed1Valid);
    EXPECT_TRUE(d.bCabinetDoorOpen);
    EXPECT_EQ((std::vector<bool>{d.bPower1Error, d.bPower2Error, d.bPower3Error, d.bPower4Error,
                                 d.bPower5Error}),
              (std::vector<bool>{false, true, false, true, true}));
    SDetectReceiverData untouched;
    untouched.portIndex = 9;
    Rcv().CopyDataToMonitor(1, untouched, false);
    EXPECT_EQ(untouched.portIndex, 9);
}

TEST_F(ReceiverStore, WhileMonitoringTheMonitoringRecordsAnswer) {
    Rcv().AddReceiverInfo(Rec(0, 0, 0));
    CMonitorDetectData detect;
    auto* m = new SDetectReceiverData;
    m->typeStr = "from monitoring";
    m->bCableOK = true;
    m->cableErrorRate = 0.5;
    detect.AddRcvData(0, 0, 0, m);
    detect.AddRcvData(0, 0, 1, new SDetectReceiverData);
    GetMonitorData()->SetDetectData(detect);
    monitor->monitoring = true;
    EXPECT_EQ(Rcv().GetRcvCount(0, 0), 2);
    EXPECT_EQ(Rcv().GetRcvTypeString(0, 0, 0), "from monitoring");
    QString text;
    EXPECT_TRUE(Rcv().IsRcvCableOK(0, 0, 0, text));
    EXPECT_EQ(text, "(0.50/1000,000)");
    // While a monitoring round refreshes, the store answers.
    monitor->updating = true;
    EXPECT_EQ(Rcv().GetRcvCount(0, 0), 1);
    EXPECT_EQ(Rcv().GetRcvTypeString(0, 0, 0), " 0.00");
}

TEST_F(ReceiverStore, CopiesTheEnginesCardsAndClearsItsList) {
    Senders(enSenderZ, 1, 4, 35);
    RSet().cards.cards = {Card(0, 0, 0), Card(0, 0, 1), Card(0, 1, 0), Card(3, 0, 0)};
    ASSERT_TRUE(Rcv().CopyRcvDataFromHw());
    EXPECT_EQ(Rcv().GetRcvCount(0xFFFFFFFFu, -1), 4);
    RSet().cards.cards = {Card(0, 0, 5)};
    ASSERT_TRUE(Rcv().CopyRcvDataFromHw(0, 0));  // only sender 0, port 0 replaced
    EXPECT_EQ(Rcv().GetRcvCount(0, 0), 1);
    EXPECT_TRUE(Rcv().IsRcvExist(0, 0, 5));
    EXPECT_EQ(Rcv().GetRcvCount(0xFFFFFFFFu, -1), 3);
    Rcv().DeleteAllRcvInfo();
    EXPECT_EQ(RSet().cards.deletes, 1);
    EXPECT_EQ(Rcv().GetRcvCount(0xFFFFFFFFu, -1), 3);
    // Sender 3 is not online: its card goes, as does port 1 without cards.
    Store().GetNewSenderInfoById(0)->portFlags[0] = 1;
    Rcv().ClearInvalidRcvInfo();
    EXPECT_EQ(Rcv().GetRcvCount(0xFFFFFFFFu, -1), 1);
    Rcv().RemoveAllRcv();
    EXPECT_FALSE(Rcv().IsHasRcvData());
    rcvEngine.current = -1;
    EXPECT_FALSE(Rcv().CopyRcvDataFromHw());
}

TEST_F(ReceiverStore, FibreSendersFindBackupCardsOnPortPlus20) {
    Senders(enSenderZ, 1, 4, 35);
    Cabinets(0, 3, 3, 64, 64);
    Rcv().AddReceiverInfo(Rec(0, 23, 2));  // receiver 0 of port 3, from the far end
    unsigned int s = 9;
    int p = 9, r = 9;
    ASSERT_TRUE(Rcv().MatchRightRcvInfoBefore(0, 3, 0, s, p, r));
    EXPECT_EQ(p, 23);
    EXPECT_EQ(r, 2);
}

// A card missing on its port stands 20 ports on with the same index; on a
// fibre model, failing that, counted from the far end of the port's
// cabinets while the port's fibre (3 for ports 10 to 19) is unlinked.
TEST_F(ReceiverStore, CardsTwentyPortsOnAndBehindAnUnlinkedFibre) {
    Senders(enSenderZ, 1, 20, 35);
    Cabinets(0, 13, 3, 64, 64);
    Rcv().AddReceiverInfo(Rec(0, 23, 1));
    Rcv().AddReceiverInfo(Rec(0, 33, 0));
    unsigned int s = 9;
    int p = 9, r = 9;
    ASSERT_TRUE(Rcv().MatchRightRcvInfoBefore(0, 3, 1, s, p, r));
    EXPECT_EQ(p, 23);
    EXPECT_EQ(r, 1);
    SNewSenderCardInfo& z = *Store().GetNewSenderInfoById(0);
    z.portFlags[41] = 1;  // fibre 1 linked
    z.portFlags[43] = 1;  // fibre 3 linked
    EXPECT_FALSE(Rcv().MatchRightRcvInfoBefore(0, 13, 2, s, p, r));
    z.portFlags[43] = 0;
    ASSERT_TRUE(Rcv().MatchRightRcvInfoBefore(0, 13, 2, s, p, r));
    EXPECT_EQ(p, 33);
    EXPECT_EQ(r, 0) << "3 cabinets: receiver 2 from the far end";
}

// A type-50 card with a Tulvaro board has its temperature from the board:
// valid even when the card reports none; the board gives temperature,
// humidity, voltages 1 and 2 and supplies 1 and 2, no smoke.
TEST_F(ReceiverStore, TulvaroBoardData) {
    auto* c = Rec(0, 0, 0);
    c->cardType = 50;
    c->monitorFlags = 0x04;
    c->bTemperatureInvalid = true;
    c->temperature = 31.5f;
    Rcv().AddReceiverInfo(c);
    EXPECT_TRUE(Rcv().IsRcvTemperatureValid(0, 0, 0));
    EXPECT_FLOAT_EQ(Rcv().GetRcvTemperature(0, 0, 0), 31.5f);
    const struct {
        unsigned int mask;
        bool valid;
    } kinds[] = {{0x001, true}, {0x002, true}, {0x004, false}, {0x008, true},
                 {0x080, true}, {0x100, true}, {0x200, false}, {0x400, false}};
    for (const auto& k : kinds)
        EXPECT_EQ(Rcv().IsTulvaroDataValid(0, 0, 0, k.mask), k.valid) << k.mask;
}

// The monitoring flags of a type-84 card without a board: supplies and
// voltages 1 and 2.
TEST_F(ReceiverStore, MonitoringFlagsOfTypeCode84) {
    auto* c = Rec(0, 0, 0);
    c->cardType = 84;
    Rcv().AddReceiverInfo(c);
    SDetectReceiverData d;
    Rcv().CopyDataToMonitor(0, d, false);
    EXPECT_TRUE(d.bPower1DataValid);
    EXPECT_TRUE(d.bPower2DataValid);
    EXPECT_TRUE(d.bVoltage1DataValid);
    EXPECT_TRUE(d.bVoltage2DataValid);
    EXPECT_FALSE(d.bVoltage4DataValid);
}

// The last port of an online sender that has cabinets.
TEST_F(ReceiverStore, LastPortWithCabinets) {
    Senders(enSenderZ, 1, 4, 17);
    EXPECT_EQ(Rcv().GetEndPortIndexWithRcv(0), -1);
    Cabinets(0, 1, 2, 64, 64);
    Cabinets(0, 2, 1, 64, 64);
    EXPECT_EQ(Rcv().GetEndPortIndexWithRcv(0), 2);
}

// A fresh store's flags, the running-number positions and the card states
// read from the records.
TEST_F(ReceiverStore, RunningNumbersAndCardStates) {
    EXPECT_FALSE(Rcv().GetBlendlineEnable());
    EXPECT_FALSE(Rcv().GetLowBrightCaliEnable());
    EXPECT_FALSE(Rcv().IsCoefFromModule());
    Rcv().SetCoefFromModule(true);
    EXPECT_TRUE(Rcv().IsCoefFromModule());
    EXPECT_TRUE(Rcv().UpdateInterface());
    int a = 7, b = 7, c = 7;
    EXPECT_FALSE(Rcv().GetAdvBlendlineFirstRcvPosition(a, b, c));
    EXPECT_FALSE(Rcv().GetAdvBlendlineFirstRcvFromCheckSenderInfo());
    EXPECT_EQ(a + b + c, 21);

    Senders(enSenderZ, 1, 4, 17);
    auto* on153 = Rec(0, 0, 0);
    on153->calibrateType = 153;
    on153->featureFlags = 0x20;  // colour gamut only
    auto* on119 = Rec(0, 0, 1);
    on119->calibrateType = 119;
    on119->featureFlags = 0x02;  // soft edge only
    auto* off = Rec(0, 1, 0);
    off->calibrateType = 7;
    off->bTemperatureInvalid = true;
    off->temperature = 40.0f;
    for (auto* r : {off, on119, on153}) Rcv().AddReceiverInfo(r);

    for (int n : {-1, 3}) EXPECT_FALSE(Rcv().GetRcvPosition(n, a, b, c)) << n;
    EXPECT_EQ(a + b + c, 21) << "outputs untouched on false";
    ASSERT_TRUE(Rcv().GetRcvPosition(2, a, b, c));
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{0, 1, 0}));
    unsigned int s = 9;
    ASSERT_TRUE(Rcv().GetRcvPosition(0, -1, 1, s, b, c));  // wildcard port
    EXPECT_EQ((std::vector<int>{int(s), b, c}), (std::vector<int>{0, 0, 1}));
    EXPECT_FALSE(Rcv().GetRcvPosition(0, 2, -1, s, b, c));

    EXPECT_EQ(Rcv().GetCalibrateType(0, 0, 0), 153);
    EXPECT_EQ(Rcv().GetCalibrateType(0, 3, 0), -1);
    const struct {
        int port, rcv;
        bool cali, gamut, blend;
    } rows[] = {{0, 0, true, true, false},
                {0, 1, true, false, true},
                {1, 0, false, false, false},
                {3, 0, false, false, false}};
    for (const auto& r : rows) {
        EXPECT_EQ(Rcv().GetRcvCalibrationEnable(0, r.port, r.rcv), r.cali) << r.port << r.rcv;
        EXPECT_EQ(Rcv().IsRcvSupportGamut(0, r.port, r.rcv), r.gamut) << r.port << r.rcv;
        EXPECT_EQ(Rcv().IsSupportBlendline(0, r.port, r.rcv), r.blend) << r.port << r.rcv;
    }
    std::istringstream names("45, English, Ambrovel\n46, English, Tarrin\n");
    Rcv().ProductNames().LoadFromStream(names);
    Rcv().ProductNames().SetLang(L"English");
    EXPECT_TRUE(Rcv().GetRcvInfoIsSupport(0, 3, 0, 46, false));
    EXPECT_TRUE(Rcv().GetRcvInfoIsSupport(0, 0, 1, 46, true));  // the card's bit
    EXPECT_FALSE(Rcv().GetRcvInfoIsSupport(0, 0, 0, 46, true));
    EXPECT_TRUE(Rcv().GetRcvInfoIsSupport(0, 0, 0, 45, true));  // by the model's name

    // A card reporting no temperature reads 0.
    EXPECT_FALSE(Rcv().IsRcvTemperatureValid(0, 1, 0));
    EXPECT_FLOAT_EQ(Rcv().GetRcvTemperature(0, 1, 0), 0.0f);
}

// The monitoring record's sensor flags by the card's type code: each row
// sets its flags and leaves the others as they were.
TEST_F(ReceiverStore, MonitoringFlagsByTypeCode) {
    enum { P1, P2, P3, P4, V1, V2, V3, V4, Hum, Smog, Door };
    const struct {
        uint32_t type;
        uint8_t board;
        std::vector<bool> flags;  // P1..P4, V1..V4, humidity, smoke, door
    } rows[] = {
        {25, 0, {true, true, true, false, false, false, true, false, false, true, true}},
        {95, 0, {true, true, true, false, false, false, true, false, false, true, true}},
        {35, 0, {true, true, true, true, true, true, true, true, false, true, true}},
        {107, 0, {true, true, true, true, true, true, true, true, false, true, true}},
        {101, 0, {true, true, true, false, true, true, true, true, false, true, true}},
        {50, 4, {true, true, true, false, true, true, true, false, true, false, false}},
        {50, 0, {false, false, true, false, false, false, true, false, false, true, true}},
        {60, 0, {false, false, true, false, false, false, true, false, false, true, true}},
    };
    for (const auto& row : rows) {
        Rcv().RemoveAllRcv();
        auto* card = Rec(0, 0, 0);
        card->cardType = row.type;
        card->monitorFlags = row.board;
        card->bHumidityInvalid = true;
        card->voltage3 = 11.5f;
        card->fan2Speed = 1200;
        card->bFan2Enable = true;
        card->powerFlags = 0x7C;  // every supply in order
        Rcv().AddReceiverInfo(card);
        SDetectReceiverData d;
        d.bPower3DataValid = d.bVoltage3DataValid = true;  // no row but 35/72/107 names these
        d.bSmogValid = d.bCabinetDoorValid = true;
        d.bConnnectNextRcv = true;
        Rcv().CopyDataToMonitor(0, d, false);
        EXPECT_EQ((std::vector<bool>{d.bPower1DataValid, d.bPower2DataValid, d.bPower3DataValid,
                                     d.bPower4DataValid, d.bVoltage1DataValid, d.bVoltage2DataValid,
                                     d.bVoltage3DataValid, d.bVoltage4DataValid, d.bHumidityValid,
                                     d.bSmogValid, d.bCabinetDoorValid}),
                  row.flags)
            << "type " << row.type << " board " << int(row.board);
        EXPECT_DOUBLE_EQ(d.voltage3Value, 11.5);
        EXPECT_EQ(d.fan2RSpeed, 1200);
        EXPECT_TRUE(d.bFan2Enable);
        EXPECT_FALSE(d.bPower1Error || d.bPower2Error || d.bPower3Error || d.bPower4Error ||
                     d.bPower5Error);
        EXPECT_TRUE(d.bConnnectNextRcv);
    }
}

// A cabinet whose pixels pass what the cards take in calibration is told,
// with the limit of the kind of calibration asked.
TEST_F(ReceiverStore, ACabinetAboveTheCalibrationLoadIsTold) {
    Senders(enSenderZ, 1, 4, 17);
    Cabinets(0, 1, 1, 512, 128);  // 65 536 pixels: exactly the chroma limit
    EXPECT_FALSE(Rcv().IsReceiverOver(0, true, false));
    Cabinets(0, 2, 1, 512, 256);  // 131 072 pixels
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(Rcv().IsReceiverOver(0, true, false));
    EXPECT_FALSE(Rcv().IsReceiverOver(0, false, false));  // 131 072 for brightness
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QString::fromUtf8("当前接收卡带载过大，色度校正最大支持接收卡带载65536。"));
    Cabinets(0, 3, 1, 513, 256);
    EXPECT_TRUE(Rcv().IsReceiverOver(0, false, true));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1],
              QString::fromUtf8("当前接收卡带载过大，亮度校正最大支持接收卡带载131072。"));
}

// A port backed up by another finds its cards there, counted from the far
// end; the backup port counts as holding the source's cabinets.
TEST_F(ReceiverStore, BackedUpPortsFindTheirCardsReversed) {
    Senders(enSenderZ, 1, 4, 17);
    Cabinets(0, 0, 3, 64, 64);
    CSender* sender = GetProjectData()->GetSender(0);
    CPort* backup = sender->GetPort(2);
    backup->m_bBackupDest = true;
    backup->m_backupSrcSenderId = sender->GetId();
    backup->m_backupSrcPortIndex = 0;
    Rcv().AddReceiverInfo(Rec(0, 2, 2));
    unsigned int s = 9;
    int p = 9, r = 9;
    ASSERT_TRUE(Rcv().MatchRightRcvInfoBefore(0, 0, 0, s, p, r));
    EXPECT_EQ((std::vector<int>{int(s), p, r}), (std::vector<int>{0, 2, 2}));
    EXPECT_FALSE(Rcv().MatchRightRcvInfoBefore(0, 0, 1, s, p, r));  // card 1 stands at 1
    EXPECT_EQ(Rcv().GetEndPortIndexWithRcv(0), 2);
}

}  // namespace
