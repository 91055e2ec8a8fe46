#pragma once
// One section title of the mail receiver list's header, in the widget
// library's label style.
#include <QWidget>

#include "MonitoringExport.h"

class CCustomLabel;

class MONITORING_EXPORT CMailReceiverHeaderSection : public QWidget {
    Q_OBJECT
public:
    explicit CMailReceiverHeaderSection(QWidget* parent);
    void setTitle(const QString& title);
    CCustomLabel* GetLabel() const { return m_pLabel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void InitControl();
    CCustomLabel* m_pLabel = nullptr;
};
