// The single-packet commands of the parameter operations, one card's control
// area and the chip-register read through a simulated S sender.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "HWParamReceiver.h"
#include "HwReceiverParamDefine.h"
#include "ParamOpsFixture.h"

using namespace fenxtest;

namespace {

// Pins the byte layout of receiver commands by queuing the frames the simulated sender should get,
// then calling the operation and checking its result code. Expectations are queued before the call
// that sends them, and the fixture's teardown fails on missing or unexpected datagrams while
// strict is true. That teardown check also covers the refused calls, for which no frame is queued.
// The smart-setting tests need no sender: they fill a byte record and inspect the packet built
// from it.
struct ParamCommands : CParamOpsFixture {
    ParamCommands() : CParamOpsFixture("127.0.45.6") {}
};

// Zero-fills after the head up to n bytes, so an expectation also pins the packet's length and its
// unused tail; a head longer than n would be cut.
std::string Sized(const std::string& head, size_t n) {
    std::string p = head;
    p.resize(n, '\0');
    return p;
}

TEST_F(ParamCommands, SinglePackets) {
    sim.ExpectUdp(F(Sized(Hex("09 00 00 FF FF"), 272)));
    EXPECT_EQ(Op()->ResetRcvStatisticalData(0, 1), RC_OK);

    std::vector<uint8_t> select(256);
    // Descending values differ from their positions, so a packet filled with indices or in reverse
    // order would not match.
    for (int i = 0; i < 256; ++i) select[size_t(i)] = uint8_t(255 - i);
    sim.ExpectUdp(F(Hex("72 00 00 00 00") + std::string(select.begin(), select.end()) +
                    std::string(4, '\0')));
    SRcvBatchControlParam batch;
    batch.pSelect = select.data();
    EXPECT_EQ(Op()->SetRcvBatchControl(0, 1, batch), RC_OK);
    batch.pSelect = nullptr;
    EXPECT_EQ(Op()->SetRcvBatchControl(0, 1, batch), RC_NULL_OUTPUT);

    // The card number 0x102 travels high byte first in bytes 3 and 4, and the four command bytes
    // follow unchanged.
    sim.ExpectUdp(F(Sized(Hex("75 00 00 01 02 A1 B2 C3 D4"), 128)));
    SChipCmdInfo cmd;
    const uint8_t bytes[4] = {0xA1, 0xB2, 0xC3, 0xD4};
    std::memcpy(cmd.cmd, bytes, 4);
    EXPECT_EQ(Op()->SetChipCmdManually(0, 1, 0x102, cmd), RC_OK);

    // Both switches share command 0x33: byte 5 tells them apart (1 mapping, 2 position) and byte 6
    // carries the enable flag. Card -1 goes out as FF FF.
    sim.ExpectUdp(F(Sized(Hex("33 00 00 00 03 01 01"), 263)));
    sim.ExpectUdp(F(Sized(Hex("33 00 00 FF FF 02 00"), 263)));
    SMarkRcvCnntMappingEnable mark;
    mark.bEnable = 1;
    EXPECT_EQ(Op()->SetMarkRcvCnntMappingEnable(0, 1, 3, mark), RC_OK);
    SMarkRcvPositionEnable pos;
    EXPECT_EQ(Op()->SetMarkRcvPositionEnable(0, 1, -1, pos), RC_OK);
}

// The chip-register read is told its buffer's size and writes no further.
TEST_F(ParamCommands, ChipRegisterReadStaysInsideTheCallersBuffer) {
    const std::string request = Sized(Hex("1A 00 00 00 02 09 06 06 2C 00 00 00 04 00"), 128);
    std::string answer;
    for (int i = 0; i < 40; ++i) answer += char(0x30 + i);
    answer[12] = 0x09;  // the answer packet's command number, reply byte 16
    sim.ExpectUdp(F(request), {Hex("EE 00 00 00") + answer});
    uint8_t buffer[12];
    // The buffer is larger than the size passed on, so bytes 8 to 11 keep 0xEE unless the copy
    // overruns.
    std::memset(buffer, 0xEE, sizeof buffer);
    SReadChipRegisterParam p;
    p.regIndex = 0x2C;
    p.pReply = buffer;
    p.replySize = 8;
    // A cut reply still delivers what fits: the first 8 bytes after the reply's four-byte head.
    EXPECT_EQ(Op()->QuickReadChipRegister(0, 1, 2, p), RC_REPLY_CUT);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 8), answer.substr(0, 8));
    EXPECT_EQ(buffer[8], 0xEE) << "nothing past the told size";
    EXPECT_EQ(buffer[11], 0xEE);
    p.replySize = 0;
    EXPECT_EQ(Op()->QuickReadChipRegister(0, 1, 2, p), RC_NULL_OUTPUT);
}

