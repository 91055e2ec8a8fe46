// Port loads of a sender: worked cases of the capacity rule, the unknown
// capacities, the zero-delay width, live drags and the demo device set.
#include "Devlogic.h"
#include "LayoutFixture.h"

using namespace layouttest;

namespace {

class PortLoad : public CLayoutFixture {
protected:
    unsigned char LoadOf(int port, int senderIndex = 0) {
        unsigned char loads[LAYOUT_PORT_SLOTS];
        std::memset(loads, 0xEE, sizeof(loads));
        EXPECT_TRUE(Data().GetLoadPercent(loads, senderIndex, -1));
        return loads[port];
    }
};

// Expected values worked from the capacity rule: rows A = S * 1280 * 512 /
// W * 60 / f, rows B = P% of S Gbit/s per frame over the bytes of a row, a
// row of W pixels taking 1491 / b pixels per packet of n * b + 51 bytes,
// plus 16; the load H / min(A, B), rounded up unless whole.
TEST_F(PortLoad, WorkedCases) {
    struct {
        const char* what;
        int percent;
        float speed;
        bool split;
        int ports;
        int width, height;
        int expected;
    } cases[] = {
        {"1280 x 512, 1 Gbit/s, P 100: exactly full", 100, 1.f, false, 4, 1280, 512, 100},
        {"one column more", 100, 1.f, false, 4, 1281, 512, 101},
        {"P 99, 1920 x 256: 75.0", 99, 1.f, false, 4, 1920, 256, 75},
        {"P 99, 1920 x 341: 99.9", 99, 1.f, false, 4, 1920, 341, 100},
        {"P 99, 1920 x 342: 100.2", 99, 1.f, false, 4, 1920, 342, 101},
        {"P 99, 1920 x 1080: 316 caps at 250", 99, 1.f, false, 4, 1920, 1080, 250},
        {"P 99, 64 x 4096: bytes decide, 51.4", 99, 1.f, false, 4, 64, 4096, 52},
        {"1280 x 1274: 248.8 shows as 249", 100, 1.f, false, 4, 1280, 1274, 249},
        {"1280 x 1275: 249.0 shows as 250", 100, 1.f, false, 4, 1280, 1275, 250},
        {"1280 x 1280: 250.0 stays at 250", 100, 1.f, false, 4, 1280, 1280, 250},
        {"split ports of 4: 5 Gbit/s, 4096 x 1024 = 128.0", 99, 1.f, true, 4, 4096, 1024, 129},
        {"split ports of 8: 2.5 Gbit/s, 60.0", 99, 1.f, true, 8, 1920, 512, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuarvelindData_Release();
        QuarvelindData_Init();
        layout::g_pProjectData = GetProjectData();
        layout::g_pConfigData = GetConfigData();
        layout::g_pRuntimeData = GetRuntimeData();
        LoadUiSettings(QString("NetPortPercent=%1\n").arg(c.percent));
        ASSERT_EQ(GetConfigData()->GetNetPortPercent(), c.percent);
        CSender* s = AddSender(c.ports);
        sender.At(0).speed = c.speed;
        sender.At(0).split = c.split;
        FillBound(s, 1, c.width, c.height);
        EXPECT_EQ(LoadOf(1), c.expected);
        EXPECT_EQ(LoadOf(0), 0) << "a port without cabinets";
        EXPECT_EQ(LoadOf(c.ports), 0) << "beyond the sender's ports";
    }
}

TEST_F(PortLoad, DepthBigPacketsAnd3D) {
    LoadUiSettings("NetPortPercent=100\n");
    CSender* s = AddSender(4);
    FillBound(s, 0, 1280, 256);
    EXPECT_EQ(LoadOf(0), 50);
    sender.At(0).enable3D = true;
    EXPECT_EQ(LoadOf(0), 100) << "3D doubles the rows";
    sender.familyS = true;
    sender.familyZ = false;
    EXPECT_EQ(LoadOf(0), 50) << "an S sender has no 3D here";
    // Big packets: a row of 1280 * 3 + 16 bytes; 2083333.3 / 3856 = 540.3
    // rows, the 512 rows of the 1 Gbit/s rate still decide.
    sender.At(0).bigBag = true;
    EXPECT_EQ(LoadOf(0), 50);
    // Where the bytes decide: 64 x 4096 takes rows of 64 * 3 + 16 = 208
    // bytes, 10016 rows, 40.9 %; in small packets 259 bytes, 50.9 %.
    Tiles(s, 0).DeleteAllTiles();
    FillBound(s, 0, 64, 4096);
    EXPECT_EQ(LoadOf(0), 41);
    sender.At(0).bigBag = false;
    EXPECT_EQ(LoadOf(0), 51);
    Tiles(s, 0).DeleteAllTiles();
    FillBound(s, 0, 1280, 256);
    // 12-bit colour: 298 pixels of 5 bytes per packet: 4 * 1541 + 88 * 5
    // + 51 + 16 = 6671 bytes a row, 312.3 rows; 256 rows are 82.0 %.
    sender.At(0).bigBag = false;
    s->SetColorDepth(12);
    EXPECT_EQ(LoadOf(0), 82);
}

// A capacity that cannot be worked out counts as over the limit, so that
// the save refuses the port instead of passing a load of 0.
TEST_F(PortLoad, AnUnknownCapacityIsOverTheLimit) {
    CSender* s = AddSender(2);
    FillBound(s, 0, 64, 64);
    sender.At(0).ports = 2;
    sender.At(0).split = true;
    EXPECT_GT(LoadOf(0), 100) << "split ports, fewer than 4";
    sender.At(0).split = false;
    sender.At(0).speed = 0.f;
    EXPECT_GT(LoadOf(0), 100) << "port speed 0";
    sender.At(0).speed = 1.f;
    s->SetSignalFreq(0);
    EXPECT_GT(LoadOf(0), 100) << "frame rate 0";
    s->SetSignalFreq(60);
    EXPECT_EQ(LoadOf(0), 1) << "and a known capacity again";
    EXPECT_EQ(LoadOf(1), 0) << "an empty port stays empty";
}

TEST_F(PortLoad, AWidthBeyondTheZeroDelayWidth) {
    CSender* s = AddSender(4);
    FillBound(s, 0, 2000, 100);  // 30.5 %
    FillBound(s, 1, 2000, 426);  // 130.005 %
    FillBound(s, 2, 1920, 100);
    sender.At(0).zeroDelay = true;
    sender.At(0).lowDelayWidth = 1920;
    EXPECT_EQ(LoadOf(0), 255);
    EXPECT_EQ(LoadOf(1), 131);
    EXPECT_EQ(LoadOf(2), 30) << "as wide as the limit";
    sender.At(0).online = false;
    EXPECT_EQ(LoadOf(0), 31) << "an offline sender has no zero delay";
}

TEST_F(PortLoad, ADragOntoAnEmptyPortCountsTheDragAlone) {
    CSender* s = AddSender(4);
    FillBound(s, 0, 1280, 256);
    FillBound(s, 1, 640, 512);
    s->SetRecentPortIndex(1);
    CRuntimeData* rt = GetRuntimeData();
    ASSERT_TRUE(rt->SetAddTileDrageValid(true, SMD5(), QSize(128, 128)));
    rt->SetAddTileDrageDown(true, QPoint(0, 0));
    rt->SetAddTileDrageDownMove(QPoint(900, 300), 1.0f);
    QRect d;
    ASSERT_TRUE(Data().GetTileDragAddRect(d));
    EXPECT_EQ(d, QRect(0, 0, 1024, 384)) << "8 x 3 cabinets of 128";

    // Port 2 is empty: the drag alone, 1024 x 384: 384 rows of the 636.4
    // that P 99 leaves, 60.3 %.
    s->SetRecentPortIndex(2);
    unsigned char loads[LAYOUT_PORT_SLOTS];
    ASSERT_TRUE(Data().GetLoadPercent(loads, 0, 2));
    EXPECT_EQ(loads[2], 61);
    EXPECT_EQ(loads[0], 50) << "other ports keep their cabinets";
    // Port 1 unites its 640 x 512 with the drag: 1024 x 512, 80.5 %.
    s->SetRecentPortIndex(1);
    ASSERT_TRUE(Data().GetLoadPercent(nullptr, 0, -1));
    EXPECT_EQ(Data().GetLoadTable()[1], 81);
    // A locked port takes no live edits.
    s->GetPort(1)->SetFlagLock(true);
    ASSERT_TRUE(Data().GetLoadPercent(nullptr, 0, -1));
    EXPECT_EQ(Data().GetLoadTable()[1], 51) << "640 x 512: 50.6 %";
}

TEST_F(PortLoad, MovingTheSelectionWidensThePort) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 0, 0, 640, 256, true);
    AddTile(s, 0, 640, 0, 640, 256, false);
    GetRuntimeData()->SetSelTileMoved(true, QSize(0, 256));
    QRect r;
    ASSERT_TRUE(Data().GetTileMoveRect(r));
    EXPECT_EQ(r, QRect(QPoint(0, 0), QPoint(1279, 511)));
    EXPECT_EQ(LoadOf(0), 100);
}

