// The advanced dialogs offscreen against the fake sender logic: peak
// brightness, virtual pixel and VSync multiplication, each opened through
// its one function, what they read and what each choice sends.
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "ConfigData.h"
#include "ControlFixture.h"
#include "CustomComboBox.h"
#include "CustomSpinBox.h"
#include "PeakBrightnessDlg.h"
#include "VSyncMultiFreqDlg.h"
#include "VirtualPixDlg.h"

using namespace controltest;

namespace {

// Starts each advanced dialog test with two senders, both selected, so a request to the selection
// is logged with the target list [0,1]. Tests shape the fake through `sender` before building a
// dialog, then compare the logged requests as whole lists, so an extra, missing or reordered send
// fails.
class Advanced : public CControlFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, because the senders, the tree and the selection all build
        // on it. The selection goes last, as it picks from the senders added here.
        CControlFixture::SetUp();
        AnswerBoxesAndFileDialogs();
        AddSender();
        AddSender();
        MakeTree();
        SelectSenders({0, 1});
    }
    // The sends, without the reads.
    QStringList Sends() const { return sender.calls; }
    // Gives nullptr both for a box without a menu and for an index past the end, since
    // QList::value returns a default there. The tests trigger the result unchecked, so they must
    // pass an index that the menu has.
    static QAction* Entry(CCustomComboBox* box, int i) {
        QMenu* menu = box->findChild<QMenu*>();
        return menu ? menu->actions().value(i) : nullptr;
    }
    // The entry a box shows as chosen, or -1.
    static int Checked(CCustomComboBox* box) {
        QMenu* menu = box->findChild<QMenu*>();
        // The menu test sits in the loop condition, so a box without a menu falls through to -1,
        // the same answer as a menu with nothing checked.
        for (int i = 0; menu && i < menu->actions().size(); ++i)
            if (menu->actions()[i]->isChecked()) return i;
        return -1;
    }
    // Texts in menu order, or an empty list when the box has no menu. Order matters to the
    // callers, because they use the position as the choice number.
    static QStringList Entries(CCustomComboBox* box) {
        QStringList out;
        if (QMenu* menu = box->findChild<QMenu*>())
            for (QAction* a : menu->actions()) out << a->text();
        return out;
    }
};

// ---- peak brightness ----

TEST(PeakBrightnessByte, ThreeFiveFixedPoint) {
    // The sign is dropped and the whole part wraps within the byte: -2.59 gives 2 x 32 + 19 = 83,
    // and 9 gives 288, which less 256 is 32.
    struct SCase {
        float x;
        uint8_t byte;
    };
    // Worked by hand: n << 5 plus the rounded fraction x 32. 0.59 x 32 = 18.88 and
    // 1/64 x 32 = 0.5 round up, so a truncating conversion is told apart.
    for (const SCase& c : {SCase{8 / 16.f, 16}, SCase{16 / 16.f, 32}, SCase{3 / 16.f, 6},
                           SCase{0.f, 0}, SCase{1.7f, 54}, SCase{-1.7f, 54}, SCase{9.f, 32},
                           SCase{0.59f, 19}, SCase{1 / 64.f, 1}, SCase{-2.59f, 83}})
        EXPECT_EQ(CPeakBrightnessDlg::SetFloatToBYTE(c.x, 3, 5), c.byte) << c.x;
    // With no fraction bits the fraction is cut, not rounded into the whole part: 2.6 gives 2, not
    // 3.
    EXPECT_EQ(CPeakBrightnessDlg::SetFloatToBYTE(2.6f, 3, 0), 2);
}

