// Layers of the cached records and the admission of inputs to layers.
#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <map>

#include "FeedstageFakes.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "VideoLayerLimit.h"

namespace {

void ZLayer(SNewSenderCardInfo& r, int k, uint8_t input, uint16_t w = 100, uint16_t h = 100) {
    r.layers[k].layerSource = input;
    r.layers[k].layerWidth = w;
    r.layers[k].layerHeight = h;
}

class FeedstageLayersTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
    SSignalPosInfo Input(int v, int board = 0) {
        SSignalPosInfo p;
        p.sourceType = v;
        p.boardIndex = board;
        return p;
    }
};

TEST_F(FeedstageLayersTest, LayerCountStopsAtTheFirstEmptyEntry) {
    SNewSenderCardInfo& r = src.Z(0, 27);
    ZLayer(r, 0, 1);
    ZLayer(r, 1, 2);
    ZLayer(r, 3, 3);  // behind the empty entry 2
    EXPECT_EQ(face.GetLayerCount(0), 2);
    SHwSenderLayer l;
    EXPECT_TRUE(face.GetLayerInfo(0, 1, l));
    EXPECT_EQ(l.inputNumber, 2);
    EXPECT_FALSE(face.GetLayerInfo(0, 3, l));
    EXPECT_EQ(face.GetValidSignalLayerCount(0, nullptr), 3);
}

TEST_F(FeedstageLayersTest, InputPairRuleOfRammoren) {
    SNewSenderCardInfo& r = src.Z(0, 66);
    ZBoard(r, 0, 0x60, {1, 2, 3, 4, 5, 16});  // boards allow six layers
    const struct {
        std::vector<int> layers;
        int input;
        bool admitted;
    } cases[] = {
        {{16, 48}, 1, false},        {{1, 16}, 2, true},           {{1, 16}, 48, false},
        {{1, 2, 3, 4, 16}, 5, true}, {{1, 2, 3, 4, 48}, 5, false},
    };
    for (const auto& c : cases) {
        for (auto& l : r.layers) l = SSenderLayer{};
        for (size_t i = 0; i < c.layers.size(); ++i) ZLayer(r, int(i), uint8_t(c.layers[i]));
        EXPECT_EQ(face.IsSupportInputSignalAddToNewLayer(0, Input(c.input), false), c.admitted)
            << c.layers.size() << " layers, input " << c.input;
    }
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(0), false));
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(0xFF), false));
}

TEST_F(FeedstageLayersTest, BoardInputRuleCountsTheBoardsInputs) {
    SNewSenderCardInfo& r = src.Z(0, 26);  // Jorrimac: board 1 from the input list
    const uint8_t inputs[] = {0x20, 0x21, 1, 2, 3, 4};
    for (int k = 0; k < 6; ++k) ZInput(r, k, inputs[k]);
    ZLayer(r, 0, 1);
    ZLayer(r, 1, 2);
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(3, 1), false));
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(9, 1), false));
    ZLayer(r, 2, 3);
    ZLayer(r, 3, 4);
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(3, 1), false));
}

