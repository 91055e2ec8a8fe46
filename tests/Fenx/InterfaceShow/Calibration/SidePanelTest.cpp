// The calibration side panel: what it shows, the value adjustments, and
// saving and reading back coefficients against the fake logic.
#include <QLineEdit>
#include <QScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QDoubleSpinBox>
#include <QTimer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "CalibrationFixture.h"
#include "ByPointEditPreviewDlg.h"
#include "ByReceiverEditPreviewDlg.h"
#include "CalibrationSiderPanelDlg.h"
#include "CalibrationTreeView.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "InterfaceTexts.h"
#include "ResetCoefDlg.h"
#include "ResultCode.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "StyleSheetDefine.h"

namespace calitest {
namespace {

constexpr uint32_t kLoadTooLarge = 0xE0831028;
constexpr uint32_t kNoReply = 0xE0830030;

class CalibrationPanel : public CCalibrationFixture {
protected:
    // Sender 0 with `cards` one-card cabinets on port 0, detected alike.
    CSender* Screen(int cards, int ports = 4) {
        CSender* s = NewSender(ports);
        QList<QRect> areas;
        for (int i = 0; i < cards; ++i) {
            Card(s, 0, 64 * i, 0, 64, 64, i);
            areas << QRect(64 * i, 0, 64, 64);
        }
        cr.counts[{0, 0}] = cards;
        cr.areas[{0, 0}] = areas;
        return s;
    }
    CCalibrationSiderPanelDlg* Side() {
        if (!page) {
            EXPECT_NE(MakePage(), nullptr);
            page->GetTreeView()->RefreshWindow();
        }
        return page->GetSidePanel();
    }
    // The root selected: every sender of the project is in scope.
    void SelectAll() {
        CProcessorTreeWidget* tree = page->GetTreeView()->GetTreeWidget();
        tree->clearSelection();
        tree->GetRootNode()->setSelected(true);
    }
    static unsigned int Key(int s, int p, int r) { return CaliCardKey(s, p, r); }
};

TEST_F(CalibrationPanel, TheMultiProcessorViewShowsScreenInfoAndSettingsOnly) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    GetRuntimeData()->SetCalibrationSubDlg(enMultiProcessorsView);
    panel->ApplyControlStatus();
    for (int i = 0; i < CCalibrationSiderPanelDlg::GroupCount; ++i)
        EXPECT_EQ(panel->GetGroup(i)->isHidden(), i > 1) << "group " << i;
    EXPECT_TRUE(panel->GetReceiverPreview()->isHidden());
    EXPECT_TRUE(panel->GetPointPreview()->isHidden());

    GetRuntimeData()->SetCalibrationSubDlg(enSingleProcessorView);
    panel->ApplyControlStatus();
    EXPECT_FALSE(panel->GetGroup(2)->isHidden()) << "module size while editing by receiver";
    EXPECT_TRUE(panel->GetGroup(5)->isHidden()) << "gamut only with chroma";
    EXPECT_FALSE(panel->GetReceiverPreview()->isHidden());
    cali.chroma = true;
    CModuleDataCalibration::m_instance->m_nEditMode = 0;
    panel->ApplyControlStatus();
    EXPECT_TRUE(panel->GetGroup(2)->isHidden());
    EXPECT_FALSE(panel->GetGroup(5)->isHidden());
    EXPECT_FALSE(panel->GetPointPreview()->isHidden());
    EXPECT_TRUE(panel->GetReceiverPreview()->isHidden());
}

TEST_F(CalibrationPanel, CardsInDifferentStatesAreShownAsAWarning) {
    Screen(2);
    cr.types[Key(0, 0, 0)] = 0x77;
    cr.types[Key(0, 0, 1)] = 0x99;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    EXPECT_TRUE(panel->DoGetScreenInfo());
    EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
    EXPECT_EQ(panel->GetCorrectState(), 3);
    EXPECT_EQ(cali.hwChroma, 3);
    EXPECT_TRUE(GetRuntimeData()->IsGotScreenInfo());
    EXPECT_EQ(panel->GetLabel(0)->text(), Panel("校正状态不一致"));
    EXPECT_EQ(panel->GetLabel(0)->styleSheet(), GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));

    // Cards that agree on brightness while the page calibrates brightness.
    cr.types[Key(0, 0, 1)] = 0x77;
    EXPECT_TRUE(panel->DoGetScreenInfo());
    EXPECT_EQ(panel->GetCorrectState(), 1);
    EXPECT_EQ(panel->GetLabel(0)->text(), Panel("启用亮度校正(来自接收卡)"));
    EXPECT_EQ(panel->GetLabel(0)->styleSheet(),
              GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
}

TEST_F(CalibrationPanel, TheColumnIsDarkGreyBelowItsGroups) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    auto* content = panel->findChild<QWidget*>("SidePanelContent");
    ASSERT_NE(content, nullptr);
    page->show();
    QCoreApplication::processEvents();
    const QImage shot = content->grab().toImage();
    // The margin left of the groups and the one under the last of them:
    // nothing but the column's own ground.
    ASSERT_GT(shot.height(), 10);
    EXPECT_EQ(shot.pixel(5, shot.height() / 2), qRgb(42, 42, 42));
    EXPECT_EQ(shot.pixel(5, shot.height() - 3), qRgb(42, 42, 42));
}

// The column keeps its fixed 230 pixels in the page's 230-pixel panel, and
// every group of it lies inside the column.
TEST_F(CalibrationPanel, TheColumnIsAFixed230PixelsWide) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    auto* content = panel->findChild<QWidget*>("SidePanelContent");
    ASSERT_NE(content, nullptr);
    QRect rect(0, 0, 1600, 900);
    page->MoveWindow(rect);
    parent->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->width(), 230);
    EXPECT_EQ(content->minimumWidth(), 230);
    EXPECT_EQ(content->maximumWidth(), 230);
    EXPECT_EQ(content->width(), 230);
    auto* scroll = qobject_cast<QScrollArea*>(content->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_GE(scroll->viewport()->width(), 230) << "the column is not cut at its right";
    for (QWidget* child : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        EXPECT_TRUE(content->rect().contains(child->geometry()))
            << child->metaObject()->className() << " " << child->geometry().x() << ","
            << child->geometry().width();
    }
}

TEST_F(CalibrationPanel, FineTuneStepsBecomeTheirOperations) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    CModuleDataCalibration::m_instance->m_nEditMode = 0;
    panel->SetFineStep(3);  // "5%"
    panel->DoCoefReduceMagnify(false);
    panel->SetFineStep(7);  // "1/255"
    panel->DoCoefReduceMagnify(true);
    panel->SetFineStep(0);  // "0.02"
    panel->DoCoefReduceMagnify(true);
    EXPECT_EQ(cali.ops, QList<int>({4, 16, 9}));
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x4800u);
    EXPECT_FALSE(host.refreshes.last().relayed);
}

// The fine-tune buttons draw their signs from the module's own pictures:
// light strokes on the button while it is enabled, whatever other module
// is loaded.
TEST_F(CalibrationPanel, FineTuneButtonsShowTheirSigns) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    for (const char* sign : {":/CommonButton/Add/Normal.svg", ":/CommonButton/Sub/Normal.svg"})
        EXPECT_TRUE(QFile::exists(sign)) << sign;
    for (int i = 2; i < 4; ++i) {
        QPushButton* b = panel->GetImageButton(i);
        ASSERT_NE(b, nullptr);
        b->setEnabled(true);
        b->ensurePolished();
        const QImage shot = b->grab().toImage();
        int light = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) light += qGray(shot.pixel(x, y)) > 200;
        // A stroke across the button, not a few pixels of a frame.
        EXPECT_GE(light, 20) << "button " << i << " of " << shot.width() << "x" << shot.height();
    }
}

TEST_F(CalibrationPanel, ResetMarksEveryCardOfTheSender) {
    CSender* s = Screen(2);
    Card(s, 1, 0, 64, 64, 64, 0);
    CCalibrationSiderPanelDlg* panel = Side();
    answer = CMB_Cancel;
    panel->DealResetCoefAct(-1);
    EXPECT_TRUE(cali.modified.isEmpty());
    EXPECT_FALSE(cali.calls.contains("ResetData(-1)"));
    answer = CMB_Ok;
    panel->DealResetCoefAct(-1);
    EXPECT_TRUE(cali.calls.contains("ResetData(-1)"));
    QList<unsigned int> marked = cali.modified;
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, QList<unsigned int>({Key(0, 0, 0), Key(0, 0, 1), Key(0, 1, 0)}));
    EXPECT_EQ(host.refreshes.last().mask, 0xA4800u);
}

