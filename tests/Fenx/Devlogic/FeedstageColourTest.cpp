// The colour tools of processor inputs: 14-way colour over several
// processors, colour curves and the 3D look-up table.
#include <gtest/gtest.h>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageVop.h"
#include "InputVideoColourTools.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;

// Fixture for the colour calls on processor inputs. Processor() seeds a cached record, a setter
// called through face sends to vop and updates matching inputs, and getters or the raw record show
// what was kept. Device ids run from 100, so index 2 is id 102; src.V takes the index and
// src.VRecord takes the id.
class FeedstageColourTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
    CFakeDeviceManager manager;
    CRecordingVOP vop;
    void SetUp() override {
        src.prcClass = 4;
        src.manager = &manager;
        CFakeDeviceSet& set = manager.AddSet();
        set.prc.prcClass = 4;
        set.op.prc.vopOverride = &vop;
    }
    // Two input boards (slots 1 and 2) of ten inputs each.
    SProcessorVInfo& Processor(int index) {
        // The returned reference is the record held by src, so edits a test makes through it are
        // seen by the logic.
        SProcessorVInfo& v = src.V(index, 0x2001D);
        for (int b = 0; b < 2; ++b) {
            v.boards[b].present = 1;
            v.boards[b].boardClass = 4;
            for (int i = 0; i < 10; ++i) {
                SVInputEntry e;
                // Slots count from 1 and boards from 0, while sourceIndex equals the position in
                // the list. Slot 2, index 3 is therefore boards[1].inputs[3], the mapping the
                // checks below rely on.
                e.slotNum = b + 1;
                e.sourceIndex = i;
                e.signalType = 17;
                v.boards[b].inputs.push_back(e);
            }
        }
        return v;
    }
};

// An index of -1 addresses all processors that are online. Each one reached must get the command
// and the cached switch, on the addressed input and not on its neighbour.
TEST_F(FeedstageColourTest, FourteenWaySwitchReachesEveryOnlineProcessor) {
    src.senders = 4;
    src.offline = {3};
    // Processor 3 gets a record too, so its being skipped comes from the offline set and not from
    // missing data.
    for (int i = 0; i < 4; ++i) Processor(i);
    S14WayColorOnOff r;
    r.slotNum = 2;
    r.videoIndex = 3;
    r.enable = 1;
    EXPECT_EQ(face.SetInputVideo14WayOnOff(-1, &r), 0u);
    EXPECT_EQ(vop.ids, (std::vector<unsigned>{100, 101, 102}));
    for (unsigned id : {100u, 101u, 102u}) {
        SInputVideo14WayColorInfo info{};
        ASSERT_TRUE(face.GetInputVideo14WayColorInfo(int(id - 100), 2, 3, &info));
        EXPECT_TRUE(info.b14WayOn) << id;
        EXPECT_EQ(info.videoMark.slotNum, 2);
        EXPECT_FALSE(src.VRecord(id)->boards[1].inputs[4].wayOn);
    }
    EXPECT_FALSE(src.VRecord(103)->boards[1].inputs[3].wayOn);  // offline: not written

    // One processor alone.
    vop.ids.clear();
    r.enable = 0;
    EXPECT_EQ(face.SetInputVideo14WayOnOff(1, &r), 0u);
    EXPECT_EQ(vop.ids, (std::vector<unsigned>{101}));
}

// The first processor's refusal is reported although later ones accepted;
// only the last target's code was reported before.
TEST_F(FeedstageColourTest, FourteenWayReportsTheFirstRefusal) {
    for (int i = 0; i < 3; ++i) Processor(i);
    vop.failStep = "14param";
    // Limits the refusal to the first processor; 101 and 102 accept the same step.
    vop.failId = 100;
    S14WayColorParam r;
    r.slotNum = 1;
    r.values[0] = 7;
    EXPECT_EQ(face.SetInputVideo14WayParam(-1, &r, true), 0xE0830999u);
    EXPECT_EQ(vop.ids.size(), 3u);  // every target is tried
    // Saving was requested, but one refusal is enough to prevent it. The cache is held back as
    // well: processor 101 accepted the 7 and its record still shows 0.
    EXPECT_TRUE(src.saves.empty());
    EXPECT_EQ(src.VRecord(101)->boards[0].inputs[0].wayGeneral[0], 0);
}

