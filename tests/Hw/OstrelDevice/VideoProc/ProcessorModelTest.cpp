// The model of one video processor: its slot list and boards, lookups by
// slot and by absolute port index, screen groups, the model name and the
// port load of an area.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "HwProcessorInfo.h"
#include "ResultCode.h"

namespace {

struct SEntry {
    uint8_t boardClass;
    bool valid;
    uint16_t slot;
    uint8_t type;
    uint8_t index;
};

std::vector<SBoardCountPackage> Records(const std::vector<SEntry>& entries) {
    std::vector<SBoardCountPackage> r(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        uint8_t* b = r[i].bytes;
        b[0] = entries[i].boardClass;
        b[1] = entries[i].valid ? 1 : 0;
        b[2] = uint8_t(entries[i].slot);
        b[3] = uint8_t(entries[i].slot >> 8);
        b[4] = entries[i].type;
        b[5] = entries[i].index;
    }
    return r;
}

void Report(CHwProcessorInfo& p, const std::vector<SEntry>& entries) {
    const auto r = Records(entries);
    p.SetBoardProtocolMark(r.data(), int(r.size()));
    if (p.IsBoardCountChanged()) p.CreatBoardInfoObjectEx();
}

SAnswerProcessorBasicInfo Basic(uint8_t typeByte, uint8_t speed, bool rowDouble = false) {
    SAnswerProcessorBasicInfo b;
    b.bytes[16] = typeByte;
    b.bytes[17] = 5;
    b.bytes[18] = 1;
    b.bytes[23] = rowDouble ? 0x10 : 0;
    b.bytes[56] = speed;
    return b;
}

SRect Area(int64_t w, int64_t h) {
    SRect r;
    r.right = w;
    r.bottom = h;
    return r;
}

SScreenGroupIndexInfo Groups(std::vector<uint8_t> indexes, int current = 0) {
    SScreenGroupIndexInfo g;
    g.count = int32_t(indexes.size());
    g.currentGroupIndex = current;
    g.groupIndexes = indexes;
    g.hasArray = true;
    return g;
}

}  // namespace

