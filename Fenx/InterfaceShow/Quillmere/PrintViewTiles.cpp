// The print view's drawing of a sender's layout: title band, cabinets,
// chains, region frame and watermark.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QSvgRenderer>
#include <QTextOption>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "CustomFont.h"
#include "PrintView.h"
#include "ProjectData.h"
#include "QuillmereGlobal.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

namespace {
const QColor kMarker(250, 250, 160);
const QColor kConnection(250, 250, 160, 200);
const QColor kUnconnected(180, 180, 190);
const QColor kWaterMark(210, 210, 210, 140);

bool BackView() {
    return quillmere::g_pRuntimeData->IsEnablePrintBack();
}

// Returns null when no sender has this id any more; the callers test for it.
CSender* SenderById(const QUuid& id) {
    CProjectData* project = quillmere::g_pProjectData;
    return project->GetSender(project->GetScIndexByID(id));
}

// Goes by the sender and port stored in the cabinet, which need not be the port DrawTileView is
// drawing: a backup sender shows the cabinets of its source.
CPort* OwnPort(const CTile* tile) {
    CSender* sender = SenderById(tile->GetSenderId());
    return sender ? sender->GetPort(tile->GetPortIndex()) : nullptr;
}

void SetPointSize(QPainter* painter, int size) {
    QFont font = painter->font();
    font.setFamily(GetFontFamily());
    // Tiny cabinets give sizes below one point, which leave the size alone.
    if (size >= 1) font.setPointSize(size);
    painter->setFont(font);
}

// Arrowhead at the midpoint of p and q, its tip pointing towards q.
QPolygonF Arrowhead(QPointF p, QPointF q, double length) {
    const QPointF m = (p + q) / 2;
    // The y difference is taken q minus p and the x difference p minus q, which suits the swapped
    // sine and cosine below. For p = (0, 0), q = (100, 0) and length 14 theta is pi, the tip lies
    // at (50, 0) and the rear corners at about (37.9, -7) and (37.9, 7).
    const double theta = std::atan2(q.y() - p.y(), p.x() - q.x());
    const QPointF b1 = m + length * QPointF(std::sin(theta + M_PI / 3), std::cos(theta + M_PI / 3));
    const QPointF b2 =
        m + length * QPointF(std::sin(theta + 2 * M_PI / 3), std::cos(theta + 2 * M_PI / 3));
    // Halfway between the tip and the middle of the rear edge, which gives the head its notched
    // back.
    const QPointF notch = (m + (b1 + b2) / 2) / 2;
    return QPolygonF({m, b1, notch, b2});
}

// Leaves the painter without a pen and with the marker brush, so code that draws afterwards must
// set its own.
void DrawDot(QPainter* painter, QRectF rect) {
    const int radius = static_cast<int>(std::min(rect.width(), rect.height()) / 12);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(kMarker));
    painter->drawEllipse(rect.center(), radius, radius);
}

// Moves `from` towards `to` by e when they lie further apart than e.
QPointF Towards(QPointF from, QPointF to, double e) {
    // The distance test also keeps coinciding points out of the division.
    const double d = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (d <= e || d <= 0) return from;
    return from + (to - from) * (e / d);
}
}  // namespace

