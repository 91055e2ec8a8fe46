#pragma once
// 3D time: the dark part of every field in microseconds (0 = 3D off), with
// the largest value the timing allows and a default of 90 % of it.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT extern int32_t m_n3DMax;

// time: -1 the default, 0 off, otherwise microseconds up to the largest.
CHIPSMITH_EXPORT int Set3DPara(int time);
CHIPSMITH_EXPORT int Get3DPara(int* time, int* largest);
// Recomputes the largest and the default 3D time and puts the default in force.
CHIPSMITH_EXPORT void GetDefault3DPara();
}
