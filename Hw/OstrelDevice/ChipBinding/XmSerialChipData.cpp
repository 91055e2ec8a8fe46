#include "XmSerialChipData.h"

#include <cassert>
#include <iterator>

#include "ResultCode.h"

namespace {

// Register initialisation sequences, written to the chips in list order.
const SXM11202GRegBase kXM11202GDefaults[] = {
    {0xFF00, 0x11}, {0x0001, 0x00}, {0xFF80, 0x11}, {0xFF81, 0x20}, {0xB284, 0x3F}, {0xC0A1, 0x28},
    {0xC0A2, 0x12}, {0xB2EA, 0x02}, {0xB2EB, 0x12}, {0x0000, 0x00}, {0x0000, 0x00}, {0x0000, 0x00},
    {0x0000, 0x00}, {0x0000, 0x00}, {0xA5A2, 0x70}, {0xA5A1, 0x70}, {0xA5A0, 0x70}, {0xD180, 0x06},
    {0xD181, 0x06}, {0xD182, 0x04}, {0xA5D3, 0x08}, {0xA5D2, 0x0E}, {0xA5D1, 0x12}, {0xA5C3, 0x08},
    {0xA5C2, 0x0E}, {0xA5C1, 0x12}, {0xD781, 0x00}, {0xD791, 0x00}, {0xD7A1, 0x00}, {0xD6B5, 0x88},
    {0xD6B4, 0x08}, {0xD786, 0x00}, {0xD796, 0x00}, {0xD7A6, 0x00}, {0xB2DB, 0xF7}, {0xD0A0, 0x00},
    {0xD6B8, 0x2A}, {0xD780, 0x22}, {0xD790, 0x22}, {0xD7A0, 0x22}, {0xB390, 0x40}, {0xA4F0, 0x1D},
    {0xA4F1, 0x1D}, {0xA4F2, 0x08}, {0xA4F6, 0x41}, {0xD782, 0x00}, {0xD783, 0xFF}, {0xD792, 0x00},
    {0xD793, 0xFF}, {0xD7A2, 0x00}, {0xD7A3, 0xFF}, {0xD0A1, 0x04}, {0xD0A2, 0x04}, {0xD0A3, 0x04},
    {0xC0A3, 0x98}, {0xB0A0, 0x80}, {0xB0A1, 0x00}, {0xB0A2, 0xF0}, {0xB0A3, 0x05}, {0xB0A4, 0x24},
    {0xB0A5, 0x00}, {0xB0A6, 0x08}, {0xB0A7, 0x00}, {0xB0A8, 0x08}, {0xD280, 0x10}, {0xD880, 0x34},
    {0xD881, 0x01}, {0xD882, 0x34}, {0xD883, 0x01}, {0xD884, 0x34}, {0xD885, 0x01}, {0xD7B1, 0x11},
    {0xD7B2, 0x11}, {0xD7B3, 0x11}, {0xD890, 0x11}, {0xD891, 0x10}, {0xD892, 0x04}, {0xD893, 0x00},
    {0xD894, 0x11}, {0xD895, 0x22}, {0xD896, 0x00}, {0xD897, 0x00}, {0xD898, 0x00}, {0xD899, 0x22},
    {0xD7C0, 0x03}, {0xD7C1, 0xFF}, {0xD7C2, 0x03}, {0xD7C3, 0xFF}, {0xD8A0, 0x11}, {0xD8A1, 0x10},
    {0xD8A2, 0x04}, {0xD8A3, 0x00}, {0xD8A4, 0x11}, {0xD8A5, 0x22}, {0xD8A6, 0x00}, {0xD8A7, 0x00},
    {0xD8A8, 0x00}, {0xD8A9, 0x22}, {0xD7D0, 0x03}, {0xD7D1, 0xFF}, {0xD7D2, 0x03}, {0xD7D3, 0xFF},
    {0xD8B0, 0x11}, {0xD8B1, 0x10}, {0xD8B2, 0x04}, {0xD8B3, 0x00}, {0xD8B4, 0x11}, {0xD8B5, 0x22},
    {0xD8B6, 0x00}, {0xD8B7, 0x00}, {0xD8B8, 0x00}, {0xD8B9, 0x22}, {0xD7E0, 0x03}, {0xD7E1, 0xFF},
    {0xD7E2, 0x03}, {0xD7E3, 0xFF}, {0xB485, 0x87}, {0xB486, 0xAA}, {0xB487, 0x0A}, {0xB488, 0x0A},
    {0xB489, 0x1B}, {0xB490, 0x00}, {0xB491, 0x00}, {0xA5B1, 0x0F}, {0xB080, 0x33}, {0xB081, 0x33},
    {0xB280, 0x01}, {0xB281, 0x2C}, {0xB285, 0x01}, {0xB286, 0x01}, {0xB2E0, 0x01}, {0xB2E1, 0x01},
    {0xB2E2, 0x03}, {0xB2E3, 0x01}, {0xB2E4, 0x1D}, {0xB2E5, 0x01}, {0xB2E7, 0x00}, {0xB2E8, 0x2E},
    {0xB2E9, 0x00}, {0xB2EC, 0x00}, {0xB2ED, 0x17}, {0xD787, 0x1F}, {0xD788, 0x00}, {0xD789, 0x00},
    {0xD78A, 0x00}, {0xD797, 0x01}, {0xD798, 0x00}, {0xD799, 0x00}, {0xD79A, 0x1E}, {0xD7A7, 0x01},
    {0xD7A8, 0x00}, {0xD7A9, 0x00}, {0xD7AA, 0x1E}, {0xD6A0, 0x01}, {0xFF80, 0x00}, {0xFF81, 0x00},
    {0xFF00, 0x00}, {0x0000, 0x00}, {0x0012, 0x00}, {0x003A, 0x01}, {0x1100, 0x00}, {0x2900, 0x00},
};

const SXM11202GRegBase kXM10480GDefaults[] = {
    {0xFF00, 0x04}, {0x0001, 0x00}, {0xFF80, 0x04}, {0xFF81, 0x80}, {0xB284, 0x3F}, {0xC0A0, 0x10},
    {0xC0A1, 0x50}, {0xB2EA, 0x00}, {0xB2EB, 0xAD}, {0x0000, 0x00}, {0x0000, 0x00}, {0x0000, 0x00},
    {0x0000, 0x00}, {0x0000, 0x00}, {0xA5A2, 0x70}, {0xA5A1, 0x70}, {0xA5A0, 0x70}, {0xD180, 0x06},
    {0xD181, 0x06}, {0xD182, 0x04}, {0xA5D3, 0x1B}, {0xA5D2, 0x25}, {0xA5D1, 0x2F}, {0xA5C3, 0x20},
    {0xA5C2, 0x2A}, {0xA5C1, 0x34}, {0xD781, 0x00}, {0xD791, 0x00}, {0xD7A1, 0x00}, {0xD6C1, 0x00},
    {0xD6C0, 0x00}, {0xD782, 0x00}, {0xD792, 0x00}, {0xD7A2, 0x00}, {0xD6BE, 0x12}, {0xD6BD, 0x12},
    {0xD6BC, 0x16}, {0xD787, 0x00}, {0xD797, 0x00}, {0xD7A7, 0x00}, {0xB2D9, 0xF0}, {0xD0A0, 0x00},
    {0xB390, 0xC0}, {0xA4F0, 0x1D}, {0xA4F1, 0x1D}, {0xA4F2, 0x08}, {0xA4F6, 0x4F}, {0xD783, 0x00},
    {0xD784, 0x00}, {0xD793, 0x00}, {0xD794, 0xFE}, {0xD7A3, 0x00}, {0xD7A4, 0x00}, {0xDB80, 0x04},
    {0xDB81, 0x22}, {0xDB82, 0x00}, {0xDB83, 0x04}, {0xDB84, 0x22}, {0xDB85, 0x00}, {0xDB86, 0x04},
    {0xDB87, 0x22}, {0xDB88, 0x00}, {0xD7B1, 0xFF}, {0xD7B2, 0xFF}, {0xD7B3, 0xFF}, {0xD890, 0x11},
    {0xD891, 0x10}, {0xD892, 0x56}, {0xD893, 0x40}, {0xD894, 0x11}, {0xD895, 0x11}, {0xD896, 0x20},
    {0xD897, 0x00}, {0xD898, 0x00}, {0xD899, 0x00}, {0xD89A, 0x02}, {0xD89B, 0x22}, {0xD7C0, 0xFF},
    {0xD7C1, 0x0F}, {0xD7C2, 0xFF}, {0xD7C3, 0x0F}, {0xD8A0, 0x11}, {0xD8A1, 0x10}, {0xD8A2, 0x56},
    {0xD8A3, 0x40}, {0xD8A4, 0x01}, {0xD8A5, 0x11}, {0xD8A6, 0x20}, {0xD8A7, 0x00}, {0xD8A8, 0x00},
    {0xD8A9, 0x00}, {0xD8AA, 0x02}, {0xD8AB, 0x22}, {0xD7D0, 0xFF}, {0xD7D1, 0x0F}, {0xD7D2, 0xFF},
    {0xD7D3, 0x0F}, {0xD8B0, 0x11}, {0xD8B1, 0x10}, {0xD8B2, 0x56}, {0xD8B3, 0x40}, {0xD8B4, 0x11},
    {0xD8B5, 0x11}, {0xD8B6, 0x20}, {0xD8B7, 0x00}, {0xD8B8, 0x00}, {0xD8B9, 0x00}, {0xD8BA, 0x02},
    {0xD8BB, 0x22}, {0xD7E0, 0xFF}, {0xD7E1, 0x0F}, {0xD7E2, 0xFF}, {0xD7E3, 0x0F}, {0xB485, 0x87},
    {0xB486, 0xAA}, {0xB487, 0x0A}, {0xB488, 0x0A}, {0xB489, 0x1B}, {0xB490, 0x00}, {0xB491, 0x00},
    {0xA5B1, 0x1F}, {0xA3B0, 0x03}, {0xA3B1, 0x14}, {0xA3B2, 0x14}, {0xA3B3, 0x14}, {0xA3B4, 0x14},
    {0xB080, 0x00}, {0xB081, 0x00}, {0xB280, 0x00}, {0xB281, 0x85}, {0xB2E0, 0x00}, {0xB2E1, 0x02},
    {0xB2E2, 0x01}, {0xB2E3, 0x00}, {0xB2E4, 0x81}, {0xB2E5, 0x01}, {0xB2E7, 0x04}, {0xB2E8, 0x42},
    {0xB2E9, 0x02}, {0xB2EC, 0x01}, {0xB2ED, 0x14}, {0xD788, 0x0F}, {0xD789, 0x00}, {0xD78A, 0x00},
    {0xD78B, 0x15}, {0xD78C, 0x08}, {0xD798, 0x1D}, {0xD799, 0x00}, {0xD79A, 0x00}, {0xD79B, 0x00},
    {0xD79C, 0x0F}, {0xD7A8, 0x01}, {0xD7A9, 0x00}, {0xD7AA, 0x00}, {0xD7AB, 0x14}, {0xD7AC, 0x17},
    {0xD6A1, 0x11}, {0xD0A1, 0x2A}, {0xD0A2, 0x20}, {0xD0A3, 0x20}, {0xD0A4, 0x20}, {0xD780, 0x00},
    {0xD790, 0x00}, {0xD7A0, 0x00}, {0xA3C0, 0x11}, {0xA3D0, 0x22}, {0xA3E0, 0x44}, {0xA3F0, 0x88},
    {0xB2DB, 0x40}, {0xB2DC, 0x04}, {0xB38E, 0x60}, {0xB39A, 0x49}, {0xB39B, 0x80}, {0xB494, 0x4C},
    {0xB0A0, 0x80}, {0xB0A1, 0x00}, {0xB0A2, 0x00}, {0xB0A3, 0x7E}, {0xB0A4, 0x14}, {0xB0A5, 0x4D},
    {0xB0A6, 0x00}, {0xB0A7, 0x14}, {0xB0A8, 0x00}, {0xB0A9, 0x14}, {0xB0B0, 0x80}, {0xB0B1, 0x00},
    {0xB0B2, 0x13}, {0xB0B3, 0x00}, {0xB0B4, 0x00}, {0xB0B5, 0x86}, {0xB0B6, 0x00}, {0xB0B7, 0x01},
    {0xB0B8, 0x00}, {0xB0B9, 0x01}, {0xFF80, 0x00}, {0xFF81, 0x00}, {0xFF00, 0x00}, {0x0000, 0x00},
    {0x003A, 0x01}, {0x0012, 0x00}, {0x2900, 0x00}, {0x1100, 0x00},
};

uint8_t Mask(uint8_t startBit, uint8_t bitCount) {
    return static_cast<uint8_t>(((1u << bitCount) - 1u) << startBit);
}

}  // namespace

