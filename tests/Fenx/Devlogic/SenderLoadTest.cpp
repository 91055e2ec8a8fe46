// Load limits of the sending devices by model, T mode, colour depth and 3D.
#include "DevlogicFixture.h"
#include "SenderLoadCalculation.h"
#include "SenderLogic.h"

using namespace devlogictest;

namespace {

using SenderLoad = CDevlogicFixture;

SSenderLoadParameter Load(int type, bool threeD, bool tMode, uint8_t depth) {
    SSenderLoadParameter p;
    g_pSenderLogic->GetSenderLoadParameter(type, threeD, tMode, depth, p);
    return p;
}

}  // namespace

TEST_F(SenderLoad, SendingCardLimitsByModel) {
    Set(enSenderZ, 0);
    struct SCase {
        int type;
        bool threeD, tMode;
        uint8_t depth;
        int width, height, area;
    } cases[] = {
        {17, false, false, 0, 8192, 8192, 8847360}, {17, false, true, 0, 8192, 8192, 9800000},
        {17, true, true, 0, 4096, 8192, 4900000},   {68, false, false, 2, 8192, 8192, 7864320},
        {68, false, false, 1, 8192, 8192, 8847360}, {46, false, false, 0, 8192, 8192, 10880000},
        {46, false, true, 0, 8192, 8192, 10485760}, {16, false, true, 0, 4096, 4096, 3000000},
        {6, false, false, 0, 2560, 2560, 1310720},  {39, false, false, 0, 8192, 4096, 5242880},
    };
    for (const SCase& c : cases) {
        const SSenderLoadParameter p = Load(c.type, c.threeD, c.tMode, c.depth);
        EXPECT_EQ(p.loadWidth, c.width) << c.type;
        EXPECT_EQ(p.loadHeight, c.height) << c.type;
        EXPECT_EQ(p.loadArea, c.area) << c.type;
    }
}

TEST_F(SenderLoad, ProcessorLimitsAndTheRulesOfTheFirstSender) {
    CFakeDeviceSet& set = Set(enProcessorV, 1);
    SProcessorVInfo v = VRecord(0, 0x20005);
    v.portCount = 16;
    set.prc.v.records = {v};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    SSenderLoadParameter p = Load(0x20004, false, false, 0);
    EXPECT_EQ(p.loadWidth, 32767);
    EXPECT_EQ(p.loadArea, 16 * 655360) << "the online sender's own port count";
    p = Load(0x20004, true, false, 0);
    EXPECT_EQ(p.loadWidth, 16383) << "odd widths halve downwards";

    AddProjectSenders(1, 16);
    p = Load(27, false, false, 0);  // a sending-card code on a processor set
    EXPECT_EQ(p.loadWidth, 32768);
    EXPECT_EQ(p.loadHeight, 16384);
    EXPECT_EQ(p.loadArea, 10485760);

    set.prc.v.records[0].support.videoOutput = 1;
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    EXPECT_EQ(Load(27, false, false, 0).loadArea, 70000000);
    EXPECT_EQ(Load(0x20003, false, false, 0).loadArea, 70000000);

    SSenderLoadParameter byIndex;
    g_pSenderLogic->GetSenderLoadParameter(0, byIndex);
    EXPECT_EQ(byIndex.loadWidth, 16384) << "the sender's own model 0x20005";
    EXPECT_EQ(byIndex.loadArea, 26214400);
}

namespace {

// One row of a model table: the codes, the limits with T mode off and on,
// and, where the colour depth chooses, those for depth code 2.
struct SLimitRow {
    std::vector<int> codes;
    int width, height, area;
    int tWidth, tHeight, tArea;
};

// Each code of the row under T mode off and on and colour depths 0 and 2, 3D
// off and on (width and area halved, the remainder dropped).
void CheckRows(const std::vector<SLimitRow>& rows) {
    for (const SLimitRow& r : rows)
        for (int code : r.codes)
            for (bool tMode : {false, true})
                for (bool threeD : {false, true}) {
                    const int w = tMode ? r.tWidth : r.width;
                    const int h = tMode ? r.tHeight : r.height;
                    const int a = tMode ? r.tArea : r.area;
                    const SSenderLoadParameter p = Load(code, threeD, tMode, 0);
                    const std::string at =
                        std::to_string(code) + (tMode ? " T" : "") + (threeD ? " 3D" : "");
                    EXPECT_EQ(p.loadWidth, threeD ? w / 2 : w) << at;
                    EXPECT_EQ(p.loadHeight, h) << at;
                    EXPECT_EQ(p.loadArea, threeD ? a / 2 : a) << at;
                }
}

}  // namespace

