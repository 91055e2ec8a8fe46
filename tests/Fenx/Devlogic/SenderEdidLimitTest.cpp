// Custom EDID limits: the tables a sender model selects for its inputs and
// the size rules with their texts.
#include "DevlogicFixture.h"
#include "ProcessorZInfo.h"
#include "SenderEdidLimit.h"

using namespace devlogictest;

namespace {

class SenderEdidLimit : public CDevlogicFixture {
public:
    void TearDown() override {
        CSenderEdidLimit::SetInputQueries({});
        CSenderEdidLimit::SetSenderType(0);
        CDevlogicFixture::TearDown();
    }
};

TEST_F(SenderEdidLimit, TolvernHasNoHdmiAndTwelveDviSizes) {
    CSenderEdidLimit::SetSenderType(6);
    CSenderEdidLimitData hdmi, dvi;
    EXPECT_TRUE(CSenderEdidLimit::GetEdidInfo(0, 16, &hdmi));
    EXPECT_FALSE(hdmi.bValid);
    EXPECT_TRUE(hdmi.sizeList.isEmpty());
    ASSERT_TRUE(CSenderEdidLimit::GetEdidInfo(0, 3, &dvi));
    EXPECT_TRUE(dvi.bValid);
    EXPECT_EQ(dvi.maxWidth, 2560);
    EXPECT_EQ(dvi.maxHeight, 2560);
    EXPECT_EQ(dvi.maxPixelCount, 2304000);
    ASSERT_EQ(dvi.sizeList.size(), 12);
    EXPECT_EQ(dvi.sizeList.first(), QSize(800, 600));
    EXPECT_EQ(dvi.sizeList.last(), QSize(2048, 1024));
    EXPECT_EQ(dvi.depthList, QList<QString>({"8 Bit", "10 Bit", "12 Bit"}));
}

TEST_F(SenderEdidLimit, UnknownInputGetsTheDviTableAndFalse) {
    CSenderEdidLimit::SetSenderType(6);
    for (uint8_t code : {uint8_t(0), uint8_t(200)}) {
        CSenderEdidLimitData out;
        EXPECT_FALSE(CSenderEdidLimit::GetEdidInfo(0, code, &out));
        EXPECT_EQ(out.maxWidth, 2560);
        EXPECT_EQ(out.sizeList.size(), 12);
    }
    EXPECT_FALSE(CSenderEdidLimit::GetEdidInfo(0, 3, nullptr));
    EXPECT_EQ(CSenderEdidLimit::GetEdidMinWidth(), 256);
    EXPECT_EQ(CSenderEdidLimit::GetEdidMinHeight(), 256);
}

TEST_F(SenderEdidLimit, JessamorOffers1900By1200Last) {
    CSenderEdidLimit::SetToJessamor();
    CSenderEdidLimitData hdmi;
    ASSERT_TRUE(CSenderEdidLimit::GetEdidInfo(0, 17, &hdmi));
    ASSERT_FALSE(hdmi.sizeList.isEmpty());
    EXPECT_EQ(hdmi.sizeList.last(), QSize(1900, 1200));
}

TEST_F(SenderEdidLimit, SizeRulesAndTheirTexts) {
    struct Case {
        const char* what;
        uint32_t type;
        int width, height, limit;
        QString before;
        int bits;
        QString text;
    } const cases[] = {
        {"Verrandel: odd width above full HD", 17, 1921, 1080, 8294400, "", 0x20 | 0x100,
         QString::fromUtf8("宽必须是偶数！")},
        {"Verrandel: odd height, width a multiple of 8", 17, 1920, 1081, 8294400, "", 0x40,
         QString::fromUtf8("高必须是偶数！")},
        {"below the minimum", 0, 200, 100, 2304000, "", 0x2 | 0x8,
         QString::fromUtf8("宽不能小于256。")},
        {"a caller's text stays", 0, 200, 100, 2304000, "earlier", 0x2 | 0x8, "earlier"},
        {"over the pixel product", 0, 2000, 1200, 2304000, "", 0x80,
         QString::fromUtf8("宽高乘积不能大于2304000。")},
        {"allowed", 0, 1920, 1080, 2304000, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSenderEdidLimit::SetSenderType(c.type);
        QString text = c.before;
        EXPECT_EQ(CSenderEdidLimit::GetVideoEdidErrorInfo(c.width, c.height, c.limit, text),
                  c.bits);
        EXPECT_EQ(text, c.text);
    }
}

// Through the video-source logic the library starts with: an Oskarel PRO
// (46) whose HDMI input 0x11 sits on sub-board 96 gets the widened table,
// an input on another board the model's own.
TEST_F(SenderEdidLimit, SubBoard96OfAnOskarelProWidensThroughTheLogic) {
    CFakeDeviceSet& set = Set(enSenderZ, 1);
    SNewSenderCardInfo r = ZRecord(0, 46);
    r.subBoardCount = 2;
    r.subBoards[0].boardType = 0x40;
    r.subBoards[0].boardSignal = 1;
    r.subBoards[0].boardInputs[0] = 0x10;
    r.subBoards[1].boardType = 96;
    r.subBoards[1].boardSignal = 1;
    r.subBoards[1].boardInputs[0] = 0x11;
    CProcessorZInfo::FillBoardViews(r);  // as the engine's detection does
    set.prc.z.records.push_back(r);
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    CSenderEdidLimit::SetSenderIndex(0);
    CSenderEdidLimitData wide, own;
    ASSERT_TRUE(CSenderEdidLimit::GetEdidInfo(0, 0x11, &wide));
    EXPECT_EQ(wide.maxHeight, 2560);
    EXPECT_EQ(wide.maxPixelCount, 2304000);
    ASSERT_FALSE(wide.sizeList.isEmpty());
    EXPECT_EQ(wide.sizeList.last(), QSize(1920, 1200));
    ASSERT_TRUE(CSenderEdidLimit::GetEdidInfo(0, 0x10, &own));
    EXPECT_EQ(own.maxHeight, 4095);
    EXPECT_EQ(own.maxPixelCount, 8847360);
}

TEST_F(SenderEdidLimit, WidenedDpUsesThePixelClockRules) {
    CSenderEdidLimit::SetInputQueries(
        {nullptr, nullptr, [](int, int input) { return input == 48; }});
    CSenderEdidLimit::SetSenderType(16);
    CSenderEdidLimitData dp;
    ASSERT_TRUE(CSenderEdidLimit::GetEdidInfo(0, 48, &dp));
    EXPECT_TRUE(dp.bDisplayIdExt);
    EXPECT_EQ(dp.maxWidth, 32768);
    EXPECT_EQ(dp.maxHeight, 16384);
    EXPECT_EQ(dp.sizeList.last(), QSize(4096, 2160));
    ASSERT_TRUE(CSenderEdidLimit::GetEdidInfo(0, 48, &dp));
    EXPECT_EQ(dp.sizeList.count(QSize(4096, 2160)), 1) << "offered once";
    QString text;
    EXPECT_EQ(CSenderEdidLimit::GetVideoEdidErrorInfo(5000, 3000, 700, text), 0x200 | 0x400);
    EXPECT_EQ(text, QString::fromUtf8("非法时序, 像素时钟不能超过600MHz。"));
    // A new model clears the DisplayID timing.
    CSenderEdidLimit::SetSenderType(16);
    text.clear();
    EXPECT_EQ(CSenderEdidLimit::GetVideoEdidErrorInfo(5000, 3000, 700, text), 0x80);
}

// Each model's tables on an HDMI (16), DVI (3), DP (49) and VBO (132)
// input; limits and size counts from the model table.
TEST_F(SenderEdidLimit, ModelsSelectTheirTables) {
    struct Limits {
        bool valid;
        int w, h, pixels, sizes;
    };
    const Limits none{false, 4095, 4095, 2304000, 0};
    struct Case {
        uint32_t type;
        uint8_t input;
        Limits want;
    } cases[] = {
        {0, 16, {true, 4095, 2560, 2304000, 12}},
        {0, 3, {true, 4095, 2560, 2304000, 12}},
        {0, 49, none},
        {17, 16, {true, 4094, 4094, 8294400, 7}},
        {17, 3, {true, 4095, 4095, 2304000, 6}},
        {20, 16, {true, 4095, 2560, 2304000, 6}},
        {20, 49, none},
        {27, 49, {true, 4095, 4095, 8847360, 7}},
        {38, 16, {true, 4095, 4095, 2304000, 6}},
        {38, 3, none},
        {38, 49, none},
        {40, 3, {true, 4095, 2560, 2304000, 6}},
        {49, 16, {true, 4095, 2560, 2097152, 8}},
        {49, 3, {true, 4095, 2560, 2097152, 8}},
        {49, 49, none},
        {51, 3, {true, 4095, 4095, 2304000, 6}},
        {51, 49, {true, 4095, 4095, 2304000, 6}},
        {68, 16, {true, 4094, 4094, 8847360, 7}},
        {68, 3, {true, 4095, 4095, 2304000, 6}},
        {68, 49, {true, 4094, 4094, 8847360, 7}},
        {73, 132, {true, 4095, 4095, 8294400, 3}},
        {73, 16, {true, 4095, 4095, 8847360, 7}},
        {24, 49, {true, 4095, 4095, 2304000, 6}},
        {63, 16, {true, 4095, 4095, 2304000, 6}},
    };
    for (const Case& c : cases) {
        CSenderEdidLimit::SetSenderType(c.type);
        CSenderEdidLimitData out;
        EXPECT_TRUE(CSenderEdidLimit::GetEdidInfo(0, c.input, &out));
        const Limits got{out.bValid, out.maxWidth, out.maxHeight, out.maxPixelCount,
                         int(out.sizeList.size())};
        EXPECT_TRUE(got.valid == c.want.valid && got.w == c.want.w && got.h == c.want.h &&
                    got.pixels == c.want.pixels && got.sizes == c.want.sizes)
            << "type " << c.type << " input " << int(c.input) << ": " << got.valid << " " << got.w
            << "x" << got.h << " " << got.pixels << " " << got.sizes;
    }
    // Inputs 97 and 81 take the DVI table.
    CSenderEdidLimit::SetSenderType(49);
    for (uint8_t input : {uint8_t(97), uint8_t(81), uint8_t(144), uint8_t(147)}) {
        CSenderEdidLimitData out;
        EXPECT_TRUE(CSenderEdidLimit::GetEdidInfo(0, input, &out)) << int(input);
        EXPECT_EQ(out.maxPixelCount, 2097152) << int(input);
    }
}

// Each rule at its bound and the first value past it; the flags a model sets.
TEST_F(SenderEdidLimit, RulesAtTheirBounds) {
    struct Case {
        uint32_t type;
        int w, h, limit, bits;
    } cases[] = {
        {16, 256, 256, 2304000, 0},       {16, 255, 256, 2304000, 0x2},
        {16, 256, 255, 2304000, 0x8},     {16, 1500, 1536, 2304000, 0},
        {16, 1501, 1536, 2304000, 0x80},  {27, 2025, 1024, 8847360, 0},
        {27, 2025, 1025, 8847360, 0x100}, {27, 2024, 1025, 8847360, 0},
        {27, 2025, 1025, 8847360, 0x100}, {53, 2025, 1025, 8847360, 0x100},
        {26, 2025, 1025, 8847360, 0x100}, {51, 2025, 1025, 8847360, 0x100},
        {46, 2025, 1025, 8847360, 0x100}, {73, 2025, 1025, 8847360, 0x100},
        {17, 1921, 1081, 8847360, 0x160}, {35, 1921, 1081, 8847360, 0},
        {61, 2025, 1025, 8847360, 0},     {68, 2025, 1025, 8847360, 0},
    };
    for (const Case& c : cases) {
        CSenderEdidLimit::SetSenderType(c.type);
        QString text;
        EXPECT_EQ(CSenderEdidLimit::GetVideoEdidErrorInfo(c.w, c.h, c.limit, text), c.bits)
            << "type " << c.type << " " << c.w << "x" << c.h;
    }
    QString text;
    CSenderEdidLimit::SetSenderType(16);
    CSenderEdidLimit::GetVideoEdidErrorInfo(255, 300, 2304000, text);
    EXPECT_EQ(text, QString::fromUtf8("宽不能小于256。"));
    // The DisplayID timing: the clock bound 600 and the 4095 bound.
    CSenderEdidLimit::SetInputQueries({nullptr, nullptr, [](int, int) { return true; }});
    CSenderEdidLimitData dp;
    ASSERT_TRUE(CSenderEdidLimit::GetEdidInfo(0, 49, &dp));
    struct Clock {
        int w, h, limit, bits;
    } clocks[] = {{4095, 4095, 600, 0},
                  {4095, 4095, 601, 0x200},
                  {4096, 2160, 600, 0x400},
                  {3840, 4096, 600, 0x400},
                  {4095, 4095, 0, 0}};
    for (const Clock& c : clocks) {
        QString t;
        EXPECT_EQ(CSenderEdidLimit::GetVideoEdidErrorInfo(c.w, c.h, c.limit, t), c.bits)
            << c.w << "x" << c.h << " at " << c.limit;
    }
}

// A supported HDMI expansion offers 4096 x 2160 and the larger product.
TEST_F(SenderEdidLimit, HdmiExpansionWidensTheProduct) {
    CSenderEdidLimit::SetInputQueries(
        {nullptr, [](int, int input) { return input == 17; }, nullptr});
    CSenderEdidLimit::SetSenderType(16);
    CSenderEdidLimitData hdmi;
    ASSERT_TRUE(CSenderEdidLimit::GetEdidInfo(0, 16, &hdmi));
    EXPECT_EQ(hdmi.maxPixelCount, 2304000);
    ASSERT_TRUE(CSenderEdidLimit::GetEdidInfo(0, 17, &hdmi));
    EXPECT_EQ(hdmi.maxPixelCount, 8847360);
    // 4096 x 2160 does not fit the EDID block's 12-bit width: not offered.
    EXPECT_FALSE(hdmi.sizeList.contains(QSize(4096, 2160)));
    EXPECT_EQ(hdmi.maxWidth, 4095);
}

}  // namespace

// A Lorvenne (50) or Mystrel (59) offers 4096 in its tables, but the EDID
// block's detailed timing keeps 12 bits of the width: 4096 was stored as 0
// (edid-decode reads "0x2160"). The dialog's limits stop at 4095.
TEST_F(SenderEdidLimit, LorvenneAndMystrelStopAtWhatTheBlockHolds) {
    for (int type : {50, 59}) {
        SCOPED_TRACE(type);
        engine.sets.clear();
        CFakeDeviceSet& set = Set(enSenderZ, 1);
        set.prc.z.records.push_back(ZRecord(0, type));
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        CSenderEdidLimit::SetSenderIndex(0);
        for (uint8_t input : {uint8_t(16), uint8_t(48)}) {
            CSenderEdidLimitData limits;
            ASSERT_TRUE(CSenderEdidLimit::GetEdidInfo(0, input, &limits)) << int(input);
            EXPECT_EQ(limits.maxWidth, 4095) << int(input);
            EXPECT_EQ(limits.maxHeight, 4095) << int(input);
            EXPECT_FALSE(limits.sizeList.contains(QSize(4096, 2160))) << int(input);
            EXPECT_TRUE(limits.sizeList.contains(QSize(3840, 2160))) << int(input);
        }
    }
}

namespace {

struct Limits {
    bool valid;
    int w, h, pixels, sizes;
};

Limits LimitsOf(uint8_t input) {
    CSenderEdidLimitData out;
    CSenderEdidLimit::GetEdidInfo(0, input, &out);
    return {out.bValid, out.maxWidth, out.maxHeight, out.maxPixelCount, int(out.sizeList.size())};
}

bool Same(const Limits& a, const Limits& b) {
    return a.valid == b.valid && a.w == b.w && a.h == b.h && a.pixels == b.pixels &&
           a.sizes == b.sizes;
}

}  // namespace

// The wide senders (51, 66, 69) take their first HDMI (16) and first DP (48)
// input from the widened tables, the product up to 8847360 and the sizes up
// to 3840 x 2160: the table's 4096 does not fit the EDID block's 12-bit width
// (it was stored as 0), so the limits stop at 4095 as for the Lorvenne; their
// other inputs keep the model's own 6 sizes.
TEST_F(SenderEdidLimit, WideSendersWidenTheirFirstHdmiAndDp) {
    const Limits widened{true, 4095, 4095, 8847360, 7};
    const Limits own{true, 4095, 4095, 2304000, 6};
    for (uint32_t type : {51u, 66u, 69u}) {
        engine.sets.clear();
        CFakeDeviceSet& set = Set(enSenderZ, 1);
        set.prc.z.records.push_back(ZRecord(0, int(type)));
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        CSenderEdidLimit::SetSenderIndex(0);
        for (uint8_t input : {uint8_t(16), uint8_t(48)}) {
            const Limits got = LimitsOf(input);
            EXPECT_TRUE(Same(got, widened))
                << "type " << type << " input " << int(input) << ": " << got.w << "x" << got.h
                << " " << got.pixels << " " << got.sizes;
            CSenderEdidLimitData out;
            CSenderEdidLimit::GetEdidInfo(0, input, &out);
            EXPECT_EQ(out.sizeList.last(), QSize(3840, 2160)) << type << " " << int(input);
        }
        for (uint8_t input : {uint8_t(17), uint8_t(49), uint8_t(3)})
            EXPECT_TRUE(Same(LimitsOf(input), own)) << "type " << type << " input " << int(input);
    }
}

// A table the model does not name keeps what the model before left in it;
// "rest" makes the widened tables invalid again.
TEST_F(SenderEdidLimit, TablesTheModelDoesNotNameKeepTheirContents) {
    const Limits tolvern{true, 2560, 2560, 2304000, 12};
    // The Lorvenne's table as offered: its 4096 stops at what the EDID block holds.
    const Limits lorvenne{true, 4095, 4095, 8847360, 7};
    CSenderEdidLimit::SetSenderType(6);
    CSenderEdidLimit::SetSenderType(50);  // names no DVI table
    EXPECT_TRUE(Same(LimitsOf(3), tolvern));
    CSenderEdidLimit::SetSenderType(53);  // names no DVI and no DP table
    EXPECT_TRUE(Same(LimitsOf(3), tolvern));
    EXPECT_TRUE(Same(LimitsOf(49), lorvenne));
    CSenderEdidLimit::SetSenderType(61);  // names no DP table
    EXPECT_TRUE(Same(LimitsOf(49), lorvenne));

    // The widened HDMI table of a model 51 is made invalid by a model with rest.
    CSenderEdidLimit::SetSenderType(51);
    EXPECT_TRUE(CSenderEdidLimit::m_hdmiEx.bValid);
    CSenderEdidLimit::SetSenderType(16);
    EXPECT_FALSE(CSenderEdidLimit::m_hdmiEx.bValid);
    EXPECT_FALSE(CSenderEdidLimit::m_dpEx.bValid);
    // 53 keeps the widened tables a model 51 left.
    CSenderEdidLimit::SetSenderType(51);
    CSenderEdidLimit::SetSenderType(53);
    EXPECT_TRUE(CSenderEdidLimit::m_hdmiEx.bValid);
    EXPECT_EQ(CSenderEdidLimit::m_hdmiEx.maxPixelCount, 8847360);
}

// Each model's flags replace the ones before: 61 clears all three after a
// 17, the octuple-only models clear the even rule.
TEST_F(SenderEdidLimit, EachModelReplacesTheFlagsBeforeIt) {
    struct Case {
        uint32_t type;
        bool even, octuple;
    } const cases[] = {
        {61, false, false}, {26, false, true},  {27, false, true}, {28, false, true},
        {29, false, true},  {37, false, true},  {46, false, true}, {51, false, true},
        {53, false, true},  {62, false, true},  {73, false, true}, {36, true, true},
        {6, false, false},  {19, false, false}, {0, false, false},
    };
    for (const Case& c : cases) {
        CSenderEdidLimit::SetSenderType(17);
        CSenderEdidLimit::SetSenderType(c.type);
        EXPECT_EQ(CSenderEdidLimit::m_isEven, c.even) << c.type;
        EXPECT_EQ(CSenderEdidLimit::m_octupleOverHD, c.octuple) << c.type;
        EXPECT_FALSE(CSenderEdidLimit::m_DpDisplay) << c.type;
    }
}

// Each per-model function selects what its type code selects.
TEST_F(SenderEdidLimit, PerModelFunctionsSelectTheirTypeCodes) {
    struct Case {
        void (*select)();
        uint32_t type;
    } const cases[] = {
        {CSenderEdidLimit::SetToTolvern, 6},       {CSenderEdidLimit::SetToRostavel, 16},
        {CSenderEdidLimit::SetToTambrelis, 16},    {CSenderEdidLimit::SetToEskaron, 16},
        {CSenderEdidLimit::SetToVerrandel, 17},    {CSenderEdidLimit::SetToZembrol, 19},
        {CSenderEdidLimit::SetToAldrevo, 19},      {CSenderEdidLimit::SetToSablemar, 19},
        {CSenderEdidLimit::SetToCasselin, 19},     {CSenderEdidLimit::SetToDelphrin, 20},
        {CSenderEdidLimit::SetToJorrimac, 26},     {CSenderEdidLimit::SetToOskarel, 27},
        {CSenderEdidLimit::SetToPemberlin, 27},    {CSenderEdidLimit::SetToQuintrel, 27},
        {CSenderEdidLimit::SetToVerrandelPRO, 35}, {CSenderEdidLimit::SetToAbrevane, 38},
        {CSenderEdidLimit::SetToHestramor, 40},    {CSenderEdidLimit::SetToOskarelPRO, 46},
        {CSenderEdidLimit::SetToMordavel, 49},     {CSenderEdidLimit::SetToLorvenne, 50},
        {CSenderEdidLimit::SetToSelvadon, 51},     {CSenderEdidLimit::SetToKaldrinPRO, 53},
        {CSenderEdidLimit::SetToJessamor, 61},     {CSenderEdidLimit::SetToVerrandelPRO_G2, 68},
        {CSenderEdidLimit::SetToKaldrinPRO_V, 73}, {CSenderEdidLimit::SetToFrambelGestrin, 1},
        {CSenderEdidLimit::SetToOldSender, 1},
    };
    const uint8_t inputs[] = {16, 3, 49, 132};
    for (const Case& c : cases) {
        // From the same start, so that tables not named compare alike.
        CSenderEdidLimit::SetSenderType(73);
        CSenderEdidLimit::SetSenderType(51);
        CSenderEdidLimit::SetSenderType(c.type);
        Limits want[4];
        for (int k = 0; k < 4; ++k) want[k] = LimitsOf(inputs[k]);
        const bool even = CSenderEdidLimit::m_isEven, octuple = CSenderEdidLimit::m_octupleOverHD;
        CSenderEdidLimit::SetSenderType(73);
        CSenderEdidLimit::SetSenderType(51);
        c.select();
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(Same(LimitsOf(inputs[k]), want[k]))
                << "type " << c.type << " input " << int(inputs[k]);
        EXPECT_EQ(CSenderEdidLimit::m_isEven, even) << c.type;
        EXPECT_EQ(CSenderEdidLimit::m_octupleOverHD, octuple) << c.type;
    }
}

// A fresh table offers the frame rates 50 and 30, and 60 before them while
// the current sender runs in T mode; without the logic it offers none.
TEST_F(SenderEdidLimit, AFreshTableOffersTheFrameRatesOfTheCurrentSender) {
    AddProjectSenders(1, 4);
    GetProjectData()->SetCurrentSender(0);
    CFakeDeviceSet& set = Set(enSenderZ, 1);
    SNewSenderCardInfo r = ZRecord(0, 27);
    r.selfFrameRate = 3;
    set.prc.z.records.push_back(r);
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    EXPECT_EQ(CSenderEdidLimitData().rateList, QList<QString>({"50", "30"}));
    set.prc.z.records[0].selfFrameRate = 1;
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    EXPECT_EQ(CSenderEdidLimitData().rateList, QList<QString>({"60", "50", "30"}));
    const CSenderEdidLimitData fresh;
    EXPECT_EQ(fresh.samplingList,
              QList<QString>({"RGB", "YCBCR 4:4:4", "YCBCR 4:2:2", "YCBCR 4:4:0"}));
    EXPECT_FALSE(fresh.bValid);
    EXPECT_FALSE(fresh.bDisplayIdExt);
    EXPECT_TRUE(fresh.sizeList.isEmpty());
    // A table function leaves the text lists as they were.
    CSenderEdidLimitData table;
    table.rateList = {"24"};
    table.SetToLorvenne();
    EXPECT_EQ(table.rateList, QList<QString>({"24"}));
    EXPECT_EQ(table.depthList, QList<QString>({"8 Bit", "10 Bit", "12 Bit"}));
}
