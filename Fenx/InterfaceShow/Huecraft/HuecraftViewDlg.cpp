#include "HuecraftViewDlg.h"

#include <QGridLayout>
#include <cmath>

#include "DesignBackground.h"
#include "HuecraftGlobal.h"
#include "HuecraftScaleDlg.h"
#include "HuecraftView.h"
#include "ModuleDataHuecraft.h"
#include "RuntimeData.h"

using namespace huecraft;

CHuecraftViewDlg::CHuecraftViewDlg(QWidget* parent) : QWidget(parent) {
    if (CModuleDataHuecraft::m_instance) CModuleDataHuecraft::m_instance->m_pViewDlg = this;
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    setAutoFillBackground(true);
    m_pScaleVer = new CHuecraftScaleDlg(this);
    m_pScaleVer->SetVertical(true);
    m_pScaleVer->setFixedWidth(14);
    m_pScaleVer->SetLeftTopEdge(0);
    m_pScaleVer->show();
    m_pScaleHor = new CHuecraftScaleDlg(this);
    m_pScaleHor->SetVertical(false);
    m_pScaleHor->setFixedHeight(14);
    m_pScaleHor->SetLeftTopEdge(0);
    m_pScaleHor->show();
    m_pView = new CHuecraftView(this);
    // A page built again (after a language switch) draws at the zoom the
    // tool bar shows, which the design background keeps for the run.
    FollowStoredScale();
    m_pView->show();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pScaleHor, 0, 1);
    grid->addWidget(m_pScaleVer, 1, 0);
    grid->addWidget(m_pView, 1, 1);
}

CHuecraftViewDlg::~CHuecraftViewDlg() {
    CModuleDataHuecraft* data = CModuleDataHuecraft::m_instance;
    if (data && data->m_pViewDlg == this) data->m_pViewDlg = nullptr;
}

void CHuecraftViewDlg::RefreshWindow() {
    TracePane("view");
    m_pView->DrawWholeView();
}

// The design background keeps the zoom of the page shown only, and pages
// built again after a language switch are built while another may be shown
// (or while another page's tree marks its own as current): the view takes
// this page's zoom when this page is the current one.
void CHuecraftViewDlg::FollowStoredScale() {
    if (!g_pRuntimeData || g_pRuntimeData->GetCurInterfaceDlg() != enColorBrightDlg) return;
    CDesignBackground* bg = g_pRuntimeData->GetDesignBackground();
    const float s = bg ? bg->GetViewScaling(nullptr) : 0.0f;
    if (s <= 0.0f || std::fabs(m_pView->transform().m11() - double(s)) <= 1e-6) return;
    const QGraphicsView::ViewportAnchor anchor = m_pView->transformationAnchor();
    m_pView->setTransformationAnchor(QGraphicsView::NoAnchor);
    m_pView->setTransform(QTransform::fromScale(s, s));
    m_pView->setTransformationAnchor(anchor);
}

void CHuecraftViewDlg::RefreshScaleDlg() {
    TracePane("rulers");
    FollowStoredScale();
    m_pScaleHor->RefreshWindow();
    m_pScaleVer->RefreshWindow();
}

void CHuecraftViewDlg::SetScale(float scale) {
    const float m11 = float(m_pView->transform().m11());
    const float f = scale / m11;
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    const bool keepTopLeft = bg && bg->GetLockLeftTopScaling();
    if (keepTopLeft) m_pView->setTransformationAnchor(QGraphicsView::NoAnchor);
    m_pView->scale(f, f);
    if (bg) bg->SetViewScaling(float(m_pView->transform().m11()), QPoint(-1, -1));
    if (keepTopLeft) m_pView->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}