// Scaler bandwidth: 32 bits a pixel at 60 Hz for the layer and, once per
// input, for its signal.
TEST_F(FeedstageLayersTest, BandwidthCountsEachSignalOnce) {
    src.prcClass = 4;
    src.types[0] = 0x20009;
    src.v.reset(new SProcessorVInfo());
    SProcessorVInfo& v = *src.v;
    v.maxLayerCount = 8;
    v.groups.resize(1);
    SBoardInfo& b = v.boards[0];
    b.boardClass = 4;
    b.inputs.resize(2);
    for (int i = 0; i < 2; ++i) {
        b.inputs[size_t(i)].slotNum = 1;
        b.inputs[size_t(i)].sourceIndex = i;
        b.inputs[size_t(i)].signalType = 16;
        b.inputs[size_t(i)].present = 1;
        b.inputs[size_t(i)].connected = 1;
        b.inputs[size_t(i)].edid.rate = 6000;  // the rate each input offers
    }
    b.inputs[0].width = 4096;  // the signal's size is the layer's too
    b.inputs[0].height = 2160;
    b.inputs[1].width = 8192;
    b.inputs[1].height = 4096;
    SSignalPosInfo first;
    first.slotNum = 1;
    first.sourceType = 16;
    SSignalPosInfo second = first;
    second.sourceIndex = 1;
    // 4096 x 2160 x 32 x 60 = 16,986,931,200 a term.
    const auto layerOf = [&](int k, int sourceIndex) {
        SVLayerEntry& l = v.groups[0].layers[k];
        l.slotNumber = 1;
        l.sourceIndex = sourceIndex;
        l.inputNumber = 16;
        l.width = l.height = 100;
        v.groups[0].layerCount = k + 1;
    };
    // Empty output: 2 terms, 33.97e9.
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, first, true));
    // One layer of it shown: 2 terms plus one more layer term, 50.96e9.
    layerOf(0, 0);
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, first, true));
    // The other input needs 2 x 64.4e9 on its own.
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, second, true));
    // Two layers shown: 50.96e9, and a third term passes the budget.
    layerOf(1, 0);
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, first, true));
    // Changing one of the two layers to the same input leaves 50.96e9.
    EXPECT_TRUE(face.IsSupportInputSignalChangeTo(0, first, first));
    // 8192 x 8192 x 32 is 2^31, beyond a 32-bit product: 2 x 128.8e9 alone.
    v.groups[0] = SScreenGroupVInfo();
    b.inputs[1].height = 8192;
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, second, true));
}

TEST_F(FeedstageLayersTest, VerrandelOldMainBoardMoves) {
    SNewSenderCardInfo& r = src.Z(0, 17);
    ZLayer(r, 0, 1);
    ZLayer(r, 1, 5);
    ZLayer(r, 2, 9);
    EXPECT_TRUE(face.IsSupportLayerMoveTop(0, 1));
    EXPECT_FALSE(face.IsSupportLayerMoveTop(0, 0));
    EXPECT_FALSE(face.IsSupportLayerMoveTop(0, 2));
    for (int layer = 0; layer < 3; ++layer) EXPECT_FALSE(face.IsSupportLayerMoveBottom(0, layer));
    r.newMainBoard = true;
    EXPECT_TRUE(face.IsSupportLayerMoveBottom(0, 1));
}

// A mosaic needs the scaler, which a sender in bypass does not use.
TEST_F(FeedstageLayersTest, NoMosaicOnABypassSender) {
    src.Z(0, 99);
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(37), true));
    src.bypass = true;
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(37), true));
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(16), true));
}

// The old Verrandel main board: with two layers only layer 1's input may be
// used again; three layers take none.
TEST_F(FeedstageLayersTest, InputsALayerMayUseOnTheOldVerrandel) {
    SNewSenderCardInfo& r = src.Z(0, 17);
    EXPECT_TRUE(face.IsSupportLayerUseInputSignal(0, 0, 5));
    ZLayer(r, 0, 5);
    EXPECT_TRUE(face.IsSupportLayerUseInputSignal(0, 0, 9));
    ZLayer(r, 1, 9);
    for (int layer : {0, 1}) {
        EXPECT_TRUE(face.IsSupportLayerUseInputSignal(0, layer, 9)) << layer;
        EXPECT_FALSE(face.IsSupportLayerUseInputSignal(0, layer, 5)) << layer;
    }
    ZLayer(r, 2, 1);
    EXPECT_FALSE(face.IsSupportLayerUseInputSignal(0, 2, 9));
    r.newMainBoard = true;
    EXPECT_TRUE(face.IsSupportLayerUseInputSignal(0, 2, 9));
    r.newMainBoard = false;
    r.senderType = 35;
    src.types[0] = 35;
    EXPECT_TRUE(face.IsSupportLayerUseInputSignal(0, 2, 9));
}

TEST_F(FeedstageLayersTest, VerrandelEvenLimitByLayerCount) {
    SNewSenderCardInfo& r = src.Z(0, 17);
    ZLayer(r, 0, 5);
    ZLayer(r, 1, 9);
    ZInput(r, 0, 5);
    ZInput(r, 1, 9);
    ZInput(r, 2, 1);
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(9), true));
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(5), true));
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(5), false));
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(9), false));
}

}  // namespace

