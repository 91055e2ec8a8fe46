// XM11202G / XM10480G register map and its default tables.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ResultCode.h"
#include "XmSerialChipData.h"

namespace {

// Tests a register map that is a plain list of address and value records, read either by position
// or through named attributes that look up an address. The chip type, 114 or 269, selects which
// address some attributes use, while the two reset methods fill the list with a default table and
// leave the type alone, so type and table have to be matched by the caller. Small hand-made lists
// check bit fields, currents and gray depth; lists of known registers check the address of each
// attribute; and the full default tables are compared record by record. The record count is a
// field of its own beside the list, and several tests depend on the two being able to differ.
struct SByte {
    uint16_t addr;
    uint8_t value;
};

}  // namespace

// With no records a lookup by address finds nothing: getters give 0, and GetGrayBit gives its
// lowest result, 14. Setters change existing records only and do not append one, which is why the
// list is still empty at the end.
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
    // The count is set by hand to 5 while the list holds one record. Indexes 1 and 4 below are
    // within the count but past the list, so a bounds check against the count alone would let them
    // through.
    m.regCount = 5;
    // A record packs as value << 16 | address: 0x70 and 0xA5A2 give 0x70A5A2.
    EXPECT_EQ(m.GetDataAt(0), 0x70A5A2u);
    // Regression: an index past the list asserted in debug builds; it is an
    // error code (bits 24-31 set, never so in data) in every build.
    for (int index : {1, 4, -1}) {
        EXPECT_EQ(m.GetDataAt(index), RC_BAD_ARGUMENT) << index;
        EXPECT_EQ(m.GetRegAddr(index), 0) << index;
        EXPECT_EQ(m.GetRegValue(index), 0) << index;
        m.SetRegValue(index, 0x55);
    }
    // The out-of-range writes of 0x55 neither added a record nor touched the existing one.
    ASSERT_EQ(m.data.size(), 1u);
    EXPECT_EQ(m.data[0].regValue, 0x70);
}

