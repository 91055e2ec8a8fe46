/*
 * Stacks the seam view and the processors view in one cell behind two rulers and keeps the zoom of
 * the one in use in step with the zoom held by the design background. The runtime data's
 * sub-dialog value decides which view counts, and refreshing, coordinate mapping and zooming all
 * go through that choice. A zoom set here is applied to the view first and stored in the
 * background afterwards; a ruler refresh goes the other way and brings a differing view back to
 * the stored value.
 */
#include "BlendlineViewDlg.h"

#include <QGridLayout>
#include <QScopedValueRollback>
#include <cmath>

#include "BlendlineGlobal.h"
#include "BlendlineProcessorsView.h"
#include "BlendlineScaleDlg.h"
#include "BlendlineViewArea.h"
#include "DesignBackground.h"
#include "ModuleDataBlendline.h"
#include "RuntimeData.h"

using namespace blendline;

CBlendlineViewDlg::CBlendlineViewDlg(QWidget* parent) : QWidget(parent) {
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->m_pViewDlg = this;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    setAutoFillBackground(true);
    m_pScaleH = new CBlendlineScaleDlg(this);
    m_pScaleH->SetVertical(false);
    m_pScaleH->SetLeftTopEdge(0);
    m_pScaleH->setFixedHeight(14);
    m_pScaleV = new CBlendlineScaleDlg(this);
    m_pScaleV->SetVertical(true);
    m_pScaleV->SetLeftTopEdge(0);
    m_pScaleV->setFixedWidth(14);
    m_pSeamViewArea = new CBlendlineViewArea(this);
    m_pProcessorsView = new CBlendlineProcessorsView(this);
    // Both views start hidden because they share grid cell (1,1); the first RefreshView call
    // decides which one appears.
    m_pSeamViewArea->hide();
    m_pProcessorsView->hide();
    // A page built again (after a language switch) draws at the zoom the
    // tool bar shows, which the design background keeps for the run.
    if (CDesignBackground* back =
            g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr) {
        const float s = back->GetViewScaling(nullptr);
        if (s > 0.0f)
            for (QGraphicsView* view : {static_cast<QGraphicsView*>(m_pSeamViewArea),
                                        static_cast<QGraphicsView*>(m_pProcessorsView)})
                view->setTransform(QTransform::fromScale(s, s));
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pScaleH, 0, 1);
    grid->addWidget(m_pScaleV, 1, 0);
    grid->addWidget(m_pSeamViewArea, 1, 1);
    grid->addWidget(m_pProcessorsView, 1, 1);
}

CBlendlineViewDlg::~CBlendlineViewDlg() {
    // Clears the global pointer only while it still names this widget, so a page that has
    // registered itself in the meantime stays reachable.
    if (g_pModuleDataBlendline && g_pModuleDataBlendline->m_pViewDlg == this)
        g_pModuleDataBlendline->m_pViewDlg = nullptr;
}

bool CBlendlineViewDlg::MultiView() const {
    return g_pRuntimeData && g_pRuntimeData->GetBlendlineSubDlg() == enMultiProcessorsView;
}

// Chooses by the runtime data, not by which widget is on screen: after a sub-view change it
// already returns the new view, even before RefreshView has swapped the two. Without runtime data
// it is the seam view.
QGraphicsView* CBlendlineViewDlg::Visible() const {
    if (MultiView()) return m_pProcessorsView;
    return m_pSeamViewArea;
}

void CBlendlineViewDlg::RefreshView(bool partial) {
    if (!m_pSeamViewArea || !m_pProcessorsView) return;
    if (MultiView()) {
        m_pSeamViewArea->hide();
        m_pProcessorsView->show();
        m_pProcessorsView->RefreshWindow();
        return;
    }
    m_pProcessorsView->hide();
    m_pSeamViewArea->show();
    // The partial flag matters for the seam view alone; the processors view above gets a full
    // refresh either way.
    if (partial)
        m_pSeamViewArea->UpdateCurveWnd();
    else
        m_pSeamViewArea->RefreshWindow();
}

void CBlendlineViewDlg::RefreshScale() {
    // The view draws at the zoom the tool bar and the rulers show, also when
    // it was built again while another page had the zoom.
    CDesignBackground* back = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    const float s = back ? back->GetViewScaling(nullptr) : 0.0f;
    // A zoom under way stores its scale when it ends.
    const bool zooming =
        m_bZooming || m_pSeamViewArea->IsZooming() || m_pProcessorsView->IsZooming();
    // The stored scale is a float and the transform a double, so equality is tested with a
    // tolerance: 0.3 comes back as about 0.300000012, a gap near 1e-8 that must not reset the
    // view. A scale above 0 also implies that back is not null, which the next lines rely on.
    if (QGraphicsView* view = Visible();
        view && !zooming && s > 0.0f && std::fabs(view->transform().m11() - double(s)) > 1e-6) {
        // With NoAnchor the view does not recentre on the mouse or the middle while the transform
        // changes; the previous anchor is put back afterwards.
        const QGraphicsView::ViewportAnchor anchor = view->transformationAnchor();
        if (back->GetLockLeftTopScaling()) view->setTransformationAnchor(QGraphicsView::NoAnchor);
        view->setTransform(QTransform::fromScale(s, s));
        view->setTransformationAnchor(anchor);
    }
    m_pScaleH->RefreshWindow();
    m_pScaleV->RefreshWindow();
}

void CBlendlineViewDlg::MapToScene(QPoint& point) {
    // The point is both input and output. In an unscrolled view with its origin at 0 and a zoom of
    // 2, pixel 5 maps to 2.5 and becomes 3.
    const QPointF scene = Visible()->mapToScene(point);
    point = QPoint(qRound(scene.x()), qRound(scene.y()));
}

void CBlendlineViewDlg::SetViewScaling(float scale) {
    if (scale <= 0) return;
    QGraphicsView* view = Visible();
    const double m = view->transform().m11();
    if (m <= 0) return;
    CDesignBackground* back = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    const bool locked = back && back->GetLockLeftTopScaling();
    // Must be set before the view is scaled: a RefreshScale during the change would still read the
    // old scale from the background and undo the zoom. The rollback restores the former value on
    // return, after the new scale is stored.
    QScopedValueRollback<bool> zooming(m_bZooming, true);
    if (locked) view->setTransformationAnchor(QGraphicsView::NoAnchor);
    // QGraphicsView::scale multiplies the current transform, so the absolute target is divided by
    // the present factor: from 0.5 to 2 the call gets 4.
    view->scale(scale / m, scale / m);
    if (back) back->SetViewScaling(float(view->transform().m11()), QPoint(-1, -1));
    if (locked) view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}
