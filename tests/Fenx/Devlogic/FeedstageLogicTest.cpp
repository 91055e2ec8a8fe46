// The video-source logic's frame, inputs, boards and names against a fake
// of the cached records and the recording engine.
#include <gtest/gtest.h>

#include <algorithm>

#include "DevlogicGlobal.h"
#include "FakeEngine.h"
#include "FeedstageData.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "ProcessorSInfo.h"
#include "StubSOP.h"
#include "VideoLayerLimit.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;

class FeedstageLogicTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
};

TEST_F(FeedstageLogicTest, OperatorTargetSkipsOfflineSendersAndKeepsOrder) {
    src.offline = {1};
    unsigned int ids[8] = {};
    int found = -1;
    face.GetOperatorTarget(nullptr, -1, ids, found);
    ASSERT_EQ(found, 2);
    EXPECT_EQ(ids[0], 100u);
    EXPECT_EQ(ids[1], 102u);

    int twice[] = {2, 2};
    face.GetOperatorTarget(twice, 2, ids, found);
    ASSERT_EQ(found, 2);
    EXPECT_EQ(ids[0], 102u);
    EXPECT_EQ(ids[1], 102u);
    face.GetOperatorTarget(twice, -3, ids, found);
    EXPECT_EQ(found, 0);
}

TEST_F(FeedstageLogicTest, ChangeFrameCodesAndLockRelease) {
    CFakeDeviceManager manager;
    src.manager = &manager;
    CFakeDeviceSet& set = manager.AddSet();
    set.prc.prcClass = 4;

    // A processor change while the set is of class Z: refused before any fetch.
    src.prcClass = 2;
    EXPECT_EQ(face.SetInputBrightness(0, 1, 0, 16, 50, false), 0x80000008u);
    EXPECT_EQ(manager.locks, 0);
    // Renaming fetches the views first: without a current set that is its answer.
    manager.current = -1;
    EXPECT_EQ(face.SetInputSignalName(0, 1, 0, 16, "A"), 0xE0830001u);
    EXPECT_EQ(manager.depth, 0);
    manager.current = 0;
    EXPECT_EQ(face.SetInputSignalName(0, 1, 0, 16, "A"), 0x80000008u);
    manager.locks = 0;

    // The current set is gone: the views cannot be fetched, the lock is released.
    src.prcClass = 4;
    manager.current = -1;
    EXPECT_EQ(face.SetInputSignalName(0, 1, 0, 16, "A"), 0xE0830001u);
    EXPECT_EQ(manager.locks, 1);
    EXPECT_EQ(manager.depth, 0);

    // A set whose family view is missing fails the same way and unlocks too.
    manager.current = 0;
    set.op.prc.withVOP = false;
    EXPECT_EQ(face.SetInputSignalName(0, 1, 0, 16, "A"), 0xE0830001u);
    EXPECT_EQ(manager.depth, 0);
    set.op.prc.withVOP = true;
    EXPECT_TRUE(logic.UpdateInterface());
    EXPECT_EQ(manager.depth, 0);
}

TEST_F(FeedstageLogicTest, DemoChangeOnlyUpdatesTheCachedRecord) {
    CFakeDeviceManager manager;
    src.manager = &manager;
    src.demo = true;
    src.prcClass = 4;
    src.v.reset(new SProcessorVInfo());
    SBoardInfo& board = src.v->boards[3];
    board.boardClass = 4;
    board.inputs.resize(2);
    board.inputs[1].present = 1;
    board.inputs[1].slotNum = 5;
    board.inputs[1].sourceIndex = 1;
    board.inputs[1].signalType = 16;

    EXPECT_EQ(face.SetInputSignalName(0, 5, 1, 16, QString::fromUtf8("中文名")), 0u);
    EXPECT_EQ(manager.locks, 0);  // nothing fetched, nothing sent
    const unsigned char expected[] = {0xD6, 0xD0, 0xCE, 0xC4, 0xC3, 0xFB, 0};
    EXPECT_EQ(0, std::memcmp(board.inputs[1].name, expected, sizeof expected));
    EXPECT_EQ(logic.GetProcessorInputShowName(0, 5, 1, 16, false, false, true),
              QString::fromUtf8("中文名"));
    // Another input is not found: the record stays and the change still succeeds.
    EXPECT_EQ(face.SetInputSignalName(0, 5, 2, 16, "X"), 0u);
    EXPECT_EQ(board.inputs[0].name[0], 0);
}

TEST(FeedstageNames, GbkFieldsAreCutAtACharacterAndZeroPadded) {
    char field[8];
    std::memset(field, 'x', sizeof field);
    // 中 文 名 take two bytes each: five bytes hold only the first two.
    CFeedstageData::ToDeviceName(QString::fromUtf8("中文名"), field, 5);
    const unsigned char cut[] = {0xD6, 0xD0, 0xCE, 0xC4, 0x00};
    EXPECT_EQ(0, std::memcmp(field, cut, sizeof cut));
    EXPECT_EQ(field[5], 'x');  // nothing written past the field
    EXPECT_EQ(CFeedstageData::FromDeviceName(field, 5), QString::fromUtf8("中文"));

    const char full[4] = {'A', 'B', 'C', 'D'};  // no zero: read up to the width
    EXPECT_EQ(CFeedstageData::FromDeviceName(full, 4), "ABCD");
    const char early[4] = {'A', 0, 'C', 'D'};
    EXPECT_EQ(CFeedstageData::FromDeviceName(early, 4), "A");
}

TEST_F(FeedstageLogicTest, ShowAndInputStrings) {
    src.prcClass = 2;
    src.types[0] = 54;
    src.types[1] = 27;
    EXPECT_FALSE(face.IsShowFeedstage(0));
    EXPECT_TRUE(face.IsShowFeedstage(1));
    EXPECT_FALSE(face.GetIsNewLayer(0, 7));
    face.SetIsNewLayer(0, 7, true);
    EXPECT_TRUE(face.GetIsNewLayer(0, 7));
    EXPECT_FALSE(face.GetIsNewLayer(0, 8));
}

TEST_F(FeedstageLogicTest, PureTypeNamesDropDigitsAndSigns) {
    CFeedstageData data;
    CFeedstageData* before = g_pFeedstageData;
    g_pFeedstageData = &data;
    src.prcClass = 2;
    src.Z(0, 27);  // Oskarel: HDMI inputs are numbered
    SSignalPosInfo hdmi;
    hdmi.sourceType = 0x10;
    SSignalPosInfo sdi4;
    sdi4.sourceType = 0x68;
    EXPECT_EQ(face.GetInputSignalTypeString(0, hdmi, false), "HDMI1");
    EXPECT_EQ(face.GetPureInputSignalTypeString(0, hdmi), "HDMI");
    EXPECT_EQ(face.GetInputSignalTypeString(0, sdi4, false), "1-SDIx4");
    EXPECT_EQ(face.GetPureInputSignalTypeString(0, sdi4), "SDI");
    src.offline = {0};
    EXPECT_EQ(face.GetPureInputSignalTypeString(0, hdmi), "");
    g_pFeedstageData = before;
}

TEST_F(FeedstageLogicTest, UntypedBoardPairsHdmiAndDp) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0, {0x30});
    ZInput(r, 0, 0x30);
    std::vector<SBoardSignalInfo> boards;
    EXPECT_EQ(face.GetBoardInfo(0, boards, 4), 4);
    ASSERT_EQ(boards.size(), 4u);
    EXPECT_EQ(boards[0].boardText, "HDMI/DP1");
    EXPECT_EQ(boards[0].inputNumbers, (std::vector<uint8_t>{0xFF, 0x10, 0x30, 0xFF}));
    EXPECT_EQ(boards[0].switchState[0], 0x30);
    EXPECT_EQ(boards[0].boardType, 0xFF);
    EXPECT_EQ(boards[0].inputHasSignal, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(boards[1].boardText, QString::fromUtf8("未连接"));

    EXPECT_EQ(CVideoLayerLimit::GetBoardText(0x21), QString::fromUtf8("未连接"));
    EXPECT_EQ(CVideoLayerLimit::GetBoardText(0x20), "SDI x 4");
    EXPECT_EQ(CVideoLayerLimit::GetBoardText(0x12), "HDMI/DP3");
}