// "自定义..." opens the value dialog preset with 0.85 and resets to what it
// gives back.
TEST_F(CalibrationPanel, CustomResetStartsFromPointEightyFive) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    double preset = -1;
    QTimer::singleShot(0, [&preset] {
        auto* dlg = qobject_cast<CResetCoefDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        preset = dlg->findChild<QDoubleSpinBox*>()->value();
        dlg->findChild<QDoubleSpinBox*>()->setValue(0.9);
        dlg->ActionSlots(0);
    });
    panel->DealResetCoefAct(-2);
    EXPECT_DOUBLE_EQ(preset, 0.85);
    EXPECT_TRUE(cali.calls.contains("ResetData(0.9)")) << cali.calls.join(",").toStdString();
}

// Without sizes from the modules, a screen read sets 64 x 64 and then half
// the first port's first cabinet; modules that report their size keep it.
TEST_F(CalibrationPanel, ModuleSizeDefaultsToHalfTheFirstCabinet) {
    CSender* s = NewSender(4);
    Card(s, 1, 0, 0, 130, 99, 0);
    CCalibrationSiderPanelDlg* panel = Side();
    panel->ResetModuleSize();
    EXPECT_EQ(cali.moduleSizes, (QList<QPair<QSize, int>>{{QSize(64, 64), 0}, {QSize(65, 49), 0}}));
    cali.moduleSizes.clear();
    cali.moduleValid = true;
    panel->ResetModuleSize();
    EXPECT_TRUE(cali.moduleSizes.isEmpty());

    // A typed width sets the size with the user's flag and drops the selections.
    cali.calls.clear();
    panel->GetSpin(0)->setValue(96);
    panel->GetSpin(1)->setValue(48);
    ASSERT_FALSE(cali.moduleSizes.isEmpty());
    EXPECT_EQ(cali.moduleSizes.last(), qMakePair(QSize(96, 48), 1));
    EXPECT_TRUE(cali.calls.contains("CancelAllModuleSel"));
    EXPECT_TRUE(cali.calls.contains("CancelAllSel(1)"));
    EXPECT_EQ(host.refreshes.last().mask, 0x5000u);
    EXPECT_FALSE(host.refreshes.last().relayed);
}

// By modules: each module with a size gets the value, and the card holding
// its centre (not its corner) is marked.
TEST_F(CalibrationPanel, ModuleValuesMarkTheCardAtTheirCentre) {
    Screen(2);
    CCalibrationSiderPanelDlg* panel = Side();
    cali.selType = 1;
    cali.moduleRects = {QRect(50, 0, 40, 10), QRect(-1, 0, 10, 10), QRect(70, 0, 0, 10),
                        QRect(10, 10, 8, 8)};
    panel->SetCoefValueForSelModule(0.5f, static_cast<EOperation>(0));
    EXPECT_EQ(cali.valueRects, QList<QRect>({QRect(50, 0, 40, 10), QRect(10, 10, 8, 8)}));
    EXPECT_EQ(cali.modified, QList<unsigned int>({Key(0, 0, 1), Key(0, 0, 0)}));
    EXPECT_EQ(host.refreshes.last().mask, 0xA0000u);
}

// By point: the typed value goes to the pixel selection and only the first
// card the selection meets is marked.
TEST_F(CalibrationPanel, TypedValueByPointMarksTheFirstCardItMeets) {
    Screen(3);
    CCalibrationSiderPanelDlg* panel = Side();
    CModuleDataCalibration::m_instance->m_nEditMode = 0;
    cali.rectSel = QRect(60, 0, 80, 10);
    panel->GetSpin(2)->setValue(0.5);
    EXPECT_EQ(cali.values, QList<float>{0.5f});
    EXPECT_EQ(cali.ops, QList<int>{0});
    EXPECT_EQ(cali.modified, QList<unsigned int>{Key(0, 0, 0)});
    CModuleDataCalibration::m_instance->m_nEditMode = 1;
}

// Typing over the field the value it already shows leaves the box silent;
// its editor still tells, so the value reaches the selection.
TEST_F(CalibrationPanel, ARetypedValueStillReachesTheSelection) {
    Screen(3);
    CCalibrationSiderPanelDlg* panel = Side();
    CModuleDataCalibration::m_instance->m_nEditMode = 0;
    cali.rectSel = QRect(60, 0, 80, 10);
    panel->GetSpin(2)->setValue(0.5);
    ASSERT_EQ(cali.values, QList<float>{0.5f});
    cali.values.clear();
    QLineEdit* editor = panel->GetSpin(2)->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("0.5");
    EXPECT_DOUBLE_EQ(panel->GetSpin(2)->value(), 0.5);
    EXPECT_EQ(cali.values, QList<float>{0.5f});
    CModuleDataCalibration::m_instance->m_nEditMode = 1;
}

TEST_F(CalibrationPanel, SaveRefusesPortsWithoutCardsAndCardsWithoutCabinets) {
    Screen(0);
    CCalibrationSiderPanelDlg* panel = Side();
    panel->DealButtonSendCoef(false, false);
    EXPECT_EQ(shown, QStringList{Panel("输出口%1未连接接收卡，无法保存。").arg(0)});

    // Cards detected, but the chosen card is on no cabinet: nothing is sent
    // and the panel says so instead of reporting a save.
    shown.clear();
    cr.counts[{0, 0}] = 3;
    Card(SenderAt(0), 0, 0, 0, 64, 64, 0);
    panel->SetSelectedPort(0);
    panel->SetSelectedCard(2);
    panel->DealButtonSendCoef(false, false);
    EXPECT_FALSE(cali.calls.contains("SendCoefToRcvEx(0,0,0)"));
    EXPECT_EQ(shown, QStringList{Panel("没有与所选接收卡对应的箱体，未保存任何校正系数。")});
    EXPECT_NE(shown.value(0), Panel("保存成功。"));
}

TEST_F(CalibrationPanel, SavePausesAutoDetectionOnlyWhileItWrites) {
    Screen(3);
    CCalibrationSiderPanelDlg* panel = Side();
    QList<bool> paused;
    cali.duringSend = [&] { paused << GetRuntimeData()->GetStopAutoDetect(); };
    panel->DealButtonSendCoef(false, true);
    EXPECT_EQ(paused, QList<bool>{true});
    EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
    EXPECT_TRUE(cali.calls.contains("SendCoefToRcvEx(0,3,1)"));
    EXPECT_EQ(cali.cleared, QList<unsigned int>({Key(0, 0, 0), Key(0, 0, 1), Key(0, 0, 2)}));
    EXPECT_EQ(shown, QStringList{Panel("保存成功。")});

    struct {
        uint32_t result;
        QStringList messages;
        bool overCall;
    } cases[] = {
        // A failure names the sender and the code.
        {kNoReply,
         {Panel("主控%1的校正系数保存失败（错误码0x%2）。").arg(1).arg("E0830030")},
         false},
        {0xE0831221u, {Panel("主控%1的接收卡没有全部探测到，校正系数没有保存。").arg(1)}, false},
        {0xE0831222u, {Panel("主控%1不在线，校正系数没有保存。").arg(1)}, false},
        {kLoadTooLarge, {}, true},
        // The writes went out, the sender did not answer after them.
        {RC_SAVE_UNCONFIRMED, {Panel("写入后主控%1没有应答，无法确认已保存。").arg(1)}, false},
    };
    for (const auto& c : cases) {
        shown.clear();
        cali.cleared.clear();
        cr.calls.clear();
        cali.sendResult = c.result;
        panel->DealButtonSendCoef(false, false);
        EXPECT_EQ(shown, c.messages);
        EXPECT_TRUE(cali.cleared.isEmpty()) << "a failed save keeps the marks";
        EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
        EXPECT_EQ(cr.calls.contains("IsReceiverOver(0,0,1)"), c.overCall);
    }
}

TEST_F(CalibrationPanel, FailedReadBackListsTwentyCardsAndKeepsTheirMarks) {
    Screen(25);
    CCalibrationSiderPanelDlg* panel = Side();
    cali.onRead = [](CFakeCaliLogic& l) {
        for (int r = 0; r < 25; ++r) l.status[Key(0, 0, r)] = r < 3 ? enCDS_Valid : enCDS_Invalid;
        return kNoReply;
    };
    panel->DealButtonReadCoef(false, false);
    QString expected = QString::fromUtf8("回读失败！");
    for (int r = 4; r <= 23; ++r) expected += QString::fromUtf8("\n输出口: 1, 接收卡: %1").arg(r);
    expected += "\n...";
    EXPECT_EQ(shown, QStringList{expected});
    // Only the three cards that came back lose their unsaved mark.
    EXPECT_EQ(cali.cleared, QList<unsigned int>({Key(0, 0, 0), Key(0, 0, 1), Key(0, 0, 2)}));

    // Exactly twenty failed cards: twenty lines and no ellipsis.
    shown.clear();
    cali.onRead = [](CFakeCaliLogic& l) {
        for (int r = 0; r < 25; ++r) l.status[Key(0, 0, r)] = r < 5 ? enCDS_Valid : enCDS_Invalid;
        return kNoReply;
    };
    panel->DealButtonReadCoef(false, false);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].count('\n'), 20);
    EXPECT_TRUE(shown[0].endsWith(QString::fromUtf8("\n输出口: 1, 接收卡: 25")));
}

