#pragma once
// The current sender's monitored input signals with their expected and
// present formats, and the button that opens their settings.
#include <QWidget>

#include "MonitoringExport.h"

class CCustomLabel;
class CCustomScrollArea;
class CSignalChartLabel;
class QPushButton;

class MONITORING_EXPORT CSignalWidget : public QWidget {
    Q_OBJECT
public:
    explicit CSignalWidget(QWidget* parent);

    void RefreshWindow();
    void SignalSet();

    CSignalChartLabel* Chart() const { return m_pChart; }
    QPushButton* SetButton() const { return m_pSetButton; }
    CCustomLabel* Message() const { return m_pMessage; }
    CCustomScrollArea* ScrollArea() const { return m_pScroll; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CCustomScrollArea* m_pScroll = nullptr;
    QWidget* m_pContent = nullptr;
    QPushButton* m_pSetButton = nullptr;
    CCustomLabel* m_pMessage = nullptr;
    CSignalChartLabel* m_pChart = nullptr;
};
