/*
 * Gives the pages one abstract surface over the senders: discovery and detection, device sets,
 * queries by sender index, and settings. Detection fills the logic's records and then the project,
 * and the queries take a project sender's index. A detection can also run as a read step and an
 * apply step, with an SDetectRead carrying the outcome of the first into the second. The newer
 * members at the end have default bodies that fall back on the older pure virtual calls or give a
 * neutral answer, so an implementation without them still works.
 */
#pragma once
// Sender logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUuid>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "HwDeviceDefine.h"
#include "HwSenderInfo.h"
#include "SenderLogicDefine.h"

// Forward declarations are enough here because these three appear only as pointers or references.
// Code that creates one or reads its fields must include the full definition itself.
class ICustomProgressbar;
struct SProgressWatcherEx2;
struct SSenderLoadParameter;

// What the network step of a detection found, for its apply step.
struct SDetectRead {
    // The enumerators run through the ways a read can end early and finish with the complete one.
    // The default is kRead, the last of them and not the zero value, so zeroed memory would mean
    // kNoSet and not a finished read.
    enum EStage { kNoSet, kMonitoring, kCopyFailed, kRead };
    // Together with kRead below, the default 0 makes a default-constructed record stand for a read
    // with nothing to report. The default read steps of ISenderLogic rely on this when they return
    // SDetectRead().
    uint32_t result = 0;
    EStage stage = kRead;
    // A single detection that failed falls back to a full one.
    bool fellBack = false;
    // The full detection's outcome sits beside the first one instead of replacing it, so the apply
    // step can see both. At their defaults these two fields look like a finished read, so they
    // mean something only when fellBack is set.
    uint32_t fallbackResult = 0;
    EStage fallbackStage = kRead;
};

// Callers hold a pointer to this class and reach the implementation through virtual calls. Caller
// and library must be built against the same declaration: adding, removing or reordering a virtual
// function changes the table layout that both sides depend on. A concrete class has to override
// every pure function, while those with bodies are optional.
class ISenderLogic {
public:
    // Discovery and detection.
    virtual uint32_t DeviceSetDiscovery(ICustomProgressbar* bar, unsigned int* duplicateIPs,
                                        int& duplicateCount) = 0;
    // The array carries no length of its own, so count must not exceed the number of addresses
    // behind ips.
    virtual void SetSpecifyIPtoDetect(unsigned int* ips, int count) = 0;
    // An implementation that keeps the default DetectAllSenderApply is called from there with a
    // null bar, so it has to cope without a progress bar.
    virtual uint32_t DetectAllSender(ICustomProgressbar* bar, bool clearCards) = 0;
    // The default DetectOneSenderApply forwards here, so for a logic that does not split its
    // detection this whole call runs in the apply step, on the GUI thread.
    virtual uint32_t DetectOneSender(int index) = 0;
    // The variable part is one int, present only when hasExtra is not 0, and the callee can learn
    // of it in no other way. The two valid forms are (index, flag, 0) and (index, flag, 1, extra),
    // as DetectSpecialSenderInfoApply uses them. Reading an argument that was not passed, or
    // passing one of another type, is undefined behaviour, as the compiler checks nothing after
    // the dots.
    virtual uint32_t DetectSpecialSenderInfo(int index, EnPrcVDetectFlag flag, int hasExtra,
                                             ...) = 0;
    virtual void UpdateSetSenderInfo(bool addNew) = 0;
    virtual void UpDateDataSenderToProject() = 0;
    virtual void UpdateSupportInfoToProject() = 0;
    virtual void UpDateDataProjectToSender() = 0;
    virtual uint32_t CopySenderDataFromHw() = 0;
    virtual void InitDemoData() = 0;
    virtual void DeleteAllSenderInfo() = 0;
    // Worth asking before starting work that depends on settled records, since the read step of a
    // detection may be running on a worker while the GUI thread goes on.
    virtual bool IsDetecting() = 0;
    virtual void SetProjectDataToProcessor(int index, ICustomProgressbar* bar) = 0;
    virtual bool IsSenderS() = 0;
    virtual bool IsSenderZ() = 0;
    virtual bool IsProcessorV() = 0;
    virtual int GetIPCount() = 0;
    virtual int GetFirstONScIndex() = 0;

