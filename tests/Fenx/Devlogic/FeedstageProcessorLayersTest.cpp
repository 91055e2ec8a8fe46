// Layer changes and the canvas of video processors, against a processor view
// that records each request and a fake of the cached record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageVop.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;
using Steps = std::vector<std::string>;

class FeedstageProcessorLayersTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
    CFakeDeviceManager manager;
    CRecordingVOP vop;
    SProcessorVInfo* v = nullptr;
    void SetUp() override {
        src.prcClass = 4;
        src.manager = &manager;
        CFakeDeviceSet& set = manager.AddSet();
        set.prc.prcClass = 4;
        set.op.prc.vopOverride = &vop;
        v = &src.V(0, 0x20009);
        v->maxLayerCount = 16;
        v->groups.resize(2);
        v->groups[1].groupIndex = 3;
        v->curGroupIndex = 3;  // the second block is the current group
    }
    SScreenGroupVInfo& Group() { return v->groups[1]; }
    // Layer k of the current group showing input (slot, source index).
    SVLayerEntry& Layer(int k, int slot, int sourceIndex, int x, int y, int w, int h) {
        SVLayerEntry& l = Group().layers[k];
        l.layerIndex = k;
        l.slotNumber = slot;
        l.sourceIndex = sourceIndex;
        l.inputNumber = 16;
        l.x = x;
        l.y = y;
        l.width = w;
        l.height = h;
        l.alpha = 10000;
        Group().layerCount = std::max(Group().layerCount, k + 1);
        return l;
    }
};

TEST_F(FeedstageProcessorLayersTest, LayerChangesGoToTheCurrentGroupWithoutSaving) {
    SVSetInputLayerFeedstage input;
    input.groupIndex = 9;  // the cache follows the current group whatever is named
    input.layerIndex = 2;
    input.slotNum = 5;
    input.videoIndex = 1;
    ASSERT_EQ(face.SetProcessorInputLayer(0, 33, &input), 0u);
    SVSetInputLayerCoordinate at;
    at.groupIndex = 3;
    at.layerIndex = 2;
    at.layerFlag0 = true;
    at.layerFlag2 = true;
    at.layerValue2 = 7500;
    at.window = SVRect32{10, 20, 640, 360};
    ASSERT_EQ(face.SetProcessorInputLayerCoordinate(0, &at), 0u);
    EXPECT_EQ(vop.steps, (Steps{"layerinput", "layerwindow"}));
    EXPECT_EQ(vop.groups, (std::vector<int>{9, 3}));
    EXPECT_EQ(vop.saves, 0);
    const SVLayerEntry& l = Group().layers[2];
    EXPECT_EQ(l.layerIndex, 2);
    EXPECT_EQ(l.slotNumber, 5);
    EXPECT_EQ(l.sourceIndex, 1);
    EXPECT_EQ(l.inputNumber, 33);
    EXPECT_EQ(l.bShow, 1);
    EXPECT_EQ(l.bLocked, 0);
    EXPECT_EQ(l.bKeepWH, 1);
    EXPECT_EQ(l.alpha, 7500);
    EXPECT_EQ(QRect(l.x, l.y, l.width, l.height), QRect(10, 20, 640, 360));
    EXPECT_EQ(v->groups[0].layers[2].width, 0);

    // A refusal is returned and nothing is kept.
    vop.failStep = "layerwindow";
    at.window.width = 100;
    EXPECT_EQ(face.SetProcessorInputLayerCoordinate(0, &at), vop.failCode);
    EXPECT_EQ(l.width, 640);
    // Another class is not served; the views must be there.
    src.prcClass = 2;
    EXPECT_EQ(face.SetProcessorInputLayer(0, 33, &input), 0x80000008u);
    src.prcClass = 4;
    src.manager = nullptr;
    EXPECT_EQ(face.SetProcessorInputLayer(0, 33, &input), 0xE0830001u);
}

