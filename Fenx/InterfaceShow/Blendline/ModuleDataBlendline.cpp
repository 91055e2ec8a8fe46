/*
 * Holds the state that the seam widgets read and change, and fits the current view to what it
 * shows. AdaptiveScaling takes the client area from the design background and the content size
 * from the processors, hands both to the background and passes the resulting zoom on to the view
 * dialog. Mapping and selection queries are forwarded to the view and tree dialogs while those
 * pointers are set.
 */
#include "ModuleDataBlendline.h"

#include <QRect>
#include <QSize>

#include "BlendlineGlobal.h"
#include "BlendlineTreeDlg.h"
#include "BlendlineViewDlg.h"
#include "DesignBackground.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

using namespace blendline;

// The pointer is null until this initialiser runs and again after SCleanUp has run, so code that
// may run at either end must test it, as RunOperation does.
CModuleDataBlendline* g_pModuleDataBlendline = new CModuleDataBlendline;

namespace {
// Deletes the instance when the library unloads.
struct SCleanUp {
    ~SCleanUp() {
        delete g_pModuleDataBlendline;
        g_pModuleDataBlendline = nullptr;
    }
} s_cleanUp;

constexpr uint32_t kTypeYallorin = 0x20017;
constexpr int kFitMargin = 20;
}  // namespace

bool CModuleDataBlendline::SetSectionStartActive(bool on) {
    if (m_bSectionStartActive == on) return false;
    m_bSectionStartActive = on;
    return true;
}

bool CModuleDataBlendline::SetSelectByReceiver(bool on) {
    if (m_bSelectByReceiver == on) return false;
    m_bSelectByReceiver = on;
    return true;
}

void CModuleDataBlendline::AdaptiveScaling() {
    if (!g_pRuntimeData || !g_pProjectData) return;
    CDesignBackground* back = g_pRuntimeData->GetDesignBackground();
    if (!back) return;
    const QRect client = back->GetClientRect();
    // QRect's right and bottom are inclusive, hence the + 1: left 0 and right 799 give a width of
    // 800.
    const QSize clientSize(client.right() - client.left() + 1, client.bottom() - client.top() + 1);
    QSize content;
    if (g_pRuntimeData->GetBlendlineSubDlg() == enMultiProcessorsView) {
        // The content starts at 1920 x 1080 and only grows, so the fit has a usable size even with
        // no processor selected.
        content = QSize(1920, 1080);
        for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
            CSender* s = g_pProjectData->GetSender(i);
            if (!s || !g_pRuntimeData->IsSenderSelected(enBlendlineDlg, i)) continue;
            const QRect bound = s->GetBound();
            const QSize offset = CRuntimeData::PageOffset(g_pRuntimeData, enBlendlineDlg, s);
            content.setWidth(qMax(content.width(), bound.right() + offset.width()));
            content.setHeight(qMax(content.height(), bound.bottom() + offset.height()));
        }
    } else {
        CSender* s = g_pProjectData->GetCurrentSender();
        if (!s) return;
        content = s->GetCanvasSize();
        const int index = g_pProjectData->GetCurSenderIndex();
        QSize layer;
        // The order of the tests matters: layer is used only after GetLayerSize has answered true
        // for the single layer 0.
        if (g_pSenderLogic && g_pSenderLogic->GetSenderTypeValue(index) == kTypeYallorin &&
            g_pSenderLogic->IsSenderByPass(index) && GetLayerCount(index) == 1 &&
            GetLayerSize(index, 0, layer))
            content = layer;
        const QRect bound = s->GetBound();
        content =
            QSize(qMax(content.width(), bound.right()), qMax(content.height(), bound.bottom()));
    }
    back->SetAdaptiveScaling(clientSize, content, kFitMargin);
    HostRefresh(0x9000);
    const float zoom = back->GetViewScaling(nullptr);
    if (m_pViewDlg) m_pViewDlg->SetViewScale(zoom);
}

void CModuleDataBlendline::ViewMapToScene(QPoint& point) {
    if (m_pViewDlg) m_pViewDlg->MapToScene(point);
}

bool CModuleDataBlendline::GetSelSenderArray(QList<int>& out) {
    if (!m_pTreeDlg) {
        out.clear();
        return false;
    }
    return m_pTreeDlg->GetSelSenderArray(out);
}
