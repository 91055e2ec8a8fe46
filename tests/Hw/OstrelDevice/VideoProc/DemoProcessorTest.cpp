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
#include "ScreenGroupInfo.h"

namespace {

// Returns the slot numbers of one board class in the order the processor reports them. The EXPECT
// records a failed call but lets the test run on, and count starts at zero, so a call that leaves
// it alone yields an empty list. The local array bounds the result at 64 slots.
std::vector<int> Slots(const CHwProcessorInfo& p, int boardClass) {
    int slots[64] = {}, count = 0;
    EXPECT_EQ(p.GetBoardSlotNumIndex(slots, &count, boardClass), RC_OK);
    return std::vector<int>(slots, slots + count);
}

}  // namespace

// Builds processors through the service and checks slot layout, indexes and device texts. Two
// processor types are held side by side, so the results also show that each index keeps its own
// board set.
TEST(VideoProcDemo, BoardsByType) {
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CProcessorVInfo service(create);
    // An ASSERT, because processor 0 is dereferenced further down and must exist by then.
    ASSERT_EQ(service.DemoDevice_Init(0, 0x20003), RC_OK);
    // Index 0 is taken, so a second build there is refused even with another type. The 11 slots
    // counted below belong to 0x20003, which shows that the refused call left the first model in
    // place.
    EXPECT_EQ(service.DemoDevice_Init(0, 0x20002), 0xE0830259u);
    ASSERT_EQ(service.DemoDevice_Init(1, 0x20009), RC_OK);
    const CHwProcessorInfo& p = *service.GetProcessorInfo(0);
    EXPECT_TRUE(p.IsSimulativeProcessor());
    EXPECT_EQ(p.GetProcessorStatus(), 1);
    int all[128] = {}, count = 0;
    ASSERT_EQ(p.GetSupportSlotIndexAndCount(all, &count), RC_OK);
    // Slots 0 to 10: three boards at 0 to 2, four inputs at 3 to 6 and four outputs at 7 to 10.
    EXPECT_EQ(count, 11);
    EXPECT_EQ(Slots(p, enBoardClassInput), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(Slots(p, enBoardClassOutput), (std::vector<int>{7, 8, 9, 10}));
    // classIndex counts within the board class, not within the type: slot 6 is the fourth input
    // board, hence 3, although its boardIndex in the table below is 1.
    EXPECT_EQ(p.GetBoardMark(6)->classIndex, 3u);
    EXPECT_EQ(p.GetBoardMark(10)->boardType, 130u);
    // Counting restarts for the output class: slots 7, 8, 9, 10 give 0, 1, 2, 3.
    EXPECT_EQ(p.GetBoardMark(10)->classIndex, 3u);
    // The slot table: board index 0 and 1 for each input type, 0 to 3 for
    // the output boards.
    const uint32_t indexes[11] = {0, 0, 0, 0, 0, 1, 1, 0, 1, 2, 3};
    // The two input types alternate over slots 3 to 6, so slots 3 and 4 are the first board of
    // their type (0) and slots 5 and 6 the second (1).
    for (int slot = 0; slot < 11; ++slot)
        EXPECT_EQ(p.GetBoardMark(slot)->boardIndex, indexes[slot]) << "slot " << slot;
    // Type 0x20009 fills seven slots without a gap; processor 0 with its 11 slots is not disturbed
    // by it.
    EXPECT_EQ(Slots(*service.GetProcessorInfo(1), enBoardClassAll),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    char text[32];
    // Starts as the capacity of the buffer, 32 bytes, so the text has to fit with its terminator.
    int length = int(sizeof text);
    ASSERT_TRUE(service.GetTypeNameAndMainVersion(0, text, length));
    EXPECT_STREQ(text, "Xantrel 1. 0");
    EXPECT_STREQ(p.GetProcessorSimpleInfo()->deviceName, "ProcessorTest");
    // IPv4 values are plain 32-bit integers with the first octet in the top byte: 0xC0 is 192. The
    // mask 0xFFFFFF00 below is therefore a 24-bit prefix.
    EXPECT_EQ(p.GetProcessorNetInfo()->first.ipAddr, 0xC0A80064u);
    EXPECT_EQ(p.GetProcessorNetInfo()->first.subnetMask, 0xFFFFFF00u);
    EXPECT_EQ(p.GetProcessorNetInfo()->first.gateway, 0xC0A80001u);
    EXPECT_EQ(p.GetProcessorNetInfo()->port, 9999);
}

// Works on a bare CHwProcessorInfo, without the service, since the demo content is made by the
// processor's own DemoDevice_Init.
TEST(VideoProcDemo, BoardContent) {
    CHwProcessorInfo p;
    ASSERT_EQ(p.DemoDevice_Init(0, 0x20003), RC_OK);
    // Inputs: type 16 boards DVI, type 17 boards HDMI 2.0, four each.
    EXPECT_EQ(p.GetBoardVideoCount(3), 4);
    // Arguments are slot and input number, both from zero. Input 2 is the third of four on the
    // type 16 board, and its source type equals the board type here.
    EXPECT_EQ(p.GetInputVideoSignalInfo(3, 2)->videoMark.sourceType, 16);
    EXPECT_EQ(p.GetBoardVideoCount(4), 4);
    // On the type 17 board the source type differs from the board type: 32, not 17. Input 3 is the
    // last of the four.
    EXPECT_EQ(p.GetInputVideoSignalInfo(4, 3)->videoMark.sourceType, 32);
    // Input 0 is the one with a live signal in the demo table; input 1 of the same board, checked
    // below, has none.
    const SInputVideoSignalInfo* first = p.GetInputVideoSignalInfo(4, 0);
    EXPECT_TRUE(first->bSignal);
    EXPECT_TRUE(first->bHDR);
    EXPECT_EQ(first->width, 1920);
    EXPECT_EQ(first->frameRate, 6000);
    EXPECT_EQ(first->bitDepth, 10u);
    EXPECT_FALSE(p.GetInputVideoSignalInfo(4, 1)->bSignal);
    EXPECT_TRUE(p.GetInputVideoClipInfo(4, 0)->bClipOn);
    // The clip rectangle is filled in for input 1 as well, so a width of 960 does not mean that
    // clipping is on; bClipOn tells that.
    EXPECT_EQ(p.GetInputVideoClipInfo(4, 1)->width, 960);
    EXPECT_EQ(p.GetInputVideoEDIDInfo(4, 1)->rate, 2000);
    EXPECT_EQ(p.GetInputVideoColorInfo(4, 1)->contrast, 10000u);
    // Output boards of type 130: 8 net ports each, numbered across boards.
    EXPECT_EQ(p.GetBoardInfo(8)->GetOutputNetPortInfo()->GetNetPortCount(), 8);
    // Absolute port numbers run on from board to board: with 8 ports each, port 31 is on board 31
    // / 8 = 3 counted from slot 7, which is slot 10. It is also the last port, as 4 * 8 = 32.
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(31)->slotNum, 10);
    // Versions and chips by class.
    EXPECT_EQ(p.GetARMVersionCount(0), 1);
    // Slot 0 has an ARM and an FPGA version plus a chip, slot 2 the same versions but no chip, and
    // the input board in slot 3 no ARM version. Code that walks the boards has to take the counts
    // per slot.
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
    // Fills the vector with group indexes, not with a count: a single 0 means that group 0 exists.
    p.GetAllGroupInfo(groups);
    EXPECT_EQ(groups, std::vector<int>{0});
    EXPECT_EQ(p.GetCurrentGroupIndex(), 0);
    // "模拟分组1" in GBK (python3's encode("gbk")).
    EXPECT_STREQ(p.GetScreenGroupNameInfo(0)->name,
                 "\xC4\xA3\xC4\xE2\xB7\xD6\xD7\xE9"
                 "1");
    EXPECT_EQ(p.GetScreenGroupOutputCount(0), 4);
    EXPECT_EQ(p.GetScreenGroupOutputSpliceInfo(0)->canvasWidth, 3840u);
}

// Covers the 4K variant of the input table, whose inputs on one board differ in source type. It is
// run on a CInputVideoInfo alone, so the mark has to be filled in by hand.
TEST(VideoProcDemo, FourKInputSet) {
    CInputVideoInfo in;
    SBoardMark mark;
    mark.boardClass = enBoardClassInput;
    mark.boardType = 20;
    mark.slotNum = 5;
    in.SimulativeInfo_InitializeFor4K(mark, 4);
    // The type index is not a plain count of earlier inputs of the same type: inputs 0 and 2 are
    // both type 32 with index 0, and input 3 is the one that gets 1.
    const int types[4] = {32, 33, 32, 32}, indexes[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        // Adds the input number to the message of a failed check, which the looped EXPECT lines
        // would not show by themselves.
        SCOPED_TRACE(i);
        EXPECT_EQ(in.GetInputFeedstageProtocolIndex(i)->sourceType, types[i]);
        EXPECT_EQ(in.GetInputFeedstageProtocolIndex(i)->sourecTypeIndex, indexes[i]);
        // The colour entry carries its own copy of the mark, so source type and slot are checked
        // there too.
        EXPECT_EQ(in.GetInputVideoColorInfo(i)->videoMark.sourceType, types[i]);
        EXPECT_EQ(in.GetInputVideoColorInfo(i)->videoMark.slotNum, 5);
    }
}

namespace {

// A parameter record: the two 32-bit address fields, then the payload.
std::vector<char> Record(int32_t first, int32_t second, std::vector<uint8_t> tail) {
    // 200 zero bytes, so a setting that reads past the given payload finds zeros and short texts
    // are terminated. The payload starts at byte 8 and is copied without a bounds check, which
    // limits it to 192 bytes.
    std::vector<char> r(200, 0);
    // Copied in the machine's own byte order, the same way a record struct would lie in memory.
    std::memcpy(r.data(), &first, 4);
    std::memcpy(r.data() + 4, &second, 4);
    for (size_t i = 0; i < tail.size(); ++i) r[8 + i] = char(tail[i]);
    return r;
}

}  // namespace

// Sends settings both through the service, which picks the processor by index, and straight to the
// processor. Where the two differ in their return code, both ways are checked.
TEST(VideoProcDemo, SettingsChangeTheModel) {
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CProcessorVInfo service(create);
    ASSERT_EQ(service.DemoDevice_Init(2, 0x20003), RC_OK);
    CHwProcessorInfo& p = *service.GetProcessorInfo(2);

    // Processor level: 0x30 sets the sync source, 0x33 (the delay) nothing.
    const SVRegularVSyncInfo before = *p.GetVSyncInfo();
    // A record with nonzero values throughout its used bytes, so that the compare below would
    // notice if any of them reached the sync data.
    std::vector<char> delay = Record(40, 41, {42});
    // RC_OK does not prove a change: the op code is accepted and the model stays as it was.
    EXPECT_EQ(service.SetDemoDeviceInfo(2, 0x33, delay.data(), true), RC_OK);
    EXPECT_EQ(std::memcmp(p.GetVSyncInfo(), &before, sizeof before), 0);
    // The sync source is the first 32-bit value of the record, hence 2 in the address field and no
    // payload.
    std::vector<char> source = Record(2, 0, {});
    EXPECT_EQ(service.SetDemoDeviceInfo(2, 0x30, source.data(), false), RC_OK);
    EXPECT_EQ(p.GetVSyncInfo()->VSyncSource, 2u);
    // The null check is made before anything is read from the record; the source set above would
    // otherwise be read from address zero.
    EXPECT_EQ(p.SetDemoDeviceInfo(0x30, nullptr, false), 0xE0830001u);
    std::vector<char> bits = Record(0, 0, {});
    // The bit width is taken from the very first byte of this record, so it is written over the
    // start of the address field.
    bits[0] = 12;
    EXPECT_EQ(p.SetDemoDeviceInfo(0x5C, bits.data(), false), RC_OK);
    EXPECT_EQ(p.GetProcessorOtherInfo()->GetVideoBitWidth(), 12);

    // Input board in slot 3, input 1: brightness 0x440 applies, the red gain
    // 0x443 is ignored, as is an input the board lacks.
    const SInputVideoColorInfo* colour = p.GetInputVideoColorInfo(3, 1);
    // The pointer is read again after the settings, so the test relies on them changing the entry
    // in place rather than replacing the table.
    ASSERT_NE(colour, nullptr);
    const uint32_t red = colour->red;
    // Payload bytes are in little-endian order: 0x34, 0x12 is read as 0x1234.
    std::vector<char> bright = Record(3, 1, {0x34, 0x12});
    EXPECT_EQ(service.SetDemoDeviceInputBoardInfo(2, 0x440, 3, bright.data()), RC_OK);
    EXPECT_EQ(colour->brightness, 0x1234);
    // A setting also writes the record's slot and input number into the mark of the entry it
    // changes.
    EXPECT_EQ(colour->videoMark.slotNum, 3);
    EXPECT_EQ(colour->videoMark.sourceIndex, 1);
    std::vector<char> gain = Record(3, 1, {0x43, 0x04});
    // Again RC_OK for a setting that is ignored; the unchanged red value is the real check.
    EXPECT_EQ(service.SetDemoDeviceInputBoardInfo(2, 0x443, 3, gain.data()), RC_OK);
    EXPECT_EQ(colour->red, red);
    // No terminator is given: the zero fill of the record ends the name after three characters.
    std::vector<char> name = Record(3, 1, {'C', 'a', 'm'});
    EXPECT_EQ(p.SetDemoDeviceInputBoardInfo(0x401, 3, name.data()), RC_OK);
    EXPECT_STREQ(p.GetInputVideoName(3, 1)->name, "Cam");
    // EDID: size, rate, depth and mode; the custom timing with mode 1 only.
    SVSetInputVideoEDID edid;
    edid.slotNum = 3;
    edid.videoIndex = 1;
    edid.width = 2560;
    edid.height = 1440;
    edid.rate = 6000;
    edid.colorDepth = 12;
    edid.supportRGB = true;  // the option flags are not applied
    edid.edidType = 1;
    edid.hFrontPorch = 48;
    edid.vTotal = 1481;
    edid.pixelFrequency = 24170;
    // The struct is passed as raw bytes, so its member order and alignment are the record format.
    // Slot and input number must stay in front, because they select the entry.
    EXPECT_EQ(p.SetDemoDeviceInputBoardInfo(0x404, 3, reinterpret_cast<char*>(&edid)), RC_OK);
    const SInputVideoEDIDInfo* e = p.GetInputVideoEDIDInfo(3, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->width, 2560);
    EXPECT_EQ(e->height, 1440);
    EXPECT_EQ(e->rate, 6000);
    EXPECT_EQ(e->bitDepth, 12u);
    // The timing mode is taken from edidType, and the value 1 is what lets the custom timing
    // fields below through.
    EXPECT_EQ(e->timingMode, 1u);
    EXPECT_EQ(e->CustomTiming().hFrontPorch, 48);
    EXPECT_EQ(e->CustomTiming().vTotal, 1481);
    EXPECT_EQ(e->CustomTiming().pixelFreq, 24170u);
    // The slot exists but input 40 does not. That case is passed over with RC_OK, unlike a slot
    // without a board.
    std::vector<char> absent = Record(3, 40, {1, 1});
    EXPECT_EQ(p.SetDemoDeviceInputBoardInfo(0x440, 3, absent.data()), RC_OK);
    EXPECT_EQ(p.SetDemoDeviceInputBoardInfo(0x440, 99, bright.data()), 0xE0830258u);
    // The same missing slot 99 gives an error from the processor and RC_OK from the service, so a
    // caller of the service cannot learn from the return code that no board was found.
    EXPECT_EQ(service.SetDemoDeviceInputBoardInfo(2, 0x440, 99, bright.data()), RC_OK);

    // Group switchover moves the current group; a missing group is refused.
    std::vector<char> group = Record(0, 0, {});
    // Group 0 is the group addressed by the argument and also the one named in the record.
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

namespace {

// Views a record struct as the byte pointer the setting calls take. Nothing is copied: the pointer
// is good as long as the object lives. Pass the struct itself, since a pointer argument would
// expose the bytes of the pointer.
template <typename R>
const char* Raw(const R& r) {
    return reinterpret_cast<const char*>(&r);
}

}  // namespace

// The demo group takes each setting into its model: colour fields, name,
// EDID, layers, scenes, outputs, and the layer and output sources with the
// board's own video mark.
TEST(VideoProcDemo, GroupSettingsChangeTheModel) {
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CProcessorVInfo service(create);
    ASSERT_EQ(service.DemoDevice_Init(0, 0x20003), RC_OK);
    CHwProcessorInfo& p = *service.GetProcessorInfo(0);
    // A reference into the processor's own group: settings go in through p and are read back
    // through g, so a change made on a copy would not be seen.
    CScreenGroupInfo& g = *p.GetGroupInfo(0);

    // Colour: one field per op code.
    struct SColour {
        // Pairs an op code with a pointer to the member it must change, which lets one loop check
        // seven fields.
        int op;
        uint16_t SGroupColorInfo::*field;
    };
    const SColour colours[] = {
        {0x1053, &SGroupColorInfo::redGain},    {0x1054, &SGroupColorInfo::greenGain},
        {0x1055, &SGroupColorInfo::blueGain},   {0x1056, &SGroupColorInfo::tone},
        {0x1057, &SGroupColorInfo::saturation}, {0x1058, &SGroupColorInfo::brightCompensation},
        {0x1059, &SGroupColorInfo::contrast},
    };
    // Raised before each use, so the fields get 101 to 107. With distinct values an op code that
    // wrote a neighbouring field would fail.
    uint16_t v = 100;
    for (const SColour& c : colours) {
        SVGroupValue r;
        r.value = ++v;
        EXPECT_EQ(p.SetDemoDeviceGroupInfo(c.op, 0, Raw(r)), RC_OK);
        // The member operator binds less tightly than the call and the dot, so this reads field
        // c.field of the object returned by Color().
        EXPECT_EQ(g.Color().*c.field, v) << std::hex << c.op;
    }
    // Brightness and HDR mode have record types of their own and so stay outside the loop above.
    SVSetGroupBright bright;
    bright.brightness = 4321;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1050, 0, Raw(bright)), RC_OK);
    EXPECT_EQ(g.Color().brightness, 4321);
    SVSetHdrMode hdr;
    hdr.mode = 3;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1067, 0, Raw(hdr)), RC_OK);
    EXPECT_EQ(g.Color().hdrMode, 3u);

    SVSetGroupName name;
    std::strcpy(name.name, "Main");
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1070, 0, Raw(name)), RC_OK);
    EXPECT_STREQ(g.Name().name, "Main");

    // EDID: the custom timing only with timing mode 1.
    SVSetGrounpEDID edid;
    edid.rate = 5000;
    edid.width = 3840;
    edid.height = 2160;
    edid.colorDepth = 10;
    // The record holds a front porch of 88 while the mode is 0, so the zero checked below shows
    // that the field was skipped, not that it was absent.
    edid.edidType = 0;
    edid.hFrontPorch = 88;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1071, 0, Raw(edid)), RC_OK);
    EXPECT_EQ(g.EDID().frameRate, 5000u);
    EXPECT_EQ(g.EDID().width, 3840);
    EXPECT_EQ(g.EDID().bitDepth, 10u);
    EXPECT_EQ(g.EDID().hFrontPorch, 0);
    edid.edidType = 1;
    // The identical record with the mode alone changed to 1 now brings the 88 through.
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1071, 0, Raw(edid)), RC_OK);
    EXPECT_EQ(g.EDID().timingMode, 1u);
    EXPECT_EQ(g.EDID().hFrontPorch, 88);

    // Layers: appended at the count, refused past it or below 0; deleting
    // one renumbers those after it.
    const int layers = g.GetLayerCount();
    for (int i = 0; i < 3; ++i) {
        SVSetInputLayerCoordinate r;
        // An index equal to the current count appends. The count grows by one per round, so
        // layers, layers + 1 and layers + 2 are valid in turn.
        r.layerIndex = layers + i;
        r.window = {10 * i, 20, 640, 360};
        EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1021, 0, Raw(r)), RC_OK);
    }
    ASSERT_EQ(g.GetLayerCount(), layers + 3);
    // The window is x, y, width, height. The third layer has x = 10 * 2 = 20, and the distinct x
    // values identify the layers after the delete below.
    EXPECT_EQ(g.GetLayerInfo(layers + 2)->x, 20u);
    EXPECT_EQ(g.GetLayerInfo(layers + 2)->width, 640u);
    // The count is now layers + 3, which would still append; layers + 4 would leave a gap and is
    // refused, as is a negative index.
    for (int bad : {layers + 4, -1}) {
        SVSetInputLayerCoordinate r;
        r.layerIndex = bad;
        EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1021, 0, Raw(r)), 0xE083025Cu) << bad;
    }
    SVDeleteLayer del;
    // The middle one of the three added layers, so that one layer behind it has to move down.
    del.layerIndex = layers + 1;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1023, 0, Raw(del)), RC_OK);
    ASSERT_EQ(g.GetLayerCount(), layers + 2);
    // The former layers + 2 took the free place: its stored index is now layers + 1, while its x
    // of 20 came along unchanged.
    EXPECT_EQ(g.GetLayerInfo(layers + 1)->layerIndex, uint32_t(layers + 1));
    EXPECT_EQ(g.GetLayerInfo(layers + 1)->x, 20u);

    // Layer source: the input board's mark with the record's slot and input.
    SVSetInputLayerFeedstage source;
    // Layer 0 exists in any case, since at least two of the layers added above remain.
    source.layerIndex = 0;
    source.slotNum = 3;
    source.videoIndex = 1;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1020, 0, Raw(source)), RC_OK);
    const sVideoMark* in = p.GetInputVideoProtocolIndex(3, 1);
    ASSERT_NE(in, nullptr);
    // The source type is not part of the record; it is looked up on the board, which is why slot
    // and input have to exist.
    EXPECT_EQ(g.GetLayerInfo(0)->mark.sourceType, uint32_t(in->sourceType));
    EXPECT_EQ(g.GetLayerInfo(0)->mark.slotNum, 3u);
    EXPECT_EQ(g.GetLayerInfo(0)->mark.sourceIndex, 1u);
    // A slot without a board and an input missing on an existing board (40, below) are told apart
    // by their error codes.
    source.slotNum = 99;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1020, 0, Raw(source)), 0xE0830258u);
    source.slotNum = 3;
    source.videoIndex = 40;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1020, 0, Raw(source)), 0xE0830001u);
    // A slot of -1 removes the source and succeeds, although the input number is still the invalid
    // 40: the negative slot is dealt with before the input is looked up.
    source.slotNum = -1;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1020, 0, Raw(source)), RC_OK);
    EXPECT_EQ(g.GetLayerInfo(0)->mark.sourceType, 0u);
    // A negative input is no source either, on a board that exists.
    source.slotNum = 3;
    source.videoIndex = 1;
    // Sets a real source again first. Without it the mark would already be zero and the next check
    // would pass even if a negative input did nothing.
    ASSERT_EQ(p.SetDemoDeviceGroupInfo(0x1020, 0, Raw(source)), RC_OK);
    ASSERT_NE(g.GetLayerInfo(0)->mark.sourceType, 0u);
    source.videoIndex = -1;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1020, 0, Raw(source)), RC_OK);
    EXPECT_EQ(g.GetLayerInfo(0)->mark.sourceType, 0u);

    // Scenes: saved from the current layers, cleared by 0xFFFF, loaded back
    // only while valid; 128 is out of range.
    SVSaveScene save;
    // Scene 5 stores the layers as they are at this point, layers + 2 of them; the load further
    // down must bring back this number.
    save.sceneIndex = 5;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1001, 0, Raw(save)), RC_OK);
    EXPECT_TRUE(g.IsEffectiveScene(5));
    EXPECT_EQ(g.GetSceneLayerCount(5), g.GetLayerCount());
    // Valid scene indexes are 0 to 127, so 128 is the first one refused.
    save.sceneIndex = 128;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1001, 0, Raw(save)), 0xE0830255u);
    SVDeleteLayer all;
    // For the delete record 255 stands for the whole set of layers, not for a layer of that
    // number.
    all.layerIndex = 255;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1023, 0, Raw(all)), RC_OK);
    EXPECT_EQ(g.GetLayerCount(), 0);
    SVLoadingScene load;
    load.sceneIndex = 5;
    // The group is empty at this point, so the restored count can come from the stored scene
    // alone.
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1002, 0, Raw(load)), RC_OK);
    EXPECT_EQ(g.GetLayerCount(), layers + 2);
    SVDeleteScene wipe;
    // Clearing drops the stored layers too, not just the valid mark, as the zero layer count of
    // scene 5 shows.
    wipe.sceneIndex = 0xFFFF;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1004, 0, Raw(wipe)), RC_OK);
    EXPECT_FALSE(g.IsEffectiveScene(5));
    EXPECT_EQ(g.GetSceneLayerCount(5), 0);
    // Loading a scene that is not stored leaves the group's layers.
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1002, 0, Raw(load)), RC_OK);
    // The load reports RC_OK without doing anything. Had the wiped scene been applied, the count
    // would have dropped to 0.
    EXPECT_EQ(g.GetLayerCount(), layers + 2);

    // Outputs: the splice makes them; names and coordinates below the count.
    SVSetGroupOutputSplice splice;
    // Two outputs, in a splice of two by one. Output 1 is therefore the last valid index and 2 the
    // first one past the count.
    splice.outputCount = 2;
    splice.spliceCount1 = 2;
    splice.spliceCount2 = 1;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x10A0, 0, Raw(splice)), RC_OK);
    ASSERT_EQ(g.GetOutputCount(), 2);
    SVSetGroupOutputName out;
    out.outputIndex = 1;
    std::strcpy(out.name, "Right");
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x10A1, 0, Raw(out)), RC_OK);
    EXPECT_STREQ(g.GetOutputNameInfo(1)->name, "Right");
    out.outputIndex = 2;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x10A1, 0, Raw(out)), RC_OK);  // past the count: nothing
    SVSetGroupOutputCoordinate at;
    at.outputIndex = 1;
    // The rectangle is x, y, width, height: the second output begins where a first one of 1920
    // pixels would end.
    at.rect = {1920, 0, 1920, 1080};
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x10A3, 0, Raw(at)), RC_OK);
    EXPECT_EQ(g.GetOutputCoordinate(1).x, 1920u);
    EXPECT_EQ(g.GetOutputCoordinate(1).height, 1080u);
    SVSetSignalForGroupOutput signal;
    signal.outputIndex = 1;
    // Unlike a layer source, an output signal naming a missing board is accepted: slot and input
    // number are stored as given and the board fields stay zero.
    signal.slotNum = 99;  // no board: an all-zero mark
    signal.videoIndex = 2;
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x10A2, 0, Raw(signal)), RC_OK);
    EXPECT_EQ(g.GetOutputCoordinate(1).mark.slotNum, 99u);
    EXPECT_EQ(g.GetOutputCoordinate(1).mark.sourceIndex, 2u);
    EXPECT_EQ(g.GetOutputCoordinate(1).mark.boardType, 0u);

    // A null record: refused; the layer order's own code on the group.
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1050, 0, nullptr), 0xE0830001u);
    // Called on the group directly, so the result is the group's own code, which differs from the
    // one the processor gives for a null record.
    EXPECT_EQ(g.SetSimulativeInfo(0x1024, nullptr), 0x80000008u);
    // The record is valid here; the null last argument alone leads to the refusal.
    EXPECT_EQ(g.SetSimulativeInfoEx(0x1020, Raw(source), nullptr), 0xE0830001u);
}

