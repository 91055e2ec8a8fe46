// The project's sender settings pushed into Z senders: which senders are
// written, in which order, the progress shares and the closing save.
#include <cstring>
#include <string>
#include <vector>

#include "../LogicStubs/NullFeedstageLogic.h"
#include "DevlogicFixture.h"
#include "ICustomProgressbar.h"
#include "RangeBar.h"
#include "ProjectToProcessor.h"
#include "ResultCode.h"
#include "SenderLogic.h"

using namespace devlogictest;

namespace {

// Writes a five-sender project into a recorder that stands in for the Z card operations, then
// compares what arrived. The recorder notes device ids or values from the calls it overrides and
// answers 0, except that a test can choose the brightness result. The fixture puts three device
// records in the store, ties project senders to them by index and replaces the sleep; each test
// then edits the project, calls SetProjectDataToProcessor and reads the recorder and the progress
// bar. Two tests leave out the null feed, so that joint layouts and layers reach the recorder
// through the library's own video-source logic.
struct CNamesZOP : CRecordingZOP {
    std::vector<unsigned> names, brightness;
    std::vector<std::vector<unsigned>> saves;
    // The answer to SetBrightness; a test sets an error code here to make this one step fail while
    // the other overridden calls still answer 0.
    uint32_t brightnessResult = 0;
    // Only calls for a single device are kept, so the list has one entry per sender written on its
    // own. A call for several ids at once would leave no trace here.
    uint32_t SetName(unsigned int* ids, int count, SZPrcName&) override {
        if (count == 1) names.push_back(ids[0]);
        return 0;
    }
    // The id is noted before the result goes back, so a write that fails still shows as attempted.
    uint32_t SetBrightness(unsigned int* ids, int count, SZBrightnessParam&) override {
        if (count == 1) brightness.push_back(ids[0]);
        return brightnessResult;
    }
    std::vector<float> portBright;
    // Reads the first 16 bytes of the table as four floats, one for each port the fixture gives a
    // device. Each call replaces what the one before left, so a test sees the last write.
    uint32_t SetPortBrightInfo(unsigned int*, int, SZPortBrightParam& p) override {
        portBright.assign(4, 0.0f);
        std::memcpy(portBright.data(), p.table, 16);
        return 0;
    }
    std::vector<std::string> joints;
    // Writes a request as one line: input, canvas size and part count, then a bar and the numbers
    // of each entry in items. The loop follows items itself, not itemCount, so a count that
    // disagrees with the entries shows up in the text.
    uint32_t SetVideoJointOffset(unsigned int*, int, SZVideoJointOffset& p) override {
        std::string s = std::to_string(p.jointIndex) + " " + std::to_string(p.jointX) + "x" +
                        std::to_string(p.jointY) + " " + std::to_string(p.itemCount);
        for (const auto& item : p.items) {
            s += " |";
            for (int v : {int(item.lead[0]), int(item.lead[1])}) s += " " + std::to_string(v);
            for (uint16_t v : item.values) s += " " + std::to_string(v);
        }
        joints.push_back(s);
        return 0;
    }
    // The layer requests, as "device: what".
    std::vector<std::string> layers;
    uint32_t SetLayerInputSignal(unsigned int* ids, int, SZLayerInputSignalParam& p) override {
        layers.push_back(std::to_string(ids[0]) + ": input " + std::to_string(p.layer) + " " +
                         std::to_string(p.inputSignal));
        return 0;
    }
    // The fraction is copied bytewise into a float and written in thousandths, so 0.5 appears as
    // 500; the cast cuts off the rest instead of rounding.
    uint32_t SetLayerAlphaParam(unsigned int* ids, int, SZLayerAlphaParam& p) override {
        float a = 0;
        std::memcpy(&a, &p.alpha, sizeof a);
        layers.push_back(std::to_string(ids[0]) + ": alpha " + std::to_string(p.layer) + " " +
                         std::to_string(int(a * 1000)));
        return 0;
    }
    uint32_t SetLayerPostionSizeParam(unsigned int* ids, int, SZLayerPostionSizeParam& p) override {
        layers.push_back(std::to_string(ids[0]) + ": place " + std::to_string(p.layer) + " " +
                         std::to_string(p.selector) + " " + std::to_string(p.x) + "," +
                         std::to_string(p.y) + " " + std::to_string(p.width) + "x" +
                         std::to_string(p.height));
        return 0;
    }
    std::vector<SZArtnetParam> artnet;
    uint32_t SetArtnetParam(unsigned int*, int, SZArtnetParam& p) override {
        artnet.push_back(p);
        return 0;
    }
    std::vector<SZ3DRightInputSignal> rightEyes;
    uint32_t Set3DRightInputSignal(unsigned int*, int, SZ3DRightInputSignal& p) override {
        rightEyes.push_back(p);
        return 0;
    }
    // Keeps the whole id list of each save. A count of 0 adds an empty entry rather than none,
    // which lets a test tell a save with no devices from no save at all.
    uint32_t SaveSettings(unsigned int* ids, int count, SZSaveSettingsParam&) override {
        saves.emplace_back(ids, ids + count);
        return 0;
    }
};

class ProjectToProcessor : public CDevlogicFixture {
public:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        CProjectToProcessor::s_sleep = [](unsigned) {};
        // Five project senders, of which those at 0, 2 and 4 are online as
        // devices 10, 11 and 12.
        CFakeDeviceSet& s = Set(enSenderZ, 3);
        for (unsigned id : {10u, 11u, 12u}) {
            SNewSenderCardInfo r = ZRecord(id, 40);
            r.portCount = 4;
            r.outputPortCount = 4;
            s.prc.z.records.push_back(r);
        }
        s.op.prc.zop = &zop;
        AddProjectSenders(5, 4);
        // Device ids by project position. No record has id 90 or 91, so the senders at 1 and 3 are
        // offline. The index the tests pass is the position, not the id: 4 means device 12.
        const int devices[] = {10, 90, 11, 91, 12};
        for (int i = 0; i < 5; ++i) {
            GetProjectData()->GetSender(i)->SetIndex(devices[i]);
            GetProjectData()->GetSender(i)->SetExportConfig(true);
        }
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    }
    void TearDown() override {
        // The hook is static and outlives the fixture; it is left with a function that captures
        // nothing, so it cannot refer to a destroyed test.
        CProjectToProcessor::s_sleep = [](unsigned) {};
        CDevlogicFixture::TearDown();
    }
    CNamesZOP zop;
    CRangeBar bar;
    // The video-source steps answer 0 here: these cases follow the sender
    // logic's own writes.
    CNullFeedstageLogic feed;
};

