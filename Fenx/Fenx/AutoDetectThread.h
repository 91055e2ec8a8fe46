#pragma once
// The start page's automatic detection: every two seconds, unless the
// run-time state pauses it, it takes the one-off detections asked for and
// looks for senders plugged in or lost. What it finds is handed to the GUI
// thread through queued signals; the project is changed only there.
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>

class ISenderLogic;
class CRuntimeData;

class CAutoDetectThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 2000;
    // Waits one interval (or until Stop) and answers false when the thread
    // is to end; tests put their clock here.
    using Waiter = std::function<bool(int ms)>;

    CAutoDetectThread(ISenderLogic* logic, CRuntimeData* runtime, QObject* parent = nullptr);
    // Stops and joins.
    ~CAutoDetectThread() override;

    // Before start.
    void SetWaiter(Waiter waiter) { m_waiter = std::move(waiter); }
    // Ends the thread and waits for it; a second call does nothing.
    void Stop();
    bool IsStopping() const { return m_bStop.load(); }
    // Looking for senders is left out while this is false (a demo project)
    // or while the GUI thread is busy with the devices.
    void SetDiscoveryEnabled(bool on) { m_bDiscovery.store(on); }
    void SetBusy(bool busy) { m_bBusy.store(busy); }
    // While a demo project is open the logic hides the real device sets:
    // the rounds still look for senders and hand on what answered.
    void SetDemoProject(bool demo) { m_bDemo.store(demo); }
    // What the devices looked like when the GUI thread last read them.
    void SetKnownDevices(const QString& signature);
    int GetDiscoveryRounds() const { return m_nRounds.load(); }

    // The device sets found, as a text that changes when a sender comes or goes.
    static QString DeviceSignature(ISenderLogic* logic);
    // The same of what the last discovery found, also under a demo project.
    static QString FoundDeviceSignature(ISenderLogic* logic);

signals:
    // Sender indexes of the open project; -1 stands for all senders.
    void OneDetectRequested(QList<int> indexes);
    void DevicesChanged(int deviceSets);
    void RoundDone(int rounds);
    // A round's discovery ran while a demo project is open; found is what
    // answered (FoundDeviceSignature), empty when nothing did.
    void DemoRoundDone(QString found);

protected:
    void run() override;

private:
    bool WaitInterval(int ms);
    void Round();

    ISenderLogic* m_pLogic = nullptr;
    CRuntimeData* m_pRuntime = nullptr;
    Waiter m_waiter;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QString m_known;
    bool m_bKnown = false;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bDiscovery{true};
    std::atomic<bool> m_bBusy{false};
    std::atomic<bool> m_bDemo{false};
    std::atomic<int> m_nRounds{0};
};
