// Receiving-card configuration: defaults, reset, copying, modification
// tracking, the customer variant, the faces' slot orders and the basic record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AXS6018Lib.h"
#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "TestEnv.h"

namespace {

// The fixtures' folder: from the environment, else the source tree this
// program was built from.
std::string FixtureDir() {
    // getenv returns null when FENX_SOURCE_DIR is unset, and the conditional below then falls back
    // to FENX_TEST_SOURCE_DIR, a macro that the build has to define. The check is for null alone,
    // so a variable that is set but empty still wins and the path then starts at "/tests".
    const char* env = std::getenv("FENX_SOURCE_DIR");
    // The fallback is wrapped in std::string before the suffix is appended, because two char
    // pointers cannot be added. The result ends in a slash, which lets callers append a bare file
    // name: a variable of "/src" gives "/src/tests/Hw/OstrelDevice/RcvParam/fixtures/".
    return std::string(env ? env : FENX_TEST_SOURCE_DIR) +
           "/tests/Hw/OstrelDevice/RcvParam/fixtures/";
}

// Smallest possible owner of the modified state. It stores what it is told in a public flag, so a
// test can see directly whether the configuration forwarded a change to its owner or kept it for
// itself. The configuration keeps a plain pointer to it, so the owner has to be declared before
// the configuration and outlive it, as well as any copies made from it.
class CModifyOwner : public IModify {
public:
    bool IsModified() override { return m_modified; }
    void SetModified(bool m) override { m_modified = m; }
    bool m_modified = false;
};

// One row of the defaults table: a label, a way to read the value and the value wanted. Reading
// through a function rather than a pointer to member lets array elements, nested fields and
// getters share one table. Everything is widened to double, which holds bools and the integers
// used here exactly. An expected value for a float member has to be written as a float literal,
// because 2.8f widened to double is not the double 2.8.
struct SMemberCase {
    const char* name;
    std::function<double(CHWParamRcvGeneral&)> get;
    double expected;
};

// Every member with its value after construction with the default chip.
TEST(RcvModelDefaults, MembersAfterConstruction) {
    CHWParamRcvGeneral p;
    // Some rows depend on others and have to change together. GetColorSwap packs the four colour
    // sources 2, 1, 0, 3 at two bits each, lowest first: 2 + 1*4 + 0*16 + 3*64 = 198.
    // m_moduleHeadCopy repeats the module width and height (32, 32) in its first two entries, and
    // m_maxWidthWithVoid equals m_maxWidth because there are no void lines yet.
    const std::vector<SMemberCase> cases = {
        {"m_bModified", [](CHWParamRcvGeneral& c) { return c.m_bModified; }, 0},
        {"m_needSendParam", [](CHWParamRcvGeneral& c) { return c.m_needSendParam; }, 0},
        {"m_paramVersion", [](CHWParamRcvGeneral& c) { return c.m_paramVersion; }, 2},
        {"m_chipType", [](CHWParamRcvGeneral& c) { return c.m_chipType; }, 0},
        {"m_chipTypeEx", [](CHWParamRcvGeneral& c) { return c.m_chipTypeEx; }, 0},
        {"m_serialType", [](CHWParamRcvGeneral& c) { return c.m_serialType; }, 0},
        {"m_decodingChip", [](CHWParamRcvGeneral& c) { return c.m_decodingChip; }, 0},
        {"m_scanGroupFlag", [](CHWParamRcvGeneral& c) { return c.m_scanGroupFlag; }, 1},
        {"m_bShowWhenSendCmd", [](CHWParamRcvGeneral& c) { return c.m_bShowWhenSendCmd; }, 0},
        {"m_bShowRcvLights", [](CHWParamRcvGeneral& c) { return c.m_bShowRcvLights; }, 1},
        {"m_moduleWidth", [](CHWParamRcvGeneral& c) { return c.m_moduleWidth; }, 32},
        {"m_moduleHeight", [](CHWParamRcvGeneral& c) { return c.m_moduleHeight; }, 32},
        {"m_groupWidth", [](CHWParamRcvGeneral& c) { return c.m_groupWidth; }, 16},
        {"m_groupHeight", [](CHWParamRcvGeneral& c) { return c.m_groupHeight; }, 16},
        {"m_maxWidth", [](CHWParamRcvGeneral& c) { return c.m_maxWidth; }, 64},
        {"m_maxHeight", [](CHWParamRcvGeneral& c) { return c.m_maxHeight; }, 64},
        {"m_maxWidthWithVoid", [](CHWParamRcvGeneral& c) { return c.m_maxWidthWithVoid; }, 64},
        {"m_maxHeightWithVoid", [](CHWParamRcvGeneral& c) { return c.m_maxHeightWithVoid; }, 64},
        {"m_cabinetA", [](CHWParamRcvGeneral& c) { return c.m_cabinetA; }, 1},
        {"m_cabinetB", [](CHWParamRcvGeneral& c) { return c.m_cabinetB; }, 1},
        {"m_scanMode", [](CHWParamRcvGeneral& c) { return c.m_scanMode; }, 32},
        {"m_scanMethod", [](CHWParamRcvGeneral& c) { return c.m_scanMethod; }, 2},
        {"m_scanRegCount (count before SetScanMode(8))",
         [](CHWParamRcvGeneral& c) { return c.m_scanRegCount; }, 32},
        {"m_voidPointParam[0]", [](CHWParamRcvGeneral& c) { return c.m_voidPointParam[0]; }, 7},
        {"m_voidPointParam[1]", [](CHWParamRcvGeneral& c) { return c.m_voidPointParam[1]; }, 1},
        {"m_serialClock", [](CHWParamRcvGeneral& c) { return c.m_serialClock; }, 8},
        {"m_grayLevel", [](CHWParamRcvGeneral& c) { return c.m_grayLevel; }, 12},
        {"m_lightInc", [](CHWParamRcvGeneral& c) { return c.m_lightInc; }, 1},
        {"m_gclock", [](CHWParamRcvGeneral& c) { return c.m_gclock; }, 20},
        {"m_refreshParam", [](CHWParamRcvGeneral& c) { return c.m_refreshParam; }, 50},
        {"m_refreshMultiple", [](CHWParamRcvGeneral& c) { return c.m_refreshMultiple; }, 15},
        {"m_refreshMultipleNormal", [](CHWParamRcvGeneral& c) { return c.m_refreshMultipleNormal; },
         15},
        {"m_frameRateScale", [](CHWParamRcvGeneral& c) { return c.m_frameRateScale; }, 1.0},
        {"m_frameRate", [](CHWParamRcvGeneral& c) { return c.m_frameRate; }, 60.0},
        {"m_refreshRate", [](CHWParamRcvGeneral& c) { return c.m_refreshRate; }, 60.0},
        {"m_minOE", [](CHWParamRcvGeneral& c) { return c.m_minOE; }, 40.0},
        {"m_shiftTime", [](CHWParamRcvGeneral& c) { return c.m_shiftTime; }, 20},
        {"m_closeTimeEnable4051", [](CHWParamRcvGeneral& c) { return c.GetCloseTimeEnable4051(); },
         25},
        {"m_closeTimeSwitch", [](CHWParamRcvGeneral& c) { return c.GetCloseTimeSwitch(); }, 125},
        {"m_closeTimeDisable4051",
         [](CHWParamRcvGeneral& c) { return c.GetCloseTimeDisable4051(); }, 125},
        {"m_closeTimeEnd", [](CHWParamRcvGeneral& c) { return c.GetCloseTimeEnd(); }, 62},
        {"m_redCurrent", [](CHWParamRcvGeneral& c) { return c.m_redCurrent; }, 43},
        {"m_greenCurrent", [](CHWParamRcvGeneral& c) { return c.m_greenCurrent; }, 43},
        {"m_blueCurrent", [](CHWParamRcvGeneral& c) { return c.m_blueCurrent; }, 43},
        {"m_virtualRedCurrent", [](CHWParamRcvGeneral& c) { return c.m_virtualRedCurrent; }, 43},
        {"m_adjustBaseDAC", [](CHWParamRcvGeneral& c) { return c.m_adjustBaseDAC; }, 100},
        {"m_adjustPercentDAC", [](CHWParamRcvGeneral& c) { return c.m_adjustPercentDAC; }, 0},
        {"m_colorSource[0]", [](CHWParamRcvGeneral& c) { return c.m_colorSource[0]; }, 2},
        {"m_colorSource[1]", [](CHWParamRcvGeneral& c) { return c.m_colorSource[1]; }, 1},
        {"m_colorSource[2]", [](CHWParamRcvGeneral& c) { return c.m_colorSource[2]; }, 0},
        {"m_colorSource[3]", [](CHWParamRcvGeneral& c) { return c.m_colorSource[3]; }, 3},
        {"GetColorSwap", [](CHWParamRcvGeneral& c) { return c.GetColorSwap(); }, 198},
        {"m_gamma", [](CHWParamRcvGeneral& c) { return c.m_gamma; }, 2.8f},
        {"m_closeTimeSplit[2]", [](CHWParamRcvGeneral& c) { return c.m_closeTimeSplit[2]; }, 0.5},
        {"m_gammaWeight", [](CHWParamRcvGeneral& c) { return c.m_gammaWeight; }, 1},
        {"m_icn2053BrightLevel", [](CHWParamRcvGeneral& c) { return c.m_icn2053BrightLevel; }, 100},
        {"m_gammaCalcMethod", [](CHWParamRcvGeneral& c) { return c.m_gammaCalcMethod; }, 0},
        {"m_hdrParam12.peak", [](CHWParamRcvGeneral& c) { return c.m_hdrParam12.peak; }, 1000},
        {"m_hdrParam12.shift", [](CHWParamRcvGeneral& c) { return c.m_hdrParam12.shift; }, 256},
        {"m_hdrParam10.shift", [](CHWParamRcvGeneral& c) { return c.m_hdrParam10.shift; }, 64},
        {"m_hdrParam8.shift", [](CHWParamRcvGeneral& c) { return c.m_hdrParam8.shift; }, 16},
        {"m_hdrParam8.flagB", [](CHWParamRcvGeneral& c) { return c.m_hdrParam8.flagB; }, 1},
        {"m_sc6660Param", [](CHWParamRcvGeneral& c) { return c.m_sc6660Param; }, 3},
        {"m_sc6660Flag", [](CHWParamRcvGeneral& c) { return c.m_sc6660Flag; }, 1},
        {"m_bChipLibFresh", [](CHWParamRcvGeneral& c) { return c.m_bChipLibFresh; }, 1},
        {"m_cabinetInfoBlock[0]", [](CHWParamRcvGeneral& c) { return c.m_cabinetInfoBlock[0]; },
         0x24},
        {"m_cabinetInfoBlock[2]", [](CHWParamRcvGeneral& c) { return c.m_cabinetInfoBlock[2]; },
         0x0A},
        {"m_cabinetInfoBlock[3]", [](CHWParamRcvGeneral& c) { return c.m_cabinetInfoBlock[3]; },
         0x07},
        {"m_pRemapTail[2]", [](CHWParamRcvGeneral& c) { return c.m_pRemapTail[2]; }, 20},
        {"m_pColorGain gain", [](CHWParamRcvGeneral& c) { return c.m_pColorGain->gain[1]; }, 1.0},
        {"m_basicByteA", [](CHWParamRcvGeneral& c) { return c.m_basicByteA; }, 255},
        {"m_basicByteD", [](CHWParamRcvGeneral& c) { return c.m_basicByteD; }, 1},
        {"m_basicSwitch19", [](CHWParamRcvGeneral& c) { return c.m_basicSwitch19; }, 1},
        {"m_basicValueC", [](CHWParamRcvGeneral& c) { return c.m_basicValueC; }, 1},
        {"m_imageByte6", [](CHWParamRcvGeneral& c) { return c.m_imageByte6; }, 1},
        {"m_eepromParamA[3]", [](CHWParamRcvGeneral& c) { return c.m_eepromParamA[3]; }, 128},
        {"m_eepromParamB[0]", [](CHWParamRcvGeneral& c) { return c.m_eepromParamB[0]; }, 65535},
        {"m_eepromParamB[3]", [](CHWParamRcvGeneral& c) { return c.m_eepromParamB[3]; }, 65535},
        {"m_eepromParamC[2]", [](CHWParamRcvGeneral& c) { return c.m_eepromParamC[2]; }, 65535},
        {"m_eepromHalf", [](CHWParamRcvGeneral& c) { return c.m_eepromHalf; }, 50},
        {"m_eepromByteA", [](CHWParamRcvGeneral& c) { return c.m_eepromByteA; }, 31},
        {"m_eepromBlockB[6]", [](CHWParamRcvGeneral& c) { return c.m_eepromBlockB[6]; }, 0xFF},
        {"m_eepromBlockB[8]", [](CHWParamRcvGeneral& c) { return c.m_eepromBlockB[8]; }, 0xFF},
        {"m_eepromBlockC[7]", [](CHWParamRcvGeneral& c) { return c.m_eepromBlockC[7]; }, 0x80},
        {"m_eepromFloats[0]", [](CHWParamRcvGeneral& c) { return c.m_eepromFloats[0]; }, 0.75f},
        {"m_eepromFloats[5]", [](CHWParamRcvGeneral& c) { return c.m_eepromFloats[5]; }, 0.35f},
        {"m_moduleHeadCopy[0]", [](CHWParamRcvGeneral& c) { return c.m_moduleHeadCopy[0]; }, 32},
        {"m_moduleHeadCopy[2]", [](CHWParamRcvGeneral& c) { return c.m_moduleHeadCopy[2]; }, 1},
        {"m_decodingChipOption", [](CHWParamRcvGeneral& c) { return c.m_decodingChipOption; }, 0},
        {"m_decodingChipOption2", [](CHWParamRcvGeneral& c) { return c.m_decodingChipOption2; }, 0},
        {"m_bIsICND2019", [](CHWParamRcvGeneral& c) { return c.m_bIsICND2019; }, 0},
        {"m_bIsVOD5958", [](CHWParamRcvGeneral& c) { return c.m_bIsVOD5958; }, 0},
        {"m_bDecoder7258", [](CHWParamRcvGeneral& c) { return c.m_bDecoder7258; }, 0},
        {"m_rgbSelValue", [](CHWParamRcvGeneral& c) { return c.m_rgbSelValue; }, 0},
        {"m_voidPointCount", [](CHWParamRcvGeneral& c) { return c.m_voidPointCount; }, 0},
        {"m_moduleVoidCount", [](CHWParamRcvGeneral& c) { return c.m_moduleVoidCount; }, 0},
        {"m_moduleSideFlags", [](CHWParamRcvGeneral& c) { return c.m_moduleSideFlags; }, 0},
        {"m_lineDir", [](CHWParamRcvGeneral& c) { return c.m_lineDir; }, 0},
        {"m_hubType", [](CHWParamRcvGeneral& c) { return c.m_hubType; }, 0},
        {"m_bCustomVoidLine", [](CHWParamRcvGeneral& c) { return c.m_bCustomVoidLine; }, 0},
        {"m_startVoidLine", [](CHWParamRcvGeneral& c) { return c.m_startVoidLine; }, 0},
        {"m_voidLine", [](CHWParamRcvGeneral& c) { return c.m_voidLine; }, 0},
        {"m_voidLineSpacing", [](CHWParamRcvGeneral& c) { return c.m_voidLineSpacing; }, 0},
        {"m_voidLineFlag", [](CHWParamRcvGeneral& c) { return c.m_voidLineFlag; }, 0},
        {"m_bCustomModulePos", [](CHWParamRcvGeneral& c) { return c.m_bCustomModulePos; }, 0},
        {"m_customModulePosCount", [](CHWParamRcvGeneral& c) { return c.m_customModulePosCount; }, 0},
        {"m_splitFlags", [](CHWParamRcvGeneral& c) { return c.m_splitFlags; }, 0},
        {"GetSplitSegment", [](CHWParamRcvGeneral& c) { return c.GetSplitSegment(); }, 1},
        {"m_outputMode", [](CHWParamRcvGeneral& c) { return c.m_outputMode; }, 0},
        {"m_outputFlags", [](CHWParamRcvGeneral& c) { return c.m_outputFlags; }, 0},
        {"m_dataSwapWord", [](CHWParamRcvGeneral& c) { return c.m_dataSwapWord; }, 0},
        {"m_bSpecialModule", [](CHWParamRcvGeneral& c) { return c.m_bSpecialModule; }, 0},
        {"m_specialModuleType", [](CHWParamRcvGeneral& c) { return c.m_specialModuleType; }, 0},
        {"m_cabinetKind", [](CHWParamRcvGeneral& c) { return c.m_cabinetKind; }, 0},
        {"m_cabinetRotation", [](CHWParamRcvGeneral& c) { return c.m_cabinetRotation; }, 0},
        {"m_shapeTailA", [](CHWParamRcvGeneral& c) { return c.m_shapeTailA; }, 0},
        {"m_shapeTailB", [](CHWParamRcvGeneral& c) { return c.m_shapeTailB; }, 0},
        {"m_shapeTailC", [](CHWParamRcvGeneral& c) { return c.m_shapeTailC; }, 0},
        {"m_bRcvsInCabinet", [](CHWParamRcvGeneral& c) { return c.m_bRcvsInCabinet; }, 0},
        {"m_rcvsInCabinetIndex", [](CHWParamRcvGeneral& c) { return c.m_rcvsInCabinetIndex; }, 0},
        {"m_rcvsInCabinetCols", [](CHWParamRcvGeneral& c) { return c.m_rcvsInCabinetCols; }, 0},
        {"m_rcvsInCabinetRows", [](CHWParamRcvGeneral& c) { return c.m_rcvsInCabinetRows; }, 0},
        {"m_scanFlags", [](CHWParamRcvGeneral& c) { return c.m_scanFlags; }, 0},
        {"m_scanFlags2", [](CHWParamRcvGeneral& c) { return c.m_scanFlags2; }, 0},
        {"m_bCustomScanTable", [](CHWParamRcvGeneral& c) { return c.m_bCustomScanTable; }, 0},
        {"m_voidPointMode", [](CHWParamRcvGeneral& c) { return c.m_voidPointMode; }, 0},
        {"m_bTempData", [](CHWParamRcvGeneral& c) { return c.m_bTempData; }, 0},
        {"m_tempCardScanLen", [](CHWParamRcvGeneral& c) { return c.m_tempCardScanLen; }, 0},
        {"m_tempSerialClockHalf", [](CHWParamRcvGeneral& c) { return c.m_tempSerialClockHalf; }, 0},
        {"m_serialClockHalf", [](CHWParamRcvGeneral& c) { return c.m_serialClockHalf; }, 0},
        {"m_serialClockCopy", [](CHWParamRcvGeneral& c) { return c.m_serialClockCopy; }, 0},
        {"m_extraBlank", [](CHWParamRcvGeneral& c) { return c.m_extraBlank; }, 0},
        {"m_scanStyle", [](CHWParamRcvGeneral& c) { return c.m_scanStyle; }, 0},
        {"m_highRefreshStyle", [](CHWParamRcvGeneral& c) { return c.m_highRefreshStyle; }, 0},
        {"m_bHighRefresh", [](CHWParamRcvGeneral& c) { return c.m_bHighRefresh; }, 0},
        {"m_curGray", [](CHWParamRcvGeneral& c) { return c.m_curGray; }, 0},
        {"m_bNormalScanMethod", [](CHWParamRcvGeneral& c) { return c.m_bNormalScanMethod; }, 0},
        {"m_bIncreaseRefresh", [](CHWParamRcvGeneral& c) { return c.m_bIncreaseRefresh; }, 0},
        {"m_inputFrameRateIndex", [](CHWParamRcvGeneral& c) { return c.m_inputFrameRateIndex; }, 0},
        {"m_bAdjustFrameRate", [](CHWParamRcvGeneral& c) { return c.m_bAdjustFrameRate; }, 0},
        {"m_lockRefresh", [](CHWParamRcvGeneral& c) { return c.m_lockRefresh; }, 0},
        {"m_autoDataResetTime", [](CHWParamRcvGeneral& c) { return c.m_autoDataResetTime; }, 0},
        {"m_scanScaleRatio", [](CHWParamRcvGeneral& c) { return c.m_scanScaleRatio; }, 0},
        {"m_gclkRatioMode", [](CHWParamRcvGeneral& c) { return c.m_gclkRatioMode; }, 0},
        {"m_independentPhase", [](CHWParamRcvGeneral& c) { return c.m_independentPhase; }, 0},
        {"m_bGclkRatio", [](CHWParamRcvGeneral& c) { return c.m_bGclkRatio; }, 0},
        {"m_gclkRatioA", [](CHWParamRcvGeneral& c) { return c.m_gclkRatioA; }, 0},
        {"m_gclkRatioB", [](CHWParamRcvGeneral& c) { return c.m_gclkRatioB; }, 0},
        {"m_sumChipCurrent", [](CHWParamRcvGeneral& c) { return c.m_sumChipCurrent; }, 0},
        {"m_closeTimeSplit[0]", [](CHWParamRcvGeneral& c) { return c.m_closeTimeSplit[0]; }, 0.25},
        {"m_closeTimeSplit[1]", [](CHWParamRcvGeneral& c) { return c.m_closeTimeSplit[1]; }, 0.25},
        {"m_bParamOverLoad", [](CHWParamRcvGeneral& c) { return c.m_bParamOverLoad; }, 0},
        {"m_videoDepthCode", [](CHWParamRcvGeneral& c) { return c.m_videoDepthCode; }, 0},
        {"m_bGammaCalibration", [](CHWParamRcvGeneral& c) { return c.m_bGammaCalibration; }, 0},
        {"m_screenShake", [](CHWParamRcvGeneral& c) { return c.m_screenShake; }, 0},
        {"m_bUsePS", [](CHWParamRcvGeneral& c) { return c.m_bUsePS; }, 0},
        {"m_showDefaultStartGamma[2]", [](CHWParamRcvGeneral& c) { return c.m_showDefaultStartGamma[2]; }, 0},
        {"m_toneMapping", [](CHWParamRcvGeneral& c) { return c.m_toneMapping; }, 0},
        {"m_hdrParam12.flagA", [](CHWParamRcvGeneral& c) { return c.m_hdrParam12.flagA; }, 0},
        {"m_hdrParam12.flagB", [](CHWParamRcvGeneral& c) { return c.m_hdrParam12.flagB; }, 1},
        {"m_hdrParam12.flagC", [](CHWParamRcvGeneral& c) { return c.m_hdrParam12.flagC; }, 0},
        {"m_hdrParam10.peak", [](CHWParamRcvGeneral& c) { return c.m_hdrParam10.peak; }, 1000},
        {"m_hdrParam10.flagB", [](CHWParamRcvGeneral& c) { return c.m_hdrParam10.flagB; }, 1},
        {"m_hdrParam8.peak", [](CHWParamRcvGeneral& c) { return c.m_hdrParam8.peak; }, 1000},
        {"m_hdrByte", [](CHWParamRcvGeneral& c) { return c.m_hdrByte; }, 0},
        {"m_hdrSwitch", [](CHWParamRcvGeneral& c) { return c.m_hdrSwitch; }, 0},
        {"m_switchStatus", [](CHWParamRcvGeneral& c) { return c.m_switchStatus; }, 0},
        {"m_hx8864GammaReserve", [](CHWParamRcvGeneral& c) { return c.m_hx8864GammaReserve; }, 0},
        {"m_cabinetInfoBlock[1]", [](CHWParamRcvGeneral& c) { return c.m_cabinetInfoBlock[1]; }, 0},
        {"m_chipFlag2", [](CHWParamRcvGeneral& c) { return c.m_chipFlag2; }, 0},
        {"m_pColorGain mode", [](CHWParamRcvGeneral& c) { return c.m_pColorGain->mode; }, 0},
        {"m_pColorGain gain[0]", [](CHWParamRcvGeneral& c) { return c.m_pColorGain->gain[0]; }, 1.0},
        {"m_pColorGain gain[2]", [](CHWParamRcvGeneral& c) { return c.m_pColorGain->gain[2]; }, 1.0},
        {"m_sc6618MultiFlag", [](CHWParamRcvGeneral& c) { return c.m_sc6618MultiFlag; }, 0},
        {"m_sc6618MultiId", [](CHWParamRcvGeneral& c) { return c.m_sc6618MultiId; }, 0},
        {"m_pRemapTail[0]", [](CHWParamRcvGeneral& c) { return c.m_pRemapTail[0]; }, 20},
        {"m_pRemapTail[1]", [](CHWParamRcvGeneral& c) { return c.m_pRemapTail[1]; }, 20},
        {"m_basicFlags0", [](CHWParamRcvGeneral& c) { return c.m_basicFlags0; }, 0},
        {"m_basicSwitch1", [](CHWParamRcvGeneral& c) { return c.m_basicSwitch1; }, 0},
        {"m_basicSwitch5", [](CHWParamRcvGeneral& c) { return c.m_basicSwitch5; }, 0},
        {"m_basicSwitch7", [](CHWParamRcvGeneral& c) { return c.m_basicSwitch7; }, 0},
        {"m_basicSwitch10", [](CHWParamRcvGeneral& c) { return c.m_basicSwitch10; }, 0},
        {"m_basicSwitch11", [](CHWParamRcvGeneral& c) { return c.m_basicSwitch11; }, 0},
        {"m_basicSwitch14", [](CHWParamRcvGeneral& c) { return c.m_basicSwitch14; }, 0},
        {"m_basicSwitch15", [](CHWParamRcvGeneral& c) { return c.m_basicSwitch15; }, 0},
        {"m_basicSwitch16", [](CHWParamRcvGeneral& c) { return c.m_basicSwitch16; }, 0},
        {"m_basicSwitch22", [](CHWParamRcvGeneral& c) { return c.m_basicSwitch22; }, 0},
        {"m_bCalibrationEnabled[0]", [](CHWParamRcvGeneral& c) { return c.m_bCalibrationEnabled[0]; }, 0},
        {"m_bCalibrationEnabled[1]", [](CHWParamRcvGeneral& c) { return c.m_bCalibrationEnabled[1]; }, 0},
        {"m_basicByteB", [](CHWParamRcvGeneral& c) { return c.m_basicByteB; }, 255},
        {"m_basicByteC", [](CHWParamRcvGeneral& c) { return c.m_basicByteC; }, 255},
        {"m_basicByteE", [](CHWParamRcvGeneral& c) { return c.m_basicByteE; }, 0},
        {"m_basicByteF", [](CHWParamRcvGeneral& c) { return c.m_basicByteF; }, 0},
        {"m_basicByteG", [](CHWParamRcvGeneral& c) { return c.m_basicByteG; }, 0},
        {"m_basicByteH", [](CHWParamRcvGeneral& c) { return c.m_basicByteH; }, 0},
        {"m_basicValueA", [](CHWParamRcvGeneral& c) { return c.m_basicValueA; }, 0},
        {"m_basicValueB", [](CHWParamRcvGeneral& c) { return c.m_basicValueB; }, 0},
        {"m_basicWord1", [](CHWParamRcvGeneral& c) { return c.m_basicWord1; }, 0},
        {"m_basicWord2", [](CHWParamRcvGeneral& c) { return c.m_basicWord2; }, 0},
        {"m_imageByte1", [](CHWParamRcvGeneral& c) { return c.m_imageByte1; }, 0},
        {"m_imageByte2", [](CHWParamRcvGeneral& c) { return c.m_imageByte2; }, 0},
        {"m_imageByte5", [](CHWParamRcvGeneral& c) { return c.m_imageByte5; }, 0},
        {"m_eepromByte", [](CHWParamRcvGeneral& c) { return c.m_eepromByte; }, 0},
        {"m_eepromFlag", [](CHWParamRcvGeneral& c) { return c.m_eepromFlag; }, 0},
        {"m_eepromParamA[0]", [](CHWParamRcvGeneral& c) { return c.m_eepromParamA[0]; }, 128},
        {"m_eepromParamB[1]", [](CHWParamRcvGeneral& c) { return c.m_eepromParamB[1]; }, 0},
        {"m_eepromParamC[0]", [](CHWParamRcvGeneral& c) { return c.m_eepromParamC[0]; }, 0},
        {"m_eepromParamC[3]", [](CHWParamRcvGeneral& c) { return c.m_eepromParamC[3]; }, 0},
        {"m_eepromWord", [](CHWParamRcvGeneral& c) { return c.m_eepromWord; }, 0},
        {"m_eepromWord2", [](CHWParamRcvGeneral& c) { return c.m_eepromWord2; }, 0},
        {"m_eepromByteB", [](CHWParamRcvGeneral& c) { return c.m_eepromByteB; }, 0},
        {"m_eepromWordB", [](CHWParamRcvGeneral& c) { return c.m_eepromWordB; }, 0},
        {"m_eepromByteC", [](CHWParamRcvGeneral& c) { return c.m_eepromByteC; }, 0},
        {"m_eepromByteD", [](CHWParamRcvGeneral& c) { return c.m_eepromByteD; }, 0},
        {"m_eepromBlockA[2]", [](CHWParamRcvGeneral& c) { return c.m_eepromBlockA[2]; }, 0},
        {"m_eepromBlockB[5]", [](CHWParamRcvGeneral& c) { return c.m_eepromBlockB[5]; }, 0},
        {"m_eepromBlockB[7]", [](CHWParamRcvGeneral& c) { return c.m_eepromBlockB[7]; }, 255},
        {"m_eepromBlockC[5]", [](CHWParamRcvGeneral& c) { return c.m_eepromBlockC[5]; }, 0},
        {"m_eepromBlockC[6]", [](CHWParamRcvGeneral& c) { return c.m_eepromBlockC[6]; }, 128},
        {"m_eepromBlockC[8]", [](CHWParamRcvGeneral& c) { return c.m_eepromBlockC[8]; }, 128},
        {"m_eepromFloats[2]", [](CHWParamRcvGeneral& c) { return c.m_eepromFloats[2]; }, 0.75f},
        {"m_eepromFloats[3]", [](CHWParamRcvGeneral& c) { return c.m_eepromFloats[3]; }, 0.35f},
        {"m_moduleHeadCopy[1]", [](CHWParamRcvGeneral& c) { return c.m_moduleHeadCopy[1]; }, 32},
        {"m_moduleHeadCopy[3]", [](CHWParamRcvGeneral& c) { return c.m_moduleHeadCopy[3]; }, 0},
        {"m_moduleHeadCopy[7]", [](CHWParamRcvGeneral& c) { return c.m_moduleHeadCopy[7]; }, 0},
    };
    // EXPECT_DOUBLE_EQ allows four units in the last place, which for whole numbers of this size
    // amounts to equality. The name is streamed because a failing lambda call says nothing about
    // the member behind it. EXPECT rather than ASSERT keeps the loop going, so one run lists every
    // wrong default.
    for (const SMemberCase& c : cases) EXPECT_DOUBLE_EQ(c.get(p), c.expected) << c.name;

    // Identity swap tables, natural pixel order (32x32 module, 32 lines of 32).
    for (int i = 0; i < 128; ++i) ASSERT_EQ(p.m_dataSwap[i], i);
    // The identity starts again at entry 128: entry 128 holds 0 and entry 223 holds 95, not 223.
    // ASSERT is used in these loops so that a table filled wrongly gives one failure instead of a
    // hundred, at the price of leaving the rest of this test unrun.
    for (int i = 0; i < 96; ++i) ASSERT_EQ(p.m_dataSwap[128 + i], i);
    for (int i = 0; i < 32; ++i) ASSERT_EQ(p.m_scanRegTable[i], i);
    EXPECT_EQ(p.GetPixelSequence(33)->scanLine, 1);
    EXPECT_EQ(+p.GetPixelSequence(33)->pos, 1);
    EXPECT_EQ(p.GetPixelSequence(1023)->scanLine, 31);
    EXPECT_EQ(+p.GetPixelSequence(1023)->pos, 31);
    // Construction leaves the four chip library bindings null, so code that asks for one has to
    // cope with a null pointer. They come into being on assignment, as
    // AssignmentCopiesTablesAndObserversDeeply shows.
    EXPECT_EQ(p.GetSC6660Lib(), nullptr);
    EXPECT_EQ(p.GetAXS6018Lib(), nullptr);
    EXPECT_EQ(p.GetSC6618Lib(), nullptr);
    EXPECT_EQ(p.GetSC6618MultiLib(), nullptr);

    // Blocks that start zero: the edited and HDR / HLG tables, the void-line
    // table and map, the library buffer, the calibration and remap tables.
    const auto zero = [](const void* block, std::size_t size) {
        // Reading through uint8_t is allowed for an object of any type, so the same helper serves
        // arrays, structs and heap tables. It reads exactly the given number of bytes without
        // testing the pointer: a table that was not allocated crashes here rather than failing by
        // name.
        const auto* b = static_cast<const uint8_t*>(block);
        for (std::size_t i = 0; i < size; ++i) {
            if (b[i] != 0) return false;
        }
        return true;
    };
    // The rows borrow pointers into p and are valid while p lives. The sizes are in bytes and
    // written by hand, since a pointer from get() carries no length; a size beyond the allocation
    // would read past the block. The gamma and HDR sizes follow the bit depth: 2304, 9216 and
    // 36864 are 9 times 256, 1024 and 4096. m_cabinetInfoBlock starts at byte 4 because its first
    // four bytes have non-zero defaults, checked in the table above.
    const struct {
        const char* name;
        const void* block;
        std::size_t size;
    } blocks[] = {
        {"m_pGamma8Edit", p.m_pGamma8Edit.get(), 2304},
        {"m_pGamma10", p.m_pGamma10.get(), 9216},
        {"m_pGamma12Edit", p.m_pGamma12Edit.get(), 36864},
        {"m_pHdr8", p.m_pHdr8.get(), 2304},
        {"m_pHdr12Edit", p.m_pHdr12Edit.get(), 36864},
        {"m_pHlg10", p.m_pHlg10.get(), 9216},
        {"m_pHlg12Edit", p.m_pHlg12Edit.get(), 36864},
        {"m_pVoidLineData", p.m_pVoidLineData.get(), 4096},
        {"m_voidPointMap", p.m_voidPointMap.get(), 4096},
        {"m_pChipLibBuf", p.m_pChipLibBuf.get(), 16384},
        {"m_pGammaCaliGray", p.m_pGammaCaliGray.get(), 6144},
        {"m_pGammaCaliDelta", p.m_pGammaCaliDelta.get(), 6144},
        {"m_pRemapBlock", p.m_pRemapBlock.get(), 2576},
        {"m_pChipBlock", p.m_pChipBlock.get(), 4106},
        {"m_pDecodeParam", p.m_pDecodeParam.get(), 76},
        {"m_headReserved", p.m_headReserved, 14},
        {"m_remapHead", p.m_remapHead, 8},
        {"m_cabinetInfoBlock body", p.m_cabinetInfoBlock + 4, 32},
        {"m_customModulePos", p.m_customModulePos, 640},
        {"m_customScanTable", &p.m_customScanTable, 2048},
        {"m_grayCompensation", p.m_grayCompensation, 8},
        {"m_decoderSel", p.m_decoderSel, 16},
        {"m_forHwTest", &p.m_forHwTest, 4},
        {"m_chipCustomEx", &p.m_chipCustomEx, 4},
        {"m_chipCustomPlus", &p.m_chipCustomPlus, 256},
        {"m_chipControl", &p.m_chipControl, 20},
        {"m_chipGlobalConfig", &p.m_chipGlobalConfig, 6},
        {"m_chipCustom5th", &p.m_chipCustom5th, 6},
        {"m_ls9736CustomEx", &p.m_ls9736CustomEx, 64},
        {"m_rcvsInCabinetPos", p.m_rcvsInCabinetPos, 12},
        {"m_rcvsInCabinetRect", p.m_rcvsInCabinetRect, 16},
    };
    // These two tie the hand-written sizes 640 and 2048 to the real members. If a member is
    // resized, the scan below would cover too little of it or run into its neighbour, and this
    // failure says so.
    EXPECT_EQ(sizeof p.m_customModulePos, 640u);
    EXPECT_EQ(sizeof p.m_customScanTable, 2048u);
    for (const auto& b : blocks) EXPECT_TRUE(zero(b.block, b.size)) << b.name;
    // Both control point sets hold four curves. A count of 0 means no points have been placed, so
    // whatever the point storage holds is not looked at here.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p.m_gammaCtrlPt8[k].count, 0) << k;
        EXPECT_EQ(p.m_gammaCtrlPt10[k].count, 0) << k;
    }
    EXPECT_TRUE(p.m_rcvsInCabinetFile.empty());
    EXPECT_TRUE(p.m_rcvsInCabinetKey.empty());
}

