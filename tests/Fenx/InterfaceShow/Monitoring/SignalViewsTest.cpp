// The monitored input signals: the format texts, the selection table and
// what it takes over from the settings, applying to one or all senders,
// and the panel with its chart.
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "CustomScrollArea.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "SignalChartLabel.h"
#include "SignalChartSelectLabel.h"
#include "SignalSetDlg.h"
#include "SignalWidget.h"
#include "VideoInputSetDlg.h"
#include "ViewsFixture.h"

using namespace monitoringtest;

namespace {

// The format text a table row shows when no stored entry matches its input. The format dialog
// falls back to the same size and rate for a text it can't read.
const QString kDefault = "1920x1080@60.000Hz";

// Fixture for the table, the dialogs and the panel. A test describes senders and settings through
// the helpers, builds a widget on them, then checks the widget or the settings it wrote back.
class SignalViews : public CViewsFixture {
protected:
    void SetUp() override {
        CViewsFixture::SetUp();
        monitoring::SetSignalSetDlgRunner(nullptr);
        monitoring::SetVideoInputSetDlgRunner(nullptr);
    }
    // A runner set by a test captures that test's locals by reference. They are gone once the body
    // ends, so the runners are dropped before anything else is torn down.
    void TearDown() override {
        monitoring::SetSignalSetDlgRunner(nullptr);
        monitoring::SetVideoInputSetDlgRunner(nullptr);
        CViewsFixture::TearDown();
    }
    // A sending card of type 7: inputs 16 (HDMI) and 1 (DVI).
    void Card(int count = 1) {
        for (int k = 0; k < count; ++k) {
            AddSender(4);
            // The sender just added is the last one, so its index is the count less one. That
            // holds for repeated calls too.
            sender.At(Project().GetSenderCount() - 1).type = 7;
        }
    }
    // Slot and source index default to 0, which suits sending cards; only processor inputs need
    // them. The name "stored" differs from the names the table gives, so a written entry named "S0
    // in16" was built anew and not copied.
    static SInputSignalSetting Stored(int sender, int type, uint8_t input, bool format, int w,
                                      int h, double hz, int slot = 0, int index = 0) {
        SInputSignalSetting e;
        e.senderIndex = sender;
        e.senderType = type;
        e.signalType = input;
        e.slotNum = slot;
        e.sourceIndex = index;
        e.bFormat = format;
        e.width = w;
        e.height = h;
        e.frequency = hz;
        e.typeName = "stored";
        return e;
    }
    // Replaces the whole list of entries, so a second call in a test drops what the first one
    // stored.
    void Store(const QList<SInputSignalSetting>& entries) {
        EditSettings(
            [&](CMonitorInterfaceData& d) { d.GetSenderSetting()->allInputVideos = entries; });
    }
    // Replaces the detected data with one sender of the given model and no input signals. Other
    // senders are then undetected.
    void DetectType(int sender, int type) {
        CMonitorDetectData d;
        auto* s = new SDetectSenderData;
        s->type = type;
        d.AddSenderData(Address(sender), s);
        GetMonitorData()->SetDetectData(d);
    }
    InputVideoArray Written() {
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. With no update an empty list is returned, since last() on an empty list
        // is not allowed.
        EXPECT_FALSE(monitor.updates.isEmpty());
        return monitor.updates.isEmpty()
                   ? InputVideoArray()
                   : monitor.updates.last().GetSenderSetting()->allInputVideos;
    }
};

// Without the "@" part nothing is read, not even the size; without "Hz" the size is read and the
// rate is 0. The "i" of an interlaced format is skipped.
TEST_F(SignalViews, FormatTextsRead) {
    struct {
        const char* text;
        int w, h;
        double hz;
    } cases[] = {
        {"1920x1080@60.000Hz", 1920, 1080, 60},
        {"1920x1080", 0, 0, 0},
        {"1920x1080@60", 1920, 1080, 0},
        {"1920x1080i@50.000Hz", 1920, 1080, 50},
        {"3840x2160@59.940Hz", 3840, 2160, 59.94},
        {"", 0, 0, 0},
        {"x@Hz", 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Start values that no case expects, so a 0 in the result was really written by the call.
        double hz = -1;
        int w = -1, h = -1;
        CVideoInputSetDlg::GetInputInfoByString(c.text, hz, w, h);
        EXPECT_EQ(w, c.w) << c.text;
        EXPECT_EQ(h, c.h) << c.text;
        EXPECT_DOUBLE_EQ(hz, c.hz) << c.text;
    }
}

// The inputs depend on the model and, for processors and Z-class senders, on what the fakes
// report. The order counts as well, because it becomes the row order of the table.
TEST_F(SignalViews, InputsPerModel) {
    struct {
        uint32_t type;
        QList<int> inputs;
    } cases[] = {{6, {1}}, {54, {16}}, {7, {16, 1}}, {22, {16, 1}}, {99, {}}};
    Card();
    for (const auto& c : cases) {
        sender.At(0).type = c.type;
        // The caller supplies room for kMaxInputs entries; the call fills the front of the array
        // and reports how many in count.
        SSignalPosInfo list[CSignalChartSelectLabel::kMaxInputs];
        int count = -1;
        CSignalChartSelectLabel::GetVideoInputInfo(count, list, 0);
        QList<int> got;
        for (int k = 0; k < count; ++k) got << list[k].sourceType;
        EXPECT_EQ(got, c.inputs) << c.type;
    }
    // A video processor: two kinds of input are never monitored.
    sender.At(0).type = 0x20004;
    // These two flags belong to the fake as a whole and not to one sender, unlike the type set
    // through At().
    sender.processorV = true;
    sender.familyZ = false;
    SSignalPosInfo a, b, c, d;
    a.sourceType = 5;
    b.boardType = 45, b.sourceType = 32;
    c.sourceType = 37;
    d.sourceType = 32, d.slotNum = 2;
    // Source 32 on board type 45 and source 37 are left out. The last input also has source 32 but
    // not that board type, so it stays: a and d remain, in their order.
    feedstage.processorInputs = {a, b, c, d};
    SSignalPosInfo list[CSignalChartSelectLabel::kMaxInputs];
    int count = 0;
    CSignalChartSelectLabel::GetVideoInputInfo(count, list, 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list[0].sourceType, 5);
    EXPECT_EQ(list[1].slotNum, 2);
    // The fake still lists its four inputs, so the 0 comes from the offline state alone.
    sender.At(0).online = false;
    CSignalChartSelectLabel::GetVideoInputInfo(count, list, 0);
    EXPECT_EQ(count, 0) << "an offline processor has no inputs";
    // Online Z-class senders name their inputs themselves.
    sender.At(0).online = true;
    // Type 99 has no inputs of its own, as the cases above show, so the two found here can only
    // come from inputNumbers.
    sender.At(0).type = 99;
    sender.familyZ = true;
    feedstage.inputNumbers = {3, 9};
    CSignalChartSelectLabel::GetVideoInputInfo(count, list, 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list[1].sourceType, 9);
}

TEST_F(SignalViews, SelectionTakesOverTheStoredEntries) {
    Card();
    // Only input 1 is stored. Type 7 lists input 16 first, so the entry belongs to row 1 and row 0
    // keeps the defaults.
    Store({Stored(0, 7, 1, true, 1920, 1080, 59.94)});
    CSignalChartSelectLabel table(parent.get());
    table.RefreshLabel(0);
    ASSERT_EQ(table.GetInputSignalCount(), 2);
    EXPECT_FALSE(table.IsSignalEnable(0)) << "HDMI is not stored";
    EXPECT_EQ(table.GetExpectFormat(0), kDefault);
    EXPECT_TRUE(table.IsSignalEnable(1));
    EXPECT_TRUE(table.IsSignalFormatEnable(1));
    // The stored rate 59.94 is written with three decimals.
    EXPECT_EQ(table.GetExpectFormat(1), "1920x1080@59.940Hz");
    EXPECT_EQ(table.Cell(1, 3)->FullText(), "1920x1080@59.940Hz");
    EXPECT_EQ(table.Cell(0, 0)->FullText(), "S0 in16");
    // A header and two rows of 30 pixels each.
    EXPECT_EQ(table.height(), 90);
    // Outside the rows.
    EXPECT_FALSE(table.IsSignalEnable(2));
    // An index outside the rows is answered with false, an empty text or a default position.
    EXPECT_EQ(table.GetExpectFormat(-1), "");
    EXPECT_EQ(table.GetSignalPosInfo(5).sourceType, 0);

    // The detected model is another one than the stored entries'.
    DetectType(0, 8);
    table.RefreshLabel(0);
    EXPECT_FALSE(table.IsSignalEnable(1));
    EXPECT_FALSE(table.IsSignalFormatEnable(1));
    EXPECT_EQ(table.GetExpectFormat(1), kDefault);
    // With the matching model detected again the entry returns, so the mismatch did not remove it
    // from the settings.
    DetectType(0, 7);
    table.RefreshLabel(0);
    EXPECT_TRUE(table.IsSignalEnable(1));
}

TEST_F(SignalViews, TheFirstTypedEntryNamesTheStoredModel) {
    Card();
    // Entries of type 0 carry no model; the first typed one (7) decides.
    Store({Stored(0, 0, 99, false, 0, 0, 0), Stored(0, 7, 1, true, 800, 600, 75),
           Stored(0, 8, 16, true, 1280, 720, 50)});
    DetectType(0, 7);
    CSignalChartSelectLabel table(parent.get());
    table.RefreshLabel(0);
    EXPECT_TRUE(table.IsSignalEnable(0));
    EXPECT_TRUE(table.IsSignalEnable(1));
    EXPECT_EQ(table.GetExpectFormat(1), "800x600@75.000Hz");
}

TEST_F(SignalViews, ProcessorEntriesMatchSlotAndIndex) {
    Card();
    sender.processorV = true;
    sender.familyZ = false;
    sender.At(0).type = 0x20004;
    SSignalPosInfo a, b;
    a.sourceType = 5, a.slotNum = 1, a.sourceIndex = 0;
    b.sourceType = 5, b.slotNum = 1, b.sourceIndex = 1;
    feedstage.processorInputs = {a, b};
    // Both inputs have source 5 in slot 1; only source index 1 tells which row the entry belongs
    // to.
    Store({Stored(0, 0x20004, 5, true, 1280, 720, 50, 1, 1)});
    CSignalChartSelectLabel table(parent.get());
    table.RefreshLabel(0);
    ASSERT_EQ(table.GetInputSignalCount(), 2);
    EXPECT_FALSE(table.IsSignalEnable(0)) << "same slot, other source index";
    EXPECT_TRUE(table.IsSignalEnable(1));
    // The name lists slot, source index and source type.
    EXPECT_EQ(table.Cell(1, 0)->FullText(), "S0 1/1/5");
}

TEST_F(SignalViews, RowWidgetsSitInTheirCells) {
    Card();
    Store({Stored(0, 7, 16, true, 1280, 720, 50), Stored(0, 7, 1, false, 0, 0, 0)});
    CSignalChartSelectLabel table(parent.get());
    table.RefreshLabel(0);
    // pos() is relative to the parent, so the equal positions of both switches are only meaningful
    // together with the parent checks below.
    EXPECT_EQ(table.MonitorSwitch(0)->pos(), QPoint(52, 5));
    EXPECT_EQ(table.FormatSwitch(0)->pos(), QPoint(52, 5));
    EXPECT_EQ(table.MonitorSwitch(0)->parentWidget(), table.Cell(0, 1));
    EXPECT_EQ(table.FormatSwitch(0)->parentWidget(), table.Cell(0, 2));
    EXPECT_EQ(table.EditButton(0)->geometry(), QRect(198, 8, 14, 14));
    EXPECT_EQ(table.EditButton(0)->parentWidget(), table.Cell(0, 3));
    // isHidden() gives the widget's own state. isVisible() would be false throughout, since the
    // parent window is not shown here.
    EXPECT_FALSE(table.EditButton(0)->isHidden()) << "both checks on";
    EXPECT_TRUE(table.EditButton(1)->isHidden()) << "format check off";
    // The format switch depends on monitoring alone, while the edit button needs both switches on.
    EXPECT_FALSE(table.FormatSwitch(1)->isHidden()) << "monitored";
}

TEST_F(SignalViews, SwitchesAndTheFormatDialog) {
    Card();
    Store({Stored(0, 7, 16, true, 1280, 720, 50)});
    CSignalChartSelectLabel table(parent.get());
    table.RefreshLabel(0);
    ASSERT_TRUE(table.IsSignalFormatEnable(0));
    // Each call flips the switch, as a click would. The entry starts with both checks on.
    table.BEnableCheckChange(0);
    EXPECT_FALSE(table.IsSignalEnable(0));
    EXPECT_FALSE(table.IsSignalFormatEnable(0)) << "monitoring off turns the check off";
    EXPECT_TRUE(table.FormatSwitch(0)->isHidden());
    // Monitoring comes back without the format check; that one has to be switched on again
    // separately.
    table.BEnableCheckChange(0);
    EXPECT_TRUE(table.IsSignalEnable(0));
    EXPECT_FALSE(table.IsSignalFormatEnable(0));
    // The cell is blank while the format is not checked, but the expected format is kept: the next
    // flip shows 1280x720 again.
    EXPECT_EQ(table.Cell(0, 3)->FullText(), "");
    table.BFormatCheckChange(0);
    EXPECT_EQ(table.Cell(0, 3)->FullText(), "1280x720@50.000Hz");

    QString seen;
    // Stands in for the modal dialog. It receives the row's format by reference and its input;
    // returning true accepts the changed text.
    monitoring::SetSignalSetDlgRunner(
        [&](int, QWidget*, QString& format, const SSignalPosInfo& in) {
            seen = QString("%1 %2").arg(format).arg(in.sourceType);
            format = "3840x2160@30.000Hz";
            return true;
        });
    table.OpenSignalSetDlg(0);
    EXPECT_EQ(seen, "1280x720@50.000Hz 16");
    EXPECT_EQ(table.GetExpectFormat(0), "3840x2160@30.000Hz");
    EXPECT_EQ(table.Cell(0, 3)->FullText(), "3840x2160@30.000Hz");
}

// A text without a usable rate is rejected as a whole: "1280x720@50" gives 1920, 1080 and 60,
// although its size is readable. Values beyond the range are cut to it, 99999 to 16384 and 300 Hz
// to 240.
TEST_F(SignalViews, FormatDialogReadsItsText) {
    Card();
    struct {
        const char* text;
        double w, h, hz;
    } cases[] = {
        {"1920x1080i@50.000Hz", 1920, 1080, 50},
        {"", 1920, 1080, 60},
        {"1280x720@50", 1920, 1080, 60},
        {"99999x720@300.000Hz", 16384, 720, 240},
    };
    // The input must report a format before the dialogs are made, or the button that takes it over
    // stays hidden.
    feedstage.signalFormat = "1280x720@50.000Hz";
    for (const auto& c : cases) {
        CSignalSetDlg dlg(0, parent.get(), c.text, SSignalPosInfo());
        EXPECT_EQ(dlg.WidthBox()->value(), c.w) << c.text;
        EXPECT_EQ(dlg.HeightBox()->value(), c.h) << c.text;
        EXPECT_EQ(dlg.RateBox()->value(), c.hz) << c.text;
        EXPECT_FALSE(dlg.FromInputButton()->isHidden());
    }
    // The texts that count as no signal. Two go through the same translation context as the
    // dialog, so the test holds in any interface language.
    const QString noSignal[] = {"", "unknow video",
                                QCoreApplication::translate("CSignalSetDlg", "无信号"),
                                QCoreApplication::translate("CSignalSetDlg", "未连接")};
    for (const QString& text : noSignal) {
        feedstage.signalFormat = text;
        CSignalSetDlg none(0, parent.get(), kDefault, SSignalPosInfo());
        EXPECT_TRUE(none.FromInputButton()->isHidden()) << text.toStdString();
        // Without the button the dialog has this smaller fixed size, and the format it was given
        // is unchanged.
        EXPECT_EQ(none.size(), QSize(290, 100)) << text.toStdString();
        EXPECT_EQ(none.GetSetFormat(), kDefault);
    }
}

// signalFormat and liveFormat differ on purpose: the first makes the button appear, and the result
// must come from the second, asked for on the click.
TEST_F(SignalViews, FromInputAsksTheLogicForTheInputsPresentFormat) {
    Card();
    feedstage.signalFormat = "1280x720@50.000Hz";
    feedstage.liveFormat = "1920x1080i@50.000Hz";
    SSignalPosInfo in;
    in.sourceType = 16;
    CSignalSetDlg card(0, parent.get(), kDefault, in);
    card.FromInputButton()->click();
    // The "i" of the live format is lost, because the dialog builds its text from width, height
    // and rate.
    EXPECT_EQ(card.GetSetFormat(), "1920x1080@50.000Hz");
    EXPECT_TRUE(feedstage.calls.contains("GetInputSignalFormatString(0,16,1)"));
    EXPECT_TRUE(feedstage.calls.contains("GetFormInputFormat(0,16,1)"))
        << feedstage.calls.join(" ").toStdString();

    sender.processorV = true;
    sender.familyZ = false;
    // All three values differ, so the recorded call "(0,3,2,5,...)" proves the order of slot,
    // source index and source type. A card is asked by source type alone.
    in.slotNum = 3, in.sourceIndex = 2, in.sourceType = 5;
    feedstage.liveFormat = "3840x2160@30.000Hz";
    CSignalSetDlg processor(0, parent.get(), kDefault, in);
    processor.FromInputButton()->click();
    EXPECT_EQ(processor.GetSetFormat(), "3840x2160@30.000Hz");
    EXPECT_TRUE(feedstage.calls.contains("GetProcessorInputFormat(0,3,2,5,0,0,0)"))
        << feedstage.calls.join(" ").toStdString();
}

TEST_F(SignalViews, ApplyToTheShownSender) {
    Card(2);
    // Sender 0 has input 1 and an input 99 that has no row; sender 1 has an entry that must
    // survive.
    Store({Stored(0, 7, 1, false, 0, 0, 0), Stored(1, 7, 16, true, 800, 600, 75),
           Stored(0, 7, 99, false, 0, 0, 0)});
    Project().SetCurrentSender(0);
    CVideoInputSetDlg dlg(parent.get());
    EXPECT_EQ(dlg.ShownSender(), 0);
    CSignalChartSelectLabel* t = dlg.Table();
    t->BEnableCheckChange(0);  // HDMI on, format off
    t->BEnableCheckChange(1);  // DVI off
    dlg.ApplyToCurSender();
    const InputVideoArray w = Written();
    // Sender 0's old entries are removed, the one for input 99 included, and one entry per
    // monitored row is appended after those of the other senders.
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].senderIndex, 1) << "the other sender's entry stays";
    EXPECT_EQ(w[0].width, 800);
    EXPECT_EQ(w[1].senderIndex, 0);
    EXPECT_EQ(w[1].senderType, 7);
    EXPECT_EQ(w[1].signalType, 16);
    EXPECT_FALSE(w[1].bFormat);
    EXPECT_EQ(w[1].width, 1920) << "the expected format travels with the entry";
    EXPECT_DOUBLE_EQ(w[1].frequency, 60);
    EXPECT_EQ(w[1].typeName, "S0 in16");
}

