// What a simulated processor reports of an input's EDID, a screen group's
// EDID, splice and cutting lines and an output board's video outputs, read
// back through the state record the logic layer keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../Processor/ProcessorTestUtil.h"
#include "ResultCode.h"
#include "TestEnv.h"
#include "VideoProcNet.h"

using namespace fenxtest;

namespace {

using Sim = CVideoProcSimulator;

std::string Le16(uint16_t v) {
    return std::string{char(v & 0xFF), char(v >> 8)};
}

// An input board of type 16 in slot 3 with inputs 0 and 1, an output board
// of type 160 in slot 7 with video outputs 0 and 1, and screen group 0.
void ScriptBoardsAndGroup(Sim& sim) {
    sim.AnswerEveryKind(true);
    std::string basic = Sim::WholeBlock(0x60, 256);
    basic[16] = 3;
    basic[19] = 0x10;  // last of its cascade
    sim.SetRecord(0x60, basic);
    const std::string in = Hex("04 01 03 00 10 00 00 00 00 00 00 00");
    const std::string out = Hex("05 01 07 00 A0 00 00 00 00 00 00 00");
    sim.SetRecord(0x62, Sim::Block(0x62, in + out, Hex("0C 00 00 00 02")));
    sim.SetRecord(
        0x63, Sim::Block(0x63, Hex("10 02 00 00 00 00 00 00 10 00 10 01"), Hex("00 00 00 00 01")));
    sim.SetRecord(
        0x64, Sim::Block(0x64, Hex("A0 02 00 00 00 00 00 00 A0 00 A0 01"), Hex("00 00 00 00 01")));
    sim.SetRecord(0x4A, Sim::Block(0x4A, Hex("00"), Hex("01 00 00 00 01 00")));
}

// Input 1 of slot 3 offers 3840 x 2160 at 60 Hz, 10 bits, option bit 8 and
// the third timing mode, with its 256 EDID bytes.
std::string InputEdidRecord() {
    std::string r = Hex("03 00 10 00 10 01");  // slot, board type, index, source type, index
    r += Le16(6000) + Le16(3840) + Le16(2160);
    r += Hex("01 21 00 00");  // bit 0: 10 bits; bit 8; bit 13: mode 2
    std::string edid(256, '\0');
    edid.replace(0, 8, Hex("00 FF FF FF FF FF FF 00"));
    edid[255] = char(0x5A);
    return r + edid;
}

// Group 0 shows 1920 x 1200 at 50 Hz, 12 bits, option bit 11.
std::string GroupEdidRecord() {
    std::string r = Hex("00 00 00") + Le16(5000) + Le16(1920) + Le16(1200);
    r += Hex("02 08");  // bit 1: 12 bits; bit 11
    r.resize(269, '\0');
    return r;
}

// Canvas 3840 x 2160, three outputs, splice on, three rows and one column.
std::string SpliceRecord() {
    return Hex("00 00 0F 00 00 70 08 00 00 03 01 03 01 00 00 00");
}

// Cutting lines shown: x at 1920 and 960, y at 1080.
std::string CuttingRecord() {
    std::string r = Hex("00 01 02 01 00 00 00 00");
    std::string x(64, '\0'), y(64, '\0');
    x.replace(0, 4, Le16(1920) + Le16(960));
    y.replace(0, 2, Le16(1080));
    return r + x + y;
}

// Output split lines shown, laid out as the cutting lines: rows at 1080 and
// 2160, a column at 3840.
std::string OutputLinesRecord() {
    std::string r = Hex("00 01 02 01 00 00 00 00");
    std::string rows(64, '\0'), columns(64, '\0');
    rows.replace(0, 4, Le16(1080) + Le16(2160));
    columns.replace(0, 2, Le16(3840));
    return r + rows + columns;
}

// Output 1 of slot 7 has a signal; byte 7 leaves its second flag alone.
std::string OutputSignalRecord() {
    return Hex("07 00 A0 00 A0 01 01 02 00 00 00 00 00 00 00 00");
}

using VideoProcStateFormats = CProcessorFixture;

}  // namespace

