// The project written to a video processor: the steps that go through the
// video-source logic, in order and with the values worked out by hand from
// the project, and the processor-only steps.
#include <QColor>
#include <cmath>
#include <string>
#include <vector>

#include "../LogicStubs/NullFeedstageLogic.h"
#include "DevlogicFixture.h"
#include "FeedstageDefine.h"
#include "ProcessorVDefine.h"
#include "ProjectToProcessor.h"
#include "ResultCode.h"
#include "SenderLogic.h"
#include "SenderParam.h"

using namespace devlogictest;

namespace {

// Writes a project to one video processor and checks the video-source calls this causes, as lines
// of text. CRecordingFeed turns each overridden call into a line in one shared list, so comparing
// lists checks both order and values, and it also supplies the inputs and screen group the write
// asks for. The fixture sets up one online and one offline sender; each test fills in the project,
// calls SetProjectDataToProcessor and compares either the whole list or the lines Steps picks by
// prefix. This helper writes an input position as slot/index/type in decimal, so type 0x20 reads
// 32.
std::string Pos(const SSignalPosInfo& p) {
    return std::to_string(p.slotNum) + "/" + std::to_string(p.sourceIndex) + "/" +
           std::to_string(p.sourceType);
}

// Records each video-source step as a line of text.
struct CRecordingFeed : CNullFeedstageLogic {
    std::vector<std::string> steps;
    // What GetProcessorInputNumberList hands out. A test that needs layers or input parameters has
    // to fill this before the write; left empty, the processor appears to have no inputs.
    std::vector<SSignalPosInfo> inputs;
    // The screen group reported as current; it comes back as the first number of a layer line.
    int group = 0;
    std::vector<int> finished;
    void Add(std::string s) { steps.push_back(std::move(s)); }
    // Takes a long, so that byte-sized fields and switches print as numbers: a switch reads 0 or
    // 1.
    static std::string N(long v) { return std::to_string(v); }

