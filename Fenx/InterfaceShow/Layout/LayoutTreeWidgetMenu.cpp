// The tree's context menu: its entries by the kind of node under the
// pointer, the selection, demo mode, the room for more senders, the hardware
// found and the state of the current port. Each entry of the tree carries
// its command and sub-code; the chosen one runs once the menu has closed.
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QPoint>

#include "ConfigData.h"
#include "CustomFont.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "LayoutTreeWidget.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "ShortCutkeyOPLayout.h"
#include "StyleSheetDefine.h"

using namespace layout;

namespace {
// The submenu is created as a child of its parent menu, so deleting the root menu in
// contextMenuEvent also frees the submenus built here.
QMenu* SubMenu(QMenu* parent, const QString& title) {
    auto* menu = new QMenu(title, parent);
    menu->setStyleSheet(parent->styleSheet());
    parent->addMenu(menu);
    return menu;
}

// The command and sub-code travel in the action's data as a QPoint. That type is what tells
// contextMenuEvent that an entry belongs to the tree: an entry made with id 1 and sub 2 comes back
// as RightMenuSlots(1, 2).
QAction* Entry(QMenu* menu, const QString& text, int id, int sub, const char* icon = nullptr) {
    QAction* a = icon ? menu->addAction(QIcon(icon), text) : menu->addAction(text);
    a->setData(QPoint(id, sub));
    return a;
}

CShortCutkeyOPLayout* Op() {
    return CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP()
                                         : nullptr;
}

// BuildMenu passes -1 for the node of all processors and the current sender's index for a single
// one. Without receiver logic the count is 0, which hides the lamp entries.
int RcvCount(int sender) {
    return g_pReceiverLogic ? g_pReceiverLogic->GetRcvCount(sender, -1) : 0;
}

bool Fibre(int sender) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderToFiber(sender);
}

// The project pointer is tested in the loop condition, so a missing project gives false.
bool AnyFibre() {
    for (int i = 0; g_pProjectData && i < g_pProjectData->GetSenderCount(); ++i)
        if (Fibre(i)) return true;
    return false;
}

bool BaseParamSave() {
    return g_pConfigData && g_pConfigData->IsEnableBaseParamSave();
}

}  // namespace

// Callers add these entries only when room is above 0. With room 1 the entry for two senders is
// left out; the custom entry carries -1 in place of a count.
void CLayoutTreeWidget::AddSenderEntries(QMenu* menu, int room, bool withTwo) {
    Entry(menu, tr("添加1台主控"), 1, 1);
    if (withTwo && room > 1) Entry(menu, tr("添加2台主控"), 1, 2);
    Entry(menu, tr("自定义添加..."), 1, -1);
}

// The check mark is read from the runtime data while the menu is built, and a new menu is built
// for each right click. Choosing the entry only delivers code 7; the state itself is changed
// elsewhere.
void CLayoutTreeWidget::AddCabinetParamMenu(QMenu* menu) {
    QMenu* params = SubMenu(menu, tr("箱体参数"));
    QAction* mark = Entry(params, tr("标注自定义箱体"), 7, -1);
    mark->setCheckable(true);
    mark->setChecked(g_pRuntimeData->GetMarkCustomTile());
    Entry(params, tr("保存箱体参数") + "...", 5, -1);
}

// Records the entries that a module operation has just appended. The argument from is the number
// of actions before that call, so with 9 actions beforehand, index 9 is the first new one. A
// submenu is replaced by its own actions, one level deep. Each recorded action sets m_bBackupFired
// when its signal runs, which lets contextMenuEvent avoid triggering it twice.
void CLayoutTreeWidget::NoteBackupEntries(QMenu* menu, int from) {
    const QList<QAction*> all = menu->actions();
    for (int i = from; i < all.size(); ++i) {
        QList<QAction*> entries{all[i]};
        if (QMenu* sub = all[i]->menu()) entries = sub->actions();
        for (QAction* a : entries) {
            connect(a, &QAction::triggered, this, [this] { m_bBackupFired = true; });
            m_backupEntries << a;
        }
    }
}

