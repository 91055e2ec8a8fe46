/*
 * Splits a receiving-card configuration into SRcvGeneralData, a block of settings that copies
 * member by member, and CHWParamRcvGeneral, which adds the operations, the chip-library bindings
 * and the cabinet managers. Settings come in through setters, through direct writes to the public
 * members or from a parameter image. The calculation methods derive refresh, scan tables and gamma
 * tables from them, and the image builders turn the state into file, flash and EEPROM records.
 * Many tables live on the heap behind TOwnedArray, whose copy takes the content, so two
 * configurations do not share such a table. The methods work on the same members, so a value
 * derived earlier stays as it was after a direct write until it is calculated again.
 */
#pragma once
// The complete configuration of one receiving-card type: module, driver and
// decoder chips, scan and clocks, gray and refresh, currents, gamma tables,
// routing, void lines, cabinets, register blocks and chip-library images.
//
// Data members are public on purpose: the chip calculators built on a
// configuration read and write several settings directly. Settings known to
// them under other names: the target refresh of the scan-table calculations
// is m_refreshRate, their minimum lit time m_minOE.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ChipCustom.h"
#include "IChipSetting.h"
#include "IModify.h"
#include "IMoudleInfo.h"
#include "IRcvMaxSize.h"
#include "OstrelDeviceExport.h"
#include "RcvParamPacks.h"
#include "RcvParamTypes.h"
#include "ScanTable.h"

// Pointers and references need no more than these declarations. Code that calls into these types
// or deletes them has to include their full headers first.
class CRCVMultiModuleDataManager;
class CMultiOneModuleTypeInfo;
class CShapeModuleManager;
class CChipParamCalculator;

// The EEPROM gamma levels: a leading byte kept as loaded, and six fractions
// of full scale (red, green, blue at two levels).
struct SEepromFloats {
    // Indexing does not reach this byte: index 0 is the first of the six fractions.
    uint8_t lead = 0;
    float value[6] = {0.75f, 0.75f, 0.75f, 0.35f, 0.35f, 0.35f};
    // There is no bounds check. The index runs from 0 to 5, the three colours of the first level
    // and then those of the second, so green at the second level is index 3 + 1 = 4, which starts
    // at 0.35.
    float& operator[](int i) { return value[i]; }
    const float& operator[](int i) const { return value[i]; }
};

// One chip-type table entry: code and display name (64 wide characters).
struct SChipTypeName {
    uint16_t code;
    // A name used as a C string has 63 characters at most, since the terminating zero takes a
    // place. wchar_t has 2 bytes on Windows and usually 4 elsewhere, so the size of an entry
    // depends on the platform: 130 bytes against 260.
    wchar_t name[64];
};

#pragma pack(push, 1)
// Gamma control points of one channel: count, 16 x, 16 y.
struct SGammaCtrlPoints {
    // Points in use, 16 at most. Packing puts this byte directly before the floats, so x starts at
    // byte 1 and y at byte 65, and neither is aligned for float.
    uint8_t count;
    float x[16];
    float y[16];
};
#pragma pack(pop)
// 1 + 16 x 4 + 16 x 4 = 129. With default alignment three padding bytes would follow the count and
// the record would take 132, shifting whatever comes after it in a byte image.
static_assert(sizeof(SGammaCtrlPoints) == 129, "SGammaCtrlPoints layout");

// HDR settings of one video depth.
struct SHdrParam {
    uint32_t peak;
    // The defaults used below grow with the depth: 256 of 4096 levels at 12 bits, 64 of 1024 at 10
    // bits and 16 of 256 at 8 bits, one sixteenth of the range in each case.
    uint16_t shift;
    uint8_t flagA;  // custom shift
    // Goes with peak, so the two have to change together: the defaults pair a peak of 1000 with a
    // 1 here.
    uint8_t flagB;  // at least 1000
    uint8_t flagC;  // compensation
};

// Colour-gain record kept with the chip registers.
struct SColorGain {
    uint32_t mode;
    float gain[3];
};

// Heap array of N elements owned by its holder; assignment copies content.
template <typename T, std::size_t N>
class TOwnedArray {
public:
    // The trailing parentheses value-initialise the elements, so a table of bytes starts as zeros.
    // An element type with its own member defaults gets those instead.
    TOwnedArray() : m_p(new T[N]()) {}
    // Zeroing is left out because memcpy overwrites all N elements at once. It copies raw bytes,
    // so T has to be trivially copyable; a T that owned something would end up with two owners.
    TOwnedArray(const TOwnedArray& o) : m_p(new T[N]) { std::memcpy(m_p, o.m_p, sizeof(T) * N); }
    TOwnedArray& operator=(const TOwnedArray& o) {
        // Reuses the existing storage, so a pointer handed out by get() stays valid and sees the
        // new content. The self test is needed because memcpy must not be given overlapping
        // ranges.
        if (this != &o) std::memcpy(m_p, o.m_p, sizeof(T) * N);
        return *this;
    }
    // Moving exchanges the arrays: both sides keep an array of N.
    TOwnedArray(TOwnedArray&& o) noexcept : m_p(new T[N]) { std::swap(m_p, o.m_p); }
    // Unlike copy assignment, this changes which storage a side holds: a pointer taken from get()
    // before the move now belongs to the other object. The source is not emptied; it receives the
    // old content of this side.
    TOwnedArray& operator=(TOwnedArray&& o) noexcept {
        std::swap(m_p, o.m_p);
        return *this;
    }
    ~TOwnedArray() { delete[] m_p; }
    // Lets a table be passed where a T* is expected. The operator is const yet hands out a
    // writable pointer, so constness of the holder does not protect the elements.
    operator T*() const { return m_p; }
    T* get() const { return m_p; }
    static constexpr std::size_t Size() { return N; }
    // Use this rather than sizeof on the object, which measures the holder and not the table. It
    // equals Size() for one-byte elements; the pixel sequence has 16384 elements but 16384 x
    // sizeof(SPixelSequence) bytes.
    static constexpr std::size_t Bytes() { return sizeof(T) * N; }
    // Writes zero bytes without running constructors, so for an element type with non-zero member
    // defaults the result differs from a freshly built array.
    void Clear() { std::memset(static_cast<void*>(m_p), 0, sizeof(T) * N); }

private:
    T* m_p;
};

// Heap object owned by its holder; assignment copies the object.
template <typename T>
class TOwnedObject {
public:
    TOwnedObject() : m_p(new T()) {}
    // Goes through T's own copy constructor, so T decides how its members are copied. Declaring
    // this suppresses the implicit move constructor: building a holder from a temporary copies the
    // object too.
    TOwnedObject(const TOwnedObject& o) : m_p(new T(*o.m_p)) {}
    TOwnedObject& operator=(const TOwnedObject& o) {
        if (this != &o) *m_p = *o.m_p;
        return *this;
    }
    // Moving exchanges the objects: both sides keep one.
    TOwnedObject& operator=(TOwnedObject&& o) noexcept {
        // Swapping keeps the rule that m_p is not null. Copying relies on it, since it
        // dereferences the pointers of both sides without a check.
        std::swap(m_p, o.m_p);
        return *this;
    }
    ~TOwnedObject() { delete m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    T* get() const { return m_p; }

private:
    T* m_p;
};

// The settings of a configuration that copy member by member (owned tables
// by content). Library bindings and cabinet managers are kept by the
// configuration itself.
struct SRcvGeneralData {
    // Entries of the chip-type table, so its valid indexes are 0 to 244.
    static constexpr int kChipTypeCount = 245;
    // The pixel-sequence table below writes the same 16384 as a literal, so the two have to change
    // together. The equal number in kMaxScanLinePositions is a separate limit.
    static constexpr int kPixelSequenceCount = 16384;
    // Positions of one scan line, real and void, that a card can hold.
    static constexpr int kMaxScanLinePositions = 16384;
    // The three gamma sizes come to 9 bytes per input level: 256 x 9 = 2304, 1024 x 9 = 9216 and
    // 4096 x 9 = 36864. The owned tables further down repeat these numbers as literals, so a
    // change here has to be made there as well.
    static constexpr int kGamma8Size = 2304;
    static constexpr int kGamma10Size = 9216;
    static constexpr int kGamma12Size = 36864;
    static constexpr int kVoidLineSize = 4096;
    static constexpr int kChipLibBufSize = 16384;
    // One byte per receiver: a cabinet of 10 x 10 fills it, while 12 x 10 would need 120 and has
    // 100 of them kept.
    static constexpr int kRcvsInCabinetPosSize = 100;  // what the image keeps

