// Port, fibre, group, address and text queries of the sender data store.
#include <cstring>

#include "DevlogicFixture.h"
#include "ProcessorSInfo.h"

using namespace devlogictest;

namespace {

// These tests ask the store directly, by sender ID and not by project index. Each helper below
// detects one family and drops the previous set, so a test can go through several families in
// turn, and an ID may be used again for another kind of device.
class SenderPort : public CDevlogicFixture {
protected:
    void DetectS(std::vector<SSenderCardInfo> records) {
        engine.sets.clear();
        CFakeDeviceSet& set = Set(enSenderS, int(records.size()));
        set.prc.s.records = std::move(records);
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    }
    void DetectZ(std::vector<SNewSenderCardInfo> records) {
        engine.sets.clear();
        CFakeDeviceSet& set = Set(enSenderZ, int(records.size()));
        set.prc.z.records = std::move(records);
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    }
    // The ASSERT in these helpers ends only the helper on failure; the calling test goes on with
    // whatever the store then holds.
    void DetectV(std::vector<SProcessorVInfo> records) {
        engine.sets.clear();
        CFakeDeviceSet& set = Set(enProcessorV, int(records.size()));
        set.prc.v.records = std::move(records);
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    }
};

}  // namespace

TEST_F(SenderPort, PortCountsByFamilyAndModel) {
    // None of the records sets a port count, so the model alone gives it: 18 has 6 ports, 24 and 0
    // have 2, and 7 has 4.
    DetectS({SRecord(1, 18), SRecord(2, 24), SRecord(3, 0), SRecord(4, 7)});
    EXPECT_EQ(Store().GetPortCount(1), 6);
    EXPECT_EQ(Store().GetPortCount(2), 2);
    EXPECT_EQ(Store().GetPortCount(3), 2);
    EXPECT_EQ(Store().GetPortCount(4), 4);
    // ID 9 was never detected. On an S set such an ID gets 4 ports, on a processor set 32, so the
    // fallback depends on the class of the set.
    EXPECT_EQ(Store().GetPortCount(9), 4);
    DetectV({VRecord(1, 0x20005)});
    EXPECT_EQ(Store().GetPortCount(9), 32) << "no record on a processor set";
}

TEST_F(SenderPort, AreasAndBound) {
    // An area row holds x, y, width and height. Port 1 is 128 x 64 at the origin and port 2 is 64
    // x 32 directly to its right.
    SSenderCardInfo s = SRecord(1, 7);
    s.portAreas[1][2] = 128;
    s.portAreas[1][3] = 64;
    s.portAreas[2][0] = 128;
    s.portAreas[2][2] = 64;
    s.portAreas[2][3] = 32;
    s.portCount = 3;
    SSenderCardInfo none = SRecord(2, 7);
    none.portCount = 0;
    // An area of 10 x 10 with a port count of 0: the bound must come from the counted ports and
    // not from every filled row.
    none.portAreas[0][2] = 10;
    none.portAreas[0][3] = 10;
    DetectS({s, none});
    // A QRect made from two points includes both corners, so a width of 128 from x 0 ends at 127
    // and a height of 64 at 63.
    EXPECT_EQ(Store().GetPortArea(1, 1), QRect(QPoint(0, 0), QPoint(127, 63)));
    EXPECT_TRUE(Store().GetPortArea(1, 6).isNull());
    EXPECT_EQ(Store().GetPortOffset(1, 2), QPoint(128, 0));
    // The union of ports 1 and 2: the right edge is 128 + 64 - 1 = 191, and the bottom is that of
    // the taller port 1, 63.
    EXPECT_EQ(Store().GetSenderBound(1), QRect(QPoint(0, 0), QPoint(191, 63)));
    EXPECT_TRUE(Store().GetSenderBound(2).isNull()) << "port count 0";
}

