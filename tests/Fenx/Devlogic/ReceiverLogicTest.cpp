// Receiver detection, connection read-back, the real-time connection worker
// and the per-receiver modes, against the recording engine.
#include <QThread>
#include <array>
#include <chrono>
#include <thread>

#include "CaliBlendlineLogic.h"
#include "CalibrationData.h"
#include "ConfigData.h"
#include "ProjectData.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SenderData.h"
#include "TileGroupSet.h"

using namespace devlogictest;

namespace {

class ReceiverLogic : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 2, 4, 40);
    }
    CRcvFakeOP& Op() { return RSet().ops; }
    CTileSet* Tiles(int s, int p) {
        return GetProjectData()->GetSender(s)->GetPort(p)->m_portProject.GetTileSet();
    }
};

// A full sender detection forgets the cards of ports that no longer have
// any and of senders no longer there; a single detection keeps them.
TEST_F(ReceiverLogic, SenderDetectionForgetsCardsOfPortsWithoutCards) {
    RSet().prc.z.records[0].portFlags[1] = 1;  // port 1 of sender 0 has cards
    RSet().prc.z.records[1].portFlags[0] = 1;
    Detected(0, 1, 2);
    Detected(0, 2, 1);
    Detected(1, 0, 1);
    Detected(7, 0, 1);  // no such sender
    ASSERT_EQ(g_pSenderLogic->DetectOneSender(0), RC_OK);
    EXPECT_EQ(Rcv().GetRcvCount(0xFFFFFFFFu, -1), 5);
    ASSERT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), RC_OK);
    EXPECT_EQ(Logic().GetRcvCount(0, 1), 2);
    EXPECT_EQ(Logic().GetRcvCount(0, 2), 0);
    EXPECT_EQ(Logic().GetRcvCount(1, 0), 1);
    EXPECT_EQ(Rcv().GetRcvCount(0xFFFFFFFFu, -1), 3);
}

TEST_F(ReceiverLogic, DetectionCopiesWhatTheEngineFound) {
    // The engine's detection leaves its cards in its list.
    bool detecting = false;
    Op().onDetect = [this, &detecting](uint32_t id, int port) {
        detecting = Logic().IsDetecting();
        if (id == 1 && port == 2) RSet().cards.cards = {Card(1, 2, 0), Card(1, 2, 1)};
    };
    // One sender whose detection found cards but failed on a port: the
    // failure, the cards found kept.
    Op().detectResult = 0xE0830050u;
    EXPECT_EQ(Logic().DetectPortReceiver(1, 2, nullptr), 0xE0830050u);
    EXPECT_EQ(Op().detections, (std::vector<std::pair<uint32_t, int>>{{1, 2}}));
    EXPECT_EQ(Logic().GetRcvCount(1, 2), 2);
    EXPECT_EQ(Logic().GetRcvCount(-1, -1), 2);
    EXPECT_TRUE(detecting) << "while the engine detects";
    EXPECT_FALSE(Logic().IsDetecting());
    // All senders: the detection's own code unless nothing was found.
    EXPECT_EQ(Logic().DetectPortReceiver(-1, -1, nullptr), 0xE0830050u);
    RSet().cards.cards.clear();
    Op().onDetect = nullptr;
    EXPECT_EQ(Logic().DetectPortReceiver(-1, -1, nullptr), 0xE083121Fu);
    EXPECT_EQ(Logic().DetectPortReceiver(0, 0, nullptr), 0xE083121Fu);
    // One card is enough.
    Op().detectResult = 0;
    Op().onDetect = [this](uint32_t id, int port) {
        if (id == 1 && port == 3) RSet().cards.cards = {Card(1, 3, 0)};
    };
    EXPECT_EQ(Logic().DetectPortReceiver(1, 3, nullptr), RC_OK);
    rcvEngine.current = -1;
    EXPECT_EQ(Logic().DetectPortReceiver(0, 0, nullptr), RC_BAD_ARGUMENT);
}

// With a dialog the engine detects in its worker: the dialog follows the
// detection record until it finishes and its code is the result; a start
// that failed is not waited for.
TEST_F(ReceiverLogic, DetectionWithADialogFollowsTheRecord) {
    RSet().cards.cards = {Card(1, 2, 0)};
    rcvEngine.polled = enTfQuickDetectRcv;
    rcvEngine.pollsLeft = 2;
    rcvEngine.value = 0.5f;
    rcvEngine.layoutRet = 0xE083123Bu;
    CFakeBar bar;
    EXPECT_EQ(Logic().DetectPortReceiver(-1, -1, &bar), 0xE083123Bu);
    EXPECT_EQ(bar.values, (std::vector<int>{50, 50}));
    EXPECT_EQ(rcvEngine.polls, 3);
    rcvEngine.polls = 0;
    rcvEngine.pollsLeft = 2;
    bar.values.clear();
    Op().detectResult = 0xE0830050u;
    EXPECT_EQ(Logic().DetectPortReceiver(-1, -1, &bar), 0xE0830050u);
    EXPECT_TRUE(bar.values.empty());
    EXPECT_EQ(rcvEngine.polls, 0);
}

TEST_F(ReceiverLogic, ModuleDetectionNeedsReceiversFirst) {
    EXPECT_EQ(Logic().DetectModule(0, 0, nullptr), RC_GENERAL_FAILURE);
    EXPECT_TRUE(Op().detections.empty());
    rcvEngine.current = -1;
    EXPECT_EQ(Logic().DetectModule(0, 0, nullptr), RC_GENERAL_FAILURE);
}

