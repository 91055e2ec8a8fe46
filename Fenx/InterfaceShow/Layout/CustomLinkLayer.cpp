#include "CustomLinkLayer.h"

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
    }
}

void CCustomLinkLayer::AddLink(CCustomLineItem* link) {
    if (m_pLower) {
        m_pLower->AddLink(link);
        return;
    }
    link->setFlag(ItemHasNoContents, true);
    link->setParentItem(this);
    m_links << link;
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
    CCustomLinkLayer* lower = m_pLower ? m_pLower : this;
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

bool CCustomLinkLayer::Paints(const CCustomLineItem* link) const {
    if (m_pLower) return link->zValue() >= zValue();
    return !m_pUpper || link->zValue() < m_pUpper->zValue();
}

// Each link as its own item painted it, in the same order. Lines of a pen no
// wider than a device pixel are drawn one by one by the painter however they
// are handed over, so a run of them without arrows goes in one call; wider
// ones would be stroked together as one path, so they go one at a time.
void CCustomLinkLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const QList<CCustomLineItem*>& links = Links();
    if (links.isEmpty()) return;
    const QTransform& world = painter->worldTransform();
    const qreal lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(world);
    const QTransform device = painter->combinedTransform();
    const bool thin = device.type() <= QTransform::TxScale && qAbs(device.m11()) < 0.99 &&
                      qAbs(device.m22()) < 0.99;
    QVector<QLineF> run;
    const QPen* runPen = nullptr;
    auto flush = [&] {
        if (run.isEmpty()) return;
        painter->drawLines(run);
        run.clear();
    };
    bool started = false;
    for (CCustomLineItem* link : links) {
        if (!link->isVisible() || !Paints(link)) continue;
        const QRectF before = link->boundingRect();
        if (!before.intersects(option->exposedRect)) continue;
        if (!link->PrepareLink(lod)) continue;
        const QRectF after = link->boundingRect();
        if (after != before) LinkChanged(before.united(after));
        if (!started) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            started = true;
        }
        const bool sameRun = runPen && (runPen == &link->Pen() || *runPen == link->Pen());
        if (!sameRun) flush();
        painter->setPen(link->Pen());
        painter->setBrush(link->Brush());
        runPen = &link->Pen();
        if (thin && link->GetArrow().isEmpty()) {
            run << link->DrawnLine();
            continue;
        }
        flush();
        painter->drawLine(link->DrawnLine());
        painter->drawPolygon(link->GetArrow());
    }
    flush();
}
