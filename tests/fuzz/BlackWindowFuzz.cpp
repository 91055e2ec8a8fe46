// Reads arbitrary bytes as the black window file "black.txt": through the
// file reader and as a line, whose window must then be two non-negative
// numbers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BlackLevel.h"
#include "configDLL6619.h"

namespace {

// A folder of its own for the file, removed when the run ends.
struct STempFolder {
    std::string path;
    STempFolder() {
        char name[] = "/tmp/blackwindow-fuzz-XXXXXX";
        if (mkdtemp(name) != nullptr) path = std::string(name) + "/";
    }
    ~STempFolder() {
        if (path.empty()) return;
        unlink((path + "black.txt").c_str());
        rmdir(path.c_str());
    }
};

const std::string& Folder() {
    static const STempFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BlackWindow w{400000, 30000};
    if (ParseBlackWindow(reinterpret_cast<const char*>(data), size, &w) &&
        (w.target < 0 || w.tolerance < 0))
        std::abort();
    const std::string& folder = Folder();
    if (folder.empty()) return 0;
    FILE* f = std::fopen((folder + "black.txt").c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::snprintf(m_strModulePath, kModulePathSize, "%s", folder.c_str());
    const BlackWindow r = ReadBlackWindow({400000, 30000});
    if (r.target < 0 || r.tolerance < 0) std::abort();
    return 0;
}
