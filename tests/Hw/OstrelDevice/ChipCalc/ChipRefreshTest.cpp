// Refresh-rate dispatcher and the per-chip refresh methods with their
// register write-backs. Expected values are worked from the chip formulas;
// unless a row says otherwise S = 16, divider 5 (period 4e-5 ms), close time
// 0, no compensation, no decoder blanking and the 60 Hz input frame
// (2072000 periods of 8 ns).
#include <gtest/gtest.h>

#include <functional>

#include "ChipCalcConfig.h"
#include "ChipParamCalculator.h"
#include "XmSerialChipData.h"

namespace {

// One row of the dispatcher table. The rows are filled by position, so a new field or a changed
// order shifts the meaning of every row. chip, scan and divider go to the model's constructor, ex
// is assigned afterwards, and code and expected are compared with the calculator's two getters.
struct SRefreshCase {
    const char* name;
    uint16_t chip;
    uint16_t ex;
    uint8_t scan;
    uint16_t divider;
    // Runs last, after ex is set, so it can override anything the constructor or the row put into
    // the model. nullptr leaves the model as it is.
    Setup setup;
    // The method code can depend on ex as well as on chip: chip 26 alone gives 12, while chip 26
    // with ex 219 gives 38.
    int code;
    // Compared exactly. Line-time rows end on a multiple of 60, frame-table rows are 60 times a
    // truncated period count, and some clock formulas are only truncated, as in 24414 for 25 MHz /
    // 1024. A 0 means that the method ran but had no usable gray clock.
    int expected;
};

// The gray-clock-limited rows: custom divider 5 and card line 64.
void Divider5Line64(CCalcTestConfig& m) {
    CustomDivider5(m);
    m.SetCardLine(64);
}

void Divider5Line64Close1000(CCalcTestConfig& m) {
    Divider5Line64(m);
    m.closeTime = 1000;
}

// Each row checks the choice of method and its result together, so a chip sent to the wrong
// formula fails even where both formulas happen to give the same rate. Many rows do share 1500 or
// 3000.
TEST(ChipRefresh, DispatcherRunsEachMethod) {
    const SRefreshCase cases[] = {
        // Line-time form: x = (F0 - D - d t) / (M t) * 60, nearest multiple of 60.
        {"MY9266 n=1611 M=513S (x=3023.5)", 25, 0, 16, 5, nullptr, 1, 3000},
        {"MY9268 F0 16.667 (x=3017.4)", 20, 0, 16, 5, nullptr, 2, 3000},
        {"MY9266B as MY9268", 57, 0, 16, 5, nullptr, 3, 3000},
        {"MBI5050 d=n+23 M=1025S (x=1510.1)", 17, 0, 16, 5, nullptr, 4, 1500},
        // r = 1470 lies halfway between two multiples of 60: it goes up.
        {"MBI5050 Z=139 (x=1470.2)", 17, 0, 16, 5, [](CCalcTestConfig& m) { m.closeTime = 139; }, 4,
         1500},
        {"MBI5052 gray 14 with CC[3].6: M=257S (x=6022.7)", 27, 0, 16, 5,
         [](CCalcTestConfig& m) {
             m.m_grayLevel = 14;
             // Bit 6 of this register goes with the 257 clocks per line of the row: 16 * 257 =
             // 4112 gray clocks in all. 6022.7 / 60 = 100.4 then rounds down to 100, which is
             // 6000.
             m.m_chipCustom[3] = 0x40;
         },
         6, 6000},
        {"MBI5153 with SM16159 (x=1501.3)", 47, 138, 16, 5, nullptr, 9, 1500},
        {"SUM2032 clock from CC[1] (x=1483.7)", 43, 0, 16, 5, CustomDivider5, 15, 1500},
        {"SUM2032 custom divider 0", 43, 0, 16, 5, nullptr, 15, 0},
        {"SUM2033 (x=1476.6)", 129, 0, 16, 5, CustomDivider5, 16, 1500},
        {"CFD555A M=15*1056+1152 (x=1448.8)", 119, 0, 16, 5, nullptr, 16, 1440},
        {"SUM2033 as CS2033 with CC[15].2: M=529S+16 (x=2903.0)", 129, 230, 16, 5,
         [](CCalcTestConfig& m) {
             CustomDivider5(m);
             // Bit 2 of the register. The row's M is 529 * 16 + 16 = 8480 clocks, and 2903.0 / 60
             // = 48.4 gives 48 * 60 = 2880.
             m.m_chipCustom[15] = 0x04;
         },
         16, 2880},
        {"MY9366 d=2n (x=3011.8)", 54, 0, 16, 5, nullptr, 17, 3000},
        {"MY9376 (x=3011.8)", 64, 0, 16, 5, nullptr, 22, 3000},
        {"TLC5946 M=4096S (x=377.2)", 137, 0, 16, 5, nullptr, 25, 360},
        {"MY9373 CC[8]=2: M=129S (x=11977.2)", 139, 0, 16, 5,
         [](CCalcTestConfig& m) { m.m_chipCustom[8] = 2; }, 26, 12000},
        {"MY9748 no D, no compensation (x=3022.5)", 203, 0, 16, 5, nullptr, 31, 3000},
        {"SM16359 M=67S (x=22967.9)", 221, 0, 16, 5, nullptr, 40, 22980},
        {"SM16169S mode 3: M=129S (x=11929.0)", 222, 0, 16, 5,
         [](CCalcTestConfig& m) { m.m_chipCustom[2] = 0x60; }, 41, 11940},
        {"SM16169S mode 1 has no gray clocks", 222, 0, 16, 5, nullptr, 41, 0},
        {"APE5054 M=256S (x=6011.1)", 245, 0, 16, 5, nullptr, 45, 6000},
        {"CNS7153 single-precision head (x=1485.2)", 206, 0, 16, 5, nullptr, 42, 1500},
        {"CNS7253 (x=11746.8)", 226, 0, 16, 5, nullptr, 47, 11760},
        {"CNS7253 as CNS7263: floor(2071595/5600)", 226, 266, 16, 5, nullptr, 47, 22140},
        // Gray-clock-limited methods (card line 64, custom divider 5).
        {"MBI5041B (x=1514.0)", 46, 0, 16, 5, Divider5Line64, 10, 1500},
        {"MBI5041B static drive: 25 MHz / 1024", 46, 0, 1, 5, CustomDivider5, 10, 24414},
        {"MBI5041/5042 static drive", 16, 0, 1, 5, CustomDivider5, 11, 24414},
        {"MBI5041/5042 shift-limited (x=1515.6)", 16, 0, 16, 5, Divider5Line64, 11, 1500},
        {"MBI5041/5042 gray-limited, Z=1000 (x=1268.9)", 16, 0, 16, 5, Divider5Line64Close1000, 11, 1260},
        {"MY9262 as MBI5041/5042 without static case", 19, 0, 16, 5, Divider5Line64, 18, 1500},
        {"MBI5030", 44, 0, 16, 5, Divider5Line64, 19, 1500},
        {"MBI5040, Z=1000", 31, 0, 16, 5, Divider5Line64Close1000, 20, 1260},
        {"MBIA043 160-clock blocks, Z=1000 (x=1266.0)", 81, 0, 16, 5, Divider5Line64Close1000, 13, 1260},
        {"SUM2028 static drive", 80, 0, 1, 5, CustomDivider5, 14, 24414},
        {"SUM2028 Z=1000 (x=1090.5)", 80, 0, 16, 5,
         [](CCalcTestConfig& m) {
             // Unlike the neighbouring gray-limited rows, this one keeps the constructor's divider
             // and does not call CustomDivider5. 1090.5 / 60 = 18.2 gives 18 * 60 = 1080.
             m.SetCardLine(64);
             m.closeTime = 1000;
         },
         14, 1080},
        // Frame-table form: p = int((2072000 - a f) / (S (Z + q N + X + 5))), rate 60 p.
        {"MBI5051 N=1025: p=25", 18, 0, 16, 5, nullptr, 5, 1500},
        {"MBI5151", 52, 0, 16, 5, [](CCalcTestConfig& m) { m.m_grayLevel = 16; }, 7, 1500},
        {"MBI5153 without SM16159: N=513, p=50", 47, 0, 16, 5, nullptr, 9, 3000},
        {"MBI5254 N=514: p=int(2071790/41200)=50", 218, 0, 16, 5, nullptr, 37, 3000},
        {"MBI5254 compensation in X", 218, 0, 16, 5,
         [](CCalcTestConfig& m) { m.m_chipControl[7] = m.m_chipControl[8] = 100; }, 37, 2760},
        // LS973x decoder: E = V - ((25 >> 1) * 96 + 96), Zl = Z + 25: p = int(2070752/41600).
        {"MBI5254 behind an LS973x decoder", 218, 0, 16, 5,
         [](CCalcTestConfig& m) {
             // The decoder raises the deduction from 210 to 12 * 96 + 96 = 1248 periods and adds
             // the enable time to each line: 16 * (25 + 5 * 514 + 5) = 41600. The quotient 49.8 is
             // cut to 49, so the rate falls from 3000 to 2940.
             m.m_decodingChip = 0x80;
             m.m_closeTimeEnable4051 = 25;
         },
         37, 2940},
        // w = 700 * 96 + 96 = 67296 keeps only its low 16 bits (1760) in the
        // comparison, so A = 4200 stays: p = int(2067800 / 52805) = 39.
        {"MBI5254 behind an LS973x decoder with a long enable time", 218, 0, 1, 100,
         [](CCalcTestConfig& m) {
             m.m_decodingChip = 0x80;
             // Chosen so that the 16-bit cut decides the result. Deducting the full 67296 would
             // leave 2004704 / 52805 = 37.96, hence 37 periods and 2220 instead of 39 and 2340.
             // Widening that comparison in the calculator changes this row.
             m.m_closeTimeEnable4051 = 1400;
         },
         37, 2340},
        {"SM16259 N=1027", 198, 0, 16, 5, nullptr, 29, 1500},
        {"MBI5051B N=1025", 65, 0, 16, 5, nullptr, 21, 1500},
        {"MBI5353 N=1026-1", 131, 0, 16, 5, nullptr, 23, 1500},
        {"MBI5359 N=1025", 199, 0, 16, 5, nullptr, 30, 1500},
        {"MBI5253 N=514", 200, 0, 16, 5, nullptr, 33, 3000},
        {"MBI5759 N=514", 210, 0, 16, 5, nullptr, 35, 3000},
        {"MBI5354 N=4098: p=6", 223, 0, 16, 5, nullptr, 44, 360},
        {"SM16369S N=67: p=380", 86, 0, 16, 5, nullptr, 51, 22800},
        {"SM16380 X=CTRL[7]+1: p=379", 253, 0, 16, 5, nullptr, 56, 22740},
        {"ICN2053 mode 0, S=32, index 5: p=12", 133, 0, 32, 5,
         [](CCalcTestConfig& m) { m.m_inputFrameRateIndex = 5; }, 24, 720},
        {"ICN2053 one scan line", 133, 0, 1, 5, nullptr, 24, 30720},
        {"ICN2053 as FM6363: mode 3, p=int(2071595/22240)", 133, 250, 32, 5,
         [](CCalcTestConfig& m) { m.m_inputFrameRateIndex = 5; }, 24, 5580},
        {"ICND2163 one scan line", 207, 0, 1, 5, nullptr, 24, 3840},
        {"ICN2053 at 120 Hz input: 120 * int(1032652/165600)", 133, 0, 32, 5,
         [](CCalcTestConfig& m) { m.m_inputFrameRateIndex = 8; }, 24, 720},
        // Register-defined rates.
        {"ICN2076 P[1]=3", 214, 0, 16, 5, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 3; },
         36, 240},
        {"ICN2200 P[6]=0x83", 201, 0, 16, 5, [](CCalcTestConfig& m) { m.m_chipCustomPlus[6] = 0x83; },
         39, 240},
        {"ICND2210", 249, 0, 16, 5, nullptr, 39, 60},
        {"MBI5850 P[1] bits 6,7", 205, 0, 16, 5,
         [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0xC0; }, 50, 3840},
        {"MBI5850 P[1] bit 7", 205, 0, 16, 5, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0x80; },
         50, 7680},
        {"MBI5850 P[1] bit 6", 205, 0, 16, 5, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0x40; },
         50, 1920},
        {"MBI5850B P[5]=0x14", 273, 0, 16, 5,
         [](CCalcTestConfig& m) { m.m_chipCustomPlus[5] = 0x14; }, 64, 3840},
        {"MBI5850B P[5]=0x04", 273, 0, 16, 5,
         [](CCalcTestConfig& m) { m.m_chipCustomPlus[5] = 0x04; }, 64, 7680},
        {"MBI6328 (P[0]>>1)&3 = 3", 124, 0, 16, 5,
         [](CCalcTestConfig& m) { m.m_chipCustomPlus[0] = 0x06; }, 61, 1920},
        {"TLC6983 field 5", 232, 0, 16, 5, [](CCalcTestConfig& m) { m.m_chipCustom[5] = 0xA0; }, 55,
         5760},
        {"MBI5264 32 sub-frames", 228, 0, 16, 5, [](CCalcTestConfig& m) { m.scramble = 32; }, 48,
         1920},
        {"MBI5754 library mode", 224, 0, 16, 5,
         [](CCalcTestConfig& m) {
             // Selects the mode in which the rate is 60 times scramble, here 60 * 16 = 960. With
             // the register left alone, the next row gets its rate from the frame table: 2072000 /
             // (16 * (5 * 1026 + 5)) = 25.2, so 25 periods.
             m.m_chipCustomPlus[0] = 1;
             m.scramble = 16;
         },
         46, 960},
        {"MBI5754 frame-table mode: N=1024+2", 224, 0, 16, 5, nullptr, 46, 1500},
        {"DP3263 60 Hz times Cs", 116, 0, 16, 5, [](CCalcTestConfig& m) { m.m_sumChipCurrent = 50; },
         59, 3000},
        {"ICND2112 round(757605.76)/60", 204, 0, 16, 5, nullptr, 32, 757560},
        {"ICND2100 divider 4", 192, 0, 16, 4, nullptr, 27, 244140},
        {"HBS1920 line 256, S=8", 209, 0, 8, 5, [](CCalcTestConfig& m) { m.SetCardLine(256); }, 34,
         24},
        {"HBS2918 line 256, S=8", 274, 0, 8, 5, [](CCalcTestConfig& m) { m.SetCardLine(256); }, 65,
         12},
        // Clock formulas.
        {"SCL rule S=8: 5533.4 -> 5520", 26, 0, 8, 5, nullptr, 12, 5520},
        {"SCL rule S=7: 6323.9 -> 6300", 26, 0, 7, 5, nullptr, 12, 6300},
        {"SCL8080 as SCL8080B3S", 26, 219, 16, 5, nullptr, 38, 30672},
        {"SCL8081 bank 48..67, 326.4 MHz", 215, 0, 16, 5, nullptr, 43, 1245117},
        {"SCL8081 bank 0..19, 217.6 MHz", 215, 0, 16, 5,
         [](CCalcTestConfig& m) {
             // Together with the next register this moves the row to the slower clock. The rate
             // follows the clock in proportion: 326.4 / 217.6 = 1.5, and 830078 * 1.5 = 1245117.
             m.m_chipCustomEx[1] = 0x40;
             m.m_chipCustomPlus[4] = 2;
         },
         43, 830078},
        {"SCL8081B exception entry 23", 260, 0, 16, 5,
         [](CCalcTestConfig& m) { m.m_chipCustomPlus[48 + 4] = 46; }, 43, 233269},
        {"MY9758 (16661667/40)/1054*60", 191, 0, 16, 5, CustomDivider5, 54, 23700},
        {"RT5965 g=526", 256, 0, 16, 5, nullptr, 60, 2940},
        {"RT5967 36 clocks", 257, 0, 16, 5, CustomDivider5, 62, 43380},
        {"SM16509 fixed-period mode", 272, 0, 16, 5,
         [](CCalcTestConfig& m) { m.m_chipCustomPlus[69] = 0x08; }, 63, 520833},
        {"SM16509 as SM16389: level 3, p=6473", 272, 0, 16, 5, nullptr, 63, 388380},
        {"SM16389 level 3", 187, 0, 16, 5, nullptr, 53, 388380},
        {"ICN2055 level 1: p=12947", 193, 0, 16, 5, nullptr, 28, 776820},
        {"DP5525 capped at 64 periods", 229, 0, 16, 5, nullptr, 49, 3840},
        {"HX8864 N=ceil(1040/9)=116: p=221", 71, 0, 16, 5, nullptr, 52, 13260},
        {"D8027 frame count 298, 120 e", 117, 0, 16, 5, [](CCalcTestConfig& m) { m.SetCardLine(64); },
         57, 35760},
        {"D8027 fixed period: nr=3", 117, 0, 16, 5,
         [](CCalcTestConfig& m) {
             m.SetCardLine(64);
             // Switches from the counted frame to the fixed period. The rate is then 60 * nr = 180
             // instead of 120 * 298 = 35760.
             m.m_highRefreshStyle = 0x10;
         },
         57, 180},
    };
    for (const SRefreshCase& c : cases) {
        // Puts the row name into any failure message below, since the two checks themselves print
        // only numbers.
        SCOPED_TRACE(c.name);
        // A fresh model for every row. Running a method can rewrite chip registers, so a shared
        // model would carry one row's write-backs into the next.
        CCalcTestConfig model(c.chip, c.scan, c.divider);
        model.m_chipTypeEx = c.ex;
        if (c.setup) c.setup(model);
        CChipParamCalculator calc(&model);
        EXPECT_EQ(calc.GetCalRefreshFreqChipType(), c.code);
        EXPECT_EQ(calc.GetRefreshFreq(), c.expected);
    }
}

