#pragma once
// The video-source logic over a fake source and one fake device set whose
// processor and controller faces are the test's recording fakes.
#include <gtest/gtest.h>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"

template <class VOP, class ZOP>
class CFeedstageLogicFixture : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
    devlogictest::CFakeDeviceManager manager;
    VOP vop;
    ZOP zop;
    void SetUp() override {
        src.prcClass = 4;
        src.manager = &manager;
        devlogictest::CFakeDeviceSet& set = manager.AddSet();
        set.prc.prcClass = 4;
        set.op.prc.vopOverride = &vop;
        set.op.prc.zop = &zop;
    }
    void UseZ() {
        src.prcClass = 2;
        manager.Cur()->prc.prcClass = 2;
    }
    // Group 1 spliced as 8 outputs in 4 rows of 2, its canvas worked from
    // cabinets of width x height in columns x rows; returns the splice sent.
    SVSetGroupOutputSplice SpliceByCabinets(int width, int height, int columns, int rows) {
        SVSetGroupOutputSplice splice;
        splice.groupIndex = 1;
        splice.outputCount = 8;
        splice.splice = true;
        splice.spliceCount1 = 4;
        splice.spliceCount2 = 2;
        EXPECT_EQ(face.SetScreenGroupOutputSplice(0, splice), 0u);
        SVSetGroupCanvasMode mode;
        mode.groupIndex = 1;
        mode.mode = 1;
        EXPECT_EQ(face.SetScreenGroupCanvasCalMode(0, mode), 0u);
        SVSetGroupCanvasCabinetArrange cabinets;
        cabinets.groupIndex = 1;
        cabinets.arrangeValue1 = width;
        cabinets.arrangeValue2 = height;
        cabinets.arrangeValue3 = columns;
        cabinets.arrangeValue4 = rows;
        EXPECT_EQ(face.SetScreenGroupCanvasCabinetsArrange(0, cabinets), 0u);
        return splice;
    }
    // What the group reads back after SpliceByCabinets on a 3840-wide canvas.
    static void ExpectSpliceByCabinets(const SGroupOutputSpliceInfo& s, int width, int height,
                                       int columns, int rows) {
        EXPECT_EQ(s.outputCount, 8);
        EXPECT_EQ(s.spliceFlag, 1);
        EXPECT_EQ(s.spliceRows, 4);
        EXPECT_EQ(s.spliceColumns, 2);
        EXPECT_EQ(s.canvasWidth, 3840);  // the canvas is not the splice's
        EXPECT_EQ(s.canvasAuto, 1);
        EXPECT_EQ(s.cabinetWidth, width);
        EXPECT_EQ(s.cabinetHeight, height);
        EXPECT_EQ(s.cabinetColumns, columns);
        EXPECT_EQ(s.cabinetRows, rows);
    }
};
