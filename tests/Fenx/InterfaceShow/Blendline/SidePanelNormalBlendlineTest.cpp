// The normal soft-edge side panel: the page lock, the screen information
// with its correction state and connection check, the correction switch,
// seam-repair mode, the seam buttons, resets, brightness.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "BlendlineFixture.h"
#include "BlendlineTreeDlg.h"
#include "CustomLabel.h"
#include "CustomProgressbar.h"
#include "CustomScrollArea.h"
#include "ModuleDataBlendline.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ResultCode.h"
#include "SidePanelNormalBlendlineDlg.h"
#include "StyleSheetDefine.h"
#include "CustomComboBox.h"
#include "CustomFont.h"

namespace blendlinetest {
namespace {

class SidePanelNormalTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        ShowPages(true, false);
        parent = std::make_unique<QWidget>();
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* bar) { bars << bar; });
    }
    void TearDown() override {
        CCustomProgressbar::SetCreateHook(nullptr);
        blendline::SetResetCoefRunner(nullptr);
        panel = nullptr;
        parent.reset();
        CBlendlineFixture::TearDown();
    }
    // One sender whose port 0 holds a row of 64-pixel cabinets, each with a
    // card whose control area matches it; the sender is the current one.
    void MakeScreen(int cabinets) {
        CSender* s = AddSender(2);
        sender.ports[0] = 2;
        QList<QRect> areas;
        for (int c = 0; c < cabinets; ++c) {
            AddTile(s, 0, c * 64, 0, 64, 64, c);
            areas << QRect(c * 64, 0, 64, 64);
        }
        receiver.cards[{0, 0}] = cabinets;
        receiver.areas[{0, 0}] = areas;
        sender.senderCount = 1;
        Project().SetCurrentSender(0);
        panel = new CSidePanelNormalBlendlineDlg(parent.get());
        panel->RefreshWindow();
    }
    // Two senders, port u of sender u holding one 64-pixel cabinet.
    void TwoSendersOfOneCabinet() {
        for (int u = 0; u < 2; ++u) {
            CSender* s = AddSender(2);
            sender.ports[u] = 2;
            AddTile(s, 0, 0, 0, 64, 64, 0);
            receiver.cards[{u, 0}] = 1;
            receiver.areas[{u, 0}] = {QRect(0, 0, 64, 64)};
        }
    }
    // Both senders picked in the tree: the panel of the multi-processor view.
    void OpenMultiView() {
        sender.senderCount = 2;
        Project().SetCurrentSender(0);
        auto* tree = new CBlendlineTreeDlg(parent.get());
        tree->RefreshWindow();
        tree->GetTreeWidget()->clearSelection();
        for (CProcessorTreeWidgetItem* item : tree->GetTreeWidget()->AllNodes())
            if (item->GetNodeType() == EnProcessorNode) item->setSelected(true);
        ASSERT_EQ(Runtime().GetBlendlineSubDlg(), enMultiProcessorsView);
        panel = new CSidePanelNormalBlendlineDlg(parent.get());
        panel->RefreshWindow();
    }
    void ReadScreen() {
        panel->ActionSlots(0);
        panel->RefreshWindow();
    }
    // Brightness correction read from the cards, then seam-repair mode.
    void InSeamMode() {
        receiver.cardType = {{0, 0x77}, {1, 0x77}};
        ReadScreen();
        ASSERT_TRUE(Runtime().IsGotScreenInfo());
        panel->ActionSlots(2);
        ASSERT_TRUE(advanced.entered);
        panel->RefreshWindow();
        cali.calls.clear();
        advanced.calls.clear();
        sender.calls.clear();
        host.refreshes.clear();
        messages.clear();
    }

    std::unique_ptr<QWidget> parent;
    CSidePanelNormalBlendlineDlg* panel = nullptr;
    QList<QPointer<CCustomProgressbar>> bars;
};

TEST_F(SidePanelNormalTest, LockedPageIgnoresEveryAction) {
    MakeScreen(2);
    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, true);
    panel->RefreshWindow();
    for (int i = 0; i < CSidePanelNormalBlendlineDlg::ButtonCount; ++i)
        EXPECT_FALSE(panel->GetButton(i)->isEnabled()) << i;
    sender.calls.clear();
    const QList<QPair<int, int>> actions = {{0, 0},   {2, 0},    {3, 0},   {100, 2}, {101, 0},
                                            {102, 0}, {103, 85}, {501, 1}, {502, 0}, {505, 3}};
    for (const auto& a : actions) panel->ActionSlots(a.first, a.second);
    EXPECT_TRUE(receiver.calls.isEmpty()) << receiver.calls.join("|").toStdString();
    EXPECT_TRUE(cali.calls.isEmpty()) << cali.calls.join("|").toStdString();
    EXPECT_TRUE(advanced.calls.isEmpty()) << advanced.calls.join("|").toStdString();
    EXPECT_TRUE(sender.calls.isEmpty()) << sender.calls.join("|").toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SidePanelNormalTest, ScreenInformationGivesTheCorrectionState) {
    struct SCase {
        QMap<int, int> types;
        int state;
        QString text;
    };
    const QList<SCase> cases = {
        {{{0, 0x77}, {1, 0x99}}, 3, "校正状态不一致"},
        {{{0, -1}, {1, 0x99}}, 2, "色度校正（来自接收卡）"},  // no answer is skipped
        {{{0, 0x77}, {1, 0x77}}, 1, "亮度校正（来自接收卡）"},
        {{{0, 0x12}, {1, 0}}, 0, "不启用校正"},
    };
    MakeScreen(2);
    for (const SCase& c : cases) {
        receiver.cardType = c.types;
        messages.clear();
        ReadScreen();
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        EXPECT_EQ(panel->GetCorrectState(), c.state);
        EXPECT_EQ(panel->GetLabel(0)->FullText(), c.text);
        // Only differing states take the warning look.
        EXPECT_EQ(
            panel->GetLabel(0)->styleSheet() == GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12),
            c.state == 3);
        EXPECT_TRUE(Runtime().IsGotScreenInfo());
        EXPECT_TRUE(panel->GetButton(0)->isEnabled());
    }
    // The state is read from the ports of the project's sender: a chroma card
    // on a port the project does not have leaves it at brightness.
    sender.ports[0] = 4;
    receiver.cards[{0, 3}] = 1;
    receiver.cardType = {{0, 0x77}, {1, 0x77}, {2, 0x99}};
    ReadScreen();
    EXPECT_EQ(panel->GetCorrectState(), 1);
}

// The multi view: sender 0's cards disagree (mixed); sender 1 is still
// scanned up to its first answering card, which is cleared and whose
// coefficient source is read.
TEST_F(SidePanelNormalTest, MultiViewScansEverySenderAfterAMixedOne) {
    for (int u = 0; u < 2; ++u) {
        CSender* s = AddSender(2);
        sender.ports[u] = 2;
        QList<QRect> areas;
        for (int c = 0; c < 2; ++c) {
            AddTile(s, 0, c * 64, 0, 64, 64, c);
            areas << QRect(c * 64, 0, 64, 64);
        }
        receiver.cards[{u, 0}] = 2;
        receiver.areas[{u, 0}] = areas;
    }
    ASSERT_NO_FATAL_FAILURE(OpenMultiView());
    receiver.cardType = {{0, 0x77}, {1, 0x99}, {2, 0x77}, {3, 0x77}};
    cali.calls.clear();
    receiver.calls.clear();
    panel->ActionSlots(0);
    EXPECT_EQ(cali.calls.filter("SetRcvCalibrationStatus"),
              (QStringList{"SetRcvCalibrationStatus(0,0,0,0)", "SetRcvCalibrationStatus(0,0,1,0)",
                           "SetRcvCalibrationStatus(1,0,0,0)"}));
    EXPECT_EQ(receiver.calls.filter("GetRcvCoefSource"),
              (QStringList{"GetRcvCoefSource(0,0,0)", "GetRcvCoefSource(1,0,0)"}));
}

