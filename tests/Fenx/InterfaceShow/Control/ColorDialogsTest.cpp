// The screen colour and brightness dialog and the output colour-space
// dialog offscreen: what they read, the white they mix, the checks and the
// values and modes they send, and their ".lxy" and ".xy" files.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ColorAndBrightDlg.h"
#include "ColorSpaceDlg.h"
#include "ColourFakes.h"
#include "ConstantData.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "TestEnv.h"

using namespace controltest;

namespace {

// Gives each test two senders, indexes 0 and 1, with only 1 selected, so a dialog that took the
// first sender instead of the selected one would show in the logged index. The dialogs are built
// inside the tests, because they read the sender while being constructed: the fake's values have
// to be set before that.
class ColourDialog : public CColourFixture {
protected:
    void SetUp() override {
        CColourFixture::SetUp();
        Add();
        Add();
        MakeTree();
        SelectSenders({1});
        AnswerBoxesAndFileDialogs();
        // Pauses go into the same list as the sends, so a test can check where a pause falls
        // between two of them.
        control::SetPauseHook([this](int ms) { colour.calls << QString("Pause(%1)").arg(ms); });
        // C(1) returns a reference into the fake's map, so the copy below changes what the dialog
        // will read. The red luminance has a fraction to show how the whole-number box treats it:
        // 300.7 becomes 300.
        SHwHDRColorBright& r = colour.C(1).colourBright;
        const SHwLXY rgb[3] = {L(300.7f, 0.64f, 0.33f), L(600, 0.3f, 0.6f), L(100, 0.15f, 0.06f)};
        std::copy(rgb, rgb + 3, r.colors);
    }
    // The sends, without the reads.
    QStringList Sends() {
        QStringList out;
        // Calls() empties the log, so a second Sends() in the same test lists only what was sent
        // after the first. "Pause(...)" entries pass this filter and stay in the list.
        for (const QString& c : Calls())
            if (!c.startsWith("Get")) out << c;
        return out;
    }
    static QString Xpath(const QString& file, const char* path) {
        std::string out;
        if (fenxtest::RunCommand(
                std::string("xmllint --xpath 'string(") + path + ")' '" + file.toStdString() + "'",
                &out) != 0)
            return "xmllint failed";
        return QString::fromStdString(out);
    }
};

TEST_F(ColourDialog, ReadsTheSenderAndMixesTheWhite) {
    CColorAndBrightDlg dlg(parent.get());
    EXPECT_EQ(dlg.size(), QSize(430, 245));
    EXPECT_EQ(dlg.windowTitle(), "显示屏颜色和亮度");
    EXPECT_FALSE(dlg.UnknownBox()->isChecked());
    EXPECT_EQ(dlg.LuminanceBox(0)->value(), 300) << "truncated";
    EXPECT_DOUBLE_EQ(dlg.XBox(0)->value(), 0.64);
    // Y = 300 + 600 + 100; x and y of the XYZ sum as python works them out.
    EXPECT_EQ(dlg.WhiteField(0)->text(), "1000");
    // Each colour adds X = x/y*Y and Z = (1-x-y)/y*Y. Red gives 581.8 and 27.3, green 300 and 100,
    // blue 250 and 1316.7, so the sums are X 1131.8, Y 1000, Z 1443.9. Then x = 1131.8/3575.8 =
    // 0.3165 and y = 1000/3575.8 = 0.2797.
    EXPECT_EQ(dlg.WhiteField(1)->text(), "0.3165");
    EXPECT_EQ(dlg.WhiteField(2)->text(), "0.2797");
    EXPECT_TRUE(dlg.WarningLabel()->FullText().isEmpty());
    dlg.SaveButton()->click();
    // The twelve numbers are luminance, x and y of red, green, blue and white, in that order. The
    // last argument is the known flag, 1 here because the unknown box is not ticked.
    EXPECT_EQ(Sends(),
              QStringList({"SetSrcBrightAndColor(1,300,0.64,0.33,600,0.3,0.6,100,0.15,0.06,1000,"
                           "0.3165,0.2797,1)"}));
    EXPECT_EQ(boxes, QStringList({"设置成功。"}));
}

TEST_F(ColourDialog, UnknownSendsTheDefaultWhiteAsNotKnown) {
    // Has to be set before the dialog is built, since the box and the disabled fields follow from
    // what the constructor reads.
    colour.C(1).colourBright.bUseDefault = 1;
    CColorAndBrightDlg dlg(parent.get());
    EXPECT_TRUE(dlg.UnknownBox()->isChecked());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(dlg.LuminanceBox(i)->isEnabled());
        EXPECT_FALSE(dlg.XBox(i)->isEnabled());
        EXPECT_FALSE(dlg.WhiteField(i)->isEnabled());
    }
    EXPECT_FALSE(dlg.ImportButton()->isEnabled());
    EXPECT_TRUE(dlg.SaveButton()->isEnabled());
    EXPECT_TRUE(dlg.WarningLabel()->FullText().isEmpty());
    // A non-zero result is shown as a failure; the fake returns 0 unless a test changes it.
    colour.result = 0x80000001;
    dlg.SaveButton()->click();
    // The three colours still go out as they stand in the disabled boxes. Only the white is
    // replaced, by 883 and 0.313, 0.313 instead of the mixed 1000, 0.3165, 0.2797, and the known
    // flag is 0.
    EXPECT_EQ(Sends(),
              QStringList({"SetSrcBrightAndColor(1,300,0.64,0.33,600,0.3,0.6,100,0.15,0.06,883,"
                           "0.313,0.313,0)"}));
    EXPECT_EQ(boxes, QStringList({"设置失败。"}));
}

