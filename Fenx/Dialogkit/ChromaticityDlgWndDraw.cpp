// Painting of the chromaticity chart: the coloured background images and
// the passes drawn over them on every paint.
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "CCT2ColorCoord.h"
#include "CalcChromaRatio.h"
#include "ChromaGamutInterpolation.h"
#include "ChromaticityDlgWnd.h"
#include "CustomFont.h"
#include "Line.h"

namespace {

// Groups must be stored under exactly these keys to take part in the coverage figure and to get
// the fixed legend wording.
constexpr int kScreenKey = 768;  // screen colour space after correction
constexpr int kOutputKey = 512;  // output colour space
// A tenth or later visible group without a colour of its own.
const QColor kFallbackColour(255, 255, 255);
// Qt 5 font weights end at 99; the chart's heavy texts use the heaviest.
constexpr int kHeavyWeight = 99;

QFont TextFont(int pointSize, bool heavy) {
    QFont font(GetFontFamily());
    // Qt rejects point sizes of 0 or less, and a small chart scale divided by 40 or 50 truncates
    // to 0. Callers lay out text from the pointSize of the returned font, so they see the raised
    // value.
    font.setPointSize(std::max(1, pointSize));
    if (heavy) font.setWeight(kHeavyWeight);
    return font;
}

// The legend text of a group; measure gives the wording the legend's width
// is taken from.
QString NoteText(int key, const QString& note, int ratio, bool measure) {
    // The group's own note is kept for ordinary keys; the two colour spaces replace it with
    // translated text, looked up in the translation context of the chart class.
    QString text = note;
    if (key == kScreenKey) {
        text = CChromaticityDlgWnd::tr("屏幕颜色空间（校正后）");
    } else if (key == kOutputKey) {
        text = measure ? CChromaticityDlgWnd::tr("输出色彩空间")
                       : CChromaticityDlgWnd::tr("输出颜色空间");
        // CalcRatio reports -1 when there is no coverage to show, and the name then stands alone.
        // A ratio of 87 appends a comma, 87% and the translated word.
        if (ratio >= 0)
            text =
                QString("%1, %2% %3").arg(text).arg(ratio).arg(CChromaticityDlgWnd::tr("被覆盖"));
    }
    return text;
}

}  // namespace