TEST_F(SenderPort, ZPortMarks) {
    SNewSenderCardInfo z = ZRecord(1, 16);
    z.outputPortCount = 4;
    // 0x10 in a port's status word marks it as disabled.
    z.portValues[2] = 0x10;
    SNewSenderCardInfo other = ZRecord(2, 16);
    other.outputPortCount = 4;
    // Word 6 lies past the 4 ports, so no single port shows the mark. The question for any port,
    // asked with -1, goes through 2 x 4 = 8 words and does find it.
    other.portValues[6] = 0x10;  // a fibre entry
    SNewSenderCardInfo backup = ZRecord(3, 44);
    // One bit for each port, lowest bit first: port 3 is bit 3 of byte 0, and port 39 is bit 7 of
    // byte 4, as 4 x 8 + 7 = 39.
    backup.portBackupSigns[0] = 1 << 3;
    backup.portBackupSigns[4] = 1 << 7;  // port 39
    DetectZ({z, other, backup});
    EXPECT_TRUE(Store().IsPortDisable(1, 2));
    EXPECT_FALSE(Store().IsPortDisable(1, 1));
    EXPECT_TRUE(Store().IsPortDisable(1, -1));
    EXPECT_TRUE(Store().IsPortDisable(2, -1)) << "status word 6 of 2 x 4";
    EXPECT_FALSE(Store().IsPortDisable(2, 2));
    // Model 44 keeps its fixed 20 ports: backup signs only below that.
    EXPECT_TRUE(Store().IsPortExistBackupSign(3, 3));
    // The bit for port 39 is set in the record, but with 20 ports the valid numbers end at 19, so
    // the range check has to come before the bit.
    EXPECT_FALSE(Store().IsPortExistBackupSign(3, 39));
}

TEST_F(SenderPort, FibreOfModel68ReadsTheExchangedStatusByte) {
    SNewSenderCardInfo z = ZRecord(1, 68);  // 20 ports after the refresh
    // Model 68 swaps the status bytes 41 and 42. Fibre 1 belongs to index 41 and so reads this
    // byte; fibre 2 belongs to 42 and reads byte 41, which is not set.
    z.portFlags[42] = 1;
    DetectZ({z});
    // The indexes 41 and 42 hold only with 20 ports, so the test stops here if the count is
    // another one.
    ASSERT_EQ(Store().GetPortCount(1), 20);
    EXPECT_TRUE(Store().IsOpticalFiberConnectted(1, 1)) << "index 41 reads 42";
    EXPECT_FALSE(Store().IsOpticalFiberConnectted(1, 2)) << "index 42 reads 41";
    EXPECT_EQ(Store().GetFiberCount(1), 2);
}

TEST_F(SenderPort, PortGroupsAndTheirCleanup) {
    SNewSenderCardInfo z = ZRecord(1, 16);
    z.outputPortCount = 8;
    // Port 3 is put into groups 0 and 2 at once, and port 2 into group 2 only, so the cleanup has
    // one duplicate to remove and one entry to keep.
    z.portGroups[0].groupPortMask[0] = 0x08;  // port 3
    z.portGroups[2].groupPortMask[0] = 0x0C;  // ports 2 and 3
    // The stored name is not UTF-8: these two bytes have to come back as one character, which
    // takes three bytes in UTF-8.
    std::memcpy(z.portGroups[1].groupData, "\xD6\xD0", 2);
    DetectZ({z});
    SHwPortGroupInfo info;
    ASSERT_TRUE(Store().GetPortGroupInfo(1, info));
    EXPECT_EQ(info.groupCount, 4) << "model 16 without a count";
    // A group without a name gets a default one, numbered from 1: index 0 is "Group 1" and index 3
    // is "Group 4".
    EXPECT_EQ(info.groups[0].groupName, QStringLiteral("Group 1"));
    EXPECT_EQ(info.groups[1].groupName, QString::fromUtf8("\xE4\xB8\xAD"));
    EXPECT_EQ(info.groups[3].groupName, QStringLiteral("Group 4"));
    unsigned char flags[8] = {};
    // This call does more than collect the ports: it also changes the stored groups, leaving port
    // 3 only in the first group that holds it. The membership checks below rely on it having run.
    ASSERT_TRUE(Store().GetAllCheckedPort(1, flags));
    EXPECT_EQ(flags[3], 1);
    EXPECT_EQ(flags[2], 1);
    EXPECT_TRUE(Store().IsPortCheckedInGroup(1, 0, 3));
    EXPECT_FALSE(Store().IsPortCheckedInGroup(1, 2, 3)) << "removed from its second group";
    EXPECT_TRUE(Store().IsPortCheckedInGroup(1, 2, 2));
    // Group 16 does not exist, and the answer is a plain false.
    EXPECT_FALSE(Store().IsPortCheckedInGroup(1, 16, 2));
}

