#pragma once
// Side panel of the single-sender layout (numbering, reading back and saving
// connections, port areas). This holds its place in the page.
#include <QWidget>

#include "LayoutExport.h"
#include "PaneRefresh.h"

class LAYOUT_EXPORT CConnectionSidePanelDlg : public QWidget {
    Q_OBJECT
public:
    explicit CConnectionSidePanelDlg(QWidget* parent);
    void RefreshWindow(bool partial);

    SPaneRefresh m_refresh;
};
