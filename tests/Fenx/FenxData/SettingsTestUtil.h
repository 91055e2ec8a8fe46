#pragma once
// Helpers of the settings tests: the data folder of the test's home, files
// with their folders, and the outside tools the expected values come from.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <csignal>
#include <cstdlib>
#include <string>

#include "TestEnv.h"

namespace settingstest {

inline QString Home() {
    return QString::fromStdString(fenxtest::HomeDir());
}

// Where the library keeps its data: the documents folder of the test's home.
inline QString DataDir() {
    return Home() + "/Documents/Fenx";
}

inline QString SysConfigDir() {
    return DataDir() + "/SysConfig/";
}

inline QString LedConfigDir() {
    return DataDir() + "/LedConfig/";
}

inline void Put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray Get(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

inline std::string Quote(const QString& s) {
    std::string out = "'";
    for (char c : s.toStdString()) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// Output of md5sum for a file: the 32 hexadecimal digits.
inline std::string Md5sum(const QString& path) {
    std::string out;
    EXPECT_EQ(fenxtest::RunCommand("md5sum " + Quote(path), &out), 0);
    return out.substr(0, 32);
}

// Runs a python3 script given on stdin through a here-document; returns its
// exit status and fills its output.
inline int Python(const std::string& script, std::string* out = nullptr) {
    const QString file = Home() + "/script.py";
    Put(file, QByteArray::fromStdString(script));
    return fenxtest::RunCommand("python3 " + Quote(file) + " 2>&1", out);
}

// The temporary folder points into the test's home, so the product's
// temporary folder is private to the test.
inline void PrivateTempDir() {
    const QString tmp = Home() + "/tmp";
    QDir().mkpath(tmp);
    setenv("TMPDIR", tmp.toLocal8Bit().constData(), 1);
}

// Makes every write beyond a few bytes fail, as on a full disk, until the
// end of the scope.
struct SFileSizeLimit {
    rlimit old{};
    explicit SFileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

}  // namespace settingstest
