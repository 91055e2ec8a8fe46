// The table-header, watermark and printer selection dialogs.
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QTest>

#include "CustomComboBox.h"
#include "PrinterSelectionDlg.h"
#include "QuillmereFixture.h"
#include "SetTableHeaderDlg.h"
#include "SetWaterMarkDlg.h"

namespace quillmeretest {
namespace {

class SmallDialogTest : public CQuillmereFixture {
protected:
    // Returns the project's live data, so a test must set it before it constructs the dialog that
    // reads it.
    SPrintFormData& Form() { return *Project().GetPrintSetData(); }
};

// Row 1 is the designer and row 2 the design date; the date row is usable only while the designer
// is ticked.
TEST_F(SmallDialogTest, DesignDateTickFillsTodayAndDesignerUntickClearsBoth) {
    Form().bDesigner = true;
    Form().strDesigner = "Wei";
    Form().strDesignDate = "1999-01-01";
    CSetTableHeaderDlg dlg(nullptr);
    EXPECT_TRUE(dlg.GetCheckBox(2)->isEnabled());
    // The date text is stored but its tick is off, so the field opens unusable.
    EXPECT_FALSE(dlg.GetLineEdit(2)->isEnabled());
    dlg.GetCheckBox(2)->click();
    // Ticking by hand replaces the stored 1999-01-01 with the current day.
    EXPECT_EQ(dlg.GetLineEdit(2)->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_TRUE(dlg.GetLineEdit(2)->isEnabled());

    dlg.GetCheckBox(1)->click();  // designer off
    EXPECT_TRUE(dlg.GetLineEdit(1)->text().isEmpty());
    EXPECT_TRUE(dlg.GetLineEdit(2)->text().isEmpty());
    EXPECT_FALSE(dlg.GetCheckBox(2)->isChecked());
    EXPECT_FALSE(dlg.GetCheckBox(2)->isEnabled());
    EXPECT_FALSE(dlg.GetLineEdit(1)->isEnabled());
}

// The field judges each key as it is typed: in 2023-02-29 the final 9 is dropped because that
// February has 28 days, leaving 2023-02-2.
TEST_F(SmallDialogTest, DateFieldFollowsTheTypedYear) {
    // Both ticks are needed to make the date field usable; keys sent to a disabled field would be
    // lost.
    Form().bDesigner = true;
    Form().bDesignDate = true;
    struct SCase {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"2024-02-29", "2024-02-29"},  // a leap year
        {"2023-02-29", "2023-02-2"},   // the 29th cannot be completed
        {"2023-02-28", "2023-02-28"},
        {"2024-13", "2024-1"},  // no month 13
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new dialog for each case keeps one case's text out of the next.
        CSetTableHeaderDlg dlg(nullptr);
        QLineEdit* edit = dlg.GetLineEdit(2);
        edit->clear();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), QString(c.kept));
    }
}

