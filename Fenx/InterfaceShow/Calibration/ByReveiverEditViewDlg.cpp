#include "ByReveiverEditViewDlg.h"

CByReveiverEditViewDlg::CByReveiverEditViewDlg(QWidget* parent) : QGraphicsView(parent) {
    setScene(new QGraphicsScene(this));
    setStyleSheet("QGraphicsView{border:0px; background:rgb(17,17,17);}");
}

void CByReveiverEditViewDlg::RefreshWindow() {
    ++m_nRefreshes;
}