// Every row of the sending-card table; codes no row lists take the default
// limits, whose area is the first project sender's 6 ports times 655,360.
TEST_F(SenderLoad, EverySendingCardRow) {
    Set(enSenderZ, 0);
    AddProjectSenders(1, 6);
    auto same = [](std::vector<int> codes, int w, int h, int a) {
        return SLimitRow{std::move(codes), w, h, a, w, h, a};
    };
    CheckRows({
        same({6}, 2560, 2560, 1310720),
        same({7, 8, 10, 11, 12, 14, 18, 21, 22, 54}, 4096, 2560, 2304000),
        {{16, 23, 31, 63}, 4096, 4096, 2600000, 4096, 4096, 3000000},
        {{17, 25, 36}, 8192, 8192, 8847360, 8192, 8192, 9800000},
        same({19, 20, 24, 30, 34, 42, 43}, 4096, 2560, 2621440),
        same({26}, 8192, 4096, 5000000),
        same({27, 28, 29, 37, 66}, 8192, 8192, 10485760),
        same({35, 44}, 8192, 8192, 8847360),
        same({38}, 4096, 4096, 5000000),
        same({39, 40, 41}, 8192, 4096, 5242880),
        {{46}, 8192, 8192, 10880000, 8192, 8192, 10485760},
        same({49}, 8192, 4096, 7864320),
        same({53, 73}, 8192, 8192, 13107200),
        same({62}, 8192, 8192, 15728640),
        same({68}, 8192, 8192, 8847360),
        same({0,  1,  5,  9,  13, 15, 32, 33, 45, 47, 48,  50,     51,
              52, 55, 60, 61, 64, 65, 67, 69, 72, 74, 150, 0x20002},
             32768, 16384, 6 * 655360),
    });
    // Only model 68 asks the colour depth.
    for (const auto& c :
         {std::make_pair(68, 7864320), std::make_pair(17, 8847360), std::make_pair(35, 8847360)})
        EXPECT_EQ(Load(c.first, false, false, 2).loadArea, c.second) << c.first;
}

// Every row of the video-processor table. The port rule counts the first
// processor's own 3 ports (online, no video outputs); the default rule the
// project sender's 5.
TEST_F(SenderLoad, EveryProcessorRow) {
    CFakeDeviceSet& set = Set(enProcessorV, 1);
    SProcessorVInfo v = VRecord(0, 0x20005);
    v.portCount = 3;
    set.prc.v.records = {v};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    AddProjectSenders(1, 6);
    auto same = [](std::vector<int> codes, int w, int h, int a) {
        return SLimitRow{std::move(codes), w, h, a, w, h, a};
    };
    CheckRows({
        same({0x20002}, 16384, 16384, 52428800),
        same({0x20003}, 16384, 16384, 3 * 655360),
        same({0x20004}, 32767, 16384, 3 * 655360),
        same({0x20005}, 16384, 8192, 26214400),
        same({0x20009}, 16384, 8192, 13107200),
        same({0x2000A, 0x20017}, 16384, 8192, 6553600),
        same({0x2000B}, 8192, 8192, 13107200),
        same({0x20013}, 16384, 8192, 8850000),
        same({0x2001C}, 16384, 16384, 13107200),
        same({0x2001D}, 8192, 8192, 7864320),
        same({0x2001E}, 8192, 8192, 5242880),
        same({0x2001F}, 16384, 8192, 17039360),
        same({0x20006, 0x20007, 0x20008, 0x2000C, 0x20012, 0x20014, 0x2001B, 0x20020, 6, 68}, 32768,
             16384, 6 * 655360),
    });
}
