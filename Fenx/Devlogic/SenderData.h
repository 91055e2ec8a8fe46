#pragma once
#include <atomic>
// The sending devices as the last detection read them: a copy of each
// sender's information record, one list per device family, and the
// read-only questions the pages ask about one device by its ID.
#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

#include "DevlogicExport.h"
#include "HwSenderInfo.h"
#include "ProcessorSDefine.h"
#include "ProcessorZDefine.h"
#include "SenderLogicDefine.h"

struct SDetectSenderData;
class CMonitorDetectData;
class CFeedstageLogic;
class IFeedstageLogic;
struct SInputVideoParam;
class CSender;

class DEVLOGIC_EXPORT CSenderData {
public:
    CSenderData();
    ~CSenderData();
    CSenderData(const CSenderData&) = delete;
    CSenderData& operator=(const CSenderData&) = delete;

    void DeleteAllProcessorInfo();
    // Every sender of the current device set again; the single form one
    // sender, flag choosing the parts of a video processor (-1 all).
    uint32_t CopySenderDataFromHw();
    // Without toProject the project senders are left for the caller's
    // update on the GUI thread.
    uint32_t CopySenderDataFromHw(unsigned int id, int flag, bool toProject = true);
    // The full copy in two steps: the records alone (beside the window), then
    // the port count they give to every project sender (on the GUI thread).
    uint32_t CopyRecordsFromHw();
    // For tests: called by each record copy once the old records are gone;
    // a result other than 0 ends the copy with that code, as a copy that
    // found the device's records unusable.
    static void SetCopySeam(uint32_t (*seam)());
    void PortCountToProject();
    // The port count of the last copy dropped: it belongs to no project sender.
    void DiscardProjectPortCount();
    void DeleteSenderInfo(unsigned int id);

    SSenderCardInfo* GetSenderInfo(int index) const;
    SNewSenderCardInfo* GetNewSenderInfo(int index) const;
    SProcessorVInfo* GetProcessorVInfo(int index) const;
    SSenderCardInfo* GetSenderInfoById(unsigned int id) const;
    SNewSenderCardInfo* GetNewSenderInfoById(unsigned int id) const;
    SProcessorVInfo* GetProcessorVinfoById(unsigned int id) const;

    EnLowLatencyNoEffectReason GetLowLatencyReason(unsigned int id) const;
    bool GetBoardNetworkCommunicationInfo(unsigned int id, int board,
                                          SBoardNetworkCommunicationInfo& info) const;
    static bool IsSupportBackUpFixed(const SProcessorVInfo* info);
    // Ascending in dotted-quad order (first number most significant).
    static void SortDWORDByIP(QList<unsigned int>& ips);
    static QString GetCorrectUnicode(const QByteArray& bytes);

    void CopyDataToMonitor(unsigned int id, SDetectSenderData& data);
    // Copies the store into the project's senders after a detection.
    void UpDateDataToProjectSender();

