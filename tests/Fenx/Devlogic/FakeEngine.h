/*
 * Answers the engine's interfaces from plain public fields: a test fills them before the call and
 * reads the counters and recorded arguments after it. Control starts at CFakeDeviceManager, which
 * picks one of its sets by index or GUID. The set leads to its info side, where prcClass decides
 * which of the S, Z and V views is handed out, and to its operation side, where detections are
 * recorded. Views and built-in operations live inside their set, so pointers to them last as long
 * as the manager keeps that set. Requests without a field to steer them return a fixed value.
 */
#pragma once
// A recording stand-in for the device engine: one current device set whose
// family views hand out records the test fills, a lock that counts how deep
// it is held, and a monitoring logic whose state the test chooses.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "IDeviceManager.h"
#include "IMonitorLogic.h"

namespace devlogictest {

// Lookups give pointers into records, so a caller can change a record in place, and growing or
// clearing the vector can leave earlier pointers dangling. Fill records before the code under test
// asks for one.
struct CFakeSView : IProcessorSInfo {
    std::vector<SSenderCardInfo> records;  // by position
    SSenderCardInfo* GetSenderSInfoByIndex(int i) override {
        // A negative or too large position gives null instead of an out-of-range read: with two
        // records, 0 and 1 answer and 2 gives null.
        return i >= 0 && i < int(records.size()) ? &records[size_t(i)] : nullptr;
    }
    SSenderCardInfo* GetSenderSInfoByID(unsigned int id) override {
        // Scans by position, so of two records with the same ID the first is found.
        for (auto& r : records)
            if (r.senderID == id) return &r;
        return nullptr;
    }
    // The view counts its own records, while the count in CFakeProcessorInfo is a separate number
    // the test sets, so the two can be made to disagree.
    int GetProcessorCount() override { return int(records.size()); }
    bool GetSenderTypeName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeVersionDesp(unsigned int, char*, int&) override { return false; }
    bool IsEnableBetterGray(unsigned int) override { return false; }
    int GetRealTimeBright(unsigned int) override { return 0; }
    float GetBrightness(unsigned int) override { return 0.0f; }
    bool IsColorTempEnabled(unsigned int) override { return false; }
    int GetColorTempture(unsigned int) override { return 0; }
    SSenderTypeVersion GetSenderTypeVersion(unsigned int) override { return {}; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    SPortArea GetPortArea(unsigned int, int) override { return {}; }
    bool IsScreenLocked(unsigned int) override { return false; }
    // Keyed by sender ID, unlike the set in the Z view. The S view does not read it itself;
    // CFakeProcessorInfo::IsPortConnectRcvsByID does.
    std::set<std::pair<unsigned int, int>> connected;  // (sender ID, port)
};

// Follows the same lookup rules as the S view, but its links are kept by position and the view
// answers questions about them itself. Reordering records without moving the entries of connected
// attaches the ports to other senders.
struct CFakeZView : IProcessorZInfo {
    std::vector<SNewSenderCardInfo> records;
    std::set<std::pair<int, int>> connected;  // (position, port)
    SNewSenderCardInfo* GetSenderZInfoByIndex(int i) override {
        return i >= 0 && i < int(records.size()) ? &records[size_t(i)] : nullptr;
    }
    SNewSenderCardInfo* GetSenderZInfoByID(unsigned int id) override {
        for (auto& r : records)
            if (r.senderID == id) return &r;
        return nullptr;
    }
    int GetProcessorCount() override { return int(records.size()); }
    // Fixed at 0 even when the records carry a portCount; the filled value is reached through
    // CFakeProcessorInfo::GetPortCountByID.
    int GetPortCountByIndex(int) override { return 0; }
    // The pair is looked up as it stands, without checking the position against records, so an
    // entry for a position that has no record still answers true.
    bool IsPortConnectRcvsByIndex(int i, int port) override {
        return connected.count({i, port}) != 0;
    }
    // Turns the ID into a position and then looks for the pair. With IDs 10 and 20 in records and
    // (1, 0) in connected, ID 20 port 0 gives true and ID 10 port 0 gives false. With a repeated
    // ID the first record decides, even if a later one has the link.
    bool IsPortConnectRcvsByID(unsigned int id, int port) override {
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].senderID == id) return connected.count({int(i), port}) != 0;
        return false;
    }
    bool GetSenderName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeNameCString(unsigned int, uint8_t, char*, int&) override { return false; }
    bool GetSenderTypeVersionDesp(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeVersionDespNoSenderName(unsigned int, char*, int&) override { return false; }
    bool IsSupportDP(unsigned int) override { return false; }
    uint8_t GetRealTimeBright(unsigned int) override { return 0; }
    bool IsColorTempEnabled(unsigned int) override { return false; }
    int GetColorTempture(unsigned int) override { return 0; }
    int GetTestMode(unsigned int) override { return 0; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    SPortArea GetPortArea(unsigned int, int) override { return {}; }
    bool IsScreenLocked(unsigned int) override { return false; }
    bool IsEnableBetterGray(unsigned int) override { return false; }
};

// Unlike the S and Z views, this one writes a copy into the caller's structure, so later changes
// to records do not reach it. Setting real passes on the two copying lookups and the count; the
// other methods keep their fixed answers.
struct CFakeVView : IProcessorVInfo {
    std::vector<SProcessorVInfo> records;
    std::vector<int> parts;  // part argument of every copy asked for
    // The engine's own service, such as a loopback processor's, when given:
    // the copies and the count come from it.
    IProcessorVInfo* real = nullptr;
    // The part argument is recorded but does not narrow the copy: the whole record is written. A
    // position out of range returns before push_back and leaves info untouched, and a call passed
    // on to real is not recorded, so parts has one entry for each copy made from records.
    bool GetProcessVInfoByIndex(int i, SProcessorVInfo* info, int part) override {
        if (real) return real->GetProcessVInfoByIndex(i, info, part);
        if (i < 0 || i >= int(records.size())) return false;
        parts.push_back(part);
        *info = records[size_t(i)];
        return true;
    }
    bool GetProcessVInfoByID(unsigned int id, SProcessorVInfo* info, int part) override {
        if (real) return real->GetProcessVInfoByID(id, info, part);
        for (auto& r : records)
            if (r.processorID == id) {
                // Recorded on the match, so an unknown ID adds nothing to parts.
                parts.push_back(part);
                *info = r;
                return true;
            }
        return false;
    }
    // The pointer form gives null whatever the ID, so a caller gets V data through the two copying
    // forms above.
    SProcessorVInfo* GetProcessVInfoByID(unsigned int) override { return nullptr; }
    int GetProcessorCount() override {
        return real ? real->GetProcessorCount() : int(records.size());
    }
    uint8_t GetCurrentGroupIndex(unsigned int) override { return 0; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    int GetPortCountByIndex(int, bool) override { return 0; }
    bool IsPortConnectRcvsByIndex(int, int) override { return false; }
};

// Stands for the processors of one set. prcClass chooses the view that is handed out, and the
// getters of the other two give null. Records filled into a view of another class stay hidden:
// with prcClass at enSenderS, entries in z.records are not seen.
struct CFakeProcessorInfo : IProcessorInfo {
    // Set by the test and not derived from the records. GetProcessorCount returns it as it is, so
    // filling a view without setting count leaves a set that reports 0 processors.
    int count = 0;
    CFakeSView s;
    CFakeZView z;
    CFakeVView v;
    // False hides all three views while the class, the count and the per-ID lookups below still
    // answer.
    bool views = true;
    int prcClass = enSenderZ;
    IProcessorSInfo* GetProcessorSInfo() override {
        return views && prcClass == enSenderS ? &s : nullptr;
    }
    IProcessorZInfo* GetProcessorZInfo() override {
        return views && prcClass == enSenderZ ? &z : nullptr;
    }
    IProcessorVInfo* GetProcessorVInfo() override {
        return views && prcClass == enProcessorV ? &v : nullptr;
    }
    void DeleteAllProcessorInfo() override {}
    bool IsConnectedByIndex(int) override { return false; }
    bool IsConnectedByID(unsigned int) override { return false; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    int GetProcessorCount() override { return count; }
    int GetMaxPortCount() override { return 0; }
    int GetPortCountByIndex(int, bool) override { return 0; }
    // The port count of the record with that ID, as the engine keeps it.
    int GetPortCountByID(unsigned int id) override {
        // Reads the records of the chosen class directly, so it also works while views is false.
        // The first record with the ID gives the count; an unknown ID or another class falls
        // through to 0.
        if (prcClass == enSenderS)
            for (const SSenderCardInfo& r : s.records)
                if (r.senderID == id) return int(r.portCount);
        if (prcClass == enSenderZ)
            for (const SNewSenderCardInfo& r : z.records)
                if (r.senderID == id) return r.portCount;
        if (prcClass == enProcessorV)
            for (const SProcessorVInfo& r : v.records)
                if (r.processorID == id) return r.portCount;
        return 0;
    }
    bool IsPortConnectRcvsByIndex(int, int) override { return false; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    bool GetSenderTypeName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeVersionDesp(unsigned int, char*, int&) override { return false; }
    SPortArea GetPortArea(unsigned int, int) override { return {}; }
    bool GetPlayboxIsUSBConnected() override { return false; }
    // The text getters report failure and leave the caller's buffer untouched, so a caller must
    // not read it after false.
    bool GetPlayBoxSerial(char*, int) override { return false; }
    bool GetPlayBoxIPAddr(char*, int) override { return false; }
    bool GetPlayBoxType(char*, int) override { return false; }
    bool GetPlayBoxName(char*, int) override { return false; }
    bool GetPlayBoxVersion(char*, int) override { return false; }
    unsigned int GetPlayBoxVersion() override { return 0; }
    int GetPlayBoxPortCount() override { return 0; }
    // Both conversions give 0 whatever they are asked, so a position cannot be told from an ID
    // here. Lookups that have to tell senders apart go through the records.
    int GetIndexByID(unsigned int) override { return 0; }
    unsigned int GetIDByIndex(int) override { return 0; }
    // S ports report the ones the test names; Z ports ask the Z view.
    bool IsPortConnectRcvsByID(unsigned int id, int port) override {
        // The classes key their links differently: an S port is looked up by (ID, port) right
        // here, while a Z port goes through its view, which first turns the ID into a position. V
        // processors report no link.
        if (prcClass == enSenderS) return s.connected.count({id, port}) != 0;
        if (prcClass == enSenderZ) return z.IsPortConnectRcvsByID(id, port);
        return false;
    }
};

// prc points at the processor info of the owning set and is not owned. It has to be set before
// GetPrcClass, which reads through it; CFakeDeviceSet does so in its constructor.
struct CFakeDeviceInfo : IDeviceInfo {
    CFakeProcessorInfo* prc = nullptr;
    // Fixed, so a change to cnnt in the owning set shows in the set and in GetAllDeviceSetsInfo
    // but not here.
    EnPrcSetCnntType GetPrcSetCnntType() override { return enCnntUSB; }
    EnPrcClass GetPrcClass() override { return EnPrcClass(prc->prcClass); }
    EnPrcSubClass GetPrcSubClass() override { return enPrcSubNormal; }
    uint32_t GetPrcType() override { return 0; }
    bool IsPrcSimulate() override { return false; }
    IProcessorInfo* GetProcessorInfo() override { return prc; }
    IReceiverInfo* GetReceiverInfo() override { return nullptr; }
    IFuncCardInfo* GetFuncCardInfo() override { return nullptr; }
    IFiberSRInfo* GetFiberSRInfo() override { return nullptr; }
};

// Adds no overrides, so a call through it gets whatever IProcessorVOP itself does. It lets
// CFakeProcessorOP offer a face that is not null without any preparation by the test.
struct CFakeVOP : IProcessorVOP {};

// A Z operations face that answers every request with success and records
// the items of the single detections.
struct CRecordingZOP : IProcessorZOP {
    // Kept in call order with repeats, so a test can check which items were asked for, how often
    // and in what order.
    std::vector<std::pair<unsigned int, int>> items;  // (ID, item code)
    // Finished from the first question on, so a loop that waits for the end of an operation stops
    // at once.
    bool IsProgressFinished() override { return true; }
    uint32_t DetectAllProcessor(SZDetectPrcParam&) override { return 0; }
    // Notes the request and returns success without filling info, so the caller reads back what it
    // put in.
    uint32_t DetectOneProcessor(unsigned int id, SZDetectSpecialInfo& info) override {
        items.push_back({id, info.nSpecifyType});
        return 0;
    }
    // From here to the end of the struct a request returns 0 without looking at its IDs, count or
    // parameters and without recording them. A test that has to see one of them needs an override
    // that records it. The signatures follow IProcessorZOP, and the override keyword turns a
    // mismatch into a compile error.
    uint32_t FlashOperation(unsigned int, SZFlashOPParam&) override { return 0; }
    uint32_t SaveSettings(unsigned int*, int, SZSaveSettingsParam&) override { return 0; }
    uint32_t SetScreenShowOnOrOff(unsigned int*, int, SZScreenShowOnOrOff&) override { return 0; }
    uint32_t SetScreenLocked(unsigned int*, int, SZScreenLocked&) override { return 0; }
    uint32_t SetZeroDelayEnable(unsigned int*, int, SZZeroDelayEnable&) override { return 0; }
    uint32_t SetAllPortOutputEnable(unsigned int*, int, SZAllPortOutputEnable&) override {
        return 0;
    }
    uint32_t SetBetterGrayEnable(unsigned int*, int, SZBetterGrayEnable&) override { return 0; }
    uint32_t Set3DEnable(unsigned int*, int, SZ3DEnableParam&) override { return 0; }
    uint32_t SetFiberOrPortOutput(unsigned int*, int, SZFiberOrPortOutput&) override { return 0; }
    uint32_t SetPortOutputColorDepth(unsigned int*, int, SZPortOutputColorDepth&) override {
        return 0;
    }
    uint32_t SetHDRStatusMode(unsigned int*, int, SZHDRStatusMode&) override { return 0; }
    uint32_t SetColorSpaceMode(unsigned int*, int, SZColorSpaceMode&) override { return 0; }
    uint32_t SetCustomOutputColorSpace(unsigned int*, int, SZCustomOutputColorSpace&) override {
        return 0;
    }
    uint32_t SetScreenColorSpace(unsigned int*, int, SZScreenColorSpace&) override { return 0; }
    uint32_t SetScreenColorSpaceBright(unsigned int*, int, SZScreenColorSpaceBright&) override {
        return 0;
    }
    uint32_t SetBrightness(unsigned int*, int, SZBrightnessParam&) override { return 0; }
    uint32_t SetColorTemp(unsigned int*, int, SZColorTempParam&) override { return 0; }
    uint32_t SetAfterCaliScreenColorBright(unsigned int*, int,
                                           SZAfterCaliScreenColorBright&) override {
        return 0;
    }
    uint32_t SetRGBBrightness(unsigned int*, int, SZRGBBrightness&) override { return 0; }
    uint32_t SetOnePortArea(unsigned int*, int, SZOnePortAreaInfo&) override { return 0; }
    uint32_t SetAllPortAreas(unsigned int*, int, SZAllPortAreasInfo&) override { return 0; }
    uint32_t SetName(unsigned int*, int, SZPrcName&) override { return 0; }
    uint32_t SetSerialNumber(unsigned int*, int, SZSerialNumber&) override { return 0; }
    uint32_t SetEDIDParam(unsigned int*, int, SZEDIDParam&) override { return 0; }
    uint32_t SetEDIDWithExData(unsigned int*, int, SZEDIDWithExData&) override { return 0; }
    uint32_t ResetFactory(unsigned int*, int) override { return 0; }
    uint32_t SetTime(unsigned int*, int, SZTime&) override { return 0; }
    uint32_t SetTestMode(unsigned int*, int, SZTestModeParam&) override { return 0; }
    uint32_t SetLayerInputSignal(unsigned int*, int, SZLayerInputSignalParam&) override {
        return 0;
    }
    uint32_t SetLayerAlphaParam(unsigned int*, int, SZLayerAlphaParam&) override { return 0; }
    uint32_t SetLayerPostionSizeParam(unsigned int*, int, SZLayerPostionSizeParam&) override {
        return 0;
    }
    uint32_t SetLayerZoomAndSize(unsigned int*, int, SZLayerZoomAndSize&) override { return 0; }
    uint32_t SetVideoInputClipInfo(unsigned int*, int, SZVideoInputClipInfo&) override { return 0; }
    uint32_t SetVideoBalanceSetting(unsigned int*, int, SZVideoBalanceSetting&) override {
        return 0;
    }
    uint32_t SetVideoGrayscaleRange(unsigned int*, int, SZVideoGrayscaleRange&) override {
        return 0;
    }
    uint32_t SetLayerOriPostionSize(unsigned int*, int, SZLayerOriPostionSize&) override {
        return 0;
    }
    uint32_t SetVideoJointOffset(unsigned int*, int, SZVideoJointOffset&) override { return 0; }
    uint32_t SetArtnetParam(unsigned int*, int, SZArtnetParam&) override { return 0; }
    uint32_t SetIPAddr(unsigned int*, int, SZIPAddrParam&) override { return 0; }
    uint32_t Set3DOutputOrder(unsigned int*, int, SZ3DOutputOrder&) override { return 0; }
    uint32_t Set3DInputPosition(unsigned int*, int, SZ3DInputPosition&) override { return 0; }
    uint32_t Set3DRightInputSignal(unsigned int*, int, SZ3DRightInputSignal&) override { return 0; }
    uint32_t SetVerticalSyncFrequency(unsigned int*, int, SZVerticalSyncFrequency&) override {
        return 0;
    }
    uint32_t SetVerticalSyncTime(unsigned int*, int, SZVerticalSyncTime&) override { return 0; }
    uint32_t SetSeamColorEnable(unsigned int*, int, SZSeamColorEnable&) override { return 0; }
    uint32_t SetSeamCrosshairsCoordinate(unsigned int*, int, SZSeamCrosshairsCoordinate&) override {
        return 0;
    }
    uint32_t SetLayoutFromProcessor(unsigned int*, int, SZLayoutFromPrcParam&) override {
        return 0;
    }
    uint32_t SetComplexLayout(unsigned int*, int, SZComplexLayout&) override { return 0; }
    uint32_t SetSyncSignalSource(unsigned int*, int, SZSyncSignalSource&) override { return 0; }
    uint32_t SetFadingEnable(unsigned int*, int, SZFadingEnable&) override { return 0; }
    uint32_t SetFadingTime(unsigned int*, int, SZFadingTime&) override { return 0; }
    uint32_t SetBackgroundSizeParam(unsigned int*, int, SZBackgroundSizeParam&) override {
        return 0;
    }
    uint32_t SetPortBackupFlags(unsigned int*, int, SZPortBackupFlags&) override { return 0; }
    uint32_t SetCameraCorrect(unsigned int*, int, SZCameraCorrectParam&) override { return 0; }
    uint32_t SetCmdBatchFinished(unsigned int*, int) override { return 0; }
    uint32_t SetPictureAdjust(unsigned int*, int, SZPictureAdjust&) override { return 0; }
    uint32_t SetPortBrightInfo(unsigned int*, int, SZPortBrightParam&) override { return 0; }
    uint32_t SetSavePresetParam(unsigned int*, int, SZPresetParam&) override { return 0; }
    uint32_t SetLoadPresetParam(unsigned int*, int, SZPresetParam&) override { return 0; }
    uint32_t SetPresetParamName(unsigned int*, int, SZPresetParamName&) override { return 0; }
    uint32_t SetPortGroupInfo(unsigned int*, int, SZPortGroupInfo&) override { return 0; }
    uint32_t SetPrcAudioParam(unsigned int*, int, SZPrcAudioParam&) override { return 0; }
    uint32_t SetPresetFeedstage(unsigned int*, int, SZPresetFeedstage&) override { return 0; }
    uint32_t SetTakeFeedstageSwitch(unsigned int*, int) override { return 0; }
    uint32_t SetEndingDate(unsigned int*, int, SZEndingDate&) override { return 0; }
    uint32_t SetPrcEncryptFlag(unsigned int*, int, SZPrcEncryptFlag&) override { return 0; }
    // The two rotate calls take one ID by value where their neighbours take an array and its
    // length. The detecting one also reports success without filling its parameter.
    uint32_t SetRotateParam(unsigned int, int, SZPrcRotateParam&) override { return 0; }
    uint32_t DetectPrcRotateParam(unsigned int, int, SZPrcRotateParam&) override { return 0; }
    uint32_t SetRotateEnable(unsigned int*, int, SZRotateEnable&) override { return 0; }
    uint32_t SetInputAutoSwitch(unsigned int*, int, SZInputAutoSwitch&) override { return 0; }
    uint32_t SetPortOutputDisable(unsigned int*, int, SZPortOutputDisable&) override { return 0; }
    uint32_t SetInsideVsyncFreq(unsigned int*, int, SZInsideVsyncFreq&) override { return 0; }
    uint32_t SetTestModeFPS(unsigned int*, int, SZTestModeFPS&) override { return 0; }
    uint32_t SetSplitLineVisible(unsigned int*, int, SZSplitLineVisible&) override { return 0; }
    uint32_t SetSplitLinePosition(unsigned int*, int, SZSplitLinePosition&) override { return 0; }
    uint32_t SetPreciseColorManagementEnable(unsigned int*, int,
                                             SZPreciseColorMgrEnable&) override {
        return 0;
    }
    uint32_t SetHDRDynamicCaliEnable(unsigned int*, int, SZHDRDynamicCaliEnable&) override {
        return 0;
    }
    uint32_t SetBeforeCaliScreenColorBright(unsigned int*, int,
                                            SZBeforeCaliScreenColorBright&) override {
        return 0;
    }
    uint32_t SetInputAudioSwitch(unsigned int*, int, SZInputAudioSwitch&) override { return 0; }
    uint32_t SetColorCubeEnable(unsigned int*, int, SZColorCubeEnable&) override { return 0; }
    uint32_t SetColorCubeGamma(unsigned int*, int, SZColorCubeGamma&) override { return 0; }
    uint32_t SetColorCubeData(unsigned int*, int, SZColorCubeData&) override { return 0; }
    uint32_t SetColorCubeSThreshold(unsigned int*, int, SZColorCubeSThreshold&) override {
        return 0;
    }
    uint32_t SetColorCurveEnable(unsigned int*, int, SZColorCurveEnable&) override { return 0; }
    uint32_t SetColorCurveBitWidth(unsigned int*, int, SZColorCurveBitWidth&) override { return 0; }
    uint32_t SetColorCurveAdjustPoint(unsigned int*, int, SZColorCurveAdjustPoint&) override {
        return 0;
    }
    uint32_t SetColorCurveTable(unsigned int*, int, SZColorCurveTable&) override { return 0; }
    uint32_t Set3DLUTClear(unsigned int*, int, int) override { return 0; }
    uint32_t Set3DLUTEnable(unsigned int*, int, SZ3DLUTEnable&) override { return 0; }
    uint32_t Set3DLUTStrength(unsigned int*, int, SZ3DLUTStrength&) override { return 0; }
    uint32_t Set3DLUTBitWidth(unsigned int*, int, SZ3DLUTBitWidth&) override { return 0; }
    uint32_t Set3DLUTName(unsigned int*, int, SZ3DLUTName&) override { return 0; }
    uint32_t Set3DLUTData(unsigned int*, int, SZ3DLUTData&) override { return 0; }
    uint32_t SetFrequencyEnable(unsigned int*, int, SZFrequencyEnable&) override { return 0; }
    uint32_t SetFrequencySetting(unsigned int*, int, SZFrequencySetting&) override { return 0; }
    uint32_t SetFrequencyCount(unsigned int*, int, SZFrequencyCount&) override { return 0; }
    uint32_t SetFrameRemappingEnable(unsigned int*, int, SZFrameRemappingEnable&) override {
        return 0;
    }
    uint32_t SetFrameRemappingCount(unsigned int*, int, SZFrameRemappingCount&) override {
        return 0;
    }
    uint32_t SetFrameRemappingSetting(unsigned int*, int, SZFrameRemappingSetting&) override {
        return 0;
    }
    uint32_t SetFrameRemappingPureColor(unsigned int*, int, SZFrameRemappingPureColor&) override {
        return 0;
    }
    uint32_t SetFrameRemappingVideoPos(unsigned int*, int, SZFrameRemappingVideoPos&) override {
        return 0;
    }
    uint32_t SetFixFrame(unsigned int*, int, SZFixFrame&) override { return 0; }
    uint32_t SetColorTemperatureFlag(unsigned int*, int, SZColorTemperatureFlag&) override {
        return 0;
    }
    uint32_t SetGostravinRelayStatus(unsigned int*, int, SZGostravinRelayStatus&) override {
        return 0;
    }
    uint32_t SetFeedstageBackupStyle(unsigned int*, int, SZVideoBackupStyle&) override { return 0; }
    uint32_t SetOutputPortConfig(unsigned int*, int, SZPortConfig&) override { return 0; }
    uint32_t SetDPBitErrorClear(unsigned int*, int, SZBitErrorClear&) override { return 0; }
    uint32_t SetVirtualPix(unsigned int*, int, SZVirtualPix&) override { return 0; }
    uint32_t SetVirtualPixOffset(unsigned int*, int, SZVirtualPixOffset&) override { return 0; }
    uint32_t SetDynamicBrightnessEnable(unsigned int*, int, SZDynamicBrightnessEnable&) override {
        return 0;
    }
    uint32_t SetDynamicBrightnessSharpen(unsigned int*, int, SZDynamicBrightnessSharpen&) override {
        return 0;
    }
    uint32_t SetDynamicBrightnessAdjCoef(unsigned int*, int, SZDynamicBrightnessAdjCoef&) override {
        return 0;
    }
    uint32_t SetHDMIDPSwitch(unsigned int*, int, SZHDMIDPSwitch&) override { return 0; }
    uint32_t SetIsShowProductType(unsigned int*, int, SZShowProductType&) override { return 0; }
    uint32_t SetCustomProductType(unsigned int*, int, SZCustomProductTypeParam&) override {
        return 0;
    }
    uint32_t SetPrcPictureEnable(unsigned int*, int, SZPrcPictureEnable&) override { return 0; }
    uint32_t SetWifiInfo(unsigned int*, int, SZWifiInfo&) override { return 0; }
    uint32_t SetPlayFileClear(unsigned int*, int) override { return 0; }
    uint32_t SetPlayFileEnable(unsigned int*, int, SZPlayFileEnable&) override { return 0; }
    uint32_t SetPlayFileSource(unsigned int*, int, SZPlayFileSource&) override { return 0; }
    uint32_t SetPlayFileSwitch(unsigned int*, int, SZPlayFileSwitch&) override { return 0; }
    uint32_t SetPlayFileMode(unsigned int*, int, SZPlayFileMode&) override { return 0; }
    uint32_t SetPlayOrPause(unsigned int*, int, SZPlayOrPause&) override { return 0; }
    uint32_t SetEnableSwitch3DEyes(unsigned int*, int, SZSwitch3DEyes&) override { return 0; }
    uint32_t SetLowlatencyBoard(unsigned int*, int, SZLowLatencyBoard&) override { return 0; }
};

// The operation side of a set. Full and single detections are recorded and answered with allResult
// and oneResult. The family faces are raw pointers the test sets; they are not owned, so their
// targets must outlive the calls made through them.
struct CFakeProcessorOP : IProcessorOP {
    CFakeVOP vop;
    bool withVOP = true;  // whether the set offers its processor operations
    // Two separate results, so a test can let the full detection succeed with 0 while the single
    // one fails with another value, or the other way round.
    uint32_t allResult = 0;
    uint32_t oneResult = 0;
    std::vector<bool> allCalls;  // the clear flag of each full detection
    std::vector<unsigned int> oneCalls;
    // The family faces a test hands in, such as the engine's own over a
    // link to a simulated sender.
    IProcessorSOP* sop = nullptr;
    // Null until a test sets it, and the same holds for sop, so code that asks an unprepared set
    // for its Z or S operations gets no face.
    IProcessorZOP* zop = nullptr;
    IProcessorSOP* GetProcessorSOP() override { return sop; }
    IProcessorSUpgrade* GetProcessorSUpgrade() override { return nullptr; }
    IProcessorZOP* GetProcessorZOP() override { return zop; }
    IProcessorZUpgrade* GetProcessorZUpgrade() override { return nullptr; }
    IProcessorVOP* vopOverride = nullptr;  // a recording face a test hands in
    // withVOP is asked first: when it is false the answer is null even if vopOverride is set.
    // Otherwise the override goes before the built-in vop.
    IProcessorVOP* GetProcessorVOP() override {
        return withVOP ? (vopOverride ? vopOverride : &vop) : nullptr;
    }
    IProcessorVUpgrade* GetProcessorVUpgrade() override { return nullptr; }
    // Run inside each detection, where the engine waits on the network.
    std::function<void()> duringDetect;
    // The call is recorded before the hook runs and the result is read after it, so duringDetect
    // finds its own call in allCalls and can still change allResult. No lock is taken around the
    // hook; whether the manager is locked at that moment depends on the caller, which is what a
    // hook can observe through depth.
    uint32_t DetectAllProcessorNormal(bool clear) override {
        allCalls.push_back(clear);
        if (duringDetect) duringDetect();
        return allResult;
    }
    // The same order as in the full detection, with oneCalls and oneResult. The hook is shared, so
    // one set for the single detection also runs in a full one.
    uint32_t DetectOneProcessorNormal(unsigned int id) override {
        oneCalls.push_back(id);
        if (duringDetect) duringDetect();
        return oneResult;
    }
};

// A test reaches the processor operations as op.prc of a set. The receiver, function card and
// fiber sides give null, so code that goes there has to cope with a missing face.
struct CFakeDeviceOP : IDeviceOP {
    CFakeProcessorOP prc;
    IProcessorOP* GetProcessorOP() override { return &prc; }
    IReceiverOP* GetReceiverOP() override { return nullptr; }
    IReceiverUpgrade* GetReceiverUpgrade() override { return nullptr; }
    IFuncCardOP* GetFuncCardOP() override { return nullptr; }
    IFuncCardUpgrade* GetFuncCardUpgrade() override { return nullptr; }
    IFiberSROP* GetFiberSROP() override { return nullptr; }
    IFiberSRUpgrade* GetFiberSRUpgrade() override { return nullptr; }
};

// Holds its info and operations by value, with the info tied to prc by address. A copied set would
// keep info.prc pointing into the original, so pass sets by reference, as AddSet does.
struct CFakeDeviceSet : IDeviceSet {
    // The same for each new set until AddSet replaces Data1; a set built outside the manager keeps
    // this value.
    GUID id{0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
    EnPrcSetCnntType cnnt = enCnntUSB;
    CFakeProcessorInfo prc;
    CFakeDeviceInfo info;
    // When false, GetDeviceInfo gives null while GetPrcClass and GetDeviceOP still answer, so a
    // test can offer a set that has a class and operations but no info.
    bool hasInfo = true;
    bool valid = true;
    uint32_t type = 0;
    std::vector<unsigned int> ips;
    // GetPrcClass and GetProcessorInfo of info read this pointer, so it has to be in place before
    // the set is handed out.
    CFakeDeviceSet() { info.prc = &prc; }
    GUID GetID() override { return id; }
    EnPrcSetCnntType GetPrcSetCnntType() override { return cnnt; }
    EnPrcClass GetPrcClass() override { return EnPrcClass(prc.prcClass); }
    EnPrcSubClass GetPrcSubClass() override { return enPrcSubNormal; }
    uint32_t GetPrcType() override { return type; }
    // With null the call just returns the number of addresses, so a caller can ask for the size,
    // provide the room and call again. Otherwise out must have room for ips.size() entries.
    int GetIPAddrs(unsigned int* out) override {
        if (out)
            for (size_t i = 0; i < ips.size(); ++i) out[i] = ips[i];
        return int(ips.size());
    }
    bool IsChainIOValid() override { return valid; }
    IDeviceInfo* GetDeviceInfo() override { return hasInfo ? &info : nullptr; }
    IDeviceOP* GetDeviceOP() override { return &op; }
    CFakeDeviceOP op;
};

// Owns the sets and takes the place of the engine in SetDevlogicDeviceManager. The accessors do
// not lock by themselves: exclusion exists only where the caller brackets its work with Lock and
// Unlock, and the counters show whether it did.
class CFakeDeviceManager : public IDeviceManager {
public:
    // Held through unique_ptr so that a set keeps its address when the vector grows. The reference
    // from a first AddSet therefore stays valid after a second one.
    std::vector<std::unique_ptr<CFakeDeviceSet>> sets;
    // Starting at 0 makes the first set added current without a call to SetCurDeviceSet. While
    // there are no sets, 0 is out of range and Cur gives null.
    int current = 0;  // index into sets; -1 none
    std::vector<unsigned int> netIPs;
    // depth is the nesting at this moment, locks the number of Lock calls and maxDepth the deepest
    // nesting seen. Lock, Lock, Unlock, Unlock leaves depth 0, locks 2 and maxDepth 2. The fixture
    // expects depth 0 at the end of each case.
    int depth = 0;
    int locks = 0;
    int maxDepth = 0;
    // Discovery: what it answers, what it was given, and a hook run inside.
    uint32_t discoveryResult = 0;
    // Counts normal and special discoveries together; specialAddrs tells whether a special one
    // brought addresses.
    int discoveries = 0;
    std::function<void()> duringDiscovery;
    std::vector<unsigned int> specialAddrs;
    std::vector<int> specialPorts;
    std::vector<unsigned int> sameIPs;
    std::vector<unsigned int> manualIPs;
    int strategy = -1;

    CFakeDeviceSet& AddSet() {
        sets.push_back(std::make_unique<CFakeDeviceSet>());
        // The size is read after the push, so the first set gets Data1 1 and the second 2. Without
        // this the sets would share one GUID, and the lookups by GUID would stop at the first of
        // them.
        sets.back()->id.Data1 = uint32_t(sets.size());
        return *sets.back();
    }
    CFakeDeviceSet* Cur() {
        return current >= 0 && current < int(sets.size()) ? sets[size_t(current)].get() : nullptr;
    }

    // A real lock, as the engine's: a thread that holds it keeps the others out.
    bool Lock() override {
        // The mutex is taken before the counters change, and Unlock lowers depth before giving it
        // up, so threads do not race on these plain ints. Moving either step outside would make
        // the counts unreliable in tests with several threads.
        mutex.lock();
        ++locks;
        maxDepth = std::max(maxDepth, ++depth);
        return true;
    }
    void Unlock() override {
        --depth;
        mutex.unlock();
    }
    // Recursive, so the thread that holds the lock can take it again and depth rises above 1. It
    // must unlock as often as it locked before another thread gets in.
    std::recursive_mutex mutex;
    // The uses of the sets' records begun and not ended.
    std::atomic<int> setUses{0};
    // setUses is atomic because neither this call nor EndSetUse takes the mutex. Balanced pairs
    // bring it back to 0, and a value above 0 means a use is still open.
    void BeginSetUse() override { ++setUses; }
    void EndSetUse() override { --setUses; }

    // Counted before the hook runs, and the result is read after it, so duringDiscovery can add
    // sets, change current or set discoveryResult as a real search would while it is under way.
    // The progress watcher is ignored.
    uint32_t DiscoveryProcessors(SProgressWatcherEx2*) override {
        ++discoveries;
        if (duringDiscovery) duringDiscovery();
        return discoveryResult;
    }
    // Copies the addresses and ports of this call over those of the one before, so a test sees the
    // latest request. Both arrays must hold count entries. duringDiscovery is not run here.
    uint32_t SpecialDiscoveryProcessors(unsigned int* addrs, int* ports, int count,
                                        ICustomProgressbar*) override {
        ++discoveries;
        specialAddrs.assign(addrs, addrs + count);
        specialPorts.assign(ports, ports + count);
        return discoveryResult;
    }
    uint32_t DisconnectWithProcessors() override { return 0; }
    // Kept as a number, so the starting value -1 can stand for a strategy that has not been given
    // yet.
    void SetDetectStrategy(EnDetectStrategy s) override { strategy = s; }
    void SetTargetDevice(int) override {}
    // Replaces the earlier list, so a count of 0 empties it.
    void SetManualIPList(unsigned int* ips, int count) override {
        manualIPs.assign(ips, ips + count);
    }
    void SetEnableStarNet(bool) override {}
    // An unknown GUID returns a nonzero code and leaves current as it was, so the earlier set
    // stays selected after a failed switch.
    uint32_t SetCurDeviceSet(GUID id) override {
        for (size_t i = 0; i < sets.size(); ++i)
            if (sets[i]->id == id) {
                current = int(i);
                return 0;
            }
        return 0xE0831032u;
    }
    void SetCustomID(int) override {}
    uint32_t ChangeCurDeviceSet(unsigned int) override { return 0; }
    // Writes without testing out, so the caller needs room for netIPs.size() entries; with an
    // empty list nothing is written and the result is 0.
    int GetAllNetProcessorIPs(unsigned int* out) override {
        for (size_t i = 0; i < netIPs.size(); ++i) out[i] = netIPs[i];
        return int(netIPs.size());
    }
    // Null asks for the number of sets alone; otherwise out needs one entry per set. Entries
    // follow the order of sets, so their position matches the index in current.
    int GetAllDeviceSetsInfo(SDeviceSetInfo* out) override {
        if (out)
            for (size_t i = 0; i < sets.size(); ++i) {
                out[i].id = sets[i]->id;
                out[i].cnntType = sets[i]->cnnt;
                out[i].prcClass = EnPrcClass(sets[i]->prc.prcClass);
                out[i].prcType = sets[i]->type;
                // A single address is reported here, while a set with none or with several gives
                // 0. With two addresses the caller has to use GetDeviceSetIPList to get them.
                out[i].ipAddr = sets[i]->ips.size() == 1 ? sets[i]->ips[0] : 0;
            }
        return int(sets.size());
    }
    uint32_t GetCurDeviceIP(unsigned int*) override { return 0; }
    // Shares the null rule of the set's GetIPAddrs. An unknown GUID gives 0 and leaves out
    // untouched, just as a set without addresses does.
    int GetDeviceSetIPList(GUID id, unsigned int* out) override {
        for (auto& s : sets)
            if (s->id == id) return s->GetIPAddrs(out);
        return 0;
    }
    int setFetches = 0;  // how often a caller asked for the current set
    // Counts the fetch even when there is no current set. A test that uses Cur for its own access
    // does not disturb the number.
    IDeviceSet* GetCurDeviceSet() override {
        ++setFetches;
        return Cur();
    }
    // Neither counts as a fetch nor changes current; an unknown GUID gives null.
    IDeviceSet* GetDeviceSet(GUID id) override {
        for (auto& s : sets)
            if (s->id == id) return s.get();
        return nullptr;
    }
    void GetSameIPAddr(unsigned int* out, int* count) override {
        for (size_t i = 0; i < sameIPs.size(); ++i) out[i] = sameIPs[i];
        *count = int(sameIPs.size());
    }
    void ManuallyAddDevice(SMAPrcInfo*) override {}
    void ManuallyDeleteDevice(unsigned int) override {}
    bool IsSameIPAddrExist() override { return false; }
    uint32_t SaveRcvInfoToVHDL(void*, bool) override { return 0; }
    // These shortcuts to the info and operation sides give null even when a current set exists.
    // Records and operations are reached through GetCurDeviceSet or GetDeviceSet and the set they
    // return.
    IDeviceInfo* GetDeviceInfo() override { return nullptr; }
    IProcessorInfo* GetProcessorInfo() override { return nullptr; }
    IProcessorSInfo* GetProcessorSInfo() override { return nullptr; }
    IProcessorZInfo* GetProcessorZInfo() override { return nullptr; }
    IProcessorVInfo* GetProcessorVInfo() override { return nullptr; }
    IReceiverInfo* GetReceiverInfo() override { return nullptr; }
    IFuncCardInfo* GetFuncCardInfo() override { return nullptr; }
    IFiberSRInfo* GetFiberSRInfo() override { return nullptr; }
    IProcessorOP* GetProcessorOP() override { return nullptr; }
    IProcessorSOP* GetProcessorSOP() override { return nullptr; }
    IProcessorSUpgrade* GetProcessorSUpgrade() override { return nullptr; }
    IProcessorZOP* GetProcessorZOP() override { return nullptr; }
    IProcessorZUpgrade* GetProcessorZUpgrade() override { return nullptr; }
    IProcessorVOP* GetProcessorVOP() override { return nullptr; }
    IProcessorVUpgrade* GetProcessorVUpgrade() override { return nullptr; }
    IReceiverOP* GetReceiverOP() override { return nullptr; }
    IReceiverUpgrade* GetReceiverUpgrade() override { return nullptr; }
    IFuncCardOP* GetFuncCardOP() override { return nullptr; }
    IFuncCardUpgrade* GetFuncCardUpgrade() override { return nullptr; }
    IFiberSROP* GetFiberSROP() override { return nullptr; }
    IFiberSRUpgrade* GetFiberSRUpgrade() override { return nullptr; }
    IRcvParamManager* GetRcvParamManager() override { return nullptr; }
    IRcvLayoutManager* GetRcvLayoutManager() override { return nullptr; }
    float GetCurrentProgressValue(EnThreadFuncType) override { return 0.0f; }
    // Finished from the start, although the progress value above stays at 0, so a wait has to go
    // by this flag and not by the value.
    bool GetCurrentProgressbFinish(EnThreadFuncType) override { return true; }
    // As the engine leaves them: a discovery's record keeps the result 1 it
    // starts with.
    uint64_t GetCurrentProgressOpRet(EnThreadFuncType t) override {
        return t == enTfDiscovery ? 1 : 0;
    }
    bool CancelCurrentProgressOp(EnThreadFuncType) override { return false; }
    bool GetCurrentProgressOpbCancel(EnThreadFuncType) override { return false; }
};

// The state a caller sees is just what the test puts into monitoring and updating: starting,
// stopping or pausing does not change either of them. The object must come from new when it is
// stored in g_pMonitorLogic, because the library deletes it at release.
class CFakeMonitorLogic : public IMonitorLogic {
public:
    bool monitoring = false;
    bool updating = false;
    bool MonitorStart() override { return false; }
    bool MonitorStop() override { return false; }
    // Counted apart so a test can check that each pause was followed by a restore. Both calls
    // return false, and the counts rise whatever monitoring says.
    int pauses = 0, restores = 0;
    bool MonitorPause() override {
        ++pauses;
        return false;
    }
    bool MonitorRestore() override {
        ++restores;
        return false;
    }
    bool MonitorRefresh() override { return false; }
    void UpdateDetectData(bool) override {}
    void BindRefresh(IMonitorRefreshWnd*) override {}
    bool IsMonitoring() override { return monitoring; }
    void UpdateInterfaceData(CMonitorInterfaceData&) override {}
    void ResetInterfaceData() override {}
    bool IsDataUpdating() override { return updating; }
};

}  // namespace devlogictest
