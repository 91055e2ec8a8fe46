/*
 * Keeps the view state that the monitoring widgets hand to one another, and turns the watched
 * inputs of the current sender into texts and error keys. Card items and anchor points sit in two
 * separate maps under the same packed key, so a card can have one without the other. The input
 * check stores nothing: on each call it copies settings and detection results out of the data
 * store and compares them.
 */
#include "ModuleDataMonitoring.h"

#include <QCoreApplication>
#include <cmath>

#include "ISenderLogic.h"
#include "IMonitorLogic.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"
#include "RuntimeData.h"

using namespace monitoring;

CModuleDataMonitoring* CModuleDataMonitoring::m_instance = new CModuleDataMonitoring;
CModuleDataMonitoring::Garbo CModuleDataMonitoring::interGarbo;

// Runs at process exit. The pointer is cleared after the delete, so code that runs later reads
// null instead of a dangling address.
CModuleDataMonitoring::Garbo::~Garbo() {
    delete CModuleDataMonitoring::m_instance;
    CModuleDataMonitoring::m_instance = nullptr;
}

void CModuleDataMonitoring::SetPortRcvItems(int port, int rcv, CReceiverRectItem* item) {
    m_rcvItems.insert(PortRcvKey(port, rcv), item);
}

CReceiverRectItem* CModuleDataMonitoring::GetPortRcvItem(int port, int rcv) const {
    return m_rcvItems.value(PortRcvKey(port, rcv), nullptr);
}

void CModuleDataMonitoring::GetAllRcvItems(QMap<int, CReceiverRectItem*>& out) const {
    out = m_rcvItems;
}

bool CModuleDataMonitoring::GetPortRcvPos(int port, int rcv, QPoint& out) const {
    const auto it = m_rcvPoints.constFind(PortRcvKey(port, rcv));
    if (it == m_rcvPoints.constEnd()) return false;
    out = it.value();
    return true;
}

void CModuleDataMonitoring::SetCurrentMonitorShow(SMonitorShow show) {
    if (show != m_monitorShow) m_monitorShow = show;
}

void CModuleDataMonitoring::SetShowFiberIndex(int mainIndex, int backupIndex) {
    if (mainIndex >= 0) m_mainFiber = mainIndex;
    if (backupIndex >= 0) m_backupFiber = backupIndex;
}

namespace {
QString FormatText(int width, int height, double hz) {
    return QString("%1x%2@%3Hz").arg(width).arg(height).arg(hz, 0, 'f', 3);
}
}  // namespace

void CModuleDataMonitoring::GetAllErrorInputVideoInfo(QMap<uint32_t, QString>& texts,
                                                      QList<uint32_t>& errors) const {
    if (!g_pMonitorData || !g_pProjectData || !g_pRuntimeData) return;
    CMonitorDetectData detect;
    CMonitorInterfaceData settings;
    g_pMonitorData->GetDetectData(detect);
    g_pMonitorData->GetInterfaceData(settings);
    const int cur = g_pProjectData->GetCurSenderIndex();
    const uint32_t id = g_pRuntimeData->GetSenderIDbyIndex(cur, detect.IsStarLink());
    const bool isV = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
    const bool monitoring = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
    const SDetectSenderData* found = detect.GetSenderData(id);

    uint32_t n = 0;
    for (const SInputSignalSetting& s : settings.GetSenderSetting()->allInputVideos) {
        if (s.senderIndex != cur) continue;
        // Only inputs of the current sender are counted: the first one gets the keys 0x10000,
        // 0x10001 and 0x10002, whatever its place in the whole list.
        const uint32_t base = ++n << 16;
        texts[base | 0] = s.typeName;
        texts[base | 1] = s.bFormat
                              ? FormatText(s.width, s.height, s.frequency)
                              : QCoreApplication::translate("CModuleDataMonitoring", "未设置");
        // Without monitoring there is no result to judge, so no error is reported.
        if (!monitoring) {
            texts[base | 2] = QCoreApplication::translate("CModuleDataMonitoring", "未知");
            continue;
        }
        const SInputSignalInfo* match = nullptr;
        double hz = 0.0;
        if (found) {
            // The search does not stop at a hit: if several detected signals fit, the last one
            // supplies size and rate.
            for (const SInputSignalInfo& d : found->allInputSignal) {
                const bool same = isV ? d.signalType == s.signalType && d.slotNum == s.slotNum &&
                                            d.sourceIndex == s.sourceIndex
                                      : d.signalType == s.signalType;
                if (!same) continue;
                match = &d;
                // A processor reports hundredths of a hertz.
                hz = isV ? d.frequency / 100.0 : d.frequency;
            }
        }
        // A missing signal counts as an error even for an input without a configured format; the
        // comparison below needs one.
        if (!match) {
            texts[base | 2] = QCoreApplication::translate("CModuleDataMonitoring", "未连接");
            errors.append(base | 2);
            continue;
        }
        texts[base | 2] = FormatText(match->width, match->height, hz);
        // The rate may be off by about 0.2 Hz: 59.94 against a configured 60 passes, 59.5 does
        // not. Width and height must match exactly.
        const bool differs = std::fabs(hz - s.frequency) - 0.2 > 0.0001 ||
                             match->height != s.height || match->width != s.width;
        if (s.bFormat && differs) errors.append(base | 2);
    }
}
