// The signal-format list: the processor's current format first, then the
// built-in and the user's formats; what save sends, and the tool buttons
// through the editor.
#include <QCheckBox>
#include <cstring>
#include <memory>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "EdidConfig.h"
#include "EdidDetailDlg.h"
#include "EdidSetListDlg.h"
#include "TestEnv.h"
#include "FeedstageTestEnv.h"

namespace {

// Indices for the dialog's Field(). Several are left out because no test reads them, so the
// explicit values matter: 6, 10, 11, 14 and 16 must keep matching the order of the fields.
enum { kName = 0, kWidth, kHeight, kRate, kDepth, kStandard, kHFront = 6, kHPol = 10, kVPol = 11 };
enum { kHTotal = 14, kClock = 16 };

// A 1280 x 720 user format. The rate index and the rate are given separately because index 15
// takes its value from the rate alone. colorDepth 1 is the code for 10 bit, and the standard keeps
// its default, which is sent as 1.
SEdidData User(const QString& name, int rateIndex, float rate) {
    SEdidData d;
    d.edidFrom = 2;
    d.name = name;
    d.width = 1280;
    d.height = 720;
    d.rateIndex = rateIndex;
    d.rate = rate;
    d.colorDepth = 1;
    d.supportRGB = true;
    return d;
}

// The area of a widget in the shown dialog.
QRect AreaOf(QWidget* dialog, QWidget* w) {
    // Shows the dialog so that the layout is settled, and leaves it shown; LightPixels hides it
    // later. Three pixels are trimmed on each side to keep the field's frame out of the count.
    dialog->show();
    QCoreApplication::processEvents();
    return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()).adjusted(3, 3, -3, -3);
}

// The light (text) pixels in an area of the dialog's grab.
int LightPixels(QWidget* dialog, const QRect& r) {
    dialog->show();
    QCoreApplication::processEvents();
    const QImage img = dialog->grab().toImage();
    dialog->hide();
    // A pixel counts when its grey value is above 150 of 255: white text does, a dark background
    // does not.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) > 150 ? 1 : 0;
    return n;
}

}  // namespace

class EdidSetListDlgTest : public FeedstageTest {
protected:
    // Besides the environment, this sets up a processor whose input has a known format, and
    // replaces message boxes, progress bars and sleeping with recorders, so that a save can be
    // followed without waiting.
    void SetUp() override {
        FeedstageTest::SetUp();
        GetProjectData()->SetCurrentSender(0);
        sender.typeCode[0] = 0x20003;  // Xantrel
        QFile::remove(CEdidConfig::GetConfigFileSavePath());
        // The processor's input: 1280 x 720 at 59.94 Hz, 10 bit, reduced blanking.
        logic.inputEdid.width = 1280;
        logic.inputEdid.height = 720;
        // The processor gives the rate in hundredths of a hertz, and the depth in bits rather than
        // as the 0, 1, 2 code of SEdidData.
        logic.inputEdid.rate = 5994;
        logic.inputEdid.bitDepth = 10;
        // With timingMode 0, optionBit8 decides the standard: 1 is CVT-RB and 0 is CVT. A
        // timingMode of 1 means a custom timing instead.
        logic.inputEdid.optionBit8 = 1;
        logic.inputEdid.timingMode = 0;
        logic.interfaceType = 16;
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
        // Runs when a progress bar is created and attaches to its inner QProgressBar, the part
        // that reports value changes. The assertion leaves only this lambda, not the test.
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* bar) {
            auto* inner = bar->findChild<QProgressBar*>();
            ASSERT_NE(inner, nullptr);
            // The owner is read while the bar lives: it is gone after the wait.
            // The bars of the detections that read the formats again are
            // not the wait's.
            auto detection = std::make_shared<bool>(false);
            // The label is looked at when a value changes, since at creation it cannot yet be
            // relied on to tell the bars apart. Each bar has its own shared flag, so once it is
            // known as a detection bar its later values are skipped too.
            QObject::connect(inner, &QProgressBar::valueChanged, [this, bar, detection](int v) {
                if (*detection) return;
                if (bar->labelText() ==
                    QCoreApplication::translate("CPageDetect", "正在检测主控...")) {
                    *detection = true;
                    // Takes back the entry added at creation, so that owners ends up counting the
                    // waits alone.
                    owners.removeOne(bar->GetProgressWatcher());
                    return;
                }
                progress << v;
                lastOwner = bar->GetProgressWatcher()->pOwner;
            });
            owners << bar->GetProgressWatcher();
        });
        // Adds up the requested time without sleeping, so that waits of ten seconds each cost the
        // tests nothing.
        feedstage::SetSleepFn([this](int ms) { slept += ms; });
    }
    void TearDown() override {
        // Both hooks capture this fixture and have to be gone before it is destroyed.
        CCustomMessageBox::SetShowHook(nullptr);
        CCustomProgressbar::SetCreateHook(nullptr);
        FeedstageTest::TearDown();
    }
    // The user's formats in "edid.cfg".
    static void UserFile(const QList<SEdidData>& list) {
        // Writes through CEdidConfig itself, so the file has the format the dialog reads. Call it
        // before the dialog is built, because the list is loaded on opening. A failed save ends
        // only this helper, not the calling test.
        CEdidConfig store(0, 0, false);
        for (SEdidData d : list) store.AddEdidData(d);
        ASSERT_TRUE(store.Save());
    }
    static QStringList Names(CEdidSetListDlg& dialog) {
        QStringList out;
        for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
            out << dialog.List()->topLevelItem(i)->text(0);
        return out;
    }
    // Insists on exactly one match, so that a duplicate name cannot select the wrong row. Setting
    // the current item then runs the dialog's selection handling. On failure only this helper
    // returns and the selection stays as it was.
    static void Select(CEdidSetListDlg& dialog, const QString& name) {
        const auto found = dialog.List()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        dialog.List()->setCurrentItem(found.first());
    }

    QStringList messages;
    QList<int> progress;
    // One pointer for each bar of a wait. They are for counting only, since the bars are gone once
    // the wait ends.
    QList<SProgressWatcherEx2*> owners;
    // Copied out of the watcher while the bar still lives, so it can be compared after the wait.
    void* lastOwner = nullptr;
    int slept = 0;
};