TEST_F(CalibrationPanel, ReadBackOutcomesAndTheirMarks) {
    Screen(2);
    CCalibrationSiderPanelDlg* panel = Side();
    CCalibrationSiderPanelDlg* const self = panel;
    struct {
        const char* what;
        uint32_t result;
        bool cancel;
        QStringList messages;
        int cleared;
    } cases[] = {
        {"success", 0, false, {Panel("回读成功。")}, 2},
        {"load too large", kLoadTooLarge, false, {Panel("回读失败，接收卡带载过大。")}, 0},
        {"cancelled", 0, true, {}, 0},
    };
    for (const auto& c : cases) {
        shown.clear();
        cali.cleared.clear();
        const uint32_t result = c.result;
        const bool cancel = c.cancel;
        cali.onRead = [result, cancel, self](CFakeCaliLogic& l) {
            for (int r = 0; r < 2; ++r) l.status[Key(0, 0, r)] = enCDS_Valid;
            if (cancel) self->Cancel();
            return result;
        };
        panel->DealButtonReadCoef(false, false);
        EXPECT_EQ(shown, c.messages) << c.what;
        EXPECT_EQ(cali.cleared.size(), c.cleared) << c.what;
    }
}

// The chosen card alone is read back, its preview redrawn over its cabinet
// moved by one point right and down, and only its mark cleared.
TEST_F(CalibrationPanel, ReadBackOfTheChosenCardRedrawsItsOwnRectangle) {
    Screen(3);
    CCalibrationSiderPanelDlg* panel = Side();
    cali.onRead = [](CFakeCaliLogic& l) {
        for (int r = 0; r < 3; ++r) l.status[Key(0, 0, r)] = enCDS_Valid;
        return 0u;
    };
    panel->SetSelectedPort(0);
    panel->SetSelectedCard(1);
    panel->DealButtonReadCoef(false, false);
    EXPECT_EQ(cali.redrawn, QList<QRect>{QRect(65, 1, 64, 64)});
    EXPECT_EQ(cali.cleared, QList<unsigned int>{Key(0, 0, 1)});
    EXPECT_EQ(shown, QStringList{Panel("回读成功。")});
}

// The cards' reported types become the correction state: 0x77 brightness,
// 0x99 chroma, any other answer off, no answer unknown.
TEST_F(CalibrationPanel, CardTypesBecomeTheCorrectionState) {
    Screen(2);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    struct {
        int type, state;
    } cases[] = {{0x77, 1}, {0x99, 2}, {0x55, 0}, {0, 0}, {-1, -1}};
    answer = CMB_Cancel;
    for (const auto& c : cases) {
        cr.types[Key(0, 0, 0)] = c.type;
        cr.types[Key(0, 0, 1)] = c.type;
        panel->DoGetScreenInfo();
        EXPECT_EQ(panel->GetCorrectState(), c.state) << c.type;
        EXPECT_EQ(cali.hwChroma, c.state) << c.type;
    }
}

// A save of selected cabinets from the main view stops at the first card
// that fails and keeps every mark, so the unsaved cards still show.
TEST_F(CalibrationPanel, MainViewSaveStopsAtTheFirstFailureAndKeepsTheMarks) {
    CSender* s = Screen(3);
    CCalibrationSiderPanelDlg* panel = Side();
    for (int t = 0; t < 3; ++t)
        s->GetPort(0)->m_portProject.GetTileSet()->GetTile(t)->SetSelected(true, enCalibrationDlg,
                                                                           -1);
    cali.sendResult = kNoReply;
    panel->SlotSendCoef(SelectMode_Tile);
    EXPECT_EQ(cali.calls.filter("SendCoefToRcv(").size(), 1);
    EXPECT_TRUE(cali.cleared.isEmpty());
    EXPECT_EQ(shown, QStringList{
                         Panel("主控%1的校正系数保存失败（错误码0x%2）。").arg(1).arg("E0830030")});

    // Not confirmed is not saved: named, and the marks stay.
    shown.clear();
    cali.calls.clear();
    cali.sendResult = RC_SAVE_UNCONFIRMED;
    panel->SlotSendCoef(SelectMode_Tile);
    EXPECT_EQ(cali.calls.filter("SendCoefToRcv(").size(), 1);
    EXPECT_TRUE(cali.cleared.isEmpty());
    EXPECT_EQ(shown, QStringList{Panel("写入后主控%1没有应答，无法确认已保存。").arg(1)});

    shown.clear();
    cali.calls.clear();
    cali.sendResult = 0;
    panel->SlotSendCoef(SelectMode_Tile);
    EXPECT_EQ(cali.calls.filter("SendCoefToRcv(").size(), 3);
    EXPECT_EQ(cali.cleared, QList<unsigned int>({Key(0, 0, 0), Key(0, 0, 1), Key(0, 0, 2)}));
    EXPECT_EQ(shown, QStringList{Panel("保存成功。")});
}

// Actions 7 to 14 save or read back, to the cards or the modules, normal
// or low grey.
TEST_F(CalibrationPanel, SaveAndReadBackActionsChooseTargetAndLowGrey) {
    Screen(2);
    CCalibrationSiderPanelDlg* panel = Side();
    for (int i = 7; i <= 14; ++i) panel->GetAction(i)->trigger();
    EXPECT_EQ(cali.transfers,
              QStringList({"save modules 0", "save cards 0", "save modules 1", "save cards 1",
                           "read modules 0", "read cards 0", "read modules 1", "read cards 1"}));
}

// Settings 0 to 4 write their state to the cards: off, brightness from the
// cards or the modules, chroma from the cards or the modules.
TEST_F(CalibrationPanel, SettingsWriteTheirStateAndSource) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    struct {
        int action, state;
        bool modules;
    } cases[] = {{1, 1, false}, {2, 1, true}, {3, 2, false}, {4, 2, true}, {0, 0, false}};
    cali.moduleValid = true;
    for (const auto& c : cases) {
        cr.calls.clear();
        panel->GetAction(c.action)->trigger();
        EXPECT_EQ(panel->GetCorrectState(), c.state) << c.action;
        EXPECT_EQ(cali.hwChroma, c.state) << c.action;
        if (c.state != 0) {
            EXPECT_TRUE(cr.calls.contains(QString("SetRcvCoefSource(0,%1)").arg(c.modules)))
                << c.action << cr.calls.join("|").toStdString();
        }
    }
}

TEST_F(CalibrationPanel, MainViewReadBackReportsTheRealOutcome) {
    CSender* s = Screen(2);
    CCalibrationSiderPanelDlg* panel = Side();
    s->GetPort(0)->m_portProject.GetTileSet()->GetTile(1)->SetSelected(true, enCalibrationDlg, -1);
    cali.onRead = [](CFakeCaliLogic& l) {
        l.status[Key(0, 0, 1)] = enCDS_Invalid;
        return kNoReply;
    };
    bool success = true;
    panel->SlotReadCoef(SelectMode_Tile, success);
    EXPECT_FALSE(success);
    EXPECT_TRUE(cali.calls.contains("ReadCoefFromRcv(0,0,1)"));
    EXPECT_EQ(shown, QStringList{Panel("回读失败。")});
    cali.onRead = nullptr;
    panel->SlotReadCoef(SelectMode_Tile, success);
    EXPECT_TRUE(success);
    success = false;
    panel->SlotReadCoef(SelectMode_Tile_Seam, success);
    EXPECT_FALSE(success) << "other modes do nothing";
}