    // Parts of the project update that the demo update shares: the lists
    // a sender's video settings give, read through the video-source logic.
    struct SZVideoOptions {
        int modelType = 0;
        bool canSetEdid = false;  // the model sets its EDID from the control page
        bool demo = false;        // the demo's shorter form
    };
    static void ZVideoToProject(int index, CFeedstageLogic& source, CSender& sender,
                                const SZVideoOptions& options);
    static void ZLayersToProject(int index, CFeedstageLogic& source, CSender& sender);
    static void ProcessorVSyncToProject(int index, CFeedstageLogic& source, CSender& sender);
    // Which of a processor's grading lists to replace.
    struct SGradingKinds {
        bool cube, curve, lut;
    };
    static void ProcessorGradingToProject(int index, CFeedstageLogic& source, CSender& sender,
                                          SGradingKinds kinds);
    // The frequency and frame record, every field of the ten frames too.
    static void FrameRemappingToProject(const SHwFrequencyFrameMulti& ff, CSender& sender);
    static void CuttingLinesToProject(int index, CFeedstageLogic& source, CSender& sender);
    static void ProcessorInputsToProject(int index, CFeedstageLogic& source, CSender& sender,
                                         bool lowDelay = true);
    // One input's brightness, colour temperature and picture settings as the
    // update reads them, into its project record; without a record for the
    // input, the whole input list.
    static void ProcessorInputColourToProject(int index, CFeedstageLogic& source, CSender& sender,
                                              int slot, int at, int type, bool lowDelay);
    static void ProcessorLayersToProject(int index, CFeedstageLogic& source, CSender& sender);
    // One processor input's colour temperature and gains, and its picture
    // settings, in the project's units; false, the record untouched, when
    // the processor reports none for the input.
    static bool InputColourTempToProject(IFeedstageLogic& source, int index, SInputVideoParam& p);
    static bool InputPictureToProject(IFeedstageLogic& source, int index, SInputVideoParam& p);
    // A processor group's values in the project's units: the gains as a
    // colour, saturation and contrast in hundredths, hue in 1/1024.
    static QColor GroupColourToProject(const SHwColorTemp& temp);
    static int HundredthsToProject(float value);
    static int GroupHueToProject(float hue);

    // ---- queries by device ID; each gives its neutral value when the
    // family does not apply or the device is missing.
    bool IsSenderOnline(unsigned int id) const;
    int GetSenderCount() const;
    uint32_t GetSenderTypeValue(unsigned int id) const;
    int GetSenderBrightness(unsigned int id) const;
    int GetTestmode(unsigned int id) const;
    uint8_t GetHDRStatus(unsigned int id) const;
    bool IsHDREnable(unsigned int id) const;
    bool IsHDRDynamicCalibrationEnable(unsigned int id) const;
    uint8_t GetHDRColorTranslate(unsigned int id) const;
    bool IsExactColorEnable(unsigned int id) const;
    int GetColorSpaceMode(unsigned int id) const;
    uint8_t GetHDRColorSpaceMode(unsigned int id) const;
    uint8_t GetCalibrationPreKnowFlag(unsigned int id) const;
    bool IsRGBWKnownPreCali(unsigned int id) const;
    uint8_t GetRGBWKnownFlagAfterCali(unsigned int id) const;
    uint16_t GetHDRSrceenBright(unsigned int id) const;
    bool IsFreeze(unsigned int id) const;
    bool IsBlackShow(unsigned int id) const;
    bool IsBetterGrayEnable(unsigned int id) const;
    bool IsZeroDelayEnable(unsigned int id) const;
    bool IsBlackFade(unsigned int id) const;
    float GetBlackFadeTime(unsigned int id) const;
    bool IsConnectionFromSender(unsigned int id) const;
    bool IsVideoOutProcessor(unsigned int id) const;
    bool IsGenLockEnable(unsigned int id) const;
    bool IsSyncSource(unsigned int id) const;
    bool IsSendMethodBigBag(unsigned int id) const;
    int GetSenderVideoInputType(unsigned int id) const;
    uint8_t GetOutputColorDepth(unsigned int id) const;
    float GetSenderTemperature(unsigned int id) const;
    QSize GetCanvasSize(unsigned int id) const;
    int GetHeadPhoneVolume(unsigned int id) const;
    // A processor's first audio parameter (the headphone volume is the second).
    int GetAudioParam1(unsigned int id) const;
    int GetVSyncDelay(unsigned int id) const;
    uint8_t GetSignalBackup(unsigned int id) const;
    bool IsDynamicBrightnessEnabled(unsigned int id) const;
    float GetSenderPortBrightCoef(unsigned int id, int port) const;

