// Rotated cabinets: per port the cabinets' rotation goes to the sender
// through its rotation setter, then the port areas.
#include <vector>

#include "DevlogicGlobal.h"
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
std::vector<const CTile*> SentCabinets(CPort& port) {
    const CTileSet* tiles = port.m_portProject.GetTileSet();
    bool reversed = false;
    if (port.m_bBackupDest && g_pProjectData) {
        CSender* src =
            g_pProjectData->GetSender(g_pProjectData->GetScIndexByID(port.m_backupSrcSenderId));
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

long long Units(const CTile& t) {
    const SRotateParam* r = t.GetTileRotateParam();
    if (!r) return 1;
    const long long w = (long long)uint16_t(r->m_Width), h = (long long)uint16_t(r->m_Height);
    return 1 + w * h / 32768;
}

}  // namespace

uint32_t CReceiverLogic::SaveRotateConnection(int sender, int port) {
    ISenderLogic* logic = g_pSenderLogic;
    if (!logic || !g_pProjectData) return RC_GENERAL_FAILURE;
    const int senders = g_pProjectData->GetSenderCount();
    bool online = false;
    for (int i = 0; i < senders; ++i)
        online = online || ((sender == -1 || sender == i) && logic->IsSenderOnline(i));
    if (!online) return RC_GENERAL_FAILURE;

    uint32_t first = RC_OK;
    auto keep = [&](uint32_t rc) {
        if (first == RC_OK) first = rc;
    };
    // False when the cabinets of a port overflow the sender's table.
    auto handle = [&](int e) {
        CSender* s = g_pProjectData->GetSender(e);
        if (!s) return true;
        const int last = GetEndPortIndexWithRcv(e);
        for (int i = 0; i < logic->GetPortCount(e); ++i) {
            CPort* p = s->GetPort(i);
            const std::vector<const CTile*> cabinets =
                p ? SentCabinets(*p) : std::vector<const CTile*>();
            long long units = 0;
            for (const CTile* t : cabinets) units += Units(*t);
            if (units > kRotateUnits) return false;
            // The record carries no field of the cabinet's rotation yet (it
            // is the sender logic's); the entries go out as they are.
            std::vector<SHwParamRotate> entries(cabinets.size());
            keep(logic->SetRotateParam(e, i, i == last, entries.data(), int(entries.size())));
        }
        keep(SavePortNetPortArea(e, port));
        return true;
    };
    for (int i = 0; i < senders; ++i) {
        if ((sender != -1 && sender != i) || !logic->IsSenderOnline(i)) continue;
        int ps = -1, pp = -1;
        bool backup = false;
        const bool paired = g_pProjectData->MatchSrcBackup(i, 0, ps, pp, backup) && ps != i;
        if (paired && backup) continue;
        if (!handle(i)) return RC_GENERAL_FAILURE;
        if (paired && !handle(ps)) return RC_GENERAL_FAILURE;
    }
    return first;
}

uint32_t CReceiverLogic::SavePortNetPortArea(int sender, int port) {
    if (!g_pSenderLogic || !g_pProjectData) return RC_OK;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (sender != -1 && sender != i) continue;
        CSender* s = g_pProjectData->GetSender(i);
        CPort* p = s ? s->GetPort(port) : nullptr;
        if (!p) continue;
        const uint32_t rc = g_pSenderLogic->SetOnePortArea(i, port, p->GetBound());
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}
