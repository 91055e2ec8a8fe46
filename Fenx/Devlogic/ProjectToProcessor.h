#pragma once
// Pushes the open project's sender settings into the connected devices
// when a project is loaded: a fixed sequence of the sender logic's setters
// with short pauses between groups, then the devices store the settings.
#include <cstdint>

#include "DevlogicExport.h"

class ICustomProgressbar;
class IFeedstageLogic;
class ISenderLogic;

class DEVLOGIC_EXPORT CProjectToProcessor {
public:
    // index -1 writes every online project sender. The result is the first
    // failure of a setter, 0 when every write succeeded; a failure does not
    // stop the sequence.
    static uint32_t SetProjectDataToProcessor(ISenderLogic& logic, int index,
                                              ICustomProgressbar* bar);
    // The same with the video-source logic that takes the output, timing,
    // input and layer steps (null: those steps are left out).
    static uint32_t SetProjectDataToProcessor(ISenderLogic& logic, IFeedstageLogic* feed, int index,
                                              ICustomProgressbar* bar);

    // The pauses between groups; tests replace it.
    static void (*s_sleep)(unsigned ms);
};
