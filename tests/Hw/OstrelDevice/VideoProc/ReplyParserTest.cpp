// The reply parser against reply blocks laid out by hand: the block checks,
// the record walks of each shape and the bound of every walk by the block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DeviceRecord.h"
#include "DeviceSimulator.h"
#include "ProcessorVAnalyzer.h"
#include "ProcessorVInfo.h"
#include "ResultCode.h"
#include "VideoProcSimulator.h"

using fenxtest::CVideoProcSimulator;
using fenxtest::Hex;

namespace {

std::string Le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[size_t(i)] = char(v >> (8 * i));
    return s;
}

// Head bytes 8-31: the record size and a count in byte 12 (u16 with wide).
std::string ListHead(uint32_t recordSize, uint16_t count, bool wide = true) {
    std::string h = Le32(recordSize);
    h.push_back(char(count & 0xFF));
    if (wide) h.push_back(char(count >> 8));
    return h;
}

struct SParser : ::testing::Test {
    SParser() {
        create.prcClass = enProcessorV;
        service.reset(new CProcessorVInfo(create));
        service->AddProcessorInfo(1);
        model = service->GetProcessorInfo(1);
    }
    uint32_t Feed(uint8_t kind, const std::string& block) {
        return service->GetProcessorVAnalyzer()->Analyze(
            kind, 1, reinterpret_cast<const unsigned char*>(block.data()), int(block.size()));
    }
    // Boards: an input board in slot 3 (type 16), output boards in slots 7
    // (type 128) and 8 (type 130).
    void Boards() {
        const std::string records =
            Hex("04 01 03 00 10 00 00 00 00 00 00 00"
                "05 01 07 00 80 00 00 00 00 00 00 00"
                "05 01 08 00 82 00 00 00 00 00 00 00");
        ASSERT_EQ(Feed(98, CVideoProcSimulator::Block(98, records, ListHead(12, 3, false))), RC_OK);
        ASSERT_TRUE(model->IsExistBoardInfoObject(3));
        ASSERT_TRUE(model->IsExistBoardInfoObject(8));
    }
    SCreateSetInfo create;
    std::unique_ptr<CProcessorVInfo> service;
    CHwProcessorInfo* model = nullptr;
};

}  // namespace

TEST_F(SParser, BlockChecks) {
    std::string net = CVideoProcSimulator::WholeBlock(0x62, 77);
    EXPECT_EQ(Feed(97, net), RC_REPLY_CHECK2);
    net[4] = 0x61;
    std::string shortLen = net;
    shortLen[6] = 7;
    shortLen[7] = 0;
    EXPECT_EQ(Feed(97, shortLen), RC_REPLY_CHECK3);
    std::string longLen = net;
    longLen[6] = 78;
    EXPECT_EQ(Feed(97, longLen), RC_REPLY_CHECK3);
    EXPECT_EQ(Feed(97, net.substr(0, 7)), RC_REPLY_CHECK3);
    EXPECT_EQ(CProcessorVAnalyzer::CheckReadDataHeader(97, nullptr, 10), RC_BAD_ARGUMENT);
    EXPECT_EQ(service->GetProcessorVAnalyzer()->Analyze(
                  97, 2, reinterpret_cast<const unsigned char*>(net.data()), int(net.size())),
              RC_BAD_ARGUMENT);                   // no such processor
    EXPECT_EQ(Feed(0x55, net), RC_BAD_ARGUMENT);  // no member reads that kind
}

