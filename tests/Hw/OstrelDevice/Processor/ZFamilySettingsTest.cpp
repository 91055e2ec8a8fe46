// Z-family settings as the frames a simulated sender receives: one row per
// setting, each payload worked out by hand from the byte layouts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "../Core/NetTestUtil.h"
#include "DeviceChainIOTCP.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "ProcessorTestUtil.h"
#include "ProcessorZOP.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

const std::string kBeat = Hex("99 99 04 00");

// A command frame to sender 0: command byte, sub-code 0, total length,
// flags 01, the bitmap of sender 0, then the payload.
std::string Frame(uint8_t command, const std::string& payload) {
    const size_t len = 48 + payload.size();
    std::string f(1, char(command));
    f += '\0';
    f.push_back(char(len & 0xFF));
    f.push_back(char(len >> 8));
    f += Hex("00 00 00 01") + std::string(8, '\0') + Hex("01") + std::string(31, '\0');
    return f + payload;
}

// A zeroed payload with hex pieces at their offsets.
std::string Pay(size_t len, std::vector<std::pair<size_t, std::string>> pieces) {
    std::string p(len, '\0');
    for (const auto& piece : pieces) {
        const std::string b = Hex(piece.second);
        p.replace(piece.first, b.size(), b);
    }
    return p;
}

std::string Count(size_t n, uint8_t from = 0) {
    std::string s(n, '\0');
    for (size_t k = 0; k < n; ++k) s[k] = char(uint8_t(from + k));
    return s;
}

template <class T>
void Fill(T* dst, size_t n, uint8_t from = 0) {
    for (size_t k = 0; k < n; ++k) dst[k] = T(uint8_t(from + k));
}

struct SZSim {
    SZSim() : sim("127.0.0.2", 0, 9999) {
        std::string why;
        started = sim.Start(&why);
        EXPECT_TRUE(started) << why;
        sim.IgnoreTcp(kBeat, kBeat.size());
        // The link connects once the simulator listens.
        link.reset(new CDeviceChainIOTCP(2, Ip("127.0.0.2"), 9999));
        SCreateSetInfo create;
        create.cnntType = enCnntTCPCascade;
        create.prcClass = enSenderZ;
        create.prcType = 40;
        create.pChainIO = link.get();
        set.reset(new CDeviceSet(create));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!link->IsOpen() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        started = started && link->IsOpen();
    }
    IProcessorZOP* Face() { return set->GetDeviceOP()->GetProcessorOP()->GetProcessorZOP(); }
    // One setting: its frame must arrive and nothing else.
    void Check(uint8_t command, const std::string& payload,
               const std::function<uint32_t(IProcessorZOP&, unsigned*)>& send) {
        sim.ExpectTcp(Frame(command, payload));
        unsigned zero = 0;
        EXPECT_EQ(send(*Face(), &zero), RC_OK);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
        const auto odd = sim.Unexpected();
        EXPECT_EQ(odd.size(), seen) << (odd.empty() ? "" : odd.back());
        seen = odd.size();
    }
    CDeviceSimulator sim;
    std::unique_ptr<CDeviceChainIOTCP> link;
    std::unique_ptr<CDeviceSet> set;
    bool started = false;
    size_t seen = 0;
};

struct SRow {
    const char* what;
    uint8_t command;
    std::string payload;
    std::function<uint32_t(IProcessorZOP&, unsigned*)> send;
};

#define ZROW(name, command, payload, Record, fill)                \
    SRow {                                                        \
#name, command, payload, [](IProcessorZOP& z, unsigned* ids) {  \
            Record p;                                                   \
            fill;                                                       \
            return z.name(ids, 1, p);                                   \
        } \
    }

using ZFamilySettings = CProcessorFixture;

