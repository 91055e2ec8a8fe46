// The side-panel record of the video-source page: its reset state, the show
// flags per model, the tool-bar record, the drawing kinds, and the signal
// grid each model gets.
#include <gtest/gtest.h>

#include "DevlogicGlobal.h"
#include "FeedstageFakes.h"
#include "FeedstageGridFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageSignalShow.h"

namespace {

using Ints = std::vector<int>;
using Flags = std::vector<bool>;
// The literal word "null", not a null or empty QString. An untouched cell holds this text, while a
// cell that was written blank holds "", and the tests tell the two apart.
const QString kNull = "null";

// Googletest builds a new fixture for each test, so src, grid and info start fresh per test but
// carry over between steps within one. Device records go into src; results come back in info,
// either from the real logic through face or from the grid builder through Show().
class FeedstageSidePanelTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    // A reference bound to logic, so logic has to be declared above it. Calls through face use the
    // interface.
    IFeedstageLogic& face = logic;
    // The fake logic that Show() hands to the grid builder. Tests script its answers through
    // inputs, connected, refused, listed and boards, and read back boardsAsked. Tests that need
    // the real rules pass &logic to CFeedstageSignalShow instead.
    CGridLogic grid;
    SVSSidePanelInfo info;

    // Fills info in place and does not reset it first. A test that calls it again and compares
    // whole rows has to call info.Reset() in between, or cells of the earlier grid could pass for
    // new ones.
    void Show(int index = 0) {
        CFeedstageSignalShow(index, &grid).GetSidePanelSignalShowInfo(info);
    }
};

// Writes the numbers to input places 0, 1, 2 and so on, in the order given. The order is part of
// the test data, because several grids pick their cells by the position of an input in this list.
void Inputs(SNewSenderCardInfo& r, std::initializer_list<uint8_t> numbers) {
    int k = 0;
    for (uint8_t c : numbers) ZInput(r, k++, c);
}

// Compares against the full reset state, including three flags that reset to true. It serves both
// to check Reset() and to prove that a builder wrote nothing.
void ExpectReset(const SVSSidePanelInfo& i) {
    EXPECT_TRUE(i.bSingleBoard && i.bSubBoardNames && i.bSpareFlag);
    EXPECT_FALSE(i.bShowVSyncLock || i.bShowDirectOutput || i.bShowLockSource ||
                 i.bShowInnerVSyncRate || i.bShowFadeTime || i.bShowFade || i.bShowOpacity ||
                 i.bShowFadeToBlack);
    EXPECT_EQ(i.nRowCount + i.nSignalCount + i.nCellCount + i.genLockInputCount, 0);
    EXPECT_EQ(i.rowIsGroup, QList<bool>({false, false, false, false, false, false}));
    EXPECT_EQ(i.rowGroupType, QList<int32_t>({0, 0, 0, 0, 0, 0}));
    // Walks the whole array, not just the first genLockInputCount entries, so a stale value behind
    // the count is caught too.
    for (int v : i.genLockInputs) EXPECT_EQ(v, 0);
    const int sizes[] = {i.signalOnline.size(),  i.signalPos.size(),        i.hdmiDpCodes.size(),
                         i.signalAddable.size(), i.signalSwitchable.size(), i.drawType.size(),
                         i.signalText.size()};
    for (int s : sizes) EXPECT_EQ(s, 6);
    // The size test in the loop condition is needed because EXPECT_EQ does not stop the function:
    // with a wrong row count, indexing the rows below would run out of range.
    for (int r = 0; r < 6 && i.signalText.size() == 6; ++r) {
        EXPECT_EQ(RowTexts(i, r), QStringList({kNull, kNull, kNull, kNull, kNull, kNull}));
        // Parentheses matter: Ints(6, 1) is six ones, while Ints{6, 1} would be the two values 6
        // and 1. The same goes for the other six-fold rows in these tests.
        EXPECT_EQ(RowDraws(i, r), Ints(6, 1));
        EXPECT_EQ(RowCodes(i, r), Ints(6, 255));
        EXPECT_EQ(RowAddable(i, r), Flags(6, true));
        EXPECT_EQ(RowOnline(i, r), Flags(6, false));
        EXPECT_EQ(Flags(i.signalSwitchable[r].begin(), i.signalSwitchable[r].end()),
                  Flags(6, false));
        EXPECT_EQ(RowSources(i, r), Ints(6, 0));
        EXPECT_EQ(RowBoardIndex(i, r), Ints(6, 0));
    }
}

// Dirties one thing of each sort (a cell, the number of rows, a flag, an array entry, a count) and
// expects Reset() to undo them all.
TEST_F(FeedstageSidePanelTest, ResetGivesSixBySixGridsOfNull) {
    ExpectReset(info);
    info.signalText[2][3] = "x";
    // Appends a seventh row, so Reset() has to bring the list back to six rows and not merely
    // clear the cells already there.
    info.signalPos << QList<SSignalPosInfo>{{}};
    info.bShowFade = true;
    info.genLockInputs[5] = 9;
    info.nCellCount = 4;
    info.Reset();
    ExpectReset(info);
    // Assignment has to carry the nested cell lists along: the text set in copy must show up in
    // info.
    SVSSidePanelInfo copy;
    copy.signalText[1][1] = "copied";
    info = copy;
    EXPECT_EQ(info.signalText[1][1], "copied");
}

// The table probes the edges of each range as well as its inside. For example 0x10 and 0x13 give
// kind 3 while 0x14 falls back to 1, and 0x0C gives 5 while 0x0D gives 1. The values 0x00 and 0xFF
// also give the fallback kind 1.
TEST_F(FeedstageSidePanelTest, DrawingKindOfASourceType) {
    const struct {
        uint8_t t;
        int kind;
    } cases[] = {{0x14, 1}, {0x42, 1}, {0x53, 5}, {0xC3, 2}, {0x01, 5}, {0x0C, 5}, {0x0D, 1},
                 {0x50, 5}, {0x90, 5}, {0x93, 5}, {0x10, 3}, {0x13, 3}, {0x20, 2}, {0x2F, 2},
                 {0x60, 2}, {0x63, 2}, {0xC2, 2}, {0x30, 4}, {0x33, 4}, {0x34, 1}, {0x40, 6},
                 {0x41, 7}, {0x84, 8}, {0x00, 1}, {0xFF, 1}};
    // The casts to int make a failure print numbers; a uint8_t would be streamed as a character.
    for (const auto& c : cases) EXPECT_EQ(int(face.GetInputVideoDrawType(c.t)), c.kind) << int(c.t);
}