TEST_F(VideoProcStateFormats, DetectedFormatsAndOutputsReachTheStateRecord) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    ScriptBoardsAndGroup(sim);
    sim.SetRecord(0x39, Sim::Block(0x39, GroupEdidRecord(), Hex("0D 01 00 00 01")));
    sim.SetRecord(0x37, Sim::Block(0x37, SpliceRecord(), Hex("10 00 00 00 01")));
    sim.SetRecord(0x49, Sim::Block(0x49, CuttingRecord(), Hex("88 00 00 00 01")));
    SVNet v("127.0.0.2");
    SVDetectPrcParam full;
    full.detectMode = 2;
    full.bClearRcvInfo = true;
    testing::internal::CaptureStdout();
    v.VOP()->DetectAllProcessor(full);
    testing::internal::GetCapturedStdout();

    // One query each for the input board and the output board: the frame
    // names its kind and the slot.
    sim.SetRecord(0x04, Sim::Block(0x04, InputEdidRecord(), Hex("10 01 00 00 01 00")));
    sim.SetRecord(0x90, Sim::Block(0x90, OutputSignalRecord(), Hex("10 00 00 00 01 00")));
    const size_t before = sim.Frames().size();
    EXPECT_EQ(v.VOP()->DetectInputVideoEDIDInfo(0, 3), RC_OK);
    EXPECT_EQ(v.VOP()->DetectOutputVideoSignalInfo(0, 7), RC_OK);
    const std::vector<std::string> frames = sim.Frames();
    ASSERT_EQ(frames.size(), before + 2);
    uint8_t kind = 0;
    ASSERT_TRUE(Sim::DetectOf(frames[before], &kind, nullptr));
    EXPECT_EQ(kind, 0x04);
    ASSERT_TRUE(Sim::DetectOf(frames[before + 1], &kind, nullptr));
    EXPECT_EQ(kind, 0x90);

    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(v.Service()->GetProcessVInfoByID(0, r.get(), -1));
    ASSERT_EQ(r->boardCount, 2);
    const SBoardInfo& input = r->boards[0];
    ASSERT_EQ(input.slotNum, 3);
    ASSERT_EQ(input.inputs.size(), 2u);
    const SInputVideoEDIDInfo& e = input.inputs[1].edid;
    EXPECT_EQ(e.videoMark.slotNum, 3);
    EXPECT_EQ(e.videoMark.sourceIndex, 1);
    EXPECT_EQ(e.rate, 6000);
    EXPECT_EQ(e.width, 3840);
    EXPECT_EQ(e.height, 2160);
    EXPECT_EQ(e.bitDepth, 10u);
    EXPECT_EQ(e.optionBit8, 1u);
    EXPECT_FALSE(e.bOptionBit11);
    EXPECT_EQ(e.timingMode, 2u);
    EXPECT_EQ(e.edidData[1], 0xFF);
    EXPECT_EQ(e.edidData[255], 0x5A);
    EXPECT_EQ(input.inputs[0].edid.width, 0);  // input 0 was not reported

    const SBoardInfo& output = r->boards[1];
    ASSERT_EQ(output.slotNum, 7);
    ASSERT_EQ(output.outputVideos.size(), 2u);
    EXPECT_EQ(output.outputVideos[0].sourceType, 160);
    EXPECT_EQ(output.outputVideos[0].flag, 0);
    EXPECT_EQ(output.outputVideos[1].slotNum, 7);
    EXPECT_EQ(output.outputVideos[1].sourceIndex, 1);
    EXPECT_EQ(output.outputVideos[1].flag, 1);

    ASSERT_EQ(r->groups.size(), 1u);
    const SScreenGroupVInfo& g = r->groups[0];
    EXPECT_EQ(g.groupEdid.frameRate, 5000u);
    EXPECT_EQ(g.groupEdid.width, 1920);
    EXPECT_EQ(g.groupEdid.height, 1200);
    EXPECT_EQ(g.groupEdid.bitDepth, 12u);
    EXPECT_TRUE(g.groupEdid.bOptionBit11);
    EXPECT_EQ(g.canvasWidth, 3840);
    EXPECT_EQ(g.canvasHeight, 2160);
    EXPECT_EQ(g.spliceOutputCount, 3);
    EXPECT_EQ(g.spliceFlag, 1);
    EXPECT_EQ(g.spliceRows, 3);
    EXPECT_EQ(g.spliceColumns, 1);
    EXPECT_EQ(g.cutLineEnable, 1);
    EXPECT_EQ(g.cutCount0, 2);
    EXPECT_EQ(g.cutCount1, 1);
    EXPECT_EQ(g.cutPos0[0], 1920);
    EXPECT_EQ(g.cutPos0[1], 960);
    EXPECT_EQ(g.cutPos0[2], 0);
    EXPECT_EQ(g.cutPos1[0], 1080);

    // A refresh of the inputs alone keeps the groups' records; the outputs'
    // own part refreshes the video outputs.
    r->groups[0].cutCount0 = 9;
    r->boards[1].outputVideos.clear();
    ASSERT_TRUE(v.Service()->GetProcessVInfoByID(0, r.get(), 7));
    EXPECT_EQ(r->groups[0].cutCount0, 9);
    EXPECT_EQ(r->boards[0].inputs[1].edid.rate, 6000);
    EXPECT_TRUE(r->boards[1].outputVideos.empty());
    ASSERT_TRUE(v.Service()->GetProcessVInfoByID(0, r.get(), 8));
    EXPECT_EQ(r->boards[1].outputVideos.size(), 2u);
}