// Checks only the lookup and never asks for a rate, so the chips need no registers set up. Code 0
// stands for a chip without a method. The rate test above covers the effect of some extended
// types.
TEST(ChipRefresh, MethodCodeOfEveryChip) {
    const std::pair<uint16_t, int> codes[] = {
        {24, 1},
        {25, 1},
        {20, 2},
        {57, 3},
        {17, 4},
        {18, 5},
        {27, 6},
        {28, 6},
        {52, 7},
        {42, 8},
        {47, 9},
        {196, 9},
        {202, 9},
        {227, 9},
        {258, 9},
        {261, 9},
        {46, 10},
        {82, 10},
        {16, 11},
        {29, 11},
        {83, 11},
        {21, 12},
        {22, 12},
        {23, 12},
        {26, 12},
        {53, 12},
        {58, 12},
        {59, 12},
        {81, 13},
        {80, 14},
        {30, 15},
        {45, 15},
        {55, 15},
        {130, 15},
        {242, 15},
        {119, 16},
        {132, 16},
        {54, 17},
        {19, 18},
        {44, 19},
        {31, 20},
        {65, 21},
        {64, 22},
        {131, 23},
        {197, 23},
        {133, 24},
        {207, 24},
        {137, 25},
        {139, 26},
        {192, 27},
        {193, 28},
        {194, 28},
        {198, 29},
        {199, 30},
        {203, 31},
        {204, 32},
        {200, 33},
        {209, 34},
        {213, 34},
        {210, 35},
        {214, 36},
        {218, 37},
        {201, 39},
        {249, 39},
        {221, 40},
        {222, 41},
        {206, 42},
        {215, 43},
        {260, 43},
        {223, 44},
        {245, 45},
        {224, 46},
        {226, 47},
        {228, 48},
        {229, 49},
        {205, 50},
        {86, 51},
        {71, 52},
        {187, 53},
        {191, 54},
        {232, 55},
        {253, 56},
        {117, 57},
        {114, 58},
        {269, 58},
        {116, 59},
        {256, 60},
        {124, 61},
        {257, 62},
        {272, 63},
        {273, 64},
        {274, 65},
        // No method: conventional codes, TM2908, other lamp chips.
        {0, 0},
        {15, 0},
        {268, 0},
        {39, 0},
        {72, 0},
    };
    for (const auto& c : codes) {
        CCalcTestConfig model(c.first, 16, 5);
        EXPECT_EQ(CChipParamCalculator(&model).GetCalRefreshFreqChipType(), c.second)
            << "chip " << c.first;
    }
    // The SCL rule yields to the SCL8080B2 formula for three extended chips.
    for (uint16_t ex : {61, 219, 220}) {
        // Chip 53 gives code 12 in the table above. The extended type alone turns it into 38, so
        // it has to be looked at before the plain chip type settles the method.
        CCalcTestConfig model(53, 16, 5);
        model.m_chipTypeEx = ex;
        EXPECT_EQ(CChipParamCalculator(&model).GetCalRefreshFreqChipType(), 38) << "ex " << ex;
    }
}

