#include "PresetViewDlg.h"

#include "FeedstageGlobal.h"

CPresetViewDlg::CPresetViewDlg(QWidget* parent) : QWidget(parent) {
    feedstage::FillBackground(this, QColor(40, 40, 40));
}

void CPresetViewDlg::RefreshWindow(unsigned mask) {
    feedstage::TraceRefresh(QString("preset %1").arg(mask, 0, 16));
}
