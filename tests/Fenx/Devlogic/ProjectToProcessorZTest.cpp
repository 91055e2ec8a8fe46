// The project written to a Z-family sending card over recording fakes of
// the sender logic and the video-source logic: the layers, the inputs'
// settings and the colour grading, in order, with the pauses between them
// and the values worked out by hand from the project.
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../LogicStubs/NullFeedstageLogic.h"
#include "../LogicStubs/NullSenderLogic.h"
#include "DevlogicFixture.h"
#include "FeedstageDefine.h"
#include "RangeBar.h"
#include "ProcessorZDefine.h"
#include "ProjectToProcessor.h"
#include "SenderParam.h"

using namespace devlogictest;

namespace {

using Lines = std::vector<std::string>;

// Every call and pause of one write, in order.
Lines* g_log = nullptr;

// The fakes, the pause hook and the progress bar all reach the running test's log through this one
// pointer, so their lines stand in the order the calls were made. While the pointer is null, a
// line is dropped.
void Log(std::string s) {
    if (g_log) g_log->push_back(std::move(s));
}

// Taking a long makes a byte argument print as a number: a uint8_t of 10 gives "10", where
// appending it to a string directly would add a single character.
std::string N(long v) {
    return std::to_string(v);
}

// Two upper-case hex digits a byte with a space between, so the bytes 0x30 and 7 give "30 07". The
// buffer holds the two digits and the terminator.
std::string Bytes(const uint8_t* p, int n) {
    std::string s;
    char b[4];
    for (int k = 0; k < n; ++k) {
        std::snprintf(b, sizeof b, "%02X", p[k]);
        // The std::string around b is needed because two plain character pointers cannot be added.
        s += (k ? " " : "") + std::string(b);
    }
    return s;
}

// A Z-family set with its one online card at index 0.
struct CRecordingSenderLogic : CNullSenderLogic {
    uint32_t type = 40;
    bool controlSetEdid = false;
    bool IsSenderZ() override { return true; }
    bool IsSenderOnline(int i) override { return i == 0; }
    uint32_t GetSenderTypeValue(int) override { return type; }
    void GetOperatorTarget(const int*, int, unsigned int* ids, int& n) override {
        ids[0] = 7;
        n = 1;
    }
    bool IsSupportColorCube(int) override { return true; }
    bool IsSupportColorCurve(int) override { return true; }
    bool IsSupportControlSetEDID(int) override { return controlSetEdid; }
    // Reads six bytes onward from the enable field, so it relies on the head's fields lying next
    // to each other in memory. Each value takes two bytes, low byte first, which puts the last of
    // the 42 at offset 41 * 2 = 82.
    uint32_t SetSenderColorCubeInfo(int i, SHWColorCube& c) override {
        // The head, then the first two and the last of the 42 values.
        Log("cube " + N(i) + " " + Bytes(&c.enable, 6) + " | " + Bytes(c.data, 4) + " .. " +
            Bytes(c.data + 82, 2));
        return 0;
    }
    uint32_t SetSenderColorCurveEnable(int, uint8_t on) override {
        Log("curve on " + N(on));
        return 0;
    }
    uint32_t SetSenderColorCurveBitWidth(int, uint8_t width) override {
        Log("curve width " + N(width));
        return 0;
    }
    // The points arrive as x, y pairs, so a count of 2 logs four numbers and a count of 0 ends the
    // line at "count 0". They are written out during the call and no pointer to them is kept.
    uint32_t SetSenderColorCurveAdjustPoints(int, unsigned short* points, uint8_t code,
                                             uint8_t channel, int count) override {
        std::string s = "points " + N(code) + " channel " + N(channel) + " count " + N(count);
        for (int k = 0; k < 2 * count; ++k) s += " " + N(points[k]);
        Log(s);
        return 0;
    }
};

struct CRecordingFeed : CNullFeedstageLogic {
    std::vector<unsigned char> inputs;
    // The cases below use -1 for no signal, 1 for DVI and 16 for HDMI.
    int signalCode = -1;  // what the video-signal query reports
    // Reports success even for an empty list, so a test can tell "no inputs" from a failed query.
    // The "input list" line also marks where the tests start reading the layer stage.
    bool GetInputNumberListForAll(int, unsigned char* out, int& count) override {
        Log("input list");
        std::copy(inputs.begin(), inputs.end(), out);
        count = int(inputs.size());
        return true;
    }
    QSize GetSenderVideoSignalSize(int, int& code) override {
        code = signalCode;
        return QSize(1920, 1080);
    }
    // The word "save" is logged only when the flag is set. The expected layer lines carry none, so
    // they also pin that the input, alpha and position calls are made without saving.
    uint32_t SetLayerInput(int, int layer, int input, bool save) override {
        Log("layer " + N(layer) + " input " + N(input) + (save ? " save" : ""));
        return 0;
    }
    uint32_t SetLayerAlpha(int, int layer, float alpha, bool save) override {
        // QString::number keeps six significant digits, so 0.8f, which widens to about 0.80000001,
        // still prints as "0.8".
        Log("layer " + N(layer) + " alpha " + QString::number(double(alpha)).toStdString() +
            (save ? " save" : ""));
        return 0;
    }
    uint32_t SetLayerPositionSize(int, int layer, QRect r, unsigned char flags,
                                  bool save) override {
        Log("layer " + N(layer) + " at " + N(r.left()) + "," + N(r.top()) + " to " + N(r.right()) +
            "," + N(r.bottom()) + " flags " + N(flags) + (save ? " save" : ""));
        return 0;
    }
    uint32_t SetNewSenderInputRange(int, int n, bool on) override {
        Log("range " + N(n) + " " + N(on));
        return 0;
    }
    uint32_t SetSenderCut(int, SSenderVideoAndClipInfo& c) override {
        Log("cut " + N(c.sourceType) + " " + N(c.bCutOn) + " " + N(c.cutX) + "," + N(c.cutY) + " " +
            N(c.cutWidth) + "x" + N(c.cutHeight));
        return 0;
    }
    uint32_t SetEdidInfo(int, int n, const SHwEdidInfo& e) override {
        Log("edid " + N(n) + " code " + N(long(e.inputCode)) + " " + N(e.width) + "x" +
            N(e.height) + "@" + N(long(e.refreshRate)) + " fractional " + N(e.fractional) +
            " colour " + N(e.colorFlags) + " standard " + N(e.standard) + " pc " + N(e.connectPC));
        return 0;
    }
    uint32_t SetInputVideoBalancedSetting(int, SZVideoBalanceSetting b) override {
        Log("balance " + Bytes(b.data, 4));
        return 0;
    }
    // The last line of a full write, used by the tests as the end mark of a slice.
    uint32_t SetOutputFinish(int*, int, bool) override {
        Log("finish");
        return 0;
    }
};

// Puts progress values into the same log as the device calls, so that "progress 90" and "progress
// 100" can mark where a stage ends.
struct CLoggedBar : CRangeBar {
    void SetRangeValue(int v) override { Log("progress " + N(v)); }
};

class ProjectToProcessorZ : public CDevlogicFixture {
public:
    // The log pointer is set before the pause hook that writes through it, and the project sender
    // is added before Sender() is used, since that dereferences the project's sender 0.
    void SetUp() override {
        CDevlogicFixture::SetUp();
        g_log = &log;
        // Records the length asked for and does not wait, so the pauses can be checked without the
        // test taking that long.
        CProjectToProcessor::s_sleep = [](unsigned ms) { Log("sleep " + N(long(ms))); };
        AddProjectSenders(1, 4);
        Sender().SetDeviceClass(2);
        Sender().SetExportConfig(true);
    }
    // The hook is static and outlives the test, so it is left as one that does nothing. The
    // pointer is cleared because the log it points to is a member of this fixture and goes away
    // with it.
    void TearDown() override {
        CProjectToProcessor::s_sleep = [](unsigned) {};
        g_log = nullptr;
        CDevlogicFixture::TearDown();
    }
    CSender& Sender() { return *GetProjectData()->GetSender(0); }
    // Index 0 is the one card the recording sender logic reports as online.
    void Write() { CProjectToProcessor::SetProjectDataToProcessor(logic, &feed, 0, &bar); }
    // The lines from the first one beginning with `from` (and `before` lines
    // ahead of it) up to the first one after it beginning with `to`, both
    // included.
    Lines Between(const std::string& from, const std::string& to, int before = 0) const {
        // Searching backwards from position 0 can match only at position 0, which makes this a
        // test for a prefix.
        auto starts = [](const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; };
        auto a = std::find_if(log.begin(), log.end(),
                              [&](const std::string& s) { return starts(s, from); });
        // With no matching start, or too few lines ahead of it, the result is empty, and a
        // comparison with expected lines then fails instead of reading before the log.
        if (a == log.end() || a - log.begin() < before) return {};
        a -= before;
        // The search for the end begins one past the matched start, so neither the start itself
        // nor the lines ahead of it can end the slice. If no end is found, the slice runs to the
        // end of the log.
        auto b = std::find_if(a + before + 1, log.end(),
                              [&](const std::string& s) { return starts(s, to); });
        return Lines(a, b == log.end() ? b : b + 1);
    }
    // The numbers of the inputs the write sent settings to, in order.
    std::vector<int> RangedInputs() const {
        // Each "range" line begins with the input's number after six characters, and stoi stops at
        // the next space: "range 16 1" gives 16.
        std::vector<int> out;
        for (const std::string& s : log)
            if (s.rfind("range ", 0) == 0) out.push_back(std::stoi(s.substr(6)));
        return out;
    }
    Lines log;
    CRecordingSenderLogic logic;
    CRecordingFeed feed;
    CLoggedBar bar;
};

// Alpha is in percent here and reaches the card as a fraction, 80 as 0.8. In the logged flags a
// shown layer counts 1, the first scaler switch adds 2 and the second adds 4, so both together
// give 7.
SLayerWndParam Layer(int input, int alpha, QRect rect, bool scaler1, bool scaler2) {
    SLayerWndParam l;
    l.sourceType = input;
    l.alpha = alpha;
    l.rect = rect;
    l.flags[1] = scaler1 ? 1 : 0;
    l.flags[2] = scaler2 ? 1 : 0;
    return l;
}

}  // namespace

