#pragma once
// Weighted OE table of the 9918 family: pulse widths of the 16 bits, the slot
// records of every sub-frame and the per-colour bit weights. Called in the
// order countNum, GetOETable, DealOE, then ComputeWeight once per colour.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

extern "C" {
// The one work record the OE dispatcher fills before every calculation.
CHIPSMITH_EXPORT extern Para m_par;
// Base weights, bit 0 first: bit 8 weighs 192 and bit 13 5759.
CHIPSMITH_EXPORT extern const double m_dBaseWeight_16_16[16];

// Counts, per bit, the slots of the frame that show it.
CHIPSMITH_EXPORT void countNum(Para* par);
// Pulse widths and slot records of the row's mode: 0, or -1 without writing
// when the mode has no bit table (or the row or record is missing).
CHIPSMITH_EXPORT int GetOETable(Para* par);
// Takes nLastTrim off the pulses of the last-position bit, at least 1 left.
CHIPSMITH_EXPORT int DealOE(Para* par);
// Bit weights of one colour from the slots and nOeCorr; the colour index is
// not read.
CHIPSMITH_EXPORT int ComputeWeight(Para* par, int colour);
}