    // The save flag shows only when it is set, so an expected line without the word also checks
    // that the step did not ask for a store.
    uint32_t SetOutPutSize(int i, int w, int h, bool save) override {
        Add("size " + N(i) + " " + N(w) + "x" + N(h) + (save ? " save" : ""));
        return 0;
    }
    uint32_t SetHotBackupEnable(int, bool on) override {
        Add("backup " + N(on));
        return 0;
    }
    // The pair number comes first, then main and backup position: "pair 11 1/0/32 1/1/33" is pair
    // 11 with slot 1, index 0, type 0x20 backed by slot 1, index 1, type 0x21.
    uint32_t SetHotBackupPair(int, int pair, const SSignalPosInfo& main,
                              const SSignalPosInfo& backup) override {
        Add("pair " + N(pair) + " " + Pos(main) + " " + Pos(backup));
        return 0;
    }
    uint32_t SetSignalHotBackUpEnable(int, int pair, bool on) override {
        Add("pair on " + N(pair) + " " + N(on));
        return 0;
    }
    uint32_t SetFadingTime(int, int time, bool) override {
        Add("fade " + N(time));
        return 0;
    }
    uint32_t RealParamSetSyncSource(unsigned char source, bool, int) override {
        Add("sync " + N(source));
        return 0;
    }
    uint32_t SetInternalVsyncFreq(unsigned int f, bool, int) override {
        Add("vsync freq " + N(long(f)));
        return 0;
    }
    uint32_t SetInputVideo14WayOnOff(int, S14WayColorOnOff* r) override {
        Add("cube on " + N(r->slotNum) + "/" + N(r->videoIndex) + " " + N(r->enable));
        return 0;
    }
    // Of the coefficients only 0, 1 and 41 are written out, the three that the grading test sets;
    // a change in the others would go unnoticed.
    uint32_t SetInputVideo14WayParam(int, S14WayColorParam* r, bool) override {
        Add("cube " + N(r->values[0]) + " " + N(r->values[1]) + " " + N(r->values[41]));
        return 0;
    }
    uint32_t SetInputVideoColorCurveOnOff(int, SColorCurveOnOff* r) override {
        Add("curve on " + N(r->enable));
        return 0;
    }
    uint32_t SetInputVideoColorCurveDepth(int, SColorCurveDepth* r) override {
        Add("curve depth " + N(r->depth));
        return 0;
    }
    // Each point takes four entries, x and then y, low byte first, hence 4 * pointCount. A channel
    // without points still gives a line that ends with the count 0.
    uint32_t SetInputVideoColorCurveAdjPoint(int, SColorCurveAdjPoint* r) override {
        std::string s = "points " + N(r->channel) + " " + N(r->pointCount);
        for (int k = 0; k < 4 * r->pointCount; ++k) s += " " + N(r->points[k]);
        Add(s);
        return 0;
    }
    // Only the first count positions are written, so whatever lies behind them in the array has no
    // effect on the comparison.
    uint32_t SetSpiltLineData(int, SHwSetSpiltLine* l) override {
        std::string s = std::string("lines ") + (l->bVert ? "v" : "h") + " " + N(l->count);
        for (int k = 0; k < l->count; ++k) s += " " + N(l->pos[k]);
        Add(s);
        return 0;
    }
    int GetCurScreenGroupIndex(int) override { return group; }
    // Replaces the caller's list instead of adding to it and reports success even when there are
    // no inputs.
    bool GetProcessorInputNumberList(int, std::vector<SSignalPosInfo>& out) override {
        out = inputs;
        return true;
    }
    uint32_t SetProcessorInputLayer(int, int input, SVSetInputLayerFeedstage* r) override {
        Add("layer " + N(r->groupIndex) + " " + N(r->layerIndex) + " input " + N(input) + " " +
            N(r->slotNum) + "/" + N(r->videoIndex));
        return 0;
    }
    // The alpha comes from layerValue2 and is in ten-thousandths: a project value of 80 percent
    // reads 8000.
    uint32_t SetProcessorInputLayerCoordinate(int, SVSetInputLayerCoordinate* r) override {
        Add("layer at " + N(r->layerIndex) + " " + N(r->window.x) + "," + N(r->window.y) + " " +
            N(r->window.width) + "x" + N(r->window.height) + " alpha " + N(r->layerValue2));
        return 0;
    }
    uint32_t SetVSyncInputSignal(int, SVSetVSyncInputSiganl* r) override {
        Add("vsync input " + N(r->slotNum) + "/" + N(r->videoIndex));
        return 0;
    }
    uint32_t SetVSyncSource(int, SVSetVSyncSource* r) override {
        Add("vsync source " + N(r->syncSource));
        return 0;
    }
    uint32_t SetVSyncTimeInterval(int, SVSetVSyncTimeInterval* r) override {
        Add("vsync interval " + N(r->interval));
        return 0;
    }
    uint32_t SetInputSignalName(int, int slot, int source, int type, QString name) override {
        Add("input " + N(slot) + "/" + N(source) + "/" + N(type) + " name " + name.toStdString());
        return 0;
    }
    uint32_t SetInputLowDelay(int, int, int, int, bool on) override {
        Add("low delay " + N(on));
        return 0;
    }
    uint32_t SetInputRange(int, int, int, int, bool on) override {
        Add("range " + N(on));
        return 0;
    }
    uint32_t SetInputBrightness(int, int, int, int, int b, bool) override {
        Add("brightness " + N(b));
        return 0;
    }
    uint32_t SetInputColorTempRGB(int, int, int, int, int t, bool on, QColor c, bool) override {
        Add("colour " + N(t) + " " + N(on) + " " + N(c.red()) + " " + N(c.green()) + " " +
            N(c.blue()));
        return 0;
    }
    // Fractions are scaled to whole numbers, hue by 1000, saturation and contrast by 100. They are
    // rounded, not cut, because a value such as 0.9 may be held slightly too low and would
    // otherwise read 89.
    uint32_t SetInputPictureAdj(int, int, int, int, const SHwPictureAdjust& a, bool) override {
        Add("adjust " + N(std::lround(a.hue * 1000)) + " " + N(std::lround(a.saturation * 100)) +
            " " + N(a.brightComp) + " " + N(std::lround(a.contrast * 100)));
        return 0;
    }
    uint32_t SetInputVideoBalancedInfo(int, SVSetInputVideoBalanced* r) override {
        Add("balance " + N(r->bst) + " " + N(r->de) + " " + N(r->vod));
        return 0;
    }
    uint32_t SetInputVideoClip(int, int, int, SSenderVideoAndClipInfo& c) override {
        Add("clip " + N(c.bCutOn) + " " + N(c.cutX) + "," + N(c.cutY) + " " + N(c.cutWidth) + "x" +
            N(c.cutHeight));
        return 0;
    }
    uint32_t SetInputVideoEDID(int, SVSetInputVideoEDID* r) override {
        Add("edid " + N(r->width) + "x" + N(r->height) + "@" + N(r->rate));
        return 0;
    }
    // The indexes follow the optional save mark, so a call with a count of 0 leaves just "finish
    // save".
    uint32_t SetOutputFinish(int* indexes, int count, bool save) override {
        std::string s = std::string("finish") + (save ? " save" : "");
        for (int k = 0; k < count; ++k) s += " " + N(indexes[k]);
        Add(s);
        return 0;
    }
};

class ProjectToProcessorV : public CDevlogicFixture {
public:
    // One Yallorin processor (0x20017, device mode 0: split lines, hot
    // backup and the mode steps) with colour cube and curves, as project
    // sender 0; project sender 1 is offline.
    void SetUp() override {
        CDevlogicFixture::SetUp();
        CProjectToProcessor::s_sleep = [](unsigned) {};
        CFakeDeviceSet& s = Set(enProcessorV, 1);
        SProcessorVInfo r = VRecord(4, 0x20017);
        // Set before push_back, which copies the record; a later change to r would not reach the
        // fake device set.
        r.support.colorCube = 1;
        r.support.colorCurve = 1;
        s.prc.v.records.push_back(r);
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        AddProjectSenders(2, 4);
        for (int i = 0; i < 2; ++i) {
            Sender(i).SetDeviceClass(4);
            // Index 4 is the id of the one record above. No record has id 8, which is what makes
            // sender 1 offline.
            Sender(i).SetIndex(i == 0 ? 4 : 8);
            Sender(i).SetExportConfig(true);
        }
    }
    void TearDown() override {
        CProjectToProcessor::s_sleep = [](unsigned) {};
        CDevlogicFixture::TearDown();
    }
    CSender& Sender(int i) { return *GetProjectData()->GetSender(i); }
    // The recorded steps that begin with one of the prefixes.
    std::vector<std::string> Steps(std::initializer_list<const char*> prefixes) const {
        std::vector<std::string> out;
        // The outer loop runs over the steps, so the result keeps the order of the calls, whatever
        // the order of the prefixes.
        for (const std::string& s : feed.steps)
            for (const char* p : prefixes)
                if (s.rfind(p, 0) == 0) {
                    out.push_back(s);
                    break;
                }
        return out;
    }
    CRecordingFeed feed;
};

using Lines = std::vector<std::string>;

SSignalPosInfo Input(int slot, int type, int source) {
    SSignalPosInfo p;
    p.slotNum = slot;
    p.sourceType = type;
    p.sourceIndex = source;
    return p;
}

}  // namespace

