// S-family settings sent to simulated senders: each setting's frame (command
// byte or sub-command, payload, sum) is laid out by hand from the byte
// tables, and the simulator fails the case on any other request.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "../Core/NetTestUtil.h"
#include "DeviceChainIOUDP.h"
#include "ProcessorTestUtil.h"
#include "ResultCode.h"
#include "SFamilyTestUtil.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

// Framed settings to sender 2 alone: sender byte 2, highest plus one 3,
// bitmap bit 2.
std::string To2(unsigned char command, const std::string& payload) {
    return Frame98(0x02, command, 0x03, Bitmap({2}), payload);
}

// It has static storage, so the lambdas without a capture can use it too.
unsigned g_two[] = {2};

using SFamilySettings = CProcessorFixture;

// The frames in these rows want no answer: each list of replies is empty, and the result is RC_OK
// all the same.
TEST_F(SFamilySettings, FramedSettingsCarryTheirCommandBytesAndPayloads) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Flags 0, 2 and 7 make one byte, 1 + 4 + 128 = 0x85. Five groups of four bytes and five words
    // follow. Only the first and the last of each are set, so the 12 and the 6 zeros between them
    // prove the spacing, in a payload of 1 + 20 + 10 = 31 bytes.
    SSDMXParam dmx;
    dmx.bFlags[0] = dmx.bFlags[2] = dmx.bFlags[7] = true;
    dmx.groups[0] = {0x1234, 0x56, 0x78};
    dmx.groups[4] = {0x0A0B, 0x0C, 0x0D};
    dmx.params[0] = 0xABCD;
    dmx.params[4] = 0x0102;
    // One payload mixes two byte orders: port 9099 is 0x238B and goes as 8B 23, while the address
    // 0xC0A80A14 goes as C0 A8 0A 14. The port is not set here, so it does not come from a value
    // that the test gives.
    SSIPAddrParam ip;
    ip.mode = 1;
    ip.ipAddr = 0xC0A80A14;  // 192.168.10.20
    ip.subnetMask = 0xFFFFFF00;
    ip.gateway = 0xC0A80A01;
    // The name field is 21 bytes long whatever the name, so 15 zeros follow these six letters.
    // SetName takes 255 to mean every sender: its frame has 0xFF as highest plus one and all
    // bitmap bits set. The packer, given the ID 255 itself, writes 00 and sets one bit, so the ID
    // must be changed before it gets there.
    SSPrcName name;
    std::memcpy(name.name, "Hall A", 6);
    SSPrcID id;
    // No two bytes are the same, so a byte of the ID that is swapped or dropped shows up in the
    // frame.
    for (int i = 0; i < 32; ++i) id.id[i] = uint8_t(i);
    std::string idBytes;
    for (int i = 0; i < 32; ++i) idBytes += char(i);
    SSColorTemperature ct;
    ct.red = 0x10;
    ct.green = 0x20;
    ct.blue = 0x30;
    ct.level = 0xFF;
    // 4000 is 0x0FA0 and goes as 0F A0, high byte first, unlike the words in the DMX and picture
    // payloads.
    ct.colorTemp = 4000;
    // value3 is an integer among floats: -1 goes as FF FF FF FF, where a float would give 00 00 80
    // BF. The float 0.5 is 0x3F000000 and goes as 00 00 00 3F. With the mode byte the payload is 1
    // + 4 x 4 = 17 bytes.
    SSPictureAdjust pic;
    pic.mode = 2;
    pic.value1 = 0.5f;
    pic.value2 = 1.0f;
    pic.value3 = -1;
    pic.value4 = 2.0f;

    // A row holds a label, the call, the request it must send, the replies given to it and the
    // expected result. Lambdas with [&] read the records above by reference when RunRows calls
    // them, so those records must not change before then.
    const std::vector<SRow> rows = {
        {"input number",
         [](CProcessorSOP& o) {
             SSInputNumber p;
             p.inputNumber = 5;
             return o.SetInputNumber(g_two, 1, p);
         },
         To2(0x09, Hex("05")),
         {},
         RC_OK},
        {"zero delay",
         [](CProcessorSOP& o) {
             SSEnableZeroDelay p;
             p.bEnable = 1;
             return o.SetEnableZeroDelay(g_two, 1, p);
         },
         To2(0x0A, Hex("01")),
         {},
         RC_OK},
        {"MTU type",
         [](CProcessorSOP& o) {
             SSMTUType p;
             p.mtuType = 2;
             return o.SetMTUType(g_two, 1, p);
         },
         To2(0x0F, Hex("02")),
         {},
         RC_OK},
        {"3D",
         [](CProcessorSOP& o) {
             SSEnable3D p;
             p.bEnable = 1;
             return o.SetEnable3D(g_two, 1, p);
         },
         To2(0x13, Hex("01")),
         {},
         RC_OK},
        {"DMX",
         [](CProcessorSOP& o) {
             SSEnableDMX p;
             p.bEnable = 1;
             return o.SetEnableDMX(g_two, 1, p);
         },
         To2(0x14, Hex("01")),
         {},
         RC_OK},
        {"name, 21 bytes zero-padded",
         [&](CProcessorSOP& o) { return o.SetName(2, name); },
         To2(0x15, Padded("Hall A", 21)),
         {},
         RC_OK},
        {"ID, 32 bytes",
         [&](CProcessorSOP& o) { return o.SetID(2, id); },
         To2(0x16, idBytes),
         {},
         RC_OK},
        {"better grey on is sent as 3",
         [](CProcessorSOP& o) {
             SSEnableBetterGray p;
             // The byte for on is 3, so the flag cannot simply be copied into the frame.
             p.bEnable = true;
             return o.SetEnableBetterGray(g_two, 1, p);
         },
         To2(0x18, Hex("03")),
         {},
         RC_OK},
        {"better grey off is sent as 0",
         [](CProcessorSOP& o) {
             SSEnableBetterGray p;
             return o.SetEnableBetterGray(g_two, 1, p);
         },
         To2(0x18, Hex("00")),
         {},
         RC_OK},
        {"DMX parameters: flag bits, groups and words little-endian",
         [&](CProcessorSOP& o) { return o.SetDMXParam(g_two, 1, dmx); },
         To2(0x1A, Hex("85 34 12 56 78") + std::string(12, '\0') + Hex("0B 0A 0C 0D CD AB") +
                       std::string(6, '\0') + Hex("02 01")),
         {},
         RC_OK},
        {"sync source",
         [](CProcessorSOP& o) {
             SSSyncSourceParam p;
             p.syncSource = 3;
             return o.SetSyncSource(g_two, 1, p);
         },
         To2(0x1B, Hex("03")),
         {},
         RC_OK},
        {"port backup flags",
         [](CProcessorSOP& o) {
             SSPortBackupFlags p;
             p.flags = 0x2A;
             return o.SetPortBackupFlags(g_two, 1, p);
         },
         To2(0x1C, Hex("2A")),
         {},
         RC_OK},
        {"fibre is sent as 2",
         [](CProcessorSOP& o) {
             SSEnableFiberOrNet p;
             // Neither state goes as 0: a record left at its default means the network and sends
             // 1.
             p.bFiber = true;
             return o.SetEnableFiberOrNet(g_two, 1, p);
         },
         To2(0x20, Hex("02")),
         {},
         RC_OK},
        {"network is sent as 1",
         [](CProcessorSOP& o) {
             SSEnableFiberOrNet p;
             return o.SetEnableFiberOrNet(g_two, 1, p);
         },
         To2(0x20, Hex("01")),
         {},
         RC_OK},
        {"IP address: port 9099 little-endian, addresses most significant octet first",
         [&](CProcessorSOP& o) { return o.SetIPAddr(g_two, 1, ip); },
         To2(0x21, Hex("01 8B 23 C0 A8 0A 14 FF FF FF 00 C0 A8 0A 01")),
         {},
         RC_OK},
        {"layout from the processor",
         [](CProcessorSOP& o) {
             SSLayoutFromPrcParam p;
             p.bFromProcessor = 1;
             return o.SetLayoutFromProcessor(2, p);
         },
         To2(0x22, Hex("01")),
         {},
         RC_OK},
        {"colour temperature, kelvin big-endian",
         [&](CProcessorSOP& o) { return o.SetColorTemperature(g_two, 1, ct); },
         To2(0x81, Hex("10 20 30 FF 0F A0")),
         {},
         RC_OK},
        {"period brightness adjustment",
         [](CProcessorSOP& o) {
             SSPeriodBrightAdjEnable p;
             p.bEnable = 1;
             return o.SetEnablePeriodBrightAdj(g_two, 1, p);
         },
         To2(0x82, Hex("01")),
         {},
         RC_OK},
        {"picture adjustment: floats and the word little-endian",
         [&](CProcessorSOP& o) { return o.SetPictureAdjust(g_two, 1, pic); },
         To2(0x83, Hex("02 00 00 00 3F 00 00 80 3F FF FF FF FF 00 00 00 40")),
         {},
         RC_OK},
        {"save settings",
         [](CProcessorSOP& o) { return o.SaveSettings(g_two, 1); },
         To2(0xFA, ""),
         {},
         RC_OK},
        {"reset to factory settings",
         [](CProcessorSOP& o) {
             // Nothing of this record reaches the frame: command 0xFC goes with an empty payload,
             // just like 0xFA.
             SResetFactory p;
             return o.ResetFactory(2, p);
         },
         To2(0xFC, ""),
         {},
         RC_OK},
        {"name to sender 255 goes to all senders",
         [&](CProcessorSOP& o) { return o.SetName(255, name); },
         Frame98(0xFF, 0x15, 0xFF, std::string(32, char(0xFF)), Padded("Hall A", 21)),
         {},
         RC_OK},
        {"save settings of senders 0 and 3 in one frame",
         [](CProcessorSOP& o) {
             // Two senders already make the sender byte 0xFF, so it is the bitmap that tells them
             // from all senders. Highest plus one is 4, and bits 0 and 3 make 0x09.
             unsigned ids[] = {0, 3};
             return o.SaveSettings(ids, 2);
         },
         Frame98(0xFF, 0xFA, 0x04, Bitmap({0, 3}), ""),
         {},
         RC_OK},
    };
    RunRows(rows);
}

