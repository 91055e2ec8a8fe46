#pragma once
// The soft-edge page: the processor group tree beside a pane with the tool
// bar above the view dialog, refreshed by the host's masks, with the fibre
// device-mode overlay over the pane when the selected senders output to
// fibre.
#include <QWidget>

#include "BlendlineExport.h"
#include "IFenxLabel.h"

class CBlendlineTreeDlg;
class CBlendlineViewDlg;
class CGlobalTipsInfo;
class CSidePanelAdvanceBlendlineDlg;
class CSidePanelNormalBlendlineDlg;
class CToolBarBlendline;
class IQuarvelindLabel;
class QSplitter;

// Entry of the library: binds it to the host, the data singletons and the
// logic interfaces and hands out the page; false on a null argument.
BLENDLINE_EXPORT bool Blendline_Init(IQuarvelindLabel* host, IFenxLabel** out);

class BLENDLINE_EXPORT CBlendline : public QWidget, public IFenxLabel {
    Q_OBJECT
public:
    // Both side panels are this wide.
    static constexpr int kSidePanelWidth = 230;
    explicit CBlendline(QWidget* parent);
    ~CBlendline() override;

    void MoveWindow(QRect& rect) override;
    void RefreshWindow(uint32_t mask, bool partial, bool relayed) override;
    void InterShowWindow(bool show) override;
    bool SaveUnsentChanges() override;

    CToolBarBlendline* GetToolBar() const { return m_pToolBar; }
    CBlendlineTreeDlg* GetTreeDlg() const { return m_pTreeDlg; }
    CBlendlineViewDlg* GetViewDlg() const { return m_pViewDlg; }
    QWidget* GetContainer() const { return m_pContainer; }
    CGlobalTipsInfo* GetTipsOverlay() const { return m_pTips; }
    QSplitter* GetSplitter() const { return m_pSplitter; }
    CSidePanelAdvanceBlendlineDlg* GetAdvancePanel() const { return m_pAdvancePanel; }
    CSidePanelNormalBlendlineDlg* GetNormalPanel() const { return m_pNormalPanel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void SetControlRect();
    void InitConnect();
    // The senders the current tree node stands for, and whether a node of
    // one of the three kinds is current.
    QList<int> NodeSenders(bool* known) const;
    void UpdateOverlay();
    void FitOverlay();
    void SwitchDeviceMode(int mode);
    void GotInfo();
    bool NormalPanelShown() const;
    void RefreshSidePanel();

    CToolBarBlendline* m_pToolBar = nullptr;
    CBlendlineTreeDlg* m_pTreeDlg = nullptr;
    CBlendlineViewDlg* m_pViewDlg = nullptr;
    QWidget* m_pContainer = nullptr;
    CGlobalTipsInfo* m_pTips = nullptr;
    QSplitter* m_pSplitter = nullptr;
    CSidePanelAdvanceBlendlineDlg* m_pAdvancePanel = nullptr;
    CSidePanelNormalBlendlineDlg* m_pNormalPanel = nullptr;
};
