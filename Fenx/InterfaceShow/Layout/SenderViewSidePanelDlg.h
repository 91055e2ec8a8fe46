#pragma once
// Side panel of the multi-sender views. This holds its place in the page.
#include <QWidget>

#include "LayoutExport.h"
#include "PaneRefresh.h"

class LAYOUT_EXPORT CSenderViewSidePanelDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSenderViewSidePanelDlg(QWidget* parent);
    void RefreshWindow();

    SPaneRefresh m_refresh;
};
