// The built-in demo device set: the six demo models as the sender logic
// answers them, their demo cards, switching models, setters writing into
// the demo records and the demo project update. Nothing reaches the engine.
#include "DemoReceiverData.h"
#include "DemoSenderData.h"
#include "DevlogicFixture.h"
#include "FeedstageLogic.h"
#include "ISenderLogic.h"
#include "Monitor/MonitorDetectData.h"
#include "Port.h"
#include "ProjectToProcessor.h"
#include "ResultCode.h"
#include "SenderLoadCalculation.h"
#include "SenderLogic.h"
#include "Tile.h"
#include "TileSet.h"

#include <cstring>
#include <set>

#include "ColorBrightLogic.h"
#include "HwReceiverParamDefine.h"

using namespace devlogictest;

namespace {

class DemoData : public CDevlogicFixture {
protected:
    ISenderLogic& Logic() { return *g_pSenderLogic; }
    void Use(int type, int projectSenders = 1) {
        GetProjectData()->SetDemoModeEnable(true);
        GetProjectData()->SetDemoSenderType(type);
        if (GetProjectData()->GetSenderCount() == 0) AddProjectSenders(projectSenders, 4);
        Logic().InitDemoData();
    }
};

}  // namespace

TEST_F(DemoData, SixModelsAnswerTheirPortsCanvasTemperatureAndVersion) {
    const struct {
        int type;
        bool processor;
        int ports;
        QSize canvas;
        float temperature;
        const char* edition;
        QRect lastPort;
    } models[] = {
        {21, false, 6, {1920, 1080}, 32.6f, "1.0", {1600, 0, 320, 1080}},
        {46, false, 16, {3840, 2160}, 36.5f, "1.0", {2880, 1620, 960, 540}},
        {16, false, 4, {1920, 1080}, 0.0f, "1.0", {960, 540, 960, 540}},
        {17, false, 16, {3840, 2160}, 35.5f, "1.0", {2880, 1620, 960, 540}},
        {35, false, 20, {3840, 2160}, 32.5f, "1.0", {3456, 1080, 384, 1080}},
        {0x20002, true, 16, {8192, 4320}, 0.0f, "1.02", {6144, 3240, 2048, 1080}},
    };
    for (const auto& m : models) {
        SCOPED_TRACE(m.type);
        Use(m.type);
        EXPECT_EQ(Logic().IsProcessorV(), m.processor);
        EXPECT_EQ(Logic().IsSenderZ(), !m.processor);
        EXPECT_FALSE(Logic().IsSenderS());
        EXPECT_EQ(Logic().GetSenderTypeValue(0), uint32_t(m.type));
        EXPECT_EQ(Logic().GetPortCount(0), m.ports);
        EXPECT_EQ(Logic().GetCanvasSize(0), m.canvas);
        EXPECT_FLOAT_EQ(Logic().GetSenderTemperature(0), m.temperature);
        EXPECT_EQ(Logic().GetSenderEdition(0), m.edition);
        EXPECT_EQ(Logic().GetPortArea(0, m.ports - 1), m.lastPort);
        EXPECT_TRUE(Logic().IsPortConnectRcv(0, m.ports - 1));
        EXPECT_TRUE(Logic().IsSenderOnline(3)) << "every index is the one demo device";
        EXPECT_EQ(Logic().GetSenderCount(), 1);
    }
    EXPECT_EQ(engine.locks, 0) << "the engine is never asked";
}

// Every demo project sender is a target: the demo device is online by index
// (restoring factory settings in demo mode used to find no sender).
TEST_F(DemoData, DemoSendersAreOperationTargets) {
    Use(21, 2);
    unsigned int ids[255] = {};
    int found = -1;
    Logic().GetOperatorTarget(nullptr, -1, ids, found);
    EXPECT_EQ(found, 2);
    const int one = 1;
    Logic().GetOperatorTarget(&one, 1, ids, found);
    EXPECT_EQ(found, 1);
}

TEST_F(DemoData, ModelDetails) {
    Use(0x20002);
    EXPECT_FALSE(Logic().IsSupportHDR(0));
    EXPECT_TRUE(Logic().IsSupportExactColor(0));
    EXPECT_EQ(Logic().GetSenderBrightness(0), 100);
    SHwColorTemp ct;
    ASSERT_TRUE(Logic().GetSenderColorTemp(0, ct));
    EXPECT_EQ(ct.colorTemp, 6500);
    EXPECT_EQ(ct.gainR, 255);
    EXPECT_EQ(Logic().GetSenderTypeName(0, true), "Yarrowin 1.02");

    Use(35);
    EXPECT_EQ(g_pDemoSenderData->GetNewSenderInfo()->outputPortCount, 40) << "stored as 40";
    EXPECT_EQ(Logic().GetFiberCount(0), 2);
    EXPECT_EQ(Logic().GetTestModeSignalRate(0), 60);
    EXPECT_TRUE(Logic().IsSupportSaveProject(0));
    SHwLXY white;
    ASSERT_TRUE(Logic().GetCaliPreRGBWLxy(0, 3, &white));
    EXPECT_FLOAT_EQ(white.lumi, 883.0f);
    EXPECT_EQ(Logic().GetHDRSrceenBright(0), 1000);
    SHwIPInfo ip;
    Logic().GetSenderIPInfo(0, ip);
    EXPECT_EQ(ip.ipAddr, 0xC001A8C0u) << "192.168.1.192, first number lowest";

    Use(21);
    EXPECT_FALSE(Logic().IsSupportSaveProject(0));
    EXPECT_EQ(Logic().GetSubBoardCount(0), 0);
    SHwPortGroupInfo groups;
    ASSERT_TRUE(g_pDemoSenderData->GetPortGroupInfo(0, groups));
    EXPECT_EQ(groups.groupCount, 0);

    Use(46);
    groups = SHwPortGroupInfo();
    groups.groupCount = 12;
    ASSERT_TRUE(g_pDemoSenderData->GetPortGroupInfo(0, groups));
    EXPECT_EQ(groups.groupCount, 8);
    EXPECT_EQ(groups.groups[2].groupName, "Group 3");
}

TEST_F(DemoData, AnUnknownModelLoadsNothing) {
    Use(99);
    EXPECT_EQ(Logic().GetPortCount(0), 0);
    EXPECT_EQ(Logic().GetSenderTypeValue(0), 0u);
    EXPECT_EQ(g_pDemoReceiverData->GetRcvCount(-1, -1), 0);
}

TEST_F(DemoData, SwitchingModelsKeepsTheIdleRecord) {
    Use(0x20002);
    ASSERT_NE(g_pDemoSenderData->GetVerSenderInfo(), nullptr);
    Use(16);
    EXPECT_TRUE(Logic().IsSenderZ());
    EXPECT_EQ(Logic().GetPortCount(0), 4);
    ASSERT_NE(g_pDemoSenderData->GetVerSenderInfo(), nullptr) << "left allocated, idle";
    g_pDemoSenderData->GetVerSenderInfo()->portCount = 3;
    Use(0x20002);
    EXPECT_EQ(Logic().GetPortCount(0), 16) << "replaced by a fresh load";
}

TEST_F(DemoData, DemoCardsPerModel) {
    Use(16);
    CDemoReceiverData& rcv = *g_pDemoReceiverData;
    EXPECT_EQ(rcv.GetRcvCount(0, -1), 32) << "8 cards on each of 4 ports";
    EXPECT_EQ(rcv.GetRcvControlArea(0, 1, 5), QRect(480, 270, 240, 270)) << "second row backwards";
    const SRcvCardInfo* card = rcv.GetReceiverInfo(0, 2, 5);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardType, 45u);
    EXPECT_FLOAT_EQ(card->temperature, 47.8f);
    EXPECT_FLOAT_EQ(card->humidity, 90.0f);
    EXPECT_FALSE(rcv.IsRcvExist(0, -1, 0));
    EXPECT_EQ(rcv.GetReceiverInfo(0, -1, 0), nullptr);

    rcv.AddReceiverInfo(0, 0, QRect(QPoint(10, 20), QPoint(19, 39)));
    card = rcv.GetReceiverInfo(0, 0, 8);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->areaWidth, 10);
    EXPECT_EQ(card->areaHeight, 20);
    EXPECT_FLOAT_EQ(card->temperature, 50.8f);
    uint8_t seam[4] = {};
    EXPECT_EQ(rcv.ReadSeamCorrectFromRcv(0, 0, 8, QRect(0, 0, 2, 2), seam), RC_GENERAL_FAILURE)
        << "no soft-edge buffer yet";
    ASSERT_EQ(rcv.ReadSeamCorrectFromRcv(0, 0, 1, QRect(0, 0, 2, 2), seam), RC_OK);
    EXPECT_EQ(seam[3], 128);
    const uint8_t in[2] = {7, 9};
    ASSERT_EQ(rcv.SetSeamCorrectToRcv(0, 0, 1, QRect(238, 269, 2, 1), in), RC_OK);
    EXPECT_EQ(rcv.GetAdvBlendlineData(0, 0, 1)[240 * 270 - 1], 9);
    EXPECT_EQ(rcv.SetSeamCorrectToRcv(0, 0, 1, QRect(239, 269, 2, 1), in), RC_BAD_ARGUMENT)
        << "nothing beyond the buffer";

    rcv.DeleteReceiverInfo(0, 0);
    EXPECT_EQ(rcv.GetRcvCount(0, 0), 0);
    EXPECT_EQ(rcv.GetRcvCount(0, -1), 24);

    Use(0x20002);
    EXPECT_EQ(rcv.GetRcvCount(0, -1), 128);
    card = rcv.GetReceiverInfo(0, 0, 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardType, 84u);
    EXPECT_EQ(card->verMinor, 5u);
    EXPECT_EQ(rcv.GetRcvControlArea(0, 3, 7), QRect(0, 540, 512, 540));

    Use(21);
    EXPECT_EQ(rcv.GetRcvControlArea(0, 5, 4), QRect(0, 864, 320, 216));
}

