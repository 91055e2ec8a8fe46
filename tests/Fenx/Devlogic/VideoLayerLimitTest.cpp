// Model selection, limit records and input numbering. Each test selects its
// models in a fixed order: a selection keeps what its model does not set.
#include <gtest/gtest.h>

#include <algorithm>

#include "FeedstageFakes.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "SendCardTypeDefine.h"
#include "VideoLayerLimit.h"

namespace {

using L = CVideoLayerLimit;

// The three checks are separate EXPECTs, so one wrong limit reports width, height and area
// together and the calling test goes on.
void ExpectLimit(const CLayerLimit& l, int w, int h, int area) {
    EXPECT_EQ(l.m_maxWidth, w);
    EXPECT_EQ(l.m_maxHeight, h);
    EXPECT_EQ(l.m_maxArea, area);
}

// The limits, flags and input list are static members of the class under test and outlive a
// fixture, while src is built anew for each test. SetUp therefore has to reselect a model, or a
// test would begin with whatever the previous one left behind.
class VideoLayerLimitTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    void SetUp() override {
        // The class goes in before the selection because SetSenderType depends on it: a send-card
        // code such as 17 selects a model under class 2, while under class 4 a send-card code
        // selects nothing.
        src.prcClass = 2;
        L::SetSenderType(17, false, false, false, 0);  // a known model before each test
    }
};

// Runs the same selection with flagC off and on. The flag moves the HDMI, DVI, SDI board and
// screen areas and both board budgets together, from 10485760 to 10880000, and leaves the layer
// count, the plain SDI limit and the input list alone.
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
        // The list stands in the order the inputs are offered, not in numeric order: HDMI 0x10
        // first, then the DVI inputs from 0x01, then SDI from 0x20. This agrees with the sort
        // levels 0, 200 and 1000.
        const uint8_t list[] = {0x10, 0x01, 0x02, 0x03, 0x04, 0x20, 0x21};
        // The count is asserted, not merely expected, because the comparison below takes seven
        // entries for granted.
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
    // Pins the numeric value behind each name. The other tests select models by bare numbers such
    // as 27 or 50, so renumbering an enumerator has to fail here first.
    for (const auto& c : codes) EXPECT_EQ(c.code, c.value);
    // Selecting by the named code: seven layers for the Oskarel, one for the
    // Lorvenne.
    L::SetSenderType(SEND_CARD_TYPE_Oskarel, false, false, false, 0);
    EXPECT_EQ(L::GetMaxLayerCount(), 7);
    L::SetSenderType(SEND_CARD_TYPE_Lorvenne, false, false, false, 0);
    EXPECT_EQ(L::GetMaxLayerCount(), 1);
}

// Shows what a partial selection leaves behind. The Lorvenne writes its layer count, HDMI and
// screen limits, layer flags and input list; the DVI, SDI and board limits and the multi-input
// flags stay those of the model selected before it.
TEST_F(VideoLayerLimitTest, LorvenneAfterOskarelKeepsWhatItDoesNotSet) {
    L::SetSenderType(27, false, false, false, 0);
    L::SetSenderType(50, false, false, false, 0);
    EXPECT_EQ(L::GetMaxLayerCount(), 1);
    // The area is 10880000 although flagC is false, so for this model it does not hang on the flag
    // as it does for the Oskarel.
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
    // The Oskarel switches the layer area limit on and the Lorvenne switches it off, so this flag
    // is one that the second selection does write.
    EXPECT_FALSE(L::GetIsLimitLayerArea());
    ASSERT_EQ(L::m_inputNumberList.m_count, 2);
    EXPECT_EQ(L::m_inputNumberList.m_inputNumber[0], 0x10);
    EXPECT_EQ(L::m_inputNumberList.m_inputNumber[1], 0x30);
    // Lorvenne names its inputs by the flags of the model before it.
    EXPECT_EQ(L::GetVideoInputString(0x10), "HDMI1");
}

TEST_F(VideoLayerLimitTest, HalfAreaUnder3DAndUnlistedCodes) {
    // The first argument turns on the 3D half-area rule. The halving happens when the limit is
    // read: the stored m_screen keeps 10485760, as the row for type 46 shows, and GetScreenLimit
    // hands out 10485760 / 2 = 5242880. Code that reads the field directly sees the full area.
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
    // The 7 is the length of the OskarelPRO list selected above. Clearing zeroes the numbers but
    // not the count, so code that walks the list by its count meets entries of 0.
    EXPECT_EQ(L::m_inputNumberList.m_count, 7);
}

TEST_F(VideoLayerLimitTest, InputSortLevels) {
    uint8_t numbers[] = {0x22, 0x01, 0x90, 0x10, 0x30};
    // Despite its name the comparison puts lower levels first. The levels here are 0 for 0x10, 100
    // for 0x30, 200 for 0x01, 400 for 0x90 and 1002 for 0x22. 0x20 and 0x21 are left out because
    // their level depends on the sender type.
    std::sort(std::begin(numbers), std::end(numbers), IsInputNumberMoreThan);
    const uint8_t expected[] = {0x10, 0x30, 0x01, 0x90, 0x22};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), numbers));
}

// The Oskarel numbers its DVI, HDMI and SDI inputs but not DP or CVBS, so 0x31 is plain "DP" and
// 0x41 plain "CVBS". The number comes from the offset in the range: 0x2E - 0x20 + 1 = 15. DVI goes
// on in a second range from 13, so 0x92 is 13 + 2 = 15.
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
    // The smallest initial layer is 32 wide and 128 high for this model, where the model table
    // expects 64 by 64 for all but types 19 and 20.
    EXPECT_EQ(L::GetLayerInitMinWidth(), 32);
    EXPECT_EQ(L::GetLayerInitMinHeight(), 128);
}

TEST_F(VideoLayerLimitTest, VerrandelProListFromBoards) {
    SNewSenderCardInfo& r = src.Z(0, 35);
    // This board lists no inputs of its own, yet it puts 0x69 at the head of the list, so a board
    // can add a group number by its type alone.
    ZBoard(r, 0, 0x89, {});
    // All eight entries lie within the input count set below, so 0, 0xFF and 0xC4 are dropped for
    // their values and not for their position. What remains is 0x10, 0x11 and 0x30, in board
    // order.
    ZBoard(r, 1, 0x60, {0x10, 0x11, 0, 0xFF, 0xC4, 0x30, 0, 0});
    r.newInputBoards[1].inputCount = 8;
    EXPECT_TRUE(L::GetInputNumberListForVerrandelPro(0));
    ASSERT_EQ(L::m_inputNumberList.m_count, 4);
    const uint8_t expected[] = {0x69, 0x10, 0x11, 0x30};
    EXPECT_TRUE(std::equal(expected, expected + 4, L::m_inputNumberList.m_inputNumber));
    // The layer count follows the length of the built list, three inputs plus the board group,
    // since neither board type adds or takes away layers here.
    EXPECT_EQ(L::GetMaxLayerCount(), 4);
    // No inputs and no board adjustment: a count of 0 becomes 32 layers.
    SNewSenderCardInfo& empty = src.Z(1, 35);
    (void)empty;
    EXPECT_TRUE(L::GetInputNumberListForVerrandelPro(1));
    EXPECT_EQ(L::GetMaxLayerCount(), 32);
    // No record was made for sender 2, which is reported as a failure, unlike sender 1, whose
    // record exists but holds no boards.
    EXPECT_FALSE(L::GetInputNumberListForVerrandelPro(2));
}

// Once the source stops giving a type, the last one it gave is still returned. The memory lies in
// the class and not in the source, so clearing src.types does not reset it.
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

