// The side-panel record's defaults and which differences rebuild its grid.
#include <gtest/gtest.h>

#include <functional>

#include "FeedstageSidePanelDlg.h"

// The record is dirtied before Reset() runs, because a freshly built one may already hold the
// defaults and would then pass even if Reset() did nothing.
TEST(FeedstageSidePanelInfo, ResetGivesSixBySixDefaults) {
    SVSSidePanelInfo info;
    info.nCellCount = 9;
    // Writing to row 2, column 3 relies on a new record already having its grid allocated, before
    // any call to Reset().
    info.drawType[2][3] = eSpDraw_HDMI;
    info.Reset();
    // ASSERT rather than EXPECT, since the loop below indexes six rows. With a shorter list the
    // test must stop here instead of reading past the end.
    ASSERT_EQ(info.drawType.size(), 6);
    for (int r = 0; r < 6; ++r) {
        ASSERT_EQ(info.drawType[r].size(), 6);
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(info.drawType[r][c], eSpDraw_Empty);
            EXPECT_EQ(info.signalText[r][c], "null");
            // The cleared value for these codes is 255, not 0, so zero-filling the grid would fail
            // here.
            EXPECT_EQ(info.hdmiDpCodes[r][c], 255);
            EXPECT_TRUE(info.signalAddable[r][c]);
            EXPECT_FALSE(info.signalSwitchable[r][c]);
        }
    }
    EXPECT_EQ(info.rowIsGroup.size(), 6);
    EXPECT_EQ(info.nCellCount, 0);
    EXPECT_EQ(info.nSignalCount, 0);
    EXPECT_TRUE(info.bSingleBoard);
}

// Each case applies one edit to one of two default records and states whether they still compare
// equal. Cases marked true change state the comparison must ignore; cases marked false change
// something it must notice, including list sizes alone: the longer draw row adds a seventh
// eSpDraw_Empty, so no existing cell differs.
TEST(FeedstageSidePanelInfo, OnlyTheGridDecidesEquality) {
    using Edit = std::function<void(SVSSidePanelInfo&)>;
    const struct {
        const char* what;
        Edit edit;
        bool equal;
    } cases[] = {
        {"online", [](SVSSidePanelInfo& i) { i.signalOnline[0][1] = true; }, true},
        {"addable", [](SVSSidePanelInfo& i) { i.signalAddable[1][1] = false; }, true},
        {"switchable", [](SVSSidePanelInfo& i) { i.signalSwitchable[2][0] = true; }, true},
        {"hdmi/dp", [](SVSSidePanelInfo& i) { i.hdmiDpCodes[0][0] = 16; }, true},
        {"group flag", [](SVSSidePanelInfo& i) { i.rowIsGroup[0] = true; }, true},
        {"group code", [](SVSSidePanelInfo& i) { i.rowGroupType[0] = 80; }, true},
        {"show flag", [](SVSSidePanelInfo& i) { i.bShowFade = true; }, true},
        {"gen-lock",
         [](SVSSidePanelInfo& i) {
             // Index 3 is the fourth slot, hence a count of 4. Both change together, and neither
             // may affect equality.
             i.genLockInputs[3] = 17;
             i.genLockInputCount = 4;
         },
         true},
        {"source index", [](SVSSidePanelInfo& i) { i.signalPos[0][0].sourceIndex = 1; }, false},
        {"slot", [](SVSSidePanelInfo& i) { i.signalPos[5][5].slotNum = 1; }, false},
        {"board type", [](SVSSidePanelInfo& i) { i.signalPos[1][2].boardType = 1; }, false},
        {"board index", [](SVSSidePanelInfo& i) { i.signalPos[2][1].boardIndex = 1; }, false},
        {"source type", [](SVSSidePanelInfo& i) { i.signalPos[3][4].sourceType = 16; }, false},
        {"shorter row", [](SVSSidePanelInfo& i) { i.signalPos[4].removeLast(); }, false},
        {"longer draw row", [](SVSSidePanelInfo& i) { i.drawType[0] << eSpDraw_Empty; }, false},
        {"fewer text rows", [](SVSSidePanelInfo& i) { i.signalText.removeLast(); }, false},
        {"extra row", [](SVSSidePanelInfo& i) { i.signalPos << QList<SSignalPosInfo>{{}}; }, false},
        {"layout", [](SVSSidePanelInfo& i) { i.bSingleBoard = false; }, false},
        {"draw type", [](SVSSidePanelInfo& i) { i.drawType[5][5] = eSpDraw_DP; }, false},
        {"text", [](SVSSidePanelInfo& i) { i.signalText[0][0] = "HDMI1"; }, false},
        {"rows", [](SVSSidePanelInfo& i) { i.nRowCount = 2; }, false},
        {"signals", [](SVSSidePanelInfo& i) { i.nSignalCount = 2; }, false},
        {"cells", [](SVSSidePanelInfo& i) { i.nCellCount = 2; }, false},
    };
    for (const auto& c : cases) {
        // A new pair for each case keeps edits from piling up, so the named edit is the only
        // difference.
        SVSSidePanelInfo a, b;
        c.edit(b);
        // Both argument orders are checked because size differences can be missed one way: with 6
        // rows against 7, a loop bounded by the first list would never reach the extra row.
        EXPECT_EQ(CFeedstageSidePanelDlg::IsSignalSelInfoEqual(a, b), c.equal) << c.what;
        EXPECT_EQ(CFeedstageSidePanelDlg::IsSignalSelInfoEqual(b, a), c.equal) << c.what;
    }
}

