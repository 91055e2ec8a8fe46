#pragma once
// The edit view by receiving card. Its canvas comes with the by-receiver
// editing work; the main view already shows, zooms and relays it.
#include <QGraphicsView>

#include "CalibrationDefine.h"
#include "CalibrationExport.h"

class CALIBRATION_EXPORT CByReveiverEditViewDlg : public QGraphicsView {
    Q_OBJECT
public:
    explicit CByReveiverEditViewDlg(QWidget* parent = nullptr);
    void RefreshWindow();
    int RefreshCount() const { return m_nRefreshes; }

signals:
    void SignalSendCoef(enSelectMode mode);
    void SignalReadCoef(enSelectMode mode, bool& success);

private:
    int m_nRefreshes = 0;
};