TEST_F(SFamilySettings, BrightnessByteFollowsTheCurveOrTheLine) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // On the line, 50 percent of 255 is 127.5 and goes as 128, or 0x80; the curve lifts it to
    // 0xC1, or 193. The two agree at 0 and 100. Holding the ends matters: 150 percent of 255 is
    // 382, whose low byte is 0x7E, about half brightness instead of full.
    const struct {
        bool linear;
        int percent;
        const char* byte;
    } cases[] = {
        {false, 0, "00"},
        {false, 100, "FF"},
        {false, 50, "C1"},
        {true, 50, "80"},
        {true, 100, "FF"},
        {true, 0, "00"},
        // Outside 0 to 100 the byte is held at the nearer end, not wrapped.
        {true, 150, "FF"},
        {false, -20, "00"},
    };
    std::vector<SRow> rows;
    for (const auto& c : cases) {
        // The lambda runs in RunRows, after this loop has ended, so it needs its own copies of the
        // two values. A reference to these locals would dangle by then.
        const bool linear = c.linear;
        const int percent = c.percent;
        rows.push_back({c.byte,
                        [linear, percent](CProcessorSOP& o) {
                            SSBrightness p;
                            p.bLinear = linear;
                            p.percent = percent;
                            return o.SetBrightness(g_two, 1, p);
                        },
                        To2(0x80, Hex(c.byte)),
                        {},
                        RC_OK});
    }
    // The whole frame once by hand: brightness 255 to sender 0.
    rows.push_back({"whole frame",
                    [](CProcessorSOP& o) {
                        unsigned zero[] = {0};
                        // A record left at its defaults means full brightness, hence FF. The frame
                        // is spelled out without Frame98, so a mistake in that helper cannot hide
                        // on the expected side. The bytes before the sum add up to 0x244, which
                        // leaves 44.
                        SSBrightness p;
                        return o.SetBrightness(zero, 1, p);
                    },
                    Hex("98 00 00 2B 80 00 00 00 01 01") + std::string(31, '\0') + Hex("FF 44"),
                    {},
                    RC_OK});
    RunRows(rows);
}

