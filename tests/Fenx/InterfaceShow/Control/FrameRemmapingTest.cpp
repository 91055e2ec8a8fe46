// The scene fusion page offscreen: the device's frames shown without
// sending, each change sent at once with its record's bytes, the colour
// pick, the reset and the switch that turns VSync multiplication off first.
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ConfigData.h"
#include "ControlFixture.h"
#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "FrameRemmaping.h"

using namespace controltest;

namespace {

// Runs the page against two fake senders and compares its widgets with the text log in
// sender.calls. SetUp selects both senders, which is why expected calls begin with [0,1]. Device
// values go into sender.frequency before Make, because Make ends with the refresh that reads them;
// a later change needs another RefreshWindow. The record's count byte is the number of frames less
// one, while rows and frame indexes start at 0.
class FrameRemap : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        AnswerBoxesAndFileDialogs();
        // Pauses are logged in the same list as the sends, so a test can check where the wait
        // falls between two calls.
        control::SetPauseHook([this](int ms) { sender.calls << QString("Pause(%1)").arg(ms); });
        AddSender();
        AddSender();
        MakeTree();
        SelectSenders({0, 1});
    }
    CFrameRemmaping* Make() {
        parent->show();
        page = new CFrameRemmaping(parent.get());
        page->show();
        page->RefreshWindow();
        return page;
    }
    CFrameRemmaping* page = nullptr;
};

// A count byte of 0 shows two frames; refreshing sends nothing.
TEST_F(FrameRemap, RefreshShowsTheDeviceFramesWithoutSending) {
    sender.frequency.frames[1].setting = 1;
    sender.frequency.frames[1].pureColor[0] = 4080;
    // The offset field is unsigned, so -5 is stored as 0xFFFFFFFB and has to come back signed in
    // the box.
    sender.frequency.frames[0].feedstage[0] = uint32_t(-5);
    sender.frequency.frames[0].feedstage[1] = 100;
    Make();
    EXPECT_EQ(page->size(), QSize(540, 610));
    EXPECT_EQ(page->GetTitleLabel()->text(), "场景融合");
    EXPECT_EQ(page->CountBox()->value(), 2.0);
    // A device byte of 0 would mean one frame, but the box starts at 2, so the record holds 2 - 1
    // = 1.
    EXPECT_EQ(page->Record().frameCount, 1);
    EXPECT_FALSE(page->NumberLabel(1)->isHidden());
    EXPECT_TRUE(page->NumberLabel(2)->isHidden());
    EXPECT_EQ(page->XBox(0)->value(), -5.0);
    EXPECT_EQ(page->YBox(0)->value(), 100.0);
    EXPECT_TRUE(page->ColourRadio(1)->isChecked());
    EXPECT_FALSE(page->ColourButton(1)->isHidden());
    EXPECT_TRUE(page->XBox(1)->isHidden());
    // A colour component is 16 times the 8-bit value: 4080 / 16 = 255.
    EXPECT_EQ(page->FrameColour(1), QColor(255, 0, 0));
    EXPECT_TRUE(sender.calls.isEmpty()) << sender.calls.join(" ").toStdString();
    // A component of 4096 or more: a transparent button.
    sender.frequency.frames[1].pureColor[2] = 4096;
    page->RefreshWindow();
    EXPECT_EQ(page->FrameColour(1).alpha(), 0);
    EXPECT_TRUE(sender.calls.isEmpty());
    // Each component is checked: red 4096 too; 4095 is the largest shown.
    sender.frequency.frames[1].pureColor[2] = 0;
    sender.frequency.frames[1].pureColor[0] = 4096;
    page->RefreshWindow();
    EXPECT_EQ(page->FrameColour(1).alpha(), 0);
    // 4095 / 16 is 255 in whole numbers, so the last valid component shows the same red as 4080.
    sender.frequency.frames[1].pureColor[0] = 4095;
    page->RefreshWindow();
    EXPECT_EQ(page->FrameColour(1), QColor(255, 0, 0));
}

// Before the first refresh: a zeroed record, every frame black on video
// source with its colour button hidden, and the boxes' ranges.
TEST_F(FrameRemap, FreshPageStartsBlackOnVideoSource) {
    parent->show();
    // No refresh follows, so the checks below see what the constructor alone sets up.
    CFrameRemmaping fresh(parent.get());
    const SHwFrequencyFrameMulti& r = fresh.Record();
    // Reading the record as raw bytes checks its fields in one comparison and also fixes its size
    // at 176.
    const QByteArray bytes(reinterpret_cast<const char*>(&r), int(sizeof r));
    EXPECT_EQ(bytes, QByteArray(176, '\0'));
    EXPECT_EQ(fresh.CountBox()->GetMin(), 2.0);
    EXPECT_EQ(fresh.CountBox()->GetMax(), 10.0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(fresh.FrameColour(i), QColor(Qt::black)) << i;
        EXPECT_TRUE(fresh.VideoRadio(i)->isChecked()) << i;
        EXPECT_FALSE(fresh.ColourRadio(i)->isChecked()) << i;
        EXPECT_TRUE(fresh.ColourButton(i)->isHidden()) << i;
        EXPECT_EQ(fresh.XBox(i)->GetMin(), -32768.0) << i;
        EXPECT_EQ(fresh.XBox(i)->GetMax(), 32768.0) << i;
        EXPECT_EQ(fresh.YBox(i)->GetMin(), -16384.0) << i;
        EXPECT_EQ(fresh.YBox(i)->GetMax(), 16384.0) << i;
    }
    EXPECT_TRUE(sender.calls.isEmpty());
}

