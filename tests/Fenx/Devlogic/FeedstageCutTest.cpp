// Input cuts, group inputs, EDID sends and kept aspect ratios of Z-family
// senders, against a fake of the cached record and a recording Z view.
#include <gtest/gtest.h>

#include "DevlogicGlobal.h"
#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "StubSOP.h"
#include "VideoLayerLimit.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;
using devlogictest::CRecordingZOP;
using devlogictest::CStubSOP;

// Records what the logic sends; one EDID input can be made to fail.
struct CSendingZOP : CRecordingZOP {
    std::vector<int> edidInputs;
    std::vector<SZEDIDParam> edids;
    uint32_t saveResult = 0;
    uint32_t SaveSettings(unsigned int*, int, SZSaveSettingsParam&) override { return saveResult; }
    std::vector<SZVideoInputClipInfo> clips;
    int failInput = -1;
    int joints = 0;
    uint32_t SetEDIDParam(unsigned int*, int, SZEDIDParam& p) override {
        edidInputs.push_back(p.inputIndex);
        edids.push_back(p);
        return p.inputIndex == failInput ? 0xE0830999u : 0;
    }
    uint32_t SetVideoInputClipInfo(unsigned int*, int, SZVideoInputClipInfo& p) override {
        clips.push_back(p);
        return 0;
    }
    uint32_t SetVideoJointOffset(unsigned int*, int, SZVideoJointOffset&) override {
        ++joints;
        return 0;
    }
};

void Sized(SNewSenderCardInfo& r, int k, uint8_t number, uint16_t w, uint16_t h) {
    ZInput(r, k, number);
    r.inputs[k].inputWidth = w;
    r.inputs[k].inputHeight = h;
}

class FeedstageCutTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
    CFakeDeviceManager manager;
    CSendingZOP zop;
    void SetUp() override {
        src.prcClass = 2;
        src.manager = &manager;
        CFakeDeviceSet& set = manager.AddSet();
        set.prc.prcClass = 2;
        set.op.prc.zop = &zop;
    }
    QSize CutSize(int index, int code) {
        SSignalPosInfo pos;
        pos.sourceType = code;
        return face.GetInputSignalCutSize(index, pos);
    }
};

TEST_F(FeedstageCutTest, DviGroupMeasuresItsQuadrants) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    for (int m = 0; m < 4; ++m) Sized(r, m, uint8_t(m + 1), 960, 540);
    EXPECT_EQ(CutSize(0, 80), QSize(1920, 1080));
    for (int m = 1; m < 4; ++m) r.inputs[m].inputBoard = 0;
    EXPECT_EQ(CutSize(0, 80), QSize(960, 540));
    r.inputs[0].inputBoard = 0;
    EXPECT_EQ(CutSize(0, 80), QSize(-2, -2));  // no member and no EDID entry
    r.inputEdids[0].edidIndex = 2;
    r.inputEdids[0].edidWidth = 1280;
    r.inputEdids[0].edidHeight = 720;
    EXPECT_EQ(CutSize(0, 80), QSize(2560, 1440));
}

TEST_F(FeedstageCutTest, SdiGroupMembersFollowTheModel) {
    src.Z(0, 44);  // Corvellin: SDI group 96 is inputs 32 to 35
    src.types[0] = 44;
    src.current = 0;
    SNewSenderCardInfo& r = *src.ZRecord(100);
    EXPECT_EQ(CutSize(0, 96), QSize(3840, 2160));
    Sized(r, 0, 32, 1920, 1080);
    Sized(r, 1, 35, 1920, 1080);
    EXPECT_EQ(CutSize(0, 96), QSize(3840, 2160));  // quadrants 1 and 4
    r.inputs[1].inputBoard = 34;
    EXPECT_EQ(CutSize(0, 96), QSize(1920, 2160));  // quadrants 1 and 3
}

TEST_F(FeedstageCutTest, CutSizeFollowsASwitchedOnCut) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    Sized(r, 0, 0x10, 1920, 1080);
    r.inputCuts[0] = {0x10, 1, 0, 0, 0, 800, 600};
    EXPECT_EQ(CutSize(0, 0x10), QSize(800, 600));
    SSignalPosInfo pos;
    pos.sourceType = 0x10;
    EXPECT_TRUE(face.IsInputSignalCutted(0, pos));
    r.inputCuts[0].cutEnabled = 0;
    EXPECT_EQ(CutSize(0, 0x10), QSize(1920, 1080));
    EXPECT_EQ(CutSize(0, 0x11), QSize(1920, 1080));       // nothing known: one HD picture
    EXPECT_TRUE(face.IsProcessorOpenCut(0, 0, 0, 0x10));  // not a processor set
}