// A 0x99 frame holds the sender in the high nibble of byte 1, so 2 gives 0x20, then a length, the
// sub-command, two more bytes, the data and a closing byte. The length leaves the closing byte
// out: the backup mode frame has nine bytes and says 8.
TEST_F(SFamilySettings, DirectFramesCarryAddressSubCommandDataAndSum) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // The six words go low byte first, 01 00 and so on. The length 0x23 is 35: seven head bytes,
    // the mode, 12 bytes of words and these 15 bytes, without the closing 0.
    SSCameraCorrectParam cam;
    cam.mode = 1;
    for (int i = 0; i < 6; ++i) cam.values[i] = uint16_t(i + 1);
    for (int i = 0; i < 15; ++i) cam.bytes[i] = uint8_t(0xA0 + i);
    std::string camBytes;
    for (int i = 0; i < 15; ++i) camBytes += char(0xA0 + i);
    // The password field has a fixed 15 bytes, zeros after the text. The value follows low byte
    // first, as 04 03 02 01. Flag, password and value make 20 bytes, and seven head bytes bring
    // the length to 27, or 0x1B.
    SSPasswordParam pw;
    pw.flag = 1;
    std::memcpy(pw.password, "secret", 6);
    pw.value = 0x01020304;
    // The record has x, y, width and height, but the frame takes y, height, x and width: 16, 32,
    // 256, 128 go as 20 00, 80 00, 10 00, 00 01. Setting the first and the last of the six ports
    // shows the spacing, with 32 zeros for the four between them.
    SSPortArea area;
    area.ports[0] = {16, 32, 256, 128};
    area.ports[5] = {1, 2, 3, 4};
    SSRcvLayoutParam layout;
    layout.mode = 1;
    for (int v = 0; v < 5; ++v) layout.entries[0][v] = uint16_t(v + 1);
    layout.entries[127][4] = 0xBEEF;
    // Seven head bytes and 128 x 5 words make 1287 bytes, so the last word starts at 1285, where
    // the padding ends. With the sum the frame has 1288 bytes, or 0x0508. This length does count
    // the sum, unlike the one in a 0x99 frame, and the sender goes as a plain 02.
    std::string layoutFrame = Hex("9E 02 03 05 08 00 01 00 01 00 02 00 03 00 04 00 05");
    layoutFrame = Padded(layoutFrame, 1285) + Hex("BE EF");
    // The reply to sub-commands that wait for one. Of the 0x99 frames below, camera correction,
    // seam crosshairs and the test mode to all senders succeed without it; where it is awaited and
    // does not come, the call ends in RC_NO_REPLY.
    const std::string answer = Hex("99 03");

    const std::vector<SRow> rows = {
        {"real-time brightness and colour through the curve",
         [](CProcessorSOP& o) {
             // With bGamma set, the curve applies to the brightness and to each colour: 0.5 gives
             // C1 and 128 gives C2, while 0 and 255 stay as they are. The colour temperature does
             // not pass through it: 6500 is 0x1964 and goes high byte first.
             SSRealtimeBrightColorTemp p;
             p.fBrightness = 0.5f;
             p.red = 255;
             p.green = 128;
             p.blue = 0;
             p.colorTemp = 6500;
             p.bGamma = true;
             return o.SetRealtimeBrightColorTemp(2, p);
         },
         Hex("80 11 22 33 44 C1 FF C2 00 FF 19 64 20 00"),
         {},
         RC_OK},
        {"real-time brightness and colour as given",
         [](CProcessorSOP& o) {
             SSRealtimeBrightColorTemp p;
             p.fBrightness = 0.5f;
             p.red = 255;
             p.green = 128;
             p.blue = 7;
             p.colorTemp = 0x12345;  // the low 16 bits go
             return o.SetRealtimeBrightColorTemp(2, p);
         },
         Hex("80 11 22 33 44 80 FF 80 07 FF 23 45 20 00"),
         {},
         RC_OK},
        {"real-time brightness to all senders",
         [](CProcessorSOP& o) {
             SSRealtimeBrightColorTemp p;
             // Only the colour temperature is set, so the FF bytes for brightness and colours come
             // from the defaults of the record. All senders are 0xFF in the address byte near the
             // end.
             p.colorTemp = 0;
             return o.SetRealtimeBrightColorTemp(0xFFFFFFFFu, p);
         },
         Hex("80 11 22 33 44 FF FF FF FF FF 00 00 FF 00"),
         {},
         RC_OK},
        {"screen shown",
         [](CProcessorSOP& o) {
             SSScreenShowOnOrOff p;
             p.bShowOn = 1;
             return o.SetScreenShowOnOrOff(2, p);
         },
         Hex("81 11 22 33 44 01 20 00"),
         {},
         RC_OK},
        {"screen locked",
         [](CProcessorSOP& o) {
             SSScreenLocked p;
             p.bLocked = 1;
             return o.SetScreenLocked(2, p);
         },
         Hex("84 11 22 33 44 01 20 00"),
         {},
         RC_OK},
        {"all port outputs banned",
         [](CProcessorSOP& o) {
             // This frame has its address in byte 1, while the 0x80, 0x81 and 0x84 frames have it
             // last but one.
             SSBanAllPortOutput p;
             p.bBan = 1;
             return o.SetBanAllPortOutput(2, p);
         },
         Hex("82 20 00 01"),
         {},
         RC_OK},
        {"all port outputs banned on every sender: address byte 0xFF",
         [](CProcessorSOP& o) {
             SSBanAllPortOutput p;
             p.bBan = 1;
             return o.SetBanAllPortOutput(0xFFFFFFFFu, p);
         },
         Hex("82 FF 00 01"),
         {},
         RC_OK},
        {"screen shown on every sender: address byte 0xFF",
         [](CProcessorSOP& o) {
             SSScreenShowOnOrOff p;
             p.bShowOn = 1;
             return o.SetScreenShowOnOrOff(0xFFFFFFFFu, p);
         },
         Hex("81 11 22 33 44 01 FF 00"),
         {},
         RC_OK},
        {"clock start: BCD values, the extra byte, the sum",
         [](CProcessorSOP& o) {
             // The record takes plain decimal numbers and the setter turns them into BCD: 17 goes
             // as 0x17, and of 2024 only 24 is sent. The bytes before the sum add up to 0x14A,
             // which leaves 4A.
             SSSetDateTimeParam p;
             p.year = 2024;
             p.month = 3;
             p.day = 9;
             p.hour = 17;
             p.minute = 5;
             p.second = 30;
             p.extra = 5;
             return o.SetRTCBeginTime(2, p);
         },
         Hex("99 20 00 0E 02 00 00 24 03 09 17 05 30 05 4A"),
         {answer},
         RC_OK},
        {"test mode: the low 24 bits of the value",
         [](CProcessorSOP& o) {
             SSTestModeParam p;
             p.mode = 1;
             // The top byte AB is dropped and the rest goes high byte first. The sum over the
             // frame is 0x1CA, which leaves CA.
             p.value = 0xAB345678;
             return o.SetTestMode(2, p);
         },
         Hex("99 20 00 0B 03 00 00 01 34 56 78 CA"),
         {answer},
         RC_OK},
        {"test mode to all senders waits for no answer",
         [](CProcessorSOP& o) {
             // The nibble form turns all senders into 0xF0, where the 0x82 frame has 0xFF. The
             // next row sends the same default record to sender 2 alone, and there a missing
             // answer is an error.
             SSTestModeParam p;
             return o.SetTestMode(0xFFFFFFFFu, p);
         },
         WithSum(Hex("99 F0 00 0B 03 00 00 00 00 00 00")),
         {},
         RC_OK},
        {"test mode that the sender does not answer",
         [](CProcessorSOP& o) {
             SSTestModeParam p;
             return o.SetTestMode(2, p);
         },
         WithSum(Hex("99 20 00 0B 03 00 00 00 00 00 00")),
         {},
         RC_NO_REPLY},
        {"end date ends in 0, not a sum",
         [](CProcessorSOP& o) {
             // This record, unlike the one for the clock, already holds BCD and goes out as it is.
             // Converting it again would spoil it: 0x26 is 38 and would go as 0x38.
             SBCDDate p;
             p.year = 0x26;
             p.month = 0x12;
             p.day = 0x31;
             return o.SetEndDate(2, p);
         },
         Hex("99 20 00 0A 06 00 00 26 12 31 00"),
         {answer},
         RC_OK},
        {"camera correction ends in 0, not a sum",
         [&](CProcessorSOP& o) { return o.SetCameraCorrect(2, cam); },
         Hex("99 20 00 23 07 00 00 01 01 00 02 00 03 00 04 00 05 00 06 00") + camBytes + Hex("00"),
         {},
         RC_OK},
        {"password block in record order",
         [&](CProcessorSOP& o) { return o.SetPassword(2, pw); },
         WithSum(Hex("99 20 00 1B 08 00 00 01") + Padded("secret", 15) + Hex("04 03 02 01")),
         {answer},
         RC_OK},
        {"seam colour: words big-endian, 24-bit values low byte first",
         [](CProcessorSOP& o) {
             // Both byte orders meet in this frame: param1 and param2 go high byte first, the
             // other two low byte first. Those two lose their top byte, so 0xFFAABBCC goes as CC
             // BB AA.
             SSSeamColorEnable p;
             p.bEnable = 1;
             p.param1 = 0x0102;
             p.param2 = 0x0304;
             p.param3 = 0xFFAABBCC;
             p.param4 = 0x11223344;
             return o.SetSeamColorEnable(2, p);
         },
         WithSum(Hex("99 20 00 12 61 00 00 01 01 02 03 04 CC BB AA 44 33 22")),
         {answer},
         RC_OK},
        {"seam crosshairs: words big-endian",
         [](CProcessorSOP& o) {
             // param2 takes a single byte, param1 and the five params two each: 1 + 2 + 1 + 10 are
             // 14 data bytes. With the seven head bytes the length is 21, or 0x15. Only the first
             // and the last of params are set, to show their places.
             SSSeamCrosshairsCoordinate p;
             p.mode = 2;
             p.param1 = 0x0A0B;
             p.param2 = 0x0C;
             p.params[0] = 1;
             p.params[4] = 0x0506;
             return o.SetSeamCrosshairsCoordinate(2, p);
         },
         WithSum(Hex("99 20 00 15 62 00 00 02 0A 0B 0C 00 01 00 00 00 00 00 00 05 06")),
         {},
         RC_OK},
        {"port areas: y, height, x, width per port, byte 6 0xFF",
         [&](CProcessorSOP& o) { return o.SetPrcPortArea(2, area); },
         WithSum(Hex("99 20 00 37 A7 00 FF 20 00 80 00 10 00 00 01") + std::string(32, '\0') +
                 Hex("02 00 04 00 01 00 03 00")),
         {answer},
         RC_OK},
        {"backup mode",
         [](CProcessorSOP& o) {
             SSEnableBackupMode p;
             p.bEnable = 1;
             return o.SetEnableBackupMode(2, p);
         },
         WithSum(Hex("99 20 00 08 A9 00 00 01")),
         {answer},
         RC_OK},
        {"receiver layout of port 3: 640 values big-endian and the sum",
         [&](CProcessorSOP& o) { return o.SetRcvLayout(2, 3, layout); },
         WithSum(layoutFrame),
         {},
         RC_OK},
        {"period brightness table of 10 bytes, the rest 0, no sum",
         [](CProcessorSOP& o) {
             // The table lives on the stack of this lambda, so the setter has to read it through
             // pTable before it returns. The frame has 102 bytes, or 0x66, for a table of any size
             // here: six head bytes and 96 for the table.
             unsigned char table[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
             SSPeriodBrightTable p;
             p.param = 7;
             p.pTable = table;
             p.tableSize = 10;
             return o.SetPeriodBrightTable(2, p);
         },
         Padded(Hex("9C 02 00 66 01 07 01 02 03 04 05 06 07 08 09 0A"), 102),
         {},
         RC_OK},
        {"period brightness table of 200 bytes carries 96",
         [](CProcessorSOP& o) {
             // The table field sets the limit, not tableSize: 96 bytes go and the other 104 are
             // left out, so the frame keeps its length.
             unsigned char table[200];
             for (int i = 0; i < 200; ++i) table[i] = 0x5A;
             SSPeriodBrightTable p;
             p.pTable = table;
             p.tableSize = 200;
             return o.SetPeriodBrightTable(2, p);
         },
         Hex("9C 02 00 66 01 00") + std::string(96, char(0x5A)),
         {},
         RC_OK},
        {"period brightness table to 255 has the address byte 0xFF",
         [](CProcessorSOP& o) {
             SSPeriodBrightTable p;
             p.tableSize = -3;  // copies nothing
             return o.SetPeriodBrightTable(255, p);
         },
         Padded(Hex("9C FF 00 66 01 00"), 102),
         {},
         RC_OK},
        {"period brightness table to all senders is refused",
         [](CProcessorSOP& o) {
             // 255 is accepted in the row above, but 0xFFFFFFFF is not. The empty request means
             // that nothing may be sent: the refusal comes before any frame goes out. The rows
             // below ask the same of a read from 0xFFFF and of the receiver layout.
             SSPeriodBrightTable p;
             return o.SetPeriodBrightTable(0xFFFFFFFFu, p);
         },
         "",
         {},
         RC_NO_FIELD},
        {"period brightness read from 0xFFFF is refused",
         [](CProcessorSOP& o) {
             SSPeriodBrightTable p;
             return o.GetPeriodBrightTable(0xFFFF, p);
         },
         "",
         {},
         RC_NO_FIELD},
        {"receiver layout to all senders is refused",
         [&](CProcessorSOP& o) { return o.SetRcvLayout(0xFFFFFFFFu, 0, layout); },
         "",
         {},
         RC_NO_FIELD},
        {"receiver layout to 0xFFFF is refused",
         [&](CProcessorSOP& o) { return o.SetRcvLayout(0xFFFFu, 0, layout); },
         "",
         {},
         RC_NO_FIELD},
    };
    RunRows(rows);
}