TEST_F(DemoData, SettersWriteIntoTheDemoRecord) {
    Use(17);
    EXPECT_EQ(Logic().SetBrightness(nullptr, -1, 40, true), RC_OK);
    EXPECT_EQ(Logic().GetSenderBrightness(0), 40);
    EXPECT_EQ(Logic().SetScreenFreeze(nullptr, -1, true), RC_OK);
    EXPECT_TRUE(Logic().IsFreeze(0));
    EXPECT_EQ(Logic().SetTestMode(nullptr, -1, 4, true), RC_OK);
    EXPECT_EQ(Logic().GetTestmode(0), 4) << "white";
    EXPECT_EQ(Logic().SetOnePortArea(0, 1, QRect(1, 2, 3, 4)), RC_OK);
    EXPECT_EQ(Logic().GetPortArea(0, 1), QRect(1, 2, 3, 4));
    SHwFrequencyFlag flag;
    flag.value = 2;
    EXPECT_EQ(Logic().SetFrequencyFlag(nullptr, -1, &flag, true), RC_OK);
    SHwFrequencyFrameMulti f;
    ASSERT_TRUE(Logic().GetFrequencyFrameInfo(0, &f));
    EXPECT_EQ(f.frequencyFlag, 2);
    EXPECT_EQ(engine.locks, 0);
    // A new load brings the fixed values back.
    Logic().UpDateDataProjectToSender();
    EXPECT_EQ(Logic().GetSenderBrightness(0), 100);
}

// The exact-colour setters write the demo record's colour block, and the
// demo answers from it.
TEST_F(DemoData, ExactColourSettersReadBackAsSet) {
    Use(46);
    float custom[8] = {};
    ASSERT_TRUE(Logic().GetHDRColorSpaceCustomData(0, custom));
    EXPECT_FLOAT_EQ(custom[6], 0.3127f) << "the model's";
    EXPECT_FLOAT_EQ(custom[7], 0.329f);
    ASSERT_EQ(Logic().SetHDRColorSpaceBrightValue(0, 500, true), RC_OK);
    EXPECT_EQ(Logic().GetHDRSrceenBright(0), 500);
    ASSERT_EQ(Logic().SetHDRColorSpaceTransMode(0, 3, true), RC_OK);
    EXPECT_EQ(Logic().GetHDRColorTranslate(0), 3);
    SHwHDRClrSpace space;
    for (int k = 0; k < 8; ++k) space.values[k] = 0.125f * float(k);
    ASSERT_EQ(Logic().SetHDRCustomClrSpaceTrans(0, &space, true), RC_OK);
    ASSERT_TRUE(Logic().GetHDRColorSpaceCustomData(0, custom));
    EXPECT_FLOAT_EQ(custom[1], 0.125f);
    EXPECT_FLOAT_EQ(custom[7], 0.875f);
    SHwSrcBrightAndClr colours;
    colours.bKnown = 1;
    ASSERT_EQ(Logic().SetScreenBrightAndColor(0, &colours, true), RC_OK);
    EXPECT_EQ(Logic().GetRGBWKnownFlagAfterCali(0), 1);
}

// The input choice is kept in the demo record, so the next project update
// takes it again; the chosen input becomes the first entry.
TEST_F(DemoData, TheVideoInputChoiceIsKept) {
    Use(21);  // inputs 0x10 (HDMI), 0x01 (DVI)
    CSender& s = *GetProjectData()->GetSender(0);
    const SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    const struct { int video, first; } cases[] = {{2, 0x01}, {2, 0x01}, {0, 0x01}, {1, 0x10}};
    for (const auto& c : cases) {
        ASSERT_EQ(Logic().SetVideoOutput(nullptr, -1, c.video, false), RC_OK);
        Logic().UpDateDataSenderToProject();
        EXPECT_EQ(s.GetVideoSetInfo(), c.video);
        EXPECT_EQ(r.inputs[0].inputKind, c.first) << c.video;
    }
}

// Every port of the demo record takes its area, the last one too.
TEST_F(DemoData, AllPortAreasCoverTheDemoRecordsPorts) {
    Use(46);  // 16 ports
    SHwPortAreaInfo areas[16] = {};
    for (int p = 0; p < 16; ++p) areas[p] = {uint8_t(p), uint16_t(10 * p), 5, 100, 50};
    ASSERT_EQ(Logic().SetAllPortArea(0, areas), RC_OK);
    EXPECT_EQ(Logic().GetPortArea(0, 15), QRect(150, 5, 100, 50));
    EXPECT_EQ(Logic().GetPortArea(0, 4), QRect(40, 5, 100, 50));

    // A fixed-backup model of 20 answered ports: ports 20 to 39 back them up.
    Use(35);
    SHwPortAreaInfo twenty[20] = {};
    for (int p = 0; p < 20; ++p) twenty[p] = {uint8_t(p), uint16_t(10 * p), 5, 100, 50};
    ASSERT_EQ(Logic().SetAllPortArea(0, twenty), RC_OK);
    EXPECT_EQ(g_pDemoSenderData->GetNewSenderInfo()->portAreas[19].x, 190);
    EXPECT_EQ(g_pDemoSenderData->GetNewSenderInfo()->portAreas[25].x, 50) << "port 5's backup";
    EXPECT_EQ(g_pDemoSenderData->GetNewSenderInfo()->portAreas[39].x, 190);
}

// The dynamic-brightness setters write the demo record, and the demo answers
// from it; the demo video processor has no such record to answer from.
TEST_F(DemoData, DynamicBrightnessReadsBackAsSet) {
    Use(46);
    SSenderPeakBrightness peak;
    peak.bDynamicBrightness = true;
    peak.sharpen = 40;
    for (int k = 0; k < 4; ++k) peak.coef[k] = float(k + 1);
    ASSERT_EQ(Logic().SetDynamicBrightnessSharpen(nullptr, -1, peak, true), RC_OK);
    ASSERT_EQ(Logic().SetDynamicBrightnessAdjCoef(nullptr, -1, peak, true), RC_OK);
    ASSERT_EQ(Logic().SetDynamicBrightnessEnabled(nullptr, -1, true, true), RC_OK);
    SHWPeakBrightnessCoefTable back;
    ASSERT_TRUE(Logic().GetPeakBrightnessCoef(0, back));
    EXPECT_EQ(back.bSharpen, 1);
    EXPECT_EQ(back.bEnable, 1);
    EXPECT_EQ(back.strength, 40);
    EXPECT_FLOAT_EQ(back.adjCoef[3], 4.0f);

    Use(0x20002);
    EXPECT_FALSE(Logic().GetPeakBrightnessCoef(0, back));
}

