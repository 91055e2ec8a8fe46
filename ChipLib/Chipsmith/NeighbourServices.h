#pragma once
// Services the setters hand over to. The black level, the colour error
// compensation, the OE levels and minimum pulse, the OE tables and the OE work
// tables the utilisation and gamma maximum read (DisplaySettings.h) are not
// built into the library yet: weak stand-ins answer for them
// (NeighbourStandIns.cpp) until their real definitions replace them at link
// time.
#include <cstdint>

#include "Accessors990X.h"
#include "ChipsmithExport.h"
#include "ColourFields.h"
#include "ColumnBankingTime.h"
#include "ColumnBlanking.h"
#include "DisplaySettings.h"
#include "MainPart.h"
#include "OutputCurrents.h"
#include "ParamImageGen.h"
#include "ParamGen990X.h"
#include "RowTimings.h"
#include "configDLL990X.h"

extern "C" {
// Black level of the configured chip.
CHIPSMITH_EXPORT int calcBlack();
// Error compensation of one colour (0, 1, 2).
CHIPSMITH_EXPORT int GetError(int colour, double* e0, double* e1, double* e2, double* e3);
CHIPSMITH_EXPORT int SetError(int kind, int colour, double e0, double e1, double e2, double e3);
// OE levels.
CHIPSMITH_EXPORT int SetOELoLevel(int level);
CHIPSMITH_EXPORT int SetOEHiLevel(int level);
// OE tables of the scan mode in force (mode index -1) or of one row.
struct Deconstrct;
CHIPSMITH_EXPORT int GetOEArray(int modeIndex, Deconstrct* work, int* count, uint32_t* table32,
                                uint16_t* table16, unsigned char* bytes);
}

extern "C" {
// Minimum OE pulse width.
CHIPSMITH_EXPORT int SetMinPulse(int pulse);
}