TEST_F(SFamilySettings, StarNetworkSendersAreAddressedAsZero) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // On a star network the ID of a sender is its IP address as a number. No part of it may reach
    // the frame: the address byte is 0 in all three forms, near the end in 0x84, as a nibble in
    // 0x99 and as a plain byte in 0x9C.
    const unsigned self = Ip("127.0.0.2");
    const std::vector<SRow> rows = {
        {"screen locked",
         [self](CProcessorSOP& o) {
             SSScreenLocked p;
             return o.SetScreenLocked(self, p);
         },
         Hex("84 11 22 33 44 00 00 00"),
         {},
         RC_OK},
        {"backup mode",
         [self](CProcessorSOP& o) {
             SSEnableBackupMode p;
             return o.SetEnableBackupMode(self, p);
         },
         WithSum(Hex("99 00 00 08 A9 00 00 00")),
         {Hex("99 03")},
         RC_OK},
        {"period brightness table",
         [self](CProcessorSOP& o) {
             SSPeriodBrightTable p;
             return o.SetPeriodBrightTable(self, p);
         },
         Padded(Hex("9C 00 00 66 01 00"), 102),
         {},
         RC_OK},
    };
    RunRows(rows, enCnntUDPStarNet);
}

TEST_F(SFamilySettings, PeriodBrightnessTableIsReadBack) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Byte 4 is 02 for a read, where the write has 01, and byte 5 carries the param of the record,
    // 7. In the reply the same two places hold the enable byte and the param, 9, and the table
    // starts at byte 6.
    const std::string request = Padded(Hex("9C 02 00 66 02 07"), 102);
    const std::string reply = Padded(Hex("9C 02 00 66 01 09 AA BB CC DD EE"), 102);
    // The short answer does hold an enable byte of 1 and a param of 9, yet the record keeps false
    // and 7. So the length has to be checked before the first field is taken, or a failed read
    // would leave half an answer in the record.
    const struct {
        const char* what;
        std::vector<std::string> replies;
        uint32_t rc;
        bool enable;
        int param;
        std::string table;
    } cases[] = {
        {"a full answer fills the record", {reply}, RC_OK, true, 9, Hex("AA BB CC DD")},
        {"enabled only by a byte of exactly 1",
         {Padded(Hex("9C 02 00 66 02 09 AA BB CC DD EE"), 102)},
         RC_OK,
         false,
         9,
         Hex("AA BB CC DD")},
        {"an answer too short for the table leaves the record",
         {Hex("9C 02 00 66 01 09 AA")},
         RC_REPLY_CHECK3,
         false,
         7,
         Hex("00 00 00 00")},
        {"no answer leaves the record", {}, RC_NO_REPLY, false, 7, Hex("00 00 00 00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own simulator, so no scripted or unexpected request carries over from
        // the last one. The link is declared before the set that is given its address and so is
        // destroyed after it.
        CDeviceSimulator sim("127.0.0.2", 9099, 0);
        StartSim(sim);
        sim.ExpectUdp(request, c.replies);
        CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
        SSSet s(enCnntUDPCascade, {&link});
        // One byte longer than tableSize says. The reply has EE as its fifth table byte, so a copy
        // that went by the length of the reply would show in table[4].
        unsigned char table[5] = {};
        SSPeriodBrightTable p;
        p.param = 7;
        p.pTable = table;
        p.tableSize = 4;
        EXPECT_EQ(s.Op()->GetPeriodBrightTable(2, p), c.rc);
        EXPECT_EQ(p.bEnable, c.enable);
        EXPECT_EQ(p.param, c.param);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(table), 4), c.table);
        EXPECT_EQ(table[4], 0) << "only tableSize bytes are written";
        EXPECT_TRUE(sim.Unexpected().empty());
    }
}