TEST_F(DemoData, ThreeDTestRateAndArtNetReadBackAsSet) {
    Use(46);
    SHwSender3D d3;
    d3.bEnable3D = true;
    d3.bRightFirst = true;
    d3.delayTime = 123456;
    d3.xOffset = 7;
    d3.rightEyeInputNumber[1].sourceType = 17;
    d3.rightEyeInputNumber[5].sourceType = 33;
    ASSERT_EQ(Logic().SetSender3DInfo(0, d3, true), RC_OK);
    SHwSender3D back;
    ASSERT_TRUE(Logic().GetSender3DInfo(0, back));
    EXPECT_TRUE(back.bRightFirst);
    EXPECT_EQ(back.delayTime, 123456u);
    EXPECT_EQ(back.xOffset, 7);
    EXPECT_EQ(back.rightEyeInputNumber[5].sourceType, 33);

    ASSERT_EQ(Logic().SetTestModeFrame(0, true, false), RC_OK);
    EXPECT_EQ(Logic().GetTestModeSignalRate(0), 50);
    EXPECT_TRUE(Logic().IsTModeEnable(0));
    ASSERT_EQ(Logic().SetTestModeFrame(0, false, false), RC_OK);
    EXPECT_EQ(Logic().GetTestModeSignalRate(0), 60);

    SHwSenderDMX dmx{};
    dmx.z.portAddress = 0x0123;
    dmx.z.bColor = 1;
    dmx.z.color[1].channel = 9;
    ASSERT_EQ(Logic().SetArtnetDMXParam(0, dmx), RC_OK);
    SHwSenderDMX got{};
    ASSERT_TRUE(Logic().GetSenderDMXInfo(0, got));
    EXPECT_EQ(got.z.portAddress, 0x0123);
    EXPECT_EQ(got.z.bColor, 1);
    EXPECT_EQ(got.z.color[1].channel, 9);
    EXPECT_EQ(engine.locks, 0);

    g_pDemoSenderData->GetNewSenderInfo()->data3D[2] = 18;
    Logic().UpDateDataSenderToProject();
    Sender3D project;
    GetProjectData()->GetSender(0)->Get3D(project);
    EXPECT_FALSE(project.bRightFirst) << "the project keeps left first";
    EXPECT_EQ(project.delayTime, 123456);
    EXPECT_EQ(project.right[1].sourceType, 17) << "the right-eye marks";
    EXPECT_EQ(project.left[2].sourceType, 18) << "the record's layer-signal bytes";
}

// The switch and the picture's placement mode are kept apart: a mode of 255
// with 3D on reads back as both, and switching off keeps the mode.
TEST_F(DemoData, TheThreeDSwitchAndModeReadBackSeparately) {
    Use(46);
    SHwSender3D d3;
    d3.bEnable3D = true;
    d3.mode = 255;
    d3.yOffset = 9;
    ASSERT_EQ(Logic().SetSender3DInfo(0, d3, false), RC_OK);
    SHwSender3D back;
    ASSERT_TRUE(Logic().GetSender3DInfo(0, back));
    EXPECT_TRUE(back.bEnable3D);
    EXPECT_EQ(back.mode, 255);
    EXPECT_EQ(back.yOffset, 9);
    // A mode of 0 (right half) with 3D on is still on.
    d3.mode = 0;
    ASSERT_EQ(Logic().SetSender3DInfo(0, d3, false), RC_OK);
    ASSERT_TRUE(Logic().GetSender3DInfo(0, back));
    EXPECT_TRUE(back.bEnable3D);
    EXPECT_EQ(back.mode, 0);
    d3.mode = 1;
    ASSERT_EQ(Logic().SetSender3DInfo(0, d3, false), RC_OK);
    d3.bEnable3D = false;
    ASSERT_EQ(Logic().SetSender3DInfo(0, d3, false), RC_OK);
    ASSERT_TRUE(Logic().GetSender3DInfo(0, back));
    EXPECT_FALSE(back.bEnable3D);
    EXPECT_EQ(back.mode, 1);
    // The switch alone: on and off again, the mode stays.
    ASSERT_EQ(Logic().SetSender3DEnable(0, true), RC_OK);
    ASSERT_TRUE(Logic().GetSender3DInfo(0, back));
    EXPECT_TRUE(back.bEnable3D);
    EXPECT_EQ(back.mode, 1);
    ASSERT_EQ(Logic().SetSender3DEnable(0, false), RC_OK);
    ASSERT_TRUE(Logic().GetSender3DInfo(0, back));
    EXPECT_FALSE(back.bEnable3D);
    EXPECT_EQ(back.mode, 1);
    EXPECT_EQ(engine.locks, 0);
}

TEST_F(DemoData, LoadLimitsFollowTheDemoModel) {
    Use(0x20002);
    SSenderLoadParameter load;
    Logic().GetSenderLoadParameter(0, load);
    EXPECT_EQ(load.loadWidth, 16384);
    EXPECT_EQ(load.loadHeight, 16384);
    EXPECT_EQ(load.loadArea, 52428800);
}

TEST_F(DemoData, ProjectUpdateWritesTheDemoDevice) {
    Use(46, 3);
    // The demo device holds no name: the project's names stay (once a
    // detection emptied them, and the tree showed "Processor").
    GetProjectData()->GetSender(0)->SetSenderName("Oskarel PRO");
    Logic().UpDateDataSenderToProject();
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetSenderName(), QString("Oskarel PRO"));
    EXPECT_EQ(GetProjectData()->GetSender(1)->GetSenderName(), QString());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CSender& s = *GetProjectData()->GetSender(i);
        EXPECT_EQ(s.GetProcessorType(), 46);
        EXPECT_EQ(s.GetPortCount(), 16);
        EXPECT_EQ(s.GetBrightness(), 100);
        // Hue 0, saturation 1.0, compensation 0, contrast 1.0.
        EXPECT_EQ(s.GetHueValue(), 3000);
        EXPECT_EQ(s.GetSatuValue(), 100);
        EXPECT_EQ(s.GetBrightCompValue(), 30);
        EXPECT_EQ(s.GetContrastValue(), 100);
        // The DMX block: channels 1 to 4 up to 255, test mode on 6,
        // colour temperature on 5 from 20 to 100 hundred kelvin.
        SenderDMX dmx;
        s.GetDMX(dmx);
        EXPECT_EQ(dmx.brightness.channel, 1);
        EXPECT_EQ(dmx.brightnessMax, 255);
        EXPECT_EQ(dmx.rgb.channel, 2);
        EXPECT_EQ(dmx.bMax, 255);
        EXPECT_EQ(dmx.testMode.channel, 6);
        EXPECT_EQ(dmx.colorTemp.channel, 5);
        EXPECT_EQ(dmx.colorTempMin, 2000);
        EXPECT_EQ(dmx.colorTempMax, 10000);
        EXPECT_EQ(dmx.gChannel, 3) << "the green and blue channels too";
        EXPECT_EQ(dmx.bChannel, 4);
        SExactColorParam exact;
        s.GetExactColorInfo(exact);
        EXPECT_FLOAT_EQ(exact.primaries[0].spaceX, 0.64f);
        EXPECT_FLOAT_EQ(exact.preScreen[1].luminance, 584.0f);
        ASSERT_NE(s.GetPort(15), nullptr);
        EXPECT_EQ(s.GetPort(15)->m_portArea, QRect(2880, 1620, 960, 540));
    }
}

TEST_F(DemoData, ProcessorProjectUpdate) {
    Use(0x20002, 1);
    CSender& s = *GetProjectData()->GetSender(0);
    Logic().UpDateDataSenderToProject();
    EXPECT_EQ(s.GetDeviceClass(), 4);
    EXPECT_EQ(s.GetProcessorType(), 0x20002);
    EXPECT_EQ(s.GetPortCount(), 16);
    // Hue and compensation as the processor keeps them, unshifted.
    EXPECT_EQ(s.GetHueValue(), 0);
    EXPECT_EQ(s.GetBrightCompValue(), 0);
    EXPECT_EQ(s.GetColorTempValue(), 6500);
    EXPECT_FALSE(s.IsAdjByColorTemp());
    ASSERT_NE(s.GetPort(5), nullptr);
    EXPECT_EQ(s.GetPort(5)->m_portArea, QRect(2048, 1080, 2048, 1080));
    // The processor's port groups: brightness 10000 in every slot, switched off.
    EXPECT_EQ(Logic().GetPortGroupBright(0, 3), 10000);
    EXPECT_EQ(Logic().GetPortGroupBright(0, 16), 0) << "no group 16";
    EXPECT_FALSE(Logic().GetEnablePortBright(0));
}

