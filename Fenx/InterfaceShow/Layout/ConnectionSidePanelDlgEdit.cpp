// The side panel's edits of the selection: rows and columns of a block, its
// position, the cabinet size and the rotation angle.
#include <QApplication>
#include <QSignalBlocker>
#include <QLineEdit>

#include "ConfigData.h"
#include "ConnectionSidePanelDlg.h"
#include "CustomSpinBox.h"
#include "DesignBackground.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "PortProject.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "ReceiverLogicDefine.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TilesViewArea.h"
#include "TileGroup.h"

using namespace layout;

namespace {
// Turns values typed in the panel's boxes into changes of the selected tiles, then brings the
// read-only fields, the undo history and the view into line. The row and column edit works within
// the current port and replaces the selected tiles, while the move and size edits collect the
// selection over the whole current sender. The width and height fields written by the block and
// size edits are read back by the move edit to find the far edges. Setting a box from code can
// re-enter its handler, so each correction either leaves the work to the nested run, blocks the
// signal or raises a flag around it.
constexpr int kSceneWidth = 32768;
constexpr int kSceneHeight = 16384;

// Does nothing while there is no runtime data or undo store, so an edit still goes through then
// but leaves no step. Call it after the model has changed.
void AddStep(CSenderRecordItem::VIEW_OPERATION_TYPE type) {
    if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(type);
}

void RefreshMain() {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, false, false);
}

// The focus usually sits on the line edit inside a spin box, not on the box itself, so descendants
// count too. With no focused widget the answer is false.
bool HasFocus(QWidget* box) {
    QWidget* f = QApplication::focusWidget();
    return f && (f == box || box->isAncestorOf(f));
}
}  // namespace

void CConnectionSidePanelDlg::OnEnChangeEditSelectedRowCol() {
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!port || !s) return;
    CTileSet* tiles = port->m_portProject.GetTileSet();
    CTileSet selected;
    tiles->GetSelTileSet(selected, enLayoutDesignDlg);
    if (selected.GetCount() == 0) return;
    // The numbering pattern has to be read now: the selected tiles that carry it are deleted
    // further down, and the new block is numbered with it again.
    const int pattern = selected.GetConnectionType();
    const CTile* first = selected.GetTile(0);
    // A lone tile that belongs to a group is left as it is. A selection of several tiles is not
    // tested for groups here.
    if (selected.GetCount() == 1 && !first->GetGroupId().isNull()) return;
    int rows = int(m_pRows->value());
    int columns = int(m_pColumns->value());
    // A corrected field runs the edit again with its value.
    if (rows <= 0) {
        m_pRows->setValue(1);
        return;
    }
    if (columns <= 0) {
        m_pColumns->setValue(1);
        return;
    }
    // Tiles of the port outside the selection stay, so they use up part of the limit before the
    // new block is counted.
    const int others = tiles->GetCount() - selected.GetCount();
    if (rows * columns + others > LAYOUT_PORT_TILE_LIMIT) {
        // The block is cut to what the port holds, and the user is told, as
        // a drag past the limit is.
        const auto told = [&](int keptRows, int keptColumns) {
            Inform(
                tr("单输出口的箱体不能超过1024个。") + "\n" +
                tr("输入的%1个箱体已减为%2个。").arg(rows * columns).arg(keptRows * keptColumns));
        };
        // Focus tells which of the two numbers the user is typing; that one is cut and the other
        // kept. With a limit of 1024, 1000 other tiles and 3 columns, 10 rows would make 1030
        // tiles, so rows become 24 / 3 = 8. Setting the box runs the edit again with 8, and this
        // outer run must return without building anything.
        if (HasFocus(m_pRows)) {
            const int kept = (LAYOUT_PORT_TILE_LIMIT - others) / columns;
            m_pRows->setValue(kept);
            // The message comes after the nested edit, yet it can still quote the typed total,
            // because this run's own rows and columns were not changed.
            told(kept, columns);
            return;
        }
        if (HasFocus(m_pColumns)) {
            const int kept = (LAYOUT_PORT_TILE_LIMIT - others) / rows;
            m_pColumns->setValue(kept);
            told(rows, kept);
            return;
        }
    }
    const QRect bound = selected.GetBound();
    const int w = first->GetWidth(), h = first->GetHeight();
    if (w <= 0 || h <= 0) return;
    // The block stays inside the scene: its far edges are cut to it, and the
    // field shows the cut count without editing again.
    if (columns * w + bound.left() > kSceneWidth) {
        columns = (kSceneWidth - bound.left()) / w;
        const QSignalBlocker quiet(m_pColumns);
        m_pColumns->setValue(columns);
    }
    if (rows * h + bound.top() > kSceneWidth) {
        rows = (kSceneWidth - bound.top()) / h;
        const QSignalBlocker quiet(m_pRows);
        m_pRows->setValue(rows);
    }
    const SMD5 type = first->GetType();
    // Type, size, bounds and pattern must all be taken before this call, since it removes the
    // tiles they come from. The replacement block is uniform: every new tile gets the type and
    // size of the first selected one.
    port->m_portProject.DeleteSelectedTileAndGroup();
    SAddTileInfo info;
    info.senderId = s->GetId();
    info.portIndex = g_pProjectData->GetCurPortIndex();
    info.tileType = type;
    info.x = bound.left();
    info.y = bound.top();
    info.columns = columns;
    info.rows = rows;
    info.tileWidth = w;
    info.tileHeight = h;
    CTilesViewArea::AddTileInfoFromType(info);
    port->m_portProject.AddTile(info);
    AddStep(CSenderRecordItem::Operation_Type_Add_Tiles);
    m_pWidth->setText(QString::number(columns * w));
    m_pHeight->setText(QString::number(rows * h));
    // Renumbering needs the new tiles in the port, so it follows AddTile. It gets an undo step of
    // its own, recorded only if it succeeds; undoing the whole edit can therefore take two steps.
    if (CModuleOperation::m_pInstance && CModuleOperation::m_pInstance->AutoConnection(
                                             info.portIndex, EnAutoNumberType(pattern), true))
        AddStep(CSenderRecordItem::Operation_Type_Connection_Auto);
    UpdatePercent();
    RefreshMain();
}

