// What the video-source logic reads of a processor's input EDIDs, its
// current screen group's EDID, splice, outputs and cutting lines, its video
// outputs, and of a controller's balance table and joint layout; and what the
// setters leave in the cache for those readers.
#include <gtest/gtest.h>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageLogicFixture.h"
#include "FeedstageVop.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;
using devlogictest::CRecordingZOP;

struct CGroupVOP : CRecordingVOP {
    std::vector<SVSetCuttingLineCoordinate> lines;
    uint32_t SetScreenGroupEDID(unsigned int id, SVSetGrounpEDID& r) override {
        return Group("edid", id, r.groupIndex, r.width);
    }
    uint32_t SetScreenGroupOutputSplice(unsigned int id, SVSetGroupOutputSplice& r) override {
        return Group("splice", id, r.groupIndex, r.spliceCount1);
    }
    uint32_t SetScreenGroupCanvasCalMode(unsigned int id, SVSetGroupCanvasMode& r) override {
        return Group("canvasmode", id, r.groupIndex, r.mode);
    }
    uint32_t SetScreenGroupCanvasCabinetsArrange(unsigned int id,
                                                 SVSetGroupCanvasCabinetArrange& r) override {
        return Group("cabinets", id, r.groupIndex, r.arrangeValue1);
    }
    uint32_t SetScreenGroupCuttingLineCoordinate(unsigned int id,
                                                 SVSetCuttingLineCoordinate& r) override {
        lines.push_back(r);
        return Step("cutline", id, r.count);
    }
};

struct CBalanceZOP : CRecordingZOP {
    std::vector<SZVideoBalanceSetting> sent;
    uint32_t result = 0;
    uint32_t SetVideoBalanceSetting(unsigned int*, int, SZVideoBalanceSetting& s) override {
        sent.push_back(s);
        return result;
    }
    // Frame rates and fade times sent, saves asked for.
    std::vector<uint32_t> rates, fades;
    int saves = 0;
    uint32_t SetInsideVsyncFreq(unsigned int*, int, SZInsideVsyncFreq& r) override {
        rates.push_back(r.frameRate);
        return result;
    }
    uint32_t SetFadingTime(unsigned int*, int, SZFadingTime& r) override {
        fades.push_back(r.time);
        return result;
    }
    uint32_t SaveSettings(unsigned int*, int, SZSaveSettingsParam& p) override {
        saves += p.flag1 && !p.flag2 ? 1 : 100;
        return 0;
    }
};

class FeedstageFormatsTest : public CFeedstageLogicFixture<CGroupVOP, CBalanceZOP> {
protected:
    // Two screen groups, group 1 current.
    SProcessorVInfo& Processor(int index) {
        SProcessorVInfo& v = src.V(index, 0x2001D);
        v.groups.resize(2);
        v.groups[0].groupIndex = 0;
        v.groups[1].groupIndex = 1;
        v.curGroupIndex = 1;
        return v;
    }
};

TEST_F(FeedstageFormatsTest, InputEdidByItsSlotAndSourceIndex) {
    SProcessorVInfo& v = Processor(0);
    SBoardInfo& b = v.boards[1];
    b.boardClass = 4;
    b.inputs.resize(2);
    for (int i = 0; i < 2; ++i) {
        b.inputs[size_t(i)].slotNum = 3;
        b.inputs[size_t(i)].sourceIndex = i;
    }
    SInputVideoEDIDInfo& e = b.inputs[1].edid;
    e.rate = 5994;
    e.width = 4096;
    e.height = 2160;
    e.timingMode = 2;
    e.edidData[255] = 0x5A;

    SInputVideoEDIDInfo out{};
    ASSERT_TRUE(face.GetInputVideoEDIDInfo(0, 3, 1, &out));
    EXPECT_EQ(out.rate, 5994);
    EXPECT_EQ(out.width, 4096);
    EXPECT_EQ(out.timingMode, 2u);
    EXPECT_EQ(out.edidData[255], 0x5A);
    out.rate = 7;
    EXPECT_FALSE(face.GetInputVideoEDIDInfo(0, 3, 2, &out));
    EXPECT_FALSE(face.GetInputVideoEDIDInfo(0, 3, 1, nullptr));
    EXPECT_EQ(out.rate, 7);  // untouched when nothing matched
    UseZ();
    EXPECT_FALSE(face.GetInputVideoEDIDInfo(0, 3, 1, &out));
}

