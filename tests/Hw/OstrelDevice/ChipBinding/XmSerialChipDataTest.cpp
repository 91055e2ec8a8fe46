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
    } gray[] = {{0x00, 0x80, 63, 14}, {0x00, 0x83, 63, 15}, {0x01, 0x00, 64, 16}, {0, 0, 0, 14}};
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
