// Model selection, limit records and input numbering. Each test selects its
// models in a fixed order: a selection keeps what its model does not set.
#include <gtest/gtest.h>

#include <algorithm>

#include "FeedstageFakes.h"
#include "SendCardTypeDefine.h"
#include "VideoLayerLimit.h"

namespace {

using L = CVideoLayerLimit;

void ExpectLimit(const CLayerLimit& l, int w, int h, int area) {
    EXPECT_EQ(l.m_maxWidth, w);
    EXPECT_EQ(l.m_maxHeight, h);
    EXPECT_EQ(l.m_maxArea, area);
}

class VideoLayerLimitTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    void SetUp() override {
        src.prcClass = 2;
        L::SetSenderType(17, false, false, false, 0);  // a known model before each test
    }
};

TEST_F(VideoLayerLimitTest, OskarelLimitsWithAndWithoutFlagC) {
    const struct {
        bool flagC;
        int area;
    } cases[] = {{false, 10485760}, {true, 10880000}};
    for (const auto& c : cases) {
        L::SetSenderType(27, false, false, c.flagC, 0);
        EXPECT_EQ(L::GetMaxLayerCount(), 7);
        ExpectLimit(L::m_hdmi, 8192, 8192, c.area);
        ExpectLimit(L::m_dvi, 8192, 8192, c.area);
        ExpectLimit(L::m_sdiBoard, 8192, 8192, c.area);
        CLayerLimit screen;
        L::GetScreenLimit(screen);
        ExpectLimit(screen, 8192, 8192, c.area);
        // Without the new main board an SDI layer holds one 1920 x 1080 picture.
        ExpectLimit(L::m_sdi, 8192, 8192, 2073600);
        EXPECT_TRUE(L::m_dviBoardPixel.m_bValid);
        EXPECT_EQ(L::m_dviBoardPixel.m_maxPixel, c.area);
        EXPECT_EQ(L::m_sdiBoardPixel.m_maxPixel, c.area);
        EXPECT_FALSE(L::m_allWndPixel.m_bValid);
        const uint8_t list[] = {0x10, 0x01, 0x02, 0x03, 0x04, 0x20, 0x21};
        ASSERT_EQ(L::m_inputNumberList.m_count, 7);
        EXPECT_TRUE(std::equal(list, list + 7, L::m_inputNumberList.m_inputNumber));
    }
}

TEST_F(VideoLayerLimitTest, SendCardTypeCodesSelectTheirModels) {
    // The codes the senders report.
    const struct {
        int code, value;
    } codes[] = {{SEND_CARD_TYPE_UnKnow, 0},          {SEND_CARD_TYPE_Brennick, 7},
                 {SEND_CARD_TYPE_Rostavel, 16},       {SEND_CARD_TYPE_Verrandel, 17},
                 {SEND_CARD_TYPE_Oskarel, 27},        {SEND_CARD_TYPE_VerrandelPRO, 35},
                 {SEND_CARD_TYPE_OskarelPRO, 46},     {SEND_CARD_TYPE_Lorvenne, 50},
                 {SEND_CARD_TYPE_KaldrinPro_U, 62},   {SEND_CARD_TYPE_VerrandelPRO_G2, 68},
                 {SEND_CARD_TYPE_KaldrinPro_VBO, 73}, {SEND_CARD_TYPE_Illavorn, 104}};
    for (const auto& c : codes) EXPECT_EQ(c.code, c.value);
    // Selecting by the named code: seven layers for the Oskarel, one for the
    // Lorvenne.
    L::SetSenderType(SEND_CARD_TYPE_Oskarel, false, false, false, 0);
    EXPECT_EQ(L::GetMaxLayerCount(), 7);
    L::SetSenderType(SEND_CARD_TYPE_Lorvenne, false, false, false, 0);
    EXPECT_EQ(L::GetMaxLayerCount(), 1);
}