TEST_F(ColourDialog, ChecksLeaveTheLastFailingMessage) {
    CColorAndBrightDlg dlg(parent.get());
    // 3 * 4000 = 12000: the limit applies to the mixed white, as each box accepts 4000 by itself.
    for (int i = 0; i < 3; ++i) dlg.LuminanceBox(i)->setValue(4000);
    EXPECT_EQ(dlg.WhiteField(0)->text(), "12000");
    EXPECT_EQ(dlg.WarningLabel()->FullText(), "亮度不能大于9999");
    dlg.SaveButton()->click();
    EXPECT_EQ(boxes, QStringList({"亮度不能大于9999"}));
    // A failing check stops the save before anything is sent; the message box repeats the text of
    // the warning label.
    EXPECT_TRUE(Sends().isEmpty());
    // Red x 0.7 with y 0.4: the sum check comes last and wins.
    dlg.XBox(0)->setValue(0.7);
    dlg.YBox(0)->setValue(0.4);
    // The white is still 12000, so both checks fail now: 0.7 + 0.4 = 1.1 breaks the sum rule too,
    // and the label has room for one message.
    EXPECT_EQ(dlg.WarningLabel()->FullText(), "x+y值需大于0，且小于等于1");
}

TEST_F(ColourDialog, ValuesAHairFromTheEndsAreSnapped) {
    // At four decimals these would round to 1.0000 and 0.0000, which are outside the range of the
    // boxes. They have to come out as the nearest allowed values, 0.9999 and 0.0001.
    colour.C(1).colourBright.colors[0] = L(300, 0.9999996f, 0.0000004f);
    CColorAndBrightDlg dlg(parent.get());
    EXPECT_EQ(dlg.XBox(0)->text(), "0.9999");
    EXPECT_EQ(dlg.YBox(0)->text(), "0.0001");
}