// A processor keeps a mode code (2: a standard colour space) as its
// after-calibration known byte; the setter, the project update and the
// project write carry it whole.
TEST_F(DemoData, AProcessorsAfterCalibrationModeCodeIsKeptWhole) {
    Use(0x20002, 1);
    CSender& s = *GetProjectData()->GetSender(0);
    Logic().UpDateDataSenderToProject();  // the project sender becomes a processor
    SHwSrcBrightAndClr colours;
    colours.bKnown = 2;
    ASSERT_EQ(Logic().SetScreenBrightAndColor(0, &colours, false), RC_OK);
    SExactColorParam ex;
    s.GetExactColorInfo(ex);
    EXPECT_EQ(ex.bKnown, 2) << "the setter";
    Logic().UpDateDataSenderToProject();
    s.GetExactColorInfo(ex);
    EXPECT_EQ(ex.bKnown, 2) << "the project update";

    SProcessorVInfo* v = g_pDemoSenderData->GetVerSenderInfo();
    ASSERT_NE(v, nullptr);
    auto* g = const_cast<SScreenGroupVInfo*>(v->CurGroup());
    ASSERT_NE(g, nullptr);
    g->afterCaliKnown = 0;
    s.SetExportConfig(true);
    const auto sleep = CProjectToProcessor::s_sleep;
    CProjectToProcessor::s_sleep = [](unsigned) {};
    Logic().SetProjectDataToProcessor(0, nullptr);
    CProjectToProcessor::s_sleep = sleep;
    EXPECT_EQ(g->afterCaliKnown, 2) << "the project write";
}

TEST_F(DemoData, MonitoringRecordOfTheDemoDevice) {
    Use(35);
    SDetectSenderData data;
    static_cast<CSenderLogic&>(Logic()).CopyDataToMonitor(2, data);
    EXPECT_EQ(data.prcClass, 2);
    EXPECT_EQ(data.senderID, 2u);
    EXPECT_EQ(data.portCount, 20);
    EXPECT_EQ(data.portCnntRcvInfo[4], 0xFF) << "ports 32 to 39 served by the fibres";
    EXPECT_EQ(data.portBackupInfo[2], 0xF0) << "ports 20 to 23 are backups";
    EXPECT_EQ(data.fiberCnntPortInfo, 0xFu);
    EXPECT_EQ(data.showTypeName, "Verrandel PRO 1.0.0");
    EXPECT_EQ(data.bBrightnessValue, 100);
    EXPECT_FALSE(data.bBlack);
    EXPECT_FLOAT_EQ(data.temperature, 32.5f);
    ASSERT_EQ(data.allInputSignal.size(), 10);
    EXPECT_EQ(data.allInputSignal[0].signalType, 0x01) << "by input number";
    EXPECT_EQ(data.allInputSignal[0].width, 1920);
    EXPECT_EQ(data.allInputSignal[0].signalName.toStdString(), "DVI1") << "input type 1";
    // Only the first entry of an input number counts: disabled, a later
    // enabled entry of the same number does not stand in for it.
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    SSenderVideoInfo* first = nullptr;
    for (SSenderVideoInfo& in : r.inputs)
        if (in.inputKind == 1) {
            first = &in;
            break;
        }
    ASSERT_NE(first, nullptr);
    SSenderVideoInfo later = *first;
    first->inputValid = 0;
    r.inputs[31] = later;
    SDetectSenderData again;
    static_cast<CSenderLogic&>(Logic()).CopyDataToMonitor(2, again);
    EXPECT_EQ(again.allInputSignal.size(), 9);
    EXPECT_NE(again.allInputSignal[0].signalType, 0x01);

    Use(0x20002);
    SDetectSenderData v;
    static_cast<CSenderLogic&>(Logic()).CopyDataToMonitor(0, v);
    EXPECT_EQ(v.prcClass, 4);
    EXPECT_EQ(v.portCount, 16);
    EXPECT_EQ(v.portCnntRcvInfo[1], 0xFF);
    EXPECT_EQ(v.showTypeName, "Yarrowin 1.2");
    EXPECT_EQ(v.bBrightnessValue, 100);
    EXPECT_EQ(v.allInputSignal.size(), 20) << "two, two and four inputs on four boards";
    EXPECT_EQ(v.allInputSignal[0].signalName.toStdString(), "1-HDMI1");
}

TEST_F(DemoData, PresetsGroupsAndFeatureAnswers) {
    Use(16);
    EXPECT_EQ(Logic().GetSenderPresetName(0, 2, false, 0), "HDMI+DVI");
    EXPECT_EQ(Logic().GetSenderPresetName(0, 2, true, 0), "3.HDMI+DVI");
    EXPECT_TRUE(Logic().IsSupportTMode(0));
    EXPECT_TRUE(Logic().IsSupportSignalChange(0));
    EXPECT_FALSE(Logic().IsSupportColorCube(0));
    EXPECT_FALSE(Logic().IsSupportVSyncDelay(0));
    SHwCustomerRGB rgb;
    ASSERT_TRUE(Logic().GetCustomTestRGB(0, rgb));
    EXPECT_EQ(rgb.green, 100);

    // Port 3 in groups 0 and 1: the lower group keeps it.
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    r.portGroups[0].groupPortMask[0] = 0x08;
    r.portGroups[1].groupPortMask[0] = 0x0A;
    unsigned char flags[64] = {};
    ASSERT_TRUE(Logic().GetAllCheckedPort(0, flags));
    EXPECT_EQ(flags[3], 1);
    EXPECT_EQ(flags[1], 1);
    EXPECT_TRUE(Logic().IsPortCheckedInGroup(0, 0, 3));
    EXPECT_FALSE(Logic().IsPortCheckedInGroup(0, 1, 3));
    EXPECT_TRUE(Logic().IsPortCheckedInGroup(0, 1, 1));
    EXPECT_FALSE(Logic().IsPortCheckedInGroup(0, 16, 1));

    Use(35);
    EXPECT_TRUE(Logic().IsPortExistBackupSign(0, 39) == false) << "no backup marks set";
    EXPECT_FALSE(Logic().IsPortExistBackupSign(0, 40));
    EXPECT_TRUE(Logic().IsOpticalFiberConnectted(0, 3)) << "fibre flags after 2 x 20 ports";
    EXPECT_TRUE(Logic().IsSupportSplitLine(0));
    EXPECT_TRUE(Logic().IsSupportVSyncDelay(0));

    Use(21);
    EXPECT_EQ(Logic().GetInputSignalInfo(0, false), "HDMI 1920x1080@60Hz");
    EXPECT_EQ(Logic().GetSenderTime(0), "2000-01-01 00:00:00");

    Use(0x20002);
    EXPECT_TRUE(Logic().IsSupportColorCube(0));
    EXPECT_TRUE(Logic().IsSupportReduceToFull(0));
    EXPECT_EQ(Logic().OutputPortSpeed(0), 1);
    EXPECT_EQ(Logic().GetSenderPresetName(0, 1, true, 6), "7.DP 4x1(1920*1080)");
}

// The Art-Net models of the demo set (those of the sender support table)
// answer so, the others and the processor do not; no demo model is DMX.
TEST_F(DemoData, ArtNetModels) {
    const struct {
        int type;
        bool artnet;
    } models[] = {{21, false}, {46, true}, {16, true}, {17, true}, {35, true}, {0x20002, false}};
    for (const auto& m : models) {
        Use(m.type);
        EXPECT_EQ(Logic().IsSupportArtnet(0), m.artnet) << m.type;
        EXPECT_FALSE(Logic().IsSupportDMX(0)) << m.type;
    }
}

TEST_F(DemoData, DemoCardsFollowTheProjectsCabinets) {
    Use(16);
    CSender& s = *GetProjectData()->GetSender(0);
    CTileSet& port = *s.GetPort(1)->m_portProject.GetTileSet();
    for (int x : {140, 100}) {
        CTile* t = new CTile;
        t->SetX(x);
        t->SetY(50);
        t->SetWidth(40);
        t->SetHeight(30);
        t->SetSenderId(s.GetId());
        t->SetPortIndex(1);
        port.AddTile(t);
    }
    ASSERT_TRUE(port.AutoConnection(enAutoNumberRowsFromTopLeft, 0));
    Logic().UpDateDataProjectToSender();
    CDemoReceiverData& rcv = *g_pDemoReceiverData;
    EXPECT_EQ(rcv.GetRcvCount(0, -1), 2) << "the fixed layout gives way to the project's";
    EXPECT_EQ(rcv.GetRcvControlArea(0, 1, 0), QRect(0, 0, 40, 30)) << "from the port's corner";
    EXPECT_EQ(rcv.GetRcvControlArea(0, 1, 1), QRect(40, 0, 40, 30));
    uint8_t seam[1] = {};
    EXPECT_EQ(rcv.ReadSeamCorrectFromRcv(0, 1, 1, QRect(39, 29, 1, 1), seam), RC_OK);
    EXPECT_EQ(seam[0], 128) << "soft-edge buffers made afterwards";
}

