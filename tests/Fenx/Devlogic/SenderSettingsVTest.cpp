// Sender settings on video processors: each goes to the processor's current
// screen group with the values worked out by hand, then into that group's
// block of the store and into the project.
#include <cstring>
#include <string>
#include <vector>

#include "DemoSenderData.h"
#include "DevlogicFixture.h"
#include "FeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProcessorVDefine.h"
#include "ResultCode.h"
#include "SenderLogic.h"

using namespace devlogictest;

namespace {

// Records each screen-group request as (name, device, group, value).
struct CGroupVOP : IProcessorVOP {
    // One recorded request. Sent() joins only name and id into strings such as "red@0"; group,
    // value and extra are read through steps directly. What the last three hold depends on the
    // request: the overrides below put slots, frame numbers or port indexes there when a request
    // has no screen group.
    struct SStep {
        std::string name;
        unsigned id;
        int group;
        int value;
        int extra;
    };
    std::vector<SStep> steps;
    // Grows by one entry only for requests that take a list of devices, so its indexes do not run
    // parallel to those of steps. Ten single-device requests followed by a save give eleven steps
    // but one list.
    std::vector<std::vector<unsigned>> idLists;  // of the requests for many devices
    // Name of the step to refuse. Every step has a name, so the empty string refuses nothing, and
    // clear() is how the tests turn refusal off.
    std::string failStep;
    uint32_t failCode = 0xE0830999u;
    int failOnly = -1;  // the one device that refuses; -1: every device

