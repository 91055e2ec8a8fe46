#pragma once
// Temporaries of whole-file saves. Each save writes to a temporary of its
// own unique name beside the target and renames it over the target, so two
// saves of one file never write into the same temporary. The temporary is
// locked while its save runs; one that nobody holds was left by a save that
// was killed, and the next save of that file removes it. Only names of this
// program's own form are ever taken for temporaries: a file a person keeps
// beside the target (show.prj.backup, show.prj.2024v1) is never removed.
// A save through a symbolic link writes the file the link points to and
// keeps the link; a file made read-only is refused, never replaced.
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
// hexadecimal digits, e.g. "show.prj.fenx-save-3f9a0c71be52". When that name
// would pass kNameMax bytes, the stem is cut at a character boundary and the
// marker is followed by kHashDigits digits of a hash of the whole name, then
// the random digits: the name stays within the limit and still belongs to
// exactly one target.
constexpr char kMarker[] = ".fenx-save-";
constexpr size_t kMarkerSize = sizeof(kMarker) - 1;
constexpr size_t kRandomDigits = 12;
constexpr size_t kHashDigits = 16;
constexpr size_t kNameMax = 255;

namespace detail {

inline bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

inline std::string Hex(uint64_t bits, size_t digits) {
    static const char hex[] = "0123456789abcdef";
    std::string out(digits, '0');
    for (size_t i = digits; i-- > 0; bits >>= 4) out[i] = hex[bits & 15];
    return out;
}

// FNV-1a: fixed across runs and builds, so a later run finds the
// temporaries an earlier one left.
inline uint64_t NameHash(const std::string& base) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : base) h = (h ^ c) * 1099511628211ull;
    return h;
}

inline bool NeedsShortForm(const std::string& base) {
    return base.size() + kMarkerSize + kRandomDigits > kNameMax;
}

// What comes before the random digits in every temporary of base.
inline std::string TemporaryPrefix(const std::string& base) {
    if (!NeedsShortForm(base)) return base + kMarker;
    size_t cut = kNameMax - kMarkerSize - kHashDigits - kRandomDigits;
    // Never half a UTF-8 character: the name stays readable in listings.
    while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
    return base.substr(0, cut) + kMarker + Hex(NameHash(base), kHashDigits);
}

}  // namespace detail

// Whether name (a folder entry) is a temporary of the file named base in
// that folder: exactly base's prefix (base and the marker, or the cut stem,
// the marker and base's hash) and the random digits.
inline bool IsTemporaryName(const std::string& name, const std::string& base) {
    if (base.empty()) return false;
    const std::string prefix = detail::TemporaryPrefix(base);
    if (name.size() != prefix.size() + kRandomDigits) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (!detail::IsLowerHex(name[i])) return false;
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
    return Hex(bits, kRandomDigits);
}

// A flush the file system does not offer (EINVAL) is no failure of the save.
inline bool Synced(int fd) {
    return Sync()(fd) == 0 || errno == EINVAL;
}

inline std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

}  // namespace detail

// The file a save of target writes: target itself, or, when target is a
// symbolic link, the file it points to (which need not exist yet), so that
// the link is kept and the linked file (a shared or synced folder) gets the
// new contents. False (errno ELOOP) for a loop of links.
inline bool ResolveTarget(const std::string& target, std::string& real) {
    std::string path = target;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            real = path;
            return true;
        }
        std::string to(size_t(st.st_size > 0 ? st.st_size : 0) + 256, '\0');
        const ssize_t n = readlink(path.c_str(), &to[0], to.size());
        if (n < 0 || size_t(n) >= to.size()) {
            if (n >= 0) errno = ENAMETOOLONG;
            return false;
        }
        to.resize(size_t(n));
        if (to.empty()) {
            errno = ENOENT;
            return false;
        }
        path = to[0] == '/' || path.find('/') == std::string::npos
                   ? to
                   : path.substr(0, path.find_last_of('/') + 1) + to;
    }
    errno = ELOOP;
    return false;
}

// Whether an existing file at path was made read-only (no write permission
// for anyone, or none for this user): a save refuses it, as it refuses to
// open it for writing, rather than replace it.
inline bool IsReadOnlyFile(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           (access(path.c_str(), W_OK) != 0 && errno == EACCES);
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

// Creates and locks a unique temporary beside the file target names (the
// one a link points to) and gives it the mode of the file it will replace
// (or of a plain new file). Stale temporaries of that file go first. Returns
// the open descriptor, or -1: errno EACCES for a read-only file.
inline int CreateTemporary(const std::string& target, std::string& temp) {
    std::string real;
    if (!ResolveTarget(target, real)) return -1;
    if (IsReadOnlyFile(real)) {
        errno = EACCES;
        return -1;
    }
    RemoveStaleTemporaries(real);
    const size_t slash = real.find_last_of('/');
    const std::string dir = slash == std::string::npos ? std::string() : real.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? real : real.substr(slash + 1);
    if (base.empty()) {
        errno = EISDIR;
        return -1;
    }
    const std::string prefix = dir + detail::TemporaryPrefix(base);
    int fd = -1;
    // Another save's clean-up may take a temporary between its creation and
    // its lock; the name then no longer names this file, and a new one is made.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = prefix + detail::RandomDigits();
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
    if (stat(real.c_str(), &st) == 0) {
        fchmod(fd, st.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    return fd;
}

// Puts the complete temporary (fd, named temp) in target's place so that it
// survives a power cut (target a link: in the place of the file it points
// to): its bytes reach the disk before the rename, and the
// folder's entry after it (a file saved for the first time is otherwise
// empty after the cut). False when any step fails; the caller removes the
// temporary, and target is as it was unless only the folder's flush failed.
inline bool Replace(int fd, const std::string& temp, const std::string& target) {
    if (!detail::Synced(fd)) return false;
    // The name the temporary was made for: a link stays a link.
    std::string real;
    if (!ResolveTarget(target, real)) return false;
    if (std::rename(temp.c_str(), real.c_str()) != 0) return false;
    const int dfd = open(detail::FolderOf(real).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder this user may write but not read cannot be opened to flush.
    if (dfd < 0) return errno == EACCES;
    const bool synced = detail::Synced(dfd);
    close(dfd);
    return synced;
}

}  // namespace safetemp