// The budget left for layer 1 is the board budget less the other layers on the same board. Inputs
// 0x01, 0x02 and 0x03 share a board and 0x05 is on another. Layer 1 does not count against itself,
// and the scan stops at the first empty entry, so layer 4 is not seen: 10485760 - 2073600 =
// 8412160.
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
    // Only the budget is halved, not the areas already placed, so the remainder is 5242880 -
    // 2073600 = 3169280 and not half of the earlier 8412160.
    L::SetToOskarelPRO(true, false);  // 3D halves the budget
    EXPECT_TRUE(L::GetCurDviLayerMaxArea(area, layers, 1));
    EXPECT_EQ(area, 5242880 - 2073600);
    layers[5] = Layer(0x20, 1920, 1080);
    EXPECT_TRUE(L::GetCurSDILayerMaxArea(area, layers, 5));
    EXPECT_EQ(area, 5242880);  // the base SDI inputs belong to no board
    // The array holds 64 entries, so 64 is the first index out of range. A bad index and a null
    // array are both refused by the return value.
    EXPECT_FALSE(L::GetCurDviLayerMaxArea(area, layers, 64));
    EXPECT_FALSE(L::GetCurDviLayerMaxArea(area, nullptr, 1));
}

// T mode is forced by the box around all layers and not by the sum of their areas. For 1921 x 1354
// the two layers cover 1000000 each, well below the limit of 2600000, but the box holds 2601034.
// 1920 x 1354 gives 2599680, and 2000 x 1300 hits the limit exactly, which is still allowed.
TEST_F(VideoLayerLimitTest, OutputBoxForcesTMode) {
    L::SetSenderType(16, false, false, false, 0);  // Rostavel: no board budget
    const struct {
        uint16_t w, h;
        bool tMode;
    } cases[] = {{1921, 1354, true}, {1920, 1354, false}, {2000, 1300, false}};  // last: the limit
    for (const auto& c : cases) {
        SSenderLayer layers[32] = {};
        layers[0].layerWidth = 1000;
        layers[0].layerHeight = 1000;
        layers[1].layerX = 921;
        layers[1].layerY = 354;
        // Position plus size has to land on the wanted corner: 921 + (1921 - 921) = 1921. Layer 0
        // starts at the origin, so the box is exactly c.w by c.h.
        layers[1].layerWidth = uint16_t(c.w - 921);
        layers[1].layerHeight = uint16_t(c.h - 354);
        // Filled with ones beforehand so that a result of 0 proves the call wrote it.
        unsigned int reasons = 0xFFFF;
        EXPECT_EQ(L::IsMustBeTModeByOutput(16, layers, reasons), c.tMode) << c.w;
        EXPECT_EQ(reasons, c.tMode ? 0x800u : 0u);
    }
    int area = 0;
    EXPECT_TRUE(L::GetOutputAreaWithoutTMode(36, area));
    EXPECT_EQ(area, 8294400);
    EXPECT_TRUE(L::GetOutputAreaWithoutTMode(27, area));
    // The output limit of type 27 is 10480000, slightly below the 10485760 its layer limits allow,
    // so the two must not be used for each other.
    EXPECT_EQ(area, 10480000);
    // Type 66 has no such limit. The return value says so, and callers have to check it before
    // they use the area.
    EXPECT_FALSE(L::GetOutputAreaWithoutTMode(66, area));
}

}  // namespace

