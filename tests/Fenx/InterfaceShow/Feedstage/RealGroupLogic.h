#pragma once
// The video-source logic itself over a cached processor record whose
// current screen group is 1, for dialogs that save through it and read back
// what it keeps when they open again.
#include "../../Devlogic/FakeEngine.h"
#include "../../Devlogic/FeedstageFakes.h"
#include "../../Devlogic/FeedstageVop.h"
#include "FeedstageLogic.h"

struct SRealGroupLogic {
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    devlogictest::CFakeDeviceManager manager;
    CRecordingVOP vop;
    SRealGroupLogic() {
        src.prcClass = 4;
        src.manager = &manager;
        devlogictest::CFakeDeviceSet& set = manager.AddSet();
        set.prc.prcClass = 4;
        set.op.prc.vopOverride = &vop;
        SProcessorVInfo& v = src.V(0, 0x20017);
        v.groups.resize(2);
        v.groups[1].groupIndex = 1;
        v.curGroupIndex = 1;
    }
};
