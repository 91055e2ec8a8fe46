// XM11202G / XM10480G register map and its default tables.
#include <gtest/gtest.h>

#include "ResultCode.h"
#include "XmSerialChipData.h"

namespace {

struct SByte {
    uint16_t addr;
    uint8_t value;
};

}  // namespace

TEST(XmRegisterMap, EmptyListReadsZeroAndDropsWrites) {
    CXM11202GRegData m;
    EXPECT_EQ(m.chipType, 114);
    EXPECT_EQ(m.regCount, 0);
    EXPECT_EQ(m.GetRedCurrentAdjust1(), 0);
    EXPECT_EQ(m.GetBlueDarklineCompensation(), 0);
    EXPECT_EQ(m.GetScanNum(), 0);
    EXPECT_EQ(m.GetGrayBit(), 14);
    EXPECT_EQ(m.GetCurrentR(), 0.0f);
    EXPECT_EQ(m.GetCurrentG(), 0.0f);
    EXPECT_EQ(m.GetCurrentB(), 0.0f);
    m.SetRedCurrentAdjust1(2);
    m.SetScanNum(32);
    m.SetGreenDarklineCompensation(0x1234);
    EXPECT_TRUE(m.data.empty());
}

// Regression: a record count taken from a parameter file beyond the list made
// positional reads run past the records.
TEST(XmRegisterMap, PositionPastTheListReadsZero) {
    CXM11202GRegData m;
    m.AddData(SXM11202GRegBase{0xA5A2, 0x70});
    m.regCount = 5;
    EXPECT_EQ(m.GetDataAt(0), 0x70A5A2u);
    // Regression: an index past the list asserted in debug builds; it is an
    // error code (bits 24-31 set, never so in data) in every build.
    for (int index : {1, 4, -1}) {
        EXPECT_EQ(m.GetDataAt(index), RC_BAD_ARGUMENT) << index;
        EXPECT_EQ(m.GetRegAddr(index), 0) << index;
        EXPECT_EQ(m.GetRegValue(index), 0) << index;
        m.SetRegValue(index, 0x55);
    }
    ASSERT_EQ(m.data.size(), 1u);
    EXPECT_EQ(m.data[0].regValue, 0x70);
}

TEST(XmRegisterMap, FieldSettersKeepOtherBits) {
    struct {
        const char* name;
        uint16_t addr;
        uint8_t before;
        void (CXM11202GRegData::*set)(uint8_t);
        uint8_t value, after;
    } cases[] = {
        {"adjust 1", 0xA5A2, 0x70, &CXM11202GRegData::SetRedCurrentAdjust1, 2, 0xB0},
        {"adjust 2", 0xA5A2, 0x70, &CXM11202GRegData::SetRedCurrentAdjust2, 0x7F, 0x7F},
        {"green adjust 2", 0xA5A1, 0xC5, &CXM11202GRegData::SetGreenCurrentAdjust2, 0x01, 0xC1},
        {"red gradient", 0xD6B5, 0x88, &CXM11202GRegData::SetRedGradientOpt, 0x13, 0x83},
        {"green gradient", 0xD6B5, 0x88, &CXM11202GRegData::SetGreenGradientOpt, 0x13, 0x38},
        {"blanking", 0xA5D3, 0x08, &CXM11202GRegData::SetRedBlanking, 0x55, 0x55},
    };
    for (const auto& c : cases) {
        CXM11202GRegData m;
        m.AddData({c.addr, c.before});
        (m.*c.set)(c.value);
        EXPECT_EQ(m.GetRegValue(0), c.after) << c.name;
    }
    CXM11202GRegData m;
    m.AddData({0xD6B5, 0x00});
    m.SetRedGradientOpt(0x5);
    m.SetGreenGradientOpt(0xA);
    EXPECT_EQ(m.GetRedGradientOpt(), 0x5);
    EXPECT_EQ(m.GetGreenGradientOpt(), 0xA);
    EXPECT_EQ(m.GetDataAt(0), 0x00A5D6B5u);
    m.SetRegData(enXmGradientOptRG, 0x3, 2, 3);
    EXPECT_EQ(m.GetRegValue(0), 0xAD);
    EXPECT_EQ(m.GetRegData(enXmGradientOptRG, 2, 3), 0x3);
}