// A file of formats the reader refuses is said with its reason (GBK bytes,
// C4 E3, under a UTF-8 declaration on line 2); the list keeps the current
// and built-in formats. No file says nothing.
TEST_F(EdidSetListDlgTest, ARefusedFormatFileSaysWhy) {
    {
        CEdidSetListDlg dialog(2, 1, false);
        EXPECT_TRUE(messages.isEmpty());
    }
    // C4 opens a two-byte sequence in UTF-8 and must be followed by a byte from 80 to BF. E3 is
    // not one, so the text cannot be decoded as declared.
    ASSERT_TRUE(fenxtest::WriteFile(CEdidConfig::GetConfigFileSavePath().toStdString(),
                                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<EdidConfig><name>\xc4\xe3</name></EdidConfig>"));
    CEdidSetListDlg dialog(2, 1, false);
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(
                            u8"信号格式文件读取失败。第2行：文件中有不属于其声明编码的文字。")});
    // One current format and seven built-in ones; the refused file adds nothing.
    EXPECT_EQ(Names(dialog).size(), 8);
    EXPECT_EQ(Names(dialog).first(), QString::fromUtf8(u8"当前信号格式"));
}

// On opening, the row for the processor's own format is selected. That format can be looked at but
// not saved, deleted or edited, and it does not count as a choice.
TEST_F(EdidSetListDlgTest, OpensOnTheProcessorsCurrentFormat) {
    UserFile({User("mine", 8, 60)});
    CEdidSetListDlg dialog(2, 1, false);
    EXPECT_EQ(dialog.windowTitle(), QString("EDID"));
    EXPECT_EQ(dialog.size(), QSize(800, 580));
    // An input dialog asks for detection with flag 7, once, on opening. The output dialog uses 9.
    EXPECT_EQ(sender.detectFlags, QList<int>{7});
    EXPECT_EQ(Names(dialog),
              (QStringList{"当前信号格式", "1024x768@60Hz,8bit", "1280x1024@60Hz,8bit",
                           "1366x768@60Hz,8bit", "1600x900@60Hz,8bit", "1920x1080@60Hz,8bit",
                           "1920x1200@60Hz,8bit", "2048x1024@60Hz,8bit", "mine"}));
    EXPECT_EQ(dialog.List()->currentItem(), dialog.List()->topLevelItem(0));
    EXPECT_FALSE(dialog.SaveButton()->isEnabled());
    EXPECT_FALSE(dialog.DeleteButton()->isEnabled());
    EXPECT_FALSE(dialog.EditButton()->isEnabled());
    EXPECT_TRUE(dialog.AddButton()->isEnabled());
    SEdidData out;
    // A marker value: when no format is chosen the call must return false and leave the caller's
    // record alone.
    out.name = "untouched";
    EXPECT_FALSE(dialog.GetSelectEdidConfig(out));
    EXPECT_EQ(out.name, QString("untouched"));
    EXPECT_EQ(dialog.Field(kName)->toolTip(), QString("当前信号格式"));
    EXPECT_EQ(dialog.Field(kWidth)->text(), QString("1280"));
    EXPECT_EQ(dialog.Field(kHeight)->text(), QString("720"));
    EXPECT_EQ(dialog.Field(kRate)->text(), QString("59.94"));
    EXPECT_EQ(dialog.Field(kDepth)->text(), QString("10bit"));
    EXPECT_EQ(dialog.Field(kStandard)->text(), QString("CVT-RB"));
    EXPECT_TRUE(dialog.Field(kHTotal)->isHidden());
    EXPECT_TRUE(dialog.FormatLabel()->isHidden());
    // The current format carries the reduced-blanking timing of its size.
    SEdidData current;
    ASSERT_TRUE(dialog.Store()->GetEdidConfigDataByIndex(0, current));
    EXPECT_EQ(current.edidFrom, 0);
    // Reduced blanking adds a fixed 160 pixels to each line, so 1280 + 160 = 1440; 48 of them are
    // the front porch.
    EXPECT_EQ(current.HTotal, 1440);
    EXPECT_EQ(current.HFrontPorch, 48);
}