TEST_F(SenderPort, TextsOfTheFamilies) {
    SNewSenderCardInfo z = ZRecord(1, 63);
    // The high byte is the major number and the low byte the minor one. A minor of 0 is written as
    // "0", any other here with two digits: 0x0300 gives 3.0 and 0x0305 gives 3.05.
    z.version = 0x0300;
    // A first byte of 0xFF stands for a name that was never set. It reads as empty, and the stored
    // record is cleared as well.
    z.senderName[0] = char(0xFF);
    SNewSenderCardInfo named = ZRecord(2, 44);
    named.version = 0x0305;
    named.senderTime.year = 2024;
    named.senderTime.month = 5;
    named.senderTime.day = 6;
    named.senderTime.hour = 7;
    std::strcpy(named.senderName, "hall");
    DetectZ({z, named});
    EXPECT_EQ(Store().GetSenderTypeName(1), QStringLiteral("Unknown Type"));
    EXPECT_EQ(Store().GetSenderTypeName(2), QStringLiteral("Corvellin"));
    EXPECT_EQ(Store().GetSenderEdition(1), QStringLiteral("3.0"));
    EXPECT_EQ(Store().GetSenderEdition(2), QStringLiteral("3.05"));
    EXPECT_EQ(Store().GetSenderName(1), QString(""));
    EXPECT_EQ(Store().GetNewSenderInfoById(1)->senderName[0], 0) << "the 0xFF name is cleared";
    EXPECT_EQ(Store().GetSenderName(2), QStringLiteral("hall"));
    // A record without a time gives the first moment of 2000 instead of an invalid date.
    EXPECT_EQ(Store().GetSenderTime(1), QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)));
    EXPECT_EQ(Store().GetSenderTime(2), QDateTime(QDate(2024, 5, 6), QTime(7, 0, 0)));

    // A Gestrin shows its first active input; a Corvellin shows none.
    SNewSenderCardInfo gestrin = ZRecord(6, 21);
    // Only the value 1 counts as active. Input 1 holds 2 and is passed over, so the text comes
    // from input 2.
    gestrin.inputs[1].inputValid = 2;
    gestrin.inputs[2].inputValid = 1;
    gestrin.inputs[2].inputKind = 16;
    gestrin.inputs[2].inputWidth = 1920;
    gestrin.inputs[2].inputHeight = 1080;
    gestrin.inputs[2].frameRate = 59.94f;
    SNewSenderCardInfo idle = ZRecord(7, 8);
    SNewSenderCardInfo other = ZRecord(8, 21);
    other.inputs[0].inputValid = 1;
    // The input is active, but its kind has no connector name, so the text is empty and not the
    // "no signal" text that the idle sender gives.
    other.inputs[0].inputKind = 5;
    DetectZ({gestrin, idle, other, named});
    EXPECT_EQ(Store().GetInputSignalInfo(6, false), QStringLiteral("HDMI 1920x1080@59.94Hz"));
    EXPECT_EQ(Store().GetInputSignalInfo(7, false), QString::fromUtf8("无信号"));
    EXPECT_TRUE(Store().GetInputSignalInfo(8, false).isEmpty()) << "neither HDMI nor DVI";
    EXPECT_TRUE(Store().GetInputSignalInfo(2, false).isEmpty()) << "a model that shows none";

    SSenderCardInfo s = SRecord(3, 7);
    s.fpgaVersionMajor = 2;
    s.fpgaVersionMinor = 7;
    s.armVersionMajor = 1;
    s.armVersionMinor = 3;
    s.inputWidth = 1920;
    // A size alone is not enough for a signal text: without the signal-present flag the sender
    // reports no signal.
    s.inputHeight = 1080;
    DetectS({s, SRecord(4, 11)});
    EXPECT_EQ(Store().GetSenderEdition(3), QStringLiteral("2.07 arm 1.03"));
    EXPECT_EQ(Store().GetInputSignalInfo(3, false), QString::fromUtf8("无信号"))
        << "no signal-present bit";
    EXPECT_EQ(Store().GetInputSignalInfo(4, true), QString::fromUtf8("无信号"));
    EXPECT_EQ(Store().GetSenderTypeName(4), QStringLiteral("Unknown Type"));

    SProcessorVInfo v = VRecord(5, 0x20004);
    v.versionMajor = 1;
    v.versionMinor = 12;
    DetectV({v});
    EXPECT_EQ(Store().GetSenderTypeName(5), QStringLiteral("Unknown Type"));
    EXPECT_EQ(Store().GetSenderEdition(5), QStringLiteral("1.12"));
}