TEST_F(FeedstageCutTest, CutsThatNoLongerFitAreSwitchedOff) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    Sized(r, 0, 0x01, 1280, 720);
    r.inputCuts[0] = {0x01, 1, 0, 0, 0, 1920, 1080};
    r.inputCuts[1] = {0x20, 1, 0, 0, 0, 9999, 9999};  // SDI cuts are left alone
    EXPECT_EQ(face.SetNewSenderCutToValid(0, false), 0u);
    ASSERT_EQ(zop.clips.size(), 1u);
    EXPECT_EQ(zop.clips[0].input, 0x01);
    EXPECT_EQ(zop.clips[0].selector, 0);
    EXPECT_EQ(r.inputCuts[0].cutEnabled, 0);
    EXPECT_EQ(r.inputCuts[0].cutWidth, 0);
    EXPECT_EQ(r.inputCuts[1].cutEnabled, 1);
    EXPECT_EQ(face.SetNewSenderCutToValid(0, false), 1u);  // nothing left to change
    src.prcClass = 4;
    EXPECT_EQ(face.SetNewSenderCutToValid(0, false), 0xE0830003u);
}

// Members 1 and 2 side by side: 3840 x 1080. Read by columns and diagonals
// the group would measure 1920 x 2160 and lose a cut that fits.
TEST_F(FeedstageCutTest, DviGroupCutIsMeasuredAsItsQuadrants) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    Sized(r, 0, 0x01, 1920, 1080);
    Sized(r, 1, 0x02, 1920, 1080);
    r.inputCuts[0] = {80, 1, 0, 0, 0, 3000, 1000};
    EXPECT_EQ(face.SetNewSenderCutToValid(0, false), 1u);
    EXPECT_EQ(r.inputCuts[0].cutEnabled, 1);
    EXPECT_EQ(r.jointGroups[0].jointIndex, 80);  // the joint layout follows the size
    EXPECT_EQ(zop.joints, 1);
    EXPECT_TRUE(zop.clips.empty());
    // Two by two parts of 1920 x 540 make the group's 3840 x 1080, part 4 at (1920, 540).
    EXPECT_EQ(r.jointGroups[0].jointX, 3840);
    EXPECT_EQ(r.jointGroups[0].jointY, 1080);
    EXPECT_EQ(r.jointGroups[0].items[3].words[2], 1920);
    EXPECT_EQ(r.jointGroups[0].items[3].words[3], 540);
    // A layout that already fits the group is not sent again.
    EXPECT_EQ(face.SetNewSenderCutToValid(0, false), 1u);
    EXPECT_EQ(zop.joints, 1);
}

// Signal on the diagonal members only (1 top-left, 4 bottom-right, or 2
// and 3): the quadrants still span the whole 1920 x 1080 group, so a cut of
// 1800 x 1000 fits and the joint layout is two by two parts of 960 x 540.
// Summed by rows the group measured one quadrant and lost the cut.
TEST_F(FeedstageCutTest, DviGroupWithSignalOnItsDiagonalIsMeasuredWhole) {
    const int diagonals[2][2] = {{0x01, 0x04}, {0x02, 0x03}};
    for (const auto& d : diagonals) {
        src.z.clear();
        zop.clips.clear();
        SNewSenderCardInfo& r = src.Z(0, 27);
        Sized(r, 0, uint8_t(d[0]), 960, 540);
        Sized(r, 1, uint8_t(d[1]), 960, 540);
        r.inputCuts[0] = {80, 1, 0, 0, 0, 1800, 1000};
        EXPECT_EQ(face.SetNewSenderCutToValid(0, false), 1u) << d[0];
        EXPECT_EQ(r.inputCuts[0].cutEnabled, 1) << d[0];
        EXPECT_TRUE(zop.clips.empty()) << d[0];
        EXPECT_EQ(r.jointGroups[0].jointX, 1920) << d[0];
        EXPECT_EQ(r.jointGroups[0].jointY, 1080) << d[0];
        EXPECT_EQ(r.jointGroups[0].items[3].words[4], 960) << d[0];
        EXPECT_EQ(r.jointGroups[0].items[3].words[5], 540) << d[0];
    }
}

// The cut of an input code is checked against the sender's EDID (the last
// entry of the code; SDI one HD picture), the cut of a page's input against
// that input's EDID, which the one-input models take from their input.
TEST_F(FeedstageCutTest, EachCutReaderTakesTheEdidItsOwnWay) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    Sized(r, 0, 16, 800, 600);
    r.inputEdids[0].edidIndex = 16;
    r.inputEdids[0].edidWidth = 1920;
    r.inputEdids[0].edidHeight = 1080;
    r.inputEdids[1].edidIndex = 16;
    r.inputEdids[1].edidWidth = 1280;
    r.inputEdids[1].edidHeight = 720;
    SSenderVideoAndClipInfo cut;
    ASSERT_TRUE(face.GetCutInfo(0, 16, cut));
    EXPECT_EQ(QSize(cut.refWidth, cut.refHeight), QSize(1280, 720));
    // The SDI group's tiles are HD pictures: tile 2 starts at x 1920.
    ASSERT_TRUE(face.GetCutInfo(0, 96, cut));
    EXPECT_EQ(r.jointGroups[0].jointX, 3840);
    EXPECT_EQ(r.jointGroups[0].items[1].words[0], 1920);
    EXPECT_EQ(r.jointGroups[0].items[3].words[5], 1080);
    // A one-input model: its EDID is what its input shows.
    r.senderType = 8;
    Sized(r, 0, 16, 1024, 768);
    SSignalPosInfo pos;
    pos.sourceType = 16;
    SSenderVideoAndClipInfo page;
    ASSERT_TRUE(face.GetInputSignalCutInfo(0, pos, page));
    EXPECT_EQ(QSize(page.refWidth, page.refHeight), QSize(1024, 768));
}

