// The logic's own signal-grid builders and the inputs the selected layer
// may not switch to.
#include <gtest/gtest.h>

#include "FeedstageFakes.h"
#include "FeedstageGridFakes.h"
#include "FeedstageLogic.h"

namespace {

using Ints = std::vector<int>;
using Flags = std::vector<bool>;
using Bytes = std::vector<unsigned char>;
// Cells without a caption are expected to hold this literal text. It differs from an empty
// caption, which the Selvadon grid has in its column 5.
const QString kNull = "null";

// gtest builds a new fixture for each test, so info starts out default-constructed. Within one
// test it carries over from call to call, and tests that build several grids reset it in between.
// src is declared before logic, so it is constructed first and destroyed last.
class FeedstageSigSelTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
    SVSSidePanelInfo info;

    // Runs the query with the given layer inputs and returns the disabled input numbers in the
    // order reported. An empty result can mean either that nothing is disabled or that the query
    // failed; pass answered to tell them apart. When the query succeeds, count must lie between 0
    // and 32, because the result is cut from out with it.
    Bytes Disabled(int index, Bytes layers, bool* answered = nullptr) {
        unsigned char out[32] = {};
        int count = -1;
        int n = int(layers.size());
        // n is taken before this extra zero is added, so the logic is not told of it. It only
        // gives an empty list an element, so that data() points at real storage.
        layers.push_back(0);
        const bool ok = logic.GetDisableSelectInputList(index, layers.data(), n, out, count);
        if (answered) *answered = ok;
        return ok ? Bytes(out, out + count) : Bytes{};
    }
};

// Fills the input list from entry 0 upwards. Entries past the end of the list are not cleared
// here.
void Inputs(SNewSenderCardInfo& r, std::initializer_list<uint8_t> numbers) {
    int k = 0;
    for (uint8_t c : numbers) ZInput(r, k++, c);
}

// Overwrites layers from index 0 and leaves later ones as they were, so a shorter second list on
// the same record keeps the tail of the first.
void Layers(SNewSenderCardInfo& r, std::initializer_list<uint8_t> inputs) {
    int k = 0;
    for (uint8_t c : inputs) {
        r.layers[k].layerSource = c;
        r.layers[k].layerWidth = 64;
        r.layers[k].layerHeight = 64;
        ++k;
    }
}

Flags Switchable(const SVSSidePanelInfo& i, int r) {
    return Flags(i.signalSwitchable[r].begin(), i.signalSwitchable[r].end());
}

// The 4K and HD boards' cells as the grid of that model holds them.
void FourKHdCells(SVSSidePanelInfo& i) {
    // The rows match what the logic's builder gives for type 51 in SelvadonBoardsInTheLogicGrid.
    // Inputs sit in columns 1 to 4, columns 0 and 5 hold none, and 0xFF fills the two unused
    // places of the 4K row.
    const int sources[2][6] = {{0, 0xFF, 0x10, 0x30, 0xFF, 0}, {0, 0x11, 0x12, 1, 2, 0}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) i.signalPos[r][c].sourceType = sources[r][c];
}

// ------------------------------------------------------ logic grid builders

TEST_F(FeedstageSigSelTest, PlainListOfSevenInputs) {
    Inputs(src.Z(0, 17), {0x10, 0x11, 0x12, 0x13, 0x30, 0x31, 0x32});
    face.GetSidePanelSigSelDrawInfo(0, info);
    // nRowCount is expected to stay 1 although seven inputs spill into a second grid row; the
    // other two counts follow the inputs.
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{1, 7, 7}));
    // Five inputs go in a row and column 5 stays empty, so the sixth input, 0x31, starts the next
    // row.
    EXPECT_EQ(RowSources(info, 0), (Ints{0x10, 0x11, 0x12, 0x13, 0x30, 0}));
    EXPECT_EQ(RowSources(info, 1), (Ints{0x31, 0x32, 0, 0, 0, 0}));
    // The draw kind follows the input family: 3 for 0x10 to 0x13, 4 for 0x30 to 0x32, and 1 for a
    // cell without an input.
    EXPECT_EQ(RowDraws(info, 0), (Ints{3, 3, 3, 3, 4, 1}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{4, 4, 1, 1, 1, 1}));
    EXPECT_EQ(RowOnline(info, 1), (Flags{1, 1, 0, 0, 0, 0}));
}