    // Logs the request before deciding its answer, so a refused request still shows up in steps;
    // tests that check where a series stopped depend on this. The answer is failCode only when the
    // name matches failStep and failOnly is negative or equals the id, otherwise 0.
    uint32_t Step(const char* name, unsigned id, int group, int value, int extra = 0) {
        steps.push_back({name, id, group, value, extra});
        return failStep == name && (failOnly < 0 || int(id) == failOnly) ? failCode : 0;
    }
    // Copies the whole device list, because the pointer belongs to the caller, but passes only the
    // first id on to Step. A request for processors 0 and 1 therefore reads "bright@0" in Sent(),
    // and failOnly is compared with 0 alone: failOnly = 1 would not refuse it.
    uint32_t Many(const char* name, unsigned* ids, int n, int group, int value) {
        idLists.emplace_back(ids, ids + n);
        return Step(name, n > 0 ? ids[0] : 0, group, value);
    }
    // Follows the pattern of Many, but with group 0 and the number of devices as the value. Sent()
    // shows "save@0" for a save of both processors; which ones were saved is seen in idLists.
    uint32_t SaveSettings(unsigned int* ids, int n) override {
        idLists.emplace_back(ids, ids + n);
        return Step("save", n > 0 ? ids[0] : 0, 0, n);
    }
    uint32_t SetScreenGroupBright(unsigned int* ids, int n, SVSetGroupBright& r) override {
        return Many("bright", ids, n, r.groupIndex, r.brightness);
    }
    uint32_t SetScreenGroupColorTemperatureSwitch(unsigned int* ids, int n,
                                                  SVSetGroupColorTemperatureSwitch& r) override {
        return Many("switch", ids, n, r.groupIndex, r.enable);
    }
    uint32_t SetScreenGroupColorTemperature(unsigned int* ids, int n,
                                            SVSetGroupColorTemperature& r) override {
        return Many("temperature", ids, n, r.groupIndex, r.colorTemperature);
    }
    uint32_t SetScreenGroupColorRed(unsigned int id, SVSetGroupColorRed& r) override {
        return Step("red", id, r.groupIndex, r.value);
    }
    uint32_t SetScreenGroupColorGreen(unsigned int id, SVSetGroupColorGreen& r) override {
        return Step("green", id, r.groupIndex, r.value);
    }
    uint32_t SetScreenGroupColorBlue(unsigned int id, SVSetGroupColorBlue& r) override {
        return Step("blue", id, r.groupIndex, r.value);
    }
    // The cast reads the low 16 bits as a signed number, so a hue carried as 0xFE00 is recorded as
    // -512 and not as 65024. The brightness compensation below is treated the same way for the
    // same reason.
    uint32_t SetScreenGroupTone(unsigned int id, SVSetGroupColorTone& r) override {
        return Step("hue", id, r.groupIndex, int16_t(r.value));
    }
    uint32_t SetScreenGroupSaturation(unsigned int id, SVSetGroupColorSaturation& r) override {
        return Step("saturation", id, r.groupIndex, r.value);
    }
    uint32_t SetScreenGroupBrightCompensation(unsigned int id,
                                              SVSetGroupBrightCompensation& r) override {
        return Step("compensation", id, r.groupIndex, int16_t(r.value));
    }
    uint32_t SetScreenGroupBrightContrast(unsigned int id, SVSetGroupBrightContrast& r) override {
        return Step("contrast", id, r.groupIndex, r.value);
    }
    uint32_t SetScreenTestMode(unsigned int id, SVSetScreenTestMode& r) override {
        return Step("test", id, r.groupIndex, r.testMode, r.testValue);
    }
    // The three colour parts are packed into one value, red highest: 10, 20, 30 becomes 10·65536 +
    // 20·256 + 30 = 660510. This works for parts from 0 to 255; a larger one would run into its
    // neighbour.
    uint32_t SetScreenTestModeRGB(unsigned int id, SVSetScreenTestModeRGB& r) override {
        return Step("rgb", id, r.groupIndex, r.red << 16 | r.green << 8 | r.blue);
    }
    uint32_t SetScreenLockScreen(unsigned int id, SVSetScreenLockScreen& r) override {
        return Step("freeze", id, r.groupIndex, r.locked);
    }
    // The switch goes into value and the fade time in milliseconds into extra. Blacking out and
    // changing the fade time both arrive here, so the tests tell them apart by these two numbers,
    // not by the name.
    uint32_t SetScreenOnOrOff(unsigned int id, SVSetScreenOnOrOff& r) override {
        return Step("black", id, r.groupIndex, r.screenOn, r.onOffValue);
    }
    uint32_t SetScreenLowBright(unsigned int id, SVSetScreenLowBright& r) override {
        return Step("lowbright", id, r.groupIndex, r.enable);
    }
    uint32_t SetHdrMode(unsigned int id, SVSetHdrMode& r) override {
        return Step("hdr", id, r.groupIndex, r.mode);
    }
    uint32_t SetHdrDynamicCalibra(unsigned int id, SVSetHdrDynamicCaliEnable& r) override {
        return Step("dynamic", id, r.groupIndex, r.enable);
    }
    uint32_t SetExactColorEnable(unsigned int id, SVSetExactColorEnable& r) override {
        return Step("exact", id, r.groupIndex, r.enable);
    }
    uint32_t SetExactColorOutSpaceMode(unsigned int id, SVSetExactColorOutSpaceMode& r) override {
        return Step("space", id, r.groupIndex, r.mode);
    }
    // Holds the eight values of the latest request only. They are copied out because the request
    // object belongs to the caller and may be gone once the call returns.
    float custom[8] = {};
    uint32_t SetExactColorOutSpaceCustomColor(unsigned int id,
                                              SVSetExactColorOutSpaceCustomColor& r) override {
        std::memcpy(custom, r.customColor, sizeof custom);
        return Step("custom", id, r.groupIndex, 0);
    }
    uint32_t SetExactColorLCPColorMode(unsigned int id, SVSetExactColorLCPColorMode& r) override {
        return Step("premode", id, r.groupIndex, r.mode);
    }
    // Only the first measured value is logged, cut to a whole number: 9.0 is recorded as 9. The
    // remaining values have to be checked through the store.
    uint32_t SetExactColorLCPMeasureColor(unsigned int id,
                                          SVSetExactColorLCPMeasureColor& r) override {
        return Step("pre", id, r.groupIndex, int(r.measureColor[0]));
    }
    uint32_t SetExactColorLCBColorMode(unsigned int id, SVSetExactColorLCBColorMode& r) override {
        return Step("aftermode", id, r.groupIndex, r.mode);
    }
    float measured[12] = {};
    uint32_t SetExactColorLCBMeasureColor(unsigned int id,
                                          SVSetExactColorLCBMeasureColor& r) override {
        std::memcpy(measured, r.measureColor, sizeof measured);
        return Step("after", id, r.groupIndex, 0);
    }
    uint32_t SetScreenGroupLowDelay(unsigned int id, SVSetScreenGroupLowDelay& r) override {
        return Step("lowdelay", id, r.groupIndex, r.enable);
    }
    uint32_t SetFiberOrPortOutPut(unsigned int id, SVFiberOrPortOutput& r) override {
        return Step("fibre", id, 0, r.outputMode);
    }
    // The group column carries r.param here, not a screen group; the switch itself is in value.
    uint32_t SetLayoutFromProcessor(unsigned int* ids, int n, SVLayoutFromPrcParam& r) override {
        return Many("fromsender", ids, n, r.param, r.realMapping);
    }
    uint32_t SetVideoBitWidth(unsigned int id, SVSetVideoBitWidth& r) override {
        return Step("bits", id, 0, r.bitWidth);
    }
    // Each rectangle is appended to areas while the port index goes into the step. As nothing else
    // writes to areas, its entries follow the order of the "area" steps, and areas.back() belongs
    // to the last of them.
    uint32_t SetPortControlArea(unsigned int id, SVPortControlArea& r) override {
        areas.push_back(r.area);
        return Step("area", id, 0, r.portIndex);
    }
    std::vector<SVPortArea> areas;
    uint32_t SetOutputPortBackUp(unsigned int id, SVSetOutputPortBackUp& r) override {
        return Step("backup", id, 0, r.portIndex, r.backup);
    }
    uint32_t SetScreenGroupCuttingLineSwitch(unsigned int id, SVSetCuttingLineSwitch& r) override {
        return Step("splitline", id, r.groupIndex, r.enable);
    }
    // Here the group column is the slot number, value is the audio mode and extra the index of the
    // source, so a test reads steps[n].group to check the slot.
    uint32_t SetInputAudioSwitch(unsigned int id, SVSetAudioSwitch& r) override {
        return Step("audio", id, r.slotNum, r.audioSwitch, r.sourceIndex);
    }
    uint32_t SetPrcAudioParam(unsigned int id, SVPrcAudioParam& r) override {
        return Step("volume", id, 0, r.param1, r.param2);
    }
    uint32_t SetVideoAbnormalCloseOut(unsigned int* ids, int n,
                                      SVVideoAbnormalCloseOut& r) override {
        return Many("abnormal", ids, n, 0, r.closeOut);
    }
    SVProcessorNetInfo net;
    uint32_t SetProcessorNetInfo(unsigned int id, SVProcessorNetInfo& r) override {
        net = r;
        return Step("net", id, 0, r.port);
    }
    std::string name;
    // strnlen bounds the read by the size of the field, so a name that fills it without a closing
    // zero is still taken whole and nothing beyond it is read.
    uint32_t SetProcessorName(unsigned int id, SVProcessorName& r) override {
        name.assign(r.name, strnlen(r.name, sizeof r.name));
        return Step("name", id, 0, 0);
    }
    uint32_t SetVSyncDelay(unsigned int id, SVHSSetVSyncDelay& r) override {
        return Step("vsyncdelay", id, 0, r.delay);
    }
    uint32_t SetDeviceMode(unsigned int id, SVSetDeviceMode& r) override {
        return Step("devicemode", id, 0, r.mode);
    }
    uint32_t SetFiberMode(unsigned int id, SVSetFiberMode& r) override {
        return Step("fibremode", id, 0, r.mode);
    }
    uint32_t SetVideoOutputMode(unsigned int id, SVSetVideoOutputMode& r) override {
        return Step("outputmode", id, 0, r.mode);
    }
    uint32_t SetScreenGroup3DEnable(unsigned int id, SVSet3DOpen& r) override {
        return Step("3d", id, r.groupIndex, r.enable);
    }
    // Both offsets share the extra column, the first in the upper half: 5 and 6 give 5·65536 + 6 =
    // 327686. This needs a second offset below 65536.
    uint32_t SetScreenGroup3DMode(unsigned int id, SVSet3DMode& r) override {
        return Step("3dmode", id, r.groupIndex, r.mode, r.modeValue1 << 16 | r.modeValue2);
    }
    // Records the source of entry 1, not entry 0, so a test has to fill rightEyeInputNumber[1] to
    // see its mark arrive.
    uint32_t SetScreenGroup3DRightEye(unsigned int id, SVSet3DRightEye& r) override {
        return Step("3dright", id, r.groupIndex, r.count, r.entries[1].sourceIndex);
    }
    uint32_t SetScreenGroup3DOutPut(unsigned int id, SVSet3DOutPut& r) override {
        return Step("3dout", id, r.groupIndex, r.outputFlag, r.outputValue);
    }
    uint32_t SetBatchOperation(unsigned int id) override { return Step("batch", id, 0, 0); }
    uint32_t SetFrequencyFlag(unsigned int id, SSetFrequencyFlag* r) override {
        return Step("freqflag", id, 0, r->flag);
    }
    // The frame number stands in the group column, red in value and blue in extra. Green is not
    // logged, so a test that cares about it must read it back from the store.
    uint32_t SetFramePureColor(unsigned int id, SSetFramePureColor* r) override {
        return Step("purecolor", id, r->frameNum, r->red, r->blue);
    }
    uint32_t SetFrameFeedstage(unsigned int id, SSetFrameFeedstage* r) override {
        return Step("framepos", id, r->frameNum, r->x, r->y);
    }
    uint32_t SetSharpenParam(unsigned int id, SVSetSharpenParam& r) override {
        return Step("sharpen", id, r.groupIndex, r.sharpenEnable, r.sharpenLevel);
    }
    uint32_t SetDynamicBrightness(unsigned int id, SVSetDynamicBrightness& r) override {
        return Step("dynamic-bright", id, r.groupIndex, r.enable);
    }
    uint32_t SetPortGroupEnable(unsigned int id, SVPortGroupEnable& r) override {
        return Step("groups", id, 0, r.enable);
    }
    uint32_t SetPortGroupName(unsigned int id, SVPortGroupName& r) override {
        return Step("groupname", id, r.entries[0].groupIndex, r.count, r.entries[0].name[0]);
    }
    // Logs the second entry and its third flag byte only. A test has to fill entries[1] and
    // flags[2] for its numbers to appear here; the other entries are checked in the stored groups.
    uint32_t SetPortGroupPortFlag(unsigned int id, SVPortGroupPortFlag& r) override {
        return Step("groupports", id, r.entries[1].groupIndex, r.count, r.entries[1].portFlags[2]);
    }
    uint32_t SetPortGroupBright(unsigned int id, SVPortGroupBright& r) override {
        return Step("groupbright", id, r.entries[1].groupIndex, r.count, r.entries[1].bright);
    }
    uint32_t SetInputVideo3DLUTOnOff(unsigned int id, S3DLUTOnOff* r) override {
        return Step("lut-on", id, int(r->slotNum), r->enable);
    }
    uint32_t SetInputVideoColorCurveData(unsigned int id, SColorCurveData* r) override {
        return Step("curve", id, int(r->slotNum), r->toAllSignal);
    }
    uint32_t DetectBoardCountInfo(unsigned int id) override { return Step("boards", id, 0, 0); }
    uint32_t DetectAllInputVideoInfo(unsigned int id) override { return Step("inputs", id, 0, 0); }
    // The two unnamed arguments are dropped from the log; only the slot is kept, as the value.
    uint32_t DetectInputVideoInfo(unsigned int id, int, unsigned int, int slot) override {
        return Step("input", id, 0, slot);
    }
    uint32_t DetectPortGroupInfo(unsigned int id) override { return Step("portgroups", id, 0, 0); }
    uint32_t DetectOtherInfo(unsigned int id) override { return Step("other", id, 0, 0); }
    uint32_t DetectScreenGroupSceneTotalInfo(unsigned int id, int group) override {
        return Step("scenes", id, group, 0);
    }
    uint32_t DetectBoardNetworkCommunicationInfo(unsigned int id, int board) override {
        return Step("st2110", id, 0, board);
    }
    uint32_t SetExactColorLCBLuminance(unsigned int id, SVSetExactColorLCBLuminance& r) override {
        return Step("luminance", id, r.groupIndex, r.luminance);
    }
};

// Common ground for the tests: two fake video processors whose requests end in vop, with the same
// two devices in the store and in the project. A test usually makes one call on Logic(), then
// compares the requests in vop, the store through Block() and the project through Project().
// googletest builds a fresh fixture object for each test, so the log and failStep start empty each
// time.
class SenderSettingsV : public CDevlogicFixture {
protected:
    // Two processors with their current screen group 2 (the block at
    // position 0), both in the project.
    void SetUp() override {
        // The base comes first because the store, the device set and the project used below are
        // reached through it.
        CDevlogicFixture::SetUp();
        CFakeDeviceSet& set = Set(enProcessorV, 2);
        for (unsigned id : {0u, 1u}) {
            SProcessorVInfo r = VRecord(id, 0x20003);
            r.curGroupIndex = 2;
            r.groups[0].groupIndex = 2;
            // One output board of three ports, numbered 0 to 2.
            r.portCount = 3;
            r.boardCount = 1;
            // The port tests count on this board: three ports mean three area requests, or six
            // backup requests when ports are doubled. Its ports are addressed as
            // boards[0].ports[0] to ports[2].
            r.boards[0].present = 1;
            r.boards[0].boardClass = 5;
            r.boards[0].ports.resize(3);
            for (int p = 0; p < 3; ++p) r.boards[0].ports[size_t(p)].portNum = p;
            set.prc.v.records.push_back(r);
        }
        // Routes the processors' requests to the recorder. vop is a member of the fixture, so it
        // lives as long as the test body that uses it.
        set.op.prc.vopOverride = &vop;
        // Fills the store from the records set up above, so the records have to be complete before
        // this call: a block or port added to them later would not be in the store until the next
        // read.
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        AddProjectSenders(2, 8);
        for (int i = 0; i < 2; ++i) {
            Project(i).SetIndex(i);
            Project(i).SetDeviceClass(4);
        }
    }
    ISenderLogic& Logic() { return *g_pSenderLogic; }
    // SaveParamToSender is called on the concrete class, so this cast gives access to it. It is a
    // static_cast with no check and relies on g_pSenderLogic pointing to a CSenderLogic.
    CSenderLogic& Own() { return *static_cast<CSenderLogic*>(g_pSenderLogic); }
    // Gives the current screen group's block inside the store itself, not a copy. The const is
    // cast away so that tests can plant starting values there. Neither pointer is checked: i has
    // to be 0 or 1, the processors made in SetUp.
    SScreenGroupVInfo& Block(int i) {
        const unsigned id = unsigned(i);
        return *const_cast<SScreenGroupVInfo*>(Store().GetProcessorVinfoById(id)->CurGroup());
    }
    // The index is the position in the project's sender list, which SetUp makes equal to the
    // device id, so Project(1) and Block(1) speak of the same processor.
    CSender& Project(int i) { return *GetProjectData()->GetSender(i); }
    // The steps' names in order, with their devices.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& s : vop.steps) out.push_back(s.name + "@" + std::to_string(s.id));
        return out;
    }
    CGroupVOP vop;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SenderSettingsV, BrightnessIsOneRequestForAllInHundredthsOfAPercent) {
    // A null list with count -1 selects every processor, and the last argument asks for the
    // settings to be saved afterwards, which is why a "save" step follows.
    ASSERT_EQ(Logic().SetBrightness(nullptr, -1, 50, true), RC_OK);
    EXPECT_EQ(Sent(), (Names{"bright@0", "save@0"}));
    EXPECT_EQ(vop.steps[0].group, 2);
    // 50 percent times 100 gives 5000. The store keeps this unit, while the project and
    // GetSenderBrightness keep the percentage, 5000 / 100 = 50.
    EXPECT_EQ(vop.steps[0].value, 5000);
    EXPECT_EQ(vop.idLists[0], (std::vector<unsigned>{0, 1})) << "both targets in one request";
    EXPECT_EQ(vop.idLists[1], (std::vector<unsigned>{0, 1})) << "the save too";
    EXPECT_EQ(Block(0).brightness, 5000);
    EXPECT_EQ(Block(1).brightness, 5000);
    EXPECT_EQ(Logic().GetSenderBrightness(1), 50);
    EXPECT_EQ(Project(1).GetBrightness(), 50);

    // The refused 20 percent would have been 2000 in the store and 20 in the project; both still
    // show the earlier 50 percent, so neither is written before the processor has accepted.
    vop.failStep = "bright";
    EXPECT_EQ(Logic().SetBrightness(nullptr, -1, 20, false), vop.failCode);
    EXPECT_EQ(Block(0).brightness, 5000) << "kept only once sent";
    EXPECT_EQ(Project(0).GetBrightness(), 50);
}

