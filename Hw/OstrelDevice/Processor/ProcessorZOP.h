#pragma once
// Operations of a Z-family set: detection of its senders, the pause between
// commands, the settings, each a fixed payload sent to the listed senders
// (the clock and the lock as protected blocks), the firmware upgrades and
// flash operations, and the project file kept in a sender.
#include <vector>

#include "AES.h"
#include "LongOperation.h"
#include "ProcessorOP.h"

class CProcessorZInfo;

class CProcessorZOP : public CProcessorOP, public IProcessorZOP, public IProcessorZUpgrade {
public:
    CProcessorZOP(CDeviceInfo* info, CDeviceSetIO* io);
    ~CProcessorZOP() override;

    IProcessorZOP* GetProcessorZOP() override { return this; }
    IProcessorZUpgrade* GetProcessorZUpgrade() override { return this; }
    void DoSleep(unsigned int ms) override;

    bool IsProgressFinished() override { return false; }
    uint32_t DetectAllProcessor(SZDetectPrcParam& param) override;
    uint32_t DetectOneProcessor(unsigned int id, SZDetectSpecialInfo& info) override;

    // The settings, in the face's slot order. Each builds its fixed
    // payload and sends it to the listed senders with flags 1; the clock,
    // the end date and the lock go out as protected blocks (below).
    uint32_t FlashOperation(unsigned int id, SZFlashOPParam& param) override;
    uint32_t SaveSettings(unsigned int* ids, int count, SZSaveSettingsParam& param) override;
    uint32_t SetScreenShowOnOrOff(unsigned int* ids, int count,
                                  SZScreenShowOnOrOff& param) override;
    uint32_t SetScreenLocked(unsigned int* ids, int count, SZScreenLocked& param) override;
    uint32_t SetZeroDelayEnable(unsigned int* ids, int count, SZZeroDelayEnable& param) override;
    uint32_t SetAllPortOutputEnable(unsigned int* ids, int count,
                                    SZAllPortOutputEnable& param) override;
    uint32_t SetBetterGrayEnable(unsigned int* ids, int count, SZBetterGrayEnable& param) override;
    uint32_t Set3DEnable(unsigned int* ids, int count, SZ3DEnableParam& param) override;
    uint32_t SetFiberOrPortOutput(unsigned int* ids, int count,
                                  SZFiberOrPortOutput& param) override;
    uint32_t SetPortOutputColorDepth(unsigned int* ids, int count,
                                     SZPortOutputColorDepth& param) override;
    uint32_t SetHDRStatusMode(unsigned int* ids, int count, SZHDRStatusMode& param) override;
    uint32_t SetColorSpaceMode(unsigned int* ids, int count, SZColorSpaceMode& param) override;
    uint32_t SetCustomOutputColorSpace(unsigned int* ids, int count,
                                       SZCustomOutputColorSpace& param) override;
    uint32_t SetScreenColorSpace(unsigned int* ids, int count, SZScreenColorSpace& param) override;
    uint32_t SetScreenColorSpaceBright(unsigned int* ids, int count,
                                       SZScreenColorSpaceBright& param) override;
    uint32_t SetBrightness(unsigned int* ids, int count, SZBrightnessParam& param) override;
    uint32_t SetColorTemp(unsigned int* ids, int count, SZColorTempParam& param) override;
    uint32_t SetAfterCaliScreenColorBright(unsigned int* ids, int count,
                                           SZAfterCaliScreenColorBright& param) override;
    uint32_t SetRGBBrightness(unsigned int* ids, int count, SZRGBBrightness& param) override;
    uint32_t SetOnePortArea(unsigned int* ids, int count, SZOnePortAreaInfo& param) override;
    uint32_t SetAllPortAreas(unsigned int* ids, int count, SZAllPortAreasInfo& param) override;
    uint32_t SetName(unsigned int* ids, int count, SZPrcName& param) override;
    uint32_t SetSerialNumber(unsigned int* ids, int count, SZSerialNumber& param) override;
    uint32_t SetEDIDParam(unsigned int* ids, int count, SZEDIDParam& param) override;
    uint32_t SetEDIDWithExData(unsigned int* ids, int count, SZEDIDWithExData& param) override;
    uint32_t ResetFactory(unsigned int* ids, int count) override;
    uint32_t SetTime(unsigned int* ids, int count, SZTime& param) override;
    uint32_t SetTestMode(unsigned int* ids, int count, SZTestModeParam& param) override;
    uint32_t SetLayerInputSignal(unsigned int* ids, int count,
                                 SZLayerInputSignalParam& param) override;
    uint32_t SetLayerAlphaParam(unsigned int* ids, int count, SZLayerAlphaParam& param) override;
    uint32_t SetLayerPostionSizeParam(unsigned int* ids, int count,
                                      SZLayerPostionSizeParam& param) override;
    uint32_t SetLayerZoomAndSize(unsigned int* ids, int count, SZLayerZoomAndSize& param) override;
    uint32_t SetVideoInputClipInfo(unsigned int* ids, int count,
                                   SZVideoInputClipInfo& param) override;
    uint32_t SetVideoBalanceSetting(unsigned int* ids, int count,
                                    SZVideoBalanceSetting& param) override;
    uint32_t SetVideoGrayscaleRange(unsigned int* ids, int count,
                                    SZVideoGrayscaleRange& param) override;
    uint32_t SetLayerOriPostionSize(unsigned int* ids, int count,
                                    SZLayerOriPostionSize& param) override;
    uint32_t SetVideoJointOffset(unsigned int* ids, int count, SZVideoJointOffset& param) override;
    uint32_t SetArtnetParam(unsigned int* ids, int count, SZArtnetParam& param) override;
    uint32_t SetIPAddr(unsigned int* ids, int count, SZIPAddrParam& param) override;
    uint32_t Set3DOutputOrder(unsigned int* ids, int count, SZ3DOutputOrder& param) override;
    uint32_t Set3DInputPosition(unsigned int* ids, int count, SZ3DInputPosition& param) override;
    uint32_t Set3DRightInputSignal(unsigned int* ids, int count,
                                   SZ3DRightInputSignal& param) override;
    uint32_t SetVerticalSyncFrequency(unsigned int* ids, int count,
                                      SZVerticalSyncFrequency& param) override;
    uint32_t SetVerticalSyncTime(unsigned int* ids, int count, SZVerticalSyncTime& param) override;
    uint32_t SetSeamColorEnable(unsigned int* ids, int count, SZSeamColorEnable& param) override;
    uint32_t SetSeamCrosshairsCoordinate(unsigned int* ids, int count,
                                         SZSeamCrosshairsCoordinate& param) override;
    uint32_t SetLayoutFromProcessor(unsigned int* ids, int count,
                                    SZLayoutFromPrcParam& param) override;
    uint32_t SetComplexLayout(unsigned int* ids, int count, SZComplexLayout& param) override;
    uint32_t SetSyncSignalSource(unsigned int* ids, int count, SZSyncSignalSource& param) override;
    uint32_t SetFadingEnable(unsigned int* ids, int count, SZFadingEnable& param) override;
    uint32_t SetFadingTime(unsigned int* ids, int count, SZFadingTime& param) override;
    uint32_t SetBackgroundSizeParam(unsigned int* ids, int count,
                                    SZBackgroundSizeParam& param) override;
    uint32_t SetPortBackupFlags(unsigned int* ids, int count, SZPortBackupFlags& param) override;
    uint32_t SetCameraCorrect(unsigned int* ids, int count, SZCameraCorrectParam& param) override;
    uint32_t SetCmdBatchFinished(unsigned int* ids, int count) override;
    uint32_t SetPictureAdjust(unsigned int* ids, int count, SZPictureAdjust& param) override;
    uint32_t SetPortBrightInfo(unsigned int* ids, int count, SZPortBrightParam& param) override;
    uint32_t SetSavePresetParam(unsigned int* ids, int count, SZPresetParam& param) override;
    uint32_t SetLoadPresetParam(unsigned int* ids, int count, SZPresetParam& param) override;
    uint32_t SetPresetParamName(unsigned int* ids, int count, SZPresetParamName& param) override;
    uint32_t SetPortGroupInfo(unsigned int* ids, int count, SZPortGroupInfo& param) override;
    uint32_t SetPrcAudioParam(unsigned int* ids, int count, SZPrcAudioParam& param) override;
    uint32_t SetPresetFeedstage(unsigned int* ids, int count, SZPresetFeedstage& param) override;
    uint32_t SetTakeFeedstageSwitch(unsigned int* ids, int count) override;
    uint32_t SetEndingDate(unsigned int* ids, int count, SZEndingDate& param) override;
    uint32_t SetPrcEncryptFlag(unsigned int* ids, int count, SZPrcEncryptFlag& param) override;
    uint32_t SetRotateParam(unsigned int id, int port, SZPrcRotateParam& param) override;
    uint32_t DetectPrcRotateParam(unsigned int id, int port, SZPrcRotateParam& param) override;
    uint32_t SetRotateEnable(unsigned int* ids, int count, SZRotateEnable& param) override;
    uint32_t SetInputAutoSwitch(unsigned int* ids, int count, SZInputAutoSwitch& param) override;
    uint32_t SetPortOutputDisable(unsigned int* ids, int count,
                                  SZPortOutputDisable& param) override;
    uint32_t SetInsideVsyncFreq(unsigned int* ids, int count, SZInsideVsyncFreq& param) override;
    uint32_t SetTestModeFPS(unsigned int* ids, int count, SZTestModeFPS& param) override;
    uint32_t SetSplitLineVisible(unsigned int* ids, int count, SZSplitLineVisible& param) override;
    uint32_t SetSplitLinePosition(unsigned int* ids, int count,
                                  SZSplitLinePosition& param) override;
    uint32_t SetPreciseColorManagementEnable(unsigned int* ids, int count,
                                             SZPreciseColorMgrEnable& param) override;
    uint32_t SetHDRDynamicCaliEnable(unsigned int* ids, int count,
                                     SZHDRDynamicCaliEnable& param) override;
    uint32_t SetBeforeCaliScreenColorBright(unsigned int* ids, int count,
                                            SZBeforeCaliScreenColorBright& param) override;
    uint32_t SetInputAudioSwitch(unsigned int* ids, int count, SZInputAudioSwitch& param) override;
    uint32_t SetColorCubeEnable(unsigned int* ids, int count, SZColorCubeEnable& param) override;
    uint32_t SetColorCubeGamma(unsigned int* ids, int count, SZColorCubeGamma& param) override;
    uint32_t SetColorCubeData(unsigned int* ids, int count, SZColorCubeData& param) override;
    uint32_t SetColorCubeSThreshold(unsigned int* ids, int count,
                                    SZColorCubeSThreshold& param) override;
    uint32_t SetColorCurveEnable(unsigned int* ids, int count, SZColorCurveEnable& param) override;
    uint32_t SetColorCurveBitWidth(unsigned int* ids, int count,
                                   SZColorCurveBitWidth& param) override;
    uint32_t SetColorCurveAdjustPoint(unsigned int* ids, int count,
                                      SZColorCurveAdjustPoint& param) override;
    uint32_t SetColorCurveTable(unsigned int* ids, int count, SZColorCurveTable& param) override;
    uint32_t Set3DLUTClear(unsigned int* ids, int count, int value) override;
    uint32_t Set3DLUTEnable(unsigned int* ids, int count, SZ3DLUTEnable& param) override;
    uint32_t Set3DLUTStrength(unsigned int* ids, int count, SZ3DLUTStrength& param) override;
    uint32_t Set3DLUTBitWidth(unsigned int* ids, int count, SZ3DLUTBitWidth& param) override;
    uint32_t Set3DLUTName(unsigned int* ids, int count, SZ3DLUTName& param) override;
    uint32_t Set3DLUTData(unsigned int* ids, int count, SZ3DLUTData& param) override;
    uint32_t SetFrequencyEnable(unsigned int* ids, int count, SZFrequencyEnable& param) override;
    uint32_t SetFrequencySetting(unsigned int* ids, int count, SZFrequencySetting& param) override;
    uint32_t SetFrequencyCount(unsigned int* ids, int count, SZFrequencyCount& param) override;
    uint32_t SetFrameRemappingEnable(unsigned int* ids, int count,
                                     SZFrameRemappingEnable& param) override;
    uint32_t SetFrameRemappingCount(unsigned int* ids, int count,
                                    SZFrameRemappingCount& param) override;
    uint32_t SetFrameRemappingSetting(unsigned int* ids, int count,
                                      SZFrameRemappingSetting& param) override;
    uint32_t SetFrameRemappingPureColor(unsigned int* ids, int count,
                                        SZFrameRemappingPureColor& param) override;
    uint32_t SetFrameRemappingVideoPos(unsigned int* ids, int count,
                                       SZFrameRemappingVideoPos& param) override;
    uint32_t SetFixFrame(unsigned int* ids, int count, SZFixFrame& param) override;
    uint32_t SetColorTemperatureFlag(unsigned int* ids, int count,
                                     SZColorTemperatureFlag& param) override;
    uint32_t SetGostravinRelayStatus(unsigned int* ids, int count,
                                     SZGostravinRelayStatus& param) override;
    uint32_t SetFeedstageBackupStyle(unsigned int* ids, int count,
                                     SZVideoBackupStyle& param) override;
    uint32_t SetOutputPortConfig(unsigned int* ids, int count, SZPortConfig& param) override;
    uint32_t SetDPBitErrorClear(unsigned int* ids, int count, SZBitErrorClear& param) override;
    uint32_t SetVirtualPix(unsigned int* ids, int count, SZVirtualPix& param) override;
    uint32_t SetVirtualPixOffset(unsigned int* ids, int count, SZVirtualPixOffset& param) override;
    uint32_t SetHDMIDPSwitch(unsigned int* ids, int count, SZHDMIDPSwitch& param) override;
    uint32_t SetIsShowProductType(unsigned int* ids, int count, SZShowProductType& param) override;
    uint32_t SetCustomProductType(unsigned int* ids, int count,
                                  SZCustomProductTypeParam& param) override;
    uint32_t SetPrcPictureEnable(unsigned int* ids, int count, SZPrcPictureEnable& param) override;
    uint32_t SetWifiInfo(unsigned int* ids, int count, SZWifiInfo& param) override;
    uint32_t SetPlayFileClear(unsigned int* ids, int count) override;
    uint32_t SetPlayFileEnable(unsigned int* ids, int count, SZPlayFileEnable& param) override;
    uint32_t SetPlayFileSource(unsigned int* ids, int count, SZPlayFileSource& param) override;
    uint32_t SetPlayFileSwitch(unsigned int* ids, int count, SZPlayFileSwitch& param) override;
    uint32_t SetPlayFileMode(unsigned int* ids, int count, SZPlayFileMode& param) override;
    uint32_t SetPlayOrPause(unsigned int* ids, int count, SZPlayOrPause& param) override;
    uint32_t SetEnableSwitch3DEyes(unsigned int* ids, int count, SZSwitch3DEyes& param) override;
    uint32_t SetLowlatencyBoard(unsigned int* ids, int count, SZLowLatencyBoard& param) override;
    uint32_t SetDynamicBrightnessEnable(unsigned int* ids, int count,
                                        SZDynamicBrightnessEnable& param) override;
    uint32_t SetDynamicBrightnessSharpen(unsigned int* ids, int count,
                                         SZDynamicBrightnessSharpen& param) override;
    uint32_t SetDynamicBrightnessAdjCoef(unsigned int* ids, int count,
                                         SZDynamicBrightnessAdjCoef& param) override;

