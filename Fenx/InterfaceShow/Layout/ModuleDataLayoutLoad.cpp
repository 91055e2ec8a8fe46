// Load of each output port of a sender, with the rectangle of cabinets being
// dragged, moved or multiplied on the current port.
#include <cassert>
#include <cstring>

#include "ConfigData.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "PortLoad.h"
#include "ProjectData.h"
#include "Sender.h"
#include "Tile.h"

using namespace layout;

namespace {
// Bounding box of a port's own cabinets stacked for the rotation feature:
// the widest cabinet by the sum of the heights.
QRect RotatedStackBound(const CTileSet& tiles) {
    // Cabinets of 128 by 64 and 96 by 32 give 128 by 96. Without cabinets both sums stay 0 and the
    // rectangle has no area, which GetLoadPercent treats as an empty port.
    int maxW = 0, sumH = 0;
    for (int i = 0; i < tiles.GetCount(); ++i) {
        const CTile* t = tiles.GetTile(i);
        if (!t) continue;
        if (t->IsTileRotated()) {
            const SRotateParam* r = t->GetTileRotateParam();
            if (r->m_Width > maxW) maxW = int(r->m_Width);
            sumH += int(r->m_Height);
        } else {
            maxW = qMax(maxW, t->GetWidth());
            sumH += t->GetHeight();
        }
    }
    return QRect(QPoint(0, 0), QPoint(maxW - 1, sumH - 1));
}
}  // namespace

// Computes all ports of the sender, not one: port only names the port on which an edit in progress
// is counted. A destination must hold LAYOUT_PORT_SLOTS bytes, as the full array is copied; on
// false nothing is written.
bool CModuleDataLayout::GetLoadPercent(unsigned char* dest, int sender, int port) {
    if (!g_pProjectData) return false;
    if (sender == -1)
        sender = g_pProjectData->GetCurrentSender() ? g_pProjectData->GetCurSenderIndex() : -1;
    CSender* s = Sender(sender);
    if (!s) return false;
    if (port == -1) port = CurPortIndex();
    ISenderLogic* logic = g_pSenderLogic;

    // 0 switches the width check off; it stays so unless the sender is online with zero delay
    // enabled and a positive width.
    int zeroDelay = 0;
    if (logic && logic->IsSenderZ() && logic->IsSenderOnline(sender) &&
        logic->IsZeroDelayEnable(sender) && logic->GetLowDelayWidth(sender) > 0)
        zeroDelay = int(logic->GetLowDelayWidth(sender));

    // Starts at 0, so skipped ports and slots beyond the sender's port count read as empty.
    unsigned char loads[LAYOUT_PORT_SLOTS] = {};
    const bool rotate = g_pConfigData && g_pConfigData->IsEnableRotate();
    for (int i = 0; i < s->GetPortCount() && i < LAYOUT_PORT_SLOTS; ++i) {
        CPort* p = s->GetPort(i);
        CTileSet tiles;
        p->GetPortTileSetOrBackupSrc(tiles);
        QRect r = tiles.GetBound();
        // An edit in progress counts before it is committed, so the load can follow the mouse.
        if (i == port && IsTileInfoModifyEnable()) {
            QRect d;
            if (GetTileDragAddRect(d)) {
                // A block being added joins the cabinets already there. On an empty port the bound
                // has no area and the block counts alone.
                r = (r.width() == 0 || r.height() == 0) ? d : (r | d);
            } else if (GetTileMoveRect(d) || GetCountChangedRect(d)) {
                // Replaces the bound instead of joining it: the move rectangle already includes
                // the cabinets that stay, and joining would also count the place the moved ones
                // are leaving.
                r = d;
            }
        }
        if (rotate) r = RotatedStackBound(*p->m_portProject.GetTileSet());
        const int w = r.right() - r.left() + 1;
        const int h = r.bottom() - r.top() + 1;
        // An empty QRect has its right edge one below its left, which makes the width 0; the load
        // then stays 0.
        if (w <= 0 || h <= 0) continue;

        SPortLoadInput in;
        bool threeD = false;
        if (logic && logic->IsSenderS()) {
            in.bigPacket = logic->IsSendMethodBigBag(sender);
        } else if (logic) {
            SHwSender3D info{};
            logic->GetSender3DInfo(sender, info);
            threeD = info.bEnable3D;
        }
        in.shift3D = threeD ? 1 : 0;
        in.splitNetPort = logic && logic->IsSupportSplitNetPort(sender);
        in.portCount = logic ? logic->GetPortCount(sender) : 0;
        in.portSpeed = logic ? logic->OutputPortSpeedValue(sender) : 0.f;
        in.netPortPercent = g_pConfigData ? g_pConfigData->GetNetPortPercent() : 100;
        in.signalFreq = static_cast<unsigned char>(s->GetSignalFreq());
        in.colorDepth = s->GetColorDepth();
        in.width = w;
        in.height = h;

        // Without a frame rate, a port speed or (split ports) four ports the
        // capacity is unknown: the port counts as over the limit, so that a
        // save is refused rather than passed with a load of 0.
        const bool unknown =
            in.signalFreq == 0 || (in.splitNetPort ? in.portCount / 4 <= 0 : !(in.portSpeed > 0.f));
        int value = unknown ? LAYOUT_LOAD_MAX : CalcPortLoadPercent(in);
        // Capped before the zero-delay mark is set, so 255 cannot arise from a high load: 260
        // percent is stored as 250.
        if (value > LAYOUT_LOAD_MAX) value = LAYOUT_LOAD_MAX;
        // Being over the limit takes precedence. With a zero-delay width of 1920 and a bound 2000
        // wide, 80 percent becomes 255 while 120 stays 120.
        if (value <= 100 && zeroDelay > 0 && w > zeroDelay) value = LAYOUT_LOAD_ZERO_DELAY;
        loads[i] = static_cast<unsigned char>(value);
    }
    // Copied in one go at the end, so the module's table is not left half updated by an early
    // return.
    std::memcpy(dest ? dest : m_pPortData + LAYOUT_LOAD_TABLE_OFFSET, loads, sizeof(loads));
    return true;
}

