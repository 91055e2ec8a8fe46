// Why a mailing failed, against the loopback SMTP server in each of its ways
// of failing: nothing listening, a refusing greeting, silence, a dropped
// connection, a wrong password, a refused recipient, TLS that cannot be set
// up or trusted; and a cancel that ends a wait at once.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <atomic>
#include <chrono>
#include <thread>

#include "EmailAddress.h"
#include "MimeMessage.h"
#include "MimeText.h"
#include "SmtpClient.h"
#include "SmtpTestServer.h"
#include "TestEnv.h"

namespace {

const char kPassword[] = "p4ss-Word";

// A port of the loopback that nothing listens on.
int ClosedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    const int port = probe.serverPort();
    probe.close();
    return port;
}

bool Mail(SmtpClient& client, const QString& to) {
    MimeMessage message(true);
    EmailAddress from("alerts@example.com", "Fenx");
    EmailAddress rcpt(to, "");
    message.setSender(&from);
    message.addRecipient(&rcpt, MimeMessage::To);
    message.setSubject("s");
    MimeText part("t");
    message.addPart(&part);
    return client.sendMail(message);
}

TEST(SmtpClient, EachWayOfFailingHasItsReason) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    struct Case {
        const char* what;
        const char* mode;  // server mode; "" for nothing listening
        const char* cert;
        const char* where;  // drop: at the greeting or at MAIL FROM
        SmtpClient::ConnectionType type;
        const char* password;
        bool connects, logsIn;
        SmtpClient::Failure failure;  // of the connection, else of the mail
        int code;
    } cases[] = {
        {"nothing listens", "", "good", "", SmtpClient::TcpConnection, kPassword, false, false,
         SmtpClient::ConnectFailed, 0},
        {"the greeting refuses", "refuse", "good", "", SmtpClient::TcpConnection, kPassword, false,
         false, SmtpClient::Refused, 554},
        {"silent, plain", "silent", "good", "", SmtpClient::TcpConnection, kPassword, false, false,
         SmtpClient::TimedOut, 0},
        {"silent, TLS", "silent", "good", "", SmtpClient::SslConnection, kPassword, false, false,
         SmtpClient::TimedOut, 0},
        {"dropped at once", "drop", "good", "greeting", SmtpClient::TcpConnection, kPassword, false,
         false, SmtpClient::ConnectionLost, 0},
        {"dropped at the mail", "drop", "good", "mail", SmtpClient::TcpConnection, kPassword, true,
         true, SmtpClient::ConnectionLost, 0},
        {"a wrong password", "tls", "good", "", SmtpClient::SslConnection, "wrong", true, false,
         SmtpClient::AuthFailed, 535},
        {"TLS to a plain server", "plain", "good", "", SmtpClient::SslConnection, kPassword, false,
         false, SmtpClient::TlsFailed, 0},
        {"an untrusted certificate", "tls", "untrusted", "", SmtpClient::SslConnection, kPassword,
         false, false, SmtpClient::CertificateUntrusted, 0},
        {"a refused recipient", "tls", "good", "", SmtpClient::SslConnection, kPassword, true, true,
         SmtpClient::Refused, 550},
        {"all well", "tls", "good", "", SmtpClient::SslConnection, kPassword, true, true,
         SmtpClient::NoFailure, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fenxtest::CSmtpTestServer server(kPassword);
        int port = ClosedPort();
        if (*c.mode) {
            ASSERT_TRUE(server.Start(c.mode, c.cert, "refused@example.com", c.where))
                << server.Error().toStdString();
            port = server.Port();
        }
        SmtpClient client("127.0.0.1", port, c.type);
        if (*c.mode && QByteArray(c.mode) != "silent") client.setCaCertificates(server.Ca());
        client.setUser("alerts@example.com");
        client.setPassword(c.password);
        // Short only where the server stays silent, long enough for a busy
        // machine elsewhere.
        const bool silent = QByteArray(c.mode) == "silent";
        client.setConnectionTimeout(silent ? 500 : 30000);
        client.setResponseTimeout(silent ? 1000 : 30000);
        client.setReplyTimeLimit(silent ? 1000 : 30000);
        EXPECT_EQ(client.connectToHost(), c.connects);
        EXPECT_EQ(client.login(), c.logsIn);
        if (c.logsIn) {
            const bool refusedOne = QByteArray(c.what) == "a refused recipient";
            EXPECT_EQ(Mail(client, refusedOne ? "refused@example.com" : "a@example.com"),
                      c.failure == SmtpClient::NoFailure);
            if (refusedOne) {
                // The connection stays: the next mail goes.
                EXPECT_EQ(client.lastFailure(), c.failure);
                EXPECT_EQ(client.replyCode(), c.code);
                EXPECT_TRUE(Mail(client, "a@example.com"));
                EXPECT_EQ(server.Events("data").size(), 1u);
                continue;
            }
        }
        EXPECT_EQ(client.lastFailure(), c.failure);
        EXPECT_EQ(client.replyCode(), c.code);
        // A mail over a connection that failed says why once more.
        if (!c.logsIn) {
            EXPECT_FALSE(Mail(client, "a@example.com"));
            EXPECT_EQ(client.lastFailure(), c.failure);
        }
    }
}

// A name that would add a header is refused before anything is sent.
TEST(SmtpClient, AnUnsafeMessageIsNamed) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    fenxtest::CSmtpTestServer server(kPassword);
    ASSERT_TRUE(server.Start("plain")) << server.Error().toStdString();
    SmtpClient client("127.0.0.1", server.Port(), SmtpClient::TcpConnection);
    client.setUser("alerts@example.com");
    client.setPassword(kPassword);
    ASSERT_TRUE(client.connectToHost());
    EXPECT_FALSE(Mail(client, "a@example.com>\r\nRCPT TO:<b@example.com"));
    EXPECT_EQ(client.lastFailure(), SmtpClient::InvalidMessage);
    EXPECT_TRUE(server.Events("mail").empty());
}

// The cancel flag ends a wait that would last a minute: in the greeting the
// library reads, and in a reply to the mail's own commands.
TEST(SmtpClient, ACancelEndsTheWait) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    for (const char* mode : {"silent", "drip"}) {
        SCOPED_TRACE(mode);
        fenxtest::CSmtpTestServer server(kPassword);
        ASSERT_TRUE(server.Start(mode, "good", "", "mail")) << server.Error().toStdString();
        SmtpClient client("127.0.0.1", server.Port(), SmtpClient::TcpConnection);
        client.setConnectionTimeout(60000);
        client.setResponseTimeout(60000);
        client.setReplyTimeLimit(60000);
        std::atomic<bool> cancel{false};
        client.setCancelFlag(&cancel);
        const char* waitFor = QByteArray(mode) == "silent" ? "connect" : "mail";
        std::thread stopper([&] {
            while (server.Events(waitFor).empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            cancel = true;
        });
        if (QByteArray(mode) == "silent") {
            EXPECT_FALSE(client.connectToHost());
        } else {
            EXPECT_TRUE(client.connectToHost());
            EXPECT_FALSE(Mail(client, "a@example.com"));
        }
        stopper.join();
        EXPECT_EQ(client.lastFailure(), SmtpClient::Cancelled);
    }
}

}  // namespace
