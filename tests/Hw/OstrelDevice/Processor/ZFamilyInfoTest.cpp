// Z-family sender records decoded from block streams laid out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "DeviceSimulator.h"
#include "ProcessorKey.h"
#include "ProcessorObjectFactory.h"
#include "ProcessorZInfo.h"
#include "ResultCode.h"

using namespace fenxtest;

namespace {

// One block: four unused bytes, the type, one unused byte, the length with
// the header (little-endian), then the data.
std::string Block(int type, const std::string& data, int declared = -1) {
    const size_t len = declared >= 0 ? size_t(declared) : data.size() + 8;
    std::string b = Hex("00 00 00 00");
    b.push_back(char(type));
    b.push_back('\0');
    b.push_back(char(len & 0xFF));
    b.push_back(char(len >> 8));
    return b + data;
}

// Data of a status block (type 3) with status word 0 and the port count.
std::string Status(uint32_t word0, uint8_t ports, uint32_t word1 = 0) {
    std::string d(122, '\0');
    for (int k = 0; k < 4; ++k) {
        d[size_t(k)] = char(word0 >> (8 * k));
        d[size_t(4 + k)] = char(word1 >> (8 * k));
    }
    d[32 - 8] = char(ports);
    return d;
}

// Identity block data: type, version (minor, major as the LE u16 bytes).
std::string Identity(uint8_t type, uint8_t major, uint8_t minor) {
    std::string d(9, '\0');
    d[0] = char(type);
    d[1] = char(minor);
    d[2] = char(major);
    return d;
}

uint32_t Decode(const std::string& answer, SNewSenderCardInfo& r) {
    return CProcessorZInfo::InitFromDetectBack(
        reinterpret_cast<const unsigned char*>(answer.data()), unsigned(answer.size()), &r);
}

std::string FloatBytes(float f) {
    std::string s(4, '\0');
    std::memcpy(&s[0], &f, 4);
    return s;
}

TEST(ZFamilyInfo, BlockStreamWalk) {
    const std::string time2025 = Block(4, Hex("E9 07 0C 13 08 1E 2D 00"));
    const std::string time2026 = Block(4, Hex("EA 07 0C 13 08 1E 2D 00"));
    SNewSenderCardInfo r{};
    // Chain end (bit 6), net control (bit 9), encryption (bit 24); 60 ports.
    ASSERT_EQ(Decode(Block(1, Identity(53, 1, 5)) + time2025 + Block(99, Hex("01 02 03")) +
                         Block(3, Status(0x01000240u, 60)) + time2026,
                     r),
              RC_OK);
    EXPECT_EQ(r.senderType, 53u);
    EXPECT_EQ(r.version, 0x0105);
    EXPECT_EQ(r.senderTime.year, 2026) << "the later block of a type wins";
    EXPECT_EQ(r.senderTime.month, 12);
    EXPECT_EQ(r.senderTime.second, 45);
    EXPECT_EQ(r.portCount, 44) << "60 ports are stored as 44";
    EXPECT_TRUE(r.chainEnd);
    EXPECT_TRUE(r.supportsNetControl);
    EXPECT_TRUE(r.supportsEncryption);
    EXPECT_FALSE(r.blackScreen);
    EXPECT_TRUE(r.videoInputType) << "bit 0 of word 1 clear";

    const struct {
        const char* what;
        std::string answer;
    } bad[] = {
        {"shorter than 9 bytes", Hex("00 00 00 00 01 00 08 00")},
        {"a length below 8", Block(1, Identity(53, 1, 5), 7)},
        {"a length beyond the answer", Block(1, Identity(53, 1, 5), 40)},
        {"a short block after a good one",
         Block(1, Identity(53, 1, 5)) + Block(4, Hex("EA 07"), 5) + Hex("00 00 00")},
        {"no known block", Block(99, Hex("01 02 03 04"))},
    };
    for (const auto& b : bad) {
        SNewSenderCardInfo kept{};
        kept.senderType = 7;
        EXPECT_EQ(Decode(b.answer, kept), RC_BAD_BLOCK_STREAM) << b.what;
        EXPECT_EQ(kept.senderType, 7u) << b.what << ": the record is unchanged";
        EXPECT_EQ(kept.version, 0) << b.what;
    }
    SNewSenderCardInfo r2{};
    EXPECT_EQ(CProcessorZInfo::InitFromDetectBack(nullptr, 20, &r2), RC_BAD_BLOCK_STREAM);

    // Blocks read to their end but cut inside their head: the missing head
    // bytes read as zero (the sanitizer tree catches a read past them).
    SNewSenderCardInfo cut{};
    cut.senderType = 7;
    cut.portTailByte = 5;
    ASSERT_EQ(Decode(Block(1, Hex("35")) + Block(7, "") + Block(25, Hex("01")), cut), RC_OK);
    EXPECT_EQ(cut.senderType, 0x35u);
    EXPECT_EQ(cut.version, 0);
    EXPECT_EQ(cut.outputPortCount, 0);
    EXPECT_EQ(cut.portTailByte, 5) << "no tail byte in an empty port block";
    EXPECT_EQ(cut.subBoardCount, 1) << "a count without entries";
    // A port block cut inside its second entry: the first entry is stored,
    // and the two bytes left are no tail byte.
    SNewSenderCardInfo inside{};
    inside.portTailByte = 5;
    ASSERT_EQ(
        Decode(Block(1, Identity(40, 1, 0)) + Block(7, Hex("02 00  10 00 01  20 00")), inside),
        RC_OK);
    EXPECT_EQ(inside.outputPortCount, 2);
    EXPECT_EQ(inside.portValues[0], 0x10);
    EXPECT_EQ(inside.portValues[1], 0);
    EXPECT_EQ(inside.portTailByte, 5);
}

// Each flag of status words 0, 1 and 3 from its own bit: set alone it reads
// true, every other bit set it reads false.
TEST(ZFamilyInfo, StatusFlagsByWordAndBit) {
    using F = bool SNewSenderCardInfo::*;
    const struct {
        int word;
        int bit;
        F field;
    } rows[] = {
        {0, 0, &SNewSenderCardInfo::blackScreen},
        {0, 1, &SNewSenderCardInfo::screenFrozen},
        {0, 3, &SNewSenderCardInfo::fibreOutput},
        {0, 4, &SNewSenderCardInfo::zeroDelay},
        {0, 5, &SNewSenderCardInfo::status0Bit5},
        {0, 6, &SNewSenderCardInfo::chainEnd},
        {0, 7, &SNewSenderCardInfo::betterGray},
        {0, 8, &SNewSenderCardInfo::status0Bit8},
        {0, 9, &SNewSenderCardInfo::supportsNetControl},
        {0, 10, &SNewSenderCardInfo::status0Bit10},
        {0, 11, &SNewSenderCardInfo::supports3D},
        {0, 12, &SNewSenderCardInfo::layoutFromProcessor},
        {0, 13, &SNewSenderCardInfo::status0Bit13},
        {0, 14, &SNewSenderCardInfo::supportsXYOffset},
        {0, 15, &SNewSenderCardInfo::hdrEnabled},
        {0, 16, &SNewSenderCardInfo::supportsHDR},
        {0, 17, &SNewSenderCardInfo::supportsTMode},
        {0, 18, &SNewSenderCardInfo::status0Bit18},
        {0, 19, &SNewSenderCardInfo::supportsDeseam},
        {0, 20, &SNewSenderCardInfo::newBoardProtocol},
        {0, 21, &SNewSenderCardInfo::status0Bit21},
        {0, 23, &SNewSenderCardInfo::newMainBoard},
        {0, 24, &SNewSenderCardInfo::supportsEncryption},
        {0, 25, &SNewSenderCardInfo::status0Bit25},
        {0, 26, &SNewSenderCardInfo::status0Bit26},
        {0, 27, &SNewSenderCardInfo::supportsNew3D},
        {0, 30, &SNewSenderCardInfo::status0Bit30},
        {0, 31, &SNewSenderCardInfo::supportsSplitLine},
        {1, 3, &SNewSenderCardInfo::supportsExactColor},
        {1, 5, &SNewSenderCardInfo::exactColorEnabled},
        {1, 6, &SNewSenderCardInfo::hdrDynamicCaliEnabled},
        {1, 7, &SNewSenderCardInfo::supportsHLG},
        {1, 9, &SNewSenderCardInfo::supportsInputRange},
        {1, 10, &SNewSenderCardInfo::supportsVSyncMultiFreq},
        {1, 11, &SNewSenderCardInfo::supportsColorCube},
        {1, 12, &SNewSenderCardInfo::supportsGenLock},
        {1, 13, &SNewSenderCardInfo::supportsNIn1Board},
        {1, 14, &SNewSenderCardInfo::supportsColorTempFlag},
        {1, 17, &SNewSenderCardInfo::supportsInputAudio},
        {1, 18, &SNewSenderCardInfo::supports10And12Bit},
        {1, 20, &SNewSenderCardInfo::status1Bit20},
        {1, 21, &SNewSenderCardInfo::supports5GNetPort},
        {1, 23, &SNewSenderCardInfo::status1Bit23},
        {1, 24, &SNewSenderCardInfo::status1Bit24},
        {1, 26, &SNewSenderCardInfo::status1Bit26},
        {1, 27, &SNewSenderCardInfo::supportsColorCurve},
        {1, 28, &SNewSenderCardInfo::supportsSplitNetPort},
        {1, 29, &SNewSenderCardInfo::status1Bit29},
        {1, 31, &SNewSenderCardInfo::supportsSelectMultiFreq},
        {3, 2, &SNewSenderCardInfo::supportsFrameRemapping},
        {3, 3, &SNewSenderCardInfo::supports3DLUT},
        {3, 4, &SNewSenderCardInfo::status3Bit4},
        {3, 6, &SNewSenderCardInfo::supportsLowLatencyBoard},
        {3, 7, &SNewSenderCardInfo::status3Bit7},
        {3, 10, &SNewSenderCardInfo::supportsVirtualPix},
        {3, 11, &SNewSenderCardInfo::status3Bit11},
        {3, 12, &SNewSenderCardInfo::supportsVirtualPixTrace},
        {3, 14, &SNewSenderCardInfo::status3Bit14},
        {3, 15, &SNewSenderCardInfo::status3Bit15},
        {3, 19, &SNewSenderCardInfo::supportsVirtualPixOffset},
        {3, 22, &SNewSenderCardInfo::supportsFixFrame},
        {3, 24, &SNewSenderCardInfo::supportsSharpenAdjust},
        {3, 27, &SNewSenderCardInfo::supportsDynamicBrightness},
    };
    // Status data with one word set; the other words zero.
    auto status = [](int word, uint32_t value) {
        std::string d(122, '\0');
        for (int k = 0; k < 4; ++k) d[size_t(4 * word + k)] = char(value >> (8 * k));
        return Block(3, d);
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("word " + std::to_string(r.word) + " bit " + std::to_string(r.bit));
        SNewSenderCardInfo one{};
        ASSERT_EQ(Decode(status(r.word, 1u << r.bit), one), RC_OK);
        EXPECT_TRUE(one.*r.field);
        SNewSenderCardInfo others{};
        ASSERT_EQ(Decode(status(r.word, ~(1u << r.bit)), others), RC_OK);
        EXPECT_FALSE(others.*r.field);
    }
    // Word 1 bit 0 gives the video input type the other way round.
    SNewSenderCardInfo set{};
    ASSERT_EQ(Decode(status(1, 1), set), RC_OK);
    EXPECT_FALSE(set.videoInputType);
}

TEST(ZFamilyInfo, OutputPortsByModel) {
    // Two output ports, one fibre port; tail byte 7, multiplier 2, two slots.
    const std::string ports = Hex("02 01  10 00 01  20 00 00  30 00 01  07 02  40 00 01  50 00 00");
    // The same with multiplier 3 and three slots: the type 21 keeps two
    // slots a fibre port, the others take the multiplier.
    const std::string ports3 =
        Hex("02 01  10 00 01  20 00 00  30 00 01  07 03  40 00 01  50 00 00  60 00 01");
    const struct {
        uint8_t type;
        bool fibre;
        int out, fibrePorts, slots;
        std::vector<int> values;
        const std::string& block;
    } cases[] = {
        {21, true, 2, 1, 2, {0x10, 0x20, 0x30}, ports},
        {21, false, 2, 0, 0, {0x10, 0x20}, ports},
        {54, true, 2, 0, 0, {0x10, 0x20}, ports},
        {51, true, 2, 1, 2, {0x40, 0x50, 0x30}, ports},
        {51, false, 2, 1, 2, {0x10, 0x20, 0x30}, ports},
        {40, false, 2, 1, 2, {0x10, 0x20, 0x30}, ports},
        {21, true, 2, 1, 2, {0x10, 0x20, 0x30}, ports3},
        {51, true, 2, 1, 3, {0x40, 0x50, 0x60, 0x30}, ports3},
        {40, false, 2, 1, 3, {0x10, 0x20, 0x30}, ports3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (&c.block == &ports ? " x2" : " x3"));
        SNewSenderCardInfo r{};
        // The port block comes first: it is read after identity and status.
        ASSERT_EQ(Decode(Block(7, c.block) + Block(1, Identity(c.type, 1, 0)) +
                             Block(3, Status(c.fibre ? 0x08u : 0u, 3)),
                         r),
                  RC_OK);
        EXPECT_EQ(r.outputPortCount, c.out);
        EXPECT_EQ(r.fibrePortCount, c.fibrePorts);
        EXPECT_EQ(r.fibreSlotCount, c.slots);
        EXPECT_EQ(r.portTailByte, 7);
        std::vector<int> values;
        for (size_t i = 0; i < c.values.size(); ++i) values.push_back(r.portValues[i]);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(r.portValues[c.values.size()], 0);
    }
}

struct SZSet {
    explicit SZSet(EnPrcSubClass sub = enPrcSubNormal) {
        create.prcClass = enSenderZ;
        create.prcSubClass = sub;
        info.reset(new CProcessorZInfo(create));
    }
    SNewSenderCardInfo* Add(unsigned id, const std::string& answer) {
        auto* r = new SNewSenderCardInfo{};
        EXPECT_EQ(Decode(answer, *r), RC_OK);
        r->senderID = id;
        info->AddNewSenderInfo(r);
        return r;
    }
    SCreateSetInfo create;
    std::unique_ptr<CProcessorZInfo> info;
};

TEST(ZFamilyInfo, ListAndQueries) {
    SZSet set;
    // Brightness 0.756, colour temperature 0; 8 ports with flags on ports 0, 2.
    std::string colour(175, '\0');
    colour.replace(0, 4, FloatBytes(0.756f));
    std::string ports = Hex("08 00") + Hex("00 00 01 00 00 00 00 00 01") + std::string(15, '\0');
    set.Add(5, Block(1, Identity(44, 1, 4)) + Block(3, Status(0x01000082u, 8)) + Block(5, colour) +
                   Block(7, ports));
    set.Add(2, Block(1, Identity(12, 1, 4)) + Block(3, Status(0, 1)));
    set.Add(9, Block(1, Identity(12, 1, 50)) + Block(3, Status(0, 3)) +
                   Block(7, Hex("03 00 00 00 00 00 00 01 00 00 00")));
    ASSERT_EQ(set.info->GetProcessorCount(), 3);
    EXPECT_EQ(set.info->GetIDByIndex(0), 2u);
    EXPECT_EQ(set.info->GetIDByIndex(2), 9u);
    EXPECT_EQ(set.info->GetIndexByID(7), 0);
    SNewSenderCardInfo* again = set.Add(2, Block(1, Identity(12, 1, 4)) + Block(3, Status(0, 2)));
    EXPECT_EQ(set.info->GetProcessorCount(), 3);
    EXPECT_EQ(set.info->GetSenderZInfoByID(2), again);

    EXPECT_EQ(set.info->GetRealTimeBright(5), 76);
    EXPECT_EQ(set.info->GetRealTimeBright(6), 0);
    EXPECT_EQ(set.info->GetColorTempture(5), 6500);
    EXPECT_FALSE(set.info->IsColorTempEnabled(5));
    set.info->GetSenderZInfoByID(5)->colorTemperature = 0xFFFF;
    EXPECT_EQ(set.info->GetColorTempture(5), 6500);
    set.info->GetSenderZInfoByID(5)->colorTemperature = 5600;
    EXPECT_EQ(set.info->GetColorTempture(5), 5600);
    EXPECT_TRUE(set.info->IsScreenLocked(5));
    EXPECT_TRUE(set.info->IsEnableBetterGray(5));

    // Type 44 with 8 ports shows 4 unless all are asked for.
    EXPECT_EQ(set.info->GetPortCountByIndex(1, false), 4) << "position 1 is sender 5";
    EXPECT_EQ(set.info->GetPortCountByIndex(1, true), 8);
    EXPECT_EQ(set.info->GetPortCountByIndex(7, false), 2);
    EXPECT_EQ(set.info->GetPortCountByID(5), 8);
    EXPECT_EQ(set.info->GetPortCountByID(6), 0);
    // Port flags: bit 0 of each port's flags byte.
    EXPECT_TRUE(set.info->IsPortConnectRcvsByID(5, 0));
    EXPECT_FALSE(set.info->IsPortConnectRcvsByID(5, 1));
    EXPECT_TRUE(set.info->IsPortConnectRcvsByID(5, 2));
    // Type 12 at 1.04 connects every port; at 1.50 it reads the flags.
    EXPECT_TRUE(set.info->IsPortConnectRcvsByID(2, 3));
    EXPECT_FALSE(set.info->IsPortConnectRcvsByID(9, 0));
    EXPECT_TRUE(set.info->IsPortConnectRcvsByID(9, 1));
    EXPECT_FALSE(set.info->IsPortConnectRcvsByID(6, 0));

    // Encryption: every sender for the all-senders value, else by position.
    EXPECT_FALSE(set.info->IsSupportEncrpt(0xFFFFFFFFu));
    EXPECT_TRUE(set.info->IsSupportEncrpt(5)) << "looked up by ID";
    EXPECT_FALSE(set.info->IsSupportEncrpt(1));
    EXPECT_FALSE(set.info->IsSupportEncrpt(0));
    EXPECT_TRUE(set.info->IsSupportDP(1u << 20));
    SZSet empty;
    EXPECT_TRUE(empty.info->IsSupportEncrpt(0xFFFF));

    set.info->DeleteSenderInfo(5);
    EXPECT_EQ(set.info->GetProcessorCount(), 2);
    set.info->DeleteAllProcessorInfo();
    EXPECT_EQ(set.info->GetProcessorCount(), 0);

    SZSet box(enPrcSubPlayBox);
    EXPECT_TRUE(box.info->IsPortConnectRcvsByIndex(0, 0));
}

TEST(ZFamilyInfo, PortAreasAndPortLoad) {
    SZSet set;
    // Port areas: port 0 (10, 20, 300, 400), port 1 (1, 2, 3, 4).
    std::string areas = Hex("0A 00 14 00 2C 01 90 01  01 00 02 00 03 00 04 00");
    // One input at 60 Hz, valid.
    std::string input(21, '\0');
    input[1] = 1;
    input.replace(15, 4, FloatBytes(60.0f));
    set.Add(0, Block(1, Identity(40, 1, 0)) + Block(3, Status(0, 2)) + Block(6, areas) +
                   Block(8, Hex("01") + input));
    const SPortArea a = set.info->GetPortArea(0, 0);
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.y, 20);
    EXPECT_EQ(a.width, 300);
    EXPECT_EQ(a.height, 400);
    EXPECT_EQ(set.info->GetPortArea(0, 3).width, 3) << "port 3 of 2 is port 1";
    SRect rect;
    set.info->GetPortAreaByID(0, 1, rect);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.right, 4);
    EXPECT_EQ(rect.bottom, 6);
    SRect kept;
    kept.left = 77;
    set.info->GetPortAreaByID(3, 0, kept);
    EXPECT_EQ(kept.left, 77);
    EXPECT_EQ(set.info->GetMaxInputRate(0), 60);

    // 1920 x 1080 at 60 Hz, 8 bits: line 5980 bytes; the pixel limit
    // 655360 / 1920 = 341.33 lines is below 990e6 / 60 / 8 / 5980 = 344.9.
    EXPECT_NEAR(set.info->GetPortUsePercent(0, 1920, 1080), 1080.0 * 1920 / 655360, 1e-9);
    EXPECT_EQ(set.info->GetPortUsePercent(0, 0, 1080), 0.0);
    // A 5G sender of type 53 with fewer than four ports: the factor has no bound.
    set.Add(1, Block(1, Identity(53, 1, 0)) + Block(3, Status(0, 2, 1u << 21)) +
                   Block(7, Hex("02 00 00 00 00 00 00 00")));
    EXPECT_EQ(set.info->GetPortUsePercent(1, 1920, 1080), 0.0);
}