namespace {

// The Verrandel with its new main board: a DVIx4 or HDMI layer takes no
// second one; two layers take a third only of a kind not yet shown.
TEST_F(FeedstageLayersTest, VerrandelNewMainBoardRule) {
    const struct {
        std::vector<int> layers;
        int input;
        bool admitted;
    } cases[] = {
        {{80}, 80, false},     {{80}, 16, true},     {{16}, 16, false},      {{5}, 5, true},
        {{32, 33}, 32, false}, {{32, 16}, 32, true}, {{32, 16}, 16, false},  {{32, 16}, 1, false},
        {{32, 1}, 80, true},   {{80, 1}, 80, false}, {{1, 2, 3}, 32, false},
    };
    CFeedstageLogic* before = g_pFeedstageLogic;
    g_pFeedstageLogic = &logic;  // the limit tables ask the logic for the main board
    for (const auto& c : cases) {
        SNewSenderCardInfo& r = src.Z(0, 17);
        r.newMainBoard = true;
        for (size_t i = 0; i < c.layers.size(); ++i) ZLayer(r, int(i), uint8_t(c.layers[i]));
        ASSERT_FALSE(face.IsLayerEvenLimit(0));
        EXPECT_EQ(face.IsSupportInputSignalAddToNewLayer(0, Input(c.input), false), c.admitted)
            << c.layers.size() << " layers, input " << c.input;
    }
    g_pFeedstageLogic = before;
}

// With an N-in-1 board, HDMI and DP inputs share one path: a Verrandel with
// the new main board shows one of them only while no layer shows another,
// whatever the DVI and SDI rule would say.
TEST_F(FeedstageLayersTest, NIn1BoardOfTheVerrandel) {
    const struct {
        std::vector<int> layers;
        int input;
        bool admitted;
    } cases[] = {
        {{16}, 48, false},  // the DVI rule alone admits it
        {{1, 2}, 48, true},   {{1, 2}, 20, true}, {{1, 2, 3}, 16, true},
        {{1, 50}, 16, false}, {{16}, 1, true},  // not HDMI or DP: the main-board rule
    };
    CFeedstageLogic* before = g_pFeedstageLogic;
    g_pFeedstageLogic = &logic;
    for (const auto& c : cases) {
        SNewSenderCardInfo& r = src.Z(0, 17);
        r.newMainBoard = true;
        r.supportsNIn1Board = 1;
        for (size_t i = 0; i < c.layers.size(); ++i) ZLayer(r, int(i), uint8_t(c.layers[i]));
        EXPECT_EQ(face.IsSupportInputSignalAddToNewLayer(0, Input(c.input), false), c.admitted)
            << c.layers.size() << " layers, input " << c.input;
    }
    g_pFeedstageLogic = before;
}

// On the new-board senders an N-in-1 board (types 0x70 to 0x7B) feeds one
// layer, however many inputs it has.
TEST_F(FeedstageLayersTest, NIn1BoardFeedsOneLayer) {
    SNewSenderCardInfo& r = src.Z(0, 44);
    r.supportsNIn1Board = 1;
    r.newBoardCount = 2;
    r.newInputBoards[0].boardType = 0x70;
    r.newInputBoards[0].inputCount = 2;
    r.newInputBoards[0].inputNumbers[0] = 16;
    r.newInputBoards[0].inputNumbers[1] = 17;
    r.newInputBoards[1].boardType = 0x10;
    r.newInputBoards[1].inputCount = 1;
    r.newInputBoards[1].inputNumbers[0] = 48;
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(16, 0), false));
    ZLayer(r, 0, 17);
    // Board 0 still has a free input, but it already feeds a layer.
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(16, 0), false));
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(48, 1), false));
    r.supportsNIn1Board = 0;
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(16, 0), false));
}

