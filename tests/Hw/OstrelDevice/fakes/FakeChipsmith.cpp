// Generated stand-in of an outside chip library: every entry records its
// call and answers with the values the test set.
#include "FakeChipRuntime.h"

extern "C" FAKE_EXPORT int iniDLL6619(int a0) {
    FakeCall c("iniDLL6619");
    c.Int(a0);
    int rc = c.Result();
    if (rc == 0) FakeState().nChip = a0;
    return rc;
}
extern "C" FAKE_EXPORT int uniniDLL6619(int a0) {
    FakeCall c("uniniDLL6619");
    c.Int(a0);
    int rc = c.Result();
    if (rc == 0) FakeState().nChip = -1;
    return rc;
}
extern "C" FAKE_EXPORT int loadConfigBuffer6619(unsigned char* a0, int a1) {
    FakeCall c("loadConfigBuffer6619");
    c.Ptr(a0);
    c.Int(a1);
    if (a0 && a1 > 0) FakeState().config.assign(a0, a0 + a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int getConfigBuffer6619(unsigned char* a0, int a1) {
    FakeCall c("getConfigBuffer6619");
    c.Ptr(a0);
    c.Int(a1);
    for (int i = 0; a0 && i < a1; ++i)
        a0[i] = i < static_cast<int>(FakeState().config.size()) ? FakeState().config[i] : 0;
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGenParamBufLen6619(int a0, int* a1, int* a2) {
    FakeCall c("GetGenParamBufLen6619");
    c.Int(static_cast<int>(a0));
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGenParamToBuf6619(unsigned char* a0, int a1) {
    FakeCall c("GetGenParamToBuf6619");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetSystemClock6619(int* a0) {
    FakeCall c("GetSystemClock6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetSystemClock6619(int a0) {
    FakeCall c("SetSystemClock6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetShiftClock6619(double* a0) {
    FakeCall c("GetShiftClock6619");
    c.OutDbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetShiftClockList6619(double* a0, int* a1) {
    FakeCall c("GetShiftClockList6619");
    c.OutDbl(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetShiftClock6619(double a0) {
    FakeCall c("SetShiftClock6619");
    c.Dbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBrightness6619(int* a0) {
    FakeCall c("GetBrightness6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetBrightness6619(int a0) {
    FakeCall c("SetBrightness6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetContrastness6619(int* a0) {
    FakeCall c("GetContrastness6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaStart6619(int* a0) {
    FakeCall c("GetGammaStart6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaStartDefault6619(int* a0) {
    FakeCall c("GetGammaStartDefault6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGammaStart6619(int a0) {
    FakeCall c("SetGammaStart6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaMax6619(int* a0) {
    FakeCall c("GetGammaMax6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetVersion6619(int* a0) {
    FakeCall c("GetVersion6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBrightUtilization6619(int* a0) {
    FakeCall c("GetBrightUtilization6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetFieldFrequence6619(int a0) {
    FakeCall c("SetFieldFrequence6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetFieldFrequence6619(int* a0) {
    FakeCall c("GetFieldFrequence6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetScanNum6619(int a0) {
    FakeCall c("SetScanNum6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetScanNum6619(int* a0) {
    FakeCall c("GetScanNum6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetShiftLen6619(int a0) {
    FakeCall c("SetShiftLen6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetShiftLen6619(int* a0) {
    FakeCall c("GetShiftLen6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetClockPhase6619(int* a0) {
    FakeCall c("GetClockPhase6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetClockPhase6619(int a0) {
    FakeCall c("SetClockPhase6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetError(int a0, int a1, double a2, double a3, double a4, double a5) {
    FakeCall c("SetError");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Dbl(a2);
    c.Dbl(a3);
    c.Dbl(a4);
    c.Dbl(a5);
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
extern "C" FAKE_EXPORT int SetOEHiLevel(int a0) {
    FakeCall c("SetOEHiLevel");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetOELoLevel(int a0) {
    FakeCall c("SetOELoLevel");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetMinPulse(int* a0) {
    FakeCall c("GetMinPulse");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetOEHiLevel(int* a0) {
    FakeCall c("GetOEHiLevel");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetOELoLevel(int* a0) {
    FakeCall c("GetOELoLevel");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int CreateGammaTable6619(double a0, int a1, int a2, int a3, int a4,
                                                int* a5) {
    FakeCall c("CreateGammaTable6619");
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
extern "C" FAKE_EXPORT int SetGammaMode6619(int a0) {
    FakeCall c("SetGammaMode6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaMode6619(int* a0) {
    FakeCall c("GetGammaMode6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGammaStep6619(int a0) {
    FakeCall c("SetGammaStep6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaStep6619(int* a0) {
    FakeCall c("GetGammaStep6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetColBlankingStatus6619(int a0) {
    FakeCall c("SetColBlankingStatus6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetColBlankingStatus6619(int* a0) {
    FakeCall c("GetColBlankingStatus6619");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetColBlankingStatusNew(int a0, int a1, int a2) {
    FakeCall c("SetColBlankingStatusNew");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetColBlankingStatusNew(int* a0, int* a1, int* a2) {
    FakeCall c("GetColBlankingStatusNew");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetChipMode(int* a0) {
    FakeCall c("GetChipMode");
    c.OutInt(a0);
    if (a0 && FakeState().nChip >= 0) *a0 = FakeState().nChip;
    return c.Result();
}
extern "C" FAKE_EXPORT int SetFirstLine(int a0) {
    FakeCall c("SetFirstLine");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetFirstLine(int* a0) {
    FakeCall c("GetFirstLine");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetFirstLine9929(int a0, int a1, int a2) {
    FakeCall c("SetFirstLine9929");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetFirstLine9929(int* a0, int* a1, int* a2) {
    FakeCall c("GetFirstLine9929");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetDataPhase(int a0, int a1, int a2) {
    FakeCall c("SetDataPhase");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetDataPhase(int* a0, int* a1, int* a2) {
    FakeCall c("GetDataPhase");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetStartRefreshRate(int a0) {
    FakeCall c("SetStartRefreshRate");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetStartRefreshRateList(int* a0, int* a1, int* a2) {
    FakeCall c("GetStartRefreshRateList");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetHighBitsNum(int a0) {
    FakeCall c("SetHighBitsNum");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetHighBitsNumList(int* a0, int* a1, int* a2) {
    FakeCall c("GetHighBitsNumList");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRefreshRate6619(int a0) {
    FakeCall c("SetRefreshRate6619");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRefreshRateList6619(int* a0, int* a1, int* a2) {
    FakeCall c("GetRefreshRateList6619");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetHighFrequenceStatus(int a0) {
    FakeCall c("SetHighFrequenceStatus");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetHighFrequenceStatus(int* a0) {
    FakeCall c("GetHighFrequenceStatus");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetMCup(int* a0, int* a1, int* a2) {
    FakeCall c("GetMCup");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetMCup(int a0, int a1, int a2) {
    FakeCall c("SetMCup");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetSelVds(int* a0, int* a1, int* a2) {
    FakeCall c("GetSelVds");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetSelVds(int a0, int a1, int a2) {
    FakeCall c("SetSelVds");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBlSel(int* a0, int* a1, int* a2) {
    FakeCall c("GetBlSel");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetBlSel(int a0, int a1, int a2) {
    FakeCall c("SetBlSel");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetIges(int* a0, int* a1, int* a2) {
    FakeCall c("GetIges");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetIges(int a0, int a1, int a2) {
    FakeCall c("SetIges");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetMPad(int* a0, int* a1, int* a2) {
    FakeCall c("GetMPad");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetMPad(int a0, int a1, int a2) {
    FakeCall c("SetMPad");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int SetControlCardID(int a0) {
    FakeCall c("SetControlCardID");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetControlCardID(int* a0) {
    FakeCall c("GetControlCardID");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRGBSeq9929(EnRGBSeq a0) {
    FakeCall c("SetRGBSeq9929");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRGBSeq9929(EnRGBSeq* a0) {
    FakeCall c("GetRGBSeq9929");
    c.OutInt(reinterpret_cast<int*>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetPreSetList9929(char* a0, int a1, int* a2) {
    FakeCall c("GetPreSetList9929");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetPreSet9929(int* a0) {
    FakeCall c("GetPreSet9929");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetPreSet9929(char* a0, int a1) {
    FakeCall c("SetPreSet9929");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetDefaultPhase9929(int* a0) {
    FakeCall c("GetDefaultPhase9929");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRowBankingMode(int a0, int a1, int a2) {
    FakeCall c("SetRowBankingMode");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowBankingMode(int* a0, int* a1, int* a2) {
    FakeCall c("GetRowBankingMode");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRowPullVoltage(int a0, int a1, int a2) {
    FakeCall c("SetRowPullVoltage");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowPullVoltage(int* a0, int* a1, int* a2) {
    FakeCall c("GetRowPullVoltage");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRowPullVoltageCut(int a0, int a1, int a2) {
    FakeCall c("SetRowPullVoltageCut");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowPullVoltageCut(int* a0, int* a1, int* a2) {
    FakeCall c("GetRowPullVoltageCut");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetStartColor(int a0, int a1, int a2, int a3) {
    FakeCall c("SetStartColor");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    c.Int(static_cast<int>(a3));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetStartColor(int* a0, int* a1, int* a2, int* a3) {
    FakeCall c("GetStartColor");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    c.OutInt(a3);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetStartScan(int a0, int a1, int a2, int a3) {
    FakeCall c("SetStartScan");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    c.Int(static_cast<int>(a3));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetStartScan(int* a0, int* a1, int* a2, int* a3) {
    FakeCall c("GetStartScan");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    c.OutInt(a3);
    return c.Result();
}
extern "C" FAKE_EXPORT int Set9739Mode(int a0) {
    FakeCall c("Set9739Mode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int Get9739Mode(int* a0) {
    FakeCall c("Get9739Mode");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetTestData(char* a0) {
    FakeCall c("SetTestData");
    c.Ptr(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetFixValue(int a0, double a1) {
    FakeCall c("SetFixValue");
    c.Int(static_cast<int>(a0));
    c.Dbl(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetFixValue(int* a0, double* a1) {
    FakeCall c("GetFixValue");
    c.OutInt(a0);
    c.OutDbl(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRowBankVoltage(int a0, int a1, int a2) {
    FakeCall c("SetRowBankVoltage");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowBankVoltage(int* a0, int* a1, int* a2) {
    FakeCall c("GetRowBankVoltage");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetMaxShiftLen(int* a0) {
    FakeCall c("GetMaxShiftLen");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRowMode(int a0) {
    FakeCall c("SetRowMode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowMode(int* a0) {
    FakeCall c("GetRowMode");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetDutyRation(int a0) {
    FakeCall c("SetDutyRation");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetDutyRation(double* a0, int* a1) {
    FakeCall c("GetDutyRation");
    c.OutDbl(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetBackMode(int a0) {
    FakeCall c("SetBackMode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetBackMode(int* a0) {
    FakeCall c("GetBackMode");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetTotalLine(int a0) {
    FakeCall c("SetTotalLine");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetTotalLine(int* a0) {
    FakeCall c("GetTotalLine");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRowPhase(int a0) {
    FakeCall c("SetRowPhase");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowPhase(int* a0) {
    FakeCall c("GetRowPhase");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRowDutyRation(int a0) {
    FakeCall c("SetRowDutyRation");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowDutyRation(double* a0, int* a1) {
    FakeCall c("GetRowDutyRation");
    c.OutDbl(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRowOEDelay(int a0) {
    FakeCall c("SetRowOEDelay");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowOEDelay(int* a0) {
    FakeCall c("GetRowOEDelay");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetDefaultGammaPara(int* a0, int* a1) {
    FakeCall c("GetDefaultGammaPara");
    c.OutInt(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int Set16to16Mode(int a0) {
    FakeCall c("Set16to16Mode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int Get16to16Mode(int* a0) {
    FakeCall c("Get16to16Mode");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetOEEndTime(int* a0) {
    FakeCall c("GetOEEndTime");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRowDownTime(int a0) {
    FakeCall c("SetRowDownTime");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowDownTime(int* a0) {
    FakeCall c("GetRowDownTime");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetCurrent6619(int a0, int a1, int a2) {
    FakeCall c("SetCurrent6619");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetCurrent6619(int* a0, int* a1, int* a2) {
    FakeCall c("GetCurrent6619");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetColBankingTime(int a0) {
    FakeCall c("SetColBankingTime");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetColBankingTime(int* a0) {
    FakeCall c("GetColBankingTime");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetColBankingWaitingTime(int a0) {
    FakeCall c("SetColBankingWaitingTime");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetColBankingWaitingTime(int* a0) {
    FakeCall c("GetColBankingWaitingTime");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetColReleaseTime(int a0) {
    FakeCall c("SetColReleaseTime");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetColReleaseTime(int* a0) {
    FakeCall c("GetColReleaseTime");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetScanTxtPathLinux(char* a0) {
    FakeCall c("SetScanTxtPathLinux");
    c.Ptr(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRowJiangPing(int a0) {
    FakeCall c("SetRowJiangPing");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowJiangPing(int* a0) {
    FakeCall c("GetRowJiangPing");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetJianMode(int a0) {
    FakeCall c("SetJianMode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetJianMode(int* a0) {
    FakeCall c("GetJianMode");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetDefaultDeltaK9929(double* a0) {
    FakeCall c("GetDefaultDeltaK9929");
    c.OutDbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetDefaultRowPhase9929(int* a0) {
    FakeCall c("GetDefaultRowPhase9929");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetICNum9961(int a0) {
    FakeCall c("SetICNum9961");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetICNum9961(int* a0) {
    FakeCall c("GetICNum9961");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetUnitNum9961(int a0) {
    FakeCall c("SetUnitNum9961");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetUnitNum9961(int* a0) {
    FakeCall c("GetUnitNum9961");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetPadInfor9961(int* a0, int a1) {
    FakeCall c("SetPadInfor9961");
    c.OutInt(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetPadInfor9961(int* a0, int a1) {
    FakeCall c("GetPadInfor9961");
    c.OutInt(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int Set9930Mode(int a0) {
    FakeCall c("Set9930Mode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int Get9930Mode(int* a0) {
    FakeCall c("Get9930Mode");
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
extern "C" FAKE_EXPORT int Set9930SetValue(int a0, int a1, int a2) {
    FakeCall c("Set9930SetValue");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int Get9930SetValue(int* a0, int* a1, int* a2) {
    FakeCall c("Get9930SetValue");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetErrorBegin9929(int a0) {
    FakeCall c("SetErrorBegin9929");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetErrorBegin9929(int* a0) {
    FakeCall c("GetErrorBegin9929");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetPCBVersion(int a0) {
    FakeCall c("SetPCBVersion");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetPCBVersion(int* a0) {
    FakeCall c("GetPCBVersion");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetFlashIndex(int a0) {
    FakeCall c("SetFlashIndex");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetFlashIndex(int* a0, int* a1) {
    FakeCall c("GetFlashIndex");
    c.OutInt(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetLeakageIndex(int a0) {
    FakeCall c("SetLeakageIndex");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetLeakageIndex(int* a0, int* a1) {
    FakeCall c("GetLeakageIndex");
    c.OutInt(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetOpenDetection(int a0, int a1, int a2) {
    FakeCall c("SetOpenDetection");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetOpenDetection(int* a0, int* a1, int* a2) {
    FakeCall c("GetOpenDetection");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetOpenDetectionNew(int a0, int a1, int a2, int a3, int a4) {
    FakeCall c("SetOpenDetectionNew");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    c.Int(static_cast<int>(a3));
    c.Int(static_cast<int>(a4));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetOpenDetectionNew(int* a0, int* a1, int* a2, int* a3, int* a4) {
    FakeCall c("GetOpenDetectionNew");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    c.OutInt(a3);
    c.OutInt(a4);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetResistance(int a0, int a1, int a2) {
    FakeCall c("SetResistance");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetResistance(int* a0, int* a1, int* a2) {
    FakeCall c("GetResistance");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGearCurrent(int a0) {
    FakeCall c("SetGearCurrent");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGearCurrent(int* a0) {
    FakeCall c("GetGearCurrent");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetRegByName(char* a0, int a1) {
    FakeCall c("SetRegByName");
    c.Ptr(a0);
    c.Int(static_cast<int>(a1));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRegByName(char* a0, int* a1) {
    FakeCall c("GetRegByName");
    c.Ptr(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGrayIndex(int a0) {
    FakeCall c("SetGrayIndex");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGrayIndex(int* a0, int* a1) {
    FakeCall c("GetGrayIndex");
    c.OutInt(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int Set3DPara(int a0) {
    FakeCall c("Set3DPara");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int Get3DPara(int* a0, int* a1) {
    FakeCall c("Get3DPara");
    c.OutInt(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetPreCurrent(int a0, int a1, int a2) {
    FakeCall c("SetPreCurrent");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetPreCurrent(int* a0, int* a1, int* a2) {
    FakeCall c("GetPreCurrent");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetLowFirstLine(int a0, int a1, int a2) {
    FakeCall c("SetLowFirstLine");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetLowFirstLine(int* a0, int* a1, int* a2) {
    FakeCall c("GetLowFirstLine");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetIPVersion(int a0, int* a1) {
    FakeCall c("SetIPVersion");
    c.Int(static_cast<int>(a0));
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetIPVersion(int* a0) {
    FakeCall c("GetIPVersion");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetCustomGammaFlag(int a0) {
    FakeCall c("SetCustomGammaFlag");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetCustomGammaFlag(int* a0) {
    FakeCall c("GetCustomGammaFlag");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetRowReverseFlag(int* a0) {
    FakeCall c("GetRowReverseFlag");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGammaPara(double a0) {
    FakeCall c("SetGammaPara");
    c.Dbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaPara(double* a0) {
    FakeCall c("GetGammaPara");
    c.OutDbl(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetSunPara(int a0, double a1) {
    FakeCall c("SetSunPara");
    c.Int(static_cast<int>(a0));
    c.Dbl(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetSunPara(int* a0, double* a1) {
    FakeCall c("GetSunPara");
    c.OutInt(a0);
    c.OutDbl(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int GetControlInfor(int* a0, int* a1, int* a2, int* a3) {
    FakeCall c("GetControlInfor");
    c.OutInt(a0);
    c.OutInt(a1);
    c.OutInt(a2);
    c.OutInt(a3);
    return c.Result();
}
extern "C" FAKE_EXPORT int Set16to16Version(int a0) {
    FakeCall c("Set16to16Version");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int Get16to16Version(int* a0) {
    FakeCall c("Get16to16Version");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int Get16to16VersionList(double* a0, int* a1) {
    FakeCall c("Get16to16VersionList");
    c.OutDbl(a0);
    c.OutInt(a1);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetLittleErrorMode(int a0) {
    FakeCall c("SetLittleErrorMode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetLittleErrorMode(int* a0) {
    FakeCall c("GetLittleErrorMode");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetGammaBits(int a0) {
    FakeCall c("SetGammaBits");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetGammaBits(int* a0) {
    FakeCall c("GetGammaBits");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int Set9931AddBrightMode(int a0) {
    FakeCall c("Set9931AddBrightMode");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int Get9931AddBrightMode(int* a0) {
    FakeCall c("Get9931AddBrightMode");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetCorrection(int a0) {
    FakeCall c("SetCorrection");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetCorrection(int* a0) {
    FakeCall c("GetCorrection");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int SetICNumPerLine(int a0) {
    FakeCall c("SetICNumPerLine");
    c.Int(static_cast<int>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetICNumPerLine(int* a0) {
    FakeCall c("GetICNumPerLine");
    c.OutInt(a0);
    return c.Result();
}
extern "C" FAKE_EXPORT int Set9832VC(int a0, int a1, int a2, int a3) {
    FakeCall c("Set9832VC");
    c.Int(static_cast<int>(a0));
    c.Int(static_cast<int>(a1));
    c.Int(static_cast<int>(a2));
    c.Int(static_cast<int>(a3));
    return c.Result();
}
extern "C" FAKE_EXPORT int Get9832VC(int a0, int* a1, int* a2, int* a3) {
    FakeCall c("Get9832VC");
    c.Int(static_cast<int>(a0));
    c.OutInt(a1);
    c.OutInt(a2);
    c.OutInt(a3);
    return c.Result();
}