// The sender's own cut reader names the input only when a cut entry holds
// it and has no joined-input rule; the page's reader has both. S senders
// and negative indexes have no cut.
TEST_F(FeedstageCutTest, CutReadersDifferOnNamesAndJoinedInputs) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    r.inputCuts[2].cutBoard = 105;
    r.jointGroups[2].jointX = 3000;
    r.jointGroups[2].jointY = 1000;
    SSenderVideoAndClipInfo own;
    own.sourceType = 0xEE;
    ASSERT_TRUE(face.GetCutInfo(0, 0x10, own));
    EXPECT_EQ(own.sourceType, 0xEE);  // no cut entry of 0x10
    ASSERT_TRUE(face.GetCutInfo(0, 105, own));
    EXPECT_EQ(own.sourceType, 105);
    EXPECT_EQ(QSize(own.signalWidth, own.signalHeight), QSize(0, 0));
    EXPECT_EQ(QSize(own.refWidth, own.refHeight), QSize(1920, 1080));
    SSignalPosInfo pos;
    pos.sourceType = 105;
    SSenderVideoAndClipInfo page;
    ASSERT_TRUE(face.GetInputSignalCutInfo(0, pos, page));
    EXPECT_EQ(QSize(page.signalWidth, page.signalHeight), QSize(3000, 1000));

    // SDI group 97 of a model without the shifted numbering: inputs 38 to 41.
    src.current = 0;
    Sized(r, 0, 41, 960, 540);  // quadrant 4 alone: its own box
    EXPECT_EQ(CutSize(0, 97), QSize(960, 540));
    Sized(r, 1, 38, 960, 540);
    EXPECT_EQ(CutSize(0, 97), QSize(1920, 1080));
    Sized(r, 1, 37, 960, 540);  // not a member here
    EXPECT_EQ(CutSize(0, 97), QSize(960, 540));

    EXPECT_FALSE(face.GetInputSignalCutInfo(-1, pos, page));
    r.inputCuts[2].cutEnabled = 1;
    EXPECT_TRUE(face.IsInputSignalCutted(0, pos));
    src.prcClass = 1;
    EXPECT_FALSE(face.GetInputSignalCutInfo(0, pos, page));
    EXPECT_FALSE(face.IsInputSignalCutted(0, pos));
}

TEST_F(FeedstageCutTest, GroupEdidGoesToEachMember) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    for (int m = 0; m < 8; ++m) Sized(r, m, uint8_t(m + 1), 1920, 1080);
    SHwEdidInfo edid;
    edid.width = 1280;
    edid.height = 720;
    edid.refreshRate = 50;
    EXPECT_EQ(face.SetEdidInfo(0, 80, edid), 0u);
    EXPECT_EQ(zop.edidInputs, (std::vector<int>{1, 2, 3, 4}));
    zop.edidInputs.clear();
    EXPECT_EQ(face.SetEdidInfo(0, 81, edid), 0u);
    EXPECT_EQ(zop.edidInputs, (std::vector<int>{5, 6, 7, 8}));
    for (int m = 0; m < 8; ++m) {
        EXPECT_EQ(r.inputs[m].inputWidth, 1280) << m;
        EXPECT_EQ(r.inputEdids[m].edidWidth, 1280) << m;
        EXPECT_EQ(r.inputEdids[m].edidKind, 50) << m;  // the rate, where the setting puts it
    }
}

// A member that refuses the EDID stops the group and its code is the answer,
// not the joint layout's.
TEST_F(FeedstageCutTest, FailedGroupMemberIsReported) {
    src.Z(0, 27);
    zop.failInput = 2;
    SHwEdidInfo edid;
    edid.width = 1920;
    edid.height = 1080;
    EXPECT_EQ(face.SetEdidInfo(0, 80, edid), 0xE0830999u);
    EXPECT_EQ(zop.edidInputs, (std::vector<int>{1, 2}));
    EXPECT_EQ(zop.joints, 0);
}

