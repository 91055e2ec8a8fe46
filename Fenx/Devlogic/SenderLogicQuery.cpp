// The per-sender queries: most map the project index to the device and ask
// the store; the rest combine stored values or gate them by device family.
#include <QDateTime>
#include <algorithm>

#include "ConfigData.h"
#include "DevlogicGlobal.h"
#include "IMonitorLogic.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SenderSupport.h"

namespace {

bool MonitorLive() {
    return g_pMonitorLogic && g_pMonitorLogic->IsMonitoring() && !g_pMonitorLogic->IsDataUpdating();
}

bool Monitoring() {
    return g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
}

constexpr int kOutputBoard = 5;

}  // namespace

// ------------------------------------------------------------ forwarding

bool CSenderLogic::IsFreeze(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsFreeze(IdOf(int(index)));
}

bool CSenderLogic::IsBlackShow(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsBlackShow(IdOf(int(index)));
}

bool CSenderLogic::IsBlackFade(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsBlackFade(IdOf(int(index)));
}

float CSenderLogic::GetBlackFadeTime(int index) {
    if (IsDemo() || !g_pSenderData) return float{};
    return g_pSenderData->GetBlackFadeTime(IdOf(int(index)));
}

bool CSenderLogic::IsBetterGrayEnable(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsBetterGrayEnable(IdOf(int(index)));
}

bool CSenderLogic::IsConnectionFromSender(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsConnectionFromSender(IdOf(int(index)));
}

bool CSenderLogic::IsZeroDelayEnable(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsZeroDelayEnable(IdOf(int(index)));
}

bool CSenderLogic::IsSendMethodBigBag(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSendMethodBigBag(IdOf(int(index)));
}

bool CSenderLogic::IsSenderOnline(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSenderOnline(IdOf(int(index)));
}

bool CSenderLogic::IsTModeEnable(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsTModeEnable(IdOf(int(index)));
}

bool CSenderLogic::IsSupportHDR(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportHDR(IdOf(int(index)));
}

bool CSenderLogic::IsHDREnable(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsHDREnable(IdOf(int(index)));
}

bool CSenderLogic::IsGestrinSupportColorGamut(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsGestrinSupportColorGamut(IdOf(int(index)));
}

bool CSenderLogic::IsHDRDynamicCalibrationEnable(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsHDRDynamicCalibrationEnable(IdOf(int(index)));
}

bool CSenderLogic::IsSupportExactColor(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportExactColor(IdOf(int(index)));
}

bool CSenderLogic::IsExactColorEnable(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsExactColorEnable(IdOf(int(index)));
}

bool CSenderLogic::IsSupportHLG(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportHLG(IdOf(int(index)));
}

bool CSenderLogic::IsSupportInputRange(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportInputRange(IdOf(int(index)));
}

bool CSenderLogic::IsSupportGenLock(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportGenLock(IdOf(int(index)));
}

bool CSenderLogic::IsRGBWKnownPreCali(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsRGBWKnownPreCali(IdOf(int(index)));
}

bool CSenderLogic::IsGenLockEnable(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsGenLockEnable(IdOf(int(index)));
}

bool CSenderLogic::IsOpticalFiberOutputEnable(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsOpticalFiberOutputEnable(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSaveProject(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSaveProject(IdOf(int(index)));
}

bool CSenderLogic::IsPortExistBackupSign(int index, int port) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsPortExistBackupSign(IdOf(int(index)), port);
}

bool CSenderLogic::IsPortDisable(int index, int port) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsPortDisable(IdOf(int(index)), port);
}

bool CSenderLogic::IsSupportBetterGray(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportBetterGray(IdOf(int(index)));
}

bool CSenderLogic::IsSupportVSyncDelay(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportVSyncDelay(IdOf(int(index)));
}

bool CSenderLogic::IsPortConnectRcv(int index, int port) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsPortConnectRcv(IdOf(int(index)), port);
}

bool CSenderLogic::IsOpticalFiberConnectted(int index, int fibre) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsOpticalFiberConnectted(IdOf(int(index)), fibre);
}

bool CSenderLogic::IsOpticalFiberSupportVideoLoop(int index, int fibre) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsOpticalFiberSupportVideoLoop(IdOf(int(index)), fibre);
}

bool CSenderLogic::IsPortCheckedInGroup(int index, int group, int port) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsPortCheckedInGroup(IdOf(int(index)), group, port);
}