    // Device sets.
    virtual void SetCurDetectStrategy(EnHwDetectStrategy strategy) = 0;
    // Returns the number of sets and writes them through out, which comes without a capacity.
    // ListOf relies on that meaning of the return value and offers kDeviceSetRoom entries. Prefer
    // GetDeviceSetList, which needs no buffer from the caller.
    virtual int GetDeviceSetInfos(SHwDeviceSetInfo* out) = 0;
    // Takes the set's ID and not its position in a list, so the choice does not shift when a
    // discovery changes the order. An ID kept from earlier can still have lost its set, which
    // IsDeviceSetValid tells.
    virtual uint32_t SetCurDeviceSet(QUuid id) = 0;
    virtual QUuid GetCurDeviceSetID() = 0;
    virtual bool IsShowDeviceSetInfo() = 0;
    virtual bool IsShowIPInfo() = 0;
    virtual bool CurDeviceSetIsUSBLnk() = 0;
    virtual bool CurDeviceSetIsStarNetLnk() = 0;
    virtual bool IsCurrentDeviceSetValid() = 0;
    // Works from sender indices to the unsigned IDs that stand for them, the form
    // SaveParamToSenders takes. The number written comes back through idCount, but ids has no
    // stated capacity, so the caller has to provide enough room beforehand.
    virtual void GetOperatorTarget(const int* indices, int count, unsigned int* ids,
                                   int& idCount) = 0;
    // The return value is the only sign of how many addresses were written, and no room is passed
    // in, so size the buffer for the largest set.
    virtual int GetDeviceSetIPs(QUuid id, unsigned int* ips) = 0;
    virtual bool IsDeviceSetValid(QUuid id) = 0;
    virtual QString GetDeviceSetString(SHwDeviceSetInfo* info, bool bracketed) = 0;
    virtual void SetLastDeviceSetID(QUuid id) = 0;