TEST_F(SenderPort, PresetNames) {
    SNewSenderCardInfo z = ZRecord(1, 51);
    SNewSenderCardInfo plain = ZRecord(2, 16);
    // The trailing space shows the two forms apart: the numbered text trims the name to "2.show",
    // the plain one returns "show " as stored.
    std::strcpy(plain.presets[1].presetName, "show ");
    plain.presets[1].presetIsColor = true;
    DetectZ({z, plain});
    // The number shown is the preset index plus one, so index 2 becomes "3.".
    EXPECT_EQ(Store().GetSenderPresetName(1, 2, true, 0), QString::fromUtf8("3.空白"))
        << "the preset is not known to be saved";
    EXPECT_EQ(Store().GetSenderPresetName(2, 1, true, 0), QStringLiteral("2.show"));
    EXPECT_EQ(Store().GetSenderPresetName(2, 0, true, 0), QString::fromUtf8("1.未命名预置"));
    EXPECT_EQ(Store().GetSenderPresetName(2, 1, false, 0), QStringLiteral("show "));
    // The presets end at index 15, so 16 gives an empty text without even a number.
    EXPECT_EQ(Store().GetSenderPresetName(2, 16, true, 0), QString(""));
    EXPECT_EQ(Store().GetSenderIsPresetColor(2, 1), 1);

    SProcessorVInfo v = VRecord(3, 0x20005);
    DetectV({v});
    // On a processor the number comes from the last argument, 4 + 1 = 5, and not from the preset
    // index 7.
    EXPECT_EQ(Store().GetSenderPresetName(3, 7, true, 4), QString::fromUtf8("5.空"));
    EXPECT_EQ(Store().GetSenderIsPresetColor(3, 1), 0);
}

TEST_F(SenderPort, ProcessorBoardsAndAddress) {
    SProcessorVInfo v = VRecord(1, 0x20002);
    v.portCount = 4;
    v.fiberCount = 2;
    v.boardCount = 2;
    v.boards[0].present = 1;
    v.boards[0].boardClass = 4;
    v.boards[1].present = 1;
    v.boards[1].boardClass = 5;
    v.boards[1].boardType = 134;
    // The first value is the port number and the last four are its area. The three marks between
    // them are all set, so the queries for port 2 below answer true, while port 1 has no entry and
    // answers false.
    v.boards[1].ports = {{2, 1, 1, 1, 10, 20, 30, 40}};
    v.boards[1].fibers = {{1, 1, 1}};
    v.addrMode = 1;
    // Entry 1 of addr is the address in use, entry 0 the configured one. The store turns the bytes
    // round: 0xC0A8010A becomes 0x0A01A8C0, with 192 in the lowest byte.
    v.addr[1][0] = 0xC0A8010Au;  // 192.168.1.10 in network order
    DetectV({v});
    EXPECT_EQ(Store().GetFiberPortCount(1), 4);
    EXPECT_EQ(Store().GetFiberCount(1), 2);
    EXPECT_EQ(Store().GetPortArea(1, 2), QRect(10, 20, 30, 40));
    EXPECT_TRUE(Store().IsPortConnectRcv(1, 2));
    EXPECT_FALSE(Store().IsPortConnectRcv(1, 1));
    EXPECT_TRUE(Store().IsPortExistBackupSign(1, 2));
    EXPECT_TRUE(Store().IsPortDisable(1, 2));
    EXPECT_TRUE(Store().IsPortDisable(1, -1));
    EXPECT_TRUE(Store().IsOpticalFiberConnectted(1, 1));
    EXPECT_TRUE(Store().IsOpticalFiberSupportVideoLoop(1, 1));
    EXPECT_FALSE(Store().IsOpticalFiberSupportVideoLoop(1, 0));
    SHwIPInfo ip;
    EXPECT_EQ(Store().GetSenderIPInfo(1, ip), 0);
    EXPECT_EQ(ip.bAutoGetIP, 1);
    EXPECT_EQ(ip.ipAddr, 0x0A01A8C0u);

    SSenderCardInfo s = SRecord(2, 7);
    DetectS({s});
    SHwIPInfo caller;
    // Values the caller already holds. The switch must survive an S record in mode 0, but the
    // address is overwritten in any case.
    caller.bAutoGetIP = 9;
    caller.ipAddr = 7;
    Store().GetSenderIPInfo(2, caller);
    EXPECT_EQ(caller.bAutoGetIP, 9) << "mode 0 leaves the caller's switch";
    EXPECT_EQ(caller.ipAddr, 0u) << "the record's address, as stored";
    // This is the store's own record, so the changes below show in the next query without a new
    // detection.
    SSenderCardInfo* stored = Store().GetSenderInfoById(2);
    ASSERT_NE(stored, nullptr);
    // Mode 2 of an S record means automatic and is reported as 1. Its address is already kept
    // lowest byte first, so it is passed on without a swap.
    stored->ipMode = 2;
    stored->ipAddr = 0x0A01A8C0u;
    stored->gateway = 0x0101A8C0u;
    SHwIPInfo sip;
    Store().GetSenderIPInfo(2, sip);
    EXPECT_EQ(sip.bAutoGetIP, 1);
    EXPECT_EQ(sip.ipAddr, 0x0A01A8C0u);
    EXPECT_EQ(sip.gateway, 0x0101A8C0u);

    SNewSenderCardInfo z = ZRecord(3, 16);
    z.ipMode = 1;
    const uint8_t address[4] = {192, 168, 1, 10};
    // The Z record keeps the address as four separate bytes in reading order, so the store has to
    // assemble the number from them.
    std::memcpy(z.ipAddress, address, 4);
    DetectZ({z});
    SHwIPInfo zip;
    Store().GetSenderIPInfo(3, zip);
    EXPECT_EQ(zip.bAutoGetIP, 1);
    EXPECT_EQ(zip.ipAddr, 0x0A01A8C0u) << "first number in the lowest byte";
}

