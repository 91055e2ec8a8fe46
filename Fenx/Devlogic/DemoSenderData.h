#pragma once
// The built-in demo device set: one sender of the project's demo model, held
// in a Z record, or one video processor. The setters write into these
// records in demo mode, so the demo answers what was set until the next load.
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

#include "DevlogicExport.h"
#include "HwSenderInfo.h"
#include "ProcessorZDefine.h"
#include "SenderLogicDefine.h"

struct SDetectSenderData;
class CSender;

// Values of the demo sending devices that the engine's Z record has no
// field for.
struct SDemoSenderExtra {
    float temperature = 0.0f;
    uint8_t dmx[28] = {};
    uint8_t tMode = 0;
    uint16_t lowDelayWidth = 0;
    uint32_t delay3D = 0;
    // The record's 3D byte is the switch, so the placement mode and the
    // vertical offset are kept here.
    uint8_t mode3D = 0;
    uint16_t yOffset3D = 0;
    uint8_t rightEye[8] = {};
    int portAreaCount = 0;
    uint8_t inputTypeOverride = 0;
};

class DEVLOGIC_EXPORT CDemoSenderData {
public:
    CDemoSenderData();
    ~CDemoSenderData();
    CDemoSenderData(const CDemoSenderData&) = delete;
    CDemoSenderData& operator=(const CDemoSenderData&) = delete;

    void Init();
    // Loads the model the project names; an unknown model changes nothing.
    void SetToDefault();
    // The demo model the records were last loaded with (-1: none yet).
    int GetLoadedModel() const { return m_loadedModel; }
    void SetToGestrin();
    void SetToOskarelPRO();
    void SetToRostavel();
    void SetToVerrandel();
    void SetToVerrandelPRO();
    void SetToYarrowin();

    SNewSenderCardInfo* GetNewSenderInfo() { return &m_sender; }
    // Null before the first video-processor model.
    SProcessorVInfo* GetVerSenderInfo() { return m_processor; }
    void DeleteAllSenderInfo() {}

    int GetSenderCount() const { return 1; }
    // 4 for the demo video processor, else 2.
    int GetSenderClass() const;
    bool IsNewSender() const { return !IsV(); }
    bool IsNewKaldrinPRO() const { return true; }
    bool IsSenderOnline(int) const { return true; }
    SDemoSenderExtra* GetExtra() { return &m_extra; }