TEST(XmRegisterMap, FieldSettersKeepOtherBits) {
    struct {
        const char* name;
        uint16_t addr;
        uint8_t before;
        void (CXM11202GRegData::*set)(uint8_t);
        // Adjust 1 is the top two bits and adjust 2 the low six. Writing 2 to adjust 1 of 0x70 (01
        // 110000) gives 10 110000, 0xB0. Writing 0x7F to adjust 2 is cut to 0x3F and keeps the top
        // 01, giving 0x7F again. The gradients are nibbles, red low and green high, so 0x13 is cut
        // to 3: 0x88 becomes 0x83 or 0x38.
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
    // Red and green share one register, so the second setter must keep what the first wrote: 0x5
    // in the low nibble and 0xA in the high one make 0xA5.
    m.SetRedGradientOpt(0x5);
    m.SetGreenGradientOpt(0xA);
    EXPECT_EQ(m.GetRedGradientOpt(), 0x5);
    EXPECT_EQ(m.GetGreenGradientOpt(), 0xA);
    EXPECT_EQ(m.GetDataAt(0), 0x00A5D6B5u);
    // The arguments are value, first bit and number of bits. Bits 2 to 4 of 0xA5 are cleared,
    // leaving 0xA1, and 3 << 2 = 0x0C is put in, giving 0xAD.
    m.SetRegData(enXmGradientOptRG, 0x3, 2, 3);
    EXPECT_EQ(m.GetRegValue(0), 0xAD);
    EXPECT_EQ(m.GetRegData(enXmGradientOptRG, 2, 3), 0x3);
}

TEST(XmRegisterMap, CurrentsAndGrayDepth) {
    CXM11202GRegData m;
    m.AddData({0xA5A2, 0x70});
    // The factor is the gain register plus one, kept in a byte, so 0xFF gives 0 and the current
    // disappears whatever the adjust register holds.
    m.AddData({0xD180, 0xFF});  // gain factor wraps to 0
    EXPECT_EQ(m.GetCurrentR(), 0.0f);
    m.AddData({0xA5A1, 0x70});  // no gain register: factor 1
    // An absent gain register reads 0, hence factor 1, and 0.28 is what adjust value 0x70 gives by
    // itself. The defaults tested further down are multiples of it.
    EXPECT_FLOAT_EQ(m.GetCurrentG(), 0.28f);

    struct {
        // The depth follows from refresh times the 16-bit gray number (high, low). Below 8192 it
        // is 14 bits, from 8192 on 15, and from 16384 on 16. The rows sit at the edges: 63 * 128 =
        // 8064 gives 14, 64 * 128 = 8192 gives 15, 63 * 131 = 8253 gives 15 and 64 * 256 = 16384
        // gives 16. Without any gray number the product is 0 and the result 14.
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
    // A record that is not in the default table, added first so that the exact size after Reset
    // shows the old list was replaced and not extended.
    m.AddData({0x1234, 0x56});
    m.Reset();
    EXPECT_EQ(m.data.size(), 162u);
    EXPECT_EQ(m.regCount, 162);
    // The table holds gain 6 for red and green and 4 for blue, so the factors are 7 and 5: 7 *
    // 0.28 = 1.96 and 5 * 0.28 = 1.4.
    EXPECT_FLOAT_EQ(m.GetCurrentR(), 1.96f);
    EXPECT_FLOAT_EQ(m.GetCurrentG(), 1.96f);
    EXPECT_FLOAT_EQ(m.GetCurrentB(), 1.4f);
    EXPECT_EQ(m.GetGrayBit(), 16);  // 63 x 530
    // Two registers form this value, high byte first: 0x00 and 0xFF make 255.
    EXPECT_EQ(m.GetRedDarklineCompensation(), 255);
    EXPECT_EQ(m.GetGreenDarklineCompensation(), 255);
    EXPECT_EQ(m.GetBlueDarklineCompensation(), 255);
    EXPECT_EQ(m.GetScanNum(), 18);
    EXPECT_EQ(m.GetRGBChannelNum(), 0x28);
    // The address 0xFF00 occurs twice in this list, with 0x11 at position 0 and 0x00 at position
    // 156. A lookup by address takes the first one; the later record can only be reached by
    // position.
    EXPECT_EQ(m.GetRegData(static_cast<AttribAddr>(0xFF00), 0, 8), 0x11);
    // Records worked from the table rows: first, middle, last.
    const SByte at[] = {{0xFF00, 0x11}, {0x0001, 0x00}, {0xB284, 0x3F}, {0xA5A2, 0x70},
                        {0xB2DB, 0xF7}, {0xD7E3, 0xFF}, {0xD6A0, 0x01}, {0xFF00, 0x00},
                        {0x1100, 0x00}, {0x2900, 0x00}};
    // Runs parallel to the records above: pos[k] is the zero-based list position at which at[k] is
    // expected.
    const int pos[] = {0, 1, 4, 14, 34, 115, 153, 156, 160, 161};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(m.GetRegAddr(pos[k]), at[k].addr) << pos[k];
        EXPECT_EQ(m.GetRegValue(pos[k]), at[k].value) << pos[k];
    }
    const size_t before = m.data.size();
    m.AddData({0xBEEF, 1});
    // AddData appends to the list but leaves the count at 162. Code that adds records has to set
    // the count itself if it is to cover them.
    EXPECT_EQ(m.regCount, static_cast<int>(before));
    m.SetScanNum(32);
    EXPECT_EQ(m.GetScanNum(), 32);
    m.SetGreenDarklineCompensation(0x1234);
    // Writing 0x1234 puts the high byte in the lower address, as the getter expects.
    EXPECT_EQ(m.GetRegValue(47), 0x12);  // 0xD792
    EXPECT_EQ(m.GetRegValue(48), 0x34);  // 0xD793
}

TEST(XmRegisterMap, XM10480GDefaults) {
    CXM11202GRegData m;
    // The type is set by hand because ResetFor10480 only fills the list. With 114 left in place,
    // the attributes below would be looked up at the addresses of the other layout.
    m.chipType = 269;
    m.ResetFor10480();
    EXPECT_EQ(m.data.size(), 202u);
    EXPECT_EQ(m.regCount, 202);
    EXPECT_EQ(m.GetGrayBit(), 15);  // 63 x 173
    // In this layout the pair is 0xD793 and 0xD794, holding 0x00 and 0xFE, hence 254.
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
    // The closing records are not in the same order as in the XM11202G table: 0x003A comes before
    // 0x0012 here, and 0x1100 is last.
    EXPECT_EQ(m.GetRegAddr(198), 0x003A);
    EXPECT_EQ(m.GetRegAddr(201), 0x1100);
    EXPECT_EQ(m.GetRegAddr(193), 0xB0B9);
    EXPECT_EQ(m.GetRegValue(193), 0x01);
    // Only the type changes, not the records. The channel number is now read from 0xC0A1, which
    // holds 0x50, the same byte that was the scan number 80 under type 269.
    m.chipType = 114;
    EXPECT_EQ(m.GetScanNum(), 0);  // 0xC0A2 is absent from this table
    EXPECT_EQ(m.GetRGBChannelNum(), 0x50);
    // A copy carries the records together with the type and the count.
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
    // Holds the addresses of both layouts at once, such as 0xD786 and 0xD787, so an attribute that
    // used the other layout's address would still find a record and show up by its value. No
    // address is listed twice.
    const uint16_t addrs[] = {
        0x0012, 0x003A, 0xA4F0, 0xA4F1, 0xA4F2, 0xA5C1, 0xA5C2, 0xA5C3, 0xA5D1, 0xA5D2, 0xA5D3,
        0xB284, 0xB2EA, 0xB2EB, 0xC0A0, 0xC0A1, 0xC0A2, 0xD0A0, 0xD180, 0xD181, 0xD182, 0xD6B4,
        0xD6BC, 0xD6BD, 0xD6BE, 0xD781, 0xD782, 0xD783, 0xD784, 0xD786, 0xD787, 0xD791, 0xD792,
        0xD793, 0xD794, 0xD796, 0xD797, 0xD7A1, 0xD7A2, 0xD7A3, 0xD7A4, 0xD7A6, 0xD7A7};
    // The value is the low address byte XOR the high one, so a test can work out the expected
    // content from the address alone: 0xA5D3 holds 0xA5 ^ 0xD3 = 0x76.
    for (uint16_t a : addrs) m.AddData({a, static_cast<uint8_t>(a ^ (a >> 8))});
    return m;
}

// Searches the list directly instead of using the class's own getters, so that a setter is checked
// without relying on the lookup under test. It returns the first match, and 0 for an absent
// address, which cannot be told from a stored 0.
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
        // The two columns differ only for the channel number, the scan number and the three colour
        // uniformity rows. 0xC0A1 appears in both roles: channel number under type 114, scan
        // number under 269.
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
            // Taken before the setter runs, as the reference for the records that must not change.
            const CXM11202GRegData before = m;
            EXPECT_EQ((m.*r.get)(), static_cast<uint8_t>(addr ^ (addr >> 8)))
                << r.name << " " << chip;
            (m.*r.set)(0xC3);
            // Going through the whole list catches a setter that writes the right register and
            // another one besides.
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
        // The XM10480G pairs lie one address higher, so 0xD783 is the low byte for type 114 and
        // the high byte for type 269. A mixed-up layout therefore shows as a shifted pair.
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
            // For red under type 114 the registers hold 0xD7 ^ 0x82 = 0x55 and 0xD7 ^ 0x83 = 0x54,
            // so 0x5554 is expected.
            EXPECT_EQ((m.*r.get)(), (ValueAt(m, high) << 8) | ValueAt(m, low))
                << r.name << " " << chip;
            (m.*r.set)(0xABCD);
            // The two halves of 0xABCD differ, so swapped bytes would be noticed.
            EXPECT_EQ(ValueAt(m, high), 0xAB) << r.name << " " << chip;
            EXPECT_EQ(ValueAt(m, low), 0xCD) << r.name << " " << chip;
        }
    }
}

