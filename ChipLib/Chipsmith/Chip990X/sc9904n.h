#pragma once
// Named register fields of the 9904N and 9904NF (chip 16) in the 990X image,
// on the image named for the 9904 fields.
#include "ChipsmithExport.h"

// 0 for one of the 11 names (case-sensitive), 7 for any other name, 3 while no
// image is named; the value is cut to the field.
CHIPSMITH_EXPORT int Set_sc9904n_reg_by_name(const char* name, int value);
// The field's value, read from the first word of its group; 0 for an unknown
// name or while no image is named.
CHIPSMITH_EXPORT int Get_sc9904n_reg_by_name(const char* name);
CHIPSMITH_EXPORT int Set_sc9904nf_reg_by_name(const char* name, int value);
CHIPSMITH_EXPORT int Get_sc9904nf_reg_by_name(const char* name);