// The inputs a Z sender offers carry the board that has them: its index and
// its record's type; any other n, and an S-family set, give a zero record.
TEST_F(FeedstageLayersTest, OfferedInputsNameTheirBoard) {
    SNewSenderCardInfo& r = src.Z(0, 44);
    r.newBoardCount = 2;
    r.newInputBoards[0].boardType = 0x60;  // DVI and HDMI
    r.newInputBoards[0].inputCount = 2;
    r.newInputBoards[0].inputNumbers[0] = 1;
    r.newInputBoards[0].inputNumbers[1] = 16;
    r.newInputBoards[1].boardType = 0x40;  // SDI
    r.newInputBoards[1].inputCount = 1;
    r.newInputBoards[1].inputNumbers[0] = 32;
    ASSERT_EQ(face.GetAccessibleInputSignalCount(0), 3);
    std::map<int, std::pair<int, int>> boards;  // input: board index, board type
    for (int n = 0; n < 3; ++n) {
        const SSignalPosInfo p = face.GetAccessibleInputSignalType(0, n);
        EXPECT_EQ(p.slotNum, 0);
        EXPECT_EQ(p.sourceIndex, 0);
        boards[p.sourceType] = {p.boardIndex, p.boardType};
    }
    EXPECT_EQ(boards, (std::map<int, std::pair<int, int>>{
                          {1, {0, 0x60}}, {16, {0, 0x60}}, {32, {1, 0x40}}}));
    const SSignalPosInfo past = face.GetAccessibleInputSignalType(0, 3);
    EXPECT_EQ(past.sourceType, 0);
    EXPECT_EQ(past.boardType, 0);
    src.prcClass = 1;
    EXPECT_EQ(face.GetAccessibleInputSignalCount(0), 0);
    EXPECT_EQ(face.GetAccessibleInputSignalType(0, 0).sourceType, 0);
}

// A part of a quad-SDI input goes on one layer only, however many the board
// would feed.
TEST_F(FeedstageLayersTest, QuadSdiPartsGoOnOneLayerEach) {
    SNewSenderCardInfo& r = src.Z(0, 46);
    ZBoard(r, 0, 0x60, {104, 105, 106, 107});
    ZLayer(r, 0, 105);
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(105), false));
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(104), false));
}

// The new-board rule looks for the input on the counted boards and, outside
// demo mode, on the one board record after them.
TEST_F(FeedstageLayersTest, NewBoardRuleScansOneBoardPastTheCount) {
    SNewSenderCardInfo& r = src.Z(0, 44);
    r.newBoardCount = 1;
    r.newInputBoards[0].inputCount = 2;
    r.newInputBoards[0].inputNumbers[0] = 1;
    r.newInputBoards[0].inputNumbers[1] = 2;
    r.newInputBoards[1].inputCount = 3;
    r.newInputBoards[1].inputNumbers[0] = 3;
    r.newInputBoards[1].inputNumbers[1] = 4;
    r.newInputBoards[1].inputNumbers[2] = 5;
    ZLayer(r, 0, 1);
    ZLayer(r, 1, 2);
    // Input 3 is on board 1, none of whose three inputs is shown.
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(3), false));
    // Board 0 is full: both its inputs are on layers.
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(1), false));
    ZLayer(r, 2, 3);
    ZLayer(r, 3, 4);
    ZLayer(r, 4, 5);
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(3), false));
    // In demo mode only the counted board is scanned: input 3 falls to
    // board 0, which is full.
    src.demo = true;
    r = SNewSenderCardInfo();
    r.senderType = 44;
    r.newBoardCount = 1;
    r.newInputBoards[0].inputCount = 2;
    r.newInputBoards[0].inputNumbers[0] = 1;
    r.newInputBoards[0].inputNumbers[1] = 2;
    r.newInputBoards[1].inputCount = 3;
    r.newInputBoards[1].inputNumbers[0] = 3;
    ZLayer(r, 0, 1);
    ZLayer(r, 1, 2);
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(3), false));
}

// Yallorin and LorvennePro: a mosaic only on an empty output, and nothing
// beside it.
TEST_F(FeedstageLayersTest, MosaicStandsAlone) {
    src.prcClass = 4;
    for (int type : {0x20017, 0x2001C}) {
        SProcessorVInfo& v = src.V(0, type);
        v.maxLayerCount = 8;
        v.groups.resize(1);
        EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(37), true)) << type;
        SVLayerEntry& l = v.groups[0].layers[0];
        l.width = l.height = 100;
        l.inputNumber = 16;
        EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(37), true)) << type;
        EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(17), true)) << type;
        l.inputNumber = 37;
        EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(17), true)) << type;
    }
}

