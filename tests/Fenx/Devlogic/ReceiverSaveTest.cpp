// The connection save: the checks with their limits, texts and codes, the
// layout handed to the engine, the progress record polled, and what is
// written back after success.
#include <algorithm>
#include <set>

#include "ExcuteSaveLayout.h"
#include "HwProcessorVInfo.h"
#include "Port.h"
#include "TileSet.h"
#include "ProjectData.h"
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SenderData.h"

using namespace devlogictest;

namespace {

class ConnectionSave : public CReceiverFixture {
public:
    // Two S senders of 4 ports; three 64 x 32 cabinets on port 0 of the
    // first, detected.
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderS, 2, 4, 7);
        Cabinets(0, 0, 3, 64, 32);
        Detected(0, 0, 3);
        bar.watcher.rangeEnd = 100;
        rcvEngine.pollsLeft = 3;
    }
    CRcvFakeOP& Op() { return RSet().ops; }
    SSenderCardInfo* S(unsigned id) { return Store().GetSenderInfoById(id); }
    CPort* Port(int s, int p) { return GetProjectData()->GetSender(s)->GetPort(p); }
    CFakeBar bar;
};

TEST_F(ConnectionSave, OnePortIsLaidOutHandedOverAndPolled) {
    ASSERT_EQ(Logic().SavePortConnection(0, 0, &bar, true), RC_OK);
    EXPECT_TRUE(texts.empty());
    ASSERT_EQ(RSet().ops.layouts.size(), 1u);
    const SHandOver& h = RSet().ops.layouts[0];
    EXPECT_EQ(h.regions, (std::vector<SRegion>{{0, 0, 0, 0, 0, 64, 32, 1},
                                               {1, 0, 0, 64, 0, 64, 32, 1},
                                               {2, 0, 0, 128, 0, 64, 32, 1}}));
    EXPECT_FALSE(h.param.bSendOnly);
    EXPECT_TRUE(h.param.bReserved);
    EXPECT_TRUE(h.param.bSendRealTimePacks);
    EXPECT_EQ(h.param.senderCount, 1);
    EXPECT_EQ(h.param.pWatcher, &bar.watcher);
    EXPECT_EQ(h.watcherKind, 1u);  // 2 minus the save flag
    EXPECT_EQ(h.port0.x, 0);
    EXPECT_EQ(h.port0.width, 192);
    EXPECT_EQ(h.port0.height, 32);
    EXPECT_EQ(h.port0.backupSrcSender, 0xFF);
    EXPECT_EQ(h.port0.multiCntShow, 1);
    // Progress record 5: half done three times, then the end; the dialog
    // moves to 50 once, to where the read-back of the cards' images starts
    // (their one read a card take under 1 % of the bar) and ends at the
    // watcher's end value.
    EXPECT_EQ(rcvEngine.polls, 4);
    EXPECT_EQ(bar.values, (std::vector<int>{50, 99, 100}));
    const uint32_t* area = S(0)->portAreas[0];
    EXPECT_EQ((std::vector<uint32_t>(area, area + 4)), (std::vector<uint32_t>{0, 0, 192, 32}));
}

TEST_F(ConnectionSave, BackupPortIsWrittenLastFirstAndItsFlagCachedAfterwards) {
    Port(0, 1)->SetBeBackupDest(GetProjectData()->GetSender(0)->GetId(), 0);
    ASSERT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), RC_OK);
    ASSERT_EQ(RSet().ops.layouts.size(), 1u);
    const auto& r = RSet().ops.layouts[0].regions;
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(std::vector<SRegion>(r.begin() + 3, r.end()),
              (std::vector<SRegion>{{0, 0, 1, 128, 0, 64, 32, 0},
                                    {1, 0, 1, 64, 0, 64, 32, 0},
                                    {2, 0, 1, 0, 0, 64, 32, 0}}));
    EXPECT_EQ(S(0)->r4E[3], 0x02);  // port 1 carries the backup sign
    EXPECT_TRUE(g_pSenderLogic->IsPortExistBackupSign(0, 1));
}

