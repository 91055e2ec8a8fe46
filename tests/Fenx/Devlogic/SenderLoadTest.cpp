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