    // Ownership, flags and identity.
    IModify* m_pModify = nullptr;
    // A raw pointer, like m_pModify. The constructor lets both be left out, so code that goes
    // through either has to allow for null. A memberwise copy of the settings copies the address,
    // not the object behind it.
    IRcvMaxSize* m_pRcvMaxSize = nullptr;
    bool m_bModified = false;
    uint32_t m_needSendParam = 0;
    uint16_t m_paramVersion = 2;
    uint8_t m_headReserved[14] = {};
    uint8_t m_moduleHeadCopy[8] = {};
    uint16_t m_chipType = 0;
    uint16_t m_chipTypeEx = 0;
    uint8_t m_serialType = 0;
    uint8_t m_decodingChip = 0;
    uint8_t m_decodingChipOption = 0;
    uint8_t m_decodingChipOption2 = 0;
    bool m_bIsICND2019 = false;
    bool m_bIsVOD5958 = false;
    uint16_t m_scanGroupFlag = 1;
    bool m_bDecoder7258 = false;
    bool m_decoderSel[16] = {};
    uint16_t m_wDecoderMode = 0;  // 138-type decoder mode word, 0 = none
    uint8_t m_rgbSelValue = 0;
    SForHwTest m_forHwTest{};
    bool m_bShowWhenSendCmd = false;
    bool m_bShowRcvLights = true;

    // Module, card geometry and routing.
    uint16_t m_moduleWidth = 32;
    uint16_t m_moduleHeight = 32;
    uint16_t m_voidPointCount = 0;
    uint16_t m_moduleVoidCount = 0;
    uint16_t m_moduleSideFlags = 0;
    uint16_t m_groupWidth = 16;
    uint16_t m_groupHeight = 16;
    uint32_t m_lineDir = 0;
    uint32_t m_hubType = 0;
    uint16_t m_maxWidth = 64;
    uint16_t m_maxHeight = 64;
    // Starts equal to m_maxHeight. The pair is kept apart because void lines take up positions
    // without lighting real ones, so the two sizes must not be exchanged in a calculation.
    uint16_t m_maxHeightWithVoid = 64;
    uint16_t m_maxWidthWithVoid = 64;
    // Column c is byte 2048 + c, so column 10 is byte 2058. A row index of 2048 or more would land
    // in the columns.
    TOwnedArray<uint8_t, 4096> m_pVoidLineData;  // rows 0-2047, columns 2048-4095
    bool m_bCustomVoidLine = false;
    uint8_t m_startVoidLine = 0;
    uint8_t m_voidLine = 0;
    uint8_t m_voidLineSpacing = 0;
    uint8_t m_voidLineFlag = 0;
    TOwnedArray<SPixelSequence, 16384> m_pixelSequence;
    bool m_bCustomModulePos = false;
    // Entries of m_customModulePos in use. The array has room for 64, so a larger count would lead
    // a loop beyond it.
    uint32_t m_customModulePosCount = 0;
    SModulePos m_customModulePos[64] = {};
    uint8_t m_splitFlags = 0;
    uint8_t m_outputMode = 0;
    uint8_t m_outputFlags = 0;
    // Two parts in one array of 224 bytes; the second, of 96 bytes, starts at index 128.
    uint8_t m_dataSwap[128 + 96] = {};
    uint16_t m_dataSwapWord = 0;
    bool m_bSpecialModule = false;
    uint32_t m_specialModuleType = 0;
    uint32_t m_cabinetKind = 0;
    uint8_t m_cabinetRotation = 0;
    uint32_t m_cabinetA = 1;
    uint32_t m_cabinetB = 1;
    uint16_t m_shapeTailA = 0;
    uint16_t m_shapeTailB = 0;
    uint8_t m_shapeTailC = 0;
    bool m_bRcvsInCabinet = false;
    uint8_t m_rcvsInCabinetIndex = 0;
    // Columns and rows have 8 bits each, so their product can reach 255 x 255 = 65025, far more
    // than m_rcvsInCabinetPos holds. A walk over the positions has to stop at the array size as
    // well as at the product.
    uint8_t m_rcvsInCabinetCols = 0;
    uint8_t m_rcvsInCabinetRows = 0;
    std::string m_rcvsInCabinetFile;
    std::string m_rcvsInCabinetKey;
    uint8_t m_rcvsInCabinetPos[kRcvsInCabinetPosSize] = {};
    float m_rcvsInCabinetRect[4] = {};

    // Scan, clocks, gray and refresh.
    uint8_t m_scanMode = 32;
    uint8_t m_scanMethod = 2;
    uint8_t m_scanFlags = 0;
    uint8_t m_scanFlags2 = 0;
    SScanTable m_customScanTable{};
    // The table is held by value and exists in both cases, so this flag, not the table, tells
    // whether a custom one is set.
    bool m_bCustomScanTable = false;
    uint32_t m_voidPointMode = 0;
    uint32_t m_voidPointParam[2] = {7, 1};
    // Four points share a byte: 4096 x 4 = 16384, which is kMaxScanLinePositions. Changing that
    // limit means resizing this map too.
    TOwnedArray<uint8_t, 4096> m_voidPointMap;  // 2 bits per point
    uint8_t m_scanRegTable[32] = {};
    // Entries of m_scanRegTable in use. The default already takes the full 32, so the count cannot
    // grow without a longer table.
    uint8_t m_scanRegCount = 32;
    bool m_bTempData = false;
    uint16_t m_tempCardScanLen = 0;
    uint16_t m_tempSegmentScanLen = 0;
    uint8_t m_tempModuleCount = 0;
    uint8_t m_tempModulesPerSegment = 0;
    uint16_t m_tempVoidPointCount = 0;
    uint16_t m_tempOneScanLen = 0;
    uint16_t m_tempScanMode = 0;
    uint16_t m_tempSerialClockHalf = 0;
    uint16_t m_serialClock = 8;
    uint16_t m_serialClockHalf = 0;
    uint16_t m_serialClockCopy = 0;
    uint8_t m_grayLevel = 12;
    uint16_t m_lightInc = 1;
    // At 8 ns a period, 125 means 1 microsecond, and the 16 bits reach about 524 microseconds.
    uint16_t m_extraBlank = 0;  // close time per segment and line, 8 ns periods
    uint8_t m_gclock = 20;
    uint8_t m_refreshParam = 50;
    // Stored one lower than the count: 15 stands for 16 segments and 0 for a single one. Code that
    // multiplies by the number of segments has to add the one back.
    uint8_t m_refreshMultiple = 15;        // scan-table segments minus one
    uint8_t m_refreshMultipleNormal = 15;  // the same with the normal scan method
    float m_frameRateScale = 1.0f;
    float m_frameRate = 60.0f;
    float m_refreshRate = 60.0f;
    float m_minOE = 40.0f;
    uint32_t m_scanStyle = 0;
    // As masks the two bits are 0x10 and 0x20, so a word of 0x30 has both on. Change one with a
    // mask, since the rest of the word shares the field.
    uint32_t m_highRefreshStyle = 0;  // scan flag word: bit 4 more-bright, bit 5 old style
    bool m_bHighRefresh = false;
    int32_t m_curGray = 0;
    bool m_bNormalScanMethod = false;  // gray extension on chips of the normal scan method
    bool m_bIncreaseRefresh = false;
    uint8_t m_inputFrameRateIndex = 0;
    bool m_bAdjustFrameRate = false;
    uint8_t m_lockRefresh = 0;
    uint8_t m_autoDataResetTime = 0;
    float m_scanScaleRatio = 0.0f;
    uint8_t m_shiftTime = 20;
    uint16_t m_closeTimeEnable4051 = 25;
    uint16_t m_closeTimeSwitch = 125;
    uint16_t m_closeTimeDisable4051 = 125;
    uint16_t m_closeTimeEnd = 62;
    uint8_t m_gclkRatioMode = 0;
    uint8_t m_independentPhase = 0;
    bool m_bGclkRatio = false;
    uint16_t m_gclkRatioA = 0;
    uint16_t m_gclkRatioB = 0;
    // The 16 values fill the 8 bytes exactly, and a value runs from 0 to 15. Writing one has to
    // leave the other four bits of its byte as they are.
    uint8_t m_grayCompensation[8] = {};  // 16 values of 4 bits, two per byte

    // Currents.
    uint8_t m_redCurrent = 43;
    uint8_t m_greenCurrent = 43;
    uint8_t m_blueCurrent = 43;
    uint8_t m_virtualRedCurrent = 43;
    uint8_t m_sumChipCurrent = 0;
    uint8_t m_adjustBaseDAC = 100;
    uint8_t m_adjustPercentDAC = 0;

    // Colour.
    int32_t m_colorSource[4] = {2, 1, 0, 3};