TEST(ZFamilyInfo, PortCountsAndConnectionRulesAtTheirBounds) {
    SZSet set;
    set.Add(0, Block(1, Identity(44, 1, 0)) + Block(3, Status(0, 7)));
    set.Add(1, Block(1, Identity(44, 1, 0)) + Block(3, Status(0, 1)));
    set.Add(2, Block(1, Identity(40, 1, 0)) + Block(3, Status(0, 0)));
    EXPECT_EQ(set.info->GetPortCountByIndex(0, false), 3) << "half of 7, rounded down";
    EXPECT_EQ(set.info->GetPortCountByIndex(1, false), 2) << "half of 1 is 0, answered as 2";
    EXPECT_EQ(set.info->GetPortCountByIndex(2, true), 2) << "no ports answered as 2";

    // Version 1.10 (minor byte 10) is below 1.5: every port connects.
    SZSet early;
    early.Add(0, Block(1, Identity(8, 1, 10)) + Block(3, Status(0, 4)));
    EXPECT_TRUE(early.info->IsPortConnectRcvsByID(0, 1));
    // Types 100, 102 to 104 connect every port by position; 101 reads its flags.
    SZSet models;
    models.Add(0, Block(1, Identity(100, 1, 0)) + Block(3, Status(0, 4)));
    models.Add(1, Block(1, Identity(101, 1, 0)) + Block(3, Status(0, 4)));
    EXPECT_TRUE(models.info->IsPortConnectRcvsByIndex(0, 1));
    EXPECT_FALSE(models.info->IsPortConnectRcvsByIndex(1, 1));
}