TEST_F(FeedstageCutTest, DemoEdidChangesOnlyTheCache) {
    src.demo = true;
    SNewSenderCardInfo& r = src.Z(0, 27);
    Sized(r, 3, 0x10, 1920, 1080);
    SHwEdidInfo edid;
    edid.width = 3840;
    edid.height = 2160;
    edid.refreshRate = 30;
    EXPECT_EQ(face.SetEdidInfo(0, 0x10, edid), 0u);
    EXPECT_TRUE(zop.edidInputs.empty());
    EXPECT_EQ(manager.locks, 0);
    EXPECT_EQ(r.inputs[3].inputWidth, 3840);
    EXPECT_EQ(r.inputEdids[3].edidIndex, 0x10);
    EXPECT_EQ(r.inputEdids[3].edidHeight, 2160);
}

TEST_F(FeedstageCutTest, KeepRatioRectangles) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    r.layers[0].layerSource = 0x10;
    r.inputEdids[0] = SZEdidEntry{};
    r.inputEdids[0].edidIndex = 0x10;
    r.inputEdids[0].edidWidth = 1920;
    r.inputEdids[0].edidHeight = 1080;
    const QRect rect(QPoint(0, 0), QPoint(959, 999));
    const struct {
        EKeepRatioWH mode;
        QRect expected;
    } cases[] = {
        {enKeepTopLeftWidth, QRect(0, 0, 960, 540)},
        {enKeepTopLeftHeight, QRect(0, 0, 1778, 1000)},
        {enKeepBottomRight, QRect(QPoint(0, 460), QPoint(959, 999))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(face.GetKeepRatioWHRect(0, 0, rect, c.mode), c.expected) << int(c.mode);
    src.offline = {0};
    EXPECT_EQ(face.GetKeepRatioWHRect(0, 0, rect, enKeepTopLeftWidth), rect);
}

// The kept corner of each mode, the 64-pixel floor at its first value, and
// the minimum sizes rounded from a ratio that is not a whole fraction.
TEST_F(FeedstageCutTest, KeepRatioCornersAndMinimumSizes) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    r.layers[0].layerSource = 0x10;
    r.inputEdids[0] = SZEdidEntry{};
    r.inputEdids[0].edidIndex = 0x10;
    const struct {
        int width, height;
        QRect rect;
        EKeepRatioWH mode;
        QRect expected;
    } cases[] = {
        {1920, 1080, QRect(QPoint(100, 0), QPoint(1059, 999)), enKeepTopRight,
         QRect(QPoint(100, 0), QPoint(1059, 539))},
        // 113 / (16/9) rounds to 64: still at the floor, not lifted to the minimum.
        {1920, 1080, QRect(10, 20, 113, 200), enKeepTopLeft, QRect(10, 20, 113, 64)},
        // 64 / (1366/768) = 35.98 rounds up to 36.
        {1366, 768, QRect(0, 0, 100, 30), enKeepTopLeft, QRect(0, 0, 64, 36)},
        {1366, 768, QRect(0, 0, 100, 30), enKeepTopLeftWidth, QRect(0, 0, 64, 36)},
        // 64 * (1366/768) = 113.83 rounds up to 114.
        {1366, 768, QRect(5, 5, 30, 100), enKeepTopLeftHeight, QRect(5, 5, 114, 64)},
        {1366, 768, QRect(QPoint(200, 300), QPoint(229, 399)), enKeepBottomRight,
         QRect(QPoint(116, 336), QPoint(229, 399))},
    };
    for (const auto& c : cases) {
        r.inputEdids[0].edidWidth = c.width;
        r.inputEdids[0].edidHeight = c.height;
        EXPECT_EQ(face.GetKeepRatioWHRect(0, 0, c.rect, c.mode), c.expected)
            << int(c.mode) << " " << c.width;
    }
}

}  // namespace

namespace {

TEST_F(FeedstageCutTest, SenderCutGoesOutAndIntoTheCache) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    r.inputCuts[2] = {0x10, 0, 0, 0, 0, 0, 0};
    SSenderVideoAndClipInfo cut;
    cut.sourceType = 0x10;
    cut.bCutOn = 1;
    cut.cutX = 8;
    cut.cutWidth = 640;
    cut.cutHeight = 480;
    EXPECT_EQ(face.SetSenderCut(0, cut), 0u);
    ASSERT_EQ(zop.clips.size(), 1u);
    EXPECT_EQ(zop.clips[0].input, 0x10);
    EXPECT_EQ(zop.clips[0].selector, 1);
    EXPECT_EQ(zop.clips[0].x, 8);
    EXPECT_EQ(r.inputCuts[2].cutEnabled, 1);
    EXPECT_EQ(r.inputCuts[2].cutWidth, 640);
    EXPECT_EQ(src.saves, (std::vector<std::vector<unsigned>>{{100u}}));  // kept on the sender
    src.offline = {0};
    EXPECT_EQ(face.SetSenderCut(0, cut), 0xE0830000u);
    src.offline.clear();
    src.demo = true;
    cut.cutWidth = 320;
    EXPECT_EQ(face.SetSenderCut(0, cut), 0u);
    EXPECT_EQ(zop.clips.size(), 1u);  // nothing sent in demo mode
    EXPECT_EQ(src.saves.size(), 1u);
    EXPECT_EQ(r.inputCuts[2].cutWidth, 320);
}

