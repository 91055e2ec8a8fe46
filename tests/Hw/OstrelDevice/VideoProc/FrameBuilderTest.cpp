// Video-processor frames compared byte for byte with frames worked out by
// hand from the frame layouts, and the stripping of reply heads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CmdAnalysisProtocolV.h"
#include "DeviceRecord.h"
#include "DeviceSimulator.h"
#include "SendCmdReceiveData.h"

using fenxtest::Hex;
using fenxtest::ToHex;

namespace {

// What one CommandPack call left in the record, held as plain values so that it outlives the
// packer and the record, which are locals of Pack. Each entry of checks is an offset in the reply
// and the value expected there.
struct SPacked {
    bool ok = false;
    std::string frame;
    bool hasReply = false;
    // No row expects -1, so an unpack type that was never read cannot pass for a real one.
    int unpack = -1;
    std::vector<std::pair<int, int>> checks;
    int frames = 0;
    int frameLen = 0;
};

// Builds one frame with a fresh packer and record, so no state carries over between ops. An empty
// ids or payload is passed as a null pointer with length 0. The payload is taken by value because
// CommandPack wants a non-const pointer to it.
SPacked Pack(unsigned op, std::vector<unsigned> ids, unsigned char flag = 0,
             std::string payload = std::string(), unsigned char arg = 0, int port = 0,
             unsigned short frameCount = 0) {
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CCmdAnalysisProtocolV packer(create);
    CSendCmdReceiveData record;
    SPacked p;
    p.ok = packer.CommandPack(
        op, arg, ids.empty() ? nullptr : ids.data(), int(ids.size()), port, flag, frameCount,
        payload.empty() ? nullptr : reinterpret_cast<unsigned char*>(&payload[0]),
        unsigned(payload.size()), &record);
    // A refused command must leave a send length of 0, since the refusal tests expect an empty
    // frame here.
    p.frame.assign(reinterpret_cast<const char*>(record.GetSendData()), record.GetSendDataLen());
    p.hasReply = record.HasRetData();
    p.unpack = record.GetUnpackType();
    std::vector<SCheckData*> checks;
    record.GetCheckDatas(checks);
    for (auto* c : checks) p.checks.emplace_back(c->nOffset, c->nValue);
    record.GetFrameCountLength(p.frames, p.frameLen);
    // These two run for refused commands as well, so the packer has to put the class and op in the
    // record before it turns a command down.
    EXPECT_EQ(record.GetPrcClass(), enProcessorV);
    EXPECT_EQ(record.GetOpType(), op);
    return p;
}

// Hex text of n bytes starting at from, for comparison with the spaced literals below. A frame
// that is too short gives shorter text, but a start beyond its end makes substr throw, so check
// the size first where that can happen.
std::string Bytes(const std::string& s, size_t from, size_t n) {
    return ToHex(s.substr(from, n));
}

}  // namespace

TEST(VideoProcFrames, DetectFrameOfNetInformation) {
    // A 112-byte request block asking for kind 97 (0x61) at its byte 6.
    std::string block(112, '\0');
    block[6] = 0x61;
    const SPacked p = Pack(0x8096, {3}, 0, block);
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.frame.size(), 128u);
    // Command word 0x0001 low byte first, then the total length high byte first: 00 80 is 128 = 16
    // + 112. The processor ID 3 sits in byte 7, low byte first. Byte 14 is 1 although Pack was
    // given a frame count of 0.
    EXPECT_EQ(Bytes(p.frame, 0, 16), "01 00 00 80 00 00 00 03 00 00 00 00 00 00 01 00");
    // Byte 6 of the block follows the 16-byte head, so it lands at 16 + 6 = 22.
    EXPECT_EQ(uint8_t(p.frame[22]), 0x61);
    EXPECT_EQ(p.frame.substr(16), block);
    EXPECT_TRUE(p.hasReply);
    EXPECT_EQ(p.unpack, 2);
    EXPECT_TRUE(p.checks.empty());
    // The fixed detect op of that kind builds the same frame.
    const SPacked fixed = Pack(0x8098, {3});
    // No payload was given here, so the packer itself has to supply the 112-byte block, zero
    // except for the kind.
    EXPECT_EQ(ToHex(fixed.frame), ToHex(p.frame));
}

