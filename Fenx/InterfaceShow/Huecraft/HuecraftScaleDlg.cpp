/*
 * Renders a ruler into a pixmap that painting then merely copies to the widget. A refresh fetches
 * zoom and scroll start from the design background, picks the tick spacing and redraws the strip.
 * Orientation and edge offset are plain state, so they have to be set before the resize and
 * refresh that use them. Without a design background the last zoom and start stay in force.
 */
#include "HuecraftScaleDlg.h"

#include <QPainter>
#include <QPixmap>

#include "DesignBackground.h"
#include "HuecraftGlobal.h"
#include "RuntimeData.h"

using namespace huecraft;

namespace {
const QColor kBackground(40, 40, 40);
constexpr float kTol = 1e-5f;

CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}
}  // namespace

CHuecraftScaleDlg::CHuecraftScaleDlg(QWidget* parent) : QWidget(parent) {
    setStyleSheet("background-color:rgb(17,17,17); color:white");
    m_pPixmap = new QPixmap(size());
    m_pPixmap->fill(kBackground);
    if (CDesignBackground* bg = Background()) m_fScale = bg->GetViewScaling(nullptr);
    m_rcDraw = rect();
}

CHuecraftScaleDlg::~CHuecraftScaleDlg() {
    delete m_pPixmap;
}

// The tolerance accepts a spacing that rounding leaves just under 6 pixels. At scale 1 the steps 2
// and 5 are too narrow, so 10 is returned; at 0.1 it is 100.
int CHuecraftScaleDlg::TickUnit(float scale) {
    const float need = 6.0f - kTol;
    if (scale >= need) return 1;
    // A zero or broken scale never reaches the spacing: the largest unit.
    if (!(scale > 0.0f)) return 500000000;
    int u = 2;
    while (scale * float(u) < need && u < 500000000) {
        int lead = u;
        while (lead >= 10) lead /= 10;
        // The leading digit picks the factor: 2 becomes 5, while 1 and 5 double, as in 20, 50,
        // 100.
        u = lead == 2 ? u / 2 * 5 : u * 2;
    }
    return u;
}

void CHuecraftScaleDlg::RefreshWindow() {
    if (CDesignBackground* bg = Background()) {
        m_fScale = bg->GetViewScaling(nullptr);
        m_ptStart = bg->GetViewStartPt(nullptr);
    }
    DrawScale(m_bVertical);
}

void CHuecraftScaleDlg::DrawScale(bool vertical) {
    m_pPixmap->fill(kBackground);
    const int T = vertical ? m_rcDraw.width() : m_rcDraw.height();
    const float s = m_fScale;
    const int e = m_nLeftTopEdge;
    const int u = TickUnit(s);
    QPainter painter(m_pPixmap);
    painter.setPen(QPen(m_colorScale, 1));
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const int Lr = (vertical ? m_rcDraw.bottom() - m_rcDraw.top() + 1
                             : m_rcDraw.right() - m_rcDraw.left() + 1) -
                   T - e;
    const int o = vertical ? m_ptStart.y() : m_ptStart.x();
    if (s > 0.0f) {
        // Counts ticks from canvas pixel 0 to the visible end, the scrolled-off part included; an
        // absurdly large count gives -1 and no ticks.
        const float steps = (float(int(float(Lr) / s)) + float(o) / s) / float(u);
        const int N = steps < 2e9f ? int(steps) : -1;
        for (int n = 0; n <= N; ++n) {
            const float v = float(n) * float(u);
            // At scale 1, edge 0 and start 250 the unit is 10, so tick 30 stands for canvas pixel
            // 300 and lands at 50.
            const int p = int(v * s + float(e) - float(o));
            if (p < e) continue;
            int from = 3 * T / 4;
            if (n % 10 == 0) {
                from = 0;
            } else if (n % 5 == 0) {
                from = 2 * T / 3;
            }
            if (vertical) {
                painter.drawLine(from, p, T, p);
            } else {
                painter.drawLine(p, from, p, T);
            }
            if (n % 10 != 0) continue;
            const QString text = QString("%1").arg(qint64(v));
            if (vertical) {
                painter.save();
                painter.translate(2, p + 4);
                painter.rotate(90);
                painter.drawText(0, 0, text);
                painter.restore();
            } else {
                painter.drawText(p + 4, 10, text);
            }
        }
    }
    if (vertical) {
        painter.drawLine(T - 1, e, T - 1, Lr);
    } else {
        painter.drawLine(e, T - 1, e + Lr, T - 1);
    }
    painter.end();
    update();
}

void CHuecraftScaleDlg::resizeEvent(QResizeEvent* event) {
    // The strip's size does not depend on the widget's, so once the pixmap is large enough later
    // resizes keep it. A replaced pixmap stays blank until the next DrawScale.
    m_rcDraw = m_bVertical ? QRect(0, 0, 14, 16384) : QRect(0, 0, 32768, 14);
    if (m_pPixmap->width() < m_rcDraw.width() || m_pPixmap->height() < m_rcDraw.height()) {
        delete m_pPixmap;
        m_pPixmap = new QPixmap(m_rcDraw.size());
        m_pPixmap->fill(kBackground);
    }
    QWidget::resizeEvent(event);
}

void CHuecraftScaleDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, *m_pPixmap);
}
