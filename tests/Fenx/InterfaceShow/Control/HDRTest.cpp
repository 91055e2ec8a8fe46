// The HDR page and the custom luminance dialog offscreen: the two layouts,
// the buttons each sender model shows, the codes the buttons send and to
// which senders, and what a refresh shows and sends.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "ColourFakes.h"
#include "ConfigData.h"
#include "CustomBrightDlg.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "HDRWidget.h"

using namespace controltest;

namespace {

// Every test here starts with three HDR-capable senders and only sender 1 selected, so sender 1 is
// the one whose values the page shows while it is online. The page is made last, once the tree and
// the selection it depends on exist.
class HDR : public CColourFixture {
protected:
    void SetUp() override {
        CColourFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            Add();
            colour.At(i).flags = {"IsSupportHDR"};
        }
        MakeTree();
        SelectSenders({1});
        page = new CHDRWidget(parent.get());
    }
    // The flag alone changes nothing on the page. A test has to call RefreshWindow() afterwards
    // for the layout to follow.
    void Exact(int i) { colour.At(i).flags << "IsSupportExactColor"; }
    CHDRWidget* page = nullptr;
};

TEST_F(HDR, LayoutFollowsTheSenderKind) {
    // Kind 1 (exact colour): 480 by 290, the calibration box, HLG.
    Exact(1);
    page->RefreshWindow();
    EXPECT_EQ(page->LayoutKind(), 0);
    EXPECT_EQ(page->size(), QSize(480, 290));
    // isHidden() is asked rather than isVisible() because the page is never shown here: a child of
    // an unshown parent is not visible whatever its own state, while isHidden() still tells
    // whether the child itself was hidden.
    EXPECT_FALSE(page->CalibrationBox()->isHidden());
    EXPECT_FALSE(page->ModeButton(3)->isHidden());
    EXPECT_TRUE(page->ConversionButton(0)->isHidden());
    EXPECT_TRUE(page->Separator()->isHidden());
    // Model 73 has no HLG button.
    colour.At(1).type = 73;
    page->RefreshWindow();
    EXPECT_TRUE(page->ModeButton(3)->isHidden());
    // Any other kind: 660 by 250 with the conversion buttons, never HLG.
    colour.At(1).flags.remove("IsSupportExactColor");
    // The model moves off 73 as well, so the HLG button staying hidden below is due to the layout
    // and not to the model rule just tested.
    colour.At(1).type = 35;
    page->RefreshWindow();
    EXPECT_EQ(page->LayoutKind(), 1);
    EXPECT_EQ(page->size(), QSize(660, 250));
    EXPECT_TRUE(page->ModeButton(3)->isHidden());
    EXPECT_TRUE(page->CalibrationBox()->isHidden());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(page->ConversionButton(i)->isHidden());
    EXPECT_FALSE(page->ConversionLabel()->isHidden());
}

TEST_F(HDR, SetHDRModeChoosesTheLayout) {
    page->SetHDRMode(HDR_LABEL_EXACT_COLOR);
    EXPECT_EQ(page->LayoutKind(), 0);
    EXPECT_EQ(page->size(), QSize(480, 290));
    EXPECT_FALSE(page->CalibrationBox()->isHidden());
    for (EHDRLabel other : {HDR_LABEL_NONE, HDR_LABEL_NEW_BOARD, HDR_LABEL_OLD_BOARD}) {
        page->SetHDRMode(other);
        EXPECT_EQ(page->LayoutKind(), 1) << other;
        EXPECT_EQ(page->size(), QSize(660, 250)) << other;
    }
}

TEST_F(HDR, HDR10HiddenForOldMainBoards) {
    for (uint32_t model : {17u, 36u}) {
        // The pass before leaves sender 1 in the list, so it is emptied first. Each model is then
        // seen both ways: without the entry HDR10 is hidden, with it the button is back after a
        // refresh.
        feedstage.newMainBoard.clear();
        colour.At(1).type = model;
        page->RefreshWindow();
        EXPECT_TRUE(page->ModeButton(2)->isHidden()) << model;
        feedstage.newMainBoard << 1;
        page->RefreshWindow();
        EXPECT_FALSE(page->ModeButton(2)->isHidden()) << model;
    }
}

TEST_F(HDR, StatusReadBackChecksItsButton) {
    Exact(1);
    // Status and button number are not the same thing: 5 belongs to button 3, while 3 and 4 have
    // no button and fall back to button 0. The warning goes with every button except the first.
    const struct {
        uint8_t status;
        int button;
        bool warning;
    } cases[] = {{0, 0, false}, {1, 1, true},  {2, 2, true},
                 {3, 0, false}, {4, 0, false}, {5, 3, true}};
    for (const auto& k : cases) {
        colour.C(1).hdrStatus = k.status;
        page->RefreshWindow();
        // The cast to int matters for the failure text, since a uint8_t would be streamed as a
        // character.
        EXPECT_TRUE(page->ModeButton(k.button)->isChecked()) << int(k.status);
        EXPECT_EQ(!page->ExactColorWarning()->isHidden(), k.warning) << int(k.status);
    }
    EXPECT_EQ(page->ModeButton(0)->text(), "关闭");
}

