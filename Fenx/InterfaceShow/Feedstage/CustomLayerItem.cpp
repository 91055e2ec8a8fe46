/*
 * Draws one layer in canvas pixels and turns the mouse position over it into an operation for the
 * module data. SetShowRect fixes the geometry and AdjustArea cuts it into zones; paint draws the
 * title and buttons from those zones, and hoverMoveEvent hit-tests the same ones. The two are also
 * tied by m_bButtonsShown, which paint sets and hovering reads, so a button reacts only after a
 * paint has drawn it. Identity and restrictions travel in the item's data slots: 1 is the sender,
 * 3 the layer index, 4 to 7 the input signal, 10 the lock. SetToMax, SetToRestoreDown and
 * SetToLockUnLock write back to the module data.
 */
#include "CustomLayerItem.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPolygon>
#include <QSvgRenderer>
#include <cmath>

#include "CustomFont.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"

using namespace feedstage;

namespace {
// Halves round away from zero: 2.5 gives 3, where a plain cast would give 2.
int Round(double v) {
    return static_cast<int>(std::lround(v));
}
bool Monitoring() {
    return g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
}
// Width 0 is Qt's cosmetic pen: one device pixel at any zoom. Other widths are in canvas pixels
// and grow or shrink with the view, which is why callers divide them by the scale.
QPen Pen(const QColor& c, int width) {
    QPen pen(c, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}
// Parses the file anew on each call; a file that does not load draws nothing.
void DrawSvg(QPainter* painter, const QString& file, const QRect& into) {
    QSvgRenderer svg(file);
    if (svg.isValid()) svg.render(painter, QRectF(into));
}
}  // namespace

CCustomLayerItem::CCustomLayerItem(QGraphicsItem* parent) : QGraphicsRectItem(parent) {
    m_rcLayer = QRect(0, 0, 0, 0);
    m_rcLayer.setRight(-1);
    m_rcLayer.setBottom(-1);
    // Slot 17 marks the layer as interactive. With false, paint neither shows it as selected nor
    // draws its buttons.
    setData(17, true);
    setFlags(ItemIsSelectable | ItemIsFocusable | ItemClipsChildrenToShape |
             ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

CCustomLayerItem::~CCustomLayerItem() = default;

// The margin is 8 screen pixels expressed in canvas pixels, so it widens as the view shrinks: at
// scale 0.5 it is 16. A scale of 0 or less counts as 1 to keep the division valid.
QRectF CCustomLayerItem::boundingRect() const {
    const double m = 8.0 / (m_fScaling > 0 ? m_fScaling : 1.0f);
    return QGraphicsRectItem::boundingRect().adjusted(-m, -m, m, m);
}

// The new scale is stored first because AdjustArea at the end derives the zones from it. A
// negative left or top is moved to 0 without trimming the size: a 100 by 50 rectangle at (-20, 10)
// lands at (0, 10), still 100 wide.
void CCustomLayerItem::SetShowRect(QRect rect, float scaling) {
    if (scaling > 0) m_fScaling = scaling;
    prepareGeometryChange();
    setRect(0, 0, rect.width(), rect.height());
    setPos(qMax(rect.left(), 0), qMax(rect.top(), 0));
    m_rcLayer = QRect(0, 0, rect.width(), rect.height());
    AdjustArea();
}

QRect CCustomLayerItem::GetShowRect() const {
    return QRect(int(pos().x()), int(pos().y()), m_rcLayer.width(), m_rcLayer.height());
}

void CCustomLayerItem::SetScaling(float s) {
    m_fScaling = s;
    AdjustArea();
}

// Only records the state on the item; the module data is not told. Replace is the path that
// changes both.
void CCustomLayerItem::SetIsMax(bool isMax, QRect restore) {
    m_bIsMax = isMax;
    m_rcRestore = restore;
}

// Answers for the last hover position, not for the current cursor, and is false as long as no
// buttons have been painted.
bool CCustomLayerItem::IsMouseClose() const {
    const QPoint p(int(m_ptHover.x()), int(m_ptHover.y()));
    return m_bButtonsShown && m_rcCloseBtn.contains(p);
}

// Zones use inclusive corners and keep a constant screen size: 5 pixels for handles, 28 for the
// title. For a 400 by 300 layer at scale 0.5, e is 10 and T is 56, so the title covers rows 0 to
// 55, the close button columns 344 to 399 and the maximise button 288 to 344. Column 344 belongs
// to both; hovering tests the close button last, so that one wins. Must run again after any change
// of size or scale.
void CCustomLayerItem::AdjustArea() {
    const float s = m_fScaling > 0 ? m_fScaling : 1.0f;
    const int e = Round(5.0 / s);
    const int T = Round(28.0 / s);
    const int x1 = m_rcLayer.left(), y1 = m_rcLayer.top();
    const int x2 = m_rcLayer.right(), y2 = m_rcLayer.bottom();
    const int h = y2 - y1 + 1;
    auto corners = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    m_rcTitle = corners(x1, y1, x2, y1 + T - 1);
    const int maxLeft = x2 + 1 - Round(56.0 / s);
    m_rcMaxBtn = corners(maxLeft, y1, maxLeft + T, y1 + T - 1);
    m_rcCloseBtn = corners(x2 + 1 - T, y1, x2, y1 + T - 1);
    m_rcLeft = corners(x1, y1 + e, x1 + e - 1, y2 - e);
    m_rcLeftTop = corners(x1, y1, x1 + e - 1, y1 + e - 1);
    m_rcTop = corners(x1 + e, y1, x2 - e, y1 + e - 1);
    // The right handle starts below the title so that it does not compete with the close button;
    // there is no right-top handle for the same corner. In the 400 by 300 example it covers rows
    // 56 to 289.
    const int rightTop = int(y1 + T);
    m_rcRight = corners(x2 + 1 - e, rightTop, x2, rightTop + int(h - e - T) - 1);
    m_rcRightBottom = corners(x2 + 1 - e, y2 + 1 - e, x2, y2);
    m_rcBottom = corners(x1 + e, y2 + 1 - e, x2 - e, y2);
    m_rcLeftBottom = corners(x1, y2 + 1 - e, x1 + e - 1, y2);
}

void CCustomLayerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::TextAntialiasing);
    const bool interactive = data(17).toBool();
    const int sender = data(1).toInt();
    const int layer = data(3).toInt();
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    const QSize canvas = md ? md->GetEffectiveCanvasSize(sender) : QSize();
    m_rcCanvas = QRect(0, 0, canvas.width(), canvas.height());
    const float s = m_fScaling > 0 ? m_fScaling : 1.0f;

    // While monitoring, the selected index is forced to -1, which turns off both the selected look
    // and the see-through look below.
    const int selLayer = (Monitoring() || !md) ? -1 : md->GetCurSelectLayer(sender);
    const bool selected = layer == selLayer && interactive && !m_bPaintDisabled;
    // Transparency comes from slot 13, but layer 0 stays opaque and so do layers of a sender
    // without the even limit. With t = 0.25 the body alpha is 191 and the title alpha 180.
    float t = 0.0f;
    if (g_pFeedstageLogic && g_pFeedstageLogic->IsLayerEvenLimit(sender) && layer > 0)
        t = data(13).toFloat();
    const int a255 = int((1 - t) * 255);
    const int a240 = int((1 - t) * 240);
    // While a layer position is changing, layers with a higher index than the selected one are
    // drawn with a lighter fill, so that what they cover can be seen.
    const bool seeThrough =
        !selected && md && md->IsLayerPosChanging() && selLayer >= 0 && layer > selLayer;

    const int x1 = m_rcLayer.left(), y1 = m_rcLayer.top();
    const int x2 = m_rcLayer.right(), y2 = m_rcLayer.bottom();
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;

    // Body; the part past the canvas's right or bottom edge in red.
    const QPoint topLeft(int(pos().x()), int(pos().y()));
    const QPoint bottomRight(topLeft.x() + x2 - x1, topLeft.y() + y2 - y1);
    // Both sides are inclusive: on a 1920 wide canvas right() is 1919, so a 20 wide layer at x =
    // 1900 still fits and a 21 wide one does not. This test comes first, so an overhanging layer
    // gets the red part whether or not it is selected.
    if (bottomRight.x() > m_rcCanvas.right() || bottomRight.y() > m_rcCanvas.bottom()) {
        const QPolygon canvasPoly(m_rcCanvas);
        const QPolygon layerPoly(QRect(topLeft, bottomRight));
        // The cut is made in canvas coordinates, then shifted back by the item's position because
        // the painter works in item coordinates. For a layer at x = 1900 the canvas edge 1920 ends
        // up at 20.
        const QPolygon inside = canvasPoly.intersected(layerPoly).translated(-topLeft);
        const QPolygon outside = layerPoly.subtracted(canvasPoly).translated(-topLeft);
        const QColor body(62, 63, 103, a255);
        painter->setPen(Pen(body, 0));
        painter->setBrush(body);
        painter->drawPolygon(inside, Qt::OddEvenFill);
        const QColor red(255, 0, 0, a255);
        painter->setPen(Pen(red, 0));
        painter->setBrush(red);
        painter->drawPolygon(outside, Qt::OddEvenFill);
    } else if (selected) {
        const QColor c(62, 63, 103, a255);
        painter->setPen(Pen(c, 0));
        painter->setBrush(c);
        painter->drawRect(m_rcLayer);
    } else if (seeThrough) {
        painter->setPen(Pen(QColor(45, 47, 83, int((1 - t) * 0.8 * 255)), 0));
        painter->setBrush(QColor(45, 47, 83, int((1 - t) * 0.5 * 255)));
        painter->drawRect(m_rcLayer);
    } else {
        const QColor c(45, 47, 83, a255);
        painter->setPen(Pen(c, 0));
        painter->setBrush(c);
        painter->drawRect(m_rcLayer);
    }

    // Title bar, texts and buttons.
    if (float(h) >= 28.0f / s && float(w) >= 56.0f / s) {
        if (selected) {
            const QColor c(106, 107, 163, a240);
            painter->setPen(Pen(c, 0));
            painter->setBrush(c);
        } else if (seeThrough) {
            painter->setPen(Pen(QColor(66, 68, 111, int((1 - t) * 0.8 * 240)), 0));
            painter->setBrush(QColor(66, 68, 111, a240));
        } else {
            const QColor c(66, 68, 111, a240);
            painter->setPen(Pen(c, 0));
            painter->setBrush(c);
        }
        painter->drawRect(m_rcTitle);

        const int m = Round(5.0 / s);
        painter->setPen(Pen(QColor(255, 255, 255, 255), Round(1.0 / s)));
        QFont font(GetFontFamily());
        const int pt = Round(10.0 / s);
        // The size is divided by the scale to stay readable on screen: 20 points at scale 0.5. The
        // floor of 3 keeps it positive at large scales, since a font size must be above 0.
        font.setPointSize(pt > 2 ? pt : 3);
        font.setWeight(qBound(0, Round(2.0 / s), 99));
        font.setItalic(false);
        painter->setFont(font);
        SSignalPosInfo sig{};
        sig.slotNum = data(5).toInt();
        sig.boardType = data(6).toInt();
        sig.boardIndex = 0;
        sig.sourceType = data(4).toInt();
        sig.sourceIndex = data(7).toInt();
        QString name =
            g_pFeedstageLogic ? g_pFeedstageLogic->GetInputSignalTypeString(sender, sig, true) : "";
        if (m_bShowLowDelay && md && md->IsShowLowDelayEnable(sender, layer))
            name = QCoreApplication::translate("CCustomLayerItem", "%1(已开启低延迟)").arg(name);
        // Leaves out the two buttons and a margin on each side. A 400 wide layer at scale 0.5
        // keeps 400 - 112 - 20 = 268; a layer barely wide enough for the title goes negative and
        // shows no name.
        const int nameWidth = int(w - 56.0 / s - 2 * m);
        if (nameWidth >= 0)
            painter->drawText(QRect(m, m, nameWidth, int(28.0 / s - 2 * m)),
                              Qt::AlignLeft | Qt::AlignVCenter, name);
        const QString info =
            QCoreApplication::translate("CCustomLayerItem", "窗口%1\n位置:(%2,%3)\n大小:(%4,%5)")
                .arg(layer + 1)
                .arg(int(pos().x()))
                .arg(int(this->pos().y()))
                .arg(w)
                .arg(h);
        painter->drawText(QRect(m, int(m + 28.0 / s), w - 2 * m, int(h - 28.0 / s - 2 * m)),
                          Qt::AlignLeft | Qt::AlignTop, info);
        if (interactive) {
            // A sender with fixed layer positions gets no maximise or lock icon, only the close
            // button. Otherwise the lock takes precedence over the restore icon, and the hover
            // colour goes first so the icon stays on top of it.
            if (!(g_pSenderLogic && g_pSenderLogic->IsLayerFixedPosition(sender))) {
                if (m_bHoverMax) {
                    const QColor c(38, 124, 194, 240);
                    painter->setPen(Pen(c, Round(1.0 / s)));
                    painter->setBrush(c);
                    painter->drawRect(m_rcMaxBtn);
                }
                DrawSvg(painter,
                        data(10).toBool() ? ":/Feedstage/Locked/Normal.svg"
                        : m_bIsMax        ? ":/Feedstage/Restore/Normal.svg"
                                          : ":/Feedstage/Max/Normal.svg",
                        m_rcMaxBtn);
            }
            if (m_bHoverClose) {
                const QColor c(212, 64, 39, 240);
                painter->setPen(Pen(c, Round(1.0 / s)));
                painter->setBrush(c);
                painter->drawRect(m_rcCloseBtn);
            }
            DrawSvg(painter, ":/Feedstage/Close/Normal.svg", m_rcCloseBtn);
            m_bButtonsShown = true;
        }
    } else {
        m_bButtonsShown = false;
    }

    // Outline last.
    painter->setBrush(Qt::NoBrush);
    // Slot 9 replaces the edge handles with three corner squares, the same three corners
    // hoverMoveEvent offers. The right-top corner has none because the close button sits there.
    if (data(9).toBool()) {
        QPen dashed = Pen(Qt::white, 0);
        dashed.setStyle(Qt::DashLine);
        painter->setPen(dashed);
        painter->drawRect(m_rcLayer);
        painter->setPen(Pen(Qt::white, 0));
        painter->setBrush(Qt::white);
        painter->drawRect(m_rcLeftTop);
        painter->drawRect(m_rcLeftBottom);
        painter->drawRect(m_rcRightBottom);
    } else if (selected) {
        QPen dotted = Pen(Qt::white, 0);
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->drawRect(m_rcLayer);
    } else {
        painter->setPen(Pen(QColor(48, 48, 160, 255), 0));
        painter->drawRect(m_rcLayer);
    }
}

// Tests run from the weakest zone to the strongest and each hit overwrites d: body, title, edges,
// corners, maximise, close. At (200, 5) on the 400 by 300 layer at scale 0.5, the body, the title
// and then the top edge match, so the result is eod_Top. Reordering the tests changes which handle
// wins.
void CCustomLayerItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    const bool L = data(10).toBool() || Monitoring();
    const bool FLT = data(11).toBool();
    const bool FP = data(12).toBool();
    const bool KAR = data(9).toBool();
    m_ptHover = event->pos();
    const QPoint p(int(m_ptHover.x()), int(m_ptHover.y()));
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    EOpDirection d = eod_inValid;
    bool hoverMax = false, hoverClose = false;
    if (m_rcLayer.adjusted(1, 1, -1, -1).contains(p) && !L && !FP && !FLT) d = eod_Inside;
    if (m_rcTitle.contains(p) && !L && !FP) d = eod_InsideMax;
    // The edges need a layer that is not locked, monitored, fixed by slot 12, maximised or under
    // slot 9. Slot 11 blocks only what would move the left or top side, so right, bottom and the
    // right-bottom corner stay usable.
    if (m_rcLeft.contains(p) && !(L || FP || FLT || m_bIsMax || KAR))
        d = eod_Left;
    else if (m_rcRight.contains(p) && !(L || FP || m_bIsMax || KAR))
        d = eod_Right;
    else if (m_rcTop.contains(p) && !(L || FP || FLT || m_bIsMax || KAR))
        d = eod_Top;
    else if (m_rcBottom.contains(p) && !(L || FP || m_bIsMax || KAR))
        d = eod_Bottom;
    if (m_rcLeftTop.contains(p) && !(L || FP || FLT || m_bIsMax))
        d = eod_LeftTop;
    else if (m_rcLeftBottom.contains(p) && !(L || FP || FLT || m_bIsMax))
        d = eod_LeftBottom;
    else if (m_rcRightBottom.contains(p) && !(L || FP || m_bIsMax))
        d = eod_RightBottom;
    // On a locked layer or while monitoring, the same button means eod_lock instead of eod_max.
    // Slot 12 disables it entirely.
    if (m_rcMaxBtn.contains(p) && m_bButtonsShown && !FP) {
        d = L ? eod_lock : eod_max;
        hoverMax = true;
    }
    // Has no lock test: a locked layer can still be closed.
    if (m_rcCloseBtn.contains(p) && m_bButtonsShown) {
        d = eod_close;
        hoverMax = false;
        hoverClose = true;
    }
    if (md) md->SetSignalOpType(d);

