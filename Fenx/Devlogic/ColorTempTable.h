#pragma once
// Red, green and blue gains (0 to 1) of a white point given in kelvin: a
// table of fifteen white points balanced once against three fixed
// primaries, read piecewise linearly between its temperatures.
#include "DevlogicExport.h"

// Fills the gain table.
DEVLOGIC_EXPORT void InitColorTempTalbe();
// The gains for a temperature; 0 and 6500 give exactly 1, 1, 1, values
// outside 2000 to 10000 take the end rows.
DEVLOGIC_EXPORT void GetColorTemp(int kelvin, float& red, float& green, float& blue);
// The temperature of gain row 0 to 14; 0 for any other row.
DEVLOGIC_EXPORT int GetColorTempValue(int row);
// The interpolation offsets between gain rows row - 1 and row; all 0 at the
// row's own temperature, below 2000, above 10000 or for a row outside 1-14.
DEVLOGIC_EXPORT void CalculationDeltaValue(int kelvin, int row, float& red, float& green,
                                           float& blue);
// Tristimulus values of chromaticity x, y at a luminance.
DEVLOGIC_EXPORT void Calculation3cj(double& X, double& Y, double& Z, double x, double y,
                                    int luminance);