TEST_F(CalibrationPanel, CorrectionStateKeepsTheFirstFailureAndDistrustsMixedCards) {
    Screen(2);
    CSender* b = NewSender(4);
    Card(b, 0, 0, 0, 64, 64, 0);
    cr.counts[{1, 0}] = 1;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    // The first sender refuses, the second accepts: the switch failed, and
    // no check of the cards follows, although they would read brightness.
    cr.types[Key(0, 0, 0)] = 0x77;
    cr.types[Key(0, 0, 1)] = 0x77;
    cr.enableResult[0] = 0xE0830022;
    EXPECT_EQ(panel->UpdateCorrectStatus(1, false), 0x80000008u);
    EXPECT_EQ(shown, QStringList{Panel("切换校正状态失败。")});
    EXPECT_TRUE(cr.calls.contains("SetSingleRcvCaliEnable(1,1)"));
    EXPECT_EQ(cr.detections, 0);

    // Both accept, but the cards then read brightness and chroma: not the
    // state asked for, on every one of the four checks.
    shown.clear();
    cr.enableResult.clear();
    cr.detections = 0;
    cr.types[Key(0, 0, 0)] = 0x77;
    cr.types[Key(0, 0, 1)] = 0x99;
    EXPECT_EQ(panel->UpdateCorrectStatus(1, false), 0x80000008u);
    EXPECT_EQ(shown, QStringList{Panel("切换校正状态失败。")});
    EXPECT_EQ(cr.detections, 4);

    // Once the cards agree the switch is confirmed.
    shown.clear();
    cr.detections = 0;
    cr.onDetect = [this](int attempt) {
        if (attempt == 1) cr.types[Key(0, 0, 1)] = 0x77;
    };
    EXPECT_EQ(panel->UpdateCorrectStatus(1, false), 0u);
    EXPECT_EQ(shown, QStringList{Panel("设置成功。")});
    EXPECT_EQ(cr.detections, 2);
}

// The correction switch: modules stay the coefficient source only while the
// module data is valid; the progress is paced 70 ms a step with correction
// on, 10 ms otherwise and in demo mode, which checks no card.
TEST_F(CalibrationPanel, CorrectionSwitchPacesItsProgressAndSkipsTheCheckInDemoMode) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    cali.moduleValid = false;
    cr.types[Key(0, 0, 0)] = 0x99;
    paused = 0;
    EXPECT_EQ(panel->UpdateCorrectStatus(2, true), 0u);
    EXPECT_TRUE(cr.calls.contains("SetRcvCoefSource(0,0)")) << cr.calls.join("|").toStdString();
    EXPECT_FALSE(cr.calls.contains("SetRcvCoefSource(0,1)"));
    EXPECT_EQ(shown, QStringList{Panel("设置成功。")});
    // 200 ms after each of the two writes, then 69 steps of 70 ms.
    EXPECT_EQ(paused, 200 + 200 + 69 * 70);
    EXPECT_EQ(cr.detections, 1);

    // Correction off: one write and 69 steps of 10 ms.
    shown.clear();
    paused = 0;
    cr.detections = 0;
    cr.types[Key(0, 0, 0)] = 0;
    EXPECT_EQ(panel->UpdateCorrectStatus(0, false), 0u);
    EXPECT_EQ(paused, 200 + 69 * 10);
    EXPECT_EQ(cr.detections, 1);

    // Demo mode: 10 ms steps and no check, whatever the cards report.
    GetProjectData()->SetDemoModeEnable(true);
    shown.clear();
    paused = 0;
    cr.detections = 0;
    cr.types[Key(0, 0, 0)] = 0x99;
    EXPECT_EQ(panel->UpdateCorrectStatus(1, false), 0u);
    GetProjectData()->SetDemoModeEnable(false);
    EXPECT_EQ(shown, QStringList{Panel("设置成功。")});
    EXPECT_EQ(paused, 200 + 200 + 69 * 10);
    EXPECT_EQ(cr.detections, 0);
}

TEST_F(CalibrationPanel, ScreenInformationNamesWhatIsMissing) {
    Screen(0);
    CCalibrationSiderPanelDlg* panel = Side();
    cs.At(0).online = false;
    EXPECT_FALSE(panel->DoGetScreenInfo());
    cs.At(0).online = true;
    EXPECT_FALSE(panel->DoGetScreenInfo());
    EXPECT_EQ(shown, QStringList({Panel("没有探测到指定的主控。"), Panel("没有探测到接收卡。")}));
    EXPECT_FALSE(GetRuntimeData()->IsGotScreenInfo());
    EXPECT_EQ(host.refreshes.last().mask, 0x5000u);
    EXPECT_TRUE(host.refreshes.last().relayed);

    // Cards behind the sender that the project does not place: the
    // connection is read back from them and the read succeeds.
    shown.clear();
    cr.counts[{0, 0}] = 1;
    cr.calls.clear();
    EXPECT_TRUE(panel->DoGetScreenInfo());
    EXPECT_TRUE(cr.calls.contains("ReadbackConnection(0,-1)"));
    EXPECT_EQ(cali.calls.count("Init"), 4) << "once per read, once more after the read-back";
    EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();

    // Its port areas unread, none known: told before any card is asked.
    cs.At(0).unreadParts = ISenderLogic::kUnreadPortAreas;
    cr.calls.clear();
    EXPECT_FALSE(panel->DoGetScreenInfo());
    EXPECT_EQ(shown, QStringList{Panel("未能读取主控%1的全部信息，请重新探测。").arg(1)});
    EXPECT_TRUE(cr.calls.filter("DetectPortReceiver").isEmpty())
        << cr.calls.join(' ').toStdString();
    EXPECT_FALSE(GetRuntimeData()->IsGotScreenInfo());
}

// A card detection that failed with some cards known (records lost, late
// or mixed) gives no screen: the page says the failure with its code, as
// for a screen with no card, and compares nothing.
TEST_F(CalibrationPanel, ScreenInformationTellsADetectionThatFailed) {
    Screen(3);
    CCalibrationSiderPanelDlg* panel = Side();
    cr.detectResult = 0xE0831241;
    cr.calls.clear();
    EXPECT_FALSE(panel->DoGetScreenInfo());
    EXPECT_EQ(shown, QStringList{Panel("获取屏幕信息失败（错误码0x%1）。").arg("E0831241")});
    EXPECT_FALSE(GetRuntimeData()->IsGotScreenInfo());
    EXPECT_TRUE(cr.calls.filter("ReadbackConnection").isEmpty());
    EXPECT_TRUE(cr.calls.filter("DetectModule").isEmpty());

    // Read whole, the same screen is taken.
    shown.clear();
    cr.detectResult = 0;
    EXPECT_TRUE(panel->DoGetScreenInfo());
    EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
}

TEST_F(CalibrationPanel, SettingsMenuOffersWhatTheCardsAndViewAllow) {
    Screen(2);
    cr.types[Key(0, 0, 0)] = 0x77;
    cr.types[Key(0, 0, 1)] = 0x99;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    panel->RebuildSettingsMenu();
    QList<QAction*> expected{panel->GetAction(0), panel->GetAction(3), panel->GetAction(5)};
    EXPECT_EQ(panel->GetSettingsMenu()->actions(), expected) << "mixed cards offer chroma";

    GetRuntimeData()->SetCalibrationSubDlg(enMultiProcessorsView);
    panel->RebuildSettingsMenu();
    expected = {panel->GetAction(0), panel->GetAction(3)};
    EXPECT_EQ(panel->GetSettingsMenu()->actions(), expected) << "no simulation in the whole view";
}

