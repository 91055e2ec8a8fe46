/*
 * Paints a receiving card from the values stored under its data keys and turns hovering into a
 * cable path in the shared SShowLineInfo record. CReceiverWidget fills the keys and then updates
 * the item, so paint does not query the monitoring data. HoverMove looks up the backup pair of the
 * card's port, while HoverLeave only hides the path. Neither asks for a redraw of the lines; the
 * view emits ShowLine for that after passing on the mouse move.
 */
#include "ReceiverRectItem.h"

#include <QPainter>
#include <QStringList>
#include <cmath>

#include "CustomFont.h"
#include "ISenderLogic.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"
#include "RuntimeData.h"

using namespace monitoring;

namespace {

QPen DashedPen(const QColor& c) {
    // A cosmetic pen of width 0 stays one pixel wide at any zoom of the view.
    QPen pen(c, 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}
}  // namespace

CReceiverRectItem::CReceiverRectItem(QGraphicsItem* parent) : QGraphicsRectItem(parent) {
    setAcceptHoverEvents(true);
}

QRectF CReceiverRectItem::boundingRect() const {
    // The extra unit on each side keeps the outline and edge lines inside the area the scene
    // repaints; without it traces of them could remain.
    return QGraphicsRectItem::boundingRect().adjusted(-1, -1, 1, 1);
}

int CReceiverRectItem::FontPixelSize(double width, int longestLine) {
    // Lines shorter than 7 characters count as 7 and longer than 11 as 11, which limits how far
    // font sizes differ between cards. A width of 128 with a longest line of 9 gives 118 / 12 =
    // 9.8, cut to 9.
    const int divisor = qMin(qMax(longestLine, 7), 11) + 3;
    return int((width - 10) / divisor);
}

void CReceiverRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF r = rect();
    QColor line(195, 198, 210), fill(195, 198, 210);
    // Offline wins over alarm: such a card keeps the light outline and gets the dark fill even if
    // its alarm flag is set.
    if (data(kOffline).toBool()) {
        fill = QColor(97, 97, 100);
    } else if (data(kAlarm).toBool()) {
        line = fill = QColor(203, 55, 57);
    }
    painter->setPen(DashedPen(line));
    painter->setBrush(fill);
    painter->drawRect(r);

    const int w = int(std::lround(r.width()));
    const int h = int(std::lround(r.height()));
    painter->setPen(DashedPen(QColor(115, 116, 118)));
    // These edges start at the item's origin, so they fit the rectangle only because
    // CReceiverWidget sets it at (0, 0) and places the item with setPos.
    painter->drawLine(0, 0, 0, h);
    painter->drawLine(w, 0, w, h);
    painter->drawLine(0, 0, w, 0);
    painter->drawLine(0, h, w, h);

    const QString text = data(kText).toString();
    if (text.isEmpty()) return;
    QStringList lines;
    int longest = 1;
    for (const QString& part : text.split("\n")) {
        longest = qMax(longest, part.size());
        // Empty lines are dropped, so they take no height in the centred text.
        if (!part.isEmpty()) lines << part;
    }
    const QRectF box(r.x() + 5, r.y(), r.width() - 10, r.height());
    QFont font(GetFontFamily());
    const int px = FontPixelSize(r.width(), longest);
    if (px <= 0) return;  // too narrow for any text
    font.setPixelSize(px);
    painter->setFont(font);
    QPen pen(Qt::black, 0, Qt::SolidLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawText(box, Qt::AlignCenter, lines.join("\n"));
}

void CReceiverRectItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
    QGraphicsRectItem::hoverEnterEvent(event);
}

void CReceiverRectItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    QGraphicsRectItem::hoverMoveEvent(event);
    HoverMove();
}

void CReceiverRectItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
    QGraphicsRectItem::hoverLeaveEvent(event);
    HoverLeave();
}

void CReceiverRectItem::HoverLeave() {
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    SShowLineInfo r = module->GetShowLineInfo();
    // The indexes stay in the record, so unless it is reset meanwhile, a return to the same port
    // only has to set the flag again.
    r.bShowLine = false;
    module->SetShowLineInfo(r);
}

void CReceiverRectItem::HoverMove() {
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    SShowLineInfo r = module->GetShowLineInfo();
    const int p = data(kPort).toInt();
    // Moving among the cards of one port keeps the stored pair and skips the lookup below.
    if (r.srcPortIndex == p) {
        r.bShowLine = true;
        module->SetShowLineInfo(r);
        return;
    }
    r.bShowLine = true;
    const int s = g_pRuntimeData ? g_pRuntimeData->GetCurSelectNode().nodeSenderIndex : 0;
    int otherSender = -1, otherPort = -1;
    bool isBackup = false;
    const bool matched =
        g_pProjectData && g_pProjectData->MatchSrcBackup(s, p, otherSender, otherPort, isBackup);
    uint32_t t = 0;
    bool selfBackup = false, fiberx2 = false;
    if (g_pSenderLogic) {
        const int first = g_pSenderLogic->GetFirstONScIndex();
        t = g_pSenderLogic->GetSenderTypeValue(first);
        selfBackup = g_pSenderLogic->IsFirberOrPortSender(s);
        fiberx2 = g_pSenderLogic->IsOutBoardFiberx2(first);
    }
    if (matched) {
        if (isBackup) {
            r.srcSenderIndex = otherSender;
            r.srcPortIndex = otherPort;
            r.dstSenderIndex = s;
            r.dstPortIndex = p;
        } else {
            r.srcSenderIndex = s;
            r.srcPortIndex = p;
            r.dstSenderIndex = otherSender;
            r.dstPortIndex = otherPort;
        }
        // In both cases q is the port at the backup end. When p is the main port and otherPort is
        // 5, an offset of 20 makes the destination 25.
        const int q = isBackup ? p : otherPort;
        if (IsOffset20Model(t))
            r.dstPortIndex = q + 20;
        else if (t == 0x20004 && selfBackup)
            r.dstPortIndex = q + 80;
        else if (t == 0x2000B && selfBackup)
            r.dstPortIndex = q + 20;
    } else {
        r.srcSenderIndex = s;
        r.srcPortIndex = p;
        r.dstSenderIndex = -1;
        r.dstPortIndex = -1;
        CMonitorInterfaceData settings;
        if (g_pMonitorData) g_pMonitorData->GetInterfaceData(settings);
        // A port without a matched partner can still have its backup on the same sender: port 3
        // then gets destination 23 or 83. Otherwise -1 stays as the sign for no destination.
        if (settings.GetLineSetting()->bSelfBackup) {
            if (IsOffset20Model(t) || (t == 0x2000B && selfBackup)) {
                r.dstSenderIndex = s;
                r.dstPortIndex = p + 20;
            } else if (selfBackup && t != 0x20002 && fiberx2) {
                r.dstSenderIndex = s;
                r.dstPortIndex = p + 80;
            }
        }
    }
    module->SetShowLineInfo(r);
}