TEST_F(ProjectToProcessorZ, LayersAfterASecondWithTheirInputAlphaAndInclusiveRectangle) {
    // Only these two are listed. The joined inputs 80 to 112 are taken without being listed, and
    // layers 3 to 6 try both ends of that range and the numbers just outside it.
    feed.inputs = {16, 17};
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    // Every layer first gets a refused input, because input 0 is accepted, as layer 2 shows, and
    // would add lines for the layers the test does not set.
    for (SLayerWndParam& l : layers) l.sourceType = 200;  // refused: not the card's
    layers[0] = Layer(16, 80, QRect(10, 20, 300, 200), true, false);
    layers[1] = Layer(48, 100, QRect(0, 0, 64, 64), false, false);  // not listed
    layers[2] = Layer(0, 0, QRect(), false, false);                 // no input: accepted
    layers[3] = Layer(80, 100, QRect(0, 0, 1920, 1080), true, true);
    layers[4] = Layer(112, 50, QRect(100, 0, 640, 360), false, true);
    layers[5] = Layer(113, 100, QRect(0, 0, 64, 64), false, false);  // above the joined inputs
    layers[6] = Layer(79, 100, QRect(0, 0, 64, 64), false, false);   // below them
    layers[7] = Layer(17, 25, QRect(1, 2, 3, 4), false, false);
    Sender().SetLayerInfo(layers.data());

    Write();
    const Lines got = Between("input list", "progress");
    const Lines expected = {"input list",
                            // Input 16 at 10,20 size 300 x 200: right 309, bottom 219; shown
                            // with the first scaler switch: 1 + 2.
                            "layer 0 input 16", "sleep 20", "layer 0 alpha 0.8",
                            "layer 0 at 10,20 to 309,219 flags 3", "sleep 45",
                            // An empty rectangle ends left of and above its corner.
                            "layer 2 input 0", "sleep 20", "layer 2 alpha 0",
                            "layer 2 at 0,0 to -1,-1 flags 1", "sleep 45", "layer 3 input 80",
                            "sleep 20", "layer 3 alpha 1", "layer 3 at 0,0 to 1919,1079 flags 7",
                            "sleep 45", "layer 4 input 112", "sleep 20", "layer 4 alpha 0.5",
                            "layer 4 at 100,0 to 739,359 flags 5", "sleep 45", "layer 7 input 17",
                            "sleep 20", "layer 7 alpha 0.25", "layer 7 at 1,2 to 3,5 flags 1",
                            "sleep 45", "sleep 25", "progress 90"};
    EXPECT_EQ(got, expected);

    // The card gets a second, as twenty pauses of 50 ms, before the list is
    // asked for.
    const auto at = std::find(log.begin(), log.end(), "input list");
    // Twenty lines ahead of the list are compared and the one before them is read too, so at least
    // 21 must exist. That last one must differ, which makes it exactly twenty pauses.
    ASSERT_GE(at - log.begin(), 21);
    EXPECT_EQ(Lines(at - 20, at), Lines(20, "sleep 50"));
    EXPECT_NE(*(at - 21), "sleep 50");
}