TEST_F(DemoData, DemoCardStateQueries) {
    Use(16);
    CDemoReceiverData& rcv = *g_pDemoReceiverData;
    QString text;
    EXPECT_TRUE(rcv.IsRcvCableOK(0, 0, 0, text));
    EXPECT_EQ(text, "(0.00/1000,000)");
    EXPECT_TRUE(rcv.IsRcvTemperatureValid(0, 1, 5));
    EXPECT_FLOAT_EQ(rcv.GetRcvTemperature(0, 1, 5), 47.8f);
    EXPECT_EQ(rcv.GetRunningTime(0, 3, 7), 8536642u);
    EXPECT_EQ(rcv.GetCalibrateType(0, 0, 0), 119);
    EXPECT_EQ(rcv.GetCalibrateType(0, 0, -1), -1) << "no wildcards";
    text = "kept";
    EXPECT_FALSE(rcv.IsRcvCableOK(0, 0, 9, text)) << "no ninth card";
    EXPECT_EQ(text, "kept");
    EXPECT_FLOAT_EQ(rcv.GetRcvTemperature(0, 0, 9), 0.0f);
    EXPECT_TRUE(rcv.IsRcvSupportGamut(0, 2, 2));
    EXPECT_FALSE(rcv.IsExistTulvaro(0, 2, 2));
}

TEST_F(DemoData, DemoCardMonitoringRecord) {
    Use(21);
    SDetectReceiverData rec;
    rec.humidity = -1.0;
    g_pDemoReceiverData->CopyDataToMonitor(7, rec, true);  // port 1, card 2
    EXPECT_EQ(rec.portIndex, 1);
    EXPECT_EQ(rec.connectionIndex, 2);
    EXPECT_TRUE(rec.bCableOK);
    EXPECT_DOUBLE_EQ(rec.temperature, double(42.8f + 2.0f));
    EXPECT_EQ(rec.totalRunTime, 3435973836u);
    EXPECT_DOUBLE_EQ(rec.humidity, -1.0) << "basic only";
    g_pDemoReceiverData->CopyDataToMonitor(7, rec, false);
    EXPECT_DOUBLE_EQ(rec.humidity, double(87.0f));
    EXPECT_DOUBLE_EQ(rec.voltage1Value, double(204.8f));

    SDetectReceiverData untouched;
    untouched.portIndex = 9;
    g_pDemoReceiverData->CopyDataToMonitor(30, untouched, false);  // 6 ports x 5 cards
    EXPECT_EQ(untouched.portIndex, 9);
}

TEST_F(DemoData, VerrandelCutsItsLargeInputFourWays) {
    Use(17);
    const SZJointGroup& cut = g_pDemoSenderData->GetNewSenderInfo()->jointGroups[0];
    EXPECT_EQ(cut.jointIndex, 0x50);
    EXPECT_EQ(cut.jointX, 3840);
    EXPECT_EQ(cut.jointY, 2160);
    ASSERT_EQ(cut.itemCount, 4);
    const int at[4][2] = {{0, 0}, {1920, 0}, {0, 1080}, {1920, 1080}};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(cut.items[t].words[0], at[t][0]);
        EXPECT_EQ(cut.items[t].words[1], at[t][1]);
        EXPECT_EQ(cut.items[t].words[4], 1920);
        EXPECT_EQ(cut.items[t].words[5], 1080);
    }
}

// The feature questions of a demo device are the feature table's rows for
// its model (regression: in demo mode they all answered false, so the demo
// Verrandel offered no video-source page and no port brightness).
TEST_F(DemoData, FeatureQuestionsFollowTheModelTable) {
    const struct {
        int type;
        bool pictureAdj, feedstage, portBright, layerCut, setEdid, screenColour, testPatterns,
            layoutFromSender, lowLatency, fibre, artnet;
    } models[] = {
        {21, false, false, false, false, true, false, false, true, false, true, false},
        {16, true, true, true, true, false, false, false, true, true, false, true},
        {17, true, true, true, true, false, true, true, true, true, false, true},  // HDR support 1
        {35, true, true, true, true, false, false, true, true, true, false, true},
        {46, true, true, true, true, false, false, false, true, false, false, true},
        {0x20002, true, true, true, true, false, false, false, true, false, false, false},
    };
    for (const auto& m : models) {
        SCOPED_TRACE(m.type);
        Use(m.type);
        EXPECT_EQ(Logic().IsSupportPictureAdj(0), m.pictureAdj);
        EXPECT_EQ(Logic().IsSupportShowFeedstage(0), m.feedstage);
        EXPECT_EQ(Logic().IsSupportPortBrightness(0), m.portBright);
        EXPECT_EQ(Logic().IsSupportLayerCut(0), m.layerCut);
        EXPECT_EQ(Logic().IsSupportLayerZoom(0), m.layerCut);
        EXPECT_EQ(Logic().IsSupportControlSetEDID(0), m.setEdid);
        EXPECT_EQ(Logic().IsSupportScreenColorAndBrt(0), m.screenColour);
        EXPECT_EQ(Logic().IsSupportColorSpace(0), m.screenColour);
        EXPECT_EQ(Logic().IsSupportCustomTestPatterns(0), m.testPatterns);
        EXPECT_EQ(Logic().IsSupportTestPatternCMY(0), m.testPatterns);
        EXPECT_EQ(Logic().IsSupportSendRcvLayOut(0), m.layoutFromSender);
        EXPECT_EQ(Logic().IsSupportNetControl(0), true);
        EXPECT_EQ(Logic().IsSupportLowLatency(0), m.lowLatency);
        EXPECT_EQ(Logic().IsSupportOpticFibere(0), m.fibre);
        EXPECT_EQ(Logic().IsSupportArtnet(0), m.artnet);
        EXPECT_TRUE(Logic().IsSupportSenderRename(0));
        EXPECT_FALSE(Logic().IsSupportZeroLatency(0));
        EXPECT_FALSE(Logic().IsSupportInputAudio(0));
        EXPECT_FALSE(Logic().IsSupportDMX(0));
    }
    EXPECT_EQ(engine.locks, 0) << "the engine is never asked";
}

// Sub-boards, the after-calibration set, the colour-space mode, the known
// and genlock bytes and the dynamic brightness come from the demo records.
TEST_F(DemoData, RecordAnswersOfTheColourAndBoardQueries) {
    Use(46);
    EXPECT_EQ(Logic().GetSubBoardType(0, 0), 64);
    EXPECT_EQ(Logic().GetSubBoardType(0, 2), 96);
    EXPECT_EQ(Logic().GetSubBoardType(0, 3), 255) << "three boards";
    unsigned char codes[8] = {};
    EXPECT_EQ(Logic().GetSubBoardSignal(0, 2, codes), 4);
    EXPECT_EQ(codes[0], 0x01);
    EXPECT_EQ(codes[3], 0x12);
    Use(35);
    EXPECT_EQ(Logic().GetSubBoardType(0, 3), 1);
    EXPECT_EQ(Logic().GetSubBoardSignal(0, 0, codes), 1);
    EXPECT_EQ(codes[0], 0x10);

    SHwHDRColorBright colours;
    ASSERT_TRUE(Logic().GetHDRColorAndBrightInfo(0, colours));
    EXPECT_FLOAT_EQ(colours.colors[0].lumi, 244.0f);
    EXPECT_FLOAT_EQ(colours.colors[3].x, 0.3126f);
    EXPECT_FLOAT_EQ(colours.colors[3].y, 0.3295f);
    EXPECT_EQ(colours.bUseDefault, 1) << "not known after calibration";

    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    r.colorSpaceMode = 2;
    r.preCaliKnown = 1;
    r.supportsGenLock = 1;
    r.dynamicBrightnessEnabled = true;
    r.peakBrightnessCoef = 0xF4;  // kept doubled
    r.peakBrightnessAdjCoef[1] = 3;
    EXPECT_EQ(Logic().GetHDRColorSpaceMode(0), 2);
    EXPECT_TRUE(Logic().IsRGBWKnownPreCali(0));
    EXPECT_TRUE(Logic().IsSupportGenLock(0));
    SHWPeakBrightnessCoefTable peak;
    ASSERT_TRUE(Logic().GetPeakBrightnessCoef(0, peak));
    EXPECT_EQ(peak.bEnable, 1);
    EXPECT_EQ(peak.bSharpen, 0);
    EXPECT_EQ(peak.strength, 122);
    EXPECT_FLOAT_EQ(peak.adjCoef[1], 3.0f);

    Use(0x20002);
    EXPECT_TRUE(Logic().IsSupportGenLock(0)) << "the sender record's byte in either demo";
    EXPECT_FALSE(Logic().GetPeakBrightnessCoef(0, peak));
    colours = SHwHDRColorBright();
    ASSERT_TRUE(Logic().GetHDRColorAndBrightInfo(0, colours));
    EXPECT_FLOAT_EQ(colours.colors[0].x, 0.687f);
    EXPECT_FLOAT_EQ(colours.colors[1].lumi, 584.0f);
    EXPECT_EQ(colours.bUseDefault, 1);
    SProcessorVInfo& v = *g_pDemoSenderData->GetVerSenderInfo();
    const_cast<SScreenGroupVInfo*>(v.CurGroup())->colorSpaceMode = 1;
    EXPECT_EQ(Logic().GetHDRColorSpaceMode(0), 1);
}