// Every type code against the model rules of the port queries: 8 ports,
// version 1.0 (below 1.5) and no port flag set.
TEST(ZFamilyInfo, PortRulesForEveryTypeCode) {
    const std::set<int> halved = {35, 44, 59, 68};
    const std::set<int> early = {8, 12, 21, 54};
    const std::set<int> everyPort = {100, 102, 103, 104};
    for (int type = 1; type <= 110; ++type) {
        SZSet set;
        set.Add(0, Block(1, Identity(uint8_t(type), 1, 0)) + Block(3, Status(0, 8)));
        EXPECT_EQ(set.info->GetPortCountByIndex(0, false), halved.count(type) ? 4 : 8)
            << "type " << type;
        EXPECT_EQ(set.info->GetPortCountByIndex(0, true), 8) << "type " << type;
        EXPECT_EQ(set.info->IsPortConnectRcvsByIndex(0, 1),
                  early.count(type) == 1 || everyPort.count(type) == 1)
            << "type " << type;
        EXPECT_EQ(set.info->IsPortConnectRcvsByID(0, 1), early.count(type) == 1) << "type " << type;
    }
    // Version 1.50 of an early model reads its port flags.
    SZSet late;
    late.Add(0, Block(1, Identity(21, 1, 50)) + Block(3, Status(0, 8)));
    EXPECT_FALSE(late.info->IsPortConnectRcvsByIndex(0, 1));
}

