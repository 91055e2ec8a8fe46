// The program settings file ("SystemConfig.xml"), read the way the start-up
// reads it (a broken file is set aside and defaults written).
#include "SettingsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fenxfuzz::SettingsPath("SystemConfig.xml");
    if (!fenxfuzz::WriteInput(path.toStdString(), data, size)) return 0;
    auto config = std::make_unique<CConfigData>();
    config->Load(path);
    return 0;
}