    // Queries of one project sender.
    virtual bool IsFreeze(int index) = 0;
    virtual bool IsBlackShow(int index) = 0;
    virtual bool IsBlackFade(int index) = 0;
    virtual float GetBlackFadeTime(int index) = 0;
    virtual bool IsBetterGrayEnable(int index) = 0;
    virtual bool IsConnectionFromSender(int index) = 0;
    virtual bool IsZeroDelayEnable(int index) = 0;
    virtual bool IsSendMethodBigBag(int index) = 0;
    virtual bool IsSenderOnline(int index) = 0;
    virtual bool IsTModeEnable(int index) = 0;
    virtual bool IsSupportTMode(int index) = 0;
    virtual bool IsSupportHDR(int index) = 0;
    // State and ability are separate questions: this one asks whether the function is on,
    // IsSupportHDR whether the sender has it. The same split runs through TMode, GenLock, exact
    // colour and dynamic brightness, so a page that shows a switch needs both answers.
    virtual bool IsHDREnable(int index) = 0;
    virtual bool IsGestrinSupportColorGamut(int index) = 0;
    virtual bool IsHDRDynamicCalibrationEnable(int index) = 0;
    virtual bool IsSupportExactColor(int index) = 0;
    virtual bool IsExactColorEnable(int index) = 0;
    virtual bool IsSupportHLG(int index) = 0;
    virtual bool IsSupportInputRange(int index) = 0;
    virtual bool IsSupportGenLock(int index) = 0;
    virtual bool IsRGBWKnownPreCali(int index) = 0;
    virtual bool IsGenLockEnable(int index) = 0;
    virtual bool IsOpticalFiberOutputEnable(int index) = 0;
    virtual bool IsSupportSaveProject(int index) = 0;
    virtual bool IsPortExistBackupSign(int index, int port) = 0;
    virtual bool IsPortDisable(int index, int port) = 0;
    virtual bool IsSupportBetterGray(int index) = 0;
    virtual bool IsSupportVSyncDelay(int index) = 0;
    virtual bool IsPortConnectRcv(int index, int port) = 0;
    virtual bool IsOpticalFiberConnectted(int index, int fibre) = 0;
    virtual bool IsOpticalFiberSupportVideoLoop(int index, int fibre) = 0;
    // Three ints in the order sender, group, port. A swapped pair still compiles and asks about
    // another port, so check the order at the call.
    virtual bool IsPortCheckedInGroup(int index, int group, int port) = 0;
    virtual bool IsSupport3D(int index) = 0;
    virtual bool IsSupportNew3D(int index) = 0;
    virtual bool IsVideoBitSupport(int index) = 0;
    virtual bool IsSupportSplitLine(int index) = 0;
    virtual bool IsSupportSignalBackup(int index) = 0;
    virtual bool IsSupportArtnet(int index) = 0;
    virtual bool IsSupportDMX(int index) = 0;
    virtual bool IsSupportColorCube(int index) = 0;
    virtual bool IsSupportColorCurve(int index) = 0;
    virtual bool IsSupport3DLUT(int index) = 0;
    virtual bool IsSupportPictureAdj(int index) = 0;
    virtual bool IsSupportPortBrightness(int index) = 0;
    virtual bool IsSupportControlShowVideo(int index) = 0;
    virtual bool IsSupportGostravinchange(int index) = 0;
    virtual bool IsSupportHDRtoHLG(int index) = 0;
    virtual bool IsSupportZeroLatency(int index) = 0;
    virtual bool IsSupportLowLatency(int index) = 0;
    virtual bool IsSupportOpticFibere(int index) = 0;
    virtual bool IsSupportControlSetEDID(int index) = 0;
    virtual bool IsSupportLongFrame(int index) = 0;
    virtual bool IsSupportNetControl(int index) = 0;
    virtual bool IsSupportScreenColorAndBrt(int index) = 0;
    virtual bool IsSupportColorSpace(int index) = 0;
    virtual bool IsSupportSyncSource(int index) = 0;
    virtual bool IsSupportSenderRename(int index) = 0;
    virtual bool IsSupportSendRcvLayOut(int index) = 0;
    virtual bool IsSupportRotate(int index) = 0;
    virtual bool IsSupportCustomTestPatterns(int index) = 0;
    virtual bool IsSupportTestPatternCMY(int index) = 0;
    virtual bool IsSupportLayerZoom(int index) = 0;
    virtual bool IsSupportAdvancedBlendlineLabel(int index) = 0;
    virtual bool IsSupportXYOffset(int index) = 0;
    virtual bool IsSupportLayerCut(int index) = 0;
    virtual bool IsSupportShowFeedstage(int index) = 0;
    virtual bool IsSupportInputAudio(int index) = 0;
    virtual bool IsSupportSignalAbnormal(int index) = 0;
    virtual bool IsSupport10BitAnd12Bit(int index) = 0;
    virtual bool IsSupportVSyncMultiFreq(int index) = 0;
    virtual bool IsSupportSelectMultiFreq(int index) = 0;
    virtual bool IsSupportFixFrame(int index) = 0;
    virtual bool IsSupportColorTempFLag(int index) = 0;
    virtual bool IsSupportDeseam(int index) = 0;
    virtual bool IsSupportBalanceSettings(int index, int slot) = 0;
    virtual bool IsVideoOutProcessor(int index) = 0;
    virtual bool IsSupportSceneCycle(int index) = 0;
    virtual bool IsSupportBanPortOutput(int index) = 0;
    virtual bool IsSupportFrameRemapping(int index) = 0;
    virtual bool IsSupportSplitNetPort(int index) = 0;
    virtual bool IsSupportLowLatencyBoard(int index) = 0;
    virtual uint8_t OutputPortSpeed(int index) = 0;
    virtual float OutputPortSpeedValue(int index) = 0;
    // The type comes first and the sender index second, the reverse of the neighbouring queries.
    // Both are ints, so arguments in the usual order compile without a warning and ask about the
    // wrong sender.
    virtual bool IsSupportFixedBackUp(int type, int index) = 0;
    virtual bool IsOutBoardFiberx4(int index) = 0;
    virtual bool IsOutBoardFiberx2(int index) = 0;
    virtual bool IsFirberOrPortSender(int index) = 0;
    virtual bool IsSupportReduceToFull(int index) = 0;
    virtual bool GetIsSupport5GNetPort(int index) = 0;
    virtual bool IsSupportFreeze(int index) = 0;
    virtual bool IsSupportBlackScreen(int index) = 0;
    virtual bool IsSupportTestMode(int index) = 0;
    virtual bool IsSupportSignalLowDelay(int index) = 0;
    virtual bool IsSupportZeroFrameDelay(int index) = 0;
    virtual bool IsLayerFixedLeftTop(int index) = 0;
    virtual bool IsLayerFixedPosition(int index) = 0;
    virtual bool IsSupportMoreThan16Scenes(int index) = 0;
    virtual bool IsSupportLayerKeepLockInfo(int index) = 0;
    virtual bool IsSupportEDIDColorSpace(int index) = 0;
    virtual bool IsSupportPresetScene(int index) = 0;
    virtual bool IsSupportPartRefactory(int index) = 0;
    virtual bool IsSupportSignalChange(int index) = 0;
    virtual bool IsSupportFadeSwitch(int index) = 0;
    virtual bool IsLowDelayEffective(int index) = 0;
    virtual bool IsSupportVirtualPix(int index) = 0;
    virtual bool IsSupportVirtualPixOffset(int index) = 0;
    virtual bool IsSupportVirtualPixTrace(int index) = 0;
    virtual bool IsSupportSharpenAdjust(int index) = 0;
    virtual bool IsSupportDynamicBrightness(int index) = 0;
    virtual bool IsSupportWorkMode(int index) = 0;
    virtual bool IsSupportFiberWorkMode(int index) = 0;
    virtual bool IsDynamicBrightnessEnabled(int index) = 0;
    virtual bool IsSupportHDMIOutput(int index) = 0;
    virtual bool IsSupportHotBackup(int index) = 0;
    virtual int GetSenderCount() = 0;
    virtual int GetPortCount(int index) = 0;
    virtual int GetFiberCount(int index) = 0;
    virtual int GetFiberPortCount(int index) = 0;
    virtual int GetTestmode(int index) = 0;
    // The record comes back through out and the return value tells whether the query succeeded, as
    // with the other getters of this shape. Test it before using out, and initialise out if a
    // fallback is wanted.
    virtual bool GetCustomTestRGB(int index, SHwCustomerRGB& out) = 0;
    virtual float GetSenderTemperature(int index) = 0;
    virtual QString GetShowSenderName(int index, bool flag) = 0;
    virtual QString GetSenderIPString(int index) = 0;
    virtual QString GetSenderTypeName(int index, bool withEdition) = 0;
    // Takes a type value such as GetSenderTypeValue returns, not a sender index. An int index
    // converts silently to uint32_t, so passing one by mistake compiles and names some other type.
    virtual QString GetSenderTypeNameEx(uint32_t type, bool flag) = 0;
    virtual QString GetSenderEdition(int index) = 0;
    virtual uint32_t GetSenderTypeValue(int index) = 0;
    virtual bool GetPortGroupInfo(int index, SHwPortGroupInfo& out) = 0;
    virtual bool GetPictureAdjustParam(int index, SHwPictureAdjust& out) = 0;
    virtual QPoint GetPortOffset(int index, int port) = 0;
    virtual QRect GetSenderBound(int index) = 0;
    virtual bool GetSenderDMXInfo(int index, SHwSenderDMX& out) = 0;
    virtual QString GetSenderTime(int index) = 0;
    virtual int GetSenderIPInfo(int index, SHwIPInfo& out) = 0;
    virtual QRect GetPortArea(int index, int port) = 0;
    virtual bool GetSender3DInfo(int index, SHwSender3D& out) = 0;
    virtual uint8_t GetHDRStatus(int index) = 0;
    virtual uint8_t GetRGBWKnownFlagAfterCali(int index) = 0;
    virtual uint16_t GetHDRSrceenBright(int index) = 0;
    virtual bool GetHDRColorAndBrightInfo(int index, SHwHDRColorBright& out) = 0;
    // The float array has no length in the signature. Reader and writer, here and in
    // SetHDRColorSpaceCustomParam, must agree on the number of values by other means.
    virtual bool GetHDRColorSpaceCustomData(int index, float* out) = 0;
    virtual uint8_t GetHDRColorSpaceMode(int index) = 0;
    virtual uint8_t GetOutputColorDepth(int index) = 0;
    virtual int GetVSyncDelay(int index) = 0;
    virtual uint8_t GetHDRColorTranslate(int index) = 0;
    virtual uint32_t GetLowDelayWidth(int index) = 0;
    virtual float GetSenderPortBrightCoef(int index, int port) = 0;
    // One call fills a flag array for the sender's ports, and the array's size is not passed. The
    // caller must size it for the most ports a sender can have, not for the ports it happens to
    // show.
    virtual bool GetAllCheckedPort(int index, unsigned char* flags) = 0;
    virtual bool GetSenderColorTemp(int index, SHwColorTemp& out) = 0;
    virtual int GetSenderBrightness(int index) = 0;
    virtual uint8_t GetTestModeSignalRate(int index) = 0;
    virtual QSize GetCanvasSize(int index) = 0;
    // This overload takes its inputs from the project sender at index. The one below takes type,
    // 3D, TMode and colour depth directly, so it can answer for a combination that no sender in
    // the project has. The argument count alone picks between them, two against five.
    virtual void GetSenderLoadParameter(int index, SSenderLoadParameter& out) = 0;
    virtual void GetSenderLoadParameter(int type, bool threeD, bool tMode, unsigned char colorDepth,
                                        SSenderLoadParameter& out) = 0;
    // Returns how many addresses were written. As no capacity is passed, the buffer must be large
    // enough before the call.
    virtual int GetAllSenderIPAddrs(unsigned int* ips) = 0;
    virtual QString GetInputSignalInfo(int index, bool bShort) = 0;
    virtual uint8_t GetCalibrationPreKnowFlag(int index) = 0;
    virtual int GetColorSpaceMode(int index) = 0;
    virtual uint16_t GetSubBoardCount(int index) = 0;
    virtual uint8_t GetSubBoardSignal(int index, int board, unsigned char* out) = 0;
    virtual uint16_t GetSubBoardType(int index, int board) = 0;
    virtual bool GetCaliPreRGBWLxy(int index, int type, SHwLXY* out) = 0;
    virtual bool GetAfterCaliRGBWLxy(int index, int type, SHwLXY* out) = 0;
    virtual QString GetSenderPresetName(int index, int preset, bool bNumbered, int number) = 0;
    virtual uint8_t GetSenderIsPresetColor(int index, int preset) = 0;
    virtual bool GetInputAudio(int index, SSignalPosInfo& out) = 0;
    virtual bool GetCanvasSizeChangeEnable(int index) = 0;
    // The index is unsigned here and in GetFiberMode and GetVideoOutputMode, unlike in the other
    // queries. A "none" index of -1 arrives as 4294967295, so a check for a negative index inside
    // would never catch it; only an upper bound does.
    virtual uint8_t GetDeviceMode(unsigned int index) = 0;
    virtual bool IsSenderByPass(int index) = 0;
    virtual bool IsSenderToFiber(int index) = 0;
    virtual bool IsOutboardMixed(int index) = 0;
    virtual uint8_t GetFiberMode(unsigned int index) = 0;
    virtual uint8_t GetVideoOutputMode(unsigned int index) = 0;
    virtual bool GetColorCubeInfo(int index, SSender14WayColorInfo& out) = 0;
    virtual bool GetSignalAbnormal(int index) = 0;
    virtual uint8_t GetVSyncMultiFreq(int index) = 0;
    virtual uint8_t GetVSyncMultiWay(int index) = 0;
    virtual uint8_t GetVSyncMultiFlag(int index) = 0;
    virtual bool GetEnablePortBright(int index) = 0;
    virtual uint16_t GetPortGroupBright(int index, int group) = 0;
    virtual int GetHeadPhoneVolume(int index) = 0;
    virtual uint32_t GetInternalVsyncFreq(int index) = 0;
    virtual uint8_t GetSignalBackup(int index) = 0;
    virtual uint8_t GetCurVSyncLock(int index) = 0;
    virtual uint8_t GetGostravinchangeStatus(int index) = 0;
    virtual int GetValidGroupCount(int index) = 0;
    virtual bool GetFrequencyFrameInfo(int index, SHwFrequencyFrameMulti* out) = 0;
    virtual uint8_t GetVirtualPixState(int index) = 0;
    virtual uint8_t GetVirtualPixTrace(int index) = 0;
    virtual bool GetVirtualPixRowOffset(int index) = 0;
    virtual bool GetVirtualPixColOffset(int index) = 0;
    virtual uint8_t GetVirtualPixExtend(int index) = 0;
    virtual bool GetPeakBrightnessCoef(int index, SHWPeakBrightnessCoefTable& out) = 0;
    // Gives the cause as an enumeration and not as text, so the page chooses the wording. It
    // complements IsLowDelayEffective, which can only say yes or no.
    virtual EnLowLatencyNoEffectReason GetLowLatencyReason(int index) = 0;
    virtual bool GetBoardNetworkCommunicationInfo(int index, int board,
                                                  SBoardNetworkCommunicationInfo& out) = 0;

