// Cuts and EDIDs of processor inputs, the scaler budget with the rates the
// inputs offer, and the EDID page of S-family senders.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageVop.h"
#include "SenderEdidLimit.h"
#include "StubSOP.h"
#include "TestEnv.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;

class FeedstageInputCutTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
    CFakeDeviceManager manager;
    CRecordingVOP vop;
    CFakeDeviceSet* set = nullptr;
    void SetUp() override {
        src.prcClass = 4;
        src.manager = &manager;
        set = &manager.AddSet();
        set->prc.prcClass = 4;
        set->op.prc.vopOverride = &vop;
    }
    // Board b of class 4 gets the input (slot, source index, source type).
    static SVInputEntry& Input(SProcessorVInfo& v, int b, int slot, int sourceIndex,
                               int sourceType) {
        SBoardInfo& board = v.boards[b];
        board.present = 1;
        board.boardClass = 4;
        SVInputEntry e;
        e.present = 1;
        e.inUse = 1;
        e.connected = 1;
        e.slotNum = slot;
        e.sourceIndex = sourceIndex;
        e.signalType = uint8_t(sourceType);
        board.inputs.push_back(e);
        return board.inputs.back();
    }
    static SSignalPosInfo Pos(int slot, int sourceIndex, int sourceType) {
        SSignalPosInfo p;
        p.slotNum = slot;
        p.sourceIndex = sourceIndex;
        p.sourceType = sourceType;
        return p;
    }
};

TEST_F(FeedstageInputCutTest, ProcessorCutComesFromTheInputsWindow) {
    SProcessorVInfo& v = src.V(0, 0x20009);
    SVInputEntry& e = Input(v, 0, 3, 1, 16);
    e.width = 1920;
    e.height = 1080;
    e.bCutOn = 1;
    e.cutX = 16;
    e.cutY = 8;
    e.cutWidth = 1280;
    e.cutHeight = 720;
    e.edid.width = 3840;
    e.edid.height = 2160;
    const SSignalPosInfo pos = Pos(3, 1, 16);
    SSenderVideoAndClipInfo cut;
    ASSERT_TRUE(face.GetInputSignalCutInfo(0, pos, cut));
    EXPECT_EQ(cut.bCutOn, 1);
    EXPECT_EQ(QRect(cut.cutX, cut.cutY, cut.cutWidth, cut.cutHeight), QRect(16, 8, 1280, 720));
    EXPECT_EQ(QSize(cut.signalWidth, cut.signalHeight), QSize(1920, 1080));
    EXPECT_EQ(QSize(cut.refWidth, cut.refHeight), QSize(1920, 1080));
    EXPECT_EQ(face.GetInputSignalCutSize(0, pos), QSize(1280, 720));
    EXPECT_TRUE(face.IsInputSignalCutted(0, pos));
    EXPECT_TRUE(face.IsProcessorOpenCut(0, 3, 1, 16));
    // Without a signal the cut is checked against the offered format.
    e.width = 0;
    SSenderVideoAndClipInfo none;
    ASSERT_TRUE(face.GetInputSignalCutInfo(0, pos, none));
    EXPECT_EQ(QSize(none.refWidth, none.refHeight), QSize(3840, 2160));
    // Switched off: the whole signal shows.
    e.width = 1920;
    e.bCutOn = 0;
    EXPECT_EQ(face.GetInputSignalCutSize(0, pos), QSize(1920, 1080));
    EXPECT_FALSE(face.IsInputSignalCutted(0, pos));
    EXPECT_FALSE(face.IsProcessorOpenCut(0, 3, 1, 16));
    // Another source type at the same place is another input.
    EXPECT_FALSE(face.GetInputSignalCutInfo(0, Pos(3, 1, 17), cut));
}

TEST_F(FeedstageInputCutTest, ANewLayerTakesTheCutWithinTheReferenceSize) {
    SProcessorVInfo& v = src.V(0, 0x20009);
    SVInputEntry& e = Input(v, 0, 3, 1, 16);
    e.width = 1920;
    e.height = 1080;
    const SSignalPosInfo pos = Pos(3, 1, 16);
    EXPECT_EQ(face.GetInputSignalAddToLayerSize(0, pos), QSize(1920, 1080));
    e.bCutOn = 1;
    e.cutWidth = 1280;
    e.cutHeight = 720;
    EXPECT_EQ(face.GetInputSignalAddToLayerSize(0, pos), QSize(1280, 720));
    e.cutWidth = 2000;  // wider than the signal it is checked against
    EXPECT_EQ(face.GetInputSignalAddToLayerSize(0, pos), QSize(1920, 720));
    // A cut switched off leaves the signal's size.
    e.bCutOn = 0;
    EXPECT_EQ(face.GetInputSignalAddToLayerSize(0, pos), QSize(1920, 1080));
}

