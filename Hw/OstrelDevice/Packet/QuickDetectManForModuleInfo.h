#pragma once
// Quick detection of the modules behind each receiving card of a port.
// Works as CQuickDetectMan with a table of its own; the pack carries the
// tag, the kind byte 8 and the caller's request data after the addresses.
#include "QuickDetectManExtended.h"

class CDeviceInfo;

struct SDetectAnswerForModuleInfo {
    unsigned char data[41];
};

class CQuickDetectManForModuleInfo
    : public TQuickDetectManExtended<CQuickDetectManForModuleInfo, SDetectAnswerForModuleInfo> {
public:
    explicit CQuickDetectManForModuleInfo(CDeviceInfo* deviceInfo);
    ~CQuickDetectManForModuleInfo() = default;
};