// Valdorin and Umbrevan: a layer may change to the 32/33 pair while fewer
// than five other layers show 16/17 and no other shows the pair, or while
// no other shows 16/17 and at most one other the pair.
TEST_F(FeedstageLayersTest, ValdorinChangeToThePair) {
    src.prcClass = 4;
    const struct {
        std::vector<int> layers;
        int from, to;
        bool allowed;
    } cases[] = {
        {{32, 33}, 32, 33, true},
        {{32, 33, 32}, 32, 33, false},
        {{16, 32, 33}, 16, 32, false},
        {{16, 32, 33}, 16, 17, true},
        {{16, 32, 33}, 16, 1, true},  // a new layer could show it
        {{16, 17, 16, 17, 16, 17}, 16, 1, false},
        {{16, 17, 16, 17, 16}, 16, 32, true},
        {{16, 17, 16, 17, 16, 17}, 16, 32, false},
    };
    for (int type : {0x20005, 0x2001F}) {
        for (const auto& c : cases) {
            SProcessorVInfo& v = src.V(0, type);
            v.maxLayerCount = 8;
            v.groups.resize(1);
            for (size_t i = 0; i < c.layers.size(); ++i) {
                SVLayerEntry& l = v.groups[0].layers[i];
                l.width = l.height = 100;
                l.inputNumber = uint8_t(c.layers[i]);
            }
            EXPECT_EQ(face.IsSupportInputSignalChangeTo(0, Input(c.from), Input(c.to)), c.allowed)
                << type << ": " << c.layers.size() << " layers, " << c.from << " to " << c.to;
        }
    }
}

}  // namespace

namespace {

// The VerrandelPRO_G2 feeds one layer per input board.
TEST_F(FeedstageLayersTest, OneLayerPerBoardOfTheVerrandelProG2) {
    SNewSenderCardInfo& r = src.Z(0, 68);
    ZBoard(r, 0, 0x01, {1, 2});
    ZBoard(r, 1, 0x10, {16, 17});
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(2, 0), false));
    ZLayer(r, 0, 1);
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, Input(2, 0), false));
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, Input(16, 1), false));
}

// The Yarrowin's SDI boards (type 96) feed two layers per slot; a layer may
// change to any input of its own slot.
TEST_F(FeedstageLayersTest, YarrowinSdiSlotsFeedTwoLayers) {
    src.prcClass = 4;
    SProcessorVInfo& v = src.V(0, 0x20002);
    v.maxLayerCount = 8;
    v.groups.resize(1);
    auto layer = [&](int k, int slot) {
        SVLayerEntry& l = v.groups[0].layers[k];
        l.width = l.height = 100;
        l.inputNumber = 34;
        l.slotNumber = slot;
    };
    auto pos = [](int slot, int boardType) {
        SSignalPosInfo p;
        p.slotNum = slot;
        p.boardType = boardType;
        p.sourceType = 34;
        return p;
    };
    layer(0, 3);
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, pos(3, 96), true));
    layer(1, 3);
    EXPECT_FALSE(face.IsSupportInputSignalAddToNewLayer(0, pos(3, 96), true));
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, pos(4, 96), true));
    EXPECT_TRUE(face.IsSupportInputSignalAddToNewLayer(0, pos(3, 16), true));
    EXPECT_TRUE(face.IsSupportInputSignalChangeTo(0, pos(3, 96), pos(3, 96)));
    EXPECT_FALSE(face.IsSupportInputSignalChangeTo(0, pos(4, 96), pos(3, 96)));
}