// Counts come from parameter files (regCount travels apart from the list), so
// an index past the list is answered, never read beyond or asserted on.
bool CXM11202GRegData::InRange(int index) const {
    return index >= 0 && static_cast<size_t>(index) < data.size();
}

uint32_t CXM11202GRegData::GetDataAt(int index) const {
    // Valid data leave bits 24-31 clear, so the code cannot pass for data.
    if (!InRange(index)) return RC_BAD_ARGUMENT;
    return data[index].regAddr | (static_cast<uint32_t>(data[index].regValue) << 16);
}

uint16_t CXM11202GRegData::GetRegAddr(int index) const {
    if (!InRange(index)) return 0;
    return data[index].regAddr;
}

uint8_t CXM11202GRegData::GetRegValue(int index) const {
    if (!InRange(index)) return 0;
    return data[index].regValue;
}

void CXM11202GRegData::SetRegValue(int index, uint8_t value) {
    if (!InRange(index)) return;
    data[index].regValue = value;
}

void CXM11202GRegData::AddData(const SXM11202GRegBase& record) {
    data.push_back(record);
}

const SXM11202GRegBase* CXM11202GRegData::Find(uint16_t addr) const {
    for (const auto& r : data)
        if (r.regAddr == addr) return &r;
    return nullptr;
}