// Reply kind 77 of group 0 reaches the group's block of the state record,
// the second list included.
TEST_F(VideoProcStateFormats, OutputSplitLinesReachTheGroupsRecord) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    ScriptBoardsAndGroup(sim);
    SVNet v("127.0.0.2");
    SVDetectPrcParam full;
    full.detectMode = 2;
    full.bClearRcvInfo = true;
    testing::internal::CaptureStdout();
    v.VOP()->DetectAllProcessor(full);
    testing::internal::GetCapturedStdout();

    sim.SetRecord(0x4D, Sim::Block(0x4D, OutputLinesRecord(), Hex("88 00 00 00 01")));
    const size_t before = sim.Frames().size();
    ASSERT_EQ(v.VOP()->DetectScreenGroupVideoOutSpiltLineInfo(0, 0), RC_OK);
    const std::vector<std::string> frames = sim.Frames();
    ASSERT_EQ(frames.size(), before + 1);
    uint8_t kind = 0;
    ASSERT_TRUE(Sim::DetectOf(frames[before], &kind, nullptr));
    EXPECT_EQ(kind, 0x4D);

    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(v.Service()->GetProcessVInfoByID(0, r.get(), -1));
    ASSERT_EQ(r->groups.size(), 1u);
    const SVGroupVideoOutSpiltLineInfo& l = r->groups[0].splitLineInfo;
    EXPECT_EQ(l.reserved[1], 1) << "shown";
    EXPECT_EQ(l.lineCount0, 2);
    EXPECT_EQ(l.linePos0[0], 1080);
    EXPECT_EQ(l.linePos0[1], 2160);
    EXPECT_EQ(l.linePos0[2], 0);
    EXPECT_EQ(l.lineCount1, 1);
    EXPECT_EQ(l.linePos1[0], 3840);
    EXPECT_EQ(l.linePos1[1], 0);
}

namespace {

std::string Float(float f) {
    std::string s(4, '\0');
    std::memcpy(&s[0], &f, 4);  // little-endian, as the processor sends it
    return s;
}
std::string Floats(const std::vector<float>& values) {
    std::string s;
    for (float f : values) s += Float(f);
    return s;
}
std::string Padded(std::string s, size_t size) {
    s.resize(size, '\0');
    return s;
}

const std::vector<float> kCustomSpace = {0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.329f};
const std::vector<float> kPre = {500, 0.68f, 0.31f, 1200, 0.17f, 0.70f,
                                 90,  0.14f, 0.05f, 1800, 0.31f, 0.33f};
const std::vector<float> kPost = {450, 0.66f, 0.32f, 1100, 0.21f, 0.69f,
                                  80,  0.15f, 0.06f, 1650, 0.30f, 0.32f};

// Exact colour of group 0: on, output space 3, the custom space, pre-
// calibration mode 1 with its colours, post-calibration mode 2, standard
// space 4, luminance 1000 and its colours.
std::string ExactColourRecord() {
    std::string r = Hex("00 01 00 00 03") + Floats(kCustomSpace) + Hex("00 00 00 01") +
                    Floats(kPre) + Hex("00 00 00 02 04") + Le16(1000) + Floats(kPost);
    EXPECT_EQ(r.size(), 144u);
    return r;
}

// Subtitle of group 0: shown, area 10, 20, 300, 40, 5, styles 0 and 2, font
// "SimHei", values 32, 0xFFFF and 7, the extra flag, text "Welcome".
std::string GroupSubtitleRecord() {
    std::string r = Hex("00 01") + Le16(10) + Le16(20) + Le16(300) + Le16(40) + Le16(5) +
                    Hex("00 00 05") + Padded("SimHei", 64) + Le16(32) + Le16(0xFFFF) + Le16(7) +
                    Hex("01 00 00 00 00");
    EXPECT_EQ(r.size(), 90u);
    return Padded(r + "Welcome", 1114);
}

// Subtitle of input 1 of slot 3: shown at (100, 50), style 1, font
// "Arial", values 24, 255 and 3, the extra flag, text "Live".
std::string InputSubtitleRecord() {
    std::string r = Hex("03 00 10 00 10 01 01") + Le16(100) + Le16(50) + Hex("00 00 02") +
                    Padded("Arial", 64) + Le16(24) + Le16(255) + Le16(3) + Hex("01");
    r = Padded(r, 94) + "Live";
    return Padded(r, 158);
}

}  // namespace