TEST_F(SidePanelNormalTest, ControlAreaOnePixelOffIsAConnectionMismatch) {
    MakeScreen(2);
    receiver.areas[{0, 0}][1] = QRect(65, 0, 64, 64);
    ReadScreen();
    EXPECT_EQ(messages, QStringList{"连接关系不一致，请到布局页面回读或保存连接关系。"});
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    // The port offset moves the cards' areas.
    messages.clear();
    sender.portOffset[0] = QPoint(-1, 0);
    ReadScreen();
    EXPECT_EQ(messages, QStringList{"连接关系不一致，请到布局页面回读或保存连接关系。"});
    messages.clear();
    receiver.areas[{0, 0}] = {QRect(1, 0, 64, 64), QRect(65, 0, 64, 64)};
    ReadScreen();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(Runtime().IsGotScreenInfo());
}

// The read ends after the receiver detection without a message; the button
// stays disabled until the panel's next refresh.
TEST_F(SidePanelNormalTest, WrongDeviceTypeEndsTheReadSilently) {
    MakeScreen(2);
    receiver.detect = 0xE083122A;
    panel->ActionSlots(0);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_TRUE(bars.first().isNull());  // closed and deleted
    EXPECT_FALSE(panel->GetButton(0)->isEnabled());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    EXPECT_FALSE(receiver.calls.join("|").contains("DetectModule"));
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetButton(0)->isEnabled());
}

TEST_F(SidePanelNormalTest, CorrectionSwitchVerifiesAndResetsSeamsOnASourceChange) {
    struct SCase {
        int subType;
        QMap<int, int> verified;
        bool success;
        int state;
        bool seamsReset;
    };
    const QList<SCase> cases = {
        {3, {{0, 0x77}, {1, 0x77}}, true, 1, true},    // brightness from the modules
        {4, {{0, 0x99}, {1, 0x99}}, true, 2, false},   // chroma from the cards
        {4, {{0, 0x77}, {1, 0x99}}, false, 1, false},  // mixed: not a success
        {4, {{0, 0x31}, {1, 0x31}}, false, 1, false},  // no known state
    };
    MakeScreen(2);
    cali.moduleValid = true;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.subType);
        receiver.cardType = {{0, 0x77}, {1, 0x77}};
        receiver.fromModule = false;
        ReadScreen();
        ASSERT_EQ(panel->GetCorrectState(), 1);
        receiver.cardType = c.verified;
        cali.calls.clear();
        receiver.calls.clear();
        messages.clear();
        panel->ActionSlots(100, c.subType);
        EXPECT_EQ(messages, QStringList{c.success ? "设置成功。" : "切换校正状态失败。"});
        EXPECT_EQ(panel->GetCorrectState(), c.state);
        EXPECT_EQ(panel->IsCoefFromModule(), c.success && c.subType == 3);
        EXPECT_EQ(cali.calls.contains("ResetSeamDataToValue(0,1)"), c.seamsReset);
        EXPECT_EQ(receiver.calls.filter("DetectPortReceiver(0,-1)").size(), c.success ? 1 : 4);
    }
}

TEST_F(SidePanelNormalTest, TheCorrectionSwitchAndTheReadBackSaySetting) {
    MakeScreen(2);
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    ReadScreen();
    ASSERT_EQ(panel->GetCorrectState(), 1);
    receiver.cardType = {{0, 0x99}, {1, 0x99}};
    receiver.barLabels.clear();
    panel->ActionSlots(100, 4);
    ASSERT_FALSE(receiver.barLabels.isEmpty());
    EXPECT_EQ(receiver.barLabels.first(), "设置...");
    receiver.barLabels.clear();
    panel->ActionSlots(101, 0);
    EXPECT_EQ(receiver.barLabels, QStringList{"设置..."});
}

// Seam-repair mode works on coefficients in the editor: its buttons wait
// for a read back (or a reset to a factor) after the screen information.
TEST_F(SidePanelNormalTest, SeamModeButtonsWaitForTheCoefficients) {
    MakeScreen(2);
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    ReadScreen();
    ASSERT_TRUE(Runtime().IsGotScreenInfo());
    EXPECT_FALSE(panel->GetButton(1)->isEnabled());
    EXPECT_FALSE(panel->GetButton(2)->isEnabled());
    panel->ActionSlots(101, 0);
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetButton(1)->isEnabled());
    EXPECT_TRUE(panel->GetButton(2)->isEnabled());
    // A new screen read forgets them again.
    ReadScreen();
    EXPECT_FALSE(panel->GetButton(2)->isEnabled());
    panel->ActionSlots(103, 85);
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetButton(2)->isEnabled());
}

// The grey seam tools say what they wait for, on the tool tip and when
// clicked: the screen information, then coefficients read back or reset (in
// demo mode only a reset, since nothing is read back there), then the seam
// mode and a seam. Before, they stayed grey without a word.
TEST_F(SidePanelNormalTest, GreySeamToolsSayWhatTheyWaitFor) {
    MakeScreen(2);
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    const QString read = "请先点击“获取屏幕信息”。";
    const QString demoReset = "演示模式下请先用“重置为”重置校正系数，再进入修缝模式。";
    const QString readOrReset = "请先回读校正系数，或用“重置为”重置校正系数，再进入修缝模式。";
    const QString pickSeam = "请先进入修缝模式，并在视图中点击要调整的缝隙。";
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetButton(2)->toolTip(), read);
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo);
        Project().SetDemoModeEnable(demo);
        ReadScreen();
        Project().SetDemoModeEnable(demo);
        panel->RefreshWindow();
        ASSERT_TRUE(Runtime().IsGotScreenInfo());
        ASSERT_FALSE(panel->GetButton(2)->isEnabled());
        const QString wait = demo ? demoReset : readOrReset;
        for (int b : {1, 2, 3, 6}) EXPECT_EQ(panel->GetButton(b)->toolTip(), wait) << b;
        messages.clear();
        QTest::mouseClick(panel->GetButton(2), Qt::LeftButton);
        EXPECT_EQ(messages, QStringList{wait});
        panel->ActionSlots(103, 85);
        panel->RefreshWindow();
        EXPECT_TRUE(panel->GetButton(2)->isEnabled());
        EXPECT_EQ(panel->GetButton(2)->toolTip(), QString());
        EXPECT_EQ(panel->GetButton(6)->toolTip(), pickSeam) << "no seam picked";
    }
    Project().SetDemoModeEnable(false);
}

