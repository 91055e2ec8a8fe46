#pragma once
// Faces of the receiving-card operations of a device set. Every slot keeps
// its place; a slot whose work the engine does not carry yet answers
// kRcvOpNotBuilt. Result codes are 32-bit codes held in 64 bits.
#include <cstdint>

#include "HwReceiverInfo.h"

struct SClearRcvCrcFlagParam;
struct SColourGamutOriginal;
struct SCurrentBrightParam;
struct SCurrentBrightTable;
struct SDetectModuleStateParam;
struct SExecuteRcvCrcCheckParam;
struct SGammaTableMapping;
struct SModuleLable;
struct SModuleLableOPParam;
struct SModuleMainTainParam;
struct SModuleSwitchParam;
struct SPictureSaveParam;
struct SPictureSaveParamEx;
struct SPreviewPictureParam;
struct SQuickDetectModuleMonitorParam;
struct SRcvDacParam;
struct SRcvFCCLParam;
struct SRcvParamSwitchToFactoryArea;
struct SReadCaliCoefParam;
struct SRealTimeGammaTableParam;
struct SRestoreFactoryCalibrationCoef;
struct SRestoreFactoryParam;
struct SSeamCoefByteData;
struct SSeamCoefFloatData;
struct SSeamCoefManualData;
struct SSendOrSaveCaliCoefParam;
struct SSendSaveBasicParam;
struct SSetLayoutParam;
// Records of the parameter, EEPROM, table and seam operations (HwReceiverParamDefine.h).
struct S14WayColorData;
struct S9FloatCoef;
struct SBasicAndLayoutParam;
struct SChipCmdInfo;
struct SEeprom14WayOpenFlag;
struct SEepromCaliCoefFrom;
struct SEepromCalibrationStatus;
struct SEepromColorGamutCoef;
struct SEepromColorGamutCoefEx;
struct SEepromCtrlAreaOffset;
struct SEepromCurrentBrightFlag;
struct SEepromEMCInfo;
struct SEepromExtendDataOffset;
struct SEepromFourDeseamParam;
struct SEepromGXCustomFCCL;
struct SEepromGammaCaliStatus;
struct SEepromGamutAdjEnable;
struct SEepromLight;
struct SEepromMultiSeamData;
struct SEepromNoInputShowInfo;
struct SEepromParamSwitch;
struct SEepromPlusChipLowBrightCaliEnable;
struct SEepromPlusChipLowBrightCaliUniformity;
struct SEepromPlusDoubleCaliEnable;
struct SEepromPowerOffBrightCoef;
struct SEepromPresetTempInfo;
struct SEepromRcvCardName;
struct SEepromScreenShake;
struct SEepromSeamEnable;
struct SEepromTurnOnScreenShow;
struct SEepromVoidLineInfo;
struct SEepromWhiteBalanceAdj;
struct SMarkRcvCnntMappingEnable;
struct SMarkRcvPositionEnable;
struct SRcvBatchControlParam;
struct SRcvCtrlArea;
struct SReadChipRegisterParam;
struct SSetBasicParam;
struct SSmartSettingParam;
class CColorCorrectCoef;
struct SQuickDetectRcvUpgradeParam;
struct SQuickUpgradeRcvParam;
struct SSlowUpgradeRcvParam;
struct SQuickReadRcvUpgradeProgramParam;
struct SSlowReadRcvUpgradeProgramParam;
struct SUpgradeModuleProgramParam;
struct SWriteFontToRcvParam;
struct SOtherRcvFirmwareUpgradeParam;

constexpr uint64_t kRcvOpNotBuilt = 0xE0830002u;