    // Queries of the demo device; the index is ignored (one device).
    int GetPortCount(int) const;
    int GetTestmode(int) const;
    bool IsPortConnectRcv(int, int port) const;
    uint32_t GetSenderTypeValue(int) const;
    QString GetSenderName(int);
    int GetSenderBrightness(int) const;
    bool GetSenderColorTemp(int, SHwColorTemp& out) const;
    bool GetPictureAdjustParam(int, SHwPictureAdjust& out) const;
    uint8_t GetHDRStatus(int) const;
    bool IsSupportHDR(int) const;
    bool IsSupportExactColor(int) const;
    bool IsExactColorEnable(int) const;
    int GetColorSpaceMode(int) const;
    uint8_t GetCalibrationPreKnowFlag(int) const;
    uint8_t GetRGBWKnownFlagAfterCali(int) const;
    uint8_t GetHDRColorTranslate(int) const;
    uint16_t GetHDRSrceenBright(int) const;
    bool IsHDRDynamicCalibrationEnable(int) const;
    bool GetHDRColorSpaceCustomData(int, float* out) const;
    bool GetCaliPreRGBWLxy(int, int colour, SHwLXY* out) const;
    bool GetAfterCaliRGBWLxy(int, int colour, SHwLXY* out) const;
    uint8_t GetHDRColorSpaceMode(int) const;
    // The after-calibration set; its default flag is the unknown flag.
    bool GetHDRColorAndBrightInfo(int, SHwHDRColorBright& out) const;
    // The sender record's bytes, in either demo.
    bool IsRGBWKnownPreCali(int) const { return m_sender.preCaliKnown == 1; }
    bool IsSupportGenLock(int) const { return m_sender.supportsGenLock != 0; }
    bool IsFreeze(int) const;
    bool IsBlackShow(int) const;
    bool IsBetterGrayEnable(int) const;
    bool IsConnectionFromSender(int) const;
    bool IsZeroDelayEnable(int) const;
    uint8_t GetOutputColorDepth(int) const;
    float GetSenderTemperature(int) const;
    bool GetSenderDMXInfo(int, SHwSenderDMX& out) const;
    bool GetSender3DInfo(int, SHwSender3D& out) const;
    QRect GetPortArea(int, int port) const;
    QRect GetSenderBound(int) const;
    float GetSenderPortBrightCoef(int, int port) const;
    // The processor's port groups (asked only for a video processor).
    uint16_t GetSenderPortBright(int, int group) const;
    bool GetEnablePortBright(int) const;
    // The record's sharpen switch, dynamic-brightness switch, strength and
    // adjustment coefficients; false for the demo video processor.
    bool GetPeakBrightnessCoef(int, SHWPeakBrightnessCoefTable& out) const;
    int GetFiberCount(int) const;
    bool IsTModeEnable(int) const;
    uint8_t GetTestModeSignalRate(int) const;
    bool IsSupportTMode(int) const;
    bool IsSupport3D(int) const;
    bool IsSupportNew3D(int) const;
    // The feature table's flag of the same name for the demo model.
    bool IsSupportArtnet(int) const;
    bool IsSupportDMX(int) const;
    bool IsSupportPictureAdj(int) const;
    bool IsSupportPortBrightness(int) const;
    bool IsSupportControlShowVideo(int) const;
    bool IsSupportHDRtoHLG(int) const;
    bool IsSupportZeroLatency(int) const;
    bool IsSupportLowLatency(int) const;
    bool IsSupportOpticFibere(int) const;
    bool IsSupportControlSetEDID(int) const;
    bool IsSupportLongFrame(int) const;
    bool IsSupportNetControl(int) const;
    bool IsSupportScreenColorAndBrt(int) const;
    bool IsSupportColorSpace(int) const;
    bool IsSupportSyncSource(int) const;
    bool IsSupportSenderRename(int) const;
    bool IsSupportSendRcvLayOut(int) const;
    bool IsSupportRotate(int) const;
    bool IsSupportCustomTestPatterns(int) const;
    bool IsSupportTestPatternCMY(int) const;
    bool IsSupportLayerZoom(int) const;
    bool IsSupportAdvancedBlendlineLabel(int) const;
    bool IsSupportLayerCut(int) const;
    bool IsSupportShowFeedstage(int) const;
    bool IsSupportInputAudio(int) const;
    bool IsSupportSaveProject(int) const;
    QString GetSenderTypeName(int) const;
    QString GetSenderEdition(int) const;
    QSize GetCanvasSize(int) const;
    bool GetSenderIPInfo(int, SHwIPInfo& out) const;
    uint16_t GetSubBoardCount(int) const;
    uint16_t GetSubBoardType(int, int board) const;
    uint8_t GetSubBoardSignal(int, int board, unsigned char* out) const;
    uint32_t GetLowDelayWidth(int) const;
    int GetVSyncDelay(int) const;
    uint8_t GetVSyncMultiFreq(int) const;
    int GetSenderVideoInputType(int) const;
    // The input choice of the video-output setter: 0 automatic, 1 HDMI, 2 DVI.
    void SetVideoInput(int video);
    bool IsBlackFade(int) const;
    float GetBlackFadeTime(int) const;
    bool IsHDREnable(int) const;
    bool IsSupportHLG(int) const;
    bool IsSupportInputRange(int) const;
    bool IsOpticalFiberOutputEnable(int) const;
    bool IsPortExistBackupSign(int, int port) const;
    bool IsSupportBetterGray(int) const { return true; }
    bool IsSupportVSyncDelay(int) const;
    bool IsOpticalFiberConnectted(int, int fibre) const;
    bool IsPortCheckedInGroup(int, int group, int port) const;
    bool IsVideoBitSupport(int) const;
    bool IsSupportSplitLine(int) const;
    bool IsSupport10BitAnd12Bit(int) const;
    // Colour cube, curves, 3D LUT, frame remapping and VSync multiplication.
    bool IsSupportGrading(int) const;
    bool IsSupportSelectMultiFreq(int) const { return IsV(); }
    bool IsSupportReduceToFull(int) const { return IsV(); }
    bool IsSupportSignalChange(int) const;
    bool IsSupportXYOffset(int) const { return m_sender.supportsXYOffset; }
    uint8_t GetOutputSpeed(int) const;
    // Only the demo Yarrowin answers, from the sender record's cube area.
    bool GetSenderColorCubeInfo(int, SSender14WayColorInfo& out) const;
    bool GetCustomTestRGB(int, SHwCustomerRGB& out) const;
    // The audio source of the one model with an audio input (49).
    bool GetInputAudio(int, SSignalPosInfo& out) const;
    bool GetAllCheckedPort(int, unsigned char* flags);
    QString GetSenderPresetName(int, int preset, bool numbered, int number) const;
    uint8_t GetSenderIsPresetColor(int, int preset) const;
    QString GetInputSignalInfo(int) const;
    QString GetSenderTime(int) const;
    bool GetPortGroupInfo(int, SHwPortGroupInfo& out) const;

    // The monitoring record of the demo device. The input names come from
    // the video-source logic, which the library does not have yet.
    void CopyDataToMonitorForZ(int index, SDetectSenderData& data) const;
    void CopyDataToMonitorForV(int index, SDetectSenderData& data) const;

    // Writes the demo device into every sender of the open project.
    void UpDateDataToProjectSender();
    // Loads the model again; the demo cards follow the receiver logic.
    void UpDateDataProjectToSender();

private:
    bool IsV() const;
    // The processor's grading lists and frame remapping, then the cutting
    // lines and video settings, through the video-source logic.
    void GradingToProject(int index, CSender& sender) const;
    void VideoToProject(int index, CSender& sender) const;
    // The fields the five sending-device models share.
    static void SetCommon(SNewSenderCardInfo& r, SDemoSenderExtra& x, uint32_t type);

    // Builds a sending-device model into a fresh record, then copies it in.
    template <typename F>
    void LoadSender(F&& fill);

    SNewSenderCardInfo m_sender;
    SDemoSenderExtra m_extra;
    SProcessorVInfo* m_processor = nullptr;
    int m_loadedModel = -1;
};