TEST_F(ConnectionSave, EngineFailureIsReportedWithItsCode) {
    rcvEngine.layoutRet = 0xE0830099u;
    EXPECT_EQ(Logic().SavePortConnection(0, 0, &bar, true), 0xE0830099u);
    EXPECT_EQ(texts, (std::vector<QString>{"保存失败。"}));
    EXPECT_EQ(bar.ends, 1);
    EXPECT_EQ(S(0)->r4E[3], 0);  // nothing written back
}

// Regression: the image reaches the cards unanswered, so a save whose
// blocks were lost on the way to one card reported 0 on every port.
TEST_F(ConnectionSave, EachCardIsReadBackAndTheDifferingOnesReported) {
    Port(0, 1)->SetBeBackupDest(GetProjectData()->GetSender(0)->GetId(), 0);
    Op().lostCards = {{0, 1}};
    EXPECT_EQ(Logic().SavePortConnection(0, 0, &bar, true), 0xE0830037u);
    // The three cards of port 0 are read; the backup chain is the same cards.
    EXPECT_EQ(Op().mappingReads,
              (std::vector<std::array<int, 3>>{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}));
    // The caller names the cards and offers the retry: no word of its own.
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(S(0)->r4E[3], 0) << "a failed save writes no backup flags back";
    ASSERT_EQ(Logic().GetUnsavedRcvCount(), 1);
    int s = -1, p = -1, r = -1;
    ASSERT_TRUE(Logic().GetUnsavedRcv(0, s, p, r));
    EXPECT_EQ((std::vector<int>{s, p, r}), (std::vector<int>{0, 0, 1}));
    EXPECT_FALSE(Logic().GetUnsavedRcv(1, s, p, r));

    // The retry of the port finds every card holding it.
    Op().lostCards.clear();
    texts.clear();
    EXPECT_EQ(Logic().SavePortConnection(0, 0, &bar, true), RC_OK);
    EXPECT_EQ(Logic().GetUnsavedRcvCount(), 0);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(S(0)->r4E[3], 0x02);

    // Sending only stores nothing, so nothing is read back.
    Op().mappingReads.clear();
    EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, false), RC_OK);
    EXPECT_TRUE(Op().mappingReads.empty());
}

// Regression: every card's whole image was read back, and the image grows
// with the wall, so the read-back grew with its square (20 KB a card at the
// image's limit). A card now gives the image's first KB (mark, length,
// head) and last (its check value) and one KB between, every KB from some
// card of the port; a card that lost a KB it gives is named.
TEST_F(ConnectionSave, ALargeImageIsReadBackInThreePiecesACardEachPieceFromSomeCard) {
    constexpr int kCards = 1000;
    Port(0, 0)->m_portProject.GetTileSet()->DeleteAllTiles();
    Cabinets(0, 0, kCards, 1, 1);
    Rcv().RemoveAllRcv();
    Detected(0, 0, kCards);
    ASSERT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), RC_OK);
    // The mark and length (10 bytes) and the image, in 1 KB pieces.
    const int pieces = int(Op().stored.size() + 10 + 1023) / 1024;
    ASSERT_GT(pieces, 3);
    ASSERT_LT(pieces - 2, kCards);
    EXPECT_TRUE(Op().mappingReads.empty());
    ASSERT_EQ(Op().flashReads.size(), size_t(3 * kCards));
    std::vector<int> perCard(kCards, 0);
    std::set<int> read;
    for (const auto& r : Op().flashReads) {
        ++perCard[size_t(r[1])];
        read.insert(r[2] / 1024);
        EXPECT_EQ(r[2] % 1024, 0);
    }
    EXPECT_EQ(std::count(perCard.begin(), perCard.end(), 3), kCards);
    EXPECT_EQ(int(read.size()), pieces);
    EXPECT_EQ(*read.rbegin(), pieces - 1);

    // Card 7 gives the KB 1 + 7 mod (pieces - 2); a byte of it altered.
    Op().flashReads.clear();
    Op().damaged = {{0, 7, 1024 * (1 + 7 % (pieces - 2)) + 5}};
    EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), 0xE0830037u);
    ASSERT_EQ(Logic().GetUnsavedRcvCount(), 1);
    int s = -1, p = -1, r = -1;
    ASSERT_TRUE(Logic().GetUnsavedRcv(0, s, p, r));
    EXPECT_EQ((std::vector<int>{s, p, r}), (std::vector<int>{0, 0, 7}));
}

