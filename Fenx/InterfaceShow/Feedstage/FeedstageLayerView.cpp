#include "FeedstageLayerView.h"

#include <QPainter>

#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "RuntimeData.h"

using namespace feedstage;

CFeedstageLayerView::CFeedstageLayerView(QWidget* parent) : QWidget(parent) {
    feedstage::FillBackground(this, QColor(30, 30, 30));
}

void CFeedstageLayerView::RefreshWindow(unsigned mask) {
    TraceRefresh(QString("canvas %1").arg(mask, 0, 16));
    update();
}

void CFeedstageLayerView::Update() {
    update();
}

void CFeedstageLayerView::AddHoriSplitLine() {
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetAddingNewSplitLine(true, true);
}

void CFeedstageLayerView::AddVertSplitLine() {
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetAddingNewSplitLine(true, false);
}

void CFeedstageLayerView::CloseAddSplitLine() {
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetAddingNewSplitLine(false, false);
}

void CFeedstageLayerView::ActionSlots(int, CCustomLayerItem*) {}

void CFeedstageLayerView::paintEvent(QPaintEvent*) {
    // The sender's canvas from the top-left corner at the view's scale.
    if (!g_pProjectData || !g_pModuleDataFeedstage) return;
    const QSize canvas =
        g_pModuleDataFeedstage->GetEffectiveCanvasSize(g_pProjectData->GetCurSenderIndex());
    if (!canvas.isValid()) return;
    float s = 1.0f;
    if (g_pRuntimeData && g_pRuntimeData->GetDesignBackground())
        s = g_pRuntimeData->GetDesignBackground()->GetViewScaling(nullptr);
    QPainter p(this);
    p.fillRect(QRectF(0, 0, canvas.width() * s, canvas.height() * s), QColor(45, 45, 45));
}