void CConnectionSidePanelDlg::OnEnChangeEditSelectedXY() {
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    // The flag is up while this method corrects X or Y itself, which makes the nested call end
    // here.
    if (!s || m_bMovingXY) return;
    CTileSet all, selected;
    s->GetTileSet(all);
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    if (selected.GetCount() == 0) return;
    // While rotation is enabled, the position boxes do not move the selection.
    if (g_pConfigData && g_pConfigData->IsEnableRotate()) return;
    const QRect b = selected.GetBound();
    // The boxes hold the wanted top left corner, while the tiles are moved by an offset, so the
    // current corner is subtracted.
    int dx = int(m_pX->value()) - b.left();
    int dy = int(m_pY->value()) - b.top();
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (bg) {
        const QSize max = bg->GetBackgroundMaxSize();
        if (b.right() + dx > max.width()) dx = max.width() - b.right();
        if (b.bottom() + dy > max.height()) dy = max.height() - b.bottom();
    }
    const int width = m_pWidth->text().toInt(), height = m_pHeight->text().toInt();
    // A corrected value shown in X or Y does not move the selection again.
    m_bMovingXY = true;
    // The far edge is worked out from the width shown in the panel. For a selection at 100 that is
    // 1000 wide, typing 32000 gives dx = 31900 and an edge at 33000; dx becomes 32768 - 1100 =
    // 31668 and the box shows 31768.
    if (b.left() + width + dx >= kSceneWidth) {
        dx = kSceneWidth - (b.left() + width);
        m_pX->setValue(kSceneWidth - width);
    }
    if (b.top() + height + dy >= kSceneHeight) {
        dy = kSceneHeight - (b.top() + height);
        m_pY->setValue(kSceneHeight - height);
    }
    m_bMovingXY = false;
    selected.SetOffset(dx, dy);
    // Groups keep a position of their own, so those owning moved tiles in the current port get the
    // same offset; otherwise they would stay behind their tiles.
    if (CPort* port = CModuleDataLayout::m_instance->GetCurPort()) {
        QList<QUuid> groups;
        port->m_portProject.GetAllTileGroupIDInTileSet(&selected, groups);
        for (const QUuid& id : groups)
            if (CTileGroup* g = port->m_portProject.GetTileGroupSet()->GetSubGroupBySubID(id))
                g->SetOffset(dx, dy);
    }
    // The stored rotation centre and corner travel with the selection while the angle stays the
    // same. Left at the old place, a later rotation would turn the tiles about a point they have
    // moved away from.
    if (g_pRuntimeData) {
        SRotateParam param;
        double angle = 0;
        g_pRuntimeData->GetCurRotateParam(&param, &angle);
        param.m_Center = CPointD(param.m_Center.x() + dx, param.m_Center.y() + dy);
        param.m_LeftTop = CPointD(param.m_LeftTop.x() + dx, param.m_LeftTop.y() + dy);
        CTileSet rotating;
        g_pRuntimeData->GetCurSelectTiles(&rotating);
        g_pRuntimeData->SetCurRotateParam(&param, rotating, angle);
    }
    AddStep(CSenderRecordItem::Operation_Type_Move_Tiles);
    RefreshMain();
    if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
}

void CConnectionSidePanelDlg::OnEnChangeEidtRotateCenterXY() {
    // The centre fields only show the rotation centre: an edit of them moves
    // nothing, so the layout and its undo history stay as they are.
}

void CConnectionSidePanelDlg::OnEnChangeEidtAngle() {
    if (!g_pRuntimeData || !m_pAngle) return;
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    if (!port) return;
    const double a = m_pAngle->value();
    SRotateParam param;
    double angle = 0;
    g_pRuntimeData->GetCurRotateParam(&param, &angle);
    param.m_bShowCenter = true;
    CTileSet rotating;
    g_pRuntimeData->GetCurSelectTiles(&rotating);
    // The box holds an absolute angle, but the rotation calls take the turn from the stored
    // m_Angle.
    double delta = a - param.m_Angle;
    // The turn is made positive: from 90 to 30 gives -60, which becomes 300. An unchanged angle
    // gives 0 and is passed on as a full 360.
    if (!(delta > 0)) delta += 360;
    port->m_portProject.SetTileGroupRotateParam(&param, rotating, delta);
    g_pRuntimeData->SetCurrentRotateParamAfterLbuttonUp(&param, rotating, delta);
    if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
    RefreshMain();
    // The angle box steers a rotation still in progress; its undo step is
    // left to the action that ends the rotation.
}

