// The advanced soft-edge side panel: the correction state read with the
// screen information, the correction switch and its verification, the
// adjust buttons in cabinet selection, brightness and module size.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <QToolButton>
#include "CustomComboBox.h"
#include "InterfaceTexts.h"
#include "BlendlineFixture.h"
#include "BlendlineTreeDlg.h"
#include "CustomLabel.h"
#include "CustomProgressbar.h"
#include "SidePanelAdvanceBlendlineDlg.h"

namespace blendlinetest {
namespace {

class SidePanelAdvanceTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        ShowPages(false, true);
        parent = std::make_unique<QWidget>();
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar*) { ++bars; });
    }
    void TearDown() override {
        CCustomProgressbar::SetCreateHook(nullptr);
        panel = nullptr;
        parent.reset();
        CBlendlineFixture::TearDown();
    }
    // Processors whose port 0 holds a row of cabinets of 64 pixels, each
    // with a card whose control area matches it; all of them chosen.
    void MakeScreen(int processors, int cabinets) {
        for (int i = 0; i < processors; ++i) {
            CSender* s = AddSender(2);
            sender.ports[i] = 2;
            QList<QRect> areas;
            for (int c = 0; c < cabinets; ++c) {
                AddTile(s, 0, c * 64, 0, 64, 64, c);
                areas << QRect(c * 64, 0, 64, 64);
            }
            receiver.cards[{i, 0}] = cabinets;
            receiver.areas[{i, 0}] = areas;
        }
        sender.senderCount = processors;
        RememberNode(EnAllProcessorNode);
        tree = new CBlendlineTreeDlg(parent.get());
        tree->RefreshWindow();
        panel = new CSidePanelAdvanceBlendlineDlg(parent.get());
        panel->RefreshWindow();
    }
    // Seam mode on a screen whose information was read.
    void InSeamMode() {
        Runtime().SetGotScreenInfo(true);
        advanced.entered = true;
        panel->RefreshWindow();
        ASSERT_TRUE(advanced.entered);
    }
    void ReadScreen() {
        panel->ActionSlots(0);
        panel->RefreshWindow();
    }
    QStringList CheckedItems() {
        QStringList out;
        for (QAction* a : panel->GetCorrectMenu()->actions())
            if (a->isChecked()) out << a->text();
        return out;
    }
    int Count(const QStringList& calls, const QString& prefix) {
        int n = 0;
        for (const QString& c : calls) n += c.startsWith(prefix) ? 1 : 0;
        return n;
    }

    std::unique_ptr<QWidget> parent;
    CBlendlineTreeDlg* tree = nullptr;
    CSidePanelAdvanceBlendlineDlg* panel = nullptr;
    int bars = 0;
};

// Before any screen information: the correction state is unknown, the
// coefficients not from the modules, brightness 0 to 100 % and module sizes
// 8 to 1024; the thirteen buttons carry their texts.
TEST_F(SidePanelAdvanceTest, ANewPanelKnowsNoCorrectionState) {
    MakeScreen(1, 2);
    EXPECT_EQ(panel->GetCorrectState(), -1);
    EXPECT_FALSE(panel->IsCoefFromModule());
    EXPECT_EQ(panel->GetInfoLabel(0)->FullText(), "未知");
    EXPECT_EQ(panel->GetComboBox(0)->text(), "修改设置");
    EXPECT_EQ(panel->GetSlider()->minimum(), 0);
    EXPECT_EQ(panel->GetSlider()->maximum(), 100);
    EXPECT_EQ(panel->GetBrightnessBox()->minimum(), 0);
    EXPECT_EQ(panel->GetBrightnessBox()->maximum(), 100);
    EXPECT_EQ(panel->GetBrightnessBox()->decimals(), 0);
    EXPECT_EQ(panel->GetBrightnessBox()->singleStep(), 1);
    EXPECT_EQ(panel->GetBrightnessBox()->suffix(), "%");
    for (QSpinBox* box : {panel->GetWidthBox(), panel->GetHeightBox()}) {
        EXPECT_EQ(box->minimum(), 8);
        EXPECT_EQ(box->maximum(), 1024);
    }
    EXPECT_EQ(panel->GetModuleCheck()->text(), "显示模块");
    EXPECT_EQ(panel->GetResetButton()->text(), "重置");
    const char* texts[13] = {"获取屏幕信息", "开启",     "关闭",    "单层修缝", "多层修缝",
                             "正常模式",     "修缝模式", "0",       "-0.4%",    "-1%",
                             "+1%",          "+0.4%",    "保存系数"};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(panel->GetButton(i)->text(), texts[i]) << i;
    for (int i : {1, 2, 3, 4, 5, 6}) EXPECT_TRUE(panel->GetButton(i)->isCheckable()) << i;
    for (int i : {0, 7, 12}) EXPECT_FALSE(panel->GetButton(i)->isCheckable()) << i;
}

