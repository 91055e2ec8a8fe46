#pragma once
// A file written beside its target and put in its place only once it is
// complete, so a failed conversion never destroys the previous file. The
// temporary is this save's own and locked while it runs, so two saves of one
// file never mix; what killed saves left beside the file goes first.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SafeTemporary.h"

class CSafeTextFile {
public:
    explicit CSafeTextFile(const char* target) {
        if (target == nullptr || target[0] == '\0') return;
        m_target = target;
        std::string name;
        const int lock = safetemp::CreateTemporary(m_target, name);
        if (lock < 0) return;
        // A second descriptor writes; the first keeps the temporary's lock.
        const int fd = dup(lock);
        m_file = fd < 0 ? nullptr : fdopen(fd, "wb");
        if (m_file == nullptr) {
            if (fd >= 0) close(fd);
            std::remove(name.c_str());
            close(lock);
            return;
        }
        m_lock = lock;
        m_temp = name;
    }
    ~CSafeTextFile() {
        if (m_file != nullptr) {
            std::fclose(m_file);
            std::remove(m_temp.c_str());
        }
        if (m_lock >= 0) close(m_lock);
    }
    CSafeTextFile(const CSafeTextFile&) = delete;
    CSafeTextFile& operator=(const CSafeTextFile&) = delete;

    FILE* File() const { return m_file; }
    // Puts the file in place; false, and the target untouched, when writing failed.
    bool Commit() {
        if (m_file == nullptr) return false;
        const bool written = std::ferror(m_file) == 0 && std::fflush(m_file) == 0;
        const bool closed = std::fclose(m_file) == 0;
        m_file = nullptr;
        bool moved = written && closed && safetemp::Replace(m_lock, m_temp, m_target);
        if (!moved) std::remove(m_temp.c_str());
        close(m_lock);
        m_lock = -1;
        return moved;
    }

private:
    FILE* m_file = nullptr;
    int m_lock = -1;
    std::string m_target;
    std::string m_temp;
};