// One untyped board asked for alone: without the switch flag each number
// is also kept at its own place, so a DP number stands at place 0 as well
// as on the DP side of its pair; with the flag only the pair is filled.
TEST_F(FeedstageLogicTest, SingleUntypedBoardKeepsItsNumbersInPlace) {
    src.prcClass = 2;
    using B = std::vector<uint8_t>;
    const struct {
        bool flag;
        std::initializer_list<uint8_t> inputs;
        B numbers;
        std::vector<bool> signal;
        uint8_t sw;
        const char* text;
    } rows[] = {
        {false, {0x30}, {0x30, 0x10, 0x30, 0xFF}, {false, false, true, false}, 0x30, "HDMI/DP1"},
        {true, {0x30}, {0xFF, 0x10, 0x30, 0xFF}, {false, false, true, false}, 0x30, "HDMI/DP1"},
        {false, {0x11, 5}, {0x11, 5, 0x31, 0xFF}, {false, true, false, false}, 0, "HDMI/DP2"},
        {true, {0x11, 5}, {0xFF, 5, 0x31, 0xFF}, {false, true, false, false}, 0, "HDMI/DP2"},
    };
    for (const auto& r : rows) {
        SNewSenderCardInfo& z = src.Z(0, 35);
        z.bHdmiDpBoard = r.flag;
        ZBoard(z, 1, 0, r.inputs);
        ZInput(z, 0, *r.inputs.begin());
        ZInput(z, 1, 5);
        SBoardSignalInfo b;
        face.GetSingleBoardInfo(0, b, 1);
        EXPECT_EQ(b.inputNumbers, r.numbers) << r.flag;
        EXPECT_EQ(b.inputHasSignal, r.signal) << r.flag;
        EXPECT_EQ(b.switchState[0], r.sw) << r.flag;
        EXPECT_EQ(b.boardText, r.text) << r.flag;
        EXPECT_EQ(b.boardType, 0xFF) << r.flag;
    }
}

TEST_F(FeedstageLogicTest, TypedBoardsByKind) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0x80, {1, 2});
    ZBoard(r, 1, 0x82, {1, 2});
    ZBoard(r, 2, 0x10, {0x10, 0x11});
    std::vector<SBoardSignalInfo> b;
    face.GetBoardInfo(0, b, 4);
    EXPECT_EQ(b[0].inputNumbers, (std::vector<uint8_t>{1, 0xFF, 2, 0xFF}));
    EXPECT_EQ(b[0].boardText, "DVI x 2");
    EXPECT_EQ(b[0].boardType, 0x80);
    EXPECT_EQ(b[1].inputNumbers, (std::vector<uint8_t>{1, 2, 0xFF, 0xFF}));  // generic here
    EXPECT_EQ(b[1].boardText, "DVI x 4");
    EXPECT_EQ(b[1].boardType, 0xFF);
    EXPECT_EQ(b[2].inputNumbers[1], 0x11);
    EXPECT_EQ(b[2].boardText, "HDMI");

    std::vector<SBoardSignalInfo> n;
    EXPECT_EQ(CVideoLayerLimit::GetNewProtocolBoardInfo(0, n, 4), 4);
    EXPECT_EQ(n[1].boardText, "DVI x 2");
    EXPECT_EQ(n[1].boardType, 0x82);
    std::vector<SBoardSignalInfo> none;
    EXPECT_EQ(CVideoLayerLimit::GetNewProtocolBoardInfo(1, none, 4), -1);
    EXPECT_EQ(face.GetBoardInfo(1, none, 4), 0);
    EXPECT_EQ(none.size(), 8u);
}

// One typed record through each of the four builders: where its inputs
// go, the board's name and its type, worked per board kind.
TEST_F(FeedstageLogicTest, TypedRuleOfEachBuilder) {
    src.prcClass = 2;
    using B = std::vector<uint8_t>;
    struct SOut {
        B numbers;
        const char* text;
        uint8_t type;
    };
    const QString none = QString::fromUtf8("未连接");
    const struct {
        uint16_t type;
        std::initializer_list<uint8_t> inputs;
        SOut board, newProtocol, oskarelPro, single;
    } rows[] = {
        {0x40,
         {0x20, 0x21, 0x22, 0x23},
         {{0xFF, 0x20, 0x22, 0x23}, "SDI", 0xFF},
         {{0xFF, 0x20, 0x22, 0x23}, "SDI", 0x40},
         {{0xFF, 0x20, 0x22, 0x23}, "SDI", 0x40},
         {{0xFF, 0x20, 0x22, 0x23}, "SDI", 0x40}},
        {0x72,
         {1, 2, 3},
         {{0xFF, 1, 3, 0xFF}, "2 IN 1", 0x72},
         {{0xFF, 1, 3, 0xFF}, "2 IN 1", 0x72},
         {{0xFF, 1, 3, 0xFF}, "2 IN 1", 0x72},
         {{0xFF, 1, 3, 0xFF}, "2 IN 1", 0x72}},
        {0x79,
         {1, 2, 3},
         {{1, 2, 3, 0xFF}, "3 IN 1", 0x79},
         {{1, 2, 3, 0xFF}, "3 IN 1", 0x79},
         {{1, 2, 3, 0xFF}, "DVI x 4", 0x79},
         {{1, 2, 3, 0xFF}, "3 IN 1", 0x79}},
        {0x61,
         {1, 0x10},
         {{1, 0x10, 0xFF, 0xFF}, "DVI&HDMI", 0xFF},
         {{1, 0x10, 0xFF, 0xFF}, "DVI&HDMI", 0x61},
         {{1, 0x10, 0xFF, 0xFF}, "DVI&HDMI", 0x61},
         {{1, 0x10, 0xFF, 0xFF}, "DVI&HDMI", 0x61}},
        {0x89,
         {0x21, 0x22, 0x23, 0x24, 0x25},
         {{0x21, 0x22, 0x23, 0x24}, "未连接", 0xFF},
         {{0x21, 0x22, 0x23, 0x24}, "未连接", 0x89},
         {{0x21, 0x22, 0x23, 0x24}, "未连接", 0x89},
         {{0x21, 0x22, 0x23, 0x24}, "SDI x 4", 0x89}},
        {0x31,
         {0x31},
         {{0xFF, 0x11, 0x31, 0xFF}, "HDMI/DP2", 0xFF},
         {{0xFF, 0x11, 0x31, 0xFF}, "HDMI/DP2", 0x31},
         {{0xFF, 0x11, 0x31, 0xFF}, "HDMI/DP2", 0x31},
         {{0xFF, 0x11, 0x31, 0xFF}, "HDMI/DP2", 0x31}},
        {0x83,
         {1, 2},
         {{1, 2, 0xFF, 0xFF}, "DVI x 4", 0xFF},
         {{1, 0xFF, 2, 0xFF}, "DVI x 2", 0x83},
         {{1, 2, 0xFF, 0xFF}, "DVI x 4", 0x83},
         {{1, 2, 0xFF, 0xFF}, "DVI x 4", 0x83}},
        {0x81,
         {1, 2, 3},
         {{1, 0xFF, 3, 0xFF}, "DVI x 2", 0x81},
         {{1, 0xFF, 3, 0xFF}, "DVI x 2", 0x81},
         {{1, 0xFF, 3, 0xFF}, "DVI x 2", 0x81},
         {{1, 0xFF, 3, 0xFF}, "DVI x 2", 0x81}},
    };
    auto expect = [](const SBoardSignalInfo& b, const SOut& e, const char* what, int type) {
        EXPECT_EQ(b.inputNumbers, e.numbers) << what << " " << type;
        EXPECT_EQ(b.boardText, QString::fromUtf8(e.text)) << what << " " << type;
        EXPECT_EQ(b.boardType, e.type) << what << " " << type;
    };
    for (const auto& r : rows) {
        SNewSenderCardInfo& z = src.Z(0, 35);
        ZBoard(z, 0, r.type, r.inputs);
        std::vector<SBoardSignalInfo> b, n, o;
        EXPECT_EQ(face.GetBoardInfo(0, b, 4), 4);
        EXPECT_EQ(CVideoLayerLimit::GetNewProtocolBoardInfo(0, n, 4), 4);
        EXPECT_EQ(face.GetBoardInfoForOskarelPRO(0, o, 3), 3);
        SBoardSignalInfo single;
        face.GetSingleBoardInfo(0, single, 0);
        expect(b[0], r.board, "board", r.type);
        expect(n[0], r.newProtocol, "new protocol", r.type);
        expect(o[0], r.oskarelPro, "OskarelPRO", r.type);
        expect(single, r.single, "single", r.type);
        EXPECT_EQ(b[1].boardText, none);
    }

    // A record of no inputs keeps its board at the defaults; an HDMI board
    // pairs with DP when the sender says so; an entry without a number never
    // carries a signal.
    SNewSenderCardInfo& z = src.Z(0, 35);
    ZBoard(z, 0, 0x60, {});
    ZBoard(z, 1, 0x10, {0x12});
    ZBoard(z, 2, 0x60, {0, 1});
    z.bHdmiDpBoard = 1;
    z.inputs[31].inputValid = 1;
    std::vector<SBoardSignalInfo> b;
    face.GetBoardInfo(0, b, 4);
    EXPECT_EQ(b[0].inputNumbers, (B{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(b[0].boardText, none);
    EXPECT_EQ(b[1].inputNumbers, (B{0xFF, 0x12, 0x32, 0xFF}));
    EXPECT_EQ(b[1].boardText, "HDMI/DP3");
    EXPECT_EQ(b[1].switchState[0], 0x12);
    EXPECT_EQ(b[2].inputHasSignal, (std::vector<bool>{false, false, false, false}));

    // A record for slot 5 is left out even when the list has room for it.
    z.newInputBoards[2].boardSlot = 5;
    std::vector<SBoardSignalInfo> eight;
    EXPECT_EQ(CVideoLayerLimit::GetNewProtocolBoardInfo(0, eight, 8), 8);
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_EQ(eight[5].inputNumbers, (B{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(eight[5].boardText, QString::fromUtf8("无信号"));
    EXPECT_EQ(eight[1].inputNumbers, (B{0xFF, 0x12, 0x32, 0xFF}));

    // A reset of no places leaves name and type as they were.
    SBoardSignalInfo kept;
    kept.boardText = "x";
    kept.boardType = 7;
    kept.Init(0, "y");
    EXPECT_EQ(kept.boardText, "x");
    EXPECT_EQ(kept.boardType, 7);
    EXPECT_TRUE(kept.inputNumbers.empty());
}

TEST_F(FeedstageLogicTest, BoardIndexOfAnInput) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0x40, {0x20, 0x21});
    ZBoard(r, 1, 0x30, {0x31});
    ZBoard(r, 2, 0x88, {0x20, 0x21, 0x22, 0x23});
    const struct {
        uint8_t input;
        int board;
    } cases[] = {{0x31, 1}, {0x11, -1}, {0xFF, -1}, {0x21, 0}, {0x68, 2}, {0x22, -1}};
    for (const auto& c : cases) EXPECT_EQ(face.GetInputSignalBoardIndex(0, c.input), c.board);
    EXPECT_EQ(face.GetSubBoardTypeByInputNumber(0, 0x31), 0x30);
    r.newBoardCount = 5;
    EXPECT_EQ(face.GetSubBoardTypeByInputNumber(0, 0x31), 0xFF);
    src.prcClass = 4;
    EXPECT_EQ(face.GetInputSignalBoardIndex(0, 0x31), -1);
}

TEST_F(FeedstageLogicTest, JorrimacBoardsFromTheInputList) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 26);
    ZInput(r, 0, 0x20);
    ZInput(r, 1, 0x21);
    ZInput(r, 2, 0x30);
    r.bHdmiDpBoard = true;  // HDMI and DP on one switched pair
    std::vector<SBoardSignalInfo> b;
    EXPECT_EQ(face.GetBoardInfoForJorrimacOskarel(0, b, true), 2);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].boardText, "SDI");
    EXPECT_EQ(b[0].inputNumbers, (std::vector<uint8_t>{0xFF, 0x20, 0x21, 0xFF}));
    EXPECT_EQ(b[1].boardText, "HDMI/DP");
    EXPECT_EQ(b[1].switchState[0], 0x30);
    EXPECT_EQ(b[1].inputNumbers, (std::vector<uint8_t>{0xFF, 0x10, 0x30, 0xFF}));
    b.clear();
    face.GetBoardInfoForJorrimacOskarel(0, b, false);
    EXPECT_EQ(b[1].inputNumbers, (std::vector<uint8_t>{0xFF, 0x30, 0xFF, 0xFF}));
    r.bHdmiDpBoard = false;
    b.clear();
    face.GetBoardInfoForJorrimacOskarel(0, b, true);
    EXPECT_EQ(b[1].boardText, "HDMI");
    EXPECT_EQ(b[1].inputNumbers[1], 0x30);
    EXPECT_TRUE(b[1].inputHasSignal[1]);
}

}  // namespace

