#pragma once
// Services the setters hand over to. The black level and the parameter-buffer
// builder are not built into the library yet: weak stand-ins answer for them
// (NeighbourStandIns.cpp) until their real definitions replace them at link
// time.
#include "Accessors990X.h"
#include "ChipsmithExport.h"
#include "ColourErrors.h"
#include "ColourFields.h"
#include "ColumnBankingTime.h"
#include "ColumnBlanking.h"
#include "MainPart.h"
#include "OeLevels.h"
#include "OutputCurrents.h"
#include "ParamGen990X.h"
#include "RowTimings.h"
#include "configDLL990X.h"

extern "C" {
// Black level of the configured chip.
CHIPSMITH_EXPORT int calcBlack();
// Builds the parameter buffer from the image; a null buffer only regenerates.
CHIPSMITH_EXPORT int GetGenParamToBuf6619(unsigned char* buffer, int length);
}