TEST_F(SParser, ProcessorLevelRecords) {
    // A short reply: the rest of the record stays zero.
    std::string net = CVideoProcSimulator::WholeBlock(0x61, 37);
    net.replace(32, 5, Hex("01 C0 A8 00 64"));
    ASSERT_EQ(Feed(97, net), RC_OK);
    EXPECT_EQ(model->GetProcessorNetInfo()->first.ipAddr, 0xC0A80064u);
    EXPECT_EQ(model->GetProcessorNetInfo()->first.subnetMask, 0u);
    // A longer one is cut to the record.
    std::string basic = CVideoProcSimulator::WholeBlock(0x60, 300);
    basic[16] = 3;
    basic[19] = 0x10;
    basic[30] = 16;
    ASSERT_EQ(Feed(96, basic), RC_OK);
    EXPECT_EQ(model->GetProcessorBasicInfo()->processorType, 0x20003u);
    EXPECT_TRUE(model->IsLastProcessor());
    EXPECT_EQ(model->GetProcessorBasicInfo()->netPortCount, 16u);

    std::string preview = CVideoProcSimulator::WholeBlock(0x6B, 31);
    EXPECT_EQ(Feed(107, preview), RC_GENERAL_FAILURE);
    preview = CVideoProcSimulator::WholeBlock(0x6B, 30);
    preview[24] = 0x20;
    ASSERT_EQ(Feed(107, preview), RC_OK);
    EXPECT_EQ(model->m_regularInfo.GetPreviewInfo().values[0], 0x20u);

    // A lock block failing its sum is reported.
    basic[24] = 0x08;  // the processor encrypts its lock block
    ASSERT_EQ(Feed(96, basic), RC_OK);
    EXPECT_EQ(Feed(104, CVideoProcSimulator::WholeBlock(0x68, 56)), RC_CHECKSUM);
    EXPECT_TRUE(model->m_regularInfo.IsLockInfoStale());

    std::string groups = CVideoProcSimulator::Block(
        0x69, std::string(72, '\x01') + std::string(72, '\x02'), ListHead(72, 2) + Hex("01"));
    ASSERT_EQ(Feed(105, groups), RC_OK);
    EXPECT_TRUE(model->m_regularInfo.GetPortGroupEnable());
    EXPECT_EQ(model->GetPortGroupInfo()[1].value, 0x0202);
    EXPECT_EQ(Feed(105, CVideoProcSimulator::Block(0x69, std::string(72, 0), ListHead(72, 17))),
              RC_GENERAL_FAILURE);
    EXPECT_EQ(Feed(105, CVideoProcSimulator::Block(0x69, std::string(72, 0), ListHead(72, 2))),
              0xE0810123u);
}

TEST_F(SParser, BoardRecordsFollowTheRecordSize) {
    Boards();
    SFeedstageCountPackage sources;
    sources.head[0] = 16;
    sources.head[1] = 3;
    sources.entries = {16, 0, 16, 1, 16, 2};
    ASSERT_EQ(model->CreateFeedstageInfoObject(sources), RC_OK);
    // Three name records of 80 bytes: read at 32, 112 and 192.
    std::string body;
    for (int i = 0; i < 3; ++i) {
        std::string rec(80, '\0');
        rec.replace(0, 6, Hex("03 00 10 00 10") + std::string(1, char(i)));
        rec.replace(8, 6, "name-" + std::to_string(i));
        rec.replace(72, 8, "ignored!");
        body += rec;
    }
    ASSERT_EQ(Feed(1, CVideoProcSimulator::Block(1, body, ListHead(80, 3))), RC_OK);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::string(model->GetInputVideoName(3, i)->name), "name-" + std::to_string(i));
    EXPECT_EQ(Feed(1, CVideoProcSimulator::Block(1, body, ListHead(71, 3))), 0xE0810123u);
    // A fourth record claimed but not in the block.
    EXPECT_EQ(Feed(1, CVideoProcSimulator::Block(1, body, ListHead(80, 4))), 0xE0810123u);
    // A record for a slot without a board.
    std::string other = body.substr(0, 80);
    other[0] = 9;
    EXPECT_EQ(Feed(1, CVideoProcSimulator::Block(1, other, ListHead(80, 1))), RC_BAD_ARGUMENT);
    EXPECT_EQ(Feed(1, CVideoProcSimulator::Block(1, "", ListHead(80, 0))), RC_OK);
}

