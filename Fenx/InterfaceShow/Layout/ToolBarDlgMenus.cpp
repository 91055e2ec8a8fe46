// The tool bar's history and demarcation menus, undoing several steps and
// demarcating a cabinet.
#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "ToolBarDlg.h"
#include "ToolButton.h"

using namespace layout;

namespace {
// The most entries a history menu lists before its last one.
constexpr int kHistoryEntries = 30;
// Room for the ports one undo or redo may touch.
constexpr int kTouchedPorts = 160;

// Tells whether a history step has to be refused because its port is locked. A null sender or a
// port outside 0..GetPortCount()-1 counts as not locked, so a step recorded with port -1 passes.
bool LockedStep(CSender* s, int port, CSenderRecordItem::VIEW_OPERATION_TYPE type) {
    if (!s || port < 0 || port >= s->GetPortCount()) return false;
    CPort* p = s->GetPort(port);
    if (!p || !p->IsFlagLock()) return false;
    // The three connection step types stay allowed on a locked port; every other type is held
    // back.
    return type != CSenderRecordItem::Operation_Type_Connection_Manual &&
           type != CSenderRecordItem::Operation_Type_Connection_Auto &&
           type != CSenderRecordItem::Operation_Type_Clear_Connection;
}
}  // namespace

// Turns a step type into menu text and icon path by using the enum value as an index into the
// table below. Both outputs come back empty for a type the table does not cover.
void CToolBarDlg::GetTypeNameAndImagePath(CSenderRecordItem::VIEW_OPERATION_TYPE type,
                                          QString& name, QString& icon) {
    struct SStep {
        const char* name;
        const char* icon;
    };
    // Row order must follow the values of VIEW_OPERATION_TYPE, since nothing but the position
    // links a row to its type. Row 0 is a filler, so the usable values are 1 to 23; a new type
    // needs its row at the matching position.
    static const SStep steps[] = {
        {"", ""},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "添加箱体"), ":/TreeCtr/Add/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "手动布线"), ":/ToolBar/Cut/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "快速连接"), ""},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "改变箱体数量"), ""},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "改变箱体形状"), ""},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "改变箱体尺寸"), ""},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "改变箱体类型"), ""},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "箱体移动"), ""},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "视图移动"), ":/ToolBar/Cut/Hand.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "备份输出口"), ""},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "取消备份"), ""},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "建组"), ":/ToolBar/Group/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "拆组"), ":/ToolBar/Ungroup/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "剪切"), ":/ToolBar/Cut/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "复制"), ":/ToolBar/Copy/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "粘贴"), ":/ToolBar/Past/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "删除"), ":/ToolBar/Cancel/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "清除连接关系"), ":/ToolBar/ClearConnection/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "导入主控连接关系"), ":/ToolBar/Import/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "导入输出口连接关系"), ":/ToolBar/Import/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "回读"), ""},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "打开工程"), ":/ToolBar/Open/Normal.svg"},
        {QT_TRANSLATE_NOOP("CToolBarDlg", "新建工程"), ":/ToolBar/New/Normal.svg"},
    };
    // Cleared before the range check, so a caller never keeps text from an earlier call when the
    // type is unknown.
    name.clear();
    icon.clear();
    const int i = int(type);
    if (i < 1 || i >= int(sizeof(steps) / sizeof(steps[0]))) return;
    // The table holds source strings only marked for translation; tr() runs on each call, so the
    // text follows the translator installed at that moment.
    name = tr(steps[i].name);
    icon = QString::fromLatin1(steps[i].icon);
}

