#include "ConnectionSidePanelDlg.h"

CConnectionSidePanelDlg::CConnectionSidePanelDlg(QWidget* parent) : QWidget(parent) {}

void CConnectionSidePanelDlg::RefreshWindow(bool partial) {
    m_refresh.Mark(0, partial);
}