// Type 17 appears twice because newMainBoard changes its answer: with the new board the fade time
// and opacity flags go away, while lock and direct output stay. Type -1 stands for a sender that
// has no type entry at all.
TEST_F(FeedstageSidePanelTest, ShowFlagsPerModel) {
    // lock, direct, source, rate, fade time, sub alpha, spare
    const struct {
        int type;
        bool newMain;
        Flags flags;
    } cases[] = {
        {24, false, {1, 0, 0, 0, 0, 0, 1}}, {46, false, {1, 0, 0, 0, 0, 0, 1}},
        {16, false, {0, 0, 0, 0, 0, 0, 1}}, {73, false, {0, 0, 0, 0, 0, 0, 1}},
        {51, false, {1, 0, 1, 1, 0, 0, 1}}, {68, false, {1, 0, 1, 1, 0, 0, 1}},
        {50, false, {0, 0, 0, 0, 0, 0, 0}}, {61, false, {0, 0, 0, 0, 0, 0, 0}},
        {17, false, {1, 1, 0, 0, 1, 1, 1}}, {17, true, {1, 1, 0, 0, 0, 0, 1}},
        {36, false, {1, 1, 0, 0, 0, 0, 1}}, {-1, false, {0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        // Drops the type left by the previous case. Without this the -1 case, which sets no type,
        // would be tested with the type of the case before it.
        src.types.erase(0);
        if (c.type >= 0) src.Z(0, c.type).newMainBoard = c.newMain;
        // Needed so that a flag raised for one model cannot satisfy the next one.
        info.Reset();
        face.GetSidePanelShowInfo(0, info);
        EXPECT_EQ(Flags({info.bShowVSyncLock, info.bShowDirectOutput, info.bShowLockSource,
                         info.bShowInnerVSyncRate, info.bShowFadeTime, info.bShowOpacity,
                         info.bSpareFlag}),
                  c.flags)
            << c.type << " " << c.newMain;
        // These two flags stay off for all the sender types in the table; the processor test below
        // is where they are turned on.
        EXPECT_FALSE(info.bShowFade || info.bShowFadeToBlack);
    }
}

// Info is deliberately not reset between the calls. A flag that goes from true to false therefore
// shows that the logic writes it both ways, rather than only raising it.
TEST_F(FeedstageSidePanelTest, ProcessorGetsFadeFlagsAndNoGrid) {
    src.prcClass = 4;
    SProcessorVInfo& v = src.V(0, 0x20017);
    // With device mode 1 the fade flag stays off even though fadeSwitch is set, while opacity and
    // fade to black still show. Switching to mode 0 further down is what turns bShowFade on.
    v.deviceMode = 1;
    v.support.fadeSwitch = 1;
    v.support.blackFade = 1;
    face.GetSidePanelInfo(0, info);
    EXPECT_FALSE(info.bShowFade);
    EXPECT_TRUE(info.bShowOpacity);
    EXPECT_TRUE(info.bShowFadeToBlack);
    EXPECT_EQ(info.nSignalCount, 0);
    EXPECT_EQ(info.nCellCount, 0);
    EXPECT_EQ(info.genLockInputCount, 0);
    EXPECT_EQ(RowDraws(info, 0), Ints(6, 1));

    v.deviceMode = 0;
    face.GetSidePanelInfo(0, info);
    EXPECT_TRUE(info.bShowFade);
    // Mode 0 alone is not enough: without fadeSwitch the flag drops again, so both conditions are
    // required.
    v.support.fadeSwitch = 0;
    face.GetSidePanelInfo(0, info);
    EXPECT_FALSE(info.bShowFade);

    // The same support bit means different things per processor model: 0x20009 answers it with the
    // fade time and no opacity, and 0x20013 does not show the fade time.
    src.V(0, 0x20009).support.fadeSwitch = 1;
    face.GetSidePanelInfo(0, info);
    EXPECT_TRUE(info.bShowFadeTime);
    EXPECT_FALSE(info.bShowOpacity);
    src.V(0, 0x20013).support.fadeSwitch = 1;
    face.GetSidePanelInfo(0, info);
    EXPECT_FALSE(info.bShowFadeTime);
}

// Runs the real logic from end to end: one GetSidePanelInfo call has to produce the show flags,
// the lock source list and the grid together.
TEST_F(FeedstageSidePanelTest, SelvadonPanelHasLockSourcesAndTwoBoards) {
    Inputs(src.Z(0, 51), {0x10, 0x30, 0x11, 0x8F});
    face.GetSidePanelInfo(0, info);
    // Only the counted part of the array is compared. The list comes out ascending and framed by 0
    // and 0xF0, although the inputs were given as 0x10, 0x30, 0x11, 0x8F.
    EXPECT_EQ(Ints(info.genLockInputs, info.genLockInputs + info.genLockInputCount),
              (Ints{0, 0x10, 0x11, 0x30, 0x8F, 0xF0}));
    EXPECT_TRUE(info.bShowVSyncLock && info.bShowLockSource && info.bShowInnerVSyncRate);
    EXPECT_FALSE(info.bSingleBoard || info.bSubBoardNames);
    // Each row has six cells: a label, four signal places and a tail. Two rows thus make 2 * 4 = 8
    // signals and 2 * 6 = 12 cells.
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{2, 8, 12}));
    // The outer places of row 0 carry 0xFF as "no signal here", while the label and tail cells
    // keep source 0.
    EXPECT_EQ(RowSources(info, 0), (Ints{0, 0xFF, 0x10, 0x30, 0xFF, 0}));
    // The places are fixed by the model, not by the input list: 0x12, 0x01 and 0x02 are shown
    // although the record does not have them. The online flags below tell the difference, with
    // only 0x11 online in this row.
    EXPECT_EQ(RowSources(info, 1), (Ints{0, 0x11, 0x12, 0x01, 0x02, 0}));
    EXPECT_EQ(RowDraws(info, 0), (Ints{0, 1, 3, 4, 1, 9}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{0, 3, 3, 5, 5, 9}));
    EXPECT_EQ(RowBoardIndex(info, 1), (Ints{0, 1, 1, 1, 1, 0}));
    EXPECT_EQ(info.signalText[0][0], "4K");
    EXPECT_EQ(info.signalText[1][0], "HD");
    EXPECT_EQ(info.signalText[0][1], kNull);
    // The tail of a row is written as an empty text, in contrast to the unused signal place above,
    // which keeps the reset word.
    EXPECT_EQ(info.signalText[1][5], "");
    EXPECT_EQ(RowOnline(info, 0), (Flags{0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(RowOnline(info, 1), (Flags{0, 1, 0, 0, 0, 0}));
}

// The fake counts in deviceModeAsked how often the mode is read. The count must stay 0 while
// presets are unsupported and become 1 after the first call with presets.
TEST_F(FeedstageSidePanelTest, ToolBarAsksTheDeviceModeOnlyForPresets) {
    src.splitLine = true;
    src.pictureAdj = true;
    src.fixedLayers = true;
    src.deviceMode = 0;
    SVSToolBarSupInfo bar;
    face.GetToolBarSupInfo(0, bar);
    EXPECT_EQ(src.deviceModeAsked, 0);
    // layerMovable is the inverse of fixedLayers, so it is false here with fixedLayers set and
    // true further down once that is cleared.
    EXPECT_EQ(Flags({bar.supportSplitLine, bar.supportPictureAdj, bar.supportSignalBackup,
                     bar.layerMovable, bar.supportPresetScene, bar.videoOutProcessor}),
              (Flags{1, 1, 0, 0, 0, 0}));
    src.presetScene = true;
    src.videoOut = true;
    src.fixedLayers = false;
    face.GetToolBarSupInfo(0, bar);
    EXPECT_EQ(src.deviceModeAsked, 1);
    EXPECT_TRUE(bar.supportPresetScene && bar.videoOutProcessor && bar.layerMovable);
    // Preset scenes need both the support flag and device mode 0; mode 1 withdraws them.
    src.deviceMode = 1;
    face.GetToolBarSupInfo(0, bar);
    EXPECT_FALSE(bar.supportPresetScene);
}

// For a type without a grid the builder prints one line to standard output and leaves the record
// alone, which ExpectReset confirms.
TEST_F(FeedstageSidePanelTest, ModelWithoutGridSaysSo) {
    for (int type : {45, 67}) {
        src.Z(0, type);
        info.Reset();
        // Googletest allows one stdout capture at a time, so each capture has to be closed by
        // GetCapturedStdout before the next one starts.
        testing::internal::CaptureStdout();
        Show();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "video source side panel no data\n");
        ExpectReset(info);
    }
    src.prcClass = 4;  // processors get no grid and no line
    testing::internal::CaptureStdout();
    Show();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// ------------------------------------------------------------ the grids

SSignalPosInfo At(int type);

// Type 27 does get a grid when a logic is passed, so an untouched record here is due to the absent
// logic and not to the model.
TEST_F(FeedstageSidePanelTest, WithoutALogicNothingIsFilled) {
    // The constructor is called without a logic below, so the test has meaning only while the
    // global pointer is null. ASSERT ends the test at once if another test left it set.
    ASSERT_EQ(g_pFeedstageLogic, nullptr);
    src.Z(0, 27);
    CFeedstageSignalShow(0).GetSidePanelSignalShowInfo(info);
    CFeedstageSignalShow(0).GetInfoForVerrandel(info);
    ExpectReset(info);
}

// Grid shape per send-card type: single list, named rows, rows, signal
// cells, cells; nullptr for types without a grid.
struct SShape {
    // Expected bSingleBoard and bSubBoardNames. Both start out true after a reset, so a false here
    // means the builder has to clear the flag.
    bool single, named;
    int rows, signals, cells;
};

// The shapes are static, so the returned pointers stay valid after the call. Board grids have four
// signals and six cells per row; kSingle has 2 and 2 only because the calling test supplies two
// inputs.
const SShape* ShapeOf(int type) {
    static const SShape kSingle{true, true, 1, 2, 2}, kVerrandel{false, true, 3, 12, 18},
        kJorrimac{false, true, 2, 8, 12}, kThree{false, true, 3, 12, 18},
        kFour{false, false, 4, 16, 24}, kFourKHd{false, false, 2, 8, 12};
    switch (type) {
        case 16:
        case 19:
        case 20:
        case 24:
        case 30:
        case 31:
        case 34:
        case 38:
        case 39:
        case 40:
        case 41:
        case 42:
        case 43:
        case 49:
        case 50:
        case 53:
        case 59:
        case 61:
        case 62:
        case 63:
        case 65:
        case 73:
            return &kSingle;
        case 17:
        case 36:
            return &kVerrandel;
        case 26:
            return &kJorrimac;
        case 27:
        case 28:
        case 29:
        case 37:
        case 46:
            return &kThree;
        case 35:
        case 44:
        case 68:
            return &kFour;
        case 51:
        case 66:
        case 69:
            return &kFourKHd;
        default:
            return nullptr;
    }
}

TEST_F(FeedstageSidePanelTest, EveryModelGetsItsGridShape) {
    // Two inputs give the plain lists their counts of 2 signals and 2 cells; kSingle in ShapeOf
    // has to change along with this line.
    grid.inputs = {At(0x10), At(0x11)};
    // Sweeps all numbers from 0 to 79, not just the known types, so a type that gains or loses a
    // grid fails here until ShapeOf is updated.
    for (int type = 0; type < 80; ++type) {
        src.Z(0, type);
        info.Reset();
        testing::internal::CaptureStdout();
        Show();
        // Fetched before the branch, because the continue below would otherwise leave the capture
        // open for the next pass.
        const std::string out = testing::internal::GetCapturedStdout();
        const SShape* want = ShapeOf(type);
        if (!want) {
            EXPECT_EQ(out, "video source side panel no data\n") << type;
            EXPECT_EQ(Ints({info.bSingleBoard, info.nRowCount, info.nCellCount}), (Ints{1, 0, 0}))
                << type;
            continue;
        }
        EXPECT_EQ(out, "") << type;
        EXPECT_EQ(Ints({info.bSingleBoard, info.bSubBoardNames, info.nRowCount, info.nSignalCount,
                        info.nCellCount}),
                  (Ints{want->single, want->named, want->rows, want->signals, want->cells}))
            << type;
    }
}

// Calls the logic's own grid method without the builder class. Types such as 26 and 27 end up
// named in the builder test but unnamed here, because this test starts with the flag off and the
// logic turns it on only for 17 and 36.
TEST_F(FeedstageSidePanelTest, LogicGridShapePerModel) {
    // Board rows, and whether the rows are named when they start unnamed.
    const struct {
        std::vector<int> types;
        int rows;
        bool named;
    } cases[] = {
        {{27, 28, 29, 37, 46}, 3, false},
        {{26, 51, 66, 69}, 2, false},
        {{17, 36}, 3, true},
        {{35, 44}, 4, false},
    };
    for (const auto& c : cases)
        for (int type : c.types) {
            src.Z(0, type);
            info.Reset();
            // Reset() leaves the flag true, which would hide whether the logic set it. Starting
            // from false makes a true result proof of a write.
            info.bSubBoardNames = false;
            face.GetSidePanelSigSelInfo(0, info);
            EXPECT_FALSE(info.bSingleBoard) << type;
            EXPECT_EQ(info.bSubBoardNames, c.named) << type;
            EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}),
                      (Ints{c.rows, c.rows * 4, c.rows * 6}))
                << type;
        }
    for (int type : {16, 41, 73, 68, 45, 0x20017}) {
        src.Z(0, type);
        info.Reset();
        // The same trick with the other flag: it starts false, so the single-list types 16, 41 and
        // 73 must set it, while 68, 45 and 0x20017 must leave it false.
        info.bSingleBoard = false;
        face.GetSidePanelSigSelInfo(0, info);
        const bool single = type != 68 && type != 45 && type != 0x20017;
        EXPECT_EQ(info.bSingleBoard, single) << type;
    }
}