// A Z layer entry field by field: the alpha is the float the entry holds,
// the whole flag byte goes out as the scaler flag, bit 1 is the lock and
// bit 2 the kept ratio; the board is the one that carries the input.
TEST_F(FeedstageLayersTest, ZLayerFieldsAndFlags) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0x40, {0x20, 0x21});
    ZBoard(r, 1, 0x30, {0x31});
    ZLayer(r, 0, 0x31, 300, 200);
    r.layers[0].layerX = 10;
    r.layers[0].layerY = 20;
    r.layers[0].layerFlags = 0x06;
    const uint8_t quarter[4] = {0x00, 0x00, 0x80, 0x3E};  // 0.25f, little-endian
    std::copy(quarter, quarter + 4, r.layers[0].layerData);
    ZLayer(r, 1, 0x20);
    r.layers[1].layerFlags = 0x02;
    ZLayer(r, 3, 0x21);
    src.keepLock = true;
    SHwSenderLayer l;
    ASSERT_TRUE(face.GetLayerInfo(0, 0, l));
    EXPECT_EQ(l.inputNumber, 0x31);
    EXPECT_FLOAT_EQ(l.alpha, 0.25f);
    EXPECT_EQ(l.bWithScaler, 0x06);
    EXPECT_TRUE(l.bLocked);
    EXPECT_TRUE(l.bKeepWH);
    EXPECT_TRUE(l.bLockValid);
    EXPECT_EQ(l.boardIndex, 1);
    EXPECT_EQ(l.slotNumber, 0);
    EXPECT_EQ(l.sourceIndex, 0);
    EXPECT_EQ(QRect(l.x, l.y, l.width, l.height), QRect(10, 20, 300, 200));
    src.keepLock = false;
    ASSERT_TRUE(face.GetLayerInfo(0, 1, l));
    EXPECT_EQ(l.bWithScaler, 0x02);
    EXPECT_TRUE(l.bLocked);
    EXPECT_FALSE(l.bKeepWH);
    EXPECT_FALSE(l.bLockValid);
    EXPECT_EQ(l.boardIndex, 0);
    // Past the first entry not in use nothing is read, and the output is cleared.
    EXPECT_FALSE(face.GetLayerInfo(0, 3, l));
    EXPECT_EQ(l.inputNumber, 0);
    EXPECT_FALSE(face.GetLayerInfo(0, 32, l));
    EXPECT_FALSE(face.GetLayerInfo(0, -1, l));
    // The inputs of every entry in use, gaps included, go to the list.
    unsigned char list[32] = {};
    EXPECT_EQ(face.GetValidSignalLayerCount(0, list), 3);
    EXPECT_EQ(list[0], 0x31);
    EXPECT_EQ(list[1], 0x20);
    EXPECT_EQ(list[2], 0x21);
    EXPECT_EQ(list[3], 0);
    // Offline, or of the S class: nothing counted.
    src.offline = {0};
    EXPECT_EQ(face.GetLayerCount(0), 0);
    EXPECT_EQ(face.GetValidSignalLayerCount(0, nullptr), 0);
    EXPECT_EQ(face.GetLayerIndexInput(0, 0), 0);
    src.offline.clear();
    src.prcClass = 1;
    EXPECT_EQ(face.GetLayerCount(0), 0);
    EXPECT_EQ(face.GetValidSignalLayerCount(0, nullptr), 0);
    EXPECT_FALSE(face.GetLayerInfo(0, 0, l));
    // The output mode is asked of Z senders only; the reason stays.
    unsigned int reason = 0x1234;
    EXPECT_FALSE(face.IsMustBeTmodeByOutput(0, reason));
    EXPECT_EQ(reason, 0x1234u);
    // The new-layer flags belong to no sender: one set for sender 0 is seen by sender 2.
    face.SetIsNewLayer(0, 3, true);
    EXPECT_TRUE(face.GetIsNewLayer(2, 3));
    face.SetIsNewLayer(0, 8, true);
    EXPECT_FALSE(face.GetIsNewLayer(0, 8));
}