// Paints one background: the locus is mapped into the bitmap, three of its vertices serve as red,
// green and blue corners, and each pixel inside gets its channels from its distances to the sides
// between those corners. The old image is deleted first, so no caller may still hold it. A size of
// 0 or less leaves the slot without an image but marked as rendered.
void CChromaticityDlgWnd::GetChromaticityBmp(int type) {
    SWndBitmap* slot = nullptr;
    if (type >= 0 && type < 5) {
        slot = &m_slots[type];
    } else if (type == -1) {
        slot = &m_wndBitmap;
        slot->nWidth = m_nWidth;
        slot->nHeight = m_nHeight;
    } else {
        return;
    }
    delete slot->pImage;
    slot->pImage = nullptr;
    const int width = slot->nWidth, height = slot->nHeight;
    if (width <= 0 || height <= 0) {
        slot->bRendered = true;
        return;
    }
    slot->pImage = new QImage(width, height, QImage::Format_ARGB32);
    QImage& image = *slot->pImage;
    // A new QImage has undefined contents, and the loop below writes only the pixels inside the
    // locus.
    image.fill(QColor(0, 0, 0, 0));

    // Bitmap geometry: whole-number margins and scale.
    const int xm = width / 30, ym = height / 30;
    // A 600 by 600 bitmap has margins of 20 and a scale of min(700, 622.2), cut to 622.
    const int scale = static_cast<int>(std::min((width - 2 * xm) / 0.8, (height - 2 * ym) / 0.9));
    const QVector<QPointF>& locus = *m_pInterpolation->GetQPointFData();
    if (locus.isEmpty()) {
        slot->bRendered = true;
        return;
    }
    std::vector<CPointEx<float> > mapped;
    mapped.reserve(locus.size());
    for (const QPointF& v : locus)
        mapped.emplace_back(static_cast<float>(xm + v.x() * scale),
                            static_cast<float>(height - ym - v.y() * scale));
    // The reference white is x = y = 1/3, where all three channels reach 255.
    const CPointEx<float> white(xm + scale / 3.0f, height - ym - scale / 3.0f);
    // Red is the rightmost vertex, green the topmost and blue the one furthest to the lower left,
    // where pixel y minus x is greatest. On a tie the first vertex wins.
    int red = 0, green = 0, blue = 0;
    for (int i = 1; i < static_cast<int>(mapped.size()); ++i) {
        if (mapped[i].m_x > mapped[red].m_x) red = i;
        if (mapped[i].m_y < mapped[green].m_y) green = i;
        if (mapped[i].m_y - mapped[i].m_x > mapped[blue].m_y - mapped[blue].m_x) blue = i;
    }
    const CLine lines[3] = {CLine(mapped[green], mapped[blue]), CLine(mapped[red], mapped[blue]),
                            CLine(mapped[red], mapped[green])};
    float reference[3];
    for (int c = 0; c < 3; ++c) reference[c] = lines[c].Distance2(white);
    float minX = mapped[0].m_x, maxX = minX, minY = mapped[0].m_y, maxY = minY;
    for (const CPointEx<float>& p : mapped) {
        minX = std::min(minX, p.m_x);
        maxX = std::max(maxX, p.m_x);
        minY = std::min(minY, p.m_y);
        maxY = std::max(maxY, p.m_y);
    }
    // The bounds are rounded inwards to whole pixels and clipped to the image, so a left edge at
    // 12.3 starts the scan at column 13 and no write falls outside a row.
    const int x0 = std::max(0, static_cast<int>(std::ceil(minX)));
    const int x1 = std::min(width - 1, static_cast<int>(std::floor(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(minY)));
    const int y1 = std::min(height - 1, static_cast<int>(std::floor(maxY)));
    for (int y = y0; y <= y1; ++y) {
        // The cast relies on Format_ARGB32, which stores each pixel as one QRgb.
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            // Skipped pixels keep the transparent fill, so the background colour shows through
            // them in Draw.
            if (!InLocusPixels(static_cast<float>(x), static_cast<float>(y))) continue;
            const CPointEx<float> p(static_cast<float>(x), static_cast<float>(y));
            int channel[3];
            for (int c = 0; c < 3; ++c) {
                // The locus bulges beyond the triangle of its three corners; past a side, seen
                // from white, the channel opposite that side is off.
                if (!lines[c].IsSameSide(p, white)) {
                    channel[c] = 0;
                    continue;
                }
                // At the reference value or beyond, the channel is full. The square root brightens
                // the slope below it: a quarter of the reference gives 255 * 0.5, cut to 127.
                const float d = lines[c].Distance2(p);
                channel[c] =
                    d > reference[c] ? 255 : static_cast<int>(255 * std::sqrt(d / reference[c]));
            }
            row[x] = qRgba(channel[0], channel[1], channel[2], 255);
        }
    }
    slot->bRendered = true;
}

void CChromaticityDlgWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter);
    painter.end();
}