// Index -1 takes in every project sender; the two offline ones get neither writes nor a share. The
// second sender starts at 33, so its first mark is 33 + 3.3 = 36.3, shown as 36, and its third is
// 42.9, shown as 43. Three shares of 33 end at 99, not at 100.
TEST_F(ProjectToProcessor, EveryOnlineSenderInIndexOrderWithItsShare) {
    EXPECT_EQ(CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, -1, &bar),
              RC_OK);
    EXPECT_EQ(zop.names, (std::vector<unsigned>{10, 11, 12}));
    EXPECT_EQ(zop.brightness, (std::vector<unsigned>{10, 11, 12}));
    // A share of 100 / 3 = 33: 0.1, 0.2, 0.3, (model 40 has the screen
    // colour settings) 0.6 and (the layers) 0.9 of it, rounded, then the end.
    EXPECT_EQ(bar.ranges, (std::vector<int>{3, 7, 10, 20, 30, 33, 36, 40, 43, 53, 63, 66, 69, 73,
                                            76, 86, 96, 99}));
    ASSERT_FALSE(zop.saves.empty());
    EXPECT_EQ(zop.saves.back(), (std::vector<unsigned>{10, 11, 12})) << "the closing save";
}

// Position 2 is device 11: it drops out of the brightness list but stays among the names and in
// the closing save.
TEST_F(ProjectToProcessor, ExportSwitchOffWritesOnlyTheFirstGroup) {
    GetProjectData()->GetSender(2)->SetExportConfig(false);
    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, -1, &bar);
    EXPECT_EQ(zop.names, (std::vector<unsigned>{10, 11, 12}));
    EXPECT_EQ(zop.brightness, (std::vector<unsigned>{10, 12}));
    ASSERT_FALSE(zop.saves.empty());
    EXPECT_EQ(zop.saves.back(), (std::vector<unsigned>{10, 11, 12})) << "still stored";
}

TEST_F(ProjectToProcessor, AnOfflineIndexWritesNothing) {
    EXPECT_EQ(CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, 1, &bar),
              RC_OK);
    EXPECT_TRUE(zop.names.empty());
    EXPECT_TRUE(bar.ranges.empty());
    ASSERT_EQ(zop.saves.size(), 1u);
    EXPECT_TRUE(zop.saves[0].empty()) << "the closing save gets an empty list";
}

// A single sender has the full 100 as its share, hence marks at 10, 20, 30, 60, 90 and 100. The
// brightness error comes back as the result, yet the marks run to the end and device 12 is still
// saved.
TEST_F(ProjectToProcessor, AFailedWriteIsReportedAndTheSequenceGoesOn) {
    zop.brightnessResult = RC_NO_REPLY;
    EXPECT_EQ(CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, 4, &bar),
              RC_NO_REPLY);
    EXPECT_EQ(zop.names, (std::vector<unsigned>{12}));
    EXPECT_EQ(bar.ranges, (std::vector<int>{10, 20, 30, 60, 90, 100}));
    ASSERT_FALSE(zop.saves.empty());
    EXPECT_EQ(zop.saves.back(), (std::vector<unsigned>{12}));
}