// Rebuilds one drop-down from scratch: 14 is the demarcation menu, 2 is undo, 3 is redo, and other
// ids are ignored. Entries reflect the state at this call, so it has to run again before the menu
// is shown after a change.
void CToolBarDlg::UpdateMenu(int id) {
    if (id == 14) {
        m_pDemarcateMenu->clear();
        // Only modes 1 and 2 get a menu. With any other mode, or without configuration data, it is
        // left empty.
        const int mode = g_pConfigData ? g_pConfigData->GetBeaconNoBorder() : 0;
        if (mode != 1 && mode != 2) return;
        const char* texts[] = {QT_TRANSLATE_NOOP("CToolBarDlg", "标定"),
                               QT_TRANSLATE_NOOP("CToolBarDlg", "标定（无边框）")};
        for (int m = 1; m <= 2; ++m) {
            QAction* a = m_pDemarcateMenu->addAction(tr(texts[m - 1]));
            connect(a, &QAction::triggered, this, [this, m] {
                // The chosen mode is stored before the button's style is rebuilt and demarcation
                // starts, so both run with the new setting.
                if (g_pConfigData) g_pConfigData->SetBeaconNoBorder(m);
                m_buttons[14]->setStyleSheet(GetImagePath(14));
                m_buttons[14]->setChecked(true);
                if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Demarcate);
                DoDemarcate(0);
            });
        }
        return;
    }
    if (id != 2 && id != 3) return;
    const bool undo = id == 2;
    QMenu* menu = undo ? m_pUndoMenu : m_pRedoMenu;
    menu->clear();
    CProjectUndoRedo* history = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr;
    if (!history) return;
    const int n = undo ? history->GetCanUndoStep() : history->GetCanRedoStep();
    // step picks the history entry that supplies type and port, while count is how many steps a
    // click runs. They differ for undo, where the newest step has the highest number.
    auto add = [&](int step, int count) {
        const auto type = undo ? history->GetUndoStepType(step) : history->GetRedoStepType(step);
        const int port = undo ? history->GetUndoStepPort(step) : history->GetRedoStepPort(step);
        QString name, icon;
        GetTypeNameAndImagePath(type, name, icon);
        // Ports are stored from 0 and shown from 1, so port 0 reads as 1. A negative port means
        // the text carries no port prefix.
        const QString text = port >= 0 ? tr("输出口 %1: ").arg(port + 1) + name : name;
        QAction* a = menu->addAction(icon.isEmpty() ? QIcon() : QIcon(icon), text);
        connect(a, &QAction::triggered, this, [this, undo, count] { UndoRedoSlots(undo, count); });
    };
    const int m = qMin(n, kHistoryEntries);
    // The nearest step comes first. With n = 5, undo lists steps 5, 4, 3 with counts 1, 2, 3 and
    // so on, while redo lists steps 1, 2, 3 with the same counts.
    for (int k = 0; k < m; ++k) {
        if (undo)
            add(n - k, k + 1);
        else
            add(k + 1, k + 1);
    }
    // A longer history gets one more entry that runs everything. With n = 40, undo lists steps 40
    // down to 11, then step 1 with count 40; redo ends with step 40 and count 40.
    if (n > kHistoryEntries) {
        menu->addSeparator();
        add(undo ? 1 : n, n);
    }
}

