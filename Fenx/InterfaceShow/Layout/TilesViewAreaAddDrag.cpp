// Adding a block of cabinets by dragging on the canvas: the serpentine order
// of the block, its preview while the pointer moves and the block added on
// release.
#include <QBitmap>
#include <cmath>
#include <QCursor>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "ConfigData.h"
#include "CustomLineItem.h"
#include "CustomRectItem.h"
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

using namespace layout;

namespace {
constexpr int kSceneWidth = 32768;
constexpr int kSceneHeight = 16384;
constexpr int kCursorMax = 300;
}  // namespace

// Types 0 to 3 run along rows and 4 to 7 along columns, each pair of types starting from different
// corners. Every second run is reversed, so that consecutive indexes lie in neighbouring cells and
// the chain has no jumps. The range test comes first because the cases divide by the column or row
// count.
QPoint CTilesViewArea::GetRectFromAddTileDrageInfo(QSize count, int type, int index) {
    const int c = count.width(), r = count.height();
    if (c < 1 || r < 1 || index < 0 || index >= c * r) return QPoint(-1, -1);
    const int i = index;
    switch (type) {
        case 0: {
            // In a block of 3 x 2, indexes 0 to 2 fill the top row from left to right. Index 3 has
            // row 1 and remainder 0, which gives (2, 1), right below index 2.
            const int row = i / c;
            return QPoint(row % 2 == 0 ? i % c : c - 1 - i % c, row);
        }
        // Starts at the top right: in 3 x 2, index 0 is (2, 0) and index 3 is (0, 1).
        case 1: {
            const int row = i / c;
            return QPoint(row % 2 == 0 ? c - 1 - i % c : i % c, row);
        }
        case 2: {
            // Runs counted from the bottom row, which always runs leftwards.
            const int run = i / c;
            return QPoint(run % 2 == 0 ? c - 1 - i % c : i % c, r - 1 - run);
        }
        // Starts at the bottom left: in 3 x 2, index 0 is (0, 1) and index 3 is (2, 0).
        case 3: {
            const int run = i / c;
            return QPoint(run % 2 == 0 ? i % c : c - 1 - i % c, r - 1 - run);
        }
        case 4: {
            // Column runs divide by the row count instead. In 3 x 2, index 1 is (0, 1) and index
            // 2, the first of column 1, is (1, 1) beside it.
            const int col = i / r;
            return QPoint(col, col % 2 == 0 ? i % r : r - 1 - i % r);
        }
        // Starts at the top right, the first column running down.
        case 5: {
            const int run = i / r;
            return QPoint(c - 1 - run, run % 2 == 0 ? i % r : r - 1 - i % r);
        }
        // Starts at the bottom right, the first column running up: in 3 x 2, index 0 is (2, 1) and
        // index 2 is (1, 0).
        case 6: {
            const int run = i / r;
            return QPoint(c - 1 - run, run % 2 == 0 ? r - 1 - i % r : i % r);
        }
        case 7: {
            const int col = i / r;
            return QPoint(col, col % 2 == 0 ? r - 1 - i % r : i % r);
        }
        default:
            return QPoint(-1, -1);
    }
}

// For a type the library doesn't know, info keeps what the caller put in, so the caller sets its
// defaults before the call. A known single-card type changes just the ordered flag.
void CTilesViewArea::AddTileInfoFromType(SAddTileInfo& info) {
    CProductDirectorySet* library =
        g_pRuntimeData ? g_pRuntimeData->GetProductDirectorySet() : nullptr;
    CProduct* product = library ? library->FindProductFromGuid(info.tileType) : nullptr;
    if (!product) return;
    if (g_pReceiverLogic && g_pReceiverLogic->IsRcvsInCabinet(product->GetParamPath())) {
        SHwRcvInCabinetInfo cabinet;
        g_pReceiverLogic->GetRcvsInCabinetBpFile(product->GetParamPath(), cabinet);
        info.bMultiRcvTile = true;
        info.bMultiFixedLine = cabinet.fixedDirection != 0;
        info.multiRcvsSize = QSize(cabinet.columns, cabinet.rows);
        // Bounds the copy by the shorter side, so a cabinet with more positions than the line
        // array holds loses the rest. sizeof counts bytes, which is a count of elements for
        // one-byte elements.
        const size_t cells = qMin(cabinet.positions.size(), sizeof(info.multiRcvsLine));
        for (size_t i = 0; i < cells; ++i) info.multiRcvsLine[i] = cabinet.positions[i];
    }
    info.bMultiRcvsOrdered = true;
}

