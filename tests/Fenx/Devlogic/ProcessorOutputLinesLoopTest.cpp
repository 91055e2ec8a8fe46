// A video processor's output split lines and original canvas through the
// sender logic, the video-source logic and the engine, against a processor
// simulated on loopback whose replies are laid out by hand.
#include <QSize>
#include <chrono>
#include <string>
#include <vector>

#include "DevlogicFixture.h"
#include "FeedstageDefine.h"
#include "FeedstageLogic.h"
#include "LoopbackVProcessor.h"
#include "ResultCode.h"
#include "SenderLogic.h"
#include "TestEnv.h"

using namespace devlogictest;
using fenxtest::CVideoProcSimulator;
using fenxtest::Hex;

namespace {

std::string Le16(uint16_t v) {
    return std::string{char(v & 0xFF), char(v >> 8)};
}

// A kind-77 record: group, shown, the row and column counts, four bytes
// not read, 32 row positions, 32 column positions.
std::string LinesRecord(uint8_t group, const std::vector<uint16_t>& rows,
                        const std::vector<uint16_t>& columns) {
    std::string r = {char(group), 1, char(rows.size()), char(columns.size()), 0, 0, 0, 0};
    std::string list0(64, '\0'), list1(64, '\0');
    for (size_t k = 0; k < rows.size(); ++k) list0.replace(2 * k, 2, Le16(rows[k]));
    for (size_t k = 0; k < columns.size(); ++k) list1.replace(2 * k, 2, Le16(columns[k]));
    return r + list0 + list1;
}

// The block of one record of 136 bytes (0x88), count 1 at byte 12.
std::string LinesBlock(const std::string& record) {
    return CVideoProcSimulator::Block(0x4D, record, Hex("88 00 00 00 01"));
}

class ProcessorOutputLinesLoop : public CDevlogicFixture {
public:
    // A Yallorin (0x20017) with video outputs and groups 0 and 1, group 1
    // current; each group's query (request byte 22) has its own answer.
    void Connect() {
        processor.reset(new CLoopbackVProcessor("127.0.63.11"));
        std::string why;
        ASSERT_TRUE(processor->Started(&why)) << why;
        processor->SetGroups({0, 1}, 1, 0x17);
        processor->Sim().SetRecord(0x4D, LinesBlock(LinesRecord(0, {540}, {})), -1,
                                   Hex("01 00 00 00 00"));
        processor->Sim().SetRecord(0x4D, LinesBlock(LinesRecord(1, {1080, 2160}, {3840})), -1,
                                   Hex("01 00 00 00 01"));
        CFakeDeviceSet& s = Set(enProcessorV, 1);
        s.prc.v.real = processor->Info();
        s.op.prc.vopOverride = processor->VOP();
        AddProjectSenders(1, 4);
    }
    // The groups named by the kind-77 queries received so far.
    std::vector<int> LineQueries() {
        std::vector<int> groups;
        for (const std::string& f : processor->Sim().Frames()) {
            uint8_t kind = 0;
            if (!CVideoProcSimulator::DetectOf(f, &kind, nullptr) || kind != 0x4D) continue;
            const size_t block = (uint8_t(f[9]) & 1) ? 48 : 16;
            if (f.size() > block + 22) groups.push_back(uint8_t(f[block + 22]));
        }
        return groups;
    }
    std::unique_ptr<CLoopbackVProcessor> processor;
};

}  // namespace

TEST_F(ProcessorOutputLinesLoop, DetectionAsksEveryGroupForItsLinesAndTheCurrentOneAnswers) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    g_pSenderLogic->DetectAllSender(nullptr, true);
    EXPECT_EQ(LineQueries(), (std::vector<int>{0, 1}));
    SVGroupVideoOutSpiltLineInfo lines;
    ASSERT_TRUE(g_pFeedstageLogic->GetVideoOutSpiltLineInfo(0, lines));
    EXPECT_EQ(lines.reserved[0], 1) << "the group";
    EXPECT_EQ(lines.reserved[1], 1) << "shown";
    EXPECT_EQ(lines.lineCount0, 2);
    EXPECT_EQ(lines.linePos0[0], 1080);
    EXPECT_EQ(lines.linePos0[1], 2160);
    EXPECT_EQ(lines.lineCount1, 1);
    EXPECT_EQ(lines.linePos1[0], 3840);
    EXPECT_EQ(Store().GetProcessorVinfoById(0)->groups[0].splitLineInfo.lineCount0, 1);
}