// The controller view kept from an earlier Z set may be gone once the set
// is an S one: the cut is refused instead of sent through it.
TEST_F(FeedstageCutTest, SenderCutOnAnSSetSendsNothing) {
    src.Z(0, 27).inputCuts[0] = {0x10, 0, 0, 0, 0, 0, 0};
    SSenderVideoAndClipInfo cut;
    cut.sourceType = 0x10;
    cut.bCutOn = 1;
    cut.cutWidth = 640;
    cut.cutHeight = 480;
    ASSERT_EQ(face.SetSenderCut(0, cut), 0u);
    ASSERT_EQ(zop.clips.size(), 1u);
    CStubSOP sop;
    src.prcClass = 1;
    manager.Cur()->prc.prcClass = 1;
    manager.Cur()->op.prc.sop = &sop;
    EXPECT_EQ(face.SetSenderCut(0, cut), 0x80000008u);
    EXPECT_EQ(zop.clips.size(), 1u);
}

TEST_F(FeedstageCutTest, KeptRatioMinimumWidthFollowsTheCut) {
    CFeedstageLogic* before = g_pFeedstageLogic;
    g_pFeedstageLogic = &logic;
    SNewSenderCardInfo& r = src.Z(0, 27);
    r.inputCuts[0] = {0x10, 1, 0, 0, 0, 3840, 1080};
    CVideoLayerLimit::SetSenderType(27, false, false, false, 0);
    SSenderOutVideoInfo layer;
    layer.inputNumber = 0x10;
    layer.bKeepWH = 1;
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinWidth(&layer), 3840 * 64 / 1080);
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinHeight(&layer), 64);
    // A tall cut: the height follows, 3840 x 64 / 1080; the width stays 64.
    r.inputCuts[0] = {0x10, 1, 0, 0, 0, 1080, 3840};
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinHeight(&layer), 227);
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinWidth(&layer), 64);
    // The width asks whether the sender is online, the height whether it has
    // its record.
    r.inputCuts[0] = {0x10, 1, 0, 0, 0, 3840, 1080};
    src.offline = {0};
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinWidth(&layer), 64);
    r.inputCuts[0] = {0x10, 1, 0, 0, 0, 1080, 3840};
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinHeight(&layer), 227);
    src.offline.clear();
    // Both scale by the minimum height: the Aldrevo's 32 x 128.
    CVideoLayerLimit::SetSenderType(19, false, false, false, 0);
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinHeight(&layer), 455);
    r.inputCuts[0] = {0x10, 1, 0, 0, 0, 3840, 1080};
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinWidth(&layer), 455);
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinHeight(&layer), 128);
    layer.bKeepWH = 0;
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinWidth(&layer), 32);
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinHeight(&layer), 128);
    EXPECT_EQ(CVideoLayerLimit::GetLayerMinWidth(nullptr), 32);
    CVideoLayerLimit::SetSenderType(27, false, false, false, 0);
    g_pFeedstageLogic = before;
}

}  // namespace