TEST_F(CalibrationPanel, ChoosingAPortResetsTheCardChoice) {
    Screen(3);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    QMenu* ports = panel->GetCombo(1)->menu();
    ASSERT_NE(ports, nullptr);
    ASSERT_EQ(ports->actions().size(), 1 + 4);
    EXPECT_EQ(ports->actions()[1]->text(), Panel("输出口 %1").arg(1));
    ports->actions()[1]->trigger();
    EXPECT_EQ(panel->GetSelectedPort(), 0);
    EXPECT_TRUE(panel->GetCombo(2)->isEnabled());
    QMenu* cards = panel->GetCombo(2)->menu();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->actions().size(), 1 + 3);
    cards->actions()[3]->trigger();
    EXPECT_EQ(panel->GetSelectedCard(), 2);
    ports->actions()[2]->trigger();
    EXPECT_EQ(panel->GetSelectedCard(), -1) << "another port: all cards again";
    EXPECT_EQ(panel->GetCombo(2)->text(), Panel("全部卡"));
    ports->actions()[0]->trigger();
    EXPECT_EQ(panel->GetSelectedPort(), -1);
    EXPECT_FALSE(panel->GetCombo(2)->isEnabled());
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// Outside module mode the module size cannot be typed, but the check box
// that turns module display on must stay usable, or module mode is never
// reached.
TEST_F(CalibrationPanel, ShowModulesStaysUsableWhileTheSizeIsLocked) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    panel->RefreshWindow(0);
    auto* check = panel->GetGroup(2)->findChild<QCheckBox*>();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isEnabled());
    EXPECT_FALSE(panel->GetSpin(0)->isEnabled());
    EXPECT_FALSE(panel->GetSpin(1)->isEnabled());
    parent->show();
    page->show();
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(cali.selType, 1);
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// In English every correction state fits the status line whole, none cut
// or shortened with an ellipsis; the line keeps the full text it was given.
TEST_F(CalibrationPanel, InEnglishEveryCorrectionStateFitsTheStatusLine) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    parent->show();
    page->show();
    QCoreApplication::processEvents();
    CCustomLabel* status = panel->GetLabel(0);
    const int room = status->contentsRect().width();
    ASSERT_GT(room, 0);
    for (int k = 0; k < CCalibrationSiderPanelDlg::StatusTextCount; ++k) {
        const QString text = CCalibrationSiderPanelDlg::GetStatusText(k);
        EXPECT_LE(status->fontMetrics().horizontalAdvance(text), room) << text.toStdString();
    }
    panel->GetAction(3)->trigger();
    EXPECT_EQ(status->FullText(), CCalibrationSiderPanelDlg::GetStatusText(4));
    EXPECT_TRUE(fenxtest::CutTexts(status).empty()) << status->text().toStdString();
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// The port and card menus are rebuilt on every screen read; a choice still
// runs once, not once per rebuild.
TEST_F(CalibrationPanel, APortChoiceRunsOnceHoweverOftenTheMenuWasRebuilt) {
    Screen(3);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(panel->DoGetScreenInfo());
    QMenu* ports = panel->GetCombo(1)->menu();
    ASSERT_NE(ports, nullptr);
    cr.infoReads = 0;
    cr.cardNumbers = {4, 7, 9};
    ports->actions()[1]->trigger();
    EXPECT_EQ(cr.infoReads, 1);
    QMenu* cards = panel->GetCombo(2)->menu();
    ASSERT_NE(cards, nullptr);
    cards->actions()[2]->trigger();
    EXPECT_EQ(panel->GetSelectedCard(), 7) << "the second card behind the port";
    EXPECT_EQ(cr.infoReads, 1);
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

QList<int> Entries(CCalibrationSiderPanelDlg* panel, const QMenu* menu) {
    QList<int> out;
    if (!menu) return out;
    for (QAction* a : menu->actions()) {
        int index = -1;
        for (int i = 0; i < CCalibrationSiderPanelDlg::ActionCount; ++i)
            if (panel->GetAction(i) == a) index = i;
        out << (a->isSeparator() ? -2 : index);
    }
    return out;
}

// What the panel enables and shows follows the cards, the page and the
// screen read: one card is enough, demo mode cannot read back, brightness
// cards under a chroma page warn, the low-grey mark shows only when on, a
// locked page disables every group, and an unread screen shows all ports.
TEST_F(CalibrationPanel, ControlStatusFollowsTheCardsThePageAndTheRead) {
    Screen(1);
    cr.types[Key(0, 0, 0)] = 0x77;
    cali.lowSupport = true;
    cali.lowGrey = 1;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    for (int g : {1, 3, 4}) EXPECT_TRUE(panel->GetGroup(g)->isEnabled()) << g;
    EXPECT_TRUE(panel->GetToolButton(2)->isEnabled());
    Project().SetDemoModeEnable(true);
    panel->ApplyControlStatus();
    EXPECT_FALSE(panel->GetToolButton(2)->isEnabled());
    Project().SetDemoModeEnable(false);

    // The toggle asks for the opposite of what the logic last answered.
    EXPECT_TRUE(panel->GetLabel(1)->isHidden()) << "low grey off";
    panel->GetAction(6)->trigger();
    EXPECT_TRUE(cali.calls.contains("SetLowBrightCaliStatus(1,1)"));
    EXPECT_FALSE(panel->GetLabel(1)->isHidden()) << "low grey on";
    cali.chroma = true;
    panel->ApplyControlStatus();
    EXPECT_EQ(panel->GetLabel(0)->styleSheet(), GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
    EXPECT_TRUE(panel->GetLabel(1)->isHidden()) << "no low grey with chroma";
    cali.chroma = false;
    panel->GetAction(6)->trigger();
    EXPECT_TRUE(cali.calls.contains("SetLowBrightCaliStatus(0,0)"));
    EXPECT_TRUE(panel->GetLabel(1)->isHidden()) << "low grey off again";

    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, true);
    panel->RefreshWindow(0);
    for (int g = 0; g < CCalibrationSiderPanelDlg::GroupCount; ++g)
        EXPECT_FALSE(panel->GetGroup(g)->isEnabled()) << g;
    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, false);
    panel->RefreshWindow(0);
    EXPECT_TRUE(panel->GetGroup(0)->isEnabled());

    panel->GetCombo(1)->menu()->actions()[1]->trigger();
    ASSERT_EQ(panel->GetCombo(1)->text(), Panel("输出口 %1").arg(1));
    GetRuntimeData()->SetGotScreenInfo(false);
    panel->ApplyControlStatus();
    EXPECT_EQ(panel->GetCombo(1)->text(), Panel("全部"));
    EXPECT_EQ(panel->GetCombo(2)->text(), Panel("全部卡"));
    EXPECT_FALSE(panel->GetGroup(1)->isEnabled());
}

// The lightest grey a grab shows: the text of an enabled button, the dimmed
// text of a disabled one.
int Lightest(QWidget* w) {
    const QImage image = w->grab().toImage();
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) most = std::max(most, qGray(image.pixel(x, y)));
    return most;
}

// In demo mode the read-back button beside the enabled save button looks
// disabled, says why in its tip, in either language, and a click on it reads
// nothing; out of demo mode its tip is its name again.
TEST_F(CalibrationPanel, InDemoModeReadBackLooksDisabledAndSaysWhy) {
    Screen(1);
    cr.types[Key(0, 0, 0)] = 0x77;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    Project().SetDemoModeEnable(true);
    panel->ApplyControlStatus();
    QToolButton* save = panel->GetToolButton(1);
    QToolButton* read = panel->GetToolButton(2);
    ASSERT_TRUE(save->isEnabled());
    ASSERT_FALSE(read->isEnabled());
    EXPECT_GE(Lightest(save), 200) << "the save text in light grey";
    EXPECT_LE(Lightest(read), 130) << "the read-back text dimmed";
    EXPECT_NE(read->grab().toImage().pixel(3, read->height() / 2),
              save->grab().toImage().pixel(3, save->height() / 2))
        << "a darker ground";
    EXPECT_EQ(read->toolTip(), Panel("演示模式下不可用。"));
    cali.transfers.clear();
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_TRUE(cali.transfers.isEmpty());
    {
        fenxtest::CEnglishInterface english;
        ASSERT_TRUE(english.Loaded());
        panel->ApplyControlStatus();
        EXPECT_EQ(read->toolTip(), "Not available in demo mode.");
    }
    Project().SetDemoModeEnable(false);
    panel->ApplyControlStatus();
    EXPECT_TRUE(read->isEnabled());
    EXPECT_EQ(read->toolTip(), Panel("回读"));
}

// The settings menu offers the module entries when the cards take their
// coefficients from the modules or a selected sender has valid modules,
// checks the setting in force, and ends with low grey; the save and
// read-back menus lead with the source in force.
TEST_F(CalibrationPanel, MenusFollowTheCoefficientSource) {
    Screen(1);
    cr.types[Key(0, 0, 0)] = 0x77;
    cali.lowSupport = true;
    cali.moduleValid = true;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    panel->RebuildSettingsMenu();
    EXPECT_EQ(Entries(panel, panel->GetSettingsMenu()), QList<int>({0, 1, 5, -2, 6}));
    EXPECT_TRUE(panel->GetAction(1)->isChecked());
    EXPECT_EQ(Entries(panel, panel->GetToolButton(1)->menu()), QList<int>({8, 10, -2, 7}));
    EXPECT_EQ(Entries(panel, panel->GetToolButton(2)->menu()), QList<int>({12, 14, -2, 11}));

    host.refreshes.clear();
    panel->GetAction(2)->trigger();
    EXPECT_TRUE(host.Masks().contains(0x1000u)) << "the tool bar follows the source";
    panel->RebuildSettingsMenu();
    EXPECT_EQ(Entries(panel, panel->GetSettingsMenu()), QList<int>({0, 1, 2, 5, -2, 6}));
    EXPECT_TRUE(panel->GetAction(2)->isChecked());
    EXPECT_FALSE(panel->GetAction(1)->isChecked());
    EXPECT_EQ(Entries(panel, panel->GetToolButton(1)->menu()), QList<int>({7, 9, -2, 8, 10}));
    EXPECT_EQ(Entries(panel, panel->GetToolButton(2)->menu()), QList<int>({11, 13, -2, 12, 14}));

    panel->GetAction(1)->trigger();
    cr.validModules = {0};
    panel->RebuildSettingsMenu();
    EXPECT_EQ(Entries(panel, panel->GetSettingsMenu()), QList<int>({0, 1, 2, 5, -2, 6}));

    // One entry left: no menu, and the click still saves.
    cali.lowSupport = false;
    cali.moduleValid = false;
    panel->GetAction(0)->trigger();
    EXPECT_EQ(panel->GetToolButton(1)->menu(), nullptr);
    EXPECT_EQ(panel->GetToolButton(1)->styleSheet(),
              GetFontStyleSheet(g_comboxNoArrowStyle, "QToolButton", 12));
    cali.transfers.clear();
    panel->GetToolButton(1)->click();
    EXPECT_EQ(cali.transfers, QStringList{"save cards 0"});
}

