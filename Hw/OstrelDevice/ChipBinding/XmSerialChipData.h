/*
 * Keeps the register image of one serial driver chip in memory as a flat list of address and value
 * records, edited in place before it is sent. The list is first filled from a default table or
 * record by record; the named accessors then change parts of single registers, found by address
 * through the private lookup helpers. Two chips with partly different address maps share the
 * class, and chipType tells them apart. The list, regCount and chipType are public and independent
 * fields, so outside code that changes one has to keep the others in agreement.
 */
#pragma once
// Register map of the XM11202G serial driver chip and its sibling XM10480G:
// the ordered list of 8-bit registers written to the chips, and named
// accessors for the bit fields the configuration exposes. Lookups by address
// use the first record with that address; a missing register reads as 0 and
// a write to it is dropped.
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
// Packing to one byte makes a record exactly 3 bytes; with default alignment the compiler would
// add a fourth, and a block of records would no longer be a gapless run of address and value.
struct SXM11202GRegBase {
    uint16_t regAddr;
    uint8_t regValue;
};
#pragma pack(pop)

// Register addresses of the XM11202G.
enum AttribAddr : uint16_t {
    enXmElimDeadPoint = 0x0012,
    enXmGrayLevel = 0x003A,
    enXmOpenDetectionB = 0xA4F0,
    enXmOpenDetectionG = 0xA4F1,
    enXmOpenDetectionR = 0xA4F2,
    // Here blue has the lowest address and red the highest, while the gain registers at 0xD180 run
    // red, green, blue. A colour's address therefore cannot be derived from a shared offset across
    // groups.
    enXmCurrentAdjustB = 0xA5A0,
    enXmCurrentAdjustG = 0xA5A1,
    enXmCurrentAdjustR = 0xA5A2,
    enXmLowAshRoughB = 0xA5C1,
    enXmLowAshRoughG = 0xA5C2,
    enXmLowAshRoughR = 0xA5C3,
    enXmBlankingB = 0xA5D1,
    enXmBlankingG = 0xA5D2,
    enXmBlankingR = 0xA5D3,
    enXmRefreshRate = 0xB284,
    enXmGrayNumHigh = 0xB2EA,
    enXmGrayNumLow = 0xB2EB,
    enXmRGBChannelNum = 0xC0A1,
    enXmScanNum = 0xC0A2,
    enXmLowBrightCaliSwitch = 0xD0A0,
    enXmCurrentGainR = 0xD180,
    enXmCurrentGainG = 0xD181,
    enXmCurrentGainB = 0xD182,
    enXmGradientOptB = 0xD6B4,
    // Red and green have one address between them in this group and blue has its own, so a write
    // for one of the two must leave the other's bits alone.
    enXmGradientOptRG = 0xD6B5,
    enXmGradientOpt2B = 0xD6BC,
    enXmGradientOpt2G = 0xD6BD,
    enXmGradientOpt2R = 0xD6BE,
    // The per-colour blocks from here on lie 0x10 apart: red 0xD78x, green 0xD79x, blue 0xD7Ax.
    enXmLowAshFineR = 0xD781,
    enXmDarklineHighR = 0xD782,
    enXmDarklineLowR = 0xD783,
    enXmColorUniformityR = 0xD786,
    enXmLowAshFineG = 0xD791,
    enXmDarklineHighG = 0xD792,
    enXmDarklineLowG = 0xD793,
    enXmColorUniformityG = 0xD796,
    enXmLowAshFineB = 0xD7A1,
    enXmDarklineHighB = 0xD7A2,
    enXmDarklineLowB = 0xD7A3,
    enXmColorUniformityB = 0xD7A6,
};

// Register addresses of the XM10480G where they differ or are its own.
enum AttribAddrFor10480 : uint16_t {
    // These two sit one below their XM11202G counterparts, so 0xC0A1 is the scan number here but
    // the channel number there. An address from the wrong map hits a real but different register.
    enXm10480RGBChannelNum = 0xC0A0,
    enXm10480ScanNum = 0xC0A1,
    // Shifted by one against the XM11202G: 0xD783 is the high half here and the low half there.
    enXm10480DarklineHighR = 0xD783,
    enXm10480DarklineLowR = 0xD784,
    enXm10480ColorUniformityR = 0xD787,
    enXm10480DarklineHighG = 0xD793,
    enXm10480DarklineLowG = 0xD794,
    enXm10480ColorUniformityG = 0xD797,
    enXm10480DarklineHighB = 0xD7A3,
    enXm10480DarklineLowB = 0xD7A4,
    enXm10480ColorUniformityB = 0xD7A7,
};