TEST_F(ZFamilySettings, PictureAndColour) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const SRow rows[] = {
        ZROW(SetBrightness, 0x21, Hex("78 56 34 12"), SZBrightnessParam, p.brightness = 0x12345678),
        ZROW(SetRGBBrightness, 0x24, Hex("01 00 00 00 02 01 00 00 03 02 01 00"), SZRGBBrightness,
             (p.red = 1, p.green = 0x102, p.blue = 0x10203)),
        ZROW(SetColorTemp, 0x22, Hex("64 19"), SZColorTempParam, p.colorTemp = 6500),
        ZROW(SetColorTemperatureFlag, 0x9C, Hex("01"), SZColorTemperatureFlag, p.flag = 1),
        ZROW(SetBetterGrayEnable, 0x15, Hex("03"), SZBetterGrayEnable, p.enable = true),
        ZROW(SetHDRStatusMode, 0x1C, Hex("02"), SZHDRStatusMode, p.mode = 2),
        ZROW(SetHDRDynamicCaliEnable, 0x94, Hex("01"), SZHDRDynamicCaliEnable, p.enable = 1),
        ZROW(SetColorSpaceMode, 0x1D, Hex("04"), SZColorSpaceMode, p.mode = 4),
        ZROW(SetCustomOutputColorSpace, 0x1E, Count(32, 1), SZCustomOutputColorSpace,
             Fill(p.data, 32, 1)),
        ZROW(SetScreenColorSpace, 0x1F, Hex("05"), SZScreenColorSpace, p.colorSpace = 5),
        ZROW(SetScreenColorSpaceBright, 0x20, Hex("E8 03"), SZScreenColorSpaceBright,
             p.brightness = 1000),
        ZROW(SetPreciseColorManagementEnable, 0x93, Hex("01"), SZPreciseColorMgrEnable,
             p.enable = 1),
        ZROW(SetAfterCaliScreenColorBright, 0x23, Hex("07") + Count(32, 0x10) + Hex("04 03 02 01"),
             SZAfterCaliScreenColorBright,
             (p.selector = 7, Fill(p.colorBlock, 32, 0x10), p.value = 0x01020304)),
        ZROW(SetBeforeCaliScreenColorBright, 0x95, Hex("08") + Count(32, 0x40) + Hex("FF 00 00 80"),
             SZBeforeCaliScreenColorBright,
             (p.selector = 8, Fill(p.colorBlock, 32, 0x40), p.value = 0x800000FF)),
        ZROW(SetPictureAdjust, 0x70, Hex("02 01 00 00 00 02 00 00 00 03 00 00 00 00 00 01 00"),
             SZPictureAdjust,
             (p.selector = 2, p.values[0] = 1, p.values[1] = 2, p.values[2] = 3,
              p.values[3] = 0x10000)),
        ZROW(SetVideoBalanceSetting, 0x3D, Hex("0A 0B 0C 0D"), SZVideoBalanceSetting,
             Fill(p.data, 4, 0x0A)),
        ZROW(SetVideoGrayscaleRange, 0x3E, Hex("10 EB"), SZVideoGrayscaleRange,
             (p.data[0] = 0x10, p.data[1] = 0xEB)),
        ZROW(SetPortBrightInfo, 0x72, Count(256, 0x80), SZPortBrightParam,
             (Fill(p.head, 8, 0xEE), Fill(p.table, 256, 0x80))),
        ZROW(SetCameraCorrect, 0x6A,
             Hex("03 01 00 02 00 03 00 04 00 05 00 06 01") + Count(15, 0xA0), SZCameraCorrectParam,
             (p.selector = 3, p.values[0] = 1, p.values[1] = 2, p.values[2] = 3, p.values[3] = 4,
              p.values[4] = 5, p.values[5] = 0x106, Fill(p.bytes, 15, 0xA0))),
        // Three low bytes of each colour, lowest first; the top byte stays home.
        ZROW(SetSeamColorEnable, 0x60, Hex("01 34 12 02 00 33 22 11 CC BB AA"), SZSeamColorEnable,
             (p.enable = 1, p.value1 = 0x1234, p.value2 = 2, p.color1 = 0x99112233,
              p.color2 = 0xFFAABBCC)),
        ZROW(SetSeamCrosshairsCoordinate, 0x61, Hex("01 02 01 09 0A 00 0B 00 0C 00 0D 00 00 01"),
             SZSeamCrosshairsCoordinate,
             (p.selector = 1, p.value = 0x102, p.byte = 9, p.coords[0] = 10, p.coords[1] = 11,
              p.coords[2] = 12, p.coords[3] = 13, p.coords[4] = 0x100)),
        ZROW(SetColorCubeEnable, 0x97, Hex("01 00 00 00 00 00 00 00 01"), SZColorCubeEnable,
             p.enable = 1),
        ZROW(SetColorCubeGamma, 0x97, Hex("02 03 00 00 00 00 00 00 DC 00"), SZColorCubeGamma,
             (p.selector = 3, p.gamma = 220)),
        ZROW(SetColorCubeData, 0x97, Hex("03 02 00 00 00 00 00 00") + Count(84, 0x20),
             SZColorCubeData, (p.selector = 2, Fill(p.cube, 84, 0x20))),
        ZROW(SetColorCubeSThreshold, 0x97, Hex("04 01 00 00 00 00 00 00 32"), SZColorCubeSThreshold,
             (p.selector = 1, p.threshold = 50)),
        ZROW(SetColorCurveEnable, 0x98, Hex("01 00 00 00 00 00 00 00 01"), SZColorCurveEnable,
             p.enable = 1),
        ZROW(SetColorCurveBitWidth, 0x98, Hex("02 00 00 00 00 00 00 00 0C"), SZColorCurveBitWidth,
             p.bitWidth = 12),
        ZROW(SetColorCurveAdjustPoint, 0x98,
             Pay(100, {{0, "03 01 00 00 00 00 00 00 05 02 0A 00 14 00 2C 01 90 01"}}),
             SZColorCurveAdjustPoint,
             (p.curve = 1, p.selector = 5, p.count = 2, p.points[0] = {10, 20},
              p.points[1] = {300, 400}, p.points[2] = {7, 7})),
        ZROW(SetColorCurveTable, 0x98,
             Hex("04 02 00 00 00 00 00 00 0A 00 00 00 0B 0C") + Count(1024, 3), SZColorCurveTable,
             (p.curve = 2, p.byte8 = 10, p.byte12 = 11, p.byte13 = 12, Fill(p.table, 1024, 3))),
        SRow{"Set3DLUTClear", 0x9A, Hex("01 05 00 00 00 00 00 00"),
             [](IProcessorZOP& z, unsigned* ids) { return z.Set3DLUTClear(ids, 1, 0x105); }},
        ZROW(Set3DLUTEnable, 0x9A, Hex("02 01 00 00 00 00 00 00 01"), SZ3DLUTEnable,
             (p.selector = 1, p.enable = 1)),
        ZROW(Set3DLUTStrength, 0x9A, Hex("03 01 00 00 00 00 00 00 2C 01"), SZ3DLUTStrength,
             (p.selector = 1, p.strength = 300)),
        ZROW(Set3DLUTBitWidth, 0x9A, Hex("04 01 00 00 00 00 00 00 0A"), SZ3DLUTBitWidth,
             (p.selector = 1, p.bitWidth = 10)),
        ZROW(Set3DLUTName, 0x9A, Pay(264, {{0, "05 02"}, {8, "6C 75 74 31"}}), SZ3DLUTName,
             (p.selector = 2, std::memcpy(p.name, "lut1-extra", 10), p.nameLen = 4)),
        ZROW(Set3DLUTData, 0x9A,
             Hex("06 01 00 00 00 00 00 00 02 00 00 00 00 20") + Count(918, 0x30), SZ3DLUTData,
             (p.selector = 0x101, p.control = 2, p.packet = 0x120, Fill(p.entries, 918, 0x30))),
        ZROW(SetDynamicBrightnessAdjCoef, 0xE3, Hex("03 01 02 03 04"), SZDynamicBrightnessAdjCoef,
             Fill(p.coef, 4, 1)),
        ZROW(SetDynamicBrightnessSharpen, 0xE3, Hex("04 09 08 00 00"), SZDynamicBrightnessSharpen,
             (p.data[0] = 9, p.data[1] = 8)),
        ZROW(SetDynamicBrightnessEnable, 0xE3, Hex("05 01 00 00 00"), SZDynamicBrightnessEnable,
             p.enable = true),
    };
    SZSim z;
    ASSERT_TRUE(z.started);
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.what);
        z.Check(r.command, r.payload, r.send);
    }
}

