/*
 * Adds a raw data read to the common meter operations.
 */
#pragma once
// Colour-meter drivers.
#include "IMinoltaMethod.h"

class IChromameter : public IMinoltaMethod {
public:
    virtual unsigned long MeasurementDataRead(char** reply, int a, int b, int c) = 0;
    virtual ~IChromameter() = default;
};
