// The receiver logic in demo mode: every answer comes from the demo cards,
// the demo operations build and extend them, a save lays the project's
// cabinets onto them and a read-back turns them into cabinets, and nothing
// is ever handed to the engine.
#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

#include "ColorBrightLogic.h"
#include "DemoReceiverData.h"
#include "HwReceiverParamDefine.h"
#include "Port.h"
#include "Monitor/MonitorDetectData.h"
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "TileSet.h"

using namespace devlogictest;

namespace {

class ReceiverDemo : public CReceiverFixture {
protected:
    void Use(int type) {
        GetProjectData()->SetDemoModeEnable(true);
        GetProjectData()->SetDemoSenderType(type);
        AddProjectSenders(1, 4);
        g_pSenderLogic->InitDemoData();
        // The product names the type texts take (the same file serves both
        // stores).
        std::istringstream names("45, English, Cendrovan\n84, English, Hollivant\n");
        Rcv().ProductNames().LoadFromStream(names);
    }
    void ExpectNothingSent() {
        EXPECT_TRUE(RSet().ops.detections.empty());
        EXPECT_TRUE(RSet().ops.layouts.empty());
        EXPECT_TRUE(RSet().ops.writes.empty());
    }
    CDemoReceiverData& Demo() { return *g_pDemoReceiverData; }
};

}  // namespace

