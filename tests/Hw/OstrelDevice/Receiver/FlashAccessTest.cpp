// Flash and EEPROM access of the receiving cards through a simulated S
// sender: the packets on the wire and the bytes read back, written from the
// packet and frame layouts.
#include <gtest/gtest.h>

#include "CardSimFixture.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;

namespace {

struct FlashAccess : CCardSimFixture {
    FlashAccess() : CCardSimFixture("127.0.40.6", false) {}
};

TEST_F(FlashAccess, ReadAcrossASectorBoundary) {
    // 1500 bytes from 0x30FC00: the second KB starts at sector 0x31, page 0.
    const std::string first = Pattern(1024, 7, 1), second = Pattern(1024, 7, 2);
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 3, 0x44, 1, 0x30, 0xFC)), {MemoryReply(first)});
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 3, 0x44, 1, 0x31, 0x00)), {MemoryReply(second)});
    std::string buffer(1500 + 8, '\x5A');
    ASSERT_EQ(s->Op()->ReadFlashToBuffer(0, 1, 3, 0x30, 0xFC, 1500,
                                         reinterpret_cast<unsigned char*>(&buffer[0])),
              RC_OK);
    EXPECT_EQ(buffer.substr(0, 1024), first);
    EXPECT_EQ(buffer.substr(1024, 476), second.substr(0, 476));
    EXPECT_EQ(buffer.substr(1500), std::string(8, '\x5A')) << "nothing past the length";
}

TEST_F(FlashAccess, ReadStopsAtTheFirstFailedKB) {
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 0xFFFF, 0x44, 1, 0x01, 0x00)),
                  {MemoryReply(Pattern(1024, 7, 3))});
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 0xFFFF, 0x44, 1, 0x01, 0x04)), {});
    std::string buffer(3000, '\0');
    EXPECT_EQ(s->Op()->ReadFlashToBuffer(0, 0, -1, 0x01, 0x00, 3000,
                                         reinterpret_cast<unsigned char*>(&buffer[0])),
              RC_NO_REPLY);
    EXPECT_EQ(buffer.substr(0, 1024), Pattern(1024, 7, 3)) << "what came first is kept";
    EXPECT_EQ(s->Op()->ReadFlashToBuffer(0, 0, 0, 0x01, 0x00, 0, nullptr), RC_OK);
}

// Regression: a read whose reply came after its time-out handed that reply
// to the next read, which returned the previous sector's bytes with 0. The
// next read goes out at once; while the late reply may come its own is
// taken only once three sends brought it.
TEST_F(FlashAccess, LateReplyIsNotTheNextReadsData) {
    sim.ExpectUdpLate(SFrame(0, 1, CardFlash(0x26, 3, 0x44, 1, 0x20, 0x00)),
                      {MemoryReply(Pattern(1024, 7, 1))}, std::chrono::milliseconds(700));
    for (int k = 0; k < 3; ++k)
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 3, 0x44, 1, 0x21, 0x00)),
                      {MemoryReply(Pattern(1024, 7, 2))});
    std::string buffer(1024, '\0');
    EXPECT_EQ(s->Op()->ReadFlashToBuffer(0, 1, 3, 0x20, 0x00, 1024,
                                         reinterpret_cast<unsigned char*>(&buffer[0])),
              RC_NO_REPLY);
    ASSERT_EQ(s->Op()->ReadFlashToBuffer(0, 1, 3, 0x21, 0x00, 1024,
                                         reinterpret_cast<unsigned char*>(&buffer[0])),
              RC_OK);
    EXPECT_EQ(buffer, Pattern(1024, 7, 2));
}

