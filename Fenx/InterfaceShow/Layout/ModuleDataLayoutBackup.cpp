// The main and backup sender table edited before backups are applied, and
// the backup queries of single ports.
#include <QCoreApplication>

#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"

using namespace layout;

namespace {
// Yields 0 without a project, so the table builders below leave an empty table instead of using a
// null project.
int SenderCount() {
    return g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
}

}  // namespace

// Fills the table from the backup pairs already present in the project. Rows are used from the top
// without gaps: with 4 senders where only sender 2 is backed up by 3, row 0 becomes (2, 3) and row
// 1 stays (-1, -1).
void CModuleDataLayout::DetectAddMBSender() {
    EmptyAllSender();
    const int n = SenderCount();
    if (n <= 0) return;
    // One row per two senders, rounded up: 5 senders give 3 rows. Both columns are extended
    // together, because the other methods take equal row numbers as a pair.
    for (int r = 0; r < (n + 1) / 2; ++r) {
        m_mainSenders.append(-1);
        m_backupSenders.append(-1);
    }
    int row = 0;
    for (int j = 0; j < n; ++j) {
        int k = -1;
        // A pair counts only if the backup is another sender of this project; an index out of
        // range or equal to j would put a place in the table that names no usable partner.
        if (!g_pProjectData->IsSenderBackupSource(j, &k) || k < 0 || k >= n || k == j) continue;
        // More pairs than rows happens only when a backup is itself backed
        // up; the table then grows by the extra rows.
        if (row >= m_mainSenders.size()) {
            m_mainSenders.append(-1);
            m_backupSenders.append(-1);
        }
        m_mainSenders[row] = j;
        m_backupSenders[row] = k;
        ++row;
    }
}

// Removes the rows themselves, so SetMBSender refuses each row until one of the builders has run
// again. ClearAllSender is the variant that keeps blank rows to fill.
void CModuleDataLayout::EmptyAllSender() {
    m_mainSenders.clear();
    m_backupSenders.clear();
}

// Leaves a table of blank rows sized for the present number of senders, discarding every
// assignment; -1 in a place means that it is free.
void CModuleDataLayout::ClearAllSender() {
    EmptyAllSender();
    const int n = SenderCount();
    for (int r = 0; r < (n + 1) / 2; ++r) {
        m_mainSenders.append(-1);
        m_backupSenders.append(-1);
    }
}

// Pairs neighbours: the even index becomes the main sender, the odd one after it the backup. With
// 5 senders the rows are (0, 1), (2, 3) and (-1, -1); sender 4 has no partner and is not entered.
void CModuleDataLayout::AutoSetMBSender() {
    EmptyAllSender();
    const int n = SenderCount();
    // Clearing the lowest bit rounds n down to an even number, so the loop ends after a complete
    // pair and both columns have the same length.
    for (int i = 0; i < (n & ~1); ++i) {
        if (i % 2 == 0) {
            m_mainSenders.append(i);
        } else {
            m_backupSenders.append(i);
        }
    }
    if (n % 2 == 1) {
        m_mainSenders.append(-1);
        m_backupSenders.append(-1);
    }
}

// These are row counts, blank places included, not the number of senders assigned.
void CModuleDataLayout::GetMBSenderCount(int& mainCount, int& backupCount) const {
    mainCount = m_mainSenders.size();
    backupCount = m_backupSenders.size();
}

// -1 answers both a row outside the table and a blank place, so a caller that must tell them apart
// needs GetMBSenderCount as well.
int CModuleDataLayout::GetMBSenderIndex(bool mainColumn, int row) const {
    const QList<int>& column = mainColumn ? m_mainSenders : m_backupSenders;
    if (row < 0 || row >= column.size()) return -1;
    return column[row];
}

// Negative values are turned away first, because -1 would otherwise be found in any blank place.
bool CModuleDataLayout::GetSenderIndexInMB(int sender) const {
    if (sender < 0) return false;
    return m_mainSenders.contains(sender) || m_backupSenders.contains(sender);
}

// Column 0 is main and 1 is backup. Only a blank place is filled, so replacing a sender means
// calling DeleteMBSender first. The sender is not compared with the rest of the table;
// CheckMBRelation finds duplicates.
bool CModuleDataLayout::SetMBSender(int column, int row, int sender) {
    if (column != 0 && column != 1) return false;
    if (row < 0 || row >= m_mainSenders.size()) return false;
    QList<int>& list = column == 0 ? m_mainSenders : m_backupSenders;
    if (row >= list.size() || list[row] != -1) return false;
    list[row] = sender;
    return true;
}

// Blanks the first place holding the sender, main column first, and keeps the row, so the partner
// and the row numbers of the other pairs stay as they are.
void CModuleDataLayout::DeleteMBSender(int sender) {
    int at = m_mainSenders.indexOf(sender);
    if (at >= 0) {
        m_mainSenders[at] = -1;
        return;
    }
    at = m_backupSenders.indexOf(sender);
    if (at >= 0) m_backupSenders[at] = -1;
}

