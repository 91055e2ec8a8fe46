// The canvas's two context menus: the canvas menu with nothing selected and
// the cabinet menu over a selection. Each entry carries its action code; the
// chosen one runs through ActionSlots once the menu has closed.
#include <QAction>
#include <QCursor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QKeySequence>
#include <QMenu>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomItemGroup.h"
#include "CustomRectItem.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "ShortCutkeyOPLayout.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileGroup.h"
#include "TileGroupSet.h"
#include "TilesViewArea.h"

using namespace layout;

namespace {
constexpr int kCodeMarkCustom = 1100;

QMenu* StyledMenu(QWidget* parent, const QString& title, int minWidth) {
    auto* menu = new QMenu(title, parent);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu->setMinimumWidth(minWidth);
    return menu;
}

QAction* Entry(QMenu* menu, const QString& text, int code, const char* icon = nullptr) {
    QAction* a = icon ? menu->addAction(QIcon(icon), text) : menu->addAction(text);
    a->setData(code);
    a->setShortcut(QKeySequence());
    return a;
}

// The selected cabinets of the current port on this page.
CTileSet CurPortSelection() {
    CTileSet selected;
    CPort* port =
        CModuleDataLayout::m_instance ? CModuleDataLayout::m_instance->GetCurPort() : nullptr;
    if (port) port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
    return selected;
}

// The selected cabinets of every port of the current sender.
CTileSet SenderSelection(CSender* s) {
    CTileSet all, selected;
    if (!s) return selected;
    s->GetTileSet(all);
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    return selected;
}

bool IsRealType(const SMD5& type) {
    return type != MD5_NULL && type != MD5_CUSTOM;
}
}  // namespace

bool CTilesViewArea::GetDesignPopMenuStatue(int code) {
    if (!g_pRuntimeData || !g_pProjectData || !CModuleDataLayout::m_instance) return false;
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    const bool single = g_pRuntimeData->GetDesignSubDlg() == enSingleSenderLayout;
    CProjectUndoRedo* history = g_pRuntimeData->GetUndoRedoInfo();
    CPort* port = data->GetCurPort();
    const int selected = CurPortSelection().GetCount();
    const bool portNode = g_pRuntimeData->GetCurSelectNode().nodeType == EnPortNode;
    switch (code) {
        case 2:
            return g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove;
        case eTbo_Undo:
            return single && history && history->GetCanUndoStep() > 0;
        case eTbo_Redo:
            return single && history && history->GetCanRedoStep() > 0;
        case eTbo_Group:
            return single && data->SelectedCanGrouped();
        case eTbo_Ungroup:
            return single && data->SelectedCanUngrouped(nullptr);
        case eTbo_Cut:
        case eTbo_Copy:
            return port && !port->IsFlagLock() && single && selected > 0;
        case eTbo_Paste:
            return selected == 0 && data->GetTilesClipboardValid() && single && portNode;
        case eTbo_Delete:
            return port && !port->IsFlagLock() && !CurPortSelection().ExistTileIsLock() && single &&
                   selected > 0;
        case eTbo_ClearConnection:
            return port && port->m_portProject.GetTileSet()->GetCount() > 0 &&
                   port->m_portProject.GetTileSet()->HasNumberedTiles() && single && portNode;
        default:
            return false;
    }
}

void CTilesViewArea::OpenRightMenu() {
    QMenu* menu = StyledMenu(this, QString(), 250);
    QAction* undo = Entry(menu, tr("撤销"), eTbo_Undo, ":/ToolBar/Undo/MenuIcon.svg");
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(GetDesignPopMenuStatue(eTbo_Undo));
    QAction* redo = Entry(menu, tr("恢复"), eTbo_Redo, ":/ToolBar/Redo/MenuIcon.svg");
    redo->setShortcut(QKeySequence::Redo);
    redo->setEnabled(GetDesignPopMenuStatue(eTbo_Redo));
    menu->addSeparator();
    Entry(menu, tr("全选"), eTbo_SelectAll)->setShortcut(QKeySequence("Ctrl+A"));
    menu->addSeparator();
    if (GetDesignPopMenuStatue(eTbo_Paste))
        Entry(menu, tr("粘贴"), eTbo_Paste, ":/ToolBar/Past/MenuIcon.svg");
    if (GetDesignPopMenuStatue(eTbo_ClearConnection)) {
        Entry(menu, tr("清除连接关系"), eTbo_ClearConnection,
              ":/ToolBar/ClearConnection/MenuIcon.svg");
        menu->addSeparator();
    }
    Entry(menu, tr("帧率和色深设置") + "...", 36);
    menu->addSeparator();
    const int sender = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    const bool videoOut = g_pSenderLogic &&
                          g_pSenderLogic->GetSenderTypeValue(sender) == SENDER_TYPE_YALLORIN &&
                          g_pSenderLogic->GetVideoOutputMode(unsigned(sender));
    if (!videoOut) {
        const bool enabled = g_pSenderLogic && g_pSenderLogic->GetCanvasSizeChangeEnable(sender);
        const bool frozen = !enabled && g_pSenderLogic && g_pSenderLogic->IsFreeze(sender);
        QAction* canvas =
            Entry(menu, frozen ? tr("画布大小设置...(关闭冻结)") : tr("画布大小设置..."), 35);
        canvas->setEnabled(enabled);
    }
    Entry(menu, tr("背景图片设置") + "...", 1200);
    RunChosen(menu);
}