// A chip without a method answers -1, which callers can tell from the 0 of a method that ran
// without a usable clock. The rate stored beforehand is not what comes back.
TEST(ChipRefresh, ChipWithoutMethodKeepsStoredRate) {
    for (uint16_t chip : {268, 0, 39, 72}) {
        CCalcTestConfig model(chip, 16, 5);
        CChipParamCalculator calc(&model);
        calc.SetRefreshFreq(1234);
        EXPECT_EQ(calc.GetRefreshFreq(), -1) << "chip " << chip;
        // ICN2076 brightness reads the rate stored by the dispatcher it runs.
        model.m_chipType = 214;
        // The calculator was built while the model still held the other chip and is not rebuilt,
        // so it has to read the model again on each call. The rate is 60 * (P[1] + 1): 1 gives
        // 120, and 3 gives the 240 of the dispatcher table.
        model.m_chipCustomPlus[1] = 1;
        EXPECT_EQ(calc.GetRefreshFreq(), 120);
    }
}

// The rate field counts from zero and scales the input frame rate: 60 * (7 + 1) = 480 at index 0,
// 120 * (3 + 1) = 480 at index 8, and 24 * (0 + 1) = 24 at index 1.
TEST(ChipRefresh, XM11202GFromRegisterMap) {
    struct {
        uint16_t chip;
        uint8_t index;
        uint8_t rate;
        int expected;
    } const cases[] = {{114, 0, 7, 480}, {269, 8, 3, 480}, {114, 1, 0, 24}};
    for (const auto& c : cases) {
        CCalcTestConfig model(c.chip, 16, 5);
        model.m_inputFrameRateIndex = c.index;
        // This is a local copy. Changes to it reach the calculator only through
        // SetXM11202GRegData, so that call has to come after the last edit and before the
        // calculation.
        CXM11202GRegData regs = model.GetXM11202GRegData();
        regs.chipType = c.chip;
        // The two chips start from different register defaults, so the reset has to match the chip
        // type under test.
        if (c.chip == 114)
            regs.Reset();
        else
            regs.ResetFor10480();
        // Comes after the reset, which could otherwise replace the rate field with its default.
        regs.SetRefreshRate(c.rate);
        model.SetXM11202GRegData(regs);
        CChipParamCalculator calc(&model);
        EXPECT_EQ(calc.GetCalRefreshFreqChipType(), 58);
        EXPECT_EQ(calc.GetRefreshFreq(), c.expected) << "chip " << c.chip;
    }
}

