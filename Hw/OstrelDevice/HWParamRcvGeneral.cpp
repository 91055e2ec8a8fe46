/*
 * Holds the settings of a receiving card and turns them into derived values and byte blocks. Reset
 * fills in defaults and ends with ResetIS, which picks the clock, refresh multiple and pixel
 * sequence to suit the chip type; setters then change single fields. Chip rules are asked of
 * short-lived classifier and calculator objects built on this object. Gray depth, scan lengths,
 * void lines and close times are worked out on demand, and FillBasicRecord writes settings and
 * results at fixed offsets into the basic record. Set chip type and sizes first, since many
 * results depend on them.
 */
#include "HWParamRcvGeneral.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>

#include "ChipCurrentCalculator.h"
#include "ChipParamCalculator.h"
#include "AXS6018Lib.h"
#include "ChipTypeClassify.h"
#include "MultiOneModuleTypeInfo.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "XmSerialChipData.h"
#include "RCVMultiModuleDataManager.h"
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

// Stores the low byte first whatever the byte order of the host, so 768 (0x0300) becomes 00 03.
// The target needs no alignment, which matters because many record fields sit at odd offsets.
void PutU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// Low byte first, as in PutU16: 1000 (0x3E8) becomes E8 03 00 00.
void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Takes the bit pattern of the float through memcpy, since reading it through a uint32_t pointer
// would break the aliasing rules. 60.0f is 0x42700000 and is stored as 00 00 70 42.
void PutF32(uint8_t* p, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(p, v);
}

// Copies at most len bytes of text and always terminates when len > 0.
uint32_t CopyName(const std::string& text, char* dst, int len) {
    // A null target or negative length is an error, while a length of 0 succeeds without touching
    // dst, as there is no room even for the terminator.
    if (!dst || len < 0) return 0xE0830000u;
    if (len == 0) return 0;
    // One byte is kept back for the terminator: len 5 and "MBI5030" copy 4 bytes and leave "MBI5".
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
    // Both pointers are borrowed and FreeOwned does not delete them, so they must outlive this
    // object. Either may be null: without an owner the modified flag is kept in m_bModified, and
    // without a size source the limits come from m_maxWidth and m_maxHeight plus their void lines.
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
        // Reset allocates the module objects and can throw. The destructor does not run for an
        // object whose constructor failed, so what was already allocated has to be freed here
        // before the exception goes on.
        Reset();
    } catch (...) {
        FreeOwned();
        throw;
    }
}

// Delegating first gives the copy modules of its own, which the assignment needs because it copies
// module contents only when both sides have the object. Once the delegated constructor has
// finished, an exception from the assignment does run the destructor, so nothing leaks.
CHWParamRcvGeneral::CHWParamRcvGeneral(const CHWParamRcvGeneral& other)
    : CHWParamRcvGeneral(nullptr, nullptr) {
    *this = other;
}

CHWParamRcvGeneral& CHWParamRcvGeneral::operator=(const CHWParamRcvGeneral& other) {
    if (this == &other) return *this;
    // m_bChipLibFresh is part of the block assigned next, yet it must stay the destination's own
    // value, so it is saved first and put back afterwards.
    const bool fresh = m_bChipLibFresh;
    static_cast<SRcvGeneralData&>(*this) = other;
    m_bChipLibFresh = fresh;
    if (m_pMultiModule && other.m_pMultiModule) m_pMultiModule->Copy(*other.m_pMultiModule);
    // The type info is copied through the destination's module manager, so three objects must
    // exist: that manager and the type info on both sides. If one is missing, the destination
    // keeps its old type info.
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

// Every pointer is set to null after its delete, so a second call does no harm: deleting null does
// nothing. m_pModify and m_pRcvMaxSize are left out because they are only borrowed.
void CHWParamRcvGeneral::FreeOwned() {
    delete m_pSC6660Lib;
    delete m_pSC6618Lib;
    delete m_pSC6618MultiLib;
    delete m_pAXS6018Lib;
    m_pSC6660Lib = nullptr;
    m_pSC6618Lib = nullptr;
    m_pSC6618MultiLib = nullptr;
    m_pAXS6018Lib = nullptr;
    delete m_pMultiModule;
    m_pMultiModule = nullptr;
    delete m_pMultiModuleType;
    m_pMultiModuleType = nullptr;
    delete m_pShapeModule;
    m_pShapeModule = nullptr;
}

// ======================================================================
// Reset
// ======================================================================

void CHWParamRcvGeneral::RefreshModuleHeadCopy() {
    // u8 width and height (255 when the low byte is 0), scan-group flag,
    // u16 void points, u8 module void count, u16 side flags.
    const uint8_t w = static_cast<uint8_t>(m_moduleWidth);
    const uint8_t h = static_cast<uint8_t>(m_moduleHeight);
    // Only the low byte of each side is kept: 32 stays 32, 256 has a low byte of 0 and becomes
    // 255, and 300 becomes 44. FillBasicRecord copies these eight bytes to offset 4 of the record.
    m_moduleHeadCopy[0] = w ? w : 255;
    m_moduleHeadCopy[1] = h ? h : 255;
    m_moduleHeadCopy[2] = static_cast<uint8_t>(m_scanGroupFlag);
    PutU16(&m_moduleHeadCopy[3], m_voidPointCount);
    m_moduleHeadCopy[5] = static_cast<uint8_t>(m_moduleVoidCount);
    PutU16(&m_moduleHeadCopy[6], m_moduleSideFlags);
}

// The half and the copy move only together with a real change of code. Going from 8 to 15 gives a
// half of 7, but setting 8 again right after Reset leaves both at the 0 that Reset gave them.
void CHWParamRcvGeneral::SetSerialClockIfDiffers(uint16_t c) {
    if (m_serialClock != c) {
        m_serialClock = c;
        m_serialClockHalf = c / 2;
        m_serialClockCopy = c;
    }
}

// Works in three stages: plain defaults, new module objects, then ResetIS. The order matters
// because ResetIS reads the chip type, module size and maximum size set here to choose the clock
// and build the pixel sequence. It also assigns several of these fields a second time.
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
    // With m_scanMode at 32 this call sets m_scanRegCount to 32 and fills register entries 0 to
    // 31. m_decodingChip is already 0, so neither decoder branch in SetScanMode runs. The count of
    // 8 itself lasts only until ResetIS puts 32 back into m_scanMode directly.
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
    // The arrays hold 32-bit values, but FillBasicRecord stores the first as single bytes and the
    // other two as 16-bit words, so values must stay within 255 and 65535.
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

    // Each pointer is cleared before anything new is allocated. If one of the allocations below
    // throws, FreeOwned then finds either null or a live object and cannot delete the same one
    // twice. Pointers to the old modules taken before a Reset are no longer valid.
    delete m_pMultiModule;
    m_pMultiModule = nullptr;
    delete m_pMultiModuleType;
    m_pMultiModuleType = nullptr;
    delete m_pShapeModule;
    m_pShapeModule = nullptr;
    m_pMultiModule = new CRCVMultiModuleDataManager();
    m_pMultiModuleType = new CMultiOneModuleTypeInfo();
    m_pShapeModule = new CShapeModuleManager();
    m_shapeTailA = m_shapeTailB = 0;
    m_shapeTailC = 0;

    // Comes last, because it needs the chip type, sizes and flags above.
    ResetIS();
}

