// The per-sender queries: most map the project index to the device and ask
// the store; the rest combine stored values or gate them by device family.
#include <cstring>
#include <QDateTime>
#include <algorithm>
#include <utility>

#include "ConfigData.h"
#include "DemoSenderData.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "IMonitorLogic.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SenderSupport.h"

namespace {

// True while the monitor runs and is not in the middle of updating its data. BoardSource takes the
// type and fibre count from the detection data in that state alone; at other times, and when there
// is no monitor object, it uses the processor record.
bool MonitorLive() {
    return g_pMonitorLogic && g_pMonitorLogic->IsMonitoring() && !g_pMonitorLogic->IsDataUpdating();
}

// Weaker than MonitorLive: an update in progress still counts as monitoring. The IP lookups use
// this one, because which id lookup they need depends on the monitor running, not on its data
// being settled.
bool Monitoring() {
    return g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
}

// The boardClass value that HasOutputBoard and IsOutboardMixed look for. Boards of another class
// are skipped, so their types neither match a list nor make a processor mixed.
constexpr int kOutputBoard = 5;

}  // namespace

// Q is deduced apart from the index, so the store's query may take its id as int or unsigned. The
// argument types A are also separate from the query's own P, so arguments convert as in an
// ordinary call, and forwarding keeps an out parameter a reference to the caller's object.
template <typename R, typename Q, typename... P, typename... A>
R CSenderLogic::AskStore(R (CSenderData::*query)(Q, P...), int index, A&&... args) {
    // Demo mode and a missing store both give a value-initialised result: false, 0 or an empty
    // string. The query is not run then, so an out argument keeps what the caller had in it.
    // Methods that call AskStore without a demo branch of their own rely on this for their demo
    // answer.
    if (IsDemo() || !g_pSenderData) return R{};
    return (g_pSenderData->*query)(IdOf(index), std::forward<A>(args)...);
}

// A pointer to a const member function is a different type from one to a non-const member, so
// const store queries need this second overload. The body has to stay the same as the one above.
template <typename R, typename Q, typename... P, typename... A>
R CSenderLogic::AskStore(R (CSenderData::*query)(Q, P...) const, int index, A&&... args) {
    if (IsDemo() || !g_pSenderData) return R{};
    return (g_pSenderData->*query)(IdOf(index), std::forward<A>(args)...);
}

// For queries that take nothing but the sender. The demo object is asked with the project index as
// it stands, while AskStore maps the index to a device id first; passing a mapped id in here would
// map it twice on the store side. Queries with further arguments write out their demo branch by
// hand.
template <typename D, typename S>
auto CSenderLogic::AskDemoOrStore(D demoQuery, S storeQuery, int index)
    -> decltype(AskStore(storeQuery, index)) {
    using R = decltype(AskStore(storeQuery, index));
    // The demo answer is converted to the store query's return type, so both paths yield the same
    // type even where the two classes declare different ones. With demo mode on but no demo object
    // the result is R{}; the store is not used as a fallback.
    if (IsDemo()) return g_pDemoSenderData ? R((g_pDemoSenderData->*demoQuery)(index)) : R{};
    return AskStore(storeQuery, index);
}

// ------------------------------------------------------------ forwarding

bool CSenderLogic::IsFreeze(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsFreeze, &CSenderData::IsFreeze, index);
}

bool CSenderLogic::IsBlackShow(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsBlackShow, &CSenderData::IsBlackShow, index);
}

bool CSenderLogic::IsBlackFade(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsBlackFade, &CSenderData::IsBlackFade, index);
}

float CSenderLogic::GetBlackFadeTime(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetBlackFadeTime, &CSenderData::GetBlackFadeTime,
                          index);
}

bool CSenderLogic::IsBetterGrayEnable(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsBetterGrayEnable, &CSenderData::IsBetterGrayEnable,
                          index);
}

bool CSenderLogic::IsConnectionFromSender(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsConnectionFromSender,
                          &CSenderData::IsConnectionFromSender, index);
}

bool CSenderLogic::IsZeroDelayEnable(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsZeroDelayEnable, &CSenderData::IsZeroDelayEnable,
                          index);
}

// There is no demo branch, so demo mode answers false through AskStore. The same holds for the
// other methods here that consist of a lone AskStore call.
bool CSenderLogic::IsSendMethodBigBag(int index) {
    return AskStore(&CSenderData::IsSendMethodBigBag, int(index));
}

bool CSenderLogic::IsSenderOnline(int index) {
    // In demo mode a sender counts as online as soon as the demo data exists. The index is not
    // checked, so an index past the last demo sender is reported online as well.
    if (IsDemo()) return g_pDemoSenderData != nullptr;
    return AskStore(&CSenderData::IsSenderOnline, int(index));
}

bool CSenderLogic::IsTModeEnable(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsTModeEnable, &CSenderData::IsTModeEnable, index);
}

bool CSenderLogic::IsSupportHDR(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportHDR, &CSenderData::IsSupportHDR, index);
}

bool CSenderLogic::IsHDREnable(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsHDREnable, &CSenderData::IsHDREnable, index);
}

bool CSenderLogic::IsGestrinSupportColorGamut(int index) {
    return AskStore(&CSenderData::IsGestrinSupportColorGamut, int(index));
}

// The decltype operand in the fallback is never evaluated, so naming the call through a null
// g_pDemoSenderData does not dereference it. It merely supplies the type whose empty value is
// returned. The other hand-written demo branches of this shape work the same way.
bool CSenderLogic::IsHDRDynamicCalibrationEnable(int index) {
    if (IsDemo())
        return g_pDemoSenderData
                   ? g_pDemoSenderData->IsHDRDynamicCalibrationEnable(index)
                   : decltype(g_pDemoSenderData->IsHDRDynamicCalibrationEnable(index)){};
    return AskStore(&CSenderData::IsHDRDynamicCalibrationEnable, int(index));
}

bool CSenderLogic::IsSupportExactColor(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportExactColor, &CSenderData::IsSupportExactColor,
                          index);
}

bool CSenderLogic::IsExactColorEnable(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsExactColorEnable, &CSenderData::IsExactColorEnable,
                          index);
}

bool CSenderLogic::IsSupportHLG(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportHLG, &CSenderData::IsSupportHLG, index);
}

bool CSenderLogic::IsSupportInputRange(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportInputRange, &CSenderData::IsSupportInputRange,
                          index);
}

bool CSenderLogic::IsSupportGenLock(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportGenLock, &CSenderData::IsSupportGenLock,
                          index);
}

bool CSenderLogic::IsRGBWKnownPreCali(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsRGBWKnownPreCali, &CSenderData::IsRGBWKnownPreCali,
                          index);
}

// Has no demo answer although IsSupportGenLock has one: a demo sender can report the support and
// still read as not enabled here.
bool CSenderLogic::IsGenLockEnable(int index) {
    return AskStore(&CSenderData::IsGenLockEnable, int(index));
}

bool CSenderLogic::IsOpticalFiberOutputEnable(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsOpticalFiberOutputEnable,
                          &CSenderData::IsOpticalFiberOutputEnable, index);
}

bool CSenderLogic::IsSupportSaveProject(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportSaveProject,
                          &CSenderData::IsSupportSaveProject, index);
}

// Asks about one port, so it cannot go through AskDemoOrStore, which passes nothing but the index.
// The port number goes to either side unchanged and is not range-checked here.
bool CSenderLogic::IsPortExistBackupSign(int index, int port) {
    if (IsDemo())
        return g_pDemoSenderData
                   ? g_pDemoSenderData->IsPortExistBackupSign(index, port)
                   : decltype(g_pDemoSenderData->IsPortExistBackupSign(index, port)){};
    return AskStore(&CSenderData::IsPortExistBackupSign, int(index), port);
}

