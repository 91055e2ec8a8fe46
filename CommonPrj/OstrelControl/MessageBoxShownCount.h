#pragma once
// Message boxes shown so far, questions included (GUI thread): a caller
// learns whether work it ran told the user anything.
#include "OstrelControlExport.h"

OSTRELCONTROL_EXPORT int MessageBoxShownCount();