TEST_F(SignalViews, ApplyToAllMatchesInputsOnSendersNotOnFibre) {
    Card(3);
    // Sender 1 is skipped, and the entry stored for it below is missing from the written list too.
    sender.At(1).fibre = true;
    sender.At(2).type = 54;  // HDMI only
    Store({Stored(1, 7, 1, true, 800, 600, 75)});
    Project().SetCurrentSender(0);
    CVideoInputSetDlg dlg(parent.get());
    CSignalChartSelectLabel* t = dlg.Table();
    t->BEnableCheckChange(0);
    t->BFormatCheckChange(0);
    t->BEnableCheckChange(1);
    dlg.ApplyToAllSender();
    const InputVideoArray w = Written();
    QStringList got;
    for (const SInputSignalSetting& e : w)
        got << QString("%1:%2:%3:%4:%5")
                   .arg(e.senderIndex)
                   .arg(e.senderType)
                   .arg(e.signalType)
                   .arg(e.bFormat)
                   .arg(e.typeName);
    // Read as sender, model, input, format check and name. Sender 2 has only input 16, so the row
    // for input 1 adds nothing there, and its entry carries its own model and name.
    EXPECT_EQ(got, (QStringList{"0:7:16:1:S0 in16", "0:7:1:0:S0 in1", "2:54:16:1:S2 in16"}));
}

