#pragma once
// Tool bar of the layout page; its buttons and their enabling come with the
// tool-bar operations. This holds its place in the page.
#include <QWidget>

#include "LayoutExport.h"
#include "PaneRefresh.h"

class LAYOUT_EXPORT CToolBarDlg : public QWidget {
    Q_OBJECT
public:
    explicit CToolBarDlg(QWidget* parent);
    void RefreshWindow(bool full);
    // Print button: runs the print module; reports a printer that was not ready.
    void DoPrint();

    SPaneRefresh m_refresh;
};