TEST_F(EdidSetListDlgTest, SelectionEnablesTheButtonsAndShowsACustomTiming) {
    SEdidData custom = User("custom", 8, 60);
    custom.standard = 2;
    custom.HFrontPorch = 110;
    // The two polarities are set to opposite values, so that showing one in the other's field
    // would be noticed.
    custom.HsyncPol = 1;
    custom.VsyncPol = 0;
    custom.HTotal = 1650;
    custom.pixelFreq = 138.6528f;
    UserFile({custom});
    sender.edidColorSpace = true;
    CEdidSetListDlg dialog(2, 1, false);
    EXPECT_FALSE(dialog.FormatLabel()->isHidden());
    // The box is shown but cannot be changed, as this dialog only displays the formats.
    EXPECT_TRUE(dialog.FormatBox(0)->isHidden() == false && !dialog.FormatBox(0)->isEnabled());

    // A built-in format may be sent to the processor but neither deleted nor edited; the user's
    // format below allows all three.
    Select(dialog, "1920x1080@60Hz,8bit");
    EXPECT_TRUE(dialog.SaveButton()->isEnabled());
    EXPECT_FALSE(dialog.DeleteButton()->isEnabled());
    EXPECT_FALSE(dialog.EditButton()->isEnabled());

    Select(dialog, "custom");
    EXPECT_TRUE(dialog.SaveButton()->isEnabled());
    EXPECT_TRUE(dialog.DeleteButton()->isEnabled());
    EXPECT_TRUE(dialog.EditButton()->isEnabled());
    EXPECT_EQ(dialog.Field(kStandard)->text(), QString("自定义"));
    EXPECT_EQ(dialog.Field(kHFront)->text(), QString("110"));
    EXPECT_EQ(dialog.Field(kHPol)->text(), QString("正(+)"));
    EXPECT_EQ(dialog.Field(kVPol)->text(), QString("负(-)"));
    EXPECT_EQ(dialog.Field(kHTotal)->text(), QString("1650"));
    // The stored 138.6528 is shown with six significant digits, 138.653, finer than the two
    // decimals of the editor.
    EXPECT_EQ(dialog.Field(kClock)->text(), QString("138.653 MHz"));
    EXPECT_TRUE(dialog.FormatBox(0)->isChecked());
    EXPECT_FALSE(dialog.FormatBox(1)->isChecked());
    // Taken while the custom timing is shown, so the field has its place. The same area is used
    // again after the group is hidden.
    const QRect totals = AreaOf(&dialog, dialog.Field(kHTotal));
    SEdidData out;
    ASSERT_TRUE(dialog.GetSelectEdidConfig(out));
    EXPECT_EQ(out.name, QString("custom"));
    // Finding text pixels here is what gives the zero below its meaning: the area is the right one
    // and the digits have really gone.
    EXPECT_GT(LightPixels(&dialog, totals), 0);  // its digits drawn
    Select(dialog, "1920x1080@60Hz,8bit");
    EXPECT_EQ(LightPixels(&dialog, totals), 0);  // the group hidden
}

