// Alert mails to a real SMTP server on loopback (python3's aiosmtpd with
// trustme certificates): one connection and one login for all receivers,
// one transaction per receiver, encoded headers and a CRLF body, refusals,
// certificates that must not be trusted, STARTTLS when offered, short
// time-outs and names that would break a header.
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <chrono>
#include <set>
#include <thread>

#include "ConstantData.h"
#include "DataRefreshMailLog.h"
#include "DevlogicFixture.h"
#include "EmailAddress.h"
#include "MimeMessage.h"
#include "MimeText.h"
#include "Monitor/MonitorData.h"
#include "MonitorFakes.h"
#include "MonitorLogic.h"
#include "MonitorMailOutbox.h"
#include "MonitorMainLogic.h"
#include "SmtpClient.h"
#include "SmtpTestServer.h"
#include "TestEnv.h"

using namespace devlogictest;

namespace {

const char kPassword[] = "s3cret-Pass";

using CMailServer = fenxtest::CSmtpTestServer;

class MonitorMail : public CDevlogicFixture {
protected:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        saved = CDataRefreshMailLog::NewClient();
        SEmailSetting& m = *settings.GetMailSetting();
        m.bEnable = true;
        m.sslEncryption = true;
        m.senderServer = "127.0.0.1";
        m.senderAddress = "alerts@example.com";
        m.senderPassword = kPassword;
        m.receivers = {SMailInfo{"张三", "a@example.com"}, SMailInfo{"", "b@example.com"},
                       SMailInfo{"Ops Desk", "c@example.com"}};
    }
    void TearDown() override {
        CDataRefreshMailLog::NewClient() = saved;
        CDevlogicFixture::TearDown();
    }
    // The real client, trusting the server's test authority.
    void TrustServer(const CMailServer& server) {
        const QString ca = server.Ca();
        CDataRefreshMailLog::NewClient() = [ca](const QString& host, int port,
                                                SmtpClient::ConnectionType type) {
            std::unique_ptr<SmtpClient> c(new SmtpClient(host, port, type));
            c->setCaCertificates(ca);
            c->setConnectionTimeout(3000);
            c->setResponseTimeout(3000);
            return c;
        };
    }
    // The alert mail, or with `toDefault` the default variant and its result.
    void Send(const QString& report, bool* toDefault = nullptr) {
        CMonitorDetectData detect;
        CMonitorWarningData warnings;
        CDataRefreshMailLog job;
        job.InitData(&detect, &settings, &warnings);
        if (!report.isEmpty()) {
            warnings.SetSenderWarning(0, 0x1);
            if (GetProjectData()->GetSenderCount() == 0) AddProjectSenders(1, 1);
            job.MakeMailLogString();
            ASSERT_EQ(job.MailLog(), report);
        }
        if (toDefault)
            *toDefault = job.SendMailToDefault();
        else
            job.SendMail();
    }
    CMonitorInterfaceData settings;
    CDataRefreshMailLog::ClientFactory saved;
};

const QString kReport = "\t主控异常\n\t\t主控1:未连接\n";

TEST_F(MonitorMail, ImplicitTlsOneLoginOneTransactionPerReceiver) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CMailServer server(kPassword);
    ASSERT_TRUE(server.Start("tls")) << server.Error().toStdString();
    TrustServer(server);
    settings.GetMailSetting()->senderPort = server.Port();
    Send(kReport);
    EXPECT_EQ(server.Connections(), 1);
    const auto auths = server.Events("auth");
    ASSERT_EQ(auths.size(), 1u);
    EXPECT_TRUE(auths[0]["ok"].toBool());
    EXPECT_TRUE(auths[0]["tls"].toBool());
    EXPECT_EQ(auths[0]["user"].toString(), "alerts@example.com");
    const auto data = server.Events("data");
    ASSERT_EQ(data.size(), 3u);
    const char* to[] = {"a@example.com", "b@example.com", "c@example.com"};
    const char* names[] = {"张三", "", "Ops Desk"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(data[size_t(k)]["rcpts"].toArray().size(), 1);
        EXPECT_EQ(data[size_t(k)]["rcpts"].toArray()[0].toString(), to[k]);
        EXPECT_EQ(data[size_t(k)]["mail_from"].toString(), "alerts@example.com");
        EXPECT_EQ(data[size_t(k)]["subject"].toString(), "屏幕状态提醒");
        EXPECT_EQ(data[size_t(k)]["from_name"].toString(), "Fenx屏幕监控");
        EXPECT_EQ(data[size_t(k)]["to_name"].toString(), names[k]);
        EXPECT_EQ(data[size_t(k)]["body"].toString(), "\t主控异常\r\n\t\t主控1:未连接\r\n");
        EXPECT_FALSE(data[size_t(k)]["has_password"].toBool());
    }
    EXPECT_FALSE(server.Log().contains(kPassword));
    EXPECT_EQ(server.Events("quit").size(), 1u) << "the connection ends with QUIT";

    // The recovery text under the same subject.
    Send(QString());
    const auto more = server.Events("data");
    ASSERT_EQ(more.size(), 6u);
    EXPECT_EQ(more[3]["body"].toString(), "您的屏幕已经恢复正常。");
}