TEST(XmRegisterMap, CurrentsAndGrayDepth) {
    CXM11202GRegData m;
    m.AddData({0xA5A2, 0x70});
    m.AddData({0xD180, 0xFF});  // gain factor wraps to 0
    EXPECT_EQ(m.GetCurrentR(), 0.0f);
    m.AddData({0xA5A1, 0x70});  // no gain register: factor 1
    EXPECT_FLOAT_EQ(m.GetCurrentG(), 0.28f);

    struct {
        uint8_t high, low, refresh, bits;
    } gray[] = {{0x00, 0x80, 63, 14},
                {0x00, 0x80, 64, 15},
                {0x00, 0x83, 63, 15},
                {0x01, 0x00, 64, 16},
                {0, 0, 0, 14}};
    for (const auto& g : gray) {
        CXM11202GRegData x;
        x.AddData({0xB2EA, g.high});
        x.AddData({0xB2EB, g.low});
        x.AddData({0xB284, g.refresh});
        EXPECT_EQ(x.GetGrayBit(), g.bits) << int(g.low);
    }
}

TEST(XmRegisterMap, XM11202GDefaults) {
    CXM11202GRegData m;
    m.AddData({0x1234, 0x56});
    m.Reset();
    EXPECT_EQ(m.data.size(), 162u);
    EXPECT_EQ(m.regCount, 162);
    EXPECT_FLOAT_EQ(m.GetCurrentR(), 1.96f);
    EXPECT_FLOAT_EQ(m.GetCurrentG(), 1.96f);
    EXPECT_FLOAT_EQ(m.GetCurrentB(), 1.4f);
    EXPECT_EQ(m.GetGrayBit(), 16);  // 63 x 530
    EXPECT_EQ(m.GetRedDarklineCompensation(), 255);
    EXPECT_EQ(m.GetGreenDarklineCompensation(), 255);
    EXPECT_EQ(m.GetBlueDarklineCompensation(), 255);
    EXPECT_EQ(m.GetScanNum(), 18);
    EXPECT_EQ(m.GetRGBChannelNum(), 0x28);
    EXPECT_EQ(m.GetRegData(static_cast<AttribAddr>(0xFF00), 0, 8), 0x11);
    // Records worked from the table rows: first, middle, last.
    const SByte at[] = {{0xFF00, 0x11}, {0x0001, 0x00}, {0xB284, 0x3F}, {0xA5A2, 0x70},
                        {0xB2DB, 0xF7}, {0xD7E3, 0xFF}, {0xD6A0, 0x01}, {0xFF00, 0x00},
                        {0x1100, 0x00}, {0x2900, 0x00}};
    const int pos[] = {0, 1, 4, 14, 34, 115, 153, 156, 160, 161};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(m.GetRegAddr(pos[k]), at[k].addr) << pos[k];
        EXPECT_EQ(m.GetRegValue(pos[k]), at[k].value) << pos[k];
    }
    const size_t before = m.data.size();
    m.AddData({0xBEEF, 1});
    EXPECT_EQ(m.regCount, static_cast<int>(before));
    m.SetScanNum(32);
    EXPECT_EQ(m.GetScanNum(), 32);
    m.SetGreenDarklineCompensation(0x1234);
    EXPECT_EQ(m.GetRegValue(47), 0x12);  // 0xD792
    EXPECT_EQ(m.GetRegValue(48), 0x34);  // 0xD793
}