// The notice of ports whose detected cards differ from the project lasts
// until a save of its own port succeeds: a save of port 0 ends port 0's,
// and port 1's stays.
TEST_F(ConnectionSave, ASaveOfOnePortLeavesTheOtherPortsNotice) {
    Cabinets(0, 1, 2, 64, 32, 0, 32);
    // The engine finds two cards on port 0, none on port 1.
    Op().onDetect = [this](uint32_t, int) { RSet().cards.cards = {Card(0, 0, 0), Card(0, 0, 1)}; };
    ASSERT_EQ(Logic().DetectPortReceiver(0, -1, nullptr), RC_OK);
    auto notice = [this] {
        std::vector<std::vector<int>> all;
        int s = -1, p = -1, found = -1, expected = -1;
        for (int n = 0; Logic().GetDetectMismatch(n, s, p, found, expected); ++n)
            all.push_back({s, p, found, expected});
        return all;
    };
    ASSERT_EQ(notice(), (std::vector<std::vector<int>>{{0, 0, 2, 3}, {0, 1, 0, 2}}));
    ASSERT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), RC_OK);
    EXPECT_EQ(notice(), (std::vector<std::vector<int>>{{0, 1, 0, 2}}));
}

struct SCheck {
    const char* what;
    std::function<void(ConnectionSave&)> setup;
    uint32_t code;
    QString text;  // the one box shown, empty for none
};

TEST_F(ConnectionSave, ChecksRefuseWithTheirTextsAndCodes) {
    const SCheck rows[] = {
        {"no receiver detected on the port", [](ConnectionSave& t) { t.Rcv().RemoveAllRcv(); },
         RC_GENERAL_FAILURE, "没有连接接收卡。"},
        {"1025 receivers on a port", [](ConnectionSave& t) { t.Cabinets(0, 0, 1022, 1, 1, 192); },
         RC_GENERAL_FAILURE, "单输出口的箱体不能超过1024个。"},
        {"1024 receivers pass", [](ConnectionSave& t) { t.Cabinets(0, 0, 1021, 1, 1, 192); }, RC_OK,
         ""},
        {"129 receivers when the connection comes from the sender",
         [](ConnectionSave& t) {
             t.Cabinets(0, 0, 126, 1, 1, 192);
             t.S(0)->layoutFromProcessor = 1;
         },
         RC_GENERAL_FAILURE, "当连接关系来自主控时，单输出口接收卡数量不能超过128。"},
        {"zero-frame delay, 513 wide",
         [](ConnectionSave& t) {
             t.Cabinets(0, 0, 1, 321, 32, 192);
             t.S(0)->stateFlags |= 0x08;
         },
         RC_GENERAL_FAILURE, "已开启零帧延迟。输出口(1)宽度不能超过512，请重新设置。"},
        {"zero-frame delay, 512 wide passes",
         [](ConnectionSave& t) {
             t.Cabinets(0, 0, 1, 320, 32, 192);
             t.S(0)->stateFlags |= 0x08;
         },
         RC_OK, ""},
        {"cabinets without connection numbers",
         [](ConnectionSave& t) { t.Port(0, 0)->m_portProject.GetTileSet()->ClearConnectIndex(); },
         RC_GENERAL_FAILURE, "请先设置连接关系。"},
    };
    for (const SCheck& c : rows) {
        SCOPED_TRACE(c.what);
        // Each row starts from the fixture's port 0.
        CTileSet* set = Port(0, 0)->m_portProject.GetTileSet();
        set->DeleteAllTiles();
        Cabinets(0, 0, 3, 64, 32);
        Rcv().RemoveAllRcv();
        Detected(0, 0, 3);
        S(0)->layoutFromProcessor = 0;
        S(0)->stateFlags = 0;
        texts.clear();
        c.setup(*this);
        EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), c.code);
        EXPECT_EQ(texts, c.text.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.text});
    }
}

