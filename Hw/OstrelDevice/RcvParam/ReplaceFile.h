#pragma once
// Replacing a file whole: the bytes go to a temporary of a unique name beside
// the target, which is flushed to the disk and renamed over the target only
// once it is complete, so a failed save keeps the previous file and two saves
// never share a temporary.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "SafeTemporary.h"

namespace rcvfile {

inline bool ReplaceFile(const char* path, const uint8_t* data, std::size_t size) {
    std::string temp;
    const int fd = safetemp::CreateTemporary(path, temp);
    if (fd < 0) return false;
    // A second descriptor writes; the first keeps the temporary's lock.
    const int wfd = dup(fd);
    FILE* f = wfd < 0 ? nullptr : fdopen(wfd, "wb");
    if (f == nullptr) {
        if (wfd >= 0) close(wfd);
        unlink(temp.c_str());
        close(fd);
        return false;
    }
    const bool written = std::fwrite(data, 1, size, f) == size && std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    const bool moved = written && closed && safetemp::Replace(fd, temp, path);
    if (!moved) unlink(temp.c_str());
    close(fd);
    return moved;
}

}  // namespace rcvfile