TEST(VideoProcFrames, FixedDetectKindsAndTheSettingsInTheirRange) {
    // The kind table as it stands, op 0x8098 onwards; 0 marks the ops of the
    // range that are sent as settings.
    const uint8_t kinds[41] = {0x61, 0x62, 0x63, 0x64, 0,    0x66, 0,    0xF0, 0,    0,    0x01,
                               0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0,    0x4A, 0x30, 0x31, 0x32,
                               0x37, 0x38, 0x39, 0x3B, 0x3C, 0x3A, 0x60, 0x3D, 0x3E, 0x3F, 0x46,
                               0x49, 0x47, 0x48, 0x91, 0x90, 0xA0, 0xA1, 0xA2};
    const std::string tail = Hex("AA BB");
    for (unsigned op = 0x8097; op <= 0x80C0; ++op) {
        // The trace prints the op in decimal, so 0x8097 shows up as 32919 in a failure message.
        SCOPED_TRACE(op);
        const SPacked p = Pack(op, {0}, 0, tail);
        ASSERT_TRUE(p.ok);
        const uint8_t kind = op == 0x8097 ? 0x60 : kinds[op - 0x8098];
        // Op 0x8097 lies just before the table and is tested first, because op - 0x8098 is
        // unsigned and would wrap to a huge index.
        const bool setting = op != 0x8097 && kinds[op - 0x8098] == 0;
        if (setting) {
            // Command word = the op, 16-byte head, the payload behind it.
            ASSERT_EQ(p.frame.size(), 18u);
            EXPECT_EQ(uint8_t(p.frame[0]), op & 0xFF);
            EXPECT_EQ(uint8_t(p.frame[1]), op >> 8);
            EXPECT_EQ(Bytes(p.frame, 14, 4), "00 00 AA BB");
            EXPECT_FALSE(p.hasReply);
            continue;
        }
        ASSERT_EQ(p.frame.size(), 128u);
        EXPECT_EQ(Bytes(p.frame, 0, 16), "01 00 00 80 00 00 00 00 00 00 00 00 00 00 01 00");
        EXPECT_EQ(uint8_t(p.frame[22]), kind);
        // The payload starts at byte 18 of the block, 16 + 18 = 34 in the frame, and the 00 behind
        // it shows that the rest is padded.
        EXPECT_EQ(Bytes(p.frame, 34, 3), "AA BB 00");
        EXPECT_EQ(p.frame.substr(16, 6), std::string(6, '\0'));
        EXPECT_TRUE(p.hasReply);
        EXPECT_EQ(p.unpack, 2);
    }
    // Index 0x80BC - 0x8098 = 36 holds 0x91. The ops just outside the table on either side, 0x8097
    // and 0x80C1, both yield 0x60.
    EXPECT_EQ(CCmdAnalysisProtocolV::DetectKindOfOp(0x80BC), 0x91);
    EXPECT_EQ(CCmdAnalysisProtocolV::DetectKindOfOp(0x8099), 0x62);
    EXPECT_EQ(CCmdAnalysisProtocolV::DetectKindOfOp(0x8097), 0x60);
    EXPECT_EQ(CCmdAnalysisProtocolV::DetectKindOfOp(0x80C1), 0x60);
}