// A processor's layers come from its current group: gaps do not stop the
// count, alpha is in ten-thousandths, the rectangle is cut to 16 bits and
// entries past the processor's layer count keep what the caller put there.
TEST_F(FeedstageLayersTest, ProcessorLayersOfTheCurrentGroup) {
    src.prcClass = 4;
    SProcessorVInfo& v = src.V(0, 0x20003);
    v.maxLayerCount = 6;
    v.groups.resize(2);
    v.groups[0].groupIndex = 0;
    v.groups[1].groupIndex = 1;
    v.curGroupIndex = 1;
    v.groups[0].layers[2].width = 50;  // not the current group's
    v.groups[0].layers[2].height = 50;
    SScreenGroupVInfo& g = v.groups[1];
    SVLayerEntry& a = g.layers[0];
    a.layerIndex = 0x103;
    a.inputNumber = 16;
    a.slotNumber = 3;
    a.boardIndex = 1;
    a.sourceIndex = 2;
    a.alpha = 2500;
    a.bKeepWH = 1;
    a.bLocked = 1;
    a.x = 0x10005;
    a.y = 7;
    a.width = 1920;
    a.height = 1080;
    g.layers[5].width = 100;
    g.layers[5].height = 50;
    g.layers[5].inputNumber = 17;
    g.layers[3].inputNumber = 20;  // beyond the layers showing a signal
    g.layers[8].width = 10;        // beyond the processor's layer count
    g.layers[8].height = 10;
    g.validLayerCount = 3;

    EXPECT_EQ(face.GetLayerCount(0), 2);
    SSenderOutVideoInfo out[64];
    out[6].inputNumber = 99;
    ASSERT_TRUE(face.GetProcessorLayerInfo(0, out));
    EXPECT_EQ(out[0].layerIndex, 0x03);
    EXPECT_EQ(out[0].inputNumber, 16);
    EXPECT_EQ(out[0].slotNumber, 3);
    EXPECT_EQ(out[0].boardIndex, 1);
    EXPECT_EQ(out[0].sourceIndex, 2);
    EXPECT_FLOAT_EQ(out[0].alpha, 0.25f);
    EXPECT_EQ(out[0].bKeepWH, 1);
    EXPECT_EQ(out[0].bLocked, 1);
    EXPECT_EQ(QRect(out[0].x, out[0].y, out[0].width, out[0].height), QRect(5, 7, 1920, 1080));
    EXPECT_EQ(out[1].layerIndex, 0);
    EXPECT_EQ(out[1].slotNumber, 0);
    EXPECT_EQ(out[6].inputNumber, 99);
    EXPECT_EQ(out[6].layerIndex, 0xFF);
    EXPECT_EQ(out[6].slotNumber, -1);
    EXPECT_EQ(out[8].width, 0);
    EXPECT_FALSE(face.GetProcessorLayerInfo(0, nullptr));

    SHwSenderLayer l;
    ASSERT_TRUE(face.GetLayerInfo(0, 0, l));
    EXPECT_EQ(l.slotNumber, 3);
    EXPECT_EQ(l.boardIndex, 1);
    EXPECT_EQ(l.sourceIndex, 2);
    EXPECT_EQ(l.inputNumber, 16);
    EXPECT_FLOAT_EQ(l.alpha, 0.25f);
    EXPECT_TRUE(l.bLocked);
    EXPECT_TRUE(l.bKeepWH);
    EXPECT_TRUE(l.bLockValid);
    EXPECT_EQ(l.bWithScaler, 0);
    EXPECT_EQ(QRect(l.x, l.y, l.width, l.height), QRect(5, 7, 1920, 1080));
    // An entry not filled comes back as the caller initialised it.
    ASSERT_TRUE(face.GetLayerInfo(0, 10, l));
    EXPECT_EQ(l.slotNumber, -1);
    EXPECT_EQ(l.inputNumber, 0);
    EXPECT_EQ(l.width, 0);
    EXPECT_FALSE(face.GetLayerInfo(0, 64, l));

    // The layers showing a signal are the group's count; the list stays.
    unsigned char list[32];
    std::fill(list, list + 32, 0xAA);
    EXPECT_EQ(face.GetValidSignalLayerCount(0, list), 3);
    EXPECT_EQ(list[0], 0xAA);
    EXPECT_EQ(face.GetLayerIndexInput(0, 0), 16);
    EXPECT_EQ(face.GetLayerIndexInput(0, 3), 0);
    EXPECT_EQ(face.GetLayerIndexInput(0, -1), 0);

    src.vById.clear();
    EXPECT_EQ(face.GetLayerCount(0), 0);
    EXPECT_FALSE(face.GetProcessorLayerInfo(0, out));
    EXPECT_FALSE(face.GetLayerInfo(0, 0, l));
    EXPECT_EQ(face.GetValidSignalLayerCount(0, nullptr), 0);
}

}  // namespace