TEST_F(ReceiverDemo, QueriesAnswerFromTheDemoCards) {
    // A live card that demo mode must not see.
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, 0, 7, 7, 9, 9)));
    Use(16);  // eight Cendrovan cards of 240 x 270 per port
    CReceiverLogic& l = Logic();
    ASSERT_EQ(l.GetRcvCount(0, 1), 8);
    EXPECT_EQ(l.GetRcvCount(-1, -1), 8 * g_pSenderLogic->GetPortCount(0));
    EXPECT_EQ(l.GetRcvControlArea(0, 0, 0), QRect(0, 0, 240, 270)) << "not the live card";
    // Card 5 is the second of the lower row, which runs right to left.
    EXPECT_EQ(l.GetRcvControlArea(0, 1, 5), QRect(480, 270, 240, 270));
    EXPECT_TRUE(l.GetRcvControlArea(0, -1, 5).isNull()) << "exact matches only";
    EXPECT_FALSE(l.IsRcvExist(0, -1, 0));
    EXPECT_TRUE(l.IsRcvExist(0, 1, 7));
    EXPECT_FALSE(l.IsRcvExist(0, 1, 8));
    EXPECT_FLOAT_EQ(l.GetRcvTemperature(0, 1, 5), 42.8f + 5.0f);
    EXPECT_TRUE(l.IsRcvTemperatureValid(0, 1, 5));
    EXPECT_EQ(l.GetRunningTime(0, 2, 3), 8536642u);
    QString text;
    EXPECT_TRUE(l.IsRcvCableOK(0, 3, 7, text));
    EXPECT_EQ(text, "(0.00/1000,000)");
    EXPECT_EQ(l.GetRcvTypeString(0, 1, 2), "Cendrovan 1.55");
    EXPECT_EQ(l.GetRcvTypeString(0, 1, 9), "");
    EXPECT_EQ(l.GetCalibrateType(0, 0, 0), 119);
    EXPECT_EQ(l.GetCalibrateType(0, 0, -1), -1);
    EXPECT_TRUE(l.GetRcvCalibrationEnable(0, 0, 0));
    EXPECT_TRUE(l.IsSupportBlendline(0, 2, 2));
    EXPECT_TRUE(l.IsRcvSupportGamut(0, 2, 2));
    EXPECT_TRUE(l.IsHasRcvData());
    EXPECT_FALSE(l.IsReceiverOver(0, true, true));
    EXPECT_FALSE(l.GetLowBrightCaliEnable());

    // Running number 9: port 1, card 1.
    EXPECT_EQ(l.GetRcvFromScIndex(9), 0);
    EXPECT_EQ(l.GetRcvFromPortIndex(9), 1);
    EXPECT_EQ(l.GetRcvFromPortRcvIndex(9), 1);
    int s = -1, p = -1, r = -1;
    ASSERT_TRUE(l.GetRcvPosition(9, s, p, r));
    EXPECT_EQ((std::vector<int>{s, p, r}), (std::vector<int>{0, 1, 1}));
    EXPECT_FALSE(l.GetRcvPosition(l.GetRcvCount(-1, -1), s, p, r));
    EXPECT_FALSE(l.GetRcvPosition(-1, s, p, r));
    ASSERT_TRUE(l.GetRcvPosition(0, 2, 4, s, p, r));
    EXPECT_EQ((std::vector<int>{s, p, r}), (std::vector<int>{0, 2, 4}));
    EXPECT_FALSE(l.GetRcvPosition(0, -1, 4, s, p, r));

    int ports[8] = {1}, rcvs[8] = {-1};
    ASSERT_TRUE(l.GetRcvInfoArray(0, ports, rcvs, 8));
    EXPECT_EQ(std::vector<int>(ports, ports + 8), std::vector<int>(8, 1));
    EXPECT_EQ(std::vector<int>(rcvs, rcvs + 8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    int ports2[2] = {1}, rcvs2[2] = {-1};
    EXPECT_FALSE(l.GetRcvInfoArray(0, ports2, rcvs2, 2)) << "eight matched, not two";
    EXPECT_FALSE(l.GetRcvInfoArray(2, ports, rcvs, 8)) << "no sender above 1";

    SDetectReceiverData rec;
    l.CopyDataToMonitor(9, rec, false);
    EXPECT_EQ(rec.portIndex, 1);
    EXPECT_EQ(rec.connectionIndex, 1);
    EXPECT_EQ(rec.typeStr, "Cendrovan 1.55");
    EXPECT_DOUBLE_EQ(rec.humidity, double(85.0f + 1.0f));
    SDetectReceiverData untouched;
    untouched.portIndex = 9;
    l.CopyDataToMonitor(l.GetRcvCount(-1, -1), untouched, false);
    EXPECT_EQ(untouched.portIndex, 9);

    // No cabinets in the project: no port in use.
    EXPECT_EQ(l.GetEndPortIndexWithRcv(0), -1);
    EXPECT_EQ(l.DetectPortReceiver(0, 0, nullptr), RC_OK);
    EXPECT_EQ(l.ClearRcvCableError(0, 0, 0), RC_OK);
    ExpectNothingSent();
    EXPECT_EQ(Rcv().GetRcvCount(0, -1), 1) << "the live store is left as it was";
}

TEST_F(ReceiverDemo, HollivantCardsOfTheProcessorModel) {
    Use(0x20002);
    EXPECT_EQ(Logic().GetRcvTypeString(0, 0, 0), "Hollivant 3.05");
    EXPECT_EQ(Logic().GetRcvControlArea(0, 0, 4), QRect(1536, 540, 512, 540));
}

TEST_F(ReceiverDemo, DemoOperationsAddCardsAndTheirSoftEdgeBuffers) {
    Use(21);  // five cards per port
    CReceiverLogic& l = Logic();
    l.RemovePortRcvs(0, 2);
    EXPECT_EQ(l.GetRcvCount(0, 2), 0);
    for (int k = 0; k < 4; ++k) l.DemoAddReceiverInfo(0, 2, QRect(10 + 30 * k, 20, 30, 40));
    ASSERT_EQ(l.GetRcvCount(0, 2), 4);
    EXPECT_EQ(l.GetRcvControlArea(0, 2, 3), QRect(100, 20, 30, 40));
    EXPECT_FLOAT_EQ(l.GetRcvTemperature(0, 2, 3), 45.8f) << "42.8 raised by the card's number";
    uint8_t seam[1] = {};
    EXPECT_EQ(Demo().ReadSeamCorrectFromRcv(0, 2, 3, QRect(29, 39, 1, 1), seam), RC_GENERAL_FAILURE)
        << "no buffer before the soft-edge build";
    l.DemoSetReceiverData();
    EXPECT_EQ(Demo().ReadSeamCorrectFromRcv(0, 2, 3, QRect(29, 39, 1, 1), seam), RC_OK);
    EXPECT_EQ(seam[0], 128);

    // Outside demo mode both are nothing.
    GetProjectData()->SetDemoModeEnable(false);
    l.DemoAddReceiverInfo(0, 2, QRect(0, 0, 8, 8));
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(l.GetRcvCount(0, 2), 4);

    l.SetBlendlineEnable(true);
    EXPECT_TRUE(Demo().GetBlendlineEnable());
    EXPECT_TRUE(l.GetBlendlineEnable());
    l.SetCoefFromModule(true);
    EXPECT_TRUE(l.IsCoefFromModule());
    EXPECT_FALSE(Rcv().IsCoefFromModule());

    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, 0)));
    l.DeleteAllRcvInfo();
    EXPECT_EQ(l.GetRcvCount(-1, -1), 0);
    EXPECT_FALSE(l.IsHasRcvData());
    EXPECT_EQ(Rcv().GetRcvCount(0, -1), 1) << "the live card stays";
    ExpectNothingSent();
}