TEST(RcvModelDefaults, ModifiedStateBelongsToTheOwner) {
    // The owner is declared first so that it is destroyed last, after the configuration that
    // points to it.
    CModifyOwner owner;
    CHWParamRcvGeneral owned(&owner, nullptr);
    // With an owner the change is passed on and IsModified answers from the owner, while the
    // configuration's own m_bModified stays false. Code that reads m_bModified directly therefore
    // misses changes on an owned configuration and should call IsModified.
    owned.SetModified(true);
    EXPECT_TRUE(owned.IsModified());
    EXPECT_TRUE(owner.m_modified);
    EXPECT_FALSE(owned.m_bModified);
    // The chip side reports changes through its own entry point, and it has to follow the same
    // rule. The owner is already marked from the call above, so what this step proves is that the
    // local flag is still left alone.
    owned.FromChipSetModified();
    EXPECT_FALSE(owned.m_bModified);

    // Without an owner the state has nowhere else to go, so the same call now sets the local flag
    // and IsModified reads that.
    CHWParamRcvGeneral alone;
    EXPECT_FALSE(alone.IsModified());
    alone.FromChipSetModified();
    EXPECT_TRUE(alone.IsModified());
    EXPECT_TRUE(alone.m_bModified);
}

TEST(RcvModelDefaults, NeedSendParamOrsAndClearsWhole) {
    CHWParamRcvGeneral p;
    p.SetNeedSendParam(0x4, true);
    // The second call arrives through the chip-facing entry but lands in the same mask: 0x4 | 0x1
    // = 0x5. Requests from both sides add up until something clears them.
    p.FromChipSetNeedSendParam(0x1, true);
    EXPECT_EQ(p.m_needSendParam, 0x5u);
    // Passing false ignores which bits were named. Clearing 0x4 out of 0x5 gives 0, not 0x1, so a
    // caller that wants to withdraw one request also drops the others that are pending.
    p.SetNeedSendParam(0x4, false);
    EXPECT_EQ(p.m_needSendParam, 0u);
}

