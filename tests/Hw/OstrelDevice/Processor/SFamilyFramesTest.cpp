// Frames of the S-family and play-box packers, laid out by hand.
#include <gtest/gtest.h>

#include "CmdAnalysisProtocolS.h"
#include "CmdAnalysisProtocolSPlayBox.h"
#include "FrameTestUtil.h"

using namespace fenxtest;

namespace {

// Sets the class alone and leaves the rest at its defaults, so a packer built from this has no
// play box record behind it.
SCreateSetInfo SInfo() {
    SCreateSetInfo info;
    info.prcClass = enSenderS;
    return info;
}

// A play box of the given model.
struct SPlayBox {
    // The members are initialised before this body runs, so info can take the address of record
    // here. That address ties the two together: a copy of an SPlayBox would still point at the
    // record of the original, and the object has to live as long as anything reads its info.
    explicit SPlayBox(const char* model) {
        info.prcClass = enSenderS;
        info.prcSubClass = enPrcSubPlayBox;
        info.pPlayBoxInfo = &record;
        CopyField(record.type, model);
    }
    SPlayBoxDiscoveryInfo record{};
    SCreateSetInfo info;
};

// The sender bitmap takes 32 bytes, one bit for each ID from 0 to 255, lowest bit first. Senders 0
// to 7 sit in its first byte, so a case with only such senders writes that byte itself and adds
// these zeros.
const std::string kBitmapZeros31 = Zeros(31);

// A frame is 0x98, a sender byte, the length with its high byte first, the command, three zeros,
// the highest ID plus one, the bitmap, the payload and the sum. The length counts the whole frame:
// 9 + 32 + 1 + 1 is 43, or 0x2B. The sum is the low byte of everything before it: for senders 0
// and 3 that adds up to 0x281, which leaves 0x81.
TEST(SFamilyFrames, CommandByteFrames) {
    SCreateSetInfo info = SInfo();
    CCmdAnalysisProtocolS packer(info);
    // The sender byte is the ID for one sender and 0xFF for several. Sender 255 shows the wrap of
    // a byte: highest plus one is 256 and goes as 00, while its bit is the top one of the last
    // bitmap byte. Of 0x10005 the low 16 bits are 5, so highest plus one is 06, yet bit 5 stays
    // clear.
    const struct {
        const char* name;
        std::vector<unsigned> ids;
        std::string payload;
        std::string frame;
    } cases[] = {
        {"senders 0 and 3",
         {0, 3},
         Hex("32"),
         Hex("98 FF 00 2B 80 000000 04 09") + kBitmapZeros31 + Hex("32 81")},
        {"sender 5",
         {5},
         Hex("32"),
         Hex("98 05 00 2B 80 000000 06 20") + kBitmapZeros31 + Hex("32 A0")},
        {"every sender",
         {0xFFFFFFFFu},
         Hex("32"),
         Hex("98 FF 00 2B 80 000000 FF") + std::string(32, '\xFF') + Hex("32 53")},
        {"sender 255", {255}, "", Hex("98 FF 00 2A 80 000000 00") + kBitmapZeros31 + Hex("80 C1")},
        // IDs past 255 count for the highest as 16-bit values but set no bit.
        {"senders 3 and 256",
         {3, 256},
         Hex("32"),
         Hex("98 FF 00 2B 80 000000 01 08") + kBitmapZeros31 + Hex("32 7D")},
        {"senders 2 and 0x10005",
         {2, 0x10005},
         Hex("32"),
         Hex("98 FF 00 2B 80 000000 06 04") + kBitmapZeros31 + Hex("32 7E")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SPacked p = Pack(packer, 0x800A, c.ids, c.payload);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(ToHex(p.frame), ToHex(c.frame));
        EXPECT_FALSE(p.reply);
        EXPECT_TRUE(p.checks.empty());
        EXPECT_EQ(p.prcClass, enSenderS);
        EXPECT_EQ(p.op, 0x800Au);
    }
}

TEST(SFamilyFrames, CommandByteTable) {
    SCreateSetInfo info = SInfo();
    CCmdAnalysisProtocolS packer(info);
    // The command byte cannot be worked out from the op: 0x800F gives 0x82 but 0x8010 gives 0x81.
    // So each pair is written out.
    const std::pair<unsigned, int> table[] = {
        {0x800A, 0x80}, {0x800F, 0x82}, {0x8010, 0x81}, {0x8022, 0x1C}, {0x8032, 0xFA},
        {0x8036, 0x13}, {0x803C, 0x14}, {0x8045, 0x18}, {0x8046, 0x0A}, {0x8047, 0x22},
        {0x804B, 0x1B}, {0x804C, 0x21}, {0x804D, 0x83}, {0x8051, 0x15}, {0x805D, 0xFC},
        {0x8062, 0x09}, {0x8063, 0x1A}, {0x8065, 0x16}, {0x8066, 0x20}, {0x8069, 0x0F},
    };
    for (const auto& e : table) {
        SCOPED_TRACE(e.first);
        const SPacked p = Pack(packer, e.first, {1}, Hex("00"));
        ASSERT_TRUE(p.ok);
        // One payload byte makes 43 bytes for each of these ops. The assertion stops the case
        // before Byte looks into a frame that is too short.
        ASSERT_EQ(p.frame.size(), 43u);
        EXPECT_EQ(Byte(p.frame, 0), 0x98);
        EXPECT_EQ(Byte(p.frame, 4), e.second);
    }
}

TEST(SFamilyFrames, FramesFitTheirBuffer) {
    SCreateSetInfo info = SInfo();
    CCmdAnalysisProtocolS packer(info);
    // Each limit is 2048 less what the frame adds to its payload: 42 bytes with a command byte, 8
    // for a port frame and 9 for a receiver frame. So 2006 + 42 just fits. One byte more has to
    // fail as a whole and leave no cut frame behind.
    const struct {
        unsigned op;
        size_t fits;  // longest payload that fits
        size_t frame;
    } cases[] = {
        {0x800A, 2006, 2048},                        // command byte
        {0x807E, 2040, 2048},                        // port frame
        {0x807F, 2039, 2048},                        // receiver frame
        {0xFF08, 2039, 2048}, {0x8002, 2048, 2048},  // raw through the buffer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        SPacked p = Pack(packer, c.op, {1}, Zeros(c.fits));
        EXPECT_TRUE(p.ok);
        EXPECT_EQ(p.frame.size(), c.frame);
        p = Pack(packer, c.op, {1}, Zeros(c.fits + 1));
        EXPECT_FALSE(p.ok);
        EXPECT_TRUE(p.frame.empty());
        EXPECT_FALSE(p.reply);
    }
    // Raw ops outside the buffer go as they are.
    EXPECT_EQ(Pack(packer, 0x8064, {1}, Zeros(4000)).frame.size(), 4000u);
}

TEST(SFamilyFrames, DetectPortAndReceiverFrames) {
    SCreateSetInfo info = SInfo();
    CCmdAnalysisProtocolS packer(info);

    // The sender goes into the high nibble of byte 2, so 2 gives 0x20. Only four bits are kept: 17
    // is 0x11 and gives 0x10.
    SPacked p = Pack(packer, 0x8000, {2}, "");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ToHex(p.frame), ToHex(Hex("AA 44 20") + Zeros(259)));
    EXPECT_TRUE(p.reply);
    EXPECT_EQ(p.checks, (Checks{{0, 0xAA}}));
    EXPECT_EQ(Byte(Pack(packer, 0x8000, {17}, "").frame, 2), 0x10);
    // One sender only, and a real one: the set IO then detects one by one.
    EXPECT_FALSE(Pack(packer, 0x8000, {1, 2}, "").ok);
    EXPECT_FALSE(Pack(packer, 0x8000, {0xFFFFFFFFu}, "").ok);

    // Byte 1 holds the sender in its high nibble and the port in its low one, so sender 2 and port
    // 5 give 0x25. The length 0x000C is four head bytes, four payload bytes and four closing
    // zeros.
    p = Pack(packer, 0x807E, {2}, Hex("01020304"), 5);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ToHex(p.frame), "CC 25 00 0C 01 02 03 04 00 00 00 00");
    EXPECT_TRUE(p.reply);
    EXPECT_TRUE(p.ack);
    EXPECT_EQ(p.ackLen, 6);
    EXPECT_EQ(p.checks, (Checks{{0, 0xEE}}));
    EXPECT_FALSE(Pack(packer, 0x807E, {0xFFFFFFFFu}, "").ok);
    // Only the low nibble of the port reaches byte 1.
    EXPECT_EQ(Byte(Pack(packer, 0x807E, {2}, Hex("01"), 0x13).frame, 1), 0x23);