TEST(ZFamilyInfo, PortLoadByDepthThreeDAndFrameRate) {
    // Each row changes one thing of a sender of type 40 with one valid
    // 60 Hz input, 8-bit output, no 3D; 1920 x 1080 on one port. The line
    // lengths are worked from 1491 div b pixels per packet.
    const struct {
        const char* what;
        std::function<void(SNewSenderCardInfo&)> change;
        double expected;
    } rows[] = {
        // 8002 bytes a line: 990e6 / 60 * 0.125 / 8002 = 257.7 lines.
        {"10-bit", [](SNewSenderCardInfo& r) { r.outputColorDepth = 1; },
         1080 / (990e6 / 60 * 0.125 / 8002)},
        // 9973 bytes a line.
        {"12-bit", [](SNewSenderCardInfo& r) { r.outputColorDepth = 2; },
         1080 / (990e6 / 60 * 0.125 / 9973)},
        {"3D doubles the lines", [](SNewSenderCardInfo& r) { r.mode3D = 1; },
         2160 / (655360.0 / 1920)},
        {"5G ports of type 53: factor 5 / (8 div 4)",
         [](SNewSenderCardInfo& r) {
             r.senderType = 53;
             r.supports5GNetPort = true;
             r.outputPortCount = 8;
         },
         1080 / (2.5 * 655360.0 / 1920)},
        {"type 46 in test mode runs at its own 50 Hz",
         [](SNewSenderCardInfo& r) {
             r.senderType = 46;
             r.testMode = 1;
             r.selfFrameRate = 2;
         },
         1080 / (655360.0 / 1920 * 60 / 50)},
        {"no valid input: the own rate, 60 Hz",
         [](SNewSenderCardInfo& r) { r.inputs[0].inputValid = 0; }, 1080 / (655360.0 / 1920)},
    };
    for (const auto& row : rows) {
        SZSet set;
        SNewSenderCardInfo* r = set.Add(0, Block(1, Identity(40, 1, 0)));
        r->inputs[0].inputValid = 1;
        r->inputs[0].frameRate = 60.0f;
        row.change(*r);
        EXPECT_NEAR(set.info->GetPortUsePercent(0, 1920, 1080), row.expected, 1e-9) << row.what;
    }

    SZSet set;
    SNewSenderCardInfo* r = set.Add(0, Block(1, Identity(40, 1, 0)));
    r->inputs[3].inputValid = 1;
    r->inputs[3].frameRate = 300.0f;
    EXPECT_EQ(set.info->GetMaxInputRate(0), 240) << "capped at 240";
    const int rates[][2] = {{0, 60}, {1, 30}, {2, 50}, {3, 60}, {4, 60}};
    for (const auto& c : rates) {
        r->selfFrameRate = uint8_t(c[0]);
        EXPECT_EQ(set.info->GetSelfGeneratedFrame(0), c[1]) << c[0];
    }
}

TEST(ZFamilyInfo, FieldsOfPortInputJointAndArtNetBlocks) {
    // Status byte 116: bit 0 trace, bit 4 flag A, bit 5 flag B.
    std::string status = Status(0, 2);
    status[116 - 8] = char(0x20);
    // Colour byte 125 counts only as exactly 1.
    std::string colour(175, '\0');
    colour[125 - 8] = 2;
    // One port and one fibre port, a tail byte and no multiplier: 10 slots.
    const std::string ports = Hex("01 01  01 00 01  02 00 00  07");
    // Two inputs: DP expansion bits 3 (not 1), HDMI bits 1.
    std::string inputs = Hex("15");
    for (int i = 0; i < 21; ++i) {
        std::string e(21, '\0');
        e[0] = char(0x40 + i);
        e[1] = char(i == 0 ? 0x30 : 0x50);
        inputs += e;
    }
    // A cut with both flags; joint group 1 with one item.
    const std::string cuts = Hex("05 03") + std::string(14, '\0');
    std::string joints(292, '\0');
    joints[73] = 9;
    joints[73 + 8] = 1;
    joints[73 + 9 + 4] = 0x34;
    joints[73 + 9 + 5] = 0x12;
    // Art-Net: the four DMX flags masked, the word at block bytes 35 and 36.
    std::string artnet(29, '\0');
    artnet[10 - 8] = 0x0F;
    artnet[35 - 8] = 0x02;
    artnet[36 - 8] = 0x01;
    SNewSenderCardInfo r{};
    ASSERT_EQ(Decode(Block(1, Identity(40, 1, 0)) + Block(3, status) + Block(5, colour) +
                         Block(7, ports) + Block(8, inputs) + Block(9, cuts) + Block(12, joints) +
                         Block(15, artnet) + Block(33, Hex("05 06 07")),
                     r),
              RC_OK);
    EXPECT_EQ(r.statusFlagB, 1u);
    EXPECT_EQ(r.statusFlagA, 0u);
    EXPECT_EQ(r.virtualPixTrace, 0);
    EXPECT_FALSE(r.hdrDynamicCali);
    EXPECT_EQ(r.fibreSlotCount, 10) << "1 fibre port times the absent multiplier 10";
    EXPECT_EQ(r.portTailByte, 7);
    EXPECT_EQ(r.inputCount, 21);
    EXPECT_EQ(r.inputBoards[20], 0x54);
    EXPECT_EQ(r.inputs[0].dpEdidExpand, 0);
    EXPECT_EQ(r.inputs[1].dpEdidExpand, 1);
    EXPECT_EQ(r.inputs[1].hdmiEdidExpand, 1);
    EXPECT_EQ(r.inputCuts[0].cutEnabled, 1);
    EXPECT_EQ(r.inputCuts[0].cutFlag2, 2) << "kept as the masked value";
    EXPECT_EQ(r.jointGroups[1].jointIndex, 9);
    EXPECT_EQ(r.jointGroups[1].itemCount, 1);
    EXPECT_EQ(r.jointGroups[1].items[0].words[0], 0x1234);
    EXPECT_EQ(r.dmxFlags[0], 1);
    EXPECT_EQ(r.dmxFlags[3], 8);
    EXPECT_EQ(r.artnetWord, 0x0102);
    EXPECT_EQ(r.volume, 5u);
    EXPECT_EQ(r.volumeMode, 7u);

    // Type 61 takes no fibre ports.
    SNewSenderCardInfo t61{};
    ASSERT_EQ(Decode(Block(1, Identity(61, 1, 0)) + Block(7, ports), t61), RC_OK);
    EXPECT_EQ(t61.fibrePortCount, 0);
    EXPECT_EQ(t61.fibreSlotCount, 0);
}

