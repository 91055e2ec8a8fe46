// The signal-format editor: its menus by model, the recalculation and
// limits, the name rules and what confirm stores.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextCodec>

#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "CustomSpinBoxEx.h"
#include "EdidConfig.h"
#include "EdidDetailDlg.h"
#include "FeedstageTestEnv.h"

namespace {

// Texts come back in menu order, so comparing the result with a full list checks the order and the
// absence of extra items as well as the wording.
QStringList Texts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << a->text();
    return out;
}

// Returns a list rather than one text, so that a menu with no ticked item and one with two both
// differ from the expected single entry.
QStringList Checked(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isChecked()) out << a->text();
    return out;
}

// Triggers the first action whose text matches exactly, as a user's click would, and so runs the
// dialog's own handlers. A missing item is a non-fatal failure: the test goes on with the dialog
// unchanged.
void Choose(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) {
            a->trigger();
            return;
        }
    ADD_FAILURE() << "no item " << text.toStdString();
}

// Pixels of the warning colour inside a widget's area of the dialog's grab.
int WarningPixels(QWidget* dialog, QWidget* w) {
    // The dialog must be shown and its events handled first, so that the layout is settled before
    // the widget's position is mapped. The loops use widget coordinates as image coordinates,
    // which holds at a device pixel ratio of 1. QRect's bottom and right are inclusive, hence the
    // <= in both.
    dialog->show();
    QCoreApplication::processEvents();
    const QImage img = dialog->grab().toImage();
    const QRect r(w->mapTo(dialog, QPoint(0, 0)), w->size());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Strong red with weak green and blue counts, so (255, 0, 0) adds one. White, grey and
            // black add nothing, because their three channels are equal and cannot be above 180
            // and below 140 at once.
            n += c.red() > 180 && c.green() < 140 && c.blue() < 140 ? 1 : 0;
        }
    dialog->hide();
    return n;
}

// A record as the user's own entry would have it: edidFrom 2 marks a user format and standard 2
// the custom timing. The other members keep their defaults, on which the expected 1920x1080 and
// 8bit of the tests rest.
SEdidData UserFormat() {
    SEdidData d;
    d.edidFrom = 2;
    d.name = "mine";
    d.standard = 2;
    return d;
}

}  // namespace