TEST_F(ReceiverLogic, ModuleEntriesInsideTheirCard) {
    // Cards of 128 x 64; entries {left, top, right, bottom, valid}.
    struct Case {
        const char* what;
        std::vector<std::array<int, 5>> entries;
        bool exists;
    } cases[] = {
        {"a valid module filling the card", {{0, 0, 128, 64, 1}}, true},
        {"present but not valid", {{0, 0, 64, 32, 0}}, false},
        {"past the card's right edge", {{64, 0, 129, 32, 1}}, false},
        {"past its bottom", {{0, 32, 64, 65, 1}}, false},
        {"a negative corner", {{-1, 0, 32, 32, 1}}, false},
        {"no width", {{10, 0, 10, 32, 1}}, false},
        {"no height", {{0, 20, 32, 20, 1}}, false},
        {"a bad entry before a good one", {{0, 0, 200, 32, 1}, {0, 32, 64, 64, 1}}, true},
        {"no entries", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RSet().cards.modules.clear();
        RSet().cards.AddModules(1, 2, 0, 128, 64, c.entries);
        EXPECT_EQ(Logic().IsModuleExist(1, 2, 0), c.exists);
        EXPECT_EQ(Logic().FindValidModule(1, 2), c.exists);
        EXPECT_EQ(Logic().FindValidModule(-1, -1), c.exists);
        EXPECT_EQ(Logic().FindValidModule(1, 255), c.exists) << "255 is every port";
        EXPECT_FALSE(Logic().IsModuleExist(1, 2, 1)) << "a card without a record";
        EXPECT_FALSE(Logic().FindValidModule(0, -1)) << "another sender";
        EXPECT_FALSE(Logic().FindValidModule(1, 3)) << "another port";
    }
    // Ports beyond the engine's port count of the sender are not looked at;
    // below it they are, though the store counts fewer.
    RSet().cards.modules.clear();
    RSet().cards.AddModules(1, 4, 0, 128, 64, {{0, 0, 64, 64, 1}});
    EXPECT_FALSE(Logic().FindValidModule(1, -1));
    EXPECT_TRUE(Logic().IsModuleExist(1, 4, 0));
    RSet().prc.z.records[1].portCount = 8;
    EXPECT_TRUE(Logic().FindValidModule(1, -1));
    EXPECT_EQ(g_pSenderLogic->GetPortCount(1), 4);
    RSet().prc.z.records[1].portCount = 4;
    // The second card of a port counts too.
    RSet().cards.modules.clear();
    RSet().cards.AddModules(1, 2, 0, 128, 64, {});
    RSet().cards.AddModules(1, 2, 1, 128, 64, {{0, 0, 64, 64, 1}});
    EXPECT_TRUE(Logic().FindValidModule(1, 2));
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_FALSE(Logic().FindValidModule(1, 2)) << "demo mode";
    EXPECT_FALSE(Logic().IsModuleExist(1, 2, 1));
    GetProjectData()->SetDemoModeEnable(false);
}

TEST_F(ReceiverLogic, ModuleDetectionAsksEveryMatchingPortThenLooksForAValidModule) {
    Detected(0, 0, 1);
    ASSERT_EQ(Logic().GetRcvCount(0, 0), 1);
    EXPECT_EQ(Logic().DetectModule(0, -1, nullptr), RC_GENERAL_FAILURE) << "no module records";
    EXPECT_EQ(Op().moduleDetections,
              (std::vector<std::pair<uint32_t, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(Op().moduleModes, 0) << "a zeroed record asking for detection";
    RSet().cards.AddModules(0, 3, 0, 128, 64, {{0, 0, 64, 64, 1}});
    Op().moduleDetections.clear();
    EXPECT_EQ(Logic().DetectModule(0, 3, nullptr), RC_GENERAL_FAILURE) << "no receiver there";
    EXPECT_TRUE(Op().moduleDetections.empty());
    Detected(0, 3, 1);
    CFakeBar bar;
    bar.watcher.rangeBegin = 0;
    bar.watcher.rangeEnd = 100;
    EXPECT_EQ(Logic().DetectModule(0, 3, &bar), RC_OK);
    EXPECT_EQ(Op().moduleDetections, (std::vector<std::pair<uint32_t, int>>{{0, 3}}));
    EXPECT_EQ(bar.watcher.rangeBegin, 0) << "the dialog's range is given back";
    EXPECT_EQ(bar.watcher.rangeEnd, 100);
    // A sender no longer online is not asked.
    Store().DeleteSenderInfo(1);
    Op().moduleDetections.clear();
    Logic().DetectModule(-1, 0, nullptr);
    EXPECT_EQ(Op().moduleDetections, (std::vector<std::pair<uint32_t, int>>{{0, 0}}));
}

// A module detection starts from no valid module: one that finds none, or
// stops for want of receivers, leaves no earlier module counted as found.
TEST_F(ReceiverLogic, ModuleDetectionForgetsAnEarlierValidModule) {
    CCalibrationData* data = g_pCaliBlendlineLogic->GetCalibrationData();
    data->SetMoudleValid(true);
    EXPECT_EQ(Logic().DetectModule(0, 0, nullptr), RC_GENERAL_FAILURE);
    EXPECT_FALSE(data->IsMoudleValid()) << "no receivers";
    Detected(0, 0, 1);
    RSet().cards.AddModules(0, 0, 0, 128, 64, {{0, 0, 64, 64, 1}});
    EXPECT_EQ(Logic().DetectModule(0, 0, nullptr), RC_OK);
    EXPECT_TRUE(data->IsMoudleValid());
    RSet().cards.modules.clear();
    EXPECT_EQ(Logic().DetectModule(0, 0, nullptr), RC_GENERAL_FAILURE);
    EXPECT_FALSE(data->IsMoudleValid()) << "no module this time";
}

// The dialog's range is shared out over the ports asked: one sender's four
// ports in 10 to 20 take 2.5 each, truncated; every sender's ports (two
// senders of four) 12.5 each of 0 to 100.
TEST_F(ReceiverLogic, ModuleDetectionSharesTheDialogsRangeOverThePorts) {
    Detected(0, 0, 1);
    CFakeBar bar;
    std::vector<std::pair<int, int>> ranges;
    Op().onModuleDetect = [&](uint32_t, int) {
        ranges.push_back({bar.watcher.rangeBegin, bar.watcher.rangeEnd});
    };
    bar.watcher.rangeBegin = 10;
    bar.watcher.rangeEnd = 20;
    Logic().DetectModule(0, -1, &bar);
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{10, 12}, {12, 15}, {15, 17}, {17, 20}}));
    ranges.clear();
    bar.watcher.rangeBegin = 0;
    bar.watcher.rangeEnd = 100;
    Logic().DetectModule(-1, -1, &bar);
    EXPECT_EQ(ranges,
              (std::vector<std::pair<int, int>>{
                  {0, 12}, {12, 25}, {25, 37}, {37, 50}, {50, 62}, {62, 75}, {75, 87}, {87, 100}}));
}