    // Settings: each sends to the listed online senders (null and -1: all),
    // keeps the value in the store and the project once the send succeeded,
    // and with save makes the senders keep it.
    virtual uint32_t SetBrightness(int* indexes, int count, int percent, bool save) = 0;
    // Temperature and colour travel in one call, so the stored pair cannot end up half old and
    // half new between two sends.
    virtual uint32_t SetColorTempRGB(int* indexes, int count, int kelvin, QColor colour, bool save,
                                     bool resetTemperature) = 0;
    virtual uint32_t SetColorTempFlag(int* indexes, int count, uint8_t flag, bool save) = 0;
    virtual uint32_t SetTestMode(int* indexes, int count, int mode, bool save) = 0;
    virtual uint32_t SetCustomTestRGB(int* indexes, int count, int red, int green, int blue,
                                      bool save) = 0;
    virtual uint32_t SetPictureAdj(int* indexes, int count, const SHwPictureAdjust& adjust,
                                   bool save) = 0;
    // Freeze, blackout and fade time have no save argument, unlike most of the settings around
    // them, so a caller cannot ask through these calls for the senders to keep the value.
    virtual uint32_t SetScreenFreeze(int* indexes, int count, bool freeze) = 0;
    virtual uint32_t SetScreenBlackOut(int* indexes, int count, bool black) = 0;
    // The time is a whole number of milliseconds, while GetBlackFadeTime returns a float. Do not
    // feed the getter's value back here without checking the unit and converting it.
    virtual uint32_t SetBlackFadeTime(int* indexes, int count, int milliseconds) = 0;
    virtual uint32_t SetBetterGrayEnable(int* indexes, int count, bool enable, bool save) = 0;
    virtual uint32_t SetLowLatency(int* indexes, int count, bool enable, bool save) = 0;
    virtual uint32_t SetLowLatencyBoard(int* indexes, int count, uint8_t board, bool save) = 0;
    virtual uint32_t SetGostravinChange(int* indexes, int count, uint8_t on, bool save) = 0;
    virtual uint32_t SetFiberOutput(int* indexes, int count, bool fibre, bool save) = 0;
    virtual uint32_t SetVideoOutput(int* indexes, int count, int video, bool save) = 0;
    virtual uint32_t SetHDRState(int* indexes, int count, uint8_t status, bool save) = 0;
    virtual uint32_t SetHDRDynamicCali(int* indexes, int count, bool enable, bool save) = 0;
    virtual uint32_t SetHDRColorSpaceTransModeState(int* indexes, int count, uint8_t mode,
                                                    bool save) = 0;
    virtual uint32_t SetHDROnOff(int* indexes, int count, uint8_t on, bool save) = 0;
    virtual uint32_t SetSyncSource(int* indexes, int count, bool source, bool save) = 0;
    // info is a non-const reference, so a caller needs a named object and must allow for its
    // contents having changed after the call.
    virtual uint32_t RestoreFactory(int* indexes, int count, SRestoreFactoryInfo& info,
                                    ICustomProgressbar* bar) = 0;
    virtual uint32_t SetInputAudio(int* indexes, int count, SSignalPosInfo position, bool save) = 0;
    virtual uint32_t SetSignalAbnormal(int* indexes, int count, bool closeOutput, bool save) = 0;
    virtual uint32_t SetVSyncMultiFreq(int* indexes, int count, uint8_t frequency, uint8_t flag,
                                       uint8_t way, bool save) = 0;
    virtual uint32_t SetVolume(int* indexes, int count, int first, int second, bool save) = 0;
    virtual uint32_t SetBanPortOutput(int* indexes, int count, SBanPortOutput* mask) = 0;
    // The last bool has no name in this declaration, so nothing here tells what it controls. Look
    // at the implementation before changing the value a caller passes; it need not be the save
    // flag of the neighbouring settings. SetVirtualPix and SetVirtualPixOffset have the same kind
    // of argument.
    virtual uint32_t SetSplitNetPort(int* indexes, int count, uint8_t configuration, bool) = 0;
    // Here count is the number of coefficients, not of senders, because index already names the
    // single sender. The -1 that means all senders in the list settings has no such meaning in
    // this signature.
    virtual uint32_t SetPortBrightness(int index, float* coefficients, int count, bool save) = 0;
    virtual uint32_t SetPortGroupInfo(int index, const SHwPortGroupInfo& groups) = 0;
    virtual uint32_t SetConnectFromSender(int index, bool fromSender, bool save) = 0;
    virtual uint32_t SetOutputColorDepth(int index, uint8_t depth, bool save) = 0;
    virtual uint32_t SetVSyncDelay(int index, uint32_t delay) = 0;
    // Address, mask and gateway are three plain uint32_t values, so a swapped pair compiles and
    // would give the sender a wrong network setup. Keep the order as declared.
    virtual uint32_t SetSenderIPInfo(int index, uint8_t autoAddress, uint32_t address,
                                     uint32_t mask, uint32_t gateway) = 0;
    virtual uint32_t SetSender3DInfo(int index, const SHwSender3D& settings, bool save) = 0;
    // path is a pointer, so the call can hand a file name back to the caller.
    // WriteProjectFromFileToCard below takes its path by value and can only read it.
    virtual uint32_t ReadbackProjectFromCardToFile(int index, QString* path) = 0;
    virtual uint32_t WriteProjectFromFileToCard(int index, QString path,
                                                SProgressWatcherEx2* watcher) = 0;
    virtual uint32_t SetArtnetDMXParam(int index, const SHwSenderDMX& dmx) = 0;
    virtual uint32_t SetSenderName(int index, QString name) = 0;
    virtual uint32_t SetMTU(int index, bool large) = 0;
    virtual uint32_t SetSrcBrightAndColor(int index, float* values, bool known) = 0;
    virtual uint32_t SetHDRColorSpaceMode(int index, uint8_t mode, bool save) = 0;
    virtual uint32_t SetHDRColorSpaceCustomParam(int index, float* values) = 0;
    virtual uint32_t SetTestModeForMeasureGamut(int index, int mode, uint8_t level) = 0;
    virtual uint32_t SetTestModeFrame(int index, bool fiftyHertz, bool save) = 0;
    virtual uint32_t SetOnePortArea(int index, int port, const QRect& rect) = 0;
    virtual uint32_t SetAllPortArea(int index, SHwPortAreaInfo* areas) = 0;
    virtual uint32_t SetRotateEnable(int index, bool enable) = 0;
    virtual uint32_t SetRotateParam(int index, int, bool, SHwParamRotate*, int) = 0;
    virtual uint32_t SetEnableExactColorManage(int index, uint8_t enable, bool save) = 0;
    virtual uint32_t SetColorBrightCalibrationPre(int index, SHwSrcBrightAndClr* colours,
                                                  bool save) = 0;
    virtual uint32_t SetScreenBrightAndColor(int index, SHwSrcBrightAndClr* colours, bool save) = 0;
    virtual uint32_t SetHDRColorSpaceTransMode(int index, uint8_t mode, bool save) = 0;
    virtual uint32_t SetHDRColorSpaceBrightValue(int index, uint16_t value, bool save) = 0;
    virtual uint32_t SetHDRCustomClrSpaceTrans(int index, SHwHDRClrSpace* space, bool save) = 0;
    virtual uint32_t SetSender3DEnable(int index, bool enable) = 0;
    virtual uint32_t SetSenderPortBackup(int index, bool mark, uint8_t* mask, bool fromProject,
                                         bool doubled) = 0;
    // The value comes before the sender list here, while the other list settings put it after. The
    // parameter types differ enough that the usual order does not compile.
    virtual uint32_t SetSpiltLineShow(uint8_t show, int* indexes, int count) = 0;
    virtual uint32_t SaveParamToSender(int index) = 0;
    // Takes sender IDs, not project indices as SaveParamToSender does. Convert with
    // GetOperatorTarget first, since an index cast to unsigned would compile and name something
    // else.
    virtual uint32_t SaveParamToSenders(unsigned int* ids, int count) = 0;
    virtual uint32_t SetSenderColorCubeInfo(int index, SHWColorCube& cube) = 0;
    virtual uint32_t SetSenderColorCubeEnable(int index, uint8_t enable) = 0;
    virtual uint32_t SetSenderColorCubeGamma(int index, uint16_t gamma, uint8_t selector) = 0;
    virtual uint32_t SetSenderColorCurveEnable(int index, uint8_t enable) = 0;
    virtual uint32_t SetSenderColorCurveBitWidth(int index, uint8_t width) = 0;
    virtual uint32_t SetSenderColorCurveDeltaArray(int index, SColorCurveData* curve) = 0;
    // count is the last argument and gives the number of points, separated from the array by board
    // and channel. Those two are uint8_t, so a larger number is cut to its low 8 bits: a count of
    // 256 put there by mistake arrives as 0.
    virtual uint32_t SetSenderColorCurveAdjustPoints(int index, unsigned short* points,
                                                     uint8_t board, uint8_t channel, int count) = 0;
    virtual uint32_t SetDeviceMode(int index, uint8_t mode) = 0;
    virtual uint32_t SetFiberMode(int index, uint8_t mode) = 0;
    virtual uint32_t SetVideoOutputMode(int index, uint8_t mode) = 0;
    // The data pointer comes first and the index second, as in the strength, bit width and data
    // calls below, while the clear and name calls start with the index. Swapped arguments do not
    // compile, because an int variable does not convert to a pointer.
    virtual uint32_t SetSender3DLUTOnOff(S3DLUTOnOff* lut, int index) = 0;
    virtual uint32_t SetSender3DLUTStrength(S3DLUTStrength* lut, int index) = 0;
    virtual uint32_t SetSender3DLUTBitWidth(S3DLUTBitWidth* lut, int index) = 0;
    virtual uint32_t SetSender3DLUTData(S3DLUTData* lut, int index) = 0;
    virtual uint32_t SetSender3DLUTClear(int index, int input1, int input2) = 0;
    virtual uint32_t SetSender3DLUTName(int index, S3DLUTName* lut) = 0;
    virtual uint32_t SetPortGroupEnable(int index, SVSetPortGroupEnable* enable) = 0;
    virtual uint32_t SetPortGroupName(int index, SSetPortGroupName* names) = 0;
    virtual uint32_t SetPortGroupPortFlag(int index, SSetPortGroupSelectPort* flags) = 0;
    virtual uint32_t SetPortGroupBright(int index, SSetPortGroupBright* bright) = 0;
    virtual uint32_t SetFrequencyFlag(int* indexes, int count, SHwFrequencyFlag* value,
                                      bool save) = 0;
    virtual uint32_t SetFrequencySetting(int* indexes, int count, SHwFrequencySetting* value,
                                         bool save) = 0;
    virtual uint32_t SetFrequencyCount(int* indexes, int count, SHwFrequencyCount* value,
                                       bool save) = 0;
    virtual uint32_t SetFrameFlag(int* indexes, int count, SHwFrameFlag* value) = 0;
    virtual uint32_t SetFrameCount(int* indexes, int count, SHwFrameCount* value) = 0;
    virtual uint32_t SetFrameSetting(int* indexes, int count, SHwFrameSetting* value) = 0;
    virtual uint32_t SetFramePureColor(int* indexes, int count, SHwFramePureColor* value) = 0;
    virtual uint32_t SetFrameFeedstage(int* indexes, int count, SHwFrameFeedstage* value) = 0;
    virtual uint32_t SetFixFrame(int* indexes, int count, SHwFixFrame* value, bool save) = 0;
    virtual uint32_t SetSaveFrequencyFrameInfo(int* indexes, int count) = 0;
    virtual uint32_t SetVirtualPix(int* indexes, int count, SZVirtualPix* value, bool) = 0;
    virtual uint32_t SetVirtualPixOffset(int* indexes, int count, SZVirtualPixOffset* value,
                                         bool) = 0;
    virtual uint32_t SetDynamicBrightnessAdjCoef(int* indexes, int count,
                                                 const SSenderPeakBrightness& value, bool save) = 0;
    virtual uint32_t SetDynamicBrightnessSharpen(int* indexes, int count,
                                                 const SSenderPeakBrightness& value, bool save) = 0;
    virtual uint32_t SetDynamicBrightnessEnabled(int* indexes, int count, bool enable,
                                                 bool save) = 0;

