#include "FeedstageToolBarDlg.h"

#include "FeedstageGlobal.h"

CFeedstageToolBarDlg::CFeedstageToolBarDlg(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    feedstage::FillBackground(this, QColor(40, 40, 40));
}

void CFeedstageToolBarDlg::RefreshWindow() {
    feedstage::TraceRefresh("tool bar");
}