    // Z records only.
    uint8_t GetNetPortConfig(unsigned int id) const;
    uint8_t GetLowLatencyBoard(unsigned int id) const;
    uint8_t GetVSyncMultiFreq(unsigned int id) const;
    uint8_t GetVSyncMultiWay(unsigned int id) const;
    uint8_t GetVSyncMultiFlag(unsigned int id) const;
    uint32_t GetInternalVsyncFreq(unsigned int id) const;
    uint8_t GetVirtualPixState(unsigned int id) const;
    uint8_t GetVirtualPixTrace(unsigned int id) const;
    int GetVirtualPixRowOffset(unsigned int id) const;
    int GetVirtualPixColOffset(unsigned int id) const;
    uint8_t GetVirtualPixExtend(unsigned int id) const;
    uint8_t GetCurVSyncLock(unsigned int id) const;
    bool GetIsSupport5GNetPort(unsigned int id) const;
    uint8_t GetGostravinchangeStatus(unsigned int id) const;
    bool IsSupportColorTempFlag(unsigned int id) const;
    bool IsGestrinSupportColorGamut(unsigned int id) const;
    uint32_t GetLowDelayWidth(unsigned int id) const;
    uint8_t GetTestModeSignalRate(unsigned int id) const;
    bool IsTModeEnable(unsigned int id) const;

    // Video processors.
    uint8_t GetDeviceMode(unsigned int id) const;
    uint8_t GetFiberMode(unsigned int id) const;
    uint8_t GetVideoOutputMode(unsigned int id) const;
    int GetValidGroupCount(unsigned int id) const;
    bool GetSignalAbnormal(unsigned int id) const;
    bool GetEnablePortBright(unsigned int id) const;
    uint8_t OutputPortSpeed(unsigned int id) const;
    uint16_t GetPortGroupBright(unsigned int id, int group) const;

    // Records; true when filled.
    bool GetSenderColorTemp(unsigned int id, SHwColorTemp& out) const;
    bool GetPictureAdjustParam(unsigned int id, SHwPictureAdjust& out) const;
    bool GetCaliPreRGBWLxy(unsigned int id, int type, SHwLXY* out) const;
    bool GetAfterCaliRGBWLxy(unsigned int id, int type, SHwLXY* out) const;
    bool GetHDRColorSpaceCustomData(unsigned int id, float* out) const;
    bool GetHDRColorAndBrightInfo(unsigned int id, SHwHDRColorBright& out) const;
    bool GetSenderDMXInfo(unsigned int id, SHwSenderDMX& out) const;
    bool GetSender3DInfo(unsigned int id, SHwSender3D& out) const;
    bool GetSenderColorCubeInfo(unsigned int id, SSender14WayColorInfo& out) const;
    bool GetSenderColorCurveInfo(unsigned int id, SSenderColorCurveInfo& out) const;
    bool GetSender3DLUTInfo(unsigned int id, SSenderVideo3DLUT& out) const;
    bool GetPeakBrightnessCoef(unsigned int id, SHWPeakBrightnessCoefTable& out) const;
    bool GetInputAudio(unsigned int id, SSignalPosInfo& out) const;
    bool GetCustomTestRGB(unsigned int id, SHwCustomerRGB& out) const;
    bool GetHotBackupInfo(unsigned int id, SInputVideoHotBackup& out) const;

