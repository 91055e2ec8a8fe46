// The picture adjustment dialog: stored values shown per sender class, the
// hue's quarter steps, what is queued and the delayed save.
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "CustomFont.h"
#include "CustomSpinBox.h"
#include "FeedstageTestEnv.h"
#include "SetTableauDlg.h"
#include "StyleSheetDefine.h"

// Checks the picture adjustment dialog from the stored project values through its boxes and
// sliders to the items it queues. A test stores values for sender 0, opens the dialog, which loads
// them for the current sender, changes a control and drains the queue to see what was sent. The
// store has to come before the dialog is built, because values are read on opening. The two sender
// classes keep their numbers in different units, so the same four rows are tested with both.
// Saving is a separate queued item that follows the last change after a delay.
class FeedstagePictureTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        // The dialog takes no sender argument and works on the project's current sender, so this
        // must be set before a dialog is opened.
        GetProjectData()->SetCurrentSender(0);
    }
    // Stores the sender's values as the project keeps them.
    void Stored(bool processor, bool enable, int hue, int sat, int bright, int contrast) {
        // The fake's class flag and the project's device class describe the same sender and are
        // changed together, so that the dialog and the sending side agree on the units.
        sender.v = processor;
        CSender* s = GetProjectData()->GetSender(0);
        s->SetDeviceClass(processor ? 4 : 2);
        s->SetPicAdjEnable(enable);
        s->SetHueValue(hue);
        s->SetSatuValue(sat);
        s->SetBrightCompValue(bright);
        s->SetContrastValue(contrast);
    }
    static QList<double> Shown(const CSetTableauDlg& d) {
        QList<double> v;
        // The rows run hue, saturation, brightness, contrast, which is the order of the expected
        // lists.
        for (int i = 0; i < 4; ++i) v << d.SpinBox(CSetTableauDlg::ERow(i))->value();
        return v;
    }
    // Returns only the picture adjustments, in queue order. kinds, if given, gets the type of each
    // item, other kinds included, and is appended to, so a caller that uses it twice clears it in
    // between.
    QList<SHwPictureAdjust> Adjusts(QList<SDataToSend> items, QList<int>* kinds = nullptr) {
        QList<SHwPictureAdjust> out;
        for (const SDataToSend& i : items) {
            if (kinds) *kinds << i.type;
            if (const auto* p = i.Get<SSendPictureAdj>()) out << p->adjust;
        }
        return out;
    }
};

TEST_F(FeedstagePictureTest, ProcessorShowsStoredValuesWithoutEnableBox) {
    // Processor units: hue 1280 / 1024 is 1.25, saturation 12000 / 100 is 120, brightness stays 5
    // and contrast 9000 / 100 is 90. The hue slider counts quarter steps, so 1.25 stands at 5.
    Stored(true, true, 1280, 12000, 5, 9000);
    CSetTableauDlg dlg;
    EXPECT_EQ(dlg.size(), QSize(500, 250));
    EXPECT_EQ(dlg.windowTitle(), "画面调整");
    EXPECT_TRUE(dlg.EnableBox()->isHidden());
    EXPECT_EQ(Shown(dlg), (QList<double>{1.25, 120, 5, 90}));
    EXPECT_EQ(dlg.Slider(CSetTableauDlg::eHue)->value(), 5);
    EXPECT_EQ(dlg.Slider(CSetTableauDlg::eSaturation)->value(), 120);
    EXPECT_TRUE(dlg.Slider(CSetTableauDlg::eHue)->isEnabled());
    EXPECT_TRUE(Drain().isEmpty()) << "loading sends nothing";

    // Saturation and contrast go out as shown on a processor.
    dlg.SpinBox(CSetTableauDlg::eContrast)->setValue(80);
    const QList<SHwPictureAdjust> sent = Adjusts(Drain());
    // One change queues one item, and it carries all four values, not just the contrast that was
    // edited.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FLOAT_EQ(sent[0].saturation, 120.0f);
    EXPECT_FLOAT_EQ(sent[0].contrast, 80.0f);
    EXPECT_FLOAT_EQ(sent[0].hue, 1.25f);
    EXPECT_EQ(sent[0].brightComp, 5);
}

