#pragma once
// Definitions shared by the device engine and its clients.
#include <cstdint>

// Class of a sender in the project and across the logic interfaces.
enum EnHwDeviceClass : int32_t {
    enHwDeviceUnknown = 0,
    enHwSenderS = 1,
    enHwSenderZ = 2,
    enHwProcessorV = 4,
    enHwPlayBoxC = 8,
};

// Processor class as the engine's device records carry it.
enum EnPrcClass : int32_t {
    enPrcUnknown = 0,
    enSenderS = 1,
    enSenderZ = 2,
    enProcessorV = 4,
    enNetCard = 16,
};

// Sender discovery strategy.
enum EnHwDetectStrategy : int32_t {
    enDsUSBFirst = 0,
    enDsUSBandNet = 1,
    enDsSpecifyIPAddr = 2,
};

// A rectangle of a coefficient grid or a canvas; right and bottom exclusive.
struct SRect {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
};