TEST(VideoProcModel, SlotListAndBoards) {
    CHwProcessorInfo p;
    const std::vector<SEntry> boards = {
        {4, true, 3, 16, 0},  {4, true, 4, 16, 1}, {5, true, 5, 130, 0}, {4, true, 6, 17, 0},
        {4, false, 7, 16, 2}, {0, true, 8, 1, 0},  {6, true, 9, 1, 0},
    };
    Report(p, boards);
    EXPECT_TRUE(p.IsBoardCountChanged());
    // Class indexes count per class in slot-list order.
    EXPECT_EQ(p.GetBoardMark(3)->classIndex, 0u);
    EXPECT_EQ(p.GetBoardMark(4)->classIndex, 1u);
    EXPECT_EQ(p.GetBoardMark(5)->classIndex, 0u);
    EXPECT_EQ(p.GetBoardMark(6)->classIndex, 2u);
    EXPECT_EQ(p.GetBoardMark(7)->classIndex, 3u);
    // Classes 0 and 6 get no board, but keep their slot in the list.
    EXPECT_FALSE(p.IsExistBoardInfoObject(8));
    EXPECT_FALSE(p.IsExistBoardInfoObject(9));
    int slots[128] = {}, count = 0;
    ASSERT_EQ(p.GetSupportSlotIndexAndCount(slots, &count), RC_OK);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(slots[6], 9);
    EXPECT_EQ(p.GetSupportSlotIndexAndCount(nullptr, &count), RC_BAD_ARGUMENT);
    // An invalid entry has a board but is no effective board.
    EXPECT_TRUE(p.IsExistBoardInfoObject(7));
    EXPECT_FALSE(p.IsEffectiveBoard(7));
    EXPECT_TRUE(p.IsEffectiveBoard(3));
    EXPECT_FALSE(p.IsEffectiveBoard(99));
    ASSERT_EQ(p.GetBoardSlotNumIndex(slots, &count, enBoardClassInput), RC_OK);
    EXPECT_EQ(std::vector<int>(slots, slots + count), (std::vector<int>{3, 4, 6}));
    ASSERT_EQ(p.GetBoardSlotNumIndex(slots, &count, enBoardClassAll), RC_OK);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(p.GetBoardSlotNumIndex(slots, &count, 6), RC_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(p.GetBoardSlotNumIndex(slots, nullptr, 4), RC_BAD_ARGUMENT);
    std::vector<SBoardProtocolIndex> valid;
    p.GetVaildBoardMark(valid, enBoardClassAll);
    EXPECT_EQ(valid.size(), 5u);  // class 6 counts, class 0 and the invalid entry do not
    valid.clear();
    for (enumBoardClass selector : {enBoardClass1, enBoardClass2, enBoardClass3, enumBoardClass(0)})
        p.GetVaildBoardMark(valid, selector);
    EXPECT_TRUE(valid.empty());
    p.GetVaildBoardMark(valid, enBoardClassOutput);
    ASSERT_EQ(valid.size(), 1u);
    EXPECT_EQ(valid[0].slotNum, 5u);

    SBoardProtocolCoordinate c;
    c.slotNum = 77;
    EXPECT_EQ(p.GetBoardMarkBySlotNum(99, c), 0xE0810120u);
    EXPECT_EQ(c.slotNum, 77);
    ASSERT_EQ(p.GetBoardMarkBySlotNum(6, c), RC_OK);
    EXPECT_EQ(c.slotNum, 6);
    EXPECT_EQ(c.boardType, 17);
    ASSERT_EQ(p.GetBoardMarkBySlotNum(4, c), RC_OK);
    EXPECT_EQ(c.boardIndex, 1);

    // Content detected on a board survives an identical slot list.
    SFeedstageCountPackage inputs;
    inputs.head[0] = 16;
    inputs.head[1] = 2;
    inputs.entries = {16, 0, 16, 1};
    ASSERT_EQ(p.CreateFeedstageInfoObject(inputs), RC_OK);
    EXPECT_EQ(p.GetBoardVideoCount(3), 2);
    EXPECT_EQ(p.GetBoardVideoCount(4), 2);
    EXPECT_EQ(p.GetBoardVideoCount(7), 0);  // invalid boards get no sources
    Report(p, boards);
    EXPECT_FALSE(p.IsBoardCountChanged());
    EXPECT_EQ(p.GetBoardVideoCount(3), 2);
    p.CreatBoardInfoObjectEx();  // a refresh without a change keeps the content
    EXPECT_EQ(p.GetBoardVideoCount(3), 2);
    // One type changed: every board is built afresh.
    std::vector<SEntry> changed = boards;
    changed[3].type = 18;
    Report(p, changed);
    EXPECT_TRUE(p.IsBoardCountChanged());
    EXPECT_EQ(p.GetBoardVideoCount(3), 0);
    // An empty reply or one of more than 128 records leaves the list.
    p.SetBoardProtocolMark(nullptr, 0);
    std::vector<SEntry> many(129, SEntry{4, true, 1, 16, 0});
    Report(p, many);
    EXPECT_TRUE(p.IsExistBoardInfoObject(3));
    std::vector<SBoardProtocolIndex> all;
    p.GetAllBoardSlotNumInfo(all);
    EXPECT_EQ(all.size(), 7u);
    // 128 records are the most a reply may hold, and are taken.
    Report(p, std::vector<SEntry>(128, SEntry{4, true, 1, 16, 0}));
    p.GetAllBoardSlotNumInfo(all);
    EXPECT_EQ(all.size(), 128u);
}

// A slot whose board changes only its valid flag in place loses its content.
TEST(VideoProcModel, ValidFlagChangeClearsTheBoard) {
    CHwProcessorInfo p;
    SBoardMark mark;
    mark.boardClass = enBoardClassInput;
    mark.boardType = 16;
    mark.slotNum = 3;
    mark.bValid = true;
    CBoardInfo* board = p.CreateBoardInfoObject(mark);
    ASSERT_NE(board, nullptr);
    SSChipInfoPackage chip;
    chip.bytes[0] = 1;
    ASSERT_EQ(board->SetChipInfo(&chip, 1), RC_OK);
    EXPECT_EQ(p.CreateBoardInfoObject(mark), board);
    EXPECT_EQ(p.GetChipCount(3), 1);  // the same mark keeps it
    mark.bValid = false;
    EXPECT_EQ(p.CreateBoardInfoObject(mark), board);
    EXPECT_EQ(p.GetChipCount(3), 0);
    EXPECT_FALSE(p.GetBoardMark(3)->bValid);
}

// Two entries for one slot: the slot list answers from the first, the
// board keeps the mark of the last. A slot without a board answers its
// neutral value and creates nothing.
TEST(VideoProcModel, OneSlotListedTwiceAndSlotsWithoutABoard) {
    CHwProcessorInfo p;
    const std::vector<SEntry> boards = {{4, false, 3, 16, 2}, {5, true, 3, 130, 1}};
    Report(p, boards);
    EXPECT_FALSE(p.IsEffectiveBoard(3));
    SBoardProtocolCoordinate c;
    ASSERT_EQ(p.GetBoardMarkBySlotNum(3, c), RC_OK);
    EXPECT_EQ(c.boardType, 16);
    EXPECT_EQ(c.boardIndex, 2);
    const SBoardMark* mark = p.GetBoardMark(3);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->boardClass, enBoardClassOutput);
    EXPECT_EQ(mark->boardType, 130u);
    EXPECT_EQ(mark->boardIndex, 1u);
    EXPECT_TRUE(mark->bValid);
    EXPECT_EQ(mark->classIndex, 0u);
    // The board objects say valid, the slot list's first entry does not.
    int slots[64] = {}, count = 0;
    ASSERT_EQ(p.GetBoardSlotNumIndex(slots, &count, enBoardClassAll), RC_OK);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(slots[0], 3);
    std::vector<SBoardProtocolIndex> valid;
    p.GetVaildBoardMark(valid, enBoardClassAll);
    ASSERT_EQ(valid.size(), 1u);
    EXPECT_EQ(valid[0].boardType, 130u);

    // One board more rebuilds every board, the unchanged ones too.
    SSChipInfoPackage chip;
    chip.bytes[0] = 1;
    ASSERT_EQ(p.GetBoardInfo(3)->SetChipInfo(&chip, 1), RC_OK);
    ASSERT_EQ(p.GetChipCount(3), 1);
    std::vector<SEntry> more = boards;
    more.push_back({4, true, 4, 16, 0});
    Report(p, more);
    EXPECT_TRUE(p.IsBoardCountChanged());
    EXPECT_EQ(p.GetChipCount(3), 0);
    EXPECT_TRUE(p.IsExistBoardInfoObject(4));

    EXPECT_EQ(p.GetBoardVideoCount(99), 0);
    EXPECT_EQ(p.GetChipCount(99), 0);
    EXPECT_EQ(p.GetChipInfo(99, 0), nullptr);
    EXPECT_EQ(p.GetFPGAVersionCount(99), 0);
    EXPECT_EQ(p.GetFPGAVersionInfo(99, 0), nullptr);
    EXPECT_EQ(p.GetARMVersionCount(99), 0);
    EXPECT_EQ(p.GetARMVersionInfo(99, 0), nullptr);
    EXPECT_FALSE(p.ClearVersionBySlotNum(99));
    EXPECT_EQ(p.GetInputVideoName(99, 0), nullptr);
    EXPECT_EQ(p.GetInputVideoProtocolIndex(99, 0), nullptr);
    EXPECT_EQ(p.GetOutputVideoProtocolIndex(99, 0), nullptr);
    EXPECT_EQ(p.GetOutputVideoSignalInfo(99, 0), nullptr);
    EXPECT_FALSE(p.IsExistBoardInfoObject(99));
    EXPECT_EQ(p.GetBoardInfo(99), nullptr);
    EXPECT_TRUE(p.ClearVersionBySlotNum(3));

    // A source record of a type no board has matches nothing and answers 0.
    SFeedstageCountPackage inputs;
    inputs.head[0] = 200;
    inputs.head[1] = 1;
    inputs.entries = {200, 0};
    EXPECT_EQ(p.CreateFeedstageInfoObject(inputs), RC_OK);
    EXPECT_EQ(p.GetBoardVideoCount(4), 0);

    // An emptied slot list removes every board at the next build.
    p.ClearBoardCountMarkInfo();
    std::vector<SBoardProtocolIndex> all;
    p.GetAllBoardSlotNumInfo(all);
    EXPECT_TRUE(all.empty());
    p.CreatBoardInfoObjectEx();
    EXPECT_FALSE(p.IsExistBoardInfoObject(3));
    EXPECT_FALSE(p.IsExistBoardInfoObject(4));
}

