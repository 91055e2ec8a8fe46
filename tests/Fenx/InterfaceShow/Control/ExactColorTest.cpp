// The exact colour page offscreen: its tabs and chart groups, the table's
// texts, the standard gamuts and their codes, the edits and drags it keeps or
// refuses, and what its radio buttons, menus, files and measurement send.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTimer>

#include "ChromaticityDlgWnd.h"
#include "ColourFakes.h"
#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomBrightDlg.h"
#include "CustomSpinBox.h"
#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"
#include "CustomTableView.h"
#include "ExactColorWidget.h"
#include "IChromameterDlg.h"
#include "TestEnv.h"

using namespace controltest;

namespace {

class ExactColor : public CColourFixture {
protected:
    void SetUp() override {
        CColourFixture::SetUp();
        Add()->SetExactColor(true);
        Project().GetSender(0)->SetHDRDynamicCali(true);
        SFakeColour& c = colour.C(0);
        // A measured screen: before 1000 nit of white, after 800.
        const SHwLXY before[4] = {L(300, 0.68f, 0.31f), L(600, 0.2f, 0.7f), L(100, 0.14f, 0.05f),
                                  L(1000, 0.3f, 0.3f)};
        const SHwLXY after[4] = {L(240, 0.66f, 0.32f), L(480, 0.21f, 0.69f), L(80, 0.145f, 0.055f),
                                 L(800, 0.3f, 0.3f)};
        std::copy(before, before + 4, c.before);
        std::copy(after, after + 4, c.after);
        const float custom[8] = {0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.329f};
        std::copy(custom, custom + 8, c.custom);
        c.beforeFlag = 1;
        c.afterFlag = 1;
        AnswerBoxesAndFileDialogs();
    }
    void TearDown() override {
        control::SetMenuRunner(nullptr);
        CExactColorWidget::SetMeasureDlgFactory(nullptr);
        CColourFixture::TearDown();
    }
    CExactColorWidget* Make() {
        page = new CExactColorWidget(parent.get());
        page->RefreshWindow();
        colour.calls.clear();
        return page;
    }
    QString Cell(int r, int c) const { return page->Table()->GetModel()->item(r, c)->text(); }
    QStringList Row(int r) const { return {Cell(r, 1), Cell(r, 2), Cell(r, 3)}; }
    void ToTab(int tab) {
        page->TabButton(tab)->click();
        ASSERT_EQ(page->Tab(), tab);
    }
    QAction* SpaceEntry(int i) const {
        return page->ColorSpaceBox()->findChild<QMenu*>("ColorSpaceMenu")->actions().value(i);
    }
    SChromaGroupInfo* Group(int key) const { return page->Chart()->GetChromaGroupByIndex(key); }
    void Edit(int r, int c, float v) {
        page->Table()->NotifyEditEnding(page->Table()->GetModel()->index(r, c), v);
    }
    CExactColorWidget* page = nullptr;
};

TEST_F(ExactColor, PageTabsAndChartGroups) {
    Make();
    EXPECT_EQ(page->size(), QSize(960, 650));
    EXPECT_EQ(page->GetTitleLabel()->text(), "精确颜色管理");
    const QStringList tabs = {"校正前", "校正后", "输出色彩空间"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page->TabButton(i)->text(), tabs[i]);
    SChromaGroupInfo* led = Group(0x300);
    SChromaGroupInfo* out = Group(0x200);
    ASSERT_TRUE(led && out);
    EXPECT_EQ(led->strNote, "LEDColorSpace");
    EXPECT_EQ(QColor(led->cRed, led->cGreen, led->cBlue), QColor(255, 0, 0));
    EXPECT_EQ(out->strNote, "OutputColorSpace");
    EXPECT_EQ(QColor(out->cRed, out->cGreen, out->cBlue), QColor(0, 0, 255));
    EXPECT_FLOAT_EQ(led->fLineWidth, 1.0f);
    EXPECT_FLOAT_EQ(out->fLineWidth, 2.0f);
    // The LED group shows the measured after set.
    EXPECT_TRUE(led->bVisible);
    EXPECT_FLOAT_EQ(led->fRedX, 0.66f);
    // Mode 0: the output group hidden.
    EXPECT_FALSE(out->bVisible);
    // The measurement button stays hidden on every tab.
    for (int tab : {1, 2, 0}) {
        ToTab(tab);
        EXPECT_TRUE(page->ActionButton(3)->isHidden()) << tab;
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(page->ActionButton(i)->isHidden());
    }
}

// Before its first refresh the page stands on the before tab with every
// remembered choice at 0, and the colour-space box shows its first entry.
TEST_F(ExactColor, APageBeforeItsFirstRefresh) {
    page = new CExactColorWidget(parent.get());
    EXPECT_EQ(page->Tab(), 0);
    EXPECT_EQ(page->BeforeFlag(), 0);
    EXPECT_EQ(page->AfterFlag(), 0);
    EXPECT_EQ(page->OutputChoice(), 0);
    EXPECT_EQ(page->LastStandardMode(), 0);
    EXPECT_EQ(page->SenderIndex(), 0);
    EXPECT_TRUE(page->TabButton(0)->isChecked());
    EXPECT_FALSE(page->TabButton(1)->isChecked());
    EXPECT_EQ(page->HeaderLabel()->text(), "校正前屏幕颜色和亮度");
    QMenu* menu = page->ColorSpaceBox()->findChild<QMenu*>("ColorSpaceMenu");
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 8);
    EXPECT_EQ(page->ColorSpaceBox()->text(), menu->actions()[0]->text());
    for (QAction* a : menu->actions()) EXPECT_TRUE(a->isCheckable());
    EXPECT_TRUE(colour.calls.isEmpty()) << "the constructor reads nothing";
}

// Whether a pixel near the chromaticity shows the colour, in a grab of the
// chart: red or blue clearly above the other two components.
bool Near(const QImage& image, const QPointF& at, bool red) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor c = image.pixelColor(int(at.x()) + dx, int(at.y()) + dy);
            const int main = red ? c.red() : c.blue();
            const int other = red ? qMax(c.green(), c.blue()) : qMax(c.red(), c.green());
            if (main > 120 && main - other > 80) return true;
        }
    return false;
}

TEST_F(ExactColor, ChartDrawsTheGroupsThatAreShown) {
    colour.C(0).colorSpaceMode = 6;
    Make();
    CChromaticityDlgWnd* chart = page->Chart();
    // Midpoints of the red-green edges: the after set's (LED) and Rec.709's.
    const QPointF led = chart->ToPixel(CPointEx<float>(0.435f, 0.505f));
    const QPointF out = chart->ToPixel(CPointEx<float>(0.47f, 0.465f));
    QImage image = chart->grab().toImage();
    EXPECT_TRUE(Near(image, led, true));
    EXPECT_TRUE(Near(image, out, false));
    // Both unknown or kept: neither edge is drawn.
    colour.C(0).afterFlag = 0;
    colour.C(0).colorSpaceMode = 0;
    page->RefreshWindow();
    image = chart->grab().toImage();
    EXPECT_FALSE(Near(image, led, true));
    EXPECT_FALSE(Near(image, out, false));
}

TEST_F(ExactColor, BeforeTabHiddenWhileDynamicCalibrationIsOff) {
    Make();
    ASSERT_EQ(page->Tab(), 0);
    EXPECT_FALSE(page->TabButton(0)->isHidden());
    Project().GetSender(0)->SetHDRDynamicCali(false);
    page->RefreshWindow();
    EXPECT_TRUE(page->TabButton(0)->isHidden());
    EXPECT_EQ(page->Tab(), 1);
    EXPECT_TRUE(page->TabButton(1)->isChecked());
    EXPECT_EQ(page->HeaderLabel()->text(), "校正后屏幕颜色和亮度");
}

