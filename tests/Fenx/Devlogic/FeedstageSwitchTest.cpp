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
        return result;
    }
    uint32_t SetVideoBalanceSetting(unsigned int*, int, SZVideoBalanceSetting&) override {
        steps.push_back("balance");
        return result;
    }
    uint32_t result = 0;  // answer of the range and balance requests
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

// The Jorrimac and Oskarel families rebuild their boards from the input list
// and the old board descriptors; the SDI base board never switches.
TEST_F(FeedstageSwitchTest, SwitchMaskOfTheJorrimacAndOskarelFamilies) {
    // Jorrimac: its one plug-in board is the HDMI/DP pair of the first
    // plug-in input, 0x11 with 0x31.
    SNewSenderCardInfo& j = src.Z(0, 26);
    j.bHdmiDpBoard = 1;
    ZInput(j, 0, 0x20);
    ZInput(j, 1, 0x21);
    ZInput(j, 2, 0x11);
    EXPECT_EQ(face.SetSwitchHDMIDP(0, 0x31), 0u);
    EXPECT_EQ(face.SetSwitchHDMIDP(0, 0x11), 0u);
    EXPECT_EQ(zop.values, (std::vector<int>{1, 0}));
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"switch", "batch", "switch", "batch"}));

    // Oskarel and its kin: descriptors fill records 2, 1, 0 in turn, so the
    // board on 0x30 (record 1) comes before the 0x11/0x31 board (record 2).
    for (int type : {27, 28, 29, 37}) {
        SCOPED_TRACE(type);
        SNewSenderCardInfo& o = src.Z(1, type);
        o.bHdmiDpBoard = 1;
        ZInput(o, 0, 0x20);
        ZInput(o, 1, 0x21);
        ZInput(o, 2, 0x11);
        ZInput(o, 3, 0x30);
        o.subBoardCount = 2;
        o.subBoards[0].boardType = 0x11;
        o.subBoards[1].boardType = 0x30;
        zop.values.clear();
        EXPECT_EQ(face.SetSwitchHDMIDP(1, 0x31), 0u);
        EXPECT_EQ(face.SetSwitchHDMIDP(1, 0x11), 0u);
        EXPECT_EQ(face.SetSwitchHDMIDP(1, 0x10), 0u);
        EXPECT_EQ(zop.values, (std::vector<int>{3, 1, 0}));
    }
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
    zop.result = 0xE0830999u;  // refused: still 1, and the cache keeps the range
    EXPECT_EQ(face.SetNewSenderInputRange(0, 0x10, false), 1u);
    EXPECT_EQ(r.inputs[0].inputValid & 0x08, 0x08);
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

// On the OskarelPRO the pair's place in the input list is two further on (its
// two SDI inputs come first) and its board record one before that.
TEST_F(FeedstageSwitchTest, DemoSwitchOnOskarelPro) {
    src.demo = true;
    SNewSenderCardInfo& r = src.Z(0, 46);
    ZInput(r, 4, 0x11);
    r.inputEdids[4].edidIndex = 0x11;
    EXPECT_EQ(face.SetSwitchHDMIDP(0, 0x31), 0u);
    EXPECT_EQ(r.inputs[4].inputBoard, 0x31);
    EXPECT_EQ(r.inputEdids[4].edidIndex, 0x31);
    EXPECT_EQ(r.activeInputs[3], 0x31);
    EXPECT_EQ(r.newInputBoards[2].inputNumbers[0], 0x31);
    EXPECT_NE(r.newInputBoards[3].inputNumbers[0], 0x31);
}

// A controller keeps its signal balance per input number: every entry of the
// number takes the three values sent; the last entry is the one read.
TEST_F(FeedstageSwitchTest, BalanceOfAControllerInputNumber) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    r.inputBalance[0][0] = 0x10;
    r.inputBalance[3][0] = 0x10;
    r.inputBalance[5][0] = 0x11;
    r.inputBalance[5][1] = 9;
    SZVideoBalanceSetting s;
    s.data[0] = 0x10;
    s.data[1] = 4;
    s.data[2] = 5;
    s.data[3] = 6;
    EXPECT_EQ(face.SetInputVideoBalancedSetting(0, s), 0u);
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"balance"}));
    EXPECT_EQ(r.inputBalance[0][3], 6);
    EXPECT_EQ(r.inputBalance[5][1], 9);  // another input keeps its own
    SInputVideoBalancedParam p;
    ASSERT_TRUE(face.GetInputVideoBalancedParam(0, -2, 0x10, &p));
    EXPECT_EQ(p.balanceValue, 4);
    EXPECT_EQ(p.balanceParam2, 5);
    EXPECT_EQ(p.balanceParam3, 6);
    p.balanceValue = 77;
    EXPECT_FALSE(face.GetInputVideoBalancedParam(0, -2, 0x12, &p));
    EXPECT_EQ(p.balanceValue, 77);

    zop.result = 0xE0830999u;  // refused: the cache keeps its values
    s.data[1] = 1;
    EXPECT_EQ(face.SetInputVideoBalancedSetting(0, s), 0xE0830999u);
    EXPECT_EQ(r.inputBalance[0][1], 4);
    src.prcClass = 4;
    EXPECT_EQ(face.SetInputVideoBalancedSetting(0, s), 0x80000008u);
}

}  // namespace
