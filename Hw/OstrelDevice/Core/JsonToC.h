#pragma once
// Text converters of the JSON layer between the devices' loose object texts
// and standard JSON.
#include <string>

#include "OstrelDeviceExport.h"

namespace Json {
// Quotes bare keys and turns a quoted object text back into an object.
OSTRELDEVICE_EXPORT void ToCJson(std::string& text);
// Turns object-valued members into text members holding the object.
OSTRELDEVICE_EXPORT void ToCJson2(std::string& text);
}  // namespace Json
