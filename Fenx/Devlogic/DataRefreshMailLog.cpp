/*
 * Turns the monitoring results into a text report, logs it when it changes and mails it to the
 * configured receivers. ThreadStart drives a round: it builds the report, compares it with the one
 * kept in the runtime data, and decides about the log file and the mail. An empty report means
 * that the screen is in order, which is why it leads to the recovery texts. Mails go out through
 * SmtpClient objects made by a replaceable factory, either by way of the monitor's main logic or
 * directly. InitData has to come first, as it supplies the detection data, settings and warnings.
 */
#include "DataRefreshMailLog.h"

#include <QFile>

#include "DevlogicGlobal.h"
#include "EmailAddress.h"
#include "MimeMessage.h"
#include "MimeText.h"
#include "Monitor/MonitorDetectData.h"
#include "Monitor/MonitorInterfaceData.h"
#include "Monitor/MonitorWarningData.h"
#include "MonitorLogic.h"
#include "MonitorMainLogic.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "TileSet.h"

namespace {

// Card flags in report order with their texts.
struct SCardText {
    unsigned int flag;
    const char* text;
};
// The order here is the order of the lines in the report and does not follow the flag values. The
// texts are only marked for translation; tr looks them up when the report is built.
const SCardText kCardTexts[] = {
    {0x1, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "未连接\n")},
    {0x40, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "存在误码\n")},
    {0x2, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "温度超标\n")},
    {0x4, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "湿度超标\n")},
    {0x10000, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "排线监测存在异常\n")},
    {0x8, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "烟雾警告\n")},
    {0x20, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "箱体门已打开\n")},
    {0x80, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "电源1异常\n")},
    {0x100, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "电源2异常\n")},
    {0x200, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "电源3异常\n")},
    {0x400, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "电源4异常\n")},
    {0x800, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "电源5异常")},
    {0x1000, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "外部电压1异常\n")},
    {0x2000, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "外部电压2异常\n")},
    {0x4000, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "外部电压3异常\n")},
    {0x8000, QT_TRANSLATE_NOOP("CDataRefreshMailLog", "接收卡电压异常\n")},
};

int CardCount(CSender* s, int port) {
    if (!s || port < 0 || port >= s->GetPortCount()) return 0;
    CPort* p = s->GetPort(port);
    return p ? p->m_portProject.GetTileSet()->GetRcvCount() : 0;
}

}  // namespace

// Returns a reference to the one factory in use, so assigning to the result replaces how SMTP
// clients are made for every later mail. The factory may return null, which OpenClient treats as a
// failed connection.
CDataRefreshMailLog::ClientFactory& CDataRefreshMailLog::NewClient() {
    static ClientFactory factory = [](const QString& host, int port,
                                      SmtpClient::ConnectionType type) {
        return std::unique_ptr<SmtpClient>(new SmtpClient(host, port, type));
    };
    return factory;
}

// The pointers are stored as given and used in later calls, so the objects must stay alive as long
// as this one works with them.
void CDataRefreshMailLog::InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                                   CMonitorWarningData* warnings) {
    m_pDetectData = detect;
    m_pInterfaceData = settings;
    m_pWarningData = warnings;
}