TEST_F(SignalViews, ApplyToAllOnProcessorsMatchesSlotAndIndex) {
    Card(2);
    sender.processorV = true;
    sender.familyZ = false;
    SSignalPosInfo a, b;
    a.sourceType = 5, a.slotNum = 1, a.sourceIndex = 0;
    b.sourceType = 5, b.slotNum = 2, b.sourceIndex = 1;
    feedstage.processorInputs = {a, b};
    // Both senders get the same inputs from the fake, so each should end up with one entry for the
    // row switched on.
    sender.At(0).type = sender.At(1).type = 0x20004;
    CVideoInputSetDlg dlg(parent.get());
    dlg.Table()->BEnableCheckChange(1);
    dlg.ApplyToAllSender();
    const InputVideoArray w = Written();
    ASSERT_EQ(w.size(), 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(w[k].senderIndex, k);
        EXPECT_EQ(w[k].slotNum, 2);
        EXPECT_EQ(w[k].sourceIndex, 1);
        EXPECT_EQ(w[k].senderType, 0x20004);
        // The name is made for each target sender and not copied from the one shown.
        EXPECT_EQ(w[k].typeName, QString("S%1 2/1/5").arg(k));
    }
}

TEST_F(SignalViews, DialogFitsItsTable) {
    Card();
    CVideoInputSetDlg dlg(parent.get());
    EXPECT_EQ(dlg.ScrollArea()->height(), 90);
    // 114 pixels are left for what surrounds the scroll area.
    EXPECT_EQ(dlg.height(), 90 + 114);
    EXPECT_EQ(dlg.Menu()->actions().size(), 1);
}

