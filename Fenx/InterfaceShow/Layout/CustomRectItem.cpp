/*
 * Draws the canvas's cabinets, writes their moves and selection back to the bound tiles, and
 * supplies the pens, brushes, level-of-detail test and selection count that the canvas's items
 * share. Changes come in through itemChange, which raises the geometry generation and keeps the
 * count first, then, outside a build, updates the tile and the side windows. paint works from
 * copies held by the item: rectangle, colours, tile visibility, and an outside-the-canvas flag
 * renewed when the generation has moved on. Code that changes a tile directly must therefore
 * refresh its item through SetTileInfo, SetColor or RefreshFromTile. The shared caches and
 * counters have no locks and rely on use from the GUI thread alone.
 */
#include "CustomRectItem.h"

#include <QGraphicsScene>
#include <QHash>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QtMath>
#include <cmath>
#include <vector>

#include "ConfigData.h"
#include "CustomLineItem.h"
#include "DesignBackground.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "MD5.h"
#include "ModuleOperation.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "ShortCutkeyOPLayout.h"
#include "Sender.h"
#include "Tile.h"
#include "TilesViewArea.h"

using namespace layout;

bool CCustomRectItem::s_bBuilding = false;
// A default QSize is invalid, so Init passes over it until a build sets a size.
QSize CCustomRectItem::s_buildCanvas;
quint64 CCustomRectItem::s_geometryGeneration = 0;

namespace {
constexpr float kMarkScale = 1.23f;

// Always positive: a missing background and a zero or negative scaling give 1, because
// PlaceCornerMark divides by the result.
float ViewScaling() {
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    const float s = bg ? bg->GetViewScaling(nullptr) : 1.0f;
    return s > 0.0f ? s : 1.0f;
}

EnSpecialOpType SpecialOp() {
    return g_pRuntimeData ? g_pRuntimeData->GetSpecialOpType() : eSot_Normal;
}

CSender* CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
}