TEST_F(SFamilySettings, EdidPageGoesToItsFlashSector) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    std::string edid;
    for (int i = 0; i < 256; ++i) edid += char(i);
    // The three address bytes are the sector, the page and 0. The erase of sector 0x27 has to come
    // before the write, because flash takes new data only once it is erased.
    const std::string erase = FlashFrame(0x23, Hex("27 00 00"));
    const std::string write = FlashFrame(0x85, Hex("27 00 00"), edid);
    const std::string done = Hex("AA 03");
    // The script lists the requests in order with their answers. AA 03 means done, AA 01 ends in
    // RC_REPLY_CHECK1 and silence in RC_NO_REPLY. The buffer is filled with 256 bytes in each
    // case, so in the second one the length alone causes the refusal.
    const struct {
        const char* what;
        uint32_t length;
        std::vector<std::pair<std::string, std::vector<std::string>>> script;
        uint32_t rc;
    } cases[] = {
        {"erased, then written as page 0", 256, {{erase, {done}}, {write, {done}}}, RC_OK},
        {"a length below 256 sends nothing", 255, {}, RC_NULL_OUTPUT},
        // The old page stays: nothing is written after a failed erase.
        {"a failed erase ends it", 256, {{erase, {Hex("AA 01")}}}, RC_REPLY_CHECK1},
        {"a failed write is reported", 256, {{erase, {done}}, {write, {}}}, RC_NO_REPLY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceSimulator sim("127.0.0.2", 9099, 0);
        StartSim(sim);
        for (const auto& e : c.script) sim.ExpectUdp(e.first, e.second);
        CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
        SSSet s(enCnntUDPCascade, {&link});
        SSEDIDParam p;
        std::memcpy(p.edid, edid.data(), 256);
        p.length = c.length;
        EXPECT_EQ(s.Op()->SendEDIDParam(2, p), c.rc);
        // The two checks complete each other: this one notices a scripted request that was not
        // sent, the next one a request outside the script, such as a page written after the failed
        // erase.
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
        EXPECT_TRUE(sim.Unexpected().empty());
    }
}

