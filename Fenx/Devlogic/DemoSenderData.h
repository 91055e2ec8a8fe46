#pragma once
// Senders of the built-in demo device set.
#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CDemoSenderData {
public:
    CDemoSenderData() = default;
    CDemoSenderData(const CDemoSenderData&) = delete;
    CDemoSenderData& operator=(const CDemoSenderData&) = delete;

    // Device class the demo set imitates: 4 for the demo video processor,
    // else 2.
    int GetSenderClass() const;
};