TEST(RcvModelDefaults, ResetISRestoresChipDependentValues) {
    CHWParamRcvGeneral p;
    // The chip type is an input to ResetIS and survives it, so it has to be set before the call.
    // The fields below are given values that differ from their defaults, because a field the reset
    // forgot would otherwise pass unnoticed.
    p.m_chipType = 10;  // MY9868: refresh multiple 79
    p.m_dataSwap[5] = 99;
    p.m_scanMode = 16;
    p.m_shiftTime = 3;
    p.m_gamma = 1.0f;
    p.m_serialType = 0x21;
    p.ResetIS();
    EXPECT_EQ(p.m_refreshMultiple, 79);
    EXPECT_EQ(p.m_dataSwap[5], 5);
    EXPECT_EQ(p.m_scanMode, 32);
    EXPECT_EQ(p.m_shiftTime, 20);
    EXPECT_FLOAT_EQ(p.m_gamma, 2.8f);
    EXPECT_EQ(p.m_serialType, 0);

    // A PWM chip gets serial clock 15 and the register word 0x800F.
    p.m_chipType = 133;
    // The same object is reset again, so values left by the previous chip must give way to those
    // of the new one. The half clock is an integer division, 15 / 2 = 7, and the register word is
    // stored high byte first: 0x800F becomes 0x80 in entry 0 and 0x0F in entry 1.
    p.ResetIS();
    EXPECT_EQ(p.m_serialClock, 15);
    EXPECT_EQ(p.m_serialClockHalf, 7);
    EXPECT_EQ(p.m_serialClockCopy, 15);
    EXPECT_EQ(p.m_chipCustom[0], 0x80);
    EXPECT_EQ(p.m_chipCustom[1], 0x0F);

    // Special parameter set 6 (TM1812) gives refresh multiple 0; FM6128 47.
    p.m_chipType = 33;
    // Zero is a real result here and not a sign that the value was left unset: the constructor's
    // default is 15, and chip 10 gave 79 earlier on this same object.
    p.ResetIS();
    EXPECT_EQ(p.m_refreshMultiple, 0);
    p.m_chipType = 120;
    p.ResetIS();
    EXPECT_EQ(p.m_refreshMultiple, 47);
}