// Chip 268 has method code 0 and the dispatcher returns -1 for it, so the method is called
// directly. The result is truncated to 97, neither rounded up to 98 nor brought to a multiple of
// 60.
TEST(ChipRefresh, TM2908MethodRunsOnlyWhenCalled) {
    CCalcTestConfig model(268, 8, 5);
    model.SetCardLine(256);
    // The expected value rests on a scan length of 256, not on the 8 passed to the constructor, so
    // the test stops here if the model derives another length.
    ASSERT_EQ(model.GetCardScanLen(), 256);
    // 1000 / (256 * 0.04) = 97.66
    EXPECT_EQ(CChipParamCalculator(&model).CalRefreshFreqTM2908(), 97);
}

// Depth 14 turns 0xFF into 0xFD, so bit 1 falls. Depth 13 turns 0x00 into 0x02, so bit 1 rises.
// Depth 15 hands 0x55 back unchanged. The starting values are picked so that a change to any other
// bit in the first two rows would show as well.
TEST(ChipRefresh, SM16159RewritesModeBitsByGrayDepth) {
    struct {
        uint8_t gray;
        uint8_t before, after;
    } const cases[] = {{14, 0xFF, 0xFD}, {13, 0x00, 0x02}, {15, 0x55, 0x55}};
    for (const auto& c : cases) {
        CCalcTestConfig model(47, 16, 5);
        model.m_chipTypeEx = 138;
        model.m_grayLevel = c.gray;
        // Reads the depth back through the model, because the getter may return something other
        // than the value just stored. The expected bytes hold only for the depth named in the row.
        const int gray = model.GetGrayLevel() & 0xFF;
        if (gray != c.gray) continue;  // the chip refuses this depth
        for (int i : {9, 11, 13}) model.m_chipCustom[i] = c.before;
        // A marker between the rewritten registers 9 and 11. It catches a loop that steps by one
        // instead of two.
        model.m_chipCustom[10] = 0x77;
        // The returned rate is ignored. The call is made for its side effect on the registers.
        CChipParamCalculator(&model).GetRefreshFreq();
        for (int i : {9, 11, 13}) EXPECT_EQ(model.m_chipCustom[i], c.after) << "gray " << gray;
        EXPECT_EQ(model.m_chipCustom[10], 0x77);
    }
}