// A model with fixed backup whose backup port (port 1 + 2 ports = index 2)
// answers with a card: the read stops with the loop-backup message.
TEST_F(SidePanelAdvanceTest, CardsBehindABackupPortStopTheRead) {
    MakeScreen(1, 1);
    receiver.cards[{0, 2}] = 1;
    sender.fixedBackup = true;
    messages.clear();
    ReadScreen();
    EXPECT_EQ(messages, QStringList{"Processor 1(输出口1)的环路备份出现异常，请修复。"});
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    // Without fixed backup the same cards are no fault.
    sender.fixedBackup = false;
    messages.clear();
    ReadScreen();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(Runtime().IsGotScreenInfo());
}

TEST_F(SidePanelAdvanceTest, CardTypesGiveTheCorrectionStateAndTheCheckedItem) {
    struct SCase {
        QMap<int, int> types;
        bool fromModule;
        QString text;
        QStringList checked;
    };
    const QList<SCase> cases = {
        {{{0, 0x77}, {1, 0x99}}, false, "校正状态不一致", {}},
        {{{0, 0x77}, {1, 0x77}}, false, "亮度校正（来自接收卡）", {"启用亮度校正（来自接收卡）"}},
        {{{0, 0x99}, {1, 0x99}}, true, "色度校正（来自模组）", {}},
        {{{0, 0}, {1, 5}}, false, "不启用校正", {"不启用校正"}},
    };
    MakeScreen(1, 2);
    for (const SCase& c : cases) {
        receiver.cardType = c.types;
        receiver.fromModule = c.fromModule;
        messages.clear();
        ReadScreen();
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        EXPECT_TRUE(Runtime().IsGotScreenInfo());
        EXPECT_EQ(panel->GetInfoLabel(0)->FullText(), c.text);
        // Without module data the module items are not offered.
        EXPECT_EQ(panel->GetCorrectMenu()->actions().size(), 3);
        EXPECT_EQ(CheckedItems(), c.checked) << c.text.toStdString();
    }
}

TEST_F(SidePanelAdvanceTest, ChoosingTheActiveCorrectionSucceedsWithoutTheCards) {
    MakeScreen(1, 2);
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    ReadScreen();
    ASSERT_EQ(panel->GetCorrectState(), 1);
    receiver.calls.clear();
    cali.calls.clear();
    messages.clear();
    panel->ActionSlots(100, 2);
    EXPECT_EQ(messages, QStringList{"设置成功。"});
    EXPECT_TRUE(receiver.calls.isEmpty()) << receiver.calls.join("|").toStdString();
    EXPECT_TRUE(cali.calls.contains("SetHwChromaIndex(1)"));
    EXPECT_TRUE(cali.calls.contains("SetChroma(0)"));
}

