#include "ConnectionViewDlg.h"

#include <QGridLayout>

#include "DesignBackground.h"
#include "LayoutGlobal.h"
#include "ModuleOperation.h"
#include "RuntimeData.h"
#include "ScaleDlg.h"
#include "ShortCutkeyOPLayout.h"
#include "TilesViewArea.h"

using namespace layout;

CConnectionViewDlg::CConnectionViewDlg(QWidget* parent) : QWidget(parent) {
    m_pViewArea = new CTilesViewArea(this);
    m_pRulerH = new CScaleDlg(this);
    m_pRulerV = new CScaleDlg(this);
    m_pRulerH->setFixedHeight(LAYOUT_RULER_THICKNESS);
    m_pRulerV->setFixedWidth(LAYOUT_RULER_THICKNESS);
    m_pRulerV->SetVertical(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pRulerH, 0, 1);
    grid->addWidget(m_pRulerV, 1, 0);
    grid->addWidget(m_pViewArea, 1, 1);
    if (CModuleOperation::m_pInstance)
        CModuleOperation::m_pInstance->GetShortCutkeyOP()->m_pConnectionView = this;
}

CConnectionViewDlg::~CConnectionViewDlg() {
    CShortCutkeyOPLayout* op =
        CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP() : nullptr;
    if (op && op->m_pConnectionView == this) op->m_pConnectionView = nullptr;
}

void CConnectionViewDlg::RefreshWindow(uint32_t mask, bool partial) {
    m_viewRefresh.Mark(mask, partial);
    const bool single =
        !g_pRuntimeData || g_pRuntimeData->GetDesignSubDlg() == enSingleSenderLayout;
    if ((mask & 0x4000) && single) m_pViewArea->UpdataFromTile(mask);
}

void CConnectionViewDlg::RefreshScaleDlg() {
    m_scaleRefresh.Mark(0, false);
    m_pRulerH->RefreshWindow();
    m_pRulerV->RefreshWindow();
}

void CConnectionViewDlg::SetScale(float scale) {
    if (scale > 0.0f) m_scale = scale;
}

void CConnectionViewDlg::SetStartPos(QPoint start) {
    m_startPos = QPoint(qMax(0, start.x()), qMax(0, start.y()));
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (bg) bg->SetViewStartPt(m_startPos, false, QSize(1920, 1080));
}
