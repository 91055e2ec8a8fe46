#pragma once
// The three choices that fix the scan mode in force: refresh rate, high-bit
// value and start refresh rate, each with its list. Lists hold at most 100
// entries.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int GetRefreshRateList6619(int* list, int* current, int* count);
CHIPSMITH_EXPORT int SetRefreshRate6619(int rate);
CHIPSMITH_EXPORT int GetHighBitsNumList(int* list, int* current, int* count);
CHIPSMITH_EXPORT int SetHighBitsNum(int value);
CHIPSMITH_EXPORT int SetHighBitsNumInternal(int value);
CHIPSMITH_EXPORT int GetStartRefreshRateList(int* list, int* current, int* count);
CHIPSMITH_EXPORT int SetStartRefreshRate(int rate);

// 1 when value is among the first count entries.
CHIPSMITH_EXPORT int IsValueExsist(const int* array, int count, int value);
// Ascending.
CHIPSMITH_EXPORT void bubbleSort(int* array, int count);
// The exchange order of the 9933's high-bit list.
CHIPSMITH_EXPORT void bubbleSortUp(int* array, int count);
}