// With the rotation feature the port's own cabinets count stacked: the
// widest (a rotated one by its truncated rotated width) by the sum of the
// heights. 400 x 200 at P 99: 200 rows of 1627.9, 12.3 %.
TEST_F(PortLoad, RotatedCabinetsCountStacked) {
    CSender* s = AddSender(4);
    SRotateParam wide;
    wide.m_bValid = true;
    wide.m_Width = 300.7;
    wide.m_Height = 100.9;
    AddTile(s, 0, 0, 0, 64, 64)->SetTileRotateParam(&wide);
    AddTile(s, 0, 1000, 1000, 400, 60);
    SRotateParam narrow = wide;
    narrow.m_Width = 350;
    narrow.m_Height = 40.5;
    AddTile(s, 0, 3000, 0, 64, 64)->SetTileRotateParam(&narrow);
    // A backup port counts its own cabinets, none.
    s->GetPort(1)->SetBeBackupDest(s->GetId(), 0);
    EXPECT_EQ(LoadOf(1), 250) << "without rotation: its source's 3064 x 1060, 496 %";
    GetConfigData()->SetEnableRotate(true);
    EXPECT_EQ(LoadOf(0), 13);
    EXPECT_EQ(LoadOf(1), 0);
}

// Dragging a handle to 10 x 4 cabinets of 128: the port counts 1280 x 512
// (100 % at P 99) in place of its own 2010 x 128 (39.3 %).
TEST_F(PortLoad, ChangingTheCountCountsTheNewBlock) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 0, 0, 128, 128, true);
    AddTile(s, 0, 2000, 0, 10, 10, false);
    CRuntimeData* rt = GetRuntimeData();
    EXPECT_EQ(LoadOf(0), 40);
    rt->SetCabinetCountChanging(true, QSize(10, 4));
    EXPECT_EQ(LoadOf(0), 40) << "no handle dragged";
    rt->SetDragDirection(eod_RightBottom);
    QRect r;
    ASSERT_TRUE(Data().GetCountChangedRect(r));
    EXPECT_EQ(r.size(), QSize(1280, 512));
    EXPECT_EQ(LoadOf(0), 100);
    rt->SetCabinetCountChanging(true, QSize(0, 0));
    EXPECT_FALSE(Data().GetCountChangedRect(r)) << "a count of 0 x 0";
    EXPECT_EQ(LoadOf(0), 40);
    rt->SetCabinetCountChanging(true, QSize(10, 4));
    Tiles(s, 0).UnSelectAll(kPage);
    EXPECT_FALSE(Data().GetCountChangedRect(r)) << "nothing selected";
}