namespace {

// Senders of the Jorrimac and Oskarel families on the old protocol: their
// descriptors carry no inputs, so the board queries take the boards from
// the family's own rule, a single board by its position and nothing past
// the family's list (regression: the descriptors' codes read as typed
// boards, and a single board came back unconnected). The OskarelPRO query
// of a sender without a record answers 0 with its default boards.
TEST_F(FeedstageLogicTest, OskarelFamilyBoardsThroughTheBoardQueries) {
    src.prcClass = 2;
    using B = std::vector<uint8_t>;
    const QString none = QString::fromUtf8("未连接");
    const struct {
        int type;
        std::vector<uint16_t> descriptors;
        std::vector<uint8_t> inputs;
        bool flag;
        int position;
        B numbers;
        const char* text;
        uint8_t boardType;
        int boards;
    } rows[] = {
        {26, {0x20, 1}, {0x20, 0x21, 1, 2, 3, 4}, false, 1, {1, 2, 3, 4}, "DVI x 4", 0xFF, 2},
        {27,
         {0x20, 0x20, 1},
         {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 1, 2, 3, 4},
         false,
         2,
         {0x22, 0x23, 0x24, 0x25},
         "SDI x 4",
         0x20,
         3},
        {46,
         {0x20, 0x10, 1},
         {0x20, 0x21, 1, 2, 3, 4, 0x11},
         true,
         1,
         {0xFF, 0x11, 0x31, 0xFF},
         "HDMI/DP",
         0xFF,
         3},
        {46,
         {0x20, 0x10, 1},
         {0x20, 0x21, 1, 2, 3, 4, 0x11},
         true,
         2,
         {1, 2, 3, 4},
         "DVI x 4",
         0xFF,
         3},
    };
    for (const auto& r : rows) {
        SNewSenderCardInfo& z = src.Z(0, r.type);
        z.bHdmiDpBoard = r.flag;
        for (size_t k = 0; k < r.inputs.size(); ++k) ZInput(z, int(k), r.inputs[k]);
        for (size_t d = 0; d < r.descriptors.size(); ++d) ZBoard(z, int(d), r.descriptors[d], {});
        std::vector<SBoardSignalInfo> b;
        EXPECT_EQ(face.GetBoardInfo(0, b, 4), 4) << r.type;
        ASSERT_EQ(b.size(), 4u) << r.type;
        EXPECT_EQ(b[size_t(r.position)].boardText, r.text) << r.type;
        EXPECT_EQ(b[size_t(r.position)].inputNumbers, r.numbers) << r.type;
        EXPECT_EQ(b[size_t(r.position)].boardType, r.boardType) << r.type;
        EXPECT_EQ(b[3].boardText, none) << r.type;
        SBoardSignalInfo one;
        face.GetSingleBoardInfo(0, one, r.position);
        EXPECT_EQ(one.boardText, r.text) << r.type;
        EXPECT_EQ(one.inputNumbers, r.numbers) << r.type;
        EXPECT_EQ(one.boardType, r.boardType) << r.type;
        face.GetSingleBoardInfo(0, one, r.boards);  // past the family's list
        EXPECT_EQ(one.boardText, none) << r.type;
        EXPECT_EQ(one.inputNumbers, (B{0xFF, 0xFF, 0xFF, 0xFF})) << r.type;
    }
    std::vector<SBoardSignalInfo> three;
    EXPECT_EQ(face.GetBoardInfoForOskarelPRO(1, three, 3), 0);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].boardText, none);
}

