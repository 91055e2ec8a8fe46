#pragma once
// What the monitoring's text workers share: running a set of workers, each
// on a thread of its own for one cycle, and the count of live workers and
// of the jobs run, which the tests read.
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <atomic>

#include "DevlogicExport.h"

// Starts every worker on a new thread, in list order (started → the
// worker's ThreadStart, its ThreadFinished → the thread's quit, finished →
// the worker's deleteLater), waits until none runs and deletes the threads;
// the workers are gone with their threads.
void RunMonitorWorkers(const QList<QObject*>& workers);

// Counts a worker object from its construction to its destruction.
class DEVLOGIC_EXPORT CMonitorWorkerLife {
public:
    CMonitorWorkerLife();
    ~CMonitorWorkerLife();
    CMonitorWorkerLife(const CMonitorWorkerLife&) = delete;
    CMonitorWorkerLife& operator=(const CMonitorWorkerLife&) = delete;

    // Worker objects and worker threads that exist now.
    static int LiveWorkers();
    static int LiveThreads();
    // Each job's runs since the last call, by class name; the count restarts.
    static QMap<QString, int> TakeJobRuns();
    static void NoteJob(const char* name);
};