TEST(ZFamilyInfo, DiscoveryReadsTypeAndStarNetwork) {
    CProcessorDetectBackDecoder decoder;
    const struct {
        std::string answer;
        uint32_t type;
        bool star;
    } cases[] = {
        {Block(1, Identity(53, 1, 0)) + Block(3, Status(1u << 9, 2)), 53, true},
        {Block(1, Identity(40, 1, 0)) + Block(3, Status(0, 2)), 40, false},
        {Hex("01 02 03"), 0, false},
    };
    for (const auto& c : cases) {
        uint32_t type = 99;
        bool star = !c.star;
        decoder.DecodeSenderZ(reinterpret_cast<const unsigned char*>(c.answer.data()),
                              unsigned(c.answer.size()), &type, &star);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(star, c.star);
    }
}

}  // namespace

namespace {

TEST(ZFamilyInfo, SenderSpecificBlocks) {
    SCreateSetInfo create;
    create.prcClass = enSenderZ;
    SetProcessorKey(nullptr);
    CProcessorZInfo info(create);
    // Lock block: bytes 8-15, word, end date 2027-03-04, flag, then the
    // protected region: the plain text below, encrypted by openssl with the
    // default key.
    const std::string plain = std::string("LOCKTEXT-ABCDEF") + Hex("04 03 02 01") +
                              Hex("11 12 13 14 15 16 17 18 19 1A 1B 1C 1D");
    const std::string cipher =
        Hex("17228302a351a56e55a2533f10fe0ab4"
            "7c6aa5f6ef17a2d75ba45b0955b2f0b9");
    auto lock = [](const std::string& region) {
        return Block(21, Hex("A0 A1 A2 A3 A4 A5 A6 A7  05 00 00 00  00 00 00 00  EB 07 03 04") +
                             Hex("00 00 00 00 01") + region);
    };
    const struct {
        bool encryption;
        std::string region;
    } cases[] = {{true, cipher}, {false, plain}, {false, cipher}};
    for (const auto& c : cases) {
        SNewSenderCardInfo r{};
        r.supportsEncryption = c.encryption;
        std::memset(r.lockTail, 0x77, sizeof r.lockTail);
        const std::string answer = lock(c.region);
        ASSERT_EQ(
            info.InitNewSenderSpecifyInfo(reinterpret_cast<const unsigned char*>(answer.data()),
                                          unsigned(answer.size()), &r),
            RC_OK);
        EXPECT_EQ(r.lockBytes[7], 0xA7);
        EXPECT_EQ(r.lockWord, 5u);
        EXPECT_EQ(r.endYear, 2027);
        EXPECT_EQ(r.endMonth, 3);
        EXPECT_EQ(r.endDay, 4);
        EXPECT_TRUE(r.lockFlag);
        const std::string text(r.lockText, 15);
        // Decrypted first when the sender supports encryption.
        EXPECT_EQ(ToHex(text), ToHex((c.encryption ? plain : c.region).substr(0, 15)));
        if (c.encryption) {
            EXPECT_EQ(r.lockValue, 0x01020304u);
            EXPECT_EQ(r.lockTail[12], 0x1D);
        } else {
            EXPECT_EQ(r.lockTail[0], 0x77) << "without encryption the tail stays";
        }
    }

    // Port groups: a count of 255 clears them.
    SNewSenderCardInfo r{};
    r.portGroupCount = 3;
    r.portGroups[2].groupData[0] = 9;
    std::string none(1, '\xFF');
    const std::string clear = Block(20, none);
    ASSERT_EQ(info.InitNewSenderSpecifyInfo(reinterpret_cast<const unsigned char*>(clear.data()),
                                            unsigned(clear.size()), &r),
              RC_OK);
    EXPECT_EQ(r.portGroupCount, 0);
    EXPECT_EQ(r.portGroups[2].groupData[0], 0);
    // Split lines (type 35): bit 0 of byte 8, the two counts in bytes 9 and
    // 10, the two position tables from bytes 15 and 79.
    std::string split(135, '\0');
    split[0] = '\x03';
    split[1] = '\x05';
    split[2] = '\x07';
    split[3] = '\x09';
    split[7] = '\x21';
    split[70] = '\x31';
    split[71] = '\x41';
    split[134] = '\x51';
    const std::string lines = Block(35, split);
    ASSERT_EQ(info.InitNewSenderSpecifyInfo(reinterpret_cast<const unsigned char*>(lines.data()),
                                            unsigned(lines.size()), &r),
              RC_OK);
    EXPECT_TRUE(r.splitLineEnabled);
    EXPECT_EQ(r.splitLineWord0, 5);
    EXPECT_EQ(r.splitLineWord1, 7);
    EXPECT_EQ(r.splitLineData0[0], 0x21);
    EXPECT_EQ(r.splitLineData0[63], 0x31);
    EXPECT_EQ(r.splitLineData1[0], 0x41);
    EXPECT_EQ(r.splitLineData1[63], 0x51);
    const std::string onlyGeneral = Block(1, Identity(40, 1, 0));
    EXPECT_EQ(
        info.InitNewSenderSpecifyInfo(reinterpret_cast<const unsigned char*>(onlyGeneral.data()),
                                      unsigned(onlyGeneral.size()), &r),
        RC_BAD_BLOCK_STREAM);
    SNewSenderCardInfo copy{};
    copy.lockValue = 5;
    EXPECT_EQ(CProcessorZInfo::CopyNewSenderSpecifyInfo(&copy, nullptr), RC_GENERAL_FAILURE);
    EXPECT_EQ(copy.lockValue, 5u);
}

}  // namespace