    // The device sets the last discovery found, also while a demo project
    // hides them from GetDeviceSetInfos: a demo project's detection reads
    // what answered without putting the demo set aside.
    virtual int GetFoundDeviceSetInfos(SHwDeviceSetInfo* out) = 0;

    // The detections in two steps: the network step may run on a worker
    // (it reads the devices into the logic's records and leaves the project
    // alone); the apply step, on the GUI thread afterwards, takes them into
    // the project and gives the detection's result. By default the whole
    // detection is the apply step.
    virtual SDetectRead DetectAllSenderRead(bool) { return SDetectRead(); }
    // The default ignores the record from the read step, because the default read step has read
    // nothing. A class that overrides one step must override the other too: with only the read
    // step replaced, this body would detect everything a second time on the GUI thread.
    virtual uint32_t DetectAllSenderApply(const SDetectRead&, bool clearCards) {
        // No progress bar reaches the apply step, so null stands in for it, while clearCards is
        // passed on unchanged.
        return DetectAllSender(nullptr, clearCards);
    }
    virtual SDetectRead DetectOneSenderRead(int) { return SDetectRead(); }
    // index must be the one given to the read step, since the record does not carry it and a
    // mismatch cannot be noticed here.
    virtual uint32_t DetectOneSenderApply(int index, const SDetectRead&) {
        return DetectOneSender(index);
    }

