/*
 * Draws a ruler of ticks and numbers into an off-screen pixmap and copies that pixmap to the
 * widget when it paints. RefreshWindow takes zoom and scroll position from the design background
 * and redraws the pixmap; the setters and a resize only store values or refit it, so a
 * RefreshWindow has to follow before new ticks show. Entering, moving and leaving with the mouse
 * switch, place and hide the guide line kept in the module data, which the seam view is then asked
 * to repaint. A press turns the position on the ruler into a seam line and selects it, or clears
 * the selection when no line is near.
 */
#include "BlendlineScaleDlg.h"

#include <QMouseEvent>
#include <QPainter>

#include "BlendlineDefine.h"
#include "BlendlineGlobal.h"
#include "BlendlineViewDlg.h"
#include "ConfigData.h"
#include "DesignBackground.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "ModuleDataBlendline.h"
#include "RuntimeData.h"

using namespace blendline;

namespace {
const QColor kBack(40, 40, 40);
constexpr int kThickness = 14;
constexpr int kLength = 16384;
constexpr int kWidthLength = 32768;

// Expects a positive value; 200 gives 2, 50 gives 5. TickStep uses it to tell where in the 1, 2, 5
// series a step stands.
int LeadingDigit(int v) {
    while (v >= 10) v /= 10;
    return v;
}

bool InSeamMode() {
    return g_pAdvancedBlendlineLogic && g_pAdvancedBlendlineLogic->IsEnterBlendlineMode();
}
}  // namespace

CBlendlineScaleDlg::CBlendlineScaleDlg(QWidget* parent) : QWidget(parent) {
    setStyleSheet("background-color: rgb(17,17,17); color: white;");
    setMouseTracking(true);
    FitDrawingRect();
}

void CBlendlineScaleDlg::SetVertical(bool vertical) {
    m_bVertical = vertical;
    FitDrawingRect();
}

// Walks up the series until one step covers about 6 screen pixels. At scale 0.25 the steps 1, 2,
// 5, 10 and 20 give at most 5 pixels, so the result is 50 (12.5 pixels); at scale 1 it is 10.
int CBlendlineScaleDlg::TickStep(float scaling) {
    int t = 1;
    // The small tolerance accepts a spacing that rounding left just under 6. The bound on t ends
    // the loop for a zero or negative scale and keeps 5 * t within int.
    while (6 - 0.00001 > t * double(scaling) && t < (1 << 28)) {
        const int lead = LeadingDigit(t);
        t = lead == 2 ? 5 * t / 2 : 2 * t;
    }
    return t;
}

// QRect built from two corners includes both, so 13 means a thickness of 14. The pixmap is
// replaced only when it is too small for the current orientation, which happens after a switch
// between horizontal and vertical but not on an ordinary resize.
void CBlendlineScaleDlg::FitDrawingRect() {
    m_drawRect = m_bVertical ? QRect(QPoint(0, 0), QPoint(13, kLength - 1))
                             : QRect(QPoint(0, 0), QPoint(kWidthLength - 1, 13));
    const bool fits = m_bVertical
                          ? m_pixmap.height() >= kLength && m_pixmap.width() > 13
                          : m_pixmap.height() >= kThickness && m_pixmap.width() > kWidthLength - 1;
    if (!fits) {
        m_pixmap = m_bVertical ? QPixmap(kThickness, kLength) : QPixmap(kWidthLength, kThickness);
        m_pixmap.fill(kBack);
    }
}

void CBlendlineScaleDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitDrawingRect();
}

// Without a design background the last known scale and start point stay in use and the ruler is
// still redrawn.
void CBlendlineScaleDlg::RefreshWindow() {
    if (CDesignBackground* back =
            g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr) {
        m_scaling = back->GetViewScaling(nullptr);
        m_startPt = back->GetViewStartPt(nullptr);
    }
    DrawScale();
}