TEST_F(FeedstageLogicTest, OskarelBoardsFromItsDescriptors) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 27);
    // Descriptors: two SDI halves, then a quad DVI board.
    ZBoard(r, 0, 0x20, {});
    ZBoard(r, 1, 0x20, {});
    ZBoard(r, 2, 1, {});
    const uint8_t inputs[] = {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 1, 2, 3, 4};
    for (int k = 0; k < 10; ++k) ZInput(r, k, inputs[k], k != 3);
    std::vector<SBoardSignalInfo> b;
    EXPECT_EQ(face.GetBoardInfoForJorrimacOskarel(0, b, false), 3);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[2].boardText, "SDI x 4");
    EXPECT_EQ(b[2].boardType, 0x20);
    EXPECT_EQ(b[2].inputNumbers, (std::vector<uint8_t>{0x22, 0x23, 0x24, 0x25}));
    EXPECT_EQ(b[2].inputHasSignal, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(b[1].boardText, "DVI x 4");
    EXPECT_EQ(b[1].boardType, 1);
    EXPECT_EQ(b[1].inputNumbers, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(b[0].boardText, "SDI");
    EXPECT_EQ(b[0].inputNumbers, (std::vector<uint8_t>{0xFF, 0x20, 0x21, 0xFF}));
}

// A descriptor the input list does not match gives up its slot: the next
// board goes one slot lower and the skipped record keeps its defaults.
TEST_F(FeedstageLogicTest, OskarelDescriptorsWithoutTheirInputsGiveUpTheirSlot) {
    src.prcClass = 2;
    const std::vector<uint8_t> none(4, 0xFF);
    {
        // An SDI half without its partner, then a quad DVI board.
        SNewSenderCardInfo& r = src.Z(0, 27);
        ZBoard(r, 0, 0x20, {});
        ZBoard(r, 1, 1, {});
        const uint8_t inputs[] = {0x20, 0x21, 1, 2, 3, 4};
        for (int k = 0; k < 6; ++k) ZInput(r, k, inputs[k]);
        std::vector<SBoardSignalInfo> b;
        EXPECT_EQ(face.GetBoardInfoForJorrimacOskarel(0, b, false), 3);
        ASSERT_EQ(b.size(), 3u);
        EXPECT_EQ(b[2].inputNumbers, none);
        EXPECT_EQ(b[2].boardText, "未连接");
        EXPECT_EQ(b[1].inputNumbers, (std::vector<uint8_t>{1, 2, 3, 4}));
        EXPECT_EQ(b[1].boardType, 1);
        EXPECT_EQ(b[0].boardText, "SDI");
    }
    {
        // A dual DVI descriptor over an HDMI input, then an HDMI board.
        SNewSenderCardInfo& r = src.Z(0, 29);
        ZBoard(r, 0, 0x80, {});
        ZBoard(r, 1, 0x10, {});
        const uint8_t inputs[] = {0x20, 0x21, 0x11};
        for (int k = 0; k < 3; ++k) ZInput(r, k, inputs[k]);
        std::vector<SBoardSignalInfo> b;
        EXPECT_EQ(face.GetBoardInfoForJorrimacOskarel(0, b, false), 3);
        ASSERT_EQ(b.size(), 3u);
        EXPECT_EQ(b[2].inputNumbers, none);
        EXPECT_EQ(b[1].inputNumbers, (std::vector<uint8_t>{0xFF, 0x11, 0xFF, 0xFF}));
        EXPECT_EQ(b[1].boardText, "HDMI");
        EXPECT_EQ(b[1].boardType, 0x10);
    }
}

// On the OskarelPRO the HDMI inputs 0x11 and 0x12 start the board list, the
// others of that range do not.
TEST_F(FeedstageLogicTest, OskarelProBoardsStartAtTheSecondAndThirdHdmiInput) {
    src.prcClass = 2;
    const std::vector<uint8_t> none(4, 0xFF);
    const struct {
        uint8_t first;
        bool starts;
    } cases[] = {{0x11, true}, {0x12, true}, {0x10, false}, {0x13, false}};
    for (const auto& c : cases) {
        SNewSenderCardInfo& r = src.Z(0, 46);
        const uint8_t inputs[] = {0x20, 0x21, c.first, 1, 2, 3};
        for (int k = 0; k < 6; ++k) ZInput(r, k, inputs[k]);
        std::vector<SBoardSignalInfo> b;
        EXPECT_EQ(face.GetBoardInfoForJorrimacOskarel(0, b, false), 3);
        ASSERT_EQ(b.size(), 3u);
        EXPECT_EQ(b[2].inputNumbers, c.starts ? (std::vector<uint8_t>{c.first, 1, 2, 3}) : none)
            << int(c.first);
        EXPECT_EQ(b[1].inputNumbers, none) << int(c.first);
    }
}

TEST_F(FeedstageLogicTest, MaximumLayersFromTheBoards) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0x10, {0x10});                    // an HDMI board: one layer
    ZBoard(r, 1, 1, {1, 2, 3, 0xFF});              // three DVI inputs
    ZBoard(r, 2, 0x88, {0x20, 0x21, 0x22, 0x23});  // a quad SDI board: one picture
    EXPECT_EQ(face.GetMaxLayerCount(0), 1 + 3 + 1);
    src.prcClass = 4;
    src.v.reset(new SProcessorVInfo());
    src.v->maxLayerCount = 8;
    EXPECT_EQ(face.GetMaxLayerCount(0), 8);
    src.v->deviceMode = 1;
    EXPECT_EQ(face.GetMaxLayerCount(0), 1);
}

// The five models of the old board protocol count the inputs of their board
// descriptors (no board carries inputs); the counts are worked from the
// board types by hand. They used to get 0 layers, so no layer could be added.
TEST_F(FeedstageLogicTest, MaximumLayersOfTheOldBoardProtocol) {
    src.prcClass = 2;
    src.senders = 16;
    const struct {
        int type;
        std::vector<uint16_t> boards;
        bool hdmiDp;
        std::vector<uint8_t> active;
        int expected;
    } cases[] = {
        {29, {0x01, 0x20}, false, {}, 4 + 4 + 2},        // Quintrel: with its built-in pair
        {29, {0x01, 0x20, 0x40}, false, {}, 4 + 4 + 2},  // the pair as a board
        {26, {0x10}, true, {0x30}, 1 + 1},               // Jorrimac: DP in use, counted twice
        {26, {0x10}, true, {0x10, 0x10}, 2 + 2},         // each listed entry counts
        {26, {0x10}, true, {}, 0},                       // nothing in use
        {26, {0x10, 0x31}, false, {}, 1 + 1},            // no switched pair
        {27, {0x01, 0x02, 0x03, 0x22}, false, {}, 16},   // Oskarel: four boards, no built-in pair
        {28, {0x26, 0x99, 0x04}, false, {}, 4 + 2},      // unknown boards are passed over
        {37, {0x24, 0x01, 0x26, 0x02}, false, {}, 12},   // ZaberdinLite: no built-in pair
    };
    int n = 0;
    for (const auto& c : cases) {
        SNewSenderCardInfo& r = src.Z(n, c.type);
        for (size_t i = 0; i < c.boards.size() && i < 4; ++i) ZBoard(r, int(i), c.boards[i], {});
        r.bHdmiDpBoard = c.hdmiDp;
        r.activeInputCount = uint8_t(c.active.size());
        std::copy(c.active.begin(), c.active.end(), r.activeInputs);
        ASSERT_EQ(r.newBoardCount, 0) << "descriptors only";
        EXPECT_EQ(face.GetMaxLayerCount(n), c.expected) << "case " << n;
        ++n;
    }
    src.threeD = true;
    EXPECT_EQ(face.GetMaxLayerCount(0), 5) << "halved while 3D is on";
}

// The model's screen limit, copied out of the capability tables.
TEST_F(FeedstageLogicTest, ScreenLimitOfTheModel) {
    src.prcClass = 2;
    src.Z(0, 39);  // Grendolin: 8192 x 4096, 5242880 pixels
    src.Z(1, 26);  // Jorrimac: 8192 x 8192, 5000000 pixels
    SHwLayerLimit grendolin, jorrimac;
    logic.GetScreenLimit(0, grendolin);
    logic.GetScreenLimit(1, jorrimac);
    EXPECT_EQ(grendolin.maxWidth, 8192);
    EXPECT_EQ(grendolin.maxHeight, 4096);
    EXPECT_EQ(grendolin.maxArea, 5242880);
    EXPECT_EQ(jorrimac.maxHeight, 8192);
    EXPECT_EQ(jorrimac.maxArea, 5000000);
}

// A Z sender answers its original rectangles from the record.
TEST_F(FeedstageLogicTest, OriginalLayerOfAZSender) {
    src.prcClass = 2;
    SHwSenderOriginalLayer o;
    EXPECT_FALSE(face.GetOriginalLayerInfo(0, 0, o)) << "no record";
    SNewSenderCardInfo& r = src.Z(0, 35);
    r.originalLayers[31] = {10, 20, 1920, 1080};
    ASSERT_TRUE(face.GetOriginalLayerInfo(0, 31, o));
    EXPECT_EQ(o.x, 10);
    EXPECT_EQ(o.y, 20);
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);
    EXPECT_FALSE(face.GetOriginalLayerInfo(0, 32, o));
    EXPECT_FALSE(face.GetOriginalLayerInfo(0, -1, o));
}