TEST_F(SidePanelNormalTest, SeamModeRefusals) {
    MakeScreen(2);
    // Correction off.
    receiver.cardType = {{0, 0}, {1, 0}};
    ReadScreen();
    panel->ActionSlots(2);
    EXPECT_EQ(messages, QStringList{"请确认开启了校正。"});
    EXPECT_TRUE(cali.calls.contains("ResetCalibrationSet(0,-1,0)"));
    EXPECT_FALSE(advanced.entered);
    // A Z sender with picture adjustment on.
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    ReadScreen();
    messages.clear();
    sender.z = true;
    sender.pictureAdj = true;
    panel->ActionSlots(2);
    EXPECT_EQ(messages, QStringList{"请先关闭画面调整。"});
    EXPECT_FALSE(advanced.entered);
    // Picture adjustment off: the mode starts.
    messages.clear();
    sender.pictureAdj = false;
    panel->ActionSlots(2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(advanced.entered);
    EXPECT_TRUE(receiver.calls.contains("SetSingleRcvCaliEnable(0,-1,-1,0,-1)"));
    EXPECT_TRUE(cali.calls.contains("ResetCalibrationSet(1,0,0)"));
    EXPECT_EQ(host.refreshes.last().mask, 0x85801u);
}

TEST_F(SidePanelNormalTest, AdjustButtonsAndResetCallTheEditor) {
    MakeScreen(2);
    InSeamMode();
    // A seam picked in the view; outside seam mode a refresh drops it.
    cali.SetLine(true, 64, 0, 64);
    panel->RefreshWindow();
    struct SCase {
        int button;
        QString call;
        bool relayed;
    };
    const QList<SCase> cases = {
        {3, "CurEdgeValueSet(0)", true},          {4, "EdgeValudAddPercent(-0.4,0)", false},
        {5, "EdgeValudAddPercent(-1,0)", false},  {6, "EdgeValudAddPercent(1,0)", false},
        {7, "EdgeValudAddPercent(0.4,0)", false},
    };
    for (const SCase& c : cases) {
        ASSERT_TRUE(panel->GetButton(c.button)->isEnabled()) << c.button;
        cali.calls.clear();
        advanced.calls.clear();
        host.refreshes.clear();
        emit panel->GetButton(c.button)->pressed();
        EXPECT_EQ(cali.calls, QStringList{c.call});
        EXPECT_EQ(advanced.calls, QStringList{"UpdateEdgeDataShow(1)"});
        ASSERT_EQ(host.refreshes.size(), 1);
        EXPECT_EQ(host.refreshes[0].mask, 0x84000u);
        EXPECT_TRUE(host.refreshes[0].partial);
        EXPECT_EQ(host.refreshes[0].relayed, c.relayed);
    }
    // The reset button with a current seam resets it.
    cali.calls.clear();
    host.refreshes.clear();
    panel->GetResetButton()->defaultAction()->trigger();
    EXPECT_EQ(cali.calls, (QStringList{"CurEdgeValudReset", "NormalBlendlineFlagAdd(2)"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x84000u});
    // Without one it opens its menu instead.
    cali.hasLine = false;
    panel->RefreshWindow();
    cali.calls.clear();
    menus.clear();
    panel->GetResetButton()->defaultAction()->trigger();
    EXPECT_FALSE(cali.calls.contains("CurEdgeValudReset"));
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus.first(), QStringList{"重置所有缝隙"});
}

TEST_F(SidePanelNormalTest, CustomResetCancelledChangesNothingItsPresetResetsTo085) {
    MakeScreen(2);
    ReadScreen();
    QList<float> presets;
    bool accept = false;
    blendline::SetResetCoefRunner([&](QWidget*, float& value) {
        presets << value;
        return accept;
    });
    cali.calls.clear();
    host.refreshes.clear();
    panel->ActionSlots(103, -1);
    EXPECT_EQ(presets, QList<float>{0.85f});
    EXPECT_TRUE(cali.calls.isEmpty()) << cali.calls.join("|").toStdString();
    EXPECT_TRUE(host.refreshes.isEmpty());
    accept = true;
    panel->ActionSlots(103, -1);
    ASSERT_FALSE(cali.calls.isEmpty());
    EXPECT_EQ(cali.calls.first(), "ResetSeamDataToValue(0,0.85)");
    EXPECT_TRUE(cali.calls.contains("ResetAllData"));
    EXPECT_TRUE(cali.calls.contains("NormalBlendlineFlagAdd(2)"));
    EXPECT_EQ(host.refreshes.first().mask, 0x85000u);
    // The fixed items need no dialog.
    cali.calls.clear();
    panel->ActionSlots(103, 70);
    EXPECT_EQ(cali.calls.first(), "ResetSeamDataToValue(0,0.7)");
    EXPECT_EQ(presets.size(), 2);
}

TEST_F(SidePanelNormalTest, SliderDragIsUnsavedAndItsReleaseSaved) {
    MakeScreen(2);
    InSeamMode();
    ASSERT_TRUE(panel->GetSlider()->isEnabled());
    panel->GetSlider()->setValue(40);
    panel->GetSlider()->setValue(35);
    EXPECT_EQ(sender.calls, (QStringList{"SetBrightness([0],40,0)", "SetBrightness([0],35,0)"}));
    EXPECT_EQ(panel->GetBrightnessBox()->value(), 35);
    emit panel->GetSlider()->sliderReleased();
    EXPECT_EQ(sender.calls.size(), 3);
    EXPECT_EQ(sender.calls.last(), "SetBrightness([0],35,1)");
    // A refresh writes the controls and sends nothing.
    sender.calls.clear();
    panel->RefreshWindow();
    EXPECT_TRUE(sender.calls.isEmpty());
}

// "重置所有缝隙" asks first in seam picking only, and a No changes nothing
// but the refresh; back to normal mode releases the cards once.
TEST_F(SidePanelNormalTest, ResetAllSeamsAsksOnlyInSeamPickingAndNormalModeReleases) {
    MakeScreen(2);
    InSeamMode();
    const struct {
        bool byCabinet;
        StandardButton answer;
        QStringList question, advancedCalls;
        bool flagged;
    } cases[] = {
        {true, CMB_No, {}, {"ResetBlendline(-1,-1,-1,1)"}, true},
        {false, CMB_No, {"重置后数据将不可恢复，是否继续？"}, {}, false},
        {false, CMB_Yes, {"重置后数据将不可恢复，是否继续？"}, {"ResetBlendline(0,-1,-1,0)"}, true},
    };
    for (const auto& c : cases) {
        ::g_pModuleDataBlendline->SetSelectByReceiver(c.byCabinet);
        questionAnswer = c.answer;
        messages.clear();
        cali.calls.clear();
        advanced.calls.clear();
        host.refreshes.clear();
        panel->ActionSlots(505, 3);
        EXPECT_EQ(messages, c.question) << c.byCabinet << c.answer;
        EXPECT_EQ(advanced.calls, c.advancedCalls) << c.byCabinet << c.answer;
        EXPECT_EQ(cali.calls.contains("NormalBlendlineFlagAdd(2)"), c.flagged);
        EXPECT_EQ(host.Masks(), QList<uint32_t>{0x85000u});
    }
    ::g_pModuleDataBlendline->SetSelectByReceiver(false);
    receiver.calls.clear();
    host.refreshes.clear();
    panel->ActionSlots(1);
    EXPECT_FALSE(advanced.entered);
    EXPECT_EQ(receiver.calls, QStringList{"RcvSingleSetCorrectRelease"});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x85801u});
    panel->ActionSlots(1);  // already in normal mode
    EXPECT_EQ(receiver.calls.size(), 1);
}

// The module grid: the check box toggles module mode and drops the seam; a
// size change drops the section and the seam and redraws the view.
TEST_F(SidePanelNormalTest, ModuleGridTogglesAndResizes) {
    MakeScreen(2);
    InSeamMode();
    ASSERT_TRUE(panel->GetModuleCheck()->isEnabled());
    panel->GetModuleCheck()->setChecked(true);
    EXPECT_EQ(cali.calls,
              (QStringList{"CancelAllSel(1)", "SetModuleMode(1)", "SetLineSection(0)"}));
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x5800u);
    EXPECT_TRUE(host.refreshes[0].relayed);
    panel->RefreshWindow();
    ASSERT_TRUE(panel->GetWidthBox()->isEnabled());
    EXPECT_EQ(panel->GetWidthBox()->minimum(), 8);
    EXPECT_EQ(panel->GetHeightBox()->maximum(), 1024);
    cali.calls.clear();
    host.refreshes.clear();
    cali.lineSection = true;
    // The screen read set the default grid, half a 64-pixel cabinet.
    ASSERT_EQ(panel->GetHeightBox()->value(), 32);
    panel->GetWidthBox()->setValue(40);
    EXPECT_EQ(cali.calls,
              (QStringList{"SetLineSection(0)", "SetModuleSize(40x32,1)", "CancelAllSel(1)"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5000u});
}