TEST_F(SenderSettingsV, ColourTemperatureAndGainsPerProcessor) {
    // No temperature: 6500 with the switch off; gains in 1/10000 truncated.
    ASSERT_EQ(Logic().SetColorTempRGB(nullptr, -1, 0, QColor(255, 128, 0), false, false), RC_OK);
    // Five requests for each of two processors. It is an ASSERT because the loop below indexes
    // expected by the position of the step.
    ASSERT_EQ(vop.steps.size(), 10u);
    // The gains are the colour parts scaled to 10000: 255 gives 10000, 128 · 10000 / 255 = 5019.6
    // is cut to 5019, and 0 stays 0. Rounding would give 5020 and fail here.
    const struct {
        const char* name;
        int value;
    } expected[] = {
        {"switch", 0}, {"temperature", 6500}, {"red", 10000}, {"green", 5019}, {"blue", 0}};
    // k % 5 finds the request within one processor's series and k < 5 tells which processor it
    // belongs to, so step 7 is the red gain of processor 1.
    for (size_t k = 0; k < vop.steps.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vop.steps[k].name, expected[k % 5].name);
        EXPECT_EQ(vop.steps[k].value, expected[k % 5].value);
        EXPECT_EQ(vop.steps[k].id, k < 5 ? 0u : 1u) << "one processor after the other";
        EXPECT_EQ(vop.steps[k].group, 2);
    }
    EXPECT_EQ(Block(1).colorTemp, 6500);
    EXPECT_EQ(Block(1).gains[1], 5019);
    EXPECT_EQ(Project(0).GetColorTempValue(), 6500) << "the temperature sent";
    EXPECT_FALSE(Project(0).IsAdjByColorTemp());

    // The log only ever grows, so it is emptied before each new call whose complete list of
    // requests is compared.
    vop.steps.clear();
    vop.failStep = "green";
    EXPECT_EQ(Logic().SetColorTempRGB(nullptr, -1, 3200, QColor(255, 255, 255), false, false),
              vop.failCode);
    EXPECT_EQ(Sent(), (Names{"switch@0", "temperature@0", "red@0", "green@0"}))
        << "the first failure stops";
    // The switch, the temperature 3200 and the red gain were accepted before green was refused,
    // yet the store still holds 6500. The block is written only after a processor's whole series
    // has succeeded, so a partly sent series leaves it as it was.
    EXPECT_EQ(Block(0).colorTemp, 6500);
}

TEST_F(SenderSettingsV, TestPatterns) {
    // The pattern's answer is not waited on.
    vop.failStep = "test";
    // Both requests were answered with failCode, and still the call gives RC_OK, goes on to the
    // second processor and puts pattern 4 into store and project. This differs from most settings
    // here, where a refusal leaves the old value in place.
    ASSERT_EQ(Logic().SetTestMode(nullptr, -1, 4, false), RC_OK);
    EXPECT_EQ(Sent(), (Names{"test@0", "test@1"}));
    EXPECT_EQ(Block(1).testMode, 4);
    EXPECT_EQ(Project(1).GetCurTestModel(), 4);

    vop.steps.clear();
    vop.failStep.clear();
    // A custom colour takes two requests for each processor: first pattern 15, then the colour
    // itself.
    ASSERT_EQ(Logic().SetCustomTestRGB(nullptr, -1, 10, 20, 30, false), RC_OK);
    EXPECT_EQ(Sent(), (Names{"test@0", "rgb@0", "test@1", "rgb@1"}));
    EXPECT_EQ(vop.steps[0].value, 15);
    EXPECT_EQ(vop.steps[1].value, 10 << 16 | 20 << 8 | 30);
    EXPECT_EQ(Block(0).testMode, 15);
    EXPECT_EQ(Block(0).customTestRGB[2], 30u);

    vop.steps.clear();
    vop.failStep = "rgb";
    // Unlike the pattern request, the colour request does count: its refusal ends the series at
    // processor 0, and processor 1 is sent neither pattern nor colour.
    EXPECT_EQ(Logic().SetCustomTestRGB(nullptr, -1, 1, 2, 3, false), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"test@0", "rgb@0"}));
    EXPECT_EQ(Block(0).customTestRGB[0], 10u) << "kept only once sent";

    // A measuring colour: the level only says whether one is given.
    vop.steps.clear();
    vop.failStep.clear();
    EXPECT_EQ(Logic().SetTestModeForMeasureGamut(1, 4, 7), RC_OK);
    ASSERT_EQ(Sent(), (Names{"test@1"}));
    // The level passed was 7, but what goes out is 1.
    EXPECT_EQ(vop.steps[0].extra, 1);
    EXPECT_EQ(Logic().SetTestModeFrame(0, true, false), RC_NO_FIELD) << "no test frame rate";
}

TEST_F(SenderSettingsV, PictureAdjustmentInProcessorUnits) {
    SHwPictureAdjust a;
    // The switch is off in the input, yet all four values are sent and the project shows the
    // adjustment as enabled. bEnable does not hold back a processor's picture adjustment.
    a.bEnable = 0;
    // Hue is scaled by 1024: -0.5 · 1024 = -512. Saturation and contrast are scaled by 100: 0.75
    // gives 75 and 1.5 gives 150. The compensation goes out unchanged. The fractions chosen are
    // exact in binary, so rounding plays no part in the results.
    a.hue = -0.5f;
    a.saturation = 0.75f;
    a.brightComp = -5;
    a.contrast = 1.5f;
    ASSERT_EQ(Logic().SetPictureAdj(nullptr, -1, a, false), RC_OK);
    ASSERT_EQ(vop.steps.size(), 8u);
    const struct {
        const char* name;
        int value;
    } expected[] = {{"hue", -512}, {"saturation", 75}, {"compensation", -5}, {"contrast", 150}};
    // Only the four requests for processor 0 are compared one by one; the values for processor 1
    // are covered by the checks on Block(1) below.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(vop.steps[k].name, expected[k].name);
        EXPECT_EQ(vop.steps[k].value, expected[k].value) << expected[k].name;
    }
    EXPECT_EQ(Block(1).hue, -512);
    EXPECT_EQ(Block(1).contrast, 150);
    // The project keeps the processor's own units, with the switch on.
    EXPECT_TRUE(Project(0).IsPicAdjEnable());
    EXPECT_EQ(Project(0).GetHueValue(), -512);
    EXPECT_EQ(Project(0).GetSatuValue(), 75);
    EXPECT_EQ(Project(0).GetBrightCompValue(), -5);
    EXPECT_EQ(Project(0).GetContrastValue(), 150);
}

TEST_F(SenderSettingsV, FreezeBlackFadeAndLowBrightness) {
    // Planted in the store before the call, because the fade time is taken from each processor's
    // own block: 0.5 s goes out as 500 for processor 0, while processor 1 has no time set and
    // sends 0.
    Block(0).blackFadeTime = 0.5f;
    ASSERT_EQ(Logic().SetScreenBlackOut(nullptr, -1, true), RC_OK);
    ASSERT_EQ(Sent(), (Names{"black@0", "black@1"}));
    EXPECT_EQ(vop.steps[0].value, 1);
    EXPECT_EQ(vop.steps[0].extra, 500) << "the group's fade time in ms";
    EXPECT_EQ(vop.steps[1].extra, 0);
    EXPECT_EQ(Block(1).black, 1);
    EXPECT_TRUE(Project(1).IsBlackout());

    vop.steps.clear();
    // The fade time has no request of its own. It travels with the black switch, so the stored
    // switch, 1 from the call above, has to be sent along or the screen would light up again. The
    // 300 ms are kept as 0.3 s in both store and project.
    ASSERT_EQ(Logic().SetBlackFadeTime(nullptr, -1, 300), RC_OK);
    ASSERT_EQ(Sent(), (Names{"black@0", "black@1"}));
    EXPECT_EQ(vop.steps[0].value, 1) << "the black switch as it is";
    EXPECT_EQ(vop.steps[0].extra, 300);
    EXPECT_FLOAT_EQ(Block(0).blackFadeTime, 0.3f);
    EXPECT_FLOAT_EQ(Project(0).GetBlackoutFadeTime(), 0.3f);

    vop.steps.clear();
    // Freezing stops at the first refusal, so processor 1 is never asked and neither store nor
    // project changes. The second call, with refusal switched off, then reaches both.
    vop.failStep = "freeze";
    EXPECT_EQ(Logic().SetScreenFreeze(nullptr, -1, true), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"freeze@0"}));
    EXPECT_EQ(Block(0).freeze, 0);
    EXPECT_FALSE(Project(0).IsFreezed());
    vop.failStep.clear();
    ASSERT_EQ(Logic().SetScreenFreeze(nullptr, -1, true), RC_OK);
    EXPECT_EQ(Block(1).freeze, 1);

    ASSERT_EQ(Logic().SetBetterGrayEnable(nullptr, -1, true, false), RC_OK);
    EXPECT_EQ(vop.steps.back().name, "lowbright");
    EXPECT_EQ(vop.steps.back().value, 1);
    EXPECT_TRUE(Store().IsBetterGrayEnable(1));
    EXPECT_TRUE(Project(1).IsBetterGray());
}