// Refresh multiple and serial clock by chip class: 259 is in the 79 list;
// chips 1 to 3 are serial (22); chips of special parameter set 1 take 10,
// a PWM one of them (116) after its 15.
TEST(RcvModelDefaults, ResetISSerialClockAndRefreshMultipleByChip) {
    // A clock of -1 marks a row whose serial clock is not checked. Chip 116 matches two rules, and
    // the later one decides: 15 as a PWM chip, then 10. Swapping those two steps in the reset
    // would leave it at 15 and fail the last row.
    struct {
        uint16_t chip;
        int refreshMultiple, clock;
    } cases[] = {{259, 79, -1}, {2, 15, 22}, {219, 15, 10}, {116, 15, 10}};
    for (const auto& c : cases) {
        // A new object for each chip, so no row can pass on a value left over from the row before
        // it.
        CHWParamRcvGeneral p;
        p.m_chipType = c.chip;
        p.ResetIS();
        EXPECT_EQ(p.m_refreshMultiple, c.refreshMultiple) << c.chip;
        if (c.clock < 0) continue;
        EXPECT_EQ(p.m_serialClock, c.clock) << c.chip;
        // The half is rounded down: 22 gives 11 and 10 gives 5. Both derived members have to
        // follow whenever the clock changes, since they are stored separately and not computed on
        // reading.
        EXPECT_EQ(p.m_serialClockHalf, c.clock / 2) << c.chip;
        EXPECT_EQ(p.m_serialClockCopy, c.clock) << c.chip;
    }
}

