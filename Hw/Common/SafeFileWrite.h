#pragma once
// Files are written beside their target and moved over it only when every
// byte reached the disk, so that a failed save leaves the previous file.
#include <cstdio>
#include <fstream>
#include <string>

#include "CaliOperation.h"
#include "ResultCode.h"
#include "SafeTemporary.h"

// body(stream) writes the contents and returns a code; a non-zero code or a
// write, flush or close error discards the new file.
template <typename F>
uint32_t WriteFileSafely(const char* path, F body, bool binary = true) {
    const std::string target(path);
    // A temporary of its own: two exports to one file must not mix.
    std::string temp;
    const int lockFd = safetemp::CreateTemporary(target, temp);
    if (lockFd < 0) return RC_CALI_CANNOT_OPEN;
    std::ofstream f(temp, binary ? (std::ios::binary | std::ios::trunc) : std::ios::trunc);
    if (!f) {
        std::remove(temp.c_str());
        close(lockFd);
        return RC_CALI_CANNOT_OPEN;
    }
    uint32_t rc = body(f);
    f.flush();
    const bool written = bool(f);
    f.close();
    if (rc == RC_OK && (!written || f.fail())) rc = RC_GENERAL_FAILURE;
    if (rc == RC_OK && !safetemp::Replace(lockFd, temp, target)) rc = RC_CALI_CANNOT_OPEN;
    if (rc != RC_OK) std::remove(temp.c_str());
    close(lockFd);
    return rc;
}