TEST_F(ReceiverLogic, UnderMonitoringTheBackupPortIsDetectedOnlyWhenCardsAreMissing) {
    monitor->monitoring = true;
    GetProjectData()->GetSender(0)->GetPort(1)->SetBeBackupDest(
        GetProjectData()->GetSender(0)->GetId(), 0);
    Cabinets(0, 0, 2, 64, 32);
    Tiles(0, 0)->TileSetNormalization();
    RSet().cards.cards = {Card(0, 0, 0), Card(0, 0, 1)};  // both cards answer on port 0
    Logic().DetectPortReceiver(-1, -1, nullptr);
    auto has = [&](uint32_t id, int port) {
        for (auto& d : Op().detections)
            if (d.first == id && d.second == port) return true;
        return false;
    };
    EXPECT_TRUE(has(0, 0));
    EXPECT_FALSE(has(0, 1));  // the pair is detected through its main port
    Op().detections.clear();
    RSet().cards.cards = {Card(0, 0, 0)};  // one card missing: the backup side too
    Logic().DetectPortReceiver(-1, -1, nullptr);
    EXPECT_TRUE(has(0, 0));
    EXPECT_TRUE(has(0, 1));
}

// Under monitoring the Z models with fibre backups (35, 44, 59, 68) detect an
// unpaired port's backup at port + 20 when cards are missing; others do not.
TEST_F(ReceiverLogic, UnderMonitoringFibreZModelsAskTheBackupTwentyPortsOn) {
    monitor->monitoring = true;
    Cabinets(0, 0, 2, 64, 32);
    Tiles(0, 0)->TileSetNormalization();
    RSet().cards.cards = {Card(0, 0, 0)};  // one card missing
    for (const auto& c :
         {std::make_pair(35u, true), std::make_pair(44u, true), std::make_pair(59u, true),
          std::make_pair(68u, true), std::make_pair(40u, false), std::make_pair(46u, false)}) {
        SCOPED_TRACE(c.first);
        Store().GetNewSenderInfoById(0)->senderType = c.first;
        Op().detections.clear();
        Logic().DetectPortReceiver(-1, -1, nullptr);
        const auto& d = Op().detections;
        EXPECT_NE(std::find(d.begin(), d.end(), std::make_pair(0u, 0)), d.end());
        EXPECT_EQ(std::find(d.begin(), d.end(), std::make_pair(0u, 20)) != d.end(), c.second);
    }
}

// Under monitoring a video processor's backups lie by model: a Yarrowin
// with fibres and a 135 output board 80 ports on; others have none (a
// Trevassin's fixed backup is not reported, whatever the record's flag
// holds). They are asked only
// when the main port shows fewer cards than the project places on it.
TEST_F(CReceiverFixture, UnderMonitoringVideoProcessorsAskTheirBackupsByModel) {
    struct SCase {
        const char* what;
        uint32_t type;
        bool fixedFlag;
        int boardType;
        int backup;  // port asked after port 0, or -1
        int fibres = 2;
    } cases[] = {
        {"Trevassin with the flag", 0x2000B, true, 0, -1},
        {"Trevassin without it", 0x2000B, false, 0, -1},
        {"Trevassin without fibres", 0x2000B, true, 0, -1, 0},
        {"Yarrowin with a 135 board", 0x20002, false, 135, 80},
        {"Yarrowin with a 128 board", 0x20002, false, 128, -1},
        {"another model", 0x20005, true, 135, -1},
    };
    RSet().prc.prcClass = enProcessorV;
    RSet().prc.count = 1;
    AddProjectSenders(1, 4);
    GetProjectData()->GetSender(0)->SetIndex(0);
    Cabinets(0, 0, 2, 64, 32);
    GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet()->TileSetNormalization();
    monitor->monitoring = true;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SProcessorVInfo v = VRecord(0, c.type);
        v.portCount = 8;  // halved by the store where the backup is fixed
        v.fiberCount = c.fibres;
        v.fixedBackup = c.fixedFlag;
        v.boardCount = 1;
        v.boards[0].present = 1;
        v.boards[0].boardClass = 5;
        v.boards[0].boardType = c.boardType;
        RSet().prc.v.records = {v};
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        for (const int found : {2, 1}) {
            RSet().cards.cards.clear();
            for (int k = 0; k < found; ++k) RSet().cards.cards.push_back(Card(0, 0, k));
            RSet().ops.detections.clear();
            Logic().DetectPortReceiver(-1, -1, nullptr);
            const auto& d = RSet().ops.detections;
            ASSERT_FALSE(d.empty());
            EXPECT_EQ(d.front(), std::make_pair(0u, 0));
            const bool asked = d.size() > 1 && d[1] != std::make_pair(0u, 1);
            EXPECT_EQ(asked, found < 2 && c.backup >= 0) << found << " cards";
            if (asked) {
                EXPECT_EQ(d[1], std::make_pair(0u, c.backup));
            }
        }
    }
}

