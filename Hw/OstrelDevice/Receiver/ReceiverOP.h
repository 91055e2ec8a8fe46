#pragma once
// Operations on the receiving cards behind the senders of one device set.
// Every receiver packet leaves through the set's IO object, relayed by the
// sender down one output port (or every port). Long operations run on the
// engine's long-operation helper under their progress record.
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "HwDeviceDefine.h"
#include "HwReceiverParamDefine.h"
#include "IDeviceObjects.h"
#include "IReceiverDetectNotes.h"
#include "LongOperation.h"
#include "OstrelDeviceExport.h"

class CDeviceInfo;
class CDeviceSetIO;
class CHWParamRcvGeneral;
class CHWParamReceiver;
class CRcvLayout;
class CSendControl;
struct SProgressWatcherEx2;
struct SRClearArmFlashParam;
struct SRClearRcvLcdFlashParam;
// Records of the upgrades, fonts and logos.
struct SRcvUpgradeDetectInfo;
struct SWriteFontOrLogoToRcvLcdParam;
// Module answers and records.
struct SDetectAnswerForModuleInfo;
struct SModuleMonitorItem;

class OSTRELDEVICE_EXPORT CReceiverOP : public IReceiverOP,
                                        public IReceiverUpgrade,
                                        public IReceiverDetectNotes {
public:
    CReceiverOP(IProcessorOP* processorOP, CDeviceInfo* deviceInfo, CDeviceSetIO* deviceSetIO);
    CReceiverOP(const CReceiverOP&) = delete;
    CReceiverOP& operator=(const CReceiverOP&) = delete;

    CDeviceSetIO* GetDeviceSetIO() const { return m_pDeviceSetIO; }

    // ---- slots of the receiver operations face ----
    uint64_t ReloadRcvBrightCaliCoef(uint32_t sender, uint8_t port, bool flag) override;
    // Tells the cards (receiver -1: every card) to reload their parameters.
    uint64_t ReLoadLocalParam(uint32_t sender, int port, int receiver,
                              SLocalParamInfo& info) override;
    uint64_t DetectOneRcvInfo(uint32_t sender, int port, int receiver,
                              SDetectOneRcvParam& param) override;
    uint64_t QuickDetectReceivers(uint32_t sender, int port, SQuickDetectRcvsParam& param) override;
    uint64_t ReadPixelDetectInfo(uint32_t sender, int port, int receiver,
                                 SPixelDetectInfoParam& param) override;
    uint64_t ReadEepromBuffer(uint32_t sender, int port, int receiver, uint32_t address,
                              uint32_t length, unsigned char* buffer) override;
    uint64_t ClearFlashSector4KBEx(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                                   uint8_t addrLow) override;
    // One call reads at most 256 bytes; a failed read leaves zeros.
    uint64_t ReadEepromFlashToBuffer(uint32_t sender, int port, int receiver, uint32_t address,
                                     uint32_t length, unsigned char* buffer) override;
    // The same read without its 20 ms wait first: for a run of reads of
    // many cards that the link paces anyway.
    uint64_t ReadEepromFlashAtLinkPace(uint32_t sender, int port, int receiver, uint32_t address,
                                       uint32_t length, unsigned char* buffer);
    // EEPROM writes: write and save (0x85), write only (0x86); then save (0x87).
    uint64_t WriteSaveDataToEepromFlash(uint32_t sender, int port, int receiver, uint32_t address,
                                        const unsigned char* data, uint32_t length) override;
    uint64_t WriteDataToEepromFlash(uint32_t sender, int port, int receiver, uint32_t address,
                                    const unsigned char* data, uint32_t length) override;
    uint64_t SaveEepromFlash(uint32_t sender, uint8_t port, uint16_t receiver) override;
    // Erases one 64 KB flash sector of the cards.
    uint64_t ClearFlashSector(uint32_t sender, uint16_t port, uint16_t receiver,
                              uint8_t sector) override;
    uint64_t Write256BytesToFlashEx(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                                    uint8_t addrLow, const unsigned char* data) override;
    // Reads length bytes from a page on, one KB a request.
    uint64_t ReadFlashToBuffer(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                               uint8_t addrLow, uint32_t length, unsigned char* buffer) override;
    uint64_t ClearOtherRcvFirmwareFlashSector64KB(uint32_t sender, int port, int receiver,
                                                  uint8_t sector, uint8_t operation) override;
    uint64_t Write256BytesToOtherRcvFirmwareFlash(uint32_t sender, int port, int receiver,
                                                  uint8_t addrHigh, uint8_t addrLow,
                                                  const unsigned char* data,
                                                  uint8_t operation) override;
    uint64_t ReadOtherRcvFirmwareFlashToBuffer(uint32_t sender, int port, int receiver,
                                               uint8_t addrHigh, uint8_t addrLow, uint32_t length,
                                               unsigned char* buffer, uint8_t operation) override;
    uint64_t ReadbackRcvLayoutMapping(uint32_t sender, int port, int receiver,
                                      SRcvLayoutMappingParam& param) override;
    uint64_t ReadbackRcvBasicParam(uint32_t sender, int port, int receiver,
                                   SRcvParamInfo& param) override;
    uint64_t ReadbackRcvBasicParamExtendOne(uint32_t sender, int port, int receiver,
                                            SRcvParamInfo& param) override;
    uint64_t ReadbackRcvBasicParamExtendTwo(uint32_t sender, int port, int receiver,
                                            SRcvParamInfo& param) override;

    // ---- program transfers and fonts ----
    uint64_t DoQuickReadRcvProgram(uint32_t sender, int port, int receiver,
                                   SQuickReadRcvUpgradeProgramParam& param);
    uint64_t DoWriteFontToRcv(uint32_t sender, int port, int receiver, SWriteFontToRcvParam& param);
    uint64_t DoUpgradeOtherRcvFirmware(uint32_t sender, int port, int receiver,
                                       SOtherRcvFirmwareUpgradeParam& param);
    uint64_t ShowPictureToScreen(uint32_t sender, int port, int receiver,
                                 SPreviewPictureParam& param) override;
    uint64_t DoShowPictureToScreen(uint32_t sender, int port, int receiver,
                                   SPreviewPictureParam& param);
    // ---- receiver upgrades, the second controller's font and logo, stored pictures ----
    uint64_t DoQuickUpgradeRcv(uint32_t sender, int port, int receiver,
                               SQuickUpgradeRcvParam& param);
    uint64_t DoQuickUpgradeRcvBackup(uint32_t sender, uint8_t port, uint16_t receiver,
                                     uint32_t flags, const unsigned char* data, uint32_t length,
                                     int progressOffset, int progressTotal);
    uint64_t DoQuickUpgradeRcvNoBackup(uint32_t sender, uint8_t port, uint16_t receiver,
                                       uint32_t flags, const unsigned char* data, uint32_t length,
                                       int progressOffset, int progressTotal);
    uint64_t DoSlowUpgradeRcv(uint32_t sender, int port, int receiver, SSlowUpgradeRcvParam& param);
    // Reads the program of one card back and compares it with the image:
    // 0 when it holds the image, 0xE0830037 when it differs, or the read's code.
    uint64_t CompareCardProgram(uint32_t sender, uint8_t port, uint16_t receiver, uint8_t code,
                                uint32_t startAddress, const unsigned char* data, uint32_t length);
    uint64_t DoWriteFontOrLogoToRcvLcd(uint32_t sender, int port, int receiver,
                                       SWriteFontOrLogoToRcvLcdParam& param);
    uint64_t SavePictureToReceiver(uint32_t sender, int port, int receiver,
                                   SPictureSaveParamEx& param) override;
    uint64_t DoSavePictureToReceiver(uint32_t sender, int port, int receiver,
                                     SPictureSaveParamEx& param);
    // Fills the entries of a network card's upgrade-detection reply (2048
    // bytes a card); returns the entries counted.
    static int ReadUpgradeDetectRecords(const unsigned char* reply, uint32_t replyLen,
                                        uint32_t sender, int port, SRcvUpgradeDetectInfo* infos,
                                        int capacity);
    // One entry from a card's upgrade-detection answer of `length` bytes.
    static void ReadUpgradeDetectAnswer(const unsigned char* answer, uint32_t length,
                                        uint32_t sender, int port, int index,
                                        SRcvUpgradeDetectInfo& info);
    // ---- the modules behind the cards: flash, upgrade, commands, labels, detection ----
    uint64_t ExecuteModuleCrcCheck(uint32_t sender, int port, int receiver, uint8_t group,
                                   uint8_t module, SExecuteModuleCrcCheckParam& param) override;
    uint64_t ClearModuleCrcFlag(uint32_t sender, int port, int receiver, uint8_t group,
                                uint8_t module, SClearModuleCrcFlagParam& param) override;
    uint64_t SendModuleSwitchParam(uint32_t sender, int port, int receiver,
                                   SModuleSwitchParam& param) override;
    uint64_t SendModuleMainTainParam(uint32_t sender, int port, int receiver,
                                     SModuleMainTainParam& param) override;
    uint64_t ModuleClearFlashSector(uint32_t sender, int port, int receiver, uint8_t group,
                                    uint8_t module, uint8_t sector) override;
    uint64_t ModuleReadFlashToBuffer(uint32_t sender, int port, int receiver, uint8_t group,
                                     uint8_t module, uint8_t addrHigh, uint8_t addrLow,
                                     unsigned char* buffer, int length, uint8_t code) override;
    // Erases the page's sector, then writes the page: exactly 256 bytes.
    uint64_t ModuleWrite256BytesToFlash(uint32_t sender, int port, int receiver, uint8_t group,
                                        uint8_t module, uint8_t addrHigh, uint8_t addrLow,
                                        const unsigned char* data, int length,
                                        uint8_t code) override;
    uint64_t DoUpgradeModule(uint32_t sender, int port, int receiver, uint8_t group, uint8_t module,
                             SUpgradeModuleProgramParam& param);
    uint64_t SendEnableModuleWritable(uint32_t sender, uint8_t port, uint16_t receiver,
                                      uint8_t group, uint8_t module, bool enable);
    uint64_t SendModuleLabel(SModuleLable* labels, int count, SModuleLableOPParam& param) override;
    uint64_t ClearModuleLabel(SModuleLable* labels, int count, SModuleLableOPParam& param) override;
    uint64_t DoSendModuleLabel(SModuleLable* labels, int count, SModuleLableOPParam& param);
    uint64_t DoClearModuleLabel(SModuleLable* labels, int count, SModuleLableOPParam& param);
    uint64_t QuickDetectModuleMonitorInfos(uint32_t sender, int port, int receiver,
                                           SQuickDetectModuleMonitorParam& param) override;
    uint64_t DetectModuleStateInfos(uint32_t sender, int port,
                                    SDetectModuleStateParam& param) override;
    uint64_t DoQuickDetectModuleMonitorInfos(uint32_t sender, int port, int receiver,
                                             SQuickDetectModuleMonitorParam& param);
    uint64_t DoDetectModuleStateInfos(uint32_t sender, int port, SDetectModuleStateParam& param);
    // A card's module table (1 KB of flash at 07:06): entries read, at
    // most 74; each entry is group, module, x, y, width, height.
    struct SModuleTableEntry {
        uint8_t group, module;
        int x, y, width, height;
    };
    static int ReadModuleTable(const unsigned char* table, uint32_t length,
                               SModuleTableEntry* entries, int capacity);
    // One module's monitoring values from its 41-byte answer.
    static void ReadModuleMonitorAnswer(const unsigned char* answer, uint32_t length,
                                        SModuleMonitorItem& item);
    // The CRC trailer of a program image of `length` bytes: 0 when it
    // matches or is absent, 0xE0830037 when it differs.
    static uint32_t CheckProgramTrailer(const unsigned char* data, uint32_t length);
    // The fixed pauses of the upgrades; tests replace it to run fast.
    static void (*s_upgradeSleep)(unsigned ms);

    // Loads a layout file and sends it, or saves it to cards and senders.
    uint64_t SaveLayoutFromFile(const char* path, bool save, bool reserved) override;

    // Waits for a worker that is still running.
    ~CReceiverOP() override;

    // ---- the object's own operations ----
    // ---- the second controller's font or logo (upgrade record) ----
    // The upgrade operations, in the order the second interface and the
    // object's own table give them.
    uint64_t QuickDetectRcvUpgrade(uint32_t sender, int port,
                                   SQuickDetectRcvUpgradeParam& param) override;
    uint64_t QuickUpgradeRcv(uint32_t sender, int port, int receiver,
                             SQuickUpgradeRcvParam& param) override;
    uint64_t SlowUpgradeRcv(uint32_t sender, int port, int receiver,
                            SSlowUpgradeRcvParam& param) override;
    uint64_t QuickReadRcvProgram(uint32_t sender, int port, int receiver,
                                 SQuickReadRcvUpgradeProgramParam& param) override;
    // Synchronous; reports through the watcher's notification object.
    uint64_t SlowReadRcvProgram(uint32_t sender, int port, int receiver,
                                SSlowReadRcvUpgradeProgramParam& param) override;
    uint64_t UpgradeModule(uint32_t sender, int port, int receiver, uint8_t group, uint8_t module,
                           SUpgradeModuleProgramParam& param) override;
    uint64_t WriteFontToRcv(uint32_t sender, int port, int receiver,
                            SWriteFontToRcvParam& param) override;
    virtual uint64_t WriteFontOrLogoToRcvLcd(uint32_t sender, int port, int receiver,
                                             SWriteFontOrLogoToRcvLcdParam& param);
    uint64_t UpgradeOtherRcvFirmware(uint32_t sender, int port, int receiver,
                                     SOtherRcvFirmwareUpgradeParam& param) override;
    virtual uint64_t ClearRcvArmFlash1KB(uint32_t sender, int port, int receiver,
                                         SRClearArmFlashParam& param);
    virtual uint64_t ClearRcvLcdFlash64kB(uint32_t sender, int port, int receiver,
                                          SRClearRcvLcdFlashParam& param);
    // Writes a current-and-brightness table into the 4 KB block of sector
    // 0x93 that starts at page 0x20 (first area) or 0x30: erase, 200 ms,
    // then 256-byte pages (the last one zero-padded), 15 ms after each.
    // Returns 0 or the first failing code; a length of 0 only erases.
    virtual uint32_t WriteCurrentBrightParam(uint32_t sender, uint16_t port, uint16_t receiver,
                                             const unsigned char* data, int length, bool firstArea);
    // Basic-parameter packs and the default layout pack of a parameter set
    // (its address as a 64-bit value), appended to packs.
    virtual uint64_t GetParamPacksEx(std::vector<CSendControl*>& packs, uint32_t sender,
                                     uint8_t port, uint64_t paramReceiver, bool flag);
    virtual uint64_t GetParamPacksLayout(CRcvLayout* layout, std::vector<CSendControl*>& packs,
                                         uint32_t sender, bool flag, CHWParamReceiver* receiver);
    // The faulty pixels of one card; *count in is ignored, out the records.
    virtual uint64_t DoReadOneRcvPixelDetectInfo2(uint16_t sender, uint8_t port, uint16_t receiver,
                                                  uint8_t mode, SPiexInfo* out, int* count,
                                                  CHWParamRcvGeneral* params);
    // The card fields a quick detection of this use type asks for; *count
    // in is the capacity of units, out their number.
    virtual uint64_t GetParamUnitSet(RcvInfoUseType type, int* units, int* count);
    // Seam coefficients as bytes (clamped floats written back) and the
    // blocks a card's area is cut into.
    virtual uint64_t DeseamCoefConvert(float* coef, uint8_t* bytes, int count);
    virtual uint64_t GetDeseamCoefBlockInfo(int width, int height, int& blockWidth, int& columns,
                                            int& blockHeight, int& rows);
    // ---- module detection and module writing ----
    virtual uint64_t DetectRcvModuleMonitorInfo(int processor, int port, int receiver);
    virtual uint64_t DetectPortModuleStateInfo(int processor, int port,
                                               SDetectModuleStateParam& param);
    virtual uint64_t DetectModuleMonitorInfo(int processor, int port, uint8_t group,
                                             uint8_t module);
    virtual uint64_t QuickDetectModuleInfo(uint32_t sender, uint8_t port, uint8_t group,
                                           uint8_t module, bool flag, int* list, int count,
                                           SDetectAnswerForModuleInfo* answers, int* countOut);
    virtual uint64_t SetWriteModuleEnable(uint32_t sender, int port, int receiver, uint8_t group,
                                          uint8_t module, bool enable);
    virtual uint64_t EnableCalcRcvLcdCrcByHw(uint32_t sender, int port, int receiver, int command,
                                             int reserved, uint8_t rangeCount,
                                             const uint32_t* ranges, uint32_t crc);

    // Program flash writable (enable) or protected again.
    uint64_t SendEnableHwProgramWritable(uint32_t sender, uint8_t port, uint16_t receiver,
                                         bool enable);

    // Workers of the long operations, run on whichever thread X chose.
    uint64_t DoQuickDetectReceivers(uint32_t sender, int port, SQuickDetectRcvsParam& param);
    uint64_t DoReadPixelDetectInfo(uint32_t sender, int port, int receiver,
                                   SPixelDetectInfoParam& param);

    // ---- basic parameters and layouts sent or saved through the writers ----
    uint64_t SendOrSaveBasicParam(uint32_t sender, int port, int* receivers, int count,
                                  SSendSaveBasicParam& param) override;
    uint64_t DoSendOrSaveBasicParam(uint32_t sender, int port, int* receivers, int count,
                                    SSendSaveBasicParam& param);
    uint64_t SendOrSaveLayout(SSetLayoutParam& param) override;
    uint64_t DoSendOrSaveLayout(SSetLayoutParam& param);
    uint64_t SendRcvBasicParam(uint32_t sender, int port, int* receivers, int count,
                               SSetBasicParam& param) override;
    uint64_t SaveBasicParamFromFile(const char* path, uint32_t sender, int port, int* receivers,
                                    int count) override;
    uint64_t ISSendBasicLayoutParam(uint32_t sender, SBasicAndLayoutParam& param) override;
    uint64_t SaveSingleRcvCtrlArea(uint32_t sender, int port, int receiver,
                                   SRcvCtrlArea& area) override;
    uint64_t ResetRcvStatisticalData(uint32_t sender, int port) override;
    uint64_t SetRcvBatchControl(uint32_t sender, int port, SRcvBatchControlParam& param) override;
    uint64_t SetChipCmdManually(uint32_t sender, int port, int receiver,
                                SChipCmdInfo& param) override;
    uint64_t QuickReadChipRegister(uint32_t sender, int port, int receiver,
                                   SReadChipRegisterParam& param) override;
    uint64_t SetMarkRcvCnntMappingEnable(uint32_t sender, int port, int receiver,
                                         SMarkRcvCnntMappingEnable& param) override;
    uint64_t SetMarkRcvPositionEnable(uint32_t sender, int port, int receiver,
                                      SMarkRcvPositionEnable& param) override;
    uint64_t SendSmartSettingParam(uint32_t sender, int port, int receiver,
                                   SSmartSettingParam& param) override;
    // The 69-byte smart-setting packet of a record.
    static void BuildSmartSettingPacket(const SSmartSettingParam& param, int receiver,
                                        unsigned char packet[69]);

    // ---- EEPROM items and the 14-way colour data ----
    uint64_t WriteEepromCtrlAreaOffset(uint32_t sender, int port, int receiver,
                                       SEepromCtrlAreaOffset& record) override;
    uint64_t WriteEepromColorGamutCoefEx(uint32_t sender, int port, int receiver,
                                         SEepromColorGamutCoefEx& record) override;
    uint64_t ReadEepromColorGamutCoef(uint32_t sender, int port, int receiver,
                                      SEepromColorGamutCoef& record) override;
    uint64_t WriteEepromColorGamutCoef(uint32_t sender, int port, int receiver,
                                       SEepromColorGamutCoef& record) override;
    uint64_t ReadEepromGamutAdjEnable(uint32_t sender, int port, int receiver,
                                      SEepromGamutAdjEnable& record) override;
    uint64_t WriteEepromGamutAdjEnable(uint32_t sender, int port, int receiver,
                                       SEepromGamutAdjEnable& record) override;
    uint64_t ReadEepromCalibrationStatus(uint32_t sender, int port, int receiver,
                                         SEepromCalibrationStatus& record) override;
    uint64_t WriteEepromCalibrationStatus(uint32_t sender, int port, int receiver,
                                          SEepromCalibrationStatus& record) override;
    uint64_t ReadEepromNoInputShowInfo(uint32_t sender, int port, int receiver,
                                       SEepromNoInputShowInfo& record) override;
    uint64_t ReadEepromTurnOnScreenShow(uint32_t sender, int port, int receiver,
                                        SEepromTurnOnScreenShow& record) override;
    uint64_t ReadEepromWhiteBalanceAdj(uint32_t sender, int port, int receiver,
                                       SEepromWhiteBalanceAdj& record) override;
    uint64_t WriteEepromWhiteBalanceAdj(uint32_t sender, int port, int receiver,
                                        SEepromWhiteBalanceAdj& record) override;
    uint64_t ReadEepromCaliCoefFrom(uint32_t sender, int port, int receiver,
                                    SEepromCaliCoefFrom& record) override;
    uint64_t WriteEepromCaliCoefFrom(uint32_t sender, int port, int receiver,
                                     SEepromCaliCoefFrom& record) override;
    uint64_t ReadEepromSeamEnable(uint32_t sender, int port, int receiver,
                                  SEepromSeamEnable& record) override;
    uint64_t WriteEepromSeamEnable(uint32_t sender, int port, int receiver,
                                   SEepromSeamEnable& record) override;
    uint64_t ReadEepromVoidLineInfo(uint32_t sender, int port, int receiver,
                                    SEepromVoidLineInfo& record) override;
    uint64_t WriteEepromRcvCardLight(uint32_t sender, int port, int receiver,
                                     SEepromLight& record) override;
    uint64_t ReadEepromRcvCardName(uint32_t sender, int port, int receiver,
                                   SEepromRcvCardName& record) override;
    uint64_t WriteEepromRcvCardName(uint32_t sender, int port, int receiver,
                                    SEepromRcvCardName& record) override;
    uint64_t ReadEeprom14WayOpenFlag(uint32_t sender, int port, int receiver,
                                     SEeprom14WayOpenFlag& record) override;
    uint64_t WriteEeprom14WayOpenFlag(uint32_t sender, int port, int receiver,
                                      SEeprom14WayOpenFlag& record) override;
    uint64_t WriteEepromGammaCaliStatus(uint32_t sender, int port, int receiver,
                                        SEepromGammaCaliStatus& record) override;
    uint64_t ReadEepromFourDeseam(uint32_t sender, int port, int receiver,
                                  SEepromFourDeseamParam& record) override;
    uint64_t WriteEepromFourDeseam(uint32_t sender, int port, int receiver,
                                   SEepromFourDeseamParam& record) override;
    uint64_t ReadEepromPlusLowBrightCaliEnable(uint32_t sender, int port, int receiver,
                                               SEepromPlusDoubleCaliEnable& record) override;
    uint64_t WriteEepromPlusLowBrightCaliEnable(uint32_t sender, int port, int receiver,
                                                SEepromPlusDoubleCaliEnable& record) override;
    uint64_t WriteEepromExtendDataOffset(uint32_t sender, int port, int receiver,
                                         SEepromExtendDataOffset& record) override;
    uint64_t ReadEepromParamSwitch(uint32_t sender, int port, int receiver,
                                   SEepromParamSwitch& record) override;
    uint64_t WriteEepromParamSwitch(uint32_t sender, int port, int receiver,
                                    SEepromParamSwitch& record) override;
    uint64_t ReadEepromPlusChipLowBrightCaliEnable(
        uint32_t sender, int port, int receiver,
        SEepromPlusChipLowBrightCaliEnable& record) override;
    uint64_t WriteEepromPlusChipLowBrightCaliEnable(
        uint32_t sender, int port, int receiver,
        SEepromPlusChipLowBrightCaliEnable& record) override;
    uint64_t ReadEepromPlusChipLowBrightCaliUniformity(
        uint32_t sender, int port, int receiver,
        SEepromPlusChipLowBrightCaliUniformity& record) override;
    uint64_t WriteEepromPlusChipLowBrightCaliUniformity(
        uint32_t sender, int port, int receiver,
        SEepromPlusChipLowBrightCaliUniformity& record) override;
    uint64_t ReadEepromGXCustomFCCL(uint32_t sender, int port, int receiver,
                                    SEepromGXCustomFCCL& record) override;
    uint64_t WriteEepromGXCustomFCCL(uint32_t sender, int port, int receiver,
                                     SEepromGXCustomFCCL& record) override;
    uint64_t ReadEepromPresetTempInfo(uint32_t sender, int port, int receiver,
                                      SEepromPresetTempInfo& record) override;
    uint64_t WriteEepromPresetTempInfo(uint32_t sender, int port, int receiver,
                                       SEepromPresetTempInfo& record) override;
    uint64_t ReadEepromPowerOffBrightCoef(uint32_t sender, int port, int receiver,
                                          SEepromPowerOffBrightCoef& record) override;
    uint64_t WriteEepromPowerOffBrightCoef(uint32_t sender, int port, int receiver,
                                           SEepromPowerOffBrightCoef& record) override;
    uint64_t ReadEepromEMCInfo(uint32_t sender, int port, int receiver,
                               SEepromEMCInfo& record) override;
    uint64_t WriteEepromEMCInfo(uint32_t sender, int port, int receiver,
                                SEepromEMCInfo& record) override;
    uint64_t WriteEepromCurrentBrightFlag(uint32_t sender, int port, int receiver,
                                          SEepromCurrentBrightFlag& record) override;
    uint64_t WriteEepromScreenShakeParam(uint32_t sender, int port, int receiver,
                                         SEepromScreenShake& record) override;
    uint64_t ReadEepromScreenShakeParam(uint32_t sender, int port, int receiver,
                                        SEepromScreenShake& record) override;
    uint64_t ReadEepromMultiSeamParam(uint32_t sender, int port, int receiver,
                                      SEepromMultiSeamData& record) override;
    uint64_t WriteEepromMultiSeamParam(uint32_t sender, int port, int receiver,
                                       SEepromMultiSeamData& record) override;
    uint64_t Read14WayColorData(uint32_t sender, int port, int receiver,
                                S14WayColorData& record) override;
    uint64_t Write14WayColorData(uint32_t sender, int port, int receiver,
                                 S14WayColorData& record) override;
    uint64_t Set14WayColorData(uint32_t sender, int port, int receiver,
                               S14WayColorData& record) override;
    // Gamut coefficient (0 to 1, clamped) as stored: value x 65535, truncated.
    static uint16_t GamutWord(float coef);
    // Pauses of the parameter, EEPROM and table operations; tests replace it.
    static void (*s_paramSleep)(unsigned ms);

    // ---- seam coefficients and the cards' CRC check ----
    uint64_t ReSetSeamData(uint32_t sender, int port, int receiver) override;
    uint64_t ReadbackSeamCoefData(uint32_t sender, int port, int receiver,
                                  SSeamCoefByteData& param) override;
    uint64_t SendSeamCoefData(uint32_t sender, int port, int receiver,
                              SSeamCoefFloatData& param) override;
    uint64_t DoSendSeamCoefData(uint32_t sender, int port, int receiver, SSeamCoefFloatData& param);
    uint64_t SendSeamCoefData(uint32_t sender, int port, int receiver,
                              SSeamCoefByteData& param) override;
    uint64_t LoadSeamData(uint32_t sender, int port, int receiver) override;
    uint64_t LoadSeamDataByManualSwitch(uint32_t sender, int port, int receiver,
                                        SSeamCoefManualData& param) override;
    uint64_t ClearRcvCrcFlag(uint32_t sender, int port, int receiver,
                             SClearRcvCrcFlagParam& param) override;
    uint64_t ExecutRcvCrcCheck(uint32_t sender, int port, int receiver,
                               SExecuteRcvCrcCheckParam& param) override;

    // ---- gamma, current, DAC, FCCL and colour-gamut tables ----
    uint64_t ReadGammaTableMapping(uint32_t sender, int port, int receiver,
                                   SGammaTableMapping& param) override;
    uint64_t WriteGammaTableMapping(uint32_t sender, int port, int receiver,
                                    SGammaTableMapping& param) override;
    uint64_t SetRealTimeGammaTable(uint32_t sender, int port, int receiver,
                                   SRealTimeGammaTableParam& param) override;
    uint64_t ReadCurrentBrightTable(uint32_t sender, int port, int receiver,
                                    SCurrentBrightTable& param) override;
    uint64_t WriteCurrentBrightTable(uint32_t sender, int port, int receiver,
                                     SCurrentBrightTable& param) override;
    uint64_t SendCurrentBrightParam(uint32_t sender, int port, int receiver,
                                    SCurrentBrightParam& param) override;
    uint64_t ReadRcvDacFromFlash(uint32_t sender, int port, int receiver,
                                 SRcvDacParam& param) override;
    uint64_t SaveRcvDactoFlash(uint32_t sender, int port, int receiver,
                               SRcvDacParam& param) override;
    uint64_t SaveRcvFCCLtoFlash(uint32_t sender, int port, int receiver,
                                SRcvFCCLParam& param) override;
    uint64_t DoSaveRcvFCCLtoFlash(uint32_t sender, int port, int receiver, SRcvFCCLParam& param);
    uint64_t SendColourGamutOriginal(uint32_t sender, int port, int receiver,
                                     SColourGamutOriginal& param) override;
    uint64_t ReadbackColourGamutOriginal(uint32_t sender, int port, int receiver,
                                         SColourGamutOriginal& param) override;

    // ---- factory copies ----
    uint64_t RestoreFactoryParam(uint32_t sender, int port, int* receivers, int count,
                                 SRestoreFactoryParam& param) override;
    uint64_t DoRestoreFactoryParam(uint32_t sender, int port, int* receivers, int count,
                                   SRestoreFactoryParam& param);
    uint64_t RestoreFactoryCalibrationCoef(uint32_t sender, int port, int receiver,
                                           SRestoreFactoryCalibrationCoef& param) override;
    uint64_t DoRestoreFactoryCalibrationCoef(uint32_t sender, int port, int receiver,
                                             SRestoreFactoryCalibrationCoef& param);
    // 0 when every addressed card shows the restore-finished flag.
    uint64_t DoReadRestoreCaliCoefFinishedFlag(uint32_t sender, int port, int receiver);
    uint64_t SwitchToFactoryArea(uint32_t sender, int port, int* receivers, int count,
                                 SRcvParamSwitchToFactoryArea& param) override;

    // ---- readers of reply bytes, pure so that they can be checked alone ----
    // Takes the card information block from a detection reply (reply
    // without its 4-byte head) and normalises it as the card type asks.
    static void NormaliseDetectBlock(const unsigned char* reply, uint32_t replyLen, int receiver,
                                     unsigned char block[276]);
    // Decodes a pixel-detection reply into (a, b, c, colour) records; at most
    // `capacity` (and 480); returns the records decoded.
    struct SPixelRecord {
        int a, b, c, colour;
    };
    static int DecodePixelReply(const unsigned char* reply, uint32_t replyLen, SPixelRecord* out,
                                int capacity);
    // The stored-image head of the first KB of an image: with a mark, its
    // six bytes come first. False when the mark is missing.
    static bool ReadStoredImageLength(const unsigned char* firstKB, bool marked, uint32_t* length);

private:
    using Worker = std::function<uint64_t()>;
    // The long-operation pattern: busy refusal, caller's or worker thread.
    uint64_t RunLong(EnThreadFuncType type, const SProgressWatcherEx2* watcher, Worker worker);
    // Publishes fraction f of the work inside the watcher's sub-range.
    static void Publish(EnThreadFuncType type, const SProgressWatcherEx2* watcher, double f);

    uint64_t SendBuilt(uint32_t rc, uint32_t sender, int port, unsigned char* packet,
                       uint32_t length, uint8_t flags = 2);
    uint64_t EepromOperation(uint32_t sender, int port, int receiver, uint8_t operation,
                             uint32_t address, const unsigned char* data, uint32_t length);
    // One packet with operator 0x807F and sub-code 0; a port of 255 or
    // above addresses every port.
    uint64_t SendPacket(uint32_t sender, int port, unsigned char* packet, uint32_t length,
                        uint8_t flags = 2);
    uint64_t ReadKBLoop(uint32_t sender, int port, int receiver, uint8_t addrHigh, uint8_t addrLow,
                        uint32_t length, unsigned char* buffer, bool second, uint8_t operation);
    uint64_t ReadStoredImage(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                             uint8_t addrLow, bool marked, unsigned char* buffer, uint32_t* pLength,
                             uint32_t tooSmall);

    // Quick detection, by connection kind.
    uint64_t BatchExchange(uint32_t sender, int port, const int* units, int unitCount,
                           unsigned timeoutMs, bool setPortByte, SQuickDetectRcvsParam& param,
                           int& stored, int* found);
    // 0, or 0xE0831241 (nothing stored) for a reply whose numbered card
    // records do not each stand at their place.
    uint64_t StoreAnswers(uint32_t sender, int port, const unsigned char* reply, uint32_t replyLen,
                          SQuickDetectRcvsParam& param, int& stored, int* found);
    // Marks (sender, port) as answering past a port's cards; the code.
    uint64_t NoteLongChain(uint32_t sender, int port);
    // Drops the marks of (sender, port); -1 for every port of the sender,
    // every sender when all is true.
    void ForgetLongChains(uint32_t sender, int port, bool all);
    uint64_t DetectBatchMode(uint32_t sender, int port, SQuickDetectRcvsParam& param);
    uint64_t DetectStarMode(uint32_t sender, int port, SQuickDetectRcvsParam& param);
    uint64_t DetectOneByOneMode(uint32_t sender, int port, SQuickDetectRcvsParam& param);
    void Pause(unsigned ms);
    // ---- upgrade pauses: the replaceable sleep when a test set one, else the sender's ----
    void UpgradeWait(unsigned ms);
    // The label steps shared by writing and clearing.
    uint64_t DoModuleLabels(SModuleLable* labels, int count, SModuleLableOPParam& param,
                            bool write);
    // The KB writes of a quick upgrade into the cards' SDRAM.
    uint64_t SdramWriteAll(uint32_t sender, uint8_t port, uint16_t receiver, uint32_t flags,
                           const unsigned char* data, uint32_t length, int progressOffset,
                           int progressTotal);

    CDeviceSetIO* m_pDeviceSetIO;
    CDeviceInfo* m_pDeviceInfo;
    IProcessorOP* m_pProcessorOP;
    IProcessorInfo* m_pProcessorInfo;
    IReceiverInfo* m_pReceiverInfo;
    // The one worker thread of the object (m_thread).
    CLongOperation m_thread;
    // The ports whose last detection answered past a port's cards: written
    // by the detection's worker, read by the logic after it.
    std::set<std::pair<uint32_t, int>> m_longChains;
    std::mutex m_longChainsMutex;
    // The watcher of the quick upgrade running now, for its SDRAM writes.
    const SProgressWatcherEx2* m_pUpgradeWatcher = nullptr;

    // ---- helpers of the parameter, EEPROM, table, seam and calibration operations ----
    void ParamPause(unsigned ms, bool throughProcessor);
    uint64_t ReadEepromItem(uint32_t sender, int port, int receiver, uint8_t operation,
                            uint32_t address, uint32_t length, uint8_t* out);
    uint64_t WriteEepromItem(uint32_t sender, int port, int receiver, uint32_t address,
                             const uint8_t* data, uint32_t length, uint8_t operation);
    uint64_t MarkRcv(uint32_t sender, int port, int receiver, uint8_t what, uint8_t enable);
    uint64_t SendSeam(uint32_t sender, int port, int receiver, uint8_t operation, const SRect& rect,
                      const uint8_t* data, int32_t length, uint8_t flags);
    uint64_t SendCrcPacket(uint32_t sender, int port, int receiver, uint8_t code, bool execute,
                           bool option, uint8_t rangeCount, const uint32_t* ranges, uint32_t crc);
    uint32_t WriteTablePages(uint32_t sender, int port, int receiver, uint8_t sector,
                             uint8_t firstPage, const uint8_t* data, int length, unsigned pause);
    uint64_t SendRestorePacket(uint32_t sender, int port, uint16_t receiver, uint8_t operation,
                               bool* built);

    // ---- calibration: forwards to the transfer object (ReceiverOPCali.cpp) ----
public:
    uint64_t SetCaliCoefSet(uint32_t sender, CColorCorrectCoef* set) override;
    uint64_t ReleaseCaliData() override;
    uint64_t SetCaliScOffset(int x, int y) override;
    uint64_t SetModuleLineDir(int direction) override;
    uint64_t SetCaliPrcID(uint32_t sender) override;
    uint64_t SaveCaliCoefToRcv(int* ports, int* receivers, int count,
                               SSendOrSaveCaliCoefParam& param) override;
    uint64_t SaveCaliFCCLToRcv(int* ports, int* receivers, int count,
                               SSendOrSaveCaliCoefParam& param) override;
    uint64_t SaveCaliCoefToModule(int* ports, int* receivers, uint16_t* modules, int count,
                                  SSendOrSaveCaliCoefParam& param) override;
    uint64_t SaveCaliFCCLToModule(int* ports, int* receivers, uint16_t* modules, int count,
                                  SSendOrSaveCaliCoefParam& param) override;
    uint64_t ReadbackCaliCoefFromRcv(int* ports, int* receivers, int count,
                                     SReadCaliCoefParam& param) override;
    uint64_t ReadbackCaliFCCLFromRcv(int* ports, int* receivers, int count,
                                     SReadCaliCoefParam& param) override;
    uint64_t ReadbackCaliCoefFromModule(int* ports, int* receivers, uint16_t* modules, int count,
                                        SReadCaliCoefParam& param) override;
    uint64_t ReadbackCaliFCCLFromModule(int* ports, int* receivers, uint16_t* modules, int count,
                                        SReadCaliCoefParam& param) override;
    // Workers of the eight long calibration transfers.
    uint64_t DoSaveCaliCoefToRcv(int* ports, int* receivers, int count,
                                 SSendOrSaveCaliCoefParam& param);
    uint64_t DoSaveCaliFCCLToRcv(int* ports, int* receivers, int count,
                                 SSendOrSaveCaliCoefParam& param);
    uint64_t DoSaveCaliCoefToModule(int* ports, int* receivers, uint16_t* modules, int count,
                                    SSendOrSaveCaliCoefParam& param);
    uint64_t DoSaveCaliFCCLToModule(int* ports, int* receivers, uint16_t* modules, int count,
                                    SSendOrSaveCaliCoefParam& param);
    uint64_t DoReadbackCaliCoefFromRcv(int* ports, int* receivers, int count,
                                       SReadCaliCoefParam& param);
    uint64_t DoReadbackCaliFCCLFromRcv(int* ports, int* receivers, int count,
                                       SReadCaliCoefParam& param);
    uint64_t DoReadbackCaliCoefFromModule(int* ports, int* receivers, uint16_t* modules, int count,
                                          SReadCaliCoefParam& param);
    uint64_t DoReadbackCaliFCCLFromModule(int* ports, int* receivers, uint16_t* modules, int count,
                                          SReadCaliCoefParam& param);
    uint64_t CaliInit(uint32_t sender, int width, int height, bool chroma) override;
    uint64_t CaliSetCoef(int x, int y, int width, int height, S9FloatCoef* coef) override;
    uint64_t CaliGetSizeFromCoefFile(const char* path, bool nine, int& width, int& height) override;
    uint64_t CaliLoadCoefFromFile(const char* path, int width, int height, bool nine,
                                  S9FloatCoef* coef) override;
    uint64_t CaliSaveCoefToFile(const char* path, int width, int height, int left, int top,
                                int regionWidth, int regionHeight, bool nine,
                                S9FloatCoef* coef) override;
    uint64_t SaveCaliCoefToModule(int port, int receiver, SSendOrSaveCaliCoefParam& param) override;
    uint64_t ReadbackCaliCoefFromModule(int port, int receiver, SReadCaliCoefParam& param) override;
    uint64_t SavePictureDataToOneRcv(uint32_t sender, int port, int receiver,
                                     SPictureSaveParam& param) override;
    // Declared last, so that its slot follows the object's own operations.
    bool IsPortChainTooLong(uint32_t sender, int port) override;
    // The transfer object's face (ReceiverCaliBridge.h); its part installs the maker.
    class CaliBridge;
    using CaliBridgeMaker = CaliBridge* (*)(CReceiverOP*, IProcessorOP*, CDeviceInfo*,
                                            CDeviceSetIO*);
    // Returns the maker it replaces, so that a test can put it back.
    static CaliBridgeMaker SetCaliBridgeMaker(CaliBridgeMaker maker);
    // Null after ReleaseCaliData until a synchronous calibration call.
    CaliBridge* GetCaliBridge() const { return m_pCaliDataIO; }

private:
    CaliBridge* EnsureCali();
    // The calibration transfer object, owned: built in the constructor,
    // deleted by the destructor once the worker has been joined.
    CaliBridge* m_pCaliDataIO = nullptr;
};

// Heap record of RcvOPThreadProc; the entry frees it.
struct SRcvOPThreadParam {
    int32_t kind = 0;  // 8: clear module labels
    CReceiverOP* op = nullptr;
    void* work = nullptr;  // working space, the caller's
    SModuleLable* labels = nullptr;
    int count = 0;
    SModuleLableOPParam* param = nullptr;
};
// A thread entry for one operation of the record's kind; returns 0.
OSTRELDEVICE_EXPORT unsigned int RcvOPThreadProc(void* record);