// The verification reads the cards' types after the switch: only the
// target's type on every card is a success.
TEST_F(SidePanelAdvanceTest, CorrectionSwitchSucceedsOnlyWhenEveryCardReadsTheTarget) {
    struct SCase {
        QMap<int, int> verified;
        bool success;
    };
    const QList<SCase> cases = {
        {{{0, 0x77}, {1, 0x77}}, true},
        {{{0, 0x77}, {1, 0x99}}, false},  // mixed
        {{{0, 0x55}, {1, 0x55}}, false},  // a type of no known state
        {{{0, 0x99}, {1, 0x99}}, false},  // another state
    };
    MakeScreen(1, 2);
    for (const SCase& c : cases) {
        receiver.cardType = {{0, 0}, {1, 0}};
        ReadScreen();
        ASSERT_EQ(panel->GetCorrectState(), 0);
        receiver.cardType = c.verified;
        receiver.calls.clear();
        messages.clear();
        waits.clear();
        panel->ActionSlots(100, 2);
        EXPECT_TRUE(receiver.calls.contains("SetSingleRcvCaliEnable(0,-1,-1,1,1)"));
        EXPECT_TRUE(receiver.calls.contains("SetRcvCoefSource(0,-1,-1,0,1)"));
        EXPECT_EQ(messages, QStringList{c.success ? "设置成功。" : "切换校正状态失败。"});
        EXPECT_EQ(panel->GetCorrectState(), c.success ? 1 : 0);
        EXPECT_EQ(Count(receiver.calls, "DetectPortReceiver(0,-1)"), c.success ? 1 : 4);
        // Two 200 ms pauses, the 100 steps of 70 ms, then per failed look
        // the 100 steps of 10 ms.
        EXPECT_EQ(waits.count(200), 2);
        EXPECT_EQ(waits.count(70), 100);
        EXPECT_EQ(waits.count(10), c.success ? 0 : 400);
    }
}

// Switching the correction off: PC simulation off first; a card that
// refuses ends it with the failure and the state kept; otherwise one pause
// per processor and the short wait, without a coefficient source.
TEST_F(SidePanelAdvanceTest, SwitchingTheCorrectionOffStopsAtARefusalAndWaitsTheShortSteps) {
    MakeScreen(1, 2);
    receiver.cardType = {{0, 0x77}, {1, 0x77}};
    ReadScreen();
    ASSERT_EQ(panel->GetCorrectState(), 1);
    cali.pcSimulate = true;
    receiver.caliResult = 0xE0830001;
    receiver.calls.clear();
    cali.calls.clear();
    messages.clear();
    panel->ActionSlots(100, 1);
    EXPECT_TRUE(cali.calls.contains("SetEanblePCSimulate(0)"));
    EXPECT_EQ(receiver.calls, QStringList{"SetSingleRcvCaliEnable(0,-1,-1,0,0)"});
    EXPECT_EQ(messages, QStringList{"切换校正状态失败。"});
    EXPECT_EQ(panel->GetCorrectState(), 1) << "kept after a failure";

    receiver.caliResult = 0;
    receiver.cardType = {{0, 0}, {1, 0}};
    receiver.calls.clear();
    messages.clear();
    waits.clear();
    panel->ActionSlots(100, 1);
    EXPECT_EQ(messages, QStringList{"设置成功。"});
    EXPECT_EQ(panel->GetCorrectState(), 0);
    EXPECT_EQ(Count(receiver.calls, "SetRcvCoefSource"), 0);
    EXPECT_EQ(waits.count(200), 1);
    EXPECT_EQ(waits.count(10), 100);
    EXPECT_EQ(waits.count(70), 0);
}

TEST_F(SidePanelAdvanceTest, ZeroInCabinetSelectionShowsProgressAboveFiveCabinets) {
    for (int n : {5, 6}) {
        SCOPED_TRACE(n);
        TearDown();
        SetUp();
        MakeScreen(1, n);
        Data().m_bSelectByReceiver = true;
        CTileSet* set = Project().GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
        for (int t = 0; t < set->GetCount(); ++t)
            set->GetTile(t)->SetSelected(true, enBlendlineDlg, -1);
        InSeamMode();
        bars = 0;
        advanced.calls.clear();
        panel->ActionSlots(7);
        EXPECT_EQ(bars, n > 5 ? 1 : 0);
        ASSERT_FALSE(advanced.calls.isEmpty());
        EXPECT_EQ(advanced.calls.first(),
                  QString("ModifySelectRcvBlendlineBorder(0,1,0,%1)").arg(n > 5 ? "bar" : "null"));
        EXPECT_TRUE(advanced.calls.contains("UpdateEdgeDataShow(1)"));
        ASSERT_FALSE(host.refreshes.isEmpty());
        EXPECT_EQ(host.refreshes.last().mask, 0x84000u);
        EXPECT_TRUE(host.refreshes.last().partial);
        EXPECT_TRUE(host.refreshes.last().relayed);
    }
}

