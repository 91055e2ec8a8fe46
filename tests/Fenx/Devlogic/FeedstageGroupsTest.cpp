// Screen groups, output ports, batches of output settings, split lines and
// the joint offset, against fakes of the cached records and recording views.
#include <gtest/gtest.h>

#include <QSize>
#include <string>
#include <vector>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageLogicFixture.h"
#include "FeedstageVop.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;
using devlogictest::CRecordingZOP;

struct CLineZOP : CRecordingZOP {
    int lines = 0;
    std::vector<SZVideoJointOffset> joints;
    uint32_t SetSplitLinePosition(unsigned int*, int, SZSplitLinePosition&) override {
        ++lines;
        return 0;
    }
    uint32_t SetVideoJointOffset(unsigned int*, int, SZVideoJointOffset& r) override {
        joints.push_back(r);
        return 0;
    }
};

class FeedstageGroupsTest : public CFeedstageLogicFixture<CRecordingVOP, CLineZOP> {
protected:
    // Vertical lines at 10, 20 and 30.
    static SHwSetSpiltLine ThreeVerticalLines() {
        SHwSetSpiltLine line;
        line.count = 3;
        line.bVert = 1;
        line.pos[0] = 10;
        line.pos[1] = 20;
        line.pos[2] = 30;
        return line;
    }
    // What ThreeVerticalLines reads back over a fourth position of 0x77.
    static void ExpectThreeVerticalLines(const SHwSenderSpiltLineData& data) {
        EXPECT_EQ(data.vertCount, 3);
        EXPECT_EQ(data.horiCount, 0);
        EXPECT_EQ(data.vertPos[0], 10);
        EXPECT_EQ(data.vertPos[2], 30);
        EXPECT_EQ(data.vertPos[3], 0x77);
    }
    // Eight Ethernet ports on an output board in slot 2, all on.
    SProcessorVInfo& Processor(int index) {
        SProcessorVInfo& v = src.V(index, 0x2001D);
        v.portCount = 8;
        v.boardCount = 3;
        SBoardInfo& b = v.boards[2];
        b.present = 1;
        b.boardClass = 5;
        for (int j = 0; j < 8; ++j) {
            SVOutputPortEntry p;
            p.portNum = j;
            b.ports.push_back(p);
        }
        v.groups.resize(2);
        v.groups[1].groupIndex = 1;
        v.curGroupIndex = 1;
        return v;
    }
    static std::vector<int> Disabled(const SProcessorVInfo& v) {
        std::vector<int> out;
        for (const SVOutputPortEntry& p : v.boards[2].ports) out.push_back(p.disabled);
        return out;
    }
};

// A bitmap of four ports switches those four; ports beyond its count keep
// their state instead of being read from bits the bitmap does not hold.
TEST_F(FeedstageGroupsTest, PortSwitchesReadOnlyTheBitmapsPorts) {
    SProcessorVInfo& v = Processor(0);
    v.boards[2].ports[6].disabled = 1;
    SEnablePortOutput ports;
    ports.portCount = 4;
    ports.portBits = {0x05};
    int indexes[] = {0};
    EXPECT_EQ(face.SetEnablePortOutput(indexes, 1, &ports), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"ports"}));
    ASSERT_EQ(src.saves.size(), 1u);
    EXPECT_EQ(Disabled(v), (std::vector<int>{0, 1, 0, 1, 0, 0, 1, 0}));
}

// The first processor's refusal is reported although the second accepted;
// the second's record shows the ports it switched off (it kept them on).
TEST_F(FeedstageGroupsTest, PortSwitchesReportTheFirstRefusal) {
    src.senders = 2;
    SProcessorVInfo& a = Processor(0);
    SProcessorVInfo& b = Processor(1);
    vop.failStep = "ports";
    vop.failId = 100;
    SEnablePortOutput ports;
    ports.portCount = 8;
    ports.portBits = {0x00};
    EXPECT_EQ(face.SetEnablePortOutput(nullptr, -1, &ports), 0xE0830999u);
    EXPECT_EQ(vop.ids, (std::vector<unsigned>{100, 101}));
    EXPECT_EQ(src.saves.size(), 1u);  // saved after the accepted switch only
    EXPECT_EQ(Disabled(a), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));  // refused: kept
    EXPECT_EQ(Disabled(b), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));  // took all off

    src.offline = {0, 1};
    vop.steps.clear();
    EXPECT_EQ(face.SetEnablePortOutput(nullptr, -1, &ports), 0u);
    EXPECT_TRUE(vop.steps.empty());
}