TEST_F(MonitorMail, RefusalsAndNoReceivers) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CMailServer server(kPassword);
    ASSERT_TRUE(server.Start("tls", "good", "b@example.com")) << server.Error().toStdString();
    TrustServer(server);
    settings.GetMailSetting()->senderPort = server.Port();
    // The second receiver refused: the first and third still get theirs.
    Send(kReport);
    const auto data = server.Events("data");
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0]["rcpts"].toArray()[0].toString(), "a@example.com");
    EXPECT_EQ(data[1]["rcpts"].toArray()[0].toString(), "c@example.com");
    EXPECT_EQ(server.Events("refused").size(), 1u);
    // The refusal kept the connection: one connection and one login served
    // the whole list.
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(server.Events("auth").size(), 1u);
    // A wrong password: no mail.
    settings.GetMailSetting()->senderPassword = "wrong";
    Send(kReport);
    EXPECT_EQ(server.Events("data").size(), 2u);
    EXPECT_FALSE(server.Events("auth").back()["ok"].toBool());
    // No receivers: not even a connection.
    const int connections = server.Connections();
    settings.GetMailSetting()->senderPassword = kPassword;
    settings.GetMailSetting()->receivers.clear();
    Send(kReport);
    EXPECT_EQ(server.Connections(), connections);
}

// The default variant: the report under a fixed sender name and no subject,
// one connection ended by QUIT; false when the login or the connection fails.
TEST_F(MonitorMail, TheDefaultVariantAndItsFailures) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CMailServer server(kPassword);
    ASSERT_TRUE(server.Start("tls")) << server.Error().toStdString();
    TrustServer(server);
    settings.GetMailSetting()->senderPort = server.Port();
    bool sent = false;
    Send(kReport, &sent);
    EXPECT_TRUE(sent);
    EXPECT_EQ(server.Connections(), 1);
    const auto data = server.Events("data");
    ASSERT_EQ(data.size(), 3u);
    const char* to[] = {"a@example.com", "b@example.com", "c@example.com"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(data[size_t(k)]["rcpts"].toArray().size(), 1);
        EXPECT_EQ(data[size_t(k)]["rcpts"].toArray()[0].toString(), to[k]);
        EXPECT_EQ(data[size_t(k)]["from_name"].toString(), "Screen Monitoring");
        EXPECT_EQ(data[size_t(k)]["subject"].toString(), "");
        EXPECT_EQ(data[size_t(k)]["body"].toString(), "\t主控异常\r\n\t\t主控1:未连接\r\n");
    }
    EXPECT_EQ(server.Events("quit").size(), 1u);

    settings.GetMailSetting()->senderPassword = "wrong";
    sent = true;
    Send(kReport, &sent);
    EXPECT_FALSE(sent) << "a refused login";
    EXPECT_EQ(server.Events("data").size(), 3u);
    // Nothing listens on port 1 of the loopback.
    settings.GetMailSetting()->senderPassword = kPassword;
    settings.GetMailSetting()->senderPort = 1;
    sent = true;
    Send(kReport, &sent);
    EXPECT_FALSE(sent) << "no connection";
}

TEST_F(MonitorMail, CertificatesThatMustNotBeTrustedGetNoLogin) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    for (const char* cert : {"untrusted", "wrongname"}) {
        SCOPED_TRACE(cert);
        CMailServer server(kPassword);
        ASSERT_TRUE(server.Start("tls", cert)) << server.Error().toStdString();
        TrustServer(server);
        settings.GetMailSetting()->senderPort = server.Port();
        Send(kReport);
        EXPECT_TRUE(server.Events("auth").empty());
        EXPECT_TRUE(server.Events("data").empty());
    }
}