TEST_F(FlashAccess, PagesWrittenAndSectorsErased) {
    const std::string page = Pattern(256, 7, 4);
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 0xFFFF, 0x85, 0, 0x12, 0xFF, page)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x06, 2, 0xED, 0, 0x07, 0x80)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x23, 0, 0x0A, 0x00)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x42, 0, 0x05, 0x01, page)));
    EXPECT_EQ(s->Op()->Write256BytesToFlashEx(0, 1, -1, 0x12, 0xFF,
                                              reinterpret_cast<const unsigned char*>(page.data())),
              RC_OK);
    EXPECT_EQ(s->Op()->ClearFlashSector4KBEx(0, 1, 2, 0x07, 0x80), RC_OK);
    EXPECT_EQ(s->Op()->ClearFlashSector(0, 1, 2, 0x0A), RC_OK);
    EXPECT_EQ(s->Op()->Write256BytesToOtherRcvFirmwareFlash(
                  0, 1, 2, 0x05, 0x01, reinterpret_cast<const unsigned char*>(page.data()), 0x42),
              RC_OK);
    EXPECT_EQ(s->Op()->Write256BytesToFlashEx(0, 1, 2, 0, 0, nullptr), RC_NULL_OUTPUT);
}

// Regression: a page write gets no answer, so a page lost on the way was
// reported written. A single card's page is read back and compared; the
// whole port cannot be read back and keeps the unconfirmed write.
TEST_F(FlashAccess, PageWrittenToOneCardIsReadBack) {
    const std::string page = Pattern(256, 5, 9);
    const struct {
        const char* what;
        std::string stored;
        uint64_t rc;
    } cases[] = {
        {"the card holds the page", page + std::string(768, '\xFF'), RC_OK},
        {"the write was lost: the page is still erased", std::string(1024, '\xFF'),
         RC_REPLY_CHECK1},
    };
    for (const auto& c : cases) {
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x85, 0, 0x12, 0x40, page)));
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0x12, 0x40)),
                      {MemoryReply(c.stored)});
        EXPECT_EQ(s->Op()->Write256BytesToFlashEx(
                      0, 1, 2, 0x12, 0x40, reinterpret_cast<const unsigned char*>(page.data())),
                  c.rc)
            << c.what;
    }
    // No answer to the read: its code is the write's.
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x85, 0, 0x12, 0x41, page)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0x12, 0x41)), {});
    EXPECT_EQ(s->Op()->Write256BytesToFlashEx(0, 1, 2, 0x12, 0x41,
                                              reinterpret_cast<const unsigned char*>(page.data())),
              RC_NO_REPLY);
}

TEST_F(FlashAccess, SecondControllerFlashAndProgramWriting) {
    // The caller's operation code, one KB a request, the page advancing by 4.
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 4, 0x40, 1, 0x02, 0xFC)),
                  {MemoryReply(Pattern(1024, 7, 12))});
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 4, 0x40, 1, 0x03, 0x00)),
                  {MemoryReply(Pattern(1024, 7, 13))});
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 4, 0x30, 0, 0x02, 0x00)));
    std::string enable(128, '\0');
    enable[0] = 0x23;
    enable[4] = 4;
    enable[5] = char(0xFF);
    std::string disable = enable;
    disable[5] = 0;
    sim.ExpectUdp(SFrame(0, 1, enable));
    sim.ExpectUdp(SFrame(0, 1, disable));
    std::string buffer(2048, '\0');
    ASSERT_EQ(s->Op()->ReadOtherRcvFirmwareFlashToBuffer(
                  0, 1, 4, 0x02, 0xFC, 2048, reinterpret_cast<unsigned char*>(&buffer[0]), 0x40),
              RC_OK);
    EXPECT_EQ(buffer, Pattern(1024, 7, 12) + Pattern(1024, 7, 13));
    EXPECT_EQ(s->Op()->ClearOtherRcvFirmwareFlashSector64KB(0, 1, 4, 0x02, 0x30), RC_OK);
    EXPECT_EQ(s->Op()->SendEnableHwProgramWritable(0, 1, 4, true), RC_OK);
    EXPECT_EQ(s->Op()->SendEnableHwProgramWritable(0, 1, 4, false), RC_OK);
}

TEST_F(FlashAccess, ReloadRequests) {
    const struct {
        uint8_t flags, op;
        const char* data;
    } cases[] = {{0, 0x77, "01 01 01 00 00"}, {0x1F, 0x77, "00 00 00 01 01"}, {0x80, 0x79, ""}};
    for (const auto& c : cases)
        sim.ExpectUdp(SFrame(0, 0, CardFlash(0x06, 0xFFFF, c.op, 0, 0, 0, Hex(c.data))));
    for (const auto& c : cases) {
        SLocalParamInfo info{c.flags};
        EXPECT_EQ(s->Op()->ReLoadLocalParam(0, 0, -1, info), RC_OK) << int(c.flags);
    }
}