SXM11202GRegBase* CXM11202GRegData::Find(uint16_t addr) {
    for (auto& r : data)
        if (r.regAddr == addr) return &r;
    return nullptr;
}

void CXM11202GRegData::SetField(uint16_t addr, uint8_t value, uint8_t startBit, uint8_t bitCount) {
    SXM11202GRegBase* r = Find(addr);
    if (r == nullptr) return;
    assert(((startBit >= 0) && (startBit < 8)) && ((bitCount + startBit <= 8) && (bitCount > 0)));
    const uint8_t m = Mask(startBit, bitCount);
    r->regValue = static_cast<uint8_t>((r->regValue & ~m) | ((value << startBit) & m));
}

uint8_t CXM11202GRegData::GetField(uint16_t addr, uint8_t startBit, uint8_t bitCount) const {
    const SXM11202GRegBase* r = Find(addr);
    if (r == nullptr) return 0;
    assert(((startBit >= 0) && (startBit < 8)) && ((bitCount + startBit <= 8) && (bitCount > 0)));
    return static_cast<uint8_t>((r->regValue >> startBit) & ((1u << bitCount) - 1u));
}

void CXM11202GRegData::SetRegData(AttribAddr addr, uint8_t value, uint8_t startBit,
                                  uint8_t bitCount) {
    SetField(addr, value, startBit, bitCount);
}