// Several control areas at once: each goes to the board holding its port;
// a port no board holds stops the walk with the areas before it applied.
TEST(VideoProcDemo, SeveralControlAreasGoToTheirPorts) {
    CHwProcessorInfo p;
    ASSERT_EQ(p.DemoDevice_Init(0, 0x20002), RC_OK);  // four boards of 20 ports: 0 to 79
    SVMultiPortControlArea areas;
    // Sent before count or entries are filled in, and refused with a code different from that of
    // an unknown port.
    EXPECT_EQ(p.SetDemoDeviceOutputMultiNetPortInfo(0xB35, areas), 0xE0830000u);

    // The order matters: a valid port, then 500, which no board holds, then a valid port again
    // that must not be reached.
    areas.count = 3;
    areas.entries[0].portIndex = 3;
    areas.entries[0].area = {10, 20, 30, 40};
    areas.entries[1].portIndex = 500;
    areas.entries[1].area = {1, 1, 1, 1};
    areas.entries[2].portIndex = 41;
    areas.entries[2].area = {50, 60, 70, 80};
    EXPECT_EQ(p.SetDemoDeviceOutputMultiNetPortInfo(0xB35, areas), 0xE0830001u);
    // Port 3 comes before the bad entry, so its area stays applied although the call as a whole
    // reports an error. There is no rollback.
    const SNetPortInfo* first = p.GetNetPortInfoByAbsPortIndex(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((std::vector<int>{first->x, first->y, first->width, first->height}),
              (std::vector<int>{10, 20, 30, 40}));
    // Port 41 is on the third board, as 41 / 20 = 2. Its area is still zero because the walk ended
    // at entry 1.
    const SNetPortInfo* third = p.GetNetPortInfoByAbsPortIndex(41);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->x, 0);
    EXPECT_EQ(third->width, 0);

    // 79 is the last port, 4 * 20 - 1. With the bad entry replaced, the same record goes through
    // to its end.
    areas.entries[1].portIndex = 79;
    EXPECT_EQ(p.SetDemoDeviceOutputMultiNetPortInfo(0xB35, areas), RC_OK);
    // Reads through the pointer fetched before this call, so the port entry has to be updated in
    // place.
    EXPECT_EQ((std::vector<int>{third->x, third->y, third->width, third->height}),
              (std::vector<int>{50, 60, 70, 80}));
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(79)->height, 1);
}

