#pragma once
// The loopback SMTP server of the mail tests in a process of its own
// (tests/support/SmtpTestServer.py: aiosmtpd with trustme certificates);
// what it saw comes back as JSON lines.
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <set>
#include <vector>

#include "TestEnv.h"

namespace fenxtest {

class CSmtpTestServer {
public:
    explicit CSmtpTestServer(const QString& password) : m_password(password) {}
    // Modes tls, starttls, plain, silent and drip (plain, any login, the
    // reply to the greeting or to MAIL FROM one byte a tenth of a second:
    // drip gives which); cert good, untrusted or wrongname; refuse names one
    // recipient the server turns down.
    bool Start(const QString& mode, const QString& cert = "good", const QString& refuse = "",
               const QString& drip = "mail") {
        if (!m_dir.isValid()) return false;
        m_process.setProgram("/usr/bin/python3");
        m_process.setArguments(
            {QString::fromStdString(SourceDir()) + "/tests/support/SmtpTestServer.py", "--mode",
             mode, "--dir", m_dir.path(), "--password", m_password, "--cert", cert, "--refuse",
             refuse, "--drip", drip});
        m_process.start();
        if (!m_process.waitForStarted(5000)) return false;
        // Making the certificates takes the server seconds on a busy machine.
        QElapsedTimer waited;
        waited.start();
        while (!m_process.canReadLine() && waited.elapsed() < 60000 &&
               m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(100);
        const QByteArray line = m_process.readLine().trimmed();
        if (!line.startsWith("READY ")) {
            m_error = line + m_process.readAllStandardError();
            return false;
        }
        m_port = line.mid(6).toInt();
        return m_port > 0;
    }
    ~CSmtpTestServer() {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    std::vector<QJsonObject> Events(const QString& kind = QString()) const {
        std::vector<QJsonObject> out;
        QFile f(m_dir.path() + "/events.jsonl");
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& l : f.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(l).object();
            if (!o.isEmpty() && (kind.isEmpty() || o["event"].toString() == kind)) out.push_back(o);
        }
        return out;
    }
    int Connections() const {
        std::set<int> peers;
        for (const QJsonObject& o : Events("ehlo")) peers.insert(o["peer"].toInt());
        return int(peers.size());
    }
    QString Ca() const { return m_dir.path() + "/ca.pem"; }
    int Port() const { return m_port; }
    QString Error() const { return m_error; }
    QString Log() const {
        QFile f(m_dir.path() + "/events.jsonl");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QString m_password;
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};

}  // namespace fenxtest