// A port number may be listed on several output boards: a disabled entry on
// a later board marks the processor as having a disabled port; the mark of
// one port stays that of its first entry.
TEST_F(SenderPort, ProcessorDisabledPortOnALaterBoard) {
    SProcessorVInfo v = VRecord(1, 0x20002);
    v.portCount = 4;
    v.boardCount = 2;
    v.boards[0].present = 1;
    v.boards[0].boardClass = 5;
    // Compared with the entry on the next board, only the fourth value and the position differ:
    // the fourth value marks the port as disabled.
    v.boards[0].ports = {{1, 1, 0, 0, 0, 0, 64, 64}};
    v.boards[1].present = 1;
    v.boards[1].boardClass = 5;
    v.boards[1].ports = {{1, 1, 0, 1, 64, 0, 64, 64}};
    // Copied from the finished first record, so only the ID and the later board's port differ.
    // With 4 ports the numbers end at 3, so the disabled port 4 must not count.
    SProcessorVInfo beyond = v;
    beyond.processorID = 2;
    beyond.boards[1].ports = {{4, 1, 0, 1, 64, 0, 64, 64}};  // past the port count
    DetectV({v, beyond});
    EXPECT_TRUE(Store().IsPortDisable(1, -1));
    EXPECT_FALSE(Store().IsPortDisable(1, 1)) << "the first entry of port 1";
    EXPECT_FALSE(Store().IsPortDisable(2, -1));
}