TEST_F(ZFamilySettings, LayersThreeDAndTiming) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const SRow rows[] = {
        ZROW(SetLayerInputSignal, 0x33, Hex("01 04"), SZLayerInputSignalParam,
             (p.layer = 1, p.inputSignal = 4)),
        ZROW(SetLayerAlphaParam, 0x34, Hex("02 80 00 00 00"), SZLayerAlphaParam,
             (p.layer = 2, p.alpha = 128)),
        ZROW(SetLayerPostionSizeParam, 0x35, Hex("01 02 0A 00 14 00 80 07 38 04"),
             SZLayerPostionSizeParam,
             (p.layer = 1, p.selector = 2, p.x = 10, p.y = 20, p.width = 1920, p.height = 1080)),
        ZROW(SetLayerZoomAndSize, 0x37, Hex("03 01 00 01 02 00"), SZLayerZoomAndSize,
             (p.layer = 3, p.selector = 1, p.value1 = 0x100, p.value2 = 2)),
        ZROW(SetLayerOriPostionSize, 0x3F, Hex("01 01 00 02 00 00 05 D0 02"), SZLayerOriPostionSize,
             (p.layer = 1, p.x = 1, p.y = 2, p.width = 1280, p.height = 720)),
        ZROW(SetVideoInputClipInfo, 0x38, Hex("02 01 05 00 06 00 07 00 08 00"),
             SZVideoInputClipInfo,
             (p.input = 2, p.selector = 1, p.x = 5, p.y = 6, p.width = 7, p.height = 8)),
        // Each 14-byte item spread over 16 bytes: two zero bytes after its lead.
        ZROW(SetVideoJointOffset, 0x40,
             Pay(73, {{0, "05 00 00 00 34 12 78 56 02"},
                      {9, "0A 0B 00 00 01 00 02 00 03 00 04 00 05 00 06 00"},
                      {57, "0C 0D 00 00 00 01 00 00 00 00 00 00 00 00 FF FF"}}),
             SZVideoJointOffset,
             (p.jointIndex = 5, p.jointX = 0x1234, p.jointY = 0x5678, p.itemCount = 2,
              p.items[0] = {{0x0A, 0x0B}, {1, 2, 3, 4, 5, 6}},
              p.items[3] = {{0x0C, 0x0D}, {0x100, 0, 0, 0, 0, 0xFFFF}})),
        ZROW(SetBackgroundSizeParam, 0x68, Hex("00 0F 70 08"), SZBackgroundSizeParam,
             (p.width = 3840, p.height = 2160)),
        ZROW(SetSplitLineVisible, 0x91, Hex("01"), SZSplitLineVisible, p.visible = 1),
        ZROW(SetSplitLinePosition, 0x92, Hex("03 04") + Count(64, 0x50), SZSplitLinePosition,
             (p.lead[0] = 3, p.lead[1] = 4, Fill(p.positions, 64, 0x50))),
        ZROW(SetFadingEnable, 0x66, Hex("01"), SZFadingEnable, p.enable = 1),
        ZROW(SetFadingTime, 0x67, Hex("F4 01"), SZFadingTime, p.time = 500),
        ZROW(SetLayoutFromProcessor, 0x62, Hex("01"), SZLayoutFromPrcParam, p.fromProcessor = 1),
        // Header value little-endian, entries big-endian, all 128 entries.
        ZROW(SetComplexLayout, 0x64,
             Pay(1288, {{0, "01 02 03 34 12 00 00 00 01 02 00 03 00 04 00 05 00 06"},
                        {1278, "AB CD 00 00 00 00 00 00 00 01"}}),
             SZComplexLayout,
             (p.selector[0] = 1, p.selector[1] = 2, p.selector[2] = 3, p.value = 0x1234,
              p.entries[0][0] = 0x0102, p.entries[0][1] = 3, p.entries[0][2] = 4,
              p.entries[0][3] = 5, p.entries[0][4] = 6, p.entries[127][0] = 0xABCD,
              p.entries[127][4] = 1)),
        ZROW(SetRotateEnable, 0x87, Hex("01"), SZRotateEnable, p.enable = 1),
        ZROW(Set3DEnable, 0x16, Hex("01"), SZ3DEnableParam, p.enable = 1),
        ZROW(Set3DOutputOrder, 0x58, Hex("01 02 00 00 00"), SZ3DOutputOrder,
             (p.selector = 1, p.order = 2)),
        ZROW(Set3DInputPosition, 0x59, Hex("02 64 00 C8 00"), SZ3DInputPosition,
             (p.selector = 2, p.value1 = 100, p.value2 = 200)),
        ZROW(Set3DRightInputSignal, 0x5B, Count(8, 0x11), SZ3DRightInputSignal,
             Fill(p.data, 8, 0x11)),
        ZROW(SetEnableSwitch3DEyes, 0xDB, Hex("01"), SZSwitch3DEyes, p.enable = 1),
        ZROW(SetVerticalSyncFrequency, 0x5E, Hex("04 03"), SZVerticalSyncFrequency,
             (p.selector = 4, p.mode = 0x01, p.flag = 0x100)),
        ZROW(SetVerticalSyncTime, 0x5F, Hex("10 27 00 00"), SZVerticalSyncTime, p.time = 10000),
        ZROW(SetInsideVsyncFreq, 0x8E, Hex("3C 00 00 00"), SZInsideVsyncFreq, p.frameRate = 60),
        ZROW(SetSyncSignalSource, 0x65, Hex("02"), SZSyncSignalSource, p.source = 2),
        ZROW(SetZeroDelayEnable, 0x13, Hex("01"), SZZeroDelayEnable, p.enable = 1),
        ZROW(SetTestMode, 0x32, Hex("03 FF 00 00 01 02 00 07"), SZTestModeParam,
             (p.mode = 3, p.values[0] = 255, p.values[1] = 256, p.values[2] = 2, p.tail = 7)),
        ZROW(SetTestModeFPS, 0x90, Hex("1E"), SZTestModeFPS, p.fps = 30),
        ZROW(SetFrequencyEnable, 0x9B, Hex("01 01"), SZFrequencyEnable, p.enable = 1),
        ZROW(SetFrequencySetting, 0x9B, Hex("02 03"), SZFrequencySetting, p.setting = 3),
        ZROW(SetFrequencyCount, 0x9B, Hex("03 04"), SZFrequencyCount, p.count = 4),
        ZROW(SetFrameRemappingEnable, 0x9B, Hex("04 01"), SZFrameRemappingEnable, p.enable = 1),
        ZROW(SetFrameRemappingCount, 0x9B, Hex("05 06"), SZFrameRemappingCount, p.count = 6),
        ZROW(SetFrameRemappingSetting, 0x9B, Hex("06 02 09"), SZFrameRemappingSetting,
             (p.frame = 2, p.setting = 9)),
        ZROW(SetFrameRemappingPureColor, 0x9B, Hex("07 02 FF 00 00 00 FF 03"),
             SZFrameRemappingPureColor, (p.frame = 2, p.red = 0x100FF, p.green = 0, p.blue = 1023)),
        ZROW(SetFrameRemappingPureColor, 0x9B, Hex("07 01 45 23 00 01 00 00"),
             SZFrameRemappingPureColor,
             (p.frame = 1, p.red = 0x12345, p.green = 0x100, p.blue = 0)),
        ZROW(SetFrameRemappingVideoPos, 0x9B, Hex("08 01 04 03 02 01 08 07 06 05"),
             SZFrameRemappingVideoPos, (p.frame = 1, p.pos1 = 0x01020304, p.pos2 = 0x05060708)),
        ZROW(SetFixFrame, 0x9B, Hex("09 78 56 34 12"), SZFixFrame, p.frame = 0x12345678),
        ZROW(SetVirtualPix, 0xAE, Hex("01 02 03"), SZVirtualPix, (p.mode = 2, p.second = 3)),
        // Only a field of exactly 1 counts.
        ZROW(SetVirtualPixOffset, 0xAE, Hex("02 01 00 00 00 00 00 00 00"), SZVirtualPixOffset,
             (p.first = 1, p.second = 2)),
        ZROW(SetVirtualPixOffset, 0xAE, Hex("02 03 00 00 00 00 00 00 00"), SZVirtualPixOffset,
             (p.first = 1, p.second = 1)),
        ZROW(SetVirtualPixOffset, 0xAE, Hex("02 02 00 00 00 00 00 00 00"), SZVirtualPixOffset,
             (p.first = 3, p.second = 1)),
    };
    SZSim z;
    ASSERT_TRUE(z.started);
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.what);
        z.Check(r.command, r.payload, r.send);
    }
}

