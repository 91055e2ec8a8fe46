// Reads arbitrary bytes as each of the three preset tables ("def.dat",
// "del.dat", "gray.dat") of a loaded 9929: counted, then applied at the
// index that the first byte gives.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "PresetIndexFiles.h"
#include "FuzzSupport.h"
#include "configDLL6619.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fenxfuzz::CScratchFolder scratch("presetdat-fuzz");
    const std::string& folder = scratch.Path();
    if (folder.empty()) return 0;
    for (const char* name : {"def.dat", "del.dat", "gray.dat"})
        if (!fenxfuzz::WriteInput(folder + name, data, size)) return 0;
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
