// Layer changes of Z-family senders against a recording Z view: what is sent,
// what the cached record and the project keep, and a Verrandel PRO's
// low-latency state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageLogicFixture.h"
#include "FeedstageVop.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "SenderParam.h"

namespace {

struct CLayerZOP : devlogictest::CRecordingZOP {
    std::vector<std::string> steps;
    std::vector<unsigned> ids;
    std::vector<SZLayerInputSignalParam> inputs;
    std::vector<SZLayerAlphaParam> alphas;
    std::vector<SZLayerPostionSizeParam> places;
    std::string failStep;
    uint32_t failCode = 0xE0830999u, batchCode = 0;
    // Runs inside the placing call, where the lock is let go.
    std::function<void()> duringPlace;
    uint32_t Step(const char* name, unsigned* list, int count) {
        steps.push_back(name);
        if (count == 1) ids.push_back(list[0]);
        return failStep == name ? failCode : 0;
    }
    uint32_t SetLayerInputSignal(unsigned int* l, int n, SZLayerInputSignalParam& p) override {
        inputs.push_back(p);
        return Step("input", l, n);
    }
    uint32_t SetLayerAlphaParam(unsigned int* l, int n, SZLayerAlphaParam& p) override {
        alphas.push_back(p);
        return Step("alpha", l, n);
    }
    uint32_t SetLayerPostionSizeParam(unsigned int* l, int n, SZLayerPostionSizeParam& p) override {
        places.push_back(p);
        if (duringPlace) duringPlace();
        return Step("place", l, n);
    }
    uint32_t SetCmdBatchFinished(unsigned int* l, int n) override {
        Step("batch", l, n);
        return batchCode;
    }
};

float AlphaOf(const SSenderLayer& l) {
    float a = 0;
    std::memcpy(&a, l.layerData, sizeof a);
    return a;
}

float AlphaOf(const SZLayerAlphaParam& p) {
    float a = 0;
    std::memcpy(&a, &p.alpha, sizeof a);
    return a;
}

class FeedstageZLayersTest : public CFeedstageLogicFixture<CRecordingVOP, CLayerZOP> {
protected:
    void SetUp() override {
        CFeedstageLogicFixture::SetUp();
        UseZ();
    }
    // A sender of a model with one input showing a 1920 x 1080 signal and
    // one layer of it at the top left at that size.
    SNewSenderCardInfo& Sender(int index, int type) {
        SNewSenderCardInfo& z = src.Z(index, type);
        ZInput(z, 0, 80);
        z.inputs[0].inputWidth = 1920;
        z.inputs[0].inputHeight = 1080;
        z.layers[0].layerSource = 80;
        z.layers[0].layerWidth = 1920;
        z.layers[0].layerHeight = 1080;
        return z;
    }
};

TEST_F(FeedstageZLayersTest, PositionAndSizeAreSentThenKept) {
    SNewSenderCardInfo& z = Sender(1, 44);
    // Right and bottom are inclusive.
    ASSERT_EQ(face.SetLayerPositionSize(1, 2, QRect(QPoint(10, 20), QPoint(1929, 1099)), 6, false),
              0u);
    ASSERT_EQ(zop.places.size(), 1u);
    const SZLayerPostionSizeParam& p = zop.places[0];
    EXPECT_EQ(p.layer, 2);
    EXPECT_EQ(p.selector, 6);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 20);
    EXPECT_EQ(p.width, 1920);
    EXPECT_EQ(p.height, 1080);
    EXPECT_EQ(zop.ids, (std::vector<unsigned>{101}));
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"place"})) << "no save asked for";
    const SSenderLayer& l = z.layers[2];
    EXPECT_EQ(l.layerX, 10);
    EXPECT_EQ(l.layerY, 20);
    EXPECT_EQ(l.layerWidth, 1920);
    EXPECT_EQ(l.layerHeight, 1080);
    EXPECT_EQ(l.layerFlags, 6);

    // The empty rectangle frees the entry; a failed save comes back after
    // the record took the change.
    zop.batchCode = 0xE0831234u;
    EXPECT_EQ(face.SetLayerPositionSize(1, 2, QRect(QPoint(0, 0), QPoint(-1, -1)), 0, true),
              0xE0831234u);
    EXPECT_EQ(zop.places[1].width, 0);
    EXPECT_EQ(zop.places[1].height, 0);
    EXPECT_EQ(l.layerWidth, 0);
    EXPECT_EQ(zop.steps.back(), "batch");
}