TEST_F(VideoLayerLimitTest, LorvenneAfterOskarelKeepsWhatItDoesNotSet) {
    L::SetSenderType(27, false, false, false, 0);
    L::SetSenderType(50, false, false, false, 0);
    EXPECT_EQ(L::GetMaxLayerCount(), 1);
    ExpectLimit(L::m_hdmi, 8192, 8192, 10880000);
    ExpectLimit(L::m_screen, 8192, 8192, 10880000);
    // Carried over from the Oskarel selection.
    ExpectLimit(L::m_dvi, 8192, 8192, 10485760);
    ExpectLimit(L::m_sdi, 8192, 8192, 2073600);
    ExpectLimit(L::m_sdiBoard, 8192, 8192, 10485760);
    EXPECT_EQ(L::m_dviBoardPixel.m_maxPixel, 10485760);
    EXPECT_TRUE(L::m_videoMutiSupport.m_bMultiDvi);
    EXPECT_TRUE(L::m_videoMutiSupport.m_bMultiHdmi);
    EXPECT_TRUE(L::m_videoMutiSupport.m_bMultiSdi);
    EXPECT_FALSE(L::GetIsLimitLayerArea());
    ASSERT_EQ(L::m_inputNumberList.m_count, 2);
    EXPECT_EQ(L::m_inputNumberList.m_inputNumber[0], 0x10);
    EXPECT_EQ(L::m_inputNumberList.m_inputNumber[1], 0x30);
    // Lorvenne names its inputs by the flags of the model before it.
    EXPECT_EQ(L::GetVideoInputString(0x10), "HDMI1");
}

TEST_F(VideoLayerLimitTest, HalfAreaUnder3DAndUnlistedCodes) {
    L::SetToOskarelPRO(true, false);
    CLayerLimit screen;
    L::GetScreenLimit(screen);
    EXPECT_EQ(screen.m_maxArea, 5242880);
    EXPECT_EQ(L::GetMaxLayerCount(), 10);
    // A processor code that selects nothing clears only the input list.
    src.prcClass = 4;
    L::SetSenderType(0x20005, false, false, false, 0);
    EXPECT_EQ(L::GetMaxLayerCount(), 10);
    EXPECT_EQ(L::m_inputNumberList.m_inputNumber[0], 0);
    EXPECT_EQ(L::m_inputNumberList.m_count, 7);
}

TEST_F(VideoLayerLimitTest, InputSortLevels) {
    uint8_t numbers[] = {0x22, 0x01, 0x90, 0x10, 0x30};
    std::sort(std::begin(numbers), std::end(numbers), IsInputNumberMoreThan);
    const uint8_t expected[] = {0x10, 0x30, 0x01, 0x90, 0x22};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), numbers));
}

TEST_F(VideoLayerLimitTest, InputNamesUnderTheOskarelFlags) {
    L::SetSenderType(27, false, false, false, 0);
    const struct {
        uint8_t number;
        const char* name;
    } cases[] = {{0x05, "DVI5"},    {0x11, "HDMI2"}, {0x2E, "SDI15"}, {0x31, "DP"}, {0x92, "DVI15"},
                 {0x6A, "3-SDIx4"}, {0x50, "DVIx4"}, {0x14, "HDMI5"}, {0xC2, ""},   {0x41, "CVBS"}};
    for (const auto& c : cases)
        EXPECT_EQ(L::GetVideoInputString(c.number), c.name) << int(c.number);
    L::SetSenderType(19, false, false, false, 0);  // Aldrevo: nothing numbered
    EXPECT_EQ(L::GetVideoInputString(0x05), "DVI");
    EXPECT_EQ(L::GetMaxLayerCount(), 1);
    EXPECT_EQ(L::GetLayerInitMinWidth(), 32);
    EXPECT_EQ(L::GetLayerInitMinHeight(), 128);
}