TEST_F(FeedstageGroupsTest, BatchEndGoesToTheFirstProcessor) {
    src.demo = true;
    int indexes[] = {1, 2};
    EXPECT_EQ(face.SetOutputFinish(indexes, 2, true), 0u);
    EXPECT_EQ(manager.locks, 0);  // the demo fetches no view
    src.demo = false;
    EXPECT_EQ(face.SetOutputFinish(indexes, 2, true), 0u);
    EXPECT_EQ(vop.ids, (std::vector<unsigned>{101}));
    ASSERT_EQ(src.saves.size(), 1u);
    EXPECT_EQ(src.saves[0], (std::vector<unsigned>{101, 102}));

    // Without a current set the views cannot be fetched: nothing goes out.
    manager.current = -1;
    vop.ids.clear();
    EXPECT_EQ(face.SetOutputFinish(indexes, 2, true), 0x80000008u);
    EXPECT_TRUE(vop.ids.empty());
    EXPECT_EQ(src.saves.size(), 1u);
}

TEST_F(FeedstageGroupsTest, OutputRectangleOfTheCurrentGroup) {
    SProcessorVInfo& v = Processor(0);
    SVSetGroupOutputCoordinate r;
    r.groupIndex = 1;
    r.outputIndex = 3;
    r.rect = {10, 20, 1920, 1080};
    EXPECT_EQ(face.SetScreenGroupOutputCoordinate(0, r), 0u);
    EXPECT_EQ(v.groups[1].outputs[3].width, 1920u);
    EXPECT_EQ(v.groups[1].outputs[3].y, 20u);
    EXPECT_EQ(v.groups[0].outputs[3].width, 0u);
    EXPECT_EQ(face.GetCurScreenGroupIndex(0), 1);
    r.outputIndex = 128;  // beyond the record: sent, nothing cached
    EXPECT_EQ(face.SetScreenGroupOutputCoordinate(0, r), 0u);
    vop.failStep = "outputrect";
    r.outputIndex = 3;
    r.rect.width = 5;
    EXPECT_EQ(face.SetScreenGroupOutputCoordinate(0, r), 0xE0830999u);
    EXPECT_EQ(v.groups[1].outputs[3].width, 1920u);
}

// The output split lines set on group 1 (the current one) are what the
// logic answers for it; each direction replaces its own list whole.
TEST_F(FeedstageGroupsTest, OutputSplitLinesOfTheCurrentGroup) {
    SProcessorVInfo& v = Processor(0);
    SVGroupVideoOutSpiltLineInfo lines;
    EXPECT_TRUE(face.GetVideoOutSpiltLineInfo(0, lines));
    EXPECT_EQ(lines.lineCount0, 0);
    const auto set = [&](int direction, std::vector<uint16_t> positions, int count = -1) {
        SVSetVideoOutSpiltLinePos r;
        r.groupIndex = 1;
        r.direction = direction;
        r.count = count < 0 ? int(positions.size()) : count;
        for (size_t k = 0; k < positions.size(); ++k) {
            r.positions[2 * k] = uint8_t(positions[k] & 0xFF);
            r.positions[2 * k + 1] = uint8_t(positions[k] >> 8);
        }
        return face.SetScreenGroupVideoOutSpiltLinePos(0, r);
    };
    ASSERT_EQ(set(0, {1920, 3840, 5760}), 0u);
    ASSERT_EQ(set(1, {1080}), 0u);
    ASSERT_EQ(set(0, {700}), 0u);  // the second and third row lines go
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"outlines", "outlines", "outlines"}));
    ASSERT_TRUE(face.GetVideoOutSpiltLineInfo(0, lines));
    EXPECT_EQ(lines.lineCount0, 1);
    EXPECT_EQ(lines.linePos0[0], 700);
    EXPECT_EQ(lines.linePos0[1], 0);
    EXPECT_EQ(lines.linePos0[2], 0);
    EXPECT_EQ(lines.lineCount1, 1);
    EXPECT_EQ(lines.linePos1[0], 1080);
    EXPECT_EQ(v.groups[0].splitLineInfo.lineCount0, 0) << "group 0 is not the current one";
    // A count beyond the 32 positions keeps the count and copies 32.
    std::vector<uint16_t> many(32, 9);
    ASSERT_EQ(set(1, many, 40), 0u);
    ASSERT_TRUE(face.GetVideoOutSpiltLineInfo(0, lines));
    EXPECT_EQ(lines.lineCount1, 40);
    EXPECT_EQ(lines.linePos1[31], 9);
    // Refused: the cache keeps what the processor has.
    vop.failStep = "outlines";
    EXPECT_EQ(set(1, {5}), 0xE0830999u);
    ASSERT_TRUE(face.GetVideoOutSpiltLineInfo(0, lines));
    EXPECT_EQ(lines.lineCount1, 40);
    // Without a record the caller's record stays as it was.
    src.vById.clear();
    lines.lineCount0 = 77;
    EXPECT_FALSE(face.GetVideoOutSpiltLineInfo(0, lines));
    EXPECT_EQ(lines.lineCount0, 77);
}