TEST_F(ExactColor, TableShowsDashesForUnknownAndRoundsKnownValues) {
    Make();
    // Tab 0, measured: L without decimals, x and y with four.
    EXPECT_EQ(Row(1), QStringList({"300", "0.6800", "0.3100"}));
    EXPECT_EQ(Row(3), QStringList({"100", "0.1400", "0.0500"}));
    EXPECT_EQ(page->Radio(1)->text(), "测量值");
    EXPECT_TRUE(page->Radio(1)->isChecked());
    // The white row is the mix of red, green and blue (summed in XYZ).
    EXPECT_EQ(Cell(4, 1), "1000");
    // After calibration unknown: every data cell "-".
    colour.C(0).afterFlag = 0;
    ToTab(1);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(Row(r), QStringList({"-", "-", "-"})) << r;
    EXPECT_TRUE(page->Radio(0)->isChecked());
    EXPECT_EQ(page->Radio(0)->text(), "未知");
    EXPECT_FALSE(Group(0x300)->bVisible);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(page->ActionButton(i)->isEnabled());
    // Output tab, custom mode: x and y of the custom space, no luminance.
    colour.C(0).colorSpaceMode = 15;
    ToTab(2);
    EXPECT_TRUE(page->Table()->isColumnHidden(1));
    EXPECT_EQ(Cell(4, 2), "0.3127");
    EXPECT_EQ(Cell(4, 3), "0.3290");
    EXPECT_TRUE(page->Radio(1)->isChecked());
    EXPECT_EQ(page->Radio(1)->text(), "自定义");
    EXPECT_FALSE(page->SelectionRow()->isEnabled());
    EXPECT_TRUE(page->ActionButton(0)->isEnabled());
    EXPECT_TRUE(Group(0x200)->bVisible);
    EXPECT_TRUE(Group(0x200)->bWhiteEditable);
}

