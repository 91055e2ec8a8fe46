// Input lists of Z-family senders: switch groups, the group of an input,
// genlock sources, 3D right-eye inputs and the sub-boards that can still
// take a layer.
#include <gtest/gtest.h>

#include "FeedstageFakes.h"
#include "FeedstageLogic.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Fixture for the input-list tests: a fake source supplies the sender records, and the logic is
// called through its interface. A test fills a record first, then compares the returned list entry
// by entry, so order counts as much as content. Outputs are preloaded with odd values (-1, -7,
// 0xEE, 9) to tell an output that was cleared from one left alone.
class FeedstageInputListsTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;

    // Returns the filled part of the list, or the bare count when the call is refused. Since count
    // starts at -1, a result of {-1} shows that a refusal did not write it. The -7 filler makes a
    // place that was counted but not written show up in the comparison.
    std::vector<int> GenLock(int index, bool* answered = nullptr) {
        int list[32];
        std::fill(std::begin(list), std::end(list), -7);
        int count = -1;
        const bool ok = face.GetGenLockInputList(index, count, list);
        if (answered) *answered = ok;
        if (!ok) return {count};
        return std::vector<int>(list, list + count);
    }
};

// Fills places from 0 upward in the order given, so a later addition to the same record must go on
// from the next free place, as ZInput(r, 4, ...) does after four numbers.
void Inputs(SNewSenderCardInfo& r, std::initializer_list<uint8_t> numbers) {
    int k = 0;
    for (uint8_t c : numbers) ZInput(r, k++, c);
}

// Sizes the first n layers and resets none beyond them: a second call on the same record can raise
// the number of sized layers but not lower it.
void Layers(SNewSenderCardInfo& r, int n) {
    for (int k = 0; k < n; ++k) {
        r.layers[k].layerWidth = 100;
        r.layers[k].layerHeight = 100;
    }
}

TEST_F(FeedstageInputListsTest, SwitchGroups) {
    src.Z(0, 35).bHdmiDpBoard = true;  // the DP board
    const struct {
        uint8_t n;
        Bytes members;
    } cases[] = {
        {0x31, {0x11, 0x31}},
        {0x10, {0x10, 0x30}},
        {0x33, {0x13, 0x33}},
        {0x20, {0x20, 0x21, 0x22, 0x23}},
        {0x2C, {0x2C, 0x2D, 0x2E, 0x2F}},
        {0x51, {0x05, 0x06, 0x07, 0x08}},
        {0x52, {0x09, 0x0A, 0x0B, 0x0C}},
        {0x53, {0x90, 0x91, 0x92, 0x93}},
        {0x21, {}},
        {0x14, {}},
    };
    // Only the group's own number opens it: 0x21 is a member of group 0x20, yet asking for 0x21
    // finds nothing. The 0xEE put in beforehand must be gone even then, so a failed lookup also
    // empties the list.
    for (const auto& c : cases) {
        Bytes got = {0xEE};
        EXPECT_EQ(face.GetSwitchInputList(c.n, got), !c.members.empty()) << int(c.n);
        EXPECT_EQ(got, c.members) << int(c.n);
    }
    src.Z(0, 35);  // without the DP board
    Bytes got;
    EXPECT_FALSE(face.GetSwitchInputList(0x31, got));
    EXPECT_TRUE(got.empty());
}

TEST_F(FeedstageInputListsTest, GroupOfAnInputNeedsItsFirstMemberListed) {
    EXPECT_EQ(face.GetInputIsPartOfBoard(0, 0x07), 0);  // no record
    SNewSenderCardInfo& r = src.Z(0, 35);
    Inputs(r, {0x07, 0x11, 0x22, 0x90});
    EXPECT_EQ(face.GetInputIsPartOfBoard(0, 0x07), 0);
    ZInput(r, 4, 0x05);
    const struct {
        uint8_t n, group;
    } cases[] = {{0x07, 0x51}, {0x05, 0x51}, {0x02, 0}, {0x92, 0x53},
                 {0x11, 0x31}, {0x31, 0},    {0x23, 0}, {0x40, 0}};
    // The input asked for need not be listed itself: 0x92 belongs to 0x53 because 0x90 is there.
    // The reverse does not hold: 0x22 is listed, but 0x23 has no group until 0x20 is added below.
    for (const auto& c : cases) EXPECT_EQ(face.GetInputIsPartOfBoard(0, c.n), c.group) << int(c.n);
    ZInput(r, 5, 0x20);
    EXPECT_EQ(face.GetInputIsPartOfBoard(0, 0x23), 0x20);
}

