#pragma once
// The links of the canvas painted in one pass per stacking level. The link
// items stay in the scene under a hidden child of the lower layer, outside
// the scene's index and without contents of their own: thousands of
// separate items would each cost the scene an index visit, a sort step and
// a paint call every frame, and even as children without contents a visit
// each. Under the hidden child a link's own shown state is
// `IsShown`, not isVisible().
#include <QGraphicsItem>
#include <QBrush>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QVector>

#include "CustomRectItem.h"
#include "LayoutExport.h"

class CCustomLineItem;

class LAYOUT_EXPORT CCustomLinkLayer : public QGraphicsItem {
public:
    // The lower layer holds the links and paints those below `upper`'s
    // stacking value; the upper layer (made with the lower one) paints the
    // rest. Add the upper layer to the scene after the lower one.
    explicit CCustomLinkLayer(CCustomLinkLayer* lower = nullptr);

    // Takes the link as a child of the lower layer.
    void AddLink(CCustomLineItem* link);
    const QList<CCustomLineItem*>& Links() const;
    // A link's stacking value or line changed: repaint where it lies.
    void LinkChanged(const QRectF& area);
    // The layers are about to go with their links (a rebuild clearing the
    // scene): the links' last changes repaint nothing.
    void Retire();
    bool IsQuiet() const { return (m_pLower ? m_pLower : this)->m_bQuiet; }
    // Shows again the links whose two cabinets both show.
    void ShowLinksOfShownCabinets();
    // The layer holding a link, or null.
    static CCustomLinkLayer* Of(QGraphicsItem* link);
    // Whether the link itself is shown (not hidden on its own).
    static bool IsShown(const QGraphicsItem* link);

    QRectF boundingRect() const override;
    // Never picked by the mouse or a lookup at a point: the cabinets under
    // the links are what a click means.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    enum { Type = LAYOUT_ITEM_LINK_LAYER };
    int type() const override { return Type; }

private:
    // What a frame needs of each link, kept together so that a frame over
    // thousands of unchanged links reads one array.
    struct SEntry {
        QLineF drawn;
        QRectF bound;
        QPen pen;
        QBrush brush;
        qreal arrowSize = 0;
        qreal endSide = 0;
        bool shown = false;
        bool upper = false;
        bool arrow = false;
    };
    CCustomLinkLayer* Lower() { return m_pLower ? m_pLower : this; }
    // Works every link out again after a cabinet or a link changed.
    void Refresh(qreal lod);
    void Grow(const QRectF& area);
    // Files each shown entry under the cells of the area its bound covers,
    // so that a frame over part of the wall reads only the links there.
    void FileEntries();
    // The entries whose cells meet the area, in their order; false when the
    // area covers so much that reading every entry costs less.
    bool EntriesIn(const QRectF& area, QVector<int>& out) const;
    QRect CellsOf(const QRectF& area) const;

    // The lower layer's hidden parent of its links.
    QGraphicsItem* m_pHolder = nullptr;
    CCustomLinkLayer* m_pLower = nullptr;
    CCustomLinkLayer* m_pUpper = nullptr;
    QList<CCustomLineItem*> m_links;
    QVector<SEntry> m_entries;
    quint64 m_generation = 0;
    bool m_bDirty = true;
    bool m_bRefreshing = false;
    // Set while a link joins and once retired: LinkChanged does nothing.
    bool m_bQuiet = false;
    QRectF m_bound;
    // The cells: a grid over m_cellArea, row by row.
    QVector<QVector<int>> m_cells;
    QRectF m_cellArea;
    int m_cellColumns = 0;
    int m_cellRows = 0;
};
