// Block configuration files of the calibration page's block dialog: any
// bytes give a configuration or a refusal, never a crash.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "BlockImportExportDlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    SBlockConfig config;
    if (CBlockImportExportDlg::ParseBlockConfig(bytes, config)) {
        for (const SBlockConfig::SCell& c : config.cells)
            (void)CBlockImportExportDlg::IsSafeName(c.number);
    }
    return 0;
}