TEST_F(SenderSettingsV, ProcessorsSaveTheirSettings) {
    vop.failStep = "save";
    // -1 stands for every processor: one save request carries both ids, as idLists shows, and its
    // answer is handed back unchanged.
    EXPECT_EQ(Own().SaveParamToSender(-1), vop.failCode) << "the processor's answer";
    EXPECT_EQ(vop.idLists.back(), (std::vector<unsigned>{0, 1}));
}

TEST_F(SenderSettingsV, OnlyTheListedProcessorIsSentTo) {
    // A marker that the call would never produce, since 30 percent is 3000. If processor 1 were
    // written by mistake, the 1 would be gone. The project's value is remembered in before for the
    // same purpose.
    Block(1).brightness = 1;
    const int before = Project(1).GetBrightness();
    int first = 0;
    ASSERT_EQ(Logic().SetBrightness(&first, 1, 30, false), RC_OK);
    EXPECT_EQ(vop.idLists[0], (std::vector<unsigned>{0}));
    EXPECT_EQ(Block(0).brightness, 3000);
    EXPECT_EQ(Block(1).brightness, 1);
    EXPECT_EQ(Project(1).GetBrightness(), before);
}

TEST_F(SenderSettingsV, TheDemoProcessorTakesTheValueWithoutARequest) {
    // Demo mode and the demo type are chosen before InitDemoData, and the ASSERT makes sure that a
    // demo record exists, since the checks below go through its pointer.
    GetProjectData()->SetDemoModeEnable(true);
    GetProjectData()->SetDemoSenderType(0x20002);
    Logic().InitDemoData();
    ASSERT_NE(g_pDemoSenderData->GetVerSenderInfo(), nullptr);
    ASSERT_EQ(Logic().SetBrightness(nullptr, -1, 40, false), RC_OK);
    ASSERT_EQ(Logic().SetScreenFreeze(nullptr, -1, true), RC_OK);
    // The recorder stays empty, so neither setting went out as a request. The values land in the
    // demo record in the same unit as for a real processor, 40 · 100 = 4000, and the getters read
    // them from there.
    EXPECT_TRUE(vop.steps.empty());
    EXPECT_EQ(g_pDemoSenderData->GetVerSenderInfo()->CurGroup()->brightness, 4000);
    EXPECT_EQ(Logic().GetSenderBrightness(0), 40);
    EXPECT_TRUE(Logic().IsFreeze(0));
}

TEST_F(SenderSettingsV, HdrAndExactColourPerScreenGroup) {
    ASSERT_EQ(Logic().SetHDRState(nullptr, -1, 2, false), RC_OK);
    ASSERT_EQ(Logic().SetHDRDynamicCali(nullptr, -1, true, false), RC_OK);
    // Each call runs through both processors before the next call starts, hence the order hdr,
    // hdr, dynamic, dynamic. steps[1] is therefore the HDR request of processor 1.
    EXPECT_EQ(Sent(), (Names{"hdr@0", "hdr@1", "dynamic@0", "dynamic@1"}));
    EXPECT_EQ(vop.steps[1].value, 2);
    EXPECT_EQ(Block(1).hdrState, 2);
    EXPECT_EQ(Block(0).hdrDynamicCali, 1);

    vop.steps.clear();
    // The calls in this part take one device id as their first argument instead of a list, so only
    // processor 1 appears in the log.
    ASSERT_EQ(Logic().SetHDRColorSpaceMode(1, 6, false), RC_OK);
    ASSERT_EQ(Logic().SetEnableExactColorManage(1, 1, false), RC_OK);
    ASSERT_EQ(Logic().SetHDRColorSpaceBrightValue(1, 600, false), RC_OK);
    SHwHDRClrSpace space;
    // Eight different values, 0.1 to 0.8, so that a shifted or shortened copy is noticed: the last
    // one is checked in the request and the first one in the store.
    for (int k = 0; k < 8; ++k) space.values[k] = 0.1f * float(k + 1);
    ASSERT_EQ(Logic().SetHDRCustomClrSpaceTrans(1, &space, false), RC_OK);
    EXPECT_EQ(Sent(), (Names{"space@1", "exact@1", "luminance@1", "custom@1"}));
    EXPECT_EQ(vop.steps[0].value, 6);
    EXPECT_EQ(vop.steps[2].value, 600);
    EXPECT_FLOAT_EQ(vop.custom[7], 0.8f);
    EXPECT_EQ(Block(1).colorSpaceMode, 6);
    EXPECT_EQ(Block(1).exactColor, 1);
    EXPECT_EQ(Block(1).hdrScreenBright, 600);
    EXPECT_FLOAT_EQ(Block(1).customColorSpace[0], 0.1f);
    SExactColorParam rec;
    Project(1).GetExactColorInfo(rec);
    EXPECT_EQ(rec.colorMode, 6);
    EXPECT_EQ(rec.ledBrightness, 600);

    // Colours not known: only the mode goes out and the stored colours stay.
    vop.steps.clear();
    // A marker that differs from the 0 in the new colours, so the checks below can tell whether
    // the stored colours were overwritten.
    Block(0).afterCali[0].lumi = 5.0f;
    SHwSrcBrightAndClr colours;
    colours.bKnown = 0;
    // Each value equals its own index, so a result shows which place it came from. The values are
    // read in threes: primaries[3].lumY is 11 = 3·3 + 2, and afterCali[1].x is 4 = 1·3 + 1.
    for (int k = 0; k < 12; ++k) colours.values[k] = float(k);
    ASSERT_EQ(Logic().SetScreenBrightAndColor(0, &colours, false), RC_OK);
    EXPECT_EQ(Sent(), (Names{"aftermode@0"}));
    EXPECT_FLOAT_EQ(Block(0).afterCali[0].lumi, 5.0f);
    EXPECT_EQ(Block(0).afterCaliKnown, 0);
    Project(0).GetExactColorInfo(rec);
    EXPECT_FLOAT_EQ(rec.primaries[3].lumY, 11.0f) << "the project takes them";
    colours.bKnown = 1;
    ASSERT_EQ(Logic().SetScreenBrightAndColor(0, &colours, false), RC_OK);
    // The log was not emptied between the two calls: the first "aftermode" comes from the call
    // with unknown colours, the other two entries from the call with known ones.
    EXPECT_EQ(Sent(), (Names{"aftermode@0", "aftermode@0", "after@0"}));
    EXPECT_FLOAT_EQ(vop.measured[11], 11.0f);
    EXPECT_FLOAT_EQ(Block(0).afterCali[1].x, 4.0f);

    // The same for the colours before calibration.
    vop.steps.clear();
    Block(0).preCali[0].lumi = 5.0f;
    colours.bKnown = 0;
    // Replaces the 0 with 9, so that the project's new luminance can be told from the 5 that has
    // to stay in the store while the colours are unknown.
    colours.values[0] = 9.0f;
    ASSERT_EQ(Logic().SetColorBrightCalibrationPre(0, &colours, false), RC_OK);
    EXPECT_EQ(Sent(), (Names{"premode@0"}));
    EXPECT_FLOAT_EQ(Block(0).preCali[0].lumi, 5.0f);
    EXPECT_EQ(Block(0).preCaliKnown, 0);
    Project(0).GetExactColorInfo(rec);
    EXPECT_FLOAT_EQ(rec.preScreen[0].luminance, 9.0f) << "the project takes them";
    colours.bKnown = 1;
    ASSERT_EQ(Logic().SetColorBrightCalibrationPre(0, &colours, false), RC_OK);
    EXPECT_EQ(Sent(), (Names{"premode@0", "premode@0", "pre@0"}));
    EXPECT_FLOAT_EQ(Block(0).preCali[0].lumi, 9.0f);
    EXPECT_FLOAT_EQ(Block(0).preCali[1].x, 4.0f);
    colours.bKnown = 0;

    // Measured source colours are a Z setting: refused, nothing saved.
    vop.steps.clear();
    EXPECT_EQ(Logic().SetSrcBrightAndColor(0, colours.values, true), RC_NO_FIELD);
    EXPECT_TRUE(vop.steps.empty());
}

