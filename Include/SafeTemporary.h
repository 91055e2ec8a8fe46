#pragma once
// Temporaries of whole-file saves. Each save writes to a temporary of its
// own unique name beside the target and renames it over the target, so two
// saves of one file never write into the same temporary. The temporary is
// locked while its save runs; one that nobody holds was left by a save that
// was killed, and the next save of that file removes it. Only names of this
// program's own form are ever taken for temporaries: a file a person keeps
// beside the target (show.prj.backup, show.prj.2024v1) is never removed.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace safetemp {

// A temporary of target is named target + kMarker + kRandomDigits lowercase
// hexadecimal digits, e.g. "show.prj.fenx-save-3f9a0c71be52".
constexpr char kMarker[] = ".fenx-save-";
constexpr size_t kMarkerSize = sizeof(kMarker) - 1;
constexpr size_t kRandomDigits = 12;

// Whether name (a folder entry) is a temporary of the file named base in
// that folder: exactly base, the marker and the random digits.
inline bool IsTemporaryName(const std::string& name, const std::string& base) {
    if (base.empty() || name.size() != base.size() + kMarkerSize + kRandomDigits) return false;
    if (name.compare(0, base.size(), base) != 0) return false;
    if (name.compare(base.size(), kMarkerSize, kMarker) != 0) return false;
    for (size_t i = base.size() + kMarkerSize; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Every flush to the disk of a save goes through this function (fsync by
// default); tests put a recorder in its place.
using SyncFunction = int (*)(int fd);
inline SyncFunction& Sync() {
    static SyncFunction sync = ::fsync;
    return sync;
}

namespace detail {

inline std::string RandomDigits() {
    uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != ssize_t(sizeof bits)) {
        // No entropy yet (early boot): the clock, the process and a count
        // still make names that O_EXCL checks.
        static uint64_t count = 0;
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        bits = uint64_t(t.tv_nsec) ^ (uint64_t(t.tv_sec) << 30) ^ (uint64_t(getpid()) << 20) ^
               (++count * 0x9E3779B97F4A7C15ull);
    }
    static const char hex[] = "0123456789abcdef";
    std::string out(kRandomDigits, '0');
    for (size_t i = 0; i < kRandomDigits; ++i, bits >>= 4) out[i] = hex[bits & 15];
    return out;
}

// A flush the file system does not offer (EINVAL) is no failure of the save.
inline bool Synced(int fd) {
    return Sync()(fd) == 0 || errno == EINVAL;
}

}  // namespace detail

// Removes the temporaries of target that no running save holds. Entries
// that are not plain files are left alone.
inline void RemoveStaleTemporaries(const std::string& target) {
    const size_t slash = target.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty()) return;
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (!IsTemporaryName(name, base)) continue;
        const std::string path = (slash == std::string::npos ? std::string() : dir) + name;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st;
        // A save that still runs holds its lock: its temporary stays.
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        close(fd);
    }
    closedir(d);
}

// Creates and locks a unique temporary beside target and gives it the mode
// of the file it will replace (or of a plain new file). Stale temporaries of
// target go first. Returns the open descriptor, or -1.
inline int CreateTemporary(const std::string& target, std::string& temp) {
    RemoveStaleTemporaries(target);
    int fd = -1;
    // Another save's clean-up may take a temporary between its creation and
    // its lock; the name then no longer names this file, and a new one is made.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = target + kMarker + detail::RandomDigits();
        fd = open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (flock(fd, LOCK_EX) != 0) {
            close(fd);
            unlink(temp.c_str());
            return -1;
        }
        struct stat mine, named;
        if (fstat(fd, &mine) != 0 || stat(temp.c_str(), &named) != 0 ||
            mine.st_ino != named.st_ino || mine.st_dev != named.st_dev) {
            close(fd);
            fd = -1;
        }
    }
    if (fd < 0) return -1;
    struct stat st;
    if (stat(target.c_str(), &st) == 0) {
        fchmod(fd, st.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    return fd;
}

// Puts the complete temporary (fd, named temp) in target's place so that it
// survives a power cut: its bytes reach the disk before the rename, and the
// folder's entry after it (a file saved for the first time is otherwise
// empty after the cut). False when any step fails; the caller removes the
// temporary, and target is as it was unless only the folder's flush failed.
inline bool Replace(int fd, const std::string& temp, const std::string& target) {
    if (!detail::Synced(fd)) return false;
    if (std::rename(temp.c_str(), target.c_str()) != 0) return false;
    const size_t slash = target.find_last_of('/');
    const std::string dir =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder this user may write but not read cannot be opened to flush.
    if (dfd < 0) return errno == EACCES;
    const bool synced = detail::Synced(dfd);
    close(dfd);
    return synced;
}

}  // namespace safetemp
