#pragma once
// Quick detection of what an upgrade needs to know of each card of a port.
// Works as CQuickDetectMan with a table of its own; the pack carries the
// tag, the kind byte 9 and the caller's request data after the addresses.
#include "QuickDetectManExtended.h"

class CDeviceInfo;

struct SDetectAnswerForUpdate {
    unsigned char data[46];
};

class CQuickDetectManForUpdate
    : public TQuickDetectManExtended<CQuickDetectManForUpdate, SDetectAnswerForUpdate> {
public:
    explicit CQuickDetectManForUpdate(CDeviceInfo* deviceInfo);
    ~CQuickDetectManForUpdate() = default;
};
