#pragma once
// Data holder of the video-source logic.
#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CFeedstageData {
public:
    CFeedstageData() = default;
    CFeedstageData(const CFeedstageData&) = delete;
    CFeedstageData& operator=(const CFeedstageData&) = delete;
};
