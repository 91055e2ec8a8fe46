#pragma once
// Colour error compensation: three error values per colour and a fourth
// value, on most chips a colour pulse standing in for the low level on the
// colour's channel.
#include "ChipsmithExport.h"

extern "C" {
// The first argument is passed on and never read. 5 not loaded, 6 for a
// pulse outside the chip's range or a value that is no number, else 0. An
// error value beyond -327.68 .. 327.67 keeps the nearest one its image word
// holds.
CHIPSMITH_EXPORT int SetError(int kind, int colour, double e0, double e1, double e2, double e3);
// 5 not loaded, else 0.
CHIPSMITH_EXPORT int GetError(int colour, double* e0, double* e1, double* e2, double* e3);

// Per-chip members.
CHIPSMITH_EXPORT int SetError9929(int kind, int colour, double e0, double e1, double e2, double p);
CHIPSMITH_EXPORT int SetError9961(int kind, int colour, double e0, double e1, double e2, double p);
CHIPSMITH_EXPORT int SetError9931(int kind, int colour, double e0, double e1, double e2, double p);
CHIPSMITH_EXPORT int SetError9930_v5(int kind, int colour, double e0, double e1, double e2,
                                     double p);
CHIPSMITH_EXPORT int SetError9930(int kind, int colour, double e0, double e1, double e2, double p);
CHIPSMITH_EXPORT int SetError9919(int kind, int colour, double e0, double e1, double e2, double p);
CHIPSMITH_EXPORT int SetError9935(int kind, int colour, double e0, double e1, double e2, double p);
CHIPSMITH_EXPORT int SetError9917(int kind, int colour, double e0, double e1, double e2, double p);
CHIPSMITH_EXPORT int SetError9918(int kind, int colour, double e0, double e1, double e2, double p);
CHIPSMITH_EXPORT void GetError9961(int colour, double* e0, double* e1, double* e2, double* p);
CHIPSMITH_EXPORT void GetError9919(int colour, double* e0, double* e1, double* e2, double* p);
CHIPSMITH_EXPORT void GetError9935(int colour, double* e0, double* e1, double* e2, double* p);
CHIPSMITH_EXPORT void GetError9931(int colour, double* e0, double* e1, double* e2, double* p);
CHIPSMITH_EXPORT void GetError9930_v5(int colour, double* e0, double* e1, double* e2, double* p);
CHIPSMITH_EXPORT void GetError9930(int colour, double* e0, double* e1, double* e2, double* p);
CHIPSMITH_EXPORT void GetError9929(int colour, double* e0, double* e1, double* e2, double* p);
CHIPSMITH_EXPORT void GetError9918(int colour, double* e0, double* e1, double* e2, double* p);
}