// Draws one sender from back to front: title, then for each port its cabinets and on top of them
// its chain, then the canvas frame and the watermark. Each port sets the brush anew because
// DrawTileLine leaves the marker colour in it.
void CPrintView::DrawTileView(QPainter* painter, QRectF layoutArea, CSender* sender) {
    if (!sender) return;
    float scale = 1.0f;
    QRectF drawArea, source;
    CalcDrawScale(scale, drawArea, source, sender, layoutArea);
    // The band ends 20 above the layout area, so the layout area needs at least 45 free above it.
    DrawProjectName(painter,
                    QRectF(layoutArea.x(), layoutArea.y() - 45, layoutArea.width() - 20, 25));

    const int count = sender->GetPortCount();
    // A sender counts as backup only if none of its ports is an ordinary one; missing ports are
    // passed over.
    bool backupSender = true;
    for (int i = 0; i < count; ++i) {
        const CPort* port = sender->GetPort(i);
        if (port && !port->m_bBackupDest) {
            backupSender = false;
            break;
        }
    }
    // The origin handed to MapRect is the canvas corner when the video area is shown, otherwise
    // the corner of the sender's bound. A backup sender takes the bound of its source, since the
    // source's cabinets are drawn.
    QPoint origin(0, 0);
    if (!quillmere::g_pRuntimeData->IsShowVideoArea()) {
        origin = sender->GetBound().topLeft();
        // A source that no longer exists leaves the sender's own bound.
        const CPort* first = sender->GetPort(0);
        if (backupSender && first) {
            if (CSender* src = SenderById(first->m_backupSrcSenderId))
                origin = src->GetBound().topLeft();
        }
    }

    bool drawn = false;
    for (int i = 0; count > 0 && i < count; ++i) {
        CPort* port = sender->GetPort(i);
        if (!port) continue;
        // Lives for the whole pass, as tiles may point to it until the chain is drawn.
        CTileSet shown;
        CTileSet* tiles = port->m_portProject.GetTileSet();
        if (backupSender) {
            port->GetPortTileSetOrBackupSrc(shown);
            tiles = &shown;
        }
        if (!tiles || tiles->GetCount() == 0) continue;
        painter->setBrush(QBrush(port->m_portColor));
        for (int t = 0; t < tiles->GetCount(); ++t) {
            CTile* tile = tiles->GetTile(t);
            if (!tile) continue;
            DrawTile(painter, tile, scale, origin, drawArea, backupSender);
            drawn = true;
        }
        CTileSet numbered;
        tiles->GetTileSetNumberedNormalization(numbered);
        DrawTileLine(painter, &numbered, scale, origin, drawArea, backupSender);
    }
    if (drawn) {
        // The edges are rounded, and 1 is taken off right and bottom because QRect includes its
        // last pixel. A source of 1920 x 1080 at (0, 0) ends at (1919, 1079), and its width() is
        // 1920 again.
        const int left = static_cast<int>(std::round(source.x()));
        const int top = static_cast<int>(std::round(source.y()));
        const int right = static_cast<int>(std::round(source.x() + source.width())) - 1;
        const int bottom = static_cast<int>(std::round(source.y() + source.height())) - 1;
        DrawCanvas(painter, drawArea, QRect(QPoint(left, top), QPoint(right, bottom)));
    }
    DrawMarkText(painter, drawArea);
}