// Shares the drag-add order, so a connection type numbers a resized block as it numbers a newly
// dragged one.
QPoint CTilesViewArea::GetRectFromTileCountChanging(QSize count, int type, int index) {
    return GetRectFromAddTileDrageInfo(count, type, index);
}

// The scene's edges cut the block first, the port's limit second. True doesn't promise any
// cabinets: the count can still come out empty, which callers must handle.
bool CTilesViewArea::AddDragBlock(QPoint& start, QSize& count, QSize& size, SMD5& type,
                                  BYTE& connection, int* drawn) {
    if (!g_pRuntimeData) return false;
    QPoint press, current;
    if (!g_pRuntimeData->GetAddTileDrageInfo(type, size, press, current, count, connection))
        return false;
    const int w = size.width(), h = size.height();
    // The fitting below divides by the cabinet size.
    if (w < 1 || h < 1) return false;
    // The block of cols x rows from the press, cut to the scene; its corner.
    const auto fit = [&](int& cols, int& rows) {
        // The counts are changed in place. The pressed cell belongs to the block, so each starts
        // from at least 1.
        cols = qMax(1, cols);
        rows = qMax(1, rows);
        int x0 = press.x(), y0 = press.y();
        // The press is the near edge of its cell, so a leftward drag moves the corner back by one
        // cabinet less than the count. With the press at 250, width 100 and 4 columns the corner
        // would be -50; it becomes 250 % 100 = 50 with 3 columns, at 50, 150 and 250, still in
        // line with the press.
        if (current.x() < press.x()) {
            x0 = press.x() - (cols - 1) * w;
            if (x0 < 0) {
                x0 = press.x() % w;
                cols = press.x() / w + 1;
            }
        }
        if (current.y() < press.y()) {
            y0 = press.y() - (rows - 1) * h;
            if (y0 < 0) {
                y0 = press.y() % h;
                rows = press.y() / h + 1;
            }
        }
        // Only whole cabinets stay: from 32500 with width 100, 268 pixels are left and 5 columns
        // become 2. Less room than one cabinet gives 0.
        if (x0 + cols * w > kSceneWidth) cols = (kSceneWidth - x0) / w;
        if (y0 + rows * h > kSceneHeight) rows = (kSceneHeight - y0) / h;
        return QPoint(x0, y0);
    };
    int cols = count.width(), rows = count.height();
    const QPoint corner = fit(cols, rows);
    // Has to be taken before the port's limit reduces the columns, or the cut could not be told
    // afterwards. Counts of 0 or less are clamped so that they don't multiply to a false number.
    if (drawn) {
        *drawn = qMax(cols, 0) * qMax(rows, 0);
        // A drag past the 1,024 cabinets keeps its last count: what it
        // spanned is what the user drew.
        const QSize dragged = g_pRuntimeData->GetAddTileDraggedCount();
        // Compared in 64 bits, since the dragged count is not limited. It goes through the same
        // fitting, so that cabinets beyond the scene are not counted as drawn; the corner it
        // returns is not needed.
        if (dragged.width() * qint64(dragged.height()) > qint64(cols) * rows) {
            int dc = dragged.width(), dr = dragged.height();
            fit(dc, dr);
            *drawn = qMax(*drawn, qMax(dc, 0) * qMax(dr, 0));
        }
    }
    while (cols > 0 && m_nAddPressCount + cols * rows > LAYOUT_PORT_TILE_LIMIT) --cols;
    // The limit takes off whole columns and leaves the rows and this corner as they are. With 1000
    // cabinets at the press and a limit of 1024, a block of 10 x 4 shrinks to 6 x 4. A full port
    // leaves 0 columns.
    start = corner;
    count = QSize(cols, rows);
    return true;
}