TEST_F(FlashAccess, EepromReadHoldsAtMost256Bytes) {
    // EEPROM packet: code 25, the receiver, read 0x44, address and length.
    std::string packet(300 + 18, '\0');
    packet[0] = 25;
    packet[4] = 1;
    packet[5] = 0x44;
    packet.replace(6, 8, Hex("00 00 01 00 00 00 01 2C"));
    sim.ExpectUdp(SFrame(0, 0, packet), {MemoryReply(Pattern(300, 7, 5))});
    std::string buffer(300, '\x5A');
    EXPECT_EQ(s->Op()->ReadEepromFlashToBuffer(0, 0, 1, 0x100, 300,
                                               reinterpret_cast<unsigned char*>(&buffer[0])),
              RC_OK);
    EXPECT_EQ(buffer.substr(0, 256), Pattern(256, 7, 5));
    EXPECT_EQ(buffer.substr(256), std::string(44, '\x5A'));
}

// The EEPROM writes and the save, the card's own CRC check and the two
// clears that have nothing to send; a failed EEPROM read leaves zeros.
TEST_F(FlashAccess, EepromWritesTheCardsCrcAndSilentClears) {
    auto eeprom = [](uint8_t op, const std::string& rest) {
        std::string p(128, '\0');
        p[0] = 25;
        p[4] = 2;
        p[5] = char(op);
        p.replace(6, rest.size(), rest);
        return p;
    };
    const std::string item = Hex("11 22 33 44");
    sim.ExpectUdp(SFrame(0, 1, eeprom(0x85, Hex("00 00 01 F0 00 00 00 04") + item)));
    sim.ExpectUdp(SFrame(0, 1, eeprom(0x86, Hex("00 00 01 F0 00 00 00 04") + item)));
    sim.ExpectUdp(SFrame(0, 1, eeprom(0x87, "")));
    std::string crc(128, '\0');
    crc[0] = 6;
    crc[4] = 2;
    crc.replace(5, 1, Hex("41"));
    crc.replace(11, 6, Hex("D4 C3 B2 A1 07 02"));
    crc.replace(17, 16, Hex("00 01 00 00 00 00 20 00 00 30 00 00 00 00 01 00"));
    sim.ExpectUdp(SFrame(0, 1, crc));
    sim.ExpectUdp(SFrame(0, 0, eeprom(0x44, Hex("00 00 00 20 00 00 00 08"))), {});
    const auto* d = reinterpret_cast<const unsigned char*>(item.data());
    EXPECT_EQ(s->Op()->WriteSaveDataToEepromFlash(0, 1, 2, 0x1F0, d, 4), RC_OK);
    EXPECT_EQ(s->Op()->WriteDataToEepromFlash(0, 1, 2, 0x1F0, d, 4), RC_OK);
    EXPECT_EQ(s->Op()->SaveEepromFlash(0, 1, 2), RC_OK);
    const uint32_t ranges[] = {0x10000, 0x2000, 0x300000, 0x100};
    EXPECT_EQ(s->Op()->EnableCalcRcvLcdCrcByHw(0, 1, 2, 0x41, 7, 2, ranges, 0xA1B2C3D4u), RC_OK);
    // Both records are only declared: the calls never read them.
    alignas(8) unsigned char none[64] = {};
    auto& arm = *reinterpret_cast<SRClearArmFlashParam*>(none);
    auto& lcd = *reinterpret_cast<SRClearRcvLcdFlashParam*>(none);
    EXPECT_EQ(s->Op()->ClearRcvArmFlash1KB(0, 1, 2, arm), RC_OK);
    EXPECT_EQ(s->Op()->ClearRcvLcdFlash64kB(0, 1, 2, lcd), RC_OK);
    std::string buffer(8, '\x5A');
    EXPECT_EQ(
        s->Op()->ReadEepromBuffer(0, 0, 2, 0x20, 8, reinterpret_cast<unsigned char*>(&buffer[0])),
        RC_NO_REPLY);
    EXPECT_EQ(buffer, std::string(8, '\0')) << "a failed read leaves zeros";
}