// A detection may replace the cached record while the device is asked: the
// change lands in the record found after the call.
TEST_F(FeedstageZLayersTest, ARecordReplacedDuringTheCallTakesTheChange) {
    Sender(1, 44);
    SNewSenderCardInfo* replaced = nullptr;
    zop.duringPlace = [&] { replaced = &Sender(1, 44); };
    ASSERT_EQ(face.SetLayerPositionSize(1, 2, QRect(10, 20, 640, 360), 0, true), 0u);
    ASSERT_NE(replaced, nullptr);
    ASSERT_EQ(src.ZRecord(101), replaced);
    EXPECT_EQ(replaced->layers[2].layerX, 10);
    EXPECT_EQ(replaced->layers[2].layerWidth, 640);
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"place", "batch"}));
}

// Each layer is clipped to the new canvas; one less than 64 pixels wide or
// high inside it gets the empty rectangle.
TEST_F(FeedstageZLayersTest, LayersAreFittedToANewCanvas) {
    SNewSenderCardInfo& z = Sender(1, 44);
    const struct {
        int x, y, w, h;
        int sentX, sentY, sentW, sentH;
    } cases[] = {
        {100, 100, 3000, 2000, 100, 100, 1820, 980},
        {1900, 0, 400, 400, 0, 0, 0, 0},  // 20 wide inside
        {0, 1016, 200, 200, 0, 1016, 200, 64},
        {0, 1017, 200, 200, 0, 0, 0, 0},  // 63 high inside
    };
    for (int k = 0; k < 4; ++k) {
        SSenderLayer& l = z.layers[k];
        l.layerSource = 80;
        l.layerFlags = 6;
        l.layerX = uint16_t(cases[k].x);
        l.layerY = uint16_t(cases[k].y);
        l.layerWidth = uint16_t(cases[k].w);
        l.layerHeight = uint16_t(cases[k].h);
    }
    ASSERT_EQ(face.SetLayerByCanvas(1, QSize(1920, 1080), false, false), 0);
    ASSERT_EQ(zop.places.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const SZLayerPostionSizeParam& p = zop.places[size_t(k)];
        EXPECT_EQ(p.layer, k);
        EXPECT_EQ(p.selector, 0) << k;
        EXPECT_EQ(p.x, cases[k].sentX) << k;
        EXPECT_EQ(p.y, cases[k].sentY) << k;
        EXPECT_EQ(p.width, cases[k].sentW) << k;
        EXPECT_EQ(p.height, cases[k].sentH) << k;
    }
    // Each change is saved.
    EXPECT_EQ(std::count(zop.steps.begin(), zop.steps.end(), "batch"), 4);
}

TEST_F(FeedstageZLayersTest, AlphaReachesDeviceRecordAndProject) {
    SNewSenderCardInfo& z = Sender(0, 44);
    CSender sender;
    std::vector<SLayerWndParam> windows(LAYER_WND_COUNT);
    windows[3].alpha = 80;
    windows[4].alpha = 60;
    sender.SetLayerInfo(windows.data());
    src.project[0] = &sender;

    ASSERT_EQ(face.SetLayerAlpha(0, 3, 0.25f, true), 0u);
    ASSERT_EQ(zop.alphas.size(), 1u);
    EXPECT_EQ(zop.alphas[0].layer, 3);
    EXPECT_EQ(AlphaOf(zop.alphas[0]), 0.25f) << "sent as the float's bits";
    EXPECT_EQ(AlphaOf(z.layers[3]), 0.25f);
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"alpha", "batch"}));
    sender.GetLayerInfo(windows.data());
    EXPECT_EQ(windows[3].alpha, 25) << "percent";
    EXPECT_EQ(windows[4].alpha, 60) << "the other windows stay";

    // Hundredths are cut, not rounded.
    ASSERT_EQ(face.SetLayerAlpha(0, 3, 0.999f, false), 0u);
    sender.GetLayerInfo(windows.data());
    EXPECT_EQ(windows[3].alpha, 99);
}

TEST_F(FeedstageZLayersTest, InputIsSentThenKept) {
    SNewSenderCardInfo& z = Sender(0, 44);
    ASSERT_EQ(face.SetLayerInput(0, 1, 81, true), 0u);
    ASSERT_EQ(zop.inputs.size(), 1u);
    EXPECT_EQ(zop.inputs[0].layer, 1);
    EXPECT_EQ(zop.inputs[0].inputSignal, 81);
    EXPECT_EQ(z.layers[1].layerSource, 81);
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"input", "batch"}));
}