TEST_F(FeedstageInputCutTest, ClipChangesAreSentSavedAndKept) {
    SProcessorVInfo& v = src.V(0, 0x20009);
    SVInputEntry& e = Input(v, 0, 3, 1, 16);
    SSenderVideoAndClipInfo cut;
    cut.sourceType = 16;
    cut.bCutOn = 1;
    cut.cutX = 100;
    cut.cutY = 50;
    cut.cutWidth = 640;
    cut.cutHeight = 360;
    ASSERT_EQ(face.SetInputVideoClip(0, 3, 1, cut), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"clipswitch", "clip", "save"}));
    EXPECT_EQ(vop.values[0], 1);
    EXPECT_EQ(vop.ids[0], 100u);
    EXPECT_EQ(vop.clip.slotNum, 3);
    EXPECT_EQ(vop.clip.videoIndex, 1);
    EXPECT_EQ(QRect(vop.clip.x, vop.clip.y, vop.clip.width, vop.clip.height),
              QRect(100, 50, 640, 360));
    EXPECT_EQ(e.bCutOn, 1);
    EXPECT_EQ(QRect(e.cutX, e.cutY, e.cutWidth, e.cutHeight), QRect(100, 50, 640, 360));

    // The switch alone.
    vop.steps.clear();
    ASSERT_EQ(face.SetInputVideoClipSwitch(0, 3, 1, 16, false), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"clipswitch", "save"}));
    EXPECT_EQ(e.bCutOn, 0);
    EXPECT_EQ(e.cutWidth, 640);

    // A refused switch ends the change: no window, no save, nothing kept.
    vop.steps.clear();
    vop.failStep = "clipswitch";
    cut.cutWidth = 320;
    EXPECT_EQ(face.SetInputVideoClip(0, 3, 1, cut), vop.failCode);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"clipswitch"}));
    EXPECT_EQ(e.cutWidth, 640);
    EXPECT_EQ(face.SetInputVideoClipSwitch(0, 3, 1, 16, true), vop.failCode);
    EXPECT_EQ(e.bCutOn, 0);

    // An input the record does not hold: sent, nothing kept, success.
    vop.failStep.clear();
    EXPECT_EQ(face.SetInputVideoClipSwitch(0, 3, 2, 16, true), 0u);
    // Not a processor set.
    src.prcClass = 2;
    EXPECT_EQ(face.SetInputVideoClip(0, 3, 1, cut), 0x80000008u);
}

TEST_F(FeedstageInputCutTest, SenderCutOfAProcessorSendsWithoutSaving) {
    SProcessorVInfo& v = src.V(0, 0x20009);
    SVInputEntry& e = Input(v, 0, 3, 1, 16);
    SSenderVideoAndClipInfo cut;
    cut.sourceType = 16;
    cut.slotNum = 3;
    cut.sourceIndex = 1;
    cut.bCutOn = 1;
    cut.cutWidth = 800;
    cut.cutHeight = 600;
    // The switch's answer does not count; the window's does.
    vop.failStep = "clipswitch";
    ASSERT_EQ(face.SetSenderCut(0, cut), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"clipswitch", "clip"}));
    EXPECT_EQ(e.bCutOn, 1);
    EXPECT_EQ(e.cutWidth, 800);
    EXPECT_EQ(face.GetInputSignalCutSize(0, Pos(3, 1, 16)), QSize(800, 600));

    vop.failStep = "clip";
    cut.cutWidth = 400;
    EXPECT_EQ(face.SetSenderCut(0, cut), vop.failCode);
    EXPECT_EQ(e.cutWidth, 800);
    // Sent, but no cached record to keep it in.
    vop.failStep.clear();
    src.vById.clear();
    EXPECT_EQ(face.SetSenderCut(0, cut), 0x80000008u);
    // Offline.
    src.offline.insert(0);
    EXPECT_EQ(face.SetSenderCut(0, cut), 0xE0830000u);
}