// Every field goes back to its default, not only the grid lists.
TEST(FeedstageSidePanelInfo, ResetRestoresEveryField) {
    SVSSidePanelInfo info;
    // Each flag is set to the opposite of its default: these three default to true, the ones below
    // to false.
    info.bSingleBoard = info.bSubBoardNames = info.bSpareFlag = false;
    info.bShowVSyncLock = info.bShowDirectOutput = info.bShowLockSource = true;
    info.bShowInnerVSyncRate = info.bShowFadeTime = info.bShowFade = true;
    info.bShowOpacity = info.bShowFadeToBlack = true;
    info.nRowCount = info.nSignalCount = info.nCellCount = 3;
    info.rowIsGroup[1] = true;
    info.rowGroupType[2] = 80;
    // This makes seven entries, so Reset() has to restore the length as well as the values.
    info.rowGroupType << 96;
    info.signalOnline[3][3] = true;
    // All five members are non-zero, so any one that Reset() leaves behind shows up in the check
    // below.
    info.signalPos[4][4] = SSignalPosInfo{1, 2, 3, 4, 5};
    info.genLockInputs[31] = 7;
    info.genLockInputCount = 32;
    info.Reset();
    EXPECT_TRUE(info.bSingleBoard && info.bSubBoardNames && info.bSpareFlag);
    for (bool flag : {info.bShowVSyncLock, info.bShowDirectOutput, info.bShowLockSource,
                      info.bShowInnerVSyncRate, info.bShowFadeTime, info.bShowFade,
                      info.bShowOpacity, info.bShowFadeToBlack})
        EXPECT_FALSE(flag);
    EXPECT_EQ(info.nRowCount, 0);
    EXPECT_EQ(info.rowIsGroup, (QList<bool>{false, false, false, false, false, false}));
    // List equality covers size and content, so the appended 96 must be gone and the 80 at index 2
    // must be back to 0.
    EXPECT_EQ(info.rowGroupType, (QList<int32_t>{0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(info.signalOnline.size(), 6);
    ASSERT_EQ(info.signalPos.size(), 6);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(info.signalOnline[r], (QList<bool>{false, false, false, false, false, false}));
        ASSERT_EQ(info.signalPos[r].size(), 6);
        for (const SSignalPosInfo& p : info.signalPos[r])
            EXPECT_TRUE(p.slotNum == 0 && p.boardType == 0 && p.boardIndex == 0 &&
                        p.sourceType == 0 && p.sourceIndex == 0);
    }
    // Walks the whole container regardless of genLockInputCount, so the 7 stored at index 31 must
    // be cleared too; resetting the count alone is not enough.
    for (int32_t code : info.genLockInputs) EXPECT_EQ(code, 0);
    EXPECT_EQ(info.genLockInputCount, 0);
}
