// The module data: the selection queries, the capability predicates over the
// senders' feature flags by their three rules, the predicates of their own
// rules, the HDR kind and the refresh of the panel list by position.
#include "BaseWidget.h"
#include "ControlFixture.h"

using namespace controltest;

namespace {

using Predicate = bool (CModuleDataControl::*)();
// How a predicate combines the selected senders. The first three values pick the matching column
// of a case in kCases. The last takes the same column as kAll and differs once an input is
// selected, where its predicate stays true and the others turn false.
enum ERule { kAny, kSingle, kAll, kAllWithInput };

// One predicate tied to one feature flag. The member pointer lets a single loop call them all
// through Data(), and name and flag go into the failure trace.
struct SRow {
    const char* name;
    Predicate predicate;
    ERule rule;
    const char* flag;
};

// Builds the name and the member pointer from the same token, so a trace cannot name a different
// predicate from the one called.
#define ROW(p, rule, flag) \
    { #p, &CModuleDataControl::p, rule, flag }
// IsShowPeakBrightness and IsShowVSyncMultiFreqButton have two rows each with different flags. A
// sender carries just the row's flag while it is tested, so the pairs show that either flag is
// enough by itself.
const SRow kRows[] = {
    ROW(IsShowBetterGray, kAny, "IsSupportBetterGray"),
    ROW(IsShowZeroLatency, kAny, "IsSupportZeroLatency"),
    ROW(IsShowGostravinChangeStatus, kAny, "IsSupportGostravinchange"),
    ROW(IsShowFiberOutput, kAny, "IsSupportOpticFibere"),
    ROW(IsShowSyncSource, kAny, "IsSupportSyncSource"),
    ROW(IsShowSignalAbnormal, kAny, "IsSupportSignalAbnormal"),
    ROW(IsShowFeedstageWidget, kAny, "IsSupportControlShowVideo"),
    ROW(IsShowEdidSetButton, kSingle, "IsSupportControlSetEDID"),
    ROW(IsShowNetPkgLenButton, kSingle, "IsSupportLongFrame"),
    ROW(IsShowNetworkSetButton, kSingle, "IsSupportNetControl"),
    ROW(IsShowVsyncDelayButton, kSingle, "IsSupportVSyncDelay"),
    ROW(IsShowScreenColorAndBrtButton, kSingle, "IsSupportScreenColorAndBrt"),
    ROW(IsShowColorSpaceButton, kSingle, "IsSupportColorSpace"),
    ROW(IsShow3DLUTButton, kSingle, "IsSupport3DLUT"),
    ROW(IsShowFrameRemappingButton, kSingle, "IsSupportFrameRemapping"),
    ROW(IsShowSplitNetPort, kSingle, "IsSupportSplitNetPort"),
    ROW(IsShowLowLatencyBoard, kSingle, "IsSupportLowLatencyBoard"),
    ROW(IsShowColorCubeLabel, kSingle, "IsSupportColorCube"),
    ROW(IsShowColorCurveLabel, kSingle, "IsSupportColorCurve"),
    ROW(IsShowInputAudioButton, kAll, "IsSupportInputAudio"),
    ROW(IsShowVirtualPix, kAll, "IsSupportVirtualPix"),
    ROW(IsShowPrcWorkMode, kAll, "IsSupportWorkMode"),
    ROW(IsShowFiberWorkMode, kAll, "IsSupportFiberWorkMode"),
    ROW(IsShowPeakBrightness, kAll, "IsSupportSharpenAdjust"),
    ROW(IsShowPeakBrightness, kAll, "IsSupportDynamicBrightness"),
    ROW(IsShowVSyncMultiFreqButton, kAll, "IsSupportVSyncMultiFreq"),
    ROW(IsShowVSyncMultiFreqButton, kAll, "IsSupportSelectMultiFreq"),
    ROW(IsSupportColorTempFLag, kAllWithInput, "IsSupportColorTempFLag"),
};
#undef ROW

// One case of a rule: the online state and flag of senders 0 and 1, the
// senders selected, and what each rule answers.
struct SCase {
    const char* what;
    bool online0, flag0, online1, flag1;
    // Sender indexes to select. A sender left out must not count, as in the second case, where
    // sender 1 has the flag but sender 0 alone is selected.
    QList<int> selected;
    bool any, single, all;
};
// Offline senders are dropped before the rule applies. With sender 1 offline and without the flag,
// sender 0 is the one online sender and has it, so all three rules say true. With two online and
// both flagged, kSingle is still false because it wants exactly one online. With none online, kAll
// is false too, not true for want of a counterexample.
const SCase kCases[] = {
    {"one online with the flag", true, true, true, false, {0}, true, true, true},
    {"one online without it", true, false, true, true, {0}, false, false, false},
    {"two online, one with it", true, false, true, true, {0, 1}, true, false, false},
    {"two online, both with it", true, true, true, true, {0, 1}, true, false, true},
    {"offline one without it is skipped", true, true, false, false, {0, 1}, true, true, true},
    {"the flag only on the offline one", true, false, false, true, {0, 1}, false, false, false},
    {"none online", false, true, false, true, {0, 1}, false, false, false},
};

// Senders 0 and 1 are the subjects of the sender cases. Sender 2 carries the input and stays out
// of the two-sender selections.
class ModuleDataControl : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        // The senders must exist before sender 2 and its input are set up, and the tree is made
        // last so that it is built with the input and the signal node setting already in place.
        for (int i = 0; i < 3; ++i) AddSender();
        // Sender 2 is a video processor with one input, for the input cases.
        sender.processorV = true;
        sender.At(2).type = 0x20017;
        SFakeInput hdmi;
        hdmi.pos = {1, 3, 0, 2, 0};
        hdmi.connected = true;
        hdmi.type = "HDMI";
        feedstage.inputs[2] << hdmi;
        GetRuntimeData()->SetControlHasSignalNode(true);
        MakeTree();
    }
    void SetSender(int i, bool online, const char* flag, bool on) {
        sender.At(i).online = online;
        // Drops whatever the previous row or case left, so the sender ends with the one given flag
        // or with none.
        sender.At(i).flags.clear();
        if (on) sender.At(i).flags << flag;
    }
    // Switches the selection from senders to the input of sender 2. A fatal assertion leaves just
    // this helper, not the calling test, and needs the void return type.
    void SelectInput() {
        CProcessorTreeWidgetItem* input = Node(EnSignalNode, 0);
        ASSERT_NE(input, nullptr);
        Select({input});
        // Confirms that the runtime data sees an input selected, since the checks that follow
        // depend on it.
        ASSERT_GE(GetRuntimeData()->GetSelInputIndex(), 0);
    }
};