void CDataRefreshMailLog::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CDataRefreshMailLog");
    if (m_pDetectData && m_pInterfaceData && m_pWarningData && g_pRuntimeData) {
        MakeMailLogString();
        // The previous report has to be read before it is replaced at the end of the round, since
        // both the log and the mail decisions compare against it.
        const QString last = g_pRuntimeData->GetMonitorLastLog();
        if (m_strMailLog != last) WriteLogToFile();
        const SEmailSetting& mail = *m_pInterfaceData->GetMailSetting();
        if (mail.bEnable) {
            if (!m_strMailLog.isEmpty()) {
                g_pRuntimeData->AddMonitorMailCount();
                const int n = mail.repeatErrorTimes, c = g_pRuntimeData->GetMonitorMailCount();
                // Mail goes out when the count reaches the repeat limit, and beyond the limit only
                // when the report has changed. With a limit of 3, a count of 2 sends nothing, 3
                // sends, and 4 sends only for a different text.
                if ((c > n && m_strMailLog != last) || c == n) SendMail();
            } else {
                // An empty report resets the mail count, so a later fault is counted afresh. The
                // recovery mail needs a non-empty previous report, hence it is not repeated while
                // the screen stays in order.
                g_pRuntimeData->ResetMonitorMailInfo();
                if (!last.isEmpty() && mail.bRecoverNotice) SendMail();
            }
        }
        g_pRuntimeData->SetMonitorLastLog(m_strMailLog);
    }
    // Emitted even when the data was missing and no work was done, so a listener waiting for the
    // end of the round is still released.
    emit ThreadFinished();
}

// The pattern must be marked with QT_TR_NOOP at the call, because tr gets it here only as a
// variable. Index 0 is shown as 1. The name is added after the number is filled in, so a percent
// sign in it cannot be taken for a placeholder.
QString CDataRefreshMailLog::SenderLabel(int sender, const char* pattern) const {
    QString label = tr(pattern).arg(sender + 1);
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    const QString name = s ? s->GetSenderName() : QString();
    if (!name.isEmpty()) label += "(" + name + ")";
    return label;
}

void CDataRefreshMailLog::GetVideoErrorStrings(int sender, int kind, QStringList& names) const {
    if (m_pWarningData && m_pDetectData && m_pInterfaceData)
        VideoErrorNames(*m_pDetectData, *m_pInterfaceData, *m_pWarningData, sender, kind, names);
}

// Appends the names of the sender's configured inputs that have a warning of the given kind.
// Warnings without a matching configured input add nothing, and names already in the list are
// kept.
void CDataRefreshMailLog::VideoErrorNames(const CMonitorDetectData& detect,
                                          CMonitorInterfaceData& settings,
                                          const CMonitorWarningData& warnings, int sender, int kind,
                                          QStringList& names) {
    if (!g_pRuntimeData) return;
    const unsigned int address = g_pRuntimeData->GetSenderIDbyIndex(sender, detect.IsStarLink());
    MapDWORDDWORD map;
    warnings.GetSenderSignalWarnings(address, map);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (int(it.value()) != kind) continue;
        // The key packs the signal type above bit 16, the slot in bits 8 to 15 and the source in
        // the low byte. 0x00020103 is type 2, slot 1, source 3.
        const unsigned int type = it.key() >> 16, slot = (it.key() >> 8) & 0xFF,
                           source = it.key() & 0xFF;
        for (const SInputSignalSetting& s : settings.GetSenderSetting()->allInputVideos)
            if (s.senderIndex == sender && s.signalType == uint8_t(type) &&
                unsigned(s.slotNum) == slot && unsigned(s.sourceIndex) == source)
                names << s.typeName;
    }
}

// Lists the cards that have the flag, counted from 1, with neighbours joined into ranges. Cards 0,
// 1, 2 and 4 give "(1-3,5):", while 0 to 2 alone give "1-3:". No hit gives an empty string, which
// the caller uses to leave out the line.
QString CDataRefreshMailLog::GetWarningRcvs(unsigned int flag,
                                            const QMap<unsigned, unsigned>& cards) {
    QList<unsigned> hit;
    for (auto it = cards.cbegin(); it != cards.cend(); ++it)
        if (it.value() & flag) hit << it.key();
    if (hit.isEmpty()) return QString();
    QStringList groups;
    // Finding runs by comparing neighbours works only because QMap iterates its keys in ascending
    // order.
    for (int i = 0; i < hit.size();) {
        int j = i;
        while (j + 1 < hit.size() && hit[j + 1] == hit[j] + 1) ++j;
        groups << (j > i ? QString("%1-%2").arg(hit[i] + 1).arg(hit[j] + 1)
                         : QString::number(hit[i] + 1));
        i = j + 1;
    }
    const QString list = groups.join(",");
    return groups.size() == 1 ? list + ":" : "(" + list + "):";
}