// A fibre Z model's main/backup pair: the backup port is not asked on its
// own; the main port's partner is the backup port's fibre twin, 20 on.
TEST_F(ReceiverLogic, UnderMonitoringAFibreZPairAsksTheBackupsTwin) {
    monitor->monitoring = true;
    Store().GetNewSenderInfoById(0)->senderType = 35;
    GetProjectData()->GetSender(0)->GetPort(1)->SetBeBackupDest(
        GetProjectData()->GetSender(0)->GetId(), 0);
    Cabinets(0, 0, 2, 64, 32);
    Tiles(0, 0)->TileSetNormalization();
    RSet().cards.cards = {Card(0, 0, 0)};  // one card missing
    Logic().DetectPortReceiver(-1, -1, nullptr);
    const auto& d = Op().detections;
    auto has = [&](int port) {
        return std::find(d.begin(), d.end(), std::make_pair(0u, port)) != d.end();
    };
    EXPECT_TRUE(has(0));
    EXPECT_TRUE(has(21));
    EXPECT_FALSE(has(1));
    EXPECT_FALSE(has(20));
}

// Senders of a star network are their addresses to the stores and the
// engine: queries take the sender's index, the card list's sender comes
// back as an index, and a cable-error reset reaches the engine by address.
TEST_F(CReceiverFixture, QueriesAndResetsTurnIndexesIntoAddresses) {
    const uint32_t first = 1u | 10u << 24, second = 2u | 10u << 24;  // 1.0.0.10, 2.0.0.10
    RSet().prc.prcClass = enSenderZ;
    RSet().prc.count = 2;
    RSet().cnnt = enCnntUDPStarNet;
    for (uint32_t ip : {second, first}) {
        SNewSenderCardInfo r = ZRecord(ip, 40);
        r.outputPortCount = 4;
        RSet().prc.z.records.push_back(r);
    }
    AddProjectSenders(2, 4);
    for (int i = 0; i < 2; ++i) GetProjectData()->GetSender(i)->SetIndex(i);
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    ASSERT_EQ(GetRuntimeData()->GetSenderIDbyIndex(1, false), second) << "sorted by address";
    Detected(second, 3, 2);
    EXPECT_EQ(Logic().GetRcvCount(1, 3), 2);
    EXPECT_EQ(Logic().GetRcvCount(0, 3), 0);
    EXPECT_TRUE(Logic().IsRcvExist(1, 3, 1));
    EXPECT_EQ(Logic().GetRcvFromScIndex(0), 1);
    EXPECT_EQ(Logic().GetRcvFromPortIndex(0), 3);
    RSet().ops.resetResult = 0xE0830050u;
    EXPECT_EQ(Logic().ClearRcvCableError(1, 3, 1), 0xE0830050u);
    EXPECT_EQ(RSet().ops.resets, (std::vector<std::pair<uint32_t, int>>{{second, 3}}));
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(Logic().ClearRcvCableError(1, 3, 1), RC_OK);
    EXPECT_EQ(RSet().ops.resets.size(), 1u) << "demo mode reaches no engine";
    GetProjectData()->SetDemoModeEnable(false);
    rcvEngine.current = -1;
    EXPECT_EQ(Logic().ClearRcvCableError(1, 3, 1), RC_BAD_ARGUMENT);
    EXPECT_EQ(RSet().ops.resets.size(), 1u);
}

// The engine's interfaces follow the set's class: without the family's
// operations, or for a class of no family, nothing reaches the engine.
TEST_F(CReceiverFixture, InterfacesFollowTheSetsClass) {
    AddProjectSenders(1, 4);
    const struct {
        int prcClass;
        bool vop;
        uint32_t want;
    } cases[] = {
        {enProcessorV, true, RC_OK},
        {enProcessorV, false, RC_BAD_ARGUMENT},
        {3, true, RC_BAD_ARGUMENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prcClass);
        RSet().prc.prcClass = c.prcClass;
        RSet().rop.prc.withVOP = c.vop;
        EXPECT_EQ(Logic().ClearRcvCableError(0, 0, 0), c.want);
    }
    EXPECT_EQ(RSet().ops.resets.size(), 1u);
}

// The engine is told what a detection is for: 11 under monitoring, 24 on
// the soft-edge page, 10 otherwise, with room for 10240 cards.
TEST_F(ReceiverLogic, EachDetectionNamesItsPurpose) {
    Cabinets(0, 0, 1, 64, 32);
    RSet().cards.cards = {Card(0, 0, 0)};
    GetRuntimeData()->SetCurInterfaceDlg(enBlendlineDlg);
    monitor->monitoring = true;
    Logic().DetectPortReceiver(-1, -1, nullptr);
    ASSERT_FALSE(Op().purposes.empty());
    EXPECT_EQ(Op().purposes.front(), std::make_pair(11, 10240)) << "monitoring, any page";
    monitor->monitoring = false;
    Op().purposes.clear();
    GetRuntimeData()->SetCurInterfaceDlg(enDeviceInfoDlg);
    Logic().DetectPortReceiver(0, 0, nullptr);
    GetRuntimeData()->SetCurInterfaceDlg(enBlendlineDlg);
    Logic().DetectPortReceiver(0, 0, nullptr);
    EXPECT_EQ(Op().purposes, (std::vector<std::pair<int, int>>{{10, 10240}, {24, 10240}}));
}

struct CAsk : IAskRet {
    int button;
    int asked = 0;
    explicit CAsk(int b) : button(b) {}
    int AskForLockPort() override {
        ++asked;
        return button;
    }
};