// Seam-repair mode past the correction check: a refused DMX check stops at
// once, a lost sender or card clears the screen information, a refused
// hardware switch says so; none of them enters the mode.
TEST_F(SidePanelNormalTest, SeamModeRefusalsAfterTheCorrectionCheck) {
    MakeScreen(2);
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    ReadScreen();
    ASSERT_TRUE(Runtime().IsGotScreenInfo());
    const struct {
        int what;  // 0 DMX refused, 1 no sender, 2 no card, 3 switch refused
        QStringList messages;
        bool calibrationSet, screenInfoKept;
    } cases[] = {
        {0, {}, false, true},
        {1, {"没有探测到主控。"}, true, false},
        {2, {"没有探测到接收卡。"}, true, false},
        {3, {"设置失败。"}, true, true},
    };
    for (const auto& c : cases) {
        Runtime().SetGotScreenInfo(true);
        advanced.dmx = c.what != 0;
        sender.senderCount = c.what == 1 ? 0 : 1;
        receiver.cards[{0, 0}] = c.what == 2 ? 0 : 2;
        advanced.enable = c.what != 3;
        messages.clear();
        cali.calls.clear();
        advanced.calls.clear();
        panel->ActionSlots(2);
        EXPECT_EQ(messages, c.messages) << c.what;
        EXPECT_EQ(advanced.calls.value(0), "ClearSenderShowLine") << c.what;
        EXPECT_EQ(cali.calls.contains("ResetCalibrationSet(1,0,0)"), c.calibrationSet) << c.what;
        EXPECT_EQ(Runtime().IsGotScreenInfo(), c.screenInfoKept) << c.what;
        EXPECT_FALSE(advanced.entered) << c.what;
    }
}

// The change-settings menu checks the item of the state read: with the
// correction off and PC simulation on the state reads unknown and no item
// is checked.
// The state text, its style and the checked item follow the state read and
// the coefficients' source; mixed states and PC simulation check no item.
TEST_F(SidePanelNormalTest, ChangeSettingsMenuChecksTheStateRead) {
    MakeScreen(2);
    const QString plain = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString warn = GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12);
    const QString protect = "|禁止修改模组校正系数";
    const struct {
        int first, second;
        bool simulate, fromModule;
        QString text, checked;
        bool warned;
    } cases[] = {
        {0, 0, false, false, "不启用校正", "不启用校正", false},
        {0, 0, true, false, "未知", "", false},
        {0x77, 0x77, false, false, "亮度校正（来自接收卡）", "启用亮度校正（来自接收卡）", false},
        {0x99, 0x99, false, false, "色度校正（来自接收卡）", "启用色度校正（来自接收卡）", false},
        {0x77, 0x77, false, true, "亮度校正（来自模组）", "启用亮度校正（来自模组）" + protect,
         false},
        {0x99, 0x99, false, true, "色度校正（来自模组）", "启用色度校正（来自模组）" + protect,
         false},
        {0x77, 0x99, false, false, "校正状态不一致", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        receiver.cardType = {{0, c.first}, {1, c.second}};
        receiver.fromModule = c.fromModule;
        cali.moduleValid = c.fromModule;
        cali.pcSimulate = c.simulate;
        ReadScreen();
        EXPECT_EQ(panel->GetLabel(0)->FullText(), c.text);
        EXPECT_EQ(panel->GetLabel(0)->styleSheet(), c.warned ? warn : plain);
        QStringList checked;
        for (QAction* a : panel->GetComboMenu(0)->actions())
            if (a->isChecked()) checked << a->text();
        EXPECT_EQ(checked.join("|"), c.checked);
    }
}

// In the multi-processor view the module items need valid modules behind
// every selected sender; the state's controls wait for the screen reading and
// the read button for an unlocked page.
TEST_F(SidePanelNormalTest, MultiViewOffersModulesOnlyWhenEverySelectedSenderHasThem) {
    TwoSendersOfOneCabinet();
    ASSERT_NO_FATAL_FAILURE(OpenMultiView());
    const auto stateControls = [this] {
        return QString("%1%2%3")
            .arg(panel->GetLabel(0)->isEnabled())
            .arg(panel->GetCombo(0)->isEnabled())
            .arg(panel->GetLabel(1)->isEnabled());
    };
    EXPECT_EQ(stateControls(), "000");
    EXPECT_TRUE(panel->GetButton(0)->isEnabled());

    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    cali.moduleValid = true;
    receiver.validModules = {0};
    panel->ActionSlots(0);
    ASSERT_TRUE(Runtime().IsGotScreenInfo());
    panel->RefreshWindow();
    EXPECT_EQ(stateControls(), "111");
    const auto items = [this] {
        QStringList t;
        for (QAction* a : panel->GetComboMenu(0)->actions())
            if (!a->isSeparator()) t << a->text();
        return t;
    };
    const QStringList cards = {"不启用校正", "启用亮度校正（来自接收卡）",
                               "启用色度校正（来自接收卡）"};
    EXPECT_EQ(items(), cards) << "sender 2 has no valid module";
    receiver.validModules = {0, 1};
    panel->RefreshWindow();
    const QStringList withModules =
        cards + QStringList{"启用亮度校正（来自模组）", "启用色度校正（来自模组）"};
    EXPECT_EQ(items(), withModules) << "and no protection switch in this view";

    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, true);
    panel->RefreshWindow();
    EXPECT_FALSE(panel->GetButton(0)->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, false);
    Runtime().SetGotScreenInfo(false);
    panel->RefreshWindow();
    EXPECT_EQ(stateControls(), "000");
}

// Where a save goes and what it asks first: coefficients from protected
// modules move their source to the cards before anything is sent; a save to
// the modules without the protection asks; an unknown kind fails.
TEST_F(SidePanelNormalTest, SaveAsksWhereTheCoefficientsGo) {
    const QString toCards = "校正系数将会保存到接收卡，并更改校正系数来源为“接收卡”。是否继续？";
    const QString toModules = "是否将校正系数保存到模组？";
    const struct {
        int subType;
        bool fromModule, protect;
        StandardButton answer;
        uint32_t result;
        QStringList messages, calls;
        bool sourceToCards;
    } cases[] = {
        {0,
         false,
         true,
         CMB_Yes,
         0,
         {"保存成功。"},
         {"ApplySeamData", "SendCoefToRcv(0,-1,-1,0)", "SetDataModified(0)"},
         false},
        {2,
         false,
         true,
         CMB_Yes,
         0,
         {"保存成功。"},
         {"ApplySeamData", "SendCoefToRcv(0,-1,-1,1)", "SetDataModified(0)"},
         false},
        {1,
         false,
         true,
         CMB_Yes,
         0,
         {"保存成功。"},
         {"ApplySeamData", "SendCoefToModule(0,-1,-1,0)", "SetDataModified(0)"},
         false},
        {3,
         false,
         false,
         CMB_Yes,
         0,
         {toModules, "保存成功。"},
         {"ApplySeamData", "SendCoefToModule(0,-1,-1,1)", "SetDataModified(0)"},
         false},
        {3, false, false, CMB_No, 0, {toModules}, {}, false},
        {0,
         true,
         true,
         CMB_Yes,
         0,
         {toCards, "保存成功。"},
         {"ApplySeamData", "SendCoefToRcv(0,-1,-1,0)", "SetDataModified(0)"},
         true},
        {0, true, true, CMB_No, 0, {toCards}, {}, false},
        {0,
         false,
         true,
         CMB_Yes,
         0x80000001,
         {"保存失败。"},
         {"ApplySeamData", "SendCoefToRcv(0,-1,-1,0)"},
         false},
        // The writes went out, the sender did not answer after them: named,
        // and the changes stay unsaved.
        {0,
         false,
         true,
         CMB_Yes,
         RC_SAVE_UNCONFIRMED,
         {"写入后主控1没有应答，无法确认已保存。"},
         {"ApplySeamData", "SendCoefToRcv(0,-1,-1,0)"},
         false},
        {5, false, true, CMB_Yes, 0, {"保存失败。"}, {"ApplySeamData"}, false},
    };
    MakeScreen(2);
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    for (const auto& k : cases) {
        SCOPED_TRACE(
            QString("%1/%2/%3").arg(k.subType).arg(k.fromModule).arg(k.protect).toStdString());
        receiver.fromModule = k.fromModule;
        cali.coefResult = 0;
        questionAnswer = CMB_Yes;
        ReadScreen();
        if (!k.protect) panel->ActionSlots(100, 10);
        ASSERT_EQ(panel->IsProtectModuleCoef(), k.protect);
        ASSERT_EQ(panel->IsCoefFromModule(), k.fromModule);
        questionAnswer = k.answer;
        cali.coefResult = k.result;
        cali.calls.clear();
        receiver.calls.clear();
        messages.clear();
        panel->ActionSlots(102, k.subType);
        EXPECT_EQ(messages, k.messages);
        EXPECT_EQ(
            cali.calls.filter(QRegularExpression("^(ApplySeamData|SendCoef|SetDataModified)")),
            k.calls);
        EXPECT_EQ(receiver.calls.filter("SetRcvCoefSource"),
                  k.sourceToCards ? QStringList{"SetRcvCoefSource(0,-1,-1,0,1)"} : QStringList{});
        EXPECT_EQ(panel->IsCoefFromModule(), k.fromModule && !k.sourceToCards);
    }
}