// PC simulation switches on over the whole screen from the sender's offset
// and is switched off by the low-grey toggle; picture adjustment on a
// Z-family sender refuses it.
TEST_F(CalibrationPanel, SimulationAndItsRefusal) {
    Screen(1);
    cr.types[Key(0, 0, 0)] = 0x77;
    cali.lowSupport = true;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    host.refreshes.clear();
    panel->GetAction(5)->trigger();
    EXPECT_TRUE(cali.simulate);
    EXPECT_EQ(cali.simulateRect, QRect(QPoint(0, 0), QPoint(1920, 1080)));
    EXPECT_TRUE(host.Masks().contains(0x80001u));
    EXPECT_EQ(panel->GetCorrectState(), 0);
    EXPECT_EQ(panel->GetSettingIndex(), 5);
    EXPECT_EQ(panel->GetLabel(0)->FullText(), Panel("启动电脑模拟校正"));

    panel->GetAction(6)->trigger();
    EXPECT_FALSE(cali.simulate);
    EXPECT_EQ(panel->GetSettingIndex(), 0);

    cs.familyZ = true;
    cs.pictureAdjust = true;
    panel->GetAction(5)->trigger();
    EXPECT_FALSE(cali.simulate);
    EXPECT_EQ(shown.last(), Panel("请先关闭画面调整。"));
}

// Picture adjustment blocks PC simulation on a Z-family sender set only;
// other senders are not asked for it.
TEST_F(CalibrationPanel, PictureAdjustmentBlocksSimulationOnZSendersOnly) {
    Screen(1);
    cr.types[Key(0, 0, 0)] = 0;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    cs.familyZ = false;
    cs.pictureAdjust = true;
    shown.clear();
    panel->GetAction(5)->trigger();
    EXPECT_TRUE(cali.simulate);
    EXPECT_EQ(panel->GetSettingIndex(), 5);
    EXPECT_TRUE(cs.pictureAsked.isEmpty());
    EXPECT_FALSE(shown.contains(Panel("请先关闭画面调整。")));

    panel->GetAction(0)->trigger();
    ASSERT_FALSE(cali.simulate);
    cs.familyZ = true;
    panel->GetAction(5)->trigger();
    EXPECT_FALSE(cali.simulate);
    EXPECT_EQ(cs.pictureAsked, QList<int>{0});
    EXPECT_EQ(panel->GetSettingIndex(), 0);
}

// PC simulation shows the whole screen before it is switched on: flags 1
// and 2 around the show type (4 when none is set) and the shown screen, a
// relayed 0x81001 refresh, the chroma index and the coefficient pointer of
// the working sender, then the simulation's own flag 2.
TEST_F(CalibrationPanel, SimulationShowsTheScreenAndPointsTheCoefficients) {
    Screen(1);
    cr.types[Key(0, 0, 0)] = 0;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    ASSERT_EQ(panel->GetCorrectState(), 0);
    const QStringList watched{"ClearCopiedCoef", "NormalBlendlineFlagAdd", "SetScreenShowType",
                              "SetShowScreen", "SetCorrectCoefPtr"};
    auto seen = [&] {
        QStringList out;
        for (const QString& c : cali.calls)
            for (const QString& w : watched)
                if (c.startsWith(w)) out << c;
        return out;
    };
    cali.calls.clear();
    host.refreshes.clear();
    cali.screenShowType = 0;
    cali.hwChroma = 9;
    panel->GetAction(5)->trigger();
    EXPECT_EQ(seen(),
              (QStringList{"ClearCopiedCoef", "NormalBlendlineFlagAdd(1)", "SetScreenShowType(4)",
                           "SetShowScreen(1)", "NormalBlendlineFlagAdd(2)", "SetCorrectCoefPtr(0)",
                           "NormalBlendlineFlagAdd(2)"}));
    EXPECT_EQ(cali.hwChroma, 0);
    int shownScreen = 0;
    for (const auto& r : host.refreshes)
        if (r.mask == 0x81001u) {
            ++shownScreen;
            EXPECT_TRUE(r.relayed);
        }
    EXPECT_EQ(shownScreen, 1);
    EXPECT_TRUE(host.Masks().contains(0x80001u));
    EXPECT_FALSE(host.Masks().contains(0x1000u)) << "the source did not change";

    // A show type already chosen is kept.
    panel->GetAction(0)->trigger();
    cali.screenShowType = 2;
    cali.calls.clear();
    panel->GetAction(5)->trigger();
    EXPECT_EQ(cali.screenShowType, 2);
    EXPECT_TRUE(cali.calls.contains("SetShowScreen(1)"));
    EXPECT_FALSE(cali.calls.filter("SetScreenShowType").size());
}

// A setting whose coefficient source differs from the cards' asks for the
// tool bar (0x1000); the same source again does not.
TEST_F(CalibrationPanel, ASourceChangeRefreshesTheToolBar) {
    Screen(1);
    cr.types[Key(0, 0, 0)] = 0;
    cali.moduleValid = true;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    host.refreshes.clear();
    panel->GetAction(2)->trigger();  // brightness from the modules
    EXPECT_EQ(host.Masks().count(0x1000u), 1);
    EXPECT_EQ(cali.hwChroma, 1);
    panel->GetAction(1)->trigger();  // back to the cards
    EXPECT_EQ(host.Masks().count(0x1000u), 2);
    panel->GetAction(1)->trigger();
    EXPECT_EQ(host.Masks().count(0x1000u), 2);
}

// Switching module display drops the pixel selection, every selection of
// the logic and the copied coefficients, deselects the cabinets of the
// page and redraws the main view through the host.
TEST_F(CalibrationPanel, ModuleDisplayClearsEverySelection) {
    CSender* s = NewSender(4);
    CTile* tile = Card(s, 0, 0, 0, 64, 64, 0);
    cr.counts[{0, 0}] = 1;
    cr.areas[{0, 0}] = {QRect(0, 0, 64, 64)};
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    tile->SetSelected(true, enCalibrationDlg, -1);
    cali.rectSel = QRect(10, 10, 20, 20);
    cali.calls.clear();
    host.refreshes.clear();
    auto* check = panel->GetGroup(2)->findChild<QCheckBox*>();
    ASSERT_NE(check, nullptr);
    check->setChecked(true);
    EXPECT_EQ(cali.rectSel, QRect());
    EXPECT_TRUE(cali.calls.contains("CancelAllSel(1)"));
    EXPECT_TRUE(cali.calls.contains("ClearCopiedCoef"));
    EXPECT_FALSE(cali.calls.contains("CancelAllModuleSel"));
    EXPECT_FALSE(tile->IsSelected(enCalibrationDlg));
    ASSERT_FALSE(host.refreshes.isEmpty());
    bool mainView = false;
    for (const auto& r : host.refreshes)
        if (r.mask == 0x4000u) mainView = r.relayed;
    EXPECT_TRUE(mainView);
}

// The coefficient field reads the pixel selection's top-left first; in
// module mode without one, the module with the smallest top, then the
// smallest left; without any point the field is empty and disabled.
TEST_F(CalibrationPanel, TheFieldReadsThePixelSelectionOrTheTopLeftModule) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    GetRuntimeData()->SetGotScreenInfo(true);
    cali.rectSel = QRect(30, 40, 10, 10);
    panel->RefreshControl();
    EXPECT_EQ(cali.valueAsked, "30,40,-1");
    EXPECT_DOUBLE_EQ(panel->GetSpin(2)->value(), 0.25);

    cali.rectSel = QRect();
    cali.moduleMode = true;
    cali.moduleRects = {QRect(100, 50, 8, 8), QRect(300, 10, 8, 8), QRect(20, 10, 8, 8)};
    panel->RefreshControl();
    EXPECT_EQ(cali.valueAsked, "20,10,-1");
    EXPECT_TRUE(panel->GetSpin(2)->isEnabled());

    cali.moduleRects.clear();
    cali.valueAsked.clear();
    panel->RefreshControl();
    EXPECT_TRUE(cali.valueAsked.isEmpty());
    EXPECT_TRUE(panel->GetSpin(2)->text().isEmpty());
    EXPECT_FALSE(panel->GetSpin(2)->isEnabled());
}

