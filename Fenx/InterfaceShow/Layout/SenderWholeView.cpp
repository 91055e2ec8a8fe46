#include "SenderWholeView.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include "DesignBackground.h"
#include "LayoutGlobal.h"
#include "LayoutProcessorsView.h"
#include "RuntimeData.h"
#include "SenderViewArea.h"

using namespace layout;

namespace {
bool LayoutView() {
    return g_pRuntimeData && g_pRuntimeData->GetDesignSubDlg() == enMultiSendersLayout;
}
}  // namespace

CSenderWholeView::CSenderWholeView(QWidget* parent) : QWidget(parent) {
    setObjectName("SenderWholeView");
    setStyleSheet("QWidget#SenderWholeView{background:rgb(17,17,17); color:white;}");
    m_pProcessorsView = new CLayoutProcessorsView(this);
    m_pViewArea = new CSenderViewArea(this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_pViewArea);
    box->addWidget(m_pProcessorsView);
    RefreshWindow();
}

void CSenderWholeView::RefreshWindow() {
    ++m_refreshCount;
    if (LayoutView()) {
        m_pViewArea->hide();
        m_pProcessorsView->show();
        m_pProcessorsView->RefreshWindow();
    } else {
        m_pProcessorsView->hide();
        m_pViewArea->show();
        m_pViewArea->RefreshWindow();
    }
}

void CSenderWholeView::SetScale(float scale) {
    if (!LayoutView() || !(scale > 0.0f)) return;
    CDesignBackground* bg = g_pRuntimeData->GetDesignBackground();
    const bool keepCorner = bg && bg->GetLockLeftTopScaling();
    if (keepCorner) m_pProcessorsView->setTransformationAnchor(QGraphicsView::NoAnchor);
    const float current = float(m_pProcessorsView->transform().m11());
    if (current > 0.0f) m_pProcessorsView->scale(scale / current, scale / current);
    if (keepCorner) m_pProcessorsView->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}

void CSenderWholeView::ResetStartPos() {
    m_pProcessorsView->horizontalScrollBar()->setValue(0);
    m_pProcessorsView->verticalScrollBar()->setValue(0);
}

void CSenderWholeView::SetViewDragMode() {
    if (LayoutView()) m_pProcessorsView->SetViewDragMode();
}

void CSenderWholeView::enterEvent(QEvent* event) {
    QWidget::enterEvent(event);
    SetViewDragMode();
}