// The readers answer from the current group; the setters change only the
// fields they carry there, and a refused one changes nothing.
TEST_F(FeedstageFormatsTest, CurrentGroupSpliceEdidAndCanvasSettings) {
    SProcessorVInfo& v = Processor(0);
    SScreenGroupVInfo& g = v.groups[1];
    g.canvasWidth = 3840;
    g.canvasHeight = 2160;
    g.spliceOutputCount = 4;
    g.spliceRows = 2;
    g.spliceColumns = 2;
    v.groups[0].spliceRows = 9;

    SGroupOutputSpliceInfo s;
    ASSERT_TRUE(face.GetOutputSpliceInfo(0, s));
    EXPECT_EQ(s.groupIndex, 1);
    EXPECT_EQ(s.spliceRows, 2);
    SVSetGroupOutputSplice splice = SpliceByCabinets(500, 250, 8, 6);
    ASSERT_TRUE(face.GetOutputSpliceInfo(0, s));
    ExpectSpliceByCabinets(s, 500, 250, 8, 6);
    EXPECT_EQ(s.canvasHeight, 2160);
    EXPECT_EQ(v.groups[0].spliceRows, 9);

    SVSetGrounpEDID edid;
    edid.groupIndex = 1;
    edid.rate = 5000;
    edid.width = 1920;
    edid.height = 1200;
    edid.colorDepth = 10;
    edid.edidType = 1;
    edid.hTotal = 2080;
    edid.pixelFrequency = 154000;
    EXPECT_EQ(face.SetScreenGroupEDID(0, edid), 0u);
    SGroupEDIDInfo e{};
    ASSERT_TRUE(face.GetGroupEDIDInfo(0, e));
    EXPECT_EQ(e.groupNumber, 1u);
    EXPECT_EQ(e.frameRate, 5000u);
    EXPECT_EQ(e.width, 1920);
    EXPECT_EQ(e.height, 1200);
    EXPECT_EQ(e.bitDepth, 10u);
    EXPECT_EQ(e.timingMode, 1u);
    EXPECT_EQ(e.hTotal, 2080);
    EXPECT_EQ(e.pixelFreq, 154000u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"splice", "canvasmode", "cabinets", "edid"}));
    EXPECT_EQ(vop.groups, (std::vector<int>{1, 1, 1, 1}));

    // Kinds the processor does not encode are kept as it reports them back.
    edid.colorDepth = 9;
    edid.standard = 2;
    edid.edidType = 3;
    EXPECT_EQ(face.SetScreenGroupEDID(0, edid), 0u);
    ASSERT_TRUE(face.GetGroupEDIDInfo(0, e));
    EXPECT_EQ(e.bitDepth, 8u);
    EXPECT_EQ(e.optionBit8, 0u);
    EXPECT_EQ(e.timingMode, 0u);
    EXPECT_EQ(e.hTotal, 0);  // no custom timing
    edid.standard = 1;
    EXPECT_EQ(face.SetScreenGroupEDID(0, edid), 0u);
    ASSERT_TRUE(face.GetGroupEDIDInfo(0, e));
    EXPECT_EQ(e.optionBit8, 1u);

    vop.failStep = "splice";
    splice.spliceCount1 = 7;
    EXPECT_EQ(face.SetScreenGroupOutputSplice(0, splice), 0xE0830999u);
    vop.failStep = "edid";
    edid.width = 640;
    EXPECT_EQ(face.SetScreenGroupEDID(0, edid), 0xE0830999u);
    ASSERT_TRUE(face.GetOutputSpliceInfo(0, s));
    EXPECT_EQ(s.spliceRows, 4);
    ASSERT_TRUE(face.GetGroupEDIDInfo(0, e));
    EXPECT_EQ(e.width, 1920);

    src.demo = true;  // only the cache changes
    vop.steps.clear();
    splice.spliceCount2 = 3;
    EXPECT_EQ(face.SetScreenGroupOutputSplice(0, splice), 0u);
    EXPECT_TRUE(vop.steps.empty());
    ASSERT_TRUE(face.GetOutputSpliceInfo(0, s));
    EXPECT_EQ(s.spliceColumns, 3);

    src.demo = false;
    UseZ();
    s.spliceRows = 11;
    e.width = 11;
    EXPECT_FALSE(face.GetOutputSpliceInfo(0, s));
    EXPECT_FALSE(face.GetGroupEDIDInfo(0, e));
    EXPECT_EQ(s.spliceRows, 11);
    EXPECT_EQ(e.width, 11);
}

