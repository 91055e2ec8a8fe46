#pragma once
// One running program per user session: a system semaphore guards a one-byte
// shared-memory segment keyed by the product word.
#include <QSharedMemory>
#include <QString>

class CSingleInstance {
public:
    explicit CSingleInstance(const QString& key);
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // True when another live instance holds the segment. A segment left by a
    // crashed run (nobody attached) is cleared first and taken over.
    bool IsAnotherRunning();

private:
    QString m_key;
    QSharedMemory m_memory;
};
