// Which progress record each long receiver operation runs under: a call
// while its own record runs is refused as busy and leaves the record alone.
// A wrong record number shows as a call that runs (or refuses the wrong
// neighbour) instead.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeviceManager.h"
#include "HwRcvCaliParam.h"
#include "HwRcvSendParam.h"
#include "HwReceiverInfo.h"
#include "HwReceiverModule.h"
#include "HwReceiverParamDefine.h"
#include "HwReceiverUpgrade.h"
#include "ProgressWatcher.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

// One row of the table: a label for failure messages, the record the operation is expected to run
// under, and a call that makes the operation with a fresh parameter block. The test starts the
// record and then makes the call, so a row is right only if both name the same operation.
struct SRecordCase {
    const char* operation;
    EnThreadFuncType record;
    std::function<uint64_t(CReceiverOP&, SProgressWatcherEx2*)> call;
};

// Callers must name R, since it cannot be deduced from a lambda passed as a std::function. R needs
// a pWatcher member that takes this pointer type.
template <class R>
uint64_t WithWatcher(SProgressWatcherEx2* w, const std::function<uint64_t(R&)>& f) {
    // The braces matter: without them, plain fields that have no initializer of their own would
    // hold indeterminate values when the operation looks at them.
    R r{};
    r.pWatcher = w;
    // The block lives on this stack frame, so it is valid only until f returns. The lambdas passed
    // in capture by reference for the same reason: they run here and are not kept.
    return f(r);
}