TEST_F(FeedstageFormatsTest, OutputCoordinatesOfTheCurrentGroup) {
    SProcessorVInfo& v = Processor(0);
    SScreenGroupVInfo& g = v.groups[1];
    g.outputCount = 2;
    g.outputs[1].outputIndex = 1;
    g.outputs[1].boardType = 160;
    g.outputs[1].boardIndex = 2;
    g.outputs[1].sourceType = 161;
    g.outputs[1].slotNum = 7;
    g.outputs[1].sourceIndex = 3;
    g.outputs[1].x = 1920;
    g.outputs[1].width = 1920;
    g.outputs[1].height = 1080;
    g.outputs[2].width = 99;  // beyond the count

    std::vector<SGroupOutputCoordinateInfo> list(5);
    ASSERT_TRUE(face.GetOutputCoordinateInfo(0, list));
    ASSERT_EQ(list.size(), 2u);
    const SGroupOutputCoordinateInfo& o = list[1];
    EXPECT_EQ(o.groupIndex, 1);
    EXPECT_EQ(o.outputIndex, 1);
    EXPECT_EQ(o.boardType, 160);
    EXPECT_EQ(o.boardIndex, 2);
    EXPECT_EQ(o.sourceType, 161);
    EXPECT_EQ(o.slotNum, 7);
    EXPECT_EQ(o.sourceIndex, 3);
    EXPECT_EQ(o.x, 1920);
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);
    g.outputCount = 0;
    ASSERT_TRUE(face.GetOutputCoordinateInfo(0, list));
    EXPECT_TRUE(list.empty());
    list.resize(3);
    UseZ();
    EXPECT_FALSE(face.GetOutputCoordinateInfo(0, list));
    EXPECT_TRUE(list.empty());
}

// Input boards and boards not detected are skipped; an output board that
// reports twelve outputs gives ten marks.
TEST_F(FeedstageFormatsTest, VideoOutputsOfValidOutputBoards) {
    SProcessorVInfo& v = Processor(0);
    SBoardInfo& in = v.boards[0];
    in.present = 1;
    in.boardClass = 4;
    in.outputVideos.resize(1);
    SBoardInfo& absent = v.boards[1];
    absent.boardClass = 5;
    absent.outputVideos.resize(1);
    SBoardInfo& out = v.boards[5];
    out.present = 1;
    out.boardClass = 5;
    out.boardSeq = 1;
    out.outputVideos.resize(12);
    for (int i = 0; i < 12; ++i) {
        SVOutputVideoEntry& e = out.outputVideos[size_t(i)];
        e.slotNum = 9;
        e.sourceType = 161;
        e.sourceIndex = i;
        e.flag = i == 2 ? 1 : 0;
    }

    std::vector<SHwVideoOutPortMark> list(3);
    ASSERT_TRUE(face.GetProcessorOutVideoList(0, list));
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[9].sourceIndex, 9);
    EXPECT_EQ(list[2].slotNum, 9);
    EXPECT_EQ(list[2].sourceType, 161);
    EXPECT_EQ(list[2].boardSeq, 1);
    EXPECT_TRUE(list[2].flag);
    EXPECT_FALSE(list[3].flag);
    UseZ();
    EXPECT_FALSE(face.GetProcessorOutVideoList(0, list));
    EXPECT_TRUE(list.empty());
}