TEST_F(FeedstageInputListsTest, GenLockListSortedByLevelAfterTheFirstTwo) {
    // On this model 0x10, first in the record, takes the second place, which the sort leaves
    // alone; 0x11 and 0x30 are then put in order behind it.
    Inputs(src.Z(0, 51), {0x10, 0x30, 0x11, 0x8F});
    EXPECT_EQ(GenLock(0), (std::vector<int>{0, 0x10, 0x11, 0x30, 0x8F, 0xF0}));

    // Verrandel: the main-board SDI inputs only with the new main board.
    SNewSenderCardInfo& v = src.Z(1, 17);
    Inputs(v, {0x20, 0x21, 0x31, 0x50, 0x01});
    EXPECT_EQ(GenLock(1), (std::vector<int>{0, 0x80, 0x50, 0x31}));
    v.newMainBoard = true;
    EXPECT_EQ(GenLock(1), (std::vector<int>{0, 0x80, 0x50, 0x31, 0x20, 0x21}));

    // Ivorlane lists its SDI inputs, twice with the new main board.
    SNewSenderCardInfo& iv = src.Z(2, 41);
    Inputs(iv, {0x20, 0x10});
    EXPECT_EQ(GenLock(2), (std::vector<int>{0, 0x80, 0x10, 0x20}));
    iv.newMainBoard = true;
    EXPECT_EQ(GenLock(2), (std::vector<int>{0, 0x80, 0x10, 0x20, 0x20}));
}

TEST_F(FeedstageInputListsTest, GenLockQuadSdiTakesThePlaceOfItsFourInputs) {
    // Levels: 0x22-0x25 above 1000, 0x68 is 0x68, 0x10 is 0, 0xF0 2000.
    Inputs(src.Z(0, 68), {0x10, 0x22, 0x23, 0x24, 0x25, 0x68, 0xC8});
    // 0x22 to 0x25 give way to 0x68, and 0xC8 is not a genlock source, so of seven inputs two
    // remain between the leading 0, 0x80 and the closing 0xF0.
    EXPECT_EQ(GenLock(0), (std::vector<int>{0, 0x80, 0x10, 0x68, 0xF0}));
    // A quad part with fewer numbers before it keeps the two first entries.
    Inputs(src.Z(1, 35), {0x68});
    EXPECT_EQ(GenLock(1), (std::vector<int>{0, 0x80, 0x68}));
}

TEST_F(FeedstageInputListsTest, GenLockWithoutRecordOrForProcessors) {
    bool answered = true;
    EXPECT_EQ(GenLock(0, &answered), (std::vector<int>{-1}));
    EXPECT_FALSE(answered);
    Inputs(src.Z(0, 51), {0x10});
    // The record stays in place here, so the processor class alone causes the refusal.
    src.prcClass = 4;
    EXPECT_EQ(GenLock(0, &answered), (std::vector<int>{-1}));
    EXPECT_FALSE(answered);
    // Every entry of a full record fits the 32 places.
    src.prcClass = 2;
    SNewSenderCardInfo& r = src.Z(1, 35);
    // Numbers 1 to 32 with the leading 0 and 0x80 would make 34 entries if all were listed. The
    // count must stop at 32, because the helper copies that many from an array of 32.
    for (int k = 0; k < 32; ++k) ZInput(r, k, uint8_t(1 + k));
    EXPECT_EQ(GenLock(1).size(), 32u);
}