void CTilesViewArea::OpenTileRightMenu() {
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!s || !g_pRuntimeData) return;
    const bool onePort = !s->IsSelectMultiPortTile(-1);
    const bool single = g_pRuntimeData->GetDesignSubDlg() == enSingleSenderLayout;
    const CTileSet senderSel = SenderSelection(s);
    const bool locked = senderSel.ExistTileIsLock();
    const CTileSet portSel = CurPortSelection();
    bool avail[40] = {};
    for (int code : {8, 9, 14, 15, 17, 18, 19, 20, 22}) avail[code] = GetDesignPopMenuStatue(code);

    QMenu* menu = StyledMenu(this, QString(), 200);
    QAction* undo = Entry(menu, tr("撤销"), eTbo_Undo, ":/ToolBar/Undo/MenuIcon.svg");
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(avail[eTbo_Undo]);
    QAction* redo = Entry(menu, tr("恢复"), eTbo_Redo, ":/ToolBar/Redo/MenuIcon.svg");
    redo->setShortcut(QKeySequence::Redo);
    redo->setEnabled(avail[eTbo_Redo]);
    menu->addSeparator();
    bool grouped = false;
    if (onePort && single && avail[eTbo_Group]) {
        Entry(menu, tr("建组"), eTbo_Group, ":/ToolBar/Group/MenuIcon.svg");
        grouped = true;
    }
    if (onePort && single && avail[eTbo_Ungroup]) {
        Entry(menu, tr("拆组"), eTbo_Ungroup, ":/ToolBar/Ungroup/MenuIcon.svg");
        grouped = true;
    }
    if (grouped) menu->addSeparator();
    if (onePort && g_pRuntimeData->GetSpecialOpType() != eSot_SingleCabinet)
        Entry(menu, tr("全选"), eTbo_SelectAll)->setShortcut(QKeySequence("Ctrl+A"));
    const bool editing = avail[17] || avail[18] || avail[19] || avail[20];
    if (editing || avail[22]) menu->addSeparator();
    Entry(menu, tr("剪切"), eTbo_Cut, ":/ToolBar/Cut/MenuIcon.svg")
        ->setEnabled(avail[eTbo_Cut] && !locked);
    Entry(menu, tr("复制"), eTbo_Copy, ":/ToolBar/Copy/MenuIcon.svg")
        ->setEnabled(avail[eTbo_Copy] && !locked);
    if (avail[eTbo_Delete] && !locked)
        Entry(menu, tr("删除箱体"), eTbo_Delete, ":/ToolBar/Cancel/MenuIcon.svg");
    if (editing) menu->addSeparator();
    if (avail[eTbo_ClearConnection])
        Entry(menu, tr("清除连接关系"), eTbo_ClearConnection,
              ":/ToolBar/ClearConnection/MenuIcon.svg");
    if (onePort) {
        menu->addSeparator();
        if (senderSel.GetCount() > 0) {
            QMenu* colour = StyledMenu(menu, tr("箱体填充色"), 0);
            Entry(colour, tr("当前输出口..."), eTbo_PortCabinetColor);
            Entry(colour, tr("所有输出口使用默认"), eTbo_DefaultPortColors);
            menu->addMenu(colour);
            menu->addSeparator();
        }
        QMenu* param = StyledMenu(menu, tr("箱体参数"), 150);
        QAction* mark = Entry(param, tr("标注自定义箱体"), kCodeMarkCustom);
        mark->setCheckable(true);
        mark->setChecked(g_pRuntimeData->GetMarkCustomTile());
        if (g_pConfigData && g_pConfigData->IsEnableBaseParamSave()) {
            Entry(param, tr("选择相同类型箱体"), 27)->setCheckable(true);
            Entry(param, tr("更改箱体类型") + "...", 28)->setCheckable(true);
            Entry(param, tr("保存箱体参数..."), 26)->setCheckable(true);
        }
        if (portSel.GetCount() == 1 && IsRealType(portSel.GetTile(0)->GetType())) {
            param->addSeparator();
            Entry(param, tr("导出箱体参数..."), 23, ":/ToolBar/Export/MenuIcon.svg");
        }
        if (g_pConfigData && g_pConfigData->IsEnableBaseParamRead()) {
            param->addSeparator();
            const int sender = g_pProjectData->GetCurSenderIndex();
            const bool one = portSel.GetCount() == 1;
            const bool enabled =
                one && g_pReceiverLogic && g_pSenderLogic &&
                portSel.GetTile(0)->GetConnectionIndex() <
                    g_pReceiverLogic->GetRcvCount(sender, g_pProjectData->GetCurPortIndex()) &&
                g_pSenderLogic->IsSenderOnline(sender) && !g_pProjectData->GetDemoModeEnable();
            Entry(param, tr("回读箱体参数..."), eTbo_ReadBackCabinetParam,
                  ":/ToolBar/LoadFromCard/MenuIcon.svg")
                ->setEnabled(enabled);
        }
        menu->addMenu(param);
        Entry(menu, tr("箱体信息") + "...", 37);
    }
    RunChosen(menu);
}

