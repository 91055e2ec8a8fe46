// Frames of the Z-family packer, laid out by hand (all little-endian).
#include <gtest/gtest.h>

#include "CmdAnalysisProtocolZ.h"
#include "FrameTestUtil.h"

using namespace fenxtest;

namespace {

struct SZSet {
    SZSet() {
        info.prcClass = enSenderZ;
        info.prcSubClass = EnPrcSubClass(3);
        info.prcType = 0x1234;
    }
    SCreateSetInfo info;
};

const unsigned kAll = 0xFFFFFFFFu;

TEST(ZFamilyFrames, SenderCommandFrames) {
    SZSet set;
    CCmdAnalysisProtocolZ packer(set.info);
    const struct {
        const char* name;
        std::vector<unsigned> ids;
        unsigned char flag;
        std::string frame;
    } cases[] = {
        {"IDs 1 and 9 with the bitmap",
         {1, 9},
         1,
         Hex("21 00 32 00 01 00 00 01 000000000000 0000 02 02") + Zeros(30) + Hex("10 20")},
        {"every sender with the bitmap",
         {kAll},
         1,
         Hex("21 00 32 00 FF FF 00 01 000000000000 0000") + std::string(32, '\xFF') + Hex("10 20")},
        {"every sender without the bitmap",
         {kAll},
         0,
         Hex("21 00 12 00 FF FF 00 00 000000000000 0000 10 20")},
        {"IDs above 255 set no bit",
         {300, 2},
         1,
         Hex("21 00 32 00 2C 01 00 01 000000000000 0000 04") + Zeros(31) + Hex("10 20")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SPacked p = Pack(packer, 0x800A, c.ids, Hex("10 20"), 0, c.flag);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(ToHex(p.frame), ToHex(c.frame));
        EXPECT_FALSE(p.reply);
        EXPECT_TRUE(p.checks.empty());
        EXPECT_EQ(p.prcClass, enSenderZ);
    }
    // The sub-code byte passes into byte 1.
    EXPECT_EQ(Byte(Pack(packer, 0x8032, {0}, "", 0, 0, 0, 0x07).frame, 1), 0x07);
}

TEST(ZFamilyFrames, CommandTableSamples) {
    SZSet set;
    CCmdAnalysisProtocolZ packer(set.info);
    const std::pair<unsigned, int> samples[] = {
        {0x8004, 0x6E}, {0x8007, 0x11}, {0x8011, 0x9C}, {0x8032, 0x10},
        {0x803C, 0x19}, {0x804D, 0x70}, {0x805E, 0x17}, {0x8061, 0x8B},
        {0x806D, 0x9B}, {0x8077, 0xC7}, {0x8087, 0xAE}, {0x8095, 0xE3},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.first);
        const SPacked p = Pack(packer, s.first, {0}, "");
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.frame.size(), 16u);
        EXPECT_EQ(Byte(p.frame, 0), s.second);
    }
    for (unsigned op : {0x8001u, 0x8002u, 0x800Bu, 0x800Eu, 0x8062u, 0x8069u, 0x8081u, 0x8093u}) {
        SCOPED_TRACE(op);
        const SPacked p = Pack(packer, op, {0}, Hex("01"));
        EXPECT_FALSE(p.ok);
        EXPECT_TRUE(p.frame.empty());
        EXPECT_EQ(p.prcClass, enSenderZ);
        EXPECT_EQ(p.op, op);
    }
}

