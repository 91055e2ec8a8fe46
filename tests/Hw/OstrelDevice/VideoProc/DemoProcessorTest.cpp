// The built-in demo processor: its boards by type, their demo content and
// the demo group, as the service builds them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DeviceRecord.h"
#include "ProcessorVInfo.h"
#include "ResultCode.h"

namespace {

std::vector<int> Slots(const CHwProcessorInfo& p, int boardClass) {
    int slots[64] = {}, count = 0;
    EXPECT_EQ(p.GetBoardSlotNumIndex(slots, &count, boardClass), RC_OK);
    return std::vector<int>(slots, slots + count);
}

}  // namespace

TEST(VideoProcDemo, BoardsByType) {
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CProcessorVInfo service(create);
    ASSERT_EQ(service.DemoDevice_Init(0, 0x20003), RC_OK);
    EXPECT_EQ(service.DemoDevice_Init(0, 0x20002), 0xE0830259u);
    ASSERT_EQ(service.DemoDevice_Init(1, 0x20009), RC_OK);
    const CHwProcessorInfo& p = *service.GetProcessorInfo(0);
    EXPECT_TRUE(p.IsSimulativeProcessor());
    EXPECT_EQ(p.GetProcessorStatus(), 1);
    int all[128] = {}, count = 0;
    ASSERT_EQ(p.GetSupportSlotIndexAndCount(all, &count), RC_OK);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(Slots(p, enBoardClassInput), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(Slots(p, enBoardClassOutput), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_EQ(p.GetBoardMark(6)->classIndex, 3u);
    EXPECT_EQ(p.GetBoardMark(10)->boardType, 130u);
    EXPECT_EQ(p.GetBoardMark(10)->classIndex, 3u);
    EXPECT_EQ(Slots(*service.GetProcessorInfo(1), enBoardClassAll),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    char text[32];
    int length = int(sizeof text);
    ASSERT_TRUE(service.GetTypeNameAndMainVersion(0, text, length));
    EXPECT_STREQ(text, "Xantrel 1. 0");
    EXPECT_STREQ(p.GetProcessorSimpleInfo()->deviceName, "ProcessorTest");
    EXPECT_EQ(p.GetProcessorNetInfo()->first.ipAddr, 0xC0A80064u);
    EXPECT_EQ(p.GetProcessorNetInfo()->first.subnetMask, 0xFFFFFF00u);
    EXPECT_EQ(p.GetProcessorNetInfo()->first.gateway, 0xC0A80001u);
    EXPECT_EQ(p.GetProcessorNetInfo()->port, 9999);
}

TEST(VideoProcDemo, BoardContent) {
    CHwProcessorInfo p;
    ASSERT_EQ(p.DemoDevice_Init(0, 0x20003), RC_OK);
    // Inputs: type 16 boards DVI, type 17 boards HDMI 2.0, four each.
    EXPECT_EQ(p.GetBoardVideoCount(3), 4);
    EXPECT_EQ(p.GetInputVideoSignalInfo(3, 2)->videoMark.sourceType, 16);
    EXPECT_EQ(p.GetBoardVideoCount(4), 4);
    EXPECT_EQ(p.GetInputVideoSignalInfo(4, 3)->videoMark.sourceType, 32);
    const SInputVideoSignalInfo* first = p.GetInputVideoSignalInfo(4, 0);
    EXPECT_TRUE(first->bSignal);
    EXPECT_TRUE(first->bHDR);
    EXPECT_EQ(first->width, 1920);
    EXPECT_EQ(first->frameRate, 6000);
    EXPECT_EQ(first->bitDepth, 10u);
    EXPECT_FALSE(p.GetInputVideoSignalInfo(4, 1)->bSignal);
    EXPECT_TRUE(p.GetInputVideoClipInfo(4, 0)->bClipOn);
    EXPECT_EQ(p.GetInputVideoClipInfo(4, 1)->width, 960);
    EXPECT_EQ(p.GetInputVideoEDIDInfo(4, 1)->rate, 2000);
    EXPECT_EQ(p.GetInputVideoColorInfo(4, 1)->contrast, 10000u);
    // Output boards of type 130: 8 net ports each, numbered across boards.
    EXPECT_EQ(p.GetBoardInfo(8)->GetOutputNetPortInfo()->GetNetPortCount(), 8);
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(31)->slotNum, 10);
    // Versions and chips by class.
    EXPECT_EQ(p.GetARMVersionCount(0), 1);
    EXPECT_EQ(p.GetFPGAVersionCount(0), 1);
    EXPECT_EQ(p.GetChipInfo(0, 0)->temperature, 5000);
    EXPECT_TRUE(p.GetChipInfo(1, 0)->bState1);
    EXPECT_EQ(p.GetARMVersionCount(2), 1);
    EXPECT_EQ(p.GetFPGAVersionCount(2), 1);
    EXPECT_EQ(p.GetChipCount(2), 0);
    EXPECT_EQ(p.GetARMVersionCount(3), 0);
    EXPECT_EQ(p.GetChipInfo(7, 0)->temperature, 10000);
    // One screen group, 0, current.
    std::vector<int> groups;
    p.GetAllGroupInfo(groups);
    EXPECT_EQ(groups, std::vector<int>{0});
    EXPECT_EQ(p.GetCurrentGroupIndex(), 0);
    EXPECT_STREQ(p.GetScreenGroupNameInfo(0)->name, "模拟分组1");
    EXPECT_EQ(p.GetScreenGroupOutputCount(0), 4);
    EXPECT_EQ(p.GetScreenGroupOutputSpliceInfo(0)->canvasWidth, 3840u);
}

TEST(VideoProcDemo, FourKInputSet) {
    CInputVideoInfo in;
    SBoardMark mark;
    mark.boardClass = enBoardClassInput;
    mark.boardType = 20;
    mark.slotNum = 5;
    in.SimulativeInfo_InitializeFor4K(mark, 4);
    const int types[4] = {32, 33, 32, 32}, indexes[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(in.GetInputFeedstageProtocolIndex(i)->sourceType, types[i]);
        EXPECT_EQ(in.GetInputFeedstageProtocolIndex(i)->sourecTypeIndex, indexes[i]);
        EXPECT_EQ(in.GetInputVideoColorInfo(i)->videoMark.sourceType, types[i]);
        EXPECT_EQ(in.GetInputVideoColorInfo(i)->videoMark.slotNum, 5);
    }
}

namespace {

// A parameter record: the two 32-bit address fields, then the payload.
std::vector<char> Record(int32_t first, int32_t second, std::vector<uint8_t> tail) {
    std::vector<char> r(200, 0);
    std::memcpy(r.data(), &first, 4);
    std::memcpy(r.data() + 4, &second, 4);
    for (size_t i = 0; i < tail.size(); ++i) r[8 + i] = char(tail[i]);
    return r;
}

}  // namespace

TEST(VideoProcDemo, SettingsChangeTheModel) {
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CProcessorVInfo service(create);
    ASSERT_EQ(service.DemoDevice_Init(2, 0x20003), RC_OK);
    CHwProcessorInfo& p = *service.GetProcessorInfo(2);

    // Processor level: 0x30 sets the sync source, 0x33 (the delay) nothing.
    const SVRegularVSyncInfo before = *p.GetVSyncInfo();
    std::vector<char> delay = Record(40, 41, {42});
    EXPECT_EQ(service.SetDemoDeviceInfo(2, 0x33, delay.data(), true), RC_OK);
    EXPECT_EQ(std::memcmp(p.GetVSyncInfo(), &before, sizeof before), 0);
    std::vector<char> source = Record(2, 0, {});
    EXPECT_EQ(service.SetDemoDeviceInfo(2, 0x30, source.data(), false), RC_OK);
    EXPECT_EQ(p.GetVSyncInfo()->value32, 2u);
    EXPECT_EQ(p.SetDemoDeviceInfo(0x30, nullptr, false), 0xE0830001u);
    std::vector<char> bits = Record(0, 0, {});
    bits[0] = 12;
    EXPECT_EQ(p.SetDemoDeviceInfo(0x5C, bits.data(), false), RC_OK);
    EXPECT_EQ(p.GetProcessorOtherInfo()->GetVideoBitWidth(), 12);

    // Input board in slot 3, input 1: brightness 0x440 applies, the red gain
    // 0x443 is ignored, as is an input the board lacks.
    const SInputVideoColorInfo* colour = p.GetInputVideoColorInfo(3, 1);
    ASSERT_NE(colour, nullptr);
    const uint32_t red = colour->red;
    std::vector<char> bright = Record(3, 1, {0x34, 0x12});
    EXPECT_EQ(service.SetDemoDeviceInputBoardInfo(2, 0x440, 3, bright.data()), RC_OK);
    EXPECT_EQ(colour->brightness, 0x1234);
    EXPECT_EQ(colour->videoMark.slotNum, 3);
    EXPECT_EQ(colour->videoMark.sourceIndex, 1);
    std::vector<char> gain = Record(3, 1, {0x43, 0x04});
    EXPECT_EQ(service.SetDemoDeviceInputBoardInfo(2, 0x443, 3, gain.data()), RC_OK);
    EXPECT_EQ(colour->red, red);
    std::vector<char> name = Record(3, 1, {'C', 'a', 'm'});
    EXPECT_EQ(p.SetDemoDeviceInputBoardInfo(0x401, 3, name.data()), RC_OK);
    EXPECT_STREQ(p.GetInputVideoName(3, 1)->name, "Cam");
    std::vector<char> absent = Record(3, 40, {1, 1});
    EXPECT_EQ(p.SetDemoDeviceInputBoardInfo(0x440, 3, absent.data()), RC_OK);
    EXPECT_EQ(p.SetDemoDeviceInputBoardInfo(0x440, 99, bright.data()), 0xE0830258u);
    EXPECT_EQ(service.SetDemoDeviceInputBoardInfo(2, 0x440, 99, bright.data()), RC_OK);

    // Group switchover moves the current group; a missing group is refused.
    std::vector<char> group = Record(0, 0, {});
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1072, 0, group.data()), RC_OK);
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1072, 5, group.data()), 0xE0830258u);
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1072, 0, nullptr), 0xE0830001u);

    // Every entry refuses a processor the service does not hold.
    EXPECT_EQ(service.SetDemoDeviceInfo(9, 0x30, source.data(), false), 0xE0830259u);
    EXPECT_EQ(service.SetDemoDeviceInputBoardInfo(9, 0x440, 3, bright.data()), 0xE0830259u);
    EXPECT_EQ(service.SetDemoDeviceOutputBoardInfo(9, 0xB01, 7, bright.data()), 0xE0830259u);
    EXPECT_EQ(service.SetDemoDeviceOutputNetPortInfo(9, 0xB30, 0, bright.data()), 0xE0830259u);
    EXPECT_EQ(service.SetDemoDeviceGroupInfo(9, 0x1072, 0, group.data()), 0xE0830259u);
}