// What the chip-dependent reset puts back after the user changed it.
TEST(RcvModelDefaults, ResetISClearsEditedSettings) {
    CHWParamRcvGeneral p;
    // Not every field goes back to its construction value. With all bits set beforehand, 0xFF
    // comes out as 0xE0, which shows that bits 0 to 4 are cleared and the top three are left as
    // they were. In the same way m_basicWord2 loses its high byte but keeps 0xCD.
    p.m_scanFlags2 = 0xFF;
    p.m_basicWord2 = 0xABCD;
    p.m_scanRegTable[20] = 99;
    p.m_basicSwitch19 = 0;
    p.m_inputFrameRateIndex = 3;
    p.m_bCustomScanTable = true;
    p.m_basicByteG = 3;
    p.m_startVoidLine = 4;
    p.m_bShowRcvLights = false;
    p.m_curGray = 5;
    // The height is kept by the reset and is the source for m_maxHeightWithVoid. The stale
    // void-line entry set next would show up as a height other than 100 if it were still counted
    // in, so this pair of lines guards the order of the two steps inside ResetIS.
    p.m_maxHeight = 100;
    p.m_pVoidLineData[2047] = 5;  // cleared before the loaded height is taken
    p.ResetIS();
    EXPECT_EQ(p.m_scanFlags2, 0xE0) << "bits 5-7 kept";
    EXPECT_EQ(p.m_basicWord2, 0x00CD) << "high byte cleared";
    EXPECT_EQ(p.m_scanRegTable[20], 20);
    EXPECT_EQ(p.m_basicSwitch19, 1);
    EXPECT_EQ(p.m_inputFrameRateIndex, 0);
    EXPECT_FALSE(p.m_bCustomScanTable);
    EXPECT_EQ(p.m_basicByteG, 0);
    EXPECT_EQ(p.m_startVoidLine, 0);
    EXPECT_TRUE(p.m_bShowRcvLights);
    EXPECT_EQ(p.m_curGray, 0);
    EXPECT_EQ(p.m_maxHeightWithVoid, 100);
}

// Natural pixel order: entry i on line i / c at i mod c, c = pixels / scan
// count (1 when the module has fewer pixels than scans); a CNS7153 chip
// (206) brightens to 255.
TEST(RcvModelDefaults, ResetISNaturalOrderAndBrightLevel) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 16;
    p.m_moduleHeight = 8;
    p.m_chipType = 206;
    p.ResetIS();  // scan count 32: c = 4
    EXPECT_EQ(p.GetPixelSequence(9)->scanLine, 2);
    EXPECT_EQ(+p.GetPixelSequence(9)->pos, 1);
    EXPECT_EQ(p.GetPixelSequence(127)->scanLine, 31);
    EXPECT_EQ(+p.GetPixelSequence(127)->pos, 3);
    EXPECT_EQ(p.m_icn2053BrightLevel, 255);
    p.m_moduleWidth = 4;
    p.m_moduleHeight = 2;
    p.m_chipType = 0;
    p.ResetIS();  // 8 pixels, 32 scans: c = 1
    EXPECT_EQ(p.GetPixelSequence(5)->scanLine, 5);
    EXPECT_EQ(+p.GetPixelSequence(5)->pos, 0);
    // The chip was changed from 206 to 0 on the same object, so this also shows that the brighter
    // level does not stick after the chip type changes.
    EXPECT_EQ(p.m_icn2053BrightLevel, 100);
}

TEST(RcvModelCopy, AssignmentCopiesTablesAndObserversDeeply) {
    CModifyOwner owner;
    // Marks are placed in the last element of most tables, such as 36863 of 36864, 4095 of 4096
    // and 75 of 76, because a copy with a wrong length usually loses the end first. Each mark
    // differs from the default, so a table that was not copied cannot pass.
    CHWParamRcvGeneral src(&owner, nullptr);
    src.m_chipType = 133;
    src.m_pGamma8[100] = 0x5A;
    src.m_pGamma12Edit[36863] = 0x11;
    src.m_pVoidLineData[4095] = 3;
    src.m_pChipLibBuf[16383] = 0x77;
    (*src.m_pDecodeParam)[75] = 0x42;
    src.m_pRemapTail[1] = 9;
    src.m_rcvsInCabinetFile = "cab.rcvp";
    src.m_customScanTable[1023] = 0x33;
    src.m_pixelSequence[16383].pos = 777;
    // The destination's flag is true from construction. Making the source false is what lets the
    // check below tell a flag that was copied from one that was not.
    src.m_bChipLibFresh = false;

    CHWParamRcvGeneral dst;
    // Confirms the starting point: the bindings found after the assignment were created by it and
    // were not there before.
    ASSERT_EQ(dst.GetSC6618Lib(), nullptr);
    dst = src;
    // The owner is the exception to the deep copy. Only the pointer is taken over, so source and
    // copy now report their changes to the same owner, and that owner has to outlive both.
    EXPECT_EQ(dst.m_pModify, &owner);
    EXPECT_EQ(dst.m_chipType, 133);
    EXPECT_EQ(dst.m_pGamma8[100], 0x5A);
    EXPECT_EQ(dst.m_pGamma12Edit[36863], 0x11);
    EXPECT_EQ(dst.m_pVoidLineData[4095], 3);
    EXPECT_EQ(dst.m_pChipLibBuf[16383], 0x77);
    EXPECT_EQ((*dst.m_pDecodeParam)[75], 0x42);
    EXPECT_EQ(dst.m_pRemapTail[1], 9);
    EXPECT_EQ(dst.m_rcvsInCabinetFile, "cab.rcvp");
    EXPECT_EQ(dst.m_customScanTable[1023], 0x33);
    EXPECT_EQ(+dst.m_pixelSequence[16383].pos, 777);
    EXPECT_TRUE(dst.m_bChipLibFresh) << "the fresh flag is not copied";

    // Deep copy: the copy's tables are its own.
    EXPECT_NE(dst.m_pGamma8.get(), src.m_pGamma8.get());
    // Different addresses alone would not prove much, so the copy is written to and the source is
    // read back. If the table were shared, the source would now hold 1 instead of 0x5A.
    dst.m_pGamma8[100] = 1;
    EXPECT_EQ(src.m_pGamma8[100], 0x5A);

    // All four bindings exist after an assignment; existing ones are kept.
    CSC6660Lib* lib6660 = dst.GetSC6660Lib();
    // ASSERT is used because the pointer is compared again after a second assignment; two nulls
    // would match there and hide the failure.
    ASSERT_NE(lib6660, nullptr);
    ASSERT_NE(dst.GetSC6618Lib(), nullptr);
    ASSERT_NE(dst.GetSC6618MultiLib(), nullptr);
    ASSERT_NE(dst.GetAXS6018Lib(), nullptr);
    EXPECT_EQ(src.GetSC6660Lib(), nullptr) << "the source's bindings are not copied";
    // A second assignment overwrites the tables but must not build new bindings. Callers may still
    // hold the pointer from the first GetSC6660Lib call, and replacing the object would leave them
    // with a dangling one. It also puts 0x5A back into the gamma entry changed above.
    dst = src;
    EXPECT_EQ(dst.GetSC6660Lib(), lib6660);

    // Self-assignment leaves the object unchanged.
    dst.m_pGamma8[100] = 1;
    // The assignment goes through a reference because compilers warn about a plain dst = dst. The
    // entry was set to 1 just before, unlike the source's 0x5A, so an operator that freed or
    // cleared its own tables before copying would be caught.
    CHWParamRcvGeneral& alias = dst;
    dst = alias;
    EXPECT_EQ(dst.m_pGamma8[100], 1);

    // The copy constructor has to give the same result as the assignment, both for the last byte
    // of a deep table and for the shared owner.
    CHWParamRcvGeneral copied(src);
    EXPECT_EQ(copied.m_pGamma12Edit[36863], 0x11);
    EXPECT_EQ(copied.m_pModify, &owner);
}

TEST(RcvModelVariant, CustomerVariantAndCapabilities) {
    // The customer variant is one value for the whole process, not a member of the configuration.
    // This line relies on every test that ran earlier having put it back to 0.
    EXPECT_EQ(g_GetCustomID(), 0);
    CHWParamRcvGeneral p;
    EXPECT_FALSE(p.IsSupport1FrameDelay());
    // The configuration was built before the variant is changed and still sees the new value, so
    // the capability is looked up at each call and not fixed at construction.
    for (int id : {13, 25}) {
        g_SetCustomID(id);
        EXPECT_EQ(g_GetCustomID(), id);
        EXPECT_TRUE(p.IsSupport1FrameDelay()) << id;
    }
    g_SetCustomID(17);
    EXPECT_FALSE(p.IsSupport1FrameDelay());
    // Puts the global variant back for the tests that follow. The checks above are EXPECT and not
    // ASSERT, so a failure among them cannot leave the function early and skip this line.
    g_SetCustomID(0);
    EXPECT_TRUE(p.IsSupport10bitVideo());
    EXPECT_FALSE(p.IsSupportLargeLoad());
    // The default load of 64 wide does not count as large, while 1025 does. Only the width is
    // changed, so the width alone is enough to switch the capability on.
    p.m_maxWidth = 1025;
    EXPECT_TRUE(p.IsSupportLargeLoad());
}

