#include "ByPointEditWholeView.h"

CByPointEditWholeView::CByPointEditWholeView(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(17, 17, 17));
    setPalette(pal);
    setAutoFillBackground(true);
}

void CByPointEditWholeView::RefreshWindow(bool) {
    ++m_nRefreshes;
}