// The returned menu has no parent, so the caller must delete it. A null result comes with passOn
// set to false, which also keeps the event from the base class. The project, runtime data, layout
// data and module operation pointers are used here without tests; contextMenuEvent checks them
// first.
QMenu* CLayoutTreeWidget::BuildMenu(CProcessorTreeWidgetItem* item, bool* passOn) {
    *passOn = true;
    const int cur = g_pProjectData->GetCurSenderIndex();
    const bool star = g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk();
    const int room = g_pRuntimeData->GetSenderCountLimit(star);
    const bool multi = selectedItems().size() >= 2;
    const bool demo = g_pProjectData->GetDemoModeEnable();
    const int senders = g_pProjectData->GetSenderCount();
    const int kind = item->GetNodeType();
    // These two kinds of node get no menu at all in demo mode or with several nodes selected. A
    // processor node still gets a reduced one.
    if ((kind == EnAllProcessorNode || kind == EnProcessorGroupNode) && (demo || multi)) {
        *passOn = false;
        return nullptr;
    }

    auto* menu = new QMenu;
    menu->setMouseTracking(true);
    // On Windows a translucent background takes effect only on a frameless window, so the flag and
    // the attribute belong together.
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu->setMinimumWidth(200);
    auto lamps = [this, menu] {
        QMenu* led = SubMenu(menu, tr("LED指示灯"));
        Entry(led, tr("打开"), 4, 1);
        Entry(led, tr("关闭"), 4, 0);
    };

    switch (kind) {
        case EnAllProcessorNode:
            Entry(menu, tr("添加主控组"), 0, -1);
            if (room > 0) {
                menu->addSeparator();
                AddSenderEntries(menu, room, true);
            }
            if (RcvCount(-1) > 0) {
                menu->addSeparator();
                lamps();
            }
            // One sender on fibre is enough to hide the cabinet parameters here, because this node
            // stands for all of them.
            if (BaseParamSave() && !AnyFibre()) AddCabinetParamMenu(menu);
            break;
        case EnProcessorGroupNode:
            Entry(menu, tr("添加主控组"), 0, -1);
            if (room > 0) {
                menu->addSeparator();
                AddSenderEntries(menu, room, true);
                menu->addSeparator();
            }
            Entry(menu, tr("重命名"), 2, -1);
            menu->addSeparator();
            Entry(menu, tr("删除"), 3, -1);
            break;
        case EnProcessorNode: {
            // Demo mode removes the adding entries. A multiple selection keeps the group entry but
            // not the sender entries. Separators may end up doubled or last, which QMenu collapses
            // by default when it shows the menu.
            if (!demo) {
                Entry(menu, tr("添加主控组"), 0, -1);
                if (room > 0) {
                    menu->addSeparator();
                    if (!multi) {
                        AddSenderEntries(menu, room, true);
                        menu->addSeparator();
                    }
                }
            }
            if (!multi && g_pSenderLogic &&
                g_pSenderLogic->IsSupportSenderRename(g_pSenderLogic->GetFirstONScIndex()))
                Entry(menu, tr("重命名"), 2, -1);
            // Deleting is offered only while the project has more than one sender.
            if (senders > 1) {
                menu->addSeparator();
                Entry(menu, tr("删除"), 3, -1);
            }
            // The entries below concern the current sender alone, so a multiple selection or a
            // sender on fibre ends the menu here.
            if (multi || Fibre(cur)) break;
            CSender* s = g_pProjectData->GetCurrentSender();
            if (s && !s->HaveBkPorts()) {
                CShortCutkeyOPLayout::PurgeUnusedParamFiles();
                menu->addSeparator();
                Entry(menu, tr("按主控导入箱体布局") + "...", 9, -1,
                      ":/ToolBar/Import/MenuIcon.svg");
                CModuleOperation::m_pInstance->InitImportSenderMenu(menu);
                Entry(menu, tr("按主控导出箱体布局") + "...", 10, -1,
                      ":/ToolBar/Export/MenuIcon.svg");
            }
            menu->addSeparator();
            bool counts = false;
            // This count comes from the sender logic, while senders above counts those in the
            // project. The port count can be chosen only when the logic reports none.
            if (g_pSenderLogic && g_pSenderLogic->GetSenderCount() == 0)
                counts = CModuleOperation::m_pInstance->InitPortCountMenu(menu);
            const bool led = RcvCount(cur) > 0;
            if (led) {
                if (counts) menu->addSeparator();
                lamps();
            }
            if (senders > 1) {
                if (counts || led) menu->addSeparator();
                const int from = menu->actions().size();
                const bool added = CModuleOperation::m_pInstance->InitSenderBackupMenu(menu);
                NoteBackupEntries(menu, from);
                if (added) menu->addSeparator();
            }
            if (BaseParamSave()) AddCabinetParamMenu(menu);
            Entry(menu, tr("箱体信息..."), 6, 0);
            break;
        }
        case EnPortNode: {
            // p is the index of the clicked node, while port, dest and the lock test ask about the
            // current port. The answers agree when the clicked port is the current one.
            const int p = item->GetNodeIndex();
            CModuleDataLayout* data = CModuleDataLayout::m_instance;
            const CPort* port = data->GetCurPort();
            const EnSpecialOpType op = g_pRuntimeData->GetSpecialOpType();
            const bool dest = data->IsCurPortBackupDest();
            // Cabinets can be added only in normal or rotate mode, to a visible, unlocked port
            // that is not a backup. Op() is tested last because the block calls through it.
            if ((op == eSot_Normal || op == eSot_Rotate) && port && !port->IsFlagLock() &&
                !data->IsCurPortLocked() && data->IsCurPortVisible() && !dest && Op()) {
                QMenu* add = SubMenu(menu, tr("添加箱体"));
                add->setMinimumWidth(160);
                Op()->FillAddTileMenu(add, this, tr("自定义 ( %1 x %2)"), tr("自定义..."), nullptr);
                menu->addSeparator();
            }
            const bool portDest = data->IsCurSenderPortBackupDest(p);
            // There are three cases. A locked port offers at most the cancelling of its backup, an
            // unlocked ordinary port offers import, export and backup setup, and an unlocked
            // backup port offers only the cancelling.
            if (data->IsCurPortLocked()) {
                if (portDest) Entry(menu, tr("取消备份"), 11, -1);
            } else if (!portDest) {
                Entry(menu, tr("按输出口导入箱体布局") + "...", 9, -1,
                      ":/ToolBar/Import/MenuIcon.svg");
                Entry(menu, tr("按输出口导出箱体布局") + "...", 10, -1,
                      ":/ToolBar/Export/MenuIcon.svg");
                menu->addSeparator();
                const int first = g_pSenderLogic ? g_pSenderLogic->GetFirstONScIndex() : 0;
                const int type =
                    g_pSenderLogic ? int(g_pSenderLogic->GetSenderTypeValue(first)) : 0;
                // Sender types with a fixed backup get no entries for choosing one.
                if (!(g_pSenderLogic && g_pSenderLogic->IsSupportFixedBackUp(type, 0))) {
                    const int from = menu->actions().size();
                    CModuleOperation::m_pInstance->InitPortBackupMenu(menu);
                    NoteBackupEntries(menu, from);
                }
            } else {
                Entry(menu, tr("取消备份"), 11, -1);
            }
            if (!dest) {
                CModuleOperation::m_pInstance->InitLockMenu(menu, p, false);
                menu->addSeparator();
                QMenu* colour = SubMenu(menu, tr("箱体填充色"));
                // Both entries share command 12; sub-code 0 means the current port and -1 returns
                // all ports to the default.
                Entry(colour, tr("当前输出口..."), 12, 0);
                Entry(colour, tr("所有输出口使用默认"), 12, -1);
            }
            if (g_pSenderLogic && !g_pSenderLogic->IsSenderOnline(cur) &&
                g_pSenderLogic->GetSenderCount() == 0)
                CModuleOperation::m_pInstance->InitPortCountMenu(menu);
            if (BaseParamSave() && !dest) AddCabinetParamMenu(menu);
            if (!dest) Entry(menu, tr("箱体信息..."), 6, 1);
            break;
        }
        default:
            break;
    }
    return menu;
}