// The board rules of video processors read the demo processor's boards.
TEST_F(DemoData, ProcessorBoardRulesReadTheDemoRecord) {
    Use(0x20002);
    EXPECT_FALSE(Logic().IsFirberOrPortSender(0)) << "no fibres, 10G net-port boards";
    SProcessorVInfo& v = *g_pDemoSenderData->GetVerSenderInfo();
    v.fiberCount = 1;
    v.boards[6].boardType = 134;  // the first output board
    v.moreThan16Scenes = 1;
    EXPECT_TRUE(Logic().IsOutBoardFiberx2(0));
    EXPECT_FALSE(Logic().IsOutBoardFiberx4(0));
    EXPECT_TRUE(Logic().IsOutboardMixed(0));
    EXPECT_TRUE(Logic().IsFirberOrPortSender(0));
    EXPECT_TRUE(g_pSenderLogic->IsProcessorFixedBackup(0));
    EXPECT_TRUE(Logic().IsSupportFixedBackUp(0x20002, 0));
    EXPECT_TRUE(Logic().IsSupportMoreThan16Scenes(0));
    EXPECT_EQ(Logic().GetPortCount(0), 16) << "the demo answers its port count";
    EXPECT_FALSE(Logic().IsLowDelayEffective(0)) << "never in demo mode";
    EXPECT_EQ(engine.locks, 0);
}

// The format each demo input offers, as the input's EDID shows it; inputs
// the model lists without a source offer none.
TEST_F(DemoData, InputsOfferTheirModelsFormat) {
    const struct {
        int type;
        int code;
        bool offered;
        uint8_t standard;  // the timing mode of the flag byte
    } inputs[] = {
        {46, 0x10, true, 3},  {46, 0x01, true, 2}, {46, 0x12, true, 3},  {46, 0x20, false, 0},
        {16, 0x01, true, 1},  {16, 0x30, true, 0}, {16, 0x21, false, 0}, {17, 0x50, true, 3},
        {17, 0x21, false, 0}, {35, 0x04, true, 3}, {35, 0x11, true, 3},  {35, 0x22, false, 0},
    };
    for (const auto& in : inputs) {
        SCOPED_TRACE(testing::Message() << in.type << " input " << in.code);
        Use(in.type);
        SSignalPosInfo pos;
        pos.sourceType = in.code;
        SHwEdidInfo edid;
        ASSERT_EQ(g_pFeedstageLogic->GetInputSignalEDIDInfo(0, pos, edid), in.offered);
        if (!in.offered) continue;
        EXPECT_EQ(edid.width, 1920);
        EXPECT_EQ(edid.height, 1080);
        EXPECT_EQ(edid.refreshRate, 60u);
        EXPECT_EQ(edid.standard, in.standard);
        EXPECT_EQ(edid.fractional, 0);
    }

    // The processor's inputs offer 4096 x 2160 on the boards in slots 16
    // and 17, 1920 x 1080 on the others, all at 60 Hz in 8 bits.
    Use(0x20002);
    const struct {
        int slot, source;
        uint16_t width, height;
    } boards[] = {
        {16, 1, 4096, 2160}, {17, 0, 4096, 2160}, {18, 3, 1920, 1080}, {21, 2, 1920, 1080}};
    for (const auto& b : boards) {
        SCOPED_TRACE(testing::Message() << "slot " << b.slot);
        SSignalPosInfo pos;
        pos.slotNum = b.slot;
        pos.sourceIndex = b.source;
        SHwEdidInfo edid;
        ASSERT_TRUE(g_pFeedstageLogic->GetInputSignalEDIDInfo(0, pos, edid));
        EXPECT_EQ(edid.width, b.width);
        EXPECT_EQ(edid.height, b.height);
        EXPECT_EQ(edid.refreshRate, 60u);
        EXPECT_EQ(edid.colorFlags, 0x02) << "8 bits";
    }
}

// The test-mode rate follows the T-mode byte: 1 is 30 Hz, 2 is 50 Hz, any
// other value 60 Hz; only 1 and 2 count as T mode.
TEST_F(DemoData, TModeByteGivesTheTestRate) {
    Use(46);
    const struct {
        uint8_t byte;
        int rate;
        bool on;
    } rows[] = {{0, 60, false}, {1, 30, true}, {2, 50, true}, {3, 60, false}, {9, 60, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.byte));
        g_pDemoSenderData->GetExtra()->tMode = row.byte;
        EXPECT_EQ(g_pDemoSenderData->GetTestModeSignalRate(0), row.rate);
        EXPECT_EQ(g_pDemoSenderData->IsTModeEnable(0), row.on);
    }
}

// "Verrandel PRO" answers 20 ports but keeps backup marks for ports up to
// 39; its fibre flags stand after twice the answered port count.
TEST_F(DemoData, FibreModelKeepsBackupMarksAndFibresBeyondItsPorts) {
    Use(35);
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    r.portBackupSigns[4] = 0x80;  // port 39
    r.portBackupSigns[5] = 0x01;  // port 40
    EXPECT_TRUE(Logic().IsPortExistBackupSign(0, 39));
    EXPECT_FALSE(Logic().IsPortExistBackupSign(0, 40));
    r.portFlags[41] = 0;  // fibre 1 unlinked
    EXPECT_TRUE(Logic().IsOpticalFiberConnectted(0, 0));
    EXPECT_FALSE(Logic().IsOpticalFiberConnectted(0, 1));
    EXPECT_TRUE(Logic().IsOpticalFiberConnectted(0, 2));

    Use(46);  // 16 ports, no fibres
    SNewSenderCardInfo& o = *g_pDemoSenderData->GetNewSenderInfo();
    o.portBackupSigns[1] = 0x81;  // ports 8 and 15
    o.portBackupSigns[2] = 0x01;  // port 16
    EXPECT_TRUE(Logic().IsPortExistBackupSign(0, 15));
    EXPECT_FALSE(Logic().IsPortExistBackupSign(0, 16));
    EXPECT_FALSE(Logic().IsOpticalFiberConnectted(0, 0));
}

TEST_F(DemoData, MonitoringRecordVideoSupportAndFibrePorts) {
    const struct {
        int type;
        bool video;
    } models[] = {{21, false}, {16, true}, {35, true}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.type);
        Use(m.type);
        SDetectSenderData data;
        data.fiberPortCount = -1;
        static_cast<CSenderLogic&>(Logic()).CopyDataToMonitor(0, data);
        EXPECT_EQ(data.bSupportVideo, m.video);
        EXPECT_EQ(data.fiberPortCount, 10);
    }
}

// Gains are fractions of 1 answered times 255, rounded half away from
// zero; the switch byte is the caller's.
TEST_F(DemoData, ColourTempGainsRoundAndTheSwitchIsKept) {
    Use(17);
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    r.colorTempGains[0] = 0.5f;   // 127.5
    r.colorTempGains[1] = 0.1f;   // 25.5 (0.1f is a little above)
    r.colorTempGains[2] = 0.25f;  // 63.75
    r.colorTemperature = 5600;
    SHwColorTemp ct;
    ct.bEnable = 7;
    ASSERT_TRUE(Logic().GetSenderColorTemp(0, ct));
    EXPECT_EQ(ct.gainR, 128);
    EXPECT_EQ(ct.gainG, 26);
    EXPECT_EQ(ct.gainB, 64);
    EXPECT_EQ(ct.colorTemp, 5600);
    EXPECT_EQ(ct.bEnable, 7);
}

// The video processor keeps its gains in 1/10000: every byte written from
// the control page (byte * 10000 / 255, truncated) reads back as itself;
// 200 used to read back as 199.
TEST_F(DemoData, ProcessorGainsReadBackAsWritten) {
    Use(0x20002);
    for (int v = 0; v <= 255; ++v) {
        int one = 0;
        ASSERT_EQ(Logic().SetColorTempRGB(&one, 1, 6500, QColor(v, 255 - v, v / 2), false, false),
                  RC_OK);
        SHwColorTemp ct;
        ASSERT_TRUE(Logic().GetSenderColorTemp(0, ct));
        EXPECT_EQ(int(ct.gainR), v);
        EXPECT_EQ(int(ct.gainG), 255 - v);
        EXPECT_EQ(int(ct.gainB), v / 2);
    }
}