// Puts back the adjustable part of the settings and leaves the chip type, module size, maximum
// size and row decoder alone, since the later steps are derived from them. The plain values come
// first, then the choices that depend on the chip.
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
    // One array holds two identity tables: entries 0 to 127 map to themselves, and entries 128 to
    // 223 start again at 0, so m_dataSwap[130] is 2. ResetSwapData writes the same pattern.
    for (int i = 0; i < 128; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 96; ++i) m_dataSwap[128 + i] = static_cast<uint8_t>(i);
    m_bCalibrationEnabled[0] = m_bCalibrationEnabled[1] = false;
    m_basicSwitch10 = false;
    m_gamma = 2.8f;

    CalGamaTable();

    // A chain in which later matches win. A PWM chip gets 15 and a normal or serial one 8, then an
    // extended serial chip is moved to 22, and special type 1 ends at 10 whatever came before.
    // Changing the order would change the final clock.
    if (IsPWMChip())
        SetSerialClockIfDiffers(15);
    else if (IsNormalChipInclueSerail())
        SetSerialClockIfDiffers(8);
    if (IsSerialChipEx() || (m_serialType & 0x01)) SetSerialClockIfDiffers(22);
    if (GetISSpecialParamSetType() == 1) SetSerialClockIfDiffers(10);

    if (IsPWMChip()) {
        // GetChipCustom returns a copy, so the two changed bytes take effect only when the whole
        // block is set again.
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
    // The multiple is stored whole at offset 233 of the record, but for chips without
    // double-buffer scan only its low four bits reach the upper half of byte 65. There 79, 47 and
    // 15 all come out as 0xF0, while 0 comes out as 0.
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
    // Keeps the top three bits and clears the low five. m_basicWord2 is treated in a similar way
    // below, where only its low byte survives.
    m_scanFlags2 &= 0xE0;
    // The last entry of each half of the void-line data serves as a total: 2047 for rows and 4095
    // for columns. GetVoidRowsWithin and GetVoidColsWithin read the same two entries when custom
    // void lines are on.
    m_maxHeightWithVoid = static_cast<uint16_t>(m_maxHeight + m_pVoidLineData[2047]);
    m_maxWidthWithVoid = static_cast<uint16_t>(m_maxWidth + m_pVoidLineData[4095]);
    m_basicWord2 &= 0x00FF;
    m_bShowRcvLights = true;
    m_basicSwitch14 = false;
    m_basicSwitch19 = 1;
    m_startVoidLine = m_voidLine = m_voidLineSpacing = m_voidLineFlag = 0;
    ResetGammaTableModifiedFlag();
    m_hdrByte = 0;
    // The three sets differ only in their second value, which drops by a factor of four with each
    // depth: 256, 64, 16. The constructor of the basic record holds the same numbers at offsets
    // 516, 412 and 404, so change both places together.
    m_hdrParam12 = SHdrParam{1000, 256, 0, 1, 0};
    m_hdrParam10 = SHdrParam{1000, 64, 0, 1, 0};
    m_hdrParam8 = SHdrParam{1000, 16, 0, 1, 0};
    m_toneMapping = 0;
    m_hdrSwitch = 0;
    // These four match the defaults in the basic record. GetRcvtCloseTime adds them up for the
    // LS973x decoders, which gives 25 + 125 + 125 + 62 = 337.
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
    // c is the number of pixels per scan line. A scan count of 0 is treated as 1, and an area
    // smaller than the scan count gives 1, so the divisions below cannot divide by zero.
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

// Covers the edited and separate flags of the plain, HDR and HLG tables at 12, 10 and 8 bits. With
// all of them off, FillBasicRecord writes 0 to bytes 85, 388 and 389.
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
    // 0 means not chosen yet and becomes 1 for chips with a method of their own and 2 for the
    // rest. A stored 1 is lowered to 2 when the chip has none, but a stored 2 is kept even for a
    // chip that could use 1. FillBasicRecord writes the choice as bit 3 or 4 of the flags at
    // offset 479.
    if (m_gammaCalcMethod == 0)
        m_gammaCalcMethod = own ? 1 : 2;
    else if (m_gammaCalcMethod == 1 && !own)
        m_gammaCalcMethod = 2;
}

// ======================================================================
// Modification tracking and plain accessors
// ======================================================================