std::vector<SRecordCase> Cases() {
    // The arrays the calls name; never read while the call is refused.
    static int s_ports[1], s_rcvs[1];
    // Static storage lets the lambdas below use these arrays without capturing them, and keeps the
    // addresses valid after Cases has returned, which is when the calls are made.
    static uint16_t s_modules[1];
    using W = SProgressWatcherEx2*;
    using Op = CReceiverOP&;
    // Thirty operations share thirteen records. Those under one record exclude each other: a
    // running SaveCaliCoefToRcv, for example, refuses the four other enTfSaveCaliCoef rows too. A
    // new row also needs the size check in the test raised.
    return {
        {"QuickDetectReceivers", enTfQuickDetectRcv,
         [](Op o, W w) {
             return WithWatcher<SQuickDetectRcvsParam>(
                 w, [&](SQuickDetectRcvsParam& p) { return o.QuickDetectReceivers(0, 0, p); });
         }},
        {"QuickDetectModuleMonitorInfos", enTfModuleMonitorDetect,
         [](Op o, W w) {
             return WithWatcher<SQuickDetectModuleMonitorParam>(
                 w, [&](SQuickDetectModuleMonitorParam& p) {
                     return o.QuickDetectModuleMonitorInfos(0, 0, 0, p);
                 });
         }},
        {"DetectModuleStateInfos", enTfModuleStateDetect,
         [](Op o, W w) {
             return WithWatcher<SDetectModuleStateParam>(
                 w, [&](SDetectModuleStateParam& p) { return o.DetectModuleStateInfos(0, 0, p); });
         }},
        {"SendOrSaveLayout", enTfLayout,
         [](Op o, W w) {
             return WithWatcher<SSetLayoutParam>(
                 w, [&](SSetLayoutParam& p) { return o.SendOrSaveLayout(p); });
         }},
        {"SendOrSaveBasicParam", enTfBasicParam,
         [](Op o, W w) {
             return WithWatcher<SSendSaveBasicParam>(w, [&](SSendSaveBasicParam& p) {
                 // The only row that sets a field besides the watcher. The refusal is therefore
                 // checked here with bThread on, and nothing is shown about the call with it off.
                 p.bThread = true;
                 return o.SendOrSaveBasicParam(0, 0, s_rcvs, 1, p);
             });
         }},
        {"RestoreFactoryParam", enTfBasicParam,
         [](Op o, W w) {
             // Restoring shares the record of SendOrSaveBasicParam, so neither may start while the
             // other runs.
             return WithWatcher<SRestoreFactoryParam>(w, [&](SRestoreFactoryParam& p) {
                 return o.RestoreFactoryParam(0, 0, s_rcvs, 1, p);
             });
         }},
        {"SendSeamCoefData", enTfSeamCoef,
         [](Op o, W w) {
             return WithWatcher<SSeamCoefFloatData>(
                 w, [&](SSeamCoefFloatData& p) { return o.SendSeamCoefData(0, 0, 0, p); });
         }},
        {"SendModuleLabel", enTfModuleLabel,
         [](Op o, W w) {
             // The null pointer is deliberate input: RC_BUSY is still expected, so the busy check
             // has to come before any complaint about the arguments.
             return WithWatcher<SModuleLableOPParam>(
                 w, [&](SModuleLableOPParam& p) { return o.SendModuleLabel(nullptr, 0, p); });
         }},
        {"ClearModuleLabel", enTfModuleLabel,
         [](Op o, W w) {
             return WithWatcher<SModuleLableOPParam>(
                 w, [&](SModuleLableOPParam& p) { return o.ClearModuleLabel(nullptr, 0, p); });
         }},
        {"SaveCaliCoefToRcv", enTfSaveCaliCoef,
         [](Op o, W w) {
             return WithWatcher<SSendOrSaveCaliCoefParam>(w, [&](SSendOrSaveCaliCoefParam& p) {
                 // The 1 matches the single element of the static arrays; a larger count would
                 // need larger arrays.
                 return o.SaveCaliCoefToRcv(s_ports, s_rcvs, 1, p);
             });
         }},
        {"SaveCaliFCCLToRcv", enTfSaveCaliCoef,
         [](Op o, W w) {
             return WithWatcher<SSendOrSaveCaliCoefParam>(w, [&](SSendOrSaveCaliCoefParam& p) {
                 return o.SaveCaliFCCLToRcv(s_ports, s_rcvs, 1, p);
             });
         }},
        {"SaveCaliCoefToModule", enTfSaveCaliCoef,
         [](Op o, W w) {
             return WithWatcher<SSendOrSaveCaliCoefParam>(w, [&](SSendOrSaveCaliCoefParam& p) {
                 return o.SaveCaliCoefToModule(s_ports, s_rcvs, s_modules, 1, p);
             });
         }},
        {"SaveCaliFCCLToModule", enTfSaveCaliCoef,
         [](Op o, W w) {
             return WithWatcher<SSendOrSaveCaliCoefParam>(w, [&](SSendOrSaveCaliCoefParam& p) {
                 return o.SaveCaliFCCLToModule(s_ports, s_rcvs, s_modules, 1, p);
             });
         }},
        {"RestoreFactoryCalibrationCoef", enTfSaveCaliCoef,
         [](Op o, W w) {
             // This restore belongs with the calibration saves, not with RestoreFactoryParam,
             // which runs under enTfBasicParam.
             return WithWatcher<SRestoreFactoryCalibrationCoef>(
                 w, [&](SRestoreFactoryCalibrationCoef& p) {
                     return o.RestoreFactoryCalibrationCoef(0, 0, 0, p);
                 });
         }},
        {"SaveRcvFCCLtoFlash", enTfRcvFCCLToFlash,
         [](Op o, W w) {
             // Unlike SaveCaliFCCLToRcv, which is under enTfSaveCaliCoef, this save has a record
             // to itself.
             return WithWatcher<SRcvFCCLParam>(
                 w, [&](SRcvFCCLParam& p) { return o.SaveRcvFCCLtoFlash(0, 0, 0, p); });
         }},
        {"ReadbackCaliCoefFromRcv", enTfReadbackCaliCoef,
         [](Op o, W w) {
             // The four readbacks have a record apart from the saves of the same data, so a row
             // expecting enTfSaveCaliCoef here would see the call run instead of being refused.
             return WithWatcher<SReadCaliCoefParam>(w, [&](SReadCaliCoefParam& p) {
                 return o.ReadbackCaliCoefFromRcv(s_ports, s_rcvs, 1, p);
             });
         }},
        {"ReadbackCaliFCCLFromRcv", enTfReadbackCaliCoef,
         [](Op o, W w) {
             return WithWatcher<SReadCaliCoefParam>(w, [&](SReadCaliCoefParam& p) {
                 return o.ReadbackCaliFCCLFromRcv(s_ports, s_rcvs, 1, p);
             });
         }},
        {"ReadbackCaliCoefFromModule", enTfReadbackCaliCoef,
         [](Op o, W w) {
             return WithWatcher<SReadCaliCoefParam>(w, [&](SReadCaliCoefParam& p) {
                 return o.ReadbackCaliCoefFromModule(s_ports, s_rcvs, s_modules, 1, p);
             });
         }},
        {"ReadbackCaliFCCLFromModule", enTfReadbackCaliCoef,
         [](Op o, W w) {
             return WithWatcher<SReadCaliCoefParam>(w, [&](SReadCaliCoefParam& p) {
                 return o.ReadbackCaliFCCLFromModule(s_ports, s_rcvs, s_modules, 1, p);
             });
         }},
        {"ReadPixelDetectInfo", enTfPixelDetect,
         [](Op o, W w) {
             return WithWatcher<SPixelDetectInfoParam>(
                 w, [&](SPixelDetectInfoParam& p) { return o.ReadPixelDetectInfo(0, 0, 0, p); });
         }},
        {"SavePictureToReceiver", enTfPicture,
         [](Op o, W w) {
             // The three picture rows take three different parameter types but share one record,
             // so the type says nothing about which record applies.
             return WithWatcher<SPictureSaveParamEx>(
                 w, [&](SPictureSaveParamEx& p) { return o.SavePictureToReceiver(0, 0, 0, p); });
         }},
        {"ShowPictureToScreen", enTfPicture,
         [](Op o, W w) {
             return WithWatcher<SPreviewPictureParam>(
                 w, [&](SPreviewPictureParam& p) { return o.ShowPictureToScreen(0, 0, 0, p); });
         }},
        {"SavePictureDataToOneRcv", enTfPicture,
         [](Op o, W w) {
             return WithWatcher<SPictureSaveParam>(
                 w, [&](SPictureSaveParam& p) { return o.SavePictureDataToOneRcv(0, 0, 0, p); });
         }},
        {"QuickUpgradeRcv", enTfUpgrade,
         [](Op o, W w) {
             return WithWatcher<SQuickUpgradeRcvParam>(
                 w, [&](SQuickUpgradeRcvParam& p) { return o.QuickUpgradeRcv(0, 0, 0, p); });
         }},
        {"SlowUpgradeRcv", enTfUpgrade,
         [](Op o, W w) {
             return WithWatcher<SSlowUpgradeRcvParam>(
                 w, [&](SSlowUpgradeRcvParam& p) { return o.SlowUpgradeRcv(0, 0, 0, p); });
         }},
        {"QuickReadRcvProgram", enTfUpgrade,
         [](Op o, W w) {
             // A read, yet it is under the upgrade record, so it is refused while an upgrade runs.
             return WithWatcher<SQuickReadRcvUpgradeProgramParam>(
                 w, [&](SQuickReadRcvUpgradeProgramParam& p) {
                     return o.QuickReadRcvProgram(0, 0, 0, p);
                 });
         }},
        {"UpgradeModule", enTfUpgrade,
         [](Op o, W w) {
             return WithWatcher<SUpgradeModuleProgramParam>(w, [&](SUpgradeModuleProgramParam& p) {
                 return o.UpgradeModule(0, 0, 0, 0, 0, p);
             });
         }},
        {"WriteFontToRcv", enTfUpgrade,
         [](Op o, W w) {
             // The font and logo writes also count as upgrades here.
             return WithWatcher<SWriteFontToRcvParam>(
                 w, [&](SWriteFontToRcvParam& p) { return o.WriteFontToRcv(0, 0, 0, p); });
         }},
        {"WriteFontOrLogoToRcvLcd", enTfUpgrade,
         [](Op o, W w) {
             return WithWatcher<SWriteFontOrLogoToRcvLcdParam>(
                 w, [&](SWriteFontOrLogoToRcvLcdParam& p) {
                     return o.WriteFontOrLogoToRcvLcd(0, 0, 0, p);
                 });
         }},
        {"UpgradeOtherRcvFirmware", enTfUpgrade,
         [](Op o, W w) {
             return WithWatcher<SOtherRcvFirmwareUpgradeParam>(
                 w, [&](SOtherRcvFirmwareUpgradeParam& p) {
                     return o.UpgradeOtherRcvFirmware(0, 0, 0, p);
                 });
         }},
    };
}

}  // namespace