void CTilesViewArea::RunChosen(QMenu* menu) {
    QAction* chosen = RunMenu(menu, QCursor::pos());
    const int code = chosen && chosen->isEnabled() ? chosen->data().toInt() : 0;
    delete menu;
    if (code != 0) ActionSlots(code);
}

bool CTilesViewArea::MouseRButtonUp(QPoint viewPos) {
    if (!g_pRuntimeData || !scene()) return false;
    m_bButtonHeld = false;
    const EnSpecialOpType mode = g_pRuntimeData->GetSpecialOpType();
    if (mode == eSot_ManualNumber) return true;
    if (mode == eSot_Demarcate || mode == eSot_MultiCabinetExchange) {
        if (mode == eSot_Demarcate) {
            if (g_pReceiverLogic) g_pReceiverLogic->EepromDemarcateRelease(false, 0, 0);
            scene()->clearSelection();
        }
        g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        viewport()->setCursor(Qt::ArrowCursor);
        if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x1000, false, false, false);
        return false;
    }
    if (mode != eSot_SingleCabinet) {
        // The right button ends what is under way before it opens a menu.
        bool cancelled = false;
        if (mode == eSot_ViewMove && g_pRuntimeData->SetSpecialOpType(eSot_Normal)) {
            setDragMode(QGraphicsView::RubberBandDrag);
            setInteractive(true);
            if (g_pIQuarvelindLabel)
                g_pIQuarvelindLabel->RefreshWindow(0x1000, false, false, false);
            cancelled = true;
        }
        if (g_pRuntimeData->SetDragDirection(eod_inValid)) {
            g_pRuntimeData->SetCabinetCountChanging(false, QSize(0, 0));
            if (g_pIQuarvelindLabel)
                g_pIQuarvelindLabel->RefreshWindow(0x4000, false, false, false);
            cancelled = true;
        }
        if (g_pRuntimeData->GetAddTileDrageValid()) {
            ClearAddPreview();
            g_pRuntimeData->SetAddTileDrageValid(false, MD5_NULL, QSize(0, 0));
            if (g_pIQuarvelindLabel)
                g_pIQuarvelindLabel->RefreshWindow(0x4000, false, false, false);
            setDragMode(QGraphicsView::RubberBandDrag);
            cancelled = true;
        }
        if (cancelled) {
            viewport()->setCursor(Qt::ArrowCursor);
            return true;
        }
    }
    QGraphicsItem* item = scene()->itemAt(mapToScene(viewPos), transform());
    const bool cabinetOrGroup =
        item && (item->type() == LAYOUT_ITEM_RECT || item->type() == LAYOUT_ITEM_GROUP);
    CPort* port =
        CModuleDataLayout::m_instance ? CModuleDataLayout::m_instance->GetCurPort() : nullptr;
    if (!cabinetOrGroup) {
        scene()->clearSelection();
        if (port) port->m_portProject.GetTileSet()->UnSelectAll(enLayoutDesignDlg);
    } else if (!item->isSelected() && item->parentItem() &&
               item->parentItem()->type() == LAYOUT_ITEM_GROUP &&
               !item->parentItem()->isSelected()) {
        scene()->clearSelection();
        item->setSelected(true);
        item->parentItem()->setSelected(true);
    }
    const QList<QGraphicsItem*> selected = scene()->selectedItems();
    if (selected.isEmpty()) {
        OpenRightMenu();
        return false;
    }
    const int first = selected.first()->type();
    if (first == LAYOUT_ITEM_RECT || first == LAYOUT_ITEM_GROUP) {
        OpenTileRightMenu();
        return false;
    }
    return true;
}
