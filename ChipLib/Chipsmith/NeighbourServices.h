#pragma once
// Services of the register-parameter, parameter-API and 990X parts that the
// colour, preset and chip-wide accessors call. Where a part is not built into
// the library yet, a weak stand-in answers (see NeighbourStandIns.cpp).
#include "ChipsmithExport.h"

extern "C" {
// Black level of the configured chip.
CHIPSMITH_EXPORT int calcBlack();
// Error compensation of one colour (0, 1, 2).
CHIPSMITH_EXPORT int GetError(int colour, double* e0, double* e1, double* e2, double* e3);
CHIPSMITH_EXPORT int SetError(int kind, int colour, double e0, double e1, double e2, double e3);
// Currents in percent.
CHIPSMITH_EXPORT int SetCurrent6619(int red, int green, int blue);
CHIPSMITH_EXPORT int SetColBlankingStatus6619(int switchValue);

// Twins of the 990X interface, which keeps a configuration of its own.
CHIPSMITH_EXPORT int SetSelVds990X(int red, int green, int blue);
CHIPSMITH_EXPORT int GetSelVds990X(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetMPad990X(int a, int b, int c);
CHIPSMITH_EXPORT int GetMPad990X(int* a, int* b, int* c);
CHIPSMITH_EXPORT int SetFixValue990X(int value, double scale);
CHIPSMITH_EXPORT int GetFixValue990X(int* value, double* scale);
CHIPSMITH_EXPORT int SetControlCardID990X(int id);
CHIPSMITH_EXPORT int GetControlCardID990X(int* id);
CHIPSMITH_EXPORT int SetRGBSeq990X(int order);
CHIPSMITH_EXPORT int GetRGBSeq990X(int* order);
CHIPSMITH_EXPORT int GetDefaultPhase990X(int* phase);
CHIPSMITH_EXPORT int ReadLine990X(int index, int* value);
CHIPSMITH_EXPORT int WriteLine990X(int index, int value);
CHIPSMITH_EXPORT int SetPreCurrent990X(int red, int green, int blue);
CHIPSMITH_EXPORT int GetPreCurrent990X(int* red, int* green, int* blue);
}

extern "C" {
// OE levels, currents read back in percent, row down time, column banking time.
CHIPSMITH_EXPORT int SetOELoLevel(int level);
CHIPSMITH_EXPORT int SetOEHiLevel(int level);
CHIPSMITH_EXPORT int GetCurrent6619(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetRowDownTime(int time);
CHIPSMITH_EXPORT int SetColBankingTime(int time);
}

extern "C" {
// Builds the parameter buffer from the image; a null buffer only regenerates.
CHIPSMITH_EXPORT int GetGenParamToBuf6619(unsigned char* buffer, int length);
// Currents of the chips whose resistance ranges scale them.
CHIPSMITH_EXPORT int SetCurrent6619_9936(int red, int green, int blue);
CHIPSMITH_EXPORT int SetCurrent6619_9930_v5(int red, int green, int blue);
CHIPSMITH_EXPORT int SetCurrent6619_9919(int red, int green, int blue);

CHIPSMITH_EXPORT int SetCustomGammaFlag990X(int flag);
CHIPSMITH_EXPORT int GetCustomGammaFlag990X(int* flag);
CHIPSMITH_EXPORT int SetGammaPara990X(double exponent);
CHIPSMITH_EXPORT int GetGammaPara990X(double* exponent);
CHIPSMITH_EXPORT int SetGearCurrent990X(int current);
CHIPSMITH_EXPORT int GetGearCurrent990X(int* current);
CHIPSMITH_EXPORT int SetRegByName990X(char* name, int value);
CHIPSMITH_EXPORT int GetRegByName990X(char* name, int* value);
}

extern "C" {
CHIPSMITH_EXPORT int Set9904New(int mode);
CHIPSMITH_EXPORT int Get9904New(int* mode);
CHIPSMITH_EXPORT int GetMaxShiftLen990X(int* length);
CHIPSMITH_EXPORT int SetDutyRation990X(int index);
CHIPSMITH_EXPORT int GetDutyRation990X(double* percent, int* index);
CHIPSMITH_EXPORT int GetDefaultDeltaK990X(double* deltaK);
CHIPSMITH_EXPORT int Set3DPara990X(int time);
CHIPSMITH_EXPORT int Get3DPara990X(int* time, int* largest);
}

extern "C" {
// Main control-register block of the configured chip.
CHIPSMITH_EXPORT int GenMainPart(int slots, int subframes, int one, int scan, int fix0, int fix1,
                                 int fix2, int fix3, int fix4, int fixSum, int subframesAgain);
}

extern "C" {
CHIPSMITH_EXPORT int GetBitsSubFrameNum990X(int* slots, int* rows, int* groups);
CHIPSMITH_EXPORT int GetParaTable990X(unsigned char* buffer);
}

extern "C" {
CHIPSMITH_EXPORT int SetLowPower990X(int on);
CHIPSMITH_EXPORT int GetLowPower990X(int* on);
CHIPSMITH_EXPORT int SetPrePullValue990X(int red, int green, int blue);
CHIPSMITH_EXPORT int GetPrePullValue990X(int* red, int* green, int* blue);
}
