#include "SmtpClient.h"

#include <curl/curl.h>

#include <poll.h>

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

bool SmtpClient::connectToHost() {
    m_connected = m_loggedIn = m_certRefused = false;
    if (!Initialised() || m_host.isEmpty() || m_port <= 0 || m_port > 65535 || Cancelled())
        return false;
    m_in.clear();
    m_curl.reset(new SCurl);
    m_curl->handle = curl_easy_init();
    if (!m_curl->handle) return false;
    // The library makes the connection (greeting, EHLO, TLS and the login)
    // and hands it over: the mails then go as commands of our own, so that a
    // refused recipient ends only its transaction, not the connection.
    Prepare();
    curl_easy_setopt(m_curl->handle, CURLOPT_CONNECT_ONLY, 1L);
    const CURLcode rc = curl_easy_perform(m_curl->handle);
    m_connected = rc == CURLE_OK || rc == CURLE_LOGIN_DENIED;
    m_loggedIn = rc == CURLE_OK;
    m_certRefused = rc == CURLE_PEER_FAILED_VERIFICATION;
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
        return false;
    // One read waits m_replyMs at most, the whole reply until the deadline;
    // a cancel is seen between slices of a tenth of a second.
    const qint64 end = std::min(NowMs() + m_replyMs, deadline);
    for (;;) {
        if (Cancelled()) return false;
        const qint64 left = end - NowMs();
        if (left <= 0) return false;
        pollfd p{int(sock), short(forWrite ? POLLOUT : POLLIN), 0};
        const int ready = poll(&p, 1, int(std::min<qint64>(left, 100)));
        if (ready != 0) return ready > 0;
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
        if (rc != CURLE_OK) return false;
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
        if (code != kReplyIncomplete) return code;
        if (Cancelled() || NowMs() >= deadline) return kReplyBad;
        char buffer[4096];
        size_t got = 0;
        const CURLcode rc = curl_easy_recv(m_curl->handle, buffer, sizeof buffer, &got);
        if (rc == CURLE_AGAIN) {
            if (!WaitSocket(false, deadline)) return kReplyBad;
            continue;
        }
        if (rc != CURLE_OK || got == 0) return kReplyBad;
        m_in.append(buffer, int(got));
    }
}

int SmtpClient::Command(const QByteArray& line) {
    if (!SendRaw(line + "\r\n")) return -1;
    return Reply();
}

bool SmtpClient::sendMail(MimeMessage& message) {
    if (!login() || !m_curl) return false;
    const EmailAddress* sender = message.getSender();
    const QList<EmailAddress*> recipients = message.getRecipients();
    const QByteArray data = message.toBytes();
    if (!sender || recipients.isEmpty() || data.isEmpty()) return false;
    const auto positive = [](int code) { return code >= 200 && code < 300; };
    const auto broken = [this] {
        // The connection is in an unknown state: it is not used again.
        m_curl.reset();
        m_connected = m_loggedIn = false;
        return false;
    };
    int code = Command("MAIL FROM:<" + sender->getAddress().toUtf8() + ">");
    if (code < 0) return broken();
    bool accepted = false;
    if (positive(code)) {
        for (const EmailAddress* r : recipients) {
            code = Command("RCPT TO:<" + r->getAddress().toUtf8() + ">");
            if (code < 0) return broken();
            accepted = accepted || positive(code);
        }
    }
    if (!accepted) {
        // Refused sender or every recipient refused: the transaction ends,
        // the connection stays for the next mail.
        return Command("RSET") >= 0 ? false : broken();
    }
    code = Command("DATA");
    if (code < 0) return broken();
    if (code != 354) return Command("RSET") >= 0 ? false : broken();
    // Lines that begin with a dot get a second one; the body ends in CRLF.
    QByteArray body = data;
    if (body.startsWith('.')) body.prepend('.');
    body.replace("\r\n.", "\r\n..");
    if (!body.endsWith("\r\n")) body += "\r\n";
    if (!SendRaw(body + ".\r\n")) return broken();
    code = Reply();
    if (code < 0) return broken();
    return positive(code);
}

void SmtpClient::quit() {
    // The library sends no QUIT on a connection it handed over.
    if (m_curl && m_loggedIn) Command("QUIT");
    m_curl.reset();
    m_connected = m_loggedIn = false;
}