namespace {

// The reference size a cut is checked against: the EDID, else the signal,
// else one HD picture; a group's 2 x 2 layout is laid from its EDID; a
// joined input takes the size of the layout beside its cut entry.
TEST_F(FeedstageCutTest, CutReferenceSizeByInputKind) {
    struct Case {
        int code;
        bool signal, edid;
        int cutAt, layoutAt;  // -1: none
        QSize signalSize, refSize;
    } const cases[] = {
        {16, true, true, -1, -1, {800, 600}, {1920, 1080}},
        {16, true, false, -1, -1, {800, 600}, {800, 600}},
        {16, false, false, -1, -1, {0, 0}, {1920, 1080}},
        {80, false, true, -1, -1, {2560, 1440}, {2560, 1440}},
        {80, false, false, -1, -1, {3840, 2160}, {3840, 2160}},
        {105, false, false, 2, 2, {3000, 1000}, {1920, 1080}},
        {105, false, false, -1, -1, {3840, 2160}, {1920, 1080}},
    };
    for (const Case& c : cases) {
        SNewSenderCardInfo& r = src.Z(0, 27);
        if (c.signal) Sized(r, 0, uint8_t(c.code), 800, 600);
        if (c.edid) {
            r.inputEdids[0].edidIndex = uint8_t(c.code == 80 ? 1 : c.code);
            r.inputEdids[0].edidWidth = c.code == 80 ? 1280 : 1920;
            r.inputEdids[0].edidHeight = c.code == 80 ? 720 : 1080;
        }
        if (c.cutAt >= 0) r.inputCuts[c.cutAt].cutBoard = uint8_t(c.code);
        if (c.layoutAt >= 0) {
            r.jointGroups[c.layoutAt].jointX = 3000;
            r.jointGroups[c.layoutAt].jointY = 1000;
        }
        SSignalPosInfo pos;
        pos.sourceType = c.code;
        SSenderVideoAndClipInfo cut;
        ASSERT_TRUE(face.GetInputSignalCutInfo(0, pos, cut)) << c.code;
        EXPECT_EQ(cut.sourceType, c.code);
        EXPECT_EQ(cut.bSignal, c.signal ? 1 : 0) << c.code;
        EXPECT_EQ(QSize(cut.signalWidth, cut.signalHeight), c.signalSize) << c.code;
        EXPECT_EQ(QSize(cut.refWidth, cut.refHeight), c.refSize) << c.code;
    }
    // The group's layout: tile 2 at (w, 0), tile 4 at (w, h), each w x h.
    SNewSenderCardInfo& r = src.Z(0, 27);
    r.inputEdids[3].edidIndex = 2;
    r.inputEdids[3].edidWidth = 1280;
    r.inputEdids[3].edidHeight = 720;
    SSignalPosInfo pos;
    pos.sourceType = 80;
    SSenderVideoAndClipInfo cut;
    ASSERT_TRUE(face.GetInputSignalCutInfo(0, pos, cut));
    const SZJointGroup& g = r.jointGroups[0];
    EXPECT_EQ(g.jointIndex, 80);
    EXPECT_EQ(g.itemCount, 4);
    const uint16_t tile2[6] = {1280, 0, 1280, 0, 1280, 720};
    const uint16_t tile4[6] = {1280, 720, 1280, 720, 1280, 720};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(g.items[1].words[k], tile2[k]) << k;
        EXPECT_EQ(g.items[3].words[k], tile4[k]) << k;
    }
    EXPECT_EQ(g.items[2].item0, 3);
    EXPECT_EQ(g.items[2].item1, 1);
}

// SDI inputs (32 to 41), 65, 66 and the empty code keep their cuts, however
// large; the codes beside them are measured and switched off.
TEST_F(FeedstageCutTest, CutsOfInputsWithoutEdidAreNotChecked) {
    const std::pair<int, bool> cases[] = {{0, true},  {31, false}, {32, true},
                                          {41, true}, {42, false}, {64, false},
                                          {65, true}, {66, true},  {67, false}};
    for (const auto& c : cases) {
        zop.clips.clear();
        SNewSenderCardInfo& r = src.Z(0, 27);
        Sized(r, 0, uint8_t(c.first), 100, 100);
        r.inputCuts[0] = {uint8_t(c.first), 1, 0, 0, 0, 200, 200};
        EXPECT_EQ(face.SetNewSenderCutToValid(0, false), c.second ? 1u : 0u) << c.first;
        EXPECT_EQ(zop.clips.size(), c.second ? 0u : 1u) << c.first;
        EXPECT_EQ(r.inputCuts[0].cutEnabled, c.second ? 1 : 0) << c.first;
    }
}

TEST_F(FeedstageCutTest, CutSupportAndReduceToFull) {
    SNewSenderCardInfo& z = src.Z(0, 27);
    Sized(z, 0, 16, 1920, 1080);
    SSignalPosInfo pos;
    pos.sourceType = 16;
    z.inputs[0].inputValid = 1 | 4;
    EXPECT_FALSE(face.IsInputSignalReduceToFull(0, pos));
    z.inputs[0].inputValid = 8;
    EXPECT_TRUE(face.IsInputSignalReduceToFull(0, pos));
    src.prcClass = 4;  // read from the Z record whatever the class
    EXPECT_TRUE(face.IsInputSignalReduceToFull(0, pos));
    EXPECT_FALSE(face.IsSupportInputSignalCut(0, pos));  // no processor record
    src.V(0, 0x2001C);
    EXPECT_FALSE(face.IsSupportInputSignalCut(0, pos));
    src.V(0, 0x2001B);
    EXPECT_TRUE(face.IsSupportInputSignalCut(0, pos));
}

}  // namespace

