/*
 * Paints a ruler into an off-screen pixmap and lets its line marks be selected and dragged.
 * RefreshWindow takes selection, zoom and scroll from the shared data, then DrawScale rebuilds the
 * ticks, the marks and their click areas; paintEvent only copies the pixmap. A press searches
 * those click areas, moves change just the selected position, and the release signals which line
 * is to be moved. The line list and its visibility must be set before a redraw to show up in it.
 */
#include "FeedstageScaleDlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "RuntimeData.h"

using namespace feedstage;

namespace {
const QColor kFill(40, 40, 40);

CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}

int CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

void DrawSvg(QPainter& p, const QString& file, const QRectF& r) {
    QSvgRenderer svg(file);
    if (svg.isValid()) svg.render(&p, r);
}
}  // namespace

CFeedstageScaleDlg::CFeedstageScaleDlg(QWidget* parent) : QWidget(parent) {
    setStyleSheet("background-color:rgb(17,17,17); color:white");
    m_pPixmap = new QPixmap(qMax(1, width()), qMax(1, height()));
    m_pPixmap->fill(kFill);
    m_rcDraw = QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    if (CDesignBackground* bg = Background()) m_fScaling = bg->GetViewScaling(nullptr);
}

CFeedstageScaleDlg::~CFeedstageScaleDlg() {
    delete m_pPixmap;
}

void CFeedstageScaleDlg::SetVertical(bool vertical) {
    m_bVertical = vertical;
    RefreshWindow();
}

void CFeedstageScaleDlg::RefreshWindow() {
    // -1 means no selection. The data holds one selection for both rulers, so a ruler adopts it
    // only when the line kind is its own.
    m_nSelectPos = -1;
    bool hori = false;
    int pos = -1;
    if (g_pModuleDataFeedstage &&
        g_pModuleDataFeedstage->GetSelectSplitLine(CurSender(), 0, hori, pos) &&
        hori == m_bVertical)
        m_nSelectPos = pos;
    if (CDesignBackground* bg = Background()) {
        m_fScaling = bg->GetViewScaling(nullptr);
        m_ptViewStart = bg->GetViewStartPt(nullptr);
    }
    DrawScale();
}

// Steps run 1, 2, 5, 10, 20, 50 and so on: a leading digit of 2 is multiplied by 2.5, the others
// by 2. At scale 0.5 with minSpace 6, step 10 gives 5 pixels and is too tight, so 20 with 10
// pixels is returned. The small tolerance lets a spacing that rounding leaves just under minSpace
// pass, and the cap on step ends the loop for tiny scales before int overflows.
int CFeedstageScaleDlg::TickStep(float scale, int minSpace) {
    const double limit = minSpace - 0.00001;
    if (scale >= limit) return 1;
    int step = 1;
    while (double(scale) * step < limit && step < (1 << 28)) {
        int lead = step;
        while (lead >= 10) lead /= 10;
        step = lead == 2 ? step * 5 / 2 : step * 2;
    }
    return step;
}

// Canvas position 200 at scale 0.5, scrolled by 30 with no edge offset, lands on pixel 70.
int CFeedstageScaleDlg::ScreenPos(int canvasPos) const {
    const float o = m_bVertical ? m_ptViewStart.y() : m_ptViewStart.x();
    return static_cast<int>(canvasPos * m_fScaling + m_nLeftTopEdge - o);
}

void CFeedstageScaleDlg::DrawScale() {
    m_pPixmap->fill(kFill);
    const bool v = m_bVertical;
    const int T = v ? m_rcDraw.width() : m_rcDraw.height();
    const int L = (v ? m_rcDraw.height() : m_rcDraw.width()) - m_nLeftTopEdge;
    const float s = m_fScaling > 0 ? m_fScaling : 1.0f;
    const int e = m_nLeftTopEdge;
    const float o = v ? m_ptViewStart.y() : m_ptViewStart.x();
    const int step = TickStep(s, m_nMinScaleSpace);

    QPainter p(m_pPixmap);
    p.setPen(QPen(m_colorScale, 1));
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    // Index of the last tick, counted from canvas 0 and not from the first visible tick, so the
    // scrolled-off length o / s is added. Ticks before the edge are skipped in the loop, which
    // keeps labels on multiples of ten steps at any scroll position.
    const int N = static_cast<int>((static_cast<int>(L / s) + o / s) / step);
    for (int n = 0; n <= N; ++n) {
        const int value = n * step;
        const int pos = static_cast<int>(value * s + e - o);
        if (pos < e) continue;
        // In a strip 14 pixels thick, ordinary ticks start at 10, every fifth at 9 and every tenth
        // at 0, the last kind with a label.
        int from = 3 * T / 4;
        if (n % 10 == 0)
            from = 0;
        else if (n % 5 == 0)
            from = 2 * T / 3;
        if (v)
            p.drawLine(T, pos, from, pos);
        else
            p.drawLine(pos, T, pos, from);
        if (n % 10 != 0) continue;
        const QString label = QString("%1").arg(value);
        if (v) {
            p.save();
            p.translate(T / 5 - 1, pos + 4);
            p.rotate(90);
            p.drawText(0, 0, label);
            p.restore();
        } else {
            p.drawText(QRect(QPoint(pos + 4, -2), QPoint(pos + 4 + static_cast<int>(s * 10 * step),
                                                         static_cast<int>(0.8 * T))),
                       Qt::AlignLeft, label);
        }
    }
    if (v)
        p.drawLine(T - 1, e, T - 1, L);
    else
        p.drawLine(e, T - 1, L + e, T - 1);

    // Click areas are rebuilt in the order of m_listSplitLinePos, because mousePressEvent uses one
    // index for both lists. QRect corners are inclusive, so c - 5 to c + 4 spans 10 pixels. With
    // the lines hidden the list stays empty.
    m_listSplitLineRect.clear();
    if (m_bShowSplitLine) {
        for (int q : m_listSplitLinePos) {
            const int c = ScreenPos(q);
            const QRect hit = v ? QRect(QPoint(0, c - 5), QPoint(13, c + 4))
                                : QRect(QPoint(c - 5, 0), QPoint(c + 4, 13));
            DrawSvg(p, v ? ":/Feedstage/ArrowRight/Normal.svg" : ":/Feedstage/ArrowDown/Normal.svg",
                    hit);
            m_listSplitLineRect << hit;
        }
        // The pressed arrow is drawn last, at the selected position and not at a list entry, so it
        // can follow a drag while the normal arrow still marks the line's listed place.
        if (m_nSelectPos >= 0) {
            const int c = ScreenPos(m_nSelectPos);
            DrawSvg(p,
                    v ? ":/Feedstage/ArrowRight/Pressed.svg" : ":/Feedstage/ArrowDown/Pressed.svg",
                    v ? QRectF(0, c - 5, 14, 10) : QRectF(c - 5, 0, 10, 14));
        }
    }
    p.end();
    update();
}