// The module-coefficient protection asks only before it is turned off.
TEST_F(SidePanelNormalTest, ProtectionAsksOnlyBeforeTurningOff) {
    const QString ask =
        "关闭“禁止修改模组校正系数”后，保存系数时可能会更改模组中的校正系数，是否继续？";
    MakeScreen(2);
    ReadScreen();
    ASSERT_TRUE(panel->IsProtectModuleCoef());
    messages.clear();
    questionAnswer = CMB_No;
    panel->ActionSlots(100, 10);
    EXPECT_EQ(messages, QStringList{ask});
    EXPECT_TRUE(panel->IsProtectModuleCoef());
    questionAnswer = CMB_Yes;
    panel->ActionSlots(100, 10);
    EXPECT_FALSE(panel->IsProtectModuleCoef());
    messages.clear();
    panel->ActionSlots(100, 10);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(panel->IsProtectModuleCoef());
}

// The low-grey switch turns over the state the editor reports (2 on).
TEST_F(SidePanelNormalTest, LowGreySwitchTurnsTheStateOver) {
    MakeScreen(2);
    cali.lowGrey = 2;
    ReadScreen();
    cali.calls.clear();
    panel->ActionSlots(100, 7);
    EXPECT_EQ(cali.calls.filter("SetLowBrightCaliStatus"),
              QStringList{"SetLowBrightCaliStatus(0,0)"});
    cali.calls.clear();
    panel->ActionSlots(100, 7);
    EXPECT_EQ(cali.calls.filter("SetLowBrightCaliStatus"),
              QStringList{"SetLowBrightCaliStatus(1,1)"});
}

// Read back from the cards (0, 2) or the modules (1, 3), low grey for 2 and
// 3; a failure still clears the editor, and an Ulvestra first waits 5 s.
TEST_F(SidePanelNormalTest, ReadBackPicksTheSourceAndClearsTheEditorEvenOnFailure) {
    const QStringList reads = {"ReadCoefFromRcv(0,-1,-1,0)", "ReadCoefFromModule(0,-1,-1,0)",
                               "ReadCoefFromRcv(0,-1,-1,1)", "ReadCoefFromModule(0,-1,-1,1)"};
    MakeScreen(2);
    ReadScreen();
    for (int s = 0; s < 4; ++s) {
        cali.calls.clear();
        messages.clear();
        panel->ActionSlots(101, s);
        EXPECT_EQ(cali.calls.filter("ReadCoef"), QStringList{reads[s]}) << s;
        EXPECT_TRUE(messages.isEmpty()) << s;
        EXPECT_TRUE(cali.calls.contains("ResetAllData")) << s;
        EXPECT_TRUE(panel->HasTiles()) << s;
    }
    for (uint32_t type : {0x20009u, 46u}) {
        sender.type[0] = type;
        cali.coefResult = 0x80000001;
        cali.calls.clear();
        advanced.calls.clear();
        host.refreshes.clear();
        messages.clear();
        waits.clear();
        panel->ActionSlots(101, 0);
        EXPECT_EQ(messages, QStringList{"回读失败。"}) << type;
        EXPECT_EQ(waits.contains(5000), type == 0x20009u) << type;
        EXPECT_TRUE(cali.calls.contains("ResetAllData")) << type;
        EXPECT_TRUE(cali.calls.contains("NormalBlendlineFlagAdd(2)")) << type;
        EXPECT_FALSE(panel->HasTiles()) << type;
        EXPECT_TRUE(advanced.calls.contains("SetEnterBlendlineMode(0)")) << type;
        ASSERT_FALSE(host.refreshes.isEmpty());
        EXPECT_EQ(host.refreshes.last().mask, 0x84000u) << type;
    }
}

// Cards behind the loop-backup ports 1 and 3 of an unnamed first sender;
// then one card behind two cabinets; then a port count that differs.
TEST_F(SidePanelNormalTest, LoopBackupCardsAndCountsStopTheRead) {
    CSender* s = AddSender(4);
    sender.ports[0] = 4;
    AddTile(s, 0, 0, 0, 64, 64, 0);
    AddTile(s, 0, 64, 0, 64, 64, 1);
    receiver.cards[{0, 0}] = 2;
    receiver.areas[{0, 0}] = {QRect(0, 0, 64, 64), QRect(64, 0, 64, 64)};
    receiver.cards[{0, 4}] = 1;  // behind the backup port of port 1
    receiver.cards[{0, 6}] = 2;  // and of port 3
    sender.fixedBackup = true;
    sender.senderCount = 1;
    Project().SetCurrentSender(0);
    panel = new CSidePanelNormalBlendlineDlg(parent.get());
    panel->RefreshWindow();
    ReadScreen();
    EXPECT_EQ(messages, QStringList{"Processor 1(输出口1,3)的环路备份出现异常，请修复。"});
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    QString text;
    EXPECT_EQ(panel->CheckConnection(0, text), 3);
    EXPECT_EQ(text, "Processor 1(输出口1,3)");
    s->SetSenderName("Left");
    text.clear();
    EXPECT_EQ(panel->CheckConnection(0, text), 3);
    EXPECT_EQ(text, "Left(输出口1,3)");

    receiver.cards.remove({0, 4});
    receiver.cards.remove({0, 6});
    receiver.cards[{0, 0}] = 1;
    messages.clear();
    ReadScreen();
    EXPECT_EQ(messages,
              QStringList{"箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。"});
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    receiver.cards[{0, 0}] = 2;
    sender.ports[0] = 3;
    EXPECT_EQ(panel->CheckConnection(0, text), 1);
    sender.offline << 0;
    EXPECT_EQ(panel->CheckConnection(0, text), 2);
}

