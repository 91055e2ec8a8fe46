#include "PresetViewDlg.h"

#include "FeedstageGlobal.h"

CPresetViewDlg::CPresetViewDlg(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    setAutoFillBackground(true);
}

void CPresetViewDlg::RefreshWindow(unsigned mask) {
    feedstage::TraceRefresh(QString("preset %1").arg(mask, 0, 16));
}
