// Pixel coordinates in a receiver from a reported data address.
#include <gtest/gtest.h>

#include "BPCoordinateCaler.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"

namespace {

class Coordinates : public testing::Test {
protected:
    void SetUp() override {
        m.m_moduleWidth = 64;
        m.m_moduleHeight = 32;
        m.m_scanMode = 16;
        m.m_splitFlags = 0;
        m.m_outputMode = 0;
        m.m_outputFlags = 0;
        ASSERT_EQ(m.GetOutputCountEx(), 16);
        for (int i = 0; i < CHWParamRcvGeneral::kPixelSequenceCount; ++i) {
            SPixelSequence e{0xFF, 0xFFFF};
            m.SetPixelSequence(i, &e);
        }
    }
    void Place(int entry, uint8_t scanLine, uint16_t pos) {
        SPixelSequence e{scanLine, pos};
        m.SetPixelSequence(entry, &e);
    }
    CHWParamRcvGeneral m;
};

bool Is(const tagPOINT& p, int64_t x, int64_t y) {
    return p.x == x && p.y == y;
}

}  // namespace

TEST_F(Coordinates, InitKeepsOnlySizesUpTo511) {
    CBPCoordinateCaler c(&m);
    c.Init(300, 200);
    c.Init(512, 100);
    c.Init(0, 100);
    c.Init(100, 512);
    EXPECT_EQ(c.rcvWidth, 300);
    EXPECT_EQ(c.rcvHeight, 200);
    c.Init(511, 511);
    EXPECT_EQ(c.rcvWidth, 511);
}

TEST_F(Coordinates, BottomToTopWorkedCase) {
    m.m_lineDir = 3;
    Place(70, 5, 44);
    CBPCoordinateCaler c(&m);
    c.Init(256, 256);
    EXPECT_TRUE(Is(c.GetCurrentModulePosInRcv(2, 300), 128, 64));
    EXPECT_TRUE(Is(c.CalOneDPCoordinate(2, 5, 300), 134, 65));
    EXPECT_TRUE(Is(c.GetCurrentPointPosInModule(5, 300), 6, 1));
    EXPECT_TRUE(Is(c.CalOneDPCoordinate(2, 6, 300), -1, -1));  // not in the pixel sequence
    // Regression: scan line 261 was cut to 5 and found entry 70.
    EXPECT_TRUE(Is(c.CalOneDPCoordinate(2, 261, 300), -1, -1));
    // Output 258 is output 2.
    EXPECT_TRUE(Is(c.CalOneDPCoordinate(258, 5, 300), 134, 65));
    m.m_lineDir = 2;
    EXPECT_TRUE(Is(c.GetCurrentModulePosInRcv(2, 300), 256 - 128, 256 - 64));
    m.m_splitFlags = 0x01;  // two split segments
    EXPECT_TRUE(Is(c.GetCurrentModulePosInRcv(2, 300), -1, -1));
    tagPOINT pt{};
    EXPECT_EQ(c.GetModulePosB2T(2, 300, pt), RC_GENERAL_FAILURE);
    EXPECT_TRUE(Is(pt, -1, -1));
}

