// Settings of one input video, byte for byte as the simulated processor
// receives them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "../Processor/ProcessorTestUtil.h"
#include "ProcessorVAnalyzer.h"
#include "ResultCode.h"
#include "TestEnv.h"
#include "TwoInputs.h"
#include "VideoProcNet.h"

using namespace fenxtest;

namespace {

using Sim = CVideoProcSimulator;

using VideoProcInputSettings = CProcessorFixture;

}  // namespace

TEST_F(VideoProcInputSettings, InputSettingsCarryTheInputsPosition) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    GiveInputs(v.Service());
    CProcessorVOP* op = v.VOP();

    SVSetInputVideoBright bright;
    bright.slotNum = 3;
    bright.brightness = 5000;
    ASSERT_EQ(op->SetInputVideoBright(0, bright), RC_OK);
    ASSERT_TRUE(sim.WaitFrames(1, std::chrono::milliseconds(500)));
    EXPECT_EQ(ToHex(sim.Frames()[0]),
              "40 04 00 18 00 00 00 00 00 00 00 00 00 00 00 00 03 00 10 00 10 00 88 13");

    // EDID: depth 10, four formats, standard: flags word 0x013D; the second
    // kind sets bit 13 and leaves the custom timing out.
    SVSetInputVideoEDID edid;
    edid.slotNum = 3;
    edid.videoIndex = 1;
    edid.width = 1920;
    edid.height = 1080;
    edid.rate = 60;
    edid.colorDepth = 10;
    edid.supportRGB = edid.supportYCbCr444 = edid.supportYCbCr422 = edid.supportYCbCr420 = true;
    edid.standard = 1;
    edid.hFrontPorch = 88;
    edid.hSyncPolarity = 256;
    ASSERT_EQ(op->SetInputVideoEDID(0, edid), RC_OK);
    SVSetInputVideoEDID second = edid;
    second.edidType = 2;
    ASSERT_EQ(op->SetInputVideoEDID(0, second), RC_OK);
    // A custom timing's polarity must fit its byte.
    SVSetInputVideoEDID custom = edid;
    custom.edidType = 1;
    EXPECT_EQ(op->SetInputVideoEDID(0, custom), 0xE0830251u);
    custom.hSyncPolarity = 1;
    ASSERT_EQ(op->SetInputVideoEDID(0, custom), RC_OK);
    ASSERT_TRUE(sim.WaitFrames(4, std::chrono::milliseconds(500)));
    auto frames = sim.Frames();
    ASSERT_EQ(frames[1].size(), 16u + 272u);
    const std::string head = "03 00 10 00 10 01 80 07 38 04 3C 00";
    EXPECT_EQ(ToHex(frames[1].substr(16, 14)), head + " 3D 01");
    EXPECT_EQ(frames[1].substr(30), std::string(258, '\0'));
    EXPECT_EQ(ToHex(frames[2].substr(16, 14)), head + " 3D 21");
    EXPECT_EQ(frames[2].substr(30), std::string(258, '\0'));
    EXPECT_EQ(ToHex(frames[3].substr(16, 24)), head + " 3D 11 58 00 00 00 00 00 00 00 01 00");

    // Contrast fits 16 bits or is refused.
    SVSetInputVideoContrast contrast;
    contrast.slotNum = 3;
    contrast.contrast = 65535;
    ASSERT_EQ(op->SetInputVideoContrast(0, contrast), RC_OK);
    contrast.contrast = 65536;
    EXPECT_EQ(op->SetInputVideoContrast(0, contrast), 0xE0830251u);
    contrast.contrast = -1;
    EXPECT_EQ(op->SetInputVideoContrast(0, contrast), 0xE0830251u);
    // An input the processor does not have.
    SVSetInputVideoBright unknown;
    unknown.slotNum = 4;
    EXPECT_EQ(op->SetInputVideoBright(0, unknown), 0xE083024Eu);
    ASSERT_TRUE(sim.WaitFrames(5, std::chrono::milliseconds(500)));
    frames = sim.Frames();
    EXPECT_EQ(ToHex(frames[4].substr(16)), "03 00 10 00 10 00 FF FF");

    // Colour tools: sub-command and flags 2; every input is six 0xFF, and
    // every processor without that flag six zeros.
    S14WayColorOnOff way;
    way.slotNum = 9;  // not looked up for every input
    way.enable = 1;
    way.toAllSignal = true;
    ASSERT_EQ(op->SetInputVideo14WayOnOff(0, &way), RC_OK);
    way.toAllSignal = false;
    ASSERT_EQ(op->SetInputVideo14WayOnOff(0xFFFFFFFFu, &way), RC_OK);
    EXPECT_EQ(op->SetInputVideo14WayOnOff(0, &way), 0xE083024Eu);
    EXPECT_EQ(op->SetInputVideo14WayOnOff(0, nullptr), 0xE0830001u);
    SColorCurveOnOff curve;
    curve.slotNum = 9;
    curve.toAllSignal = true;
    EXPECT_EQ(op->SetInputVideoColorCurveOnOff(0, &curve), 0xE083024Eu);
    ASSERT_TRUE(sim.WaitFrames(7, std::chrono::milliseconds(500)));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    frames = sim.Frames();
    ASSERT_EQ(frames.size(), 7u);
    EXPECT_EQ(ToHex(frames[5].substr(0, 3)), "4B 04 01");
    EXPECT_EQ(uint8_t(frames[5][9]), 2);
    EXPECT_EQ(ToHex(frames[5].substr(16)), "FF FF FF FF FF FF 01");
    EXPECT_EQ(ToHex(frames[6].substr(16)), "00 00 00 00 00 00 01");
}

TEST(VideoProcInputSettingsDemo, DemoProcessorTakesInputSettingsIntoItsModel) {
    SCreateSetInfo create;
    create.cnntType = enCnntSimulate;
    create.prcClass = enProcessorV;
    create.prcType = 0x20003;
    CDeviceInfo info(create);
    auto* service = dynamic_cast<CProcessorVInfo*>(info.GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->DemoDevice_Init(0, 0x20003), RC_OK);
    CProcessorVOP op(&info, nullptr);
    // Slot 3 of the demo processor is an input board; nothing is sent
    // (the operations object has no link at all).
    SVSetInputVideoBright bright;
    bright.slotNum = 3;
    bright.brightness = 77;
    EXPECT_EQ(op.SetInputVideoBright(0, bright), RC_OK);
    S3DLUTOnOff lut;
    lut.slotNum = 3;
    EXPECT_EQ(op.SetInputVideo3DLUTOnOff(0, &lut), RC_OK);
    EXPECT_EQ(op.SetInputVideoColorCurveClear(0, 3, 0, false), RC_OK);
}
