#pragma once
// The OE parameter record the OE calculations share, and its segment record.
#include <cstdint>

#include "ChipsmithExport.h"

// One OE segment of the 9918 table builders.
struct Deconstrct {
    int32_t nSelect;
    int32_t nBitA;
    int32_t nBitB;
    int32_t nSlotA;
    int32_t nSlotB;
    int32_t nWidthA;
    int32_t nWidthB;
    int32_t nOeValue;
};

// OE parameters of the calculation in progress. nOeTable holds the 9929
// family's OE table: entry (c * R + g) * T + k for colour c, row g, slot k.
struct Para {
    int32_t nShiftLen;
    double dFrequence;
    double* pBaseWeight;
    int32_t nBitCount[16];
    int32_t nShiftMargin0;
    int32_t nShiftMargin1;
    int32_t nShiftMargin2;
    double dShiftMargin;
    int32_t nModeIndex;
    int32_t nOeReduce;
    int32_t nWidthAdjust;
    Deconstrct segment[512];
    double dWeight[16];
    uint32_t nOeTable[4096];
};

extern "C" {
CHIPSMITH_EXPORT extern Para m_par;
}