// Strength is shown in sixteenths and sent in the 3.5 format, which doubles it: 16 goes out as 32
// and 8 as 16.
TEST_F(Advanced, PeakBrightnessOpensWithoutSendingAndSendsEachChange) {
    // Only the peak switch is supported here. The contrast box is therefore hidden, yet it still
    // takes its checked state from the record, and that state goes out with each strength.
    sender.At(0).flags = {"IsSupportDynamicBrightness"};
    sender.peak.bEnable = 1;
    sender.peak.bSharpen = 1;
    sender.peak.strength = 5;
    CPeakBrightnessDlg dlg(parent.get());
    EXPECT_TRUE(Sends().isEmpty());
    EXPECT_EQ(dlg.windowTitle(), "图像动态调整");
    EXPECT_EQ(dlg.width(), 386);
    EXPECT_FALSE(dlg.PeakBox()->isHidden());
    EXPECT_TRUE(dlg.ContrastBox()->isHidden());
    EXPECT_TRUE(dlg.PeakBox()->isChecked());
    EXPECT_TRUE(dlg.ContrastBox()->isChecked());
    EXPECT_EQ(dlg.Slider()->value(), 5);
    EXPECT_EQ(dlg.SpinBox()->value(), 5.0);
    // Slider and spin box follow each other, but the list below holds one request per change, so
    // updating the partner must not send a second one.
    dlg.Slider()->setValue(16);
    EXPECT_EQ(dlg.SpinBox()->value(), 16.0);
    // The default is a fixed 8, not the 5 the dialog opened with.
    dlg.DefaultButton()->click();
    EXPECT_EQ(dlg.Slider()->value(), 8);
    EXPECT_EQ(Sends(), (QStringList{"SetDynamicBrightnessSharpen([0,1],1,32,0)",
                                    "SetDynamicBrightnessSharpen([0,1],1,16,0)"}));
    sender.calls.clear();
    // The fake's record does not follow a request, and the dialog reads it back after a switch.
    // The state the sender is to report must therefore be set before the click.
    sender.peak.bEnable = 0;
    dlg.PeakBox()->setChecked(false);
    EXPECT_EQ(Sends(), (QStringList{"SetDynamicBrightnessEnabled([0,1],0,0)"}));
    // A refused switch springs back to what the sender reports.
    sender.calls.clear();
    // bEnable is still 0 in the record, so this request counts as refused and the read-back
    // unchecks the box.
    dlg.PeakBox()->setChecked(true);
    EXPECT_FALSE(dlg.PeakBox()->isChecked());
}

// With no selected sender online the dialog reads sender -1, not sender 0:
// sender 0's support does not show the peak switch.
TEST_F(Advanced, PeakBrightnessWithNoSelectedSenderOnlineReadsNone) {
    // Sender 0 claims both supports, so reading it by mistake would show both boxes and fail the
    // checks below.
    sender.At(0).flags = {"IsSupportDynamicBrightness", "IsSupportSharpenAdjust"};
    sender.At(0).online = false;
    sender.At(1).online = false;
    CPeakBrightnessDlg dlg(parent.get());
    EXPECT_TRUE(dlg.PeakBox()->isHidden());
    EXPECT_TRUE(dlg.ContrastBox()->isHidden());
    EXPECT_TRUE(sender.asked.contains("IsSupportDynamicBrightness(-1)"))
        << sender.asked.join(",").toStdString();
    EXPECT_FALSE(sender.asked.contains("IsSupportDynamicBrightness(0)"));
}

// The strength record carries the contrast switch, not the peak switch.
TEST_F(Advanced, PeakBrightnessRecordCarriesTheContrastSwitch) {
    // Peak is on while contrast starts off, so the first value after the target list tells which
    // of the two switches was sent.
    sender.peak.bEnable = 1;
    sender.peak.strength = 4;
    CPeakBrightnessDlg dlg(parent.get());
    ASSERT_TRUE(dlg.PeakBox()->isChecked());
    // Set ahead of the toggle, as the dialog takes the switch back from the record. The unchanged
    // strength 4 goes out as 8, and the later 2 as 4.
    sender.peak.bSharpen = 1;
    dlg.ContrastBox()->setChecked(true);
    dlg.SpinBox()->setValue(2);
    sender.peak.bSharpen = 0;
    dlg.ContrastBox()->setChecked(false);
    EXPECT_EQ(Sends(), (QStringList{"SetDynamicBrightnessSharpen([0,1],1,8,0)",
                                    "SetDynamicBrightnessSharpen([0,1],1,4,0)",
                                    "SetDynamicBrightnessSharpen([0,1],0,4,0)"}));
}