TEST(ZFamilyFrames, EveryCommandTableCodeHasItsCommandByte) {
    SZSet set;
    CCmdAnalysisProtocolZ packer(set.info);
    const std::pair<unsigned, int> table[] = {
        {0x8004, 0x6E}, {0x8005, 0x29}, {0x8006, 0x12}, {0x8007, 0x11}, {0x8008, 0x2C},
        {0x8009, 0x2D}, {0x800A, 0x21}, {0x800C, 0x72}, {0x8010, 0x22}, {0x8011, 0x9C},
        {0x8012, 0x24}, {0x8013, 0x25}, {0x8014, 0x26}, {0x8015, 0x27}, {0x8016, 0x33},
        {0x8017, 0xB1}, {0x8018, 0x34}, {0x8019, 0x36}, {0x801A, 0x37}, {0x801B, 0x35},
        {0x801C, 0x3F}, {0x801D, 0x68}, {0x801E, 0x92}, {0x801F, 0x91}, {0x8020, 0x66},
        {0x8021, 0x67}, {0x8022, 0x69}, {0x8023, 0x6A}, {0x8024, 0x60}, {0x8025, 0x61},
        {0x8026, 0x6F}, {0x8027, 0x32}, {0x8028, 0x90}, {0x8029, 0x1C}, {0x802A, 0x93},
        {0x802B, 0x94}, {0x802C, 0x1D}, {0x802D, 0x1F}, {0x802E, 0x20}, {0x802F, 0x1E},
        {0x8030, 0x23}, {0x8031, 0x95}, {0x8032, 0x10}, {0x8033, 0x64}, {0x8034, 0x1A},
        {0x8035, 0x2F}, {0x8036, 0x16}, {0x8037, 0x59}, {0x8038, 0x58}, {0x8039, 0x5B},
        {0x803A, 0x5E}, {0x803B, 0x5F}, {0x803C, 0x19}, {0x803D, 0x48}, {0x803E, 0x28},
        {0x803F, 0x8D}, {0x8040, 0x14}, {0x8041, 0x38}, {0x8042, 0x3D}, {0x8043, 0x3E},
        {0x8044, 0x40}, {0x8045, 0x15}, {0x8046, 0x13}, {0x8047, 0x62}, {0x8048, 0x80},
        {0x8049, 0x81}, {0x804A, 0x18}, {0x804B, 0x65}, {0x804C, 0x50}, {0x804D, 0x70},
        {0x804E, 0x76}, {0x804F, 0x82}, {0x8050, 0x83}, {0x8051, 0x2A}, {0x8052, 0x2B},
        {0x8053, 0xBB}, {0x8054, 0xBA}, {0x8055, 0x87}, {0x805A, 0x73}, {0x805B, 0x74},
        {0x805C, 0x75}, {0x805D, 0x2E}, {0x805E, 0x17}, {0x805F, 0x84}, {0x8061, 0x8B},
        {0x806A, 0x97}, {0x806B, 0x98}, {0x806C, 0x9A}, {0x806D, 0x9B}, {0x806E, 0x96},
        {0x806F, 0x79}, {0x8070, 0xC0}, {0x8071, 0xC1}, {0x8072, 0xC2}, {0x8073, 0xC3},
        {0x8074, 0xC4}, {0x8075, 0xC5}, {0x8076, 0xC6}, {0x8077, 0xC7}, {0x8078, 0x8E},
        {0x8079, 0xA2}, {0x807A, 0xA5}, {0x807B, 0xA6}, {0x807C, 0xA8}, {0x807D, 0xDB},
        {0x8086, 0xDD}, {0x8087, 0xAE}, {0x8095, 0xE3},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.first);
        const SPacked p = Pack(packer, t.first, {1, 9}, Hex("5A"), 0, 0x01);
        ASSERT_TRUE(p.ok);
        ASSERT_EQ(p.frame.size(), 49u);
        EXPECT_EQ(Byte(p.frame, 0), t.second);
        EXPECT_EQ(Byte(p.frame, 16), 0x02);
        EXPECT_EQ(Byte(p.frame, 17), 0x02);
        EXPECT_EQ(Byte(p.frame, 48), 0x5A);
        EXPECT_FALSE(p.reply);
        EXPECT_TRUE(p.checks.empty());
    }
}

TEST(ZFamilyFrames, EveryCardReadCodeChecksItsLowByte) {
    SZSet set;
    CCmdAnalysisProtocolZ packer(set.info);
    // Receiver information, memory, seam coefficients and fibre converters
    // drop the reply header; the other reads keep it.
    const std::pair<unsigned, int> reads[] = {
        {0xFF08, 1}, {0xFF09, 1}, {0xFF0D, 0}, {0xFF14, 0}, {0xFF59, 1}, {0xFF71, 0}, {0xFFD4, 1},
        {0xFFE8, 0}, {0xFFE9, 0}, {0xFFF2, 0}, {0xFFF4, 0}, {0xFFF6, 0}, {0xFFF8, 0},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.first);
        const SPacked p = Pack(packer, r.first, {4}, Hex("01 02"), 2, 0x02);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(ToHex(p.frame),
                  "CD 00 16 00 04 00 02 02 00 00 00 00 00 00 01 00 01 02 00 00 00 00");
        EXPECT_TRUE(p.reply);
        EXPECT_EQ(p.unpack, r.second);
        EXPECT_EQ(p.checks, (Checks{{0, 0xEE}, {16, uint8_t(r.first & 0xFF)}}));
    }
}