TEST_F(SignalViews, SenderMenuOfOnlineSendersNotOnFibre) {
    Card(4);
    sender.At(1).fibre = true;
    sender.At(2).online = false;
    Project().SetCurrentSender(3);
    Store({Stored(3, 7, 16, false, 0, 0, 0)});
    CVideoInputSetDlg dlg(parent.get());
    EXPECT_EQ(monitor.resets, 1) << "the logic reloads its copy first";
    QStringList names;
    for (QAction* a : dlg.Menu()->actions()) names << a->text();
    // The number in the name is the sender index plus one, so the senders left out leave gaps.
    EXPECT_EQ(names, (QStringList{"Processor 1", "Processor 4"}));
    // The position in the menu, not the sender index: sender 3 is the second of the two offered.
    EXPECT_EQ(dlg.Combo()->GetCurrentIndex(), 1);
    EXPECT_EQ(dlg.ShownSender(), 3);
    EXPECT_TRUE(dlg.Table()->IsSignalEnable(0));

    // Choosing the sender shown keeps the unapplied change; another drops it.
    dlg.Table()->BEnableCheckChange(1);
    // Takes a menu position as well. 1 is sender 3, already shown, so the table is not refreshed
    // from the settings.
    dlg.SenderSelectChange(1);
    EXPECT_TRUE(dlg.Table()->IsSignalEnable(1));
    dlg.SenderSelectChange(0);
    EXPECT_EQ(dlg.ShownSender(), 0);
    // Nothing is stored for sender 0, so both rows start switched off.
    EXPECT_FALSE(dlg.Table()->IsSignalEnable(0));
    EXPECT_FALSE(dlg.Table()->IsSignalEnable(1));

    // OK applies to the sender shown, then closes accepted.
    dlg.Table()->BEnableCheckChange(1);
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), 1);
    const InputVideoArray w = Written();
    // Sender 3 keeps only its stored entry; the change dropped when the sender was switched is not
    // written.
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].senderIndex, 3);
    EXPECT_EQ(w[1].senderIndex, 0);
    EXPECT_EQ(w[1].signalType, 1);
}

