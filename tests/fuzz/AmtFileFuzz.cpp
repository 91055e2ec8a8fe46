// Feeds bytes as an adjustment value file (".amt") to its readers.
#include <unistd.h>

#include <QString>
#include <cstdint>
#include <cstdio>
#include <string>

#include "AmtFile.h"
#include "SimpleAdjustmentCoef.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/tmp/fenx-fuzz-" + std::to_string(getpid()) + ".amt";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    float module[10] = {}, simple[10] = {}, raw[10] = {};
    AmtReadModule(QString::fromStdString(path), module);
    AmtReadSimple(QString::fromStdString(path), simple);
    AmtReadRaw(QString::fromStdString(path), raw);
    std::remove(path.c_str());
    return 0;
}
