// The page's editing commands: undo and redo, the clipboard, delete, group,
// clearing connections, reading a card's parameters back and port colours.
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QWidget>

#include "ConfigData.h"
#include "ConnectionViewDlg.h"
#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "DesignBackground.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "LayoutTreeDlg.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "SafeTemporaryFile.h"
#include "Sender.h"
#include "ShortCutkeyOPLayout.h"
#include "PortCabinetColorDlg.h"
#include "Tile.h"
#include "TilesViewArea.h"

using namespace layout;

namespace {
void Inform(const QString& text) {
    CCustomMessageBox::information(nullptr, text, CMB_Ok, CMB_Ok, 2147483647);
}

void Refresh(uint32_t mask, bool relayed = false) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, relayed, false);
}

void RealConnection() {
    if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
}

// Records a step in the undo history, or does nothing without one. The commands here call it after
// they have changed the cabinets.
void AddStep(CSenderRecordItem::VIEW_OPERATION_TYPE type) {
    if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(type);
}

// Without runtime data the mode counts as normal, so any other answer proves that g_pRuntimeData
// exists; DoToolBarDelete relies on that.
EnSpecialOpType Mode() {
    return g_pRuntimeData ? g_pRuntimeData->GetSpecialOpType() : eSot_Normal;
}

CModuleDataLayout* Data() {
    return CModuleDataLayout::m_instance;
}

// Room for the ports one undo or redo may touch.
constexpr int kTouchedPorts = 160;
// Ports whose colour the default command sets.
constexpr int kColouredPorts = 160;
}  // namespace

// Answers true whatever the command did. Dialogs and menus opened below run their own event loop,
// so another command can arrive before the first has ended; m_bOperating drops it. Each case must
// leave by break: a return would keep the flag set, and every later command would be ignored.
bool CShortCutkeyOPLayout::ToolBarOperation(EToolBarOpreationType op, int x, int y, int index) {
    if (m_bOperating) return true;
    m_bOperating = true;
    switch (op) {
        case eTbo_Undo:
        case eTbo_Redo:
            DoReUndo(op == eTbo_Redo);
            break;
        case eTbo_AddCabinet: {
            // A negative coordinate means that no position was given, as with a key, and the menu
            // opens at the mouse.
            const QPoint at = x < 0 || y < 0 ? QCursor::pos() : QPoint(x, y);
            DoTileAddDrag(m_pMenuParent, at, true);
            break;
        }
        case eTbo_ClearConnection:
            DoClearConnection();
            break;
        case eTbo_ReadBackCabinetParam: {
            const QString proposed = QDateTime::currentDateTime().toString("yyyy-MM-dd-hh-mm-ss");
            QString file = RunSaveFile(
                nullptr, QCoreApplication::translate("CShortCutkeyOPLayout", "回读参数..."),
                proposed, "*.rcvbp;;*.rcvp");
            if (file.isEmpty()) break;
            // The proposed name contains hyphens but no dot, so accepting it unchanged adds .rcvbp
            // here; a suffix the user typed is kept.
            if (QFileInfo(file).suffix().isEmpty()) file += ".rcvbp";
            // 0 means success. Missing receiver logic or project data gives 1 and is reported as a
            // failed read.
            const uint32_t result =
                g_pReceiverLogic && g_pProjectData
                    ? g_pReceiverLogic->ReadRcvParamToFile(g_pProjectData->GetCurSenderIndex(),
                                                           g_pProjectData->GetCurPortIndex(),
                                                           static_cast<unsigned short>(index), file)
                    : 1;
            // A file made read-only was refused before the card was read.
            const QString readOnly = result == 0 ? QString() : ReadOnlySaveTarget(file);
            if (!readOnly.isEmpty())
                Inform(
                    QCoreApplication::translate("CShortCutkeyOPLayout",
                                                "接收卡参数文件“%1”是只读的，未回读。请回读到其他"
                                                "文件，或先取消它的只读属性。")
                        .arg(readOnly));
            else
                Inform(result == 0
                           ? QCoreApplication::translate("CShortCutkeyOPLayout", "回读成功。")
                           : QCoreApplication::translate("CShortCutkeyOPLayout", "回读失败。"));
            break;
        }
        case eTbo_PortCabinetColor: {
            CPortCabinetColorDlg dialog(nullptr);
            dialog.exec();
            break;
        }
        case eTbo_DefaultPortColors: {
            CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
            if (!s) break;
            // Goes through a fixed number of slots instead of GetPortCount() and passes over those
            // without a port.
            for (int i = 0; i < kColouredPorts; ++i) {
                CPort* port = s->GetPort(i);
                if (!port) continue;
                QColor c = CConstantData::GetColorByPort(i);
                // An alpha of 204 out of 255 makes the colour 80 percent opaque, whatever alpha
                // the default had.
                c.setAlpha(204);
                port->SetPortColor(c);
            }
            Refresh(0x4000, true);
            if (CLayoutTreeDlg* tree = Data()->GetTreeDlg()) tree->UpdateNode(2, -1);
            break;
        }
        default:
            DoDesignOther(op, x, y);
            break;
    }
    m_bOperating = false;
    return true;
}