TEST_F(ReceiverDemo, LayoutCardsCarryTheirMeasuredGamutWithTheAdjustmentOn) {
    Use(16);
    SColourGamutOriginal rec;
    rec.head[4] = 1;  // sender 0, port 1
    rec.head[6] = 2;  // receiver 2
    ASSERT_EQ(Demo().ColourGamutGetOriginal(rec), RC_OK);
    const float expected[9] = {244.0f, 0.687f, 0.3128f, 584.0f, 0.188f,
                               0.711f, 55.0f,  0.137f,  0.051f};
    for (int k = 0; k < 9; ++k) {
        float v;
        std::memcpy(&v, &rec.values[k], 4);
        EXPECT_EQ(v, expected[k]) << k;
    }
    SColourGamutCoef coef;
    ASSERT_EQ(Demo().ColourGamutGetCoefAndEnable(0, 1, 2, coef), RC_OK);
    EXPECT_EQ(coef.enabled, 1);
    EXPECT_EQ(coef.coef[0], 1.0f);
    EXPECT_EQ(coef.coef[3], 0.0f);
    ASSERT_EQ(Demo().ColourGamutSetEnable(0, -1, -1, false), RC_OK);
    ASSERT_EQ(Demo().ColourGamutGetCoefAndEnable(0, 3, 7, coef), RC_OK);
    EXPECT_EQ(coef.enabled, 0) << "every card switched off";
}

// Port 3 is the backup destination of port 0; its own cards are gone. Its
// receivers are not looked for on the source port (only a backed-up source
// is looked for on its backup, in reverse order).
TEST_F(ReceiverDemo, ABackupDestinationIsNotMatchedToItsSource) {
    Use(16);
    Cabinets(0, 3, 8, 240, 270);
    CPort* dest = GetProjectData()->GetSender(0)->GetPort(3);
    dest->m_bBackupDest = true;
    dest->m_backupSrcSenderId = GetProjectData()->GetSender(0)->GetId();
    dest->m_backupSrcPortIndex = 0;
    Demo().DeleteReceiverInfo(0, 3);
    int s = -1, p = -1, r = -1;
    EXPECT_FALSE(Demo().MatchRightRcvInfoBefore(0, 3, 1, s, p, r));
    EXPECT_EQ(p, -1) << "untouched";
    EXPECT_FALSE(Logic().IsRcvTemperatureValid(0, 3, 1));

    // The source port without cards finds them on its backup, reversed.
    Cabinets(0, 0, 8, 240, 270);
    Demo().DeleteReceiverInfo(0, 0);
    for (int k = 0; k < 8; ++k) Demo().AddReceiverInfo(0, 3, QRect(240 * k, 0, 240, 270));
    ASSERT_TRUE(Demo().MatchRightRcvInfoBefore(0, 0, 1, s, p, r));
    EXPECT_EQ(p, 3);
    EXPECT_EQ(r, 6);
}

