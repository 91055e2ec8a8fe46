#include "CustomLinkLayer.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "CustomLineItem.h"

CCustomLinkLayer::CCustomLinkLayer(CCustomLinkLayer* lower) : m_pLower(lower) {
    setAcceptedMouseButtons(Qt::NoButton);
    setFlag(ItemUsesExtendedStyleOption, true);
    if (m_pLower) {
        m_pLower->m_pUpper = this;
    } else {
        // The links draw only inside this layer's bound: the scene need
        // not index them apart.
        setFlag(ItemContainsChildrenInShape, true);
        // A hidden parent keeps the scene from visiting each link a frame.
        m_pHolder = new QGraphicsRectItem(this);
        m_pHolder->setFlag(ItemHasNoContents, true);
        m_pHolder->hide();
    }
}

CCustomLinkLayer* CCustomLinkLayer::Of(QGraphicsItem* link) {
    QGraphicsItem* parent = link ? link->parentItem() : nullptr;
    if (parent && parent->type() != Type) parent = parent->parentItem();
    return qgraphicsitem_cast<CCustomLinkLayer*>(parent);
}

bool CCustomLinkLayer::IsShown(const QGraphicsItem* link) {
    return link->isVisibleTo(link->parentItem());
}

void CCustomLinkLayer::ShowLinksOfShownCabinets() {
    for (CCustomLineItem* link : Links()) {
        if (IsShown(link) || !link->GetFromItem() || !link->GetToItem()) continue;
        if (!link->GetFromItem()->isVisible() || !link->GetToItem()->isVisible()) continue;
        link->show();
        LinkChanged(link->boundingRect());
    }
}

void CCustomLinkLayer::AddLink(CCustomLineItem* link) {
    if (m_pLower) {
        m_pLower->AddLink(link);
        return;
    }
    if (!link->flags().testFlag(ItemHasNoContents)) link->setFlag(ItemHasNoContents, true);
    // Hidden under the holder, the link tells of its visibility change:
    // what that asks for is done here once.
    const bool quiet = m_bQuiet;
    m_bQuiet = true;
    link->setParentItem(m_pHolder);
    m_bQuiet = quiet;
    m_links << link;
    m_bDirty = true;
    const QRectF area = link->boundingRect();
    Grow(area);
    if (scene()) LinkChanged(area);
}

void CCustomLinkLayer::Retire() {
    Lower()->m_bQuiet = true;
}

const QList<CCustomLineItem*>& CCustomLinkLayer::Links() const {
    return m_pLower ? m_pLower->m_links : m_links;
}

void CCustomLinkLayer::Grow(const QRectF& area) {
    if (m_pLower) {
        m_pLower->Grow(area);
        return;
    }
    if (m_bound.contains(area)) return;
    prepareGeometryChange();
    if (m_pUpper) m_pUpper->prepareGeometryChange();
    m_bound = m_bound.isNull() ? area : m_bound.united(area);
}

void CCustomLinkLayer::LinkChanged(const QRectF& area) {
    CCustomLinkLayer* lower = Lower();
    if (lower->m_bQuiet) return;
    if (!lower->m_bRefreshing) lower->m_bDirty = true;
    lower->Grow(area);
    lower->update(area);
    if (lower->m_pUpper) lower->m_pUpper->update(area);
}

QRectF CCustomLinkLayer::boundingRect() const {
    return m_pLower ? m_pLower->m_bound : m_bound;
}

QPainterPath CCustomLinkLayer::shape() const {
    return QPainterPath();
}

void CCustomLinkLayer::Refresh(qreal lod) {
    m_bRefreshing = true;
    const qreal upperZ = m_pUpper ? m_pUpper->zValue() : 0;
    m_entries.resize(m_links.size());
    for (int i = 0; i < m_links.size(); ++i) {
        CCustomLineItem* link = m_links[i];
        SEntry& e = m_entries[i];
        e.shown = false;
        if (!IsShown(link)) continue;
        const QRectF before = link->boundingRect();
        if (!link->PrepareLink(lod)) continue;
        e.bound = link->boundingRect();
        if (e.bound != before) LinkChanged(before.united(e.bound));
        e.shown = true;
        e.upper = m_pUpper && link->zValue() >= upperZ;
        e.drawn = link->DrawnLine();
        e.pen = link->Pen();
        e.brush = link->Brush();
        e.arrowSize = link->ArrowSize();
        e.endSide = link->EndSide();
        e.arrow = !link->GetArrow().isEmpty();
    }
    m_generation = CCustomRectItem::s_geometryGeneration;
    m_bDirty = false;
    m_bRefreshing = false;
    FileEntries();
}

namespace {
// About a few cabinets a side: a frame at a readable zoom spans some dozens
// of cells.
constexpr qreal kCellSide = 256;
constexpr int kMaxCells = 1 << 16;
}  // namespace