TEST_F(PortLoad, ANonexistentSenderLeavesTheDestinationAlone) {
    unsigned char loads[LAYOUT_PORT_SLOTS];
    std::memset(loads, 7, sizeof(loads));
    EXPECT_FALSE(Data().GetLoadPercent(loads, 3, -1));
    EXPECT_EQ(loads[0], 7);
    EXPECT_EQ(loads[159], 7);
}

// The demo device set answers the port speed of its model: the Yarrowin
// processor runs its ports at 5 Gbit/s, the Z sender of type 21 at 1.
TEST_F(PortLoad, DemoSendersUseTheirModelsPortSpeed) {
    Devlogic_Init();
    layout::g_pSenderLogic = GetHwSenderLogic();
    Project().SetDemoModeEnable(true);
    CSender* s = AddSender(4);
    FillBound(s, 0, 1920, 1080);
    struct {
        int type;
        float speed;
        int expected;
    } models[] = {{0x20002, 5.0f, 64}, {21, 1.0f, 250}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.type);
        Project().SetDemoSenderType(m.type);
        GetHwSenderLogic()->InitDemoData();
        ASSERT_FLOAT_EQ(GetHwSenderLogic()->OutputPortSpeedValue(0), m.speed);
        EXPECT_EQ(LoadOf(0), m.expected);
    }
    layout::g_pSenderLogic = &sender;
    Devlogic_Release();
}

}  // namespace