TEST_F(SignalViews, AnOfflineCurrentSenderGivesWayToTheFirstOnline) {
    Card(3);
    sender.At(0).online = false;
    // Sender 1 is online as well, so showing sender 2 proves that the dialog takes the fake's
    // answer. Its menu position is 1, behind sender 1.
    sender.firstOn = 2;
    Project().SetCurrentSender(0);
    CVideoInputSetDlg dlg(parent.get());
    EXPECT_EQ(dlg.ShownSender(), 2);
    EXPECT_EQ(dlg.Combo()->GetCurrentIndex(), 1);
}

TEST_F(SignalViews, DialogHeightStopsAtSixHundredForTheTable) {
    Card();
    sender.At(0).type = 99;
    // A Z-class sender takes its inputs from inputNumbers, so a case can have as many rows as it
    // likes.
    sender.familyZ = true;
    struct {
        int inputs, scroll, dialog;
    } cases[] = {{3, 120, 234}, {20, 600, 714}};
    for (const auto& c : cases) {
        feedstage.inputNumbers.clear();
        for (int k = 0; k < c.inputs; ++k) feedstage.inputNumbers << uchar(k + 1);
        CVideoInputSetDlg dlg(parent.get());
        EXPECT_EQ(dlg.Table()->height(), 30 * c.inputs + 30);
        EXPECT_EQ(dlg.ScrollArea()->height(), c.scroll);
        EXPECT_EQ(dlg.height(), c.dialog);
    }
}