// In demo mode this is false for whatever port is asked, so demo ports read as not disabled.
bool CSenderLogic::IsPortDisable(int index, int port) {
    return AskStore(&CSenderData::IsPortDisable, int(index), port);
}

bool CSenderLogic::IsSupportBetterGray(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportBetterGray, &CSenderData::IsSupportBetterGray,
                          index);
}

bool CSenderLogic::IsSupportVSyncDelay(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportVSyncDelay, &CSenderData::IsSupportVSyncDelay,
                          index);
}

bool CSenderLogic::IsPortConnectRcv(int index, int port) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->IsPortConnectRcv(index, port)
                                 : decltype(g_pDemoSenderData->IsPortConnectRcv(index, port)){};
    return AskStore(&CSenderData::IsPortConnectRcv, int(index), port);
}

bool CSenderLogic::IsOpticalFiberConnectted(int index, int fibre) {
    if (IsDemo())
        return g_pDemoSenderData
                   ? g_pDemoSenderData->IsOpticalFiberConnectted(index, fibre)
                   : decltype(g_pDemoSenderData->IsOpticalFiberConnectted(index, fibre)){};
    return AskStore(&CSenderData::IsOpticalFiberConnectted, int(index), fibre);
}

// Unlike IsOpticalFiberConnectted, this has no demo branch: a demo fibre can be reported
// connected, yet its video loop support is false.
bool CSenderLogic::IsOpticalFiberSupportVideoLoop(int index, int fibre) {
    return AskStore(&CSenderData::IsOpticalFiberSupportVideoLoop, int(index), fibre);
}

// The group comes before the port, here and in both calls below. Both are plain ints, so swapping
// them would still compile and would ask about the wrong pair.
bool CSenderLogic::IsPortCheckedInGroup(int index, int group, int port) {
    if (IsDemo())
        return g_pDemoSenderData
                   ? g_pDemoSenderData->IsPortCheckedInGroup(index, group, port)
                   : decltype(g_pDemoSenderData->IsPortCheckedInGroup(index, group, port)){};
    return AskStore(&CSenderData::IsPortCheckedInGroup, int(index), group, port);
}

bool CSenderLogic::IsSupport3D(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupport3D, &CSenderData::IsSupport3D, index);
}

bool CSenderLogic::IsSupportNew3D(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportNew3D, &CSenderData::IsSupportNew3D, index);
}

bool CSenderLogic::IsVideoBitSupport(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsVideoBitSupport, &CSenderData::IsVideoBitSupport,
                          index);
}

bool CSenderLogic::IsSupportSplitLine(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportSplitLine, &CSenderData::IsSupportSplitLine,
                          index);
}

bool CSenderLogic::IsSupportSignalBackup(int index) {
    return AskStore(&CSenderData::IsSupportSignalBackup, int(index));
}

bool CSenderLogic::IsSupportArtnet(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportArtnet, &CSenderData::IsSupportArtnet, index);
}

bool CSenderLogic::IsSupportDMX(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportDMX, &CSenderData::IsSupportDMX, index);
}

// The demo side has one shared answer, IsSupportGrading, for the colour cube, the colour curve,
// the 3D LUT, the VSync multi-frequency and the frame remapping. In demo mode these five therefore
// agree with one another; on a real device the store answers each by itself.
bool CSenderLogic::IsSupportColorCube(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportGrading, &CSenderData::IsSupportColorCube,
                          index);
}

bool CSenderLogic::IsSupportColorCurve(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportGrading, &CSenderData::IsSupportColorCurve,
                          index);
}

bool CSenderLogic::IsSupport3DLUT(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportGrading, &CSenderData::IsSupport3DLUT, index);
}

bool CSenderLogic::IsSupportPictureAdj(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportPictureAdj, &CSenderData::IsSupportPictureAdj,
                          index);
}

bool CSenderLogic::IsSupportPortBrightness(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportPortBrightness,
                          &CSenderData::IsSupportPortBrightness, index);
}

bool CSenderLogic::IsSupportControlShowVideo(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportControlShowVideo,
                          &CSenderData::IsSupportControlShowVideo, index);
}

bool CSenderLogic::IsSupportGostravinchange(int index) {
    return AskStore(&CSenderData::IsSupportGostravinchange, int(index));
}

bool CSenderLogic::IsSupportHDRtoHLG(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportHDRtoHLG, &CSenderData::IsSupportHDRtoHLG,
                          index);
}

bool CSenderLogic::IsSupportZeroLatency(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportZeroLatency,
                          &CSenderData::IsSupportZeroLatency, index);
}

bool CSenderLogic::IsSupportLowLatency(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportLowLatency, &CSenderData::IsSupportLowLatency,
                          index);
}

bool CSenderLogic::IsSupportOpticFibere(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportOpticFibere,
                          &CSenderData::IsSupportOpticFibere, index);
}

bool CSenderLogic::IsSupportControlSetEDID(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportControlSetEDID,
                          &CSenderData::IsSupportControlSetEDID, index);
}

bool CSenderLogic::IsSupportLongFrame(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportLongFrame, &CSenderData::IsSupportLongFrame,
                          index);
}

bool CSenderLogic::IsSupportNetControl(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportNetControl, &CSenderData::IsSupportNetControl,
                          index);
}

bool CSenderLogic::IsSupportScreenColorAndBrt(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportScreenColorAndBrt,
                          &CSenderData::IsSupportScreenColorAndBrt, index);
}

bool CSenderLogic::IsSupportColorSpace(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportColorSpace, &CSenderData::IsSupportColorSpace,
                          index);
}

bool CSenderLogic::IsSupportSyncSource(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportSyncSource, &CSenderData::IsSupportSyncSource,
                          index);
}

bool CSenderLogic::IsSupportSenderRename(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportSenderRename,
                          &CSenderData::IsSupportSenderRename, index);
}

bool CSenderLogic::IsSupportSendRcvLayOut(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportSendRcvLayOut,
                          &CSenderData::IsSupportSendRcvLayOut, index);
}

bool CSenderLogic::IsSupportRotate(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportRotate, &CSenderData::IsSupportRotate, index);
}

bool CSenderLogic::IsSupportCustomTestPatterns(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportCustomTestPatterns,
                          &CSenderData::IsSupportCustomTestPatterns, index);
}

bool CSenderLogic::IsSupportTestPatternCMY(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportTestPatternCMY,
                          &CSenderData::IsSupportTestPatternCMY, index);
}

bool CSenderLogic::IsSupportLayerZoom(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportLayerZoom, &CSenderData::IsSupportLayerZoom,
                          index);
}

bool CSenderLogic::IsSupportAdvancedBlendlineLabel(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportAdvancedBlendlineLabel,
                          &CSenderData::IsSupportAdvancedBlendlineLabel, index);
}

bool CSenderLogic::IsSupportXYOffset(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportXYOffset, &CSenderData::IsSupportXYOffset,
                          index);
}

bool CSenderLogic::IsSupportLayerCut(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportLayerCut, &CSenderData::IsSupportLayerCut,
                          index);
}

bool CSenderLogic::IsSupportShowFeedstage(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportShowFeedstage,
                          &CSenderData::IsSupportShowFeedstage, index);
}

bool CSenderLogic::IsSupportInputAudio(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportInputAudio, &CSenderData::IsSupportInputAudio,
                          index);
}

bool CSenderLogic::IsSupportSignalAbnormal(int index) {
    return AskStore(&CSenderData::IsSupportSignalAbnormal, int(index));
}