TEST_F(FeedstageInputListsTest, RightEyeInputsFollowTheSizedLayers) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    const uint8_t eyes[8] = {0x11, 0xC8, 0x22, 0x01, 0x02, 0x03, 0, 0};
    std::copy(eyes, eyes + 8, r.rightEye3D);
    Layers(r, 2);
    Bytes got = {9};
    EXPECT_FALSE(face.Get3dRightEyeSelect(0, got));  // 3D is off
    EXPECT_TRUE(got.empty());
    r.mode3D = 1;
    EXPECT_TRUE(face.Get3dRightEyeSelect(0, got));
    EXPECT_EQ(got, (Bytes{0x11, 0xC8}));
    // Six layers are sized and six numbers are set, but four come back: the list ends at four
    // however many layers follow.
    Layers(r, 6);
    EXPECT_TRUE(face.Get3dRightEyeSelect(0, got));
    EXPECT_EQ(got, (Bytes{0x11, 0xC8, 0x22, 0x01}));

    // The current sender's form keeps input numbers 1 to 194 only.
    unsigned char out[4] = {};
    int count = -1;
    EXPECT_TRUE(face.Get3dRightEyeSelect(out, count));
    // 0xC8 is 200, above 194, so it is skipped and the later numbers move up, leaving three of
    // four.
    EXPECT_EQ(Bytes(out, out + count), (Bytes{0x11, 0x22, 0x01}));
    r.mode3D = 0;
    count = -1;
    // Unlike the vector form, which empties its list when 3D is off, this form leaves count
    // untouched.
    EXPECT_FALSE(face.Get3dRightEyeSelect(out, count));
    EXPECT_EQ(count, -1);
}

TEST_F(FeedstageInputListsTest, SubBoardsThatCanTakeOneMore) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0x70, {0x01, 0x02, 0x03, 0x04});  // N-in-1
    ZBoard(r, 1, 0x80, {0x05, 0x06});              // two DVI, room for four
    ZBoard(r, 2, 0x00, {0x22, 0xFF, 0x23});
    // One used input takes the N-in-1 board out of the offer; two bring it back. With 0x05 and
    // 0x06 both used, the DVI board is still offered for its spare room, until noExtra is set. The
    // 0xFF place is never offered.
    const struct {
        Bytes used;
        bool noExtra;
        Bytes offered;
    } cases[] = {
        {{0x02}, false, {0x05, 0x06, 0x22, 0x23}},
        {{0x02, 0x03}, false, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x22, 0x23}},
        {{0x05, 0x06, 0x22}, false, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x22, 0x23}},
        {{0x05, 0x06, 0x22, 0x23}, true, {0x01, 0x02, 0x03, 0x04}},
    };
    for (const auto& c : cases) {
        unsigned char list[33] = {};
        std::copy(c.used.begin(), c.used.end(), list);
        int count = int(c.used.size());
        unsigned char sub[32] = {};
        int subCount = -1;
        face.GetSwitchInputListBySubBoardInfo(0, list, count, sub, subCount, false, c.noExtra);
        EXPECT_EQ(Bytes(sub, sub + subCount), c.offered);
        // count is both input and output. With the right-eye argument false nothing may be
        // appended, so it must come back unchanged.
        EXPECT_EQ(count, int(c.used.size()));
    }
}

TEST_F(FeedstageInputListsTest, SubBoardsCountTheRightEyeInputs) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0x00, {0x11});
    r.mode3D = 1;
    r.rightEye3D[0] = 0x11;
    Layers(r, 1);
    unsigned char list[33] = {};
    int count = 0;
    unsigned char sub[32] = {};
    int subCount = -1;
    face.GetSwitchInputListBySubBoardInfo(0, list, count, sub, subCount, false, false);
    EXPECT_EQ(subCount, 1);
    // Now the right-eye input 0x11 is appended to the used list, raising count from 0 to 1. It is
    // the board's single input, so nothing is left to offer.
    face.GetSwitchInputListBySubBoardInfo(0, list, count, sub, subCount, true, false);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(list[0], 0x11);
    EXPECT_EQ(subCount, 0);

    // Null lists or no record leave the outputs alone.
    subCount = -1;
    face.GetSwitchInputListBySubBoardInfo(0, nullptr, count, sub, subCount, false, false);
    face.GetSwitchInputListBySubBoardInfo(2, list, count, sub, subCount, false, false);
    EXPECT_EQ(subCount, -1);
}