TEST_F(ReceiverLogic, ReadBackMakesCabinetsAndKeepsLockedPortsWhenAsked) {
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, 0, 0, 0, 128, 64)));
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, 1, 128, 0, 128, 64)));
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 1, 0, 0, 64, 96, 48)));
    Cabinets(0, 2, 1, 64, 64);
    GetProjectData()->GetSender(0)->GetPort(2)->SetFlagLock(true);
    CAsk keep(CMB_No);
    ASSERT_EQ(Logic().ReadbackConnection(0, -1, &keep), RC_OK);
    EXPECT_EQ(keep.asked, 1);
    ASSERT_EQ(Tiles(0, 0)->GetCount(), 2);
    EXPECT_EQ(Tiles(0, 0)->GetTile(1)->GetX(), 128);
    EXPECT_EQ(Tiles(0, 0)->GetTile(1)->GetConnectionIndex(), 1);
    EXPECT_EQ(Tiles(0, 0)->GetTile(0)->GetType(), MD5_CUSTOM);
    EXPECT_EQ(GetProjectData()
                  ->GetSender(0)
                  ->GetPort(0)
                  ->m_portProject.GetTileGroupSet()
                  ->GetDirectCount(),
              1);
    ASSERT_EQ(Tiles(0, 1)->GetCount(), 1);  // one card: one cabinet, no group
    EXPECT_EQ(Tiles(0, 1)->GetTile(0)->GetWidth(), 96);
    EXPECT_EQ(GetProjectData()
                  ->GetSender(0)
                  ->GetPort(1)
                  ->m_portProject.GetTileGroupSet()
                  ->GetDirectCount(),
              0);
    EXPECT_EQ(Tiles(0, 2)->GetCount(), 1);  // locked and kept
    // Only the locked port left and kept: still 0; nothing at all: no receiver.
    CAsk again(CMB_No);
    EXPECT_EQ(Logic().ReadbackConnection(0, 2, &again), RC_OK);
    EXPECT_EQ(Logic().ReadbackConnection(0, 2, nullptr), RC_OK);  // nobody to ask: kept
    EXPECT_EQ(Tiles(0, 2)->GetCount(), 1);
    CAsk overwrite(CMB_Yes);
    EXPECT_EQ(Logic().ReadbackConnection(0, 2, &overwrite), 0xE083121Fu);  // no cards there
    EXPECT_EQ(Tiles(0, 2)->GetCount(), 0);
    EXPECT_EQ(Logic().ReadbackConnection(1, -1, nullptr), 0xE083121Fu);
}

TEST_F(ReceiverLogic, ReadBackTakesFixedBackupCardsLastFirst) {
    RSet().prc.z.records.clear();
    GetProjectData()->DeleteAllSender();
    Senders(enSenderZ, 1, 4, 44);
    const int n = g_pSenderLogic->GetPortCount(0);
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, n + 1, 0, 0, 0)));
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, n + 1, 1, 64, 0)));
    ASSERT_EQ(Logic().ReadbackConnection(0, 1, nullptr), RC_OK);
    ASSERT_EQ(Tiles(0, 1)->GetCount(), 2);
    EXPECT_EQ(Tiles(0, 1)->GetTile(0)->GetX(), 64);  // the backup's last card first
    EXPECT_EQ(Tiles(0, 1)->GetTile(1)->GetX(), 0);
}

// Cabinets sit at the card's place plus the port's offset; a lone card of
// the backup port is read from there, and the port's backup flag is cleared.
TEST_F(ReceiverLogic, ReadBackPlacesCardsAtThePortsOffset) {
    RSet().prc.z.records.clear();
    GetProjectData()->DeleteAllSender();
    Senders(enSenderZ, 1, 4, 44);
    RSet().prc.z.records[0].portAreas[1] = SZPortArea{100, 50, 256, 64};
    RSet().prc.z.records[0].portAreas[2] = SZPortArea{300, 7, 128, 64};
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    const int n = g_pSenderLogic->GetPortCount(0);
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 1, 0, 0, 0)));
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 1, 1, 128, 0)));
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, n + 2, 0, 10, 20, 96, 48)));
    GetProjectData()->GetSender(0)->GetPort(2)->m_bBackupDest = true;
    GetProjectData()->GetSender(0)->SetRecentPortIndex(3);
    ASSERT_EQ(Logic().ReadbackConnection(0, -1, nullptr), RC_OK);
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetRecentPortIndex(), 3) << "the user's port kept";
    ASSERT_EQ(Tiles(0, 1)->GetCount(), 2);
    EXPECT_EQ(Tiles(0, 1)->GetTile(1)->GetX(), 228);
    EXPECT_EQ(Tiles(0, 1)->GetTile(1)->GetY(), 50);
    ASSERT_EQ(Tiles(0, 2)->GetCount(), 1);
    EXPECT_EQ(Tiles(0, 2)->GetTile(0)->GetX(), 310);
    EXPECT_EQ(Tiles(0, 2)->GetTile(0)->GetY(), 27);
    EXPECT_EQ(Tiles(0, 2)->GetTile(0)->GetWidth(), 96);
    EXPECT_FALSE(GetProjectData()->GetSender(0)->GetPort(2)->m_bBackupDest);
}

// The engine's layout hand-over blocks until the test lets it go.
struct SGate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    int entered = 0;
    void Enter() {
        std::unique_lock<std::mutex> l(m);
        ++entered;
        cv.notify_all();
        cv.wait(l, [&] { return open; });
    }
    bool WaitEntered(int n) {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(5), [&] { return entered >= n; });
    }
    void Open() {
        std::lock_guard<std::mutex> l(m);
        open = true;
        cv.notify_all();
    }
};

class RealTimeConnection : public ReceiverLogic {
public:
    void SetUp() override {
        ReceiverLogic::SetUp();
        GetConfigData()->SetSendAfterMofify(true);
        Cabinets(0, 0, 3, 64, 32);
        Detected(0, 0, 3);
        GetProjectData()->SetCurrentSender(0);
        Op().duringLayout = [this] { gate.Enter(); };
    }
    void TearDown() override {
        gate.Open();
        Logic().RealConnectionEnable(false);
        GetConfigData()->SetSendAfterMofify(false);
        ReceiverLogic::TearDown();
    }
    SGate gate;
};

TEST_F(RealTimeConnection, EditsDuringASendFoldIntoOneMoreSend) {
    ASSERT_TRUE(Logic().RealConnectionEnable(true));
    ASSERT_TRUE(gate.WaitEntered(1));
    EXPECT_TRUE(Logic().IsRealtimeCnntSending());
    for (int i = 0; i < 3; ++i) Logic().RealConnectionEnable(true);
    gate.Open();
    for (int i = 0; i < 300 && Logic().IsRealtimeCnntSending(); ++i) QThread::msleep(10);
    EXPECT_FALSE(Logic().IsRealtimeCnntSending());
    ASSERT_EQ(Op().layouts.size(), 2u);
    EXPECT_TRUE(Op().layouts[1].param.bSendOnly);
    EXPECT_EQ(Op().layouts[1].regions.size(), 3u);
}