// A project sender without cabinets gets its connections read back from the
// detected cards; a locked port is asked about.
TEST_F(SidePanelNormalTest, CardsWithoutCabinetsAreReadBack) {
    AddSender(2);
    sender.ports[0] = 2;
    receiver.cards[{0, 0}] = 2;
    sender.senderCount = 1;
    Project().SetCurrentSender(0);
    panel = new CSidePanelNormalBlendlineDlg(parent.get());
    panel->RefreshWindow();
    cali.calls.clear();
    ReadScreen();
    EXPECT_TRUE(receiver.calls.contains("ReadbackConnection(0,-1)"));
    EXPECT_EQ(cali.calls.filter(QRegularExpression("^Init$")).size(), 2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    messages.clear();
    questionAnswer = CMB_Yes;
    EXPECT_EQ(panel->AskForLockPort(), 2);
    EXPECT_EQ(messages, QStringList{"存在输出口锁定，是否要覆盖锁定输出口？"});
    questionAnswer = CMB_No;
    EXPECT_NE(panel->AskForLockPort(), 2);
}

// A detection that left the sender's port areas unread, none known before,
// would place its cards wrong: told, nothing read; other parts unread do
// not hold the read.
TEST_F(SidePanelNormalTest, PortAreasUnreadStopTheScreenInformation) {
    AddSender(2);
    sender.ports[0] = 2;
    receiver.cards[{0, 0}] = 2;
    sender.senderCount = 1;
    Project().SetCurrentSender(0);
    panel = new CSidePanelNormalBlendlineDlg(parent.get());
    panel->RefreshWindow();
    sender.unread[0] = ISenderLogic::kUnreadPortAreas;
    messages.clear();
    receiver.calls.clear();
    ReadScreen();
    EXPECT_EQ(messages, QStringList{"未能读取主控1的全部信息，请重新探测。"});
    EXPECT_TRUE(receiver.calls.filter("DetectPortReceiver").isEmpty());
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    sender.unread[0] = ISenderLogic::kUnreadScenes;
    messages.clear();
    ReadScreen();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(receiver.calls.contains("ReadbackConnection(0,-1)"));
}

// A receiver detection that failed with some cards found (a port's answer
// lost) gives a partial screen: told, and the screen information is not
// taken, with cabinets as without them, in either view.
TEST_F(SidePanelNormalTest, AReadOfThePortsThatFailedIsTold) {
    const QString told = "获取屏幕信息失败（错误码0xE0830033）。";
    for (const bool cabinets : {false, true}) {
        SCOPED_TRACE(cabinets ? "cabinets" : "no cabinets");
        if (cabinets) {
            MakeScreen(2);
        } else {
            AddSender(2);
            sender.ports[0] = 2;
            receiver.cards[{0, 0}] = 2;
            sender.senderCount = 1;
            Project().SetCurrentSender(0);
            panel = new CSidePanelNormalBlendlineDlg(parent.get());
            panel->RefreshWindow();
        }
        Runtime().SetGotScreenInfo(false);
        receiver.detect = 0xE0830033u;
        messages.clear();
        ReadScreen();
        EXPECT_EQ(messages, QStringList{told});
        EXPECT_FALSE(Runtime().IsGotScreenInfo());
        receiver.detect = 0;
        messages.clear();
        ReadScreen();
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        // The fake's read-back places no cabinet.
        EXPECT_EQ(Runtime().IsGotScreenInfo(), cabinets);
        delete panel;
        panel = nullptr;
        Project().DeleteAllSender();
        receiver.cards.clear();
        receiver.areas.clear();
    }

    TwoSendersOfOneCabinet();
    ASSERT_NO_FATAL_FAILURE(OpenMultiView());
    receiver.detect = 0xE0830033u;
    messages.clear();
    panel->ActionSlots(0);
    EXPECT_EQ(messages, QStringList{told});
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    receiver.detect = 0;
    messages.clear();
    panel->ActionSlots(0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(Runtime().IsGotScreenInfo());
}

// The correction already active only re-applies the editor's settings; a
// module correction without valid module data takes the cards; demo mode
// neither waits nor verifies, and correction off ends PC simulation.
TEST_F(SidePanelNormalTest, CorrectionSwitchWithoutChangeInvalidModulesAndDemoMode) {
    MakeScreen(2);
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    ReadScreen();
    ASSERT_EQ(panel->GetCorrectState(), 1);
    cali.calls.clear();
    receiver.calls.clear();
    messages.clear();
    panel->ActionSlots(100, 2);
    EXPECT_EQ(messages, QStringList{"设置成功。"});
    EXPECT_TRUE(receiver.calls.isEmpty()) << receiver.calls.join("|").toStdString();
    EXPECT_EQ(cali.calls.filter(QRegularExpression("^(SetHwChromaIndex|SetChroma|SetCorrectCoefPtr|"
                                                   "ResetSeamDataToValue)")),
              (QStringList{"SetHwChromaIndex(1)", "SetChroma(0)", "SetCorrectCoefPtr(0)"}));

    cali.moduleValid = false;
    receiver.cardType = {{0, 0x99}, {1, 0x99}};
    receiver.calls.clear();
    cali.calls.clear();
    messages.clear();
    panel->ActionSlots(100, 5);
    EXPECT_EQ(messages, QStringList{"设置成功。"});
    EXPECT_EQ(receiver.calls.filter("SetRcvCoefSource"),
              QStringList{"SetRcvCoefSource(0,-1,-1,0,1)"});
    EXPECT_EQ(panel->GetCorrectState(), 2);
    EXPECT_FALSE(panel->IsCoefFromModule());
    EXPECT_FALSE(cali.calls.contains("ResetSeamDataToValue(0,1)")) << "the source stayed";

    Project().SetDemoModeEnable(true);
    cali.pcSimulate = true;
    receiver.calls.clear();
    cali.calls.clear();
    messages.clear();
    waits.clear();
    panel->ActionSlots(100, 1);
    Project().SetDemoModeEnable(false);
    EXPECT_EQ(messages, QStringList{"设置成功。"});
    EXPECT_EQ(receiver.calls, QStringList{"SetSingleRcvCaliEnable(0,-1,-1,0,0)"});
    EXPECT_EQ(waits, QList<int>{200});
    EXPECT_TRUE(cali.calls.contains("SetEanblePCSimulate(0)"));
    EXPECT_EQ(panel->GetCorrectState(), 0);
}

// The multi view switches every selected sender and verifies over all of
// them; the same state again asks nothing; a sender offline stops the read.
TEST_F(SidePanelNormalTest, MultiViewSwitchesEverySelectedSender) {
    TwoSendersOfOneCabinet();
    ASSERT_NO_FATAL_FAILURE(OpenMultiView());
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    panel->ActionSlots(0);
    ASSERT_TRUE(Runtime().IsGotScreenInfo());
    ASSERT_EQ(panel->GetCorrectState(), 1);

    receiver.cardType = {{0, 0x99}, {1, 0x99}};
    receiver.calls.clear();
    messages.clear();
    // The bar's value at each wait.
    QList<int> shown;
    const auto climb = [&] {
        QList<int> tail;
        for (int k = waits.size() - 1; k >= 0 && waits[k] == 5; --k) tail.prepend(shown[k]);
        return tail;
    };
    blendline::SetWaitFn([&](int ms) {
        waits << ms;
        shown << (bars.isEmpty() || !bars.last() ? -1 : bars.last()->GetValue());
    });
    panel->ActionSlots(100, 4);
    EXPECT_EQ(messages, QStringList{"设置成功。"});
    EXPECT_EQ(receiver.calls.filter("SetSingleRcvCaliEnable"),
              (QStringList{"SetSingleRcvCaliEnable(0,-1,-1,1,2)",
                           "SetSingleRcvCaliEnable(1,-1,-1,1,2)"}));
    EXPECT_EQ(receiver.calls.filter("DetectPortReceiver"),
              QStringList{"DetectPortReceiver(-1,-1)"});
    EXPECT_EQ(panel->GetCorrectState(), 2);
    // After the first pass (80 to 82) the bar climbs by 1 every 5 ms to 82.
    ASSERT_FALSE(climb().isEmpty());
    EXPECT_EQ(climb().last(), 82);
    for (int k = 1; k < climb().size(); ++k) EXPECT_EQ(climb()[k], climb()[k - 1] + 1);
    // In demo mode nothing is walked or verified: from the senders' part
    // the bar climbs to 100.
    Project().SetDemoModeEnable(true);
    waits.clear();
    shown.clear();
    receiver.calls.clear();
    messages.clear();
    panel->ActionSlots(100, 2);
    Project().SetDemoModeEnable(false);
    EXPECT_EQ(messages, QStringList{"设置成功。"});
    EXPECT_TRUE(receiver.calls.filter("DetectPortReceiver").isEmpty());
    EXPECT_EQ(waits.count(200), 4);
    EXPECT_EQ(waits.count(70) + waits.count(10), 0);
    EXPECT_EQ(climb(), [] {
        QList<int> v;
        for (int i = 7; i <= 100; ++i) v << i;
        return v;
    }());
    EXPECT_EQ(panel->GetCorrectState(), 1);
    blendline::SetWaitFn([this](int ms) { waits << ms; });
    Project().SetDemoModeEnable(true);
    panel->ActionSlots(100, 4);
    Project().SetDemoModeEnable(false);
    ASSERT_EQ(panel->GetCorrectState(), 2);
    // One sender not switched: no success in four passes.
    receiver.cardType = {{0, 0x99}, {1, 0x77}};
    receiver.calls.clear();
    messages.clear();
    panel->ActionSlots(100, 1);
    EXPECT_EQ(messages, QStringList{"切换校正状态失败。"});
    EXPECT_EQ(receiver.calls.filter("DetectPortReceiver").size(), 4);
    EXPECT_EQ(panel->GetCorrectState(), 2);
    messages.clear();
    receiver.calls.clear();
    panel->ActionSlots(100, 4);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(receiver.calls.isEmpty());

    sender.offline << 1;
    panel->ActionSlots(0);
    EXPECT_EQ(messages, QStringList{"没有探测到主控2。"});
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    sender.offline.clear();
    // Its port areas unread, none known: told, no card asked.
    sender.unread[1] = ISenderLogic::kUnreadPortAreas;
    messages.clear();
    receiver.calls.clear();
    panel->ActionSlots(0);
    EXPECT_EQ(messages, QStringList{"未能读取主控2的全部信息，请重新探测。"});
    EXPECT_TRUE(receiver.calls.filter("DetectPortReceiver").isEmpty());
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    sender.unread.clear();
    receiver.cards.remove({1, 0});
    messages.clear();
    receiver.calls.clear();
    host.refreshes.clear();
    panel->ActionSlots(0);
    EXPECT_EQ(messages, QStringList{"主控2中没有探测到接收卡。"});
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    // Found right after the receiver detection: no module detection.
    EXPECT_TRUE(receiver.calls.filter("DetectModule").isEmpty());
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x4800u);
}

// Two senders switched from brightness to chroma correction: the first
// refuses the coefficient source, the second takes everything, and the cards
// then read chroma. The refusal is told and the panel keeps its state.
TEST_F(SidePanelNormalTest, MultiViewSwitchTellsAnEarlierSendersRefusal) {
    TwoSendersOfOneCabinet();
    ASSERT_NO_FATAL_FAILURE(OpenMultiView());
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    panel->ActionSlots(0);
    ASSERT_TRUE(Runtime().IsGotScreenInfo());
    ASSERT_EQ(panel->GetCorrectState(), 1);

    receiver.cardType = {{0, 0x99}, {1, 0x99}};
    receiver.sourceResults[0] = 0x80000008;
    receiver.calls.clear();
    messages.clear();
    panel->ActionSlots(100, 4);
    EXPECT_EQ(messages, QStringList{"切换校正状态失败。"});
    EXPECT_EQ(receiver.calls.filter("SetRcvCoefSource").size(), 2) << "every sender is asked";
    EXPECT_EQ(panel->GetCorrectState(), 1);
}

// Which groups a refresh shows: every group in the single view with seam
// picking, no module size in cabinet picking, only L0 and L1 in the multi
// view.
TEST_F(SidePanelNormalTest, RefreshShowsTheGroupsOfTheViewAndThePicking) {
    MakeScreen(2);
    const auto shown = [this] {
        QString s;
        for (int i = 0; i < CSidePanelNormalBlendlineDlg::GroupCount; ++i)
            s += panel->GetGroup(i)->isVisibleTo(panel) ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "11111111");
    Data().SetSelectByReceiver(true);
    panel->RefreshWindow();
    EXPECT_EQ(shown(), "11111011");
    Data().SetSelectByReceiver(false);
    Runtime().SetBlendlineSubDlg(enMultiProcessorsView);
    panel->RefreshWindow();
    EXPECT_EQ(shown(), "11000000");
    // The scroll area covers the panel; its column keeps the panel's width
    // less 20.
    parent->show();
    panel->resize(230, 600);
    auto* scroll = panel->findChild<CCustomScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->geometry(), QRect(0, 0, 230, 600));
    EXPECT_EQ(scroll->widget()->minimumWidth(), 210);
}