namespace {

struct SLim {
    int w, h, a;
};
struct SPx {
    bool valid;
    int pixels;
};

// Every model row of the capability table, selected by its type code right
// after the Oskarel (flagC false), so that what a model leaves alone shows
// the Oskarel's values. Values from the model table: limits as width,
// height, area; the layer flags as overlap, 3D half, even, area (T/F); the
// numbered kinds as letters (D DVI, H HDMI, P DP, S SDI, C CVBS).
struct SModelRow {
    int code;
    int prcClass;
    bool flagA, flagC;
    uint8_t depth;
    int layers, minW, minH;
    // The order counts because the rows are filled by position. All five have the same type, so
    // swapping two of them still compiles and merely checks the wrong limit.
    SLim hdmi, dvi, sdi, sdiBoard, screen;
    // Like the limits above, these are positional: the budget of all windows, of a DVI board and
    // of an SDI board. The last belongs to m_sdiBoardPixel, while sdiBoard above belongs to
    // m_sdiBoard.
    SPx all, dviBoard, sdiBoard2;
    const char* setup;
    const char* multi;
    std::vector<uint8_t> list;  // empty: cleared, count kept
};

// Width, height and area are separate caps, and the area is usually the tighter one: 4096 x 4096
// would be 16777216, but k260sq allows 2600000. kO serves twice, as the limit of models that set
// it and as the sign of one left over from the Oskarel.
const SLim kO{8192, 8192, 10485760}, kO88{8192, 8192, 10880000}, kHd{8192, 8192, 2073600},
    k230{4096, 2560, 2304000}, k262{4096, 2560, 2621440}, k260sq{4096, 4096, 2600000},
    k260{4096, 2560, 2600000}, k300{4096, 4096, 3000000}, k500{8192, 8192, 5000000},
    k500sq{4096, 4096, 5000000}, k884{4096, 2160, 8847360}, k524{8192, 4096, 5242880},
    kGhi{8192, 4096, 8880000}, k700{8192, 4096, 7864320}, k1310{8192, 8192, 13107200},
    k4K{8192, 8192, 8294400}, k4K8{8192, 8192, 8847360}, k4KS{8192, 8192, 9800000},
    k7000{32768, 16384, 70000000};
const SLim kSdi4096{4096, 4096, 2073600}, kSdi2560{4096, 2560, 2073600};
// kNone stands for a budget that is switched off and also has 0 pixels, so a model that drops the
// flag but keeps the old number fails. kOBoard is the Oskarel's own board budget and, like kO,
// also marks one that was left alone.
const SPx kNone{false, 0}, kOBoard{true, 10485760};
const SPx kPx800{true, 8000000}, kPx829{true, 8294400}, kPx884{true, 8847360},
    kPx888{true, 8880000}, kPx1088{true, 10880000}, kPx1658{true, 16588800};

std::vector<SModelRow> ModelRows() {
    // The lists keep the order in which a model offers its inputs, and that order is compared. The
    // last one, cleared, stays empty on purpose: the table test takes an empty list to mean that
    // the numbers were zeroed.
    const std::vector<uint8_t> rostavel{0x01, 0x10, 0x20, 0x21, 0x30},
        verrandel{0x10, 0x01, 0x02, 0x03, 0x04, 0x20, 0x21}, aldrevo{0x10, 0x01, 0x20, 0x40, 0x41},
        zembrol{0x10, 0x01, 0x02}, vpro{0x10, 0x01, 0x02, 0x03, 0x04}, ghi{0x01, 0x02, 0x10, 0x20},
        lorvenne{0x10, 0x30}, selvadon{0x10, 0x30, 0x11, 0x12, 0x01, 0x02}, jessamor{0x10, 0x01},
        cleared;
    // Lists named after the first row that has them.
    const std::vector<uint8_t> list23{0x10, 0x01, 0x20, 0x21, 0x30},
        list26{0x01, 0x02, 0x03, 0x04, 0x20, 0x21},
        list28{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x20, 0x21},
        list29{0x10, 0x11, 0x20, 0x21}, list38{0x10, 0x11, 0x12, 0x8F},
        list46{0x10, 0x11, 0x12, 0x01, 0x02, 0x20, 0x21}, list49{0x10, 0x11, 0x12, 0x01},
        list62{0x10}, list73{0x10, 0x84};
    // Rows do not depend on each other, because the Oskarel is selected again before each one.
    // Type 61, for example, sets k230 for HDMI, DVI and screen, while its SDI board limit kO, its
    // board budgets and its "DHS" are the Oskarel's. Changing an Oskarel value therefore also
    // changes what such rows expect.
    return {
        {16, 2, false, false, 0, 3, 64, 64, k260sq, k260sq, kSdi4096, k260sq, k260sq, kNone, kNone,
         kNone, "TFFT", "S", rostavel},
        {31, 2, false, true, 0, 3, 64, 64, k300, k300, kSdi4096, k300, k300, kNone, kNone, kNone,
         "TFFT", "S", rostavel},
        {63, 2, false, false, 0, 3, 64, 64, k260sq, k260sq, kSdi4096, k260sq, k260sq, kNone, kNone,
         kNone, "TFFT", "S", rostavel},
        {24, 2, false, true, 0, 3, 64, 64, k300, k300, kSdi4096, k300, k300, kNone, kNone, kNone,
         "TFFT", "S", rostavel},
        {17, 2, false, false, 0, 3, 64, 64, k4K, k4K, kHd, k4K, k4K, kNone, kNone, kNone, "TFTT",
         "DS", verrandel},
        {36, 2, false, true, 0, 3, 64, 64, k4KS, k4KS, kHd, k4KS, k4KS, kNone, kNone, kNone, "TFTT",
         "DS", verrandel},
        {19, 2, false, false, 0, 1, 32, 128, k230, k230, k230, k230, k230, kNone, kNone, kNone,
         "TFFT", "", aldrevo},
        {20, 2, false, false, 0, 1, 32, 128, k260, k260, kSdi2560, k260, k260, kNone, kNone, kNone,
         "TFFT", "", aldrevo},
        {21, 2, false, false, 0, 1, 64, 64, k230, k230, kHd, kO, k230, kNone, kOBoard, kOBoard,
         "FFFT", "", cleared},
        {23, 2, false, false, 0, 1, 64, 64, k260sq, k260sq, kSdi4096, kO, k260sq, kNone, kNone,
         kOBoard, "TFFT", "S", list23},
        {26, 2, false, false, 0, 6, 64, 64, k500, k500, kHd, k500, k500, kNone, kPx888, kPx888,
         "FFFT", "DS", list26},
        {27, 2, false, true, 0, 7, 64, 64, kO88, kO88, kHd, kO88, kO88, kNone, kPx1088, kPx1088,
         "FFFT", "DHS", verrandel},
        {37, 2, false, false, 0, 7, 64, 64, kO, kO, kHd, kO, kO, kNone, kOBoard, kOBoard, "FFFT",
         "DHS", verrandel},
        {28, 2, false, false, 0, 10, 64, 64, kO, kO, kHd, kO, kO, kNone, kOBoard, kOBoard, "FFFT",
         "DS", list28},
        {29, 2, false, true, 0, 4, 64, 64, kO88, kO88, kHd, kO88, kO88, kNone, kPx1088, kPx1088,
         "FFFT", "DHPS", list29},
        {30, 2, false, false, 0, 1, 64, 64, k230, k230, kSdi2560, k230, k230, kNone, kNone, kNone,
         "TFFT", "D", zembrol},
        {42, 2, false, false, 0, 1, 64, 64, k230, k230, kSdi2560, k230, k230, kNone, kNone, kNone,
         "TFFT", "D", zembrol},
        {34, 2, false, false, 0, 1, 64, 64, k262, k262, kSdi2560, k262, k262, kNone, kNone, kNone,
         "TFFT", "D", zembrol},
        {43, 2, false, false, 0, 1, 64, 64, k262, k262, kSdi2560, k262, k262, kNone, kNone, kNone,
         "TFFT", "D", zembrol},
        // The layer count is written only when it is 0: the Oskarel's 7 stays.
        {35, 2, false, false, 0, 7, 64, 64, k4K8, k4K8, kHd, k4K8, k4K8, kNone, kPx884, kPx884,
         "FFFF", "DHPS", vpro},
        {44, 2, true, false, 1, 7, 64, 64, k4K, k4K, kHd, k4K, k4K, kNone, kPx829, kPx829, "FTFF",
         "DHPS", vpro},
        {68, 2, false, false, 0, 7, 64, 64, k4K8, k4K8, kHd, k4K8, k4K8, kNone, kPx884, kPx884,
         "FFFF", "DHPS", vpro},
        {38, 2, false, false, 0, 3, 64, 64, k500sq, kO, kHd, kO, k500sq, kPx800, kNone, kNone,
         "FFFT", "H", list38},
        {39, 2, false, false, 0, 3, 64, 64, kGhi, kGhi, kGhi, kGhi, k524, kPx888, kNone, kNone,
         "FFFF", "D", ghi},
        {40, 2, false, false, 0, 3, 64, 64, kGhi, kGhi, kGhi, kGhi, k524, kPx888, kNone, kNone,
         "FFFF", "D", ghi},
        {41, 2, false, false, 0, 3, 64, 64, kGhi, kGhi, kGhi, kGhi, k524, kPx888, kNone, kNone,
         "FFFF", "D", ghi},
        {46, 2, true, false, 0, 10, 64, 64, kO, kO, kHd, kO, kO, kNone, kOBoard, kOBoard, "FTFF",
         "DHPS", list46},
        {49, 2, false, false, 0, 3, 64, 64, k700, k700, kHd, kO, k700, kPx888, kOBoard, kOBoard,
         "FFFF", "DH", list49},
        {50, 2, false, false, 0, 1, 64, 64, kO88, kO, kHd, kO, kO88, kNone, kOBoard, kOBoard,
         "FFFF", "DHS", lorvenne},
        {59, 2, false, false, 0, 1, 64, 64, kO88, kO, kHd, kO, kO88, kNone, kOBoard, kOBoard,
         "FFFF", "DHS", lorvenne},
        {51, 2, true, false, 0, 6, 64, 64, k1310, k1310, k1310, kO, k1310, kPx1658, kNone, kNone,
         "FTFF", "DH", selvadon},
        {66, 2, false, false, 0, 6, 64, 64, k1310, k1310, k1310, kO, k1310, kPx1658, kNone, kNone,
         "FFFF", "DH", selvadon},
        {69, 2, false, false, 0, 6, 64, 64, k1310, k1310, k1310, kO, k1310, kPx1658, kNone, kNone,
         "FFFF", "DH", selvadon},
        {53, 2, true, false, 0, 1, 64, 64, k884, kO, kHd, kO, k884, kNone, kOBoard, kOBoard, "FFFF",
         "DHS", list62},
        {62, 2, false, false, 0, 1, 64, 64, k4K8, kO, kHd, kO, k4K8, kNone, kOBoard, kOBoard,
         "FFFF", "DHS", list62},
        {61, 2, false, false, 0, 1, 64, 64, k230, k230, kHd, kO, k230, kNone, kOBoard, kOBoard,
         "FFFF", "DHS", jessamor},
        {65, 2, false, false, 0, 1, 64, 64, k230, k230, kHd, kO, k230, kNone, kOBoard, kOBoard,
         "FFFF", "DHS", jessamor},
        {73, 2, false, false, 0, 1, 64, 64, k4K8, kO, kHd, kO, k4K8, kNone, kOBoard, kOBoard,
         "FFFF", "DHS", list73},
        // A code no row names: only the list is cleared.
        {7, 2, false, false, 0, 7, 64, 64, kO, kO, kHd, kO, kO, kNone, kOBoard, kOBoard, "FFFT",
         "DHS", cleared},
        // Video-processor codes on a set of that class.
        {0x20002, 4, false, false, 0, 8, 64, 64, k7000, k7000, k7000, kO, k7000, kNone, kOBoard,
         kOBoard, "FFFF", "DHPS", cleared},
        {0x20003, 4, false, false, 0, 8, 64, 64, k7000, k7000, k7000, kO, k7000, kNone, kOBoard,
         kOBoard, "FFFF", "DHPS", cleared},
        {0x20004, 4, false, false, 0, 8, 64, 64, k7000, k7000, k7000, kO, k7000, kNone, kOBoard,
         kOBoard, "FFFF", "DHPS", cleared},
        {0x20009, 4, false, false, 0, 1, 64, 64, k1310, k1310, k1310, kO, k1310, kPx1658, kNone,
         kNone, "FFFF", "DH", selvadon},
        {0x2000A, 4, false, false, 0, 1, 64, 64, k1310, k1310, k1310, kO, k1310, kPx1658, kNone,
         kNone, "FFFF", "DH", selvadon},
        {0x20013, 4, false, false, 0, 1, 64, 64, k1310, k1310, k1310, kO, k1310, kPx1658, kNone,
         kNone, "FFFF", "DH", selvadon},
        {0x20005, 4, false, false, 0, 7, 64, 64, kO, kO, kHd, kO, kO, kNone, kOBoard, kOBoard,
         "FFFT", "DHS", cleared},
        // A send-card code while the set is a video processor selects nothing.
        {50, 4, false, false, 0, 7, 64, 64, kO, kO, kHd, kO, kO, kNone, kOBoard, kOBoard, "FFFT",
         "DHS", cleared},
    };
}

// The letters stand in the order of the setup strings, so "FTFF" means that the 3D half-area rule
// is the one flag set. Reordering the list below would break every row at once.
std::string Flags(const CVideoLayerSetup& s) {
    std::string out;
    for (bool b : {s.m_bPipOverlapLimit, s.m_b3DHalfArea, s.m_bEvenLimit, s.m_bLimitLayerArea})
        out += b ? 'T' : 'F';
    return out;
}

// Letters come out in the fixed order D, H, P, S, C whatever the model. A row has to spell its
// kinds that way: "DHPS" can match and "HDPS" cannot.
std::string Kinds(const CInputMutiChannelSupport& m) {
    std::string out;
    if (m.m_bMultiDvi) out += 'D';
    if (m.m_bMultiHdmi) out += 'H';
    if (m.m_bMultiDp) out += 'P';
    if (m.m_bMultiSdi) out += 'S';
    if (m.m_bMultiCvbs) out += 'C';
    return out;
}

// The label tells the five limits of a row apart in a failure message; the row itself is named by
// the trace the calling test sets.
void ExpectLim(const CLayerLimit& l, const SLim& e, const char* what) {
    EXPECT_EQ(l.m_maxWidth, e.w) << what;
    EXPECT_EQ(l.m_maxHeight, e.h) << what;
    EXPECT_EQ(l.m_maxArea, e.a) << what;
}

void ExpectPx(const CPixelLimit& p, const SPx& e, const char* what) {
    EXPECT_EQ(p.m_bValid, e.valid) << what;
    EXPECT_EQ(p.m_maxPixel, e.pixels) << what;
}

}  // namespace

