#pragma once
// Settings the column banking and blanking routines hand over to: the
// per-colour register settings and the black-level recalculation. They live
// in parts of the library that may be built without them, so they are bound
// weakly and each caller tests for them.
extern "C" {
int SetShut(int red, int green, int blue) __attribute__((weak));
int GetShut(int* red, int* green, int* blue) __attribute__((weak));
int SetMCup(int red, int green, int blue) __attribute__((weak));
int SetBlSel(int red, int green, int blue) __attribute__((weak));
void calcBlack() __attribute__((weak));
}