namespace {

TEST_F(FeedstageCutTest, WhichInputsTakeAnEdid) {
    SSignalPosInfo pos;
    for (int c : {0, 32, 40, 47, 64, 65, 66, 96, 104, 112, 194, 195}) {
        pos.sourceType = c;
        EXPECT_FALSE(face.IsSupportInputSignalSetEdid(0, pos)) << c;
    }
    for (int c : {1, 16, 31, 48, 63, 67, 95, 113, 193, 196}) {
        pos.sourceType = c;
        EXPECT_TRUE(face.IsSupportInputSignalSetEdid(0, pos)) << c;
    }
    src.prcClass = 4;
    for (int c : {18, 34, 37, 38}) {
        pos.sourceType = c;
        EXPECT_FALSE(face.IsSupportInputSignalSetEdid(0, pos)) << c;
    }
    for (int c : {17, 19, 33, 36, 39}) {
        pos.sourceType = c;
        EXPECT_TRUE(face.IsSupportInputSignalSetEdid(0, pos)) << c;
    }
}

// Expansion follows the input's own flag, on the models and inputs that
// offer it; the video-bus model has it on DP only.
TEST_F(FeedstageCutTest, EdidExpansionByModelAndInput) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    ZInput(r, 0, 16);
    ZInput(r, 1, 23);
    ZInput(r, 2, 48);
    ZInput(r, 3, 55);
    ZInput(r, 4, 24);
    for (int k = 0; k < 5; ++k) r.inputs[k].hdmiEdidExpand = r.inputs[k].dpEdidExpand = 1;
    EXPECT_TRUE(face.IsSupportHDMIEdidExpand(0, 16));
    EXPECT_TRUE(face.IsSupportHDMIEdidExpand(0, 23));
    EXPECT_FALSE(face.IsSupportHDMIEdidExpand(0, 24));
    EXPECT_TRUE(face.IsSupportDPEdidExpand(0, 48));
    EXPECT_TRUE(face.IsSupportDPEdidExpand(0, 55));
    EXPECT_FALSE(face.IsSupportDPEdidExpand(0, 16));
    r.inputs[0].hdmiEdidExpand = 0;
    EXPECT_FALSE(face.IsSupportHDMIEdidExpand(0, 16));
    r.inputs[2].dpEdidExpand = 0;  // each kind reads its own flag
    EXPECT_FALSE(face.IsSupportDPEdidExpand(0, 48));
    r.inputs[2].dpEdidExpand = 1;
    r.senderType = 73;
    EXPECT_FALSE(face.IsSupportHDMIEdidExpand(0, 23));
    EXPECT_TRUE(face.IsSupportDPEdidExpand(0, 48));
    r.senderType = 36;
    EXPECT_FALSE(face.IsSupportDPEdidExpand(0, 48));
    src.demo = true;
    r.senderType = 27;
    EXPECT_FALSE(face.IsSupportDPEdidExpand(0, 48));
    src.demo = false;

    src.prcClass = 4;
    SProcessorVInfo& v = src.V(0, 0x20017);
    v.bDpEdidExpand = v.bHdmiEdidExpand = 1;
    EXPECT_TRUE(face.IsSupportHDMIEdidExpand(0, 32));
    EXPECT_FALSE(face.IsSupportDPEdidExpand(0, 33));
    EXPECT_FALSE(face.IsSupportHDMIEdidExpand(0, 33));
    src.V(0, 0x20005).bDpEdidExpand = 1;
    EXPECT_TRUE(face.IsSupportDPEdidExpand(0, 33));
    EXPECT_FALSE(face.IsSupportHDMIEdidExpand(0, 32));  // its flag is clear
    src.V(0, 0x20006).bDpEdidExpand = 1;
    EXPECT_FALSE(face.IsSupportDPEdidExpand(0, 33));
}

// The cut of an input code is checked against the sender's EDID of that
// code: an SDI input one HD picture, a DVI group its first input's, a code
// above 128 none (then the signal decides).
TEST_F(FeedstageCutTest, SenderEdidOfAnInputCodeSetsTheCutReference) {
    struct Case {
        int code, edidCode;
        QSize ref;
    } const cases[] = {
        {32, -1, {1920, 1080}}, {128, 128, {1280, 720}}, {129, 129, {800, 600}},
        {200, 200, {800, 600}}, {80, 1, {2560, 1440}},   {80, 2, {3840, 2160}},
    };
    for (const Case& c : cases) {
        SNewSenderCardInfo& r = src.Z(0, 44);
        if (c.code != 80) Sized(r, 0, uint8_t(c.code), 800, 600);
        if (c.edidCode >= 0) {
            r.inputEdids[1].edidIndex = uint8_t(c.edidCode);
            r.inputEdids[1].edidWidth = 1280;
            r.inputEdids[1].edidHeight = 720;
        }
        SSenderVideoAndClipInfo cut;
        ASSERT_TRUE(face.GetCutInfo(0, uint8_t(c.code), cut)) << c.code;
        EXPECT_EQ(QSize(cut.refWidth, cut.refHeight), c.ref) << c.code << " " << c.edidCode;
    }
}