TEST_F(VideoLayerLimitTest, VerrandelProListFromBoards) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    ZBoard(r, 0, 0x89, {});
    ZBoard(r, 1, 0x60, {0x10, 0x11, 0, 0xFF, 0xC4, 0x30, 0, 0});
    r.newInputBoards[1].inputCount = 8;
    EXPECT_TRUE(L::GetInputNumberListForVerrandelPro(0));
    ASSERT_EQ(L::m_inputNumberList.m_count, 4);
    const uint8_t expected[] = {0x69, 0x10, 0x11, 0x30};
    EXPECT_TRUE(std::equal(expected, expected + 4, L::m_inputNumberList.m_inputNumber));
    EXPECT_EQ(L::GetMaxLayerCount(), 4);
    // No inputs and no board adjustment: a count of 0 becomes 32 layers.
    SNewSenderCardInfo& empty = src.Z(1, 35);
    (void)empty;
    EXPECT_TRUE(L::GetInputNumberListForVerrandelPro(1));
    EXPECT_EQ(L::GetMaxLayerCount(), 32);
    EXPECT_FALSE(L::GetInputNumberListForVerrandelPro(2));
}

TEST_F(VideoLayerLimitTest, ScTypeRemembersTheLastKnownType) {
    src.types[0] = 27;
    EXPECT_EQ(L::GetScType(), 27);
    src.types.clear();
    EXPECT_EQ(L::GetScType(), 27);
}

}  // namespace

namespace {

SSenderOutVideoInfo Layer(uint8_t input, uint16_t w, uint16_t h) {
    SSenderOutVideoInfo l;
    l.inputNumber = input;
    l.width = w;
    l.height = h;
    return l;
}

TEST_F(VideoLayerLimitTest, DviBoardBudgetLeftForALayer) {
    SSenderOutVideoInfo layers[64];
    layers[0] = Layer(0x01, 1920, 1080);
    layers[1] = Layer(0x02, 1280, 720);
    layers[2] = Layer(0x05, 1920, 1080);  // another board
    layers[4] = Layer(0x03, 1920, 1080);  // behind the empty entry 3
    L::SetToOskarel(false);
    int area = -1;
    EXPECT_TRUE(L::GetCurDviLayerMaxArea(area, layers, 1));
    EXPECT_EQ(area, 10485760 - 2073600);
    L::SetToOskarelPRO(true, false);  // 3D halves the budget
    EXPECT_TRUE(L::GetCurDviLayerMaxArea(area, layers, 1));
    EXPECT_EQ(area, 5242880 - 2073600);
    layers[5] = Layer(0x20, 1920, 1080);
    EXPECT_TRUE(L::GetCurSDILayerMaxArea(area, layers, 5));
    EXPECT_EQ(area, 5242880);  // the base SDI inputs belong to no board
    EXPECT_FALSE(L::GetCurDviLayerMaxArea(area, layers, 64));
    EXPECT_FALSE(L::GetCurDviLayerMaxArea(area, nullptr, 1));
}

TEST_F(VideoLayerLimitTest, OutputBoxForcesTMode) {
    L::SetSenderType(16, false, false, false, 0);  // Rostavel: no board budget
    const struct {
        uint16_t w, h;
        bool tMode;
    } cases[] = {{1921, 1354, true}, {1920, 1354, false}};
    for (const auto& c : cases) {
        SSenderLayer layers[32] = {};
        layers[0].layerWidth = 1000;
        layers[0].layerHeight = 1000;
        layers[1].layerX = 921;
        layers[1].layerY = 354;
        layers[1].layerWidth = uint16_t(c.w - 921);
        layers[1].layerHeight = uint16_t(c.h - 354);
        unsigned int reasons = 0xFFFF;
        EXPECT_EQ(L::IsMustBeTModeByOutput(16, layers, reasons), c.tMode) << c.w;
        EXPECT_EQ(reasons, c.tMode ? 0x800u : 0u);
    }
    int area = 0;
    EXPECT_TRUE(L::GetOutputAreaWithoutTMode(36, area));
    EXPECT_EQ(area, 8294400);
    EXPECT_TRUE(L::GetOutputAreaWithoutTMode(27, area));
    EXPECT_EQ(area, 10480000);
    EXPECT_FALSE(L::GetOutputAreaWithoutTMode(66, area));
}

}  // namespace
