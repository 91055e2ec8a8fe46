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
        {0x807E, 0xCD, true, 0, {{0, 0xEE}}, 0, -1, true},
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
