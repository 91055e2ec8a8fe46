#include "BlendlineViewDlg.h"

#include <QGridLayout>
#include <QScrollBar>

#include "BlendlineGlobal.h"
#include "BlendlineProcessorsView.h"
#include "DesignBackground.h"
#include "ModuleDataBlendline.h"
#include "RuntimeData.h"

using namespace blendline;

CBlendlineViewDlg::CBlendlineViewDlg(QWidget* parent) : QWidget(parent) {
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->m_pViewDlg = this;
    m_pSeamViewArea = new QWidget(this);
    m_pProcessorsView = new CBlendlineProcessorsView(this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_pSeamViewArea, 0, 0);
    grid->addWidget(m_pProcessorsView, 0, 0);
    m_pProcessorsView->hide();
}

CBlendlineViewDlg::~CBlendlineViewDlg() {
    if (g_pModuleDataBlendline && g_pModuleDataBlendline->m_pViewDlg == this)
        g_pModuleDataBlendline->m_pViewDlg = nullptr;
}

bool CBlendlineViewDlg::MultiView() const {
    return g_pRuntimeData && g_pRuntimeData->GetBlendlineSubDlg() == enMultiProcessorsView;
}

void CBlendlineViewDlg::RefreshWindow() {
    if (MultiView()) {
        m_pSeamViewArea->hide();
        m_pProcessorsView->show();
        m_pProcessorsView->RefreshWindow();
    } else {
        m_pProcessorsView->hide();
        m_pSeamViewArea->show();
    }
}

void CBlendlineViewDlg::MapToScene(QPoint& point) {
    if (!MultiView()) return;
    const QPointF scene = m_pProcessorsView->mapToScene(point);
    point = QPoint(qRound(scene.x()), qRound(scene.y()));
}

void CBlendlineViewDlg::SetViewScale(float zoom) {
    if (!MultiView() || zoom <= 0) return;
    CBlendlineProcessorsView* view = m_pProcessorsView;
    const double current = view->transform().m11();
    if (current <= 0) return;
    CDesignBackground* back = g_pRuntimeData->GetDesignBackground();
    const bool keepTopLeft = back && back->GetLockLeftTopScaling();
    const QPointF topLeft = view->mapToScene(QPoint(0, 0));
    view->scale(zoom / current, zoom / current);
    if (keepTopLeft) {
        const QPoint moved = view->mapFromScene(topLeft);
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + moved.x());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + moved.y());
    }
    if (back) back->SetViewScaling(float(view->transform().m11()), QPoint(-1, -1));
}