TEST_F(SidePanelAdvanceTest, SliderSendsWhileMovedAndSavesOnRelease) {
    MakeScreen(2, 1);
    sender.calls.clear();
    InSeamMode();
    // The refresh writes the controls without sending anything.
    EXPECT_TRUE(sender.calls.isEmpty()) << sender.calls.join("|").toStdString();
    EXPECT_EQ(panel->GetSlider()->value(), 50);
    panel->GetSlider()->setValue(70);
    EXPECT_EQ(sender.calls, QStringList{"SetBrightness([0,1],70,0)"});
    EXPECT_EQ(panel->GetBrightnessBox()->value(), 70);
    emit panel->GetSlider()->sliderReleased();
    EXPECT_EQ(sender.calls.last(), "SetBrightness([0,1],70,1)");
    EXPECT_EQ(sender.calls.size(), 2);
}

TEST_F(SidePanelAdvanceTest, MultiLevelSeamsSetTheLevelBrightnessOfEveryProcessor) {
    MakeScreen(3, 1);
    advanced.multi = true;
    advanced.level = 1;
    // Only the first processor is chosen.
    RememberNode(EnProcessorNode, 0);
    tree->RefreshWindow();
    panel->RefreshWindow();
    InSeamMode();
    ASSERT_FALSE(Runtime().IsSenderSelected(enBlendlineDlg, 1));
    EXPECT_EQ(panel->GetBrightnessBox()->maximum(), 255);
    EXPECT_TRUE(panel->GetBrightnessBox()->suffix().isEmpty());
    EXPECT_EQ(panel->GetBrightnessBox()->value(), 200);
    advanced.calls.clear();
    panel->GetBrightnessBox()->setValue(128);
    EXPECT_EQ(advanced.calls,
              (QStringList{"SetMultiSeamBright(0,1,128)", "SetMultiSeamBright(1,1,128)",
                           "SetMultiSeamBright(2,1,128)"}));
    EXPECT_TRUE(sender.calls.isEmpty());
}

// The levels of the menu and the chosen one read "Level 2", one text in
// English, "层级2" in Chinese.
TEST_F(SidePanelAdvanceTest, LevelsReadAsOneTextInEitherLanguage) {
    MakeScreen(1, 1);
    advanced.multi = true;
    advanced.level = 1;
    for (bool english : {false, true}) {
        std::unique_ptr<fenxtest::CEnglishInterface> language;
        if (english) {
            language = std::make_unique<fenxtest::CEnglishInterface>();
            ASSERT_TRUE(language->Loaded());
        }
        InSeamMode();
        QStringList levels;
        for (const QAction* a : panel->GetLayerMenu()->actions()) levels << a->text();
        const QString level = english ? "Level %1" : QStringLiteral("层级%1");
        EXPECT_EQ(levels, (QStringList{level.arg(1), level.arg(2), level.arg(3)}));
        EXPECT_EQ(panel->GetComboBox(1)->text(), level.arg(2));
    }
}

