#pragma once
// The pauses of the page's paced device work. Tests replace the pause so
// that no case waits on the wall clock.
#include <functional>

#include "CalibrationExport.h"

class CALIBRATION_EXPORT CCalibrationClock {
public:
    using PauseHook = std::function<void(int ms)>;
    // Null restores the real pause.
    static void SetPauseHook(PauseHook hook);
    static void Pause(int ms);
};
