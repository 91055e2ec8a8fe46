#pragma once
// The processor-tree pane on the left of the video-source page.
#include <QWidget>

#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CFeedstageTreeDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 250;
    static constexpr int kMaxWidth = 500;
    explicit CFeedstageTreeDlg(QWidget* parent = nullptr);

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
};