TEST_F(ColourDialog, ImportShowsTheMixNotTheFilesWhiteAndExportWritesNewLxy) {
    const QString file = fenxtest::HomeDir().c_str() + QString("/in.lxy");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "<?xml version=\"1.0\"?>\n<Original_Color_Brightness>"
        "<RedBrightness>200</RedBrightness><RedX>0.64</RedX><RedY>0.33</RedY>"
        "<GreenBrightness>700</GreenBrightness><GreenX>0.3</GreenX><GreenY>0.6</GreenY>"
        "<BlueBrightness>100</BlueBrightness><BlueX>0.15</BlueX><BlueY>0.06</BlueY>"
        "<WhiteBrightness>5</WhiteBrightness><WhiteX>0.5</WhiteX><WhiteY>0.4</WhiteY>"
        "</Original_Color_Brightness>\n");
    f.close();
    CColorAndBrightDlg dlg(parent.get());
    filePath = file;
    dlg.ImportButton()->click();
    EXPECT_EQ(dialogs.value(0), "0|导入显示屏颜色与亮度系数||Parameter(*.lxy)");
    EXPECT_EQ(boxes, QStringList({"导入成功。"}));
    // 700 is the file's green; the sender's own is 600, so the box did change.
    EXPECT_EQ(dlg.LuminanceBox(1)->value(), 700);
    EXPECT_EQ(dlg.WhiteField(0)->text(), "1000");
    EXPECT_NE(dlg.WhiteField(1)->text(), "0.5000");
    // A file that does not parse.
    boxes.clear();
    // WriteOnly empties the file first, so only the broken text is left. filePath still names it,
    // and the next import reads it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<Original_Color_Brightness><RedX>");
    f.close();
    dlg.ImportButton()->click();
    // With the reader's reason and line.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf8(u8"导入失败。第1行：")))
        << boxes[0].toStdString();
    // Export: "new" in the gamut folder's "LXY", made when missing.
    const QString folder = CConstantData::GetGamutDir() + "/LXY/";
    // Removes the folder left by an earlier run; otherwise the test could not tell whether the
    // export creates it.
    QDir(folder).removeRecursively();
    dialogs.clear();
    boxes.clear();
    // The chosen name has no suffix, while the file is read back below as "new.lxy": the export
    // has to add it.
    filePath = folder + "new";
    dlg.ExportButton()->click();
    EXPECT_EQ(dialogs, QStringList({"1|导出显示屏颜色与亮度系数|new|Parameter(*.lxy)"}));
    EXPECT_EQ(boxes, QStringList({"导出成功。"}));
    // Still 700, the value of the first import, so the import that failed left the boxes alone.
    // The white written is the mix, 1000.
    EXPECT_EQ(Xpath(folder + "new.lxy", "/Original_Color_Brightness/GreenBrightness").toDouble(),
              700.0);
    EXPECT_EQ(Xpath(folder + "new.lxy", "/Original_Color_Brightness/WhiteBrightness").toDouble(),
              1000.0);
}

// With the colour unknown, a click on another mode is answered by a box and the earlier choice
// comes back. Both the buttons and Mode() are checked, because the button clicked would otherwise
// stay ticked while the mode had not changed.
TEST_F(ColourDialog, ColourSpaceRefusedWhileTheColourIsUnknown) {
    colour.C(1).hdrColorSpaceMode = 6;
    colour.C(1).colourBright.bUseDefault = 1;
    CColorSpaceDlg dlg(parent.get());
    // 530 by 380, higher when the font needs it for the ten choices.
    EXPECT_EQ(dlg.width(), 530);
    EXPECT_GE(dlg.height(), 380);
    EXPECT_TRUE(dlg.Radio(6)->isChecked());
    dlg.Radio(1)->click();
    EXPECT_EQ(boxes, QStringList({"不能切换颜色空间，因为显示屏颜色和亮度信息未知。"}));
    EXPECT_TRUE(dlg.Radio(6)->isChecked());
    EXPECT_FALSE(dlg.Radio(1)->isChecked());
    EXPECT_EQ(dlg.Mode(), 6);
    EXPECT_TRUE(Sends().isEmpty());
}

TEST_F(ColourDialog, SavesAStandardModeOrTheCustomSpaceInTwoSteps) {
    const float custom[8] = {0.64f, 0.33f, 0.3f, 0.6f, 0.15f, 0.06f, 0.3127f, 0.329f};
    std::copy(custom, custom + 8, colour.C(1).custom);
    CColorSpaceDlg dlg(parent.get());
    EXPECT_TRUE(dlg.Radio(0)->isChecked());
    EXPECT_TRUE(dlg.AdjustArea()->isHidden());
    dlg.Radio(6)->click();
    dlg.SaveButton()->click();
    // A standard mode is one send with the save flag 1. The custom space, below, sends its mode
    // with 0, pauses, and then sends the coordinates.
    EXPECT_EQ(Sends(), QStringList({"SetHDRColorSpaceMode(1,6,1)"}));
    dlg.Radio(9)->click();
    // Button number and mode are not the same thing: button 6 stands for mode 6, but button 9
    // stands for mode 15.
    EXPECT_EQ(dlg.Mode(), 15);
    EXPECT_FALSE(dlg.AdjustArea()->isHidden());
    // Box 3 shows element 6 of the array, the white's x, so the boxes are not numbered in the
    // order in which the coordinates are sent.
    EXPECT_EQ(dlg.CoordBox(3)->text(), "0.3127");
    dlg.SaveButton()->click();
    EXPECT_EQ(
        Sends(),
        QStringList({"SetHDRColorSpaceMode(1,15,0)", "Pause(5)",
                     "SetHDRColorSpaceCustomParam(1,0.64,0.33,0.3,0.6,0.15,0.06,0.3127,0.329)"}));
    // One box per save, although the second save made two sends: an accepted mode request says
    // nothing by itself.
    EXPECT_EQ(boxes, QStringList({"设置成功。", "设置成功。"}));
    // Edits are dropped when "自定义" is chosen again.
    dlg.CoordBox(0)->setValue(0.5);
    dlg.Radio(1)->click();
    dlg.Radio(9)->click();
    EXPECT_EQ(dlg.CoordBox(0)->text(), "0.6400");
}

