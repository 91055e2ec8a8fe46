#pragma once
// The video-source page: the processor tree on the left; on the right the
// tool bar over the canvas page (or the preset page) and the side panel. A
// tips bar covers the right area while the chosen processors are in
// fibre-transceiver mode. The send worker runs while the page is shown.
#include <QWidget>

#include "FeedstageExport.h"
#include "IFenxLabel.h"

class CFeedstageMainViewDlg;
class CFeedstageSidePanelDlg;
class CFeedstageToolBarDlg;
class CFeedstageTreeDlg;
class CGlobalTipsInfo;
class CPresetViewDlg;
class CSendDataSyncThread;
class IQuarvelindLabel;
class QSplitter;

class FEEDSTAGE_EXPORT CFeedstage : public QWidget, public IFenxLabel {
    Q_OBJECT
public:
    explicit CFeedstage(QWidget* parent);
    ~CFeedstage() override;

    void MoveWindow(QRect& rect) override;
    void RefreshWindow(uint32_t mask, bool sidePanelPartial, bool relayed) override;
    void InterShowWindow(bool show) override;
    void HideViewDlg();
    void ShowViewDlg();

    CFeedstageTreeDlg* TreePane() const { return m_pTree; }
    CFeedstageToolBarDlg* ToolBar() const { return m_pToolBar; }
    CFeedstageSidePanelDlg* SidePanel() const { return m_pSidePanel; }
    CFeedstageMainViewDlg* MainView() const { return m_pMainView; }
    CPresetViewDlg* PresetView() const { return m_pPresetView; }
    QWidget* RightArea() const { return m_pRightArea; }
    CGlobalTipsInfo* TipsBar() const { return m_pTips; }
    CSendDataSyncThread* SendThread() const { return m_pThread; }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void SetControlRect();
    void SetConnect();
    void UpdateTips();
    void SwitchMode(int mode);
    QList<int> ChosenSenders(bool fibreOnly) const;
    // The current sender's windows as the canvas draws them.
    static QList<QRect> ShownLayers();
    bool IsPresetNode() const;
    void HideUnwanted();
    void ShowWanted();

    CFeedstageToolBarDlg* m_pToolBar = nullptr;
    CFeedstageTreeDlg* m_pTree = nullptr;
    CFeedstageSidePanelDlg* m_pSidePanel = nullptr;
    CFeedstageMainViewDlg* m_pMainView = nullptr;
    CPresetViewDlg* m_pPresetView = nullptr;
    QWidget* m_pRightArea = nullptr;
    CGlobalTipsInfo* m_pTips = nullptr;
    CSendDataSyncThread* m_pThread = nullptr;
};

FEEDSTAGE_EXPORT bool Feedstage_Init(IQuarvelindLabel* host, IFenxLabel** out);