bool CSenderLogic::IsSupport10BitAnd12Bit(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupport10BitAnd12Bit,
                          &CSenderData::IsSupport10BitAnd12Bit, index);
}

// Uses the shared demo answer IsSupportGrading, whereas IsSupportSelectMultiFreq below has a demo
// query of its own. The two can therefore differ in demo mode.
bool CSenderLogic::IsSupportVSyncMultiFreq(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportGrading, &CSenderData::IsSupportVSyncMultiFreq,
                          index);
}

bool CSenderLogic::IsSupportSelectMultiFreq(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportSelectMultiFreq,
                          &CSenderData::IsSupportSelectMultiFreq, index);
}

bool CSenderLogic::IsSupportFixFrame(int index) {
    return AskStore(&CSenderData::IsSupportFixFrame, int(index));
}

bool CSenderLogic::IsSupportColorTempFLag(int index) {
    return AskStore(&CSenderData::IsSupportColorTempFlag, int(index));
}

bool CSenderLogic::IsSupportDeseam(int index) {
    return AskStore(&CSenderData::IsSupportDeseam, int(index));
}

// The slot is handed to the store unchecked. Demo mode gives false for whatever slot is asked.
bool CSenderLogic::IsSupportBalanceSettings(int index, int slot) {
    return AskStore(&CSenderData::IsSupportBalanceSettings, int(index), slot);
}

// False in demo mode even when the demo sender is a processor, so it cannot stand in for
// IsProcessorV, which the board queries below consult before anything else.
bool CSenderLogic::IsVideoOutProcessor(int index) {
    return AskStore(&CSenderData::IsVideoOutProcessor, int(index));
}

bool CSenderLogic::IsSupportSceneCycle(int index) {
    return AskStore(&CSenderData::IsSupportSceneCycle, int(index));
}

bool CSenderLogic::IsSupportBanPortOutput(int index) {
    return AskStore(&CSenderData::IsSupportBanPortOutput, int(index));
}

// Shares the demo answer IsSupportGrading with the colour queries. GetFrequencyFrameInfo does not
// consult this method; it chooses its source by device class.
bool CSenderLogic::IsSupportFrameRemapping(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportGrading, &CSenderData::IsSupportFrameRemapping,
                          index);
}

bool CSenderLogic::IsSupportSplitNetPort(int index) {
    return AskStore(&CSenderData::IsSupportSplitNetPort, int(index));
}

bool CSenderLogic::IsSupportLowLatencyBoard(int index) {
    return AskStore(&CSenderData::IsSupportLowLatencyBoard, int(index));
}

// Returns a code, not a speed: 3 stands for 10 and 1 for 5, so codes must not be compared as if
// larger meant faster. OutputPortSpeedValue does the translation. The demo query has a different
// name but fills the same role.
uint8_t CSenderLogic::OutputPortSpeed(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetOutputSpeed, &CSenderData::OutputPortSpeed, index);
}

bool CSenderLogic::IsSupportReduceToFull(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportReduceToFull,
                          &CSenderData::IsSupportReduceToFull, index);
}

bool CSenderLogic::GetIsSupport5GNetPort(int index) {
    return AskStore(&CSenderData::GetIsSupport5GNetPort, int(index));
}

bool CSenderLogic::IsSupportLayerKeepLockInfo(int index) {
    return AskStore(&CSenderData::IsSupportLayerKeepLockInfo, int(index));
}

bool CSenderLogic::IsSupportEDIDColorSpace(int index) {
    return AskStore(&CSenderData::IsSupportEDIDColorSpace, int(index));
}

bool CSenderLogic::IsSupportPartRefactory(int index) {
    return AskStore(&CSenderData::IsSupportPartRefactory, int(index));
}

bool CSenderLogic::IsSupportSignalChange(int index) {
    return AskDemoOrStore(&CDemoSenderData::IsSupportSignalChange,
                          &CSenderData::IsSupportSignalChange, index);
}

bool CSenderLogic::IsSupportFadeSwitch(int index) {
    return AskStore(&CSenderData::IsSupportFadeSwitch, int(index));
}

// The VirtualPix support queries have no demo answer, and neither do the matching getters further
// down. In demo mode the support reads false and the values read 0 or false, so the two sides stay
// consistent.
bool CSenderLogic::IsSupportVirtualPix(int index) {
    return AskStore(&CSenderData::IsSupportVirtualPix, int(index));
}

bool CSenderLogic::IsSupportVirtualPixOffset(int index) {
    return AskStore(&CSenderData::IsSupportVirtualPixOffset, int(index));
}

bool CSenderLogic::IsSupportVirtualPixTrace(int index) {
    return AskStore(&CSenderData::IsSupportVirtualPixTrace, int(index));
}

bool CSenderLogic::IsSupportSharpenAdjust(int index) {
    return AskStore(&CSenderData::IsSupportSharpenAdjust, int(index));
}

// Both this and IsDynamicBrightnessEnabled are false in demo mode, so a demo sender is not shown
// as having the feature switched on without supporting it.
bool CSenderLogic::IsSupportDynamicBrightness(int index) {
    return AskStore(&CSenderData::IsSupportDynamicBrightness, int(index));
}

bool CSenderLogic::IsSupportWorkMode(int index) {
    return AskStore(&CSenderData::IsSupportWorkMode, int(index));
}

bool CSenderLogic::IsSupportFiberWorkMode(int index) {
    return AskStore(&CSenderData::IsSupportFiberWorkMode, int(index));
}

bool CSenderLogic::IsDynamicBrightnessEnabled(int index) {
    return AskStore(&CSenderData::IsDynamicBrightnessEnabled, int(index));
}

bool CSenderLogic::IsSupportHDMIOutput(int index) {
    return AskStore(&CSenderData::IsSupportHDMIOutput, int(index));
}

bool CSenderLogic::IsSupportHotBackup(int index) {
    return AskStore(&CSenderData::IsSupportHotBackup, int(index));
}

int CSenderLogic::GetTestmode(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetTestmode, &CSenderData::GetTestmode, index);
}

// The result tells whether out was filled. When the demo object or the store is absent, out is not
// touched, so a caller must test the result or initialise the structure first. The other methods
// here with an out reference and a bool result follow the same rule.
bool CSenderLogic::GetCustomTestRGB(int index, SHwCustomerRGB& out) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetCustomTestRGB(index, out)
                                 : decltype(g_pDemoSenderData->GetCustomTestRGB(index, out)){};
    return AskStore(&CSenderData::GetCustomTestRGB, int(index), out);
}

float CSenderLogic::GetSenderTemperature(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetSenderTemperature,
                          &CSenderData::GetSenderTemperature, index);
}

QString CSenderLogic::GetSenderEdition(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetSenderEdition, &CSenderData::GetSenderEdition,
                          index);
}

uint32_t CSenderLogic::GetSenderTypeValue(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetSenderTypeValue, &CSenderData::GetSenderTypeValue,
                          index);
}

bool CSenderLogic::GetPortGroupInfo(int index, SHwPortGroupInfo& out) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetPortGroupInfo(index, out)
                                 : decltype(g_pDemoSenderData->GetPortGroupInfo(index, out)){};
    return AskStore(&CSenderData::GetPortGroupInfo, int(index), out);
}

bool CSenderLogic::GetPictureAdjustParam(int index, SHwPictureAdjust& out) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetPictureAdjustParam(index, out)
                                 : decltype(g_pDemoSenderData->GetPictureAdjustParam(index, out)){};
    return AskStore(&CSenderData::GetPictureAdjustParam, int(index), out);
}

