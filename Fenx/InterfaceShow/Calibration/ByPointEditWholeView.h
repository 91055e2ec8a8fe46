#pragma once
// The edit view by point. Its table comes with the by-point editing work;
// the main view already shows it and relays the region request.
#include <QWidget>

#include "CalibrationExport.h"

class CALIBRATION_EXPORT CByPointEditWholeView : public QWidget {
    Q_OBJECT
public:
    explicit CByPointEditWholeView(QWidget* parent = nullptr);
    void RefreshWindow(bool partial);
    int RefreshCount() const { return m_nRefreshes; }

signals:
    void SignalSelRegion();

private:
    int m_nRefreshes = 0;
};
