// Construction, copying, reset, change tracking and the plain accessors of the configuration.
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

#include "HWParamRcvGeneralDetail.h"

// ======================================================================
// Construction, copying, destruction
// ======================================================================

CHWParamRcvGeneral::CHWParamRcvGeneral(IModify* owner, IRcvMaxSize* maxSize) {
    // Both pointers may be null, as the copy constructor passes them; change tracking then falls
    // back to the object's own flag.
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
        // The destructor does not run for an object whose constructor throws, so whatever Reset
        // had already allocated must be released here before the exception goes on.
        FreeOwned();
        throw;
    }
}

// Delegating first gives the new object its own module managers, which the assignment needs as
// targets. It also counts as fully constructed from then on, so if the assignment throws, the
// destructor still frees everything.
CHWParamRcvGeneral::CHWParamRcvGeneral(const CHWParamRcvGeneral& other)
    : CHWParamRcvGeneral(nullptr, nullptr) {
    *this = other;
}

CHWParamRcvGeneral& CHWParamRcvGeneral::operator=(const CHWParamRcvGeneral& other) {
    if (this == &other) return *this;
    // Saved around the base assignment so that the destination keeps its own value instead of the
    // source's.
    const bool fresh = m_bChipLibFresh;
    static_cast<SRcvGeneralData&>(*this) = other;
    m_bChipLibFresh = fresh;
    // Managers are copied by content into the objects the destination already owns, never by
    // pointer, so both sides can free theirs. A manager missing on either side is skipped.
    if (m_pMultiModule && other.m_pMultiModule) m_pMultiModule->Copy(*other.m_pMultiModule);
    if (m_pMultiModule && m_pMultiModuleType && other.m_pMultiModuleType)
        m_pMultiModule->CopyMultiModuleTypeInfo(m_pMultiModuleType, other.m_pMultiModuleType);
    if (m_pShapeModule && other.m_pShapeModule) m_pShapeModule->Copy(other.m_pShapeModule);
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

// Each pointer is nulled straight after its delete, so the call can be repeated and Reset can
// allocate anew. If one of those allocations throws, every pointer is either null or valid.
void CHWParamRcvGeneral::FreeModuleManagers() {
    delete m_pMultiModule;
    m_pMultiModule = nullptr;
    delete m_pMultiModuleType;
    m_pMultiModuleType = nullptr;
    delete m_pShapeModule;
    m_pShapeModule = nullptr;
}

// Shared by the destructor and the constructor's failure path. Deleting null does nothing, so a
// partly built object can be passed through here.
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
    // Only the low byte counts: a height of 300 is stored as 44, and 256 as 255. The copy does not
    // follow its source fields, so code that changes them has to refresh it, as both resets do.
    const uint8_t h = static_cast<uint8_t>(m_moduleHeight);
    m_moduleHeadCopy[0] = w ? w : 255;
    m_moduleHeadCopy[1] = h ? h : 255;
    m_moduleHeadCopy[2] = static_cast<uint8_t>(m_scanGroupFlag);
    PutU16(&m_moduleHeadCopy[3], m_voidPointCount);
    m_moduleHeadCopy[5] = static_cast<uint8_t>(m_moduleVoidCount);
    PutU16(&m_moduleHeadCopy[6], m_moduleSideFlags);
}

// The half value and the copy are rewritten only when the code changes; a call with the current
// code leaves them as they stand. Code 15 gives a half of 7.
void CHWParamRcvGeneral::SetSerialClockIfDiffers(uint16_t c) {
    if (m_serialClock != c) {
        m_serialClock = c;
        m_serialClockHalf = c / 2;
        m_serialClockCopy = c;
    }
}

// Sets the defaults of the whole configuration, replaces the module managers and then lets ResetIS
// set its share and derive the tables. Several fields are written by both; the value from ResetIS
// is the one that remains, for example a scan mode of 32.
void CHWParamRcvGeneral::Reset() {
    m_paramVersion = 2;
    std::memset(m_headReserved, 0, sizeof(m_headReserved));
    m_moduleWidth = 32;
    m_moduleHeight = 32;
    m_scanGroupFlag = 1;
    m_voidPointCount = 0;
    m_moduleSideFlags = 0;
    m_moduleVoidCount = 0;
    // Must follow the six assignments above, since it packs exactly those fields.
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

    // Has to be in place before ResetIS runs, whose refresh multiple is chosen from this number.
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

    // The old managers are destroyed, not emptied, so a pointer to one of them taken before a
    // reset must not be used afterwards.
    FreeModuleManagers();
    m_pMultiModule = new CRCVMultiModuleDataManager();
    m_pMultiModuleType = new CMultiOneModuleTypeInfo();
    m_pShapeModule = new CShapeModuleManager();
    m_shapeTailA = m_shapeTailB = 0;
    m_shapeTailC = 0;

    // Runs last because it works from the module size, chip type and maximum sizes set above.
    ResetIS();
}

