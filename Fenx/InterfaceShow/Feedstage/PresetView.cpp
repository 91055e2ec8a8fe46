/*
 * Lays out one preview cell per online selected sender in a grid and keeps the selected sender in
 * step with the shared module data. A resize works out the column count, then both it and
 * RefreshWindow empty the scene, read the senders and their layers again, and draw the previews
 * followed by the names. Sender lists hold sender indexes, while the layer list is indexed by
 * sender, so a cell's position and its sender index must not be mixed up. Clicks write the
 * selection back to the module data, and a double click moves the whole application to the
 * single-sender view.
 */
#include "PresetView.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "CustomPresetItem.h"
#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
constexpr int kCellW = 230;
constexpr int kCellH = 186;
constexpr int kLeft = 24;
constexpr int kTop = 30;
constexpr int kPresetClientSlot = 5;
constexpr int kSceneLayers = 64;

// Callers must test the result, since it is null while there is no runtime data.
CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}
}  // namespace

CPresetView::CPresetView(QWidget* parent)
    : QGraphicsView(parent), m_pScene(new QGraphicsScene(this)) {
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(m_pScene);
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    centerOn(0, 0);
    setRenderHint(QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setMouseTracking(false);
    setAcceptDrops(false);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // Connected after the scroll bars have been set to 0 above, so these initial settings do not
    // reach ScrollMoved and the host.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CPresetView::ScrollMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CPresetView::ScrollMoved);
}

// The sender list is cleared first, so without module data the grid ends up empty instead of
// showing old senders.
void CPresetView::ReadSenders() {
    m_senders.clear();
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->GetOnlineSelSenderIndex(m_senders);
    GetLayerInfos(m_layers);
}

// Appends exactly one entry per project sender, even an empty one, so that out[s] belongs to
// sender s. On a video processor the layers come from the chosen preset scene; otherwise they are
// the sender's present local layers.
void CPresetView::GetLayerInfos(QList<QList<SLocalLayerInfo>>& out) {
    out.clear();
    const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    const bool processor = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    for (int s = 0; s < count; ++s) {
        QList<SLocalLayerInfo> layers;
        if (processor && g_pFeedstageLogic && md) {
            int scene = md->GetPresetViewSelSceneIndex();
            // The selected scene index is shared by all senders, so for senders with more than 16
            // scenes it is translated per sender into the actual scene number before the lookup.
            if (g_pSenderLogic->IsSupportMoreThan16Scenes(s))
                scene = g_pFeedstageLogic->GetPresetSceneNumber(s, scene);
            SSenderOutVideoInfo table[kSceneLayers];
            g_pFeedstageLogic->GetPresetSceneLayer(s, scene, table);
            for (const SSenderOutVideoInfo& r : table) {
                // The table has a fixed 64 slots; a slot with no width or no height counts as
                // unused and adds no layer.
                if (r.width == 0 || r.height == 0) continue;
                SLocalLayerInfo l;
                l.layerIndex = r.layerIndex;
                l.slotNum = r.slotNumber;
                l.boardIndex = r.boardIndex;
                l.sourceIndex = r.sourceIndex;
                l.sourceType = r.inputNumber;
                l.x = r.x;
                l.y = r.y;
                l.width = r.width;
                l.height = r.height;
                layers << l;
            }
        } else if (md) {
            for (int i = 0; i < md->GetLocalLayerCount(s); ++i)
                layers << md->GetLocalLayerInfo(s, i);
        }
        out << layers;
    }
}

// Keeps a stored selection that is still in the list; otherwise it picks the first sender, or -1
// when the list is empty. The module data is corrected too, so the other readers of the selection
// agree with this view.
void CPresetView::AutoSelectItem() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    if (!m_senders.contains(md->GetPresetViewSelSender()))
        md->SetPresetViewSelSender(m_senders.isEmpty() ? -1 : m_senders.first());
    m_nSelected = md->GetPresetViewSelSender();
}

// Needs m_senders and m_layers to be current, so ReadSenders runs before it. A column count of 0,
// from a view too narrow for one cell, is refused because it is the divisor below.
void CPresetView::DrawPresetItems() {
    if (m_nColumns <= 0) return;
    AutoSelectItem();
    m_nItems = 0;
    for (int k = 0; k < m_senders.size(); ++k) {
        const int s = m_senders[k];
        const int c = k % m_nColumns;
        const int r = k / m_nColumns;
        // The two-point QRect includes its bottom-right corner. With 3 columns, k = 4 gives c = 1
        // and r = 1, so the corners are (254, 216) and (459, 371): 206 by 156 pixels.
        const QRect rect(QPoint(c * kCellW + kLeft, r * kCellH + kTop),
                         QPoint(c * kCellW + 229, r * kCellH + 185));
        // Layers are looked up by sender index s, not by grid position k, and a sender beyond the
        // list gets an empty preview.
        auto* item = new CCustomPresetItem(
            rect, s < m_layers.size() ? m_layers[s] : QList<SLocalLayerInfo>(), s);
        item->setZValue(300);
        item->setSelected(s == m_nSelected);
        m_pScene->addItem(item);
        ++m_nItems;
    }
}