TEST(XmRegisterMap, XM10480GDefaults) {
    CXM11202GRegData m;
    m.chipType = 269;
    m.ResetFor10480();
    EXPECT_EQ(m.data.size(), 202u);
    EXPECT_EQ(m.regCount, 202);
    EXPECT_EQ(m.GetGrayBit(), 15);  // 63 x 173
    EXPECT_EQ(m.GetGreenDarklineCompensation(), 254);
    EXPECT_EQ(m.GetRedDarklineCompensation(), 0);
    EXPECT_EQ(m.GetScanNum(), 80);
    EXPECT_EQ(m.GetRGBChannelNum(), 16);
    EXPECT_EQ(m.GetRedBlanking(), 0x1B);
    EXPECT_EQ(m.GetBlueLowAshCompensationRoughTune(), 0x34);
    EXPECT_EQ(m.GetRedGradientOpt2(), 0x12);
    EXPECT_EQ(m.GetBlueGradientOpt2(), 0x16);
    EXPECT_EQ(m.GetRegAddr(0), 0xFF00);
    EXPECT_EQ(m.GetRegValue(0), 0x04);
    EXPECT_EQ(m.GetRegAddr(198), 0x003A);
    EXPECT_EQ(m.GetRegAddr(201), 0x1100);
    EXPECT_EQ(m.GetRegAddr(193), 0xB0B9);
    EXPECT_EQ(m.GetRegValue(193), 0x01);
    m.chipType = 114;
    EXPECT_EQ(m.GetScanNum(), 0);  // 0xC0A2 is absent from this table
    EXPECT_EQ(m.GetRGBChannelNum(), 0x50);
    CXM11202GRegData copy = m;
    EXPECT_EQ(copy.data.size(), 202u);
    EXPECT_EQ(copy.chipType, 114);
    EXPECT_EQ(copy.regCount, 202);
}

namespace {

// A list holding every register an attribute may use, each with its own
// value, so that a getter or setter on the wrong register shows.
CXM11202GRegData AllRegisters(uint16_t chipType) {
    CXM11202GRegData m;
    m.chipType = chipType;
    const uint16_t addrs[] = {
        0x0012, 0x003A, 0xA4F0, 0xA4F1, 0xA4F2, 0xA5C1, 0xA5C2, 0xA5C3, 0xA5D1, 0xA5D2, 0xA5D3,
        0xB284, 0xB2EA, 0xB2EB, 0xC0A0, 0xC0A1, 0xC0A2, 0xD0A0, 0xD180, 0xD181, 0xD182, 0xD6B4,
        0xD6BC, 0xD6BD, 0xD6BE, 0xD781, 0xD782, 0xD783, 0xD784, 0xD786, 0xD787, 0xD791, 0xD792,
        0xD793, 0xD794, 0xD796, 0xD797, 0xD7A1, 0xD7A2, 0xD7A3, 0xD7A4, 0xD7A6, 0xD7A7};
    for (uint16_t a : addrs) m.AddData({a, static_cast<uint8_t>(a ^ (a >> 8))});
    return m;
}

uint8_t ValueAt(const CXM11202GRegData& m, uint16_t addr) {
    for (const auto& r : m.data)
        if (r.regAddr == addr) return r.regValue;
    return 0;
}

}  // namespace

