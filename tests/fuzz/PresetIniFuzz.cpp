// Reads arbitrary bytes as the preset file: every key of a preset through the
// INI reader, in the first section and in one named by the input's first line.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Presets9929.h"

namespace {

const char* const kKeys[] = {"LieXiaoYingMoShi",
                             "KaiLieShangLa0",
                             "KaiHang",
                             "ShutR",
                             "ShutG",
                             "HengLiuYuZhiDianYaB",
                             "",
                             "="};

// The file the input is written to, removed when the run ends.
struct STempFile {
    std::string path;
    STempFile() {
        char name[] = "/tmp/presetini-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) {
            close(fd);
            path = name;
        }
    }
    ~STempFile() {
        if (!path.empty()) unlink(path.c_str());
    }
};

const std::string& FilePath() {
    static const STempFile file;
    return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = FilePath();
    if (path.empty()) return 0;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    // A section named by the bytes of the first line, whatever they are.
    std::string named;
    for (size_t i = 0; i < size && data[i] != '\n' && named.size() < 64; ++i)
        if (data[i] != 0) named += static_cast<char>(data[i]);
    for (const char* section : {"preset0", named.c_str()})
        for (const char* key : kKeys) {
            GetIniKeyInt(section, key, path.c_str());
            GetIniKeyString(section, key, path.c_str());
        }
    return 0;
}