TEST(VideoProcModel, AtMostSixtyFourSlotsAreReported) {
    CHwProcessorInfo p;
    std::vector<SEntry> boards;
    for (uint16_t s = 0; s < 70; ++s) boards.push_back({4, true, uint16_t(s + 1), 16, uint8_t(s)});
    Report(p, boards);
    int slots[64] = {}, count = 0;
    ASSERT_EQ(p.GetBoardSlotNumIndex(slots, &count, enBoardClassAll), RC_OK);
    EXPECT_EQ(count, 64);
    EXPECT_EQ(slots[63], 64);
}

TEST(VideoProcModel, PortsByAbsoluteIndex) {
    CHwProcessorInfo p;
    Report(p, {{5, true, 2, 128, 0}, {5, true, 5, 130, 0}, {5, true, 6, 160, 0}});
    SBoardMark fibre = *p.GetBoardMark(2);
    p.GetBoardInfo(2)->GetOutputNetPortInfo()->SimulativeInfo_InitializeFibertPort(fibre, 2, 4);
    p.GetBoardInfo(5)->GetOutputNetPortInfo()->SimulativeInfo_Initialize(*p.GetBoardMark(5), 8);
    // Net ports 0 to 3 sit on the fibre board (class index 0), 8 to 15 on
    // the 130 board (class index 1).
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(2)->slotNum, 2);
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(9)->slotNum, 5);
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(5), nullptr);
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(16), nullptr);
    EXPECT_TRUE(p.IsPortCnntRcv(0));
    EXPECT_FALSE(p.IsPortCnntRcv(1));
    EXPECT_EQ(p.GetFiberPortInfoByAbsFirberIndex(1)->slotNum, 2);
    EXPECT_EQ(p.GetOutputNetPortInfoByAbsIndex(9), p.GetBoardInfo(5)->GetOutputNetPortInfo());
    // On the 0x20017 family a clear model flag passes the 128 board over
    // below index 10.
    p.m_regularInfo.SetProcessorBasicInfo(Basic(0x17, 0));
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(2), nullptr);
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(9)->slotNum, 5);
}

