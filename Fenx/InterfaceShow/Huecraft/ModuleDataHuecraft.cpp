/*
 * Connects the host's tool bar and sender queries with the page's tree and view through one shared
 * instance. Tool bar operations change the shared operation type and then refresh the host, while
 * AutoSetScale lets the design background compute a fitting zoom and hands it to the view. The
 * panel pointers may be null, so they are tested before use.
 */
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataHuecraft.h"

#include <QRect>
#include <QSize>

#include "DesignBackground.h"
#include "HuecraftGlobal.h"
#include "HuecraftTreeDlg.h"
#include "HuecraftViewDlg.h"
#include "IQuarvelindLabel.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

using namespace huecraft;

CModuleDataHuecraft* CModuleDataHuecraft::m_instance = new CModuleDataHuecraft;
// Its destructor deletes the instance at program exit and nulls the pointer, which
// CHuecraftViewDlg tests in its own destructor.
CModuleDataHuecraft::Garbo CModuleDataHuecraft::interGarbo;

CModuleDataHuecraft::Garbo::~Garbo() {
    delete CModuleDataHuecraft::m_instance;
    CModuleDataHuecraft::m_instance = nullptr;
}

bool CModuleDataHuecraft::ToolBarOperation(EToolBarOpreationType op) {
    // Other operations are reported as handled without any effect.
    if (op != eTbo_Normal && op != eTbo_ViewMove) return true;
    if (g_pRuntimeData)
        g_pRuntimeData->SetSpecialOpType(op == eTbo_Normal ? eSot_Normal : eSot_ViewMove);
    if (g_pIQuarvelindLabel)
        g_pIQuarvelindLabel->RefreshWindow(0x1000, false, op == eTbo_Normal, false);
    return true;
}

bool CModuleDataHuecraft::GetSelSenderArray(QList<int>& list) {
    if (!m_pTreeDlg) {
        list.clear();
        return false;
    }
    return m_pTreeDlg->GetSelSenderArray(list);
}

void CModuleDataHuecraft::AutoSetScale() {
    if (!g_pRuntimeData || !g_pProjectData) return;
    CDesignBackground* bg = g_pRuntimeData->GetDesignBackground();
    CSender* sender = g_pProjectData->GetCurrentSender();
    if (!bg || !sender) return;
    const QRect client = bg->GetClientRect();
    // QRect's right edge is left plus width minus 1, hence the 1: edges 0 and 799 give 800.
    const QSize clientSize(client.right() - client.left() + 1, client.bottom() - client.top() + 1);
    QSize content = sender->GetCanvasSize();
    // A processor that passes its one layer straight through shows that layer.
    const int index = g_pProjectData->GetCurSenderIndex();
    if (g_pSenderLogic && g_pFeedstageLogic &&
        g_pSenderLogic->GetSenderTypeValue(index) == 0x20017 &&
        g_pSenderLogic->IsSenderByPass(index) && g_pFeedstageLogic->GetLayerCount(index) == 1) {
        SHwSenderLayer layer;
        if (g_pFeedstageLogic->GetLayerInfo(index, 0, layer))
            content = QSize(layer.width, layer.height);
    }
    const QRect bound = sender->GetBound();
    // Cabinets may reach past the canvas: a canvas 1920 wide with a bound at x 1800 and width 256
    // gives 2056.
    content.setWidth(qMax(content.width(), bound.x() + bound.width()));
    content.setHeight(qMax(content.height(), bound.y() + bound.height()));
    bg->SetAdaptiveScaling(clientSize, content, 20);
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x9000, false, false, false);
    // SetScale turns the stored scale into a factor on the view's present one, so from 0.5 to 1.0
    // it scales by 2.
    if (m_pViewDlg) m_pViewDlg->SetScale(bg->GetViewScaling(nullptr));
}