void CTilesViewArea::ClearAddPreview() {
    // removeItem hands the item back to the caller, so each one must be deleted here. The lines go
    // first because they were built on pointers to the cabinets.
    for (QGraphicsLineItem* line : m_addPreviewLines) {
        if (scene()) scene()->removeItem(line);
        delete line;
    }
    for (CCustomRectItem* tile : m_addPreviewTiles) {
        if (scene()) scene()->removeItem(tile);
        delete tile;
    }
    m_addPreviewLines.clear();
    m_addPreviewTiles.clear();
}

// Builds the whole preview anew at each step. The old one is cleared before any check, so a block
// that can't be drawn leaves no outdated preview behind.
void CTilesViewArea::DrawAddTileDrag() {
    ClearAddPreview();
    QPoint start;
    QSize count, size;
    SMD5 type;
    BYTE connection = 0;
    if (!scene() || !AddDragBlock(start, count, size, type, connection)) return;
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    if (!port || !g_pProjectData) return;
    const int sender = g_pProjectData->GetCurSenderIndex();
    const int portIndex = g_pProjectData->GetCurPortIndex();
    const int n = count.width() * count.height();
    for (int i = 0; i < n; ++i) {
        const QPoint cell = GetRectFromAddTileDrageInfo(count, connection, i);
        // An unknown connection type gives no cell for any index, and so no preview.
        if (cell.x() < 0) continue;
        auto* item = new CCustomRectItem;
        // With the start at (50, 0) and cabinets of 100 x 50, cell (2, 1) lands at (250, 50).
        item->SetShowRect(QRect(start.x() + cell.x() * size.width(),
                                start.y() + cell.y() * size.height(), size.width(), size.height()));
        item->SetColor(port->m_portColor);
        item->setZValue(LAYOUT_Z_SELECTED);
        item->SetTileInfo(sender, portIndex, -1, -1);
        scene()->addItem(item);
        m_addPreviewTiles << item;
    }
    // The list is in chain order, so joining neighbours in it draws the route the block will get.
    // One cabinet has no line.
    for (int i = 0; i + 1 < m_addPreviewTiles.size(); ++i) {
        auto* line = new CCustomLineItem(m_addPreviewTiles[i], m_addPreviewTiles[i + 1]);
        line->SetPortIndex(portIndex);
        line->setZValue(LAYOUT_Z_SELECTED);
        scene()->addItem(line);
        m_addPreviewLines << line;
    }
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x800, false, false, false);
    viewport()->update();
}

