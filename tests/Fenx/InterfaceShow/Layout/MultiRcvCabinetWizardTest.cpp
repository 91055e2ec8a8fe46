// The multi-receiver cabinet wizard: its pages and checks, the routing
// topologies and mouse editing, the generated file, editing an existing
// type and bringing single-receiver files in from outside the library.
#include <QCryptographicHash>
#include <algorithm>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "CabinetFixture.h"
#include "ConstantData.h"
#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"
#include "GammaAdjDlg.h"
#include "GammaValueDlg.h"
#include "InterfaceTexts.h"
#include "MultiRcvCabinetSetDlg.h"
#include "Product.h"
#include "ProductDirectorySet.h"

namespace layouttest {
namespace {

SMD5 Md5Of(const QByteArray& bytes) {
    SMD5 md5;
    md5.FromString(
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    return md5;
}

class WizardTest : public CCabinetFixture {
protected:
    // A cabinet record of the single-receiver type S1.rcvp, whose file holds
    // "single", with this grid and routing.
    static SHwRcvInCabinetInfo CabinetOfS1(uint8_t columns, uint8_t rows,
                                           std::vector<uint8_t> positions, uint8_t fixed = 0) {
        SHwRcvInCabinetInfo record;
        record.name = "S1.rcvp";
        record.md5 = Md5Of("single");
        record.fixedDirection = fixed;
        record.columns = columns;
        record.rows = rows;
        record.positions = std::move(positions);
        return record;
    }
    QString Msg(const char* text) { return Tr("CMultiRcvCabinetSetDlg", text); }
    // A parameter file in the library (relative path), then the library reloaded.
    QString AddType(const QString& relative, const QByteArray& bytes) {
        const QString path = AddFile(relative, bytes);
        Set().LoadProductInfo();
        return path;
    }
    CProduct* TypeAt(const QString& path) {
        return Set().FindProductFromGuid(CConstantData::GetMD5FromFile(path));
    }
    // Chooses a library type through the model menu.
    static void ChooseFromMenu(CMultiRcvCabinetSetDlg& dlg, const QString& name) {
        QList<QMenu*> menus{dlg.ModelMenu()};
        while (!menus.isEmpty()) {
            QMenu* m = menus.takeFirst();
            for (QAction* a : m->actions()) {
                if (a->menu()) menus << a->menu();
                if (a->text() == name) return a->trigger();
            }
        }
        ADD_FAILURE() << "no menu entry " << name.toStdString();
    }
    // Goes through the three pages with a chosen type, the arrangement and a
    // topology button; the name and figures are filled in on page 3/3.
    void ToLastPage(CMultiRcvCabinetSetDlg& dlg, const QString& type, int arrangement,
                    int topology) {
        ChooseFromMenu(dlg, type);
        dlg.ComboBoxSelect(2, arrangement);
        dlg.ButtonClicked(8);
        if (topology >= 0) dlg.LayoutSelect(topology < 4 ? 5 : 6, topology);
        dlg.ButtonClicked(8);
        ASSERT_EQ(dlg.Step(), 2);
    }
    static void Fill(CMultiRcvCabinetSetDlg& dlg, const QString& name, const QString& weight,
                     const QString& power, const QString& low, const QString& high) {
        dlg.NameEdit()->setText(name);
        dlg.WeightEdit()->setText(weight);
        dlg.PowerEdit()->setText(power);
        dlg.LowVoltageEdit()->setText(low);
        dlg.HighVoltageEdit()->setText(high);
    }
    // The files of a folder but the data library's own settings.
    static QStringList FilesIn(const QString& folder) {
        QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        return files.filter(QRegularExpression("^(?!.*\\.ini$)"));
    }
    void Press(CMultiRcvCabinetSetDlg& dlg, Qt::MouseButton button, QPoint inArea) {
        const QPoint at = dlg.DrawArea()->mapTo(&dlg, inArea);
        QMouseEvent e(QEvent::MouseButtonPress, at, button, button, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &e);
    }
};

TEST_F(WizardTest, ThreePagesWithTheirChecksWriteTheCabinetFile) {
    const QByteArray single = "single receiver parameters";
    AddType("S1.rcvp", single);
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    EXPECT_EQ(dlg.windowTitle(), Msg("一箱多卡型号编辑向导1/3"));
    EXPECT_EQ(dlg.size(), QSize(450, 180));
    dlg.ButtonClicked(8);
    EXPECT_EQ(dlg.Step(), 0);
    EXPECT_EQ(shown, QStringList{Msg("请选择参数文件。")});
    ChooseFromMenu(dlg, "S1");
    EXPECT_EQ(dlg.ModelButton()->text(), "S1");
    dlg.ButtonClicked(8);
    // "2 x 1" without fixed direction: sequential, no buttons.
    EXPECT_EQ(dlg.windowTitle(), Msg("一箱多卡型号编辑向导2/3"));
    EXPECT_EQ(dlg.size(), QSize(450, 310));
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({0, 1}));
    EXPECT_TRUE(dlg.ClearButton()->isHidden());
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(dlg.TopologyButton(i)->isHidden()) << i;
    // Back, "2 x 2": the order must be routed before going on.
    dlg.ButtonClicked(7);
    dlg.ComboBoxSelect(2, 2);
    EXPECT_EQ(dlg.ArrangeButton()->text(), "2 x 2");
    dlg.ButtonClicked(8);
    // Tall enough for the row of topology buttons above the grid.
    EXPECT_EQ(dlg.size(), QSize(450, 560));
    EXPECT_EQ(dlg.TopologyLabel()->text(), Msg("布线拓扑(左键设置，右键取消)"));
    EXPECT_FALSE(dlg.ClearButton()->isHidden());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(dlg.TopologyButton(i)->isHidden(), i >= 4) << i;
    EXPECT_TRUE(dlg.RoutingOrder().isEmpty());
    shown.clear();
    dlg.ButtonClicked(8);
    EXPECT_EQ(shown, QStringList{Msg("请完成一箱多卡布线。")});
    dlg.LayoutSelect(5, 0);
    dlg.ButtonClicked(8);
    EXPECT_EQ(dlg.windowTitle(), Msg("一箱多卡型号编辑向导3/3"));
    EXPECT_EQ(dlg.size(), QSize(450, 290));
    EXPECT_EQ(dlg.NextButton()->text(), Msg("确认"));
    // Page 3/3 checks, in order.
    const struct {
        const char* name;
        const char* low;
        const char* high;
        const char* message;
    } rows[] = {{"   ", "5", "12", "类型名为空。"}, {"T1", "12", "5", "电压下限大于电压上限。"}};
    for (const auto& r : rows) {
        shown.clear();
        Fill(dlg, r.name, "3.5", "120", r.low, r.high);
        dlg.ButtonClicked(8);
        EXPECT_EQ(shown, QStringList{Msg(r.message)});
        EXPECT_EQ(dlg.Step(), 2);
        EXPECT_TRUE(rcv.made.isEmpty());
    }
    shown.clear();
    Fill(dlg, " T1 ", "3.5", "120", "5", "5");
    dlg.ButtonClicked(8);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.GetTypeName(), "T1");
    EXPECT_EQ(dlg.GetFilePath(), Library() + "T1.rcvbp");
    EXPECT_EQ(ReadFile(Library() + "T1.rcvbp"), single);
    ASSERT_EQ(rcv.made.size(), 1);
    const SHwRcvInCabinetInfo& r = rcv.made[0].second;
    EXPECT_EQ(r.name, "S1.rcvp");
    EXPECT_EQ(r.md5, Md5Of(single));
    EXPECT_EQ(r.fixedDirection, 0);
    EXPECT_EQ(r.columns, 2);
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(r.positions, std::vector<uint8_t>({0, 2, 3, 1}));
    EXPECT_FLOAT_EQ(r.weight, 3.5f);
    EXPECT_FLOAT_EQ(r.power, 120.0f);
    EXPECT_FLOAT_EQ(r.voltageMin, 5.0f);
    EXPECT_FLOAT_EQ(r.voltageMax, 5.0f);
    // Written under a temporary name, which is gone.
    EXPECT_NE(rcv.made[0].first, dlg.GetFilePath());
    EXPECT_EQ(FilesIn(Library()), QStringList({"S1.rcvp", "T1.rcvbp"}));
}

TEST_F(WizardTest, TopologyButtonsOrderTheCells) {
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    dlg.ComboBoxSelect(2, 2);
    // Cells: 0 top left, 1 bottom left, 2 top right, 3 bottom right.
    const QList<int> orders[12] = {{0, 2, 3, 1}, {2, 0, 1, 3}, {0, 1, 3, 2}, {1, 0, 2, 3},
                                   {0, 2, 3, 1}, {1, 3, 2, 0}, {2, 0, 1, 3}, {3, 1, 0, 2},
                                   {0, 1, 3, 2}, {2, 3, 1, 0}, {1, 0, 2, 3}, {3, 2, 0, 1}};
    for (int b = 0; b < 12; ++b) {
        dlg.TopologyButton(b)->click();
        EXPECT_EQ(dlg.RoutingOrder(), orders[b]) << b;
    }
    const struct {
        int tip;
        const char* text;
    } tips[] = {{0, "先右后下的S型曲线"},
                {1, "先左后下的S型曲线"},
                {2, "先下后右的S型曲线"},
                {3, "先上后右的S型曲线"}};
    for (const auto& t : tips) EXPECT_EQ(dlg.TopologyButton(t.tip)->toolTip(), Msg(t.text));
    EXPECT_EQ(dlg.ClearButton()->toolTip(), Msg("清空"));
    dlg.LayoutSelect(4, 0);
    EXPECT_TRUE(dlg.RoutingOrder().isEmpty());
}

TEST_F(WizardTest, FixedDirectionOffersDirectionButtons) {
    AddType("S1.rcvp", "s");
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    ChooseFromMenu(dlg, "S1");
    dlg.ComboBoxSelect(2, 6);  // "1 x 4"
    dlg.ButtonClicked(8);
    EXPECT_EQ(dlg.size(), QSize(450, 520));
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({0, 1, 2, 3}));
    dlg.LayoutSelect(3, 0);
    EXPECT_TRUE(dlg.IsFixedDirection());
    EXPECT_TRUE(dlg.FixedSwitch()->isOpen());
    EXPECT_EQ(dlg.size(), QSize(450, 560));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(dlg.TopologyButton(i)->isHidden(), i != 8 && i != 10);
    EXPECT_FALSE(dlg.ClearButton()->isHidden());
    // The sequential order stays until a direction is chosen.
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({0, 1, 2, 3}));
    dlg.TopologyButton(10)->click();
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({3, 2, 1, 0}));
    dlg.LayoutSelect(3, 0);  // off again: sequential at once
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(dlg.size(), QSize(450, 520));
}