// With the connection from the sender a port carries at most 100 receivers
// on models 30, 34, 42 and 43, 256 on 18 and 22, 128 on the others.
TEST_F(ConnectionSave, FromTheSenderThePortLimitFollowsTheModel) {
    const struct {
        uint32_t type;
        int limit;
    } models[] = {{30, 100}, {34, 100}, {42, 100}, {43, 100}, {18, 256},
                  {22, 256}, {7, 128},  {19, 128}, {31, 128}};
    for (const auto& m : models)
        for (int n : {m.limit, m.limit + 1}) {
            SCOPED_TRACE(std::to_string(m.type) + ": " + std::to_string(n));
            CTileSet* set = Port(0, 0)->m_portProject.GetTileSet();
            set->DeleteAllTiles();
            Cabinets(0, 0, n, 1, 1, 192);
            S(0)->senderType = m.type;
            S(0)->layoutFromProcessor = 1;
            texts.clear();
            const bool over = n > m.limit;
            EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true),
                      over ? RC_GENERAL_FAILURE : RC_OK);
            const QString text =
                QStringLiteral("当连接关系来自主控时，单输出口接收卡数量不能超过%1。").arg(m.limit);
            EXPECT_EQ(texts, over ? std::vector<QString>{text} : std::vector<QString>{});
        }
}

TEST_F(ConnectionSave, QuestionsDeclinedGiveTheirCodes) {
    struct SRow {
        const char* what;
        std::function<void(ConnectionSave&)> setup;
        uint32_t code;
        QString question;
    };
    const SRow rows[] = {
        {"a port with cabinets but no receivers",
         [](ConnectionSave& t) { t.Cabinets(0, 1, 2, 64, 32, 0, 64); }, 0xE0831221u,
         "第1台主控的输出口2：没有连接接收卡，继续吗？"},
        {"a port over height at its width",
         [](ConnectionSave& t) {
             // 2048 wide: A = 1280 * 512 / 2048 = 320 rows at 60 Hz.
             t.Cabinets(0, 2, 2, 1024, 400, 0, 64);
             t.Detected(0, 2, 2);
         },
         0xE083121Eu, "第1台主控的输出口3：在当前宽度下高度超限！"},
        {"cabinets beyond the canvas",
         [](ConnectionSave& t) {
             t.Cabinets(0, 3, 1, 64, 32, 1900, 0);
             t.Detected(0, 3, 1);
         },
         0xE0831236u, "第1台主控超出画布区域，继续吗？"},
        {"cabinets below the canvas",
         [](ConnectionSave& t) {
             t.Cabinets(0, 3, 1, 64, 32, 0, 1050);
             t.Detected(0, 3, 1);
         },
         0xE0831236u, "第1台主控超出画布区域，继续吗？"},
    };
    answer = CMB_No;
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.what);
        for (int p = 1; p < 4; ++p) Port(0, p)->m_portProject.GetTileSet()->DeleteAllTiles();
        texts.clear();
        bar.ends = 0;
        r.setup(*this);
        EXPECT_EQ(Logic().SavePortConnection(0, -1, &bar, true), r.code);
        EXPECT_EQ(texts, std::vector<QString>{r.question});
        EXPECT_TRUE(RSet().ops.layouts.empty());
    }
    // Yes to all three goes on and saves.
    answer = CMB_Yes;
    texts.clear();
    Cabinets(0, 1, 2, 64, 32, 0, 64);
    Cabinets(0, 2, 2, 1024, 400, 0, 64);  // port 3 still leaves the canvas
    EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, true), RC_OK);
    EXPECT_EQ(texts.size(), 3u);
    EXPECT_EQ(RSet().ops.layouts.size(), 1u);
}

