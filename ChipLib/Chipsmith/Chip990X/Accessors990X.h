/*
 * Declares a flat C interface in which each setter changes global settings and the loaded image,
 * and the getters report them. Answers are 0 for success, 5 without an image, 6 for a value or
 * state that cannot be used, 7 for a current out of range or a required pointer that is null, and
 * 1 where chip 16 lacks the setting. Because the settings are shared, order matters: the system
 * clock comes before the shift clock, the shift clock before phase and duty, and the shift length
 * before the ICs per line.
 */
#pragma once
// Setting accessors of the 990X interface. Every one answers 5 while no 990X
// image is loaded, before any other test; getters write their outputs only
// on success.
#include "ChipsmithExport.h"

extern "C" {
// Currents, pre-currents, gear current.
CHIPSMITH_EXPORT int SetCurrent990X(int red, int green, int blue);
// Currents are percentages. They pass through whole codes, so chip 16 and the other chips round
// them differently.
CHIPSMITH_EXPORT int GetCurrent990X(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetPreCurrent990X(int red, int green, int blue);
CHIPSMITH_EXPORT int GetPreCurrent990X(int* red, int* green, int* blue);
// Gears run from 0 to 7; anything else gives 6.
CHIPSMITH_EXPORT int SetGearCurrent990X(int gear);
CHIPSMITH_EXPORT int GetGearCurrent990X(int* gear);

// 16-to-16 mode as callers see it (stored inverted).
CHIPSMITH_EXPORT int Set16to16Mode990X(int mode);
CHIPSMITH_EXPORT int Get16to16Mode990X(int* mode);

// Clocks, refresh and chain length. Divisions by a zero field frequency or
// divider, and a shift clock of 0 or below, give 6.
CHIPSMITH_EXPORT int GetSystemClock990X(int* mhz);
CHIPSMITH_EXPORT int SetSystemClock990X(int mhz);
CHIPSMITH_EXPORT int GetShiftClock990X(double* mhz);
CHIPSMITH_EXPORT int SetShiftClock990X(double mhz);
// Call it with a null list to learn the count. The count pointer itself is required, and a null
// one gives 7.
CHIPSMITH_EXPORT int GetShiftClockList990X(double* list, int* count);
CHIPSMITH_EXPORT int GetClockPhase990X(int* phase);
CHIPSMITH_EXPORT int SetClockPhase990X(int phase);
// Resets the phase to its default as well as returning it, except on chip 16.
CHIPSMITH_EXPORT int GetDefaultPhase990X(int* phase);
CHIPSMITH_EXPORT int SetFieldFrequence990X(int hz);
CHIPSMITH_EXPORT int GetFieldFrequence990X(int* hz);
// 6 also when the frame count would fall outside 1..64.
CHIPSMITH_EXPORT int SetRefreshRate990X(int rate);
// Pass a list with room for two rates; a null list gives 7.
CHIPSMITH_EXPORT int GetRefreshRateList990X(int* list, int* current, int* count);
// Accepted without effect: the rate is not used.
CHIPSMITH_EXPORT int SetStartRefreshRate990X(int rate);
CHIPSMITH_EXPORT int GetStartRefreshRateList990X(int* first, int* second, int* count);
CHIPSMITH_EXPORT int SetDutyRation990X(int value);
// The list gets one entry less than the shift-clock divider; current is an index into it.
CHIPSMITH_EXPORT int GetDutyRation990X(double* list, int* current);
CHIPSMITH_EXPORT int SetDoubleClk990X(int value);
CHIPSMITH_EXPORT int GetDoubleClk990X(int* value);
CHIPSMITH_EXPORT int SetShiftLen990X(int length);
CHIPSMITH_EXPORT int GetShiftLen990X(int* length);
CHIPSMITH_EXPORT int GetMaxShiftLen990X(int* length);
CHIPSMITH_EXPORT int SetICNumPerLine990X(int count);
// Reports the stored count, which the setter limits to 255 and to the shift length.
CHIPSMITH_EXPORT int GetICNumPerLine990X(int* count);

// Gamma. GetContrastness990X gives 6 for a gamma start of 0.
CHIPSMITH_EXPORT int GetContrastness990X(int* value);
CHIPSMITH_EXPORT int GetGammaStart990X(int* start);
CHIPSMITH_EXPORT int SetGammaStart990X(int start);
// Leaves its output untouched, as GetGammaMode990X does.
CHIPSMITH_EXPORT int GetGammaStartDefault990X(int* start);
CHIPSMITH_EXPORT int GetGammaMax990X(int* max);
CHIPSMITH_EXPORT int SetGammaMode990X(int mode);
CHIPSMITH_EXPORT int GetGammaMode990X(int* mode);
CHIPSMITH_EXPORT int SetGammaStep990X(int step);
CHIPSMITH_EXPORT int GetGammaStep990X(int* step);
CHIPSMITH_EXPORT int SetCustomGammaFlag990X(int flag);
CHIPSMITH_EXPORT int GetCustomGammaFlag990X(int* flag);
CHIPSMITH_EXPORT int SetGammaPara990X(double exponent);
CHIPSMITH_EXPORT int GetGammaPara990X(double* exponent);
// Sets gamma start and step to 1 as well as returning them.
CHIPSMITH_EXPORT int GetDefaultGammaPara990X(int* start, int* step);
CHIPSMITH_EXPORT int SetHighBitsNum990X(int bits);
CHIPSMITH_EXPORT int GetHighBitsNumList990X(int* first, int* second, int* third);
// At most 16 entries.
CHIPSMITH_EXPORT int GetParaTable990X(unsigned char* table);
CHIPSMITH_EXPORT int GetBitsSubFrameNum990X(int* bits, int* subframes, int* groups);

// Brightness, delta K, error sets and fixed value.
CHIPSMITH_EXPORT int GetVersion990X(int* version);
CHIPSMITH_EXPORT int GetBrightUtilization990X(int* value);
// Given in ten-thousandths, so 10000 stands for a factor of 1.
CHIPSMITH_EXPORT int SetDeltaK990X(double value);
CHIPSMITH_EXPORT int GetDeltaK990X(double* value);
CHIPSMITH_EXPORT int GetDefaultDeltaK990X(double* value);
CHIPSMITH_EXPORT int SetMinPulse990X(int pulse);
CHIPSMITH_EXPORT int GetMinPulse990X(int* pulse);
CHIPSMITH_EXPORT int SetBrightBF990X(int percent);
CHIPSMITH_EXPORT int GetBrightBF990X(int* percent);
// Colours are 0 red, 1 green and 2 blue. Other numbers answer 0 without effect, and pulse is
// ignored.
CHIPSMITH_EXPORT int SetError990X(int colour, double e0, double e1, double e2, double pulse);
CHIPSMITH_EXPORT int GetError990X(int colour, double* e0, double* e1, double* e2, double* pulse);
CHIPSMITH_EXPORT int SetFixValue990X(int value, double scale);
CHIPSMITH_EXPORT int GetFixValue990X(int* value, double* scale);

// Other settings.
CHIPSMITH_EXPORT int SetSelVds990X(int value, int, int);
CHIPSMITH_EXPORT int GetSelVds990X(int* value, int* second, int* third);
CHIPSMITH_EXPORT int SetMPad990X(int, int, int);
CHIPSMITH_EXPORT int GetMPad990X(int*, int*, int*);
CHIPSMITH_EXPORT int SetControlCardID990X(int id);
CHIPSMITH_EXPORT int GetControlCardID990X(int* id);
// Rewrites the currents and pre-currents under the new order, so they need not be set again. Chip
// 16 ignores the call.
CHIPSMITH_EXPORT int SetRGBSeq990X(int order);
CHIPSMITH_EXPORT int GetRGBSeq990X(int* order);
CHIPSMITH_EXPORT int SetAltPortPhase990X();
CHIPSMITH_EXPORT int SetLowPower990X(int value);
CHIPSMITH_EXPORT int GetLowPower990X(int* value);
CHIPSMITH_EXPORT int SetLowPowerDealy990X(int value);
CHIPSMITH_EXPORT int GetLowPowerDealy990X(int* value);
CHIPSMITH_EXPORT int SetPrePullValue990X(int, int, int);
CHIPSMITH_EXPORT int GetPrePullValue990X(int*, int*, int*);
CHIPSMITH_EXPORT int Set3DPara990X(int value);
CHIPSMITH_EXPORT int Get3DPara990X(int* value, int* second);
CHIPSMITH_EXPORT int SetIPVersion990X(int version, int* unused);
CHIPSMITH_EXPORT int GetIPVersion990X(int* version);
CHIPSMITH_EXPORT int SetRegByName990X(const char* name, int value);
// Answers 0 once an image is loaded; the register's value comes back through the pointer.
CHIPSMITH_EXPORT int GetRegByName990X(const char* name, int* value);
CHIPSMITH_EXPORT int SetCorrection990X(int value);
CHIPSMITH_EXPORT int GetCorrection990X(int* value);
}
