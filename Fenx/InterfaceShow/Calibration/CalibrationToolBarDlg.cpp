#include "CalibrationToolBarDlg.h"

CCalibrationToolBarDlg::CCalibrationToolBarDlg(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    setAutoFillBackground(true);
}

void CCalibrationToolBarDlg::RefreshWindow() {
    ++m_nRefreshes;
}