// The low-grey line shows while the correction is on (107 px group); a
// refresh without any detected card keeps the menu and the height as they
// were, even though chroma would now hide both.
TEST_F(SidePanelNormalTest, LowGreyLineAndMenuStayWithoutACard) {
    MakeScreen(2);
    cali.lowGreySupport = true;
    cali.lowGrey = 2;
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    ReadScreen();
    const auto items = [this] {
        QStringList t;
        for (QAction* a : panel->GetComboMenu(0)->actions())
            if (!a->isSeparator()) t << a->text() + (a->isChecked() ? "*" : "");
        return t;
    };
    const QStringList withLowGrey = {"不启用校正", "启用亮度校正（来自接收卡）*",
                                     "启用色度校正（来自接收卡）", "启用低灰校正*"};
    EXPECT_EQ(items(), withLowGrey);
    EXPECT_EQ(panel->GetGroup(1)->maximumHeight(), 107);
    EXPECT_TRUE(panel->GetLabel(1)->isVisibleTo(panel));

    cali.chroma = true;
    receiver.cards.clear();
    panel->RefreshWindow();
    EXPECT_EQ(items(), withLowGrey);
    EXPECT_EQ(panel->GetGroup(1)->maximumHeight(), 107);
    EXPECT_TRUE(panel->GetLabel(1)->isVisibleTo(panel));

    receiver.cards[{0, 0}] = 2;
    panel->RefreshWindow();
    EXPECT_EQ(items(), (QStringList{"不启用校正", "启用亮度校正（来自接收卡）*",
                                    "启用色度校正（来自接收卡）"}));
    EXPECT_EQ(panel->GetGroup(1)->maximumHeight(), 87);
    EXPECT_FALSE(panel->GetLabel(1)->isVisibleTo(panel));
}

// The read-back and save menus put the coefficients' own source first; the
// protection keeps the modules out of the save menu; the low-grey items need
// their support and no chroma ("-" a separator).
TEST_F(SidePanelNormalTest, ReadBackAndSaveMenusFollowTheSource) {
    const QString r0 = "从接收卡回读校正系数", r2 = "从接收卡回读低灰校正系数",
                  r1 = "从模组回读校正系数", r3 = "从模组回读低灰校正系数",
                  s0 = "保存校正系数到接收卡", s2 = "保存低灰校正系数到接收卡",
                  s1 = "保存校正系数到模组", s3 = "保存低灰校正系数到模组";
    const struct {
        bool fromModule, protect, moduleOk, support, chroma;
        QStringList read, save;
    } cases[] = {
        {false, true, true, true, false, {r0, r2, "-", r1, r3}, {s0, s2, "-"}},
        {false, false, true, true, false, {r0, r2, "-", r1, r3}, {s0, s2, "-", s1, s3}},
        {false, false, false, false, false, {r0}, {s0, "-"}},
        {true, true, true, true, false, {r1, r3, "-", r0, r2}, {s0, s2}},
        {true, false, true, true, false, {r1, r3, "-", r0, r2}, {s1, s3, "-", s0, s2}},
        {true, false, false, true, true, {r0}, {s0}},
    };
    MakeScreen(2);
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    questionAnswer = CMB_Yes;
    const auto texts = [](QMenu* menu) {
        QStringList t;
        for (QAction* a : menu->actions()) t << (a->isSeparator() ? QString("-") : a->text());
        return t;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1%2%3%4%5")
                         .arg(c.fromModule)
                         .arg(c.protect)
                         .arg(c.moduleOk)
                         .arg(c.support)
                         .arg(c.chroma)
                         .toStdString());
        receiver.fromModule = c.fromModule;
        cali.moduleValid = true;
        cali.lowGreySupport = false;
        cali.chroma = false;
        ReadScreen();
        if (!c.protect) panel->ActionSlots(100, 10);
        ASSERT_EQ(panel->IsCoefFromModule(), c.fromModule);
        ASSERT_EQ(panel->IsProtectModuleCoef(), c.protect);
        cali.moduleValid = c.moduleOk;
        cali.lowGreySupport = c.support;
        cali.chroma = c.chroma;
        panel->RefreshWindow();
        EXPECT_EQ(texts(panel->GetComboMenu(1)), c.read);
        EXPECT_EQ(texts(panel->GetComboMenu(2)), c.save);
        // The protection switch stays offered while the coefficients come
        // from the modules, even when the module data are not valid.
        EXPECT_EQ(texts(panel->GetComboMenu(0)).contains("禁止修改模组校正系数"),
                  c.fromModule || c.moduleOk);
    }
}