TEST_F(SidePanelAdvanceTest, ModuleWidthBelowEightIsNotApplied) {
    MakeScreen(1, 1);
    cali.moduleMode = true;
    InSeamMode();
    QSpinBox* w = panel->GetWidthBox();
    ASSERT_TRUE(w->isEnabled());
    cali.calls.clear();
    w->selectAll();
    QTest::keyClicks(w, "5");
    EXPECT_FALSE(cali.calls.join("|").contains("SetModuleSize"))
        << cali.calls.join("|").toStdString();
    w->selectAll();
    QTest::keyClicks(w, "12");
    EXPECT_TRUE(cali.calls.contains("SetModuleSize(12x64,1)"))
        << cali.calls.join("|").toStdString();
    EXPECT_TRUE(cali.calls.contains("CancelAllSel(1)"));
    EXPECT_EQ(host.refreshes.last().mask, 0x5000u);
}

// The refresh derives every control from the screen information, the lock,
// the seam mode and the picking mode.
TEST_F(SidePanelAdvanceTest, RefreshFollowsTheScreenInformationAndSeamMode) {
    MakeScreen(1, 2);
    auto enabled = [this](std::initializer_list<int> buttons) {
        QString out;
        for (int i : buttons) out += panel->GetButton(i)->isEnabled() ? "1" : "0";
        return out.toStdString();
    };
    // Not read yet: only the screen-information button works.
    EXPECT_EQ(enabled({0, 1, 2, 5, 6, 12}), "100000");
    EXPECT_FALSE(panel->GetButton(5)->isChecked());
    EXPECT_FALSE(panel->GetSlider()->isEnabled());

    // Read, seam mode off: normal mode checked, seam mode not.
    Runtime().SetGotScreenInfo(true);
    panel->RefreshWindow();
    EXPECT_EQ(enabled({0, 1, 2, 5, 6, 12}), "111110");
    EXPECT_TRUE(panel->GetButton(5)->isChecked());
    EXPECT_FALSE(panel->GetButton(6)->isChecked());
    EXPECT_FALSE(panel->GetModuleCheck()->isEnabled());

    // Seam mode: seam mode checked, slider, save and the module check box
    // on; the size boxes only with module mode on.
    InSeamMode();
    EXPECT_TRUE(panel->GetButton(6)->isChecked());
    EXPECT_FALSE(panel->GetButton(5)->isChecked());
    EXPECT_TRUE(panel->GetSlider()->isEnabled());
    EXPECT_TRUE(panel->GetButton(12)->isEnabled());
    EXPECT_TRUE(panel->GetModuleCheck()->isEnabled());
    EXPECT_FALSE(panel->GetWidthBox()->isEnabled());
    cali.moduleMode = true;
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetWidthBox()->isEnabled());
    EXPECT_TRUE(panel->GetHeightBox()->isEnabled());

    // The module size is a matter of seam picking only.
    EXPECT_FALSE(panel->GetSectionLabel(6)->isHidden());
    Data().m_bSelectByReceiver = true;
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetSectionLabel(6)->isHidden());
    Data().m_bSelectByReceiver = false;

    // Seam mode with the chosen processor gone offline is left.
    sender.offline << 0;
    advanced.calls.clear();
    panel->RefreshWindow();
    EXPECT_TRUE(advanced.calls.contains("BlendlineRelease(0)"));
    EXPECT_FALSE(advanced.entered);
    EXPECT_EQ(enabled({0, 1, 2, 5, 6, 12}), "100000");
    sender.offline.clear();

    // A locked page: not even the screen-information button.
    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, true);
    panel->RefreshWindow();
    EXPECT_EQ(enabled({0, 1, 2, 5, 6}), "00000");
}

// The layer chooser names the current level when it exists: level 3 of 3
// (index 2) does, index 3 does not.
TEST_F(SidePanelAdvanceTest, LayerChooserNamesOnlyAnExistingLevel) {
    MakeScreen(1, 1);
    advanced.multi = true;
    advanced.level = 2;
    InSeamMode();
    EXPECT_EQ(panel->GetComboBox(1)->text(), QStringLiteral("层级3"));
    advanced.level = 3;
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetComboBox(1)->text(), QStringLiteral("请选择层级"));
    EXPECT_EQ(panel->GetSlider()->maximum(), 255);
}