TEST_F(FeedstageInputCutTest, ProcessorEdidIsReadByPlace) {
    SProcessorVInfo& v = src.V(0, 0x20009);
    SVInputEntry& e = Input(v, 0, 3, 1, 16);
    e.edid.rate = 5994;
    e.edid.width = 3840;
    e.edid.height = 2160;
    const struct {
        uint32_t depth;
        uint8_t flags;
    } depths[] = {{8, 0x02}, {9, 0x04}, {10, 0x08}, {12, 0}};
    for (const auto& d : depths) {
        e.edid.bitDepth = d.depth;
        SHwEdidInfo edid;
        // Slot and source index find it, whatever the type asked.
        ASSERT_TRUE(face.GetInputSignalEDIDInfo(0, Pos(3, 1, 33), edid));
        EXPECT_EQ(edid.refreshRate, 59u);
        EXPECT_EQ(edid.width, 3840);
        EXPECT_EQ(edid.height, 2160);
        EXPECT_EQ(edid.colorFlags, d.flags) << d.depth;
    }
    SHwEdidInfo edid;
    EXPECT_FALSE(face.GetInputSignalEDIDInfo(0, Pos(3, 2, 16), edid));
    src.offline.insert(0);
    EXPECT_FALSE(face.GetInputSignalEDIDInfo(0, Pos(3, 1, 16), edid));
}

TEST_F(FeedstageInputCutTest, SignalCarriesHdrAndAMosaicItsCombinedSize) {
    SProcessorVInfo& v = src.V(0, 0x20017);
    SVInputEntry& e = Input(v, 0, 3, 0, 16);
    e.width = 1920;
    e.height = 1080;
    e.hdr = 1;
    SVInputEntry& m = Input(v, 0, 3, 1, 37);
    m.width = 1920;
    m.height = 1080;
    m.edid.width = 1920;
    m.edid.height = 1080;
    SHwSenderVideoInfo info;
    ASSERT_TRUE(face.GetInputSignalInfo(0, Pos(3, 0, 16), info));
    EXPECT_EQ(info.extra[2], 1);
    EXPECT_EQ(info.extra[0], 0);
    // No mosaic yet: the input's own sizes.
    ASSERT_TRUE(face.GetInputSignalInfo(0, Pos(3, 1, 37), info));
    EXPECT_EQ(info.timing[3], 1920);
    // A mosaic of 3840 x 1080: its block begins 00 0F 00 00 38 04 00 00.
    SInputVideoGrouping g;
    const uint8_t size[8] = {0x00, 0x0F, 0, 0, 0x38, 0x04, 0, 0};
    std::copy(size, size + 8, g.block3);
    v.groupings.push_back(g);
    ASSERT_TRUE(face.GetInputSignalInfo(0, Pos(3, 1, 37), info));
    EXPECT_EQ(info.timing[3], 3840);
    EXPECT_EQ(info.timing[4], 1080);
    SHwEdidInfo edid;
    ASSERT_TRUE(face.GetInputSignalEDIDInfo(0, Pos(3, 1, 37), edid));
    EXPECT_EQ(QSize(edid.width, edid.height), QSize(3840, 1080));
    // Only the mosaic input takes it.
    ASSERT_TRUE(face.GetInputSignalEDIDInfo(0, Pos(3, 1, 16), edid));
    EXPECT_EQ(QSize(edid.width, edid.height), QSize(1920, 1080));
}

// The signal record's flags decide, not a size left from an earlier signal.
TEST_F(FeedstageInputCutTest, ASignalIsTheConnectedFlagAndTheRateNeedsAnOfferedInput) {
    SProcessorVInfo& v = src.V(0, 0x20017);
    for (int k = 0; k < 3; ++k) Input(v, 0, 3, k, 16);
    SVInputEntry& stale = v.boards[0].inputs[0];
    stale.connected = 0;
    stale.width = 1920;
    stale.height = 1080;
    stale.frameRate = 60.0;
    SVInputEntry& live = v.boards[0].inputs[1];
    live.frameRate = 50.0;
    SVInputEntry& hidden = v.boards[0].inputs[2];
    hidden.inUse = 0;
    hidden.frameRate = 120.0;
    SHwSenderVideoInfo info;
    ASSERT_TRUE(face.GetInputSignalInfo(0, Pos(3, 0, 16), info));
    EXPECT_EQ(info.statusFlags, 0);
    EXPECT_FALSE(face.IsInputSignalConnected(0, Pos(3, 0, 16)));
    ASSERT_TRUE(face.GetInputSignalInfo(0, Pos(3, 1, 16), info));
    EXPECT_EQ(info.statusFlags, 1);
    EXPECT_TRUE(face.IsInputSignalConnected(0, Pos(3, 1, 16)));
    // Only inputs with a signal that are offered count: 50, not 60 or 120.
    EXPECT_FLOAT_EQ(face.GetAllInputMaxRate(0), 50.0f);
    live.connected = 0;
    EXPECT_FLOAT_EQ(face.GetAllInputMaxRate(0), 0.0f);
}

