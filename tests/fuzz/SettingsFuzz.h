#pragma once
// Shared body of the settings-file targets: one settings object, the input
// written where the reader looks for it.
#include <QString>
#include <memory>

#include "ConfigData.h"
#include "ConstantData.h"
#include "QtFuzzSupport.h"

namespace fenxfuzz {

inline QString SettingsPath(const char* name) {
    Application();
    return QString::fromStdString(Home()) + "/in/" + name;
}

}  // namespace fenxfuzz