TEST_F(FeedstageLogicTest, HighestRateAndSizesOfZInputs) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 27);
    ZInput(r, 0, 0x10);
    r.inputs[0].frameRate = 59.94f;
    r.inputs[0].inputWidth = 3840;
    r.inputs[0].inputHeight = 2160;
    ZInput(r, 1, 0x01);
    r.inputs[1].frameRate = 120.0f;
    r.inputs[1].inputValid = 0;  // silent inputs do not count
    r.inputs[0].inputWord0 = 2200;
    r.inputs[0].inputWord3 = 9;
    r.inputs[0].inputScanFlags = 0x21;  // the status byte after the rate
    EXPECT_FLOAT_EQ(face.GetAllInputMaxRate(0), 59.94f);
    EXPECT_EQ(face.GetInputNumberSize(0, 0x10), QSize(3840, 2160));
    EXPECT_EQ(face.GetInputNumberSize(0, 0x11), QSize(1920, 1080));
    SSignalPosInfo pos;
    pos.sourceType = 0x10;
    EXPECT_EQ(face.GetInputSignalAddToLayerSize(0, pos), QSize(3840, 2160));
    SHwSenderVideoInfo info;
    ASSERT_TRUE(face.GetInputSignalInfo(0, pos, info));
    EXPECT_EQ(info.timing[0], 2200);
    EXPECT_EQ(info.timing[3], 3840);
    EXPECT_EQ(info.timing[4], 2160);
    EXPECT_EQ(info.timing[5], 9);
    EXPECT_FLOAT_EQ(info.frameRate, 59.94f);
    EXPECT_EQ(info.extra[0], 0x21);
    src.offline = {0};
    EXPECT_EQ(face.GetAllInputMaxRate(0), 0.0f);
}

}  // namespace

namespace {

// A detect-back block of an S sender with a 1920 x 1080 input, laid out by
// hand: width at bytes 68-69 and height at 70-71 (high byte first), the
// input flags at byte 117.
SSenderCardInfo DecodedSRecord(uint8_t inputFlags) {
    unsigned char block[512] = {};
    block[68] = 0x07;
    block[69] = 0x80;
    block[70] = 0x04;
    block[71] = 0x38;
    block[117] = inputFlags;
    SSenderCardInfo r;
    CProcessorSInfo::InitFromDetectBack(block, &r);
    return r;
}

// An S-family sender's one input is DVI (1) when bit 0 of its input flags is
// set, else HDMI (16); its format text is the sender logic's. The engine used
// to report input 1 whatever the flags said, so an HDMI sender never showed.
TEST_F(FeedstageLogicTest, FormatTextOfTheOneInputOfAnSFamilySender) {
    src.prcClass = 1;
    SSignalPosInfo hdmi;
    hdmi.sourceType = 16;
    EXPECT_EQ(face.GetFormInputFormat(0, 16, true), "");     // no record
    src.s.reset(new SSenderCardInfo(DecodedSRecord(0x04)));  // HDMI with a signal
    EXPECT_EQ(face.GetFormInputFormat(0, 16, true), "1920x1080@60Hz");
    EXPECT_EQ(face.GetInputSignalFormatString(1, hdmi, false), "1920x1080@60Hz");
    EXPECT_EQ(src.signalInfoAsked, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}}));
    EXPECT_EQ(face.GetFormInputFormat(0, 1, true), "");
    int code = 0;
    EXPECT_EQ(face.GetSenderVideoSignalSize(0, code), QSize(1920, 1080));
    EXPECT_EQ(code, 16);

    src.s.reset(new SSenderCardInfo(DecodedSRecord(0x05)));  // DVI with a signal
    EXPECT_EQ(face.GetFormInputFormat(0, 1, false), "1920x1080@60Hz");
    EXPECT_EQ(face.GetFormInputFormat(0, 16, false), "");
    EXPECT_EQ(face.GetSenderVideoSignalSize(0, code), QSize(1920, 1080));
    EXPECT_EQ(code, 1);
}

// A physical slot and source index name a board by its sequence number: an
// input of an input board or a video output of the fibre board.
TEST_F(FeedstageLogicTest, BoardSequenceOfAnInputOrAVideoOutput) {
    src.prcClass = 4;
    src.v.reset(new SProcessorVInfo());
    SBoardInfo& in = src.v->boards[0];
    in.boardClass = 4;
    in.boardSeq = 3;
    in.inputs.resize(1);
    in.inputs[0].slotNum = 2;
    in.inputs[0].sourceIndex = 1;
    SBoardInfo& fibre = src.v->boards[1];
    fibre.boardClass = 5;
    fibre.boardSeq = 7;
    fibre.outputVideos.resize(2);
    fibre.outputVideos[1].slotNum = 9;
    fibre.outputVideos[1].sourceIndex = 4;
    EXPECT_EQ(face.TranBoardPhyToSeq(0, 2, 1, 16), 3);
    EXPECT_EQ(face.TranBoardPhyToSeq(0, 9, 4, 160), 7);
    EXPECT_EQ(face.TranBoardPhyToSeq(0, 9, 5, 160), 5);  // no match: the source index
    src.prcClass = 2;
    EXPECT_EQ(face.TranBoardPhyToSeq(0, 2, 1, 16), 1);
}

TEST_F(FeedstageLogicTest, ModelsThatNameTheirHdmiInputsThemselves) {
    CFeedstageData data;
    CFeedstageData* before = g_pFeedstageData;
    g_pFeedstageData = &data;
    src.prcClass = 2;
    src.types[0] = 51;  // Selvadon
    src.types[1] = 66;  // Rammoren
    EXPECT_EQ(face.GetVideoInputString(0, 16), "HDMI");
    EXPECT_EQ(face.GetVideoInputString(0, 18), "HDMI2");
    EXPECT_EQ(face.GetVideoInputString(1, 16), "HDMI1");
    EXPECT_EQ(face.GetVideoInputString(1, 48), "DP");
    src.offline = {0};
    EXPECT_EQ(face.GetVideoInputString(0, 16), "");
    src.prcClass = 4;
    EXPECT_EQ(face.GetVideoInputString(1, 16), "");
    g_pFeedstageData = before;
}

TEST_F(FeedstageLogicTest, BalanceOfProcessorInputs) {
    src.prcClass = 4;
    src.types[0] = 0x20003;
    src.types[1] = 0x20005;
    SSignalPosInfo sdi, hdmi;
    sdi.sourceType = 32;
    hdmi.sourceType = 16;
    EXPECT_TRUE(face.IsSupportInputSignalBalanceSet(0, sdi));
    EXPECT_FALSE(face.IsSupportInputSignalBalanceSet(0, hdmi));
    EXPECT_FALSE(face.IsSupportInputSignalBalanceSet(1, sdi));
    SSignalPosInfo a, b;
    a.slotNum = b.slotNum = 2;
    a.sourceType = 16;
    b.sourceType = 48;
    EXPECT_TRUE(face.IsInputSignalInfoEqual(a, b));  // processors compare slot and index
    src.prcClass = 2;
    EXPECT_FALSE(face.IsInputSignalInfoEqual(a, b));
}

}  // namespace