TEST_F(FeedstagePictureTest, OtherSenderScalesSaturationAndContrast) {
    // Units of the other class: hue is (2500 - 3000) / 100 = -5, brightness is 40 - 30 = 10, and
    // saturation and contrast are shown as stored. The hue slider stands at -5 / 0.25 = -20.
    Stored(false, true, 2500, 80, 40, 100);
    CSetTableauDlg dlg;
    EXPECT_FALSE(dlg.EnableBox()->isHidden());
    EXPECT_TRUE(dlg.EnableBox()->isChecked());
    EXPECT_EQ(Shown(dlg), (QList<double>{-5, 80, 10, 100}));
    EXPECT_EQ(dlg.Slider(CSetTableauDlg::eHue)->value(), -20);

    dlg.Slider(CSetTableauDlg::eBrightComp)->setValue(12);
    const QList<SHwPictureAdjust> sent = Adjusts(Drain());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].bEnable, 1);
    EXPECT_FLOAT_EQ(sent[0].hue, -5.0f);
    // This class is sent saturation and contrast as fractions, so the 80 shown goes out as 0.8 and
    // 100 as 1.0. A processor gets the shown numbers unchanged.
    EXPECT_FLOAT_EQ(sent[0].saturation, 0.8f);
    EXPECT_EQ(sent[0].brightComp, 12);
    EXPECT_FLOAT_EQ(sent[0].contrast, 1.0f);
}

TEST_F(FeedstagePictureTest, HueOffQuarterStepIsRefused) {
    Stored(true, true, 1280, 10000, 0, 10000);
    CSetTableauDlg dlg;
    CCustomSpinBox* hue = dlg.SpinBox(CSetTableauDlg::eHue);
    ASSERT_EQ(dlg.Slider(CSetTableauDlg::eHue)->value(), 5);
    // 1.3 holds 5.2 quarter steps, cut to 5, and the slider already stands at 5. It does not move,
    // so nothing writes a proper value back: the box keeps 1.3, is marked as wrong and nothing is
    // queued.
    hue->setValue(1.3);
    EXPECT_EQ(dlg.Slider(CSetTableauDlg::eHue)->value(), 5);
    EXPECT_DOUBLE_EQ(hue->value(), 1.3);
    EXPECT_EQ(hue->styleSheet(),
              GetFontStyleSheet(g_doubleSpinBoxErrorStyle, "QDoubleSpinBox", 12));
    EXPECT_EQ(hue->toolTip(), "输入数字只能是0.25的倍数");
    EXPECT_TRUE(Drain().isEmpty());

    // With the slider elsewhere, 1.3 moves it to 5, which writes back 1.25.
    hue->setValue(2.0);
    // Throws away what the step to 2.0 queued, so that the check below sees only the results of
    // typing 1.3.
    Drain();
    hue->setValue(1.3);
    EXPECT_EQ(dlg.Slider(CSetTableauDlg::eHue)->value(), 5);
    EXPECT_DOUBLE_EQ(hue->value(), 1.25);
    EXPECT_EQ(hue->styleSheet(), GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
    EXPECT_TRUE(hue->toolTip().isEmpty());
    const QList<SHwPictureAdjust> sent = Adjusts(Drain());
    ASSERT_FALSE(sent.isEmpty());
    // Whatever number of items the change queues, none of them may carry the 1.3 that was typed.
    for (const SHwPictureAdjust& a : sent) EXPECT_FLOAT_EQ(a.hue, 1.25f);
}

TEST_F(FeedstagePictureTest, SaveRunsFiftyMillisecondsAfterTheLastChange) {
    // 3000 and 30 are the neutral hue and brightness of this class, so only the saturation differs
    // in the items below.
    Stored(false, true, 3000, 100, 30, 100);
    CSetTableauDlg dlg;
    dlg.SpinBox(CSetTableauDlg::eSaturation)->setValue(90);
    EXPECT_TRUE(dlg.SaveTimer()->isActive());
    EXPECT_EQ(dlg.SaveTimer()->interval(), 50);
    EXPECT_TRUE(dlg.SaveTimer()->isSingleShot());
    EXPECT_TRUE(dlg.IsPending());
    dlg.SpinBox(CSetTableauDlg::eSaturation)->setValue(95);
    // Each edit has queued its own adjustment at once. Only the save waits for the timer.
    ASSERT_EQ(data->GetDataToSendCount(), 2);

    // The save drops what is queued but the newest, queues the last values
    // again and asks the sender to store them.
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.IsPending(), 2000);
    QList<int> kinds;
    const QList<SHwPictureAdjust> sent = Adjusts(Drain(), &kinds);
    // Of the two edits the one with 0.90 is dropped and the one with 0.95 stays. The save adds the
    // last values once more and then the request to store them, which must come after the values
    // it stores.
    EXPECT_EQ(kinds, (QList<int>{SDataToSend::kPictureAdj, SDataToSend::kPictureAdj,
                                 SDataToSend::kSaveParam}));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_FLOAT_EQ(sent[1].saturation, 0.95f);
    // With no change pending, a direct call queues neither values nor a save.
    dlg.SaveData();
    EXPECT_TRUE(Drain().isEmpty()) << "nothing pending, nothing saved";
}