// The parts of a processor that its detection reads beside the picture:
// audio, exact colour and HDR, the group's logo and subtitle, the screen
// state with its lock and fade time, the inputs' logos and subtitles and
// the output videos' names.
TEST_F(VideoProcStateFormats, AudioExactColourLogosSubtitlesStateAndNamesReachTheRecord) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    ScriptBoardsAndGroup(sim);
    // Audio: switch 1, source slot 3, board type 16, index 0, source type 16
    // and index 1, first parameter 7, byte 40 not read, volume 42.
    std::string audio = Sim::WholeBlock(113, 59);
    audio.replace(32, 10, Hex("01 03 00 10 00 10 01 07 55 2A"));
    sim.SetRecord(113, audio);
    sim.SetRecord(62, Sim::Block(62, ExactColourRecord(), Hex("90 00 00 00 01")));
    sim.SetRecord(63, Sim::Block(63, Hex("00 02 01"), Hex("03 00 00 00 01")));
    // Logo shown at (1920, 1080).
    sim.SetRecord(60, Sim::Block(60, Hex("00 01 80 07 38 04"), Hex("06 00 00 00 01")));
    sim.SetRecord(59, Sim::Block(59, GroupSubtitleRecord(), Hex("5A 04 00 00 01")));
    // Screen on and locked, test mode 3, test colour 100, 200, 300.
    sim.SetRecord(75, Sim::Block(75, Hex("00 01 01 00 00 00 00 03 64 00 C8 00 2C 01"),
                                 Hex("0E 00 00 00 01")));
    // Other settings: the fade time 1500 ms at 60-61.
    std::string other(64, '\0');
    other.replace(60, 2, Le16(1500));
    sim.SetRecord(87, Sim::Block(87, other, Hex("40 00 00 00 01")));
    // The inputs' signal, name, clip and EDID before them: lists of none.
    sim.SetRecord(2, Sim::Block(2, "", Hex("1C 00 00 00 00 00")));
    sim.SetRecord(1, Sim::Block(1, "", Hex("48 00 00 00 00 00")));
    sim.SetRecord(3, Sim::Block(3, "", Hex("14 00 00 00 00 00")));
    sim.SetRecord(4, Sim::Block(4, "", Hex("10 01 00 00 00 00")));
    sim.SetRecord(5, Sim::Block(5, InputSubtitleRecord(), Hex("9E 00 00 00 01 00")));
    // Logo of input 1 shown at (64, 32).
    sim.SetRecord(6, Sim::Block(6, Hex("03 00 10 00 10 01 01 00 00 00 00 00 40 00 20 00"),
                                Hex("10 00 00 00 01 00")));
    sim.SetRecord(145, Sim::Block(145, Padded(Hex("07 00 A0 00 A0 01 00 00") + "OUT-B", 72),
                                  Hex("48 00 00 00 01 00")));
    SVNet v("127.0.0.2");
    SVDetectPrcParam full;
    full.detectMode = 2;
    full.bClearRcvInfo = true;
    testing::internal::CaptureStdout();
    v.VOP()->DetectAllProcessor(full);
    testing::internal::GetCapturedStdout();
    // The detection does not ask for these; their own queries do.
    EXPECT_EQ(v.VOP()->DetectScreenGroupLogoInfo(0, 0), RC_OK);
    EXPECT_EQ(v.VOP()->DetectScreenGroupSubtitleInfo(0, 0), RC_OK);
    EXPECT_EQ(v.VOP()->DetectOutputVideoNameInfo(0, 7), RC_OK);

    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(v.Service()->GetProcessVInfoByID(0, r.get(), -1));
    EXPECT_EQ(r->audioSwitch, 1);
    EXPECT_EQ(r->audioSource.slotNum, 3u);
    EXPECT_EQ(r->audioSource.boardType, 16);
    EXPECT_EQ(r->audioSource.boardIndex, 0);
    EXPECT_EQ(r->audioSource.sourceType, 16u);
    EXPECT_EQ(r->audioSource.sourceIndex, 1);
    EXPECT_EQ(r->audioParam1, 7);
    EXPECT_EQ(r->headphoneVolume, 42);

    ASSERT_EQ(r->groups.size(), 1u);
    const SScreenGroupVInfo& g = r->groups[0];
    EXPECT_EQ(g.exactColor, 1);
    EXPECT_EQ(g.colorSpaceMode, 3);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g.customColorSpace[k], kCustomSpace[size_t(k)]) << k;
    EXPECT_EQ(g.preCaliKnown, 1);
    EXPECT_EQ(g.afterCaliKnown, 2);
    EXPECT_EQ(g.colorSpaceTrans, 4);
    EXPECT_EQ(g.hdrScreenBright, 1000);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g.preCali[c].lumi, kPre[size_t(3 * c)]) << c;
        EXPECT_EQ(g.preCali[c].x, kPre[size_t(3 * c + 1)]) << c;
        EXPECT_EQ(g.preCali[c].y, kPre[size_t(3 * c + 2)]) << c;
        EXPECT_EQ(g.afterCali[c].lumi, kPost[size_t(3 * c)]) << c;
        EXPECT_EQ(g.afterCali[c].x, kPost[size_t(3 * c + 1)]) << c;
        EXPECT_EQ(g.afterCali[c].y, kPost[size_t(3 * c + 2)]) << c;
    }
    EXPECT_EQ(g.hdrState, 2);
    EXPECT_EQ(g.hdrDynamicCali, 1);
    EXPECT_EQ(g.logo.shown, 1);
    EXPECT_EQ(g.logo.x, 1920);
    EXPECT_EQ(g.logo.y, 1080);
    EXPECT_EQ(g.subtitle.shown, 1);
    const uint16_t area[5] = {10, 20, 300, 40, 5};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(g.subtitle.area[k], area[k]) << k;
    EXPECT_EQ(g.subtitle.style[0], 1);
    EXPECT_EQ(g.subtitle.style[1], 0);
    EXPECT_EQ(g.subtitle.style[2], 1);
    EXPECT_STREQ(g.subtitle.fontName, "SimHei");
    EXPECT_EQ(g.subtitle.values[0], 32);
    EXPECT_EQ(g.subtitle.values[1], 0xFFFF);
    EXPECT_EQ(g.subtitle.values[2], 7);
    EXPECT_EQ(g.subtitle.extra, 1);
    EXPECT_STREQ(g.subtitle.text, "Welcome");
    EXPECT_EQ(g.black, 0);
    EXPECT_EQ(g.freeze, 1);
    EXPECT_FLOAT_EQ(g.blackFadeTime, 1.5f);
    EXPECT_EQ(g.testMode, 3);
    EXPECT_EQ(g.customTestRGB[0], 100u);
    EXPECT_EQ(g.customTestRGB[1], 200u);
    EXPECT_EQ(g.customTestRGB[2], 300u);

    ASSERT_EQ(r->boardCount, 2);
    ASSERT_EQ(r->boards[0].inputs.size(), 2u);
    const SVInputEntry& in = r->boards[0].inputs[1];
    EXPECT_EQ(in.logo.shown, 1);
    EXPECT_EQ(in.logo.x, 64);
    EXPECT_EQ(in.logo.y, 32);
    EXPECT_EQ(in.subtitle.shown, 1);
    EXPECT_EQ(in.subtitle.x, 100);
    EXPECT_EQ(in.subtitle.y, 50);
    EXPECT_EQ(in.subtitle.style[0], 0);
    EXPECT_EQ(in.subtitle.style[1], 1);
    EXPECT_EQ(in.subtitle.style[2], 0);
    EXPECT_STREQ(in.subtitle.fontName, "Arial");
    EXPECT_EQ(in.subtitle.values[0], 24);
    EXPECT_EQ(in.subtitle.values[1], 255);
    EXPECT_EQ(in.subtitle.values[2], 3);
    EXPECT_EQ(in.subtitle.extra, 1);
    EXPECT_STREQ(in.subtitle.text, "Live");
    EXPECT_EQ(r->boards[0].inputs[0].logo.shown, 0);
    ASSERT_EQ(r->boards[1].outputVideos.size(), 2u);
    EXPECT_STREQ(r->boards[1].outputVideos[1].name, "OUT-B");
    EXPECT_STREQ(r->boards[1].outputVideos[0].name, "");
}