// With SSL off the client asks for STARTTLS when the server offers it and
// logs in over the encrypted channel; a server without it gets the plain
// login.
TEST_F(MonitorMail, PlainConnectionsUpgradeWhenTheServerCan) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    for (const char* mode : {"starttls", "plain"}) {
        SCOPED_TRACE(mode);
        CMailServer server(kPassword);
        ASSERT_TRUE(server.Start(mode)) << server.Error().toStdString();
        SmtpClient client("127.0.0.1", server.Port(), SmtpClient::TcpConnection);
        client.setCaCertificates(server.Ca());
        client.setUser("alerts@example.com");
        client.setPassword(kPassword);
        ASSERT_TRUE(client.connectToHost());
        ASSERT_TRUE(client.login());
        const auto auths = server.Events("auth");
        ASSERT_EQ(auths.size(), 1u);
        EXPECT_EQ(auths[0]["tls"].toBool(), QString(mode) == "starttls");
        // A name with a line break would add a header: refused unsent.
        EmailAddress from("alerts@example.com", "Fenx\r\nBcc: x@evil.example");
        EmailAddress to("a@example.com", "A");
        MimeMessage bad;
        bad.setSender(&from);
        bad.addRecipient(&to);
        bad.setSubject("s");
        MimeText text("t");
        bad.addPart(&text);
        EXPECT_FALSE(client.sendMail(bad));
        EmailAddress good("alerts@example.com", "Fenx");
        MimeMessage ok;
        ok.setSender(&good);
        ok.addRecipient(&to);
        ok.setSubject("s\r\nBcc: x@evil.example");
        ok.addPart(&text);
        EXPECT_FALSE(client.sendMail(ok)) << "a subject with a line break";
        ok.setSubject("s");
        EXPECT_TRUE(client.sendMail(ok));
        EXPECT_EQ(server.Events("data").size(), 1u);
        client.quit();
    }
}

TEST_F(MonitorMail, ASilentServerTimesOut) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CMailServer server(kPassword);
    ASSERT_TRUE(server.Start("silent")) << server.Error().toStdString();
    // A server that accepts and never greets, with and without TLS.
    for (auto type : {SmtpClient::SslConnection, SmtpClient::TcpConnection}) {
        SmtpClient client("127.0.0.1", server.Port(), type);
        client.setConnectionTimeout(500);
        client.setResponseTimeout(1000);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(client.connectToHost()) << type;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << type;
    }
}

// A reply that trickles in a byte at a time, each well within the wait of
// one read: the whole reply has its own limit, in the greeting the library
// reads and in the mail's own commands.
TEST_F(MonitorMail, ATricklingReplyMeetsItsWholeLimit) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    for (const char* where : {"greeting", "mail"}) {
        SCOPED_TRACE(where);
        CMailServer server(kPassword);
        ASSERT_TRUE(server.Start("drip", "good", "", where)) << server.Error().toStdString();
        SmtpClient client("127.0.0.1", server.Port(), SmtpClient::TcpConnection);
        client.setConnectionTimeout(1000);
        client.setResponseTimeout(3000);
        client.setReplyTimeLimit(1000);
        if (QByteArray(where) == "greeting") {
            EXPECT_FALSE(client.connectToHost());
            continue;
        }
        ASSERT_TRUE(client.connectToHost());
        MimeMessage message(true);
        EmailAddress from("alerts@example.com", "");
        EmailAddress to("a@example.com", "");
        message.setSender(&from);
        message.addRecipient(&to, MimeMessage::To);
        message.setSubject("s");
        MimeText part;
        part.setText("t");
        message.addPart(&part);
        EXPECT_FALSE(client.sendMail(message));
        EXPECT_EQ(server.Events("mail").size(), 1u);
        EXPECT_TRUE(server.Events("data").empty());
    }
}

// A client whose connection and login answer as told, recording what it is
// asked to do.
class CScriptedClient : public SmtpClient {
public:
    CScriptedClient(QStringList& log, bool connects, bool logsIn, const QString& host, int port,
                    ConnectionType type)
        : SmtpClient(host, port, type), m_log(log), m_connects(connects), m_logsIn(logsIn) {}
    bool connectToHost() override {
        m_log << QString("connect %1:%2 %3").arg(getHost()).arg(getPort()).arg(getConnectionType());
        return m_connects;
    }
    bool login() override {
        m_log << "login";
        return m_logsIn;
    }
    bool sendMail(MimeMessage& message) override {
        m_log << "send " + message.getRecipients().value(0)->getAddress();
        return false;  // refused: the next receiver still gets his
    }
    void quit() override { m_log << "quit"; }

private:
    QStringList& m_log;
    bool m_connects, m_logsIn;
};