// Index -1 takes in both senders, but the offline one leaves no line of its own, and the finish
// names only index 0, which is not the device id 4. Sync source and vsync frequency are not set
// here and are still sent, as 0.
TEST_F(ProjectToProcessorV, OutputTimingAndBackupGoThroughTheVideoSourceLogic) {
    Sender(0).SetCanvasSize(QSize(1920, 1080));
    Sender(0).SetFadeTime(700);
    SInputVideoHotBackup backup;
    backup.enable = 1;
    // Four pairs, one more than is sent, so the fourth, with id 13, must not appear. Only the
    // second is switched on; the other two still get their switch line, with 0.
    for (int k = 0; k < 4; ++k) {
        SInputVideoBackupPair pair;
        pair.id = 10 + k;
        pair.bEnable = k == 1;
        pair.main.slotNum = k;
        pair.main.sourceType = 0x20;
        pair.backup.slotNum = k;
        pair.backup.sourceType = 0x21;
        pair.backup.sourceIndex = 1;
        backup.pairs.push_back(pair);
    }
    Sender(0).SetHotBackupInfo(backup);
    // Horizontal and vertical lines go as two separate calls, horizontal first, each with its own
    // count and positions.
    SCuttingLineParam lines;
    lines.bShow = true;
    lines.hCount = 2;
    lines.hPos[0] = 100;
    lines.hPos[1] = 300;
    lines.vCount = 1;
    lines.vPos[0] = 960;
    Sender(0).SetCuttingLineInfo(lines);

    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, -1, nullptr);
    EXPECT_EQ(Steps({"size", "backup", "pair", "fade", "sync", "vsync freq", "lines", "finish"}),
              (Lines{"size 0 1920x1080", "backup 1",
                     // Only the first three pairs, each followed by its switch.
                     "pair 10 0/0/32 0/1/33", "pair on 10 0", "pair 11 1/0/32 1/1/33",
                     "pair on 11 1", "pair 12 2/0/32 2/1/33", "pair on 12 0", "fade 700", "sync 0",
                     "vsync freq 0", "lines h 2 100 300", "lines v 1 960", "finish save 0"}));
}