// Lines and an original canvas set on group 1 are what the logic answers;
// the next detection brings the processor's lines back and keeps the
// canvas, which no reply carries, and the project update takes it.
TEST_F(ProcessorOutputLinesLoop, WhatIsSetOnTheCurrentGroupIsAnswered) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    g_pSenderLogic->DetectAllSender(nullptr, true);
    const size_t before = processor->Sim().Frames().size();
    SVSetVideoOutSpiltLinePos r;
    r.groupIndex = g_pFeedstageLogic->GetCurScreenGroupIndex(0);
    ASSERT_EQ(r.groupIndex, 1);
    r.direction = 1;
    r.count = 2;
    const std::string positions = Le16(1280) + Le16(2560);
    std::copy(positions.begin(), positions.end(), r.positions);
    ASSERT_EQ(g_pFeedstageLogic->SetScreenGroupVideoOutSpiltLinePos(0, r), RC_OK);
    ASSERT_EQ(g_pFeedstageLogic->SetOutPutOriginalSize(0, 7680, 2160, false), RC_OK);
    ASSERT_TRUE(processor->Sim().WaitFrames(before + 2, std::chrono::milliseconds(2000)));
    SVGroupVideoOutSpiltLineInfo lines;
    ASSERT_TRUE(g_pFeedstageLogic->GetVideoOutSpiltLineInfo(0, lines));
    EXPECT_EQ(lines.lineCount0, 2) << "the rows stay";
    EXPECT_EQ(lines.lineCount1, 2);
    EXPECT_EQ(lines.linePos1[0], 1280);
    EXPECT_EQ(lines.linePos1[1], 2560);
    EXPECT_EQ(g_pFeedstageLogic->GetSenderOriginalCanvasSize(0), QSize(7680, 2160));

    g_pSenderLogic->DetectAllSender(nullptr, true);
    ASSERT_TRUE(g_pFeedstageLogic->GetVideoOutSpiltLineInfo(0, lines));
    EXPECT_EQ(lines.lineCount1, 1) << "the processor's lines";
    EXPECT_EQ(g_pFeedstageLogic->GetSenderOriginalCanvasSize(0), QSize(7680, 2160));
    const CSender& project = *GetProjectData()->GetSender(0);
    EXPECT_EQ(project.GetOriginalCanvaWidth(), 7680);
    EXPECT_EQ(project.GetOriginalCanvaHeight(), 2160);
}

// A processor with four groups that leaves the split-line query unanswered
// is asked once: each unanswered query waits the whole reply time. Neither
// a second full detection nor a group refresh asks it again.
TEST_F(ProcessorOutputLinesLoop, AProcessorThatLeavesTheLinesUnansweredIsAskedOnce) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    processor.reset(new CLoopbackVProcessor("127.0.63.12"));
    std::string why;
    ASSERT_TRUE(processor->Started(&why)) << why;
    processor->SetGroups({0, 1, 2, 3}, 0, 0x17);
    CFakeDeviceSet& s = Set(enProcessorV, 1);
    s.prc.v.real = processor->Info();
    s.op.prc.vopOverride = processor->VOP();
    AddProjectSenders(1, 4);

    g_pSenderLogic->DetectAllSender(nullptr, true);
    EXPECT_EQ(LineQueries(), std::vector<int>{0});
    g_pSenderLogic->DetectAllSender(nullptr, true);
    g_pSenderLogic->DetectSpecialSenderInfo(0, enPrcVGroupTotal, 0);
    EXPECT_EQ(LineQueries(), std::vector<int>{0}) << "asked again";
}