    // Gamma.
    float m_gamma = 2.8f;
    // Shares of a whole: 0.25 + 0.25 + 0.5 = 1. Changing one without adjusting another changes the
    // total.
    float m_closeTimeSplit[3] = {0.25f, 0.25f, 0.5f};
    // Three families follow, normal, HDR and HLG. Each has an 8-bit, a 10-bit and a 12-bit table,
    // and beside each table an Edit twin of equal size. Together they take 2 x 3 x (2304 + 9216 +
    // 36864) = 290304 bytes, which a copy of the configuration copies in full.
    TOwnedArray<uint8_t, 2304> m_pGamma8;
    TOwnedArray<uint8_t, 2304> m_pGamma8Edit;
    TOwnedArray<uint8_t, 9216> m_pGamma10;
    TOwnedArray<uint8_t, 9216> m_pGamma10Edit;
    TOwnedArray<uint8_t, 36864> m_pGamma12;
    TOwnedArray<uint8_t, 36864> m_pGamma12Edit;
    TOwnedArray<uint8_t, 2304> m_pHdr8;
    TOwnedArray<uint8_t, 2304> m_pHdr8Edit;
    TOwnedArray<uint8_t, 9216> m_pHdr10;
    TOwnedArray<uint8_t, 9216> m_pHdr10Edit;
    TOwnedArray<uint8_t, 36864> m_pHdr12;
    TOwnedArray<uint8_t, 36864> m_pHdr12Edit;
    TOwnedArray<uint8_t, 2304> m_pHlg8;
    TOwnedArray<uint8_t, 2304> m_pHlg8Edit;
    TOwnedArray<uint8_t, 9216> m_pHlg10;
    TOwnedArray<uint8_t, 9216> m_pHlg10Edit;
    TOwnedArray<uint8_t, 36864> m_pHlg12;
    TOwnedArray<uint8_t, 36864> m_pHlg12Edit;
    bool m_bParamOverLoad = false;
    uint8_t m_videoDepthCode = 0;
    // These flags follow the tables: a pair for each depth in each of the three families. They are
    // settings of their own, so bytes written straight into an Edit table leave its flag
    // unchanged, and the flag has to be set separately.
    bool m_bUseEdited12 = false, m_bSeparate12 = false;
    bool m_bUseEdited10 = false, m_bSeparate10 = false;
    bool m_bUseEdited8 = false, m_bSeparate8 = false;
    bool m_bHdrEdited12 = false, m_bHdrSeparate12 = false;
    bool m_bHdrEdited10 = false, m_bHdrSeparate10 = false;
    bool m_bHdrEdited8 = false, m_bHdrSeparate8 = false;
    bool m_bHlgEdited12 = false, m_bHlgSeparate12 = false;
    bool m_bHlgEdited10 = false, m_bHlgSeparate10 = false;
    bool m_bHlgEdited8 = false, m_bHlgSeparate8 = false;
    // Four channels, indexed 0 to 3. Control points are kept for 8 and 10 bits; there is no 12-bit
    // set.
    SGammaCtrlPoints m_gammaCtrlPt8[4] = {};
    SGammaCtrlPoints m_gammaCtrlPt10[4] = {};
    uint32_t m_gammaWeight = 1;
    uint32_t m_icn2053BrightLevel = 100;
    // Not a boolean despite its prefix. With the low two bits as the field, 2 means on, so a test
    // for non-zero would take 1 for on as well. Mask with 3 and compare with 2.
    uint8_t m_bGammaCalibration = 0;  // bits 0-1: 2 = gamma calibration on
    uint8_t m_screenShake = 0;
    uint8_t m_gammaCalcMethod = 0;
    uint8_t m_gammaCurveType = 0;      // normal curve type (0 linear toe, 1-2 power, 3 HLG)
    uint8_t m_gammaCurveTypeHigh = 0;  // curve type for high-depth sources
    uint8_t m_bCustomMaxGamma = 0;     // the three maxima below are the user's
    bool m_bUsePS = false;
    int32_t m_showDefaultMaxGamma[3] = {};
    int32_t m_showDefaultStartGamma[3] = {};
    uint8_t m_toneMapping = 0;
    SHdrParam m_hdrParam12{1000, 256, 0, 1, 0};
    SHdrParam m_hdrParam10{1000, 64, 0, 1, 0};
    SHdrParam m_hdrParam8{1000, 16, 0, 1, 0};
    uint8_t m_hdrByte = 0;
    uint8_t m_hdrSwitch = 0;
    uint8_t m_switchStatus = 0;
    uint16_t m_hx8864GammaReserve = 0;

    // Chip registers and chip libraries.
    SChipCustom m_chipCustom{};
    SChipCustomEX m_chipCustomEx{};
    SChipCustomPlus m_chipCustomPlus{};
    SChipControl m_chipControl{};
    SChipGrobalConfig m_chipGlobalConfig{};
    SChipCustom5th m_chipCustom5th{};
    uint8_t m_cabinetInfoBlock[36] = {};
    // Held on the heap by content: a copied configuration gets register data of its own, and a
    // change in one does not show in the other.
    TOwnedObject<CXM11202GRegData> m_xm11202gRegData;
    SLS9736CustomEx m_ls9736CustomEx{};
    TOwnedObject<SLS9736Custom> m_pDecodeParam;
    uint8_t m_chipFlag2 = 0;  // the custom data-remapping table (m_pChipBlock) is in use
    TOwnedArray<uint8_t, 4106> m_pChipBlock;  // custom data-remapping table: u8 and 4104 bytes
    TOwnedObject<SColorGain> m_pColorGain;
    uint32_t m_sc6660Param = 3;
    uint8_t m_sc6660Flag = 1;
    TOwnedArray<uint8_t, 16384> m_pChipLibBuf;
    // The multi-chip flag of the configuration, which TakeSC6618MultiJianMode sets from the
    // library's Jian mode. It copies with the settings, while the library binding itself does not.
    uint8_t m_sc6618MultiFlag = 0;
    uint32_t m_sc6618MultiId = 0;
    bool m_bChipLibFresh = true;
    // The last gamma table computed is the standard one standing in for a
    // chip algorithm that gave none (its library absent or no counts).
    bool m_bGammaFallback = false;
    // 3 x 1024 values at two bytes each make 6144. DataConversion fills this table and
    // m_pGammaCaliDelta, so the two belong to the same calibration and should be replaced
    // together.
    TOwnedArray<uint8_t, 6144> m_pGammaCaliGray;
    TOwnedArray<uint8_t, 6144> m_pGammaCaliDelta;
    uint8_t m_remapHead[8] = {};
    TOwnedArray<uint8_t, 2576> m_pRemapBlock;  // real-time parameter block
    TOwnedArray<uint8_t, 3> m_pRemapTail;