TEST_F(ExactColor, ExactColourOffDisablesAllButTheSwitch) {
    Project().GetSender(0)->SetExactColor(false);
    Make();
    EXPECT_FALSE(page->isBtnOpen());
    int enabled = 0;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (w == page->GetSwitch()) continue;
        if (w->isEnabled()) {
            ++enabled;
            ADD_FAILURE() << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(enabled, 0);
    EXPECT_TRUE(page->GetSwitch()->isEnabled());
    // The switch sends "on"; the project then says on and the page opens.
    QObject::connect(page, &CBaseWidget::ButtonChecked, page,
                     [this] { Project().GetSender(0)->SetExactColor(true); });
    QObject::disconnect(page, &CBaseWidget::ButtonChecked, page,
                        &CExactColorWidget::DealAccColorEnable);
    QObject::connect(page, &CBaseWidget::ButtonChecked, page,
                     &CExactColorWidget::DealAccColorEnable);
    emit page->ButtonChecked(true);
    EXPECT_EQ(Calls(), QStringList({"SetEnableExactColorManage(0,1,1)"}));
    EXPECT_TRUE(page->isBtnOpen());
    EXPECT_TRUE(page->Radio(0)->isEnabled());
    EXPECT_TRUE(page->Table()->isEnabled());
}

TEST_F(ExactColor, LockedPageDisablesTheSwitchToo) {
    GetConfigData()->SetInterfaceReadOnly(GetRuntimeData()->GetCurInterfaceDlg(), true);
    Make();
    EXPECT_FALSE(page->GetSwitch()->isEnabled());
    EXPECT_FALSE(page->Radio(0)->isEnabled());
}

TEST_F(ExactColor, DefaultSetMixesToItsWhite) {
    // White computed by hand from the defaults: Y = 244 + 584 + 55, x and y
    // from the sum of X, Y, Z of the three primaries.
    colour.C(0).afterFlag = 0;
    Make();
    const SLxy w = page->QuickSet().GetLxy(3);
    EXPECT_NEAR(w.m_lumi, 883.0f, 0.01f);
    EXPECT_NEAR(w.m_coord.m_x, 0.312725f, 2e-5f);
    EXPECT_NEAR(w.m_coord.m_y, 0.329495f, 2e-5f);
}

TEST_F(ExactColor, StandardCodesBothWays) {
    EXPECT_EQ(CExactColorWidget::TransSelModeIndex(7), 0);
    EXPECT_EQ(CExactColorWidget::TransSelModeIndex(5), 1);
    EXPECT_EQ(CExactColorWidget::TransSelModeIndex(0), 2);
    EXPECT_EQ(CExactColorWidget::TransSelModeIndex(2), 4);
    EXPECT_EQ(CExactColorWidget::TransSelModeIndex(9), 2);
    const int expected[8] = {7, 5, 0, 1, 2, 3, 4, 6};
    QString text = "x";
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(CExactColorWidget::GetHdrTransModeIndex(code, text), expected[code]) << code;
    EXPECT_EQ(CExactColorWidget::GetHdrTransModeIndex(9, text), 0);
    EXPECT_EQ(CExactColorWidget::GetHdrTransModeIndex(-1, text), 0);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(ExactColor, QuickSelectPalOnTheAfterTab) {
    colour.C(0).afterFlag = 2;
    colour.C(0).translate = 9;  // no such code: shown as sRGB
    Make();
    ToTab(1);
    EXPECT_TRUE(Group(0x300)->bVisible) << "the quick-select standard is drawn";
    EXPECT_EQ(page->ColorSpaceBox()->text(), "sRGB");
    EXPECT_TRUE(page->SelectionRow()->isEnabled());
    EXPECT_EQ(Row(1), QStringList({"-", "-", "-"}));
    SpaceEntry(2)->trigger();
    const CLxy& q = page->QuickSet();
    const float pal[6] = {0.60f, 0.33f, 0.148f, 0.60f, 0.15f, 0.16f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(q.GetLxy(i).m_coord.m_x, pal[2 * i]) << i;
        EXPECT_FLOAT_EQ(q.GetLxy(i).m_coord.m_y, pal[2 * i + 1]) << i;
    }
    // The luminances stay the defaults.
    EXPECT_FLOAT_EQ(q.GetLxy(0).m_lumi, 244.0f);
    EXPECT_EQ(Calls(),
              QStringList({"SetScreenBrightAndColor(0,2,1)", "SetHDRColorSpaceTransMode(0,4,1)"}));
    EXPECT_FLOAT_EQ(colour.records.last().values[0], 240.0f) << "the after set is sent";
    EXPECT_FLOAT_EQ(Group(0x300)->fGreenX, 0.148f);
    SpaceEntry(7)->trigger();
    EXPECT_EQ(Calls().value(1), "SetHDRColorSpaceTransMode(0,0,1)");
}

TEST_F(ExactColor, EditsBelowTheThresholdOrIllegalChangeNothing) {
    Make();
    // Tab 0, red x 0.68 → 0.68004: no change.
    Edit(1, 2, 0.68004f);
    EXPECT_FLOAT_EQ(page->BeforeSet().GetLxy(0).m_coord.m_x, 0.68f);
    // Red L to 400: stored, the white follows.
    Edit(1, 1, 400);
    EXPECT_FLOAT_EQ(page->BeforeSet().GetLxy(0).m_lumi, 400.0f);
    EXPECT_EQ(Cell(4, 1), "1100");
    // Red L 100000 makes the set illegal: refused and the table reverts.
    Edit(1, 1, 100000);
    EXPECT_FLOAT_EQ(page->BeforeSet().GetLxy(0).m_lumi, 400.0f);
    EXPECT_EQ(Cell(1, 1), "400");
    // A red outside the spectral locus is refused too.
    Edit(1, 3, 0.6f);
    EXPECT_FLOAT_EQ(page->BeforeSet().GetLxy(0).m_coord.m_y, 0.31f);
    EXPECT_TRUE(Calls().isEmpty()) << "edits send nothing";
}

TEST_F(ExactColor, SetReadIllegalFromTheSenderIsReplacedByDefaults) {
    colour.C(0).before[0] = L(100000, 0.68f, 0.31f);
    Make();
    EXPECT_FLOAT_EQ(page->BeforeSet().GetLxy(0).m_lumi, 244.0f);
    EXPECT_FLOAT_EQ(page->BeforeSet().GetLxy(0).m_coord.m_x, 0.687f);
    // The after set is checked on its own.
    EXPECT_FLOAT_EQ(page->AfterSet().GetLxy(0).m_lumi, 240.0f);
    colour.C(0).after[0] = L(100000, 0.66f, 0.32f);
    page->RefreshWindow();
    EXPECT_FLOAT_EQ(page->AfterSet().GetLxy(0).m_lumi, 244.0f);
    EXPECT_FLOAT_EQ(page->AfterSet().GetLxy(0).m_coord.m_x, 0.687f);
}

TEST_F(ExactColor, OutputWhiteOutsideTheTriangleIsRefusedUnlessOnAPrimary) {
    colour.C(0).colorSpaceMode = 15;
    Make();
    ToTab(2);
    // White x 0.1 lies outside the sRGB triangle.
    Edit(4, 2, 0.1f);
    float x = 0, y = 0;
    page->CustomSpace().GetCoordinate(3, x, y);
    EXPECT_FLOAT_EQ(x, 0.3127f);
    EXPECT_EQ(Cell(4, 2), "0.3127");
    // Change below 0.00005: nothing.
    Edit(4, 2, 0.31274f);
    page->CustomSpace().GetCoordinate(3, x, y);
    EXPECT_FLOAT_EQ(x, 0.3127f);
    // Onto the red primary, coordinate by coordinate: the x alone leaves it
    // outside, the y then lands it on red.
    Edit(4, 3, 0.33f);
    Edit(4, 2, 0.64f);
    page->CustomSpace().GetCoordinate(3, x, y);
    EXPECT_FLOAT_EQ(x, 0.64f);
    EXPECT_FLOAT_EQ(y, 0.33f);
    // Inside: accepted.
    Edit(4, 2, 0.4f);
    page->CustomSpace().GetCoordinate(3, x, y);
    EXPECT_FLOAT_EQ(x, 0.4f);
    EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(ExactColor, RefusedDragPutsThePointBackWhereTheSpaceHasIt) {
    colour.C(0).colorSpaceMode = 15;
    Make();
    ToTab(2);
    SChromaGroupInfo* out = Group(0x200);
    // The white dragged outside the triangle (still inside the locus).
    out->SetPoint(3, CPointEx<float>(0.08f, 0.5f));
    bool accepted = true;
    emit page->Chart()->OnPositionChangeSignal(0x200, 3, accepted);
    EXPECT_FALSE(accepted);
    float x = 0, y = 0;
    page->CustomSpace().GetCoordinate(3, x, y);
    EXPECT_FLOAT_EQ(x, 0.3127f) << "the refused white is not kept";
    EXPECT_FLOAT_EQ(out->fWhiteX, 0.3127f);
    EXPECT_FLOAT_EQ(float(page->Chart()->NearestPoint().x()), 0.3127f);
    // Inside: taken, and the table shows it.
    out->SetPoint(3, CPointEx<float>(0.33f, 0.34f));
    emit page->Chart()->OnPositionChangeSignal(0x200, 3, accepted);
    EXPECT_TRUE(accepted);
    page->CustomSpace().GetCoordinate(3, x, y);
    EXPECT_FLOAT_EQ(x, 0.33f);
    EXPECT_EQ(Cell(4, 2), "0.3300");
    // Another group is never accepted.
    emit page->Chart()->OnPositionChangeSignal(0x300, 0, accepted);
    EXPECT_FALSE(accepted);
}

TEST_F(ExactColor, OutputRadiosSendTheirModes) {
    Make();
    ToTab(2);
    // Before any pick "选择标准" sends sRGB, whatever the box shows.
    page->ColorSpaceBox()->SetCurrentIndex(4, false);
    page->Radio(2)->click();
    EXPECT_EQ(Calls(), QStringList({"SetHDRColorSpaceMode(0,1,1)"}));
    EXPECT_TRUE(page->SelectionRow()->isEnabled());
    SpaceEntry(2)->trigger();
    EXPECT_EQ(Calls(), QStringList({"SetHDRColorSpaceMode(0,3,1)"}));
    EXPECT_EQ(page->LastStandardMode(), 3);
    page->Radio(0)->click();
    page->Radio(2)->click();
    EXPECT_EQ(Calls(), QStringList({"SetHDRColorSpaceMode(0,0,1)", "SetHDRColorSpaceMode(0,3,1)"}));
    page->Radio(1)->click();
    EXPECT_EQ(
        Calls(),
        QStringList({"SetHDRColorSpaceMode(0,15,1)",
                     "SetHDRCustomClrSpaceTrans(0,0.64,0.33,0.3,0.6,0.15,0.06,0.3127,0.329,1)"}));
    EXPECT_FALSE(page->SelectionRow()->isEnabled());
    EXPECT_TRUE(page->ActionButton(2)->isEnabled());
}

TEST_F(ExactColor, AfterRadiosSendTheRecordAndQuickSelectItsStandard) {
    colour.C(0).translate = 4;
    colour.C(0).screenBright = 750;
    Make();
    ToTab(1);
    page->Radio(2)->click();
    EXPECT_EQ(Calls(),
              QStringList({"SetScreenBrightAndColor(0,2,1)", "SetHDRColorSpaceTransMode(0,4,1)",
                           "SetHDRColorSpaceBrightValue(0,750,1)"}));
    // Red L, x, y, ..., white of the after set in the record.
    const SHwSrcBrightAndClr& r = colour.records.last();
    EXPECT_FLOAT_EQ(r.values[0], 240.0f);
    EXPECT_FLOAT_EQ(r.values[1], 0.66f);
    EXPECT_FLOAT_EQ(r.values[5], 0.69f);
    ToTab(0);
    page->Radio(0)->click();
    EXPECT_EQ(Calls(), QStringList({"SetColorBrightCalibrationPre(0,0,1)"}));
    EXPECT_EQ(Row(1), QStringList({"-", "-", "-"}));
}

TEST_F(ExactColor, WhiteLuminanceWarning) {
    Make();
    ToTab(1);
    // After white 800 against before 1000: no warning.
    EXPECT_TRUE(page->NoteLabel()->isHidden());
    // After red L up until the white passes the before white.
    Edit(1, 1, 500);
    EXPECT_FALSE(page->NoteLabel()->isHidden());
    EXPECT_EQ(page->NoteLabel()->text(),
              "注意：显示屏校正后的白色亮度大于校正前，请检查测量数据。");
    // Dynamic calibration off: no warning.
    colour.C(0).dynamic = false;
    page->RefreshWindow();
    EXPECT_TRUE(page->NoteLabel()->isHidden());
}

// An imported after set is checked against the before white at once.
TEST_F(ExactColor, ImportedAfterSetBrighterThanBeforeWarns) {
    colour.C(0).afterFlag = 1;
    Make();
    ToTab(1);
    ASSERT_TRUE(page->NoteLabel()->isHidden());
    colourHost.importResult = true;
    colourHost.lxy = page->AfterSet();
    // Red up to 640: the white mixed from the primaries reaches 1200.
    colourHost.lxy.SetL(0, 640);
    page->DealSaveImportExportCM(0);
    ASSERT_EQ(boxes, QStringList({"导入成功。"}));
    EXPECT_FALSE(page->NoteLabel()->isHidden());
}

TEST_F(ExactColor, OutputNoteHiddenForTheOskarelPro) {
    Make();
    ToTab(2);
    EXPECT_FALSE(page->NoteLabel()->isHidden());
    colour.At(0).type = 46;
    page->RefreshWindow();
    EXPECT_TRUE(page->NoteLabel()->isHidden());
}

TEST_F(ExactColor, LuminanceMenuAndTheCustomDialog) {
    colour.C(0).afterFlag = 2;
    colour.C(0).screenBright = 750;
    Make();
    ToTab(1);
    QMenu* menu = page->LuminanceBox()->findChild<QMenu*>("LuminanceMenu");
    ASSERT_TRUE(menu);
    menu->actions()[3]->trigger();
    EXPECT_EQ(Calls().value(0), "SetHDRColorSpaceBrightValue(0,1000,1)");
    // Cancelled custom dialog: the shown value again.
    EXPECT_EQ(page->LuminanceBox()->text(), "750") << "the refresh reads the sender";
    int preset = -1;
    control::SetDialogRunner([&](QDialog* d) {
        preset = static_cast<CCustomBrightDlg*>(d)->GetValue();
        return int(QDialog::Rejected);
    });
    menu->actions()[5]->trigger();
    EXPECT_EQ(preset, 750);
    EXPECT_EQ(Calls().value(0), "SetHDRColorSpaceBrightValue(0,750,1)");
    control::SetDialogRunner([](QDialog* d) {
        static_cast<CCustomBrightDlg*>(d)->SetValue(1234);
        return int(QDialog::Accepted);
    });
    menu->actions()[5]->trigger();
    EXPECT_EQ(Calls().value(0), "SetHDRColorSpaceBrightValue(0,1234,1)");
}

TEST_F(ExactColor, ImportOnTheAfterTabSendsAtOnceAsMeasured) {
    colour.C(0).afterFlag = 0;
    Make();
    ToTab(1);
    // Cancelled or unreadable: nothing, no message of the page.
    page->ActionButton(0)->setEnabled(true);
    page->DealSaveImportExportCM(0);
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
    colourHost.importResult = true;
    colourHost.lxy.SetLxy(0, 250, 0.65f, 0.33f);
    page->DealSaveImportExportCM(0);
    EXPECT_EQ(Calls(), QStringList({"SetScreenBrightAndColor(0,1,1)"}));
    EXPECT_FLOAT_EQ(colour.records.last().values[0], 250.0f);
    EXPECT_EQ(boxes, QStringList({"导入成功。"}));
    EXPECT_FLOAT_EQ(page->AfterSet().GetLxy(0).m_lumi, 250.0f);
    // An illegal set: refused, nothing sent.
    boxes.clear();
    colourHost.lxy.SetLxy(0, 100000, 0.65f, 0.33f);
    page->DealSaveImportExportCM(0);
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_EQ(boxes, QStringList({"导入失败。"}));
    // On tab 0 the before set goes by its own call.
    colourHost.lxy.SetDefault();
    ToTab(0);
    page->DealSaveImportExportCM(0);
    EXPECT_EQ(Calls(), QStringList({"SetColorBrightCalibrationPre(0,1,1)"}));
}

TEST_F(ExactColor, ColourSpaceImportTakesOnlyAReadEntry) {
    colour.C(0).colorSpaceMode = 15;
    Make();
    ToTab(2);
    colourHost.entries = QStringList{"a.xy", "b.xy"};
    colourHost.checked = QStringList{"b.xy"};
    colourHost.space.SetCoordinate(0, 0.66f, 0.32f);
    QString chosen;
    int width = 0;
    control::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
        width = menu->minimumWidth();
        for (QAction* a : menu->actions())
            if (a->text() == chosen) {
                a->trigger();
                return a;
            }
        return nullptr;
    });
    chosen = "a.xy";
    page->DealSaveImportExportCM(0);
    EXPECT_EQ(width, 200);
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
    chosen = "b.xy";
    page->DealSaveImportExportCM(0);
    const QStringList calls = Calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0], "SetHDRColorSpaceMode(0,15,1)");
    EXPECT_TRUE(calls[1].startsWith("SetHDRCustomClrSpaceTrans(0,0.66,0.32,"))
        << calls[1].toStdString();
    EXPECT_EQ(boxes, QStringList({"导入成功。"}));
    EXPECT_EQ(Cell(1, 2), "0.6600");
}

