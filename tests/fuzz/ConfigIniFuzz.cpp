// The feature switches file ("SystemConfigUI.ini").
#include "SettingsFuzz.h"

// Loads the input into a newly made CConfigData each run, so members set by an earlier input
// cannot carry over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fenxfuzz::SettingsPath("SystemConfigUI.ini");
    if (!fenxfuzz::WriteInput(path.toStdString(), data, size)) return 0;
    auto config = std::make_unique<CConfigData>();
    config->Load_UI(path);
    return 0;
}