void CBlendlineScaleDlg::DrawScale() {
    m_pixmap.fill(kBack);
    // A scale of zero or less counts as 1, as the scale is a divisor below.
    const float s = m_scaling > 0 ? m_scaling : 1.0f;
    const int t = TickStep(s);
    const int off = m_startOffset;
    const int W = m_drawRect.width();
    const int H = m_drawRect.height();
    QPainter painter(&m_pixmap);
    QPen pen(m_penColor);
    pen.setWidth(1);
    painter.setPen(pen);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    if (m_bVertical) {
        // Index of the last tick that fits, counted from scene position 0 and not from the visible
        // edge, hence the scroll position is added back in.
        const int count =
            int((float(int(float(H - off - W) / s)) + float(m_startPt.y()) / s) / float(t));
        for (int j = 0; j <= count; ++j) {
            // Scene position t * j is scaled, then shifted by the offset and the scroll. With s =
            // 2, t = 5, no offset and a start of 10, tick 3 lands at 15 * 2 - 10 = 20.
            const int y = int(float(t) * j * s + off - m_startPt.y());
            if (y < off) continue;
            // Every tenth tick spans the full width, every fifth starts at 9 and the others at 10
            // of the 14 pixels.
            const int end = j % 10 == 0 ? 0 : j % 5 == 0 ? 2 * W / 3 : 3 * W / 4;
            painter.drawLine(W, y, end, y);
            if (j % 10 == 0) {
                painter.save();
                // The number is turned to read downwards beside its tick; save and restore keep
                // the rotation away from the next tick's coordinates.
                painter.translate(W / 5 - 1, y + 4);
                painter.rotate(90);
                painter.drawText(0, 0, QString("%1").arg(t * j));
                painter.restore();
            }
        }
        painter.drawLine(W - 1, off, W - 1, H - off - W);
    } else {
        // Same computation along x: with a width of 32768, thickness 14, s = 1, t = 10, no offset
        // and a start of 100, (32754 + 100) / 10 gives 3285 as the last index.
        const int count =
            int((float(int(float(W - off - H) / s)) + float(m_startPt.x()) / s) / float(t));
        for (int j = 0; j <= count; ++j) {
            const int x = int(float(t) * j * s + off - m_startPt.x());
            if (x < off) continue;
            const int end = j % 10 == 0 ? 0 : j % 5 == 0 ? 2 * H / 3 : 3 * H / 4;
            painter.drawLine(x, H, x, end);
            if (j % 10 == 0)
                painter.drawText(
                    QRect(QPoint(x + 4, -2), QPoint(x + 4 + int(10 * t * s), int(0.8 * H))),
                    Qt::AlignLeft, QString("%1").arg(t * j));
        }
        painter.drawLine(off, H - 1, W - H, H - 1);
    }
    painter.end();
    update();
}

void CBlendlineScaleDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_pixmap);
}

void CBlendlineScaleDlg::RepaintView() {
    if (g_pModuleDataBlendline && g_pModuleDataBlendline->m_pViewDlg)
        g_pModuleDataBlendline->m_pViewDlg->update();
}

// Arrives without a pressed button because the constructor turns mouse tracking on. The coordinate
// across the ruler is zeroed, so only the position along it counts.
void CBlendlineScaleDlg::mouseMoveEvent(QMouseEvent* event) {
    CModuleDataBlendline* data = g_pModuleDataBlendline;
    if (data && data->IsShowCrossLine()) {
        QPointF p(qRound(event->localPos().x()), qRound(event->localPos().y()));
        if (m_bVertical)
            p.setX(0);
        else
            p.setY(0);
        data->SetCrossLinePos(p);
        RepaintView();
    }
    QWidget::mouseMoveEvent(event);
}

void CBlendlineScaleDlg::enterEvent(QEvent* event) {
    if (g_pModuleDataBlendline)
        g_pModuleDataBlendline->SetShowCrossLine(InSeamMode() && g_pRuntimeData &&
                                                 g_pRuntimeData->GetSpecialOpType() == eSot_Normal);
    QWidget::enterEvent(event);
}

// The view is repainted after the flag is cleared, otherwise the last guide line would stay on
// screen.
void CBlendlineScaleDlg::leaveEvent(QEvent* event) {
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->SetShowCrossLine(false);
    RepaintView();
    QWidget::leaveEvent(event);
}

void CBlendlineScaleDlg::mousePressEvent(QMouseEvent* event) {
    CModuleDataBlendline* data = g_pModuleDataBlendline;
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!InSeamMode() || !data || !cali || data->IsSelectByReceiver()) return;
    QPoint point(qRound(event->localPos().x()), qRound(event->localPos().y()));
    data->ViewMapToScene(point);
    // Set after the mapping to the scene, so that the lookup receives -1 itself and not a
    // converted value.
    if (m_bVertical)
        point.setX(-1);
    else
        point.setY(-1);
    const float s = m_scaling > 0 ? m_scaling : 1.0f;
    QPoint first, second;
    // The catch distance is 5 screen pixels turned into scene units: 10 at scale 0.5, 2 at scale
    // 2.
    if (cali->GetEdgeLineFromSenderTile(int(5 / s), first, second, point, !m_bVertical, m_bVertical,
                                        false, enBlendlineDlg)) {
        const bool normal = g_pConfigData && g_pConfigData->IsShowNormalBlendline();
        // The vertical ruler picks by y and the horizontal one by x, so the first point's matching
        // coordinate identifies the whole line.
        if (cali->SetWholeLineToSel(!m_bVertical, m_bVertical ? first.y() : first.x(),
                                    enBlendlineDlg, normal))
            data->SetSeamSelLevel(0);
        if (const SBlendlineLine* line = cali->CurLineGetLine())
            g_pAdvancedBlendlineLogic->SetLineDataReadEnable(true, line->start, line->count);
        HostRefresh(0x5800, false, true);
        g_pAdvancedBlendlineLogic->BlendlineFlicker();
        return;
    }
    // A click beside all lines refreshes the host only if the cancel reports true.
    if (cali->CancelAllSel(true)) HostRefresh(0x5800, false, true);
}
