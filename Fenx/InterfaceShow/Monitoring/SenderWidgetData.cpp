/*
 * Fills the record of one sender from the monitoring snapshot, the project and the sender logic.
 * UpdateInfo first gathers, starting from the defaults, and then turns on the warnings of an
 * offline sender's outputs. Gathering decides between plain ports and fibres, works out which kind
 * of backup applies, and only then writes the records, because the backup kind changes the counts
 * and the port numbers looked up. The fibre pair to detail is not kept in the record but in the
 * shared CModuleDataMonitoring instance, which ChooseFibers reads and writes.
 */
#include "SenderWidgetData.h"

#include <QtDebug>

#include "ISenderLogic.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

using namespace monitoring;

namespace {
// Types whose first choice is fibre 0 with fibre 1 as its backup. ChooseFibers tests them after
// the offset and the 8-fibre groups, so a type in an earlier branch never gets here.
bool IsPair01(uint32_t t) {
    return t == 0x20005 || t == 0x20009 || t == 0x2000A || t == 0x20013 || t == 0x20017 ||
           t == 0x2001C || t == 0x2001F;
}
// Counts from 41 to 60 and above 80 are only logged by the caller; the records are filled all the
// same.
bool PortCountKnown(int n) {
    return (n >= 1 && n <= 40) || (n >= 61 && n <= 80);
}

// What every step reads, copied out once.
struct SSnapshot {
    CMonitorDetectData detect;
    CMonitorInterfaceData settings;
    CMonitorWarningData warnings;
    CMonitorRcvShowData texts;
    CMonitorTipsData tips;
    SMonitorShow show;
    // Warnings are keyed by this id and not by the sender index, and the detected link kind takes
    // part in the translation. Pass an index here before asking d.warnings anything.
    uint32_t Address(int sender) const {
        return g_pRuntimeData->GetSenderIDbyIndex(sender, detect.IsStarLink());
    }
};

// The answer for one port. When matched and isBackup are both true, sender and port name the port
// whose warning the asked one takes over.
struct SPartner {
    bool matched = false;
    int sender = -1;
    int port = -1;
    bool isBackup = false;
};
SPartner Match(int sender, int port) {
    SPartner m;
    m.matched = g_pProjectData->MatchSrcBackup(sender, port, m.sender, m.port, m.isBackup);
    return m;
}

// A backup port carries the warning of the port it backs up.
bool PortWarning(const SSnapshot& d, const CSender* s, int i, int p) {
    const CPort* port = s->GetPort(p);
    if (port && port->m_bBackupDest) {
        // The source is stored by sender id, so it is turned into an index first and then into the
        // address that the warnings use.
        const int src = g_pProjectData->GetScIndexByID(port->m_backupSrcSenderId);
        return d.warnings.HasSenderPortWarning(d.Address(src), port->m_backupSrcPortIndex);
    }
    return d.warnings.HasSenderPortWarning(d.Address(i), p);
}
}  // namespace

void CSenderWidgetData::SetToDefault() {
    // An index of -1 marks a record without a sender, and counts of -1 make every loop over ports
    // or fibres run zero times. A gather that stops early therefore leaves no half-valid outputs.
    m_senderIndex = -1;
    m_senderName.clear();
    m_bFiberMode = m_bBackupSender = m_bOnline = m_bWarning = false;
    m_senderTip.clear();
    m_portCount = m_portRows = -1;
    for (SMonitorItemInfo& r : m_portInfo) r = SMonitorItemInfo();
    m_fiberCount = m_fiberPortCount = -1;
    m_bLineSelfBackup = m_bSupportFixedBackup = m_bCrossSenderBackup = m_bInnerBackup = false;
    for (SMonitorItemInfo& r : m_fiberInfo) r = SMonitorItemInfo();
}

void CSenderWidgetData::UpdateInfo(int i) {
    // Gather resets and rewrites the warning flags, so the offline marking has to follow it or it
    // would be lost.
    Gather(i);
    MarkOfflineOutputs();
}

void CSenderWidgetData::MarkOfflineOutputs() {
    if (m_senderIndex < 0 || m_bOnline) return;
    // Records with index -1 were never filled, such as a plain port for which the project has no
    // object, and stay unmarked. The qMin keeps counts that were doubled for self backup inside
    // the arrays.
    for (int p = 0; p < qMin(m_portCount, kMaxPorts); ++p)
        if (m_portInfo[p].m_index >= 0) m_portInfo[p].m_bWarning = true;
    for (int f = 0; f < qMin(m_fiberCount, kMaxFibers); ++f)
        if (m_fiberInfo[f].m_index >= 0) m_fiberInfo[f].m_bWarning = true;
}