    // Carried members.
    uint8_t m_basicFlags0 = 0;
    bool m_basicSwitch1 = false, m_basicSwitch5 = false, m_basicSwitch7 = false;
    bool m_basicSwitch10 = false, m_basicSwitch11 = false, m_basicSwitch14 = false;
    bool m_basicSwitch15 = false, m_basicSwitch16 = false, m_basicSwitch22 = false;
    uint8_t m_basicSwitch19 = 1;
    bool m_bCalibrationEnabled[2] = {};
    // These bytes start at 255, and m_basicSwitch19, m_basicByteD and m_basicValueC start at 1, so
    // filling the group with zeros does not bring back the defaults.
    uint8_t m_basicByteA = 255, m_basicByteB = 255, m_basicByteC = 255;
    uint8_t m_basicByteD = 1, m_basicByteE = 0;
    uint8_t m_basicByteF = 0, m_basicByteG = 0, m_basicByteH = 0;
    uint32_t m_basicValueA = 0, m_basicValueB = 0, m_basicValueC = 1;
    uint16_t m_basicWord1 = 0, m_basicWord2 = 0;
    uint8_t m_imageByte1 = 0, m_imageByte2 = 0, m_imageByte3 = 0;
    uint8_t m_imageByte4 = 0, m_imageByte5 = 0, m_imageByte6 = 1;
    uint8_t m_eepromByte = 0, m_eepromFlag = 0;
    uint32_t m_eepromParamA[4] = {128, 128, 128, 128};
    uint32_t m_eepromParamB[4] = {65535, 0, 0, 65535};
    uint32_t m_eepromParamC[4] = {0, 0, 65535, 0};
    uint32_t m_eepromWord = 0;
    uint32_t m_eepromWord2 = 0;
    uint16_t m_eepromHalf = 50;
    uint8_t m_eepromByteA = 31, m_eepromByteB = 0;
    uint16_t m_eepromWordB = 0;
    uint8_t m_eepromByteC = 0, m_eepromByteD = 0;
    float m_eepromBlockA[3] = {};
    // Six zeros and then three bytes of 0xFF; m_eepromBlockC has the same shape with 0x80. The
    // list is written out in full because a shorter one would leave the last bytes at zero.
    uint8_t m_eepromBlockB[9] = {0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF};
    uint8_t m_eepromBlockC[9] = {0, 0, 0, 0, 0, 0, 0x80, 0x80, 0x80};
    SEepromFloats m_eepromFloats;
};

// The settings are a public base, and a plain write to one of them runs no code: it neither sets
// the modified flag nor marks anything for sending. Code that writes members itself has to call
// SetModified and SetNeedSendParam where the change should count. With several bases, a pointer to
// one of the interfaces can differ in address from the object, so conversions must go through C++
// casts and not through void*.
class OSTRELDEVICE_EXPORT CHWParamRcvGeneral : public IModify,
                                               public IMoudleInfo,
                                               public IChipSetting,
                                               public SRcvGeneralData {
public:
    // Both arguments are optional, which makes this the default constructor too. It is not
    // explicit, so an IModify pointer converts to a temporary configuration, tables included,
    // where a const reference to a configuration is expected.
    CHWParamRcvGeneral(IModify* owner = nullptr, IRcvMaxSize* maxSize = nullptr);
    // Written out because the class holds raw pointers to managers and chip libraries, and a
    // memberwise copy would leave two objects pointing at the same ones. A pointer member added to
    // the class has to be dealt with here and in the assignment.
    CHWParamRcvGeneral(const CHWParamRcvGeneral& other);
    // With copying declared and no move, std::move on a configuration still copies it, tables and
    // all.
    CHWParamRcvGeneral& operator=(const CHWParamRcvGeneral& other);
    ~CHWParamRcvGeneral() override;

    // IModify
    bool IsModified() override;
    void SetModified(bool modified) override;

    // The class's own virtual operations, in their fixed order.
    virtual void SetNeedSendParam(unsigned mask, bool set) override;
    // Callers compiled against this header find a virtual function by its position. Inserting,
    // removing or reordering one here means that the users of the class have to be rebuilt.
    virtual uint16_t GetMoudleWidth() override;
    virtual uint16_t GetMoudleHeight() override;
    virtual uint32_t GetMoudleLineDir() override;
    virtual int GetSplitSegment() override;
    virtual uint16_t GetChipTypeEx() override;
    virtual uint16_t GetChipType() override;
    virtual void FromChipSetModified() override;
    virtual void FromChipSetNeedSendParam(unsigned mask, bool set) override;
    virtual bool FromChipSetSckFrequency(uint16_t code) override;
    virtual uint8_t FromChipGetScanMode() override;
    virtual uint16_t GetRcvCardScanLen() override;
    virtual void SetGrayLevel(uint8_t gray) override;
    virtual int CalRefreshFreqForAccurate(float* efficiency) override;
    virtual void SetCurGray(int gray) override;
    virtual int GetCurGray() override;
    virtual void SetGClock(uint8_t gclock) override;
    virtual bool IsShowWhenSendCmd() override;
    virtual void SetIsShowWhenSendCmd(bool show) override;
    virtual bool IsShowRcvLights();
    virtual void SetIsShowRcvLights(bool show);
    virtual uint8_t GetStartVoidLine();
    virtual void SetStartVoidLine(uint8_t v);
    virtual uint8_t GetVoidLine();
    virtual void SetVoidLine(uint8_t v);
    virtual uint8_t GetVoidLineSpacing();
    virtual void SetVoidLineSpacing(uint8_t v);
    virtual uint8_t GetVoidLineFlag();
    virtual void SetVoidLineFlag(uint8_t v);
    virtual uint16_t FromChipGetSckFrequency() override;
    // Returns a copy of the block, so changing the result changes nothing here until it goes back
    // through the matching setter. Get the block, change its fields and set it again; the other
    // register blocks below follow the same pattern.
    virtual SChipCustom GetChipCustom() override;
    virtual void SetChipCustom(const SChipCustom& custom) override;
    virtual SChipCustomEX GetChipCustomEX() override;
    virtual void SetChipCustomEX(const SChipCustomEX& custom) override;
    virtual SChipCustomPlus GetChipCustomPlus() override;
    virtual void SetChipCustomPlus(const SChipCustomPlus& custom) override;
    virtual CXM11202GRegData GetXM11202GRegData() override;
    virtual void SetXM11202GRegData(const CXM11202GRegData& data) override;
    virtual SChipGrobalConfig GetChipGrobalConfig() override;
    virtual void SetChipGrobalConfig(const SChipGrobalConfig& config) override;
    virtual SChipCustom5th GetChipCustom5th() override;
    virtual void SetChipCustom5th(const SChipCustom5th& custom) override;
    virtual SChipControl GetChipControl() override;
    virtual void SetChipControl(const SChipControl& control) override;
    virtual void ResetChipControl() override;
    virtual uint8_t GetMaxCurrent() override;
    virtual uint8_t GetMinCurrent() override;
    virtual uint8_t GetDefaultCurrent() override;
    virtual uint8_t GetRedCurrent() override;
    virtual uint8_t GetGreenCurrent() override;
    virtual uint8_t GetBlueCurrent() override;
    virtual uint8_t GetVirtualRedCurrent() override;
    virtual float GetRedCurrentByPercent() override;
    virtual float GetGreenCurrentByPercent() override;
    virtual float GetBlueCurrentByPercent() override;
    // Takes the 8-bit code and returns a result word. The percent form further down returns
    // nothing, so a caller that needs the result has to use this one.
    virtual uint32_t SetRedCurrent(uint8_t code) override;
    virtual uint32_t SetGreenCurrent(uint8_t code) override;
    virtual uint32_t SetBlueCurrent(uint8_t code) override;
    virtual void SetRedCurrentByPercent(float percent) override;
    virtual void SetGreenCurrentByPercent(float percent) override;
    virtual void SetBlueCurrentByPercent(float percent) override;
    virtual void SetVirtualRedCurrent(uint8_t code) override;
    virtual uint8_t SetDefaultCurrent() override;
    // The opposite direction to GetPercentByCurrent, with the result written through code. A
    // percentage squeezed into 8 bits loses detail, so converting there and back need not give the
    // number put in.
    virtual void GetCurrentByPercent(float percent, uint8_t* code);
    virtual void GetCurrentPercent(float* red, float* green, float* blue);
    virtual void SetCurrentByPercent(float red, float green, float blue);
    virtual uint8_t GetSumChipCurrent() override;
    virtual void SetSumChipCurrent(uint8_t value) override;
    virtual uint8_t GetLockRefresh() override;
    virtual void SetLockRefresh(uint8_t value) override;
    virtual void SetAdjustFrameRate(bool adjust);
    virtual bool GetIsAdjustFrameRate();
    virtual uint8_t GetAutoDataResetTime() override;
    virtual void SetAutoDataResetTime(uint8_t value) override;
    virtual uint16_t GetCloseTimeEnable4051() override;
    virtual void SetCloseTimeEnable4051(uint16_t t) override;
    virtual uint16_t GetCloseTimeSwitch() override;
    virtual void SetCloseTimeSwitch(uint16_t t) override;
    virtual uint16_t GetCloseTimeDisable4051() override;
    virtual void SetCloseTimeDisable4051(uint16_t t) override;
    virtual uint16_t GetCloseTimeEnd() override;
    virtual void SetCloseTimeEnd(uint16_t t) override;
    virtual uint16_t GetRcvtCloseTime() override;
    virtual uint16_t GetRcvtCloseTimeBySpecialMethod(uint16_t closeTime);
    virtual int GetDclkNumberLeft() override;
    virtual int GetBlankTime() override;
    virtual uint32_t GetHX6158BKTime();
    virtual void SetIsIncreaseRefresh(bool increase) override;
    virtual bool GetIsIncreaseRefresh() override;
    virtual bool IsHasColorExchange() override;
    virtual void SetInPutFrameRateIndex(uint8_t index) override;
    virtual uint8_t GetInPutFrameRateIndex() override;
    virtual uint8_t GetAdjustBaseDACParam() override;
    virtual void SetAdjustBaseDACParam(uint8_t value) override;
    virtual uint8_t GetAdjustPercentDACParam() override;
    virtual void SetAdjustPercentDACParam(uint8_t value) override;
    virtual CSC6660Lib* GetSC6660Lib() override;
    virtual void GenSC6660ParamToBuf() override;
    virtual CSC6618Lib* GetSC6618Lib() override;
    virtual void GenSC6618ParamToBuf() override;
    virtual CSC6618MultiLib* GetSC6618MultiLib() override;
    virtual void GenSC6618MultiParamToBuf() override;
    virtual CAXS6018Lib* GetAXS6018Lib() override;
    virtual void GetAXS6018Param(structParamAxs6018* param) override;
    virtual int GetICN2053BrightLevel() override;
    virtual void SetICN2053BrightLevel(int level) override;
    virtual uint16_t GetIHX8864GammaReserve() override;
    virtual void SetIHX8864GammaReserve(uint16_t value) override;
    virtual uint8_t GetShiftTime() override;
    virtual void SetShiftTime(uint8_t value) override;
    virtual std::wstring GetChipTypeName() override;
    virtual bool IsHasSL9739() override;
    virtual uint8_t GetRgbSelValue() override;
    virtual void SetRgbSelValue(uint8_t value) override;
    virtual int GetChipRegisterType() override;
    virtual void HR_SetMinOE(float minOE) override;
    virtual uint8_t GetVideoSoureBit() override;
    virtual void FromChipCalGamaTable() override;
    virtual bool IsUseModifiedGamma8bit() override;
    virtual void SetUseModifiedGamma8bit(bool use) override;
    virtual void SetUseSeparateGamma8bit(bool separate) override;
    virtual bool IsUseModifiedGamma10bit() override;
    virtual void SetUseModifiedGamma10bit(bool use) override;
    virtual void SetUseSeparateGamma10bit(bool separate) override;
    virtual bool IsUseModifiedGamma12bit() override;
    virtual void SetUseModifiedGamma12bit(bool use);
    virtual void SetUseSeparateGamma12bit(bool separate);
    virtual void SetForHwTest(const SForHwTest& test) override;
    virtual SForHwTest GetForHwTest() override;
    virtual void CalScanTable() override;
    virtual float HR_GetMaxMinOEFromSegmentAndRefresh() override;
    virtual void ResetSwapData() override;
    virtual float GetScanScaleRatio() override;
    virtual void SetScanScaleRatio(float ratio) override;
    virtual void GetMBI5264ScrambleAndGclk(int& scramble, int& gclk) override;
    virtual bool IsShowTimeEnoughToDisplay() override;
    virtual void GetMBI5754ScrambleAndGclk(int& scramble, int& gclk);
    virtual bool IsShowTimeEnoughToDisplayMBI5754() override;
    virtual void ResetDecodingChipPara();

    // ---- construction helpers ------------------------------------------
    void Reset();
    void ResetIS();
    void ResetSeqAndGama();

    // ---- chip-type table (process-wide) --------------------------------
    static int GetChipTypeCount();
    // The argument is a position in the table, not a chip code: 244 is the last entry, 245 gives
    // null, and the result has to be tested before use. Without an argument, the same name calls
    // the virtual getter for this configuration's own code.
    static SChipTypeName* GetChipType(int index);  // null outside 0..244
    static int FindClipType(int code);
    static int FindChipName(const wchar_t* name);
    // Static, and the table belongs to the process, so a new name shows for every configuration
    // and not for one object.
    static void InitChipName(int index, const wchar_t* name);
    static std::string ws2s(const std::wstring& text);

    uint32_t GetShowChipTypeName(char* dst, int len);
    uint32_t GetShowDecodingTypeName(char* dst, int len);
    std::string GetSupportChipNames(const uint8_t* codes, int count);
    std::string GetDecodingTypeName();
    uint16_t GetChipNumber();

    // Stores the code and nothing else. Registers, currents and tables chosen for the previous
    // chip stay as they are, and so do the modified flag and the send word, so whatever depends on
    // the chip has to be reset or recalculated separately.
    void SetChipType(uint16_t code) { m_chipType = code; }
    void SetChipTypeEx(uint16_t code) { m_chipTypeEx = code; }
    uint8_t SetSerialType(int type);
    uint8_t GetSerialType();

    // ---- family forwarders (ask a classifier built on this object) -----
    bool IsCNS7153Type();
    bool IsNormalChipInclueSerail();
    bool IsSerialChipEx();
    int GetISSpecialParamSetType();
    bool IsFM6128Series();
    bool IsMultiRegisterChip();
    bool IsMultiRegisterDecodingChip();
    bool IsLampChip();
    bool IsShixinReducedChip();
    bool IsFixationSerialFrequency();
    bool Is1812_1804Type();
    bool IsUCSChipSerail();
    bool IsNormalChip();
    bool IsNormalChipSerail();
    bool IsSCL8060Chip();
    bool IsSupportColorChange();
    bool IsSupportNewColorExchange();
    bool IsMBI5254Series();
    bool IsMBI5264Series();
    bool IsMBI5754SeriesDLLMode();
    bool IsTM2908Series();
    bool IsFM6356Series();
    bool IsFM6363Series();
    bool IsLS9935Type();
    bool IsICN2053Series();
    bool IsLS9917Series();
    bool IsDP3263Series();
    bool IsD8027Series();
    bool IsGW6808Series();
    bool IsICN2055Series();
    bool IsICN2076Series();
    bool IsDP5525Series();
    bool IsHX8864Series();
    bool IsSM16389Series();
    bool IsSM16388Series();
    bool IsLS9929Series();
    bool IsLS9961Type();
    bool IsICND2112Type();
    bool IsICN2200Series();
    bool IsFM6565Series();
    bool IsShowChipParamButton();
    bool IsNeedMovePopupDlg(int dialog);
    bool IsDM413Series();
    bool IsHBS1910Series();
    bool IsLS9929Type();
    bool IsLS9960Type();
    bool IsMBI5125Series();
    bool IsSM16813PSeries();
    bool IsTLC5971Series();
    bool IsMBI5353BSeries();
    bool IsSM16188PSeries();
    bool IsSUM2028Series();
    bool IsMY9748Series();
    bool IsMY9758Series();
    bool IsMBI5253Series();
    bool IsSCL8080Series();
    bool IsSUM2033Series();
    bool IsSUM2131Series();
    bool IsSM16259Series();
    // Takes the chip type as an argument, unlike most of its neighbours, so it can be asked about
    // a chip other than the configured one. GetChipBaseType works the same way.
    bool IsSuppotNotFullColor(int chipType);
    int GetChipTypeExPosition(int chipTypeEx, int& position);
    bool IsSM16159Series();
    bool IsTLC6983Series();
    bool IsSM16803Series();
    bool IsICND2163Type();
    bool IsNeedDestroyWndWhenUpdate();
    int GetChipBaseType(int chipType);
    bool IsMBI5850Series();
    bool IsCFD555ASeries();
    bool IsNeedDropGrayWhenCalGammaTable();
    int GetChipDataSendType();
    bool IsUseSelfGCK();
    int GetElseLuminanceLevelDec();
    // Further forwarders the calculators use.
    bool IsPWMChip();
    bool IsSupportNormalScanMethod();
    bool IsDoubleBufScan();
    bool IsMBI5124Scan();
    bool IsSC6660SeriesChip();
    bool IsSC6618SeriesChip();
    bool IsSC6618MultiChip();
    bool IsAXS6018Series();
    bool IsXM11202GSeries();
    bool IsHighRefreshValid();
    int GetGrayLevelCalType();
    int GetChipChannals();
    int GetChipMaxScanMode();
    bool IsSoftSyncPWMChip();
    bool IsSpecialNotPWMType();
    bool IsHasGCLKRatioSetting();
    bool IsNeed16BitGrayWhenSend();
    bool IsLampDclkSeries();
    int GetChipSerialType();
    bool IsNeedExChangeReg2();
    bool IsNeedExChangeReg3();
    int GetDoubleBufRegCount();
    int GetIndexFromSeperateGrid(int bits, int value, int colour, int mode);
    int GetOneRefreshTimeNormalScanNoBlank(double& period, double& unlit);
    int GetPWMMaxChipCount(float freq);
    int GetMaxScan(int a, int b);

    // ---- row decoder ----------------------------------------------------
    void SetIsSM5266Enabled(bool on);
    void SetIsICN2013Enabled(bool on, int type, int mode);
    void SetIsICN2018Enabled(bool on, bool b, int type);
    void SetIsICND2019Enabled(bool on, bool b, int type);
    void SetIsVOD5958Enabled(bool on, bool b, int type);
    void SetIsSL9739Enabled(bool on, bool direct, int type);
    void SetIsSL9739EnabledEx(bool on, uint8_t v);
    void SetIsSM5366Enabled(bool on, bool b, uint8_t a, uint8_t c);
    // The data pointer comes without a length, so the caller has to provide as many bytes as the
    // setter of that chip reads. The same goes for SetIsFM7261Enabled and SetIsSL9736Enabled.
    void SetIsSL9737Enabled(bool on, uint8_t* data);
    void SetIsFM7261Enabled(bool on, uint8_t* data);
    void SetIsHX6158HEnabled(bool on, bool b, uint8_t type);
    void SetIsMBI5981Enabled(bool on, uint8_t type);
    void SetIsDP32019Enabled(bool on, uint8_t a, uint8_t b);
    void SetIsDP32020Enabled(bool on, uint8_t a, uint8_t b);
    void SetIsSM5368Enabled(bool on, uint8_t a);
    void SetIsD7266Enabled(bool on, uint8_t a);
    void SetIsTC7239Enabled(bool on);
    void SetIsSL9736Enabled(bool on, uint8_t* data);
    void SetIsSL9735Enabled(bool on);
    void SetIsGM5018Enabled(bool on);
    void SetIsTC6960Enabled(bool on, uint8_t type, uint8_t a, uint8_t b);
    void SetIsMBI5988Enabled(bool on, uint8_t a);

    // The query for the SL9739 is not in this group: IsHasSL9739 is declared among the virtual
    // operations, because an interface asks for it.
    bool IsHasSM5266();
    bool IsHasICN2013();
    bool IsHasICN2018();
    bool IsHasICND2019();
    bool IsHasVOD5958();
    bool IsHasSM5366();
    bool IsHasSL9737();
    bool IsHasFM7261();
    bool IsHasHX6158H();
    bool IsHasMBI5981();
    bool IsHasDP32019();
    bool IsHasDP32020();
    bool IsHasSM5368();
    bool IsHasD7266();
    bool IsHasTC7239();
    bool IsHasSL9736();
    bool IsHasSL9735();
    bool IsHasGM5018();
    bool IsHasTC6960();
    bool IsHasMBI5988();
    bool IsNotHasOtherDecodingChip();
    bool IsLS973xSerialDecodingChip();

    // ---- customer variant and capabilities ------------------------------
    bool IsSupport1FrameDelay();
    bool IsSupport10bitVideo();
    bool IsSupportLargeLoad();

    // ---- plain accessors ------------------------------------------------
    uint16_t GetMaxWidth();
    uint16_t GetMaxHeight();
    void SetMaxWidth(uint16_t w);
    void SetMaxHeight(uint16_t h);
    void SetLineDir(uint32_t dir);
    uint32_t GetLineDir();
    void SetHubType(uint32_t type);
    uint32_t GetHubType();
    uint16_t GetVoidPointCount();
    void RestForHwTest();
    uint32_t GetGammaWeight();
    uint8_t* GetGamaTable();
    SScanTable* GetCustomScanTable();

    void SetGammaMappingSwitchStatus(bool on);
    void SetFCCLFineTuningSwitchStatus(bool on);
    void SetCalibrationThresholdSwitchStatus(bool on);
    void SetSeamCoeffThresholdSwitchStatus(bool on);
    int GetGammaMappingSwitchStatus();
    int GetFCCLFineTuningSwitchStatus();
    int GetCalibrationThresholdSwitchStatus();
    int GetSeamCoeffThresholdSwitchStatus();

    // The table has 16384 entries, so i runs from 0 to 16383.
    SPixelSequence* GetPixelSequence(int i);
    void SetPixelSequence(int i, SPixelSequence* p);

    // Receivers sharing one cabinet file: copies cols x rows bytes, at most
    // the room there is.
    void SetRcvsInCabinetPos(const uint8_t* positions);
    // Points into the object, so the pointer must not outlive it, and a later SetRcvsInCabinetPos
    // changes what it shows.
    const uint8_t* GetRcvsInCabinetPos() const { return m_rcvsInCabinetPos; }

    // ---- values the calculators call back for ---------------------------
    uint8_t GetScanMethod_Low();
    int GetGrayLevel();
    uint8_t GetEditGammaBits();
    uint8_t GetShowGrayLevel(int gray);
    uint16_t GetSerialClockFrequency();
    uint32_t HR_GetHighRefreshStyle();
    // Pass a pointer to receive the efficiency along with the rate, or leave it out when the rate
    // alone is wanted.
    int CalRefreshFreq(float* efficiency = nullptr);
    int GetRefreshFreqICN2053_8X();
    int GetGclkCountPerScan();
    bool IsChipHasOE();
    bool IsSupportChipLowBright();
    bool IsGclkAndDclkLinkage();
    int GetChipPinCount();
    bool GetIsUsePS();
    int GetRegDataTime();
    uint8_t GetScreenShakeParam(uint8_t& on, uint8_t& bits);
    bool GetIsEnableToneMapping(uint8_t depthCode, uint8_t& mode);
    void ResetGammaCalcMethod();
    void CalGamaTable();
    // Ask right after the calculation in question. The flag describes the last table computed, so
    // a calculation for another depth can change the answer.
    bool IsGammaFallback() const { return m_bGammaFallback; }
    void Cal10BitGamaTable();
    void Cal12BitGamaTable();
    void CalHDR8bitGamaTable();
    void CalHDR10bitGamaTable();
    void CalHDR12bitGamaTable();
    void CalHLG8bitGamaTable();
    void CalHLG10bitGamaTable();
    void CalHLG12bitGamaTable();
    // Whole-table reads for the packs; the buffers hold a table each.
    void Get8bitGammaTalbe(uint8_t* dst);
    // The destination carries no length. It needs 2304 bytes for an 8-bit table, 9216 for a 10-bit
    // and 36864 for a 12-bit one, in the normal, HDR and HLG forms alike.
    void Get10bitGammaTable(uint8_t* dst);
    void Get12bitGammaTable(uint8_t* dst);
    void GetHDR8bitGammaTable(uint8_t* dst);
    void GetHDR10bitGammaTable(uint8_t* dst);
    void GetHDR12bitGammaTable(uint8_t* dst);
    void GetHLG8bitGammaTable(uint8_t* dst);
    void GetHLG10bitGammaTable(uint8_t* dst);
    void GetHLG12bitGammaTable(uint8_t* dst);
    uint8_t* GetCal10bitGamaTable();
    uint8_t* GetCal12bitGamaTable();
    uint8_t* GetCalHDR8bitGamaTable();
    uint8_t* GetCalHDR10bitGamaTable();
    uint8_t* GetCalHDR12bitGamaTable();
    uint8_t* GetCalHLG8bitGamaTable();
    uint8_t* GetCalHLG10bitGamaTable();
    uint8_t* GetCalHLG12bitGamaTable();
    // Chip-specific curves and conversions of the gamma calculator.
    void CalGammaTableForSC6660();
    void CalGammaTableForSC6618();
    void CalGammaTableForSC6618Multi();
    // With the exponent and the destination as arguments, a curve can be worked out for a gamma
    // other than m_gamma. The overload without arguments has just the configuration to go by.
    void CalGammaTableForSC6660(float gamma, uint8_t* out);
    void CalGammaTableForSC6618(float gamma, uint8_t* out);
    void CalGammaTableForSC6618Multi(float gamma, uint8_t* out);
    void CalGammaTableForICN2053();
    void CalGammaTableForICN2055();
    void CalGammaTableForICN2112();
    void Cal10bitGammaTableForICN2053();
    void Cal10bitGammaTableForICN2055();
    void Cal10bitGammaTableForICN2112();
    void CalGammaTableForCNSChip();
    void CalGammaTableForAXS6018();
    uint8_t SetDefaultShiftGrayScale8bit();
    uint8_t SetDefaultShiftGrayScale10bit();
    // Returns 16 bits where the 8-bit and 10-bit forms return a byte: 256, the shift m_hdrParam12
    // starts with, does not fit into 8 bits, while 64 and 16 do.
    uint16_t SetDefaultShiftGrayScale12bit();
    void GammaConversion(uint8_t* table, int* values, int grayBits, int tableBits, bool allColours);
    // Takes the values first and the table second, the reverse of GammaConversion. The pointer
    // types differ, so a mix-up does not compile.
    void GammaConversionEx(int* values, uint8_t* table, int grayBits, int tableBits);
    void ExchangeGammaData(uint8_t* table, int a, int b);
    void GetOneGammaData(uint8_t* table, uint32_t value, int index);
    // Values shown for editing and sent in the basic pack.
    uint32_t GetMaxGammaTableValue();
    int GetGammaMaxValue();
    int GetGammaMaxValue_HLG(int depth);
    void GetNormalizedGammaTable(float* values, int count);
    void ResetShowDefaultStartGamma();
    // The arrays should have room for 16 floats each, the most a channel record holds, because the
    // count comes back together with the points.
    bool GetGammaCtrlPt(int channel, uint8_t* count, float* xs, float* ys);
    // The count tells how many floats are read from xs and ys. A channel record has room for 16,
    // and the channels are 0 to 3.
    bool SetGammaCtrlPt(int channel, uint8_t count, const float* xs, const float* ys);
    bool GetGammaCtrlPt10Bit(int channel, uint8_t* count, float* xs, float* ys);
    bool SetGammaCtrlPt10Bit(int channel, uint8_t count, const float* xs, const float* ys);
    bool IsEnableGammaCalibration();
    void SetGammaCalibrationEnable(bool on);
    uint8_t GetEditGammaBitsExtend();
    uint16_t GetCardScanLen();
    uint16_t GetCardScanLenExtra();
    int GetSplitStyle();
    int GetOutputCountEx();
    uint16_t GetOneScanLenExtra();
    int GetMaxWidthByVoidCol(int width);
    void SetScanMode(uint8_t count);
    bool SetSerialClockFrequency(uint16_t code);
    uint8_t GetColorSwap();
    void SetColorSource(int a, int b, int c, int d);
    uint8_t GetSpMoudleSetting();
    bool Is8nsOeEnable();

    // ---- gray levels ----------------------------------------------------
    static uint32_t GrayLevelToBitMask(int level);
    static int BitMaskToGrayLevel(unsigned mask);
    bool IsGrayLevelSupportted(int level);
    uint32_t GetSupporttedGray();
    int GetDefaultGray();
    void SetEnableToneMapping(uint8_t depthCode, uint8_t mode);
    void ResetGammaTableModifiedFlag();
    void ResetShowDefaultMaxGamma();
    uint8_t GetCurrentFrameNum();
    void GetPercentByCurrent(float* percent, uint8_t code);
    void GetCurrentBorder(uint16_t& low, uint16_t& high);
    void DropCurrent(SChipCustom& custom);
    uint32_t GetCurrentSegmentBuf(uint8_t* buffer, uint32_t length);
    uint32_t GetCurrentPosInReg(uint8_t& reg, uint8_t& lowBit, uint8_t& highBit);
    void GetCurrentAddressNew(uint8_t* pairs);
    uint32_t SetCurrentByOutputPercent(float percent, uint8_t channels);

    // ---- geometry, outputs and void lines ---------------------------------
    int GetRcvMaxWidth();
    int GetRcvMaxHeight();
    uint16_t GetOneScanLen();
    int GetMaxHeightByVoidRow(int height);
    int GetOutputCount();
    int GetRealOutPutCount();
    int GetOutPutModel();
    void SetOutputExtendStyle(uint8_t style);

    // ---- registers and timing ---------------------------------------------
    void SetChipRegScan(uint8_t scanCount);
    void ResetChipCustom();
    // Replaces the AXS6018 binding; an unavailable library clears the
    // chip-library fresh flag.
    void RecreateAXS6018Lib();
    bool CreateBasicSC6660Lib(int mode);
    bool CreateConfigSC6660Lib(uint8_t* data, int length, int mode);
    bool CreateBasicSC6618Lib(int unused, bool recreate);
    // Mind the order: the chip type comes second and the length last, whereas
    // CreateConfigSC6660Lib takes the length second. Both are int, so exchanged arguments compile
    // without complaint.
    bool CreateConfigSC6618Lib(uint8_t* data, int chipType, int length);
    bool CreateBasicSC6618MultiLib(int chipType, bool recreate);
    bool CreateConfigSC6618MultiLib(uint8_t* data, int chipType, int length);
    // Hands the library the IP version and keeps its Jian mode as the
    // configuration's multi-chip flag.
    void TakeSC6618MultiJianMode();
    bool CreateAXS6018Lib();
    // Basic parameter files handed to the libraries, and where they lie.
    std::string BasicSC6660FileName(int mode);
    std::string BasicSC6618MultiFileName(int chipType, bool version2);
    int BasicSC6618MultiSize();
    static std::string ChipLibFilePath(const std::string& name);
    // The result goes into control, which is passed by reference; the other blocks are copies. The
    // caller can therefore work on blocks that are not yet set in the configuration, and
    // m_chipControl changes if it is the one passed.
    void SetGclkNumsOfChipControlByChipCustom(SChipControl& control, SChipCustom custom,
                                              SChipGrobalConfig global, SChipCustomPlus plus,
                                              int chipType);
    std::string GetGclkClockFrequencyByChip();
    void SetRegisterGray();
    uint16_t GetAddCloseTime();
    int GetMinOE();
    int HR_SetScanStyle(int style);
    uint8_t HR_GetFrameRefreshCount();
    int HR_GetMaxBaseRefresh();
    int HR_GetMaxBaseRefreshForMulti(int minOE);
    bool HR_SetOEToMax(bool lowerRefresh);
    void UpdateForHighRefresh();
    double GetOneFrameTime(int lightInc, bool noBlank);
    // Dots shifted into one line of a split segment: the modules along the
    // line direction times the dots of one module line.
    int LineShiftDots();
    int GetShowRefreshFreq();
    // The brightness efficiency the refresh rate comes with (1 when none is known).
    float GetShowBrightEffic();
    int CalMaxLightInc();
    int CalSuitableLightInc(int a);
    int SetGrayCompensation(int index, int value);
    int GetGrayCompensation(int index);
    bool IsUseSelfFreqTable();
    void GetFreqTable(int* values, int& count);
    int GetSmartMaxPsc();
    int GetShowGrayValue();
    // The divider D (or the library's result) with the shift clock in MHz.
    int GetShowDclk(double& mhz);
    // SUM2028 only: the gray clocks of a segment line and their timing value.
    int CalPwmGclk(float& second);
    void SetScreenShakeParam(uint8_t enabled, uint8_t type);
    void ResetScreenShakeParam();
    int GetPWMMaxLen(float freq);
    void ChangeBrightToMax();
    void ChangeBrightToHalf();
    // Fills the gamma-calibration tables from 3 x 1024 gray and delta values.
    void DataConversion(const int* gray, int grayCount, const float* delta, int deltaCount);
    int GetTranTime();
    // Spare time per gray bit at a refresh rate, less 36; the time itself in
    // spare.
    uint16_t CalDelta(int refresh, float& spare);

    // ---- module size, positions and void lines ------------------------------
    void SetLineDirEx(int dir);
    bool IsLineDirHorizontal();
    int GetMaxWidthByCal();
    int GetMaxHeightByCal();
    int GetMaxCardScanLenEx();
    // Modules along the line direction: the card's length along the line
    // over the module side, rounded up, 8 bits.
    uint8_t GetModuleCountInLineDir();
    // The card's size along and across the line direction (0 for a line
    // direction that has none).
    int GetMaxInLineDir();
    int GetMaxVertLineDir();
    // A length along the line direction with the void lines inside it.
    int GetMaxInLineDirEx(short length);
    // Whole modules across the line direction, 8 bits; what is left over in
    // remainder.
    uint8_t GetModuleCountVertLineDir(int& remainder);
    // Steps of the pixel route: scans + dots of a module line - 1; the dots
    // in dots.
    int GetPixelRoutingStepCount(int& dots);
    bool IsMaxSizeValid(int width, int height);
    bool IsRcvWidthValid(int width);
    bool IsRcvHeightValid(int height);
    bool IsRcvWidthValid1(int width);
    // No direction is given in the name or the arguments, so it has to come from the
    // configuration. The four forms below fix the direction by name and can be used for a
    // direction that is not the configured one.
    uint32_t GetDefaultModulePos(int* count, SModulePos* out);
    uint32_t GetDefaultModulePosR2L(int* count, SModulePos* out);
    uint32_t GetDefaultModulePosL2R(int* count, SModulePos* out);
    uint32_t GetDefaultModulePosT2B(int* count, SModulePos* out);
    uint32_t GetDefaultModulePosB2T(int* count, SModulePos* out);
    void ResetCustomModulePosPosInfo();
    bool GetIsSetCustomModulePosSusseed();
    void SetModulePos_R90();
    void SetModulePos_R180();
    void SetModulePos_R270();
    void SetModulePos_Mirror();
    // Takes the old and the new direction. The four forms after it have the old one in their name
    // and take just the new one, so the caller has to know the old direction before m_lineDir is
    // overwritten.
    void UpdateModulePos(int fromLineDir, int toLineDir);
    void UpdateModulePos_RL(int toLineDir);
    void UpdateModulePos_LR(int toLineDir);
    void UpdateModulePos_TB(int toLineDir);
    void UpdateModulePos_BT(int toLineDir);
    bool ChangeVoidLineDataFromNormalToCustom();
    // Static, so it sees nothing but the bytes passed. The caller picks the half of the void-line
    // table: rows start at byte 0, columns at byte 2048.
    static void ReserveVoidRowCol(uint8_t* half, int length);
    void DoExchangeVoidRowCol();
    void ExchangeVoidLineInfo(int newLineDir);
    void CalMulti_ModuleVoidLineInfo(int fromRotation, int toRotation);
    // Inverse void-line table: 8192 bytes, rows then columns.
    void GetAntiVoidLineParam(uint8_t* table);

    // ---- inverse tables and the normal module grid ---------------------------
    uint32_t GetAntiPixelSequence(SAntiPixelSequencePack* packs, int* count);
    // Fills 4096 bytes (2048 two-byte entries) when the room is there.
    void GetAntiVoidLineInfo(uint8_t* out, int length);
    // One data line of the inverse pixel order: the pixel number along the
    // line for each slot, 0xFFFF for a slot without a pixel.
    void GetOneLineAntiPixelSequence(uint16_t* out, int count);
    void GetNormalModuleRowCol(int& rows, int& cols);
    int GetModuleIndexFromActualPos(int rect, int a, int b);

    // ---- the normal route ------------------------------------------------------
    uint32_t InitNormalRouteType(int& chips, int& chipsAlong, int& width, int& height);
    void SetNormalRoute_RL();
    void SetNormalRoute_LR();
    void SetNormalRoute_TB();
    void SetNormalRoute_BT();
    uint32_t DealNormalRouteType();
    uint32_t DealNormalDataGroup();
    uint32_t Normal_Module2Multi();
    // Spreads the route entries of the given chips over the real points.
    void CalMultiRouteWithVoid(int chips, uint32_t* offsets);

    // ---- multi-module and shaped cabinets -----------------------------------
    uint32_t Multi_ModuleDataConversion();
    uint32_t DoShapeModuleDataConversion();
    void SetMultiCabinetSize();
    void SetShapeCabinetSize(int resetPositions);
    void ResetShape_CabinetInfo(int resetPositions);
    int ResetMulti_CabinetInfo();
    void SetCabinetRotationAngleEx(uint8_t rotation);
    // The data-swap table from the shaped cabinet's groups.
    void ResetShapeModuleDataGroup();
    void UpdateMulti_ModulePos(int from, int to);
    void UpdateShape_ModulePos(int from, int to);

    // ---- data swap, module blocks and chip points ---------------------------
    void ChangeSwapData(int first, int end);
    bool IsValidSwapOneOneCorresponding();
    bool IsSwapOneOneCorresponding();
    uint8_t FindOutputAddress(uint8_t group);
    // Works on the table passed in, so it can be used on a table other than m_dataSwap.
    static int GetGroupIndexFromDataSwap(int group, const uint8_t* table);
    uint8_t GetModuleInputCount();
    uint32_t GetLogicalMoudleBlockInfo(std::vector<SMoudleBlockInfo>& blocks, int width,
                                       int height);
    uint32_t GetPysicalMoudleBlockInfo(std::vector<SMoudleBlockInfo>& blocks, int width,
                                       int height);
    uint32_t GetChipPointInfos(std::vector<SChipPointsInfo>& chips);
    uint32_t GetCardChipPointInfos(int width, int height, SRcvChipPointsInfo& out);
    // Points counted with and without the void ones are two numberings of a line. This pair
    // converts between them, and a number from one must not be used as an index into a table kept
    // in the other.
    int RealPointToVoidPoint(int n);
    int VoidPointToRealPoint(int a);

    // ---- scan tables --------------------------------------------------------
    // Reads a scan-table text file; uses nothing of the configuration.
    static uint32_t LoadFromFile(const char* path, SScanTable* table);
    // Fail (RC_FILE_NOT_OPENED, RC_FILE_SHORT) when a chip library that
    // writes the scan table into a file left no table there.
    uint32_t CalScanTalbe(SScanTable& t);
    uint32_t CalScanTalbeDefault(SScanTable& t);
    // The caller presets the head of the double-buffer forms (PresetHead).
    void CalScanTalbeDefault(SScanTableEx& t);
    void CalScanTalbeDefault(SScanTableEx_5124& t);
    // The double-buffer forms return nothing. A caller that has to know whether a chip library
    // left a table must use the SScanTable form and look at its result.
    void CalScanTalbe(SScanTableEx& t);
    void CalScanTalbe(SScanTableEx_5124& t);
    void CalScanTalbeSwitchInfo(SScanTable* t);
    int CalScanTalbeForCalibration(SScanTable& t, float scale);
    void CalMultiRefreshScanTalbe(SScanTable& t, int b);
    void CalScanTalbeStyle1(SScanTable& t);
    void CalScanTalbeStyle2(SScanTable& t);
    void CalScanTalbeStyle3(SScanTable& t);
    void CalScanTalbeStyle4(SScanTable& t);
    void CalScanTalbeStyle5(SScanTable& t);
    void CalScanTalbeStyle6(SScanTable& t);
    // Interleaved copy of src into dst; src is overwritten.
    static void RearraneScanTalbe(SScanTable& src, SScanTable& dst);
    int CalScanTalbeMulti(SScanTable& t, int multi);
    // The room bounds what may be written to order. The count comes back in 8 bits, so it can
    // report 255 entries at most.
    void WriteScanOrder(uint8_t* order, int room, uint8_t& count);
    int ChosenSegments();

    // ---- flash and EEPROM images (built by a pack builder on this object) ------
    uint32_t GetRcvParamBufForSPIFlash(SRcvParamBufForSPIFlash* image);
    uint32_t GetRcvParamBackupExOneBufForSPIFlash(SRcvParamBackupExBufForSPIFlash* image);
    uint32_t GetRcvParamBackupExTwoBufForSPIFlash(SRcvParamBackupExBufForSPIFlash* image);
    uint32_t GetRcvParamBufForEeprom(SRcvParamBufForEeprom* record);
    uint32_t GetRcvGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image, bool unused);
    uint32_t GetRcvHDRGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image, bool unused);
    uint32_t GetRcvHLG12BitGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image,
                                                    bool unused);
    uint32_t GetRcvHLGInterpolationBufForSPIFlash(SRcvHLGInterpolationBufForSPIFlash* image,
                                                  bool unused);
    uint32_t GetRcvGammaCaliBufForSPIFlash(SRcvGammaCaliBufForSPIFlash* image);
    uint32_t GetRcvXM11202GParamBufForSPIFlash(SRcvXM11202GParamBufForSPIFlash* image);
    uint32_t GetRcvDataRemappingSheetBufForSPIFlash(SRcvDataRemappingSheetBufForSPIFlash* image,
                                                    int size);
    uint32_t GetRcvAntiPixelSequenceBufForSPIFlash(SRcvAntiPixelSequenceBufForSPIFlash* image);
    uint32_t GetRcvMulti_ModuleRouteBufForSPIFlash(SRcvMultiModuleParamBufForSPIFlash* image);
    uint32_t GetRcvSC6660ParamBufForSPIFlash(SRcvSC6660ParamBufForSPIFlash* image);
    uint32_t GetRcvSC6618ParamBufForSPIFlash(SRcvSC6618ParamBufForSPIFlash* image);
    uint32_t GetRcvSC6618MultiParamBufForSPIFlash(SRcvSC6618MultiParamBufForSPIFlash* image);
    uint32_t GetRcvRouteTableExBufForSPIFlash(SRcvRouteTableExBufForSPIFlash* image);

    // ---- parameter file image -------------------------------------------------
    uint32_t GetFileLength(bool withFileHeader);
    uint32_t SaveToBuffer(uint8_t* buffer, int& length, bool withFileHeader);
    uint32_t SaveToFile(const char* path);
    // Loads the whole configuration. The static overload of the same name, which also takes a
    // table pointer, reads a scan table and leaves the configuration alone.
    uint32_t LoadFromFile(const char* path);
    uint32_t LoadFromBuffer(const uint8_t* buffer, uint32_t length, bool skipChipLibrary);
    // Static, so the head can be examined before a configuration is changed. What it finds comes
    // back through length and compressed, which makes length a variable of the caller and not a
    // constant.
    static uint32_t LoadHeadFromBuffer(const uint8_t* buffer, uint32_t& length, bool& compressed);
    // Expects the body, not the start of the image: the head has to be dealt with first, and
    // length counts the bytes of the body.
    uint32_t LoadBufFromBuffer(const uint8_t* body, uint32_t length, bool skipChipLibrary);
    // One function serves both ways, and load tells which. Saving and loading have to stay a
    // matching pair, or registers would come back in a different order from the one they were
    // saved in.
    void ExchangeThirdRegWhenLoadAndSaveFile(SRcvParamBasic& record, bool load);
    // The image keeps the ICN2055 series' plus registers in the card's
    // colour order; the exchange of those 180 bytes in place.
    bool IsIcn2055PlusInCardOrder();
    void ExchangeIcn2055Plus(uint8_t* plus);
    // Static: it changes the record passed in and not the configuration, so settings already
    // loaded do not follow.
    static void MakeCurrentOfDeadPixcelValid(SRcvParamBasic& record);

    // Basic record of the parameter image (also what the loader reads back).
    void FillBasicRecord(SRcvParamBasic& rec);

    // A single value for the whole process. Setting it affects all configurations at once, and
    // copying a configuration does not carry it along.
    static int m_customID;
    // Null in a new object until a manager is attached, as are the two managers below and the four
    // library bindings, so test before use. They sit here and not in SRcvGeneralData because
    // copying the settings would otherwise copy bare addresses.
    CRCVMultiModuleDataManager* m_pMultiModule = nullptr;
    CMultiOneModuleTypeInfo* m_pMultiModuleType = nullptr;
    CShapeModuleManager* m_pShapeModule = nullptr;
    CSC6660Lib* m_pSC6660Lib = nullptr;
    CSC6618Lib* m_pSC6618Lib = nullptr;
    CSC6618MultiLib* m_pSC6618MultiLib = nullptr;
    CAXS6018Lib* m_pAXS6018Lib = nullptr;