uint8_t CXM11202GRegData::GetRegData(AttribAddr addr, uint8_t startBit, uint8_t bitCount) const {
    return GetField(addr, startBit, bitCount);
}

void CXM11202GRegData::SetRegDataFor10480(AttribAddrFor10480 addr, uint8_t value, uint8_t startBit,
                                          uint8_t bitCount) {
    SetField(addr, value, startBit, bitCount);
}

uint8_t CXM11202GRegData::GetRegDataFor10480(AttribAddrFor10480 addr, uint8_t startBit,
                                             uint8_t bitCount) const {
    return GetField(addr, startBit, bitCount);
}

void CXM11202GRegData::Reset() {
    data.assign(std::begin(kXM11202GDefaults), std::end(kXM11202GDefaults));
    regCount = static_cast<int32_t>(data.size());
}

void CXM11202GRegData::ResetFor10480() {
    data.assign(std::begin(kXM10480GDefaults), std::end(kXM10480GDefaults));
    regCount = static_cast<int32_t>(data.size());
}

// Whole-byte attributes: (name, XM11202G register, XM10480G register).
#define XM_BYTE_ATTRIBUTES(X)                                                \
    X(RedCurrentGain2, enXmCurrentGainR, enXmCurrentGainR)                   \
    X(GreenCurrentGain2, enXmCurrentGainG, enXmCurrentGainG)                 \
    X(BlueCurrentGain2, enXmCurrentGainB, enXmCurrentGainB)                  \
    X(GrayNumGlobal1, enXmGrayNumHigh, enXmGrayNumHigh)                      \
    X(GrayNumGlobal2, enXmGrayNumLow, enXmGrayNumLow)                        \
    X(RefreshRate, enXmRefreshRate, enXmRefreshRate)                         \
    X(RGBChannelNum, enXmRGBChannelNum, enXm10480RGBChannelNum)              \
    X(ScanNum, enXmScanNum, enXm10480ScanNum)                                \
    X(RedBlanking, enXmBlankingR, enXmBlankingR)                             \
    X(GreenBlanking, enXmBlankingG, enXmBlankingG)                           \
    X(BlueBlanking, enXmBlankingB, enXmBlankingB)                            \
    X(RedLowAshCompensationRoughTune, enXmLowAshRoughR, enXmLowAshRoughR)    \
    X(GreenLowAshCompensationRoughTune, enXmLowAshRoughG, enXmLowAshRoughG)  \
    X(BlueLowAshCompensationRoughTune, enXmLowAshRoughB, enXmLowAshRoughB)   \
    X(RedLowAshCompensationFineTune, enXmLowAshFineR, enXmLowAshFineR)       \
    X(GreenLowAshCompensationFineTune, enXmLowAshFineG, enXmLowAshFineG)     \
    X(BlueLowAshCompensationFineTune, enXmLowAshFineB, enXmLowAshFineB)      \
    X(BlueGradientOpt, enXmGradientOptB, enXmGradientOptB)                   \
    X(RedGradientOpt2, enXmGradientOpt2R, enXmGradientOpt2R)                 \
    X(GreenGradientOpt2, enXmGradientOpt2G, enXmGradientOpt2G)               \
    X(BlueGradientOpt2, enXmGradientOpt2B, enXmGradientOpt2B)                \
    X(RedColorUniformity, enXmColorUniformityR, enXm10480ColorUniformityR)   \
    X(GreenColorUniformity, enXmColorUniformityG, enXm10480ColorUniformityG) \
    X(BlueColorUniformity, enXmColorUniformityB, enXm10480ColorUniformityB)  \
    X(ElimDeadPoint, enXmElimDeadPoint, enXmElimDeadPoint)                   \
    X(GrayLevel, enXmGrayLevel, enXmGrayLevel)                               \
    X(RedOpenDetectionThreshoud, enXmOpenDetectionR, enXmOpenDetectionR)     \
    X(GreenOpenDetectionThreshoud, enXmOpenDetectionG, enXmOpenDetectionG)   \
    X(BlueOpenDetectionThreshoud, enXmOpenDetectionB, enXmOpenDetectionB)    \
    X(ChipLowBrightCaliSwitch, enXmLowBrightCaliSwitch, enXmLowBrightCaliSwitch)

