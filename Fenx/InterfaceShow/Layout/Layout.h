#pragma once
// The layout page: tool bar, tree of senders and ports, the view pane, the
// two side panels and the fibre-mode tips bar, refreshed by the host's masks.
#include <QWidget>

#include "IFenxLabel.h"
#include "LayoutExport.h"

class CConnectionSidePanelDlg;
class CConnectionViewDlg;
class CGlobalTipsInfo;
class CLayoutTreeDlg;
class CSenderViewSidePanelDlg;
class CToolBarDlg;
class IQuarvelindLabel;
class QSplitter;

// Entry of the library: binds it to the host, the data singletons and the
// logic interfaces and hands out the page; false on a null argument.
LAYOUT_EXPORT bool Layout_Init(IQuarvelindLabel* host, IFenxLabel** out);

class LAYOUT_EXPORT CLayout : public QWidget, public IFenxLabel {
    Q_OBJECT
public:
    explicit CLayout(QWidget* parent);
    ~CLayout() override;

    void MoveWindow(QRect& rect) override;
    void RefreshWindow(uint32_t mask, bool partial, bool layout) override;
    void InterShowWindow(bool show) override;

    void CreateChildWnd();
    void LayoutChildWnd();
    void SetConnect();
    void RefreshChildWnd();

    CToolBarDlg* GetToolBarDlg() const { return m_pToolBarDlg; }
    CLayoutTreeDlg* GetLayoutTreeDlg() const { return m_pLayoutTreeDlg; }
    CConnectionViewDlg* GetConnectionViewDlg() const { return m_pConnectionViewDlg; }
    CConnectionSidePanelDlg* GetConnectionSidePanelDlg() const { return m_pConnectionSidePanelDlg; }
    CSenderViewSidePanelDlg* GetSenderViewSidePanelDlg() const { return m_pSenderViewSidePanelDlg; }
    CGlobalTipsInfo* GetGlobalTipsInfo() const { return m_pGlobalTipsInfo; }
    QWidget* GetRightWidget() const { return m_pRightWidget; }
    QSplitter* GetSplitter() const { return m_pSplitter; }

signals:
    void UpdateTreeSelNode(int portIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TipsButtonClicked(int mode);
    // Whether the selected tree node's senders are all in fibre mode.
    bool TipsWanted() const;
    void FitTips();

    CToolBarDlg* m_pToolBarDlg = nullptr;
    CLayoutTreeDlg* m_pLayoutTreeDlg = nullptr;
    CConnectionViewDlg* m_pConnectionViewDlg = nullptr;
    CConnectionSidePanelDlg* m_pConnectionSidePanelDlg = nullptr;
    CSenderViewSidePanelDlg* m_pSenderViewSidePanelDlg = nullptr;
    CGlobalTipsInfo* m_pGlobalTipsInfo = nullptr;
    QWidget* m_pRightWidget = nullptr;
    QSplitter* m_pSplitter = nullptr;
};