TEST_F(ConnectionSave, PortsOfSeveralSendersInOneQuestion) {
    Cabinets(0, 1, 1, 64, 32, 0, 64);
    Cabinets(1, 0, 1, 64, 32);
    Cabinets(1, 2, 1, 64, 32, 0, 64);
    answer = CMB_No;
    EXPECT_EQ(Logic().SavePortConnection(-1, -1, &bar, true), 0xE0831221u);
    EXPECT_EQ(texts, (std::vector<QString>{"以下输出口没有连接接收卡：\r\n主控1：输出口2"
                                           "\r\n主控2：输出口1,3\r\n是否继续？"}));
    EXPECT_TRUE(bar.visible.empty());  // asked without hiding the dialog
    EXPECT_EQ(bar.ends, 1);
}

TEST_F(ConnectionSave, SendingOnlyAsksNothing) {
    Cabinets(0, 1, 2, 64, 32, 0, 64);  // no receivers there
    Cabinets(0, 3, 1, 64, 32, 1900, 0);
    EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, false), RC_OK);
    EXPECT_TRUE(texts.empty());
    ASSERT_EQ(RSet().ops.layouts.size(), 1u);
    EXPECT_TRUE(RSet().ops.layouts[0].param.bSendOnly);
    EXPECT_EQ(RSet().ops.layouts[0].regions.size(), 6u);
}

TEST_F(ConnectionSave, NoSenderOrNoEngine) {
    RSet().prc.s.records.clear();
    Store().CopySenderDataFromHw();
    EXPECT_EQ(Logic().SavePortConnection(0, 0, &bar, true), RC_GENERAL_FAILURE);
    EXPECT_EQ(texts, (std::vector<QString>{"没有探测到主控。"}));
    EXPECT_EQ(bar.ends, 1);
    rcvEngine.current = -1;
    EXPECT_EQ(Logic().SavePortConnection(0, 0, &bar, true), RC_BAD_ARGUMENT);
}

// The layout numbers its receivers in 16 bits: more are refused, not wrapped.
TEST_F(ConnectionSave, MoreReceiversThanTheLayoutCanNumberAreRefused) {
    RSet().prc.s.records.clear();
    GetProjectData()->DeleteAllSender();
    Senders(enSenderS, 17, 4, 7);
    for (int s = 0; s < 17; ++s)
        for (int p = 0; p < 4; ++p) Cabinets(s, p, 1024, 1, 1, 0, p);
    Detected(0, 0, 1);
    answer = CMB_Yes;
    EXPECT_EQ(Logic().SavePortConnection(-1, -1, nullptr, true), RC_GENERAL_FAILURE);
    EXPECT_TRUE(RSet().ops.layouts.empty());
}

class FixedBackupSave : public CReceiverFixture {
protected:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 1, 16, 35);
        Cabinets(0, 2, 3, 64, 32);
        Detected(0, 2, 3);
    }
};

TEST_F(FixedBackupSave, EachPortIsWrittenWithItsReversedBackup) {
    const int n = g_pSenderLogic->GetPortCount(0);  // the backup of port 2 is 2 + n
    ASSERT_EQ(Logic().SavePortConnection(0, -1, nullptr, true), RC_OK);
    EXPECT_TRUE(texts.empty());
    ASSERT_EQ(RSet().ops.layouts.size(), 1u);
    EXPECT_EQ(RSet().ops.layouts[0].regions,
              (std::vector<SRegion>{{0, 0, 2, 0, 0, 64, 32, 1},
                                    {1, 0, 2, 64, 0, 64, 32, 1},
                                    {2, 0, 2, 128, 0, 64, 32, 1},
                                    {0, 0, 2 + n, 128, 0, 64, 32, 0},
                                    {1, 0, 2 + n, 64, 0, 64, 32, 0},
                                    {2, 0, 2 + n, 0, 0, 64, 32, 0}}));
    EXPECT_FALSE(RSet().ops.layouts[0].param.bSendOnly);
}