// A sending-card parameter image laid out by hand, every field distinct.
std::string BasicImage() {
    // After 20 head bytes come six groups of four words, low byte first, each word being group x
    // 16 + field: field 2 of group 3 is 32 00. So a word found on a flash page tells where it came
    // from. The parts add up to 20 + 48 + 6 + 6 + 4 + 9 + 12 = 105 bytes.
    std::string img = Hex("ED F9 EB 38 0E 21 2D 45 A0 81 6C 09 2D D1 46 44 01 00 00 00");
    for (int n = 0; n < 6; ++n)
        for (int f = 1; f <= 4; ++f) img += std::string(1, char(n * 16 + f)) + '\0';
    img += Hex("01 01 01 32 5A 77");  // big pack, split, auto bright, 50 Hz, flags, bright
    img += std::string(6, '\0');      // colour temperature
    img += std::string(4, '\0');      // resolution
    img += std::string(9, '\0');      // end time flag and end time
    img += Hex("01 02 05 51 01 00 03 04 02 01 15 06");
    return img;
}

TEST_F(SFamilySettings, BasicSettingsGoToTheirFlashPages) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = BasicImage();
    ASSERT_EQ(image.size(), 105u);
    // Page 0: the record's bytes at their places, 200 data bytes.
    std::string page0(200, '\0');
    // The page is no plain copy of the image. Group 0 goes to offset 16, and the last seven image
    // bytes, 00 03 04 02 01 15 06, stand at offset 33 in another order. The brightness byte 0x77
    // is on none of the pages.
    Put(page0, 0, Hex("06 33"));
    Put(page0, 5, Hex("01 01 32 5A 00 01 02 05 51 01"));
    Put(page0, 16, Hex("01 00 02 00 03 00 04 00"));
    Put(page0, 33, Hex("03 00 01 04 02 06 15"));
    Put(page0, 51, Hex("01"));
    std::string page7(200, '\0');
    // Pages 4 to 6 start with groups 1 to 3, one on each. Page 7 holds two: group 4 at its start
    // and group 5 at offset 80.
    Put(page7, 0, Hex("41 00 42 00 43 00 44 00"));
    Put(page7, 80, Hex("51 00 52 00 53 00 54 00"));
    const std::string done = Hex("AA 03");
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"erase", FlashFrame(0x23, Hex("25 00 00"))},
        {"page 0", FlashFrame(0x85, Hex("25 00 00"), page0)},
        {"page 4", FlashFrame(0x85, Hex("25 04 00"), Hex("11 00 12 00 13 00 14 00"))},
        {"page 5", FlashFrame(0x85, Hex("25 05 00"), Hex("21 00 22 00 23 00 24 00"))},
        {"page 6", FlashFrame(0x85, Hex("25 06 00"), Hex("31 00 32 00 33 00 34 00"))},
        {"page 7", FlashFrame(0x85, Hex("25 07 00"), page7)},
        {"confirm", FlashFrame(0x55, Hex("26 00 00"))},
    };
    // failAt is an index into steps: 3 is the write of page 5 and 6 the confirming read. An empty
    // failReply means no answer at all.
    const struct {
        const char* what;
        size_t failAt;  // the step that the sender refuses; steps.size() for none
        std::string failReply;
        uint32_t rc;
    } cases[] = {
        {"every step done", steps.size(), "", RC_OK},
        {"the confirming read reports not done", 6, Hex("AA 02"), RC_REPLY_CHECK1},
        {"a page write unanswered ends it", 3, "", RC_NO_REPLY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceSimulator sim("127.0.0.2", 9099, 0);
        StartSim(sim);
        // Scripts the steps up to the failing one and nothing after it, so a save that went on
        // regardless would send unexpected requests and fail the case. With failAt at steps.size()
        // the whole list is scripted.
        for (size_t i = 0; i < steps.size() && i <= c.failAt; ++i) {
            std::vector<std::string> replies = {done};
            if (i == c.failAt)
                replies = c.failReply.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.failReply};
            // The last step is a read, so its good answer carries 256 bytes after AA 03. The 6 is
            // the place of that step in the list and has to move with it.
            if (i == 6 && i != c.failAt) replies = {done + std::string(256, '\0')};
            sim.ExpectUdp(steps[i].second, replies);
        }
        CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
        SSSet s(enCnntUDPCascade, {&link});
        SSPrcBasicParam p;
        std::memcpy(p.buffer, image.data(), image.size());
        p.length = int(image.size());
        EXPECT_EQ(s.Op()->SendPrcBasicParam(2, p), c.rc);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
        EXPECT_TRUE(sim.Unexpected().empty());
    }
}

