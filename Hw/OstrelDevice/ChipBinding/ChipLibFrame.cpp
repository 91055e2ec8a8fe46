#include "ChipLibFrame.h"

#include <dlfcn.h>
#include <unistd.h>

#include <locale.h>

#include <clocale>
#include <fstream>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The user's character set for the calling thread only: other threads run
// at the same time, so the process-wide locale is never switched.
class CUserLocale {
public:
    CUserLocale() {
        m_loc = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
        if (m_loc == static_cast<locale_t>(0))
            m_loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (m_loc != static_cast<locale_t>(0)) m_previous = uselocale(m_loc);
    }
    ~CUserLocale() {
        if (m_loc == static_cast<locale_t>(0)) return;
        uselocale(m_previous);
        freelocale(m_loc);
    }
    CUserLocale(const CUserLocale&) = delete;
    CUserLocale& operator=(const CUserLocale&) = delete;

private:
    locale_t m_loc = static_cast<locale_t>(0);
    locale_t m_previous = static_cast<locale_t>(0);
};

[[maybe_unused]] std::string ws2s(const std::wstring& ws) {
    CUserLocale locale;
    const size_t cap = ws.size() * MB_CUR_MAX;
    std::unique_ptr<char[]> buf(new char[cap + 1]());
    size_t n = std::wcstombs(buf.get(), ws.c_str(), cap);
    if (n == static_cast<size_t>(-1)) return std::string();
    return std::string(buf.get(), n);
}

}  // namespace

std::string GetAppPath() {
    char buf[1024];
    if (getcwd(buf, sizeof(buf)) == nullptr) return std::string();
    std::string s(buf);
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::string GetProgramDir() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return std::string();
    std::string s(buf, static_cast<size_t>(n));
    return s.substr(0, s.rfind('/') + 1);
}

std::wstring s2ws(const std::string& s) {
    CUserLocale locale;
    std::vector<wchar_t> buf(s.size() + 1, 0);
    size_t n = std::mbstowcs(buf.data(), s.c_str(), s.size());
    if (n == static_cast<size_t>(-1)) return std::wstring();
    return std::wstring(buf.data());
}

std::string ChipLibraryPath(const std::string& relative) {
    std::string rel = relative;
    for (char& c : rel)
        if (c == '\\') c = '/';
    size_t slash = rel.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : rel.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? rel : rel.substr(slash + 1);
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".dll") == 0)
        file = "lib" + file.substr(0, file.size() - 4) + ".so";
    return GetProgramDir() + dir + file;
}

void* OpenChipLibrary(const std::wstring& path) {
#if defined(FENX_CHIPLIB_OPEN_NONE)
    (void)path;
    return nullptr;
#else
    std::string narrow = ws2s(path);
    // A relative path would be resolved against the working directory (the
    // program folder was unreadable); such a library is not ours to run.
    if (narrow.empty() || narrow.front() != '/') return nullptr;
    return dlopen(narrow.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
}

void* FindChipEntry(void* handle, const char* name) {
    if (handle == nullptr || name == nullptr) return nullptr;
    return dlsym(handle, name);
}

void CloseChipLibrary(void* handle) {
    if (handle != nullptr) dlclose(handle);
}

int ReadChipConfigFile(const char* path, size_t capacity, std::vector<unsigned char>& buffer) {
    buffer.assign(capacity, 0);
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    return static_cast<int>(in.gcount());
}
