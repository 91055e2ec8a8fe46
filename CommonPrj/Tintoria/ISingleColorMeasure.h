#pragma once
// Measures what the screen shows a number of times and averages it.
#include <cstdint>

#include "ColorDef.h"
#include "ISingleColorMeasurementWatcher.h"
#include "MeasureDefine.h"

class ISingleColorMeasure {
public:
    virtual ~ISingleColorMeasure() = default;
    virtual uint32_t StartMeasure() = 0;
    virtual uint32_t StopMeasure() = 0;
    virtual uint32_t SetWatcher(ISingleColorMeasurementWatcher* watcher) = 0;
    virtual int32_t GetMeasureStatus() = 0;
    virtual void SetRepeatTimes(unsigned int times) = 0;
    virtual int32_t GetCurrentTimes() = 0;
    virtual uint32_t GetMesureDataAutoCalced(SLxy* out) = 0;
};