// Each row starts from the same known state, so a value that differs from the Oskarel's was
// written by the row's model, and a value the model leaves alone is checked as well.
TEST_F(VideoLayerLimitTest, EveryModelRowAfterTheOskarel) {
    for (const SModelRow& r : ModelRows()) {
        SCOPED_TRACE(testing::Message() << "type " << r.code << " class " << r.prcClass);
        // The class has to return to 2 before the Oskarel is selected. After a row of class 4 the
        // code 27 would select nothing, and the next row would start from the wrong model.
        src.prcClass = 2;
        L::SetSenderType(27, false, false, false, 0);
        // Set between the two selections, so that the row's code meets its own class while the
        // Oskarel before it was still chosen as a send card.
        src.prcClass = r.prcClass;
        L::SetSenderType(r.code, r.flagA, false, r.flagC, r.depth);
        EXPECT_EQ(L::GetMaxLayerCount(), r.layers);
        EXPECT_EQ(L::GetLayerInitMinWidth(), r.minW);
        EXPECT_EQ(L::GetLayerInitMinHeight(), r.minH);
        ExpectLim(L::m_hdmi, r.hdmi, "hdmi");
        ExpectLim(L::m_dvi, r.dvi, "dvi");
        ExpectLim(L::m_sdi, r.sdi, "sdi");
        ExpectLim(L::m_sdiBoard, r.sdiBoard, "sdi board");
        ExpectLim(L::m_screen, r.screen, "screen");
        ExpectPx(L::m_allWndPixel, r.all, "all windows");
        ExpectPx(L::m_dviBoardPixel, r.dviBoard, "dvi board");
        ExpectPx(L::m_sdiBoardPixel, r.sdiBoard2, "sdi board pixels");
        EXPECT_EQ(Flags(L::m_videoLayerSetup), r.setup);
        EXPECT_EQ(Kinds(L::m_videoMutiSupport), r.multi);
        if (r.list.empty()) {
            // Seven is the length of the Oskarel list, kept while the numbers are cleared. The
            // loop below goes over the whole array and not just the first seven entries, so no old
            // number may remain further back.
            EXPECT_EQ(L::m_inputNumberList.m_count, 7);
            for (uint8_t n : L::m_inputNumberList.m_inputNumber) EXPECT_EQ(n, 0);
        } else {
            // A wrong length ends the whole test here, before the comparison, and the rows after
            // this one are then not checked.
            ASSERT_EQ(L::m_inputNumberList.m_count, int(r.list.size()));
            EXPECT_TRUE(
                std::equal(r.list.begin(), r.list.end(), L::m_inputNumberList.m_inputNumber));
        }
    }
    src.prcClass = 2;
}

// Selection by sender index: an offline sender changes nothing; the 3D
// switch is flagC and, but for the KaldrinPro, flagA too; the KaldrinPro's
// flagA is its 5G net port (none on the fake sender).
TEST_F(VideoLayerLimitTest, SelectionBySenderIndex) {
    src.threeD = true;
    src.types[0] = 27;
    src.types[1] = 53;
    src.types[2] = 46;
    // Sender 1 has a known type but is offline, so the refusal below comes from its state and not
    // from a missing type.
    src.offline.insert(1);
    EXPECT_TRUE(L::SetSenderIndex(0));
    EXPECT_EQ(L::GetMaxLayerCount(), 7);
    ExpectLimit(L::m_hdmi, 8192, 8192, 10880000);  // flagC from the 3D switch
    EXPECT_FALSE(L::SetSenderIndex(1));
    // The Oskarel's 7 is still in place. Had the refused selection gone through, type 53 would
    // have left 1.
    EXPECT_EQ(L::GetMaxLayerCount(), 7);
    src.offline.clear();
    // The same index succeeds once the sender is online again, so the earlier refusal was not
    // remembered.
    EXPECT_TRUE(L::SetSenderIndex(1));
    EXPECT_EQ(L::GetMaxLayerCount(), 1);
    ExpectLimit(L::m_hdmi, 8192, 8192, 8847360);  // no 5G port: not 4096 x 2160
    EXPECT_TRUE(L::SetSenderIndex(2));
    EXPECT_TRUE(L::m_videoLayerSetup.m_b3DHalfArea);  // flagA from the 3D switch
    src.threeD = false;
}