    // Ports, fibres, groups, address and texts.
    int GetPortCount(unsigned int id) const;
    int GetFiberCount(unsigned int id) const;
    int GetFiberPortCount(unsigned int id) const;
    uint16_t GetSubBoardCount(unsigned int id) const;
    uint16_t GetSubBoardType(unsigned int id, int i) const;
    uint8_t GetSubBoardSignal(unsigned int id, int i, unsigned char* out) const;
    QRect GetPortArea(unsigned int id, int port) const;
    QPoint GetPortOffset(unsigned int id, int port) const;
    QRect GetSenderBound(unsigned int id) const;
    bool IsPortConnectRcv(unsigned int id, int port) const;
    bool IsPortExistBackupSign(unsigned int id, int port) const;
    bool IsPortDisable(unsigned int id, int port) const;
    bool IsPortCheckedInGroup(unsigned int id, int group, int port) const;
    bool IsOpticalFiberOutputEnable(unsigned int id) const;
    bool IsOpticalFiberConnectted(unsigned int id, int fibre) const;
    bool IsOpticalFiberSupportVideoLoop(unsigned int id, int fibre) const;
    bool GetPortGroupInfo(unsigned int id, SHwPortGroupInfo& info) const;
    bool GetAllCheckedPort(unsigned int id, unsigned char* flags) const;
    int GetSenderIPInfo(unsigned int id, SHwIPInfo& info) const;
    QString GetSenderName(unsigned int id) const;
    // The names of the senders held, in the engine's order.
    QStringList GetSenderNames() const;
    QString GetSenderTypeName(unsigned int id) const;
    QString GetSenderEdition(unsigned int id) const;
    QDateTime GetSenderTime(unsigned int id) const;
    QString GetInputSignalInfo(unsigned int id, bool bShort) const;
    QString GetSenderPresetName(unsigned int id, int preset, bool bNumbered, int number) const;
    uint8_t GetSenderIsPresetColor(unsigned int id, int preset) const;

