/*
 * Builds the calendar widget and keeps it in step with one packed date. The constructor creates
 * the controls, scans the record folder for dated files and then draws the state, and that order
 * matters because drawing needs both the widgets and the dates. Arrows and day buttons change the
 * current date and go through SetControlState, which recalculates the ranges, redraws the month
 * and emits DataChanged. Listeners can then fetch the matching file through GetSelectPath.
 */
#include "CustomCalendar.h"

#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "StyleSheetDefine.h"

namespace {
int YearOf(uint32_t key) {
    return int(key >> 16);
}
int MonthOf(uint32_t key) {
    return int((key >> 8) & 0xFF);
}
int DayOf(uint32_t key) {
    return int(key & 0xFF);
}
// Counts from the first of the month to the first of the next, so leap years come out right: 29
// for February 2024. An invalid month, such as 0 while no date is set, gives 0.
int DaysIn(int year, int month) {
    const QDate first(year, month, 1);
    return first.isValid() ? first.daysTo(first.addMonths(1)) : 0;
}
// Zero-padded to the same form as in the file names, so 5 March 2024 gives 2024-03-05.
// GetSelectPath depends on this padding.
QString DateText(uint32_t key) {
    return QString("%1-%2-%3")
        .arg(YearOf(key), 4, 10, QChar('0'))
        .arg(MonthOf(key), 2, 10, QChar('0'))
        .arg(DayOf(key), 2, 10, QChar('0'));
}
// One arg() call fills both %1 places, because QString replaces every occurrence of the
// lowest-numbered marker.
QString ArrowStyle(const char* folder) {
    return QString(
               "QToolButton{border-image:url(:/Monitor/%1/Normal.svg);background:transparent;"
               "border:none;border-radius:0px;}"
               "QToolButton:disabled{border-image:url(:/Monitor/%1/Disable.svg);}"
               "QToolButton:hover{background-color:rgb(82,82,82);}"
               "QToolButton:checked,QToolButton:pressed{background-color:rgb(49,114,196);}")
        .arg(folder);
}
}  // namespace

// The DataChanged from this first SetControlState is emitted before anyone can connect, so an
// owner has to read the initial date itself.
CCustomCalendar::CCustomCalendar(QWidget* parent) : QWidget(parent) {
    setFixedSize(247, 183);
    setStyleSheet("QWidget{border:none;background-color:rgb(50,50,50);color:white;}");
    InitControl();
    LoadLogInfo();
    SetControlState();
}