// The limit of a layer by its input: the model limit of its kind, narrowed
// by its board's budget and by the budget of all windows, each worked from
// the layers already placed (the layer itself not counted).
TEST_F(VideoLayerLimitTest, LayerLimitByInputAndTheBudgetsLeft) {
    SSenderOutVideoInfo layers[64];
    layers[0] = Layer(0x01, 1920, 1080);
    layers[1] = Layer(0x02, 1280, 720);
    layers[2] = Layer(0x05, 1920, 1080);
    L::SetToOskarel(false);
    CLayerLimit limit;
    // With no layer array the budgets are left out and the plain model limit for the input's kind
    // comes back: HDMI here, then one SDI picture for 0x20 and the SDI board limit for 0x60.
    L::GetLayerLimitByInputNumber(limit, 0x10, nullptr, 1);
    ExpectLimit(limit, 8192, 8192, 10485760);
    L::GetLayerLimitByInputNumber(limit, 0x20, nullptr, 1);
    ExpectLimit(limit, 8192, 8192, 2073600);
    L::GetLayerLimitByInputNumber(limit, 0x60, nullptr, 1);
    ExpectLimit(limit, 8192, 8192, 10485760);
    // The DVI board of layer 1 holds layer 0 beside it: 10485760 - 2073600.
    L::GetLayerLimitByInputNumber(limit, 0x02, layers, 1);
    EXPECT_EQ(limit.m_maxArea, 8412160);

    // Abrevane: no board budgets, 8000000 for all windows together.
    L::SetToAbrevane();
    L::GetLayerLimitByInputNumber(limit, 0x10, layers, 1);
    // The budget of all windows counts layers on any input, so layers 0 and 2 both weigh in
    // although they sit on different DVI boards. The 3852800 left is below the model's HDMI area
    // of 5000000 and replaces it; width and height are not touched.
    ExpectLimit(limit, 4096, 4096, 8000000 - 2 * 2073600);
    // An index outside the array does not fail here. The budget step drops out and the model's own
    // 5000000 stands.
    L::GetLayerLimitByInputNumber(limit, 0x10, layers, 64);  // past the last entry
    EXPECT_EQ(limit.m_maxArea, 5000000);
    // The area goes in as well as out: the call lowers it to the budget left but does not raise
    // it. 4000000 comes down to 3852800, while 3000000 is already below that and stays.
    int area = 4000000;
    EXPECT_TRUE(L::GetCurLayerMaxArea(area, layers, 1));
    EXPECT_EQ(area, 3852800);
    area = 3000000;
    EXPECT_TRUE(L::GetCurLayerMaxArea(area, layers, 1));
    EXPECT_EQ(area, 3000000);
    // A small marker value that no budget here would yield. It must survive all three refused
    // calls, so a caller keeps its own area when the call returns false.
    area = 7;
    EXPECT_FALSE(L::GetCurLayerMaxArea(area, layers, 64));
    EXPECT_FALSE(L::GetCurLayerMaxArea(area, layers, -1));
    EXPECT_FALSE(L::GetCurLayerMaxArea(area, nullptr, 1));
    EXPECT_EQ(area, 7);
    // Four pictures of 1920 x 1080 beside the layer use the whole budget up.
    layers[3] = Layer(0x10, 1920, 1080);
    layers[4] = Layer(0x10, 1920, 1080);
    // Layers 0, 2, 3 and 4 take 4 x 2073600 = 8294400 of the 8000000. The remainder would be
    // -294400 and is held at 0, so callers do not get a negative area.
    L::GetLayerLimitByInputNumber(limit, 0x10, layers, 1);
    EXPECT_EQ(limit.m_maxArea, 0);
}

// The DVI board sums of the T-mode check count only while the model has a
// board budget; the bounding box alone stays under the Oskarel's 10480000.
TEST_F(VideoLayerLimitTest, DviBoardsForceTMode) {
    // Zeroing matters twice: all positions are 0, so the box is just the largest width by the
    // largest height, 4096 x 2000 = 8192000, and the zero width of entry 4 ends the scan after the
    // placed layers.
    SSenderLayer layers[32] = {};
    const struct {
        uint8_t input;
        uint16_t w, h;
    } placed[] = {{0x01, 4096, 2000}, {0x02, 2000, 1200}, {0x05, 4096, 1300}, {0x06, 4000, 1300}};
    for (size_t i = 0; i < 4; ++i) {
        layers[i].layerSource = placed[i].input;
        layers[i].layerWidth = placed[i].w;
        layers[i].layerHeight = placed[i].h;
    }
    L::SetToOskarel(false);
    unsigned int reasons = 0;
    // The first board sums to 4096 x 2000 + 2000 x 1200 = 10592000 and the second to 4096 x 1300 +
    // 4000 x 1300 = 10524800. Each board over the limit sets its own bit, 0x1000 and 0x2000, so
    // both reasons can be reported at once.
    EXPECT_TRUE(L::IsMustBeTModeByOutput(27, layers, reasons));
    EXPECT_EQ(reasons, 0x3000u);  // 10592000 and 10524800 above 10480000
    layers[3].layerWidth = 0;     // the scan ends here: the second board holds 5324800
    EXPECT_TRUE(L::IsMustBeTModeByOutput(27, layers, reasons));
    EXPECT_EQ(reasons, 0x1000u);
    L::SetToRostavel(false);  // no board budget
    layers[3].layerWidth = 4000;
    // Type 27 is still passed, so the output limit stays 10480000, but whether the boards are
    // summed follows the model selected last. With the Rostavel selected the same layers pass, and
    // the reasons are written back to 0.
    EXPECT_FALSE(L::IsMustBeTModeByOutput(27, layers, reasons));
    EXPECT_EQ(reasons, 0u);
    // For a type without an output limit the call returns false before it touches the reasons, so
    // the 5 stays. A caller that reuses the variable must not take old bits for new ones.
    reasons = 5;
    EXPECT_FALSE(L::IsMustBeTModeByOutput(66, layers, reasons));
    EXPECT_EQ(reasons, 5u);
}

// EDIDs larger than the output area of the model, and the per-model rules.
// The even-size rule holds for the Verrandel on its old main board only.
TEST_F(VideoLayerLimitTest, TheNewVerrandelMainBoardHasNoEvenRule) {
    CFeedstageLogic logic;
    // The global pointer is swapped for a local object and has to be put back before that object
    // goes out of scope, or it would dangle for whatever runs next. The checks in between are
    // EXPECTs, so a failed one does not skip the restoring line.
    CFeedstageLogic* const saved = g_pFeedstageLogic;
    g_pFeedstageLogic = &logic;
    SNewSenderCardInfo& z = src.Z(1, 17);
    src.types[1] = 17;
    z.newMainBoard = false;
    EXPECT_TRUE(L::IsLayerEvenLimit(1));
    z.newMainBoard = true;
    EXPECT_FALSE(L::IsLayerEvenLimit(1));
    // Type 36 is tried with the old main board, the case in which type 17 does have the rule, so
    // the result depends on both the type and the board.
    src.types[1] = 36;
    z.newMainBoard = false;
    EXPECT_FALSE(L::IsLayerEvenLimit(1));
    g_pFeedstageLogic = saved;
}