TEST_F(FeedstageProcessorLayersTest, DeletingALayerMovesTheOthersDownAndFinishes) {
    Layer(0, 1, 0, 0, 0, 100, 100);
    Layer(1, 1, 1, 0, 0, 200, 200);
    Layer(2, 1, 2, 0, 0, 300, 300);
    Group().layers[63].width = 5;  // the last record is cleared on a shift
    SVDeleteLayer del;
    del.groupIndex = 3;
    del.layerIndex = 1;
    ASSERT_EQ(face.DeleteProcessorInputLayer(0, &del), 0u);
    // The output is finished: the batch mark, then the sender logic's save.
    EXPECT_EQ(vop.steps, (Steps{"deletelayer", "batch"}));
    EXPECT_EQ(src.saves, (std::vector<std::vector<unsigned>>{{100}}));
    EXPECT_EQ(Group().layerCount, 2);
    EXPECT_EQ(Group().layers[0].width, 100);
    EXPECT_EQ(Group().layers[1].width, 300);
    EXPECT_EQ(Group().layers[1].layerIndex, 1);
    EXPECT_EQ(Group().layers[2].width, 0);
    EXPECT_EQ(Group().layers[63].width, 0);
    // Layer 255: every record.
    del.layerIndex = 255;
    ASSERT_EQ(face.DeleteProcessorInputLayer(0, &del), 0u);
    EXPECT_EQ(Group().layerCount, 0);
    EXPECT_EQ(Group().layers[0].width, 0);
    // An empty group stays at no layers.
    del.layerIndex = 0;
    ASSERT_EQ(face.DeleteProcessorInputLayer(0, &del), 0u);
    EXPECT_EQ(Group().layerCount, 0);
    // Sent, but no record to keep it.
    src.vById.clear();
    EXPECT_EQ(face.DeleteProcessorInputLayer(0, &del), 0x80000008u);
}

// A source set on the layer after the last opens it, in the processor and
// in the record; the layers showing a signal are counted as a detection
// counts them, also after a deletion.
TEST_F(FeedstageProcessorLayersTest, ALayerOpenedAfterTheLastIsCounted) {
    Layer(0, 1, 0, 0, 0, 100, 100).bShow = 1;
    Layer(1, 1, 1, 0, 0, 200, 200).bShow = 1;
    Group().validLayerCount = 2;
    const auto place = [&](int layer) {
        SVSetInputLayerFeedstage input;
        input.groupIndex = 3;
        input.layerIndex = layer;
        input.slotNum = 1;
        input.videoIndex = 2;
        EXPECT_EQ(face.SetProcessorInputLayer(0, 16, &input), 0u);
        SVSetInputLayerCoordinate at;
        at.groupIndex = 3;
        at.layerIndex = layer;
        at.layerFlag0 = true;
        at.window = SVRect32{0, 0, 640, 360};
        EXPECT_EQ(face.SetProcessorInputLayerCoordinate(0, &at), 0u);
    };
    place(2);
    EXPECT_EQ(Group().layerCount, 3);
    EXPECT_EQ(Group().validLayerCount, 3);
    // A layer further on opens none.
    place(5);
    EXPECT_EQ(Group().layerCount, 3);
    EXPECT_EQ(Group().validLayerCount, 3);
    SVDeleteLayer del;
    del.groupIndex = 3;
    del.layerIndex = 0;
    ASSERT_EQ(face.DeleteProcessorInputLayer(0, &del), 0u);
    EXPECT_EQ(Group().layerCount, 2);
    EXPECT_EQ(Group().validLayerCount, 2);
}

