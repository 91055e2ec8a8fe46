#include "SmtpClient.h"

#include <curl/curl.h>

#include <poll.h>

#include <cerrno>

#include <QUrl>
#include <chrono>
#include <cstring>

#include "MimeMessage.h"

struct SmtpClient::SCurl {
    CURL* handle = nullptr;
    ~SCurl() {
        if (handle) curl_easy_cleanup(handle);
    }
};

namespace {

bool Initialised() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

qint64 NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The library asks while it connects: non-zero stops it.
int StopConnecting(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(flag);
    return cancel && cancel->load() ? 1 : 0;
}

}  // namespace

SmtpClient::SmtpClient(const QString& host, int port, ConnectionType type)
    : m_host(host), m_port(port), m_type(type) {}

SmtpClient::~SmtpClient() {
    if (m_curl && m_loggedIn) Command("QUIT");
}

QString SmtpClient::Url() const {
    QUrl url;
    url.setScheme(m_type == SslConnection ? "smtps" : "smtp");
    url.setHost(m_host);
    url.setPort(m_port);
    // The domain given in EHLO.
    url.setPath("/localhost");
    return url.toString();
}

void SmtpClient::Prepare() {
    CURL* h = m_curl->handle;
    curl_easy_reset(h);
    curl_easy_setopt(h, CURLOPT_URL, Url().toUtf8().constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(m_connectMs));
    // Whole seconds: the reply time-out has no finer unit here.
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long((m_replyMs + 999) / 1000));
    // The greeting, the hellos, TLS and the login as a whole.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(m_connectMs) + long(m_replyLimitMs));
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &StopConnecting);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(m_cancel));
    // A plain connection still upgrades when the server can encrypt.
    curl_easy_setopt(h, CURLOPT_USE_SSL,
                     long(m_type == TcpConnection ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_caFile.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, m_caFile.toUtf8().constData());
    if (!m_user.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, m_user.toUtf8().constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, m_password.toUtf8().constData());
    }
}

bool SmtpClient::Fail(Failure failure, int code) {
    m_failure = failure;
    m_replyCode = code;
    return false;
}

bool SmtpClient::Refusal(int code) {
    // 530 authentication required, 534 to 538 the mechanism or the account.
    return Fail(code == 530 || (code >= 534 && code <= 538) ? AuthFailed : Refused, code);
}

namespace {

// Why the library could not set up the connection.
SmtpClient::Failure ConnectFailure(CURLcode rc, CURL* h) {
    switch (rc) {
        case CURLE_LOGIN_DENIED:
            return SmtpClient::AuthFailed;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return SmtpClient::ConnectFailed;
        case CURLE_OPERATION_TIMEDOUT: {
            // Without a local port the host was not reached at all.
            long localPort = 0;
            curl_easy_getinfo(h, CURLINFO_LOCAL_PORT, &localPort);
            return localPort > 0 ? SmtpClient::TimedOut : SmtpClient::ConnectFailed;
        }
        case CURLE_PEER_FAILED_VERIFICATION:
            return SmtpClient::CertificateUntrusted;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CLIENTCERT:
            return SmtpClient::TlsFailed;
        case CURLE_ABORTED_BY_CALLBACK:
            return SmtpClient::Cancelled;
        case CURLE_REMOTE_ACCESS_DENIED:
            return SmtpClient::Refused;
        case CURLE_WEIRD_SERVER_REPLY: {
            // A greeting or a hello answered with 4xx or 5xx is a refusal.
            long code = 0;
            curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
            return code >= 400 && code < 600 ? SmtpClient::Refused : SmtpClient::ProtocolError;
        }
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            return SmtpClient::ConnectionLost;
        default:
            return SmtpClient::ConnectFailed;
    }
}

}  // namespace

bool SmtpClient::connectToHost() {
    m_connected = m_loggedIn = false;
    m_failure = NoFailure;
    m_replyCode = 0;
    if (IsCancelled()) return Fail(Cancelled);
    if (!Initialised() || m_host.isEmpty() || m_port <= 0 || m_port > 65535)
        return Fail(ConnectFailed);
    m_in.clear();
    m_curl.reset(new SCurl);
    m_curl->handle = curl_easy_init();
    if (!m_curl->handle) return Fail(ConnectFailed);
    // The library makes the connection (greeting, EHLO, TLS and the login)
    // and hands it over: the mails then go as commands of our own, so that a
    // refused recipient ends only its transaction, not the connection.
    Prepare();
    curl_easy_setopt(m_curl->handle, CURLOPT_CONNECT_ONLY, 1L);
    const CURLcode rc = curl_easy_perform(m_curl->handle);
    m_connected = rc == CURLE_OK || rc == CURLE_LOGIN_DENIED;
    m_loggedIn = rc == CURLE_OK;
    if (rc != CURLE_OK) {
        long code = 0;
        curl_easy_getinfo(m_curl->handle, CURLINFO_RESPONSE_CODE, &code);
        const Failure failure = ConnectFailure(rc, m_curl->handle);
        Fail(failure, failure == Refused || failure == AuthFailed ? int(code) : 0);
    }
    if (!m_loggedIn) m_curl.reset();
    return m_connected;
}

bool SmtpClient::login() {
    return m_connected && m_loggedIn;
}