// A panel just built: nothing chosen or read yet, every action titled and
// tipped with its text, and the controls' texts, ranges and sizes.
TEST_F(CalibrationPanel, AFreshPanelsStateTextsAndRanges) {
    auto panel = std::make_unique<CCalibrationSiderPanelDlg>(parent.get());
    EXPECT_EQ(panel->GetFineStep(), 0);
    EXPECT_EQ(panel->GetSelectedPort(), -1);
    EXPECT_EQ(panel->GetSelectedCard(), -1);
    EXPECT_EQ(panel->GetSettingIndex(), -1);
    EXPECT_EQ(panel->GetCorrectState(), -1);
    const char* const actions[] = {"不启用校正",
                                   "启用亮度校正(来自接收卡)",
                                   "启用亮度校正(来自模组)",
                                   "启用色度校正(来自接收卡)",
                                   "启用色度校正(来自模组)",
                                   "启动电脑模拟校正",
                                   "启用低灰校正",
                                   "保存校正系数到模组",
                                   "保存校正系数到接收卡",
                                   "保存低灰校正系数到模组",
                                   "保存低灰校正系数到接收卡",
                                   "从模组回读校正系数",
                                   "从接收卡回读校正系数",
                                   "从模组回读低灰校正系数",
                                   "从接收卡回读低灰校正系数"};
    for (int i = 0; i < 15; ++i) {
        ASSERT_NE(panel->GetAction(i), nullptr) << i;
        EXPECT_EQ(panel->GetAction(i)->text(), Panel(actions[i])) << i;
        EXPECT_EQ(panel->GetAction(i)->toolTip(), Panel(actions[i])) << i;
        EXPECT_EQ(panel->GetAction(i)->parent(), panel.get()) << i;
    }
    EXPECT_EQ(panel->GetAction(15), nullptr);
    EXPECT_EQ(panel->GetLabel(0)->FullText(), Panel("未知"));
    EXPECT_EQ(panel->GetLabel(1)->FullText(), Panel("低灰校正"));
    EXPECT_EQ(panel->GetCombo(1)->text(), Panel("全部"));
    EXPECT_EQ(panel->GetCombo(2)->text(), Panel("全部卡"));
    EXPECT_EQ(panel->GetCombo(3)->text(), Panel("修改设置"));
    EXPECT_EQ(panel->GetToolButton(0)->text(), Panel("重置"));
    EXPECT_EQ(panel->GetToolButton(1)->defaultAction()->text(), Panel("保存"));
    EXPECT_EQ(panel->GetToolButton(2)->defaultAction()->text(), Panel("回读"));
    EXPECT_EQ(panel->GetImageButton(1)->text(), Panel("色域调整..."));
    EXPECT_EQ(panel->GetGroup(1)->GetText(), Panel("校正设置"));
    EXPECT_EQ(panel->GetGroup(2)->GetText(), Panel("模块大小"));
    EXPECT_EQ(panel->GetGroup(3)->GetText(), Panel("选中系数修改"));
    EXPECT_EQ(panel->GetGroup(4)->GetText(), Panel("保存和回读"));
    EXPECT_EQ(panel->GetGroup(2)->findChild<QCheckBox*>()->text(), Panel("显示模块"));
    for (int i : {0, 1}) {
        EXPECT_EQ(panel->GetSpin(i)->decimals(), 0) << i;
        EXPECT_EQ(panel->GetSpin(i)->GetMin(), 8) << i;
        EXPECT_EQ(panel->GetSpin(i)->GetMax(), 1024) << i;
        EXPECT_EQ(panel->GetSpin(i)->singleStep(), 1) << i;
    }
    EXPECT_EQ(panel->GetSpin(2)->decimals(), 3);
    EXPECT_EQ(panel->GetSpin(2)->GetMin(), 0);
    EXPECT_EQ(panel->GetSpin(2)->GetMax(), 1);
    EXPECT_DOUBLE_EQ(panel->GetSpin(2)->singleStep(), 0.001);
    EXPECT_EQ(panel->GetGroup(0)->height(), 37);
    EXPECT_EQ(panel->GetLabel(0)->width(), 190);
    EXPECT_EQ(panel->GetLabel(1)->width(), 190);
    EXPECT_EQ(panel->GetLabel(4)->maximumWidth(), 50);
    EXPECT_EQ(panel->GetCombo(0)->width(), 65);
    EXPECT_EQ(panel->GetCombo(1)->width(), 120);
    EXPECT_EQ(panel->GetCombo(2)->width(), 120);
    EXPECT_EQ(panel->GetImageButton(1)->width(), 190);
    EXPECT_EQ(panel->GetImageButton(2)->width(), 29);
    EXPECT_EQ(panel->GetImageButton(3)->width(), 29);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->GetCombo(i)->height(), 24) << i;
    // Its first refresh, the screen unread: an empty field that takes no value.
    panel->RefreshWindow(0);
    EXPECT_TRUE(panel->GetSpin(2)->text().isEmpty());
    EXPECT_FALSE(panel->GetSpin(2)->isEnabled());
    EXPECT_EQ(panel->GetLabel(0)->FullText(), Panel("未知"));
    EXPECT_FALSE(panel->GetGroup(1)->isEnabled());
    EXPECT_TRUE(panel->GetImageButton(0)->isEnabled());
}

// The card box opens only once a port is chosen; a locked page still shows
// the preview of the edit mode; a save menu of two entries is at least as
// wide as its button.
TEST_F(CalibrationPanel, CardBoxPreviewAndMenuWidthRules) {
    Screen(3);
    cr.types[Key(0, 0, 0)] = 0x77;
    cali.moduleValid = true;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    panel->SetSelectedPort(-1);
    panel->ApplyControlStatus();
    EXPECT_FALSE(panel->GetCombo(2)->isEnabled()) << "all ports";
    panel->SetSelectedPort(0);
    panel->ApplyControlStatus();
    EXPECT_TRUE(panel->GetCombo(2)->isEnabled()) << "port 1 with three cards";

    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, true);
    panel->GetReceiverPreview()->hide();
    panel->RefreshWindow(0);
    EXPECT_FALSE(panel->GetReceiverPreview()->isHidden());
    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, false);

    panel->RebuildSaveReadMenus();
    QMenu* save = panel->GetToolButton(1)->menu();
    ASSERT_NE(save, nullptr);
    EXPECT_GE(save->minimumWidth(), panel->GetToolButton(1)->width());
    EXPECT_EQ(panel->GetToolButton(1)->popupMode(), QToolButton::MenuButtonPopup);
}

// "修改设置" builds no menu without a receiving card; with one it does.
TEST_F(CalibrationPanel, TheSettingsMenuWaitsForAReceivingCard) {
    Screen(0);
    CCalibrationSiderPanelDlg* panel = Side();
    emit panel->GetCombo(3)->pressed();
    EXPECT_EQ(panel->GetSettingsMenu(), nullptr);
    cr.counts[{0, 0}] = 1;
    emit panel->GetCombo(3)->pressed();
    ASSERT_NE(panel->GetSettingsMenu(), nullptr);
    EXPECT_FALSE(panel->GetSettingsMenu()->actions().isEmpty());
}

// When the cards are gone the port and card choices go back to all; an
// offline sender's port menu is left as it was.
TEST_F(CalibrationPanel, NoCardsResetThePortChoiceAndAnOfflineSenderKeepsItsMenu) {
    Screen(3);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    QMenu* ports = panel->GetCombo(1)->menu();
    ASSERT_NE(ports, nullptr);
    ASSERT_EQ(ports->actions().size(), 1 + 4);
    cs.At(0).online = false;
    cs.At(0).ports = 2;
    panel->RebuildPortMenu();
    EXPECT_EQ(ports->actions().size(), 1 + 4);
    cs.At(0).online = true;
    panel->RebuildPortMenu();
    EXPECT_EQ(panel->GetCombo(1)->menu()->actions().size(), 1 + 2);

    panel->SetSelectedPort(0);
    panel->SetSelectedCard(1);
    cr.counts.clear();
    panel->ApplyControlStatus();
    EXPECT_EQ(panel->GetSelectedPort(), -1);
    EXPECT_EQ(panel->GetSelectedCard(), -1);
}

