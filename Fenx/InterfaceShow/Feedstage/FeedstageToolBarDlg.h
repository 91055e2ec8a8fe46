#pragma once
// The tool bar above the video-source canvas.
#include <QWidget>

#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CFeedstageToolBarDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 37;
    explicit CFeedstageToolBarDlg(QWidget* parent = nullptr);
    void RefreshWindow();

signals:
    void AddHoriSplitLine();
    void AddVertSplitLine();
    void CloseAddSplitLine();
    void ClearSelectSplitLine();
    void SelectLayerChanged();
};