namespace {
// The largest size a cabinet of this type may take: its product's pixel size,
// read from the product's parameter file when the directory has none yet.
bool LargestTileSize(const SMD5& type, int& maxW, int& maxH) {
    // These limits stand for a type that has no product in the directory, or when there is no
    // directory at all.
    maxW = maxH = 1024;
    CProductDirectorySet* library =
        g_pRuntimeData ? g_pRuntimeData->GetProductDirectorySet() : nullptr;
    CProduct* product = library ? library->FindProductFromGuid(type) : nullptr;
    if (!product) return true;
    // The size is stored in the product, so once both sides are non-zero later calls skip the
    // file. Clamping comes before the narrowing cast, as 70000 would otherwise wrap to 4464 in 16
    // bits.
    auto readSize = [product](const QString& file) {
        int w = 0, h = 0;
        if (g_pReceiverLogic) g_pReceiverLogic->GetTileSizeFromRcvParamFile(file, w, h);
        product->SetPixelWidth(uint16_t(qBound(0, w, 65535)));
        product->SetPixelHeight(uint16_t(qBound(0, h, 65535)));
    };
    if (product->GetPixelWidth() == 0 || product->GetPixelHeight() == 0) {
        readSize(product->GetParamPath());
        // A zero side means the first path gave no usable size, so the absolute path is tried. If
        // that path cannot be found the result is false, and the size edit is dropped.
        if (product->GetPixelWidth() == 0 || product->GetPixelHeight() == 0) {
            QString path;
            if (!library->GetProductAbsolutePath(type, path)) return false;
            readSize(path);
        }
    }
    maxW = product->GetPixelWidth();
    maxH = product->GetPixelHeight();
    return true;
}
}  // namespace

void CConnectionSidePanelDlg::OnEnChangeEditTileWidthHeight() {
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!port || !s) return;
    CTileSet all, selected;
    s->GetTileSet(all);
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    // The first tile stands for the whole selection below, both for the size limit and for
    // detecting a change, so mixed sizes or types are refused.
    if (selected.GetCount() == 0 || !selected.IsAllSameSize() || !selected.IsAllSameType()) return;
    const CTile* first = selected.GetTile(0);
    int maxW = 0, maxH = 0;
    if (!LargestTileSize(first->GetType(), maxW, maxH)) return;
    int w = int(m_pTileWidth->value());
    int h = int(m_pTileHeight->value());
    if (w <= 0 || h <= 0) return;
    // A capped value shown in the field runs this edit again; the guard
    // keeps that nested run from applying it twice.
    m_bSizing = true;
    // The local value is capped along with the box because the rest of this run works with the
    // local one: 256 typed against a limit of 192 continues as 192.
    if (w > maxW) {
        m_pTileWidth->setValue(maxW);
        w = maxW;
    }
    if (h > maxH) {
        m_pTileHeight->setValue(maxH);
        h = maxH;
    }
    m_bSizing = false;
    const bool shape = port->m_portProject.SelTileShapeModifyEnable();
    CModuleDataLayout::m_instance->GetLoadPercent(nullptr, -1, -1);
    // One tile of another type is enough to keep the new size from being saved as the custom tile
    // size.
    bool allCustom = true;
    for (int i = 0; i < selected.GetCount(); ++i)
        if (selected.GetTile(i)->GetType() != MD5_CUSTOM) allCustom = false;
    // Runs once for each side that changed, so altering both width and height leaves two undo
    // steps. The total size is fetched again from the model because the fields show the whole
    // selection, not one tile.
    auto applied = [&] {
        unsigned int count = 0;
        QPoint pos;
        QRect r;
        CModuleDataLayout::m_instance->GetSelTilesetInfo(count, pos, r);
        m_pWidth->setText(QString::number(r.width()));
        m_pHeight->setText(QString::number(r.height()));
        UpdatePercent();
        if (s->GetProcessorType() == 35 && g_pRuntimeData)
            g_pRuntimeData->AddNeedOneDetectIdx(g_pProjectData->GetCurSenderIndex(), false);
        RefreshMain();
        AddStep(CSenderRecordItem::Operation_Type_Change_Tile_Size);
        if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
        if (allCustom && g_pConfigData) g_pConfigData->SetCustomerTileSize(QSize(w, h));
    };
    if (w != first->GetWidth()) {
        selected.SetWidthAuto(w, shape);
        applied();
    }
    // The height is compared after the width step has been applied. If neither side differs,
    // nothing is redrawn or recorded.
    if (h != selected.GetTile(0)->GetHeight()) {
        selected.SetHeightAuto(h, shape);
        applied();
    }
}