TEST_F(SenderSettingsV, OutputsPortAreasAndBackups) {
    // Low delay goes through the first processor; every group keeps it,
    // also when the processor refused.
    vop.failStep = "lowdelay";
    // The save argument is set, but no "save" step follows the refusal. Store and answer part ways
    // here: the caller gets the error, while the block of processor 1, which was never asked
    // itself, still shows the new value.
    EXPECT_EQ(Logic().SetLowLatency(nullptr, -1, true, true), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"lowdelay@0"}));
    EXPECT_EQ(vop.steps[0].group, 2);
    EXPECT_EQ(Block(1).zeroDelay, 1);
    vop.failStep.clear();

    vop.steps.clear();
    // One request to processor 0 serves both processors, and the record of processor 1 takes the
    // setting as well, as the check on fiberOutput below shows.
    ASSERT_EQ(Logic().SetFiberOutput(nullptr, -1, true, false), RC_OK);
    ASSERT_EQ(Logic().SetOutputColorDepth(1, 1, false), RC_OK);
    ASSERT_EQ(Logic().SetConnectFromSender(1, true, false), RC_OK);
    // The argument order differs from the neighbouring calls: the leading 1 is the switch, and the
    // list and count follow it. With null and -1 the request goes to both processors.
    ASSERT_EQ(Logic().SetSpiltLineShow(1, nullptr, -1), RC_OK);
    EXPECT_EQ(Sent(), (Names{"fibre@0", "bits@1", "fromsender@1", "splitline@0", "splitline@1"}));
    EXPECT_EQ(vop.steps[1].value, 10) << "depth 1 is 10 bits";
    EXPECT_EQ(vop.steps[2].value, 1);
    // The switch names the current group, whose lines are sent and cached;
    // group 0 showed the lines of another group.
    EXPECT_EQ(vop.steps[3].group, 2);
    EXPECT_EQ(Block(1).cutLineEnable, 1);
    EXPECT_EQ(Store().GetProcessorVinfoById(1)->fiberOutput, 1);
    EXPECT_EQ(Store().GetProcessorVinfoById(1)->outputColorDepth, 10);
    EXPECT_EQ(Store().GetProcessorVinfoById(1)->cnntFromSender, 1);

    // One port area, then all three; the rectangle's right and bottom are inclusive.
    vop.steps.clear();
    // Width and height are counted with both edges: 109 - 10 + 1 = 100 and 69 - 20 + 1 = 50. Plain
    // subtraction would lose one pixel in each direction.
    ASSERT_EQ(Logic().SetOnePortArea(0, 2, QRect(QPoint(10, 20), QPoint(109, 69))), RC_OK);
    EXPECT_EQ(vop.steps.back().value, 2);
    EXPECT_EQ(vop.areas.back().width, 100);
    EXPECT_EQ(vop.areas.back().height, 50);
    // A reference into the store's record, so it shows what the call above has left there.
    const SVOutputPortEntry& port2 = Store().GetProcessorVinfoById(0)->boards[0].ports[2];
    EXPECT_EQ(port2.x, 10);
    EXPECT_EQ(port2.height, 50);
    SHwPortAreaInfo areas[160] = {};
    // All 160 entries are filled, but the processor has three ports, so only entries 0, 1 and 2
    // are sent. The last of them starts at x = 2 · 100 = 200.
    for (int i = 0; i < 160; ++i) {
        areas[i].x = uint16_t(i * 100);
        areas[i].width = 100;
        areas[i].height = 10;
    }
    vop.steps.clear();
    ASSERT_EQ(Logic().SetAllPortArea(0, areas), RC_OK);
    EXPECT_EQ(Sent(), (Names{"area@0", "area@0", "area@0"})) << "one request a port";
    EXPECT_EQ(vop.areas.back().x, 200);

    // Backups: an all-set mask marks every port, doubled ports count twice.
    uint8_t all[10];
    std::memset(all, 0xFF, sizeof all);
    vop.steps.clear();
    ASSERT_EQ(Logic().SetSenderPortBackup(0, true, all, false, true), RC_OK);
    // Three ports, doubled by the last argument, make six requests numbered 0 to 5. The four bits
    // beyond port 5 in the first bytes of the mask, and all after them, lead to no request.
    EXPECT_EQ(vop.steps.size(), 6u);
    EXPECT_EQ(vop.steps.back().value, 5);
    EXPECT_EQ(Store().GetProcessorVinfoById(0)->boards[0].ports[1].backup, 1);
    // 0x02 has only bit 1 set, so port 1 alone is addressed, and the false argument clears its
    // backup. Ports outside the mask are left alone: port 0 keeps the 1 from the call before.
    uint8_t one[10] = {0x02};
    vop.steps.clear();
    ASSERT_EQ(Logic().SetSenderPortBackup(0, false, one, false, false), RC_OK);
    ASSERT_EQ(vop.steps.size(), 1u);
    EXPECT_EQ(vop.steps[0].value, 1);
    EXPECT_EQ(vop.steps[0].extra, 0);
    EXPECT_EQ(Store().GetProcessorVinfoById(0)->boards[0].ports[1].backup, 0);
    EXPECT_EQ(Store().GetProcessorVinfoById(0)->boards[0].ports[0].backup, 1);

    // The input choice has nothing to send to a processor: only the save.
    vop.steps.clear();
    EXPECT_EQ(Logic().SetVideoOutput(nullptr, -1, 1, false), RC_OK);
    EXPECT_TRUE(vop.steps.empty());
    EXPECT_EQ(Logic().SetVideoOutput(nullptr, -1, 1, true), RC_OK);
    EXPECT_EQ(Sent(), (Names{"save@0"}));
}

// Each selected processor gets the audio source in a request of its own;
// one that refuses keeps its old source in its record and in the project,
// and its refusal is the answer.
TEST_F(SenderSettingsV, AudioSourceGoesToEachProcessor) {
    SSignalPosInfo pos;
    pos.slotNum = 4;
    pos.sourceType = 33;
    pos.sourceIndex = 2;
    vop.failStep = "audio";
    // Limits the refusal to processor 0. That both appear in the log shows that the first refusal
    // does not end the loop, in contrast to freezing or the colour gains.
    vop.failOnly = 0;
    EXPECT_EQ(Logic().SetInputAudio(nullptr, -1, pos, false), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"audio@0", "audio@1"}));
    EXPECT_EQ(vop.steps[1].group, 4);
    // Source type 33 is sent as audio mode 1. The mode is derived from the type, while slot and
    // index are passed on as given.
    EXPECT_EQ(vop.steps[1].value, 1);
    EXPECT_EQ(vop.steps[1].extra, 2);
    EXPECT_EQ(Store().GetProcessorVinfoById(0)->audioSource.sourceType, 0u);
    EXPECT_EQ(Store().GetProcessorVinfoById(1)->audioSource.sourceType, 33u);
    EXPECT_EQ(Project(0).GetInputAudioV().sourceType, 0) << "refused: the old source";
    EXPECT_EQ(Project(1).GetInputAudioV().sourceType, 33);
    EXPECT_EQ(Project(1).GetInputAudioV().slotNum, 4);

    vop.steps.clear();
    // The same source is sent again, now only to processor 1 and refused there. The log shows that
    // a list with one entry leaves processor 0 out, and the last call confirms that the list also
    // limits what the project takes.
    vop.failOnly = 1;
    int second[] = {1};
    EXPECT_EQ(Logic().SetInputAudio(second, 1, pos, false), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"audio@1"}));
    vop.failStep.clear();
    EXPECT_EQ(Logic().SetInputAudio(second, 1, pos, false), RC_OK);
    EXPECT_EQ(Project(0).GetInputAudioV().sourceType, 0) << "not selected";
}