TEST(RcvModelAccess, PixelSequenceBoundsAndSwitches) {
    CHWParamRcvGeneral p;
    // The table has 16384 entries, so 0 to 16383 are valid. Outside that range the getter returns
    // null instead of clamping, which means a caller that computes an index has to test the result
    // before using it.
    EXPECT_EQ(p.GetPixelSequence(16384), nullptr);
    EXPECT_EQ(p.GetPixelSequence(-1), nullptr);
    // The fields are the scan line and then the position. The three calls that follow must return
    // without effect and without touching memory outside the table; they report nothing to the
    // caller. The write to 16383 then proves that the limit is not one entry too low.
    SPixelSequence e{7, 300};
    p.SetPixelSequence(16384, &e);   // ignored
    p.SetPixelSequence(-5, &e);      // ignored
    p.SetPixelSequence(5, nullptr);  // ignored
    p.SetPixelSequence(16383, &e);
    EXPECT_EQ(p.GetPixelSequence(16383)->scanLine, 7);
    EXPECT_EQ(+p.GetPixelSequence(16383)->pos, 300);

    // Each switch has its own bit in m_switchStatus: fine tuning is bit 1 (0x02) and the seam
    // threshold is bit 3 (0x08), together 0x0A. The getters return 0 or 1 and not the bit's
    // weight, so their results can be compared with 1.
    p.SetFCCLFineTuningSwitchStatus(true);
    p.SetSeamCoeffThresholdSwitchStatus(true);
    EXPECT_EQ(p.m_switchStatus, 0x0A);
    EXPECT_EQ(p.GetFCCLFineTuningSwitchStatus(), 1);
    EXPECT_EQ(p.GetGammaMappingSwitchStatus(), 0);
    // Unlike SetNeedSendParam, switching off removes just the named bit: 0x0A becomes 0x08 and the
    // seam switch stays on.
    p.SetFCCLFineTuningSwitchStatus(false);
    EXPECT_EQ(p.m_switchStatus, 0x08);
    EXPECT_EQ(p.GetSeamCoeffThresholdSwitchStatus(), 1);

    // The getter reduces the stored byte to a flag: 0xFF reads as 1, not 255.
    p.m_voidLineFlag = 0xFF;
    EXPECT_EQ(p.GetVoidLineFlag(), 1);
    // Bit 7 says that the module is special and bit 0 says that its type is 1. Type 1 gives 0x80 +
    // 0x01 = 0x81, while type 2 leaves the low bit clear instead of writing its own number.
    p.m_bSpecialModule = true;
    p.m_specialModuleType = 1;
    EXPECT_EQ(p.GetSpMoudleSetting(), 0x81);
    p.m_specialModuleType = 2;
    EXPECT_EQ(p.GetSpMoudleSetting(), 0x80);
}

// Regression: the receivers-in-cabinet table was 12 bytes while callers
// copy cols x rows positions (up to 100 kept by the image).
TEST(RcvModelAccess, ReceiversInCabinetCopyIsBounded) {
    CHWParamRcvGeneral p;
    // The setter takes a bare pointer and works out the length from the column and row counts, so
    // the source must hold cols * rows bytes and both counts must be set before the call. Here
    // that is 65025 bytes offered to a table of 100. Entry 99 shows that the table is filled to
    // its end, and the limit keeps the rest from overwriting the members behind it.
    std::vector<uint8_t> positions(255 * 255, 0xAB);
    p.m_rcvsInCabinetCols = 255;
    p.m_rcvsInCabinetRows = 255;
    p.SetRcvsInCabinetPos(positions.data());
    EXPECT_EQ(p.m_rcvsInCabinetPos[99], 0xAB);
    EXPECT_EQ(sizeof(p.m_rcvsInCabinetPos), 100u);

    // The opposite case: 3 x 2 positions are fewer than the table holds, so exactly 6 bytes may be
    // read. Entry 6 staying 0 shows that the copy does not run on past the end of the short source
    // array.
    CHWParamRcvGeneral q;
    const uint8_t few[6] = {1, 2, 3, 4, 5, 6};
    q.m_rcvsInCabinetCols = 3;
    q.m_rcvsInCabinetRows = 2;
    q.SetRcvsInCabinetPos(few);
    EXPECT_EQ(q.m_rcvsInCabinetPos[5], 6);
    EXPECT_EQ(q.m_rcvsInCabinetPos[6], 0);
}

#if defined(__GNUC__)
// Offset of a virtual function in its class's vtable (Itanium ABI: the
// pointer-to-member holds 1 + the byte offset).
template <typename T>
long VtableSlot(T pmf) {
    // A pointer to member function cannot be cast to an integer, so its first machine word is
    // copied out. For a virtual function in slot 5 with 8-byte pointers that word is 1 + 5*8 = 41,
    // and (41 - 1) / 8 gives 5 back. For a non-virtual function the word is a code address, so the
    // result would mean nothing.
    long v;
    std::memcpy(&v, &pmf, sizeof v);
    return (v - 1) / static_cast<long>(sizeof(void*));
}

TEST(RcvModelFaces, SlotOrdersAreFixed) {
    // Virtual calls are made by slot number, so inserting, removing or moving a virtual function
    // shifts everything declared after it. Code built against a different order would then call
    // the wrong function without any error from the linker. These checks turn such a move into a
    // test failure.
    EXPECT_EQ(VtableSlot(&IModify::IsModified), 0);
    EXPECT_EQ(VtableSlot(&IModify::SetModified), 1);

    const std::vector<long> moudle = {
        VtableSlot(&IMoudleInfo::GetMoudleWidth), VtableSlot(&IMoudleInfo::GetMoudleHeight),
        VtableSlot(&IMoudleInfo::GetMoudleLineDir), VtableSlot(&IMoudleInfo::GetSplitSegment)};
    EXPECT_EQ(moudle, (std::vector<long>{0, 1, 2, 3}));

    const std::vector<long> chip = {VtableSlot(&IChipSetting::GetChipType),
                                    VtableSlot(&IChipSetting::GetChipTypeEx),
                                    VtableSlot(&IChipSetting::FromChipSetModified),
                                    VtableSlot(&IChipSetting::FromChipSetNeedSendParam),
                                    VtableSlot(&IChipSetting::FromChipSetSckFrequency),
                                    VtableSlot(&IChipSetting::FromChipGetSckFrequency),
                                    VtableSlot(&IChipSetting::FromChipGetScanMode),
                                    VtableSlot(&IChipSetting::SetGrayLevel),
                                    VtableSlot(&IChipSetting::CalRefreshFreqForAccurate)};
    // The list is written in declaration order, so each function's index must equal its slot. The
    // checks after it pick single points further along: one function added near the front moves
    // all of them by one, and the first check that fails shows roughly where the change was made.
    for (std::size_t i = 0; i < chip.size(); ++i) EXPECT_EQ(chip[i], static_cast<long>(i)) << i;
    EXPECT_EQ(VtableSlot(&IChipSetting::GetChipCustom), 14);
    EXPECT_EQ(VtableSlot(&IChipSetting::ResetChipControl), 26);
    EXPECT_EQ(VtableSlot(&IChipSetting::SetDefaultCurrent), 44);
    EXPECT_EQ(VtableSlot(&IChipSetting::FromChipCalGamaTable), 51);
    EXPECT_EQ(VtableSlot(&IChipSetting::SetModified), 55);
    EXPECT_EQ(VtableSlot(&IChipSetting::GetChipTypeName), 83);
    EXPECT_EQ(VtableSlot(&IChipSetting::GetXM11202GRegData), 109);
    EXPECT_EQ(VtableSlot(&IChipSetting::HR_SetMinOE), 114);

    // The class's own table: the IModify entries and the destructor pair,
    // then its own operations from slot 4 in their fixed order.
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::SetNeedSendParam), 4);
    // The same function has a different number depending on the class that names it:
    // GetMoudleWidth is slot 0 in IMoudleInfo but 5 here, and HR_SetMinOE is 114 in IChipSetting
    // but 119 here. Changing a declaration in an interface and changing one in this class are
    // therefore separate breaks, and both tables need checking.
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::GetMoudleWidth), 5);
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::GetSplitSegment), 8);
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::GetChipTypeEx), 9);
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::IsShowRcvLights), 23);
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::FromChipGetSckFrequency), 33);
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::GetCurrentByPercent), 67);
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::GetRcvtCloseTimeBySpecialMethod), 87);
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::GetHX6158BKTime), 90);
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::HR_SetMinOE), 119);
    EXPECT_EQ(VtableSlot(&CHWParamRcvGeneral::ResetDecodingChipPara), 142);
}
#endif

// ---- basic record -------------------------------------------------------

// Reads "offset: hex bytes" lines; every byte not listed is 0.
std::vector<uint8_t> LoadRecordFixture(const std::string& path, std::size_t size) {
    // Starting from zeros lets the fixture list the non-zero stretches alone. The size comes from
    // the caller and is a hard limit for the offsets in the file.
    std::vector<uint8_t> out(size, 0);
    std::istringstream in(fenxtest::ReadFile(path));
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and those with # in the first column are skipped. Any other line has to have
        // a number and a colon, since stoul throws when it finds no digits.
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        // The offset is decimal while the bytes after the colon are hexadecimal, so "58: 85 0A"
        // puts 0x85 at 58 and 0x0A at 59. The offset moves on with each byte written, so one line
        // can cover a run of any length.
        std::size_t offset = std::stoul(line.substr(0, colon));
        // Splitting on white space ends the loop at the end of the line. The bytes are stored with
        // at(), so a run that goes past the record throws and fails the test instead of writing
        // beyond the vector.
        std::istringstream bytes(line.substr(colon + 1));
        std::string b;
        while (bytes >> b) out.at(offset++) = static_cast<uint8_t>(std::stoul(b, nullptr, 16));
    }
    return out;
}

