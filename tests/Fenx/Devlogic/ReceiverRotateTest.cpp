// Rotated cabinets: the entries handed to the sender's rotation setter, the
// port areas that follow them and the sender's table limit.
#include <QThread>
#include <cmath>

#include "ConfigData.h"
#include "FenxData.h"
#include "ProcessorZDefine.h"
#include "ReceiverFixture.h"
#include "ReceiverLogicRotate.h"
#include "ResultCode.h"
#include "SenderData.h"
#include "TileGroup.h"
#include "TileGroupSet.h"

using namespace devlogictest;

namespace {

class RotateSave : public CReceiverFixture {
public:
    // Two Z senders of 4 ports (the model that takes rotation); three
    // 64 x 32 cabinets on port 1 of the first, from (100, 50).
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 2, 4, 23);
        Cabinets(0, 1, 3, 64, 32, 100, 50);
    }
    std::vector<int> Area(unsigned id, int port) {
        const SZPortArea& a = Store().GetNewSenderInfoById(id)->portAreas[port];
        return {a.x, a.y, a.width, a.height};
    }
};

// A Z sender that reports the rotation of the cabinets of port 0: entry 0
// unturned, entry 1 turned by 30 degrees, entry 2 damaged.
struct CRotatingZOP : CRecordingZOP {
    std::vector<std::pair<unsigned, int>> asked;
    uint32_t DetectPrcRotateParam(unsigned int id, int port, SZPrcRotateParam& p) override {
        asked.push_back({id, port});
        if (port != 0) return 0;
        p.entries[0] = {0.0f, 0.0f, 0.0f, 128, 64, 1, {}};
        p.entries[1] = {0.5235987756f, 200.0f, 10.0f, 100, 40, 0, {}};
        p.entries[2] = {std::nanf(""), 1.0f, 1.0f, 9, 9, 7, {}};  // damaged
        return 0;
    }
};

class RotateReadback : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 1, 4, 23);
        RSet().rop.prc.zop = &zop;
        GetConfigData()->SetEnableRotate(true);
        Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, 0, 0, 0, 128, 64)));
        Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, 1, 128, 0, 128, 64)));
        Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, 2, 300, 100, 50, 20)));
    }
    CRotatingZOP zop;
};

}  // namespace