TEST_F(SenderSettingsV, AudioNetworkNameDelayModesAnd3D) {
    // Audio to each processor: mode 2 for source type 240.
    SSignalPosInfo pos;
    pos.slotNum = 3;
    pos.sourceType = 240;
    pos.sourceIndex = 1;
    ASSERT_EQ(Logic().SetInputAudio(nullptr, -1, pos, false), RC_OK);
    ASSERT_EQ(Logic().SetVolume(nullptr, -1, 4, 9, false), RC_OK);
    ASSERT_EQ(Logic().SetSignalAbnormal(nullptr, -1, true, false), RC_OK);
    // Audio source and volume go out once for each processor, while the reaction to a lost signal
    // is a single request for both; its two ids are in idLists.back().
    EXPECT_EQ(Sent(), (Names{"audio@0", "audio@1", "volume@0", "volume@1", "abnormal@0"}));
    EXPECT_EQ(vop.steps[1].group, 3);
    EXPECT_EQ(vop.steps[1].value, 2);
    EXPECT_EQ(vop.steps[3].extra, 9);
    EXPECT_EQ(vop.idLists.back(), (std::vector<unsigned>{0, 1}));
    // A reference into the store, used for the rest of the test, so each later check through v1
    // sees the record as the calls in between have left it.
    const SProcessorVInfo& v1 = *Store().GetProcessorVinfoById(1);
    EXPECT_EQ(v1.audioSource.sourceType, 240u);
    // Both audio parameters are kept: a later send of the project gives the
    // first back as it was.
    EXPECT_EQ(v1.audioParam1, 4);
    EXPECT_EQ(v1.headphoneVolume, 9);
    EXPECT_EQ(v1.signalAbnormal, 1);

    // A refused audio send with save: the save still goes, the refusal is
    // what the caller hears.
    vop.steps.clear();
    vop.failStep = "audio";
    // A different source type from the stored 240, so that the unchanged record proves that the
    // refused value was not taken.
    pos.sourceType = 0;
    EXPECT_EQ(Logic().SetInputAudio(nullptr, -1, pos, true), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"audio@0", "audio@1", "save@0"}));
    EXPECT_EQ(v1.audioSource.sourceType, 240u) << "the processor record keeps the old source";
    vop.failStep.clear();

    // Address 10.20.30.40: sent in host order, kept in network order.
    vop.steps.clear();
    ASSERT_EQ(Logic().SetSenderIPInfo(1, 0, 0x0A141E28u, 0xFFFFFF00u, 0x0A141E01u), RC_OK);
    EXPECT_EQ(Sent(), (Names{"net@1", "save@1"}));
    EXPECT_EQ(vop.net.ipAddr, 0x0A141E28u);
    EXPECT_EQ(vop.steps[0].value, 9099);
    // The stored address is read byte by byte, so the check does not depend on the byte order of
    // the machine: 0x0A, 0x14, 0x1E, 0x28 must lie in memory as 10, 20, 30, 40. Comparing it as an
    // integer with the value sent would fail on a little-endian machine.
    const uint8_t* kept = reinterpret_cast<const uint8_t*>(&v1.addr[0][0]);
    EXPECT_EQ((std::vector<int>{kept[0], kept[1], kept[2], kept[3]}),
              (std::vector<int>{10, 20, 30, 40}));

    vop.steps.clear();
    ASSERT_EQ(Logic().SetSenderName(1, QStringLiteral("Hall")), RC_OK);
    // The save follows without having been asked for: SetSenderName, like SetSenderIPInfo above,
    // takes no save argument.
    EXPECT_EQ(Sent(), (Names{"name@1", "save@1"}));
    EXPECT_EQ(vop.name, "Hall");
    EXPECT_STREQ(v1.name, "Hall");

    // VSync delay only where the processor says it has one.
    vop.steps.clear();
    EXPECT_EQ(Logic().SetVSyncDelay(1, 500), RC_NO_FIELD);
    EXPECT_TRUE(vop.steps.empty());
    // The support mark is set directly in the store, where the call looks it up. Until then the
    // value is turned down before a request is made.
    Store().GetProcessorVinfoById(1)->support.vsyncDelay = 1;
    ASSERT_EQ(Logic().SetVSyncDelay(1, 500), RC_OK);
    EXPECT_EQ(v1.vsyncDelay, 500);

    vop.steps.clear();
    ASSERT_EQ(Logic().SetDeviceMode(1, 1), RC_OK);
    ASSERT_EQ(Logic().SetFiberMode(1, 2), RC_OK);
    // The first two modes are accepted and kept, then the third is refused. The refused request is
    // in the log too, but the record keeps mode 0 until the repeated call succeeds.
    vop.failStep = "outputmode";
    EXPECT_EQ(Logic().SetVideoOutputMode(1, 3), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"devicemode@1", "fibremode@1", "outputmode@1"}));
    EXPECT_EQ(v1.deviceMode, 1);
    EXPECT_EQ(v1.fiberMode, 2);
    EXPECT_EQ(v1.videoOutputMode, 0) << "kept only once sent";
    vop.failStep.clear();
    ASSERT_EQ(Logic().SetVideoOutputMode(1, 3), RC_OK);
    EXPECT_EQ(v1.videoOutputMode, 3);
    EXPECT_EQ(GetProjectData()->GetSender(1)->GetVideoOutputMode(), 3);
    // VSync multiplication is a Z setting: refused before any target.
    vop.steps.clear();
    EXPECT_EQ(Logic().SetVSyncMultiFreq(nullptr, -1, 4, 1, 1, true), RC_NO_FIELD);
    EXPECT_TRUE(vop.steps.empty());

    // 3D: switch, mode with offsets, right eye, output order, batch and save.
    SHwSender3D d3;
    d3.bEnable3D = true;
    d3.bRightFirst = true;
    d3.delayTime = 971000;
    d3.mode = 2;
    d3.xOffset = 5;
    d3.yOffset = 6;
    // Entry 1 is used because the recorder logs the source of that entry.
    d3.rightEyeInputNumber[1].sourceIndex = 7;
    vop.steps.clear();
    ASSERT_EQ(Logic().SetSender3DInfo(0, d3, true), RC_OK);
    EXPECT_EQ(Sent(), (Names{"3d@0", "3dmode@0", "3dright@0", "3dout@0", "batch@0", "save@0"}));
    EXPECT_EQ(vop.steps[0].group, 2) << "the switch names the current group";
    EXPECT_EQ(vop.steps[1].group, 2);
    EXPECT_EQ(vop.steps[1].extra, 5 << 16 | 6);
    EXPECT_EQ(vop.steps[2].extra, 7);
    // The order of the eyes and the delay share the output request: right first is sent as 1 in
    // the flag, the delay unchanged beside it.
    EXPECT_EQ(vop.steps[3].value, 1);
    EXPECT_EQ(vop.steps[3].extra, 971000);
    EXPECT_TRUE(Block(0).threeD.bEnable3D);
    EXPECT_EQ(Block(0).threeD.delayTime, 971000u);
    Sender3D project3D;
    Project(0).Get3D(project3D);
    EXPECT_EQ(project3D.delayTime, 971000);
    EXPECT_FALSE(project3D.bRightFirst) << "the project keeps left-first";
    EXPECT_EQ(project3D.right[1].sourceIndex, 7) << "the right-eye marks as set";
}