    // Firmware upgrades. The long ones run on a worker thread when the
    // record asks for one (bThread or a watcher) and no progress record is
    // running, and report through the upgrade record (16).
    uint32_t UpgradeVersionProgram(unsigned int id, SZUpgradeParam& param) override;
    uint32_t QuickUpgradeFPGA(unsigned int id, SZQuickUpgradeFPGAParam& param) override;
    uint32_t UpgradeUllivernSerialPlayer(uint16_t id, SZUpgradeUllivernPlayerParam param) override;
    uint32_t ReadFPGAProgram(unsigned int id, SZReadFPGAProgramParam& param) override;
    uint32_t SetARMUpgradeSucceedFlag(unsigned int id, SZSetArmUpgradeSucceedParam& param) override;
    virtual uint32_t ClearSenderAllFlash(unsigned int id);
    // The project file in the sender's project area: a 12-byte head
    // (DD CC BB AA, length, CRC-32), the file, zeros to a whole page.
    uint32_t SaveProjectToSender(unsigned int id, SZSaveProjectParam& param) override;
    // nDataLen in is the buffer's size: a stored length beyond it, or a
    // file that fails its CRC, is refused before anything is copied.
    uint32_t ReadProjectFromSender(unsigned int id, SZLoadProjectParam& param) override;