    // DetectSpecialSenderInfo in the two steps of the detections above: the
    // network step reads the processor's parts into the logic's records, the
    // apply step takes them into the project and gives the result. extra is
    // the board or input number of flags 7 and 14, -1 for none.
    virtual SDetectRead DetectSpecialSenderInfoRead(int, EnPrcVDetectFlag, int) {
        // Result 0 and stage kRead mean "nothing to report" and not that a device was read, since
        // the reading is left to the apply step.
        return SDetectRead();
    }
    // Needs the same index, flag and extra as the read step had, because SDetectRead holds none of
    // them.
    virtual uint32_t DetectSpecialSenderInfoApply(int index, EnPrcVDetectFlag flag, int extra,
                                                  const SDetectRead&) {
        // Turns the plain int back into the variable argument form. Only -1 means none: extra 0 is
        // a real number and gives (index, flag, 1, 0), while -1 gives (index, flag, 0) with
        // nothing after it. Testing for 0 instead would lose the first board or input.
        return extra == -1 ? DetectSpecialSenderInfo(index, flag, 0)
                           : DetectSpecialSenderInfo(index, flag, 1, extra);
    }

    // The device sets as one list, read in one call under one lock: a count
    // asked first and a buffer of that size filled in a second call can meet
    // a discovery between them. By default one call into a buffer of the
    // room, which holds more sets than a logic keeps.
    static constexpr int kDeviceSetRoom = 64;
    virtual std::vector<SHwDeviceSetInfo> GetDeviceSetList() {
        // A pointer to a virtual member still dispatches at run time, so ListOf ends up in the
        // implementation's override although the base class is named here.
        return ListOf(&ISenderLogic::GetDeviceSetInfos);
    }
    virtual std::vector<SHwDeviceSetInfo> GetFoundDeviceSetList() {
        // Uses the same helper with the other fill function, so both lists follow the same rules
        // for room and count.
        return ListOf(&ISenderLogic::GetFoundDeviceSetInfos);
    }

