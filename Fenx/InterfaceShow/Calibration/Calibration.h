#pragma once
// The calibration page: sender tree, tool bar, main view, side panel and the
// fibre-mode tips bar, refreshed by the host's masks.
#include <QWidget>

#include "CalibrationExport.h"
#include "IFenxLabel.h"

class CCalibrationSiderPanelDlg;
class CCalibrationToolBarDlg;
class CCalibrationTreeView;
class CGlobalTipsInfo;
class CMainViewDlg;
class IQuarvelindLabel;
class QSplitter;

// Entry of the library: binds it to the host, the data singletons and the
// logic interfaces and hands out the page; false on a null argument.
CALIBRATION_EXPORT bool Calibration_Init(IQuarvelindLabel* host, IFenxLabel** out);

class CALIBRATION_EXPORT CCalibration : public QWidget, public IFenxLabel {
public:
    explicit CCalibration(QWidget* parent);
    ~CCalibration() override;

    void MoveWindow(QRect& rect) override;
    void RefreshWindow(uint32_t mask, bool partial, bool relayed) override;
    void InterShowWindow(bool show) override;
    bool SaveUnsentChanges() override;

    void Load() {}
    void SetLanguage() {}
    void Destroy() {}
    bool IsVisible() const { return true; }

    CCalibrationTreeView* GetTreeView() const { return m_pTreeView; }
    CCalibrationToolBarDlg* GetToolBar() const { return m_pToolBar; }
    CCalibrationSiderPanelDlg* GetSidePanel() const { return m_pSidePanel; }
    CMainViewDlg* GetMainView() const { return m_pMainView; }
    QWidget* GetRightWidget() const { return m_pRightWidget; }
    CGlobalTipsInfo* GetTipsInfo() const { return m_pTipsInfo; }
    QSplitter* GetSplitter() const { return m_pSplitter; }

    // The tips bar's button: switch the senders in scope to that mode.
    void DeviceModeClicked(int mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void SetControlRect();
    void SetConnection();
    bool TipsWanted() const;
    void FitTips();

    CCalibrationTreeView* m_pTreeView = nullptr;
    CCalibrationToolBarDlg* m_pToolBar = nullptr;
    CCalibrationSiderPanelDlg* m_pSidePanel = nullptr;
    CMainViewDlg* m_pMainView = nullptr;
    QWidget* m_pRightWidget = nullptr;
    CGlobalTipsInfo* m_pTipsInfo = nullptr;
    QSplitter* m_pSplitter = nullptr;
};