// A sender without the record: both switches off and strength 0 at first,
// and what the user set is kept while the record stays unreadable.
TEST_F(Advanced, PeakBrightnessWithoutRecordStartsOffAndKeepsValues) {
    sender.At(0).flags = {"IsSupportSharpenAdjust"};
    // The record holds non-zero values but cannot be read, so a 7 or a checked box below would
    // mean that the dialog used it regardless.
    sender.peakReadable = false;
    sender.peak.bEnable = 1;
    sender.peak.bSharpen = 1;
    sender.peak.strength = 7;
    CPeakBrightnessDlg dlg(parent.get());
    EXPECT_TRUE(dlg.PeakBox()->isHidden());
    EXPECT_FALSE(dlg.ContrastBox()->isHidden());
    EXPECT_FALSE(dlg.PeakBox()->isChecked());
    EXPECT_FALSE(dlg.ContrastBox()->isChecked());
    EXPECT_EQ(dlg.Slider()->value(), 0);
    EXPECT_EQ(dlg.SpinBox()->value(), 0.0);
    EXPECT_TRUE(Sends().isEmpty());
    dlg.SpinBox()->setValue(4);
    // With no record to read back, the switch stays where it was put, and the request repeats the
    // strength entered before: 4, sent as 8.
    dlg.ContrastBox()->setChecked(true);
    EXPECT_TRUE(dlg.ContrastBox()->isChecked());
    EXPECT_EQ(dlg.Slider()->value(), 4);
    EXPECT_EQ(Sends(), (QStringList{"SetDynamicBrightnessSharpen([0,1],0,8,0)",
                                    "SetDynamicBrightnessSharpen([0,1],1,8,0)"}));
}

// Saving depends on the selection: single senders get only the store request, while the
// all-processors node first gets the shown values again.
TEST_F(Advanced, PeakBrightnessSave) {
    sender.peak.strength = 3;
    {
        CPeakBrightnessDlg dlg(parent.get());
        dlg.SaveButton()->click();
        // Single senders: only the store request, then the dialog closes.
        EXPECT_EQ(Sends(), (QStringList{"SaveParamToSenders(100,101)"}));
        EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    }
    sender.calls.clear();
    // For all processors the strength request ends in 1, where live changes end in 0. Strength 3
    // goes out as 6, and the store request comes last, after the values it is to keep.
    Select({Node(EnAllProcessorNode, 0)});
    {
        CPeakBrightnessDlg dlg(parent.get());
        dlg.SaveButton()->click();
        EXPECT_EQ(Sends(), (QStringList{"SetDynamicBrightnessEnabled(all,0,0)",
                                        "SetDynamicBrightnessSharpen(all,0,6,1)",
                                        "SaveParamToSenders(100,101)"}));
    }
    // Nothing selected, or nothing online: no send, the dialog stays open.
    for (bool none : {true, false}) {
        sender.calls.clear();
        // The first pass has senders online but none selected. The second selects only sender 1,
        // which is offline, while sender 0 stays online, so an online sender outside the selection
        // must not be enough. That pass runs last because the offline state persists.
        if (none) {
            SelectSenders({0});
            Select({});
        } else {
            SelectSenders({1});
            sender.At(1).online = false;
        }
        CPeakBrightnessDlg dlg(parent.get());
        dlg.SaveButton()->click();
        EXPECT_TRUE(Sends().isEmpty()) << none;
        EXPECT_NE(dlg.result(), int(QDialog::Accepted)) << none;
    }
}

TEST_F(Advanced, EachDialogOpensThroughItsFunction) {
    QStringList titles;
    // The runner stands in for the modal loop: it notes the title and returns at once, so the Open
    // calls below do not wait for a user.
    control::SetDialogRunner([&titles](QDialog* d) {
        titles << d->windowTitle();
        return int(QDialog::Rejected);
    });
    CPeakBrightnessDlg::Open(parent.get());
    CVirtualPixDlg::Open(parent.get());
    CVSyncMultiFreqDlg::Open(parent.get());
    EXPECT_EQ(titles, (QStringList{"图像动态调整", "虚拟像素", "倍频"}));
    // Each Open must also destroy its dialog; one left behind would still be a child of the parent
    // widget.
    EXPECT_TRUE(parent->findChildren<QDialog*>().isEmpty());
}

// ---- virtual pixel ----