// A login only after a connection, a mail only after both, whatever a send
// returned; only the default variant quits, and says whether it got through.
TEST_F(MonitorMail, MailsGoOnlyOverAConnectionThatLoggedIn) {
    settings.GetMailSetting()->senderPort = 465;
    const QString open = "connect 127.0.0.1:465 1";
    const QStringList sends = {"send a@example.com", "send b@example.com", "send c@example.com"};
    struct Case {
        bool connects, logsIn;
        QStringList mail;
        bool defaultResult;
    } cases[] = {{true, true, QStringList{open, "login"} + sends, true},
                 {false, true, {open}, false},
                 {true, false, {open, "login"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mail.join("|").toStdString());
        QStringList log;
        CDataRefreshMailLog::NewClient() = [&](const QString& host, int port,
                                               SmtpClient::ConnectionType type) {
            return std::unique_ptr<SmtpClient>(
                new CScriptedClient(log, c.connects, c.logsIn, host, port, type));
        };
        Send(kReport);
        EXPECT_EQ(log, c.mail);
        log.clear();
        bool sent = !c.defaultResult;
        Send(kReport, &sent);
        EXPECT_EQ(sent, c.defaultResult);
        EXPECT_EQ(log, c.defaultResult ? c.mail + QStringList{"quit"} : c.mail);
    }
}

// The mailing's client on the test server's port in place of 25.
class CPortedClient : public SmtpClient {
public:
    CPortedClient(int serverPort, const QString& host, int port, ConnectionType type)
        : SmtpClient(host, port, type), m_serverPort(serverPort) {}
    bool connectToHost() override {
        setPort(m_serverPort);
        return SmtpClient::connectToHost();
    }

private:
    int m_serverPort;
};

// Alert mails with the monitoring's own logic, so that its day record is
// written.
class MonitorMailRecord : public MonitorMail {
protected:
    void SetUp() override {
        MonitorMail::SetUp();
        logic = new CMonitorLogic(&devices, &clock);
        delete g_pMonitorLogic;
        g_pMonitorLogic = logic;
        monitor = nullptr;
        clock.now = QDateTime(QDate(2024, 3, 7), QTime(9, 30, 5)).toMSecsSinceEpoch();
    }
    QString Record() {
        QFile f(logic->GetCurrentLogFile());
        if (!f.open(QIODevice::ReadOnly)) return "(missing)";
        return QString::fromUtf8(f.readAll());
    }
    CFakeMonitorClock clock;
    CFakeMonitorDevices devices{clock};
    CMonitorLogic* logic = nullptr;
};

// The mailing's client: the server's authority trusted, its port in place
// of the one the settings give when redirect is set, and one time limit.
void UseClient(const QString& ca, int redirect, int ms) {
    CDataRefreshMailLog::NewClient() = [=](const QString& host, int port,
                                           SmtpClient::ConnectionType type) {
        std::unique_ptr<SmtpClient> c(redirect ? new CPortedClient(redirect, host, port, type)
                                               : new SmtpClient(host, port, type));
        if (!ca.isEmpty()) c->setCaCertificates(ca);
        c->setConnectionTimeout(ms);
        c->setResponseTimeout(ms);
        c->setReplyTimeLimit(ms);
        return c;
    };
}

// A port of the loopback that nothing listens on.
int ClosedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    const int port = probe.serverPort();
    probe.close();
    return port;
}

