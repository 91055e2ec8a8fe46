#pragma once
// A file written whole or not at all, used as QSaveFile is (open, write,
// commit or cancelWriting), whose temporary is this save's own and locked
// while it runs: the next save of the same file removes what killed saves
// left, and never a temporary a running save holds.
#include <QFile>
#include <QString>

#include "SafeTemporaryFile.h"

class CLockedSaveFile : public QFile {
public:
    explicit CLockedSaveFile(const QString& target) : m_temp(target) { setFileName(m_temp.Path()); }
    ~CLockedSaveFile() override { QFile::close(); }

    // Opens the temporary for writing, emptied whatever the mode asks.
    bool open(OpenMode mode) override {
        if (!m_temp.IsValid() || !(mode & QIODevice::WriteOnly) || (mode & QIODevice::Append))
            return false;
        return QFile::open(mode | QIODevice::Truncate);
    }
    // Nothing replaces the target until commit; a cancelled or failed save
    // leaves it as it was.
    void cancelWriting() { m_cancelled = true; }
    bool commit() {
        if (!isOpen()) return false;
        bool ok = QFile::flush() && error() == QFileDevice::NoError;
        QFile::close();
        ok = ok && error() == QFileDevice::NoError && !m_cancelled;
        return ok && m_temp.Commit();
    }

private:
    CSafeTemporaryFile m_temp;
    bool m_cancelled = false;
};
