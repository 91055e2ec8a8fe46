// The cabinet menu's type commands: exporting the selected cabinet's type
// file, selecting the cabinets of one type, and changing the type of the
// selection, which merges single-card cabinets into multi-card ones.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ChangeTileTypeDlg.h"
#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "Product.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "ShortCutkeyOPLayout.h"
#include "Tile.h"
#include "TileGroup.h"
#include "TileGroupSet.h"
#include "TilesViewArea.h"

using namespace layout;

namespace {
// A null port leaves the returned set untouched, so callers that return on a zero count can use
// the port afterwards without testing it again.
CTileSet CurPortSelection(CPort* port) {
    CTileSet selected;
    if (port) port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
    return selected;
}

void Refresh(unsigned mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, true, false);
}

// Called once the change is in the project, so the step covers the result. With no history the
// change stands without a step.
void AddStep(CSenderRecordItem::VIEW_OPERATION_TYPE type) {
    if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(type);
}
}  // namespace

void CTilesViewArea::Inform(const QString& text) {
    CCustomMessageBox::information(this, text, CMB_Ok, CMB_Ok, 2147483647);
}

// The first selected cabinet alone decides the type; the rest of the selection is ignored. No
// selection and a cancelled folder choice return false without a message, while a file that can't
// be found or copied returns false with one.
bool CTilesViewArea::ExportTileParam() {
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    const CTileSet selected = CurPortSelection(port);
    if (selected.GetCount() == 0 || !g_pProjectData) return false;
    const QString folder = RunExistingFolder(
        this, tr("导出..."), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (folder.isEmpty()) return false;
    const SMD5 type = selected.GetTile(0)->GetType();
    bool failed = false;
    for (const SParameterFileInfo* p : g_pProjectData->GetParamFileInfo()) {
        if (!p || p->md5 != type) continue;
        QString from;
        if (!CShortCutkeyOPLayout::ProjectParamFilePath(p->fileName, &from)) {
            // One file that can't be found doesn't stop the export: the remaining entries of the
            // type are still tried, and the failure is told once, after the loop.
            failed = true;
            continue;
        }
        const QString to = QDir(folder).filePath(QFileInfo(from).fileName());
        // An existing file is kept, as the copy never overwrites.
        if (!QFile::exists(to) && !QFile::copy(from, to)) failed = true;
    }
    if (failed) Inform(tr("导出失败。"));
    return !failed;
}

// Replaces the selection instead of adding to it: a cabinet of the port that doesn't match is
// deselected in the same pass.
void CTilesViewArea::SelectSameType() {
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    const CTileSet selected = CurPortSelection(port);
    if (selected.GetCount() == 0) return;
    const CTile* first = selected.GetTile(0);
    const SMD5 type = first->GetType();
    const QSize size = first->GetSize();
    CTileSet* tiles = port->m_portProject.GetTileSet();
    CTileGroupSet* groups = port->m_portProject.GetTileGroupSet();
    for (int i = 0; i < tiles->GetCount(); ++i) {
        CTile* t = tiles->GetTile(i);
        if (!t) continue;
        // Custom cabinets share one type value, so for them the size has to match too. With a
        // custom 128x64 cabinet first in the selection, a custom 64x64 one is left out; for other
        // types the size isn't compared.
        const bool same = t->GetType() == type && (type != MD5_CUSTOM || t->GetSize() == size);
        t->SetSelected(same, enLayoutDesignDlg, -1);
        if (CTileGroup* g =
                t->GetGroupId().isNull() ? nullptr : groups->GetDirectGroupByDirID(t->GetGroupId()))
            g->SetSelected(enLayoutDesignDlg, same);
    }
    Refresh(0x4000);
}

// The dialog lives until this method returns, so the product it hands out is used while the dialog
// still exists.
void CTilesViewArea::ChangeTileType() {
    CChangeTileTypeDlg dlg(this);
    if (dlg.exec() != 1 || !dlg.GetProduct()) return;
    CProduct* product = dlg.GetProduct();
    if (!product->IsMulti()) {
        SetTileType(product);
        return;
    }
    MergeToMultiType(product);
}

// Reads the product's file and checks the card grid before deleting anything, so a refused merge
// leaves the cabinets as they were.
bool CTilesViewArea::MergeToMultiType(CProduct* product) {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    CPort* port = data->GetCurPort();
    const CTileSet selected = CurPortSelection(port);
    if (!product || selected.GetCount() == 0 || !g_pReceiverLogic || !g_pProjectData) return false;
    const QRect bound = selected.GetBound();
    const int connection = selected.GetConnectionType();
    int w = 0, h = 0;
    SHwRcvInCabinetInfo cards;
    if (g_pReceiverLogic->GetTileSizeFromRcvParamFile(product->GetParamPath(), w, h) != 0 ||
        w < 1 || h < 1) {
        Inform(tr("产品型号文件损坏。"));
        return false;
    }
    g_pReceiverLogic->GetRcvsInCabinetBpFile(product->GetParamPath(), cards);
    const CTile* first = selected.GetTile(0);
    // The grid comes from the bounding rectangle and the first cabinet's size; a zero size gives 0
    // instead of dividing by it. A 512x256 selection of 128x128 cabinets gives nx 4 and ny 2, so a
    // type with 2x2 cards fits and yields one row of two cabinets.
    const int nx = first->GetWidth() > 0 ? bound.width() / first->GetWidth() : 0;
    const int ny = first->GetHeight() > 0 ? bound.height() / first->GetHeight() : 0;
    // A type without cards across or down takes nothing.
    if (cards.columns == 0 || nx % cards.columns != 0) {
        Inform(tr("水平方向接收卡数量无法合并到指定类型的一箱多卡类型。"));
        return false;
    }
    if (cards.rows == 0 || ny % cards.rows != 0) {
        Inform(tr("垂直方向接收卡数量无法合并到指定类型的一箱多卡类型。"));
        return false;
    }
    // Finds the number a single merged cabinet takes over. Cabinets numbered 5, 3 and 7 give 3; if
    // one of them has no number, the result goes back to -1.
    int smallest = -1;
    bool unnumbered = false;
    for (int i = 0; i < selected.GetCount(); ++i) {
        const int c = selected.GetTile(i)->GetConnectionIndex();
        if (c < 0) unnumbered = true;
        if (smallest < 0 || (c >= 0 && c < smallest)) smallest = c;
    }
    if (unnumbered) smallest = -1;
    // The bounds, connection type and smallest number have to be read before this point; nothing
    // below uses the old cabinets.
    data->DeleteSelectedTiles();
    const int columns = nx / cards.columns;
    const int count = columns * (ny / cards.rows);
    CSender* s = g_pProjectData->GetCurrentSender();
    CTileSet* tiles = port->m_portProject.GetTileSet();
    unsigned char line[TILE_MAX_RCVS * TILE_MAX_RCVS] = {};
    // Positions beyond the array's size are dropped, and slots the file doesn't fill stay 0.
    for (size_t i = 0; i < cards.positions.size() && i < sizeof line; ++i)
        line[i] = cards.positions[i];
    // Builds a cabinet that belongs to no set yet: the caller has to add it and then number it. It
    // starts out selected, so the result of the merge becomes the selection.
    auto make = [&](int x, int y) {
        auto* t = new CTile;
        t->SetType(product->GetMd5());
        t->SetX(x);
        t->SetY(y);
        t->SetWidth(w);
        t->SetHeight(h);
        t->SetSenderId(s ? s->GetId() : QUuid());
        t->SetPortIndex(g_pProjectData->GetCurPortIndex());
        t->SetSelected(true, enLayoutDesignDlg, -1);
        t->SetMultiRcvsSize(QSize(cards.columns, cards.rows));
        t->SetMultiRcvsLine(line);
        t->SetBeMultiRcvsTile(true);
        return t;
    };
    if (count == 1) {
        CTile* t = make(bound.left(), bound.top());
        t->SetBeMultiFixedLine(cards.fixedDirection != 0);
        tiles->AddTile(t);
        t->SetConnectionIndex(smallest, tiles);
        g_pReceiverLogic->RealConnectionEnable(true);
        Refresh(0x4000);
        // The merge changed the port like the larger ones do: it can be
        // undone the same way.
        AddStep(CSenderRecordItem::Operation_Type_Add_Tiles);
        return true;
    }
    auto* group = new CTileGroup;
    const QUuid groupId = group->GetID();
    port->m_portProject.GetTileGroupSet()->AddGroup(group, true);
    for (int k = 0; k < count; ++k) {
        // Fills the rectangle row by row. With two columns, k = 3 lands one width to the right and
        // one height down from the corner.
        CTile* t = make(bound.left() + (k % columns) * w, bound.top() + (k / columns) * h);
        t->SetGroupId(groupId);
        // Read before the cabinet is added, so it equals the cabinet's own index at the end: with
        // 10 cabinets present, the first new one gets 10.
        const int next = tiles->GetCount();
        tiles->AddTile(t);
        t->SetConnectionIndex(next, tiles);
    }
    // Hands on the connection type the old selection had, so the new group is wired in the same
    // pattern.
    if (CModuleOperation::m_pInstance &&
        CModuleOperation::m_pInstance->AutoConnection(g_pProjectData->GetCurPortIndex(),
                                                      EnAutoNumberType(connection), true))
        AddStep(CSenderRecordItem::Operation_Type_Add_Tiles);
    Refresh(0x4000);
    return true;
}

// Changes the cabinets in place, unlike the merge, which replaces them. A product with no pixel
// area is refused before anything changes.
void CTilesViewArea::SetTileType(CProduct* product) {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    CPort* port = data ? data->GetCurPort() : nullptr;
    if (!product || !port) return;
    CTileSet selected = CurPortSelection(port);
    if (selected.GetCount() == 0 || product->GetPixelWidth() * product->GetPixelHeight() == 0)
        return;
    // Asked once, before the width changes, so that the width and height steps work from the same
    // answer.
    const bool keepGrid = port->m_portProject.SelTileShapeModifyEnable();
    data->GetLoadPercent(nullptr, -1, -1);
    selected.SetWidthAuto(product->GetPixelWidth(), keepGrid);
    selected.SetHeightAuto(product->GetPixelHeight(), keepGrid);
    for (int i = 0; i < selected.GetCount(); ++i) selected.GetTile(i)->SetType(product->GetMd5());
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4800, false, true, false);
    AddStep(CSenderRecordItem::Operation_Type_Change_Tile_Type);
    if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
}