// Undoes or redoes one step on the current sender. The step's type and port are looked up first,
// so that a hidden or locked port can refuse it before the history moves.
bool CShortCutkeyOPLayout::DoReUndo(bool redo) {
    CProjectUndoRedo* history = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr;
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!history || !s) return true;
    const int n = redo ? history->GetCanRedoStep() : history->GetCanUndoStep();
    if (n == 0) return true;
    // The next step to redo is number 1, the next to undo has the highest number: with three
    // undoable steps, undo looks at step 3. This number serves the lookups only; Undo and Redo
    // themselves are asked for a single step.
    const int step = redo ? 1 : n;
    const auto type = redo ? history->GetRedoStepType(step) : history->GetUndoStepType(step);
    const int portIndex = redo ? history->GetRedoStepPort(step) : history->GetUndoStepPort(step);
    CPort* port = portIndex >= 0 && portIndex < s->GetPortCount() ? s->GetPort(portIndex) : nullptr;
    // A port index outside the sender ends here too. Visibility is required for undo only.
    if (!port || (!redo && !Data()->IsCurSenderPortVisible(portIndex))) return false;
    // A lock holds back changes to the cabinets, but steps that only touched connections may still
    // be undone or redone.
    if (port->IsFlagLock() && type != CSenderRecordItem::Operation_Type_Connection_Manual &&
        type != CSenderRecordItem::Operation_Type_Connection_Auto &&
        type != CSenderRecordItem::Operation_Type_Clear_Connection) {
        Inform(QCoreApplication::translate("CShortCutkeyOPLayout", "输出口%1已锁定，不能撤销。")
                   .arg(portIndex + 1));
        return false;
    }
    int ports[kTouchedPorts] = {};
    // Goes in as the room in ports and comes back as the number of ports touched. The qMin below
    // keeps the loop inside the array should that number be larger.
    int count = kTouchedPorts;
    const bool ok = redo ? history->Redo(1, ports, &count) : history->Undo(1, ports, &count);
    // Fetched again, since the history has just changed the project and the earlier pointer may no
    // longer be the current sender.
    s = g_pProjectData->GetCurrentSender();
    if (ok && count > 0) {
        // Walks from back to front, so ports[0] is the last one passed to SetRecentPortIndex. The
        // connection is renewed after each port, because the recent port differs each time.
        for (int i = qMin(count, kTouchedPorts) - 1; i >= 0; --i) {
            if (s) s->SetRecentPortIndex(ports[i]);
            RealConnection();
        }
    } else {
        RealConnection();
    }
    Refresh(0x5800);
    return true;
}