TEST_F(ProjectToProcessorZ, AnEmptyInputListWritesNoLayer) {
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    // The test above accepts 16 as a listed input and 80 as a joined one, so here only the empty
    // list can hold these two layers back.
    layers[0] = Layer(16, 80, QRect(10, 20, 300, 200), false, false);
    layers[1] = Layer(80, 100, QRect(0, 0, 1920, 1080), false, false);
    Sender().SetLayerInfo(layers.data());
    Write();
    EXPECT_EQ(Between("input list", "progress"), (Lines{"input list", "sleep 25", "progress 90"}));
    // Counts over the whole log, so a layer call outside the slice would be noticed too.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& s) { return s.rfind("layer", 0) == 0; }),
              0);
}

TEST_F(ProjectToProcessorZ, TheInputsThatTakeSettings) {
    // Without EDID set as a whole, the card's list is used. With it, the list is ignored and the
    // signal picks one input: code 1 gives 80, code 16 gives 16, and no signal leaves it to the
    // model. Models 17 and 36 then add 80 unless it is there already, so an HDMI signal on model
    // 17 gives 16 and 80, while model 36 without a signal keeps a single 80.
    struct SCase {
        const char* what;
        bool controlSetEdid;
        int signalCode;
        uint32_t type;
        std::vector<unsigned char> list;
        std::vector<int> expected;
    } cases[] = {
        {"the card's own inputs", false, -1, 40, {16, 32}, {16, 32}},
        {"model 36 adds the joined DVI input", false, -1, 36, {16}, {16, 80}},
        {"model 17 holds it already", false, -1, 17, {80, 1}, {80, 1}},
        {"an empty list", false, -1, 40, {}, {}},
        {"EDID set as a whole, DVI signal", true, 1, 8, {16, 32}, {80}},
        {"EDID set as a whole, HDMI signal", true, 16, 40, {16, 32}, {16}},
        {"no signal, HDMI model 8", true, -1, 8, {}, {16}},
        {"no signal, HDMI model 12", true, -1, 12, {}, {16}},
        {"no signal, HDMI model 18", true, -1, 18, {}, {16}},
        {"no signal, HDMI model 21", true, -1, 21, {}, {16}},
        {"no signal, HDMI model 22", true, -1, 22, {}, {16}},
        {"no signal, HDMI model 54", true, -1, 54, {}, {16}},
        {"no signal, any other model", true, -1, 40, {}, {80}},
        {"no signal, model 36: DVI once", true, -1, 36, {}, {80}},
        {"HDMI signal, model 17: DVI added", true, 16, 17, {}, {16, 80}},
    };
    for (const SCase& c : cases) {
        // The cases share one fixture, so the log is emptied and all four settings are assigned
        // anew. Otherwise the inputs of earlier cases would be counted again.
        log.clear();
        logic.controlSetEdid = c.controlSetEdid;
        logic.type = c.type;
        feed.signalCode = c.signalCode;
        feed.inputs = c.list;
        Write();
        EXPECT_EQ(RangedInputs(), c.expected) << c.what;
    }
}

