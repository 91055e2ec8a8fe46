#pragma once
// A whole-file save of the pages and the logic library: the bytes go to a
// temporary of its own unique name beside the target, locked while the save
// runs (see SafeTemporary.h), and only a complete temporary replaces the
// target. What killed saves of the same file left goes first.
#include <QDebug>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <string>

#include "SafeTemporary.h"

// When a save of target was refused because the file it writes (the one a
// link points to) was made read-only, that file's name, for the message that
// tells the user so; empty for any other outcome.
inline QString ReadOnlySaveTarget(const QString& target) {
    std::string real;
    if (target.isEmpty() ||
        !safetemp::ResolveTarget(QFile::encodeName(target).toStdString(), real) ||
        !safetemp::IsReadOnlyFile(real))
        return QString();
    return QFile::decodeName(real.c_str());
}

class CSafeTemporaryFile {
public:
    explicit CSafeTemporaryFile(const QString& target) : m_target(QFile::encodeName(target)) {
        std::string temp;
        m_lock = safetemp::CreateTemporary(m_target, temp);
        if (m_lock >= 0) {
            m_temp = temp;
        } else if (errno == EACCES) {
            // Also for the writers that show no message (the settings).
            qWarning().noquote() << target << "is read-only or not writable: not saved";
        }
    }
    ~CSafeTemporaryFile() {
        if (m_lock < 0) return;
        if (!m_committed) std::remove(m_temp.c_str());
        close(m_lock);
    }
    CSafeTemporaryFile(const CSafeTemporaryFile&) = delete;
    CSafeTemporaryFile& operator=(const CSafeTemporaryFile&) = delete;

    bool IsValid() const { return m_lock >= 0; }
    // The temporary's name, to be opened and written by name; empty when
    // none could be made.
    QString Path() const { return QFile::decodeName(m_temp.c_str()); }
    // Moves the written temporary over the target, flushed to the disk;
    // false, and the target as it was, when that fails.
    bool Commit() {
        if (m_lock < 0 || m_committed) return false;
        m_committed = safetemp::Replace(m_lock, m_temp, m_target);
        return m_committed;
    }

private:
    std::string m_target;
    std::string m_temp;
    int m_lock = -1;
    bool m_committed = false;
};