TEST(SmartSetting, PacketPlaces) {
    SSmartSettingParam r;
    for (int i = 0; i < 101; ++i) r.bytes[i] = 0;
    r.bytes[0] = 0x11;
    r.bytes[1] = 1, r.bytes[3] = 1, r.bytes[5] = 0xAF;  // only its high nibble goes
    r.bytes[6] = 0x05;
    r.bytes[9] = 1, r.bytes[21] = 1;  // the later selector (13) wins over 3
    r.bytes[40] = 0x34, r.bytes[41] = 0x12;
    r.bytes[84] = 0x78, r.bytes[85] = 0x56;
    r.bytes[88] = 0xF9;
    r.bytes[99] = 0x63;
    r.bytes[100] = 5;
    for (int i = 50; i <= 81; ++i) r.bytes[i] = uint8_t(i);
    unsigned char p[69];
    CReceiverOP::BuildSmartSettingPacket(r, 4, p);
    EXPECT_EQ(p[0], 0x40);
    EXPECT_EQ(p[3], 0);
    EXPECT_EQ(p[4], 4);
    EXPECT_EQ(p[5], 0x11);
    // The flags from R[1] and R[3] join the high nibble of R[5]: 0x01 + 0x04 + 0xA0 = 0xA5, with
    // the F of 0xAF dropped.
    EXPECT_EQ(p[6], 0x01 | 0x04 | 0xA0);
    // R[6] = 5; bit 2 cleared as R[100] is 2 or more; bits 3 to 7 hold 13.
    EXPECT_EQ(p[7], (13 << 3) | 1);
    // An out-of-range value is replaced by 0x20 (32) rather than clamped to the nearest limit; 65
    // below gives 32 too, while 64 is kept.
    EXPECT_EQ(p[10], 0x20) << "R[38] 0 is out of 1 to 64";
    // R[40] and R[41] are swapped, high byte first, unlike R[84] and R[85], which keep their
    // order.
    EXPECT_EQ(p[11], 0x12);
    EXPECT_EQ(p[12], 0x34);
    // R[50] to R[81] are copied as a run of 32 bytes to p[21] to p[52].
    EXPECT_EQ(p[21], 50);
    EXPECT_EQ(p[52], 81);
    // Just the low nibble of R[88] survives: 0xF9 becomes 0x09.
    EXPECT_EQ(p[55], 0x09);
    EXPECT_EQ(p[56], 0x78) << "native order";
    EXPECT_EQ(p[57], 0x56);
    EXPECT_EQ(p[68], 0x63);
    r.bytes[38] = 65;
    // With R[100] at 1, bit 2 of R[6] stays; with R[21] cleared, R[9] decides, giving (3 << 3) | 5
    // = 0x1D.
    r.bytes[100] = 1;
    r.bytes[21] = 0;
    CReceiverOP::BuildSmartSettingPacket(r, 4, p);
    EXPECT_EQ(p[10], 0x20);
    EXPECT_EQ(p[7], (3 << 3) | 0x05);
    r.bytes[38] = 64;
    CReceiverOP::BuildSmartSettingPacket(r, 4, p);
    EXPECT_EQ(p[10], 64);
}

// Each selector alone puts its value in bits 3 to 7 of the mode byte, over
// R[6] = 0x05 whose low bits stay; a pair shows the later one winning.
TEST(SmartSetting, EachSelectorAndItsValue) {
    // The pair 22 and 24 yields 13 although 22 alone yields 14, so position decides and not the
    // larger value.
    const struct {
        std::vector<int> set;
        int value;
    } cases[] = {{{7}, 1},   {{8}, 2},   {{9}, 3},  {{10}, 3},      {{23}, 3},
                 {{19}, 4},  {{13}, 6},  {{20}, 5}, {{18}, 7},      {{21}, 13},
                 {{22}, 14}, {{24}, 13}, {{}, 0},   {{22, 24}, 13}, {{7, 22}, 14}};
    for (const auto& c : cases) {
        SSmartSettingParam r;
        for (int i = 0; i < 101; ++i) r.bytes[i] = 0;
        r.bytes[6] = 0x05;
        r.bytes[100] = 5;
        for (int at : c.set) r.bytes[at] = 1;
        unsigned char p[69];
        CReceiverOP::BuildSmartSettingPacket(r, 4, p);
        // On failure the last selector set is printed, or -1 for the case that sets none.
        EXPECT_EQ(p[7], (c.value << 3) | 1) << (c.set.empty() ? -1 : c.set.back());
    }
}