TEST_F(FeedstagePictureTest, ClosedBeforeTheDelayKeepsTheChangeWithoutSave) {
    Stored(false, true, 3000, 100, 30, 100);
    {
        CSetTableauDlg dlg;
        // The dialog is destroyed at the end of this block, while its 50 ms timer is still
        // running.
        dlg.SpinBox(CSetTableauDlg::eContrast)->setValue(150);
    }
    // 80 ms is longer than the delay, so a save that survived the dialog would have been queued by
    // now.
    QTest::qWait(80);
    QList<int> kinds;
    const QList<SHwPictureAdjust> sent = Adjusts(Drain(), &kinds);
    // The adjustment was queued by the edit itself and outlives the dialog. Only the save is lost
    // with the timer.
    EXPECT_EQ(kinds, (QList<int>{SDataToSend::kPictureAdj}));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FLOAT_EQ(sent[0].contrast, 1.5f);
}

TEST_F(FeedstagePictureTest, RestoreAndEnable) {
    // All four values start away from neutral: hue 2, saturation 60, brightness 5 and contrast
    // 150. A row that is not restored would therefore show up.
    Stored(false, true, 3200, 60, 35, 150);
    CSetTableauDlg dlg;
    dlg.show();
    QTest::mouseClick(dlg.RestoreButton(), Qt::LeftButton);
    QList<int> kinds;
    QList<SHwPictureAdjust> sent = Adjusts(Drain(), &kinds);
    ASSERT_FALSE(sent.isEmpty());
    // The queue is read straight after the click, so restoring asks for the save itself and does
    // not leave it to the delay.
    EXPECT_EQ(kinds.last(), SDataToSend::kSaveParam);
    EXPECT_FLOAT_EQ(sent.last().hue, 0.0f);
    EXPECT_FLOAT_EQ(sent.last().saturation, 1.0f);
    EXPECT_EQ(sent.last().brightComp, 0);
    EXPECT_FLOAT_EQ(sent.last().contrast, 1.0f);

    QTest::mouseClick(dlg.EnableBox(), Qt::LeftButton);
    EXPECT_FALSE(dlg.EnableBox()->isChecked());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(dlg.Slider(CSetTableauDlg::ERow(i))->isEnabled()) << i;
        EXPECT_FALSE(dlg.SpinBox(CSetTableauDlg::ERow(i))->isEnabled()) << i;
    }
    EXPECT_FALSE(dlg.RestoreButton()->isEnabled());
    // Adjusts appends to the list, so the kinds of the restore have to go first.
    kinds.clear();
    sent = Adjusts(Drain(), &kinds);
    // Switching the adjustment off is sent and saved at once as well, with the values in the same
    // item as the cleared enable flag.
    EXPECT_EQ(kinds, (QList<int>{SDataToSend::kPictureAdj, SDataToSend::kSaveParam}));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].bEnable, 0);

    // A disabled adjustment opens with its controls disabled.
    Stored(false, false, 3000, 100, 30, 100);
    // The first dialog has loaded its values already, so a second one is needed to see the stored
    // disabled state.
    CSetTableauDlg off;
    EXPECT_FALSE(off.Slider(CSetTableauDlg::eHue)->isEnabled());
    EXPECT_FALSE(off.RestoreButton()->isEnabled());
}

