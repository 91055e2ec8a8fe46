/*
 * Draws one sender as a scaled canvas with its receivers as coloured rectangles, and opens that
 * sender on a double click. The constructor takes the canvas size and the bounds once, while paint
 * reads online state, warnings and receiver positions anew each time. Both parts reach the sender
 * through its index, whereas warnings are looked up by an ID derived from it.
 */
#include "CustomSenderItem.h"

#include <QPainter>
#include <cmath>

#include "FeedstageDefine.h"
#include "IFeedstageLogic.h"
#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "TileSet.h"

using namespace monitoring;

namespace {
const QColor kOffline(200, 200, 200);
const QColor kWarning(203, 55, 57);
const QColor kMissing(97, 97, 100);

// A cosmetic pen keeps its width on screen whatever the view's zoom, so outlines stay thin.
QPen Cosmetic(const QColor& c) {
    QPen pen(c, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}
}  // namespace

// Settles the canvas size in order of preference: the size reported for an online sender, then the
// one in the project, then possibly a single layer's size. Paint does not ask again, so a later
// change does not reach an existing item by itself.
CCustomSenderItem::CCustomSenderItem(const QRect& rect, int s, QGraphicsItem* parent)
    : QGraphicsRectItem(parent), m_scIndex(s) {
    setFlags(ItemSendsGeometryChanges);
    setPen(Qt::NoPen);
    setBrush(Qt::NoBrush);
    const CSender* sender = g_pProjectData ? g_pProjectData->GetSender(s) : nullptr;
    if (sender) m_bound = sender->GetBound();
    if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(s))
        m_canvasSize = g_pSenderLogic->GetCanvasSize(s);
    else if (sender)
        m_canvasSize = sender->GetCanvasSize();
    if (g_pSenderLogic && g_pFeedstageLogic && g_pSenderLogic->GetSenderTypeValue(s) == 0x20017 &&
        g_pSenderLogic->IsSenderByPass(s) && g_pFeedstageLogic->GetLayerCount(s) == 1) {
        SHwSenderLayer layer;
        // If the layer cannot be read, the canvas size chosen above stays.
        if (g_pFeedstageLogic->GetLayerInfo(s, 0, layer))
            m_canvasSize = QSize(layer.width, layer.height);
    }
    m_rect = rect;
}

void CCustomSenderItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!g_pMonitorData || !g_pRuntimeData || !g_pProjectData) return;
    CMonitorDetectData detect;
    CMonitorWarningData warnings;
    g_pMonitorData->GetDetectData(detect);
    g_pMonitorData->GetWarningData(warnings);
    const uint32_t a = g_pRuntimeData->GetSenderIDbyIndex(m_scIndex, detect.IsStarLink());
    // One factor serves both directions, so proportions are kept, and the tighter side decides.
    // For a 400x300 area and a 1920x1080 canvas with the receivers inside it, 400/2020 = 0.198
    // wins over 300/1180 = 0.254. The added 100 leaves a margin and keeps the divisor above zero
    // for an empty canvas; right() and bottom() need + 1 because QRect returns the last pixel
    // inside.
    const double k =
        qMin(double(m_rect.width()) / (qMax(m_canvasSize.width(), m_bound.right() + 1) + 100),
             double(m_rect.height()) / (qMax(m_canvasSize.height(), m_bound.bottom() + 1) + 100));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->fillRect(QRectF(m_rect.left(), m_rect.top(), std::floor(m_canvasSize.width() * k),
                             std::floor(m_canvasSize.height() * k)),
                      QColor(45, 45, 45));
    const bool online = g_pSenderLogic && g_pSenderLogic->IsSenderOnline(m_scIndex);
    QColor c = online ? QColor(Qt::white) : kOffline;
    if (const CSender* s = g_pProjectData->GetSender(m_scIndex)) {
        for (int p = 0; p < s->GetPortCount(); ++p) {
            const CPort* port = s->GetPort(p);
            if (!port) continue;
            const CTileSet* tiles = port->m_portProject.GetTileSet();
            for (int j = 0; j < tiles->GetRcvCount(); ++j) {
                // For an offline sender the colour stays kOffline throughout and warnings are not
                // consulted. Online, it is decided afresh for each receiver, so one receiver's
                // warning does not carry over to the next.
                if (c != kOffline) {
                    // The two masks share no bits, and this one is tested first, so a receiver
                    // that matches both is drawn in kWarning.
                    if (warnings.HasSenderPortRcvWarning(a, p, j, 0xFFFFFFFEu))
                        c = kWarning;
                    else if (warnings.HasSenderPortRcvWarning(a, p, j, 1))
                        c = kMissing;
                    else
                        c = Qt::white;
                }
                const QRect R = tiles->GetRectByRcvCnntIndex(j);
                painter->setPen(Cosmetic(c));
                painter->setBrush(c);
                // Receiver rectangles are in canvas coordinates, so they are scaled first and then
                // shifted to the corner of the item's area.
                painter->drawRect(QRectF(m_rect.left() + R.left() * k, m_rect.top() + R.top() * k,
                                         std::floor(R.width() * k), std::floor(R.height() * k)));
            }
        }
    }
    const bool running = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
    const QColor frame = running && warnings.HasSenderWarning(a) ? kOffline
                         : online                                ? QColor(Qt::white)
                                                                 : kWarning;
    painter->setPen(Cosmetic(frame));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(QPolygon(QVector<QPoint>{m_rect.topLeft(), m_rect.topRight(),
                                                  m_rect.bottomRight(), m_rect.bottomLeft()}));
}

void CCustomSenderItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*) {
    Open();
}

// Makes this sender the current one and switches the monitoring page to the single-sender view.
// Without runtime or project data nothing is changed.
void CCustomSenderItem::Open() {
    if (!g_pRuntimeData || !g_pProjectData) return;
    // The present node is read and only its type and sender are replaced, so its other fields
    // survive; the show settings below are handled the same way.
    SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    node.nodeType = EnProcessorNode;
    node.nodeSenderIndex = m_scIndex;
    g_pRuntimeData->SetCurSelectNode(node);
    g_pProjectData->SetCurrentSender(m_scIndex);
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    SMonitorShow show = module->GetCurrentMonitorShow();
    show.prcInfo = erp_SingleSender;
    module->SetCurrentMonitorShow(show);
    // Comes last, so that the refresh already finds the new node, sender and view.
    HostRefresh(0xFFFFFFFFu);
}
