#pragma once
// The preset page of the video-source page, shown for the all-processors
// and group nodes.
#include <QWidget>

#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CPresetViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CPresetViewDlg(QWidget* parent = nullptr);
    void RefreshWindow(unsigned mask);
};
