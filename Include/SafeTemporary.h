#pragma once
// Temporaries of whole-file saves. Each save writes to a temporary of its
// own unique name beside the target and renames it over the target, so two
// saves of one file never write into the same temporary. The temporary is
// locked while its save runs; one that nobody holds was left by a save that
// was killed, and the next save of that file removes it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace safetemp {

// The names a save of target leaves behind when it is killed: target +
// ".part", ".saving", "." + six characters, or ".saving." + six characters.
// Everything else (the target itself, other files, longer or shorter
// suffixes) is not a temporary of target.
inline bool IsTemporaryName(const std::string& name, const std::string& base) {
    if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0) return false;
    std::string rest = name.substr(base.size());
    if (rest == ".part" || rest == ".saving") return true;
    if (rest.compare(0, 8, ".saving.") == 0) rest = rest.substr(7);
    if (rest.size() != 7 || rest[0] != '.') return false;
    for (size_t i = 1; i < rest.size(); ++i) {
        const char c = rest[i];
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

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
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        temp = target + ".XXXXXX";
        fd = mkstemp(&temp[0]);
        if (fd < 0) return -1;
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

}  // namespace safetemp