TEST_F(WizardTest, MouseRoutesATwoByTwoGrid) {
    AddType("S1.rcvp", "s");
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    ChooseFromMenu(dlg, "S1");
    dlg.ComboBoxSelect(2, 2);
    dlg.ButtonClicked(8);
    // Cells of side 210: top right, top left, bottom left, bottom right.
    const QPoint topLeft(50, 50), topRight(300, 60), bottomLeft(60, 300), bottomRight(400, 400);
    for (QPoint p : {topRight, topLeft, bottomLeft, bottomRight}) Press(dlg, Qt::LeftButton, p);
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({2, 0, 1, 3}));
    Press(dlg, Qt::LeftButton, topLeft);
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({2, 0, 1, 3}));
    Press(dlg, Qt::RightButton, topLeft);
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({2, 1, 3}));
    Press(dlg, Qt::LeftButton, QPoint(50, -20));  // above the area
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({2, 1, 3}));
    // A one-row grid takes no clicks.
    dlg.ButtonClicked(7);
    dlg.ComboBoxSelect(2, 3);
    dlg.ButtonClicked(8);
    Press(dlg, Qt::RightButton, QPoint(70, 70));
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({0, 1, 2}));
}

int Distance(QRgb a, QColor b) {
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
           std::abs(qBlue(a) - b.blue());
}

