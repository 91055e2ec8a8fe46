#pragma once
// Information boxes shown so far, questions not counted (GUI thread): a
// caller learns whether work it ran told the user how it ended.
#include "OstrelControlExport.h"

OSTRELCONTROL_EXPORT int InformationBoxCount();
