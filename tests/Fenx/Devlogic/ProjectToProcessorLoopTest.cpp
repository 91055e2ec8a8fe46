// The project written to a video processor simulated on loopback, through
// the sender logic, the video-source logic and the engine's processor
// operations: the frames the processor receives, in order, laid out by hand.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevlogicFixture.h"
#include "LoopbackVProcessor.h"
#include "ProjectToProcessor.h"
#include "ResultCode.h"
#include "SenderLogic.h"
#include "SenderParam.h"
#include "TestEnv.h"

using namespace devlogictest;
using fenxtest::Hex;
using fenxtest::ToHex;

namespace {

// A setting frame: op word, sub-command, flags and the payload behind the
// 16-byte head (48 with the processor bitmap), as hex.
struct SSetFrame {
    unsigned op = 0;
    unsigned sub = 0;
    unsigned flags = 0;
    std::string payload;
    bool operator==(const SSetFrame& o) const {
        return op == o.op && sub == o.sub && flags == o.flags && payload == o.payload;
    }
};

std::ostream& operator<<(std::ostream& os, const SSetFrame& f) {
    return os << "op " << std::hex << f.op << " sub " << f.sub << " flags " << f.flags << " ["
              << f.payload << "]" << std::dec;
}

SSetFrame Parse(const std::string& f) {
    SSetFrame s;
    if (f.size() < 16) return s;
    s.op = unsigned(uint8_t(f[0])) | unsigned(uint8_t(f[1])) << 8;
    s.sub = uint8_t(f[2]);
    s.flags = uint8_t(f[9]);
    const size_t head = (s.flags & 1) ? 48 : 16;
    s.payload = ToHex(f.substr(std::min(head, f.size())));
    return s;
}

std::string Zeros(size_t n) {
    return n ? ToHex(std::string(n, '\0')) : std::string();
}

class ProjectToProcessorLoop : public CDevlogicFixture {
public:
    // Processor 0 (0x20003) on loopback as project sender 0.
    void SetUp() override {
        CDevlogicFixture::SetUp();
        CProjectToProcessor::s_sleep = [](unsigned) {};
    }
    void TearDown() override {
        CProjectToProcessor::s_sleep = [](unsigned) {};
        CDevlogicFixture::TearDown();
    }
    void Connect() {
        processor.reset(new CLoopbackVProcessor("127.0.63.7"));
        std::string why;
        ASSERT_TRUE(processor->Started(&why)) << why;
        CFakeDeviceSet& s = Set(enProcessorV, 1);
        s.prc.v.records.push_back(VRecord(0, 0x20003));
        s.op.prc.vopOverride = processor->VOP();
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        AddProjectSenders(1, 4);
        Sender().SetDeviceClass(4);
        Sender().SetIndex(0);
        Sender().SetSenderName("Hall");
    }
    CSender& Sender() { return *GetProjectData()->GetSender(0); }
    // Every frame the processor received once at least that many came in
    // and no more followed for a moment.
    std::vector<SSetFrame> Frames(size_t atLeast) {
        EXPECT_TRUE(processor->Sim().WaitFrames(atLeast, std::chrono::milliseconds(2000)));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<SSetFrame> out;
        for (const std::string& f : processor->Sim().Frames()) out.push_back(Parse(f));
        return out;
    }
    std::unique_ptr<CLoopbackVProcessor> processor;
};

}  // namespace

// Save (0x50): the processor named in the bitmap, no payload.
const SSetFrame kSave{0x50, 0, 1, ""};

TEST_F(ProjectToProcessorLoop, ExportSwitchOffWritesTheNameDepthAndEndOfTheBatch) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    Sender().SetExportConfig(false);
    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, 0, nullptr);
    const std::vector<SSetFrame> expected = {
        // The name, 64 bytes, which the processor stores at once.
        {0x11, 0, 0, ToHex("Hall") + " " + Zeros(60)},
        kSave,
        // The canvas of group 0, 1920 x 1080, 32-bit each; not stored.
        {0x1073, 0, 0, "00 80 07 00 00 38 04 00 00"},
        // 8-bit output: code 0.
        {0x5C, 0, 0, "00"},
        // The batch ends (op 0x52, flags 2, no payload) and is stored, then
        // the closing store.
        {0x52, 0, 2, ""},
        kSave,
        kSave,
    };
    EXPECT_EQ(Frames(expected.size()), expected);
}