// Resets the image and scan settings but keeps the module size, chip type, maximum sizes and
// module managers. Called on its own, it therefore yields defaults that fit the chip currently
// set. The order inside matters: scan mode and gamma come before the tables built from them.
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
    // Written directly rather than through SetScanMode, so the scan-register count is not updated
    // here. The register table below and the pixel sequence in ResetSeqAndGama both use this 32.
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
    // Each scan line maps to itself; the fixed bound keeps the loop within 32 entries whatever the
    // scan mode.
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
    // Two identity runs, one of 128 entries and one of 96 that starts again at 0: entry 5 holds 5
    // and entry 133 holds 5 as well.
    for (int i = 0; i < 128; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 96; ++i) m_dataSwap[128 + i] = static_cast<uint8_t>(i);
    m_bCalibrationEnabled[0] = m_bCalibrationEnabled[1] = false;
    m_basicSwitch10 = false;
    m_gamma = 2.8f;

    CalGamaTable();

    // Later tests override earlier ones. A PWM chip gets 15, but if it also counts as a serial
    // chip it ends with 22, and special parameter type 1 replaces either with 10.
    if (IsPWMChip())
        SetSerialClockIfDiffers(15);
    else if (IsNormalChipInclueSerail())
        SetSerialClockIfDiffers(8);
    if (IsSerialChipEx() || (m_serialType & 0x01)) SetSerialClockIfDiffers(22);
    if (GetISSpecialParamSetType() == 1) SetSerialClockIfDiffers(10);

    if (IsPWMChip()) {
        // GetChipCustom returns a copy, so the change takes effect only through SetChipCustom.
        // Bytes 0 and 1 form the big-endian word 0x800F; the other 14 bytes keep their values.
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
    // Picks the refresh multiple by chip number first. Chips 87 and 238 have their own case, so
    // they get 15 without the special parameter type being asked; the remaining chips are decided
    // by that type and then by series.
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
            // Types 5 and 7 give 15 and type 6 gives 0. Any other type leaves the choice to the
            // series: 47 for FM6128, otherwise 15.
            const int special = GetISSpecialParamSetType();
            if (special == 5 || special == 7)
                m_refreshMultiple = 15;
            else if (special == 6)
                m_refreshMultiple = 0;
            else
                m_refreshMultiple = IsFM6128Series() ? 47 : 15;
        }
    }

    // Needs the scan mode and gamma set above, as it divides the module area by the one and
    // rebuilds the gamma table with the other.
    ResetSeqAndGama();

    m_curGray = 0;
    m_bCustomScanTable = false;
    m_basicByteG = m_basicByteH = 0;
    // Clears the low five bits and keeps the upper three, so 0xFF becomes 0xE0.
    m_scanFlags2 &= 0xE0;
    // Taken after m_pVoidLineData was cleared above; both sums are cut to 16 bits.
    m_maxHeightWithVoid = static_cast<uint16_t>(m_maxHeight + m_pVoidLineData[2047]);
    m_maxWidthWithVoid = static_cast<uint16_t>(m_maxWidth + m_pVoidLineData[4095]);
    // Drops the high byte and keeps the low one, unlike Reset, which zeroes the whole word.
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
    std::memcpy(m_eepromFloats.value, floats, sizeof(floats));
    m_shiftTime = 20;
}

void CHWParamRcvGeneral::ResetSeqAndGama() {
    const long long area = static_cast<long long>(m_moduleWidth) * m_moduleHeight;
    // A scan mode of 0 counts as 1 to avoid a division by zero.
    const int scan = m_scanMode ? m_scanMode : 1;
    // At least 1, because the loop divides by it even when the area is smaller than the scan
    // count. The upper cap keeps the conversion to int in range.
    const int c = area < scan ? 1 : static_cast<int>(std::min<long long>(area / scan, 1 << 30));
    const int n = area < kPixelSequenceCount ? static_cast<int>(area) : kPixelSequenceCount;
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

// Clears the edited and separate flags for all three bit depths, each in its normal, HDR and HLG
// form. The tables themselves are not touched.
void CHWParamRcvGeneral::ResetGammaTableModifiedFlag() {
    m_bUseEdited12 = m_bSeparate12 = m_bUseEdited10 = m_bSeparate10 = false;
    m_bUseEdited8 = m_bSeparate8 = false;
    m_bHdrEdited12 = m_bHdrSeparate12 = m_bHdrEdited10 = m_bHdrSeparate10 = false;
    m_bHdrEdited8 = m_bHdrSeparate8 = false;
    m_bHlgEdited12 = m_bHlgSeparate12 = m_bHlgEdited10 = m_bHlgSeparate10 = false;
    m_bHlgEdited8 = m_bHlgSeparate8 = false;
}

// 0 stands for not chosen yet: the chip series listed here get 1, others 2. A stored 1 falls back
// to 2 when the chip is not in the list, while a stored 2 stays even for a listed chip.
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
    // With an owner the owner's flag is the only one used, for reading and writing alike;
    // m_bModified then plays no part.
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

// Setting adds the bits of the mask to those already pending. With set false the mask is ignored
// and every pending bit is dropped, not just the given ones.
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

// Bit 2 has priority and means 4 segments. Otherwise bit 0 switches splitting on, and the bits
// from 3 upwards hold the count, where 0 means 2: flags 0x01 give 2, 0x19 gives 3 and 0x05 gives
// 4. Bit 1 is the style and does not affect the count.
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

// Takes the stored code, not a frequency, and reports whether it changed, so a caller can skip
// follow-up work when it did not.
bool CHWParamRcvGeneral::SetSerialClockFrequency(uint16_t code) {
    if (code == m_serialClock) return false;
    SetSerialClockIfDiffers(code);
    return true;
}

bool CHWParamRcvGeneral::FromChipSetSckFrequency(uint16_t code) {
    return SetSerialClockFrequency(code);
}

// Gives what CChipParamCalculator makes of the stored code rather than the code itself. Do not
// expect the result to be a valid argument for SetSerialClockFrequency.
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

// None of the setters from here to the end of the file calls SetModified; a caller that wants the
// change tracked has to do so itself.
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
// The setter stores the whole byte but just bit 0 is reported: after setting 3 this returns 1.
uint8_t CHWParamRcvGeneral::GetVoidLineFlag() {
    return m_voidLineFlag & 1;
}
void CHWParamRcvGeneral::SetVoidLineFlag(uint8_t v) {
    m_voidLineFlag = v;
}

// The register blocks are handed out by value. To change one register, get the block, edit it and
// pass it back to the matching setter.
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
    // The argument may be the very object held here; that case is skipped because there is nothing
    // to copy.
    if (&data != m_xm11202gRegData.get()) *m_xm11202gRegData = data;
}