namespace {

// The chips' initialisation sequences as address=value in hexadecimal, ten
// records a row.
const char* const kXM11202GTable =
    "FF00=11 0001=00 FF80=11 FF81=20 B284=3F C0A1=28 C0A2=12 B2EA=02 B2EB=12 0000=00 "
    "0000=00 0000=00 0000=00 0000=00 A5A2=70 A5A1=70 A5A0=70 D180=06 D181=06 D182=04 "
    "A5D3=08 A5D2=0E A5D1=12 A5C3=08 A5C2=0E A5C1=12 D781=00 D791=00 D7A1=00 D6B5=88 "
    "D6B4=08 D786=00 D796=00 D7A6=00 B2DB=F7 D0A0=00 D6B8=2A D780=22 D790=22 D7A0=22 "
    "B390=40 A4F0=1D A4F1=1D A4F2=08 A4F6=41 D782=00 D783=FF D792=00 D793=FF D7A2=00 "
    "D7A3=FF D0A1=04 D0A2=04 D0A3=04 C0A3=98 B0A0=80 B0A1=00 B0A2=F0 B0A3=05 B0A4=24 "
    "B0A5=00 B0A6=08 B0A7=00 B0A8=08 D280=10 D880=34 D881=01 D882=34 D883=01 D884=34 "
    "D885=01 D7B1=11 D7B2=11 D7B3=11 D890=11 D891=10 D892=04 D893=00 D894=11 D895=22 "
    "D896=00 D897=00 D898=00 D899=22 D7C0=03 D7C1=FF D7C2=03 D7C3=FF D8A0=11 D8A1=10 "
    "D8A2=04 D8A3=00 D8A4=11 D8A5=22 D8A6=00 D8A7=00 D8A8=00 D8A9=22 D7D0=03 D7D1=FF "
    "D7D2=03 D7D3=FF D8B0=11 D8B1=10 D8B2=04 D8B3=00 D8B4=11 D8B5=22 D8B6=00 D8B7=00 "
    "D8B8=00 D8B9=22 D7E0=03 D7E1=FF D7E2=03 D7E3=FF B485=87 B486=AA B487=0A B488=0A "
    "B489=1B B490=00 B491=00 A5B1=0F B080=33 B081=33 B280=01 B281=2C B285=01 B286=01 "
    "B2E0=01 B2E1=01 B2E2=03 B2E3=01 B2E4=1D B2E5=01 B2E7=00 B2E8=2E B2E9=00 B2EC=00 "
    "B2ED=17 D787=1F D788=00 D789=00 D78A=00 D797=01 D798=00 D799=00 D79A=1E D7A7=01 "
    "D7A8=00 D7A9=00 D7AA=1E D6A0=01 FF80=00 FF81=00 FF00=00 0000=00 0012=00 003A=01 "
    "1100=00 2900=00 ";
// Twenty full rows and two more records make 202. A record inserted or moved here shifts the fixed
// positions used in XM10480GDefaults, such as 193 and 198.
const char* const kXM10480GTable =
    "FF00=04 0001=00 FF80=04 FF81=80 B284=3F C0A0=10 C0A1=50 B2EA=00 B2EB=AD 0000=00 "
    "0000=00 0000=00 0000=00 0000=00 A5A2=70 A5A1=70 A5A0=70 D180=06 D181=06 D182=04 "
    "A5D3=1B A5D2=25 A5D1=2F A5C3=20 A5C2=2A A5C1=34 D781=00 D791=00 D7A1=00 D6C1=00 "
    "D6C0=00 D782=00 D792=00 D7A2=00 D6BE=12 D6BD=12 D6BC=16 D787=00 D797=00 D7A7=00 "
    "B2D9=F0 D0A0=00 B390=C0 A4F0=1D A4F1=1D A4F2=08 A4F6=4F D783=00 D784=00 D793=00 "
    "D794=FE D7A3=00 D7A4=00 DB80=04 DB81=22 DB82=00 DB83=04 DB84=22 DB85=00 DB86=04 "
    "DB87=22 DB88=00 D7B1=FF D7B2=FF D7B3=FF D890=11 D891=10 D892=56 D893=40 D894=11 "
    "D895=11 D896=20 D897=00 D898=00 D899=00 D89A=02 D89B=22 D7C0=FF D7C1=0F D7C2=FF "
    "D7C3=0F D8A0=11 D8A1=10 D8A2=56 D8A3=40 D8A4=01 D8A5=11 D8A6=20 D8A7=00 D8A8=00 "
    "D8A9=00 D8AA=02 D8AB=22 D7D0=FF D7D1=0F D7D2=FF D7D3=0F D8B0=11 D8B1=10 D8B2=56 "
    "D8B3=40 D8B4=11 D8B5=11 D8B6=20 D8B7=00 D8B8=00 D8B9=00 D8BA=02 D8BB=22 D7E0=FF "
    "D7E1=0F D7E2=FF D7E3=0F B485=87 B486=AA B487=0A B488=0A B489=1B B490=00 B491=00 "
    "A5B1=1F A3B0=03 A3B1=14 A3B2=14 A3B3=14 A3B4=14 B080=00 B081=00 B280=00 B281=85 "
    "B2E0=00 B2E1=02 B2E2=01 B2E3=00 B2E4=81 B2E5=01 B2E7=04 B2E8=42 B2E9=02 B2EC=01 "
    "B2ED=14 D788=0F D789=00 D78A=00 D78B=15 D78C=08 D798=1D D799=00 D79A=00 D79B=00 "
    "D79C=0F D7A8=01 D7A9=00 D7AA=00 D7AB=14 D7AC=17 D6A1=11 D0A1=2A D0A2=20 D0A3=20 "
    "D0A4=20 D780=00 D790=00 D7A0=00 A3C0=11 A3D0=22 A3E0=44 A3F0=88 B2DB=40 B2DC=04 "
    "B38E=60 B39A=49 B39B=80 B494=4C B0A0=80 B0A1=00 B0A2=00 B0A3=7E B0A4=14 B0A5=4D "
    "B0A6=00 B0A7=14 B0A8=00 B0A9=14 B0B0=80 B0B1=00 B0B2=13 B0B3=00 B0B4=00 B0B5=86 "
    "B0B6=00 B0B7=01 B0B8=00 B0B9=01 FF80=00 FF81=00 FF00=00 0000=00 003A=01 0012=00 "
    "2900=00 1100=00 ";

// Reads the text one blank-separated record at a time and compares it with the list entry at the
// same position. It returns void because the ASSERT macros leave the function with a plain return.
void ExpectTable(const CXM11202GRegData& m, const char* table) {
    std::istringstream in(table);
    std::string rec;
    int i = 0;
    for (; in >> rec; ++i) {
        // Stops at a list shorter than the table, before the positional getters are asked for an
        // index past the end.
        ASSERT_LT(i, static_cast<int>(m.data.size()));
        // A record has the fixed form of four hexadecimal digits, an equals sign and two digits,
        // so the address starts at 0 and the value at 5: "B284=3F" gives 0xB284 and 0x3F.
        const auto addr = static_cast<uint16_t>(std::stoul(rec.substr(0, 4), nullptr, 16));
        const auto value = static_cast<uint8_t>(std::stoul(rec.substr(5, 2), nullptr, 16));
        EXPECT_EQ(m.GetRegAddr(i), addr) << "record " << i + 1;
        EXPECT_EQ(m.GetRegValue(i), value) << "record " << i + 1 << " " << rec;
    }
    // After the loop i is the number of records in the text, so this catches a list that is longer
    // than the table.
    EXPECT_EQ(i, static_cast<int>(m.data.size()));
}

}  // namespace

// Every record of both default tables, in list order; the caller's chip type stays.
TEST(XmRegisterMap, DefaultTablesRecordByRecord) {
    CXM11202GRegData m;
    // The type is deliberately that of the other chip in both halves. This shows that the method
    // called decides the table, whatever the type says, and that the type survives.
    m.chipType = 269;
    m.Reset();
    EXPECT_EQ(m.chipType, 269);
    ExpectTable(m, kXM11202GTable);
    m.chipType = 114;
    // Runs on the list that Reset has just filled, so it also shows that the 162 old records are
    // replaced by the 202 new ones.
    m.ResetFor10480();
    EXPECT_EQ(m.chipType, 114);
    ExpectTable(m, kXM10480GTable);
}