// The whole list is compared here, not a selection, so any further video-source step with the
// switch off would fail the test.
TEST_F(ProjectToProcessorV, ExportSwitchOffStopsAfterTheOutputSize) {
    Sender(0).SetExportConfig(false);
    Sender(0).SetCanvasSize(QSize(640, 480));
    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, 0, nullptr);
    EXPECT_EQ(feed.steps, (Lines{"size 0 640x480", "finish save 0"}));
}

// Sender 1 has no device behind it: not even the output size is sent, but the closing finish is
// still called, with no index in it.
TEST_F(ProjectToProcessorV, AnOfflineIndexEndsWithAnEmptyFinish) {
    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, 1, nullptr);
    EXPECT_EQ(feed.steps, (Lines{"finish save"}));
}

TEST_F(ProjectToProcessorV, GradingPerInputInTheProcessorsUnits) {
    QList<SInputVideoColorCubeParam> cubes;
    SInputVideoColorCubeParam cube;
    cube.pos.slotNumber = 3;
    cube.pos.sourceIndex = 1;
    cube.bEnable = true;
    // Coefficients are sent in tenths: 1.25 becomes 12.5 and then 13, 0.04 becomes 0.4 and then 0,
    // and 25.0 becomes 250.
    cube.coef[0] = 1.25f;  // 12.5 rounds away from zero to 13
    cube.coef[1] = 0.04f;
    cube.coef[41] = 25.0f;
    cubes.push_back(cube);
    Sender(0).SetColorCubeParams(cubes);
    QList<SInputVideoColorCurveParam> curves;
    SInputVideoColorCurveParam curve;
    curve.pos.slotNumber = 3;
    curve.bEnable = true;
    // Curve 0 goes out as channel 4, curves 1 to 3 under their own numbers. Its point 0.5, 0.25
    // becomes 5000 and 2500, in decimal bytes 136 19 and 196 9. Curves 1 and 2 have no points and
    // are still sent.
    curve.curves[0].count = 1;
    curve.curves[0].points[0] = QPointF(0.5, 0.25);  // 5000 = 88 13, 2500 = C4 09
    curve.curves[3].count = 1;
    curve.curves[3].points[0] = QPointF(1.0, 0.0);  // 10000 = 10 27
    curves.push_back(curve);
    Sender(0).SetColorCurveParams(curves);
    Sender(0).SetColorDepth(10);

    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, 0, nullptr);
    EXPECT_EQ(
        Steps({"cube", "curve", "points"}),
        (Lines{"cube on 3/1 1", "cube 13 0 250", "curve on 1", "curve depth 10",
               "points 4 1 136 19 196 9", "points 1 0", "points 2 0", "points 3 1 16 39 0 0"}));
}