// Runs several steps as one call, after checking all of them for locked ports, then renews the
// real connection for the ports involved. The menu entries made in UpdateMenu end up here.
void CToolBarDlg::UndoRedoSlots(bool undo, int steps) {
    CProjectUndoRedo* history = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr;
    if (!history || !g_pProjectData || steps < 1) return;
    CSender* s = g_pProjectData->GetCurrentSender();
    const int n = undo ? history->GetCanUndoStep() : history->GetCanRedoStep();
    // The history may have become shorter since the menu was filled, so the request is cut to what
    // is available now.
    steps = qMin(steps, n);
    // Every step is checked before the first one runs, so a refusal leaves the history untouched
    // instead of half done. With n = 5 and steps = 3, undo checks 5, 4, 3 and redo checks 1, 2, 3.
    for (int i = 0; i < steps; ++i) {
        const int step = undo ? n - i : i + 1;
        const int port = undo ? history->GetUndoStepPort(step) : history->GetRedoStepPort(step);
        const auto type = undo ? history->GetUndoStepType(step) : history->GetRedoStepType(step);
        if (LockedStep(s, port, type)) {
            CCustomMessageBox::information(nullptr, (undo ? tr("输出口%1已锁定，不能撤销。")
                                                          : tr("输出口%1已锁定，不能恢复。"))
                                                        .arg(port + 1));
            return;
        }
    }
    int ports[kTouchedPorts] = {};
    // Passed in as the room in ports and read afterwards as the number of ports touched. The qMin
    // in the loop below keeps the index inside the array should a larger number come back.
    int count = kTouchedPorts;
    const bool ok =
        undo ? history->Undo(steps, ports, &count) : history->Redo(steps, ports, &count);
    if (g_pProjectData->GetDemoModeEnable()) {
        const int current = g_pProjectData->GetCurSenderIndex();
        // The current sender is -1 only during the connection call. Its index is saved first and
        // put back after, or the page would be left without its sender.
        g_pProjectData->SetCurrentSender(-1);
        if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
        g_pProjectData->SetCurrentSender(current);
    } else if (ok && count > 0) {
        // Fetched again because the steps just run may have changed the current sender.
        s = g_pProjectData->GetCurrentSender();
        // Walks backwards so that ports[0] is set last and remains the recent port. Each port must
        // be made recent before its own RealConnectionEnable call.
        for (int i = qMin(count, kTouchedPorts) - 1; i >= 0; --i) {
            if (s) s->SetRecentPortIndex(ports[i]);
            if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
        }
    } else if (g_pReceiverLogic) {
        g_pReceiverLogic->RealConnectionEnable(true);
    }
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x5800, false, false, false);
}

// Demarcates one cabinet of the current port. The index is a connection index and only counts when
// several cabinets are selected; with no port or no selection just the window is refreshed.
void CToolBarDlg::DoDemarcate(int index) {
    CPort* port =
        CModuleDataLayout::m_instance ? CModuleDataLayout::m_instance->GetCurPort() : nullptr;
    auto refresh = [] {
        if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, false, false);
    };
    CTileSet selected;
    CTileSet* tiles = port ? port->m_portProject.GetTileSet() : nullptr;
    if (tiles) tiles->GetSelTileSet(selected, enLayoutDesignDlg);
    if (selected.GetCount() == 0) {
        refresh();
        return;
    }
    // A single selected cabinet overrides the index passed in. With several, an index within
    // 0..count-1 is kept, and any other falls back to the first selected one. tiles cannot be null
    // here, because the selection would then be empty.
    if (selected.GetCount() == 1)
        index = selected.GetTile(0)->GetConnectionIndex();
    else if (index < 0 || index > tiles->GetCount() - 1)
        index = selected.GetTile(0)->GetConnectionIndex();
    const bool monitoring = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
    // Monitoring is paused around the receiver calls and restarted below only if it was running
    // before. An early return added in between would leave it paused.
    if (monitoring) g_pMonitorLogic->MonitorPause();
    CTile* tile = tiles->GetTileByConnection(index);
    if (g_pProjectData) g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
    // No cabinet has this connection index, so demarcation is released instead of enabled.
    if (!tile) {
        if (g_pReceiverLogic) g_pReceiverLogic->EepromDemarcateRelease(false, 0, 0);
    } else if (tile->GetConnectionIndex() >= 0) {
        // Only the demarcated cabinet is selected again, after the whole selection was cancelled
        // above.
        tile->SetMultiRcvDemarcateIndex(0);
        tile->SetSelected(true, enLayoutDesignDlg, -1);
        if (g_pReceiverLogic)
            g_pReceiverLogic->EepromDemarcateEnable(g_pProjectData->GetCurSenderIndex(),
                                                    g_pProjectData->GetCurPortIndex(),
                                                    tile->GetBeginRcvCnnt(), true);
    }
    if (monitoring) g_pMonitorLogic->MonitorRestore();
    refresh();
}