TEST_F(RealTimeConnection, TheWorkerSendsItsCopyNotTheCabinetsBeingEdited) {
    ASSERT_TRUE(Logic().RealConnectionEnable(true));
    ASSERT_TRUE(gate.WaitEntered(1));
    Tiles(0, 0)->DeleteAllTiles();  // the page edits while the worker sends
    Cabinets(0, 0, 1, 64, 32);
    gate.Open();
    for (int i = 0; i < 300 && Logic().IsRealtimeCnntSending(); ++i) QThread::msleep(10);
    ASSERT_EQ(Op().layouts.size(), 1u);
    EXPECT_EQ(Op().layouts[0].regions.size(), 3u);
}

TEST_F(RealTimeConnection, DisablingWaitsASecondThenEmptiesTheQueue) {
    ASSERT_TRUE(Logic().RealConnectionEnable(true));
    ASSERT_TRUE(gate.WaitEntered(1));
    Logic().RealConnectionEnable(true);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Logic().RealConnectionEnable(false));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    gate.Open();
    for (int i = 0; i < 300 && Logic().IsRealtimeCnntSending(); ++i) QThread::msleep(10);
    EXPECT_EQ(Op().layouts.size(), 1u);  // the queued request went with the queue
}

// A disable that gives up waiting while a slow send still runs, then the
// next edit: the worker still finishing its send takes that edit.
TEST_F(RealTimeConnection, AnEditAfterADisableDuringASlowSendIsStillSent) {
    ASSERT_TRUE(Logic().RealConnectionEnable(true));
    ASSERT_TRUE(gate.WaitEntered(1));
    EXPECT_TRUE(Logic().RealConnectionEnable(false));
    ASSERT_TRUE(Logic().RealConnectionEnable(true));
    EXPECT_TRUE(Logic().IsRealtimeCnntSending());
    gate.Open();
    for (int i = 0; i < 300 && Op().layouts.size() < 2; ++i) QThread::msleep(10);
    for (int i = 0; i < 300 && Logic().IsRealtimeCnntSending(); ++i) QThread::msleep(10);
    EXPECT_FALSE(Logic().IsRealtimeCnntSending());
    ASSERT_EQ(Op().layouts.size(), 2u);
    EXPECT_TRUE(Op().layouts[1].param.bSendOnly);
    // The task keeps running for the edits after it.
    ASSERT_TRUE(Logic().RealConnectionEnable(true));
    for (int i = 0; i < 300 && Op().layouts.size() < 3; ++i) QThread::msleep(10);
    EXPECT_EQ(Op().layouts.size(), 3u);
}

// The worker sends on the logic object: its destruction waits for the send
// in progress to end, even beyond the one-second wait, instead of leaving
// the worker on freed state.
TEST_F(RealTimeConnection, TheLogicOutlivesASendInProgress) {
    ASSERT_TRUE(Logic().RealConnectionEnable(true));
    ASSERT_TRUE(gate.WaitEntered(1));
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1300));
        gate.Open();
    });
    const auto start = std::chrono::steady_clock::now();
    delete g_pReceiverLogic;
    const auto took = std::chrono::steady_clock::now() - start;
    g_pReceiverLogic = new CReceiverLogic;
    opener.join();
    EXPECT_GE(took, std::chrono::milliseconds(1250));
    EXPECT_EQ(Op().layouts.size(), 1u);
}

// The sender detections read the senders only once the real-time send to
// them is done: each waits for the send in progress.
TEST_F(RealTimeConnection, SenderDetectionsWaitForTheSendInProgress) {
    RSet().prc.z.records[0].portFlags[0] = 1;  // the cards sent stay after a detection
    auto* sender = static_cast<CSenderLogic*>(g_pSenderLogic);
    int sleeps = 0;
    sender->SetDetectSleep([&](int ms) {
        ++sleeps;
        gate.Open();  // the worker ends its send while the detection waits
        QThread::msleep(unsigned(ms));
    });
    const struct {
        const char* name;
        std::function<void()> detect;
    } detections[] = {
        {"all senders", [] { g_pSenderLogic->DetectAllSender(nullptr, false); }},
        {"one sender", [] { g_pSenderLogic->DetectOneSender(1); }},
        {"parts of a processor",
         [] { g_pSenderLogic->DetectSpecialSenderInfo(1, EnPrcVDetectFlag(6), 0); }},
    };
    int sends = 0;
    for (const auto& d : detections) {
        SCOPED_TRACE(d.name);
        {
            std::lock_guard<std::mutex> l(gate.m);
            gate.open = false;
        }
        sleeps = 0;
        ASSERT_TRUE(Logic().RealConnectionEnable(true));
        ASSERT_TRUE(gate.WaitEntered(++sends));
        d.detect();
        EXPECT_GT(sleeps, 0);
        EXPECT_FALSE(Logic().IsRealtimeCnntSending()) << "the send ended before the detection";
        gate.Open();
        for (int i = 0; i < 300 && Logic().IsRealtimeCnntSending(); ++i) QThread::msleep(10);
    }
    sender->SetDetectSleep(nullptr);
}

TEST_F(RealTimeConnection, NothingIsQueuedWithTheSettingOff) {
    GetConfigData()->SetSendAfterMofify(false);
    EXPECT_TRUE(Logic().RealConnectionEnable(true));
    QThread::msleep(50);
    EXPECT_FALSE(Logic().IsRealtimeCnntSending());
    EXPECT_TRUE(Op().layouts.empty());
}

