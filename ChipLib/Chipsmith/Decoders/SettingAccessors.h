#pragma once
// Setting accessors the image decoders refresh their settings through.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int GetFixValue(int* value, double* scale);
CHIPSMITH_EXPORT int Get9930Mode(int* factor);
CHIPSMITH_EXPORT int Get9930SetValue(int* value0, int* value1, int* value2);
CHIPSMITH_EXPORT int SetJianMode(int mode);
CHIPSMITH_EXPORT int SetNew16to16(int mode);
CHIPSMITH_EXPORT int SetTotalLine(int total);
CHIPSMITH_EXPORT int GetResistance(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int GetCustomGammaFlag(int* flag);
CHIPSMITH_EXPORT int Get65535Align(int* flag);
CHIPSMITH_EXPORT int GetSunPara(int* flag, double* scale);
CHIPSMITH_EXPORT int GetMPad(int* red, int* green, int* blue);
}

// Places the flexible-OE region behind the row-decoder words of total lines.
CHIPSMITH_EXPORT int SetFlexAddr(int total, int rowChargeMode);

extern "C" {
// Little-error mode, IP version, gamma bits, new column blanking, the
// DU9832's VC and VR values, the scan text path, the chip mode and the test
// mode of the 32-bit image.
CHIPSMITH_EXPORT int SetLittleErrorMode(int mode);
CHIPSMITH_EXPORT int GetLittleErrorMode(int* mode);
CHIPSMITH_EXPORT int SetIPVersion(int packed, int* flag);
CHIPSMITH_EXPORT int GetIPVersion(int* version);
CHIPSMITH_EXPORT int SetGammaBits(int bits);
CHIPSMITH_EXPORT int GetGammaBits(int* bits);
CHIPSMITH_EXPORT int SetColBlankingStatusNew(int red, int green, int blue);
CHIPSMITH_EXPORT int GetColBlankingStatusNew(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int Set9832VC(int type, int red, int green, int blue);
CHIPSMITH_EXPORT int Get9832VC(int type, int* red, int* green, int* blue);
CHIPSMITH_EXPORT int Set9832VR(int type, int red, int green, int blue);
CHIPSMITH_EXPORT int Get9832VR(int type, int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetScanTxtPathLinux(const char* path);
CHIPSMITH_EXPORT int GetChipMode(int* chip);
CHIPSMITH_EXPORT int SetTestMode6619(int mode);
CHIPSMITH_EXPORT int GetTestMode6619(int* mode);

// Lowest and highest value of the 42 numbered settings.
CHIPSMITH_EXPORT int GetRange(int* minima, int* maxima);

// Start scans and total line.
CHIPSMITH_EXPORT int SetStartScan(int start0, int start1, int start2, int start3);
CHIPSMITH_EXPORT int GetStartScan(int* start0, int* start1, int* start2, int* start3);
CHIPSMITH_EXPORT int GetTotalLine(int* total);
}

// Default total line count for the scan count and row-decoder mode.
CHIPSMITH_EXPORT int GetDefaultTotalLine();

extern "C" {
// Line-decoder parameters of the row-decoder modes that keep them in words
// 13 or 44.
CHIPSMITH_EXPORT int SetLineDecoderPara(int banking, int voltage, int flag, int unused);
CHIPSMITH_EXPORT int GetLineDecoderPara(int* banking, int* voltage, int* flag, int* unused);

// Row banking, row pull voltages and their cuts, row bank voltages, start colours.
CHIPSMITH_EXPORT int SetRowBankingMode(int red, int green, int blue);
CHIPSMITH_EXPORT int GetRowBankingMode(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetRowPullVoltage(int red, int green, int blue);
CHIPSMITH_EXPORT int GetRowPullVoltage(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetRowPullVoltageCut(int red, int green, int blue);
CHIPSMITH_EXPORT int GetRowPullVoltageCut(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetRowBankVoltage(int red, int green, int blue);
CHIPSMITH_EXPORT int GetRowBankVoltage(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetStartColor(int v0, int v1, int v2, int v3);
CHIPSMITH_EXPORT int GetStartColor(int* v0, int* v1, int* v2, int* v3);
}

extern "C" {
// Row-decoder mode and the row settings.
CHIPSMITH_EXPORT int Set9739Mode(int mode);
CHIPSMITH_EXPORT int Get9739Mode(int* mode);
CHIPSMITH_EXPORT int SetRowMode(int rowMode);
CHIPSMITH_EXPORT int GetRowMode(int* rowMode);
CHIPSMITH_EXPORT int GetDefaultRowPhase9929(int* phase);
CHIPSMITH_EXPORT int SetRowPhase(int phase);
CHIPSMITH_EXPORT int GetRowPhase(int* phase);
CHIPSMITH_EXPORT int SetRowDutyRation(int index);
CHIPSMITH_EXPORT int GetRowDutyRation(double* percent, int* index);
CHIPSMITH_EXPORT int SetRowOEDelay(int delay);
CHIPSMITH_EXPORT int GetRowOEDelay(int* delay);
CHIPSMITH_EXPORT int SetRowJiangPing(int flag);
CHIPSMITH_EXPORT int GetRowJiangPing(int* flag);

// Error begin and PCB version.
CHIPSMITH_EXPORT int SetErrorBegin9929(int width);
CHIPSMITH_EXPORT int GetErrorBegin9929(int* width);
CHIPSMITH_EXPORT int SetPCBVersion(int version);
CHIPSMITH_EXPORT int GetPCBVersion(int* version);
}

// Row-decoder modes that keep a total line count.
CHIPSMITH_EXPORT bool HasTotalLine();