namespace {

void Layer(SNewSenderCardInfo& r, int k, uint8_t source, uint16_t x, uint16_t y, uint16_t w,
           uint16_t h) {
    r.layers[k].layerSource = source;
    r.layers[k].layerX = x;
    r.layers[k].layerY = y;
    r.layers[k].layerWidth = w;
    r.layers[k].layerHeight = h;
}

// The picture's extent needs a signal on the first layer's input; an SDI
// group is fed by its members 34 to 37, the DVI group by 1 to 4.
TEST_F(FeedstageLogicTest, SignalExtentFollowsTheFirstLayersInput) {
    src.prcClass = 2;
    struct Case {
        uint8_t first, signalled;
        QSize size;
    } const cases[] = {
        {96, 34, {3840, 1080}}, {96, 37, {3840, 1080}}, {96, 38, {0, 0}},       {96, 33, {0, 0}},
        {80, 4, {3840, 1080}},  {80, 5, {0, 0}},        {16, 16, {3840, 1080}},
    };
    for (const Case& c : cases) {
        SNewSenderCardInfo& r = src.Z(0, 27);
        Layer(r, 0, c.first, 0, 0, 1920, 1080);
        Layer(r, 1, c.first, 1920, 0, 1920, 1080);
        Layer(r, 2, 0, 0, 0, 7680, 4320);  // no input: not counted
        ZInput(r, 0, c.signalled);
        int code = -1;
        EXPECT_EQ(face.GetSenderVideoSignalSize(0, code), c.size)
            << int(c.first) << " " << int(c.signalled);
        EXPECT_EQ(code, -1);
    }
    // The one-input models: the first signalled input, when it is DVI 1 or HDMI.
    for (int type : {18, 22, 8, 21, 54}) {
        SNewSenderCardInfo& r = src.Z(0, type);
        Layer(r, 0, 16, 0, 0, 640, 480);
        ZInput(r, 0, 16, false);
        ZInput(r, 1, 16);
        r.inputs[1].inputWidth = 1280;
        r.inputs[1].inputHeight = 720;
        int code = -1;
        EXPECT_EQ(face.GetSenderVideoSignalSize(0, code), QSize(1280, 720)) << type;
        EXPECT_EQ(code, 16) << type;
        r.inputs[1].inputBoard = 48;
        code = -1;
        EXPECT_EQ(face.GetSenderVideoSignalSize(0, code), QSize(0, 0)) << type;
        EXPECT_EQ(code, -1) << type;
    }
}

// A model named Gestrin shows the input whose status byte is exactly 1.
TEST_F(FeedstageLogicTest, GestrinSignalSizeIsItsFirstPlainSignal) {
    src.prcClass = 2;
    src.typeName = "Gestrin";
    SNewSenderCardInfo& r = src.Z(0, 8);
    ZInput(r, 0, 16);
    r.inputs[0].inputValid = 3;  // a signal with more flags: passed over
    r.inputs[0].inputWidth = 800;
    r.inputs[0].inputHeight = 600;
    ZInput(r, 1, 1);
    r.inputs[1].inputWidth = 1024;
    r.inputs[1].inputHeight = 768;
    EXPECT_EQ(face.GetSenderVideoSignalSize(0), QSize(1024, 768));
    r.inputs[1].inputBoard = 2;
    EXPECT_EQ(face.GetSenderVideoSignalSize(0), QSize(0, 0));
}

TEST_F(FeedstageLogicTest, ColourRangeIsBitThreeOfTheInputsStatus) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 27);
    ZInput(r, 0, 16);
    EXPECT_FALSE(face.GetVideoInputRange(0, 16));
    r.inputs[0].inputValid = 8;
    EXPECT_TRUE(face.GetVideoInputRange(0, 16));
    EXPECT_FALSE(face.GetVideoInputRange(0, 17));
    src.prcClass = 4;
    EXPECT_FALSE(face.GetVideoInputRange(0, 16));
}

TEST_F(FeedstageLogicTest, AProcessorInputNotFoundIsUnknown) {
    src.prcClass = 4;
    SSignalPosInfo pos;
    pos.slotNum = 1;
    pos.sourceType = 16;
    EXPECT_EQ(face.GetInputSignalTypeString(0, pos, true), "");  // no record
    src.V(0, 0x20003);
    EXPECT_EQ(face.GetInputSignalTypeString(0, pos, true), "unknow video");
}

}  // namespace

namespace {

// The new board protocol: an HDMI board and a 0x78 board one layer each, a
// DVI board its inputs in use; the video-bus model (one layer by its table)
// keeps that for every other board.
TEST_F(FeedstageLogicTest, MaximumLayersOfTheNewBoardProtocol) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 27);
    ZBoard(r, 0, 0x10, {0x10});
    ZBoard(r, 1, 0x78, {0x84});
    ZBoard(r, 2, 0x01, {5, 0, 0xFF, 6});
    ASSERT_EQ(r.newBoardCount, 3);
    EXPECT_EQ(face.GetMaxLayerCount(0), 1 + 1 + 2);
    SNewSenderCardInfo& vbo = src.Z(0, 73);
    ZBoard(vbo, 0, 0x01, {1, 2, 0, 0});
    ZBoard(vbo, 1, 0x02, {3, 0, 0, 0});
    EXPECT_EQ(face.GetMaxLayerCount(0), 1 + 1);
    src.threeD = true;
    EXPECT_EQ(face.GetMaxLayerCount(0), 1);
    // Old descriptors of a model outside the five: its maximum 1 stays 1 in 3D.
    SNewSenderCardInfo& old = src.Z(0, 73);
    ZBoard(old, 0, 0x01, {});
    ASSERT_EQ(old.newBoardCount, 0);
    EXPECT_EQ(face.GetMaxLayerCount(0), 1);
    src.z.clear();  // no record: the maximum halved
    EXPECT_EQ(face.GetMaxLayerCount(0), 0);
}

// The new board protocol by board kind, worked from the board types: with
// switched HDMI/DP pairs a 0x10 or 0x30 board counts by its first input;
// 0x30-0x33 and 0x70-0x73 boards count one; a quad board (0x78) and a 0x88
// board one; other boards their inputs, or, on the KaldrinPro VBO, the
// count the board before left.
TEST_F(FeedstageLogicTest, MaximumLayersOfEachNewBoardKind) {
    src.prcClass = 2;
    src.senders = 8;
    struct SBoardCase {
        uint16_t type;
        std::vector<uint8_t> inputs;
    };
    const struct {
        int model;
        bool hdmiDp;
        std::vector<SBoardCase> boards;
        int expected;
    } cases[] = {
        // 0x31 & 0xFC = 0x30: 1; 0x05 & 0xFC = 0x04: 0; three inputs: 3
        {27, true, {{0x10, {0x31}}, {0x32, {0x05}}, {0x01, {1, 2, 3, 0}}}, 1 + 0 + 3},
        {27, false, {{0x71, {0x11, 0x12}}, {0x32, {0x31}}, {0x88, {1, 2, 3, 4}}}, 1 + 1 + 1},
        {27, false, {{0x7A, {1, 2, 3, 4}}, {0x02, {7, 0xFF, 0, 8}}}, 1 + 2},
        // On the VBO a board after one that counted 1 counts 1 too.
        {73, false, {{0x10, {0x10}}, {0x01, {1, 2, 3, 4}}, {0x03, {5, 6, 0, 0}}}, 1 + 1 + 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SNewSenderCardInfo& r = src.Z(n, c.model);
        for (size_t i = 0; i < c.boards.size(); ++i) ZBoard(r, int(i), c.boards[i].type, {});
        // The board list after the board views, which each board added
        // renews (descriptors without inputs leave it empty).
        for (size_t i = 0; i < c.boards.size(); ++i) {
            const SBoardCase& b = c.boards[i];
            r.newInputBoards[i].boardSlot = uint16_t(i);
            r.newInputBoards[i].boardType = b.type;
            r.newInputBoards[i].inputCount = uint8_t(b.inputs.size());
            std::copy(b.inputs.begin(), b.inputs.end(), r.newInputBoards[i].inputNumbers);
        }
        r.bHdmiDpBoard = c.hdmiDp;
        r.newBoardCount = uint16_t(c.boards.size());
        EXPECT_EQ(face.GetMaxLayerCount(n), c.expected) << "case " << n;
        ++n;
    }
    // Only the first four boards are walked.
    SNewSenderCardInfo& five = src.Z(n, 27);
    for (int i = 0; i < 4; ++i) ZBoard(five, i, 0x10, {0x10});
    five.newBoardCount = 5;
    EXPECT_EQ(face.GetMaxLayerCount(n), 4);
    src.threeD = true;
    EXPECT_EQ(face.GetMaxLayerCount(0), 2) << "4 halved";
    EXPECT_EQ(face.GetMaxLayerCount(2), 1) << "3 halved";
}

TEST_F(FeedstageLogicTest, MaximumLayersOfAProcessorIn3D) {
    src.prcClass = 4;
    src.threeD = true;
    SProcessorVInfo& v = src.V(0, 0x20003);
    const std::pair<int, int> cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {16, 8}};
    for (const auto& c : cases) {
        v.maxLayerCount = c.first;
        EXPECT_EQ(face.GetMaxLayerCount(0), c.second) << c.first;
    }
    src.threeD = false;
    EXPECT_EQ(face.GetMaxLayerCount(0), 16);
    v.deviceMode = 1;
    EXPECT_EQ(face.GetMaxLayerCount(0), 1);
}

