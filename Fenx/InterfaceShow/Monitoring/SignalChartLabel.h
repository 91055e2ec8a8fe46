#pragma once
// The table of the current sender's monitored inputs: name, expected
// format and the format present, the last in red when it is in error.
#include <QLabel>

#include "MonitoringExport.h"

class CCustomLabel;

class MONITORING_EXPORT CSignalChartLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 50;

    explicit CSignalChartLabel(QWidget* parent);

    void RefreshLabel(int count);
    CCustomLabel* Cell(int row, int column) const;  // rows from 1

private:
    CCustomLabel* m_pHeaders[3] = {};
    CCustomLabel* m_pRows[kMaxRows * 3] = {};
};
