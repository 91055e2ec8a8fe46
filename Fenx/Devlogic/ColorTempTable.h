#pragma once
// Colour temperature in kelvin to red, green and blue gains between 0 and 1:
// fifteen white points balanced once over three fixed primaries, linear in
// between, clamped to the end rows.
#include "DevlogicExport.h"

DEVLOGIC_EXPORT void InitColorTempTalbe();
DEVLOGIC_EXPORT void GetColorTemp(int kelvin, float& red, float& green, float& blue);
DEVLOGIC_EXPORT int GetColorTempValue(int row);
DEVLOGIC_EXPORT void CalculationDeltaValue(int kelvin, int row, float& red, float& green,
                                           float& blue);
DEVLOGIC_EXPORT void Calculation3cj(double& X, double& Y, double& Z, double x, double y,
                                    int luminance);