namespace {

// Type, index and slot are 16, 2 and 3, different on purpose of the checks: two swapped mark
// fields could not go unnoticed.
SBoardMark DviBoard() {
    SBoardMark mark;
    mark.boardClass = enBoardClassInput;
    mark.boardType = 16;
    mark.boardIndex = 2;
    mark.slotNum = 3;
    return mark;
}

// Copies byte by byte, so any offset works whatever its alignment. The offset is not checked and
// must leave two bytes within the 200 of the record.
void Put16(std::vector<char>& r, size_t at, uint16_t v) {
    std::memcpy(r.data() + at, &v, 2);
}

// The 32-bit counterpart: the offset must leave four bytes within the record.
void Put32(std::vector<char>& r, size_t at, uint32_t v) {
    std::memcpy(r.data() + at, &v, 4);
}

}  // namespace

// Every field of the demo input table, for four DVI inputs.
TEST(VideoProcDemo, InputTableForEveryInput) {
    CInputVideoInfo in;
    in.SimulativeInfo_Initialize(DviBoard(), 16, 4);
    // The loop dereferences entries 0 to 3, so a wrong count has to end the test here.
    ASSERT_EQ(in.GetInputVideoCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SInputVideoInfo& v = *in.GetInputVideoInfo(i);
        // Signal flags and clipping are on for input 0 alone; sizes, rates and colour values are
        // the same for all four.
        const bool first = i == 0;
        // The input and five of its parts hold separate copies of the mark. A copy left unfilled
        // would show here.
        for (const sVideoMark* m :
             {&v.videoMark, &v.nameInfo.videoMark, &v.signalInfo.videoMark, &v.clipInfo.videoMark,
              &v.edidInfo.videoMark, &v.colorInfo.videoMark}) {
            EXPECT_EQ(m->slotNum, 3);
            EXPECT_EQ(m->boardType, 16);
            EXPECT_EQ(m->boardIndex, 2);
            EXPECT_EQ(m->sourceType, 16);
            EXPECT_EQ(m->sourceIndex, i);
        }
        // The subtitle and logo marks are not in the table.
        EXPECT_EQ(v.subtitleInfo.videoMark.slotNum, 0);
        EXPECT_EQ(v.logoInfo.videoMark.sourceType, 0);
        EXPECT_EQ(v.nameInfo.name[0], 0);
        const SInputVideoSignalInfo& s = v.signalInfo;
        EXPECT_EQ(s.bSignal, first);
        EXPECT_EQ(s.bHDR, first);
        EXPECT_EQ(s.bInterlaced, first);
        EXPECT_EQ(s.bNoDelay, first);
        EXPECT_EQ(s.bGrayExpand, first);
        EXPECT_FALSE(s.bInputRange);
        EXPECT_EQ(s.interfaceRate, 10u);
        EXPECT_EQ(s.width, 1920);
        EXPECT_EQ(s.height, 1080);
        EXPECT_EQ(s.frameRate, 6000);
        EXPECT_EQ(s.bitDepth, 10u);
        EXPECT_EQ(s.colorFormat, 0u);
        EXPECT_EQ(v.clipInfo.bClipOn, first);
        EXPECT_EQ(v.clipInfo.x, 0);
        EXPECT_EQ(v.clipInfo.y, 0);
        EXPECT_EQ(v.clipInfo.width, 960);
        EXPECT_EQ(v.clipInfo.height, 540);
        EXPECT_EQ(v.edidInfo.rate, 2000);
        EXPECT_EQ(v.edidInfo.width, 1920);
        EXPECT_EQ(v.edidInfo.height, 1080);
        EXPECT_EQ(v.edidInfo.optionBit8, 1u);
        EXPECT_FALSE(v.edidInfo.bOptionBit11);
        EXPECT_EQ(v.edidInfo.timingMode, 0u);
        EXPECT_EQ(v.edidInfo.bitDepth, 0u);
        EXPECT_EQ(v.colorInfo.brightness, 10000);
        EXPECT_EQ(v.colorInfo.hue, 0);
        EXPECT_EQ(v.colorInfo.saturation, 10000u);
        EXPECT_EQ(v.colorInfo.luminanceCompensation, 0);
        EXPECT_EQ(v.colorInfo.contrast, 10000u);
        EXPECT_EQ(v.colorInfo.red, 0u);
        EXPECT_EQ(v.videoMark.sourecTypeIndex, 0);
    }
    // A second run with the same count rewrites the table and keeps the rest.
    std::vector<char> balance = Record(3, 2, {});
    // The balance values are not part of the demo table, so they serve as the data that must
    // outlive the second run; brightness, changed next, is in the table and must go back to 10000.
    Put32(balance, 8, 7);
    in.SetSimulativeInfo(0x44A, balance.data());
    std::vector<char> bright = Record(3, 2, {0x34, 0x12});
    in.SetSimulativeInfo(0x440, bright.data());
    in.SimulativeInfo_Initialize(DviBoard(), 16, 4);
    EXPECT_EQ(in.GetInputVideoBalancedInfo(2)->balanceValue1, 7u);
    EXPECT_EQ(in.GetInputVideoColorInfo(2)->brightness, 10000);
}

