#include "FeedstageTreeDlg.h"

#include "FeedstageGlobal.h"

using namespace feedstage;

CFeedstageTreeDlg::CFeedstageTreeDlg(QWidget* parent) : QWidget(parent) {
    setMinimumWidth(kMinWidth);
    setMaximumWidth(kMaxWidth);
    feedstage::FillBackground(this, QColor(40, 40, 40));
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