#define XM_DEFINE_BYTE(name, a11202, a10480)                                                       \
    void CXM11202GRegData::Set##name(uint8_t v) {                                                  \
        SetField(Is10480() ? static_cast<uint16_t>(a10480) : static_cast<uint16_t>(a11202), v, 0,  \
                 8);                                                                               \
    }                                                                                              \
    uint8_t CXM11202GRegData::Get##name() const {                                                  \
        return GetField(Is10480() ? static_cast<uint16_t>(a10480) : static_cast<uint16_t>(a11202), \
                        0, 8);                                                                     \
    }
XM_BYTE_ATTRIBUTES(XM_DEFINE_BYTE)
#undef XM_DEFINE_BYTE

// Partial-byte attributes: (name, register, start bit, bit count).
#define XM_FIELD_ATTRIBUTES(X)                       \
    X(RedCurrentAdjust1, enXmCurrentAdjustR, 6, 2)   \
    X(GreenCurrentAdjust1, enXmCurrentAdjustG, 6, 2) \
    X(BlueCurrentAdjust1, enXmCurrentAdjustB, 6, 2)  \
    X(RedCurrentAdjust2, enXmCurrentAdjustR, 0, 6)   \
    X(GreenCurrentAdjust2, enXmCurrentAdjustG, 0, 6) \
    X(BlueCurrentAdjust2, enXmCurrentAdjustB, 0, 6)  \
    X(RedGradientOpt, enXmGradientOptRG, 0, 4)       \
    X(GreenGradientOpt, enXmGradientOptRG, 4, 4)