// A no is the user's choice, not a failure: the ordinary road's declined
// code, which the page answers with no word.
TEST_F(FixedBackupSave, OneQuestionForWhatTheChecksFound) {
    Rcv().RemoveAllRcv();
    answer = CMB_No;
    EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, true), 0xE0831221u);
    EXPECT_EQ(texts, (std::vector<QString>{"以下网口的接收卡数量不正确：主控1网口 3。\n继续吗？"}));
    EXPECT_TRUE(RSet().ops.layouts.empty());
    texts.clear();
    // Sending only: no check, no question.
    EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, false), RC_OK);
    EXPECT_TRUE(texts.empty());
    ASSERT_EQ(RSet().ops.layouts.size(), 1u);
    EXPECT_TRUE(RSet().ops.layouts[0].param.bSendOnly);
}

// A sender that keeps the connection itself takes 128 cards a port, others
// 1024; one card past the limit is asked about.
TEST_F(FixedBackupSave, TheCardLimitOfAPortFollowsWhereTheConnectionIsKept) {
    const struct {
        bool fromSender;
        int cards;
        const char* question;
    } cases[] = {
        {true, 129, "以下主控的接收卡数量超出128张：1。\n继续吗？"},
        {true, 128, nullptr},
        {false, 129, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + (c.fromSender ? " kept by the sender" : ""));
        Store().GetNewSenderInfoById(0)->layoutFromProcessor = c.fromSender;
        ASSERT_EQ(g_pSenderLogic->IsConnectionFromSender(0), c.fromSender);
        GetProjectData()->GetSender(0)->GetPort(5)->m_portProject.GetTileSet()->DeleteAllTiles();
        Rcv().RemoveAllRcv();
        Detected(0, 2, 3);
        Cabinets(0, 5, c.cards, 1, 1, 0, 100);
        Detected(0, 5, c.cards);
        texts.clear();
        RSet().ops.layouts.clear();
        answer = CMB_No;
        const uint32_t rc = Logic().SavePortConnection(0, -1, nullptr, true);
        if (c.question) {
            EXPECT_EQ(rc, 0xE0831221u);
            EXPECT_EQ(texts, (std::vector<QString>{QString::fromUtf8(c.question)}));
            EXPECT_TRUE(RSet().ops.layouts.empty());
        } else {
            EXPECT_EQ(rc, RC_OK);
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(RSet().ops.layouts.size(), 1u);
        }
    }
}

// The zero-frame delay's 512 limit is not the Z family's: a Z sender with
// it on saves a port 513 wide.
class ZeroDelayZSave : public CReceiverFixture {
protected:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 1, 4, 40);
        Cabinets(0, 0, 1, 513, 32);
        Detected(0, 0, 1);
    }
};

TEST_F(ZeroDelayZSave, AZSenderIsNotHeldToTheWidthOf512) {
    Store().GetNewSenderInfoById(0)->zeroDelay = 1;
    ASSERT_TRUE(g_pSenderLogic->IsZeroDelayEnable(0));
    EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), RC_OK);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(RSet().ops.layouts.size(), 1u);
}

