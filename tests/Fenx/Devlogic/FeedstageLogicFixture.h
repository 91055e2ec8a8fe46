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
};
