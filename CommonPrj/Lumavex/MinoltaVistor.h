#pragma once
// The one list of meter watchers, shared by every facade and driver.
#include <QList>
#include <mutex>

#include "IMinoltaWatcher.h"
#include "LumavexExport.h"

class LUMAVEX_EXPORT CMinoltaVistor {
public:
    static CMinoltaVistor* GetInstance();

    // Listed once, in registration order.
    void Add(IMinoltaWatcher* watcher);
    void Remove(IMinoltaWatcher* watcher);
    QList<IMinoltaWatcher*> Watchers() const;

    void NotifyMeasureFinish();
    void NotifyMeasureFailed(unsigned long code);
    void NotifyConnected();
    void NotifyDisconnected();
    void NotifyZeroCaliFinished(unsigned long code);

private:
    CMinoltaVistor() = default;

    class CLear {
    public:
        ~CLear();
    };

    static CMinoltaVistor* m_pInstance;
    static CLear m_clear;
    // Guards the list only; callbacks are made on a copy, so a watcher may
    // unregister from inside one.
    mutable std::mutex m_mutex;
    QList<IMinoltaWatcher*> m_watchers;
};