    uint32_t DoUpgradeVersionProgram(unsigned int id, SZUpgradeParam& param);
    uint32_t DoQuickUpgradeFPGA(unsigned int id, SZQuickUpgradeFPGAParam& param);
    uint32_t DoReadFPGAProgram(unsigned int id, SZReadFPGAProgramParam& param);

    // Flash commands (command byte 0x06), one sender each; the set IO's
    // result.
    uint32_t FlashOpErase(unsigned int id, uint8_t target, uint8_t sub, uint32_t address,
                          uint8_t flags, uint32_t length);
    uint32_t FlashOpWrite(unsigned int id, uint8_t target, uint8_t sub, uint32_t address,
                          const unsigned char* data, uint32_t length, uint8_t flags);
    uint32_t FlashOpRead(unsigned int id, uint8_t target, uint8_t sub, uint32_t address,
                         unsigned char* buffer, unsigned int& length);
    uint32_t FlashOpCheck(unsigned int id, uint8_t target, uint8_t sub, uint32_t first,
                          uint32_t second, uint32_t third, uint8_t flags);
    // Waits for a range erase that the senders report in their detection
    // answers; ends within the erase budget of sectors x 2000 ms.
    bool WaitErase(void* context, uint16_t id, int total, int& elapsed, unsigned int sectors,
                   uint8_t target, bool, bool, bool, unsigned int senderCount, bool requireAll);