bool CHWParamRcvGeneral::IsModified() {
    // The flag lives in one place at a time: with the owner if there is one, otherwise in
    // m_bModified. SetModified follows the same rule, so the two agree.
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

// Bits add up over calls with set true: masks 1 and 4 leave 5 pending. With set false everything
// pending is dropped and the mask plays no part.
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

// Bit 2 means four segments, and a clear bit 0 means none are split, giving 1. Otherwise the upper
// five bits hold the count, with 0 standing for 2: 0x04 gives 4, 0x01 gives 2 and 0x19 gives 3.
// The result is at least 1, and the scan-length functions rely on that when they divide by it.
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

// Takes the stored clock code, not a frequency. The result tells the caller whether anything
// changed; setting the present code again returns false and leaves the half and copy values alone.
bool CHWParamRcvGeneral::SetSerialClockFrequency(uint16_t code) {
    if (code == m_serialClock) return false;
    SetSerialClockIfDiffers(code);
    return true;
}

bool CHWParamRcvGeneral::FromChipSetSckFrequency(uint16_t code) {
    return SetSerialClockFrequency(code);
}

// Converts the stored code through the chip calculator, so the result need not equal what
// SetSerialClockFrequency was given. FillBasicRecord and the time formulas below use this
// converted value.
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
// The setter keeps the whole byte, but only bit 0 is reported. That bit picks the direction: set
// for void columns, clear for void rows.
uint8_t CHWParamRcvGeneral::GetVoidLineFlag() {
    return m_voidLineFlag & 1;
}
void CHWParamRcvGeneral::SetVoidLineFlag(uint8_t v) {
    m_voidLineFlag = v;
}

// This getter and those of the other chip blocks below return copies. To change one byte, read the
// block, edit the copy and hand it back to the setter.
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

// Skips the copy when the caller passes the object already held here.
void CHWParamRcvGeneral::SetXM11202GRegData(const CXM11202GRegData& data) {
    if (&data != m_xm11202gRegData.get()) *m_xm11202gRegData = data;
}

// A stored code outside the chip's range is replaced by the default in the answer only; the field
// keeps its value. The setter does not check, so a code that is out of range for one chip can
// become valid again after a change of chip type.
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
// The library objects stay owned by this class and are deleted in FreeOwned, so callers must not
// keep the pointer longer than this object. It can be null; the functions that generate the
// parameter images test for that and do nothing.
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

// The operands are promoted to wider integers, so the result is cast back to a byte. From 0x05,
// setting bit 1 gives 0x07 and clearing bit 0 gives 0x04.
static void SetBit(uint8_t& byte, int bit, bool on) {
    byte = static_cast<uint8_t>(on ? (byte | (1u << bit)) : (byte & ~(1u << bit)));
}

// Four switches share m_switchStatus, in bits 0 to 3 in the order of these setters, and ResetIS
// clears them together. Each getter shifts its bit down and returns 0 or 1.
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

// The cast to unsigned turns a negative index into a huge one, so a single comparison catches both
// ends. The result points into the table itself, so writing through it changes the sequence.
SPixelSequence* CHWParamRcvGeneral::GetPixelSequence(int i) {
    if (static_cast<unsigned>(i) >= static_cast<unsigned>(kPixelSequenceCount)) return nullptr;
    return &m_pixelSequence[i];
}

void CHWParamRcvGeneral::SetPixelSequence(int i, SPixelSequence* p) {
    if (!p || static_cast<unsigned>(i) >= static_cast<unsigned>(kPixelSequenceCount)) return;
    m_pixelSequence[i] = *p;
}

// The number of positions comes from the column and row counts, so set those before calling. For 3
// columns and 2 rows, 6 bytes are read from positions, and the caller's array must be at least
// that long.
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
// One side above 1024 is enough, and exactly 1024 does not count. The sizes include void lines or
// come from the outside size source when there is one.
bool CHWParamRcvGeneral::IsSupportLargeLoad() {
    return GetRcvMaxHeight() > 1024 || GetRcvMaxWidth() > 1024;
}

// 0 means no special module. Otherwise the top bit is set and type 1 adds 1, so the result is 0x81
// for type 1 and 0x80 for other types.
uint8_t CHWParamRcvGeneral::GetSpMoudleSetting() {
    if (!m_bSpecialModule) return 0;
    return static_cast<uint8_t>(0x80 + (m_specialModuleType == 1 ? 1 : 0));
}

// The first three arguments go to slots 1, 2 and 3 and the last one to slot 0. SetColorSource(1,
// 0, 3, 2) therefore restores the defaults 2, 1, 0, 3 of ResetIS.
void CHWParamRcvGeneral::SetColorSource(int a, int b, int c, int d) {
    m_colorSource[1] = a;
    m_colorSource[2] = b;
    m_colorSource[3] = c;
    m_colorSource[0] = d;
}

uint8_t CHWParamRcvGeneral::GetColorSwap() {
    if (m_paramVersion == 0) return 198;
    // Packs slots 0 to 3 into two bits each, slot 0 lowest, and counts a value outside 1 to 3 as
    // 0. The defaults 2, 1, 0, 3 give 2 + 4 + 0 + 192 = 198, the same as the fixed answer for
    // parameter version 0.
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

// The argument is a position in the table, not a chip code; FindClipType turns one into the other.
// The entry returned belongs to the process-wide table, so a change made through it is seen by
// every object.
SChipTypeName* CHWParamRcvGeneral::GetChipType(int index) {
    if (index < 0 || index >= kChipTypeCount) return nullptr;
    return &g_clipTypeNameTable[index];
}

// The table is not sorted by code, so it is searched from the start. Code 9, for example, is found
// at index 4. Unknown codes give -1.
int CHWParamRcvGeneral::FindClipType(int code) {
    for (int i = 0; i < kChipTypeCount; ++i)
        if (g_clipTypeNameTable[i].code == code) return i;
    return -1;
}

// The match is exact, including case and any brackets, and it is made against the present names,
// so an entry renamed by InitChipName is found only under its new name.
int CHWParamRcvGeneral::FindChipName(const wchar_t* name) {
    if (!name) return -1;
    for (int i = 0; i < kChipTypeCount; ++i)
        if (std::wcscmp(g_clipTypeNameTable[i].name, name) == 0) return i;
    return -1;
}

void CHWParamRcvGeneral::InitChipName(int index, const wchar_t* name) {
    if (index < 0 || index >= kChipTypeCount || !name) return;
    wchar_t* dst = g_clipTypeNameTable[index].name;
    // wcsncpy writes no terminator when the name has 63 or more characters, so the last element is
    // set by hand. Longer names are cut to 63 characters.
    std::wcsncpy(dst, name, 63);
    dst[63] = L'\0';
}

std::string CHWParamRcvGeneral::ws2s(const std::wstring& text) {
    // Converts under the user's locale for this thread only: worker threads
    // run at the same time, so the process-wide locale is left alone.
    locale_t loc = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    // Falls back to C.UTF-8 when the user's locale cannot be loaded. If that fails too, no switch
    // is made and the conversion runs under the thread's present locale.
    if (loc == static_cast<locale_t>(0))
        loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    locale_t previous = static_cast<locale_t>(0);
    if (loc != static_cast<locale_t>(0)) previous = uselocale(loc);
    std::string out;
    std::mbstate_t state{};
    char buf[16];
    for (wchar_t wc : text) {
        const std::size_t n = std::wcrtomb(buf, wc, &state);
        // A character the locale cannot express becomes a question mark. After such an error the
        // conversion state is undefined, so it is reset before the next character.
        if (n == static_cast<std::size_t>(-1)) {
            out.push_back('?');
            state = std::mbstate_t{};
        } else {
            out.append(buf, n);
        }
    }
    if (loc != static_cast<locale_t>(0)) {
        // The old locale must be back in force before the new one is freed, since freeing a locale
        // that a thread still uses is undefined.
        uselocale(previous);
        freelocale(loc);
    }
    return out;
}

std::wstring CHWParamRcvGeneral::GetChipTypeName() {
    // The extended type wins whenever it is not 0: an m_chipTypeEx of 208 shows "MBI5251" whatever
    // m_chipType holds. A code missing from the table gives an empty name.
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
    // There are two separate sources for the name. With a scan group flag the selector switches
    // decide, the first one set winning and "138" standing for none. Without it the name comes
    // from the decoder kind and its option bits below.
    if (m_scanGroupFlag != 0) {
        if (m_bDecoder7258) return "7258";
        for (int i = 0; i < 16; ++i) {
            if (i == 10) continue;  // selector 11 has no name
            if (m_decoderSel[i]) return kSelectorNames[i];
        }
        return "138";
    }
    // The upper five bits hold the decoder kind and the low three are flags of their own, so the
    // kind is masked out before comparing. Kind 0x18 is shared by three decoders, which two extra
    // flags tell apart.
    const uint8_t k = m_decodingChip & 0xF8;
    const bool plainIcn2018 = k == 0x18 && !m_bIsICND2019 && !m_bIsVOD5958;
    // Option bit 0 means a 595 only when no known decoder kind is set. The kinds use the same
    // option byte for their own fields, so for an SM5366, say, that bit has another meaning.
    if ((m_decodingChipOption & 1) && k != 0x10 && !plainIcn2018 && !IsHasSL9739() &&
        IsNotHasOtherDecodingChip())
        return "595";
    // Flag bit 2 is tested ahead of the kinds. Kind 0x98 is left out because SetIsGM5018Enabled
    // sets that bit as part of its own pattern, 0x9C.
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

// Joins the names of known codes with commas and skips unknown ones. Codes 1 to 3 lose the
// bracketed part and appear once: the codes 1, 2, 44 give "Conventional serial,MBI5030". As codes
// are bytes, table entries above 255 cannot be asked for here.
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

// Works out how many chips lie along one split segment. n is the divisor per chip, and a chip type
// without one gives 0 unless the extended type is 82. A scan length of 256 with one segment and n
// of 16 gives 16.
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
    // These two chips have a ceiling of 31. A scan length of 256 with one segment and n of 4 gives
    // 64, which is cut to 31.
    if (chip == 205 || chip == 273) {
        const int v = len / split / n;
        return static_cast<uint16_t>(v >= 32 ? 31 : v);
    }
    const bool serial = (m_serialType & 1) || IsSerialChipEx();
    // On serial chips the length counts three times: 256 with n of 16 gives 768 / 16 = 48 instead
    // of 16. The split is divided out first, so its remainder is lost before the tripling.
    const int d = serial ? len / split * 3 : len / split;
    return static_cast<uint16_t>(d / n);
}

// Types 1 to 3 are stored as 0x11, 0x21 and 0x31: bit 0 marks the chip as serial and the upper
// half holds the type. GetSerialType undoes this, so 0x21 reads back as 2. Other values are stored
// as given, and without bit 0 they read back as 0.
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
    // The kinds exclude each other, as they share the upper five bits: setting one replaces the
    // last, and off clears whichever kind is there. The low three bits survive, so 0x0C with kind
    // 0x10 becomes 0x14. The setters below go on to the option byte only when switching on.
    m_decodingChip = static_cast<uint8_t>((m_decodingChip & 0x07) | (on ? kind : 0));
}

void CHWParamRcvGeneral::SetIsSM5266Enabled(bool on) {
    SetDecoderKind(on, 0x08);
}

void CHWParamRcvGeneral::SetIsICN2013Enabled(bool on, int type, int mode) {
    SetDecoderKind(on, 0x10);
    if (!on) return;
    // Type goes into bits 2 and 3 as type minus 1, mode into bits 0 and 1, and a value out of
    // range becomes 3 in its own field. Type 2 with mode 1 gives 5. The upper half of the option
    // byte is kept.
    const int t = (type >= 1 && type <= 3) ? type - 1 : 3;
    const int m = (mode >= 0 && mode <= 2) ? mode : 3;
    m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xF0) | (t << 2) | m);
}