namespace {

TEST(ZFamilyInfo, SpecificGroupsAtTheirOffsetsAndWhatACopyTakes) {
    SCreateSetInfo create;
    create.prcClass = enSenderZ;
    CProcessorZInfo info(create);
    auto decode = [&](const std::string& answer, SNewSenderCardInfo& r) {
        return info.InitNewSenderSpecifyInfo(reinterpret_cast<const unsigned char*>(answer.data()),
                                             unsigned(answer.size()), &r);
    };
    // Two port groups: each entry's data (32 bytes) comes before its mask.
    std::string groups = Hex("02");
    for (int g = 0; g < 2; ++g) {
        for (int i = 0; i < 32; ++i) groups += char(0x10 + i);
        for (int i = 0; i < 8; ++i) groups += char(0xA0 + 8 * g + i);
    }
    // Test patterns from block byte 12; input picture flag 7 at byte 65;
    // peak brightness flags at byte 8, its coefficient at byte 12.
    std::string patterns(12, '\0');
    patterns[4] = 0x34;
    patterns[5] = 0x12;
    std::string picture(61, '\0');
    picture[65 - 8] = 1;
    const std::string peak = Hex("03 00 00 09 42 00 00 00");
    SNewSenderCardInfo r{};
    ASSERT_EQ(
        decode(Block(20, groups) + Block(37, patterns) + Block(38, picture) + Block(57, peak), r),
        RC_OK);
    EXPECT_EQ(r.portGroupCount, 2);
    EXPECT_EQ(r.portGroups[0].groupData[31], 0x2F);
    EXPECT_EQ(r.portGroups[0].groupPortMask[0], 0xA0);
    EXPECT_EQ(r.portGroups[1].groupPortMask[7], 0xAF);
    EXPECT_EQ(r.testPatterns[0][0], 0x1234);
    EXPECT_TRUE(r.inputPictureFlag7);
    EXPECT_FALSE(r.inputPictureFlags[5]);
    EXPECT_TRUE(r.peakBrightnessEnabled);
    EXPECT_TRUE(r.dynamicBrightnessEnabled);
    EXPECT_EQ(r.peakBrightnessCoef, 0x42);

    SNewSenderCardInfo kept{};
    EXPECT_EQ(decode(Block(41, "") + Block(99, Hex("01")), kept), RC_BAD_BLOCK_STREAM)
        << "an empty balance block is no known block";

    // A copy takes the first input-picture flag, the whole signal backup
    // and the lock tail; the other flags stay the destination's.
    SNewSenderCardInfo from{};
    from.inputPictureFlags[0] = true;
    from.inputPictureFlags[1] = true;
    from.signalBackupData[31] = 0x5A;
    from.lockTail[12] = 0x6B;
    SNewSenderCardInfo to{};
    ASSERT_EQ(CProcessorZInfo::CopyNewSenderSpecifyInfo(&to, &from), RC_OK);
    EXPECT_TRUE(to.inputPictureFlags[0]);
    EXPECT_FALSE(to.inputPictureFlags[1]);
    EXPECT_EQ(to.signalBackupData[31], 0x5A);
    EXPECT_EQ(to.lockTail[12], 0x6B);
}

TEST(ZFamilyInfo, InputPictureBlockFieldByField) {
    SCreateSetInfo create;
    create.prcClass = enSenderZ;
    CProcessorZInfo info(create);
    // Every block byte n from 8 to 68 holds n, but byte 60 (the third flag)
    // is 0: enabled from 8, data 9 to 56, the byte 57, flags 58 to 63, the
    // value 64, flag 7 from 65 and the three bytes 66 to 68.
    std::string body;
    for (int n = 8; n <= 68; ++n) body += char(n == 60 ? 0 : n);
    const std::string answer = Block(38, body);
    SNewSenderCardInfo r{};
    ASSERT_EQ(info.InitNewSenderSpecifyInfo(reinterpret_cast<const unsigned char*>(answer.data()),
                                            unsigned(answer.size()), &r),
              RC_OK);
    EXPECT_TRUE(r.inputPictureEnabled);
    EXPECT_EQ(r.inputPictureData[0], 9);
    EXPECT_EQ(r.inputPictureData[47], 56);
    EXPECT_EQ(r.inputPictureByte, 57);
    const bool flags[6] = {true, true, false, true, true, true};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r.inputPictureFlags[k], flags[k]) << k;
    EXPECT_EQ(r.inputPictureValue, 64);
    EXPECT_TRUE(r.inputPictureFlag7);
    EXPECT_EQ(r.inputPictureBytes[0], 66);
    EXPECT_EQ(r.inputPictureBytes[2], 68);

    // A copy carries the enabled flag, the data and the byte; the value,
    // flag 7 and the three bytes stay the destination's.
    SNewSenderCardInfo to{};
    ASSERT_EQ(CProcessorZInfo::CopyNewSenderSpecifyInfo(&to, &r), RC_OK);
    EXPECT_TRUE(to.inputPictureEnabled);
    EXPECT_EQ(to.inputPictureData[47], 56);
    EXPECT_EQ(to.inputPictureByte, 57);
    EXPECT_EQ(to.inputPictureValue, 0);
    EXPECT_FALSE(to.inputPictureFlag7);
    EXPECT_EQ(to.inputPictureBytes[0], 0);
}

TEST(ZFamilyInfo, NetworkSubBoardsAndSizedBlocks) {
    // Network block: DHCP off, 192.168.1.20/255.255.255.0 via .1, DMX 513.
    const std::string network =
        Block(14, Hex("01 C0 A8 01 14 FF FF FF 00 C0 A8 01 01 01 02") + std::string(17, '\0'));
    // One sub-board: type 0x0102, signal 3, word 0x0405, inputs 1 to 8.
    const std::string boards =
        Block(25, Hex("01 00 00 00 00 00  02 01 03 05 04 00 01 02 03 04 05 06 07 08"));
    const std::string balance = Block(41, Hex("0A 0B 0C 0D 0E 0F  1A 1B 1C 1D 1E 1F"));
    const struct {
        uint8_t type;
        uint16_t subBoards;
    } cases[] = {{40, 1}, {21, 0}, {54, 0}};
    for (const auto& c : cases) {
        SNewSenderCardInfo r{};
        ASSERT_EQ(Decode(Block(1, Identity(c.type, 1, 0)) + boards + network + balance +
                             Block(41, "") + Block(9, std::string(15, '\x11')),
                         r),
                  RC_OK);
        EXPECT_EQ(r.subBoardCount, c.subBoards) << int(c.type);
        if (c.subBoards) {
            EXPECT_EQ(r.subBoards[0].boardType, 0x0102);
            EXPECT_EQ(r.subBoards[0].boardSignal, 3);
            EXPECT_EQ(r.subBoards[0].boardWord, 0x0405);
            EXPECT_EQ(r.subBoards[0].boardInputs[7], 8);
        }
        EXPECT_EQ(r.ipMode, 1);
        EXPECT_EQ(ToHex(std::string(reinterpret_cast<char*>(r.ipAddress), 4)), "C0 A8 01 14");
        EXPECT_EQ(r.gateway[3], 1);
        EXPECT_EQ(r.dmxStart, 513);
        EXPECT_EQ(r.inputBalance[0][3], 0x0D) << "an empty balance block is skipped";
        EXPECT_EQ(r.inputBalance[1][0], 0x1A);
        EXPECT_EQ(r.inputCuts[0].cutBoard, 0) << "15 cut bytes are no whole entry";
    }
    // Blocks whose data is no whole number of entries are skipped; a
    // record field that such a block would fill keeps its value.
    const struct {
        const char* what;
        std::string block;
        std::function<int(const SNewSenderCardInfo&)> field;
    } skipped[] = {
        {"port areas of 12 bytes", Block(6, std::string(12, '\x11')),
         [](const SNewSenderCardInfo& r) { return int(r.portAreas[0].x); }},
        {"input cuts of 24 bytes", Block(9, std::string(24, '\x11')),
         [](const SNewSenderCardInfo& r) { return int(r.inputCuts[0].cutBoard); }},
        {"EDID summaries of 12 bytes", Block(11, std::string(12, '\x11')),
         [](const SNewSenderCardInfo& r) { return int(r.inputEdids[0].edidIndex); }},
        {"an input block without its count", Block(8, ""),
         [](const SNewSenderCardInfo& r) { return int(r.inputCount); }},
    };
    for (const auto& c : skipped) {
        SNewSenderCardInfo r{};
        r.portAreas[0].x = 7;
        r.inputCuts[0].cutBoard = 7;
        r.inputEdids[0].edidIndex = 7;
        r.inputCount = 7;
        ASSERT_EQ(Decode(c.block + Block(1, Identity(40, 1, 0)), r), RC_OK) << c.what;
        EXPECT_EQ(c.field(r), 7) << c.what;
    }
    // The sub-board rule reads the identity block that came before it.
    SNewSenderCardInfo late{};
    ASSERT_EQ(Decode(boards + Block(1, Identity(21, 1, 0)), late), RC_OK);
    EXPECT_EQ(late.subBoardCount, 1);
}

}  // namespace