TEST_F(FeedstageLogicTest, LayerInputsAndTheMosaicRule) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 27);
    r.layers[31].layerSource = 16;
    EXPECT_EQ(face.GetLayerIndexInput(0, 31), 16);
    EXPECT_EQ(face.GetLayerIndexInput(0, 32), 0);
    EXPECT_EQ(face.GetLayerIndexInput(0, 40), 0);
    EXPECT_EQ(face.GetLayerIndexInput(-1, 31), 0);
    // The Yallorin and LorvennePro processors take no layer beside a mosaic.
    src.prcClass = 4;
    for (int type : {0x20017, 0x2001C, 0x20003}) {
        SProcessorVInfo& v = src.V(0, type);
        v.maxLayerCount = 4;
        v.groups.resize(1);
        SScreenGroupVInfo* g = &v.groups[0];
        EXPECT_TRUE(face.IsLayerCanAdd(0)) << type;  // no layers yet
        for (int k = 0; k < 2; ++k) {
            g->layers[k].width = 100;
            g->layers[k].height = 100;
            g->layers[k].inputNumber = uint8_t(k ? 37 : 16);
        }
        EXPECT_EQ(face.IsLayerCanAdd(0), type == 0x20003) << type;
        g->layers[1].inputNumber = 38;
        EXPECT_TRUE(face.IsLayerCanAdd(0)) << type;
    }
}

}  // namespace

namespace {

// The original rectangles of all layers come from screen group 0; one layer's
// from the current group.
TEST_F(FeedstageLogicTest, OriginalLayersOfAProcessor) {
    src.prcClass = 4;
    SProcessorVInfo& v = src.V(0, 0x20003);
    v.groups.resize(2);
    v.groups[0].groupIndex = 0;
    v.groups[1].groupIndex = 1;
    v.curGroupIndex = 1;
    auto ori = [](SVLayerEntry& l, int x, int y, int w, int h) {
        l.oriX = x;
        l.oriY = y;
        l.oriWidth = w;
        l.oriHeight = h;
    };
    ori(v.groups[0].layers[63], 10, 20, 30, 40);
    ori(v.groups[1].layers[63], 1, 2, 3, 4);
    SHwSenderOriginalLayer all[64];
    ASSERT_TRUE(face.GetProcessorOriLayerInfo(0, all));
    EXPECT_EQ(QRect(all[63].x, all[63].y, all[63].width, all[63].height), QRect(10, 20, 30, 40));
    SHwSenderOriginalLayer one;
    ASSERT_TRUE(face.GetOriginalLayerInfo(0, 63, one));
    EXPECT_EQ(QRect(one.x, one.y, one.width, one.height), QRect(1, 2, 3, 4));
    EXPECT_FALSE(face.GetOriginalLayerInfo(0, 64, one));
    EXPECT_FALSE(face.GetProcessorOriLayerInfo(0, nullptr));
}

// A controller's format text is its input table's: in full, or brief.
TEST_F(FeedstageLogicTest, FormatTextOfAControllerInput) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZInput(r, 0, 0x10);
    r.inputs[0].inputValid = 1 | 2;  // a signal, HDR
    r.inputs[0].inputWidth = 1920;
    r.inputs[0].inputHeight = 1080;
    r.inputs[0].frameRate = 60.0f;
    r.inputs[0].inputScanFlags = 1 | 2 << 2;  // 10 bit, YCbCr 4:2:2
    EXPECT_EQ(face.GetFormInputFormat(0, 0x10, false), "1920x1080@60Hz,10bit,YCbCr422,HDR");
    EXPECT_EQ(face.GetFormInputFormat(0, 0x10, true), "1920x1080@60Hz");
    src.prcClass = 4;
    EXPECT_EQ(face.GetFormInputFormat(0, 0x10, false), "");
}

// The older board list: boards made from the descriptors; the Oskarel family
// shifts its SDI boards by two and adds the base SDI board when it is missing.
TEST_F(FeedstageLogicTest, BoardIndexOfTheOlderBoardList) {
    src.prcClass = 2;
    src.Z(0, 35);
    EXPECT_EQ(face.GetInputSignalBoardIndex(0, 0x55), 0);  // no boards at all
    const struct {
        int model;
        uint8_t input;
        int board;
    } cases[] = {{27, 0x20, 2}, {27, 0x22, 1}, {27, 0x25, 1},  {27, 3, 0}, {27, 0x26, -1},
                 {35, 0x20, 1}, {35, 0x23, 1}, {35, 0x24, -1}, {35, 4, 0}};
    for (const auto& c : cases) {
        SNewSenderCardInfo& r = src.Z(0, c.model);
        ZBoard(r, 0, 1, {});
        ZBoard(r, 1, 0x20, {});
        EXPECT_EQ(face.GetInputSignalBoardIndex(0, c.input), c.board)
            << c.model << " " << int(c.input);
    }
    // Three plug-in boards still leave room for the base board.
    SNewSenderCardInfo& o = src.Z(0, 27);
    ZBoard(o, 0, 1, {});
    ZBoard(o, 1, 2, {});
    ZBoard(o, 2, 3, {});
    EXPECT_EQ(face.GetInputSignalBoardIndex(0, 0x21), 3);
    // A switched pair lists the connector in use.
    SNewSenderCardInfo& d = src.Z(0, 35);
    d.bHdmiDpBoard = 1;
    ZBoard(d, 0, 0x31, {});
    ZInput(d, 0, 0x31);
    EXPECT_EQ(face.GetInputSignalBoardIndex(0, 0x31), 0);
    EXPECT_EQ(face.GetInputSignalBoardIndex(0, 0x11), -1);
    d.activeInputCount = 0;
    EXPECT_EQ(face.GetInputSignalBoardIndex(0, 0x31), -1);
    // With both connectors listed in use the HDMI one is the board's.
    SNewSenderCardInfo& h = src.Z(0, 35);
    h.bHdmiDpBoard = 1;
    ZBoard(h, 0, 0x11, {});
    ZInput(h, 0, 0x11);
    ZInput(h, 1, 0x31);
    EXPECT_EQ(face.GetInputSignalBoardIndex(0, 0x11), 0);
    EXPECT_EQ(face.GetInputSignalBoardIndex(0, 0x31), -1);
    // A quad SDI record of the current list answers for its whole-board input.
    SNewSenderCardInfo& q = src.Z(0, 35);
    ZBoard(q, 0, 0x89, {0x24, 0x25, 0x26, 0x27});
    EXPECT_EQ(face.GetInputSignalBoardIndex(0, 0x69), 0);
    EXPECT_EQ(face.GetInputSignalBoardIndex(0, 0x24), -1);
}