TEST_F(FeedstageZLayersTest, DemoModeChangesOnlyTheRecord) {
    src.demo = true;
    src.manager = nullptr;
    SNewSenderCardInfo& z = Sender(0, 44);
    EXPECT_EQ(face.SetLayerInput(0, 0, 82, true), 0u);
    EXPECT_EQ(face.SetLayerAlpha(0, 0, 0.5f, true), 0u);
    EXPECT_EQ(face.SetLayerPositionSize(0, 0, QRect(5, 6, 100, 200), 2, true), 0u);
    EXPECT_TRUE(zop.steps.empty());
    EXPECT_EQ(z.layers[0].layerSource, 82);
    EXPECT_EQ(AlphaOf(z.layers[0]), 0.5f);
    EXPECT_EQ(z.layers[0].layerX, 5);
    EXPECT_EQ(z.layers[0].layerHeight, 200);
}

TEST_F(FeedstageZLayersTest, RefusalsAndEngineFailures) {
    const uint32_t kOffline = 0xE0830000u, kZOnly = 0xE0830003u, kViews = 0x80000008u;
    const QRect r(0, 0, 64, 64);
    auto place = [&](int index) { return face.SetLayerPositionSize(index, 0, r, 0, false); };
    auto alpha = [&](int index) { return face.SetLayerAlpha(index, 0, 0.5f, false); };
    auto input = [&](int index) { return face.SetLayerInput(index, 0, 80, false); };

    SNewSenderCardInfo& z = Sender(0, 44);
    src.offline = {1};
    const struct {
        const char* what;
        uint32_t placeRc, alphaRc, inputRc;
        int index;
    } rows[] = {
        {"negative index", kOffline, kOffline, kOffline, -1},
        {"offline sender", kOffline, kOffline, kOffline, 1},
        // Sender 2 is online without a record: only the transparency is
        // sent (and nothing is kept).
        {"no record", kOffline, 0, kOffline, 2},
    };
    for (const auto& row : rows) {
        zop.steps.clear();
        EXPECT_EQ(place(row.index), row.placeRc) << row.what;
        EXPECT_EQ(alpha(row.index), row.alphaRc) << row.what;
        EXPECT_EQ(input(row.index), row.inputRc) << row.what;
        const std::vector<std::string> sent =
            row.alphaRc == 0 ? std::vector<std::string>{"alpha"} : std::vector<std::string>{};
        EXPECT_EQ(zop.steps, sent) << row.what;
    }

    // An engine failure comes back and the record keeps its layer.
    zop.steps.clear();
    zop.failStep = "place";
    EXPECT_EQ(place(0), zop.failCode);
    zop.failStep = "alpha";
    EXPECT_EQ(alpha(0), zop.failCode);
    zop.failStep = "input";
    EXPECT_EQ(input(0), zop.failCode);
    EXPECT_EQ(z.layers[0].layerWidth, 1920);
    EXPECT_EQ(z.layers[0].layerSource, 80);
    EXPECT_EQ(AlphaOf(z.layers[0]), 0.0f);
    zop.failStep.clear();

    // Without the device views: refused before anything else.
    src.manager = nullptr;
    zop.steps.clear();
    EXPECT_EQ(place(0), kViews);
    EXPECT_EQ(alpha(0), kViews);
    EXPECT_EQ(input(0), kViews);

    // A video-processor set: these changes are the Z family's.
    src.manager = &manager;
    src.prcClass = 4;
    manager.Cur()->prc.prcClass = 4;
    EXPECT_EQ(place(0), kZOnly);
    EXPECT_EQ(alpha(0), kZOnly);
    EXPECT_EQ(input(0), kZOnly);
    src.manager = nullptr;
    EXPECT_EQ(place(0), kZOnly) << "refused before the views are asked";
    EXPECT_TRUE(zop.steps.empty());
}