// Regression: the answer to an erase that came after its time-out was
// taken by the retried save's own erase, whose request was lost, and the
// pages went into a sector never erased. The answer carries nothing that
// names its request: the retry's erase is confirmed by further sends of
// itself, which go unanswered, so the save fails before any page.
TEST_F(SFamilySettings, LateAnswerDoesNotConfirmTheRetriedSave) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    StartSim(sim);
    const std::string erase = FlashFrame(0x23, Hex("25 00 00"));
    // The delay has to be longer than the time the save waits for an erase: the first save must
    // give up before its answer arrives. With a longer wait the answer would confirm the first
    // erase, and no late answer would be tested.
    sim.ExpectUdpLate(erase, {Hex("AA 03")}, std::chrono::milliseconds(1200));
    sim.ExpectUdp(erase, {});  // the retry's erase is lost
    CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
    SSSet s(enCnntUDPCascade, {&link});
    SSPrcBasicParam p;
    const std::string image = BasicImage();
    std::memcpy(p.buffer, image.data(), image.size());
    p.length = int(image.size());
    EXPECT_EQ(s.Op()->SendPrcBasicParam(2, p), RC_NO_REPLY);
    // The record is unchanged, so this erase is the same as the first one byte for byte, and the
    // late answer fits both. Either of two codes will do; what counts is that the save fails.
    const uint32_t retry = s.Op()->SendPrcBasicParam(2, p);
    EXPECT_TRUE(retry == RC_NO_REPLY || retry == RC_REPLY_CHECK1)
        << "the retry's erase went unanswered: " << std::hex << retry;
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
    // The repeated erases are not in the script and so turn up in this list, which may also be
    // empty. A page frame would differ from the erase and fail the comparison.
    for (const std::string& f : sim.Unexpected())
        EXPECT_EQ(f, "udp: " + ToHex(erase)) << "no page written after the lost erase";
}