TEST(RcvBasicRecord, DefaultConfigurationMatchesHandWorkedBytes) {
    // Nothing is set on the configuration, so the bytes depend purely on the constructor's
    // defaults and on FillBasicRecord. A deliberate change to a default that is stored in the
    // record needs the matching byte changed in the fixture as well.
    CHWParamRcvGeneral p;
    SRcvParamBasic rec;
    p.FillBasicRecord(rec);
    const std::vector<uint8_t> expected =
        LoadRecordFixture(FixtureDir() + "basic_record_default.txt", 768);
    // All 768 bytes are compared one by one, including those the fixture leaves at 0, so a field
    // written to a wrong place shows up twice: once where it is missing and once where it landed.
    for (std::size_t i = 0; i < 768; ++i) EXPECT_EQ(rec.data[i], expected[i]) << "offset " << i;
}

// Split segments: 4 with bit 2, 1 without bit 0, else the count in bits
// 3-7 or 2 for a count of 0.
TEST(RcvModelAccess, SplitSegmentFromTheFlags) {
    // The rows fix the order of the tests. Bit 2 comes first, since 0x04 gives 4 even without bit
    // 0. Then bit 0 has to be set: 0x28 carries a count of 5 but still gives 1. 0x29 is the same
    // count with bit 0, 0x29 >> 3 = 5, and 0x01 has a count of 0 and so gives 2.
    const int cases[][2] = {{0x00, 1}, {0x04, 4}, {0x05, 4}, {0x01, 2}, {0x29, 5}, {0x28, 1}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral p;
        p.m_splitFlags = uint8_t(c[0]);
        EXPECT_EQ(p.GetSplitSegment(), c[1]) << c[0];
    }
}

// The record's own initial values, for the bytes a load leaves unread.
TEST(RcvBasicRecord, InitialValuesOfTheRecord) {
    // No configuration is involved here: the record is checked as its own constructor leaves it.
    SRcvParamBasic rec;
    // Each row is a start offset and the run of bytes expected from there. Numbers are
    // little-endian: 1000 is 0x03E8 and is stored as E8 03, and 60.0f is 0x42700000, stored as 00
    // 00 70 42. Offsets between the runs are not checked by this test.
    const std::vector<std::pair<std::size_t, std::vector<uint8_t>>> cases = {
        {0, {0x00, 0x03, 0x0A, 0x01, 32, 32, 1, 0}},
        {12, {2, 0}},
        {32, {0xCD, 0xCC, 0x0C, 0x40}},  // 2.2f
        {36, {8, 8, 0, 12, 1, 0}},
        {47, {0, 1, 2, 3, 1, 50, 20, 43, 43, 43, 43}},
        {87, {0x00, 0x00, 0x70, 0x42}},
        {126, {16, 17}},
        {173, {63}},
        {178, {0x00, 0x00, 0x00, 0x41}},  // 8.0f
        {220, {0x00, 0x00, 0x80, 0x3F}},
        {247, {100}},
        {280, {0, 1}},
        {375, {95}},
        {380, {16}},
        {383, {0xE8, 0x03, 0, 0}},
        {390, {25, 0, 125, 0, 125, 0, 62, 0, 64}},
        {400, {0xE8, 0x03, 0, 0, 16}},
        {408, {0xE8, 0x03, 0, 0, 64}},
        {414, {64}},
        {477, {127}},
        {512, {0xE8, 0x03, 0, 0, 0x00, 0x01}},
        {586, {20, 0, 20}},
        {603, {0x13, 0x27, 0x3A, 0x00, 0x00, 0x88, 0x10, 0x98}},
        {621, {1, 0, 0, 1, 1, 0}},
    };
    for (const auto& c : cases)
        for (std::size_t i = 0; i < c.second.size(); ++i)
            EXPECT_EQ(rec.data[c.first + i], c.second[i]) << "offset " << c.first + i;
}