TEST(VideoProcFrames, GenericSettingWithBitmap) {
    const std::string payload = Hex("11 22 33 44 55 66 77 88");
    const SPacked p = Pack(0x440, {1, 9}, 1, payload);
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.frame.size(), 56u);
    // Length 0x38 = 56, made of the 16-byte head, 32 bytes of bitmap and 8 of payload.
    EXPECT_EQ(Bytes(p.frame, 0, 5), "40 04 00 38 00");
    // Byte 7 carries the first ID and byte 9 is 1 when a bitmap follows.
    EXPECT_EQ(Bytes(p.frame, 5, 11), "00 00 01 00 01 00 00 00 00 00 00");
    // One bit per processor, lowest bit first: ID 1 is bit 1 of byte 0, and ID 9 = 8 + 1 is bit 1
    // of byte 1, so both bytes read 02.
    EXPECT_EQ(Bytes(p.frame, 16, 2), "02 02");
    EXPECT_EQ(p.frame.substr(18, 30), std::string(30, '\0'));
    EXPECT_EQ(p.frame.substr(48), payload);
    EXPECT_FALSE(p.hasReply);
    EXPECT_EQ(p.unpack, 2);

    // Every processor: FFFF as the first ID and a full bitmap.
    const SPacked all = Pack(0x440, {0xFFFFFFFFu}, 1);
    ASSERT_TRUE(all.ok);
    EXPECT_EQ(Bytes(all.frame, 0, 10), "40 04 00 30 00 00 00 FF FF 01");
    EXPECT_EQ(all.frame.substr(16), std::string(32, '\xFF'));
    // Without the flag no bitmap.
    const SPacked plain = Pack(0x440, {1, 9}, 0, payload);
    // Length 0x18 = 24 = 16 + 8, so the payload moves up to directly behind the head.
    EXPECT_EQ(Bytes(plain.frame, 0, 5), "40 04 00 18 00");
    EXPECT_EQ(plain.frame.substr(16), payload);
}

