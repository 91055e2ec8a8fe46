#pragma once
// OE and 16t16 calculation of the 9929, 9926, 9961 and 9930 chips, the
// test-data correction and the OE-table dump files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ChipsmithExport.h"
#include "WeightedOe9918.h"

// Entries of the fix arrays: three colours of the largest mode (8 x 96).
constexpr int kOeFixEntries = 2304;

extern "C" {
// Test-data correction state.
CHIPSMITH_EXPORT extern double Rweighttest[256], Gweighttest[256], Bweighttest[256];
CHIPSMITH_EXPORT extern int32_t oefixarrayOld2[kOeFixEntries];
CHIPSMITH_EXPORT extern int32_t oefixarrayCur2[kOeFixEntries];
CHIPSMITH_EXPORT extern int32_t ifUseOuterMode;
CHIPSMITH_EXPORT extern int32_t OuterOe[4096];
CHIPSMITH_EXPORT extern int32_t OuterpTable[4096];
CHIPSMITH_EXPORT extern int32_t OuterShift[1024];
CHIPSMITH_EXPORT extern int32_t UsableCode[1024];
CHIPSMITH_EXPORT extern int32_t codeline;
// Summed red OE value of each code, as the last dump counted them.
CHIPSMITH_EXPORT extern int32_t weightsv[64];
CHIPSMITH_EXPORT extern int32_t gGammaStart;
CHIPSMITH_EXPORT extern int32_t gGammaStep;

// OE and 16t16 tables of the row m_nDefaultIndex selects; a mode index of -1
// leaves the default-mode words alone. The other arguments are not read.
CHIPSMITH_EXPORT void oe_16t16_calc_for_9929_9926_9961_9930(int modeIndex, OeSlot* work, int* count,
                                                            uint32_t* table32, uint16_t* table16,
                                                            unsigned char* bytes);
CHIPSMITH_EXPORT void calc_16t16_for_9929_9926_9961_9930();
CHIPSMITH_EXPORT void test_data_deal_for_9929yin();
CHIPSMITH_EXPORT void test_data_deal_for_9929();
// Test-file text of one variant (y2 non-zero: the Y2 one), as the two
// corrections read it from the file; the Y2 "oefix" result is returned as 1.
CHIPSMITH_EXPORT int sc9929_apply_test_text(const char* text, size_t length, int y2);
CHIPSMITH_EXPORT void output_9929_oetable_file(int frameLength);
}