// Describes where a loop is broken from its main side m and backup side b. 0 stands for the main
// output itself and 0xFFFF for the backup end; other values name the card before the break, so 3
// and 3 give cards 3-4.
QString CDataRefreshMailLog::BreakText(int m, int b) {
    const int all = 0xFFFF;
    // These two cases must be tested before m == b, which would otherwise report cards 65535-65536
    // or 0-1.
    if (m == all && b == all) return tr("备份输出口与接收卡断开连接");
    if (m == 0 && b == 0) return tr("主输出口与接收卡断开连接");
    if (m == b) return tr("接收卡%1-%2断开连接").arg(m).arg(m + 1);
    if (m == 0 && b == all) return tr("所有接收卡断开连接");
    if (m == 0) return tr("主输出口与接收卡断开连接，接收卡%1-%2断开连接").arg(b).arg(b + 1);
    if (b == all) return tr("备份输出口与接收卡断开连接，接收卡%1-%2断开连接").arg(m).arg(m + 1);
    return tr("接收卡%1-%2，%3-%4断开连接").arg(m).arg(m + 1).arg(b).arg(b + 1);
}

// Builds the sender, loop and card sections in that order, giving a heading only to a section with
// lines. ThreadStart compares the result as plain text, so an identical state must produce
// identical wording and order; anything variable, such as a time, would make each round look like
// a new fault.
void CDataRefreshMailLog::MakeMailLogString() {
    m_strMailLog.clear();
    if (!m_pDetectData || !m_pWarningData || !g_pProjectData || !g_pRuntimeData) return;
    const bool star = m_pDetectData->IsStarLink();
    const int senders = g_pProjectData->GetSenderCount();
    QString senderLines, loopLines, cardLines;
    for (int i = 0; i < senders; ++i) {
        const unsigned int address = g_pRuntimeData->GetSenderIDbyIndex(i, star);
        const unsigned int flags = m_pWarningData->GetSenderWarningFlag(address);
        const QString p = "\t\t" + SenderLabel(i, QT_TR_NOOP("主控%1")) + ":";
        // For an unconnected sender the other sender checks are left out, so this is its only line
        // in the sender section.
        if (flags & 0x1) {
            senderLines += p + tr("未连接\n");
            continue;
        }
        QStringList missing, format;
        GetVideoErrorStrings(i, 1, missing);
        GetVideoErrorStrings(i, 2, format);
        // The joined text is tested, not the list, so a single input with an empty name does not
        // produce a line without a name.
        if (!missing.join(",").isEmpty())
            senderLines += p + tr("信号%1未连接").arg(missing.join(",")) + "\n";
        if (!format.join(",").isEmpty())
            senderLines += p + tr("信号%1的格式与设置不匹配\n").arg(format.join(","));
        if (flags & 0x8) senderLines += p + tr("控制区域被冻结\n");
        if (flags & 0x10) senderLines += p + tr("控制区域被置黑\n");
        if (flags & 0x20) senderLines += p + tr("控制区域亮度为0\n");
    }
    QString report = senderLines.isEmpty() ? QString() : tr("\t主控异常\n") + senderLines;
    const SDetectSenderData* first = m_pDetectData->GetSenderDataByIndex(0);
    // When the first sender has this flag, the report ends with the sender section, and the loop
    // and card checks are not made.
    if (first && first->bVideoOutput) {
        m_strMailLog = report;
        return;
    }
    // Loop errors that come out as the same text are listed once, in the order of their first
    // appearance.
    QStringList seen;
    for (int e = 0; e < m_pWarningData->GetLoopbackErrorCount(); ++e) {
        int ms = 0, mp = 0, bs = 0, bp = 0, m = 0, b = 0;
        if (!m_pWarningData->GetLoopbackErrorInfo(e, ms, mp, bs, bp, m, b)) continue;
        QString where;
        if (ms == bs && mp != bp)
            where = SenderLabel(ms, QT_TR_NOOP("主控%1")) + ":" +
                    tr("主输出口%1,备输出口%2:").arg(mp + 1).arg(bp + 1);
        else if (ms != bs && mp == bp)
            where = SenderLabel(ms, QT_TR_NOOP("主主控%1")) + "," +
                    SenderLabel(bs, QT_TR_NOOP("备主控%1")) + "," + tr("输出口%1:").arg(mp + 1);
        else if (ms != bs)
            where = SenderLabel(ms, QT_TR_NOOP("主主控%1")) + "," + tr("主输出口%1,").arg(mp + 1) +
                    SenderLabel(bs, QT_TR_NOOP("备主控%1")) + "," + tr("备输出口%1:").arg(bp + 1);
        const QString line = "\t\t" + where + BreakText(m, b) + "\n";
        if (seen.contains(line)) continue;
        seen << line;
        loopLines += line;
    }
    for (int i = 0; i < senders; ++i) {
        const unsigned int address = g_pRuntimeData->GetSenderIDbyIndex(i, star);
        CSender* s = g_pProjectData->GetSender(i);
        // A null sender ends the loop at once, because s is tested before its port count is read.
        for (int p = 0; s && p < s->GetPortCount(); ++p) {
            const int n = CardCount(s, p);
            if (n == 0) continue;
            QMap<unsigned, unsigned> cards;
            for (int c = 0; c < n; ++c)
                cards.insert(unsigned(c), m_pWarningData->GetSenderPortRcvWarning(address, p, c));
            const QString sender = SenderLabel(i, QT_TR_NOOP("主控%1"));
            for (const SCardText& t : kCardTexts) {
                const QString list = GetWarningRcvs(t.flag, cards);
                if (list.isEmpty()) continue;
                QString text = tr(t.text);
                // The text for this flag is the one in the table without a line break, so it is
                // added here to keep the next card line separate.
                if (t.flag == 0x800) text += "\n";
                // One pass over the placeholders: a sender name may hold "%2".
                cardLines += "\t\t" +
                             tr("%1,输出口%2,接收卡%3").arg(sender, QString::number(p + 1), list) +
                             text;
            }
        }
    }
    if (!loopLines.isEmpty()) report += tr("\t环路备份异常\n") + loopLines;
    if (!cardLines.isEmpty()) report += tr("\t接收卡异常\n") + cardLines;
    m_strMailLog = report;
}

