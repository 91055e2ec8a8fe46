#pragma once
#include <cstdint>

// Told by a multi-colour measurement, mostly on its worker thread.
class IMultiColorMeasurementWatcher {
public:
    virtual uint32_t OnChangeScnShow(unsigned char red, unsigned char green,
                                     unsigned char blue) = 0;
    virtual uint32_t OnSingleMeasureFinish() = 0;
    virtual uint32_t OnMeasureFinish() = 0;
    virtual uint32_t OnMinoltaConnected() = 0;
    virtual uint32_t OnMinoltaDisconnected() = 0;

protected:
    ~IMultiColorMeasurementWatcher() = default;
};