// A name whose first byte is 0xFF is empty and is cleared in the record.
TEST_F(DemoData, AnErasedNameReadsEmptyAndIsCleared) {
    Use(16);
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    r.senderName[0] = char(0xFF);
    r.senderName[1] = 'A';
    EXPECT_EQ(g_pDemoSenderData->GetSenderName(0), QString());
    EXPECT_EQ(r.senderName[0], 0);
}

// The record's clock shows only when year, month and day are all set.
TEST_F(DemoData, TheClockNeedsYearMonthAndDay) {
    Use(46);
    EXPECT_EQ(Logic().GetSenderTime(0), "2012-12-12 12:38:10");
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    r.senderTime.day = 0;
    EXPECT_EQ(Logic().GetSenderTime(0), "2000-01-01 00:00:00");
    r.senderTime.day = 12;
    r.senderTime.month = 0;
    EXPECT_EQ(Logic().GetSenderTime(0), "2000-01-01 00:00:00");
}

// Only the models 21, 8, 12 and 54 describe their input signal.
TEST_F(DemoData, InputSignalTextByModelCode) {
    Use(21);
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    for (uint32_t code : {21u, 8u, 12u, 54u}) {
        r.senderType = code;
        EXPECT_EQ(g_pDemoSenderData->GetInputSignalInfo(0), "HDMI 1920x1080@60Hz") << code;
    }
    for (uint32_t code : {16u, 17u, 53u}) {
        r.senderType = code;
        EXPECT_EQ(g_pDemoSenderData->GetInputSignalInfo(0), QString()) << code;
    }
}

// The demo sender record's type value against every model list of the
// demo queries: a code dropped from a list or slipped into it shows here.
TEST_F(DemoData, ModelListsForEveryTypeValue) {
    Use(21);
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    r.outputPortCount = 8;
    r.supportsSplitLine = 1;
    r.supports10And12Bit = 0;
    r.portBackupSigns[39 / 8] = uint8_t(1u << (39 % 8));
    const std::set<uint32_t> vsyncDelay = {17, 27, 35, 44, 46};
    const std::set<uint32_t> videoBit = {17, 35, 36, 44, 50};
    const std::set<uint32_t> bits10And12 = {17, 35, 36, 44, 53, 73};
    const std::set<uint32_t> splitLine = {35, 44, 46};
    const std::set<uint32_t> fibreModels = {35, 44};
    for (uint32_t type = 1; type <= 110; ++type) {
        SCOPED_TRACE(type);
        r.senderType = type;
        const CDemoSenderData& d = *g_pDemoSenderData;
        EXPECT_EQ(d.IsSupportVSyncDelay(0), vsyncDelay.count(type) == 1);
        EXPECT_EQ(d.IsVideoBitSupport(0), videoBit.count(type) == 1);
        EXPECT_EQ(d.IsSupport10BitAnd12Bit(0), bits10And12.count(type) == 1);
        EXPECT_EQ(d.IsSupportSplitLine(0), splitLine.count(type) == 1);
        EXPECT_EQ(d.GetPortCount(0), type == 35 ? 4 : 8);
        EXPECT_EQ(d.GetFiberCount(0), type == 35 ? 2 : 0);
        // Port 39 lies beyond the ports of every model but the fibre ones.
        EXPECT_EQ(d.IsPortExistBackupSign(0, 39), fibreModels.count(type) == 1);
        const int ports = type == 35 ? 4 : 8;
        r.portFlags[1 + 2 * ports] = 1;
        EXPECT_EQ(d.IsOpticalFiberConnectted(0, 1), fibreModels.count(type) == 1);
        r.portFlags[1 + 2 * ports] = 0;
    }
}

TEST_F(DemoData, SignalChangeModels) {
    const struct {
        int type;
        bool change;
    } models[] = {{16, true}, {17, true}, {35, true}, {46, true}, {0x20002, true}, {21, false}};
    for (const auto& m : models) {
        Use(m.type);
        EXPECT_EQ(g_pDemoSenderData->IsSupportSignalChange(0), m.change) << m.type;
    }
}

// The bound joins the record's counted port areas only.
TEST_F(DemoData, SenderBoundJoinsTheCountedAreas) {
    Use(35);
    EXPECT_EQ(g_pDemoSenderData->GetSenderBound(0), QRect(0, 0, 3840, 2160));
    g_pDemoSenderData->GetNewSenderInfo()->portAreas[25] = {4000, 0, 100, 100};
    EXPECT_EQ(g_pDemoSenderData->GetSenderBound(0), QRect(0, 0, 3840, 2160));
    g_pDemoSenderData->GetExtra()->portAreaCount = 0;
    EXPECT_TRUE(g_pDemoSenderData->GetSenderBound(0).isNull());
}

// A numbered preset without a name reads "空白" after its number (the
// preset's own number then, also on the processor).
TEST_F(DemoData, AnEmptyNumberedPresetIsBlank) {
    Use(16);
    EXPECT_EQ(Logic().GetSenderPresetName(0, 5, true, 0), QString::fromUtf8("6.空白"));
    EXPECT_EQ(Logic().GetSenderPresetName(0, 5, false, 0), QString());
    Use(0x20002);
    EXPECT_EQ(Logic().GetSenderPresetName(0, 5, true, 9), QString::fromUtf8("6.空白"));
}

// The HDR status shows only on a model that supports HDR.
TEST_F(DemoData, HdrStatusNeedsHdrSupport) {
    Use(16);
    g_pDemoSenderData->GetNewSenderInfo()->hdrStatus = 2;
    EXPECT_EQ(g_pDemoSenderData->GetHDRStatus(0), 0);
    Use(17);
    g_pDemoSenderData->GetNewSenderInfo()->hdrStatus = 2;
    EXPECT_EQ(g_pDemoSenderData->GetHDRStatus(0), 2);
}

// The processor's monitoring record counts fibre ports in pairs.
TEST_F(DemoData, ProcessorMonitoringHalvesTheFibrePorts) {
    Use(0x20002);
    g_pDemoSenderData->GetVerSenderInfo()->fiberPortTotal = 8;
    SDetectSenderData data;
    static_cast<CSenderLogic&>(Logic()).CopyDataToMonitor(0, data);
    EXPECT_EQ(data.fiberPortCount, 4);
}

// An enabled input without a size is no signal in the monitoring record.
TEST_F(DemoData, MonitoringSkipsAnInputWithoutSize) {
    Use(35);
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    for (SSenderVideoInfo& in : r.inputs)
        if (in.inputKind == 0x10) {
            in.inputHeight = 0;
            break;
        }
    SDetectSenderData data;
    static_cast<CSenderLogic&>(Logic()).CopyDataToMonitor(0, data);
    EXPECT_EQ(data.allInputSignal.size(), 9);
}

// The processor has no zero-delay switch, whatever the idle sender record
// holds from the model before.
TEST_F(DemoData, ZeroDelayIsTheSendersOnly) {
    Use(17);
    g_pDemoSenderData->GetNewSenderInfo()->zeroDelay = true;
    EXPECT_TRUE(g_pDemoSenderData->IsZeroDelayEnable(0));
    GetProjectData()->SetDemoSenderType(0x20002);
    g_pDemoSenderData->SetToYarrowin();
    EXPECT_TRUE(g_pDemoSenderData->GetNewSenderInfo()->zeroDelay) << "the sender record stays";
    EXPECT_FALSE(g_pDemoSenderData->IsZeroDelayEnable(0));
}

// A backup port's cards are its source's cabinets in reverse: its first card
// is the source's last receiver.
TEST_F(DemoData, ABackupPortsDemoCardsRunInReverse) {
    Use(16);
    CSender& s = *GetProjectData()->GetSender(0);
    auto fill = [&](int portIndex, std::initializer_list<int> xs) {
        CTileSet& port = *s.GetPort(portIndex)->m_portProject.GetTileSet();
        for (int x : xs) {
            CTile* t = new CTile;
            t->SetX(x);
            t->SetY(50);
            t->SetWidth(40);
            t->SetHeight(30);
            t->SetSenderId(s.GetId());
            t->SetPortIndex(portIndex);
            port.AddTile(t);
        }
        return port.AutoConnection(enAutoNumberRowsFromTopLeft, 0);
    };
    ASSERT_TRUE(fill(1, {100, 140}));
    ASSERT_TRUE(fill(2, {100, 140}));
    s.GetPort(2)->SetBeBackupDest(s.GetId(), 1);
    Logic().UpDateDataProjectToSender();
    CDemoReceiverData& rcv = *g_pDemoReceiverData;
    EXPECT_EQ(rcv.GetRcvControlArea(0, 1, 0), QRect(0, 0, 40, 30));
    EXPECT_EQ(rcv.GetRcvControlArea(0, 2, 0), QRect(40, 0, 40, 30));
    EXPECT_EQ(rcv.GetRcvControlArea(0, 2, 1), QRect(0, 0, 40, 30));
}