class EdidDetailDlgTest : public FeedstageTest {
protected:
    // The base fixture is set up first, then the saved format file is deleted so that no test
    // starts with formats another one stored. The hook notes each message box's text and answers
    // it with OK, so no box waits for a click.
    void SetUp() override {
        FeedstageTest::SetUp();
        GetProjectData()->SetCurrentSender(0);
        QFile::remove(CEdidConfig::GetConfigFileSavePath());
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        // The hook captures this fixture. It is taken out before the fixture goes away, or a later
        // message box would write into a destroyed object.
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    // Writes the type code of sender 0, the one SetUp makes current. The tests set it before they
    // build a dialog.
    void Model(int code) { sender.typeCode[0] = uint32_t(code); }
    // Input 16 is DVI and 17 HDMI; 32 stands for an input with the higher clock limit. The dialog
    // gets only a raw pointer from the caller, so the store has to be declared before the dialog
    // and outlive it.
    std::unique_ptr<CEdidConfig> Store(int input = 16) {
        auto store = std::make_unique<CEdidConfig>(0, 0, false);
        store->m_nInputType = input;
        return store;
    }
    // Reads the editor's working record without confirming, so a test can look at the values after
    // each change while the store stays as it was.
    static SEdidData Record(CEdidDetailDlg& dialog) {
        SEdidData d;
        dialog.GetSetEdidData(d);
        return d;
    }

    // Texts of the message boxes in the order they appeared. A test that expects several stages
    // clears it in between.
    QStringList messages;
};

// Opening with true as the last argument means adding: the editor starts from its default format,
// whatever record is handed in.
TEST_F(EdidDetailDlgTest, AddOpensOnTheDefaultFormatAndGrowsWithItsRows) {
    auto store = Store();
    SEdidData ignored;
    // The name and the width differ from the defaults, so a dialog that did read this record would
    // fail the checks on the name and the width box.
    ignored.name = "not read";
    ignored.width = 800;
    CEdidDetailDlg dialog(ignored, store.get(), true);
    EXPECT_EQ(dialog.windowTitle(), QString("添加信号格式"));
    EXPECT_EQ(dialog.size(), QSize(510, 340));
    EXPECT_EQ(dialog.NameEdit()->text(), QString("1920x1080@60Hz,8bit"));
    EXPECT_EQ(dialog.WidthBox()->value(), 1920);
    EXPECT_EQ(dialog.HeightBox()->value(), 1080);
    EXPECT_EQ(dialog.Combo(0)->text(), QString("60Hz"));
    EXPECT_EQ(dialog.Combo(2)->text(), QString("8bit"));
    EXPECT_EQ(dialog.Combo(3)->text(), QString("CVT-RB"));
    EXPECT_EQ(Checked(dialog.Menu(0)), QStringList{"60Hz"});
    EXPECT_EQ(Checked(dialog.Menu(3)), QStringList{"CVT-RB"});
    // The dialog has not been shown, so isVisible() would be false for all its children.
    // isHidden() tells whether the widget itself was hidden, which is what matters here.
    EXPECT_TRUE(dialog.HTotalField()->isHidden());
    EXPECT_TRUE(dialog.FormatBox(0)->isHidden());
    EXPECT_EQ(dialog.ClockField()->text(), QString("138.65MHz"));  // stored, not recomputed
    EXPECT_EQ(Record(dialog).edidFrom, 2);

    // The custom standard adds the timing rows, 265 pixels of height: 340 becomes 605 here, and
    // 380 becomes 645 further down where the colour row is present.
    Choose(dialog.Menu(3), "自定义");
    EXPECT_EQ(dialog.size(), QSize(510, 605));
    EXPECT_FALSE(dialog.HTotalField()->isHidden());
    // The totals are the size plus the default blanking: 1920 + 160 = 2080 and 1080 + 31 = 1111.
    // At 60 Hz that gives 2080 x 1111 x 60 = 138.6528 MHz, shown with two decimals.
    EXPECT_EQ(dialog.HTotalField()->text(), QString("2080"));
    EXPECT_EQ(dialog.VTotalField()->text(), QString("1111"));
    EXPECT_EQ(dialog.ClockField()->text(), QString("138.65MHz"));  // 138.6528

    // Offered only later: the rows were never placed, so they stay hidden.
    sender.edidColorSpace = true;
    // Changing the width makes the dialog recalculate, which is the moment a late change of the
    // colour flag could have brought the row in.
    dialog.WidthBox()->setValue(1280);
    EXPECT_TRUE(dialog.FormatBox(0)->isHidden());
    EXPECT_EQ(dialog.size(), QSize(510, 605));

    // A dialog built after the flag was set does have the colour row, which costs 40 pixels: 340
    // becomes 380.
    CEdidDetailDlg colour(ignored, store.get(), true);
    EXPECT_EQ(colour.size(), QSize(510, 380));
    EXPECT_FALSE(colour.FormatBox(3)->isHidden());
    Choose(colour.Menu(3), "自定义");
    EXPECT_EQ(colour.size(), QSize(510, 645));
    // Box 2 belongs to supportYCBCR424. The RGB flag is checked as well, to show that the click
    // reaches one format only.
    colour.FormatBox(2)->click();
    EXPECT_TRUE(Record(colour).supportYCBCR424);
    EXPECT_FALSE(Record(colour).supportRGB);

    // The colour flag is still set at this point, so the smaller size shows that the output store
    // alone keeps the row away.
    CEdidConfig output(-1, -1, true);
    CEdidDetailDlg outputDialog(ignored, &output, true);
    EXPECT_EQ(outputDialog.size(), QSize(510, 340));  // never for an output
}

// The rate lists, the custom-rate box and the depth items per model.
TEST_F(EdidDetailDlgTest, MenusFollowTheModel) {
    // One row per model and input type. The preset list is menu 0, the custom list is menu 1,
    // which stands beside the rate box, and depths is menu 2. minRate is the lower end of the rate
    // box.
    struct SCase {
        int model;
        int input;
        QStringList preset;
        QStringList custom;
        QStringList depths;
        double minRate;
    };
    // The five rates shared by all rows. 25Hz is not among them because some models lack it; where
    // it is offered it goes between the low rates and these, since the comparison depends on
    // order.
    const QStringList video{"29.97Hz", "30Hz", "50Hz", "59.94Hz", "60Hz"};
    const QStringList low{"23.976Hz", "24Hz"};
    // For 0x20017 and 0x2001c the two rate menus differ: the custom one leaves out 23.976, 24 and
    // 25 Hz. For these models the input matters too, as 120Hz is offered on 32 but not on 17. In
    // the other rows both menus are the same.
    const SCase cases[] = {
        {0x20009,
         16,
         low + QStringList{"25Hz"} + video + QStringList{"120Hz", "自定义"},
         low + QStringList{"25Hz"} + video + QStringList{"120Hz", "自定义"},
         {"8bit", "10bit", "12bit"},
         23.98},
        {0x20013,
         16,
         low + QStringList{"25Hz"} + video + QStringList{"120Hz", "144Hz", "240Hz", "自定义"},
         low + QStringList{"25Hz"} + video + QStringList{"120Hz", "144Hz", "240Hz", "自定义"},
         {"8bit", "10bit"},
         1.0},
        {0x20017,
         17,
         low + QStringList{"25Hz"} + video + QStringList{"自定义"},
         video + QStringList{"自定义"},
         {"8bit", "10bit"},
         1.0},
        {0x20017,
         32,
         low + QStringList{"25Hz"} + video + QStringList{"120Hz", "自定义"},
         video + QStringList{"120Hz", "自定义"},
         {"8bit", "10bit"},
         1.0},
        {0x2001d,
         16,
         low + video + QStringList{"120Hz", "自定义"},
         low + video + QStringList{"120Hz", "自定义"},
         {"8bit", "12bit"},
         1.0},
        {0x2001f,
         16,
         low + video + QStringList{"100Hz", "120Hz", "144Hz", "240Hz", "自定义"},
         low + video + QStringList{"100Hz", "120Hz", "144Hz", "240Hz", "自定义"},
         {"8bit"},
         1.0},
        // Rostavel Pro takes Ulvestra's lists, but its rate box starts at 1.
        {0x2000a,
         16,
         low + QStringList{"25Hz"} + video + QStringList{"120Hz", "自定义"},
         low + QStringList{"25Hz"} + video + QStringList{"120Hz", "自定义"},
         {"8bit", "10bit", "12bit"},
         1.0},
        {0x2001c,
         17,
         low + QStringList{"25Hz"} + video + QStringList{"自定义"},
         video + QStringList{"自定义"},
         {"8bit", "10bit"},
         1.0},
        {0x2001c,
         32,
         low + QStringList{"25Hz"} + video + QStringList{"120Hz", "自定义"},
         video + QStringList{"120Hz", "自定义"},
         {"8bit", "10bit"},
         1.0},
        {0x20005,
         16,
         low + video + QStringList{"120Hz", "自定义"},
         low + video + QStringList{"120Hz", "自定义"},
         {"8bit", "10bit", "12bit"},
         1.0},
        {0x2000b,
         16,
         low + video + QStringList{"120Hz", "自定义"},
         low + video + QStringList{"120Hz", "自定义"},
         {"8bit"},
         1.0},
        {0x2001e,
         16,
         low + video + QStringList{"120Hz", "自定义"},
         low + video + QStringList{"120Hz", "自定义"},
         {"8bit", "12bit"},
         1.0},
        {0x20003,
         16,
         video + QStringList{"120Hz", "自定义"},
         video + QStringList{"120Hz", "自定义"},
         {"8bit", "10bit", "12bit"},
         1.0},
    };
    // Set for the whole table, because a model such as 0x2001d offers more than 8bit only with
    // this flag. The end of the test covers the flag being off.
    sender.depth10And12 = true;
    SEdidData none;
    for (const SCase& c : cases) {
        // The trace prints the model as a decimal number, so 0x20009 appears as 131081 in a
        // failure message.
        SCOPED_TRACE(c.model);
        Model(c.model);
        auto store = Store(c.input);
        CEdidDetailDlg dialog(none, store.get(), true);
        EXPECT_EQ(Texts(dialog.Menu(0)), c.preset);
        EXPECT_EQ(Texts(dialog.Menu(1)), c.custom);
        EXPECT_EQ(Texts(dialog.Menu(2)), c.depths);
        EXPECT_DOUBLE_EQ(dialog.RateBox()->minimum(), c.minRate);
        // The upper end is 240 Hz for every row, even where the menu stops at 60Hz: a typed rate
        // is not bound by the highest preset.
        EXPECT_DOUBLE_EQ(dialog.RateBox()->GetMax(), 240.0);
    }

    // Nestrovan without the deeper colour: 8 bit only; with it, 12 bit
    // passes its own value.
    Model(0x2001d);
    // The flag is changed between two dialogs, not under an open one, so each menu is built with
    // the value being tested.
    sender.depth10And12 = false;
    auto store = Store();
    {
        CEdidDetailDlg dialog(none, store.get(), true);
        EXPECT_EQ(Texts(dialog.Menu(2)), QStringList{"8bit"});
    }
    sender.depth10And12 = true;
    CEdidDetailDlg dialog(none, store.get(), true);
    // In this model's menu 12bit is the second item, after 8bit. The record must still hold 2, the
    // code for 12 bit, and not the item's position, which would be 1 and mean 10 bit.
    Choose(dialog.Menu(2), "12bit");
    EXPECT_EQ(Record(dialog).colorDepth, 2);
    EXPECT_EQ(Checked(dialog.Menu(2)), QStringList{"12bit"});
    EXPECT_EQ(dialog.Combo(2)->text(), QString("12bit"));
}

// The 4:2:0 box is hidden on the three models without it; the other three
// boxes show, and every other model shows all four.
TEST_F(EdidDetailDlgTest, ColourFormatBoxesPerModel) {
    // Without this flag none of the four boxes would be placed, and the test could not tell the
    // models apart.
    sender.edidColorSpace = true;
    SEdidData none;
    for (const int model : {0x2001d, 0x2001e, 0x2001f, 0x20003, 0x20017, 0x2000b}) {
        SCOPED_TRACE(model);
        Model(model);
        auto store = Store();
        CEdidDetailDlg dialog(none, store.get(), true);
        // Only these three models of the six lack 4:2:0, whose box has index 3. The loop below
        // covers the boxes 0 to 2, which must show in either case.
        const bool without420 = model == 0x2001d || model == 0x2001e || model == 0x2001f;
        for (int k = 0; k < 3; ++k) EXPECT_FALSE(dialog.FormatBox(k)->isHidden()) << k;
        EXPECT_EQ(dialog.FormatBox(3)->isHidden(), without420);
    }
}

// Follows the rate from a preset to a typed value and back, and shows that the name changes only
// when the generate button is pressed.
TEST_F(EdidDetailDlgTest, CustomRateAndGeneratedNames) {
    auto store = Store();
    SEdidData none;
    CEdidDetailDlg dialog(none, store.get(), true);
    Choose(dialog.Menu(0), "自定义");
    // The custom item stores rate index 15 and leaves the rate at the 60 Hz of the preset before
    // it. The preset combo then gives way to the custom combo and the rate box.
    EXPECT_EQ(Record(dialog).rateIndex, 15);
    EXPECT_FLOAT_EQ(Record(dialog).rate, 60.0f);  // kept
    EXPECT_TRUE(dialog.Combo(0)->isHidden());
    EXPECT_FALSE(dialog.Combo(1)->isHidden());
    EXPECT_FALSE(dialog.RateBox()->isHidden());
    dialog.RateBox()->setValue(47.5);
    EXPECT_FLOAT_EQ(Record(dialog).rate, 47.5f);
    EXPECT_EQ(dialog.NameEdit()->text(), QString("1920x1080@60Hz,8bit"));  // not renamed
    dialog.GenerateButton()->click();
    EXPECT_EQ(dialog.NameEdit()->text(), QString("1920x1080@47.5Hz,8bit"));
    // The generated name shortens a typed rate to four significant digits: 119.88 becomes 119.9,
    // while 47.5 above needs no shortening.
    dialog.RateBox()->setValue(119.88);
    dialog.GenerateButton()->click();
    EXPECT_EQ(Record(dialog).name, QString("1920x1080@119.9Hz,8bit"));

    // Picking a preset in the custom menu ends custom mode: the rate is taken from the item and
    // the preset combo returns.
    Choose(dialog.Menu(1), "59.94Hz");
    EXPECT_FLOAT_EQ(Record(dialog).rate, 59.94f);
    EXPECT_FALSE(dialog.Combo(0)->isHidden());
    dialog.WidthBox()->setValue(3840);
    dialog.HeightBox()->setValue(2160);
    dialog.GenerateButton()->click();
    EXPECT_EQ(Record(dialog).name, QString("3840x2160@59.94Hz,8bit"));
    dialog.WidthBox()->setValue(9000);  // above the input's 4095
    EXPECT_EQ(Record(dialog).width, 4095);

    // A rate index no menu offers shows no rate text and names none.
    SEdidData odd = UserFormat();
    odd.rateIndex = 9;
    odd.rate = 75;
    // With false as the last argument the editor opens for editing and reads the record it is
    // given, here with index 9 and its 75 Hz.
    CEdidDetailDlg edit(odd, store.get(), false);
    EXPECT_EQ(edit.windowTitle(), QString("编辑信号格式"));
    EXPECT_EQ(edit.Combo(0)->text(), QString());
    EXPECT_TRUE(Checked(edit.Menu(0)).isEmpty());
    edit.GenerateButton()->click();
    EXPECT_EQ(Record(edit).name, QString("1920x1080@Hz,8bit"));
}

// Back porches are held to the blanking limit; a blanking or a clock past
// the limit warns and disables confirm.
TEST_F(EdidDetailDlgTest, TimingLimits) {
    auto store = Store();
    SEdidData none;
    CEdidDetailDlg dialog(none, store.get(), true);
    Choose(dialog.Menu(3), "自定义");
    EXPECT_EQ(WarningPixels(&dialog, dialog.WarningLabel()), 0);
    // Even timing boxes are horizontal and odd ones vertical: 0 and 1 are the front porches, 2 and
    // 3 the sync widths, 4 and 5 the back porches. The back porch is entered last, because its
    // ceiling is worked out from the other two as they then stand.
    dialog.TimingBox(0)->setValue(1023);
    dialog.TimingBox(2)->setValue(1023);
    dialog.TimingBox(4)->setValue(5000);
    // 4095 - 1023 - 1023 leaves 2049 for the back porch, so the 5000 typed is cut to that, in the
    // record and in the box alike.
    EXPECT_EQ(Record(dialog).HBackPorch, 2049);
    EXPECT_EQ(Record(dialog).HBlank, 4095);
    EXPECT_EQ(dialog.TimingBox(4)->value(), 2049);
    dialog.TimingBox(1)->setValue(63);
    dialog.TimingBox(3)->setValue(63);
    dialog.TimingBox(5)->setValue(4000);
    // The same rule vertically: 4095 - 63 - 63 = 3969, so 4000 is cut. The blanking is then
    // exactly 4095, which is still allowed, and the warning that follows is about the clock.
    EXPECT_EQ(Record(dialog).VBackPorch, 3969);
    EXPECT_EQ(Record(dialog).VTotal, 1080 + 4095);
    // 6015 x 5175 at 60 Hz: 1867.66 MHz, past 600.
    EXPECT_EQ(dialog.WarningText(), QString("非法时序, 像素时钟不能超过600MHz。"));
    EXPECT_FALSE(dialog.ConfirmButton()->isEnabled());
    // The text alone would not show that the warning is drawn in its colour; the count was 0
    // before the limits were passed.
    EXPECT_GT(WarningPixels(&dialog, dialog.WarningLabel()), 0);

    // Taking the sync width to 0 first frees room for a larger back porch: 4095 - 1023 - 0 = 3072.
    dialog.TimingBox(2)->setValue(0);
    dialog.TimingBox(4)->setValue(4000);  // 3072 with front porch 1023
    EXPECT_EQ(Record(dialog).HBackPorch, 3072);
    // Raising the sync width afterwards does not cut the back porch again, which is how a blanking
    // above 4095 can arise.
    dialog.TimingBox(2)->setValue(1023);  // 1023 + 1023 + 3072
    EXPECT_EQ(Record(dialog).HBlank, 5118);
    // The clock is past 600 MHz here as well, (1920 + 5118) x 5175 x 60 = 2185 MHz. The blanking
    // message comes first and is the only one shown.
    EXPECT_EQ(dialog.WarningText(),
              QString("非法水平消隐，水平前沿、水平宽度、水平后沿三者之和不可大于4095。"));
    EXPECT_FALSE(dialog.ConfirmButton()->isEnabled());

    // Menu 5 and combo 5 belong to the vertical polarity, where plus is stored as 1.
    Choose(dialog.Menu(5), "正(+)");
    EXPECT_EQ(Record(dialog).VsyncPol, 1);
    EXPECT_EQ(dialog.Combo(5)->text(), QString("正(+)"));
}

// The first blanking past 4095 in each direction, and Yallorin's limits.
TEST_F(EdidDetailDlgTest, FirstValuesPastTheBlankingAndClockLimits) {
    auto store = Store();
    SEdidData none;
    {
        CEdidDetailDlg dialog(none, store.get(), true);
        Choose(dialog.Menu(3), "自定义");
        // Front porch and sync width go to 0 first, so that the back porch can take the full 4095
        // without being cut.
        dialog.TimingBox(0)->setValue(0);
        dialog.TimingBox(2)->setValue(0);
        dialog.TimingBox(4)->setValue(4095);
        EXPECT_EQ(Record(dialog).HBlank, 4095);
        // Only the word for horizontal is looked for, so this check does not depend on whether the
        // clock limit has something to say.
        EXPECT_FALSE(dialog.WarningText().contains("水平"));
        // One more on the front porch gives 1 + 0 + 4095 = 4096, the smallest sum that is refused.
        dialog.TimingBox(0)->setValue(1);
        EXPECT_EQ(Record(dialog).HBlank, 4096);
        EXPECT_EQ(dialog.WarningText(),
                  QString("非法水平消隐，水平前沿、水平宽度、水平后沿三者之和不可大于4095。"));
    }
    {
        CEdidDetailDlg dialog(none, store.get(), true);
        Choose(dialog.Menu(3), "自定义");
        dialog.TimingBox(1)->setValue(0);
        dialog.TimingBox(3)->setValue(0);
        dialog.TimingBox(5)->setValue(4095);
        // Vertically the same step gives 4096. With 2080 x 5176 at 60 Hz the clock is 645.96 MHz,
        // also past 600, and again the blanking message wins.
        dialog.TimingBox(1)->setValue(1);
        EXPECT_EQ(Record(dialog).VBlank, 4096);
        EXPECT_EQ(dialog.WarningText(),
                  QString("非法垂直消隐，垂直前沿、垂直宽度、垂直后沿三者之和不可大于4095。"));
    }
    // Yallorin: 340 MHz on DVI and HDMI, 600 elsewhere. 2080 x 1111 at
    // 147 Hz is 339.71 MHz, at 148 Hz 342.02 MHz.
    Model(0x20017);
    // The first two rows enclose the 340 MHz limit on one input, the third repeats the upper rate
    // on the other input with that limit, and the last shows the same rate accepted on input 32.
    struct {
        int input;
        double rate;
        QString warning;
    } cases[] = {{16, 147, ""},
                 {16, 148, "非法时序, 像素时钟不能超过340MHz。"},
                 {17, 148, "非法时序, 像素时钟不能超过340MHz。"},
                 {32, 148, ""}};
    for (const auto& c : cases) {
        auto yallorin = Store(c.input);
        CEdidDetailDlg dialog(none, yallorin.get(), true);
        Choose(dialog.Menu(3), "自定义");  // the porches as they stand
        // 147 and 148 Hz are in no menu, so the rate has to be switched to custom before it can be
        // typed.
        Choose(dialog.Menu(0), "自定义");
        dialog.RateBox()->setValue(c.rate);
        EXPECT_EQ(dialog.WarningText(), c.warning) << c.input << " " << c.rate;
    }
}

// A long loaded name shows its start; a refused keystroke puts the cursor back.
TEST_F(EdidDetailDlgTest, NameCursor) {
    auto store = Store();
    SEdidData mine;
    mine.edidFrom = 2;
    // Forty characters put the cursor at the start, so the field shows the beginning of the name.
    // The 33 characters below leave it at the end.
    mine.name = QString(40, 'n');
    CEdidDetailDlg dialog(mine, store.get(), false);
    EXPECT_EQ(dialog.NameEdit()->cursorPosition(), 0);
    mine.name = QString(33, 'n');
    CEdidDetailDlg shorter(mine, store.get(), false);
    EXPECT_EQ(shorter.NameEdit()->cursorPosition(), 33) << "33 characters: the cursor stays";

    // In the middle of 32 GBK characters (64 bytes) a 33rd is refused.
    QTextCodec* saved = QTextCodec::codecForLocale();
    // The limit is measured in the locale's encoding, so GBK is set to make each Han character two
    // bytes. The codec is global to the process, and the saved one is put back at the end of the
    // test.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("GBK"));
    const QString han(32, QChar(0x4E2D));
    dialog.NameEdit()->setText(han);
    // A position in the middle tells a restored cursor from one that jumped to either end. An
    // accepted or badly undone insertion would leave it at 11 or 32.
    dialog.NameEdit()->setCursorPosition(10);
    dialog.NameEdit()->insert(QString(QChar(0x6587)));
    EXPECT_EQ(dialog.NameEdit()->text(), han);
    EXPECT_EQ(dialog.NameEdit()->cursorPosition(), 10);
    QTextCodec::setCodecForLocale(saved);
}

// Choosing CVT or CVT-RB sets the standard only: the porches typed for a
// custom timing stand, hidden, and come back with the custom timing; the
// checks run on them.
TEST_F(EdidDetailDlgTest, AStandardKeepsThePorchesAsTheyStand) {
    auto store = Store();
    SEdidData none;
    CEdidDetailDlg dialog(none, store.get(), true);
    Choose(dialog.Menu(3), "自定义");
    dialog.TimingBox(0)->setValue(100);
    dialog.TimingBox(2)->setValue(50);
    dialog.TimingBox(4)->setValue(300);
    dialog.TimingBox(1)->setValue(7);
    // Kept as the reference for the loop, which must find the same timing after each change of
    // standard. The blanking is 100 + 50 + 300 = 450.
    const SEdidData typed = Record(dialog);
    ASSERT_EQ(typed.HBlank, 450);
    // The last step goes back to the custom timing, to show that passing through CVT and CVT-RB
    // lost nothing.
    for (const char* standard : {"CVT", "CVT-RB", "自定义"}) {
        Choose(dialog.Menu(3), standard);
        const SEdidData d = Record(dialog);
        EXPECT_EQ(d.HFrontPorch, 100) << standard;
        EXPECT_EQ(d.HSyncWidth, 50) << standard;
        EXPECT_EQ(d.HBackPorch, 300) << standard;
        EXPECT_EQ(d.VFrontPorch, 7) << standard;
        EXPECT_EQ(d.HTotal, 1920 + 450) << standard;
        EXPECT_EQ(d.VTotal, typed.VTotal) << standard;
    }
    // The boxes are checked apart from the record, as they are what the user sees once the rows
    // are back.
    EXPECT_EQ(dialog.TimingBox(0)->value(), 100);
    EXPECT_EQ(dialog.TimingBox(4)->value(), 300);
    EXPECT_EQ(dialog.TimingBox(1)->value(), 7);

    // Umbrevan on DVI: 165 MHz. 1920 x 1080 at 120 Hz is far past it.
    Model(0x2001f);
    // A new dialog is needed because the model has just changed. It uses the same store, whose
    // input is 16.
    CEdidDetailDlg umbrevan(none, store.get(), true);
    Choose(umbrevan.Menu(0), "120Hz");
    EXPECT_GT(Record(umbrevan).pixelFreq, 165.0f);
    EXPECT_EQ(umbrevan.WarningText(), QString("非法时序, 像素时钟不能超过165MHz。"));
    EXPECT_FALSE(umbrevan.ConfirmButton()->isEnabled());
    // Back at 60 Hz the clock is about 138.65 MHz, under 165, so the warning must clear and
    // confirm must work again without reopening the dialog.
    Choose(umbrevan.Menu(0), "60Hz");
    EXPECT_TRUE(umbrevan.WarningText().isEmpty());
    EXPECT_TRUE(umbrevan.ConfirmButton()->isEnabled());
}

// The name keeps within 64 bytes of the local encoding.
TEST_F(EdidDetailDlgTest, NameByteLimitInTheLocalEncoding) {
    QTextCodec* saved = QTextCodec::codecForLocale();
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    // codecForName returns null where the codec is not available. Stopping here keeps the test
    // from measuring bytes in the wrong encoding.
    ASSERT_NE(gbk, nullptr);
    QTextCodec::setCodecForLocale(gbk);
    auto store = Store();
    SEdidData none;
    CEdidDetailDlg dialog(none, store.get(), true);
    const QString han(32, QChar(0x4E2D));  // 64 bytes in GBK
    dialog.NameEdit()->setText(han);
    EXPECT_EQ(Record(dialog).name, han);
    dialog.NameEdit()->setCursorPosition(32);
    // A different character is inserted, so that an accepted or partly accepted one would change
    // the text and be noticed.
    dialog.NameEdit()->insert(QString(QChar(0x6587)));  // a 33rd: 66 bytes
    EXPECT_EQ(dialog.NameEdit()->text(), han);
    EXPECT_EQ(dialog.NameEdit()->cursorPosition(), 32);
    EXPECT_EQ(Record(dialog).name, han);
    // Sixty-four letters fit where only 32 Han characters did, so the limit counts bytes and not
    // characters.
    dialog.NameEdit()->setText(QString(64, 'a'));  // 64 single bytes
    EXPECT_EQ(Record(dialog).name, QString(64, 'a'));
    QTextCodec::setCodecForLocale(saved);
}

// Cancel must leave the store and the file alone; confirm must change both. The same store runs
// through all three dialogs.
TEST_F(EdidDetailDlgTest, ConfirmAddsAndSavesCancelKeepsTheStore) {
    auto store = Store();
    SEdidData none;
    {
        CEdidDetailDlg dialog(none, store.get(), true);
        dialog.WidthBox()->setValue(1280);
        // A blank name and a changed width are pending when cancel is pressed, so there is
        // something that could wrongly be stored.
        dialog.NameEdit()->setText("   ");
        dialog.CancelButton()->click();
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(store->GetUserCustomEdidCount(), 0);
        EXPECT_FALSE(QFile::exists(CEdidConfig::GetConfigFileSavePath()));
    }
    CEdidDetailDlg dialog(none, store.get(), true);
    dialog.WidthBox()->setValue(1280);
    // A name of spaces counts as none: confirm replaces it with the generated one, which already
    // carries the new width of 1280.
    dialog.NameEdit()->setText("   ");
    dialog.ConfirmButton()->click();
    EXPECT_EQ(dialog.result(), 1);
    SEdidData stored;
    ASSERT_TRUE(store->GetCurrentEdidConfigData(stored));
    EXPECT_EQ(stored.name, QString("1280x1080@60Hz,8bit"));
    EXPECT_EQ(stored.edidFrom, 2);
    EXPECT_EQ(stored.width, 1280);
    // A second store reads the file, which proves that confirm wrote to disk and not just to the
    // store in memory.
    CEdidConfig back(0, 0, false);
    ASSERT_TRUE(back.LoadEdidConfigInfo());
    EXPECT_EQ(back.GetUserCustomEdidCount(), 1);
    EXPECT_TRUE(messages.isEmpty());

    // Editing the user's entry replaces it.
    SEdidData mine;
    // The current entry is the one just added, so its record has edidFrom 2 and may be edited.
    store->GetCurrentEdidConfigData(mine);
    CEdidDetailDlg edit(mine, store.get(), false);
    edit.NameEdit()->setText("renamed");
    edit.ConfirmButton()->click();
    EXPECT_EQ(edit.result(), 1);
    ASSERT_TRUE(store->GetCurrentEdidConfigData(stored));
    EXPECT_EQ(stored.name, QString("renamed"));
    EXPECT_EQ(store->GetUserCustomEdidCount(), 1);
}

// Editing a built-in entry changes nothing and says so; a file that cannot
// be written is reported.
TEST_F(EdidDetailDlgTest, BuiltInEditAndFailedSaveAreReported) {
    auto store = Store();
    store->InitDefaultEdidConfig();
    // This store has no entry for a processor's current format, so index 0 is already a built-in
    // one, as the check for edidFrom 1 confirms.
    store->SetCurrentIndex(0);
    SEdidData builtIn;
    ASSERT_TRUE(store->GetCurrentEdidConfigData(builtIn));
    ASSERT_EQ(builtIn.edidFrom, 1);
    CEdidDetailDlg edit(builtIn, store.get(), false);
    edit.NameEdit()->setText("changed");
    edit.ConfirmButton()->click();
    // The dialog is not accepted, the name in the store stays, and no file is created.
    EXPECT_EQ(edit.result(), 0);
    EXPECT_EQ(messages, QStringList{"内置信号格式不能修改，未作任何改动。"});
    SEdidData after;
    store->GetCurrentEdidConfigData(after);
    EXPECT_EQ(after.name, builtIn.name);
    EXPECT_FALSE(QFile::exists(CEdidConfig::GetConfigFileSavePath()));

    messages.clear();
    // A folder with the file's own path makes opening it for writing fail.
    ASSERT_TRUE(QDir().mkpath(CEdidConfig::GetConfigFileSavePath()));  // a folder in its place
    SEdidData none;
    CEdidDetailDlg add(none, store.get(), true);
    add.ConfirmButton()->click();
    EXPECT_EQ(messages, QStringList{"信号格式文件保存失败。"});
    // The dialog still closes with 1 after the message, as the failure concerns the file only.
    EXPECT_EQ(add.result(), 1);
    // SetUp deletes the path with QFile::remove, which does not remove a folder, so the folder has
    // to be cleared here.
    QDir(CEdidConfig::GetConfigFileSavePath()).removeRecursively();
}