bool CModuleDataLayout::ExchangeSender(int a, int b) {
    // A sender index is below the count: the count itself names no sender.
    const int n = SenderCount();
    if (a < 0 || b < 0 || a >= n || b >= n) return false;
    struct SPlace {
        QList<int>* column = nullptr;
        int row = -1;
    } pa, pb;
    // Both places are located before either is written. Writing during the search would let the
    // second sender be found in the place just changed.
    auto search = [&](QList<int>& column) {
        for (int r = 0; r < column.size(); ++r) {
            if (column[r] == a) pa = {&column, r};
            if (column[r] == b) pb = {&column, r};
        }
    };
    search(m_mainSenders);
    if (!pa.column || !pb.column) search(m_backupSenders);
    // With one of the two absent from the table there is nothing to swap, and the table is left
    // untouched.
    if (!pa.column || !pb.column) return false;
    (*pa.column)[pa.row] = b;
    (*pb.column)[pb.row] = a;
    // For rows (0, 1) and (2, 3), exchanging 0 and 3 ends with (3, 1) and (2, 0).
    return true;
}

// Accepts a table whose rows are either entirely blank or complete pairs of distinct senders. A
// table with blank rows only passes too.
bool CModuleDataLayout::CheckMBRelation() const {
    if (m_mainSenders.size() != m_backupSenders.size()) return false;
    // A sender may stand in one place of the table only: twice would pair
    // it with two partners, or with itself.
    QList<int> seen;
    for (int r = 0; r < m_mainSenders.size(); ++r) {
        const int m = m_mainSenders[r], b = m_backupSenders[r];
        if (m == -1 && b == -1) continue;
        if (m == -1 || b == -1) return false;
        // Looks through the whole backup column, so a chain such as (0, 1), (1, 2) fails: sender 1
        // would be backup and main at once.
        if (m_backupSenders.contains(m)) return false;
        if (seen.contains(m) || seen.contains(b) || m == b) return false;
        seen.append(m);
        seen.append(b);
    }
    return true;
}

// Returns whether the connection has to be sent again. The message is separate from that answer: a
// backup port in order returns false and still gets a text naming its source. An empty message
// means there is nothing to report.
bool CModuleDataLayout::GetIsResetBackupPort(int sender, int port, QString& message) {
    message.clear();
    if (!g_pSenderLogic) return false;
    if (g_pSenderLogic->IsSupportFixedBackUp(int(g_pSenderLogic->GetSenderTypeValue(sender)), 0))
        return false;
    CPort* p = GetPort(sender, port);
    if (!p) return false;
    const bool sign = g_pSenderLogic->IsPortExistBackupSign(sender, port);
    const bool online = g_pSenderLogic->IsSenderOnline(sender);
    // The project does not make this port a backup. If the hardware still carries the sign, the
    // two disagree and a resend is asked for.
    if (!IsPortBackupDest(sender, port)) {
        if (!sign) return false;
        message = QCoreApplication::translate("CModuleDataLayout", "请重新发送连接关系。");
        return true;
    }
    // A missing sign asks for a resend only while the sender is online; an offline one just gets
    // the descriptive text.
    const bool resend = online && !sign;
    // A source on the same sender is named by its port number, counted from 1 for display: index 0
    // reads as 1. A source on another sender is named by a description of that sender.
    if (p->m_backupSrcSenderId == Sender(sender)->GetId()) {
        const QString n = QString::number(p->m_backupSrcPortIndex + 1);
        message = resend
                      ? QCoreApplication::translate("CModuleDataLayout",
                                                    "输出口%1的备份口，请重新发送连接关系。")
                            .arg(n)
                      : QCoreApplication::translate("CModuleDataLayout", "输出口%1的备份口").arg(n);
        return resend;
    }
    const int src = g_pProjectData->GetScIndexByID(p->m_backupSrcSenderId);
    const QString name = g_pProjectData->GetPortDescription(src, 255);
    message = resend ? QCoreApplication::translate("CModuleDataLayout",
                                                   "%1的备份主控，请重新发送连接关系。")
                           .arg(name)
                     : QCoreApplication::translate("CModuleDataLayout", "%1的备份主控").arg(name);
    return resend;
}

// Here sender and port name the source, and the search runs the other way: it finds the port whose
// backup link points at them. The first match in sender order, then port order, wins. Either
// output may be null, and neither is written when false is returned.
bool CModuleDataLayout::GetBackupSourceInfo(int sender, int port, int* backupSender,
                                            int* backupPort) {
    CSender* s = Sender(sender);
    if (!s || port < 0 || port >= s->GetPortCount()) return false;
    for (int i = 0; i < 255 && i < SenderCount(); ++i) {
        CSender* o = Sender(i);
        if (!o) continue;
        for (int j = 0; j < o->GetPortCount() && j < SENDER_PORT_SLOTS; ++j) {
            if (i == sender && j == port) continue;
            const CPort* p = o->GetPort(j);
            // Links store the source sender by id, not by index, so the comparison goes through
            // GetId; the port is compared by index.
            if (!p || !p->m_bBackupDest || p->m_backupSrcSenderId != s->GetId() ||
                p->m_backupSrcPortIndex != port)
                continue;
            if (backupSender) *backupSender = i;
            if (backupPort) *backupPort = j;
            return true;
        }
    }
    return false;
}
