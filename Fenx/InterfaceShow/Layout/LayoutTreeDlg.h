#pragma once
// Left pane of the layout page: the tree of senders and ports under the
// tree's tool bar.
#include <QWidget>

#include "LayoutExport.h"

class CLayoutTreeWidget;
class CProcessorTreeToolBar;

class LAYOUT_EXPORT CLayoutTreeDlg : public QWidget {
    Q_OBJECT
public:
    explicit CLayoutTreeDlg(QWidget* parent);
    ~CLayoutTreeDlg() override;

    void RefreshWindow();
    // Kind 2: port colours (UpdateOneNode); kind 1: select a port by program
    // (ChangeSelNode).
    void UpdateNode(int kind, int index);
    bool GetSelSenderArray(QList<int>& out) const;
    CLayoutTreeWidget* GetTreeWidget() const { return m_pTreeWidget; }
    CProcessorTreeToolBar* GetToolBar() const { return m_pTreeToolBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CLayoutTreeWidget* m_pTreeWidget = nullptr;
    CProcessorTreeToolBar* m_pTreeToolBar = nullptr;
};