// A Yallorin on fibre, so with fixed backups, passing its input straight
// through: its picture is its one layer of 800 x 600.
class BypassProcessorSave : public CReceiverFixture {
protected:
    void SetUp() override {
        CReceiverFixture::SetUp();
        RSet().prc.prcClass = enProcessorV;
        RSet().prc.count = 1;
        SProcessorVInfo r = VRecord(0, 0x20017);
        r.fiberMode = 1;
        r.deviceMode = 1;
        r.maxLayerCount = 4;
        r.groups[0].layers[0].width = 800;
        r.groups[0].layers[0].height = 600;
        RSet().prc.v.records.push_back(r);
        AddProjectSenders(1, 4);
        GetProjectData()->GetSender(0)->SetIndex(0);
        GetProjectData()->GetSender(0)->SetCanvasSize(QSize(1920, 1080));
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        Detected(0, 0, 3);
    }
    // Three cabinets of the width in a row on port 0, saved with the
    // question answered No.
    uint32_t SaveThree(int cabinetWidth, int port) {
        texts.clear();
        RSet().ops.layouts.clear();
        GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet()->DeleteAllTiles();
        Cabinets(0, 0, 3, cabinetWidth, 32);
        answer = CMB_No;
        return Logic().SavePortConnection(0, port, nullptr, true);
    }
};

