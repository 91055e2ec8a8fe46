#pragma once
// The monitoring log: a calendar of the days with a daily record and a
// button that opens the chosen day's record with the desktop's handler.
#include <functional>

#include "CustomDialog.h"
#include "MonitoringExport.h"

class CCustomCalendar;
class QPushButton;
class QUrl;

class MONITORING_EXPORT CQueryLogDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CQueryLogDlg(QWidget* parent);

    void SetControlState();
    CCustomCalendar* GetCalendar() const { return m_pCalendar; }
    QPushButton* GetOpenButton() const { return m_pOpen; }
    QString GetSelectedPath() const { return m_path; }

    // Hands a file to the desktop's handler (QDesktopServices::openUrl when
    // none is set); answers whether the desktop took it.
    using OpenUrlFn = std::function<bool(const QUrl& url)>;
    static void SetOpenUrlFn(OpenUrlFn fn);

private:
    void InitControl();
    void OKClicked();

    QString m_path;
    CCustomCalendar* m_pCalendar = nullptr;
    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pCancel = nullptr;
};