TEST_F(FrameRemap, CountShowsRowsAndSends) {
    Make();
    // Four frames go out as 3; rows 0 to 3 are then visible and row 4 is the first hidden one.
    page->CountBox()->setValue(4);
    EXPECT_EQ(sender.calls, (QStringList{"SetFrameCount([0,1],3)"}));
    EXPECT_FALSE(page->NumberLabel(3)->isHidden());
    EXPECT_TRUE(page->NumberLabel(4)->isHidden());
    EXPECT_FALSE(page->XBox(3)->isHidden());
}

// The records worked by hand from the byte layouts.
TEST_F(FrameRemap, OffsetsModesAndColoursGoOutAtOnce) {
    // A count byte of 9 gives ten frames, so the rows used below are in use.
    sender.frequency.frameCount = 9;
    Make();
    page->XBox(2)->setValue(-5);
    page->YBox(2)->setValue(100);
    page->ColourRadio(3)->click();
    EXPECT_TRUE(page->XBox(3)->isHidden());
    EXPECT_FALSE(page->ColourButton(3)->isHidden());
    QColor pick(255, 128, 0);
    // The lambda holds pick by reference, so assigning a new colour later changes what the next
    // dialog returns.
    control::SetDialogRunner([&pick](QDialog* d) {
        static_cast<QColorDialog*>(d)->setCurrentColor(pick);
        return int(QDialog::Accepted);
    });
    page->ColourButton(3)->click();
    pick = QColor(255, 0, 0);
    // Frame 4 is still on video source with its button hidden; click works on a hidden button, and
    // the colour is sent without a mode change.
    page->ColourButton(4)->click();
    // Numbers are little-endian: fbffffff is -5 and 64000000 is 100, and each offset change sends
    // both axes. In the colour record f00f is 0x0FF0 = 255 * 16 and 0008 is 0x0800 = 128 * 16.
    EXPECT_EQ(sender.calls, (QStringList{"SetFrameFeedstage([0,1],02000000fbffffff00000000)",
                                         "SetFrameFeedstage([0,1],02000000fbffffff64000000)",
                                         "SetFrameSetting([0,1],0301)",
                                         "SetFramePureColor([0,1],0300f00f00080000)",
                                         "SetFramePureColor([0,1],0400f00f00000000)"}));
    EXPECT_EQ(page->FrameColour(3), QColor(255, 128, 0));
    EXPECT_EQ(page->Record().frames[4].pureColor[0], 4080);
    sender.calls.clear();
    page->VideoRadio(3)->click();
    EXPECT_EQ(sender.calls, (QStringList{"SetFrameSetting([0,1],0300)"}));
    EXPECT_FALSE(page->XBox(3)->isHidden());
    EXPECT_TRUE(page->ColourButton(3)->isHidden());
}

// Reset zeroes every frame's colour and offsets and keeps the modes.
TEST_F(FrameRemap, ResetZeroesColoursAndOffsetsKeepingModes) {
    sender.frequency.frames[5].setting = 1;
    sender.frequency.frames[5].pureColor[1] = 800;
    sender.frequency.frames[6].feedstage[0] = 7;
    Make();
    page->ResetButton()->click();
    // Ten frames with two sends each, offsets before colour: frame n is at 2n and 2n + 1, so index
    // 11 is frame 5's colour and index 12 frame 6's offsets.
    ASSERT_EQ(sender.calls.size(), 20);
    EXPECT_EQ(sender.calls[0], "SetFrameFeedstage([0,1],000000000000000000000000)");
    EXPECT_EQ(sender.calls[11], "SetFramePureColor([0,1],0500000000000000)");
    EXPECT_EQ(sender.calls[12], "SetFrameFeedstage([0,1],060000000000000000000000)");
    EXPECT_EQ(page->Record().frames[5].setting, 1);
    EXPECT_EQ(page->Record().frames[6].feedstage[0], 0u);
}

// On while multiplication is on: multiplication off, half a second, the
// notice, then remapping on.
TEST_F(FrameRemap, SwitchingOnTurnsMultiplicationOffFirst) {
    sender.frequency.frequencyFlag = 1;
    Make();
    emit page->Switch()->checked(true);
    EXPECT_EQ(sender.calls,
              (QStringList{"SetFrequencyFlag([0,1],0,1)", "Pause(500)", "SetFrameFlag([0,1],1)"}));
    EXPECT_EQ(boxes, (QStringList{"启用场景融合(倍频自动关闭)"}));
    EXPECT_TRUE(page->Switch()->isOpen());
    sender.calls.clear();
    // The signal carries true again, yet remapping goes off: the state the switch already has
    // decides, not the argument.
    emit page->Switch()->checked(true);
    EXPECT_EQ(sender.calls, (QStringList{"SetFrameFlag([0,1],0)"}));
    EXPECT_FALSE(page->Switch()->isOpen());
}

TEST_F(FrameRemap, SaveAndAllProcessorsAndLock) {
    Make();
    Select({Node(EnAllProcessorNode, 0)});
    page->SaveButton()->click();
    EXPECT_EQ(sender.calls, (QStringList{"SetSaveFrequencyFrameInfo(all)"}));
    EXPECT_EQ(boxes, (QStringList{"保存成功。"}));
    // A result other than 0 means the save failed, and then the success notice must not appear.
    sender.frameSaveResult = 0xE0830000;
    boxes.clear();
    page->SaveButton()->click();
    EXPECT_TRUE(boxes.isEmpty());
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, true);
    page->RefreshWindow();
    EXPECT_FALSE(page->SaveButton()->isEnabled());
    EXPECT_FALSE(page->XBox(0)->isEnabled());
    EXPECT_FALSE(page->Switch()->isEnabled());
    // The lock is kept in the configuration and not in the page, so the test lifts it itself.
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, false);
}

}  // namespace
