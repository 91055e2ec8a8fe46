// The canvas's actions that its menus hand on: the editing commands, reading
// a card back and saving receiving-card parameters.
#include <QCoreApplication>

#include "BackgroundImageDlg.h"
#include "CabinetInfoDlg.h"
#include "CustomMessageBox.h"
#include "IFeedstageLogic.h"
#include "IQuarvelindLabel.h"
#include "Sender.h"
#include "SetCanvasDlg.h"
#include "SetDepthRateDlg.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "SaveRcvParameterDlg.h"
#include "ShortCutkeyOPLayout.h"
#include "Tile.h"
#include "TilesViewArea.h"

using namespace layout;

namespace {
// A cabinet without a type counts as custom too. SaveTileParam also relies on this for its running
// type, where the null value means that no real type was found yet.
bool IsCustom(const SMD5& type) {
    return type == MD5_CUSTOM || type == MD5_NULL;
}
}  // namespace

// Every action needs the shortcut operations object, even those that just open a dialog: without a
// CModuleOperation instance the call does nothing. An unknown code is ignored.
void CTilesViewArea::ActionSlots(int code) {
    CShortCutkeyOPLayout* op =
        CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP() : nullptr;
    if (!op) return;
    switch (code) {
        case eTbo_Undo:
        case eTbo_Redo:
        case eTbo_Group:
        case eTbo_Ungroup:
        case eTbo_Cut:
        case eTbo_Copy:
        case eTbo_Delete:
        case eTbo_SelectAll:
        case eTbo_ClearConnection:
        case eTbo_PortCabinetColor:
        case eTbo_DefaultPortColors:
            // These commands need neither a position nor a cabinet, so the three arguments are all
            // -1.
            op->ToolBarOperation(EToolBarOpreationType(code), -1, -1, -1);
            break;
        case eTbo_Paste:
            op->ToolBarOperation(eTbo_Paste, int(m_curScenePos.x()), int(m_curScenePos.y()), -1);
            break;
        case eTbo_ReadBackCabinetParam: {
            CPort* port = CModuleDataLayout::m_instance->GetCurPort();
            CTileSet selected;
            // Without a current port the set stays empty, so the count test below covers both that
            // case and an empty selection.
            if (port) port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
            if (selected.GetCount() == 0) break;
            op->ToolBarOperation(eTbo_ReadBackCabinetParam, int(m_curScenePos.x()),
                                 int(m_curScenePos.y()), selected.GetTile(0)->GetConnectionIndex());
            break;
        }
        case 23:
            ExportTileParam();
            break;
        case 26:
            SaveTileParam();
            break;
        case 27:
            SelectSameType();
            break;
        case 28:
            ChangeTileType();
            break;
        case 35:
            SetCanvasSize();
            break;
        case 36: {
            CSetDepthRateDlg dlg(this);
            dlg.exec();
            break;
        }
        case 37: {
            CCabinetInfoDlg dlg(-1, this);
            dlg.exec();
            break;
        }
        case 1100:
            // The flag is flipped before the refresh, so that a repaint it causes finds the new
            // state.
            if (g_pRuntimeData)
                g_pRuntimeData->SetMarkCustomTile(!g_pRuntimeData->GetMarkCustomTile());
            if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, true, false);
            break;
        case 1200: {
            CBackgroundImageDlg dlg(this);
            dlg.exec();
            break;
        }
        default:
            break;
    }
}