TEST_F(WizardTest, GrabShowsTheCellsAndDashedLinksWithArrowheads) {
    AddType("S1.rcvp", "s");
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    ChooseFromMenu(dlg, "S1");
    dlg.ComboBoxSelect(2, 2);
    dlg.ButtonClicked(8);
    dlg.LayoutSelect(3, 0);  // fixed direction: arrowheads
    dlg.LayoutSelect(6, 4);  // 0, 2, 3, 1
    dlg.show();
    QApplication::processEvents();
    dlg.grab();
    const QImage img = dlg.grab().toImage();
    const QColor fill(0xFC, 0x78, 0x00), link(0xFB, 0xE4, 0x0B);
    auto at = [&](int x, int y) { return img.pixel(dlg.DrawArea()->mapTo(&dlg, QPoint(x, y))); };
    // Inside each cell, away from the links.
    for (QPoint p : {QPoint(30, 30), QPoint(30, 390), QPoint(390, 30), QPoint(390, 390)})
        EXPECT_EQ(QColor(at(p.x(), p.y())), fill) << p.x() << "," << p.y();
    // The link from cell 0 to cell 2 runs along y 105, dashed (green above
    // the fill's 120 where it is drawn).
    int lit = 0, gaps = 0;
    for (int x = 120; x < 190; ++x) {
        const QRgb px = at(x, 105);
        if (qGreen(px) > 150) ++lit;
        if (Distance(px, fill) < 10) ++gaps;
    }
    EXPECT_GT(lit, 10);
    EXPECT_GT(gaps, 5);
    // The arrowhead at the link's middle (210, 105) points right: filled
    // behind its tip.
    EXPECT_GT(qGreen(at(205, 103)), 150);
    EXPECT_GT(qGreen(at(205, 107)), 150);
    EXPECT_EQ(QColor(at(200, 103)), fill);
    // Its back is notched: the barbs end at x 203.07, the notch reaches in to
    // x 206.54, so (203, 103) lies between them, unfilled.
    EXPECT_EQ(QColor(at(203, 103)), fill);
    // No link crosses between cells 2 and 1 (top right, bottom left).
    EXPECT_EQ(QColor(at(160, 260)), fill);
}