// Every rate index sends its own rate; a custom timing goes with its block.
TEST_F(EdidSetListDlgTest, SaveSendsTheRateTheTimingAndWaits) {
    struct SCase {
        int rateIndex;
        float rate;
        int sent;
    };
    // Rates go out in hundredths of a hertz. 23.976 is sent as 2397 and not 2398, so the third
    // decimal is cut, not rounded, while 59.94 must still arrive as 5994. Index 15 sends the
    // record's own 47.5 as 4750.
    const SCase cases[] = {{0, 23.976f, 2397}, {7, 59.94f, 5994}, {15, 47.5f, 4750}, {5, 48, 4800},
                           {9, 75, 7500},      {10, 85, 8500},    {14, 240, 24000}};
    QList<SEdidData> list;
    for (const SCase& c : cases) list << User(QString("r%1").arg(c.rateIndex), c.rateIndex, c.rate);
    SEdidData custom = User("custom", 8, 60);
    custom.standard = 2;
    custom.HFrontPorch = 110;
    custom.VFrontPorch = 5;
    custom.HSyncWidth = 40;
    custom.VSyncWidth = 5;
    custom.HsyncPol = 1;
    custom.VsyncPol = 0;
    custom.HBackPorch = 220;
    custom.VBackPorch = 20;
    custom.HTotal = 1650;
    custom.VTotal = 750;
    custom.pixelFreq = 138.6528f;
    list << custom;
    // The list holds copies, so the record can be changed and added again. The float nearest to
    // 138.65 is about 138.649994; cut after multiplying exactly by 100 it would give 13864, so
    // this entry checks that 13865 is reached.
    custom.name = "custom2";
    custom.pixelFreq = 138.65f;
    list << custom;
    list << User("r15b", 15, 59.94f);
    UserFile(list);
    CEdidSetListDlg dialog(2, 1, false);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.rateIndex);
        // Each round has to select again, because a save puts the selection back on the current
        // format.
        Select(dialog, QString("r%1").arg(c.rateIndex));
        logic.sentEdid.clear();
        dialog.SaveButton()->click();
        ASSERT_EQ(logic.sentEdid.size(), 1);
        const SVSetInputVideoEDID& e = logic.sentEdid[0];
        EXPECT_EQ(e.rate, c.sent);
        EXPECT_EQ(e.slotNum, 2);
        EXPECT_EQ(e.videoIndex, 1);
        EXPECT_EQ(e.width, 1280);
        EXPECT_EQ(e.height, 720);
        // Code 1 of the record is translated to 10, the depth in bits.
        EXPECT_EQ(e.colorDepth, 10);
        EXPECT_TRUE(e.supportRGB);
        EXPECT_EQ(e.standard, 1);
        // Without a custom timing edidType is 0 and the total stays 0: the timing values are not
        // sent along with a standard format.
        EXPECT_EQ(e.edidType, 0);
        EXPECT_EQ(e.hTotal, 0);
    }
    // The wait: 1000 steps of 10 ms, the bar from 4 to 99, then ended.
    EXPECT_EQ(slept, 7 * 10000);
    EXPECT_EQ(progress.first(), 4);
    EXPECT_TRUE(progress.contains(99));
    // Only the waits are left here; the bars of the eight detections have been taken out by the
    // hook.
    EXPECT_EQ(owners.size(), 7);
    EXPECT_EQ(lastOwner, &dialog);
    // Afterwards the processor's format is read again and selected.
    EXPECT_EQ(sender.detectFlags.size(), 8);
    EXPECT_EQ(dialog.List()->currentItem(), dialog.List()->topLevelItem(0));
    EXPECT_FALSE(dialog.SaveButton()->isEnabled());

    for (const char* name : {"custom", "custom2"}) {
        SCOPED_TRACE(name);
        Select(dialog, name);
        logic.sentEdid.clear();
        dialog.SaveButton()->click();
        ASSERT_EQ(logic.sentEdid.size(), 1);
        const SVSetInputVideoEDID& e = logic.sentEdid[0];
        EXPECT_EQ(e.standard, 2);
        // The custom standard sends type 1 together with the whole timing block, and the clock in
        // hundredths of a megahertz: 138.6528 becomes 13865.
        EXPECT_EQ(e.edidType, 1);
        EXPECT_EQ(e.hFrontPorch, 110);
        EXPECT_EQ(e.vFrontPorch, 5);
        EXPECT_EQ(e.hSyncWidth, 40);
        EXPECT_EQ(e.vSyncWidth, 5);
        EXPECT_EQ(e.hSyncPolarity, 1);
        EXPECT_EQ(e.vSyncPolarity, 0);
        EXPECT_EQ(e.hBackPorch, 220);
        EXPECT_EQ(e.vBackPorch, 20);
        EXPECT_EQ(e.hTotal, 1650);
        EXPECT_EQ(e.vTotal, 750);
        EXPECT_EQ(e.pixelFrequency, 13865u);
    }
    EXPECT_TRUE(messages.isEmpty());
    // Index 15 with a rate that also exists as a preset: the value comes from the record and must
    // give the same 5994 as index 7.
    Select(dialog, "r15b");
    logic.sentEdid.clear();
    dialog.SaveButton()->click();
    ASSERT_EQ(logic.sentEdid.size(), 1);
    EXPECT_EQ(logic.sentEdid[0].rate, 5994);

    // In demo mode the bar starts at 4 and ends at once.
    GetProjectData()->SetDemoModeEnable(true);
    // Cleared because the earlier saves have added to it; it has to stay 0 through the demo save.
    slept = 0;
    Select(dialog, "r7");
    dialog.SaveButton()->click();
    EXPECT_EQ(slept, 0);
    // Switched off again so that demo mode does not outlast this test.
    GetProjectData()->SetDemoModeEnable(false);
}