TEST_F(SParser, PortRecordsGoToTheFirstRecordsBoard) {
    Boards();
    std::string body;
    for (int i = 0; i < 3; ++i) {
        std::string rec(12, '\0');
        rec[0] = char(i == 0 ? 7 : 8);  // later records name slot 8
        rec[4] = char(i);
        body += rec;
    }
    ASSERT_EQ(Feed(160, CVideoProcSimulator::Block(0xA0, body, ListHead(12, 3))), RC_OK);
    EXPECT_EQ(model->GetBoardInfo(7)->GetOutputNetPortInfo()->GetFiberPortCount(), 3);
    EXPECT_EQ(model->GetBoardInfo(8)->GetOutputNetPortInfo()->GetFiberPortCount(), 0);
    EXPECT_EQ(Feed(160, CVideoProcSimulator::Block(0xA0, body, ListHead(12, 4))), 0xE0810123u);
    EXPECT_EQ(Feed(160, CVideoProcSimulator::Block(0xA0, body, ListHead(11, 3))), 0xE0810123u);
    EXPECT_EQ(Feed(160, CVideoProcSimulator::Block(0xA0, body, ListHead(12, 0))), 0xE0810123u);
}

TEST_F(SParser, VersionRecordsAndTheirBound) {
    Boards();
    // Slot 3 with 2 entries, then slot 7 with 1 at 32 + 32 + 64.
    std::string first = Hex("20 00 03 00 00 00 02") + std::string(25, '\0');
    std::string e1(32, '\0'), e2(32, '\0'), e3(32, '\0');
    e1[0] = 1;
    e2[0] = 2;
    e3[0] = 1;
    e3[1] = 9;
    std::string second = Hex("20 00 07 00 00 00 01") + std::string(25, '\0');
    const std::string body = first + e1 + e2 + second + e3;
    ASSERT_EQ(Feed(240, CVideoProcSimulator::Block(0xF0, body, ListHead(32, 2, false))), RC_OK);
    EXPECT_EQ(model->GetFPGAVersionCount(3), 1);
    EXPECT_EQ(model->GetARMVersionCount(3), 1);
    ASSERT_EQ(model->GetFPGAVersionCount(7), 1);
    EXPECT_EQ(model->GetFPGAVersionInfo(7, 0)->item1, 9u);
    // A third board claimed with nothing behind it: refused before any
    // board is touched.
    model->ClearVersionInfoAllObject();
    EXPECT_EQ(Feed(240, CVideoProcSimulator::Block(0xF0, body, ListHead(32, 3, false))),
              0xE0810123u);
    EXPECT_EQ(model->GetFPGAVersionCount(3), 0);
    // The second record's entries cut short by the block.
    EXPECT_EQ(Feed(240, CVideoProcSimulator::Block(0xF0, body.substr(0, body.size() - 1),
                                                   ListHead(32, 2, false))),
              0xE0810123u);
    EXPECT_EQ(model->GetFPGAVersionCount(3), 0);
    std::string wrongHead = body;
    wrongHead[32 + 64] = 0x1F;  // the second head states 31 bytes
    EXPECT_EQ(Feed(240, CVideoProcSimulator::Block(0xF0, wrongHead, ListHead(32, 2, false))),
              0xE0810123u);
    std::string empty = Hex("20 00 03 00 00 00 00") + std::string(25, '\0');
    EXPECT_EQ(Feed(240, CVideoProcSimulator::Block(0xF0, empty, ListHead(32, 1, false))),
              RC_GENERAL_FAILURE);
}

TEST_F(SParser, BoardSourcesAreBoundedBeforeAnyIsTaken) {
    Boards();
    const std::string first = Hex("10 02 00 00 00 00 00 00 10 00 10 01");
    const std::string second = Hex("82 05 00 00 00 00 00 00 A0 00");  // 5 entries claimed, 1 sent
    EXPECT_EQ(Feed(99, CVideoProcSimulator::Block(0x63, first + second, ListHead(0, 2, false))),
              0xE0810123u);
    EXPECT_EQ(model->GetBoardVideoCount(3), 0);
    ASSERT_EQ(Feed(99, CVideoProcSimulator::Block(0x63, first, ListHead(0, 1, false))), RC_OK);
    EXPECT_EQ(model->GetBoardVideoCount(3), 2);
    EXPECT_EQ(Feed(99, CVideoProcSimulator::Block(0x63, Hex("10 00 00 00 00 00 00 00"),
                                                  ListHead(0, 1, false))),
              RC_GENERAL_FAILURE);
}

