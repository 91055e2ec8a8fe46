// Reads arbitrary bytes as the black window file "black.txt": through the
// file reader and as a line, whose window must then be two non-negative
// numbers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BlackLevel.h"
#include "FuzzSupport.h"
#include "configDLL6619.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BlackWindow w{400000, 30000};
    if (ParseBlackWindow(reinterpret_cast<const char*>(data), size, &w) &&
        (w.target < 0 || w.tolerance < 0))
        std::abort();
    static const fenxfuzz::CScratchFolder scratch("blackwindow-fuzz");
    const std::string& folder = scratch.Path();
    if (folder.empty()) return 0;
    if (!fenxfuzz::WriteInput(folder + "black.txt", data, size)) return 0;
    std::snprintf(m_strModulePath, kModulePathSize, "%s", folder.c_str());
    const BlackWindow r = ReadBlackWindow({400000, 30000});
    if (r.target < 0 || r.tolerance < 0) std::abort();
    return 0;
}