TEST_F(WizardTest, NamesAndIdenticalTypesAreRefused) {
    const QByteArray single = "single";
    AddType("S1.rcvp", single);
    AddType("G/X.rcvbp", "x");
    const QString same = AddType("Same.rcvbp", "same");
    SHwRcvInCabinetInfo record = CabinetOfS1(2, 1, {0, 1});
    record.weight = 1.5f;
    record.voltageMin = 3;
    record.voltageMax = 5;
    rcv.cabinets.insert(same, record);
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    ToLastPage(dlg, "S1", 0, -1);
    const struct {
        const char* name;
        const char* weight;
        const char* message;
    } rows[] = {{"X", "1.5", "存在重复的一箱多卡文件命名。"},
                {"Y", "1.5", "存在重复的一箱多卡型号。"}};
    for (const auto& r : rows) {
        shown.clear();
        Fill(dlg, r.name, r.weight, "0", "3", "5");
        dlg.ButtonClicked(8);
        EXPECT_EQ(shown, QStringList{Msg(r.message)}) << r.name;
        EXPECT_TRUE(rcv.made.isEmpty());
    }
    // Another weight is another type.
    shown.clear();
    Fill(dlg, "Y", "1.6", "0", "3", "5");
    dlg.ButtonClicked(8);
    EXPECT_EQ(dlg.result(), 1);
}

TEST_F(WizardTest, AFileAlreadyInTheFolderIsNotOverwritten) {
    AddType("S1.rcvp", "s");
    const QString folder = Library() + "G/";
    ASSERT_TRUE(WriteFile(folder + "T1.rcvbp", "user file"));
    CMultiRcvCabinetSetDlg dlg(nullptr, folder);
    ToLastPage(dlg, "S1", 0, -1);
    Fill(dlg, "T1", "0", "0", "0", "0");
    dlg.ButtonClicked(8);
    EXPECT_EQ(shown, QStringList{Msg("与现有文件重名，无法生成。")});
    EXPECT_EQ(ReadFile(folder + "T1.rcvbp"), "user file");
    EXPECT_NE(dlg.result(), 1);
}

// The result of writing the cabinet record is checked: a failure is told,
// no file and no type remain.
TEST_F(WizardTest, AFailedGenerationIsReportedAndLeavesNoFile) {
    AddType("S1.rcvp", "s");
    rcv.makeResult = 0x80000008;
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    ToLastPage(dlg, "S1", 0, -1);
    Fill(dlg, "T1", "0", "0", "0", "0");
    dlg.ButtonClicked(8);
    EXPECT_EQ(shown, QStringList{Msg("一箱多卡文件生成失败。")});
    EXPECT_EQ(dlg.Step(), 2);
    EXPECT_NE(dlg.result(), 1);
    EXPECT_TRUE(dlg.GetFilePath().isEmpty());
    EXPECT_EQ(FilesIn(Library()), QStringList{"S1.rcvp"});
}

// Editing writes the new file aside and replaces the old one only once it is
// complete: a failure keeps the old file and its library entry.
TEST_F(WizardTest, EditingReplacesTheOldFileOnlyAfterSuccess) {
    const QByteArray single = "single";
    AddType("S1.rcvp", single);
    const QString edited = AddType("M.rcvbp", "old cabinet");
    SHwRcvInCabinetInfo record = CabinetOfS1(2, 2, {3, 1, 0, 2});
    record.weight = 2;
    record.power = 40;
    record.voltageMin = 4.5f;
    record.voltageMax = 5.5f;
    rcv.cabinets.insert(edited, record);
    // What killed generations of the same file left beside it goes first.
    ASSERT_TRUE(WriteFile(edited + ".fenx-save-0a1b2c3d4e5f", "half"));
    for (uint32_t result : {0x80000008u, 0u}) {
        rcv.makeResult = result;
        shown.clear();
        CMultiRcvCabinetSetDlg dlg(nullptr, QString());
        dlg.InitProduct(edited);
        EXPECT_EQ(dlg.ModelButton()->text(), "S1.rcvp");
        EXPECT_FALSE(dlg.ModelButton()->isEnabled());
        EXPECT_EQ(dlg.ArrangeButton()->text(), "2 x 2");
        dlg.ButtonClicked(8);
        EXPECT_EQ(dlg.RoutingOrder(), QList<int>({3, 1, 0, 2}));
        dlg.ButtonClicked(8);
        EXPECT_EQ(dlg.NameEdit()->text(), "M");
        EXPECT_EQ(dlg.WeightEdit()->text(), "2.00");
        EXPECT_EQ(dlg.LowVoltageEdit()->text(), "4.50");
        answers = {CMB_Yes};
        dlg.ButtonClicked(8);
        EXPECT_EQ(shown.first(), Msg("是否用新的参数文件代替旧参数文件?"));
        if (result != 0) {
            EXPECT_EQ(shown.last(), Msg("一箱多卡文件生成失败。"));
            EXPECT_EQ(ReadFile(edited), "old cabinet");
            EXPECT_NE(Set().FindProductFromFileName("M"), nullptr);
            EXPECT_EQ(FilesIn(Library()), QStringList({"M.rcvbp", "S1.rcvp"}));
        } else {
            EXPECT_EQ(dlg.result(), 1);
            EXPECT_EQ(dlg.GetFilePath(), edited);
            EXPECT_EQ(ReadFile(edited), single);
            EXPECT_EQ(rcv.made.last().second.positions, std::vector<uint8_t>({3, 1, 0, 2}));
            EXPECT_EQ(FilesIn(Library()), QStringList({"M.rcvbp", "S1.rcvp"}));
        }
    }
}

