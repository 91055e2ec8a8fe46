// The HDMI/DP switch and grey-level range of Z-family inputs and the
// synchronisation settings of video processors.
#include <gtest/gtest.h>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageVop.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;
using devlogictest::CRecordingZOP;

struct CSwitchZOP : CRecordingZOP {
    std::vector<std::string> steps;
    std::vector<int> values;
    uint32_t SetHDMIDPSwitch(unsigned int*, int, SZHDMIDPSwitch& r) override {
        steps.push_back("switch");
        values.push_back(r.select);
        return 0;
    }
    uint32_t SetCmdBatchFinished(unsigned int*, int) override {
        steps.push_back("batch");
        return 0;
    }
    uint32_t SetVideoGrayscaleRange(unsigned int*, int, SZVideoGrayscaleRange& r) override {
        steps.push_back("range");
        values.push_back(r.data[0] * 256 + r.data[1]);
        return 0;
    }
};

class FeedstageSwitchTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
    CFakeDeviceManager manager;
    CRecordingVOP vop;
    CSwitchZOP zop;
    void SetUp() override {
        src.prcClass = 2;
        src.manager = &manager;
        CFakeDeviceSet& set = manager.AddSet();
        set.prc.prcClass = 2;
        set.op.prc.vopOverride = &vop;
        set.op.prc.zop = &zop;
    }
};

TEST_F(FeedstageSwitchTest, SwitchMaskHasOneBitPerSwitchableBoard) {
    src.Z(0, 17);  // Verrandel: one state, DP
    EXPECT_EQ(face.SetSwitchHDMIDP(0, 0x31), 0u);
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"switch", "batch"}));
    EXPECT_EQ(zop.values, (std::vector<int>{1}));

    // The first board lists 0x11 and 0x31, the second points at 0x30.
    SNewSenderCardInfo& r = src.Z(1, 35);
    ZBoard(r, 0, 0, {0x11});
    ZBoard(r, 1, 0, {0x30});
    ZInput(r, 0, 0x11);
    ZInput(r, 1, 0x30);
    zop.values.clear();
    EXPECT_EQ(face.SetSwitchHDMIDP(1, 0x31), 0u);
    EXPECT_EQ(zop.values, (std::vector<int>{3}));
    zop.values.clear();
    EXPECT_EQ(face.SetSwitchHDMIDP(1, 0x11), 0u);
    EXPECT_EQ(zop.values, (std::vector<int>{2}));

    EXPECT_EQ(face.SetSwitchHDMIDP(2, 0x11), 0xE0830000u);  // no record
    src.prcClass = 4;
    EXPECT_EQ(face.SetSwitchHDMIDP(1, 0x11), 0xE0830003u);
}

TEST_F(FeedstageSwitchTest, DemoSwitchChangesTheRecordOnly) {
    src.demo = true;
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0, {0x10});
    ZInput(r, 0, 0x10);
    r.layers[0].layerSource = 0x10;
    EXPECT_EQ(face.SetSwitchHDMIDP(0, 0x30), 0u);
    EXPECT_TRUE(zop.steps.empty());
    EXPECT_EQ(r.inputs[0].inputBoard, 0x30);
    EXPECT_EQ(r.layers[0].layerSource, 0x30);
    EXPECT_EQ(r.inputCuts[0].cutBoard, 0x30);
    EXPECT_EQ(r.newInputBoards[0].inputNumbers[0], 0x30);
    EXPECT_EQ(r.activeInputs[0], 0x30) << "the pair's connector in use";
}

TEST_F(FeedstageSwitchTest, RangeIsSentOnlyWhenItChanges) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZInput(r, 0, 0x10);
    ZInput(r, 3, 0x10);
    EXPECT_EQ(face.SetNewSenderInputRange(0, 0x10, false), 1u);  // already off
    EXPECT_TRUE(zop.steps.empty());
    EXPECT_EQ(face.SetNewSenderInputRange(0, 0x10, true), 1u);
    EXPECT_EQ(zop.values, (std::vector<int>{0x1001}));
    EXPECT_EQ(r.inputs[0].inputValid & 0x08, 0x08);
    EXPECT_EQ(r.inputs[3].inputValid & 0x08, 0x08);
    EXPECT_EQ(r.inputs[0].inputValid & 0x01, 0x01);  // the signal bit stays
    src.prcClass = 4;
    EXPECT_EQ(face.SetNewSenderInputRange(0, 0x10, true), 0xE0830003u);
}

TEST_F(FeedstageSwitchTest, ProcessorSyncSettingsAreSavedAndCached) {
    src.prcClass = 4;
    manager.Cur()->prc.prcClass = 4;
    SProcessorVInfo& v = src.V(0, 0x2001D);
    SVSetVSyncSource s;
    s.syncSource = 2;
    EXPECT_EQ(face.SetVSyncSource(0, &s), 0u);
    SVSetVSyncInputSiganl in;
    in.slotNum = 3;
    in.videoIndex = 1;
    EXPECT_EQ(face.SetVSyncInputSignal(0, &in), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"vsource", "save", "vinput", "save"}));
    SVSyncInfo info;
    ASSERT_TRUE(face.GetVSyncInfo(0, &info));
    EXPECT_EQ(info.VSyncSource, 2u);
    EXPECT_EQ(info.SlotNum, 3u);
    EXPECT_EQ(info.SourceIndex, 1u);
    vop.failStep = "save";
    s.syncSource = 1;
    EXPECT_EQ(face.SetVSyncSource(0, &s), 0xE0830999u);
    EXPECT_EQ(v.vsyncInfo.VSyncSource, 2u);
    EXPECT_FALSE(face.GetVSyncInfo(0, nullptr));
}

}  // namespace
