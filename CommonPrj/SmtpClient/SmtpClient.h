#pragma once
// A small SMTP client over libcurl: one connection per client, opened and
// authenticated by connectToHost, reused by every sendMail (one transfer
// per mail, so each mail has its own result) and closed with QUIT by quit
// or the destructor. Plain connections upgrade with STARTTLS when the
// server offers it; SSL connections are implicit TLS. Certificates are
// checked against the system's trust store. Every connect and every reply
// waits a short time only, a reply also as a whole, however it trickles
// in. The password is never logged.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>

#include "SmtpClientExport.h"

class MimeMessage;

class SMTPCLIENT_EXPORT SmtpClient {
public:
    enum ConnectionType { TcpConnection = 0, SslConnection = 1, TlsConnection = 2 };
    // Why the last connectToHost, login or sendMail failed.
    enum Failure {
        NoFailure = 0,
        ConnectFailed,         // no connection to the host and port (or none given)
        Refused,               // the server answered with a refusal (replyCode says which)
        AuthFailed,            // the account or password was not accepted, or one is needed
        TlsFailed,             // the encrypted connection could not be set up
        CertificateUntrusted,  // the server's certificate is not trusted or names another host
        TimedOut,              // connected, but the server did not answer in time
        ConnectionLost,        // the server closed the connection
        ProtocolError,         // a reply that is no SMTP reply
        InvalidMessage,        // an address, name or subject that cannot go into the mail
        Cancelled              // stopped through the cancel flag
    };

    explicit SmtpClient(const QString& host = "localhost", int port = 25,
                        ConnectionType type = TcpConnection);
    virtual ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    void setHost(const QString& host) { m_host = host; }
    void setPort(int port) { m_port = port; }
    void setConnectionType(ConnectionType type) { m_type = type; }
    void setUser(const QString& user) { m_user = user; }
    void setPassword(const QString& password) { m_password = password; }
    // Milliseconds for the connection and for each read of a reply.
    void setConnectionTimeout(int ms) { m_connectMs = ms; }
    void setResponseTimeout(int ms) { m_replyMs = ms; }
    // Milliseconds for a whole reply, and for the whole set-up of the
    // connection beyond the connection time.
    void setReplyTimeLimit(int ms) { m_replyLimitMs = ms; }
    // While *flag is set, the connection and every wait stop within a tenth
    // of a second and fail; null for none. The flag outlives the client.
    void setCancelFlag(const std::atomic<bool>* flag) { m_cancel = flag; }
    // Certificates to trust in place of the system's store.
    void setCaCertificates(const QString& file) { m_caFile = file; }

    QString getHost() const { return m_host; }
    int getPort() const { return m_port; }
    ConnectionType getConnectionType() const { return m_type; }

    // True when the server is reached and greeted (and the TLS handshake,
    // when there is one, succeeded).
    virtual bool connectToHost();
    // The last connectToHost failed because the server's certificate was not
    // trusted (or named another host).
    bool certificateRefused() const { return m_failure == CertificateUntrusted; }
    Failure lastFailure() const { return m_failure; }
    // The server's reply code of a Refused or AuthFailed, 0 when unknown.
    int replyCode() const { return m_replyCode; }
    // True when the server accepted the account given to connectToHost.
    virtual bool login();
    // One mail over the open connection; false when it did not go
    // (lastFailure says why: a refusal keeps the connection for the next).
    virtual bool sendMail(MimeMessage& message);
    virtual void quit();

    // One reply of the server taken from the front of what was received: its
    // code; kReplyIncomplete when its last line has not come yet (nothing is
    // taken then), kReplyBad for a line that is no reply line or a reply
    // longer than kReplyLimit.
    static constexpr int kReplyIncomplete = -2;
    static constexpr int kReplyBad = -1;
    static constexpr int kReplyLimit = 64 * 1024;
    static int TakeReply(QByteArray& in);

private:
    struct SCurl;
    QString Url() const;
    void Prepare();
    // The handed-over connection: raw bytes out, and one reply's code in
    // (-1 when the connection failed or timed out).
    bool WaitSocket(bool forWrite, qint64 deadline);
    bool IsCancelled() const { return m_cancel && m_cancel->load(); }
    // Notes why the operation failed; false, for returning.
    bool Fail(Failure failure, int code = 0);
    // A negative reply of the server to a command.
    bool Refusal(int code);
    bool SendRaw(const QByteArray& bytes);
    int Reply();
    int Command(const QByteArray& line);

    QString m_host;
    int m_port;
    ConnectionType m_type;
    QString m_user;
    QString m_password;
    QString m_caFile;
    int m_connectMs = 5000;
    int m_replyMs = 10000;
    int m_replyLimitMs = 30000;
    const std::atomic<bool>* m_cancel = nullptr;
    bool m_connected = false;
    bool m_loggedIn = false;
    Failure m_failure = NoFailure;
    int m_replyCode = 0;
    std::unique_ptr<SCurl> m_curl;
    QByteArray m_in;  // received and not yet read as a reply
};