class CXM11202GRegData {
public:
    static constexpr uint16_t kChipXM11202G = 114;
    // This value does not fit in 8 bits, which is why chipType has to stay a 16-bit field.
    static constexpr uint16_t kChipXM10480G = 269;

    std::vector<SXM11202GRegBase> data;
    // A plain counter beside data: resizing the vector directly does not move it.
    int32_t regCount = 0;
    // Assigning this changes no record; a list filled for the other chip stays as it was until a
    // reset table is loaded.
    uint16_t chipType = kChipXM11202G;

    // Positional access; 0 <= index < data.size() (asserted; a release build
    // reads 0 and drops the write past the list).
    uint32_t GetDataAt(int index) const;
    // The index is a place in the list, not a register address, so it holds only for the table
    // that is currently loaded.
    uint16_t GetRegAddr(int index) const;
    uint8_t GetRegValue(int index) const;
    void SetRegValue(int index, uint8_t value);
    void AddData(const SXM11202GRegBase& record);

    // Bit fields by address; 0 <= startBit, bitCount >= 1, startBit + bitCount <= 8.
    void SetRegData(AttribAddr addr, uint8_t value, uint8_t startBit, uint8_t bitCount);
    // As an example of the range, startBit 2 with bitCount 3 names bits 2 to 4, mask 0x1C.
    uint8_t GetRegData(AttribAddr addr, uint8_t startBit, uint8_t bitCount) const;
    // A separate enum type per chip lets the compiler reject an address from the other map, since
    // one unscoped enum does not convert to another.
    void SetRegDataFor10480(AttribAddrFor10480 addr, uint8_t value, uint8_t startBit,
                            uint8_t bitCount);
    uint8_t GetRegDataFor10480(AttribAddrFor10480 addr, uint8_t startBit, uint8_t bitCount) const;

    // Default register tables (162 and 202 records); regCount follows.
    void Reset();
    void ResetFor10480();

