#include "CustomLinkLayer.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QVector>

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
    link->setFlag(ItemHasNoContents, true);
    link->setParentItem(m_pHolder);
    m_links << link;
    m_bDirty = true;
    Grow(link->boundingRect());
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
    for (int i = 0; i < lower->m_entries.size(); ++i) {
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