TEST_F(SmallDialogTest, StoredHeaderSurvivesTheProjectFile) {
    CSender* s = AddSender(4);
    // The table name is stored with the current sender, while designer and approver go into the
    // print form, so a current sender is needed.
    Project().SetCurrentSender(0);
    {
        CSetTableHeaderDlg dlg(nullptr);
        dlg.GetCheckBox(0)->click();
        dlg.GetLineEdit(0)->setText("Front wall");
        dlg.GetCheckBox(1)->click();
        dlg.GetLineEdit(1)->setText("Wei");
        dlg.GetCheckBox(2)->click();
        // The tick has just filled in today's date, which must go before the keys are typed.
        dlg.GetLineEdit(2)->clear();
        QTest::keyClicks(dlg.GetLineEdit(2), "2024-1");  // incomplete: kept as it is
        dlg.GetLineEdit(3)->setText("Lin");              // approver unticked: stored all the same
        // Action 7 is this dialog's OK: it stores the rows and closes as accepted.
        dlg.ActionSlots(7);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(s->m_bPrintName);
    EXPECT_EQ(s->m_printName, QString("Front wall"));
    EXPECT_TRUE(Form().bDesigner);
    EXPECT_EQ(Form().strDesigner, QString("Wei"));
    EXPECT_TRUE(Form().bDesignDate);
    EXPECT_EQ(Form().strDesignDate, QString("2024-1"));
    EXPECT_FALSE(Form().bApprover);
    EXPECT_EQ(Form().strApprover, QString("Lin"));

    // A copy, not a reference: the form is reset below and would otherwise be compared with
    // itself.
    const SPrintFormData saved = Form();
    const QString path = pdfDir.filePath("header.prj");
    ASSERT_TRUE(Project().SaveProjectToFile(path, nullptr));
    // Resetting first makes the comparison after loading depend on what the file holds.
    Form().SetDefault();
    QString minimum;
    ASSERT_TRUE(Project().LoadProjectFromFile(path.toUtf8().constData(), minimum, nullptr));
    EXPECT_TRUE(Form() == saved);
    // Fetched from the project again, since s was obtained before the load.
    ASSERT_NE(Project().GetSender(0), nullptr);
    EXPECT_EQ(Project().GetSender(0)->m_printName, QString("Front wall"));
}

TEST_F(SmallDialogTest, WatermarkTextKeptWhileOff) {
    {
        CSetWaterMarkDlg dlg(nullptr);
        EXPECT_FALSE(dlg.GetEnableBox()->isChecked());
        EXPECT_FALSE(dlg.GetTextEdit()->isEnabled());
        dlg.GetTextEdit()->setText("Draft");
        // Action 1 stores the text even though the watermark is switched off.
        dlg.ActionSlots(1);
    }
    EXPECT_FALSE(GetRuntimeData()->IsEnableWaterMark());
    EXPECT_EQ(GetRuntimeData()->GetWaterMarkContent(), QString("Draft"));
    // A second dialog shows that the text comes back from the runtime data and not from the first
    // dialog's field.
    CSetWaterMarkDlg again(nullptr);
    EXPECT_EQ(again.GetTextEdit()->text(), QString("Draft"));
    again.GetEnableBox()->click();
    EXPECT_TRUE(again.GetTextEdit()->isEnabled());
}

TEST_F(SmallDialogTest, LongPrinterNameIsReturnedWhole) {
    const QStringList names = {
        "Office laser printer on the second floor next to the meeting room, duplex unit", "B"};
    // The list is set on the class, not on one dialog, so it must be in place before the
    // constructor runs.
    CPrinterSelectionDlg::SetPrinterNames(&names);
    CPrinterSelectionDlg dlg(nullptr);
    EXPECT_TRUE(dlg.GetPrinterBox()->isEnabled());
    EXPECT_NE(dlg.GetPrinterBox()->text(), names[0]);  // shown shortened
    dlg.ActionSlots(0);
    // The answer comes from the full list entry, not from the shortened text in the box.
    EXPECT_EQ(dlg.GetPrinterName(), names[0]);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    const QStringList none;
    CPrinterSelectionDlg::SetPrinterNames(&none);
    CPrinterSelectionDlg empty(nullptr);
    EXPECT_FALSE(empty.GetPrinterBox()->isEnabled());
    // Accepting with no printers gives an empty name.
    empty.ActionSlots(0);
    EXPECT_TRUE(empty.GetPrinterName().isEmpty());
    // Unset again because the list is shared between dialogs and `none` ends with this test.
    CPrinterSelectionDlg::SetPrinterNames(nullptr);
}

// The approve-date row opens as stored, usable only under a ticked approver,
// and its tick is stored on OK.
TEST_F(SmallDialogTest, ApproveDateRowFollowsTheApprover) {
    Form().bApprover = false;
    Form().bApproveDate = true;
    Form().strApproveDate = "2020-02-02";
    CSetTableHeaderDlg dlg(nullptr);
    // The tick keeps its stored state even while the row is disabled.
    EXPECT_TRUE(dlg.GetCheckBox(4)->isChecked());
    EXPECT_FALSE(dlg.GetCheckBox(4)->isEnabled());
    EXPECT_FALSE(dlg.GetLineEdit(4)->isEnabled());
    dlg.GetCheckBox(3)->click();  // approver on
    EXPECT_TRUE(dlg.GetCheckBox(4)->isEnabled());
    EXPECT_TRUE(dlg.GetLineEdit(4)->isEnabled());
    // Only the approver was clicked, so the stored date stays; it is a click on a date's own tick
    // that fills in today, as the design date shows.
    EXPECT_EQ(dlg.GetLineEdit(4)->text(), QString("2020-02-02"));
    dlg.ActionSlots(7);
    EXPECT_TRUE(Form().bApprover);
    EXPECT_TRUE(Form().bApproveDate);
    EXPECT_EQ(Form().strApproveDate, QString("2020-02-02"));

    // An unticked date stays unusable when its approver is ticked.
    Form().bApprover = false;
    Form().bApproveDate = false;
    // Opened anew because the rows take their state from the form when the dialog is constructed.
    CSetTableHeaderDlg again(nullptr);
    again.GetCheckBox(3)->click();
    EXPECT_TRUE(again.GetCheckBox(4)->isEnabled());
    EXPECT_FALSE(again.GetLineEdit(4)->isEnabled());
}

}  // namespace
}  // namespace quillmeretest