TEST_F(ReceiverLogic, ModesMirrorIntoTheCardRecords) {
    Detected(0, 0, 2);
    Detected(1, 0, 1);
    EXPECT_EQ(Logic().SetSingleRcvLedLightTurnOn(0, 0, -1, false), RC_OK);
    EXPECT_EQ(Op().writes, (std::vector<std::vector<int>>{{0, 0, -1, 1}}));  // 1: light off
    EXPECT_EQ(Rcv().GetReceiverInfo(0, 0, 0)->lightFlags, 1);
    EXPECT_EQ(Rcv().GetReceiverInfo(0, 0, 1)->lightFlags, 1);
    EXPECT_EQ(Rcv().GetReceiverInfo(1, 0, 0)->lightFlags, 0);  // another sender
    EXPECT_EQ(Logic().SetSingleRcvLedLightTurnOn(0, 0, 1, true), RC_OK);
    EXPECT_EQ(Rcv().GetReceiverInfo(0, 0, 1)->lightFlags, 0);

    Op().eepromByte = 1;
    EXPECT_EQ(Logic().GetRcvCoefSource(0, 0, 1), RC_OK);
    EXPECT_TRUE(Logic().IsCoefFromModule());
    EXPECT_EQ(Op().eepromAddresses.back(), 75u);
    Op().eepromByte = 2;
    EXPECT_EQ(Logic().GetRcvCoefSource(0, 0, 1), RC_OK);
    EXPECT_FALSE(Logic().IsCoefFromModule());  // only a 1 means the module
    Op().eepromResult = 0xE0830040u;
    Op().eepromByte = 1;
    EXPECT_EQ(Logic().GetRcvCoefSource(0, 0, 1), 0xE0830040u);
    EXPECT_FALSE(Logic().IsCoefFromModule());
    EXPECT_EQ(Logic().GetRcvCoefSource(-1, 0, 1), RC_NULL_OUTPUT);

    Op().eepromResult = 0;
    EXPECT_EQ(Logic().RcvSingleGetBlendlineEnable(0, 0, 0), RC_NO_FIELD);  // no soft edge
    Rcv().GetReceiverInfo(0, 0, 0)->featureFlags = 0x02;
    Op().eepromByte = 2;
    EXPECT_EQ(Logic().RcvSingleGetBlendlineEnable(0, 0, 0), RC_OK);
    EXPECT_TRUE(Logic().GetBlendlineEnable());
    EXPECT_EQ(Op().eepromAddresses.back(), 76u);
}

TEST_F(ReceiverLogic, SortMarkingIsSentOnceAndRefusalsAreExplained) {
    EXPECT_TRUE(Logic().EepromSortEnable(1, 2, true, nullptr));
    EXPECT_TRUE(Logic().EepromSortEnable(1, 2, true, nullptr));  // the same: nothing sent
    EXPECT_EQ(Op().writes, (std::vector<std::vector<int>>{{1, 2, -1, 1}}));
    EXPECT_TRUE(texts.empty());
    // A new marking releases the old one first, for every card.
    Op().markResult = 0xE083121Fu;
    EXPECT_FALSE(Logic().EepromSortEnable(0, 0, true, nullptr));
    EXPECT_EQ(Op().writes.size(), 3u);
    EXPECT_EQ(Op().writes[1], (std::vector<int>{-1, -1, -1, 0}));
    EXPECT_EQ(texts, (std::vector<QString>{"没有探测到接收卡。"}));
    int s = 5, p = 5;
    bool on = true;
    GetRuntimeData()->GetEepromSort(s, p, on);
    EXPECT_FALSE(on);
    // Switching off what is already off sends nothing either.
    Op().writes.clear();
    GetRuntimeData()->SetEepromSort(1, 2, false);
    EXPECT_TRUE(Logic().EepromSortEnable(1, 2, false, nullptr));
    EXPECT_TRUE(Op().writes.empty());
}

// Soft edge on is written as 2 and mirrored into bit 0 of the matching
// cards; the low-brightness switch then reloads every card of every sender.
TEST_F(ReceiverLogic, SoftEdgeAndLowBrightnessSwitches) {
    Detected(0, 1, 2);
    EXPECT_EQ(Logic().SetSingleRcvBlendlineEnable(0, 1, 1, true), RC_OK);
    EXPECT_EQ(Op().writes, (std::vector<std::vector<int>>{{0, 1, 1, 2}}));
    EXPECT_EQ(Rcv().GetReceiverInfo(0, 1, 1)->seamEnableFlags & 1, 1);
    EXPECT_EQ(Rcv().GetReceiverInfo(0, 1, 0)->seamEnableFlags & 1, 0);
    EXPECT_EQ(Logic().SetSingleRcvLowBrightEnable(0, 1, 1, true), RC_OK);
    EXPECT_EQ(Op().writes.back(), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(Op().reloads, (std::vector<int>{-1}));
}

// One position marking at a time: a new one first clears the old one's port;
// with borderless beacons (2) the value carries 2, and a request equal to the
// stored one, beacon flag included, sends nothing.
TEST_F(ReceiverLogic, PositionMarkingReleasesTheOldOneFirst) {
    GetConfigData()->SetBeaconNoBorder(2);
    EXPECT_TRUE(Logic().EepromDemarcateEnable(1, 2, 3, true));
    EXPECT_EQ(Op().writes, (std::vector<std::vector<int>>{{1, 2, 3, 3}}));
    EXPECT_TRUE(Logic().EepromDemarcateEnable(0, 1, 0, true));
    EXPECT_EQ(Op().writes,
              (std::vector<std::vector<int>>{{1, 2, 3, 3}, {1, 2, -1, 0}, {0, 1, 0, 3}}));
    EXPECT_TRUE(Logic().EepromDemarcateRelease(false, 0, 0));
    EXPECT_EQ(Op().writes.back(), (std::vector<int>{0, 1, -1, 0}));
    int s = -1, p = -1, r = -1;
    bool on = true, beacon = false;
    GetRuntimeData()->GetEepromDemarcate(s, p, r, on, beacon);
    EXPECT_FALSE(on);
    EXPECT_EQ((std::vector<int>{s, p, r}), (std::vector<int>{0, 1, 0})) << "the position stays";
    EXPECT_FALSE(Logic().EepromDemarcateRelease(false, 0, 0)) << "nothing active";
    EXPECT_TRUE(Logic().EepromDemarcateRelease(true, 1, 3));
    EXPECT_EQ(Op().writes.back(), (std::vector<int>{1, 3, 0xFFFF, 0}));

    // The stored beacon flag (true) equals "not borderless" with mode 1.
    GetConfigData()->SetBeaconNoBorder(1);
    GetRuntimeData()->SetEepromDemarcate(1, 0, 1, true, true);
    Op().writes.clear();
    EXPECT_FALSE(Logic().EepromDemarcateEnable(1, 0, 1, true));
    GetRuntimeData()->SetEepromDemarcate(1, 0, 1, false, true);
    EXPECT_FALSE(Logic().EepromDemarcateEnable(1, 0, 1, false));
    EXPECT_TRUE(Op().writes.empty());
}

// The coefficient source is written, the cards reload every parameter and,
// when asked, their brightness coefficients; the store then follows.
TEST_F(ReceiverLogic, CoefficientSourceIsWrittenThenReloaded) {
    EXPECT_EQ(Logic().SetRcvCoefSource(1, 2, 3, true, false, nullptr), RC_OK);
    EXPECT_EQ(Op().writes, (std::vector<std::vector<int>>{{1, 2, 3, 1}}));
    EXPECT_EQ(Op().reloads, (std::vector<int>{-1}));
    EXPECT_TRUE(Op().brightReloads.empty());
    EXPECT_TRUE(Logic().IsCoefFromModule());
    EXPECT_EQ(Logic().SetRcvCoefSource(1, 2, 3, false, true, nullptr), RC_OK);
    EXPECT_EQ(Op().brightReloads, (std::vector<std::pair<uint32_t, int>>{{1u, 2}}));
    EXPECT_FALSE(Logic().IsCoefFromModule());
    Op().coefFromResult = 0xE0830040u;
    EXPECT_EQ(Logic().SetRcvCoefSource(1, 2, 3, true, true, nullptr), 0xE0830040u);
    EXPECT_EQ(Op().reloads.size(), 2u) << "no reload after a refused write";
    EXPECT_FALSE(Logic().IsCoefFromModule());
}

}  // namespace

