#pragma once
// The colour-adjustment page: sender tree, tool bar, cabinet view with its
// rulers and the side panel, refreshed by the host's masks, with the
// fibre-mode tips bar over the content; and the colour-file operations the
// host forwards from the other pages.
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include "HuecraftExport.h"
#include "HuecraftTreeDlg.h"
#include "HuecraftViewDlg.h"
#include "IFenxLabel.h"
#include "SidePanelHuecraftDlg.h"
#include "ToolBarHuecraft.h"

class CGlobalTipsInfo;
class IQuarvelindLabel;
class QAction;
class QMenu;
class QSplitter;

// Entry of the library: binds it to the host, the data singletons and the
// logic interfaces and hands out the page; false on a null argument.
HUECRAFT_EXPORT bool Huecraft_Init(IQuarvelindLabel* host, IFenxLabel** out);

class HUECRAFT_EXPORT CHuecraft : public QWidget, public IFenxLabel {
    Q_OBJECT
public:
    explicit CHuecraft(QWidget* parent);
    ~CHuecraft() override;

    void RefreshWindow(uint32_t mask, bool partial, bool relayed) override;
    void InterShowWindow(bool show) override;
    void MoveWindow(QRect& rect) override;
    bool DoImportLXY(QMenu* pMenu, CLxy* pLxy) override;
    bool DoExportLXY(QWidget* parent, CLxy* pLxy, QString strFile, bool noWhite,
                     bool bPreset) override;
    // The nine values stay as they were when nothing is read; the host
    // ignores the answer (true when a file was read).
    bool DoImportCoef(QMenu* pMenu, float* m_pfCoef) override;
    bool DoImportColorSpace(QMenu* pMenu, CColorSpace* pColorSpace) override;

    // Fills the menu with the folder's files and submenus of its folders;
    // answers the menu followed by every submenu made below it.
    QVector<QMenu*> FindAllFiles(QString folder, QMenu* menu, QString filter, int depth = 0);

    CToolBarHuecraft* GetToolBar() const { return m_pToolBar; }
    CHuecraftTreeDlg* GetTreeDlg() const { return m_pTreeDlg; }
    CHuecraftViewDlg* GetViewDlg() const { return m_pViewDlg; }
    CSidePanelHuecraftDlg* GetSidePanel() const { return m_pSidePanel; }
    QWidget* GetContentWidget() const { return m_pContent; }
    CGlobalTipsInfo* GetTipsInfo() const { return m_pTipsInfo; }
    QSplitter* GetSplitter() const { return m_pSplitter; }

    // Sub-folders deeper than this are not listed (a link loop or a deep
    // tree would otherwise never end).
    static constexpr int kMaxFolderDepth = 8;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateChildren();
    void LayoutChildren();
    void ModeSwitch(int mode);
    bool TipsWanted() const;
    void FitTips();
    void ColorSpaceEntry(QAction* action, QMenu* top, const QString& folder, CColorSpace* space);

    // Guarded: a pane deleted with the page's children is never refreshed.
    QPointer<CToolBarHuecraft> m_pToolBar;
    QPointer<CHuecraftTreeDlg> m_pTreeDlg;
    QPointer<CHuecraftViewDlg> m_pViewDlg;
    QPointer<CSidePanelHuecraftDlg> m_pSidePanel;
    QWidget* m_pContent = nullptr;
    CGlobalTipsInfo* m_pTipsInfo = nullptr;
    QSplitter* m_pSplitter = nullptr;
};
