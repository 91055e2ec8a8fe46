// The log calendar and the log dialog over a record folder of the test's
// own: which file names count, the month grid and the navigation.
#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QUrl>
#include <QPushButton>
#include <QToolButton>

#include "ConstantData.h"
#include "CustomCalendar.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "MonitoringFixture.h"
#include "QueryLogDlg.h"

using namespace monitoringtest;

namespace {

// Checks the log calendar, alone and inside the log dialog, against real files in the monitoring
// record folder. A test first writes its record files and then builds the widget, because the
// folder is read during construction and a later file does not appear. From there it moves by day
// buttons, arrows or the step methods and reads the result back from the date label, the day
// buttons and the state of "open". The helpers turn the button grid into day numbers, so that the
// tests can speak of days rather than of grid positions.
class LogCalendar : public CMonitoringFixture {
protected:
    // The fatal assertion needs a function returning void, and it leaves just this helper: the
    // test goes on without the record. The QFile destructor closes the file, so the content is on
    // disk when the call returns.
    static void Record(const QString& name) {
        // Path and name are joined without a separator, so the folder path has to end in a slash.
        QFile f(CConstantData::GetMonitoringRecordPath() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("record\n");
    }
    // The day numbers shown, and which of them are enabled.
    static QStringList Enabled(const CCustomCalendar& c) {
        QStringList out;
        for (int i = 0; i < CCustomCalendar::kDayButtons; ++i) {
            const QPushButton* b = c.GetDayButton(i);
            // isHidden() is asked rather than isVisible(), because a child of a window that was
            // never shown is not visible, and several tests do not show theirs.
            if (!b->isHidden() && b->isEnabled()) out << b->text();
        }
        return out;
    }
    // Gives the grid index of a shown day, or -1 when the month shown has no such day. Hidden
    // buttons are passed over whatever text they hold. Several tests hand the result straight to
    // GetDayButton(), which is fine just for a day known to be on display.
    static int ButtonOfDay(const CCustomCalendar& c, int day) {
        for (int i = 0; i < CCustomCalendar::kDayButtons; ++i)
            if (!c.GetDayButton(i)->isHidden() && c.GetDayButton(i)->text() == QString::number(day))
                return i;
        return -1;
    }
    static bool Checked(const CCustomCalendar& c, int day) {
        const int i = ButtonOfDay(c, day);
        // A day that is not shown counts as unchecked, so a false result alone does not prove that
        // the day has a button.
        return i >= 0 && c.GetDayButton(i)->isChecked();
    }
};

TEST_F(LogCalendar, KeysAndFileNames) {
    // The key packs the year above 16 bits, then the month, then the day: 2024 is 0x07E8, 3 is
    // 0x03 and 7 is 0x07. Keys therefore compare in date order.
    EXPECT_EQ(CCustomCalendar::DateKey(2024, 3, 7), 0x07E80307u);
    Record("cpf_2024x03x07.txt");
    Record("cpf_2024-3-7.txt");
    Record("notes.txt");
    // Has the right length but month 13. Its key would be 0x07E80D01, above 0x07E80307, so it
    // would become the current date if it were accepted.
    Record("cpf_2024-13-01.txt");
    Record("cpf_0000-01-01.txt");
    CCustomCalendar calendar(parent.get());
    EXPECT_EQ(calendar.GetCurrentDate(), CCustomCalendar::DateKey(2024, 3, 7))
        << "only the 18-character name counts, separators unread";
    // The label is written from the date and not copied from the file name, so the "x" separators
    // come out as hyphens.
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2024-03-07");
    EXPECT_EQ(Enabled(calendar), QStringList{"7"});
}

TEST_F(LogCalendar, AnEmptyFolderShowsNothing) {
    CQueryLogDlg dialog(parent.get());
    CCustomCalendar& calendar = *dialog.GetCalendar();
    // Key 0 stands for "no date", and the label shows it as zeros in the usual pattern.
    EXPECT_EQ(calendar.GetCurrentDate(), 0u);
    EXPECT_EQ(calendar.GetDateLabel()->text(), "0000-00-00");
    for (int a = 0; a < 4; ++a) EXPECT_FALSE(calendar.GetArrow(a)->isEnabled()) << a;
    EXPECT_EQ(ButtonOfDay(calendar, 1), -1);
    EXPECT_FALSE(dialog.GetOpenButton()->isEnabled());
    EXPECT_EQ(dialog.size(), QSize(370, 210));
    EXPECT_EQ(calendar.size(), QSize(247, 183));
}

TEST_F(LogCalendar, AMonthStartingOnSaturday) {
    Record("cpf_2024-06-15.txt");
    CCustomCalendar calendar(parent.get());
    // 1 June 2024 is a Saturday. Columns run from Sunday, so day d stands at index d + 5: day 1 at
    // 6 and day 30 at 35.
    EXPECT_EQ(ButtonOfDay(calendar, 1), 6) << "first row, last column";
    EXPECT_EQ(ButtonOfDay(calendar, 30), 35);
    // The buttons just before day 1 and just after day 30 are hidden, which pins both ends of the
    // month.
    EXPECT_TRUE(calendar.GetDayButton(5)->isHidden());
    EXPECT_TRUE(calendar.GetDayButton(36)->isHidden());
    EXPECT_TRUE(Checked(calendar, 15));
}

// September 2024 begins on a Sunday: the first row stays empty and day 1
// stands in the second row under the first weekday, Sunday.
TEST_F(LogCalendar, AMonthStartingOnSundayLeavesTheFirstRowEmpty) {
    Record("cpf_2024-09-01.txt");
    CQueryLogDlg dialog(parent.get());
    CCustomCalendar& calendar = *dialog.GetCalendar();
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(calendar.GetDayButton(i)->isHidden()) << i;
    // Day d stands at index d + 6 here, so day 30 lands on 36 and 37 is the first hidden button
    // after it.
    EXPECT_EQ(ButtonOfDay(calendar, 1), 7);
    EXPECT_EQ(ButtonOfDay(calendar, 30), 36);
    EXPECT_TRUE(calendar.GetDayButton(37)->isHidden());
    EXPECT_TRUE(Checked(calendar, 1));
    EXPECT_TRUE(calendar.GetDayButton(7)->isCheckable());
    QStringList weekdays;
    // The weekday titles are told from the calendar's other labels by their size of 30 by 20. The
    // list follows the order of the child objects, so a change of that size or order breaks the
    // comparison below.
    for (const CCustomLabel* l : calendar.findChildren<CCustomLabel*>())
        if (l->size() == QSize(30, 20)) weekdays << l->text();
    EXPECT_EQ(weekdays, (QStringList{"周日", "周一", "周二", "周三", "周四", "周五", "周六"}));
    EXPECT_EQ(dialog.windowTitle(), "监控日志");
    EXPECT_EQ(dialog.GetOpenButton()->text(), "打开");
    // Cancel ends the dialog with result 0.
    dialog.show();
    // A new QDialog already has result 0. Setting 7 first makes sure that the 0 checked below
    // comes from the cancel button.
    dialog.setResult(7);
    QPushButton* cancel = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "取消") cancel = b;
    // Stops here if no button has the cancel text, since the click below would otherwise get a
    // null pointer.
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

// The folder is read once, when the dialog is built; "open" follows the
// file as it is at each date change.
TEST_F(LogCalendar, OpenFollowsTheFileAtEachDateChange) {
    Record("cpf_2024-05-06.txt");
    Record("cpf_2024-05-08.txt");
    CQueryLogDlg dialog(parent.get());
    CCustomCalendar& calendar = *dialog.GetCalendar();
    ASSERT_EQ(calendar.GetDateLabel()->text(), "2024-05-08");
    // One file is added and one removed after the dialog was built, so the list read at
    // construction and the folder now differ in both directions.
    Record("cpf_2024-05-07.txt");
    ASSERT_TRUE(QFile::remove(CConstantData::GetMonitoringRecordPath() + "cpf_2024-05-06.txt"));
    EXPECT_EQ(Enabled(calendar), (QStringList{"6", "8"})) << "not read again";
    // Day 6 still has an enabled button because it is in the list read earlier. click() does
    // nothing on a disabled button, so the date change depends on that.
    calendar.GetDayButton(ButtonOfDay(calendar, 6))->click();
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2024-05-06");
    EXPECT_FALSE(dialog.GetOpenButton()->isEnabled()) << "the file is gone";
    calendar.GetDayButton(ButtonOfDay(calendar, 8))->click();
    EXPECT_TRUE(dialog.GetOpenButton()->isEnabled());
}

TEST_F(LogCalendar, MonthBackIntoTheYearBefore) {
    Record("cpf_2023-12-30.txt");
    Record("cpf_2024-01-02.txt");
    CQueryLogDlg dialog(parent.get());
    CCustomCalendar& calendar = *dialog.GetCalendar();
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2024-01-02");
    EXPECT_TRUE(Checked(calendar, 2));
    EXPECT_EQ(Enabled(calendar), QStringList{"2"});
    EXPECT_TRUE(dialog.GetOpenButton()->isEnabled());
    // January is the first month of its year, so a step back is allowed because 2023 holds a
    // record.
    EXPECT_TRUE(calendar.GetArrow(2)->isEnabled()) << "an earlier year exists";
    EXPECT_FALSE(calendar.GetArrow(3)->isEnabled());

    calendar.GetArrow(2)->click();
    // The step moves from January 2024 to December 2023 and keeps day 2, although the one record
    // there is of day 30.
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2023-12-02");
    EXPECT_TRUE(Checked(calendar, 2));
    // The current day stays checked even when it has no record, but its button is disabled.
    // Checked and enabled are separate states.
    EXPECT_FALSE(calendar.GetDayButton(ButtonOfDay(calendar, 2))->isEnabled());
    EXPECT_EQ(Enabled(calendar), QStringList{"30"});
    EXPECT_FALSE(dialog.GetOpenButton()->isEnabled());
    EXPECT_TRUE(calendar.GetArrow(3)->isEnabled()) << "a later year exists";

    calendar.GetDayButton(ButtonOfDay(calendar, 30))->click();
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2023-12-30");
    EXPECT_TRUE(dialog.GetOpenButton()->isEnabled());
    EXPECT_TRUE(dialog.GetSelectedPath().endsWith("/MonitoringRecord/cpf_2023-12-30.txt"));
}

TEST_F(LogCalendar, StepsKeepTheDayInsideTheMonth) {
    Record("cpf_2023-02-10.txt");
    Record("cpf_2023-03-31.txt");
    Record("cpf_2020-05-01.txt");
    CCustomCalendar calendar(parent.get());
    calendar.PreMonth();
    // The current date starts at the latest record, 2023-03-31. February 2023 has 28 days, so the
    // day is cut from 31 to 28.
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2023-02-28");
    calendar.PreYear();
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2022-02-28");
    // Year steps do not skip to years that have records: 2022 has none and is shown with no
    // enabled day.
    EXPECT_TRUE(Enabled(calendar).isEmpty());
    EXPECT_TRUE(calendar.GetArrow(0)->isEnabled()) << "until 2020";
    calendar.PreYear();
    calendar.PreYear();
    // The 28 stays, although February 2020 has 29 days and the walk began on day 31: a day once
    // cut is not restored.
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2020-02-28");
    EXPECT_FALSE(calendar.GetArrow(0)->isEnabled());
    calendar.NextMonth();
    calendar.NextMonth();
    calendar.NextMonth();
    // March, April and May 2020 each have a day 28, so three steps change the month alone. Day 1
    // is enabled for its record while the current day 28 has none.
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2020-05-28");
    EXPECT_EQ(Enabled(calendar), QStringList{"1"});
}

// Month 12 and day 31 are kept, month 0, day 0 and day 32 are not; a day
// the month does not have is still listed and its file can be opened.
TEST_F(LogCalendar, TheFirstValuesPastEachLimit) {
    Record("cpf_2024-12-31.txt");
    // Each refused name would be the latest record if it were kept.
    Record("cpf_2026-00-05.txt");
    Record("cpf_2026-05-00.txt");
    Record("cpf_2026-01-32.txt");
    Record("cpf_2025-04-31.txt");
    CQueryLogDlg dialog(parent.get());
    CCustomCalendar& calendar = *dialog.GetCalendar();
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2025-04-31");
    // The 30 days of April occupy consecutive buttons, so day 30 lies 29 places after day 1.
    EXPECT_EQ(ButtonOfDay(calendar, 30), ButtonOfDay(calendar, 1) + 29);
    EXPECT_EQ(ButtonOfDay(calendar, 31), -1) << "April has 30 days";
    for (int day = 1; day <= 30; ++day) EXPECT_FALSE(Checked(calendar, day)) << day;
    EXPECT_TRUE(Enabled(calendar).isEmpty());
    EXPECT_TRUE(dialog.GetOpenButton()->isEnabled()) << "the file exists";
    EXPECT_FALSE(calendar.GetArrow(3)->isEnabled());
    // From 2025-04-31 the steps give 2025-03-31, 2025-02-28, 2025-01-28 and 2024-12-28. The day is
    // cut in February and stays at 28 afterwards.
    for (int i = 0; i < 4; ++i) calendar.PreMonth();
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2024-12-28");
    EXPECT_EQ(Enabled(calendar), QStringList{"31"});
    EXPECT_TRUE(calendar.GetArrow(3)->isEnabled()) << "a later year exists";
    EXPECT_FALSE(calendar.GetArrow(2)->isEnabled()) << "nothing earlier";
    // January 2025 has no record, yet the step is allowed because the year 2025 has one in April.
    calendar.NextMonth();
    EXPECT_EQ(calendar.GetDateLabel()->text(), "2025-01-28");
    EXPECT_TRUE(Enabled(calendar).isEmpty());
}

// "Open" hands the day's record to the desktop; where the desktop has no
// handler for it the user is told, with the file's place (it used to say
// nothing). The dialog stays open either way.
TEST_F(LogCalendar, OpenSaysWhereTheRecordIsWhenTheDesktopCannot) {
    Record("cpf_2024-05-06.txt");
    const QString path = CConstantData::GetMonitoringRecordPath() + "cpf_2024-05-06.txt";
    QList<QUrl> handed;
    bool handled = true;
    CQueryLogDlg::SetOpenUrlFn([&](const QUrl& url) {
        handed << url;
        return handled;
    });
    QStringList said;
    // Answering inside the hook closes the message at once, so the click that caused it can
    // return.
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        said << box->Text();
        box->Answer(CMB_Ok);
    });
    CQueryLogDlg dialog(parent.get());
    dialog.show();
    QTest::mouseClick(dialog.GetOpenButton(), Qt::LeftButton);
    EXPECT_EQ(handed, QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_TRUE(said.isEmpty());
    handled = false;
    QTest::mouseClick(dialog.GetOpenButton(), Qt::LeftButton);
    // The second click hands the file over again. The message follows from the opener returning
    // false, not from a check beforehand.
    EXPECT_EQ(handed.size(), 2);
    EXPECT_EQ(said, QStringList{QCoreApplication::translate(
                                    "CQueryLogDlg",
                                    "无法打开监控日志，没有程序可以打开此文件。文件位于“%1”。")
                                    .arg(path)});
    EXPECT_TRUE(dialog.isVisible());
    // The opener is static and refers to locals of this test, so it has to be removed before they
    // go out of scope.
    CQueryLogDlg::SetOpenUrlFn(nullptr);
}

}  // namespace
