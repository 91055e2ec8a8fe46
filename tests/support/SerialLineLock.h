#pragma once
// A pseudo-terminal's number is given out again as soon as its last user
// lets it go, and a serial port closes its line before it removes the lock
// file it keeps for that line. A test that opens a fresh terminal as a port
// first waits until no other live process holds the terminal's lock.
#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <chrono>
#include <thread>

namespace fenxtest {

// The lock file names a serial port keeps, one per folder it may use.
inline QStringList SerialLockFiles(const QString& devicePath) {
    QString name = devicePath;
    if (name.startsWith(QLatin1String("/dev/"))) name.remove(0, 5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    QStringList files;
    for (const char* dir : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp",
                            "/var/tmp", "/var/lock/lockdev", "/run/lock"}) {
        files << QString::fromLatin1(dir) + QLatin1String("/LCK..") + name;
    }
    return files;
}

// True when another process that is still running holds a lock of the line
// (or is writing one now). A lock left by a process that has ended is stale:
// the port takes it over itself.
inline bool SerialLineLockedElsewhere(const QString& devicePath) {
    for (const QString& file : SerialLockFiles(devicePath)) {
        if (!QFileInfo::exists(file)) continue;
        QLockFile lock(file);
        qint64 pid = 0;
        QString host, app;
        if (!lock.getLockInfo(&pid, &host, &app)) return true;
        if (pid <= 0 || pid == getpid()) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) return true;
    }
    return false;
}

// Waits, 20 s at most, until the line is free of other processes' locks.
inline void WaitUntilSerialLineFree(const QString& devicePath) {
    for (int i = 0; i < 4000 && SerialLineLockedElsewhere(devicePath); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace fenxtest