TEST_F(WizardTest, ModelMenuListsSingleTypesByFolder) {
    {
        CMultiRcvCabinetSetDlg empty(nullptr, Library());
        ASSERT_EQ(empty.ModelMenu()->actions().size(), 1);
        EXPECT_EQ(empty.ModelMenu()->actions()[0]->text(), Msg("浏览..."));
    }
    AddType("A.rcvp", "a");
    AddType("G/B.rcvp", "b");
    const QString multi = AddType("M.rcvbp", "m");
    rcv.cabinets.insert(multi, SHwRcvInCabinetInfo());
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    const QList<QAction*> top = dlg.ModelMenu()->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_TRUE(top[1]->isSeparator());
    EXPECT_EQ(top[2]->text(), "A");
    ASSERT_NE(top[3]->menu(), nullptr);
    EXPECT_EQ(top[3]->text(), "G");
    ASSERT_EQ(top[3]->menu()->actions().size(), 1);
    EXPECT_EQ(top[3]->menu()->actions()[0]->text(), "B");
}

class WizardBrowseTest : public WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        layout::SetFileRunners(
            [this](QWidget*, const QString&, const QString&, const QString& filter) {
                EXPECT_EQ(filter, "Parameter(*.rcvp *.rcvbp)");
                return picked;
            },
            nullptr);
        outside = QDir::homePath() + "/outside/";
    }
    QString Pick(const QString& name, const QByteArray& bytes) {
        picked = outside + name;
        EXPECT_TRUE(WriteFile(picked, bytes));
        return picked;
    }
    QString picked, outside;
};

// "Use existing" takes the library's file where it is: it is neither moved
// nor removed, and no copy is made.
TEST_F(WizardBrowseTest, UsingAnExistingTypeLeavesItsFileWhereItIs) {
    const QString inGroup = AddType("G/A.rcvp", "same bytes");
    Pick("B.rcvp", "same bytes");
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    answers = {CMB_Yes};
    dlg.ComboBoxSelect(0, 0);
    EXPECT_EQ(shown, QStringList{Msg("相同的参数文件已存在，是否使用该参数文件？")});
    EXPECT_EQ(dlg.ModelButton()->text(), "A");
    EXPECT_EQ(ReadFile(inGroup), "same bytes");
    EXPECT_FALSE(QFileInfo::exists(Library() + "B.rcvp"));
    EXPECT_EQ(TypeAt(inGroup)->GetParamPath(), inGroup);
}

// "Replace" overwrites only a library file of exactly the chosen name, and
// never one that the open project places.
TEST_F(WizardBrowseTest, ReplacingSparesTypesInUseAndOtherNames) {
    const QString used = AddType("C.rcvp", "old c");
    CSender* s = AddSender(1);
    AddTile(s, 0, 0, 0, 10, 10)->SetType(CConstantData::GetMD5FromFile(used));
    Pick("C.rcvp", "new c");
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    answers = {CMB_Yes};
    dlg.ComboBoxSelect(0, 0);
    EXPECT_EQ(shown, QStringList({Msg("相同的文件名已经存在，是否使用新的文件替换旧的文件？"),
                                  Msg("此产品类型正在被使用，不能替换。")}));
    EXPECT_EQ(ReadFile(used), "old c");
    EXPECT_EQ(dlg.ModelButton()->text(), Msg("请选择型号"));

    // Not in use: replaced in place, and the new bytes become the type.
    const QString free = AddType("D.rcvp", "old d");
    Pick("D.rcvp", "new d");
    shown.clear();
    answers = {CMB_Yes};
    dlg.ComboBoxSelect(0, 0);
    EXPECT_EQ(ReadFile(free), "new d");
    CProduct* replaced = Set().FindProductFromGuid(Md5Of("new d"));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetParamPath(), free);
    EXPECT_EQ(Set().FindProductFromGuid(Md5Of("old d")), nullptr);
    EXPECT_EQ(dlg.ModelButton()->text(), "D");

    // A library "E.rcvbp" is not the chosen "E.rcvp": copied in beside it.
    const QString other = AddType("E.rcvbp", "cabinet e");
    Pick("E.rcvp", "single e");
    shown.clear();
    dlg.ComboBoxSelect(0, 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(ReadFile(other), "cabinet e");
    EXPECT_EQ(ReadFile(Library() + "E.rcvp"), "single e");
}

