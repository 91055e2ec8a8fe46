/*
 * Declares a widget that owns two rulers and three views as Qt children. The getters lend these
 * out, and the pointers must not be kept beyond the widget's life.
 */
#pragma once
// The centre of the calibration page: the whole-screen view, the edit view
// by receiving card or the edit view by point, with the two rulers.
#include <QWidget>

#include "CalibrationDefine.h"
#include "CalibrationExport.h"

class CByPointEditWholeView;
class CByReveiverEditViewDlg;
class CCalibrationScaleDlg;
class CProcessorLayoutViewDlg;

class CALIBRATION_EXPORT CMainViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CMainViewDlg(QWidget* parent = nullptr);
    ~CMainViewDlg() override;

    // partial is handed to the by-point view alone; the other two views are refreshed without it.
    void RefreshWindow(bool partial);
    void RefreshScaleDlg();
    void SetScale(float scale);
    void SetSelRegion();

    CCalibrationScaleDlg* GetHorRuler() const { return m_pHorScale; }
    CCalibrationScaleDlg* GetVerRuler() const { return m_pVerScale; }
    CByReveiverEditViewDlg* GetByReceiverView() const { return m_pByReceiver; }
    CByPointEditWholeView* GetByPointView() const { return m_pByPoint; }
    CProcessorLayoutViewDlg* GetLayoutView() const { return m_pLayoutView; }

signals:
    void SignalSendCoef(enSelectMode mode);
    // The slot answers through success, so the connection has to be direct: a queued one cannot
    // carry a non-const reference.
    void SignalReadCoef(enSelectMode mode, bool& success);

private:
    void InitControl();
    void SetControlRect();

    CCalibrationScaleDlg* m_pHorScale = nullptr;
    CCalibrationScaleDlg* m_pVerScale = nullptr;
    CByReveiverEditViewDlg* m_pByReceiver = nullptr;
    CByPointEditWholeView* m_pByPoint = nullptr;
    CProcessorLayoutViewDlg* m_pLayoutView = nullptr;
};