TEST_F(ProjectToProcessorZ, CutEdidAndBalanceOnlyForInputsThatHaveThem) {
    feed.inputs = {16, 32, 48};
    SenderVideoInfo video;
    // Input 16 is switched on and 32 off. Input 48 has no entry and is expected to be sent as off.
    video.entries[0] = {16, true};
    video.entries[1] = {32, false};
    Sender().SetSenderVideoInfo(&video);
    SenderVideoInputClip clips;
    clips.entries[0] = {64, true, false, 1, 1, 8, 8};  // an input the card has not
    // The matching clip is second in the table and the EDID below sits at entry 3, so both must be
    // found by input number and not by position.
    clips.entries[1] = {16, true, false, 4, 6, 100, 50};
    Sender().SetInputClipInfo(&clips);
    SenderEDID edid;
    edid.entries[3].inputNumber = 32;
    edid.entries[3].rate = 60;
    edid.entries[3].rateConversion = 1;
    edid.entries[3].width = 1920;
    edid.entries[3].height = 1080;
    // Logged in decimal as colour 18.
    edid.entries[3].flags = 0x12;
    edid.entries[3].standard = 1;
    edid.entries[3].pcLink = 1;
    Sender().SetInputEDIDInfo(&edid);
    // Input 99 is not on the card's list, so no balance line is expected for it.
    Sender().SetSenderBalancedSetting({SenderBalanced{48, 7, 3, 2}, SenderBalanced{99, 1, 1, 1}});

    Write();
    EXPECT_EQ(Between("range", "finish"),
              (Lines{"range 16 1", "sleep 1", "cut 16 1 4,6 100x50", "sleep 10", "sleep 100",
                     "range 32 0", "sleep 1", "sleep 100",
                     "edid 32 code 32 1920x1080@60 fractional 1 colour 18 standard 1 pc 1",
                     "sleep 60", "range 48 0", "sleep 1", "sleep 100",
                     // Input 48 (0x30), then its three values.
                     "balance 30 07 03 02", "sleep 10", "sleep 25", "progress 100", "finish"}));
}

