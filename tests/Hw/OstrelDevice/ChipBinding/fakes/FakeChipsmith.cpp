// Generated stand-in of an outside chip library: every entry records its
// call and answers with the values the test set.
#include <cstdio>
#include <string>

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
    return FakeImageLengths("GetGenParamBufLen6619", a0, a1, a2);
}
namespace {
// The scan text the library writes to its scan path when it generates its
// image; empty: it writes none (the default).
std::string& ScanText() {
    static std::string s_text;
    return s_text;
}
std::string& ScanPath() {
    static std::string s_path;
    return s_path;
}
}  // namespace
extern "C" FAKE_EXPORT void FakeChipSetScanText(const char* text) {
    ScanText() = text ? text : "";
}
extern "C" FAKE_EXPORT int GetGenParamToBuf6619(unsigned char* a0, int a1) {
    const int rc = FakeImage("GetGenParamToBuf6619", a0, a1);
    if (!ScanText().empty() && !ScanPath().empty()) {
        if (FILE* f = std::fopen(ScanPath().c_str(), "w")) {
            std::fputs(ScanText().c_str(), f);
            std::fclose(f);
        }
    }
    return rc;
}
FAKE_ENTRY(GetSystemClock6619, (int* a0), (a0))
// Like the library, the fake keeps its settings in its configuration: the
// system clock in the first byte.
extern "C" FAKE_EXPORT int SetSystemClock6619(int a0) {
    const int rc = SFakeRecorder{"SetSystemClock6619"}(a0);
    if (FakeState().config.size() < 2048) FakeState().config.resize(2048, 0);
    FakeState().config[0] = static_cast<unsigned char>(a0);
    return rc;
}
FAKE_ENTRY(GetShiftClock6619, (double* a0), (a0))
FAKE_ENTRY(GetShiftClockList6619, (double* a0, int* a1), (a0, a1))
FAKE_ENTRY(SetShiftClock6619, (double a0), (a0))
FAKE_ENTRY(GetBrightness6619, (int* a0), (a0))
FAKE_ENTRY(SetBrightness6619, (int a0), (a0))
FAKE_ENTRY(GetContrastness6619, (int* a0), (a0))
FAKE_ENTRY(GetGammaStart6619, (int* a0), (a0))
FAKE_ENTRY(GetGammaStartDefault6619, (int* a0), (a0))
FAKE_ENTRY(SetGammaStart6619, (int a0), (a0))
FAKE_ENTRY(GetGammaMax6619, (int* a0), (a0))
FAKE_ENTRY(GetVersion6619, (int* a0), (a0))
FAKE_ENTRY(GetBrightUtilization6619, (int* a0), (a0))
FAKE_ENTRY(SetFieldFrequence6619, (int a0), (a0))
FAKE_ENTRY(GetFieldFrequence6619, (int* a0), (a0))
FAKE_ENTRY(SetScanNum6619, (int a0), (a0))
FAKE_ENTRY(GetScanNum6619, (int* a0), (a0))
FAKE_ENTRY(SetShiftLen6619, (int a0), (a0))
FAKE_ENTRY(GetShiftLen6619, (int* a0), (a0))
FAKE_ENTRY(GetClockPhase6619, (int* a0), (a0))
FAKE_ENTRY(SetClockPhase6619, (int a0), (a0))
FAKE_ENTRY(SetError, (int a0, int a1, double a2, double a3, double a4, double a5),
           (a0, a1, a2, a3, a4, a5))
FAKE_ENTRY(GetError, (int a0, double* a1, double* a2, double* a3, double* a4), (a0, a1, a2, a3, a4))
FAKE_ENTRY(SetDecodeMode, (int a0), (a0))
FAKE_ENTRY(GetDecodeMode, (int* a0), (a0))
FAKE_ENTRY(SetLevelEnable, (int a0), (a0))
FAKE_ENTRY(GetLevelEnable, (int* a0), (a0))
FAKE_ENTRY(SetDeltaK, (double a0), (a0))
FAKE_ENTRY(GetDeltaK, (double* a0), (a0))
FAKE_ENTRY(SetMinPulse, (int a0), (a0))
FAKE_ENTRY(SetOEHiLevel, (int a0), (a0))
FAKE_ENTRY(SetOELoLevel, (int a0), (a0))
FAKE_ENTRY(GetMinPulse, (int* a0), (a0))
FAKE_ENTRY(GetOEHiLevel, (int* a0), (a0))
FAKE_ENTRY(GetOELoLevel, (int* a0), (a0))
FAKE_ENTRY(CreateGammaTable6619, (double a0, int a1, int a2, int a3, int a4, int* a5),
           (a0, a1, a2, a3, a4, a5))