// Passes run from back to front, each painting over the earlier ones. DrawChromTriangle has to
// come before DrawChromNote, because it stores the palette colours in the groups and the legend
// reads them from there. The frame is drawn last so that nothing covers it.
void CChromaticityDlgWnd::Draw(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.fillRect(m_rcDraw, m_bkColor);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The widget-size image is expensive, so it is rendered in the first paint that needs it and
    // reused while the flag stays cleared.
    if (m_nWndType == -1 && m_bWndBmpPending) {
        GetChromaticityBmp(-1);
        m_bWndBmpPending = false;
    }
    const QImage* background = SlotImage(m_nWndType);
    if (m_rcDraw.width() > 0 && m_rcDraw.height() > 0) {
        // The image is cropped to the widget, not scaled. Where it is smaller, copy fills the rest
        // with transparent pixels and the background colour remains visible.
        if (background != nullptr && !background->isNull())
            painter.drawImage(QPoint(0, 0),
                              background->copy(0, 0, m_rcDraw.width(), m_rcDraw.height()));
    }
    // The default pen is non-cosmetic in Qt 5 already.
    DrawBorder(painter);
    DrawHexCoorDialog(painter);
    DrawTipsString(painter);
    DrawCrossLine(painter);
    DrawCCTLine(painter);
    DrawChromTriangle(painter);
    DrawChromNote(painter);
    painter.setPen(QPen(QColor(0, 0, 0, 255), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_rcDraw);
}

void CChromaticityDlgWnd::DrawBorder(QPainter& painter) {
    painter.setPen(QPen(QColor(200, 200, 200), 2));
    painter.setBrush(Qt::NoBrush);
    // drawPolygon joins the last vertex to the first, which supplies the closing edge; the empty
    // brush keeps the coloured area visible.
    painter.drawPolygon(m_locusPixels.constData(), m_locusPixels.size());
}

// Draws grid lines every 0.1, up to 0.8 in x and 0.9 in y. The pen is set again for each line
// because the label in between changes it.
void CChromaticityDlgWnd::DrawHexCoorDialog(QPainter& painter) {
    const QPen gridPen(QColor(255, 255, 255, m_nGridAlpha), 1);
    const QColor labelColour(255, 255, 255, 120);
    QFont labelFont = painter.font();
    labelFont.setPixelSize(10);
    painter.setFont(labelFont);
    for (int i = 0; i <= 9; ++i) {
        painter.setPen(gridPen);
        painter.drawLine(ToPixel(CPointEx<float>(0, i / 10.0f)),
                         ToPixel(CPointEx<float>(0.8f, i / 10.0f)));
        painter.setPen(labelColour);
        // With height 600, margins of 30 and scale 600, label .3 starts at x = 10 with its
        // baseline at 388, just above its grid line at 390.
        painter.drawText(QPointF(m_fXMargin - m_fScale / 30,
                                 m_nHeight - m_fYMargin - i * m_fScale / 10 - m_fScale / 50 + 10),
                         QString(".%1").arg(i));
    }
    for (int i = 0; i <= 8; ++i) {
        painter.setPen(gridPen);
        painter.drawLine(ToPixel(CPointEx<float>(i / 10.0f, 0)),
                         ToPixel(CPointEx<float>(i / 10.0f, 0.9f)));
        painter.setPen(labelColour);
        painter.drawText(
            QPointF(m_fXMargin + i * m_fScale / 10 - m_fScale / 50, m_nHeight - 0.5 * m_fYMargin),
            QString(".%1").arg(i));
    }
}

// Shows the coordinates of the current group point if there is one, otherwise those under the
// mouse. Nothing is written for a position outside the locus.
void CChromaticityDlgWnd::DrawTipsString(QPainter& painter) {
    CPointEx<float> xy;
    if (m_nCurGroup < 0) {
        xy = ToChroma(QPointF(m_mousePos));
    } else {
        const SChromaGroupInfo* group = m_groups.value(m_nCurGroup, nullptr);
        if (group == nullptr) return;
        xy = group->Point(m_nCurPoint);
    }
    // Negative coordinates are raised to 0 before the test, so the clamped point decides whether
    // the text appears.
    xy.m_x = std::max(0.0f, xy.m_x);
    xy.m_y = std::max(0.0f, xy.m_y);
    if (!InLocus(xy)) return;
    const QFont font = TextFont(static_cast<int>(m_fScale / 40), true);
    const int size = font.pointSize();
    painter.setFont(font);
    painter.setPen(QPen(Qt::yellow, 1));
    // The divisions are on integers: a 600 by 600 chart puts the box at (447, 495). The second
    // line sits two font sizes lower, which clears the box height of 1.5.
    const QRectF box(((m_nWidth - 1) / 4) * 3, ((m_nHeight - 1) / 6) * 5, m_fScale / 5, 1.5 * size);
    painter.drawText(box, Qt::AlignCenter, QString("x : %1").arg(xy.m_x, 0, 'f', 4));
    painter.drawText(box.translated(0, 2 * size), Qt::AlignCenter,
                     QString("y : %1").arg(xy.m_y, 0, 'f', 4));
}

// The cross appears only while the mouse is inside the outline. It follows the mouse, or snaps to
// the current group point when dragging is enabled.
void CChromaticityDlgWnd::DrawCrossLine(QPainter& painter) {
    if (!InLocusPixels(static_cast<float>(m_mousePos.x()), static_cast<float>(m_mousePos.y())))
        return;
    QPointF centre(m_mousePos);
    const SChromaGroupInfo* group =
        m_nCurGroup >= 0 ? m_groups.value(m_nCurGroup, nullptr) : nullptr;
    if (group != nullptr && m_bDraggable) {
        const QPointF p = ToPixel(group->Point(m_nCurPoint));
        // Cut to whole pixels, as the mouse position is, so the lines stay on the same pixel
        // raster in both cases.
        centre = QPointF(static_cast<int>(p.x()), static_cast<int>(p.y()));
    }
    painter.setPen(QPen(QColor(255, 240, 240, 240), 1));
    painter.drawLine(QPointF(0, centre.y()), QPointF(m_nWidth, centre.y()));
    painter.drawLine(QPointF(centre.x(), 0), QPointF(centre.x(), m_nHeight));
}

// Draws the daylight locus from 4000 to 15000 in steps of 10, as 1101 joined points, then marks
// and labels three temperatures on it.
void CChromaticityDlgWnd::DrawCCTLine(QPainter& painter) {
    QPainterPath path;
    for (int t = 4000; t <= 15000; t += 10) {
        QPointF xy;
        m_pCCT->CCTtoColorCoord(static_cast<float>(t), &xy, false);
        const QPointF p =
            ToPixel(CPointEx<float>(static_cast<float>(xy.x()), static_cast<float>(xy.y())));
        if (t == 4000)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    for (int t : {4000, 6500, 12000}) {
        QPointF a, b;
        m_pCCT->CCTtoColorCoord(static_cast<float>(t), &a, false);
        m_pCCT->CCTtoColorCoord(static_cast<float>(t + 10), &b, false);
        const QPointF p = ToPixel(CPointEx<float>(a.x(), a.y()));
        const QPointF q = ToPixel(CPointEx<float>(b.x(), b.y()));
        // The slope below divides by this difference; at equal heights the mark and its label are
        // both left out.
        if (p.y() == q.y()) continue;
        const double s = -(p.x() - q.x()) / (p.y() - q.y());
        const double e = std::sqrt(s * s + 1);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(p, QPointF(p.x() - 5 / (e * e), p.y() - 5 / e));
        DrawCCTLineString(painter, 0, p, t);
    }
}

void CChromaticityDlgWnd::DrawCCTLineString(QPainter& painter, float, QPointF position,
                                            int temperature) {
    const QFont font = TextFont(static_cast<int>(m_fScale / 50), false);
    const int f = font.pointSize();
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The box starts half a font size right of the point and is sized in font units: at scale 600
    // the font is 12, giving an offset of 6 and a box of 48 by 24.
    painter.drawText(QRectF(position.x() + f / 2, position.y(), 4 * f, 2 * f),
                     QString::number(temperature));
}

// Draws the visible groups in ascending key order, so higher keys end up on top. It also writes to
// the groups: the palette colour chosen here is stored for the legend.
void CChromaticityDlgWnd::DrawChromTriangle(QPainter& painter) {
    int palette = 0;
    const float base = m_fScale / 100;
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        SChromaGroupInfo* g = it.value();
        if (!g->bVisible) continue;
        float radius[4];
        for (int i = 0; i < 4; ++i) {
            radius[i] = base;
            // At scale 600 the base radius is 6; the point being dragged grows to 9, and a point
            // that cannot be edited shrinks to 4.8.
            if (m_bPressed && m_bDragging && it.key() == m_nCurGroup && i == m_nCurPoint)
                radius[i] = 1.5f * base;
            if (!g->Editable(i)) radius[i] *= 0.8f;
        }
        QColor colour;
        if (g->bCustomColor) {
            colour = QColor(g->cRed, g->cGreen, g->cBlue);
        } else {
            colour = palette < 9
                         ? QColor(g_colorRed[palette], g_colorGreen[palette], g_colorBlue[palette])
                         : kFallbackColour;
            // DrawChromNote takes its colours from these fields. The custom flag stays false, so
            // the colour is chosen anew on each paint.
            g->cRed = static_cast<uint8_t>(colour.red());
            g->cGreen = static_cast<uint8_t>(colour.green());
            g->cBlue = static_cast<uint8_t>(colour.blue());
        }
        // Groups with a colour of their own also use up a palette entry, so a group's palette
        // colour depends on its place among the visible groups, and hiding an earlier one shifts
        // it.
        ++palette;
        QPen pen(colour);
        pen.setWidthF(g->fLineWidth);
        pen.setStyle(static_cast<Qt::PenStyle>(g->nPenStyle));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPointF p[3];
        for (int i = 0; i < 3; ++i) p[i] = ToPixel(g->Point(i));
        QPointF corner[3] = {p[0], p[1], p[2]};
        // Cyan, magenta and yellow are taken as the midpoints of the triangle's sides, and each
        // corner is the sum of two midpoints minus the third. Midpoints (2, 2), (0, 2) and (2, 0)
        // give the corners (0, 0), (4, 0) and (0, 4). The markers below stay on the stored points.
        if (!g->bRGBMode) {
            corner[0] = p[1] + p[2] - p[0];
            corner[1] = p[0] + p[2] - p[1];
            corner[2] = p[0] + p[1] - p[2];
        }
        for (int i = 0; i < 3; ++i) painter.drawLine(corner[i], corner[(i + 1) % 3]);
        const Qt::GlobalColor rgb[3] = {Qt::red, Qt::green, Qt::blue};
        const Qt::GlobalColor cmy[3] = {Qt::cyan, Qt::magenta, Qt::yellow};
        for (int i = 0; i < 3; ++i) {
            if (!g->Shown(i)) continue;
            const float r = radius[i];
            // The ring tells the user what can be dragged: white for editable points, light grey
            // for fixed ones.
            painter.setPen(QPen(g->Editable(i) ? QColor(Qt::white) : QColor(Qt::lightGray), 2));
            painter.setBrush(QColor(g->bRGBMode ? rgb[i] : cmy[i]));
            painter.drawEllipse(QRect(static_cast<int>(p[i].x() - r),
                                      static_cast<int>(p[i].y() - r), static_cast<int>(2 * r),
                                      static_cast<int>(2 * r)));
        }
        // The white point is a disc in the group's colour with a white ring and a white dot
        // inside. A radius of 6 gives a disc of radius 7 and a dot 5 pixels wide.
        if (g->Shown(3)) {
            const QPointF w = ToPixel(g->Point(3));
            const float r3 = radius[3];
            painter.setPen(QPen(Qt::white, 3));
            painter.setBrush(colour);
            painter.drawEllipse(w, r3 + 1, r3 + 1);
            painter.setPen(QPen(Qt::white, 1));
            painter.setBrush(QColor(Qt::white));
            painter.drawEllipse(QRect(static_cast<int>(w.x() - (r3 - 1) / 2),
                                      static_cast<int>(w.y() - (r3 - 1) / 2),
                                      static_cast<int>(r3 - 1), static_cast<int>(r3 - 1)));
        }
    }
}

// Entries depend on bShowNote and not on bVisible, so a hidden group can still be listed. An empty
// note stays in this list, whereas DrawChromNote gives it no row.
QStringList CChromaticityDlgWnd::LegendTexts() {
    QStringList texts;
    const int ratio = CalcRatio();
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        const SChromaGroupInfo* g = it.value();
        if (!g->bShowNote) continue;
        texts << NoteText(it.key(), g->strNote, ratio, false);
    }
    return texts;
}