// Shared by the three decoders of kind 0x18. Types 0 to 4, 6 and 7 are stored as they are and
// anything else becomes 5; bit 3 is set when b is false. With b false and type 3 the low half is
// 0x0B.
static uint8_t Icn2018Option(uint8_t option, bool b, int type) {
    const int m = ((type >= 0 && type <= 4) || type == 6 || type == 7) ? type : 5;
    return static_cast<uint8_t>((option & 0xF0) | (b ? 0 : 0x08) | m);
}

void CHWParamRcvGeneral::SetIsICN2018Enabled(bool on, bool b, int type) {
    SetDecoderKind(on, 0x18);
    if (!on) return;
    // Each of the three setters for kind 0x18 assigns both flags, so at most one is true.
    // Switching off leaves the flags as they were, which is why every test for these decoders
    // checks the kind as well.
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
    // The direct form stores the type in the low three bits, with 0 for a type out of range. The
    // other form uses bits 3 and 4 only: types 0, 2 and 3 give 0, 0x10 and 0x18, and anything else
    // gives 0x08.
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
    // Keeps the low four bits and moves bit 4 up to bit 7, so 0x13 is stored as 0x83. SetScanMode
    // writes the same byte from the scan count while this decoder is set, so a later scan change
    // replaces the value for counts up to 32.
    m_decodingChipOption2 = static_cast<uint8_t>((v & 0x0F) | ((v & 0x10) ? 0x80 : 0));
}

void CHWParamRcvGeneral::SetIsSM5366Enabled(bool on, bool b, uint8_t a, uint8_t c) {
    SetDecoderKind(on, 0x28);
    if (!on) return;
    // b takes bit 0, a bit 1, and c, counted from 1, goes from bit 2 upward. With a of 1, b true
    // and c of 3 the result is 2 + 1 + 8 = 0x0B. Nothing is masked, so a must be 0 or 1 to stay
    // out of c's bits.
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
    // The value fills the low five bits: types 1 to 8 give 15 down to 8 with b and 23 down to 16
    // without it, and other types give 10. GetHX6158BKTime reads it back, so type 1 with b gives
    // 15 * 40 + 40 = 640. The field is cleared first and v is at most 23, so the addition cannot
    // carry.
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
    // Types 1 to 3 are stored as 0 to 2 in the low two bits, and every other type as 3.
    const int v = (type >= 1 && type <= 3) ? type - 1 : 3;
    m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xFC) | v);
}

// a lands in bit 3 and b in the three bits below it, so a of 1 and b of 2 give 0x0A. Neither is
// masked: a must be 0 or 1 and b at most 7. The DP32020 setter uses the same layout.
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

// Replaces the whole option byte, as the D7266 setter does, where most neighbours keep the upper
// bits. The value counts from 1, so 3 is stored as 8.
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

// Sets kind 0x98 together with flag bit 2 and keeps only the low two bits of the old value. Code
// that reads bit 2 for other decoders has to leave out kind 0x98 for this reason.
void CHWParamRcvGeneral::SetIsGM5018Enabled(bool on) {
    if (on)
        m_decodingChip = static_cast<uint8_t>((m_decodingChip & 0x03) | 0x9C);
    else
        m_decodingChip &= 0x07;
}

void CHWParamRcvGeneral::SetIsTC6960Enabled(bool on, uint8_t type, uint8_t a, uint8_t b) {
    SetDecoderKind(on, 0xA0);
    if (!on) return;
    // b sits in bit 6, a in bit 3, and types 1 to 4 add 1, 2, 4 and 7 in the low three bits. Type
    // 4 with a and b of 1 gives 64 + 8 + 7 = 0x4F, plus the old top bit, which is kept.
    int v = (b << 6) | (a << 3) | (m_decodingChipOption & 0x80);
    static const int kAdd[5] = {0, 1, 2, 4, 7};
    if (type >= 1 && type <= 4) v += kAdd[type];
    m_decodingChipOption = static_cast<uint8_t>(v);
}

void CHWParamRcvGeneral::SetIsMBI5988Enabled(bool on, uint8_t a) {
    SetDecoderKind(on, 0xA8);
    // The option here goes into bit 7 of byte 2 of the separate decoder parameters, not into
    // m_decodingChipOption, and only the lowest bit of a counts.
    if (on) SetBit((*m_pDecodeParam)[2], 7, (a & 1) != 0);
}

// The tests from here on compare the kind alone, so the three flag bits below it do not disturb
// the answer.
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
    // The range covers one kind with every mix of the three flag bits, so it equals masking with
    // 0xF8 and comparing with 0x78.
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

// Lists the kinds that none of the setters above writes: 0x00, 0x40, 0x88 and everything from 0xB0
// up. A setter for a new kind in this list must also take it out here, or the decoder could be
// reported as a 595.
bool CHWParamRcvGeneral::IsNotHasOtherDecodingChip() {
    const uint8_t k = m_decodingChip & 0xF8;
    return k == 0x00 || k == 0x40 || k == 0x88 || k >= 0xB0;
}

bool CHWParamRcvGeneral::IsLS973xSerialDecodingChip() {
    const uint8_t k = m_decodingChip & 0xF8;
    return IsHasSL9739() || k == 0x30 || k == 0x80 || k == 0x90;
}

// Rises in steps of 40 from 40 for a field of 0 to 1280 for the largest field, 31. Other decoders
// give 0, because their option bits mean something else.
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

// Each forwarder builds a new classifier on this object and asks it one question. No answer is
// kept here, so a result taken before a change of chip type must be asked for again afterwards.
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

// Both ends are included, so a single chip is written as a pair such as {22, 22}.
bool InRange(int c, int lo, int hi) {
    return c >= lo && c <= hi;
}

}  // namespace

// Level 1 is bit 0 and level 16 is 0x8000. A level of 0 would shift by a negative amount, so the
// callers here bring the level into 1 to 20 first.
uint32_t CHWParamRcvGeneral::GrayLevelToBitMask(int level) {
    return 1u << (level - 1);
}

// Only a mask with exactly one bit can match: 0x2000 gives 14. Level 16 is left out of the loop
// because it is the fallback anyway, so 0, 0x3000 and 0x8000 all give 16.
int CHWParamRcvGeneral::BitMaskToGrayLevel(unsigned mask) {
    for (int level = 1; level <= 20; ++level)
        if (level != 16 && mask == (1u << (level - 1))) return level;
    return 16;
}

bool CHWParamRcvGeneral::IsGrayLevelSupportted(int level) {
    if (level < 1 || level > 20) return false;
    return (GetSupporttedGray() & GrayLevelToBitMask(level)) != 0;
}

// Bit n of the result stands for level n + 1: 0xF000 allows levels 13 to 16 and 0xFF80 levels 8 to
// 16. The branches are tried from the top and the first match decides, so a chip listed early does
// not reach a later rule. A chip that matches none gets 0, meaning no level is supported.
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
        // With high refresh the choice narrows to levels 9 to 16, or to 12 to 16 for a chip that
        // is not PWM and uses scan method 2. Without it, levels 5 to 16 are allowed.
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
        // Here the range depends on timing. t is the time of one pass over all scan lines and f
        // the whole number of passes in 16.7. With a clock value of 10, length 100, no extra blank
        // and scan 8, t is 1.024 and f is 16, which gives 0x3F80, levels 8 to 14. Each doubling of
        // f adds one level at the top.
        const double d = GetSerialClockFrequency();
        const int split = GetSplitSegment();
        const int len = split ? GetCardScanLen() / split : 0;
        const float t =
            static_cast<float>((len * (d / 125000.0) * 16 + m_extraBlank / 1e6) * m_scanMode);
        // A time of 0 would divide by zero, so it counts as unlimited passes and gives the widest
        // range.
        const int f = t > 0 ? static_cast<int>(16.7 / t) : 0x7FFFFFFF;
        mask = f < 2    ? 0x0380
               : f < 4  ? 0x0780
               : f < 8  ? 0x0F80
               : f < 16 ? 0x1F80
               : f < 32 ? 0x3F80
               : f < 64 ? 0x7F80
                        : 0xFF80;
    }
    // Stands after the chain on purpose: for parameter versions below 2 it overrides what chips 0
    // and 1 got above and allows levels 1 to 8 only.
    if ((c == 0 || c == 1) && m_paramVersion < 2) mask = 0x00FF;
    return mask;
}