TEST(RcvBasicRecord, FieldsLandAtTheirOffsets) {
    // A case changes a default configuration through set, and the bytes wanted are those from
    // offset onwards. One field that is stored in two places needs two cases, as with the chip
    // type, whose low byte is at 58 and high byte at 520.
    struct SCase {
        const char* what;
        std::function<void(CHWParamRcvGeneral&)> set;
        std::size_t offset;
        std::vector<uint8_t> bytes;
    };
    // The word at 28 is easiest to read as four little-endian bytes. Bit 20 is set by default,
    // which is the 0x10 in the third byte of most rows; bit 23 adds 0x80 and makes it 0x90, bit 19
    // adds 0x08 and makes it 0x18, and bit 31 is 0x80 in the fourth byte. The module sizes have
    // one byte each, which cannot hold 256, so both 256 and 0 are stored as 255.
    const std::vector<SCase> cases = {
        {"chip type low/high at 58 and 520",
         [](CHWParamRcvGeneral& c) { c.m_chipType = 0x0185; },
         58,
         {0x85}},
        {"chip type high", [](CHWParamRcvGeneral& c) { c.m_chipType = 0x0185; }, 520, {0x01}},
        {"chip type ex low", [](CHWParamRcvGeneral& c) { c.m_chipTypeEx = 0x0203; }, 237, {0x03}},
        {"chip type ex high", [](CHWParamRcvGeneral& c) { c.m_chipTypeEx = 0x0203; }, 521, {0x02}},
        {"module width 256 stores 255",
         [](CHWParamRcvGeneral& c) { c.m_moduleWidth = 256; },
         4,
         {255}},
        {"module height 0 stores 255",
         [](CHWParamRcvGeneral& c) { c.m_moduleHeight = 0; },
         5,
         {255}},
        {"void points in the head copy",
         [](CHWParamRcvGeneral& c) { c.m_voidPointCount = 0x0102; },
         7,
         {0x02, 0x01}},
        {"show-rcv-lights off sets bit 23",
         [](CHWParamRcvGeneral& c) { c.m_bShowRcvLights = false; },
         28,
         {0, 0, 0x90, 0}},
        {"switch 19 at 0 sets bit 19 and byte 234 bit 1",
         [](CHWParamRcvGeneral& c) { c.m_basicSwitch19 = 0; },
         28,
         {0, 0, 0x18, 0}},
        {"byte 234 bit 1", [](CHWParamRcvGeneral& c) { c.m_basicSwitch19 = 0; }, 234, {0x02}},
        {"12-bit video is bit 31",
         [](CHWParamRcvGeneral& c) { c.m_videoDepthCode = 4; },
         28,
         {0, 0, 0x10, 0x80}},
        {"colour sources 4,1,2,3",
         [](CHWParamRcvGeneral& c) { c.SetColorSource(1, 2, 3, 0); },
         47,
         {3, 0, 1, 2}},
        {"line direction", [](CHWParamRcvGeneral& c) { c.m_lineDir = 3; }, 64, {3}},
        {"max width and height",
         [](CHWParamRcvGeneral& c) {
             // All the digits differ, so the expected bytes 23 01 56 04 would expose swapped bytes
             // as well as width and height in the wrong order.
             c.m_maxWidth = 0x0123;
             c.m_maxHeight = 0x0456;
         },
         196,
         {0x23, 0x01, 0x56, 0x04}},
        {"chip custom block",
         [](CHWParamRcvGeneral& c) { c.m_chipCustom[15] = 0xEE; },
         125,
         {0xEE}},
        {"chip control block",
         [](CHWParamRcvGeneral& c) { c.m_chipControl[19] = 0xDD; },
         219,
         {0xDD}},
        {"ls9736 custom ex block",
         [](CHWParamRcvGeneral& c) { c.m_ls9736CustomEx[63] = 0xCC; },
         585,
         {0xCC}},
        {"rgb select is a flag", [](CHWParamRcvGeneral& c) { c.m_rgbSelValue = 9; }, 253, {1}},
        {"decoder variant: selector 13 gives 8",
         [](CHWParamRcvGeneral& c) {
             // Selectors are numbered from one, so index 12 is selector 13 and index 6 is selector
             // 7. The byte holds a single code and not a mask: with two selectors on, selector 13
             // wins and the result is 8, with no trace of the other.
             c.m_decoderSel[12] = true;
             c.m_decoderSel[6] = true;
         },
         255,
         {8}},
        {"decoder variant: selector 6 alone gives 1",
         [](CHWParamRcvGeneral& c) { c.m_decoderSel[5] = true; },
         255,
         {1}},
        {"gamma method 2 and ICND2019 in the second flag word",
         [](CHWParamRcvGeneral& c) {
             // The 0x09 is bits 0 and 3, one for each of the two settings. The decoder kind 0x18
             // is set together with the flag because the word takes decoder flags from that kind;
             // the VOD5958 case further down leaves the kind at its default and gets 0.
             c.m_gammaCalcMethod = 2;
             c.m_decodingChip = 0x18;
             c.m_bIsICND2019 = true;
         },
         479,
         {0x09, 0, 0, 0}},
        {"default max and start gamma share a word",
         [](CHWParamRcvGeneral& c) {
             // The maximum takes the low 24 bits and the start value the top 8, so the word is
             // 0x7F123456, stored as 56 34 12 7F. A maximum above 0xFFFFFF would not fit beside
             // the start value.
             c.m_showDefaultMaxGamma[1] = 0x123456;
             c.m_showDefaultStartGamma[1] = 0x7F;
         },
         489,
         {0x56, 0x34, 0x12, 0x7F}},
        {"10-bit video takes the 10-bit HDR peak and shift",
         [](CHWParamRcvGeneral& c) {
             // Depth code 2 stands for 10-bit video and 4 for 12-bit. The peak at 383 follows the
             // active depth, so the value from m_hdrParam10 appears there in place of the default
             // 1000. The next case looks at the shift, which lies at 398.
             c.m_videoDepthCode = 2;
             c.m_hdrParam10.peak = 0x0102;
             c.m_hdrParam10.shift = 0x21;
         },
         383,
         {0x02, 0x01, 0, 0}},
        {"10-bit HDR shift",
         [](CHWParamRcvGeneral& c) {
             c.m_videoDepthCode = 2;
             c.m_hdrParam10.shift = 0x21;
         },
         398,
         {0x21}},
        {"shift time", [](CHWParamRcvGeneral& c) { c.m_shiftTime = 7; }, 586, {7}},
        // Flag word: bit 20 is set by default (not shown when sending).
        {"flag word bit 1",
         [](CHWParamRcvGeneral& c) { c.m_basicSwitch1 = true; },
         28,
         {0x02, 0, 0x10, 0}},
        {"calibration entry 1 is bit 4",
         [](CHWParamRcvGeneral& c) { c.m_bCalibrationEnabled[1] = true; },
         28,
         {0x10, 0, 0x10, 0}},
        {"custom scan table is bit 12",
         [](CHWParamRcvGeneral& c) { c.m_bCustomScanTable = true; },
         28,
         {0, 0x10, 0x10, 0}},
        {"10-bit per-colour table: bits 13, 18 and 26",
         [](CHWParamRcvGeneral& c) {
             // Three things meet in this row. Bit 18 comes from the 10-bit video itself, bit 26
             // belongs to the 10-bit table, and bit 13 says that the table of the active depth is
             // per colour. The third byte is 0x14 because bit 20 is still on by default.
             c.m_videoDepthCode = 2;
             c.m_bSeparate10 = true;
         },
         28,
         {0, 0x20, 0x14, 0x04}},
        {"8-bit per-colour table with 10-bit video: bit 24 only",
         [](CHWParamRcvGeneral& c) {
             // The counterpart of the case above: the 8-bit table sets its own bit 24, but since
             // the video is 10-bit it is not the active table and bit 13 stays clear. Bit 18 is
             // still there for the video depth.
             c.m_videoDepthCode = 2;
             c.m_bSeparate8 = true;
         },
         28,
         {0, 0, 0x14, 0x01}},
        {"shown when sending clears bit 20",
         [](CHWParamRcvGeneral& c) { c.m_bShowWhenSendCmd = true; },
         28,
         {0, 0, 0, 0}},
        {"10-bit HDR flag A: bits 25 and 29",
         [](CHWParamRcvGeneral& c) {
             // The flag is written twice, once for its own depth and once for the active one,
             // which gives 0x02 + 0x20 = 0x22 in the fourth byte. The 0x14 before it is the
             // default bit 20 with bit 18 for 10-bit video.
             c.m_videoDepthCode = 2;
             c.m_hdrParam10.flagA = 1;
         },
         28,
         {0, 0, 0x14, 0x22}},
        {"custom void lines are bit 30",
         [](CHWParamRcvGeneral& c) { c.m_bCustomVoidLine = true; },
         28,
         {0, 0, 0x10, 0x40}},
        {"8-bit table edited with 12-bit video: no active-depth bit",
         [](CHWParamRcvGeneral& c) {
             // Byte 85 has a bit for each table and bit 0 for the active depth. The edited 8-bit
             // table is bit 1; with 12-bit video it is not the table in use, so bit 0 stays clear
             // and the byte is 0x02.
             c.m_videoDepthCode = 4;
             c.m_bUseEdited8 = true;
         },
         85,
         {0x02}},
        {"10-bit table edited with 10-bit video",
         [](CHWParamRcvGeneral& c) {
             // Here the edited table is also the active one: bit 2 for the 10-bit table and bit 0
             // for the active depth make 0x05.
             c.m_videoDepthCode = 2;
             c.m_bUseEdited10 = true;
         },
         85,
         {0x05}},
        {"frame rate 0 is stored as 60.0f",
         [](CHWParamRcvGeneral& c) { c.m_frameRate = 0.0f; },
         87,
         {0x00, 0x00, 0x70, 0x42}},
        {"decoder variant: selector 12 alone gives 6",
         [](CHWParamRcvGeneral& c) { c.m_decoderSel[11] = true; },
         255,
         {6}},
        {"decoder variant: selector 11 before 12 gives 7",
         [](CHWParamRcvGeneral& c) {
             // Selector 11 gives 7 and selector 12 alone gives 6, so with both on the lower number
             // wins. The order of the tests is therefore not simply from the highest selector
             // down, and reordering them changes the stored code.
             c.m_decoderSel[10] = true;
             c.m_decoderSel[11] = true;
         },
         255,
         {7}},
        {"void-line flag with bit 7",
         [](CHWParamRcvGeneral& c) { c.m_voidLineFlag = 1; },
         250,
         {0x81}},
        {"byte 234: H in bits 2-4, G in bits 5-7",
         [](CHWParamRcvGeneral& c) {
             // The fields are shifted into place side by side: 5 << 5 = 0xA0 and 2 << 2 = 0x08,
             // together 0xA8. Three bits are available for each, so values above 7 do not fit. Bit
             // 1 of the same byte belongs to m_basicSwitch19 and is set when that switch is 0.
             c.m_basicByteG = 5;
             c.m_basicByteH = 2;
         },
         234,
         {0xA8}},
        {"HDR switch is bit 1 of 382",
         [](CHWParamRcvGeneral& c) { c.m_hdrSwitch = 1; },
         382,
         {0x02}},
        {"HLG 12-bit edited takes bits 6 and 7",
         [](CHWParamRcvGeneral& c) { c.m_bHlgEdited12 = true; },
         388,
         {0xC0}},
        {"10-bit HDR per-colour with 10-bit video",
         [](CHWParamRcvGeneral& c) {
             // Follows the pattern of byte 85: bit 2 for the 10-bit table and bit 0 because 10-bit
             // is the active depth.
             c.m_videoDepthCode = 2;
             c.m_bHdrSeparate10 = true;
         },
         389,
         {0x05}},
        {"10-bit HDR flag C adds 4",
         [](CHWParamRcvGeneral& c) { c.m_hdrParam10.flagC = 1; },
         399,
         {0x04}},
        {"image byte 4 shifted beside the 6618 multi flag",
         [](CHWParamRcvGeneral& c) { c.m_imageByte4 = 1; },
         413,
         {0x02}},
        {"second flag word: gamma method 1 is bit 4, custom remap bit 12",
         [](CHWParamRcvGeneral& c) {
             // Gamma method 1 is 0x10 in the first byte. Bit 12 is 0x1000 in the whole word, which
             // is why the second 0x10 appears one byte later.
             c.m_gammaCalcMethod = 1;
             c.m_chipFlag2 = 1;
         },
         479,
         {0x10, 0x10, 0, 0}},
        {"second flag word: VOD5958 only with decoder kind 0x18",
         [](CHWParamRcvGeneral& c) { c.m_bIsVOD5958 = true; },
         479,
         {0, 0, 0, 0}},
        {"second flag word: chip 116 without the locked refresh bit",
         [](CHWParamRcvGeneral& c) {
             // This case and the next differ only in m_lockRefresh. The value 2 is non-zero but
             // has bit 0 clear, so the flag stays off; 1 turns on bit 10, seen as 0x04 in the
             // second byte. Testing the member for non-zero instead of testing its bit would fail
             // here.
             c.m_chipType = 116;
             c.m_lockRefresh = 2;
         },
         479,
         {0, 0, 0, 0}},
        {"second flag word: chip 116 with the locked refresh bit",
         [](CHWParamRcvGeneral& c) {
             c.m_chipType = 116;
             c.m_lockRefresh = 1;
         },
         479,
         {0, 0x04, 0, 0}},
        {"image byte 2", [](CHWParamRcvGeneral& c) { c.m_imageByte2 = 0x5C; }, 497, {0x5C}},
        {"GCLK ratio flag as a word",
         [](CHWParamRcvGeneral& c) { c.m_bGclkRatio = true; },
         502,
         {1, 0, 0, 0}},
        {"tone mapping", [](CHWParamRcvGeneral& c) { c.m_toneMapping = 3; }, 518, {3}},
        {"module void count and side flags in the head copy",
         [](CHWParamRcvGeneral& c) {
             // The head copy fills offsets 4 to 11: width, height, one byte, two bytes of void
             // points, this void count at 9 and the side flags at 10 and 11, low byte first.
             c.m_moduleVoidCount = 3;
             c.m_moduleSideFlags = 0x0201;
         },
         9,
         {3, 0x01, 0x02}},
        {"close times from their getters",
         [](CHWParamRcvGeneral& c) {
             // Four 16-bit values lie in a row from 390. The first and last are changed and the
             // middle two must keep their default of 125, so a shift by one entry would show. The
             // end time 0x0102 needs both of its bytes.
             c.SetCloseTimeEnable4051(40);
             c.SetCloseTimeEnd(0x0102);
         },
         390,
         {40, 0, 125, 0, 125, 0, 0x02, 0x01}},
        // Chip 276 scans with a double buffer while bit 2 of its third
        // register byte is clear: the high nibble stays, unless the low
        // nibble is 0.
        {"double-buffer scan keeps the high nibble",
         [](CHWParamRcvGeneral& c) {
             // Assigning m_chipType does not run ResetIS, so the register bytes are still those
             // from construction. The low nibble here is 2, and the whole byte is stored
             // unchanged.
             c.m_chipType = 276;
             c.m_scanMethod = 0x32;
         },
         65,
         {0x32}},
        {"double-buffer scan with low nibble 0 keeps the low nibble only",
         [](CHWParamRcvGeneral& c) {
             // The same chip, but 0x30 & 0x0F is 0, so the 3 in the high nibble is dropped.
             c.m_chipType = 276;
             c.m_scanMethod = 0x30;
         },
         65,
         {0x00}},
        {"normal scan method written for a chip that has it (10)",
         [](CHWParamRcvGeneral& c) {
             // The flag is stored for a chip that has this method. The next case sets the same
             // flag with the default chip and expects 0, so a setting left over from another chip
             // does not reach the record.
             c.m_chipType = 10;
             c.m_bNormalScanMethod = true;
         },
         379,
         {1}},
        {"normal scan method not written for the default chip",
         [](CHWParamRcvGeneral& c) { c.m_bNormalScanMethod = true; },
         379,
         {0}},
    };
    for (const SCase& c : cases) {
        // Configuration and record are both new for each case, so a row sees the defaults plus its
        // own change and the rows can be reordered freely. The change has to come before
        // FillBasicRecord, which takes the values as they are at that moment.
        CHWParamRcvGeneral p;
        c.set(p);
        SRcvParamBasic rec;
        p.FillBasicRecord(rec);
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            EXPECT_EQ(rec.data[c.offset + i], c.bytes[i]) << c.what << " at " << c.offset + i;
    }
}

}  // namespace
