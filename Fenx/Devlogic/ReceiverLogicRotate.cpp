// Rotated cabinets: per port the cabinets' rotation goes to the sender
// through its rotation setter, then the port areas.
#include "ReceiverLogicRotate.h"

#include <cmath>
#include <memory>
#include <vector>

#include "DevlogicGlobal.h"
#include "IDeviceObjects.h"
#include "LayoutProject.h"
#include "ProcessorZDefine.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "TileGroup.h"
#include "TileGroupSet.h"
#include "Port.h"
#include "ProjectData.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "Sender.h"
#include "SenderLogic.h"
#include "Tile.h"
#include "TileSet.h"

namespace {

// The sender's rotation table holds 128 units: one per cabinet and one
// more per 32768 pixels of each cabinet.
constexpr long long kRotateUnits = 128;

// The cabinets a port sends, in sending order; a backup port sends those of
// its source port, last first.
std::vector<const CTile*> SentCabinets(const CLayoutProject& project, CPort& port) {
    // A port that is no backup sends its own cabinets in connection order.
    const CTileSet* tiles = port.m_portProject.GetTileSet();
    bool reversed = false;
    if (port.m_bBackupDest) {
        // The source is looked up in the project passed in, which may be the worker's snapshot, so
        // the live project is not mixed in. A source sender or port that cannot be found leaves
        // tiles null and the result empty.
        CSender* src = project.GetSender(project.GetScIndexByID(port.m_backupSrcSenderId));
        CPort* sp = src ? src->GetPort(port.m_backupSrcPortIndex) : nullptr;
        tiles = sp ? sp->m_portProject.GetTileSet() : nullptr;
        reversed = true;
    }
    std::vector<const CTile*> out;
    const int n = tiles ? tiles->GetCount() : 0;
    for (int k = 0; k < n; ++k)
        if (const CTile* t = tiles->GetTileByConnection(reversed ? n - 1 - k : k)) out.push_back(t);
    return out;
}

// Truncated toward zero; sizes out of the 16-bit range are held at its
// ends rather than wrapped.
uint16_t TruncU16(double v) {
    // Written as a negation so that NaN also gives 0; a plain v <= 0 would let it through to the
    // cast.
    if (!(v > 0)) return 0;
    if (v >= 65535.0) return 65535;
    return uint16_t(v);
}

// A 128x128 cabinet costs 1 unit, a 256x128 one 2. The product is taken in 64 bits because two
// 16-bit sizes near their maximum overflow an int.
long long Units(const SHwParamRotate& e) {
    return 1 + (long long)e.width * e.height / 32768;
}

}  // namespace

uint32_t CReceiverLogic::SaveRotateConnection(int sender, int port) {
    return SaveRotateConnectionOn(*CLayoutProject::Live(), sender, port);
}

// For each sender concerned, sends the rotation tables of its ports and then the port area. A
// failing area is remembered while the other senders are still handled; a table overflow ends the
// save at once, and what was already sent stays sent.
uint32_t CReceiverLogic::SaveRotateConnectionOn(const CLayoutProject& project, int sender,
                                                int port) {
    ISenderLogic* logic = g_pSenderLogic;
    if (!logic || !g_pProjectData) return RC_GENERAL_FAILURE;
    const int senders = project.GetSenderCount();
    bool online = false;
    for (int i = 0; i < senders; ++i)
        online = online || ((sender == -1 || sender == i) && logic->IsSenderOnline(i));
    if (!online) return RC_GENERAL_FAILURE;

    uint32_t first = RC_OK;
    // Keeps the first error; later results, good or bad, do not replace it.
    auto keep = [&](uint32_t rc) {
        if (first == RC_OK) first = rc;
    };
    // False when the cabinets of a port overflow the sender's table.
    auto handle = [&](int e) {
        // A sender missing from the project has nothing to send and does not count as an overflow.
        CSender* s = project.GetSender(e);
        if (!s) return true;
        const int last = GetEndPortIndexWithRcv(e);
        for (int i = 0; i < logic->GetPortCount(e); ++i) {
            CPort* p = s->GetPort(i);
            // A missing port still goes to the setter below, with an empty list.
            std::vector<SHwParamRotate> entries =
                p ? rcvrotate::PortRotateEntries(project, *p) : std::vector<SHwParamRotate>();
            // Counted afresh for each port: 64 cabinets of 256x128 use exactly 128 units and pass,
            // 65 use 130 and are refused before this port's table is sent.
            long long units = 0;
            for (const SHwParamRotate& entry : entries) units += Units(entry);
            if (units > kRotateUnits) return false;
            // The setter's answer does not stop the save: the port areas
            // below are what place the cabinets.
            (void)logic->SetRotateParam(e, i, i == last, entries.data(), int(entries.size()));
        }
        keep(SavePortNetPortAreaOn(project, e, port));
        return true;
    };
    for (int i = 0; i < senders; ++i) {
        if ((sender != -1 && sender != i) || !logic->IsSenderOnline(i)) continue;
        int ps = -1, pp = -1;
        bool backup = false;
        // Pairing is judged by port 0 of the sender. A backup within the same sender does not
        // count as a pair, as one pass over that sender covers both of its ports.
        const bool paired = project.MatchSrcBackup(i, 0, ps, pp, backup) && ps != i;
        // A backup sender is passed over here because it is handled right after its main sender
        // below; without this it would be sent twice when all senders are saved.
        if (paired && backup) continue;
        if (!handle(i)) return RC_GENERAL_FAILURE;
        if (paired && !handle(ps)) return RC_GENERAL_FAILURE;
    }
    return first;
}