TEST_F(VideoLayerLimitTest, EdidAreaAndModelRules) {
    // The products decide: 1921 x 1354 = 2601034 is over the 2600000 of type 16. For type 27, 4096
    // x 2558 = 10477568 still fits in 10480000, and 4096 x 2559 = 10481664 does not. Type 66 has
    // no output limit, so even 8192 x 8192 is not over.
    const struct {
        int type;
        uint16_t w, h;
        bool over;
    } edids[] = {{16, 1921, 1354, true},  {16, 1920, 1354, false},
                 {16, 2000, 1300, false},  // exactly the limit
                 {66, 8192, 8192, false}, {27, 4096, 2558, false},
                 {27, 4096, 2559, true}};
    for (const auto& e : edids) {
        SNewSenderCardInfo& z = src.Z(0, e.type);
        // The size goes into entry 7 and not into the first, so the check has to look through the
        // EDIDs and one that is too large is enough.
        z.inputEdids[7].edidWidth = e.w;
        z.inputEdids[7].edidHeight = e.h;
        EXPECT_EQ(L::IsEdidAreaOver(0), e.over) << e.type << " " << e.w << "x" << e.h;
    }
    EXPECT_FALSE(L::IsEdidAreaOver(2));  // no record

    // The rules go by type code and not by limits. Type 63 has the same table limits as 16 but no
    // SDI rule, and type 37 matches the 27 without flagC but has no total-area rule.
    const struct {
        int type;
        bool even, sdi, total;
    } rules[] = {{17, true, false, false}, {36, false, false, false}, {16, false, true, false},
                 {24, false, true, false}, {31, false, true, false},  {63, false, false, false},
                 {27, false, false, true}, {28, false, false, true},  {29, false, false, true},
                 {46, false, false, true}, {37, false, false, false}};
    for (const auto& r : rules) {
        // Only the type the source reports changes in this loop. No model is selected, so the
        // three checks must work from the sender's type and not from the limits last chosen.
        src.types[1] = r.type;
        EXPECT_EQ(L::IsLayerEvenLimit(1), r.even) << r.type;
        EXPECT_EQ(L::IsLayerSDILimit(1), r.sdi) << r.type;
        EXPECT_EQ(L::IsLayerTotalMaxAreaLimit(1), r.total) << r.type;
    }
}

namespace {

// Writes the shared flags directly, past any model selection. They stay like this until the next
// selection or the next call, so a test that needs a model's own flags has to select it
// afterwards.
void SetMulti(bool on) {
    CInputMutiChannelSupport& m = L::m_videoMutiSupport;
    m.m_bMultiDvi = m.m_bMultiHdmi = m.m_bMultiDp = m.m_bMultiSdi = m.m_bMultiCvbs = on;
}

// Takes the names under the flags in force at the time of the call, so it has to run right after
// the model is selected.
std::string Names(const CInputNumberList& list) {
    std::string out;
    for (int k = 0; k < list.m_count; ++k) {
        if (k) out += ", ";
        out += L::GetVideoInputString(list.m_inputNumber[k]).toStdString();
    }
    return out;
}

}  // namespace

// Every row of the numbering table, with the first number past each range:
// the name with every multi-input flag set and with none, and the sort level.
TEST_F(VideoLayerLimitTest, NumberingTableNamesAndLevels) {
    // A number outside the listed ranges has no name, and its level is mostly the number itself:
    // 0x0D gives 13. Each range has its own base: DVI 1 to 12 start at 200, DVI 13 to 16 at 400,
    // DP 1 to 4 at 100. HDMI 5 to 8 and DP 5 to 8 keep their plain number, so DP5 at 52 sorts
    // before DP1. 0xC2 and 0xC3 have a level above 1000 but no name.
    const struct {
        uint8_t n;
        const char* multi;
        const char* single;
        int level;
    } rows[] = {
        {0x00, "无信号", "无信号", 0},
        {0x01, "DVI1", "DVI", 200},
        {0x0C, "DVI12", "DVI", 211},
        {0x0D, "", "", 13},
        {0x0F, "", "", 15},
        {0x10, "HDMI1", "HDMI", 0},
        {0x13, "HDMI4", "HDMI", 3},
        {0x14, "HDMI5", "HDMI", 20},
        {0x17, "HDMI8", "HDMI", 23},
        {0x18, "", "", 24},
        {0x1F, "", "", 31},
        {0x22, "SDI3", "SDI", 1002},
        {0x2F, "SDI16", "SDI", 1015},
        {0x30, "DP1", "DP", 100},
        {0x33, "DP4", "DP", 103},
        {0x34, "DP5", "DP", 52},
        {0x37, "DP8", "DP", 55},
        {0x38, "", "", 56},
        {0x40, "VGA", "VGA", 64},
        {0x41, "CVBS1", "CVBS", 65},
        {0x42, "CVBS2", "CVBS", 66},
        {0x43, "", "", 67},
        {0x50, "DVIx4", "DVIx4", 80},
        {0x51, "DVIx4", "DVIx4", 81},
        {0x52, "", "", 82},
        {0x60, "SDIx4", "SDIx4", 96},
        {0x61, "SDIx4", "SDIx4", 97},
        {0x62, "", "", 98},
        {0x67, "", "", 103},
        {0x68, "1-SDIx4", "1-SDIx4", 104},
        {0x6B, "4-SDIx4", "4-SDIx4", 107},
        {0x6C, "", "", 108},
        {0x80, "同步信号", "同步信号", 128},
        {0x84, "VBO", "VBO", 132},
        {0x8F, "内部媒体", "内部媒体", 143},
        {0x90, "DVI13", "DVI", 400},
        {0x93, "DVI16", "DVI", 403},
        {0x94, "", "", 148},
        {0xC2, "", "", 1162},
        {0xC3, "", "", 1163},
        {0xC4, "", "", 196},
        {0xF0, "内部VSync", "内部VSync", 2000},
        {0xFF, "", "", 255},
    };
    for (const auto& r : rows) {
        SetMulti(true);
        // toStdString returns UTF-8, so the Chinese names match only if the compiler also stores
        // the literals of this table as UTF-8.
        EXPECT_EQ(L::GetVideoInputString(r.n).toStdString(), r.multi) << int(r.n);
        SetMulti(false);
        EXPECT_EQ(L::GetVideoInputString(r.n).toStdString(), r.single) << int(r.n);
        // Checked with the flags off, the state left by the line above. The level comes from the
        // number and, for 0x20 and 0x21, the sender type, which is why those two are left to the
        // loop below.
        EXPECT_EQ(L::GetInputLeval(r.n), r.level) << int(r.n);
    }
    // SDI 1 and 2 sort after the rest only on a Verrandel or ZaberdinPro.
    SetMulti(true);
    EXPECT_EQ(L::GetVideoInputString(0x20), "SDI1");
    EXPECT_EQ(L::GetVideoInputString(0x21), "SDI2");
    // The first pair fixes the element type, so the others can be plain braces. -1 stands for a
    // source that gives no type at all. 1200 lies above the 1015 of SDI16, which moves SDI1 and
    // SDI2 behind the other SDI inputs.
    for (const auto& c : {std::make_pair(-1, 1000), {27, 1000}, {17, 1200}, {36, 1200}}) {
        src.types.clear();
        // The type is filed under the source's current sender, since GetInputLeval is given only
        // an input number and no sender index.
        if (c.first != -1) src.types[src.current] = c.first;
        EXPECT_EQ(L::GetInputLeval(0x20), c.second) << c.first;
        EXPECT_EQ(L::GetInputLeval(0x21), c.second + 1) << c.first;
    }
    src.types.clear();
}

