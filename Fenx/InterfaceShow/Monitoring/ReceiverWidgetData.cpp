/*
 * UpdateInfo takes a snapshot of the monitor data and brings the cached counts, rectangles and
 * card states of one sender into line with it. The order matters: port count first, then cards per
 * port, then rectangles, and the last loop walks the stored rectangles to decide which cards get a
 * state. Differences in sender, counts or rectangles set m_bChanged, which IsChanged hands over
 * and clears; new texts, alarms and tips do not set it.
 */
#include "ReceiverWidgetData.h"

#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

using namespace monitoring;

namespace {
// A processor model whose fixed backup ports are numbered from 80.
constexpr uint32_t kBackupAt80 = 0x20002;

const CTileSet* PortTiles(const CSender* s, int p) {
    const CPort* port = s ? s->GetPort(p) : nullptr;
    return port ? port->m_portProject.GetTileSet() : nullptr;
}
}  // namespace

// The bits tested depend on the view: power covers bits 7 to 11 and voltage bits 12 to 15, so a
// word of 0x1000 alarms in the voltage view but not in the power view.
bool CReceiverWidgetData::IsAlarm(ERenderType type, uint32_t w) {
    switch (type) {
        case ert_Receiver:
            // Bit 0 alone means offline, which has its own flag, so 1 is no alarm here while 3 is.
            // UpdateInfo deals with a zero word before it asks.
            return w != 1;
        case ert_RcvTemperature:
            return w & (1u << 1);
        case ert_RcvHumidity:
            return w & (1u << 2);
        case ert_RcvSmoke:
            return w & (1u << 3);
        case ert_RcvCabinetDoor:
            return w & (1u << 5);
        case ert_RcvCableError:
            return w & (1u << 6);
        case ert_RcvCableDetection:
            return w & (1u << 16);
        case ert_RcvPower:
            return w & (0x1Fu << 7);
        case ert_RcvVoltage:
            return w & (0xFu << 12);
        default:
            return false;  // the fan and signal views never alarm
    }
}

bool CReceiverWidgetData::IsChanged() {
    const bool changed = m_bChanged;
    m_bChanged = false;
    return changed;
}

void CReceiverWidgetData::UpdateInfo(int s) {
    if (!g_pMonitorData || !g_pProjectData || !g_pRuntimeData) return;
    CMonitorDetectData detect;
    CMonitorInterfaceData settings;
    CMonitorWarningData warnings;
    CMonitorRcvShowData texts;
    CMonitorTipsData tips;
    g_pMonitorData->GetAllData(detect, settings, warnings, texts, tips);
    const SMonitorShow show = CModuleDataMonitoring::m_instance->GetCurrentMonitorShow();
    const uint32_t a = g_pRuntimeData->GetSenderIDbyIndex(s, detect.IsStarLink());
    const CSender* sender = g_pProjectData->GetSender(s);

    if (s != m_senderIndex) {
        m_senderIndex = s;
        m_bChanged = true;
    }
    const int n = sender ? sender->GetPortCount() : 0;
    if (n != m_portCount) {
        m_portCount = n;
        m_bChanged = true;
    }

    QMap<int, int> counts;
    for (int p = 0; p < n; ++p) {
        const CTileSet* tiles = PortTiles(sender, p);
        counts[p] = tiles ? tiles->GetRcvCount() : 0;
    }
    // Both maps are keyed by the ports from 0 up, so equal sizes mean equal keys and only the
    // counts need comparing.
    if (m_mapPortRcvCount.size() == counts.size()) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (m_mapPortRcvCount.value(it.key(), -1) == it.value()) continue;
            m_mapPortRcvCount[it.key()] = it.value();
            m_bChanged = true;
        }
    } else {
        m_mapPortRcvCount = counts;
        m_bChanged = true;
    }

    QMap<int, QMap<int, QRect>> rects;
    for (int p = 0; p < n; ++p) {
        QMap<int, QRect>& inner = rects[p];
        const CTileSet* tiles = PortTiles(sender, p);
        for (int c = 0; tiles && c < counts[p]; ++c) {
            const CTile* t = tiles->GetTileByRcvCnntIndex(c);
            // A tile can hold several cards, so the rectangle is asked for by the card's place
            // within it: card 6 on a tile that begins at 4 is number 2.
            if (t) inner[c] = t->GetMultiRcvRect(c - t->GetBeginRcvCnnt());
        }
    }
    if (m_mapPortRcvRect.size() != rects.size()) {
        m_mapPortRcvRect = rects;
        m_bChanged = true;
    } else {
        for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
            QMap<int, QRect>& old = m_mapPortRcvRect[it.key()];
            // Same count is not enough: renumbered cabinets leave a card
            // number behind whose rectangle must go.
            if (old.keys() != it.value().keys()) {
                old = it.value();
                m_bChanged = true;
                continue;
            }
            for (auto r = it.value().cbegin(); r != it.value().cend(); ++r) {
                if (old.value(r.key()) == r.value()) continue;
                old[r.key()] = r.value();
                m_bChanged = true;
            }
        }
    }

    const bool running = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
    bool backupAt80 = false;
    if (g_pSenderLogic) {
        const uint32_t type = g_pSenderLogic->GetSenderTypeValue(s);
        backupAt80 = type == kBackupAt80 && g_pSenderLogic->IsSupportFixedBackUp(int(type), s);
    }
    for (int p = 0; p < n; ++p) {
        // Every card that has a rectangle: after a gap in the connection
        // numbers the cards past it are drawn too and need their states.
        for (const int c : m_mapPortRcvRect.value(p).keys()) {
            m_mapRcvShowStr[p][c] = texts.GetRcvShowStr(show.rendType, s, p, c);
            uint32_t w = warnings.GetSenderPortRcvWarning(a, p, c);
            // The second lookup finds warnings filed under the backup port number: port 3 is tried
            // again as 83. It runs only when the port's own word is zero.
            if (w == 0) w = warnings.GetSenderPortRcvWarning(a, backupAt80 ? p + 80 : p, c);
            // Without a warning word, the flags and tip of an earlier refresh must be cleared, or
            // the card would go on showing them.
            if (w == 0) {
                m_mapRcvOffline[p][c] = false;
                m_mapRcvAlarm[p][c] = false;
                m_mapRcvTips[p][c].clear();
                continue;
            }
            // While monitoring is stopped, both flags stay false even if a warning word is
            // present; the tip is still filled in.
            m_mapRcvOffline[p][c] = (w & 1) && running;
            m_mapRcvAlarm[p][c] = IsAlarm(show.rendType, w) && running;
            m_mapRcvTips[p][c] = tips.GetPortRcvWarningStr(show, s, -1, p, c);
        }
    }
}