TEST_F(ColourDialog, IllegalCustomSpaceIsNotSent) {
    colour.C(1).hdrColorSpaceMode = 15;
    // Red breaks the rule: 0.7 + 0.35 = 1.05.
    const float custom[8] = {0.7f, 0.35f, 0.3f, 0.6f, 0.15f, 0.06f, 0.3127f, 0.329f};
    std::copy(custom, custom + 8, colour.C(1).custom);
    CColorSpaceDlg dlg(parent.get());
    // Opened on "自定义", already checked.
    EXPECT_TRUE(dlg.Radio(9)->isChecked());
    EXPECT_FALSE(dlg.AdjustArea()->isHidden());
    EXPECT_EQ(dlg.WarningLabel()->FullText(), "参数不合法，X+Y值需要大于0且小于1。");
    dlg.SaveButton()->click();
    EXPECT_EQ(boxes, QStringList({"设置失败。"}));
    EXPECT_TRUE(Sends().isEmpty());
    // x + y of exactly 1 fails as well.
    dlg.CoordBox(0)->setValue(0.65);
    EXPECT_FALSE(dlg.ParamCheckValid());
    dlg.CoordBox(0)->setValue(0.64);
    EXPECT_TRUE(dlg.ParamCheckValid());
}

TEST_F(ColourDialog, ModeWithoutAButtonChecksNone) {
    // None of the ten buttons stands for 11, and the dialog must not fall back to one of them.
    colour.C(1).hdrColorSpaceMode = 11;
    CColorSpaceDlg dlg(parent.get());
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(dlg.Radio(i)->isChecked()) << i;
}

TEST_F(ColourDialog, ColourSpaceFilesThroughTheBoxes) {
    colour.C(1).hdrColorSpaceMode = 15;
    const float custom[8] = {0.64f, 0.33f, 0.3f, 0.6f, 0.15f, 0.06f, 0.3127f, 0.329f};
    std::copy(custom, custom + 8, colour.C(1).custom);
    CColorSpaceDlg dlg(parent.get());
    const QString file = fenxtest::HomeDir().c_str() + QString("/out.xy");
    filePath = file;
    dlg.ExportButton()->click();
    EXPECT_EQ(dialogs.value(0), "1|导出色彩空间系数|new.xy|Parameter(*.xy)");
    EXPECT_EQ(boxes, QStringList({"导出成功。"}));
    EXPECT_FLOAT_EQ(Xpath(file, "/ColorSpace/GreenY").toFloat(), 0.6f);
    // Moves the box away from the exported 0.64, so that the import, which reads the same file
    // through the unchanged filePath, has something to restore.
    dlg.CoordBox(0)->setValue(0.5);
    boxes.clear();
    dlg.ImportButton()->click();
    EXPECT_EQ(boxes, QStringList({"导入成功。"}));
    EXPECT_EQ(dlg.CoordBox(0)->text(), "0.6400");
    // Import and export work on the boxes and the file only; nothing goes to the sender without a
    // save.
    EXPECT_TRUE(Sends().isEmpty());
}

// The white luminance limit: 9999 passes and 10000 is the first refused;
// x + y of exactly 1 is allowed ("小于等于1").
TEST_F(ColourDialog, ScreenColourChecksAtTheirLimits) {
    CColorAndBrightDlg dlg(parent.get());
    const struct {
        int red;
        const char* white;
        const char* message;
    } cases[] = {{3333, "9999", ""}, {3334, "10000", "亮度不能大于9999"}};
    for (const auto& k : cases) {
        dlg.LuminanceBox(0)->setValue(k.red);
        dlg.LuminanceBox(1)->setValue(3333);
        dlg.LuminanceBox(2)->setValue(3333);
        EXPECT_EQ(dlg.WhiteField(0)->text(), k.white) << k.red;
        EXPECT_EQ(dlg.WarningLabel()->FullText(), k.message) << k.red;
    }
    // Brings the white down to 300 + 3333 + 3333 = 6966, so that only the sum check is tested
    // below.
    dlg.LuminanceBox(0)->setValue(300);
    dlg.XBox(0)->setValue(0.5);
    dlg.YBox(0)->setValue(0.5);
    EXPECT_TRUE(dlg.WarningLabel()->FullText().isEmpty());
    EXPECT_TRUE(dlg.CheckAllParamLegal());
}