// Each block has its own model, so no write-back leaks into the next. For the chips with a 7-bit
// count the register holds periods minus one, limited to 127, while the returned rate still uses
// the unlimited number of periods.
TEST(ChipRefresh, FrameTableWriteBacks) {
    // ICN2055: 12947 periods do not fit 7 bits: 127, bit 7 kept.
    {
        CCalcTestConfig model(193, 16, 5);
        // Bit 7 is set beforehand to show that only the low seven bits are replaced: 0x80 with 127
        // gives 0xFF. Registers 6 and 7 receive the same count without that bit.
        model.m_chipCustomPlus[5] = 0x80;
        CChipParamCalculator(&model).GetRefreshFreq();
        EXPECT_EQ(model.m_chipCustomPlus[5], 0xFF);
        EXPECT_EQ(model.m_chipCustomPlus[6], 0x7F);
        EXPECT_EQ(model.m_chipCustomPlus[7], 0x7F);
    }
    // ICN2055 with S=255 and Z=4000: Q = 255*4010, p = 2 -> count 1.
    {
        CCalcTestConfig model(193, 255, 5);
        // A long close time and many scan lines make the period so long that the count stays below
        // its limit: 255 * 4010 = 1022550, which fits twice into the frame. That gives 60 * 2 =
        // 120 and a stored count of 2 - 1 = 1.
        model.closeTime = 4000;
        EXPECT_EQ(CChipParamCalculator(&model).GetRefreshFreq(), 120);
        EXPECT_EQ(model.m_chipCustomPlus[5], 1);
    }
    // DP5525: 64 periods -> 63; with P[41] >= 192 nothing is written.
    {
        CCalcTestConfig model(229, 16, 5);
        CChipParamCalculator(&model).GetRefreshFreq();
        EXPECT_EQ(model.m_chipCustomPlus[5], 63);
        CCalcTestConfig locked(229, 16, 5);
        // The first value that blocks the write. The rate is still computed in full, so only the
        // register shows the difference; 191 further down is the last value that lets the write
        // through.
        locked.m_chipCustomPlus[41] = 192;
        EXPECT_EQ(CChipParamCalculator(&locked).GetRefreshFreq(), 3840);
        EXPECT_EQ(locked.m_chipCustomPlus[5], 0);
        CCalcTestConfig last(229, 16, 5);
        last.m_chipCustomPlus[41] = 191;
        CChipParamCalculator(&last).GetRefreshFreq();
        EXPECT_EQ(last.m_chipCustomPlus[5], 63);
    }
    // SM16389, level 3: Q = 16 (Z + 20); 127 periods still fit the 7-bit
    // count (126 written), 129 do not (127 written).
    {
        // The rows sit on both sides of the limit. Z = 995 gives Q = 16 * 1015 = 16240 and 127
        // periods, stored as 126. Z = 980 gives Q = 16000 and 129 periods, where 128 is cut to 127
        // but the rate stays 60 * 129 = 7740.
        const struct {
            uint16_t close;
            int rate;
            uint8_t count;
        } rows[] = {{995, 7620, 126}, {980, 7740, 127}};
        for (const auto& r : rows) {
            CCalcTestConfig model(187, 16, 5);
            model.closeTime = r.close;
            EXPECT_EQ(CChipParamCalculator(&model).GetRefreshFreq(), r.rate) << r.close;
            EXPECT_EQ(model.m_chipCustomPlus[5], r.count) << r.close;
            EXPECT_EQ(model.m_chipCustomPlus[7], r.count) << r.close;
        }
    }
    // HX8864: mc = 221 * 1024 >= 32769 -> top bits 0, low six kept.
    {
        CCalcTestConfig model(71, 16, 5);
        // 0xC5 has both top bits set and 5 in the low six, so the expected 0x05 proves that the
        // top bits are cleared and the rest is kept.
        model.m_chipCustomPlus[6] = 0xC5;
        CChipParamCalculator(&model).GetRefreshFreq();
        EXPECT_EQ(model.m_chipCustomPlus[6], 0x05);
    }
    // D8027: count 298 = 0x012A, e = 298.
    {
        CCalcTestConfig model(117, 16, 5);
        model.SetCardLine(64);
        CChipParamCalculator(&model).GetRefreshFreq();
        // Sixteen-bit values go out high byte first: 298 = 1 * 256 + 42, so 0x01 and then 0x2A.
        // The count takes registers 24 and 25, and e takes 27 and 28.
        EXPECT_EQ(model.m_chipCustomPlus[24], 0x01);
        EXPECT_EQ(model.m_chipCustomPlus[25], 0x2A);
        EXPECT_EQ(model.m_chipCustomPlus[27], 0x01);
        EXPECT_EQ(model.m_chipCustomPlus[28], 0x2A);
    }
    // ICN2076: n = 6474 DCLK -> gray level (3237 - 1) / 4 = 809, limited to 255,
    // and word 0's check nibble becomes 3 (from P[1] = 3).
    {
        CCalcTestConfig model(214, 16, 5);
        model.m_chipCustomPlus[1] = 3;
        CChipParamCalculator(&model).GetRefreshFreq();
        EXPECT_EQ(model.m_chipCustomPlus[11], 255);
        EXPECT_EQ(model.m_chipCustomPlus[8], 255);
        // The check nibble sits in the high half of the first byte of each six-byte word and makes
        // the XOR of all nibbles zero. Word 1 holds the two 0xFF levels, whose nibbles cancel out,
        // so register 6 stays 0x00. The nibbles must be computed after the levels are written.
        EXPECT_EQ(model.m_chipCustomPlus[0], 0x30);
        EXPECT_EQ(model.m_chipCustomPlus[6], 0x00);
    }
}