void CShortCutkeyOPLayout::DoDesignOther(EToolBarOpreationType op, int x, int y) {
    CModuleDataLayout* data = Data();
    // Group, ungroup and paste refuse a locked or hidden port through this flag. Cut looks at the
    // lock alone, and copy does not ask about the port at all.
    const bool blocked = data->IsCurPortLocked() || !data->IsCurPortVisible();
    const bool single = Mode() == eSot_SingleCabinet;
    CPort* port = data->GetCurPort();
    switch (op) {
        case eTbo_Group:
            if (blocked || single || !data->SelectedCanGrouped()) return;
            data->CreateGroupSelected();
            AddStep(CSenderRecordItem::Operation_Type_Tiles_Group);
            Refresh(0x5000);
            return;
        case eTbo_Ungroup:
            if (blocked || single || !data->SelectedCanUngrouped(nullptr)) return;
            data->UngroupedSelected();
            AddStep(CSenderRecordItem::Operation_Type_Tiles_UnGroup);
            Refresh(0x5000);
            return;
        case eTbo_Cut:
            if (!port || port->IsFlagLock()) return;
            // The selection must reach the clipboard before the next line deletes it; if nothing
            // could be taken, the cabinets stay and no step is recorded.
            if (!data->SelectTilesToClipboard(true, single)) return;
            data->DeleteSelectedTiles();
            DesignWholeClipboardTileViewCenter(x, y);
            AddStep(CSenderRecordItem::Operation_Type_Tiles_Cut);
            Refresh(0x5000);
            RealConnection();
            return;
        case eTbo_Copy:
            if (Mode() == eSot_ManualNumber || Mode() == eSot_Demarcate) return;
            if (!data->SelectTilesToClipboard(false, single)) return;
            DesignWholeClipboardTileViewCenter(x, y);
            Refresh(0x5000);
            return;
        case eTbo_Paste: {
            // Paste needs a port as the selected node; with a sender or anything else selected
            // there it does nothing.
            const bool portNode =
                g_pRuntimeData && g_pRuntimeData->GetCurSelectNode().nodeType == EnPortNode;
            if (!portNode || !port || port->IsFlagLock() || blocked ||
                !data->GetTilesClipboardValid())
                return;
            // The connection is renewed only after a successful paste, while the refresh follows a
            // refused one as well.
            if (DoToolBarPast(x, y)) RealConnection();
            Refresh(0x5000);
            return;
        }
        case eTbo_Delete:
            DoToolBarDelete();
            RealConnection();
            return;
        case eTbo_SelectAll:
            if ((Mode() == eSot_Normal || Mode() == eSot_Rotate) && data->IsCurPortVisible() &&
                m_pViewArea)
                m_pViewArea->SelectAllItem();
            return;
        default:
            return;
    }
}

// All refusals come before the clipboard is moved or the port changed, so false means that nothing
// was pasted and no undo step exists. Some refusals tell the user why, the others are silent.
bool CShortCutkeyOPLayout::DoToolBarPast(int x, int y) {
    CModuleDataLayout* data = Data();
    CTileSet* clip = data->GetTileSetClipboard();
    CPort* port = data->GetCurPort();
    if (Mode() == eSot_ManualNumber || Mode() == eSot_Demarcate ||
        !data->GetTilesClipboardValid() || !clip || clip->GetCount() == 0 || !port)
        return false;
    if (data->IsCurPortBackupDest()) {
        Inform(QCoreApplication::translate("CShortCutkeyOPLayout", "备份输出口不允许添加箱体。"));
        return false;
    }
    CTileSet* tiles = port->m_portProject.GetTileSet();
    // Compares the count the port would have afterwards; a paste that goes over the limit is
    // refused whole, not cut short.
    if (tiles->GetCount() + clip->GetCount() > LAYOUT_PORT_TILE_LIMIT) {
        Inform(
            QCoreApplication::translate("CShortCutkeyOPLayout", "单输出口的箱体不能超过1024个。"));
        return false;
    }
    // Where types may not be mixed, the clipboard must hold one type, and a port with cabinets
    // must consist of that type throughout. Pasting A into a port of A and B is refused just like
    // pasting B into a port of A. An empty port takes any single type.
    if (!g_pConfigData || !g_pConfigData->IsSupportMutiTileType()) {
        const SMD5 type = clip->GetTile(0)->GetType();
        for (int i = 1; i < clip->GetCount(); ++i)
            if (!(clip->GetTile(i)->GetType() == type)) return false;
        if (tiles->GetCount() > 0) {
            const SMD5 portType = tiles->GetTile(0)->GetType();
            bool same = portType == type;
            for (int i = 1; i < tiles->GetCount() && same; ++i)
                same = tiles->GetTile(i)->GetType() == portType;
            if (!same) {
                Inform(QCoreApplication::translate("CShortCutkeyOPLayout",
                                                   "当前输出口的产品类型必须相同。"));
                return false;
            }
        }
    }
    // Comes before the paste because it places the clipboard's cabinets, drops the old selection
    // and selects them instead.
    DesignWholeClipboardTileToRightBottom(x, y);
    data->ClipboardPaste(Mode() == eSot_SingleCabinet);
    if (g_pRuntimeData) {
        // The rotation parameters are rebuilt from the cabinets now selected in the port, so that
        // they no longer describe the earlier selection.
        SRotateParam param;
        CTileSet selected;
        tiles->GetSelTileSet(selected, enLayoutDesignDlg);
        g_pRuntimeData->GetRotateParam(&selected, param);
        g_pRuntimeData->SetCurRotateParam(&param, selected, 0);
    }
    AddStep(CSenderRecordItem::Operation_Type_Tiles_Paste);
    return true;
}

