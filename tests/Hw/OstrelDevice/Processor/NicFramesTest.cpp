// Frames of the network-card packer.
#include <gtest/gtest.h>

#include "CmdAnalysisProtocolNic.h"
#include "FrameTestUtil.h"

using namespace fenxtest;

namespace {

const std::string kHead = Hex("11 22 33 44 55 66 22 22 33 44 55 66");

TEST(NicFrames, FramesAndReplyRules) {
    SCreateSetInfo info;
    info.prcClass = enNetCard;
    CCmdAnalysisProtocolNic packer(info);
    const std::string packet(272, '\x42');

    SPacked p = Pack(packer, 0xFF08, {0}, packet);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.frame.size(), 284u);
    EXPECT_EQ(ToHex(p.frame), ToHex(kHead + packet));
    EXPECT_TRUE(p.reply);
    EXPECT_EQ(p.checks, (Checks{{12, 0x08}}));
    EXPECT_EQ(p.unpack, 0);
    EXPECT_EQ(p.prcClass, enNetCard);

    const struct {
        unsigned op;
        std::vector<unsigned> ids;
        bool ok;
        bool reply;
        Checks checks;
        int frameLen;  // 0: no needed frames
    } cases[] = {
        {0x807E, {0, 1}, true, true, {}, 0},
        {0x807F, {0}, true, false, {}, 0},
        {0x807F, {0, 1}, false, false, {}, 0},
        {0x8080, {0}, true, true, {}, 1024},
        {0x8088, {0}, true, true, {}, 1024},
        {0x8081, {0}, true, true, {{12, 0x08}}, 1024},
        {0x8082, {0}, true, true, {{12, 0x08}}, 2048},
        {0xFFF2, {0}, true, true, {{12, 0xF2}}, 0},
        {0x8064, {0}, false, false, {}, 0},
        {0x8006, {0}, false, false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        p = Pack(packer, c.op, c.ids, Hex("01 02"), 0, 0, 3);
        EXPECT_EQ(p.ok, c.ok);
        EXPECT_EQ(p.reply, c.reply);
        EXPECT_EQ(p.checks, c.checks);
        EXPECT_EQ(p.frames, c.frameLen ? 3 : -1);
        if (c.frameLen) {
            EXPECT_EQ(p.frameLen, c.frameLen);
        }
        if (c.ok) {
            EXPECT_EQ(p.frame, kHead + Hex("01 02"));
        }
        if (!c.ok && c.op != 0x8064) {
            EXPECT_TRUE(p.frame.empty());
        }
    }
    // The receiver layout is framed for one card but never counts as packed.
    p = Pack(packer, 0x8064, {0}, Hex("01 02"));
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.frame, kHead + Hex("01 02"));
    EXPECT_TRUE(Pack(packer, 0x8064, {0, 1}, Hex("01")).frame.empty());

    EXPECT_TRUE(Pack(packer, 0x807F, {0}, Zeros(2036)).ok);
    EXPECT_FALSE(Pack(packer, 0x807F, {0}, Zeros(2037)).ok);
}

}  // namespace
