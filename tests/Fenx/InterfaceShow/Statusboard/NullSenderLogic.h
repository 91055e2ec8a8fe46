/*
 * Implements the whole interface with bodies that do nothing or return a value-initialised result.
 * No body reads an argument, writes through a pointer or reference, or keeps state, so a setter
 * has no effect on what a getter answers later. A fake therefore has to override both sides of any
 * pair it wants to agree. Callers see the same answer for any index, and output arguments keep
 * what the caller put in them.
 */
#pragma once
// Neutral stand-in for the logic interface: every call answers a zero or
// empty value. Test fakes derive from it and override what a case needs.
#include <type_traits>

#include "ISenderLogic.h"

// Each method is marked override, so a changed signature in the interface stops the build here
// instead of silently leaving a fake's method uncalled. A new pure virtual method needs a body
// here too, or fakes that don't supply one can no longer be created.
class CNullSenderLogic : public ISenderLogic {
public:
    // The count passed by reference is not set to 0. A caller that reads it after this call sees
    // its own starting value.
    uint32_t DeviceSetDiscovery(ICustomProgressbar*, unsigned int*, int&) override {
        return uint32_t{};
    }
    // The addresses are not kept, so they don't show up in GetIPCount() or GetAllSenderIPAddrs().
    void SetSpecifyIPtoDetect(unsigned int*, int) override {}
    uint32_t DetectAllSender(ICustomProgressbar*, bool) override { return uint32_t{}; }
    uint32_t DetectOneSender(int) override { return uint32_t{}; }
    // The ellipsis is part of the signature, so an override in a fake must repeat it. Extra
    // arguments are simply not read.
    uint32_t DetectSpecialSenderInfo(int, EnPrcVDetectFlag, int, ...) override {
        return uint32_t{};
    }
    // This and the three methods after it move no data between project and senders, so a test that
    // needs both sides to match has to fill both.
    void UpdateSetSenderInfo(bool) override {}
    void UpDateDataSenderToProject() override {}
    void UpdateSupportInfoToProject() override {}
    void UpDateDataProjectToSender() override {}
    uint32_t CopySenderDataFromHw() override { return uint32_t{}; }
    // Creates no demo senders: GetSenderCount() is still 0 afterwards.
    void InitDemoData() override {}
    void DeleteAllSenderInfo() override {}
    // Code that waits for a detection to end finds it ended at once.
    bool IsDetecting() override { return bool{}; }
    // The progress bar is not touched, so a test cannot wait for it to advance.
    void SetProjectDataToProcessor(int, ICustomProgressbar*) override {}
    // This and the next two all answer false, so code that branches on the device kind takes the
    // path for none of the three unless a fake overrides one.
    bool IsSenderS() override { return bool{}; }
    bool IsSenderZ() override { return bool{}; }
    bool IsProcessorV() override { return bool{}; }
    int GetIPCount() override { return int{}; }
    // Zero looks like a usable index although there are no senders. A fake that tests the case of
    // no sender found must return the value its caller checks for.
    int GetFirstONScIndex() override { return int{}; }
    void SetCurDetectStrategy(EnHwDetectStrategy) override {}
    // The array is left unfilled, which agrees with the returned count of 0. A fake that returns a
    // higher count must also fill that many entries.
    int GetDeviceSetInfos(SHwDeviceSetInfo*) override { return int{}; }
    // The id is not remembered: GetCurDeviceSetID() goes on returning a null QUuid.
    uint32_t SetCurDeviceSet(QUuid) override { return uint32_t{}; }
    QUuid GetCurDeviceSetID() override { return QUuid{}; }
    bool IsShowDeviceSetInfo() override { return bool{}; }
    bool IsShowIPInfo() override { return bool{}; }
    bool CurDeviceSetIsUSBLnk() override { return bool{}; }
    bool CurDeviceSetIsStarNetLnk() override { return bool{}; }
    bool IsCurrentDeviceSetValid() override { return bool{}; }
    // Both outputs stay as they were, and there is no result to signal it, so the caller's count
    // must be initialised before the call.
    void GetOperatorTarget(const int*, int, unsigned int*, int&) override {}
    // The returned 0 means that no element of the array may be read.
    int GetDeviceSetIPs(QUuid, unsigned int*) override { return int{}; }
    bool IsDeviceSetValid(QUuid) override { return bool{}; }
    // A default QString is null as well as empty. It compares equal to "", but isNull() tells it
    // apart from an empty literal.
    QString GetDeviceSetString(SHwDeviceSetInfo*, bool) override { return QString{}; }
    void SetLastDeviceSetID(QUuid) override {}
    // Stays false after SetScreenFreeze(), as nothing links the two.
    bool IsFreeze(int) override { return bool{}; }
    bool IsBlackShow(int) override { return bool{}; }
    bool IsBlackFade(int) override { return bool{}; }
    float GetBlackFadeTime(int) override { return float{}; }
    bool IsBetterGrayEnable(int) override { return bool{}; }
    bool IsConnectionFromSender(int) override { return bool{}; }
    bool IsZeroDelayEnable(int) override { return bool{}; }
    bool IsSendMethodBigBag(int) override { return bool{}; }
    // Senders are offline by default, and raising GetSenderCount() in a fake doesn't change that.
    // Tests of online behaviour must override this as well.
    bool IsSenderOnline(int) override { return bool{}; }
    bool IsTModeEnable(int) override { return bool{}; }
    bool IsSupportTMode(int) override { return bool{}; }
    bool IsSupportHDR(int) override { return bool{}; }
    bool IsHDREnable(int) override { return bool{}; }
    bool IsGestrinSupportColorGamut(int) override { return bool{}; }
    bool IsHDRDynamicCalibrationEnable(int) override { return bool{}; }
    bool IsSupportExactColor(int) override { return bool{}; }
    bool IsExactColorEnable(int) override { return bool{}; }
    bool IsSupportHLG(int) override { return bool{}; }
    bool IsSupportInputRange(int) override { return bool{}; }
    bool IsSupportGenLock(int) override { return bool{}; }
    bool IsRGBWKnownPreCali(int) override { return bool{}; }
    bool IsGenLockEnable(int) override { return bool{}; }
    // Not tied to SetFiberOutput() or to the fibre output flag of the project's sender, which
    // tests set separately.
    bool IsOpticalFiberOutputEnable(int) override { return bool{}; }
    bool IsSupportSaveProject(int) override { return bool{}; }
    // Methods taking two indices check neither, so a wrong sender or port index goes unnoticed
    // here; a fake has to check them if the test depends on it.
    bool IsPortExistBackupSign(int, int) override { return bool{}; }
    bool IsPortDisable(int, int) override { return bool{}; }
    bool IsSupportBetterGray(int) override { return bool{}; }
    bool IsSupportVSyncDelay(int) override { return bool{}; }
    bool IsPortConnectRcv(int, int) override { return bool{}; }
    bool IsOpticalFiberConnectted(int, int) override { return bool{}; }
    bool IsOpticalFiberSupportVideoLoop(int, int) override { return bool{}; }
    bool IsPortCheckedInGroup(int, int, int) override { return bool{}; }
    // The support queries from here on answer false, so a feature shown only when supported stays
    // off. A fake switches on just the one under test, without others interfering.
    bool IsSupport3D(int) override { return bool{}; }
    bool IsSupportNew3D(int) override { return bool{}; }
    bool IsVideoBitSupport(int) override { return bool{}; }
    bool IsSupportSplitLine(int) override { return bool{}; }
    bool IsSupportSignalBackup(int) override { return bool{}; }
    bool IsSupportArtnet(int) override { return bool{}; }
    bool IsSupportDMX(int) override { return bool{}; }
    bool IsSupportColorCube(int) override { return bool{}; }
    bool IsSupportColorCurve(int) override { return bool{}; }
    bool IsSupport3DLUT(int) override { return bool{}; }
    bool IsSupportPictureAdj(int) override { return bool{}; }
    bool IsSupportPortBrightness(int) override { return bool{}; }
    bool IsSupportControlShowVideo(int) override { return bool{}; }
    bool IsSupportGostravinchange(int) override { return bool{}; }
    bool IsSupportHDRtoHLG(int) override { return bool{}; }
    bool IsSupportZeroLatency(int) override { return bool{}; }
    bool IsSupportLowLatency(int) override { return bool{}; }
    bool IsSupportOpticFibere(int) override { return bool{}; }
    bool IsSupportControlSetEDID(int) override { return bool{}; }
    bool IsSupportLongFrame(int) override { return bool{}; }
    bool IsSupportNetControl(int) override { return bool{}; }
    bool IsSupportScreenColorAndBrt(int) override { return bool{}; }
    bool IsSupportColorSpace(int) override { return bool{}; }
    bool IsSupportSyncSource(int) override { return bool{}; }
    bool IsSupportSenderRename(int) override { return bool{}; }
    bool IsSupportSendRcvLayOut(int) override { return bool{}; }
    bool IsSupportRotate(int) override { return bool{}; }
    bool IsSupportCustomTestPatterns(int) override { return bool{}; }
    bool IsSupportTestPatternCMY(int) override { return bool{}; }
    bool IsSupportLayerZoom(int) override { return bool{}; }
    bool IsSupportAdvancedBlendlineLabel(int) override { return bool{}; }
    bool IsSupportXYOffset(int) override { return bool{}; }
    bool IsSupportLayerCut(int) override { return bool{}; }
    bool IsSupportShowFeedstage(int) override { return bool{}; }
    bool IsSupportInputAudio(int) override { return bool{}; }
    bool IsSupportSignalAbnormal(int) override { return bool{}; }
    bool IsSupport10BitAnd12Bit(int) override { return bool{}; }
    bool IsSupportVSyncMultiFreq(int) override { return bool{}; }
    bool IsSupportSelectMultiFreq(int) override { return bool{}; }
    bool IsSupportFixFrame(int) override { return bool{}; }
    bool IsSupportColorTempFLag(int) override { return bool{}; }
    bool IsSupportDeseam(int) override { return bool{}; }
    bool IsSupportBalanceSettings(int, int) override { return bool{}; }
    bool IsVideoOutProcessor(int) override { return bool{}; }
    bool IsSupportSceneCycle(int) override { return bool{}; }
    bool IsSupportBanPortOutput(int) override { return bool{}; }
    bool IsSupportFrameRemapping(int) override { return bool{}; }
    bool IsSupportSplitNetPort(int) override { return bool{}; }
    bool IsSupportLowLatencyBoard(int) override { return bool{}; }
    uint8_t OutputPortSpeed(int) override { return uint8_t{}; }
    // A caller that divides by this float gets infinity or NaN rather than a crash, so the mistake
    // may only show in a later result.
    float OutputPortSpeedValue(int) override { return float{}; }
    bool IsSupportFixedBackUp(int, int) override { return bool{}; }
    bool IsOutBoardFiberx4(int) override { return bool{}; }
    bool IsOutBoardFiberx2(int) override { return bool{}; }
    // The spelling has to match the interface exactly, since override compiles only while the
    // names agree.
    bool IsFirberOrPortSender(int) override { return bool{}; }
    bool IsSupportReduceToFull(int) override { return bool{}; }
    bool GetIsSupport5GNetPort(int) override { return bool{}; }
    bool IsSupportFreeze(int) override { return bool{}; }
    bool IsSupportBlackScreen(int) override { return bool{}; }
    bool IsSupportTestMode(int) override { return bool{}; }
    bool IsSupportSignalLowDelay(int) override { return bool{}; }
    bool IsSupportZeroFrameDelay(int) override { return bool{}; }
    bool IsLayerFixedLeftTop(int) override { return bool{}; }
    bool IsLayerFixedPosition(int) override { return bool{}; }
    bool IsSupportMoreThan16Scenes(int) override { return bool{}; }
    bool IsSupportLayerKeepLockInfo(int) override { return bool{}; }
    bool IsSupportEDIDColorSpace(int) override { return bool{}; }
    bool IsSupportPresetScene(int) override { return bool{}; }
    bool IsSupportPartRefactory(int) override { return bool{}; }
    bool IsSupportSignalChange(int) override { return bool{}; }
    bool IsSupportFadeSwitch(int) override { return bool{}; }
    bool IsLowDelayEffective(int) override { return bool{}; }
    bool IsSupportVirtualPix(int) override { return bool{}; }
    bool IsSupportVirtualPixOffset(int) override { return bool{}; }
    bool IsSupportVirtualPixTrace(int) override { return bool{}; }
    bool IsSupportSharpenAdjust(int) override { return bool{}; }
    bool IsSupportDynamicBrightness(int) override { return bool{}; }
    bool IsSupportWorkMode(int) override { return bool{}; }
    bool IsSupportFiberWorkMode(int) override { return bool{}; }
    // Remains false after SetDynamicBrightnessEnabled(); a test of the round trip must override
    // both.
    bool IsDynamicBrightnessEnabled(int) override { return bool{}; }
    bool IsSupportHDMIOutput(int) override { return bool{}; }
    bool IsSupportHotBackup(int) override { return bool{}; }
    // Loops that run up to this count do nothing, so the per-sender methods are reached only when
    // a fake raises it or a test passes an index directly.
    int GetSenderCount() override { return int{}; }
    // Independent of GetFiberCount() and GetFiberPortCount(): a fake that raises one leaves the
    // others at 0, a mix the caller under test has to cope with.
    int GetPortCount(int) override { return int{}; }
    int GetFiberCount(int) override { return int{}; }
    int GetFiberPortCount(int) override { return int{}; }
    int GetTestmode(int) override { return int{}; }
    // Returns false and leaves the struct alone. A caller that ignores the result goes on with
    // whatever it had there.
    bool GetCustomTestRGB(int, SHwCustomerRGB&) override { return bool{}; }
    float GetSenderTemperature(int) override { return float{}; }
    QString GetShowSenderName(int, bool) override { return QString{}; }
    QString GetSenderIPString(int) override { return QString{}; }
    QString GetSenderTypeName(int, bool) override { return QString{}; }
    QString GetSenderTypeNameEx(uint32_t, bool) override { return QString{}; }
    QString GetSenderEdition(int) override { return QString{}; }
    // Type 0 is one of the values that the module data tests expect to get the default show word,
    // so it does not mean a sender without ports there.
    uint32_t GetSenderTypeValue(int) override { return uint32_t{}; }
    bool GetPortGroupInfo(int, SHwPortGroupInfo&) override { return bool{}; }
    bool GetPictureAdjustParam(int, SHwPictureAdjust&) override { return bool{}; }
    // Gives the point (0, 0), which cannot be told from a real offset of zero.
    QPoint GetPortOffset(int, int) override { return QPoint{}; }
    // A default QRect is null: width and height are 0, while right() and bottom() are -1. Uniting
    // it with another rectangle gives that other one.
    QRect GetSenderBound(int) override { return QRect{}; }
    bool GetSenderDMXInfo(int, SHwSenderDMX&) override { return bool{}; }
    QString GetSenderTime(int) override { return QString{}; }
    // The result is an int, not a bool, and the struct is not filled in.
    int GetSenderIPInfo(int, SHwIPInfo&) override { return int{}; }
    QRect GetPortArea(int, int) override { return QRect{}; }
    bool GetSender3DInfo(int, SHwSender3D&) override { return bool{}; }
    uint8_t GetHDRStatus(int) override { return uint8_t{}; }
    uint8_t GetRGBWKnownFlagAfterCali(int) override { return uint8_t{}; }
    uint16_t GetHDRSrceenBright(int) override { return uint16_t{}; }
    bool GetHDRColorAndBrightInfo(int, SHwHDRColorBright&) override { return bool{}; }
    // The float array is not cleared, so its contents are defined only if the caller initialised
    // them.
    bool GetHDRColorSpaceCustomData(int, float*) override { return bool{}; }
    uint8_t GetHDRColorSpaceMode(int) override { return uint8_t{}; }
    uint8_t GetOutputColorDepth(int) override { return uint8_t{}; }
    int GetVSyncDelay(int) override { return int{}; }
    uint8_t GetHDRColorTranslate(int) override { return uint8_t{}; }
    uint32_t GetLowDelayWidth(int) override { return uint32_t{}; }
    // The coefficient is 0, not 1: a value multiplied by it becomes 0, so a test that expects
    // unscaled brightness needs its own override.
    float GetSenderPortBrightCoef(int, int) override { return float{}; }
    bool GetAllCheckedPort(int, unsigned char*) override { return bool{}; }
    bool GetSenderColorTemp(int, SHwColorTemp&) override { return bool{}; }
    // Still 0 after SetBrightness(), whatever level was passed.
    int GetSenderBrightness(int) override { return int{}; }
    uint8_t GetTestModeSignalRate(int) override { return uint8_t{}; }
    // A default QSize is (-1, -1) and invalid, not 0 by 0. Arithmetic on its width or height
    // starts from -1.
    QSize GetCanvasSize(int) override { return QSize{}; }
    // There are two overloads of this name. A fake that overrides one hides the other for calls
    // made through the fake's own type, but calls through the interface still reach both.
    void GetSenderLoadParameter(int, SSenderLoadParameter&) override {}
    void GetSenderLoadParameter(int, bool, bool, unsigned char, SSenderLoadParameter&) override {}
    // Writes no address and returns 0, so the caller has no valid entry to read.
    int GetAllSenderIPAddrs(unsigned int*) override { return int{}; }
    QString GetInputSignalInfo(int, bool) override { return QString{}; }
    uint8_t GetCalibrationPreKnowFlag(int) override { return uint8_t{}; }
    int GetColorSpaceMode(int) override { return int{}; }
    uint16_t GetSubBoardCount(int) override { return uint16_t{}; }
    // The byte behind the pointer is left as it was, so a 0 result says nothing about its
    // contents.
    uint8_t GetSubBoardSignal(int, int, unsigned char*) override { return uint8_t{}; }
    uint16_t GetSubBoardType(int, int) override { return uint16_t{}; }
    bool GetCaliPreRGBWLxy(int, int, SHwLXY*) override { return bool{}; }
    bool GetAfterCaliRGBWLxy(int, int, SHwLXY*) override { return bool{}; }
    QString GetSenderPresetName(int, int, bool, int) override { return QString{}; }
    uint8_t GetSenderIsPresetColor(int, int) override { return uint8_t{}; }
    bool GetInputAudio(int, SSignalPosInfo&) override { return bool{}; }
    bool GetCanvasSizeChangeEnable(int) override { return bool{}; }
    // The index is unsigned here, unlike in most of the getters. An override written with int
    // would not match and would fail to build.
    uint8_t GetDeviceMode(unsigned int) override { return uint8_t{}; }
    bool IsSenderByPass(int) override { return bool{}; }
    bool IsSenderToFiber(int) override { return bool{}; }
    bool IsOutboardMixed(int) override { return bool{}; }
    uint8_t GetFiberMode(unsigned int) override { return uint8_t{}; }
    uint8_t GetVideoOutputMode(unsigned int) override { return uint8_t{}; }
    bool GetColorCubeInfo(int, SSender14WayColorInfo&) override { return bool{}; }
    bool GetSignalAbnormal(int) override { return bool{}; }
    uint8_t GetVSyncMultiFreq(int) override { return uint8_t{}; }
    uint8_t GetVSyncMultiWay(int) override { return uint8_t{}; }
    uint8_t GetVSyncMultiFlag(int) override { return uint8_t{}; }
    bool GetEnablePortBright(int) override { return bool{}; }
    uint16_t GetPortGroupBright(int, int) override { return uint16_t{}; }
    int GetHeadPhoneVolume(int) override { return int{}; }
    uint32_t GetInternalVsyncFreq(int) override { return uint32_t{}; }
    uint8_t GetSignalBackup(int) override { return uint8_t{}; }
    uint8_t GetCurVSyncLock(int) override { return uint8_t{}; }
    uint8_t GetGostravinchangeStatus(int) override { return uint8_t{}; }
    int GetValidGroupCount(int) override { return int{}; }
    bool GetFrequencyFrameInfo(int, SHwFrequencyFrameMulti*) override { return bool{}; }
    uint8_t GetVirtualPixState(int) override { return uint8_t{}; }
    uint8_t GetVirtualPixTrace(int) override { return uint8_t{}; }
    bool GetVirtualPixRowOffset(int) override { return bool{}; }
    bool GetVirtualPixColOffset(int) override { return bool{}; }
    uint8_t GetVirtualPixExtend(int) override { return uint8_t{}; }
    bool GetPeakBrightnessCoef(int, SHWPeakBrightnessCoefTable&) override { return bool{}; }
    // Value-initialising an enum gives the value 0, whether or not an enumerator has that value.
    EnLowLatencyNoEffectReason GetLowLatencyReason(int) override {
        return EnLowLatencyNoEffectReason{};
    }
    bool GetBoardNetworkCommunicationInfo(int, int, SBoardNetworkCommunicationInfo&) override {
        return bool{};
    }
    // Setters return 0 and record nothing. To find out whether a command was sent, and with which
    // arguments, a fake must override the method and store them. The index list is not
    // dereferenced, so it may even be null here.
    uint32_t SetBrightness(int*, int, int, bool) override { return uint32_t{}; }
    uint32_t SetColorTempRGB(int*, int, int, QColor, bool, bool) override { return uint32_t{}; }
    uint32_t SetColorTempFlag(int*, int, uint8_t, bool) override { return uint32_t{}; }
    uint32_t SetTestMode(int*, int, int, bool) override { return uint32_t{}; }
    uint32_t SetCustomTestRGB(int*, int, int, int, int, bool) override { return uint32_t{}; }
    uint32_t SetPictureAdj(int*, int, const SHwPictureAdjust&, bool) override { return uint32_t{}; }
    uint32_t SetScreenFreeze(int*, int, bool) override { return uint32_t{}; }
    uint32_t SetScreenBlackOut(int*, int, bool) override { return uint32_t{}; }
    uint32_t SetBlackFadeTime(int*, int, int) override { return uint32_t{}; }
    uint32_t SetBetterGrayEnable(int*, int, bool, bool) override { return uint32_t{}; }
    uint32_t SetLowLatency(int*, int, bool, bool) override { return uint32_t{}; }
    uint32_t SetLowLatencyBoard(int*, int, uint8_t, bool) override { return uint32_t{}; }
    uint32_t SetGostravinChange(int*, int, uint8_t, bool) override { return uint32_t{}; }
    uint32_t SetFiberOutput(int*, int, bool, bool) override { return uint32_t{}; }
    uint32_t SetVideoOutput(int*, int, int, bool) override { return uint32_t{}; }
    uint32_t SetHDRState(int*, int, uint8_t, bool) override { return uint32_t{}; }
    uint32_t SetHDRDynamicCali(int*, int, bool, bool) override { return uint32_t{}; }
    uint32_t SetHDRColorSpaceTransModeState(int*, int, uint8_t, bool) override {
        return uint32_t{};
    }
    uint32_t SetHDROnOff(int*, int, uint8_t, bool) override { return uint32_t{}; }
    uint32_t SetSyncSource(int*, int, bool, bool) override { return uint32_t{}; }
    // The info struct is a non-const reference, yet it comes back unchanged, and the progress bar
    // gets no call.
    uint32_t RestoreFactory(int*, int, SRestoreFactoryInfo&, ICustomProgressbar*) override {
        return uint32_t{};
    }
    uint32_t SetInputAudio(int*, int, SSignalPosInfo, bool) override { return uint32_t{}; }
    uint32_t SetSignalAbnormal(int*, int, bool, bool) override { return uint32_t{}; }
    uint32_t SetVSyncMultiFreq(int*, int, uint8_t, uint8_t, uint8_t, bool) override {
        return uint32_t{};
    }
    uint32_t SetVolume(int*, int, int, int, bool) override { return uint32_t{}; }
    uint32_t SetBanPortOutput(int*, int, SBanPortOutput*) override { return uint32_t{}; }
    uint32_t SetSplitNetPort(int*, int, uint8_t, bool) override { return uint32_t{}; }
    // The brightness values are not read, and GetSenderPortBrightCoef() keeps returning 0
    // afterwards.
    uint32_t SetPortBrightness(int, float*, int, bool) override { return uint32_t{}; }
    uint32_t SetPortGroupInfo(int, const SHwPortGroupInfo&) override { return uint32_t{}; }
    uint32_t SetConnectFromSender(int, bool, bool) override { return uint32_t{}; }
    uint32_t SetOutputColorDepth(int, uint8_t, bool) override { return uint32_t{}; }
    uint32_t SetVSyncDelay(int, uint32_t) override { return uint32_t{}; }
    uint32_t SetSenderIPInfo(int, uint8_t, uint32_t, uint32_t, uint32_t) override {
        return uint32_t{};
    }
    uint32_t SetSender3DInfo(int, const SHwSender3D&, bool) override { return uint32_t{}; }
    // The string behind the pointer is not set, so a caller that takes a path from it finds its
    // own earlier text.
    uint32_t ReadbackProjectFromCardToFile(int, QString*) override { return uint32_t{}; }
    // No file is opened and the watcher is not notified, so a path that doesn't exist gives the
    // same 0 as a valid one.
    uint32_t WriteProjectFromFileToCard(int, QString, SProgressWatcherEx2*) override {
        return uint32_t{};
    }
    uint32_t SetArtnetDMXParam(int, const SHwSenderDMX&) override { return uint32_t{}; }
    uint32_t SetSenderName(int, QString) override { return uint32_t{}; }
    uint32_t SetMTU(int, bool) override { return uint32_t{}; }
    uint32_t SetSrcBrightAndColor(int, float*, bool) override { return uint32_t{}; }
    uint32_t SetHDRColorSpaceMode(int, uint8_t, bool) override { return uint32_t{}; }
    uint32_t SetHDRColorSpaceCustomParam(int, float*) override { return uint32_t{}; }
    uint32_t SetTestModeForMeasureGamut(int, int, uint8_t) override { return uint32_t{}; }
    uint32_t SetTestModeFrame(int, bool, bool) override { return uint32_t{}; }
    // The rectangle is not stored, so GetPortArea() still returns a null one.
    uint32_t SetOnePortArea(int, int, const QRect&) override { return uint32_t{}; }
    uint32_t SetAllPortArea(int, SHwPortAreaInfo*) override { return uint32_t{}; }
    uint32_t SetRotateEnable(int, bool) override { return uint32_t{}; }
    uint32_t SetRotateParam(int, int, bool, SHwParamRotate*, int) override { return uint32_t{}; }
    uint32_t SetEnableExactColorManage(int, uint8_t, bool) override { return uint32_t{}; }
    uint32_t SetColorBrightCalibrationPre(int, SHwSrcBrightAndClr*, bool) override {
        return uint32_t{};
    }
    uint32_t SetScreenBrightAndColor(int, SHwSrcBrightAndClr*, bool) override { return uint32_t{}; }
    uint32_t SetHDRColorSpaceTransMode(int, uint8_t, bool) override { return uint32_t{}; }
    uint32_t SetHDRColorSpaceBrightValue(int, uint16_t, bool) override { return uint32_t{}; }
    uint32_t SetHDRCustomClrSpaceTrans(int, SHwHDRClrSpace*, bool) override { return uint32_t{}; }
    uint32_t SetSender3DEnable(int, bool) override { return uint32_t{}; }
    uint32_t SetSenderPortBackup(int, bool, uint8_t*, bool, bool) override { return uint32_t{}; }
    uint32_t SetSpiltLineShow(uint8_t, int*, int) override { return uint32_t{}; }
    // Nothing is saved, and the result is the same as that of the setters before it. A test of the
    // order of setting and saving must record both calls itself.
    uint32_t SaveParamToSender(int) override { return uint32_t{}; }
    uint32_t SaveParamToSenders(unsigned int*, int) override { return uint32_t{}; }
    uint32_t SetSenderColorCubeInfo(int, SHWColorCube&) override { return uint32_t{}; }
    uint32_t SetSenderColorCubeEnable(int, uint8_t) override { return uint32_t{}; }
    uint32_t SetSenderColorCubeGamma(int, uint16_t, uint8_t) override { return uint32_t{}; }
    uint32_t SetSenderColorCurveEnable(int, uint8_t) override { return uint32_t{}; }
    uint32_t SetSenderColorCurveBitWidth(int, uint8_t) override { return uint32_t{}; }
    uint32_t SetSenderColorCurveDeltaArray(int, SColorCurveData*) override { return uint32_t{}; }
    uint32_t SetSenderColorCurveAdjustPoints(int, unsigned short*, uint8_t, uint8_t, int) override {
        return uint32_t{};
    }
    uint32_t SetDeviceMode(int, uint8_t) override { return uint32_t{}; }
    uint32_t SetFiberMode(int, uint8_t) override { return uint32_t{}; }
    uint32_t SetVideoOutputMode(int, uint8_t) override { return uint32_t{}; }
    // The array pointer is not followed and the count not checked, so this accepts any combination
    // of the two.
    uint32_t SetSender3DLUTOnOff(S3DLUTOnOff*, int) override { return uint32_t{}; }
    uint32_t SetSender3DLUTStrength(S3DLUTStrength*, int) override { return uint32_t{}; }
    uint32_t SetSender3DLUTBitWidth(S3DLUTBitWidth*, int) override { return uint32_t{}; }
    uint32_t SetSender3DLUTData(S3DLUTData*, int) override { return uint32_t{}; }
    uint32_t SetSender3DLUTClear(int, int, int) override { return uint32_t{}; }
    uint32_t SetSender3DLUTName(int, S3DLUTName*) override { return uint32_t{}; }
    uint32_t SetPortGroupEnable(int, SVSetPortGroupEnable*) override { return uint32_t{}; }
    uint32_t SetPortGroupName(int, SSetPortGroupName*) override { return uint32_t{}; }
    uint32_t SetPortGroupPortFlag(int, SSetPortGroupSelectPort*) override { return uint32_t{}; }
    uint32_t SetPortGroupBright(int, SSetPortGroupBright*) override { return uint32_t{}; }
    // Neither the index list nor the struct is read, and GetFrequencyFrameInfo() still returns
    // false afterwards.
    uint32_t SetFrequencyFlag(int*, int, SHwFrequencyFlag*, bool) override { return uint32_t{}; }
    uint32_t SetFrequencySetting(int*, int, SHwFrequencySetting*, bool) override {
        return uint32_t{};
    }
    uint32_t SetFrequencyCount(int*, int, SHwFrequencyCount*, bool) override { return uint32_t{}; }
    uint32_t SetFrameFlag(int*, int, SHwFrameFlag*) override { return uint32_t{}; }
    uint32_t SetFrameCount(int*, int, SHwFrameCount*) override { return uint32_t{}; }
    uint32_t SetFrameSetting(int*, int, SHwFrameSetting*) override { return uint32_t{}; }
    uint32_t SetFramePureColor(int*, int, SHwFramePureColor*) override { return uint32_t{}; }
    uint32_t SetFrameFeedstage(int*, int, SHwFrameFeedstage*) override { return uint32_t{}; }
    uint32_t SetFixFrame(int*, int, SHwFixFrame*, bool) override { return uint32_t{}; }
    uint32_t SetSaveFrequencyFrameInfo(int*, int) override { return uint32_t{}; }
    // Has no effect on GetVirtualPixState(), which stays 0.
    uint32_t SetVirtualPix(int*, int, SZVirtualPix*, bool) override { return uint32_t{}; }
    uint32_t SetVirtualPixOffset(int*, int, SZVirtualPixOffset*, bool) override {
        return uint32_t{};
    }
    uint32_t SetDynamicBrightnessAdjCoef(int*, int, const SSenderPeakBrightness&, bool) override {
        return uint32_t{};
    }
    uint32_t SetDynamicBrightnessSharpen(int*, int, const SSenderPeakBrightness&, bool) override {
        return uint32_t{};
    }
    // The two flags differ only by position, so exchanging them goes unnoticed here; a fake that
    // records them separately can show it.
    uint32_t SetDynamicBrightnessEnabled(int*, int, bool, bool) override { return uint32_t{}; }
};
