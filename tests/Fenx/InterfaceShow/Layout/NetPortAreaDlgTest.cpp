// The port control-area dialog: its size per port count, the extent, load
// and low-delay checks shown as red cells, the tip, the block written on
// save, the question on cancel, and the side panel opening it for an online
// sender only.
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>

#include "ConnectionSidePanelDlg.h"
#include "CustomLabel.h"
#include "CustomSpinBoxEx.h"
#include "NetPortAreaDlg.h"
#include "SenderLogicDefine.h"
#include "ToolBarFixture.h"

using namespace layouttest;

namespace {

class CAreaSenderLogic : public CFakeSenderLogic {
public:
    QMap<int, QRect> areas;
    QList<QByteArray> blocks;
    uint32_t setResult = 0;
    QRect GetPortArea(int, int port) override {
        calls << QString("GetPortArea(%1)").arg(port);
        return areas.value(port);
    }
    uint32_t SetAllPortArea(int index, SHwPortAreaInfo* block) override {
        calls << QString("SetAllPortArea(%1)").arg(index);
        blocks << QByteArray(reinterpret_cast<const char*>(block),
                             int(sizeof(SHwPortAreaInfo)) * NET_PORT_AREA_SLOTS);
        return setResult;
    }
};

class NetPortArea : public CToolBarFixture {
protected:
    void SetUp() override {
        CToolBarFixture::SetUp();
        layout::g_pSenderLogic = &logic;
        logic.familyZ = false;
        logic.At(0).ports = 4;
    }
    SNetPortAreaData Record(int ports) {
        SNetPortAreaData d;
        d.senderIndex = 0;
        d.portCount = ports;
        return d;
    }
    static QTableWidgetItem* Item(CNetPortAreaDlg& dlg, int row, int column) {
        return dlg.Table()->item(row, column);
    }
    static bool Bad(CNetPortAreaDlg& dlg, int row, int column) {
        return Item(dlg, row, column)->foreground().color() == QColor(Qt::red);
    }
    // The colour the grab shows near a cell's top-left corner, away from its text.
    static QColor CellPixel(CNetPortAreaDlg& dlg, const QImage& grab, int row, int column) {
        const QRect r = dlg.Table()->visualItemRect(Item(dlg, row, column));
        const QPoint p = dlg.Table()->viewport()->mapTo(&dlg, r.topLeft() + QPoint(3, 3));
        return grab.pixelColor(p);
    }
    static void SetRow(CNetPortAreaDlg& dlg, int row, int x, int y, int w, int h) {
        const int v[] = {x, y, w, h};
        for (int c = 0; c < 4; ++c) Item(dlg, row, c + 1)->setText(QString::number(v[c]));
    }