void CPresetView::DrawSenderText() {
    if (m_nColumns <= 0) return;
    for (int k = 0; k < m_senders.size(); ++k) {
        const int c = k % m_nColumns;
        const int r = k / m_nColumns;
        auto* name = new CCustomPresetSenderNameItem(m_senders[k]);
        // Starts one pixel below the preview's last row: for r = 1 the preview ends at 371 and the
        // name begins at 372, with the same left edge and the same width of 206.
        name->setRect(c * kCellW + kLeft, r * kCellH + 186, 206, 30);
        name->setZValue(100);
        m_pScene->addItem(name);
    }
}

void CPresetView::Rebuild() {
    if (CDesignBackground* bg = Background()) bg->SetClientRect(kPresetClientSlot, rect());
    // Deletes every item in the scene, so no item pointer may be kept across a rebuild.
    m_pScene->clear();
}

// Uses the column count left by the last resizeEvent.
void CPresetView::RefreshWindow() {
    Rebuild();
    ReadSenders();
    DrawPresetItems();
    DrawSenderText();
}

void CPresetView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    const int w = width();
    const int h = height();
    Rebuild();
    // 24 pixels of left margin are taken off first. A width of 254 gives (254 - 24) / 230 = 1
    // column, and 253 gives 0.
    m_nColumns = (w - 24) / kCellW;
    // Below 254 the column count is 0 and the row calculation would divide by zero. The scene has
    // already been emptied, so a too narrow view stays blank.
    if (w < 254) return;
    ReadSenders();
    // Rounds up: 7 senders in 3 columns give (7 + 2) / 3 = 3 rows.
    m_nRows = (m_senders.size() + m_nColumns - 1) / m_nColumns;
    // At least as tall as the view, so a short grid stays at the top and needs no vertical
    // scrolling.
    m_pScene->setSceneRect(0, 0, w, std::max(m_nRows * kCellH + kTop, h));
    DrawPresetItems();
    DrawSenderText();
}

void CPresetView::paintEvent(QPaintEvent* event) {
    QGraphicsView::paintEvent(event);
    const QPixmap mark(":/WaterMark_Level.png");
    if (mark.isNull()) return;
    // Painted on the viewport after the scene, so the mark lies over the previews and stays in the
    // corner while they scroll.
    QPainter painter(viewport());
    painter.drawPixmap(width() - mark.width() - 20, height() - mark.height() - 20, mark);
}

// The base handler is not called, so selection is done by hand here. A press on a name or on empty
// ground leaves the current selection alone.
void CPresetView::mousePressEvent(QMouseEvent* event) {
    QGraphicsItem* item = itemAt(event->pos());
    if (item && item->type() == CCustomPresetItem::Type) {
        m_pScene->clearSelection();
        item->setSelected(true);
        m_nSelected = static_cast<CCustomPresetItem*>(item)->GetScIndex();
        // Stored before the signal goes out, so that a receiver reading the module data already
        // finds the new sender.
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetPresetViewSelSender(m_nSelected);
        emit selectPresetItem();
    }
}

void CPresetView::mouseDoubleClickEvent(QMouseEvent* event) {
    QGraphicsItem* item = itemAt(event->pos());
    if (!item || item->type() != CCustomPresetItem::Type) return;
    item->setSelected(true);
    const int s = static_cast<CCustomPresetItem*>(item)->GetScIndex();
    if (g_pProjectData) g_pProjectData->SetCurrentSender(s);
    if (g_pRuntimeData) {
        // The current node is copied and only its type and sender are changed, which leaves its
        // other fields as they were.
        SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        node.nodeType = EnProcessorNode;
        node.nodeSenderIndex = s;
        g_pRuntimeData->SetCurSelectNode(node);
        g_pRuntimeData->SetFeedstageSubDlg(enSingleSenderView);
    }
    HostRefresh(0xFFFFFFFF);
}

// The background gets the start point on every call, but the host is refreshed only when the point
// has changed. m_startPt begins at (-1, -1), which the clamped values can never equal, so the
// first call always refreshes.
void CPresetView::ScrollMoved() {
    const QPoint start(std::max(0, horizontalScrollBar()->value()),
                       std::max(0, verticalScrollBar()->value()));
    if (CDesignBackground* bg = Background()) bg->SetViewStartPt(start, false, QSize(1920, 1080));
    if (start != m_startPt) {
        m_startPt = start;
        HostRefresh(0x8000);
    }
}