namespace {

TEST(ZFamilyInfo, PresetsEdidDetailAndWhatACopyCarries) {
    SCreateSetInfo create;
    create.prcClass = enSenderZ;
    CProcessorZInfo info(create);
    std::string presets(772, '\0');
    presets.replace(0, 5, "Show1");
    presets[47] = 1;  // preset 0 is a colour
    presets.replace(48, 5, "Show2");
    presets.replace(768, 4, Hex("03 00 00 80"));        // valid mask
    std::string edid = Hex("02 01 80 07 38 04 3C 1B");  // 1920 x 1080 60, mode 3, custom, flag
    edid += std::string(256, '\x5A');
    std::string words = Hex("07 01 00 02 00 03 00 04 00 05 00 06 00") + std::string(8, '\0');
    std::string backup = Hex("04");
    const std::string answer =
        Block(19, presets) + Block(24, edid) + Block(49, words) + Block(43, backup);
    SNewSenderCardInfo r{};
    r.signalBackupLength = 9;
    ASSERT_EQ(info.InitNewSenderSpecifyInfo(reinterpret_cast<const unsigned char*>(answer.data()),
                                            unsigned(answer.size()), &r),
              RC_OK);
    EXPECT_STREQ(std::string(r.presets[0].presetName, 5).c_str(), "Show1");
    EXPECT_TRUE(r.presets[0].presetIsColor);
    EXPECT_FALSE(r.presets[1].presetIsColor);
    EXPECT_EQ(r.presetValidMask, 0x80000003u);
    EXPECT_EQ(r.edidDetail.edidIndex, 2);
    EXPECT_EQ(r.edidDetail.edidWidth, 1920);
    EXPECT_EQ(r.edidDetail.edidHeight, 1080);
    EXPECT_EQ(r.edidDetail.edidRate, 60);
    EXPECT_EQ(r.edidDetail.edidMode, 3);
    EXPECT_EQ(r.edidDetail.edidCustom, 1);
    EXPECT_EQ(r.edidDetail.edidFlag, 16);
    EXPECT_EQ(r.edidDetail.edidData[255], 0x5A);
    EXPECT_EQ(r.frameWordByte, 7);
    EXPECT_EQ(r.frameWords[5], 6);
    EXPECT_EQ(r.signalBackupMode, 4);
    EXPECT_EQ(r.signalBackupLength, 0);

    SNewSenderCardInfo fresh{};
    ASSERT_EQ(CProcessorZInfo::CopyNewSenderSpecifyInfo(&fresh, &r), RC_OK);
    EXPECT_EQ(fresh.presetValidMask, 0x80000003u);
    EXPECT_EQ(fresh.edidDetail.edidWidth, 1920);
    EXPECT_EQ(fresh.signalBackupMode, 4);
    EXPECT_EQ(fresh.frameWordByte, 0) << "frame-rate words come from the new detection";
}

}  // namespace

namespace {

// Block data of n bytes with the given bytes at a block offset (header
// included, so the first data byte is at 8).
std::string BlockData(size_t n, std::initializer_list<std::pair<size_t, std::string>> at) {
    std::string d(n, '\0');
    for (const auto& p : at) d.replace(p.first - 8, p.second.size(), p.second);
    return d;
}

TEST(ZFamilyInfo, ColourGradingFrameRateAndTables) {
    SCreateSetInfo create;
    create.prcClass = enSenderZ;
    CProcessorZInfo info(create);
    // Cube: heads 2 and 3; channel 1 at byte 108: index 5, flag 1, word
    // 0x1234, first head value 16, first point 1023, last point 0x0201.
    const std::string cube = BlockData(376, {{8, Hex("02 03")},
                                             {108, Hex("05 00 00 00 01 34 12")},
                                             {116, Hex("10 00")},
                                             {128, Hex("FF 03")},
                                             {198, Hex("01 02")}});
    // Curves: heads 1, 2, 3; group 15 at byte 1456: index 15, flags 1 and
    // 2, first value 256, last value 65535.
    const std::string curves = BlockData(1544, {{8, Hex("01 02 03")},
                                                {1456, Hex("0F 00 00 00 01 02")},
                                                {1464, Hex("00 01")},
                                                {1550, Hex("FF FF")}});
    // 3D LUT: heads 0x04030201 and 5; table 3 at byte 821: head 7, flag,
    // word 0x1122, data from byte 828 to 1083.
    const std::string lut = BlockData(1076, {{8, Hex("01 02 03 04 05 00")},
                                             {821, Hex("07 02 22 11")},
                                             {828, Hex("AA")},
                                             {1083, Hex("BB")}});
    // Frame rate: bytes 13 to 17, fixed frame 60; entry 9 at byte 212.
    const std::string frames =
        BlockData(224, {{13, Hex("01 02 03 04 05 3C 00 00 00")},
                        {212, Hex("04 06 00 00 80 07 38 04 01 00 00 00 FF 00 00 FF 78 56 34 12")}});
    // Table A: two bytes, a text, six bytes, the first entry only (the
    // block stops there; bytes 2 and 8 to 11 of an entry are not taken).
    const std::string tableA = BlockData(276, {{8, Hex("11 22") + "TABLE"},
                                               {266, Hex("01 02 03 04 05 06")},
                                               {272, Hex("A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB")}});
    // Table B: count 2; entry 1 at byte 25, only its first eight bytes taken.
    const std::string tableB = BlockData(
        33, {{8, Hex("02")}, {25, Hex("10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F")}});
    const std::string answer = Block(39, cube) + Block(46, curves) + Block(47, lut) +
                               Block(48, frames) + Block(44, tableA) + Block(45, tableB);
    SNewSenderCardInfo r{};
    r.tableA.entries[5][0] = 0x99;  // cleared: the block stands for the whole table
    ASSERT_EQ(info.InitNewSenderSpecifyInfo(reinterpret_cast<const unsigned char*>(answer.data()),
                                            unsigned(answer.size()), &r),
              RC_OK);
    const auto& ch = r.colorCubeInfo.channels[1];
    EXPECT_EQ(r.colorCubeInfo.cubeHead0, 2u);
    EXPECT_EQ(r.colorCubeInfo.cubeHead1, 3u);
    EXPECT_EQ(ch.channelIndex, 5u);
    EXPECT_EQ(ch.channelFlag, 1u);
    EXPECT_EQ(ch.channelWord, 0x1234u);
    EXPECT_EQ(ch.channelHead[0], 16);
    EXPECT_EQ(ch.channelPoints[0][0], 1023);
    EXPECT_EQ(ch.channelPoints[11][2], 0x0201);
    EXPECT_EQ(r.colorCubeInfo.channels[2].channelIndex, 0u);
    const auto& g = r.colorCurveInfo.groups[15];
    EXPECT_EQ(r.colorCurveInfo.curveHead2, 3u);
    EXPECT_EQ(g.pointIndex, 15u);
    EXPECT_EQ(g.pointFlag0, 1u);
    EXPECT_EQ(g.pointFlag1, 2u);
    EXPECT_EQ(g.pointValues[0], 256u);
    EXPECT_EQ(g.pointValues[43], 65535u);
    EXPECT_EQ(r.lut3DInfo.lutHead0, 0x04030201u);
    EXPECT_EQ(r.lut3DInfo.lutHead1, 5u);
    EXPECT_EQ(r.lut3DInfo.tables[3].tableHead, 7u);
    EXPECT_TRUE(r.lut3DInfo.tables[3].tableFlag);
    EXPECT_FALSE(r.lut3DInfo.tables[2].tableFlag);
    EXPECT_EQ(r.lut3DInfo.tables[3].tableWord, 0x1122u);
    EXPECT_EQ(r.lut3DInfo.tables[3].tableData[0], 0xAA);
    EXPECT_EQ(r.lut3DInfo.tables[3].tableData[255], 0xBB);
    EXPECT_EQ(r.frequencyFlag, 1);
    EXPECT_EQ(r.frequencySetting, 2);
    EXPECT_EQ(r.frequencyCount, 3);
    EXPECT_EQ(r.frameFlag, 4);
    EXPECT_EQ(r.frameCount, 5);
    EXPECT_EQ(r.fixFrame[0], 60);
    const SZFrameSetting& f = r.frameSettings[9];
    EXPECT_EQ(f.frameSource, 4);
    EXPECT_EQ(f.frameMode, 6);
    EXPECT_EQ(f.frameWord0, 1920);
    EXPECT_EQ(f.frameWord1, 1080);
    EXPECT_EQ(f.frameWord2, 1);
    EXPECT_EQ(ToHex(std::string(reinterpret_cast<const char*>(f.frameColor), 4)), "FF 00 00 FF");
    EXPECT_EQ(f.frameValue, 0x12345678u);
    EXPECT_EQ(r.tableA.tableAByte0, 0x11);
    EXPECT_EQ(r.tableA.tableAByte1, 0x22);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.tableA.tableAText)), "TABLE");
    EXPECT_EQ(r.tableA.tableABytes[5], 6);
    EXPECT_EQ(ToHex(std::string(reinterpret_cast<const char*>(r.tableA.entries[0]), 12)),
              "A0 A1 00 A3 A4 A5 A6 A7 00 00 00 00");
    EXPECT_EQ(r.tableA.entries[5][0], 0);
    EXPECT_EQ(r.tableB.tableBCount, 2);
    EXPECT_EQ(ToHex(std::string(reinterpret_cast<const char*>(r.tableB.entries[1]), 16)),
              "10 11 12 13 14 15 16 17 00 00 00 00 00 00 00 00");

    // A later, shorter cube block replaces the earlier one whole.
    const std::string again = Block(39, cube) + Block(39, Hex("09"));
    ASSERT_EQ(info.InitNewSenderSpecifyInfo(reinterpret_cast<const unsigned char*>(again.data()),
                                            unsigned(again.size()), &r),
              RC_OK);
    EXPECT_EQ(r.colorCubeInfo.cubeHead0, 9u);
    EXPECT_EQ(r.colorCubeInfo.channels[1].channelIndex, 0u);

    // A new general detection keeps the cube and the curves, not the rest.
    r.colorCubeInfo.cubeHead1 = 4;
    SNewSenderCardInfo fresh{};
    ASSERT_EQ(CProcessorZInfo::CopyNewSenderSpecifyInfo(&fresh, &r), RC_OK);
    EXPECT_EQ(fresh.colorCubeInfo.cubeHead1, 4u);
    EXPECT_EQ(fresh.colorCurveInfo.groups[15].pointValues[43], 65535u);
    EXPECT_EQ(fresh.lut3DInfo.lutHead0, 0u);
    EXPECT_EQ(fresh.frameSettings[9].frameValue, 0u);
    EXPECT_EQ(fresh.tableB.tableBCount, 0);
}

}  // namespace