    // A device that answers again at the address, class and type of the set
    // the project's senders were last read from, that set gone: its new set,
    // null when none. The engine gives a device that comes back a new ID.
    virtual QUuid FindReturnedProjectSet() { return QUuid(); }
    // The last full detection took the project's senders back on such a set.
    virtual bool IsProjectSenderBack() { return false; }
    // The set the project's senders were last read from, as it was then.
    virtual bool GetProjectSetInfo(SHwDeviceSetInfo&) { return false; }

    // The parts of the sender's records the last detection left unread,
    // nothing of them known before (0: none). What the pages show of them
    // then is not the device's, which a user must be told.
    static constexpr uint32_t kUnreadPresets = 1;    // a Z sender's presets
    // The values are separate bits, so several parts can be reported in one number: areas and
    // scenes unread give 2 + 8 = 10. Test with & and not with ==, and give a new part the next
    // free power of two.
    static constexpr uint32_t kUnreadPortAreas = 2;  // a processor's net ports or areas
    static constexpr uint32_t kUnreadGroups = 4;     // a processor's screen groups
    static constexpr uint32_t kUnreadScenes = 8;     // their preset scenes
    virtual uint32_t GetUnreadParts(int) { return 0; }

    // What the store holds now is the device the project names (always true
    // for a project that names none, and in demo mode). Every detection's
    // copy of the records asks it; nothing else decides.
    virtual bool IsProjectDeviceRead() { return true; }

protected:
    // Being protected, it makes a delete through an ISenderLogic pointer a compile error. Without
    // that, such a delete would compile and be undefined behaviour, because the destructor is not
    // virtual.
    ~ISenderLogic() = default;

private:
    // fill must write at most kDeviceSetRoom entries and return how many it wrote. It receives
    // only the pointer, so it cannot ask for the size.
    std::vector<SHwDeviceSetInfo> ListOf(int (ISenderLogic::*fill)(SHwDeviceSetInfo*)) {
        // The entries have to exist before the call, as fill assigns through a raw pointer.
        // Reserving capacity alone would leave the vector empty and the later resize would
        // overwrite what was filled in.
        std::vector<SHwDeviceSetInfo> sets(kDeviceSetRoom);
        // The count is clamped while still an int: 3 keeps three sets, -1 gives an empty list and
        // 70 gives 64. Converting first would turn -1 into a huge size. The clamp corrects only
        // the length of the list, not what fill has already written.
        sets.resize(size_t(std::clamp((this->*fill)(sets.data()), 0, kDeviceSetRoom)));
        return sets;
    }
};