// The S record keeps no receiver mask: an S sender's own ports count as
// connected, numbers past its port count do not.
TEST_F(SenderPort, SSenderConnectsOnlyItsOwnPorts) {
    // Model 18 has 6 ports and model 3 has 2, so the last connected numbers are 5 and 1. Unlike in
    // IsPortDisable, -1 does not ask for any port here and answers false.
    DetectS({SRecord(1, 18), SRecord(2, 3)});
    const struct {
        unsigned id;
        int port;
        bool connected;
    } cases[] = {{1, 0, true}, {1, 5, true},  {1, 6, false}, {1, -1, false},
                 {2, 1, true}, {2, 2, false}, {2, 7, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Store().IsPortConnectRcv(c.id, c.port), c.connected) << c.id << " " << c.port;
}

// A processor that takes its address automatically but reports no address
// in use is named by its configured one (it gave 0.0.0.0, and a parameter
// file exported with it matched no processor on import); the mode stays.
TEST_F(SenderPort, ProcessorWithoutAnAddressInUseGivesItsConfiguredOne) {
    // The address in use wins only in mode 1 and only if it is not 0. In mode 0 it is ignored even
    // when nothing is configured, which is why the last row expects 0.
    const struct {
        uint8_t mode;
        uint32_t configured, inUse;  // network order
        uint32_t expected;           // first number in the lowest byte
    } cases[] = {
        {1, 0xC0A801C0u, 0, 0xC001A8C0u},            // 192.168.1.192
        {1, 0xC0A801C0u, 0x0A000014u, 0x1400000Au},  // 10.0.0.20 in use
        {0, 0xC0A801C0u, 0x0A000014u, 0xC001A8C0u},
        {0, 0, 0x0A000014u, 0},
    };
    for (const auto& c : cases) {
        SProcessorVInfo v = VRecord(1, 0x20002);
        // The mode is reported as it is, also in the first row, where the address comes from the
        // configured entry.
        v.addrMode = c.mode;
        v.addr[0][0] = c.configured;
        v.addr[0][1] = 0xFFFFFF00u;
        v.addr[1][0] = c.inUse;
        DetectV({v});
        SHwIPInfo ip;
        EXPECT_EQ(Store().GetSenderIPInfo(1, ip), 0);
        EXPECT_EQ(ip.bAutoGetIP, c.mode);
        EXPECT_EQ(ip.ipAddr, c.expected) << std::hex << c.configured << " " << c.inUse;
    }
}

// An S sender's signal text comes from its detect-back block: bit 2 of the
// input flags (byte 117) says a signal is present, bit 0 DVI, and the rate
// is 125 MHz over the frame period (bytes 60-63). Blocks laid out by hand.
TEST_F(SenderPort, SignalTextOfAnSSenderFromItsDetectBlock) {
    // Builds a detect-back block and decodes it with the real decoder, so the test covers the way
    // from the raw bytes to the text. The multi-byte values have their highest byte first: 0x07
    // 0x80 is 1920 and 0x04 0x38 is 1080.
    auto decoded = [](unsigned id, uint8_t flags, uint32_t period) {
        unsigned char block[512] = {};
        // The shift goes 24, 16, 8, 0, which puts the highest byte of the period at 60 and the
        // lowest at 63.
        for (int k = 0; k < 4; ++k) block[60 + k] = uint8_t(period >> (24 - 8 * k));
        block[68] = 0x07;  // 1920
        block[69] = 0x80;
        block[70] = 0x04;  // 1080
        block[71] = 0x38;
        block[80] = 0x33;  // byte 81 holds the type
        block[81] = 7;
        block[117] = flags;
        SSenderCardInfo r = SRecord(id, 7);
        CProcessorSInfo::InitFromDetectBack(block, &r);
        // Set after the decoding, so that the decoder cannot replace the ID under which the test
        // looks the sender up.
        r.senderID = id;
        return r;
    };
    // 125000000 / 2083333 gives 60 Hz and 125000000 / 2500000 gives 50. A period of 2085416 gives
    // 59.94008, which shows as 59.9401 with six significant digits.
    DetectS({decoded(1, 0x04, 2083333), decoded(2, 0x05, 2500000), decoded(3, 0x01, 2500000),
             decoded(4, 0x04, 2085416)});
    EXPECT_EQ(Store().GetInputSignalInfo(1, false), QStringLiteral("HDMI 1920x1080@60Hz"));
    // With true as the second argument the connector name is left out and only size and rate
    // remain.
    EXPECT_EQ(Store().GetInputSignalInfo(1, true), QStringLiteral("1920x1080@60Hz"));
    EXPECT_EQ(Store().GetInputSignalInfo(2, false), QStringLiteral("DVI 1920x1080@50Hz"));
    EXPECT_EQ(Store().GetInputSignalInfo(3, false), QString::fromUtf8("无信号"))
        << "a size without the signal-present bit";
    EXPECT_EQ(Store().GetInputSignalInfo(4, true), QStringLiteral("1920x1080@59.9401Hz"));
}

// The fibre counts of a video processor, row by row: an output board of
// type 129 takes the fibres away except on two models, and only the first
// output board decides the fibre-port count of model 0x20002.
TEST_F(SenderPort, FibreCountsOfTheProcessorModels) {
    auto board = [](uint8_t present, uint8_t cls, int32_t type) {
        SBoardInfo b;
        b.present = present;
        b.boardClass = cls;
        b.boardType = type;
        return b;
    };
    // Each row is detected alone as ID 1. The vector index is the board slot, so the order
    // matters: with 0x20002 an output board 130 before a 134 gives 10 fibre ports, while an input
    // board 130 in the same place is skipped and the 134 gives 4.
    const struct {
        const char* what;
        uint32_t model;
        int32_t fibres;
        std::vector<SBoardInfo> boards;
        int fiberCount, fiberPortCount;
    } rows[] = {
        {"output board 129", 0x20005, 3, {board(1, 5, 129)}, 0, 10},
        // These two keep a fixed backup: the store holds half their fibres.
        {"output board 129 on 0x20017", 0x20017, 4, {board(1, 5, 129)}, 2, 10},
        {"output board 129 on 0x2001C", 0x2001C, 4, {board(1, 5, 129)}, 2, 10},
        {"an absent board 129", 0x20005, 3, {board(0, 5, 129)}, 3, 10},
        {"input board 129", 0x20005, 3, {board(1, 4, 129)}, 3, 10},
        {"no board entries", 0x20005, 3, {}, 3, 10},
        {"no fibres", 0x20005, 0, {board(1, 5, 129)}, 0, 10},
        {"0x20013", 0x20013, 2, {board(1, 5, 130)}, 2, 2},
        {"0x20002, first output board 130",
         0x20002,
         2,
         {board(1, 5, 130), board(1, 5, 134)},
         2,
         10},
        {"0x20002, first output board 134", 0x20002, 2, {board(1, 4, 130), board(1, 5, 134)}, 2, 4},
        {"0x20002 without output boards", 0x20002, 2, {board(1, 4, 134)}, 2, 10},
    };
    for (const auto& r : rows) {
        SProcessorVInfo v = VRecord(1, r.model);
        v.fiberCount = r.fibres;
        v.boardCount = int32_t(r.boards.size());
        for (size_t b = 0; b < r.boards.size(); ++b) v.boards[b] = r.boards[b];
        DetectV({v});
        // The two counts are independent: a board of type 129 can bring the fibres down to 0 while
        // the fibre-port count stays at 10.
        EXPECT_EQ(Store().GetFiberCount(1), r.fiberCount) << r.what;
        EXPECT_EQ(Store().GetFiberPortCount(1), r.fiberPortCount) << r.what;
    }
}

// What a Z record's sub-boards, port status bytes, fibres and custom model
// name answer, and what the other families answer for them.
TEST_F(SenderPort, ZSubBoardsReceiversFibresAndCustomName) {
    SNewSenderCardInfo boards = ZRecord(1, 16);
    // Only slot 1 of the two is filled in, so a query that mixed up its slots would not return 7
    // and 3.
    boards.subBoardCount = 2;
    boards.subBoards[1].boardType = 7;
    boards.subBoards[1].boardSignal = 3;
    for (int k = 0; k < 8; ++k) boards.subBoards[1].boardInputs[k] = uint8_t(10 + k);
    boards.showCustomType = true;
    boards.customTypeSet = true;
    std::strcpy(boards.customTypeName, "Tile");
    SNewSenderCardInfo oneFlag = ZRecord(2, 16);
    // The name is there but customTypeSet is missing; both flags are needed before it replaces the
    // model's name.
    oneFlag.showCustomType = true;
    std::strcpy(oneFlag.customTypeName, "Tile");
    // Port 1 reports receivers in its status byte; no receiver was detected,
    // so a model that counts receivers says none.
    struct Port {
        unsigned id;
        int model;
        uint16_t version;
        bool fibre;
        bool connected;
    } ports[] = {
        {3, 8, 0x0105, false, false},   // 1.05: below 1.5, counted
        {4, 8, 0x0132, false, true},    // 1.50: the status byte
        {5, 12, 0x0200, true, false},   // fibre output: counted
        {6, 21, 0x0200, false, true},   // the status byte
        {7, 16, 0x0200, false, false},  // always counted
        {8, 44, 0x0100, false, true},   // every other model: the status byte
    };
    std::vector<SNewSenderCardInfo> records{boards, oneFlag};
    for (const Port& p : ports) {
        SNewSenderCardInfo z = ZRecord(p.id, p.model);
        z.version = p.version;
        z.fibreOutput = p.fibre;
        // The same byte is set in every record, so the differing answers come from model, version
        // and fibre output. Versions read as major byte and minor byte: 0x0132 is 1.50, since 0x32
        // is 50, and 0x0105 is 1.05.
        z.portFlags[1] = 1;
        records.push_back(z);
    }
    SNewSenderCardInfo fibres = ZRecord(9, 51);
    fibres.outputPortCount = 8;
    // The status bytes of the fibres follow those of the ports, so fibre 1 is at 8 + 1 = 9.
    fibres.portFlags[9] = 1;  // fibre 1 sits after the 8 ports
    records.push_back(fibres);
    DetectZ(records);

    EXPECT_EQ(Store().GetSubBoardCount(1), 2);
    EXPECT_EQ(Store().GetSubBoardType(1, 1), 7);
    // 255 stands for "no board" here, and an S sender, which has no sub-boards, gives the same
    // value.
    EXPECT_EQ(Store().GetSubBoardType(1, 2), 255) << "past the count";
    unsigned char signal[8] = {};
    EXPECT_EQ(Store().GetSubBoardSignal(1, 1, signal), 3);
    EXPECT_EQ(signal[0], 10);
    EXPECT_EQ(signal[7], 17);
    // Past the count the signal is 0, unlike the type, which is 255.
    EXPECT_EQ(Store().GetSubBoardSignal(1, 2, signal), 0);
    EXPECT_EQ(Store().GetSenderTypeName(1), QStringLiteral("Tile"));
    EXPECT_NE(Store().GetSenderTypeName(2), QStringLiteral("Tile")) << "one of the two flags";
    for (const Port& p : ports) {
        EXPECT_EQ(Store().IsPortConnectRcv(p.id, 1), p.connected) << p.model << " " << p.version;
        EXPECT_FALSE(Store().IsPortConnectRcv(p.id, 2)) << p.model;
    }
    EXPECT_TRUE(Store().IsOpticalFiberConnectted(9, 1));
    EXPECT_FALSE(Store().IsOpticalFiberConnectted(9, 0));
    EXPECT_FALSE(Store().IsOpticalFiberConnectted(4, 1)) << "a model without fibres";

    DetectS({SRecord(1, 7)});
    EXPECT_EQ(Store().GetSubBoardCount(1), 0);
    EXPECT_EQ(Store().GetSubBoardType(1, 0), 255);
    EXPECT_FALSE(Store().IsOpticalFiberConnectted(1, 0));
}

// A processor's custom model name and its eight port groups of 16 mask
// bytes (ports 0 to 127).
TEST_F(SenderPort, ProcessorCustomNameAndPortGroups) {
    SProcessorVInfo v = VRecord(1, 0x20005);
    v.customModelFlag = 1;
    std::strcpy(v.customModelName, "Wall");
    std::strcpy(v.portGroups[0].name, "front");
    // The last bit of the last mask byte: 15 x 8 + 7 = 127. It tests the upper end of the port
    // range.
    v.portGroups[7].portFlags[15] = 0x80;  // port 127
    SProcessorVInfo plain = VRecord(2, 0x20005);
    // The same name without customModelFlag, so the flag and not a filled name decides.
    std::strcpy(plain.customModelName, "Wall");
    DetectV({v, plain});
    EXPECT_EQ(Store().GetSenderTypeName(1), QStringLiteral("Wall"));
    EXPECT_NE(Store().GetSenderTypeName(2), QStringLiteral("Wall")) << "the flag is off";
    SHwPortGroupInfo info;
    ASSERT_TRUE(Store().GetPortGroupInfo(1, info));
    EXPECT_EQ(info.groupCount, 8);
    EXPECT_EQ(info.groups[0].groupName, QStringLiteral("front"));
    EXPECT_EQ(info.groups[7].groupName, QStringLiteral("Group 8"));
    EXPECT_EQ(info.groups[7].portMask[15], 0x80);
    EXPECT_TRUE(Store().IsPortCheckedInGroup(1, 7, 127));
    // Port 128 would need a 17th mask byte, so the range check must answer before the mask is
    // read.
    EXPECT_FALSE(Store().IsPortCheckedInGroup(1, 7, 128));
    EXPECT_FALSE(Store().GetPortGroupInfo(5, info)) << "no record";
}