// A processor's saturation and contrast are stored in hundredths and shown
// by integer division: 12099 is 120, never 121.
TEST_F(FeedstagePictureTest, ProcessorHundredthsAreCutNotRounded) {
    // Saturation 99 is shown as 0, 9999 as 99 and 20099 as 200. Hue is divided by 1024 and keeps
    // its sign, so -1280 gives -1.25 and slider -5, and 30720 gives 30 and slider 120.
    const struct {
        int hue, sat, bright, contrast;
        QList<double> shown;
        int hueSlider;
    } cases[] = {
        {1280, 12099, -30, 9999, {1.25, 120, -30, 99}, 5},
        {-1280, 99, 30, 20099, {-1.25, 0, 30, 200}, -5},
        {30720, 20000, 0, 0, {30, 200, 0, 0}, 120},
    };
    for (const auto& c : cases) {
        Stored(true, true, c.hue, c.sat, c.bright, c.contrast);
        CSetTableauDlg dlg;
        EXPECT_EQ(Shown(dlg), c.shown) << c.sat;
        EXPECT_EQ(dlg.Slider(CSetTableauDlg::eHue)->value(), c.hueSlider) << c.hue;
        EXPECT_EQ(dlg.Slider(CSetTableauDlg::eContrast)->value(), int(c.shown[3])) << c.contrast;
    }
}

// The quarter-step check holds for negative hues too.
TEST_F(FeedstagePictureTest, NegativeHuesAreCheckedInQuarterSteps) {
    Stored(true, true, 0, 10000, 0, 10000);
    CSetTableauDlg dlg;
    CCustomSpinBox* hue = dlg.SpinBox(CSetTableauDlg::eHue);
    // Slider steps are quarters, so -5 is sent as -1.25.
    dlg.Slider(CSetTableauDlg::eHue)->setValue(-5);
    QList<SHwPictureAdjust> sent = Adjusts(Drain());
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_FLOAT_EQ(sent.last().hue, -1.25f);
    hue->setValue(-1.3);  // the slider stays at -5: refused
    EXPECT_EQ(hue->toolTip(), "输入数字只能是0.25的倍数");
    EXPECT_TRUE(Drain().isEmpty());
    // -30 is a whole number of quarter steps, so it is accepted, and the mark left by the refused
    // value is removed.
    hue->setValue(-30);
    sent = Adjusts(Drain());
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_FLOAT_EQ(sent.last().hue, -30.0f);
    EXPECT_TRUE(hue->toolTip().isEmpty());
}

// A typed hue moves its slider to the quarter steps it holds, cut toward 0
// (1.15 holds 4.6 of them), and the slider writes that step back.
TEST_F(FeedstagePictureTest, TypedHueMovesTheSliderToItsWholeQuarterSteps) {
    // 2.2 holds 8.8 steps and becomes 8, which is 2.0. -0.7 holds -2.8 and becomes -2, which is
    // -0.5; rounding down would have given -3.
    const struct {
        double typed;
        int slider;
        float sent;
    } cases[] = {{1.15, 4, 1.0f}, {-1.15, -4, -1.0f}, {2.2, 8, 2.0f}, {-0.7, -2, -0.5f}};
    for (const auto& c : cases) {
        // Each case opens a new dialog with the slider at 0. Every typed value then moves the
        // slider, which is what triggers the write-back.
        Stored(true, true, 0, 10000, 0, 10000);
        CSetTableauDlg dlg;
        CCustomSpinBox* hue = dlg.SpinBox(CSetTableauDlg::eHue);
        hue->setValue(c.typed);
        EXPECT_EQ(dlg.Slider(CSetTableauDlg::eHue)->value(), c.slider) << c.typed;
        EXPECT_DOUBLE_EQ(hue->value(), c.sent) << c.typed;
        const QList<SHwPictureAdjust> sent = Adjusts(Drain());
        ASSERT_FALSE(sent.isEmpty()) << c.typed;
        // The last item counts, since the write-back may queue another one after the typed value.
        EXPECT_FLOAT_EQ(sent.last().hue, c.sent) << c.typed;
    }
}