TEST_F(ZFamilySettings, OutputsInputsPresetsAndNetwork) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // 44 port areas, port k at x = k, y = 0x100 + k, width 128, height 64.
    std::string areas;
    for (int k = 0; k < 44; ++k) areas += std::string{char(k), 0, char(k), 1} + Hex("80 00 40 00");
    // Two groups: data first, then the mask.
    std::string groups = Hex("02") + Count(32, 0x20) + Hex("0F 00 00 00 00 00 00 00") +
                         std::string(32, '\x07') + Hex("F0 00 00 00 00 00 00 80") +
                         std::string(14 * 40, '\0');
    const SRow rows[] = {
        ZROW(SetAllPortOutputEnable, 0x14, Hex("01"), SZAllPortOutputEnable, p.enable = 1),
        ZROW(SetPortOutputDisable, 0x8D, Hex("01 02 03 04 05 06 07 08"), SZPortOutputDisable,
             p.portMask = 0x0807060504030201ull),
        ZROW(SetFiberOrPortOutput, 0x17, Hex("01"), SZFiberOrPortOutput, p.output = 1),
        ZROW(SetPortOutputColorDepth, 0x1A, Hex("0A"), SZPortOutputColorDepth, p.depth = 10),
        ZROW(SetOnePortArea, 0x28, Hex("2B 01 00 02 00 00 01 40 00"), SZOnePortAreaInfo,
             (p.port = 43, p.x = 1, p.y = 2, p.width = 256, p.height = 64)),
        ZROW(SetAllPortAreas, 0x29, areas, SZAllPortAreasInfo, ([&p] {
                 for (int k = 0; k < 44; ++k)
                     p.areas[k] = SZPortArea{uint16_t(k), uint16_t(0x100 + k), 128, 64};
             }())),
        ZROW(SetPortBackupFlags, 0x69, Hex("FF 00 00 00 00 00 00 01"), SZPortBackupFlags,
             p.flags = 0x01000000000000FFull),
        ZROW(SetPortGroupInfo, 0x76, groups, SZPortGroupInfo,
             (p.groupCount = 2, Fill(p.groups[0].data, 32, 0x20), p.groups[0].portMask[0] = 0x0F,
              std::memset(p.groups[1].data, 7, 32), p.groups[1].portMask[0] = 0xF0,
              p.groups[1].portMask[7] = 0x80)),
        ZROW(SetOutputPortConfig, 0xA6, Hex("02"), SZPortConfig, p.config = 2),
        ZROW(SetDPBitErrorClear, 0xA8, Hex("01"), SZBitErrorClear, p.clear = 1),
        ZROW(SetLowlatencyBoard, 0xDD, Hex("01"), SZLowLatencyBoard, p.board = 1),
        ZROW(SetInputAutoSwitch, 0x8B, Hex("00"), SZInputAutoSwitch, p.value = 1),
        ZROW(SetInputAutoSwitch, 0x8B, Hex("01"), SZInputAutoSwitch, p.value = 0),
        ZROW(SetInputAutoSwitch, 0x8B, Hex("F3"), SZInputAutoSwitch, p.value = 0xF2),
        ZROW(SetInputAudioSwitch, 0x96, Hex("03"), SZInputAudioSwitch, p.input = 3),
        ZROW(SetHDMIDPSwitch, 0xB1, Hex("01"), SZHDMIDPSwitch, p.select = 1),
        ZROW(SetGostravinRelayStatus, 0xA2, Hex("01"), SZGostravinRelayStatus, p.state = 1),
        // The low byte of each table value, row by row.
        ZROW(SetFeedstageBackupStyle, 0xA5,
             Hex("02 00 00 34 12 00 01 02 03 10 11 12 13 20 21 22 23 30 31 32 33"),
             SZVideoBackupStyle,
             (p.style = 2, p.value = 0x1234,
              [&p] {
                  for (int r = 0; r < 4; ++r)
                      for (int c = 0; c < 4; ++c) p.table[r][c] = 0xAB00u + 16u * r + c;
              }())),
        ZROW(SetPrcAudioParam, 0x79, Pay(20, {{0, "05 00 06"}}), SZPrcAudioParam,
             (p.first = 5, p.second = 6)),
        ZROW(SetPrcPictureEnable, 0xC0, Hex("01"), SZPrcPictureEnable, p.enable = 1),
        ZROW(SetSavePresetParam, 0x73, Hex("03"), SZPresetParam, p.preset = 3),
        ZROW(SetLoadPresetParam, 0x74, Hex("04"), SZPresetParam, p.preset = 4),
        ZROW(SetPresetParamName, 0x75, Pay(49, {{0, "05 53 74 61 67 65"}, {48, "21"}}),
             SZPresetParamName, (p.preset = 5, std::memcpy(p.name, "Stage", 5), p.name[47] = '!')),
        ZROW(SetPresetFeedstage, 0x80, Hex("01 02"), SZPresetFeedstage,
             (p.data[0] = 1, p.data[1] = 2)),
        SRow{"SetTakeFeedstageSwitch", 0x81, Hex("00"),
             [](IProcessorZOP& z, unsigned* ids) { return z.SetTakeFeedstageSwitch(ids, 1); }},
        SRow{"SetCmdBatchFinished", 0x6F, Hex("00"),
             [](IProcessorZOP& z, unsigned* ids) { return z.SetCmdBatchFinished(ids, 1); }},
        // 10.0.1.20 / 255.255.255.0 / 10.0.1.1 in network order, then 9099.
        ZROW(SetIPAddr, 0x50, Pay(32, {{0, "01 0A 00 01 14 FF FF FF 00 0A 00 01 01 8B 23"}}),
             SZIPAddrParam,
             (p.mode = 0x101, p.ip = 0x0A000114, p.mask = 0xFFFFFF00, p.gateway = 0x0A000101)),
        // Net 1, sub-net 2, universe 3: 0x0123.
        ZROW(SetArtnetParam, 0x48,
             Hex("23 01 0F 01 00 FF 00 02 00 FE 01 03 00 FD 02 04 00 FC 03 05 01 41 1B 00 00 00 00 "
                 "06 02"),
             SZArtnetParam,
             (p.nArtNetAddress = 0x0123, p.nChannelEnables = 0x0F, p.brightness = {1, 255, 0},
              p.red = {2, 254, 1}, p.green = {3, 253, 2}, p.blue = {4, 252, 3},
              p.colorTemp = {0x105, 65, 27}, p.testModeStart = 0x206)),
        ZROW(SetWifiInfo, 0xC1, Hex("01") + Count(48, 0x41) + Hex("02"), SZWifiInfo,
             (p.lead = 1, Fill(p.text, 48, 0x41), p.tail = 2)),
    };
    SZSim z;
    ASSERT_TRUE(z.started);
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.what);
        z.Check(r.command, r.payload, r.send);
    }
}