TEST_F(ProjectToProcessorV, LayersOnTheProcessorsInputsAndTheirParameters) {
    // Inputs 0x20 at slot 2 and 0x21 at slot 5, index 1.
    feed.inputs = {Input(2, 0x20, 0), Input(5, 0x21, 1)};
    // Differs from the default 0, so the 3 in the layer line can only come from the feed's answer.
    feed.group = 3;
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    layers[0].layerIndex = 0;
    layers[0].sourceType = 0x21;
    layers[0].slotNumber = 5;
    layers[0].sourceIndex = 1;
    layers[0].alpha = 80;
    layers[0].rect = QRect(10, 20, 300, 200);
    layers[1].layerIndex = 1;
    // The type alone would match the second input; the slot does not, so this layer gives no line.
    // A layer needs an input that agrees in position as well as in type.
    layers[1].sourceType = 0x21;
    layers[1].slotNumber = 2;  // no such input at slot 2
    // The remaining layers get a type that neither input has, which leaves layer 0 as the only one
    // sent.
    for (int k = 2; k < LAYER_WND_COUNT; ++k) layers[size_t(k)].sourceType = 0x55;
    Sender(0).SetLayerInfo(layers.data());

    QList<SInputVideoParam> params;
    SInputVideoParam a;  // matches the first input
    a.videoCardSlot = 2;
    a.videoIndexOnCard = 0;
    a.sourceType = 0x20;
    a.name = "Cam";
    a.bNoDelay = true;
    // Sent as a percentage: 5000 hundredths give "brightness 50".
    a.brightness = 5000;
    a.colorTemperature = 6500;
    a.bBrightColorEnable = true;  // the input's own switch, sent as it stands
    a.red = 10000;                // 255
    a.green = 5000;               // 127.5 rounds to 128
    a.blue = 0;
    // The hue is divided by 1024, so 512 gives 0.5, which the recorder writes as 500. Saturation
    // 120 and contrast 90 go as the fractions 1.2 and 0.9.
    a.hue = 512;  // 0.5
    a.saturation = 120;
    a.brightnessCompensation = -3;
    a.contrast = 90;
    a.balanceBst = 1;
    a.balanceDe = 2;
    a.balanceVod = 3;
    a.bCropEnable = true;
    a.cropX = 4;
    a.cropY = 6;
    a.cropWidth = 100;
    a.cropHeight = 50;
    a.edidWidth = 3840;
    a.edidHeight = 2160;
    a.edidRate = 60;
    // Stands first in the list below, so a search by slot and index alone would find it before the
    // right entry and send the name "Other".
    SInputVideoParam other = a;  // the same slot and index, another type
    other.sourceType = 0x22;
    other.name = "Other";
    SInputVideoParam b = a;  // the second input: a gain beyond 10000 turns colour off
    b.videoCardSlot = 5;
    b.videoIndexOnCard = 1;
    b.sourceType = 0x21;
    b.name = "Desk";
    // One gain over 10000 is enough: switch, red, green and blue all go as 0, although green and
    // blue are in range, and only the temperature 6500 is kept.
    b.red = 10100;
    b.bNoDelay = false;
    b.bGrayExpand = true;
    params << other << a << b;
    Sender(0).SetInputVideoInfo(params);
    SVSyncParam vsync;
    vsync.source = 2;
    vsync.interval = 5994;
    // Names the second input, slot 5, index 1. This position is sent before the source and the
    // interval, and the interval goes unscaled as 5994.
    vsync.chosen.slotNumber = 5;
    vsync.chosen.sourceIndex = 1;
    Sender(0).SetVSyncInfo(vsync);

    CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, &feed, 0, nullptr);
    // All steps of one input come together before the next input starts, in the same order for
    // both. Switches that are off are sent too, as "range 0" for the first input and "low delay 0"
    // for the second show.
    EXPECT_EQ(
        Steps({"layer", "vsync input", "vsync source", "vsync interval", "input", "low", "range",
               "brightness", "colour", "adjust", "balance", "clip", "edid"}),
        (Lines{"layer 3 0 input 33 5/1", "layer at 0 10,20 300x200 alpha 8000", "vsync input 5/1",
               "vsync source 2", "vsync interval 5994", "input 2/0/32 name Cam", "low delay 1",
               "range 0", "brightness 50", "colour 6500 1 255 128 0", "adjust 500 120 -3 90",
               "balance 1 2 3", "clip 1 4,6 100x50", "edid 3840x2160@60", "input 5/1/33 name Desk",
               "low delay 0", "range 1", "brightness 50", "colour 6500 0 0 0 0",
               "adjust 500 120 -3 90",
               // Its type is not 0x20: the project holds no balance of it.
               "clip 1 4,6 100x50", "edid 3840x2160@60"}));
}