// Type 35 has a fixed backup port and goes through the layout-save
// executor; type 16 through the plain save.
class ReceiverDemoSave : public ReceiverDemo, public ::testing::WithParamInterface<int> {};

TEST_P(ReceiverDemoSave, LaysTheCabinetsOntoTheDemoCardsAndSendsNothing) {
    Use(GetParam());
    EXPECT_EQ(g_pSenderLogic->IsSupportFixedBackUp(GetParam(), 0), GetParam() == 35);
    Cabinets(0, 1, 3, 64, 32, 100, 50);
    CFakeBar bar;
    // Every port of the sender: those without cabinets lose their cards.
    ASSERT_EQ(Logic().SavePortConnection(0, -1, &bar, true), RC_OK);
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    ExpectNothingSent();
    // The cards follow the cabinets, from the port's corner.
    ASSERT_EQ(Logic().GetRcvCount(0, 1), 3);
    EXPECT_EQ(Logic().GetRcvControlArea(0, 1, 0), QRect(0, 0, 64, 32));
    EXPECT_EQ(Logic().GetRcvControlArea(0, 1, 2), QRect(128, 0, 64, 32));
    EXPECT_EQ(Logic().GetRcvCount(0, 0), 0);
    EXPECT_EQ(Logic().GetRcvCount(0, -1), 3);
    uint8_t seam[1] = {};
    EXPECT_EQ(Demo().ReadSeamCorrectFromRcv(0, 1, 2, QRect(63, 31, 1, 1), seam), RC_OK);
    EXPECT_EQ(seam[0], 128);
    EXPECT_EQ(Logic().GetEndPortIndexWithRcv(0), 1);
}
INSTANTIATE_TEST_SUITE_P(Models, ReceiverDemoSave, ::testing::Values(16, 35));

// The fixed-backup save weighs each port's load with the allowed share of
// 99 %: a 512-wide row at 8 bits is 1654 bytes, 99 % of 1 Gbit/s at 60 Hz
// carries 1246.98 rows, so a block 1247 rows high loads the port to 101 %
// (rounded up) and one of 1246 rows to 100 %.
TEST_F(ReceiverDemo, FixedBackupSaveWeighsThePortLoadWithTheAllowedShare) {
    Use(35);
    ASSERT_EQ(GetConfigData()->GetNetPortPercent(), 99);
    GetProjectData()->GetSender(0)->SetCanvasSize(QSize(3840, 2160));
    CTileSet* set = GetProjectData()->GetSender(0)->GetPort(1)->m_portProject.GetTileSet();
    // Two cabinets, one above the other.
    auto block = [set](int height) {
        set->DeleteAllTiles();
        for (int k = 0; k < 2; ++k) {
            auto* t = new CTile;
            t->SetWidth(512);
            t->SetHeight(k == 0 ? 1000 : height - 1000);
            t->SetY(k * 1000);
            set->AddTile(t);
            t->SetConnectionIndex(k, set);
        }
    };
    block(1247);
    answer = CMB_No;
    EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, true), 0xE0831221u);
    EXPECT_EQ(texts, (std::vector<QString>{"以下网口的控制面积超出带载：主控1网口2。\n继续吗？"}));
    texts.clear();
    answer = CMB_Yes;
    EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, true), RC_OK);
    EXPECT_EQ(texts.size(), 1u);
    texts.clear();
    block(1246);
    EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, true), RC_OK);
    EXPECT_TRUE(texts.empty());
    ExpectNothingSent();
}

