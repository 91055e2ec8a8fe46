#pragma once
// A file written beside its target and put in its place only once it is
// complete, so a failed conversion never destroys the previous file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class CSafeTextFile {
public:
    explicit CSafeTextFile(const char* target) {
        if (target == nullptr || target[0] == '\0') return;
        m_target = target;
        std::string name = m_target + ".XXXXXX";
        const int fd = mkstemp(&name[0]);
        if (fd < 0) return;
        m_file = fdopen(fd, "wb");
        if (m_file == nullptr) {
            close(fd);
            std::remove(name.c_str());
            return;
        }
        m_temp = name;
    }
    ~CSafeTextFile() {
        if (m_file == nullptr) return;
        std::fclose(m_file);
        std::remove(m_temp.c_str());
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
        if (!written || !closed || std::rename(m_temp.c_str(), m_target.c_str()) != 0) {
            std::remove(m_temp.c_str());
            return false;
        }
        return true;
    }

private:
    FILE* m_file = nullptr;
    std::string m_target;
    std::string m_temp;
};
