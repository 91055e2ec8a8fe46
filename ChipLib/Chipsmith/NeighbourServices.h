#pragma once
// Services the setters hand over to. The black level, the colour error
// compensation, the OE levels and the parameter-buffer builder are not built
// into the library yet: weak stand-ins answer for them (NeighbourStandIns.cpp)
// until their real definitions replace them at link time.
#include "Accessors990X.h"
#include "ChipsmithExport.h"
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
// Error compensation of one colour (0, 1, 2).
CHIPSMITH_EXPORT int GetError(int colour, double* e0, double* e1, double* e2, double* e3);
CHIPSMITH_EXPORT int SetError(int kind, int colour, double e0, double e1, double e2, double e3);
// Builds the parameter buffer from the image; a null buffer only regenerates.
CHIPSMITH_EXPORT int GetGenParamToBuf6619(unsigned char* buffer, int length);
}
