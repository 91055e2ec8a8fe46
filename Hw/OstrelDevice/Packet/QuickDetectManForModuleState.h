#pragma once
// Quick detection of the states of the modules behind each card of a port.
// Works as CQuickDetectMan with a table of its own; the pack carries the
// tag, the kind byte 10 and the caller's request data after the addresses.
#include "QuickDetectManExtended.h"

class CDeviceInfo;

struct SDetectAnswerForModuleState {
    unsigned char data[40];
};

class CQuickDetectManForModuleState
    : public TQuickDetectManExtended<CQuickDetectManForModuleState, SDetectAnswerForModuleState> {
public:
    explicit CQuickDetectManForModuleState(CDeviceInfo* deviceInfo);
    ~CQuickDetectManForModuleState() = default;
};
