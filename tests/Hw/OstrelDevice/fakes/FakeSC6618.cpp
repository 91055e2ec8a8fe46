// Generated stand-in of an outside chip library: every entry records its
// call and answers with the values the test set.
#include "FakeChipRuntime.h"

extern "C" FAKE_EXPORT int iniDLL6618(int a0) {
    return FakeRecord("iniDLL6618", a0);
}
extern "C" FAKE_EXPORT int uniniDLL6618(int a0) {
    return FakeRecord("uniniDLL6618", a0);
}
extern "C" FAKE_EXPORT int LoadConfigBuffer6618(unsigned char* a0, int a1) {
    return FakeRecord("LoadConfigBuffer6618", a0, a1);
}
extern "C" FAKE_EXPORT int GetConfigBuffer6618(unsigned char* a0, int a1) {
    return FakeRecord("GetConfigBuffer6618", a0, a1);
}
extern "C" FAKE_EXPORT int GenFile6618(wchar_t* a0) {
    return FakeRecord("GenFile6618", a0);
}
extern "C" FAKE_EXPORT int GetGenParamBufLen6618(int a0, int* a1, int* a2) {
    return FakeRecord("GetGenParamBufLen6618", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetGenParamToBuf6618(unsigned char* a0, int a1) {
    return FakeRecord("GetGenParamToBuf6618", a0, a1);
}
extern "C" FAKE_EXPORT int GetSystemClock6618(int* a0) {
    return FakeRecord("GetSystemClock6618", a0);
}
extern "C" FAKE_EXPORT int SetSystemClock6618(int a0) {
    return FakeRecord("SetSystemClock6618", a0);
}
extern "C" FAKE_EXPORT int GetShiftClock6618(double* a0) {
    return FakeRecord("GetShiftClock6618", a0);
}
extern "C" FAKE_EXPORT int GetShiftClockList6618(double* a0, int* a1) {
    return FakeRecord("GetShiftClockList6618", a0, a1);
}
extern "C" FAKE_EXPORT int SetShiftClock6618(double a0) {
    return FakeRecord("SetShiftClock6618", a0);
}
extern "C" FAKE_EXPORT int GetBrightness6618(int* a0) {
    return FakeRecord("GetBrightness6618", a0);
}
extern "C" FAKE_EXPORT int SetBrightness6618(int a0) {
    return FakeRecord("SetBrightness6618", a0);
}
extern "C" FAKE_EXPORT int SetRefreshRate6618(int a0, int* a1, int* a2) {
    return FakeRecord("SetRefreshRate6618", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetRefreshRate6618(int* a0, int* a1) {
    return FakeRecord("GetRefreshRate6618", a0, a1);
}
extern "C" FAKE_EXPORT int GetSerialConnectModualNum6618(int* a0) {
    return FakeRecord("GetSerialConnectModualNum6618", a0);
}
extern "C" FAKE_EXPORT int SetSerialConnectModualNum6618(int a0) {
    return FakeRecord("SetSerialConnectModualNum6618", a0);
}
extern "C" FAKE_EXPORT int GetContrastness6618(int* a0) {
    return FakeRecord("GetContrastness6618", a0);
}
extern "C" FAKE_EXPORT int GetGammaStart6618(int* a0) {
    return FakeRecord("GetGammaStart6618", a0);
}
extern "C" FAKE_EXPORT int GetGammaStartDefault6618(int* a0) {
    return FakeRecord("GetGammaStartDefault6618", a0);
}
extern "C" FAKE_EXPORT int SetGammaStart6618(int a0) {
    return FakeRecord("SetGammaStart6618", a0);
}
extern "C" FAKE_EXPORT int GetGammaMax6618(int* a0) {
    return FakeRecord("GetGammaMax6618", a0);
}
extern "C" FAKE_EXPORT int GetIDValue6618(int* a0) {
    return FakeRecord("GetIDValue6618", a0);
}
extern "C" FAKE_EXPORT int SetModuleWH6618(int a0, int a1) {
    return FakeRecord("SetModuleWH6618", a0, a1);
}
extern "C" FAKE_EXPORT int GetModuleWH6618(int* a0, int* a1) {
    return FakeRecord("GetModuleWH6618", a0, a1);
}
extern "C" FAKE_EXPORT int GetVersion6618(int* a0) {
    return FakeRecord("GetVersion6618", a0);
}
extern "C" FAKE_EXPORT int GetBrightUtilization6618(int* a0) {
    return FakeRecord("GetBrightUtilization6618", a0);
}
extern "C" FAKE_EXPORT int SetFieldFrequence6618(int a0) {
    return FakeRecord("SetFieldFrequence6618", a0);
}
extern "C" FAKE_EXPORT int GetFieldFrequence6618(int* a0) {
    return FakeRecord("GetFieldFrequence6618", a0);
}
extern "C" FAKE_EXPORT int SetScanNum6618(int a0) {
    return FakeRecord("SetScanNum6618", a0);
}
extern "C" FAKE_EXPORT int GetScanNum6618(int* a0) {
    return FakeRecord("GetScanNum6618", a0);
}
extern "C" FAKE_EXPORT int SetShiftLen6618(int a0) {
    return FakeRecord("SetShiftLen6618", a0);
}
extern "C" FAKE_EXPORT int GetShiftLen6618(int* a0) {
    return FakeRecord("GetShiftLen6618", a0);
}
extern "C" FAKE_EXPORT int GetClockPhase6618(int* a0) {
    return FakeRecord("GetClockPhase6618", a0);
}
extern "C" FAKE_EXPORT int SetClockPhase6618(int a0) {
    return FakeRecord("SetClockPhase6618", a0);
}
extern "C" FAKE_EXPORT int GetBankingTime6618(int* a0, int* a1, int* a2, int* a3) {
    return FakeRecord("GetBankingTime6618", a0, a1, a2, a3);
}
extern "C" FAKE_EXPORT int SetBankingTime6618(int a0, int a1, int a2, int a3) {
    return FakeRecord("SetBankingTime6618", a0, a1, a2, a3);
}
extern "C" FAKE_EXPORT int SetError(int a0, int a1, double a2, double a3, double a4, double a5,
                                    unsigned char* a6, int a7) {
    return FakeRecord("SetError", a0, a1, a2, a3, a4, a5, a6, a7);
}
extern "C" FAKE_EXPORT int GetError(int a0, double* a1, double* a2, double* a3, double* a4) {
    return FakeRecord("GetError", a0, a1, a2, a3, a4);
}
extern "C" FAKE_EXPORT int SetCustomOETable(unsigned short* a0, int a1) {
    return FakeRecord("SetCustomOETable", a0, a1);
}
extern "C" FAKE_EXPORT int SetDecodeMode(int a0) {
    return FakeRecord("SetDecodeMode", a0);
}
extern "C" FAKE_EXPORT int GetDecodeMode(int* a0) {
    return FakeRecord("GetDecodeMode", a0);
}
extern "C" FAKE_EXPORT int SetLevelEnable(int a0) {
    return FakeRecord("SetLevelEnable", a0);
}
extern "C" FAKE_EXPORT int GetLevelEnable(int* a0) {
    return FakeRecord("GetLevelEnable", a0);
}
extern "C" FAKE_EXPORT int SetRedundancy(int a0) {
    return FakeRecord("SetRedundancy", a0);
}
extern "C" FAKE_EXPORT int GetRedundancy(int* a0) {
    return FakeRecord("GetRedundancy", a0);
}
extern "C" FAKE_EXPORT int SetDeltaK(double a0) {
    return FakeRecord("SetDeltaK", a0);
}
extern "C" FAKE_EXPORT int GetDeltaK(double* a0) {
    return FakeRecord("GetDeltaK", a0);
}
extern "C" FAKE_EXPORT int SetMinPulse(int a0) {
    return FakeRecord("SetMinPulse", a0);
}
extern "C" FAKE_EXPORT int GetMinPulse(int* a0) {
    return FakeRecord("GetMinPulse", a0);
}
extern "C" FAKE_EXPORT int CreateGammaTable6618(double a0, int a1, int a2, int a3, int a4,
                                                int* a5) {
    return FakeRecord("CreateGammaTable6618", a0, a1, a2, a3, a4, a5);
}
extern "C" FAKE_EXPORT int SetBrightBF(int a0) {
    return FakeRecord("SetBrightBF", a0);
}
extern "C" FAKE_EXPORT int GetBrightBF(int* a0) {
    return FakeRecord("GetBrightBF", a0);
}
extern "C" FAKE_EXPORT int SetGammaMode6618(int a0) {
    return FakeRecord("SetGammaMode6618", a0);
}
extern "C" FAKE_EXPORT int GetGammaMode6618(int* a0) {
    return FakeRecord("GetGammaMode6618", a0);
}
extern "C" FAKE_EXPORT int SetGammaStep6618(int a0) {
    return FakeRecord("SetGammaStep6618", a0);
}
extern "C" FAKE_EXPORT int GetGammaStep6618(int* a0) {
    return FakeRecord("GetGammaStep6618", a0);
}
extern "C" FAKE_EXPORT int SetBlankingStatus6618(int a0) {
    return FakeRecord("SetBlankingStatus6618", a0);
}
extern "C" FAKE_EXPORT int GetBlankingStatus6618(int* a0) {
    return FakeRecord("GetBlankingStatus6618", a0);
}
extern "C" FAKE_EXPORT int SetColBlankingStatus6618(int a0) {
    return FakeRecord("SetColBlankingStatus6618", a0);
}
extern "C" FAKE_EXPORT int GetColBlankingStatus6618(int* a0) {
    return FakeRecord("GetColBlankingStatus6618", a0);
}
