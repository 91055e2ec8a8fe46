#pragma once
// The page's one worker: drains the send queue oldest first and hands each
// item to the logic layer; after a finished operation it tells the page what
// to redraw. Stopping keeps only the newest queued item and waits for it.
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

#include "FeedstageExport.h"

struct SDataToSend;

class FEEDSTAGE_EXPORT CSendDataSyncThread : public QThread {
    Q_OBJECT
public:
    explicit CSendDataSyncThread(QObject* parent = nullptr);
    ~CSendDataSyncThread() override;

    void BeginThread();
    void StopThread();

signals:
    void OpFinished(unsigned flags);
    // The queue ran empty after an item was sent.
    void Drained();

public slots:
    void ContinueThread();

protected:
    void run() override;

private:
    void Dispatch(const SDataToSend& item);

    std::atomic<bool> m_bStop{false};
    QMutex m_mutex;
    QWaitCondition m_wait;
};