    bool adding = false;
    bool hori = false;
    if (md) adding = md->IsAddNewSplitLine(hori);
    Qt::CursorShape cursor = Qt::ArrowCursor;
    // While a split line is being added the arrow stays, although the operation has already been
    // published above. The title's eod_InsideMax also falls to the default arrow.
    if (!adding && !Monitoring()) {
        switch (d) {
            case eod_Left:
            case eod_Right:
                cursor = Qt::SizeHorCursor;
                break;
            case eod_Top:
            case eod_Bottom:
                cursor = Qt::SizeVerCursor;
                break;
            case eod_Inside:
                cursor = Qt::SizeAllCursor;
                break;
            case eod_LeftTop:
            case eod_RightBottom:
                cursor = Qt::SizeFDiagCursor;
                break;
            case eod_LeftBottom:
                cursor = Qt::SizeBDiagCursor;
                break;
            default:
                break;
        }
    }
    setCursor(cursor);
    // Mouse moves come often, so a repaint is asked for only when a button highlight changes.
    if (hoverMax != m_bHoverMax || hoverClose != m_bHoverClose) {
        m_bHoverMax = hoverMax;
        m_bHoverClose = hoverClose;
        update();
    }
}

// Publishes eod_OutSide, which differs from the eod_inValid that hovering reports when the pointer
// is on the item but in no usable zone.
void CCustomLayerItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    const bool was = m_bHoverMax || m_bHoverClose;
    m_bHoverMax = m_bHoverClose = false;
    if (was) setCursor(Qt::ArrowCursor);
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetSignalOpType(eod_OutSide);
    update();
}

void CCustomLayerItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsRectItem::mousePressEvent(event);
}

// The module data changes first and the item then takes its rectangle from there, so the two agree
// and no geometry is computed here. The -1 keeps the current scale. Without module data only the
// flag changes.
void CCustomLayerItem::Replace(bool isMax) {
    m_bIsMax = isMax;
    const int sender = data(1).toInt(), layer = data(3).toInt();
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    md->SetLayerToMax(sender, layer, isMax);
    const SLocalLayerInfo r = md->GetLocalLayerInfo(sender, layer);
    SetShowRect(r.Rect(), -1);
    md->AddInnerRefresh(0xA0);
    md->FinishOperation(sender, 0x100, false, 0, true);
    update();
}

void CCustomLayerItem::SetToMax() {
    Replace(true);
    // update() covers just this item; the first view is repainted whole as well.
    if (scene() && !scene()->views().isEmpty()) scene()->views().first()->viewport()->update();
}

void CCustomLayerItem::SetToRestoreDown() {
    Replace(false);
}

// Slot 10 is the item's own copy of the lock, read by paint for the icon and by hovering for the
// zones. It is flipped together with the module data so both hold the same value.
void CCustomLayerItem::SetToLockUnLock() {
    const bool locked = !data(10).toBool();
    setData(10, locked);
    if (CModuleDataFeedstage* md = g_pModuleDataFeedstage) {
        const int sender = data(1).toInt();
        md->SetLayerToLocked(sender, data(3).toInt(), locked);
        md->AddInnerRefresh(0xA0);
        md->FinishOperation(sender, 0x100, false, 0, true);
    }
    update();
}