// One direction's positions go to the current group; positions beyond the
// count keep their value; the record sent names group 0.
TEST_F(FeedstageFormatsTest, ProcessorCuttingLinesOfOneDirection) {
    SProcessorVInfo& v = Processor(0);
    SScreenGroupVInfo& g = v.groups[1];
    g.cutLineEnable = 1;
    g.cutCount0 = 1;
    g.cutPos0[0] = 1920;
    g.cutPos1[3] = 0x77;
    SHwSetSpiltLine line;
    line.count = 3;
    line.bVert = 1;
    line.pos[0] = 10;
    line.pos[1] = 20;
    line.pos[2] = 30;
    EXPECT_EQ(face.SetSpiltLineData(0, &line), 0u);
    ASSERT_EQ(vop.lines.size(), 1u);
    EXPECT_EQ(vop.lines[0].groupIndex, 1);  // the current group, whose cache changes
    EXPECT_EQ(vop.lines[0].count, 3);
    EXPECT_EQ(vop.lines[0].direction, 1);
    EXPECT_EQ(g.cutCount1, 3);
    EXPECT_EQ(g.cutPos1[2], 30);
    EXPECT_EQ(g.cutPos1[3], 0x77);
    EXPECT_EQ(v.groups[0].cutCount1, 0);

    SHwSenderSpiltLineData data;
    ASSERT_TRUE(face.GetSplitLineInfo(0, data));
    EXPECT_TRUE(data.bShow);
    EXPECT_EQ(data.horiCount, 1);
    EXPECT_EQ(data.horiPos[0], 1920);
    EXPECT_EQ(data.vertCount, 3);
    EXPECT_EQ(data.vertPos[0], 10);
    EXPECT_EQ(data.vertPos[3], 0x77);

    vop.failStep = "cutline";
    line.count = 1;
    EXPECT_EQ(face.SetSpiltLineData(0, &line), 0xE0830999u);
    EXPECT_EQ(g.cutCount1, 3);
    vop.failStep.clear();
    EXPECT_EQ(face.SetSpiltLineData(2, &line), 0xE0830000u);  // sent, no record
    src.splitLine = false;
    EXPECT_FALSE(face.GetSplitLineInfo(0, data));
}

// A controller's balance table is kept by input number: the last entry of
// a number counts, a number no entry holds leaves the answer alone, and a
// setting changes every entry of its number, in demo mode too.
TEST_F(FeedstageFormatsTest, ControllerBalanceTableByInputNumber) {
    UseZ();
    SNewSenderCardInfo& z = src.Z(0, 27);
    const uint8_t rows[3][4] = {{0x20, 1, 2, 3}, {0x21, 4, 5, 6}, {0x20, 7, 8, 200}};
    for (int k = 0; k < 3; ++k) std::copy(rows[k], rows[k] + 4, z.inputBalance[k]);
    SInputVideoBalancedParam p;
    ASSERT_TRUE(face.GetInputVideoBalancedParam(0, -2, 0x20, &p));
    EXPECT_EQ(p.balanceValue, 7);
    EXPECT_EQ(p.balanceParam2, 8);
    EXPECT_EQ(p.balanceParam3, 200);
    p.balanceValue = -5;
    EXPECT_FALSE(face.GetInputVideoBalancedParam(0, -2, 0x33, &p));
    EXPECT_EQ(p.balanceValue, -5);
    EXPECT_FALSE(face.GetInputVideoBalancedParam(1, -2, 0x20, &p));  // no record
    EXPECT_FALSE(face.GetInputVideoBalancedParam(0, -2, 0x20, nullptr));

    SZVideoBalanceSetting s;
    const uint8_t set[4] = {0x20, 9, 10, 11};
    std::copy(set, set + 4, s.data);
    EXPECT_EQ(face.SetInputVideoBalancedSetting(0, s), 0u);
    ASSERT_EQ(zop.sent.size(), 1u);
    EXPECT_EQ(z.inputBalance[0][1], 9);
    EXPECT_EQ(z.inputBalance[2][3], 11);
    EXPECT_EQ(z.inputBalance[1][1], 4);

    zop.result = 0xE0830999u;
    s.data[1] = 50;
    EXPECT_EQ(face.SetInputVideoBalancedSetting(0, s), 0xE0830999u);
    EXPECT_EQ(z.inputBalance[0][1], 9);
    src.demo = true;
    EXPECT_EQ(face.SetInputVideoBalancedSetting(0, s), 0u);
    EXPECT_EQ(zop.sent.size(), 2u);
    EXPECT_EQ(z.inputBalance[0][1], 50);
}