TEST_F(FeedstageInputCutTest, ProcessorEdidIsSentSavedAndKept) {
    SProcessorVInfo& v = src.V(0, 0x20009);
    SVInputEntry& e = Input(v, 0, 3, 1, 16);
    e.width = 1920;
    e.height = 1080;
    SVSetInputVideoEDID edid;
    edid.slotNum = 3;
    edid.videoIndex = 1;
    edid.width = 2560;
    edid.height = 1440;
    edid.rate = 5000;
    edid.colorDepth = 10;
    edid.supportRGB = true;
    edid.supportYCbCr422 = true;
    edid.standard = 1;
    edid.edidType = 1;
    edid.hFrontPorch = 48;
    edid.vTotal = 1481;
    edid.pixelFrequency = 241500;
    ASSERT_EQ(face.SetInputVideoEDID(0, &edid), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"edid", "save"}));
    EXPECT_EQ(vop.edid.width, 2560);
    const SInputVideoEDIDInfo& d = e.edid;
    EXPECT_EQ(d.videoMark.slotNum, 3);
    EXPECT_EQ(d.videoMark.sourceIndex, 1);
    EXPECT_EQ(d.rate, 5000);
    EXPECT_EQ(QSize(d.width, d.height), QSize(2560, 1440));
    EXPECT_EQ(d.bitDepth, 10u);
    EXPECT_TRUE(d.bOption2);
    EXPECT_FALSE(d.bOption3);
    EXPECT_TRUE(d.bOption4);
    EXPECT_EQ(d.optionBit8, 1u);
    EXPECT_EQ(d.timingMode, 1u);
    EXPECT_EQ(d.CustomTiming().hFrontPorch, 48);
    EXPECT_EQ(d.CustomTiming().vTotal, 1481);
    EXPECT_EQ(d.CustomTiming().pixelFreq, 241500u);
    // Outside demo mode the signal is the device's to report.
    EXPECT_EQ(e.width, 1920);

    // A refusal leaves the record as it was.
    vop.failStep = "edid";
    edid.width = 1280;
    EXPECT_EQ(face.SetInputVideoEDID(0, &edid), vop.failCode);
    EXPECT_EQ(d.width, 2560);
    vop.failStep = "save";
    EXPECT_EQ(face.SetInputVideoEDID(0, &edid), vop.failCode);
    EXPECT_EQ(d.width, 2560);
}

TEST_F(FeedstageInputCutTest, DemoEdidChangesTheSignalWithoutSending) {
    src.demo = true;
    SProcessorVInfo& v = src.V(0, 0x20009);
    SVInputEntry& e = Input(v, 0, 3, 1, 16);
    e.width = 1920;
    e.height = 1080;
    e.rate100 = 6000;
    SVSetInputVideoEDID edid;
    edid.slotNum = 3;
    edid.videoIndex = 1;
    edid.width = 1280;
    edid.height = 720;
    edid.rate = 5000;
    ASSERT_EQ(face.SetInputVideoEDID(0, &edid), 0u);
    EXPECT_TRUE(vop.steps.empty());
    SHwSenderVideoInfo info;
    ASSERT_TRUE(face.GetInputSignalInfo(0, Pos(3, 1, 16), info));
    EXPECT_EQ(info.timing[3], 1280);
    EXPECT_EQ(info.timing[4], 720);
    EXPECT_FLOAT_EQ(info.frameRate, 50.0f);
    SInputVideoSignalInfo signal;
    ASSERT_TRUE(face.GetInputVideoSignalInfo(0, 3, 1, &signal));
    EXPECT_EQ(signal.frameRate, 5000);
}