TEST_F(ProjectToProcessorLoop, PortGroupsVSyncAndTheEndOfTheBatchFrameByFrame) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    Sender().SetExportConfig(true);
    SPortGroupParam groups;
    groups.bEnable = true;
    groups.validCount = 1;
    groups.groups[0].name = "Left";
    // Hundredths of a percent, as the processor reports and takes them:
    // 5000 goes as 0x1388.
    groups.groups[0].brightness = 5000;
    groups.groups[0].portFlags[0] = 0x05;
    Sender().SetPortGroupInfo(groups);
    SVSyncParam vsync;
    vsync.source = 2;
    vsync.interval = 5994;  // 6A 17 00 00
    vsync.chosen.slotNumber = -1;
    vsync.chosen.sourceIndex = -1;
    Sender().SetVSyncInfo(vsync);
    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, 0, nullptr);

    // The processor-only steps from the port-group switch on, with the
    // stores between them.
    const std::vector<SSetFrame> expected = {
        {0x57, 0, 0, "01"},
        // Count 1, then group 0 with its 32 name bytes; 15 empty entries.
        {0x58, 0, 0, "01 00 00 00 " + ToHex("Left") + " " + Zeros(28 + 34 * 15)},
        {0x59, 0, 0, "01 00 00 00 05 " + Zeros(31 + 34 * 15)},
        {0x5A, 0, 0, "01 00 00 00 88 13 " + Zeros(60)},
        // No input chosen: six bytes FF.
        {0x31, 0, 0, "FF FF FF FF FF FF"},
        kSave,
        {0x30, 0, 0, "02"},
        kSave,
        {0x32, 0, 0, "6A 17 00 00"},
        kSave,
        {0x52, 0, 2, ""},
        kSave,
        kSave,
    };
    const unsigned kept[] = {0x57, 0x58, 0x59, 0x5A, 0x30, 0x31, 0x32, 0x50, 0x52};
    std::vector<SSetFrame> got;
    bool from = false;
    // The write has returned: every frame is on its way.
    for (const SSetFrame& f : Frames(expected.size())) {
        from = from || f.op == 0x57;
        if (from && std::find(std::begin(kept), std::end(kept), f.op) != std::end(kept))
            got.push_back(f);
    }
    EXPECT_EQ(got, expected);
}

TEST_F(ProjectToProcessorLoop, ALayersSourceWindowAndOriginalRectangleFrameByFrame) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // The processor's HDMI board: slot 3, board type 0x10, input 0x10 at
    // index 0; the logic's cached record lists that input.
    CFakeDeviceSet& s = Set(enProcessorV, 1);
    SProcessorVInfo r = VRecord(0, 0x20003);
    SBoardInfo& board = r.boards[0];
    board.present = 1;
    board.boardClass = 4;
    board.boardIndex = 3;
    SVInputEntry in;
    in.present = 1;
    in.inUse = 1;
    in.slotNum = 3;
    in.sourceIndex = 0;
    in.signalType = 0x10;
    board.inputs.push_back(in);
    s.prc.v.records.push_back(r);
    processor.reset(new CLoopbackVProcessor("127.0.63.9"));
    std::string why;
    ASSERT_TRUE(processor->Started(&why)) << why;
    processor->AddInputBoard(3, 0x10, 0x10);
    s.op.prc.vopOverride = processor->VOP();
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    AddProjectSenders(1, 4);
    Sender().SetDeviceClass(4);
    Sender().SetIndex(0);
    Sender().SetExportConfig(true);
    // Layer 0 on that input: at 10,20 size 640 x 360, half transparent,
    // locked; its original rectangle 5,6 size 1920 x 1080.
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    for (SLayerWndParam& l : layers) l.sourceType = 0x55;  // no such input
    layers[0].layerIndex = 0;
    layers[0].sourceType = 0x10;
    layers[0].slotNumber = 3;
    layers[0].sourceIndex = 0;
    layers[0].alpha = 50;
    layers[0].flags[1] = 1;
    layers[0].rect = QRect(10, 20, 640, 360);
    layers[0].originalRect = QRect(5, 6, 1920, 1080);
    Sender().SetLayerInfo(layers.data());
    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, 0, nullptr);

    const std::vector<SSetFrame> expected = {
        // Group 0, layer 0, then the input's position: slot 3 (16-bit),
        // board type 0x10, board index 0, source type 0x10, index 0.
        {0x1020, 0, 0, "00 00 03 00 10 00 10 00"},
        // Flags: shown (bit 0), locked (bit 1) and bit 3; value 1 zero, a
        // zero byte, alpha 5000 ten-thousandths; then x, y, width, height.
        {0x1021, 0, 0, "00 00 0B 00 00 88 13 0A 00 00 00 14 00 00 00 80 02 00 00 68 01 00 00"},
        {0x1022, 0, 0, "00 00 05 00 00 00 06 00 00 00 80 07 00 00 38 04 00 00"},
    };
    std::vector<SSetFrame> got;
    // The write has returned: every frame is on its way.
    for (const SSetFrame& f : Frames(expected.size()))
        if (f.op >= 0x1020 && f.op <= 0x1022) got.push_back(f);
    EXPECT_EQ(got, expected);
}