bool CSenderLogic::IsSupport3D(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupport3D(IdOf(int(index)));
}

bool CSenderLogic::IsSupportNew3D(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportNew3D(IdOf(int(index)));
}

bool CSenderLogic::IsVideoBitSupport(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsVideoBitSupport(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSplitLine(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSplitLine(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSignalBackup(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSignalBackup(IdOf(int(index)));
}

bool CSenderLogic::IsSupportArtnet(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportArtnet(IdOf(int(index)));
}

bool CSenderLogic::IsSupportDMX(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportDMX(IdOf(int(index)));
}

bool CSenderLogic::IsSupportColorCube(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportColorCube(IdOf(int(index)));
}

bool CSenderLogic::IsSupportColorCurve(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportColorCurve(IdOf(int(index)));
}

bool CSenderLogic::IsSupport3DLUT(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupport3DLUT(IdOf(int(index)));
}

bool CSenderLogic::IsSupportPictureAdj(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportPictureAdj(IdOf(int(index)));
}

bool CSenderLogic::IsSupportPortBrightness(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportPortBrightness(IdOf(int(index)));
}

bool CSenderLogic::IsSupportControlShowVideo(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportControlShowVideo(IdOf(int(index)));
}

bool CSenderLogic::IsSupportGostravinchange(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportGostravinchange(IdOf(int(index)));
}

bool CSenderLogic::IsSupportHDRtoHLG(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportHDRtoHLG(IdOf(int(index)));
}

bool CSenderLogic::IsSupportZeroLatency(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportZeroLatency(IdOf(int(index)));
}

bool CSenderLogic::IsSupportLowLatency(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportLowLatency(IdOf(int(index)));
}

bool CSenderLogic::IsSupportOpticFibere(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportOpticFibere(IdOf(int(index)));
}

bool CSenderLogic::IsSupportControlSetEDID(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportControlSetEDID(IdOf(int(index)));
}

bool CSenderLogic::IsSupportLongFrame(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportLongFrame(IdOf(int(index)));
}

bool CSenderLogic::IsSupportNetControl(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportNetControl(IdOf(int(index)));
}

bool CSenderLogic::IsSupportScreenColorAndBrt(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportScreenColorAndBrt(IdOf(int(index)));
}

bool CSenderLogic::IsSupportColorSpace(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportColorSpace(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSyncSource(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSyncSource(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSenderRename(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSenderRename(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSendRcvLayOut(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSendRcvLayOut(IdOf(int(index)));
}

bool CSenderLogic::IsSupportRotate(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportRotate(IdOf(int(index)));
}

bool CSenderLogic::IsSupportCustomTestPatterns(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportCustomTestPatterns(IdOf(int(index)));
}

bool CSenderLogic::IsSupportTestPatternCMY(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportTestPatternCMY(IdOf(int(index)));
}

bool CSenderLogic::IsSupportLayerZoom(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportLayerZoom(IdOf(int(index)));
}

bool CSenderLogic::IsSupportAdvancedBlendlineLabel(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportAdvancedBlendlineLabel(IdOf(int(index)));
}

bool CSenderLogic::IsSupportXYOffset(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportXYOffset(IdOf(int(index)));
}

bool CSenderLogic::IsSupportLayerCut(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportLayerCut(IdOf(int(index)));
}

bool CSenderLogic::IsSupportShowFeedstage(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportShowFeedstage(IdOf(int(index)));
}

bool CSenderLogic::IsSupportInputAudio(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportInputAudio(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSignalAbnormal(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSignalAbnormal(IdOf(int(index)));
}

bool CSenderLogic::IsSupport10BitAnd12Bit(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupport10BitAnd12Bit(IdOf(int(index)));
}

bool CSenderLogic::IsSupportVSyncMultiFreq(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportVSyncMultiFreq(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSelectMultiFreq(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSelectMultiFreq(IdOf(int(index)));
}

bool CSenderLogic::IsSupportFixFrame(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportFixFrame(IdOf(int(index)));
}

bool CSenderLogic::IsSupportColorTempFLag(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportColorTempFlag(IdOf(int(index)));
}

bool CSenderLogic::IsSupportDeseam(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportDeseam(IdOf(int(index)));
}

bool CSenderLogic::IsSupportBalanceSettings(int index, int slot) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportBalanceSettings(IdOf(int(index)), slot);
}

bool CSenderLogic::IsVideoOutProcessor(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsVideoOutProcessor(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSceneCycle(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSceneCycle(IdOf(int(index)));
}

bool CSenderLogic::IsSupportBanPortOutput(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportBanPortOutput(IdOf(int(index)));
}

bool CSenderLogic::IsSupportFrameRemapping(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportFrameRemapping(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSplitNetPort(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSplitNetPort(IdOf(int(index)));
}

bool CSenderLogic::IsSupportLowLatencyBoard(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportLowLatencyBoard(IdOf(int(index)));
}

uint8_t CSenderLogic::OutputPortSpeed(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->OutputPortSpeed(IdOf(int(index)));
}

bool CSenderLogic::IsSupportReduceToFull(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportReduceToFull(IdOf(int(index)));
}

bool CSenderLogic::GetIsSupport5GNetPort(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetIsSupport5GNetPort(IdOf(int(index)));
}

bool CSenderLogic::IsSupportLayerKeepLockInfo(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportLayerKeepLockInfo(IdOf(int(index)));
}

bool CSenderLogic::IsSupportEDIDColorSpace(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportEDIDColorSpace(IdOf(int(index)));
}

bool CSenderLogic::IsSupportPartRefactory(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportPartRefactory(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSignalChange(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSignalChange(IdOf(int(index)));
}

bool CSenderLogic::IsSupportFadeSwitch(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportFadeSwitch(IdOf(int(index)));
}

bool CSenderLogic::IsSupportVirtualPix(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportVirtualPix(IdOf(int(index)));
}

bool CSenderLogic::IsSupportVirtualPixOffset(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportVirtualPixOffset(IdOf(int(index)));
}

bool CSenderLogic::IsSupportVirtualPixTrace(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportVirtualPixTrace(IdOf(int(index)));
}

bool CSenderLogic::IsSupportSharpenAdjust(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportSharpenAdjust(IdOf(int(index)));
}

bool CSenderLogic::IsSupportDynamicBrightness(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportDynamicBrightness(IdOf(int(index)));
}

bool CSenderLogic::IsSupportWorkMode(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportWorkMode(IdOf(int(index)));
}

bool CSenderLogic::IsSupportFiberWorkMode(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportFiberWorkMode(IdOf(int(index)));
}

bool CSenderLogic::IsDynamicBrightnessEnabled(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsDynamicBrightnessEnabled(IdOf(int(index)));
}

bool CSenderLogic::IsSupportHDMIOutput(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportHDMIOutput(IdOf(int(index)));
}

bool CSenderLogic::IsSupportHotBackup(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->IsSupportHotBackup(IdOf(int(index)));
}

int CSenderLogic::GetTestmode(int index) {
    if (IsDemo() || !g_pSenderData) return int{};
    return g_pSenderData->GetTestmode(IdOf(int(index)));
}

bool CSenderLogic::GetCustomTestRGB(int index, SHwCustomerRGB& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetCustomTestRGB(IdOf(int(index)), out);
}

float CSenderLogic::GetSenderTemperature(int index) {
    if (IsDemo() || !g_pSenderData) return float{};
    return g_pSenderData->GetSenderTemperature(IdOf(int(index)));
}

QString CSenderLogic::GetSenderEdition(int index) {
    if (IsDemo() || !g_pSenderData) return QString{};
    return g_pSenderData->GetSenderEdition(IdOf(int(index)));
}

uint32_t CSenderLogic::GetSenderTypeValue(int index) {
    if (IsDemo() || !g_pSenderData) return uint32_t{};
    return g_pSenderData->GetSenderTypeValue(IdOf(int(index)));
}

bool CSenderLogic::GetPortGroupInfo(int index, SHwPortGroupInfo& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetPortGroupInfo(IdOf(int(index)), out);
}

bool CSenderLogic::GetPictureAdjustParam(int index, SHwPictureAdjust& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetPictureAdjustParam(IdOf(int(index)), out);
}

QPoint CSenderLogic::GetPortOffset(int index, int port) {
    if (IsDemo() || !g_pSenderData) return QPoint{};
    return g_pSenderData->GetPortOffset(IdOf(int(index)), port);
}

QRect CSenderLogic::GetSenderBound(int index) {
    if (IsDemo() || !g_pSenderData) return QRect{};
    return g_pSenderData->GetSenderBound(IdOf(int(index)));
}

bool CSenderLogic::GetSenderDMXInfo(int index, SHwSenderDMX& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetSenderDMXInfo(IdOf(int(index)), out);
}

QRect CSenderLogic::GetPortArea(int index, int port) {
    if (IsDemo() || !g_pSenderData) return QRect{};
    return g_pSenderData->GetPortArea(IdOf(int(index)), port);
}

bool CSenderLogic::GetSender3DInfo(int index, SHwSender3D& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetSender3DInfo(IdOf(int(index)), out);
}

uint8_t CSenderLogic::GetHDRStatus(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetHDRStatus(IdOf(int(index)));
}

uint8_t CSenderLogic::GetRGBWKnownFlagAfterCali(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetRGBWKnownFlagAfterCali(IdOf(int(index)));
}

uint16_t CSenderLogic::GetHDRSrceenBright(int index) {
    if (IsDemo() || !g_pSenderData) return uint16_t{};
    return g_pSenderData->GetHDRSrceenBright(IdOf(int(index)));
}

bool CSenderLogic::GetHDRColorAndBrightInfo(int index, SHwHDRColorBright& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetHDRColorAndBrightInfo(IdOf(int(index)), out);
}

bool CSenderLogic::GetHDRColorSpaceCustomData(int index, float* out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetHDRColorSpaceCustomData(IdOf(int(index)), out);
}

uint8_t CSenderLogic::GetHDRColorSpaceMode(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetHDRColorSpaceMode(IdOf(int(index)));
}

uint8_t CSenderLogic::GetOutputColorDepth(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetOutputColorDepth(IdOf(int(index)));
}

int CSenderLogic::GetVSyncDelay(int index) {
    if (IsDemo() || !g_pSenderData) return int{};
    return g_pSenderData->GetVSyncDelay(IdOf(int(index)));
}

uint8_t CSenderLogic::GetHDRColorTranslate(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetHDRColorTranslate(IdOf(int(index)));
}

uint32_t CSenderLogic::GetLowDelayWidth(int index) {
    if (IsDemo() || !g_pSenderData) return uint32_t{};
    return g_pSenderData->GetLowDelayWidth(IdOf(int(index)));
}

float CSenderLogic::GetSenderPortBrightCoef(int index, int port) {
    if (IsDemo() || !g_pSenderData) return float{};
    return g_pSenderData->GetSenderPortBrightCoef(IdOf(int(index)), port);
}

bool CSenderLogic::GetAllCheckedPort(int index, unsigned char* flags) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetAllCheckedPort(IdOf(int(index)), flags);
}

bool CSenderLogic::GetSenderColorTemp(int index, SHwColorTemp& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetSenderColorTemp(IdOf(int(index)), out);
}

int CSenderLogic::GetSenderBrightness(int index) {
    if (IsDemo() || !g_pSenderData) return int{};
    return g_pSenderData->GetSenderBrightness(IdOf(int(index)));
}

uint8_t CSenderLogic::GetTestModeSignalRate(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetTestModeSignalRate(IdOf(int(index)));
}

QSize CSenderLogic::GetCanvasSize(int index) {
    if (IsDemo() || !g_pSenderData) return QSize{};
    return g_pSenderData->GetCanvasSize(IdOf(int(index)));
}

QString CSenderLogic::GetInputSignalInfo(int index, bool bShort) {
    if (IsDemo() || !g_pSenderData) return QString{};
    return g_pSenderData->GetInputSignalInfo(IdOf(int(index)), bShort);
}

uint8_t CSenderLogic::GetCalibrationPreKnowFlag(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetCalibrationPreKnowFlag(IdOf(int(index)));
}

int CSenderLogic::GetColorSpaceMode(int index) {
    if (IsDemo() || !g_pSenderData) return int{};
    return g_pSenderData->GetColorSpaceMode(IdOf(int(index)));
}

uint16_t CSenderLogic::GetSubBoardCount(int index) {
    if (IsDemo() || !g_pSenderData) return uint16_t{};
    return g_pSenderData->GetSubBoardCount(IdOf(int(index)));
}

uint8_t CSenderLogic::GetSubBoardSignal(int index, int board, unsigned char* out) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetSubBoardSignal(IdOf(int(index)), board, out);
}

uint16_t CSenderLogic::GetSubBoardType(int index, int board) {
    if (IsDemo() || !g_pSenderData) return uint16_t{};
    return g_pSenderData->GetSubBoardType(IdOf(int(index)), board);
}

bool CSenderLogic::GetCaliPreRGBWLxy(int index, int type, SHwLXY* out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetCaliPreRGBWLxy(IdOf(int(index)), type, out);
}

bool CSenderLogic::GetAfterCaliRGBWLxy(int index, int type, SHwLXY* out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetAfterCaliRGBWLxy(IdOf(int(index)), type, out);
}

QString CSenderLogic::GetSenderPresetName(int index, int preset, bool bNumbered, int number) {
    if (IsDemo() || !g_pSenderData) return QString{};
    return g_pSenderData->GetSenderPresetName(IdOf(int(index)), preset, bNumbered, number);
}

uint8_t CSenderLogic::GetSenderIsPresetColor(int index, int preset) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetSenderIsPresetColor(IdOf(int(index)), preset);
}

bool CSenderLogic::GetInputAudio(int index, SSignalPosInfo& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetInputAudio(IdOf(int(index)), out);
}

uint8_t CSenderLogic::GetDeviceMode(unsigned int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetDeviceMode(IdOf(int(index)));
}

uint8_t CSenderLogic::GetFiberMode(unsigned int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetFiberMode(IdOf(int(index)));
}

uint8_t CSenderLogic::GetVideoOutputMode(unsigned int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetVideoOutputMode(IdOf(int(index)));
}

bool CSenderLogic::GetColorCubeInfo(int index, SSender14WayColorInfo& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetSenderColorCubeInfo(IdOf(int(index)), out);
}

bool CSenderLogic::GetSignalAbnormal(int index) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetSignalAbnormal(IdOf(int(index)));
}

int CSenderLogic::GetHeadPhoneVolume(int index) {
    if (IsDemo() || !g_pSenderData) return int{};
    return g_pSenderData->GetHeadPhoneVolume(IdOf(int(index)));
}

uint32_t CSenderLogic::GetInternalVsyncFreq(int index) {
    if (IsDemo() || !g_pSenderData) return uint32_t{};
    return g_pSenderData->GetInternalVsyncFreq(IdOf(int(index)));
}

uint8_t CSenderLogic::GetSignalBackup(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetSignalBackup(IdOf(int(index)));
}

uint8_t CSenderLogic::GetCurVSyncLock(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetCurVSyncLock(IdOf(int(index)));
}

uint8_t CSenderLogic::GetGostravinchangeStatus(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetGostravinchangeStatus(IdOf(int(index)));
}

int CSenderLogic::GetValidGroupCount(int index) {
    if (IsDemo() || !g_pSenderData) return int{};
    return g_pSenderData->GetValidGroupCount(IdOf(int(index)));
}

uint8_t CSenderLogic::GetVirtualPixState(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetVirtualPixState(IdOf(int(index)));
}

uint8_t CSenderLogic::GetVirtualPixTrace(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetVirtualPixTrace(IdOf(int(index)));
}

uint8_t CSenderLogic::GetVirtualPixExtend(int index) {
    if (IsDemo() || !g_pSenderData) return uint8_t{};
    return g_pSenderData->GetVirtualPixExtend(IdOf(int(index)));
}

bool CSenderLogic::GetPeakBrightnessCoef(int index, SHWPeakBrightnessCoefTable& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetPeakBrightnessCoef(IdOf(int(index)), out);
}

EnLowLatencyNoEffectReason CSenderLogic::GetLowLatencyReason(int index) {
    if (IsDemo() || !g_pSenderData) return EnLowLatencyNoEffectReason{};
    return g_pSenderData->GetLowLatencyReason(IdOf(int(index)));
}

bool CSenderLogic::GetBoardNetworkCommunicationInfo(int index, int board,
                                                    SBoardNetworkCommunicationInfo& out) {
    if (IsDemo() || !g_pSenderData) return bool{};
    return g_pSenderData->GetBoardNetworkCommunicationInfo(IdOf(int(index)), board, out);
}

// ------------------------------------------------------ rules of their own

// The store keeps no T-mode support of its own; only the demo models have one.
bool CSenderLogic::IsSupportTMode(int) {
    return false;
}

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

const SProcessorVInfo* CSenderLogic::BoardSource(int index, int& type, int& fiberCount) {
    if (!IsProcessorV() || IsDemo() || !g_pSenderData) return nullptr;
    const SProcessorVInfo* info = g_pSenderData->GetProcessorVinfoById(IdOf(index));
    if (MonitorLive()) {
        if (!g_pMonitorData) return nullptr;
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
    return info;
}

bool CSenderLogic::HasOutputBoard(const SProcessorVInfo* info,
                                  std::initializer_list<int> types) const {
    const int count = std::min<int>(std::max(info->boardCount, 0), 64);
    for (int i = 0; i < count; ++i) {
        const SBoardInfo& b = info->boards[i];
        if (!b.present || b.boardClass != kOutputBoard) continue;
        for (int t : types)
            if (b.boardType == t) return true;
    }
    return false;
}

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

bool CSenderLogic::IsOutboardMixed(int index) {
    int type = 0, fibers = 0;
    const SProcessorVInfo* info = BoardSource(index, type, fibers);
    if (!info || type != 0x20002 || fibers <= 0) return false;
    const int count = std::min<int>(std::max(info->boardCount, 0), 64);
    const SBoardInfo* first = nullptr;
    for (int i = 0; i < count; ++i) {
        const SBoardInfo& b = info->boards[i];
        if (!b.present || b.boardClass != kOutputBoard) continue;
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
    switch (type) {
        case 0x20002:
            return fibers > 0 && HasOutputBoard(info, {128, 134, 135});
        case 0x20004:
            return fibers > 0 && !HasOutputBoard(info, {129});
        case 0x2000B:
            return info->fiberOutput != 0;
        default:
            return false;
    }
}

bool CSenderLogic::IsProcessorFixedBackup(int index) {
    int type = 0, fibers = 0;
    const SProcessorVInfo* info = BoardSource(index, type, fibers);
    if (!info) return false;
    switch (type) {
        case 0x20002:
            return fibers > 0 && HasOutputBoard(info, {134, 135});
        case 0x20004:
            return fibers > 0 && !HasOutputBoard(info, {129});
        case 0x2000B:
            return info->fiberOutput != 0;
        default:
            return false;
    }
}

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
    if (GetDeviceMode(unsigned(index)) == 1) return true;
    return g_pSenderData && g_pSenderData->IsLayerFixedLeftTop(IdOf(index));
}

bool CSenderLogic::IsLayerFixedPosition(int index) {
    if (IsDemo()) return false;
    if (GetDeviceMode(unsigned(index)) == 1) return true;
    return g_pSenderData && g_pSenderData->IsLayerFixedPosition(IdOf(index));
}

bool CSenderLogic::IsSupportMoreThan16Scenes(int index) {
    if (!IsProcessorV() || IsDemo() || !g_pSenderData) return false;
    const SProcessorVInfo* info = g_pSenderData->GetProcessorVinfoById(IdOf(index));
    return info && info->moreThan16Scenes != 0;
}

bool CSenderLogic::IsLowDelayEffective(int index) {
    if (!IsProcessorV() || IsDemo() || !g_pSenderData) return false;
    const SProcessorVInfo* info = g_pSenderData->GetProcessorVinfoById(IdOf(index));
    const SVScreenGroupInfo* group = info ? info->CurGroup() : nullptr;
    return group && group->lowLatencyState == 1;
}

int CSenderLogic::GetSenderCount() {
    if (IsDemo() || !g_pSenderData) return 0;
    return g_pSenderData->GetSenderCount();
}

int CSenderLogic::GetPortCount(int index) {
    if (IsDemo() || !g_pSenderData || IsOutboardMixed(index)) return 0;
    return g_pSenderData->GetPortCount(IdOf(index));
}

int CSenderLogic::GetFiberCount(int index) {
    if (IsDemo() || !g_pSenderData || IsOutboardMixed(index)) return 0;
    return g_pSenderData->GetFiberCount(IdOf(index));
}

int CSenderLogic::GetFiberPortCount(int index) {
    if (IsDemo()) return 10;
    return g_pSenderData ? g_pSenderData->GetFiberPortCount(IdOf(index)) : 0;
}

QString CSenderLogic::GetShowSenderName(int index, bool flag) {
    QString name = g_pProjectData ? g_pProjectData->GetShowSenderName(index, flag) : QString();
    const QString ip = GetSenderIPString(index);
    if (!ip.isEmpty()) name += "(" + ip + ")";
    return name;
}

QString CSenderLogic::GetSenderIPString(int index) {
    if (!CurDeviceSetIsStarNetLnk() || !g_pRuntimeData) return QString();
    unsigned int ip = 0;
    if (g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr) {
        QList<DWORD> list;
        g_pRuntimeData->GetSetIPArray(GetCurDeviceSetID(), list);
        if (index < 0 || index >= list.size()) return QString();
        ip = list[index];
    } else if (Monitoring() && !IsSenderOnline(unsigned(index))) {
        ip = g_pRuntimeData->GetSenderIDbyIndexForNotSpecifyIP(index);
        if (ip == unsigned(index)) return QString();
    } else if (!IsSenderOnline(unsigned(index))) {
        return QString();
    } else {
        ip = g_pRuntimeData->GetSenderIDbyIndex(index, false);
    }
    return QString("%1.%2.%3.%4")
        .arg(ip & 0xFF)
        .arg((ip >> 8) & 0xFF)
        .arg((ip >> 16) & 0xFF)
        .arg((ip >> 24) & 0xFF);
}

QString CSenderLogic::GetSenderTypeName(int index, bool withEdition) {
    if (IsDemo() || !g_pSenderData) return QString();
    const unsigned id = IdOf(index);
    const QString type = g_pSenderData->GetSenderTypeName(id);
    if (!withEdition) return type;
    if (type.isEmpty()) return QString();
    return type + " " + g_pSenderData->GetSenderEdition(id);
}

QString CSenderLogic::GetSenderTime(int index) {
    if (IsDemo() || !g_pSenderData) return QString();
    return g_pSenderData->GetSenderTime(IdOf(index)).toString("yyyy-MM-dd hh:mm:ss");
}

int CSenderLogic::GetSenderIPInfo(int index, SHwIPInfo& out) {
    if (IsDemo() || !g_pSenderData || !g_pRuntimeData) return 0;
    const bool notSpecified =
        !(g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr);
    const unsigned id = CurDeviceSetIsStarNetLnk() && notSpecified && Monitoring()
                            ? g_pRuntimeData->GetSenderIDbyIndexForNotSpecifyIP(index)
                            : g_pRuntimeData->GetSenderIDbyIndex(index, false);
    return g_pSenderData->GetSenderIPInfo(id, out);
}

bool CSenderLogic::GetCanvasSizeChangeEnable(int index) {
    if (IsDemo()) return true;
    return !(g_pSenderData && g_pSenderData->IsFreeze(IdOf(index)));
}

bool CSenderLogic::IsSenderByPass(int index) {
    return !IsDemo() && GetDeviceMode(unsigned(index)) == 1;
}

bool CSenderLogic::IsSenderToFiber(int index) {
    return !IsDemo() && GetDeviceMode(unsigned(index)) == 2;
}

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
    if (!IsProcessorV()) return true;
    if (IsDemo() || !g_pSenderData) return false;
    return g_pSenderData->GetEnablePortBright(IdOf(index));
}

uint16_t CSenderLogic::GetPortGroupBright(int index, int group) {
    if (!IsProcessorV() || IsDemo() || !g_pSenderData) return 0;
    return g_pSenderData->GetPortGroupBright(IdOf(index), group);
}

// The engine's records carry no frequency and frame block yet: processors
// and Z senders answer that there is nothing to copy.
bool CSenderLogic::GetFrequencyFrameInfo(int, SHwFrequencyFrameMulti* out) {
    if (!out) return false;
    if (IsProcessorV() || IsSenderZ()) return false;
    return true;
}

bool CSenderLogic::GetVirtualPixRowOffset(int index) {
    if (IsDemo() || !g_pSenderData) return false;
    return g_pSenderData->GetVirtualPixRowOffset(IdOf(index)) != 0;
}

bool CSenderLogic::GetVirtualPixColOffset(int index) {
    if (IsDemo() || !g_pSenderData) return false;
    return g_pSenderData->GetVirtualPixColOffset(IdOf(index)) != 0;
}

SNewSenderCardInfo* CSenderLogic::GetNewSenderInfoById(unsigned int id) {
    if (IsDemo() || !g_pSenderData) return nullptr;
    return g_pSenderData->GetNewSenderInfoById(id);
}