void CCustomCalendar::InitControl() {
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    auto label = [&](const QString& text) {
        auto* l = new CCustomLabel(text, this);
        l->setStyleSheet(labelStyle);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    m_pDate = label(QString());
    m_pYear = label(QString());
    m_pMonth = label(QString());
    m_pYear->setFixedSize(40, 13);
    m_pMonth->setFixedSize(40, 13);
    // Same order as the connections below: year back, year forward, month back, month forward.
    // SetControlState relies on these positions too.
    const char* const folders[4] = {"LogPre", "LogNext", "LogPre", "LogNext"};
    for (int i = 0; i < 4; ++i) {
        m_arrows[i] = new QToolButton(this);
        m_arrows[i]->setFixedSize(13, 13);
        m_arrows[i]->setStyleSheet(ArrowStyle(folders[i]));
    }
    connect(m_arrows[0], &QToolButton::clicked, this, &CCustomCalendar::PreYear);
    connect(m_arrows[1], &QToolButton::clicked, this, &CCustomCalendar::NextYear);
    connect(m_arrows[2], &QToolButton::clicked, this, &CCustomCalendar::PreMonth);
    connect(m_arrows[3], &QToolButton::clicked, this, &CCustomCalendar::NextMonth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    column->addWidget(m_pDate);
    auto* nav = new QHBoxLayout;
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(5);
    nav->addStretch();
    nav->addWidget(m_arrows[0]);
    nav->addWidget(m_pYear);
    nav->addWidget(m_arrows[1]);
    nav->addSpacing(40);
    nav->addWidget(m_arrows[2]);
    nav->addWidget(m_pMonth);
    nav->addWidget(m_arrows[3]);
    nav->addStretch();
    column->addLayout(nav);
    auto* week = new QHBoxLayout;
    week->setContentsMargins(0, 0, 0, 0);
    week->setSpacing(4);
    // The week starts on Sunday; SetControlState places the days to match, so the two must be
    // changed together.
    const char* const weekdays[7] = {QT_TR_NOOP("周日"), QT_TR_NOOP("周一"), QT_TR_NOOP("周二"),
                                     QT_TR_NOOP("周三"), QT_TR_NOOP("周四"), QT_TR_NOOP("周五"),
                                     QT_TR_NOOP("周六")};
    for (const char* d : weekdays) {
        CCustomLabel* l = label(tr(d));
        // Width 30 and spacing 4 equal those of the day grid, which keeps headings over their
        // columns. Seven columns take 7*30 + 6*4 = 234 of the 247 pixels.
        l->setFixedSize(30, 20);
        week->addWidget(l);
    }
    column->addLayout(week);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    const QString dayStyle = GetFontStyleSheet(
        "QPushButton{text-align:center;background:transparent;color:white;border-radius:4px;"
        "border:none;}"
        "QPushButton:pressed{background-color:rgb(49,114,196);}"
        "QPushButton:checked:enabled{background-color:rgb(49,114,196);color:white;}"
        "QPushButton:disabled{background:transparent;color:grey;}"
        "QPushButton:hover{background-color:rgb(70,90,120);}",
        "QPushButton", 12);
    for (int i = 0; i < kDayButtons; ++i) {
        m_days[i] = new QPushButton(this);
        m_days[i]->setFixedSize(30, 14);
        m_days[i]->setStyleSheet(dayStyle);
        grid->addWidget(m_days[i], i / 7, i % 7);
        // The button's position is captured, not a day, since the day it shows changes with the
        // month.
        connect(m_days[i], &QPushButton::clicked, this, [this, i] { DayBtnClick(i); });
    }
    column->addLayout(grid);
    column->addStretch();
}

// Collects the days from the file names without opening the files and moves to the latest one. If
// the folder is missing or no name fits, m_current stays as it was.
void CCustomCalendar::LoadLogInfo() {
    m_dates.clear();
    const QDir folder(CConstantData::GetMonitoringRecordPath());
    if (!folder.exists()) return;
    for (const QString& name : folder.entryList(QDir::Files)) {
        // 18 is "cpf_" (4) plus a date like 2024-03-05 (10) plus a four-character extension. The
        // year therefore starts at 4, the month at 9 and the day at 12.
        if (name.size() != 18 || !name.startsWith("cpf_")) continue;
        const int year = name.mid(4, 4).toInt();
        const int month = name.mid(9, 2).toInt();
        const int day = name.mid(12, 2).toInt();
        // toInt gives 0 for text that is not a number, so such names drop out here. Year 0 and
        // month 0 never enter the set, which the range functions need for their start value.
        if (year == 0 || month < 1 || month > 12 || day < 1 || day > 31) continue;
        m_dates.insert(DateKey(year, month, day));
    }
    if (!m_dates.empty()) m_current = *m_dates.rbegin();
}

// The set is sorted by date, so equal years stand together and comparing with the previous one is
// enough to list each year once, in ascending order.
void CCustomCalendar::ReCalcYearRange() {
    m_years.clear();
    int last = 0;
    for (uint32_t key : m_dates) {
        if (YearOf(key) == last) continue;
        last = YearOf(key);
        m_years << last;
    }
}

// Lists the recorded months of the current year only, so it must run again whenever m_current
// changes.
void CCustomCalendar::ReCalcMonthRange() {
    m_months.clear();
    int last = 0;
    for (uint32_t key : m_dates) {
        if (YearOf(key) != YearOf(m_current) || MonthOf(key) == last) continue;
        last = MonthOf(key);
        m_months << last;
    }
}

bool CCustomCalendar::DateHasData(int year, int month, int day) const {
    return m_dates.count(DateKey(year, month, day)) > 0;
}

// Redraws everything from m_current and m_dates. With m_current 0 the ranges are empty, all arrows
// are disabled and no day is shown.
void CCustomCalendar::SetControlState() {
    const int y = YearOf(m_current), m = MonthOf(m_current), d = DayOf(m_current);
    m_pDate->setText(DateText(m_current));
    m_pYear->setText(QString::number(y));
    m_pMonth->setText(QString::number(m));
    ReCalcYearRange();
    ReCalcMonthRange();
    const bool yearBack = !m_years.isEmpty() && m_years.first() < y;
    const bool yearForward = !m_years.isEmpty() && m_years.last() > y;
    m_arrows[0]->setEnabled(yearBack);
    m_arrows[1]->setEnabled(yearForward);
    // An earlier year also enables month back, because PreMonth crosses into it. With records in
    // 2023-11 and 2024-03, it is enabled in March 2024 though no earlier month of 2024 has one.
    m_arrows[2]->setEnabled((!m_months.isEmpty() && m_months.first() < m) || yearBack);
    m_arrows[3]->setEnabled((!m_months.isEmpty() && m_months.last() > m) || yearForward);
    const QDate first(y, m, 1);
    // Qt counts Monday as 1 and Sunday as 7, and this is used directly as the first button. March
    // 2024 starts on a Friday, so t = 5 and buttons 5 to 35 are shown. A month starting on Sunday
    // begins in the second row, and 7 + 31 still fits into 42. An invalid date hides every button.
    const int t = first.isValid() ? first.dayOfWeek() : kDayButtons;
    const int n = DaysIn(y, m);
    for (int i = 0; i < kDayButtons; ++i) {
        QPushButton* b = m_days[i];
        const bool shown = t <= i && i < t + n;
        b->setVisible(shown);
        if (!shown) continue;
        const int day = i - t + 1;
        b->setText(QString::number(day));
        b->setEnabled(DateHasData(y, m, day));
        // Must precede setChecked, which Qt ignores on a button that is not checkable.
        b->setCheckable(true);
        b->setChecked(day == d);
    }
    emit DataChanged();
}

QString CCustomCalendar::GetSelectPath() const {
    // No separator is added, so the record path has to end with one.
    return CConstantData::GetMonitoringRecordPath() + "cpf_" + DateText(m_current) + ".txt";
}

// Keeps the day where the target month has it and otherwise takes the month's last day: 31 March
// becomes 29 February in 2024. The result need not be a day with a record.
void CCustomCalendar::MoveTo(int year, int month) {
    const int day = qMin(DayOf(m_current), DaysIn(year, month));
    m_current = DateKey(year, month, day);
    SetControlState();
}

void CCustomCalendar::PreYear() {
    MoveTo(YearOf(m_current) - 1, MonthOf(m_current));
}

void CCustomCalendar::NextYear() {
    MoveTo(YearOf(m_current) + 1, MonthOf(m_current));
}

void CCustomCalendar::PreMonth() {
    const int m = MonthOf(m_current);
    MoveTo(m == 1 ? YearOf(m_current) - 1 : YearOf(m_current), m == 1 ? 12 : m - 1);
}

void CCustomCalendar::NextMonth() {
    const int m = MonthOf(m_current);
    MoveTo(m == 12 ? YearOf(m_current) + 1 : YearOf(m_current), m == 12 ? 1 : m + 1);
}

void CCustomCalendar::DayBtnClick(int button) {
    if (button < 0 || button >= kDayButtons) return;
    // The day is read back from the text SetControlState wrote, so the button must belong to the
    // month on display.
    const int day = m_days[button]->text().toInt();
    m_current = DateKey(YearOf(m_current), MonthOf(m_current), day);
    SetControlState();
}