TEST_F(ExactColor, ExportWritesTheTabsSetIntoTheGamutFolder) {
    Make();
    const QString folder = CConstantData::GetGamutDir() + "/LXY/";
    QDir(folder).removeRecursively();
    filePath = folder + "before.lxy";
    page->DealSaveImportExportCM(1);
    EXPECT_EQ(dialogs, QStringList({"1|导出|new.lxy|Parameter(*.lxy)"}));
    EXPECT_TRUE(QDir(folder).exists());
    std::string out;
    ASSERT_EQ(fenxtest::RunCommand(
                  "xmllint --xpath 'string(/Original_Color_Brightness/RedBrightness)' '" +
                      filePath.toStdString() + "'",
                  &out),
              0);
    EXPECT_EQ(std::stod(out), 300.0);
    EXPECT_EQ(boxes, QStringList({"导出成功。"}));
    // Tab 1 the after set.
    ToTab(1);
    filePath = folder + "after.lxy";
    page->DealSaveImportExportCM(1);
    ASSERT_EQ(fenxtest::RunCommand(
                  "xmllint --xpath 'string(/Original_Color_Brightness/RedBrightness)' '" +
                      filePath.toStdString() + "'",
                  &out),
              0);
    EXPECT_EQ(std::stod(out), 240.0);
    // Tab 2: "new.xy" under "ColorSpace".
    ToTab(2);
    dialogs.clear();
    filePath.clear();
    page->DealSaveImportExportCM(1);
    EXPECT_EQ(dialogs, QStringList({"1|导出|new.xy|Parameter(*.xy)"}));
    EXPECT_TRUE(QDir(CConstantData::GetGamutDir() + "/ColorSpace/").exists());
    // A folder that cannot be written: the failure is told.
    boxes.clear();
    filePath = "/proc/none/x.lxy";
    ToTab(1);
    page->DealSaveImportExportCM(1);
    EXPECT_EQ(boxes, QStringList({"导出失败。"}));
}

TEST_F(ExactColor, SaveSendsTheTabsValues) {
    Make();
    page->DealSaveImportExportCM(2);
    EXPECT_EQ(Calls(), QStringList({"SetColorBrightCalibrationPre(0,1,1)"}));
    EXPECT_FLOAT_EQ(colour.records.last().values[0], 300.0f);
    ToTab(2);
    colour.result = 0x80000001;
    page->DealSaveImportExportCM(2);
    const QStringList calls = Calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0], "SetHDRColorSpaceMode(0,15,1)");
    EXPECT_TRUE(calls[1].startsWith("SetHDRCustomClrSpaceTrans(0,"));
    EXPECT_EQ(boxes, QStringList({"保存成功。", "保存失败。"}));
}