// Two ways for a save not to lead to a wait: a negative slot, where nothing is sent, and a
// processor that returns an error code.
TEST_F(EdidSetListDlgTest, ANegativeSlotSendsNothingAndARefusalIsReported) {
    {
        CEdidSetListDlg dialog(-1, 1, false);
        Select(dialog, "1920x1080@60Hz,8bit");
        dialog.SaveButton()->click();
        EXPECT_TRUE(logic.sentEdid.isEmpty());
        // Empty although the dialog ran a detection on opening, since the hook drops the bars of
        // detections.
        EXPECT_TRUE(owners.isEmpty());
    }
    // A non-zero result counts as a refusal, and the code appears in the message in hexadecimal.
    logic.edidResult = 0xE083024Eu;
    CEdidSetListDlg dialog(2, 1, false);
    Select(dialog, "1920x1080@60Hz,8bit");
    dialog.SaveButton()->click();
    EXPECT_EQ(logic.sentEdid.size(), 1);
    EXPECT_EQ(messages, QStringList{"设置信号格式失败（0xE083024E）。"});
    EXPECT_TRUE(owners.isEmpty());  // no wait for a format not taken
    // After a refusal the selection also returns to the processor's current format, the one still
    // in force.
    EXPECT_EQ(dialog.List()->currentItem(), dialog.List()->topLevelItem(0));
}

