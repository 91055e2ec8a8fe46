/*
 * Reduces the state to one SHA-1 value: Take keeps the digest of the project as it stands, and
 * Differs computes a new one and compares the two, so no copy of the project is held.
 */
#include "ProjectUnrecordedState.h"

#include <QCryptographicHash>
#include <QDataStream>

#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"

void CProjectUnrecordedState::Take(const CProjectData* project) {
    m_digest = Digest(project);
}

bool CProjectUnrecordedState::Differs(const CProjectData* project) const {
    // Before the first project is made there is nothing to compare with.
    return !m_digest.isEmpty() && Digest(project) != m_digest;
}

QByteArray CProjectUnrecordedState::Digest(const CProjectData* project) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A null project digests like one without senders.
    const int senders = project ? project->GetSenderCount() : 0;
    // The count is written in any case, so a digest is never empty and an empty m_digest can only
    // mean that Take has not run.
    out << qint32(senders);
    for (int i = 0; i < senders; ++i) {
        const CSender* s = project->GetSender(i);
        if (!s) {
            // A missing sender still leaves its mark, so a gap in the list changes the digest.
            out << false;
            continue;
        }
        bool paired = false;
        int first = -1, second = -1;
        s->GetMultiNetPortInfo(paired, first, second);
        out << true << s->GetId() << paired << qint32(first) << qint32(second);
        for (int j = 0; j < SENDER_PORT_SLOTS; ++j) {
            const CPort* p = s->GetPort(j);
            out << p->m_bLock << p->m_bVisible << p->m_bBackupDest << p->m_backupSrcSenderId
                << qint32(p->m_backupSrcPortIndex) << quint32(p->m_backupSrcIP);
        }
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}
