// How a board and its videos are named: class selectors, the coordinate a
// frame carries and the video marks of a board.
#include <gtest/gtest.h>

#include <cstring>

#include "ProcessorVDefine.h"

TEST(VideoProcAddressing, ClassSelectors) {
    // Selector 7 takes classes 1, 5 and 9, though 9 is past the built range, but refuses class 0.
    // The pair 6 and 6 shows that equal numbers are not enough for a match.
    const struct {
        int32_t selector;
        int32_t boardClass;
        bool selects;
    } cases[] = {
        {7, 1, true},  {7, 5, true},  {7, 9, true}, {7, 0, false}, {0, 0, false}, {0, 4, false},
        {6, 6, false}, {6, 4, false}, {4, 4, true}, {4, 5, false}, {5, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector * 100 + c.boardClass);
        EXPECT_EQ(BoardClassSelects(c.selector, c.boardClass), c.selects);
    }
    // The loop starts below and ends above the built range, so -1, 0, 6, 7 and 8 are checked as
    // refused.
    for (int32_t k = -1; k <= 8; ++k) EXPECT_EQ(IsBoardClassBuilt(k), k >= 1 && k <= 5) << k;
}

TEST(VideoProcAddressing, MarksAndCoordinates) {
    SBoardMark board;
    board.boardClass = enBoardClassInput;
    board.boardType = 0x110;  // wider than the frame's byte
    board.boardIndex = 2;
    board.bValid = true;
    board.slotNum = 0x10003;
    board.classIndex = 1;
    const SBoardProtocolCoordinate c = CoordinateOf(board);
    uint8_t wire[4];
    std::memcpy(wire, &c, sizeof wire);
    // The frame is narrower than the mark. Slot 0x10003 keeps its low 16 bits, little-endian, as
    // 03 00, and type 0x110 keeps its low byte 0x10.
    EXPECT_EQ(wire[0], 0x03);
    EXPECT_EQ(wire[1], 0x00);
    EXPECT_EQ(wire[2], 0x10);
    EXPECT_EQ(wire[3], 0x02);

    sVideoMark first = VideoMarkOf(board);
    sVideoMark second = VideoMarkOf(board);
    EXPECT_EQ(first, second);
    second.sourceIndex = 1;
    second.sourceType = 16;
    EXPECT_NE(first, second);
    // Only the source fields differ between two inputs of one board.
    EXPECT_EQ(second.slotNum, int32_t(board.slotNum));
    // Unlike the coordinate, the video mark holds the type at full width, so 0x110 is not cut to
    // 0x10.
    EXPECT_EQ(second.boardType, 0x110);
    EXPECT_EQ(second.boardIndex, 2);
    sVideoMark cut = first;
    cut.cutID = 1;
    EXPECT_NE(first, cut);

    SBoardMark other = board;
    EXPECT_EQ(other, board);
    other.classIndex = 0;
    EXPECT_NE(other, board);
    SBoardProtocolIndex a{enBoardClassOutput, 130, 0, true, 7};
    SBoardProtocolIndex b = a;
    EXPECT_EQ(a, b);
    // Two indexes that differ in the valid flag alone are unequal.
    b.bValid = false;
    EXPECT_NE(a, b);
    SBoardProtocolCoordinate d = c;
    EXPECT_EQ(c, d);
    d.boardIndex = 3;
    EXPECT_NE(c, d);
}