TEST_F(ModuleDataControl, FlagPredicatesFollowTheirRules) {
    for (const SRow& row : kRows) {
        for (const SCase& c : kCases) {
            SCOPED_TRACE(std::string(row.name) + " / " + row.flag + ": " + c.what);
            SetSender(0, c.online0, row.flag, c.flag0);
            SetSender(1, c.online1, row.flag, c.flag1);
            SelectSenders(c.selected);
            // kAll and kAllWithInput both fall through to c.all, as they agree while senders are
            // selected.
            const bool want = row.rule == kAny ? c.any : row.rule == kSingle ? c.single : c.all;
            EXPECT_EQ((Data().*row.predicate)(), want);
        }
        SCOPED_TRACE(std::string(row.name) + ": an input selected");
        // Sender 2 is online and has the flag, so a false answer below comes from the input being
        // selected and not from a missing flag.
        SetSender(2, true, row.flag, true);
        SelectInput();
        EXPECT_EQ((Data().*row.predicate)(), row.rule == kAllWithInput);
    }
}

// The two empty states differ: without a selection GetSelSenderArray returns false and leaves the
// list as it was, while without a tree it returns false but resets the list to empty and the count
// to 0.
TEST_F(ModuleDataControl, NothingSelectedOrNoTree) {
    SelectSenders({});
    // Starts non-empty so that an untouched list can be told from a cleared one.
    QList<int> list{7};
    int online = 9;
    EXPECT_FALSE(Data().GetSelSenderArray(list, online));
    EXPECT_EQ(list, QList<int>{7}) << "untouched without a selection";
    EXPECT_EQ(Data().GetSelFirstOnScIndex(), -1);
    EXPECT_FALSE(Data().HasSelSenderOnline());
    // With nothing selected these four panels stay shown, while the buttons and flag predicates
    // below answer false.
    EXPECT_TRUE(Data().IsShowFreezeBlackWidget());
    EXPECT_TRUE(Data().IsShowTestModeWidget());
    EXPECT_TRUE(Data().IsShowLightAdjWidget());
    EXPECT_TRUE(Data().IsShowColorAdjWidget());
    EXPECT_FALSE(Data().IsShowRecoverFactoryButton());
    EXPECT_FALSE(Data().IsSupportColorTempFLag());
    EXPECT_EQ(Data().HDRLabelSelect(), 0);
    for (const SRow& row : kRows) EXPECT_FALSE((Data().*row.predicate)()) << row.name;

    Data().SetTreeView(nullptr);
    EXPECT_FALSE(Data().GetSelSenderArray(list, online));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(online, 0);
    // Hands the fixture's tree back, so the module data does not finish the test without one.
    Data().SetTreeView(tree.get());
}