TEST(VideoProcModel, ScreenGroups) {
    CHwProcessorInfo p;
    EXPECT_EQ(p.GetScreenGroupLayerCount(0), int32_t(0xE0830258u));
    EXPECT_EQ(p.ClearScreenGroupLayerInfoObject(0), 0xE0830244u);
    EXPECT_EQ(p.GetScreenGroupNameInfo(0), nullptr);
    SScreenGroupIndexInfo none;
    EXPECT_EQ(p.SetScreenGroupCountInfo(none), RC_BAD_ARGUMENT);

    ASSERT_EQ(p.SetScreenGroupCountInfo(Groups({0, 2})), RC_OK);
    std::vector<int> groups;
    p.GetAllGroupInfo(groups);
    EXPECT_EQ(groups, (std::vector<int>{0, 2}));
    EXPECT_EQ(p.GetScreenGroupCount(), 2);
    // The first list leaves the flag set; the same list again rebuilds once
    // and clears it; a third identical list keeps the objects.
    EXPECT_TRUE(p.IsGroupCountChanged());
    // A group built afresh has lost its detected layers.
    const auto addLayer = [&p] {
        SGroupLayerPackage l;
        l.bytes[0] = 2;
        ASSERT_EQ(p.GetGroupInfo(2)->SetScreenGroupLayerInfo(l), RC_OK);
    };
    addLayer();
    ASSERT_EQ(p.SetScreenGroupCountInfo(Groups({0, 2})), RC_OK);
    EXPECT_FALSE(p.IsGroupCountChanged());
    EXPECT_EQ(p.GetScreenGroupLayerCount(2), 0);  // rebuilt once more
    addLayer();
    ASSERT_EQ(p.SetScreenGroupCountInfo(Groups({0, 2}, 2)), RC_OK);
    EXPECT_EQ(p.GetScreenGroupLayerCount(2), 1);  // only the current group changed
    EXPECT_EQ(p.GetCurrentGroupIndex(), 2);
    ASSERT_EQ(p.SetScreenGroupCountInfo(Groups({0, 3}, 2)), RC_OK);
    EXPECT_EQ(p.GetScreenGroupLayerCount(2), int32_t(0xE0830258u));
    EXPECT_EQ(p.GetScreenGroupOutputCount(2), int32_t(0xE0830258u));
    EXPECT_EQ(p.GetScreenGroupSceneCount(2), int32_t(0xE0830258u));
    EXPECT_EQ(p.GetScreenGroupSceneLayerCount(2, 0), int32_t(0xE0830258u));
    EXPECT_EQ(p.ClearScreenGroupOutputInfoObject(2), 0xE0830244u);
    EXPECT_EQ(p.ClearScreenGroupSceneInfoObject(2), 0xE0830244u);
    ASSERT_EQ(p.SetScreenGroupCountInfo(Groups({0, 2}, 2)), RC_OK);
    EXPECT_EQ(p.GetScreenGroupLayerCount(2), 0);
    EXPECT_EQ(p.GetScreenGroupSceneCount(2), 128);
    EXPECT_EQ(p.ClearScreenGroupLayerInfoObject(2), RC_OK);
    // The same index twice holds one group.
    ASSERT_EQ(p.SetScreenGroupCountInfo(Groups({1, 1, 3})), RC_OK);
    EXPECT_EQ(p.GetScreenGroupCount(), 2);
}

