// The side-panel record's defaults and which differences rebuild its grid.
#include <gtest/gtest.h>

#include <functional>

#include "FeedstageSidePanelDlg.h"

TEST(FeedstageSidePanelInfo, ResetGivesSixBySixDefaults) {
    SVSSidePanelInfo info;
    info.nCellCount = 9;
    info.drawType[2][3] = eSpDraw_HDMI;
    info.Reset();
    ASSERT_EQ(info.drawType.size(), 6);
    for (int r = 0; r < 6; ++r) {
        ASSERT_EQ(info.drawType[r].size(), 6);
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(info.drawType[r][c], eSpDraw_Empty);
            EXPECT_EQ(info.signalText[r][c], "null");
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
             i.genLockInputs[3] = 17;
             i.genLockInputCount = 4;
         },
         true},
        {"source index", [](SVSSidePanelInfo& i) { i.signalPos[0][0].sourceIndex = 1; }, false},
        {"extra row", [](SVSSidePanelInfo& i) { i.signalPos << QList<SSignalPosInfo>{{}}; }, false},
        {"layout", [](SVSSidePanelInfo& i) { i.bSingleBoard = false; }, false},
        {"draw type", [](SVSSidePanelInfo& i) { i.drawType[5][5] = eSpDraw_DP; }, false},
        {"text", [](SVSSidePanelInfo& i) { i.signalText[0][0] = "HDMI1"; }, false},
        {"rows", [](SVSSidePanelInfo& i) { i.nRowCount = 2; }, false},
        {"signals", [](SVSSidePanelInfo& i) { i.nSignalCount = 2; }, false},
        {"cells", [](SVSSidePanelInfo& i) { i.nCellCount = 2; }, false},
    };
    for (const auto& c : cases) {
        SVSSidePanelInfo a, b;
        c.edit(b);
        EXPECT_EQ(CFeedstageSidePanelDlg::IsSignalSelInfoEqual(a, b), c.equal) << c.what;
        EXPECT_EQ(CFeedstageSidePanelDlg::IsSignalSelInfoEqual(b, a), c.equal) << c.what;
    }
}