FAKE_ENTRY(SetBrightBF, (int a0), (a0))
FAKE_ENTRY(GetBrightBF, (int* a0), (a0))
FAKE_ENTRY(SetGammaMode6619, (int a0), (a0))
FAKE_ENTRY(GetGammaMode6619, (int* a0), (a0))
FAKE_ENTRY(SetGammaStep6619, (int a0), (a0))
FAKE_ENTRY(GetGammaStep6619, (int* a0), (a0))
FAKE_ENTRY(SetColBlankingStatus6619, (int a0), (a0))
FAKE_ENTRY(GetColBlankingStatus6619, (int* a0), (a0))
FAKE_ENTRY(SetColBlankingStatusNew, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetColBlankingStatusNew, (int* a0, int* a1, int* a2), (a0, a1, a2))
extern "C" FAKE_EXPORT int GetChipMode(int* a0) {
    FakeCall c("GetChipMode");
    c.OutInt(a0);
    if (a0 && FakeState().nChip >= 0) *a0 = FakeState().nChip;
    return c.Result();
}
FAKE_ENTRY(SetFirstLine, (int a0), (a0))
FAKE_ENTRY(GetFirstLine, (int* a0), (a0))
FAKE_ENTRY(SetFirstLine9929, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetFirstLine9929, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetDataPhase, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetDataPhase, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetStartRefreshRate, (int a0), (a0))
// With "GetStartRefreshRateList.fill" set, the whole list of up to 100 rates is written, as
// the library may.
extern "C" FAKE_EXPORT int GetStartRefreshRateList(int* a0, int* a1, int* a2) {
    const int rc = FakeRecord("GetStartRefreshRateList", a0, a1, a2);
    int fill = 0;
    if (a0 && FakeOutIntOf("GetStartRefreshRateList.fill", &fill))
        for (int i = 0; i < 100; ++i) a0[i] = fill + i;
    return rc;
}
FAKE_ENTRY(SetHighBitsNum, (int a0), (a0))
// As the library answers: with "GetHighBitsNumList.head" set, the list of
// selectable numbers starts with that value and holds the current one (the
// value set for the entry) next.
extern "C" FAKE_EXPORT int GetHighBitsNumList(int* a0, int* a1, int* a2) {
    const int rc = FakeRecord("GetHighBitsNumList", a0, a1, a2);
    int head = 0;
    if (a0 && a1 && FakeOutIntOf("GetHighBitsNumList.head", &head)) {
        a0[1] = *a1;
        a0[0] = head;
    }
    return rc;
}
FAKE_ENTRY(SetRefreshRate6619, (int a0), (a0))
// With "GetRefreshRateList6619.fill" set, the whole list of up to 100 rates is written, as
// the library may.
extern "C" FAKE_EXPORT int GetRefreshRateList6619(int* a0, int* a1, int* a2) {
    const int rc = FakeRecord("GetRefreshRateList6619", a0, a1, a2);
    int fill = 0;
    if (a0 && FakeOutIntOf("GetRefreshRateList6619.fill", &fill))
        for (int i = 0; i < 100; ++i) a0[i] = fill + i;
    return rc;
}
FAKE_ENTRY(SetHighFrequenceStatus, (int a0), (a0))
FAKE_ENTRY(GetHighFrequenceStatus, (int* a0), (a0))
FAKE_ENTRY(GetMCup, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetMCup, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetSelVds, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetSelVds, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetBlSel, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetBlSel, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetIges, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetIges, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetMPad, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetMPad, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(SetControlCardID, (int a0), (a0))
FAKE_ENTRY(GetControlCardID, (int* a0), (a0))
FAKE_ENTRY(SetRGBSeq9929, (EnRGBSeq a0), (a0))
extern "C" FAKE_EXPORT int GetRGBSeq9929(EnRGBSeq* a0) {
    FakeCall c("GetRGBSeq9929");
    c.OutInt(reinterpret_cast<int*>(a0));
    return c.Result();
}
FAKE_ENTRY(GetPreSetList9929, (char* a0, int a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(GetPreSet9929, (int* a0), (a0))
FAKE_ENTRY(SetPreSet9929, (char* a0, int a1), (a0, a1))
FAKE_ENTRY(GetDefaultPhase9929, (int* a0), (a0))
FAKE_ENTRY(SetRowBankingMode, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetRowBankingMode, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetRowPullVoltage, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetRowPullVoltage, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetRowPullVoltageCut, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetRowPullVoltageCut, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetStartColor, (int a0, int a1, int a2, int a3), (a0, a1, a2, a3))
FAKE_ENTRY(GetStartColor, (int* a0, int* a1, int* a2, int* a3), (a0, a1, a2, a3))
FAKE_ENTRY(SetStartScan, (int a0, int a1, int a2, int a3), (a0, a1, a2, a3))
FAKE_ENTRY(GetStartScan, (int* a0, int* a1, int* a2, int* a3), (a0, a1, a2, a3))
FAKE_ENTRY(Set9739Mode, (int a0), (a0))
FAKE_ENTRY(Get9739Mode, (int* a0), (a0))
FAKE_ENTRY(SetTestData, (char* a0), (a0))
FAKE_ENTRY(SetFixValue, (int a0, double a1), (a0, a1))
FAKE_ENTRY(GetFixValue, (int* a0, double* a1), (a0, a1))
FAKE_ENTRY(SetRowBankVoltage, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetRowBankVoltage, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(GetMaxShiftLen, (int* a0), (a0))
FAKE_ENTRY(SetRowMode, (int a0), (a0))
FAKE_ENTRY(GetRowMode, (int* a0), (a0))
FAKE_ENTRY(SetDutyRation, (int a0), (a0))
FAKE_ENTRY(GetDutyRation, (double* a0, int* a1), (a0, a1))
FAKE_ENTRY(SetBackMode, (int a0), (a0))
FAKE_ENTRY(GetBackMode, (int* a0), (a0))
FAKE_ENTRY(SetTotalLine, (int a0), (a0))
FAKE_ENTRY(GetTotalLine, (int* a0), (a0))
FAKE_ENTRY(SetRowPhase, (int a0), (a0))
FAKE_ENTRY(GetRowPhase, (int* a0), (a0))
FAKE_ENTRY(SetRowDutyRation, (int a0), (a0))
FAKE_ENTRY(GetRowDutyRation, (double* a0, int* a1), (a0, a1))
FAKE_ENTRY(SetRowOEDelay, (int a0), (a0))
FAKE_ENTRY(GetRowOEDelay, (int* a0), (a0))
FAKE_ENTRY(GetDefaultGammaPara, (int* a0, int* a1), (a0, a1))
FAKE_ENTRY(Set16to16Mode, (int a0), (a0))
FAKE_ENTRY(Get16to16Mode, (int* a0), (a0))
FAKE_ENTRY(GetOEEndTime, (int* a0), (a0))
FAKE_ENTRY(SetRowDownTime, (int a0), (a0))
FAKE_ENTRY(GetRowDownTime, (int* a0), (a0))
FAKE_ENTRY(SetCurrent6619, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetCurrent6619, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetColBankingTime, (int a0), (a0))
FAKE_ENTRY(GetColBankingTime, (int* a0), (a0))
FAKE_ENTRY(SetColBankingWaitingTime, (int a0), (a0))
FAKE_ENTRY(GetColBankingWaitingTime, (int* a0), (a0))
FAKE_ENTRY(SetColReleaseTime, (int a0), (a0))
FAKE_ENTRY(GetColReleaseTime, (int* a0), (a0))
extern "C" FAKE_EXPORT int SetScanTxtPathLinux(char* a0) {
    ScanPath() = a0 ? a0 : "";
    return SFakeRecorder{"SetScanTxtPathLinux"}(a0);
}
FAKE_ENTRY(SetRowJiangPing, (int a0), (a0))
FAKE_ENTRY(GetRowJiangPing, (int* a0), (a0))
FAKE_ENTRY(SetJianMode, (int a0), (a0))
FAKE_ENTRY(GetJianMode, (int* a0), (a0))
FAKE_ENTRY(GetDefaultDeltaK9929, (double* a0), (a0))
FAKE_ENTRY(GetDefaultRowPhase9929, (int* a0), (a0))
FAKE_ENTRY(SetICNum9961, (int a0), (a0))
FAKE_ENTRY(GetICNum9961, (int* a0), (a0))
FAKE_ENTRY(SetUnitNum9961, (int a0), (a0))
FAKE_ENTRY(GetUnitNum9961, (int* a0), (a0))
FAKE_ENTRY(SetPadInfor9961, (int* a0, int a1), (a0, a1))
FAKE_ENTRY(GetPadInfor9961, (int* a0, int a1), (a0, a1))
FAKE_ENTRY(Set9930Mode, (int a0), (a0))
FAKE_ENTRY(Get9930Mode, (int* a0), (a0))
FAKE_ENTRY(SetLowPower, (int a0), (a0))
FAKE_ENTRY(GetLowPower, (int* a0), (a0))
FAKE_ENTRY(Set9930SetValue, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(Get9930SetValue, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetErrorBegin9929, (int a0), (a0))
FAKE_ENTRY(GetErrorBegin9929, (int* a0), (a0))
FAKE_ENTRY(SetPCBVersion, (int a0), (a0))
FAKE_ENTRY(GetPCBVersion, (int* a0), (a0))
FAKE_ENTRY(SetFlashIndex, (int a0), (a0))
FAKE_ENTRY(GetFlashIndex, (int* a0, int* a1), (a0, a1))
FAKE_ENTRY(SetLeakageIndex, (int a0), (a0))
FAKE_ENTRY(GetLeakageIndex, (int* a0, int* a1), (a0, a1))
FAKE_ENTRY(SetOpenDetection, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetOpenDetection, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetOpenDetectionNew, (int a0, int a1, int a2, int a3, int a4), (a0, a1, a2, a3, a4))
FAKE_ENTRY(GetOpenDetectionNew, (int* a0, int* a1, int* a2, int* a3, int* a4), (a0, a1, a2, a3, a4))
FAKE_ENTRY(SetResistance, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetResistance, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetGearCurrent, (int a0), (a0))
FAKE_ENTRY(GetGearCurrent, (int* a0), (a0))
FAKE_ENTRY(SetRegByName, (char* a0, int a1), (a0, a1))
FAKE_ENTRY(GetRegByName, (char* a0, int* a1), (a0, a1))
FAKE_ENTRY(SetGrayIndex, (int a0), (a0))
FAKE_ENTRY(GetGrayIndex, (int* a0, int* a1), (a0, a1))
FAKE_ENTRY(Set3DPara, (int a0), (a0))
FAKE_ENTRY(Get3DPara, (int* a0, int* a1), (a0, a1))
FAKE_ENTRY(SetPreCurrent, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetPreCurrent, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetLowFirstLine, (int a0, int a1, int a2), (a0, a1, a2))
FAKE_ENTRY(GetLowFirstLine, (int* a0, int* a1, int* a2), (a0, a1, a2))
FAKE_ENTRY(SetIPVersion, (int a0, int* a1), (a0, a1))
FAKE_ENTRY(GetIPVersion, (int* a0), (a0))
FAKE_ENTRY(SetCustomGammaFlag, (int a0), (a0))
FAKE_ENTRY(GetCustomGammaFlag, (int* a0), (a0))
FAKE_ENTRY(GetRowReverseFlag, (int* a0), (a0))
FAKE_ENTRY(SetGammaPara, (double a0), (a0))
FAKE_ENTRY(GetGammaPara, (double* a0), (a0))
FAKE_ENTRY(SetSunPara, (int a0, double a1), (a0, a1))
FAKE_ENTRY(GetSunPara, (int* a0, double* a1), (a0, a1))
FAKE_ENTRY(GetControlInfor, (int* a0, int* a1, int* a2, int* a3), (a0, a1, a2, a3))
FAKE_ENTRY(Set16to16Version, (int a0), (a0))
FAKE_ENTRY(Get16to16Version, (int* a0), (a0))
FAKE_ENTRY(Get16to16VersionList, (double* a0, int* a1), (a0, a1))
FAKE_ENTRY(SetLittleErrorMode, (int a0), (a0))
FAKE_ENTRY(GetLittleErrorMode, (int* a0), (a0))
FAKE_ENTRY(SetGammaBits, (int a0), (a0))
FAKE_ENTRY(GetGammaBits, (int* a0), (a0))
FAKE_ENTRY(Set9931AddBrightMode, (int a0), (a0))
FAKE_ENTRY(Get9931AddBrightMode, (int* a0), (a0))
FAKE_ENTRY(SetCorrection, (int a0), (a0))
FAKE_ENTRY(GetCorrection, (int* a0), (a0))
FAKE_ENTRY(SetICNumPerLine, (int a0), (a0))
FAKE_ENTRY(GetICNumPerLine, (int* a0), (a0))
FAKE_ENTRY(Set9832VC, (int a0, int a1, int a2, int a3), (a0, a1, a2, a3))
FAKE_ENTRY(Get9832VC, (int a0, int* a1, int* a2, int* a3), (a0, a1, a2, a3))