private:
    // The refresh calculation can need the gray level in turn. With this mark set, the inner call
    // can be told from the outer one and the two do not call each other without end. It is kept
    // out of the settings, so it does not travel with a copy of them.
    bool m_bDerivingGray = false;  // GetGrayLevel is asking the refresh rate
    int FrameTimeRefresh(CChipParamCalculator& calc, float& eff);
    void FreeOwned();
    void FreeModuleManagers();
    void CalScanTalbeStyleRearranged(SScanTable& t, int b);
    void BuildNormalRoute(int dir);
    void DoubleBufFieldsAndT1(SScanTableEx& t);
    void FinishExTable(uint8_t* t, int n);
    uint32_t BuildBody(std::vector<uint8_t>& body);
    // Declared here and defined elsewhere, so its layout can change without rebuilding the users
    // of this header.
    struct SImageBlocks;
    void ApplyBlocks(SImageBlocks& blocks, bool skipChipLibrary);
    // Takes the blocks as const, while ApplyTables may change them, so applying the record leaves
    // the blocks intact for the tables.
    void ApplyRecord(const SImageBlocks& blocks, bool skipChipLibrary);
    void ApplyTables(SImageBlocks& blocks);
    void CutVoidLinesToCabinet(int w, int h, bool resetPositions);
    int CabinetAngle(int rotation);
    void TurnModulePos(int from, int to, bool shaped);
    int MaxSideByCal(bool width);
    uint32_t DefaultModulePosHorizontal(int* count, SModulePos* out, bool r2l);
    uint32_t DefaultModulePosVertical(int* count, SModulePos* out, bool t2b);
    void TransformModulePos(int kind);
    void GiveShakeBitsToLibrary(int shakeType, bool enabled);
    void ChangeBrightTo(int target, bool half);
    int VoidGroupCount(int n, int moduleSide, bool heightForm);
    int GetVoidColsWithin(int width);
    int GetVoidRowsWithin(int height, bool heightForm);
    // Returns a full int. GetModuleCountInLineDir gives 8 bits, in which 256 modules would read as
    // 0. A card 100 dots long with modules of 32 has 4 of them, the last one used in part.
    int GetModuleCountAlongLine();
    bool LineSpanAndUnit(int& span, int& unit);
    void UpdateSL9736Scan(uint8_t scanCount);
    uint8_t XmGrayBit();
    void SetSerialClockIfDiffers(uint16_t c);
    void RefreshModuleHeadCopy();
    void SetDecoderKind(bool on, uint8_t kind);
};

// Returns a std::string by value across the library boundary, so the caller has to be built with a
// compatible compiler and standard library.
OSTRELDEVICE_EXPORT std::string GetDataDir();
