#pragma once
#include <cstdint>

// Told by a single-colour measurement, on its worker thread.
class ISingleColorMeasurementWatcher {
public:
    virtual uint32_t OnMeasureFinish() = 0;
    virtual uint32_t OnMinoltaConnected() = 0;
    virtual uint32_t OnMinoltaDisconnected() = 0;

protected:
    ~ISingleColorMeasurementWatcher() = default;
};
