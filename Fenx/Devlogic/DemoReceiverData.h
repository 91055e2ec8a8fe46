#pragma once
// Receiving cards of the built-in demo device set.
#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CDemoReceiverData {
public:
    CDemoReceiverData() = default;
    CDemoReceiverData(const CDemoReceiverData&) = delete;
    CDemoReceiverData& operator=(const CDemoReceiverData&) = delete;

    void RemovePortRcvs(int, int) {}
};