TEST_F(HDR, ButtonsSendTheirCodesToTheTargets) {
    Exact(1);
    SelectSenders({1, 2});
    page->RefreshWindow();
    // Calls() hands over the log and empties it, so this drops whatever the refresh sent and
    // leaves only the clicks to compare.
    Calls();
    // Button 3 sends 5, the same code that the status read-back maps to it. The warning follows
    // each click directly, with no refresh in between.
    page->ModeButton(3)->click();
    page->ModeButton(0)->click();
    EXPECT_TRUE(page->ExactColorWarning()->isHidden());
    page->ModeButton(1)->click();
    EXPECT_FALSE(page->ExactColorWarning()->isHidden());
    EXPECT_EQ(Calls(), QStringList({"SetHDRState([1,2],5,1)", "SetHDRState([1,2],0,1)",
                                    "SetHDRState([1,2],1,1)"}));
    // The all-senders node: no list, count -1.
    Select({Node(EnAllProcessorNode, 0)});
    // The conversion buttons exist only in the layout for other kinds, so the flag has to go
    // before one of them can be clicked.
    colour.At(1).flags.remove("IsSupportExactColor");
    page->RefreshWindow();
    Calls();
    page->ConversionButton(2)->click();
    page->ModeButton(2)->click();
    EXPECT_EQ(Calls(),
              QStringList({"SetHDRColorSpaceTransModeState(all,2,1)", "SetHDRState(all,2,1)"}));
}

TEST_F(HDR, RefreshSendsAChangedCalibrationSwitchToTheTargets) {
    Exact(1);
    SelectSenders({1, 2});
    // The switch is set on the project's sender, behind the page's back. The refresh ticks the box
    // from sender 1, and that change goes to both selected senders.
    Project().GetSender(1)->SetHDRDynamicCali(true);
    page->RefreshWindow();
    EXPECT_TRUE(page->CalibrationBox()->isChecked());
    EXPECT_FALSE(page->CalibrationWarning()->isHidden());
    EXPECT_EQ(Calls(), QStringList({"SetHDRDynamicCali([1,2],1,1)"}));
    page->RefreshWindow();
    EXPECT_TRUE(Calls().isEmpty()) << "an unchanged box sends nothing";
    Project().GetSender(1)->SetHDRDynamicCali(false);
    page->RefreshWindow();
    EXPECT_TRUE(page->CalibrationWarning()->isHidden());
    EXPECT_EQ(Calls(), QStringList({"SetHDRDynamicCali([1,2],0,1)"}));
    // The user's click is sent.
    page->CalibrationBox()->click();
    EXPECT_EQ(Calls(), QStringList({"SetHDRDynamicCali([1,2],1,1)"}));
    EXPECT_FALSE(page->CalibrationWarning()->isHidden());
    page->CalibrationBox()->click();
    EXPECT_EQ(Calls(), QStringList({"SetHDRDynamicCali([1,2],0,1)"}));
    EXPECT_TRUE(page->CalibrationWarning()->isHidden());
}

// The conversion of the project's sender checks its button; a video
// processor (device class 4) reports -1, which checks the first.
TEST_F(HDR, ConversionReadBackAndTheSenderShown) {
    Project().GetSender(1)->SetColorSpaceTransMode(ETrasSpaceMode(2));
    page->RefreshWindow();
    EXPECT_TRUE(page->ConversionButton(2)->isChecked());
    Project().GetSender(1)->SetDeviceClass(4);
    page->RefreshWindow();
    EXPECT_TRUE(page->ConversionButton(0)->isChecked());
    // No online selected sender: the page shows sender 0.
    colour.C(0).hdrStatus = 2;
    // Sender 1 was the only one selected, so no selected sender is online now. It was given no HDR
    // status here, so button 2 can only come from sender 0.
    colour.At(1).online = false;
    page->RefreshWindow();
    EXPECT_TRUE(page->ModeButton(2)->isChecked());
}

TEST_F(HDR, LockedPageDisablesTheButtonsButShowsTheValues) {
    colour.C(1).hdrStatus = 2;
    // The lock is set before the refresh, because the refresh is what carries it over to the
    // buttons.
    GetConfigData()->SetInterfaceReadOnly(GetRuntimeData()->GetCurInterfaceDlg(), true);
    page->RefreshWindow();
    EXPECT_TRUE(page->ModeButton(2)->isChecked());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(page->ModeButton(i)->isEnabled());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(page->ConversionButton(i)->isEnabled());
    EXPECT_FALSE(page->CalibrationBox()->isEnabled());
}

TEST(CustomBrightDlg, ClampsThePresetAndCancelGivesZero) {
    CCustomBrightDlg dlg(nullptr);
    EXPECT_EQ(dlg.size(), QSize(250, 95));
    EXPECT_EQ(dlg.windowTitle(), "自定义亮度");
    const struct {
        int preset, shown;
    } cases[] = {{12000, 9999}, {10000, 9999}, {9999, 9999}, {-5, 0}, {-1, 0}, {750, 750}};
    // The dialog is reused for all presets, so each one also has to replace the value left by the
    // one before. 10000 is the first value cut to 9999, and -1 the first raised to 0.
    for (const auto& k : cases) {
        dlg.SetValue(k.preset);
        EXPECT_EQ(dlg.GetValue(), k.shown) << k.preset;
    }
    // exec() blocks in its own event loop, so the click has to be queued beforehand. The zero
    // timer fires once that loop runs; without it exec() would never return.
    QTimer::singleShot(0, &dlg, [&] { dlg.CancelButton()->click(); });
    EXPECT_EQ(dlg.exec(), 0);
    QTimer::singleShot(0, &dlg, [&] { dlg.OkButton()->click(); });
    EXPECT_EQ(dlg.exec(), int(QDialog::Accepted));
}

}  // namespace