void CFeedstageScaleDlg::resizeEvent(QResizeEvent* event) {
    // The strip has a fixed length whatever the widget's size, so once the buffer is large enough
    // further resizes keep it. A replaced buffer holds only the fill colour until DrawScale runs
    // again.
    m_rcDraw = m_bVertical ? QRect(QPoint(0, 0), QPoint(13, 16383))
                           : QRect(QPoint(0, 0), QPoint(32767, 13));
    if (m_pPixmap->height() <= m_rcDraw.bottom() || m_pPixmap->width() < m_rcDraw.right() + 1) {
        auto* buffer = new QPixmap(m_rcDraw.size());
        buffer->fill(kFill);
        delete m_pPixmap;
        m_pPixmap = buffer;
    }
    QWidget::resizeEvent(event);
}

void CFeedstageScaleDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(0, 0, *m_pPixmap);
}

void CFeedstageScaleDlg::mousePressEvent(QMouseEvent* event) {
    if (!m_bShowSplitLine) return;
    const QPoint pt = event->pos();
    const int sender = CurSender();
    int hit = -1;
    for (int i = 0; i < m_listSplitLineRect.size() && i < m_listSplitLinePos.size(); ++i)
        if (m_listSplitLineRect[i].contains(pt)) {
            hit = i;
            break;
        }
    if (event->button() == Qt::RightButton) {
        m_nSelectPos = -1;
        if (hit < 0) {
            emit SplitLineSelect(sender, m_bVertical, -1);
            return;
        }
        m_nSelectPos = m_listSplitLinePos[hit];
        // The selection is stored and drawn before the menu signal, so the clicked mark is already
        // highlighted when the menu opens. That signal carries the list index, while
        // SplitLineSelect carries a canvas position.
        if (g_pModuleDataFeedstage)
            g_pModuleDataFeedstage->SetSelectSplitLine(sender, 0, m_bVertical, m_nSelectPos);
        DrawScale();
        HostRefresh(0x4000);
        emit OpenSplitLineRightMenu(mapToGlobal(pt), m_bVertical, hit);
    } else if (event->button() == Qt::LeftButton) {
        m_nPressIndex = m_nPressPos = m_nSelectPos = -1;
        m_ptPress = QPoint(0, 0);
        if (hit >= 0) {
            m_nPressIndex = hit;
            m_nPressPos = m_nSelectPos = m_listSplitLinePos[hit];
            m_ptPress = pt;
            setCursor(m_bVertical ? Qt::SizeVerCursor : Qt::SizeHorCursor);
        }
        emit SplitLineSelect(sender, m_bVertical, hit >= 0 ? m_nSelectPos : -1);
    }
}

void CFeedstageScaleDlg::mouseMoveEvent(QMouseEvent* event) {
    if (m_nSelectPos == -1 || !m_bShowSplitLine) return;
    const int sender = CurSender();
    const QSize canvas =
        g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetEffectiveCanvasSize(sender) : QSize();
    if (!canvas.isValid()) return;
    float s = m_fScaling;
    if (CDesignBackground* bg = Background()) s = bg->GetViewScaling(nullptr);
    if (s <= 0) s = 1.0f;
    const int delta =
        m_bVertical ? event->pos().y() - m_ptPress.y() : event->pos().x() - m_ptPress.x();
    const int bound = m_bVertical ? canvas.height() : canvas.width();
    // The position is computed from the press point, so rounding does not build up over many
    // moves. A line pressed at 200 and dragged 30 pixels at scale 0.5 goes to 260. The bound is
    // inclusive, so a line can lie on the canvas's far edge.
    m_nSelectPos = qBound(0, static_cast<int>(delta / s + m_nPressPos), bound);
    emit SplitLineSelect(sender, m_bVertical, m_nSelectPos);
    DrawScale();
}

void CFeedstageScaleDlg::mouseReleaseEvent(QMouseEvent*) {
    setCursor(Qt::ArrowCursor);
    if (m_bShowSplitLine) emit MoveSplitLine(m_nPressIndex);
}