// Which first plug-in input starts which board, by model; a board the rules
// do not start keeps its defaults.
TEST_F(FeedstageLogicTest, FirstPlugInInputStartsTheBoards) {
    src.prcClass = 2;
    const std::vector<uint8_t> none(4, 0xFF);
    std::vector<SBoardSignalInfo> b;
    EXPECT_EQ(face.GetBoardInfoForJorrimacOskarel(0, b, true), 3);  // no record: Oskarel
    EXPECT_EQ(b.size(), 3u);

    SNewSenderCardInfo& j = src.Z(0, 26);  // Jorrimac
    const uint8_t jorrimac[] = {0x20, 0xFF, 0x21, 1, 2, 3, 4};
    for (int k = 0; k < 7; ++k) ZInput(j, k, jorrimac[k]);
    b.clear();
    face.GetBoardInfoForJorrimacOskarel(0, b, true);
    EXPECT_EQ(b[1].inputNumbers, (std::vector<uint8_t>{1, 2, 3, 4}));  // 255 is no input
    ZInput(j, 3, 5);
    b.clear();
    face.GetBoardInfoForJorrimacOskarel(0, b, true);
    EXPECT_EQ(b[1].inputNumbers, none);  // 5 starts no quad board

    SNewSenderCardInfo& p = src.Z(0, 46);  // OskarelPRO
    ZInput(p, 0, 0x10);
    b.clear();
    EXPECT_EQ(face.GetBoardInfoForJorrimacOskarel(0, b, false), 3);
    EXPECT_EQ(b[1].inputNumbers, none);
    EXPECT_EQ(b[2].inputNumbers, none);
    const uint8_t pro[] = {1, 2, 3, 4, 1};
    for (int k = 0; k < 5; ++k) ZInput(p, k, pro[k]);
    b.clear();
    face.GetBoardInfoForJorrimacOskarel(0, b, false);
    EXPECT_EQ(b[2].inputNumbers, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(b[1].inputNumbers, none);  // 1 after the first four starts no board
    ZInput(p, 4, 0x11);
    p.bHdmiDpBoard = 1;
    b.clear();
    face.GetBoardInfoForJorrimacOskarel(0, b, false);  // paired even without the switch
    EXPECT_EQ(b[1].switchState[0], 0x11);
    EXPECT_EQ(b[1].inputNumbers, (std::vector<uint8_t>{0xFF, 0x11, 0x31, 0xFF}));
}

// Oskarel descriptors: two SDI halves make one board typed by the second,
// a dual DVI board takes two inputs, an N-in-1 board four DVI inputs.
TEST_F(FeedstageLogicTest, OskarelDescriptorKinds) {
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(0, 27);
    ZBoard(r, 0, 0x20, {});
    ZBoard(r, 1, 0x22, {});
    ZBoard(r, 2, 0x80, {});
    ZBoard(r, 3, 0x70, {});
    const uint8_t inputs[] = {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 5, 6, 1, 2, 3, 4};
    for (int k = 0; k < 12; ++k) ZInput(r, k, inputs[k]);
    std::vector<SBoardSignalInfo> b;
    face.GetBoardInfoForJorrimacOskarel(0, b, false);
    EXPECT_EQ(b[2].boardType, 0x22);
    EXPECT_EQ(b[1].boardText, "DVI x 2");
    EXPECT_EQ(b[1].inputNumbers, (std::vector<uint8_t>{5, 0xFF, 6, 0xFF}));
    EXPECT_EQ(b[0].boardText, "4 IN 1");
    EXPECT_EQ(b[0].inputNumbers, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(b[0].boardType, 0x70);
}

}  // namespace

namespace {

// Whether the video-source page shows, for each class and controller model.
TEST_F(FeedstageLogicTest, ShowFeedstageByClassAndModel) {
    struct Row {
        int prcClass;
        int type;
        bool shown;
    };
    const Row rows[] = {
        {1, 27, false},                                                      // S: never
        {2, 8, false},      {2, 12, false}, {2, 21, false}, {2, 54, false},  // Z without inputs
        {2, 27, true},      {2, 17, true},                                   // other Z models
        {4, 0x20002, true},                                                  // processor
        {3, 27, false},                                                      // no class of ours
    };
    for (const Row& r : rows) {
        src.prcClass = r.prcClass;
        src.types[0] = r.type;
        EXPECT_EQ(face.IsShowFeedstage(0), r.shown) << r.prcClass << " " << r.type;
    }
    src.offline = {0};  // online is not asked
    src.prcClass = 2;
    src.types[0] = 27;
    EXPECT_TRUE(face.IsShowFeedstage(0));
}

// The input names the two models give themselves; every other code, and
// every other model, goes by the input-number table.
TEST_F(FeedstageLogicTest, InputNamesOfTheTwoSelfNamingModels) {
    CFeedstageData data;
    CFeedstageData* before = g_pFeedstageData;
    g_pFeedstageData = &data;
    src.prcClass = 2;
    src.types[0] = 66;  // Rammoren
    src.types[1] = 51;  // Selvadon
    src.types[2] = 27;  // Oskarel
    struct Row {
        int index;
        int code;
        const char* name;
    };
    const Row rows[] = {
        {0, 16, "HDMI1"}, {0, 17, "HDMI2"}, {0, 18, "HDMI3"}, {0, 48, "DP"},
        {1, 16, "HDMI"},  {1, 17, "HDMI1"}, {1, 18, "HDMI2"}, {1, 48, "DP"},
        {0, 0x40, "VGA"}, {1, 0x84, "VBO"}, {2, 0x40, "VGA"}, {0, 0x7F, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(face.GetVideoInputString(r.index, r.code), QString(r.name))
            << r.index << " " << r.code;
    // Without its data holder the text is empty, never a crash.
    g_pFeedstageData = nullptr;
    EXPECT_EQ(face.GetVideoInputString(0, 16), "");
    g_pFeedstageData = before;
}

TEST_F(FeedstageLogicTest, AFreshObjectHasNoNewLayers) {
    CFeedstageLogic fresh;
    IFeedstageLogic& f = fresh;
    for (int layer = 0; layer < 8; ++layer) EXPECT_FALSE(f.GetIsNewLayer(0, layer)) << layer;
    EXPECT_FALSE(f.GetIsNewLayer(0, -1));
    f.SetIsNewLayer(0, -1, true);  // no flag outside 0 to 7: nothing written
    f.SetIsNewLayer(0, 8, true);
    f.SetIsNewLayer(2, 3, true);  // not tied to a sender
    EXPECT_TRUE(f.GetIsNewLayer(0, 3));
    for (int layer : {0, 1, 2, 4, 5, 6, 7}) EXPECT_FALSE(f.GetIsNewLayer(1, layer)) << layer;
    f.SetIsNewLayer(0, 3, false);
    EXPECT_FALSE(f.GetIsNewLayer(0, 3));
}

// Each class fetches its own family view; a class of none of ours, or a
// family view the set does not offer, fails with the lock let go.
TEST_F(FeedstageLogicTest, ViewsFetchedForTheSetsClass) {
    CFakeDeviceManager manager;
    src.manager = &manager;
    CFakeDeviceSet& set = manager.AddSet();
    devlogictest::CRecordingZOP zop;
    devlogictest::CStubSOP sop;
    struct Row {
        int prcClass;
        bool withS;
        bool withZ;
        bool ok;
    };
    const Row rows[] = {
        {1, false, true, false}, {1, true, false, true}, {2, true, false, false},
        {2, false, true, true},  {3, true, true, false}, {0, true, true, false},
    };
    for (const Row& r : rows) {
        set.prc.prcClass = r.prcClass;
        set.op.prc.sop = r.withS ? &sop : nullptr;
        set.op.prc.zop = r.withZ ? &zop : nullptr;
        EXPECT_EQ(logic.UpdateInterface(), r.ok) << r.prcClass << r.withS << r.withZ;
        EXPECT_EQ(manager.depth, 0);
    }
    set.op.prc.sop = nullptr;
    // Demo mode: true at once, nothing locked or fetched.
    const int before = manager.locks;
    src.demo = true;
    manager.current = -1;
    EXPECT_TRUE(logic.UpdateInterface());
    EXPECT_EQ(manager.locks, before);
}

// The caller's own result code becomes 0 in demo mode only.
TEST_F(FeedstageLogicTest, ResultSetToSuccessInDemoModeOnly) {
    uint32_t result = 0xE0830001u;
    EXPECT_FALSE(logic.SetOKInDemoMode(result));
    EXPECT_EQ(result, 0xE0830001u);
    src.demo = true;
    EXPECT_TRUE(logic.SetOKInDemoMode(result));
    EXPECT_EQ(result, 0u);
}

// The input of a processor record: input boards only, the first ten inputs
// of a board, the first match in board order.
TEST_F(FeedstageLogicTest, ProcessorInputLookupKeys) {
    src.prcClass = 4;
    src.v.reset(new SProcessorVInfo());
    auto input = [](SBoardInfo& b, size_t at, int slot, int source, int type, const char* name) {
        if (b.inputs.size() <= at) b.inputs.resize(at + 1);
        SVInputEntry& e = b.inputs[at];
        e.present = 1;
        e.slotNum = uint8_t(slot);
        e.sourceIndex = uint8_t(source);
        e.signalType = uint8_t(type);
        std::strncpy(e.name, name, sizeof e.name);
    };
    SBoardInfo& output = src.v->boards[0];
    output.boardClass = 5;
    input(output, 0, 1, 0, 16, "out");
    SBoardInfo& first = src.v->boards[2];
    first.boardClass = 4;
    input(first, 0, 1, 0, 16, "first");
    input(first, 10, 1, 3, 16, "eleventh");
    SBoardInfo& second = src.v->boards[5];
    second.boardClass = 4;
    input(second, 0, 1, 0, 16, "second");
    input(second, 1, 1, 3, 16, "later");
    input(second, 2, 1, 4, 32, "sdi");

    EXPECT_EQ(face.GetProcessorInputName(0, 1, 0, 16), "first");
    EXPECT_EQ(face.GetProcessorInputName(0, 1, 3, 16), "later");
    EXPECT_EQ(face.GetProcessorInputName(0, 1, 4, 32), "sdi");
    EXPECT_EQ(face.GetProcessorInputName(0, 1, 4, 16), "");  // the type is a key too
    EXPECT_EQ(face.GetProcessorInputName(0, 2, 0, 16), "");  // and the slot
}

}  // namespace
