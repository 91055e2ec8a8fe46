// Generated stand-in of an outside chip library: every entry records its
// call and answers with the values the test set.
#include "FakeChipRuntime.h"

extern "C" FAKE_EXPORT int iniDLL6660(int a0) {
    return FakeRecord("iniDLL6660", a0);
}
extern "C" FAKE_EXPORT int uniniDLL6660(int a0) {
    return FakeRecord("uniniDLL6660", a0);
}
extern "C" FAKE_EXPORT int LoadConfigBuffer(unsigned char* a0, int a1) {
    return FakeRecord("LoadConfigBuffer", a0, a1);
}
extern "C" FAKE_EXPORT int GetConfigBuffer(unsigned char* a0, int a1) {
    return FakeRecord("GetConfigBuffer", a0, a1);
}
extern "C" FAKE_EXPORT int SetFrequencyDivision(int a0) {
    return FakeRecord("SetFrequencyDivision", a0);
}
extern "C" FAKE_EXPORT int SetConfigData(int a0, int a1) {
    return FakeRecord("SetConfigData", a0, a1);
}
extern "C" FAKE_EXPORT int GetConfigData(int a0, int* a1) {
    return FakeRecord("GetConfigData", a0, a1);
}
extern "C" FAKE_EXPORT int GetKValueGammaValue(int* a0, int* a1, int* a2) {
    return FakeRecord("GetKValueGammaValue", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetKValueGammaValue(int a0, int a1, int a2) {
    return FakeRecord("SetKValueGammaValue", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GenFile(wchar_t* a0) {
    return FakeRecord("GenFile", a0);
}
extern "C" FAKE_EXPORT int GetGenParamBufLen(int a0, int* a1, int* a2) {
    return FakeRecord("GetGenParamBufLen", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetGenParamToBuf(unsigned char* a0, int a1) {
    return FakeRecord("GetGenParamToBuf", a0, a1);
}
extern "C" FAKE_EXPORT int GetSystemClock(int* a0) {
    return FakeRecord("GetSystemClock", a0);
}
extern "C" FAKE_EXPORT int SetSystemClock(int a0) {
    return FakeRecord("SetSystemClock", a0);
}
extern "C" FAKE_EXPORT int GetShiftClock(double* a0) {
    return FakeRecord("GetShiftClock", a0);
}
extern "C" FAKE_EXPORT int GetShiftClockList(double* a0, int* a1) {
    return FakeRecord("GetShiftClockList", a0, a1);
}
extern "C" FAKE_EXPORT int SetShiftClock(double a0) {
    return FakeRecord("SetShiftClock", a0);
}
extern "C" FAKE_EXPORT int GetBrightness(int* a0) {
    return FakeRecord("GetBrightness", a0);
}
extern "C" FAKE_EXPORT int SetBrightness(int a0) {
    return FakeRecord("SetBrightness", a0);
}
extern "C" FAKE_EXPORT int GetRefreshRate(int* a0) {
    return FakeRecord("GetRefreshRate", a0);
}
extern "C" FAKE_EXPORT int SetRefreshRate(int a0, int* a1) {
    return FakeRecord("SetRefreshRate", a0, a1);
}
extern "C" FAKE_EXPORT int GetSerialConnectModualNum(int* a0) {
    return FakeRecord("GetSerialConnectModualNum", a0);
}
extern "C" FAKE_EXPORT int SetSerialConnectModualNum(int a0) {
    return FakeRecord("SetSerialConnectModualNum", a0);
}
extern "C" FAKE_EXPORT int GetParallConnectModualNum(int* a0) {
    return FakeRecord("GetParallConnectModualNum", a0);
}
extern "C" FAKE_EXPORT int SetParallConnectModualNum(int a0) {
    return FakeRecord("SetParallConnectModualNum", a0);
}
extern "C" FAKE_EXPORT int GetContrastness(int* a0) {
    return FakeRecord("GetContrastness", a0);
}
extern "C" FAKE_EXPORT int GetGammaStart(int* a0) {
    return FakeRecord("GetGammaStart", a0);
}
extern "C" FAKE_EXPORT int GetGammaStartDefault(int* a0) {
    return FakeRecord("GetGammaStartDefault", a0);
}
extern "C" FAKE_EXPORT int SetGammaStart(int a0) {
    return FakeRecord("SetGammaStart", a0);
}
extern "C" FAKE_EXPORT int GetGammaMax(int* a0) {
    return FakeRecord("GetGammaMax", a0);
}
extern "C" FAKE_EXPORT int FixJump(int a0, int a1, int* a2) {
    return FakeRecord("FixJump", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetResistance(int* a0, int* a1, int* a2) {
    return FakeRecord("GetResistance", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetCurrent(int* a0, int* a1, int* a2) {
    return FakeRecord("GetCurrent", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetCurrent(int a0, int a1, int a2) {
    return FakeRecord("SetCurrent", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetIDValue(int* a0) {
    return FakeRecord("GetIDValue", a0);
}
extern "C" FAKE_EXPORT int GetMaxCurrent(int* a0, int* a1, int* a2) {
    return FakeRecord("GetMaxCurrent", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetMaxCurrent(int a0, int a1, int a2) {
    return FakeRecord("SetMaxCurrent", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetModuleWH(int a0, int a1) {
    return FakeRecord("SetModuleWH", a0, a1);
}
extern "C" FAKE_EXPORT int GetModuleWH(int* a0, int* a1) {
    return FakeRecord("GetModuleWH", a0, a1);
}
extern "C" FAKE_EXPORT int GetVersion6660(int* a0) {
    return FakeRecord("GetVersion6660", a0);
}
extern "C" FAKE_EXPORT int SetVersion(int a0) {
    return FakeRecord("SetVersion", a0);
}
extern "C" FAKE_EXPORT int GetBrightUtilization(int* a0) {
    return FakeRecord("GetBrightUtilization", a0);
}
extern "C" FAKE_EXPORT int SetFieldFrequence(int a0) {
    return FakeRecord("SetFieldFrequence", a0);
}
extern "C" FAKE_EXPORT int GetFieldFrequence(int* a0) {
    return FakeRecord("GetFieldFrequence", a0);
}
extern "C" FAKE_EXPORT int SetScanNum(int a0) {
    return FakeRecord("SetScanNum", a0);
}
extern "C" FAKE_EXPORT int GetScanNum(int* a0) {
    return FakeRecord("GetScanNum", a0);
}
extern "C" FAKE_EXPORT int SetICNum(int a0) {
    return FakeRecord("SetICNum", a0);
}
extern "C" FAKE_EXPORT int GetICNum(int* a0) {
    return FakeRecord("GetICNum", a0);
}
extern "C" FAKE_EXPORT int SetPortNum(int a0, int a1) {
    return FakeRecord("SetPortNum", a0, a1);
}
extern "C" FAKE_EXPORT int GetPortNum(int* a0, int* a1) {
    return FakeRecord("GetPortNum", a0, a1);
}
extern "C" FAKE_EXPORT int SetSerialConnectInfo(int a0, int a1, unsigned short* a2) {
    return FakeRecord("SetSerialConnectInfo", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetSerialConnectInfo(int* a0, int* a1, unsigned short* a2) {
    return FakeRecord("GetSerialConnectInfo", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetStartRefreshRate(int a0, int* a1) {
    return FakeRecord("SetStartRefreshRate", a0, a1);
}
extern "C" FAKE_EXPORT int GetStartRefreshRate(int* a0) {
    return FakeRecord("GetStartRefreshRate", a0);
}
extern "C" FAKE_EXPORT int GetErrorValue(int* a0, int* a1, int* a2) {
    return FakeRecord("GetErrorValue", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetClockPhase(int* a0) {
    return FakeRecord("GetClockPhase", a0);
}
extern "C" FAKE_EXPORT int SetClockPhase(int a0) {
    return FakeRecord("SetClockPhase", a0);
}
extern "C" FAKE_EXPORT int SetRGBSeq(EnRGBSeq a0) {
    return FakeRecord("SetRGBSeq", a0);
}
extern "C" FAKE_EXPORT int GetRGBSeq(EnRGBSeq* a0) {
    FakeCall c("GetRGBSeq");
    c.OutInt(reinterpret_cast<int*>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRGBColPhase(int a0, int a1, int a2) {
    return FakeRecord("SetRGBColPhase", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetRGBColPhase(int* a0, int* a1, int* a2) {
    return FakeRecord("GetRGBColPhase", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetAddValue(int a0) {
    return FakeRecord("SetAddValue", a0);
}
extern "C" FAKE_EXPORT int GetAddValue(int* a0) {
    return FakeRecord("GetAddValue", a0);
}
extern "C" FAKE_EXPORT int CreateGammaTable(double a0, int a1, int a2, int a3, int a4, int* a5) {
    return FakeRecord("CreateGammaTable", a0, a1, a2, a3, a4, a5);
}
extern "C" FAKE_EXPORT int GetGammaStepDefault(int* a0) {
    return FakeRecord("GetGammaStepDefault", a0);
}
extern "C" FAKE_EXPORT int GetGammaStep(int* a0) {
    return FakeRecord("GetGammaStep", a0);
}
extern "C" FAKE_EXPORT int SetGammaStep(int a0) {
    return FakeRecord("SetGammaStep", a0);
}
extern "C" FAKE_EXPORT int GetFirstLine(int* a0, int* a1, int* a2) {
    return FakeRecord("GetFirstLine", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetFirstLine(int a0, int a1, int a2) {
    return FakeRecord("SetFirstLine", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetColBankingMode(int a0) {
    return FakeRecord("SetColBankingMode", a0);
}
extern "C" FAKE_EXPORT int GetColBankingMode(int* a0) {
    return FakeRecord("GetColBankingMode", a0);
}
extern "C" FAKE_EXPORT int SetPLLMode(int a0) {
    return FakeRecord("SetPLLMode", a0);
}
extern "C" FAKE_EXPORT int GetPLLMode(int* a0) {
    return FakeRecord("GetPLLMode", a0);
}
extern "C" FAKE_EXPORT int SetBrightnessLimit(int a0) {
    return FakeRecord("SetBrightnessLimit", a0);
}
extern "C" FAKE_EXPORT int GetBrightnessLimit(int* a0) {
    return FakeRecord("GetBrightnessLimit", a0);
}
extern "C" FAKE_EXPORT int SetLowPower(int a0) {
    return FakeRecord("SetLowPower", a0);
}
extern "C" FAKE_EXPORT int GetLowPower(int* a0) {
    return FakeRecord("GetLowPower", a0);
}
extern "C" FAKE_EXPORT int SetPreVoltage(int a0, int a1, int a2) {
    return FakeRecord("SetPreVoltage", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetPreVoltage(int* a0, int* a1, int* a2) {
    return FakeRecord("GetPreVoltage", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetCutTime(int a0) {
    return FakeRecord("SetCutTime", a0);
}
extern "C" FAKE_EXPORT int GetCutTime(int* a0) {
    return FakeRecord("GetCutTime", a0);
}
extern "C" FAKE_EXPORT int Set96Port(int a0) {
    return FakeRecord("Set96Port", a0);
}
extern "C" FAKE_EXPORT int Get96Port(int* a0) {
    return FakeRecord("Get96Port", a0);
}
extern "C" FAKE_EXPORT int SetPortData(int* a0, int a1) {
    return FakeRecord("SetPortData", a0, a1);
}
extern "C" FAKE_EXPORT int SetTpMode(int a0) {
    return FakeRecord("SetTpMode", a0);
}
extern "C" FAKE_EXPORT int GetTpMode(int* a0) {
    return FakeRecord("GetTpMode", a0);
}