// The demo data is asked for no offset, so the demo branch derives it from the port's area: an
// area that starts at x 128, y 64 gives the offset (128, 64), whatever its size. Without demo data
// the result is the point (0, 0), which looks the same as a port at the origin.
QPoint CSenderLogic::GetPortOffset(int index, int port) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetPortArea(index, port).topLeft() : QPoint();
    return AskStore(&CSenderData::GetPortOffset, int(index), port);
}

QRect CSenderLogic::GetSenderBound(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetSenderBound, &CSenderData::GetSenderBound, index);
}

bool CSenderLogic::GetSenderDMXInfo(int index, SHwSenderDMX& out) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetSenderDMXInfo(index, out)
                                 : decltype(g_pDemoSenderData->GetSenderDMXInfo(index, out)){};
    return AskStore(&CSenderData::GetSenderDMXInfo, int(index), out);
}

QRect CSenderLogic::GetPortArea(int index, int port) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetPortArea(index, port)
                                 : decltype(g_pDemoSenderData->GetPortArea(index, port)){};
    return AskStore(&CSenderData::GetPortArea, int(index), port);
}

// The demo branch returns before the project overlay further down, so demo values come from the
// demo data alone. On a device the reply is read first and then completed for Z senders.
bool CSenderLogic::GetSender3DInfo(int index, SHwSender3D& out) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetSender3DInfo(index, out)
                                 : decltype(g_pDemoSenderData->GetSender3DInfo(index, out)){};
    // A failed read ends here, before the project values are applied. Otherwise out would hold two
    // project fields next to fields that were never read, and the caller would get true for it.
    if (!AskStore(&CSenderData::GetSender3DInfo, int(index), out)) return false;
    // A Z sender reports neither its 3D placement mode nor the vertical
    // offset: the project's stand, so settings read and sent back (a layer
    // deleted) never send them as 0.
    if (IsSenderZ() && g_pProjectData) {
        // The project may have no sender at this index. The reply then stays as the store gave it
        // and the method still returns true. The project is asked with the index itself, not with
        // the device id.
        if (const CSender* s = g_pProjectData->GetSender(index)) {
            Sender3D d3;
            s->Get3D(d3);
            // These overwrite what the store put in the same fields, so they have to follow the
            // store query. The casts narrow to 8 and 16 bits, which means the project values must
            // fit those widths to arrive unchanged.
            out.mode = uint8_t(d3.mode);
            out.yOffset = uint16_t(d3.rightOffsetV);
        }
    }
    return true;
}

uint8_t CSenderLogic::GetHDRStatus(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetHDRStatus, &CSenderData::GetHDRStatus, index);
}

uint8_t CSenderLogic::GetRGBWKnownFlagAfterCali(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetRGBWKnownFlagAfterCali,
                          &CSenderData::GetRGBWKnownFlagAfterCali, index);
}

uint16_t CSenderLogic::GetHDRSrceenBright(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetHDRSrceenBright, &CSenderData::GetHDRSrceenBright,
                          index);
}

bool CSenderLogic::GetHDRColorAndBrightInfo(int index, SHwHDRColorBright& out) {
    if (IsDemo())
        return g_pDemoSenderData && g_pDemoSenderData->GetHDRColorAndBrightInfo(index, out);
    return AskStore(&CSenderData::GetHDRColorAndBrightInfo, int(index), out);
}

// No length is passed along, so the caller must supply a buffer with room for as many floats as
// the query writes. On a false result from a missing store the buffer keeps its old contents.
bool CSenderLogic::GetHDRColorSpaceCustomData(int index, float* out) {
    if (IsDemo())
        return g_pDemoSenderData
                   ? g_pDemoSenderData->GetHDRColorSpaceCustomData(index, out)
                   : decltype(g_pDemoSenderData->GetHDRColorSpaceCustomData(index, out)){};
    return AskStore(&CSenderData::GetHDRColorSpaceCustomData, int(index), out);
}

// A mode of 0 is also what comes back when neither the demo data nor the store is there, so 0 does
// not prove that a device reported it.
uint8_t CSenderLogic::GetHDRColorSpaceMode(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetHDRColorSpaceMode,
                          &CSenderData::GetHDRColorSpaceMode, index);
}

uint8_t CSenderLogic::GetOutputColorDepth(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetOutputColorDepth, &CSenderData::GetOutputColorDepth,
                          index);
}

int CSenderLogic::GetVSyncDelay(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetVSyncDelay, &CSenderData::GetVSyncDelay, index);
}

uint8_t CSenderLogic::GetHDRColorTranslate(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetHDRColorTranslate,
                          &CSenderData::GetHDRColorTranslate, index);
}

uint32_t CSenderLogic::GetLowDelayWidth(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetLowDelayWidth, &CSenderData::GetLowDelayWidth,
                          index);
}

float CSenderLogic::GetSenderPortBrightCoef(int index, int port) {
    if (IsDemo())
        return g_pDemoSenderData
                   ? g_pDemoSenderData->GetSenderPortBrightCoef(index, port)
                   : decltype(g_pDemoSenderData->GetSenderPortBrightCoef(index, port)){};
    return AskStore(&CSenderData::GetSenderPortBrightCoef, int(index), port);
}

// The flags array is written by the query without a size being passed. The caller has to make it
// large enough for the sender's ports and should read it only after a true result.
bool CSenderLogic::GetAllCheckedPort(int index, unsigned char* flags) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetAllCheckedPort(index, flags)
                                 : decltype(g_pDemoSenderData->GetAllCheckedPort(index, flags)){};
    return AskStore(&CSenderData::GetAllCheckedPort, int(index), flags);
}

bool CSenderLogic::GetSenderColorTemp(int index, SHwColorTemp& out) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetSenderColorTemp(index, out)
                                 : decltype(g_pDemoSenderData->GetSenderColorTemp(index, out)){};
    return AskStore(&CSenderData::GetSenderColorTemp, int(index), out);
}

int CSenderLogic::GetSenderBrightness(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetSenderBrightness, &CSenderData::GetSenderBrightness,
                          index);
}

uint8_t CSenderLogic::GetTestModeSignalRate(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetTestModeSignalRate,
                          &CSenderData::GetTestModeSignalRate, index);
}

// With no data source the result is a default QSize, which in Qt is invalid with a width and
// height of -1, not 0 by 0. Test it with isValid or isEmpty before calculating with it.
QSize CSenderLogic::GetCanvasSize(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetCanvasSize, &CSenderData::GetCanvasSize, index);
}

// bShort has an effect on the store path alone; the demo query takes no such flag and gives the
// same text either way.
QString CSenderLogic::GetInputSignalInfo(int index, bool bShort) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetInputSignalInfo(index)
                                 : decltype(g_pDemoSenderData->GetInputSignalInfo(index)){};
    return AskStore(&CSenderData::GetInputSignalInfo, int(index), bShort);
}

uint8_t CSenderLogic::GetCalibrationPreKnowFlag(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetCalibrationPreKnowFlag,
                          &CSenderData::GetCalibrationPreKnowFlag, index);
}

int CSenderLogic::GetColorSpaceMode(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetColorSpaceMode, &CSenderData::GetColorSpaceMode,
                          index);
}

uint16_t CSenderLogic::GetSubBoardCount(int index) {
    return AskDemoOrStore(&CDemoSenderData::GetSubBoardCount, &CSenderData::GetSubBoardCount,
                          index);
}

// The board number follows the sender index and is passed on unchecked. The return value is 0 when
// there is no data source, and the out buffer is then left as it was; its needed size is set by
// the query, not by this method.
uint8_t CSenderLogic::GetSubBoardSignal(int index, int board, unsigned char* out) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetSubBoardSignal(index, board, out) : 0;
    return AskStore(&CSenderData::GetSubBoardSignal, int(index), board, out);
}