TEST_F(Advanced, VirtualPixelSizesAndMenus) {
    struct SCase {
        int extend;
        QStringList states;
    };
    // Each extension level appends one entry and leaves the earlier ones in place, so an entry's
    // position can serve as its state number: 3x is 2 and 0.75x is 3.
    for (const SCase& c : {SCase{0, {"关闭", "4x"}}, SCase{1, {"关闭", "4x", "3x"}},
                           SCase{2, {"关闭", "4x", "3x", "0.75x"}}}) {
        sender.vpExtend = uint8_t(c.extend);
        CVirtualPixDlg dlg(parent.get());
        EXPECT_EQ(Entries(dlg.StateBox()), c.states) << c.extend;
        EXPECT_EQ(dlg.size(), QSize(250, 120)) << c.extend;
        EXPECT_TRUE(dlg.RowBox()->isHidden());
    }
    // Offset support alone adds the row and column boxes and raises the height from 120 to 220.
    sender.At(0).flags = {"IsSupportVirtualPixOffset"};
    CVirtualPixDlg dlg(parent.get());
    EXPECT_EQ(dlg.size(), QSize(250, 220));
    EXPECT_FALSE(dlg.RowBox()->isHidden());
    EXPECT_EQ(Entries(dlg.WiringBox()), (QStringList{"左右", "上下"}));
    EXPECT_EQ(Entries(dlg.ColumnBox()), (QStringList{"不偏移", "向左偏移"}));
    // No detection answers the offsets: their labels say they are the project's.
    for (QLabel* l : {dlg.RowLabel(), dlg.ColumnLabel()})
        EXPECT_EQ(l->toolTip(), "设备不报告虚拟像素偏移，显示的是工程中保存的值。");
}

// One space after each label in Chinese (2052), none in another language.
TEST_F(Advanced, VirtualPixelLabelsTakeASpaceInChinese) {
    for (bool chinese : {true, false}) {
        // Set before the dialog is built, since the label texts are checked straight after
        // construction.
        GetConfigData()->SetLanguage(chinese ? enLanguageChinese : enLanguageEnglish);
        CVirtualPixDlg dlg(parent.get());
        const QString space = chinese ? " " : "";
        EXPECT_EQ(dlg.RowLabel()->text(), "行" + space) << chinese;
        EXPECT_EQ(dlg.ColumnLabel()->text(), "列" + space) << chinese;
    }
}

// Opening shows the first sender's values without sending them to every
// target; each choice sends its record at once.
TEST_F(Advanced, VirtualPixelOpensSilentlyAndSendsChoices) {
    sender.At(0).flags = {"IsSupportVirtualPixOffset", "IsSupportVirtualPixTrace"};
    sender.vpState = 1;
    sender.vpTrace = 1;
    sender.vpRow = true;
    // Level 2 is needed for the 0.75x entry that is triggered further down as number 3.
    sender.vpExtend = 2;
    CVirtualPixDlg dlg(parent.get());
    EXPECT_TRUE(Sends().isEmpty());
    EXPECT_EQ(Checked(dlg.StateBox()), 1);
    EXPECT_EQ(Checked(dlg.WiringBox()), 1);
    EXPECT_EQ(Checked(dlg.RowBox()), 1);
    EXPECT_EQ(Checked(dlg.ColumnBox()), 0);
    // A space after each label in Chinese.
    EXPECT_EQ(dlg.RowLabel()->text(), GetConfigData()->GetLanguageType() == 2052 ? "行 " : "行");
    EXPECT_TRUE(dlg.RowBox()->isEnabled());
    // The request carries both offsets, so the row value 1 read at opening goes out along with the
    // new column value 1.
    Entry(dlg.ColumnBox(), 1)->trigger();
    EXPECT_EQ(Sends(), (QStringList{"SetVirtualPixOffset([0,1],1,1,1)"}));
    sender.calls.clear();
    // Off disables the offset and wiring boxes but keeps their values: the request still carries
    // wiring 1, and so does the next one with state 3.
    Entry(dlg.StateBox(), 0)->trigger();
    EXPECT_FALSE(dlg.RowBox()->isEnabled());
    EXPECT_FALSE(dlg.ColumnLabel()->isEnabled());
    EXPECT_FALSE(dlg.WiringBox()->isEnabled());
    Entry(dlg.StateBox(), 3)->trigger();
    EXPECT_TRUE(dlg.RowBox()->isEnabled());
    EXPECT_TRUE(dlg.WiringBox()->isEnabled());
    Entry(dlg.WiringBox(), 0)->trigger();
    EXPECT_EQ(Sends(), (QStringList{"SetVirtualPix([0,1],0,1,1)", "SetVirtualPix([0,1],3,1,1)",
                                    "SetVirtualPix([0,1],3,0,1)"}));
    // All processors: a null list with -1.
    sender.calls.clear();
    // The selection changes while the dialog is open, so the targets must be looked up at each
    // send, not kept from the opening.
    Select({Node(EnAllProcessorNode, 0)});
    // Row becomes 0 while column keeps the 1 chosen earlier. The unknown choice after it must add
    // no request.
    dlg.DealCheckSlots(0);
    dlg.DealButtonSlots(9);  // no such choice
    EXPECT_EQ(Sends(), (QStringList{"SetVirtualPixOffset(all,0,1,1)"}));
}