// The screen information: a lone offline choice is named at once, an offline
// one among several after the progress opens; no card gives one of two
// texts by the detection's code; the view is fitted on the first success
// only, and the connection is read back only without cabinets.
TEST_F(SidePanelAdvanceTest, ScreenInformationFailuresAndTheOneFit) {
    MakeScreen(2, 1);
    Project().SetCurrentSender(1);
    RememberNode(EnProcessorNode, 1);
    tree->RefreshWindow();
    sender.offline << 1;
    messages.clear();
    bars = 0;
    ReadScreen();
    EXPECT_EQ(messages, QStringList{"没有探测到指定的主控。"});
    EXPECT_EQ(bars, 0);

    RememberNode(EnAllProcessorNode);
    tree->RefreshWindow();
    messages.clear();
    host.refreshes.clear();
    ReadScreen();
    EXPECT_EQ(messages, QStringList{"没有探测到主控2。"});
    EXPECT_EQ(bars, 1);
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    EXPECT_EQ(host.refreshes.first().mask, 0x4800u);
    sender.offline.clear();

    for (uint32_t detect : {0xE0831222u, 0xE0830001u}) {
        receiver.cards[{0, 0}] = 0;
        receiver.cards[{1, 0}] = 0;
        receiver.detect = detect;
        messages.clear();
        ReadScreen();
        EXPECT_EQ(messages,
                  QStringList{detect == 0xE0831222u ? "没有探测到指定的主控。"
                                                    : "当前选择的主控中没有探测到接收卡。"});
    }
    receiver.cards[{0, 0}] = 1;
    receiver.cards[{1, 0}] = 1;
    receiver.detect = 0;

    messages.clear();
    ReadScreen();
    ASSERT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    ASSERT_TRUE(Runtime().IsGotScreenInfo());
    EXPECT_EQ(Count(receiver.calls, "ReadbackConnection"), 0);
    host.refreshes.clear();
    ReadScreen();
    EXPECT_FALSE(host.Masks().contains(0x9000u));
}

// Choosing other processors drops the seam, the cached seam switch and the
// screen information.
TEST_F(SidePanelAdvanceTest, OtherProcessorsDropTheSeamState) {
    MakeScreen(2, 1);
    ReadScreen();
    ASSERT_TRUE(Runtime().IsGotScreenInfo());
    receiver.seamEnable = true;
    cali.calls.clear();
    RememberNode(EnProcessorNode, 0);
    tree->RefreshWindow();
    panel->RefreshWindow();
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    EXPECT_FALSE(receiver.GetBlendlineEnable());
    EXPECT_TRUE(cali.calls.contains("CurLineToNull"));
}

// Seam correction goes to every chosen processor with cards; a refusal
// stops it silently before the cached flag moves. The flag is then read
// back from the first card of the first port with cards.
TEST_F(SidePanelAdvanceTest, SeamCorrectionSwitchStopsAtARefusal) {
    MakeScreen(2, 1);
    ReadScreen();
    receiver.seamEnable = false;
    receiver.calls.clear();
    panel->ActionSlots(1);
    EXPECT_EQ(Count(receiver.calls, "SetSingleRcvBlendlineEnable("), 2);
    EXPECT_TRUE(receiver.calls.contains("SetBlendlineEnable(1)"));
    EXPECT_TRUE(receiver.calls.contains("RcvSingleGetBlendlineEnable(0,0,0)"));
    // Cards on port 1 only: the read-back takes port 1's first card.
    receiver.cards[{0, 0}] = 0;
    receiver.cards[{0, 1}] = 1;
    receiver.calls.clear();
    panel->ActionSlots(1);
    EXPECT_TRUE(receiver.calls.contains("RcvSingleGetBlendlineEnable(0,1,0)"))
        << receiver.calls.join("|").toStdString();
    receiver.blendResult = 0xE0830001;
    receiver.calls.clear();
    messages.clear();
    panel->ActionSlots(2);
    EXPECT_EQ(receiver.calls, QStringList{"SetSingleRcvBlendlineEnable(0,-1,-1,0)"});
    EXPECT_TRUE(messages.isEmpty());
}