// A stored code outside the chip's range, limits included, is answered with the chip's default.
// The stored value itself is not corrected, so it counts again once the range admits it.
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
// This object keeps ownership of the four chip bindings and deletes them in FreeOwned, so callers
// must neither delete the pointer nor keep it beyond the object's life.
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
// Points to the live table, not a copy: writes through it change the configuration at once and
// without any change tracking.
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
// Does not refresh the width that includes void lines; ResetIS derives that one from this value.
void CHWParamRcvGeneral::SetMaxWidth(uint16_t w) {
    m_maxWidth = w;
}
void CHWParamRcvGeneral::SetMaxHeight(uint16_t h) {
    m_maxHeight = h;
}
// Writes the same field that GetMoudleLineDir reads.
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

// The four switches share one status value, bits 0 to 3 in the order of these setters. Gamma
// mapping and seam threshold together make 9, and ResetIS turns all four off.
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

// The cast to unsigned turns a negative index into a huge one, so a single comparison covers both
// ends. The result is null when out of range and otherwise points to the live entry.
SPixelSequence* CHWParamRcvGeneral::GetPixelSequence(int i) {
    if (static_cast<unsigned>(i) >= static_cast<unsigned>(kPixelSequenceCount)) return nullptr;
    return &m_pixelSequence[i];
}

// A null entry or an index out of range is ignored without notice.
void CHWParamRcvGeneral::SetPixelSequence(int i, SPixelSequence* p) {
    if (!p || static_cast<unsigned>(i) >= static_cast<unsigned>(kPixelSequenceCount)) return;
    m_pixelSequence[i] = *p;
}

void CHWParamRcvGeneral::SetRcvsInCabinetPos(const uint8_t* positions) {
    if (!positions) return;
    // The grid size must be set beforehand, since it decides how many bytes are read; the caller's
    // buffer has to hold that many, up to the table size. With a 3 x 2 grid 6 bytes are copied and
    // the rest of the table keeps its content.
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
// One dimension above 1024 is enough; exactly 1024 in both does not count.
bool CHWParamRcvGeneral::IsSupportLargeLoad() {
    return GetRcvMaxHeight() > 1024 || GetRcvMaxWidth() > 1024;
}

// Bit 7 marks a special module and bit 0 its type 1, so the results are 0, 0x80 or 0x81.
uint8_t CHWParamRcvGeneral::GetSpMoudleSetting() {
    if (!m_bSpecialModule) return 0;
    return static_cast<uint8_t>(0x80 + (m_specialModuleType == 1 ? 1 : 0));
}

// The last argument goes to slot 0 and the first three to slots 1 to 3, so the arguments are not
// in array order.
void CHWParamRcvGeneral::SetColorSource(int a, int b, int c, int d) {
    m_colorSource[1] = a;
    m_colorSource[2] = b;
    m_colorSource[3] = c;
    m_colorSource[0] = d;
}

// Packs the four sources into two bits each, slot 0 lowest; a value outside 1 to 3 is packed as 0.
// The ResetIS defaults 2, 1, 0, 3 give 2 + 4 + 0 + 192 = 198, the same value a version 0
// configuration reports whatever its sources are.
uint8_t CHWParamRcvGeneral::GetColorSwap() {
    if (m_paramVersion == 0) return 198;
    auto part = [](int32_t v) { return (v >= 1 && v <= 3) ? static_cast<unsigned>(v) : 0u; };
    return static_cast<uint8_t>(part(m_colorSource[0]) | (part(m_colorSource[1]) << 2) |
                                (part(m_colorSource[2]) << 4) | (part(m_colorSource[3]) << 6));
}
