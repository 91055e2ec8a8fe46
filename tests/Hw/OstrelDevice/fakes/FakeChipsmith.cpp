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
    return FakeRecord("GetGenParamBufLen6619", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetGenParamToBuf6619(unsigned char* a0, int a1) {
    return FakeRecord("GetGenParamToBuf6619", a0, a1);
}
extern "C" FAKE_EXPORT int GetSystemClock6619(int* a0) {
    return FakeRecord("GetSystemClock6619", a0);
}
extern "C" FAKE_EXPORT int SetSystemClock6619(int a0) {
    return FakeRecord("SetSystemClock6619", a0);
}
extern "C" FAKE_EXPORT int GetShiftClock6619(double* a0) {
    return FakeRecord("GetShiftClock6619", a0);
}
extern "C" FAKE_EXPORT int GetShiftClockList6619(double* a0, int* a1) {
    return FakeRecord("GetShiftClockList6619", a0, a1);
}
extern "C" FAKE_EXPORT int SetShiftClock6619(double a0) {
    return FakeRecord("SetShiftClock6619", a0);
}
extern "C" FAKE_EXPORT int GetBrightness6619(int* a0) {
    return FakeRecord("GetBrightness6619", a0);
}
extern "C" FAKE_EXPORT int SetBrightness6619(int a0) {
    return FakeRecord("SetBrightness6619", a0);
}
extern "C" FAKE_EXPORT int GetContrastness6619(int* a0) {
    return FakeRecord("GetContrastness6619", a0);
}
extern "C" FAKE_EXPORT int GetGammaStart6619(int* a0) {
    return FakeRecord("GetGammaStart6619", a0);
}
extern "C" FAKE_EXPORT int GetGammaStartDefault6619(int* a0) {
    return FakeRecord("GetGammaStartDefault6619", a0);
}
extern "C" FAKE_EXPORT int SetGammaStart6619(int a0) {
    return FakeRecord("SetGammaStart6619", a0);
}
extern "C" FAKE_EXPORT int GetGammaMax6619(int* a0) {
    return FakeRecord("GetGammaMax6619", a0);
}
extern "C" FAKE_EXPORT int GetVersion6619(int* a0) {
    return FakeRecord("GetVersion6619", a0);
}
extern "C" FAKE_EXPORT int GetBrightUtilization6619(int* a0) {
    return FakeRecord("GetBrightUtilization6619", a0);
}
extern "C" FAKE_EXPORT int SetFieldFrequence6619(int a0) {
    return FakeRecord("SetFieldFrequence6619", a0);
}
extern "C" FAKE_EXPORT int GetFieldFrequence6619(int* a0) {
    return FakeRecord("GetFieldFrequence6619", a0);
}
extern "C" FAKE_EXPORT int SetScanNum6619(int a0) {
    return FakeRecord("SetScanNum6619", a0);
}
extern "C" FAKE_EXPORT int GetScanNum6619(int* a0) {
    return FakeRecord("GetScanNum6619", a0);
}
extern "C" FAKE_EXPORT int SetShiftLen6619(int a0) {
    return FakeRecord("SetShiftLen6619", a0);
}
extern "C" FAKE_EXPORT int GetShiftLen6619(int* a0) {
    return FakeRecord("GetShiftLen6619", a0);
}
extern "C" FAKE_EXPORT int GetClockPhase6619(int* a0) {
    return FakeRecord("GetClockPhase6619", a0);
}
extern "C" FAKE_EXPORT int SetClockPhase6619(int a0) {
    return FakeRecord("SetClockPhase6619", a0);
}
extern "C" FAKE_EXPORT int SetError(int a0, int a1, double a2, double a3, double a4, double a5) {
    return FakeRecord("SetError", a0, a1, a2, a3, a4, a5);
}
extern "C" FAKE_EXPORT int GetError(int a0, double* a1, double* a2, double* a3, double* a4) {
    return FakeRecord("GetError", a0, a1, a2, a3, a4);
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
extern "C" FAKE_EXPORT int SetDeltaK(double a0) {
    return FakeRecord("SetDeltaK", a0);
}
extern "C" FAKE_EXPORT int GetDeltaK(double* a0) {
    return FakeRecord("GetDeltaK", a0);
}
extern "C" FAKE_EXPORT int SetMinPulse(int a0) {
    return FakeRecord("SetMinPulse", a0);
}
extern "C" FAKE_EXPORT int SetOEHiLevel(int a0) {
    return FakeRecord("SetOEHiLevel", a0);
}
extern "C" FAKE_EXPORT int SetOELoLevel(int a0) {
    return FakeRecord("SetOELoLevel", a0);
}
extern "C" FAKE_EXPORT int GetMinPulse(int* a0) {
    return FakeRecord("GetMinPulse", a0);
}
extern "C" FAKE_EXPORT int GetOEHiLevel(int* a0) {
    return FakeRecord("GetOEHiLevel", a0);
}
extern "C" FAKE_EXPORT int GetOELoLevel(int* a0) {
    return FakeRecord("GetOELoLevel", a0);
}
extern "C" FAKE_EXPORT int CreateGammaTable6619(double a0, int a1, int a2, int a3, int a4,
                                                int* a5) {
    return FakeRecord("CreateGammaTable6619", a0, a1, a2, a3, a4, a5);
}
extern "C" FAKE_EXPORT int SetBrightBF(int a0) {
    return FakeRecord("SetBrightBF", a0);
}
extern "C" FAKE_EXPORT int GetBrightBF(int* a0) {
    return FakeRecord("GetBrightBF", a0);
}
extern "C" FAKE_EXPORT int SetGammaMode6619(int a0) {
    return FakeRecord("SetGammaMode6619", a0);
}
extern "C" FAKE_EXPORT int GetGammaMode6619(int* a0) {
    return FakeRecord("GetGammaMode6619", a0);
}
extern "C" FAKE_EXPORT int SetGammaStep6619(int a0) {
    return FakeRecord("SetGammaStep6619", a0);
}
extern "C" FAKE_EXPORT int GetGammaStep6619(int* a0) {
    return FakeRecord("GetGammaStep6619", a0);
}
extern "C" FAKE_EXPORT int SetColBlankingStatus6619(int a0) {
    return FakeRecord("SetColBlankingStatus6619", a0);
}
extern "C" FAKE_EXPORT int GetColBlankingStatus6619(int* a0) {
    return FakeRecord("GetColBlankingStatus6619", a0);
}
extern "C" FAKE_EXPORT int SetColBlankingStatusNew(int a0, int a1, int a2) {
    return FakeRecord("SetColBlankingStatusNew", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetColBlankingStatusNew(int* a0, int* a1, int* a2) {
    return FakeRecord("GetColBlankingStatusNew", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetChipMode(int* a0) {
    FakeCall c("GetChipMode");
    c.OutInt(a0);
    if (a0 && FakeState().nChip >= 0) *a0 = FakeState().nChip;
    return c.Result();
}
extern "C" FAKE_EXPORT int SetFirstLine(int a0) {
    return FakeRecord("SetFirstLine", a0);
}
extern "C" FAKE_EXPORT int GetFirstLine(int* a0) {
    return FakeRecord("GetFirstLine", a0);
}
extern "C" FAKE_EXPORT int SetFirstLine9929(int a0, int a1, int a2) {
    return FakeRecord("SetFirstLine9929", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetFirstLine9929(int* a0, int* a1, int* a2) {
    return FakeRecord("GetFirstLine9929", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetDataPhase(int a0, int a1, int a2) {
    return FakeRecord("SetDataPhase", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetDataPhase(int* a0, int* a1, int* a2) {
    return FakeRecord("GetDataPhase", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetStartRefreshRate(int a0) {
    return FakeRecord("SetStartRefreshRate", a0);
}
extern "C" FAKE_EXPORT int GetStartRefreshRateList(int* a0, int* a1, int* a2) {
    return FakeRecord("GetStartRefreshRateList", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetHighBitsNum(int a0) {
    return FakeRecord("SetHighBitsNum", a0);
}
extern "C" FAKE_EXPORT int GetHighBitsNumList(int* a0, int* a1, int* a2) {
    return FakeRecord("GetHighBitsNumList", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetRefreshRate6619(int a0) {
    return FakeRecord("SetRefreshRate6619", a0);
}
extern "C" FAKE_EXPORT int GetRefreshRateList6619(int* a0, int* a1, int* a2) {
    return FakeRecord("GetRefreshRateList6619", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetHighFrequenceStatus(int a0) {
    return FakeRecord("SetHighFrequenceStatus", a0);
}
extern "C" FAKE_EXPORT int GetHighFrequenceStatus(int* a0) {
    return FakeRecord("GetHighFrequenceStatus", a0);
}
extern "C" FAKE_EXPORT int GetMCup(int* a0, int* a1, int* a2) {
    return FakeRecord("GetMCup", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetMCup(int a0, int a1, int a2) {
    return FakeRecord("SetMCup", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetSelVds(int* a0, int* a1, int* a2) {
    return FakeRecord("GetSelVds", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetSelVds(int a0, int a1, int a2) {
    return FakeRecord("SetSelVds", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetBlSel(int* a0, int* a1, int* a2) {
    return FakeRecord("GetBlSel", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetBlSel(int a0, int a1, int a2) {
    return FakeRecord("SetBlSel", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetIges(int* a0, int* a1, int* a2) {
    return FakeRecord("GetIges", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetIges(int a0, int a1, int a2) {
    return FakeRecord("SetIges", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetMPad(int* a0, int* a1, int* a2) {
    return FakeRecord("GetMPad", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetMPad(int a0, int a1, int a2) {
    return FakeRecord("SetMPad", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetControlCardID(int a0) {
    return FakeRecord("SetControlCardID", a0);
}
extern "C" FAKE_EXPORT int GetControlCardID(int* a0) {
    return FakeRecord("GetControlCardID", a0);
}
extern "C" FAKE_EXPORT int SetRGBSeq9929(EnRGBSeq a0) {
    return FakeRecord("SetRGBSeq9929", a0);
}
extern "C" FAKE_EXPORT int GetRGBSeq9929(EnRGBSeq* a0) {
    FakeCall c("GetRGBSeq9929");
    c.OutInt(reinterpret_cast<int*>(a0));
    return c.Result();
}
extern "C" FAKE_EXPORT int GetPreSetList9929(char* a0, int a1, int* a2) {
    return FakeRecord("GetPreSetList9929", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetPreSet9929(int* a0) {
    return FakeRecord("GetPreSet9929", a0);
}
extern "C" FAKE_EXPORT int SetPreSet9929(char* a0, int a1) {
    return FakeRecord("SetPreSet9929", a0, a1);
}
extern "C" FAKE_EXPORT int GetDefaultPhase9929(int* a0) {
    return FakeRecord("GetDefaultPhase9929", a0);
}
extern "C" FAKE_EXPORT int SetRowBankingMode(int a0, int a1, int a2) {
    return FakeRecord("SetRowBankingMode", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetRowBankingMode(int* a0, int* a1, int* a2) {
    return FakeRecord("GetRowBankingMode", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetRowPullVoltage(int a0, int a1, int a2) {
    return FakeRecord("SetRowPullVoltage", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetRowPullVoltage(int* a0, int* a1, int* a2) {
    return FakeRecord("GetRowPullVoltage", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetRowPullVoltageCut(int a0, int a1, int a2) {
    return FakeRecord("SetRowPullVoltageCut", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetRowPullVoltageCut(int* a0, int* a1, int* a2) {
    return FakeRecord("GetRowPullVoltageCut", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetStartColor(int a0, int a1, int a2, int a3) {
    return FakeRecord("SetStartColor", a0, a1, a2, a3);
}
extern "C" FAKE_EXPORT int GetStartColor(int* a0, int* a1, int* a2, int* a3) {
    return FakeRecord("GetStartColor", a0, a1, a2, a3);
}
extern "C" FAKE_EXPORT int SetStartScan(int a0, int a1, int a2, int a3) {
    return FakeRecord("SetStartScan", a0, a1, a2, a3);
}
extern "C" FAKE_EXPORT int GetStartScan(int* a0, int* a1, int* a2, int* a3) {
    return FakeRecord("GetStartScan", a0, a1, a2, a3);
}
extern "C" FAKE_EXPORT int Set9739Mode(int a0) {
    return FakeRecord("Set9739Mode", a0);
}
extern "C" FAKE_EXPORT int Get9739Mode(int* a0) {
    return FakeRecord("Get9739Mode", a0);
}
extern "C" FAKE_EXPORT int SetTestData(char* a0) {
    return FakeRecord("SetTestData", a0);
}
extern "C" FAKE_EXPORT int SetFixValue(int a0, double a1) {
    return FakeRecord("SetFixValue", a0, a1);
}
extern "C" FAKE_EXPORT int GetFixValue(int* a0, double* a1) {
    return FakeRecord("GetFixValue", a0, a1);
}
extern "C" FAKE_EXPORT int SetRowBankVoltage(int a0, int a1, int a2) {
    return FakeRecord("SetRowBankVoltage", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetRowBankVoltage(int* a0, int* a1, int* a2) {
    return FakeRecord("GetRowBankVoltage", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetMaxShiftLen(int* a0) {
    return FakeRecord("GetMaxShiftLen", a0);
}
extern "C" FAKE_EXPORT int SetRowMode(int a0) {
    return FakeRecord("SetRowMode", a0);
}
extern "C" FAKE_EXPORT int GetRowMode(int* a0) {
    return FakeRecord("GetRowMode", a0);
}
extern "C" FAKE_EXPORT int SetDutyRation(int a0) {
    return FakeRecord("SetDutyRation", a0);
}
extern "C" FAKE_EXPORT int GetDutyRation(double* a0, int* a1) {
    return FakeRecord("GetDutyRation", a0, a1);
}
extern "C" FAKE_EXPORT int SetBackMode(int a0) {
    return FakeRecord("SetBackMode", a0);
}
extern "C" FAKE_EXPORT int GetBackMode(int* a0) {
    return FakeRecord("GetBackMode", a0);
}
extern "C" FAKE_EXPORT int SetTotalLine(int a0) {
    return FakeRecord("SetTotalLine", a0);
}
extern "C" FAKE_EXPORT int GetTotalLine(int* a0) {
    return FakeRecord("GetTotalLine", a0);
}
extern "C" FAKE_EXPORT int SetRowPhase(int a0) {
    return FakeRecord("SetRowPhase", a0);
}
extern "C" FAKE_EXPORT int GetRowPhase(int* a0) {
    return FakeRecord("GetRowPhase", a0);
}
extern "C" FAKE_EXPORT int SetRowDutyRation(int a0) {
    return FakeRecord("SetRowDutyRation", a0);
}
extern "C" FAKE_EXPORT int GetRowDutyRation(double* a0, int* a1) {
    return FakeRecord("GetRowDutyRation", a0, a1);
}
extern "C" FAKE_EXPORT int SetRowOEDelay(int a0) {
    return FakeRecord("SetRowOEDelay", a0);
}
extern "C" FAKE_EXPORT int GetRowOEDelay(int* a0) {
    return FakeRecord("GetRowOEDelay", a0);
}
extern "C" FAKE_EXPORT int GetDefaultGammaPara(int* a0, int* a1) {
    return FakeRecord("GetDefaultGammaPara", a0, a1);
}
extern "C" FAKE_EXPORT int Set16to16Mode(int a0) {
    return FakeRecord("Set16to16Mode", a0);
}
extern "C" FAKE_EXPORT int Get16to16Mode(int* a0) {
    return FakeRecord("Get16to16Mode", a0);
}
extern "C" FAKE_EXPORT int GetOEEndTime(int* a0) {
    return FakeRecord("GetOEEndTime", a0);
}
extern "C" FAKE_EXPORT int SetRowDownTime(int a0) {
    return FakeRecord("SetRowDownTime", a0);
}
extern "C" FAKE_EXPORT int GetRowDownTime(int* a0) {
    return FakeRecord("GetRowDownTime", a0);
}
extern "C" FAKE_EXPORT int SetCurrent6619(int a0, int a1, int a2) {
    return FakeRecord("SetCurrent6619", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetCurrent6619(int* a0, int* a1, int* a2) {
    return FakeRecord("GetCurrent6619", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetColBankingTime(int a0) {
    return FakeRecord("SetColBankingTime", a0);
}
extern "C" FAKE_EXPORT int GetColBankingTime(int* a0) {
    return FakeRecord("GetColBankingTime", a0);
}
extern "C" FAKE_EXPORT int SetColBankingWaitingTime(int a0) {
    return FakeRecord("SetColBankingWaitingTime", a0);
}
extern "C" FAKE_EXPORT int GetColBankingWaitingTime(int* a0) {
    return FakeRecord("GetColBankingWaitingTime", a0);
}
extern "C" FAKE_EXPORT int SetColReleaseTime(int a0) {
    return FakeRecord("SetColReleaseTime", a0);
}
extern "C" FAKE_EXPORT int GetColReleaseTime(int* a0) {
    return FakeRecord("GetColReleaseTime", a0);
}
extern "C" FAKE_EXPORT int SetScanTxtPathLinux(char* a0) {
    return FakeRecord("SetScanTxtPathLinux", a0);
}
extern "C" FAKE_EXPORT int SetRowJiangPing(int a0) {
    return FakeRecord("SetRowJiangPing", a0);
}
extern "C" FAKE_EXPORT int GetRowJiangPing(int* a0) {
    return FakeRecord("GetRowJiangPing", a0);
}
extern "C" FAKE_EXPORT int SetJianMode(int a0) {
    return FakeRecord("SetJianMode", a0);
}
extern "C" FAKE_EXPORT int GetJianMode(int* a0) {
    return FakeRecord("GetJianMode", a0);
}
extern "C" FAKE_EXPORT int GetDefaultDeltaK9929(double* a0) {
    return FakeRecord("GetDefaultDeltaK9929", a0);
}
extern "C" FAKE_EXPORT int GetDefaultRowPhase9929(int* a0) {
    return FakeRecord("GetDefaultRowPhase9929", a0);
}
extern "C" FAKE_EXPORT int SetICNum9961(int a0) {
    return FakeRecord("SetICNum9961", a0);
}
extern "C" FAKE_EXPORT int GetICNum9961(int* a0) {
    return FakeRecord("GetICNum9961", a0);
}
extern "C" FAKE_EXPORT int SetUnitNum9961(int a0) {
    return FakeRecord("SetUnitNum9961", a0);
}
extern "C" FAKE_EXPORT int GetUnitNum9961(int* a0) {
    return FakeRecord("GetUnitNum9961", a0);
}
extern "C" FAKE_EXPORT int SetPadInfor9961(int* a0, int a1) {
    return FakeRecord("SetPadInfor9961", a0, a1);
}
extern "C" FAKE_EXPORT int GetPadInfor9961(int* a0, int a1) {
    return FakeRecord("GetPadInfor9961", a0, a1);
}
extern "C" FAKE_EXPORT int Set9930Mode(int a0) {
    return FakeRecord("Set9930Mode", a0);
}
extern "C" FAKE_EXPORT int Get9930Mode(int* a0) {
    return FakeRecord("Get9930Mode", a0);
}
extern "C" FAKE_EXPORT int SetLowPower(int a0) {
    return FakeRecord("SetLowPower", a0);
}
extern "C" FAKE_EXPORT int GetLowPower(int* a0) {
    return FakeRecord("GetLowPower", a0);
}
extern "C" FAKE_EXPORT int Set9930SetValue(int a0, int a1, int a2) {
    return FakeRecord("Set9930SetValue", a0, a1, a2);
}
extern "C" FAKE_EXPORT int Get9930SetValue(int* a0, int* a1, int* a2) {
    return FakeRecord("Get9930SetValue", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetErrorBegin9929(int a0) {
    return FakeRecord("SetErrorBegin9929", a0);
}
extern "C" FAKE_EXPORT int GetErrorBegin9929(int* a0) {
    return FakeRecord("GetErrorBegin9929", a0);
}
extern "C" FAKE_EXPORT int SetPCBVersion(int a0) {
    return FakeRecord("SetPCBVersion", a0);
}
extern "C" FAKE_EXPORT int GetPCBVersion(int* a0) {
    return FakeRecord("GetPCBVersion", a0);
}
extern "C" FAKE_EXPORT int SetFlashIndex(int a0) {
    return FakeRecord("SetFlashIndex", a0);
}
extern "C" FAKE_EXPORT int GetFlashIndex(int* a0, int* a1) {
    return FakeRecord("GetFlashIndex", a0, a1);
}
extern "C" FAKE_EXPORT int SetLeakageIndex(int a0) {
    return FakeRecord("SetLeakageIndex", a0);
}
extern "C" FAKE_EXPORT int GetLeakageIndex(int* a0, int* a1) {
    return FakeRecord("GetLeakageIndex", a0, a1);
}
extern "C" FAKE_EXPORT int SetOpenDetection(int a0, int a1, int a2) {
    return FakeRecord("SetOpenDetection", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetOpenDetection(int* a0, int* a1, int* a2) {
    return FakeRecord("GetOpenDetection", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetOpenDetectionNew(int a0, int a1, int a2, int a3, int a4) {
    return FakeRecord("SetOpenDetectionNew", a0, a1, a2, a3, a4);
}
extern "C" FAKE_EXPORT int GetOpenDetectionNew(int* a0, int* a1, int* a2, int* a3, int* a4) {
    return FakeRecord("GetOpenDetectionNew", a0, a1, a2, a3, a4);
}
extern "C" FAKE_EXPORT int SetResistance(int a0, int a1, int a2) {
    return FakeRecord("SetResistance", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetResistance(int* a0, int* a1, int* a2) {
    return FakeRecord("GetResistance", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetGearCurrent(int a0) {
    return FakeRecord("SetGearCurrent", a0);
}
extern "C" FAKE_EXPORT int GetGearCurrent(int* a0) {
    return FakeRecord("GetGearCurrent", a0);
}
extern "C" FAKE_EXPORT int SetRegByName(char* a0, int a1) {
    return FakeRecord("SetRegByName", a0, a1);
}
extern "C" FAKE_EXPORT int GetRegByName(char* a0, int* a1) {
    return FakeRecord("GetRegByName", a0, a1);
}
extern "C" FAKE_EXPORT int SetGrayIndex(int a0) {
    return FakeRecord("SetGrayIndex", a0);
}
extern "C" FAKE_EXPORT int GetGrayIndex(int* a0, int* a1) {
    return FakeRecord("GetGrayIndex", a0, a1);
}
extern "C" FAKE_EXPORT int Set3DPara(int a0) {
    return FakeRecord("Set3DPara", a0);
}
extern "C" FAKE_EXPORT int Get3DPara(int* a0, int* a1) {
    return FakeRecord("Get3DPara", a0, a1);
}
extern "C" FAKE_EXPORT int SetPreCurrent(int a0, int a1, int a2) {
    return FakeRecord("SetPreCurrent", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetPreCurrent(int* a0, int* a1, int* a2) {
    return FakeRecord("GetPreCurrent", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetLowFirstLine(int a0, int a1, int a2) {
    return FakeRecord("SetLowFirstLine", a0, a1, a2);
}
extern "C" FAKE_EXPORT int GetLowFirstLine(int* a0, int* a1, int* a2) {
    return FakeRecord("GetLowFirstLine", a0, a1, a2);
}
extern "C" FAKE_EXPORT int SetIPVersion(int a0, int* a1) {
    return FakeRecord("SetIPVersion", a0, a1);
}
extern "C" FAKE_EXPORT int GetIPVersion(int* a0) {
    return FakeRecord("GetIPVersion", a0);
}
extern "C" FAKE_EXPORT int SetCustomGammaFlag(int a0) {
    return FakeRecord("SetCustomGammaFlag", a0);
}
extern "C" FAKE_EXPORT int GetCustomGammaFlag(int* a0) {
    return FakeRecord("GetCustomGammaFlag", a0);
}
extern "C" FAKE_EXPORT int GetRowReverseFlag(int* a0) {
    return FakeRecord("GetRowReverseFlag", a0);
}
extern "C" FAKE_EXPORT int SetGammaPara(double a0) {
    return FakeRecord("SetGammaPara", a0);
}
extern "C" FAKE_EXPORT int GetGammaPara(double* a0) {
    return FakeRecord("GetGammaPara", a0);
}
extern "C" FAKE_EXPORT int SetSunPara(int a0, double a1) {
    return FakeRecord("SetSunPara", a0, a1);
}
extern "C" FAKE_EXPORT int GetSunPara(int* a0, double* a1) {
    return FakeRecord("GetSunPara", a0, a1);
}
extern "C" FAKE_EXPORT int GetControlInfor(int* a0, int* a1, int* a2, int* a3) {
    return FakeRecord("GetControlInfor", a0, a1, a2, a3);
}
extern "C" FAKE_EXPORT int Set16to16Version(int a0) {
    return FakeRecord("Set16to16Version", a0);
}
extern "C" FAKE_EXPORT int Get16to16Version(int* a0) {
    return FakeRecord("Get16to16Version", a0);
}
extern "C" FAKE_EXPORT int Get16to16VersionList(double* a0, int* a1) {
    return FakeRecord("Get16to16VersionList", a0, a1);
}
extern "C" FAKE_EXPORT int SetLittleErrorMode(int a0) {
    return FakeRecord("SetLittleErrorMode", a0);
}
extern "C" FAKE_EXPORT int GetLittleErrorMode(int* a0) {
    return FakeRecord("GetLittleErrorMode", a0);
}
extern "C" FAKE_EXPORT int SetGammaBits(int a0) {
    return FakeRecord("SetGammaBits", a0);
}
extern "C" FAKE_EXPORT int GetGammaBits(int* a0) {
    return FakeRecord("GetGammaBits", a0);
}
extern "C" FAKE_EXPORT int Set9931AddBrightMode(int a0) {
    return FakeRecord("Set9931AddBrightMode", a0);
}
extern "C" FAKE_EXPORT int Get9931AddBrightMode(int* a0) {
    return FakeRecord("Get9931AddBrightMode", a0);
}
extern "C" FAKE_EXPORT int SetCorrection(int a0) {
    return FakeRecord("SetCorrection", a0);
}
extern "C" FAKE_EXPORT int GetCorrection(int* a0) {
    return FakeRecord("GetCorrection", a0);
}
extern "C" FAKE_EXPORT int SetICNumPerLine(int a0) {
    return FakeRecord("SetICNumPerLine", a0);
}
extern "C" FAKE_EXPORT int GetICNumPerLine(int* a0) {
    return FakeRecord("GetICNumPerLine", a0);
}
extern "C" FAKE_EXPORT int Set9832VC(int a0, int a1, int a2, int a3) {
    return FakeRecord("Set9832VC", a0, a1, a2, a3);
}
extern "C" FAKE_EXPORT int Get9832VC(int a0, int* a1, int* a2, int* a3) {
    return FakeRecord("Get9832VC", a0, a1, a2, a3);
}