    CAreaSenderLogic logic;
};

TEST_F(NetPortArea, TheTableFollowsThePortCountAndShowsTheAreas) {
    struct SCase {
        int ports, table, column0;
        bool scroll;
    };
    const SCase cases[] = {{4, 134, 98, false}, {20, 550, 98, false}, {24, 550, 88, true}};
    for (const SCase& c : cases) {
        SNetPortAreaData d = Record(c.ports);
        d.portAreas[1] = QRect(QPoint(10, 20), QPoint(1929, 1099));
        CNetPortAreaDlg dlg(&d, nullptr);
        EXPECT_EQ(dlg.windowTitle(), Tr("CNetPortAreaDlg", "输出口控制区域"));
        EXPECT_EQ(dlg.TableHeight(), c.table) << c.ports;
        EXPECT_EQ(dlg.size(), QSize(420, c.table + 75)) << c.ports;
        EXPECT_EQ(dlg.Table()->geometry(), QRect(10, 10, 400, c.table));
        EXPECT_EQ(dlg.Table()->columnWidth(0), c.column0) << c.ports;
        EXPECT_EQ(dlg.Table()->columnWidth(4), 75);
        EXPECT_EQ(dlg.Table()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, c.scroll);
        EXPECT_EQ(dlg.Table()->rowCount(), c.ports);
        EXPECT_EQ(dlg.SaveButton()->geometry(), QRect(55, c.table + 40, 100, 24));
        EXPECT_EQ(dlg.CancelButton()->geometry(), QRect(265, c.table + 40, 100, 24));
        EXPECT_EQ(dlg.SaveButton()->text(), Tr("CNetPortAreaDlg", "保存"));
        EXPECT_EQ(dlg.CancelButton()->text(), Tr("CNetPortAreaDlg", "取消"));
    }
    SNetPortAreaData d = Record(4);
    d.portAreas[1] = QRect(QPoint(10, 20), QPoint(1929, 1099));
    CNetPortAreaDlg dlg(&d, nullptr);
    QStringList headers;
    for (int c = 0; c < 5; ++c) headers << dlg.Table()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers, (QStringList{Tr("CNetPortAreaDlg", "输出口"), "X", "Y",
                                    Tr("CNetPortAreaDlg", "宽"), Tr("CNetPortAreaDlg", "高")}));
    EXPECT_EQ(Item(dlg, 1, 0)->text(), "2");
    EXPECT_EQ(Item(dlg, 1, 0)->flags(), Qt::NoItemFlags);
    EXPECT_TRUE(Item(dlg, 1, 1)->flags() & Qt::ItemIsEditable);
    QStringList row;
    for (int c = 1; c < 5; ++c) row << Item(dlg, 1, c)->text();
    EXPECT_EQ(row, (QStringList{"10", "20", "1920", "1080"}));
    EXPECT_EQ(Item(dlg, 0, 3)->text(), "0") << "a port without an area";
    EXPECT_FALSE(dlg.Tip()->isVisibleTo(&dlg)) << "no low delay, no 3D: no tip";
}