// A controller's internal frame rate and fade time are kept from what was
// set: the same rate again without a save sends nothing.
TEST_F(FeedstageFormatsTest, ControllerFrameRateAndFadeTimeKeptFromTheLastSetting) {
    UseZ();
    SNewSenderCardInfo& z = src.Z(0, 27);
    EXPECT_EQ(face.SetInternalVsyncFreq(59940, false, 0), 0u);
    EXPECT_EQ(zop.rates, (std::vector<uint32_t>{59940}));
    EXPECT_EQ(z.insideVsyncFreq, 59940u);
    EXPECT_EQ(face.SetInternalVsyncFreq(59940, false, 0), 0u);
    EXPECT_EQ(zop.rates.size(), 1u);
    EXPECT_EQ(zop.saves, 0);
    EXPECT_EQ(face.SetInternalVsyncFreq(59940, true, 0), 0u);  // a save always goes out
    EXPECT_EQ(zop.rates.size(), 2u);
    EXPECT_EQ(zop.saves, 1);
    EXPECT_EQ(face.SetInternalVsyncFreq(60000, false, 1), 0u);  // no record: nothing to do
    EXPECT_EQ(zop.rates.size(), 2u);
    zop.result = 0xE0830999u;
    EXPECT_EQ(face.SetInternalVsyncFreq(50000, false, 0), 0xE0830999u);
    EXPECT_EQ(z.insideVsyncFreq, 59940u);
    zop.result = 0;
    EXPECT_EQ(face.SetInternalVsyncFreq(50000, false, 255), 0x80000008u);
    src.demo = true;
    EXPECT_EQ(face.SetInternalVsyncFreq(50000, false, 0), 0u);
    EXPECT_EQ(zop.rates.size(), 3u);  // the refused one, none in demo mode
    EXPECT_EQ(z.insideVsyncFreq, 50000u);
    src.demo = false;

    EXPECT_EQ(face.GetSenderFadingTime(0), 0);
    EXPECT_EQ(face.SetFadingTime(0, 700, false), 0u);
    EXPECT_EQ(zop.fades, (std::vector<uint32_t>{700}));
    EXPECT_EQ(face.GetSenderFadingTime(0), 700);
    zop.result = 0xE0830999u;
    EXPECT_EQ(face.SetFadingTime(0, 900, false), 0xE0830999u);
    EXPECT_EQ(face.GetSenderFadingTime(0), 700);

    src.prcClass = 4;
    manager.Cur()->prc.prcClass = 4;
    EXPECT_EQ(face.SetInternalVsyncFreq(50000, false, 0), 0xE0830003u);
}

// The first block of a joined input is taken (a block of code 82 is not one);
// its parts halve the input's picture, whose size comes from the input's cut.
TEST_F(FeedstageFormatsTest, JointOffsetOfTheFirstJoinedInput) {
    UseZ();
    SNewSenderCardInfo& z = src.Z(0, 27);
    z.jointGroups[0].jointIndex = 82;
    SZJointGroup& j = z.jointGroups[1];
    j.jointIndex = 96;
    j.jointX = 7680;
    j.itemCount = 2;
    j.items[0].item0 = 1;
    j.items[0].item1 = 1;
    j.items[1].item0 = 2;
    j.items[1].item1 = 0;
    // No EDID of the input: its cut reports the 3840 x 2160 default picture.

    SHwSenderJointOffset o;
    ASSERT_TRUE(face.GetSenderJointOffsetData(0, o));
    EXPECT_EQ(o.inputCode, 96);
    EXPECT_EQ(o.totalWidth, 7680);
    EXPECT_EQ(o.pictureWidth, 3840);
    EXPECT_EQ(o.pictureHeight, 2160);
    ASSERT_EQ(o.partCount, 2);
    EXPECT_EQ(o.parts[0].number, 1);
    EXPECT_EQ(o.parts[0].enabled, 1);
    EXPECT_EQ(o.parts[1].number, 2);
    EXPECT_EQ(o.parts[1].enabled, 0);
    EXPECT_EQ(o.parts[1].x, 1920);
    EXPECT_EQ(o.parts[1].x2, 1920);
    EXPECT_EQ(o.parts[1].y, 0);
    EXPECT_EQ(o.parts[1].width, 1920);
    EXPECT_EQ(o.parts[1].height, 1080);
    EXPECT_EQ(o.parts[2].width, 0);  // beyond the count

    // Reading a joined input's cut lays out the first block again, for the
    // input read.
    EXPECT_EQ(z.jointGroups[0].jointIndex, 96);

    z.jointGroups[0].jointIndex = 82;
    j.jointIndex = 83;
    SHwSenderJointOffset untouched;
    untouched.totalWidth = 5;
    EXPECT_FALSE(face.GetSenderJointOffsetData(0, untouched));
    EXPECT_EQ(untouched.totalWidth, 5);
    src.prcClass = 4;
    EXPECT_FALSE(face.GetSenderJointOffsetData(0, untouched));
}

}  // namespace
