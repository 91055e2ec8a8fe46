// Gate of the scan text file: a set and checked path.
#include "ScanTextDump.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "configDLL6619.h"

// Empty components are refused too, so a doubled slash fails. checked is written only on success.
bool ScanTextPathChecked(const char* path, std::string& checked) {
    if (path == nullptr || path[0] != '/') return false;
    const std::string p(path);
    if (p.back() == '/') return false;
    size_t start = 1;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        const std::string part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    // The folder is empty for a file directly under the root, which needs no test.
    const std::string folder = p.substr(0, p.rfind('/'));
    struct stat st {};
    if (!folder.empty() && (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) return false;
    // An existing target must be a plain file.
    if (stat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    checked = p;
    return true;
}

bool ScanTextWanted(std::string& path) {
    if (m_strScanTxtPath[0] == '\0') return false;
    // The path is read as a C string below, so a buffer filled to its end without a terminator is
    // refused first.
    if (std::memchr(m_strScanTxtPath, '\0', sizeof(m_strScanTxtPath)) == nullptr) return false;
    return ScanTextPathChecked(m_strScanTxtPath, path);
}
