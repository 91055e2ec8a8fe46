#include "SenderViewSidePanelDlg.h"

CSenderViewSidePanelDlg::CSenderViewSidePanelDlg(QWidget* parent) : QWidget(parent) {}

void CSenderViewSidePanelDlg::RefreshWindow() {
    m_refresh.Mark(0, false);
}