    // With the 9 bytes around it this packet makes 281 bytes, or 0x0119, so both length bytes are
    // in use and their order shows. Sender and port have a byte each here, not a nibble.
    const std::string packet(272, '\x5A');
    p = Pack(packer, 0x807F, {1}, packet, 3);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ToHex(p.frame), ToHex(Hex("CD 01 03 01 19") + packet + Zeros(4)));
    EXPECT_FALSE(p.reply);
    EXPECT_FALSE(Pack(packer, 0x807F, {1, 2}, packet, 3).ok);

    // The head is that of 0x807F, but this op waits for data: the 5 passed last comes back as the
    // number of frames, with a frame length of 1024.
    p = Pack(packer, 0x8080, {1}, packet, 3, 0, 5);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.frame.substr(0, 5), Hex("CD 01 03 01 19"));
    EXPECT_TRUE(p.reply);
    EXPECT_EQ(p.checks, (Checks{{0, 0xEE}}));
    EXPECT_EQ(p.frames, 5);
    EXPECT_EQ(p.frameLen, 1024);
}

TEST(SFamilyFrames, ReceiverReads) {
    SCreateSetInfo info = SInfo();
    CCmdAnalysisProtocolS packer(info);
    const std::pair<unsigned, int> reads[] = {
        {0xFF08, 1}, {0xFF09, 1}, {0xFF0D, 0}, {0xFF14, 0}, {0xFF59, 1}, {0xFF71, 0},
        {0xFFE8, 0}, {0xFFE9, 0}, {0xFFF2, 0}, {0xFFF4, 0}, {0xFFF6, 0}, {0xFFF8, 0},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.first);
        // 128 + 9 is 137, or 0x89. The frame head is the same for all these ops, so the reply has
        // to name the op itself: its byte 16 must be the op's low byte, 0x08 for 0xFF08.
        const SPacked p = Pack(packer, r.first, {4}, Zeros(128), 1);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.frame.substr(0, 5), Hex("CD 04 01 00 89"));
        EXPECT_TRUE(p.reply);
        EXPECT_EQ(p.checks, (Checks{{0, 0xEE}, {16, int(r.first & 0xFF)}}));
        EXPECT_EQ(p.unpack, r.second);
        EXPECT_FALSE(Pack(packer, r.first, {4, 5}, Zeros(128), 1).ok);
        EXPECT_FALSE(Pack(packer, r.first, {0xFFFFFFFFu}, Zeros(128), 1).ok);
    }
}

