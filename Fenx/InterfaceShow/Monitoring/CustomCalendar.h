/*
 * Keeps the recorded days as a sorted set and one current date, both in the packed form of
 * DateKey. Navigation changes the current date, and DataChanged tells the owner to read it again.
 */
#pragma once
// Month calendar of the monitoring log: only the days that have a daily
// monitoring record can be chosen.
#include <QList>
#include <QWidget>
#include <set>

#include "MonitoringExport.h"

class CCustomLabel;
class QPushButton;
class QToolButton;

class MONITORING_EXPORT CCustomCalendar : public QWidget {
    Q_OBJECT
public:
    // Six weeks of seven days, enough for 31 days at any starting weekday.
    static constexpr int kDayButtons = 42;

    explicit CCustomCalendar(QWidget* parent);

    // Year << 16 | month << 8 | day.
    static uint32_t DateKey(int year, int month, int day) {
        // The year sits highest, so comparing keys compares dates; 2024-03-05 becomes 0x07E80305.
        return (uint32_t(year) << 16) | (uint32_t(month) << 8) | uint32_t(day);
    }

    void InitControl();
    void LoadLogInfo();
    void SetControlState();
    QString GetSelectPath() const;
    void ReCalcYearRange();
    void ReCalcMonthRange();
    bool DateHasData(int year, int month, int day) const;
    void PreYear();
    void NextYear();
    void PreMonth();
    void NextMonth();
    void DayBtnClick(int button);

    uint32_t GetCurrentDate() const { return m_current; }
    CCustomLabel* GetDateLabel() const { return m_pDate; }
    // The index is not checked; it must be 0 to 3.
    QToolButton* GetArrow(int i) const { return m_arrows[i]; }
    QPushButton* GetDayButton(int i) const { return m_days[i]; }

signals:
    void DataChanged();

private:
    void MoveTo(int year, int month);

    std::set<uint32_t> m_dates;
    // Stays 0 until a recorded day is found.
    uint32_t m_current = 0;
    QList<int> m_years;
    QList<int> m_months;
    CCustomLabel* m_pDate = nullptr;
    CCustomLabel* m_pYear = nullptr;
    CCustomLabel* m_pMonth = nullptr;
    // Year back, year forward, month back, month forward.
    QToolButton* m_arrows[4] = {};
    QPushButton* m_days[kDayButtons] = {};
};
