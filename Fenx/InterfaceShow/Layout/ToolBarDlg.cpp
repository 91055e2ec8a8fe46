#include "ToolBarDlg.h"

CToolBarDlg::CToolBarDlg(QWidget* parent) : QWidget(parent) {}

void CToolBarDlg::RefreshWindow(bool full) {
    m_refresh.Mark(0, full);
}