TEST_F(ModuleDataControl, SelectionQueries) {
    sender.At(0).online = false;
    SelectSenders({0, 1});
    QList<int> list;
    int online = -1;
    // Sender 0 is offline, so the first online one is 1. The list still holds both selected
    // senders, and the count covers just the online one.
    EXPECT_EQ(Data().GetSelFirstOnScIndex(list, online), 1);
    EXPECT_EQ(list, (QList<int>{0, 1}));
    EXPECT_EQ(online, 1);
    EXPECT_EQ(Data().GetSelSenderCount(), 2);
    EXPECT_TRUE(Data().HasSelSenderOnline());
    EXPECT_TRUE(GetRuntimeData()->IsSenderSelected(enSenderControlDlg, 0));
    // The root: every project sender, counted as the detected ones.
    sender.detected = 1;
    Select({Node(EnAllProcessorNode, 0)});
    EXPECT_TRUE(Data().GetSelSenderArray(list, online));
    EXPECT_EQ(list, (QList<int>{0, 1, 2}));
    // Senders 1 and 2 are both online, so a count over the flags would give 2. The 1 comes from
    // sender.detected.
    EXPECT_EQ(online, 1);
    // An online count of 0 answers -1 without asking the senders.
    sender.detected = 0;
    EXPECT_EQ(Data().GetSelFirstOnScIndex(), -1);
}

TEST_F(ModuleDataControl, PanelPredicatesOfTheirOwn) {
    sender.At(0).flags = {"IsSupportTestMode", "IsSupportFreeze"};
    sender.At(1).online = false;
    sender.At(1).flags = {"IsSupportBlackScreen"};
    SelectSenders({0, 1});
    // Unlike the kAll rule, this predicate does not skip offline senders.
    EXPECT_FALSE(Data().IsShowTestModeWidget()) << "sender 1, offline, lacks test mode";
    // Sender 0 passes by freeze and sender 1 by black screen; the two need not share a flag. Once
    // sender 1 has test mode alone, the freeze panel goes and the test pattern panel comes.
    EXPECT_TRUE(Data().IsShowFreezeBlackWidget()) << "black screen or freeze on each";
    sender.At(1).flags = {"IsSupportTestMode"};
    EXPECT_TRUE(Data().IsShowTestModeWidget());
    EXPECT_FALSE(Data().IsShowFreezeBlackWidget());
    EXPECT_FALSE(Data().IsShowPictureAdjWidget());
    sender.At(0).flags << "IsSupportPictureAdj";
    // Sender 1 is offline and lacks the flag, yet the panel shows, so the test mode rule does not
    // apply here.
    EXPECT_TRUE(Data().IsShowPictureAdjWidget());
    EXPECT_TRUE(Data().IsShowRecoverFactoryButton());
    sender.At(1).online = true;
    EXPECT_FALSE(Data().IsShowRecoverFactoryButton()) << "two online";
    EXPECT_FALSE(Data().IsShowInputRange()) << "no signal node";

    // An input of a Yallorin: brightness stays, colour temperature goes.
    SelectInput();
    // Sender 2 has no flags at this point, so the true answers for picture adjustment and low
    // latency do not depend on one.
    EXPECT_TRUE(Data().IsShowLightAdjWidget());
    EXPECT_FALSE(Data().IsShowColorAdjWidget());
    EXPECT_TRUE(Data().IsShowPictureAdjWidget());
    EXPECT_TRUE(Data().IsShowLowLatency());
    EXPECT_FALSE(Data().IsShowTestModeWidget());
    EXPECT_FALSE(Data().IsShowRecoverFactoryButton());
    sender.At(2).flags << "IsSupportReduceToFull";
    EXPECT_TRUE(Data().IsShowInputRange()) << "source type 2";
    // One of the six processor models hides brightness and picture too.
    sender.At(2).type = 0x2000B;
    EXPECT_FALSE(Data().IsShowLightAdjWidget());
    EXPECT_FALSE(Data().IsShowColorAdjWidget());
    EXPECT_FALSE(Data().IsShowPictureAdjWidget());
    sender.processorV = false;
    EXPECT_TRUE(Data().IsShowLightAdjWidget()) << "only on the video-processor family";
}

