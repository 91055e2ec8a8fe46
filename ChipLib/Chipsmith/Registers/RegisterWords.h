#pragma once
// Register words of the driver chips: the per-chip block from LS9929ADDR that
// follows the scan mode in force, and the serial configuration streams of the
// 9931 and the DU9832.
#include <cstdint>
#include <initializer_list>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

extern "C" {
// Runs the routine of the configured chip and version; 0 in every case.
CHIPSMITH_EXPORT int Gen9929Para();

CHIPSMITH_EXPORT int Gen9929Para9929();
CHIPSMITH_EXPORT int Gen9929Para9929_v3();
CHIPSMITH_EXPORT int Gen9929Para9961();
CHIPSMITH_EXPORT int Gen9929Para9936();
CHIPSMITH_EXPORT int Gen9929Para9935B();
CHIPSMITH_EXPORT int Gen9929Para9935_v10();
CHIPSMITH_EXPORT int Gen9929Para9935_v9();
CHIPSMITH_EXPORT int Gen9929Para9935();
CHIPSMITH_EXPORT int Gen9929Para9930_v5();
CHIPSMITH_EXPORT int Gen9929Para9930();
CHIPSMITH_EXPORT int Gen9929Para9919();
CHIPSMITH_EXPORT int Gen9929Para9919_v12();
CHIPSMITH_EXPORT int Gen9929Para9917();
CHIPSMITH_EXPORT int Gen9929Para9931();
CHIPSMITH_EXPORT int Gen9929Para9832();

// Code of a current-setting resistance: 0 above 7999, 1 from 4000, 2 from
// 2000, 3 below.
CHIPSMITH_EXPORT int getRisistance(int resistance);
// value with count bits from start upward inverted; positions modulo 32.
CHIPSMITH_EXPORT int bit_convert(int value, int start, int count);
}

// Helpers shared by the register-word routines.
namespace regwords {

// The scan mode in force; an index outside the table reads row 0.
const ScanModeResult& Chosen();

// Field write through SetBit16 with the value limited to the field, so a
// value too wide for it never reaches the neighbouring bits.
void Put(int word, int low, int high, int value, bool doubled = false);
// Whole-word store; words outside the image are skipped.
void Store(int word, int value);
int Read(int word, int low, int high);

// Code tables read with the index kept inside them.
int Pt4(int i);
int Pt5(int i);

bool InModes(std::initializer_list<int> modes);
bool Modes678();
bool Modes1011();

// Colour order for the writers: an order a loaded image may carry beyond 5
// is taken as order 0.
tagRGBSeq Order();

// Codes of the mode in force that the ntmodext chips share.
struct SModeCodes {
    int K;     // pt5 code of the T number
    int L;     // line step - 1
    int U;     // line units - 1
    int P;     // pt4 code of U
    int F;     // 1 when lineUnitsB is 3
    int code;  // K | L << 5
};
SModeCodes ModeCodes();
// The codes of mode 2 from word b: the mode code, U, P and F, each in the
// first of three words and the other two cleared.
void PutMode2Codes(int b, const SModeCodes& c);

// The colour pulse (the fourth error value) of colour 0, 1 or 2 on the
// 9929 and 9930 chips, raised to at least m_nLowPulse; 63 means none.
int ColourPulse(int colour);
// The held colour value with register factor g, and its second copy.
void HeldColourValue(int g, bool secondCopy);
// The fixed colour value of the tripled layouts.
void FixedColourValue();
// Start lines of the tripled mode-2 layout (chip versions above 0 only).
void StartScanMode2();

}  // namespace regwords