TEST(SFamilyFrames, RawFramesAndTheirReplyRules) {
    SCreateSetInfo info = SInfo();
    CCmdAnalysisProtocolS packer(info);
    // A sub-command frame as the settings build it (clock start time).
    const std::string frame = Hex("99 03 00 0F 02 00 00 24 12 19 08 30 45 00 00");
    const unsigned kAll = 0xFFFFFFFFu;
    // One and the same frame goes in for each op and has to come out unchanged; the op and the
    // sender decide only what is awaited. 0x8035 waits for sender 1 but not for all senders. The
    // count of 7 passed below shows up for 0x8088 alone, the others report -1.
    const struct {
        unsigned op;
        unsigned id;
        bool reply;
        Checks checks;
        int ack;  // acknowledgement length, 0 for none
        int frames;
    } cases[] = {
        {0x8002, 1, true, {{0, 0xAA}}, 0, -1}, {0x8035, 1, true, {}, 0, -1},
        {0x8035, kAll, false, {}, 0, -1},      {0x8005, 0xFFFF, false, {}, 0, -1},
        {0x8068, 2, true, {}, 0, -1},          {0x8023, 1, false, {}, 0, -1},
        {0x8093, 1, false, {}, 0, -1},         {0x800E, 1, true, {}, 0, -1},
        {0x8092, 1, true, {}, 0, -1},          {0x808F, 1, true, {{0, 0xAA}}, 0, -1},
        {0x8091, kAll, false, {}, 0, -1},      {0x808A, 1, false, {}, 1024, -1},
        {0x8088, 1, true, {}, 1024, 7},        {0x8064, 1, false, {}, 0, -1},
        {0x808E, kAll, false, {}, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.op << " to " << c.id);
        const SPacked p = Pack(packer, c.op, {c.id}, frame, 0, 0, 7);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.frame, frame);
        EXPECT_EQ(p.reply, c.reply);
        EXPECT_EQ(p.checks, c.checks);
        EXPECT_EQ(p.ack, c.ack != 0);
        if (c.ack) {
            EXPECT_EQ(p.ackLen, c.ack);
        }
        EXPECT_EQ(p.frames, c.frames);
    }
    // 0x8035 can go to all senders without a reply, but 0x8092 has no such form: it is refused
    // unless it names one sender.
    EXPECT_FALSE(Pack(packer, 0x8092, {kAll}, frame).ok);
    EXPECT_FALSE(Pack(packer, 0x8092, {1, 2}, frame).ok);
}

