// The card-side pixel table of a parallel-wired shaped cabinet: slot values,
// the two layouts, the void positions of each send type and the offsets of
// modules sharing a data group.
#include <gtest/gtest.h>

#include <vector>

#include "ProtocalShapeModuleParallelInfo.h"

namespace {

// One scan, groups g, window P, H channels; pixel k of group 0 at column k,
// row 5, for k from 0 to count - 1.
CProtocalShapeModuleParallelInfo Table(int G, int P, int H, uint8_t sendType, int count) {
    CProtocalShapeModuleParallelInfo t;
    t.SetScanCount(1);
    t.SetGroupCount(G);
    t.SetPscMax(P);
    t.SetChannals(H);
    t.SetSendType(sendType);
    t.CreateAllScanPtrVec();
    for (int k = 0; k < count; ++k)
        t.SetProtocolData(0, count, SPixelSequenceEx{0, uint16_t(k), uint16_t(k), 5});
    t.SetVoidPosition();
    return t;
}

std::vector<uint8_t> Entry(int column, int row) {
    const uint32_t v = (uint32_t(column) << 11) | uint32_t(row);
    return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

std::vector<uint8_t> At(const std::vector<uint8_t>& b, int entry) {
    return std::vector<uint8_t>(b.begin() + 3 * entry, b.begin() + 3 * entry + 3);
}

const std::vector<uint8_t> kVoid = {0xFF, 0xFF, 0xFF};

// The MY layout sends whole sixteens only; no entry runs past the length.
TEST(ShapeParallelCardTables, MyLayoutSendsWholeSixteensWithinTheLength) {
    // P = 20, send type 0: pixels stay at slots 0 to 19.
    CProtocalShapeModuleParallelInfo t = Table(1, 20, 16, 0, 20);
    std::vector<uint8_t> out(60, 0xEE);
    t.GetProtocolPixelData_MY(out.data(), 60);
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 45, out.begin() + 48), Entry(15, 5));
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 48, out.end()), std::vector<uint8_t>(12, 0xEE))
        << "slots 16 to 19 are not sent";
    std::vector<uint8_t> cut(6, 0xEE);
    t.GetProtocolPixelData_MY(cut.data(), 5);
    EXPECT_EQ(std::vector<uint8_t>(cut.begin(), cut.begin() + 3), Entry(0, 5));
    EXPECT_EQ(std::vector<uint8_t>(cut.begin() + 3, cut.end()), std::vector<uint8_t>(3, 0xEE))
        << "an entry cut by the length is not written";
}

}  // namespace