TEST_F(ExactColor, MeasuringColoursGoToTheSender) {
    Make();
    const struct {
        QColor c;
        int code;
    } cases[] = {{Qt::white, 1},           {QColor(255, 0, 0), 1}, {QColor(0, 255, 0), 2},
                 {QColor(0, 255, 255), 2}, {QColor(0, 0, 255), 3}, {Qt::black, 0}};
    for (const auto& k : cases) {
        page->SenderScrColor(k.c);
        EXPECT_EQ(Calls(), QStringList({QString("SetTestModeForMeasureGamut(0,%1,1)").arg(k.code)}))
            << k.c.name().toStdString();
    }
}

class CFakeMeasureDlg : public IChromameterDlg {
public:
    QStringList& log;
    int status = 3;
    CLxy result;
    explicit CFakeMeasureDlg(QStringList& l) : log(l) {}
    ~CFakeMeasureDlg() override { log << "deleted"; }
    uint32_t SetWatcher(IMultiColorMeasurementWatcher*) override { return 0; }
    void SetColorMode(enChromameterMesureColorMode m) override { log << QString("mode %1").arg(m); }
    enChromameterMesureColorMode GetColorMode() override { return enMesureColorRGB; }
    int32_t GetMeasureStatus() override { return status; }
    void SetRepeatTimes(unsigned t) override { log << QString("repeat %1").arg(t); }
    uint32_t ShowMeasureDlg() override {
        log << "show";
        return 0;
    }
    uint32_t GetMesureDataAutoCalced(CLxy* out) override {
        if (status != 3) return 0x80000008;
        *out = result;
        return 0;
    }
    bool ConnectToScrColorSignal(const QObject*, const char* slot) const override {
        log << QString("connect %1").arg(slot);
        return true;
    }
    uint32_t BeginMeasure() override { return 0; }
};

TEST_F(ExactColor, AutoMeasureTakesASuccessAndRestoresTheTestMode) {
    Make();
    ToTab(1);
    colour.testModes[0] = 6;
    QStringList log;
    int status = 3;
    CExactColorWidget::SetMeasureDlgFactory([&](IChromameterDlg** out, QWidget* parent) {
        EXPECT_EQ(parent, page);
        auto* d = new CFakeMeasureDlg(log);
        d->status = status;
        d->result.SetLxy(0, 99, 0.6f, 0.3f);
        *out = d;
        return uint32_t(0);
    });
    page->DealSaveImportExportCM(3);
    EXPECT_EQ(log, QStringList({"repeat 5", "mode 0", "connect 1SenderScrColor(QColor)", "show",
                                "deleted"}));
    EXPECT_FLOAT_EQ(page->AfterSet().GetLxy(0).m_lumi, 99.0f);
    EXPECT_EQ(Calls(), QStringList({"SetTestModeForMeasureGamut(0,6,0)"})) << "not sent";
    EXPECT_TRUE(page->ActionButton(3)->isEnabled());
    // A stopped measurement leaves the set.
    status = 4;
    log.clear();
    page->DealSaveImportExportCM(3);
    EXPECT_EQ(Row(1).value(0), "99");
    EXPECT_EQ(Calls(), QStringList({"SetTestModeForMeasureGamut(0,6,0)"}));
    // Tab 0 takes it as the before set; tab 2 drops it.
    status = 3;
    ToTab(0);
    page->DealSaveImportExportCM(3);
    Calls();
    EXPECT_FLOAT_EQ(page->BeforeSet().GetLxy(0).m_lumi, 99.0f);
    EXPECT_FLOAT_EQ(page->AfterSet().GetLxy(0).m_lumi, 99.0f);
    const CLxy before = page->BeforeSet(), after = page->AfterSet();
    ToTab(2);
    CExactColorWidget::SetMeasureDlgFactory([&](IChromameterDlg** out, QWidget*) {
        auto* d = new CFakeMeasureDlg(log);
        d->result.SetLxy(0, 77, 0.6f, 0.3f);
        *out = d;
        return uint32_t(0);
    });
    page->DealSaveImportExportCM(3);
    EXPECT_FLOAT_EQ(page->BeforeSet().GetLxy(0).m_lumi, before.GetLxy(0).m_lumi);
    EXPECT_FLOAT_EQ(page->AfterSet().GetLxy(0).m_lumi, after.GetLxy(0).m_lumi);
    EXPECT_EQ(Calls(), QStringList({"SetTestModeForMeasureGamut(0,6,0)"}));
}

// The output points follow the mouse only on the output tab and while the
// title switch is open.
TEST_F(ExactColor, OutputPointsAdjustableOnlyOnTheOutputTabWhileOpen) {
    colour.C(0).colorSpaceMode = 15;
    Make();
    auto editable = [this] {
        const SChromaGroupInfo* g = Group(0x200);
        return QList<bool>{g->bRedEditable, g->bGreenEditable, g->bBlueEditable, g->bWhiteEditable};
    };
    const QList<bool> none = {false, false, false, false}, all = {true, true, true, true};
    ASSERT_EQ(page->Tab(), 0);
    EXPECT_TRUE(Group(0x200)->bVisible);
    EXPECT_EQ(editable(), none) << "before tab";
    ToTab(2);
    EXPECT_EQ(editable(), all);
    Project().GetSender(0)->SetExactColor(false);
    page->RefreshWindow();
    EXPECT_EQ(editable(), none) << "switch closed";
}

// Modes 9 to 14 and 0 match no standard: the entry checked before stays.
TEST_F(ExactColor, OutputModeWithoutAStandardKeepsTheCheckedEntry) {
    colour.C(0).translate = 4;  // PAL, entry 2
    Make();
    ToTab(1);
    ASSERT_TRUE(SpaceEntry(2)->isChecked());
    colour.C(0).colorSpaceMode = 9;
    ToTab(2);
    EXPECT_TRUE(page->Radio(2)->isChecked());
    EXPECT_EQ(page->Radio(2)->text(), "选择标准");
    EXPECT_TRUE(page->SelectionRow()->isEnabled());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(SpaceEntry(i)->isChecked(), i == 2) << i;
    colour.C(0).colorSpaceMode = 0;
    page->RefreshWindow();
    EXPECT_TRUE(page->Radio(0)->isChecked());
    EXPECT_EQ(page->Radio(0)->text(), "保持不变");
    EXPECT_TRUE(SpaceEntry(2)->isChecked());
    EXPECT_FALSE(page->SelectionRow()->isEnabled());
    EXPECT_FALSE(page->ActionButton(2)->isEnabled());
    EXPECT_EQ(Row(1), QStringList({"-", "-", "-"}));
    EXPECT_FALSE(Group(0x200)->bVisible);
}

// The receiving-card note: only while exact colour is on and the gamut
// adjustment is offered and shown.
TEST_F(ExactColor, ReceiverNoteFollowsTheSwitchAndTheGamutFeature) {
    Make();
    EXPECT_TRUE(page->ReceiverNote()->isHidden()) << "gamut adjustment not offered";
    const QString ini = fenxtest::HomeDir().c_str() + QString("/feature.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Config]\nSupportGamutAdjustment=1\nShowGamutAdjustment=1\n");
    f.close();
    ASSERT_TRUE(GetConfigData()->Load_UI(ini));
    ASSERT_TRUE(GetConfigData()->IsShowColorBright());
    page->RefreshWindow();
    EXPECT_FALSE(page->ReceiverNote()->isHidden());
    EXPECT_EQ(page->ReceiverNote()->text(), "(接收卡颜色调整不生效)");
    Project().GetSender(0)->SetExactColor(false);
    page->RefreshWindow();
    EXPECT_TRUE(page->ReceiverNote()->isHidden());
}