uint16_t CSenderLogic::GetSubBoardType(int index, int board) {
    if (IsDemo()) return g_pDemoSenderData ? g_pDemoSenderData->GetSubBoardType(index, board) : 0;
    return AskStore(&CSenderData::GetSubBoardType, int(index), board);
}

bool CSenderLogic::GetCaliPreRGBWLxy(int index, int type, SHwLXY* out) {
    if (IsDemo())
        return g_pDemoSenderData
                   ? g_pDemoSenderData->GetCaliPreRGBWLxy(index, type, out)
                   : decltype(g_pDemoSenderData->GetCaliPreRGBWLxy(index, type, out)){};
    return AskStore(&CSenderData::GetCaliPreRGBWLxy, int(index), type, out);
}

bool CSenderLogic::GetAfterCaliRGBWLxy(int index, int type, SHwLXY* out) {
    if (IsDemo())
        return g_pDemoSenderData
                   ? g_pDemoSenderData->GetAfterCaliRGBWLxy(index, type, out)
                   : decltype(g_pDemoSenderData->GetAfterCaliRGBWLxy(index, type, out)){};
    return AskStore(&CSenderData::GetAfterCaliRGBWLxy, int(index), type, out);
}

// The preset, the numbering flag and the number go through unchanged, so the naming rule lies in
// the demo data or the store. An absent source gives an empty name.
QString CSenderLogic::GetSenderPresetName(int index, int preset, bool bNumbered, int number) {
    if (IsDemo())
        return g_pDemoSenderData
                   ? g_pDemoSenderData->GetSenderPresetName(index, preset, bNumbered, number)
                   : decltype(g_pDemoSenderData->GetSenderPresetName(index, preset, bNumbered,
                                                                     number)){};
    return AskStore(&CSenderData::GetSenderPresetName, int(index), preset, bNumbered, number);
}

uint8_t CSenderLogic::GetSenderIsPresetColor(int index, int preset) {
    if (IsDemo())
        return g_pDemoSenderData
                   ? g_pDemoSenderData->GetSenderIsPresetColor(index, preset)
                   : decltype(g_pDemoSenderData->GetSenderIsPresetColor(index, preset)){};
    return AskStore(&CSenderData::GetSenderIsPresetColor, int(index), preset);
}

bool CSenderLogic::GetInputAudio(int index, SSignalPosInfo& out) {
    if (IsDemo()) return g_pDemoSenderData && g_pDemoSenderData->GetInputAudio(index, out);
    return AskStore(&CSenderData::GetInputAudio, int(index), out);
}

// Demo mode gives 0, which is neither 1 (bypass) nor 2 (to fibre), so the methods that compare
// with those values answer false there. The index arrives as unsigned and is turned back to int
// for AskStore; a caller's -1 passed as unsigned(-1) becomes -1 again, so an invalid index keeps
// its value.
uint8_t CSenderLogic::GetDeviceMode(unsigned int index) {
    return AskStore(&CSenderData::GetDeviceMode, int(index));
}

uint8_t CSenderLogic::GetFiberMode(unsigned int index) {
    return AskStore(&CSenderData::GetFiberMode, int(index));
}

uint8_t CSenderLogic::GetVideoOutputMode(unsigned int index) {
    return AskStore(&CSenderData::GetVideoOutputMode, int(index));
}

// Here the demo and the store query carry the same name, which differs from this method's. A
// missing demo object counts as a failed read and leaves out unchanged.
bool CSenderLogic::GetColorCubeInfo(int index, SSender14WayColorInfo& out) {
    if (IsDemo()) return g_pDemoSenderData && g_pDemoSenderData->GetSenderColorCubeInfo(index, out);
    return AskStore(&CSenderData::GetSenderColorCubeInfo, int(index), out);
}

bool CSenderLogic::GetSignalAbnormal(int index) {
    return AskStore(&CSenderData::GetSignalAbnormal, int(index));
}

// A volume of 0 also comes back in demo mode or without a store, so it cannot be told apart from a
// device that is turned down to 0.
int CSenderLogic::GetHeadPhoneVolume(int index) {
    return AskStore(&CSenderData::GetHeadPhoneVolume, int(index));
}

uint32_t CSenderLogic::GetInternalVsyncFreq(int index) {
    return AskStore(&CSenderData::GetInternalVsyncFreq, int(index));
}

uint8_t CSenderLogic::GetSignalBackup(int index) {
    return AskStore(&CSenderData::GetSignalBackup, int(index));
}

uint8_t CSenderLogic::GetCurVSyncLock(int index) {
    return AskStore(&CSenderData::GetCurVSyncLock, int(index));
}

uint8_t CSenderLogic::GetGostravinchangeStatus(int index) {
    return AskStore(&CSenderData::GetGostravinchangeStatus, int(index));
}

// Demo mode reports 0 groups, so a loop over this count does nothing there, although
// GetPortGroupInfo does have a demo answer.
int CSenderLogic::GetValidGroupCount(int index) {
    return AskStore(&CSenderData::GetValidGroupCount, int(index));
}

uint8_t CSenderLogic::GetVirtualPixState(int index) {
    return AskStore(&CSenderData::GetVirtualPixState, int(index));
}

uint8_t CSenderLogic::GetVirtualPixTrace(int index) {
    return AskStore(&CSenderData::GetVirtualPixTrace, int(index));
}

uint8_t CSenderLogic::GetVirtualPixExtend(int index) {
    return AskStore(&CSenderData::GetVirtualPixExtend, int(index));
}

// The demo branch joins the null test and the query with &&, so a missing demo object reads as a
// failed query. That is the same false the store path gives when there is no store.
bool CSenderLogic::GetPeakBrightnessCoef(int index, SHWPeakBrightnessCoefTable& out) {
    if (IsDemo()) return g_pDemoSenderData && g_pDemoSenderData->GetPeakBrightnessCoef(index, out);
    return AskStore(&CSenderData::GetPeakBrightnessCoef, int(index), out);
}

// In demo mode or without a store the result is the enumeration's zero value. Callers should treat
// that value as the absence of an answer, not as something a device has reported.
EnLowLatencyNoEffectReason CSenderLogic::GetLowLatencyReason(int index) {
    return AskStore(&CSenderData::GetLowLatencyReason, int(index));
}

bool CSenderLogic::GetBoardNetworkCommunicationInfo(int index, int board,
                                                    SBoardNetworkCommunicationInfo& out) {
    return AskStore(&CSenderData::GetBoardNetworkCommunicationInfo, int(index), board, out);
}

// ------------------------------------------------------ rules of their own

// The store keeps no T-mode support of its own; only the demo models have one.
bool CSenderLogic::IsSupportTMode(int index) {
    // Outside demo mode this is false for every sender, whatever IsTModeEnable reads from the
    // store. The two must not be taken as one depending on the other.
    if (IsDemo()) return g_pDemoSenderData && g_pDemoSenderData->IsSupportTMode(index);
    return false;
}

// Turns the code from OutputPortSpeed into a number: code 2 gives 2.5 and code 3 gives 10. Code 0
// and unknown codes give 1, and so does an absent data source, since OutputPortSpeed then returns
// 0. The result is therefore never 0 and can be used as a divisor.
float CSenderLogic::OutputPortSpeedValue(int index) {
    switch (OutputPortSpeed(unsigned(index))) {
        case 1:
            return 5.0f;
        case 2:
            return 2.5f;
        case 3:
            return 10.0f;
        default:
            return 1.0f;
    }
}

