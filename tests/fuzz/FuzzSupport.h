#pragma once
// What the fuzz targets share: a private home folder (settings and project
// folders are found below HOME), a scratch folder, the input as a file where the reader takes a
// path, and a cursor
// over the input for targets that take some bytes as settings of the exchange.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fenxfuzz {

// Points HOME and the XDG folders at a fresh folder, removed at exit.
inline const std::string& Home() {
    static const std::string home = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "fenx-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        setenv("HOME", tmpl.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (tmpl + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (tmpl + "/.local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (tmpl + "/.cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (tmpl + "/.runtime").c_str(), 1);
        std::filesystem::create_directories(tmpl + "/.runtime");
        std::filesystem::permissions(tmpl + "/.runtime", std::filesystem::perms::owner_all);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static std::string forExit;
        forExit = tmpl;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(forExit, ec);
        });
        return tmpl;
    }();
    return home;
}

// A folder of its own below the temporary folder, its path ending in '/'
// (empty when none could be made), removed with what it holds at the end.
class CScratchFolder {
public:
    explicit CScratchFolder(const std::string& prefix) {
        std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(tmpl.data())) m_path = tmpl + "/";
    }
    ~CScratchFolder() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Writes the input to a file and returns its path.
inline bool WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// Reads settings bytes from the front of the input; past the end it answers 0.
class CCursor {
public:
    CCursor(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint16_t Word() {
        const uint16_t lo = Byte();
        return uint16_t(lo | (Byte() << 8));
    }
    // The next n bytes (fewer at the end) and how many there were.
    const uint8_t* Take(size_t n, size_t& got) {
        got = std::min(n, m_size - m_at);
        const uint8_t* p = m_data + m_at;
        m_at += got;
        return p;
    }
    bool Empty() const { return m_at >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Overwrites the last four bytes with the little-endian checksum of the
// rest, so mutated images get past the checksum to the reader behind it.
template <class Crc>
inline void FixTrailingCrc(uint8_t* data, size_t size, Crc crc) {
    if (size < 8) return;
    const uint32_t c = crc(data, size - 4);
    for (int i = 0; i < 4; ++i) data[size - 4 + i] = uint8_t(c >> (8 * i));
}

}  // namespace fenxfuzz