// The chart's LED white is the mix of the after set's primaries, kept in the
// set itself, not the white the sender reports (0.3, 0.3). By hand in XYZ:
// Y = 240 + 480 + 80 = 800, x 0.293772, y 0.275843.
TEST_F(ExactColor, LedWhiteIsTheMixOfThePrimaries) {
    Make();
    EXPECT_NEAR(Group(0x300)->fWhiteX, 0.293772f, 2e-5f);
    EXPECT_NEAR(Group(0x300)->fWhiteY, 0.275843f, 2e-5f);
    const SLxy w = page->AfterSet().GetLxy(3);
    EXPECT_NEAR(w.m_lumi, 800.0f, 0.01f);
    EXPECT_NEAR(w.m_coord.m_x, 0.293772f, 2e-5f);
}

// The menu's standards on the after tab send their transform codes, and on
// the output tab set the standard space to the table's coordinates.
TEST_F(ExactColor, EveryStandardSendsItsCodeAndCoordinates) {
    const int codes[8] = {2, 3, 4, 5, 6, 1, 7, 0};
    const float xy[8][8] = {
        {0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.329f},
        {0.64f, 0.33f, 0.21f, 0.71f, 0.15f, 0.06f, 0.3127f, 0.329f},
        {0.60f, 0.33f, 0.148f, 0.60f, 0.15f, 0.16f, 0.3127f, 0.329f},
        {0.67f, 0.33f, 0.21f, 0.71f, 0.14f, 0.08f, 0.31f, 0.316f},
        {0.64f, 0.33f, 0.29f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.329f},
        {0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.329f},
        {0.708f, 0.292f, 0.17f, 0.797f, 0.131f, 0.046f, 0.3127f, 0.329f},
        {0.68f, 0.32f, 0.265f, 0.69f, 0.15f, 0.06f, 0.3127f, 0.329f},
    };
    colour.C(0).afterFlag = 2;
    Make();
    ToTab(1);
    for (int i = 0; i < 8; ++i) {
        SpaceEntry(i)->trigger();
        EXPECT_EQ(Calls().value(1), QString("SetHDRColorSpaceTransMode(0,%1,1)").arg(codes[i]))
            << i;
    }
    ToTab(2);
    for (int i = 0; i < 8; ++i) {
        SpaceEntry(i)->trigger();
        EXPECT_EQ(Calls(), QStringList{QString("SetHDRColorSpaceMode(0,%1,1)").arg(i + 1)}) << i;
        // A primary on the spectral locus may be pulled onto its polygon.
        for (int p = 0; p < 4; ++p) {
            float x = 0, y = 0;
            page->StandardSpace().GetCoordinate(p, x, y);
            EXPECT_NEAR(x, xy[i][2 * p], 1e-3f) << i << "/" << p;
            EXPECT_NEAR(y, xy[i][2 * p + 1], 1e-3f) << i << "/" << p;
        }
    }
}

// Quick select on the after tab re-sends the sender's transform code, or 0
// when it names no standard.
TEST_F(ExactColor, QuickSelectRadioSendsZeroForAnUnknownTransformCode) {
    colour.C(0).translate = 9;
    Make();
    ToTab(1);
    page->Radio(2)->click();
    EXPECT_EQ(Calls().value(1), "SetHDRColorSpaceTransMode(0,0,1)");
}

// The warning compares the after white (the luminance box while quick
// select is on) with a known before white, strictly.
TEST_F(ExactColor, WhiteWarningUsesTheLuminanceBoxAndNeedsAKnownBefore) {
    const struct {
        uint8_t afterFlag, beforeFlag;
        uint16_t box;
        float afterRed;  // after white = red + 480 + 80
        bool shown;
    } cases[] = {
        {2, 1, 1000, 240, false},                            // equal to the before white 1000
        {2, 1, 1001, 240, true},  {2, 0, 1001, 240, false},  // before unknown
        {1, 1, 0, 440, false},                               // 440 + 480 + 80 = 1000
        {1, 1, 0, 441, true},     {0, 1, 5000, 900, false},  // after unknown
    };
    for (const auto& k : cases) {
        colour.C(0).afterFlag = k.afterFlag;
        colour.C(0).beforeFlag = k.beforeFlag;
        colour.C(0).screenBright = k.box;
        colour.C(0).after[0] = L(k.afterRed, 0.66f, 0.32f);
        delete page;
        Make();
        ToTab(1);
        EXPECT_EQ(!page->NoteLabel()->isHidden(), k.shown)
            << int(k.afterFlag) << "/" << int(k.beforeFlag) << "/" << k.box << "/" << k.afterRed;
    }
}

// The output table's luminance column is not editable; a primary dragged
// outside the spectral locus is refused even with the white inside.
TEST_F(ExactColor, OutputLuminanceColumnAndPrimariesOutsideTheLocusAreRefused) {
    colour.C(0).colorSpaceMode = 15;
    Make();
    ToTab(2);
    Edit(2, 1, 0.55f);
    float x = 0, y = 0;
    page->CustomSpace().GetCoordinate(1, x, y);
    EXPECT_FLOAT_EQ(y, 0.60f);
    EXPECT_FLOAT_EQ(x, 0.30f);
    Group(0x200)->SetPoint(0, CPointEx<float>(0.70f, 0.20f));  // below the purple line
    bool accepted = true;
    emit page->Chart()->OnPositionChangeSignal(0x200, 0, accepted);
    EXPECT_FALSE(accepted);
    page->CustomSpace().GetCoordinate(0, x, y);
    EXPECT_FLOAT_EQ(x, 0.64f);
}

// The custom luminance dialog: 0 to 9999 nit whole, a preset outside the
// range shown at its end.
// The controls as built: the chart's size, the table's titles and cell
// formats (4 decimals 0 to 1 by 0.0001, the luminance column whole numbers
// 1 to 9999), the buttons, boxes and both menus with their data.
TEST_F(ExactColor, ControlsTableFormatsAndMenusAsBuilt) {
    page = new CExactColorWidget(parent.get());
    EXPECT_EQ(page->Chart()->size(), QSize(450, 500));
    EXPECT_EQ(page->Chart()->minimumSize(), page->Chart()->maximumSize());
    CCustomTableView* table = page->Table();
    EXPECT_EQ(table->minimumHeight(), 150);
    EXPECT_EQ(table->maximumHeight(), 150);
    QStandardItemModel* model = table->GetModel();
    ASSERT_EQ(model->rowCount(), 5);
    ASSERT_EQ(model->columnCount(), 4);
    const QStringList titles{"颜色", "亮度", "x", "y"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(model->item(0, c)->text(), titles[c]) << c;
    const QStringList rows{"红", "绿", "蓝", "白"};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(model->item(r, 0)->text(), rows[r - 1]) << r;
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const CCustomTableView::SFormat f = table->FormatOf(model->index(r, c));
            SCOPED_TRACE(QString("%1,%2").arg(r).arg(c).toStdString());
            EXPECT_EQ(f.decimals, c == 1 ? 0 : 4);
            EXPECT_DOUBLE_EQ(f.minimum, c == 1 ? 1 : 0);
            EXPECT_DOUBLE_EQ(f.maximum, c == 1 ? 9999 : 1);
            EXPECT_DOUBLE_EQ(f.step, c == 1 ? 1 : 0.0001);
        }
    }
    const QStringList actions{"导入...", "导出...", "保存", "色度计测量..."};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = page->ActionButton(i);
        EXPECT_EQ(b->text(), actions[i]);
        EXPECT_FALSE(b->isCheckable()) << i;
        EXPECT_EQ(b->height(), 24) << i;
        EXPECT_GE(b->width(), i == 3 ? 170 : 80) << i;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(page->TabButton(i)->isCheckable());
        EXPECT_EQ(page->TabButton(i)->height(), 24);
        EXPECT_EQ(page->Radio(i)->width(), 150) << i;
    }
    EXPECT_EQ(page->ColorSpaceBox()->size(), QSize(110, 24));
    EXPECT_EQ(page->LuminanceBox()->size(), QSize(110, 24));
    EXPECT_TRUE(page->NoteLabel()->wordWrap());
    EXPECT_EQ(page->ReceiverNote()->size(), QSize(600, 20));
    EXPECT_EQ(page->SpaceLabel()->text(), "色彩空间");
    EXPECT_EQ(page->LuminanceLabel()->text(), "亮度");
    EXPECT_EQ(page->NitLabel()->text(), "nit");
    QMenu* spaces = page->ColorSpaceBox()->findChild<QMenu*>("ColorSpaceMenu");
    ASSERT_TRUE(spaces);
    const QStringList names{"sRGB",    "Adobe RGB", "PAL",      "NTSC",
                            "Rec.601", "Rec.709",   "Rec.2020", "DCI-P3"};
    ASSERT_EQ(spaces->actions().size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(spaces->actions()[i]->text(), names[i]);
        EXPECT_EQ(spaces->actions()[i]->data().toInt(), i);
    }
    QMenu* lum = page->LuminanceBox()->findChild<QMenu*>("LuminanceMenu");
    ASSERT_TRUE(lum);
    const QStringList texts{"300", "500", "750", "1000", "2000", "自定义..."};
    const int data[6] = {300, 500, 750, 1000, 2000, -1};
    ASSERT_EQ(lum->actions().size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lum->actions()[i]->text(), texts[i]);
        EXPECT_EQ(lum->actions()[i]->data().toInt(), data[i]);
        EXPECT_FALSE(lum->actions()[i]->isCheckable()) << i;
    }
    // Every paint puts the receiving-card note at (10, 10).
    page->ReceiverNote()->move(200, 300);
    page->grab();
    EXPECT_EQ(page->ReceiverNote()->pos(), QPoint(10, 10));
}

