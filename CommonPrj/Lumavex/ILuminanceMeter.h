/*
 * Adds a polling call to the common meter operations.
 */
#pragma once
// Luminance-meter drivers.
#include "IMinoltaMethod.h"

class ILuminanceMeter : public IMinoltaMethod {
public:
    virtual unsigned long Polling() = 0;
    virtual ~ILuminanceMeter() = default;
};