TEST_F(SenderSettingsV, FramesDynamicBrightnessAndPortGroups) {
    // Frame remapping: one request a processor, the first refusal counts.
    SHwFrequencyFlag flag;
    flag.value = 2;
    vop.failStep = "freqflag";
    EXPECT_EQ(Logic().SetFrequencyFlag(nullptr, -1, &flag, false), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"freqflag@0", "freqflag@1"})) << "a refusal does not stop the others";
    EXPECT_EQ(Store().GetProcessorVinfoById(0)->frequencyFrame.bytes13[0], 0)
        << "refused: not kept";
    // The first of two refuses, with save: the save goes and does not hide it.
    vop.steps.clear();
    vop.failOnly = 0;
    // The code from processor 0 has to survive two later successes, that of processor 1 and that
    // of the save. The records then differ: processor 0 still has 0, processor 1 has taken 2.
    EXPECT_EQ(Logic().SetFrequencyFlag(nullptr, -1, &flag, true), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"freqflag@0", "freqflag@1", "save@0"}));
    EXPECT_EQ(Store().GetProcessorVinfoById(0)->frequencyFrame.bytes13[0], 0);
    EXPECT_EQ(Store().GetProcessorVinfoById(1)->frequencyFrame.bytes13[0], 2);
    // Puts failOnly back to every device; left at 0, it would let processor 1 accept in the
    // refusal checks that follow.
    vop.failOnly = -1;
    vop.failStep.clear();
    vop.steps.clear();
    SHwFramePureColor colour;
    colour.index = 3;
    colour.color[0] = 4080;
    colour.color[2] = 7;
    SHwFrameFeedstage pos;
    pos.index = 2;
    // The position is stored unsigned, so -5 is kept as its 32-bit pattern. The request shows it
    // as -5 again, and the read-back below compares with uint32_t(-5).
    pos.position[0] = uint32_t(-5);
    pos.position[1] = 100;
    ASSERT_EQ(Logic().SetFramePureColor(nullptr, -1, &colour), RC_OK);
    int second = 1;
    ASSERT_EQ(Logic().SetFrameFeedstage(&second, 1, &pos), RC_OK);
    EXPECT_EQ(Sent(), (Names{"purecolor@0", "purecolor@1", "framepos@1"}));
    EXPECT_EQ(vop.steps[0].group, 3);
    EXPECT_EQ(vop.steps[0].value, 4080);
    EXPECT_EQ(vop.steps[0].extra, 7);
    EXPECT_EQ(vop.steps[2].value, -5);
    EXPECT_EQ(vop.steps[2].extra, 100);
    // Each processor's record keeps what it took, and reads it back.
    SHwFrequencyFrameMulti ff;
    // Frames are found by the index that was sent, not by order of arrival: the colour is in frame
    // 3 and the position in frame 2 of the same record.
    ASSERT_TRUE(Logic().GetFrequencyFrameInfo(1, &ff));
    EXPECT_EQ(ff.frames[3].pureColor[0], 4080);
    EXPECT_EQ(ff.frames[3].pureColor[2], 7);
    EXPECT_EQ(ff.frames[2].feedstage[0], uint32_t(-5));
    EXPECT_EQ(ff.frames[2].feedstage[1], 100u);
    ASSERT_TRUE(Logic().GetFrequencyFrameInfo(0, &ff));
    EXPECT_EQ(ff.frames[2].feedstage[1], 0u) << "sent to processor 1 only";
    // Processors fix no frame: only the save goes out, and only when asked.
    vop.steps.clear();
    SHwFixFrame fix;
    fix.value = 7;
    EXPECT_EQ(Logic().SetFixFrame(nullptr, -1, &fix, false), RC_OK);
    EXPECT_TRUE(Sent().empty());
    vop.failStep = "save";
    EXPECT_EQ(Logic().SetFixFrame(nullptr, -1, &fix, true), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"save@0"}));
    vop.failStep.clear();

    // Dynamic brightness per processor, into the current group; a refused
    // processor keeps its old values.
    vop.steps.clear();
    SSenderPeakBrightness peak;
    peak.bDynamicBrightness = true;
    // 0x103 has low byte 3, which is the strength that is sent and stored; the full number 259
    // would fail the checks on extra and dynBrightStrength.
    peak.sharpen = 0x103;
    vop.failStep = "sharpen";
    // A code different from the recorder's default, so the comparison shows that the answer given
    // to the caller is the processor's own.
    vop.failCode = 0xE0830998u;
    EXPECT_EQ(Logic().SetDynamicBrightnessSharpen(nullptr, -1, peak, false), vop.failCode);
    EXPECT_EQ(Block(0).dynBrightSharpen, 0);
    vop.failStep.clear();
    ASSERT_EQ(Logic().SetDynamicBrightnessSharpen(nullptr, -1, peak, false), RC_OK);
    EXPECT_EQ(vop.steps.back().group, 2);
    EXPECT_EQ(vop.steps.back().extra, 3) << "the strength's low byte";
    EXPECT_EQ(Block(1).dynBrightSharpen, 1);
    EXPECT_EQ(Block(1).dynBrightStrength, 3);
    ASSERT_EQ(Logic().SetDynamicBrightnessEnabled(nullptr, -1, true, false), RC_OK);
    EXPECT_EQ(vop.steps.back().group, 2) << "the current screen group";
    EXPECT_EQ(Block(0).dynBrightEnable, 1);

    // One processor of two refuses, with save: the others take the value,
    // the save still goes, and the refusal is what the caller hears.
    vop.failOnly = 0;
    vop.steps.clear();
    vop.failStep = "sharpen";
    // Differs from the strength 3 stored by the accepted call, so the two blocks can be told apart
    // afterwards: 3 where the request was refused, 5 where it was taken.
    peak.sharpen = 5;
    EXPECT_EQ(Logic().SetDynamicBrightnessSharpen(nullptr, -1, peak, true), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"sharpen@0", "sharpen@1", "save@0"}));
    EXPECT_EQ(Block(0).dynBrightStrength, 3);
    EXPECT_EQ(Block(1).dynBrightStrength, 5);
    vop.steps.clear();
    vop.failStep = "dynamic-bright";
    // Both blocks hold 1 from the earlier call. Switching off therefore leaves 1 on the refusing
    // processor and 0 on the other.
    EXPECT_EQ(Logic().SetDynamicBrightnessEnabled(nullptr, -1, false, true), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"dynamic-bright@0", "dynamic-bright@1", "save@0"}));
    EXPECT_EQ(Block(0).dynBrightEnable, 1);
    EXPECT_EQ(Block(1).dynBrightEnable, 0);
    vop.steps.clear();
    vop.failStep = "volume";
    const int before = Store().GetProcessorVinfoById(0)->headphoneVolume;
    EXPECT_EQ(Logic().SetVolume(nullptr, -1, 4, 12, true), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"volume@0", "volume@1", "save@0"}));
    EXPECT_EQ(Store().GetProcessorVinfoById(0)->headphoneVolume, before);
    EXPECT_EQ(Store().GetProcessorVinfoById(1)->headphoneVolume, 12);
    vop.failStep.clear();
    vop.failOnly = -1;

    // Port groups of one processor.
    vop.steps.clear();
    SSetPortGroupName names;
    names.count = 1;
    names.entries[0].group = 4;
    // Five bytes are the four letters and the closing zero, which the string comparison on the
    // stored name needs.
    std::memcpy(names.entries[0].name, "Left", 5);
    ASSERT_EQ(Logic().SetPortGroupName(1, &names), RC_OK);
    SSetPortGroupBright bright;
    bright.count = 2;
    // Only the second entry is filled, because the recorder logs that one. The count still has to
    // be 2 for it to be included.
    bright.entries[1].group = 5;
    bright.entries[1].bright = 8000;
    ASSERT_EQ(Logic().SetPortGroupBright(1, &bright), RC_OK);
    EXPECT_EQ(Sent(), (Names{"groupname@1", "groupbright@1"}));
    EXPECT_EQ(vop.steps[0].group, 4);
    EXPECT_EQ(vop.steps[1].extra, 8000);
    const SProcessorVInfo& v1 = *Store().GetProcessorVinfoById(1);
    // The stored groups are indexed by the group number in the entry, not by the entry's position:
    // entry 0 with group 4 ends up in portGroups[4].
    EXPECT_STREQ(v1.portGroups[4].name, "Left");
    EXPECT_EQ(v1.portGroups[5].brightness, 8000);
    EXPECT_EQ(Logic().GetPortGroupBright(1, 5), 8000);
    // Port flags: the first count entries go out and into their groups.
    vop.steps.clear();
    SSetPortGroupSelectPort ports;
    ports.count = 2;
    ports.entries[0].group = 16;
    ports.entries[0].flags[0] = 0x0F;
    ports.entries[1].group = 2;
    ports.entries[1].flags[2] = 0x81;
    ports.entries[2].group = 3;
    ports.entries[2].flags[0] = 0xFF;  // past the count
    ASSERT_EQ(Logic().SetPortGroupPortFlag(1, &ports), RC_OK);
    EXPECT_EQ(Sent(), (Names{"groupports@1"}));
    EXPECT_EQ(vop.steps[0].group, 2);
    EXPECT_EQ(vop.steps[0].value, 2);
    EXPECT_EQ(vop.steps[0].extra, 0x81);
    // The casts make the comparison independent of whether the flag bytes are signed; a signed
    // 0x81 would otherwise read as -127.
    EXPECT_EQ(uint8_t(v1.portGroups[16].portFlags[0]), 0x0F);
    EXPECT_EQ(uint8_t(v1.portGroups[2].portFlags[2]), 0x81);
    EXPECT_EQ(uint8_t(v1.portGroups[3].portFlags[0]), 0);
    vop.failStep = "groupports";
    // A changed flag byte for group 16, so that the 0x0F found there afterwards shows that the
    // refused request did not reach the store.
    ports.entries[0].flags[0] = 0x01;
    EXPECT_EQ(Logic().SetPortGroupPortFlag(1, &ports), vop.failCode);
    EXPECT_EQ(uint8_t(v1.portGroups[16].portFlags[0]), 0x0F) << "a refusal stores nothing";
    vop.failStep.clear();
    // A refused switch is reported and leaves the stored one.
    SVSetPortGroupEnable on;
    on.enable = 1;
    vop.failStep = "groups";
    EXPECT_EQ(Logic().SetPortGroupEnable(1, &on), vop.failCode);
    EXPECT_EQ(v1.portBrightEnable, 0);
    vop.failStep.clear();
    ASSERT_EQ(Logic().SetPortGroupEnable(1, &on), RC_OK);
    EXPECT_TRUE(Logic().GetEnablePortBright(1));
}

TEST_F(SenderSettingsV, CurvesAndLutsGoThroughTheVideoSourceLogic) {
    S3DLUTOnOff on;
    on.slotNum = 3;
    on.enable = 1;
    // The device id comes last in this call but first in the colour curve call below; both are
    // meant for processor 1. The slot from the record appears in the recorder's group column.
    ASSERT_EQ(Logic().SetSender3DLUTOnOff(&on, 1), RC_OK);
    SColorCurveData curve;
    curve.slotNum = 3;
    curve.toAllSignal = true;
    ASSERT_EQ(Logic().SetSenderColorCurveDeltaArray(1, &curve), RC_OK);
    EXPECT_EQ(Sent(), (Names{"lut-on@1", "curve@1"}));
    EXPECT_EQ(vop.steps[0].group, 3);
    EXPECT_EQ(vop.steps[1].group, 3) << "the processor's record goes unchanged";
    EXPECT_EQ(Logic().SetSenderColorCurveEnable(1, 1), RC_NO_FIELD);
    // The colour cube is the Z family's: refused here, nothing sent.
    SHWColorCube cube;
    cube.enable = 1;
    EXPECT_EQ(Logic().SetSenderColorCubeEnable(1, 1), RC_NO_FIELD);
    EXPECT_EQ(Logic().SetSenderColorCubeGamma(1, 220, 1), RC_NO_FIELD);
    EXPECT_EQ(Logic().SetSenderColorCubeInfo(1, cube), RC_NO_FIELD);
    // The list is the same as before the refused calls, which shows that none of them made a
    // request.
    EXPECT_EQ(Sent(), (Names{"lut-on@1", "curve@1"}));

    vop.failStep = "lut-on";
    EXPECT_EQ(Logic().SetSender3DLUTOnOff(&on, 1), vop.failCode) << "a refusal is reported";
}

TEST_F(SenderSettingsV, PartsOfAProcessorAreReadAgain) {
    // The last argument is the slot: 4 reads that single input, -1 reads all inputs in one
    // request. Both are preceded by a read of the boards.
    ASSERT_EQ(Logic().DetectSpecialSenderInfo(1, enPrcVInputVideo, 1, 4), RC_OK);
    ASSERT_EQ(Logic().DetectSpecialSenderInfo(1, enPrcVInputVideo, 1, -1), RC_OK);
    ASSERT_EQ(Logic().DetectSpecialSenderInfo(1, enPrcVSceneTotal, 0), RC_OK);
    EXPECT_EQ(Sent(), (Names{"boards@1", "input@1", "boards@1", "inputs@1", "scenes@1"}));
    EXPECT_EQ(vop.steps[1].value, 4);
    EXPECT_EQ(vop.steps[4].group, 2) << "the current screen group";

    // A failing first read ends flag 7; flag 12's first read does not count.
    vop.steps.clear();
    vop.failStep = "boards";
    EXPECT_EQ(Logic().DetectSpecialSenderInfo(1, enPrcVInputVideo, 0), vop.failCode);
    EXPECT_EQ(Sent(), (Names{"boards@1"}));
    vop.failStep = "portgroups";
    // The port group read is refused, but the call still gives RC_OK, since its answer comes from
    // the read that follows it.
    EXPECT_EQ(Logic().DetectSpecialSenderInfo(1, enPrcVPortGroupOther, 0), RC_OK);
    vop.failStep = "st2110";
    // The fake device set lists here which parts have been copied into the store. It is emptied so
    // that only the reads below are counted.
    std::vector<int>& copied = engine.sets[0]->prc.v.parts;
    copied.clear();
    EXPECT_EQ(Logic().DetectSpecialSenderInfo(1, enPrcVBoardNetwork, 1, 6), vop.failCode);
    EXPECT_EQ(vop.steps.back().value, 6);
    EXPECT_EQ(copied, (std::vector<int>{14})) << "a board's answer is copied even when refused";
    vop.failStep = "inputs";
    EXPECT_EQ(Logic().DetectSpecialSenderInfo(1, enPrcVInputVideo, 0), vop.failCode);
    EXPECT_EQ(copied, (std::vector<int>{14})) << "another refused read copies nothing";
}