// For an output the dialog is a chooser: save closes it with 1 and sends nothing, and the caller
// then fetches the format with GetSelectEdidConfig.
TEST_F(EdidSetListDlgTest, OutputModeHandsTheFormatOver) {
    // Set on purpose, to show that the colour formats stay hidden for an output even on a sender
    // that has them.
    sender.edidColorSpace = true;
    logic.groupEdid.width = 3840;
    logic.groupEdid.height = 2160;
    // The same units as for an input: 3000 is 30 Hz, and the clock of 29700 is 297 MHz.
    logic.groupEdid.frameRate = 3000;
    logic.groupEdid.bitDepth = 8;
    logic.groupEdid.timingMode = 1;
    logic.groupEdid.hTotal = 4400;
    logic.groupEdid.pixelFreq = 29700;
    CEdidSetListDlg dialog(-1, -1, true);
    EXPECT_EQ(dialog.windowTitle(), QString("输出信号格式"));
    EXPECT_EQ(sender.detectFlags, QList<int>{9});
    EXPECT_TRUE(dialog.FormatLabel()->isHidden());
    EXPECT_EQ(dialog.Field(kWidth)->text(), QString("3840"));
    EXPECT_EQ(dialog.Field(kRate)->text(), QString("30"));
    EXPECT_EQ(dialog.Field(kStandard)->text(), QString("自定义"));
    EXPECT_EQ(dialog.Field(kHTotal)->text(), QString("4400"));
    EXPECT_EQ(dialog.Field(kClock)->text(), QString("297 MHz"));
    Select(dialog, "1920x1080@60Hz,8bit");
    dialog.SaveButton()->click();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_TRUE(logic.sentEdid.isEmpty());
    SEdidData out;
    ASSERT_TRUE(dialog.GetSelectEdidConfig(out));
    EXPECT_EQ(out.width, 1920);
}

// Add, edit and delete go through the editor and "edid.cfg".
TEST_F(EdidSetListDlgTest, ToolButtonsThroughTheEditor) {
    QString rename;
    // Stands in for running the editor modally: it types the name, confirms and returns the
    // editor's result. The name is captured by reference, so setting rename before a click decides
    // what the next editor enters; an empty one leaves the name alone.
    feedstage::SetDialogRunner([&rename](QDialog* d) {
        auto* editor = qobject_cast<CEdidDetailDlg*>(d);
        EXPECT_NE(editor, nullptr);
        if (!editor) return 0;
        if (!rename.isEmpty()) editor->NameEdit()->setText(rename);
        editor->ConfirmButton()->click();
        return editor->result();
    });
    CEdidSetListDlg dialog(2, 1, false);
    rename = "added";
    dialog.AddButton()->click();
    EXPECT_EQ(Names(dialog).last(), QString("added"));
    // The new entry becomes the current row, so it can be edited at once without selecting it.
    EXPECT_EQ(dialog.List()->currentItem()->text(0), QString("added"));
    EXPECT_TRUE(dialog.EditButton()->isEnabled());
    {
        // A fresh store reads the file, independent of what the dialog holds in memory.
        CEdidConfig file(0, 0, false);
        ASSERT_TRUE(file.LoadEdidConfigInfo());
        EXPECT_EQ(file.GetUserCustomEdidCount(), 1);
    }

    rename = "edited";
    dialog.EditButton()->click();
    EXPECT_EQ(Names(dialog).last(), QString("edited"));
    // Unlike adding, editing loads the list again and ends on the current format, which is why the
    // entry has to be selected before it can be deleted.
    EXPECT_EQ(dialog.List()->currentItem(), dialog.List()->topLevelItem(0));  // reloaded

    Select(dialog, "edited");
    dialog.DeleteButton()->click();
    EXPECT_FALSE(Names(dialog).contains("edited"));
    CEdidConfig file(0, 0, false);
    ASSERT_TRUE(file.LoadEdidConfigInfo());
    EXPECT_EQ(file.GetUserCustomEdidCount(), 0);
    EXPECT_TRUE(messages.isEmpty());

    // A delete whose file cannot be written says so.
    rename = "again";
    dialog.AddButton()->click();
    // Adding has just written the file. It must go first, because a folder cannot be made where a
    // file of that name exists.
    QFile::remove(CEdidConfig::GetConfigFileSavePath());
    ASSERT_TRUE(QDir().mkpath(CEdidConfig::GetConfigFileSavePath()));
    Select(dialog, "again");
    dialog.DeleteButton()->click();
    EXPECT_EQ(messages, QStringList{"信号格式文件保存失败。"});
    // The folder is removed here because QFile::remove in the next SetUp would leave it in place
    // and saving would go on failing.
    QDir(CEdidConfig::GetConfigFileSavePath()).removeRecursively();
}

