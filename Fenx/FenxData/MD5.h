#pragma once
// Identity of a cabinet type: the lowercase hex MD5 text of its parameter
// file, 32 characters and a terminating zero byte.
#include <QString>
#include <cstring>

struct SMD5 {
    char Md5[33];

    SMD5() { std::memset(Md5, 0, sizeof(Md5)); }
    explicit SMD5(int c) { std::memset(Md5, c, sizeof(Md5)); }

    bool operator==(const SMD5& other) const { return std::memcmp(Md5, other.Md5, 32) == 0; }
    bool operator!=(const SMD5& other) const { return !(*this == other); }

    // 33 characters: the 32 bytes as Latin-1 codes, then one U+0000.
    QString ToString() const {
        QString s;
        s.reserve(33);
        for (int i = 0; i < 32; ++i) s.append(QChar(static_cast<unsigned char>(Md5[i])));
        s.append(QChar(0));
        return s;
    }

    // Accepts the 32-character and the 33-character form; any other length
    // gives the empty value.
    SMD5& FromString(const QString& s) {
        SetEmpty();
        if (s.size() != 32 && s.size() != 33) return *this;
        for (int i = 0; i < 32; ++i) {
            const ushort u = s.at(i).unicode();
            Md5[i] = static_cast<char>(u > 0xFF ? 0 : u);
        }
        return *this;
    }

    void SetEmpty() { std::memset(Md5, 0, sizeof(Md5)); }

    bool IsEmpty() const {
        for (int i = 0; i < 32; ++i)
            if (Md5[i] != 0) return false;
        return true;
    }
};

// Each including source file keeps its own copy.
static const SMD5 MD5_NULL;
static const SMD5 MD5_CUSTOM(1);
