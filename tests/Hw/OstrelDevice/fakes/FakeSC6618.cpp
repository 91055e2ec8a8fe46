// Generated stand-in of an outside chip library: every entry records its
// call and answers with the values the test set.
#include "FakeChipRuntime.h"

extern "C" FAKE_EXPORT int iniDLL6618(int a0) {
    FakeCall c("iniDLL6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int uniniDLL6618(int a0) {
    FakeCall c("uniniDLL6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int LoadConfigBuffer6618(unsigned char* a0, int a1) {
    FakeCall c("LoadConfigBuffer6618");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetConfigBuffer6618(unsigned char* a0, int a1) {
    FakeCall c("GetConfigBuffer6618");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GenFile6618(wchar_t* a0) {
    FakeCall c("GenFile6618");
    c.Ptr(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGenParamBufLen6618(int a0, int* a1, int* a2) {
    FakeCall c("GetGenParamBufLen6618");
    c.Int(static_cast<int>(a0));
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGenParamToBuf6618(unsigned char* a0, int a1) {
    FakeCall c("GetGenParamToBuf6618");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetSystemClock6618(int* a0) {
    FakeCall c("GetSystemClock6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetSystemClock6618(int a0) {
    FakeCall c("SetSystemClock6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetShiftClock6618(double* a0) {
    FakeCall c("GetShiftClock6618");
    c.OutDbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetShiftClockList6618(double* a0, int* a1) {
    FakeCall c("GetShiftClockList6618");
    c.OutDbl(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetShiftClock6618(double a0) {
    FakeCall c("SetShiftClock6618");
    c.Dbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBrightness6618(int* a0) {
    FakeCall c("GetBrightness6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetBrightness6618(int a0) {
    FakeCall c("SetBrightness6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRefreshRate6618(int a0, int* a1, int* a2) {
    FakeCall c("SetRefreshRate6618");
    c.Int(static_cast<int>(a0));
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRefreshRate6618(int* a0, int* a1) {
    FakeCall c("GetRefreshRate6618");
    c.OutInt(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetSerialConnectModualNum6618(int* a0) {
    FakeCall c("GetSerialConnectModualNum6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetSerialConnectModualNum6618(int a0) {
    FakeCall c("SetSerialConnectModualNum6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetContrastness6618(int* a0) {
    FakeCall c("GetContrastness6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaStart6618(int* a0) {
    FakeCall c("GetGammaStart6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaStartDefault6618(int* a0) {
    FakeCall c("GetGammaStartDefault6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGammaStart6618(int a0) {
    FakeCall c("SetGammaStart6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaMax6618(int* a0) {
    FakeCall c("GetGammaMax6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetIDValue6618(int* a0) {
    FakeCall c("GetIDValue6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetModuleWH6618(int a0, int a1) {
    FakeCall c("SetModuleWH6618");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetModuleWH6618(int* a0, int* a1) {
    FakeCall c("GetModuleWH6618");
    c.OutInt(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetVersion6618(int* a0) {
    FakeCall c("GetVersion6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBrightUtilization6618(int* a0) {
    FakeCall c("GetBrightUtilization6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetFieldFrequence6618(int a0) {
    FakeCall c("SetFieldFrequence6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetFieldFrequence6618(int* a0) {
    FakeCall c("GetFieldFrequence6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetScanNum6618(int a0) {
    FakeCall c("SetScanNum6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetScanNum6618(int* a0) {
    FakeCall c("GetScanNum6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetShiftLen6618(int a0) {
    FakeCall c("SetShiftLen6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetShiftLen6618(int* a0) {
    FakeCall c("GetShiftLen6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetClockPhase6618(int* a0) {
    FakeCall c("GetClockPhase6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetClockPhase6618(int a0) {
    FakeCall c("SetClockPhase6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBankingTime6618(int* a0, int* a1, int* a2, int* a3) {
    FakeCall c("GetBankingTime6618");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    c.OutInt(a3);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetBankingTime6618(int a0, int a1, int a2, int a3) {
    FakeCall c("SetBankingTime6618");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    c.Int(static_cast<int>(a3));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetError(int a0, int a1, double a2, double a3, double a4, double a5,
                                    unsigned char* a6, int a7) {
    FakeCall c("SetError");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Dbl(a2);
    c.Dbl(a3);
    c.Dbl(a4);
    c.Dbl(a5);
    c.Ptr(a6);
    c.Int(static_cast<int>(a7));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetError(int a0, double* a1, double* a2, double* a3, double* a4) {
    FakeCall c("GetError");
    c.Int(static_cast<int>(a0));
    c.OutDbl(a1);
    c.OutDbl(a2);
    c.OutDbl(a3);
    c.OutDbl(a4);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetCustomOETable(unsigned short* a0, int a1) {
    FakeCall c("SetCustomOETable");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetDecodeMode(int a0) {
    FakeCall c("SetDecodeMode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetDecodeMode(int* a0) {
    FakeCall c("GetDecodeMode");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetLevelEnable(int a0) {
    FakeCall c("SetLevelEnable");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetLevelEnable(int* a0) {
    FakeCall c("GetLevelEnable");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRedundancy(int a0) {
    FakeCall c("SetRedundancy");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRedundancy(int* a0) {
    FakeCall c("GetRedundancy");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetDeltaK(double a0) {
    FakeCall c("SetDeltaK");
    c.Dbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetDeltaK(double* a0) {
    FakeCall c("GetDeltaK");
    c.OutDbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetMinPulse(int a0) {
    FakeCall c("SetMinPulse");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetMinPulse(int* a0) {
    FakeCall c("GetMinPulse");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int CreateGammaTable6618(double a0, int a1, int a2, int a3, int a4,
                                                int* a5) {
    FakeCall c("CreateGammaTable6618");
    c.Dbl(a0);
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    c.Int(static_cast<int>(a3));
    c.Int(static_cast<int>(a4));
    c.OutInt(a5);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetBrightBF(int a0) {
    FakeCall c("SetBrightBF");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBrightBF(int* a0) {
    FakeCall c("GetBrightBF");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGammaMode6618(int a0) {
    FakeCall c("SetGammaMode6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaMode6618(int* a0) {
    FakeCall c("GetGammaMode6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGammaStep6618(int a0) {
    FakeCall c("SetGammaStep6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaStep6618(int* a0) {
    FakeCall c("GetGammaStep6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetBlankingStatus6618(int a0) {
    FakeCall c("SetBlankingStatus6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBlankingStatus6618(int* a0) {
    FakeCall c("GetBlankingStatus6618");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetColBlankingStatus6618(int a0) {
    FakeCall c("SetColBlankingStatus6618");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetColBlankingStatus6618(int* a0) {
    FakeCall c("GetColBlankingStatus6618");
    c.OutInt(a0);
    return c.Result();
}