// The slot number 3 is a marker: finding it in a grid cell shows that the whole position record
// was taken over, not only the source type.
SSignalPosInfo At(int type) {
    SSignalPosInfo p;
    p.sourceType = type;
    p.slotNum = 3;
    return p;
}

// Input i lands in row i / 5, column i % 5. With seven inputs, 0x30 (i = 5) goes to row 1, column
// 0 and 0x40 (i = 6) to row 1, column 1. The sixth column is never used and keeps its reset
// values.
TEST_F(FeedstageSidePanelTest, PlainListFillsRowsOfFive) {
    src.Z(0, 16);
    grid.inputs = {At(0x10), At(0x11), At(0x01), At(0x02), At(0x20), At(0x30), At(0x40)};
    grid.connected = {0x11, 0x40};
    grid.refused = {0x02};
    Show();
    EXPECT_TRUE(info.bSingleBoard);
    // The row count stays 1 although the seven inputs spill into a second grid row; it counts
    // boards, not lines on the panel.
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{1, 7, 7}));
    EXPECT_EQ(RowSources(info, 0), (Ints{0x10, 0x11, 0x01, 0x02, 0x20, 0}));
    EXPECT_EQ(RowSources(info, 1), (Ints{0x30, 0x40, 0, 0, 0, 0}));
    EXPECT_EQ(info.signalPos[1][0].slotNum, 3);
    EXPECT_EQ(RowDraws(info, 0), (Ints{3, 3, 5, 5, 2, 1}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{4, 6, 1, 1, 1, 1}));
    EXPECT_EQ(RowTexts(info, 0), QStringList({"T10", "T11", "T1", "T2", "T20", kNull}));
    EXPECT_EQ(RowOnline(info, 0), (Flags{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(RowOnline(info, 1), (Flags{0, 1, 0, 0, 0, 0}));
    // Only the refused input 0x02 in column 3 turns false; the unused sixth cell keeps the reset
    // value true.
    EXPECT_EQ(RowAddable(info, 0), (Flags{1, 1, 1, 0, 1, 1}));

    grid.inputs.clear();
    info.Reset();
    Show();
    // An empty list still reports its one row, with zero signals and cells.
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{1, 0, 0}));
    EXPECT_EQ(RowDraws(info, 0), Ints(6, 1));

    // More inputs than places: the first thirty show.
    grid.inputs.assign(40, At(0x22));
    info.Reset();
    Show();
    // Six rows of five places make 30, so ten of the forty inputs are dropped instead of running
    // past the grid.
    EXPECT_EQ(info.nCellCount, 30);
    EXPECT_EQ(RowDraws(info, 5), (Ints{2, 2, 2, 2, 2, 1}));
}