TEST_F(SFamilySettings, BasicSettingsImageThatDoesNotLoadSendsNothing) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    StartSim(sim);
    CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
    SSSet s(enCnntUDPCascade, {&link});
    std::string image = BasicImage();
    // Spoils the first byte of the head and leaves the length right, so the refusal can only come
    // from the content. That has its own code, other than the one for a short image.
    image[0] = 0;  // not a sending-card image
    SSPrcBasicParam p;
    std::memcpy(p.buffer, image.data(), image.size());
    p.length = int(image.size());
    EXPECT_EQ(s.Op()->SendPrcBasicParam(2, p), RC_WRONG_KIND);
    // Puts the good image back, all 105 bytes of it, so that now only the length is wrong.
    std::memcpy(p.buffer, BasicImage().data(), 105);
    p.length = 104;  // cut short
    EXPECT_EQ(s.Op()->SendPrcBasicParam(2, p), RC_NULL_OUTPUT);
    // Leaves time for a stray datagram to arrive. Without the wait the list might be empty just
    // because it was read too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(sim.Received().empty());
}

TEST_F(SFamilySettings, FlashOperationsWithoutEffectSucceed) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // No simulator is started here, so a call that waited for an answer would end in RC_NO_REPLY.
    // RC_OK shows that none of the three depends on a sender being there.
    CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
    SSSet s(enCnntUDPCascade, {&link});
    SSLayoutFromPrcParam layout;
    SSPortArea area;
    EXPECT_EQ(s.Op()->SetLayoutFromProcessorByFlashOp(2, layout), RC_OK);
    EXPECT_EQ(s.Op()->SetPrcPortAreaByFlashOp(2, area), RC_OK);
    EXPECT_EQ(s.Op()->SaveSettingsByFlashOp(g_two, 1), RC_OK);
}

}  // namespace