TEST(ShapeParallelCardTables, SlotValues) {
    EXPECT_EQ(CProtocolShapeParallelOneGroupInfo::MakePositionFormat(3, 5), 0x1805u);
    EXPECT_EQ(CProtocolShapeParallelOneGroupInfo::MakePositionFormat(0x1FFFF, 5), 0xFFFFFFFFu);
    EXPECT_EQ(CProtocolShapeParallelOneGroupInfo::MakePositionFormat(3, 0xFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(CProtocolShapeParallelOneGroupInfo::MakePositionFormat(0x803, 0x805), 0x1805u);
}

TEST(ShapeParallelCardTables, MyLayoutInterleavesEightPerGroup) {
    // One scan, G = 2, P = 16; group 0 holds 16 pixels, group 1 one at 3, 5.
    CProtocalShapeModuleParallelInfo t = Table(2, 16, 16, 0, 16);
    t.SetProtocolData(1, 1, SPixelSequenceEx{0, 0, 3, 5});
    std::vector<uint8_t> out(96, 0xEE);
    t.GetProtocolPixelData_MY(out.data(), 96);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(At(out, k), Entry(k, 5)) << k;  // bytes 0-23
    EXPECT_EQ(At(out, 8), (std::vector<uint8_t>{0x00, 0x18, 0x05}));      // bytes 24-26
    for (int k = 9; k < 16; ++k) EXPECT_EQ(At(out, k), kVoid) << k;
    for (int k = 8; k < 16; ++k) EXPECT_EQ(At(out, 8 + k), Entry(k, 5)) << k;  // bytes 48-71
    for (int k = 24; k < 32; ++k) EXPECT_EQ(At(out, k), kVoid) << k;           // bytes 72-95

    std::vector<uint8_t> shorter(10, 0xEE);
    t.GetProtocolPixelData_MY(shorter.data(), 10);
    EXPECT_EQ(shorter[9], 0xEE) << "an entry that does not fit is not written";
    EXPECT_EQ(At(shorter, 2), Entry(2, 5));
}

TEST(ShapeParallelCardTables, MbiLayoutChannelByChannel) {
    struct {
        int H;
        std::vector<int> slots;  // slot of sequence numbers 0, 1, 2, 3
    } cases[] = {{16, {0, 1, 2, 3}}, {8, {0, 8, 1, 9}}};
    for (const auto& c : cases) {
        CProtocalShapeModuleParallelInfo t = Table(1, 16, c.H, 4, 16);
        std::vector<uint8_t> out(48, 0xEE);
        t.GetProtocolPixelData_MBI(out.data(), 48);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(At(out, k), Entry(c.slots[k], 5)) << c.H << " " << k;
    }
    CProtocalShapeModuleParallelInfo none = Table(1, 16, 0, 1, 16);
    std::vector<uint8_t> out(48, 0xEE);
    none.GetProtocolPixelData_MBI(out.data(), 48);
    EXPECT_EQ(out, std::vector<uint8_t>(48, 0xEE)) << "no channels: nothing written";
}

TEST(ShapeParallelCardTables, VoidPositionsBySendType) {
    // Five pixels in a window of 16.
    for (uint8_t sendType : {0, 1, 2, 3}) {
        CProtocalShapeModuleParallelInfo t = Table(1, 16, 16, sendType, 5);
        std::vector<uint8_t> out(48, 0xEE);
        t.GetProtocolPixelData_MY(out.data(), 48);
        const bool tail = sendType == 1 || sendType == 2;
        for (int k = 0; k < 16; ++k) {
            const int pixel = tail ? k - 11 : k;
            EXPECT_EQ(At(out, k), pixel >= 0 && pixel < 5 ? Entry(pixel, 5) : kVoid)
                << int(sendType) << " " << k;
        }
    }
}

TEST(ShapeParallelCardTables, ModulesSharingAGroupFollowEachOther) {
    // Two modules of PSC 24 in one group: P = 48, the second starts at 24.
    CProtocalShapeModuleParallelInfo t;
    t.SetScanCount(2);
    t.SetGroupCount(1);
    t.SetPscMax(48);
    t.SetChannals(16);
    t.CreateAllScanPtrVec();
    t.SetProtocolData(0, 48, SPixelSequenceEx{1, 0, 7, 7});
    t.SetOneGroupOffset(0, 24);
    t.SetProtocolData(0, 48, SPixelSequenceEx{1, 0, 9, 9});
    t.SetProtocolData(0, 48, SPixelSequenceEx{5, 0, 1, 1});  // no such scan: dropped
    CProtocolShapeParallelOneGroupInfo* g = t.QureyScanInfoByScan(1)->QureyGroupInfoByGroup(0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetPosition()[0].x, 7u);
    EXPECT_EQ(g->GetPosition()[24].x, 9u);
    EXPECT_EQ(g->GetOffset(), 24);
    EXPECT_EQ(g->GetPositionCount(), 96);
    EXPECT_EQ(t.QureyScanInfoByScan(0)->QureyGroupInfoByGroup(0)->GetOffset(), 24)
        << "the offset moves in every scan";

    CProtocalShapeModuleParallelInfo copy;
    copy.Copy(&t);
    t.SetOneGroupOffset(0, 1);
    EXPECT_EQ(copy.QureyScanInfoByScan(1)->QureyGroupInfoByGroup(0)->GetPosition()[24].x, 9u);
    EXPECT_EQ(copy.QureyScanInfoByScan(1)->QureyGroupInfoByGroup(0)->GetOffset(), 24);
}