void CPrintView::DrawProjectName(QPainter* painter, QRectF band) {
    SetPointSize(painter, 12);
    const QString name = quillmere::g_pProjectData->GetCurProjectName();
    QString text = name.isEmpty() ? QString("New") : QFileInfo(name).completeBaseName();
    const bool back = BackView();
    if (back) text += tr("————背视图");
    const int a = painter->fontMetrics().horizontalAdvance(text);
    const int w = static_cast<int>(band.width());
    // The underline covers at least half the band and at most all of it. In a band 600 wide, a
    // text of 100 gets 300, one of 450 gets 450 and one of 900 gets 600.
    const int u = std::max(w / 2, std::min(a, w));
    const double start = back ? band.x() + band.width() - u : band.x();
    const double end = back ? band.x() + band.width() : band.x() + u;
    painter->setPen(Qt::black);
    painter->drawText(
        QRect(static_cast<int>(start), static_cast<int>(band.y() + band.height() - 24),
              static_cast<int>(end - start), 24),
        back ? Qt::AlignRight : Qt::AlignLeft, text);
    const double y = band.y() + band.height();
    // The line is black at the side where the text starts and fades to white; in the back view,
    // text and gradient both change sides.
    QLinearGradient gradient(start, y, end, y);
    gradient.setColorAt(0, back ? Qt::white : Qt::black);
    gradient.setColorAt(1, back ? Qt::black : Qt::white);
    painter->setPen(QPen(QBrush(gradient), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QPointF(start, y), QPointF(end, y));
}

// Fills the cabinet with the brush the caller set, then adds the receiver grid and the markers of
// the chain: a numbered circle on the first cabinet, a dot on the last, a small grey number on an
// unconnected one.
void CPrintView::DrawTile(QPainter* painter, CTile* tile, float scale, QPoint origin,
                          QRectF drawArea, bool backupSender) {
    // Kept because the markers change the brush, while the next cabinet of the port needs the port
    // colour again.
    const QBrush found = painter->brush();
    const QRectF r = MapRect(tile->GetBound(), scale, origin, drawArea);
    painter->setPen(m_framePen);
    painter->drawRect(r);
    if (backupSender) {
        QSvgRenderer backup(QString(":/Layout/Backup.svg"));
        backup.render(painter, QRectF(static_cast<int>(r.x() + r.width() - 18),
                                      static_cast<int>(r.y() + 2), 16, 16));
    }
    // The area for the numbered circle: the whole cabinet, or its first receiver when it has
    // several.
    QRectF marker = r;
    const int ci = tile->GetConnectionIndex();
    if (tile->IsMultiRcvTile()) {
        const QSize grid = tile->GetMultiRcvsSize();
        const int c = grid.width();
        const int rows = grid.height();
        painter->setPen(m_gridPen);
        for (int i = 1; i < c; ++i) {
            const double x = r.x() + i * r.width() / c;
            painter->drawLine(QPointF(x, r.y()), QPointF(x, r.y() + r.height()));
        }
        for (int j = 1; j < rows; ++j) {
            const double y = r.y() + j * r.height() / rows;
            painter->drawLine(QPointF(r.x(), y), QPointF(r.x() + r.width(), y));
        }
        // A pen of width 0 is cosmetic, so it stays one device pixel wide under any transform.
        const QPen link(QBrush(kConnection), 0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
        QPen dashed = link;
        dashed.setDashPattern({2, 3});
        const int n = c * rows;
        for (int i = 0; i < n - 1; ++i) {
            const QRectF a = MapRect(tile->GetMultiRcvRect(i), scale, origin, drawArea);
            const QRectF b = MapRect(tile->GetMultiRcvRect(i + 1), scale, origin, drawArea);
            if (i == 0) marker = a;
            QPointF from = a.center();
            // The first link starts at the rim of the numbered circle instead of its centre. The
            // sixth used here must match the radius worked out for the circle further down.
            if (i == 0 && ci == 0)
                from = Towards(a.center(), b.center(),
                               static_cast<int>(std::min(a.width(), a.height()) / 6));
            painter->setPen(dashed);
            painter->drawLine(from, b.center());
            if (tile->IsMultiFixedLine()) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(QBrush(kMarker));
                painter->drawPolygon(Arrowhead(a.center(), b.center(), 14), Qt::OddEvenFill);
                painter->setBrush(Qt::NoBrush);
            }
        }
        const CPort* own = OwnPort(tile);
        // A cabinet alone on its port is both first and last. The branch for index 0 below draws
        // only the circle, so the closing dot is drawn here.
        if (own && own->m_portProject.GetTileSet()->GetCount() == 1) {
            const QRect last = tile->GetMultiRcvRelativeRect(tile->GetMultiRcvsCount() - 1)
                                   .translated(tile->GetX(), tile->GetY());
            DrawDot(painter, MapRect(last, scale, origin, drawArea));
        }
    }
    const QString number = QString::number(tile->GetPortIndex() + 1);
    if (ci == 0) {
        // Serves as radius and as point size: a marker area of 120 x 90 gives a circle of radius
        // 15 with a 15 point number.
        const int e = static_cast<int>(std::min(marker.width(), marker.height()) / 6);
        painter->setPen(QPen(QBrush(kMarker), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(marker.center(), e, e);
        painter->setPen(kMarker);
        SetPointSize(painter, e);
        painter->drawText(marker, Qt::AlignCenter, number);
    } else if (ci > 0) {
        if (const CPort* own = OwnPort(tile)) {
            CTileSet numbered;
            own->m_portProject.GetTileSet()->GetTileSetNumberedNormalization(numbered);
            // The port's set is numbered afresh, and the highest index, count - 1, is the end of
            // the chain.
            if (ci == numbered.GetCount() - 1)
                DrawDot(painter, MapRect(tile->GetMultiRcvRect(tile->GetMultiRcvsCount() - 1),
                                         scale, origin, drawArea));
        }
    } else {
        // A cabinet with a shorter side of 80 gives a 10 point number in a box of 16, placed 5
        // from the right edge and 8 from the bottom.
        const int p = static_cast<int>(std::min(r.width(), r.height()) * 0.125);
        const int q = p + 6;
        painter->setPen(kUnconnected);
        SetPointSize(painter, p);
        painter->drawText(QRectF(r.x() + r.width() - q - 5, r.y() + r.height() - q - 8, q, q),
                          number, QTextOption());
    }
    painter->setBrush(found);
}

// Links each cabinet to the next in the numbered set, from the last receiver of one to the first
// receiver of the other. On a backup sender the direction is reversed, so the arrows run from the
// end of the chain to its start.
void CPrintView::DrawTileLine(QPainter* painter, CTileSet* numbered, float scale, QPoint origin,
                              QRectF drawArea, bool backupSender) {
    if (!numbered || numbered->GetCount() < 2) return;
    painter->setBrush(QBrush(kMarker));
    painter->setPen(kMarker);
    for (int i = 0; i + 1 < numbered->GetCount(); ++i) {
        CTile* a = numbered->GetTile(i);
        CTile* b = numbered->GetTile(i + 1);
        if (!a || !b) continue;
        const QRect ra =
            a->IsMultiRcvTile() ? a->GetMultiRcvRect(a->GetMultiRcvsCount() - 1) : a->GetBound();
        const QRect rb = b->IsMultiRcvTile() ? b->GetMultiRcvRect(0) : b->GetBound();
        const QRectF ma = MapRect(ra, scale, origin, drawArea);
        const QRectF mb = MapRect(rb, scale, origin, drawArea);
        const QRectF p = backupSender ? mb : ma;
        const QRectF q = backupSender ? ma : mb;
        // A tenth of the shortest side, held between 8 and 30: 120 gives 12, 50 gives 8 and 400
        // gives 30.
        const double h =
            std::clamp(std::min({p.width(), p.height(), q.width(), q.height()}) / 10, 8.0, 30.0);
        QPointF from = p.center();
        QPointF to = q.center();
        // Rectangles closer than half an arrowhead on both axes leave no room for one, so only the
        // line is drawn.
        const bool arrow = std::abs(p.x() - q.x()) > h / 2 || std::abs(p.y() - q.y()) > h / 2;
        // Taken before the ends are shortened, so the head sits midway between the two centres.
        const QPolygonF head = Arrowhead(from, to, h);
        // Keeps the line out of the numbered circle on the first cabinet. When reversed, that
        // cabinet is at the end of the line, so the end moves instead. With several receivers the
        // link leaves from the last one and the circle is on the first, so nothing is cut.
        if (i == 0 && !a->IsMultiRcvTile()) {
            const int e = static_cast<int>(std::min(ma.width(), ma.height()) / 6);
            if (backupSender)
                to = Towards(to, from, e);
            else
                from = Towards(from, to, e);
        }
        painter->drawLine(from, to);
        if (arrow) painter->drawPolygon(head, Qt::OddEvenFill);
    }
}

void CPrintView::DrawCanvas(QPainter* painter, QRectF drawArea, QRect source) {
    SetPointSize(painter, 9);
    QPen pen(QBrush(Qt::black), 1, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({4, 3});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(drawArea);
    const int x = static_cast<int>(drawArea.x());
    const int w = static_cast<int>(drawArea.width());
    const QRect above(x, static_cast<int>(drawArea.y() - 16), w, 15);
    const QRect below(x, static_cast<int>(drawArea.y() + drawArea.height()), w, 15);
    const bool back = BackView();
    // The back view is mirrored, so the canvas's left corner appears on the right and the labels
    // change sides with it.
    const Qt::Alignment left = back ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment right = back ? Qt::AlignLeft : Qt::AlignRight;
    painter->drawText(above, left, QString("(%1,%2)").arg(source.left()).arg(source.top()));
    painter->drawText(above, right, QString::number(source.width()));
    painter->drawText(below, left, QString::number(source.height()));
}

void CPrintView::DrawMarkText(QPainter* painter, QRectF drawArea) {
    CRuntimeData* runtime = quillmere::g_pRuntimeData;
    const QString text = runtime->GetWaterMarkContent();
    if (!runtime->IsEnableWaterMark() || text.isEmpty()) return;
    int size = 40;
    int advance = 0;
    // Tries sizes from 40 down until the text is narrower than 850. Size 15 ends the search
    // whatever the width, so a very long text may still be wider.
    for (;; --size) {
        SetPointSize(painter, size);
        advance = painter->fontMetrics().horizontalAdvance(text);
        if (advance < 850 || size == 15) break;
    }
    // Moving to the centre before turning makes the text rotate about the middle of the drawing.
    painter->translate(drawArea.center());
    painter->rotate(-45);
    painter->setPen(kWaterMark);
    // The point is the start of the baseline, so half the advance to the left and half the size
    // down roughly centre the text.
    painter->drawText(QPoint(-advance / 2, size / 2), text);
    // Clears the painter's whole transform, including one set by a caller, which would have to be
    // set again for later drawing.
    painter->resetTransform();
}