// With bHdmiDpBoard set, the sub board row offers a pair of connectors: input 0x11 brings 0x31
// along, although 0x31 is not in the input list. The tail kind is then 10 instead of 9.
TEST_F(FeedstageSidePanelTest, JorrimacSubBoardAsSwitch) {
    SNewSenderCardInfo& r = src.Z(0, 26);
    r.bHdmiDpBoard = true;
    Inputs(r, {0x20, 0x21, 0x11});
    grid.connected = {0x20, 0x31};
    grid.refused = {0x31};
    Show();
    EXPECT_FALSE(info.bSingleBoard);
    EXPECT_TRUE(info.bSubBoardNames);
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{2, 8, 12}));
    EXPECT_EQ(RowDraws(info, 0), (Ints{0, 1, 2, 2, 1, 9}));
    // Two main inputs sit in the middle places 2 and 3. The outer places here hold 0xFF, whereas
    // the switch row below leaves them at 0.
    EXPECT_EQ(RowSources(info, 0), (Ints{0, 0xFF, 0x20, 0x21, 0xFF, 0}));
    EXPECT_EQ(RowTexts(info, 0), QStringList({"主板", kNull, "T20", "T21", kNull, "SDI"}));
    EXPECT_EQ(RowOnline(info, 0), (Flags{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{0, 1, 3, 4, 1, 10}));
    EXPECT_EQ(RowSources(info, 1), (Ints{0, 0, 0x11, 0x31, 0, 0}));
    EXPECT_EQ(RowBoardIndex(info, 1), (Ints{0, 0, 1, 1, 0, 0}));
    // The labels read "sub board" and "not connected". The texts T11 and T31 come from the fake,
    // which builds them from the source number in hex.
    EXPECT_EQ(RowTexts(info, 1), QStringList({"子板", kNull, "T11", "T31", kNull, "未连接"}));
    EXPECT_EQ(RowOnline(info, 1), (Flags{0, 0, 0, 1, 0, 0}));
    // The two connector codes go into the first two places; the remaining ones keep the reset
    // value 255.
    EXPECT_EQ(RowCodes(info, 1), (Ints{255, 0x11, 0x31, 255, 255, 255}));
    // Refusing 0x31 blocks its own cell only; 0x11 beside it can still be added.
    EXPECT_EQ(RowAddable(info, 1), (Flags{1, 1, 1, 0, 1, 1}));
}