#define XM_DEFINE_FIELD(name, addr, start, count) \
    void CXM11202GRegData::Set##name(uint8_t v) { \
        SetField(addr, v, start, count);          \
    }                                             \
    uint8_t CXM11202GRegData::Get##name() const { \
        return GetField(addr, start, count);      \
    }
XM_FIELD_ATTRIBUTES(XM_DEFINE_FIELD)
#undef XM_DEFINE_FIELD

void CXM11202GRegData::SetPair(uint16_t high, uint16_t low, uint16_t v) {
    SetField(high, static_cast<uint8_t>(v >> 8), 0, 8);
    SetField(low, static_cast<uint8_t>(v & 0xFF), 0, 8);
}

uint16_t CXM11202GRegData::GetPair(uint16_t high, uint16_t low) const {
    return static_cast<uint16_t>((GetField(high, 0, 8) << 8) | GetField(low, 0, 8));
}

void CXM11202GRegData::SetRedDarklineCompensation(uint16_t v) {
    if (Is10480())
        SetPair(enXm10480DarklineHighR, enXm10480DarklineLowR, v);
    else
        SetPair(enXmDarklineHighR, enXmDarklineLowR, v);
}

uint16_t CXM11202GRegData::GetRedDarklineCompensation() const {
    return Is10480() ? GetPair(enXm10480DarklineHighR, enXm10480DarklineLowR)
                     : GetPair(enXmDarklineHighR, enXmDarklineLowR);
}

void CXM11202GRegData::SetGreenDarklineCompensation(uint16_t v) {
    if (Is10480())
        SetPair(enXm10480DarklineHighG, enXm10480DarklineLowG, v);
    else
        SetPair(enXmDarklineHighG, enXmDarklineLowG, v);
}

uint16_t CXM11202GRegData::GetGreenDarklineCompensation() const {
    return Is10480() ? GetPair(enXm10480DarklineHighG, enXm10480DarklineLowG)
                     : GetPair(enXmDarklineHighG, enXmDarklineLowG);
}

void CXM11202GRegData::SetBlueDarklineCompensation(uint16_t v) {
    if (Is10480())
        SetPair(enXm10480DarklineHighB, enXm10480DarklineLowB, v);
    else
        SetPair(enXmDarklineHighB, enXmDarklineLowB, v);
}

uint16_t CXM11202GRegData::GetBlueDarklineCompensation() const {
    return Is10480() ? GetPair(enXm10480DarklineHighB, enXm10480DarklineLowB)
                     : GetPair(enXmDarklineHighB, enXmDarklineLowB);
}

float CXM11202GRegData::Current(uint16_t adjustAddr, uint16_t gainAddr) const {
    const float adjust1 = GetField(adjustAddr, 6, 2);
    const float adjust2 = GetField(adjustAddr, 0, 6);
    float gainFactor = 1.0f;
    if (const SXM11202GRegBase* g = Find(gainAddr))
        gainFactor = static_cast<uint8_t>(g->regValue + 1);  // 255 wraps to 0
    return (adjust2 * 0.0025f + 0.16f) * adjust1 * gainFactor;
}

float CXM11202GRegData::GetCurrentR() const {
    if (data.empty()) return 0.0f;
    return Current(enXmCurrentAdjustR, enXmCurrentGainR);
}

float CXM11202GRegData::GetCurrentG() const {
    if (data.empty()) return 0.0f;
    return Current(enXmCurrentAdjustG, enXmCurrentGainG);
}

float CXM11202GRegData::GetCurrentB() const {
    if (data.empty()) return 0.0f;
    return Current(enXmCurrentAdjustB, enXmCurrentGainB);
}

uint8_t CXM11202GRegData::GetGrayBit() const {
    const uint32_t g = (static_cast<uint32_t>(GetField(enXmGrayNumHigh, 0, 8)) << 8) |
                       GetField(enXmGrayNumLow, 0, 8);
    const uint32_t p = GetField(enXmRefreshRate, 0, 8) * g;
    return p < 8192 ? 14 : p < 16384 ? 15 : 16;
}
