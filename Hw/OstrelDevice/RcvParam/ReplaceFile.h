#pragma once
// Replacing a file whole: the bytes go to a temporary of a unique name beside
// the target, which is renamed over the target only once it is complete, so
// a failed save keeps the previous file and two saves never share a
// temporary.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace rcvfile {

inline bool ReplaceFile(const char* path, const uint8_t* data, std::size_t size) {
    std::string temp = std::string(path) + ".XXXXXX";
    const int fd = mkstemp(&temp[0]);
    if (fd < 0) return false;
    // The temporary is private; the file gets the mode a plain create gives,
    // or the mode of the file it replaces.
    struct stat st;
    if (stat(path, &st) == 0) {
        fchmod(fd, st.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    FILE* f = fdopen(fd, "wb");
    if (f == nullptr) {
        close(fd);
        unlink(temp.c_str());
        return false;
    }
    const bool written = std::fwrite(data, 1, size, f) == size && std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace rcvfile