TEST_F(ProjectToProcessorZ, GradingOnlyForTheCodes112To123) {
    Sender().SetColorCubeEnable(true, 0, 0);
    QList<SInputVideoColorCubeParam> cubes;
    // 112 and 123 are the ends of the accepted range, 111 and 124 their refused neighbours. Only
    // two cubes may reach the card.
    for (int code : {111, 112, 123, 124}) {
        SInputVideoColorCubeParam c;
        c.pos.slotNumber = code;
        c.coef[0] = 1.25f;                         // 12.5 rounds away from zero: 13 = 0D 00
        c.coef[1] = -0.05f;                        // -0.5 rounds away from zero: -1 = FF FF
        c.coef[41] = code == 112 ? 25.0f : -3.0f;  // 250 = FA 00, -30 = E2 FF
        cubes << c;
    }
    Sender().SetColorCubeParams(cubes);
    Sender().SetColorCurveEnable(true, 0, 0);
    Sender().SetColorDepth(10);
    QList<SInputVideoColorCurveParam> curves;
    // The refused code comes first, to show that it is skipped and does not stop the curves after
    // it.
    for (int code : {124, 112}) {
        SInputVideoColorCurveParam c;
        c.pos.slotNumber = code;
        // Curve 1 goes out as channel 1, while curve 0 is sent last as channel 4. Curves 2 and 3
        // are not filled and still go out with a count of 0. Coordinates are scaled by 10000, so
        // 0.5 and 0.25 become 5000 and 2500.
        c.curves[1].count = 1;
        c.curves[1].points[0] = QPointF(0.5, 0.25);
        c.curves[0].count = 2;
        c.curves[0].points[0] = QPointF(0.0, 0.0);
        c.curves[0].points[1] = QPointF(1.0, 0.12345);  // 1234.5 rounds up
        curves << c;
    }
    Sender().SetColorCurveParams(curves);

    Write();
    // The head: the switch, 1, the code, 10, then 250 as a 16-bit word.
    // A pause of 25 ms before each cube.
    EXPECT_EQ(Between("cube", "points 112 channel 4", 1),
              (Lines{"sleep 25", "cube 0 01 01 70 0A FA 00 | 0D 00 FF FF .. FA 00", "sleep 25",
                     "cube 0 01 01 7B 0A FA 00 | 0D 00 FF FF .. E2 FF", "sleep 100", "curve on 1",
                     "curve width 10", "points 112 channel 1 count 1 5000 2500",
                     "points 112 channel 2 count 0", "points 112 channel 3 count 0",
                     "points 112 channel 4 count 2 0 0 10000 1235"}));
}