// Type 19 carries 4096 x 2560: 4000 wide at X 200 runs past it (X and W
// red), 4096 at X 0 just fits. The grab shows red, the cell grey and the
// port column dark.
TEST_F(NetPortArea, ExtentsOfTheSenderTypeMarkCellsRed) {
    logic.At(0).type = 19;
    SNetPortAreaData d = Record(4);
    d.portAreas[0] = QRect(200, 0, 4000, 100);
    d.portAreas[1] = QRect(0, 0, 4096, 100);
    d.portAreas[2] = QRect(0, 2500, 100, 100);
    CNetPortAreaDlg dlg(&d, nullptr);
    const bool expected[3][4] = {
        {true, false, true, false}, {false, false, false, false}, {false, true, false, true}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(Bad(dlg, r, c + 1), expected[r][c]) << r << c;
    dlg.show();
    const QImage grab = dlg.grab().toImage();
    EXPECT_EQ(CellPixel(dlg, grab, 0, 1), QColor(Qt::red));
    EXPECT_EQ(CellPixel(dlg, grab, 0, 2), QColor(98, 98, 98));
    EXPECT_EQ(CellPixel(dlg, grab, 0, 0), QColor(52, 52, 52));
    EXPECT_EQ(CellPixel(dlg, grab, 1, 3), QColor(98, 98, 98));

    // An edit re-checks its row.
    Item(dlg, 1, 1)->setText("1");
    EXPECT_TRUE(Bad(dlg, 1, 1));
    EXPECT_TRUE(Bad(dlg, 1, 3));
    EXPECT_FALSE(Bad(dlg, 1, 2));
}

// At 60 Hz, 8 bits and 1280 wide a port carries 512 rows per Gbit/s; every
// fraction rounds up and an exact value above 100 gains one.
TEST_F(NetPortArea, TheLoadRoundsUpAndMarksWidthAndHeightAbove100) {
    struct SCase {
        float speed;
        int height, load;
        bool bad;
    };
    const SCase cases[] = {{0.78125f, 398, 100, false},   // 99.5
                           {0.9765625f, 502, 101, true},  // 100.4
                           {1.0f, 512, 100, false},
                           {1.0f, 768, 151, true}};  // 150.0
    for (const SCase& c : cases) {
        logic.At(0).speed = c.speed;
        SNetPortAreaData d = Record(1);
        d.portAreas[0] = QRect(0, 0, 1280, c.height);
        CNetPortAreaDlg dlg(&d, nullptr);
        EXPECT_EQ(dlg.LoadPercent(1280, c.height), c.load) << c.height;
        EXPECT_EQ(Bad(dlg, 0, 3), c.bad) << c.height;
        EXPECT_EQ(Bad(dlg, 0, 4), c.bad) << c.height;
        EXPECT_FALSE(Bad(dlg, 0, 1));
        EXPECT_EQ(dlg.LoadPercent(0, c.height), 0);
        EXPECT_EQ(dlg.LoadPercent(1280, 0), 0);
    }
}

// The load takes the record's colour depth, the 3D row doubling, the big
// packets of an S-class sender and the usable share of 99 %, each worked
// by hand at 1280 wide and 60 Hz: depth 10 costs 5340 per row (386.24
// rows), depth 8 4009 (512 rows, the speed bound), big packets at depth
// 10 3088 (512 rows again).
TEST_F(NetPortArea, TheLoadTakesDepth3DBigPacketsAndTheUsableShare) {
    ASSERT_EQ(GetConfigData()->GetNetPortPercent(), 99) << "the settings' default share";
    struct SCase {
        const char* what;
        int depth;
        bool d3, familyS, big;
        int height, load;
    };
    const SCase cases[] = {
        {"depth 10, 99.94", 10, false, false, false, 386, 100},
        {"depth 10, 100.20", 10, false, false, false, 387, 101},
        {"depth 8, 75.59", 8, false, false, false, 387, 76},
        {"3D doubles: exactly 100", 8, true, false, false, 256, 100},
        {"3D doubles: 100.39", 8, true, false, false, 257, 101},
        {"no 3D: 50.20", 8, false, false, false, 257, 51},
        // Big packets at 10 bits: rows of 1280 x 4 + 16 bytes, 401.58 of them.
        {"S-class, big packets: 99.61", 10, true, true, true, 400, 100},
        {"S-class, small packets: 103.56", 10, true, true, false, 400, 104},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        logic.At(0).enable3D = c.d3;
        logic.familyS = c.familyS;
        logic.At(0).bigBag = c.big;
        SNetPortAreaData d = Record(1);
        d.colorDepth = c.depth;
        d.portAreas[0] = QRect(0, 0, 1280, c.height);
        CNetPortAreaDlg dlg(&d, nullptr);
        EXPECT_EQ(dlg.LoadPercent(1280, c.height), c.load);
        EXPECT_EQ(Bad(dlg, 0, 4), c.load > 100);
    }
}

// The largest X and Y of each sender type: an area 10 wide and high fits
// at MX - 10 and MY - 10, one further runs past.
TEST_F(NetPortArea, EachSenderTypeHasItsExtents) {
    struct SCase {
        uint32_t type;
        int mx, my;
    };
    const SCase cases[] = {
        {0x20002, 32768, 16384}, {0x20003, 32768, 16384}, {0x20013, 16384, 8192}, {19, 4096, 2560},
        {20, 4096, 2560},        {30, 4096, 2560},        {34, 4096, 2560},       {42, 4096, 2560},
        {43, 4096, 2560},        {16, 4096, 4096},        {23, 4096, 4096},       {24, 4096, 4096},
        {31, 4096, 4096},        {38, 4096, 4096},        {63, 4096, 4096},       {0, 8192, 8192},
        {0x20017, 8192, 8192},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        logic.At(0).type = c.type;
        SNetPortAreaData d = Record(2);
        d.portAreas[0] = QRect(c.mx - 10, c.my - 10, 10, 10);
        d.portAreas[1] = QRect(c.mx - 9, c.my - 9, 10, 10);
        CNetPortAreaDlg dlg(&d, nullptr);
        EXPECT_FALSE(Bad(dlg, 0, 1));
        EXPECT_FALSE(Bad(dlg, 0, 2));
        EXPECT_TRUE(Bad(dlg, 1, 1));
        EXPECT_TRUE(Bad(dlg, 1, 2));
    }
}

TEST_F(NetPortArea, TheLowDelayWidthAndThe3DTip) {
    SNetPortAreaData d = Record(2);
    d.lowDelayWidth = 1920;
    d.portAreas[0] = QRect(0, 0, 2000, 100);
    d.portAreas[1] = QRect(0, 100, 1920, 100);
    {
        CNetPortAreaDlg dlg(&d, nullptr);
        EXPECT_TRUE(Bad(dlg, 0, 3));
        EXPECT_FALSE(Bad(dlg, 0, 4));
        EXPECT_FALSE(Bad(dlg, 1, 3)) << "exactly the low-delay width";
        EXPECT_TRUE(dlg.Tip()->isVisibleTo(&dlg));
        EXPECT_EQ(dlg.Tip()->FullText(),
                  Tr("CNetPortAreaDlg", "当输出口控制区域宽超过%1时，低延迟不起效果。").arg(1920));
        dlg.show();
        const QImage tip = dlg.Tip()->grab().toImage();
        bool red = false;
        for (int y = 0; y < tip.height() && !red; ++y)
            for (int x = 0; x < tip.width() && !red; ++x) {
                const QColor p = tip.pixelColor(x, y);
                red = p.red() > 200 && p.green() < 60 && p.blue() < 60;
            }
        EXPECT_TRUE(red) << "the tip is drawn in red";
    }
    d.enable3D = true;
    CNetPortAreaDlg dlg(&d, nullptr);
    EXPECT_EQ(dlg.Tip()->FullText(),
              Tr("CNetPortAreaDlg", "已启用3D，每个输出口最大带载为640x512。"));
    EXPECT_TRUE(dlg.Tip()->isVisibleTo(&dlg));
}

// Records of 10 bytes: port, zero, then left, top, width and height as
// little-endian 16-bit numbers; the other records stay zero.
TEST_F(NetPortArea, SaveWritesTheBlockAndCancelAsksOnlyAfterARealChange) {
    SNetPortAreaData d = Record(2);
    d.portAreas[0] = QRect(0, 0, 1920, 1080);
    d.portAreas[1] = QRect(1920, 0, 256, 128);
    {
        CNetPortAreaDlg dlg(&d, nullptr);
        Item(dlg, 1, 1)->setText("100");
        Item(dlg, 1, 1)->setText("1920");
        dlg.CancelButton()->click();
        EXPECT_TRUE(shown.isEmpty()) << "a value edited and restored is no change";
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_TRUE(logic.blocks.isEmpty());
    }
    {
        CNetPortAreaDlg dlg(&d, nullptr);
        Item(dlg, 1, 2)->setText("5");
        answers << CMB_No;
        dlg.CancelButton()->click();
        EXPECT_EQ(shown, QStringList{Tr("CNetPortAreaDlg", "数据已修改，是否保存？")});
        EXPECT_TRUE(logic.blocks.isEmpty()) << "No writes nothing";
    }
    shown.clear();
    CNetPortAreaDlg dlg(&d, nullptr);
    SetRow(dlg, 1, 1920, 5, 256, 128);
    answers << CMB_Yes;
    dlg.CancelButton()->click();
    ASSERT_EQ(logic.blocks.size(), 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const QByteArray& b = logic.blocks[0];
    ASSERT_EQ(b.size(), 1600);
    EXPECT_EQ(b.left(20).toHex(), QByteArray("00000000000080073804"
                                             "01008007050000018000"));
    EXPECT_EQ(b.mid(20), QByteArray(1580, '\0'));
    EXPECT_TRUE(logic.calls.contains("SetAllPortArea(0)"));

    CNetPortAreaDlg again(&d, nullptr);
    again.SaveButton()->click();
    ASSERT_EQ(logic.blocks.size(), 2);
    EXPECT_EQ(logic.blocks[1].left(20).toHex(), QByteArray("00000000000080073804"
                                                           "01008007000000018000"));
}

// A cell is edited with an integer box of 0 to 32767 that marks the cell
// while open; the value it commits re-checks the row.
TEST_F(NetPortArea, TheCellEditorCommitsAndRechecks) {
    logic.At(0).type = 19;
    SNetPortAreaData d = Record(1);
    d.portAreas[0] = QRect(0, 0, 100, 100);
    CNetPortAreaDlg dlg(&d, nullptr);
    dlg.show();
    QTableWidgetItem* width = Item(dlg, 0, 3);
    dlg.Table()->editItem(width);
    auto* box = dlg.Table()->viewport()->findChild<CCustomSpinBoxEx*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetMin(), 0);
    EXPECT_EQ(box->GetMax(), 32767);
    EXPECT_EQ(box->value(), 100);
    EXPECT_TRUE(width->data(Qt::UserRole).toBool());
    box->setValue(5000);
    emit box->editingFinished();
    EXPECT_EQ(width->text(), "5000");
    EXPECT_FALSE(width->data(Qt::UserRole).toBool());
    EXPECT_TRUE(Bad(dlg, 0, 3)) << "5000 is past 4096";
    EXPECT_TRUE(Bad(dlg, 0, 1));
}

// A sender that refuses the areas: the failure is told and the dialog stays
// open with the edits, through save and through Yes on cancel; once the
// sender takes them the dialog closes as saved.
TEST_F(NetPortArea, AFailedWriteIsReportedAndKeepsTheDialogOpen) {
    SNetPortAreaData d = Record(2);
    d.portAreas[0] = QRect(0, 0, 100, 100);
    CNetPortAreaDlg dlg(&d, nullptr);
    dlg.show();
    Item(dlg, 0, 3)->setText("200");
    logic.setResult = 0xE0000001;
    dlg.SaveButton()->click();
    EXPECT_EQ(shown, QStringList{Tr("CNetPortAreaDlg", "设置失败。")});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Item(dlg, 0, 3)->text(), "200") << "the edit is kept";

    shown.clear();
    answers << CMB_Yes;
    dlg.CancelButton()->click();
    EXPECT_EQ(shown, (QStringList{Tr("CNetPortAreaDlg", "数据已修改，是否保存？"),
                                  Tr("CNetPortAreaDlg", "设置失败。")}));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(logic.blocks.size(), 2);

    shown.clear();
    logic.setResult = 0;
    dlg.SaveButton()->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// Every value cell of the grab is red exactly where the checks put red, on a
// sender of type 19 (4096 x 2560) with a 1920 low-delay width.
TEST_F(NetPortArea, TheGrabShowsRedWhereTheChecksMarkRed) {
    logic.At(0).type = 19;
    SNetPortAreaData d = Record(6);
    d.lowDelayWidth = 1920;
    d.portAreas[0] = QRect(0, 0, 1920, 100);
    d.portAreas[1] = QRect(200, 0, 4000, 100);  // X and W past the extent
    d.portAreas[2] = QRect(0, 2500, 100, 100);  // Y and H past the extent
    d.portAreas[3] = QRect(0, 0, 2000, 100);    // W over the low-delay width
    d.portAreas[4] = QRect(0, 0, 1280, 768);    // load 151 %: W and H
    d.portAreas[5] = QRect(4096, 0, 0, 0);      // X at the edge, no width
    CNetPortAreaDlg dlg(&d, nullptr);
    const bool expected[6][4] = {{false, false, false, false}, {true, false, true, false},
                                 {false, true, false, true},   {false, false, true, false},
                                 {false, false, true, true},   {false, false, false, false}};
    dlg.show();
    const QImage grab = dlg.grab().toImage();
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(Bad(dlg, r, c + 1), expected[r][c]) << r << " " << c;
            EXPECT_EQ(CellPixel(dlg, grab, r, c + 1),
                      expected[r][c] ? QColor(Qt::red) : QColor(98, 98, 98))
                << r << " " << c;
        }
}