TEST_F(ReceiverDemo, ReadBackTurnsTheDemoCardsIntoCabinets) {
    Use(16);
    ASSERT_EQ(Logic().ReadbackConnection(0, 1, nullptr), RC_OK);
    CTileSet& tiles = *GetProjectData()->GetSender(0)->GetPort(1)->m_portProject.GetTileSet();
    ASSERT_EQ(tiles.GetCount(), 8);
    CTile* first = tiles.GetTileByRcvCnnt(0);
    CTile* sixth = tiles.GetTileByRcvCnnt(5);
    ASSERT_TRUE(first && sixth);
    EXPECT_EQ(sixth->GetX() - first->GetX(), 480);
    EXPECT_EQ(sixth->GetY() - first->GetY(), 270);
    EXPECT_EQ(sixth->GetWidth(), 240);
    EXPECT_EQ(sixth->GetHeight(), 270);
    ExpectNothingSent();
}

// A wall of two ports saved on every demo model and read back: each port's
// cabinets come back where they were drawn, wherever the port stands on the
// canvas, and the demo device keeps each port's area as the bound of its
// cabinets. Blocks of 2 x 3 cabinets of 96 x 96: the first port's block at
// (0, y0), the second port's beside it at (192, 0); a block's bound is
// 192 x 288.
struct SWall {
    int model;
    int y0;
};

void PrintTo(const SWall& wall, std::ostream* os) {
    *os << "model " << wall.model << " at y " << wall.y0;
}

class ReceiverDemoWall : public ReceiverDemo, public ::testing::WithParamInterface<SWall> {
protected:
    // The block on the port, routed row by row; its rectangles in
    // connection order.
    QList<QRect> Block(int port, int x0, int y0) {
        CTileSet* set = GetProjectData()->GetSender(0)->GetPort(port)->m_portProject.GetTileSet();
        QList<QRect> out;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col) {
                auto* t = new CTile;
                t->SetWidth(96);
                t->SetHeight(96);
                t->SetX(x0 + 96 * col);
                t->SetY(y0 + 96 * row);
                set->AddTile(t);
                t->SetConnectionIndex(int(out.size()), set);
                out << QRect(x0 + 96 * col, y0 + 96 * row, 96, 96);
            }
        return out;
    }
    QList<QRect> ReadBack(int port) {
        CTileSet* set = GetProjectData()->GetSender(0)->GetPort(port)->m_portProject.GetTileSet();
        QList<QRect> out;
        for (int k = 0; k < set->GetCount(); ++k)
            if (const CTile* t = set->GetTileByRcvCnnt(k))
                out << QRect(t->GetX(), t->GetY(), t->GetWidth(), t->GetHeight());
        return out;
    }
};

TEST_P(ReceiverDemoWall, EveryCabinetIsReadBackWhereItWasDrawn) {
    const SWall wall = GetParam();
    Use(wall.model);
    GetProjectData()->GetSender(0)->SetCanvasSize(QSize(3840, 2160));
    const QList<QRect> first = Block(0, 0, wall.y0);
    const QList<QRect> second = Block(1, 192, 0);
    CFakeBar bar;
    ASSERT_EQ(Logic().SavePortConnection(0, -1, &bar, true), RC_OK);
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    ExpectNothingSent();
    // The demo device's port areas are the blocks' bounds.
    EXPECT_EQ(g_pSenderLogic->GetPortArea(0, 0), QRect(0, wall.y0, 192, 288));
    EXPECT_EQ(g_pSenderLogic->GetPortArea(0, 1), QRect(192, 0, 192, 288));
    EXPECT_EQ(g_pSenderLogic->GetPortOffset(0, 1), QPoint(192, 0));
    // Its cards lie within their port's area, from the area's corner.
    EXPECT_EQ(Logic().GetRcvControlArea(0, 1, 5), QRect(96, 192, 96, 96));

    for (int p = 0; p < 2; ++p)
        GetProjectData()->GetSender(0)->GetPort(p)->m_portProject.GetTileSet()->DeleteAllTiles();
    ASSERT_EQ(Logic().ReadbackConnection(0, -1, nullptr), RC_OK);
    EXPECT_EQ(ReadBack(0), first);
    EXPECT_EQ(ReadBack(1), second);
    ExpectNothingSent();
}