// Checks how the flat list of 42 values is split in the cache, and when a save follows. A save is
// a separate step, made when the last argument is true.
TEST_F(FeedstageColourTest, FourteenWayParametersForAllInputsAndSaved) {
    SProcessorVInfo& v = Processor(0);
    S14WayColorParam r;
    r.slotNum = 1;
    r.videoIndex = 2;
    // The first 6 values are general and the other 36 are twelve colours of three. Since values[k]
    // is k + 1, wayColors[11][2] comes from position 6 + 11 * 3 + 2 = 41 and must read 42.
    for (int k = 0; k < 42; ++k) r.values[k] = uint16_t(k + 1);
    EXPECT_EQ(face.SetInputVideo14WayParam(0, &r, true), 0u);
    ASSERT_EQ(src.saves.size(), 1u);
    EXPECT_EQ(src.saves[0], (std::vector<unsigned>{100}));
    EXPECT_EQ(v.boards[0].inputs[2].wayGeneral[5], 6);
    EXPECT_EQ(v.boards[0].inputs[2].wayColors[0][0], 7);
    EXPECT_EQ(v.boards[0].inputs[2].wayColors[11][2], 42);
    EXPECT_EQ(v.boards[0].inputs[3].wayGeneral[0], 0);
    // With this flag the slot and index no longer select: the 99 reaches all 20 inputs, although
    // slot 1, index 2 is still filled in.
    r.toAllSignal = true;
    r.values[0] = 99;
    EXPECT_EQ(face.SetInputVideo14WayParam(0, &r, false), 0u);
    // The count stays at 1 because this call passed false for saving.
    EXPECT_EQ(src.saves.size(), 1u);
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(v.boards[b].inputs[i].wayGeneral[0], 99);
    // The record and views are still there, so the class alone brings about the refusal.
    src.prcClass = 2;
    EXPECT_EQ(face.SetInputVideo14WayParam(0, &r, false), 0x80000008u);
}

// Curve settings differ in what they leave in the cache: depth and points are stored per input,
// while bulk data and clearing do not alter the stored counts.
TEST_F(FeedstageColourTest, CurveChangesForOneOrEveryInput) {
    SProcessorVInfo& v = Processor(0);
    SColorCurveDepth d;
    d.slotNum = 1;
    d.videoIndex = 0;
    d.depth = 10;
    d.toAllSignal = true;
    EXPECT_EQ(face.SetInputVideoColorCurveDepth(0, &d), 0u);
    SInputVideoColorCurveInfo info{};
    ASSERT_TRUE(face.GetInputVideoColorCurveInfo(0, 2, 9, &info));
    EXPECT_EQ(info.depth, 10);
    EXPECT_EQ(info.videoMark.slotNum, 2);  // each input keeps its own mark
    EXPECT_EQ(info.videoMark.sourceIndex, 9);

    SColorCurveAdjPoint p;
    p.slotNum = 2;
    p.videoIndex = 4;
    // Channels count from 1, so channel 3 fills position 2 of the counts and points. The sum over
    // positions 0, 1 and 3 shows that the others stay empty.
    p.channel = 3;
    p.pointCount = 2;
    p.points[0] = 0x11;
    EXPECT_EQ(face.SetInputVideoColorCurveAdjPoint(0, &p), 0u);
    const SVInputEntry& e = v.boards[1].inputs[4];
    EXPECT_EQ(e.curveCounts[2], 2u);
    EXPECT_EQ(e.curvePoints[2][0], 0x11);
    EXPECT_EQ(e.curveCounts[0] + e.curveCounts[1] + e.curveCounts[3], 0u);
    // Channel 5 would map to position 4, past the four channels. The call still returns 0, and the
    // count of 9 must not turn up anywhere in the cache.
    p.channel = 5;
    p.pointCount = 9;
    EXPECT_EQ(face.SetInputVideoColorCurveAdjPoint(0, &p), 0u);
    for (uint32_t c : e.curveCounts) EXPECT_NE(c, 9u);

    // Bulk data and clearing reach the device only.
    SColorCurveData data;
    EXPECT_EQ(face.SetInputVideoColorCurveData(0, &data), 0u);
    EXPECT_EQ(face.SetInputVideoColorCurveClear(0, 2, 4, false), 0u);
    // The device accepted the clear, yet the two cached points remain, so a reader of the cache
    // still sees the old curve.
    EXPECT_EQ(e.curveCounts[2], 2u);
    src.demo = true;
    // Emptied first so that any step found afterwards must come from the demo call, which returns
    // 0 without reaching the view.
    vop.steps.clear();
    EXPECT_EQ(face.SetInputVideoColorCurveClear(0, 2, 4, true), 0u);
    EXPECT_TRUE(vop.steps.empty());
}

