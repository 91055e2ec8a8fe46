#pragma once
// The mail and daily-record job of one cycle: the alarm report of the whole
// screen, a record block when it changed, and an alert or recovery mail by
// the repeat rule of the mail settings.
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

#include "DevlogicExport.h"
#include "Monitor/MonitorInterfaceData.h"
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
    // Hands the mail of this cycle, with its own copy of the settings, to
    // the monitoring logic's mail thread and returns; without the
    // monitoring logic (a job run on its own) it is sent here.
    void SendMail();
    // The report as it stands to every receiver under a fixed sender name,
    // then QUIT; true when mails are off or were handed over.
    bool SendMailToDefault();

    // Makes the client of a mailing (tests put a recording one in its place).
    using ClientFactory =
        std::function<std::unique_ptr<SmtpClient>(const QString&, int, SmtpClient::ConnectionType)>;
    static ClientFactory& NewClient();

    // One mailing, whole in itself: it goes out on another thread.
    struct SMailing {
        SEmailSetting mail;
        QString senderName, subject, text;
        bool recovery = false;
    };
    // What came of it: the first reason a mail did not go and the
    // addresses, in list order, whose mail did not go (all of them when the
    // connection or the login failed).
    struct SMailOutcome {
        SmtpClient::Failure failure = SmtpClient::NoFailure;
        int replyCode = 0;
        QStringList failed;
    };
    // The mailing over one connection, one mail per receiver; ends at once
    // while *stop is set (null for never).
    static SMailOutcome Deliver(const SMailing& mailing, const std::atomic<bool>* stop);
    // The reason as a sentence, the server named by host and port.
    static QString FailureText(SmtpClient::Failure failure, int replyCode, const QString& server,
                               int port);
    // The record line of a mailing that did not wholly go; empty when it did.
    static QString OutcomeText(const SMailing& mailing, const SMailOutcome& outcome);

signals:
    void ThreadFinished();

public slots:
    void ThreadStart();

private:
    QString SenderLabel(int sender, const char* pattern) const;
    // One block after the monitoring clock's time stamp.
    void AppendRecord(const QString& afterStamp);

    CMonitorDetectData* m_pDetectData = nullptr;
    CMonitorInterfaceData* m_pInterfaceData = nullptr;
    CMonitorWarningData* m_pWarningData = nullptr;
    QString m_strMailLog;
    CMonitorWorkerLife m_life;
};