// The chart as the constructor leaves it: with the after set quick-selected
// (transform code 4, PAL) the LED group shows PAL's primaries; with the
// output mode Adobe RGB (2) the output group shows its four points, each one
// draggable until the first refresh. Both groups carry their own colour, a
// solid line and markers at red, green, blue and white.
TEST_F(ExactColor, ChartGroupsAsTheConstructorLeavesThem) {
    colour.C(0).afterFlag = 2;
    colour.C(0).translate = 4;
    colour.C(0).colorSpaceMode = 2;
    page = new CExactColorWidget(parent.get());
    SChromaGroupInfo* led = Group(0x300);
    SChromaGroupInfo* out = Group(0x200);
    ASSERT_TRUE(led && out);
    for (SChromaGroupInfo* g : {led, out}) {
        EXPECT_TRUE(g->bVisible);
        EXPECT_TRUE(g->bCustomColor);
        EXPECT_EQ(g->nPenStyle, int(Qt::SolidLine));
        EXPECT_TRUE(g->bRGBMode);
        EXPECT_TRUE(g->bShowRed && g->bShowGreen && g->bShowBlue && g->bShowWhite);
    }
    const float pal[6] = {0.60f, 0.33f, 0.148f, 0.60f, 0.15f, 0.16f};
    const float ledGot[6] = {led->fRedX,   led->fRedY,  led->fGreenX,
                             led->fGreenY, led->fBlueX, led->fBlueY};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(ledGot[i], pal[i]) << i;
    EXPECT_FALSE(led->bRedEditable || led->bGreenEditable || led->bBlueEditable ||
                 led->bWhiteEditable);
    // The quick-select set keeps the default luminances.
    EXPECT_FLOAT_EQ(page->QuickSet().GetLxy(0).m_lumi, 244.0f);
    EXPECT_FLOAT_EQ(page->QuickSet().GetLxy(1).m_lumi, 584.0f);
    EXPECT_FLOAT_EQ(page->QuickSet().GetLxy(2).m_lumi, 55.0f);
    const float adobe[8] = {0.64f, 0.33f, 0.21f, 0.71f, 0.15f, 0.06f, 0.3127f, 0.329f};
    const float outGot[8] = {out->fRedX,  out->fRedY,  out->fGreenX, out->fGreenY,
                             out->fBlueX, out->fBlueY, out->fWhiteX, out->fWhiteY};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(outGot[i], adobe[i]) << i;
    EXPECT_TRUE(out->bRedEditable && out->bGreenEditable && out->bBlueEditable &&
                out->bWhiteEditable);
    page->RefreshWindow();
    EXPECT_FALSE(out->bRedEditable || out->bWhiteEditable) << "the before tab";
    // Unknown after set and mode 0: the LED group hidden with the default
    // set, the output group hidden with the custom space.
    colour.C(0).afterFlag = 0;
    colour.C(0).colorSpaceMode = 0;
    auto* second = new CExactColorWidget(parent.get());
    SChromaGroupInfo* led2 = second->Chart()->GetChromaGroupByIndex(0x300);
    SChromaGroupInfo* out2 = second->Chart()->GetChromaGroupByIndex(0x200);
    ASSERT_TRUE(led2 && out2);
    EXPECT_FALSE(led2->bVisible);
    EXPECT_FLOAT_EQ(led2->fRedX, 0.687f);
    EXPECT_FLOAT_EQ(led2->fGreenY, 0.711f);
    EXPECT_FALSE(out2->bVisible);
    EXPECT_FLOAT_EQ(out2->fRedX, 0.64f);
    EXPECT_FLOAT_EQ(out2->fWhiteX, 0.3127f);
}

