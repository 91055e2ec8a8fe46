#include "FeedstageToolBarDlg.h"

#include "FeedstageGlobal.h"

CFeedstageToolBarDlg::CFeedstageToolBarDlg(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    setAutoFillBackground(true);
}

void CFeedstageToolBarDlg::RefreshWindow() {
    feedstage::TraceRefresh("tool bar");
}