// In demo mode both setters return 0 without a device step, but they treat the cache differently:
// the strength of 80 is stored and the bit width of 12 is dropped.
TEST_F(FeedstageColourTest, LookUpTableInDemoAndRefused) {
    SProcessorVInfo& v = Processor(0);
    src.demo = true;
    S3DLUTBitWidth w;
    w.slotNum = 1;
    w.bitWidth = 12;
    EXPECT_EQ(face.SetInputVideo3DLUTBitWidth(0, &w), 0u);
    S3DLUTStrength s;
    s.slotNum = 1;
    s.strength = 80;
    EXPECT_EQ(face.SetInputVideo3DLUTStrength(0, &s), 0u);
    SInputVideo3DLUTInfo info{};
    ASSERT_TRUE(face.GetInputVideo3DLUTInfo(0, 1, 0, &info));
    EXPECT_EQ(info.bitWidth, 0);  // the demo keeps the old width
    EXPECT_EQ(info.strength, 80);
    EXPECT_TRUE(vop.steps.empty());

    src.demo = false;
    vop.failStep = "strength";
    s.strength = 20;
    EXPECT_EQ(face.SetInputVideo3DLUTStrength(0, &s), 0xE0830999u);
    // The refused 20 does not replace the 80 stored in demo mode, because the device's answer
    // comes before the cache write.
    EXPECT_EQ(v.boards[0].inputs[0].lutStrength, 80);
    // A slot that no input carries and a null result pointer both give false.
    EXPECT_FALSE(face.GetInputVideo3DLUTInfo(0, 7, 0, &info));
    EXPECT_FALSE(face.GetInputVideo3DLUTInfo(0, 1, 0, nullptr));
}

