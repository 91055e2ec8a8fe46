// Generated stand-in of an outside chip library: every entry records its
// call and answers with the values the test set.
#include "FakeChipRuntime.h"

extern "C" FAKE_EXPORT int iniDLL6660(int a0) {
    FakeCall c("iniDLL6660");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int uniniDLL6660(int a0) {
    FakeCall c("uniniDLL6660");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int LoadConfigBuffer(unsigned char* a0, int a1) {
    FakeCall c("LoadConfigBuffer");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetConfigBuffer(unsigned char* a0, int a1) {
    FakeCall c("GetConfigBuffer");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetFrequencyDivision(int a0) {
    FakeCall c("SetFrequencyDivision");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetConfigData(int a0, int a1) {
    FakeCall c("SetConfigData");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetConfigData(int a0, int* a1) {
    FakeCall c("GetConfigData");
    c.Int(static_cast<int>(a0));
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetKValueGammaValue(int* a0, int* a1, int* a2) {
    FakeCall c("GetKValueGammaValue");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetKValueGammaValue(int a0, int a1, int a2) {
    FakeCall c("SetKValueGammaValue");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GenFile(wchar_t* a0) {
    FakeCall c("GenFile");
    c.Ptr(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGenParamBufLen(int a0, int* a1, int* a2) {
    FakeCall c("GetGenParamBufLen");
    c.Int(static_cast<int>(a0));
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGenParamToBuf(unsigned char* a0, int a1) {
    FakeCall c("GetGenParamToBuf");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetSystemClock(int* a0) {
    FakeCall c("GetSystemClock");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetSystemClock(int a0) {
    FakeCall c("SetSystemClock");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetShiftClock(double* a0) {
    FakeCall c("GetShiftClock");
    c.OutDbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetShiftClockList(double* a0, int* a1) {
    FakeCall c("GetShiftClockList");
    c.OutDbl(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetShiftClock(double a0) {
    FakeCall c("SetShiftClock");
    c.Dbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBrightness(int* a0) {
    FakeCall c("GetBrightness");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetBrightness(int a0) {
    FakeCall c("SetBrightness");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRefreshRate(int* a0) {
    FakeCall c("GetRefreshRate");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRefreshRate(int a0, int* a1) {
    FakeCall c("SetRefreshRate");
    c.Int(static_cast<int>(a0));
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetSerialConnectModualNum(int* a0) {
    FakeCall c("GetSerialConnectModualNum");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetSerialConnectModualNum(int a0) {
    FakeCall c("SetSerialConnectModualNum");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetParallConnectModualNum(int* a0) {
    FakeCall c("GetParallConnectModualNum");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetParallConnectModualNum(int a0) {
    FakeCall c("SetParallConnectModualNum");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetContrastness(int* a0) {
    FakeCall c("GetContrastness");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaStart(int* a0) {
    FakeCall c("GetGammaStart");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaStartDefault(int* a0) {
    FakeCall c("GetGammaStartDefault");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGammaStart(int a0) {
    FakeCall c("SetGammaStart");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaMax(int* a0) {
    FakeCall c("GetGammaMax");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int FixJump(int a0, int a1, int* a2) {
    FakeCall c("FixJump");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetResistance(int* a0, int* a1, int* a2) {
    FakeCall c("GetResistance");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetCurrent(int* a0, int* a1, int* a2) {
    FakeCall c("GetCurrent");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetCurrent(int a0, int a1, int a2) {
    FakeCall c("SetCurrent");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetIDValue(int* a0) {
    FakeCall c("GetIDValue");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetMaxCurrent(int* a0, int* a1, int* a2) {
    FakeCall c("GetMaxCurrent");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetMaxCurrent(int a0, int a1, int a2) {
    FakeCall c("SetMaxCurrent");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetModuleWH(int a0, int a1) {
    FakeCall c("SetModuleWH");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetModuleWH(int* a0, int* a1) {
    FakeCall c("GetModuleWH");
    c.OutInt(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetVersion6660(int* a0) {
    FakeCall c("GetVersion6660");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetVersion(int a0) {
    FakeCall c("SetVersion");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBrightUtilization(int* a0) {
    FakeCall c("GetBrightUtilization");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetFieldFrequence(int a0) {
    FakeCall c("SetFieldFrequence");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetFieldFrequence(int* a0) {
    FakeCall c("GetFieldFrequence");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetScanNum(int a0) {
    FakeCall c("SetScanNum");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetScanNum(int* a0) {
    FakeCall c("GetScanNum");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetICNum(int a0) {
    FakeCall c("SetICNum");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetICNum(int* a0) {
    FakeCall c("GetICNum");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetPortNum(int a0, int a1) {
    FakeCall c("SetPortNum");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetPortNum(int* a0, int* a1) {
    FakeCall c("GetPortNum");
    c.OutInt(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetSerialConnectInfo(int a0, int a1, unsigned short* a2) {
    FakeCall c("SetSerialConnectInfo");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Ptr(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetSerialConnectInfo(int* a0, int* a1, unsigned short* a2) {
    FakeCall c("GetSerialConnectInfo");
    c.OutInt(a0);
    c.OutInt(a1);
    c.Ptr(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetStartRefreshRate(int a0, int* a1) {
    FakeCall c("SetStartRefreshRate");
    c.Int(static_cast<int>(a0));
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetStartRefreshRate(int* a0) {
    FakeCall c("GetStartRefreshRate");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetErrorValue(int* a0, int* a1, int* a2) {
    FakeCall c("GetErrorValue");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetClockPhase(int* a0) {
    FakeCall c("GetClockPhase");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetClockPhase(int a0) {
    FakeCall c("SetClockPhase");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRGBSeq(EnRGBSeq a0) {
    FakeCall c("SetRGBSeq");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRGBSeq(EnRGBSeq* a0) {
    FakeCall c("GetRGBSeq");
    c.OutInt(reinterpret_cast<int*>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRGBColPhase(int a0, int a1, int a2) {
    FakeCall c("SetRGBColPhase");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRGBColPhase(int* a0, int* a1, int* a2) {
    FakeCall c("GetRGBColPhase");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetAddValue(int a0) {
    FakeCall c("SetAddValue");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetAddValue(int* a0) {
    FakeCall c("GetAddValue");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int CreateGammaTable(double a0, int a1, int a2, int a3, int a4, int* a5) {
    FakeCall c("CreateGammaTable");
    c.Dbl(a0);
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    c.Int(static_cast<int>(a3));
    c.Int(static_cast<int>(a4));
    c.OutInt(a5);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaStepDefault(int* a0) {
    FakeCall c("GetGammaStepDefault");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaStep(int* a0) {
    FakeCall c("GetGammaStep");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGammaStep(int a0) {
    FakeCall c("SetGammaStep");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetFirstLine(int* a0, int* a1, int* a2) {
    FakeCall c("GetFirstLine");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetFirstLine(int a0, int a1, int a2) {
    FakeCall c("SetFirstLine");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetColBankingMode(int a0) {
    FakeCall c("SetColBankingMode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetColBankingMode(int* a0) {
    FakeCall c("GetColBankingMode");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetPLLMode(int a0) {
    FakeCall c("SetPLLMode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetPLLMode(int* a0) {
    FakeCall c("GetPLLMode");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetBrightnessLimit(int a0) {
    FakeCall c("SetBrightnessLimit");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBrightnessLimit(int* a0) {
    FakeCall c("GetBrightnessLimit");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetLowPower(int a0) {
    FakeCall c("SetLowPower");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetLowPower(int* a0) {
    FakeCall c("GetLowPower");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetPreVoltage(int a0, int a1, int a2) {
    FakeCall c("SetPreVoltage");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetPreVoltage(int* a0, int* a1, int* a2) {
    FakeCall c("GetPreVoltage");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetCutTime(int a0) {
    FakeCall c("SetCutTime");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetCutTime(int* a0) {
    FakeCall c("GetCutTime");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int Set96Port(int a0) {
    FakeCall c("Set96Port");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int Get96Port(int* a0) {
    FakeCall c("Get96Port");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetPortData(int* a0, int a1) {
    FakeCall c("SetPortData");
    c.OutInt(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetTpMode(int a0) {
    FakeCall c("SetTpMode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetTpMode(int* a0) {
    FakeCall c("GetTpMode");
    c.OutInt(a0);
    return c.Result();
}