// Whether a reported list differs from the stored one: the count, then the
// indexes it names; the current group is no part of it. A processor that
// keeps reporting no groups reports no change.
TEST(VideoProcModel, AGroupListDiffersByItsCountOrItsIndexes) {
    CHwProcessorInfo p;
    SScreenGroupIndexInfo negative;
    negative.count = -1;
    negative.hasArray = true;
    EXPECT_FALSE(p.IsGroupVaildCountChange(Groups({}))) << "no groups, none stored";
    EXPECT_TRUE(p.IsGroupVaildCountChange(negative));
    EXPECT_TRUE(p.IsGroupVaildCountChange(Groups({0})));

    ASSERT_EQ(p.SetScreenGroupCountInfo(Groups({0, 2})), RC_OK);
    const struct {
        const char* what;
        SScreenGroupIndexInfo list;
        bool changed;
    } cases[] = {
        {"the same list", Groups({0, 2}), false},
        {"only the current group", Groups({0, 2}, 2), false},
        {"another index", Groups({0, 3}), true},
        {"the same indexes in another order", Groups({2, 0}), true},
        {"one group fewer", Groups({0}), true},
        {"one group more", Groups({0, 2, 4}), true},
        {"no groups", Groups({}), true},
    };
    for (const auto& c : cases) EXPECT_EQ(p.IsGroupVaildCountChange(c.list), c.changed) << c.what;

    ASSERT_EQ(p.SetScreenGroupCountInfo(negative), RC_OK);
    EXPECT_FALSE(p.IsGroupVaildCountChange(negative)) << "equal counts below 1";
}

