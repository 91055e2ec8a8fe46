#include "SidePanelHuecraftDlg.h"

#include "HuecraftGlobal.h"

CSidePanelHuecraftDlg::CSidePanelHuecraftDlg(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    setAutoFillBackground(true);
}

void CSidePanelHuecraftDlg::RefreshWindow() {
    ++m_nRefreshes;
    huecraft::TracePane("side panel");
}

void CSidePanelHuecraftDlg::GotInfoSlots() {
    ++m_nInfoRequests;
}