// Called only when the report has changed, so an empty one means a fault has just gone away.
void CDataRefreshMailLog::WriteLogToFile() {
    if (!m_strMailLog.isEmpty())
        AppendRecord(tr("[异常通知]") + "\n" + m_strMailLog + "\n");
    else
        AppendRecord(tr("[状态通知]") + "\n\t" + tr("屏幕已经恢复正常") + "\n\n");
}

// Appends one record stamped with the monitor's own clock. A missing monitor logic, an empty path
// or a file that cannot be opened drops the record silently.
void CDataRefreshMailLog::AppendRecord(const QString& afterStamp) {
    auto* facade = dynamic_cast<CMonitorLogic*>(g_pMonitorLogic);
    const QString path = facade ? facade->GetCurrentLogFile() : QString();
    // A non-empty path also proves that facade is not null, which the call to Now below depends
    // on.
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    const QString block = facade->Now().toString("HH:mm:ss") + "\t" + afterStamp;
    file.seek(file.size());
    file.write(block.toUtf8());
    file.close();
}

namespace {

// The port the mail settings connect to: the configured one only with SSL.
int ServerPort(const SEmailSetting& mail) {
    // Must agree with the port OpenClient picks, as OutcomeText names this port in its connection
    // message.
    return mail.sslEncryption ? mail.senderPort : 25;
}

// A client for the mail settings, connected and logged in; null when the
// connection is not usable (failure then says why).
std::unique_ptr<SmtpClient> OpenClient(const SEmailSetting& mail, bool setPort,
                                       const std::atomic<bool>* stop = nullptr,
                                       SmtpClient::Failure* failure = nullptr,
                                       int* replyCode = nullptr) {
    std::unique_ptr<SmtpClient> client =
        CDataRefreshMailLog::NewClient()(mail.senderServer, 25, SmtpClient::TcpConnection);
    if (!client) {
        if (failure) *failure = SmtpClient::ConnectFailed;
        return nullptr;
    }
    if (setPort) client->setPort(25);
    // Port and connection type have to be changed before connectToHost, since the client was
    // created for plain TCP on port 25.
    if (mail.sslEncryption) {
        client->setPort(mail.senderPort);
        client->setConnectionType(SmtpClient::SslConnection);
    }
    client->setUser(mail.senderAddress);
    client->setPassword(mail.senderPassword);
    // The client gets the pointer itself, so a stop flag must outlive the client. Null means there
    // is no flag to watch.
    client->setCancelFlag(stop);
    // Login is tried only after a successful connection. On failure the reason and reply code are
    // copied out before the client is destroyed on return.
    if (client->connectToHost() && client->login()) return client;
    if (failure) {
        *failure = client->lastFailure();
        // A client that does not say why (a stand-in) failed to connect.
        if (*failure == SmtpClient::NoFailure) *failure = SmtpClient::ConnectFailed;
    }
    if (replyCode) *replyCode = client->replyCode();
    return nullptr;
}

// Sends one message to a single receiver, so receivers do not see each other's addresses in it.
// The addresses and the text part are passed as pointers to locals, and must therefore stay in
// scope until sendMail has returned.
bool SendOne(SmtpClient& client, const SEmailSetting& mail, const SMailInfo& to,
             const QString& senderName, const QString& subject, const QString& text) {
    MimeMessage message(true);
    EmailAddress sender(mail.senderAddress, senderName);
    EmailAddress recipient(to.address, to.name);
    message.setSender(&sender);
    message.addRecipient(&recipient, MimeMessage::To);
    message.setSubject(subject);
    MimeText part;
    part.setText(text);
    message.addPart(&part);
    return client.sendMail(message);
}

}  // namespace