// A state the menu does not offer (0.75x at extension level 0) leaves the
// state box without a choice and sends nothing; the others still show.
TEST_F(Advanced, VirtualPixelStateWithoutEntryLeavesNoChoice) {
    sender.At(0).flags = {"IsSupportVirtualPixOffset"};
    // State 3 would be the fourth entry, but level 0 offers only two. The dialog must keep the
    // number itself, as the wiring request below sends it again.
    sender.vpState = 3;
    sender.vpTrace = 1;
    sender.vpExtend = 0;
    CVirtualPixDlg dlg(parent.get());
    EXPECT_EQ(Entries(dlg.StateBox()), (QStringList{"关闭", "4x"}));
    EXPECT_EQ(Checked(dlg.StateBox()), -1);
    EXPECT_EQ(Checked(dlg.WiringBox()), 1);
    // The boxes are enabled because the state is not 0, not because an entry is checked.
    EXPECT_TRUE(dlg.RowBox()->isEnabled()) << "the state read is not off";
    EXPECT_TRUE(Sends().isEmpty());
    // A wiring choice carries the state as read.
    Entry(dlg.WiringBox(), 0)->trigger();
    EXPECT_EQ(Sends(), QStringList{"SetVirtualPix([0,1],3,0,1)"});
}

// ---- VSync multiplication ----

TEST_F(Advanced, VSyncLayoutsAndRanges) {
    // One row per kind of sender: its type and optional support flag, then the expected layout,
    // whether settings go out as separate requests, and the highest multiple.
    struct SCase {
        uint32_t type;
        QString flag;
        CVSyncMultiFreqDlg::ELayout layout;
        bool record;
        double high;
    };
    const SCase cases[] = {
        {0x20002, "", CVSyncMultiFreqDlg::enAutoLayout, true, 10},
        {0x44, "", CVSyncMultiFreqDlg::enManualLayout, true, 6},
        {0x49, "", CVSyncMultiFreqDlg::enManualLayout, false, 2},
        {0x20017, "IsSupportSelectMultiFreq", CVSyncMultiFreqDlg::enAutoLayout, true, 3},
        {46, "IsSupportFixFrame", CVSyncMultiFreqDlg::enFixFrameLayout, false, 3},
    };
    for (const SCase& c : cases) {
        sender.At(0).type = c.type;
        // The same fake sender serves all rows, so a flag left from the row before could choose
        // the wrong layout.
        sender.At(0).flags.clear();
        if (!c.flag.isEmpty()) sender.At(0).flags << c.flag;
        CVSyncMultiFreqDlg dlg(parent.get());
        EXPECT_EQ(dlg.Layout(), c.layout) << c.type;
        EXPECT_EQ(dlg.RecordMode(), c.record) << c.type;
        EXPECT_EQ(dlg.MultipleBox()->GetMin(), 1.0) << c.type;
        EXPECT_EQ(dlg.MultipleBox()->GetMax(), c.high) << c.type;
        // The manual layout has no on switch: it shows a label in its place and needs less than
        // half the height.
        const bool manual = c.layout == CVSyncMultiFreqDlg::enManualLayout;
        EXPECT_EQ(dlg.OnBox()->isHidden(), manual) << c.type;
        EXPECT_EQ(dlg.MultipleLabel()->isHidden(), !manual) << c.type;
        EXPECT_EQ(dlg.AutoRadio()->isHidden(), c.layout != CVSyncMultiFreqDlg::enAutoLayout);
        EXPECT_EQ(dlg.FrameRadio()->isHidden(), c.layout != CVSyncMultiFreqDlg::enFixFrameLayout);
        EXPECT_EQ(dlg.height(), manual ? 60 : 130) << c.type;
    }
    EXPECT_TRUE(Sends().isEmpty());
}

