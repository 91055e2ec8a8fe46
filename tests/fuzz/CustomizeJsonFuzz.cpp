// The customer-edition switches ("CustomizeConfig.json" in the settings folder).
#include "CustomizeConfigData.h"
#include "SettingsFuzz.h"

// Puts the input where the settings folder lookup points, once the application exists, then asks a
// new object for one setting and ignores the answer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::Application();
    const QString path = CConstantData::GetSysConfigDir() + "CustomizeConfig.json";
    if (!fenxfuzz::WriteInput(path.toStdString(), data, size)) return 0;
    CCustomizeConfigData custom;
    (void)custom.GetResetNetworkTime();
    return 0;
}