TEST_F(WizardBrowseTest, ForeignFilesAreCopiedInOrRefused) {
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    Pick("N.rcvp", "new type");
    dlg.ComboBoxSelect(0, 0);
    EXPECT_EQ(ReadFile(Library() + "N.rcvp"), "new type");
    EXPECT_EQ(dlg.ModelButton()->text(), "N");
    ASSERT_NE(Set().FindProductFromGuid(Md5Of("new type")), nullptr);
    // A cabinet of several cards, another suffix, or a cancel change nothing.
    rcv.cabinets.insert(Pick("Multi.rcvbp", "multi"), SHwRcvInCabinetInfo());
    dlg.ComboBoxSelect(0, 0);
    EXPECT_EQ(shown, QStringList{Msg("非单箱体参数文件。")});
    Pick("Other.RCVP", "other");
    dlg.ComboBoxSelect(0, 0);
    picked.clear();
    dlg.ComboBoxSelect(0, 0);
    EXPECT_EQ(FilesIn(Library()), QStringList{"N.rcvp"});
    EXPECT_EQ(dlg.ModelButton()->text(), "N");
    // A different file of the same name already in the folder is not taken.
    ASSERT_TRUE(WriteFile(Library() + "P.rcvp", "not a type yet"));
    Pick("P.rcvp", "picked p");
    dlg.ComboBoxSelect(0, 0);
    EXPECT_EQ(ReadFile(Library() + "P.rcvp"), "not a type yet");
    EXPECT_EQ(Set().FindProductFromGuid(Md5Of("picked p")), nullptr);
    EXPECT_EQ(dlg.ModelButton()->text(), "N");
}

// In English the wizard's three pages and the gamma editor with its preset
// dialog show no Chinese text and cut none; the model names are data.
TEST_F(WizardTest, ThePagesAndTheGammaEditorInEnglish) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    const QString file = AddType("S1.rcvp", "single receiver parameters");
    auto expectReadable = [](QWidget* root, const std::string& name) {
        root->show();
        QApplication::processEvents();
        EXPECT_EQ(fenxtest::Unreadable(root), "") << name;
    };
    CMultiRcvCabinetSetDlg wizard(nullptr, Library());
    expectReadable(&wizard, "wizard 1/3");
    ChooseFromMenu(wizard, "S1");
    wizard.ComboBoxSelect(2, 2);
    wizard.ButtonClicked(8);
    expectReadable(&wizard, "wizard 2/3");
    wizard.LayoutSelect(5, 0);
    wizard.ButtonClicked(8);
    ASSERT_EQ(wizard.Step(), 2);
    expectReadable(&wizard, "wizard 3/3");
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();

    CGammaAdjDlg gamma(file);
    expectReadable(&gamma, "gamma editor");
    CGammaValueDlg preset;
    expectReadable(&preset, "gamma preset");
}

// Drawing area, cells and window per arrangement, with the direction
// buttons of one row and one column (sizes worked from the arrangement table).
TEST_F(WizardTest, EveryArrangementSizesItsGridAndWindow) {
    AddType("S1.rcvp", "s");
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    ChooseFromMenu(dlg, "S1");
    const struct {
        const char* text;
        int width, height, side, x0;
        QList<int> forward;  // button 4 (row) or 8 (column) shown with fixed on
    } rows[] = {{"2 x 1", 420, 210, 210, 0, {4, 6}},    {"1 x 2", 210, 420, 210, 105, {8, 10}},
                {"2 x 2", 420, 420, 210, 0, {}},        {"3 x 1", 420, 140, 140, 0, {4, 6}},
                {"1 x 3", 140, 420, 140, 140, {8, 10}}, {"4 x 1", 420, 105, 105, 0, {4, 6}},
                {"1 x 4", 105, 420, 105, 158, {8, 10}}};
    for (int i = 0; i < 7; ++i) {
        const auto& r = rows[i];
        const int cols = r.width / r.side, cellRows = r.height / r.side, n = cols * cellRows;
        dlg.ButtonClicked(7);
        dlg.ComboBoxSelect(2, i);
        dlg.ButtonClicked(8);
        ASSERT_EQ(dlg.Step(), 1) << r.text;
        EXPECT_EQ(dlg.DrawRect(), QRect(0, 0, r.width, r.height)) << r.text;
        EXPECT_EQ(dlg.DrawArea()->size(), QSize(420, r.height)) << r.text;
        const QList<QRect> cells = dlg.CellRects();
        ASSERT_EQ(cells.size(), n) << r.text;
        EXPECT_EQ(cells.first(), QRect(r.x0, 0, r.side, r.side)) << r.text;
        // Numbered down each column, columns from the left.
        EXPECT_EQ(cells.last(),
                  QRect(r.x0 + (cols - 1) * r.side, (cellRows - 1) * r.side, r.side, r.side))
            << r.text;
        if (r.forward.isEmpty()) continue;
        EXPECT_EQ(dlg.size(), QSize(450, r.height + 100)) << r.text;
        dlg.LayoutSelect(3, 0);
        EXPECT_EQ(dlg.size(), QSize(450, r.height + 140)) << r.text;
        for (int b = 0; b < 12; ++b)
            EXPECT_EQ(dlg.TopologyButton(b)->isHidden(), !r.forward.contains(b)) << r.text << b;
        QList<int> order;
        for (int k = 0; k < n; ++k) order << k;
        dlg.TopologyButton(r.forward[0])->click();
        EXPECT_EQ(dlg.RoutingOrder(), order) << r.text;
        std::reverse(order.begin(), order.end());
        dlg.TopologyButton(r.forward[1])->click();
        EXPECT_EQ(dlg.RoutingOrder(), order) << r.text;
        dlg.LayoutSelect(3, 0);
    }
    // A pair outside the table leaves the rectangle as it is.
    dlg.CalcDrawRect(3, 3);
    EXPECT_EQ(dlg.DrawRect(), QRect(0, 0, 105, 420));
}