TEST_F(NetPortArea, NoRecordClosesAtOnce) {
    CNetPortAreaDlg dlg(nullptr, nullptr);
    EXPECT_EQ(dlg.Table(), nullptr);
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

// The side panel opens the dialog only for an online current sender, with
// the sender's areas, its low-delay width (Z family with zero delay on) and
// its frame rate; cancelling unchanged writes nothing.
TEST_F(NetPortArea, TheSidePanelOpensItForAnOnlineSender) {
    CSender* s = Open(4);
    layout::g_pSenderLogic = &logic;
    s->SetSignalFreq(60);
    logic.familyZ = true;
    logic.At(0).zeroDelay = true;
    logic.At(0).lowDelayWidth = 1920;
    logic.areas[2] = QRect(0, 0, 640, 480);
    CConnectionSidePanelDlg* panel = page->GetConnectionSidePanelDlg();

    logic.At(0).online = false;
    panel->ActionSlots(31);
    EXPECT_TRUE(logic.calls.filter("GetPortArea").isEmpty()) << "offline: nothing opens";

    logic.At(0).online = true;
    QStringList seen;
    OnModal([&](QWidget* w) {
        auto* dlg = qobject_cast<CNetPortAreaDlg*>(w);
        if (!dlg) return;
        seen << QString::number(dlg->Table()->rowCount());
        for (int c = 1; c < 5; ++c) seen << dlg->Table()->item(2, c)->text();
        seen << dlg->Tip()->FullText();
        dlg->CancelButton()->click();
    });
    panel->ActionSlots(31);
    EXPECT_EQ(
        seen,
        (QStringList{
            "4", "0", "0", "640", "480",
            Tr("CNetPortAreaDlg", "当输出口控制区域宽超过%1时，低延迟不起效果。").arg(1920)}));
    EXPECT_EQ(logic.calls.filter("GetPortArea").size(), 4);
    EXPECT_TRUE(logic.blocks.isEmpty());
    EXPECT_TRUE(shown.isEmpty());

    // Zero delay outside the Z family has no low-delay width.
    logic.familyZ = false;
    QString tip = "not opened";
    OnModal([&](QWidget* w) {
        auto* dlg = qobject_cast<CNetPortAreaDlg*>(w);
        if (!dlg) return;
        tip = dlg->Tip()->FullText();
        dlg->CancelButton()->click();
    });
    panel->ActionSlots(31);
    EXPECT_NE(tip, "not opened");
    EXPECT_NE(tip, Tr("CNetPortAreaDlg", "当输出口控制区域宽超过%1时，低延迟不起效果。").arg(1920));

    seen.clear();
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    OnModal([&](QWidget* w) {
        seen << "opened";
        if (auto* dlg = qobject_cast<CNetPortAreaDlg*>(w)) dlg->CancelButton()->click();
    });
    panel->ActionSlots(31);
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, false);
    EXPECT_TRUE(seen.isEmpty()) << "a locked page: nothing opens";
}

// The project keeps more than the rate in the frame-rate field; the dialog,
// like the page's load, takes only its low byte (0x13C is 60 Hz). At 60 Hz a
// 1280 x 512 area on a 1 Gbit/s port at 8 bits is exactly full.
TEST_F(NetPortArea, TheSidePanelHandsOnTheLowByteOfTheFrameRate) {
    CSender* s = Open(4);
    layout::g_pSenderLogic = &logic;
    s->SetSignalFreq(0x13C);
    s->SetColorDepth(8);
    logic.At(0).online = true;
    logic.At(0).speed = 1.0f;
    int load = -1;
    OnModal([&](QWidget* w) {
        auto* dlg = qobject_cast<CNetPortAreaDlg*>(w);
        if (!dlg) return;
        load = dlg->LoadPercent(1280, 512);
        dlg->CancelButton()->click();
    });
    page->GetConnectionSidePanelDlg()->ActionSlots(31);
    EXPECT_EQ(load, 100);
}

}  // namespace