TEST_F(VideoLayerLimitTest, NumberKindPredicates) {
    // The kinds are narrower than the names: 0x14 is called HDMI5 but is not HDMI here, and of the
    // two DVIx4 groups 0x50 counts as DVI. Each SDI input is also an SDI board number, while 0x60
    // and 0x61 are board numbers alone. 0x110 has to be refused and not cut down to 0x10, which
    // would pass as HDMI.
    const struct {
        int n;
        const char* dhsb;  // DVI, HDMI, SDI, SDI board
    } rows[] = {{0x00, "FFFF"}, {0x01, "TFFF"}, {0x0C, "TFFF"}, {0x0D, "FFFF"}, {0x0F, "FFFF"},
                {0x10, "FTFF"}, {0x13, "FTFF"}, {0x14, "FFFF"}, {0x1F, "FFFF"}, {0x20, "FFTT"},
                {0x2F, "FFTT"}, {0x30, "FFFF"}, {0x4F, "FFFF"}, {0x50, "TFFF"}, {0x51, "FFFF"},
                {0x5F, "FFFF"}, {0x60, "FFFT"}, {0x61, "FFFT"}, {0x62, "FFFF"}, {0x8F, "FFFF"},
                {0x90, "TFFF"}, {0x93, "TFFF"}, {0x94, "FFFF"}, {0x110, "FFFF"}};
    for (const auto& r : rows) {
        std::string got;
        for (bool b : {L::InputNumberIsDVI(r.n), L::InputNumberIsHDMI(r.n),
                       L::InputNumberIsSDI(r.n), L::InputNumberIsSDIBorad(r.n)})
            got += b ? 'T' : 'F';
        EXPECT_EQ(got, r.dhsb) << r.n;
    }
}

// The fixed input lists named under each model's own multi-input flags.
TEST_F(VideoLayerLimitTest, FixedListNamesPerModel) {
    // The same number reads differently from model to model: the Oskarel and the Verrandel share
    // one list, but 0x10 is "HDMI1" for the first and "HDMI" for the second, which does not number
    // HDMI. In uv, 0x30 stays "DP" because those models do not number DP.
    const std::string uv = "HDMI1, DP, HDMI2, HDMI3, DVI1, DVI2";
    const std::string oskarel = "HDMI1, DVI1, DVI2, DVI3, DVI4, SDI1, SDI2";
    const std::string rostavel = "DVI, HDMI, SDI1, SDI2, DP";
    const std::string zembrol = "HDMI, DVI1, DVI2";
    const std::string aldrevo = "HDMI, DVI, SDI, VGA, CVBS";
    const std::string grendolin = "DVI1, DVI2, HDMI, SDI";
    const std::string verrandel = "HDMI, DVI1, DVI2, DVI3, DVI4, SDI1, SDI2";
    const std::string verrandelPro = "HDMI1, DVI1, DVI2, DVI3, DVI4";
    // Models that keep the flags of the one before them, such as the Lorvenne, have no row here,
    // since their names would change with the order of the rows. Models whose list is cleared have
    // none either.
    const struct {
        int code;
        int prcClass;
        std::string names;
    } rows[] = {
        {0x20009, 4, uv},
        {0x2000A, 4, uv},
        {0x20013, 4, uv},
        {30, 2, zembrol},
        {42, 2, zembrol},
        {34, 2, zembrol},
        {43, 2, zembrol},
        {19, 2, aldrevo},
        {20, 2, aldrevo},
        {39, 2, grendolin},
        {40, 2, grendolin},
        {41, 2, grendolin},
        {49, 2, "HDMI1, HDMI2, HDMI3, DVI1"},
        {23, 2, "HDMI, DVI, SDI1, SDI2, DP"},
        {27, 2, oskarel},
        {37, 2, oskarel},
        {46, 2, "HDMI1, HDMI2, HDMI3, DVI1, DVI2, SDI1, SDI2"},
        {28, 2, "DVI1, DVI2, DVI3, DVI4, DVI5, DVI6, DVI7, DVI8, SDI1, SDI2"},
        {29, 2, "HDMI1, HDMI2, SDI1, SDI2"},
        {26, 2, "DVI1, DVI2, DVI3, DVI4, SDI1, SDI2"},
        {16, 2, rostavel},
        {31, 2, rostavel},
        {63, 2, rostavel},
        {24, 2, rostavel},
        {38, 2, "HDMI1, HDMI2, HDMI3, 内部媒体"},
        {17, 2, verrandel},
        {36, 2, verrandel},
        {35, 2, verrandelPro},
        {44, 2, verrandelPro},
        {68, 2, verrandelPro},
        {51, 2, uv},
        {66, 2, uv},
        {69, 2, uv},
    };
    for (const auto& r : rows) {
        // The class has to be in place before the selection, because the codes from 0x20009 on
        // select their models only while the set counts as a video processor.
        src.prcClass = r.prcClass;
        L::SetSenderType(r.code, false, false, false, 0);
        EXPECT_EQ(Names(L::m_inputNumberList), r.names) << r.code;
    }
    src.prcClass = 2;
}

