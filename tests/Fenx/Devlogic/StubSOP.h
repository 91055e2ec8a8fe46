/*
 * Implements the IProcessorSOP interface with bodies that return a value-initialised uint32_t,
 * which is 0. There is no state and no method calls another, so requests may come in any order and
 * leave no trace. Arguments are neither read nor written. A derived class therefore has to record
 * for itself whatever a test wants to check.
 */
#pragma once
// An S-family processor view whose every request succeeds and sends nothing;
// tests override the requests they watch.
#include "IDeviceObjects.h"
#include "ProcessorSDefine.h"

namespace devlogictest {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Each method is an override, so a changed signature in the interface stops the build here instead
// of leaving a stray method behind. A new pure virtual in the interface needs a body here too, or
// the stub can no longer be instantiated.
struct CStubSOP : IProcessorSOP {
    // Reports success without filling in any processor records; a test that expects detection
    // results has to supply them itself.
    uint32_t DetectAllProcessor(SSDetectPrcParam& param) override { return {}; }
    uint32_t DetectOneProcessor(unsigned int id) override { return {}; }
    uint32_t SetRealtimeBrightColorTemp(unsigned int id,
                                        SSRealtimeBrightColorTemp& param) override {
        return {};
    }
    uint32_t SetScreenShowOnOrOff(unsigned int id, SSScreenShowOnOrOff& param) override {
        return {};
    }
    uint32_t SetBanAllPortOutput(unsigned int id, SSBanAllPortOutput& param) override { return {}; }
    uint32_t SetScreenLocked(unsigned int id, SSScreenLocked& param) override { return {}; }
    // In the methods that take ids and count the array is never touched, so a null pointer or a
    // count of 0 also returns 0.
    uint32_t SetInputNumber(unsigned int* ids, int count, SSInputNumber& param) override {
        return {};
    }
    uint32_t SetEnableZeroDelay(unsigned int* ids, int count, SSEnableZeroDelay& param) override {
        return {};
    }
    uint32_t SetMTUType(unsigned int* ids, int count, SSMTUType& param) override { return {}; }
    uint32_t SetName(unsigned int id, SSPrcName& param) override { return {}; }
    uint32_t SetEnableBetterGray(unsigned int* ids, int count, SSEnableBetterGray& param) override {
        return {};
    }
    uint32_t SetDMXParam(unsigned int* ids, int count, SSDMXParam& param) override { return {}; }
    uint32_t SetSyncSource(unsigned int* ids, int count, SSSyncSourceParam& param) override {
        return {};
    }
    uint32_t SetPortBackupFlags(unsigned int* ids, int count, SSPortBackupFlags& param) override {
        return {};
    }
    uint32_t SetEnableFiberOrNet(unsigned int* ids, int count, SSEnableFiberOrNet& param) override {
        return {};
    }
    uint32_t SetIPAddr(unsigned int* ids, int count, SSIPAddrParam& param) override { return {}; }
    uint32_t SetLayoutFromProcessor(unsigned int id, SSLayoutFromPrcParam& param) override {
        return {};
    }
    uint32_t SetBrightness(unsigned int* ids, int count, SSBrightness& param) override {
        return {};
    }
    uint32_t SetColorTemperature(unsigned int* ids, int count, SSColorTemperature& param) override {
        return {};
    }
    uint32_t SetEnablePeriodBrightAdj(unsigned int* ids, int count,
                                      SSPeriodBrightAdjEnable& param) override {
        return {};
    }
    uint32_t SetPictureAdjust(unsigned int* ids, int count, SSPictureAdjust& param) override {
        return {};
    }
    // Returns 0 with nothing stored, so a test can't tell from the result whether a save was asked
    // for.
    uint32_t SaveSettings(unsigned int* ids, int count) override { return {}; }
    uint32_t ResetFactory(unsigned int id, SResetFactory& param) override { return {}; }
    uint32_t SetRTCBeginTime(unsigned int id, SSSetDateTimeParam& param) override { return {}; }
    uint32_t SetTestMode(unsigned int id, SSTestModeParam& param) override { return {}; }
    uint32_t SetCameraCorrect(unsigned int id, SSCameraCorrectParam& param) override { return {}; }
    uint32_t SetSeamColorEnable(unsigned int id, SSSeamColorEnable& param) override { return {}; }
    uint32_t SetSeamCrosshairsCoordinate(unsigned int id,
                                         SSSeamCrosshairsCoordinate& param) override {
        return {};
    }
    uint32_t SetPrcPortArea(unsigned int id, SSPortArea& param) override { return {}; }
    uint32_t SetPeriodBrightTable(unsigned int id, SSPeriodBrightTable& param) override {
        return {};
    }
    // The table is left exactly as the caller passed it, although the result is 0. Code that reads
    // the table afterwards sees its own earlier values unless a test overrides this.
    uint32_t GetPeriodBrightTable(unsigned int id, SSPeriodBrightTable& param) override {
        return {};
    }
    uint32_t SendEDIDParam(unsigned int id, SSEDIDParam& param) override { return {}; }
    uint32_t SendPrcBasicParam(unsigned int id, SSPrcBasicParam& param) override { return {}; }
    // The ByFlashOp methods do not forward to their plain counterparts. Overriding
    // SetLayoutFromProcessor alone does not catch a call made here; a test that watches both ways
    // has to override both.
    uint32_t SetLayoutFromProcessorByFlashOp(unsigned int id,
                                             SSLayoutFromPrcParam& param) override {
        return {};
    }
    uint32_t SetPrcPortAreaByFlashOp(unsigned int id, SSPortArea& param) override { return {}; }
    uint32_t ResetFactoryByFlashOp(unsigned int id, SResetFactory& param) override { return {}; }
    uint32_t SaveSettingsByFlashOp(unsigned int* ids, int count) override { return {}; }
};
#pragma GCC diagnostic pop

}  // namespace devlogictest