// Gives the board queries below their common input. The returned record supplies the boards, while
// type and fiberCount may come from the detection data. They are left untouched on several null
// returns, so callers start them at 0 and test the pointer before trusting either of them.
const SProcessorVInfo* CSenderLogic::BoardSource(int index, int& type, int& fiberCount) {
    if (!IsProcessorV()) return nullptr;
    // The boards are always the processor record's (in demo mode the demo's).
    const SProcessorVInfo* info = VRecord(IdOf(index));
    // While the monitor is live, the detected values win over the recorded ones. There is no
    // fallback within this branch: if the monitor data or this sender's detection entry is
    // missing, the result is null and the board queries answer false, even when a processor record
    // exists.
    if (MonitorLive()) {
        if (!g_pMonitorData) return nullptr;
        // A local copy of the detection data, filled anew on each call. The entry found in it is
        // used only inside this block, and the two numbers are copied out before the local object
        // is destroyed.
        CMonitorDetectData detect;
        g_pMonitorData->GetDetectData(detect);
        const SDetectSenderData* m = detect.GetSenderDataByIndex(index);
        if (!m) return nullptr;
        type = m->type;
        fiberCount = m->fiberCount;
    } else if (info) {
        type = info->processorType;
        fiberCount = info->fiberCount;
    }
    // Can still be null after the live branch has set type and fiberCount, namely when the sender
    // is detected but has no processor record. The callers treat that as no answer, because there
    // are no boards to look at.
    return info;
}

// True when at least one fitted output board has a type from the list; other boards beside it do
// not matter. The info pointer is dereferenced at once, so callers must have tested the result of
// BoardSource first.
bool CSenderLogic::HasOutputBoard(const SProcessorVInfo* info,
                                  std::initializer_list<int> types) const {
    // Limits the loop to 0 to 64 entries, whatever the record says: a count of -3 becomes 0 and
    // finds nothing, and a count of 200 becomes 64. IsOutboardMixed uses the same limits, and the
    // two should change together.
    const int count = std::min<int>(std::max(info->boardCount, 0), 64);
    for (int i = 0; i < count; ++i) {
        const SBoardInfo& b = info->boards[i];
        // An entry that is not present is skipped before its type is looked at, so values left in
        // an empty slot cannot produce a match.
        if (!b.present || b.boardClass != kOutputBoard) continue;
        for (int t : types)
            if (b.boardType == t) return true;
    }
    return false;
}

// Applies to processor type 0x20002 with at least one fibre, and looks for a board of type 135.
// IsOutBoardFiberx2 is the same test for type 134. They do not exclude each other: a processor
// with one board of each type passes both, and IsOutboardMixed is true for it as well.
bool CSenderLogic::IsOutBoardFiberx4(int index) {
    int type = 0, fibers = 0;
    const SProcessorVInfo* info = BoardSource(index, type, fibers);
    return info && type == 0x20002 && fibers > 0 && HasOutputBoard(info, {135});
}

bool CSenderLogic::IsOutBoardFiberx2(int index) {
    int type = 0, fibers = 0;
    const SProcessorVInfo* info = BoardSource(index, type, fibers);
    return info && type == 0x20002 && fibers > 0 && HasOutputBoard(info, {134});
}

// Compares each fitted output board with the first one, which is enough: if two boards differ, at
// least one of them differs from the first. Types 134, 134, 135 give true, while 134, 134, a
// single board or no output board give false. GetPortCount and GetFiberCount return 0 for a mixed
// processor.
bool CSenderLogic::IsOutboardMixed(int index) {
    int type = 0, fibers = 0;
    const SProcessorVInfo* info = BoardSource(index, type, fibers);
    if (!info || type != 0x20002 || fibers <= 0) return false;
    const int count = std::min<int>(std::max(info->boardCount, 0), 64);
    const SBoardInfo* first = nullptr;
    for (int i = 0; i < count; ++i) {
        const SBoardInfo& b = info->boards[i];
        if (!b.present || b.boardClass != kOutputBoard) continue;
        // The first output board sets the reference, which need not be the first entry: empty
        // slots and boards of another class may come before it.
        if (!first)
            first = &b;
        else if (b.boardType != first->boardType)
            return true;
    }
    return false;
}

bool CSenderLogic::IsFirberOrPortSender(int index) {
    int type = 0, fibers = 0;
    const SProcessorVInfo* info = BoardSource(index, type, fibers);
    if (!info) return false;
    // The rule differs by processor type. 0x20002 needs a listed board to be present, while
    // 0x20004 needs board 129 to be absent, so a 0x20004 with fibres and no output board at all
    // still qualifies.
    switch (type) {
        case 0x20002:
            return fibers > 0 && HasOutputBoard(info, {128, 134, 135});
        case 0x20004:
            return fibers > 0 && !HasOutputBoard(info, {129});
        case 0x2000B:
            // This type is decided by the record's own fiberOutput field. Neither the fibre count
            // nor the boards are looked at, and the field comes from the record even while the
            // monitor is live.
            return info->fiberOutput != 0;
        default:
            return false;
    }
}

// Close to IsFirberOrPortSender but narrower. A 0x20002 whose only output board is type 128 is
// true there and false here, and 0x2000B is never true here. The 0x20004 case is the same in both.
bool CSenderLogic::IsProcessorFixedBackup(int index) {
    int type = 0, fibers = 0;
    const SProcessorVInfo* info = BoardSource(index, type, fibers);
    if (!info) return false;
    switch (type) {
        case 0x20002:
            return fibers > 0 && HasOutputBoard(info, {134, 135});
        case 0x20004:
            return fibers > 0 && !HasOutputBoard(info, {129});
        default:
            // No reply says that a Trevassin has a fixed backup (its fibre
            // output is the project's own choice): none is assumed, as for
            // its counts and its unpaired ports.
            return false;
    }
}

// CSenderSupport answers for the sender set last, so the index has to be set right before the
// question; without that, the answer would belong to whichever sender was asked about earlier. It
// is given the mapped device id, not the project index. The three methods that follow use the same
// pair of calls.
bool CSenderLogic::IsSupportFreeze(int index) {
    CSenderSupport::SetSenderIndex(IdOf(index));
    return CSenderSupport::IsSupportFreeze();
}

bool CSenderLogic::IsSupportBlackScreen(int index) {
    CSenderSupport::SetSenderIndex(IdOf(index));
    return CSenderSupport::IsSupportBlackScreen();
}

bool CSenderLogic::IsSupportTestMode(int index) {
    CSenderSupport::SetSenderIndex(IdOf(index));
    return CSenderSupport::IsSupportTestMode();
}

bool CSenderLogic::IsSupportPresetScene(int index) {
    CSenderSupport::SetSenderIndex(IdOf(index));
    return CSenderSupport::IsSupportPresetScene();
}

bool CSenderLogic::IsSupportSignalLowDelay(int index) {
    if (!IsProcessorV()) return false;
    // The demo data has no query for this, so in demo mode the answer follows from the sender
    // type: 0x20002 has it and other types do not. IsSupportZeroFrameDelay uses the same rule.
    // Without demo data the type is 0 and the answer false.
    if (IsDemo()) return GetSenderTypeValue(unsigned(index)) == 0x20002;
    return g_pSenderData && g_pSenderData->IsSupportSignalLowDelay(IdOf(index));
}

bool CSenderLogic::IsSupportZeroFrameDelay(int index) {
    if (!IsProcessorV()) return false;
    if (IsDemo()) return GetSenderTypeValue(unsigned(index)) == 0x20002;
    return g_pSenderData && g_pSenderData->IsSupportZeroFrameDelay(IdOf(index));
}