TEST_F(RotateReadback, CabinetsTakeTheSendersRotationAndTheGroupTheirBox) {
    ASSERT_EQ(g_pSenderLogic->GetPortOffset(0, 0), QPoint(0, 0));
    ASSERT_EQ(Logic().ReadbackConnection(0, 0, nullptr), RC_OK);
    EXPECT_EQ(zop.asked, (std::vector<std::pair<unsigned, int>>{{0u, 0}}));
    CPort& port = *GetProjectData()->GetSender(0)->GetPort(0);
    CTileSet& tiles = *port.m_portProject.GetTileSet();
    ASSERT_EQ(tiles.GetCount(), 3);

    // Card 0 is connection 1 by its entry, unturned.
    CTile* a = tiles.GetTileByConnection(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(QRect(a->GetX(), a->GetY(), a->GetWidth(), a->GetHeight()), QRect(0, 0, 128, 64));
    EXPECT_FALSE(a->GetTileRotateParam()->m_bValid);

    // Card 1: placed at the card, sized and turned by its entry. The angle
    // and the centre worked from the single-precision angle of the entry.
    CTile* b = tiles.GetTileByConnection(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(QRect(b->GetX(), b->GetY(), b->GetWidth(), b->GetHeight()), QRect(128, 0, 100, 40));
    const SRotateParam& rb = *b->GetTileRotateParam();
    EXPECT_TRUE(rb.m_bValid);
    EXPECT_NEAR(rb.m_Angle, 30.000000835683515, 1e-9);
    EXPECT_NEAR(rb.m_LeftTop.x(), 200.0, 1e-9);
    EXPECT_NEAR(rb.m_Center.x(), 253.30127007720017, 1e-6);
    EXPECT_NEAR(rb.m_Center.y(), 2.3205072981762136, 1e-6);

    // Card 2: its entry is damaged, so it keeps its own size and order.
    CTile* c = tiles.GetTileByConnection(2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(QRect(c->GetX(), c->GetY(), c->GetWidth(), c->GetHeight()), QRect(300, 100, 50, 20));
    EXPECT_FALSE(c->GetTileRotateParam()->m_bValid);

    // One group around all three, its box over the turned corners.
    QList<CTileGroup*> groups;
    ASSERT_EQ(port.m_portProject.GetTileGroupSet()->GetGroupListRecursive(groups), 1);
    EXPECT_EQ(a->GetGroupId(), groups[0]->GetID());
    const SRotateParam& g = *groups[0]->GetRotateParam();
    EXPECT_FALSE(g.m_bValid);
    EXPECT_NEAR(g.m_LeftTop.x(), 0.0, 1e-9);
    EXPECT_NEAR(g.m_LeftTop.y(), -40.00000126328251, 1e-6);
    EXPECT_NEAR(g.m_Width, 350.0, 1e-6);
    EXPECT_NEAR(g.m_Height, 160.00000126328251, 1e-6);
    EXPECT_NEAR(g.m_Center.y(), 39.99999936835875, 1e-6);
}

TEST_F(RotateReadback, NeedsAnOnlineSender) {
    EXPECT_EQ(Logic().ReadbackConnection(3, 0, nullptr), 0xE0831222u);
    EXPECT_TRUE(zop.asked.empty());
}

TEST_F(RotateSave, PortAreasFollowTheCabinetsBound) {
    ASSERT_EQ(Logic().SavePortNetPortArea(0, 1), RC_OK);
    EXPECT_EQ(Area(0, 1), (std::vector<int>{100, 50, 192, 32}));
    EXPECT_EQ(Area(1, 1), (std::vector<int>{0, 0, 0, 0})) << "only the sender asked for";
    Cabinets(1, 1, 1, 16, 8, 4, 2);
    ASSERT_EQ(Logic().SavePortNetPortArea(-1, 1), RC_OK);
    EXPECT_EQ(Area(1, 1), (std::vector<int>{4, 2, 16, 8}));
    EXPECT_EQ(Logic().SavePortNetPortArea(-1, -1), RC_OK) << "no such port: nothing";
}

// With rotation on, the real-time task sends the rotated save's port areas,
// from the copy the request took.
TEST_F(RotateSave, TheRealTimeTaskSendsTheRotatedSave) {
    GetConfigData()->SetEnableRotate(true);
    GetConfigData()->SetSendAfterMofify(true);
    GetProjectData()->SetCurrentSender(0);
    GetProjectData()->GetSender(0)->SetRecentPortIndex(1);
    ASSERT_TRUE(Logic().RealConnectionEnable(true));
    // The copy is taken: a later edit of the page does not reach this send.
    Cabinets(0, 1, 1, 16, 8, 4, 2);
    for (int i = 0; i < 500 && Logic().IsRealtimeCnntSending(); ++i) QThread::msleep(10);
    EXPECT_FALSE(Logic().IsRealtimeCnntSending());
    Logic().RealConnectionEnable(false);
    GetConfigData()->SetSendAfterMofify(false);
    GetConfigData()->SetEnableRotate(false);
    EXPECT_EQ(Area(0, 1), (std::vector<int>{100, 50, 192, 32}));
}

TEST_F(RotateSave, RotationSaveNeedsAnOnlineSenderAndRoomInTheTable) {
    EXPECT_EQ(Logic().SaveRotateConnection(5, 1), RC_GENERAL_FAILURE) << "no such sender";

    // 1024 x 4096 pixels take 128 units beside the cabinet's own: 129.
    CTile* big = GetProjectData()->GetSender(0)->GetPort(2)->m_portProject.GetTileSet()->GetTile(0);
    EXPECT_EQ(big, nullptr);
    Cabinets(0, 2, 1, 1024, 4096);
    big = GetProjectData()->GetSender(0)->GetPort(2)->m_portProject.GetTileSet()->GetTile(0);
    SRotateParam r;
    r.m_Width = 1024;
    r.m_Height = 4096;
    r.m_Angle = 30;
    big->SetTileRotateParam(&r);
    EXPECT_EQ(Logic().SaveRotateConnection(0, 1), RC_GENERAL_FAILURE)
        << "a full table is not reported as saved";
    EXPECT_EQ(Area(0, 1), (std::vector<int>{0, 0, 0, 0})) << "stopped before the port areas";

    // 1024 x 4064 pixels take 127 units: 128 fit.
    r.m_Height = 4064;
    big->SetTileRotateParam(&r);
    ASSERT_NE(g_pSenderLogic->SetRotateParam(0, 0, false, nullptr, 0), RC_OK)
        << "the setter refuses (it sends nothing)";
    EXPECT_EQ(Logic().SaveRotateConnection(0, 1), RC_OK) << "its refusal does not fail the save";
    EXPECT_EQ(Area(0, 1), (std::vector<int>{100, 50, 192, 32})) << "the port areas go out";
}

// Entries worked by hand: cabinet 0 at (10.3, 20.5) turned by 30 degrees,
// 64.9 x 32.7 of size; cabinet 2 turned by -45 degrees.
TEST_F(RotateSave, EntriesCarryEachCabinetsRotationInSendingOrder) {
    CPort& port = *GetProjectData()->GetSender(0)->GetPort(1);
    CTileSet& tiles = *port.m_portProject.GetTileSet();
    SRotateParam r;
    r.m_LeftTop = CPointD(10.3, 20.5);
    r.m_Width = 64.9;
    r.m_Height = 32.7;
    r.m_Angle = 30;
    tiles.GetTileByConnection(0)->SetTileRotateParam(&r);
    r.m_LeftTop = CPointD(228, 50);
    r.m_Width = 64;
    r.m_Height = 32;
    r.m_Angle = -45;
    tiles.GetTileByConnection(2)->SetTileRotateParam(&r);

    const std::vector<SHwParamRotate> e = rcvrotate::PortRotateEntries(port);
    ASSERT_EQ(e.size(), 3u);
    const SHwParamRotate& a = e[0];
    EXPECT_EQ(a.valid, 1);
    EXPECT_EQ(a.leftTopX, 10.300000190734863f);
    EXPECT_EQ(a.leftTopY, 20.5f);
    EXPECT_EQ(a.angle, 0.5235987901687622f) << "30 / 180 x 3.1415926535 in single precision";
    EXPECT_EQ(a.x, a.leftTopX);
    EXPECT_EQ(a.y, a.leftTopY);
    EXPECT_EQ(a.width, 64) << "truncated";
    EXPECT_EQ(a.height, 32);
    EXPECT_EQ(a.order, 0);
    EXPECT_EQ(e[1].order, 1);
    EXPECT_EQ(e[1].valid, 1);
    EXPECT_EQ(e[2].order, 2);
    EXPECT_EQ(e[2].angle, -0.7853981852531433f);
    EXPECT_EQ(e[2].leftTopX, 228.0f);

    // A backup port sends its source's cabinets last first.
    CPort& backup = *GetProjectData()->GetSender(0)->GetPort(3);
    backup.m_bBackupDest = true;
    backup.m_backupSrcSenderId = GetProjectData()->GetSender(0)->GetId();
    backup.m_backupSrcPortIndex = 1;
    const std::vector<SHwParamRotate> b = rcvrotate::PortRotateEntries(backup);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].angle, e[2].angle);
    EXPECT_EQ(b[0].order, 0);
    EXPECT_EQ(b[2].leftTopX, a.leftTopX);
    EXPECT_EQ(b[2].order, 2);
}