// The original canvas is kept for the current group and answered for any
// cached processor record; without one the size is (-1, -1).
TEST_F(FeedstageGroupsTest, OriginalCanvasOfTheCurrentGroup) {
    SProcessorVInfo& v = Processor(0);
    EXPECT_EQ(face.GetSenderOriginalCanvasSize(0), QSize(0, 0));
    ASSERT_EQ(face.SetOutPutOriginalSize(0, 7680, 2160, false), 0u);
    EXPECT_EQ(vop.groups, std::vector<int>{1});
    EXPECT_EQ(face.GetSenderOriginalCanvasSize(0), QSize(7680, 2160));
    EXPECT_EQ(v.groups[0].originalCanvasWidth, 0);
    EXPECT_EQ(v.groups[1].canvasWidth, 0) << "the canvas itself is not touched";
    vop.failStep = "oricanvas";
    EXPECT_EQ(face.SetOutPutOriginalSize(0, 1, 1, false), 0xE0830999u);
    EXPECT_EQ(face.GetSenderOriginalCanvasSize(0), QSize(7680, 2160));
    UseZ();  // a record answers whatever the class
    EXPECT_EQ(face.GetSenderOriginalCanvasSize(0), QSize(7680, 2160));
    EXPECT_EQ(face.GetSenderOriginalCanvasSize(1), QSize(-1, -1));
}

TEST_F(FeedstageGroupsTest, SplitLinesOfOneDirection) {
    UseZ();
    SNewSenderCardInfo& z = src.Z(0, 27);
    z.splitLineData1[6] = 0x77;  // the fourth position, which stays
    SHwSetSpiltLine line = ThreeVerticalLines();
    EXPECT_EQ(face.SetSpiltLineData(0, &line), 0u);
    EXPECT_EQ(zop.lines, 1);
    SHwSenderSpiltLineData data;
    ASSERT_TRUE(face.GetSplitLineInfo(0, data));
    ExpectThreeVerticalLines(data);
    src.splitLine = false;
    EXPECT_FALSE(face.GetSplitLineInfo(0, data));
    EXPECT_EQ(face.SetSpiltLineData(1, &line), 0xE0830000u);  // no record after the send
}

TEST_F(FeedstageGroupsTest, JointOffsetIsTwoByTwoParts) {
    UseZ();
    SNewSenderCardInfo& z = src.Z(0, 27);
    EXPECT_EQ(logic.SetjointOffset(0, QSize(1920, 1080)), 0u);
    ASSERT_EQ(zop.joints.size(), 1u);
    const SZJointGroup& j = z.jointGroups[0];
    EXPECT_EQ(j.jointIndex, 80);
    EXPECT_EQ(j.jointX, 3840);
    EXPECT_EQ(j.jointY, 2160);
    EXPECT_EQ(j.itemCount, 4);
    const int at[4][2] = {{0, 0}, {1920, 0}, {0, 1080}, {1920, 1080}};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(j.items[t].item0, t + 1);
        EXPECT_EQ(j.items[t].item1, 1);
        EXPECT_EQ(j.items[t].words[2], at[t][0]) << t;
        EXPECT_EQ(j.items[t].words[3], at[t][1]) << t;
        EXPECT_EQ(j.items[t].words[4], 1920);
        EXPECT_EQ(j.items[t].words[5], 1080);
    }
    src.prcClass = 4;
    manager.Cur()->prc.prcClass = 4;
    EXPECT_EQ(logic.SetjointOffset(0, QSize(1920, 1080)), 0u);
    EXPECT_EQ(zop.joints.size(), 1u);
}

// What goes on the wire is the two-by-two layout itself, each part with its
// number, on, a source corner of (0, 0), its place and the quarter's size;
// a sender without a record after the send is told as not detected again.
TEST_F(FeedstageGroupsTest, JointOffsetRecordSentAndAMissingRecord) {
    UseZ();
    src.Z(0, 27);
    EXPECT_EQ(logic.SetjointOffset(0, QSize(1280, 720)), 0u);
    ASSERT_EQ(zop.joints.size(), 1u);
    const SZVideoJointOffset& r = zop.joints[0];
    EXPECT_EQ(r.jointIndex, 80);
    EXPECT_EQ(r.jointX, 2560);
    EXPECT_EQ(r.jointY, 1440);
    EXPECT_EQ(r.itemCount, 4);
    const int at[4][2] = {{0, 0}, {1280, 0}, {0, 720}, {1280, 720}};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(r.items[t].lead[0], t + 1) << t;
        EXPECT_EQ(r.items[t].lead[1], 1) << t;
        EXPECT_EQ(r.items[t].values[0], 0) << t;
        EXPECT_EQ(r.items[t].values[1], 0) << t;
        EXPECT_EQ(r.items[t].values[2], at[t][0]) << t;
        EXPECT_EQ(r.items[t].values[3], at[t][1]) << t;
        EXPECT_EQ(r.items[t].values[4], 1280) << t;
        EXPECT_EQ(r.items[t].values[5], 720) << t;
    }
    // Sender 1 has no cached record: sent all the same, then 0xE0831222.
    EXPECT_EQ(logic.SetjointOffset(1, QSize(1280, 720)), 0xE0831222u);
    EXPECT_EQ(zop.joints.size(), 2u);
}