TEST_F(VideoLayerLimitTest, InputFormatTextAndPresence) {
    SNewSenderCardInfo& z = src.Z(0, 27);
    // Fills one entry of the input table. In the status, bit 1 is a signal, bit 2 HDR and bit 4
    // interlaced. The low two bits of the last argument are the depth code, 1 for 10 bit and 2 for
    // 12 bit, and the next two the colour code, 1 for 4:4:4, 2 for 4:2:2 and 3 for 4:2:0.
    auto entry = [&](int k, uint8_t n, uint8_t status, uint16_t w, uint16_t h, float rate,
                     uint8_t bits) {
        z.inputs[k].inputBoard = n;
        z.inputs[k].inputValid = status;
        z.inputs[k].inputWidth = w;
        z.inputs[k].inputHeight = h;
        z.inputs[k].frameRate = rate;
        z.inputs[k].inputScanFlags = bits;
    };
    entry(0, 0x10, 1 | 2, 3840, 2160, 60.0f, 1 | (2 << 2));   // 10 bit 4:2:2 HDR
    entry(1, 0x20, 1 | 4, 1920, 1080, 59.94f, 3 | (3 << 2));  // depth code 3, 4:2:0
    entry(2, 0x30, 0, 1920, 1080, 60.0f, 0);                  // sized, no signal
    entry(3, 0x11, 0, 0, 0, 0.0f, 0);                         // first of two
    entry(4, 0x11, 1, 1280, 720, 50.0f, 0);
    entry(5, 0x01, 1, 1024, 768, 23.976f, 2 | (1 << 2));  // 12 bit YCbCr444
    // Each switch drops its own part of the text and leaves the order of the rest. Depth code 3
    // adds no text, so 0x20 shows its colour format alone. An input without a signal gives the
    // no-signal text even if it has a size, and 0x31, which has no entry, reads as not connected.
    const struct {
        int n;
        bool colour, depth, hdr;
        const char* text;
    } rows[] = {
        {0x10, true, true, true, "3840x2160@60Hz,10bit,YCbCr422,HDR"},
        {0x10, false, false, false, "3840x2160@60Hz"},
        {0x10, true, false, false, "3840x2160@60Hz,YCbCr422"},
        {0x10, false, true, false, "3840x2160@60Hz,10bit"},
        {0x10, false, false, true, "3840x2160@60Hz,HDR"},
        {0x20, true, true, true, "1920x1080i@59.94Hz,YCbCr420"},
        {0x01, true, true, true, "1024x768@23.976Hz,12bit,YCbCr444"},
        {0x30, true, true, true, "无信号"},
        {0x11, true, true, true, "无信号"},
        {0x31, true, true, true, "未连接"},
        {0x00, true, true, true, "无信号"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(L::GetInputFormat(r.n, &z, r.colour, r.depth, r.hdr).toStdString(), r.text)
            << r.n;
    EXPECT_TRUE(L::GetInputFormat(0x10, nullptr, true, true, true).isEmpty());

    // 0x11 is entered twice, first without a signal and then with one. The text above comes from
    // the first entry, but the presence checks accept any entry with a signal, so the two can
    // disagree about the same number. 0 does not count as an input.
    const struct {
        int n;
        bool exists, source;
    } presence[] = {{0x10, true, true},
                    {0x30, true, false},
                    {0x11, true, true},
                    {0x31, false, false},
                    {0x00, false, false}};
    for (const auto& p : presence) {
        EXPECT_EQ(L::IsBoardExist(p.n, &z), p.exists) << p.n;
        EXPECT_EQ(L::IsInputNumberHasSource(p.n, &z), p.source) << p.n;
        // In spite of its name this follows the signal and not the entry: 0x30 is in the table but
        // does not exist by this check, the same answer as IsInputNumberHasSource.
        EXPECT_EQ(L::IsInputExist(uint8_t(p.n), &z), p.source) << p.n;
    }
    EXPECT_FALSE(L::IsBoardExist(0x10, nullptr));
    EXPECT_FALSE(L::IsInputNumberHasSource(0x10, nullptr));
    EXPECT_FALSE(L::IsInputExist(0x10, nullptr));
}

// A Verrandel keeps the layer count of its model while its input table
// holds as many inputs as the model's list; board groups are not inputs.
TEST_F(VideoLayerLimitTest, InputListForAllOfAVerrandel) {
    SNewSenderCardInfo& z = src.Z(0, 17);
    // Eleven entries, four of them the board groups 0x50, 0x51, 0x60 and 0x61. Leaving those out
    // gives seven inputs, the length of the Verrandel's own list, in the order of the table.
    const uint8_t seven[] = {0x50, 0x10, 0x01, 0x51, 0x02, 0x60, 0x03, 0x61, 0x04, 0x20, 0x21};
    for (int k = 0; k < 11; ++k) z.inputs[k].inputBoard = seven[k];
    unsigned char out[32] = {};
    // Starts at -1 so that a count the call did not write cannot pass for a real one.
    int count = -1;
    EXPECT_TRUE(L::GetInputNumberListForAll(0, out, count));
    ASSERT_EQ(count, 7);
    const uint8_t expected[] = {0x10, 0x01, 0x02, 0x03, 0x04, 0x20, 0x21};
    EXPECT_TRUE(std::equal(expected, expected + 7, out));
    EXPECT_EQ(L::GetMaxLayerCount(), 3);
    // Entry 10 held 0x21. With six inputs against the model's seven, the table no longer matches
    // the model and its 3 layers are not kept.
    z.inputs[10].inputBoard = 0;  // six inputs: the count is worked again
    EXPECT_TRUE(L::GetInputNumberListForAll(0, out, count));
    EXPECT_EQ(count, 6);
    EXPECT_NE(L::GetMaxLayerCount(), 3);
    // Without a record the model's own list is still handed out.
    src.types[1] = 27;
    count = -1;
    // The return value is false because there is no record, but the output and the count are
    // filled all the same. A caller must not take false to mean that nothing was written.
    EXPECT_FALSE(L::GetInputNumberListForAll(1, out, count));
    ASSERT_EQ(count, 7);
    const uint8_t oskarel[] = {0x10, 0x01, 0x02, 0x03, 0x04, 0x20, 0x21};
    EXPECT_TRUE(std::equal(oskarel, oskarel + 7, out));
    // A ZaberdinPro's list comes sorted by level.
    SNewSenderCardInfo& zp = src.Z(2, 36);
    // The levels are 0 for 0x10, 100 for 0x30, 200 for 0x01 and 400 for 0x90. 0x20 comes last
    // whether its level is 1000 or 1200, so the expected order does not rest on the type rule for
    // SDI1.
    const uint8_t raw[] = {0x20, 0x01, 0x90, 0x10, 0x30};
    for (int k = 0; k < 5; ++k) zp.inputs[k].inputBoard = raw[k];
    EXPECT_TRUE(L::GetInputNumberListForAll(2, out, count));
    ASSERT_EQ(count, 5);
    const uint8_t sorted[] = {0x10, 0x30, 0x01, 0x90, 0x20};
    EXPECT_TRUE(std::equal(sorted, sorted + 5, out));
}

// Layers of a board-built list: a two-in-one board takes one, a three-in-one
// two, a dual DVI board gives two; a count outside 1 to 32 becomes 32.
TEST_F(VideoLayerLimitTest, LayerRuleOfTheBoardBuiltList) {
    SNewSenderCardInfo& z = src.Z(0, 35);
    ZBoard(z, 0, 0x70, {1, 2});
    ZBoard(z, 1, 0x78, {3, 4, 5});
    ZBoard(z, 2, 0x80, {6, 7});
    ZBoard(z, 3, 0x81, {8});
    EXPECT_TRUE(L::GetInputNumberListForVerrandelPro(0));
    EXPECT_EQ(L::m_inputNumberList.m_count, 8);
    // Eight inputs, less 1 for the two-in-one board 0x70, less 2 for the three-in-one 0x78, plus 2
    // for each of the dual DVI boards 0x80 and 0x81, make 9 layers.
    EXPECT_EQ(L::GetMaxLayerCount(), 8 - 1 - 2 + 2 + 2);
    // These cases mark where the board ranges end. 0x73 still takes one layer, 3 - 1 = 2, and 0x74
    // takes none. 0x7B still takes two, so 2 - 2 = 0 becomes 32. 0x82 gives nothing extra, so one
    // input stays one layer.
    const struct {
        uint16_t type;
        std::initializer_list<uint8_t> inputs;
        int layers;
    } single[] = {{0x70, {1, 2}, 1}, {0x70, {1}, 32},    {0x73, {1, 2, 3}, 2},
                  {0x74, {1, 2}, 2}, {0x7B, {1, 2}, 32}, {0x82, {1}, 1}};
    for (const auto& c : single) {
        SNewSenderCardInfo& one = src.Z(1, 35);
        ZBoard(one, 0, c.type, c.inputs);
        EXPECT_TRUE(L::GetInputNumberListForVerrandelPro(1));
        EXPECT_EQ(L::GetMaxLayerCount(), c.layers) << c.type;
    }
}

// A layer count changed by the boards of the first online sender's model.
TEST_F(VideoLayerLimitTest, LayerCountBySendCardType) {
    // The count goes in as 10 and is adjusted in place. The two-in-one and three-in-one boards
    // take 1 and 2, and the last two boards of the common set take 4 more between them. For type
    // 46 the flag decides whether board 0x83 adds its 2 layers. Types 17 and 51 leave the count as
    // it was, whatever boards they hold.
    const struct {
        int type;
        bool flag;
        int count;
    } rows[] = {{35, false, 10 - 1 - 2 - 4},
                {68, true, 10 - 1 - 2 - 4},
                {44, false, 3},
                {46, false, 10 - 1 - 2 + 2},
                {46, true, 10 - 1 - 2},
                {17, false, 10},
                {51, false, 10}};
    for (const auto& r : rows) {
        SNewSenderCardInfo& z = src.Z(0, r.type);
        // Type 46 gets boards of its own, with 0x71, 0x7A and 0x83 in place of the common set, so
        // that the effect of the flag on the dual DVI board shows by itself.
        if (r.type == 46) {
            ZBoard(z, 0, 0x71, {1, 2});
            ZBoard(z, 1, 0x7A, {3, 4, 5});
            ZBoard(z, 2, 0x83, {6, 7});
        } else {
            ZBoard(z, 0, 0x70, {1, 2});
            ZBoard(z, 1, 0x7B, {3, 4, 5});
            ZBoard(z, 2, 0x8B, {0x22});
            ZBoard(z, 3, 0x60, {6, 0x10});
        }
        int count = 10;
        L::GetInputNumberBySendCardType(0, count, r.flag);
        EXPECT_EQ(count, r.count) << r.type << " " << r.flag;
    }
}