namespace {

// With a dialog the wait after the write walks the dialog from the
// watcher's start to its end in 100 steps.
TEST_F(ReceiverLogic, CoefficientSourceWaitWalksTheDialog) {
    CFakeBar bar;
    bar.watcher.rangeBegin = 10;
    bar.watcher.rangeEnd = 210;
    EXPECT_EQ(Logic().SetRcvCoefSource(0, 1, 0, true, false, &bar), RC_OK);
    ASSERT_EQ(bar.values.size(), 100u);
    EXPECT_EQ(bar.values.front(), 10);
    EXPECT_EQ(bar.values[1], 12);
    EXPECT_EQ(bar.values.back(), 208);  // 10 + 99 * 200 / 100
}

// The low-brightness switch of a card is read from it: any nonzero byte is
// on; a failed read is answered and leaves the switch off.
TEST_F(ReceiverLogic, LowBrightnessStateIsReadFromTheCard) {
    Op().lowBrightByte = 3;
    EXPECT_EQ(Logic().GetRcvSingleLowBrightCaliEnable(1, 2, 3), RC_OK);
    EXPECT_EQ(Op().lowBrightReads, (std::vector<std::array<int, 3>>{{1, 2, 3}}));
    EXPECT_TRUE(Logic().GetLowBrightCaliEnable());
    Op().lowBrightResult = 0xE0830040u;
    EXPECT_EQ(Logic().GetRcvSingleLowBrightCaliEnable(1, 2, 3), 0xE0830040u);
    EXPECT_FALSE(Logic().GetLowBrightCaliEnable());
    Op().lowBrightResult = 0;
    Op().lowBrightByte = 0;
    EXPECT_EQ(Logic().GetRcvSingleLowBrightCaliEnable(1, 2, 3), RC_OK);
    EXPECT_FALSE(Logic().GetLowBrightCaliEnable());
    EXPECT_EQ(Logic().GetRcvSingleLowBrightCaliEnable(1, -1, 3), RC_NULL_OUTPUT);
    EXPECT_EQ(Op().lowBrightReads.size(), 3u);
}

// Releasing the connection-order marking clears every card with monitoring
// paused around the command; with nothing active nothing is sent.
TEST_F(ReceiverLogic, SortReleasePausesMonitoring) {
    CMonitorDetectData detect;  // while monitoring, the senders online are its senders
    detect.AddSenderData(0, new SDetectSenderData);
    GetMonitorData()->SetDetectData(detect);
    monitor->monitoring = true;
    ASSERT_TRUE(Logic().EepromSortEnable(1, 2, true, nullptr));
    EXPECT_EQ(monitor->pauses, 0);
    EXPECT_TRUE(Logic().EepromSortRelease());
    EXPECT_EQ(Op().writes.back(), (std::vector<int>{-1, -1, -1, 0}));
    EXPECT_EQ(monitor->pauses, 1);
    EXPECT_EQ(monitor->restores, 1);
    EXPECT_FALSE(Logic().EepromSortRelease());
    EXPECT_EQ(Op().writes.size(), 2u);
    EXPECT_EQ(monitor->pauses, 1);
}

// Models with on-card backup ports mark the backup port 20 further on too,
// when cards were found there.
TEST_F(CReceiverFixture, SortMarkingReachesTheBackupPortTwentyOn) {
    Senders(enSenderZ, 1, 16, 35);
    Detected(0, 22, 1);
    EXPECT_TRUE(Logic().EepromSortEnable(0, 2, true, nullptr));
    EXPECT_EQ(RSet().ops.writes, (std::vector<std::vector<int>>{{0, 2, -1, 1}, {0, 22, -1, 1}}));
    EXPECT_TRUE(Logic().EepromSortEnable(0, 3, true, nullptr));
    EXPECT_EQ(RSet().ops.writes.back(), (std::vector<int>{0, 3, -1, 1})) << "no cards on 23";
}

}  // namespace