// An EDID base block with one detailed timing descriptor at byte 54.
std::vector<uint8_t> Edid(size_t len, const std::string& descriptor) {
    std::vector<uint8_t> e(len);
    for (size_t k = 0; k < len; ++k) e[k] = uint8_t(k * 7 + 1);
    const std::string d = Hex(descriptor);
    std::memcpy(&e[54], d.data(), d.size());
    return e;
}

TEST_F(ZFamilySettings, IdentityClockLockAndEdid) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // 1920 x 1080: 148.5 MHz (0x3A02), blanking 280 and 45: 60 Hz.
    static const std::vector<uint8_t> full = Edid(128, "02 3A 80 18 71 38 2D 40");
    static const std::vector<uint8_t> extended = Edid(256, "02 3A 80 18 71 38 2D 40");
    // Totals of zero: the rate is 60.
    static const std::vector<uint8_t> blank = Edid(128, "10 27 00 00 00 00 00 00");
    // Vertical blanking 300 (high nibble 1): 148.5 MHz / (2200 x 1380) gives 48 Hz.
    static const std::vector<uint8_t> tall = Edid(128, "02 3A 80 18 71 38 2C 41");
    auto edidRow = [](const char* what, const std::vector<uint8_t>& e, const char* head) {
        return SRow{what, 0x2D,
                    Pay(288, {{0, head}}).replace(32, e.size(), std::string(e.begin(), e.end())),
                    [&e](IProcessorZOP& z, unsigned* ids) {
                        SZEDIDWithExData p;
                        p.input = 2;
                        p.pEDID = e.data();
                        p.nEDIDLen = uint32_t(e.size());
                        return z.SetEDIDWithExData(ids, 1, p);
                    }};
    };
    const SRow rows[] = {
        ZROW(SaveSettings, 0x10, Hex("03"), SZSaveSettingsParam, (p.flag1 = true, p.flag2 = true)),
        ZROW(SaveSettings, 0x10, Hex("02"), SZSaveSettingsParam, p.flag2 = true),
        SRow{"ResetFactory", 0x2E, "",
             [](IProcessorZOP& z, unsigned* ids) { return z.ResetFactory(ids, 1); }},
        ZROW(SetScreenShowOnOrOff, 0x11, Hex("01"), SZScreenShowOnOrOff, p.shown = 1),
        ZROW(SetScreenLocked, 0x12, Hex("01"), SZScreenLocked, p.locked = 1),
        ZROW(SetName, 0x2A, Pay(64, {{0, "4D 61 69 6E"}, {63, "5A"}}), SZPrcName,
             (std::memcpy(p.name, "Main", 4), p.name[63] = 'Z')),
        ZROW(SetSerialNumber, 0x2B, Count(32, 0x30), SZSerialNumber, Fill(p.serial, 32, 0x30)),
        ZROW(SetIsShowProductType, 0xBA, Hex("01"), SZShowProductType, p.show = 1),
        ZROW(SetCustomProductType, 0xBB, Count(16, 0x61), SZCustomProductTypeParam,
             Fill(p.productType, 16, 0x61)),
        // Without encryption support the blocks go out plain, check byte 0.
        ZROW(SetTime, 0x2F, Hex("EA 07 0C 13 08 1E 2D 00 00 00 00 00 00 00 00 00"), SZTime,
             (p.year = 2026, p.month = 12, p.day = 19, p.hour = 8, p.minute = 30, p.second = 45)),
        ZROW(SetEndingDate, 0x82, Hex("EB 07 03 04 00 00 00 00 00 00 00 00 00 00 00 00"),
             SZEndingDate, (p.year = 2027, p.month = 3, p.day = 4)),
        ZROW(SetPrcEncryptFlag, 0x83, Pay(32, {{0, "01 4F 50 45 4E"}, {16, "04 03 02 01"}}),
             SZPrcEncryptFlag,
             (p.bLock = true, std::memcpy(p.lockText, "OPEN", 4), p.lockValue = 0x01020304)),
        // Rates 1, 3 and 6 as bits 2, 4 and 7; mode 5 with bit 3 (not
        // standard) and bit 4 (last).
        ZROW(SetEDIDParam, 0x2C, Pay(28, {{0, "01 02 80 07 38 04 54 1D"}}), SZEDIDParam,
             (p.inputIndex = 1, p.kind = 2, p.width = 1920, p.height = 1080, p.rates[1] = true,
              p.rates[3] = true, p.rates[5] = true, p.mode = 5, p.standardFormat = false,
              p.last = true)),
        ZROW(SetEDIDParam, 0x2C, Pay(28, {{0, "00 00 00 00 00 00 02 01"}}), SZEDIDParam,
             (p.rates[0] = true, p.mode = 1, p.standardFormat = true)),
        edidRow("SetEDIDWithExData 1920 x 1080", full, "02 3C 80 07 38 04 00"),
        edidRow("SetEDIDWithExData with an extension block", extended, "02 3C 80 07 38 04 01"),
        edidRow("SetEDIDWithExData with zero totals", blank, "02 3C 00 00 00 00 00"),
        edidRow("SetEDIDWithExData with a long vertical blanking", tall, "02 30 80 07 38 04 00"),
    };
    SZSim z;
    ASSERT_TRUE(z.started);
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.what);
        z.Check(r.command, r.payload, r.send);
    }
}

