#include "SmtpClient.h"

#include <curl/curl.h>

#include <QUrl>
#include <cstring>

#include "MimeMessage.h"

struct SmtpClient::SCurl {
    CURL* handle = nullptr;
    ~SCurl() {
        if (handle) curl_easy_cleanup(handle);
    }
};

namespace {

struct SUpload {
    QByteArray data;
    int offset = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* u = static_cast<SUpload*>(user);
    const size_t room = size * count;
    const size_t left = size_t(u->data.size() - u->offset);
    const size_t n = left < room ? left : room;
    std::memcpy(buffer, u->data.constData() + u->offset, n);
    u->offset += int(n);
    return n;
}

// Replies of a custom command are not kept.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

bool Initialised() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

}  // namespace

SmtpClient::SmtpClient(const QString& host, int port, ConnectionType type)
    : m_host(host), m_port(port), m_type(type) {}

SmtpClient::~SmtpClient() = default;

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
    if (!Initialised() || m_host.isEmpty() || m_port <= 0 || m_port > 65535) return false;
    m_curl.reset(new SCurl);
    m_curl->handle = curl_easy_init();
    if (!m_curl->handle) return false;
    // One command on a fresh connection: greeting, EHLO, TLS and the login.
    Prepare();
    curl_easy_setopt(m_curl->handle, CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(m_curl->handle, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m_curl->handle, CURLOPT_WRITEFUNCTION, Discard);
    const CURLcode rc = curl_easy_perform(m_curl->handle);
    m_connected = rc == CURLE_OK || rc == CURLE_LOGIN_DENIED;
    m_loggedIn = rc == CURLE_OK;
    m_certRefused = rc == CURLE_PEER_FAILED_VERIFICATION;
    if (!m_connected) m_curl.reset();
    return m_connected;
}

bool SmtpClient::login() {
    return m_connected && m_loggedIn;
}

bool SmtpClient::sendMail(MimeMessage& message) {
    if (!login() || !m_curl) return false;
    const EmailAddress* sender = message.getSender();
    const QList<EmailAddress*> recipients = message.getRecipients();
    SUpload upload;
    upload.data = message.toBytes();
    if (!sender || recipients.isEmpty() || upload.data.isEmpty()) return false;
    Prepare();
    const QByteArray from = "<" + sender->getAddress().toUtf8() + ">";
    curl_easy_setopt(m_curl->handle, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* rcpt = nullptr;
    for (const EmailAddress* r : recipients)
        rcpt = curl_slist_append(rcpt, ("<" + r->getAddress().toUtf8() + ">").constData());
    curl_easy_setopt(m_curl->handle, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(m_curl->handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl->handle, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(m_curl->handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(m_curl->handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    const CURLcode rc = curl_easy_perform(m_curl->handle);
    curl_easy_setopt(m_curl->handle, CURLOPT_MAIL_RCPT, nullptr);
    curl_slist_free_all(rcpt);
    return rc == CURLE_OK;
}

void SmtpClient::quit() {
    // Closing the connection sends QUIT.
    m_curl.reset();
    m_connected = m_loggedIn = false;
}