// Only an HDMI 2.0 input keeps the balance the device took; the last
// matching input answers the reading.
TEST_F(FeedstageColourTest, SignalBalanceOfHdmiTwoInputs) {
    SProcessorVInfo& v = Processor(0);
    // Input 1 becomes type 32, the type whose balance is cached; the other inputs stay at 17.
    v.boards[0].inputs[1].signalType = 32;
    SVSetInputVideoBalanced r;
    r.slotNum = 1;
    r.videoIndex = 1;
    // The three values come back in this order as balanceValue, balanceParam2 and balanceParam3.
    r.bst = 5;
    r.de = 6;
    r.vod = 7;
    EXPECT_EQ(face.SetInputVideoBalancedInfo(0, &r), 0u);
    SInputVideoBalancedParam p;
    ASSERT_TRUE(face.GetInputVideoBalancedParam(0, 1, 1, &p));
    EXPECT_EQ(p.balanceValue, 5);
    EXPECT_EQ(p.balanceParam2, 6);
    EXPECT_EQ(p.balanceParam3, 7);
    r.videoIndex = 2;  // an HDMI input: sent, not cached
    // The return value does not show the difference: the view records a second balance step, but
    // the cached value stays 0.
    EXPECT_EQ(face.SetInputVideoBalancedInfo(0, &r), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"balance", "balance"}));
    ASSERT_TRUE(face.GetInputVideoBalancedParam(0, 1, 2, &p));
    EXPECT_EQ(p.balanceValue, 0);
    // Two inputs now match slot 1, index 1, with 5 on board 0 and 9 on board 1.
    // GetInputVideoBalancedParam goes on to the last match and gives 9, while
    // GetInputVideoBalancedInfo stops at the first and gives 5.
    v.boards[1].inputs[0].slotNum = 1;  // a second input answering to slot 1, index 1
    v.boards[1].inputs[0].sourceIndex = 1;
    v.boards[1].inputs[0].balance[0] = 9;
    ASSERT_TRUE(face.GetInputVideoBalancedParam(0, 1, 1, &p));
    EXPECT_EQ(p.balanceValue, 9);
    SInputVideoBalancedInfo info{};
    ASSERT_TRUE(face.GetInputVideoBalancedInfo(0, 1, 1, &info));
    EXPECT_EQ(info.balanceValue1, 5u);  // the first match is handed out whole
    EXPECT_FALSE(face.GetInputVideoBalancedParam(0, 7, 7, &p));
    EXPECT_FALSE(face.GetInputVideoBalancedParam(0, 1, 1, nullptr));
}

}  // namespace

// The cached value each single-input change writes, on the first matching
// input only (or every input with the curve switch's all-inputs flag).
TEST_F(FeedstageColourTest, EachChangeLandsOnItsInputOnly) {
    // Both boards have the same ten indexes, so a setter that compared the index alone would also
    // change the twin input on the other board.
    SProcessorVInfo& v = Processor(0);
    S14WayColorGamma gamma;
    gamma.slotNum = 2;
    gamma.videoIndex = 3;
    gamma.gamma = 0x1234;
    EXPECT_EQ(face.SetInputVideo14WayGamma(0, &gamma), 0u);
    S14WayColorThreshold threshold;
    threshold.slotNum = 1;
    threshold.videoIndex = 5;
    threshold.threshold = 9;
    EXPECT_EQ(face.SetInputVideo14WayThreshold(0, &threshold), 0u);
    SInputVideo14WayColorInfo way{};
    ASSERT_TRUE(face.GetInputVideo14WayColorInfo(0, 2, 3, &way));
    EXPECT_EQ(way.gamma, 0x1234);
    ASSERT_TRUE(face.GetInputVideo14WayColorInfo(0, 1, 5, &way));
    EXPECT_EQ(way.threshold, 9);
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 10; ++i) {
            const SVInputEntry& e = v.boards[b].inputs[i];
            // Scans all 20 inputs: gamma may appear at board 1, input 3 and threshold at board 0,
            // input 5, with 0 everywhere else.
            EXPECT_EQ(e.wayGamma, b == 1 && i == 3 ? 0x1234 : 0) << b << "/" << i;
            EXPECT_EQ(e.wayThreshold, b == 0 && i == 5 ? 9 : 0) << b << "/" << i;
        }

    SColorCurveOnOff curve;
    curve.slotNum = 2;
    curve.videoIndex = 1;
    // The cache holds a plain switch, so the 3 is stored as 1.
    curve.enable = 3;
    EXPECT_EQ(face.SetInputVideoColorCurveOnOff(0, &curve), 0u);
    EXPECT_EQ(v.boards[1].inputs[1].curveOn, 1);
    EXPECT_EQ(v.boards[1].inputs[2].curveOn, 0);
    curve.toAllSignal = true;
    EXPECT_EQ(face.SetInputVideoColorCurveOnOff(0, &curve), 0u);
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(v.boards[b].inputs[i].curveOn, 1);
    curve.enable = 0;
    curve.toAllSignal = false;
    EXPECT_EQ(face.SetInputVideoColorCurveOnOff(0, &curve), 0u);
    EXPECT_EQ(v.boards[1].inputs[1].curveOn, 0);
    // Switching one input off after the all-inputs change must not undo it for the rest.
    EXPECT_EQ(v.boards[1].inputs[0].curveOn, 1);

    S3DLUTOnOff lut;
    lut.slotNum = 1;
    lut.videoIndex = 2;
    lut.enable = 1;
    EXPECT_EQ(face.SetInputVideo3DLUTOnOff(0, &lut), 0u);
    S3DLUTName name;
    name.slotNum = 1;
    name.videoIndex = 2;
    name.fileName[0] = 'a';
    // Marks both ends of the name, since a copy that stopped short of position 255 would lose the
    // 'z'.
    name.fileName[255] = 'z';
    EXPECT_EQ(face.SetInputVideo3DLUTName(0, &name), 0u);
    SInputVideo3DLUTInfo info{};
    ASSERT_TRUE(face.GetInputVideo3DLUTInfo(0, 1, 2, &info));
    EXPECT_EQ(info.lutOn, 1);
    EXPECT_EQ(info.videoMark.slotNum, 1);
    EXPECT_EQ(info.videoMark.sourceIndex, 2);
    EXPECT_EQ(v.boards[0].inputs[2].lutNames[0], 'a');
    EXPECT_EQ(v.boards[0].inputs[2].lutNames[255], 'z');
    EXPECT_EQ(v.boards[0].inputs[3].lutOn, 0);
    EXPECT_EQ(v.boards[0].inputs[3].lutNames[0], 0);
}

