// The settings dialog's test mail against the loopback SMTP server, which
// runs in a process of its own: the send blocks the dialog's thread.
#include <QCoreApplication>
#include <QJsonArray>
#include <memory>

#include <QTimer>
#include <vector>

#include "CustomProgressbar.h"
#include "MonitorSettingDlg.h"
#include "MonitoringFixture.h"
#include "SmtpClient.h"
#include "SmtpTestServer.h"

using namespace monitoringtest;

namespace {

const char kPassword[] = "t3st-Mail";

QString Tr(const char* text) {
    return QCoreApplication::translate("CMonitorSettingDlg", text);
}

// A reason, as the monitoring logic words it.
QString Why(const char* text) {
    return QCoreApplication::translate("CDataRefreshMailLog", text);
}

class TestMail : public CMonitoringFixture {
protected:
    void TearDown() override {
        monitoring::SetSmtpPrepare(nullptr);
        CMonitoringFixture::TearDown();
    }
    // Settings for the server: SSL on its port, the given receivers.
    bool Serve(const QString& refuse, int receivers, const QString& password = kPassword,
               const QString& cert = "good") {
        server = std::make_unique<fenxtest::CSmtpTestServer>(kPassword);
        if (!server->Start("tls", cert, refuse)) return false;
        const QString ca = server->Ca();
        monitoring::SetSmtpPrepare([ca](SmtpClient& c) {
            c.setCaCertificates(ca);
            c.setConnectionTimeout(3000);
            c.setResponseTimeout(3000);
        });
        EditSettings([&](CMonitorInterfaceData& d) {
            SEmailSetting& m = *d.GetMailSetting();
            m.senderServer = "127.0.0.1";
            m.sslEncryption = true;
            m.senderPort = server->Port();
            m.senderAddress = "monitor@site.cn";
            m.senderPassword = password;
            m.receivers.clear();
            for (int i = 0; i < receivers; ++i)
                m.receivers.append({i == 0 ? "Duty" : "", QString("r%1@site.cn").arg(i + 1)});
        });
        return true;
    }
    QStringList Send() {
        CMonitorSettingDlg dialog(parent.get());
        QStringList shown;
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            shown << box->Text();
            box->Answer(CMB_Ok);
        });
        dialog.ButtonClick(4);
        return shown;
    }
    std::unique_ptr<fenxtest::CSmtpTestServer> server;
};

TEST_F(TestMail, AnUntrustedCertificateIsNamed) {
    ASSERT_TRUE(Serve("", 2, kPassword, "untrusted")) << server->Error().toStdString();
    EXPECT_EQ(Send(), QStringList{Tr("邮件发送失败：%1").arg(Why("邮件服务器的证书不可信。"))});
    EXPECT_TRUE(server->Events("auth").empty()) << "no login over it";
}

// A server that trickles its reply: the test mail waits under a bar that
// moves, and its cancel stops the mail at once, with no report.
TEST_F(TestMail, TheBarsCancelStopsATricklingServer) {
    server = std::make_unique<fenxtest::CSmtpTestServer>(kPassword);
    ASSERT_TRUE(server->Start("drip", "good", "", "mail")) << server->Error().toStdString();
    const int port = server->Port();
    monitoring::SetSmtpPrepare([port](SmtpClient& c) {
        c.setPort(port);
        c.setConnectionTimeout(3000);
        c.setResponseTimeout(3000);
    });
    EditSettings([&](CMonitorInterfaceData& d) {
        SEmailSetting& m = *d.GetMailSetting();
        m.senderServer = "127.0.0.1";
        m.sslEncryption = false;
        m.senderAddress = "monitor@site.cn";
        m.senderPassword = kPassword;
        m.receivers = {{"Duty", "r1@site.cn"}};
    });
    std::vector<int> values;
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar* bar) {
        // Cancelled once the server has the mail's first command and the bar
        // has moved (on a loaded machine the command can come before the
        // first look); after 200 looks in any case.
        auto* poll = new QTimer(bar);
        QObject::connect(poll, &QTimer::timeout, bar, [&, bar] {
            values.push_back(bar->GetValue());
            const bool moved = values.back() > values.front();
            if ((moved && !server->Events("mail").empty()) || values.size() >= 200) bar->Cancel();
        });
        poll->start(50);
    });
    const QStringList shown = Send();
    CCustomProgressbar::SetCreateHook(nullptr);
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    EXPECT_EQ(server->Events("mail").size(), 1u) << server->Log().toStdString();
    EXPECT_TRUE(server->Events("data").empty()) << "the mail was stopped";
    ASSERT_GE(values.size(), 2u);
    EXPECT_GT(values.back(), values.front()) << "the bar moves while it waits";
}

TEST_F(TestMail, AllAcceptedOneMailEachAndOneQuit) {
    ASSERT_TRUE(Serve("", 2)) << server->Error().toStdString();
    EXPECT_EQ(Send(), QStringList{Tr("邮件发送成功")});
    const auto mails = server->Events("data");
    ASSERT_EQ(mails.size(), 2u) << server->Log().toStdString();
    EXPECT_EQ(mails[0]["from_name"].toString(), "Screen Monitoring");
    EXPECT_EQ(mails[0]["mail_from"].toString(), "monitor@site.cn");
    EXPECT_EQ(mails[0]["subject"].toString(), "Monitor Test");
    EXPECT_EQ(mails[0]["to_name"].toString(), "Duty");
    EXPECT_EQ(mails[1]["to_name"].toString(), "") << "a receiver without a name";
    EXPECT_EQ(mails[1]["rcpts"].toArray().at(0).toString(), "r2@site.cn");
    EXPECT_TRUE(mails[0]["body"].toString().startsWith(Tr("这是一封测试邮件。")));
    const auto auth = server->Events("auth");
    ASSERT_EQ(auth.size(), 1u);
    EXPECT_EQ(auth[0]["user"].toString(), "monitor@site.cn");
    EXPECT_TRUE(auth[0]["tls"].toBool());
    EXPECT_EQ(server->Events("quit").size(), 1u);
}

