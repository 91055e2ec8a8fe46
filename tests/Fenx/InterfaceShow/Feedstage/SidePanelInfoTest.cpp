// The side-panel record's defaults and which differences rebuild its grid.
#include <gtest/gtest.h>

#include <functional>

#include "FeedstageSidePanelDlg.h"

TEST(FeedstageSidePanelInfo, ResetGivesSixBySixDefaults) {
    SVSSidePanelInfo info;
    info.cellCount = 9;
    info.cellDrawType[2][3] = enDrawHDMI;
    info.Reset();
    ASSERT_EQ(info.cellDrawType.size(), 6);
    for (int r = 0; r < 6; ++r) {
        ASSERT_EQ(info.cellDrawType[r].size(), 6);
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(info.cellDrawType[r][c], enDrawEmpty);
            EXPECT_EQ(info.cellText[r][c], "null");
            EXPECT_EQ(info.cellSwitchList[r][c], 255);
            EXPECT_TRUE(info.cellAddable[r][c]);
            EXPECT_FALSE(info.cellSwitchable[r][c]);
        }
    }
    EXPECT_EQ(info.rowCombined.size(), 6);
    EXPECT_EQ(info.cellCount, 0);
    EXPECT_EQ(info.signalCellCount, 0);
    EXPECT_TRUE(info.isSingleBoard);
}

TEST(FeedstageSidePanelInfo, OnlyTheGridDecidesEquality) {
    using Edit = std::function<void(SVSSidePanelInfo&)>;
    const struct {
        const char* what;
        Edit edit;
        bool equal;
    } cases[] = {
        {"online", [](SVSSidePanelInfo& i) { i.cellConnected[0][1] = true; }, true},
        {"addable", [](SVSSidePanelInfo& i) { i.cellAddable[1][1] = false; }, true},
        {"switchable", [](SVSSidePanelInfo& i) { i.cellSwitchable[2][0] = true; }, true},
        {"hdmi/dp", [](SVSSidePanelInfo& i) { i.cellSwitchList[0][0] = 16; }, true},
        {"group flag", [](SVSSidePanelInfo& i) { i.rowCombined[0] = true; }, true},
        {"group code", [](SVSSidePanelInfo& i) { i.rowSignalType[0] = 80; }, true},
        {"show flag", [](SVSSidePanelInfo& i) { i.showFade = true; }, true},
        {"gen-lock",
         [](SVSSidePanelInfo& i) {
             i.genLockInputList[3] = 17;
             i.genLockInputCount = 4;
         },
         true},
        {"source index", [](SVSSidePanelInfo& i) { i.cellSignal[0][0].sourceIndex = 1; }, false},
        {"extra row", [](SVSSidePanelInfo& i) { i.cellSignal << QList<SSignalPosInfo>{{}}; },
         false},
        {"layout", [](SVSSidePanelInfo& i) { i.isSingleBoard = false; }, false},
        {"draw type", [](SVSSidePanelInfo& i) { i.cellDrawType[5][5] = enDrawDP; }, false},
        {"text", [](SVSSidePanelInfo& i) { i.cellText[0][0] = "HDMI1"; }, false},
        {"rows", [](SVSSidePanelInfo& i) { i.boardCount = 2; }, false},
        {"signals", [](SVSSidePanelInfo& i) { i.signalCellCount = 2; }, false},
        {"cells", [](SVSSidePanelInfo& i) { i.cellCount = 2; }, false},
    };
    for (const auto& c : cases) {
        SVSSidePanelInfo a, b;
        c.edit(b);
        EXPECT_EQ(CFeedstageSidePanelDlg::IsSignalSelInfoEqual(a, b), c.equal) << c.what;
        EXPECT_EQ(CFeedstageSidePanelDlg::IsSignalSelInfoEqual(b, a), c.equal) << c.what;
    }
}
