#include "PasswordProtect.h"

#include <QMutex>

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include "ConstantData.h"

namespace {
const char kPrefix[] = "enc1:";
const int kNonceSize = 16;
const int kTagSize = 32;
const int kKeySize = 32;

QByteArray RandomBytes(int n) {
    QByteArray out(n, '\0');
    QRandomGenerator* rng = QRandomGenerator::system();
    for (int i = 0; i < n; ++i) out[i] = static_cast<char>(rng->bounded(256));
    return out;
}

// Keystream of HMAC-SHA256 blocks over nonce and counter (a PRF in counter mode).
QByteArray Crypt(const QByteArray& key, const QByteArray& nonce, const QByteArray& data) {
    QByteArray out(data.size(), '\0');
    QByteArray block;
    for (int i = 0; i < data.size(); ++i) {
        if (i % 32 == 0) {
            QByteArray counter(4, '\0');
            const quint32 c = static_cast<quint32>(i / 32);
            for (int b = 0; b < 4; ++b) counter[b] = static_cast<char>((c >> (8 * b)) & 0xFF);
            block = QMessageAuthenticationCode::hash(nonce + counter, key + QByteArray("stream"),
                                                     QCryptographicHash::Sha256);
        }
        out[i] = static_cast<char>(data[i] ^ block[i % 32]);
    }
    return out;
}

QByteArray Tag(const QByteArray& key, const QByteArray& nonce, const QByteArray& cipher) {
    return QMessageAuthenticationCode::hash(nonce + cipher, key + QByteArray("tag"),
                                            QCryptographicHash::Sha256);
}
}  // namespace

QByteArray CPasswordProtect::Key() {
    const QString path = CConstantData::GetSysConfigDir() + "ProjectSecret.key";
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray key = f.readAll();
        if (key.size() == kKeySize) return key;
        f.close();
    }
    const QByteArray key = RandomBytes(kKeySize);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        out.write(key);
    }
    return key;
}

bool CPasswordProtect::IsProtected(const QString& stored) {
    return stored.startsWith(kPrefix);
}

QString CPasswordProtect::Protect(const QString& secret) {
    const QByteArray key = Key();
    const QByteArray nonce = RandomBytes(kNonceSize);
    const QByteArray cipher = Crypt(key, nonce, secret.toUtf8());
    return QString(kPrefix) +
           QString::fromLatin1((nonce + cipher + Tag(key, nonce, cipher)).toBase64());
}

namespace {
// The last secret protected or opened, with its protected form: saving an
// unchanged secret again writes the same text, so two saves are the same.
QMutex g_lastMutex;
QString g_lastSecret;
QString g_lastStored;

void Remember(const QString& secret, const QString& stored) {
    QMutexLocker lock(&g_lastMutex);
    g_lastSecret = secret;
    g_lastStored = stored;
}
}  // namespace

QString CPasswordProtect::ProtectAgain(const QString& secret) {
    {
        QMutexLocker lock(&g_lastMutex);
        if (!g_lastStored.isEmpty() && g_lastSecret == secret) return g_lastStored;
    }
    const QString stored = Protect(secret);
    Remember(secret, stored);
    return stored;
}

QString CPasswordProtect::Unprotect(const QString& stored, bool* ok) {
    if (ok) *ok = true;
    if (!IsProtected(stored)) return stored;
    const QByteArray raw = QByteArray::fromBase64(stored.mid(int(sizeof(kPrefix)) - 1).toLatin1());
    if (raw.size() < kNonceSize + kTagSize) {
        if (ok) *ok = false;
        return QString();
    }
    const QByteArray key = Key();
    const QByteArray nonce = raw.left(kNonceSize);
    const QByteArray cipher = raw.mid(kNonceSize, raw.size() - kNonceSize - kTagSize);
    const QByteArray tag = raw.right(kTagSize);
    if (Tag(key, nonce, cipher) != tag) {
        if (ok) *ok = false;
        return QString();
    }
    const QString secret = QString::fromUtf8(Crypt(key, nonce, cipher));
    Remember(secret, stored);
    return secret;
}