// The video outputs of the detected fibre boards, at most ten per board.
TEST_F(FeedstageGroupsTest, VideoOutputsOfDetectedFibreBoards) {
    SProcessorVInfo& v = Processor(0);
    v.boards[2].boardSeq = 3;
    for (int k = 0; k < 12; ++k) {
        SVOutputVideoEntry o;
        o.slotNum = 2;
        o.sourceType = 161;
        o.sourceIndex = k;
        o.flag = k == 1;
        v.boards[2].outputVideos.push_back(o);
    }
    v.boards[3].boardClass = 5;  // not detected
    v.boards[3].outputVideos.resize(1);
    v.boards[4].present = 1;  // an input board
    v.boards[4].boardClass = 4;
    v.boards[4].outputVideos.resize(1);
    std::vector<SHwVideoOutPortMark> list(1);
    ASSERT_TRUE(face.GetProcessorOutVideoList(0, list));
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[9].sourceIndex, 9);
    EXPECT_EQ(list[1].slotNum, 2);
    EXPECT_EQ(list[1].sourceType, 161);
    EXPECT_EQ(list[1].boardSeq, 3);
    EXPECT_TRUE(list[1].flag);
    EXPECT_FALSE(list[0].flag);
    src.prcClass = 2;
    EXPECT_FALSE(face.GetProcessorOutVideoList(0, list));
    EXPECT_TRUE(list.empty());
}

// Each screen-group setter writes its own fields of the current group.
TEST_F(FeedstageGroupsTest, SettersChangeTheirFieldsOfTheCurrentGroup) {
    SProcessorVInfo& v = Processor(0);
    src.demo = true;
    v.groups[1].canvasWidth = 3840;
    v.groups[1].outputCount = 4;
    SpliceByCabinets(128, 64, 10, 5);
    SGroupOutputSpliceInfo info;
    ASSERT_TRUE(face.GetOutputSpliceInfo(0, info));
    ExpectSpliceByCabinets(info, 128, 64, 10, 5);
    EXPECT_EQ(v.groups[0].spliceRows, 0);

    SVSetGroupOutputCoordinate c;
    c.groupIndex = 1;
    c.outputIndex = 3;
    c.rect.x = 10;
    c.rect.y = 20;
    c.rect.width = 640;
    c.rect.height = 480;
    SVSetSignalForGroupOutput o;
    o.groupIndex = 1;
    o.outputIndex = 3;
    o.slotNum = 2;
    o.unread[0] = 5;    // board type
    o.unread[1] = 1;    // board index
    o.unread[2] = 161;  // source type
    o.videoIndex = 4;
    EXPECT_EQ(face.SetScreenGroupOutputCoordinate(0, c), 0u);
    EXPECT_EQ(face.SetScreenGroupOutputSignal(0, o), 0u);
    std::vector<SGroupOutputCoordinateInfo> list;
    ASSERT_TRUE(face.GetOutputCoordinateInfo(0, list));
    ASSERT_EQ(list.size(), 4u);
    const SGroupOutputCoordinateInfo& e = list[3];
    EXPECT_EQ(e.outputIndex, 3);
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.y, 20);
    EXPECT_EQ(e.width, 640);
    EXPECT_EQ(e.height, 480);
    EXPECT_EQ(e.slotNum, 2);
    EXPECT_EQ(e.boardType, 5);
    EXPECT_EQ(e.boardIndex, 1);
    EXPECT_EQ(e.sourceType, 161);
    EXPECT_EQ(e.sourceIndex, 4);
}

// On a processor the lines of one direction go to the current group; the
// positions beyond the count stay.
TEST_F(FeedstageGroupsTest, ProcessorSplitLinesOfOneDirection) {
    SProcessorVInfo& v = Processor(0);
    src.demo = true;
    v.groups[1].cutPos1[3] = 0x77;
    SHwSetSpiltLine line = ThreeVerticalLines();
    EXPECT_EQ(face.SetSpiltLineData(0, &line), 0u);
    SHwSenderSpiltLineData data;
    ASSERT_TRUE(face.GetSplitLineInfo(0, data));
    ExpectThreeVerticalLines(data);
    EXPECT_EQ(v.groups[0].cutCount1, 0);
}

}  // namespace