// What each tab shows of the selection row and the header: the output tab
// only the colour-space box, the after tab everything with its header, the
// before tab neither the row nor the third radio. On the output tab a
// standard mode (Rec.601, 5) checks entry 4 and shows its text.
TEST_F(ExactColor, EachTabShowsItsPartOfTheSelectionRow) {
    colour.C(0).colorSpaceMode = 5;
    colour.C(0).translate = 4;
    Make();
    ToTab(1);  // shows every part of the row, so the output tab must hide some
    ToTab(2);
    EXPECT_FALSE(page->SelectionRow()->isHidden());
    EXPECT_FALSE(page->Radio(2)->isHidden());
    EXPECT_FALSE(page->ColorSpaceBox()->isHidden());
    EXPECT_TRUE(page->SpaceLabel()->isHidden());
    EXPECT_TRUE(page->LuminanceLabel()->isHidden());
    EXPECT_TRUE(page->LuminanceBox()->isHidden());
    EXPECT_TRUE(page->NitLabel()->isHidden());
    EXPECT_TRUE(page->HeaderLabel()->isHidden());
    EXPECT_EQ(page->Radio(0)->text(), "保持不变");
    EXPECT_EQ(page->Radio(2)->text(), "选择标准");
    EXPECT_TRUE(page->Radio(2)->isChecked());
    EXPECT_EQ(page->OutputChoice(), 2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(SpaceEntry(i)->isChecked(), i == 4) << i;
    EXPECT_EQ(page->ColorSpaceBox()->text(), "Rec.601");
    EXPECT_TRUE(page->SelectionRow()->isEnabled());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(page->ActionButton(i)->isEnabled()) << i;
    EXPECT_EQ(page->NoteLabel()->text(),
              "注意：显示HDR视频时不依赖上述设定，主控自动选择输出色域。");
    ToTab(1);
    for (QWidget* w : QList<QWidget*>{page->SelectionRow(), page->Radio(2), page->ColorSpaceBox(),
                                      page->SpaceLabel(), page->LuminanceLabel(),
                                      page->LuminanceBox(), page->NitLabel(), page->HeaderLabel()})
        EXPECT_FALSE(w->isHidden()) << w->metaObject()->className();
    EXPECT_EQ(page->Radio(2)->text(), "快速选择");
    EXPECT_EQ(page->HeaderLabel()->text(), "校正后屏幕颜色和亮度");
    // Transform code 4 is PAL, entry 2.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(SpaceEntry(i)->isChecked(), i == 2) << i;
    EXPECT_EQ(page->ColorSpaceBox()->text(), "PAL");
    EXPECT_EQ(page->AfterFlag(), 1);
    EXPECT_FALSE(page->SelectionRow()->isEnabled()) << "measured, not quick-selected";
    ToTab(0);
    EXPECT_TRUE(page->SelectionRow()->isHidden());
    EXPECT_TRUE(page->Radio(2)->isHidden());
    EXPECT_TRUE(page->HeaderLabel()->isHidden());
    EXPECT_EQ(page->Radio(0)->text(), "未知");
    EXPECT_EQ(page->Radio(1)->text(), "测量值");
    EXPECT_EQ(page->BeforeFlag(), 1);
    EXPECT_FALSE(page->Table()->isColumnHidden(1));
}

// A page that opens on the after tab (dynamic calibration off) with the
// after set quick-selected as PAL (transform code 4) draws PAL, red
// (0.60, 0.33) and blue (0.15, 0.16), from its first refresh on, as its box
// says; so does the output tab for the sender's standard mode when the
// sender's mode changed since the last refresh.
TEST_F(ExactColor, TheFirstRefreshDrawsTheStandardTheBoxShows) {
    Project().GetSender(0)->SetHDRDynamicCali(false);
    colour.C(0).afterFlag = 2;
    colour.C(0).translate = 4;
    Make();
    ASSERT_EQ(page->Tab(), 1);
    EXPECT_EQ(page->ColorSpaceBox()->text(), "PAL");
    SChromaGroupInfo* led = Group(0x300);
    EXPECT_TRUE(led->bVisible);
    EXPECT_FLOAT_EQ(led->fRedX, 0.60f);
    EXPECT_FLOAT_EQ(led->fGreenX, 0.148f);
    EXPECT_FLOAT_EQ(led->fBlueY, 0.16f);
    // Output tab, the sender now at Adobe RGB (mode 2): green (0.21, 0.71).
    colour.C(0).colorSpaceMode = 6;
    ToTab(2);
    colour.C(0).colorSpaceMode = 2;
    page->RefreshWindow();
    EXPECT_EQ(page->ColorSpaceBox()->text(), "Adobe RGB");
    SChromaGroupInfo* out = Group(0x200);
    EXPECT_TRUE(out->bVisible);
    EXPECT_FLOAT_EQ(out->fGreenX, 0.21f);
    EXPECT_FLOAT_EQ(out->fGreenY, 0.71f);
}

// The page works on the first selected sender that is online, read afresh
// at each refresh: its values fill the table and the switch names it. With
// none of the selection online it falls back to sender 0.
TEST_F(ExactColor, WorksOnTheFirstOnlineSelectedSender) {
    Add()->SetExactColor(true);
    Add()->SetExactColor(true);
    Project().GetSender(2)->SetHDRDynamicCali(true);
    colour.C(2) = colour.C(0);
    colour.C(2).before[0] = L(320, 0.67f, 0.32f);
    colour.At(1).online = false;
    MakeTree();
    SelectSenders({1, 2});
    Make();
    EXPECT_EQ(page->SenderIndex(), 2);
    EXPECT_EQ(Row(1), QStringList({"320", "0.6700", "0.3200"}));
    emit page->ButtonChecked(false);
    EXPECT_EQ(Calls().value(0), "SetEnableExactColorManage(2,0,1)");
    colour.At(2).online = false;
    page->RefreshWindow();
    EXPECT_EQ(page->SenderIndex(), 0);
    EXPECT_EQ(Row(1), QStringList({"300", "0.6800", "0.3100"}));
}

// The chart renders its type-4 image at 450 by 500 over the background
// (24, 25, 27) with the note scale 1; the frame is 475 high with its dark
// rounded border; the page's own background is (33, 34, 35).
TEST_F(ExactColor, ChartFrameAndBackgroundsAsBuilt) {
    Make();
    const QImage* slot = page->Chart()->SlotImage(4);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->size(), QSize(450, 500));
    EXPECT_FLOAT_EQ(page->Chart()->m_fLegendScale, 1.0f);
    const QImage chart = page->Chart()->grab().toImage();
    for (const QPoint& at : {QPoint(2, 2), QPoint(447, 2), QPoint(2, 497)})
        EXPECT_EQ(chart.pixelColor(at), QColor(24, 25, 27)) << at.x() << "," << at.y();
    QWidget* frame = page->HeaderLabel()->parentWidget();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->minimumHeight(), 475);
    EXPECT_EQ(frame->maximumHeight(), 475);
    const QString style = frame->styleSheet();
    EXPECT_TRUE(style.contains("background:transparent")) << style.toStdString();
    EXPECT_TRUE(style.contains("1px solid #0b0b0b")) << style.toStdString();
    EXPECT_TRUE(style.contains("border-radius:6px")) << style.toStdString();
    EXPECT_EQ(page->grab().toImage().pixelColor(5, 600), QColor(33, 34, 35));
}

// The output group shown on the before and after tabs follows the sender's
// standard mode at each refresh: built at mode 0, then Rec.709 (6), it
// shows Rec.709's red (0.64, 0.33) and green (0.30, 0.60), not the
// default space; later at PAL (3), PAL's red (0.60, 0.33).
TEST_F(ExactColor, OutputGroupFollowsTheSendersStandardOnEveryTab) {
    Make();
    colour.C(0).colorSpaceMode = 6;
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        if (tab) ToTab(tab);
        page->RefreshWindow();
        SChromaGroupInfo* out = Group(0x200);
        EXPECT_TRUE(out->bVisible);
        EXPECT_FLOAT_EQ(out->fRedX, 0.64f);
        EXPECT_FLOAT_EQ(out->fRedY, 0.33f);
        EXPECT_FLOAT_EQ(out->fGreenX, 0.30f);
        EXPECT_FLOAT_EQ(out->fGreenY, 0.60f);
    }
    colour.C(0).colorSpaceMode = 3;
    page->RefreshWindow();
    EXPECT_FLOAT_EQ(Group(0x200)->fRedX, 0.60f);
    EXPECT_FLOAT_EQ(Group(0x200)->fGreenX, 0.148f);
}

TEST(CustomBright, HoldsAWholeLuminanceWithinItsRange) {
    CCustomBrightDlg d(nullptr);
    EXPECT_EQ(d.windowTitle(), "自定义亮度");
    EXPECT_EQ(d.size(), QSize(250, 95));
    EXPECT_EQ(d.ValueBox()->decimals(), 0);
    EXPECT_EQ(d.ValueBox()->GetMin(), 0);
    EXPECT_EQ(d.ValueBox()->GetMax(), 9999);
    EXPECT_EQ(d.ValueBox()->size(), QSize(70, 25));
    EXPECT_EQ(d.OkButton()->text(), "确定");
    d.SetValue(750);
    EXPECT_EQ(d.GetValue(), 750);
    d.SetValue(12000);
    EXPECT_EQ(d.GetValue(), 9999);
    d.SetValue(-5);
    EXPECT_EQ(d.GetValue(), 0);
    QStringList texts;
    for (QPushButton* b : d.findChildren<QPushButton*>()) texts << b->text();
    EXPECT_EQ(texts, QStringList({"确定", "取消"}));
}

}  // namespace