void CSenderWidgetData::Gather(int i) {
    SetToDefault();
    // With a source absent the record keeps its defaults, and the index of -1 makes
    // MarkOfflineOutputs do nothing either.
    if (!g_pMonitorData || !g_pProjectData || !g_pRuntimeData || !g_pSenderLogic) return;
    SSnapshot d;
    g_pMonitorData->GetAllData(d.detect, d.settings, d.warnings, d.texts, d.tips);
    d.show = CModuleDataMonitoring::m_instance->GetCurrentMonitorShow();
    const uint32_t a = d.Address(i);
    // Type, fibre count and ports per fibre are read from sender r, while name, state, warnings
    // and ports belong to sender i. Keep the two indices apart when adding a query.
    const int r = g_pSenderLogic->GetFirstONScIndex();

    m_senderIndex = i;
    m_senderName = g_pProjectData->GetShowSenderName(i, true);
    m_typeValue = g_pSenderLogic->GetSenderTypeValue(r);
    const int fibers = g_pSenderLogic->GetFiberCount(r);
    m_bFiberMode = fibers > 0;
    // For these two types the mode is asked for sender i itself and replaces the guess from the
    // fibre count.
    if (m_typeValue == 0x2001C || m_typeValue == 0x20017)
        m_bFiberMode = g_pSenderLogic->IsFirberOrPortSender(i);
    m_bBackupSender = g_pProjectData->IsSenderBackupDest(i, nullptr);
    m_bOnline = g_pSenderLogic->IsSenderOnline(i);
    m_bWarning = d.warnings.HasOnlySenderWarning(a);
    m_senderTip = d.tips.GetSenderWarningStr(d.show, i);
    const uint32_t t = m_typeValue;
    // These types are shown as plain ports even when they report fibres.
    if ((t == 0x20005 || t == 0x20009 || t == 0x2000A || t == 0x20013) && fibers > 0)
        m_bFiberMode = false;

    const CSender* s = g_pProjectData->GetSender(i);
    // Name and state are already set at this point, so a sender absent from the project still
    // shows its header but no outputs.
    if (!s) return;
    m_portCount = s->GetPortCount();

    const auto plainRecords = [&](bool partnerTips) {
        // Rows hold 20 ports and a started row counts: 40 ports give 59 / 20 = 2 rows, 41 give 3.
        m_portRows = (m_portCount + 19) / 20;
        if (!PortCountKnown(m_portCount)) qDebug() << "error port count";
        for (int p = 0; p < qMin(m_portCount, kMaxPorts); ++p) {
            const CPort* port = s->GetPort(p);
            if (!port) continue;
            SMonitorItemInfo& rec = m_portInfo[p];
            rec.m_index = rec.m_showIndex = p;
            rec.m_bBackup = port->m_bBackupDest;
            // Without partnerTips the warning follows the source of a backup port, and the tip is
            // asked with fibre -1. With it, the warning is that of the port itself, and the tip of
            // a backup port comes from its partner.
            if (!partnerTips) {
                rec.m_bWarning = PortWarning(d, s, i, p);
                rec.m_strTip = d.tips.GetFiberPortWarningStr(d.show, i, -1, p);
                continue;
            }
            rec.m_bWarning = d.warnings.HasSenderPortWarning(a, p);
            const SPartner m = Match(i, p);
            rec.m_strTip =
                m.matched && m.isBackup
                    ? d.tips.GetFiberPortWarningStr(d.show, m.sender, m.port / 10, m.port)
                    : d.tips.GetFiberPortWarningStr(d.show, i, p / 10, p);
        }
    };

    // The plain view ends here, yet the shared fibre choice is still set up or corrected.
    if (!m_bFiberMode) {
        plainRecords(false);
        ChooseFibers();
        return;
    }

    m_fiberCount = fibers;
    m_bSupportFixedBackup = g_pSenderLogic->IsSupportFixedBackUp(int(m_typeValue), i);
    m_bLineSelfBackup = d.settings.GetLineSetting()->bSelfBackup;
    // The second half of the doubled range stands for the backup. A sender with 4 fibres and 40
    // ports becomes 8 and 80, where fibre 5 and port 45 are backups. Both flags read by
    // IsSelfBackupDisplay must be set before this test.
    if (IsSelfBackupDisplay()) {
        m_fiberCount *= 2;
        m_portCount *= 2;
    } else if (!m_bSupportFixedBackup && m_fiberCount > 0) {
        // Without fibres there is no fibre width to compare the distance to.
        const int perFiber = m_portCount / m_fiberCount;
        // Inner backup means that a port is paired within the same sender at least one fibre width
        // away. With 40 ports on 4 fibres the width is 10: ports 3 and 13 count, ports 3 and 7 do
        // not. The first such pair ends the search.
        for (int p = 0; p < m_portCount && !m_bInnerBackup; ++p) {
            const SPartner m = Match(i, p);
            if (m.matched && m.sender == i) m_bInnerBackup = qAbs(p - m.port) >= perFiber;
        }
    }
    // This type shows an inner backup as plain ports. It returns without ChooseFibers, so the
    // stored fibre pair stays as it was.
    if (m_bInnerBackup && m_typeValue == 0x20002) {
        m_bFiberMode = false;
        m_fiberCount = 0;
        if (m_portCount < 1) {
            m_portRows = 0;
            return;
        }
        plainRecords(true);
        return;
    }
    m_fiberPortCount = g_pSenderLogic->GetFiberPortCount(r);
    // The port tips below divide by this count, so zero must not get past here.
    if (m_fiberPortCount <= 0) return;
    // The pairing of port 0 stands for the whole sender when deciding on backup across senders and
    // on which side this one is.
    const SPartner zero = Match(i, 0);
    m_bCrossSenderBackup = zero.matched && zero.sender != i && m_bSupportFixedBackup;

    const bool self = IsSelfBackupDisplay();
    for (int f = 0; f < qMin(m_fiberCount, kMaxFibers); ++f) {
        SMonitorItemInfo& rec = m_fiberInfo[f];
        rec.m_index = rec.m_showIndex = f;
        rec.m_bBackup = self ? f >= m_fiberCount / 2 : m_bBackupSender;
        // A fibre in the other role than port 0 keeps its index but gets no warning or tip.
        if (m_bCrossSenderBackup && rec.m_bBackup != zero.isBackup) continue;
        int k = f;
        if (!rec.m_bBackup) {
            rec.m_bWarning = d.warnings.HasSenderFiberWarning(a, k, m_fiberPortCount);
        } else {
            // In self backup the upper half is looked up by its main number: of 8 fibres, fibre 5
            // is asked as fibre 1.
            if (m_typeValue != 0x2001F) k = f - m_fiberCount / 2;
            rec.m_bWarning =
                d.warnings.HasSenderFiberWarning(d.Address(zero.sender), k, m_fiberPortCount);
        }
        rec.m_strTip = d.tips.GetSenderFiberWarningStr(d.show, i, k);
    }
    const int half = m_portCount / 2;
    for (int p = 0; p < qMin(m_portCount, kMaxPorts); ++p) {
        SMonitorItemInfo& rec = m_portInfo[p];
        rec.m_index = rec.m_showIndex = p;
        const CPort* port = s->GetPort(p);
        // An index for which there is no port object counts as backup.
        rec.m_bBackup = !port || port->m_bBackupDest;
        int q = p;
        if (m_bCrossSenderBackup) {
            // The backup side fills only the upper half and the main side only the lower. With 40
            // ports on the backup side, port 25 is looked up as port 5, and ports 0 to 19 keep
            // just their index and role.
            if (zero.isBackup ? p < half : p >= half) continue;
            if (zero.isBackup) q = p - half;
        } else if (self && p >= half) {
            q = p - half;
        }
        const SPartner m = Match(i, q);
        rec.m_bWarning = m.matched && m.isBackup
                             ? d.warnings.HasSenderPortWarning(d.Address(m.sender), m.port)
                             : d.warnings.HasSenderPortWarning(a, q);
        // The port number is split into fibre and place on it: with 10 ports per fibre, port 23 is
        // place 3 on fibre 2.
        rec.m_strTip =
            d.tips.GetFiberPortWarningStr(d.show, i, q / m_fiberPortCount, q % m_fiberPortCount);
    }
    ChooseFibers();
}