// Works in two passes, since the left edge of the legend depends on its widest text: the first
// collects and measures the entries, the second draws them.
void CChromaticityDlgWnd::DrawChromNote(QPainter& painter) {
    const QFont font = TextFont(static_cast<int>(m_fScale / 50), true);
    const QFontMetrics metrics(font);
    const int ratio = CalcRatio();
    struct Entry {
        QString text;
        QColor colour;
    };
    QVector<Entry> entries;
    int widest = 0;
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        const SChromaGroupInfo* g = it.value();
        if (!g->bShowNote) continue;
        const QRect bounds = metrics.boundingRect(NoteText(it.key(), g->strNote, ratio, true));
        // QRect::right is left + width - 1, so the 1 restores the full width.
        widest = std::max(widest, bounds.right() - bounds.left() + 1);
        entries.append(
            {NoteText(it.key(), g->strNote, ratio, false), QColor(g->cRed, g->cGreen, g->cBlue)});
    }
    const float k = m_fLegendScale;
    // Places the widest measured text 10 * k left of the grid's right edge. With margin 30, scale
    // 600, k = 1 and a width of 200, x0 is 280: the line sample spans 265 to 295 and the text 300
    // to 500, with the grid ending at 510.
    const float x0 = m_fXMargin + 0.8f * m_fScale - widest - 30 * k;
    float y = static_cast<float>((height() - 1) / 12);
    painter.setFont(font);
    for (const Entry& e : entries) {
        if (e.text.isEmpty()) continue;
        painter.setPen(QColor(255, 255, 255, 255));
        painter.drawText(QPointF(x0 + 20 * k, y + 5 * k), e.text);
        QPen pen(e.colour, 2);
        // A red value strictly between 0 and 255 gives a dashed sample, whatever the group's pen
        // style: (165, 42, 42) is dashed, (0, 255, 0) solid. Dash lengths count in pen widths, so
        // each dash and gap is 4 pixels.
        if (e.colour.red() != 0 && e.colour.red() != 255) pen.setDashPattern({2, 2});
        painter.setPen(pen);
        painter.drawLine(QPoint(static_cast<int>(x0 - 15 * k), static_cast<int>(y)),
                         QPoint(static_cast<int>(x0 + 15 * k), static_cast<int>(y)));
        // Rows advance by the font size plus a scaled gap: 22 pixels for a 12 point font at k = 1.
        y += font.pointSize() + 10 * k;
    }
}

int CChromaticityDlgWnd::CalcRatio() {
    const SChromaGroupInfo* screen = m_groups.value(kScreenKey, nullptr);
    const SChromaGroupInfo* output = m_groups.value(kOutputKey, nullptr);
    // Both groups must exist and be visible; hiding either one also removes the percentage from
    // the legend.
    if (screen == nullptr || output == nullptr || !screen->bVisible || !output->bVisible) return -1;
    std::vector<CPointEx<float> > g = {screen->Point(0), screen->Point(1), screen->Point(2)};
    // The order of the two triangles matters: the second is the one whose area is divided by, so
    // swapping them would give the share of the screen triangle instead.
    std::vector<CPointEx<float> > h = {output->Point(0), output->Point(1), output->Point(2)};
    // CalcPolygonArea leaves the ratio untouched when the second triangle has no area, so it needs
    // a defined start value.
    float ratio = 0;
    CCalcChromaRatio calc;
    calc.CalcChromaRatio(g, h, ratio);
    // Rounded to the nearest percent: 0.873 becomes 87.
    return static_cast<int>(std::round(ratio * 100));
}