// Each demo input setting, with a record laid out by hand: the slot and the
// source index first (32-bit each), then the fields at their natural
// alignment. The record's slot (7) differs from the board's (3) so that the
// mark shows what the setting wrote.
TEST(VideoProcDemo, InputSettingsByOpCode) {
    // Both the table and the settings are driven without a processor around them, so
    // SetSimulativeInfo gets the bare record and picks the input from its second value.
    CInputVideoInfo in;
    in.SimulativeInfo_Initialize(DviBoard(), 16, 4);
    // Bound once and read after each setting. This holds because the settings edit the entry in
    // place and the table is not built again in this test.
    const SInputVideoInfo& v = *in.GetInputVideoInfo(1);
    // Gives a fresh zeroed record for input 1, so no payload is carried over from the setting
    // before.
    auto rec = [] { return Record(7, 1, {}); };
    auto marked = [](const sVideoMark& m) {
        EXPECT_EQ(m.slotNum, 7);
        EXPECT_EQ(m.sourceIndex, 1);
    };

    // A name of 64 bytes, no terminator.
    std::vector<char> r = rec();
    // The name fills its field completely, so it is compared by length; a string compare would
    // read past the 64 bytes in search of a terminator.
    std::memset(r.data() + 8, 'N', 64);
    in.SetSimulativeInfo(0x401, r.data());
    EXPECT_EQ(std::string(v.nameInfo.name, 64), std::string(64, 'N'));

    r = rec();
    r[8] = 1;
    in.SetSimulativeInfo(0x402, r.data());
    EXPECT_TRUE(v.clipInfo.bClipOn);
    marked(v.clipInfo.videoMark);
    EXPECT_EQ(v.clipInfo.videoMark.boardType, 16);  // the other mark fields stay
    EXPECT_EQ(v.clipInfo.videoMark.sourceType, 16);

    r = rec();
    // Four 16-bit values without gaps: x at 8, y at 10, width at 12, height at 14.
    Put16(r, 8, 10);
    Put16(r, 10, 20);
    Put16(r, 12, 640);
    Put16(r, 14, 480);
    in.SetSimulativeInfo(0x403, r.data());
    EXPECT_EQ(v.clipInfo.x, 10);
    EXPECT_EQ(v.clipInfo.y, 20);
    EXPECT_EQ(v.clipInfo.width, 640);
    EXPECT_EQ(v.clipInfo.height, 480);

    r = rec();
    r[8] = 1;
    in.SetSimulativeInfo(0x405, r.data());
    EXPECT_TRUE(v.signalInfo.bNoDelay);
    // Input 1 starts with both flags off, so this shows that 0x405 does not touch the flag that
    // 0x406 sets from the same record next.
    EXPECT_FALSE(v.signalInfo.bGrayExpand);
    in.SetSimulativeInfo(0x406, r.data());
    EXPECT_TRUE(v.signalInfo.bGrayExpand);

    // Subtitle: styles at 8-10, font 11-74, values 76, 78, 80, option 82, text 83-146.
    r = rec();
    r[8] = 1;
    // Byte 9 is left at zero between two set flags, so that a shifted read of the three styles
    // would be noticed.
    r[10] = 1;
    // The font takes bytes 11 to 74. The next field is 16 bits wide and needs an even offset, so
    // byte 75 is padding and the values begin at 76.
    std::memcpy(r.data() + 11, "SimSun", 6);
    Put16(r, 76, 11);
    Put16(r, 78, 22);
    Put16(r, 80, 33);
    r[82] = 1;
    // Single bytes need no alignment, so the text follows byte 82 directly: 83 + 64 - 1 = 146.
    std::memcpy(r.data() + 83, "hello", 5);
    in.SetSimulativeInfo(0x420, r.data());
    const SInputVideoSubtitleInfo& st = v.subtitleInfo;
    marked(st.videoMark);
    EXPECT_TRUE(st.bStyle0);
    EXPECT_FALSE(st.bStyle1);
    EXPECT_TRUE(st.bStyle2);
    EXPECT_STREQ(st.fontName, "SimSun");
    EXPECT_EQ(st.subtitleValue1, 11);
    EXPECT_EQ(st.subtitleValue2, 22);
    EXPECT_EQ(st.subtitleValue3, 33);
    // Stays false although byte 82 of the record is 1: this setting does not carry that byte into
    // the flag.
    EXPECT_FALSE(st.bSubtitleExtra);
    EXPECT_STREQ(st.text, "hello");

    r = rec();
    Put16(r, 8, 100);
    Put16(r, 10, 200);
    in.SetSimulativeInfo(0x421, r.data());
    EXPECT_EQ(st.x, 100);
    EXPECT_EQ(st.y, 200);
    // The logo position has the layout of the subtitle position, so the same record serves both;
    // the op code alone decides the target.
    in.SetSimulativeInfo(0x430, r.data());
    marked(v.logoInfo.videoMark);
    EXPECT_EQ(v.logoInfo.x, 100);
    EXPECT_EQ(v.logoInfo.y, 200);
    r = rec();
    r[8] = 1;
    in.SetSimulativeInfo(0x422, r.data());
    EXPECT_TRUE(st.bSubtitleShown);
    // Showing the subtitle must leave the logo hidden until 0x431 is sent with the same record.
    EXPECT_FALSE(v.logoInfo.bLogoShown);
    in.SetSimulativeInfo(0x431, r.data());
    EXPECT_TRUE(v.logoInfo.bLogoShown);

    // Colour: one value at byte 8 each (16-bit, the contrast 32-bit).
    const struct {
        int op;
        uint32_t value;
        bool wide;
    } colours[] = {{0x442, 6500, false},
                   {0x446, 180, false},
                   {0x447, 15000, false},
                   {0x448, 300, false},
                   {0x449, 40000, true}};
    // The values differ from one another and from the table's, so a value landing in the wrong
    // field would be seen.
    for (const auto& c : colours) {
        r = rec();
        if (c.wide)
            Put32(r, 8, c.value);
        else
            Put16(r, 8, uint16_t(c.value));
        in.SetSimulativeInfo(c.op, r.data());
    }
    const SInputVideoColorInfo& col = v.colorInfo;
    marked(col.videoMark);
    EXPECT_EQ(col.colorTemperature, 6500);
    EXPECT_EQ(col.hue, 180);
    EXPECT_EQ(col.saturation, 15000u);
    EXPECT_EQ(col.luminanceCompensation, 300);
    EXPECT_EQ(col.contrast, 40000u);
    // No code in the loop sets brightness, so it still has the value from the table.
    EXPECT_EQ(col.brightness, 10000);

    r = rec();
    // Three 32-bit values in a row, at bytes 8, 12 and 16.
    Put32(r, 8, 5);
    Put32(r, 12, 6);
    Put32(r, 16, 7);
    in.SetSimulativeInfo(0x44A, r.data());
    marked(v.balancedInfo.videoMark);
    EXPECT_EQ(v.balancedInfo.balanceValue1, 5u);
    EXPECT_EQ(v.balancedInfo.balanceValue2, 6u);
    EXPECT_EQ(v.balancedInfo.balanceValue3, 7u);

    // The colour-temperature switch and the gains change nothing, nor does a
    // null record.
    const SInputVideoInfo before = v;
    r = rec();
    // Sets bytes 8 and 9 both to 1, so the payload is nonzero whether a setting reads it as 8, 16
    // or 32 bits.
    Put32(r, 8, 0x0101);
    for (int op : {0x441, 0x443, 0x444, 0x445, 0x400, 0x44B}) in.SetSimulativeInfo(op, r.data());
    in.SetSimulativeInfo(0x440, nullptr);
    EXPECT_EQ(std::memcmp(&before, &v, sizeof before), 0);
    // An input the board lacks touches no other input.
    const SInputVideoInfo firstBefore = *in.GetInputVideoInfo(0);
    // Four inputs are numbered 0 to 3, so 4 is the first missing one. Input 0 is compared to rule
    // out a fallback to the start of the table.
    std::vector<char> absent = Record(7, 4, {0x34, 0x12});
    in.SetSimulativeInfo(0x440, absent.data());
    EXPECT_EQ(std::memcmp(&firstBefore, in.GetInputVideoInfo(0), sizeof firstBefore), 0);

    // EDID with timing mode 0 keeps the area; the option flags are not taken.
    SVSetInputVideoEDID edid;
    edid.slotNum = 7;
    edid.videoIndex = 1;
    edid.edidType = 1;
    edid.hFrontPorch = 48;
    edid.pixelFrequency = 24170;
    in.SetSimulativeInfo(0x404, reinterpret_cast<const char*>(&edid));
    // The first record stored 48 and 24170 under mode 1. This one carries 99 under mode 0, so
    // finding 48 afterwards shows that the old timing was kept, not cleared.
    edid.edidType = 0;
    edid.hFrontPorch = 99;
    edid.supportYCbCr444 = true;
    edid.standard = 0;
    edid.extendedMode = true;
    in.SetSimulativeInfo(0x404, reinterpret_cast<const char*>(&edid));
    EXPECT_EQ(v.edidInfo.timingMode, 0u);
    EXPECT_EQ(v.edidInfo.CustomTiming().hFrontPorch, 48);
    EXPECT_EQ(v.edidInfo.CustomTiming().pixelFreq, 24170u);
    // The demo table starts these two at 1 and false, so 0 and true mean that the EDID setting
    // does write them; bOption3 below is not switched on.
    EXPECT_EQ(v.edidInfo.optionBit8, 0u);
    EXPECT_TRUE(v.edidInfo.bOptionBit11);
    EXPECT_FALSE(v.edidInfo.bOption3);
    marked(v.edidInfo.videoMark);
}

