#pragma once
// The load of a sender's output ports as a row of bars, one per shown port;
// a double click asks for the port control areas.
#include <QVector>
#include <QWidget>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomLoadpercent : public QWidget {
    Q_OBJECT
public:
    explicit CCustomLoadpercent(QWidget* parent = nullptr);
    // The layout of the bars (how many rows they take) and the ports shown;
    // the values of ports no longer shown are dropped.
    void SetPortCount(int layout, int count);
    int GetLayoutIndex() const { return m_layout; }
    int GetPortCount() const { return m_values.size(); }
    // Load of one shown port in percent; above 100 is drawn as over the limit.
    void SetLoadValue(int port, int percent);
    int GetValue(int port) const { return m_values.value(port, 0); }

signals:
    void DBClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_layout = 0;
    QVector<int> m_values;
};