// Uses one connection for all receivers with a separate message for each. A failed receiver is
// noted and the next one is still tried. The outcome lists the failed addresses, but keeps the
// reason and reply code of the first failure only.
CDataRefreshMailLog::SMailOutcome CDataRefreshMailLog::Deliver(const SMailing& m,
                                                               const std::atomic<bool>* stop) {
    SMailOutcome out;
    const auto failAll = [&] {
        for (const SMailInfo& r : m.mail.receivers) out.failed << r.address;
    };
    std::unique_ptr<SmtpClient> client =
        OpenClient(m.mail, true, stop, &out.failure, &out.replyCode);
    // Without a connection nobody can be reached, so every receiver is listed as failed;
    // OpenClient has already set the reason.
    if (!client) {
        failAll();
        return out;
    }
    for (const SMailInfo& r : m.mail.receivers) {
        if (SendOne(*client, m.mail, r, m.senderName, m.subject, m.text)) continue;
        out.failed << r.address;
        if (out.failure != SmtpClient::NoFailure) continue;
        out.failure = client->lastFailure();
        // A client that gives no reason is reported as a refusal, so that a non-empty failed list
        // comes with an explanation.
        if (out.failure == SmtpClient::NoFailure) out.failure = SmtpClient::Refused;
        out.replyCode = client->replyCode();
    }
    return out;
}