// Most chips have a fixed default from the lists, some of them depending on high refresh or on the
// extended type. The stored level counts only for chips that no list covers.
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
    // Brings the stored level into 1 to 20, since the mask function needs that range, and keeps it
    // if the chip supports it. Otherwise the highest supported level is taken: a stored 9 with a
    // mask of 0xF800 gives 16. With an empty mask the stored level is returned as it is.
    int g = m_grayLevel ? m_grayLevel : 1;
    if (g > 20) g = 20;
    const uint32_t mask = GetSupporttedGray();
    if (mask & GrayLevelToBitMask(g)) return g;
    for (int level = 20; level >= 1; --level)
        if (mask & GrayLevelToBitMask(level)) return level;
    return g;
}

// Not a plain getter: it rewrites m_grayLevel. An unsupported level is first replaced by the
// default, then, for some chip families, the level is worked out again from the chip registers.
// The range test comes before the mask test because a level of 0 must not reach
// GrayLevelToBitMask.
int CHWParamRcvGeneral::GetGrayLevel() {
    if (m_grayLevel < 1 || m_grayLevel > 20 ||
        !(GetSupporttedGray() & GrayLevelToBitMask(m_grayLevel)))
        m_grayLevel = static_cast<uint8_t>(GetDefaultGray());
    const uint8_t* p = m_chipCustomPlus.data;
    // x collects a number of gray steps, which is turned into bits after the switch. Branches that
    // know the level already store it directly and leave x at -1, so the conversion is skipped.
    double x = -1;
    switch (GetGrayLevelCalType()) {
        case 8: {
            const uint8_t v = m_chipCustomEx[0];
            // The low two bits 0, 1 and 2 mean 16, 17 and 18. The value 3 leaves the level found
            // above in place.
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
            // The top two bits of the register lower the level from 16: a byte of 130 gives 130 /
            // 64 = 2 and so level 14.
            m_grayLevel = static_cast<uint8_t>(16 - p[1] / 64);
            break;
        case 14:
            m_grayLevel = static_cast<uint8_t>(16 - p[5] / 64);
            break;
        case 16: {
            const int r = CalRefreshFreq(nullptr);
            const int k = (m_chipCustom[2] >> 5) & 3;
            static const int kM[4] = {64, 512, 256, 128};
            // The refresh rate is first cut to whole multiples of 60. A rate of 3000 gives 50, and
            // with k of 0 that makes 50 * 64 = 3200 steps, or 12 bits; bit 7 of p[6] doubles the
            // steps and makes it 13.
            x = static_cast<double>((r / 60) * kM[k]) * ((p[6] & 0x80) ? 2 : 1);
            break;
        }
        case 18:
            m_grayLevel = static_cast<uint8_t>(XmGrayBit());
            break;
        default:
            break;
    }
    // Takes the base-2 logarithm, with 0.30103 as log10 of 2, and rounds up so that every step
    // fits. For type 5, 32 * 50 * 4 = 6400 steps have a logarithm of about 12.6 and need 13 bits.
    if (x >= 0) {
        // A zero count would give log(0); keep the level as it is then.
        if (x > 0)
            m_grayLevel = static_cast<uint8_t>(
                std::ceil(static_cast<float>(std::log10(static_cast<float>(x)) / 0.30103f)));
    }
    int level = m_grayLevel;
    // The level lost to the normal scan method is taken off the result only. Storing it would
    // lower the level by one more on every call.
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
    // Levels up to 13 go up by one, and 14, 15 and 16 become 16, 18 and 20. Chips in the excluded
    // list, custom ID 17 and parameter versions below 2 keep the level unchanged.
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
    // These fixed answers come after the mapping, so they hold whatever level was passed in.
    if (c == 180) return 1;
    if (IsICN2055Series() || IsDP5525Series() || IsHX8864Series() || IsSM16389Series() ||
        IsSM16388Series() || IsXM11202GSeries())
        return 16;
    return static_cast<uint8_t>(level);
}

uint8_t CHWParamRcvGeneral::GetEditGammaBits() {
    int g = GetGrayLevel();
    // GetGrayLevel has already taken one off for the normal scan method. Adding it back makes the
    // gamma bits follow the full level.
    if (IsSupportNormalScanMethod()) g += m_bNormalScanMethod ? 1 : 0;
    return GetShowGrayLevel(g);
}

uint8_t CHWParamRcvGeneral::GetScanMethod_Low() {
    if (IsPWMChip()) return 0;
    return m_scanMethod & 0x0F;
}

bool CHWParamRcvGeneral::Is8nsOeEnable() {
    if (IsHighRefreshValid() || IsUCSChipSerail() || IsTM2908Series()) return true;
    // Without one of the chip conditions above, flag bit 0 of the decoder byte decides.
    // FillBasicRecord sets that same bit in byte 84 whenever this function says yes.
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
    // The register count takes the scan count that was in force before the call: going from 16 to
    // 8 leaves m_scanRegCount at 16 and table entries 0 to 15 filled. The order of this line and
    // the assignment to m_scanMode therefore matters.
    m_scanRegCount = m_scanMode;
    for (int i = 0; i < m_scanRegCount && i < 32; ++i) m_scanRegTable[i] = static_cast<uint8_t>(i);
    m_scanMode = count;
    SetChipRegScan(count);
    // The SL9739 keeps its scan count in the second option byte. Counts 17 to 32 are stored as
    // half the count minus 1, so 32 gives 15, and counts up to 16 as the count minus 1, so 8 gives
    // 7. A count of 0 gives 0x8F, with the top bit as its mark, and counts above 32 leave the byte
    // alone.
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

// An outside size source takes precedence and its answer is used as it is. Otherwise the void
// columns that fall inside the width are added to it.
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
    // A 32 by 32 module at scan 8 gives 1024 / 8 = 128. A scan count of 0 or a result of 0 gives
    // 1, so later products do not vanish because of it.
    const uint16_t l1 = scan ? static_cast<uint16_t>(m_moduleWidth * m_moduleHeight / scan) : 0;
    return l1 ? l1 : 1;
}

uint16_t CHWParamRcvGeneral::GetOneScanLenExtra() {
    return static_cast<uint16_t>(GetOneScanLen() + m_voidPointCount);
}

// Directions 0 and 1 count modules across the width, 2 and 3 down the height, and any other
// direction gives 0.
int CHWParamRcvGeneral::GetModuleCountAlongLine() {
    int span, unit;
    if (m_lineDir == 0 || m_lineDir == 1) {
        span = GetRcvMaxWidth();
        unit = m_moduleWidth;
    } else if (m_lineDir == 2 || m_lineDir == 3) {
        span = GetRcvMaxHeight();
        unit = m_moduleHeight;
    } else {
        return 0;
    }
    if (unit == 0) return 0;  // a module side of 0 from a bad file would divide by zero
    // Rounds up to whole modules: a span of 100 with a unit of 32 has q of 3, and as 3 * 32 is not
    // 100 the count becomes 4. The result is kept below 256, the range of a byte.
    const int q = span / unit;
    const int m = (unit * (q % 256) != span) ? q + 1 : q;
    return m % 256;
}

// Cabinet kind 2 takes the length from its shape module. Otherwise it is the length of one module
// times the modules along the line: 128 with a count of 2 gives 256. The splitting into segments
// is not applied here.
uint16_t CHWParamRcvGeneral::GetCardScanLen() {
    if (m_cabinetKind == 2 && m_pShapeModule)
        return static_cast<uint16_t>(m_pShapeModule->GetPscFullMax());
    if (m_lineDir > 3) return 0;
    return static_cast<uint16_t>(GetOneScanLen() * GetModuleCountAlongLine());
}

// Unlike GetCardScanLen, adds the void points to each module and divides by the split segments:
// (128 + 4) * 2 = 264, and with two segments 132. The shape module's length is returned undivided.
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
    // Counts the void groups in a length n, with the first at s and further ones every g lines; v
    // is the thickness of a group. The caller multiplies by v. A length that ends before s has
    // none, and without a spacing, or when n ends before s + g, there is one.
    const int s = m_startVoidLine;
    const int g = m_voidLineSpacing;
    const int v = m_voidLine;
    if (n < s) return 0;
    if (g == 0 || n < s + g) return 1;
    // A length shorter than one module counts a single group. The width form also demands that the
    // next group would end at or past the module edge; the height form does not.
    if (heightForm ? (n < moduleSide) : (n < moduleSide && s + g + v >= moduleSide)) return 1;
    // g cannot be 0 here, as that case returned above. With s of 8, g of 16, v of 2 and n of 64, t
    // is 56 / 16 = 3 plus 1 for the offset start, and since 4 * 16 covers 56 the result is 4. With
    // s of 0 and n of 70, t is 4 and the rest of 6 adds a fifth.
    const int t = (n - s) / g + ((s % (g + v)) != 0 ? 1 : 0);
    return t + (g * t < n - s ? 1 : 0);
}