TEST(ZFamilyFrames, DetectionFrames) {
    SZSet set;
    CCmdAnalysisProtocolZ packer(set.info);
    SPacked p = Pack(packer, 0x8003, {3}, "", 0, 0x02);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ToHex(p.frame), ToHex(Hex("01 00 3E 00 03 00 00 02 000000000000 01 00") + Zeros(46)));
    EXPECT_TRUE(p.reply);
    EXPECT_EQ(p.unpack, 1);
    EXPECT_EQ(p.checks, (Checks{{0, 0xF1}}));
    p = Pack(packer, 0x8003, {3}, Hex("AB CD"), 0, 0x02);
    EXPECT_EQ(p.frame.size(), 62u);
    EXPECT_EQ(p.frame.substr(16, 3), Hex("AB CD 00"));
    EXPECT_FALSE(Pack(packer, 0x8003, {3}, Zeros(47)).ok);
    EXPECT_FALSE(Pack(packer, 0x8003, {3, 4}, "").ok);

    p = Pack(packer, 0x8000, {3}, "", 0, 0x02);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ToHex(p.frame), "01 00 10 00 03 00 00 02 00 00 00 00 00 00 01 00");
    EXPECT_TRUE(p.reply);
    EXPECT_EQ(p.unpack, 1);
    EXPECT_EQ(p.checks, (Checks{{0, 0xF1}}));
    EXPECT_FALSE(Pack(packer, 0x8000, {kAll}, "").ok);

    p = Pack(packer, 0x8060, {3}, "");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(Byte(p.frame, 0), 0x85);
    EXPECT_EQ(Byte(p.frame, 14), 1);
    EXPECT_EQ(p.unpack, 0);
    EXPECT_EQ(p.checks, (Checks{{0, 0x86}}));
}

TEST(ZFamilyFrames, PortFramesAndTheirReplyRules) {
    SZSet set;
    CCmdAnalysisProtocolZ packer(set.info);
    const std::string packet(272, '\x11');
    SPacked p = Pack(packer, 0x807F, {1}, packet, 3, 0x02);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ToHex(p.frame),
              ToHex(Hex("CD 00 24 01 01 00 03 02 000000000000 0000") + packet + Zeros(4)));
    EXPECT_FALSE(p.reply);

    const struct {
        unsigned op;
        int command;
        bool reply;
        int unpack;
        Checks checks;
        int countField;
        int frames;
        bool cd;
    } cases[] = {
        // The detection's wait lasts for the frames of the caller's buffer.
        {0x807E, 0xCD, true, 0, {{0, 0xEE}}, 0, 6, true},
        {0x8080, 0xCD, true, 0, {{0, 0xEE}}, 6, 6, true},
        {0xFF08, 0xCD, true, 1, {{0, 0xEE}, {16, 0x08}}, 1, -1, true},
        {0xFFD4, 0xCD, true, 1, {{0, 0xEE}, {16, 0xD4}}, 1, -1, true},
        {0xFF0D, 0xCD, true, 0, {{0, 0xEE}, {16, 0x0D}}, 1, -1, true},
        {0x8056, 0x06, false, 0, {{0, 0x07}}, 0, -1, false},
        {0x8057, 0x06, false, 0, {{0, 0x07}}, 0, -1, false},
        {0x8058, 0x06, true, 1, {{0, 0x07}}, 1, -1, false},
        {0x8088, 0x9F, true, 0, {}, 6, 6, false},
        {0x808B, 0x9F, false, 0, {}, 0, -1, false},
        {0x8083, 0xDE, false, 0, {}, 0, -1, false},
        {0x8084, 0xDF, false, 0, {}, 0, -1, false},
        {0x8085, 0xE0, false, 0, {}, 0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        p = Pack(packer, c.op, {2}, Hex("01 02 03 04"), 5, 0x02, 6);
        ASSERT_TRUE(p.ok);
        ASSERT_EQ(p.frame.size(), c.cd ? 24u : 20u);
        EXPECT_EQ(Byte(p.frame, 0), c.command);
        EXPECT_EQ(Byte(p.frame, 2), p.frame.size());
        EXPECT_EQ(Byte(p.frame, 4), 2);
        EXPECT_EQ(Byte(p.frame, 6), 5);
        EXPECT_EQ(Byte(p.frame, 7), 0x02);
        EXPECT_EQ(Byte(p.frame, 14), c.countField);
        EXPECT_EQ(p.frame.substr(16, 4), Hex("01 02 03 04"));
        EXPECT_EQ(p.reply, c.reply);
        EXPECT_EQ(p.unpack, c.unpack);
        EXPECT_EQ(p.checks, c.checks);
        EXPECT_EQ(p.frames, c.frames);
        if (c.frames >= 0) {
            EXPECT_EQ(p.frameLen, 1024);
        }
        // All of them address one sender.
        EXPECT_FALSE(Pack(packer, c.op, {2, 3}, Hex("01"), 5).ok);
    }
    // Reads need a real sender; writes may go to all.
    EXPECT_FALSE(Pack(packer, 0xFF08, {kAll}, Hex("01")).ok);
    EXPECT_FALSE(Pack(packer, 0x8058, {kAll}, Hex("01")).ok);
    EXPECT_TRUE(Pack(packer, 0x807F, {kAll}, Hex("01")).ok);
    // The flash commands of the sender itself name one real sender too.
    for (unsigned op : {0x8056u, 0x8057u, 0x8059u}) {
        SCOPED_TRACE(op);
        EXPECT_FALSE(Pack(packer, op, {kAll}, Hex("01")).ok);
    }
    // A refused read keeps none of the reply rules it began to set.
    p = Pack(packer, 0x807E, {kAll}, Hex("01"));
    EXPECT_FALSE(p.ok);
    EXPECT_FALSE(p.reply);
    EXPECT_TRUE(p.checks.empty());
    EXPECT_TRUE(p.frame.empty());
    // Port frames carry 0 in byte 1 whatever sub-code the caller gives.
    EXPECT_EQ(Byte(Pack(packer, 0x807F, {1}, Hex("01"), 3, 0, 0, 0x05).frame, 1), 0x00);
}

