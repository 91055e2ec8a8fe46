#pragma once
// The processor-tree pane on the left of the video-source page: the tree's
// tool bar above the tree.
#include <QWidget>

#include "FeedstageExport.h"

class CFeedstageTreeWidget;
class CProcessorTreeToolBar;

class FEEDSTAGE_EXPORT CFeedstageTreeDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 250;
    static constexpr int kMaxWidth = 500;
    static constexpr int kToolBarHeight = 37;
    explicit CFeedstageTreeDlg(QWidget* parent = nullptr);

    CFeedstageTreeWidget* Tree() const { return m_pTree; }
    CProcessorTreeToolBar* ToolBar() const { return m_pToolBar; }

    void RefreshWindow();
    void RefreshToolbar();
    void RefreshTreeNodes();
    // Re-arms the tree's active signal detection.
    void ActiveDetectTimer();

public slots:
    void SelectLayerChanged();

signals:
    void UpdateMainView();
    void UpdateSidePanel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setConnection();

    CProcessorTreeToolBar* m_pToolBar = nullptr;
    CFeedstageTreeWidget* m_pTree = nullptr;
};