QString CDataRefreshMailLog::FailureText(SmtpClient::Failure failure, int code,
                                         const QString& server, int port) {
    switch (failure) {
        case SmtpClient::NoFailure:
            return QString();
        case SmtpClient::ConnectFailed:
            // Host and port are joined first and then put into the translated sentence as one
            // value, such as "host:25".
            return tr("无法连接到邮件服务器%1。").arg(QString("%1:%2").arg(server).arg(port));
        case SmtpClient::Refused:
            return code > 0 ? tr("邮件服务器拒绝了邮件（应答%1）。").arg(code)
                            : tr("邮件服务器拒绝了邮件。");
        case SmtpClient::AuthFailed:
            return tr("邮件服务器不接受发送方的邮箱地址或密码。");
        case SmtpClient::TlsFailed:
            return tr("无法与邮件服务器建立加密连接。");
        case SmtpClient::CertificateUntrusted:
            return tr("邮件服务器的证书不可信。");
        case SmtpClient::TimedOut:
            return tr("邮件服务器没有及时应答。");
        case SmtpClient::ConnectionLost:
            return tr("邮件服务器断开了连接。");
        case SmtpClient::ProtocolError:
            return tr("邮件服务器的应答无法识别。");
        case SmtpClient::InvalidMessage:
            return tr("邮件地址或名称中含有不能发送的字符。");
        case SmtpClient::Cancelled:
            return tr("程序关闭，发送已中止。");
    }
    // Reached only for a value outside the cases above. Without a default label, compilers can
    // warn when a new failure kind is not handled.
    return QString();
}

// Gives an empty string when nothing failed. If all receivers failed the text speaks of the mail
// as a whole; if one of three failed it names that address.
QString CDataRefreshMailLog::OutcomeText(const SMailing& m, const SMailOutcome& outcome) {
    if (outcome.failed.isEmpty()) return QString();
    const QString why =
        FailureText(outcome.failure, outcome.replyCode, m.mail.senderServer, ServerPort(m.mail));
    if (outcome.failed.size() >= m.mail.receivers.size())
        return m.recovery ? tr("恢复通知邮件未能发送：%1").arg(why)
                          : tr("报警邮件未能发送：%1").arg(why);
    const QString to = outcome.failed.join(", ");
    return m.recovery ? tr("恢复通知邮件未能发送到%1：%2").arg(to, why)
                      : tr("报警邮件未能发送到%1：%2").arg(to, why);
}

// Packs settings and texts into a self-contained mailing, so that delivery does not depend on this
// object's report changing later. An empty report makes it a recovery notice. Without receivers
// nothing is sent.
void CDataRefreshMailLog::SendMail() {
    const SEmailSetting& mail = *m_pInterfaceData->GetMailSetting();
    if (mail.receivers.isEmpty()) return;
    SMailing m;
    m.mail = mail;
    m.senderName = tr("Fenx屏幕监控");
    m.subject = tr("屏幕状态提醒");
    m.recovery = m_strMailLog.isEmpty();
    m.text = m.recovery ? tr("您的屏幕已经恢复正常。") : m_strMailLog;
    if (auto* facade = dynamic_cast<CMonitorLogic*>(g_pMonitorLogic)) {
        // The mailing is moved away here, so m must not be used afterwards; the return keeps the
        // direct delivery below from running.
        facade->MainLogic().PostMail(std::move(m));
        return;
    }
    // Without the monitor logic the mail is sent in the calling thread, which waits for it, and
    // the outcome is dropped.
    Deliver(m, nullptr);
}

// Sends the current report as it stands, without building it, and waits until all receivers have
// been tried. True also covers disabled mail and receivers that could not be served; false means
// only that no connection or login was possible. InitData must have supplied the settings, since
// they are used without a null test.
bool CDataRefreshMailLog::SendMailToDefault() {
    const SEmailSetting& mail = *m_pInterfaceData->GetMailSetting();
    if (!mail.bEnable) return true;
    std::unique_ptr<SmtpClient> client = OpenClient(mail, false);
    if (!client) return false;
    for (const SMailInfo& r : mail.receivers)
        SendOne(*client, mail, r, "Screen Monitoring", QString(), m_strMailLog);
    client->quit();
    return true;
}