TEST_F(ParamCommands, OneCardsControlAreaInTwoEepromItems) {
    std::vector<uint8_t> offsets(40);
    for (int i = 0; i < 40; ++i) offsets[size_t(i)] = uint8_t(0x80 + i);
    // Five big-endian words take 10 bytes and the first 32 offsets fill the item to 42; the other
    // 8 offsets go to the second item, zero-padded to 32. Together they hold 64 offsets, hence the
    // refusal of 65.
    const std::string first = Be16(10) + Be16(20) + Be16(138) + Be16(84) + Be16(0) +
                              std::string(offsets.begin(), offsets.begin() + 32);
    const std::string second =
        std::string(offsets.begin() + 32, offsets.end()) + std::string(24, '\0');
    sim.ExpectUdp(F(EepromPacket(6, 0x85, 2, 42, first)));
    sim.ExpectUdp(F(EepromPacket(6, 0x85, 146, 32, second)));
    sim.ExpectUdp(F(Reload(6, "01 01 00 00 00")));
    SRcvCtrlArea a;
    a.left = 10 + 0x10000;  // only the low 16 bits are stored
    a.top = 20;
    a.right = 138;
    a.bottom = 84;
    a.pOutputOffset = offsets.data();
    a.outputOffsetLen = 40;
    EXPECT_EQ(Op()->SaveSingleRcvCtrlArea(0, 1, 6, a), RC_OK);
    // The pauses are added up by the fixture's sleep hook, so this checks 220 ms without waiting
    // for it.
    EXPECT_EQ(SleptMs(), 100 + 100 + 20);
    a.outputOffsetLen = 65;
    EXPECT_EQ(Op()->SaveSingleRcvCtrlArea(0, 1, 6, a), RC_BAD_ARGUMENT) << "does not fit";
    SBasicAndLayoutParam none;
    EXPECT_EQ(Op()->ISSendBasicLayoutParam(0, none), RC_NULL_OUTPUT);
    EXPECT_EQ(Op()->SaveBasicParamFromFile(nullptr, 0, 1, nullptr, 0), RC_BAD_ARGUMENT);
    EXPECT_EQ(Op()->SaveLayoutFromFile(nullptr, true, false), RC_BAD_ARGUMENT);
    // Still the two EEPROM items and the reload: the refused calls sent nothing.
    EXPECT_EQ(Received(), 3u);
}

TEST_F(ParamCommands, BasicPacksThenTheDefaultLayoutPack) {
    strict = false;  // the basic packs are the writer's, counted here only
    CHWParamReceiver receiver;
    SBasicAndLayoutParam p;
    p.pParamReceiver = &receiver;
    EXPECT_EQ(Op()->ISSendBasicLayoutParam(0, p), RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    // Called for its short pause, which lets late datagrams arrive before the list is copied; the
    // count is ignored.
    Received();
    const auto got = sim.Received();
    ASSERT_GE(got.size(), 2u) << "basic packs and the layout pack";
    for (const auto& r : got) EXPECT_EQ(r.bytes.substr(0, 3), Hex("CD 00 FF")) << "every port";
    // The last is the layout pack without its preamble: 02, three zeros,
    // then 128 equal entries (0, 0, width, height, 0).
    const std::string& last = got.back().bytes;
    // Five header bytes, the 1284-byte pack (4 + 128 * 10) and 4 trailing bytes make 1293, the
    // same total the length field holds.
    ASSERT_EQ(last.size(), 5u + 1284u + 4u);
    EXPECT_EQ(last.substr(3, 6), Be16(1284 + 9) + Hex("02 00 00 00"));
    const std::string first = last.substr(9, 10);
    EXPECT_EQ(first.substr(0, 4), std::string(4, '\0'));
    EXPECT_EQ(first.substr(8, 2), std::string(2, '\0'));
    // Entries start at byte 9 in steps of 10; the last, k = 127, covers bytes 1279 to 1288, right
    // before the 4 trailing bytes.
    for (int k = 1; k < 128; ++k) EXPECT_EQ(last.substr(size_t(9 + 10 * k), 10), first) << k;
}

}  // namespace