// In two steps, as a page runs it beside its bar: the read copies the
// processor's answer into the store only, the apply brings it into the
// project and gives the read's code; a refused read copies nothing.
TEST_F(SenderSettingsV, APartsReadFillsTheStoreAndOnlyItsApplyTheProject) {
    ASSERT_EQ(Project(1).GetFadeTime(), 0);
    // The new time goes into the fake device's record, not into the store, so it can reach the
    // block only through a read that copies.
    engine.sets[0]->prc.v.records[1].groups[0].fadeTime = 300;
    const SDetectRead read = Logic().DetectSpecialSenderInfoRead(1, enPrcVSceneTotal, -1);
    EXPECT_EQ(read.result, RC_OK);
    EXPECT_EQ(Sent(), (Names{"scenes@1"}));
    EXPECT_EQ(Block(1).fadeTime, 300);
    EXPECT_EQ(Project(1).GetFadeTime(), 0) << "the read leaves the project";
    // The apply is handed the result of the read and makes no request itself; it brings the stored
    // 300 into the project.
    EXPECT_EQ(Logic().DetectSpecialSenderInfoApply(1, enPrcVSceneTotal, -1, read), RC_OK);
    EXPECT_EQ(Project(1).GetFadeTime(), 300);

    engine.sets[0]->prc.v.records[1].groups[0].fadeTime = 500;
    vop.failStep = "scenes";
    const SDetectRead refused = Logic().DetectSpecialSenderInfoRead(1, enPrcVSceneTotal, -1);
    EXPECT_EQ(refused.result, vop.failCode);
    EXPECT_EQ(Block(1).fadeTime, 300) << "nothing copied";
    // Given a refused read, the apply passes that read's code on and leaves the project at 300,
    // although the device already holds 500.
    EXPECT_EQ(Logic().DetectSpecialSenderInfoApply(1, enPrcVSceneTotal, -1, refused), vop.failCode);
    EXPECT_EQ(Project(1).GetFadeTime(), 300);
    EXPECT_EQ(engine.setUses, 0);
}

// A processor's picture adjustment: hue in 1/1024 units back to the same
// integer (256 -> 0.25 -> 256), saturation and contrast in hundredths, the
// brightness compensation unchanged (no +30 as for sending cards); the
// adjust-by-temperature flag is the group's switch.
TEST_F(SenderSettingsV, TheProjectTakesThePictureAdjustmentAsIs) {
    SScreenGroupVInfo& g = Block(1);
    g.hue = 256;
    g.brightComp = -5;
    g.saturation = 150;
    g.contrast = 80;
    g.colorTempSwitch = 1;
    // Copies from the store into the project for every processor. The values were planted in
    // Block(1) only, so processor 0 serves as the control and has to stay at 0.
    Store().UpDateDataToProjectSender();
    CSender& s = Project(1);
    EXPECT_TRUE(s.IsPicAdjEnable());
    EXPECT_EQ(s.GetHueValue(), 256);
    EXPECT_EQ(s.GetBrightCompValue(), -5);
    EXPECT_EQ(s.GetSatuValue(), 150);
    EXPECT_EQ(s.GetContrastValue(), 80);
    EXPECT_TRUE(s.IsAdjByColorTemp());
    EXPECT_FALSE(Project(0).IsAdjByColorTemp());
    EXPECT_EQ(Project(0).GetHueValue(), 0);
    EXPECT_EQ(Project(0).GetBrightCompValue(), 0);
}

TEST_F(SenderSettingsV, TheProjectTakesTheFadingTimeFromTheVideoSourceLogic) {
    Block(1).fadeTime = 300;
    Store().UpDateDataToProjectSender();
    EXPECT_EQ(Project(1).GetFadeTime(), 300);
    EXPECT_EQ(Project(0).GetFadeTime(), 0);
}

TEST_F(SenderSettingsV, TheProjectTakesEachInputsGradingAndKeepsItsLutTable) {
    // An input board in slot 3 with one input graded on the processor.
    SProcessorVInfo& v = *Store().GetProcessorVinfoById(1);
    v.processorType = 0x20003;
    // Placed after the output board from SetUp at index 0. boardCount is raised to 2 further down
    // so that it covers this entry.
    SBoardInfo& board = v.boards[1];
    board.present = 1;
    board.boardClass = 4;
    board.slotNum = 3;
    board.inputs.resize(1);
    SVInputEntry& in = board.inputs[0];
    in.present = in.inUse = 1;
    in.slotNum = 3;
    in.wayOn = 1;
    // Grading values are in tenths and may be negative, so -15 is stored as its 16-bit pattern and
    // has to come out as -1.5, not as 6552.1.
    in.wayGeneral[0] = uint16_t(-15);
    // Lands in coefficient 41 of the project's flat list: six places ahead, then 11 rows of three,
    // then column 2, which is 6 + 33 + 2. The 25 tenths become 2.5.
    in.wayColors[11][2] = 25;
    in.curveOn = 1;
    in.curveCounts[0] = 1;
    // One point of the curve, x then y, in units of 1/10000: it arrives in the project as 0.5 and
    // 1.0.
    const uint16_t point[2] = {5000, 10000};
    std::memcpy(in.curvePoints[0], point, sizeof point);
    in.lutOn = 1;
    // In tenths as well: 55 becomes a strength of 5.5.
    in.lutStrength = 55;
    std::memcpy(in.lutNames, "Warm.cube", 10);
    std::memcpy(in.name, "Cam", 4);
    in.signalType = 0x20;
    in.brightness = 5000;
    in.hue = -512;
    in.saturation = 75;
    in.contrast = 150;
    in.grayExpand = 1;
    in.interfaceRate = 600;
    in.balance[0] = 7;
    in.balance[2] = 9;
    v.boardCount = 2;
    // One layer of the current screen group, at half opacity.
    v.maxLayerCount = 1;
    SVLayerEntry& layer = v.groups[0].layers[0];
    layer.slotNumber = 3;
    layer.inputNumber = 0x20;
    // Opacity is in hundredths of a percent here and in whole percent in the project, so 5000
    // becomes 50.
    layer.alpha = 5000;
    layer.x = 10;
    layer.y = 20;
    layer.width = 640;
    layer.height = 360;
    // The project already holds a table for this input.
    SInputVideo3DLUTParam old;
    old.pos.slotNumber = 3;
    old.table16[0] = 7;
    Project(1).Set3DLUTData({old});

    Store().UpDateDataToProjectSender();
    QList<SInputVideoColorCubeParam> cubes;
    Project(1).GetProcessorColorCubeInfo(cubes);
    // An ASSERT, since the lines below read element 0 and an empty list would make that invalid.
    // The same holds for the curves and the input parameters.
    ASSERT_EQ(cubes.size(), 1);
    EXPECT_EQ(cubes[0].pos.slotNumber, 3);
    EXPECT_TRUE(cubes[0].bEnable);
    EXPECT_FLOAT_EQ(cubes[0].coef[0], -1.5f);
    EXPECT_FLOAT_EQ(cubes[0].coef[41], 2.5f);
    QList<SInputVideoColorCurveParam> curves;
    Project(1).GetColorCurveParams(curves);
    ASSERT_EQ(curves.size(), 1);
    EXPECT_EQ(curves[0].curves[0].count, 1);
    EXPECT_DOUBLE_EQ(curves[0].curves[0].points[0].x(), 0.5);
    EXPECT_DOUBLE_EQ(curves[0].curves[0].points[0].y(), 1.0);
    const SInputVideo3DLUTParam* lut = Project(1).Get3DLUTData(3, 0);
    ASSERT_NE(lut, nullptr);
    EXPECT_TRUE(lut->bEnable);
    EXPECT_FLOAT_EQ(lut->strength, 5.5f);
    EXPECT_EQ(lut->fileName, "Warm.cube");
    EXPECT_EQ(lut->table16[0], 7) << "the processor holds no table: the project's stays";
    // The input's parameters in the project's units.
    QList<SInputVideoParam> params;
    Project(1).GetInputVideoInfo(params);
    ASSERT_EQ(params.size(), 1);
    EXPECT_EQ(params[0].videoCardSlot, 3);
    EXPECT_EQ(params[0].sourceType, 0x20);
    EXPECT_EQ(params[0].name, "Cam");
    EXPECT_TRUE(params[0].bGrayExpand);
    EXPECT_EQ(params[0].brightness, 5000);
    EXPECT_EQ(params[0].red, 10000) << "a full gain";
    EXPECT_EQ(params[0].hue, -512);
    EXPECT_EQ(params[0].saturation, 75);
    EXPECT_EQ(params[0].contrast, 150);
    EXPECT_EQ(params[0].balanceBst, 7) << "balance of a type 0x20 input";
    EXPECT_EQ(params[0].balanceVod, 9);
    SLayerWndParam layers[LAYER_WND_COUNT];
    Project(1).GetLayerInfo(layers);
    EXPECT_EQ(layers[0].slotNumber, 3);
    EXPECT_EQ(layers[0].sourceType, 0x20);
    EXPECT_EQ(layers[0].alpha, 50);
    // This QRect form takes a position and a size, unlike the one built from two corner points in
    // the port area test, so 640 and 360 are the layer's width and height as stored.
    EXPECT_EQ(layers[0].rect, QRect(10, 20, 640, 360));
    EXPECT_EQ(layers[1].layerIndex, 0xFF) << "an entry the processor does not fill is empty";
    EXPECT_EQ(layers[1].slotNumber, -1);
    // The link rate reaches the pages with the input's signal.
    SInputVideoSignalInfo signal;
    ASSERT_TRUE(g_pFeedstageLogic->GetInputVideoSignalInfo(1, 3, 0, &signal));
    EXPECT_EQ(signal.interfaceRate, 600u);
    // The other processor has no inputs: its lists are emptied.
    QList<SInputVideoColorCubeParam> none;
    Project(0).GetProcessorColorCubeInfo(none);
    EXPECT_TRUE(none.empty());
}
