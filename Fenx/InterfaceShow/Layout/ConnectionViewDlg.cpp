#include "ConnectionViewDlg.h"

#include "DesignBackground.h"
#include "LayoutGlobal.h"
#include "ModuleOperation.h"
#include "RuntimeData.h"
#include "ShortCutkeyOPLayout.h"

using namespace layout;

CConnectionViewDlg::CConnectionViewDlg(QWidget* parent) : QWidget(parent) {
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
}

void CConnectionViewDlg::RefreshScaleDlg() {
    m_scaleRefresh.Mark(0, false);
}

void CConnectionViewDlg::SetScale(float scale) {
    if (scale > 0.0f) m_scale = scale;
}

void CConnectionViewDlg::SetStartPos(QPoint start) {
    m_startPos = QPoint(qMax(0, start.x()), qMax(0, start.y()));
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (bg) bg->SetViewStartPt(m_startPos, false, QSize(1920, 1080));
}