bool CShortCutkeyOPLayout::DoToolBarDelete() {
    const EnSpecialOpType mode = Mode();
    if (mode != eSot_Normal && mode != eSot_SingleCabinet && mode != eSot_Rotate) return false;
    // Single-cabinet mode ends before its cabinets are deleted.
    if (mode == eSot_SingleCabinet) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
    Data()->DeleteSelectedTiles();
    AddStep(CSenderRecordItem::Operation_Type_Tiles_Delete);
    Refresh(0x5800);
    return true;
}

// Clears the connections of the selected cabinets anywhere in the sender or, with none selected,
// those of the whole current port after a question. Manual numbering ignores the selection and
// clears the port without asking. False means a mode that forbids it, no sender, or a declined
// question.
bool CShortCutkeyOPLayout::DoClearConnection() {
    const EnSpecialOpType mode = Mode();
    if (mode == eSot_Demarcate) return false;
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!s) return false;
    auto finish = [] {
        AddStep(CSenderRecordItem::Operation_Type_Clear_Connection);
        RealConnection();
        Refresh(0x5000);
    };
    if (mode != eSot_ManualNumber) {
        CTileSet all, selected;
        s->GetTileSet(all);
        all.GetSelTileSet(selected, enLayoutDesignDlg);
        if (selected.GetCount() > 0) {
            selected.ClearConnectIndex();
            finish();
            return true;
        }
    }
    CPort* port = Data()->GetCurPort();
    CTileSet* tiles = port ? port->GetPortTileSetOrBackupSrc() : nullptr;
    // A port without cabinets has nothing to clear: no question is asked and no undo step
    // recorded.
    if (!tiles || tiles->GetCount() == 0) return true;
    if (mode != eSot_ManualNumber &&
        CCustomMessageBox::question(
            nullptr,
            QCoreApplication::translate("CShortCutkeyOPLayout", "是否要清除整个输出口的连接关系？"),
            CMB_YesNo, CMB_Cancel) != CMB_Yes)
        return false;
    tiles->ClearConnectIndex();
    finish();
    return true;
}

namespace {
// The clipboard's cabinets and groups moved together.
void OffsetClipboard(int dx, int dy) {
    Data()->GetTileSetClipboard()->SetOffset(dx, dy);
    Data()->GetTileGroupSetClipboard()->SetOffset(dx, dy);
}

// Snapshot of the visible part of the canvas. w and h are screen pixels, start and max are layout
// units, and s is the scale between them, so w / s is the visible width in layout units.
struct SView {
    float s = 1.0f;
    QSize max;
    QPoint start;
    int w = 0, h = 0;
};

bool ReadView(CConnectionViewDlg* view, SView& v) {
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (!view || !bg) return false;
    v.s = bg->GetViewScaling(nullptr);
    // The callers divide by the scale, so zero or a negative value is replaced by 1.
    if (v.s <= 0) v.s = 1.0f;
    v.max = bg->GetBackgroundMaxSize();
    v.start = bg->GetViewStartPt(nullptr);
    v.w = view->width();
    v.h = view->height();
    return true;
}
}  // namespace