// A fixed-frame sender of another type: starting values from the record,
// on, way and multiple through the one request.
TEST_F(Advanced, VSyncFixedFrameStartsFromTheRecord) {
    sender.At(0).type = 46;
    sender.At(0).flags = {"IsSupportFixFrame"};
    // Flag 1 is on and setting 2 selects the fixed frame rate. The count is one less than the
    // multiple, so 1 shows as 2, and the rate is in millihertz, so 59940 shows as 59.94Hz.
    sender.frequency.frequencyFlag = 1;
    sender.frequency.frequencySetting = 2;
    sender.frequency.frequencyCount = 1;
    sender.frequency.fixFrame = 59940;
    {
        CVSyncMultiFreqDlg dlg(parent.get());
        EXPECT_TRUE(Sends().isEmpty());
        EXPECT_TRUE(dlg.OnBox()->isChecked());
        EXPECT_TRUE(dlg.FrameRadio()->isChecked());
        EXPECT_EQ(dlg.MultipleBox()->value(), 2.0);
        EXPECT_EQ(dlg.FrameCombo()->text(), "59.94Hz");
        EXPECT_FALSE(dlg.FrameBox()->isEnabled());
        EXPECT_EQ(dlg.FrameBox()->value(), 0.0);
        EXPECT_FALSE(dlg.SaveButton()->isHidden());
        EXPECT_TRUE(dlg.MultipleBox()->isHidden());
        // Leaving the fixed rate swaps the save button for the multiple box, as a multiple is sent
        // at once. The request holds count, on and way in that order: first 1,1,1, then 2,1,1 for
        // multiple 3.
        dlg.MultipleRadio()->click();
        EXPECT_FALSE(dlg.MultipleBox()->isHidden());
        EXPECT_TRUE(dlg.SaveButton()->isHidden());
        dlg.MultipleBox()->setValue(3);
        EXPECT_EQ(Sends(), (QStringList{"SetVSyncMultiFreq([0,1],1,1,1,1)",
                                        "SetVSyncMultiFreq([0,1],2,1,1,1)"}));
    }
    sender.calls.clear();
    // 50000 matches no preset, so the combo shows the custom entry and the rate box opens for
    // editing with 50.00.
    sender.frequency.fixFrame = 50000;
    CVSyncMultiFreqDlg dlg(parent.get());
    EXPECT_EQ(dlg.FrameCombo()->text(), "自定义");
    EXPECT_TRUE(dlg.FrameBox()->isEnabled());
    EXPECT_EQ(dlg.FrameBox()->text(), "50.00");
    // Rates wait for the save button: neither the new value nor the preset sends by itself, so the
    // two clicks give exactly two requests.
    dlg.FrameBox()->setValue(48.5);
    dlg.SaveButton()->click();
    Entry(dlg.FrameCombo(), 4)->trigger();
    EXPECT_EQ(dlg.FrameCombo()->text(), "120Hz");
    EXPECT_FALSE(dlg.FrameBox()->isEnabled());
    EXPECT_EQ(dlg.FrameBox()->value(), 0.0) << "a preset clears the custom rate";
    dlg.SaveButton()->click();
    EXPECT_EQ(Sends(), (QStringList{"SetFixFrame([0,1],48500,1)", "SetFixFrame([0,1],120000,1)"}));
}

// Switching multiplication off leaves frame remapping alone.
TEST_F(Advanced, VSyncSwitchedOffKeepsFrameRemapping) {
    sender.At(0).type = 0x20002;
    sender.frequency.frequencyFlag = 1;
    // Remapping is on as well, so a SetFrameFlag request or a message box here would show that
    // switching off had touched it.
    sender.frequency.frameFlag = 1;
    CVSyncMultiFreqDlg dlg(parent.get());
    ASSERT_TRUE(dlg.OnBox()->isChecked());
    dlg.OnBox()->click();
    EXPECT_EQ(Sends(), QStringList{"SetFrequencyFlag([0,1],0,1)"});
    EXPECT_TRUE(boxes.isEmpty());
}