class SignalPanel : public SignalViews {
protected:
    // Counts the clearly red pixels of the widget as drawn. The thresholds leave out the pale,
    // blended edges of smoothed text, so compare the result with 0 and not with an exact number.
    static int RedPixels(QWidget* w) {
        const QImage img = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c(img.pixel(x, y));
                n += c.red() > 180 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    }
};

TEST_F(SignalPanel, ChartRowsAndTheirErrors) {
    Card();
    Project().SetCurrentSender(0);
    monitor.monitoring = true;
    // Input 16 will be detected as expected and input 1 not at all. Input 2 only adds a row, and
    // the entry of type 8 must not.
    Store({Stored(0, 7, 16, true, 1920, 1080, 60), Stored(0, 7, 1, true, 1920, 1080, 60),
           Stored(0, 7, 2, false, 0, 0, 0), Stored(0, 8, 3, false, 0, 0, 0)});
    CMonitorDetectData d;
    auto* s = new SDetectSenderData;
    SInputSignalInfo hdmi;
    hdmi.signalType = 16;
    hdmi.width = 1920;
    hdmi.height = 1080;
    hdmi.frequency = 60;
    s->allInputSignal = {hdmi};
    d.AddSenderData(Address(0), s);
    GetMonitorData()->SetDetectData(d);
    CSignalWidget panel(parent.get());
    panel.resize(800, 600);
    parent->show();
    CSignalChartLabel* chart = panel.Chart();
    EXPECT_FALSE(chart->isHidden());
    EXPECT_TRUE(panel.Message()->isHidden());
    // A header and three rows of 24 pixels.
    EXPECT_EQ(chart->size(), QSize(600, 96)) << "three rows: the entry of type 8 is not counted";
    EXPECT_FALSE(panel.SetButton()->isEnabled()) << "monitoring runs";
    EXPECT_FALSE(panel.SetButton()->isHidden());
    EXPECT_EQ(chart->Cell(1, 2)->FullText(), "1920x1080@60.000Hz");
    EXPECT_EQ(chart->Cell(2, 2)->FullText(),
              QCoreApplication::translate("CModuleDataMonitoring", "未连接"));
    // Handles pending layout and paint events before the cells are grabbed.
    QCoreApplication::processEvents();
    EXPECT_EQ(RedPixels(chart->Cell(1, 2)), 0);
    EXPECT_GT(RedPixels(chart->Cell(2, 2)), 0) << "red text in the cell in error";
    // Another cell of the same row: the error colours its own cell and not the whole row.
    EXPECT_EQ(RedPixels(chart->Cell(2, 1)), 0);
}