    void SetRedCurrentAdjust1(uint8_t v);
    uint8_t GetRedCurrentAdjust1() const;
    void SetGreenCurrentAdjust1(uint8_t v);
    uint8_t GetGreenCurrentAdjust1() const;
    void SetBlueCurrentAdjust1(uint8_t v);
    uint8_t GetBlueCurrentAdjust1() const;
    void SetRedCurrentAdjust2(uint8_t v);
    uint8_t GetRedCurrentAdjust2() const;
    void SetGreenCurrentAdjust2(uint8_t v);
    uint8_t GetGreenCurrentAdjust2() const;
    void SetBlueCurrentAdjust2(uint8_t v);
    uint8_t GetBlueCurrentAdjust2() const;
    void SetRedCurrentGain2(uint8_t v);
    uint8_t GetRedCurrentGain2() const;
    void SetGreenCurrentGain2(uint8_t v);
    uint8_t GetGreenCurrentGain2() const;
    void SetBlueCurrentGain2(uint8_t v);
    uint8_t GetBlueCurrentGain2() const;
    void SetGrayNumGlobal1(uint8_t v);
    uint8_t GetGrayNumGlobal1() const;
    void SetGrayNumGlobal2(uint8_t v);
    uint8_t GetGrayNumGlobal2() const;
    void SetRefreshRate(uint8_t v);
    uint8_t GetRefreshRate() const;
    void SetRGBChannelNum(uint8_t v);
    uint8_t GetRGBChannelNum() const;
    void SetScanNum(uint8_t v);
    uint8_t GetScanNum() const;
    void SetRedBlanking(uint8_t v);
    uint8_t GetRedBlanking() const;
    void SetGreenBlanking(uint8_t v);
    uint8_t GetGreenBlanking() const;
    void SetBlueBlanking(uint8_t v);
    uint8_t GetBlueBlanking() const;
    void SetRedLowAshCompensationRoughTune(uint8_t v);
    uint8_t GetRedLowAshCompensationRoughTune() const;
    void SetGreenLowAshCompensationRoughTune(uint8_t v);
    uint8_t GetGreenLowAshCompensationRoughTune() const;
    void SetBlueLowAshCompensationRoughTune(uint8_t v);
    uint8_t GetBlueLowAshCompensationRoughTune() const;
    void SetRedLowAshCompensationFineTune(uint8_t v);
    uint8_t GetRedLowAshCompensationFineTune() const;
    void SetGreenLowAshCompensationFineTune(uint8_t v);
    uint8_t GetGreenLowAshCompensationFineTune() const;
    void SetBlueLowAshCompensationFineTune(uint8_t v);
    uint8_t GetBlueLowAshCompensationFineTune() const;
    void SetRedGradientOpt(uint8_t v);
    uint8_t GetRedGradientOpt() const;
    void SetGreenGradientOpt(uint8_t v);
    uint8_t GetGreenGradientOpt() const;
    void SetBlueGradientOpt(uint8_t v);
    uint8_t GetBlueGradientOpt() const;
    void SetRedGradientOpt2(uint8_t v);
    uint8_t GetRedGradientOpt2() const;
    void SetGreenGradientOpt2(uint8_t v);
    uint8_t GetGreenGradientOpt2() const;
    void SetBlueGradientOpt2(uint8_t v);
    uint8_t GetBlueGradientOpt2() const;
    void SetRedColorUniformity(uint8_t v);
    uint8_t GetRedColorUniformity() const;
    void SetGreenColorUniformity(uint8_t v);
    uint8_t GetGreenColorUniformity() const;
    void SetBlueColorUniformity(uint8_t v);
    uint8_t GetBlueColorUniformity() const;
    void SetElimDeadPoint(uint8_t v);
    uint8_t GetElimDeadPoint() const;
    void SetGrayLevel(uint8_t v);
    uint8_t GetGrayLevel() const;
    void SetRedOpenDetectionThreshoud(uint8_t v);
    uint8_t GetRedOpenDetectionThreshoud() const;
    void SetGreenOpenDetectionThreshoud(uint8_t v);
    uint8_t GetGreenOpenDetectionThreshoud() const;
    void SetBlueOpenDetectionThreshoud(uint8_t v);
    uint8_t GetBlueOpenDetectionThreshoud() const;
    // Takes 16 bits where the neighbouring setters take 8, because each colour has both a high and
    // a low darkline register.
    void SetRedDarklineCompensation(uint16_t v);
    uint16_t GetRedDarklineCompensation() const;
    void SetGreenDarklineCompensation(uint16_t v);
    uint16_t GetGreenDarklineCompensation() const;
    void SetBlueDarklineCompensation(uint16_t v);
    uint16_t GetBlueDarklineCompensation() const;
    void SetChipLowBrightCaliSwitch(uint8_t v);
    uint8_t GetChipLowBrightCaliSwitch() const;

    float GetCurrentR() const;
    float GetCurrentG() const;
    float GetCurrentB() const;
    // Gray depth 14, 15 or 16 from the gray number and refresh multiple.
    uint8_t GetGrayBit() const;

private:
    // Any type other than 269, an unknown one included, answers false and so counts as not being
    // the XM10480G.
    bool Is10480() const { return chipType == kChipXM10480G; }
    bool InRange(int index) const;
    const SXM11202GRegBase* Find(uint16_t addr) const;
    // A pointer to a record in data becomes invalid when the vector reallocates, so use it before
    // adding records.
    SXM11202GRegBase* Find(uint16_t addr);
    void SetField(uint16_t addr, uint8_t value, uint8_t startBit, uint8_t bitCount);
    uint8_t GetField(uint16_t addr, uint8_t startBit, uint8_t bitCount) const;
    // Needs two registers, so the result for a colour changes with its adjust value as well as its
    // gain.
    float Current(uint16_t adjustAddr, uint16_t gainAddr) const;
    void SetPair(uint16_t high, uint16_t low, uint16_t v);
    uint16_t GetPair(uint16_t high, uint16_t low) const;
};
