#pragma once
// The control page: the sender tree on the left; on the right the page tool
// bar over a scroll area with the main view of settings panels, and the
// fibre-mode tip bar over the right-hand part while the selected senders
// are in fibre-converter mode.
#include <QWidget>

#include "ControlExport.h"
#include "IFenxLabel.h"

class CControlToolBar;
class CControlTreeView;
class CCustomScrollArea;
class CGlobalTipsInfo;
class CMainView;
class IQuarvelindLabel;
class QSplitter;

// Entry of the library: binds it to the host, the data singletons and the
// logic interfaces and hands out the page; false on a null argument.
CONTROL_EXPORT bool Control_Init(IQuarvelindLabel* host, IFenxLabel** out);

class CONTROL_EXPORT CControl : public QWidget, public IFenxLabel {
    Q_OBJECT
public:
    explicit CControl(QWidget* parent);
    ~CControl() override;

    void MoveWindow(QRect& rect) override;
    void RefreshWindow(uint32_t mask, bool, bool) override;
    void InterShowWindow(bool show) override;

    void Load() {}
    void SetLanguage() {}
    void Destroy() {}
    bool IsVisible() const { return true; }

    CControlToolBar* GetToolBar() const { return m_pToolBar; }
    CControlTreeView* GetTreeView() const { return m_pTreeView; }
    CMainView* GetMainView() const { return m_pMainView; }
    CCustomScrollArea* GetScrollArea() const { return m_pScrollArea; }
    QWidget* GetRightWidget() const { return m_pRightWidget; }
    CGlobalTipsInfo* GetTipsInfo() const { return m_pTipsInfo; }
    QSplitter* GetSplitter() const { return m_pSplitter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void SetConnection();
    void setControlRect();
    void DeviceModeClicked(int mode);
    bool TipsWanted() const;
    void FitTips();

    CControlToolBar* m_pToolBar = nullptr;
    CControlTreeView* m_pTreeView = nullptr;
    CMainView* m_pMainView = nullptr;
    CCustomScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pRightWidget = nullptr;
    CGlobalTipsInfo* m_pTipsInfo = nullptr;
    QSplitter* m_pSplitter = nullptr;
};