// Pens and brushes shared by every cabinet: a painter handed the one it
// holds already skips the change, which thousands of items a frame feel.
const QPen& NormalPen() {
    // Width 0 makes the pen cosmetic: one pixel at every zoom. The two fills for tiny cabinets in
    // paint imitate exactly this line.
    static const QPen pen(QColor(180, 200, 165), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// Shared by every cabinet: a copy only takes a reference.
const QPen& GridPen() {
    static const QPen pen = [] {
        QPen p(QColor(180, 200, 165), 0, Qt::CustomDashLine);
        p.setDashPattern({3, 3});
        return p;
    }();
    return pen;
}

const QPen& SelectedPen() {
    // Four item units wide, so unlike the normal pen it thickens as the view zooms in. Half of it
    // lies outside the rectangle, within the margin of boundingRect.
    static const QPen pen(QColor(10, 210, 10), 4, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// Looks a pen or brush up by its 8-bit RGBA value and makes it on a miss. Invalid colours and
// other colour models bypass the cache, since that key can't tell them apart from plain RGB ones.
// The result is returned by value: pens and brushes share their data implicitly, so items keep
// theirs when the cache is cleared.
template <class T, class Make>
T Shared(QHash<QRgb, T>& cache, const QColor& colour, Make make) {
    if (!colour.isValid() || colour.spec() != QColor::Rgb) return make(colour);
    auto it = cache.find(colour.rgba());
    if (it != cache.end()) return *it;
    // Port colours are few; a session picking many only rebuilds the cache.
    if (cache.size() >= 256) cache.clear();
    return *cache.insert(colour.rgba(), make(colour));
}

}  // namespace

QBrush SharedBrush(const QColor& colour) {
    // The colour of a cabinet or port not yet given one: shared too.
    static const QBrush unset{QColor()};
    // Shared would make a new brush on each call for an invalid colour, so that case is answered
    // here from one static brush.
    if (!colour.isValid()) return unset;
    static QHash<QRgb, QBrush> brushes;
    return Shared(brushes, colour, [](const QColor& c) { return QBrush(c); });
}

QPen SharedLinkPen(const QColor& colour) {
    static QHash<QRgb, QPen> pens;
    return Shared(pens, colour, [](const QColor& c) {
        return QPen(c, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    });
}

// Lists only notifications sent after a change, when the item already reports its new place.
// Selection and Z changes stay out, so a click doesn't make the links work out their paths again.
bool MovesLinks(QGraphicsItem::GraphicsItemChange change) {
    switch (change) {
        case QGraphicsItem::ItemPositionHasChanged:
        case QGraphicsItem::ItemVisibleHasChanged:
        case QGraphicsItem::ItemTransformHasChanged:
        case QGraphicsItem::ItemRotationHasChanged:
        case QGraphicsItem::ItemScaleHasChanged:
        case QGraphicsItem::ItemTransformOriginPointHasChanged:
        case QGraphicsItem::ItemParentHasChanged:
        case QGraphicsItem::ItemSceneHasChanged:
            return true;
        default:
            return false;
    }
}

namespace {
// The scene pointer serves only as a key and is not followed through this table.
QHash<const QGraphicsScene*, int>& SelectionCounts() {
    static QHash<const QGraphicsScene*, int> counts;
    return counts;
}

// An item outside a scene isn't counted; CountSelection adds it when it joins one. The floor at
// zero keeps an unmatched deselection from making the count negative.
void AddSelected(const QGraphicsScene* scene, int delta) {
    if (!scene) return;
    int& n = SelectionCounts()[scene];
    n = qMax(0, n + delta);
}
}  // namespace

int SelectedCanvasItems(const QGraphicsScene* scene) {
    return SelectionCounts().value(scene, 0);
}

void AfterLastDeselection() {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x1800, false, false, false);
    CShortCutkeyOPLayout* op =
        CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP() : nullptr;
    if (op) op->UpdateSelTileCountItem();
}

namespace {
bool SelectionValue(const QVariant& value) {
    // The view hands the selection over as an unsigned number, which
    // toBool() would convert through the type system, once per item of a
    // selection cleared on a wall of thousands.
    return value.userType() == QMetaType::UInt ? value.toUInt() != 0 : value.toBool();
}
}  // namespace

// Moves an item's share of the count along with it. A selected item passing from a scene counting
// 3 to one counting 0 leaves them at 2 and 1. Both the cabinet's itemChange and its destructor
// must come through here, or SelectedCanvasItems drifts.
void CountSelection(QGraphicsItem* item, QGraphicsItem::GraphicsItemChange change,
                    const QVariant& value) {
    // Counted after the change, so a selection that was refused on the way is left out.
    if (change == QGraphicsItem::ItemSelectedHasChanged) {
        AddSelected(item->scene(), SelectionValue(value) ? 1 : -1);
    } else if (change == QGraphicsItem::ItemSceneChange ||
               change == QGraphicsItem::ItemSceneHasChanged) {
        // A selected item keeps its flag when it leaves a scene or joins one.
        if (!item->isSelected()) return;
        // Before the change scene() is still the scene being left, or null for an item that was in
        // none.
        if (change == QGraphicsItem::ItemSceneChange) AddSelected(item->scene(), -1);
        // The value holds the scene just joined; it is null for a removal, which AddSelected
        // ignores.
        if (change == QGraphicsItem::ItemSceneHasChanged)
            AddSelected(value.value<QGraphicsScene*>(), 1);
    }
}

namespace {
void SetAntialiasing(QPainter* painter, bool on) {
    if (painter->testRenderHint(QPainter::Antialiasing) != on)
        painter->setRenderHint(QPainter::Antialiasing, on);
}
}  // namespace

// Without mapping two lines for a view that only scales and moves, which is
// every paint of the canvas.
qreal LayoutLevelOfDetail(const QTransform& t) {
    if (t.type() <= QTransform::TxTranslate) return 1;
    // The geometric mean of the two scales, as Qt's own function gives: 4 across and 1 down make
    // 2. qAbs covers a mirrored axis. Rotation and shear go to Qt's function below.
    if (t.type() == QTransform::TxScale) return qSqrt(qAbs(t.m11() * t.m22()));
    return QStyleOptionGraphicsItem::levelOfDetailFromTransform(t);
}

// Twelve pixels is the limit: at level of detail 0.1 a side of 100 units (10 pixels) is tiny and
// one of 128 (12.8 pixels) is not.
bool TinyOnScreen(qreal lod, qreal side) {
    return lod * side < 12;
}

CCustomRectItem::CCustomRectItem(QGraphicsItem* parent) : QGraphicsRectItem(parent) {
    Init();
}

CCustomRectItem::CCustomRectItem(const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsRectItem(rect, parent) {
    Init();
}

CCustomRectItem::CCustomRectItem(qreal x, qreal y, qreal width, qreal height, QGraphicsItem* parent)
    : QGraphicsRectItem(x, y, width, height, parent) {
    Init();
}

// Has to happen in this destructor, while scene() and isSelected() still answer for the item; a
// selected cabinet then takes one off its scene's count.
CCustomRectItem::~CCustomRectItem() {
    // The base's destructor leaves the scene without telling the item.
    CountSelection(this, ItemSceneChange, QVariant());
}

void CCustomRectItem::Init() {
    // Copies the rectangle given to the base constructor into m_rect, which boundingRect and paint
    // read.
    setRect(QGraphicsRectItem::rect());
    // Without ItemSendsGeometryChanges Qt would not report moves to itemChange: tiles would keep
    // their old place and links their old paths.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setZValue(LAYOUT_Z_ITEM);
    m_normalPen = NormalPen();
    m_selectedPen = SelectedPen();
    m_fillBrush = SharedBrush(m_fillColor);
    m_gridPen = GridPen();
    m_lastScaling = float(transform().m11());
    // A bypassed processor's single layer is its canvas.
    const QSize canvas = s_bBuilding && s_buildCanvas.isValid() ? s_buildCanvas
                         : CurSender()                          ? CTilesViewArea::CurCanvasSize()
                                                                : QSize(1920, 1080);
    // The canvas size is read once, here. paint compares against this copy for the item's whole
    // life, so a different canvas size needs new items.
    m_canvasRect = QRectF(0, 0, canvas.width(), canvas.height());
}

// Keeps a plain pointer and never deletes the tile, which must outlive the binding. Without a tile
// the cabinet counts as shown. The visibility is only noted here; paint or RefreshFromTile acts on
// it.
void CCustomRectItem::SetBindTile(CTile* tile) {
    m_pTile = tile;
    m_bTileShown = !tile || tile->IsTileVisible();
}

void CCustomRectItem::RefreshFromTile() {
    m_bTileShown = !m_pTile || m_pTile->IsTileVisible();
    if (!m_bTileShown) {
        m_bHiddenForTile = true;
        hide();
    } else if (m_bHiddenForTile) {
        // Only a hide made for the tile is undone, so a cabinet hidden for another reason while
        // its tile is visible stays hidden.
        m_bHiddenForTile = false;
        show();
    }
}

// Colour and brush must change together: paint fills a cabinet reaching past the canvas with the
// colour and the others with the brush. No repaint is requested here; SetTileInfo does so at its
// end.
void CCustomRectItem::SetColor(QColor colour) {
    m_fillColor = colour;
    m_fillBrush = SharedBrush(colour);
}

void CCustomRectItem::setRect(const QRectF& rect) {
    // The base goes first: it announces the geometry change while boundingRect, which reads
    // m_rect, still gives the old area to clear. The base's function isn't virtual, so a call
    // through a base pointer would leave m_rect behind.
    QGraphicsRectItem::setRect(rect);
    m_rect = QGraphicsRectItem::rect();
    GeometryChanged();
}

// The place goes into the position and the rectangle starts at zero: 128 by 256 at (100, 50)
// becomes the rectangle (0, 0, 128, 256) at position (100, 50). In a scene and outside a build,
// setPos also runs through itemChange, which clamps it and writes the tile.
void CCustomRectItem::SetShowRect(QRect r) {
    setRect(0, 0, r.width(), r.height());
    setPos(r.left(), r.top());
}

void CCustomRectItem::SetDrawType(int type) {
    // 0 draws the port number in a circle, 2 the end dot, and 1 the place in the chain if that is
    // switched on. Other values are ignored, and an unchanged one leaves the generation alone.
    if (type >= 0 && type <= 2 && type != m_drawType) {
        m_drawType = type;
        GeometryChanged();
    }
}

void CCustomRectItem::SetTileInfo(int sender, int port, int connection, int firstReceiver) {
    m_tileInfo[0] = sender;
    m_tileInfo[1] = port;
    m_tileInfo[2] = connection;
    // Both are worked out afresh, as the same cabinet can be given new tile information
    // repeatedly.
    m_bBackup = m_bLocked = false;
    CSender* s = CurSender();
    CPort* p = s ? s->GetPort(port) : nullptr;
    // A cabinet on a backup port takes the colour, and in PaintNumber the number, of the main port
    // it stands in for. If that port can't be found, the cabinet keeps the colour it had.
    if (p && p->m_bBackupDest) {
        m_bBackup = true;
        m_mainPortIndex = p->m_backupSrcPortIndex;
        // g_pProjectData needs no check here: a port was found, so CurSender has already read it.
        CSender* src =
            g_pProjectData->GetSender(g_pProjectData->GetScIndexByID(p->m_backupSrcSenderId));
        if (src && src->GetPort(m_mainPortIndex))
            SetColor(src->GetPort(m_mainPortIndex)->m_portColor);
    }
    const bool pageLocked = g_pConfigData && g_pRuntimeData &&
                            g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
    if ((p && p->IsFlagLock()) || pageLocked) m_bLocked = true;
    // Each flag change runs two item changes: only real ones.
    GraphicsItemFlags wanted = flags();
    // A locked cabinet can still be selected but not dragged; a backup cabinet can be neither.
    wanted.setFlag(ItemIsMovable, !m_bLocked && !m_bBackup);
    wanted.setFlag(ItemIsSelectable, !m_bBackup);
    if (wanted != flags()) setFlags(wanted);
    // The marks are made when first needed: most cabinets never show one.
    if (m_bLocked && !m_pPinMark) m_pPinMark = new QGraphicsSvgItem(":/Layout/Pin.svg", this);
    if (m_bBackup && !m_pBackupMark)
        m_pBackupMark = new QGraphicsSvgItem(":/Layout/Backup.svg", this);
    // The marks are child items, deleted along with the cabinet. One no longer needed is hidden
    // and kept for later.
    if (m_pPinMark) m_pPinMark->setVisible(m_bLocked);
    if (m_pBackupMark) m_pBackupMark->setVisible(m_bBackup);
    // The receiver index counts from 0, so index 2 needs at least 3 receivers reported on the
    // port. A negative index is never detected.
    m_bDetected = firstReceiver >= 0 && g_pReceiverLogic &&
                  g_pReceiverLogic->GetRcvCount(sender, port) > firstReceiver;
    PlaceCornerMark(ViewScaling());
    update();
}

QGraphicsSvgItem* CCustomRectItem::GetCornerMark() const {
    if (m_bBackup) return m_pBackupMark;
    if (m_bLocked) return m_pPinMark;
    return nullptr;
}

// The mark keeps its size on screen once the cabinet is wide enough on it.
void CCustomRectItem::PlaceCornerMark(float s) {
    QGraphicsSvgItem* mark = GetCornerMark();
    if (!mark) return;
    const QRectF r = rect();
    const qreal own = mark->boundingRect().width();
    qreal scale = kMarkScale;
    // At scaling 0.5 a cabinet 128 wide covers 64 pixels, so the scale becomes 2.46 and the mark
    // shows at 1.23 on screen. At 0.25 it covers 32, below 40: the scale stays 1.23 and the mark
    // shrinks with the cabinet, as it would otherwise outgrow it.
    if (!(s > 1.0f || r.width() * s < 40)) scale = kMarkScale / s;
    const qreal m = own * scale;
    mark->setScale(scale);
    // Four units in from the right edge and two below the top, on whole units.
    mark->setPos(std::trunc(r.x() + r.width() - std::trunc(m) - 4), std::trunc(r.y() + 2));
}

// Called at the end of paint, so marks follow the zoom without a signal. Leaving early on an
// unchanged scaling matters: moving a child on every paint would keep requesting new paints.
void CCustomRectItem::RefreshPicItemSize() {
    if (!m_bBackup && !m_bLocked) return;
    const float s = ViewScaling();
    if (s == m_lastScaling) return;
    m_lastScaling = s;
    PlaceCornerMark(s);
}

// Sets the stacking order and the tile's own selected state, not Qt's selection flag, so
// isSelected() and the scene's count stay as they are.
void CCustomRectItem::SetSelected(bool selected) {
    setZValue(selected ? LAYOUT_Z_SELECTED : LAYOUT_Z_ITEM);
    // The line is raised and lowered with its cabinet.
    if (m_pLineItem) m_pLineItem->setZValue(zValue());
    if (!m_pTile) return;
    m_pTile->SetSelected(selected, enLayoutDesignDlg, -1);
    if (selected && g_pRuntimeData && !g_pRuntimeData->GetAddTileDrageValid()) {
        if (CSender* s = CurSender()) s->SetRecentPortIndex(m_pTile->GetPortIndex());
    }
}

// Writes the tile only; the item itself doesn't move. Fractions are cut toward zero: 12.9 becomes
// 12.
void CCustomRectItem::SetPos(QPointF pos) {
    if (!m_pTile) return;
    m_pTile->SetX(int(pos.x()));
    m_pTile->SetY(int(pos.y()));
}

bool CCustomRectItem::GetIsMultiRcvTile() const {
    return m_pTile && m_pTile->IsMultiRcvTile();
}

// Takes off the margin that boundingRect adds. The margin is removed in scene units, so this holds
// for items that are neither scaled nor rotated.
QRectF CCustomRectItem::TrueSceneRect() const {
    return sceneBoundingRect().adjusted(LAYOUT_ITEM_MARGIN, LAYOUT_ITEM_MARGIN, -LAYOUT_ITEM_MARGIN,
                                        -LAYOUT_ITEM_MARGIN);
}

// Centre of one receiving card of a multi-receiver cabinet in the scene,
// in whole units from the cabinet's truncated corner.
QPointF CCustomRectItem::CardCentre(int card) const {
    const QPointF tl = TrueSceneRect().topLeft();
    // Integers on purpose: a card from 0 to 63 in a cabinet at 100 gives (100 + 163) / 2 = 131,
    // not 131.5. Callers make sure that a multi-receiver tile is bound.
    const int p = int(tl.x()), q = int(tl.y());
    const QRect c = m_pTile->GetMultiRcvRelativeRect(card);
    return QPointF(((p + c.left()) + (p + c.right())) / 2, ((q + c.top()) + (q + c.bottom())) / 2);
}

// Entry and exit are the two ends of the route PaintCards draws, from the first card to the last.
// In any other cabinet both are the centre.
QPointF CCustomRectItem::GetEntryPoint() const {
    return GetIsMultiRcvTile() ? CardCentre(0) : TrueSceneRect().center();
}

QPointF CCustomRectItem::GetExitPoint() const {
    return GetIsMultiRcvTile() ? CardCentre(m_pTile->GetMultiRcvsCount() - 1)
                               : TrueSceneRect().center();
}

QRectF CCustomRectItem::boundingRect() const {
    // The margin must hold whatever paint draws past the rectangle, such as the resize points,
    // which reach 5 units out; anything beyond it would leave traces when the cabinet moves.
    return m_rect.adjusted(-LAYOUT_ITEM_MARGIN, -LAYOUT_ITEM_MARGIN, LAYOUT_ITEM_MARGIN,
                           LAYOUT_ITEM_MARGIN);
}

// 0 for an unbound or ordinary cabinet, so callers test for more than 1 before using single cards.
int CCustomRectItem::CardCount() const {
    return GetIsMultiRcvTile() ? m_pTile->GetMultiRcvsCount() : 0;
}

int CCustomRectItem::PortCabinetCount() const {
    if (!m_pTile || !g_pProjectData) return 0;
    // Looks the sender up by the tile's own sender id, not through the current sender. Anything
    // missing on the way counts as 0 cabinets.
    CSender* s = g_pProjectData->GetSender(g_pProjectData->GetScIndexByID(m_pTile->GetSenderId()));
    CPort* p = s ? s->GetPort(m_pTile->GetPortIndex()) : nullptr;
    return p ? p->m_portProject.GetTileSet()->GetCount() : 0;
}

QRect CCustomRectItem::CardInItem(int card) const {
    if (CardCount() <= 1) return QRect();
    const QRect c = m_pTile->GetMultiRcvRelativeRect(card);
    return c.translated(int(m_rect.x()), int(m_rect.y()));
}

namespace {
QPoint Centre(const QRect& r) {
    return QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
}

void PaintEndDot(QPainter* painter, const QRect& r, const QColor& colour) {
    const QPoint c = Centre(r);
    // The radius is an eighteenth of the shorter side: 128 gives 7, a dot 14 across. Below 18
    // units no dot is drawn. The pen and brush are left changed for the caller.
    const int e = qMin(r.width(), r.height()) / 18;
    if (e <= 0) return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawEllipse(QRect(QPoint(c.x() - e, c.y() - e), QPoint(c.x() + e - 1, c.y() + e - 1)));
}
}  // namespace

// The grid of the cards and the route through them, from card 0 on.
void CCustomRectItem::PaintCards(QPainter* painter, const QRectF& R) const {
    const QSize grid = m_pTile->GetMultiRcvsSize();
    const int columns = grid.width(), rows = grid.height();
    const int n = CardCount();
    painter->setPen(m_gridPen);
    painter->setBrush(Qt::NoBrush);
    // Starts at 1 because the outer edges belong to the frame: 4 columns over 256 units put lines
    // at 64, 128 and 192. With 0 or 1 column the loop doesn't run, so nothing is divided by zero.
    for (int i = 1; i < columns; ++i) {
        const int x = int(R.x() + R.width() / columns * i);
        painter->drawLine(x, int(R.y()), x, int(R.y() + R.height()));
    }
    for (int j = 1; j < rows; ++j) {
        const int y = int(R.y() + R.height() / rows * j);
        painter->drawLine(int(R.x()), y, int(R.x() + R.width()), y);
    }
    QPen route(QColor(250, 250, 160, 200), 0, Qt::CustomDashLine);
    route.setDashPattern({2, 3});
    // Arrowheads are collected and drawn after all the lines, so no line crosses one and the pen
    // and brush change once.
    std::vector<QPolygonF> arrows;
    for (int i = 0; i + 1 < n; ++i) {
        const QRect card = CardInItem(i);
        const QPointF centre = Centre(card);
        const QPointF to = Centre(CardInItem(i + 1));
        QPointF from = centre;
        if (i == 0 && m_drawType == 0) {
            // From the edge of the port-number circle.
            const int d = qMin(card.width(), card.height()) / 6;
            // The distance equals the circle's radius in PaintNumber and must change with it.
            // Cards of 64 by 64 give 10, so a route from (31, 31) to (95, 31) starts at (41, 31).
            const QLineF l(from, to);
            // Two cards with the same centre would mean a division by zero.
            if (l.length() > 1e-6) {
                const QPointF p = l.pointAt(d / l.length());
                from = QPointF(qRound(p.x()), qRound(p.y()));
            }
        }
        painter->setPen(route);
        painter->drawLine(from, to);
        // The arrowhead sits halfway between the two cards, as on a link.
        if (m_pTile->IsMultiFixedLine()) arrows.push_back(CCustomLineItem::ArrowAt(centre, to, 14));
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_routeColor);
    for (const QPolygonF& arrow : arrows) painter->drawPolygon(arrow);
}

// The eight points that resize a selection by its count.
void CCustomRectItem::PaintHandles(QPainter* painter, const QRectF& R) const {
    // A square cap turns each point into a square of 10 by 10 units.
    painter->setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::SquareCap));
    for (int i = 0; i <= 2; ++i) {
        for (int k = 0; k <= 2; ++k) {
            if (i == 1 && k == 1) continue;
            painter->drawPoint(int(R.x() + R.width() * i / 2), int(R.y() + R.height() * k / 2));
        }
    }
}

void CCustomRectItem::PaintNumber(QPainter* painter, const QRectF& R) const {
    const int left = qRound(R.x()), top = qRound(R.y());
    // QRect's right and bottom are inclusive, hence the minus 1: a width of 128 from 0 ends at
    // 127.
    QRect r(QPoint(left, top), QPoint(qRound(left + R.width()) - 1, qRound(top + R.height()) - 1));
    const int cards = CardCount();
    if (m_drawType == 0) {
        if (cards > 1) r = CardInItem(0);
        const QPoint c = Centre(r);
        const int cx = c.x(), cy = c.y();
        // A sixth of the shorter side serves as both the circle's radius and the font's point
        // size, 21 for a side of 128. At 0 nothing is drawn, as a font size must be above zero.
        const int d = qMin(r.width(), r.height()) / 6;
        if (d > 0) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(m_routeColor, 3));
            const QRect circle(QPoint(cx - d, cy - d), QPoint(cx + d - 1, cy + d - 1));
            painter->drawEllipse(circle);
            QFont font = painter->font();
            font.setPointSize(d);
            painter->setFont(font);
            // Ports count from 0 and are shown from 1: index 2 reads "3".
            const int number = (m_bBackup ? m_mainPortIndex : m_tileInfo[1]) + 1;
            painter->drawText(circle, Qt::AlignCenter, QString::number(number));
        }
        // A lone multi-receiver cabinet is its chain's end as well.
        if (cards > 1 && PortCabinetCount() == 1)
            PaintEndDot(painter, CardInItem(cards - 1), m_routeColor);
    } else if (m_drawType == 2) {
        PaintEndDot(painter, cards > 1 ? CardInItem(cards - 1) : r, m_routeColor);
    } else if (g_pConfigData && g_pConfigData->GetShowTileSort() && m_tileInfo[2] >= 1) {
        // The place is shown from 1 as well: connection index 1 reads "2", and index 0 shows no
        // number here.
        QFont font = painter->font();
        font.setPointSize(qMax(6, int(qMin(R.width(), R.height()) * 0.125)));
        painter->setFont(font);
        painter->drawText(R, Qt::AlignCenter, QString::number(m_tileInfo[2] + 1));
    }
}

void CCustomRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!m_bTileShown) {
        // Catches a tile that was already invisible when bound. The flag lets RefreshFromTile show
        // the cabinet again.
        m_bHiddenForTile = true;
        hide();
        return;
    }
    const QRectF& R = m_rect;
    // A cabinet a few screen pixels wide shows its colour and frame only:
    // its numbers and marks could not be read at that size.
    const qreal lod = LayoutLevelOfDetail(painter->worldTransform());
    const bool tiny = TinyOnScreen(lod, qMin(R.width(), R.height()));
    SetAntialiasing(painter, !tiny);
    // A cabinet inside a group keeps its normal frame.
    const bool selectedAlone = isSelected() && !parentItem() && SpecialOp() != eSot_Demarcate;
    const QPen& pen = selectedAlone ? m_selectedPen : m_normalPen;
    painter->setBrush(m_fillBrush);
    painter->setPen(pen);
    // The starting generation is the largest possible value, so the first paint always works the
    // flag out.
    if (m_outsideGeneration != s_geometryGeneration) {
        const QRectF scene = TrueSceneRect();
        // One unit of tolerance: on a canvas 1080 high a bottom edge at 1081 still passes and 1082
        // doesn't. Only the right and bottom edges are compared.
        m_bOutside = int(scene.bottom()) > int(m_canvasRect.bottom() + 1) ||
                     int(scene.right()) > int(m_canvasRect.right() + 1);
        m_outsideGeneration = s_geometryGeneration;
    }
    const bool outside = m_bOutside;
    const bool custom = g_pRuntimeData && g_pRuntimeData->GetMarkCustomTile() && m_pTile &&
                        m_pTile->GetType() == MD5_CUSTOM;
    if (tiny && !selectedAlone && !outside && !custom && lod > 0) {
        // The frame of one screen pixel as two fills, on the pixels the
        // outline would take (its right and bottom lines just past the
        // body): the painter strokes an outline far slower than it fills
        // rectangles, which at this size made most of a frame's time.
        const qreal px = 1 / lod;
        // At level of detail 0.05 a pixel is 20 units: a cabinet 128 wide is filled from 0 to 148
        // in the frame's colour, then from 20 to 128 in its own, leaving one pixel on each side. A
        // cabinet no bigger than a pixel keeps the frame's colour.
        painter->fillRect(R.adjusted(0, 0, px, px), m_normalPen.color());
        if (R.width() > px && R.height() > px)
            painter->fillRect(R.adjusted(px, px, 0, 0), m_fillBrush);
        return;
    }
    if (custom) {
        // The grey mark comes before the canvas check, so a marked cabinet shows no red.
        painter->setBrush(QColor(200, 200, 200));
        painter->drawRect(R);
    } else if (outside) {
        // The part beyond the canvas is painted red.
        QPainterPath cabinet, canvas;
        cabinet.addRect(R);
        // The canvas is brought into item coordinates, where the painter works.
        canvas.addRect(mapRectFromScene(m_canvasRect));
        painter->setPen(Qt::NoPen);
        painter->fillPath(cabinet.intersected(canvas), m_fillColor);
        painter->fillPath(cabinet.subtracted(canvas), QColor(255, 0, 0));
        painter->setBrush(Qt::NoBrush);
        // The fills had no outline, so the frame is drawn once around both parts.
        painter->setPen(pen);
        painter->drawRect(R);
    } else {
        painter->drawRect(R);
    }
    // Tiny cabinets that are selected, marked or outside get this far, and stop before numbers and
    // marks.
    if (tiny) return;
    if (CardCount() > 1) PaintCards(painter, R);
    if (selectedAlone && !m_bBackup && !m_bLocked && SpecialOp() != eSot_SingleCabinet &&
        SelectedCanvasItems(scene()) == 1 && g_pRuntimeData &&
        g_pRuntimeData->GetCurSelectNode().nodeType == EnPortNode)
        PaintHandles(painter, R);
    // The cards and resize points have changed the pen, and PaintNumber's text uses whichever is
    // set.
    painter->setPen(pen);
    PaintNumber(painter, R);
    if (m_tileInfo[2] < 0) {
        // A cabinet without a place in the chain shows its port number at the lower right. A
        // shorter side of 128 gives 16 pixel text in a box of 22, starting 27 units from the right
        // edge and 30 from the bottom.
        const int p = int(qMin(R.width(), R.height()) * 0.125);
        if (p > 0) {
            QFont font = painter->font();
            font.setPixelSize(p);
            painter->setFont(font);
            painter->setPen(QColor(180, 180, 190));
            const QRectF box(R.x() + R.width() - (p + 6) - 5, R.y() + R.height() - (p + 6) - 8,
                             p + 6, p + 6);
            painter->drawText(box, QString::number(m_tileInfo[1] + 1));
        }
    }
    if (m_bDetected && m_tileInfo[2] >= 0) {
        const int X = int(R.x() + 10), Y = int(R.y() + 10);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(105, 185, 55));
        painter->drawEllipse(QRect(QPoint(X - 6, Y - 6), QPoint(X + 5, Y + 5)));
    }
    if (SpecialOp() == eSot_Demarcate && m_pTile && m_pTile->IsSelected(enLayoutDesignDlg)) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor(10, 10, 210), 2, Qt::DashLine));
        // Null for a cabinet without several cards, in which case the dashed frame goes round the
        // whole cabinet.
        const QRect card = CardInItem(m_pTile->GetMultiRcvDemarcateIndex());
        painter->drawRect(card.isEmpty() ? R.adjusted(2, 2, -2, -2)
                                         : QRectF(card).adjusted(2, 2, -2, -2));
    }
    RefreshPicItemSize();
}

