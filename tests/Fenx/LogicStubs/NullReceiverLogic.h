#pragma once
// Neutral stand-in for the logic interface: every call answers a zero or
// empty value. Test fakes derive from it and override what a case needs.
#include <type_traits>

#include "IReceiverLogic.h"

class CNullReceiverLogic : public IReceiverLogic {
public:
    uint32_t DetectPortReceiver(int, int, ICustomProgressbar*) override { return uint32_t{}; }
    uint32_t DetectModule(int, int, ICustomProgressbar*) override { return uint32_t{}; }
    bool CopyRcvDataFromHw() override { return bool{}; }
    void ClearInvalidRcvInfo() override {}
    void RemovePortRcvs(int, int) override {}
    void DemoAddReceiverInfo(int, int, QRect) override {}
    void DemoSetReceiverData() override {}
    void CopyDataToMonitor(int, SDetectReceiverData&, bool) override {}
    bool IsDetecting() override { return bool{}; }
    int GetRcvCount(int, int) override { return int{}; }
    bool GetRcvInfoArray(int, int*, int*, int) override { return bool{}; }
    bool IsRcvExist(int, int, int) override { return bool{}; }
    int GetRcvFromScIndex(int) override { return int{}; }
    int GetRcvFromPortIndex(int) override { return int{}; }
    int GetRcvFromPortRcvIndex(int) override { return int{}; }
    QRect GetRcvControlArea(int, int, int) override { return QRect{}; }
    bool IsRcvCableOK(int, int, int, QString&) override { return bool{}; }
    QString GetRcvTypeString(int, int, int) override { return QString{}; }
    bool IsRcvTemperatureValid(int, int, int) override { return bool{}; }
    float GetRcvTemperature(int, int, int) override { return float{}; }
    uint32_t GetRunningTime(int, int, int) override { return uint32_t{}; }
    int GetEndPortIndexWithRcv(int) override { return int{}; }
    bool GetRcvPosition(int, int&, int&, int&) override { return bool{}; }
    bool GetRcvPosition(int, int, int, int&, int&, int&) override { return bool{}; }
    uint32_t GetRcvCoefSource(int, int, int) override { return uint32_t{}; }
    bool IsCoefFromModule() override { return bool{}; }
    int GetCalibrateType(int, int, int) override { return int{}; }
    bool GetBlendlineEnable() override { return bool{}; }
    bool GetLowBrightCaliEnable() override { return bool{}; }
    bool GetAdvBlendlineFirstRcvPosition(int&, int&, int&) override { return bool{}; }
    bool GetRcvCalibrationEnable(int, int, int) override { return bool{}; }
    bool IsSupportBlendline(int, int, int) override { return bool{}; }
    bool IsRcvSupportGamut(int, int, int) override { return bool{}; }
    bool IsReceiverOver(int, bool, bool) override { return bool{}; }
    bool IsModuleExist(int, int, int) override { return bool{}; }
    bool FindValidModule(int, int) override { return bool{}; }
    bool IsHasRcvData() override { return bool{}; }
    void SetDetectStop() override {}
    uint32_t ClearRcvCableError(int, int, int) override { return uint32_t{}; }
    bool EepromSortEnable(int, int, bool, QWidget*) override { return bool{}; }
    bool EepromSortRelease() override { return bool{}; }
    bool EepromDemarcateEnable(int, int, int, bool) override { return bool{}; }
    bool EepromDemarcateRelease(bool, int, int) override { return bool{}; }
    uint32_t ReadbackConnection(int, int, IAskRet*) override { return uint32_t{}; }
    void RealConnectionOpen(int) override {}
    bool RealConnectionEnable(bool) override { return bool{}; }
    uint32_t SetSingleRcvLedLightTurnOn(int, int, int, bool) override { return uint32_t{}; }
    uint32_t SetRcvCoefSource(int, int, int, bool, bool, ICustomProgressbar*) override {
        return uint32_t{};
    }
    void SetBlendlineEnable(bool) override {}
    uint32_t SetSingleRcvCaliEnable(int, int, int, bool, unsigned char*) override {
        return uint32_t{};
    }
    uint32_t RcvSingleSetCorrectRelease() override { return uint32_t{}; }
    uint32_t RcvSingleGetBlendlineEnable(int, int, int) override { return uint32_t{}; }
    uint32_t SetSingleRcvBlendlineEnable(int, int, int, bool) override { return uint32_t{}; }
    uint32_t GetRcvSingleLowBrightCaliEnable(int, int, int) override { return uint32_t{}; }
    uint32_t SetSingleRcvLowBrightEnable(int, int, int, bool) override { return uint32_t{}; }
    uint32_t SavePortConnection(int, int, ICustomProgressbar*, bool) override { return uint32_t{}; }
    uint32_t SaveRotateConnection(int, int) override { return uint32_t{}; }
    void DeleteAllRcvInfo() override {}
    void RemoveAllRcv() override {}
    uint32_t ReadRcvParamToFile(int, int, unsigned short, QString) override { return uint32_t{}; }
    SHwCabinetInfo GetCabinetInfo(QString) override { return SHwCabinetInfo{}; }
    uint32_t SaveBasicParamToRcv(QString, float, ICustomProgressbar*, int, int, int*,
                                 int) override {
        return uint32_t{};
    }
    uint32_t IsCustomGamma(QString, bool*) override { return uint32_t{}; }
    uint32_t SetRcvParamGammaToFile(QString, float) override { return uint32_t{}; }
    uint32_t GetRcvParamGammaFromFile(QString, float*) override { return uint32_t{}; }
    bool IsRcvsInCabinet(QString) override { return bool{}; }
    uint32_t MakeRcvsInCabinetBpFile(QString, SHwRcvInCabinetInfo&) override { return uint32_t{}; }
    uint32_t GetRcvsInCabinetBpFile(QString, SHwRcvInCabinetInfo&) override { return uint32_t{}; }
    uint32_t GetTileSizeFromRcvParamFile(QString, int&, int&) override { return uint32_t{}; }
    uint32_t Get8bitGammaTable(QString, unsigned char*) override { return uint32_t{}; }
    uint32_t IsUseSeparateGamma(QString, bool*) override { return uint32_t{}; }
    uint32_t GetGammaControl(QString, int, unsigned char*, float*, float*) override {
        return uint32_t{};
    }
    uint32_t GetMaxGammaTableValue(QString, unsigned int*) override { return uint32_t{}; }
    uint32_t GetGrayLevel(QString, int*) override { return uint32_t{}; }
    uint32_t IsSupportNormalScanMethod(QString, bool*) override { return uint32_t{}; }
    uint32_t IsNormalScanMethod(QString, bool*) override { return uint32_t{}; }
    uint32_t GetShowGrayLevel(QString, int*, int) override { return uint32_t{}; }
    uint32_t SaveGammaInfoToFile(QString, QString, SHwRcvParamGammaInfo&) override {
        return uint32_t{};
    }
};