// Scaler budget of 52,024,000,000 with the inputs' own rates: a connected
// input counts 32 bits a pixel at its EDID rate for its layer and once for
// its signal. Input A 4096 x 3923 at 50 Hz, input B 648 x 583 at 25 Hz:
// one layer of A and a new one of B make
// 64 x (50 x 4096 x 3923 + 25 x 648 x 583) = 64 x 812,875,000, the budget.
TEST_F(FeedstageInputCutTest, BudgetExactlyReachedAdmitsANewLayerButNoChange) {
    SProcessorVInfo& v = src.V(0, 0x20009);
    v.maxLayerCount = 8;
    v.groups.resize(1);
    SVInputEntry& a = Input(v, 0, 1, 0, 16);
    a.width = 4096;
    a.height = 3923;
    a.edid.rate = 5000;
    SVInputEntry& b = Input(v, 0, 1, 1, 16);
    b.width = 648;
    b.height = 583;
    b.edid.rate = 2500;
    const SSignalPosInfo posA = Pos(1, 0, 16), posB = Pos(1, 1, 16);
    auto layers = [&](int n) {
        for (int k = 0; k < n; ++k) {
            SVLayerEntry& l = v.groups[0].layers[k];
            l.slotNumber = 1;
            l.sourceIndex = 0;
            l.inputNumber = 16;
            l.width = l.height = 100;
        }
        v.groups[0].layerCount = n;
    };
    layers(1);
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, posB, true));
    b.height = 584;  // 64 x 25 x 648 more
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, posB, true));
    // Two layers of A, one of them changed to B: without it the total is
    // the budget again, which a change must stay below.
    b.height = 583;
    layers(2);
    EXPECT_FALSE(face.IsSupportInputSignalChangeTo(0, posA, posB));
    b.height = 582;
    EXPECT_TRUE(face.IsSupportInputSignalChangeTo(0, posA, posB));
}

// An S-family sender takes its EDID as a 256-byte page: 1, width and height
// big-endian, zeros, and the base block from byte 128.
struct CRecordingSOP : devlogictest::CStubSOP {
    std::vector<std::string> steps;
    SSEDIDParam page;
    unsigned id = 0;
    uint32_t failEdid = 0;
    uint32_t SendEDIDParam(unsigned int to, SSEDIDParam& p) override {
        steps.push_back("edid");
        page = p;
        id = to;
        return failEdid;
    }
    uint32_t SaveSettings(unsigned int* ids, int count) override {
        steps.push_back(count == 1 ? "save " + std::to_string(ids[0]) : "save");
        return 0;
    }
};

TEST_F(FeedstageInputCutTest, SFamilyEdidIsABuiltBlockBehindThePageHead) {
    FENX_REQUIRE_TOOL("edid-decode", "edid-decode");
    CRecordingSOP sop;
    src.prcClass = 1;
    set->prc.prcClass = 1;
    set->op.prc.sop = &sop;
    SHwEdidInfo edid;
    edid.width = 1280;
    edid.height = 720;
    edid.refreshRate = 60;
    ASSERT_EQ(face.SetEdidInfo(1, 16, edid), 0u);
    EXPECT_EQ(sop.steps, (std::vector<std::string>{"edid", "save 101"}));
    EXPECT_EQ(sop.id, 101u);
    EXPECT_EQ(sop.page.length, 256u);
    const std::string head(reinterpret_cast<const char*>(sop.page.edid), 5);
    EXPECT_EQ(head, std::string("\x01\x05\x00\x02\xD0", 5));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sop.page.edid) + 5, 123),
              std::string(123, '\0'));
    const std::string path = testing::TempDir() + "/s_edid_page.bin";
    ASSERT_TRUE(fenxtest::WriteFile(
        path, std::string(reinterpret_cast<const char*>(sop.page.edid) + 128, 128)));
    std::string out;
    ASSERT_EQ(fenxtest::RunCommand("edid-decode " + path + " 2>&1", &out), 0);
    SCOPED_TRACE(out);
    EXPECT_NE(out.find("EDID Structure Version & Revision: 1.3"), std::string::npos);
    // The preferred timing is the mode asked for, at 60 Hz as CVT rounds it.
    std::smatch dtd;
    ASSERT_TRUE(std::regex_search(out, dtd, std::regex("DTD 1:\\s+1280x720\\s+([0-9.]+) Hz")));
    EXPECT_NEAR(std::stod(dtd[1]), 60.0, 0.05);

    // A refused page is reported and nothing is saved.
    sop.steps.clear();
    sop.failEdid = 0xE0830000u;
    EXPECT_EQ(face.SetEdidInfo(1, 16, edid), 0xE0830000u);
    EXPECT_EQ(sop.steps, (std::vector<std::string>{"edid"}));
}

}  // namespace