TEST(VideoProcFrames, SpecialFrames) {
    const struct {
        unsigned op;
        unsigned char flag;
        const char* head;  // the 16 header bytes
        bool reply;
        int unpack;
        std::vector<std::pair<int, int>> checks;
        int frames;
    } cases[] = {
        // Web information: like a detect, but no unpacking of the reply.
        {0x80C1, 0, "01 00 07 13 00 00 00 02 00 00 00 00 00 00 01 00", true, 0, {}, 0},
        {0x80C2, 0, "4D 00 07 13 00 00 00 02 00 00 00 00 00 00 00 00", false, 0, {}, 0},
        {0x8058, 0, "06 00 00 13 00 00 00 02 00 00 00 00 00 00 01 00", true, 2, {{0, 7}}, 0},
        {0x8088, 0, "88 80 00 13 00 00 00 02 00 00 00 00 00 00 03 00", true, 2, {}, 3},
        // Ops 1 and 0x8002 carry neither the sub-command nor the flags.
        {0x0001, 1, "01 00 00 13 00 00 00 02 00 00 00 00 00 00 01 00", true, 2, {}, 0},
        {0x8002, 1, "02 80 00 13 00 00 00 02 00 00 00 00 00 00 01 00", true, 2, {}, 0},
        {0x8056, 0, "06 00 07 13 00 00 00 02 00 00 00 00 00 00 00 00", false, 0, {}, 0},
        {0x8057, 0, "06 00 07 13 00 00 00 02 00 00 00 00 00 00 00 00", false, 0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        // All rows get sub-command 7 and frame count 3. The sub-command shows up in byte 2 of some
        // heads, while the count is used by 0x8088 alone, in byte 14 and in the record.
        const SPacked p = Pack(c.op, {2}, c.flag, Hex("AA BB CC"), 0x07, 0, 3);
        ASSERT_TRUE(p.ok);
        // Head plus three payload bytes, 0x13 in the length field. Ops 1 and 0x8002 are packed
        // with flag 1 and still have this size, so they get no bitmap.
        ASSERT_EQ(p.frame.size(), 19u);
        EXPECT_EQ(Bytes(p.frame, 0, 16), c.head);
        EXPECT_EQ(Bytes(p.frame, 16, 3), "AA BB CC");
        EXPECT_EQ(p.hasReply, c.reply);
        EXPECT_EQ(p.unpack, c.unpack);
        EXPECT_EQ(p.checks, c.checks);
        EXPECT_EQ(p.frames, c.frames);
        if (c.frames) {
            EXPECT_EQ(p.frameLen, 1024);
        }
    }
}

TEST(VideoProcFrames, ReceiverPacketFrames) {
    // Behind the head come four bytes of port, a 16-bit length with the low byte first, the packet
    // and, for ops that expect a reply, four zero bytes. For 0x807E the inner length is 3 + 4 = 7
    // and the total 16 + 6 + 3 + 4 = 29 = 0x1D. For 0x8080 the inner length stays 3 although the
    // zeros are sent. Port 0xFF is widened to FF FF. The second check of the 0xFF.. ops is the low
    // byte of the op, at offset 21.
    const std::string packet = Hex("A1 A2 A3");
    const struct {
        unsigned op;
        int port;
        const char* frame;
        bool reply;
        int unpack;
        std::vector<std::pair<int, int>> checks;
        int frames;
    } cases[] = {
        {0x807E,
         0xFF,
         "CD 00 00 1D 00 00 00 04 00 00 00 00 00 00 00 00 FF FF 00 00 07 00 A1 A2 A3 00 00 00 00",
         true,
         0,
         {{0, 0xEE}},
         0},
        {0x807F,
         2,
         "CD 00 00 19 00 00 00 04 00 00 00 00 00 00 00 00 02 00 00 00 03 00 A1 A2 A3",
         false,
         0,
         {},
         0},
        {0x8080,
         1,
         "CD 00 00 1D 00 00 00 04 00 00 00 00 00 00 05 00 01 00 00 00 03 00 A1 A2 A3 00 00 00 00",
         true,
         0,
         {{0, 0xEE}},
         5},
        {0xFF08,
         0,
         "CD 00 00 1D 00 00 00 04 00 00 00 00 00 00 01 00 00 00 00 00 07 00 A1 A2 A3 00 00 00 00",
         true,
         3,
         {{0, 0xEE}, {21, 0x08}},
         0},
        {0xFF59,
         0,
         "CD 00 00 1D 00 00 00 04 00 00 00 00 00 00 01 00 00 00 00 00 07 00 A1 A2 A3 00 00 00 00",
         true,
         3,
         {{0, 0xEE}, {21, 0x59}},
         0},
        {0xFFF8,
         0,
         "CD 00 00 1D 00 00 00 04 00 00 00 00 00 00 01 00 00 00 00 00 07 00 A1 A2 A3 00 00 00 00",
         true,
         0,
         {{0, 0xEE}, {21, 0xF8}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        // Sub-command 9 appears in none of the frames, and frame count 5 reaches 0x8080 alone.
        const SPacked p = Pack(c.op, {4}, 0, packet, 0x09, c.port, 5);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(ToHex(p.frame), c.frame);
        EXPECT_EQ(p.hasReply, c.reply);
        EXPECT_EQ(p.unpack, c.unpack);
        EXPECT_EQ(p.checks, c.checks);
        EXPECT_EQ(p.frames, c.frames);
    }
    // One real processor or nothing: two IDs, or all processors, build no frame.
    for (unsigned op : {0x807Eu, 0x8080u, 0xFF08u, 0xFFE9u}) {
        SCOPED_TRACE(op);
        const SPacked two = Pack(op, {1, 2}, 0, packet);
        EXPECT_FALSE(two.ok);
        EXPECT_TRUE(two.frame.empty());
        EXPECT_FALSE(Pack(op, {0xFFFFFFFFu}, 0, packet).ok);
    }
    EXPECT_FALSE(Pack(0x807F, {1, 2}, 0, packet).ok);
    // This op expects no reply, and it may address all processors at once, though not a list of
    // two.
    EXPECT_TRUE(Pack(0x807F, {0xFFFFFFFFu}, 0, packet).ok);
}

TEST(VideoProcFrames, PayloadsThatDoNotFitAreRefused) {
    const struct {
        unsigned op;
        unsigned char flag;
        // The general limit is a frame of 2048 bytes: 2048 - 16 = 2032, or 2000 once the 32-byte
        // bitmap is added. Op 0x8058 keeps 2032 with the flag set because it carries no bitmap.
        // The fixed detect ops put the payload at byte 18 of a 112-byte block, which leaves 94
        // with or without the flag.
        size_t fits;  // the largest payload taken
    } cases[] = {
        {0x440, 0, 2032},  {0x440, 1, 2000},  {0x8096, 0, 2032}, {0x8096, 1, 2000},
        {0x80C1, 1, 2000}, {0x8058, 1, 2032}, {0x8098, 0, 94},   {0x80BC, 1, 94},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        EXPECT_TRUE(Pack(c.op, {0}, c.flag, std::string(c.fits, 'x')).ok);
        const SPacked over = Pack(c.op, {0}, c.flag, std::string(c.fits + 1, 'x'));
        EXPECT_FALSE(over.ok);
        EXPECT_TRUE(over.frame.empty());
    }
    // A multi-port disable of 65535 ports: 8192 bytes of port bits.
    EXPECT_FALSE(Pack(0xB34, {0}, 3, std::string(8192, '\xFF')).ok);
    // A receiver packet is bounded only by its 16-bit length field.
    EXPECT_TRUE(Pack(0x807E, {0}, 0, std::string(65535 - 26, 'x')).ok);
    // Head, port, inner length and closing zeros take 16 + 4 + 2 + 4 = 26 bytes, so this frame
    // would be 65536 long, one more than 16 bits can hold.
    EXPECT_FALSE(Pack(0x807E, {0}, 0, std::string(65535 - 25, 'x')).ok);
    // No IDs, or a length without bytes, build nothing either.
    EXPECT_FALSE(Pack(0x440, {}).ok);
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CCmdAnalysisProtocolV packer(create);
    CSendCmdReceiveData record;
    // The calls below bypass Pack, which derives pointer and length from the same string and
    // passes a real record, so it cannot produce either mismatch.
    unsigned id = 0;
    EXPECT_FALSE(packer.CommandPack(0x440, 0, &id, 1, 0, 0, 0, nullptr, 4, &record));
    EXPECT_FALSE(packer.CommandPack(0x440, 0, &id, 1, 0, 0, 0, nullptr, 0, nullptr));
}

TEST(VideoProcFrames, UnpackFrameHeader) {
    const struct {
        const char* what;
        int type;
        // One entry per received block. With type 2, F1 00 loses its 8-byte head only if bytes 2
        // and 3, high byte first, equal the sum of all block sizes: 10 + 3 = 13 = 0x0D in the
        // two-block case. There the second block has just 3 bytes, fewer than a head, and vanishes
        // entirely.
        std::vector<std::string> blocks;
        std::string expected;  // all bytes after unpacking
    } cases[] = {
        {"F1 00 whose length is the received length",
         2,
         {Hex("F1 00 00 0A 00 00 00 00 AA BB")},
         Hex("AA BB")},
        {"F1 00 with a length that does not match",
         2,
         {Hex("F1 00 00 0B 00 00 00 00 AA BB")},
         Hex("F1 00 00 0B 00 00 00 00 AA BB")},
        {"07 00 whatever its length", 2, {Hex("07 00 00 FF 00 00 00 00 AA")}, Hex("AA")},
        {"another head",
         2,
         {Hex("F2 00 00 0A 00 00 00 00 AA BB")},
         Hex("F2 00 00 0A 00 00 00 00 AA BB")},
        {"every block of a multi-frame read loses its head",
         2,
         {Hex("07 00 00 00 00 00 00 00 01 02"), Hex("07 00 00 00 00 00 00 00 03")},
         Hex("01 02 03")},
        {"the length counts every block",
         2,
         {Hex("F1 00 00 0D 00 00 00 00 01 02"), Hex("99 99 99")},
         Hex("01 02")},
        {"type 3 drops nine bytes", 3, {Hex("EE 00 00 00 00 00 00 00 00 5A 5B")}, Hex("5A 5B")},
        {"a receiver reply is left as it is", 0, {Hex("EE 01 02")}, Hex("EE 01 02")},
        {"a short F1 block", 2, {Hex("F1 00 00")}, Hex("F1 00 00")},
    };
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CCmdAnalysisProtocolV packer(create);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSendCmdReceiveData record;
        // Set by hand here; for a record that was sent, CommandPack has already chosen the type.
        record.SetUnpackType(c.type);
        for (const auto& b : c.blocks)
            record.AddReceiveData(reinterpret_cast<const unsigned char*>(b.data()),
                                  unsigned(b.size()));
        // True also when nothing was stripped, so the result does not tell whether a head was
        // found.
        EXPECT_TRUE(packer.UnpackFrameHeader(&record));
        std::string all(record.GetAllReceiveDataLen(), '\0');
        record.GetAllReceiveData(reinterpret_cast<unsigned char*>(&all[0]), int(all.size()));
        EXPECT_EQ(ToHex(all), ToHex(c.expected));
    }
    EXPECT_FALSE(packer.UnpackFrameHeader(nullptr));
}