TEST_F(SParser, GroupRecords) {
    SScreenGroupIndexInfo none;
    ASSERT_EQ(
        Feed(74, CVideoProcSimulator::Block(0x4A, Hex("00 02"), ListHead(1, 2, false) + Hex("02"))),
        RC_OK);
    EXPECT_EQ(model->GetCurrentGroupIndex(), 2);
    ASSERT_TRUE(model->IsExistGroupMap(2));
    EXPECT_EQ(Feed(74, CVideoProcSimulator::Block(0x4A, "", ListHead(1, 0, false))),
              RC_GENERAL_FAILURE);
    EXPECT_EQ(Feed(74, CVideoProcSimulator::Block(0x4A, Hex("00"), ListHead(1, 2, false))),
              0xE0810123u);

    // Two 3D records for group 2: the first counts 12 entries, of which 8
    // are taken, and the next record begins 97 bytes on.
    std::string r1 = Hex("02 01") + std::string(14, '\0') + Hex("0C");
    for (int i = 0; i < 8; ++i) r1 += std::string(1, char(i + 1)) + std::string(9, '\0');
    std::string r2 =
        Hex("02 00") + std::string(14, '\0') + Hex("01") + Hex("2A") + std::string(9, '\0');
    ASSERT_EQ(r1.size(), 97u);
    ASSERT_EQ(Feed(83, CVideoProcSimulator::Block(0x53, r1 + r2, ListHead(0, 2, false))), RC_OK);
    EXPECT_EQ(model->GetScreenGroup3DInfo(2)->count, 1u);
    EXPECT_EQ(model->GetScreenGroup3DInfo(2)->entries[0].slotNum, 0x2A);
    EXPECT_EQ(model->GetScreenGroup3DInfo(2)->entries[7].slotNum, 8);
    EXPECT_EQ(Feed(83, CVideoProcSimulator::Block(0x53, r1 + r2, ListHead(0, 3, false))),
              0xE0810123u);

    // Screen state records of size 20 step by 14 bytes.
    const std::string s1 = Hex("02 01 01 00 00 00 00 03") + std::string(6, '\0');
    const std::string s2 = Hex("02 00 00 00 00 00 00 05") + std::string(6, '\0');
    ASSERT_EQ(Feed(75, CVideoProcSimulator::Block(0x4B, s1 + s2 + std::string(6, '\0'),
                                                  ListHead(20, 2, false))),
              RC_OK);
    EXPECT_EQ(model->GetScreenStateInfo(2)->testMode, 5u);
    EXPECT_FALSE(model->GetScreenStateInfo(2)->bScreenOn);

    // A layer record for a group the processor does not have ends the walk.
    std::string layer(52, '\0');
    layer[0] = 4;
    EXPECT_EQ(Feed(58, CVideoProcSimulator::Block(0x3A, layer, ListHead(52, 1, false))), RC_OK);
    layer[0] = 2;
    ASSERT_EQ(Feed(58, CVideoProcSimulator::Block(0x3A, layer, ListHead(52, 1, false))), RC_OK);
    EXPECT_EQ(model->GetScreenGroupLayerCount(2), 1);
    // The scene cycle of a missing group is an error.
    std::string cycle(32, '\0');
    cycle[0] = 5;
    EXPECT_EQ(Feed(76, CVideoProcSimulator::Block(0x4C, cycle, ListHead(32, 1, false))),
              RC_BAD_ARGUMENT);
}