// A four-input sub board fills all of places 1 to 4 and takes its tail text from the board's name.
TEST_F(FeedstageSidePanelTest, JorrimacFourInputOrEmptySubBoard) {
    SNewSenderCardInfo& r = src.Z(0, 26);
    Inputs(r, {0x20, 0x01, 0x02, 0x03, 0x04});
    grid.boards[1] = GridBoard("DVI board", 1, {1, 2, 3, 4});
    Show();
    EXPECT_EQ(RowSources(info, 1), (Ints{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{0, 5, 5, 5, 5, 9}));
    EXPECT_EQ(info.signalText[1][5], "DVI board");

    // Input 0xFF after the main pair stands for an empty sub board. The fake still holds the "DVI
    // board" entry from above, so the "not connected" tail shows that the entry is not used for
    // this input list.
    Inputs(src.Z(0, 26), {0x20, 0x21, 0xFF});
    info.Reset();
    Show();
    EXPECT_EQ(RowTexts(info, 1), QStringList({"子板", kNull, kNull, kNull, kNull, "未连接"}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{0, 1, 1, 1, 1, 9}));
}

// Each case describes one sub board, or one SDI pair, and expects it in row 2 with row 1 left
// unconnected. Four-input boards use places 1 to 4; two-input boards use the middle places 2 and
// 3.
TEST_F(FeedstageSidePanelTest, OskarelSubBoardsFillFromTheBottomRow) {
    const struct {
        const char* name;
        std::vector<uint16_t> boards;
        std::vector<uint8_t> inputs;
        Ints sources;
        Ints draws;
        QString tail;
    } cases[] = {
        {"dvi", {1}, {0x20, 0x21, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 0}, {0, 5, 5, 5, 5, 9}, "DVI x 4"},
        {"unknown first",
         {0x99, 1},
         {0x20, 1, 2, 3, 4},
         {0, 1, 2, 3, 4, 0},
         {0, 5, 5, 5, 5, 9},
         "DVI x 4"},
        {"sdi pair",
         {0x20, 0x22},
         {0x20, 0x21, 0x22, 0x23, 0x24, 0x25},
         {0, 0x22, 0x23, 0x24, 0x25, 0},
         {0, 2, 2, 2, 2, 9},
         "SDI x 4"},
        {"two dvi", {0x80}, {0x07, 0x08}, {0, 0, 7, 8, 0, 0}, {0, 1, 5, 5, 1, 9}, "DVI x 2"},
        {"2 in 1", {0x70}, {0x11, 0x12}, {0, 0, 0x11, 0x12, 0, 0}, {0, 1, 3, 3, 1, 9}, "2 IN 1"},
    };
    for (const auto& c : cases) {
        SNewSenderCardInfo& r = src.Z(0, 27);
        // The boards are given without inputs of their own. The row contents have to come from the
        // flat input list written on the next line.
        for (size_t k = 0; k < c.boards.size(); ++k) ZBoard(r, int(k), c.boards[k], {});
        for (size_t k = 0; k < c.inputs.size(); ++k) ZInput(r, int(k), c.inputs[k]);
        info.Reset();
        Show();
        EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{3, 12, 18}));
        EXPECT_EQ(RowSources(info, 2), c.sources) << c.name;
        EXPECT_EQ(RowDraws(info, 2), c.draws) << c.name;
        EXPECT_EQ(info.signalText[2][0], "子板2") << c.name;
        EXPECT_EQ(info.signalText[2][5], c.tail) << c.name;
        // Column 2 is filled in all five cases, for two-input and four-input boards alike, so it
        // is the place to probe the board number.
        EXPECT_EQ(info.signalPos[2][2].boardIndex, c.sources[2] ? 2 : 0) << c.name;
        // For the SDI pair this shows that two board entries were merged into one row: a second
        // row would have replaced the "not connected" text.
        EXPECT_EQ(RowTexts(info, 1), QStringList({"子板1", kNull, kNull, kNull, kNull, "未连接"}))
            << c.name;
    }
}

// The model alone fixes the row count of 3 and clears bSingleBoard; signals, cells and drawing
// kinds need a record and stay at their reset values.
TEST_F(FeedstageSidePanelTest, OfflineOskarelKeepsTheResetGrid) {
    src.types[0] = 27;  // no record
    Show();
    EXPECT_FALSE(info.bSingleBoard);
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{3, 0, 0}));
    EXPECT_EQ(RowDraws(info, 0), Ints(6, 1));
}