bool CSenderLogic::IsLayerFixedLeftTop(int index) {
    if (IsDemo()) return false;
    // Device mode 1 (bypass) fixes the layer by itself, so the store's own answer is needed for
    // the other modes alone. IsLayerFixedPosition has the same order of tests and differs only in
    // the final store query.
    if (GetDeviceMode(unsigned(index)) == 1) return true;
    return g_pSenderData && g_pSenderData->IsLayerFixedLeftTop(IdOf(index));
}

bool CSenderLogic::IsLayerFixedPosition(int index) {
    if (IsDemo()) return false;
    if (GetDeviceMode(unsigned(index)) == 1) return true;
    return g_pSenderData && g_pSenderData->IsLayerFixedPosition(IdOf(index));
}

// Read from the processor record, with no separate demo branch. A sender that is not a processor,
// or has no record, answers false.
bool CSenderLogic::IsSupportMoreThan16Scenes(int index) {
    if (!IsProcessorV()) return false;
    const SProcessorVInfo* info = VRecord(IdOf(index));
    return info && info->moreThan16Scenes != 0;
}

// Tells whether low latency is in effect now, not whether it is supported or requested: the
// current screen group's state must be exactly 1. A missing record, a missing current group or a
// different state all give false, and demo mode does so without looking.
bool CSenderLogic::IsLowDelayEffective(int index) {
    if (!IsProcessorV() || IsDemo() || !g_pSenderData) return false;
    const SProcessorVInfo* info = g_pSenderData->GetProcessorVinfoById(IdOf(index));
    const SScreenGroupVInfo* group = info ? info->CurGroup() : nullptr;
    return group && group->lowLatencyState == 1;
}

int CSenderLogic::GetSenderCount() {
    if (IsDemo()) return g_pDemoSenderData ? g_pDemoSenderData->GetSenderCount() : 0;
    if (!g_pSenderData) return 0;
    return g_pSenderData->GetSenderCount();
}

int CSenderLogic::GetPortCount(int index) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetPortCount(index)
                                 : decltype(g_pDemoSenderData->GetPortCount(index)){};
    // A processor with mixed output boards has no single port count, so 0 is returned without
    // asking the store. Callers must be ready for 0 on a sender that does exist. GetFiberCount
    // treats mixed boards the same way.
    if (IsDemo() || !g_pSenderData || IsOutboardMixed(index)) return 0;
    return g_pSenderData->GetPortCount(IdOf(index));
}

int CSenderLogic::GetFiberCount(int index) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetFiberCount(index)
                                 : decltype(g_pDemoSenderData->GetFiberCount(index)){};
    if (IsDemo() || !g_pSenderData || IsOutboardMixed(index)) return 0;
    return g_pSenderData->GetFiberCount(IdOf(index));
}

int CSenderLogic::GetFiberPortCount(int index) {
    // The demo figure is a constant 10 for any index, given even when there is no demo data
    // object.
    if (IsDemo()) return 10;
    return g_pSenderData ? g_pSenderData->GetFiberPortCount(IdOf(index)) : 0;
}

// Appends the address in brackets when there is one. GetSenderIPString returns an empty string
// outside a star-net device set, for instance, and the project name then stays as it is. Without
// project data the result can be the bracketed address alone.
QString CSenderLogic::GetShowSenderName(int index, bool flag) {
    QString name = g_pProjectData ? g_pProjectData->GetShowSenderName(index, flag) : QString();
    const QString ip = GetSenderIPString(index);
    if (!ip.isEmpty()) name += "(" + ip + ")";
    return name;
}

QString CSenderLogic::GetSenderIPString(int index) {
    if (!CurDeviceSetIsStarNetLnk() || !g_pRuntimeData) return QString();
    unsigned int ip = 0;
    // Three sources for the address: the user's list when addresses are specified, the monitor's
    // lookup for an offline sender, and the ordinary lookup for an online one. The first does not
    // ask whether the sender is online, so a listed address is shown for an offline sender too.
    if (g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr) {
        QList<DWORD> list;
        g_pRuntimeData->GetSetIPArray(GetCurDeviceSetID(), list);
        // The list may be shorter than the number of senders, so the index is checked at both ends
        // before it is used.
        if (index < 0 || index >= list.size()) return QString();
        ip = list[index];
    } else if (Monitoring() && !IsSenderOnline(unsigned(index))) {
        ip = g_pRuntimeData->GetSenderIDbyIndexForNotSpecifyIP(index);
        // A lookup that hands back the index itself is taken as having found no address. Without
        // this test, index 2 would be printed as the four parts 2, 0, 0, 0.
        if (ip == unsigned(index)) return QString();
    } else if (!IsSenderOnline(unsigned(index))) {
        // An offline sender with no monitor running has no address to show, so the result is
        // empty.
        return QString();
    } else {
        ip = g_pRuntimeData->GetSenderIDbyIndex(index, false);
    }
    // The address is held with its first part in the lowest byte: the value 0x04030201 prints its
    // parts in the order 1, 2, 3, 4. Reversing the shifts would print it backwards.
    return QString("%1.%2.%3.%4")
        .arg(ip & 0xFF)
        .arg((ip >> 8) & 0xFF)
        .arg((ip >> 16) & 0xFF)
        .arg((ip >> 24) & 0xFF);
}

QString CSenderLogic::GetSenderTypeName(int index, bool withEdition) {
    QString type, edition;
    if (IsDemo()) {
        if (!g_pDemoSenderData) return QString();
        type = g_pDemoSenderData->GetSenderTypeName(index);
        if (withEdition) edition = g_pDemoSenderData->GetSenderEdition(index);
    } else {
        if (!g_pSenderData) return QString();
        const unsigned id = IdOf(index);
        type = g_pSenderData->GetSenderTypeName(id);
        if (withEdition) edition = g_pSenderData->GetSenderEdition(id);
    }
    if (!withEdition) return type;
    // An unknown type suppresses the edition as well, so callers never receive an edition with no
    // type in front of it. The check applies only when the edition was asked for; otherwise the
    // type, empty or not, has already been returned.
    if (type.isEmpty()) return QString();
    return type + " " + edition;
}

QString CSenderLogic::GetSenderTime(int index) {
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetSenderTime(index)
                                 : decltype(g_pDemoSenderData->GetSenderTime(index)){};
    if (IsDemo() || !g_pSenderData) return QString();
    // The store keeps a date and time, and the text form is made here; the demo query's result is
    // returned as it comes. In Qt an invalid date and time formats to an empty string, so an unset
    // time shows as blank.
    return g_pSenderData->GetSenderTime(IdOf(index)).toString("yyyy-MM-dd hh:mm:ss");
}

int CSenderLogic::GetSenderIPInfo(int index, SHwIPInfo& out) {
    // The demo branch reduces success to 1 or 0. The device path returns the store's own result
    // instead, so a caller should test for non-zero and not compare with 1.
    if (IsDemo())
        return g_pDemoSenderData && g_pDemoSenderData->GetSenderIPInfo(index, out) ? 1 : 0;
    if (IsDemo() || !g_pSenderData || !g_pRuntimeData) return 0;
    // No configuration object counts as addresses not being specified, the same reading as in
    // GetSenderIPString.
    const bool notSpecified =
        !(g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr);
    // The id is chosen here and not taken from IdOf. The monitor's lookup applies only when three
    // things hold: a star-net set, addresses not specified, and monitoring. Unlike
    // GetSenderIPString, this does not ask whether the sender is online.
    const unsigned id = CurDeviceSetIsStarNetLnk() && notSpecified && Monitoring()
                            ? g_pRuntimeData->GetSenderIDbyIndexForNotSpecifyIP(index)
                            : g_pRuntimeData->GetSenderIDbyIndex(index, false);
    return g_pSenderData->GetSenderIPInfo(id, out);
}