// No online selected sender: nothing is read, the boxes stay at their lower
// limits with an empty white, and the sum check speaks last.
TEST_F(ColourDialog, ScreenColourWithoutAnOnlineSender) {
    // Sender 1 is the only one selected, so with it offline the dialog has no sender to read.
    colour.At(1).online = false;
    colour.At(-1).online = false;  // the logic knows no sender -1
    CColorAndBrightDlg dlg(parent.get());
    EXPECT_FALSE(Calls().join(' ').contains("GetHDRColorAndBrightInfo"));
    EXPECT_EQ(dlg.LuminanceBox(0)->value(), 1);
    EXPECT_EQ(dlg.XBox(0)->text(), "0.0001");
    EXPECT_TRUE(dlg.WhiteField(0)->text().isEmpty());
    EXPECT_EQ(dlg.WarningLabel()->FullText(), "x+y值需大于0，且小于等于1");
    // After this click the save does go out, to index -1, although the sum check was failing a
    // moment before.
    dlg.UnknownBox()->click();
    colour.result = 0x80000001;
    dlg.SaveButton()->click();
    const QStringList sends = Sends();
    ASSERT_EQ(sends.size(), 1);
    EXPECT_TRUE(sends[0].startsWith("SetSrcBrightAndColor(-1,")) << sends[0].toStdString();
    EXPECT_EQ(boxes, QStringList({"设置失败。"}));
}

// A refused mode request is told, and the coordinates still go out after it.
TEST_F(ColourDialog, CustomSpaceModeRefusedIsToldAndTheCoordinatesStillGo) {
    colour.C(1).hdrColorSpaceMode = 15;
    const float custom[8] = {0.64f, 0.33f, 0.3f, 0.6f, 0.15f, 0.06f, 0.3127f, 0.329f};
    std::copy(custom, custom + 8, colour.C(1).custom);
    CColorSpaceDlg dlg(parent.get());
    // Only the mode request fails; result stays 0, so the coordinates are accepted. Each send then
    // gets its own box: the refusal first, the success second.
    colour.modeResult = 0x80000001;
    dlg.SaveButton()->click();
    EXPECT_EQ(
        Sends(),
        QStringList({"SetHDRColorSpaceMode(1,15,0)", "Pause(5)",
                     "SetHDRColorSpaceCustomParam(1,0.64,0.33,0.3,0.6,0.15,0.06,0.3127,0.329)"}));
    EXPECT_EQ(boxes, QStringList({"设置失败。", "设置成功。"}));
}

}  // namespace

namespace {

// No online selected sender: the neutral answers of index -1 check
// "保持不变", the custom boxes sit at their lower limit, a second click on
// "自定义" brings them back after an edit, and a save to -1 fails.
TEST_F(ColourDialog, ColourSpaceWithoutAnOnlineSender) {
    colour.At(1).online = false;
    colour.At(-1).online = false;
    CColorSpaceDlg dlg(parent.get());
    EXPECT_TRUE(dlg.Radio(0)->isChecked());
    EXPECT_TRUE(dlg.AdjustArea()->isHidden());
    dlg.Radio(9)->click();
    EXPECT_EQ(dlg.Mode(), 15);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(dlg.CoordBox(i)->text(), "0.0001") << i;
    // 0.0001 + 0.0001 = 0.0002 is above 0 and below 1, so the lower limits are legal here and the
    // save further down is not stopped by the check.
    EXPECT_TRUE(dlg.WarningLabel()->FullText().isEmpty());
    dlg.CoordBox(0)->setValue(0.5);
    dlg.Radio(9)->click();
    EXPECT_EQ(dlg.CoordBox(0)->text(), "0.0001");
    // The mode request and the coordinates take their answers from different fields, so both are
    // set to make both sends fail.
    colour.modeResult = 0x80000001;
    colour.result = 0x80000001;
    dlg.SaveButton()->click();
    EXPECT_EQ(Sends(), QStringList({"SetHDRColorSpaceMode(-1,15,0)", "Pause(5)",
                                    "SetHDRColorSpaceCustomParam(-1,0.0001,0.0001,0.0001,0.0001,"
                                    "0.0001,0.0001,0.0001,0.0001)"}));
    EXPECT_EQ(boxes, QStringList({"设置失败。", "设置失败。"}));
}

}  // namespace