// A Verrandel PRO's low latency holds for one unscaled layer at the top
// left; a change that may bring it back asks the device again.
TEST_F(FeedstageZLayersTest, LowLatencyOfAVerrandelPro) {
    SNewSenderCardInfo& z = Sender(0, 35);
    z.zeroDelay = true;
    z.bLowLatencyEffective = true;
    const QRect full(0, 0, 1920, 1080);

    ASSERT_EQ(face.SetLayerPositionSize(0, 0, full.translated(8, 0), 0, false), 0u);
    EXPECT_FALSE(z.bLowLatencyEffective);
    EXPECT_EQ(z.lowLatencyReason, Moved);
    EXPECT_TRUE(src.detections.empty());
    ASSERT_EQ(face.SetLayerPositionSize(0, 0, full, 0, false), 0u);
    EXPECT_FALSE(z.bLowLatencyEffective) << "only the device says it is back";
    EXPECT_EQ(src.detections, (std::vector<int>{0}));

    const struct {
        const char* what;
        QRect rect;
        uint8_t reason;
    } rows[] = {
        {"scaled at the top left", QRect(0, 0, 960, 540), Scaled},
        {"scaled and moved", QRect(4, 4, 960, 540), Scaled},
        {"moved down", full.translated(0, 1), Moved},
    };
    for (const auto& row : rows) {
        z.bLowLatencyEffective = true;
        z.lowLatencyReason = NoReason;
        ASSERT_EQ(face.SetLayerPositionSize(0, 0, row.rect, 0, false), 0u) << row.what;
        EXPECT_FALSE(z.bLowLatencyEffective) << row.what;
        EXPECT_EQ(z.lowLatencyReason, row.reason) << row.what;
    }

    // A scaled layer made full size again asks for a detection; a moved
    // one that is still moved does not.
    src.detections.clear();
    z.lowLatencyReason = Scaled;
    ASSERT_EQ(face.SetLayerPositionSize(0, 0, QRect(0, 0, 960, 540), 0, false), 0u);
    EXPECT_TRUE(src.detections.empty()) << "still scaled";
    ASSERT_EQ(face.SetLayerPositionSize(0, 0, full.translated(2, 2), 0, false), 0u);
    EXPECT_EQ(src.detections.size(), 1u);
    z.lowLatencyReason = Moved;
    ASSERT_EQ(face.SetLayerPositionSize(0, 0, full.translated(2, 2), 0, false), 0u);
    EXPECT_EQ(src.detections.size(), 1u);

    // A second layer: several layers, whatever their placement; while two
    // are shown nothing is asked.
    z.bLowLatencyEffective = true;
    ASSERT_EQ(face.SetLayerPositionSize(0, 1, QRect(0, 0, 100, 100), 0, false), 0u);
    EXPECT_EQ(z.lowLatencyReason, MultiLayer);
    ASSERT_EQ(face.SetLayerPositionSize(0, 0, full, 0, false), 0u);
    EXPECT_EQ(src.detections.size(), 1u);
    // Freeing it brings one layer back: ask.
    ASSERT_EQ(face.SetLayerPositionSize(0, 1, QRect(QPoint(0, 0), QPoint(-1, -1)), 0, false), 0u);
    EXPECT_EQ(src.detections.size(), 2u);

    // An input on a layer above the first: several layers; on the first,
    // with that reason, ask.
    z.bLowLatencyEffective = true;
    z.lowLatencyReason = NoReason;
    ASSERT_EQ(face.SetLayerInput(0, 1, 81, false), 0u);
    EXPECT_FALSE(z.bLowLatencyEffective);
    EXPECT_EQ(z.lowLatencyReason, MultiLayer);
    ASSERT_EQ(face.SetLayerInput(0, 0, 80, false), 0u);
    EXPECT_EQ(src.detections.size(), 3u);

    // Another model keeps its state as it is.
    SNewSenderCardInfo& other = Sender(1, 44);
    other.bLowLatencyEffective = true;
    ASSERT_EQ(face.SetLayerPositionSize(1, 0, full.translated(8, 0), 0, false), 0u);
    ASSERT_EQ(face.SetLayerInput(1, 1, 81, false), 0u);
    EXPECT_TRUE(other.bLowLatencyEffective);
    EXPECT_EQ(src.detections.size(), 3u);
}

TEST_F(FeedstageZLayersTest, ZoomedAgainstTheInputSignal) {
    SNewSenderCardInfo& z = Sender(0, 35);
    EXPECT_FALSE(logic.IsLayerZoomed(0, 0));
    z.layers[0].layerHeight = 1079;
    EXPECT_TRUE(logic.IsLayerZoomed(0, 0));
    z.layers[0].layerHeight = 1080;
    // Without a signal on its input, any size counts as zoomed.
    z.inputs[0].inputValid = 0;
    EXPECT_TRUE(logic.IsLayerZoomed(0, 0));
    // A later entry of the same input that shows a signal is the one.
    ZInput(z, 5, 80);
    z.inputs[5].inputWidth = 1920;
    z.inputs[5].inputHeight = 1080;
    EXPECT_FALSE(logic.IsLayerZoomed(0, 0));
    // An unused layer is not.
    EXPECT_FALSE(logic.IsLayerZoomed(0, 7));
    EXPECT_FALSE(logic.IsLayerZoomed(2, 0)) << "no record, no layer";
}

}  // namespace
