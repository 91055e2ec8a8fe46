#pragma once
// Services the setters hand over to: the black level, the OE tables and the
// OE work tables the utilisation and gamma maximum read (DisplaySettings.h).
#include <cstdint>

#include "Accessors990X.h"
#include "ChipsmithExport.h"
#include "ColourErrors.h"
#include "ColourFields.h"
#include "ColumnBankingTime.h"
#include "ColumnBlanking.h"
#include "DisplaySettings.h"
#include "MainPart.h"
#include "OeLevels.h"
#include "OutputCurrents.h"
#include "ParamImageGen.h"
#include "ParamGen990X.h"
#include "RowTimings.h"
#include "configDLL990X.h"

extern "C" {
// Black level of the configured chip.
CHIPSMITH_EXPORT int calcBlack();
}

// The OE dispatch (GetOEArray) and the per-chip calculators it runs.
#include "OeArray.h"

// The 16-to-16 frame of the 9929 family: its records, work tables and the
// 9919 file entries the 9919 calculation hands its light to.
#include "Frame16t16.h"
#include "TestData9929.h"

// The weighted OE table of the 9918 family and its gray-code tables.
#include "WeightedOe9918.h"
#include "calc_6618_h_m_l.h"