class IReceiverOP {
public:
    /* 0 */ virtual uint64_t SetCaliCoefSet(uint32_t, CColorCorrectCoef*) { return kRcvOpNotBuilt; }
    /* 1 */ virtual uint64_t ReleaseCaliData() { return kRcvOpNotBuilt; }
    /* 2 */ virtual uint64_t SetCaliScOffset(int, int) { return kRcvOpNotBuilt; }
    /* 3 */ virtual uint64_t SetModuleLineDir(int) { return kRcvOpNotBuilt; }
    /* 4 */ virtual uint64_t SetCaliPrcID(uint32_t) { return kRcvOpNotBuilt; }
    /* 5 */ virtual uint64_t SaveCaliCoefToRcv(int*, int*, int, SSendOrSaveCaliCoefParam&) {
        return kRcvOpNotBuilt;
    }
    /* 6 */ virtual uint64_t SaveCaliFCCLToRcv(int*, int*, int, SSendOrSaveCaliCoefParam&) {
        return kRcvOpNotBuilt;
    }
    /* 7 */ virtual uint64_t SaveCaliCoefToModule(int*, int*, uint16_t*, int,
                                                  SSendOrSaveCaliCoefParam&) {
        return kRcvOpNotBuilt;
    }
    /* 8 */ virtual uint64_t SaveCaliFCCLToModule(int*, int*, uint16_t*, int,
                                                  SSendOrSaveCaliCoefParam&) {
        return kRcvOpNotBuilt;
    }
    /* 9 */ virtual uint64_t ReadbackCaliCoefFromRcv(int*, int*, int, SReadCaliCoefParam&) {
        return kRcvOpNotBuilt;
    }
    /* 10 */ virtual uint64_t ReadbackCaliFCCLFromRcv(int*, int*, int, SReadCaliCoefParam&) {
        return kRcvOpNotBuilt;
    }
    /* 11 */ virtual uint64_t ReadbackCaliCoefFromModule(int*, int*, uint16_t*, int,
                                                         SReadCaliCoefParam&) {
        return kRcvOpNotBuilt;
    }
    /* 12 */ virtual uint64_t ReadbackCaliFCCLFromModule(int*, int*, uint16_t*, int,
                                                         SReadCaliCoefParam&) {
        return kRcvOpNotBuilt;
    }
    /* 13 */ virtual uint64_t ReadCurrentBrightTable(uint32_t, int, int, SCurrentBrightTable&) {
        return kRcvOpNotBuilt;
    }
    /* 14 */ virtual uint64_t Read14WayColorData(uint32_t, int, int, S14WayColorData&) {
        return kRcvOpNotBuilt;
    }
    /* 15 */ virtual uint64_t ReadGammaTableMapping(uint32_t, int, int, SGammaTableMapping&) {
        return kRcvOpNotBuilt;
    }
    /* 16 */ virtual uint64_t ReadRcvDacFromFlash(uint32_t, int, int, SRcvDacParam&) {
        return kRcvOpNotBuilt;
    }
    /* 17 */ virtual uint64_t WriteCurrentBrightTable(uint32_t, int, int, SCurrentBrightTable&) {
        return kRcvOpNotBuilt;
    }
    /* 18 */ virtual uint64_t Write14WayColorData(uint32_t, int, int, S14WayColorData&) {
        return kRcvOpNotBuilt;
    }
    /* 19 */ virtual uint64_t WriteGammaTableMapping(uint32_t, int, int, SGammaTableMapping&) {
        return kRcvOpNotBuilt;
    }
    /* 20 */ virtual uint64_t ReloadRcvBrightCaliCoef(uint32_t, uint8_t, bool) {
        return kRcvOpNotBuilt;
    }
    /* 21 */ virtual uint64_t ReLoadLocalParam(uint32_t, int, int, SLocalParamInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 22 */ virtual uint64_t ExecutRcvCrcCheck(uint32_t, int, int, SExecuteRcvCrcCheckParam&) {
        return kRcvOpNotBuilt;
    }
    /* 23 */ virtual uint64_t ClearRcvCrcFlag(uint32_t, int, int, SClearRcvCrcFlagParam&) {
        return kRcvOpNotBuilt;
    }
    /* 24 */ virtual uint64_t DetectOneRcvInfo(uint32_t, int, int, SDetectOneRcvParam&) {
        return kRcvOpNotBuilt;
    }
    /* 25 */ virtual uint64_t QuickDetectReceivers(uint32_t, int, SQuickDetectRcvsParam&) {
        return kRcvOpNotBuilt;
    }
    /* 26 */ virtual uint64_t QuickDetectModuleMonitorInfos(uint32_t, int, int,
                                                            SQuickDetectModuleMonitorParam&) {
        return kRcvOpNotBuilt;
    }
    /* 27 */ virtual uint64_t DetectModuleStateInfos(uint32_t, int, SDetectModuleStateParam&) {
        return kRcvOpNotBuilt;
    }
    /* 28 */ virtual uint64_t ResetRcvStatisticalData(uint32_t, int) { return kRcvOpNotBuilt; }
    /* 29 */ virtual uint64_t ReadPixelDetectInfo(uint32_t, int, int, SPixelDetectInfoParam&) {
        return kRcvOpNotBuilt;
    }
    /* 30 */ virtual uint64_t ExecuteModuleCrcCheck() { return kRcvOpNotBuilt; }
    /* 31 */ virtual uint64_t ClearModuleCrcFlag() { return kRcvOpNotBuilt; }
    /* 32 */ virtual uint64_t WriteEepromCtrlAreaOffset(uint32_t, int, int,
                                                        SEepromCtrlAreaOffset&) {
        return kRcvOpNotBuilt;
    }
    /* 33 */ virtual uint64_t WriteEepromColorGamutCoefEx(uint32_t, int, int,
                                                          SEepromColorGamutCoefEx&) {
        return kRcvOpNotBuilt;
    }
    /* 34 */ virtual uint64_t ReadEepromColorGamutCoef(uint32_t, int, int, SEepromColorGamutCoef&) {
        return kRcvOpNotBuilt;
    }
    /* 35 */ virtual uint64_t WriteEepromColorGamutCoef(uint32_t, int, int,
                                                        SEepromColorGamutCoef&) {
        return kRcvOpNotBuilt;
    }
    /* 36 */ virtual uint64_t ReadEepromGamutAdjEnable(uint32_t, int, int, SEepromGamutAdjEnable&) {
        return kRcvOpNotBuilt;
    }
    /* 37 */ virtual uint64_t WriteEepromGamutAdjEnable(uint32_t, int, int,
                                                        SEepromGamutAdjEnable&) {
        return kRcvOpNotBuilt;
    }
    /* 38 */ virtual uint64_t ReadEepromCalibrationStatus(uint32_t, int, int,
                                                          SEepromCalibrationStatus&) {
        return kRcvOpNotBuilt;
    }
    /* 39 */ virtual uint64_t WriteEepromCalibrationStatus(uint32_t, int, int,
                                                           SEepromCalibrationStatus&) {
        return kRcvOpNotBuilt;
    }
    /* 40 */ virtual uint64_t ReadEepromNoInputShowInfo(uint32_t, int, int,
                                                        SEepromNoInputShowInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 41 */ virtual uint64_t ReadEepromTurnOnScreenShow(uint32_t, int, int,
                                                         SEepromTurnOnScreenShow&) {
        return kRcvOpNotBuilt;
    }
    /* 42 */ virtual uint64_t ReadEepromWhiteBalanceAdj(uint32_t, int, int,
                                                        SEepromWhiteBalanceAdj&) {
        return kRcvOpNotBuilt;
    }
    /* 43 */ virtual uint64_t WriteEepromWhiteBalanceAdj(uint32_t, int, int,
                                                         SEepromWhiteBalanceAdj&) {
        return kRcvOpNotBuilt;
    }
    /* 44 */ virtual uint64_t ReadEepromCaliCoefFrom(uint32_t, int, int, SEepromCaliCoefFrom&) {
        return kRcvOpNotBuilt;
    }
    /* 45 */ virtual uint64_t WriteEepromCaliCoefFrom(uint32_t, int, int, SEepromCaliCoefFrom&) {
        return kRcvOpNotBuilt;
    }
    /* 46 */ virtual uint64_t ReadEepromSeamEnable(uint32_t, int, int, SEepromSeamEnable&) {
        return kRcvOpNotBuilt;
    }
    /* 47 */ virtual uint64_t WriteEepromSeamEnable(uint32_t, int, int, SEepromSeamEnable&) {
        return kRcvOpNotBuilt;
    }
    /* 48 */ virtual uint64_t ReadEepromVoidLineInfo(uint32_t, int, int, SEepromVoidLineInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 49 */ virtual uint64_t WriteEepromRcvCardLight(uint32_t, int, int, SEepromLight&) {
        return kRcvOpNotBuilt;
    }
    /* 50 */ virtual uint64_t ReadEepromRcvCardName(uint32_t, int, int, SEepromRcvCardName&) {
        return kRcvOpNotBuilt;
    }
    /* 51 */ virtual uint64_t WriteEepromRcvCardName(uint32_t, int, int, SEepromRcvCardName&) {
        return kRcvOpNotBuilt;
    }
    /* 52 */ virtual uint64_t ReadEeprom14WayOpenFlag(uint32_t, int, int, SEeprom14WayOpenFlag&) {
        return kRcvOpNotBuilt;
    }
    /* 53 */ virtual uint64_t WriteEeprom14WayOpenFlag(uint32_t, int, int, SEeprom14WayOpenFlag&) {
        return kRcvOpNotBuilt;
    }
    /* 54 */ virtual uint64_t WriteEepromGammaCaliStatus(uint32_t, int, int,
                                                         SEepromGammaCaliStatus&) {
        return kRcvOpNotBuilt;
    }
    /* 55 */ virtual uint64_t ReadEepromFourDeseam(uint32_t, int, int, SEepromFourDeseamParam&) {
        return kRcvOpNotBuilt;
    }
    /* 56 */ virtual uint64_t WriteEepromFourDeseam(uint32_t, int, int, SEepromFourDeseamParam&) {
        return kRcvOpNotBuilt;
    }
    /* 57 */ virtual uint64_t ReadEepromPlusLowBrightCaliEnable(uint32_t, int, int,
                                                                SEepromPlusDoubleCaliEnable&) {
        return kRcvOpNotBuilt;
    }
    /* 58 */ virtual uint64_t WriteEepromPlusLowBrightCaliEnable(uint32_t, int, int,
                                                                 SEepromPlusDoubleCaliEnable&) {
        return kRcvOpNotBuilt;
    }
    /* 59 */ virtual uint64_t WriteEepromExtendDataOffset(uint32_t, int, int,
                                                          SEepromExtendDataOffset&) {
        return kRcvOpNotBuilt;
    }
    /* 60 */ virtual uint64_t ReadEepromParamSwitch(uint32_t, int, int, SEepromParamSwitch&) {
        return kRcvOpNotBuilt;
    }
    /* 61 */ virtual uint64_t WriteEepromParamSwitch(uint32_t, int, int, SEepromParamSwitch&) {
        return kRcvOpNotBuilt;
    }
    /* 62 */ virtual uint64_t ReadEepromPlusChipLowBrightCaliEnable(
        uint32_t, int, int, SEepromPlusChipLowBrightCaliEnable&) {
        return kRcvOpNotBuilt;
    }
    /* 63 */ virtual uint64_t WriteEepromPlusChipLowBrightCaliEnable(
        uint32_t, int, int, SEepromPlusChipLowBrightCaliEnable&) {
        return kRcvOpNotBuilt;
    }
    /* 64 */ virtual uint64_t ReadEepromPlusChipLowBrightCaliUniformity(
        uint32_t, int, int, SEepromPlusChipLowBrightCaliUniformity&) {
        return kRcvOpNotBuilt;
    }
    /* 65 */ virtual uint64_t WriteEepromPlusChipLowBrightCaliUniformity(
        uint32_t, int, int, SEepromPlusChipLowBrightCaliUniformity&) {
        return kRcvOpNotBuilt;
    }
    /* 66 */ virtual uint64_t ReadEepromGXCustomFCCL(uint32_t, int, int, SEepromGXCustomFCCL&) {
        return kRcvOpNotBuilt;
    }
    /* 67 */ virtual uint64_t WriteEepromGXCustomFCCL(uint32_t, int, int, SEepromGXCustomFCCL&) {
        return kRcvOpNotBuilt;
    }
    /* 68 */ virtual uint64_t ReadEepromPresetTempInfo(uint32_t, int, int, SEepromPresetTempInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 69 */ virtual uint64_t WriteEepromPresetTempInfo(uint32_t, int, int,
                                                        SEepromPresetTempInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 70 */ virtual uint64_t ReadEepromPowerOffBrightCoef(uint32_t, int, int,
                                                           SEepromPowerOffBrightCoef&) {
        return kRcvOpNotBuilt;
    }
    /* 71 */ virtual uint64_t WriteEepromPowerOffBrightCoef(uint32_t, int, int,
                                                            SEepromPowerOffBrightCoef&) {
        return kRcvOpNotBuilt;
    }
    /* 72 */ virtual uint64_t ReadEepromEMCInfo(uint32_t, int, int, SEepromEMCInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 73 */ virtual uint64_t WriteEepromEMCInfo(uint32_t, int, int, SEepromEMCInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 74 */ virtual uint64_t WriteEepromCurrentBrightFlag(uint32_t, int, int,
                                                           SEepromCurrentBrightFlag&) {
        return kRcvOpNotBuilt;
    }
    /* 75 */ virtual uint64_t WriteEepromScreenShakeParam(uint32_t, int, int, SEepromScreenShake&) {
        return kRcvOpNotBuilt;
    }
    /* 76 */ virtual uint64_t ReadEepromScreenShakeParam(uint32_t, int, int, SEepromScreenShake&) {
        return kRcvOpNotBuilt;
    }
    /* 77 */ virtual uint64_t ReadEepromMultiSeamParam(uint32_t, int, int, SEepromMultiSeamData&) {
        return kRcvOpNotBuilt;
    }
    /* 78 */ virtual uint64_t WriteEepromMultiSeamParam(uint32_t, int, int, SEepromMultiSeamData&) {
        return kRcvOpNotBuilt;
    }
    /* 79 */ virtual uint64_t QuickReadChipRegister(uint32_t, int, int, SReadChipRegisterParam&) {
        return kRcvOpNotBuilt;
    }
    /* 80 */ virtual uint64_t SendCurrentBrightParam(uint32_t, int, int, SCurrentBrightParam&) {
        return kRcvOpNotBuilt;
    }
    /* 81 */ virtual uint64_t SetMarkRcvCnntMappingEnable(uint32_t, int, int,
                                                          SMarkRcvCnntMappingEnable&) {
        return kRcvOpNotBuilt;
    }
    /* 82 */ virtual uint64_t SetMarkRcvPositionEnable(uint32_t, int, int,
                                                       SMarkRcvPositionEnable&) {
        return kRcvOpNotBuilt;
    }
    /* 83 */ virtual uint64_t SendSmartSettingParam(uint32_t, int, int, SSmartSettingParam&) {
        return kRcvOpNotBuilt;
    }
    /* 84 */ virtual uint64_t ReSetSeamData(uint32_t, int, int) { return kRcvOpNotBuilt; }
    /* 85 */ virtual uint64_t ReadbackSeamCoefData(uint32_t, int, int, SSeamCoefByteData&) {
        return kRcvOpNotBuilt;
    }
    /* 86 */ virtual uint64_t SendSeamCoefData(uint32_t, int, int, SSeamCoefFloatData&) {
        return kRcvOpNotBuilt;
    }
    /* 87 */ virtual uint64_t SendSeamCoefData(uint32_t, int, int, SSeamCoefByteData&) {
        return kRcvOpNotBuilt;
    }
    /* 88 */ virtual uint64_t LoadSeamData(uint32_t, int, int) { return kRcvOpNotBuilt; }
    /* 89 */ virtual uint64_t LoadSeamDataByManualSwitch(uint32_t, int, int, SSeamCoefManualData&) {
        return kRcvOpNotBuilt;
    }
    /* 90 */ virtual uint64_t SetRcvBatchControl(uint32_t, int, SRcvBatchControlParam&) {
        return kRcvOpNotBuilt;
    }
    /* 91 */ virtual uint64_t SetChipCmdManually(uint32_t, int, int, SChipCmdInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 92 */ virtual uint64_t SetRealTimeGammaTable(uint32_t, int, int, SRealTimeGammaTableParam&) {
        return kRcvOpNotBuilt;
    }
    /* 93 */ virtual uint64_t Set14WayColorData(uint32_t, int, int, S14WayColorData&) {
        return kRcvOpNotBuilt;
    }
    /* 94 */ virtual uint64_t SendModuleSwitchParam(uint32_t, int, int, SModuleSwitchParam&) {
        return kRcvOpNotBuilt;
    }
    /* 95 */ virtual uint64_t SendModuleMainTainParam(uint32_t, int, int, SModuleMainTainParam&) {
        return kRcvOpNotBuilt;
    }
    /* 96 */ virtual uint64_t ReadEepromBuffer(uint32_t, int, int, uint32_t, uint32_t,
                                               unsigned char*) {
        return kRcvOpNotBuilt;
    }
    /* 97 */ virtual uint64_t ClearFlashSector4KBEx(uint32_t, int, int, uint8_t, uint8_t) {
        return kRcvOpNotBuilt;
    }
    /* 98 */ virtual uint64_t ReadEepromFlashToBuffer(uint32_t, int, int, uint32_t, uint32_t,
                                                      unsigned char*) {
        return kRcvOpNotBuilt;
    }
    /* 99 */ virtual uint64_t WriteSaveDataToEepromFlash(uint32_t, int, int, uint32_t,
                                                         const unsigned char*, uint32_t) {
        return kRcvOpNotBuilt;
    }
    /* 100 */ virtual uint64_t WriteDataToEepromFlash(uint32_t, int, int, uint32_t,
                                                      const unsigned char*, uint32_t) {
        return kRcvOpNotBuilt;
    }
    /* 101 */ virtual uint64_t SaveEepromFlash(uint32_t, uint8_t, uint16_t) {
        return kRcvOpNotBuilt;
    }
    /* 102 */ virtual uint64_t ClearFlashSector(uint32_t, uint16_t, uint16_t, uint8_t) {
        return kRcvOpNotBuilt;
    }
    /* 103 */ virtual uint64_t Write256BytesToFlashEx(uint32_t, int, int, uint8_t, uint8_t,
                                                      const unsigned char*) {
        return kRcvOpNotBuilt;
    }
    /* 104 */ virtual uint64_t ReadFlashToBuffer(uint32_t, int, int, uint8_t, uint8_t, uint32_t,
                                                 unsigned char*) {
        return kRcvOpNotBuilt;
    }
    /* 105 */ virtual uint64_t ClearOtherRcvFirmwareFlashSector64KB(uint32_t, int, int, uint8_t,
                                                                    uint8_t) {
        return kRcvOpNotBuilt;
    }
    /* 106 */ virtual uint64_t Write256BytesToOtherRcvFirmwareFlash(uint32_t, int, int, uint8_t,
                                                                    uint8_t, const unsigned char*,
                                                                    uint8_t) {
        return kRcvOpNotBuilt;
    }
    /* 107 */ virtual uint64_t ReadOtherRcvFirmwareFlashToBuffer(uint32_t, int, int, uint8_t,
                                                                 uint8_t, uint32_t, unsigned char*,
                                                                 uint8_t) {
        return kRcvOpNotBuilt;
    }
    /* 108 */ virtual uint64_t ModuleClearFlashSector(uint32_t, int, int, uint8_t, uint8_t,
                                                      uint8_t) {
        return kRcvOpNotBuilt;
    }
    /* 109 */ virtual uint64_t ModuleReadFlashToBuffer() { return kRcvOpNotBuilt; }
    /* 110 */ virtual uint64_t ModuleWrite256BytesToFlash() { return kRcvOpNotBuilt; }
    /* 111 */ virtual uint64_t ISSendBasicLayoutParam(uint32_t, SBasicAndLayoutParam&) {
        return kRcvOpNotBuilt;
    }
    /* 112 */ virtual uint64_t SaveSingleRcvCtrlArea(uint32_t, int, int, SRcvCtrlArea&) {
        return kRcvOpNotBuilt;
    }
    /* 113 */ virtual uint64_t SendModuleLabel(SModuleLable*, int, SModuleLableOPParam&) {
        return kRcvOpNotBuilt;
    }
    /* 114 */ virtual uint64_t ClearModuleLabel(SModuleLable*, int, SModuleLableOPParam&) {
        return kRcvOpNotBuilt;
    }
    /* 115 */ virtual uint64_t ReadbackRcvLayoutMapping(uint32_t, int, int,
                                                        SRcvLayoutMappingParam&) {
        return kRcvOpNotBuilt;
    }
    /* 116 */ virtual uint64_t SendOrSaveLayout(SSetLayoutParam&) { return kRcvOpNotBuilt; }
    /* 117 */ virtual uint64_t ReadbackRcvBasicParam(uint32_t, int, int, SRcvParamInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 118 */ virtual uint64_t ReadbackRcvBasicParamExtendOne(uint32_t, int, int, SRcvParamInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 119 */ virtual uint64_t ReadbackRcvBasicParamExtendTwo(uint32_t, int, int, SRcvParamInfo&) {
        return kRcvOpNotBuilt;
    }
    /* 120 */ virtual uint64_t SendRcvBasicParam(uint32_t, int, int*, int, SSetBasicParam&) {
        return kRcvOpNotBuilt;
    }
    /* 121 */ virtual uint64_t SendOrSaveBasicParam(uint32_t, int, int*, int,
                                                    SSendSaveBasicParam&) {
        return kRcvOpNotBuilt;
    }
    /* 122 */ virtual uint64_t SaveRcvFCCLtoFlash(uint32_t, int, int, SRcvFCCLParam&) {
        return kRcvOpNotBuilt;
    }
    /* 123 */ virtual uint64_t SaveRcvDactoFlash(uint32_t, int, int, SRcvDacParam&) {
        return kRcvOpNotBuilt;
    }
    /* 124 */ virtual uint64_t SendColourGamutOriginal(uint32_t, int, int, SColourGamutOriginal&) {
        return kRcvOpNotBuilt;
    }
    /* 125 */ virtual uint64_t ReadbackColourGamutOriginal(uint32_t, int, int,
                                                           SColourGamutOriginal&) {
        return kRcvOpNotBuilt;
    }
    /* 126 */ virtual uint64_t SavePictureToReceiver(uint32_t, int, int, SPictureSaveParamEx&) {
        return kRcvOpNotBuilt;
    }
    /* 127 */ virtual uint64_t ShowPictureToScreen(uint32_t, int, int, SPreviewPictureParam&) {
        return kRcvOpNotBuilt;
    }
    /* 128 */ virtual uint64_t RestoreFactoryParam(uint32_t, int, int*, int,
                                                   SRestoreFactoryParam&) {
        return kRcvOpNotBuilt;
    }
    /* 129 */ virtual uint64_t RestoreFactoryCalibrationCoef(uint32_t, int, int,
                                                             SRestoreFactoryCalibrationCoef&) {
        return kRcvOpNotBuilt;
    }
    /* 130 */ virtual uint64_t SwitchToFactoryArea(uint32_t, int, int*, int,
                                                   SRcvParamSwitchToFactoryArea&) {
        return kRcvOpNotBuilt;
    }
    /* 131 */ virtual uint64_t CaliInit(uint32_t, int, int, bool) { return kRcvOpNotBuilt; }
    /* 132 */ virtual uint64_t CaliSetCoef(int, int, int, int, S9FloatCoef*) {
        return kRcvOpNotBuilt;
    }
    /* 133 */ virtual uint64_t CaliGetSizeFromCoefFile() { return kRcvOpNotBuilt; }
    /* 134 */ virtual uint64_t CaliLoadCoefFromFile() { return kRcvOpNotBuilt; }
    /* 135 */ virtual uint64_t CaliSaveCoefToFile() { return kRcvOpNotBuilt; }
    /* 136 */ virtual uint64_t SaveBasicParamFromFile(const char*, uint32_t, int, int*, int) {
        return kRcvOpNotBuilt;
    }
    /* 137 */ virtual uint64_t SaveLayoutFromFile(const char*, bool, bool) {
        return kRcvOpNotBuilt;
    }
    /* 138 */ virtual uint64_t SaveCaliCoefToModule(int, int, SSendOrSaveCaliCoefParam&) {
        return kRcvOpNotBuilt;
    }
    /* 139 */ virtual uint64_t ReadbackCaliCoefFromModule(int, int, SReadCaliCoefParam&) {
        return kRcvOpNotBuilt;
    }
    /* 140 */ virtual uint64_t SavePictureDataToOneRcv(uint32_t, int, int, SPictureSaveParam&) {
        return kRcvOpNotBuilt;
    }
    virtual ~IReceiverOP() = default;
};

// Firmware and program transfers of the same object; it is deleted through
// IReceiverOP.
class IReceiverUpgrade {
public:
    virtual uint64_t QuickDetectRcvUpgrade(uint32_t, int, SQuickDetectRcvUpgradeParam&) {
        return kRcvOpNotBuilt;
    }
    virtual uint64_t QuickUpgradeRcv(uint32_t, int, int, SQuickUpgradeRcvParam&) {
        return kRcvOpNotBuilt;
    }
    virtual uint64_t SlowUpgradeRcv(uint32_t, int, int, SSlowUpgradeRcvParam&) {
        return kRcvOpNotBuilt;
    }
    virtual uint64_t QuickReadRcvProgram(uint32_t, int, int, SQuickReadRcvUpgradeProgramParam&) {
        return kRcvOpNotBuilt;
    }
    virtual uint64_t SlowReadRcvProgram(uint32_t, int, int, SSlowReadRcvUpgradeProgramParam&) {
        return kRcvOpNotBuilt;
    }
    virtual uint64_t UpgradeModule(uint32_t, int, int, uint8_t, uint8_t,
                                   SUpgradeModuleProgramParam&) {
        return kRcvOpNotBuilt;
    }
    virtual uint64_t WriteFontToRcv(uint32_t, int, int, SWriteFontToRcvParam&) {
        return kRcvOpNotBuilt;
    }
    virtual uint64_t UpgradeOtherRcvFirmware(uint32_t, int, int, SOtherRcvFirmwareUpgradeParam&) {
        return kRcvOpNotBuilt;
    }

protected:
    ~IReceiverUpgrade() = default;
};