TEST_F(TestMail, TheSecondOfThreeRefused) {
    ASSERT_TRUE(Serve("r2@site.cn", 3)) << server->Error().toStdString();
    EXPECT_EQ(Send(), QStringList{Tr("接收地址：%1，邮件发送失败：%2")
                                      .arg("r2@site.cn ",
                                           Why("邮件服务器拒绝了邮件（应答%1）。").arg(550))})
        << "each address and one blank";
    EXPECT_EQ(server->Events("data").size(), 2u) << "the others still get theirs";
}

// Every failure says why, in one line.
TEST_F(TestMail, FailuresReportOneLineWithTheReason) {
    struct {
        const char* what;
        const char* refuse;
        int receivers;
        const char* password;
        QString why;
    } cases[] = {
        {"both of two refused", "r1@site.cn,r2@site.cn", 2, kPassword,
         Why("邮件服务器拒绝了邮件（应答%1）。").arg(550)},
        {"a wrong password", "", 2, "wrong", Why("邮件服务器不接受发送方的邮箱地址或密码。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Serve(c.refuse, c.receivers, c.password)) << server->Error().toStdString();
        EXPECT_EQ(Send(), QStringList{Tr("邮件发送失败：%1").arg(c.why)});
        EXPECT_EQ(server->Events("data").size(), 0u);
    }
    // A server that refuses at its greeting, and one that is not there.
    server = std::make_unique<fenxtest::CSmtpTestServer>(kPassword);
    ASSERT_TRUE(server->Start("refuse")) << server->Error().toStdString();
    const int port = server->Port();
    // Plain, on the server's port in place of 25.
    monitoring::SetSmtpPrepare([port](SmtpClient& c) { c.setPort(port); });
    EditSettings([&](CMonitorInterfaceData& d) { d.GetMailSetting()->sslEncryption = false; });
    EXPECT_EQ(
        Send(),
        QStringList{Tr("邮件发送失败：%1").arg(Why("邮件服务器拒绝了邮件（应答%1）。").arg(554))});
    server.reset();
    monitoring::SetSmtpPrepare(nullptr);
    EditSettings([&](CMonitorInterfaceData& d) {
        d.GetMailSetting()->sslEncryption = true;
        d.GetMailSetting()->senderPort = port;
    });
    EXPECT_EQ(
        Send(),
        QStringList{
            Tr("邮件发送失败：%1")
                .arg(Why("无法连接到邮件服务器%1。").arg(QString("127.0.0.1:%1").arg(port)))});
}

// Without SSL the configured port is not used: the client is made for port
// 25 over plain TCP; with SSL it takes the configured port over SSL. The
// prepare hook sees the client as the dialog set it up, then points it at
// the loopback server.
TEST_F(TestMail, ThePortAndConnectionFollowTheSslSwitch) {
    struct {
        bool ssl;
        int configured;
        const char* mode;
        int port;
        SmtpClient::ConnectionType type;
    } const cases[] = {{false, 587, "plain", 25, SmtpClient::TcpConnection},
                       {true, 465, "tls", 465, SmtpClient::SslConnection}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(Serve("", 1)) << server->Error().toStdString();
        server = std::make_unique<fenxtest::CSmtpTestServer>(kPassword);
        ASSERT_TRUE(server->Start(c.mode)) << server->Error().toStdString();
        const int port = server->Port();
        const QString ca = server->Ca();
        int seenPort = -1;
        SmtpClient::ConnectionType seenType = SmtpClient::TcpConnection;
        QString seenHost;
        monitoring::SetSmtpPrepare([&, port, ca](SmtpClient& client) {
            seenPort = client.getPort();
            seenType = client.getConnectionType();
            seenHost = client.getHost();
            client.setPort(port);
            client.setCaCertificates(ca);
            client.setConnectionTimeout(3000);
            client.setResponseTimeout(3000);
        });
        EditSettings([&](CMonitorInterfaceData& d) {
            d.GetMailSetting()->sslEncryption = c.ssl;
            d.GetMailSetting()->senderPort = c.configured;
        });
        EXPECT_EQ(Send(), QStringList{Tr("邮件发送成功")}) << server->Log().toStdString();
        EXPECT_EQ(seenPort, c.port);
        EXPECT_EQ(seenType, c.type);
        EXPECT_EQ(seenHost, "127.0.0.1");
        const auto auth = server->Events("auth");
        ASSERT_EQ(auth.size(), 1u);
        EXPECT_EQ(auth[0]["tls"].toBool(), c.ssl);
    }
}

// With no receiver nothing is tried and nothing is shown.
TEST_F(TestMail, NoReceiverSendsNothing) {
    ASSERT_TRUE(Serve("", 0)) << server->Error().toStdString();
    bool prepared = false;
    monitoring::SetSmtpPrepare([&](SmtpClient&) { prepared = true; });
    EXPECT_EQ(Send(), QStringList{});
    EXPECT_FALSE(prepared) << "no client is made";
    EXPECT_TRUE(server->Events("auth").empty());
}

}  // namespace