bool CShortCutkeyOPLayout::DesignWholeClipboardTileViewCenter(int x, int y) {
    CTileSet* clip = Data()->GetTileSetClipboard();
    if (!m_pConnectionView || !clip || clip->GetCount() == 0) return false;
    const QRect b = clip->GetBound();
    const int w = b.width(), h = b.height();
    // A given point becomes the top left corner as it is; the centring and the limits below apply
    // only without one.
    if (x >= 0 && y >= 0) {
        OffsetClipboard(x - b.left(), y - b.top());
        return true;
    }
    SView v;
    if (!ReadView(m_pConnectionView, v)) return false;
    int px = v.start.x(), py = v.start.y();
    // Centres along each axis on which the clipboard fits the view. A view 800 wide at scale 0.5
    // shows 1600 units, so a clipboard 400 wide starts (1600 - 400) / 2 = 600 units from the
    // view's left; a wider one starts at the view's edge.
    if (v.w >= int(v.s * w)) px += int(v.w / v.s - w) / 2;
    if (v.h >= int(v.s * h)) py += int(v.h / v.s - h) / 2;
    if (px + w > v.max.width()) px = v.max.width() - w;
    if (py + h > v.max.height()) py = v.max.height() - h;
    int dx = px - b.left(), dy = py - b.top();
    // 30 screen pixels in layout units. At scale 1 the band is -45 to -15, ends excluded, and both
    // shifts must lie in it: -20 and -20 become 10 and 10.
    const int r = int(30 / v.s);
    const int low = (-3 * r) / 2, high = -(r / 2);
    if (dx > low && dx < high && dy > low && dy < high) {
        dx += r;
        dy += r;
    }
    OffsetClipboard(dx, dy);
    return true;
}

bool CShortCutkeyOPLayout::DesignWholeClipboardTileToRightBottom(int x, int y) {
    CTileSet* clip = Data()->GetTileSetClipboard();
    if (!m_pConnectionView || !clip || clip->GetCount() == 0) return false;
    if (g_pProjectData) g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
    const QRect b = clip->GetBound();
    int dx = 0, dy = 0;
    if (x >= 0 && y >= 0) {
        dx = x - b.left();
        dy = y - b.top();
    } else {
        SView v;
        if (!ReadView(m_pConnectionView, v)) return false;
        const int r = int(30 / v.s);
        // Without a point the clipboard goes 30 screen pixels right and down from where it was, 60
        // units at scale 0.5. As the clipboard itself is moved, repeated pastes form a staircase.
        int nx = b.left() + r, ny = b.top() + r;
        // Goes back to the view's left edge when less than 60 screen pixels would remain at the
        // right. At scale 1, with a view 800 wide starting at 0, a new left of 730 stays and 750
        // becomes 0.
        if (b.left() + r > (v.w - 60) / double(v.s) + v.start.x()) nx = v.start.x();
        if (b.top() + r > (v.h - 60) / double(v.s) + v.start.y()) ny = v.start.y();
        // A clipboard that would reach past the end of the canvas also returns to the start of the
        // view, on that axis only.
        if (nx + b.width() > v.max.width()) nx = v.start.x();
        if (ny + b.height() > v.max.height()) ny = v.start.y();
        dx = nx - b.left();
        dy = ny - b.top();
    }
    OffsetClipboard(dx, dy);
    // Cabinets and groups are selected alike, so that the pasted content replaces the selection
    // cancelled above.
    clip->SelectAll(enLayoutDesignDlg);
    Data()->GetTileGroupSetClipboard()->SelectAll(enLayoutDesignDlg);
    return true;
}

// Does nothing until the view area has stored itself in m_pViewArea.
void CShortCutkeyOPLayout::UpdateSelTileCountItem() {
    if (m_pViewArea) m_pViewArea->SetSelTileCountItem();
}
