#pragma once
// What the colour depth and frame rate dialog asks of the video-source
// logic: the highest input rate and the output-limit test. The video-source
// logic's interface does not offer them yet, so the library reaches them
// through this face; its built-in answer is that of a sender without input
// information (no input rate, no output limit exceeded). The video-source
// logic, or a test, installs its own.
#include "DialogkitExport.h"

class DIALOGKIT_EXPORT IDialogFeedstage {
public:
    virtual ~IDialogFeedstage() = default;
    // Highest input frame rate of the sender in hertz; 0 when unknown.
    virtual float GetAllInputMaxRate(int sender) = 0;
    // True when the sender's output exceeds a limit of its model; flags name
    // the limits (0x800, 0x1000, 0x2000, 0x8000000, 0x10000000).
    virtual bool IsMustBeTmodeByOutput(int sender, unsigned& flags) = 0;
};

// Null restores the built-in answers.
DIALOGKIT_EXPORT void SetDialogFeedstage(IDialogFeedstage* face);
DIALOGKIT_EXPORT IDialogFeedstage* GetDialogFeedstage();