TEST_F(FeedstageProcessorLayersTest, DeleteAllAndKeepTheMainLayer) {
    SVInputEntry in;
    in.present = in.inUse = in.connected = 1;
    in.slotNum = 1;
    in.signalType = 16;
    in.width = 1280;
    in.height = 720;
    v->boards[0].boardClass = 4;
    v->boards[0].inputs.push_back(in);
    Layer(0, 1, 0, 40, 30, 100, 100).bLocked = 1;
    Layer(1, 1, 0, 0, 0, 200, 200);
    Layer(2, 1, 0, 0, 0, 300, 300);
    ASSERT_EQ(face.DeleteOtherLayerKeepMainLayer(0), 0u);
    EXPECT_EQ(vop.steps, (Steps{"deletelayer", "batch", "deletelayer", "batch", "layerwindow"}));
    EXPECT_EQ(vop.values[0], 2);
    EXPECT_EQ(vop.values[2], 1);
    // The deletions name the current group, whose layers were counted.
    EXPECT_EQ(vop.groups, (std::vector<int>{3, 3, 3}));
    ASSERT_EQ(vop.windows.size(), 1u);
    const SVSetInputLayerCoordinate& w = vop.windows[0];
    EXPECT_EQ(w.groupIndex, 3);
    EXPECT_EQ(w.layerIndex, 0);
    EXPECT_TRUE(w.layerFlag0);
    EXPECT_TRUE(w.layerFlag1);
    EXPECT_EQ(w.layerValue2, 10000);
    EXPECT_EQ(QRect(w.window.x, w.window.y, w.window.width, w.window.height),
              QRect(0, 0, 1280, 720));
    EXPECT_EQ(face.GetLayerCount(0), 1);

    // Deleting all: the highest first; a refusal is reported once all ran.
    Layer(1, 1, 0, 0, 0, 200, 200);
    vop.steps.clear();
    vop.values.clear();
    vop.failStep = "deletelayer";
    vop.groups.clear();
    EXPECT_EQ(face.DeleteAllSignalLayers(0), 0x80000008u);
    EXPECT_EQ(vop.steps, (Steps{"deletelayer", "deletelayer"}));
    EXPECT_EQ(vop.values, (std::vector<int>{1, 0}));
    EXPECT_EQ(vop.groups, (std::vector<int>{3, 3}));
    // A processor that keeps refusing does not hold the caller in a loop.
    vop.steps.clear();
    EXPECT_EQ(face.DeleteOtherLayerKeepMainLayer(0), 0u);
    EXPECT_EQ(vop.steps, (Steps{"deletelayer", "layerwindow"}));
    src.prcClass = 2;
    EXPECT_EQ(face.DeleteAllSignalLayers(0), 0x80000008u);
    EXPECT_EQ(face.DeleteOtherLayerKeepMainLayer(0), 0x80000008u);
}