namespace {

// The joined-stream input is named with its number: stripped of digits and
// signs it would read "ST", so the plain name is given in full.
TEST_F(FeedstageInputCutTest, PureNameOfAJoinedStreamInput) {
    SProcessorVInfo& v = src.V(0, 0x20003);
    Input(v, 0, 3, 0, 36);
    EXPECT_EQ(face.GetPureInputSignalTypeString(0, Pos(3, 0, 36)), "ST2110");
    Input(v, 0, 3, 1, 34);
    EXPECT_EQ(face.GetPureInputSignalTypeString(0, Pos(3, 1, 34)), "SDI");
}

// Balance settings of a processor's SDI input, by processor type.
TEST_F(FeedstageInputCutTest, BalanceOfSdiInputsByProcessorType) {
    const std::set<int> refused = {0x20005, 0x20009, 0x2000A, 0x2000B, 0x20013,
                                   0x20017, 0x2001C, 0x2001D, 0x2001E, 0x2001F};
    for (int t = 0x20002; t <= 0x20021; ++t) {
        src.types[0] = t;
        EXPECT_EQ(face.IsSupportInputSignalBalanceSet(0, Pos(0, 0, 32)), !refused.count(t)) << t;
    }
}

// The EDID checks a video processor does not take: the limits are left as
// they are, no size is refused, and no old-sender check answers. An S
// sender compares the size it now shows with the one sent.
TEST_F(FeedstageInputCutTest, EdidChecksByFamily) {
    src.V(0, 0x20009);
    CSenderEdidLimitData limits;
    limits.maxWidth = 1234;
    EXPECT_TRUE(face.GetEdidLimitInfo(0, 16, &limits));
    EXPECT_EQ(limits.maxWidth, 1234);
    QString text;
    EXPECT_EQ(face.GetVideoEdidErrorInfo(20000, 20000, 1, text), 0u);
    bool ok = true;
    EXPECT_FALSE(face.CheckSuccessOldSenderSetEdid(0, 1920, 1080, ok));

    src.prcClass = 1;
    EXPECT_FALSE(face.CheckSuccessOldSenderSetEdid(0, 1920, 1080, ok));  // no S record
    src.s.reset(new SSenderCardInfo());
    src.s->inputWidth = 1920;
    src.s->inputHeight = 1080;
    ok = false;
    ASSERT_TRUE(face.CheckSuccessOldSenderSetEdid(0, 1920, 1080, ok));
    EXPECT_TRUE(ok);
    ASSERT_TRUE(face.CheckSuccessOldSenderSetEdid(0, 1920, 1200, ok));
    EXPECT_FALSE(ok);
    ASSERT_TRUE(face.CheckSuccessOldSenderSetEdid(0, 1280, 1080, ok));
    EXPECT_FALSE(ok);
}

// The older one-input senders measure the frame period: a rate within 0.01
// of 50, 60, 120 or 240 is that rate; other models give the rate they report.
TEST_F(FeedstageInputCutTest, FramePeriodRatesOfOlderSenders) {
    src.prcClass = 1;
    src.s.reset(new SSenderCardInfo());
    src.s->inputWidth = 1920;
    src.s->inputHeight = 1080;
    src.s->r3B = 30;  // the reported rate, which the measuring models ignore
    struct Case {
        int type;
        uint32_t period;
        float rate;
    } const cases[] = {
        {7, 2083507, 60.0f},  {7, 2086811, 59.9f}, {11, 2499550, 50.0f}, {14, 2499000, 50.02f},
        {14, 520833, 240.0f}, {1, 2083507, 30.0f}, {1, 0, 30.0f},
    };
    for (const Case& c : cases) {
        src.types[0] = c.type;
        src.s->vSync = c.period;
        EXPECT_NEAR(face.GetAllInputMaxRate(0), c.rate, 1e-4) << c.type << " " << c.period;
    }
    src.s->inputHeight = 0;  // no signal
    EXPECT_EQ(face.GetAllInputMaxRate(0), 0.0f);
}

}  // namespace