// Covers the whole block of cabinets being dragged in; false means no such drag is running or its
// details are not available.
bool CModuleDataLayout::GetTileDragAddRect(QRect& rect) {
    if (!g_pRuntimeData || !g_pRuntimeData->GetAddTileDrageValid()) return false;
    SMD5 type;
    QSize size, count;
    QPoint current, press;
    unsigned char connection = 0;
    if (!g_pRuntimeData->GetAddTileDrageInfo(type, size, press, current, count, connection))
        return false;
    QPoint start;
    if (!g_pRuntimeData->GetAddTileDrageStartPt(start)) return false;
    // The start point may have trimmed the count to keep the block on the canvas.
    g_pRuntimeData->GetAddTileDrageInfo(type, size, press, current, count, connection);
    // Inclusive corners again: start (100, 50), cabinets of 128 by 64 and a count of 3 by 2 end at
    // (483, 177).
    rect = QRect(start, QPoint(start.x() + size.width() * count.width() - 1,
                               start.y() + size.height() * count.height() - 1));
    return true;
}

// Gives the bound of the whole port as it would be after the move, without moving a cabinet. The
// QSize is used as an offset, so its parts may be negative.
bool CModuleDataLayout::GetTileMoveRect(QRect& rect) {
    QSize offset;
    if (!g_pRuntimeData || !g_pRuntimeData->GetSelTileMoved(&offset)) return false;
    CSender* s = CurSender();
    CPort* port = s ? s->GetPort(s->GetRecentPortIndex()) : nullptr;
    assert(port && "pPort");
    if (!port) return false;
    CTileSet selected, unselected;
    port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
    port->m_portProject.GetTileSet()->GetUnselectedTileSet(unselected);
    QRect moved = selected.GetBound();
    moved.translate(offset.width(), offset.height());
    const QRect rest = unselected.GetBound();
    // A side without cabinets is left out, so that its empty bound has no part in the result.
    if (selected.GetCount() == 0) {
        rect = rest;
    } else if (unselected.GetCount() == 0) {
        rect = moved;
    } else {
        rect = moved | rest;
    }
    return true;
}

// Applies while the selection is being multiplied by dragging. The direction is fetched only to
// learn that such a drag is running; its value does not enter the rectangle.
bool CModuleDataLayout::GetCountChangedRect(QRect& rect) {
    if (!g_pRuntimeData) return false;
    EOpDirection direction;
    QSize count;
    if (!g_pRuntimeData->GetDragDirection(&direction) ||
        !g_pRuntimeData->GetCabinetCountChanging(&count) || count == QSize(0, 0))
        return false;
    CPort* port = GetCurPort();
    if (!port) return false;
    CTileSet selected;
    port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
    if (selected.GetCount() == 0) return false;
    // The size of the first selected cabinet stands for all of them, so the result is exact only
    // for a uniform selection.
    const CTile* first = selected.GetTile(0);
    // Only the size enters the load; the corner follows the selection.
    const QRect bound = selected.GetBound();
    // Built from a corner and a size, so no -1 is needed: 3 by 2 cabinets of 128 by 64 give 384 by
    // 128.
    rect = QRect(bound.topLeft(),
                 QSize(count.width() * first->GetWidth(), count.height() * first->GetHeight()));
    return true;
}