// Low latency (bit 4 of word 0) is in effect when the device, with it
// switched on, names no reason (bits 1 to 3 of byte 111).
TEST(ZFamilyInfo, LowLatencyInEffect) {
    const struct {
        uint32_t word0;
        uint8_t byte111;
        bool effective;
        uint8_t reason, virtualPix;
    } rows[] = {
        {0x10, 0x00, true, 0, 0},   // on, no reason
        {0x10, 0x0A, false, 5, 0},  // on, moved
        {0x10, 0x09, false, 4, 1},  // on, several layers; bit 0 apart
        {0x00, 0x00, false, 0, 0},  // off
        {0x00, 0x01, false, 0, 1},
    };
    for (const auto& row : rows) {
        std::string status = Status(row.word0, 8);
        status[111 - 8] = char(row.byte111);
        SNewSenderCardInfo r{};
        ASSERT_EQ(Decode(Block(1, Identity(35, 1, 0)) + Block(3, status), r), RC_OK);
        EXPECT_EQ(r.zeroDelay, (row.word0 & 0x10) != 0);
        EXPECT_EQ(r.bLowLatencyEffective, row.effective) << int(row.byte111);
        EXPECT_EQ(r.lowLatencyReason, row.reason) << int(row.byte111);
        EXPECT_EQ(r.virtualPixLatency, row.virtualPix) << int(row.byte111);
    }
}

namespace {

// The board views the callers read: boards that carry inputs are of the
// current protocol, bare types are the old protocol's descriptors; the input
// list gives the inputs in use and bit 20 of status word 0 the HDMI/DP switch.
TEST(ZFamilyInfo, BoardViewsOfBothProtocols) {
    // Two entries: type 0x0030 with one input 0x31, type 0x0001 with 1 to 4.
    const std::string typed = Block(25, Hex("02 00 00 00 00 00"
                                            "30 00 01 00 00 00 31 00 00 00 00 00 00 00"
                                            "01 00 04 00 00 00 01 02 03 04 00 00 00 00"));
    // Two descriptors only: 0x0001 and 0x0020.
    const std::string bare = Block(25, Hex("02 00 00 00 00 00"
                                           "01 00 00 00 00 00 00 00 00 00 00 00 00 00"
                                           "20 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    // Three inputs listed: 0x20, 0x21 and the DP side 0x30.
    std::string inputs = Hex("03");
    for (uint8_t c : {0x20, 0x21, 0x30}) {
        std::string e(21, '\0');
        e[0] = char(c);
        inputs += e;
    }
    SNewSenderCardInfo r{};
    ASSERT_EQ(Decode(Block(1, Identity(35, 1, 0)) + Block(3, Status(1u << 20, 4)) + typed +
                         Block(8, inputs),
                     r),
              RC_OK);
    EXPECT_EQ(r.bHdmiDpBoard, 1);
    EXPECT_EQ(r.newBoardCount, 2);
    EXPECT_EQ(r.newInputBoards[0].boardSlot, 0);
    EXPECT_EQ(r.newInputBoards[0].boardType, 0x30);
    EXPECT_EQ(r.newInputBoards[0].inputCount, 1);
    EXPECT_EQ(r.newInputBoards[0].inputNumbers[0], 0x31);
    EXPECT_EQ(r.newInputBoards[1].boardSlot, 1);
    EXPECT_EQ(r.newInputBoards[1].inputNumbers[3], 4);
    EXPECT_EQ(r.newInputBoards[1].inputNumbers[8], 0) << "the ninth number is none";
    EXPECT_EQ(r.activeInputCount, 3);
    EXPECT_EQ(r.activeInputs[2], 0x30);
    EXPECT_EQ(r.activeInputs[3], 0);

    SNewSenderCardInfo old{};
    ASSERT_EQ(Decode(Block(1, Identity(29, 1, 0)) + Block(3, Status(0, 4)) + bare, old), RC_OK);
    EXPECT_EQ(old.bHdmiDpBoard, 0);
    EXPECT_EQ(old.newBoardCount, 0) << "descriptors only: the old protocol";
    EXPECT_EQ(old.subBoardCount, 2);
    EXPECT_EQ(old.subBoards[1].boardType, 0x20);
    EXPECT_EQ(old.activeInputCount, 0);
}

}  // namespace