// What each state of the page lets act: after the screen read the read-back
// and reset-to lists (read-back not in demo mode, neither for a sender
// offline); in seam-repair mode the brightness, the module check, the reset
// and the save, the size boxes only in module mode.
TEST_F(SidePanelNormalTest, ControlsActByThePageState) {
    MakeScreen(2);
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    ReadScreen();
    const auto enabled = [this] {
        QString s;
        const QList<QWidget*> controls = {
            panel->GetCombo(1),        panel->GetCombo(3),      panel->GetSlider(),
            panel->GetBrightnessBox(), panel->GetModuleCheck(), panel->GetWidthBox(),
            panel->GetHeightBox(),     panel->GetResetButton(), panel->GetCombo(2)};
        for (QWidget* w : controls) s += w->isEnabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(enabled(), "110000000");
    panel->ActionSlots(101, 0);
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetButton(1)->isChecked());
    EXPECT_FALSE(panel->GetButton(2)->isChecked());
    Project().SetDemoModeEnable(true);
    panel->RefreshWindow();
    EXPECT_EQ(enabled(), "010000000");
    Project().SetDemoModeEnable(false);
    sender.offline << 0;
    panel->RefreshWindow();
    EXPECT_EQ(enabled(), "000000000");
    sender.offline.clear();

    InSeamMode();
    EXPECT_EQ(enabled(), "111110011");
    // The mode buttons show the mode once the coefficients are read back.
    EXPECT_FALSE(panel->GetButton(2)->isChecked());
    panel->ActionSlots(101, 0);
    panel->RefreshWindow();
    ASSERT_TRUE(panel->HasTiles());
    EXPECT_TRUE(panel->GetButton(2)->isChecked());
    EXPECT_FALSE(panel->GetButton(1)->isChecked());
    cali.moduleMode = true;
    panel->RefreshWindow();
    EXPECT_EQ(enabled(), "111111111");
    EXPECT_TRUE(panel->GetModuleCheck()->isChecked());
}

// A refresh puts the chosen module grid back; once the seam tools stop (the
// sender offline, or the screen information gone) it leaves seam-repair mode
// and drops the picking, seam or cabinets, redrawing the main view.
TEST_F(SidePanelNormalTest, RefreshReleasesTheSeamModeAndDropsThePicking) {
    MakeScreen(2);
    InSeamMode();
    panel->GetModuleCheck()->setChecked(true);
    cali.calls.clear();
    panel->RefreshWindow();
    EXPECT_EQ(cali.calls.filter("SetModuleMode"), QStringList{"SetModuleMode(1)"});

    cali.SetLine(true, 64, 0, 64);
    sender.offline << 0;
    cali.calls.clear();
    advanced.calls.clear();
    host.refreshes.clear();
    panel->RefreshWindow();
    EXPECT_EQ(advanced.calls.filter("BlendlineRelease"), QStringList{"BlendlineRelease(0)"});
    EXPECT_TRUE(cali.calls.contains("CancelAllSel(1)"));
    EXPECT_EQ(cali.CurLineGetLine(), nullptr);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4000u});

    sender.offline.clear();
    advanced.entered = true;
    Runtime().SetGotScreenInfo(false);
    advanced.calls.clear();
    panel->RefreshWindow();
    EXPECT_EQ(advanced.calls.filter("BlendlineRelease"), QStringList{"BlendlineRelease(0)"});

    Data().SetSelectByReceiver(true);
    Runtime().SelectAllRecvBySenderFlag(enBlendlineDlg);
    ASSERT_TRUE(Runtime().IsTileSelectedForBlendline(enBlendlineDlg));
    host.refreshes.clear();
    panel->RefreshWindow();
    EXPECT_FALSE(Runtime().IsTileSelectedForBlendline(enBlendlineDlg));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4000u});
    Data().SetSelectByReceiver(false);
}

// The mode and seam buttons, all active in seam-repair mode on a picked
// seam, turn grey on a locked page and without any sender.
TEST_F(SidePanelNormalTest, SeamButtonsGreyOnALockedPageOrWithoutSenders) {
    MakeScreen(2);
    InSeamMode();
    panel->ActionSlots(101, 0);
    cali.SetLine(true, 64, 0, 64);
    panel->RefreshWindow();
    const auto buttons = [this] {
        QString s;
        for (int i = 1; i <= 7; ++i) s += panel->GetButton(i)->isEnabled() ? '1' : '0';
        return s;
    };
    ASSERT_EQ(buttons(), "1111111");
    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, true);
    panel->RefreshWindow();
    EXPECT_EQ(buttons(), "0000000");
    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, false);
    panel->RefreshWindow();
    ASSERT_EQ(buttons(), "1111111");
    sender.senderCount = 0;
    panel->RefreshWindow();
    EXPECT_EQ(buttons().left(2), "00");
}

// The reset menu offers the selection that the picking mode has: the picked
// cabinets, or the current seam; resetting all seams always.
TEST_F(SidePanelNormalTest, ResetMenuOffersThePickedSelection) {
    MakeScreen(2);
    InSeamMode();
    const auto items = [this] {
        QStringList t;
        for (QAction* a : panel->GetResetMenu()->actions())
            t << (a->isSeparator() ? QString("-") : a->text());
        return t;
    };
    EXPECT_EQ(items(), QStringList{"重置所有缝隙"});
    EXPECT_EQ(panel->GetResetMenu()->styleSheet(), GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    cali.SetLine(true, 64, 0, 64);
    panel->RefreshWindow();
    EXPECT_EQ(items(), (QStringList{"重置选中缝隙", "-", "重置所有缝隙"}));
    Data().SetSelectByReceiver(true);
    panel->RefreshWindow();
    EXPECT_EQ(items(), QStringList{"重置所有缝隙"});
    Runtime().SelectAllRecvBySenderFlag(enBlendlineDlg);
    ASSERT_TRUE(Runtime().IsTileSelectedForBlendline(enBlendlineDlg));
    panel->RefreshWindow();
    EXPECT_EQ(items(), (QStringList{"重置选中箱体", "-", "重置所有缝隙"}));
    Data().SetSelectByReceiver(false);
}

// Page Up and Page Down on the panel step the brightness of the senders
// picked on the page by 5; the reset menu takes the reset button's width
// when the mouse moves over it.
TEST_F(SidePanelNormalTest, PageKeysStepTheBrightnessAndTheResetMenuFitsItsButton) {
    MakeScreen(2);
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    const struct { int key, sent; } cases[] = {{Qt::Key_PageUp, 55}, {Qt::Key_PageDown, 45}};
    for (const auto& c : cases) {
        sender.brightness = 50;
        sender.calls.clear();
        QTest::keyClick(panel, Qt::Key(c.key));
        EXPECT_EQ(sender.calls.filter("SetBrightness"),
                  QStringList{QString("SetBrightness([0],%1,1)").arg(c.sent)});
    }
    QToolButton* reset = panel->GetResetButton();
    reset->resize(150, 24);
    ASSERT_NE(reset->menu()->width(), 150);
    QHoverEvent hover(QEvent::HoverMove, QPointF(5, 5), QPointF(4, 4));
    QCoreApplication::sendEvent(reset, &hover);
    EXPECT_EQ(reset->menu()->minimumWidth(), 150);
    EXPECT_EQ(reset->menu()->maximumWidth(), 150);
}

}  // namespace
}  // namespace blendlinetest