TEST_F(SignalPanel, ScrollAreaColumnsAndMargins) {
    Card();
    Project().SetCurrentSender(0);
    Store({Stored(0, 7, 16, false, 0, 0, 0), Stored(0, 7, 1, false, 0, 0, 0)});
    CSignalWidget panel(parent.get());
    panel.resize(800, 600);
    parent->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.ScrollArea()->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(panel.SetButton()->geometry(), QRect(50, 50, 100, 24));
    CSignalChartLabel* chart = panel.Chart();
    // The chart starts 5 pixels below the button. Its width is the sum of the columns, 100 + 250 +
    // 250, and its height a header and two rows of 24.
    EXPECT_EQ(chart->geometry(), QRect(50, 50 + 24 + 5, 600, 72));
    // Each column starts where the one before it ends. Rows count from 1 below, since row 0 is the
    // header.
    const int x[] = {0, 100, 350}, w[] = {100, 250, 250};
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(chart->Cell(r, c)->geometry(), QRect(x[c], 24 * r, w[c], 24)) << r << c;
}

TEST_F(SignalPanel, NoEntriesOrOffline) {
    Card();
    Project().SetCurrentSender(0);
    Store({Stored(0, 8, 16, true, 1920, 1080, 60)});  // of another model
    CSignalWidget panel(parent.get());
    EXPECT_TRUE(panel.Chart()->isHidden());
    EXPECT_FALSE(panel.Message()->isHidden());
    EXPECT_EQ(panel.Message()->FullText(),
              QCoreApplication::translate("CSignalWidget",
                                          "该主控暂未设置信号监控项，请点击左侧按钮设置。"));
    EXPECT_TRUE(panel.SetButton()->isEnabled());
    int opened = 0;
    // Counts only calls that pass this panel as the parent.
    monitoring::SetVideoInputSetDlgRunner([&](QWidget* p) { opened += p == &panel; });
    panel.SetButton()->click();
    EXPECT_EQ(opened, 1);

    // The entry now fits the model, so the chart can only be hidden because the sender is offline.
    Store({Stored(0, 7, 16, true, 1920, 1080, 60)});
    sender.At(0).online = false;
    // The panel is asked to read the changed settings and state again; offline, it hides the
    // button too.
    panel.RefreshWindow();
    EXPECT_TRUE(panel.Chart()->isHidden());
    EXPECT_TRUE(panel.SetButton()->isHidden());
    EXPECT_FALSE(panel.Message()->isHidden());
    EXPECT_EQ(panel.Message()->FullText(),
              QCoreApplication::translate("CSignalWidget", "该主控未连接，无法显示信号监控项。"));
}

TEST_F(SignalPanel, AtMostFiftyRows) {
    Card();
    Project().SetCurrentSender(0);
    QList<SInputSignalSetting> many;
    // Sixty different inputs, so no two entries could be merged into one row.
    for (int k = 0; k < 60; ++k) many << Stored(0, 7, uint8_t(k), false, 0, 0, 0);
    Store(many);
    CSignalWidget panel(parent.get());
    EXPECT_EQ(panel.Chart()->height(), 24 * 50 + 24);
    // With the header as row 0, the fiftieth entry is row 50; Cell gives null beyond the last row.
    EXPECT_NE(panel.Chart()->Cell(50, 0), nullptr);
    EXPECT_EQ(panel.Chart()->Cell(51, 0), nullptr);
}

}  // namespace
