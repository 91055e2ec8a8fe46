// Receiving-card configuration: the loading size taken from a cabinet with
// its void lines cut, and the turns of custom positions by cabinet rotation.
#include <gtest/gtest.h>

#include <vector>

#include "HWParamRcvGeneral.h"

namespace {

int Be(const uint8_t* p) {
    return (p[0] << 8) | p[1];
}

// A multi-module cabinet without rectangles keeps the card's 40 x 30 as its
// size. Rows: 2 void rows at real row 10 and 3 more at real row 30 (entries
// 10..29 hold 2, 30.. hold 5); the cut drops every entry with
// entry + i >= 30 + 5, which starts at row 30 exactly. Columns: one void
// column at 0 (entries hold 1), 1 + j >= 41 cuts nothing.
TEST(CabinetSize, VoidLinesCutToTheCabinet) {
    CHWParamRcvGeneral p;
    p.m_cabinetKind = 1;
    p.m_maxWidth = 40;
    p.m_maxHeight = 30;
    for (int k = 10; k < 2048; ++k) p.m_pVoidLineData[k] = k < 30 ? 2 : 5;
    for (int k = 0; k < 2048; ++k) p.m_pVoidLineData[2048 + k] = 1;
    p.m_customModulePosCount = 2;
    p.SetMultiCabinetSize();
    EXPECT_EQ(p.m_maxWidthWithVoid, 40);
    EXPECT_EQ(p.m_maxHeightWithVoid, 30);
    EXPECT_EQ(p.m_pVoidLineData[9], 0);
    EXPECT_EQ(p.m_pVoidLineData[29], 2);
    EXPECT_EQ(p.m_pVoidLineData[30], 2) << "row 30 lands on the boundary";
    EXPECT_EQ(p.m_pVoidLineData[2047], 2);
    EXPECT_EQ(p.m_pVoidLineData[2048 + 2047], 1);
    EXPECT_EQ(p.m_maxWidth, 39);
    EXPECT_EQ(p.m_maxHeight, 28);
    EXPECT_EQ(p.m_customModulePosCount, 2u) << "a multi-module cabinet keeps positions";

    // Another kind: nothing at all.
    CHWParamRcvGeneral q;
    q.m_cabinetKind = 2;
    q.m_maxWidth = 40;
    q.SetMultiCabinetSize();
    EXPECT_EQ(q.m_maxWidth, 40);
}

TEST(CabinetSize, ShapedSizeChangeClearsPositionsOnRequest) {
    for (int reset : {0, 1}) {
        CHWParamRcvGeneral p;
        p.m_cabinetKind = 2;  // an empty shape manager: 0 x 0
        p.m_maxWidth = 64;
        p.m_maxHeight = 32;
        p.m_customModulePosCount = 3;
        p.m_customModulePos[1].group = 9;
        p.SetShapeCabinetSize(reset);
        EXPECT_EQ(p.m_maxWidth, 0);
        EXPECT_EQ(p.m_maxHeight, 0);
        EXPECT_EQ(p.m_customModulePosCount, reset ? 0u : 3u) << reset;
        EXPECT_EQ(p.m_customModulePos[1].group, reset ? 0 : 9) << reset;
    }
}

TEST(CabinetSize, CustomPositionsTurnWithTheCabinet) {
    struct SCase {
        int from, to;
        std::vector<int> xywh;
    };
    // (10, 20, 32, 16) on a 100 x 60 card; codes 1, 2, 3 are 90, 180, 270.
    const std::vector<SCase> cases = {
        {0, 1, {24, 10, 16, 32}},  // R90
        {3, 1, {58, 24, 32, 16}},  // -180 + 360: R180
        {1, 0, {20, 58, 16, 32}},  // -90 + 360: R270
        {2, 2, {10, 20, 32, 16}}, {0, 7, {10, 20, 32, 16}},
    };
    for (bool shaped : {false, true}) {
        for (const SCase& c : cases) {
            CHWParamRcvGeneral p;
            p.m_maxWidth = 100;
            p.m_maxHeight = 60;
            p.m_customModulePosCount = 1;
            SModulePos& m = p.m_customModulePos[0];
            m.x[1] = 10;
            m.y[1] = 20;
            m.width[1] = 32;
            m.height[1] = 16;
            if (shaped)
                p.UpdateShape_ModulePos(c.from, c.to);
            else
                p.UpdateMulti_ModulePos(c.from, c.to);
            EXPECT_EQ((std::vector<int>{Be(m.x), Be(m.y), Be(m.width), Be(m.height)}), c.xywh)
                << c.from << " to " << c.to << (shaped ? " shaped" : " multi");
        }
    }
}

}  // namespace