TEST_F(FeedstageSigSelTest, PlainListShowsADviGroupAsOneCell) {
    SNewSenderCardInfo& r = src.Z(0, 17);
    Inputs(r, {0x01, 0x02, 0x03, 0x04, 0x10});
    face.GetSidePanelSigSelDrawInfo(0, info);
    // The count follows the five listed inputs, not the two cells that remain once 0x01 to 0x04
    // are merged into 0x50.
    EXPECT_EQ(info.nCellCount, 5);
    EXPECT_EQ(RowSources(info, 0), (Ints{0x50, 0x10, 0, 0, 0, 0}));
    EXPECT_EQ(RowDraws(info, 0), (Ints{5, 3, 1, 1, 1, 1}));
    EXPECT_EQ(info.signalText[0][0], "DVIx4");
    EXPECT_EQ(info.signalText[0][2], kNull);
}

TEST_F(FeedstageSigSelTest, JorrimacSwitchRowNamesTheCode) {
    SNewSenderCardInfo& r = src.Z(0, 26);
    r.bHdmiDpBoard = true;
    Inputs(r, {0x20, 0x21, 0x31});
    face.GetSidePanelSigSelInfo(0, info);
    EXPECT_FALSE(info.bSingleBoard);
    // A board grid counts four signals and six cells per row, whatever the length of the input
    // list: two rows give 8 and 12, though only three inputs are listed here.
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{2, 8, 12}));
    EXPECT_EQ(RowSources(info, 0), (Ints{0, 0xFF, 0x20, 0x21, 0xFF, 0}));
    EXPECT_EQ(RowDraws(info, 0), (Ints{0, 1, 2, 2, 1, 9}));
    EXPECT_EQ(RowOnline(info, 0), (Flags{0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(RowSources(info, 1), (Ints{0, 0, 0x11, 0x31, 0, 0}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{0, 1, 3, 4, 1, 10}));
    // The first code is the connector in use, 0x31, followed by the two connectors of the pair;
    // 255 fills the rest. Without the switch the first code is 0.
    EXPECT_EQ(RowCodes(info, 1), (Ints{0x31, 0x11, 0x31, 255, 255, 255}));
    EXPECT_EQ(RowOnline(info, 1), (Flags{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(info.signalText[1][0], "子板1");
    EXPECT_EQ(info.signalText[1][5], "未连接");

    // Without the switch the HDMI/DP input is one cell with the board's name.
    SVSSidePanelInfo plain;
    // The board builder is called directly here, so the test supplies the row count that
    // GetSidePanelSigSelInfo otherwise provides.
    plain.nRowCount = 2;
    face.GetNotFixedBoardSigSelInfoForJorrimac(0, plain, false);
    EXPECT_EQ(RowSources(plain, 1), (Ints{0, 0, 0x31, 0, 0, 0}));
    EXPECT_EQ(plain.signalText[1][5], "HDMI/DP2");
    EXPECT_EQ(RowCodes(plain, 1), (Ints{0, 255, 255, 255, 255, 255}));
}

TEST_F(FeedstageSigSelTest, OskarelSubBoardWithoutSwitch) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    r.bHdmiDpBoard = true;
    ZBoard(r, 0, 0x11, {});
    Inputs(r, {0x20, 0x21, 0x11});
    info.nRowCount = 3;
    face.GetNotFixedBoardSigSelInfoForOskarel(0, info, false);
    EXPECT_EQ(RowSources(info, 2), (Ints{0, 0, 0x11, 0, 0, 0}));
    // The only descriptor lands in board record 2 and therefore in the last row, which is why row
    // 1 is expected to read as not connected.
    EXPECT_EQ(RowBoardIndex(info, 2), (Ints{0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(info.signalText[2][5], "HDMI/DP2");
    EXPECT_EQ(info.hdmiDpCodes[2][0], 0);
    EXPECT_EQ(info.signalText[1][5], "未连接");
}

TEST_F(FeedstageSigSelTest, SelvadonBoardsInTheLogicGrid) {
    Inputs(src.Z(0, 51), {0x10, 0x11, 0x01});
    face.GetSidePanelSigSelInfo(0, info);
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{2, 8, 12}));
    EXPECT_EQ(RowSources(info, 0), (Ints{0, 0xFF, 0x10, 0x30, 0xFF, 0}));
    EXPECT_EQ(RowSources(info, 1), (Ints{0, 0x11, 0x12, 0x01, 0x02, 0}));
    EXPECT_EQ(RowDraws(info, 0), (Ints{0, 1, 3, 4, 1, 9}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{0, 3, 3, 5, 5, 9}));
    // The grid shows the model's fixed inputs, while the online flags follow the input list: 0x10
    // is listed and online, 0x30 is shown but offline.
    EXPECT_EQ(RowOnline(info, 0), (Flags{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(RowOnline(info, 1), (Flags{0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(RowAddable(info, 0)[1], false);
    EXPECT_EQ(RowAddable(info, 0)[4], false);
    EXPECT_EQ(QStringList({info.signalText[0][0], info.signalText[1][0], info.signalText[0][5]}),
              QStringList({"4K", "HD", ""}));
}

TEST_F(FeedstageSigSelTest, BoardRowsFollowTheSlotsAndNeedAZSet) {
    SNewSenderCardInfo& r = src.Z(0, 46);
    ZBoard(r, 0, 0x01, {1, 2, 3, 4});
    // Board 1 is left out on purpose. Its row must remain, captioned as not connected, and board 2
    // must not move up into it.
    ZBoard(r, 2, 0x20, {0x22, 0x23, 0x24, 0x25});
    face.GetSidePanelSigSelInfo(0, info);
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{3, 12, 18}));
    EXPECT_EQ(RowTexts(info, 1), QStringList({"子板1", kNull, kNull, kNull, kNull, "未连接"}));
    EXPECT_EQ(info.signalText[0][0], "主板");
    EXPECT_EQ(info.signalText[2][0], "子板2");
    EXPECT_EQ(RowBoardIndex(info, 2), (Ints{0, 2, 2, 2, 2, 0}));  // its record, 2
    EXPECT_EQ(RowSources(info, 2), (Ints{0, 0x22, 0x23, 0x24, 0x25, 0}));

    // VerrandelPRO numbers its rows; Verrandel's rows stay reset.
    src.Z(0, 35);
    info.Reset();
    face.GetSidePanelSigSelInfo(0, info);
    EXPECT_EQ(info.signalText[3][0], "4");
    src.Z(0, 17);
    info.Reset();
    face.GetSidePanelSigSelInfo(0, info);
    // For this type the general call sets the counts but leaves the cells untouched; the Verrandel
    // builder called below fills them.
    EXPECT_EQ(info.nCellCount, 18);
    EXPECT_EQ(RowDraws(info, 0), Ints(6, 1));
    face.GetVerrandelSignalShowInfo(0, info);
    EXPECT_EQ(RowSources(info, 0), (Ints{0, 0xFF, 0x20, 0x21, 0xFF, 0}));

    src.prcClass = 4;  // board rows only for a Z set
    src.Z(0, 46);
    info.Reset();
    face.GetSidePanelSigSelInfo(0, info);
    EXPECT_EQ(info.nCellCount, 0);
}

// ------------------------------------------------------------ disabled inputs

TEST_F(FeedstageSigSelTest, VerrandelDviBoardsAsGroupNumbers) {
    for (int e = 1; e <= 3; ++e) {
        SNewSenderCardInfo& r = src.Z(0, 17);
        Inputs(r, {0x50, 0x51, 0x52});
        ZBoard(r, 0, uint16_t(e), {});
        // Board type e maps to group 0x4F + e and to four inputs starting at 4e - 3. For e = 2
        // that is group 0x51 and inputs 5 to 8.
        const uint8_t group = uint8_t(0x4F + e);
        EXPECT_EQ(Disabled(0, {}), Bytes{}) << e;
        EXPECT_EQ(Disabled(0, {group}), Bytes{group}) << e;
        // Without a group the board is its four DVI inputs.
        Inputs(src.Z(0, 17), {0x01});
        // src.z[100] is the record that src.Z(0, 17) set up one statement earlier.
        ZBoard(*src.z[100], 0, uint16_t(e), {});
        const uint8_t first = uint8_t(4 * e - 3);
        // Three of the four inputs in use leave the board open; the fourth fills it, and then all
        // four are reported.
        EXPECT_EQ(Disabled(0, {first, uint8_t(first + 1), uint8_t(first + 2)}), Bytes{}) << e;
        EXPECT_EQ(Disabled(0, {first, uint8_t(first + 1), uint8_t(first + 2), uint8_t(first + 3)}),
                  (Bytes{first, uint8_t(first + 1), uint8_t(first + 2), uint8_t(first + 3)}))
            << e;
    }
}

TEST_F(FeedstageSigSelTest, OlderBoardListRules) {
    // Oskarel without a main-board entry still has inputs 0x20 and 0x21.
    SNewSenderCardInfo& r = src.Z(0, 27);
    // These boards list no input numbers, so the logic derives them from the descriptors: 0x20 in
    // place 0 gives 0x22 to 0x25, 0x24 in place 1 gives 0x2A to 0x2D, and 0x04 in place 2 gives
    // 0x90 to 0x93.
    ZBoard(r, 0, 0x20, {});
    EXPECT_EQ(Disabled(0, {0x20, 0x21}), (Bytes{0x20, 0x21}));
    EXPECT_EQ(Disabled(0, {0x22, 0x23, 0x24, 0x25, 0x20}), (Bytes{0x22, 0x23, 0x24, 0x25}));
    ZBoard(r, 1, 0x24, {});
    EXPECT_EQ(Disabled(0, {0x2A, 0x2B, 0x2C, 0x2D}), (Bytes{0x2A, 0x2B, 0x2C, 0x2D}));
    ZBoard(r, 2, 0x04, {});
    EXPECT_EQ(Disabled(0, {0x90, 0x91, 0x92, 0x93}), (Bytes{0x90, 0x91, 0x92, 0x93}));

    // A switched HDMI/DP pair disables the connector not in use.
    SNewSenderCardInfo& h = src.Z(1, 35);
    h.bHdmiDpBoard = true;
    ZBoard(h, 0, 0x11, {});
    ZInput(h, 0, 0x31);
    // No layer is needed for this: the input list names 0x31, so its partner 0x11 is out. A layer
    // on 0x31 then fills the board and adds 0x31 as well.
    EXPECT_EQ(Disabled(1, {}), Bytes{0x11});
    EXPECT_EQ(Disabled(1, {0x31}), (Bytes{0x11, 0x31}));
    ZInput(h, 0, 0x11);
    EXPECT_EQ(Disabled(1, {}), Bytes{0x31});
    h.bHdmiDpBoard = false;
    EXPECT_EQ(Disabled(1, {0x11}), Bytes{0x11});

    // The four-SDI descriptor is reported and ignored.
    SNewSenderCardInfo& s = src.Z(2, 35);
    ZBoard(s, 0, 0x26, {});
    testing::internal::CaptureStdout();
    // Starts as false so that a true value must come from the call. It shows that the empty result
    // is a real answer and not a failure.
    bool answered = false;
    EXPECT_EQ(Disabled(2, {0x22}, &answered), Bytes{});
    EXPECT_TRUE(answered);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "error subboard en_sub_boardType_sdi4\n");
}

TEST_F(FeedstageSigSelTest, CurrentBoardListRules) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    r.bHdmiDpBoard = true;
    ZBoard(r, 0, 0x00, {1, 2, 3, 4});
    ZBoard(r, 1, 0x10, {0x30});
    ZBoard(r, 2, 0x89, {0x24, 0x25, 0x26, 0x27});
    // The pair's HDMI side is always out while DP is the board's input.
    EXPECT_EQ(Disabled(0, {1, 2, 3}), Bytes{0x10});
    // The comparison also checks order: board 0's inputs come before board 1's, and in the next
    // case 0x10 comes before 0x30.
    EXPECT_EQ(Disabled(0, {1, 2, 3, 4}), (Bytes{1, 2, 3, 4, 0x10}));
    EXPECT_EQ(Disabled(0, {0x30}), (Bytes{0x10, 0x30}));
    // A layer on the combined input 0x69 fills the 0x89 board, and the answer names 0x69 itself
    // instead of 0x24 to 0x27.
    EXPECT_EQ(Disabled(0, {0x69}), (Bytes{0x10, 0x69}));
    r.bHdmiDpBoard = false;
    EXPECT_EQ(Disabled(0, {0x24}), Bytes{});
}

TEST_F(FeedstageSigSelTest, NothingComputedWithoutARecord) {
    bool answered = true;
    EXPECT_EQ(Disabled(0, {1}, &answered), Bytes{});
    EXPECT_FALSE(answered);
    src.Z(0, 27);  // no board list at all
    Disabled(0, {1}, &answered);
    EXPECT_FALSE(answered);
    // A single descriptor is enough for the query to be answered, in contrast to the call before
    // it.
    ZBoard(*src.z[100], 0, 0x40, {});
    Disabled(0, {1}, &answered);
    EXPECT_TRUE(answered);
    src.prcClass = 4;
    Disabled(0, {1}, &answered);
    EXPECT_FALSE(answered);
}

// The expected rows fit a budget of six units, an HD input costing one and a 4K input three,
// summed over the other layers plus the input to switch to. In "one 4K, two HD" the others cost 3
// + 1 = 4, so another HD input makes 5 and is allowed, while a 4K input makes 7 and is not.
TEST_F(FeedstageSigSelTest, RammorenBudgetOfTheSelectedLayer) {
    const struct {
        const char* name;
        std::initializer_list<uint8_t> layers;
        int selected;
        // Expected flags for the 4K row and the HD row. The cell of the selected layer's present
        // input is false even when the budget has room, as with column 1 (0x11) in the first case.
        Flags row0, row1;
    } cases[] = {
        {"4K and HD", {0x10, 0x11}, 1, Flags(6, true), {1, 0, 1, 1, 1, 1}},
        {"six HD", {0x11, 0x12, 0x01, 0x02, 0x12, 0x01}, 0, Flags(6, false), {1, 0, 1, 1, 1, 1}},
        {"seven HD",
         {0x11, 0x12, 0x01, 0x02, 0x12, 0x01, 0x02},
         0,
         Flags(6, false),
         Flags(6, false)},
        {"4K selected", {0x10, 0x11, 0x12}, 0, {1, 1, 0, 1, 1, 1}, Flags(6, true)},
        {"4K DP selected", {0x30, 0x11, 0x12}, 0, {1, 1, 1, 0, 1, 1}, Flags(6, true)},
        {"one 4K, two HD", {0x10, 0x11, 0x12}, 1, Flags(6, false), {1, 0, 1, 1, 1, 1}},
        {"two 4K", {0x10, 0x30}, 0, {1, 1, 0, 1, 1, 1}, Flags(6, true)},
        {"three 4K", {0x10, 0x30, 0x10}, 0, Flags(6, false), Flags(6, false)},
    };
    for (const auto& c : cases) {
        // The record has to be new in each round because Layers clears nothing; the seven layers
        // of "seven HD" would otherwise still count in "4K selected".
        SNewSenderCardInfo& r = src.Z(0, 66);
        Layers(r, c.layers);
        info.Reset();
        // Must come after Reset and before the call, which judges the cells by the source types
        // found in the grid.
        FourKHdCells(info);
        face.ResetSignalStatusForSelectLayer(0, &info, c.selected);
        EXPECT_EQ(Switchable(info, 0), c.row0) << c.name;
        EXPECT_EQ(Switchable(info, 1), c.row1) << c.name;
    }
    // A selected layer that cannot be read leaves the grid alone.
    info.signalSwitchable[0][2] = true;
    face.ResetSignalStatusForSelectLayer(0, &info, 9);
    EXPECT_TRUE(info.signalSwitchable[0][2]);
}

TEST_F(FeedstageSigSelTest, OtherModelsMarkTheDisabledInputs) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0x00, {1, 2, 3, 4});
    ZBoard(r, 1, 0x89, {0x24});
    Layers(r, {1, 2, 3, 4, 0x30});
    info.Reset();
    for (int c = 1; c <= 4; ++c) {
        info.signalPos[0][c].sourceType = c;
        info.signalPos[1][c].sourceType = 0x23 + c;
    }
    info.rowGroupType[1] = 0x69;
    // The other layers fill the board only when the selected one is not on it.
    face.ResetSignalStatusForSelectLayer(0, &info, 4);
    // Layers 0 to 3 use inputs 1 to 4 and fill the board, so its input cells go out while the
    // outer columns stay on. With layer 0 selected, only 2, 3 and 4 are taken by others and the
    // row stays open.
    EXPECT_EQ(Switchable(info, 0), (Flags{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Switchable(info, 1), Flags(6, true));
    face.ResetSignalStatusForSelectLayer(0, &info, 0);
    EXPECT_EQ(Switchable(info, 0), Flags(6, true));
    // A combined row goes out as a whole.
    Layers(r, {0x69, 1});
    face.ResetSignalStatusForSelectLayer(0, &info, 1);
    EXPECT_EQ(Switchable(info, 1), Flags(6, false));
    EXPECT_EQ(Switchable(info, 2), Flags(6, true));

    // A processor set: nothing is disabled.
    src.prcClass = 4;
    face.ResetSignalStatusForSelectLayer(0, &info, 0);
    // Row 1 was all false after the previous call, so this shows that the flags are set back to
    // true, not merely left alone.
    EXPECT_EQ(Switchable(info, 1), Flags(6, true));
}

// An N-in-1 board is full with one layer; an untyped board pairs its
// connectors only when it has one input.
TEST_F(FeedstageSigSelTest, NIn1BoardsAndUntypedPairs) {
    for (uint16_t type : {0x70, 0x78}) {
        SNewSenderCardInfo& r = src.Z(0, 35);
        ZBoard(r, 0, type, {1, 2, 3, 4});
        EXPECT_EQ(Disabled(0, {}), Bytes{}) << type;
        EXPECT_EQ(Disabled(0, {2}), (Bytes{1, 2, 3, 4})) << type;
    }
    SNewSenderCardInfo& two = src.Z(0, 35);
    two.bHdmiDpBoard = 1;
    ZBoard(two, 0, 0, {0x11, 0x12});
    // With two inputs on the board the flag has no effect, so no partner connector is disabled.
    EXPECT_EQ(Disabled(0, {}), Bytes{});
    SNewSenderCardInfo& one = src.Z(0, 35);
    one.bHdmiDpBoard = 1;
    ZBoard(one, 0, 0, {0x11});
    // Neither the board nor an input entry names 0x31; it is reported purely as the partner of the
    // board's single input, 0x11.
    EXPECT_EQ(Disabled(0, {}), (Bytes{0x31}));
    // Three plug-in boards of the older list leave room for the main board.
    SNewSenderCardInfo& o = src.Z(0, 27);
    ZBoard(o, 0, 1, {});
    ZBoard(o, 1, 2, {});
    ZBoard(o, 2, 3, {});
    EXPECT_EQ(Disabled(0, {0x20, 0x21}), (Bytes{0x20, 0x21}));
}

}  // namespace