// An input node of each processor model: the six hide brightness and
// picture on the video-processor family, all eight hide colour temperature
// whatever the family.
TEST_F(ModuleDataControl, InputNodeOfEachProcessorModel) {
    // The six are a subset of the eight: 0x20017 and 0x2001C lose colour temperature but keep
    // brightness and picture. The last four types are in neither group and keep all three panels.
    const struct {
        uint32_t type;
        bool six, eight;
    } models[] = {
        {0x20005, true, true},   {0x20009, true, true},   {0x2000A, true, true},
        {0x2000B, true, true},   {0x20013, true, true},   {0x2001F, true, true},
        {0x20017, false, true},  {0x2001C, false, true},  {0x20006, false, false},
        {0x2001D, false, false}, {0x20004, false, false}, {35, false, false},
    };
    // Selected once for all models. The loop changes the sender's type under the standing
    // selection, so the predicates have to read the type at each call.
    SelectInput();
    for (const auto& m : models) {
        SCOPED_TRACE(QString::number(m.type, 16).toStdString());
        sender.At(2).type = m.type;
        sender.processorV = true;
        EXPECT_EQ(Data().IsShowLightAdjWidget(), !m.six);
        EXPECT_EQ(Data().IsShowPictureAdjWidget(), !m.six);
        EXPECT_EQ(Data().IsShowColorAdjWidget(), !m.eight);
        sender.processorV = false;
        EXPECT_TRUE(Data().IsShowLightAdjWidget());
        EXPECT_EQ(Data().IsShowColorAdjWidget(), !m.eight);
    }
}

TEST_F(ModuleDataControl, InputRangeIsOffForItsSourceTypes) {
    // With the flag set, the source type alone decides. The same flag with source type 2 gives
    // true in PanelPredicatesOfTheirOwn.
    sender.At(2).flags << "IsSupportReduceToFull";
    SelectInput();
    for (int type : {16, 18, 34, 37, 38, 132}) {
        // This is a copy, so the changed source type takes effect only when the node is set back.
        SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
        node.nodeSignalInfo.sourceType = type;
        GetRuntimeData()->SetCurSelectNode(node);
        EXPECT_FALSE(Data().IsShowInputRange()) << type;
    }
}

TEST_F(ModuleDataControl, LowLatencyByModelThenByFlags) {
    SelectSenders({0, 1});
    EXPECT_FALSE(Data().IsShowLowLatency());
    // One flagged sender of the two is enough, even though sender 0 has no flag.
    sender.At(1).flags << "IsSupportLowLatency";
    EXPECT_TRUE(Data().IsShowLowLatency());
    sender.At(1).flags << "IsSupportLowLatencyBoard";
    EXPECT_FALSE(Data().IsShowLowLatency()) << "a low-latency board takes it over";
    // A processor model answers for the scan at once.
    sender.At(0).type = 0x20013;
    sender.At(1).flags = {"IsSupportLowLatency"};
    // Sender 0 comes first in the scan and lacks its own low-delay flag, so the answer is false
    // although sender 1 has IsSupportLowLatency.
    EXPECT_FALSE(Data().IsShowLowLatency());
    sender.At(0).flags << "IsSupportSignalLowDelay";
    EXPECT_TRUE(Data().IsShowLowLatency());
    sender.At(0).online = false;
    sender.At(0).flags.clear();
    EXPECT_TRUE(Data().IsShowLowLatency()) << "the offline one is skipped";
}

// Each processor model with its own low-delay flag answers for the whole
// scan, though the next sender would show the switch; other models fall
// through to the flags.
TEST_F(ModuleDataControl, LowLatencyOfEachDelayModel) {
    // Sender 0 takes each model in turn and is scanned first; sender 1 would show the switch if
    // the scan reached it.
    SelectSenders({0, 1});
    sender.At(1).flags = {"IsSupportLowLatency"};
    const struct {
        uint32_t type;
        bool byModel;
    } models[] = {{0x20009, true}, {0x20013, true},  {0x2000A, true},  {0x20017, true},
                  {0x2001C, true}, {0x20005, false}, {0x2000B, false}, {0x2001F, false}};
    for (const auto& m : models) {
        SCOPED_TRACE(QString::number(m.type, 16).toStdString());
        sender.At(0).type = m.type;
        sender.At(0).flags.clear();
        EXPECT_EQ(Data().IsShowLowLatency(), !m.byModel);
        sender.At(0).flags << "IsSupportSignalLowDelay";
        // For the first five models the true comes from sender 0's own flag; for the others sender
        // 1 already gave it.
        EXPECT_TRUE(Data().IsShowLowLatency());
    }
}