bool SmtpClient::WaitSocket(bool forWrite, qint64 deadline) {
    curl_socket_t sock = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(m_curl->handle, CURLINFO_ACTIVESOCKET, &sock) != CURLE_OK ||
        sock == CURL_SOCKET_BAD)
        return Fail(ConnectionLost);
    // One read waits m_replyMs at most, the whole reply until the deadline;
    // a cancel is seen between slices of a tenth of a second.
    const qint64 end = std::min(NowMs() + m_replyMs, deadline);
    for (;;) {
        if (IsCancelled()) return Fail(Cancelled);
        const qint64 left = end - NowMs();
        if (left <= 0) return Fail(TimedOut);
        pollfd p{int(sock), short(forWrite ? POLLOUT : POLLIN), 0};
        const int ready = poll(&p, 1, int(std::min<qint64>(left, 100)));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return Fail(ConnectionLost);
    }
}

bool SmtpClient::SendRaw(const QByteArray& bytes) {
    const qint64 deadline = NowMs() + m_replyLimitMs;
    qint64 done = 0;
    while (done < bytes.size()) {
        size_t sent = 0;
        const CURLcode rc = curl_easy_send(m_curl->handle, bytes.constData() + done,
                                           size_t(bytes.size() - done), &sent);
        if (rc == CURLE_AGAIN) {
            if (!WaitSocket(true, deadline)) return false;
            continue;
        }
        if (rc != CURLE_OK) return Fail(ConnectionLost);
        done += qint64(sent);
    }
    return true;
}

int SmtpClient::TakeReply(QByteArray& in) {
    int pos = 0;
    for (;;) {
        const int end = in.indexOf("\r\n", pos);
        if (end < 0) return in.size() > kReplyLimit ? kReplyBad : kReplyIncomplete;
        const QByteArray line = in.mid(pos, end - pos);
        pos = end + 2;
        if (line.size() < 3) return kReplyBad;
        int code = 0;
        for (int i = 0; i < 3; ++i) {
            if (line[i] < '0' || line[i] > '9') return kReplyBad;
            code = code * 10 + (line[i] - '0');
        }
        // "250-..." lines continue the reply; "250 ..." (or "250") ends it.
        if (line.size() == 3 || line[3] == ' ') {
            in.remove(0, pos);
            return code;
        }
        if (line[3] != '-') return kReplyBad;
    }
}

int SmtpClient::Reply() {
    const qint64 deadline = NowMs() + m_replyLimitMs;
    for (;;) {
        const int code = TakeReply(m_in);
        if (code == kReplyBad) Fail(ProtocolError);
        if (code != kReplyIncomplete) return code;
        if (IsCancelled()) return Fail(Cancelled), kReplyBad;
        if (NowMs() >= deadline) return Fail(TimedOut), kReplyBad;
        char buffer[4096];
        size_t got = 0;
        const CURLcode rc = curl_easy_recv(m_curl->handle, buffer, sizeof buffer, &got);
        if (rc == CURLE_AGAIN) {
            if (!WaitSocket(false, deadline)) return kReplyBad;
            continue;
        }
        if (rc != CURLE_OK || got == 0) return Fail(ConnectionLost), kReplyBad;
        m_in.append(buffer, int(got));
    }
}

int SmtpClient::Command(const QByteArray& line) {
    if (!SendRaw(line + "\r\n")) return -1;
    return Reply();
}

bool SmtpClient::sendMail(MimeMessage& message) {
    if (!login() || !m_curl) {
        // Never connected, or the connection was lost before: say so again.
        if (m_failure == NoFailure) Fail(ConnectFailed);
        return false;
    }
    m_failure = NoFailure;
    m_replyCode = 0;
    const EmailAddress* sender = message.getSender();
    const QList<EmailAddress*> recipients = message.getRecipients();
    const QByteArray data = message.toBytes();
    if (!sender || recipients.isEmpty() || data.isEmpty()) return Fail(InvalidMessage);
    const auto positive = [](int code) { return code >= 200 && code < 300; };
    const auto broken = [this] {
        // The connection is in an unknown state: it is not used again.
        m_curl.reset();
        m_connected = m_loggedIn = false;
        return false;
    };
    // The transaction ends, the connection stays for the next mail.
    const auto refused = [this, &broken](int code) {
        if (Command("RSET") < 0) return broken();
        return Refusal(code);
    };
    int code = Command("MAIL FROM:<" + sender->getAddress().toUtf8() + ">");
    if (code < 0) return broken();
    if (!positive(code)) return refused(code);
    bool accepted = false;
    int refusal = 0;
    for (const EmailAddress* r : recipients) {
        code = Command("RCPT TO:<" + r->getAddress().toUtf8() + ">");
        if (code < 0) return broken();
        if (positive(code))
            accepted = true;
        else
            refusal = code;
    }
    // Every recipient refused.
    if (!accepted) return refused(refusal);
    code = Command("DATA");
    if (code < 0) return broken();
    if (code != 354) return refused(code);
    // Lines that begin with a dot get a second one; the body ends in CRLF.
    QByteArray body = data;
    if (body.startsWith('.')) body.prepend('.');
    body.replace("\r\n.", "\r\n..");
    if (!body.endsWith("\r\n")) body += "\r\n";
    if (!SendRaw(body + ".\r\n")) return broken();
    code = Reply();
    if (code < 0) return broken();
    if (!positive(code)) return Refusal(code);
    return true;
}

void SmtpClient::quit() {
    // The library sends no QUIT on a connection it handed over.
    if (m_curl && m_loggedIn) Command("QUIT");
    m_curl.reset();
    m_connected = m_loggedIn = false;
}
