// Reads arbitrary bytes as each of the three preset tables ("def.dat",
// "del.dat", "gray.dat") of a loaded 9929: counted, then applied at the
// index that the first byte gives.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "PresetIndexFiles.h"
#include "configDLL6619.h"

namespace {

// A folder of its own for the tables, removed when the run ends.
struct STempFolder {
    std::string path;
    STempFolder() {
        char name[] = "/tmp/presetdat-fuzz-XXXXXX";
        if (mkdtemp(name) != nullptr) path = std::string(name) + "/";
    }
    ~STempFolder() {
        if (path.empty()) return;
        for (const char* f : {"def.dat", "del.dat", "gray.dat"}) unlink((path + f).c_str());
        rmdir(path.c_str());
    }
};

const std::string& Folder() {
    static const STempFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = Folder();
    if (folder.empty()) return 0;
    for (const char* name : {"def.dat", "del.dat", "gray.dat"}) {
        FILE* f = std::fopen((folder + name).c_str(), "wb");
        if (f == nullptr) return 0;
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    iniDLL6619(4);
    std::memset(usMain, 0, sizeof(usMain));
    bLoad = 1;
    std::snprintf(m_strModulePath, kModulePathSize, "%s", folder.c_str());
    const int index = size > 0 ? data[0] % 32 : 0;
    int sel = 0, count = 0;
    GetFlashIndex(&sel, &count);
    SetFlashIndex(index);
    GetLeakageIndex(&sel, &count);
    SetLeakageIndex(index);
    GetGrayIndex(&sel, &count);
    SetGrayIndex(index);
    return 0;
}