void CCustomLinkLayer::FileEntries() {
    m_cells.clear();
    m_cellArea = m_bound;
    m_cellColumns = m_cellRows = 0;
    if (m_cellArea.isEmpty()) return;
    qreal side = kCellSide;
    while (std::ceil(m_cellArea.width() / side) * std::ceil(m_cellArea.height() / side) > kMaxCells)
        side *= 2;
    m_cellColumns = int(std::ceil(m_cellArea.width() / side));
    m_cellRows = int(std::ceil(m_cellArea.height() / side));
    m_cells.resize(m_cellColumns * m_cellRows);
    for (int i = 0; i < m_entries.size(); ++i) {
        const SEntry& e = m_entries[i];
        if (!e.shown) continue;
        const QRect c = CellsOf(e.bound);
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x) m_cells[y * m_cellColumns + x] << i;
    }
}

// The cells an area meets, clamped to the grid; empty when it meets none.
QRect CCustomLinkLayer::CellsOf(const QRectF& area) const {
    const QRectF a = area.intersected(m_cellArea);
    if (a.isEmpty() || m_cellColumns == 0) return QRect();
    const qreal w = m_cellArea.width() / m_cellColumns, h = m_cellArea.height() / m_cellRows;
    auto cell = [](qreal v, qreal side, int count) {
        return qBound(0, int(std::floor(v / side)), count - 1);
    };
    return QRect(QPoint(cell(a.left() - m_cellArea.left(), w, m_cellColumns),
                        cell(a.top() - m_cellArea.top(), h, m_cellRows)),
                 QPoint(cell(a.right() - m_cellArea.left(), w, m_cellColumns),
                        cell(a.bottom() - m_cellArea.top(), h, m_cellRows)));
}

bool CCustomLinkLayer::EntriesIn(const QRectF& area, QVector<int>& out) const {
    out.clear();
    if (m_cellColumns == 0) return true;
    const QRect c = CellsOf(area);
    if (c.isEmpty()) return true;
    // Most of the grid in view: every entry is read anyway.
    if (qint64(c.width()) * c.height() * 2 > qint64(m_cellColumns) * m_cellRows) return false;
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x) out += m_cells[y * m_cellColumns + x];
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

// Each link as its own item painted it, in the same order. Lines of a pen no
// wider than a device pixel are drawn one by one by the painter however they
// are handed over, so a run of them without arrows goes in one call; wider
// ones would be stroked together as one path, so they go one at a time.
void CCustomLinkLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    CCustomLinkLayer* lower = Lower();
    if (lower->m_links.isEmpty()) return;
    const qreal lod = LayoutLevelOfDetail(painter->worldTransform());
    if (lower->m_bDirty || lower->m_generation != CCustomRectItem::s_geometryGeneration)
        lower->Refresh(lod);
    const QTransform device = painter->combinedTransform();
    const bool thin = device.type() <= QTransform::TxScale && qAbs(device.m11()) < 0.99 &&
                      qAbs(device.m22()) < 0.99;
    const bool upper = m_pLower != nullptr;
    const QRectF exposed = option->exposedRect;
    QVector<QLineF> run;
    const QPen* runPen = nullptr;
    const QBrush* brush = nullptr;
    auto flush = [&] {
        if (run.isEmpty()) return;
        painter->drawLines(run);
        run.clear();
    };
    int smooth = -1;
    // The links in the exposed area's cells, or all when it covers most.
    QVector<int> near;
    const bool filed = lower->EntriesIn(exposed, near);
    const int count = filed ? near.size() : lower->m_entries.size();
    for (int k = 0; k < count; ++k) {
        const int i = filed ? near[k] : k;
        SEntry& e = lower->m_entries[i];
        if (!e.shown || e.upper != upper || !e.bound.intersects(exposed)) continue;
        // An arrow below two screen pixels is not drawn: it could not be seen.
        const bool arrow = e.arrowSize > 0 && e.arrowSize * lod >= 2;
        if (arrow != e.arrow) {
            lower->m_links[i]->SetArrowShown(arrow);
            e.arrow = arrow;
        }
        const int wanted = TinyOnScreen(lod, e.endSide) ? 0 : 1;
        if (wanted != smooth) {
            flush();
            painter->setRenderHint(QPainter::Antialiasing, wanted == 1);
            smooth = wanted;
        }
        // The links share their pens, so most of these compare pointers.
        if (!runPen || !(*runPen == e.pen)) {
            flush();
            painter->setPen(e.pen);
            runPen = &e.pen;
        }
        if (thin && !arrow) {
            run << e.drawn;
            continue;
        }
        flush();
        painter->drawLine(e.drawn);
        if (!arrow) continue;
        // Only the arrow is filled.
        if (!brush || !(*brush == e.brush)) {
            painter->setBrush(e.brush);
            brush = &e.brush;
        }
        painter->drawPolygon(lower->m_links[i]->GetArrow());
    }
    flush();
}