void CSenderWidgetData::ChooseFibers() {
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    const uint32_t t = m_typeValue;
    // Nothing chosen yet: main fibre 0 is paired with the first backup fibre of the model, and no
    // correction is needed. A type in none of the branches leaves the choice invalid.
    if (module->IsFiberIndexInvalid()) {
        if (IsOffset20Model(t) || t == 0x2000B)
            module->SetShowFiberIndex(0, 2);
        else if (t == 0x20002)
            module->SetShowFiberIndex(0, 4);
        else if (t == 0x20004)
            module->SetShowFiberIndex(0, 8);
        else if (IsPair01(t))
            module->SetShowFiberIndex(0, 1);
        else if (t == 8 || t == 21 || t == 31 || t == 51)
            module->SetShowFiberIndex(0, -1);
        return;
    }
    int m = module->GetShowMainFiberIndex();
    int b = module->GetShowBackupFiberIndex();
    const bool self = IsSelfBackupDisplay();
    if (IsOffset20Model(t) || t == 0x2000B) {
        // Mains are fibres 0 and 1. A stored pair of 3 and 1, left by another model, falls back to
        // 0 and 2; in self backup the second one must also be 2 or 3.
        if (m > 1) m = 0, b = 2;
        if (self && b != 2 && b != 3) m = 0, b = 2;
    } else if (t == 0x20002) {
        if (m_bInnerBackup) {
            if (m > 7) m = 0, b = 1;
            // The lower fibre is taken as the main one, so 5 and 1 become 1 and 5. A negative
            // value means no fibre and is not swapped.
            if (b < m && b >= 0 && m >= 0) std::swap(m, b);
        } else if (m_bSupportFixedBackup) {
            if (m > 7) m = 0, b = 8;
            // Mains are 0 to 7 and backups 8 to 15; in self backup a stored pair of 2 and 3
            // returns to 0 and 8.
            if (m_bLineSelfBackup && (b < 8 || b > 15)) m = 0, b = 8;
        }
    } else if (t == 0x20004) {
        if (m > 7) m = 0, b = 8;
        if (m_bSupportFixedBackup && m_bLineSelfBackup && (b < 8 || b > 15)) m = 0, b = 8;
    } else {
        return;
    }
    module->SetShowFiberIndex(m, b);
}
