#pragma once
// The strip across the top of the calibration page. Its buttons come with
// the tool-bar work; the page already wires its two signals.
#include <QWidget>

#include "CalibrationExport.h"

class CALIBRATION_EXPORT CCalibrationToolBarDlg : public QWidget {
    Q_OBJECT
public:
    explicit CCalibrationToolBarDlg(QWidget* parent = nullptr);
    void RefreshWindow();
    int RefreshCount() const { return m_nRefreshes; }

signals:
    void RefreshCoef(int byteCalibration, bool bFromeModule);
    void SignalSelRegion();

private:
    int m_nRefreshes = 0;
};
