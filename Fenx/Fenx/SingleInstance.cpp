#include "SingleInstance.h"

#include <QSystemSemaphore>

CSingleInstance::CSingleInstance(const QString& key) : m_key(key), m_memory(key) {}

bool CSingleInstance::IsAnotherRunning() {
    if (m_memory.isAttached()) return false;
    QSystemSemaphore semaphore("systemSemaphore", 1, QSystemSemaphore::Open);
    semaphore.acquire();
    {
        // Detaching the last attachment removes a segment a crashed run left.
        QSharedMemory leftover(m_key);
        if (leftover.attach()) leftover.detach();
    }
    bool running = false;
    if (m_memory.attach()) {
        m_memory.detach();
        running = true;
    } else if (!m_memory.create(1)) {
        // Someone created it between our check and our create.
        running = m_memory.error() == QSharedMemory::AlreadyExists;
    }
    semaphore.release();
    return running;
}
