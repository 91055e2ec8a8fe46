#pragma once
// Measures red, green, blue (and white) in turn, asking its watcher to show
// each colour.
#include <cstdint>

#include "IMultiColorMeasurementWatcher.h"
#include "Lxy.h"
#include "MeasureDefine.h"

class IMultiColorMeasure {
public:
    virtual ~IMultiColorMeasure() = default;
    virtual uint32_t StartMeasure() = 0;
    virtual uint32_t StopMeasure() = 0;
    virtual uint32_t SetWatcher(IMultiColorMeasurementWatcher* watcher) = 0;
    virtual int32_t GetMeasureStatus() = 0;
    virtual void SetColorMode(enChromameterMesureColorMode mode) = 0;
    virtual enChromameterMesureColorMode GetColorMode() = 0;
    virtual void SetRepeatTimes(unsigned int times) = 0;
    virtual int32_t GetCurrentTimes() = 0;
    virtual int32_t GetCurrentColorNum() = 0;
    virtual uint32_t GetMesureDataAutoCalced(CLxy* out) = 0;
};