TEST_F(SParser, HotBackupAndGroupings) {
    const std::string pair = Hex("07 01 00 00 03 00 10 00 11 02 04 00 10 01 11 03");
    ASSERT_EQ(Feed(139, CVideoProcSimulator::Block(0x8B, pair, ListHead(16, 1) + Hex("01"))),
              RC_OK);
    const SInputVideoHotBackup* b = model->GetVideoHotBackup();
    EXPECT_TRUE(b->bEnabled);
    ASSERT_EQ(b->pairs.size(), 1u);
    EXPECT_EQ(b->pairs[0].number, 7);
    EXPECT_EQ(b->pairs[0].second.slotNum, 4);
    EXPECT_EQ(b->pairs[0].second.sourceIndex, 3);
    EXPECT_EQ(Feed(139, CVideoProcSimulator::Block(0x8B, pair, ListHead(16, 2))), 0xE0810123u);
    EXPECT_EQ(b->pairs.size(), 1u);

    // Two groupings of 1 and 0 interfaces: the second at 32 + 60 + 24.
    std::string g1(60, '\0');
    g1[0] = 1;
    g1[33] = 1;
    g1[56] = 5;
    // Slot 3, board type 0x10, source type 0x11, source index 2, cut 5.
    std::string in = Hex("03 00 10 11 02 05") + std::string(18, '\0');
    std::string g2(60, '\0');
    g2[0] = 2;
    ASSERT_EQ(Feed(122, CVideoProcSimulator::Block(0x7A, g1 + in + g2, ListHead(0, 2, false))),
              RC_OK);
    const auto& list = *model->GetVideoGrouping();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].value1, 5);
    ASSERT_EQ(list[0].interfaces.size(), 1u);
    EXPECT_EQ(list[0].interfaces[0].mark.slotNum, 3);
    const sVideoMark& m = list[0].interfaces[0].mark;
    EXPECT_EQ(m.boardType, 0x10);
    EXPECT_EQ(m.boardIndex, 0);
    EXPECT_EQ(m.sourceType, 0x11);
    EXPECT_EQ(m.sourceIndex, 2);
    EXPECT_EQ(m.cutID, 5);
    EXPECT_EQ(list[1].number, 2);
    EXPECT_TRUE(list[1].interfaces.empty());
    // Numbers from byte 16: 20 of them need more than the 32-byte block.
    std::string count = CVideoProcSimulator::Block(0x82, "", ListHead(0, 20, false));
    EXPECT_EQ(Feed(130, count), 0xE0810123u);
}

TEST_F(SParser, GroupingNumbersFromTheHead) {
    std::string block = CVideoProcSimulator::Block(0x82, "", ListHead(0, 3, false));
    block[16] = 4;
    block[17] = 5;
    block[18] = 6;
    ASSERT_EQ(Feed(130, block), RC_OK);
    const auto& list = *model->GetVideoGrouping();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].number, 6);
}

TEST_F(SParser, TemperaturesAndErrorRates) {
    Boards();
    // Slot 3 with two chips, then slot 7 with one.
    const std::string h1 = Hex("20 00 03 00 00 00 02") + std::string(25, '\0');
    const std::string h2 = Hex("20 00 07 00 00 00 01") + std::string(25, '\0');
    const std::string chip = Hex("01 00 01 00 10 27") + std::string(10, '\0');
    const std::string body = h1 + chip + chip + h2 + chip;
    ASSERT_EQ(Feed(241, CVideoProcSimulator::Block(0xF1, body, ListHead(16, 2, false))), RC_OK);
    EXPECT_EQ(model->GetChipCount(3), 2);
    EXPECT_EQ(model->GetChipInfo(7, 0)->temperature, 10000);
    EXPECT_EQ(Feed(241, CVideoProcSimulator::Block(0xF1, body, ListHead(15, 2, false))),
              0xE0810123u);
    EXPECT_EQ(Feed(241, CVideoProcSimulator::Block(0xF1, body.substr(0, body.size() - 1),
                                                   ListHead(16, 2, false))),
              0xE0810123u);

    const std::string e1 = Hex("03 00") + std::string(21, '\0') + Hex("02");
    const std::string link = Hex("01 05 00 00 00 00 06 00 00 00 07 00 08 00");
    ASSERT_EQ(Feed(242, CVideoProcSimulator::Block(0xF2, e1 + link + link, ListHead(14, 1, false))),
              RC_OK);
    EXPECT_EQ(model->GetBoardInfo(3)->GetSerdesCount(), 2);
    EXPECT_EQ(model->GetBoardInfo(3)->GetBoardErrorRateInfo(1)->valueD, 8);
    EXPECT_EQ(Feed(242, CVideoProcSimulator::Block(0xF2, e1 + link, ListHead(14, 1, false))),
              0xE0810123u);
    EXPECT_EQ(model->GetBoardInfo(3)->GetSerdesCount(), 2);
}