// The checks run in a fixed order: a selection, its numbering, its types, the sender online, the
// type's file readable. The first one that fails ends the call with false, so the dialog opens
// only when all have passed. An empty selection or missing project data ends it without a message.
bool CTilesViewArea::SaveTileParam() {
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    CTileSet selected;
    if (port) port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
    if (selected.GetCount() == 0 || !g_pProjectData || !g_pRuntimeData) return false;
    bool numbered = false, custom = false;
    for (int i = 0; i < selected.GetCount(); ++i) {
        const CTile* t = selected.GetTile(i);
        // The two flags work in opposite ways: one numbered cabinet is enough for the whole
        // selection, while one custom cabinet refuses it. Multi-card cabinets are exempt from the
        // custom test whatever their type value.
        numbered = numbered || t->GetConnectionIndex() >= 0;
        custom = custom || (!t->IsMultiRcvTile() && IsCustom(t->GetType()));
    }
    // The selection is of the current port only, so it lies on one port.
    if (!numbered) {
        Inform(tr("请先设置连接关系。"));
        return false;
    }
    if (custom) {
        Inform(
            tr("自定义箱体不可以保存基本参数。请为箱体选择箱体类型（右击箱体：箱体参数 > "
               "更改箱体类型...），或先在“型号管理”中导入箱体参数。"));
        return false;
    }
    if (!g_pSenderLogic || !g_pSenderLogic->IsSenderOnline(g_pProjectData->GetCurSenderIndex())) {
        Inform(tr("没有探测到当前主控。"));
        return false;
    }
    SMD5 type = MD5_NULL;
    // Finds the first real type in the selection and stops at the first one that differs from it:
    // A, A, B gives A. Custom and null types, which can still come from multi-card cabinets here,
    // are passed over.
    for (int i = 0; i < selected.GetCount(); ++i) {
        const SMD5 t = selected.GetTile(i)->GetType();
        if (IsCustom(t)) continue;
        if (IsCustom(type))
            type = t;
        else if (t != type)
            break;
    }
    QString path;
    CProductDirectorySet* library = g_pRuntimeData->GetProductDirectorySet();
    if (!IsCustom(type) && library) library->GetProductAbsolutePath(type, path);
    int w = 0, h = 0;
    // The width and height are not used afterwards; the call serves as a test that the type's file
    // can be read. Any result but 0, or no receiver logic, ends in the same message.
    if (!g_pReceiverLogic || g_pReceiverLogic->GetTileSizeFromRcvParamFile(path, w, h) != 0) {
        Inform(tr("产品型号文件损坏。"));
        return false;
    }
    CSaveRcvParameterDlg dlg(QString(), nullptr, enSendSelected);
    return dlg.exec() == 1;
}

// The project takes the new size first and an online sender second. A failure on the device leads
// to a message and leaves the project's size as set.
void CTilesViewArea::SetCanvasSize() {
    CSetCanvasDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted || !g_pProjectData) return;
    CSender* s = g_pProjectData->GetCurrentSender();
    if (!s) return;
    const int index = g_pProjectData->GetCurSenderIndex();
    const bool online = g_pSenderLogic && g_pSenderLogic->IsSenderOnline(index);
    const QSize size = dlg.GetCanvasSize();
    s->SetCanvasSize(size);
    // Stays 0, and so without a message, when the sender is offline or the demo mode is on.
    uint32_t rc = 0;
    if (online && g_pFeedstageLogic) {
        IFeedstageLogic* fl = g_pFeedstageLogic;
        // All three settings are sent whatever the earlier ones returned; the results are judged
        // together afterwards.
        const int layers = fl->SetLayerByCanvas(index, size, true, true);
        const uint32_t canvas = fl->SetOutPutSize(index, size.width(), size.height(), true);
        const uint32_t original =
            fl->SetOutPutOriginalSize(index, size.width(), size.height(), true);
        // Only a video processor has an original canvas: the other classes
        // refuse it, which is no failure. The demo device keeps the size in
        // the project alone.
        if (!g_pProjectData->GetDemoModeEnable()) {
            // The first failure in this order decides the message: layers, then canvas, then the
            // original size. The confirmation is asked for only while no failure is known, so it
            // can't overwrite an earlier code.
            if (layers)
                rc = RC_GENERAL_FAILURE;
            else if (canvas)
                rc = canvas;
            else if (g_pSenderLogic->IsProcessorV())
                rc = original;
            // The processor's canvas settings get no reply.
            if (!rc) rc = fl->ConfirmProcessorAnswers(index);
        }
    }
    // Runs after a failed write as well, because the project already holds the new size.
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0xC800, false, false, false);
    // An unconfirmed save gets its own text, apart from a real failure. Sender indexes start at 0
    // and are shown from 1.
    if (rc == RC_SAVE_UNCONFIRMED)
        Inform(tr("写入后主控%1没有应答，无法确认已保存。").arg(index + 1));
    else if (rc)
        Inform(tr("主控%1画布大小设置失败。").arg(index + 1));
}