// The one-input models answer from their input; the others from the first
// EDID entry of the code, a DVI group from the first of its members.
TEST_F(FeedstageCutTest, InputEdidOfAZSender) {
    SNewSenderCardInfo& r = src.Z(0, 8);
    Sized(r, 0, 3, 1024, 768);
    r.inputs[0].frameRate = 59.94f;
    SSignalPosInfo pos;
    pos.sourceType = 80;
    SHwEdidInfo e;
    ASSERT_TRUE(face.GetInputSignalEDIDInfo(0, pos, e));
    EXPECT_EQ(e.inputCode, 80u);
    EXPECT_EQ(QSize(e.width, e.height), QSize(1024, 768));
    EXPECT_EQ(e.refreshRate, 59u);
    pos.sourceType = 81;
    EXPECT_FALSE(face.GetInputSignalEDIDInfo(0, pos, e));
    r.senderType = 27;
    r.inputEdids[0].edidIndex = 5;
    r.inputEdids[1].edidIndex = 2;
    r.inputEdids[1].edidWidth = 1280;
    r.inputEdids[1].edidHeight = 720;
    r.inputEdids[2].edidIndex = 1;
    r.inputEdids[2].edidWidth = 640;
    pos.sourceType = 80;
    e = SHwEdidInfo{};
    ASSERT_TRUE(face.GetInputSignalEDIDInfo(0, pos, e));
    EXPECT_EQ(QSize(e.width, e.height), QSize(1280, 720));
    EXPECT_EQ(e.inputCode, 80u);
    pos.sourceType = 3;
    EXPECT_FALSE(face.GetInputSignalEDIDInfo(0, pos, e));
    EXPECT_FALSE(face.GetInputSignalEDIDInfo(-1, pos, e));
}

}  // namespace

namespace {

// Depth bits 1 to 6 go out as six flags (bit 0 and bit 7 are not sent); the
// cache keeps the whole byte beside the size and rate.
TEST_F(FeedstageCutTest, EdidRecordCarriesTheDepthBits) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    Sized(r, 3, 16, 1920, 1080);
    SHwEdidInfo edid;
    edid.width = 2560;
    edid.height = 1440;
    edid.refreshRate = 75;
    edid.colorFlags = 0x81 | 0x04 | 0x40;  // bits 0, 2, 6 and 7
    edid.standard = 1;
    ASSERT_EQ(face.SetEdidInfo(0, 16, edid), 0u);
    ASSERT_EQ(zop.edids.size(), 1u);
    const SZEDIDParam& p = zop.edids[0];
    EXPECT_EQ(p.inputIndex, 16);
    EXPECT_EQ(p.kind, 75);
    EXPECT_EQ(QSize(p.width, p.height), QSize(2560, 1440));
    const bool rates[6] = {false, true, false, false, false, true};
    for (int b = 0; b < 6; ++b) EXPECT_EQ(p.rates[b], rates[b]) << b;
    EXPECT_TRUE(p.last);  // a timing mode was chosen
    EXPECT_EQ(p.mode, 1) << "the standard, in the bits it is read back from";
    EXPECT_EQ(r.inputs[3].inputWidth, 2560);
    EXPECT_EQ(r.inputEdids[3].edidIndex, 16);
    // Kept as the sender reports the entry: the rate in its second byte,
    // the colour flags in its seventh.
    EXPECT_EQ(r.inputEdids[3].edidKind, 75);
    EXPECT_EQ(r.inputEdids[3].edidRate, 0xC5);
    EXPECT_EQ(r.inputEdids[3].edidMode, 1);
    EXPECT_EQ(r.inputEdids[0].edidIndex, 0);  // other positions untouched
    // Read back as it went out.
    SSignalPosInfo pos;
    pos.sourceType = 16;
    SHwEdidInfo back;
    ASSERT_TRUE(face.GetInputSignalEDIDInfo(0, pos, back));
    EXPECT_EQ(back.refreshRate, 75u);
    EXPECT_EQ(back.colorFlags, 0xC5);
    EXPECT_EQ(back.standard, 1);
    zop.saveResult = 0xE0830777u;  // a failed save is the answer
    EXPECT_EQ(face.SetEdidInfo(0, 16, edid), 0xE0830777u);
    src.offline = {0};
    EXPECT_EQ(face.SetEdidInfo(0, 16, edid), 0x80000008u);
}

}  // namespace

namespace {

// A Z set that offers no controller view cannot be changed, and the lock is
// given back.
TEST_F(FeedstageCutTest, ZSetWithoutItsViewIsReported) {
    src.Z(0, 27);
    manager.Cur()->op.prc.zop = nullptr;
    EXPECT_EQ(face.SetNewSenderCutToValid(0, false), 0xE0830001u);
    EXPECT_EQ(manager.depth, 0);
}

// A Z sender's input signal carries the three status bytes that follow the
// frame rate in its input entry, in their order.
TEST_F(FeedstageCutTest, InputSignalOfAZSenderCarriesItsStatusBytes) {
    SNewSenderCardInfo& r = src.Z(0, 8);
    Sized(r, 0, 3, 1024, 768);
    r.inputs[0].inputScanFlags = 0x15;
    r.inputs[0].dpFlag = 1;
    r.inputs[0].dpEdidExpand = 1;
    SSignalPosInfo pos;
    pos.sourceType = 3;
    SHwSenderVideoInfo info;
    ASSERT_TRUE(face.GetInputSignalInfo(0, pos, info));
    EXPECT_EQ(info.extra[0], 0x15);
    EXPECT_EQ(info.extra[1], 1);
    EXPECT_EQ(info.extra[2], 1);
}

}  // namespace