TEST_F(ProjectToProcessor, EachPortTakesTheBrightnessOfItsFirstGroup) {
    // Group 0 at 50 % holds ports 0 and 2, group 1 at 80 % ports 1 and 2;
    // port 3 is in no group.
    SPortGroupParam groups;
    groups.validCount = 2;
    groups.groups[0].brightness = 50;
    // One bit per port: 0x05 is bits 0 and 2, 0x06 below is bits 1 and 2. Port 2 is in both
    // groups, so it shows which one wins.
    groups.groups[0].portFlags[0] = 0x05;
    groups.groups[1].brightness = 80;
    groups.groups[1].portFlags[0] = 0x06;
    GetProjectData()->GetSender(0)->SetPortGroupInfo(groups);
    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, 0, &bar);
    ASSERT_EQ(zop.portBright.size(), 4u);
    EXPECT_FLOAT_EQ(zop.portBright[0], 0.5f);
    EXPECT_FLOAT_EQ(zop.portBright[1], 0.8f);
    EXPECT_FLOAT_EQ(zop.portBright[2], 0.5f);
    EXPECT_FLOAT_EQ(zop.portBright[3], 1.0f);
}

TEST_F(ProjectToProcessor, OnlyTheJoinedDviInputsLayoutGoesToTheCard) {
    struct SCase {
        const char* what;
        int input;
        int parts;
        std::vector<std::string> expected;
    } cases[] = {
        // Four parts of 960 x 540: part n (1 to 4) enabled, source 0,0, at
        // its quarter of 1920 x 1080.
        {"the joined DVI input",
         80,
         4,
         {"80 1920x1080 4 | 1 1 0 0 0 0 960 540 | 2 1 0 0 960 0 960 540 | 3 1 0 0 0 540 960 540 "
          "| 4 1 0 0 960 540 960 540"}},
        {"a joined SDI input", 96, 4, {}},
        {"no parts", 80, 0, {}},
    };
    for (const SCase& c : cases) {
        // The recorder lives through all three cases; without this the line of the first case
        // would still be there when the other two expect none.
        zop.joints.clear();
        SenderJointOffset joint;
        joint.jointInput = c.input;
        joint.dstWidth = 1920;
        joint.dstHeight = 1080;
        joint.videoCount = c.parts;
        // The parts get only their size here; the offsets 960 and 540 in the expected text are not
        // set by this test.
        for (SJointDvi& d : joint.dvi) {
            d.width = 960;
            d.height = 540;
        }
        GetProjectData()->GetSender(0)->SetInputJointOffsetInfo(&joint);
        // Through the library's own video-source logic: the layout is not
        // on its interface.
        CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, 0, &bar);
        EXPECT_EQ(zop.joints, c.expected) << c.what;
    }
}

// Through the library's own video-source logic a project layer reaches the
// card: its input, its transparency (percent to a fraction) and its window
// with the shown flag and the first scaler switch.
TEST_F(ProjectToProcessor, ALayerReachesTheCardThroughTheVideoSourceLogic) {
    // SetLayerInfo takes a bare pointer without a length, so the array has the full
    // LAYER_WND_COUNT entries even though only layer 0 is filled in.
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    layers[0].sourceType = 80;
    layers[0].alpha = 50;
    layers[0].flags[1] = 1;
    layers[0].rect = QRect(8, 0, 1920, 1080);
    GetProjectData()->GetSender(0)->SetLayerInfo(layers.data());
    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, 0, &bar);
    // Guards the range below, which would run past the end with fewer than three lines. Lines
    // after the third are left unchecked.
    ASSERT_GE(zop.layers.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(zop.layers.begin(), zop.layers.begin() + 3),
              (std::vector<std::string>{"10: input 0 80", "10: alpha 0 500",
                                        "10: place 0 3 8,0 1920x1080"}));
}

}  // namespace

TEST_F(ProjectToProcessor, TheDmxChannelsAndRightEyeMarksOfTheProjectAreWritten) {
    // An Art-Net model with 3D.
    SNewSenderCardInfo* r = Store().GetNewSenderInfoById(10);
    r->senderType = 16;
    r->supports3D = true;
    CSender* s = GetProjectData()->GetSender(0);
    SenderDMX dmx;
    // Read, change and write back, so the DMX fields not touched here keep the values the project
    // already holds.
    s->GetDMX(dmx);
    dmx.rgb.channel = 0x20;
    dmx.gChannel = 0x21;
    dmx.bChannel = 0x22;
    s->SetDMX(dmx);
    Sender3D d3;
    s->Get3D(d3);
    // The position in right is the position in the data that is sent: entries 2 and 7 come out at
    // data[2] and data[7].
    d3.right[2].sourceType = 48;
    d3.right[7].sourceType = 16;
    s->Set3D(d3);
    EXPECT_EQ(CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, 0, &bar),
              RC_OK);
    ASSERT_EQ(zop.artnet.size(), 1u);
    EXPECT_EQ(zop.artnet[0].red.start, 0x20);
    EXPECT_EQ(zop.artnet[0].green.start, 0x21);
    EXPECT_EQ(zop.artnet[0].blue.start, 0x22);
    ASSERT_EQ(zop.rightEyes.size(), 1u);
    EXPECT_EQ(zop.rightEyes[0].data[2], 48);
    EXPECT_EQ(zop.rightEyes[0].data[7], 16);
}