// Each whole-byte attribute reads and writes the register of its row, for
// the XM11202G and the XM10480G layout, and no other.
TEST(XmRegisterMap, EachAttributeUsesTheRegisterOfItsRow) {
    struct {
        const char* name;
        void (CXM11202GRegData::*set)(uint8_t);
        uint8_t (CXM11202GRegData::*get)() const;
        uint16_t addr11202, addr10480;
    } rows[] = {
        {"RedCurrentGain2", &CXM11202GRegData::SetRedCurrentGain2,
         &CXM11202GRegData::GetRedCurrentGain2, 0xD180, 0xD180},
        {"GreenCurrentGain2", &CXM11202GRegData::SetGreenCurrentGain2,
         &CXM11202GRegData::GetGreenCurrentGain2, 0xD181, 0xD181},
        {"BlueCurrentGain2", &CXM11202GRegData::SetBlueCurrentGain2,
         &CXM11202GRegData::GetBlueCurrentGain2, 0xD182, 0xD182},
        {"GrayNumGlobal1", &CXM11202GRegData::SetGrayNumGlobal1,
         &CXM11202GRegData::GetGrayNumGlobal1, 0xB2EA, 0xB2EA},
        {"GrayNumGlobal2", &CXM11202GRegData::SetGrayNumGlobal2,
         &CXM11202GRegData::GetGrayNumGlobal2, 0xB2EB, 0xB2EB},
        {"RefreshRate", &CXM11202GRegData::SetRefreshRate, &CXM11202GRegData::GetRefreshRate,
         0xB284, 0xB284},
        {"RGBChannelNum", &CXM11202GRegData::SetRGBChannelNum, &CXM11202GRegData::GetRGBChannelNum,
         0xC0A1, 0xC0A0},
        {"ScanNum", &CXM11202GRegData::SetScanNum, &CXM11202GRegData::GetScanNum, 0xC0A2, 0xC0A1},
        {"RedBlanking", &CXM11202GRegData::SetRedBlanking, &CXM11202GRegData::GetRedBlanking,
         0xA5D3, 0xA5D3},
        {"GreenBlanking", &CXM11202GRegData::SetGreenBlanking, &CXM11202GRegData::GetGreenBlanking,
         0xA5D2, 0xA5D2},
        {"BlueBlanking", &CXM11202GRegData::SetBlueBlanking, &CXM11202GRegData::GetBlueBlanking,
         0xA5D1, 0xA5D1},
        {"RedLowAshCompensationRoughTune", &CXM11202GRegData::SetRedLowAshCompensationRoughTune,
         &CXM11202GRegData::GetRedLowAshCompensationRoughTune, 0xA5C3, 0xA5C3},
        {"GreenLowAshCompensationRoughTune", &CXM11202GRegData::SetGreenLowAshCompensationRoughTune,
         &CXM11202GRegData::GetGreenLowAshCompensationRoughTune, 0xA5C2, 0xA5C2},
        {"BlueLowAshCompensationRoughTune", &CXM11202GRegData::SetBlueLowAshCompensationRoughTune,
         &CXM11202GRegData::GetBlueLowAshCompensationRoughTune, 0xA5C1, 0xA5C1},
        {"RedLowAshCompensationFineTune", &CXM11202GRegData::SetRedLowAshCompensationFineTune,
         &CXM11202GRegData::GetRedLowAshCompensationFineTune, 0xD781, 0xD781},
        {"GreenLowAshCompensationFineTune", &CXM11202GRegData::SetGreenLowAshCompensationFineTune,
         &CXM11202GRegData::GetGreenLowAshCompensationFineTune, 0xD791, 0xD791},
        {"BlueLowAshCompensationFineTune", &CXM11202GRegData::SetBlueLowAshCompensationFineTune,
         &CXM11202GRegData::GetBlueLowAshCompensationFineTune, 0xD7A1, 0xD7A1},
        {"BlueGradientOpt", &CXM11202GRegData::SetBlueGradientOpt,
         &CXM11202GRegData::GetBlueGradientOpt, 0xD6B4, 0xD6B4},
        {"RedGradientOpt2", &CXM11202GRegData::SetRedGradientOpt2,
         &CXM11202GRegData::GetRedGradientOpt2, 0xD6BE, 0xD6BE},
        {"GreenGradientOpt2", &CXM11202GRegData::SetGreenGradientOpt2,
         &CXM11202GRegData::GetGreenGradientOpt2, 0xD6BD, 0xD6BD},
        {"BlueGradientOpt2", &CXM11202GRegData::SetBlueGradientOpt2,
         &CXM11202GRegData::GetBlueGradientOpt2, 0xD6BC, 0xD6BC},
        {"RedColorUniformity", &CXM11202GRegData::SetRedColorUniformity,
         &CXM11202GRegData::GetRedColorUniformity, 0xD786, 0xD787},
        {"GreenColorUniformity", &CXM11202GRegData::SetGreenColorUniformity,
         &CXM11202GRegData::GetGreenColorUniformity, 0xD796, 0xD797},
        {"BlueColorUniformity", &CXM11202GRegData::SetBlueColorUniformity,
         &CXM11202GRegData::GetBlueColorUniformity, 0xD7A6, 0xD7A7},
        {"ElimDeadPoint", &CXM11202GRegData::SetElimDeadPoint, &CXM11202GRegData::GetElimDeadPoint,
         0x0012, 0x0012},
        {"GrayLevel", &CXM11202GRegData::SetGrayLevel, &CXM11202GRegData::GetGrayLevel, 0x003A,
         0x003A},
        {"RedOpenDetectionThreshoud", &CXM11202GRegData::SetRedOpenDetectionThreshoud,
         &CXM11202GRegData::GetRedOpenDetectionThreshoud, 0xA4F2, 0xA4F2},
        {"GreenOpenDetectionThreshoud", &CXM11202GRegData::SetGreenOpenDetectionThreshoud,
         &CXM11202GRegData::GetGreenOpenDetectionThreshoud, 0xA4F1, 0xA4F1},
        {"BlueOpenDetectionThreshoud", &CXM11202GRegData::SetBlueOpenDetectionThreshoud,
         &CXM11202GRegData::GetBlueOpenDetectionThreshoud, 0xA4F0, 0xA4F0},
        {"ChipLowBrightCaliSwitch", &CXM11202GRegData::SetChipLowBrightCaliSwitch,
         &CXM11202GRegData::GetChipLowBrightCaliSwitch, 0xD0A0, 0xD0A0},
    };
    for (const auto& r : rows) {
        for (uint16_t chip : {uint16_t(114), uint16_t(269)}) {
            const uint16_t addr = chip == 269 ? r.addr10480 : r.addr11202;
            CXM11202GRegData m = AllRegisters(chip);
            const CXM11202GRegData before = m;
            EXPECT_EQ((m.*r.get)(), static_cast<uint8_t>(addr ^ (addr >> 8)))
                << r.name << " " << chip;
            (m.*r.set)(0xC3);
            for (size_t i = 0; i < m.data.size(); ++i) {
                const uint16_t a = m.data[i].regAddr;
                EXPECT_EQ(m.data[i].regValue, a == addr ? 0xC3 : before.data[i].regValue)
                    << r.name << " " << chip << " at " << std::hex << a;
            }
        }
    }
    struct {
        const char* name;
        void (CXM11202GRegData::*set)(uint16_t);
        uint16_t (CXM11202GRegData::*get)() const;
        uint16_t high11202, low11202, high10480, low10480;
    } pairs[] = {
        {"RedDarklineCompensation", &CXM11202GRegData::SetRedDarklineCompensation,
         &CXM11202GRegData::GetRedDarklineCompensation, 0xD782, 0xD783, 0xD783, 0xD784},
        {"GreenDarklineCompensation", &CXM11202GRegData::SetGreenDarklineCompensation,
         &CXM11202GRegData::GetGreenDarklineCompensation, 0xD792, 0xD793, 0xD793, 0xD794},
        {"BlueDarklineCompensation", &CXM11202GRegData::SetBlueDarklineCompensation,
         &CXM11202GRegData::GetBlueDarklineCompensation, 0xD7A2, 0xD7A3, 0xD7A3, 0xD7A4},
    };
    for (const auto& r : pairs) {
        for (uint16_t chip : {uint16_t(114), uint16_t(269)}) {
            const uint16_t high = chip == 269 ? r.high10480 : r.high11202;
            const uint16_t low = chip == 269 ? r.low10480 : r.low11202;
            CXM11202GRegData m = AllRegisters(chip);
            EXPECT_EQ((m.*r.get)(), (ValueAt(m, high) << 8) | ValueAt(m, low))
                << r.name << " " << chip;
            (m.*r.set)(0xABCD);
            EXPECT_EQ(ValueAt(m, high), 0xAB) << r.name << " " << chip;
            EXPECT_EQ(ValueAt(m, low), 0xCD) << r.name << " " << chip;
        }
    }
}