// Every mailing that does not wholly go leaves a block in the day's record
// with its reason, and the page is told, until a mailing goes.
TEST_F(MonitorMailRecord, AMailThatDidNotGoIsRecordedWithItsReason) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    struct Case {
        const char* what;
        const char* mode;  // "" for nothing listening
        const char* cert;
        const char* refuse;
        const char* where;
        bool ssl;  // else plain, redirected from port 25 to the server
        const char* password;
        const char* line;  // %1 the port
    } cases[] = {
        {"nothing listens", "", "good", "", "", true, kPassword,
         "报警邮件未能发送：无法连接到邮件服务器127.0.0.1:%1。"},
        {"the greeting refuses", "refuse", "good", "", "", false, kPassword,
         "报警邮件未能发送：邮件服务器拒绝了邮件（应答554）。"},
        {"a wrong password", "tls", "good", "", "", true, "wrong",
         "报警邮件未能发送：邮件服务器不接受发送方的邮箱地址或密码。"},
        {"a silent server", "silent", "good", "", "", false, kPassword,
         "报警邮件未能发送：邮件服务器没有及时应答。"},
        {"dropped at the first mail", "drop", "good", "", "mail", false, kPassword,
         "报警邮件未能发送：邮件服务器断开了连接。"},
        {"TLS to a plain server", "plain", "good", "", "", true, kPassword,
         "报警邮件未能发送：无法与邮件服务器建立加密连接。"},
        {"an untrusted STARTTLS certificate", "starttls", "untrusted", "", "", false, kPassword,
         "报警邮件未能发送：邮件服务器的证书不可信。"},
        {"one receiver refused", "tls", "good", "b@example.com", "", true, kPassword,
         "报警邮件未能发送到b@example.com：邮件服务器拒绝了邮件（应答550）。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMailServer server(kPassword);
        int port = ClosedPort();
        if (*c.mode) {
            ASSERT_TRUE(server.Start(c.mode, c.cert, c.refuse, c.where))
                << server.Error().toStdString();
            port = server.Port();
        }
        const bool silent = QByteArray(c.mode) == "silent";
        UseClient(*c.mode ? server.Ca() : QString(), c.ssl ? 0 : port, silent ? 1000 : 30000);
        SEmailSetting& mail = *settings.GetMailSetting();
        mail.sslEncryption = c.ssl;
        mail.senderPort = port;
        mail.senderPassword = c.password;
        Send(kReport);
        logic->MainLogic().MailOutbox().WaitIdle();
        const QString line = QString::fromUtf8(c.line).arg(port);
        EXPECT_TRUE(Record().endsWith("09:30:05\t[状态通知]\n\t" + line + "\n\n"))
            << Record().toStdString();
        EXPECT_EQ(GetMonitorData()->GetMailFailure(), "09:30:05  " + line);
        EXPECT_FALSE(Record().contains(kPassword));
    }
    // The recovery mail says which it was.
    const int closed = ClosedPort();
    settings.GetMailSetting()->sslEncryption = true;
    settings.GetMailSetting()->senderPort = closed;
    Send(QString());
    logic->MainLogic().MailOutbox().WaitIdle();
    EXPECT_TRUE(Record().endsWith(
        QString("\t恢复通知邮件未能发送：无法连接到邮件服务器127.0.0.1:%1。\n\n").arg(closed)));

    // A mailing that goes: no block, and the page's notice goes.
    CMailServer good(kPassword);
    ASSERT_TRUE(good.Start("tls")) << good.Error().toStdString();
    UseClient(good.Ca(), 0, 30000);
    settings.GetMailSetting()->senderPort = good.Port();
    settings.GetMailSetting()->senderPassword = kPassword;
    const QString before = Record();
    Send(kReport);
    logic->MainLogic().MailOutbox().WaitIdle();
    EXPECT_EQ(good.Events("data").size(), 3u);
    EXPECT_EQ(Record(), before);
    EXPECT_TRUE(GetMonitorData()->GetMailFailure().isEmpty());
}

// A server that takes its time holds up neither the cycle nor a settings
// change nor a stop: the mailing is still waiting when each has returned.
// Releasing the library stops it at once, and the record says so.
TEST_F(MonitorMailRecord, TheCycleAndTheWindowDoNotWaitForTheServer) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CMailServer server(kPassword);
    ASSERT_TRUE(server.Start("silent")) << server.Error().toStdString();
    // Longer than any test may take.
    UseClient(QString(), server.Port(), 600000);
    settings.GetMailSetting()->sslEncryption = false;
    settings.GetMailSetting()->repeatErrorTimes = 1;
    AddProjectSenders(1, 1);  // offline: a fault from the first cycle
    GetMonitorData()->SetInterfaceData(settings);
    clock.holdAfter = 1;
    ASSERT_TRUE(logic->MonitorStart());
    // The first cycle's alert mail is on its way and the server says nothing.
    while (server.Events("connect").empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(clock.WaitHeld()) << "the cycle ended";
    EXPECT_EQ(logic->MainLogic().MailOutbox().Pending(), 1);
    CMonitorInterfaceData changed = settings;
    changed.SetIntervalTime(20);
    logic->UpdateInterfaceData(changed);
    EXPECT_EQ(logic->MainLogic().MailOutbox().Pending(), 1);
    ASSERT_TRUE(logic->MonitorStop());
    EXPECT_EQ(logic->MainLogic().MailOutbox().Pending(), 1);
    EXPECT_EQ(server.Connections(), 0);
    const QString record = Record();
    delete logic;
    g_pMonitorLogic = nullptr;
    logic = nullptr;
    QFile f(CConstantData::GetMonitoringRecordPath() + "cpf_2024-03-07.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString after = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(after.startsWith(record));
    EXPECT_TRUE(after.endsWith("\t[状态通知]\n\t报警邮件未能发送：程序关闭，发送已中止。\n\n"))
        << after.toStdString();
}

}  // namespace