TEST(VideoProcModel, PortLoadAndName) {
    const struct {
        uint8_t speed;
        double load;
    } speeds[] = {{1, 0.6328125}, {2, 1.265625}, {3, 0.31640625}, {0, 3.1640625}, {9, 3.1640625}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(int(s.speed));
        CHwProcessorInfo p;
        p.m_regularInfo.SetProcessorBasicInfo(Basic(3, s.speed));
        EXPECT_DOUBLE_EQ(p.GetPortUsePercent(Area(1920, 1080)), s.load);
    }
    CHwProcessorInfo p;
    p.m_regularInfo.SetProcessorBasicInfo(Basic(3, 1, true));
    EXPECT_DOUBLE_EQ(p.GetPortUsePercent(Area(1920, 1080)), 2 * 0.6328125);
    EXPECT_DOUBLE_EQ(p.GetPortUsePercent(Area(0, 1080)), 0.0);
    // Rows of 497 pixels cost 1558 bytes, of 1 pixel 70: at speed 1 the
    // bandwidth limit is 10312500 / bytes rows, below the pixel limit here.
    p.m_regularInfo.SetProcessorBasicInfo(Basic(3, 1));
    EXPECT_DOUBLE_EQ(p.GetPortUsePercent(Area(497, 1000)),
                     1000.0 / std::min(3276800.0 / 497, 10312500.0 / 1558));
    EXPECT_DOUBLE_EQ(p.GetPortUsePercent(Area(1, 1000)),
                     1000.0 / std::min(3276800.0, 10312500.0 / 70));

    EXPECT_EQ(p.GetTypeNameAndMainVersion(), "Xantrel 1. 5");
    p.m_regularInfo.SetProcessorBasicInfo(Basic(0x1C, 0));
    EXPECT_EQ(p.GetTypeNameAndMainVersion(), "LorvennePro 1. 5");
    p.m_regularInfo.SetProcessorBasicInfo(Basic(0x30, 0));
    EXPECT_EQ(p.GetTypeNameAndMainVersion(), "Unknow Type 1. 5");
}

// Only all, output and input select valid marks: the chassis classes select nothing.
TEST(VideoProcModel, ChassisClassesSelectNoValidMarks) {
    CHwProcessorInfo p;
    Report(p, {{1, true, 0, 240, 0}, {2, true, 1, 241, 0}, {3, true, 2, 248, 0}});
    std::vector<SBoardProtocolIndex> valid;
    for (enumBoardClass selector : {enBoardClass1, enBoardClass2, enBoardClass3})
        p.GetVaildBoardMark(valid, selector);
    EXPECT_TRUE(valid.empty());
    p.GetVaildBoardMark(valid, enBoardClassAll);
    EXPECT_EQ(valid.size(), 3u);
}

// The port lookups at their edges: on the 0x20017 family a clear model
// flag passes a 128 board over below index 10 only, a set one passes 129
// boards over; fibres of a 135 board are found.
TEST(VideoProcModel, PortLookupEdges) {
    CHwProcessorInfo p;
    Report(p, {{5, true, 2, 128, 0}, {5, true, 3, 129, 0}, {5, true, 4, 135, 0}});
    p.GetBoardInfo(2)->GetOutputNetPortInfo()->SimulativeInfo_Initialize(*p.GetBoardMark(2), 20);
    p.GetBoardInfo(3)->GetOutputNetPortInfo()->SimulativeInfo_Initialize(*p.GetBoardMark(3), 20);
    // The 135 board is the third output board: fibres 4 and 5.
    p.GetBoardInfo(4)->GetOutputNetPortInfo()->SimulativeInfo_InitializeFibertPort(
        *p.GetBoardMark(4), 2, 0);
    ASSERT_NE(p.GetFiberPortInfoByAbsFirberIndex(5), nullptr);
    EXPECT_EQ(p.GetFiberPortInfoByAbsFirberIndex(5)->slotNum, 4);

    p.m_regularInfo.SetProcessorBasicInfo(Basic(0x17, 0));
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(9), nullptr);
    ASSERT_NE(p.GetNetPortInfoByAbsPortIndex(10), nullptr);
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(10)->slotNum, 2);
    ASSERT_NE(p.GetNetPortInfoByAbsPortIndex(25), nullptr);
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(25)->slotNum, 3);
    SAnswerProcessorBasicInfo flagged = Basic(0x1C, 0);
    flagged.bytes[196] = 1;
    p.m_regularInfo.SetProcessorBasicInfo(flagged);
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(25), nullptr);
    ASSERT_NE(p.GetNetPortInfoByAbsPortIndex(5), nullptr);
    EXPECT_EQ(p.GetNetPortInfoByAbsPortIndex(5)->slotNum, 2);
}
