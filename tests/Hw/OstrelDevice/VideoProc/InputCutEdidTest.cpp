// The crop window and EDID of a processor input, asked of a simulated
// processor and carried into the logic layer's state record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../Processor/ProcessorTestUtil.h"
#include "ProcessorVAnalyzer.h"
#include "ResultCode.h"
#include "TestEnv.h"
#include "TwoInputs.h"
#include "VideoProcNet.h"

using namespace fenxtest;

namespace {

using Sim = CVideoProcSimulator;

using VideoProcInputCutEdid = CProcessorFixture;

}  // namespace

TEST_F(VideoProcInputCutEdid, ClipAndEdidRepliesReachTheStateRecord) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    GiveInputs(v.Service());

    // Clip of input 1: on, at (16, 8), 1280 x 720; records of 20 bytes.
    std::string clip = Hex("03 00 10 00 10 01 01 10 00 08 00 00 05 D0 02");
    clip.resize(20, '\0');
    sim.SetRecord(3, Sim::Block(3, clip, Hex("14 00 00 00 01 00")));
    // EDID of input 1: 59.94 Hz, 3840 x 2160, flags 0x2009 (10 bit, option
    // 3, the third timing mode), then the 256 data bytes.
    std::string edid = Hex("03 00 10 00 10 01 6A 17 00 0F 70 08 09 20 00 00");
    edid += Hex("00 FF FF FF FF FF FF 00");
    edid.resize(272, '\0');
    edid[271] = char(0xAB);
    sim.SetRecord(4, Sim::Block(4, edid, Hex("10 01 00 00 01 00")));

    CProcessorVOP* op = v.VOP();
    ASSERT_EQ(op->DetectInputVideoClipInfo(0, 3), RC_OK);
    ASSERT_EQ(op->DetectInputVideoEDIDInfo(0, 3), RC_OK);
    const auto frames = sim.Frames();
    ASSERT_EQ(frames.size(), 2u);
    uint8_t kind = 0;
    ASSERT_TRUE(Sim::DetectOf(frames[0], &kind, nullptr));
    EXPECT_EQ(kind, 3);
    ASSERT_TRUE(Sim::DetectOf(frames[1], &kind, nullptr));
    EXPECT_EQ(kind, 4);

    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(v.Service()->GetProcessVInfoByID(0, r.get(), 7));
    ASSERT_EQ(r->boards[0].inputs.size(), 2u);
    const SVInputEntry& in = r->boards[0].inputs[1];
    EXPECT_EQ(in.bCutOn, 1);
    EXPECT_EQ(in.cutX, 16);
    EXPECT_EQ(in.cutY, 8);
    EXPECT_EQ(in.cutWidth, 1280);
    EXPECT_EQ(in.cutHeight, 720);
    EXPECT_EQ(in.edid.videoMark.slotNum, 3);
    EXPECT_EQ(in.edid.videoMark.sourceIndex, 1);
    EXPECT_EQ(in.edid.rate, 5994);
    EXPECT_EQ(in.edid.width, 3840);
    EXPECT_EQ(in.edid.height, 2160);
    EXPECT_EQ(in.edid.bitDepth, 10u);
    EXPECT_TRUE(in.edid.bOption3);
    EXPECT_FALSE(in.edid.bOption2);
    EXPECT_EQ(in.edid.timingMode, 2u);
    EXPECT_EQ(in.edid.edidData[1], 0xFF);
    EXPECT_EQ(in.edid.edidData[7], 0x00);
    EXPECT_EQ(in.edid.edidData[255], 0xAB);
    // Input 0 was not in either reply: no cut, no EDID.
    const SVInputEntry& other = r->boards[0].inputs[0];
    EXPECT_EQ(other.bCutOn, 0);
    EXPECT_EQ(other.cutWidth, 0);
    EXPECT_EQ(other.edid.width, 0);
}