const SWall kWalls[] = {
    {16, 0}, {16, 400}, {17, 0}, {17, 400}, {21, 0},      {21, 400},
    {35, 0}, {35, 400}, {46, 0}, {46, 400}, {0x20002, 0}, {0x20002, 400},
};
INSTANTIATE_TEST_SUITE_P(DemoModels, ReceiverDemoWall, ::testing::ValuesIn(kWalls),
                         [](const ::testing::TestParamInfo<SWall>& info) {
                             return "Model" + std::to_string(info.param.model) + "At" +
                                    std::to_string(info.param.y0);
                         });

// Walls on the demo Verrandel PRO, whose ports each have a fixed backup
// port: every card takes a layout record on its port and another on the
// backup, and the layout holds 9,999 records. 4,999 cards are saved and
// read back whole; 5,000, and the 9,500 of ports 2 to 20 with 500 each,
// are refused before anything is written, the limit said.
class ReceiverDemoLargeWall : public ReceiverDemo {
protected:
    void SetUp() override {
        ReceiverDemo::SetUp();
        GetProjectData()->SetDemoModeEnable(true);
        GetProjectData()->SetDemoSenderType(35);
        AddProjectSenders(1, 20);
        g_pSenderLogic->InitDemoData();
        ASSERT_EQ(g_pSenderLogic->GetPortCount(0), 20);
        ASSERT_TRUE(g_pSenderLogic->IsSupportFixedBackUp(35, 0));
        GetProjectData()->GetSender(0)->SetCanvasSize(QSize(3840, 2160));
    }
    CTileSet* Tiles(int port) {
        return GetProjectData()->GetSender(0)->GetPort(port)->m_portProject.GetTileSet();
    }
    // `count` cabinets of 16 x 16 on each of ports 2 to 20 (the last port
    // takes what is left), 25 across; their places relative to the port's
    // first cabinet.
    std::map<int, std::vector<QRect>> Draw(int perPort, int total) {
        std::map<int, std::vector<QRect>> drawn;
        for (int port = 1; port < 20 && total > 0; ++port) {
            const int x0 = (port % 5) * 400, y0 = (port / 5) * 320;
            const int n = std::min(perPort, total);
            total -= n;
            for (int k = 0; k < n; ++k) {
                auto* t = new CTile;
                t->SetWidth(16);
                t->SetHeight(16);
                t->SetX(x0 + (k % 25) * 16);
                t->SetY(y0 + (k / 25) * 16);
                Tiles(port)->AddTile(t);
                t->SetConnectionIndex(k, Tiles(port));
                drawn[port].push_back(QRect((k % 25) * 16, (k / 25) * 16, 16, 16));
            }
        }
        return drawn;
    }
};

TEST_F(ReceiverDemoLargeWall, OfAsManyCardsAsTheLayoutHoldsIsReadBackWhole) {
    const std::map<int, std::vector<QRect>> drawn = Draw(500, 4999);
    ASSERT_EQ(Logic().SavePortConnection(0, -1, nullptr, true), RC_OK);
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_EQ(Logic().GetRcvCount(0, -1), 4999);
    for (int port = 1; port < 20; ++port) Tiles(port)->DeleteAllTiles();
    ASSERT_EQ(Logic().ReadbackConnection(0, -1, nullptr), RC_OK);
    for (const auto& [port, rects] : drawn) {
        SCOPED_TRACE(port);
        ASSERT_EQ(Tiles(port)->GetCount(), int(rects.size()));
        const CTile* first = Tiles(port)->GetTileByRcvCnnt(0);
        ASSERT_NE(first, nullptr);
        std::vector<QRect> back;
        for (int k = 0; k < int(rects.size()); ++k) {
            const CTile* t = Tiles(port)->GetTileByRcvCnnt(k);
            ASSERT_NE(t, nullptr) << k;
            back.push_back(QRect(t->GetX() - first->GetX(), t->GetY() - first->GetY(),
                                 t->GetWidth(), t->GetHeight()));
        }
        EXPECT_EQ(back, rects);
    }
    ExpectNothingSent();
}

