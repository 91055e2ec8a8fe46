// Settings of one input video, byte for byte as the simulated processor
// receives them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

namespace {

// A payload of len bytes, zero but for the given fields (offset, hex).
std::string Payload(size_t len, std::initializer_list<std::pair<size_t, std::string>> fields) {
    std::string p(len, '\0');
    for (const auto& f : fields) {
        const std::string bytes = Hex(f.second);
        p.replace(f.first, bytes.size(), bytes);
    }
    return p;
}

}  // namespace

// Every input setting, op code, sub-command, flags and payload, each byte
// placed where the setting's table puts it: input 1 of slot 3 is at
// 03 00 10 00 10 01.
TEST_F(VideoProcInputSettings, EverySettingsBytesInPlace) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    GiveInputs(v.Service());
    CProcessorVOP* op = v.VOP();
    const std::string pos = "03 00 10 00 10 01";
    const std::string all = "FF FF FF FF FF FF";

    struct Row {
        const char* what;
        std::function<uint32_t()> call;
        uint16_t op;
        uint8_t sub, flags;
        std::string payload;
    };
    auto at = [](auto& r) -> decltype(r) {
        r.slotNum = 3;
        r.videoIndex = 1;
        return r;
    };
    SVSetInputVideonName name;
    std::memcpy(at(name).name, "In1", 3);
    SVSetInputVideoClipSwitch clipOn;
    at(clipOn).enable = true;
    SVSetInputVideoClip clip;
    at(clip).x = 1;
    clip.y = 2;
    clip.width = 1920;
    clip.height = 1080;
    SVSetInputVideoNoDelay noDelay;
    at(noDelay).noDelay = 7;
    SVSetInputVideoGrayExpand gray;
    at(gray).grayExpand = 9;
    SVSetInputVideoSubtitle subtitle;
    at(subtitle).style0 = true;
    subtitle.style2 = true;
    std::memcpy(subtitle.fontName, "Ab", 2);
    subtitle.param1 = 32;
    subtitle.param2 = 0xFFFF;
    subtitle.param3 = 0x0102;
    subtitle.option = true;
    std::memcpy(subtitle.text, "T", 1);
    SVSetInputVideoSubtitleCoordinate subXY;
    at(subXY).x = 0x0102;
    subXY.y = 0x0304;
    SVSetInputVideoSubtitleSwitch subOn;
    at(subOn).enable = true;
    SVSetInputVideoLogoCoordinate logoXY;
    at(logoXY).x = 0x0506;
    logoXY.y = 0x0708;
    SVSetInputVideoLogoSwitch logoOn;
    at(logoOn).enable = true;
    SVSetInputVideoColorTemperatureSwitch tempOn;
    at(tempOn).enable = 2;
    SVSetInputVideoColorTemperature temp;
    at(temp).colorTemperature = 6500;
    SVSetInputVideoColorRed red;
    at(red).value = 0x0111;
    SVSetInputVideoColorGreen green;
    at(green).value = 0x0222;
    SVSetInputVideoColorBlue blue;
    at(blue).value = 0x0333;
    SVSetInputVideoHue hue;
    at(hue).hue = 0x0444;
    SVSetInputVideoSaturation saturation;
    at(saturation).saturation = 0x0555;
    SVSetInputVideoLuminanceCompensation compensation;
    at(compensation).compensation = 0x0666;
    SVSetInputVideoBalanced balance;
    at(balance).bst = 0x101;
    balance.de = 2;
    balance.vod = 0x1FF;
    S14WayColorGamma gamma;
    at(gamma).gamma = 0x0203;
    S14WayColorParam way;
    at(way);
    for (int i = 0; i < 42; ++i) way.values[i] = uint16_t(0x0100 + i);
    S14WayColorThreshold threshold;
    at(threshold).threshold = 0x11;
    SColorCurveOnOff curveOn;
    at(curveOn).enable = 1;
    SColorCurveDepth depth;
    at(depth).depth = 10;
    depth.toAllSignal = true;
    SColorCurveAdjPoint points;
    at(points).channel = 4;
    points.pointCount = 2;
    std::memcpy(points.points, Hex("10 27 00 00 88 13 88 13").data(), 8);
    SColorCurveData curve;
    at(curve).curveParam1 = 1;
    curve.curveParam2 = 2;
    curve.curveParam3 = 3;
    curve.deltaData[0] = 0xAA;
    curve.deltaData[1023] = 0xBB;
    S3DLUTOnOff lutOn;
    at(lutOn).enable = 1;
    S3DLUTStrength strength;
    at(strength).strength = 0x0102;
    S3DLUTBitWidth width;
    at(width).bitWidth = 12;
    S3DLUTName lutName;
    std::memcpy(at(lutName).fileName, "a.cube", 6);
    S3DLUTData lut;
    at(lut).packetFlag = 1;
    lut.packetNumber = 32;
    lut.data[0] = 0x5A;
    lut.data[917] = 0xA5;

    std::string wayBytes;
    for (int i = 0; i < 42; ++i) wayBytes += " " + ToHex(std::string{char(i), char(1)});
    const std::vector<Row> rows = {
        {"name", [&] { return op->SetInputVideoName(0, name); }, 0x401, 0, 0,
         Payload(70, {{0, pos}, {6, "49 6E 31"}})},
        {"crop on", [&] { return op->SetInputVideoClipSwitch(0, clipOn); }, 0x402, 0, 0,
         Payload(7, {{0, pos}, {6, "01"}})},
        {"crop", [&] { return op->SetInputVideoClip(0, clip); }, 0x403, 0, 0,
         Payload(14, {{0, pos}, {6, "01 00 02 00 80 07 38 04"}})},
        {"no delay", [&] { return op->SetInputVideoNoDelay(0, noDelay); }, 0x405, 0, 0,
         Payload(7, {{0, pos}, {6, "07"}})},
        {"gray expand", [&] { return op->SetInputVideoGrayExpand(0, gray); }, 0x406, 0, 0,
         Payload(7, {{0, pos}, {6, "09"}})},
        {"subtitle", [&] { return op->SetInputVideoSubtitleParam(0, subtitle); }, 0x420, 0, 0,
         Payload(146, {{0, pos}, {6, "05 41 62"}, {71, "20 00 FF FF 02 01 01"}, {82, "54"}})},
        {"subtitle place", [&] { return op->SetInputVideoSubtitleCoordinate(0, subXY); }, 0x421, 0,
         0, Payload(10, {{0, pos}, {6, "02 01 04 03"}})},
        {"subtitle on", [&] { return op->SetInputVideoSubtitleSwitch(0, subOn); }, 0x422, 0, 0,
         Payload(7, {{0, pos}, {6, "01"}})},
        {"logo place", [&] { return op->SetInputVideoLogoCoordinate(0, logoXY); }, 0x430, 0, 0,
         Payload(10, {{0, pos}, {6, "06 05 08 07"}})},
        {"logo on", [&] { return op->SetInputVideoLogoSwitch(0, logoOn); }, 0x431, 0, 0,
         Payload(7, {{0, pos}, {6, "01"}})},
        {"temperature on", [&] { return op->SetInputVideoColorTemperatureSwitch(0, tempOn); },
         0x441, 0, 0, Payload(7, {{0, pos}, {6, "02"}})},
        {"temperature", [&] { return op->SetInputVideoColorTemperature(0, temp); }, 0x442, 0, 0,
         Payload(8, {{0, pos}, {6, "64 19"}})},
        {"red", [&] { return op->SetInputVideoColorRed(0, red); }, 0x443, 0, 0,
         Payload(8, {{0, pos}, {6, "11 01"}})},
        {"green", [&] { return op->SetInputVideoColorGreen(0, green); }, 0x444, 0, 0,
         Payload(8, {{0, pos}, {6, "22 02"}})},
        {"blue", [&] { return op->SetInputVideoColorBlue(0, blue); }, 0x445, 0, 0,
         Payload(8, {{0, pos}, {6, "33 03"}})},
        {"hue", [&] { return op->SetInputVideoHue(0, hue); }, 0x446, 0, 0,
         Payload(8, {{0, pos}, {6, "44 04"}})},
        {"saturation", [&] { return op->SetInputVideoSaturation(0, saturation); }, 0x447, 0, 0,
         Payload(8, {{0, pos}, {6, "55 05"}})},
        {"compensation", [&] { return op->SetInputVideoLuminanceCompensation(0, compensation); },
         0x448, 0, 0, Payload(8, {{0, pos}, {6, "66 06"}})},
        {"balance", [&] { return op->SetInputVideoBalance(0, balance); }, 0x44A, 0, 0,
         Payload(9, {{0, pos}, {6, "01 02 FF"}})},
        {"14-way gamma", [&] { return op->SetInputVideo14WayGamma(0, &gamma); }, 0x44B, 2, 2,
         Payload(8, {{0, pos}, {6, "03 02"}})},
        {"14-way values", [&] { return op->SetInputVideo14WayParam(0, &way); }, 0x44B, 3, 2,
         Payload(90, {{0, pos}, {6, wayBytes}})},
        {"14-way threshold", [&] { return op->SetInputVideo14WayThreshold(0, &threshold); }, 0x44B,
         4, 2, Payload(7, {{0, pos}, {6, "11"}})},
        {"curve clear", [&] { return op->SetInputVideoColorCurveClear(0, 3, 1, false); }, 0x44C, 1,
         2, Payload(6, {{0, pos}})},
        {"curve clear, every input",
         [&] { return op->SetInputVideoColorCurveClear(0, 3, 1, true); }, 0x44C, 1, 2,
         Payload(6, {{0, all}})},
        {"curve on", [&] { return op->SetInputVideoColorCurveOnOff(0, &curveOn); }, 0x44C, 2, 2,
         Payload(7, {{0, pos}, {6, "01"}})},
        {"curve depth, every input", [&] { return op->SetInputVideoColorCurveDepth(0, &depth); },
         0x44C, 3, 2, Payload(7, {{0, all}, {6, "0A"}})},
        {"curve points", [&] { return op->SetInputVideoColorCurveAdjPoint(0, &points); }, 0x44C, 4,
         2, Payload(90, {{0, pos}, {6, "04 02"}, {10, "10 27 00 00 88 13 88 13"}})},
        {"curve data", [&] { return op->SetInputVideoColorCurveData(0, &curve); }, 0x44C, 5, 2,
         Payload(1036, {{0, pos}, {6, "01"}, {10, "02 03 AA"}, {1035, "BB"}})},
        {"lut clear", [&] { return op->SetInputVideo3DLUTClear(0, 3, 1); }, 0x44D, 1, 2,
         Payload(6, {{0, pos}})},
        {"lut on", [&] { return op->SetInputVideo3DLUTOnOff(0, &lutOn); }, 0x44D, 2, 2,
         Payload(7, {{0, pos}, {6, "01"}})},
        {"lut strength", [&] { return op->SetInputVideo3DLUTStrength(0, &strength); }, 0x44D, 3, 2,
         Payload(8, {{0, pos}, {6, "02 01"}})},
        {"lut width", [&] { return op->SetInputVideo3DLUTBitWidth(0, &width); }, 0x44D, 4, 2,
         Payload(7, {{0, pos}, {6, "0C"}})},
        {"lut name", [&] { return op->SetInputVideo3DLUTName(0, &lutName); }, 0x44D, 5, 2,
         Payload(262, {{0, pos}, {6, "61 2E 63 75 62 65"}})},
        {"lut data", [&] { return op->SetInputVideo3DLUTData(0, &lut); }, 0x44D, 6, 2,
         Payload(930, {{0, pos}, {6, "01"}, {11, "20 5A"}, {929, "A5"}})},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.what);
        ASSERT_EQ(row.call(), RC_OK);
        ASSERT_TRUE(sim.WaitFrames(i + 1, std::chrono::milliseconds(2000)));
        const std::string f = sim.Frames()[i];
        ASSERT_GE(f.size(), 16u);
        EXPECT_EQ(uint8_t(f[0]) | uint16_t(uint8_t(f[1])) << 8, row.op);
        EXPECT_EQ(uint8_t(f[2]), row.sub);
        EXPECT_EQ(uint8_t(f[9]), row.flags);
        EXPECT_EQ(ToHex(f.substr(16)), ToHex(row.payload));
    }
}
