#include "FeedstageTreeDlg.h"

#include "FeedstageGlobal.h"

using namespace feedstage;

CFeedstageTreeDlg::CFeedstageTreeDlg(QWidget* parent) : QWidget(parent) {
    setMinimumWidth(kMinWidth);
    setMaximumWidth(kMaxWidth);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    setAutoFillBackground(true);
}

void CFeedstageTreeDlg::RefreshWindow() {
    TraceRefresh("tree");
}

void CFeedstageTreeDlg::RefreshToolbar() {
    TraceRefresh("tree tool bar");
}

void CFeedstageTreeDlg::RefreshTreeNodes() {
    TraceRefresh("tree nodes");
}

void CFeedstageTreeDlg::ActiveDetectTimer() {
    TraceRefresh("tree detection");
}

void CFeedstageTreeDlg::SelectLayerChanged() {
    TraceRefresh("tree layer");
}