// Removing a port's cards removes their colour-gamut values too: a card
// added again under the same position once read the old card's original.
TEST_F(DemoData, RemovedCardsTakeTheirGamutAlong) {
    Use(16);
    CDemoReceiverData& rcv = *g_pDemoReceiverData;
    SColourGamutOriginal rec;
    const uint32_t id = 0;
    std::memcpy(rec.head, &id, 4);
    rec.head[4] = 1;  // port 1, receiver 0
    ASSERT_EQ(rcv.ColourGamutGetOriginal(rec), RC_OK) << "every layout card is measured";
    rcv.RemovePortRcvs(0, 1);
    rcv.AddReceiverInfo(0, 1, QRect(0, 0, 64, 32));
    EXPECT_EQ(rcv.ColourGamutGetOriginal(rec), RC_GENERAL_FAILURE) << "no gamut for the new card";
    SColourGamutCoef coef;
    EXPECT_EQ(rcv.ColourGamutGetCoefAndEnable(0, 1, 0, coef), RC_GENERAL_FAILURE);
}

// A card added to the demo processor is a Hollivant card, to a sending
// device a Cendrovan card.
TEST_F(DemoData, AddedCardsFollowTheDemoModel) {
    const struct {
        int type;
        uint32_t card;
    } models[] = {{0x20002, 84}, {16, 45}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.type);
        Use(m.type);
        CDemoReceiverData& rcv = *g_pDemoReceiverData;
        rcv.RemovePortRcvs(0, 0);
        rcv.AddReceiverInfo(0, 0, QRect(0, 0, 64, 32));
        const SRcvCardInfo* card = rcv.GetReceiverInfo(0, 0, 0);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->cardType, m.card);
    }
}

// On "Verrandel PRO" a card not found on its port is looked for 20 ports
// on, first with its own index, then, while the port's fibre is unlinked
// (fibre 1 for ports 0 to 9, fibre 3 for 10 to 19), counted from the far
// end of the port's cabinets.
TEST_F(DemoData, FibreServedCardsAreFoundTwentyPortsOn) {
    AddProjectSenders(1, 20);
    Use(35);
    CTileSet& tiles = *GetProjectData()->GetSender(0)->GetPort(13)->m_portProject.GetTileSet();
    for (int k = 0; k < 3; ++k) {
        CTile* t = new CTile;
        t->SetX(64 * k);
        t->SetWidth(64);
        t->SetHeight(64);
        tiles.AddTile(t);
    }
    CDemoReceiverData& rcv = *g_pDemoReceiverData;
    rcv.RemovePortRcvs(0, 13);
    rcv.AddReceiverInfo(0, 33, QRect(0, 0, 64, 64));  // receiver 0 of port 33
    int s = -1, p = -1, r = -1;
    ASSERT_TRUE(rcv.MatchRightRcvInfoBefore(0, 13, 0, s, p, r));
    EXPECT_EQ(p, 33);
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(rcv.MatchRightRcvInfoBefore(0, 13, 2, s, p, r)) << "fibre 3 linked";
    g_pDemoSenderData->GetNewSenderInfo()->portFlags[43] = 0;  // fibre 3 unlinked
    ASSERT_TRUE(rcv.MatchRightRcvInfoBefore(0, 13, 2, s, p, r));
    EXPECT_EQ(p, 33);
    EXPECT_EQ(r, 0) << "3 cabinets: receiver 2 from the far end";
    EXPECT_FALSE(rcv.MatchRightRcvInfoBefore(0, 13, 1, s, p, r)) << "receiver 1 has no card";
}

// A demo card's cable is in order at a rate of at most 1 per million or at
// most 20 failed packets.
TEST_F(DemoData, DemoCableIsInOrderWithFewFailedPackets) {
    Use(16);
    CDemoReceiverData& rcv = *g_pDemoReceiverData;
    auto* card = const_cast<SRcvCardInfo*>(rcv.GetReceiverInfo(0, 0, 0));
    ASSERT_NE(card, nullptr);
    card->packetCount = 1;  // 256 packets
    card->errorCount = 20;
    QString text;
    EXPECT_TRUE(rcv.IsRcvCableOK(0, 0, 0, text));
    EXPECT_EQ(text, "(78125.00/1000,000)");
    card->errorCount = 21;
    EXPECT_FALSE(rcv.IsRcvCableOK(0, 0, 0, text));
}

// The demo monitoring record reads supplies 1 and 2 from bits 2 and 3 of
// the power state (the template's 1: both failed) and leaves the others.
TEST_F(DemoData, DemoCardPowerErrorsOfTheFirstTwoSupplies) {
    Use(16);
    SDetectReceiverData rec;
    rec.bPower3Error = true;
    g_pDemoReceiverData->CopyDataToMonitor(0, rec, false);
    EXPECT_TRUE(rec.bPower1Error);
    EXPECT_TRUE(rec.bPower2Error);
    EXPECT_TRUE(rec.bPower3Error) << "untouched";
    auto* card = const_cast<SRcvCardInfo*>(g_pDemoReceiverData->GetReceiverInfo(0, 0, 0));
    card->powerFlags = 0x08;
    g_pDemoReceiverData->CopyDataToMonitor(0, rec, false);
    EXPECT_TRUE(rec.bPower1Error);
    EXPECT_FALSE(rec.bPower2Error);
}

// An empty rectangle copies nothing and succeeds.
TEST_F(DemoData, AnEmptySeamRectangleCopiesNothing) {
    Use(16);
    uint8_t out[4] = {1, 2, 3, 4};
    EXPECT_EQ(g_pDemoReceiverData->ReadSeamCorrectFromRcv(0, 0, 0, QRect(5, 5, 0, 0), out), RC_OK);
    EXPECT_EQ(g_pDemoReceiverData->SetSeamCorrectToRcv(0, 0, 0, QRect(5, 5, 3, 0), out), RC_OK);
    EXPECT_EQ(out[0], 1);
}

// Only the model with an audio input (49) reports its audio source, and the
// project update takes it with the headphone volume; the processor never.
TEST_F(DemoData, OnlyTheAudioModelReportsItsAudioSource) {
    Use(17);
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    r.inputAudio = 3;
    SSignalPosInfo pos;
    EXPECT_FALSE(Logic().GetInputAudio(0, pos));
    r.senderType = 49;
    ASSERT_TRUE(Logic().GetInputAudio(0, pos));
    EXPECT_EQ(pos.sourceType, 3u);
    CSender& s = *GetProjectData()->GetSender(0);
    s.SetInputVolume(55);
    Logic().UpDateDataSenderToProject();
    EXPECT_EQ(s.GetInputAudio(), 3);
    EXPECT_EQ(s.GetInputVolume(), 0) << "the demo device has no headphone volume";

    GetProjectData()->SetDemoSenderType(0x20002);
    g_pDemoSenderData->SetToYarrowin();
    EXPECT_EQ(g_pDemoSenderData->GetNewSenderInfo()->senderType, 49u) << "the idle record";
    EXPECT_FALSE(Logic().GetInputAudio(0, pos));
}

// A 3D LUT switch of the demo processor still reaches the video-source
// logic, which keeps it in the demo input's record.
TEST_F(DemoData, ProcessorLutSwitchReachesTheDemoInput) {
    Use(0x20002);
    SProcessorVInfo* v = g_pDemoSenderData->GetVerSenderInfo();
    ASSERT_NE(v, nullptr);
    SVInputEntry* input = nullptr;
    for (SBoardInfo& b : v->boards)
        if (b.boardClass == 4 && !b.inputs.empty() && !input) input = &b.inputs[0];
    ASSERT_NE(input, nullptr);
    input->lutOn = 0;
    S3DLUTOnOff on;
    on.slotNum = input->slotNum;
    on.videoIndex = input->sourceIndex;
    on.enable = 1;
    ASSERT_EQ(Logic().SetSender3DLUTOnOff(&on, 0), RC_OK);
    EXPECT_EQ(input->lutOn, 1);
}