TEST(SFamilyFrames, UnknownOpsAndTheHeader) {
    SCreateSetInfo info = SInfo();
    CCmdAnalysisProtocolS packer(info);
    // A refused op still leaves its class and number in the result, next to an empty frame.
    for (unsigned op : {0x8001u, 0x8004u, 0x8094u, 0xFFD4u}) {
        SCOPED_TRACE(op);
        const SPacked p = Pack(packer, op, {1}, Hex("01"));
        EXPECT_FALSE(p.ok);
        EXPECT_TRUE(p.frame.empty());
        EXPECT_EQ(p.prcClass, enSenderS);
        EXPECT_EQ(p.op, op);
    }
    EXPECT_FALSE(packer.CommandPack(0x800A, 0, nullptr, 0, 0, 0, 0, nullptr, 0, nullptr));

    CSendCmdReceiveData r;
    std::vector<unsigned> ids{1};
    ASSERT_TRUE(packer.CommandPack(0xFF08, 0, ids.data(), 1, 0, 0, 0, nullptr, 0, &r));
    // 0xFF08 is one of the ops with an unpack value of 1, and r gets it by the pack above, so the
    // pack has to come first. Of the six bytes the four head bytes go, and 0A 0B remain.
    r.AddReceiveData(reinterpret_cast<const unsigned char*>("\xEE\x01\x02\x03\x0A\x0B"), 6);
    EXPECT_TRUE(packer.UnpackFrameHeader(&r));
    ASSERT_EQ(r.GetAllReceiveDataLen(), 2u);
    EXPECT_EQ(r.GetReceiveData(0)[0], 0x0A);
    EXPECT_FALSE(packer.UnpackFrameHeader(nullptr));
}

TEST(PlayBoxFrames, SettingsGoRawAndCardWritesByModel) {
    SPlayBox other("kellandor");
    CCmdAnalysisProtocolSPlayBox packer(other.info);
    const std::string setting = Hex("98 00 11 22");
    // Two senders are fine here because the setting goes out as it is. The sending-card packer
    // would build a 0x98 head and a bitmap around it for the same op.
    SPacked p = Pack(packer, 0x800A, {0, 3}, setting);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.frame, setting);
    EXPECT_FALSE(p.reply);
    EXPECT_FALSE(p.ack);
    p = Pack(packer, 0x8032, {0}, setting);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.frame, setting);
    EXPECT_TRUE(p.ack);
    EXPECT_EQ(p.ackLen, 1024);

    const std::string packet(272, '\x33');
    p = Pack(packer, 0x807F, {0}, packet, 2);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ToHex(p.frame), ToHex(Hex("CC 02 01 18") + packet + Zeros(4)));
    EXPECT_FALSE(p.reply);
    EXPECT_TRUE(p.ack);
    EXPECT_EQ(p.ackLen, 6);
    EXPECT_FALSE(Pack(packer, 0x807F, {0, 1}, packet, 2).ok);

    // The model decides the form of the card write. This one gets a 0xCD frame with a byte each
    // for sender and port, 0x0119 bytes long and not acknowledged. The model above gets a 0xCC
    // frame with both in one byte, 0x0118 bytes long, and a 6-byte acknowledgement.
    SPlayBox orravind("orravind");
    CCmdAnalysisProtocolSPlayBox six(orravind.info);
    p = Pack(six, 0x807F, {0}, packet, 2);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ToHex(p.frame), ToHex(Hex("CD 00 02 01 19") + packet + Zeros(4)));
    EXPECT_FALSE(p.ack);

    // The rest follows the sending-card packer.
    p = Pack(packer, 0x8000, {2}, "");
    EXPECT_EQ(p.frame.substr(0, 3), Hex("AA 44 20"));
    p = Pack(packer, 0x807E, {1}, Hex("01"), 4);
    EXPECT_EQ(p.frame.substr(0, 4), Hex("CC 14 00 09"));
    EXPECT_EQ(p.ackLen, 6);
    p = Pack(packer, 0xFF59, {1}, Zeros(8), 4);
    EXPECT_EQ(p.frame.substr(0, 3), Hex("CD 01 04"));
    EXPECT_EQ(p.unpack, 1);
    p = Pack(packer, 0x8091, {1}, setting);
    EXPECT_EQ(p.checks, (Checks{{0, 0xAA}}));
}

}  // namespace