TEST_F(FeedstageProcessorLayersTest, LayersAreFittedToANewCanvas) {
    Layer(0, 1, 0, 100, 100, 3000, 2000);  // clipped to 1820 x 980
    Layer(1, 1, 1, 1900, 0, 400, 400);     // 20 wide inside: too narrow
    Group().layers[1].bKeepWH = 1;
    ASSERT_EQ(face.SetLayerByCanvas(0, QSize(1920, 1080), false, false), 0);
    // Without deleting, the narrow layer stays as it is.
    EXPECT_EQ(vop.steps, (Steps{"layerinput", "layerwindow", "layeroriginal"}));
    EXPECT_EQ(Group().layers[0].width, 1820);
    EXPECT_EQ(Group().layers[0].height, 980);
    EXPECT_EQ(Group().layers[0].oriWidth, 1820);
    EXPECT_EQ(Group().layers[1].width, 400);

    vop.steps.clear();
    vop.groups.clear();
    ASSERT_EQ(face.SetLayerByCanvas(0, QSize(1920, 1080), true, true), 0);
    // From the top layer down: layer 1 goes, layer 0 is set again.
    EXPECT_EQ(vop.steps, (Steps{"deletelayer", "batch", "layerinput", "layerwindow",
                                "layeroriginal", "batch"}));
    EXPECT_EQ(vop.groups, (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(src.sleeps, (std::vector<long long>{50000}));
    EXPECT_EQ(face.GetLayerCount(0), 1);
    src.offline.insert(0);
    EXPECT_EQ(face.SetLayerByCanvas(0, QSize(1920, 1080), true, true), 1);
}

// 64 pixels inside the canvas is enough to keep a layer; 63 is not.
TEST_F(FeedstageProcessorLayersTest, LayerOf64PixelsInsideTheCanvasStays) {
    Layer(0, 1, 0, 0, 1016, 200, 200);
    Layer(1, 1, 1, 0, 1017, 200, 200);
    ASSERT_EQ(face.SetLayerByCanvas(0, QSize(1920, 1080), false, false), 0);
    EXPECT_EQ(vop.steps, (Steps{"layerinput", "layerwindow", "layeroriginal"}));
    EXPECT_EQ(Group().layers[0].height, 64);
    EXPECT_EQ(Group().layers[1].height, 200);
}

TEST_F(FeedstageProcessorLayersTest, CanvasOfTheCurrentGroup) {
    ASSERT_EQ(face.SetOutPutSize(0, 3840, 1080, false), 0u);
    EXPECT_EQ(vop.steps, (Steps{"canvas"}));
    EXPECT_EQ(vop.groups, (std::vector<int>{3}));
    EXPECT_EQ(Group().canvasWidth, 3840);
    EXPECT_EQ(Group().canvasHeight, 1080);
    // Saved: the batch mark, then the sender logic's save, whose code counts.
    vop.steps.clear();
    src.saveResult = 0xE0830777u;
    EXPECT_EQ(face.SetOutPutSize(0, 1920, 1080, true), 0xE0830777u);
    EXPECT_EQ(vop.steps, (Steps{"canvas", "batch"}));
    EXPECT_EQ(src.saves, (std::vector<std::vector<unsigned>>{{100}}));
    EXPECT_EQ(Group().canvasWidth, 1920);
    // Refused: nothing kept.
    vop.failStep = "canvas";
    EXPECT_EQ(face.SetOutPutSize(0, 1280, 720, false), vop.failCode);
    EXPECT_EQ(Group().canvasWidth, 1920);
    // The original canvas goes out the same way.
    vop.failStep.clear();
    vop.steps.clear();
    ASSERT_EQ(face.SetOutPutOriginalSize(0, 7680, 2160, false), 0u);
    EXPECT_EQ(vop.steps, (Steps{"oricanvas"}));
    EXPECT_EQ(vop.values.back(), 7680);
    EXPECT_EQ(Group().canvasWidth, 1920);
    // Offline or without a record.
    EXPECT_EQ(face.SetOutPutSize(-1, 10, 10, false), 0xE0830000u);
    src.vById.clear();
    EXPECT_EQ(face.SetOutPutSize(0, 10, 10, false), 0xE0830000u);
    EXPECT_EQ(face.SetOutPutOriginalSize(0, 10, 10, false), 0xE0830000u);
    // Demo mode: only the cache.
    src.demo = true;
    v = &src.V(0, 0x20009);
    v->groups.resize(1);
    vop.steps.clear();
    ASSERT_EQ(face.SetOutPutSize(0, 2560, 1440, true), 0u);
    EXPECT_TRUE(vop.steps.empty());
    EXPECT_EQ(v->groups[0].canvasWidth, 2560);
}

TEST_F(FeedstageProcessorLayersTest, CanvasOfAZSender) {
    src.prcClass = 2;
    SNewSenderCardInfo& z = src.Z(0, 27);
    src.demo = true;  // the Z view is not faked here
    ASSERT_EQ(face.SetOutPutSize(0, 1920, 1200, true), 0u);
    EXPECT_EQ(z.canvasWidth, 1920);
    EXPECT_EQ(z.canvasHeight, 1200);
    // The save goes out also in demo mode.
    EXPECT_EQ(src.saves, (std::vector<std::vector<unsigned>>{{100}}));
    // Another class: nothing to do.
    src.prcClass = 1;
    src.demo = false;
    EXPECT_EQ(face.SetOutPutSize(0, 10, 10, false), 0u);
}

}  // namespace