    // The head of a project image read back: false unless it starts with
    // the magic; length and crc as stored.
    static bool ReadProjectHead(const unsigned char* head, unsigned int headLen, uint32_t& length,
                                uint32_t& crc);
    // Checks a whole image read back against its head and the caller's
    // capacity: 0, 0xE0830034 (no magic), 0xE0830000 (a file longer than
    // the capacity), 0xE0830036 (longer than the image) or 0xE0830037 (CRC).
    static uint32_t CheckProjectImage(const unsigned char* image, size_t imageLen,
                                      uint32_t capacity, uint32_t& length);
    // The fixed pauses of the upgrades; tests replace it to run fast.
    static void (*s_upgradeSleep)(unsigned ms);

    // A block that the senders take encrypted when they support it: the
    // last byte becomes its check sum and the block goes out encrypted with
    // flags 9; otherwise it goes out as it is with flags 1.
    uint32_t SendProtectedBlock(unsigned int op, unsigned char* block, unsigned int len,
                                unsigned int* ids, int count);

    static constexpr unsigned kProbeTimeoutMs = 500;
    static constexpr unsigned kReplySize = 4096;
    static constexpr unsigned kProbePayload = 46;

private:
    // Sends a setting's payload with flags 1.
    uint32_t SendSetting(unsigned int op, std::vector<unsigned char>& payload, unsigned int* ids,
                         int count);
    CProcessorZInfo* ZInfo();
    void DeleteAllCardInfo();
    void DeleteInvalidCardInfo();

    uint32_t SendFlash(unsigned int id, unsigned int op, uint8_t flags,
                       std::vector<unsigned char>& payload);
    // Progress of an upgrade as elapsed over total milliseconds.
    static void PublishElapsed(double elapsed, double total);

    CLongOperation m_thread;
    CAES* m_pAES;
};