// Each test looks for a reason to refuse. A missing store or feed-stage object removes the tests
// that depend on it, so with neither present the answer is true.
bool CSenderLogic::GetCanvasSizeChangeEnable(int index) {
    if (IsDemo()) return true;
    const unsigned id = IdOf(index);
    // A frozen sender keeps its canvas, whatever its mode or layer count.
    if (g_pSenderData && g_pSenderData->IsFreeze(id)) return false;
    // A running scene cycle sets the canvas itself.
    SVSceneCycleInfo cycle{};
    // The cycle state is used only after the query has succeeded; a failed read counts as no
    // running cycle and the check below still follows.
    if (g_pFeedstageLogic && g_pFeedstageLogic->GetSceneCycleInfo(index, cycle) && cycle.bCycleOn)
        return false;
    // In bypass (device mode 1) a single layer fixes the canvas.
    return !(g_pSenderData && g_pSenderData->GetDeviceMode(id) == 1 && g_pFeedstageLogic &&
             g_pFeedstageLogic->GetLayerCount(index) == 1);
}

// Demo senders are never in bypass here, because device modes come from the store. IsSenderToFiber
// is the counterpart for mode 2, so at most one of the two can be true for a given mode.
bool CSenderLogic::IsSenderByPass(int index) {
    return !IsDemo() && GetDeviceMode(unsigned(index)) == 1;
}

bool CSenderLogic::IsSenderToFiber(int index) {
    return !IsDemo() && GetDeviceMode(unsigned(index)) == 2;
}

// The three VSync multi getters share this gate: a processor, demo mode and a missing store all
// give 0. A 0 therefore does not show that the device has the setting turned off.
uint8_t CSenderLogic::GetVSyncMultiFreq(int index) {
    if (IsDemo() || IsProcessorV() || !g_pSenderData) return 0;
    return g_pSenderData->GetVSyncMultiFreq(IdOf(index));
}

uint8_t CSenderLogic::GetVSyncMultiWay(int index) {
    if (IsDemo() || IsProcessorV() || !g_pSenderData) return 0;
    return g_pSenderData->GetVSyncMultiWay(IdOf(index));
}

uint8_t CSenderLogic::GetVSyncMultiFlag(int index) {
    if (IsDemo() || IsProcessorV() || !g_pSenderData) return 0;
    return g_pSenderData->GetVSyncMultiFlag(IdOf(index));
}

bool CSenderLogic::GetEnablePortBright(int index) {
    // Senders that are not processors always answer true, even with no store at hand. For a
    // processor a missing data source gives false, so the default depends on the device family.
    if (!IsProcessorV()) return true;
    if (IsDemo()) return g_pDemoSenderData && g_pDemoSenderData->GetEnablePortBright(index);
    return g_pSenderData && g_pSenderData->GetEnablePortBright(IdOf(index));
}

// Group brightness exists here for processors only; other families get 0, even though
// GetEnablePortBright answers true for them. The demo branch hands the group number to a query
// named for the port.
uint16_t CSenderLogic::GetPortGroupBright(int index, int group) {
    if (!IsProcessorV()) return 0;
    if (IsDemo())
        return g_pDemoSenderData ? g_pDemoSenderData->GetSenderPortBright(index, group) : 0;
    return g_pSenderData ? g_pSenderData->GetPortGroupBright(IdOf(index), group) : 0;
}

// Both records mirror what the frame-remapping setters sent; a processor's
// block has no fix-frame value.
bool CSenderLogic::GetFrequencyFrameInfo(int index, SHwFrequencyFrameMulti* out) {
    if (!out) return false;
    if (IsProcessorV()) {
        // Without a processor record the method fails before writing anything, so a false result
        // leaves the caller's structure unchanged. The Z branch below behaves the same way.
        const SProcessorVInfo* v = VRecord(IdOf(index));
        if (!v) return false;
        const SVRegularFrequencyInfo& b = v->frequencyFrame;
        // The five header values sit in the first five bytes of the block, in this order. fixFrame
        // is not written on this path, so it keeps the caller's value and should be initialised
        // before the call.
        out->frequencyFlag = b.bytes13[0];
        out->frequencySetting = b.bytes13[1];
        out->frequencyCount = b.bytes13[2];
        out->frameFlag = b.bytes13[3];
        out->frameCount = b.bytes13[4];
        // Ten entries are copied whatever frequencyCount and frameCount say, so entries past the
        // counts carry whatever the record holds. A reader of the result must apply the counts
        // itself.
        for (int k = 0; k < 10; ++k) {
            const SVRegularFrequencyEntry& f = b.entries[k];
            SHwFrameEntry& e = out->frames[k];
            e.number = f.byte0;
            e.setting = f.byte1;
            e.pureColor[0] = f.word4;
            e.pureColor[1] = f.word6;
            e.pureColor[2] = f.word8;
            e.feedstage[0] = f.value12;
            e.feedstage[1] = f.value16;
        }
        return true;
    }
    // Other classes keep no such record: the caller's stays as it was.
    if (!IsSenderZ()) return true;
    const SNewSenderCardInfo* z = ZRecord(IdOf(index));
    if (!z) return false;
    out->frequencyFlag = z->frequencyFlag;
    out->frequencySetting = z->frequencySetting;
    out->frequencyCount = z->frequencyCount;
    out->frameFlag = z->frameFlag;
    out->frameCount = z->frameCount;
    // The record keeps this value as raw bytes. The four bytes are copied exactly as stored, with
    // no conversion and no change of byte order. memcpy also avoids reading the bytes through a
    // pointer of another type, which C++ does not permit in general.
    std::memcpy(&out->fixFrame, z->fixFrame, 4);
    for (int k = 0; k < 10; ++k) {
        const SZFrameSetting& f = z->frameSettings[k];
        SHwFrameEntry& e = out->frames[k];
        e.number = f.frameSource;
        e.setting = f.frameMode;
        e.pureColor[0] = f.frameWord0;
        e.pureColor[1] = f.frameWord1;
        e.pureColor[2] = f.frameWord2;
        // Only the first feed-stage value is stored as bytes and needs the four-byte copy; the
        // second is an ordinary member and is assigned.
        std::memcpy(&e.feedstage[0], f.frameColor, 4);
        e.feedstage[1] = f.frameValue;
    }
    return true;
}

bool CSenderLogic::GetVirtualPixRowOffset(int index) {
    if (IsDemo() || !g_pSenderData) return false;
    // Reduces the stored offset to whether there is one: 0 gives false and 3 gives true. The
    // amount itself is not available from this method. GetVirtualPixColOffset does the same for
    // columns.
    return g_pSenderData->GetVirtualPixRowOffset(IdOf(index)) != 0;
}

bool CSenderLogic::GetVirtualPixColOffset(int index) {
    if (IsDemo() || !g_pSenderData) return false;
    return g_pSenderData->GetVirtualPixColOffset(IdOf(index)) != 0;
}

// Takes a device id, not a project index; code that holds an index has to map it with IdOf first,
// as GetFrequencyFrameInfo does. The result may be null and must be tested. The pointer is not
// const, so a caller is able to write to the record.
SNewSenderCardInfo* CSenderLogic::GetNewSenderInfoById(unsigned int id) {
    return ZRecord(id);
}

// The processor counterpart, with the same rules: a device id goes in, and the result has to be
// tested for null, as the callers of VRecord above do.
SProcessorVInfo* CSenderLogic::GetProcessorVinfoById(unsigned int id) {
    return VRecord(id);
}