    // Features a sender offers, from the support bytes and model codes of
    // its record.
    bool IsSupportHDR(unsigned int id) const;
    bool IsSupportExactColor(unsigned int id) const;
    bool IsSupportNew3D(unsigned int id) const;
    bool IsSupportSharpenAdjust(unsigned int id) const;
    bool IsSupportDynamicBrightness(unsigned int id) const;
    bool IsSupportHLG(unsigned int id) const;
    bool IsSupportInputRange(unsigned int id) const;
    bool IsSupportGenLock(unsigned int id) const;
    bool IsSupportSaveProject(unsigned int id) const;
    bool IsSupportBetterGray(unsigned int id) const;
    bool IsSupportVSyncDelay(unsigned int id) const;
    bool IsSupport3D(unsigned int id) const;
    bool IsSupportSplitLine(unsigned int id) const;
    bool IsSupportSignalBackup(unsigned int id) const;
    bool IsSupportColorCube(unsigned int id) const;
    bool IsSupportColorCurve(unsigned int id) const;
    bool IsSupport3DLUT(unsigned int id) const;
    bool IsSupportFrameRemapping(unsigned int id) const;
    bool IsSupportXYOffset(unsigned int id) const;
    bool IsSupport10BitAnd12Bit(unsigned int id) const;
    bool IsSupportVSyncMultiFreq(unsigned int id) const;
    bool IsSupportSelectMultiFreq(unsigned int id) const;
    bool IsSupportFixFrame(unsigned int id) const;
    bool IsSupportDeseam(unsigned int id) const;
    bool IsSupportSplitNetPort(unsigned int id) const;
    bool IsSupportBanPortOutput(unsigned int id) const;
    bool IsSupportLowLatencyBoard(unsigned int id) const;
    bool IsSupportSceneCycle(unsigned int id) const;
    bool IsSupportSignalLowDelay(unsigned int id) const;
    bool IsSupportZeroFrameDelay(unsigned int id) const;
    bool IsSupportEDIDColorSpace(unsigned int id) const;
    bool IsSupportPartRefactory(unsigned int id) const;
    bool IsSupportFadeSwitch(unsigned int id) const;
    bool IsSupportVirtualPix(unsigned int id) const;
    bool IsSupportVirtualPixOffset(unsigned int id) const;
    bool IsSupportVirtualPixTrace(unsigned int id) const;
    bool IsSupportWorkMode(unsigned int id) const;
    bool IsSupportFiberWorkMode(unsigned int id) const;
    bool IsSupportHDMIOutput(unsigned int id) const;
    bool IsSupportHotBackup(unsigned int id) const;
    bool IsSupportBalanceSettings(unsigned int id, int slot) const;
    // Answered by the per-model feature table, some of them by the record
    // on video processors.
    bool IsSupportControlSetEDID(unsigned int id) const;
    bool IsSupportPictureAdj(unsigned int id) const;
    bool IsSupportControlShowVideo(unsigned int id) const;
    bool IsSupportGostravinchange(unsigned int id) const;
    bool IsSupportHDRtoHLG(unsigned int id) const;
    bool IsSupportZeroLatency(unsigned int id) const;
    bool IsSupportLowLatency(unsigned int id) const;
    bool IsSupportOpticFibere(unsigned int id) const;
    bool IsSupportLongFrame(unsigned int id) const;
    bool IsSupportScreenColorAndBrt(unsigned int id) const;
    bool IsSupportColorSpace(unsigned int id) const;
    bool IsSupportSyncSource(unsigned int id) const;
    bool IsSupportSenderRename(unsigned int id) const;
    bool IsSupportSendRcvLayOut(unsigned int id) const;
    bool IsSupportRotate(unsigned int id) const;
    bool IsSupportCustomTestPatterns(unsigned int id) const;
    bool IsSupportTestPatternCMY(unsigned int id) const;
    bool IsSupportLayerZoom(unsigned int id) const;
    bool IsSupportLayerCut(unsigned int id) const;
    bool IsSupportShowFeedstage(unsigned int id) const;
    bool IsSupportInputAudio(unsigned int id) const;
    bool IsSupportSignalAbnormal(unsigned int id) const;
    bool IsSupportReduceToFull(unsigned int id) const;
    bool IsLayerFixedLeftTop(unsigned int id) const;
    bool IsLayerFixedPosition(unsigned int id) const;
    bool IsSupportLayerKeepLockInfo(unsigned int id) const;
    bool IsSupportSignalChange(unsigned int id) const;
    bool IsVideoBitSupport(unsigned int id) const;
    bool IsSupportDMX(unsigned int id) const;
    bool IsSupportPortBrightness(unsigned int id) const;
    bool IsSupportAdvancedBlendlineLabel(unsigned int id) const;
    bool IsSupportArtnet(unsigned int id) const;
    bool IsSupportNetControl(unsigned int id) const;

private:
    // The port count the last full copy gives the project senders; 0 none.
    std::atomic<int> m_projectPortCount{0};
    // Parts of the project update.
    SExactColorParam ExactColorOf(unsigned int id, uint8_t hdrStatus) const;
    void ResetHdrStates(const std::vector<int>& indexes);
    void DMXOf(unsigned int id, bool isZ, SenderDMX& rec) const;
    SPortGroupParam PortGroupsOf(unsigned int id, bool isV) const;
    // A Z sender's colour cube, curves and 3D LUTs from its record.
    void ZGradingToProject(unsigned int id, bool isZ, CSender& sender) const;
    enum class EFamily { None, S, Z, V };
    static EFamily CurrentFamily();
    // The monitoring record of the ID when the answer comes from
    // monitoring (always: whether or not a round is refreshing its data).
    // False when the store answers; rec null when monitoring has no record.
    static bool FromMonitor(unsigned int id, bool always, CMonitorDetectData& copy,
                            const SDetectSenderData*& rec);
    // The record of the current family with that ID, else null.
    const SSenderCardInfo* CurS(unsigned int id) const;
    const SNewSenderCardInfo* CurZ(unsigned int id) const;
    const SProcessorVInfo* CurV(unsigned int id) const;
    // The current screen group of the current family's V record, else null.
    const SScreenGroupVInfo* CurGroup(unsigned int id) const;
    void RebuildIPLists(class IDeviceManager* manager, class IDeviceSet* set);
    void FixZCounts(SNewSenderCardInfo& info, bool fixedBackup, bool noFiber) const;

    QList<SSenderCardInfo*> m_senderInfos;
    QList<SNewSenderCardInfo*> m_newSenderInfos;
    QList<SProcessorVInfo*> m_processorVInfos;
};
