#pragma once
// The mail and daily-record job of one cycle: the alarm report of the whole
// screen, a record block when it changed, and an alert or recovery mail by
// the repeat rule of the mail settings.
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "DevlogicExport.h"
#include "MonitorWorkers.h"
#include "SmtpClient.h"

class CMonitorDetectData;
class CMonitorInterfaceData;
class CMonitorWarningData;

class DEVLOGIC_EXPORT CDataRefreshMailLog : public QObject {
    Q_OBJECT

public:
    // The records are borrowed for one cycle.
    void InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                  CMonitorWarningData* warnings);

    void MakeMailLogString();
    QString MailLog() const { return m_strMailLog; }
    void GetVideoErrorStrings(int sender, int kind, QStringList& names) const;
    // The same for any cycle's records (the tips use it too).
    static void VideoErrorNames(const CMonitorDetectData& detect, CMonitorInterfaceData& settings,
                                const CMonitorWarningData& warnings, int sender, int kind,
                                QStringList& names);
    // The 1-based card list of one flag on one port: «5:», «4-5:»,
    // «(1-3,5):»; empty when no card has the flag.
    static QString GetWarningRcvs(unsigned int flag, const QMap<unsigned, unsigned>& cards);
    // What a backup-loop fault breaks, from the main reach and backup gap.
    static QString BreakText(int reach, int gap);
    void WriteLogToFile();
    void SendMail();
    // The report as it stands to every receiver under a fixed sender name,
    // then QUIT; true when mails are off or were handed over.
    bool SendMailToDefault();

    // Makes the client of a mailing (tests put a recording one in its place).
    using ClientFactory =
        std::function<std::unique_ptr<SmtpClient>(const QString&, int, SmtpClient::ConnectionType)>;
    static ClientFactory& NewClient();

signals:
    void ThreadFinished();

public slots:
    void ThreadStart();

private:
    QString SenderLabel(int sender, const char* pattern) const;
    // A status block of one line in the day's monitoring record.
    void NoteInRecord(const QString& line);
    // One block after the monitoring clock's time stamp.
    void AppendRecord(const QString& afterStamp);

    CMonitorDetectData* m_pDetectData = nullptr;
    CMonitorInterfaceData* m_pInterfaceData = nullptr;
    CMonitorWarningData* m_pWarningData = nullptr;
    QString m_strMailLog;
    CMonitorWorkerLife m_life;
};