// Builds the menu, runs it, deletes it and only then carries out the chosen command, so a command
// that rebuilds the tree does not run under an open menu. Nothing after BuildMenu uses item.
void CLayoutTreeWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (PageLocked() || !g_pProjectData || !g_pRuntimeData || !CModuleDataLayout::m_instance ||
        !CModuleOperation::m_pInstance)
        return;
    CProcessorTreeWidgetItem* item = ItemOfIndex(indexAt(event->pos()));
    if (!item) return;
    bool passOn = true;
    // Both must be reset before BuildMenu, which fills the list through NoteBackupEntries.
    m_backupEntries.clear();
    m_bBackupFired = false;
    QMenu* menu = BuildMenu(item, &passOn);
    QVariant chosen;
    bool backup = false;
    if (menu && !menu->isEmpty()) {
        // Entries of the module operations run from their triggered signal;
        // the tree's own and the cabinet types carry their codes.
        if (QAction* a = RunMenu(menu, QCursor::pos())) {
            // The data and the backup test are taken now because the action is destroyed with the
            // menu.
            chosen = a->data();
            backup = m_backupEntries.contains(a);
            // A backup entry chosen without its signal (a menu run for a
            // caller) is triggered here, once.
            if (backup && !m_bBackupFired) a->trigger();
        }
    }
    delete menu;
    // The list would otherwise keep pointers to deleted actions.
    m_backupEntries.clear();
    // The backup changed the ports' marks.
    if (backup) UpdateTree();
    // The variant's type selects the route: a point is one of the tree's own commands, an integer
    // is a cabinet type, and an entry without data needs nothing more here.
    if (chosen.type() == QVariant::Point) {
        const QPoint code = chosen.toPoint();
        RightMenuSlots(code.x(), code.y());
    } else if (chosen.type() == QVariant::Int && Op()) {
        const int id = chosen.toInt();
        // Ids in this range become an index: ADD_MENU_IN_USE + 2 runs RightMenuSlots(13, 2). The
        // two custom entries use -1 and -2, which no index can equal, and other positive ids go to
        // the shortcut operations.
        if (id >= ADD_MENU_IN_USE && id < ADD_MENU_PRODUCT)
            RightMenuSlots(13, id - ADD_MENU_IN_USE);
        else if (id == ADD_MENU_CUSTOM_LAST)
            RightMenuSlots(13, -1);
        else if (id == ADD_MENU_CUSTOM_DIALOG)
            RightMenuSlots(13, -2);
        else if (id > 0)
            Op()->AddTileMenuAction(id);
    }
    if (passOn) CProcessorTreeWidget::contextMenuEvent(event);
}