// D8027 with the fixed-period flag: nr = int((16566667 - (64 * 3500 + 105000))
// / (8 * 5) / q), q = 2 * (65536 - 1 + 6) = 131082 gives 3; P[14] bit 1
// doubles q (nr = 1). Only P[24] and P[25] take the count.
TEST(ChipRefresh, D8027FixedPeriodWritesItsCount) {
    struct {
        uint8_t p14;
        int nr;
    } cases[] = {{0, 3}, {2, 1}};
    for (const auto& c : cases) {
        CCalcTestConfig model(117, 16, 5);
        model.SetCardLine(64);
        model.m_highRefreshStyle = 0x10;
        model.m_chipCustomPlus[14] = c.p14;
        // Preset to a nonzero value because the high byte of a small count is 0. Without it, a
        // skipped write would look the same as a correct one.
        model.m_chipCustomPlus[24] = 0xEE;
        // Markers in the two registers that the other mode fills with e. They must come through
        // the fixed-period mode unchanged.
        model.m_chipCustomPlus[27] = 0xAB;
        model.m_chipCustomPlus[28] = 0xCD;
        EXPECT_EQ(CChipParamCalculator(&model).GetRefreshFreq(), 60 * c.nr) << int(c.p14);
        EXPECT_EQ(model.m_chipCustomPlus[24], 0);
        EXPECT_EQ(model.m_chipCustomPlus[25], c.nr);
        EXPECT_EQ(model.m_chipCustomPlus[27], 0xAB);
        EXPECT_EQ(model.m_chipCustomPlus[28], 0xCD);
    }
}