// Seam mode needs receiving cards; entering it marks the normal soft-edge
// state and refreshes the preview.
TEST_F(SidePanelAdvanceTest, SeamModeNeedsCardsAndMarksTheState) {
    MakeScreen(1, 1);
    ReadScreen();
    receiver.cards[{0, 0}] = 0;
    messages.clear();
    panel->ActionSlots(6);
    EXPECT_EQ(messages, QStringList{"没有探测到接收卡。"});
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    EXPECT_FALSE(advanced.entered);
    receiver.cards[{0, 0}] = 1;
    cali.calls.clear();
    host.refreshes.clear();
    panel->ActionSlots(6);
    EXPECT_TRUE(advanced.entered);
    EXPECT_TRUE(cali.calls.contains("NormalBlendlineFlagAdd(2)"));
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.first().mask, 0x85800u);
    EXPECT_TRUE(host.refreshes.first().relayed);
}

// The adjust buttons on a seam: "0" sets it and is relayed, the steps add
// their percent; a save marks the edits unmodified.
TEST_F(SidePanelAdvanceTest, AdjustAndSaveOnASeam) {
    MakeScreen(1, 2);
    InSeamMode();
    struct SCase {
        int action;
        const char* call;
        bool relayed;
    };
    const SCase cases[] = {{7, "CurEdgeValueSet(0)", true},
                           {8, "EdgeValudAddPercent(-0.4,0)", false},
                           {11, "EdgeValudAddPercent(0.4,0)", false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.action);
        cali.calls.clear();
        host.refreshes.clear();
        panel->ActionSlots(c.action);
        EXPECT_TRUE(cali.calls.contains(c.call)) << cali.calls.join("|").toStdString();
        ASSERT_EQ(host.refreshes.size(), 1);
        EXPECT_EQ(host.refreshes[0].mask, 0x84000u);
        EXPECT_TRUE(host.refreshes[0].partial);
        EXPECT_EQ(host.refreshes[0].relayed, c.relayed);
    }
    cali.calls.clear();
    messages.clear();
    panel->ActionSlots(12);
    EXPECT_EQ(messages, QStringList{"保存成功。"});
    EXPECT_TRUE(cali.calls.contains("SetDataModified(0)"));
}

// "重置所有缝隙" on a seam asks in the panel; Yes clears the edits and resets
// every card without a second question, No changes nothing.
TEST_F(SidePanelAdvanceTest, ResetAllSeamsAsksOnce) {
    MakeScreen(1, 1);
    InSeamMode();
    for (StandardButton answer : {CMB_No, CMB_Yes}) {
        questionAnswer = answer;
        advanced.calls.clear();
        cali.calls.clear();
        messages.clear();
        panel->ActionSlots(505, 3);
        EXPECT_EQ(messages, QStringList{"重置后数据将不可恢复，是否继续？"});
        EXPECT_EQ(advanced.calls.contains("ResetBlendline(-1,-1,-1,0)"), answer == CMB_Yes);
        EXPECT_EQ(cali.calls.contains("ResetAllData"), answer == CMB_Yes);
    }
}

// Single or multi-level seams: the pressed one shows checked. A switch to
// coefficients from the modules without module data takes the cards'.
TEST_F(SidePanelAdvanceTest, SeamLevelsAndTheModuleSourceWithoutModules) {
    MakeScreen(1, 1);
    advanced.multi = true;
    InSeamMode();
    panel->ActionSlots(4);
    EXPECT_TRUE(panel->GetButton(4)->isChecked());
    EXPECT_FALSE(panel->GetButton(3)->isChecked());
    panel->ActionSlots(3);
    EXPECT_TRUE(panel->GetButton(3)->isChecked());

    cali.moduleValid = false;
    receiver.calls.clear();
    panel->ActionSlots(100, 3);
    EXPECT_TRUE(receiver.calls.contains("SetRcvCoefSource(0,-1,-1,0,1)"))
        << receiver.calls.join("|").toStdString();
}

}  // namespace
}  // namespace blendlinetest
