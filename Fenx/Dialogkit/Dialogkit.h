#pragma once
// Entry of the shared-dialog library: the main program calls it once, after
// the data and logic libraries' entries, with its host object.
#include "DialogkitExport.h"

class IQuarvelindLabel;

DIALOGKIT_EXPORT void DialogkitInit(IQuarvelindLabel* host);

// The pointers the entry stored, for callers and tests outside the library.
struct SDialogkitGlobals {
    void* host;
    void* data[5];
    void* logic[7];
};
DIALOGKIT_EXPORT SDialogkitGlobals DialogkitGlobals();