TEST(ZFamilyFrames, FlashClearCarriesItsCrc) {
    SZSet set;
    CCmdAnalysisProtocolZ packer(set.info);
    // CRC-32 of the first 20 bytes worked with python's zlib.crc32.
    const SPacked p = Pack(packer, 0x8094, {0}, Hex("01 02 03 04 00 00 00 00"));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ToHex(p.frame),
              ToHex(Hex("06 00 18 00 00 00 00 00 000000000000 0000 01 02 03 04 9D D0 7C 25")));
    EXPECT_FALSE(p.reply);
    EXPECT_FALSE(Pack(packer, 0x8094, {0}, Hex("01 02 03")).ok);
    EXPECT_FALSE(Pack(packer, 0x8094, {0, 1}, Zeros(8)).ok);
}

TEST(ZFamilyFrames, FramesFitTheirBufferAndRecordsAreStamped) {
    SZSet set;
    CCmdAnalysisProtocolZ packer(set.info);
    const struct {
        unsigned op;
        unsigned char flag;
        size_t fits;
    } cases[] = {{0x800A, 0, 2032}, {0x800A, 1, 2000}, {0x807F, 0, 2028}, {0x8057, 0, 2032}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        EXPECT_EQ(Pack(packer, c.op, {0}, Zeros(c.fits), 0, c.flag).frame.size(), 2048u);
        const SPacked p = Pack(packer, c.op, {0}, Zeros(c.fits + 1), 0, c.flag);
        EXPECT_FALSE(p.ok);
        EXPECT_TRUE(p.frame.empty());
    }
    EXPECT_FALSE(Pack(packer, 0x800A, {}, "").ok);

    CSendCmdReceiveData r;
    unsigned id = 3;
    ASSERT_TRUE(packer.CommandPack(0x8000, 0, &id, 1, 0, 2, 0, nullptr, 0, &r));
    EXPECT_EQ(r.GetPrcSubClass(), 3);
    EXPECT_EQ(r.GetPrcType(), 0x34);
    // An accepted detection reply reaches the caller without its head.
    r.AddReceiveData(reinterpret_cast<const unsigned char*>("\xF1\x00\x08\x00\x55\x66"), 6);
    EXPECT_TRUE(packer.UnpackFrameHeader(&r));
    ASSERT_EQ(r.GetAllReceiveDataLen(), 2u);
    EXPECT_EQ(r.GetReceiveData(0)[0], 0x55);
    EXPECT_FALSE(packer.UnpackFrameHeader(nullptr));
}

}  // namespace