// An input the processor reports with a custom timing shows that timing.
TEST_F(EdidSetListDlgTest, CurrentCustomTimingOfAnInput) {
    SInputVideoCustomTiming t = {};
    t.hFrontPorch = 88;
    t.vFrontPorch = 4;
    t.hSyncWidth = 44;
    t.vSyncWidth = 5;
    t.hSyncPol = 1;
    t.vSyncPol = 1;
    t.hBackPorch = 148;
    t.vBackPorch = 36;
    // The totals are shown as reported and not worked out again: the width is still 1280, so
    // adding the porches and the sync width would give 1560 rather than 2200.
    t.hTotal = 2200;
    t.vTotal = 1125;
    t.pixelFreq = 14850;
    logic.inputEdid.timingMode = 1;
    // The custom timing travels as raw bytes in edidData, and timingMode 1 tells the dialog to
    // read them as this structure.
    std::memcpy(logic.inputEdid.edidData, &t, sizeof t);
    logic.interfaceType = 32;
    CEdidSetListDlg dialog(2, 1, false);
    // The interface type of the processor's input is passed on to the store, where the editor
    // finds the input type.
    EXPECT_EQ(dialog.Store()->m_nInputType, 32);
    EXPECT_EQ(dialog.Field(kStandard)->text(), QString("自定义"));
    EXPECT_EQ(dialog.Field(kHFront)->text(), QString("88"));
    EXPECT_EQ(dialog.Field(kVPol)->text(), QString("正(+)"));
    EXPECT_EQ(dialog.Field(kHTotal)->text(), QString("2200"));
    EXPECT_EQ(dialog.Field(kClock)->text(), QString("148.5 MHz"));
}

// A CVT current format takes the standard's own timing (cvt 1280 720 59.94:
// 1664 x 748, H 64/128/192, V 3/5/20) and the input's 4:2:0 flag.
TEST_F(EdidSetListDlgTest, CurrentCvtFormatOfAnInput) {
    logic.inputEdid.optionBit8 = 0;
    // This option arrives as the 4:2:0 flag of the format; the RGB flag checked at the end must
    // not be set along with it.
    logic.inputEdid.bOption5 = true;
    CEdidSetListDlg dialog(2, 1, false);
    SEdidData d;
    ASSERT_TRUE(dialog.Store()->GetEdidConfigDataByIndex(0, d));
    EXPECT_EQ(d.standard, 0);
    EXPECT_EQ(dialog.Field(kStandard)->text(), QString("CVT"));
    // The parts add up to the totals: 1280 + 64 + 128 + 192 = 1664 and 720 + 3 + 5 + 20 = 748.
    EXPECT_EQ(d.HTotal, 1664);
    EXPECT_EQ(d.VTotal, 748);
    EXPECT_EQ(d.HFrontPorch, 64);
    EXPECT_EQ(d.HSyncWidth, 128);
    EXPECT_EQ(d.VBackPorch, 20);
    EXPECT_TRUE(d.supportYCBCR420);
    EXPECT_FALSE(d.supportRGB);
}

// Save with the current format chosen sends nothing; a stored standard
// other than 1 and 2 goes out as 0.
TEST_F(EdidSetListDlgTest, SaveOfTheCurrentFormatSendsNothingAndOddStandardsGoAsCvt) {
    SEdidData odd = User("odd", 8, 60);
    // A value outside the three standards 0, 1 and 2, as a stored file might hold it.
    odd.standard = 3;
    UserFile({odd});
    CEdidSetListDlg dialog(2, 1, false);
    ASSERT_EQ(dialog.Store()->GetCurrentIndex(), 0);
    // Called directly because the save button is disabled on the current format and a click would
    // not get this far. It shows that SaveEdid keeps the rule by itself.
    dialog.SaveEdid();
    EXPECT_TRUE(logic.sentEdid.isEmpty());
    Select(dialog, "odd");
    dialog.SaveEdid();
    ASSERT_EQ(logic.sentEdid.size(), 1);
    // Standard 3 falls back to 0, which is CVT, and goes out without a custom timing block.
    EXPECT_EQ(logic.sentEdid[0].standard, 0);
    EXPECT_EQ(logic.sentEdid[0].edidType, 0);
}