// Several processors: a target without a cached record ends the change
// with 0 and nothing saved; a save's code is the result; without the
// device views the switch and gamma answer 0xE0830001, the rest
// 0x80000008.
TEST_F(FeedstageColourTest, SeveralTargetsMissingRecordSaveCodeAndNoViews) {
    Processor(0);
    // Leaves a gap between two good records. Record 100 is written with 5, the missing one at
    // index 1 ends the loop, and record 102 keeps its 0.
    Processor(2);  // index 1 has no record
    S14WayColorParam r;
    r.slotNum = 1;
    r.values[0] = 5;
    // The 0 returned here means that no device refused, not that all targets were cached or saved.
    EXPECT_EQ(face.SetInputVideo14WayParam(-1, &r, true), 0u);
    EXPECT_TRUE(src.saves.empty());
    EXPECT_EQ(src.VRecord(100)->boards[0].inputs[0].wayGeneral[0], 5);
    EXPECT_EQ(src.VRecord(102)->boards[0].inputs[0].wayGeneral[0], 0);

    src.saveResult = 0xE0831111u;
    // The change itself succeeds, so the save's own code is what reaches the caller.
    EXPECT_EQ(face.SetInputVideo14WayParam(0, &r, true), 0xE0831111u);
    ASSERT_EQ(src.saves.size(), 1u);

    src.manager = nullptr;
    S14WayColorOnOff on;
    S14WayColorGamma gamma;
    S14WayColorThreshold threshold;
    SColorCurveDepth depth;
    EXPECT_EQ(face.SetInputVideo14WayOnOff(0, &on), 0xE0830001u);
    EXPECT_EQ(face.SetInputVideo14WayGamma(0, &gamma), 0xE0830001u);
    EXPECT_EQ(face.SetInputVideo14WayThreshold(0, &threshold), 0xE0830001u);
    EXPECT_EQ(face.SetInputVideo14WayParam(0, &r, false), 0x80000008u);
    EXPECT_EQ(face.SetInputVideoColorCurveDepth(0, &depth), 0x80000008u);
    src.prcClass = 2;
    // The same call gave 0xE0830001 under class 4. With class 2 the answer changes, so the class
    // is checked before the missing views.
    EXPECT_EQ(face.SetInputVideo14WayThreshold(0, &threshold), 0x80000008u);
}
