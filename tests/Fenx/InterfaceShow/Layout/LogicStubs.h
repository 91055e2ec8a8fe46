/*
 * Supplies do-nothing sender and receiver logic, so a layout test can run without hardware.
 * Questions get a zero, false or empty value and commands have no effect, so no state is kept
 * between calls and their order does not matter. A fake derives from a stub, overrides the calls
 * its case depends on and inherits the rest. Results that travel through pointer or reference
 * parameters are not written, so callers see the values they passed in.
 */
#pragma once
// Logic interfaces that answer every call with nothing: the fakes of the
// layout tests derive from these and override what a case needs.
#include "IFeedstageLogic.h"
#include "NullSenderLogic.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ReceiverLogicDefine.h"
#include "SenderLogicDefine.h"

namespace layouttest {

// The sender logic stub is the null sender logic the page and dialog tests
// share.
using CSenderLogicStub = CNullSenderLogic;

// Has to override each pure virtual of IReceiverLogic, or fakes that do not fill the gap
// themselves could not be created. The override keyword turns a changed signature in the interface
// into a compile error here. Returning {} gives the zero value of whatever the return type is: 0,
// false, an empty QString or a null QRect.
class CReceiverLogicStub : public IReceiverLogic {
public:
    // Virtual, so deleting a fake through a pointer to this class also runs the fake's own
    // destructor.
    virtual ~CReceiverLogicStub() = default;
    uint32_t DetectPortReceiver(int, int, ICustomProgressbar*) override { return {}; }
    uint32_t DetectModule(int, int, ICustomProgressbar*) override { return {}; }
    bool CopyRcvDataFromHw() override { return {}; }
    void ClearInvalidRcvInfo() override {}
    void RemovePortRcvs(int, int) override {}
    void DemoAddReceiverInfo(int, int, QRect) override {}
    void DemoSetReceiverData() override {}
    void CopyDataToMonitor(int, SDetectReceiverData&, bool) override {}
    bool IsDetecting() override { return {}; }
    // Reports no receivers. A case that needs some has to override this together with the queries
    // that describe them, since those answer independently of the count.
    int GetRcvCount(int, int) override { return {}; }
    // Returns false and leaves both arrays as they were, so a caller may read them only if it
    // filled them beforehand.
    bool GetRcvInfoArray(int, int*, int*, int) override { return {}; }
    bool IsRcvExist(int, int, int) override { return {}; }
    int GetRcvFromScIndex(int) override { return {}; }
    int GetRcvFromPortIndex(int) override { return {}; }
    int GetRcvFromPortRcvIndex(int) override { return {}; }
    QRect GetRcvControlArea(int, int, int) override { return {}; }
    bool IsRcvCableOK(int, int, int, QString&) override { return {}; }
    QString GetRcvTypeString(int, int, int) override { return {}; }
    bool IsRcvTemperatureValid(int, int, int) override { return {}; }
    float GetRcvTemperature(int, int, int) override { return {}; }
    uint32_t GetRunningTime(int, int, int) override { return {}; }
    int GetEndPortIndexWithRcv(int) override { return {}; }
    // The two overloads share a name: a fake that overrides one hides the other for calls made
    // through the fake's own type. Calls through IReceiverLogic still reach both.
    bool GetRcvPosition(int, int&, int&, int&) override { return {}; }
    bool GetRcvPosition(int, int, int, int&, int&, int&) override { return {}; }
    uint32_t GetRcvCoefSource(int, int, int) override { return {}; }
    bool IsCoefFromModule() override { return {}; }
    int GetCalibrateType(int, int, int) override { return {}; }
    bool GetBlendlineEnable() override { return {}; }
    bool GetLowBrightCaliEnable() override { return {}; }
    bool GetAdvBlendlineFirstRcvPosition(int&, int&, int&) override { return {}; }
    bool GetRcvCalibrationEnable(int, int, int) override { return {}; }
    bool IsSupportBlendline(int, int, int) override { return {}; }
    bool IsRcvSupportGamut(int, int, int) override { return {}; }
    bool IsReceiverOver(int, bool, bool) override { return {}; }
    bool IsModuleExist(int, int, int) override { return {}; }
    bool FindValidModule(int, int) override { return {}; }
    bool IsHasRcvData() override { return {}; }
    void SetDetectStop() override {}
    uint32_t ClearRcvCableError(int, int, int) override { return {}; }
    bool EepromSortEnable(int, int, bool, QWidget*) override { return {}; }
    bool EepromSortRelease() override { return {}; }
    bool EepromDemarcateEnable(int, int, int, bool) override { return {}; }
    // Keeps no record of the call. A test that checks for a release, as the layout tree tests do,
    // needs a fake that overrides this and notes the arguments.
    bool EepromDemarcateRelease(bool, int, int) override { return {}; }
    // The IAskRet object is not called back, so code that waits for its answer gets none from this
    // stub.
    uint32_t ReadbackConnection(int, int, IAskRet*) override { return {}; }
    void RealConnectionOpen(int) override {}
    bool RealConnectionEnable(bool) override { return {}; }
    uint32_t SetSingleRcvLedLightTurnOn(int, int, int, bool) override { return {}; }
    uint32_t SetRcvCoefSource(int, int, int, bool, bool, ICustomProgressbar*) override {
        return {};
    }
    void SetBlendlineEnable(bool) override {}
    uint32_t SetSingleRcvCaliEnable(int, int, int, bool, unsigned char*) override { return {}; }
    uint32_t RcvSingleSetCorrectRelease() override { return {}; }
    uint32_t RcvSingleGetBlendlineEnable(int, int, int) override { return {}; }
    uint32_t SetSingleRcvBlendlineEnable(int, int, int, bool) override { return {}; }
    uint32_t GetRcvSingleLowBrightCaliEnable(int, int, int) override { return {}; }
    uint32_t SetSingleRcvLowBrightEnable(int, int, int, bool) override { return {}; }
    uint32_t SavePortConnection(int, int, ICustomProgressbar*, bool) override { return {}; }
    uint32_t SaveRotateConnection(int, int) override { return {}; }
    void DeleteAllRcvInfo() override {}
    void RemoveAllRcv() override {}
    uint32_t ReadRcvParamToFile(int, int, unsigned short, QString) override { return {}; }
    // The braces value-initialise the structure, so members without a constructor or default of
    // their own are zero and not left undefined.
    SHwCabinetInfo GetCabinetInfo(QString) override { return {}; }
    uint32_t SaveBasicParamToRcv(QString, float, ICustomProgressbar*, int, int, int*,
                                 int) override {
        return {};
    }
    uint32_t IsCustomGamma(QString, bool*) override { return {}; }
    uint32_t SetRcvParamGammaToFile(QString, float) override { return {}; }
    // The float behind the pointer is not written although a value is returned. A test that reads
    // the gamma must set it first or override this.
    uint32_t GetRcvParamGammaFromFile(QString, float*) override { return {}; }
    bool IsRcvsInCabinet(QString) override { return {}; }
    uint32_t MakeRcvsInCabinetBpFile(QString, SHwRcvInCabinetInfo&) override { return {}; }
    uint32_t GetRcvsInCabinetBpFile(QString, SHwRcvInCabinetInfo&) override { return {}; }
    uint32_t GetTileSizeFromRcvParamFile(QString, int&, int&) override { return {}; }
    uint32_t Get8bitGammaTable(QString, unsigned char*) override { return {}; }
    uint32_t IsUseSeparateGamma(QString, bool*) override { return {}; }
    uint32_t GetGammaControl(QString, int, unsigned char*, float*, float*) override { return {}; }
    uint32_t GetMaxGammaTableValue(QString, unsigned int*) override { return {}; }
    uint32_t GetGrayLevel(QString, int*) override { return {}; }
    uint32_t IsSupportNormalScanMethod(QString, bool*) override { return {}; }
    uint32_t IsNormalScanMethod(QString, bool*) override { return {}; }
    uint32_t GetShowGrayLevel(QString, int*, int) override { return {}; }
    uint32_t SaveGammaInfoToFile(QString, QString, SHwRcvParamGammaInfo&) override { return {}; }
};

}  // namespace layouttest