QVariant CCustomRectItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    // The generation and the count come before the early return, because both must stay right
    // during a build too.
    if (MovesLinks(change)) GeometryChanged();
    CountSelection(this, change, value);
    // Only a move and a selection are handled here; the other changes of a
    // click on a wall of thousands pass straight on.
    if ((change != ItemPositionChange && change != ItemSelectedChange) || !scene() || s_bBuilding)
        return QGraphicsRectItem::itemChange(change, value);
    const bool single = SpecialOp() == eSot_SingleCabinet;
    const bool ungrouped = !m_pTile || m_pTile->GetGroupId().isNull();
    // A cabinet in a group is moved by the group, except in single-cabinet mode, where it moves by
    // itself.
    if (change == ItemPositionChange && (!parentItem() || single)) {
        QRectF area = scene()->sceneRect();
        // A positive offset replaces the area's top left corner: with (200, 0) the cabinet can't
        // go left of 200.
        if (m_selOffset.x() > 0 || m_selOffset.y() > 0) area.setTopLeft(m_selOffset);
        QPointF p = value.toPointF();
        // This bounds the cabinet's position, not its far edges, so it can still stick out at the
        // right or bottom.
        p.setX(qBound(area.left(), p.x(), area.right()));
        p.setY(qBound(area.top(), p.y(), area.bottom()));
        if (m_pTile) {
            // The tile takes whole units while the item keeps the fraction.
            m_pTile->SetX(int(p.x()));
            m_pTile->SetY(int(p.y()));
            if ((ungrouped || single) && g_pReceiverLogic)
                g_pReceiverLogic->RealConnectionEnable(true);
            if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x800, true, false, false);
            CModuleDataLayout::m_instance->SetIsChangePos(true);
            scene()->update();
        }
        // Qt places the item at the returned point, so this is what makes the clamping take
        // effect.
        return p;
    }
    if (change == ItemSelectedChange) {
        const bool selected = SelectionValue(value);
        setZValue(selected ? LAYOUT_Z_SELECTED : LAYOUT_Z_ITEM);
        // A grouped cabinet's tile is left alone here unless one of the two special modes is on.
        if (m_pTile && (ungrouped || single || SpecialOp() == eSot_Demarcate))
            m_pTile->SetSelected(selected, enLayoutDesignDlg, -1);
        if (m_pTile && selected) {
            if (CSender* s = CurSender()) s->SetRecentPortIndex(m_pTile->GetPortIndex());
        }
        if (!selected) {
            // This runs before the flag changes, so the cabinet still counts itself: 1 means
            // nothing will remain selected.
            if (ungrouped && SelectedCanvasItems(scene()) <= 1) AfterLastDeselection();
            m_selOffset = QPoint(0, 0);
        }
        // The same answer as a truth value, which the view reads back
        // without a conversion.
        return QGraphicsRectItem::itemChange(change, QVariant(selected));
    }
    return QGraphicsRectItem::itemChange(change, value);
}

// Control+click already toggled the selection at the press.
void CCustomRectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // Only Control by itself is held back; with another modifier added, the base handles the
    // release.
    if (event->modifiers() == Qt::ControlModifier) return;
    QGraphicsRectItem::mouseReleaseEvent(event);
}