// Every row of the long-operation table: busy while its own record runs,
// the record untouched (not restarted, no result stored).
TEST(LongOperationRecords, EachOperationIsRefusedWhileItsOwnRecordRuns) {
    // The operation object below is given no manager, so the test depends on it consulting the
    // records of this same shared instance.
    CDeviceManager* m = CDeviceManager::getInstance();
    // No link: an operation that wrongly runs fails or finishes its record.
    CReceiverOP op(nullptr, nullptr, nullptr);
    SProgressWatcherEx2 watcher;
    const std::vector<SRecordCase> cases = Cases();
    // Guards against a row being dropped unnoticed. As an EXPECT it lets the remaining rows run
    // even when the count is off.
    EXPECT_EQ(cases.size(), 30u);
    for (const SRecordCase& c : cases) {
        SCOPED_TRACE(c.operation);
        m->SetCurrentProgressStart(c.record);
        // A marker between start and end, exactly representable as a float: a call that restarted
        // or advanced the record would be expected to move it.
        m->SetCurrentProgressValue(c.record, 0.25f);
        EXPECT_EQ(c.call(op, &watcher), RC_BUSY);
        EXPECT_FALSE(m->GetCurrentProgressbFinish(c.record));
        EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(c.record), 0.25f);
        // 1 is what a started record holds before a result is stored; a refused call must not put
        // its own RC_BUSY there.
        EXPECT_EQ(m->GetCurrentProgressOpRet(c.record), 1u);
        // Ends the record by hand, since the refused call does not. Left running, it would fail
        // the sweep below.
        m->SetCurrentProgressbFinish(c.record, true);
        // Looks at every record, not just this row's, to catch a call that started a neighbour and
        // left it running. It also means a record still running from before this test fails here
        // on each row.
        for (int r = 0; r < enTfCount; ++r)
            EXPECT_TRUE(m->GetCurrentProgressbFinish(EnThreadFuncType(r))) << "record " << r;
    }
}