TEST_F(ReceiverDemoLargeWall, PastWhatTheLayoutHoldsIsRefusedBeforeAnythingIsWritten) {
    for (const int cards : {5000, 9500}) {
        SCOPED_TRACE(cards);
        for (int port = 0; port < 20; ++port) Tiles(port)->DeleteAllTiles();
        g_pSenderLogic->InitDemoData();
        Draw(500, cards);
        // The demo cards as they were: five on each port.
        ASSERT_EQ(Logic().GetRcvCount(0, 19), 5);
        texts.clear();
        EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, true), RC_GENERAL_FAILURE);
        EXPECT_EQ(texts, (std::vector<QString>{
                             QString("带固定备份输出口的主控，连接关系最多可保存4999张接收卡（每张"
                                     "接收卡在备份输出口上另占一条记录），当前有%1张。连接关系未保"
                                     "存。")
                                 .arg(cards)}));
        EXPECT_EQ(Logic().GetRcvCount(0, -1), 5 * 20) << "the cards keep what they held";
        EXPECT_EQ(Logic().GetRcvCount(0, 19), 5);
    }
    ExpectNothingSent();
}

// The demo Verrandel has no fixed backup: one layout record per card, so
// 9,999 cards on ten ports are saved whole and 10,000 refused, the limit
// said, the demo cards kept as they were.
TEST_F(ReceiverDemo, AWallPastTheLayoutsRecordsIsRefusedWithTheLimit) {
    GetProjectData()->SetDemoModeEnable(true);
    GetProjectData()->SetDemoSenderType(17);
    AddProjectSenders(1, 16);
    g_pSenderLogic->InitDemoData();
    ASSERT_EQ(g_pSenderLogic->GetPortCount(0), 16);
    ASSERT_FALSE(g_pSenderLogic->IsSupportFixedBackUp(17, 0));
    GetProjectData()->GetSender(0)->SetCanvasSize(QSize(3840, 2160));
    for (const int cards : {10000, 9999}) {
        SCOPED_TRACE(cards);
        for (int port = 0; port < 16; ++port) {
            CTileSet* set =
                GetProjectData()->GetSender(0)->GetPort(port)->m_portProject.GetTileSet();
            set->DeleteAllTiles();
            const int n = std::clamp(cards - 1000 * port, 0, 1000);
            for (int k = 0; k < n; ++k) {
                auto* t = new CTile;
                t->SetWidth(16);
                t->SetHeight(16);
                t->SetX((port % 4) * 640 + (k % 40) * 16);
                t->SetY((port / 4) * 400 + (k / 40) * 16);
                set->AddTile(t);
                t->SetConnectionIndex(k, set);
            }
        }
        texts.clear();
        const int before = Logic().GetRcvCount(0, -1);
        const uint32_t rc = Logic().SavePortConnection(0, -1, nullptr, true);
        if (cards > 9999) {
            EXPECT_EQ(rc, RC_GENERAL_FAILURE);
            EXPECT_EQ(texts,
                      (std::vector<QString>{
                          "连接关系最多可保存9999张接收卡，当前有10000张。连接关系未保存。"}));
            EXPECT_EQ(Logic().GetRcvCount(0, -1), before) << "the cards keep what they held";
        } else {
            EXPECT_EQ(rc, RC_OK);
            EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
            EXPECT_EQ(Logic().GetRcvCount(0, -1), 9999);
            EXPECT_EQ(Logic().GetRcvCount(0, 9), 999);
        }
    }
    ExpectNothingSent();
}