TEST_F(BypassProcessorSave, TheSingleLayerIsTheCanvasOfTheCheck) {
    const struct {
        const char* what;
        int cabinetWidth;
        bool warned;
    } cases[] = {{"three 300 wide cabinets pass 800", 300, true},
                 {"three 200 wide cabinets stay inside", 200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t rc = SaveThree(c.cabinetWidth, -1);
        if (c.warned) {
            EXPECT_EQ(rc, 0xE0831221u);
            EXPECT_EQ(texts,
                      (std::vector<QString>{"以下主控的控制区域超出画布区域：1。\n继续吗？"}));
            EXPECT_TRUE(RSet().ops.layouts.empty());
        } else {
            EXPECT_EQ(rc, RC_OK);
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(RSet().ops.layouts.size(), 1u);
        }
    }
}

TEST_F(BypassProcessorSave, WithoutFixedBackupTheChecksTakeTheLayerToo) {
    // Fibre mode 0: no fixed backup, so the ordinary checks run.
    Store().GetProcessorVinfoById(0)->fiberMode = 0;
    Store().GetProcessorVinfoById(0)->portCount = 4;
    ASSERT_FALSE(g_pSenderLogic->IsSupportFixedBackUp(0x20017, 0));
    const struct {
        const char* what;
        int cabinetWidth;
        bool asked;
    } cases[] = {{"three 300 wide cabinets pass 800", 300, true},
                 {"three 200 wide cabinets stay inside", 200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t rc = SaveThree(c.cabinetWidth, 0);
        if (c.asked) {
            EXPECT_EQ(rc, 0xE0831236u);
            EXPECT_EQ(texts, (std::vector<QString>{"第1台主控超出画布区域，继续吗？"}));
        } else {
            EXPECT_EQ(rc, RC_OK);
            EXPECT_TRUE(texts.empty());
        }
    }
}

// The port groups of several senders follow each other without a separator;
// the no-receiver list puts a blank before the last group's port numbers.
TEST_F(CReceiverFixture, FixedBackupQuestionWritesPortGroupsOfSeveralSenders) {
    Senders(enSenderZ, 2, 16, 35);
    Cabinets(0, 2, 1, 64, 32);
    Cabinets(1, 0, 1, 64, 32);
    Cabinets(1, 1, 1, 64, 32, 64);
    answer = CMB_No;
    EXPECT_EQ(Logic().SavePortConnection(-1, -1, nullptr, true), 0xE0831221u);
    EXPECT_EQ(
        texts,
        (std::vector<QString>{"以下网口的接收卡数量不正确：主控1网口3主控2网口 1-2。\n继续吗？"}));
    EXPECT_TRUE(RSet().ops.layouts.empty());
}

// Cabinets below the canvas put the sender in the out-of-canvas list; the
// dialog is hidden while the question is asked and shown again after a yes.
TEST_F(FixedBackupSave, BelowTheCanvasIsAskedAboutWithTheDialogHidden) {
    GetProjectData()->GetSender(0)->SetCanvasSize(QSize(1920, 64));
    Cabinets(0, 3, 1, 64, 32, 0, 100);  // rows 100 to 131
    Detected(0, 3, 1);
    CFakeBar bar;
    answer = CMB_Yes;
    EXPECT_EQ(Logic().SavePortConnection(0, -1, &bar, true), RC_OK);
    EXPECT_EQ(texts, (std::vector<QString>{"以下主控的控制区域超出画布区域：1。\n继续吗？"}));
    EXPECT_EQ(bar.visible, (std::vector<bool>{false, true}));
    EXPECT_EQ(RSet().ops.layouts.size(), 1u);
}

// The layout image's block length has 16 bits: beside one sender block of
// P ports it holds (65,535 - 4 - 77 - (32 + 28 P)) / 15 records, one a card,
// or two on a sender with fixed backup ports, whose block carries 2 P ports:
// 4,342 cards on ten ports, 4,352 on five, 2,143 on a fixed-backup sender
// of 20 (4,286 records). The limit reaches the engine; one card more is
// refused before the hand-over, with both counts.
struct SWall {
    int ports, type, cards;
    bool refused;
};

void PrintTo(const SWall& w, std::ostream* os) {
    *os << w.cards << " cards on " << w.ports << " ports of type " << w.type;
}

class ImageLimitSave : public CReceiverFixture, public testing::WithParamInterface<SWall> {
protected:
    void SetUp() override {
        CReceiverFixture::SetUp();
        const SWall& w = GetParam();
        Senders(enSenderZ, 1, w.ports, w.type);
        for (int p = 0; p < w.ports; ++p) {
            const int k = w.cards / w.ports + (p < w.cards % w.ports ? 1 : 0);
            Cabinets(0, p, k, 1, 1, 0, p);
            Detected(0, p, k);
        }
    }
};

TEST_P(ImageLimitSave, PastItIsRefusedBeforeTheHandOver) {
    const SWall& w = GetParam();
    const bool fixed = w.type == 35;
    const uint32_t rc = Logic().SavePortConnection(0, -1, nullptr, true);
    if (!w.refused) {
        EXPECT_EQ(rc, RC_OK);
        EXPECT_TRUE(texts.empty());
        ASSERT_EQ(RSet().ops.layouts.size(), 1u);
        EXPECT_EQ(RSet().ops.layouts[0].regions.size(), size_t(fixed ? 2 * w.cards : w.cards));
        return;
    }
    EXPECT_EQ(rc, RC_GENERAL_FAILURE);
    const QString text =
        fixed ? QStringLiteral(
                    "带固定备份输出口的主控，连接关系的数据不能超过65535字节，按当前的"
                    "主控和输出口最多可保存%1张接收卡（每张接收卡在备份输出口上另占一"
                    "条记录），当前有%2张。连接关系未保存。")
              : QStringLiteral(
                    "连接关系的数据不能超过65535字节，按当前的主控和输出口最多可保存%1"
                    "张接收卡，当前有%2张。连接关系未保存。");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].toStdString(), text.arg(w.cards - 1).arg(w.cards).toStdString());
    EXPECT_TRUE(RSet().ops.layouts.empty());
}

INSTANTIATE_TEST_SUITE_P(Walls, ImageLimitSave,
                         testing::Values(SWall{10, 40, 4342, false}, SWall{10, 40, 4343, true},
                                         SWall{5, 40, 4352, false}, SWall{5, 40, 4353, true},
                                         SWall{20, 35, 2143, false}, SWall{20, 35, 2144, true}));

TEST(ExcuteSaveLayoutText, NumbersAndRuns) {
    QString out;
    CExcuteSaveLayout::GetErrorIndexStr({0, 1, 2, 5}, out);
    EXPECT_EQ(out, "1-3,6");
    CExcuteSaveLayout::GetErrorIndexStr({0, 2, 3}, out);
    EXPECT_EQ(out, "1,3-4");
    CExcuteSaveLayout::GetErrorIndexStr({}, out);
    EXPECT_EQ(out, "");
}

}  // namespace