// The group members whose framing differs from the plain group shape: the
// fixed 64-byte step of other information, the scene-name head, the scene
// content head, and the variable records of signal backup and scene count.
TEST_F(SParser, GroupMembersWithTheirOwnFraming) {
    ASSERT_EQ(
        Feed(74, CVideoProcSimulator::Block(0x4A, Hex("00 02"), ListHead(1, 2, false) + Hex("02"))),
        RC_OK);
    CScreenGroupInfo* group = model->GetGroupInfo(2);
    ASSERT_NE(group, nullptr);

    // Other information steps 64 bytes whatever the record size says.
    std::string o1(64, '\0'), o2(64, '\0');
    o1[0] = o2[0] = 2;
    o1[28] = 0x11;
    o2[28] = 0x22;
    ASSERT_EQ(Feed(87, CVideoProcSimulator::Block(0x57, o1 + o2, ListHead(100, 2, false))), RC_OK);
    EXPECT_EQ(group->Other().value2, 0x22u);

    // Scene names: the group in byte 12, a u16 count in bytes 13-14.
    std::string n1(70, '\0'), n2(70, '\0');
    n1.replace(0, 11, Hex("05 00 00 00 00 00") + "alpha");
    n2.replace(0, 10, Hex("06 00 00 00 00 00") + "beta");
    ASSERT_EQ(Feed(71, CVideoProcSimulator::Block(0x47, n1 + n2, Le32(70) + Hex("02 02 00"))),
              RC_OK);
    EXPECT_EQ(std::string(group->GetSceneNameInfo(5)->name), "alpha");
    EXPECT_EQ(std::string(group->GetSceneNameInfo(6)->name), "beta");

    // Scene content: a u16 record size at 8, scene at 24-25, layers at 26.
    std::string l1(32, '\0'), l2(32, '\0');
    l1[0] = l2[0] = 2;
    const std::string contentHead = Hex("20 00") + std::string(14, '\0') + Hex("05 00 02");
    ASSERT_EQ(Feed(72, CVideoProcSimulator::Block(0x48, l1 + l2, contentHead)), RC_OK);
    EXPECT_EQ(group->GetSceneLayerCount(5), 2);

    // Signal backup: 6-byte entries from byte 5; the second record begins
    // at 32 + 5 + 2 x 6.
    const std::string b1 = Hex("02 01 00 00 02 11 00 00 00 00 00 12 00 00 00 00 00");
    const std::string b2 = Hex("02 00 00 00 01 2A 00 00 00 00 00");
    ASSERT_EQ(Feed(84, CVideoProcSimulator::Block(0x54, b1 + b2, ListHead(0, 2, false))), RC_OK);
    EXPECT_EQ(group->SignalBackup().count, 1u);
    EXPECT_EQ(group->SignalBackup().entries[0].slotNum, 0x2A);
    // 30 entries announced and sent: the 26 the model holds are kept.
    std::string many = Hex("02 00 00 00 1E");
    for (int i = 0; i < 30; ++i) many += std::string(1, char(i + 1)) + std::string(5, '\0');
    ASSERT_EQ(Feed(84, CVideoProcSimulator::Block(0x54, many, ListHead(0, 1, false))), RC_OK);
    EXPECT_EQ(group->SignalBackup().count, 26u);
    EXPECT_EQ(group->SignalBackup().entries[25].slotNum, 26);

    // Scene count: a u16 count of 256 numbers, cut to the 128 kept.
    std::string scenes = Hex("02 00 01");
    for (int i = 0; i < 256; ++i) scenes += std::string(1, char(i)) + std::string(1, '\0');
    ASSERT_EQ(Feed(70, CVideoProcSimulator::Block(0x46, scenes, ListHead(0, 1, false))), RC_OK);
    EXPECT_EQ(group->SceneCount().count, 128);
    EXPECT_EQ(group->SceneCount().scenes[127], 127);
}

TEST_F(SParser, ControlAreasAndNetworkCommunication) {
    Boards();
    std::string ports;
    for (int i = 0; i < 2; ++i)
        ports += Hex("07 00 80 00") + std::string(1, char(i)) + std::string(7, '\0');
    ASSERT_EQ(Feed(161, CVideoProcSimulator::Block(0xA1, ports, ListHead(12, 2))), RC_OK);
    // Control areas count in byte 12 alone: byte 13 is not part of it.
    std::string areas;
    for (int i = 0; i < 2; ++i)
        areas += Hex("07 00 80 00") + std::string(1, char(0x30 + i)) + std::string(19, '\0');
    ASSERT_EQ(
        Feed(162, CVideoProcSimulator::Block(0xA2, areas, ListHead(24, 2, false) + Hex("01"))),
        RC_OK);
    ASSERT_NE(model->GetBoardInfo(7)->GetOutputNetPortInfo()->GetNetPortInfo(1), nullptr);
    EXPECT_EQ(model->GetBoardInfo(7)->GetOutputNetPortInfo()->GetNetPortInfo(1)->ctrlPortNum, 0x31);

    // A network-communication record without entries is malformed.
    const std::string comm = Hex("00 00 03 00") + std::string(43, '\0');
    EXPECT_EQ(Feed(243, CVideoProcSimulator::Block(0xF3, comm, ListHead(47, 1, false))),
              RC_GENERAL_FAILURE);
}