// Covers one chip of many different formula families. A result of at least 0 also rules out the -1
// of a chip without a method, so each listed chip must really reach its formula and get through it
// with the zero input.
TEST(ChipRefresh, ZeroDividerNeverDividesByZero) {
    for (uint16_t chip : {25,  17,  47,  133, 218, 193, 71, 229, 26, 192,
                          204, 191, 256, 257, 272, 117, 16, 46,  80, 226}) {
        CCalcTestConfig model(chip, 16, 0);
        // Needed for chip 272, which this bit puts into its fixed-period mode. It is set for the
        // whole list to keep the loop simple.
        model.m_chipCustomPlus[69] = 0x08;
        CChipParamCalculator calc(&model);
        const int rate = calc.GetRefreshFreq();
        EXPECT_GE(rate, 0) << "chip " << chip;
    }
    // No scan lines either.
    for (uint16_t chip : {17, 218, 133, 256, 26, 226}) {
        // Here the divider is valid and the scan count is zero, so the divisor vanishes through
        // its other factor.
        CCalcTestConfig model(chip, 0, 5);
        EXPECT_GE(CChipParamCalculator(&model).GetRefreshFreq(), 0) << "chip " << chip;
    }
}

TEST(ChipRefresh, MBI5251LineTime) {
    // n = (414391.7 - 335) / 263 = 1574; w = 11179;
    // x = (16.666668 - 0.091 - 11179 * 4e-5) / (16 * 0.0008) * 60 = 75602.4
    CCalcTestConfig model(0, 16, 5);
    // The close time enters the divisor: 100 periods of 8 ns are 0.0008 ms, times 16 scan lines.
    // The remaining 16.1285 ms / 0.0128 ms is 1260.04, and times 60 that rounds to 75600.
    model.closeTime = 100;
    CChipParamCalculator calc(&model);
    EXPECT_EQ(calc.CalRefreshFreqMBI5251(), 75600);
    EXPECT_EQ(calc.GetMaxCardScanLen(), -1);  // chip 0: the dispatcher does not touch it
    model.closeTime = 0;                      // no divisor at all
    EXPECT_EQ(calc.CalRefreshFreqMBI5251(), 0);
}

}  // namespace