// Each processor-level demo record lands in its own field: the network
// setting keeps the address, the name and the login replace whole blocks.
// A lowered brightness compensation arrives as its 16-bit two's complement;
// the model keeps it signed, as the colour reply of a real processor does.
TEST(VideoProcDemo, NegativeCompensationStaysSigned) {
    CInputVideoInfo in;
    in.SimulativeInfo_Initialize(DviBoard(), 16, 4);
    // The 16-bit value is read as signed: 0xFFCE is 65486, and 65486 - 65536 = -50. 0x7FFF is the
    // largest value that stays positive.
    for (const auto& c :
         {std::make_pair(uint16_t(0xFFCE), -50), std::make_pair(uint16_t(0xFFFF), -1),
          std::make_pair(uint16_t(0x7FFF), 32767)}) {
        std::vector<char> r = Record(7, 1, {});
        Put16(r, 8, c.first);
        in.SetSimulativeInfo(0x448, r.data());
        EXPECT_EQ(in.GetInputVideoInfo(1)->colorInfo.luminanceCompensation, c.second) << c.first;
    }
}

TEST(VideoProcDemo, ProcessorRecordsReachTheirFields) {
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CProcessorVInfo service(create);
    ASSERT_EQ(service.DemoDevice_Init(2, 0x20003), RC_OK);
    CHwProcessorInfo& p = *service.GetProcessorInfo(2);

    // Copied by value before the setting, so that the later compare is with the old address.
    const uint32_t ip = p.GetProcessorNetInfo()->first.ipAddr;
    SVProcessorNetInfo net;
    net.mode = 1;
    // Differs from the current address on purpose; if the setting took it over, the
    // unchanged-address check would fail.
    net.ipAddr = ip + 7;
    net.subnetMask = 0xFFFF0000u;
    net.gateway = 0x0A000001u;
    net.port = 5000;
    EXPECT_EQ(p.SetDemoDeviceInfo(0x10, reinterpret_cast<const char*>(&net), false), RC_OK);
    EXPECT_TRUE(p.GetProcessorNetInfo()->first.flag);
    EXPECT_EQ(p.GetProcessorNetInfo()->first.ipAddr, ip);
    EXPECT_EQ(p.GetProcessorNetInfo()->first.subnetMask, 0xFFFF0000u);
    EXPECT_EQ(p.GetProcessorNetInfo()->first.gateway, 0x0A000001u);
    EXPECT_EQ(p.GetProcessorNetInfo()->port, 5000);

    SVProcessorName name;
    // Fills the name to the last byte, without a terminator, so it is compared as a 64-byte block.
    std::memset(name.name, 'x', sizeof name.name);
    EXPECT_EQ(p.SetDemoDeviceInfo(0x11, name.name, false), RC_OK);
    EXPECT_EQ(std::memcmp(p.GetProcessorBasicInfo()->processorName, name.name, 64), 0);
    // The block compare after this shorter name would find any x left over from the long one:
    // copying just the two letters is not enough.
    SVProcessorName shorter;
    std::memcpy(shorter.name, "Ab", 2);
    EXPECT_EQ(p.SetDemoDeviceInfo(0x11, shorter.name, false), RC_OK);
    EXPECT_EQ(std::memcmp(p.GetProcessorBasicInfo()->processorName, shorter.name, 64), 0);

    SVProcessorLoginFlag login;  // the flag argument counts, not the record
    EXPECT_EQ(p.SetDemoDeviceInfo(0x12, reinterpret_cast<const char*>(&login), true), RC_OK);
    EXPECT_TRUE(p.GetProcessorBasicInfo()->login);

    SVSetProcessorUserInfo user;
    std::memcpy(user.userName, "op", 2);
    std::memcpy(user.password, "pw", 2);
    EXPECT_EQ(p.SetDemoDeviceInfo(0x13, reinterpret_cast<const char*>(&user), false), RC_OK);
    // The blocks have different lengths, 32 bytes for the user and 16 for the password, and are
    // compared whole.
    EXPECT_EQ(std::memcmp(p.GetProcessorBasicInfo()->loginUser, user.userName, 32), 0);
    EXPECT_EQ(std::memcmp(p.GetProcessorBasicInfo()->loginPassword, user.password, 16), 0);

    SVSetVSyncInputSiganl input;
    // Slot and input number go to SlotNum and SourceIndex; 4 and 2 differ so that an exchange
    // would show.
    input.slotNum = 4;
    input.videoIndex = 2;
    EXPECT_EQ(p.SetDemoDeviceInfo(0x31, reinterpret_cast<const char*>(&input), false), RC_OK);
    EXPECT_EQ(p.GetVSyncInfo()->SlotNum, 4u);
    EXPECT_EQ(p.GetVSyncInfo()->SourceIndex, 2u);
    SVSetVSyncTimeInterval interval;
    interval.interval = 16667;
    EXPECT_EQ(p.SetDemoDeviceInfo(0x32, reinterpret_cast<const char*>(&interval), false), RC_OK);
    EXPECT_EQ(p.GetVSyncInfo()->TimeInterval, 16667u);

    SVLayoutFromPrcParam layout;
    // The record has a number, the model a yes or no: 1 is read back as true here and for the
    // close-out below.
    layout.realMapping = 1;
    EXPECT_EQ(p.SetDemoDeviceInfo(0x54, reinterpret_cast<const char*>(&layout), false), RC_OK);
    EXPECT_TRUE(p.GetProcessorOtherInfo()->GetRealMapping());
    SVVideoAbnormalCloseOut closeOut;
    closeOut.closeOut = 1;
    EXPECT_EQ(p.SetDemoDeviceInfo(0x55, reinterpret_cast<const char*>(&closeOut), false), RC_OK);
    EXPECT_TRUE(p.GetProcessorOtherInfo()->GetVideoAbnormalCloseOut());

    // The switchover takes the record's group as the current one.
    std::vector<char> group = Record(3, 0, {});
    EXPECT_EQ(p.SetDemoDeviceGroupInfo(0x1072, 0, group.data()), RC_OK);
    EXPECT_EQ(p.GetScreenGroupIndexInfo()->currentGroupIndex, 3);

    // The preview input: slot in the first value, input number in the last.
    CDeviceRegularInfo regular;
    regular.DemoDeviceInfo_Init(2, 0x20003);
    SVSetPreMonitorInputVideo preview;
    preview.slotNum = 5;
    preview.videoIndex = 3;
    regular.SetDemoSetting(0x36, reinterpret_cast<const uint8_t*>(&preview), false);
    EXPECT_EQ(regular.GetPreviewInfo().values[0], 5u);
    EXPECT_EQ(regular.GetPreviewInfo().values[4], 3u);
}
