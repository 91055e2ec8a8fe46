#pragma once
// Protects a secret that is written into a project file: it is stored
// encrypted under a per-user key that lives outside the file, and marked so
// that a reader can tell it from a plain value of an older file.
#include <QByteArray>
#include <QString>

class CPasswordProtect {
public:
    // "enc1:" followed by base64 of nonce, cipher text and tag.
    static QString Protect(const QString& secret);
    // As Protect, but the same text again for the secret last protected or
    // opened, so that saving an unchanged secret changes no byte.
    static QString ProtectAgain(const QString& secret);
    // A protected value gives the secret back; any other value is taken as
    // the secret itself. ok is false when a protected value cannot be opened
    // (another user's key); the result is then empty.
    static QString Unprotect(const QString& stored, bool* ok = nullptr);
    static bool IsProtected(const QString& stored);

private:
    static QByteArray Key();
};