// Each list member refuses the first record size below its minimum and
// takes its minimum (an empty list here).
TEST_F(SParser, RecordSizeLimits) {
    const struct {
        uint8_t kind;
        uint32_t min;
        bool wide;  // u16 count
    } cases[] = {
        {1, 72, true},    {2, 28, true},    {3, 20, true},   {4, 272, true},    {5, 158, true},
        {6, 16, true},    {7, 32, true},    {8, 12, true},   {9, 100, true},    {10, 32, true},
        {11, 32, true},   {144, 16, true},  {145, 72, true}, {48, 68, false},   {49, 24, false},
        {56, 68, false},  {57, 269, false}, {58, 52, false}, {59, 1114, false}, {60, 6, false},
        {61, 29, false},  {62, 144, false}, {63, 3, false},  {73, 136, false},  {76, 32, false},
        {77, 136, false}, {80, 264, false}, {81, 16, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const std::string body(c.min, '\0');
        EXPECT_EQ(
            Feed(c.kind, CVideoProcSimulator::Block(c.kind, body, ListHead(c.min - 1, 1, c.wide))),
            0xE0810123u);
        EXPECT_EQ(
            Feed(c.kind, CVideoProcSimulator::Block(c.kind, body, ListHead(c.min, 0, c.wide))),
            RC_OK);
    }
}

TEST_F(SParser, BoardCountPreviewGroupCountAndLongRecords) {
    // Board marks of 8 bytes follow each other 8 bytes apart.
    ASSERT_EQ(Feed(98, CVideoProcSimulator::Block(
                           98, Hex("04 01 03 00 10 00 00 00 05 01 07 00 80 00 00 00"),
                           ListHead(8, 2, false))),
              RC_OK);
    EXPECT_TRUE(model->IsExistBoardInfoObject(3));
    EXPECT_TRUE(model->IsExistBoardInfoObject(7));

    // The preview reply is exactly 30 bytes long.
    EXPECT_EQ(Feed(107, CVideoProcSimulator::WholeBlock(0x6B, 29)), RC_GENERAL_FAILURE);

    // Byte 12 counts the groups, byte 13 names the current one.
    ASSERT_EQ(Feed(74, CVideoProcSimulator::Block(0x4A, Hex("00 02 05"),
                                                  ListHead(1, 3, false) + Hex("05"))),
              RC_OK);
    EXPECT_EQ(model->GetCurrentGroupIndex(), 5);

    // A colour-curve record takes up to 348 bytes: the fourth channel's
    // point count sits at record byte 264.
    SFeedstageCountPackage sources;
    sources.head[0] = 16;
    sources.head[1] = 1;
    sources.entries = {16, 0};
    ASSERT_EQ(model->CreateFeedstageInfoObject(sources), RC_OK);
    std::string curve(348, '\0');
    curve.replace(0, 6, Hex("03 00 10 00 10 00"));
    curve[264] = 7;
    ASSERT_EQ(Feed(10, CVideoProcSimulator::Block(10, curve, ListHead(348, 1))), RC_OK);
    ASSERT_NE(model->GetInputVideoColorCurveInfo(3, 0), nullptr);
    EXPECT_EQ(model->GetInputVideoColorCurveInfo(3, 0)->channels[3].pointCount, 7);

    // Fibre video loop: a u16 count; 256 records claimed, one sent.
    EXPECT_EQ(Feed(164, CVideoProcSimulator::Block(0xA4, std::string(8, '\0'), ListHead(0, 256))),
              0xE0810123u);
}
