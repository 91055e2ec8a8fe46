#pragma once
// The worker of the second command set: waits for a measurement request and
// runs it.
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CLumavexCas40;

class CCas40Thread : public QThread {
public:
    CCas40Thread();

    void SetDevice(void* device);
    // The flags are written under the library mutex; a change wakes the
    // worker.
    void SetStop(bool stop);
    void SetEnd(bool end);
    bool IsEnded();
    bool IsCurrent() const;

    // Shared by every driver of this kind: one measurement at a time.
    static QMutex m_mutex;

protected:
    void run() override;

private:
    CLumavexCas40* m_pDevice = nullptr;
    bool m_bStop = true;
    bool m_bEnd = false;
    // Wakes the idle worker in place of polling the flags.
    QWaitCondition m_wake;
};