// Each model's genlock sources, with the first number past each range.
TEST_F(FeedstageInputListsTest, GenLockSourcesPerModel) {
    using V = std::vector<int>;
    const struct {
        int type;
        std::vector<uint8_t> inputs;
        V list;
    } rows[] = {
        {27,
         {0x09, 0x08, 0x01, 0x14, 0x13, 0x21, 0x20, 0x22, 0x29, 0x2A, 0x33, 0x34, 0x50, 0x8F},
         {0, 0x80, 0x13, 0x33, 0x01, 0x08, 0x22, 0x29}},
        {17,
         {0x61, 0x60, 0x62, 0x51, 0x52, 0x13, 0x14, 0x33, 0x34, 0x01},
         {0, 0x80, 0x13, 0x51, 0x60, 0x61, 0x33}},
        {36, {0x0F, 0x10, 0x30, 0x2F, 0x50}, {0, 0x80, 0x10, 0x50, 0x30}},
        {35, {0xC2, 0xC3, 0x01}, {0, 0x80, 0x01, 0xC2}},
        {44, {0xC2, 0xC3, 0x01}, {0, 0x80, 0x01, 0xC2}},
        {68, {0xC2, 0xC3, 0x01}, {0, 0x80, 0x01, 0xC2, 0xF0}},
    };
    for (const auto& r : rows) {
        // Each row needs an empty record from Z: the row for model 17 has ten inputs after one of
        // fourteen, and a leftover 0x50 would be listed there.
        SNewSenderCardInfo& z = src.Z(0, r.type);
        for (size_t k = 0; k < r.inputs.size(); ++k) ZInput(z, int(k), r.inputs[k]);
        EXPECT_EQ(GenLock(0), r.list) << r.type;
    }
    // The 4K models: no synchronisation signal, their own sources, then
    // the internal VSync; 0x20 sorts after 0x8F on these models.
    for (int type : {51, 56, 66, 69}) {
        SNewSenderCardInfo& z = src.Z(0, type);
        int k = 0;
        for (uint8_t c : {0x03, 0x02, 0x13, 0x12, 0x21, 0x20, 0x31, 0x30, 0x8F, 0x80, 0x01, 0x11})
            ZInput(z, k++, c);
        // 0x02 is the first accepted number in the record and so holds the fixed second place,
        // while 0x01 is sorted behind 0x8F. 0x80 is dropped even though the record lists it.
        EXPECT_EQ(GenLock(0), (V{0, 0x02, 0x11, 0x12, 0x30, 0x8F, 0x01, 0x20, 0xF0})) << type;
    }
}

// Sub-board records for a slot above 3 offer nothing; the right eye's
// inputs count up to 194.
TEST_F(FeedstageInputListsTest, SubBoardSlotsAndRightEyeRange) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0x00, {0x01});
    ZBoard(r, 1, 0x00, {0x02});
    // Set after ZBoard so that only the slot differs from a usable board; its input 0x02 then
    // disappears from the offer.
    r.newInputBoards[1].boardSlot = 4;
    unsigned char list[33] = {};
    int count = 0;
    unsigned char sub[32] = {};
    int subCount = -1;
    face.GetSwitchInputListBySubBoardInfo(0, list, count, sub, subCount, false, false);
    EXPECT_EQ(Bytes(sub, sub + subCount), (Bytes{0x01}));

    r.mode3D = 1;
    Layers(r, 4);
    const uint8_t eyes[4] = {0xC2, 0xC3, 0x00, 0x01};
    std::copy(eyes, eyes + 4, r.rightEye3D);
    unsigned char out[4] = {};
    EXPECT_TRUE(face.Get3dRightEyeSelect(out, count));
    // 0xC2 is 194, the last number kept; 0xC3 and the empty 0 are skipped without ending the list,
    // so 0x01 still follows.
    EXPECT_EQ(Bytes(out, out + count), (Bytes{0xC2, 0x01}));
}

}  // namespace
