/*
 * Runs a set of workers to completion, each on its own QThread, while the caller blocks, and keeps
 * process-wide tallies beside that. The worker and thread counts are atomics; the job map is a
 * plain QMap, so its mutex guards both counting and taking.
 */
#include "MonitorWorkers.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <vector>

namespace {

std::atomic<int> s_workers{0};
std::atomic<int> s_threads{0};
QMutex s_jobsMutex;
QMap<QString, int> s_jobs;

}  // namespace

CMonitorWorkerLife::CMonitorWorkerLife() {
    ++s_workers;
}

CMonitorWorkerLife::~CMonitorWorkerLife() {
    --s_workers;
}

int CMonitorWorkerLife::LiveWorkers() {
    return s_workers;
}

int CMonitorWorkerLife::LiveThreads() {
    return s_threads;
}

QMap<QString, int> CMonitorWorkerLife::TakeJobRuns() {
    QMutexLocker lock(&s_jobsMutex);
    QMap<QString, int> out;
    out.swap(s_jobs);
    return out;
}

void CMonitorWorkerLife::NoteJob(const char* name) {
    QMutexLocker lock(&s_jobsMutex);
    ++s_jobs[QString::fromLatin1(name)];
}

void RunMonitorWorkers(const QList<QObject*>& workers) {
    std::vector<QThread*> threads;
    for (QObject* w : workers) {
        auto* t = new QThread;
        ++s_threads;
        w->moveToThread(t);
        QObject::connect(t, SIGNAL(started()), w, SLOT(ThreadStart()));
        // The QThread object belongs to the thread that created it, which is blocked in wait()
        // below; a queued quit would not be delivered there and the wait would not end.
        QObject::connect(w, SIGNAL(ThreadFinished()), t, SLOT(quit()), Qt::DirectConnection);
        QObject::connect(t, &QThread::finished, w, &QObject::deleteLater);
        threads.push_back(t);
    }
    for (QThread* t : threads) t->start();
    for (QThread* t : threads) {
        t->wait();
        delete t;
        --s_threads;
    }
}
