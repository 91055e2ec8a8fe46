#pragma once
// Drives one monitoring cycle to its end: owns the monitoring thread, keeps
// private working copies of the five monitoring records, turns a detection
// into a detection record, warning flags and texts, publishes them and has
// every bound window refreshed on the GUI thread.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QMutex>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

#include "DataRefreshMailLog.h"
#include "DevlogicExport.h"
#include "Monitor/MonitorDetectData.h"
#include "Monitor/MonitorInterfaceData.h"
#include "Monitor/MonitorRcvShowData.h"
#include "Monitor/MonitorTipsData.h"
#include "Monitor/MonitorWarningData.h"

class CMonitorMailOutbox;
class CMonitorThread;
class IMonitorClock;
class IMonitorDevices;
class IMonitorRefreshWnd;

class DEVLOGIC_EXPORT CMonitorMainLogic : public QObject {
    Q_OBJECT

public:
    // The seams default to the library's logic and the system clock.
    explicit CMonitorMainLogic(IMonitorDevices* devices = nullptr, IMonitorClock* clock = nullptr);
    ~CMonitorMainLogic() override;

    bool MonitorStart();
    bool MonitorStop();
    bool MonitorPause();
    bool MonitorRestore();
    bool MonitorRefresh();
    void UpdateDetectData(bool noRefreshSignal);
    void BindRefresh(IMonitorRefreshWnd* wnd);
    bool IsMonitoring() const;
    void UpdateInterfaceData(const CMonitorInterfaceData& data);
    void ResetInterfaceData();
    bool IsDataUpdating() const { return m_bDataUpdating; }

    // Alarm evaluation of the last detection against the settings.
    void MakeNewWarningData();
    unsigned int UpdateSenderAlarmFlag(unsigned int address);
    bool IsSenderVideoNormal(unsigned int address);
    unsigned int UpdateReceiverAlarmFlag(unsigned int address, int port, int card);
    unsigned int UpdatePortBackupAlarm(int sender, int port, int& mainSender, int& backupSender,
                                       int& mainPort, int& backupPort);
    bool MatchRcvInfoBehindCopy(int sender, int port, int card, int& outSender, int& outPort,
                                int& outCard);

    // The texts of one cycle, each job on a thread of its own; returns when
    // all of them are done.
    void UpdateMonitorDatas();

    // The daily record: today's file (created empty when missing; empty
    // when it cannot be made) and the start and end blocks of a run.
    QString GetCurrentLogFile();
    void StartMonitorLog();
    void FinishMonitorLog();
    // Local time on the monitoring's clock.
    QDateTime Now();

    // Sends the mailing on the mail thread, beside the cycles and the
    // window; one that does not wholly go is written into the day's record
    // with its reason and published for the page (CMonitorData's mail
    // failure), and the bound windows are refreshed.
    void PostMail(CDataRefreshMailLog::SMailing mailing);
    CMonitorMailOutbox& MailOutbox() { return *m_pMailOutbox; }

    // Runs fn on this object's thread, the GUI thread: at once when called
    // there, else queued (dropped if this object goes first).
    void OnGuiThread(std::function<void()> fn);

    IMonitorDevices& Devices() { return *m_pDevices; }
    IMonitorClock& Clock() { return *m_pClock; }

    // The working copies, for the evaluation's own checks.
    const CMonitorDetectData& DetectData() const { return m_detectData; }
    CMonitorDetectData& DetectData() { return m_detectData; }
    const CMonitorWarningData& WarningData() const { return m_warningData; }
    CMonitorInterfaceData& InterfaceData() { return m_interfaceData; }

signals:
    void MonitorFinishRefresh();

public slots:
    void BindRefreshWnd();

private:
    void AppendLog(const QString& block);
    // On the mail thread, after each mailing.
    void NoteMailOutcome(const CDataRefreshMailLog::SMailing& mailing,
                         const CDataRefreshMailLog::SMailOutcome& outcome, bool stopping);
    // Until the monitoring thread has ended; beside a bar, the window
    // answering, when it is inside a device command.
    void WaitThreadEnd();
    void ClearCycleCopies();
    void Publish();
    // Flags and texts of the detection while monitoring runs, else empty
    // records; then the five copies go out. Under the cycle mutex.
    void EvaluateAndPublish();
    // The receiving cards the project expects on a port.
    static int ExpectedCount(int sender, int port);
    unsigned int AddressOf(int sender) const;
    int IndexOf(unsigned int address) const;
    unsigned int SelfLoop(int sender, int port, const SDetectSenderData& record, int& mainSender,
                          int& backupSender, int& mainPort, int& backupPort);
    unsigned int FibreLoop(int sender, int port, const SDetectSenderData* record, int& mainSender,
                           int& backupSender, int& mainPort, int& backupPort);
    unsigned int PairLoop(int sender, int port, int otherSender, int otherPort, bool destination,
                          int& mainSender, int& backupSender, int& mainPort, int& backupPort);

    IMonitorDevices* m_pDevices;
    IMonitorClock* m_pClock;
    std::unique_ptr<CMonitorThread> m_pMonitorThread;
    QMutex m_cycleMutex;
    std::atomic<bool> m_bDataUpdating{false};
    QList<IMonitorRefreshWnd*> m_refreshWnds;
    CMonitorDetectData m_detectData;
    CMonitorInterfaceData m_interfaceData;
    CMonitorWarningData m_warningData;
    CMonitorRcvShowData m_rcvShowData;
    CMonitorTipsData m_tipsData;
    std::unique_ptr<CMonitorMailOutbox> m_pMailOutbox;
};
