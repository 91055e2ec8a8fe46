/*
 * Holds the canvas and the whole view in one grid cell and shows one of them, by the sub-view the
 * runtime data reports at each call. Refreshes, zoom and scroll positions arrive through the
 * public methods and are passed on to the visible pane. Zoom and start position are shared with
 * the design background: the constructor takes the zoom from it, and later changes are written
 * back. The pane also registers itself with the shortcut handler for as long as it lives.
 */
#include "ConnectionViewDlg.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QToolButton>

#include "DesignBackground.h"
#include "IQuarvelindLabel.h"
#include "LayoutGlobal.h"
#include "ModuleOperation.h"
#include "RuntimeData.h"
#include "ScaleDlg.h"
#include "SenderWholeView.h"
#include "ShortCutkeyOPLayout.h"
#include "TilesViewArea.h"

using namespace layout;

namespace {
// Without runtime data the pane acts as the single-sender view, so the canvas is the default.
EDesignSubDlg SubDlg() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignSubDlg() : enSingleSenderLayout;
}

CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}
}  // namespace

CConnectionViewDlg::CConnectionViewDlg(QWidget* parent) : QWidget(parent) {
    if (CModuleOperation::m_pInstance)
        CModuleOperation::m_pInstance->GetShortCutkeyOP()->m_pConnectionView = this;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    setPalette(p);
    m_pResetButton = new QToolButton(this);
    m_pResetButton->setFixedSize(LAYOUT_RULER_THICKNESS, LAYOUT_RULER_THICKNESS);
    m_pResetButton->setToolTip(tr("回到原点"));
    m_pResetButton->setStyleSheet(
        "QToolButton:enabled{background:transparent; "
        "image:url(:/Layout/ResetView/Normal.svg);color:white; border:0px; "
        "border-radius:3px;}QToolButton:disabled{background:transparent; "
        "image:url(:/Layout/ResetView/Disable.svg);color:white; "
        "border:0px;border-radius:3px;}QToolButton:hover{background:rgba(49,114,196, "
        "128);}QToolButton:checked{background:rgb(49,114,196);}QToolButton:pressed{background:"
        "rgb(49,114,196);}");
    connect(m_pResetButton, &QToolButton::clicked, this, &CConnectionViewDlg::ResetView);
    m_pRulerV = new CScaleDlg(this);
    m_pRulerV->SetVertical(true);
    m_pRulerV->setFixedWidth(LAYOUT_RULER_THICKNESS);
    m_pRulerH = new CScaleDlg(this);
    m_pRulerH->SetVertical(false);
    m_pRulerH->setFixedHeight(LAYOUT_RULER_THICKNESS);
    m_pViewArea = new CTilesViewArea(this);
    // A page built again (after a language switch) draws at the zoom the
    // tool bar shows, which the design background keeps for the run.
    if (CDesignBackground* bg = Background()) {
        const float s = bg->GetViewScaling(nullptr);
        // With no positive zoom stored, m_scale stays 1.0 and the canvas keeps its untouched
        // transform.
        if (s > 0.0f) {
            m_scale = s;
            m_pViewArea->setTransform(QTransform::fromScale(s, s));
        }
    }
    m_pWholeView = new CSenderWholeView(this);
    m_pWholeView->hide();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pResetButton, 0, 0);
    grid->addWidget(m_pRulerH, 0, 1);
    grid->addWidget(m_pRulerV, 1, 0);
    // Both views share cell (1, 1); RefreshWindow hides one before it shows the other, so they
    // don't compete for the space.
    grid->addWidget(m_pViewArea, 1, 1);
    grid->addWidget(m_pWholeView, 1, 1);
}

CConnectionViewDlg::~CConnectionViewDlg() {
    CShortCutkeyOPLayout* op =
        CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP() : nullptr;
    // Cleared only while it still points here: a page built before this one is destroyed has
    // already registered itself, and its pointer must survive.
    if (op && op->m_pConnectionView == this) op->m_pConnectionView = nullptr;
}

void CConnectionViewDlg::RefreshWindow(uint32_t mask, bool partial) {
    m_viewRefresh.Mark(mask, partial);
    // The request holds for one refresh: it is taken and cleared before any branch, so a partial
    // refresh or one in another sub-view uses it up as well.
    const bool keep = m_bKeepIfUnchanged;
    m_bKeepIfUnchanged = false;
    if (SubDlg() != enSingleSenderLayout) {
        m_pViewArea->hide();
        m_pWholeView->show();
        m_pWholeView->RefreshWindow();
        return;
    }
    m_pWholeView->hide();
    // A partial refresh redraws the background and cabinets without a rebuild. A full one touches
    // the canvas items only when the mask has 0x4000; with other masks the canvas is merely shown.
    if (partial) {
        m_pViewArea->DrawBackground(mask);
        m_pViewArea->RefreshCabinets();
    } else if ((mask & 0x4000) && keep) {
        m_pViewArea->UpdataFromTileIfChanged(mask);
    } else if (mask & 0x4000) {
        m_pViewArea->UpdataFromTile(mask);
    }
    m_pViewArea->show();
}

void CConnectionViewDlg::RefreshScaleDlg() {
    m_scaleRefresh.Mark(0, false);
    m_pRulerH->RefreshWindow();
    m_pRulerV->RefreshWindow();
}

void CConnectionViewDlg::SetScale(float scale) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(scale > 0.0f)) return;
    m_scale = scale;
    const EDesignSubDlg sub = SubDlg();
    if (sub == enMultiSendersLayout) {
        m_pWholeView->SetScale(scale);
        return;
    }
    // In the remaining sub-views the zoom is only remembered in m_scale.
    if (sub != enSingleSenderLayout) return;
    const float current = float(m_pViewArea->transform().m11());
    CDesignBackground* bg = Background();
    const bool keepCorner = bg && bg->GetLockLeftTopScaling();
    if (keepCorner) m_pViewArea->setTransformationAnchor(QGraphicsView::NoAnchor);
    // scale() multiplies the present transform, so the ratio is passed: going from 0.5 to 2.0
    // multiplies by 4.
    if (current > 0.0f) m_pViewArea->scale(scale / current, scale / current);
    if (bg) bg->SetViewScaling(float(m_pViewArea->transform().m11()), QPoint(-1, -1));
    if (keepCorner) m_pViewArea->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}

void CConnectionViewDlg::SetStartPos(QPoint start) {
    // Negative coordinates are cut to zero, (-5, 30) becoming (0, 30). The scroll bars limit the
    // value to their own range, so m_startPos may lie beyond what the canvas shows.
    m_startPos = QPoint(qMax(0, start.x()), qMax(0, start.y()));
    if (SubDlg() != enSingleSenderLayout) return;
    m_pViewArea->horizontalScrollBar()->setValue(m_startPos.x());
    m_pViewArea->verticalScrollBar()->setValue(m_startPos.y());
    if (CDesignBackground* bg = Background())
        bg->SetViewStartPt(m_startPos, false, QSize(1920, 1080));
}

// Unlike SetStartPos, this puts the background's start back to the origin in every sub-view, not
// just the single-sender one.
void CConnectionViewDlg::ResetView() {
    if (CDesignBackground* bg = Background())
        bg->SetViewStartPt(QPoint(0, 0), false, QSize(1920, 1080));
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x8000, false, false, false);
    m_startPos = QPoint(0, 0);
    if (SubDlg() == enMultiSendersLayout) {
        m_pWholeView->ResetStartPos();
    } else {
        m_pViewArea->horizontalScrollBar()->setValue(0);
        m_pViewArea->verticalScrollBar()->setValue(0);
    }
}