// Counts and lengths from the caller never reach past a record or a payload.
TEST_F(ZFamilySettings, CallerCountsAreHeldToTheirBuffers) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    std::string points = Hex("03 01 00 00 00 00 00 00 00 16");
    for (int k = 0; k < 22; ++k) points += std::string{char(k), 0, char(k + 1), 0};
    points += std::string(2, '\0');
    auto curve = [](int n) {
        return [n](IProcessorZOP& z, unsigned* ids) {
            SZColorCurveAdjustPoint p;
            p.curve = 1;
            p.count = n;
            for (int k = 0; k < 22; ++k) p.points[k] = {k, k + 1};
            return z.SetColorCurveAdjustPoint(ids, 1, p);
        };
    };
    auto name = [](int n) {
        return [n](IProcessorZOP& z, unsigned* ids) {
            SZ3DLUTName p;
            p.selector = 1;
            std::memset(p.name, 'N', sizeof p.name);
            p.nameLen = n;
            return z.Set3DLUTName(ids, 1, p);
        };
    };
    const std::string noName = Pay(264, {{0, "05 01"}});
    const std::string fullName = Pay(264, {{0, "05 01"}}).replace(8, 256, std::string(256, 'N'));
    const SRow rows[] = {
        {"22 points or more send 22", 0x98, points, curve(1000)},
        {"a count of 22", 0x98, points, curve(22)},
        {"a negative count sends no points", 0x98, Pay(100, {{0, "03 01"}}), curve(-5)},
        {"a LUT name of 300 sends 256 bytes", 0x9A, fullName, name(300)},
        {"a LUT name of 0", 0x9A, noName, name(0)},
        {"a negative LUT name length", 0x9A, noName, name(-1)},
    };
    SZSim z;
    ASSERT_TRUE(z.started);
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.what);
        z.Check(r.command, r.payload, r.send);
    }
    // A missing EDID or one of another length is refused; nothing goes out.
    const uint8_t edid[256] = {};
    for (const auto& c : {std::make_pair(edid, 192u), std::make_pair(edid, 0u),
                          std::make_pair(static_cast<const uint8_t*>(nullptr), 128u)}) {
        SZEDIDWithExData p;
        p.pEDID = c.first;
        p.nEDIDLen = c.second;
        unsigned zero = 0;
        EXPECT_EQ(z.Face()->SetEDIDWithExData(&zero, 1, p), 0xE0830000u);
    }
    // The operations without frames of their own answer 0 and send nothing.
    unsigned zero = 0;
    EXPECT_EQ(z.Face()->SetPlayFileClear(&zero, 1), RC_OK);
    alignas(8) unsigned char unread[8] = {};
    EXPECT_EQ(z.Face()->SetPlayFileMode(&zero, 1, *reinterpret_cast<SZPlayFileMode*>(unread)),
              RC_OK);
    z.sim.ExpectTcp(Frame(0x6F, Hex("00")));
    EXPECT_EQ(z.Face()->SetCmdBatchFinished(&zero, 1), RC_OK);
    EXPECT_TRUE(z.sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(z.sim.Unexpected().empty()) << z.sim.Unexpected()[0];
}

}  // namespace
