#include "SingleInstance.h"

#include <QFile>
#include <QSystemSemaphore>

CSingleInstance::CSingleInstance(const QString& key) : m_key(key), m_memory(key) {}

bool CSingleInstance::IsAnotherRunning() {
    if (m_memory.isAttached()) return false;
    QSystemSemaphore semaphore("systemSemaphore", 1, QSystemSemaphore::Open);
    semaphore.acquire();
    bool running = false;
    // A segment left by a crashed run can sit under the key the system makes
    // from our key file (the file's number is reused once a crashed run's file
    // is gone): creating then finds it taken although nobody holds it. Clear
    // such a leftover and try again; a live holder stays attached and is seen.
    for (int attempt = 0; attempt < 8; ++attempt) {
        {
            // Attaching looks the key up through the key file and fails
            // while it is missing, which is just when a leftover sits under
            // the number a new file gets: make the file first.
            QFile keyFile(m_memory.nativeKey());
            if (!keyFile.exists() && keyFile.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                keyFile.close();
            // Detaching the last attachment removes a segment nobody holds.
            QSharedMemory leftover(m_key);
            if (leftover.attach()) leftover.detach();
        }
        if (m_memory.attach()) {
            m_memory.detach();
            running = true;
            break;
        }
        if (m_memory.create(1)) {
            // An earlier attempt's taken key is no other instance.
            running = false;
            break;
        }
        // Anything but a taken key is no other instance.
        running = m_memory.error() == QSharedMemory::AlreadyExists;
        if (!running) break;
    }
    semaphore.release();
    return running;
}