// Stored images: 4-byte length, or the 6-byte mark and the length, then
// the bytes; what does not fit in the first KB follows four pages on.
TEST_F(FlashAccess, BasicParameterImageOverTwoReads) {
    const std::string image = Pattern(1021, 7, 6);
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x06, 0, 0x44, 1, 7, 128)),
                  {MemoryReply(Hex("FD 03 00 00") + image.substr(0, 1020))});
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x06, 0, 0x44, 1, 7, 132)),
                  {MemoryReply(image.substr(1020) + Pattern(1023, 7, 7))});
    std::string buffer(1025 + 4, '\x5A');
    uint32_t length = 1025;
    SRcvParamInfo read{reinterpret_cast<unsigned char*>(&buffer[0]), &length};
    ASSERT_EQ(s->Op()->ReadbackRcvBasicParam(0, 0, 0, read), RC_OK);
    EXPECT_EQ(length, 1021u);
    EXPECT_EQ(buffer.substr(0, 1021), image);
    EXPECT_EQ(buffer.substr(1025), std::string(4, '\x5A'));
}

TEST_F(FlashAccess, ReadBacksNeverWriteMoreThanTheBufferHolds) {
    // A short image into a small buffer: only its bytes are written.
    const std::string image = Pattern(50, 7, 8);
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 0, 0x44, 1, 214, 0)),
                  {MemoryReply(Hex("32 00 00 00") + image + std::string(970, '\x11'))});
    std::string buffer(100 + 16, '\x5A');
    uint32_t length = 100;
    SRcvParamInfo read{reinterpret_cast<unsigned char*>(&buffer[0]), &length};
    ASSERT_EQ(s->Op()->ReadbackRcvBasicParamExtendOne(0, 0, 0, read), RC_OK);
    EXPECT_EQ(length, 50u);
    EXPECT_EQ(buffer.substr(0, 50), image);
    EXPECT_EQ(buffer.substr(50), std::string(66, '\x5A'));

    // An image longer than the buffer is refused, the buffer untouched.
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 0, 0x44, 1, 28, 0)),
                  {MemoryReply(Hex("C8 00 00 00") + Pattern(1020, 7, 9))});
    std::string small(100, '\x5A');
    length = 100;
    SRcvParamInfo tooSmall{reinterpret_cast<unsigned char*>(&small[0]), &length};
    EXPECT_EQ(s->Op()->ReadbackRcvBasicParamExtendTwo(0, 0, 0, tooSmall), RC_NULL_OUTPUT);
    EXPECT_EQ(small, std::string(100, '\x5A'));

    // The layout mapping: a marked image of 1015 bytes needs the 1015th
    // byte from page 4; a buffer of 1015 + 9 is one byte too small.
    const std::string mapping = Pattern(1015, 7, 10);
    const std::string head = Hex("11 22 33 44 55 66 F7 03 00 00");
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 0, 0x44, 1, 29, 0)),
                  {MemoryReply(head + mapping.substr(0, 1014))});
    std::string layout(1024, '\0');
    length = 1024;
    SRcvLayoutMappingParam lay{reinterpret_cast<unsigned char*>(&layout[0]), &length};
    EXPECT_EQ(s->Op()->ReadbackRcvLayoutMapping(0, 0, 0, lay), RC_GENERAL_FAILURE);
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 0, 0x44, 1, 29, 0)),
                  {MemoryReply(head + mapping.substr(0, 1014))});
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 0, 0x44, 1, 29, 4)),
                  {MemoryReply(mapping.substr(1014) + std::string(1023, '\0'))});
    layout.assign(1025, '\0');
    length = 1025;
    lay.pBuffer = reinterpret_cast<unsigned char*>(&layout[0]);
    ASSERT_EQ(s->Op()->ReadbackRcvLayoutMapping(0, 0, 0, lay), RC_OK);
    EXPECT_EQ(length, 1015u);
    EXPECT_EQ(layout.substr(0, 1015), mapping);

    // No mark: no mapping stored.
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 0, 0x44, 1, 29, 0)),
                  {MemoryReply(std::string(1024, '\xFF'))});
    length = 1025;
    EXPECT_EQ(s->Op()->ReadbackRcvLayoutMapping(0, 0, 0, lay), RC_OK);
    EXPECT_EQ(length, 0u);
}