// Boards sit in slots 0 and 2 with nothing in slot 1. The empty slot must keep its own row instead
// of letting the next board move up.
TEST_F(FeedstageSidePanelTest, OskarelProRowsFollowTheBoardSlots) {
    SNewSenderCardInfo& r = src.Z(0, 46);
    ZBoard(r, 0, 0x01, {1, 2, 3, 4});
    ZBoard(r, 2, 0x20, {0x22, 0x23, 0x24, 0x25});
    grid.boards[0] = GridBoard("DVI x 4", 1, {1, 2, 3, 4}, {true, false, false, false});
    grid.boards[2] = GridBoard("SDI x 4", 0x20, {0x22, 0x23, 0x24, 0x25});
    Show();
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{3, 12, 18}));
    // The logic is asked only for slots that hold a board, so slot 1 does not appear.
    EXPECT_EQ(grid.boardsAsked, (Ints{0, 2}));
    EXPECT_EQ(RowTexts(info, 0), QStringList({"主板", "T1", "T2", "T3", "T4", "DVI x 4"}));
    EXPECT_EQ(RowOnline(info, 0), (Flags{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(RowTexts(info, 1), QStringList({"子板1", kNull, kNull, kNull, kNull, "未连接"}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{0, 1, 1, 1, 1, 9}));
    EXPECT_EQ(RowSources(info, 2), (Ints{0, 0x22, 0x23, 0x24, 0x25, 0}));
    EXPECT_EQ(RowBoardIndex(info, 2), (Ints{0, 2, 2, 2, 2, 0}));  // record 2
    EXPECT_EQ(info.signalPos[2][1].boardType, 0x20);
    EXPECT_EQ(RowTexts(info, 2)[0], "子板2");
    // The first code is written as 0 for this row, which has no switch; the other five stay at
    // 255.
    EXPECT_EQ(RowCodes(info, 0), (Ints{0, 255, 255, 255, 255, 255}));
}

// A board behind an empty slot is numbered by its record, as the device
// layers are (regression: it took the count of boards before it), so the
// logic's rules look at that board, through the real logic.
TEST_F(FeedstageSidePanelTest, BoardBehindAnEmptySlotKeepsItsRecordNumber) {
    // Puts a 100 by 100 window showing the given input on layer 0, so that the real logic finds
    // the input's board in use.
    const auto layerOn = [](SNewSenderCardInfo& r, uint8_t input) {
        r.layers[0].layerSource = input;
        r.layers[0].layerWidth = r.layers[0].layerHeight = 100;
    };
    // VerrandelPRO G2: one window per board; its first input already feeds one.
    SNewSenderCardInfo& g2 = src.Z(0, 68);
    // Board type 0 with no inputs makes slot 0 empty, which puts the real board at record 1.
    ZBoard(g2, 0, 0, {});
    ZBoard(g2, 1, 0x01, {1, 2, 3, 4});
    layerOn(g2, 1);
    CFeedstageSignalShow(0, &logic).GetSidePanelSignalShowInfo(info);
    EXPECT_EQ(RowDraws(info, 0), (Ints{0, 1, 1, 1, 1, 9}));
    EXPECT_EQ(RowSources(info, 1), (Ints{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(RowBoardIndex(info, 1), (Ints{0, 1, 1, 1, 1, 0}));
    // All four inputs of the board are refused although only input 1 feeds a window, because the
    // rule counts windows per board. With board number 0 the logic would look at the empty slot
    // and allow them.
    EXPECT_EQ(RowAddable(info, 1), (Flags{1, 0, 0, 0, 0, 1}));

    // VerrandelPRO with N-in-1 boards: an N-in-1 board feeds one window, read
    // from the board's own record, not from the empty slot's.
    SNewSenderCardInfo& v = src.Z(0, 35);
    v.supportsNIn1Board = true;
    ZBoard(v, 0, 0, {});
    ZBoard(v, 1, 0x70, {0x11, 0x12});
    layerOn(v, 0x11);
    info.Reset();
    CFeedstageSignalShow(0, &logic).GetSidePanelSignalShowInfo(info);
    // A two-input board is centred with 0xFF on both sides, and those padding cells carry the
    // board number as well.
    EXPECT_EQ(RowSources(info, 1), (Ints{0, 0xFF, 0x11, 0x12, 0xFF, 0}));
    EXPECT_EQ(RowBoardIndex(info, 1), (Ints{0, 1, 1, 1, 1, 0}));
    EXPECT_EQ(info.signalPos[1][3].boardType, 0x70);
    // Place 3 is 0x12, while the window shows 0x11: the refusal follows from the shared board, not
    // from the input itself.
    EXPECT_FALSE(info.signalAddable[1][3]);
}

// Runs the same switched board through two builders. Type 46 limits the cells to the connectors
// the logic lists; type 68 ignores that list and writes no connector codes.
TEST_F(FeedstageSidePanelTest, SwitchedBoardOffersListedConnectorsOnly) {
    for (int type : {46, 68}) {
        SNewSenderCardInfo& r = src.Z(0, type);
        r.bHdmiDpBoard = true;
        ZBoard(r, 0, 0x10, {0x10, 0x30});
        ZInput(r, 0, 0x10);
        // The last argument is the connector in use. For type 46 it comes back as the first code
        // of the row, followed by the two connectors on offer.
        grid.boards[0] = GridBoard("HDMI/DP1", 0x10, {0xFF, 0x10, 0x30, 0xFF}, {}, 0x10);
        grid.listed = {0x10};
        info.Reset();
        Show();
        EXPECT_EQ(info.drawType[0][5], eSpDraw_HdmiDp) << type;
        // A switch row shows this fixed label in place of the board's name "HDMI/DP1".
        EXPECT_EQ(info.signalText[0][5], "HDMI/DP") << type;
        EXPECT_EQ(RowSources(info, 0), (Ints{0, 0xFF, 0x10, 0x30, 0xFF, 0})) << type;
        if (type == 46) {
            // Empty places are not listed either.
            EXPECT_EQ(RowAddable(info, 0), (Flags{1, 0, 1, 0, 0, 1}));
            EXPECT_EQ(RowCodes(info, 0), (Ints{0x10, 0x10, 0x30, 255, 255, 255}));
            EXPECT_EQ(info.signalText[0][0], "主板");
        } else {
            EXPECT_EQ(RowAddable(info, 0), Flags(6, true));
            EXPECT_EQ(RowCodes(info, 0), Ints(6, 255));
            EXPECT_EQ(info.signalText[0][0], "1");
        }
    }
}

// Three records of one model: no boards at all, an SDI board, and a switched main board. Rows are
// labelled 1 to 4 and an empty one reads "not connected".
TEST_F(FeedstageSidePanelTest, VerrandelProRows) {
    src.Z(0, 35);
    Show();
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{4, 16, 24}));
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(RowTexts(info, row),
                  QStringList({QString::number(row + 1), kNull, kNull, kNull, kNull, "未连接"}));
        EXPECT_EQ(RowDraws(info, row), (Ints{0, 1, 1, 1, 1, 9}));
    }

    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 2, 0x89, {0x24});
    grid.refused = {0x69};
    info.Reset();
    Show();
    // The board record has the single input 0x24, yet the row shows the full set of four from 0x24
    // to 0x27.
    EXPECT_EQ(RowSources(info, 2), (Ints{0, 0x24, 0x25, 0x26, 0x27, 0}));
    EXPECT_EQ(RowDraws(info, 2), (Ints{0, 2, 2, 2, 2, 9}));
    EXPECT_EQ(info.signalText[2][5], "2-SDIx4");
    EXPECT_TRUE(info.rowIsGroup[2]);
    EXPECT_EQ(info.rowGroupType[2], 0x69);
    // The fake refuses 0x69, the group type, and not any single input. All four places turn false
    // together, so a group row is asked about once as a whole.
    EXPECT_EQ(RowAddable(info, 2), (Flags{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(info.signalText[1][5], "未连接");

    SNewSenderCardInfo& m = src.Z(0, 35);
    m.bHdmiDpBoard = true;
    ZBoard(m, 0, 0, {0x30});
    ZInput(m, 0, 0x30);
    grid.boards[0] = GridBoard("HDMI/DP1", 0, {0xFF, 0x10, 0x30, 0xFF}, {}, 0x30);
    grid.refused.clear();
    info.Reset();
    Show();
    EXPECT_EQ(RowDraws(info, 0), (Ints{0, 1, 3, 4, 1, 10}));
    EXPECT_EQ(RowSources(info, 0), (Ints{0, 0, 0x10, 0x30, 0, 0}));
    // With 0x30 in use, the other connector 0x10 is the one that cannot take a layer; 0x30 itself
    // can.
    EXPECT_EQ(RowAddable(info, 0), (Flags{1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(RowCodes(info, 0), (Ints{0x30, 0x10, 0x30, 255, 255, 255}));
}

// Here the rows are worked out from the kinds of input in the flat list: the first two go to the
// main row, an HDMI or DP number selects the sub board of row 1, and an SDI or DVI number selects
// row 2.
TEST_F(FeedstageSidePanelTest, VerrandelBoardsFromTheInputList) {
    src.types[0] = 17;  // no record: nothing written
    Show();
    ExpectReset(info);

    SNewSenderCardInfo& r = src.Z(0, 17);
    r.bHdmiDpBoard = true;
    Inputs(r, {0x20, 0x21, 0x11, 0x23, 0x02});
    grid.connected = {0x10};
    Show();
    EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{3, 12, 18}));
    EXPECT_EQ(RowDraws(info, 0), (Ints{0, 1, 2, 2, 1, 9}));
    EXPECT_EQ(RowSources(info, 0), (Ints{0, 0, 0x20, 0x21, 0, 0}));
    EXPECT_EQ(RowTexts(info, 1), QStringList({"子板1", kNull, "T10", "T30", kNull, kNull}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{0, 1, 3, 4, 1, 10}));
    // Online state follows the cell's own signal 0x10, while the codes below carry the pair of the
    // real input, 0x11 and 0x31.
    EXPECT_EQ(RowOnline(info, 1), (Flags{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(RowCodes(info, 1), (Ints{0x11, 0x11, 0x31, 255, 255, 255}));
    EXPECT_EQ(RowAddable(info, 1), (Flags{1, 1, 0, 0, 1, 1}));
    // SDI 0x23 comes before DVI 2.
    EXPECT_EQ(RowSources(info, 2), (Ints{0, 0x22, 0x23, 0x24, 0x25, 0}));
    EXPECT_EQ(RowDraws(info, 2), (Ints{0, 2, 2, 2, 2, 9}));
    EXPECT_EQ(info.signalText[2][5], "SDIx4");
    // Group type 0x60 goes with the SDI set; the DVI set in the second half gets 0x50.
    EXPECT_EQ(info.rowGroupType[2], 0x60);

    Inputs(src.Z(0, 17), {0x10, 0x01});
    src.z[100]->bHdmiDpBoard = true;
    // Refusing the group type blocks all four DVI places at once, as the last check shows.
    grid.refused = {0x50};
    info.Reset();
    Show();
    EXPECT_EQ(RowAddable(info, 1), (Flags{1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(RowSources(info, 2), (Ints{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(RowDraws(info, 2), (Ints{0, 5, 5, 5, 5, 9}));
    EXPECT_EQ(info.rowGroupType[2], 0x50);
    EXPECT_EQ(RowAddable(info, 2), (Flags{1, 0, 0, 0, 0, 1}));
}

// None of the three board types ends the search, so all are asked and the last one is shown.
// Compare type 0x7B in the next test, which stops the search at board 0.
TEST_F(FeedstageSidePanelTest, VerrandelNIn1BoardTakesTheThirdBoardAtLast) {
    Inputs(src.Z(0, 17), {0x12});
    grid.nIn1 = true;
    grid.boards[0] = GridBoard("a", 0x01, {1, 2, 3, 4});
    grid.boards[1] = GridBoard("b", 0x20, {0x22});
    grid.boards[2] = GridBoard("2 IN 1", 0x05, {0x11, 0x12, 0xFF, 0xFF}, {false, true});
    Show();
    EXPECT_EQ(grid.boardsAsked, (Ints{0, 1, 2}));
    // The inputs are taken in the board's own order from place 1 on, with 0xFF behind them, not
    // centred as on other two-input boards.
    EXPECT_EQ(RowSources(info, 1), (Ints{0, 0x11, 0x12, 0xFF, 0xFF, 0}));
    EXPECT_EQ(RowBoardIndex(info, 1), Ints(6, 0));
    // The online flag comes from the board entry, whose second input is marked true and lands in
    // column 2.
    EXPECT_EQ(RowOnline(info, 1), (Flags{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(info.signalText[1][5], "2 IN 1");
    EXPECT_EQ(RowDraws(info, 2), Ints(6, 1));  // no DVI or SDI input
}

// Row 1 of a Verrandel: any HDMI or DP number, 0x14-0x17 and 0x34-0x37 too,
// fits the sub board; the switch shows the first of 0x10-0x13, 0x30-0x33.
TEST_F(FeedstageSidePanelTest, VerrandelSubBoardOneKinds) {
    Inputs(src.Z(0, 17), {0x34});  // a plain HDMI input
    Show();
    // Input 0x34 is outside the range the cell shows, so the cell falls back to signal 0x10 and
    // the tail reads "HDMI".
    EXPECT_EQ(RowTexts(info, 1), QStringList({"子板1", kNull, "T10", kNull, kNull, "HDMI"}));
    EXPECT_EQ(RowDraws(info, 1), (Ints{0, 1, 3, 1, 1, 9}));
    EXPECT_EQ(RowBoardIndex(info, 1), (Ints{0, 0, 1, 0, 0, 0}));

    SNewSenderCardInfo& r = src.Z(0, 17);
    Inputs(r, {0x15, 0x31});
    r.bHdmiDpBoard = true;
    info.Reset();
    Show();
    // 0x15 comes first in the list but is passed over; 0x31 is the first number the switch can
    // show and so becomes the current code.
    EXPECT_EQ(RowCodes(info, 1), (Ints{0x31, 0x11, 0x31, 255, 255, 255}));
    EXPECT_EQ(RowAddable(info, 1), (Flags{1, 1, 0, 0, 1, 1}));

    // An N-in-1 type on board 0 ends the search there.
    Inputs(src.Z(0, 17), {0x10});
    grid.nIn1 = true;
    grid.boards[0] = GridBoard("3 IN 1", 0x7B, {1, 0x10, 0x22});
    info.Reset();
    Show();
    EXPECT_EQ(grid.boardsAsked, (Ints{0}));
    // Three inputs fill places 1 to 3 and the fourth place is padded with 0xFF.
    EXPECT_EQ(RowSources(info, 1), (Ints{0, 1, 0x10, 0x22, 0xFF, 0}));
    EXPECT_EQ(info.signalText[1][5], "3 IN 1");
}

// The board list walked upwards from row 2: each board takes its inputs from
// the cursor on; an SDI pair takes one row; codes above 195 are no cursor.
TEST_F(FeedstageSidePanelTest, OskarelBoardListWalk) {
    const struct {
        const char* name;
        std::vector<uint16_t> boards;
        std::vector<uint8_t> inputs;
        // Row 2 is named first because it is filled first.
        Ints row2, row1;
        QString tail2, tail1;
    } cases[] = {
        {"two dvi then 4 in 1",
         {0x99, 0x81, 0x72},
         {0x20, 0x21, 0x05, 0x06, 0x01, 0x02, 0x03, 0x04},
         {0, 0, 5, 6, 0, 0},
         {0, 1, 2, 3, 4, 0},
         "DVI x 2",
         "4 IN 1"},
        {"sdi pair then dvi",
         {0x20, 0x26, 0x01},
         {0x22, 0x23, 0x24, 0x25, 0x01, 0x02, 0x03, 0x04},
         {0, 0x22, 0x23, 0x24, 0x25, 0},
         {0, 1, 2, 3, 4, 0},
         "SDI x 4",
         "DVI x 4"},
        {"cursor past 195",
         {0x01},
         {0xC4, 0x01, 0x02, 0x03, 0x04},
         {0, 1, 2, 3, 4, 0},
         {0, 0, 0, 0, 0, 0},
         "DVI x 4",
         "未连接"},
    };
    for (const auto& c : cases) {
        SNewSenderCardInfo& r = src.Z(0, 27);
        for (size_t k = 0; k < c.boards.size(); ++k) ZBoard(r, int(k), c.boards[k], {});
        for (size_t k = 0; k < c.inputs.size(); ++k) ZInput(r, int(k), c.inputs[k]);
        info.Reset();
        Show();
        EXPECT_EQ(RowSources(info, 2), c.row2) << c.name;
        EXPECT_EQ(RowSources(info, 1), c.row1) << c.name;
        EXPECT_EQ(info.signalText[2][5], c.tail2) << c.name;
        EXPECT_EQ(info.signalText[1][5], c.tail1) << c.name;
        EXPECT_EQ(info.signalText[0][0], "主板") << c.name;
    }
}

}  // namespace

namespace {

// The 4K/HD grid asks each signal cell, the two empty ones too, whether a
// new layer may take it; without a record only the shape is set.
TEST_F(FeedstageSidePanelTest, FourKHdGridAddableCellsAndOfflineSender) {
    // The three types share one grid with fixed places, so the expected cells are the same for
    // each.
    for (int type : {51, 66, 69}) {
        src.Z(0, type);
        // Refusing 0xFF blocks the two outer places of row 0, which hold no signal, and 0x12
        // blocks place 2 of row 1. That the outer places change at all proves they are asked
        // about.
        grid.refused = {0xFF, 0x12};
        info.Reset();
        Show();
        EXPECT_EQ(RowAddable(info, 0), (Flags{1, 0, 1, 1, 0, 1})) << type;
        EXPECT_EQ(RowAddable(info, 1), (Flags{1, 1, 0, 1, 1, 1})) << type;

        // Removes the record but not the type entry, so the model is still known and its shape can
        // be set.
        src.z.clear();
        info.Reset();
        Show();
        EXPECT_FALSE(info.bSingleBoard || info.bSubBoardNames) << type;
        EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}), (Ints{2, 0, 0}));
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(RowDraws(info, r), Ints(6, 1)) << type;
            EXPECT_EQ(RowTexts(info, r), QStringList({kNull, kNull, kNull, kNull, kNull, kNull}))
                << type;
        }
    }
}

}  // namespace

namespace {

// A VerrandelPRO main board is a switch row only with its one HDMI/DP
// input, and the switch's cells show the logic's signal, not the board's;
// an OskarelPRO board with no switch in use offers every connector; without
// a record the three builders keep their shape and count no cells.
TEST_F(FeedstageSidePanelTest, SwitchRowsOfTheBoardListBuilders) {
    SNewSenderCardInfo& two = src.Z(0, 35);
    // The flag alone does not make a switch row: this board has two inputs, so it keeps an
    // ordinary tail label, its own name and its own cells.
    two.bHdmiDpBoard = true;
    ZBoard(two, 0, 0, {0x30, 0x11});
    grid.boards[0] = GridBoard("HDMI/DP1", 0, {0x30, 0x11, 0xFF, 0xFF}, {}, 0x11);
    Show();
    EXPECT_EQ(info.drawType[0][5], eSpDraw_TailLabel);
    EXPECT_EQ(info.signalText[0][5], "HDMI/DP1");
    EXPECT_EQ(RowSources(info, 0), (Ints{0, 0x30, 0x11, 0xFF, 0xFF, 0}));

    SNewSenderCardInfo& one = src.Z(0, 35);
    one.bHdmiDpBoard = true;
    ZBoard(one, 0, 0, {0x30});
    // The two sources of online state disagree on purpose: the board marks its second input, which
    // is column 2, while the logic reports 0x30, which is column 3. The expected row has column 3
    // online.
    grid.boards[0] = GridBoard("HDMI/DP1", 0, {0xFF, 0x10, 0x30, 0xFF}, {false, true}, 0x30);
    grid.connected = {0x30};
    info.Reset();
    Show();
    EXPECT_EQ(info.drawType[0][5], eSpDraw_HdmiDp);
    EXPECT_EQ(RowOnline(info, 0), (Flags{0, 0, 0, 1, 0, 0}));

    SNewSenderCardInfo& pro = src.Z(0, 46);
    pro.bHdmiDpBoard = true;
    ZBoard(pro, 0, 0x20, {0x22, 0x23, 0x24, 0x25});
    grid.boards[0] = GridBoard("SDI x 4", 0x20, {0x22, 0x23, 0x24, 0x25});
    // None of the board's inputs 0x22 to 0x25 is listed, so applying the list would refuse them
    // all. They stay addable because the SDI board is not a switch, even with bHdmiDpBoard set.
    grid.listed = {0x10};
    grid.connected.clear();
    info.Reset();
    Show();
    EXPECT_EQ(RowAddable(info, 0), Flags(6, true));

    for (int type : {35, 46, 68}) {
        src.z.clear();
        // Sets the type directly, since src.Z() would create the very record this part has to do
        // without.
        src.types[0] = type;
        info.Reset();
        Show();
        EXPECT_EQ(Ints({info.nRowCount, info.nSignalCount, info.nCellCount}),
                  (Ints{type == 46 ? 3 : 4, 0, 0}))
            << type;
        EXPECT_FALSE(info.bSingleBoard) << type;
        EXPECT_EQ(info.bSubBoardNames, type == 46) << type;
    }
}

}  // namespace