// The save and read-back buttons' own clicks go to the modules only while
// the cards take their coefficients from them and the module data is valid.
TEST_F(CalibrationPanel, TheButtonsDefaultTransferFollowsTheSourceAndTheModules) {
    Screen(1);
    cr.types[Key(0, 0, 0)] = 0;
    cali.moduleValid = true;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    panel->GetAction(2)->trigger();  // brightness from the modules
    cali.transfers.clear();
    panel->GetToolButton(1)->defaultAction()->trigger();
    panel->GetToolButton(2)->defaultAction()->trigger();
    EXPECT_EQ(cali.transfers, (QStringList{"save modules 0", "read modules 0"}));
    cali.moduleValid = false;
    cali.transfers.clear();
    panel->GetToolButton(1)->defaultAction()->trigger();
    panel->GetToolButton(2)->defaultAction()->trigger();
    EXPECT_EQ(cali.transfers, (QStringList{"save cards 0", "read cards 0"}));
}

// A card mapping the logic cannot read drops the card choice and leaves
// the menu as it was.
TEST_F(CalibrationPanel, AnUnreadableCardMappingDropsTheCardChoice) {
    Screen(3);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    panel->GetCombo(1)->menu()->actions()[1]->trigger();
    QMenu* cards = panel->GetCombo(2)->menu();
    ASSERT_NE(cards, nullptr);
    cards->actions()[2]->trigger();
    ASSERT_EQ(panel->GetSelectedCard(), 1);
    cr.counts[{0, 0}] = 2;
    cr.infoFails = true;
    panel->RebuildCardMenu();
    EXPECT_EQ(panel->GetSelectedCard(), -1);
    EXPECT_EQ(cards->actions().size(), 1 + 3);
}

// The plus button raises the selection by the fine-tune step, the minus
// button lowers it.
TEST_F(CalibrationPanel, ThePlusAndMinusButtonsRaiseAndLower) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    CModuleDataCalibration::m_instance->m_nEditMode = 0;
    panel->SetFineStep(3);  // "5%"
    ASSERT_TRUE(panel->GetImageButton(2)->isEnabled());
    panel->GetImageButton(2)->click();
    panel->SetFineStep(0);  // "0.02"
    panel->GetImageButton(3)->click();
    EXPECT_EQ(cali.ops, QList<int>({4, 9}));
}

// Until the screen is read the module-size group stays disabled with the
// other groups that depend on it; the read opens it.
TEST_F(CalibrationPanel, TheModuleSizeGroupWaitsForTheScreenRead) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_FALSE(GetRuntimeData()->IsGotScreenInfo());
    panel->RefreshWindow(0);
    ASSERT_FALSE(panel->GetGroup(2)->isHidden());
    EXPECT_FALSE(panel->GetGroup(2)->isEnabled());
    EXPECT_FALSE(panel->GetGroup(2)->findChild<QCheckBox*>()->isEnabled());
    ASSERT_TRUE(panel->DoGetScreenInfo());
    EXPECT_TRUE(panel->GetGroup(2)->isEnabled());
    EXPECT_TRUE(panel->GetGroup(2)->findChild<QCheckBox*>()->isEnabled());
}

// A status too long for the 190-pixel line is cut at the right with an
// ellipsis, the whole text kept as its tip.
TEST_F(CalibrationPanel, ATooLongStatusIsElidedAtTheRight) {
    auto panel = std::make_unique<CCalibrationSiderPanelDlg>(parent.get());
    CCustomLabel* status = panel->GetLabel(0);
    const QString whole(80, QChar('W'));
    status->setText(whole);
    EXPECT_EQ(status->FullText(), whole);
    EXPECT_NE(status->text(), whole);
    EXPECT_TRUE(status->text().endsWith(QChar(0x2026))) << status->text().toStdString();
    EXPECT_EQ(status->toolTip(), whole);
}

// The low-grey state is read when the panel is built: with the cards'
// low grey on, the first toggle asks for it off.
TEST_F(CalibrationPanel, TheLowGreyStateIsReadWhenThePanelIsBuilt) {
    Screen(1);
    cali.lowSupport = true;
    cali.lowGrey = 2;
    // Built alone: the page's entry would fetch the logic from the host.
    auto panel = std::make_unique<CCalibrationSiderPanelDlg>(parent.get());
    cali.calls.clear();
    panel->GetAction(6)->trigger();
    ASSERT_FALSE(cali.calls.filter("SetLowBrightCaliStatus").isEmpty());
    EXPECT_EQ(cali.calls.filter("SetLowBrightCaliStatus").first(), "SetLowBrightCaliStatus(0,0)");
}

// Coefficient data the logic marks invalid disables the controls that act
// on it, once: the mark is set valid again; the screen button and the
// read-back (its own rule) stay usable.
TEST_F(CalibrationPanel, InvalidCoefficientDataDisablesTheRelatedControls) {
    Screen(1);
    cr.types[Key(0, 0, 0)] = 0x77;
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    ASSERT_TRUE(panel->GetToolButton(1)->isEnabled());
    cali.dataValid = false;
    cali.calls.clear();
    panel->ApplyControlStatus();
    EXPECT_TRUE(cali.calls.contains("SetCalibrationDataValid(1)"));
    EXPECT_TRUE(cali.dataValid);
    for (int i : {0, 1}) EXPECT_FALSE(panel->GetToolButton(i)->isEnabled()) << i;
    for (int i : {0, 1, 2, 3}) EXPECT_FALSE(panel->GetCombo(i)->isEnabled()) << i;
    for (int i : {1, 2, 3}) EXPECT_FALSE(panel->GetImageButton(i)->isEnabled()) << i;
    EXPECT_FALSE(panel->GetGroup(2)->findChild<QCheckBox*>()->isEnabled());
    EXPECT_TRUE(panel->GetImageButton(0)->isEnabled());
    EXPECT_TRUE(panel->GetToolButton(2)->isEnabled());
}

// Module display on and off: off drops the module selection and returns
// to cabinets; in module mode the size is typed unless the modules give it.
TEST_F(CalibrationPanel, ModuleDisplayGoesBackToCabinets) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    ASSERT_TRUE(panel->DoGetScreenInfo());
    auto* check = panel->GetGroup(2)->findChild<QCheckBox*>();
    ASSERT_NE(check, nullptr);
    check->setChecked(true);
    EXPECT_TRUE(cali.moduleMode);
    EXPECT_EQ(cali.selType, 1);
    EXPECT_TRUE(panel->GetSpin(0)->isEnabled());
    cali.moduleValid = true;
    panel->ApplyControlStatus();
    EXPECT_FALSE(panel->GetSpin(0)->isEnabled());
    cali.calls.clear();
    check->setChecked(false);
    EXPECT_FALSE(cali.moduleMode);
    EXPECT_EQ(cali.selType, 0);
    EXPECT_TRUE(cali.calls.contains("CancelAllModuleSel"));
}

// The coefficient field shows the current component at the top-left of the
// selected cabinets: the smallest y, then the smallest x.
TEST_F(CalibrationPanel, TheFieldShowsTheTopLeftSelectedCabinet) {
    CSender* s = NewSender(4);
    CTile* low = Card(s, 0, 0, 64, 64, 64, 0);
    CTile* right = Card(s, 0, 128, 0, 64, 64, 1);
    CTile* left = Card(s, 0, 64, 0, 64, 64, 2);
    cr.counts[{0, 0}] = 3;
    CCalibrationSiderPanelDlg* panel = Side();
    Project().SetCurrentSender(0);
    for (CTile* t : {low, right, left}) t->SetSelected(true, enCalibrationDlg, -1);
    GetRuntimeData()->SetGotScreenInfo(true);
    panel->RefreshControl();
    EXPECT_EQ(cali.valueAsked, "64,0,-1");
    EXPECT_DOUBLE_EQ(panel->GetSpin(2)->value(), 0.25);
    EXPECT_TRUE(panel->GetSpin(2)->isEnabled());
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// The entries the page and the logic call: the tree's request reads the
// screen, the preview refresh reaches the visible preview, and the port-lock
// question is asked with the general texts and gives back the answer.
TEST_F(CalibrationPanel, EntriesFromThePageAndTheLogicReachTheirTargets) {
    Screen(1);
    CCalibrationSiderPanelDlg* panel = Side();
    SelectAll();
    panel->GetScreenInfoSlot();
    EXPECT_TRUE(GetRuntimeData()->IsGotScreenInfo());

    parent->show();
    page->show();
    panel->RefreshWindow(0);
    ASSERT_TRUE(panel->GetReceiverPreview()->isVisible());
    cali.chroma = true;
    panel->RefreshPreView();
    EXPECT_FALSE(panel->GetReceiverPreview()->Button(1)->isHidden());

    shown.clear();
    answer = CMB_No;
    EXPECT_EQ(panel->AskForLockPort(), int(CMB_No));
    EXPECT_EQ(shown, QStringList{QCoreApplication::translate(
                         "QObject", "存在输出口锁定，是否要覆盖锁定输出口？")});
}

}  // namespace
}  // namespace calitest
