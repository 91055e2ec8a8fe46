// The scan-table text file.
#include <string>

#include "FuzzSupport.h"
#include "HWParamRcvGeneral.h"
#include "ScanTable.h"

// Puts the input in a file because the loader takes a path, and skips the load when the write
// fails.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fenxfuzz::Home() + "/in/scan.txt";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    SScanTable table;
    CHWParamRcvGeneral::LoadFromFile(path.c_str(), &table);
    return 0;
}
