/*
 * Draws the links between neighbouring receiving cards along the path in the shared SShowLineInfo
 * record. DrawLine and ClearPainter only set a flag and ask for a repaint; paintEvent then reads
 * the record, takes the card count from the project and gets the broken links from BreakPositions
 * and the arrow strokes from ArrowEnds. Card centres come from the module in screen coordinates,
 * so they must be stored there before painting.
 */
#include "RcvLineWidget.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "LineWidget.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "TileSet.h"

using namespace monitoring;

namespace {
constexpr double kCos30 = 0.8660254082502548;
constexpr double kSin30 = 0.49999999226497954;
constexpr int kArrowLength = 10;

// Both 0 and 0xFFFF count as no break, so the value 0x0003FFFF yields link 3 alone.
bool IsBreak(uint32_t half) {
    return half >= 1 && half <= 0xFFFE;
}
}  // namespace

CRcvLineWidget::CRcvLineWidget(QWidget* parent) : QWidget(parent) {
    // Mouse events pass to the widgets below, so the overlay does not interrupt the hovering that
    // makes it visible.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CRcvLineWidget::DrawLine() {
    m_bDraw = true;
    update();
}

void CRcvLineWidget::ClearPainter() {
    m_bDraw = false;
    update();
}

QList<int> CRcvLineWidget::BreakPositions(int n) {
    QList<int> out;
    if (!g_pMonitorData || !g_pRuntimeData) return out;
    const SShowLineInfo r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    CMonitorDetectData detect;
    CMonitorWarningData warnings;
    g_pMonitorData->GetDetectData(detect);
    g_pMonitorData->GetWarningData(warnings);
    const uint32_t a = g_pRuntimeData->GetSenderIDbyIndex(r.srcSenderIndex, detect.IsStarLink());
    if (r.dstSenderIndex == -1) {
        const int d = detect.GetRcvDataCount(a, r.srcPortIndex);
        // The link after the last counted card is the broken one: n = 5 and d = 3 give link 3,
        // between cards 2 and 3. A d of 0 gives 0, which paintEvent does not draw because its
        // links start at 1.
        if (d < n) out << d;
        return out;
    }
    const uint32_t w = warnings.GetLoopbackErrorInfo(a, r.srcPortIndex);
    if (w == CMonitorWarningData::kNoLoopbackError) return out;
    // With a destination, up to two breaks are packed into one value, one in each half: 0x00020004
    // gives links 2 and 4.
    if (IsBreak(w >> 16)) out << int(w >> 16);
    if (IsBreak(w & 0xFFFF)) out << int(w & 0xFFFF);
    return out;
}

QPair<QPoint, QPoint> CRcvLineWidget::ArrowEnds(const QPoint& a, const QPoint& m) {
    const double vx = a.x() - m.x(), vy = a.y() - m.y();
    const double len = std::hypot(vx, vy);
    QPoint ends[2];
    // The vector from m back to a is turned 30 degrees to either side and cut to length 10, so the
    // tip at m points to the next card. For a = (0, 0) and m = (50, 0) the ends are (41, -4) and
    // (41, 4), since int() drops the fraction.
    for (int i = 0; i < 2; ++i) {
        const double sn = i == 0 ? kSin30 : -kSin30;
        const double rx = vx * kCos30 - vy * sn;
        const double ry = vx * sn + vy * kCos30;
        // Equal points have length 0; k = 0 then puts both ends on m instead of dividing by zero.
        const double k = len > 0 ? kArrowLength / len : 0;
        ends[i] = QPoint(int(m.x() + rx * k), int(m.y() + ry * k));
    }
    return qMakePair(ends[0], ends[1]);
}

void CRcvLineWidget::paintEvent(QPaintEvent*) {
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    const SShowLineInfo r = module->GetShowLineInfo();
    if (!m_bDraw || !r.bShowLine || !g_pProjectData) return;
    const CSender* s = g_pProjectData->GetSender(r.srcSenderIndex);
    const CPort* port = s ? s->GetPort(r.srcPortIndex) : nullptr;
    if (!port) return;
    const int n = port->m_portProject.GetTileSet()->GetRcvCount();
    const QList<int> breaks = BreakPositions(n);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int k = 1; k < n; ++k) {
        QPoint ga, gb;
        // A card whose centre is not known has no segment to draw.
        if (!module->GetPortRcvPos(r.srcPortIndex, k - 1, ga) ||
            !module->GetPortRcvPos(r.srcPortIndex, k, gb))
            continue;
        const QPoint a = mapFromGlobal(ga), b = mapFromGlobal(gb);
        painter.setPen(CLineWidget::CablePen());
        painter.drawLine(a, b);
        const QPoint mid((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
        if (breaks.contains(k)) {
            CLineWidget::DrawBreakMark(painter, mid);
            continue;
        }
        // On a segment under 10 pixels the arrow strokes would be longer than the segment itself,
        // so it stays a plain line.
        if (std::hypot(double(b.x() - a.x()), double(b.y() - a.y())) < 10) continue;
        const auto ends = ArrowEnds(a, mid);
        painter.setPen(CLineWidget::CablePen());
        painter.drawPolyline(QPolygon(QVector<QPoint>{mid, ends.first}));
        painter.drawPolyline(QPolygon(QVector<QPoint>{mid, ends.second}));
    }
}