TEST_F(Coordinates, HorizontalLayouts) {
    CBPCoordinateCaler c(&m);
    c.Init(256, 256);
    tagPOINT pt{};
    struct {
        uint8_t split;
        bool r2l;
        int output, k;
        int64_t x, y;
    } cases[] = {
        {0x00, false, 3, 0, 192, 96},
        {0x00, false, 3, 3, 0, 96},
        {0x00, true, 3, 3, 192, 96},
        // Two parts of the outputs, split style 0 and 1.
        {0x01, true, 9, 1, 128 + 64, 32},
        {0x01, false, 2, 0, 64, 64},
        {0x03, true, 2, 0, 64, 64},
        {0x03, false, 9, 1, 192, 32},
    };
    for (const auto& t : cases) {
        m.m_splitFlags = t.split;
        const uint32_t rc = t.r2l ? c.GetModulePosR2L(t.output, t.k * 128 + 5, pt)
                                  : c.GetModulePosL2R(t.output, t.k * 128 + 5, pt);
        EXPECT_EQ(rc, RC_OK);
        EXPECT_TRUE(Is(pt, t.x, t.y))
            << int(t.split) << " " << t.r2l << " " << t.output << ": " << pt.x << "," << pt.y;
    }
    // Four parts need four modules per part and split style 0.
    m.m_moduleWidth = 32;
    m.m_splitFlags = 0x04;
    ASSERT_EQ(c.GetModulePosR2L(5, 2 * 64, pt), RC_OK);  // part 1 of 4
    EXPECT_TRUE(Is(pt, 64 + 2 * 32, 32));
    ASSERT_EQ(c.GetModulePosL2R(13, 0, pt), RC_OK);  // part 3
    EXPECT_TRUE(Is(pt, 256 - 32, 32));
    m.m_splitFlags = 0x06;
    EXPECT_EQ(c.GetModulePosR2L(5, 0, pt), RC_GENERAL_FAILURE);
    EXPECT_TRUE(Is(pt, -1, -1));
    // Two parts with an odd number of modules across.
    m.m_moduleWidth = 64;
    m.m_splitFlags = 0x01;
    c.Init(192, 256);
    EXPECT_EQ(c.GetModulePosL2R(1, 0, pt), RC_GENERAL_FAILURE);
    m.m_lineDir = 0;
    EXPECT_TRUE(Is(c.CalOneDPCoordinate(1, 0, 0), -1, -1));
}

// The first output of each part starts that part, and a quarter of the
// width is taken as width × 3 / 4, not width / 4 × 3.
TEST_F(Coordinates, PartBoundariesOfTheOutputs) {
    CBPCoordinateCaler c(&m);
    c.Init(256, 256);
    tagPOINT pt{};
    m.m_splitFlags = 0x01;  // two parts: outputs 8 to 15 start the right half
    ASSERT_EQ(c.GetModulePosR2L(8, 0, pt), RC_OK);
    EXPECT_TRUE(Is(pt, 128, 0)) << pt.x << "," << pt.y;
    ASSERT_EQ(c.GetModulePosR2L(7, 0, pt), RC_OK);
    EXPECT_TRUE(Is(pt, 0, 7 * 32)) << pt.x << "," << pt.y;
    m.m_moduleWidth = 32;
    m.m_splitFlags = 0x04;  // four parts: output 12 starts the last quarter
    ASSERT_EQ(c.GetModulePosR2L(12, 0, pt), RC_OK);
    EXPECT_TRUE(Is(pt, 192, 0)) << pt.x << "," << pt.y;
    c.Init(130, 256);  // four modules of 32 across; 130 × 3 / 4 = 97
    ASSERT_EQ(c.GetModulePosR2L(12, 0, pt), RC_OK);
    EXPECT_TRUE(Is(pt, 97, 0)) << pt.x << "," << pt.y;
    ASSERT_EQ(c.GetModulePosL2R(8, 0, pt), RC_OK);
    EXPECT_TRUE(Is(pt, 97 - 32, 0)) << pt.x << "," << pt.y;
    // Three parts are no layout.
    m.m_splitFlags = 0x01 | (3 << 3);
    ASSERT_EQ(m.GetSplitSegment(), 3);
    EXPECT_EQ(c.GetModulePosR2L(0, 0, pt), RC_GENERAL_FAILURE);
    EXPECT_TRUE(Is(pt, -1, -1));
}

// Regression: a scan count of 0 divided by zero.
TEST_F(Coordinates, ScanCountZeroGivesNoPosition) {
    m.m_scanMode = 0;
    m.m_lineDir = 3;
    CBPCoordinateCaler c(&m);
    c.Init(256, 256);
    EXPECT_TRUE(Is(c.CalOneDPCoordinate(1, 0, 10), -1, -1));
    EXPECT_TRUE(Is(c.GetCurrentPointPosInModule(0, 10), -1, -1));
}