// A custom void-line table overrides the formula with its stored total, whatever the width.
// Otherwise columns exist only when the flag bit is set, and rows only when it is clear, so the
// formula adds void lines in one direction at a time. Four groups of 2 give 8 extra columns.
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
    // Asks for the height form, while GetRcvMaxHeight passes false, so the two can differ for a
    // height below one module.
    return height + GetVoidRowsWithin(height, true);
}

// ======================================================================
// Basic record of the parameter image
// ======================================================================

SRcvParamBasic::SRcvParamBasic() {
    // Clears the record first and then sets the defaults that are not 0. The offsets are the same
    // ones that FillBasicRecord writes, so a field that moves must move in both places. Bytes
    // which that function does not write, such as the first four, keep the values given here.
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

// Writes the present settings over the defaults in rec. Some of the getters it calls also change
// this object: GetGrayLevel can replace m_grayLevel, HR_GetHighRefreshStyle updates its bit 5 and
// RefreshModuleHeadCopy rebuilds the module header.
void CHWParamRcvGeneral::FillBasicRecord(SRcvParamBasic& rec) {
    uint8_t* p = rec.data;
    const bool video10 = m_videoDepthCode == 2;
    const bool video12 = m_videoDepthCode == 4;
    // Depth code 2 makes the 10-bit set the active one and other codes the 8-bit set. The active
    // values have places of their own in the record, beside the places for each single depth.
    const SHdrParam& hdrActive = video10 ? m_hdrParam10 : m_hdrParam8;

    RefreshModuleHeadCopy();
    std::memcpy(p + 4, m_moduleHeadCopy, 8);
    PutU16(p + 12, m_paramVersion);
    std::memcpy(p + 14, m_headReserved, 14);

    // Starts from the stored flag word and adds one bit per switch. Since bits are only added, one
    // that is already set in m_basicFlags0 stays set even if its switch is off.
    uint32_t flags = m_basicFlags0;
    flags |= (m_basicSwitch1 ? 1u : 0u) << 1;
    flags |= (m_bCalibrationEnabled[0] ? 1u : 0u) << 3;
    flags |= (m_bCalibrationEnabled[1] ? 1u : 0u) << 4;
    flags |= (m_basicSwitch5 ? 1u : 0u) << 5;
    flags |= (m_bSpecialModule ? 1u : 0u) << 6;
    flags |= (m_basicSwitch7 ? 1u : 0u) << 7;
    // Bits 8 and 9 have no switch here, so they are cleared in case the stored word carries them.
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
    // Bits 19, 20 and 23 are inverted: a set bit means the feature is off. With the defaults of
    // Reset only bit 20 of the three is set, because m_bShowWhenSendCmd starts as false.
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
    // The converted frequency goes here, not the clock code; the half and copy at offsets 77 and
    // 79 still belong to the code.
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
    // Chip codes can exceed 255, so each is split: the low byte goes here and at 237, the high
    // byte at 520 and 521. Code 258 is stored as 2 here and 1 at offset 520.
    p[58] = static_cast<uint8_t>(chip);
    p[59] = m_serialType;
    PutU16(p + 60, m_basicWord1);
    PutU16(p + 62, m_basicWord2);
    p[64] = static_cast<uint8_t>(m_lineDir);
    // The upper half of the scan method is dropped for PWM chips and for method 0. For chips
    // without double-buffer scan it is then filled from the refresh multiple, so method 2 with a
    // multiple of 15 gives 0xF2. The field itself is not changed.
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
    // Bit 0 says whether the table for the present depth is edited, while bits 1 to 3 stand for 8,
    // 10 and 12 bits. With only the 10-bit table edited, depth code 2 gives 0x05 and other codes
    // 0x04. For depth code 4 bit 0 stays clear.
    if ((video10 && m_bUseEdited10) || (!video10 && !video12 && m_bUseEdited8)) edited |= 0x01;
    p[85] = edited;
    p[86] = static_cast<uint8_t>(m_specialModuleType);
    PutF32(p + 87, m_frameRate == 0.0f ? 60.0f : m_frameRate);
    p[91] = static_cast<uint8_t>(m_groupWidth);
    p[92] = static_cast<uint8_t>(m_groupHeight);
    p[93] = static_cast<uint8_t>(HR_GetHighRefreshStyle());
    // The swap tables are spread over the record: entries 0 to 15 go here, 16 to 63 to offset 126,
    // 64 to 127 to offset 414 and 128 to 223 to offset 280.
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
    // Four fields share the byte: bit 0, bit 1, bits 2 to 4 and bits 5 to 7. The masks with 7 keep
    // a value that is too large out of its neighbour.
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
        // kOrder counts selectors from 1 and the array from 0, hence the minus 1. With selectors
        // 16 and 9 both set, 16 comes first in the order and the variant is 11.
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
    // Bit 3 is for 12 bits, bit 2 for 10, bit 1 for 8 and bit 0 for the active set. The 12-bit
    // flag is shifted as it is, not reduced to one bit first, so it must be 0 or 1. Byte 399 is
    // built in the same way from the third flag.
    p[387] = static_cast<uint8_t>((m_hdrParam12.flagB << 3) + (m_hdrParam10.flagB ? 4 : 0) +
                                  (m_hdrParam8.flagB ? 2 : 0) + (hdrActive.flagB ? 1 : 0));
    uint8_t hdrEdited = 0;
    hdrEdited |= m_bHlgEdited12 ? 0xC0 : 0;
    hdrEdited |= m_bHlgEdited10 ? 0x10 : 0;
    hdrEdited |= m_bHlgEdited8 ? 0x08 : 0;
    hdrEdited |= m_bHdrEdited12 ? 0x20 : 0;
    hdrEdited |= m_bHdrEdited10 ? 0x04 : 0;
    hdrEdited |= m_bHdrEdited8 ? 0x02 : 0;
    // As in byte 85, the lowest bit repeats the state of the active depth. The byte after next in
    // the record, 389, uses the same bit layout for the separate flags.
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
    // Covers kind 0x18 with any flag bits. The two decoder flags keep their values when the
    // decoder is switched off or replaced, so they count only while the kind is still set.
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
    // The lock bit is reported for chip 116 only, even if m_lockRefresh is set for another chip.
    flags2 |= ((chip == 116 && (GetLockRefresh() & 1)) ? 1u : 0u) << 10;
    flags2 |= (GetIsAdjustFrameRate() ? 1u : 0u) << 11;
    flags2 |= (m_chipFlag2 ? 1u : 0u) << 12;
    PutU32(p + 479, flags2);
    PutU16(p + 483, m_hx8864GammaReserve);
    for (int i = 0; i < 3; ++i) {
        // Two values share one word: the maximum in the low 24 bits and the start value in the top
        // byte. A maximum of 4095 with a start of 3 gives 0x03000FFF.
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
    // The current functions each build a short-lived calculator on this object, so a change of
    // chip type takes effect at the next call and nothing has to be refreshed.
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
// Returns a result code, which SetCurrentByOutputPercent reads as success when it is 0.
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
    // Writes the four fields directly, without going through the calculator's setters. They are
    // then equal until one of them is set by itself.
    m_redCurrent = m_greenCurrent = m_blueCurrent = m_virtualRedCurrent = d;
    return d;
}

uint32_t CHWParamRcvGeneral::SetCurrentByOutputPercent(float percent, uint8_t channels) {
    const int maxCode = GetMaxCurrent();
    const int minCode = GetMinCurrent();
    for (int ch = 0; ch < 3; ++ch) {
        if (!(channels & (1u << ch))) continue;
        const int cur = ch == 0 ? GetRedCurrent() : ch == 1 ? GetGreenCurrent() : GetBlueCurrent();
        // Scales only the part above the chip's minimum, and 1.0 means no change. With a minimum
        // of 3, a code of 43 at 0.5 gives 3 + 20 = 23. The result is then held to the maximum.
        const uint8_t next =
            static_cast<uint8_t>(minCode + static_cast<int>((cur - minCode) * percent));
        const uint8_t code = static_cast<uint8_t>(next < maxCode ? next : maxCode);
        const uint32_t rc = ch == 0   ? SetRedCurrent(code)
                            : ch == 1 ? SetGreenCurrent(code)
                                      : SetBlueCurrent(code);
        // Stops at the first channel that fails. Channels handled before it keep their new codes,
        // so a failure can leave the colours scaled unequally.
        if (rc != 0) return rc;
    }
    return 0;
}

// ======================================================================
// Gray depth setting, screen shake, tone mapping
// ======================================================================

void CHWParamRcvGeneral::SetGrayLevel(uint8_t gray) {
    // The level is not checked here. GetGrayLevel replaces one that the chip does not support the
    // next time it runs.
    m_grayLevel = gray;
    SetRegisterGray();
}

uint8_t CHWParamRcvGeneral::GetScreenShakeParam(uint8_t& on, uint8_t& bits) {
    // Bit 7 is the switch and the low three bits hold the bit count minus 1: 0x83 gives on and 4
    // bits. When it is off the count is reported as 0, whatever the low bits hold.
    on = (m_screenShake >> 7) & 1;
    bits = on ? static_cast<uint8_t>((m_screenShake & 7) + 1) : 0;
    return bits;
}

bool CHWParamRcvGeneral::GetIsEnableToneMapping(uint8_t depthCode, uint8_t& mode) {
    // The depth code doubles as a shift, so codes 0, 2 and 4 each own two bits: 0x24 holds mode 1
    // for code 2 and mode 2 for code 4. Any other code leaves mode as the caller set it, and the
    // result is then judged from that value.
    if (depthCode == 0 || depthCode == 2 || depthCode == 4)
        mode = static_cast<uint8_t>((m_toneMapping >> depthCode) & 3);
    return mode == 1 || mode == 2;
}

void CHWParamRcvGeneral::SetEnableToneMapping(uint8_t depthCode, uint8_t mode) {
    if (depthCode != 0 && depthCode != 2 && depthCode != 4) return;
    // Modes other than 1 and 2 are stored as 0, which means off. Only the two bits of the given
    // depth change: mode 2 at code 4 sets 0x20 and leaves the other depths alone.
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
    // Takes a base time and then raises it to the minimum of the decoder in use. The LS973x kinds
    // and chip 203 use the sum of the four separate close times as their base; the rest start from
    // the extra blank time.
    const uint8_t k = m_decodingChip & 0xF8;
    uint16_t a;
    if (IsHasSL9739() || k == 0x30 || k == 0x80 || k == 0x90 ||
        static_cast<int16_t>(m_chipType) == 203)
        a = static_cast<uint16_t>(m_closeTimeEnable4051 + m_closeTimeSwitch +
                                  m_closeTimeDisable4051 + m_closeTimeEnd);
    else
        a = static_cast<uint16_t>(m_extraBlank + GetAddCloseTime());
    if (IsMBI5254Series()) a = static_cast<uint16_t>(a + m_chipControl[14]);
    // Only ever raises the value, so the order of the checks below does not matter and the largest
    // matching minimum wins. A base of 20 with an ICN2013 becomes 125, while a base of 200 stays
    // 200.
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
    // Bit 6 of c[8] and bit 7 of c[3] choose the row, and bit 2 of c[8] the column. With c[8] at
    // 0x44 and c[3] at 0 the row is 2 and the column 1: scramble 64, base 256. Scramble times base
    // is equal across a row, such as 64 * 1024 and 128 * 512, so a change to one table needs a
    // matching change in the other.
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
    // Every base is a multiple of 32, so the five low bits are free and the OR acts as an
    // addition.
    gclk = base | (m_chipCustomPlus[19] & 0x1F);
}

void CHWParamRcvGeneral::GetMBI5754ScrambleAndGclk(int& scramble, int& gclk) {
    const uint8_t* c = m_chipCustom.data;
    const int b = (c[8] >> 2) & 1;
    const int sel = 2 * ((c[8] >> 6) & 1) + ((c[3] >> 7) & 1);
    static const int kScramble[4][2] = {{64, 128}, {32, 64}, {32, 64}, {16, 32}};
    scramble = kScramble[sel][b];
    const int base = (c[8] & 0x40) ? 512 : 1024;
    // The base comes from bit 6 of c[8] and is halved once for b and once for bit 6 of c[3]. With
    // c[8] at 0x44 and c[3] at 0x40 that is 512, 256, then 128. The result is at least 128, so the
    // low five bits can be joined with OR.
    gclk = (m_chipCustomPlus[19] & 0x1F) | ((base >> b) >> ((c[3] >> 6) & 1));
}

uint16_t CHWParamRcvGeneral::GetRcvtCloseTimeBySpecialMethod(uint16_t closeTime) {
    const uint8_t* p = m_chipCustomPlus.data;
    const double d = GetSerialClockFrequency();
    // Adds two 10-bit numbers, each with two high bits in one byte and eight low bits in the next.
    // With p[36] at 1 and p[37] at 4 the first is 260.
    const int lines = p[37] + p[43] + 256 * ((p[36] & 3) + (p[42] & 3));
    double time;
    if (IsMBI5264Series()) {
        int scramble, gclk;
        GetMBI5264ScrambleAndGclk(scramble, gclk);
        // u is seven bits wide and spans two bytes: six bits from p[48] and the top bit of p[49].
        // Values of u and v below 3 are raised or lowered to 2, which also keeps the division by u
        // away from zero.
        int u = (p[48] & 0x3F) * 2 + (p[49] >> 7);
        int v = (p[49] >> 2) & 0x1F;
        if (u < 3) u = 2;
        if (v < 3) v = 2;
        // The two low bits select 8, 4, 2 or 1, for values 0 to 3.
        const int w = 1 << (3 - (p[49] & 3));
        const double period = 16.0 * d * v * w / u;
        time = (lines + gclk + m_shiftTime + 2) * period;
    } else if (IsMBI5754SeriesDLLMode() && (p[0] & 3) == 2) {
        int scramble, gclk;
        GetMBI5754ScrambleAndGclk(scramble, gclk);
        const int i = (p[55] >> 2) & 7;
        // Values 0 to 4 give 12, 14, 16, 18 and 20, and 5 to 7 fall back to 16. With k of 16 and a
        // clock value of 10 the period is 1000 / (16 * 12.5) = 5. A clock value of 0 gives a
        // period of 0 instead of a division by zero.
        const int k = i <= 4 ? 12 + 2 * i : 16;
        const float period = d > 0 ? static_cast<float>(1000.0 / (k * 125.0 / d)) : 0.0f;
        time = (lines + gclk + m_shiftTime + 2) * static_cast<double>(period);
    } else {
        return 0;
    }
    // Gives the time left beyond closeTime, which counts in units of 8, and the result is in the
    // same units. A time of 4000 with a closeTime of 125 gives (4000 - 1000) / 8 = 375.
    return static_cast<uint16_t>(static_cast<int>((time - 8.0 * closeTime) * 0.125));
}

// ======================================================================
// Chip-library parameter images
// ======================================================================

namespace {

// Sums the section lengths a library reports, bounded by the buffer.
int SumSections(const int* lengths, int count, int capacity) {
    // The count comes from the library, so it is held to the size of the array. Lengths of 0 or
    // less are ignored, so 100, -1 and 200 give 300, and the total cannot exceed the buffer size.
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
    // The library first reports the length of each section, then gets the cleared buffer and the
    // summed length. Clearing in between keeps bytes of an earlier, longer image out of the new
    // one. The SC6618 variants follow the same steps.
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
    // The stored ID goes to the library before it is asked for any lengths, so the lengths and the
    // image come from a library that has it.
    m_pSC6618MultiLib->SetIPVersion(static_cast<int>(m_sc6618MultiId), &version2);
    int mode = 0;
    m_pSC6618MultiLib->GetJianMode(&mode);
    int lengths[4] = {};
    int count = 0;
    m_pSC6618MultiLib->GetGenParamBufLen6618Multi(4, lengths, &count);
    m_pChipLibBuf.Clear();
    m_pSC6618MultiLib->GetGenParamToBuf6618Multi(m_pChipLibBuf, SumSections(lengths, count, 4));
}

// Fills a structure owned by the caller from the present settings and the plus registers.
// GetGrayLevel is called on the way, so m_grayLevel may change.
void CHWParamRcvGeneral::GetAXS6018Param(structParamAxs6018* param) {
    if (!param) return;
    const uint8_t* p = m_chipCustomPlus.data;
    param->fFrameRate = 60.0f;
    param->nBaseClock = 125000000;
    uint16_t d = GetSerialClockFrequency();
    // Makes the divider odd by lowering an even value by one: 10 becomes 9, and 9 stays 9.
    if ((d & 1) == 0) d = static_cast<uint16_t>(d - 1);
    param->nClockDivider = d;
    param->nScanCount = m_scanMode;
    param->nGrayLevel = GetGrayLevel();
    param->nCustomPlus9 = p[9];
    param->nCustomPlus8 = p[8];
    param->nCustomPlus6 = p[6];
    param->nCustomPlus1 = p[1];
    param->nCustomPlus5Bit0 = p[5] & 1;
    param->nCustomPlus3 = p[3];
    // The register array is optional, but when given it must have room for 14 entries. Each joins
    // two bytes with the high one first: entry 0 is p[13] and p[14], entry 13 is p[39] and p[40].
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
    // Flag bit 0 decides before the mode is looked at, so it gives 32 even with mode 2, which
    // would otherwise give 64.
    if (m_outputFlags & 1) return 32;
    return o == 1 ? 32 : o == 2 ? 64 : 16;
}

// Reports the count as a round size of 16, 32, 64 or 128. Modes 1, 3 and 5 decide on their own;
// any other mode goes on to the flag byte, with the extend style in its upper half and the model
// in bits 1 to 3.
int CHWParamRcvGeneral::GetOutputCountEx() {
    const int o = m_outputMode & 0x0F;
    const int f = m_outputFlags;
    const int e = f >> 4;
    const int m = (f >> 1) & 7;
    if (o == 0 && f == 0) return 16;
    if (o == 1) return 32;
    if (o == 3) return 64;
    if (o == 5) return 128;
    if (e == 1 || f == 1) return 32;
    if (m >= 2 && m <= 5) return 32;
    if (m == 6) return 64;
    if (m == 7) return 128;
    return 16;
}

// Uses the same tests as GetOutputCountEx but gives the exact count. Flags of 0x06 mean model 3,
// which is 24 outputs here and 32 there. Changes to the tests should be made in both functions.
int CHWParamRcvGeneral::GetRealOutPutCount() {
    const int o = m_outputMode & 0x0F;
    const int f = m_outputFlags;
    const int e = f >> 4;
    const int m = (f >> 1) & 7;
    if (o == 0 && f == 0) return 16;
    if (o == 1) return 32;
    if (o == 3) return 64;
    if (o == 5) return 128;
    if (e == 1 || f == 1) return 20;
    static const int kByModel[8] = {16, 16, 20, 24, 28, 32, 64, 128};
    return kByModel[m];
}

int CHWParamRcvGeneral::GetOutPutModel() {
    return (m_outputFlags >> 1) & 7;
}

void CHWParamRcvGeneral::SetOutputExtendStyle(uint8_t style) {
    // Replaces the upper half and keeps the model and bit 0 in the lower half. Only the low four
    // bits of style fit, so 0x12 is stored as 2.
    m_outputFlags = static_cast<uint8_t>((m_outputFlags & 0x0F) | (style << 4));
}

void CHWParamRcvGeneral::ResetSwapData() {
    for (int i = 0; i < 128; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 96; ++i) m_dataSwap[128 + i] = static_cast<uint8_t>(i);
}

// ======================================================================
// Pieces that wait for their calculators
// ======================================================================

uint16_t CHWParamRcvGeneral::GetAddCloseTime() {
    return 0;
}

int CHWParamRcvGeneral::CalRefreshFreq(float* efficiency) {
    const int refresh = CChipParamCalculator(this).GetRefreshFreq();
    if (efficiency) *efficiency = 1.0f;
    // A negative rate from the calculator is turned into 0, so the step count that GetGrayLevel
    // builds from it cannot become negative. efficiency may be null when the caller does not need
    // it.
    return refresh < 0 ? 0 : refresh;
}

int CHWParamRcvGeneral::CalRefreshFreqForAccurate(float* efficiency) {
    return CalRefreshFreq(efficiency);
}

void CHWParamRcvGeneral::ResetChipControl() {
    m_chipControl.Clear();
}
bool CHWParamRcvGeneral::IsHasColorExchange() {
    return false;
}
void CHWParamRcvGeneral::CalGamaTable() {}
void CHWParamRcvGeneral::ResetShowDefaultMaxGamma() {}
void CHWParamRcvGeneral::FromChipCalGamaTable() {
    CalGamaTable();
}
void CHWParamRcvGeneral::CalScanTable() {}
float CHWParamRcvGeneral::HR_GetMaxMinOEFromSegmentAndRefresh() {
    return m_minOE;
}
void CHWParamRcvGeneral::ResetDecodingChipPara() {}
void CHWParamRcvGeneral::SetChipRegScan(uint8_t) {}
void CHWParamRcvGeneral::SetRegisterGray() {}
void CHWParamRcvGeneral::UpdateSL9736Scan(uint8_t) {}
