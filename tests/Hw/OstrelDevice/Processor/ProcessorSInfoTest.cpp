// S-family sender records decoded from detect replies laid out by hand,
// and the queries answered from them.
#include <gtest/gtest.h>

#include <cstring>

#include "DeviceSimulator.h"
#include "ProcessorSInfo.h"
#include "ProcessorTestUtil.h"

using namespace fenxtest;

namespace {

// InitFromDetectBack gets a bare pointer and no length, so the reply must reach past the highest
// offset read. The tests below expect r192 to fill from 0x192 to 0x195, which takes at least 406
// bytes.
SSenderCardInfo Decode(const std::string& reply) {
    SSenderCardInfo r;
    CProcessorSInfo::InitFromDetectBack(reinterpret_cast<const unsigned char*>(reply.data()), &r);
    return r;
}

// Sets only the class and the type. The type given here is that of the whole set, and it need not
// match the type a record decodes from its own reply.
SCreateSetInfo SSetOf(uint32_t type) {
    SCreateSetInfo create;
    create.prcClass = enSenderS;
    create.prcType = type;
    return create;
}

// A processor set of one type together with the list under test. The default of 7 matches the type
// most tests put into their replies.
struct SSet {
    explicit SSet(uint32_t type = 7) : create(SSetOf(type)) {}
    // Adds a record of the given ID decoded from the reply.
    SSenderCardInfo* Add(unsigned id, const std::string& reply) {
        // The record goes to the list by pointer, and that same pointer is returned, so a test can
        // check which object the list holds for an ID.
        auto* r = new SSenderCardInfo(Decode(reply));
        // The ID has to be set before the record is added, because the list sorts and replaces by
        // it.
        r->senderID = id;
        info.AddSenderSInfo(r);
        return r;
    }
    // Must stay declared above info: members are initialised in the order of declaration, and info
    // is built from create.
    SCreateSetInfo create;
    CProcessorSInfo info{create};
};

// Uses readable values, so each expectation can be worked out from the bytes laid over the base
// reply. Two byte orders are mixed: port areas are little-endian, so 80 01 is 0x0180 = 384, while
// sync counts and input sizes are big-endian, so 04 65 is 0x0465 = 1125.
TEST(ProcessorSInfo, DetectReplyFieldByField) {
    // The stated type 42 is there to be overruled by the 4 that is put at 0xA1 further down.
    std::string r = SDetectBack(42);
    Put(r, 0x02, Hex("03 05"));                    // FPGA 3.5
    Put(r, 0x04, Hex("10 00 00 01 80 01 00 02"));  // port 0: y 16, h 256, x 384, w 512
    Put(r, 0x24, Hex("01 C8 00 01 01"));           // state bit 0, brightness 200, variant, grey
    Put(r, 0x2F, Hex("0F A0"));                    // 4000 K
    Put(r, 0x3C, Hex("00 01 86 A0 04 65 04 38 FF FF 04 38"));
    Put(r, 0x52, Hex("26 12 19 08 30 45 07"));  // 2026-12-19 08:30:45, weekday 7
    Put(r, 0x70, Hex("02 00 00 02 11 10"));     // ARM 2.0, 12 bit, sync 0x11, input 0x10
    Put(r, 0x87, Hex("01"));                    // screen locked
    Put(r, 0xA1, Hex("04 01 02 03 00 10 00 02 00 11"));
    Put(r, 0xAF, Hex("01"));
    Put(r, 0xBE, Hex("08 01"));
    Put(r, 0xC4, Hex("01 02 00 0A 0B"));
    Put(r, 0x161, Hex("05 00 06 00 07 00 08 00"));  // port 4: y 5, h 6, x 7, w 8
    Put(r, 0x182, Hex("09"));

    const SSenderCardInfo s = Decode(r);
    EXPECT_EQ(s.senderType, 4u) << "0xA1 of 4 wins over the stated type";
    // Three flags add up here: bit 0 from 0x24, bit 1 from 0x8A and bit 4 from 0x87 give 1 + 2 +
    // 16 = 0x13.
    EXPECT_EQ(s.stateFlags, 0x13u) << "0x24, 0x8A (the cascade end) and 0x87";
    EXPECT_EQ(s.typeVariant, 1);
    EXPECT_EQ(s.fpgaVersionMajor, 3u);
    EXPECT_EQ(s.fpgaVersionMinor, 5u);
    EXPECT_EQ(s.armVersionMajor, 2u);
    EXPECT_EQ(s.armVersionMinor, 0u);
    EXPECT_EQ(s.portCount, 2u);
    // The reply sends an area as y, height, x, width, but the record keeps x, y, width, height,
    // hence the changed order against the bytes above.
    const uint32_t port0[4] = {384, 16, 512, 256};
    const uint32_t port4[4] = {7, 5, 8, 6};
    EXPECT_EQ(0, std::memcmp(s.portAreas[0], port0, sizeof port0));
    EXPECT_EQ(0, std::memcmp(s.portAreas[4], port4, sizeof port4));
    EXPECT_EQ(s.brightness, 200u);
    EXPECT_EQ(s.betterGray, 1);
    // Four bytes, high byte first: 00 01 86 A0 is 0x000186A0 = 100000.
    EXPECT_EQ(s.vSync, 100000u);
    EXPECT_EQ(s.hSyncCount, 1125u);
    EXPECT_EQ(s.deCount, 1080u);
    EXPECT_EQ(s.inputWidth, 0) << "0xFFFF reads as 0";
    EXPECT_EQ(s.inputHeight, 1080);
    // Date bytes are BCD, so 0x26 means 26 and not 38, and 2000 is added for the year.
    EXPECT_EQ(s.firstDateTime.year, 2026);
    EXPECT_EQ(s.firstDateTime.month, 12);
    EXPECT_EQ(s.firstDateTime.day, 19);
    EXPECT_EQ(s.firstDateTime.hour, 8);
    EXPECT_EQ(s.firstDateTime.minute, 30);
    EXPECT_EQ(s.firstDateTime.second, 45);
    // The reply counts the seventh weekday as 7 and the record as 0; other values are kept as they
    // come.
    EXPECT_EQ(s.firstDateTime.weekday, 0);
    EXPECT_EQ(s.videoBits, 12u);
    EXPECT_EQ(s.syncStyle, 2u);
    // Byte 0x75 carries two settings. Its low four bits are 0 here, which gives an initInputType
    // of 1, and its bit 4 works inverted for noInputNoOutput.
    EXPECT_EQ(s.initInputType, 1u);
    EXPECT_EQ(s.noInputNoOutput, 0) << "bit 4 of 0x75 set";
    EXPECT_EQ(s.inputFlags, 0x10) << "0x75 kept whole";
    EXPECT_EQ(s.autoSwitch, 1);
    // Addresses and sizes at 0xA2 are big-endian and of different widths: three bytes for the
    // flash address, three for the high size, two for the low size.
    EXPECT_EQ(s.fpgaFlashAddress, 0x010203u);
    EXPECT_EQ(s.fpgaImageSizeHigh, 0x001000u);
    EXPECT_EQ(s.fpgaImageSizeLow, 0x0200);
    // Both flags share byte 0xAA, sent as 0x11: bit 4 is the stored flag and bit 0 the verified
    // flag.
    EXPECT_EQ(s.bImageStored, 1);
    EXPECT_EQ(s.bImageVerified, 1);
    EXPECT_EQ(s.layoutFromProcessor, 1);
    EXPECT_EQ(s.cameraCorrect, 1);
    EXPECT_EQ(s.newUpgrade, 1);
    EXPECT_EQ(s.r182, 1);
    EXPECT_EQ(s.versionBuild[0], 0x01);
    EXPECT_EQ(s.versionBuild[1], 0x02);
}

// Each state bit comes from its own reply byte.
TEST(ProcessorSInfo, StateFlagsByteByByte) {
    // The position in this table is the bit number in stateFlags, so the order of the offsets is
    // part of the check: 0x87 at index 4 must give 0x10.
    const unsigned offsets[7] = {0x24, 0x8A, 0x3A, 0x72, 0x87, 0x59, 0x4D};
    for (unsigned bit = 0; bit < 7; ++bit) {
        // The second argument keeps the cascade end mark at 0x8A out of the reply. With it, bit 1
        // would be set in every round and the comparison with a single bit would fail.
        std::string r = SDetectBack(7, false);
        // 0x80 has its low bit clear, so this passes only if a flag is set by any nonzero byte and
        // not by bit 0 alone.
        r[offsets[bit]] = char(0x80);
        EXPECT_EQ(Decode(r).stateFlags, 1u << bit) << "offset " << offsets[bit];
    }
}

// With every reply byte different, each field is read from its own offsets.
TEST(ProcessorSInfo, EveryFieldFromItsOffsets) {
    // Since 7 is odd, the value repeats only after 256 offsets, so neighbouring bytes always
    // differ and a field read one byte off fails. Offset 0x100 again holds the value of 0x00.
    const auto P = [](unsigned i) { return uint8_t(i * 7 + 1); };
    std::string r(512, '\0');
    for (unsigned i = 0; i < r.size(); ++i) r[i] = char(P(i));
    // These two bytes are fixed by hand because the pattern would not give a valid type. The
    // pattern leaves 0xA1 at 161 * 7 + 1 = 1128, or 0x68 in one byte, so the stated type stands.
    r[0x50] = 0x33;  // type 7, 0xA1 not 4
    r[0x51] = 7;
    const auto LE = [&](unsigned at) { return uint32_t(P(at) | (P(at + 1) << 8)); };
    const auto BE = [&](unsigned at) { return uint32_t((P(at) << 8) | P(at + 1)); };
    // The digits are not held to 0 to 9. At 0x52 the pattern gives 0x3F, which reads as 3 * 10 +
    // 15 = 45 and so as the year 2045.
    const auto Bcd = [&](unsigned at) { return (P(at) >> 4) * 10 + (P(at) & 0x0F); };
    // Compares a field with consecutive reply bytes and names the first offset that differs, which
    // a plain memcmp would not show.
    const auto Bytes = [&](const uint8_t* field, unsigned at, unsigned n) {
        for (unsigned k = 0; k < n; ++k)
            if (field[k] != P(at + k)) return ::testing::AssertionFailure() << "offset " << at + k;
        return ::testing::AssertionSuccess();
    };
    const SSenderCardInfo s = Decode(r);
    EXPECT_EQ(s.senderType, 7u);
    EXPECT_EQ(s.typeVariant, P(0x27));
    EXPECT_EQ(s.fpgaVersionMajor, P(0x02));
    EXPECT_EQ(s.fpgaVersionMinor, P(0x03));
    EXPECT_EQ(s.armVersionMajor, P(0x70));
    EXPECT_EQ(s.armVersionMinor, P(0x71));
    // Offsets in the record's order of x, y, width, height. Ports 0 to 3 follow each other from
    // 0x04 in steps of eight bytes; ports 4 and 5 sit apart, at 0x161 and 0x169.
    const unsigned areas[6][4] = {{0x08, 0x04, 0x0A, 0x06},     {0x10, 0x0C, 0x12, 0x0E},
                                  {0x18, 0x14, 0x1A, 0x16},     {0x20, 0x1C, 0x22, 0x1E},
                                  {0x165, 0x161, 0x167, 0x163}, {0x16D, 0x169, 0x16F, 0x16B}};
    for (int port = 0; port < 6; ++port)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(s.portAreas[port][k], LE(areas[port][k])) << port << " " << k;
    EXPECT_EQ(s.syncByte, P(0x74));
    EXPECT_EQ(s.brightness, P(0x25));
    EXPECT_EQ(s.r26, P(0x26));
    EXPECT_EQ(s.betterGray, P(0x28));
    EXPECT_EQ(s.r29, P(0x29));
    EXPECT_EQ(s.lineModeFlag, P(0x2A));
    EXPECT_TRUE(Bytes(s.colorGains, 0x2B, 4));
    EXPECT_TRUE(Bytes(s.colorTemp, 0x2F, 2));
    EXPECT_EQ(s.r3B, P(0x3B));
    EXPECT_EQ(s.vSync, (BE(0x3C) << 16) | BE(0x3E));
    EXPECT_EQ(s.hSyncCount, BE(0x40));
    EXPECT_EQ(s.deCount, BE(0x42));
    EXPECT_EQ(s.inputWidth, BE(0x44));
    EXPECT_EQ(s.inputHeight, BE(0x46));
    EXPECT_TRUE(Bytes(s.r76, 0x76, 8));
    EXPECT_TRUE(Bytes(s.r7E, 0x7E, 4));
    EXPECT_EQ(s.r85, BE(0x85));
    EXPECT_EQ(s.r83, BE(0x83));
    EXPECT_EQ(s.r48, P(0x48));
    EXPECT_EQ(s.firstDateTime.year, 2000 + Bcd(0x52));
    EXPECT_EQ(s.secondDateTime.year, 2000 + Bcd(0x5A));
    EXPECT_EQ(s.secondDateTime.month, Bcd(0x5B));
    EXPECT_EQ(s.secondDateTime.weekday, P(0x60) == 7 ? 0 : P(0x60));
    EXPECT_EQ(s.secondDateTime.day, Bcd(0x5C));
    EXPECT_EQ(s.secondDateTime.hour, Bcd(0x5D));
    EXPECT_EQ(s.secondDateTime.minute, Bcd(0x5E));
    EXPECT_EQ(s.secondDateTime.second, Bcd(0x5F));
    EXPECT_EQ(s.r64, P(0x64));
    EXPECT_EQ(s.r67, P(0x67));
    EXPECT_EQ(s.currentInput, 1u);
    // The pattern puts 0x34 at 0x75: the low four bits are 4, so initInputType is 0, and bit 4 is
    // set, so noInputNoOutput is 0.
    EXPECT_EQ(s.initInputType, (P(0x75) & 0x0F) == 0 ? 1u : 0u);
    EXPECT_EQ(s.noInputNoOutput, (P(0x75) & 0x10) == 0 ? 1 : 0);
    EXPECT_EQ(s.r88, P(0x88));
    EXPECT_EQ(s.fpgaFlashAddress, (uint32_t(P(0xA2)) << 16) | BE(0xA3));
    EXPECT_EQ(s.fpgaImageSizeHigh, (uint32_t(P(0xA5)) << 16) | BE(0xA6));
    EXPECT_EQ(s.fpgaImageSizeLow, BE(0xA8));
    // 0xAA holds 0xA7 here, with bit 4 clear and bit 0 set, so the two flags differ and a mix-up
    // would show.
    EXPECT_EQ(s.bImageStored, (P(0xAA) >> 4) & 1);
    EXPECT_EQ(s.bImageVerified, P(0xAA) & 1);
    // This field is gathered from scattered offsets: 0x89 comes between 0x38 and the run from 0x49
    // to 0x4C. r4E below is put together in the same way.
    const uint8_t r38[6] = {P(0x38), P(0x89), P(0x49), P(0x4A), P(0x4B), P(0x4C)};
    EXPECT_EQ(0, std::memcmp(s.r38, r38, 6));
    EXPECT_TRUE(Bytes(s.rBA, 0xBA, 8));
    EXPECT_TRUE(Bytes(s.rAB, 0xAB, 4));
    EXPECT_EQ(s.layoutFromProcessor, P(0xAF));
    EXPECT_TRUE(Bytes(s.rC2, 0xC2, 2));
    EXPECT_TRUE(Bytes(s.versionBuild, 0xC4, 2));
    EXPECT_TRUE(Bytes(s.rC6, 0xC6, 3));
    EXPECT_TRUE(Bytes(s.rC9, 0xC9, 2));
    EXPECT_TRUE(Bytes(s.rCB, 0xCB, 3));
    EXPECT_TRUE(Bytes(s.rCE, 0xCE, 2));
    EXPECT_TRUE(Bytes(s.rD0, 0xD0, 12));
    const uint8_t r4E[4] = {P(0x4E), P(0xB0), P(0xB1), P(0xB2)};
    EXPECT_EQ(0, std::memcmp(s.r4E, r4E, 4));
    EXPECT_TRUE(Bytes(s.r100, 0x100, 64));
    EXPECT_EQ(s.r140, P(0x140));
    EXPECT_TRUE(Bytes(s.r141, 0x141, 32));
    EXPECT_TRUE(Bytes(s.r68, 0x68, 8));
    EXPECT_EQ(s.cameraCorrect, (P(0xBE) >> 3) & 1);
    EXPECT_EQ(s.r171, P(0x171));
    EXPECT_TRUE(Bytes(s.r172, 0x172, 16));
    // Any nonzero byte is stored as 1, unlike the neighbouring fields, which keep the byte itself.
    EXPECT_EQ(s.r182, P(0x182) ? 1 : 0);
    EXPECT_TRUE(Bytes(s.r183, 0x183, 15));
    // Compares the memory of the field with the reply, so its four bytes must be copied in the
    // order they arrive, without swapping.
    EXPECT_TRUE(Bytes(reinterpret_cast<const uint8_t*>(&s.r192), 0x192, 4));
    EXPECT_EQ(s.newUpgrade, P(0xBF) & 1);

    // Only a layout byte of exactly 1 means the layout comes from the processor.
    ASSERT_NE(P(0xAF), 1);
    SSet set;
    set.Add(0, r);
    EXPECT_FALSE(set.info.IsLayoutMapFromProcessor(0));
    // Adding ID 0 again replaces the first record, so the second answer comes from the changed
    // reply alone.
    r[0xAF] = 1;
    set.Add(0, r);
    EXPECT_TRUE(set.info.IsLayoutMapFromProcessor(0));
}

// The DMX block sits at 0xDC to 0xFA as 0x8063 writes it: switches, five
// entries of channel (LE), minimum and maximum, five channels (LE).
TEST(ProcessorSInfo, DmxBlockOfTheDetectReply) {
    // Five entries of four bytes fill 0xDD to 0xF0, and five channels of two bytes fill 0xF1 to
    // 0xFA. The EE bytes on either side would turn up in the switches or the last channel if the
    // block were read one byte off.
    std::string r = SDetectBack(7);
    Put(r, 0xDB, Hex("EE"));  // the byte before the block is not its switches
    Put(r, 0xDC, Hex("85"));  // brightness, colour temperature and the last function
    Put(r, 0xDD, Hex("10 01 02 C8  21 00 05 FA  22 00 00 FF  23 00 01 FE  30 02 1E 41"));
    Put(r, 0xF1, Hex("05 00 06 00 07 00 08 00 34 12"));
    Put(r, 0xFB, Hex("EE"));  // nor the byte after it
    const SSenderDMXBlock d = Decode(r).dmx;
    EXPECT_EQ(d.funcFlags, 0x85);
    EXPECT_EQ(d.spare, 0);
    // Channels are low byte first: 10 01 is 0x0110 and 30 02 is 0x0230. The first and last go
    // above 255, so losing the high byte would be noticed.
    const uint16_t channels[5] = {0x0110, 0x21, 0x22, 0x23, 0x0230};
    const uint8_t minima[5] = {2, 5, 0, 1, 30}, maxima[5] = {200, 250, 255, 254, 65};
    for (int g = 0; g < 5; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(d.groups[g].word, channels[g]);
        EXPECT_EQ(d.groups[g].byte1, minima[g]);
        EXPECT_EQ(d.groups[g].byte2, maxima[g]);
    }
    const uint16_t params[5] = {5, 6, 7, 8, 0x1234};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(d.params[k], params[k]) << k;
}

// The port count follows from the type alone. For type 2 the 21 bytes from 0x8C also replace the
// start of r100, while the rest still comes from the block at 0x100.
TEST(ProcessorSInfo, PortCountsByTypeAndTheBlockOfType2) {
    const std::pair<uint8_t, uint32_t> counts[] = {{7, 4},  {10, 4},  {14, 4}, {23, 4}, {47, 4},
                                                   {18, 6}, {103, 1}, {2, 2},  {0, 2}};
    for (const auto& c : counts) EXPECT_EQ(Decode(SDetectBack(c.first)).portCount, c.second);
    std::string r = SDetectBack(2);
    // 21 bytes from 0x8C end at 0xA0, just short of 0xA1, where a 4 would change the type.
    Put(r, 0x8C, std::string(21, '\x5A'));
    Put(r, 0x100, std::string(64, '\x11'));
    const SSenderCardInfo s = Decode(r);
    EXPECT_EQ(s.r100[0], 0x5A);
    EXPECT_EQ(s.r100[20], 0x5A);
    EXPECT_EQ(s.r100[21], 0x11);
    EXPECT_EQ(Decode(SDetectBack(3)).senderType, 3u);
    std::string none = SDetectBack(3);
    // The type byte is believed only behind the right mark at 0x50. With 0x32 there the stated 3
    // is dropped and the type reads as 0.
    none[0x50] = 0x32;
    EXPECT_EQ(Decode(none).senderType, 0u);
}

TEST(ProcessorSInfo, ListKeepsIdOrderAndReplacesInPlace) {
    SSet set;
    // Added out of order on purpose: the index follows the ID and not the time of adding, so 3, 0,
    // 1 is listed as 0, 1, 3.
    for (unsigned id : {3u, 0u, 1u}) set.Add(id, SDetectBack(7));
    ASSERT_EQ(set.info.GetProcessorCount(), 3);
    EXPECT_EQ(set.info.GetIDByIndex(0), 0u);
    EXPECT_EQ(set.info.GetIDByIndex(1), 1u);
    EXPECT_EQ(set.info.GetIDByIndex(2), 3u);
    std::string brighter = SDetectBack(7);
    brighter[0x25] = char(99);
    // A known ID keeps its place and the count, but the list now holds the new object, so a
    // pointer fetched earlier no longer stands for this sender.
    SSenderCardInfo* again = set.Add(1, brighter);
    EXPECT_EQ(set.info.GetProcessorCount(), 3);
    EXPECT_EQ(set.info.GetSenderSInfoByIndex(1), again);
    // This is the raw byte from 0x25, whereas GetBrightness gives a percentage.
    EXPECT_EQ(set.info.GetRealTimeBright(1), 99);

    EXPECT_EQ(set.info.GetIndexByID(3), 2);
    // An index of 0 does not prove that the ID is listed, and neither does an ID of 0 for an index
    // out of range. Callers have to ask IsConnectedByID or IsConnectedByIndex first.
    EXPECT_EQ(set.info.GetIndexByID(8), 0) << "the same as the first sender";
    EXPECT_EQ(set.info.GetIDByIndex(-1), 0u);
    EXPECT_EQ(set.info.GetIDByIndex(3), 0u);
    EXPECT_TRUE(set.info.IsConnectedByID(3));
    EXPECT_FALSE(set.info.IsConnectedByID(2));
    EXPECT_TRUE(set.info.IsConnectedByIndex(2));
    EXPECT_FALSE(set.info.IsConnectedByIndex(3));
    EXPECT_EQ(set.info.GetSenderSInfoByID(2), nullptr);

    set.info.DeleteSenderInfo(1);
    // Deleting what is not listed changes nothing. After the first deletion the later records move
    // up, so ID 3 goes from index 2 to index 1.
    set.info.DeleteSenderInfo(5);
    ASSERT_EQ(set.info.GetProcessorCount(), 2);
    EXPECT_EQ(set.info.GetIDByIndex(1), 3u);
    set.info.DeleteAllProcessorInfo();
    EXPECT_EQ(set.info.GetProcessorCount(), 0);
}

TEST(ProcessorSInfo, BrightnessColourTemperatureAndLock) {
    // 128 of 255 is 50.2 percent and is given as 50, so the result is a whole number and can be
    // compared exactly. Without better grey the same byte gives 18, so that scale is not linear,
    // though both still meet at 0 and 100.
    const struct {
        int brightness, grey;
        float percent;
    } bright[] = {
        {255, 1, 100.0f}, {255, 0, 100.0f}, {128, 1, 50.0f}, {128, 0, 18.0f}, {0, 0, 0.0f}};
    for (const auto& b : bright) {
        SSet set;
        std::string r = SDetectBack(7);
        r[0x25] = char(b.brightness);
        r[0x28] = char(b.grey);
        set.Add(0, r);
        EXPECT_EQ(set.info.GetBrightness(0), b.percent) << b.brightness << " grey " << b.grey;
        EXPECT_EQ(set.info.IsEnableBetterGray(0), b.grey != 0);
    }
    // The two bytes are big-endian kelvin: 0x1964 is 6500. Both 0 and 0xFFFF fall back to 6500,
    // but only 0 counts as switched off. FF 00 shows that a high byte of FF alone is not special.
    const struct {
        const char* bytes;
        int kelvin;
        bool enabled;
    } temps[] = {{"19 64", 6500, true},
                 {"00 00", 6500, false},
                 {"FF FF", 6500, true},
                 {"0F A0", 4000, true},
                 {"FF 00", 65280, true}};
    for (const auto& t : temps) {
        SSet set;
        std::string r = SDetectBack(7);
        Put(r, 0x2F, Hex(t.bytes));
        r[0x87] = 1;
        set.Add(0, r);
        EXPECT_EQ(set.info.GetColorTempture(0), t.kelvin) << t.bytes;
        EXPECT_EQ(set.info.IsColorTempEnabled(0), t.enabled) << t.bytes;
        EXPECT_TRUE(set.info.IsScreenLocked(0));
    }
    // With no such sender the colour temperature is 0 and not the 6500 used for an unset one, so
    // the two cases can be told apart.
    SSet empty;
    EXPECT_EQ(empty.info.GetColorTempture(0), 0);
    EXPECT_EQ(empty.info.GetBrightness(0), 0.0f);
    EXPECT_FALSE(empty.info.IsScreenLocked(0));
}

TEST(ProcessorSInfo, VersionTextsAndTypeVersion) {
    // A nonzero minor version is padded to two digits and a zero stays single, so 3 and 5 give
    // 3.05 but 2 and 0 give 2.0. The last three rows have neither padding nor an ARM part. The
    // build is big-endian: 01 02 is 258.
    const struct {
        uint8_t type, variant, fMaj, fMin, aMaj, aMin;
        const char* build;
        const char* text;
    } cases[] = {
        {7, 0, 3, 5, 2, 0, "01 02", "Brennick 3.05 ARM 2.0(258)"},
        {3, 0, 1, 2, 3, 4, "00 00", "Ganwick 1.02 ARM 3.04(0)"},
        {14, 0, 1, 0, 1, 2, "00 01", "Dunvorra1.0 ARM 1.02(1)"},
        {18, 0, 4, 0, 5, 0, "00 07", "Frambel 4.0 ARM 5.0(7)"},
        {47, 0, 1, 1, 1, 1, "00 00", "Kivrane Brennick 1.01 ARM 1.01(0)"},
        {0, 1, 2, 3, 0, 0, "00 00", "DallowinH 2.3"},
        {101, 0, 2, 3, 0, 0, "00 00", "Dallowin 2.3"},
        {77, 0, 2, 3, 9, 9, "00 00", "Unknow Type 2.3"},
    };
    for (const auto& c : cases) {
        SSet set;
        std::string r = SDetectBack(c.type);
        Put(r, 0x02, std::string{char(c.fMaj), char(c.fMin)});
        r[0x27] = char(c.variant);
        Put(r, 0x70, std::string{char(c.aMaj), char(c.aMin)});
        Put(r, 0xC4, Hex(c.build));
        set.Add(5, r);
        char text[64];
        // Filling the buffer first proves that the zero after the text is written by the call and
        // was not there by chance.
        std::memset(text, 'x', sizeof text);
        // The length works both ways: the room in the buffer on entry, the length of the text on
        // return.
        int len = int(sizeof text);
        ASSERT_TRUE(set.info.GetSenderTypeVersionDesp(5, text, len)) << c.text;
        EXPECT_EQ(std::string(text, size_t(len)), c.text);
        EXPECT_EQ(text[len], '\0');
    }
    SSet set;
    std::string r = SDetectBack(7);
    Put(r, 0x02, Hex("03 05"));
    Put(r, 0x70, Hex("02 00"));
    Put(r, 0xC4, Hex("01 02 00 0A 0B"));
    set.Add(5, r);
    char small[5];
    int len = 5;
    ASSERT_TRUE(set.info.GetSenderTypeVersionDesp(5, small, len));
    // The full length is reported although only five characters fit. A result above the room given
    // means the text was cut and has no terminating zero, so it must not be used as an index into
    // the buffer.
    EXPECT_EQ(len, 26);
    EXPECT_EQ(std::string(small, 5), "Brenn");
    char untouched[8] = "abc";
    len = 8;
    // For an unknown sender the call fails and leaves the length alone, yet it clears the buffer
    // over all of the length given.
    EXPECT_FALSE(set.info.GetSenderTypeVersionDesp(6, untouched, len));
    EXPECT_EQ(len, 8);
    EXPECT_EQ(std::string(untouched, 8), std::string(8, '\0'));

    const SSenderTypeVersion v = set.info.GetSenderTypeVersion(5);
    EXPECT_EQ(v.senderType, 7);
    EXPECT_EQ(v.armMajor, 2);
    EXPECT_EQ(v.armMinor, 0);
    EXPECT_EQ(v.build, 0x0102);
    EXPECT_EQ(v.fpgaMajor, 3);
    EXPECT_EQ(v.fpgaMinor, 5);
    // The extra bytes come from 0xC7 and 0xC8; the byte at 0xC6, between them and the build, is
    // skipped.
    EXPECT_EQ(v.extra[0], 0x0A);
    EXPECT_EQ(v.extra[1], 0x0B);
    EXPECT_EQ(set.info.GetSenderTypeVersion(6).build, 0);
}

TEST(ProcessorSInfo, ModelNamesOfTheSetType) {
    const std::pair<uint32_t, const char*> names[] = {{7, "Brennick"},
                                                      {21, "Gestrin"},
                                                      {60, "Frambel(new)"},
                                                      {150, "Gallovar"},
                                                      {5, "Unknown Type"}};
    for (const auto& n : names) {
        // No sender is added and the ID 99 is made up, because the name depends only on the type
        // the set was created with.
        SSet set(n.first);
        char buf[32];
        std::memset(buf, '#', sizeof buf);
        int len = int(sizeof buf);
        ASSERT_TRUE(set.info.GetSenderTypeName(99, buf, len));
        EXPECT_EQ(std::string(buf, size_t(len)), n.second);
        EXPECT_EQ(buf[len], '#') << "no terminating zero";
    }
    // The length on entry bounds the copy.
    SSet set(7);
    char four[4];
    int len = 4;
    ASSERT_TRUE(set.info.GetSenderTypeName(0, four, len));
    // As with the version text, the whole length of the name comes back, here 8, even though four
    // characters were copied.
    EXPECT_EQ(len, 8);
    EXPECT_EQ(std::string(four, 4), "Bren");
    len = 4;
    EXPECT_FALSE(set.info.GetSenderTypeName(0, nullptr, len));
}

// The port load is the picture height divided by the lines one port can carry, so 1.0 is one full
// port and 3.16 needs more than three. The smaller of two bounds counts: a, from the pixels, and
// b, from the cycles each line takes.
TEST(ProcessorSInfo, PortAreasAndPortLoad) {
    SSet set;
    std::string r = SDetectBack(7);
    Put(r, 0x04, Hex("10 00 00 01 80 01 00 02"));
    set.Add(0, r);
    // Byte 0x73 picks the colour depth: 0 is 8 bit, 1 is 10 bit, 2 is 12 bit. The four senders
    // differ only in the bytes that matter to the load or the area.
    std::string tenBit = SDetectBack(7);
    tenBit[0x73] = 1;
    set.Add(1, tenBit);
    std::string lineMode = SDetectBack(7);
    lineMode[0x2A] = 1;
    set.Add(2, lineMode);
    std::string twelveBit = SDetectBack(7);
    twelveBit[0x73] = 2;
    set.Add(3, twelveBit);

    const SPortArea a = set.info.GetPortArea(0, 0);
    EXPECT_EQ(a.x, 384);
    EXPECT_EQ(a.y, 16);
    EXPECT_EQ(a.width, 512);
    EXPECT_EQ(a.height, 256);
    // Ports run from 0 to 5, so 6 is the first one without an area and gives all zeros.
    const SPortArea none = set.info.GetPortArea(0, 6);
    EXPECT_EQ(none.width + none.height + none.x + none.y, 0);
    SRect rect;
    set.info.GetPortAreaByID(0, 0, rect);
    EXPECT_EQ(rect.left, 384);
    EXPECT_EQ(rect.top, 16);
    // The rectangle holds edges instead of sizes: 384 + 512 = 896 and 16 + 256 = 272.
    EXPECT_EQ(rect.right, 896);
    EXPECT_EQ(rect.bottom, 272);
    // GetPortAreaByID returns nothing and leaves the rectangle as it was for an unknown port or
    // sender, so callers must fill it with a sensible value beforehand.
    SRect kept;
    kept.left = 9;
    set.info.GetPortAreaByID(0, 6, kept);
    set.info.GetPortAreaByID(7, 0, kept);
    EXPECT_EQ(kept.left, 9);
    EXPECT_EQ(set.info.GetPortCountByID(0), 4);
    EXPECT_EQ(set.info.GetPortCountByIndex(2, false), 4);
    // This is above the four ports that each listed sender reports, so it cannot serve as the
    // count of a given sender.
    EXPECT_EQ(set.info.GetMaxPortCount(), 8);
    EXPECT_TRUE(set.info.IsPortConnectRcvsByID(3, 7)) << "every port of a listed sender";
    EXPECT_FALSE(set.info.IsPortConnectRcvsByID(7, 3)) << "a sender not listed has no cards";
    EXPECT_TRUE(set.info.IsPortConnectRcvsByIndex(2, 0));
    EXPECT_FALSE(set.info.IsPortConnectRcvsByIndex(9, 0));

    // 8 bit: f = 497, 5980 cycles; a = 341.33 lines bounds: 1080 / 341.33.
    EXPECT_NEAR(set.info.GetPortUsePercent(0, 1920, 1080), 3.1640625, 1e-9);
    // 10 bit: d = 4, f = 372, cycles 5 x 1539 + 291 + 16 = 8002, b = 260.35.
    EXPECT_NEAR(set.info.GetPortUsePercent(1, 1920, 1080), 4.1482368, 1e-6);
    // Line mode: 1920 x 24 / 8 + 16 = 5776 cycles, b = 360.69 > a.
    EXPECT_NEAR(set.info.GetPortUsePercent(2, 1920, 1080), 3.1640625, 1e-9);
    // 12 bit: d = 5, f = 298, cycles 6 x 1541 + 711 + 16 = 9973, b = 208.90.
    EXPECT_NEAR(set.info.GetPortUsePercent(3, 1920, 1080), 5.1700032, 1e-6);
    // A width of whole groups adds no partial group: 4 x 1539 + 16 = 6172 cycles.
    EXPECT_NEAR(set.info.GetPortUsePercent(1, 1488, 1000), 2.96256, 1e-6);
    // A width of 0 and an unknown sender both give a load of exactly 0, so 0 alone does not say
    // which it was.
    EXPECT_EQ(set.info.GetPortUsePercent(0, 0, 1080), 0.0);
    EXPECT_EQ(set.info.GetPortUsePercent(9, 1920, 1080), 0.0);

    // A record added by hand with no colour depth is read at 8 bits: in line
    // mode its depth divides the width.
    auto* bare = new SSenderCardInfo();
    // IDs 0 to 3 are taken by the records above; reusing one would replace it instead of adding a
    // fifth.
    bare->senderID = 4;
    bare->videoBits = 0;
    bare->lineModeFlag = 1;
    set.info.AddSenderSInfo(bare);
    EXPECT_NEAR(set.info.GetPortUsePercent(4, 1920, 1080), 3.1640625, 1e-9);
}

}  // namespace