void CTilesViewArea::AddTileByAdd(QPoint viewPos) {
    // The preview stays in the scene until the refresh below rebuilds it.
    m_addPreviewTiles.clear();
    m_addPreviewLines.clear();
    setDragMode(QGraphicsView::RubberBandDrag);
    if (!g_pRuntimeData || !g_pProjectData) return;
    const QPointF at = mapToScene(viewPos);
    // The release point becomes the drag's current point, so the block added ends where the button
    // was let go.
    g_pRuntimeData->SetAddTileDrageDownMove(QPoint(int(at.x()), int(at.y())), 1.0f);
    QPoint start;
    QSize count, size;
    SMD5 type;
    BYTE connection = 0;
    int drawn = 0;
    // Must be read before the next line ends the drag, since it works from the drag's data. The
    // drag is ended even if no block comes out.
    const bool block = AddDragBlock(start, count, size, type, connection, &drawn);
    g_pRuntimeData->SetAddTileDrageValid(false, MD5_NULL, QSize(0, 0));
    CSender* s = g_pProjectData->GetCurrentSender();
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    // An unset QSize is -1 x -1, whose product is 1, so the product alone doesn't reveal a failed
    // read; block is tested as well.
    const int kept = count.width() * count.height();
    if (!block || !s || !port || kept < 1) return;

    SAddTileInfo info;
    info.senderId = s->GetId();
    info.portIndex = g_pProjectData->GetCurPortIndex();
    info.tileType = type;
    info.x = start.x();
    info.y = start.y();
    info.columns = count.width();
    info.rows = count.height();
    info.tileWidth = size.width();
    info.tileHeight = size.height();
    // The default for single-card types; the next call replaces it for multi-card ones.
    info.multiRcvsSize = QSize(1, 1);
    AddTileInfoFromType(info);
    if (scene()) scene()->clearSelection();
    // The cabinets have to be in the port before AutoConnection can number them. The connection
    // type is passed there and is not part of info.
    port->m_portProject.AddTile(info);
    if (CModuleOperation::m_pInstance)
        CModuleOperation::m_pInstance->AutoConnection(info.portIndex, EnAutoNumberType(connection),
                                                      true);
    g_pRuntimeData->SetSpecialOpType(eSot_Normal);
    // Recorded after both adding and numbering, so that the two make one undo step.
    if (g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(CSenderRecordItem::Operation_Type_Add_Tiles);
    if (g_pIQuarvelindLabel) {
        g_pIQuarvelindLabel->RefreshWindow(0x5800, false, false, false);
        g_pIQuarvelindLabel->RefreshWindow(0x400, false, false, false);
    }
    InformBlockCut(drawn, kept);
}

// A block the port's limit cut is told, not kept short without a word.
void CTilesViewArea::InformBlockCut(int drawn, int kept) {
    // Both numbers already have the scene's cut in them, so that cut alone is not reported. The 10
    // x 4 drag cut to 6 x 4 tells 40 and 24.
    if (drawn <= kept) return;
    Inform(tr("单输出口的箱体不能超过1024个。") + "\n" +
           tr("拖出的%1个箱体已减为%2个。").arg(drawn).arg(kept));
}

// Draws the cursor as an outline of the cabinet at the view's current scale, dotted inside. If the
// drag's data can't be read it falls back to 20 x 20.
void CTilesViewArea::CreateAddTileCursor() {
    if (!g_pRuntimeData || !g_pRuntimeData->GetAddTileDrageValid()) return;
    SMD5 type;
    QSize size, count;
    QPoint press, current;
    BYTE connection = 0;
    int w = 20, h = 20;
    bool cutW = false, cutH = false;
    if (g_pRuntimeData->GetAddTileDrageInfo(type, size, press, current, count, connection)) {
        CDesignBackground* bg = g_pRuntimeData->GetDesignBackground();
        const float s = bg ? bg->GetViewScaling(nullptr) : 1.0f;
        // At scale 0.5 a width of 500 gives 250 and stays whole; at 1.0 it is cut to 300. The
        // lower bound of 1 below keeps the pixmap from being empty when the view is zoomed far
        // out.
        const int rawW = int(size.width() * s);
        const int rawH = int(size.height() * s);
        // Only a side that was really cut gets its outline back to the edge.
        cutW = rawW > kCursorMax;
        cutH = rawH > kCursorMax;
        w = qBound(1, rawW, kCursorMax);
        h = qBound(1, rawH, kCursorMax);
    }
    QPixmap pixmap(w, h);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the cursor.
        QPainter painter(&pixmap);
        painter.setPen(QPen(QColor(255, 255, 255, 128), 1));
        // An uncut width of 250 puts the right edge at column 248; a width cut to 300 puts it at
        // 299, the last column.
        const int right = w - 2 + (cutW ? 1 : 0);
        const int bottom = h - 2 + (cutH ? 1 : 0);
        // A stroked rectangle covers its size plus the pen: the outline's
        // pixels run from 0 to right and bottom, inside the picture.
        painter.drawRect(QRect(0, 0, right, bottom));
        // The plus is centred on (6, 6) with arms from 3 to 9, so a smaller cursor goes without
        // it.
        const bool plus = w >= 15 && h >= 15;
        if (plus) {
            painter.drawLine(6, 3, 6, 9);
            painter.drawLine(3, 6, 9, 6);
        }
        if (plus || (w > 2 && h >= 3)) {
            for (int i = 2; i <= h - 2; i += 2) {
                for (int j = 2; j <= w - 1; ++j) {
                    // The dot is drawn at x = j - 1, so this asks for x + i to be a multiple of 4.
                    // Row 2 has dots at 2, 6, 10 and row 4 at 4, 8, 12, which staggers the rows.
                    if ((i - 1 + j) % 4 != 0) continue;
                    // Keeps the corner around the plus free of dots.
                    if (plus && i < 12 && j - 1 < 12) continue;
                    painter.drawPoint(j - 1, i);
                }
            }
        }
    }
    // The hot spot is the top left corner, so the outline hangs to the right of and below the
    // pointer. The cursor is set on the viewport, the widget that lies under the mouse in a
    // graphics view.
    viewport()->setCursor(QCursor(pixmap, 0, 0));
}