TEST_F(FlashAccess, AShortReplyIsNotTakenForData) {
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 0, 0x44, 1, 0x10, 0)),
                  {MemoryReply(Pattern(100, 7, 11))});
    std::string buffer(1024, '\0');
    EXPECT_EQ(s->Op()->ReadFlashToBuffer(0, 0, 0, 0x10, 0, 1024,
                                         reinterpret_cast<unsigned char*>(&buffer[0])),
              RC_REPLY_CHECK3);
}

// A Z-family port frame carries each primitive's flags byte: 0 for the
// card flash read and the program-flash switch, 2 for the rest.
TEST(ZFlashAccess, EachPrimitiveSendsItsFlagsByte) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.13", 9099, 0);
    StartSim(sim);
    // A Z reply: EE, 0, its length little-endian, then the read reply
    // without its own 4-byte head.
    auto zReply = [](const std::string& data) {
        const std::string body = MemoryReply(data).substr(4);
        return Hex("EE 00") + Le16(unsigned(body.size()) + 4) + body;
    };
    std::string eeprom(128, '\0');
    eeprom[0] = 25;
    eeprom[4] = 1;
    eeprom[5] = 0x44;
    eeprom.replace(6, 8, Hex("00 00 01 00 00 00 00 10"));
    std::string enable(128, '\0');
    enable[0] = 0x23;
    enable[4] = 4;
    enable[5] = char(0xFF);
    sim.ExpectUdp(ZFrame(0, 1, 0, 1, CardFlash(0x26, 3, 0x44, 1, 0x30, 0xFC)),
                  {zReply(Pattern(1024, 7, 1))});
    sim.ExpectUdp(ZFrame(0, 1, 2, 1, CardFlash(0x26, 4, 0x40, 1, 0x02, 0xFC)),
                  {zReply(Pattern(1024, 7, 2))});
    sim.ExpectUdp(ZFrame(0, 0, 2, 1, eeprom), {zReply(Pattern(16, 7, 3))});
    sim.ExpectUdp(ZFrame(0, 1, 0, 0, enable));
    sim.ExpectUdp(ZFrame(0, 1, 2, 0, CardFlash(0x26, 4, 0x23, 0, 29, 0)));
    CDeviceChainIOUDP link(nettest::Ip("127.0.40.13"), 9099);
    SRcvSet s(enSenderZ, enCnntUDPCascade, &link);
    s.AddZ(0, 2, 0x3);
    std::string buffer(1024, '\0');
    auto* b = reinterpret_cast<unsigned char*>(&buffer[0]);
    EXPECT_EQ(s.Op()->ReadFlashToBuffer(0, 1, 3, 0x30, 0xFC, 1024, b), RC_OK);
    EXPECT_EQ(buffer, Pattern(1024, 7, 1));
    EXPECT_EQ(s.Op()->ReadOtherRcvFirmwareFlashToBuffer(0, 1, 4, 0x02, 0xFC, 1024, b, 0x40), RC_OK);
    EXPECT_EQ(buffer, Pattern(1024, 7, 2));
    EXPECT_EQ(s.Op()->ReadEepromFlashToBuffer(0, 0, 1, 0x100, 16, b), RC_OK);
    EXPECT_EQ(buffer.substr(0, 16), Pattern(16, 7, 3));
    EXPECT_EQ(s.Op()->SendEnableHwProgramWritable(0, 1, 4, true), RC_OK);
    EXPECT_EQ(s.Op()->ClearFlashSector(0, 1, 4, 29), RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    for (const std::string& u : sim.Unexpected()) ADD_FAILURE() << u;
}

}  // namespace