uint32_t CReceiverLogic::SavePortNetPortArea(int sender, int port) {
    return SavePortNetPortAreaOn(*CLayoutProject::Live(), sender, port);
}

// Sends the bound of one port index for each sender concerned. Senders without that port are
// skipped, and the first error ends the loop, so later senders are not written.
uint32_t CReceiverLogic::SavePortNetPortAreaOn(const CLayoutProject& project, int sender,
                                               int port) {
    if (!g_pSenderLogic) return RC_OK;
    for (int i = 0; i < project.GetSenderCount(); ++i) {
        if (sender != -1 && sender != i) continue;
        CSender* s = project.GetSender(i);
        CPort* p = s ? s->GetPort(port) : nullptr;
        if (!p) continue;
        const uint32_t rc = g_pSenderLogic->SetOnePortArea(i, port, p->GetBound());
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

namespace rcvrotate {

std::vector<SHwParamRotate> PortRotateEntries(CPort& port) {
    return PortRotateEntries(*CLayoutProject::Live(), port);
}

// Builds one entry per cabinet returned by SentCabinets, so for a backup port the order numbers
// already follow the reversed chain.
std::vector<SHwParamRotate> PortRotateEntries(const CLayoutProject& project, CPort& port) {
    constexpr double kPi = 3.1415926535;
    const std::vector<const CTile*> cabinets = SentCabinets(project, port);
    std::vector<SHwParamRotate> entries(cabinets.size());
    for (size_t k = 0; k < cabinets.size(); ++k) {
        SHwParamRotate& e = entries[k];
        e.valid = 1;
        // The order is the position in the list, not the cabinet's connection index, so it has no
        // gaps even where a connection has no cabinet.
        e.order = uint16_t(k);
        const SRotateParam* r = cabinets[k]->GetTileRotateParam();
        // A cabinet without rotation data keeps its place in the order with the remaining fields
        // at their initial values; dropping it would shift the cabinets after it.
        if (!r) continue;
        e.leftTopX = e.x = float(r->m_LeftTop.x());
        e.leftTopY = e.y = float(r->m_LeftTop.y());
        // The project keeps degrees, the sender radians: 90 becomes about 1.5708. ReadbackRotated
        // turns it back.
        e.angle = float(r->m_Angle / 180 * kPi);
        e.width = TruncU16(r->m_Width);
        e.height = TruncU16(r->m_Height);
    }
    return entries;
}

static_assert(sizeof(SZPrcRotateEntry) == 32, "the sender keeps 32 bytes per cabinet");

namespace {

constexpr uint32_t RC_NO_RECEIVER = 0xE083121Fu;
constexpr double kPiIn = 3.1415926535;   // radians to degrees
constexpr double kPiOut = 3.1415926536;  // degrees to the turn

// Turns p about a point. Dividing by -180 flips the sign, so a positive angle takes (10, 0) about
// the origin to (0, -10), which is upwards where y grows downwards.
CPointD Turn(CPointD p, CPointD about, double degrees) {
    const double t = degrees / -180 * kPiOut;
    const double dx = p.x() - about.x(), dy = p.y() - about.y();
    return CPointD(SnapToWhole(dx * std::cos(t) - dy * std::sin(t) + about.x()),
                   SnapToWhole(dx * std::sin(t) + dy * std::cos(t) + about.y()));
}

}  // namespace

uint32_t ReadbackRotated(IProcessorZOP* zop, const CardAt& card, int sender, int port,
                         bool keepLocked) {
    ISenderLogic* logic = g_pSenderLogic;
    if (!logic || !g_pProjectData) return RC_NO_RECEIVER;
    long long total = 0;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        if ((sender != -1 && sender != i) || !s || !logic->IsSenderOnline(i)) continue;
        // The device is addressed by the sender's id, while the project and the card lookup use
        // its index; without runtime data the index serves as the id.
        const uint32_t id =
            g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(i, false) : uint32_t(i);
        for (int j = 0; j < logic->GetPortCount(i) && j < SENDER_PORT_SLOTS; ++j) {
            if (port != -1 && port != j) continue;
            CPort* p = s->GetPort(j);
            if (!p || (p->IsFlagLock() && keepLocked)) continue;
            p->m_bBackupDest = false;
            CTileSet* tiles = p->m_portProject.GetTileSet();
            tiles->DeleteAllTiles();
            p->m_portProject.GetTileGroupSet()->DeleteAll();
            // make_unique value-initialises the table, so the entries hold defined values even
            // when zop is null and nothing fills them.
            auto rotation = std::make_unique<SZPrcRotateParam>();
            if (zop) zop->DetectPrcRotateParam(id, j, *rotation);
            // Created before the cabinets because each of them needs its id; it joins the port
            // further down, once the box around the cabinets is known.
            auto* group = new CTileGroup;
            total += SZPrcRotateParam::kEntries;
            const QPoint offset = logic->GetPortOffset(i, j);
            // The limits start inverted, so the first corner replaces them, and minX stays above
            // maxX when no card was found.
            double minX = 2147483647.0, minY = 2147483647.0;
            double maxX = -2147483648.0, maxY = -2147483648.0;
            for (int k = 0; k < SZPrcRotateParam::kEntries; ++k) {
                const SRcvCardInfo* c = card(i, j, k);
                if (!c) continue;
                // Card k and entry k describe the same cabinet, so a missing card skips its entry
                // as well.
                const SZPrcRotateEntry& e = rotation->entries[k];
                auto* t = new CTile;
                t->SetType(MD5_CUSTOM);
                t->SetSenderId(s->GetId());
                t->SetPortIndex(j);
                t->SetX(c->areaLeft + offset.x());
                t->SetY(c->areaTop + offset.y());
                t->SetGroupId(group->GetID());
                SRotateParam r;
                // An empty or damaged entry (the sender reported nothing
                // usable for the cabinet) keeps the card's own size and
                // order unturned, rather than a cabinet of no size.
                const bool empty = e.width == 0 || e.height == 0 || !std::isfinite(e.angle) ||
                                   !std::isfinite(e.x) || !std::isfinite(e.y);
                const double w = empty ? c->areaWidth : e.width;
                const double h = empty ? c->areaHeight : e.height;
                t->SetWidth(int(w));
                t->SetHeight(int(h));
                // A reported corner is used as it stands; only the card's own position had the
                // port's offset added.
                r.m_LeftTop = empty ? CPointD(t->GetX(), t->GetY()) : CPointD(e.x, e.y);
                r.m_Width = w;
                r.m_Height = h;
                // Radians back to degrees, the reverse of PortRotateEntries: 1.5708 gives about
                // 90.
                r.m_Angle = empty ? 0.0 : double(e.angle) * 180 / kPiIn;
                // An angle of 0.0001 degrees or less counts as unturned, so rounding in the
                // conversion does not mark a straight cabinet as rotated.
                r.m_bValid = r.m_Angle > 0.0001;
                // The cabinet turns about its left top corner, so its centre moves too: a 200x100
                // cabinet at (100, 100) turned by 90 has its centre go from (200, 150) to (150,
                // 0).
                r.m_Center = Turn(CPointD(r.m_LeftTop.x() + w / 2, r.m_LeftTop.y() + h / 2),
                                  r.m_LeftTop, r.m_Angle);
                const CPointD lt = r.m_LeftTop;
                for (const CPointD& q :
                     {lt, CPointD(lt.x() + w, lt.y()), CPointD(lt.x() + w, lt.y() + h),
                      CPointD(lt.x(), lt.y() + h)}) {
                    // The box must hold the turned corners, not the upright rectangle: that same
                    // cabinet spans x 100 to 200 and y -100 to 100.
                    const CPointD turned = Turn(q, lt, r.m_Angle);
                    minX = std::min(minX, turned.x());
                    minY = std::min(minY, turned.y());
                    maxX = std::max(maxX, turned.x());
                    maxY = std::max(maxY, turned.y());
                }
                tiles->AddTile(t);
                // The order reported by the sender decides the connection; an unusable entry falls
                // back to the card's position k.
                t->SetConnectionIndex(empty ? k : int(e.connection), tiles);
                t->SetTileRotateParam(&r);
            }
            SRotateParam g;
            // Without this test a port with no cards would get a box of negative size from the
            // inverted start values.
            if (minX <= maxX) {
                g.m_LeftTop = CPointD(minX, minY);
                g.m_Width = maxX - minX;
                g.m_Height = maxY - minY;
                g.m_Center = CPointD((minX + maxX) / 2, (minY + maxY) / 2);
            }
            // The group's box is upright: the turn is held by the cabinets themselves, so the
            // group must not add a second one.
            g.m_Angle = 0;
            g.m_bValid = false;
            g.m_bShowCenter = false;
            group->SetRotateParam(&g);
            p->m_portProject.GetTileGroupSet()->AddGroup(group, true);
            if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
                g_pRuntimeData->GetUndoRedoInfo()->AddOneStepToSender(
                    i, CSenderRecordItem::Operation_Type_Readback_Connection);
        }
    }
    return total > 0 ? 0 : RC_NO_RECEIVER;
}

}  // namespace rcvrotate
