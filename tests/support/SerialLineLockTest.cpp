// The wait for a terminal whose lock another process still holds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QSysInfo>

#include "SerialLineLock.h"

namespace {

// A lock file as a serial port writes it: its process, program and host.
void WriteLock(const QString& file, qint64 pid) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray::number(pid) + "\nfenx\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

TEST(SerialLineLock, OnlyALiveOtherProcessHoldsTheLine) {
    const QString device = QStringLiteral("/dev/fenx-lock-test-%1").arg(getpid());
    const QString file = QStringLiteral("/tmp/LCK..fenx-lock-test-%1").arg(getpid());
    QFile::remove(file);
    EXPECT_FALSE(fenxtest::SerialLineLockedElsewhere(device));

    const pid_t live = fork();
    ASSERT_GE(live, 0);
    if (live == 0) {
        pause();
        _exit(0);
    }
    const pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);

    const struct {
        qint64 pid;
        bool held;
    } cases[] = {{live, true}, {dead, false}, {getpid(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pid);
        WriteLock(file, c.pid);
        EXPECT_EQ(fenxtest::SerialLineLockedElsewhere(device), c.held);
    }
    // A lock being written (still empty) belongs to a live process.
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    EXPECT_TRUE(fenxtest::SerialLineLockedElsewhere(device));
    kill(live, SIGKILL);
    waitpid(live, nullptr, 0);
    QFile::remove(file);
    EXPECT_FALSE(fenxtest::SerialLineLockedElsewhere(device));
}

}  // namespace
