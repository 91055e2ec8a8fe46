#include "HWParamRcvGeneral.h"

#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <new>
#include <map>
#include <set>
#include <vector>

#include <zlib.h>

#include "ChipCurrentCalculator.h"
#include "ChipLibFrame.h"
#include "ChipParamCalculator.h"
#include "AXS6018Lib.h"
#include "ChipTypeClassify.h"
#include "MultiOneModuleTypeInfo.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "RcvParamPacks.h"
#include "ScanCalculator.h"
#include "SendAndSaveRcvParam.h"
#include "ScanCalculatorEx.h"
#include "ScanCalculatorEx_5124.h"
#include "GammaTableCalculator.h"
#include "OneRefreshTimeCalculator.h"
#include "LEDSysConfigDir.h"
#include "SM16389ChipCustomPlus.h"
#include "SM16509ChipCustomPlus.h"
#include "ICN2055Custom.h"
#include "XmSerialChipData.h"
#include "RCVMultiModuleDataManager.h"
#include "ImageCrc32.h"
#include "ShapeModuleManager.h"

namespace {

// Process-wide chip-type table; InitChipName may rename entries while the
// engine is set up.
SChipTypeName g_clipTypeNameTable[CHWParamRcvGeneral::kChipTypeCount] = {
    {0, L"Conventional chip"},
    {1, L"Conventional serial(RGB)"},
    {2, L"Conventional serial(R8G8B8)"},
    {3, L"Conventional serial(R16G16B16)"},
    {9, L"SUM2017"},
    {85, L"SUM2017T"},
    {177, L"SUM2017TD"},
    {12, L"SUM2019"},
    {163, L"SUM2117"},
    {14, L"Single & Double Color"},
    {15, L"Auto Test"},
    {240, L"Intelligent Setting"},
    {44, L"MBI5030"},
    {8, L"MBI5034"},
    {16, L"MBI5041/5042"},
    {46, L"MBI5041B/5045"},
    {82, L"MBI5043"},
    {83, L"MBI5049"},
    {17, L"MBI5050"},
    {18, L"MBI5051"},
    {65, L"MBI5051B"},
    {27, L"MBI5052"},
    {28, L"MBI5053"},
    {31, L"MBI5040"},
    {52, L"MBI5151"},
    {42, L"MBI5152"},
    {47, L"MBI5153"},
    {258, L"MBI5155"},
    {6, L"MBI5124"},
    {13, L"MBI5124N"},
    {164, L"MBI5125"},
    {165, L"MBI5125N"},
    {4, L"MBI5166"},
    {208, L"MBI5251"},
    {212, L"MBI5252"},
    {233, L"MBI5252B"},
    {200, L"MBI5253"},
    {234, L"MBI5253B"},
    {218, L"MBI5254"},
    {228, L"MBI5264"},
    {5, L"MBI5266"},
    {121, L"MBI5268"},
    {131, L"MBI5353"},
    {197, L"MBI5353B"},
    {223, L"MBI5353C/5354"},
    {199, L"MBI5359"},
    {224, L"MBI5754"},
    {210, L"MBI5759"},
    {205, L"MBI5850"},
    {273, L"MBI5850B"},
    {39, L"MBI6023"},
    {40, L"MBI6024"},
    {41, L"MBI6030"},
    {124, L"MBI6328"},
    {81, L"MBIA043"},
    {78, L"ICN2038"},
    {162, L"ICN2038S"},
    {168, L"ICN2038SN"},
    {174, L"ICN2045"},
    {175, L"ICN2045N"},
    {133, L"ICN2053"},
    {193, L"ICN2055"},
    {194, L"ICN2065"},
    {74, L"ICN2069"},
    {214, L"ICN2076"},
    {201, L"ICN2200"},
    {181, L"ICND2046"},
    {185, L"ICND2047"},
    {192, L"ICND2100"},
    {204, L"ICND2112"},
    {246, L"ICND2150"},
    {241, L"ICND2153"},
    {207, L"ICND2163"},
    {249, L"ICND2210"},
    {22, L"SCL8032"},
    {21, L"SCL8060A2"},
    {23, L"SCL8060A7"},
    {59, L"SCL8061A3"},
    {26, L"SCL8080"},
    {58, L"SCL8080A2"},
    {53, L"SCL8080A3"},
    {61, L"SCL8080B2"},
    {219, L"SCL8080B3S"},
    {220, L"SCL8080B6S"},
    {215, L"SCL8081"},
    {260, L"SCL8081B"},
    {190, L"LS9806"},
    {96, L"LS9901"},
    {97, L"LS9903"},
    {98, L"LS9904"},
    {154, L"LS9917"},
    {149, L"LS9918"},
    {153, L"LS9919"},
    {155, L"LS9920"},
    {156, L"LS9926"},
    {159, L"LS9928"},
    {150, L"LS9929"},
    {101, L"LS9929C"},
    {152, L"LS9930"},
    {100, L"LS9931"},
    {157, L"LS9935"},
    {158, L"LS9935B"},
    {99, L"LS9936"},
    {148, L"LS9960"},
    {151, L"LS9961"},
    {146, L"SC6616"},
    {147, L"SC6618"},
    {144, L"SC6660"},
    {160, L"SM16017"},
    {169, L"SM16017N"},
    {29, L"SM16136"},
    {138, L"SM16159"},
    {222, L"SM16169S"},
    {180, L"SM16188"},
    {161, L"SM16207"},
    {170, L"SM16207N"},
    {183, L"SM16218N"},
    {173, L"SM16227"},
    {171, L"SM16237S"},
    {172, L"SM16237N"},
    {178, L"SM16237DS"},
    {198, L"SM16259"},
    {221, L"SM16359"},
    {86, L"SM16369S"},
    {253, L"SM16380"},
    {118, L"SM16388"},
    {187, L"SM16389"},
    {272, L"SM16509/SM16389SF"},
    {264, L"SM16803"},
    {211, L"SM16813P/SCICT2023"},
    {80, L"SUM2028"},
    {30, L"SUM2030"},
    {55, L"SUM2031"},
    {43, L"SUM2032"},
    {45, L"SUM2032D131"},
    {242, L"SUM2032D141"},
    {129, L"SUM2033"},
    {135, L"SUM2035"},
    {130, L"SUM2130"},
    {132, L"SUM2131"},
    {136, L"SUM2135"},
    {186, L"FM6047"},
    {62, L"FM6124/6125"},
    {179, L"FM6126"},
    {184, L"FM6127"},
    {120, L"FM6128"},
    {259, L"FM6129"},
    {196, L"FM6153/6253"},
    {63, L"FM6182"},
    {244, L"FM6353"},
    {247, L"FM6356"},
    {235, L"FM6356B"},
    {250, L"FM6363"},
    {225, L"FM6555"},
    {248, L"FM6565/FM6569"},
    {262, L"FM6565CE"},
    {182, L"F6648"},
    {216, L"A5055"},
    {245, L"APE5054"},
    {263, L"AXS6018"},
    {92, L"C12020"},
    {265, L"CFD435A"},
    {261, L"CFD455A"},
    {119, L"CFD555A"},
    {276, L"CFD135A"},
    {238, L"CS2017"},
    {239, L"CS2017N"},
    {230, L"CS2033"},
    {206, L"CNS7153"},
    {226, L"CNS7253"},
    {266, L"CNS7263"},
    {188, L"D2618"},
    {117, L"D8027"},
    {32, L"DM413"},
    {95, L"DP5125"},
    {167, L"DP5220X"},
    {229, L"DP5525"},
    {87, L"DP3246"},
    {271, L"DP3246N"},
    {116, L"DP3263"},
    {88, L"DP3264"},
    {115, L"DP3265"},
    {123, L"GS8208"},
    {91, L"GW6803"},
    {122, L"GW6808"},
    {209, L"HBS1920/1923"},
    {213, L"HBS1510E"},
    {237, L"HX5031"},
    {217, L"HX8055"},
    {71, L"HX8864"},
    {34, L"LPD6803"},
    {51, L"LPD8806"},
    {189, L"MT1868"},
    {60, L"P9813"},
    {256, L"RT5965"},
    {257, L"RT5967"},
    {231, L"RT7920"},
    {70, L"SK9810"},
    {270, L"SK9813"},
    {90, L"TLC5929"},
    {137, L"TLC5946"},
    {79, L"TLC5971"},
    {232, L"TLC6983"},
    {35, L"TLS3001"},
    {68, L"TM1804"},
    {33, L"TM1812"},
    {69, L"TM1826"},
    {93, L"TM1905"},
    {142, L"TM1916"},
    {268, L"TM2908"},
    {94, L"TX1812"},
    {125, L"TX1816ZC"},
    {72, L"UCS1903"},
    {141, L"UCS1903B"},
    {73, L"UCS1912"},
    {143, L"UCS5603A"},
    {140, L"UCS8903"},
    {134, L"UCS9812"},
    {243, L"VOD5153AP"},
    {252, L"VOD5153GP"},
    {251, L"VOD5264GP"},
    {267, L"WDL3600A"},
    {76, L"WS2801"},
    {113, L"WS2812B"},
    {67, L"WS2813"},
    {66, L"WS2816"},
    {114, L"XM11202G"},
    {269, L"XM10480G"},
    {48, L"MY9221"},
    {50, L"MY9231"},
    {89, L"MY9235"},
    {19, L"MY9262"},
    {25, L"MY9266"},
    {57, L"MY9266B"},
    {20, L"MY9268"},
    {24, L"MY9269"},
    {49, L"MY9291"},
    {54, L"MY9366"},
    {139, L"MY9373"},
    {64, L"MY9376"},
    {203, L"MY9748"},
    {191, L"MY9758"},
    {11, L"MY9862"},
    {176, L"MY9866"},
    {10, L"MY9868"},
};

void PutU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void PutF32(uint8_t* p, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(p, v);
}

// Copies at most len bytes of text and always terminates when len > 0.
// Values computed from floats of a file can exceed an int; saturate instead
// of overflowing (NaN gives 0).
int SaturatedInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

uint32_t CopyName(const std::string& text, char* dst, int len) {
    if (!dst || len < 0) return 0xE0830000u;
    if (len == 0) return 0;
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(len) - 1);
    std::memcpy(dst, text.data(), n);
    dst[n] = '\0';
    return 0;
}

}  // namespace

// ======================================================================
// Construction, copying, destruction
// ======================================================================

CHWParamRcvGeneral::CHWParamRcvGeneral(IModify* owner, IRcvMaxSize* maxSize) {
    m_pModify = owner;
    m_pRcvMaxSize = maxSize;
    m_cabinetInfoBlock[0] = 0x24;  // block length 36, marker, block id 7
    m_cabinetInfoBlock[1] = 0x00;
    m_cabinetInfoBlock[2] = 0x0A;
    m_cabinetInfoBlock[3] = 0x07;
    std::memset(m_pRemapTail, 20, 3);
    m_pColorGain->gain[0] = m_pColorGain->gain[1] = m_pColorGain->gain[2] = 1.0f;
    m_icn2053BrightLevel = IsCNS7153Type() ? 255 : 100;
    try {
        Reset();
    } catch (...) {
        FreeOwned();
        throw;
    }
}

CHWParamRcvGeneral::CHWParamRcvGeneral(const CHWParamRcvGeneral& other)
    : CHWParamRcvGeneral(nullptr, nullptr) {
    *this = other;
}

CHWParamRcvGeneral& CHWParamRcvGeneral::operator=(const CHWParamRcvGeneral& other) {
    if (this == &other) return *this;
    const bool fresh = m_bChipLibFresh;
    static_cast<SRcvGeneralData&>(*this) = other;
    m_bChipLibFresh = fresh;
    if (m_pMultiModule && other.m_pMultiModule) m_pMultiModule->Copy(*other.m_pMultiModule);
    if (m_pMultiModule && m_pMultiModuleType && other.m_pMultiModuleType)
        m_pMultiModule->CopyMultiModuleTypeInfo(m_pMultiModuleType, other.m_pMultiModuleType);
    if (m_pShapeModule && other.m_pShapeModule) m_pShapeModule->Copy(*other.m_pShapeModule);
    // The bindings are not copied: each one the destination lacks is made empty.
    if (!m_pSC6660Lib) m_pSC6660Lib = new CSC6660Lib();
    if (!m_pSC6618Lib) m_pSC6618Lib = new CSC6618Lib();
    if (!m_pAXS6018Lib) m_pAXS6018Lib = new CAXS6018Lib();
    if (!m_pSC6618MultiLib) m_pSC6618MultiLib = new CSC6618MultiLib();
    return *this;
}

CHWParamRcvGeneral::~CHWParamRcvGeneral() {
    FreeOwned();
}

void CHWParamRcvGeneral::FreeModuleManagers() {
    delete m_pMultiModule;
    m_pMultiModule = nullptr;
    delete m_pMultiModuleType;
    m_pMultiModuleType = nullptr;
    delete m_pShapeModule;
    m_pShapeModule = nullptr;
}

void CHWParamRcvGeneral::FreeOwned() {
    delete m_pSC6660Lib;
    delete m_pSC6618Lib;
    delete m_pSC6618MultiLib;
    delete m_pAXS6018Lib;
    m_pSC6660Lib = nullptr;
    m_pSC6618Lib = nullptr;
    m_pSC6618MultiLib = nullptr;
    m_pAXS6018Lib = nullptr;
    FreeModuleManagers();
}

// ======================================================================
// Reset
// ======================================================================

void CHWParamRcvGeneral::RefreshModuleHeadCopy() {
    // u8 width and height (255 when the low byte is 0), scan-group flag,
    // u16 void points, u8 module void count, u16 side flags.
    const uint8_t w = static_cast<uint8_t>(m_moduleWidth);
    const uint8_t h = static_cast<uint8_t>(m_moduleHeight);
    m_moduleHeadCopy[0] = w ? w : 255;
    m_moduleHeadCopy[1] = h ? h : 255;
    m_moduleHeadCopy[2] = static_cast<uint8_t>(m_scanGroupFlag);
    PutU16(&m_moduleHeadCopy[3], m_voidPointCount);
    m_moduleHeadCopy[5] = static_cast<uint8_t>(m_moduleVoidCount);
    PutU16(&m_moduleHeadCopy[6], m_moduleSideFlags);
}

void CHWParamRcvGeneral::SetSerialClockIfDiffers(uint16_t c) {
    if (m_serialClock != c) {
        m_serialClock = c;
        m_serialClockHalf = c / 2;
        m_serialClockCopy = c;
    }
}

void CHWParamRcvGeneral::Reset() {
    m_paramVersion = 2;
    std::memset(m_headReserved, 0, sizeof(m_headReserved));
    m_moduleWidth = 32;
    m_moduleHeight = 32;
    m_scanGroupFlag = 1;
    m_voidPointCount = 0;
    m_moduleSideFlags = 0;
    m_moduleVoidCount = 0;
    RefreshModuleHeadCopy();
    m_basicValueC = 1;
    m_serialClock = 8;
    m_grayLevel = 12;
    m_lightInc = 1;
    m_extraBlank = 0;
    m_basicByteA = m_basicByteB = m_basicByteC = 255;
    m_gamma = 2.8f;
    m_basicSwitch15 = false;
    m_gclock = 20;
    m_redCurrent = m_greenCurrent = m_blueCurrent = m_virtualRedCurrent = 43;
    m_bCalibrationEnabled[0] = m_bCalibrationEnabled[1] = false;
    m_basicSwitch5 = false;
    m_refreshParam = 50;
    m_scanMethod = 2;
    m_outputMode = 0;
    m_decodingChip = 0;
    m_decodingChipOption2 = 0;
    m_basicSwitch11 = false;
    m_basicValueA = m_basicValueB = 0;

    // The scan count must hold its table value before SetScanMode copies it
    // into the scan-register count.
    m_scanMode = 32;
    SetScanMode(8);

    m_chipType = 0;
    m_basicWord1 = m_basicWord2 = 0;
    m_scanFlags = 0;
    m_lineDir = 0;
    m_hubType = 0;
    m_outputFlags = 0;
    m_basicByteD = 1;
    m_serialClockHalf = 0;
    m_serialClockCopy = 0;
    m_basicByteF = 0;
    m_decodingChipOption = 0;
    m_frameRate = 60.0f;
    m_groupWidth = m_groupHeight = 16;
    m_bCustomScanTable = false;
    m_bHighRefresh = false;
    m_frameRateScale = 1.0f;
    m_highRefreshStyle = 0;
    m_maxWidth = m_maxHeight = 64;
    m_basicSwitch14 = false;
    m_basicSwitch19 = 1;
    m_closeTimeSplit[0] = 0.25f;
    m_closeTimeSplit[1] = 0.25f;
    m_closeTimeSplit[2] = 0.5f;
    m_minOE = 40.0f;
    m_bShowWhenSendCmd = false;
    m_bShowRcvLights = true;
    m_chipTypeEx = 0;
    m_eepromByte = 0;
    const uint32_t a[4] = {128, 128, 128, 128};
    const uint32_t b[4] = {65535, 0, 0, 65535};
    const uint32_t c[4] = {0, 0, 65535, 0};
    std::memcpy(m_eepromParamA, a, sizeof(a));
    std::memcpy(m_eepromParamB, b, sizeof(b));
    std::memcpy(m_eepromParamC, c, sizeof(c));
    m_bCustomModulePos = false;
    std::memset(m_grayCompensation, 0, sizeof(m_grayCompensation));
    std::memset(m_customModulePos, 0, sizeof(m_customModulePos));
    m_customModulePosCount = 0;
    m_refreshMultipleNormal = 15;
    m_cabinetKind = 0;
    m_cabinetA = m_cabinetB = 1;

    FreeModuleManagers();
    m_pMultiModule = new CRCVMultiModuleDataManager();
    m_pMultiModuleType = new CMultiOneModuleTypeInfo();
    m_pShapeModule = new CShapeModuleManager();
    m_shapeTailA = m_shapeTailB = 0;
    m_shapeTailC = 0;

    ResetIS();
}

void CHWParamRcvGeneral::ResetIS() {
    m_colorSource[0] = 2;
    m_colorSource[1] = 1;
    m_colorSource[2] = 0;
    m_colorSource[3] = 3;
    m_scanStyle = 0;
    m_basicSwitch16 = false;
    m_basicFlags0 = 0;
    m_basicSwitch1 = false;
    m_refreshRate = 60.0f;
    m_basicByteA = m_basicByteB = m_basicByteC = 255;
    m_redCurrent = m_greenCurrent = m_blueCurrent = m_virtualRedCurrent = 43;
    m_dataSwapWord = 0;
    m_splitFlags = 0;
    m_bSpecialModule = false;
    m_specialModuleType = 0;
    m_basicSwitch7 = false;
    m_scanMode = 32;
    m_bHighRefresh = false;
    m_outputMode = 0;
    m_outputFlags = 0;
    m_bParamOverLoad = false;
    m_videoDepthCode = 0;
    m_gclkRatioMode = 0;
    m_independentPhase = 0;
    m_bGclkRatio = false;
    m_gclkRatioA = m_gclkRatioB = 0;
    m_pVoidLineData.Clear();
    std::memset(m_eepromBlockA, 0, sizeof(m_eepromBlockA));
    const uint8_t blockB[9] = {0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF};
    const uint8_t blockC[9] = {0, 0, 0, 0, 0, 0, 0x80, 0x80, 0x80};
    std::memcpy(m_eepromBlockB, blockB, 9);
    std::memcpy(m_eepromBlockC, blockC, 9);
    m_switchStatus = 0;
    for (int i = 0; i < 32 && i < m_scanMode; ++i) m_scanRegTable[i] = static_cast<uint8_t>(i);
    m_voidPointMode = 0;
    m_voidPointParam[0] = 7;
    m_voidPointParam[1] = 1;
    m_voidPointMap.Clear();
    m_scanGroupFlag = 1;
    m_voidPointCount = 0;
    m_moduleVoidCount = 0;
    RefreshModuleHeadCopy();
    m_serialType = 0;
    std::memset(m_grayCompensation, 0, sizeof(m_grayCompensation));
    for (int i = 0; i < 128; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 96; ++i) m_dataSwap[128 + i] = static_cast<uint8_t>(i);
    m_bCalibrationEnabled[0] = m_bCalibrationEnabled[1] = false;
    m_basicSwitch10 = false;
    m_gamma = 2.8f;

    CalGamaTable();

    if (IsPWMChip())
        SetSerialClockIfDiffers(15);
    else if (IsNormalChipInclueSerail())
        SetSerialClockIfDiffers(8);
    if (IsSerialChipEx() || (m_serialType & 0x01)) SetSerialClockIfDiffers(22);
    if (GetISSpecialParamSetType() == 1) SetSerialClockIfDiffers(10);

    if (IsPWMChip()) {
        SChipCustom custom = GetChipCustom();
        custom[0] = 0x80;
        custom[1] = 0x0F;
        SetChipCustom(custom);
    }

    m_basicByteE = 0;
    m_basicSwitch16 = false;
    m_bNormalScanMethod = false;
    m_refreshMultiple = 15;
    m_refreshMultipleNormal = 15;
    const int chip = static_cast<int16_t>(m_chipType);
    switch (chip) {
        case 10:
        case 11:
        case 162:
        case 163:
        case 176:
        case 177:
        case 179:
        case 182:
        case 183:
        case 184:
        case 188:
        case 192:
        case 259:
            m_refreshMultiple = 79;
            break;
        case 87:
        case 238:
            m_refreshMultiple = 15;
            break;
        default: {
            const int special = GetISSpecialParamSetType();
            if (special == 5 || special == 7)
                m_refreshMultiple = 15;
            else if (special == 6)
                m_refreshMultiple = 0;
            else
                m_refreshMultiple = IsFM6128Series() ? 47 : 15;
        }
    }

    ResetSeqAndGama();

    m_curGray = 0;
    m_bCustomScanTable = false;
    m_basicByteG = m_basicByteH = 0;
    m_scanFlags2 &= 0xE0;
    m_maxHeightWithVoid = static_cast<uint16_t>(m_maxHeight + m_pVoidLineData[2047]);
    m_maxWidthWithVoid = static_cast<uint16_t>(m_maxWidth + m_pVoidLineData[4095]);
    m_basicWord2 &= 0x00FF;
    m_bShowRcvLights = true;
    m_basicSwitch14 = false;
    m_basicSwitch19 = 1;
    m_startVoidLine = m_voidLine = m_voidLineSpacing = m_voidLineFlag = 0;
    ResetGammaTableModifiedFlag();
    m_hdrByte = 0;
    m_hdrParam12 = SHdrParam{1000, 256, 0, 1, 0};
    m_hdrParam10 = SHdrParam{1000, 64, 0, 1, 0};
    m_hdrParam8 = SHdrParam{1000, 16, 0, 1, 0};
    m_toneMapping = 0;
    m_hdrSwitch = 0;
    m_closeTimeEnable4051 = 25;
    m_closeTimeSwitch = 125;
    m_closeTimeDisable4051 = 125;
    m_closeTimeEnd = 62;
    m_bAdjustFrameRate = false;
    m_inputFrameRateIndex = 0;
    m_hx8864GammaReserve = 0;
    m_eepromByteD = 0;
    m_gammaCalcMethod = 0;
    m_bUsePS = false;
    std::memset(m_showDefaultMaxGamma, 0, sizeof(m_showDefaultMaxGamma));
    std::memset(m_showDefaultStartGamma, 0, sizeof(m_showDefaultStartGamma));
    const float floats[6] = {0.75f, 0.75f, 0.75f, 0.35f, 0.35f, 0.35f};
    std::memcpy(m_eepromFloats, floats, sizeof(floats));
    m_shiftTime = 20;
}

void CHWParamRcvGeneral::ResetSeqAndGama() {
    const int area = m_moduleWidth * m_moduleHeight;
    const int scan = m_scanMode ? m_scanMode : 1;
    const int c = area < scan ? 1 : area / scan;
    const int n = area < kPixelSequenceCount ? area : kPixelSequenceCount;
    for (int i = 0; i < n; ++i) {
        m_pixelSequence[i].scanLine = static_cast<uint8_t>(i / c);
        m_pixelSequence[i].pos = static_cast<uint16_t>(i % c);
    }
    m_icn2053BrightLevel = IsCNS7153Type() ? 255 : 100;
    m_imageByte2 = 0;
    ResetGammaCalcMethod();
    ResetShowDefaultMaxGamma();
    CalGamaTable();
}

void CHWParamRcvGeneral::ResetGammaTableModifiedFlag() {
    m_bUseEdited12 = m_bSeparate12 = m_bUseEdited10 = m_bSeparate10 = false;
    m_bUseEdited8 = m_bSeparate8 = false;
    m_bHdrEdited12 = m_bHdrSeparate12 = m_bHdrEdited10 = m_bHdrSeparate10 = false;
    m_bHdrEdited8 = m_bHdrSeparate8 = false;
    m_bHlgEdited12 = m_bHlgSeparate12 = m_bHlgEdited10 = m_bHlgSeparate10 = false;
    m_bHlgEdited8 = m_bHlgSeparate8 = false;
}

void CHWParamRcvGeneral::ResetGammaCalcMethod() {
    const bool own = IsSC6660SeriesChip() || IsSC6618SeriesChip() || IsSC6618MultiChip() ||
                     IsICN2053Series() || IsICN2055Series() || IsICND2112Type() ||
                     IsCNS7153Type() || IsHX8864Series() || IsICN2200Series() || IsAXS6018Series();
    if (m_gammaCalcMethod == 0)
        m_gammaCalcMethod = own ? 1 : 2;
    else if (m_gammaCalcMethod == 1 && !own)
        m_gammaCalcMethod = 2;
}

// ======================================================================
// Modification tracking and plain accessors
// ======================================================================

bool CHWParamRcvGeneral::IsModified() {
    return m_pModify ? m_pModify->IsModified() : m_bModified;
}

void CHWParamRcvGeneral::SetModified(bool modified) {
    if (m_pModify)
        m_pModify->SetModified(modified);
    else
        m_bModified = modified;
}

void CHWParamRcvGeneral::FromChipSetModified() {
    SetModified(true);
}

void CHWParamRcvGeneral::SetNeedSendParam(unsigned mask, bool set) {
    if (set)
        m_needSendParam |= mask;
    else
        m_needSendParam = 0;
}

void CHWParamRcvGeneral::FromChipSetNeedSendParam(unsigned mask, bool set) {
    SetNeedSendParam(mask, set);
}

uint16_t CHWParamRcvGeneral::GetMoudleWidth() {
    return m_moduleWidth;
}
uint16_t CHWParamRcvGeneral::GetMoudleHeight() {
    return m_moduleHeight;
}
uint32_t CHWParamRcvGeneral::GetMoudleLineDir() {
    return m_lineDir;
}

int CHWParamRcvGeneral::GetSplitSegment() {
    if (m_splitFlags & 0x04) return 4;
    if (!(m_splitFlags & 0x01)) return 1;
    const int count = m_splitFlags >> 3;
    return count == 0 ? 2 : count;
}

int CHWParamRcvGeneral::GetSplitStyle() {
    return (m_splitFlags >> 1) & 1;
}

uint16_t CHWParamRcvGeneral::GetChipTypeEx() {
    return m_chipTypeEx;
}
uint16_t CHWParamRcvGeneral::GetChipType() {
    return m_chipType;
}

bool CHWParamRcvGeneral::SetSerialClockFrequency(uint16_t code) {
    if (code == m_serialClock) return false;
    SetSerialClockIfDiffers(code);
    return true;
}

bool CHWParamRcvGeneral::FromChipSetSckFrequency(uint16_t code) {
    return SetSerialClockFrequency(code);
}

uint16_t CHWParamRcvGeneral::GetSerialClockFrequency() {
    CChipParamCalculator calc(this);
    return calc.GetSerialClockFrequency(m_serialClock);
}

uint16_t CHWParamRcvGeneral::FromChipGetSckFrequency() {
    return GetSerialClockFrequency();
}
uint8_t CHWParamRcvGeneral::FromChipGetScanMode() {
    return m_scanMode;
}

void CHWParamRcvGeneral::SetCurGray(int gray) {
    m_curGray = gray;
}
int CHWParamRcvGeneral::GetCurGray() {
    return m_curGray;
}
void CHWParamRcvGeneral::SetGClock(uint8_t gclock) {
    m_gclock = gclock;
}
bool CHWParamRcvGeneral::IsShowWhenSendCmd() {
    return m_bShowWhenSendCmd;
}
void CHWParamRcvGeneral::SetIsShowWhenSendCmd(bool show) {
    m_bShowWhenSendCmd = show;
}
bool CHWParamRcvGeneral::IsShowRcvLights() {
    return m_bShowRcvLights;
}
void CHWParamRcvGeneral::SetIsShowRcvLights(bool show) {
    m_bShowRcvLights = show;
}
uint8_t CHWParamRcvGeneral::GetStartVoidLine() {
    return m_startVoidLine;
}
void CHWParamRcvGeneral::SetStartVoidLine(uint8_t v) {
    m_startVoidLine = v;
}
uint8_t CHWParamRcvGeneral::GetVoidLine() {
    return m_voidLine;
}
void CHWParamRcvGeneral::SetVoidLine(uint8_t v) {
    m_voidLine = v;
}
uint8_t CHWParamRcvGeneral::GetVoidLineSpacing() {
    return m_voidLineSpacing;
}
void CHWParamRcvGeneral::SetVoidLineSpacing(uint8_t v) {
    m_voidLineSpacing = v;
}
uint8_t CHWParamRcvGeneral::GetVoidLineFlag() {
    return m_voidLineFlag & 1;
}
void CHWParamRcvGeneral::SetVoidLineFlag(uint8_t v) {
    m_voidLineFlag = v;
}

SChipCustom CHWParamRcvGeneral::GetChipCustom() {
    return m_chipCustom;
}
void CHWParamRcvGeneral::SetChipCustom(const SChipCustom& c) {
    m_chipCustom = c;
}
SChipCustomEX CHWParamRcvGeneral::GetChipCustomEX() {
    return m_chipCustomEx;
}
void CHWParamRcvGeneral::SetChipCustomEX(const SChipCustomEX& c) {
    m_chipCustomEx = c;
}
SChipCustomPlus CHWParamRcvGeneral::GetChipCustomPlus() {
    return m_chipCustomPlus;
}
void CHWParamRcvGeneral::SetChipCustomPlus(const SChipCustomPlus& c) {
    m_chipCustomPlus = c;
}
SChipGrobalConfig CHWParamRcvGeneral::GetChipGrobalConfig() {
    return m_chipGlobalConfig;
}
void CHWParamRcvGeneral::SetChipGrobalConfig(const SChipGrobalConfig& c) {
    m_chipGlobalConfig = c;
}
SChipCustom5th CHWParamRcvGeneral::GetChipCustom5th() {
    return m_chipCustom5th;
}
void CHWParamRcvGeneral::SetChipCustom5th(const SChipCustom5th& c) {
    m_chipCustom5th = c;
}
SChipControl CHWParamRcvGeneral::GetChipControl() {
    return m_chipControl;
}
void CHWParamRcvGeneral::SetChipControl(const SChipControl& c) {
    m_chipControl = c;
}

CXM11202GRegData CHWParamRcvGeneral::GetXM11202GRegData() {
    return *m_xm11202gRegData;
}

void CHWParamRcvGeneral::SetXM11202GRegData(const CXM11202GRegData& data) {
    if (&data != m_xm11202gRegData.get()) *m_xm11202gRegData = data;
}

uint8_t CHWParamRcvGeneral::GetVirtualRedCurrent() {
    if (m_virtualRedCurrent >= GetMinCurrent() && m_virtualRedCurrent <= GetMaxCurrent())
        return m_virtualRedCurrent;
    return GetDefaultCurrent();
}
void CHWParamRcvGeneral::SetVirtualRedCurrent(uint8_t code) {
    m_virtualRedCurrent = code;
}
uint8_t CHWParamRcvGeneral::GetSumChipCurrent() {
    return m_sumChipCurrent;
}
void CHWParamRcvGeneral::SetSumChipCurrent(uint8_t v) {
    m_sumChipCurrent = v;
}
uint8_t CHWParamRcvGeneral::GetLockRefresh() {
    return m_lockRefresh;
}
void CHWParamRcvGeneral::SetLockRefresh(uint8_t v) {
    m_lockRefresh = v;
}
void CHWParamRcvGeneral::SetAdjustFrameRate(bool adjust) {
    m_bAdjustFrameRate = adjust;
}
bool CHWParamRcvGeneral::GetIsAdjustFrameRate() {
    return m_bAdjustFrameRate;
}
uint8_t CHWParamRcvGeneral::GetAutoDataResetTime() {
    return m_autoDataResetTime;
}
void CHWParamRcvGeneral::SetAutoDataResetTime(uint8_t v) {
    m_autoDataResetTime = v;
}
uint16_t CHWParamRcvGeneral::GetCloseTimeEnable4051() {
    return m_closeTimeEnable4051;
}
void CHWParamRcvGeneral::SetCloseTimeEnable4051(uint16_t t) {
    m_closeTimeEnable4051 = t;
}
uint16_t CHWParamRcvGeneral::GetCloseTimeSwitch() {
    return m_closeTimeSwitch;
}
void CHWParamRcvGeneral::SetCloseTimeSwitch(uint16_t t) {
    m_closeTimeSwitch = t;
}
uint16_t CHWParamRcvGeneral::GetCloseTimeDisable4051() {
    return m_closeTimeDisable4051;
}
void CHWParamRcvGeneral::SetCloseTimeDisable4051(uint16_t t) {
    m_closeTimeDisable4051 = t;
}
uint16_t CHWParamRcvGeneral::GetCloseTimeEnd() {
    return m_closeTimeEnd;
}
void CHWParamRcvGeneral::SetCloseTimeEnd(uint16_t t) {
    m_closeTimeEnd = t;
}
void CHWParamRcvGeneral::SetIsIncreaseRefresh(bool v) {
    m_bIncreaseRefresh = v;
}
bool CHWParamRcvGeneral::GetIsIncreaseRefresh() {
    return m_bIncreaseRefresh;
}
void CHWParamRcvGeneral::SetInPutFrameRateIndex(uint8_t i) {
    m_inputFrameRateIndex = i;
}
uint8_t CHWParamRcvGeneral::GetInPutFrameRateIndex() {
    return m_inputFrameRateIndex;
}
uint8_t CHWParamRcvGeneral::GetAdjustBaseDACParam() {
    return m_adjustBaseDAC;
}
void CHWParamRcvGeneral::SetAdjustBaseDACParam(uint8_t v) {
    m_adjustBaseDAC = v;
}
uint8_t CHWParamRcvGeneral::GetAdjustPercentDACParam() {
    return m_adjustPercentDAC;
}
void CHWParamRcvGeneral::SetAdjustPercentDACParam(uint8_t v) {
    m_adjustPercentDAC = v;
}
CSC6660Lib* CHWParamRcvGeneral::GetSC6660Lib() {
    return m_pSC6660Lib;
}
CSC6618Lib* CHWParamRcvGeneral::GetSC6618Lib() {
    return m_pSC6618Lib;
}
CSC6618MultiLib* CHWParamRcvGeneral::GetSC6618MultiLib() {
    return m_pSC6618MultiLib;
}
CAXS6018Lib* CHWParamRcvGeneral::GetAXS6018Lib() {
    return m_pAXS6018Lib;
}
int CHWParamRcvGeneral::GetICN2053BrightLevel() {
    return static_cast<int>(m_icn2053BrightLevel);
}
void CHWParamRcvGeneral::SetICN2053BrightLevel(int level) {
    m_icn2053BrightLevel = static_cast<uint32_t>(level);
}
uint16_t CHWParamRcvGeneral::GetIHX8864GammaReserve() {
    return m_hx8864GammaReserve;
}
void CHWParamRcvGeneral::SetIHX8864GammaReserve(uint16_t v) {
    m_hx8864GammaReserve = v;
}
uint8_t CHWParamRcvGeneral::GetShiftTime() {
    return m_shiftTime;
}
void CHWParamRcvGeneral::SetShiftTime(uint8_t v) {
    m_shiftTime = v;
}
uint8_t CHWParamRcvGeneral::GetRgbSelValue() {
    return m_rgbSelValue;
}
void CHWParamRcvGeneral::SetRgbSelValue(uint8_t v) {
    m_rgbSelValue = v;
}
uint8_t CHWParamRcvGeneral::GetVideoSoureBit() {
    return m_videoDepthCode;
}
float CHWParamRcvGeneral::GetScanScaleRatio() {
    return m_scanScaleRatio;
}
void CHWParamRcvGeneral::SetScanScaleRatio(float r) {
    m_scanScaleRatio = r;
}
void CHWParamRcvGeneral::SetForHwTest(const SForHwTest& t) {
    m_forHwTest = t;
}
SForHwTest CHWParamRcvGeneral::GetForHwTest() {
    return m_forHwTest;
}
void CHWParamRcvGeneral::RestForHwTest() {
    m_forHwTest.Clear();
}
uint32_t CHWParamRcvGeneral::GetGammaWeight() {
    return m_gammaWeight;
}
uint8_t* CHWParamRcvGeneral::GetGamaTable() {
    return m_pGamma8;
}
SScanTable* CHWParamRcvGeneral::GetCustomScanTable() {
    return &m_customScanTable;
}
void CHWParamRcvGeneral::HR_SetMinOE(float minOE) {
    m_minOE = minOE;
}

bool CHWParamRcvGeneral::IsUseModifiedGamma8bit() {
    return m_bUseEdited8;
}
void CHWParamRcvGeneral::SetUseModifiedGamma8bit(bool v) {
    m_bUseEdited8 = v;
}
void CHWParamRcvGeneral::SetUseSeparateGamma8bit(bool v) {
    m_bSeparate8 = v;
}
bool CHWParamRcvGeneral::IsUseModifiedGamma10bit() {
    return m_bUseEdited10;
}
void CHWParamRcvGeneral::SetUseModifiedGamma10bit(bool v) {
    m_bUseEdited10 = v;
}
void CHWParamRcvGeneral::SetUseSeparateGamma10bit(bool v) {
    m_bSeparate10 = v;
}
bool CHWParamRcvGeneral::IsUseModifiedGamma12bit() {
    return m_bUseEdited12;
}
void CHWParamRcvGeneral::SetUseModifiedGamma12bit(bool v) {
    m_bUseEdited12 = v;
}
void CHWParamRcvGeneral::SetUseSeparateGamma12bit(bool v) {
    m_bSeparate12 = v;
}

uint16_t CHWParamRcvGeneral::GetMaxWidth() {
    return m_maxWidth;
}
uint16_t CHWParamRcvGeneral::GetMaxHeight() {
    return m_maxHeight;
}
void CHWParamRcvGeneral::SetMaxWidth(uint16_t w) {
    m_maxWidth = w;
}
void CHWParamRcvGeneral::SetMaxHeight(uint16_t h) {
    m_maxHeight = h;
}
void CHWParamRcvGeneral::SetLineDir(uint32_t dir) {
    m_lineDir = dir;
}
uint32_t CHWParamRcvGeneral::GetLineDir() {
    return m_lineDir;
}
void CHWParamRcvGeneral::SetHubType(uint32_t t) {
    m_hubType = t;
}
uint32_t CHWParamRcvGeneral::GetHubType() {
    return m_hubType;
}
uint16_t CHWParamRcvGeneral::GetVoidPointCount() {
    return m_voidPointCount;
}

static void SetBit(uint8_t& byte, int bit, bool on) {
    byte = static_cast<uint8_t>(on ? (byte | (1u << bit)) : (byte & ~(1u << bit)));
}

void CHWParamRcvGeneral::SetGammaMappingSwitchStatus(bool on) {
    SetBit(m_switchStatus, 0, on);
}
void CHWParamRcvGeneral::SetFCCLFineTuningSwitchStatus(bool on) {
    SetBit(m_switchStatus, 1, on);
}
void CHWParamRcvGeneral::SetCalibrationThresholdSwitchStatus(bool on) {
    SetBit(m_switchStatus, 2, on);
}
void CHWParamRcvGeneral::SetSeamCoeffThresholdSwitchStatus(bool on) {
    SetBit(m_switchStatus, 3, on);
}
int CHWParamRcvGeneral::GetGammaMappingSwitchStatus() {
    return m_switchStatus & 1;
}
int CHWParamRcvGeneral::GetFCCLFineTuningSwitchStatus() {
    return (m_switchStatus >> 1) & 1;
}
int CHWParamRcvGeneral::GetCalibrationThresholdSwitchStatus() {
    return (m_switchStatus >> 2) & 1;
}
int CHWParamRcvGeneral::GetSeamCoeffThresholdSwitchStatus() {
    return (m_switchStatus >> 3) & 1;
}

SPixelSequence* CHWParamRcvGeneral::GetPixelSequence(int i) {
    if (static_cast<unsigned>(i) >= static_cast<unsigned>(kPixelSequenceCount)) return nullptr;
    return &m_pixelSequence[i];
}

void CHWParamRcvGeneral::SetPixelSequence(int i, SPixelSequence* p) {
    if (!p || static_cast<unsigned>(i) >= static_cast<unsigned>(kPixelSequenceCount)) return;
    m_pixelSequence[i] = *p;
}

void CHWParamRcvGeneral::SetRcvsInCabinetPos(const uint8_t* positions) {
    if (!positions) return;
    const int n = m_rcvsInCabinetCols * m_rcvsInCabinetRows;
    if (n == 0) return;
    // The image keeps at most kRcvsInCabinetPosSize positions; more would
    // overrun the table.
    std::memcpy(m_rcvsInCabinetPos, positions,
                static_cast<std::size_t>(n < kRcvsInCabinetPosSize ? n : kRcvsInCabinetPosSize));
}

bool CHWParamRcvGeneral::IsSupport1FrameDelay() {
    return m_customID == 13 || m_customID == 25;
}
bool CHWParamRcvGeneral::IsSupport10bitVideo() {
    return true;
}
bool CHWParamRcvGeneral::IsSupportLargeLoad() {
    return GetRcvMaxHeight() > 1024 || GetRcvMaxWidth() > 1024;
}

uint8_t CHWParamRcvGeneral::GetSpMoudleSetting() {
    if (!m_bSpecialModule) return 0;
    return static_cast<uint8_t>(0x80 + (m_specialModuleType == 1 ? 1 : 0));
}

void CHWParamRcvGeneral::SetColorSource(int a, int b, int c, int d) {
    m_colorSource[1] = a;
    m_colorSource[2] = b;
    m_colorSource[3] = c;
    m_colorSource[0] = d;
}

uint8_t CHWParamRcvGeneral::GetColorSwap() {
    if (m_paramVersion == 0) return 198;
    auto part = [](int32_t v) { return (v >= 1 && v <= 3) ? static_cast<unsigned>(v) : 0u; };
    return static_cast<uint8_t>(part(m_colorSource[0]) | (part(m_colorSource[1]) << 2) |
                                (part(m_colorSource[2]) << 4) | (part(m_colorSource[3]) << 6));
}

// ======================================================================
// Chip-type table and names
// ======================================================================

int CHWParamRcvGeneral::GetChipTypeCount() {
    return kChipTypeCount;
}

SChipTypeName* CHWParamRcvGeneral::GetChipType(int index) {
    if (index < 0 || index >= kChipTypeCount) return nullptr;
    return &g_clipTypeNameTable[index];
}

int CHWParamRcvGeneral::FindClipType(int code) {
    for (int i = 0; i < kChipTypeCount; ++i)
        if (g_clipTypeNameTable[i].code == code) return i;
    return -1;
}

int CHWParamRcvGeneral::FindChipName(const wchar_t* name) {
    if (!name) return -1;
    for (int i = 0; i < kChipTypeCount; ++i)
        if (std::wcscmp(g_clipTypeNameTable[i].name, name) == 0) return i;
    return -1;
}

void CHWParamRcvGeneral::InitChipName(int index, const wchar_t* name) {
    if (index < 0 || index >= kChipTypeCount || !name) return;
    wchar_t* dst = g_clipTypeNameTable[index].name;
    std::wcsncpy(dst, name, 63);
    dst[63] = L'\0';
}

std::string CHWParamRcvGeneral::ws2s(const std::wstring& text) {
    // Converts under the user's locale for this thread only: worker threads
    // run at the same time, so the process-wide locale is left alone.
    locale_t loc = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    locale_t previous = static_cast<locale_t>(0);
    if (loc != static_cast<locale_t>(0)) previous = uselocale(loc);
    std::string out;
    std::mbstate_t state{};
    char buf[16];
    for (wchar_t wc : text) {
        const std::size_t n = std::wcrtomb(buf, wc, &state);
        if (n == static_cast<std::size_t>(-1)) {
            out.push_back('?');
            state = std::mbstate_t{};
        } else {
            out.append(buf, n);
        }
    }
    if (loc != static_cast<locale_t>(0)) {
        uselocale(previous);
        freelocale(loc);
    }
    return out;
}

std::wstring CHWParamRcvGeneral::GetChipTypeName() {
    const int code = m_chipTypeEx ? m_chipTypeEx : m_chipType;
    const int index = FindClipType(code);
    if (index < 0) return std::wstring();
    return std::wstring(g_clipTypeNameTable[index].name);
}

uint32_t CHWParamRcvGeneral::GetShowChipTypeName(char* dst, int len) {
    if (!dst || len < 0) return 0xE0830000u;
    return CopyName(ws2s(GetChipTypeName()), dst, len);
}

std::string CHWParamRcvGeneral::GetDecodingTypeName() {
    static const char* const kSelectorNames[16] = {"LS9739 yang",
                                                   "LS9739 yin",
                                                   "LS9736 yang",
                                                   "LS9737 yang",
                                                   "LS9735 yang",
                                                   "ICN2018 yang",
                                                   "LS9737 yin",
                                                   "LS9736 yin",
                                                   "ICN2013 yang",
                                                   "SM5266",
                                                   "",
                                                   "D7266",
                                                   "DP32019",
                                                   "DP32020",
                                                   "SM5368",
                                                   "HX6158H"};
    if (m_scanGroupFlag != 0) {
        if (m_bDecoder7258) return "7258";
        for (int i = 0; i < 16; ++i) {
            if (i == 10) continue;  // selector 11 has no name
            if (m_decoderSel[i]) return kSelectorNames[i];
        }
        return "138";
    }
    const uint8_t k = m_decodingChip & 0xF8;
    const bool plainIcn2018 = k == 0x18 && !m_bIsICND2019 && !m_bIsVOD5958;
    if ((m_decodingChipOption & 1) && k != 0x10 && !plainIcn2018 && !IsHasSL9739() &&
        IsNotHasOtherDecodingChip())
        return "595";
    if (k != 0x98 && (m_decodingChip & 0x04)) return "DM5953/5958";
    if (k == 0x08) return "SM5266";
    if (k == 0x10) return "ICN2013";
    if (plainIcn2018) return "ICN2018";
    if (k == 0x30) return "LS9737";
    if (k == 0x38) return "FM7261";
    if (IsHasSL9739()) return "LS9739";
    switch (k) {
        case 0xA0:
            return "TC6960";
        case 0xA8:
            return "MBI5988";
        case 0x50:
            return "MBI5981";
        case 0x58:
            return "DP32019";
        case 0x60:
            return "DP32020";
        case 0x68:
            return "SM5368";
        case 0x70:
            return "D7266";
        case 0x48:
            return "HX6158H";
        case 0x28:
            return "SM5366";
        case 0x18:
            if (m_bIsICND2019) return "ICND2019";
            if (m_bIsVOD5958) return "VOD5958";
            break;
        default:
            break;
    }
    return "no decoding";
}

uint32_t CHWParamRcvGeneral::GetShowDecodingTypeName(char* dst, int len) {
    if (!dst || len < 0) return 0xE0830000u;
    return CopyName(GetDecodingTypeName(), dst, len);
}

std::string CHWParamRcvGeneral::GetSupportChipNames(const uint8_t* codes, int count) {
    std::string result;
    if (!codes) return result;
    bool serialSeen = false;
    for (int i = 0; i < count; ++i) {
        const int c = codes[i];
        const int index = FindClipType(c);
        if (index < 0) continue;
        std::wstring name = g_clipTypeNameTable[index].name;
        // The conventional serial codes share one entry in the list.
        if (c >= 1 && c <= 3) {
            if (serialSeen) continue;
            serialSeen = true;
            for (const wchar_t* part : {L"(RGB)", L"(R8G8B8)", L"(R16G16B16)"}) {
                const std::size_t at = name.find(part);
                if (at != std::wstring::npos) name.erase(at, std::wcslen(part));
            }
        }
        if (i > 0) result += ",";
        result += ws2s(name);
    }
    return result;
}

uint16_t CHWParamRcvGeneral::GetChipNumber() {
    const int chip = static_cast<int16_t>(m_chipType);
    int n = 0;
    switch (chip) {
        case 54:
        case 120:
        case 202:
        case 227:
        case 263:
            n = 16;
            break;
        case 67:
        case 89:
        case 91:
        case 92:
        case 93:
        case 94:
        case 123:
        case 142:
        case 209:
        case 211:
        case 213:
        case 231:
        case 237:
        case 274:
            n = 3;
            break;
        case 192:
            n = 6;
            break;
        case 205:
        case 273:
            n = 4;
            break;
        default:
            break;
    }
    if (m_chipTypeEx == 82) n = 16;
    if (n == 0) return 0;
    const int len = GetCardScanLen();
    const int split = GetSplitSegment();
    if (chip == 205 || chip == 273) {
        const int v = len / split / n;
        return static_cast<uint16_t>(v >= 32 ? 31 : v);
    }
    const bool serial = (m_serialType & 1) || IsSerialChipEx();
    const int d = serial ? len / split * 3 : len / split;
    return static_cast<uint16_t>(d / n);
}

void CHWParamRcvGeneral::SetSerialType(int type) {
    switch (type) {
        case 0:
            m_serialType = 0;
            break;
        case 1:
            m_serialType = 0x11;
            break;
        case 2:
            m_serialType = 0x21;
            break;
        case 3:
            m_serialType = 0x31;
            break;
        default:
            m_serialType = static_cast<uint8_t>(type);
            break;
    }
}

uint8_t CHWParamRcvGeneral::GetSerialType() {
    return (m_serialType & 1) ? static_cast<uint8_t>(m_serialType >> 4) : 0;
}

// ======================================================================
// Row decoder
// ======================================================================

void CHWParamRcvGeneral::SetDecoderKind(bool on, uint8_t kind) {
    m_decodingChip = static_cast<uint8_t>((m_decodingChip & 0x07) | (on ? kind : 0));
}

void CHWParamRcvGeneral::SetIsSM5266Enabled(bool on) {
    SetDecoderKind(on, 0x08);
}

void CHWParamRcvGeneral::SetIsICN2013Enabled(bool on, int type, int mode) {
    SetDecoderKind(on, 0x10);
    if (!on) return;
    const int t = (type >= 1 && type <= 3) ? type - 1 : 3;
    const int m = (mode >= 0 && mode <= 2) ? mode : 3;
    m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xF0) | (t << 2) | m);
}

static uint8_t Icn2018Option(uint8_t option, bool b, int type) {
    const int m = ((type >= 0 && type <= 4) || type == 6 || type == 7) ? type : 5;
    return static_cast<uint8_t>((option & 0xF0) | (b ? 0 : 0x08) | m);
}

void CHWParamRcvGeneral::SetIsICN2018Enabled(bool on, bool b, int type) {
    SetDecoderKind(on, 0x18);
    if (!on) return;
    m_bIsICND2019 = false;
    m_bIsVOD5958 = false;
    m_decodingChipOption = Icn2018Option(m_decodingChipOption, b, type);
}

void CHWParamRcvGeneral::SetIsICND2019Enabled(bool on, bool b, int type) {
    SetDecoderKind(on, 0x18);
    if (!on) return;
    m_bIsICND2019 = true;
    m_bIsVOD5958 = false;
    m_decodingChipOption = Icn2018Option(m_decodingChipOption, b, type);
}

void CHWParamRcvGeneral::SetIsVOD5958Enabled(bool on, bool b, int type) {
    SetDecoderKind(on, 0x18);
    if (!on) return;
    m_bIsICND2019 = false;
    m_bIsVOD5958 = true;
    m_decodingChipOption = Icn2018Option(m_decodingChipOption, b, type);
}

void CHWParamRcvGeneral::SetIsSL9739Enabled(bool on, bool direct, int type) {
    SetDecoderKind(on, 0x20);
    if (!on) return;
    if (direct) {
        m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xF8) |
                                                    ((type >= 0 && type < 8) ? type : 0));
    } else {
        const int v = type == 0 ? 0 : type == 2 ? 0x10 : type == 3 ? 0x18 : 0x08;
        m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & ~0x18) | v);
    }
}

void CHWParamRcvGeneral::SetIsSL9739EnabledEx(bool on, uint8_t v) {
    SetDecoderKind(on, 0x20);
    if (!on) return;
    m_decodingChipOption2 = static_cast<uint8_t>((v & 0x0F) | ((v & 0x10) ? 0x80 : 0));
}

void CHWParamRcvGeneral::SetIsSM5366Enabled(bool on, bool b, uint8_t a, uint8_t c) {
    SetDecoderKind(on, 0x28);
    if (!on) return;
    m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xC0) | (a << 1) |
                                                (b ? 1 : 0) | ((c - 1) << 2));
}

void CHWParamRcvGeneral::SetIsSL9737Enabled(bool on, uint8_t*) {
    SetDecoderKind(on, 0x30);
}
void CHWParamRcvGeneral::SetIsFM7261Enabled(bool on, uint8_t*) {
    SetDecoderKind(on, 0x38);
}

void CHWParamRcvGeneral::SetIsHX6158HEnabled(bool on, bool b, uint8_t type) {
    SetDecoderKind(on, 0x48);
    if (!on) return;
    int v = 10;
    if (type >= 1 && type <= 8) {
        v = b ? 16 - type : 24 - type;
        if (b && type == 6) v = 10;
    }
    m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xE0) + v);
}

void CHWParamRcvGeneral::SetIsMBI5981Enabled(bool on, uint8_t type) {
    SetDecoderKind(on, 0x50);
    if (!on) return;
    const int v = (type >= 1 && type <= 3) ? type - 1 : 3;
    m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xFC) | v);
}

void CHWParamRcvGeneral::SetIsDP32019Enabled(bool on, uint8_t a, uint8_t b) {
    SetDecoderKind(on, 0x58);
    if (on)
        m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xF0) | (a << 3) | b);
}

void CHWParamRcvGeneral::SetIsDP32020Enabled(bool on, uint8_t a, uint8_t b) {
    SetDecoderKind(on, 0x60);
    if (on)
        m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xF0) | (a << 3) | b);
}

void CHWParamRcvGeneral::SetIsSM5368Enabled(bool on, uint8_t a) {
    SetDecoderKind(on, 0x68);
    if (on) m_decodingChipOption = static_cast<uint8_t>((a - 1) << 2);
}

void CHWParamRcvGeneral::SetIsD7266Enabled(bool on, uint8_t a) {
    SetDecoderKind(on, 0x70);
    if (on) m_decodingChipOption = a;
}

void CHWParamRcvGeneral::SetIsTC7239Enabled(bool on) {
    SetDecoderKind(on, 0x78);
}
void CHWParamRcvGeneral::SetIsSL9736Enabled(bool on, uint8_t*) {
    SetDecoderKind(on, 0x80);
}
void CHWParamRcvGeneral::SetIsSL9735Enabled(bool on) {
    SetDecoderKind(on, 0x90);
}

void CHWParamRcvGeneral::SetIsGM5018Enabled(bool on) {
    if (on)
        m_decodingChip = static_cast<uint8_t>((m_decodingChip & 0x03) | 0x9C);
    else
        m_decodingChip &= 0x07;
}

void CHWParamRcvGeneral::SetIsTC6960Enabled(bool on, uint8_t type, uint8_t a, uint8_t b) {
    SetDecoderKind(on, 0xA0);
    if (!on) return;
    int v = (b << 6) | (a << 3) | (m_decodingChipOption & 0x80);
    static const int kAdd[5] = {0, 1, 2, 4, 7};
    if (type >= 1 && type <= 4) v += kAdd[type];
    m_decodingChipOption = static_cast<uint8_t>(v);
}

void CHWParamRcvGeneral::SetIsMBI5988Enabled(bool on, uint8_t a) {
    SetDecoderKind(on, 0xA8);
    if (on) SetBit((*m_pDecodeParam)[2], 7, (a & 1) != 0);
}

bool CHWParamRcvGeneral::IsHasSM5266() {
    return (m_decodingChip & 0xF8) == 0x08;
}
bool CHWParamRcvGeneral::IsHasICN2013() {
    return (m_decodingChip & 0xF8) == 0x10;
}
bool CHWParamRcvGeneral::IsHasICN2018() {
    return (m_decodingChip & 0xF8) == 0x18 && !m_bIsICND2019 && !m_bIsVOD5958;
}
bool CHWParamRcvGeneral::IsHasICND2019() {
    return (m_decodingChip & 0xF8) == 0x18 && m_bIsICND2019;
}
bool CHWParamRcvGeneral::IsHasVOD5958() {
    return (m_decodingChip & 0xF8) == 0x18 && m_bIsVOD5958;
}
bool CHWParamRcvGeneral::IsHasSL9739() {
    return (m_decodingChip & 0xF8) == 0x20;
}
bool CHWParamRcvGeneral::IsHasSM5366() {
    return (m_decodingChip & 0xF8) == 0x28;
}
bool CHWParamRcvGeneral::IsHasSL9737() {
    return (m_decodingChip & 0xF8) == 0x30;
}
bool CHWParamRcvGeneral::IsHasFM7261() {
    return (m_decodingChip & 0xF8) == 0x38;
}
bool CHWParamRcvGeneral::IsHasHX6158H() {
    return (m_decodingChip & 0xF8) == 0x48;
}
bool CHWParamRcvGeneral::IsHasMBI5981() {
    return (m_decodingChip & 0xF8) == 0x50;
}
bool CHWParamRcvGeneral::IsHasDP32019() {
    return (m_decodingChip & 0xF8) == 0x58;
}
bool CHWParamRcvGeneral::IsHasDP32020() {
    return (m_decodingChip & 0xF8) == 0x60;
}
bool CHWParamRcvGeneral::IsHasSM5368() {
    return (m_decodingChip & 0xF8) == 0x68;
}
bool CHWParamRcvGeneral::IsHasD7266() {
    return (m_decodingChip & 0xF8) == 0x70;
}
bool CHWParamRcvGeneral::IsHasTC7239() {
    return m_decodingChip >= 0x78 && m_decodingChip <= 0x7F;
}
bool CHWParamRcvGeneral::IsHasSL9736() {
    return m_decodingChip >= 0x80 && m_decodingChip <= 0x87;
}
bool CHWParamRcvGeneral::IsHasSL9735() {
    return (m_decodingChip & 0xF8) == 0x90;
}
bool CHWParamRcvGeneral::IsHasGM5018() {
    return (m_decodingChip & 0xF8) == 0x98;
}
bool CHWParamRcvGeneral::IsHasTC6960() {
    return (m_decodingChip & 0xF8) == 0xA0;
}
bool CHWParamRcvGeneral::IsHasMBI5988() {
    return (m_decodingChip & 0xF8) == 0xA8;
}

bool CHWParamRcvGeneral::IsNotHasOtherDecodingChip() {
    const uint8_t k = m_decodingChip & 0xF8;
    return k == 0x00 || k == 0x40 || k == 0x88 || k >= 0xB0;
}

bool CHWParamRcvGeneral::IsLS973xSerialDecodingChip() {
    const uint8_t k = m_decodingChip & 0xF8;
    return IsHasSL9739() || k == 0x30 || k == 0x80 || k == 0x90;
}

uint32_t CHWParamRcvGeneral::GetHX6158BKTime() {
    if (!IsHasHX6158H()) return 0;
    return (m_decodingChipOption & 0x1F) * 40u + 40u;
}

// ======================================================================
// Family forwarders
// ======================================================================

#define FENX_FORWARD(ret, name)           \
    ret CHWParamRcvGeneral::name() {      \
        CChipTypeClassify classify(this); \
        return classify.name();           \
    }

FENX_FORWARD(bool, IsCNS7153Type)
FENX_FORWARD(bool, IsNormalChipInclueSerail)
FENX_FORWARD(bool, IsSerialChipEx)
FENX_FORWARD(int, GetISSpecialParamSetType)
FENX_FORWARD(bool, IsFM6128Series)
FENX_FORWARD(bool, IsMultiRegisterChip)
FENX_FORWARD(bool, IsMultiRegisterDecodingChip)
FENX_FORWARD(bool, IsLampChip)
FENX_FORWARD(bool, IsShixinReducedChip)
FENX_FORWARD(bool, IsFixationSerialFrequency)
FENX_FORWARD(bool, Is1812_1804Type)
FENX_FORWARD(bool, IsUCSChipSerail)
FENX_FORWARD(bool, IsNormalChip)
FENX_FORWARD(bool, IsNormalChipSerail)
FENX_FORWARD(bool, IsSCL8060Chip)
FENX_FORWARD(bool, IsSupportColorChange)
FENX_FORWARD(bool, IsSupportNewColorExchange)
FENX_FORWARD(bool, IsMBI5254Series)
FENX_FORWARD(bool, IsMBI5264Series)
FENX_FORWARD(bool, IsMBI5754SeriesDLLMode)
FENX_FORWARD(bool, IsTM2908Series)
FENX_FORWARD(bool, IsFM6356Series)
FENX_FORWARD(bool, IsFM6363Series)
FENX_FORWARD(bool, IsLS9935Type)
FENX_FORWARD(bool, IsICN2053Series)
FENX_FORWARD(bool, IsLS9917Series)
FENX_FORWARD(bool, IsDP3263Series)
FENX_FORWARD(bool, IsD8027Series)
FENX_FORWARD(bool, IsGW6808Series)
FENX_FORWARD(bool, IsICN2055Series)
FENX_FORWARD(bool, IsICN2076Series)
FENX_FORWARD(bool, IsDP5525Series)
FENX_FORWARD(bool, IsHX8864Series)
FENX_FORWARD(bool, IsSM16389Series)
FENX_FORWARD(bool, IsSM16388Series)
FENX_FORWARD(bool, IsLS9929Series)
FENX_FORWARD(bool, IsLS9961Type)
FENX_FORWARD(bool, IsICND2112Type)
FENX_FORWARD(bool, IsICN2200Series)
FENX_FORWARD(bool, IsFM6565Series)
FENX_FORWARD(bool, IsShowChipParamButton)
FENX_FORWARD(bool, IsDM413Series)
FENX_FORWARD(bool, IsHBS1910Series)
FENX_FORWARD(bool, IsLS9929Type)
FENX_FORWARD(bool, IsLS9960Type)
FENX_FORWARD(bool, IsMBI5125Series)
FENX_FORWARD(bool, IsSM16813PSeries)
FENX_FORWARD(bool, IsTLC5971Series)
FENX_FORWARD(bool, IsMBI5353BSeries)
FENX_FORWARD(bool, IsSM16188PSeries)
FENX_FORWARD(bool, IsSUM2028Series)
FENX_FORWARD(bool, IsMY9748Series)
FENX_FORWARD(bool, IsMY9758Series)
FENX_FORWARD(bool, IsMBI5253Series)
FENX_FORWARD(bool, IsSCL8080Series)
FENX_FORWARD(bool, IsSUM2033Series)
FENX_FORWARD(bool, IsSUM2131Series)
FENX_FORWARD(bool, IsSM16259Series)
FENX_FORWARD(bool, IsSM16159Series)
FENX_FORWARD(bool, IsTLC6983Series)
FENX_FORWARD(bool, IsSM16803Series)
FENX_FORWARD(bool, IsICND2163Type)
FENX_FORWARD(bool, IsNeedDestroyWndWhenUpdate)
FENX_FORWARD(bool, IsMBI5850Series)
FENX_FORWARD(bool, IsCFD555ASeries)
FENX_FORWARD(bool, IsNeedDropGrayWhenCalGammaTable)
FENX_FORWARD(int, GetChipDataSendType)
FENX_FORWARD(bool, IsPWMChip)
FENX_FORWARD(bool, IsSupportNormalScanMethod)
FENX_FORWARD(bool, IsDoubleBufScan)
FENX_FORWARD(bool, IsMBI5124Scan)
FENX_FORWARD(bool, IsSC6660SeriesChip)
FENX_FORWARD(bool, IsSC6618SeriesChip)
FENX_FORWARD(bool, IsSC6618MultiChip)
FENX_FORWARD(bool, IsAXS6018Series)
FENX_FORWARD(bool, IsXM11202GSeries)
FENX_FORWARD(bool, IsHighRefreshValid)
FENX_FORWARD(int, GetGrayLevelCalType)
FENX_FORWARD(int, GetChipChannals)
FENX_FORWARD(int, GetChipMaxScanMode)
FENX_FORWARD(int, GetChipRegisterType)
#undef FENX_FORWARD

bool CHWParamRcvGeneral::IsNeedMovePopupDlg(int dialog) {
    CChipTypeClassify classify(this);
    return classify.IsNeedMovePopupDlg(dialog);
}

bool CHWParamRcvGeneral::IsSuppotNotFullColor(int chipType) {
    CChipTypeClassify classify(this);
    return classify.IsSuppotNotFullColor(chipType);
}

int CHWParamRcvGeneral::GetChipTypeExPosition(int chipTypeEx, int& position) {
    CChipTypeClassify classify(this);
    return classify.GetChipTypeExPosition(chipTypeEx, position);
}

int CHWParamRcvGeneral::GetChipBaseType(int chipType) {
    CChipTypeClassify classify(this);
    return classify.GetChipBaseType(chipType);
}

bool CHWParamRcvGeneral::IsUseSelfGCK() {
    return IsPWMChip();
}

int CHWParamRcvGeneral::GetElseLuminanceLevelDec() {
    CChipTypeClassify classify(this);
    return classify.IsSoftSyncPWMChip() ? 10 : 0;
}

// ======================================================================
// Gray levels
// ======================================================================

namespace {

struct GrayRow {
    uint32_t mask;
    std::initializer_list<int> codes;
};

bool InList(int c, std::initializer_list<int> l) {
    for (int v : l)
        if (v == c) return true;
    return false;
}

bool InRange(int c, int lo, int hi) {
    return c >= lo && c <= hi;
}

}  // namespace

uint32_t CHWParamRcvGeneral::GrayLevelToBitMask(int level) {
    return 1u << (level - 1);
}

int CHWParamRcvGeneral::BitMaskToGrayLevel(unsigned mask) {
    for (int level = 1; level <= 20; ++level)
        if (level != 16 && mask == (1u << (level - 1))) return level;
    return 16;
}

bool CHWParamRcvGeneral::IsGrayLevelSupportted(int level) {
    if (level < 1 || level > 20) return false;
    return (GetSupporttedGray() & GrayLevelToBitMask(level)) != 0;
}

uint32_t CHWParamRcvGeneral::GetSupporttedGray() {
    const int c = static_cast<int16_t>(m_chipType);
    const int ex = static_cast<int16_t>(m_chipTypeEx);
    uint32_t mask = 0;
    auto range = [c](std::initializer_list<std::pair<int, int>> r) {
        for (const auto& p : r)
            if (InRange(c, p.first, p.second)) return true;
        return false;
    };
    if (range({{22, 22},
               {91, 91},
               {96, 101},
               {125, 125},
               {133, 134},
               {139, 140},
               {144, 159},
               {190, 191},
               {203, 203},
               {206, 207},
               {226, 226},
               {232, 232},
               {237, 237},
               {245, 245},
               {264, 264},
               {270, 270},
               {274, 275}}))
        mask = 0x8000;
    else if (range({{8, 8},
                    {16, 16},
                    {19, 20},
                    {24, 25},
                    {29, 29},
                    {46, 46},
                    {54, 54},
                    {57, 58},
                    {64, 64},
                    {81, 83}}))
        mask = 0xFF80;
    else if (InList(c, {71, 86, 119, 131, 197, 198, 204, 217, 221, 223, 224, 228, 253, 273}))
        mask = 0xF000;
    else if (range({{4, 6},
                    {13, 13},
                    {90, 90},
                    {116, 116},
                    {164, 165},
                    {199, 199},
                    {202, 202},
                    {227, 227},
                    {256, 256}}))
        mask = 0xF800;
    else if (range(
                 {{17, 18}, {21, 21}, {23, 23}, {26, 28}, {42, 42}, {52, 52}, {59, 59}, {65, 65}}))
        mask = 0xA000;
    else if (InList(c, {30, 43, 45, 55, 129, 130, 132, 242}))
        mask = 0xFE00;
    else if (range({{48, 50}, {89, 89}, {92, 92}, {94, 94}, {231, 231}}))
        mask = 0xA880;
    else if (InList(c, {35, 79, 137, 143}))
        mask = 0x0800;
    else if (InRange(c, 39, 41))
        mask = 0x8200;
    else if (InList(c, {114, 260, 269}))
        mask = 0xE000;
    else if (InList(c, {31, 44}))
        mask = 0x8800;
    else if (InList(c, {222, 261}))
        mask = 0x3000;
    else if (InList(c, {267, 268}))
        mask = 0xFFF0;
    else if (c == 124)
        mask = 0x3800;
    else if (c == 205)
        mask = 0xC000;
    else if (c == 257)
        mask = 0x3C00;
    else if (c == 263)
        mask = 0x1800;
    else if (c == 120)
        mask = 0x2000;
    else if (c == 51)
        mask = 0x00F0;
    else if (c == 34)
        mask = 0x0010;
    else if (c == 180)
        mask = 0x0001;
    else if (InRange(c, 0, 3))
        mask = IsHighRefreshValid() ? 0xFF00 : 0xFFF0;
    else if (InList(c, {7, 9, 12}))
        mask = IsHighRefreshValid() ? 0xFE00 : 0xFFF0;
    else if (range({{10, 11},
                    {87, 87},
                    {162, 163},
                    {168, 168},
                    {171, 172},
                    {176, 179},
                    {182, 184},
                    {188, 188},
                    {192, 192},
                    {238, 239},
                    {259, 259},
                    {276, 276}})) {
        if (IsHighRefreshValid())
            mask = IsPWMChip() ? 0xFF00 : ((m_scanMethod & 0x0F) == 2 ? 0xF800 : 0xFF00);
        else
            mask = 0xFFF0;
    } else if (range({{33, 33},
                      {60, 60},
                      {67, 69},
                      {72, 73},
                      {76, 77},
                      {93, 93},
                      {123, 123},
                      {141, 142},
                      {209, 209},
                      {211, 211},
                      {213, 213}}))
        mask = (ex == 66 || ex == 70) ? 0x8000 : 0x0080;
    else if (InList(c, {47, 196, 200, 210, 218}))
        mask = ex == 208 ? 0xF000 : ex == 258 ? 0xA000 : 0x3000;
    else if (c == 117)
        mask = (m_highRefreshStyle & 0x10) ? 0x1E80 : 0x7800;
    else if (c == 80) {
        const double d = GetSerialClockFrequency();
        const int split = GetSplitSegment();
        const int len = split ? GetCardScanLen() / split : 0;
        const float t =
            static_cast<float>((len * (d / 125000.0) * 16 + m_extraBlank / 1e6) * m_scanMode);
        const int f = t > 0 ? static_cast<int>(16.7 / t) : 0x7FFFFFFF;
        mask = f < 2    ? 0x0380
               : f < 4  ? 0x0780
               : f < 8  ? 0x0F80
               : f < 16 ? 0x1F80
               : f < 32 ? 0x3F80
               : f < 64 ? 0x7F80
                        : 0xFF80;
    }
    if ((c == 0 || c == 1) && m_paramVersion < 2) mask = 0x00FF;
    return mask;
}

int CHWParamRcvGeneral::GetDefaultGray() {
    const int c = static_cast<int16_t>(m_chipType);
    const int ex = static_cast<int16_t>(m_chipTypeEx);
    auto range = [c](std::initializer_list<std::pair<int, int>> r) {
        for (const auto& p : r)
            if (InRange(c, p.first, p.second)) return true;
        return false;
    };
    if (range({{0, 3},
               {7, 7},
               {9, 12},
               {87, 87},
               {162, 163},
               {168, 168},
               {171, 172},
               {176, 179},
               {182, 184},
               {188, 188},
               {192, 192},
               {238, 239},
               {259, 259},
               {276, 276}}))
        return IsHighRefreshValid() ? 14 : 12;
    if (range({{33, 33},
               {60, 60},
               {67, 69},
               {72, 73},
               {76, 77},
               {92, 94},
               {141, 142},
               {209, 209},
               {211, 211},
               {213, 213}}))
        return (ex == 66 || ex == 70) ? 16 : 8;
    if (range({{47, 47},
               {65, 65},
               {86, 86},
               {131, 131},
               {196, 198},
               {200, 200},
               {202, 202},
               {210, 210},
               {218, 218},
               {221, 224},
               {227, 227},
               {253, 253}}))
        return (ex == 208 || ex == 258) ? 16 : 14;
    if (range({{8, 8},     {16, 31},   {39, 43},   {45, 46},   {48, 50},   {52, 55},   {57, 58},
               {64, 64},   {71, 71},   {81, 83},   {89, 89},   {91, 91},   {114, 114}, {119, 119},
               {122, 122}, {129, 130}, {132, 134}, {139, 140}, {187, 187}, {191, 191}, {193, 194},
               {199, 199}, {201, 201}, {203, 207}, {214, 215}, {226, 226}, {232, 232}, {237, 237},
               {242, 242}, {245, 245}, {249, 249}, {260, 260}, {264, 264}, {267, 270}, {272, 275}}))
        return 16;
    if (InList(c, {120, 124, 229, 256, 261})) return 14;
    if (InList(c, {117, 263})) return 13;
    if (InList(c, {35, 79, 137, 143, 231})) return 12;
    if (c == 228) return 15;
    if (c == 257) return 11;
    if (c == 51) return 7;
    if (c == 34) return 5;
    if (c == 180) return 1;
    int g = m_grayLevel ? m_grayLevel : 1;
    if (g > 20) g = 20;
    const uint32_t mask = GetSupporttedGray();
    if (mask & GrayLevelToBitMask(g)) return g;
    for (int level = 20; level >= 1; --level)
        if (mask & GrayLevelToBitMask(level)) return level;
    return g;
}

int CHWParamRcvGeneral::GetGrayLevel() {
    if (m_bDerivingGray) return m_grayLevel;
    if (m_grayLevel < 1 || m_grayLevel > 20 ||
        !(GetSupporttedGray() & GrayLevelToBitMask(m_grayLevel)))
        m_grayLevel = static_cast<uint8_t>(GetDefaultGray());
    const uint8_t* p = m_chipCustomPlus.data;
    double x = -1;
    switch (GetGrayLevelCalType()) {
        case 8: {
            const uint8_t v = m_chipCustomEx[0];
            if ((v & 3) != 3) m_grayLevel = static_cast<uint8_t>(16 + (v & 3));
            break;
        }
        case 5:
            x = ((p[5] & 0x7F) + 1) * p[21] * 4.0;
            break;
        case 11:
            if (static_cast<int16_t>(m_chipType) == 116)
                m_grayLevel = GetSumChipCurrent() == 32 ? 12 : 13;
            else
                x = ((p[9] & 0x7F) * 4 + 4) * ((p[5] & 0x7F) + 1) - 1.0;
            break;
        case 12:
            x = ((p[5] & 0x7F) + 1) * p[25] * 4.0;
            break;
        case 7:
            x = ((p[1] & 0x7F) + 1) * p[11] * 4.0;
            break;
        case 9:
            m_grayLevel = static_cast<uint8_t>(16 - p[1] / 64);
            break;
        case 14:
            m_grayLevel = static_cast<uint8_t>(16 - p[5] / 64);
            break;
        case 16: {
            // The refresh rate reads the gray level again: while this level
            // is being derived it takes the stored level, so the two never
            // recurse.
            m_bDerivingGray = true;
            const int r = CalRefreshFreq(nullptr);
            m_bDerivingGray = false;
            const int k = (m_chipCustom[2] >> 5) & 3;
            static const int kM[4] = {64, 512, 256, 128};
            x = static_cast<double>((r / 60) * kM[k]) * ((p[6] & 0x80) ? 2 : 1);
            break;
        }
        case 18:
            m_grayLevel = static_cast<uint8_t>(XmGrayBit());
            break;
        default:
            break;
    }
    if (x >= 0) {
        // A zero count would give log(0); keep the level as it is then.
        if (x > 0)
            m_grayLevel = static_cast<uint8_t>(
                std::ceil(static_cast<float>(std::log10(static_cast<float>(x)) / 0.30103f)));
    }
    int level = m_grayLevel;
    if (IsSupportNormalScanMethod() && m_bNormalScanMethod) level -= 1;
    return level;
}

uint8_t CHWParamRcvGeneral::GetShowGrayLevel(int level) {
    const int c = static_cast<int16_t>(m_chipType);
    auto excluded = [c]() {
        static const std::pair<int, int> kR[] = {{4, 7},     {9, 13},    {87, 87},   {90, 90},
                                                 {120, 120}, {162, 165}, {168, 168}, {171, 172},
                                                 {176, 179}, {182, 184}, {188, 188}, {192, 192},
                                                 {238, 239}, {259, 259}, {276, 276}};
        for (const auto& r : kR)
            if (InRange(c, r.first, r.second)) return true;
        return false;
    };
    if (IsHighRefreshValid() && m_customID != 17 && !excluded() && m_paramVersion > 1) {
        if (level <= 13)
            level += 1;
        else if (level == 14)
            level = 16;
        else if (level == 15)
            level = 18;
        else if (level == 16)
            level = 20;
    }
    if (c == 180) return 1;
    if (IsICN2055Series() || IsDP5525Series() || IsHX8864Series() || IsSM16389Series() ||
        IsSM16388Series() || IsXM11202GSeries())
        return 16;
    return static_cast<uint8_t>(level);
}

uint8_t CHWParamRcvGeneral::GetEditGammaBits() {
    int g = GetGrayLevel();
    if (IsSupportNormalScanMethod()) g += m_bNormalScanMethod ? 1 : 0;
    return GetShowGrayLevel(g);
}

uint8_t CHWParamRcvGeneral::GetScanMethod_Low() {
    if (IsPWMChip()) return 0;
    return m_scanMethod & 0x0F;
}

bool CHWParamRcvGeneral::Is8nsOeEnable() {
    if (IsHighRefreshValid() || IsUCSChipSerail() || IsTM2908Series()) return true;
    return (m_decodingChip & 1) != 0;
}

uint32_t CHWParamRcvGeneral::HR_GetHighRefreshStyle() {
    // Bit 5 is recomputed: set for non-PWM chips with scan method 1.
    m_highRefreshStyle &= ~0x20u;
    if (!IsPWMChip() && (m_scanMethod & 0x0F) == 1) m_highRefreshStyle |= 0x20u;
    return m_highRefreshStyle;
}

// ======================================================================
// Scan count and scan lengths
// ======================================================================

void CHWParamRcvGeneral::SetScanMode(uint8_t count) {
    m_scanRegCount = m_scanMode;
    for (int i = 0; i < m_scanRegCount && i < 32; ++i) m_scanRegTable[i] = static_cast<uint8_t>(i);
    m_scanMode = count;
    SetChipRegScan(count);
    if (IsHasSL9739()) {
        if (count >= 17 && count <= 32) {
            m_decodingChipOption2 = static_cast<uint8_t>(count / 2 - 1);
            m_decodingChip = static_cast<uint8_t>((m_decodingChip & 7) | 0x20);
        } else if (count <= 16) {
            m_decodingChipOption2 =
                static_cast<uint8_t>(((count - 1) & 0x0F) | (count == 0 ? 0x80 : 0));
            m_decodingChip = static_cast<uint8_t>((m_decodingChip & 7) | 0x20);
        }
    } else if ((m_decodingChip & 0xF8) == 0x80) {
        if (count >= 1 && count <= 64) UpdateSL9736Scan(count);
    }
}

int CHWParamRcvGeneral::GetRcvMaxWidth() {
    if (m_pRcvMaxSize) return m_pRcvMaxSize->GetRcvMaxWidth();
    return m_maxWidth + GetVoidColsWithin(m_maxWidth);
}

int CHWParamRcvGeneral::GetRcvMaxHeight() {
    if (m_pRcvMaxSize) return m_pRcvMaxSize->GetRcvMaxHeight();
    return m_maxHeight + GetVoidRowsWithin(m_maxHeight, false);
}

uint16_t CHWParamRcvGeneral::GetOneScanLen() {
    const int scan = m_scanMode;
    const uint16_t l1 = scan ? static_cast<uint16_t>(m_moduleWidth * m_moduleHeight / scan) : 0;
    return l1 ? l1 : 1;
}

uint16_t CHWParamRcvGeneral::GetOneScanLenExtra() {
    return static_cast<uint16_t>(GetOneScanLen() + m_voidPointCount);
}

// The card's side along the line direction and a module's side on it; false
// for a line direction that has none.
bool CHWParamRcvGeneral::LineSpanAndUnit(int& span, int& unit) {
    if (m_lineDir == 0 || m_lineDir == 1) {
        span = GetRcvMaxWidth();
        unit = m_moduleWidth;
    } else if (m_lineDir == 2 || m_lineDir == 3) {
        span = GetRcvMaxHeight();
        unit = m_moduleHeight;
    } else {
        return false;
    }
    return true;
}

int CHWParamRcvGeneral::GetModuleCountAlongLine() {
    int span, unit;
    if (!LineSpanAndUnit(span, unit)) return 0;
    if (unit == 0) return 0;  // a module side of 0 from a bad file would divide by zero
    const int q = span / unit;
    const int m = (unit * (q % 256) != span) ? q + 1 : q;
    return m % 256;
}

uint8_t CHWParamRcvGeneral::GetModuleCountInLineDir() {
    int span, unit;
    if (!LineSpanAndUnit(span, unit)) return 0;
    if (unit <= 0 || span <= 0) return 0;
    return static_cast<uint8_t>(((span + unit - 1) / unit) & 0xFF);
}

uint16_t CHWParamRcvGeneral::GetCardScanLen() {
    if (m_cabinetKind == 2 && m_pShapeModule)
        return static_cast<uint16_t>(m_pShapeModule->GetPscFullMax());
    if (m_lineDir > 3) return 0;
    return static_cast<uint16_t>(GetOneScanLen() * GetModuleCountAlongLine());
}

uint16_t CHWParamRcvGeneral::GetCardScanLenExtra() {
    if (m_cabinetKind == 2 && m_pShapeModule) return GetCardScanLen();
    const uint16_t whole =
        static_cast<uint16_t>((GetOneScanLen() + m_voidPointCount) * GetModuleCountAlongLine());
    return static_cast<uint16_t>(whole / GetSplitSegment());
}

uint16_t CHWParamRcvGeneral::GetRcvCardScanLen() {
    return static_cast<uint16_t>(GetCardScanLen() / GetSplitSegment());
}

// ======================================================================
// Void lines inside a length
// ======================================================================

int CHWParamRcvGeneral::VoidGroupCount(int n, int moduleSide, bool heightForm) {
    const int s = m_startVoidLine;
    const int g = m_voidLineSpacing;
    const int v = m_voidLine;
    if (n < s) return 0;
    if (g == 0 || n < s + g) return 1;
    if (heightForm ? (n < moduleSide) : (n < moduleSide && s + g + v >= moduleSide)) return 1;
    const int t = (n - s) / g + ((s % (g + v)) != 0 ? 1 : 0);
    return t + (g * t < n - s ? 1 : 0);
}

int CHWParamRcvGeneral::GetVoidColsWithin(int width) {
    if (m_bCustomVoidLine) return m_pVoidLineData[4095];
    if (m_voidLine == 0 || (m_voidLineFlag & 1) != 1) return 0;
    return m_voidLine * VoidGroupCount(width, m_moduleWidth, false);
}

int CHWParamRcvGeneral::GetVoidRowsWithin(int height, bool heightForm) {
    if (m_bCustomVoidLine) return m_pVoidLineData[2047];
    if (m_voidLine == 0 || (m_voidLineFlag & 1) != 0) return 0;
    return m_voidLine * VoidGroupCount(height, m_moduleHeight, heightForm);
}

int CHWParamRcvGeneral::GetMaxWidthByVoidCol(int width) {
    return width + GetVoidColsWithin(width);
}
int CHWParamRcvGeneral::GetMaxHeightByVoidRow(int height) {
    return height + GetVoidRowsWithin(height, true);
}

// ======================================================================
// Basic record of the parameter image
// ======================================================================

SRcvParamBasic::SRcvParamBasic() {
    std::memset(data, 0, sizeof(data));
    uint8_t* p = data;
    PutU16(p, 768);
    p[2] = 0x0A;
    p[3] = 1;
    const uint8_t head[8] = {32, 32, 1, 0, 0, 0, 0, 0};
    std::memcpy(p + 4, head, 8);
    PutU16(p + 12, 2);
    PutF32(p + 32, 2.2f);
    p[36] = 8;
    PutU16(p + 37, 8);
    p[39] = 12;
    PutU16(p + 40, 1);
    p[44] = p[45] = p[46] = 255;
    p[47] = 0;
    p[48] = 1;
    p[49] = 2;
    p[50] = 3;
    p[51] = 1;
    p[52] = 50;
    p[53] = 20;
    p[54] = p[55] = p[56] = p[57] = 43;
    PutF32(p + 87, 60.0f);
    for (int i = 16; i < 64; ++i) p[126 + i - 16] = static_cast<uint8_t>(i);
    PutF32(p + 178, 8.0f);
    PutF32(p + 220, 1.0f);
    p[247] = 100;
    for (int i = 0; i < 96; ++i) p[280 + i] = static_cast<uint8_t>(i);
    p[380] = 16;
    PutU32(p + 383, 1000);
    PutU16(p + 390, 25);
    PutU16(p + 392, 125);
    PutU16(p + 394, 125);
    PutU16(p + 396, 62);
    p[398] = 64;
    PutU32(p + 400, 1000);
    p[404] = 16;
    PutU32(p + 408, 1000);
    p[412] = 64;
    for (int i = 64; i < 128; ++i) p[414 + i - 64] = static_cast<uint8_t>(i);
    PutU32(p + 512, 1000);
    PutU16(p + 516, 256);
    p[586] = 20;
    p[588] = 20;
    const uint8_t fixed[8] = {0x13, 0x27, 0x3A, 0x00, 0x00, 0x88, 0x10, 0x98};
    std::memcpy(p + 603, fixed, 8);
    p[621] = p[624] = p[625] = 1;
}

void CHWParamRcvGeneral::FillBasicRecord(SRcvParamBasic& rec) {
    uint8_t* p = rec.data;
    const bool video10 = m_videoDepthCode == 2;
    const bool video12 = m_videoDepthCode == 4;
    const SHdrParam& hdrActive = video10 ? m_hdrParam10 : m_hdrParam8;

    RefreshModuleHeadCopy();
    std::memcpy(p + 4, m_moduleHeadCopy, 8);
    PutU16(p + 12, m_paramVersion);
    std::memcpy(p + 14, m_headReserved, 14);

    uint32_t flags = m_basicFlags0;
    flags |= (m_basicSwitch1 ? 1u : 0u) << 1;
    flags |= (m_bCalibrationEnabled[0] ? 1u : 0u) << 3;
    flags |= (m_bCalibrationEnabled[1] ? 1u : 0u) << 4;
    flags |= (m_basicSwitch5 ? 1u : 0u) << 5;
    flags |= (m_bSpecialModule ? 1u : 0u) << 6;
    flags |= (m_basicSwitch7 ? 1u : 0u) << 7;
    flags &= ~((1u << 8) | (1u << 9));
    flags |= (m_basicSwitch10 ? 1u : 0u) << 10;
    flags |= (m_basicSwitch11 ? 1u : 0u) << 11;
    flags |= (m_bCustomScanTable ? 1u : 0u) << 12;
    flags |= ((video10 ? m_bSeparate10 : m_bSeparate8) ? 1u : 0u) << 13;
    flags |= (m_basicSwitch14 ? 1u : 0u) << 14;
    flags |= (m_basicSwitch15 ? 1u : 0u) << 15;
    flags |= (m_basicSwitch16 ? 1u : 0u) << 16;
    flags |= (m_bHighRefresh ? 1u : 0u) << 17;
    flags |= (video10 ? 1u : 0u) << 18;
    flags |= (m_basicSwitch19 == 0 ? 1u : 0u) << 19;
    flags |= (!IsShowWhenSendCmd() ? 1u : 0u) << 20;
    flags |= (m_bCustomModulePos ? 1u : 0u) << 21;
    flags |= (m_basicSwitch22 ? 1u : 0u) << 22;
    flags |= (!IsShowRcvLights() ? 1u : 0u) << 23;
    flags |= (m_bSeparate8 ? 1u : 0u) << 24;
    flags |= (hdrActive.flagA ? 1u : 0u) << 25;
    flags |= (m_bSeparate10 ? 1u : 0u) << 26;
    flags |= (m_hdrParam8.flagA ? 1u : 0u) << 28;
    flags |= (m_hdrParam10.flagA ? 1u : 0u) << 29;
    flags |= (m_bCustomVoidLine ? 1u : 0u) << 30;
    flags |= (video12 ? 1u : 0u) << 31;
    PutU32(p + 28, flags);

    PutF32(p + 32, m_gamma);
    p[36] = m_scanMode;
    PutU16(p + 37, GetSerialClockFrequency());
    p[39] = static_cast<uint8_t>(GetGrayLevel());
    PutU16(p + 40, m_lightInc);
    PutU16(p + 42, m_extraBlank);
    p[44] = m_basicByteA;
    p[45] = m_basicByteB;
    p[46] = m_basicByteC;
    p[47] = static_cast<uint8_t>(m_colorSource[3]);
    p[48] = static_cast<uint8_t>(m_colorSource[0]);
    p[49] = static_cast<uint8_t>(m_colorSource[1]);
    p[50] = static_cast<uint8_t>(m_colorSource[2]);
    p[51] = static_cast<uint8_t>(m_basicValueC);
    p[52] = m_refreshParam;
    p[53] = m_gclock;
    p[54] = GetRedCurrent();
    p[55] = GetGreenCurrent();
    p[56] = GetBlueCurrent();
    p[57] = GetVirtualRedCurrent();
    const uint16_t chip = GetChipType();
    const uint16_t chipEx = GetChipTypeEx();
    p[58] = static_cast<uint8_t>(chip);
    p[59] = m_serialType;
    PutU16(p + 60, m_basicWord1);
    PutU16(p + 62, m_basicWord2);
    p[64] = static_cast<uint8_t>(m_lineDir);
    uint8_t method = m_scanMethod;
    if (IsPWMChip() || (method & 0x0F) == 0) method &= 0x0F;
    if (!IsDoubleBufScan())
        method = static_cast<uint8_t>((method & 0x0F) | (m_refreshMultiple << 4));
    p[65] = method;
    p[66] = m_splitFlags;
    p[67] = m_scanFlags;
    p[68] = 0;
    PutU16(p + 69, m_dataSwapWord);
    p[71] = m_scanFlags2;
    p[72] = m_outputMode;
    p[73] = m_grayCompensation[0];
    p[74] = m_grayCompensation[1];
    p[75] = p[76] = 0;
    PutU16(p + 77, m_serialClockHalf);
    PutU16(p + 79, m_serialClockCopy);
    p[81] = m_basicByteE;
    p[82] = m_outputFlags;
    p[83] = m_basicByteD;
    p[84] = static_cast<uint8_t>(m_decodingChip | (Is8nsOeEnable() ? 1 : 0));
    uint8_t edited = 0;
    edited |= m_bUseEdited12 ? 0x08 : 0;
    edited |= m_bUseEdited10 ? 0x04 : 0;
    edited |= m_bUseEdited8 ? 0x02 : 0;
    if ((video10 && m_bUseEdited10) || (!video10 && !video12 && m_bUseEdited8)) edited |= 0x01;
    p[85] = edited;
    p[86] = static_cast<uint8_t>(m_specialModuleType);
    PutF32(p + 87, m_frameRate == 0.0f ? 60.0f : m_frameRate);
    p[91] = static_cast<uint8_t>(m_groupWidth);
    p[92] = static_cast<uint8_t>(m_groupHeight);
    p[93] = static_cast<uint8_t>(HR_GetHighRefreshStyle());
    std::memcpy(p + 94, m_dataSwap, 16);
    std::memcpy(p + 110, m_chipCustom.data, 16);
    std::memcpy(p + 126, m_dataSwap + 16, 48);
    PutF32(p + 174, m_refreshRate);
    PutF32(p + 178, m_minOE);
    p[182] = static_cast<uint8_t>(m_scanStyle);
    p[183] = static_cast<uint8_t>(m_hubType);
    for (int i = 0; i < 3; ++i) PutF32(p + 184 + 4 * i, m_closeTimeSplit[i]);
    PutU16(p + 196, m_maxWidth);
    PutU16(p + 198, m_maxHeight);
    std::memcpy(p + 200, m_chipControl.data, 20);
    PutF32(p + 220, m_frameRateScale);
    std::memcpy(p + 224, m_forHwTest.data, 4);
    std::memcpy(p + 228, m_chipCustomEx.data, 4);
    p[232] = static_cast<uint8_t>(m_basicValueA);
    p[233] = m_refreshMultiple;
    p[234] = static_cast<uint8_t>((m_basicSwitch14 ? 1 : 0) | (m_basicSwitch19 == 0 ? 2 : 0) |
                                  ((m_basicByteH & 7) << 2) | ((m_basicByteG & 7) << 5));
    p[235] = m_sumChipCurrent;
    p[236] = m_decodingChipOption;
    p[237] = static_cast<uint8_t>(chipEx);
    std::memcpy(p + 238, m_chipGlobalConfig.data, 6);
    p[244] = m_startVoidLine;
    p[245] = m_voidLine;
    p[246] = m_voidLineSpacing;
    p[247] = static_cast<uint8_t>(m_icn2053BrightLevel);
    p[248] = m_bDecoder7258 ? 1 : 0;
    p[249] = 0;
    p[250] = static_cast<uint8_t>(0x80 | (m_voidLineFlag & 1));
    p[251] = m_decoderSel[0] ? 1 : 0;
    p[252] = m_decoderSel[1] ? 1 : 0;
    p[253] = m_rgbSelValue != 0 ? 1 : 0;
    p[254] = m_decoderSel[2] ? 1 : 0;
    // Decoder variant: the first set selector of 16, 15, 14, 13, 11, 12, 10,
    // 9, 8, 7 gives 11 down to 2; otherwise selector 6.
    static const int kOrder[10] = {16, 15, 14, 13, 11, 12, 10, 9, 8, 7};
    uint8_t variant = m_decoderSel[5] ? 1 : 0;
    for (int i = 0; i < 10; ++i) {
        if (m_decoderSel[kOrder[i] - 1]) {
            variant = static_cast<uint8_t>(11 - i);
            break;
        }
    }
    p[255] = variant;
    p[256] = m_eepromByte;
    for (int i = 0; i < 4; ++i) p[257 + i] = static_cast<uint8_t>(m_eepromParamA[i]);
    p[261] = m_eepromFlag;
    for (int i = 0; i < 4; ++i) {
        PutU16(p + 262 + 2 * i, static_cast<uint16_t>(m_eepromParamB[i]));
        PutU16(p + 270 + 2 * i, static_cast<uint16_t>(m_eepromParamC[i]));
    }
    PutU16(p + 278, static_cast<uint16_t>(m_eepromWord));
    std::memcpy(p + 280, m_dataSwap + 128, 96);
    p[376] = m_decoderSel[3] ? 1 : 0;
    p[377] = m_decoderSel[4] ? 1 : 0;
    p[378] = static_cast<uint8_t>(m_basicValueB);
    if (IsSupportNormalScanMethod()) p[379] = m_bNormalScanMethod ? 1 : 0;
    p[380] = m_refreshMultipleNormal;
    p[381] = m_autoDataResetTime;
    p[382] = static_cast<uint8_t>(m_hdrByte | (m_hdrSwitch ? 2 : 0));
    PutU32(p + 383, hdrActive.peak);
    p[387] = static_cast<uint8_t>((m_hdrParam12.flagB << 3) + (m_hdrParam10.flagB ? 4 : 0) +
                                  (m_hdrParam8.flagB ? 2 : 0) + (hdrActive.flagB ? 1 : 0));
    uint8_t hdrEdited = 0;
    hdrEdited |= m_bHlgEdited12 ? 0xC0 : 0;
    hdrEdited |= m_bHlgEdited10 ? 0x10 : 0;
    hdrEdited |= m_bHlgEdited8 ? 0x08 : 0;
    hdrEdited |= m_bHdrEdited12 ? 0x20 : 0;
    hdrEdited |= m_bHdrEdited10 ? 0x04 : 0;
    hdrEdited |= m_bHdrEdited8 ? 0x02 : 0;
    hdrEdited |= (video10 ? m_bHdrEdited10 : m_bHdrEdited8) ? 0x01 : 0;
    p[388] = hdrEdited;
    uint8_t hdrSep = 0;
    hdrSep |= m_bHlgSeparate12 ? 0xC0 : 0;
    hdrSep |= m_bHlgSeparate10 ? 0x10 : 0;
    hdrSep |= m_bHlgSeparate8 ? 0x08 : 0;
    hdrSep |= m_bHdrSeparate12 ? 0x20 : 0;
    hdrSep |= m_bHdrSeparate10 ? 0x04 : 0;
    hdrSep |= m_bHdrSeparate8 ? 0x02 : 0;
    hdrSep |= (video10 ? m_bHdrSeparate10 : m_bHdrSeparate8) ? 0x01 : 0;
    p[389] = hdrSep;
    PutU16(p + 390, GetCloseTimeEnable4051());
    PutU16(p + 392, GetCloseTimeSwitch());
    PutU16(p + 394, GetCloseTimeDisable4051());
    PutU16(p + 396, GetCloseTimeEnd());
    p[398] = static_cast<uint8_t>(hdrActive.shift);
    p[399] = static_cast<uint8_t>((m_hdrParam12.flagC << 3) + (m_hdrParam10.flagC ? 4 : 0) +
                                  (m_hdrParam8.flagC ? 2 : 0) + (hdrActive.flagC ? 1 : 0));
    PutU32(p + 400, m_hdrParam8.peak);
    p[404] = static_cast<uint8_t>(m_hdrParam8.shift);
    p[405] = m_decodingChipOption2;
    p[406] = 0;
    p[407] = m_bIncreaseRefresh ? 1 : 0;
    PutU32(p + 408, m_hdrParam10.peak);
    p[412] = static_cast<uint8_t>(m_hdrParam10.shift);
    p[413] = static_cast<uint8_t>((m_imageByte4 << 1) | m_sc6618MultiFlag);
    std::memcpy(p + 414, m_dataSwap + 64, 64);
    p[478] = m_inputFrameRateIndex;
    const bool kind18 = m_decodingChip >= 24 && m_decodingChip <= 31;
    uint32_t flags2 = 0;
    flags2 |= (kind18 && m_bIsICND2019) ? 1u : 0u;
    flags2 |= (m_imageByte5 ? 1u : 0u) << 1;
    flags2 |= (m_gammaCalcMethod == 2 ? 1u : 0u) << 3;
    flags2 |= (m_gammaCalcMethod == 1 ? 1u : 0u) << 4;
    flags2 |= (m_bUsePS ? 1u : 0u) << 5;
    flags2 |= ((kind18 && m_bIsVOD5958) ? 1u : 0u) << 6;
    flags2 |= (m_bSeparate12 ? 1u : 0u) << 7;
    flags2 |= (m_hdrParam12.flagA ? 1u : 0u) << 8;
    flags2 |= (m_basicByteF ? 1u : 0u) << 9;
    flags2 |= ((chip == 116 && (GetLockRefresh() & 1)) ? 1u : 0u) << 10;
    flags2 |= (GetIsAdjustFrameRate() ? 1u : 0u) << 11;
    flags2 |= (m_chipFlag2 ? 1u : 0u) << 12;
    PutU32(p + 479, flags2);
    PutU16(p + 483, m_hx8864GammaReserve);
    for (int i = 0; i < 3; ++i) {
        const uint32_t v = (static_cast<uint32_t>(m_showDefaultMaxGamma[i]) & 0x00FFFFFFu) |
                           (static_cast<uint32_t>(m_showDefaultStartGamma[i]) << 24);
        PutU32(p + 485 + 4 * i, v);
    }
    p[497] = m_imageByte2;
    PutU16(p + 498, m_gclkRatioA);
    PutU16(p + 500, m_gclkRatioB);
    PutU32(p + 502, m_bGclkRatio ? 1u : 0u);
    p[506] = m_gclkRatioMode;
    p[507] = m_independentPhase;
    PutF32(p + 508, m_scanScaleRatio);
    PutU32(p + 512, m_hdrParam12.peak);
    PutU16(p + 516, m_hdrParam12.shift);
    p[518] = m_toneMapping;
    p[519] = 0;
    p[520] = static_cast<uint8_t>(chip >> 8);
    p[521] = static_cast<uint8_t>(chipEx >> 8);
    std::memcpy(p + 522, m_ls9736CustomEx.data, 64);
    p[586] = m_shiftTime;
    // Bytes 587-767 are fixed content set by the record's constructor.
}

// ======================================================================
// Currents (the chip's current calculator holds the per-chip rules)
// ======================================================================

uint8_t CHWParamRcvGeneral::GetMaxCurrent() {
    return CChipCurrentCalculator(this).GetMaxCurrent();
}
uint8_t CHWParamRcvGeneral::GetMinCurrent() {
    return CChipCurrentCalculator(this).GetMinCurrent();
}
uint8_t CHWParamRcvGeneral::GetDefaultCurrent() {
    return CChipCurrentCalculator(this).GetDefaultCurrent();
}
uint8_t CHWParamRcvGeneral::GetRedCurrent() {
    return CChipCurrentCalculator(this).GetRedCurrent();
}
uint8_t CHWParamRcvGeneral::GetGreenCurrent() {
    return CChipCurrentCalculator(this).GetGreenCurrent();
}
uint8_t CHWParamRcvGeneral::GetBlueCurrent() {
    return CChipCurrentCalculator(this).GetBlueCurrent();
}
float CHWParamRcvGeneral::GetRedCurrentByPercent() {
    return CChipCurrentCalculator(this).GetRedCurrentByPercent();
}
float CHWParamRcvGeneral::GetGreenCurrentByPercent() {
    return CChipCurrentCalculator(this).GetGreenCurrentByPercent();
}
float CHWParamRcvGeneral::GetBlueCurrentByPercent() {
    return CChipCurrentCalculator(this).GetBlueCurrentByPercent();
}
uint32_t CHWParamRcvGeneral::SetRedCurrent(uint8_t code) {
    return CChipCurrentCalculator(this).SetRedCurrent(code);
}
uint32_t CHWParamRcvGeneral::SetGreenCurrent(uint8_t code) {
    return CChipCurrentCalculator(this).SetGreenCurrent(code);
}
uint32_t CHWParamRcvGeneral::SetBlueCurrent(uint8_t code) {
    return CChipCurrentCalculator(this).SetBlueCurrent(code);
}
void CHWParamRcvGeneral::SetRedCurrentByPercent(float percent) {
    CChipCurrentCalculator(this).SetRedCurrentByPercent(percent);
}
void CHWParamRcvGeneral::SetGreenCurrentByPercent(float percent) {
    CChipCurrentCalculator(this).SetGreenCurrentByPercent(percent);
}
void CHWParamRcvGeneral::SetBlueCurrentByPercent(float percent) {
    CChipCurrentCalculator(this).SetBlueCurrentByPercent(percent);
}
void CHWParamRcvGeneral::GetCurrentByPercent(float percent, uint8_t* code) {
    CChipCurrentCalculator(this).GetCurrentByPercent(percent, code);
}
void CHWParamRcvGeneral::GetCurrentPercent(float* red, float* green, float* blue) {
    CChipCurrentCalculator(this).GetCurrentPercent(red, green, blue);
}
void CHWParamRcvGeneral::SetCurrentByPercent(float red, float green, float blue) {
    CChipCurrentCalculator(this).SetCurrentByPercent(red, green, blue);
}
uint8_t CHWParamRcvGeneral::GetCurrentFrameNum() {
    return CChipCurrentCalculator(this).GetCurrentFrameNum();
}

uint8_t CHWParamRcvGeneral::SetDefaultCurrent() {
    const uint8_t d = GetDefaultCurrent();
    m_redCurrent = m_greenCurrent = m_blueCurrent = m_virtualRedCurrent = d;
    return d;
}

uint32_t CHWParamRcvGeneral::SetCurrentByOutputPercent(float percent, uint8_t channels) {
    if (std::isnan(percent)) return 0xE0830001u;
    const int maxCode = GetMaxCurrent();
    const int minCode = GetMinCurrent();
    for (int ch = 0; ch < 3; ++ch) {
        if (!(channels & (1u << ch))) continue;
        const int cur = ch == 0 ? GetRedCurrent() : ch == 1 ? GetGreenCurrent() : GetBlueCurrent();
        // Saturate rather than wrap: a large percentage must not come out as
        // a small current, nor a negative one as the maximum.
        const double scaled = std::max(
            0.0, std::min(255.0, std::trunc(static_cast<double>(cur - minCode) * percent)));
        const int wide = minCode + static_cast<int>(scaled);
        const uint8_t next = static_cast<uint8_t>(wide > 255 ? 255 : wide);
        const uint8_t code = static_cast<uint8_t>(next < maxCode ? next : maxCode);
        const uint32_t rc = ch == 0   ? SetRedCurrent(code)
                            : ch == 1 ? SetGreenCurrent(code)
                                      : SetBlueCurrent(code);
        if (rc != 0) return rc;
    }
    return 0;
}

// ======================================================================
// Gray depth setting, screen shake, tone mapping
// ======================================================================

void CHWParamRcvGeneral::SetGrayLevel(uint8_t gray) {
    m_grayLevel = gray;
    SetRegisterGray();
}

uint8_t CHWParamRcvGeneral::GetScreenShakeParam(uint8_t& on, uint8_t& bits) {
    on = (m_screenShake >> 7) & 1;
    bits = on ? static_cast<uint8_t>((m_screenShake & 7) + 1) : 0;
    return bits;
}

bool CHWParamRcvGeneral::GetIsEnableToneMapping(uint8_t depthCode, uint8_t& mode) {
    if (depthCode == 0 || depthCode == 2 || depthCode == 4)
        mode = static_cast<uint8_t>((m_toneMapping >> depthCode) & 3);
    return mode == 1 || mode == 2;
}

void CHWParamRcvGeneral::SetEnableToneMapping(uint8_t depthCode, uint8_t mode) {
    if (depthCode != 0 && depthCode != 2 && depthCode != 4) return;
    const uint8_t bits = (mode == 1 || mode == 2) ? mode : 0;
    m_toneMapping =
        static_cast<uint8_t>((m_toneMapping & ~(3u << depthCode)) | (bits << depthCode));
}

// ======================================================================
// Values from the chip calculators
// ======================================================================

int CHWParamRcvGeneral::GetDclkNumberLeft() {
    return CChipParamCalculator(this).GetDclkNumberLeft();
}
int CHWParamRcvGeneral::GetBlankTime() {
    return CChipParamCalculator(this).GetBlankTime();
}
bool CHWParamRcvGeneral::IsShowTimeEnoughToDisplay() {
    return CChipParamCalculator(this).IsShowTimeEnoughToDisplay() != 0;
}
bool CHWParamRcvGeneral::IsShowTimeEnoughToDisplayMBI5754() {
    return CChipParamCalculator(this).IsShowTimeEnoughToDisplayMBI5754() != 0;
}
int CHWParamRcvGeneral::GetRefreshFreqICN2053_8X() {
    return CChipParamCalculator(this).GetRefreshFreqICN2053Ex();
}

// ======================================================================
// Close time
// ======================================================================

uint16_t CHWParamRcvGeneral::GetRcvtCloseTime() {
    const uint8_t k = m_decodingChip & 0xF8;
    uint16_t a;
    if (IsHasSL9739() || k == 0x30 || k == 0x80 || k == 0x90 ||
        static_cast<int16_t>(m_chipType) == 203)
        a = static_cast<uint16_t>(m_closeTimeEnable4051 + m_closeTimeSwitch +
                                  m_closeTimeDisable4051 + m_closeTimeEnd);
    else
        a = static_cast<uint16_t>(m_extraBlank + GetAddCloseTime());
    if (IsMBI5254Series()) a = static_cast<uint16_t>(a + m_chipControl[14]);
    auto atLeast = [&a](uint16_t bound) {
        if (a < bound) a = bound;
    };
    if (k == 0x10) atLeast(125);
    if ((m_decodingChipOption & 1) && !IsHasSL9739() && k != 0x18 &&
        (k == 0x00 || k == 0x20 || k == 0x40 || k == 0x88 || k >= 0xB0))
        atLeast(125);
    if (k == 0x18 && !m_bIsICND2019 && !m_bIsVOD5958) atLeast(38);
    if ((m_decodingChip & 0x04) && k != 0x98) atLeast(63);
    if (k == 0x70) atLeast(88);
    return a;
}

void CHWParamRcvGeneral::GetMBI5264ScrambleAndGclk(int& scramble, int& gclk) {
    const uint8_t* c = m_chipCustom.data;
    const int b = (c[8] >> 2) & 1;
    const int sel = 2 * ((c[8] >> 6) & 1) + ((c[3] >> 7) & 1);
    const bool ex121 = m_chipTypeEx == 121;
    static const int kScramble[4][2] = {{64, 128}, {32, 64}, {32, 64}, {16, 32}};
    static const int kBase[4][2] = {{1024, 512}, {1024, 512}, {512, 256}, {512, 256}};
    scramble = kScramble[sel][b];
    int base = kBase[sel][b];
    if (sel == 3 && ex121) {
        scramble = b ? 64 : 32;
        base = b ? 128 : 256;
    }
    gclk = base | (m_chipCustomPlus[19] & 0x1F);
}

void CHWParamRcvGeneral::GetMBI5754ScrambleAndGclk(int& scramble, int& gclk) {
    const uint8_t* c = m_chipCustom.data;
    const int b = (c[8] >> 2) & 1;
    const int sel = 2 * ((c[8] >> 6) & 1) + ((c[3] >> 7) & 1);
    static const int kScramble[4][2] = {{64, 128}, {32, 64}, {32, 64}, {16, 32}};
    scramble = kScramble[sel][b];
    const int base = (c[8] & 0x40) ? 512 : 1024;
    gclk = (m_chipCustomPlus[19] & 0x1F) | ((base >> b) >> ((c[3] >> 6) & 1));
}

uint16_t CHWParamRcvGeneral::GetRcvtCloseTimeBySpecialMethod(uint16_t closeTime) {
    const uint8_t* p = m_chipCustomPlus.data;
    const double d = GetSerialClockFrequency();
    const int lines = p[37] + p[43] + 256 * ((p[36] & 3) + (p[42] & 3));
    double time;
    if (IsMBI5264Series()) {
        int scramble, gclk;
        GetMBI5264ScrambleAndGclk(scramble, gclk);
        int u = (p[48] & 0x3F) * 2 + (p[49] >> 7);
        int v = (p[49] >> 2) & 0x1F;
        if (u < 3) u = 2;
        if (v < 3) v = 2;
        const int w = 1 << (3 - (p[49] & 3));
        const double period = 16.0 * d * v * w / u;
        time = (lines + gclk + m_shiftTime + 2) * period;
    } else if (IsMBI5754SeriesDLLMode() && (p[0] & 3) == 2) {
        int scramble, gclk;
        GetMBI5754ScrambleAndGclk(scramble, gclk);
        const int i = (p[55] >> 2) & 7;
        const int k = i <= 4 ? 12 + 2 * i : 16;
        const float period = d > 0 ? static_cast<float>(1000.0 / (k * 125.0 / d)) : 0.0f;
        time = (lines + gclk + m_shiftTime + 2) * static_cast<double>(period);
    } else {
        return 0;
    }
    return static_cast<uint16_t>(static_cast<int>((time - 8.0 * closeTime) * 0.125));
}

// ======================================================================
// Chip-library parameter images
// ======================================================================

namespace {

// Sums the section lengths a library reports, bounded by the buffer.
int SumSections(const int* lengths, int count, int capacity) {
    long total = 0;
    if (count < 0) count = 0;
    if (count > capacity) count = capacity;
    for (int i = 0; i < count; ++i)
        if (lengths[i] > 0) total += lengths[i];
    if (total > CHWParamRcvGeneral::kChipLibBufSize) total = CHWParamRcvGeneral::kChipLibBufSize;
    return static_cast<int>(total);
}

}  // namespace

void CHWParamRcvGeneral::GenSC6660ParamToBuf() {
    if (!m_pSC6660Lib) return;
    int lengths[5] = {};
    int count = 0;
    m_pSC6660Lib->GetGenParamBufLen(5, lengths, &count);
    m_pChipLibBuf.Clear();
    m_pSC6660Lib->GetGenParamToBuf(m_pChipLibBuf, SumSections(lengths, count, 5));
}

void CHWParamRcvGeneral::GenSC6618ParamToBuf() {
    if (!m_pSC6618Lib) return;
    int lengths[4] = {};
    int count = 0;
    m_pSC6618Lib->GetGenParamBufLen6618(4, lengths, &count);
    m_pChipLibBuf.Clear();
    m_pSC6618Lib->GetGenParamToBuf6618(m_pChipLibBuf, SumSections(lengths, count, 4));
}

void CHWParamRcvGeneral::GenSC6618MultiParamToBuf() {
    if (!m_pSC6618MultiLib) return;
    int version2 = 0;
    m_pSC6618MultiLib->SetIPVersion(static_cast<int>(m_sc6618MultiId), &version2);
    int mode = 0;
    m_pSC6618MultiLib->GetJianMode(&mode);
    int lengths[4] = {};
    int count = 0;
    m_pSC6618MultiLib->GetGenParamBufLen6618Multi(4, lengths, &count);
    m_pChipLibBuf.Clear();
    m_pSC6618MultiLib->GetGenParamToBuf6618Multi(m_pChipLibBuf, SumSections(lengths, count, 4));
}

void CHWParamRcvGeneral::GetAXS6018Param(structParamAxs6018* param) {
    if (!param) return;
    const uint8_t* p = m_chipCustomPlus.data;
    param->fFrameRate = 60.0f;
    param->nBaseClock = 125000000;
    uint16_t d = m_serialClock;
    if ((d & 1) == 0) d = static_cast<uint16_t>(d - 1);
    param->nClockDivider = d;
    param->nScanCount = m_scanMode;
    param->nGrayLevel = m_grayLevel;
    param->nCustomPlus9 = p[9];
    param->nCustomPlus8 = p[8];
    param->nCustomPlus6 = p[6];
    param->nCustomPlus1 = p[1];
    param->nCustomPlus5Bit0 = p[5] & 1;
    param->nCustomPlus3 = p[3];
    if (param->pRegisters)
        for (int k = 0; k < 14; ++k) param->pRegisters[k] = (p[13 + 2 * k] << 8) | p[14 + 2 * k];
}

uint8_t CHWParamRcvGeneral::XmGrayBit() {
    return m_xm11202gRegData->GetGrayBit();
}

// ======================================================================
// Outputs and data swap
// ======================================================================

int CHWParamRcvGeneral::GetOutputCount() {
    const int o = m_outputMode & 0x0F;
    if (m_outputFlags & 1) return 32;
    return o == 1 ? 32 : o == 2 ? 64 : 16;
}

namespace {

// Outputs by the output mode and flags: the mode's fixed counts first, then
// `single` for the one-flag form, else the count of the model in bits 1-3.
int OutputsByMode(uint8_t mode, int flags, int single, const int (&byModel)[8]) {
    const int o = mode & 0x0F;
    if (o == 0 && flags == 0) return 16;
    if (o == 1) return 32;
    if (o == 3) return 64;
    if (o == 5) return 128;
    if ((flags >> 4) == 1 || flags == 1) return single;
    return byModel[(flags >> 1) & 7];
}

}  // namespace

int CHWParamRcvGeneral::GetOutputCountEx() {
    static const int kByModel[8] = {16, 16, 32, 32, 32, 32, 64, 128};
    return OutputsByMode(m_outputMode, m_outputFlags, 32, kByModel);
}

int CHWParamRcvGeneral::GetRealOutPutCount() {
    static const int kByModel[8] = {16, 16, 20, 24, 28, 32, 64, 128};
    return OutputsByMode(m_outputMode, m_outputFlags, 20, kByModel);
}

int CHWParamRcvGeneral::GetOutPutModel() {
    return (m_outputFlags >> 1) & 7;
}

void CHWParamRcvGeneral::SetOutputExtendStyle(uint8_t style) {
    m_outputFlags = static_cast<uint8_t>((m_outputFlags & 0x0F) | (style << 4));
}

void CHWParamRcvGeneral::ResetSwapData() {
    for (int i = 0; i < 128; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 96; ++i) m_dataSwap[128 + i] = static_cast<uint8_t>(i);
}

// ======================================================================
// Pieces that wait for their calculators
// ======================================================================

bool CHWParamRcvGeneral::IsHasColorExchange() {
    return false;
}

// ======================================================================
// Chip control record and GCLK counts
// ======================================================================

namespace {

// Writes a row of up to 20 hex bytes; ".." keeps the byte.
void ApplyControlRow(SChipControl& c, const char* row, int first = 0) {
    int i = first;
    for (const char* p = row; *p && i < 20;) {
        while (*p == ' ') ++p;
        if (!*p) break;
        if (p[0] != '.')
            c[i] = static_cast<uint8_t>(std::strtoul(std::string(p, 2).c_str(), nullptr, 16));
        p += 2;
        ++i;
    }
}

void PutBE16(uint8_t* p, unsigned v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

int Bit(uint8_t v, int b) {
    return (v >> b) & 1;
}

}  // namespace

void CHWParamRcvGeneral::ResetChipControl() {
    SChipControl& c = m_chipControl;
    c[17] = 0;
    const int chip = static_cast<int16_t>(m_chipType);
    const char* r16 = "00 0E 01 0B 00 01 03 00 00 00 04 00 04 00 00 .. .. 00 .. ..";
    const char* r18 = "00 0E 01 04 00 01 03 00 00 00 04 01 04 01 00 .. .. 00 .. ..";
    const char* r71 = "00 0E 01 05 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02";
    const char* r133 = "00 0E 05 04 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02";
    const char* r86 = "00 0E 07 04 08 01 03 00 00 00 00 83 00 86 00 10 .. 00 0C 06";
    const char* r116 = "00 0E 07 05 05 01 03 .. .. .. 00 5B 00 5B 00 05 .. 00 05 05";
    switch (chip) {
        case 16:
        case 19:
        case 44:
        case 80:
            ApplyControlRow(c, r16);
            break;
        case 18:
        case 27:
        case 28:
            ApplyControlRow(c, r18);
            break;
        case 17:
            ApplyControlRow(c, r18);
            c[14] = 0x03;
            break;
        case 20:
        case 24:
        case 25:
        case 57:
            ApplyControlRow(c, "01 00 01 00 00 00 04 00 00 00 02 01 02 01 00 .. .. 00 .. ..");
            break;
        case 54:
        case 64:
            ApplyControlRow(c, "01 00 01 00 00 00 05 00 00 00 02 01 02 01 00 .. 00 20 .. ..");
            break;
        case 139:
            ApplyControlRow(c, "01 00 01 00 00 00 05 00 00 00 01 01 01 01 00 .. 00 20 .. ..");
            break;
        case 30:
        case 43:
        case 45:
        case 55:
        case 242:
            ApplyControlRow(c, "00 0E 02 0B 08 01 03 00 00 00 04 11 04 13 00 .. .. 00 .. ..");
            break;
        case 129:
        case 132:
            ApplyControlRow(c, "00 0E 03 0B 08 01 03 00 00 00 01 11 01 21 00 0D .. 00 .. ..");
            break;
        case 130:
            ApplyControlRow(c, "00 0E 02 0B 08 01 03 00 00 00 04 11 04 21 00 .. .. 00 .. ..");
            break;
        case 42:
        case 52:
            ApplyControlRow(c, "00 0E 02 04 08 01 02 .. .. .. 04 01 04 01 00 .. .. 00 .. ..");
            break;
        case 47:
        case 65:
        case 196:
        case 202:
        case 227:
            ApplyControlRow(c, "00 0E 03 04 08 01 02 00 00 00 02 01 02 01 00 10 .. 00 .. ..");
            break;
        case 71:
        case 187:
        case 214:
        case 272:
            ApplyControlRow(c, r71);
            break;
        case 193:
        case 194:
            ApplyControlRow(c, "00 0E 01 05 06 01 03 .. .. .. 00 8A 00 8A 00 08 .. 00 0A 02");
            break;
        case 133:
        case 206:
        case 226: {
            const uint8_t keep7 = c[7];
            ApplyControlRow(c, r133);
            if (IsFM6356Series()) {
                c[7] = keep7;
                c[13] = 0x8E;
            }
            break;
        }
        case 207:
            ApplyControlRow(c, r133);
            c[11] = c[13] = 0x4A;
            if (IsFM6363Series()) c[13] = 0x4E;
            break;
        case 86:
            ApplyControlRow(c, r86);
            break;
        case 253:
            ApplyControlRow(c, r86);
            c[7] = 0x02;
            break;
        case 198:
        case 221:
            ApplyControlRow(c, "00 0E 04 04 08 01 03 00 00 00 00 83 00 86 00 10 .. 00 0C ..");
            break;
        case 131:
        case 197:
            ApplyControlRow(c, "00 0E 04 04 04 01 02 .. 00 00 02 01 02 01 00 04 .. 00 04 ..");
            break;
        case 200:
            ApplyControlRow(c, "00 0E 06 04 08 01 02 40 40 40 02 02 02 02 00 10 .. 00 12 0D");
            break;
        case 218:
            ApplyControlRow(c, "00 0E 0E 04 08 01 02 40 40 40 02 02 02 02 40 10 .. 00 12 0D");
            break;
        case 224:
            ApplyControlRow(c, "00 0E 10 04 08 01 02 40 40 40 04 02 04 02 40 10 .. 00 12 0D");
            break;
        case 228:
            ApplyControlRow(c, "00 0E 10 04 08 01 02 00 00 00 02 02 02 02 00 10 .. 00 12 0D");
            break;
        case 223:
            ApplyControlRow(c, "00 0E 09 04 05 01 02 40 40 40 10 02 10 02 40 06 01 00 07 08");
            break;
        case 199:
            ApplyControlRow(c, "00 0E 09 05 06 01 03 .. 00 00 04 01 04 01 00 04 .. 00 07 08");
            break;
        case 210:
            ApplyControlRow(c, "00 0E 09 05 06 01 03 40 40 40 02 02 02 02 00 04 .. 00 07 08");
            break;
        case 116:
            ApplyControlRow(c, r116);
            break;
        case 229:
            ApplyControlRow(c, r116);
            c[2] = 0x01;
            break;
        case 119:
            ApplyControlRow(c, "00 0E 07 0A 0A 01 00 00 00 00 01 20 01 80 00 08 .. 00 08 0C");
            break;
        case 257:
            ApplyControlRow(c, "00 0E 05 04 08 01 02 00 00 00 00 00 00 00 00 10 00 00 0A 0C");
            break;
        case 191:
            ApplyControlRow(c, "01 00 06 00 00 00 04 01 00 00 02 00 02 00 00 .. 01 00 .. ..");
            m_bShowWhenSendCmd = true;
            break;
        case 203:
            ApplyControlRow(c, "01 00 03 00 00 00 04 01 00 00 02 00 02 00 00 .. 01 00 .. ..");
            m_bShowWhenSendCmd = true;
            break;
        case 205:
        case 273:
            c[2] = static_cast<uint8_t>(2 * GetChipNumber() + 27);
            break;
        case 53:
        case 82:
            break;
        // Rows that write only the bytes they name.
        case 22:
            ApplyControlRow(c, "00 0F 01 0B 00 01 03 00 00 00 04 00 00 00 00 00");
            break;
        case 46:
            ApplyControlRow(c, r16);
            c[1] = 0x0F;
            break;
        case 81:
            ApplyControlRow(c, r16);
            c[3] = 0x08;
            c[6] = 0x02;
            break;
        case 83:
            ApplyControlRow(c, r16);
            c[1] = 0x0C;
            c[3] = 0x0A;
            c[6] = 0x02;
            break;
        case 120:
            c[1] = 0x10;
            c[2] = 0x12;
            break;
        case 122:
            c[2] = 0x01;
            break;
        case 124:
            c[0] = 0x01;
            c[2] = 0x38;
            ApplyControlRow(c, "02 42 02 30", 10);
            break;
        case 137:
            ApplyControlRow(c, "10 00 10 00", 10);
            break;
        case 163:
        case 177:
            c[9] = 0x01;
            break;
        case 164:
        case 165:
            c[0] = 0x00;
            c[1] = 0x0E;
            c[9] = 0x02;
            break;
        case 222:
            ApplyControlRow(c, "00 0E 02 04 08 01 03 00 00 00 01 01 01 01 00 10");
            break;
        case 232:
            c[2] = 0x0C;
            break;
        case 237:
            c[0] = 0x01;
            break;
        case 245:
            ApplyControlRow(c, "00 0F 04 08 04 01 02");
            ApplyControlRow(c, "01 00 01 00", 10);
            c[15] = 0x05;
            c[18] = 0x08;
            break;
        case 249:
            c[2] = 0x28;
            break;
        case 256:
            ApplyControlRow(c, "0E 03 04 08 01 02", 1);
            c[15] = 0x10;
            break;
        case 261:
            c[1] = 0x0E;
            ApplyControlRow(c, "04 0A 08", 2);
            c[6] = 0x03;
            c[15] = 0x0C;
            c[18] = 0x16;
            break;
        default:
            c.Clear();
            break;
    }
}

void CHWParamRcvGeneral::SetGclkNumsOfChipControlByChipCustom(SChipControl& control,
                                                              SChipCustom custom,
                                                              SChipGrobalConfig global,
                                                              SChipCustomPlus plus, int chipType) {
    const uint8_t* c = custom.data;
    const uint8_t* p = plus.data;
    (void)global;
    const int ex = static_cast<int16_t>(m_chipTypeEx);
    int a = -1, b = -1;
    auto both = [&a, &b](int v) { a = b = v; };
    auto pow2 = [](int n) { return n >= 0 ? (1 << n) : 0; };
    switch (chipType) {
        case 18:
        case 27:
        case 28:
            both(pow2(10 - Bit(c[3], 6)) + 1);
            break;
        case 42:
        case 52:
            both(pow2(10 - Bit(c[3], 6) - Bit(c[3], 7)) + 1);
            break;
        case 65:
            both(pow2(10 - Bit(c[3], 6) - Bit(c[3], 7) - Bit(c[8], 2)) + 1);
            break;
        case 47:
            if (ex == 258)
                both(pow2(10 - Bit(c[3], 6) - Bit(c[3], 7) - Bit(c[8], 2)) + 1);
            else if (ex == 138)
                both(pow2(10 - ((c[2] >> 5) & 3)) + 1);
            else
                both(pow2(10 - 1 - Bit(c[3], 6) - Bit(c[8], 2)) + 1);
            break;
        case 196:
            both(pow2(10 - 1 - Bit(c[3], 6) - Bit(c[8], 2)) + 1);
            break;
        case 54:
            both(Bit(c[8], 0) ? 129 : 513);
            break;
        case 64:
            both((c[8] & 3) == 0 ? 513 : 257);
            break;
        case 139: {
            static const int k[4] = {513, 129, 257, 65};
            both(k[c[8] & 3]);
            break;
        }
        case 20:
            both(c[2] == 0 ? 513 : 129);
            control[7] = c[8];
            control[8] = c[9];
            break;
        case 24:
        case 25:
        case 57:
            both(Bit(c[2], 0) ? 129 : 513);
            control[7] = c[8];
            control[8] = c[9];
            break;
        case 200:
            if (ex == 208) {
                const int s = (c[8] >> 1) & 3;
                const int n = (c[3] >> 6) & 3;
                const bool l = Bit(c[3], 7);
                int v;
                if (s == 0)
                    v = l ? 514 : 1026;
                else if (s == 1)
                    v = l ? 258 : 1026;
                else if (s == 2)
                    v = n == 0 ? 1026 : n == 1 ? 514 : 258;
                else
                    v = n == 0 ? 514 : n == 1 ? 258 : 130;
                both(v);
            } else {
                both(pow2(10 - (1 + Bit(c[3], 6) + Bit(c[8], 2))) + 2);
            }
            break;
        case 218: {
            int k = 1 + Bit(c[3], 6) + Bit(c[8], 2);
            if (ex == 234 && !Bit(c[8], 2) && Bit(c[3], 7)) k += 2;
            both(pow2(10 - k) + 2 + 2 * (p[0] & 14));
            break;
        }
        case 224:
            both((p[19] & 31) + (((c[8] & 0x40) ? 512 : 1024) >> (Bit(c[8], 2) + Bit(c[3], 6))) +
                 2);
            break;
        case 30:
        case 43:
        case 45:
        case 55:
        case 242: {
            const int v = (c[2] >> 3) & 3;
            a = pow2(10 - v) + 17;
            b = pow2(10 - v) + 19;
            break;
        }
        case 129:
        case 132: {
            const int v = (c[2] >> 3) & 3;
            if (chipType == 132 || ex == 230 || ex == 265) {
                const int d = Bit(c[15], 2) ? 2 : 1;
                a = pow2(10 - v) / d + 17;
                b = pow2(10 - v) / d + 33;
            } else {
                a = pow2(10 - v) + 17;
                b = pow2(10 - v) + 33;
            }
            break;
        }
        case 130: {
            const int v = (c[2] >> 3) & 3;
            a = pow2(10 - v) + 17;
            b = pow2(10 - v) + 33;
            break;
        }
        case 261: {
            const int v = (c[2] >> 4) & 3;
            const int e = Bit(c[9], 3) ? 8 : Bit(c[15], 2) ? 9 : 10;
            a = pow2(e - v) + 17;
            b = pow2(e - v) + 33;
            break;
        }
        case 119: {
            const int v = (c[2] >> 4) & 3;
            a = pow2(10 - v) + 32;
            b = pow2(10 - v) + 128;
            break;
        }
        case 86:
        case 221:
        case 253: {
            const int m = (c[2] >> 5) & 3;
            const int n = m == 0 ? 6 : 10 - m;
            a = pow2(n) + 3;
            b = pow2(n) + 6;
            break;
        }
        case 198: {
            const int m = (c[2] >> 5) & 3;
            a = pow2(10 - m) + 3;
            b = pow2(10 - m) + 6;
            break;
        }
        case 133:
        case 206: {
            const int l = (c[3] >> 4) & 3;
            a = b = pow2(10 - l) + 10;
            if (IsFM6356Series()) b = a | 4;
            break;
        }
        case 207: {
            const int l = (c[3] >> 4) & 3;
            a = b = pow2(9 - l) + 10;
            if (IsFM6363Series()) b = 78;
            break;
        }
        case 203: {
            static const int k[4] = {512, 128, 256, 64};
            both(k[c[2] & 3]);
            break;
        }
        case 245: {
            const int f = (c[11] >> 3) & 3;
            both(f == 1 ? 512 : f == 2 ? 1024 : 256);
            break;
        }
        case 257: {
            const int sv = (c[3] >> 5) & 3;
            const bool l = Bit(c[3], 7);
            static const int kL[4] = {20, 68, 12, 36};
            static const int kN[4] = {36, 132, 20, 68};
            both(l ? kL[sv] : kN[sv]);
            break;
        }
        case 131:
        case 197: {
            const uint8_t* g = m_chipGlobalConfig.data;
            const int k = ((g[0] >> 2) & 3) + Bit(g[1], 4);
            const int u = 1 + Bit(g[1], 3);
            both(pow2(10 - k) + u);
            break;
        }
        case 199: {
            const uint8_t v = m_chipCustomPlus[1];
            const int bb = (v >> 4) & 7;
            const bool h = Bit(v, 7);
            both(bb <= 1 ? (h ? 513 : 1025) : bb <= 3 ? (h ? 257 : 513) : (h ? 65 : 129));
            break;
        }
        case 210:
            both(Bit(p[1], 7) ? 258 : 514);
            break;
        case 223: {
            const int f = Bit(p[1], 4), d = Bit(p[1], 5), m = (p[1] >> 6) & 3;
            const int k = (Bit(p[2], 5) && (m == 2 || m == 3)) ? m + 2 + f : m + f + d;
            both(pow2(12 - k) + 2);
            break;
        }
        case 124: {
            const int t = (p[0] >> 5) & 3;
            const int o = (p[0] >> 1) & 3;
            static const int kShift[4] = {0, 3, 4, 5};
            const int base = (16384 >> t) >> kShift[o];
            b = base + p[13];
            a = b + p[12];
            break;
        }
        case 117: {
            control[2] = 12;
            const int m = 4 * Bit(p[12], 1) + 2 * Bit(p[6], 1) + Bit(p[0], 1);
            const int e = m == 7 ? 8 : 16 - m;
            both(static_cast<uint16_t>((pow2(e) + 5) * (Bit(p[14], 1) ? 4 : 2)));
            break;
        }
        case 229: {
            int n = 0;
            for (int i = 0; i < 3; ++i) {
                const int v =
                    (((p[13 + i] & 15) + (p[13 + i] >> 4)) * 2 + (p[9 + i] & 127) * 4 + 8) /
                    ((p[17 + i] & 7) + 1);
                n = v > n ? v : n;
            }
            both(n);
            break;
        }
        case 71:
            both(Hx8864DclkCount(p));
            break;
        case 187:
            both(SSM16389ChipCustomPlus(plus).GetScanCycleLevel());
            break;
        case 272:
            both(SSM16509ChipCustomPlus(plus).GetScanCycleLevel());
            break;
        case 228: {
            int scramble, gclk;
            GetMBI5264ScrambleAndGclk(scramble, gclk);
            both(gclk);
            break;
        }
        case 256:
            control[2] = 3;
            both(CChipParamCalculator(this).GetGclkCount());
            break;
        case 226:
            both(ex == 266 ? 69 : 133);
            break;
        case 137:
            both(4096);
            break;
        case 22:
            PutBE16(&control[10], 1024);
            return;
        default:
            return;
    }
    PutBE16(&control[10], static_cast<unsigned>(a));
    PutBE16(&control[12], static_cast<unsigned>(b));
}

int CHWParamRcvGeneral::Hx8864DclkCount(const uint8_t* p) {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const int v = (p[9 + i] & 31) * 2 + (p[17 + i] & 31) * 2 + (p[21 + i] >> 4) * 4;
        n = v > n ? v : n;
    }
    const int h = 1 << (p[5] & 3);
    const uint8_t g = p[53];
    auto factor = [](int f) { return f == 0 ? 1 : f == 1 ? 2 : 4; };
    const int k = factor((g >> 6) & 3) * factor((g >> 4) & 3);
    const int num = (n + 1024 / h + 16) * k;
    const int den = ((g >> 1) & 7) + 9;
    return (num + den - 1) / den;
}

std::string CHWParamRcvGeneral::GetGclkClockFrequencyByChip() {
    const uint8_t* p = m_chipCustomPlus.data;
    const uint8_t* c = m_chipCustom.data;
    const uint8_t* g = m_chipGlobalConfig.data;
    const double d = GetSerialClockFrequency();
    const double base = d > 0 ? 125.0 / d : 0.0;
    auto orOne = [](int x) { return x == 0 ? 1 : x; };
    auto maxq = [](int x) { return x < 3 ? 2 : x; };
    auto pwrField = [](int field) { return field == 0 ? 1.0 : std::pow(2.0, field - 1); };
    const int chip = static_cast<int16_t>(m_chipType);
    double f = 0;
    if (IsICN2055Series()) {
        if (IsICN2076Series())
            f = base * orOne(p[5] & 31) / (orOne(p[4] & 31) * pwrField(p[3] & 3));
        else
            f = base * orOne(p[13] & 31) / (orOne(p[9] & 31) * pwrField(p[17] & 3));
    } else if (IsICN2200Series()) {
        if (chip == 201) {
            f = base * std::max(p[9] & 31, 1) / std::max(p[8] & 31, 1);
        } else {
            const int top = (p[9] >> 6) & 3;
            const int div = !Bit(p[9], 7) ? 1 : top == 2 ? 2 : 4;
            f = base * orOne(p[9] & 31) / (orOne(p[8] & 31) * div);
        }
    } else if (IsMBI5264Series()) {
        const uint8_t dd = p[49];
        const int e = ((p[48] << 1) & 127) | (dd >> 7);
        const int q = (dd >> 2) & 31;
        const int m = 1 << (3 - (dd & 3));
        f = base * 0.5 * maxq(e) / (m * maxq(q));
    } else if (IsMBI5754SeriesDLLMode()) {
        const int i = (p[55] >> 2) & 7;
        f = base * (i <= 4 ? 12 + 2 * i : 16);
    } else if (IsDP5525Series()) {
        f = base * ((p[17] & 7) + 1);
    } else if (IsSM16389Series()) {
        const int low = p[17] & 3;
        const int div = !Bit(p[17], 1) ? 1 : low == 2 ? 2 : 4;
        f = base * orOne(p[13] & 31) / (orOne(p[9] & 31) * div);
    } else if (IsTLC6983Series()) {
        f = base * ((c[4] >> 4) + 1);
    } else if (chip == 205) {
        const int e = p[8] >> 1;
        const int gg = ((p[8] & 1) << 4) | (p[9] >> 4);
        const int m = 1 << (3 - (p[9] & 3));
        f = base * maxq(e) / (m * maxq(gg));
    } else if (chip == 273) {
        const int m = orOne((p[0] & 15) * 2 + (p[1] >> 7));
        static const int kW[4] = {8, 4, 2, 1};
        f = base * std::max(p[1] & 127, 20) / (m * ((p[8] >> 5) + 1) * kW[(p[0] >> 4) & 3]);
    } else if (IsHX8864Series()) {
        auto factor = [](int v) { return v == 0 ? 1 : v == 1 ? 2 : 4; };
        const int k = factor((p[53] >> 6) & 3) * factor((p[53] >> 4) & 3);
        f = base * (((p[53] >> 1) & 7) + 9) / k;
    } else if (IsCFD555ASeries()) {
        f = base * ((g[1] & 63) + 1) / ((g[0] & 3) + 1);
    } else if (IsD8027Series()) {
        f = base;
    } else if (IsDP3263Series()) {
        f = base;
        if (GetLockRefresh() & 1) f /= 2;
        if (p[25] & 1) f *= 2;
    } else if (chip == 114) {
        f = 0.8;
    } else if (chip == 269) {
        f = 0.61;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MHz", f);
    return text;
}

// ======================================================================
// Register blocks: scan and gray fields, chip defaults, decoder images
// ======================================================================

namespace {

// Sets bits lo..hi of a byte to v.
void SetField(uint8_t& byte, int lo, int hi, unsigned v) {
    const unsigned mask = ((1u << (hi - lo + 1)) - 1u) << lo;
    byte = static_cast<uint8_t>((byte & ~mask) | ((v << lo) & mask));
}

// Sets bits lo..hi of the big-endian word at p to v.
void SetWordField(uint8_t* p, int lo, int hi, unsigned v) {
    unsigned w = (static_cast<unsigned>(p[0]) << 8) | p[1];
    const unsigned mask = ((1u << (hi - lo + 1)) - 1u) << lo;
    w = (w & ~mask) | ((v << lo) & mask);
    p[0] = static_cast<uint8_t>(w >> 8);
    p[1] = static_cast<uint8_t>(w);
}

unsigned Clamped(int s, int cap) {
    if (s == 0) s = 1;
    return static_cast<unsigned>((s < cap ? s : cap) - 1);
}

unsigned Masked(int s, unsigned mask) {
    return static_cast<uint8_t>(s - 1) & mask;
}

void Triple(uint8_t* c, int first, int lo, int hi, unsigned v) {
    for (int i = 0; i < 3; ++i) SetField(c[first + 2 * i], lo, hi, v);
}

void WordTriple(uint8_t* c, int lo, int hi, unsigned v) {
    for (int i = 0; i < 3; ++i) SetWordField(c + 2 + 2 * i, lo, hi, v);
}

}  // namespace

void CHWParamRcvGeneral::SetChipRegScan(uint8_t scanCount) {
    SChipCustom custom = GetChipCustom();
    SChipCustomEX ex = GetChipCustomEX();
    SChipGrobalConfig global = GetChipGrobalConfig();
    SChipCustomPlus plus = GetChipCustomPlus();
    uint8_t* c = custom.data;
    uint8_t* x = ex.data;
    uint8_t* p = plus.data;
    const int s = scanCount;
    const int chip = static_cast<int16_t>(m_chipType);
    const int alt = static_cast<int16_t>(m_chipTypeEx);
    switch (chip) {
        case 17:
        case 52:
            Triple(c, 2, 0, 2, Clamped(s, 8));
            break;
        case 21:
        case 23:
            SetField(c[2], 0, 2, Clamped(s, 8));
            break;
        case 27:
            Triple(c, 2, 0, 4, Clamped(s, 8));
            break;
        case 18:
        case 28:
        case 47:
        case 65:
        case 133:
        case 196:
        case 206:
            Triple(c, 2, 0, 4, Clamped(s, 32));
            break;
        case 226:
            if (alt == 266)
                Triple(c, 2, 0, 5, Clamped(s, 64));
            else
                Triple(c, 2, 0, 4, Clamped(s, 32));
            break;
        case 198:
            Triple(c, 2, 0, 4, Masked(s, 31));
            break;
        case 200:
            if (alt == 208)
                Triple(c, 2, 0, 2, Clamped(s, 8));
            else
                Triple(c, 2, 0, 4, Masked(s, 31));
            break;
        case 218:
            if (alt == 233) {
                Triple(c, 2, 0, 4, Clamped(s, 16));
            } else if (alt == 234) {
                Triple(c, 2, 0, 4, Clamped(s, 32));
            } else {
                Triple(c, 2, 0, 4, Masked(s, 31));
                for (int i : {13, 15, 17}) SetField(p[i], 2, 2, (Masked(s, 0xFF) >> 5) & 1);
            }
            break;
        case 224:
            Triple(c, 2, 0, 4, Masked(s, 31));
            for (int i : {13, 15, 17}) SetField(p[i], 2, 2, (Masked(s, 0xFF) >> 5) & 1);
            break;
        case 228:
            Triple(c, 2, 0, 4, Masked(s, 31));
            if (alt == 121) {
                for (int i : {13, 15, 17}) SetField(p[i], 2, 2, (Masked(s, 0xFF) >> 5) & 1);
                for (int i : {18, 20, 22}) SetField(p[i], 6, 6, (Masked(s, 0xFF) >> 6) & 1);
            } else {
                for (int i : {13, 15, 17})
                    SetField(p[i], 2, 2, (static_cast<unsigned>(s) >> 5) & 1);
            }
            break;
        case 42:
            Triple(c, 2, 0, 3, Clamped(s, 16));
            break;
        case 222:
            Triple(c, 2, 0, 3, Masked(s, 15));
            break;
        case 207:
            Triple(c, 2, 0, 5, IsFM6363Series() ? Masked(s, 63) : Clamped(s < 33 ? 33 : s, 64));
            break;
        case 20: {
            const unsigned g = Clamped(s, 8);
            static const unsigned kMap[4] = {0, 1, 3, 2};
            SetField(c[2], 2, 3, g < 4 ? kMap[g] : 3);
            break;
        }
        case 24:
            Triple(c, 2, 2, 4, Clamped(s, 8));
            break;
        case 25:
        case 57:
            Triple(c, 2, 2, 5, Clamped(s, 16));
            break;
        case 54:
        case 64:
            Triple(c, 8, 2, 5, Clamped(s, 16));
            break;
        case 139:
            Triple(c, 8, 2, 6, Masked(s, 31));
            break;
        case 191:
            // This field computes min(S, 32) - 1 in 5 bits: S = 0 gives 31.
            SetField(c[2], 2, 6, s == 0 ? 31u : Clamped(s, 32));
            break;
        case 203:
            SetField(c[2], 2, 6, Masked(s, 31));
            break;
        case 256:
            Triple(c, 2, 2, 7, Masked(s, 63));
            break;
        case 257:
            Triple(c, 2, 1, 7, Masked(s, 127));
            break;
        case 171:
        case 172:
        case 178:
            Triple(c, 8, 1, 6, Clamped(s, 32) + 1);
            break;
        case 232:
            SetField(c[5], 0, 4, Clamped(s, 32));
            break;
        case 26:
        case 53:
        case 58:
        case 59: {
            const unsigned v = static_cast<unsigned>(s) & 15;
            SetField(c[11], 0, 1, (v >> 2) & 3);
            SetField(c[12], 6, 7, v & 3);
            break;
        }
        case 30:
        case 130:
            WordTriple(c, 7, 10, Clamped(s, 16));
            break;
        case 55:
            WordTriple(c, 6, 9, Masked(s, 15));
            break;
        case 43:
        case 45:
        case 132:
        case 242:
            WordTriple(c, 6, 10, Masked(s, 31));
            break;
        case 129:
            WordTriple(c, 6, 10, (alt == 230 || alt == 265) ? Clamped(s, 32) : Masked(s, 31));
            break;
        case 119:
        case 261:
            WordTriple(c, 6, 11, Masked(s, 63));
            break;
        case 86:
        case 221:
        case 253:
            WordTriple(c, 7, 12, Masked(s, 63));
            break;
        case 131:
        case 197:
            SetWordField(global.data, 5, 9, Clamped(s, 32));
            break;
        case 184:
            if (alt == 186) {
                SetField(c[14], 0, 5, static_cast<unsigned>(s) & 63);
                SetField(x[0], 0, 5, static_cast<unsigned>(s) & 63);
                SetField(x[2], 0, 5, static_cast<unsigned>(s) & 63);
            } else {
                SetField(c[14], 0, 4, static_cast<unsigned>(s) & 31);
                SetField(x[0], 0, 4, static_cast<unsigned>(s) & 31);
                SetField(x[2], 0, 4, static_cast<unsigned>(s) & 31);
            }
            break;
        case 71:
        case 187:
        case 229:
        case 272:
            for (int i : {1, 2, 3}) SetField(p[i], 0, 5, Masked(s, 63));
            break;
        case 193:
        case 194:
            for (int i : {1, 2, 3}) p[i] = static_cast<uint8_t>(Masked(s, 63));
            break;
        case 120:
            for (int i : {31, 33, 35}) SetField(p[i], 0, 5, Masked(s, 63));
            break;
        case 223:
            SetField(p[0], 0, 5, Masked(s, 63));
            break;
        case 199:
        case 205:
            SetField(p[0], 0, 4, Masked(s, 31));
            break;
        case 273:
            SetField(p[4], 0, 4, Masked(s, 31));
            break;
        case 210:
            SetField(p[0], 0, 4, Clamped(s, 32));
            break;
        case 124:
            if (s >= 1 && s <= 8) {
                const unsigned v = static_cast<unsigned>(s - 1);
                for (int i : {0, 2, 4}) SetField(p[i], 0, 0, (v >> 2) & 1);
                for (int i : {1, 3, 5}) SetField(p[i], 6, 7, v & 3);
            }
            break;
        case 204:
            Triple(c, 8, 3, 5, 7);
            break;
        case 114:
        case 269:
            m_xm11202gRegData->SetScanNum(scanCount);
            break;
        default:
            break;
    }
    SetChipCustom(custom);
    SetChipCustomEX(ex);
    SetChipGrobalConfig(global);
    SetChipCustomPlus(plus);
}

void CHWParamRcvGeneral::SetRegisterGray() {
    const int chip = static_cast<int16_t>(m_chipType);
    const int l = m_grayLevel;
    SChipCustom custom = GetChipCustom();
    SChipCustomEX ex = GetChipCustomEX();
    SChipGrobalConfig global = GetChipGrobalConfig();
    SChipCustomPlus plus = GetChipCustomPlus();
    uint8_t* c = custom.data;
    uint8_t* x = ex.data;
    uint8_t* g = global.data;
    uint8_t* p = plus.data;
    switch (chip) {
        case 53:
            SetField(x[0], 0, 1, static_cast<unsigned>(l) & 3);
            SetChipCustomEX(ex);
            break;
        case 65: {
            const int e = GetGrayLevel();
            if (e != 14 && e != 16) break;
            for (int i : {3, 5, 7}) SetField(c[i], 7, 7, e == 14 ? 1 : 0);
            SetField(c[5], 6, 6, Bit(c[3], 6));
            SetField(c[7], 6, 6, Bit(c[3], 6));
            SetField(c[10], 2, 2, Bit(c[8], 2));
            SetField(c[12], 2, 2, Bit(c[8], 2));
            SetChipCustom(custom);
            break;
        }
        case 117:
            if (m_highRefreshStyle & 0x10) {
                const unsigned f = (l >= 10 && l <= 16) ? static_cast<unsigned>(16 - l) : 7u;
                SetField(p[0], 1, 1, f & 1);
                SetField(p[6], 1, 1, (f >> 1) & 1);
                SetField(p[12], 1, 1, (f >> 2) & 1);
            } else {
                for (int i : {0, 6, 12}) SetField(p[i], 1, 1, 1);
                // Low 8 bits of 2^(L - 9); a level read from a file may be
                // large, and from 2^8 on those bits are 0.
                p[26] = (l < 9 || l - 9 >= 8) ? 0 : static_cast<uint8_t>(1u << (l - 9));
            }
            SetChipCustomPlus(plus);
            break;
        case 119:
            for (uint8_t* b : {&c[15], &x[1], &x[3]})
                SetField(*b, 2, 3, static_cast<unsigned>(16 - l) & 3);
            SetChipCustom(custom);
            SetChipCustomEX(ex);
            break;
        case 124:
            if (l >= 12 && l <= 14) {
                for (int i : {0, 2, 4}) SetField(p[i], 5, 6, static_cast<unsigned>(14 - l));
                SetChipCustomPlus(plus);
            }
            break;
        case 131:
        case 197: {
            const int e = GetGrayLevel();
            SetField(g[0], 4, 5, static_cast<unsigned>(16 - e) & 3);
            SetWordField(g, 5, 9, Clamped(m_scanMode, 32));
            SetChipGrobalConfig(global);
            break;
        }
        case 200: {
            const unsigned v =
                m_chipTypeEx == 208 ? (static_cast<unsigned>(l) & 1) : (l == 13 ? 1 : 0);
            for (int i : {3, 5, 7}) SetField(c[i], 7, 7, v);
            SetChipCustom(custom);
            break;
        }
        case 204:
            for (int i : {2, 4, 6}) SetField(c[i], 5, 6, static_cast<unsigned>(l + 3) & 3);
            SetChipCustom(custom);
            break;
        case 205:
            SetField(p[1], 6, 6, static_cast<unsigned>(l) & 1);
            SetChipCustomPlus(plus);
            break;
        case 210:
            SetField(p[1], 4, 6, static_cast<unsigned>(16 - l) & 7);
            SetChipCustomPlus(plus);
            break;
        case 218:
            for (int i : {3, 5, 7}) SetField(c[i], 7, 7, l == 13 ? 1 : 0);
            SetChipCustom(custom);
            break;
        case 223:
            SetField(p[1], 6, 7, static_cast<unsigned>(16 - l) & 3);
            SetChipCustomPlus(plus);
            break;
        case 224:
        case 228: {
            const unsigned v = static_cast<unsigned>(16 - l) & 3;
            for (int i : {3, 5, 7}) SetField(c[i], 7, 7, v & 1);
            for (int i : {8, 10, 12}) SetField(c[i], 6, 6, (v >> 1) & 1);
            SetChipCustom(custom);
            break;
        }
        case 256:
            for (int i : {2, 4, 6}) SetField(c[i], 0, 0, l == 13 ? 1 : 0);
            SetChipCustom(custom);
            break;
        case 257: {
            const int e = GetGrayLevel();
            const int v = e == 12 ? 0 : e == 14 ? 1 : e == 11 ? 2 : e == 13 ? 3 : -1;
            if (v < 0) break;
            for (int i : {3, 5, 7}) SetField(c[i], 5, 6, static_cast<unsigned>(v));
            SetChipCustom(custom);
            break;
        }
        case 261:
            for (int i : {9, 11, 13}) SetField(c[i], 2, 2, static_cast<unsigned>(l) & 1);
            SetChipCustom(custom);
            break;
        case 273:
            SetField(p[5], 4, 5, static_cast<unsigned>(16 - l) & 3);
            SetChipCustomPlus(plus);
            break;
        default:
            break;
    }
}

// ---- SL9736 P values ------------------------------------------------------

namespace {

void Sl9736PValues(int s, int pv[7]) {
    for (int i = 0; i < 7; ++i) pv[i] = 0;
    if (s < 2) return;
    if (s == 2) {
        pv[3] = pv[4] = pv[5] = pv[6] = 1;
    } else if (s == 3) {
        pv[3] = 1;
        pv[4] = 2;
        pv[5] = 0;
        pv[6] = 2;
    } else if (s == 4) {
        pv[3] = 3;
        pv[4] = 1;
        pv[5] = 1;
        pv[6] = 3;
    } else {
        pv[3] = static_cast<uint8_t>(s - 5);
        pv[4] = static_cast<uint8_t>(s >= 7 ? s - 7 : 2 * s - 7);
        pv[5] = static_cast<uint8_t>(s - 3);
        pv[6] = static_cast<uint8_t>(s - 1);
    }
}

int ValidPValue(int s, int p, int c) {
    int v = p - 8 * c;
    if (v >= 0) return v;
    if (s <= 0) return 0;
    while (v < 0) v += s;
    return v;
}

void SetLow6(uint8_t& b, int v) {
    b = static_cast<uint8_t>((b & 0xC0) | (v & 63));
}

void SetPValue(SLS9736Custom& d, int pin, int k, int value) {
    int index;
    if (pin == 15) {
        if (k >= 10) return;
        index = 23 + 2 * k;
    } else if (pin >= 8 && pin <= 14) {
        const int ch = 7 * k - pin - 7;
        if (ch < 0 || ch > 33) return;
        index = 42 + ch;
    } else if (pin >= 2 && pin <= 35) {
        index = 42 + 35 - pin;
    } else {
        return;
    }
    SetLow6(d[index], value);
}

}  // namespace

void CHWParamRcvGeneral::UpdateSL9736Scan(uint8_t scanCount) {
    const int s = scanCount;
    int pv[7];
    Sl9736PValues(s, pv);
    SLS9736Custom& d = *m_pDecodeParam;
    for (int pin = 8; pin <= 15; ++pin)
        for (int k = 3; k <= 6; ++k) SetPValue(d, pin, k, ValidPValue(s, pv[k], pin));
    for (int i = 0; i < 6; ++i) SetLow6(d[75 - i], ValidPValue(s, pv[3], 2 + i));
    SetLow6(d[13], s - 1);
    SLS9736CustomEx& e = m_ls9736CustomEx;
    SetLow6(e[1], pv[3]);
    SetLow6(e[0], ValidPValue(s, pv[3], 1));
    for (int i = 0; i < 8; ++i) {
        SetLow6(e[9 - i], ValidPValue(s, pv[4], i));
        SetLow6(e[17 - i], ValidPValue(s, pv[5], i));
        SetLow6(e[25 - i], ValidPValue(s, pv[6], i));
    }
}

void CHWParamRcvGeneral::ResetDecodingChipPara() {
    const uint8_t kind = m_decodingChip & 0xF8;
    SLS9736Custom& d = *m_pDecodeParam;
    auto pairs = [&d](const uint8_t(&v)[42]) { std::memcpy(d.data, v, 42); };
    if (kind == 0x80) {
        static const uint8_t k9736[42] = {
            0x21, 0x90, 0x29, 0x80, 0x2E, 0x90, 0x11, 0x8A, 0x1C, 0x80, 0x1D, 0xBF, 0x22, 0x80,
            0x12, 0xAF, 0x13, 0xBE, 0x14, 0xAA, 0x15, 0xBE, 0x16, 0xBA, 0x17, 0x87, 0x23, 0x80,
            0x18, 0x80, 0x19, 0x80, 0x1A, 0x80, 0x1B, 0x80, 0x26, 0xA9, 0x27, 0xAA, 0x28, 0xAA};
        pairs(k9736);
        std::memset(&m_ls9736CustomEx[26], 0, 64 - 26);
        if (m_scanMode >= 1 && m_scanMode <= 64) UpdateSL9736Scan(m_scanMode);
    } else if (kind == 0xA8) {
        const uint8_t head[4] = {0x50, 0x00, 0x80, 0x0A};
        std::memcpy(d.data, head, 4);
        std::memset(d.data + 4, 0, 53);
    } else if (kind == 0x90) {
        static const uint8_t k9735[42] = {
            0x21, 0x90, 0x29, 0x80, 0x2E, 0x90, 0x11, 0x8A, 0x1C, 0x80, 0x1D, 0xBF, 0x22, 0x87,
            0x12, 0xAF, 0x13, 0xBE, 0x14, 0xBA, 0x15, 0xAB, 0x16, 0xAF, 0x17, 0x86, 0x23, 0x80,
            0x18, 0x87, 0x19, 0x85, 0x1A, 0x83, 0x1B, 0x81, 0x26, 0xA9, 0x27, 0xAA, 0x28, 0xAA};
        pairs(k9735);
        std::memset(d.data + 42, 0, 34);
    }
}

// ---- chip defaults ------------------------------------------------------------

namespace {

void PutHex(uint8_t* dst, const char* hex) {
    for (const char* p = hex; *p;) {
        while (*p == ' ') ++p;
        if (!*p) break;
        *dst++ = static_cast<uint8_t>(std::strtoul(std::string(p, 2).c_str(), nullptr, 16));
        p += 2;
    }
}

// Defaults of the ICN2055-family register records (addresses 2 to 34).
void ResetIcn2055Plus(SChipCustomPlus& plus) {
    static const uint8_t kRgb[33][3] = {
        {0x1F, 0x1F, 0x1F}, {0x3F, 0x3F, 0x3F}, {0x03, 0x03, 0x03}, {0x0C, 0x0C, 0x0C},
        {0x02, 0x02, 0x02}, {0x20, 0x20, 0x20}, {0x20, 0x20, 0x20}, {0x08, 0x08, 0x08},
        {0x08, 0x08, 0x08}, {0x00, 0x00, 0x00}, {0x01, 0x20, 0x20}, {0x01, 0x01, 0x01},
        {0x04, 0x04, 0x04}, {0x01, 0x01, 0x01}, {0x82, 0x82, 0x82}, {0x21, 0x21, 0x21},
        {0x01, 0x01, 0x01}, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00},
        {0x00, 0x00, 0x00}, {0xF0, 0xF0, 0xF0}, {0x1F, 0x1F, 0x2F}, {0x00, 0x50, 0x00},
        {0x1F, 0x1F, 0x1F}, {0x10, 0x10, 0x10}, {0xD0, 0xD0, 0xD0}, {0xCA, 0xCA, 0xCA},
        {0x42, 0x46, 0x48}, {0x04, 0x20, 0x20}, {0x08, 0x08, 0x10}, {0x01, 0x01, 0x01},
        {0x1C, 0x1C, 0x1C}};
    for (int i = 0; i <= 44; ++i) {
        uint8_t* r = &plus[4 * i];
        const int addr = i <= 33 ? i + 2 : i <= 38 ? 0x70 + (i - 34) : 0xF0 + (i - 39);
        r[0] = static_cast<uint8_t>(addr);
        if (addr >= 2 && addr <= 34) {
            r[1] = kRgb[addr - 2][0];
            r[2] = kRgb[addr - 2][1];
            r[3] = kRgb[addr - 2][2];
        } else {
            r[1] = r[2] = r[3] = 0;
        }
    }
    plus[255] = 5;
}

enum : unsigned {
    kBlkCustom = 1,
    kBlkEx = 2,
    kBlkGlobal = 4,
    kBlkPlus = 8,
    kBlkControl = 16,
};

// Rows given by code only: the blocks each writes (with constants of zero
// here, for want of vendor data) before its scan field is set.
unsigned GroupBlocks(int chip, bool& keepSerial) {
    keepSerial = true;
    static const int kCustomOnly[] = {
        4,   5,   6,   13,  7,   8,   9,   10,  11,  12,  17,  18,  19,  21,  22,
        23,  24,  25,  26,  27,  28,  31,  42,  44,  45,  46,  52,  53,  54,  55,
        57,  58,  59,  64,  79,  80,  82,  83,  87,  89,  90,  91,  92,  130, 134,
        137, 139, 143, 162, 163, 164, 165, 168, 171, 172, 176, 177, 178, 179, 183,
        188, 192, 204, 209, 213, 222, 231, 237, 238, 239, 242, 268, 274, 275, 276};
    static const int kCustomEx[] = {65, 129, 132, 196, 256};
    static const int kCustomExGlobal[] = {131, 197, 198, 202, 206, 221, 226, 245, 259, 261};
    static const int kThreePlus[] = {86, 119, 227, 228, 232, 253, 257};
    static const int kThreePlusControl[] = {200, 218, 224};
    static const int kPlusOnly[] = {116, 117, 120, 122, 124, 187, 199, 201,
                                    205, 214, 215, 249, 260, 267, 272, 273};
    static const int kPlusControl[] = {210, 223, 229};
    auto in = [chip](const int* b, const int* e) { return std::find(b, e, chip) != e; };
#define FENX_IN(a) in(std::begin(a), std::end(a))
    if (FENX_IN(kCustomOnly)) return kBlkCustom;
    if (FENX_IN(kCustomEx)) return kBlkCustom | kBlkEx;
    if (FENX_IN(kCustomExGlobal)) return kBlkCustom | kBlkEx | kBlkGlobal;
    if (FENX_IN(kThreePlus)) return kBlkCustom | kBlkEx | kBlkGlobal | kBlkPlus;
    if (FENX_IN(kThreePlusControl))
        return kBlkCustom | kBlkEx | kBlkGlobal | kBlkPlus | kBlkControl;
    if (FENX_IN(kPlusOnly)) return kBlkPlus;
    if (FENX_IN(kPlusControl)) return kBlkPlus | kBlkControl;
    if (chip == 182) return kBlkCustom | kBlkControl;
    if (chip == 48 || chip == 49 || chip == 211 || chip == 264) return kBlkCustom;
#undef FENX_IN
    keepSerial = false;
    return 0;
}

}  // namespace

void CHWParamRcvGeneral::ResetChipCustom() {
    SetAdjustFrameRate(false);
    SetInPutFrameRateIndex(5);
    ResetChipControl();

    const int chip = static_cast<int16_t>(m_chipType);
    const int alt = static_cast<int16_t>(m_chipTypeEx);
    const int s = m_scanMode;
    if (IsPWMChip()) {
        SChipCustom c = GetChipCustom();
        if (IsSCL8060Chip()) {
            c[0] &= 0x7F;
        } else {
            const uint16_t f = GetSerialClockFrequency();
            c[0] = static_cast<uint8_t>(0x80 | ((f >> 8) & 0x7F));
            c[1] = static_cast<uint8_t>(f);
        }
        SetChipCustom(c);
    }
    SChipCustom custom = GetChipCustom();
    std::memset(custom.data + 2, 0, 14);
    SetChipCustom(custom);
    SChipCustomEX ex{};
    SetChipCustomEX(ex);

    SChipGrobalConfig global = GetChipGrobalConfig();
    SChipCustomPlus plus = GetChipCustomPlus();
    uint8_t* c = custom.data;
    bool serialToZero = false;
    bool known = true;
    switch (chip) {
        case 16:
            PutHex(c + 2, "86 B0 86 B0 86 B0 00 00 00 00 00 00 00 00");
            break;
        case 20: {
            const uint8_t d = GetDefaultCurrent();
            c[2] = c[4] = c[6] = 0x0E;
            c[3] = c[5] = c[7] = d;
            break;
        }
        case 30:
        case 43:
            PutHex(c + 2, "07 EB 07 EB 07 EB F3 52 34 52 D8 52 00 00");
            break;
        case 33:
        case 68:
            PutHex(c, "01 F4 03 20");
            break;
        case 47:
            if (alt == 138) {
                const uint8_t v = static_cast<uint8_t>(0x60 | Clamped(s, 32));
                PutHex(c + 2, "00 F9 00 F9 00 F9 C4 03 44 03 C4 03 79 00");
                c[2] = c[4] = c[6] = v;
                PutHex(ex.data, "79 00 79 00");
            } else {
                PutHex(c + 2, "DF 2B DF 2B DF 2B 42 00 62 00 62 00 00 21");
                PutHex(ex.data, "00 21 00 21");
            }
            break;
        case 71: {
            static const char* kRows =
                "00 3F 3F 3F 01 0F 0F 0F 02 01 01 01 03 BF BF BF 04 64 64 64 05 17 17 17 06 20 20 "
                "20 "
                "07 21 21 21 08 3D 3D 3D 09 00 00 00 0A 04 04 04 0B 08 08 08 0C 00 00 00 0D 56 56 "
                "56 "
                "0E 00 00 00";
            PutHex(plus.data, kRows);
            break;
        }
        case 114:
        case 269: {
            CXM11202GRegData regs = GetXM11202GRegData();
            regs.chipType = static_cast<uint16_t>(chip);
            if (chip == 114)
                regs.Reset();
            else
                regs.ResetFor10480();
            regs.SetScanNum(static_cast<uint8_t>(s));
            SetXM11202GRegData(regs);
            break;
        }
        case 123:
            c[2] = 0x03;
            SetSerialClockFrequency(157);
            break;
        case 125:
            PutHex(c, "00 C8 01 90 21 08");
            SetSerialClockFrequency(95);
            break;
        case 133:
        case 207: {
            const bool own207 =
                chip == 207 && (alt == 0 || alt == 250 || alt == 252 ||
                                (alt != 241 && alt != 244 && alt != 247 && alt != 235));
            if (alt == 244 || alt == 247) {
                PutHex(c + 2, "1F B8 1F B8 1F B8 53 9C 4B 9C 43 9C 68 B6");
                PutHex(ex.data, "68 B6 68 86");
                PutHex(global.data, "0E 00 0E 70 0E 70");
                if (alt == 247) {
                    plus.Clear();
                    plus[5] = 0x80;
                }
            } else if (alt == 235) {
                PutHex(c + 2, "1F B8 1F B8 1F B8 73 9C 67 9C 57 9C 60 B6");
                PutHex(ex.data, "60 B6 60 B6");
                PutHex(global.data, "1A 00 1A 70 1A 70");
                plus.Clear();
                PutHex(plus.data, "7E 08 7E 08 7E 08");
            } else {
                const uint8_t v =
                    static_cast<uint8_t>(own207 ? Clamped(s < 33 ? 33 : s, 64) : Clamped(s, 32));
                PutHex(c + 2, "00 70 00 70 00 70 7F 9B 73 9B 5F 9B 40 07");
                c[2] = c[4] = c[6] = v;
                PutHex(ex.data, alt == 241 ? "42 07 42 07" : "40 07 40 07");
                if (alt == 241) PutHex(c + 14, "42 07");
                PutHex(global.data, "00 40 00 40 00 40");
            }
            break;
        }
        case 142:
            PutHex(c + 2, "00 7F 00 7F 00 7F");
            FromChipSetSckFrequency(104);
            break;
        case 180:
            SetSumChipCurrent(3);
            break;
        case 184: {
            const uint8_t v = alt == 186 ? 0x3F : 0x1F;
            PutHex(c + 2, "FF CE FF CE FF CE F8 62 F0 62 E8 62 00 00");
            c[14] = v;
            ex[0] = v;
            ex[2] = v;
            SetSumChipCurrent(63);
            break;
        }
        case 193:
        case 194:
            ResetIcn2055Plus(plus);
            plus[1] = plus[2] = plus[3] = static_cast<uint8_t>((s - 1) & 63);
            m_chipControl[7] = m_chipControl[8] = m_chipControl[9] = 0x7D;
            break;
        case 191:
            c[2] = static_cast<uint8_t>(((s == 0 ? 31u : Clamped(s, 32)) << 2) | 2);
            PutHex(c + 3, "40 00 40 00 40 44 40 44 40 44 40 00 0F");
            PutHex(ex.data, "00 0F 00 0F");
            PutHex(global.data, "40 06 50 03 60 00");
            PutHex(plus.data, "8B 01 A6 02 AD 03 D0 00 D0 00 D0 00");
            break;
        case 203:
            c[2] = static_cast<uint8_t>(4 * (static_cast<uint8_t>(s - 1) & 31) + 1);
            PutHex(c + 3, "3F 00 3F 00 3F 00 C2 01 C1 02 C0 41 00");
            PutHex(ex.data, "00 20 00 40");
            m_closeTimeEnable4051 = 25;
            m_closeTimeSwitch = 125;
            m_closeTimeDisable4051 = 125;
            m_closeTimeEnd = 62;
            m_chipControl[1] = 1;
            break;
        case 263:
            RecreateAXS6018Lib();
            plus.Clear();
            PutHex(plus.data, "01 01 08 00 00 01 00 01 00 06 05 03 03");
            PutHex(plus.data + 45, "0A 06 01 FF 32 FF FF FF");
            break;
        default: {
            bool keep;
            const unsigned blocks = GroupBlocks(chip, keep);
            if (!blocks) {
                known = false;
                break;
            }
            if (blocks & kBlkGlobal) global.Clear();
            if (blocks & kBlkPlus) plus.Clear();
            if (blocks & kBlkControl) m_chipControl.Clear();
            // Write the rows first, then the scan field as the scan update does.
            SetChipCustom(custom);
            SetChipCustomEX(ex);
            SetChipGrobalConfig(global);
            SetChipCustomPlus(plus);
            SetChipRegScan(static_cast<uint8_t>(s));
            if (chip == 200 && alt == 208) {
                SChipCustom cc = GetChipCustom();
                Triple(cc.data, 2, 0, 2, static_cast<unsigned>(s - 1) & 7);
                SetChipCustom(cc);
            }
            custom = GetChipCustom();
            ex = GetChipCustomEX();
            global = GetChipGrobalConfig();
            plus = GetChipCustomPlus();
            break;
        }
    }
    SetChipCustom(custom);
    SetChipCustomEX(ex);
    SetChipGrobalConfig(global);
    SetChipCustomPlus(plus);

    // Serial type: the conventional serial modes, the rows without defaults
    // and a few listed chips.
    if (chip >= 1 && chip <= 3) {
        m_serialType = static_cast<uint8_t>(0x01 | (chip << 4));
    } else if (!known) {
        serialToZero = true;
    } else {
        static const int kZero[] = {7, 9, 10, 12, 87, 120, 162, 168, 179, 182, 184, 192, 238, 239};
        serialToZero = std::find(std::begin(kZero), std::end(kZero), chip) != std::end(kZero);
    }
    if (serialToZero) m_serialType = 0;
}

void CHWParamRcvGeneral::RecreateAXS6018Lib() {
    delete m_pAXS6018Lib;
    m_pAXS6018Lib = nullptr;
    m_pAXS6018Lib = new CAXS6018Lib();
    if (!m_pAXS6018Lib->IsLoaded()) m_bChipLibFresh = false;
}

// ======================================================================
// Scan tables
// ======================================================================

std::string GetDataDir() {
    const char* home = std::getenv("HOME");
    // Without HOME the folder is taken relative to the working directory.
    std::string dir = std::string(home ? home : ".") + "/" + "Pelluvanta/Fenx/SysConfig/";
    MakeSureDirectoryExist(dir);
    return dir;
}

uint32_t CHWParamRcvGeneral::LoadFromFile(const char* path, SScanTable* table) {
    if (!path || !table) return 0x80000008u;
    SScanTable& t = *table;
    int i = 0, r = 0, j = 0;
    FILE* f = std::fopen(path, "r");
    if (f) {
        enum { kNone, kField, kSwitch, kScan } section = kNone;
        bool switchCountRead = false;
        int lastTime = 0, lastSecond = 0;
        char raw[64];
        bool more = true;
        while (more) {
            // At most 29 characters a line; a longer line ends the reading.
            std::string line;
            int ch;
            while ((ch = std::fgetc(f)) != EOF && ch != '\n') {
                if (line.size() == 29) {
                    more = false;
                    break;
                }
                line.push_back(static_cast<char>(ch));
            }
            if (ch == EOF) more = false;
            if (line.empty() && ch == EOF) break;
            if (section != kNone) {
                line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
                if (line.empty()) continue;
                std::snprintf(raw, sizeof raw, "%s", line.c_str());
                int a = 0, b = 0;
                if (section == kField) {
                    const int n = std::sscanf(raw, "%d,%d", &a, &b);
                    if (n >= 1) {
                        if (n == 2) lastTime = b;
                        t.SetField(i, static_cast<uint8_t>(a),
                                   static_cast<uint32_t>(lastTime) & 0xFFFFFF);
                        ++i;
                    }
                } else if (section == kSwitch && !switchCountRead) {
                    if (std::sscanf(raw, "%d", &a) == 1) {
                        t[SScanTable::kSwitchCount] = static_cast<uint8_t>(a);
                        switchCountRead = true;
                    }
                } else if (section == kSwitch) {
                    const int n = std::sscanf(raw, "%d,%d", &a, &b);
                    if (n >= 1) {
                        if (n == 2) lastSecond = b;
                        if (!(a == 0 && lastSecond == 0)) {
                            t.SetSwitchRange(r, static_cast<uint8_t>(a),
                                             static_cast<uint8_t>(lastSecond));
                            ++r;
                        }
                    }
                } else if (section == kScan) {
                    if (std::sscanf(raw, "%d", &a) == 1) {
                        if (j <= 31 && a >= 0 && a <= 63)
                            t.SetScanOrder(j, static_cast<uint8_t>(a));
                        ++j;
                    }
                }
            }
            if (line == "Field")
                section = kField;
            else if (line == "Switch")
                section = kSwitch;
            else if (line == "Scan")
                section = kScan;
        }
        std::fclose(f);
    }
    for (int k = i; k < SScanTable::kFieldCount; ++k) t.SetField(k, 0, 0);
    for (int k = r; k < SScanTable::kSwitchRangeCount; ++k) t.SetSwitchRange(k, 0, 0);
    if (j != 0) {
        t[SScanTable::kScanLineCount] = static_cast<uint8_t>(j);
    } else {
        const int old = t[SScanTable::kScanLineCount];
        for (int k = 0; k < old && k < 32; ++k) t.SetScanOrder(k, 0);
        t[SScanTable::kScanLineCount] = 0;
    }
    return 0;
}

void CHWParamRcvGeneral::WriteScanOrder(uint8_t* order, int room, uint8_t& count) {
    const int s = m_scanMode;
    int n = 0;
    auto put = [&](int line) {
        if (n < room) order[n] = static_cast<uint8_t>(line);
        ++n;
    };
    if (m_scanStyle == 2) {
        for (int l = 0; l < s; ++l) put(l);
        for (int l = s - 1; l >= 0; --l) put(l);
    } else if (m_scanStyle == 1) {
        for (int l = 0; l < s; l += 2) put(l);
        for (int l = 1; l < s; l += 2) put(l);
    } else {
        for (int l = 0; l < s; ++l) put(l);
    }
    count = static_cast<uint8_t>(n);
}

int CHWParamRcvGeneral::ChosenSegments() {
    const int multiple = (m_bNormalScanMethod && IsSupportNormalScanMethod())
                             ? m_refreshMultipleNormal
                             : m_refreshMultiple;
    return multiple + 1;
}

void CHWParamRcvGeneral::CalScanTalbeDefault(SScanTable& t) {
    t[SScanTable::kSwitchCount] = 0;
    std::memset(t.data + 960, 0, 64);
    std::memset(t.data, 0, 926);
    const int n = ChosenSegments();
    const int g = static_cast<uint8_t>(GetGrayLevel());
    const int d = GetSerialClockFrequency();
    const float blank8 = 8.0f * m_extraBlank;
    const int s = m_scanMode;
    int lx = GetCardScanLenExtra();
    if (m_serialType & 1) lx *= 3;
    const uint32_t style = HR_GetHighRefreshStyle();
    SGraySegTable work{};
    CScanCalculator calc;
    calc.FromSegmentToFrameTime(n, g, m_minOE, lx, d, blank8, s, static_cast<int>(style), &work);

    if (IsSC6618SeriesChip()) {
        LoadFromFile((GetDataDir() + "scantable.txt").c_str(), &t);
    } else if (IsSC6618MultiChip() && m_pSC6618MultiLib) {
        std::string path = GetDataDir() + "scantable_6618Multi.txt";
        std::vector<char> p(path.begin(), path.end());
        p.push_back('\0');
        m_pSC6618MultiLib->SetScanTxtPath(p.data());
        GenSC6618MultiParamToBuf();
        LoadFromFile(path.c_str(), &t);
        CalScanTalbeSwitchInfo(&t);
    } else if (IsFM6128Series()) {
        const int split = GetSplitSegment();
        calc.CalFM6128ScanTable(&t, 60, n, s, GetCardScanLen() / split, false,
                                static_cast<float>(d), blank8, GetScanScaleRatio());
    } else if (IsDP3263Series()) {
        const int low = (m_chipCustomPlus[25] >> 1) & 3;
        if (low >= 1 && low <= 3) calc.CalDP3263ScanTable(&t, GetSumChipCurrent(), low);
    } else if (IsD8027Series() || IsGW6808Series()) {
        calc.CalD8027ScanTable(&t, (m_highRefreshStyle & 0x10) != 0, g);
    } else if (IsAXS6018Series() && m_pAXS6018Lib) {
        int a = 0, b = 0;
        // The table builder reads up to 230 entries of each list.
        int list1[230] = {}, list2[230] = {};
        m_pAXS6018Lib->axs6018_GetBitsOrder(s, g, &a, &b, list1, list2);
        calc.CalAXS6018ScanTable(&t, a, b, list1, list2);
    } else {
        // Also the SC6618-multi and AXS6018 chips whose binding is missing.
        calc.FieldTableToScanTable(&t, &work);
    }

    uint8_t order[128];
    uint8_t count = 0;
    WriteScanOrder(order, 128, count);
    t[SScanTable::kScanLineCount] = count;
    for (int k = 0; k < 32; ++k)
        t[SScanTable::kScanOrder + k] = k < count ? order[k] : t[SScanTable::kScanOrder + k];

    if (IsSC6618MultiChip() && m_pSC6618MultiLib) {
        int reverse = -1;
        m_pSC6618MultiLib->GetRowReverseFlag(&reverse);
        if (reverse == 1 && s != 0)
            for (int k = 0; k < s && k < 32; ++k)
                t[SScanTable::kScanOrder + k] = static_cast<uint8_t>(s - 1 - k);
    }
}

void CHWParamRcvGeneral::CalScanTalbe(SScanTable& t) {
    CalScanTalbeDefault(t);
}

void CHWParamRcvGeneral::CalScanTable() {
    SScanTable scratch{};
    CalScanTalbeDefault(scratch);
}

void CHWParamRcvGeneral::CalScanTalbeSwitchInfo(SScanTable* t) {
    if (!t || !m_pSC6618MultiLib) return;
    const int n = (*t)[SScanTable::kSwitchCount];
    if (n == 0) return;
    if (IsLS9917Series()) {
        int list[100] = {};
        int count = 0, second = 0;
        if (m_pSC6618MultiLib->GetHighBitsNumList6618Multi(list, &count, &second) == 0) {
            const int d = list[0];
            const int limit = n <= 64 ? n : 33;
            for (int k = 0; k < limit; ++k) {
                const uint8_t first = static_cast<uint8_t>(d * k);
                const uint8_t last = static_cast<uint8_t>(d == 1 ? k + 1 : d * k + d - 1);
                t->SetSwitchRange(k, first, last, 64);
            }
        }
    }
    int a = 0, b = 0, c = 0, parallel = 0;
    if (m_pSC6618MultiLib->GetControlInfor(&a, &b, &c, &parallel) != 0) return;
    if (parallel >= 2) {
        const int q = n / parallel;
        if (q < 2) return;
        for (int k = 1; k < q; ++k) {
            for (int m = 1; m < parallel; ++m) {
                const int other = k + m * q;
                if (other < SScanTable::kFieldCount && t->FieldBit(k) != t->FieldBit(other)) {
                    (*t)[SScanTable::kTopBit] = t->FieldBit(k - 1);
                    return;
                }
            }
        }
    } else {
        int top = 0;
        for (int k = 0; k < n && k < SScanTable::kFieldCount; ++k)
            top = std::max<int>(top, t->FieldBit(k));
        (*t)[SScanTable::kTopBit] = static_cast<uint8_t>(top);
    }
}

int CHWParamRcvGeneral::CalScanTalbeForCalibration(SScanTable& t, float scale) {
    const float tran = static_cast<float>(GetTranTime());
    const uint32_t time = static_cast<uint32_t>(std::lround(tran * scale));
    const int g = GetGrayLevel();
    for (int k = 0; k < g; ++k) {
        t.SetField(k, static_cast<uint8_t>(k), time);
        t.SetSwitchRange(k, static_cast<uint8_t>(k), static_cast<uint8_t>(k));
    }
    t[SScanTable::kSwitchCount] = static_cast<uint8_t>(g);
    t[SScanTable::kScanLineCount] = m_scanMode;
    for (int k = 0; k < m_scanMode; ++k) t.SetScanOrder(k, static_cast<uint8_t>(k));
    return m_scanMode;
}

void CHWParamRcvGeneral::CalMultiRefreshScanTalbe(SScanTable& t, int b) {
    t[SScanTable::kSwitchCount] = 0;
    std::memset(t.data + 960, 0, 64);
    std::memset(t.data, 0, 926);
    const int dclk = GetSerialClockFrequency();
    const int d = dclk ? static_cast<int>(GetTranTime()) / dclk : 0;
    int c = 0;
    while (d > 1 && (1 << c) < d) ++c;
    const int e = GetGrayLevel();
    const int l = (b + c < e) ? e - b : c;
    const uint32_t unit = static_cast<uint32_t>(GetMinOE() / 8);
    uint32_t last = 0;
    for (int k = 0; k < l; ++k) {
        last = unit << k;
        t.SetField(k, static_cast<uint8_t>(k), last);
    }
    t.SetSwitchRange(0, 0, static_cast<uint8_t>(l - 2));
    t.SetSwitchRange(1, static_cast<uint8_t>(l - 1), static_cast<uint8_t>(l - 1));
    t[SScanTable::kSwitchCount] = static_cast<uint8_t>(1u << (e - l + 1 > 0 ? e - l + 1 : 0));
    int field = l, range = 2;
    for (int k = l; k < e; ++k) {
        for (int n = 0; n < (1 << (k - l + 1)); ++n) {
            t.SetField(field, static_cast<uint8_t>(k), last);
            t.SetSwitchRange(range, static_cast<uint8_t>(field), static_cast<uint8_t>(field));
            ++field;
            ++range;
        }
    }
}

// ======================================================================
// Minimum OE, shift-in time, extra close time
// ======================================================================

int CHWParamRcvGeneral::GetMinOE() {
    if (IsHighRefreshValid()) return SaturatedInt(m_minOE);
    if (m_decodingChip & 1) return m_lightInc * 8;
    return m_lightInc * GetSerialClockFrequency() * 8;
}

int CHWParamRcvGeneral::GetTranTime() {
    int e = GetCardScanLenExtra();
    if (IsNormalChipSerail()) e *= 3;
    return (e / GetSplitSegment()) * GetSerialClockFrequency();
}

uint16_t CHWParamRcvGeneral::GetAddCloseTime() {
    if (!IsHighRefreshValid() || m_bHighRefresh || m_refreshRate < 60.1f || IsDoubleBufScan() ||
        IsMBI5124Scan())
        return 0;
    const uint32_t style = HR_GetHighRefreshStyle();
    const int n = ChosenSegments();
    const int g = static_cast<uint8_t>(GetGrayLevel());
    const int lx = GetCardScanLenExtra();
    const int d = GetSerialClockFrequency();
    const int s = m_scanMode;
    SGraySegTable work{};
    CScanCalculator calc;
    const float frame = calc.FromSegmentToFrameTime(n, g, m_minOE, lx, d, 8.0f * m_extraBlank, s,
                                                    static_cast<int>(style), &work);
    SScanTable table{};
    calc.FieldTableToScanTable(&table, &work);
    const int switches = table[SScanTable::kSwitchCount];
    if (switches == 0 || s == 0) return 0;
    const float usable = calc.CalOneBaseFreshCanUseTime(static_cast<int>(m_refreshRate), lx, d,
                                                        8 * m_extraBlank, m_scanFlags == 1, n);
    return static_cast<uint16_t>(std::lround((usable - frame) / (s * switches) * 0.125));
}

// ======================================================================
// Frame time and refresh rate
// ======================================================================

double CHWParamRcvGeneral::GetOneFrameTime(int lightInc, bool noBlank) {
    const int g = GetGrayLevel();
    const int s = m_scanMode;
    double d = GetSerialClockFrequency();
    if (!IsNormalChipInclueSerail() && !Is1812_1804Type() && !IsUCSChipSerail() &&
        (m_chipCustom[0] & 0x80))
        d = ((m_chipCustom[0] << 8) | m_chipCustom[1]) & 0x7FFF;
    int n = 0;
    if ((m_lineDir == 0 || m_lineDir == 1) && m_moduleWidth)
        n = (GetRcvMaxWidth() + m_moduleWidth - 1) / m_moduleWidth;
    else if ((m_lineDir == 2 || m_lineDir == 3) && m_moduleHeight)
        n = (GetRcvMaxHeight() + m_moduleHeight - 1) / m_moduleHeight;
    n &= 0xFF;
    uint16_t dots = s ? static_cast<uint16_t>(m_moduleWidth * m_moduleHeight / s) : 1;
    if (dots == 0) dots = 1;
    const double m = static_cast<double>(dots * n / GetSplitSegment());
    const double b = noBlank ? 0.0 : m_extraBlank;
    double sum = 0;
    if (Is8nsOeEnable()) {
        const double md = m * d;
        for (int p = 0; p < g; ++p) sum += std::max(md, static_cast<double>(lightInc) * (1 << p));
        return (sum + b) * s * 8;
    }
    for (int p = 0; p < g; ++p) {
        const double lit = static_cast<double>(lightInc) * (1 << p);
        sum += m >= lit ? m : std::floor(lit);
    }
    return d * s * (sum + b) * 8;
}

int CHWParamRcvGeneral::CalRefreshFreqForAccurate(float* efficiency) {
    double t = 1e8, t0 = 0;
    COneRefreshTimeCalculator one(this);
    const int rc = one.GetOneRefreshTimeNormalScanNoBlank(t, t0);
    if (rc != 0) return rc;
    CChipTypeClassify classify(this);
    const double blank = m_extraBlank + (classify.IsSoftSyncPWMChip() ? 10 : 0);
    t += m_scanMode * blank;
    int r = t > 0 ? static_cast<int>(std::lround(1.25e8 / t)) : 0;
    CChipParamCalculator calc(this);
    const int own = calc.GetRefreshFreq();
    if (IsPWMChip()) {
        r -= r % 60;
        if (efficiency) *efficiency = calc.GetBriPercent(own);
    } else if (efficiency) {
        *efficiency = t > 0 ? static_cast<float>((t - m_scanMode * blank - t0) / t) : 0.0f;
    }
    return own != -1 ? own : r;
}

int CHWParamRcvGeneral::CalRefreshFreq(float* efficiency) {
    float eff = 1.0f;
    int refresh = 0;
    const int chip = static_cast<int16_t>(m_chipType);
    const int s = m_scanMode;
    const int g = GetGrayLevel();
    CChipParamCalculator calc(this);
    auto inList = [chip](std::initializer_list<std::pair<int, int>> r) {
        for (const auto& p : r)
            if (chip >= p.first && chip <= p.second) return true;
        return false;
    };
    if (!IsHighRefreshValid()) {
        if (inList({{16, 31},   {42, 47},   {52, 55},   {57, 59},   {64, 65},   {71, 71},
                    {80, 81},   {83, 83},   {86, 86},   {114, 114}, {116, 117}, {119, 119},
                    {124, 124}, {129, 133}, {137, 137}, {139, 139}, {187, 187}, {191, 191},
                    {193, 194}, {196, 207}, {210, 210}, {214, 215}, {218, 218}, {221, 224},
                    {226, 229}, {232, 232}, {242, 242}, {245, 245}, {249, 249}, {253, 253},
                    {256, 258}, {260, 261}, {269, 269}, {273, 273}})) {
            refresh = CalRefreshFreqForAccurate(&eff);
        } else if (chip == 39 || chip == 275) {
            refresh = 23437;
        } else if (chip == 48 || chip == 89) {
            static const int k[7] = {256250, 1001, 1001, 1001, 16016, 1001, 4004};
            refresh = (g >= 8 && g <= 14) ? k[g - 8] : 1001;
        } else if (chip == 49) {
            static const int k[7] = {512500, 2002, 32031, 2002, 32031, 2002, 8008};
            refresh = (g >= 8 && g <= 14) ? k[g - 8] : 2002;
        } else if (IsSC6618MultiChip()) {
            if (!m_pSC6618MultiLib) {
                refresh = 0;
                eff = 0;
            } else {
                SScanTable t{};
                CalScanTalbeDefault(t);
                int list[64] = {}, a = 0, b = 0, bright = 0;
                m_pSC6618MultiLib->GetStartRefreshRateList6618Multi(list, &a, &b);
                m_pSC6618MultiLib->GetBrightUtilization6618Multi(&bright);
                int r2 = 0;
                m_pSC6618MultiLib->GetRefreshRateList6618Multi(list, &r2, &b);
                refresh = r2;
                eff = bright / 100.0f;
            }
        } else if (chip == 122 || chip == 267) {
            refresh = 3840;
        } else if (chip == 144 || chip == 148) {
            if (!m_pSC6660Lib) {
                refresh = 0;
                eff = 0;
            } else {
                int bright = 0;
                m_pSC6660Lib->GetBrightUtilization(&bright);
                m_pSC6660Lib->GetRefreshRate(&refresh);
            }
        } else if (chip == 145 || chip == 146) {
            if (!m_pSC6618Lib) {
                refresh = 0;
                eff = 0;
            } else {
                SScanTable t{};
                CalScanTalbeDefault(t);
                int bright = 0, second = 0;
                m_pSC6618Lib->GetBrightUtilization6618(&bright);
                m_pSC6618Lib->GetRefreshRate6618(&refresh, &second);
                eff = bright / 100.0f;
            }
        } else if (chip == 263) {
            int regs[14] = {};
            structParamAxs6018 param{};
            param.pRegisters = regs;
            GetAXS6018Param(&param);
            if (!m_pAXS6018Lib) RecreateAXS6018Lib();
            float percent = 0;
            m_pAXS6018Lib->axs6018_GetFreshFreq(&param, &refresh, &percent);
            eff = percent / 100.0f;
        } else {
            const double t = GetOneFrameTime(m_lightInc, false);
            int r = t > 0 ? SaturatedInt(1e9 / t) : 0;
            if (!IsPWMChip() && (m_scanMethod & 0x0F) == 1)
                r = SaturatedInt(r * std::ldexp(1.0, ChosenSegments() - 1));
            else if (!IsPWMChip() && (m_scanMethod & 0x0F) == 2)
                r = SaturatedInt(static_cast<double>(r) * g);
            eff = static_cast<float>(t / (t + 8.0 * m_extraBlank));
            const int own = calc.GetRefreshFreq();
            refresh = own != -1 ? own : r;
        }
    } else {
        const float f = m_refreshRate;
        const int n = ChosenSegments();
        const double o = m_minOE;
        if (m_bHighRefresh) {
            const double t = GetTranTime();
            const double d = GetSerialClockFrequency();
            const double fr = s * g * (8.0 * m_extraBlank + 8 * d + 8 * t + 192) + 2080;
            eff = static_cast<float>(m_frameRateScale * (8.0 * g * t) / fr);
            const int own = calc.GetRefreshFreq();
            refresh = own != -1 ? own : SaturatedInt(g * 1e9 / fr);
        } else {
            if (IsDoubleBufScan() || IsMBI5124Scan()) {
                const bool exact = IsDoubleBufScan() && (m_highRefreshStyle & 0x10);
                const double oo = exact ? o : std::round(o / 8) * 8;
                eff = static_cast<float>(std::min(1.0, f * s * std::pow(2.0, g) * oo / 1e9));
            } else if (IsFM6128Series()) {
                CScanCalculator sc;
                const int split = GetSplitSegment();
                const double t = sc.GetShowTime(60, n, s, GetCardScanLen() / split,
                                                (m_highRefreshStyle & 0x10) != 0,
                                                static_cast<float>(GetSerialClockFrequency()),
                                                8.0f * m_extraBlank, GetScanScaleRatio());
                eff = static_cast<float>(std::min(1.0, t / 16666667.0));
            } else {
                SScanTable t{};
                CalScanTalbeDefault(t);
                double sum = 0;
                const int ranges =
                    std::min<int>(t[SScanTable::kSwitchCount], SScanTable::kSwitchRangeCount);
                for (int k = 0; k < ranges; ++k) {
                    const int first = t[SScanTable::kSwitchRanges + 2 * k];
                    const int last = t[SScanTable::kSwitchRanges + 2 * k + 1];
                    for (int fi = first; fi <= last && fi < SScanTable::kFieldCount; ++fi)
                        sum += t.FieldTime(fi);
                }
                eff = static_cast<float>(std::min(1.0, s * f * (8.0 * sum) / 1e9));
            }
            const int own = calc.GetRefreshFreq();
            refresh = own != -1 ? own : SaturatedInt(static_cast<double>(f) * n);
        }
    }
    if (efficiency) *efficiency = eff;
    return refresh;
}

int CHWParamRcvGeneral::GetShowRefreshFreq() {
    if (!IsHighRefreshValid()) return CalRefreshFreq(nullptr);
    // The refresh rate comes from a file: keep the product inside an int.
    const long long r = SaturatedInt(std::round(static_cast<double>(m_refreshRate)));
    return SaturatedInt(static_cast<double>((r / 60) * ChosenSegments() * 60));
}

int CHWParamRcvGeneral::CalMaxLightInc() {
    const uint16_t saved = m_lightInc;
    int found = 1;
    for (int n = 1536; n >= 1; --n) {
        m_lightInc = static_cast<uint16_t>(n);
        if (CalRefreshFreq(nullptr) >= 100) {
            found = n;
            break;
        }
    }
    m_lightInc = saved;
    return found;
}

int CHWParamRcvGeneral::CalSuitableLightInc(int a) {
    const uint16_t saved = m_lightInc;
    int n = std::min(a, 1536);
    m_lightInc = static_cast<uint16_t>(n);
    while (CalRefreshFreq(nullptr) < 100 && n > 1) {
        --n;
        m_lightInc = static_cast<uint16_t>(n);
    }
    m_lightInc = saved;
    return n;
}

int CHWParamRcvGeneral::SetGrayCompensation(int index, int value) {
    value = std::max(0, std::min(15, value));
    if (index >= 0 && index <= 15) {
        uint8_t& b = m_grayCompensation[index / 2];
        b = (index & 1) ? static_cast<uint8_t>((b & 0x0F) | (value << 4))
                        : static_cast<uint8_t>((b & 0xF0) | value);
    }
    return value;
}

int CHWParamRcvGeneral::GetGrayCompensation(int index) {
    if (index < 0 || index > 15) return 0;
    const uint8_t b = m_grayCompensation[index / 2];
    return (index & 1) ? (b >> 4) : (b & 0x0F);
}

bool CHWParamRcvGeneral::IsUseSelfFreqTable() {
    const int c = static_cast<int16_t>(m_chipType);
    return c == 123 || c == 125 || c == 263 || c == 268 || c == 270 || IsHBS1910Series();
}

void CHWParamRcvGeneral::GetFreqTable(int* values, int& count) {
    if (!values) return;
    const int c = static_cast<int16_t>(m_chipType);
    auto put = [&](std::initializer_list<int> v) {
        count = static_cast<int>(v.size());
        int i = 0;
        for (int x : v) values[i++] = x;
    };
    if (c == 263) {
        count = 15;
        for (int i = 0; i < 15; ++i) values[i] = i + 1;
    } else if (c == 125) {
        if (count <= 0) return;
        count = std::min(count, 13);
        for (int i = 0; i < count; ++i)
            values[i] = static_cast<int>(125.0f / (1000.0f / (840 - 20 * i)));
    } else if (c == 123) {
        put({125, 139, 157});
    } else if (IsHBS1910Series()) {
        put({312, 250, 208, 178, 156, 138, 125, 113, 104});
    } else if (c == 270) {
        put({104, 114, 125, 139, 157});
    } else if (c == 268) {
        put({104});
    }
}

int CHWParamRcvGeneral::GetSmartMaxPsc() {
    const int c = static_cast<int16_t>(m_chipType);
    if ((c == 39 || c == 275 || c == 48) && m_scanMode == 1) return 1024;
    if (IsPWMChip() && (!(m_serialType & 1) || GetSerialType() < 1)) return 256;
    return m_scanMode <= 32 ? 512 : 256;
}

// ======================================================================
// High refresh
// ======================================================================

int CHWParamRcvGeneral::HR_SetScanStyle(int style) {
    m_scanStyle = static_cast<uint32_t>(style);
    if (m_scanMode > 32 || (m_scanMode > 16 && style == 2)) m_scanStyle = 0;
    return m_scanMode;
}

uint8_t CHWParamRcvGeneral::HR_GetFrameRefreshCount() {
    if (!IsHighRefreshValid() || m_frameRate == 0.0f) return 0;
    return static_cast<uint8_t>(std::lround(m_refreshRate / m_frameRate));
}

int CHWParamRcvGeneral::HR_GetMaxBaseRefresh() {
    CScanCalculator calc;
    return calc.GetMaxBaseFrame(static_cast<uint8_t>(GetGrayLevel()), 0.0f, 8.0f * m_extraBlank,
                                m_scanMode, GetCardScanLenExtra(), GetSerialClockFrequency());
}

int CHWParamRcvGeneral::HR_GetMaxBaseRefreshForMulti(int minOE) {
    const int n = ChosenSegments();
    const int g = static_cast<uint8_t>(GetGrayLevel());
    float t;
    if (IsDoubleBufScan()) {
        CScanCalculatorEx ex;
        t = ex.FromSegmentToFrameTime(n, g, static_cast<float>(minOE),
                                      static_cast<float>(m_extraBlank), m_scanMode);
    } else if (IsMBI5124Scan()) {
        CScanCalculatorEx_5124 ex(n, g);
        t = ex.FromSegmentToFrameTime(static_cast<float>(minOE), GetCardScanLenExtra(),
                                      GetSerialClockFrequency(), 8.0f * m_extraBlank, m_scanMode);
    } else if (IsFM6128Series()) {
        return 60;
    } else {
        const uint32_t style = HR_GetHighRefreshStyle();
        SGraySegTable work{};
        CScanCalculator calc;
        t = calc.FromSegmentToFrameTime(n, g, static_cast<float>(minOE), GetCardScanLenExtra(),
                                        GetSerialClockFrequency(), 8.0f * m_extraBlank, m_scanMode,
                                        static_cast<int>(style), &work);
    }
    if (t <= 0) return 0;
    return static_cast<int>(std::floor(1e9f / t));
}

float CHWParamRcvGeneral::HR_GetMaxMinOEFromSegmentAndRefresh() {
    const int n = ChosenSegments();
    const int g = static_cast<uint8_t>(GetGrayLevel());
    if (IsDoubleBufScan()) {
        CScanCalculatorEx ex;
        return ex.GetMaxMinOEFromSegmentAndRefresh(static_cast<int>(m_refreshRate), n, g,
                                                   static_cast<float>(m_extraBlank), m_scanMode,
                                                   (m_highRefreshStyle & 0x10) != 0);
    }
    if (IsMBI5124Scan()) {
        CScanCalculatorEx_5124 ex(n, g);
        return ex.GetMaxMinOEFromSegmentAndRefresh(
            static_cast<int>(m_refreshRate), 8.0f * m_extraBlank, m_scanMode, GetCardScanLenExtra(),
            GetSerialClockFrequency());
    }
    const uint32_t style = HR_GetHighRefreshStyle();
    CScanCalculator calc;
    return calc.GetMaxMinOEFromSegmentAndRefresh(
        static_cast<int>(m_refreshRate), n, static_cast<int>(style), g, GetCardScanLenExtra(),
        GetSerialClockFrequency(), 8.0f * m_extraBlank, m_scanMode, m_scanFlags == 1);
}

bool CHWParamRcvGeneral::HR_SetOEToMax(bool lowerRefresh) {
    if (!IsHighRefreshValid()) return false;
    float m = HR_GetMaxMinOEFromSegmentAndRefresh();
    if (std::fabs(m - m_minOE) < 0.1f) return false;
    if (lowerRefresh) {
        while (m < 1.0f && m_refreshRate > 60.1f) {
            m_refreshRate -= 60.0f;
            m = HR_GetMaxMinOEFromSegmentAndRefresh();
        }
    }
    HR_SetMinOE(m);
    SetModified(true);
    return true;
}

void CHWParamRcvGeneral::UpdateForHighRefresh() {
    if (!IsHighRefreshValid()) return;
    const int r = HR_GetMaxBaseRefreshForMulti(4) / 60;
    if (r < static_cast<int>(std::lround(m_refreshRate)) / 60) {
        m_refreshRate = 60.0f * r;
        SetModified(true);
    }
}

// ======================================================================
// Gamma tables
// ======================================================================

void CHWParamRcvGeneral::CalGamaTable() {
    CGammaTableCalculator(this).CalGamaTable();
}
void CHWParamRcvGeneral::Cal10BitGamaTable() {
    CGammaTableCalculator(this).Cal10BitGamaTable();
}
void CHWParamRcvGeneral::Cal12BitGamaTable() {
    CGammaTableCalculator(this).Cal12BitGamaTable();
}
void CHWParamRcvGeneral::CalHDR8bitGamaTable() {
    CGammaTableCalculator(this).CalHDR8bitGamaTable();
}
void CHWParamRcvGeneral::CalHDR10bitGamaTable() {
    CGammaTableCalculator(this).CalHDR10bitGamaTable();
}
void CHWParamRcvGeneral::CalHDR12bitGamaTable() {
    CGammaTableCalculator(this).CalHDR12bitGamaTable();
}
void CHWParamRcvGeneral::CalHLG8bitGamaTable() {
    CGammaTableCalculator(this).CalHLG8bitGamaTable();
}
void CHWParamRcvGeneral::CalHLG10bitGamaTable() {
    CGammaTableCalculator(this).CalHLG10bitGamaTable();
}
void CHWParamRcvGeneral::CalHLG12bitGamaTable() {
    CGammaTableCalculator(this).CalHLG12bitGamaTable();
}
void CHWParamRcvGeneral::ResetShowDefaultMaxGamma() {
    CGammaTableCalculator(this).ResetShowDefaultMaxGamma();
}

void CHWParamRcvGeneral::FromChipCalGamaTable() {
    if (m_videoDepthCode == 4)
        Cal12BitGamaTable();
    else if (m_videoDepthCode == 2)
        Cal10BitGamaTable();
    else
        CalGamaTable();
}

void CHWParamRcvGeneral::Get8bitGammaTalbe(uint8_t* dst) {
    if (!dst) return;
    const uint8_t* src = IsUseModifiedGamma8bit() ? m_pGamma8Edit.get() : m_pGamma8.get();
    if (IsICN2053Series()) {
        const int shift = (16 - GetGrayLevel()) & 31;
        const bool zero = GetGrayLevel() > 16;
        for (int i = 0; i < kGamma8Size; i += 3) {
            uint32_t v = (uint32_t(src[i]) << 16) | (uint32_t(src[i + 1]) << 8) | src[i + 2];
            v = zero ? 0 : (v >> shift);
            dst[i] = static_cast<uint8_t>(v >> 16);
            dst[i + 1] = static_cast<uint8_t>(v >> 8);
            dst[i + 2] = static_cast<uint8_t>(v);
        }
        return;
    }
    if (IsUseModifiedGamma8bit() || !IsSC6660SeriesChip()) {
        std::memcpy(dst, src, kGamma8Size);
        return;
    }
    for (int i = 0; i < kGamma8Size; i += 3) {
        uint64_t v = (uint32_t(src[i]) << 16) | (uint32_t(src[i + 1]) << 8) | src[i + 2];
        v *= m_gammaWeight;
        if (v > 0xFFFFFE) v = 0xFFFFFE;
        dst[i] = static_cast<uint8_t>(v >> 16);
        dst[i + 1] = static_cast<uint8_t>(v >> 8);
        dst[i + 2] = static_cast<uint8_t>(v);
    }
}

void CHWParamRcvGeneral::Get10bitGammaTable(uint8_t* dst) {
    if (!dst) return;
    if (!IsUseModifiedGamma10bit()) Cal10BitGamaTable();
    std::memcpy(dst, IsUseModifiedGamma10bit() ? m_pGamma10Edit.get() : m_pGamma10.get(),
                kGamma10Size);
}

void CHWParamRcvGeneral::Get12bitGammaTable(uint8_t* dst) {
    if (!dst) return;
    if (!IsUseModifiedGamma12bit()) Cal12BitGamaTable();
    std::memcpy(dst, IsUseModifiedGamma12bit() ? m_pGamma12Edit.get() : m_pGamma12.get(),
                kGamma12Size);
}

namespace {

void ReadTable(uint8_t* dst, bool edited, const uint8_t* editedTable, const uint8_t* calculated,
               int size, const std::function<void()>& recompute) {
    if (!dst) return;
    if (!edited) recompute();
    std::memcpy(dst, edited ? editedTable : calculated, static_cast<std::size_t>(size));
}

}  // namespace

void CHWParamRcvGeneral::GetHDR8bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHdrEdited8, m_pHdr8Edit, m_pHdr8, kGamma8Size,
              [this] { CalHDR8bitGamaTable(); });
}
void CHWParamRcvGeneral::GetHDR10bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHdrEdited10, m_pHdr10Edit, m_pHdr10, kGamma10Size,
              [this] { CalHDR10bitGamaTable(); });
}
void CHWParamRcvGeneral::GetHDR12bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHdrEdited12, m_pHdr12Edit, m_pHdr12, kGamma12Size,
              [this] { CalHDR12bitGamaTable(); });
}
void CHWParamRcvGeneral::GetHLG8bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHlgEdited8, m_pHlg8Edit, m_pHlg8, kGamma8Size,
              [this] { CalHLG8bitGamaTable(); });
}
void CHWParamRcvGeneral::GetHLG10bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHlgEdited10, m_pHlg10Edit, m_pHlg10, kGamma10Size,
              [this] { CalHLG10bitGamaTable(); });
}
void CHWParamRcvGeneral::GetHLG12bitGammaTable(uint8_t* dst) {
    ReadTable(dst, m_bHlgEdited12, m_pHlg12Edit, m_pHlg12, kGamma12Size,
              [this] { CalHLG12bitGamaTable(); });
}

uint8_t* CHWParamRcvGeneral::GetCal10bitGamaTable() {
    Cal10BitGamaTable();
    return m_pGamma10;
}
uint8_t* CHWParamRcvGeneral::GetCal12bitGamaTable() {
    Cal12BitGamaTable();
    return m_pGamma12;
}
uint8_t* CHWParamRcvGeneral::GetCalHDR8bitGamaTable() {
    CalHDR8bitGamaTable();
    return m_pHdr8;
}
uint8_t* CHWParamRcvGeneral::GetCalHDR10bitGamaTable() {
    CalHDR10bitGamaTable();
    return m_pHdr10;
}
uint8_t* CHWParamRcvGeneral::GetCalHDR12bitGamaTable() {
    CalHDR12bitGamaTable();
    return m_pHdr12;
}
uint8_t* CHWParamRcvGeneral::GetCalHLG8bitGamaTable() {
    CalHLG8bitGamaTable();
    return m_pHlg8;
}
uint8_t* CHWParamRcvGeneral::GetCalHLG10bitGamaTable() {
    CalHLG10bitGamaTable();
    return m_pHlg10;
}
uint8_t* CHWParamRcvGeneral::GetCalHLG12bitGamaTable() {
    CalHLG12bitGamaTable();
    return m_pHlg12;
}

void CHWParamRcvGeneral::CalGammaTableForSC6660() {
    CGammaTableCalculator(this).CalGammaTableForSC6660();
}
void CHWParamRcvGeneral::CalGammaTableForSC6618() {
    CGammaTableCalculator(this).CalGammaTableForSC6618();
}
void CHWParamRcvGeneral::CalGammaTableForSC6618Multi() {
    CGammaTableCalculator(this).CalGammaTableForSC6618Multi();
}
void CHWParamRcvGeneral::CalGammaTableForSC6660(float gamma, uint8_t* out) {
    CGammaTableCalculator(this).CalGammaTableForSC6660(gamma, out);
}
void CHWParamRcvGeneral::CalGammaTableForSC6618(float gamma, uint8_t* out) {
    CGammaTableCalculator(this).CalGammaTableForSC6618(gamma, out);
}
void CHWParamRcvGeneral::CalGammaTableForSC6618Multi(float gamma, uint8_t* out) {
    CGammaTableCalculator(this).CalGammaTableForSC6618Multi(gamma, out);
}
void CHWParamRcvGeneral::CalGammaTableForICN2053() {
    CGammaTableCalculator(this).CalGammaTableForICN2053();
}
void CHWParamRcvGeneral::CalGammaTableForICN2055() {
    CGammaTableCalculator(this).CalGammaTableForICN2055();
}
void CHWParamRcvGeneral::CalGammaTableForICN2112() {
    CGammaTableCalculator(this).CalGammaTableForICN2112();
}
void CHWParamRcvGeneral::Cal10bitGammaTableForICN2053() {
    CGammaTableCalculator(this).Cal10bitGammaTableForICN2053();
}
void CHWParamRcvGeneral::Cal10bitGammaTableForICN2055() {
    CGammaTableCalculator(this).Cal10bitGammaTableForICN2055();
}
void CHWParamRcvGeneral::Cal10bitGammaTableForICN2112() {
    CGammaTableCalculator(this).Cal10bitGammaTableForICN2112();
}
void CHWParamRcvGeneral::CalGammaTableForCNSChip() {
    CGammaTableCalculator(this).CalGammaTableForCNSChip();
}
void CHWParamRcvGeneral::CalGammaTableForAXS6018() {
    // The AXS6018 takes the 10-bit curve of the ICN2112 family.
    CGammaTableCalculator(this).Cal10bitGammaTableForICN2112();
}
uint8_t CHWParamRcvGeneral::SetDefaultShiftGrayScale8bit() {
    return CGammaTableCalculator(this).SetDefaultShiftGrayScale8bit();
}
uint8_t CHWParamRcvGeneral::SetDefaultShiftGrayScale10bit() {
    return CGammaTableCalculator(this).SetDefaultShiftGrayScale10bit();
}
uint16_t CHWParamRcvGeneral::SetDefaultShiftGrayScale12bit() {
    return CGammaTableCalculator(this).SetDefaultShiftGrayScale12bit();
}
void CHWParamRcvGeneral::GammaConversion(uint8_t* table, int* values, int grayBits, int tableBits,
                                         bool allColours) {
    CGammaTableCalculator(this).GammaConversion(table, values, grayBits, tableBits, allColours);
}
void CHWParamRcvGeneral::GammaConversionEx(int* values, uint8_t* table, int grayBits,
                                           int tableBits) {
    CGammaTableCalculator(this).GammaConversionEx(values, table, grayBits, tableBits);
}
void CHWParamRcvGeneral::ExchangeGammaData(uint8_t* table, int a, int b) {
    CGammaTableCalculator(this).ExchangeGammaData(table, a, b);
}
void CHWParamRcvGeneral::GetOneGammaData(uint8_t* table, uint32_t value, int index) {
    CGammaTableCalculator(this).GetOneGammaData(table, value, index);
}

uint32_t CHWParamRcvGeneral::GetMaxGammaTableValue() {
    const uint8_t* t = IsUseModifiedGamma8bit() ? m_pGamma8Edit.get() : m_pGamma8.get();
    const uint32_t v =
        (uint32_t(t[3 * 255]) << 16) | (uint32_t(t[3 * 255 + 1]) << 8) | t[3 * 255 + 2];
    const int bits = GetEditGammaBits();
    if (bits >= 24) return v;
    // Shown bit depths are 1 to 24; a shift of 24 or more leaves nothing.
    const int shift = 24 - bits;
    return shift >= 32 ? 0 : v >> shift;
}

int CHWParamRcvGeneral::GetGammaMaxValue() {
    double maxGray = 0;
    uint32_t maxCode = 0;
    CGammaTableCalculator(this).GetMaxGammaValue(maxGray, maxCode);
    return SaturatedInt(maxGray);
}

int CHWParamRcvGeneral::GetGammaMaxValue_HLG(int depth) {
    const int power = depth == 10 ? 10 : depth == 12 ? 12 : 8;
    const uint8_t* table = power == 12   ? (m_bHlgEdited12 ? m_pHlg12Edit.get() : m_pHlg12.get())
                           : power == 10 ? (m_bHlgEdited10 ? m_pHlg10Edit.get() : m_pHlg10.get())
                                         : (m_bHlgEdited8 ? m_pHlg8Edit.get() : m_pHlg8.get());
    const std::size_t size = power == 12 ? kGamma12Size : power == 10 ? kGamma10Size : kGamma8Size;
    // The conversion reads the table in place; hand it a copy it may keep.
    std::vector<uint8_t> copy(table, table + size);
    std::vector<int> values(static_cast<std::size_t>(1) << power, 0);
    GammaConversion(copy.data(), values.data(), GetEditGammaBitsExtend(), power, false);
    return values.back();
}

void CHWParamRcvGeneral::GetNormalizedGammaTable(float* values, int count) {
    if (!values) return;
    uint8_t copy[kGamma8Size];
    std::memcpy(copy, IsUseModifiedGamma8bit() ? m_pGamma8Edit.get() : m_pGamma8.get(),
                kGamma8Size);
    int red[256] = {};
    GammaConversion(copy, red, GetEditGammaBitsExtend(), 8, false);
    // Callers keep count within the 256 levels; more is not read.
    const int n = count < 256 ? count : 256;
    for (int i = 0; i < n; ++i)
        values[i] = red[255] == 0 ? 0.0f : static_cast<float>(red[i]) / red[255];
}

void CHWParamRcvGeneral::ResetShowDefaultStartGamma() {
    for (int32_t& v : m_showDefaultStartGamma) v = 0;
}

bool CHWParamRcvGeneral::GetGammaCtrlPt(int channel, uint8_t* count, float* xs, float* ys) {
    if (channel < 0 || channel > 3 || !count || !xs || !ys) return false;
    const SGammaCtrlPoints& c = m_gammaCtrlPt8[channel];
    *count = c.count;
    std::memcpy(xs, c.x, sizeof(c.x));
    std::memcpy(ys, c.y, sizeof(c.y));
    return true;
}

bool CHWParamRcvGeneral::SetGammaCtrlPt(int channel, uint8_t count, const float* xs,
                                        const float* ys) {
    // Four channels only; a bad channel is refused.
    if (channel < 0 || channel > 3 || !xs || !ys) return false;
    SGammaCtrlPoints& c = m_gammaCtrlPt8[channel];
    c.count = count;
    std::memcpy(c.x, xs, sizeof(c.x));
    std::memcpy(c.y, ys, sizeof(c.y));
    return true;
}

bool CHWParamRcvGeneral::GetGammaCtrlPt10Bit(int channel, uint8_t* count, float* xs, float* ys) {
    if (channel < 0 || channel > 3 || !count || !xs || !ys) return false;
    const SGammaCtrlPoints& c = m_gammaCtrlPt10[channel];
    *count = c.count;
    std::memcpy(xs, c.x, sizeof(c.x));
    std::memcpy(ys, c.y, sizeof(c.y));
    return true;
}

bool CHWParamRcvGeneral::SetGammaCtrlPt10Bit(int channel, uint8_t count, const float* xs,
                                             const float* ys) {
    if (channel < 0 || channel > 3 || !xs || !ys) return false;
    SGammaCtrlPoints& c = m_gammaCtrlPt10[channel];
    c.count = count;
    std::memcpy(c.x, xs, sizeof(c.x));
    std::memcpy(c.y, ys, sizeof(c.y));
    return true;
}

bool CHWParamRcvGeneral::IsEnableGammaCalibration() {
    return (m_bGammaCalibration & 3) == 2;
}

void CHWParamRcvGeneral::SetGammaCalibrationEnable(bool on) {
    m_bGammaCalibration = static_cast<uint8_t>((m_bGammaCalibration & ~3u) | (on ? 2u : 0u));
}

uint8_t CHWParamRcvGeneral::GetEditGammaBitsExtend() {
    uint8_t bits = GetEditGammaBits();
    if (m_screenShake & 0x80) bits = static_cast<uint8_t>(bits + (m_screenShake & 7) + 1);
    return bits;
}

// ======================================================================
// Shown gray steps, screen shake, PWM chains, light increment, calibration
// ======================================================================

int CHWParamRcvGeneral::GetShowGrayValue() {
    int v = 0;
    if (IsSC6660SeriesChip() && m_pSC6660Lib) {
        m_pSC6660Lib->GetGammaMax(&v);
        return v;
    }
    if (IsSC6618SeriesChip() && m_pSC6618Lib) {
        m_pSC6618Lib->GetGammaMax6618(&v);
        return v;
    }
    if (IsSC6618MultiChip() && m_pSC6618MultiLib) {
        m_pSC6618MultiLib->GetGammaMax6618Multi(&v);
        return v;
    }
    const uint8_t* p = m_chipCustomPlus.data;
    const uint8_t* c = m_chipCustom.data;
    auto pow2ceil = [](double x) {
        return static_cast<int>(
            std::pow(2.0, std::ceil(static_cast<float>(std::log10(x) / 0.30103))));
    };
    switch (GetGrayLevelCalType()) {
        case 5: {
            const int x = ((p[5] & 0x7F) + 1) * p[21] * 4;
            if (x < 4096 || x > 65536) return x;
            return pow2ceil(x);
        }
        case 8:
        case 10:
            return 1 << GetGrayLevel();
        case 3:
        case 4: {
            const int base = GetGrayLevelCalType() == 3 ? 128 : 64;
            const double x = base * (CChipParamCalculator(this).GetRefreshFreqICN2053Ex() / 60);
            return x > 0 ? pow2ceil(x) : 0;
        }
        case 15: {
            if (m_gclock == 0) return 0;  // no gray clock: no steps
            const int x = 1024 / (1 << (c[2] & 3)) + 4 * (c[8] & 0x0F) +
                          2 * ((c[9] >> 4) + 16 * Bit(c[3], 3)) + 30;
            const int y = (((c[2] >> 2) & 0x1F) + 1) * x / (1 << Bit(c[3], 0));
            const int m = m_lockRefresh;
            const int z = y ? 16666667 / (m ? 20000 * m : 5) / m_gclock / y : 0;
            const int ln = z > 0 ? static_cast<int>(std::log(static_cast<double>(z))) : 0;
            const int d = std::min(ln + Bit(c[3], 4) - (c[2] & 3) + 10, 14) + 2;
            return 1 << d;
        }
        default: {
            int g = GetShowGrayLevel(GetGrayLevel());
            if (IsSupportNormalScanMethod()) g += m_bNormalScanMethod ? 1 : 0;
            g = std::max(1, std::min(20, g));
            return 1 << g;
        }
    }
}

void CHWParamRcvGeneral::GiveShakeBitsToLibrary(int shakeType, bool enabled) {
    const int chip = static_cast<int16_t>(m_chipType);
    if ((chip != 100 && chip != 159) || !m_pSC6618MultiLib) return;
    int bits = -1;
    if (!enabled)
        bits = 16;
    else if (shakeType == 2)
        bits = 18;
    else if (shakeType == 6)
        bits = 22;
    if (bits < 0) return;
    m_pSC6618MultiLib->SetGammaBits(bits);
    GenSC6618MultiParamToBuf();
}

void CHWParamRcvGeneral::SetScreenShakeParam(uint8_t enabled, uint8_t type) {
    GiveShakeBitsToLibrary(type, enabled != 0);
    m_screenShake =
        static_cast<uint8_t>((m_screenShake & 0x78) | (enabled ? 0x80 : 0) | ((type - 1) & 7));
}

void CHWParamRcvGeneral::ResetScreenShakeParam() {
    const bool enabled = (m_screenShake & 0x80) != 0;
    uint8_t low;
    if (enabled)
        low = (m_screenShake & 0x06) ? 5 : 1;
    else
        low = 7;
    GiveShakeBitsToLibrary(low + 1, enabled);
    m_screenShake = static_cast<uint8_t>((m_screenShake & 0xF8) | low);
}

int CHWParamRcvGeneral::GetPWMMaxLen(float freq) {
    if (!IsPWMChip()) return -1;
    const int c = CChipParamCalculator(this).GetPWMMaxChipCount(freq);
    int dots = m_scanMode ? m_moduleWidth * m_moduleHeight / m_scanMode : 0;
    dots = std::max(1, dots & 0xFFFF) + m_voidPointCount;
    const bool side = (m_moduleSideFlags & 1) != 0;
    const bool horizontal = m_lineDir == 0 || m_lineDir == 1;
    const int e = (horizontal != side) ? m_moduleWidth : m_moduleHeight;
    const double per = e ? static_cast<double>(dots) / e : 0.0;
    return per > 0 ? static_cast<int>(c * 16 / per) : 0;
}

void CHWParamRcvGeneral::ChangeBrightTo(int target, bool half) {
    int l = 0;
    if (m_lineDir == 0 || m_lineDir == 1)
        l = GetRcvMaxWidth();
    else if (m_lineDir == 2 || m_lineDir == 3)
        l = GetRcvMaxHeight();
    if (half)
        target = l / 2;
    else
        target = l;
    int g = GetGrayLevel();
    int last = -1;
    const uint16_t saved = m_lightInc;
    while (m_lightInc < target && g >= 2) {
        SetGrayLevel(static_cast<uint8_t>(g - 1));
        int i = 1;
        for (int n = std::min(target, 1536); n >= 1; --n) {
            m_lightInc = static_cast<uint16_t>(n);
            if (CalRefreshFreq(nullptr) >= 100) {
                i = n;
                break;
            }
        }
        m_lightInc = saved;
        last = i;
        if (i >= target || g == 2) break;
        --g;
    }
    if (half)
        m_lightInc = static_cast<uint16_t>(target);
    else if (last >= 0)
        m_lightInc = static_cast<uint16_t>(last);
}

void CHWParamRcvGeneral::ChangeBrightToMax() {
    ChangeBrightTo(0, false);
}
void CHWParamRcvGeneral::ChangeBrightToHalf() {
    ChangeBrightTo(0, true);
}

void CHWParamRcvGeneral::DataConversion(const int* gray, int grayCount, const float* delta,
                                        int deltaCount) {
    if (!gray || !delta || grayCount < 3072 || deltaCount < 3072) return;
    for (int k = 0; k < 3072; ++k) {
        const int j = k % 1024;
        const uint16_t gv = static_cast<uint16_t>(gray[k] - j);
        m_pGammaCaliGray[2 * k] = static_cast<uint8_t>(gv >> 8);
        m_pGammaCaliGray[2 * k + 1] = static_cast<uint8_t>(gv);
        const float d = delta[k] - static_cast<float>(j);
        const float mag = std::fabs(d);
        const int whole = static_cast<int>(mag);
        const int frac = static_cast<int>((mag - whole) * 64) & 63;
        uint16_t v = static_cast<uint16_t>(((whole & 511) << 6) | frac);
        if (d < -1.1920929e-7f && v != 0) v = static_cast<uint16_t>(-v);
        m_pGammaCaliDelta[2 * k] = static_cast<uint8_t>(v >> 8);
        m_pGammaCaliDelta[2 * k + 1] = static_cast<uint8_t>(v);
    }
}

// ======================================================================
// Chip-library bindings
// ======================================================================

std::string CHWParamRcvGeneral::ChipLibFilePath(const std::string& name) {
    // Vendor files are handed over by absolute path from the program's
    // folder, never relative to whatever the working directory is.
    std::string dir = GetProgramDir();
    if (dir.empty()) {
        char buf[4096];
        if (getcwd(buf, sizeof buf)) dir = std::string(buf) + "/";
    }
    return dir + name;
}

bool CHWParamRcvGeneral::CreateBasicSC6660Lib(int mode) {
    delete m_pSC6660Lib;
    m_pSC6660Lib = nullptr;
    m_sc6660Flag = 0;
    m_pSC6660Lib = new CSC6660Lib();
    if (!m_pSC6660Lib->IsLoaded()) m_bChipLibFresh = false;
    m_pSC6660Lib->iniSC6660DLL(mode);
    m_pSC6660Lib->LoadBasicSC6660Buffer(ChipLibFilePath(BasicSC6660FileName(mode)).c_str());
    m_sc6660Flag = 1;
    return true;
}

std::string CHWParamRcvGeneral::BasicSC6660FileName(int mode) {
    if (mode == 2 || m_sc6660Param == 6) return "pm_6660_v6_4x16.dat";
    if (m_sc6660Param == 5) return "pm_6660_v5_4x16.dat";
    return "pm_out.dat";
}

bool CHWParamRcvGeneral::CreateConfigSC6660Lib(uint8_t* data, int length, int mode) {
    if (m_pSC6660Lib) return true;
    m_pSC6660Lib = new CSC6660Lib();
    if (!m_pSC6660Lib->IsLoaded()) m_bChipLibFresh = false;
    m_pSC6660Lib->iniSC6660DLL(mode);
    m_pSC6660Lib->LoadConfigBuffer(data, length);
    return true;
}

bool CHWParamRcvGeneral::CreateBasicSC6618Lib(int, bool recreate) {
    if (recreate) {
        delete m_pSC6618Lib;
        m_pSC6618Lib = nullptr;
    }
    return true;
}

bool CHWParamRcvGeneral::CreateConfigSC6618Lib(uint8_t* data, int chipType, int length) {
    delete m_pSC6618Lib;
    m_pSC6618Lib = nullptr;
    m_pSC6618Lib = new CSC6618Lib();
    if (!m_pSC6618Lib->IsLoaded()) m_bChipLibFresh = false;
    m_pSC6618Lib->initSC6618DLL(chipType);
    m_pSC6618Lib->LoadConfigBuffer6618(data, length);
    return true;
}

std::string CHWParamRcvGeneral::BasicSC6618MultiFileName(int chipType, bool version2) {
    const bool a = m_decoderSel[2] || m_decoderSel[3] || m_decoderSel[4];
    const bool b = m_decoderSel[6] || m_decoderSel[7];
    const bool y = m_decoderSel[1];
    struct SRow {
        int chip;
        const char* base;
        const char* a;
        const char* b;
        const char* y;
    };
    static const SRow kRows[] = {
        {96, "pm_9901.dat", nullptr, nullptr, nullptr},
        {97, "pm_9903.dat", nullptr, nullptr, nullptr},
        {98, "pm_9904.dat", nullptr, nullptr, nullptr},
        {99, "pm_9936.dat", "pm_9936_973x.dat", "pm_9936_9737yin.dat", "pm_9936_yin.dat"},
        {100, "pm_9931.dat", "pm_9931_973x.dat", nullptr, nullptr},
        {101, "pm_9929c.dat", "pm_9929c_973x.dat", "pm_9929c_9737yin.dat", "pm_9929c_yin.dat"},
        {149, "pm_9918.dat", nullptr, nullptr, nullptr},
        {151, "pm_9961.dat", nullptr, nullptr, nullptr},
        {152, "pm_9930.dat", "pm_9930_973x.dat", "pm_9930_9737yin.dat", "pm_9930_yin.dat"},
        {153, "pm_9919.dat", "pm_9919_973x.dat", nullptr, nullptr},
        {154, "pm_9917.dat", "pm_9917_973x.dat", nullptr, nullptr},
        {155, "pm_9920.dat", "pm_9920_973x.dat", nullptr, nullptr},
        {156, "pm_9926.dat", "pm_9926_973x.dat", nullptr, nullptr},
        {157, "pm_9935.dat", "pm_9935_973x.dat", "pm_9935_9737yin.dat", "pm_9935_yin.dat"},
        {158, "pm_9935b.dat", "pm_9935b_973x.dat", "pm_9935b_9737yin.dat", "pm_9935b_yin.dat"},
        {159, "pm_9928.dat", "pm_9928_973x.dat", nullptr, nullptr},
        {190, "pm_9806.dat", nullptr, nullptr, nullptr},
    };
    if (chipType == 150) {
        if (y) return "pm_9929_yin.dat";
        if (a) return version2 ? "pm_9929_973x_v2.dat" : "pm_9929_973x.dat";
        if (m_decoderSel[5]) return "pm_9929.dat";
        if (b) return version2 ? "pm_9929_9737yin_v2.dat" : "pm_9929_9737yin.dat";
        return "pm_9929.dat";
    }
    for (const SRow& r : kRows) {
        if (r.chip != chipType) continue;
        if (a && r.a) return r.a;
        if (b && r.b) return r.b;
        if (y && r.y) return r.y;
        return r.base;
    }
    return "pm_6618Multi.dat";
}

int CHWParamRcvGeneral::BasicSC6618MultiSize() {
    return IsLS9935Type() ? 4096 : 2048;
}

bool CHWParamRcvGeneral::CreateBasicSC6618MultiLib(int chipType, bool recreate) {
    const int z = BasicSC6618MultiSize();
    if (m_pSC6618MultiLib && !recreate) {
        std::vector<uint8_t> buffer(static_cast<std::size_t>(z), 0);
        m_pSC6618MultiLib->GetConfigBuffer6618Multi(buffer.data(), z);
        m_pSC6618MultiLib->LoadConfigBuffer6618Multi(buffer.data(), z);
        m_pSC6618MultiLib->SetControlCardID(2);
        return true;
    }
    delete m_pSC6618MultiLib;
    m_pSC6618MultiLib = nullptr;
    m_pSC6618MultiLib = new CSC6618MultiLib();
    if (!m_pSC6618MultiLib->IsLoaded()) m_bChipLibFresh = false;
    m_pSC6618MultiLib->initSC6618MultiDLL(chipType);
    int version2 = 0;
    m_pSC6618MultiLib->SetIPVersion(static_cast<int>(m_sc6618MultiId), &version2);
    const std::string path = ChipLibFilePath(BasicSC6618MultiFileName(chipType, version2 != 0));
    m_pSC6618MultiLib->LoadBasicSC6618MultiBuffer(path.c_str(), z);
    if (IsSC6618MultiChip()) {
        m_pSC6618MultiLib->SetControlCardID(2);
        int phase = 0, rowPhase = 0;
        m_pSC6618MultiLib->GetDefaultPhase9929(&phase);
        m_pSC6618MultiLib->GetDefaultRowPhase9929(&rowPhase);
    }
    double deltaK = 0;
    m_pSC6618MultiLib->GetDefaultDeltaK9929(&deltaK);
    return true;
}

bool CHWParamRcvGeneral::CreateConfigSC6618MultiLib(uint8_t* data, int chipType, int length) {
    delete m_pSC6618MultiLib;
    m_pSC6618MultiLib = nullptr;
    m_pSC6618MultiLib = new CSC6618MultiLib();
    if (!m_pSC6618MultiLib->IsLoaded()) m_bChipLibFresh = false;
    m_pSC6618MultiLib->initSC6618MultiDLL(chipType);
    m_pSC6618MultiLib->LoadConfigBuffer6618Multi(data, length);
    m_pSC6618MultiLib->SetControlCardID(2);
    m_pSC6618MultiLib->SetScanNum6618Multi(m_scanMode);
    CGammaTableCalculator(this).CalGammaTableForSC6618Multi();
    int scratch = 0;
    m_pSC6618MultiLib->SetIPVersion(static_cast<int>(m_sc6618MultiId), &scratch);
    int mode = 0;
    m_pSC6618MultiLib->GetJianMode(&mode);
    m_sc6618MultiFlag = mode != 0 ? 1 : 0;
    int lengths[4] = {};
    int count = 0;
    m_pSC6618MultiLib->GetGenParamBufLen6618Multi(4, lengths, &count);
    const int size = SumSections(lengths, count, 4);
    std::vector<uint8_t> temp(static_cast<std::size_t>(kChipLibBufSize), 0);
    m_pSC6618MultiLib->GetGenParamToBuf6618Multi(temp.data(), size);
    CalScanTable();
    int f1 = 0, f2 = 0, f3 = 0;
    m_pSC6618MultiLib->GetFirstLine9929(&f1, &f2, &f3);
    int index = 0;
    double value = 0;
    if (m_pSC6618MultiLib->GetFixValue(&index, &value) == 0)
        m_pSC6618MultiLib->SetFixValue(index, value);
    return true;
}

bool CHWParamRcvGeneral::CreateAXS6018Lib() {
    RecreateAXS6018Lib();
    return true;
}

// ======================================================================
// Data swap
// ======================================================================

void CHWParamRcvGeneral::ChangeSwapData(int first, int end) {
    if (first >= end || first > 64) return;
    if (first <= 16) {
        for (int i = 16; i < 128; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    } else if (first <= 32) {
        if (end <= 32)
            for (int i = first; i < end; ++i) m_dataSwap[i] = static_cast<uint8_t>(i - 16);
        for (int i = 32; i < 64; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    } else {
        if (end <= 64)
            for (int i = first; i < end; ++i) m_dataSwap[i] = static_cast<uint8_t>(i - 32);
        for (int i = 64; i < 128; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    }
}

bool CHWParamRcvGeneral::IsValidSwapOneOneCorresponding() {
    const int n = GetOutputCount();
    int c = 0;
    if (m_lineDir == 2 || m_lineDir == 3)
        c = m_moduleWidth ? (GetRcvMaxWidth() / m_moduleWidth) & 0xFF : 0;
    else
        c = m_moduleHeight ? (GetRcvMaxHeight() / m_moduleHeight) & 0xFF : 0;
    std::vector<int> used;
    const int d = GetSplitSegment();
    if (d == 1) {
        for (int g = 0; g < std::min(n, c); ++g) used.push_back(g);
    } else if (d == 2) {
        const int k = std::min(n / 2, c);
        for (int g = 0; g < k; ++g) used.push_back(g);
        for (int g = 0; g < k; ++g) used.push_back(n / 2 + g);
    } else if (d == 4) {
        for (int g = 0; g < n; ++g) used.push_back(g);
    }
    for (int g : used) {
        int hits = 0;
        for (int i = 0; i < n && i < 128; ++i) hits += m_dataSwap[i] == g ? 1 : 0;
        if (hits != 1) return false;
    }
    return true;
}

bool CHWParamRcvGeneral::IsSwapOneOneCorresponding() {
    return IsValidSwapOneOneCorresponding();
}

uint8_t CHWParamRcvGeneral::FindOutputAddress(uint8_t group) {
    if (!IsValidSwapOneOneCorresponding()) return 255;
    const int n = GetOutputCount();
    for (int i = 0; i < n && i < 128; ++i)
        if (m_dataSwap[i] == group) return static_cast<uint8_t>(i);
    return 255;
}

int CHWParamRcvGeneral::GetGroupIndexFromDataSwap(int group, const uint8_t* table) {
    if (!table) return -1;
    for (int i = 0; i < 128; ++i)
        if (table[i] == group) return i;
    return -1;
}

// ======================================================================
// Module blocks and chip points
// ======================================================================

uint8_t CHWParamRcvGeneral::GetModuleInputCount() {
    int v = 1;
    if ((m_lineDir == 2 || m_lineDir == 3) && m_moduleWidth)
        v = m_groupWidth / m_moduleWidth;
    else if ((m_lineDir == 0 || m_lineDir == 1) && m_moduleHeight)
        v = m_groupHeight / m_moduleHeight;
    return static_cast<uint8_t>(v == 0 ? 1 : v);
}

uint32_t CHWParamRcvGeneral::GetLogicalMoudleBlockInfo(std::vector<SMoudleBlockInfo>& blocks,
                                                       int width, int height) {
    blocks.clear();
    const int w = m_moduleWidth, h = m_moduleHeight;
    if (width <= 0 || height <= 0 || w == 0 || h == 0) return 0x80000008u;
    const int rows = height / h, cols = width / w;
    if (rows < 1 || cols < 1) return 0;
    blocks.assign(static_cast<std::size_t>(rows * cols), SMoudleBlockInfo{});
    const uint32_t d = m_lineDir;
    if (d > 3) {
        blocks.clear();
        return 0;
    }
    const int split = m_splitFlags;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            SMoudleBlockInfo& b = blocks[static_cast<std::size_t>(row * cols + col)];
            b.x = col * w;
            b.y = row * h;
            b.width = w;
            b.height = h;
            if (d == 1) {
                b.group = row;
                b.position = col;
            } else if (d == 2) {
                b.group = col;
                b.position = row;
            } else if (d == 3) {
                b.group = col;
                b.position = rows - 1 - row;
            } else if (split == 0 || (split == 1 && col >= cols / 2)) {
                b.group = row;
                b.position = cols - 1 - col;
            } else if ((split == 1 || split == 3) && col < cols / 2) {
                b.group = row + 8;
                b.position = cols / 2 - 1 - col;
            } else if (split == 3) {
                b.group = row;
                b.position = col - cols / 2;
            } else if (split == 5) {
                const int q = cols / 4;
                if (col < q) {
                    b.group = row + 12;
                    b.position = q - 1 - col;
                } else if (col < 2 * q) {
                    b.group = row + 8;
                    b.position = 2 * q - 1 - col;
                } else if (col < 3 * q) {
                    b.group = row + 4;
                    b.position = 3 * q - 1 - col;
                } else {
                    b.group = row;
                    b.position = (cols / 4) * 4 - 1 - col;
                }
            }
        }
    }
    for (SMoudleBlockInfo& b : blocks) b.group = FindOutputAddress(static_cast<uint8_t>(b.group));
    return 0;
}

uint32_t CHWParamRcvGeneral::GetPysicalMoudleBlockInfo(std::vector<SMoudleBlockInfo>& blocks,
                                                       int width, int height) {
    // The physical walk over modules sharing one input leaves the list as
    // the logical one.
    return GetLogicalMoudleBlockInfo(blocks, width, height);
}

int CHWParamRcvGeneral::RealPointToVoidPoint(int n) {
    if (m_voidPointMode != 2) return n;
    int d = m_scanMode ? (m_moduleWidth * m_moduleHeight / m_scanMode) & 0xFFFF : 0;
    if (d == 0) d = 1;
    const int period = d + m_voidPointCount;
    auto nth = [this](int r) {
        int seen = 0;
        for (int j = 0; j < 16384; ++j) {
            const int code = (m_voidPointMap[j / 4] >> (2 * (j % 4))) & 3;
            if (code == 2) continue;
            if (seen == r) return j;
            ++seen;
        }
        return -1;
    };
    if (n < d) return nth(n);
    const int q = n / d, r = n % d;
    return nth(r) + q * period;
}

int CHWParamRcvGeneral::VoidPointToRealPoint(int a) {
    if (m_voidPointMode != 2) return a;
    int d = m_scanMode ? (m_moduleWidth * m_moduleHeight / m_scanMode) & 0xFFFF : 0;
    if (d == 0) d = 1;
    const int period = d + m_voidPointCount;
    auto realUpTo = [this](int x) {
        int count = 0;
        for (int j = 0; j <= x && j < 16384; ++j)
            if (((m_voidPointMap[j / 4] >> (2 * (j % 4))) & 3) != 2) ++count;
        return count;
    };
    if (a < period) return a > 16383 ? -1 : realUpTo(a) - 1;
    const int q = a / period, r = a % period;
    return r > 16383 ? -1 + q * d : realUpTo(r) - 1 + q * d;
}

uint32_t CHWParamRcvGeneral::GetChipPointInfos(std::vector<SChipPointsInfo>& chips) {
    chips.clear();
    const int w = m_moduleWidth, h = m_moduleHeight;
    int s = m_scanMode ? w * h / m_scanMode : 0;
    if (s < 1) s = 1;
    const int lineLen = m_voidPointCount + s;
    // A card's scan line holds at most 16384 positions; a longer one (a void
    // count from a damaged file) would ask for hundreds of megabytes of lists.
    if (lineLen > kMaxScanLinePositions) return 0xE0830001u;
    const int count = lineLen / 16;
    chips.resize(static_cast<std::size_t>(count));
    for (SChipPointsInfo& c : chips) c.Clear();
    const int pixels = std::min(w * h, kPixelSequenceCount);
    for (int i = 0; i < pixels && w > 0; ++i) {
        int n = m_pixelSequence[i].pos;
        if (m_voidPointMode == 2) n = RealPointToVoidPoint(n);
        const int chip = count - 1 - (n >= 0 ? n / 16 : -1);
        // A scan line shorter than 16 positions, or a void-mapped point with
        // no real counterpart, has no chip: the pixel is skipped.
        if (n < 0 || chip < 0 || chip >= count) continue;
        chips[static_cast<std::size_t>(chip)].Add(i % w, i / w);
    }
    return 0;
}

uint32_t CHWParamRcvGeneral::GetCardChipPointInfos(int width, int height, SRcvChipPointsInfo& out) {
    std::vector<SMoudleBlockInfo> blocks;
    const uint32_t rc = GetLogicalMoudleBlockInfo(blocks, width, height);
    if (rc != 0) return rc;
    std::vector<const SMoudleBlockInfo*> byGroup[16];
    for (const SMoudleBlockInfo& b : blocks) {
        if (b.group < 0 || b.group >= 16) continue;
        auto& list = byGroup[b.group];
        if (b.position >= 0) {
            if (static_cast<int>(list.size()) <= b.position)
                list.resize(static_cast<std::size_t>(b.position) + 1, nullptr);
            list[static_cast<std::size_t>(b.position)] = &b;
        }
    }
    std::vector<SChipPointsInfo> chips;
    GetChipPointInfos(chips);
    for (int g = 0; g < 16; ++g) {
        for (const SMoudleBlockInfo* b : byGroup[g]) {
            if (!b) continue;
            for (const SChipPointsInfo& c : chips) {
                SChipPointsInfo moved = c;
                for (uint32_t k = 0; k < moved.count; ++k) {
                    moved.points[k].x += b->x;
                    moved.points[k].y += b->y;
                }
                out.groups[g].push_back(moved);
            }
        }
    }
    return 0;
}

// ======================================================================
// Module size, line direction and module positions
// ======================================================================

void CHWParamRcvGeneral::SetLineDirEx(int dir) {
    if (static_cast<uint32_t>(dir) == m_lineDir) return;
    const bool wasHorizontal = m_lineDir == 0 || m_lineDir == 1;
    const bool wasVertical = m_lineDir == 2 || m_lineDir == 3;
    const bool toHorizontal = dir == 0 || dir == 1;
    const bool toVertical = dir == 2 || dir == 3;
    if ((wasHorizontal && toVertical) || (wasVertical && toHorizontal))
        std::swap(m_moduleWidth, m_moduleHeight);
    m_lineDir = static_cast<uint32_t>(dir);
}

bool CHWParamRcvGeneral::IsLineDirHorizontal() {
    return m_lineDir == 0 || m_lineDir == 1;
}

int CHWParamRcvGeneral::GetMaxWidthByCal() {
    return MaxSideByCal(true);
}
int CHWParamRcvGeneral::GetMaxHeightByCal() {
    return MaxSideByCal(false);
}

int CHWParamRcvGeneral::MaxSideByCal(bool width) {
    const int outputs = GetOutputCountEx();
    const int split = GetSplitSegment();
    const bool horizontal = IsLineDirHorizontal();
    // Across the line direction the side is set by the outputs.
    if (width != horizontal) {
        const int side = width ? m_moduleWidth : m_moduleHeight;
        const int cap = width ? 1024 : 2048;
        return std::min(side * (outputs / split), cap);
    }
    int len = -1;
    if (!(m_bNormalScanMethod && IsSupportNormalScanMethod()))
        len = CChipParamCalculator(this).GetMaxCardScanLen();
    if (len == -1) len = IsPWMChip() ? GetPWMMaxLen(60) : GetMaxCardScanLenEx();
    if (!IsPWMChip() && IsSerialChipEx() && !IsLampChip()) len /= 3;
    int dots = m_scanMode ? (m_moduleWidth * m_moduleHeight / m_scanMode) & 0xFFFF : 0;
    dots = std::max(1, dots);
    const bool sideFlag = (m_moduleSideFlags & 1) != 0;
    int side;
    if (width)
        side = sideFlag ? m_moduleHeight : m_moduleWidth;
    else
        side = sideFlag ? m_moduleWidth : m_moduleHeight;
    const double l = side ? static_cast<double>(dots) / side : 0.0;
    const double m = static_cast<double>(len) * dots / (dots + m_voidPointCount);
    double c = l > 1e-6 ? std::floor(std::floor(m) / l) : std::floor(m);
    if (sideFlag) {
        const int a = width ? m_moduleWidth : m_moduleHeight;
        const int b = width ? m_moduleHeight : m_moduleWidth;
        double r = b ? static_cast<double>(a) * split / b : 0.0;
        if (std::fabs(r) < 1e-6) r = 1;
        c = c * r;
    } else {
        c = c * split;
    }
    int ci = static_cast<int>(c);
    if (IsPWMChip() && IsSerialChipEx() && !IsSC6618MultiChip() && !IsSC6618SeriesChip() &&
        !IsSC6660SeriesChip())
        ci /= 3;
    return std::min(ci, 2048);
}

int CHWParamRcvGeneral::GetMaxCardScanLenEx() {
    if (IsDoubleBufScan()) {
        SScanTableEx t;
        t.PresetHead();
        DoubleBufFieldsAndT1(t);
        CScanCalculatorEx ex;
        const int sw =
            ex.GetOneSwitchTime(&t, static_cast<int>(m_refreshRate), m_scanMode, 8 * m_extraBlank);
        const int d = GetSerialClockFrequency();
        return d ? (sw + m_extraBlank) / (2 * d) : 0;
    }
    HR_GetHighRefreshStyle();
    CScanCalculator calc;
    return calc.GetMaxLengthFromSegmentAndRefresh(
        static_cast<int>(m_refreshRate), ChosenSegments(), static_cast<int>(m_highRefreshStyle),
        static_cast<uint8_t>(GetGrayLevel()), GetSerialClockFrequency(), 8.0f * m_extraBlank,
        m_scanMode, m_scanFlags == 1);
}

void CHWParamRcvGeneral::DoubleBufFieldsAndT1(SScanTableEx& t) {
    const int n = ChosenSegments();
    PutBE16(&t[7], static_cast<unsigned>(n));
    const bool exact = (m_highRefreshStyle & 0x10) != 0;
    const float o = exact ? m_minOE * 0.125f : std::round(m_minOE * 0.125f);
    CScanCalculatorEx ex;
    ex.FieldTable(&t, n, static_cast<uint8_t>(GetGrayLevel()), o);
    const int t1 = ex.GetT1Time(&t, static_cast<int>(m_refreshRate), m_scanMode,
                                static_cast<int>(8.0f * m_extraBlank), exact);
    if ((t[9] & 7) == 1) PutBE16(&t[13], static_cast<unsigned>(t1));
}

void CHWParamRcvGeneral::FinishExTable(uint8_t* t, int n) {
    uint8_t order[128];
    uint8_t count = 0;
    WriteScanOrder(order, 128, count);
    const int at = 20 + 12 * n;
    t[3] = count;
    for (int k = 0; k < count && at + k < 2048; ++k) t[at + k] = order[k];
    t[4] = 1;
    PutBE16(&t[5], static_cast<unsigned>(at));
}

void CHWParamRcvGeneral::CalScanTalbeDefault(SScanTableEx& t) {
    const int n = ChosenSegments();
    DoubleBufFieldsAndT1(t);
    const int s = m_scanMode;
    const float sw = std::round(static_cast<float>(16166667.0f / (2 * s * n + 1)) * 0.125f);
    PutBE16(&t[15], static_cast<unsigned>(sw));
    FinishExTable(t.data, n);
}

void CHWParamRcvGeneral::CalScanTalbeDefault(SScanTableEx_5124& t) {
    const int n = ChosenSegments();
    PutBE16(&t[7], static_cast<unsigned>(n));
    CScanCalculatorEx_5124 ex(n, static_cast<uint8_t>(GetGrayLevel()));
    ex.FieldTable(&t, static_cast<int>(std::lround(m_minOE * 0.125f)));
    FinishExTable(t.data, n);
}

void CHWParamRcvGeneral::CalScanTalbe(SScanTableEx& t) {
    CalScanTalbeDefault(t);
}
void CHWParamRcvGeneral::CalScanTalbe(SScanTableEx_5124& t) {
    CalScanTalbeDefault(t);
}

bool CHWParamRcvGeneral::IsMaxSizeValid(int width, int height) {
    return IsLineDirHorizontal() ? m_maxWidth >= width : m_maxHeight >= height;
}

bool CHWParamRcvGeneral::IsRcvWidthValid(int width) {
    if (width <= 0 || width > GetMaxWidthByCal() || m_moduleWidth == 0) return false;
    int v = GetMaxWidthByVoidCol(width);
    if (IsLineDirHorizontal()) {
        const int split = GetSplitSegment();
        if (v % split) return false;
        v /= split;
    }
    return v % m_moduleWidth == 0;
}

bool CHWParamRcvGeneral::IsRcvHeightValid(int height) {
    if (height <= 0 || height > GetMaxHeightByCal() || m_moduleHeight == 0) return false;
    int v = GetMaxHeightByVoidRow(height);
    if (!IsLineDirHorizontal()) {
        const int split = GetSplitSegment();
        if (v % split) return false;
        v /= split;
    }
    return v % m_moduleHeight == 0;
}

bool CHWParamRcvGeneral::IsRcvWidthValid1(int width) {
    if (GetSplitSegment() != 1 || IsLS9929Series() || IsLS9961Type() || IsLS9917Series())
        return true;
    if (m_scanMode == 16 && width > 512) return false;
    if (m_scanMode == 8 && width > 1024) return false;
    return true;
}

namespace {

void PutPos(SModulePos& p, int group, int place, int x, int y, int w, int h) {
    p.group = static_cast<uint8_t>(group);
    p.place = static_cast<uint8_t>(place);
    PutBE16(p.x, static_cast<unsigned>(x));
    PutBE16(p.y, static_cast<unsigned>(y));
    PutBE16(p.width, static_cast<unsigned>(w));
    PutBE16(p.height, static_cast<unsigned>(h));
}

int Be16(const uint8_t* p) {
    return (p[0] << 8) | p[1];
}

}  // namespace

uint32_t CHWParamRcvGeneral::GetDefaultModulePos(int* count, SModulePos* out) {
    if (!out) return 0x80000008u;
    if (!count) return 0x80000008u;
    *count = 0;
    const int a = m_groupWidth, b = m_groupHeight;
    if (a == 0 || b == 0 || m_maxWidth % a || m_maxHeight % b ||
        (m_maxWidth / a) * (m_maxHeight / b) > 64)
        return 0x80000008u;
    switch (m_lineDir) {
        case 0:
            return GetDefaultModulePosR2L(count, out);
        case 1:
            return GetDefaultModulePosL2R(count, out);
        case 2:
            return GetDefaultModulePosT2B(count, out);
        case 3:
            return GetDefaultModulePosB2T(count, out);
        default:
            return 0x80000008u;
    }
}

uint32_t CHWParamRcvGeneral::DefaultModulePosHorizontal(int* count, SModulePos* out, bool r2l) {
    if (!count || !out) return 0x80000008u;
    *count = 0;
    const int a = m_groupWidth, b = m_groupHeight;
    if (a == 0 || b == 0) return 0x80000008u;
    const int nc = GetRcvMaxWidth() / a, nr = GetRcvMaxHeight() / b;
    const int d = GetSplitSegment();
    static const int kRows[9] = {0, 32, 16, 10, 8, 6, 5, 4, 4};
    if (d < 1 || d > 8 || (d >= 3 && nc % d) || (d == 2 && nc % 2)) return 0x80000008u;
    const int f = d >= 2 ? nc / d : nc;
    const bool style = (m_splitFlags & 2) != 0;
    int n = 0;
    for (int i = 0; i < nr && i < kRows[d]; ++i) {
        for (int k = 0; k < nc; ++k) {
            int group, place;
            if (d == 1) {
                group = i;
                place = r2l ? nc - 1 - k : k;
            } else if (d == 2 && style) {
                const bool left = k < f;
                group = r2l ? 2 * i + k / f : 2 * i + 1 - k / f;
                place = left ? f - 1 - k % f : k % f;
            } else {
                group = r2l ? d * i + k / f : d * i + d - 1 - k / f;
                place = r2l ? f - 1 - k % f : k % f;
            }
            if (place >= 8 || n >= 64) continue;
            PutPos(out[n++], group, place, a * k, b * i, a, b);
        }
    }
    *count = n;
    return 0;
}

uint32_t CHWParamRcvGeneral::DefaultModulePosVertical(int* count, SModulePos* out, bool t2b) {
    if (!count || !out) return 0x80000008u;
    *count = 0;
    const int a = m_groupWidth, b = m_groupHeight;
    if (a == 0 || b == 0) return 0x80000008u;
    const int nc = GetRcvMaxWidth() / a, nr = GetRcvMaxHeight() / b;
    const int d = GetSplitSegment();
    static const int kCols[9] = {0, 32, 16, 10, 8, 6, 5, 4, 4};
    if (d < 1 || d > 8 || (d >= 2 && nr % d)) return 0x80000008u;
    int n = 0;
    if (d == 1) {
        for (int i = 0; i < nr; ++i) {
            for (int j = 0; j < nc && j <= 31; ++j) {
                int group, place;
                if (t2b) {
                    if (i > 7) continue;
                    group = j;
                    place = i;
                } else {
                    if (nr - 1 - i > 7) continue;
                    group = nc - 1 - j;
                    place = nr - 1 - i;
                }
                if (n < 64) PutPos(out[n++], group, place, a * j, b * i, a, b);
            }
        }
        *count = n;
        return 0;
    }
    const int f = nr / d;
    const bool style = (m_splitFlags & 2) != 0;
    for (int j = 0; j < nc && j < kCols[d]; ++j) {
        for (int k = 0; k < nr; ++k) {
            int group, place;
            const int y = b * (nr - 1 - k);
            int x;
            if (t2b) {
                x = a * j;
                group = d * j + k / f;
                place = (d == 2 && style) ? (k < f ? f - 1 - k % f : k % f) : f - 1 - k % f;
            } else {
                x = a * (nc - 1 - j);
                group = d * j + d - 1 - k / f;
                place = (d == 2 && style) ? (k < f ? f - 1 - k % f : k % f) : k % f;
            }
            if (place >= 8 || n >= 64) continue;
            PutPos(out[n++], group, place, x, y, a, b);
        }
    }
    *count = n;
    return 0;
}

uint32_t CHWParamRcvGeneral::GetDefaultModulePosR2L(int* count, SModulePos* out) {
    return DefaultModulePosHorizontal(count, out, true);
}
uint32_t CHWParamRcvGeneral::GetDefaultModulePosL2R(int* count, SModulePos* out) {
    return DefaultModulePosHorizontal(count, out, false);
}
uint32_t CHWParamRcvGeneral::GetDefaultModulePosT2B(int* count, SModulePos* out) {
    return DefaultModulePosVertical(count, out, true);
}
uint32_t CHWParamRcvGeneral::GetDefaultModulePosB2T(int* count, SModulePos* out) {
    return DefaultModulePosVertical(count, out, false);
}

void CHWParamRcvGeneral::ResetCustomModulePosPosInfo() {
    m_customModulePosCount = 0;
    std::memset(m_customModulePos, 0, sizeof(m_customModulePos));
}

bool CHWParamRcvGeneral::GetIsSetCustomModulePosSusseed() {
    if (!m_bCustomModulePos || m_customModulePosCount == 0) return true;
    const int w = GetRcvMaxWidth(), h = GetRcvMaxHeight();
    for (uint32_t i = 0; i < m_customModulePosCount && i < 64; ++i) {
        const SModulePos& p = m_customModulePos[i];
        if (Be16(p.x) + Be16(p.width) > w || Be16(p.y) + Be16(p.height) > h) return false;
    }
    return true;
}

void CHWParamRcvGeneral::TransformModulePos(int kind) {
    const int W = m_maxWidth, H = m_maxHeight;
    for (uint32_t i = 0; i < m_customModulePosCount && i < 64; ++i) {
        SModulePos& p = m_customModulePos[i];
        const int x = Be16(p.x), y = Be16(p.y), w = Be16(p.width), h = Be16(p.height);
        int nx, ny, nw, nh;
        switch (kind) {
            case 90:
                nx = H - y - h;
                ny = x;
                nw = h;
                nh = w;
                break;
            case 180:
                nx = W - x - w;
                ny = H - y - h;
                nw = w;
                nh = h;
                break;
            case 270:
                nx = y;
                ny = W - x - w;
                nw = h;
                nh = w;
                break;
            default:
                nx = W - x - w;
                ny = y;
                nw = w;
                nh = h;
                break;  // mirror
        }
        PutBE16(p.x, static_cast<uint16_t>(nx));
        PutBE16(p.y, static_cast<uint16_t>(ny));
        PutBE16(p.width, static_cast<uint16_t>(nw));
        PutBE16(p.height, static_cast<uint16_t>(nh));
    }
}

void CHWParamRcvGeneral::SetModulePos_R90() {
    TransformModulePos(90);
}
void CHWParamRcvGeneral::SetModulePos_R180() {
    TransformModulePos(180);
}
void CHWParamRcvGeneral::SetModulePos_R270() {
    TransformModulePos(270);
}
void CHWParamRcvGeneral::SetModulePos_Mirror() {
    TransformModulePos(0);
}

void CHWParamRcvGeneral::UpdateModulePos(int from, int to) {
    switch (from) {
        case 0:
            UpdateModulePos_RL(to);
            break;
        case 1:
            UpdateModulePos_LR(to);
            break;
        case 2:
            UpdateModulePos_TB(to);
            break;
        case 3:
            UpdateModulePos_BT(to);
            break;
        default:
            break;
    }
}

void CHWParamRcvGeneral::UpdateModulePos_RL(int to) {
    if (to == 1)
        SetModulePos_Mirror();
    else if (to == 2)
        SetModulePos_R270();
    else if (to == 3)
        SetModulePos_R90();
}

void CHWParamRcvGeneral::UpdateModulePos_LR(int to) {
    if (to == 0) {
        SetModulePos_Mirror();
    } else if (to == 2) {
        SetModulePos_R90();
        SetModulePos_Mirror();
    } else if (to == 3) {
        SetModulePos_R270();
    }
}

void CHWParamRcvGeneral::UpdateModulePos_TB(int to) {
    if (to == 0) {
        SetModulePos_R90();
    } else if (to == 1) {
        SetModulePos_Mirror();
        SetModulePos_R270();
    } else if (to == 3) {
        SetModulePos_R180();
    }
}

void CHWParamRcvGeneral::UpdateModulePos_BT(int to) {
    if (to == 0)
        SetModulePos_R270();
    else if (to == 1)
        SetModulePos_R90();
    else if (to == 2)
        SetModulePos_R180();
}

// ======================================================================
// Void lines: regular to custom, mirroring, exchanges, inverse table
// ======================================================================

bool CHWParamRcvGeneral::ChangeVoidLineDataFromNormalToCustom() {
    if (m_bCustomVoidLine) return false;
    m_pVoidLineData.Clear();
    m_maxWidthWithVoid = m_maxWidth;
    m_maxHeightWithVoid = m_maxHeight;
    const int v = m_voidLine;
    if (v == 0) return false;
    const bool cols = m_voidLineFlag != 0;
    const int l = cols ? m_maxWidth : m_maxHeight;
    const int s = std::min<int>(m_startVoidLine, l);
    int g = std::min<int>(m_voidLineSpacing, l);
    if (g == 0) g = l + 1;
    const int vv = std::min(v, l);
    const int groups = (s != 0 ? 1 : 0) + (l - s) / g;
    uint8_t* half = m_pVoidLineData + (cols ? 2048 : 0);
    int added = 0;
    for (int i = 0; i < groups; ++i) {
        const int t = s + g * i;
        if (t <= 2047)
            for (int k = t; k < 2048; ++k) half[k] = static_cast<uint8_t>(half[k] + vv);
        if (cols)
            m_maxWidthWithVoid = static_cast<uint16_t>(m_maxWidthWithVoid + vv);
        else
            m_maxHeightWithVoid = static_cast<uint16_t>(m_maxHeightWithVoid + vv);
        added += vv;
    }
    return added > 1024;
}

void CHWParamRcvGeneral::ReserveVoidRowCol(uint8_t* half, int length) {
    if (!half) return;
    int steps[2048] = {};
    int prev = 0;
    for (int k = 0; k < 2048; ++k) {
        const int step = half[k] - prev;
        prev = half[k];
        if (step <= 0) continue;
        const int to = k < length ? length - k : 0;
        if (to < 2048) steps[to] += step;
    }
    int sum = 0;
    for (int k = 0; k < 2048; ++k) {
        sum += steps[k];
        half[k] = static_cast<uint8_t>(sum);
    }
}

void CHWParamRcvGeneral::DoExchangeVoidRowCol() {
    for (int k = 0; k < 2048; ++k) std::swap(m_pVoidLineData[k], m_pVoidLineData[2048 + k]);
    const uint16_t w = m_maxWidth, h = m_maxHeight;
    m_maxHeightWithVoid = w;
    m_maxWidthWithVoid = h;
}

void CHWParamRcvGeneral::ExchangeVoidLineInfo(int newDir) {
    const int old = static_cast<int>(m_lineDir);
    if (newDir == old || newDir > 3 || old > 3 || newDir < 0) return;
    const int w = m_maxWidth, h = m_maxHeight;
    auto rows = [&](int len) { ReserveVoidRowCol(m_pVoidLineData, len); };
    auto cols = [&](int len) { ReserveVoidRowCol(m_pVoidLineData + 2048, len); };
    auto swapHalves = [&]() { DoExchangeVoidRowCol(); };
    switch (old * 4 + newDir) {
        case 0 * 4 + 1:
            cols(w);
            break;
        case 0 * 4 + 2:
            swapHalves();
            cols(w);
            break;
        case 0 * 4 + 3:
            swapHalves();
            rows(h);
            break;
        case 1 * 4 + 0:
            cols(w);
            break;
        case 1 * 4 + 2:
            swapHalves();
            break;
        case 1 * 4 + 3:
            swapHalves();
            rows(h);
            cols(w);
            break;
        case 2 * 4 + 0:
            swapHalves();
            rows(h);
            break;
        case 2 * 4 + 1:
            swapHalves();
            break;
        case 2 * 4 + 3:
            rows(h);
            cols(w);
            break;
        case 3 * 4 + 0:
            swapHalves();
            cols(w);
            break;
        case 3 * 4 + 1:
            swapHalves();
            rows(h);
            cols(w);
            break;
        case 3 * 4 + 2:
            rows(h);
            cols(w);
            break;
        default:
            break;
    }
}

void CHWParamRcvGeneral::GetAntiVoidLineParam(uint8_t* table) {
    if (!table) return;
    for (int part = 0; part < 2; ++part) {
        uint8_t* out = table + part * 4096;
        const uint8_t* half = m_pVoidLineData + part * 2048;
        for (int e = 0; e < 2048; ++e) {
            out[2 * e] = 0xA0;
            out[2 * e + 1] = 0;
        }
        for (int k = 0; k < 2048; ++k) {
            const int pos = k + half[k];
            if (pos <= 2047) out[2 * pos] &= 0x7F;
        }
        uint16_t counter = 0xFFFF;
        for (int e = 0; e < 2048; ++e) {
            if (!(out[2 * e] & 0x80)) counter = static_cast<uint16_t>(counter + 1);
            out[2 * e + 1] = static_cast<uint8_t>(counter);
            out[2 * e] = static_cast<uint8_t>((out[2 * e] | (counter >> 8)) & ~0x40);
        }
    }
}

// ======================================================================
// Multi-module and shaped cabinets
// ======================================================================

uint32_t CHWParamRcvGeneral::Multi_ModuleDataConversion() {
    if (!m_pMultiModule) return 0xE0830001u;
    if (m_cabinetKind == 2) return 0;
    m_pMultiModule->SetDataGroupCount(GetOutputCountEx());
    m_pMultiModule->SetChipChannals(GetChipChannals());
    if (m_cabinetKind == 0) Normal_Module2Multi();
    return m_pMultiModule->Multi_ModuleDataConversion();
}

uint32_t CHWParamRcvGeneral::DoShapeModuleDataConversion() {
    if (!m_pShapeModule) return 0xE0830001u;
    if (m_cabinetKind != 2) return 0;
    m_pShapeModule->SetChannalNum(GetChipChannals());
    m_pShapeModule->SetScanNum(m_scanMode);
    m_pShapeModule->SetSendType(static_cast<uint8_t>(GetChipDataSendType()));
    m_pShapeModule->SetIsSerails((m_serialType & 1) && GetSerialType() >= 1);
    return m_pShapeModule->ShapeModuleDataConversion();
}

void CHWParamRcvGeneral::CutVoidLinesToCabinet(int w, int h, bool resetPositions) {
    m_maxWidthWithVoid = static_cast<uint16_t>(w);
    m_maxHeightWithVoid = static_cast<uint16_t>(h);
    uint8_t* rows = m_pVoidLineData;
    uint8_t* cols = m_pVoidLineData + 2048;
    for (int i = 1; i < 2048; ++i)
        if (rows[i] + i >= h + rows[2047]) rows[i] = rows[i - 1];
    for (int j = 1; j < 2048; ++j)
        if (cols[j] + j >= w + cols[2047]) cols[j] = cols[j - 1];
    // Void lines wider than the cabinet leave nothing, never a negative size.
    const int nw = std::max(0, w - cols[2047]);
    const int nh = std::max(0, h - rows[2047]);
    if (resetPositions && (nw != m_maxWidth || nh != m_maxHeight)) ResetCustomModulePosPosInfo();
    m_maxWidth = static_cast<uint16_t>(nw);
    m_maxHeight = static_cast<uint16_t>(nh);
}

void CHWParamRcvGeneral::SetMultiCabinetSize() {
    if (m_cabinetKind != 1 || !m_pMultiModule) return;
    int w = m_maxWidth, h = m_maxHeight;
    m_pMultiModule->GetCabinetSize(w, h);
    CutVoidLinesToCabinet(w, h, false);
}

void CHWParamRcvGeneral::SetShapeCabinetSize(int resetPositions) {
    if (m_cabinetKind != 2 || !m_pShapeModule) return;
    int w = 0, h = 0;
    m_pShapeModule->GetCabinetSize(w, h);
    CutVoidLinesToCabinet(w, h, resetPositions != 0);
}

void CHWParamRcvGeneral::ResetShape_CabinetInfo(int resetPositions) {
    SetShapeCabinetSize(resetPositions);
}

int CHWParamRcvGeneral::ResetMulti_CabinetInfo() {
    SetMultiCabinetSize();
    if (!m_pMultiModule) return m_scanMode;
    m_pMultiModule->Multi_ModuleDataConversion();
    const uint16_t gw = static_cast<uint16_t>(m_pMultiModule->GetMaxGroupWidth());
    const uint16_t gh = static_cast<uint16_t>(m_pMultiModule->GetMaxGroupHeight());
    if (gw && gh) {
        m_moduleWidth = gw;
        m_moduleHeight = gh;
        ResetSeqAndGama();
    }
    const int scans = m_pMultiModule->GetMaxScanCount();
    if (scans >= 1) {
        SetScanMode(static_cast<uint8_t>(scans));
        return scans;
    }
    return m_scanMode;
}

int CHWParamRcvGeneral::CabinetAngle(int rotation) {
    if (m_cabinetKind == 1) return CRCVMultiModuleDataManager::GetAngleByRotaion(rotation);
    if (m_cabinetKind == 2) return CShapeModuleManager::GetAngleByRotaion(rotation);
    return 0;
}

void CHWParamRcvGeneral::SetCabinetRotationAngleEx(uint8_t rotation) {
    if (rotation == m_cabinetRotation) return;
    int turn = CabinetAngle(rotation) - CabinetAngle(m_cabinetRotation);
    if (turn < 0) turn += 360;
    if (turn == 90 || turn == 270) std::swap(m_moduleWidth, m_moduleHeight);
    m_cabinetRotation = rotation;
}

void CHWParamRcvGeneral::TurnModulePos(int from, int to, bool shaped) {
    if (from == to) return;
    auto angle = [shaped](int r) {
        return shaped ? CShapeModuleManager::GetAngleByRotaion(r)
                      : CRCVMultiModuleDataManager::GetAngleByRotaion(r);
    };
    int turn = angle(to) - angle(from);
    if (turn < 0) turn += 360;
    if (turn == 90)
        SetModulePos_R90();
    else if (turn == 180)
        SetModulePos_R180();
    else if (turn == 270)
        SetModulePos_R270();
}

void CHWParamRcvGeneral::UpdateMulti_ModulePos(int from, int to) {
    TurnModulePos(from, to, false);
}
void CHWParamRcvGeneral::UpdateShape_ModulePos(int from, int to) {
    TurnModulePos(from, to, true);
}

// ======================================================================
// Parameter file image
// ======================================================================

namespace {

// Kind identifiers in GUID byte order.
const uint8_t kTagBasic[16] = {0xCB, 0x3A, 0x3F, 0x21, 0x52, 0x07, 0x3D, 0x45,
                               0xA8, 0xD6, 0x08, 0x43, 0x5F, 0x7A, 0x6C, 0xD5};
const uint8_t kTagBasicEx[16] = {0x20, 0x20, 0x19, 0xBE, 0x74, 0x23, 0x43, 0x45,
                                 0xB1, 0xC7, 0x93, 0x03, 0x9B, 0x83, 0xAE, 0xAB};
const uint8_t kTagRcvFile[16] = {0x8B, 0x2D, 0xA6, 0x43, 0xE9, 0xCB, 0xE2, 0x43,
                                 0x9B, 0xB4, 0xE7, 0xA3, 0xB3, 0xE6, 0xC3, 0x0D};

constexpr uint32_t kCompressAbove = 28673;
constexpr uint32_t kOverLoad = 159732;
// Largest body an image may announce: every block at its largest, with a
// generous margin; a compressed header that claims more is refused.
constexpr uint32_t kMaxBody = 16u << 20;

uint16_t GetU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
float GetF32(const uint8_t* p) {
    const uint32_t v = GetU32(p);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

// Appends blocks to a byte vector.
class CBlockWriter {
public:
    explicit CBlockWriter(std::vector<uint8_t>& out) : m_out(out) {}
    // Starts a block of total length len (head included); returns its content.
    uint8_t* Begin(uint32_t len, uint8_t type, uint8_t version = 10) {
        const std::size_t at = m_out.size();
        m_out.resize(at + len, 0);
        uint8_t* b = m_out.data() + at;
        PutU16(b, static_cast<uint16_t>(len));
        b[2] = version;
        b[3] = type;
        return b;
    }

private:
    std::vector<uint8_t>& m_out;
};

}  // namespace

uint32_t CHWParamRcvGeneral::GetFileLength(bool withFileHeader) {
    const uint32_t e = static_cast<uint16_t>(uint32_t{m_moduleWidth} * m_moduleHeight);
    const int video = GetVideoSoureBit();
    uint32_t n = (withFileHeader ? 24 : 0) + 774;
    if (m_voidPointMode != 0) n += 4112;
    n += e < 16384 ? 3 * e : 49152;
    if (video == 4)
        n += 36868 * ((IsUseModifiedGamma12bit() ? 1 : 0) + (m_bHdrEdited12 ? 1 : 0) +
                      (m_bHlgEdited12 ? 1 : 0));
    if (video == 2 || video == 4)
        n += 9220 * ((IsUseModifiedGamma10bit() ? 1 : 0) + (m_bHdrEdited10 ? 1 : 0) +
                     (m_bHlgEdited10 ? 1 : 0));
    n += 2308 *
         ((IsUseModifiedGamma8bit() ? 1 : 0) + (m_bHlgEdited8 ? 1 : 0) + (m_bHdrEdited8 ? 1 : 0));
    if (m_bCustomScanTable) n += 1028;
    if (IsSC6660SeriesChip() || IsSC6618SeriesChip())
        n += 2052;
    else if (IsLS9935Type())
        n += 4100;
    else if (IsSC6618MultiChip())
        n += 2052;
    if (IsSC6618MultiChip()) n += 8197;
    if (m_bCustomModulePos && m_customModulePosCount > 0)
        n += 10 * std::min<uint32_t>(m_customModulePosCount, 64) + 12;
    n += m_customID == 25 ? 104 : 36;
    n += IsMultiRegisterChip() ? 557 : 297;
    if (IsSupportNewColorExchange() && IsHasColorExchange()) n += 286;
    n += (video == 2 ? 8137 : 7553) + 12556;
    if (IsXM11202GSeries()) n += 3 * static_cast<uint32_t>(m_xm11202gRegData->data.size()) + 8;
    if (m_chipFlag2) n += 4109;
    if (m_cabinetKind == 1 && m_pMultiModule)
        n += static_cast<uint32_t>(m_pMultiModule->GetMulti_ModuleInfoBufLen()) + 84;
    else if (m_cabinetKind == 2 && m_pShapeModule)
        n += static_cast<uint32_t>(m_pShapeModule->GetNeedBlockLen()) + 45;
    return n;
}

void CHWParamRcvGeneral::ExchangeThirdRegWhenLoadAndSaveFile(SRcvParamBasic& record, bool load) {
    if (!CChipTypeClassify(this).IsNeedExChangeReg3() || m_serialType != 0) return;
    uint8_t* r = record.data;
    uint8_t* where[4] = {nullptr, r + 124, r + 228, r + 230};  // positions 1, 2, 3
    uint16_t value[4] = {0, static_cast<uint16_t>(Be16(where[1])),
                         static_cast<uint16_t>(Be16(where[2])),
                         static_cast<uint16_t>(Be16(where[3]))};
    int p[3];
    for (int k = 0; k < 3; ++k) p[k] = 3 - m_colorSource[k];
    if (!load) {
        // A to p(0), B to p(1), C to p(2), all read before writing.
        for (int k = 0; k < 3; ++k)
            if (p[k] >= 1 && p[k] <= 3) PutBE16(where[p[k]], value[k + 1]);
    } else {
        for (int k = 0; k < 3; ++k)
            if (p[k] >= 1 && p[k] <= 3) PutBE16(where[k + 1], value[p[k]]);
    }
}

void CHWParamRcvGeneral::MakeCurrentOfDeadPixcelValid(SRcvParamBasic& record) {
    uint8_t* r = record.data;
    const int chip = r[58] | (r[520] << 8);
    const int chipEx = r[237] | (r[521] << 8);
    int lo, hi;
    if (chip == 193 || chip == 194) {
        lo = 20;
        hi = 200;
    } else if (chip == 116) {
        lo = 25;
        hi = 255;
    } else if (chip == 229) {
        if (chipEx == 115 || chipEx == 88) {
            lo = 25;
            hi = 255;
        } else {
            lo = 17;
            hi = 254;
        }
    } else {
        return;
    }
    for (int i = 207; i <= 209; ++i)
        r[i] = static_cast<uint8_t>(std::max(lo, std::min<int>(hi, r[i])));
}

uint32_t CHWParamRcvGeneral::BuildBody(std::vector<uint8_t>& body) {
    CBlockWriter w(body);
    RefreshModuleHeadCopy();
    HR_GetHighRefreshStyle();
    SRcvParamBasic rec;
    FillBasicRecord(rec);
    // The reader takes a multi-module cabinet's kind from this byte; without
    // it such a configuration would reload as an ordinary one.
    rec.data[589] = m_cabinetKind == 1 ? 1 : 0;
    ExchangeThirdRegWhenLoadAndSaveFile(rec, false);
    std::memcpy(w.Begin(768, 0x01), rec.data, 768);

    const int video = GetVideoSoureBit();
    if (m_voidPointMode != 0) {
        uint8_t* b = w.Begin(4112, 0x04);
        PutU32(b + 4, m_voidPointMode);
        PutU32(b + 8, m_voidPointParam[0]);
        PutU32(b + 12, m_voidPointParam[1]);
        std::memcpy(b + 16, m_voidPointMap, 4096);
    }
    auto table = [&w](uint8_t type, const uint8_t* t, uint32_t size) {
        std::memcpy(w.Begin(size + 4, type) + 4, t, size);
    };
    if (video == 4) {
        if (m_bHdrEdited12) table(0x97, m_pHdr12Edit, kGamma12Size);
        if (m_bHlgEdited12) table(0x98, m_pHlg12Edit, kGamma12Size);
        if (IsUseModifiedGamma12bit()) table(0x96, m_pGamma12Edit, kGamma12Size);
    }
    if (video == 2 || video == 4) {
        if (m_bHdrEdited10) table(0x87, m_pHdr10Edit, kGamma10Size);
        if (m_bHlgEdited10) table(0x93, m_pHlg10Edit, kGamma10Size);
        if (IsUseModifiedGamma10bit()) table(0x0A, m_pGamma10Edit, kGamma10Size);
    }
    if (m_bHdrEdited8) table(0x88, m_pHdr8Edit, kGamma8Size);
    if (m_bHlgEdited8) table(0x94, m_pHlg8Edit, kGamma8Size);
    if (IsUseModifiedGamma8bit()) {
        uint8_t* c = w.Begin(2308, 0x08) + 4;
        const uint8_t* t = m_pGamma8Edit;
        for (int i = 0; i < 384; ++i) {
            c[2 * i] = t[3 * i];
            c[2 * i + 1] = t[3 * i + 1];
            c[768 + i] = t[3 * i + 2];
        }
        std::memcpy(c + 1152, t + 1152, 1152);
    }
    {
        uint8_t* c = w.Begin(4100, 0x8D) + 4;
        static const int kOrder[4] = {0, 2, 1, 3};
        for (int q = 0; q < 4; ++q)
            std::memcpy(c + 1024 * q, m_pVoidLineData + 1024 * kOrder[q], 1024);
    }
    table(0x91, m_pGammaCaliGray, 6144);
    table(0x95, m_pGammaCaliDelta, 6144);
    {
        uint8_t* b = w.Begin(2595, 0x8E);
        std::memcpy(b + 4, m_pRemapBlock, 2576);
        std::memcpy(b + 2580, m_remapHead, 8);
        std::memcpy(b + 2592, m_pRemapTail, 3);
    }
    if (m_bCustomScanTable) table(0x10, m_customScanTable.data, 1024);
    if (m_bCustomModulePos && m_customModulePosCount > 0) {
        const uint32_t n = std::min<uint32_t>(m_customModulePosCount, 64);
        uint8_t* b = w.Begin(12 + 10 * n, 0x81);
        b[4] = static_cast<uint8_t>(n);
        std::memcpy(b + 12, m_customModulePos, 10 * n);
    }
    {
        const uint32_t e = static_cast<uint16_t>(uint32_t{m_moduleWidth} * m_moduleHeight);
        const uint32_t n = std::min<uint32_t>(e, kPixelSequenceCount);
        uint8_t* b = w.Begin(6 + 3 * n, 0x03);
        PutU16(b + 4, static_cast<uint16_t>(n));
        for (uint32_t i = 0; i < n; ++i) {
            PutU16(b + 6 + 3 * i, m_pixelSequence[i].pos);
            b[6 + 3 * i + 2] = m_pixelSequence[i].scanLine;
        }
    }
    {
        uint8_t* b = w.Begin(36, 0x07);
        std::memcpy(b + 2, m_cabinetInfoBlock + 2, 34);
    }
    if (m_pSC6660Lib && IsSC6660SeriesChip()) {
        m_pSC6660Lib->GetConfigBuffer(w.Begin(2052, 0x05) + 4, 2048);
    } else if (m_pSC6618Lib && IsSC6618SeriesChip()) {
        m_pSC6618Lib->GetConfigBuffer6618(w.Begin(2052, 0x06) + 4, 2048);
    } else if (m_pSC6618MultiLib && IsLS9935Type()) {
        m_pSC6618MultiLib->GetConfigBuffer6618Multi(w.Begin(4100, 0x8B) + 4, 4096);
    } else if (m_pSC6618MultiLib && IsSC6618MultiChip()) {
        m_pSC6618MultiLib->GetConfigBuffer6618Multi(w.Begin(2052, 0x09) + 4, 2048);
    }
    if (m_pSC6618MultiLib && IsSC6618MultiChip()) {
        int start = 0;
        int counts[4] = {};
        m_pSC6618MultiLib->GetGenParamBufLen6618Multi(4, &start, counts);
        int total = 0;
        for (int c : counts) total += c > 0 ? c : 0;
        total = std::min(total, 1 << 20);
        std::vector<uint8_t> all(static_cast<std::size_t>(total) + 1, 0);
        if (total > 0) m_pSC6618MultiLib->GetConfigBuffer6618Multi(all.data(), total);
        uint8_t* c = w.Begin(8197, 0x85) + 4;
        if (start >= 0 && start < total)
            std::memcpy(c, all.data() + start,
                        static_cast<std::size_t>(std::min(total - start, 8193)));
    }
    if (IsXM11202GSeries()) {
        const auto& list = m_xm11202gRegData->data;
        const uint32_t m = static_cast<uint32_t>(std::min<std::size_t>(list.size(), 21843));
        uint8_t* b = w.Begin(8 + 3 * m, 0xD1);
        PutU16(b + 6, static_cast<uint16_t>(m));
        for (uint32_t i = 0; i < m; ++i) {
            PutU16(b + 8 + 3 * i, m_xm11202gRegData->GetRegAddr(static_cast<int>(i)));
            b[8 + 3 * i + 2] = m_xm11202gRegData->GetRegValue(static_cast<int>(i));
        }
    }
    if (m_chipFlag2) {
        uint8_t* b = w.Begin(4109, 0xD3);
        b[4] = m_pChipBlock[0];
        for (int k = 0; k < 4; ++k) {
            b[5 + 2 * k] = m_pChipBlock[2 + 2 * k];
            b[6 + 2 * k] = m_pChipBlock[3 + 2 * k];
        }
        std::memcpy(b + 13, m_pChipBlock + 10, 4096);
    }
    if (m_cabinetKind == 1 && m_pMultiModule) {
        const uint32_t d = static_cast<uint32_t>(m_pMultiModule->GetMulti_ModuleInfoBufLen());
        uint8_t* b = w.Begin(84 + d, 0xD5);
        PutU32(b + 4, d);
        PutU16(b + 8, static_cast<uint16_t>(m_pMultiModule->GetModuleTypeInfoCount()));
        PutU16(b + 10, static_cast<uint16_t>(m_pMultiModule->GetModuleRectInfoCount()));
        b[12] = m_cabinetRotation;
        PutU16(b + 13, static_cast<uint16_t>(m_cabinetA));
        b[15] = static_cast<uint8_t>(m_cabinetB);
        if (d > 0) m_pMultiModule->SaveMulti_ModuleInfoToBlock(b + 84);
    } else if (m_cabinetKind == 2 && m_pShapeModule) {
        const int need = m_pShapeModule->GetNeedBlockLen() + 45;
        std::vector<uint8_t> own(static_cast<std::size_t>(need), 0);
        int len = need;
        if (m_pShapeModule->SaveBufToBuffer(own.data(), len) == 0 && len >= 45 && len <= need &&
            GetU32(own.data() + 4) == static_cast<uint32_t>(len)) {
            std::memcpy(w.Begin(static_cast<uint32_t>(len), 0xD0), own.data(),
                        static_cast<std::size_t>(len));
        } else {
            // The manager has no block of its own: the head alone.
            uint8_t* b = w.Begin(45, 0xD0);
            PutU32(b + 4, 45);
            b[8] = m_pShapeModule->GetIsSerails() ? 2 : 1;
            std::memcpy(b + 9, kTagRcvFile, 16);
            b[41] = m_cabinetRotation;
        }
    }
    if (m_customID == 25) {
        uint8_t* b = w.Begin(68, 0x82);
        std::memcpy(b + 4, m_eepromBlockA, 12);
    }
    std::memcpy(w.Begin(14, 0x83) + 4, m_eepromBlockB, 9);
    std::memcpy(w.Begin(14, 0x89) + 4, m_eepromBlockC, 9);
    w.Begin(9, 0x86)[4] = m_switchStatus;
    {
        uint8_t* b = w.Begin(260, 0x8A);
        PutU32(b + 4, m_eepromWord2);
        PutU16(b + 8, m_eepromHalf);
        b[10] = m_eepromByteA;
        b[11] = m_eepromByteB;
        PutU16(b + 12, m_eepromWordB);
        b[14] = m_imageByte1;
        b[15] = GetAdjustBaseDACParam();
        b[16] = m_imageByte6;
        b[17] = m_imageByte3;
        b[18] = GetAdjustPercentDACParam();
        PutU16(b + 20, m_maxHeightWithVoid);
        PutU16(b + 22, m_maxWidthWithVoid);
        b[26] = m_bGammaCalibration;
        b[27] = m_screenShake;
        uint8_t lead;
        std::memcpy(&lead, &m_eepromFloats[0], 1);
        b[32] = lead;
        for (int i = 0; i < 6; ++i) {
            // Fractions of 65535; a value outside 0..1 saturates, NaN gives 0.
            const float v = m_eepromFloats[i] * 65535.0f;
            PutU16(b + 33 + 2 * i, !(v > 0.0f)     ? 0
                                   : v >= 65535.0f ? 65535
                                                   : static_cast<uint16_t>(v));
        }
        b[45] = m_eepromByteD;
        const uint16_t tail[4] = {89, 127, 191, 229};
        for (int i = 0; i < 4; ++i) PutU16(b + 63 + 2 * i, tail[i]);
    }
    if (IsMultiRegisterChip()) {
        uint8_t* b = w.Begin(260, 0x84);
        std::memcpy(b + 4, m_chipCustomPlus.data, 180);
        std::memcpy(b + 184, m_pDecodeParam->data, 76);
    }
    if (IsSupportNewColorExchange() && IsHasColorExchange()) {
        uint8_t* b = w.Begin(286, 0x8C, 0);
        std::memcpy(b + 4, GetChipCustom().data, 16);
        std::memcpy(b + 20, GetChipCustomEX().data, 4);
        std::memcpy(b + 24, GetChipGrobalConfig().data, 6);
        std::memcpy(b + 30, GetChipCustomPlus().data, 180);
    }
    {
        uint8_t* b = w.Begin(274, 0xCD);
        b[4] = m_bRcvsInCabinet ? 1 : 0;
        b[5] = m_rcvsInCabinetCols;
        b[6] = m_rcvsInCabinetRows;
        std::memcpy(b + 7, m_rcvsInCabinetKey.data(),
                    std::min<std::size_t>(50, m_rcvsInCabinetKey.size()));
        std::memcpy(b + 57, m_rcvsInCabinetFile.data(),
                    std::min<std::size_t>(100, m_rcvsInCabinetFile.size()));
        const int n = std::min(100, m_rcvsInCabinetCols * m_rcvsInCabinetRows);
        std::memcpy(b + 157, m_rcvsInCabinetPos, static_cast<std::size_t>(n));
        std::memcpy(b + 257, m_rcvsInCabinetRect, 16);
        b[273] = m_rcvsInCabinetIndex;
    }
    std::memcpy(w.Begin(584, 0x8F, 0) + 4, m_gammaCtrlPt8, 516);
    if (video == 2) std::memcpy(w.Begin(584, 0x92, 0) + 4, m_gammaCtrlPt10, 516);
    {
        uint8_t* b = w.Begin(260, 0xCA);
        const uint16_t geo[6] = {m_moduleWidth,    m_moduleHeight,    m_scanGroupFlag,
                                 m_voidPointCount, m_moduleVoidCount, m_moduleSideFlags};
        for (int i = 0; i < 6; ++i) PutU16(b + 4 + 2 * i, geo[i]);
    }
    return 0;
}

uint32_t CHWParamRcvGeneral::SaveToBuffer(uint8_t* buffer, int& length, bool withFileHeader) {
    const uint32_t need = GetFileLength(withFileHeader);
    if (!buffer || length < 0 || static_cast<uint32_t>(length) < need) return 0xE083101Au;
    std::vector<uint8_t> body;
    body.reserve(need);
    BuildBody(body);
    std::vector<uint8_t> image;
    if (!withFileHeader) {
        image = body;
    } else if (need < kCompressAbove) {
        image.resize(20);
        std::memcpy(image.data(), kTagBasic, 16);
        PutU32(image.data() + 16, 4);
        image.insert(image.end(), body.begin(), body.end());
    } else {
        uLongf c = compressBound(static_cast<uLong>(body.size()));
        std::vector<uint8_t> z(c);
        if (compress(z.data(), &c, body.data(), static_cast<uLong>(body.size())) != Z_OK)
            return 0x80000008u;
        if (static_cast<uint64_t>(length) < c + 36) return 0xE0830004u;
        image.resize(32);
        std::memcpy(image.data(), kTagBasicEx, 16);
        PutU32(image.data() + 16, 4);
        PutU32(image.data() + 20, static_cast<uint32_t>(c));
        PutU32(image.data() + 24, static_cast<uint32_t>(body.size()));
        image.insert(image.end(), z.begin(), z.begin() + static_cast<std::ptrdiff_t>(c));
    }
    if (withFileHeader) {
        const uint32_t crc = ImageCrc32(image.data(), image.size());
        uint8_t t[4];
        PutU32(t, crc);
        image.insert(image.end(), t, t + 4);
    }
    if (image.size() > static_cast<std::size_t>(length)) return 0xE0830004u;
    std::memcpy(buffer, image.data(), image.size());
    length = static_cast<int>(image.size());
    m_bParamOverLoad = image.size() > kOverLoad;
    return 0;
}

uint32_t CHWParamRcvGeneral::SaveToFile(const char* path) {
    if (!path || !*path) return 0xE0830012u;
    int len = static_cast<int>(GetFileLength(true)) + 64;
    std::vector<uint8_t> image(static_cast<std::size_t>(len));
    const uint32_t rc = SaveToBuffer(image.data(), len, true);
    if (rc != 0) return rc;
    // Write a temporary beside the target and rename it over the target
    // only when everything was written: a failed save keeps the old file.
    const std::string target(path);
    const std::string temp = target + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return 0xE0830012u;
    const bool ok = std::fwrite(image.data(), 1, static_cast<std::size_t>(len), f) ==
                        static_cast<std::size_t>(len) &&
                    std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return 0xE0830012u;
    }
    return 0;
}

uint32_t CHWParamRcvGeneral::LoadFromFile(const char* path) {
    if (!path) return 0xE0830012u;
    FILE* f = std::fopen(path, "rb");
    if (!f) return 0xE0830012u;
    if (std::fseek(f, 0, SEEK_END) != 0) {
        std::fclose(f);
        return 0xE0830012u;
    }
    const long size = std::ftell(f);
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return 0xE0830012u;
    }
    if (size < 25) {
        std::fclose(f);
        return 0xE0830010u;
    }
    if (static_cast<unsigned long>(size) > kMaxBody + 64) {
        std::fclose(f);
        return 0xE0830010u;
    }
    std::vector<uint8_t> data(static_cast<std::size_t>(size));
    const std::size_t got = std::fread(data.data(), 1, data.size(), f);
    std::fclose(f);
    if (got != data.size()) return 0xE0830012u;
    return LoadFromBuffer(data.data(), static_cast<uint32_t>(data.size()), false);
}

uint32_t CHWParamRcvGeneral::LoadHeadFromBuffer(const uint8_t* buffer, uint32_t& length,
                                                bool& compressed) {
    if (!buffer || length < 24) return 0xE0830010u;
    const bool basic = std::memcmp(buffer, kTagBasic, 16) == 0;
    const bool ex = std::memcmp(buffer, kTagBasicEx, 16) == 0;
    const bool rcv = std::memcmp(buffer, kTagRcvFile, 16) == 0;
    if (!basic && !ex && !rcv) return 0xE0830010u;
    if (ImageCrc32(buffer, length - 4) != GetU32(buffer + length - 4)) return 0xE0830015u;
    compressed = ex;
    if (ex) {
        // The stored sizes must agree with the image: C bytes of stream
        // between the 32-byte header and the checksum, and a plausible U.
        if (length < 36) return 0xE0830010u;
        const uint32_t c = GetU32(buffer + 20);
        const uint32_t u = GetU32(buffer + 24);
        if (c != length - 36 || u == 0 || u > kMaxBody) return 0xE0830010u;
        length = u + 32;
    }
    return 0;
}

uint32_t CHWParamRcvGeneral::LoadFromBuffer(const uint8_t* buffer, uint32_t length,
                                            bool skipChipLibrary) {
    uint32_t reported = length;
    bool compressed = false;
    const uint32_t rc = LoadHeadFromBuffer(buffer, reported, compressed);
    if (rc != 0) return rc;
    if (compressed) {
        const uint32_t c = GetU32(buffer + 20);
        const uint32_t u = GetU32(buffer + 24);
        std::vector<uint8_t> body(u);
        uLongf out = u;
        if (uncompress(body.data(), &out, buffer + 32, c) != Z_OK || out != u) return 0xE0830010u;
        return LoadBufFromBuffer(body.data(), u, skipChipLibrary);
    }
    return LoadBufFromBuffer(buffer + 20, length - 20, skipChipLibrary);
}

uint32_t CHWParamRcvGeneral::LoadBufFromBuffer(const uint8_t* body, uint32_t length,
                                               bool skipChipLibrary) {
    if (!body) return 0xE0830013u;
    // Load into a working copy and take it over only on success, so that a
    // failed load leaves this configuration exactly as it was.
    CHWParamRcvGeneral work(nullptr, nullptr);
    static_cast<SRcvGeneralData&>(work) = *this;
    if (m_pMultiModule && work.m_pMultiModule) work.m_pMultiModule->Copy(*m_pMultiModule);
    if (m_pShapeModule && work.m_pShapeModule) work.m_pShapeModule->Copy(*m_pShapeModule);
    const uint32_t rc = work.LoadBlocks(body, length, skipChipLibrary);
    if (rc != 0) return rc;
    static_cast<SRcvGeneralData&>(*this) = work;
    if (m_pMultiModule && work.m_pMultiModule) m_pMultiModule->Copy(*work.m_pMultiModule);
    if (m_pShapeModule && work.m_pShapeModule) m_pShapeModule->Copy(*work.m_pShapeModule);
    if (m_cabinetKind == 1 && m_pMultiModule && m_pMultiModuleType) {
        CMultiOneModuleTypeInfo* first = m_pMultiModule->QueryModuleTypeInfoByIndex(0);
        if (first) m_pMultiModule->CopyMultiModuleTypeInfo(m_pMultiModuleType, first);
    }
    // Bindings the load created replace ours.
    auto take = [](auto*& mine, auto*& theirs) {
        if (theirs) {
            delete mine;
            mine = theirs;
            theirs = nullptr;
        }
    };
    take(m_pSC6660Lib, work.m_pSC6660Lib);
    take(m_pSC6618Lib, work.m_pSC6618Lib);
    take(m_pSC6618MultiLib, work.m_pSC6618MultiLib);
    take(m_pAXS6018Lib, work.m_pAXS6018Lib);
    return 0;
}

uint32_t CHWParamRcvGeneral::LoadBlocks(const uint8_t* body, uint32_t length,
                                        bool skipChipLibrary) {
    // Default copies of the blocks.
    SRcvParamBasic rec;
    std::map<uint8_t, std::vector<uint8_t>> blocks;
    auto fixed = [&blocks](uint8_t type, std::size_t size) -> std::vector<uint8_t>& {
        auto& v = blocks[type];
        v.assign(size, 0);
        return v;
    };
    {
        auto& b04 = fixed(0x04, 4112);
        PutU32(b04.data() + 8, 7);
        PutU32(b04.data() + 12, 1);
        auto& b8e = fixed(0x8E, 2595);
        b8e[2592] = b8e[2593] = b8e[2594] = 20;
        auto& b8a = fixed(0x8A, 260);
        PutU16(b8a.data() + 8, 50);
        b8a[10] = 31;
        const uint16_t floats[6] = {49151, 49151, 49151, 22937, 22937, 22937};
        for (int i = 0; i < 6; ++i) PutU16(b8a.data() + 33 + 2 * i, floats[i]);
        auto& b07 = fixed(0x07, 36);
        PutU16(b07.data(), 36);
        b07[2] = 0x0A;
        b07[3] = 7;
    }
    std::map<uint8_t, std::size_t> sizes = {
        {0x97, 36868}, {0x98, 36868}, {0x96, 36868}, {0x87, 9220}, {0x93, 9220}, {0x0A, 9220},
        {0x88, 2308},  {0x94, 2308},  {0x08, 2308},  {0x8D, 4100}, {0x91, 6148}, {0x95, 6148},
        {0x10, 1028},  {0x05, 2052},  {0x06, 2052},  {0x8B, 4100}, {0x09, 2052}, {0x85, 8197},
        {0xD3, 4109},  {0x82, 68},    {0x83, 14},    {0x89, 14},   {0x86, 9},    {0x84, 260},
        {0x8C, 286},   {0xCD, 274},   {0x8F, 584},   {0x92, 584},  {0xCA, 260}};
    for (const auto& s : sizes)
        if (!blocks.count(s.first)) fixed(s.first, s.second);
    std::set<uint8_t> present;
    std::vector<uint8_t> pixelBlock, posBlock, xmBlock, legacyBlock;
    uint32_t recordLen = 0;
    uint8_t recordVersion = 10;
    uint8_t shapeRotation = 0;
    uint8_t cabRotation = 0;
    uint32_t cabA = 1, cabB = 1;

    if (m_pMultiModule) m_pMultiModule->DeleteAllModuleInfo();
    if (m_pShapeModule) m_pShapeModule->DeleteAllShapeData();

    uint32_t at = 0;
    if (length <= 4) return 0xE0830013u;
    while (length - at > 4) {
        const uint8_t* b = body + at;
        const uint32_t remain = length - at;
        uint32_t l = GetU16(b);
        const uint8_t type = b[3];
        if (l < 4 || l > remain) return 0xE0830013u;
        if (type == 0xD5 || type == 0xD0) {
            // These carry a 32-bit length of their own.
            if (l < 16) return 0xE0830013u;
            const uint32_t big = type == 0xD5 ? GetU32(b + 4) + 84 : GetU32(b + 4);
            if (big < 16 || big > remain || (type == 0xD5 && GetU32(b + 4) > remain))
                return 0xE0830013u;
            l = big;
            if (type == 0xD5) {
                cabRotation = b[12];
                cabA = GetU16(b + 13);
                cabB = b[15];
                const uint32_t d = GetU32(b + 4);
                if (m_pMultiModule && d > 0) {
                    std::vector<uint8_t> copy(b + 84, b + 84 + d);
                    m_pMultiModule->LoadMulti_ModuleInfoFromBlock(
                        copy.data(), GetU16(b + 8), GetU16(b + 10), static_cast<int>(d));
                }
            } else {
                if (l > 41) shapeRotation = b[41];
                if (m_pShapeModule && l > 8) {
                    std::vector<uint8_t> copy(b, b + l);
                    m_pShapeModule->LoadBufFromBuffer(copy.data(), b[8], static_cast<int>(l));
                }
            }
        } else if (type == 0x01) {
            recordLen = l;
            recordVersion = b[2];
            std::memcpy(rec.data, b, std::min<uint32_t>(l, 768));
        } else if (type == 0x03) {
            if (l < 6 || 6u + 3u * GetU16(b + 4) > l) return 0xE0830013u;
            pixelBlock.assign(b, b + l);
        } else if (type == 0x81) {
            if (l < 12 || 12u + 10u * b[4] > l) return 0xE0830013u;
            posBlock.assign(b, b + l);
        } else if (type == 0xD1) {
            if (l < 8 || 8u + 3u * GetU16(b + 6) > l) return 0xE0830013u;
            xmBlock.assign(b, b + l);
        } else if (type == 0x02) {
            if (l < 17 || 17u + 13u * GetU16(b + 5) > l) return 0xE0830013u;
            legacyBlock.assign(b, b + l);
        } else if (type == 0x07) {
            std::memcpy(blocks[0x07].data(), b, std::min<uint32_t>(l, 36));
        } else {
            auto it = blocks.find(type);
            if (it != blocks.end()) {
                if (type == 0x08) it->second.assign(2308, 0);
                std::memcpy(it->second.data(), b, std::min<std::size_t>(l, it->second.size()));
                if (type == 0x08)
                    PutU16(it->second.data(), static_cast<uint16_t>(l));  // keep the real length
            }
        }
        present.insert(type);
        at += l;
    }
    if (!present.count(0x03)) return 0xE0830013u;
    if (!present.count(0x01)) return 0xE0830013u;
    (void)recordLen;

    const int recordChip = rec.data[58] | (rec.data[520] << 8);
    if (!skipChipLibrary) {
        auto newLib = [this](auto* lib) {
            if (!lib->IsLoaded()) m_bChipLibFresh = false;
            return lib;
        };
        if (present.count(0x05)) {
            delete m_pSC6660Lib;
            m_pSC6660Lib = newLib(new CSC6660Lib());
            m_pSC6660Lib->iniSC6660DLL((recordChip & 0xFF) == 148 ? 2 : 0);
            m_pSC6660Lib->LoadConfigBuffer(blocks[0x05].data() + 4, 2048);
        }
        if (present.count(0x06)) {
            delete m_pSC6618Lib;
            m_pSC6618Lib = newLib(new CSC6618Lib());
            m_pSC6618Lib->initSC6618DLL(recordChip & 0xFF);
            m_pSC6618Lib->LoadConfigBuffer6618(blocks[0x06].data() + 4, 2048);
        }
        if (present.count(0x85) && (present.count(0x8B) || present.count(0x09))) {
            std::vector<uint8_t> buffer(12288, 0);
            const bool ls9935 =
                (recordChip >= 96 && recordChip <= 100) || (recordChip >= 157 && recordChip <= 159);
            if (ls9935) {
                std::memcpy(buffer.data(), blocks[0x8B].data() + 4, 4096);
                std::memcpy(buffer.data() + 4096, blocks[0x85].data() + 4, 8192);
            } else {
                std::memcpy(buffer.data(), blocks[0x09].data() + 4, 2048);
                std::memcpy(buffer.data() + 2048, blocks[0x85].data() + 4, 8193);
            }
            SetScanMode(std::max<uint8_t>(rec.data[36], 1));
            m_chipType = static_cast<uint16_t>(recordChip);
            CreateConfigSC6618MultiLib(buffer.data(), recordChip, 12288);
        } else if (present.count(0x8B) || present.count(0x09)) {
            const bool big = present.count(0x8B) != 0;
            SetScanMode(std::max<uint8_t>(rec.data[36], 1));
            m_chipType = static_cast<uint16_t>(recordChip);
            CreateConfigSC6618MultiLib(blocks[big ? 0x8B : 0x09].data() + 4, recordChip,
                                       big ? 4096 : 2048);
        }
    }

    // Gamma control points.
    if (present.count(0x8F))
        std::memcpy(m_gammaCtrlPt8, blocks[0x8F].data() + 4, 516);
    else
        for (auto& c : m_gammaCtrlPt8) c.count = 0;
    if (present.count(0x92))
        std::memcpy(m_gammaCtrlPt10, blocks[0x92].data() + 4, 516);
    else
        for (auto& c : m_gammaCtrlPt10) c.count = 0;

    const uint32_t rc =
        ApplyRecord(rec, recordVersion, blocks, present, skipChipLibrary, legacyBlock);
    if (rc != 0) return rc;

    // Pixel sequence.
    {
        const uint32_t n = std::min<uint32_t>(GetU16(pixelBlock.data() + 4), kPixelSequenceCount);
        for (uint32_t i = 0; i < n; ++i) {
            const uint8_t* e = pixelBlock.data() + 6 + 3 * i;
            m_pixelSequence[i].pos = GetU16(e);
            m_pixelSequence[i].scanLine = e[2];
        }
    }
    ApplyTables(blocks, present, recordVersion, rec.data[39]);
    if (!posBlock.empty()) {
        const uint32_t n = std::min<uint32_t>(posBlock[4], 64);
        m_customModulePosCount = n;
        std::memcpy(m_customModulePos, posBlock.data() + 12, 10 * n);
    }
    if (IsXM11202GSeries() && !xmBlock.empty()) {
        CXM11202GRegData regs;
        regs.chipType = GetChipType();
        const uint32_t m = GetU16(xmBlock.data() + 6);
        for (uint32_t i = 0; i < m; ++i) {
            const uint8_t* e = xmBlock.data() + 8 + 3 * i;
            SXM11202GRegBase r{};
            r.regAddr = GetU16(e);
            r.regValue = e[2];
            regs.AddData(r);
        }
        regs.regCount = static_cast<int32_t>(m);
        SetXM11202GRegData(regs);
    }
    if (m_cabinetKind == 1) {
        m_cabinetA = cabA;
        m_cabinetB = cabB;
        m_cabinetRotation = cabRotation;
        ResetMulti_CabinetInfo();
        if (m_pMultiModule) {
            m_pMultiModule->SetDataGroupCount(GetOutputCountEx());
            m_pMultiModule->SetChipChannals(GetChipChannals());
        }
    } else if (m_cabinetKind == 2 && m_pShapeModule) {
        m_pShapeModule->SetIsSerails(m_serialType >= 16 && (m_serialType & 1));
        m_pShapeModule->SetScanNum(m_scanMode);
        m_pShapeModule->SetChannalNum(GetChipChannals());
        m_pShapeModule->SetSendType(m_gclkRatioMode);
        m_pShapeModule->SetCabinetRotationAngle(shapeRotation);
        m_cabinetRotation = shapeRotation;
    }
    return 0;
}

uint32_t CHWParamRcvGeneral::ApplyRecord(SRcvParamBasic& recIn, uint8_t version,
                                         std::map<uint8_t, std::vector<uint8_t>>& blocks,
                                         const std::set<uint8_t>& present, bool skipChipLibrary,
                                         const std::vector<uint8_t>& legacy) {
    SRcvParamBasic record = recIn;
    uint8_t* r = record.data;
    // Older record layouts.
    if (version <= 2)
        for (int i = 0; i < 16; ++i) r[94 + i] = static_cast<uint8_t>(i);
    if (version <= 3)
        for (int i = 0; i < 16; ++i) r[126 + i] = static_cast<uint8_t>(16 + i);
    if (version <= 5) {
        PutF32(r + 174, 60.0f);
        PutF32(r + 184, 0.25f);
        PutF32(r + 188, 0.25f);
        PutF32(r + 192, 0.5f);
    }

    std::memcpy(m_moduleHeadCopy, r + 4, 8);
    if (present.count(0xCA)) {
        const uint8_t* g = blocks[0xCA].data() + 4;
        m_moduleWidth = GetU16(g);
        m_moduleHeight = GetU16(g + 2);
        m_scanGroupFlag = GetU16(g + 4);
        m_voidPointCount = GetU16(g + 6);
        m_moduleVoidCount = GetU16(g + 8);
        m_moduleSideFlags = GetU16(g + 10);
    } else {
        m_moduleWidth = r[4];
        m_moduleHeight = r[5];
        m_scanGroupFlag = r[6];
        m_voidPointCount = GetU16(r + 7);
        m_moduleVoidCount = r[9];
        m_moduleSideFlags = GetU16(r + 10);
    }
    m_paramVersion = GetU16(r + 12);
    std::memcpy(m_headReserved, r + 14, 14);

    const uint32_t flags = GetU32(r + 28);
    const uint32_t flags2 = GetU32(r + 479);
    const bool v10 = version >= 10;
    auto bit = [](uint32_t w, int b) { return ((w >> b) & 1u) != 0; };
    m_basicFlags0 = static_cast<uint8_t>(flags & 0x07);
    m_basicSwitch1 = bit(flags, 1);
    m_bCalibrationEnabled[0] = bit(flags, 3);
    m_bCalibrationEnabled[1] = bit(flags, 4);
    m_basicSwitch5 = bit(flags, 5);
    m_bSpecialModule = bit(flags, 6);
    m_basicSwitch7 = bit(flags, 7);
    m_basicSwitch10 = bit(flags, 10);
    m_basicSwitch11 = bit(flags, 11);
    m_bCustomScanTable = bit(flags, 12);
    m_basicSwitch14 = bit(flags, 14);
    m_basicSwitch15 = bit(flags, 15);
    m_basicSwitch16 = bit(flags, 16);
    m_bHighRefresh = bit(flags, 17);
    m_basicSwitch19 = bit(flags, 19) ? 0 : 1;
    SetIsShowWhenSendCmd(!bit(flags, 20));
    m_bCustomModulePos = bit(flags, 21);
    m_basicSwitch22 = bit(flags, 22);
    SetIsShowRcvLights(!bit(flags, 23));
    m_videoDepthCode = bit(flags, 18) ? 2 : bit(flags, 31) ? 4 : 0;
    m_bCustomVoidLine = bit(flags, 30);
    SetUseSeparateGamma8bit(v10 ? bit(flags, 24) : bit(flags, 13));
    SetUseSeparateGamma10bit(v10 ? bit(flags, 26) : bit(flags, 13));
    SetUseSeparateGamma12bit(bit(flags2, 7));
    const uint8_t edited = r[85];
    SetUseModifiedGamma12bit(edited & 0x08);
    SetUseModifiedGamma8bit(v10 ? (edited & 0x02) : (edited & 0x01));
    SetUseModifiedGamma10bit(v10 ? (edited & 0x04) : (edited & 0x01));
    const uint8_t e388 = r[388], e389 = r[389], b387 = r[387], b399 = r[399];
    if (v10) {
        m_bHlgEdited12 = (e388 & 0xC0) != 0;
        m_bHlgEdited10 = e388 & 0x10;
        m_bHlgEdited8 = e388 & 0x08;
        m_bHdrEdited12 = e388 & 0x20;
        m_bHdrEdited10 = e388 & 0x04;
        m_bHdrEdited8 = e388 & 0x02;
        m_bHlgSeparate12 = (e389 & 0xC0) != 0;
        m_bHlgSeparate10 = e389 & 0x10;
        m_bHlgSeparate8 = e389 & 0x08;
        m_bHdrSeparate12 = e389 & 0x20;
        m_bHdrSeparate10 = e389 & 0x04;
        m_bHdrSeparate8 = e389 & 0x02;
        m_hdrParam12.flagB = static_cast<uint8_t>(b387 >> 3);
        m_hdrParam10.flagB = (b387 >> 2) & 1;
        m_hdrParam8.flagB = (b387 >> 1) & 1;
        m_hdrParam12.flagC = static_cast<uint8_t>(b399 >> 3);
        m_hdrParam10.flagC = (b399 >> 2) & 1;
        m_hdrParam8.flagC = (b399 >> 1) & 1;
        m_hdrParam8.peak = GetU32(r + 400);
        m_hdrParam8.shift = r[404];
        m_hdrParam10.peak = GetU32(r + 408);
        m_hdrParam10.shift = r[412];
    } else {
        m_bHdrEdited8 = m_bHdrEdited10 = e388 & 1;
        m_bHdrSeparate8 = m_bHdrSeparate10 = e389 & 1;
        m_hdrParam8.flagB = m_hdrParam10.flagB = b387 & 1;
        m_hdrParam8.flagC = m_hdrParam10.flagC = b399 & 1;
        m_hdrParam8.peak = m_hdrParam10.peak = GetU32(r + 383);
        m_hdrParam8.shift = m_hdrParam10.shift = r[398];
    }
    m_hdrParam8.flagA = bit(flags, 28);
    m_hdrParam10.flagA = bit(flags, 29);
    m_hdrParam12.flagA = bit(flags2, 8);
    m_hdrParam12.peak = GetU32(r + 512);
    m_hdrParam12.shift = GetU16(r + 516);
    m_hdrByte = r[382] & ~0x02;
    m_hdrSwitch = (r[382] >> 1) & 1;
    m_toneMapping = r[518];

    m_gamma = GetF32(r + 32);
    m_scanMode = std::max<uint8_t>(r[36], 1);  // a scan count of 0 would divide by zero
    m_serialClock = std::max<uint16_t>(GetU16(r + 37), 1);
    m_grayLevel = r[39];
    m_lightInc = GetU16(r + 40);
    m_extraBlank = GetU16(r + 42);
    m_basicByteA = r[44];
    m_basicByteB = r[45];
    m_basicByteC = r[46];
    m_colorSource[3] = r[47];
    m_colorSource[0] = r[48];
    m_colorSource[1] = r[49];
    m_colorSource[2] = r[50];
    m_basicValueC = r[51];
    m_refreshParam = r[52];
    m_gclock = r[53];
    m_redCurrent = r[54];
    m_greenCurrent = r[55];
    m_blueCurrent = r[56];
    m_virtualRedCurrent = r[57];
    m_chipType = static_cast<uint16_t>(r[58] | (r[520] << 8));
    m_chipTypeEx = static_cast<uint16_t>(r[237] | (r[521] << 8));
    m_serialType = r[59];
    m_basicWord1 = GetU16(r + 60);
    m_basicWord2 = GetU16(r + 62);
    m_lineDir = r[64];
    m_scanMethod = r[65];
    m_splitFlags = r[66];
    m_scanFlags = r[67];
    m_dataSwapWord = GetU16(r + 69);
    m_scanFlags2 = r[71];
    m_outputMode = r[72];
    m_grayCompensation[0] = r[73];
    m_grayCompensation[1] = r[74];
    m_serialClockHalf = GetU16(r + 77);
    m_serialClockCopy = GetU16(r + 79);
    m_basicByteE = r[81];
    m_outputFlags = r[82];
    m_basicByteD = r[83];
    m_decodingChip = r[84];
    m_specialModuleType = r[86];
    m_frameRate = GetF32(r + 87);
    if (!(m_frameRate > 0.0f) || !std::isfinite(m_frameRate)) m_frameRate = 60.0f;
    m_groupWidth = r[91];
    m_groupHeight = r[92];
    m_highRefreshStyle = r[93] & ~0x20u;
    m_maxWidth = GetU16(r + 196);
    m_maxHeight = GetU16(r + 198);
    m_frameRateScale = GetF32(r + 220);
    std::memcpy(m_forHwTest.data, r + 224, 4);
    m_basicValueA = r[232];
    m_refreshMultiple = r[233];
    m_basicSwitch14 = (r[234] & 1) != 0 || m_basicSwitch14;
    m_basicByteH = (r[234] >> 2) & 7;
    m_basicByteG = (r[234] >> 5) & 7;
    m_sumChipCurrent = r[235];
    m_decodingChipOption = r[236];
    m_startVoidLine = r[244];
    m_voidLine = r[245];
    m_voidLineSpacing = r[246];
    m_icn2053BrightLevel = r[247];
    m_bDecoder7258 = r[248] != 0;
    m_voidLineFlag = r[250] & 1;
    std::fill(std::begin(m_decoderSel), std::end(m_decoderSel), false);
    m_decoderSel[0] = r[251] != 0;
    m_decoderSel[1] = r[252] != 0;
    m_rgbSelValue = r[253];
    m_decoderSel[2] = r[254] != 0;
    static const int kOrder[10] = {16, 15, 14, 13, 11, 12, 10, 9, 8, 7};
    if (r[255] >= 2 && r[255] <= 11)
        m_decoderSel[kOrder[11 - r[255]] - 1] = true;
    else if (r[255] == 1)
        m_decoderSel[5] = true;
    m_decoderSel[3] = r[376] != 0;
    m_decoderSel[4] = r[377] != 0;
    m_eepromByte = r[256];
    for (int i = 0; i < 4; ++i) {
        m_eepromParamA[i] = r[257 + i];
        m_eepromParamB[i] = GetU16(r + 262 + 2 * i);
        m_eepromParamC[i] = GetU16(r + 270 + 2 * i);
    }
    m_eepromFlag = r[261];
    m_eepromWord = GetU16(r + 278);
    m_basicValueB = r[378];
    m_autoDataResetTime = r[381];
    m_decodingChipOption2 = r[405];
    m_bIncreaseRefresh = r[407] != 0;
    m_imageByte4 = r[413] >> 1;
    m_sc6618MultiFlag = r[413] & 1;
    m_inputFrameRateIndex = r[478];
    m_bIsICND2019 = flags2 & 1;
    m_imageByte5 = (flags2 >> 1) & 1;
    m_bUsePS = bit(flags2, 5);
    m_bIsVOD5958 = bit(flags2, 6);
    m_basicByteF = (flags2 >> 9) & 1;
    m_chipFlag2 = (flags2 >> 12) & 1;
    m_hx8864GammaReserve = GetU16(r + 483);
    for (int i = 0; i < 3; ++i) {
        const uint32_t v = GetU32(r + 485 + 4 * i);
        m_showDefaultMaxGamma[i] = static_cast<int32_t>(v & 0x00FFFFFF);
        m_showDefaultStartGamma[i] = static_cast<int32_t>(v >> 24);
    }
    m_imageByte2 = r[497];
    m_gclkRatioA = GetU16(r + 498);
    m_gclkRatioB = GetU16(r + 500);
    m_bGclkRatio = GetU32(r + 502) != 0;
    m_gclkRatioMode = r[506];
    m_independentPhase = r[507];
    std::memcpy(m_ls9736CustomEx.data, r + 522, 64);

    // Module sides and clocks of 0 would divide by zero later on.
    if (m_moduleWidth == 0) m_moduleWidth = 1;
    if (m_moduleHeight == 0) m_moduleHeight = 1;

    CalGamaTable();
    if (m_chipType == 263) RecreateAXS6018Lib();
    m_gammaCalcMethod = bit(flags2, 3) ? 2 : 0;
    ResetGammaCalcMethod();
    if (m_chipType == 116)
        SetLockRefresh(static_cast<uint8_t>((GetLockRefresh() & ~1) | (bit(flags2, 10) ? 1 : 0)));
    SetAdjustFrameRate(bit(flags2, 11));
    if (IsSupportNormalScanMethod()) {
        const bool normal = r[379] != 0;
        m_bNormalScanMethod = normal;
        if (normal)
            m_highRefreshStyle |= 0x10;
        else
            m_highRefreshStyle &= ~0x10u;
    } else {
        m_bNormalScanMethod = false;
    }
    m_refreshMultipleNormal = (r[379] == 0 && r[380] == 0) ? 15 : r[380];
    if (IsDoubleBufScan() || IsMBI5124Scan()) {
        uint8_t& inUse = m_bNormalScanMethod ? m_refreshMultipleNormal : m_refreshMultiple;
        if (inUse <= 14) inUse = 15;
    }
    if (skipChipLibrary && (IsSC6660SeriesChip() || IsSC6618SeriesChip() || IsSC6618MultiChip()))
        m_chipType = 0;
    if (m_chipType == 129 || m_chipType == 55) m_basicValueA = m_basicValueB = 0;
    if (CChipTypeClassify(this).IsSpecialNotPWMType()) m_curGray = r[207] & 0x0F;
    if (m_cabinetKind == 0 && (m_maxWidth == 0 || m_maxHeight == 0)) {
        if (legacy.empty()) return 0x80000008u;
        const int k = GetU16(legacy.data() + 5);
        int w = m_maxWidth, h = m_maxHeight;
        for (int i = 0; i < k; ++i) {
            const uint8_t* e = legacy.data() + 17 + 13 * i;
            if (e[0] & 4) continue;
            w = std::max<int>(w, GetU16(e + 7));
            h = std::max<int>(h, GetU16(e + 9));
        }
        m_maxWidth = static_cast<uint16_t>(w);
        m_maxHeight = static_cast<uint16_t>(h);
    }
    if (IsPWMChip() && !(r[110] & 0x80)) {
        const uint16_t f = GetSerialClockFrequency();
        r[110] = static_cast<uint8_t>(0x80 | ((f >> 8) & 0x7F));
        r[111] = static_cast<uint8_t>(f);
    }
    // Chip registers.
    SChipCustom custom{};
    SChipCustomEX ex{};
    SChipGrobalConfig global{};
    SChipCustomPlus plus = GetChipCustomPlus();
    if (present.count(0x8C)) {
        const uint8_t* c = blocks[0x8C].data();
        std::memcpy(custom.data, c + 4, 16);
        std::memcpy(ex.data, c + 20, 4);
        std::memcpy(global.data, c + 24, 6);
        std::memcpy(plus.data, c + 30, 180);
    } else {
        ExchangeThirdRegWhenLoadAndSaveFile(record, true);
        std::memcpy(custom.data, r + 110, 16);
        std::memcpy(ex.data, r + 228, 4);
        std::memcpy(global.data, r + 238, 6);
        std::memcpy(plus.data, blocks[0x84].data() + 4, 180);
    }
    SetChipCustom(custom);
    SetChipCustomEX(ex);
    SetChipGrobalConfig(global);
    SetChipCustomPlus(plus);
    std::memcpy(m_pDecodeParam->data, blocks[0x84].data() + 184, 76);
    MakeCurrentOfDeadPixcelValid(record);
    SChipControl control{};
    std::memcpy(control.data, r + 200, 20);
    SetChipControl(control);
    SetGclkNumsOfChipControlByChipCustom(m_chipControl, m_chipCustom, m_chipGlobalConfig,
                                         m_chipCustomPlus, m_chipType);
    // Refresh and minimum OE are converted to integers by the timing work:
    // a value that is not a number or negative takes the default, a huge one
    // the largest float an int holds.
    auto timing = [](float v, float fallback) {
        if (!std::isfinite(v) || v < 0.0f) return fallback;
        return std::min(v, 2147483520.0f);
    };
    m_refreshRate = timing(GetF32(r + 174), 60.0f);
    HR_SetMinOE(timing(GetF32(r + 178), 40.0f));
    m_scanStyle = r[182];
    if (m_scanMode > 32 || (m_scanMode > 16 && m_scanStyle == 2)) m_scanStyle = 0;
    m_hubType = r[183];
    float split[3];
    for (int i = 0; i < 3; ++i) split[i] = std::max(0.0f, std::min(1.0f, GetF32(r + 184 + 4 * i)));
    if (split[0] + split[1] > 1.0f) split[0] = split[1] = 0.25f;
    std::memcpy(m_closeTimeSplit, split, sizeof(split));
    bool swapOk = true;
    for (int i = 0; i < 16; ++i) {
        const uint8_t a = r[94 + i], b = r[126 + i];
        if (!((a <= 128 || a == 255) && (b <= 128 || b == 255))) swapOk = false;
    }
    if (swapOk) {
        std::memcpy(m_dataSwap, r + 94, 16);
        std::memcpy(m_dataSwap + 16, r + 126, 48);
        std::memcpy(m_dataSwap + 64, r + 414, 64);
        std::memcpy(m_dataSwap + 128, r + 280, 96);
    } else {
        ResetSwapData();
    }
    SetScanScaleRatio(std::max(0.1f, std::min(5.0f, GetF32(r + 508))));
    const uint8_t shift = r[586];
    SetShiftTime((m_chipType == 228 && (shift < 20 || shift > 80)) ? 20 : shift);
    m_cabinetKind = present.count(0xD0) ? 2u : r[589];
    if (m_chipType == 16 && version <= 6) {
        for (int i = (version == 6 ? 1 : 0); i < 3; ++i) {
            const unsigned c = std::min<unsigned>(r[54 + i], 63);
            m_chipCustom.SetWord(1 + i, static_cast<uint16_t>((c << 12) | (c >> 4) | 0x84));
        }
        if (version == 6) {
            uint16_t w0 = m_chipCustom.Word(1);
            if ((w0 & 0x84) != 0x84) {
                w0 = static_cast<uint16_t>(w0 | 0x84);
                w0 = static_cast<uint16_t>((w0 << 8) | (w0 >> 8));
                m_chipCustom.SetWord(1, w0);
            }
        }
    }
    auto nz = [](uint16_t v) { return static_cast<uint16_t>(v == 0 ? 1 : v); };
    SetCloseTimeEnable4051(nz(GetU16(r + 390)));
    SetCloseTimeSwitch(nz(GetU16(r + 392)));
    SetCloseTimeDisable4051(nz(GetU16(r + 394)));
    SetCloseTimeEnd(nz(GetU16(r + 396)));
    SetGrayLevel(m_grayLevel);
    if (IsSupportNormalScanMethod() && m_bNormalScanMethod)
        SetGrayLevel(static_cast<uint8_t>(r[39] + 1));
    ResetShowDefaultMaxGamma();
    return 0;
}

void CHWParamRcvGeneral::ApplyTables(std::map<uint8_t, std::vector<uint8_t>>& blocks,
                                     const std::set<uint8_t>& present, uint8_t version,
                                     uint8_t recordGray) {
    auto allZero = [](const uint8_t* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            if (p[i]) return false;
        return true;
    };
    auto edited = [&](bool on, uint8_t type, uint8_t* dst, const uint8_t* calc, std::size_t n) {
        if (!on) return;
        if (present.count(type) && !allZero(blocks[type].data() + 4, n))
            std::memcpy(dst, blocks[type].data() + 4, n);
        else
            std::memcpy(dst, calc, n);
    };
    // Recomputing the HDR tables resets the shifted gray scales; the values
    // the image carries are kept.
    const SHdrParam hdr8 = m_hdrParam8, hdr10 = m_hdrParam10, hdr12 = m_hdrParam12;
    Cal12BitGamaTable();
    CalHDR12bitGamaTable();
    CalHLG12bitGamaTable();
    edited(IsUseModifiedGamma12bit(), 0x96, m_pGamma12Edit, m_pGamma12, kGamma12Size);
    edited(m_bHdrEdited12, 0x97, m_pHdr12Edit, m_pHdr12, kGamma12Size);
    edited(m_bHlgEdited12, 0x98, m_pHlg12Edit, m_pHlg12, kGamma12Size);
    Cal10BitGamaTable();
    CalHDR10bitGamaTable();
    CalHLG10bitGamaTable();
    edited(IsUseModifiedGamma10bit(), 0x0A, m_pGamma10Edit, m_pGamma10, kGamma10Size);
    edited(m_bHdrEdited10, 0x87, m_pHdr10Edit, m_pHdr10, kGamma10Size);
    edited(m_bHlgEdited10, 0x93, m_pHlg10Edit, m_pHlg10, kGamma10Size);
    CalGamaTable();
    CalHDR8bitGamaTable();
    CalHLG8bitGamaTable();
    m_hdrParam8 = hdr8;
    m_hdrParam10 = hdr10;
    m_hdrParam12 = hdr12;
    if (IsUseModifiedGamma8bit()) {
        if (present.count(0x08)) {
            std::vector<uint8_t>& b = blocks[0x08];
            const uint32_t l = GetU16(b.data());
            uint8_t* c = b.data() + 4;
            uint8_t* t = m_pGamma8Edit;
            if (l <= 771) {
                std::memcpy(c + 512, c, 128);
                std::memcpy(c + 640, c, 128);
            }
            if (l <= 1155) {
                for (int i = 0; i < 384; ++i) {
                    t[3 * i] = c[2 * i];
                    t[3 * i + 1] = c[2 * i + 1];
                    t[3 * i + 2] = 0;
                }
            } else {
                for (int i = 0; i < 384; ++i) {
                    t[3 * i] = c[2 * i];
                    t[3 * i + 1] = c[2 * i + 1];
                    t[3 * i + 2] = c[768 + i];
                }
                std::memcpy(t + 1152, c + 1152, 1152);
            }
            if (l < 2308) {
                std::memcpy(t + 1152, t + 192, 576);
                std::memcpy(t + 1728, t + 192, 576);
            }
            if (allZero(t, kGamma8Size)) std::memcpy(t, m_pGamma8, kGamma8Size);
        } else {
            std::memcpy(m_pGamma8Edit, m_pGamma8, kGamma8Size);
        }
    }
    edited(m_bHdrEdited8, 0x88, m_pHdr8Edit, m_pHdr8, kGamma8Size);
    edited(m_bHlgEdited8, 0x94, m_pHlg8Edit, m_pHlg8, kGamma8Size);
    if (present.count(0x10)) std::memcpy(m_customScanTable.data, blocks[0x10].data() + 4, 1024);
    {
        const uint8_t* b = blocks[0x8E].data();
        std::memcpy(m_pRemapBlock, b + 4, 2576);
        std::memcpy(m_remapHead, b + 2580, 8);
        for (int i = 0; i < 3; ++i) m_pRemapTail[i] = b[2592 + i] ? b[2592 + i] : 20;
    }
    {
        const uint8_t* b = blocks[0xCD].data();
        m_bRcvsInCabinet = b[4] != 0;
        m_rcvsInCabinetCols = b[5];
        m_rcvsInCabinetRows = b[6];
        m_rcvsInCabinetKey.assign(reinterpret_cast<const char*>(b + 7),
                                  strnlen(reinterpret_cast<const char*>(b + 7), 50));
        m_rcvsInCabinetFile.assign(reinterpret_cast<const char*>(b + 57),
                                   strnlen(reinterpret_cast<const char*>(b + 57), 100));
        std::memcpy(m_rcvsInCabinetPos, b + 157, 10);
        std::memcpy(m_rcvsInCabinetRect, b + 257, 16);
        m_rcvsInCabinetIndex = b[273];
    }
    if (m_scanRegCount == 0) {
        m_scanRegCount = m_scanMode;
        for (int i = 0; i < m_scanMode && i < 32; ++i) m_scanRegTable[i] = static_cast<uint8_t>(i);
    }
    uint8_t& inUse = (m_bNormalScanMethod && IsSupportNormalScanMethod()) ? m_refreshMultipleNormal
                                                                          : m_refreshMultiple;
    if (version <= 5) {
        // The older records held an exponent; 2^m beyond 16 is capped, and
        // a large m must not overflow on the way.
        const int m = inUse;
        inUse = static_cast<uint8_t>(m >= 4 ? 15 : (1 << m) - 1);
        const float oe = (m_decodingChip & 1) ? 8.0f * m_lightInc
                                              : 8.0f * m_lightInc * GetSerialClockFrequency();
        HR_SetMinOE(oe);
        m_refreshRate = static_cast<float>(HR_GetMaxBaseRefreshForMulti(static_cast<int>(oe)));
    }
    auto normalCase = [&]() {
        const int r = CalRefreshFreq(nullptr);
        m_scanMethod = static_cast<uint8_t>((m_scanMethod & 0xF0) | 2);
        inUse = 0;
        m_refreshRate = static_cast<float>(60 * (r / 60));
        HR_SetMinOE(HR_GetMaxMinOEFromSegmentAndRefresh());
    };
    if (IsHighRefreshValid()) {
        // The record's level: the gamma calculation may already have put
        // the chip's default into the member.
        if (!IsGrayLevelSupportted(recordGray)) {
            const float m = HR_GetMaxMinOEFromSegmentAndRefresh();
            if (std::fabs(m - m_minOE) >= 0.1f) HR_SetMinOE(m);
        }
    } else if (IsNormalChipInclueSerail()) {
        normalCase();
    }
    if (present.count(0x82) && m_customID == 25)
        std::memcpy(m_eepromBlockA, blocks[0x82].data() + 4, 12);
    std::memcpy(m_eepromBlockB, blocks[0x83].data() + 4, 9);
    std::memcpy(m_eepromBlockC, blocks[0x89].data() + 4, 9);
    m_switchStatus = blocks[0x86][4];
    {
        const uint8_t* b = blocks[0x8A].data();
        m_eepromWord2 = GetU32(b + 4);
        m_eepromHalf = GetU16(b + 8);
        m_eepromByteA = b[10];
        m_eepromByteB = b[11];
        m_eepromWordB = GetU16(b + 12);
        m_imageByte1 = b[14];
        m_adjustBaseDAC = b[15];
        m_imageByte6 = b[16];
        m_imageByte3 = b[17];
        m_adjustPercentDAC = b[18];
        m_bGammaCalibration = b[26];
        m_screenShake = b[27];
        uint16_t v[6];
        for (int i = 0; i < 6; ++i) v[i] = GetU16(b + 33 + 2 * i);
        for (int i = 0; i < 3; ++i)
            if (v[i] < v[i + 3]) {
                v[i] = 49151;
                v[i + 3] = 22937;
            }
        for (int i = 0; i < 6; ++i) m_eepromFloats[i] = v[i] / 65535.0f;
        m_eepromByteD = b[45];
    }
    {
        const uint8_t* c = blocks[0x8D].data() + 4;
        static const int kOrder[4] = {0, 2, 1, 3};
        for (int q = 0; q < 4; ++q)
            std::memcpy(m_pVoidLineData + 1024 * kOrder[q], c + 1024 * q, 1024);
        for (int half = 0; half < 2; ++half)
            for (int k = 1; k < 2048; ++k) {
                uint8_t& cur = m_pVoidLineData[half * 2048 + k];
                cur = std::max(cur, m_pVoidLineData[half * 2048 + k - 1]);
            }
        m_maxHeightWithVoid = static_cast<uint16_t>(m_pVoidLineData[2047] + m_maxHeight);
        m_maxWidthWithVoid = static_cast<uint16_t>(m_pVoidLineData[4095] + m_maxWidth);
    }
    std::memcpy(m_pGammaCaliGray, blocks[0x91].data() + 4, 6144);
    std::memcpy(m_pGammaCaliDelta, blocks[0x95].data() + 4, 6144);
    std::memcpy(m_cabinetInfoBlock, blocks[0x07].data(), 36);
    if ((m_paramVersion & 0xFF) < 2 && inUse != 0) normalCase();
    if (!IsPWMChip() && (m_scanMethod & 0x0F) == 1)
        m_scanMethod = static_cast<uint8_t>((m_scanMethod & 0xF0) | 2);
    // Without its block the table is the block's default, not what an
    // earlier configuration held.
    if (m_chipFlag2) {
        const uint8_t* b = blocks[0xD3].data();
        m_pChipBlock[0] = b[4];
        for (int k = 0; k < 4; ++k) {
            m_pChipBlock[2 + 2 * k] = b[5 + 2 * k];
            m_pChipBlock[3 + 2 * k] = b[6 + 2 * k];
        }
        std::memcpy(m_pChipBlock + 10, b + 13, 4096);
    }
    if (present.count(0x04)) {
        const uint8_t* b = blocks[0x04].data();
        m_voidPointMode = GetU32(b + 4);
        m_voidPointParam[0] = GetU32(b + 8);
        m_voidPointParam[1] = GetU32(b + 12);
        std::memcpy(m_voidPointMap, b + 16, 4096);
    } else {
        m_voidPointMode = 0;
        m_voidPointParam[0] = 7;
        m_voidPointParam[1] = 1;
        m_voidPointMap.Clear();
    }
}

// ======================================================================
// Inverse tables for the card, normal module grid
// ======================================================================

uint32_t CHWParamRcvGeneral::GetAntiPixelSequence(SAntiPixelSequencePack* packs, int* count) {
    if (!packs || !count) return 0xE0830000u;
    CSendAndSaveRcvParam builder(this);
    return builder.GetAntiPixelSequencePack(packs, count);
}

void CHWParamRcvGeneral::GetAntiVoidLineInfo(uint8_t* out, int length) {
    if (!out || length < 4096) return;
    std::vector<SAntiVoidLineInfoPack> packs(8);
    for (SAntiVoidLineInfoPack& pk : packs) {
        std::memset(pk.data, 0, sizeof(pk.data));
        pk.data[0] = 50;
    }
    unsigned count = IsSupportLargeLoad() ? 8 : 4;
    CSendAndSaveRcvParam builder(this);
    builder.GetAntiVoidLineInfoPacks(packs.data(), &count);
    std::memset(out, 0, 4096);
    const int order[4] = {2, 3, 6, 7};
    for (int i = 0; i < 4; ++i)
        std::memcpy(out + 1024 * i, packs[static_cast<std::size_t>(order[i])].data + 8, 1024);
}

void CHWParamRcvGeneral::GetNormalModuleRowCol(int& rows, int& cols) {
    const int d = GetSplitSegment();
    const int n = GetOutputCountEx();
    auto ceilDiv = [](int a, int b) { return b ? (a + b - 1) / b : 0; };
    if (IsLineDirHorizontal()) {
        rows = std::min(std::max(1, ceilDiv(GetRcvMaxHeight(), m_moduleHeight)), n / d);
        cols = d;
    } else {
        rows = d;
        cols = std::min(std::max(1, ceilDiv(GetRcvMaxWidth(), m_moduleWidth)), n / d);
    }
}

int CHWParamRcvGeneral::GetModuleIndexFromActualPos(int rect, int a, int b) {
    const int d = GetSplitSegment();
    const int g = GetOutputCountEx();
    int h = GetRealOutPutCount();
    if (d >= 3 && d <= 12)
        h = g / d * d;
    else if (d != 2)
        return rect;
    return a + b * h / d;
}

void CHWParamRcvGeneral::CalMulti_ModuleVoidLineInfo(int fromRotation, int toRotation) {
    if (m_cabinetKind != 1) return;
    int turn = CRCVMultiModuleDataManager::GetAngleByRotaion(toRotation) -
               CRCVMultiModuleDataManager::GetAngleByRotaion(fromRotation);
    if (turn < 0) turn += 360;
    const int w = m_maxWidth, h = m_maxHeight;
    uint8_t* rows = m_pVoidLineData;
    uint8_t* cols = m_pVoidLineData + 2048;
    if (turn == 90) {
        DoExchangeVoidRowCol();
        ReserveVoidRowCol(cols, h);
    } else if (turn == 180) {
        ReserveVoidRowCol(rows, h);
        ReserveVoidRowCol(cols, w);
    } else if (turn == 270) {
        DoExchangeVoidRowCol();
        ReserveVoidRowCol(rows, w);
    }
}

// ======================================================================
// The normal route: one module type fed by one data group
// ======================================================================

namespace {

uint32_t RouteEntry(int x, int y, uint32_t keep) {
    return (keep & 0xFF000000u) | ((static_cast<uint32_t>(x) & 0x7FF) << 11) |
           (static_cast<uint32_t>(y) & 0x7FF);
}

}  // namespace

uint32_t CHWParamRcvGeneral::InitNormalRouteType(int& chips, int& chipsAlong, int& width,
                                                 int& height) {
    if (!m_pMultiModuleType) return 0xE0830001u;
    const int ch = GetChipChannals();
    int dots = m_scanMode ? (m_moduleWidth * m_moduleHeight / m_scanMode) & 0xFFFF : 0;
    dots = std::max(1, dots) + m_voidPointCount;
    chips = ch ? (dots + ch - 1) / ch : 0;
    int rows = 1, cols = 1;
    GetNormalModuleRowCol(rows, cols);
    height = rows ? GetRcvMaxHeight() / rows : 0;
    width = cols ? GetRcvMaxWidth() / cols : 0;
    if (IsLineDirHorizontal())
        chipsAlong = m_moduleWidth
                         ? static_cast<int>(chips * (static_cast<double>(width) / m_moduleWidth))
                         : 0;
    else
        chipsAlong = m_moduleHeight
                         ? static_cast<int>(chips * (static_cast<double>(height) / m_moduleHeight))
                         : 0;
    CMultiOneModuleTypeInfo& t = *m_pMultiModuleType;
    t.SetModuleWidth(width);
    t.SetModuleHeight(height);
    t.SetModuleGroupCount(1);
    t.SetModuleMaxPsc(ch * chipsAlong);
    t.SetModuleType(0);
    t.SetModuleMaxScan(m_scanMode);
    t.DeleteAllGroupRouteInfo();
    t.CreateGroupRouteInfoPtrVec(1, m_scanMode);
    CMultiOneGroupRouteInfo* r = t.QueryGroupRouteInfo(0);
    r->SetPscFull(ch * chipsAlong);
    r->CreateScanOffset(m_scanMode);
    r->CreatePixelOffset(ch * chipsAlong);
    r->SetGroupRect(SCustomRect{0, 0, width, height});
    return 0;
}

void CHWParamRcvGeneral::CalMultiRouteWithVoid(int chips, uint32_t* offsets) {
    if (!offsets) return;
    const int n = chips * GetChipChannals();
    std::vector<uint32_t> source(offsets, offsets + n);
    int next = 0;
    for (int j = 0; j < n; ++j) {
        const bool real = j > 16383 || ((m_voidPointMap[j / 4] >> (2 * (j % 4))) & 3) != 2;
        offsets[j] = real && next < n ? source[static_cast<std::size_t>(next++)] : 0xFFFFFFFFu;
    }
}

void CHWParamRcvGeneral::BuildNormalRoute(int dir) {
    if (!m_pMultiModuleType) return;
    CMultiOneModuleTypeInfo& t = *m_pMultiModuleType;
    CMultiOneGroupRouteInfo* r = t.QueryGroupRouteInfo(0);
    if (!r || !r->GetScanOffset() || !r->GetPixelOffset()) return;
    const int W = m_moduleWidth, H = m_moduleHeight;
    const int width = t.GetModuleWidth(), height = t.GetModuleHeight();
    const int maxPsc = t.GetModuleMaxPsc(), maxScan = t.GetModuleMaxScan();
    uint32_t* scanOff = r->GetScanOffset();
    uint32_t* pixOff = r->GetPixelOffset();
    const int scanCount = r->GetScanOffsetCount(), pixCount = r->GetPixelOffsetCount();
    bool stop = false;
    for (int v = 0; v < H && !stop; ++v) {
        for (int u = 0; u < W; ++u) {
            const int index = (dir == 0 || dir == 1) ? v * W + u : u * H + v;
            if (index >= kPixelSequenceCount) continue;  // beyond the pixel order table
            const int scan = m_pixelSequence[index].scanLine;
            const int psc = m_pixelSequence[index].pos;
            if (psc >= maxPsc || scan >= maxScan) {
                stop = true;
                break;
            }
            int x = u, y = v;
            if (dir == 1)
                x = width - 1 - u;
            else if (dir == 2)
                y = height - 1 - v;
            else if (dir == 3)
                x = W - 1 - u;
            if (psc == 0 && scan < scanCount)
                scanOff[scan] = RouteEntry(x, y, scanOff[scan]) & ~0x00C00000u;
            if (scan == 0 && psc < pixCount)
                pixOff[psc] = RouteEntry(x, y, pixOff[psc]) & ~0x00C00000u;
        }
    }
    int chips = 0;
    const int ch = GetChipChannals();
    int dots = m_scanMode ? (W * H / m_scanMode) & 0xFFFF : 0;
    dots = std::max(1, dots) + m_voidPointCount;
    chips = ch ? (dots + ch - 1) / ch : 0;
    const int chipsAlong = ch ? pixCount / ch : 0;
    CalMultiRouteWithVoid(std::min(chips, chipsAlong), pixOff);
    for (int k = chips; k < chipsAlong; ++k) {
        for (int j = 0; j < ch; ++j) {
            const uint32_t src = pixOff[(k - chips) * ch + j];
            uint32_t& dst = pixOff[k * ch + j];
            const uint32_t flags = src & 0x00C00000u;
            int x = static_cast<int>((src >> 11) & 0x7FF);
            int y = static_cast<int>(src & 0x7FF);
            if (flags != 0x00C00000u) {
                if (dir == 0)
                    x += W;
                else if (dir == 1)
                    x -= W;
                else if (dir == 2)
                    y -= H;
                else
                    y += H;
            }
            dst = (dst & 0xFF000000u) | flags | ((static_cast<uint32_t>(x) & 0x7FF) << 11) |
                  (static_cast<uint32_t>(y) & 0x7FF);
        }
    }
}

void CHWParamRcvGeneral::SetNormalRoute_RL() {
    BuildNormalRoute(0);
}
void CHWParamRcvGeneral::SetNormalRoute_LR() {
    BuildNormalRoute(1);
}
void CHWParamRcvGeneral::SetNormalRoute_TB() {
    BuildNormalRoute(2);
}
void CHWParamRcvGeneral::SetNormalRoute_BT() {
    BuildNormalRoute(3);
}

uint32_t CHWParamRcvGeneral::DealNormalRouteType() {
    if (!m_pMultiModuleType || !m_pMultiModule) return 0xE0830001u;
    int chips, along, w, h;
    const uint32_t rc = InitNormalRouteType(chips, along, w, h);
    if (rc != 0) return rc;
    if (m_lineDir <= 3) BuildNormalRoute(static_cast<int>(m_lineDir));
    m_pMultiModule->AddModuleTypeInfo(m_pMultiModuleType);
    if (GetSplitSegment() == 2 && (m_splitFlags & 2)) {
        CMultiOneModuleTypeInfo second = *m_pMultiModuleType;
        second.SetModuleType(1);
        m_pMultiModule->AddModuleTypeInfo(&second);
    }
    return 0;
}

uint32_t CHWParamRcvGeneral::DealNormalDataGroup() {
    if (!m_pMultiModule) return 0xE0830001u;
    int rows = 1, cols = 1;
    GetNormalModuleRowCol(rows, cols);
    m_pMultiModule->BatchAddModuleRectInfo(0, 0, 0, rows, cols);
    uint8_t swap[128];
    std::memcpy(swap, m_dataSwap, 128);
    const int n = GetOutputCountEx();
    const int half = (m_outputMode == 0 && m_outputFlags == 0) ? 8 : n / 2;
    const bool twoTypes = GetSplitSegment() == 2 && (m_splitFlags & 2);
    for (int i = 0; i < cols; ++i) {
        for (int k = 0; k < rows; ++k) {
            const int r = i * rows + k;
            int m;
            switch (m_lineDir) {
                case 0:
                    m = GetModuleIndexFromActualPos(r, k, i);
                    break;
                case 1:
                    m = GetModuleIndexFromActualPos(r, k, cols - 1 - i);
                    break;
                case 2:
                    m = GetModuleIndexFromActualPos(r, i, k);
                    break;
                default:
                    m = GetModuleIndexFromActualPos(r, cols - 1 - i, k);
                    break;
            }
            int group = -1;
            for (int e = 0; e < n && e < 128; ++e)
                if (swap[e] == m) {
                    group = e;
                    break;
                }
            m_pMultiModule->ModifyModuleRectGroupNumber(r, 0, group);
            if (twoTypes && m >= half) m_pMultiModule->ModifyModuleRectType(r, 1);
        }
    }
    return 0;
}

uint32_t CHWParamRcvGeneral::Normal_Module2Multi() {
    if (!m_pMultiModule) return 0xE0830001u;
    m_pMultiModule->DeleteAllModuleInfo();
    DealNormalRouteType();
    DealNormalDataGroup();
    return 0;
}

void CHWParamRcvGeneral::GetOneLineAntiPixelSequence(uint16_t* out, int count) {
    if (!out || count <= 0) return;
    std::vector<SAntiPixelSequencePack> packs(64);
    for (SAntiPixelSequencePack& pk : packs) {
        std::memset(pk.data, 0, sizeof(pk.data));
        pk.data[0] = 131;
    }
    int filled = 64;
    CSendAndSaveRcvParam builder(this);
    builder.GetAntiPixelSequencePack(packs.data(), &filled);
    filled = std::max(0, std::min(filled, 64));
    const int entries = filled * 256;
    auto entry = [&packs](int e) {
        return packs[static_cast<std::size_t>(e / 256)].data + 8 + 3 * (e % 256);
    };
    int d = m_scanMode ? (m_moduleWidth * m_moduleHeight / m_scanMode) & 0xFFFF : 0;
    d = std::max(1, d);
    const int dd = d + m_voidPointCount;
    const int limit = std::min(dd, entries);
    if (limit <= 0) return;
    const uint8_t g0 = entry(0)[2];
    int last = -1;
    for (int e = 0; e < limit; ++e)
        if (entry(e)[2] == g0) last = e;
    int first = 0;
    for (int e = 0; e < limit; ++e)
        if (entry(e)[0] < 192) {
            first = e;
            break;
        }
    const uint8_t g = entry(first)[2];
    auto value = [this](const uint8_t* en, int module) -> uint16_t {
        if (en[0] > 191) return 0xFFFF;
        return static_cast<uint16_t>(module * m_moduleWidth + (en[0] & 7) * 32 +
                                     ((en[1] >> 3) & 0x1F));
    };
    int written = 0;
    if (!IsLineDirHorizontal()) {
        const int modules = m_moduleWidth ? GetMaxWidthByVoidCol(m_maxWidth) / m_moduleWidth : 0;
        for (int k = 0; k < modules && written < count; ++k) {
            for (int i = 0; i < m_moduleWidth && written < count; ++i) {
                const int e = first + i * dd;
                if (e >= entries) break;
                if (entry(e)[2] == g) out[written++] = value(entry(e), k);
            }
        }
    } else {
        const int den = m_moduleWidth + m_voidPointCount;
        const int modules = den ? count / den : 0;
        for (int k = 0; k < modules && written < count; ++k)
            for (int e = 0; e <= last && written < count; ++e)
                if (entry(e)[2] == g0) out[written++] = value(entry(e), k);
    }
}

// ======================================================================
// Multi-refresh scan-table styles
// ======================================================================

namespace {

void ClearScanTable(SScanTable& t) {
    t[SScanTable::kSwitchCount] = 0;
    std::memset(t.data + 960, 0, 64);
    std::memset(t.data, 0, 926);
}

void CopyField(SScanTable& dst, int to, const SScanTable& src, int from) {
    if (to < 0 || to >= SScanTable::kFieldCount || from < 0 || from >= SScanTable::kFieldCount)
        return;
    std::memcpy(dst.data + 4 * to, src.data + 4 * from, 4);
}

}  // namespace

void CHWParamRcvGeneral::RearraneScanTalbe(SScanTable& src, SScanTable& dst) {
    const int n = src[SScanTable::kSwitchCount];
    const int e =
        (n - 1 >= 0 && n - 1 <= 32) ? src[SScanTable::kSwitchRanges + 2 * (n - 1) + 1] : 0;
    const int p = e % 2;
    ClearScanTable(dst);
    dst[SScanTable::kSwitchCount] = static_cast<uint8_t>(n);
    const int d = e / 4 + 1;
    for (int i = 0; i < d; ++i) {
        const int to = p + 4 * i;
        if (to <= e) CopyField(dst, to, src, e - i);
    }
    int g = d;
    if (e >= p + 2) {
        g = d + (e - p - 2) / 4 + 1;
        for (int i = 0; i < g - d; ++i) {
            const int to = p + 2 + 4 * i;
            if (to <= e) CopyField(dst, to, src, e - d - i);
        }
    }
    const int q = (e + 1) % 2;
    int pos = q;
    for (int f = 0; f <= e - g; f += 2, pos += 4)
        if (pos <= e) CopyField(dst, pos, src, f);
    int top = e - g;
    if (top >= 0 && top % 2 == 0) --top;
    pos = q + 2;
    for (int f = top; f >= 1; f -= 2, pos += 4)
        if (pos <= e) CopyField(dst, pos, src, f);
    // Ranges: a field whose bit reaches the last field of the first source
    // range closes a range.
    const int closeBit = src[SScanTable::kSwitchRanges + 1];
    int start = 0, range = 0;
    for (int k = 0; k <= e && k < SScanTable::kFieldCount; ++k) {
        if (dst.FieldBit(k) >= closeBit) {
            dst.SetSwitchRange(range++, static_cast<uint8_t>(start), static_cast<uint8_t>(k));
            start = k + 1;
        }
    }
    src = dst;
    for (int m = 0; m <= e; ++m) CopyField(dst, e - m, src, m);
    for (int a = 0; a < n && a < SScanTable::kSwitchRangeCount; ++a) {
        const int first = src[SScanTable::kSwitchRanges + 2 * a];
        const int last = src[SScanTable::kSwitchRanges + 2 * a + 1];
        dst.SetSwitchRange(n - 1 - a, static_cast<uint8_t>(e - last),
                           static_cast<uint8_t>(e - first));
    }
}

void CHWParamRcvGeneral::CalScanTalbeStyle1(SScanTable& t) {
    CalMultiRefreshScanTalbe(t, 3);
}
void CHWParamRcvGeneral::CalScanTalbeStyle3(SScanTable& t) {
    CalMultiRefreshScanTalbe(t, 2);
}
void CHWParamRcvGeneral::CalScanTalbeStyle5(SScanTable& t) {
    CalMultiRefreshScanTalbe(t, 1);
}

void CHWParamRcvGeneral::CalScanTalbeStyleRearranged(SScanTable& t, int b) {
    SScanTable scratch{};
    CalMultiRefreshScanTalbe(scratch, b);
    RearraneScanTalbe(scratch, t);
}

void CHWParamRcvGeneral::CalScanTalbeStyle2(SScanTable& t) {
    CalScanTalbeStyleRearranged(t, 3);
}
void CHWParamRcvGeneral::CalScanTalbeStyle4(SScanTable& t) {
    CalScanTalbeStyleRearranged(t, 2);
}
void CHWParamRcvGeneral::CalScanTalbeStyle6(SScanTable& t) {
    CalScanTalbeStyleRearranged(t, 1);
}

int CHWParamRcvGeneral::CalScanTalbeMulti(SScanTable& t, int multi) {
    // The multiplier must lie in 2..16; others are refused with 0.
    if (multi < 2 || multi > 16) return 0;
    ClearScanTable(t);
    const uint32_t style = HR_GetHighRefreshStyle();
    const int g = static_cast<uint8_t>(GetGrayLevel());
    const int lx = GetCardScanLenExtra();
    const int d = GetSerialClockFrequency();
    CScanCalculator calc;
    const float x =
        calc.GetMaxMinOEFromSegmentAndRefresh(240, multi, static_cast<int>(style), g, lx, d,
                                              8.0f * m_extraBlank, m_scanMode, m_scanFlags == 1);
    const int minOE8 = 8 * GetMinOE();
    if (static_cast<float>(minOE8) > x) return minOE8;
    // Below the bound the table of that multiplier is built as the default
    // one: a field table first, then its conversion.
    SGraySegTable work{};
    calc.FromSegmentToFrameTime(multi, g, m_minOE, lx, d, 8.0f * m_extraBlank, m_scanMode,
                                static_cast<int>(style), &work);
    return calc.FieldTableToScanTable(&t, &work) ? 1 : 0;
}

// ======================================================================
// Shown shift clock and the SUM2028 gray clock
// ======================================================================

int CHWParamRcvGeneral::GetShowDclk(double& mhz) {
    double clock = 0;
    if (IsSC6660SeriesChip() && m_pSC6660Lib) {
        const int rc = m_pSC6660Lib->GetShiftClock(&clock);
        mhz = clock;
        return rc;
    }
    if (IsSC6618SeriesChip() && m_pSC6618Lib) {
        const int rc = m_pSC6618Lib->GetShiftClock6618(&clock);
        mhz = clock;
        return rc;
    }
    if (IsSC6618MultiChip() && m_pSC6618MultiLib) {
        const int rc = m_pSC6618MultiLib->GetShiftClock6618Multi(&clock);
        mhz = clock;
        return rc;
    }
    const int d = GetSerialClockFrequency();
    mhz = d ? 125.0 / d : 0.0;
    return d;
}

int CHWParamRcvGeneral::CalPwmGclk(float& second) {
    const int split = GetSplitSegment();
    const int l = GetCardScanLen() / split;
    const double d = GetSerialClockFrequency();
    second = static_cast<float>(((16.0 * l * d / 125000.0 - m_extraBlank / 1e6) / 1026.0) * 1000.0 *
                                125.0);
    return l * 16;
}

void CHWParamRcvGeneral::ResetShapeModuleDataGroup() {
    if (!m_pShapeModule) return;
    CShapeModuleRectInfoList* list = nullptr;
    if (m_pShapeModule->GetIsSerails()) {
        CShapeModuleSerialManager* m = m_pShapeModule->GetShapeModuleSerialManager();
        if (!m) return;
        list = m->GetShapeModuleSerailAllRectInfo();
    } else {
        CShapeModuleParallelManager* m = m_pShapeModule->GetShapeModuleParallelManager();
        if (!m) return;
        list = m->GetShapeModuleParallelAllRectInfo();
    }
    uint8_t table[128];
    std::memset(table, 0xFF, sizeof table);
    if (list) {
        for (int i = 0; i < list->GetRectInfoCount(); ++i) {
            const int k = list->QueryRectInfo(i)->GetGroupIndex();
            // Groups outside 1..128 have no entry and are skipped.
            if (k >= 1 && k <= 128) table[k - 1] = static_cast<uint8_t>(k);
        }
    }
    uint8_t next = 0;
    for (uint8_t& e : table)
        if (e != 0xFF) e = next++;
    std::memcpy(m_dataSwap, table, 128);
}

// ======================================================================
// Flash and EEPROM images: each is built by a pack builder on this object
// ======================================================================

uint32_t CHWParamRcvGeneral::GetRcvParamBufForSPIFlash(SRcvParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvParamBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvParamBackupExOneBufForSPIFlash(
    SRcvParamBackupExBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvParamBackupExOneBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvParamBackupExTwoBufForSPIFlash(
    SRcvParamBackupExBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvParamBackupExTwoBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvParamBufForEeprom(SRcvParamBufForEeprom* record) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvParamBufForEeprom(record);
}

uint32_t CHWParamRcvGeneral::GetRcvGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image,
                                                            bool unused) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvGammaTableBufForSPIFlash(image, unused);
}

uint32_t CHWParamRcvGeneral::GetRcvHDRGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image,
                                                               bool unused) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvHDRGammaTableBufForSPIFlash(image, unused);
}

uint32_t CHWParamRcvGeneral::GetRcvHLG12BitGammaTableBufForSPIFlash(
    SRcvGammaTableBufForSPIFlash* image, bool unused) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvHLG12BitGammaTableBufForSPIFlash(image, unused);
}

uint32_t CHWParamRcvGeneral::GetRcvHLGInterpolationBufForSPIFlash(
    SRcvHLGInterpolationBufForSPIFlash* image, bool unused) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvHLGInterpolationBufForSPIFlash(image, unused);
}

uint32_t CHWParamRcvGeneral::GetRcvGammaCaliBufForSPIFlash(SRcvGammaCaliBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvGammaCaliBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvXM11202GParamBufForSPIFlash(
    SRcvXM11202GParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvXM11202GParamBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvDataRemappingSheetBufForSPIFlash(
    SRcvDataRemappingSheetBufForSPIFlash* image, int size) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvDataRemappingSheetBufForSPIFlash(image, size);
}

uint32_t CHWParamRcvGeneral::GetRcvAntiPixelSequenceBufForSPIFlash(
    SRcvAntiPixelSequenceBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvAntiPixelSequenceBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvMulti_ModuleRouteBufForSPIFlash(
    SRcvMultiModuleParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvMulti_ModuleRouteBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvSC6660ParamBufForSPIFlash(SRcvSC6660ParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvSC6660ParamBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvSC6618ParamBufForSPIFlash(SRcvSC6618ParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvSC6618ParamBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvSC6618MultiParamBufForSPIFlash(
    SRcvSC6618MultiParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvSC6618MultiParamBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvRouteTableExBufForSPIFlash(
    SRcvRouteTableExBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvRouteTableExBufForSPIFlash(image);
}