TEST_F(ModuleDataControl, VSyncMultiFreqIsOffOnABypassedYallorin) {
    sender.At(0).flags = {"IsSupportVSyncMultiFreq"};
    SelectSenders({0});
    EXPECT_TRUE(Data().IsShowVSyncMultiFreqButton());
    sender.At(0).type = 0x20017;
    // The model alone does not hide the button; it takes the bypass as well.
    EXPECT_TRUE(Data().IsShowVSyncMultiFreqButton());
    sender.At(0).bypass = true;
    EXPECT_FALSE(Data().IsShowVSyncMultiFreqButton());
}

TEST_F(ModuleDataControl, HdrKind) {
    // Inputs for one sender and the kind expected: exact sets the exact colour flag, newBoard
    // lists sender 0 in feedstage.newMainBoard.
    struct SKind {
        uint32_t type;
        bool exact, newBoard;
        int kind;
    };
    // Type 35 is kind 1 with exact colour and 2 without it. Types 17 and 36 are kind 2 on the new
    // main board and 3 otherwise. Type 21 has no kind and gives 0.
    const SKind kinds[] = {{35, true, false, 1},  {35, false, false, 2}, {44, false, false, 2},
                           {68, false, false, 2}, {17, false, true, 2},  {17, false, false, 3},
                           {36, false, true, 2},  {36, false, false, 3}, {21, false, false, 0}};
    for (const SKind& k : kinds) {
        sender.At(0).type = k.type;
        sender.At(0).flags.clear();
        if (k.exact) sender.At(0).flags << "IsSupportExactColor";
        feedstage.newMainBoard.clear();
        if (k.newBoard) feedstage.newMainBoard << 0;
        EXPECT_EQ(Data().HDRLabelSelected(0), k.kind) << k.type;
    }
    // 35 and 17 on the new main board agree; an old 17 does not.
    sender.At(0).type = 35;
    sender.At(0).flags.clear();
    sender.At(1).type = 17;
    feedstage.newMainBoard = {1};
    SelectSenders({0, 1});
    // Sender 0 is a plain 35, kind 2, and sender 1 is a 17 listed as new board, also kind 2, so
    // the selection answers 2.
    EXPECT_EQ(Data().HDRLabelSelect(), 2);
    sender.At(2).type = 17;
    SelectSenders({0, 1, 2});
    // Sender 2 is a 17 that is not listed, hence kind 3. Mixed kinds give 0.
    EXPECT_EQ(Data().HDRLabelSelect(), 0);
    // Offline senders do not take part.
    sender.At(2).online = false;
    EXPECT_EQ(Data().HDRLabelSelect(), 2);
    sender.At(0).online = sender.At(1).online = false;
    // Sender 2 is still offline from above, so no selected sender is left to give a kind.
    EXPECT_EQ(Data().HDRLabelSelect(), 0);
}

// Records the order in which its panels are refreshed.
class CCountingPanel : public CBaseWidget {
public:
    // The panel has no parent widget, so its creator must delete it. The log is borrowed and must
    // outlive the panel's refreshes.
    CCountingPanel(int id, QList<int>* log) : CBaseWidget(nullptr), m_id(id), m_log(log) {}
    void RefreshWindow() override { *m_log << m_id; }

private:
    int m_id;
    QList<int>* m_log;
};

TEST_F(ModuleDataControl, RefreshesPanelsByPosition) {
    QList<int> log;
    std::vector<std::unique_ptr<CCountingPanel>> owned;
    QList<CBaseWidget*> panels;
    for (int i = 0; i < 12; ++i) {
        owned.push_back(std::make_unique<CCountingPanel>(i, &log));
        // The list holds raw pointers in id order, so each id in the log is also the panel's
        // position; owned keeps the panels alive.
        panels << owned.back().get();
    }
    Data().SetControlWidgets(panels);
    EXPECT_EQ(Data().GetControlWidgets().size(), 12);
    Data().RefreshGeneralSetView();
    EXPECT_EQ(log, (QList<int>{0, 1, 2, 3, 4, 5}));
    // Cleared so that the next check sees the six single-page refreshes alone, one position each
    // from 6 to 11.
    log.clear();
    Data().RefreshHDRView();
    Data().Refresh3DView();
    Data().RefreshAdvanceView();
    Data().RefreshArtNetView();
    Data().RefreshExactColorView();
    Data().RefreshFrameRemmaping();
    EXPECT_EQ(log, (QList<int>{6, 7, 8, 9, 10, 11}));
    // The panels die with this test, so the list is emptied first and the module data keeps no
    // pointers to them.
    Data().SetControlWidgets({});
}

}  // namespace
