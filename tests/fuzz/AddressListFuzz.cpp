// The list of specified sender addresses ("SpecifiedIPs.txt"), read and
// then used the way discovery uses it.
#include <vector>

#include "SettingsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fenxfuzz::SettingsPath("SpecifiedIPs.txt");
    if (!fenxfuzz::WriteInput(path.toStdString(), data, size)) return 0;
    auto config = std::make_unique<CConfigData>();
    config->LoadSpecifiedIP(path);
    QStringList list;
    config->GetSpecifiedIPs(list);
    std::vector<unsigned> words(size_t(list.size()) + 1);
    config->GetSpecifiedIPDWORD(words.data());
    for (int i = 0; i < list.size(); ++i) {
        config->GetSpecifiedIPWithName(i);
        config->GetSpecifiedIPOriginal(i);
    }
    return 0;
}