// A custom rate in hundredths of a hertz is sent as that many millihertz:
// 8.03 Hz times 1000 is 8029.999... in binary and must not lose one.
TEST_F(Advanced, VSyncCustomFrameRateIsSentInWholeMillihertz) {
    sender.At(0).type = 46;
    sender.At(0).flags = {"IsSupportFixFrame"};
    sender.frequency.frequencySetting = 2;
    // A rate outside the presets opens the dialog on the custom entry, where the rate box can be
    // edited.
    sender.frequency.fixFrame = 50000;
    CVSyncMultiFreqDlg dlg(parent.get());
    QStringList expected;
    // Each pair is a rate and its millihertz. The rates range from 0.01, one step of the two shown
    // decimals, up to 1023.99.
    for (const auto& c :
         {std::make_pair(8.03, 8030), std::make_pair(2.01, 2010), std::make_pair(16.06, 16060),
          std::make_pair(1023.99, 1023990), std::make_pair(0.01, 10)}) {
        dlg.FrameBox()->setValue(c.first);
        dlg.SaveButton()->click();
        expected << QString("SetFixFrame([0,1],%1,1)").arg(c.second);
    }
    EXPECT_EQ(Sends(), expected);
}

// Record mode: one request per setting; switching on while frame remapping
// is on switches remapping off first and tells the user.
TEST_F(Advanced, VSyncRecordModeAndTheFrameRemappingSwitchOff) {
    sender.At(0).type = 0x20002;
    // Remapping is on and multiplication is still off, the one combination in which the click must
    // send two requests, remapping first.
    sender.frequency.frameFlag = 1;
    CVSyncMultiFreqDlg dlg(parent.get());
    dlg.OnBox()->click();
    EXPECT_EQ(Sends(), (QStringList{"SetFrameFlag([0,1],0)", "SetFrequencyFlag([0,1],1,1)"}));
    EXPECT_EQ(boxes, (QStringList{"启动倍频(场景融合自动关闭)。"}));
    sender.calls.clear();
    // Off and on again: the dialog must now treat remapping as off, because the second switch-on
    // sends no SetFrameFlag and raises no second box.
    dlg.OnBox()->click();
    dlg.OnBox()->click();
    dlg.AutoRadio()->click();
    // The count is sent as the multiple less one, so 4 goes out as 3.
    dlg.MultipleBox()->setValue(4);
    EXPECT_EQ(Sends(),
              (QStringList{"SetFrequencyFlag([0,1],0,1)", "SetFrequencyFlag([0,1],1,1)",
                           "SetFrequencySetting([0,1],0,1)", "SetFrequencyCount([0,1],3,1)"}));
    EXPECT_EQ(boxes.size(), 1);
}

// Here the starting values come from the separate flag, way and multiple reads instead of the
// frequency record. The multiple is again stored one lower, so 2 shows as 3.
TEST_F(Advanced, VSyncManualLayoutReadsThroughTheFlags) {
    sender.At(0).type = 50;
    sender.multiFlag = 1;
    sender.multiWay = 1;
    sender.multiFreq = 2;
    CVSyncMultiFreqDlg dlg(parent.get());
    EXPECT_EQ(dlg.Layout(), CVSyncMultiFreqDlg::enManualLayout);
    EXPECT_EQ(dlg.MultipleBox()->value(), 3.0);
    EXPECT_FALSE(dlg.MultipleBox()->isHidden());
    EXPECT_FALSE(dlg.XLabel()->isHidden());
    Select({Node(EnAllProcessorNode, 0)});
    // Even with only the multiple on show, the request carries the flag and way read at opening:
    // multiple 1 goes out as count 0, followed by 1 and 1.
    dlg.MultipleBox()->setValue(1);
    EXPECT_EQ(Sends(), (QStringList{"SetVSyncMultiFreq(all,0,1,1,1)"}));
}

}  // namespace