TEST_F(WizardTest, ToolTipsFallBackToTheLastCurve) {
    QToolButton button;
    const struct {
        int kind, index;
        const char* text;
    } rows[] = {{4, 0, "清空"},
                {4, 7, "清空"},
                {5, 0, "先右后下的S型曲线"},
                {5, 2, "先下后右的S型曲线"},
                {5, 3, "先上后右的S型曲线"},
                {5, -1, "先上后右的S型曲线"},
                {5, 11, "先上后右的S型曲线"},
                {6, 0, "先上后右的S型曲线"}};
    for (const auto& r : rows) {
        CMultiRcvCabinetSetDlg::SetToolTipText(&button, r.kind, r.index);
        EXPECT_EQ(button.toolTip(), Msg(r.text)) << r.kind << "," << r.index;
    }
}

// A press on the switch toggles fixed direction as the command does (the
// switch leaves its state to its owner).
TEST_F(WizardTest, TheSwitchTogglesFixedDirectionAndClearShowsItsIcon) {
    AddType("S1.rcvp", "s");
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    ChooseFromMenu(dlg, "S1");
    dlg.ComboBoxSelect(2, 2);
    dlg.ButtonClicked(8);
    CCustomSwitchButton* sw = dlg.FixedSwitch();
    auto press = [&] {
        QMouseEvent e(QEvent::MouseButtonPress, sw->rect().center(), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(sw, &e);
    };
    press();
    EXPECT_TRUE(dlg.IsFixedDirection());
    EXPECT_TRUE(sw->isOpen());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(dlg.TopologyButton(i)->isHidden(), i < 4) << i;
    press();
    EXPECT_FALSE(dlg.IsFixedDirection());
    EXPECT_FALSE(sw->isOpen());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(dlg.TopologyButton(i)->isHidden(), i >= 4) << i;

    auto image = [](const QIcon& icon) { return icon.pixmap(30, 30).toImage(); };
    const QImage normal = image(QIcon(":/Layout/TileTypeManage/00_Clear/Normal.svg"));
    const QImage disable = image(QIcon(":/Layout/TileTypeManage/00_Clear/Disable.svg"));
    ASSERT_NE(normal, disable);
    EXPECT_EQ(image(dlg.ClearButton()->icon()), disable);
    dlg.TopologyButton(2)->click();
    EXPECT_EQ(image(dlg.ClearButton()->icon()), normal);
    dlg.ClearButton()->click();
    EXPECT_TRUE(dlg.RoutingOrder().isEmpty());
    EXPECT_EQ(image(dlg.ClearButton()->icon()), disable);
    shown.clear();
    dlg.ButtonClicked(8);
    EXPECT_EQ(shown, QStringList{Msg("请完成一箱多卡布线。")});
}

// Without fixed direction the links carry no arrowheads.
TEST_F(WizardTest, GrabShowsNoArrowheadsWithoutFixedDirection) {
    AddType("S1.rcvp", "s");
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    ChooseFromMenu(dlg, "S1");
    dlg.ComboBoxSelect(2, 2);
    dlg.ButtonClicked(8);
    dlg.LayoutSelect(5, 0);  // 0, 2, 3, 1
    dlg.show();
    QApplication::processEvents();
    const QImage img = dlg.grab().toImage();
    const QColor fill(0xFC, 0x78, 0x00);
    auto at = [&](int x, int y) { return img.pixel(dlg.DrawArea()->mapTo(&dlg, QPoint(x, y))); };
    EXPECT_EQ(QColor(at(205, 102)), fill);
    EXPECT_EQ(QColor(at(205, 108)), fill);
}

// "1 x 4" bottom to top: cells of side 105 from x 158; the link from cell 3
// (210, 367) to cell 2 (210, 262) has its tip at (210, 314) and its barbs
// below it, pointing up.
TEST_F(WizardTest, GrabShowsArrowheadsPointingUpAColumnRoutedUpwards) {
    AddType("S1.rcvp", "s");
    CMultiRcvCabinetSetDlg dlg(nullptr, Library());
    ChooseFromMenu(dlg, "S1");
    dlg.ComboBoxSelect(2, 6);
    dlg.ButtonClicked(8);
    dlg.LayoutSelect(3, 0);
    dlg.TopologyButton(10)->click();
    ASSERT_EQ(dlg.RoutingOrder(), QList<int>({3, 2, 1, 0}));
    dlg.show();
    QApplication::processEvents();
    const QImage img = dlg.grab().toImage();
    const QColor fill(0xFC, 0x78, 0x00);
    auto at = [&](int x, int y) { return img.pixel(dlg.DrawArea()->mapTo(&dlg, QPoint(x, y))); };
    EXPECT_GT(qGreen(at(208, 317)), 150);
    EXPECT_EQ(QColor(at(208, 311)), fill);
}

// The saved order of an edited one-row type comes back at every showing; a
// 2 x 2 one only at the first; one that does not fit the grid never.
TEST_F(WizardTest, EditingRestoresOnlyAFittingSavedOrder) {
    const QByteArray single = "single";
    AddType("S1.rcvp", single);
    auto edit = [&](const QString& file, uint8_t cols, uint8_t rows, uint8_t fixed,
                    std::vector<uint8_t> positions) {
        const QString path = AddType(file, "old cabinet");
        rcv.cabinets.insert(path, CabinetOfS1(cols, rows, std::move(positions), fixed));
        return path;
    };
    {
        CMultiRcvCabinetSetDlg dlg(nullptr, QString());
        dlg.InitProduct(edit("R.rcvbp", 3, 1, 1, {2, 1, 0, 9, 9, 9, 9, 9, 9, 9}));
        dlg.ButtonClicked(8);
        EXPECT_EQ(dlg.RoutingOrder(), QList<int>({2, 1, 0}));
        dlg.TopologyButton(4)->click();
        EXPECT_EQ(dlg.RoutingOrder(), QList<int>({0, 1, 2}));
        dlg.ButtonClicked(7);
        dlg.ButtonClicked(8);
        EXPECT_EQ(dlg.RoutingOrder(), QList<int>({2, 1, 0}));
        // Another grid: the saved bytes name cells it lacks.
        dlg.ButtonClicked(7);
        dlg.ComboBoxSelect(2, 4);  // "1 x 3"
        dlg.ButtonClicked(8);
        EXPECT_TRUE(dlg.RoutingOrder().isEmpty());
    }
    {
        CMultiRcvCabinetSetDlg dlg(nullptr, QString());
        dlg.InitProduct(edit("B.rcvbp", 3, 1, 1, {0, 5, 1}));
        dlg.ButtonClicked(8);
        EXPECT_TRUE(dlg.RoutingOrder().isEmpty());
    }
    {
        CMultiRcvCabinetSetDlg dlg(nullptr, QString());
        dlg.InitProduct(edit("Q.rcvbp", 2, 2, 0, {3, 1, 0, 2}));
        dlg.ButtonClicked(8);
        EXPECT_EQ(dlg.RoutingOrder(), QList<int>({3, 1, 0, 2}));
        dlg.TopologyButton(0)->click();
        dlg.ButtonClicked(7);
        dlg.ButtonClicked(8);
        EXPECT_EQ(dlg.RoutingOrder(), QList<int>({0, 2, 3, 1}));
    }
}

// Going back and forth keeps what the user set: the edited file fills page
// 3/3 only at its first showing, and choosing the arrangement already in
// place keeps the routing.
TEST_F(WizardTest, BackAndForthKeepsTheUsersEntries) {
    const QByteArray single = "single";
    AddType("S1.rcvp", single);
    const QString edited = AddType("M.rcvbp", "old cabinet");
    SHwRcvInCabinetInfo record = CabinetOfS1(2, 2, {3, 1, 0, 2});
    record.weight = 2;
    rcv.cabinets.insert(edited, record);
    CMultiRcvCabinetSetDlg dlg(nullptr, QString());
    dlg.InitProduct(edited);
    dlg.ButtonClicked(8);
    dlg.ButtonClicked(8);
    ASSERT_EQ(dlg.Step(), 2);
    EXPECT_EQ(dlg.NameEdit()->text(), "M");
    Fill(dlg, "N", "7.25", "90", "3", "4");
    dlg.ButtonClicked(7);
    dlg.ButtonClicked(7);
    dlg.ComboBoxSelect(2, 2);  // "2 x 2" again
    EXPECT_EQ(dlg.RoutingOrder(), QList<int>({3, 1, 0, 2}));
    dlg.ButtonClicked(8);
    dlg.ButtonClicked(8);
    ASSERT_EQ(dlg.Step(), 2);
    EXPECT_EQ(dlg.NameEdit()->text(), "N");
    EXPECT_EQ(dlg.WeightEdit()->text(), "7.25");
    EXPECT_EQ(dlg.HighVoltageEdit()->text(), "4");
}

}  // namespace
}  // namespace layouttest
