// The copy-out of a processor's model into the logic layer's state record:
// a missing processor, partial refreshes and the array limits.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "DeviceRecord.h"
#include "ProcessorVInfo.h"
#include "ResultCode.h"
#include "ScreenGroupInfo.h"
#include "ServiceFixture.h"

namespace {

SAnswerProcessorNetInfo Net(uint8_t last) {
    SAnswerProcessorNetInfo n;
    const uint8_t addr[12] = {192, 168, 0, last, 255, 255, 255, 0, 192, 168, 0, 1};
    std::memcpy(n.bytes + 33, addr, sizeof(addr));
    return n;
}

// Board-count records: class, valid, slot, type, index.
void Boards(CHwProcessorInfo& p, const std::vector<std::vector<uint8_t>>& entries) {
    std::vector<SBoardCountPackage> r(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        r[i].bytes[0] = entries[i][0];
        r[i].bytes[1] = entries[i][1];
        r[i].bytes[2] = entries[i][2];
        r[i].bytes[4] = entries[i][3];
        r[i].bytes[5] = entries[i][4];
    }
    p.SetBoardProtocolMark(r.data(), int(r.size()));
    p.CreatBoardInfoObjectEx();
}

SScreenGroupIndexInfo GroupList(int count) {
    SScreenGroupIndexInfo g;
    g.count = count;
    g.hasArray = true;
    for (int i = 0; i < count; ++i) g.groupIndexes.push_back(uint8_t(i));
    return g;
}

}  // namespace

TEST(VideoProcStateRecord, MissingProcessorLeavesRecordUntouched) {
    SService s;
    s.Add(4);
    auto r = std::make_unique<SProcessorVInfo>();
    r->processorID = 77;
    r->portCount = 9;
    r->groups.resize(1);
    for (int part : {-1, 5, 10}) {
        EXPECT_FALSE(s.info->GetProcessVInfoByID(5, r.get(), part));
        EXPECT_FALSE(s.info->GetProcessVInfoByIndex(1, r.get(), part));
        EXPECT_EQ(r->processorID, 77u);
        EXPECT_EQ(r->portCount, 9);
        EXPECT_EQ(r->groups.size(), 1u);
    }
    EXPECT_EQ(s.info->GetProcessVInfoByID(5), nullptr);
    EXPECT_FALSE(s.info->GetProcessVInfoByID(4, nullptr, -1));
    std::unique_ptr<SProcessorVInfo> held(s.info->GetProcessVInfoByID(4));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->processorID, 4u);
}

TEST(VideoProcStateRecord, PartialRefreshKeepsWhatItDoesNotName) {
    SService s;
    CHwProcessorInfo* p = s.Add(3);
    p->m_regularInfo.SetProcessorNetInfo(Net(100));
    ASSERT_EQ(p->SetScreenGroupCountInfo(GroupList(2)), 0u);
    auto r = std::make_unique<SProcessorVInfo>();
    r->portCount = 5;  // a full fill resets it
    ASSERT_TRUE(s.info->GetProcessVInfoByIndex(0, r.get(), -1));
    EXPECT_EQ(r->processorID, 3u);
    EXPECT_EQ(r->portCount, 0);
    // Each address's first number in the value's highest byte, as the reply
    // carried it first: 192.168.0.100/24 by 192.168.0.1.
    const uint32_t first[3] = {0xC0A80064u, 0xFFFFFF00u, 0xC0A80001u};
    EXPECT_EQ(std::memcmp(r->addr[0], first, sizeof(first)), 0);
    EXPECT_EQ(r->groupCount, 2);

    // A new address reaches the record only through the parts that name it.
    p->m_regularInfo.SetProcessorNetInfo(Net(7));
    for (int part : {10, 14, 7, 8}) {
        ASSERT_TRUE(s.info->GetProcessVInfoByID(3, r.get(), part));
        EXPECT_EQ(std::memcmp(r->addr[0], first, sizeof(first)), 0) << part;
    }
    ASSERT_TRUE(s.info->GetProcessVInfoByID(3, r.get(), 5));
    EXPECT_EQ(r->addr[0][0], 0xC0A80007u);
}

// Bytes 184 to 186 of the basic information: whether the processor keeps a
// project, the first 64 KiB block of its area and the number of blocks.
TEST(VideoProcStateRecord, ProjectAreaFromTheBasicInformation) {
    SService s;
    CHwProcessorInfo* p = s.Add(0);
    SAnswerProcessorBasicInfo b;
    b.bytes[16] = 2;
    b.bytes[184] = 1;
    b.bytes[185] = 0x20;
    b.bytes[186] = 0x10;
    p->m_regularInfo.SetProcessorBasicInfo(b);
    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(s.info->GetProcessVInfoByID(0, r.get(), -1));
    EXPECT_EQ(r->support.saveProject, 1);
    EXPECT_EQ(r->storedProjectStart, 0x20);
    EXPECT_EQ(r->storedProjectCount, 0x10);

    b.bytes[184] = b.bytes[185] = b.bytes[186] = 0;
    p->m_regularInfo.SetProcessorBasicInfo(b);
    ASSERT_TRUE(s.info->GetProcessVInfoByID(0, r.get(), -1));
    EXPECT_EQ(r->support.saveProject, 0);
    EXPECT_EQ(r->storedProjectCount, 0);
}

TEST(VideoProcStateRecord, ArraysStopAtTheirLimits) {
    SService s;
    CHwProcessorInfo* p = s.Add(1);
    SAnswerProcessorBasicInfo basic;
    basic.bytes[16] = 3;
    basic.bytes[30] = 41;  // net ports
    p->m_regularInfo.SetProcessorBasicInfo(basic);
    Boards(*p, {{4, 1, 3, 16, 0}, {5, 1, 5, 130, 0}, {4, 1, 9, 16, 1}});
    // Slot 3: eleven inputs; slot 5: forty-one net ports; slot 9: no objects.
    SFeedstageCountPackage inputs;
    inputs.head[0] = 16;
    inputs.head[1] = 11;
    for (int i = 0; i < 11; ++i) inputs.entries.insert(inputs.entries.end(), {16, uint8_t(i)});
    ASSERT_EQ(p->GetBoardInfo(3)->CreateFeedstageObject(inputs), 0u);
    p->GetBoardInfo(5)->GetOutputNetPortInfo()->SimulativeInfo_Initialize(
        p->GetBoardInfo(5)->GetBoardMark(), 41);
    ASSERT_EQ(p->SetScreenGroupCountInfo(GroupList(33)), 0u);
    ASSERT_EQ(p->GetScreenGroupCount(), 33);

    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), -1));
    EXPECT_EQ(r->groupCount, 32);
    ASSERT_EQ(r->groups.size(), 32u);
    EXPECT_EQ(r->groups[31].groupIndex, 31);
    ASSERT_EQ(r->boardCount, 3);
    const SBoardInfo& in = r->boards[0];
    EXPECT_EQ(in.boardClass, 4);
    EXPECT_EQ(in.slotNum, 3);
    ASSERT_EQ(in.inputs.size(), 10u);
    EXPECT_EQ(in.inputs[9].sourceIndex, 9);
    EXPECT_EQ(in.inputs[9].present, 1);
    const SBoardInfo& out = r->boards[1];
    EXPECT_EQ(out.boardClass, 5);
    ASSERT_EQ(out.ports.size(), 40u);
    EXPECT_EQ(out.ports[39].portNum, 39);
    EXPECT_EQ(out.fibers.size(), 0u);     // the basic information reports no fibre port
    EXPECT_EQ(r->boards[2].boardSeq, 1);  // second input board

    // A board list no longer holding a slot's board: the entry keeps its
    // content, marked absent.
    p->ClearBoardInfoObject();
    ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), 14));
    EXPECT_EQ(r->boards[0].present, 0);
    EXPECT_EQ(r->boards[0].slotNum, 3);
    EXPECT_EQ(r->boards[0].inputs.size(), 10u);
}

// The record also carries the synchronisation record, the input groupings,
// each group's scene cycle, other settings and outputs, and each board's
// program versions, each refreshed by its own part.
TEST(VideoProcStateRecord, CarriesSyncGroupingsCycleOtherOutputsAndVersions) {
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CProcessorVInfo service(create);
    ASSERT_EQ(service.DemoDevice_Init(0, 0x20003), RC_OK);
    CHwProcessorInfo& p = *service.GetProcessorInfo(0);
    CScreenGroupInfo& g = *p.GetGroupInfo(0);

    const auto vsync = [&](int32_t source) {
        std::vector<char> r(64, 0);
        std::memcpy(r.data(), &source, 4);
        ASSERT_EQ(service.SetDemoDeviceInfo(0, 0x30, r.data(), false), RC_OK);
    };
    const auto cycle = [&](uint8_t interval) {
        SVSHSceneCycleContent c;
        c.bytes[2] = 1;  // cycle on
        c.bytes[3] = interval;
        c.bytes[14] = 2;  // two scenes: 5 and 9
        c.bytes[16] = 5;
        c.bytes[18] = 9;
        g.SetSceneCycleInfo(c);
    };
    const auto other = [&](uint8_t byteG) {
        SVSHScreenGroupOtherPackage o;
        o.bytes[13] = 1;  // flag A
        o.bytes[14] = 0x34;
        o.bytes[15] = 0x12;  // value B
        o.bytes[28] = 7;     // value D
        o.bytes[44] = 0x44;  // value E
        o.bytes[48] = 0x48;  // value F
        o.bytes[52] = byteG;
        o.bytes[53] = 0x5A;  // byte H
        g.SetScreenGroupOtherInfo(o);
    };
    const auto grouping = [&](uint8_t number, int interfaces) {
        SInputVideoGrouping e;
        e.number = number;
        e.interfaces.resize(size_t(interfaces));
        e.interfaces.back().mark.slotNum = 3;
        p.GetVideoGrouping()->push_back(e);
    };
    vsync(2);
    cycle(16);
    other(0x02);
    grouping(3, 2);

    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(service.GetProcessVInfoByID(0, r.get(), -1));
    EXPECT_EQ(r->vsyncInfo.VSyncSource, 2u);
    ASSERT_EQ(r->groupings.size(), 1u);
    EXPECT_EQ(r->groupings[0].number, 3);
    ASSERT_EQ(r->groupings[0].interfaces.size(), 2u);
    EXPECT_EQ(r->groupings[0].interfaces[1].mark.slotNum, 3);
    ASSERT_EQ(r->groups.size(), 1u);
    const SScreenGroupVInfo& group = r->groups[0];
    EXPECT_TRUE(group.sceneCycle.bCycleOn);
    EXPECT_EQ(group.sceneCycle.interval, 16u);
    EXPECT_EQ(group.sceneCycle.listCount, 2u);
    EXPECT_EQ(group.sceneCycle.list[1], 9);
    EXPECT_EQ(group.otherFlagA, 1);
    EXPECT_EQ(group.otherValueB, 0x1234u);
    EXPECT_EQ(group.otherValueD, 7u);
    EXPECT_EQ(group.otherValueE, 0x44u);
    EXPECT_EQ(group.otherValueF, 0x48u);
    EXPECT_EQ(group.otherByteGBit1, 1);
    EXPECT_EQ(group.otherByteGBit0, 0);
    EXPECT_EQ(group.otherByteH, 0x5A);
    // The demo group's four outputs: "OUTPUT n", 1920 x 1080 each.
    ASSERT_EQ(group.outputCount, 4);
    EXPECT_STREQ(group.outputs[3].name, "OUTPUT 3");
    EXPECT_EQ(group.outputs[3].x, 1920u);
    EXPECT_EQ(group.outputs[3].y, 1080u);
    EXPECT_EQ(group.outputs[3].boardType, 255u);
    int withVersions = 0;
    for (int i = 0; i < r->boardCount; ++i) {
        const SBoardInfo& b = r->boards[i];
        EXPECT_EQ(int(b.fpgaVersions.size()), p.GetFPGAVersionCount(b.slotNum));
        EXPECT_EQ(int(b.armVersions.size()), p.GetARMVersionCount(b.slotNum));
        withVersions += b.fpgaVersions.empty() && b.armVersions.empty() ? 0 : 1;
    }
    EXPECT_GT(withVersions, 0);

    // Each part refreshes its own field only.
    vsync(4);
    cycle(32);
    other(0x01);
    grouping(8, 1);
    ASSERT_TRUE(service.GetProcessVInfoByID(0, r.get(), 6));
    EXPECT_EQ(r->vsyncInfo.VSyncSource, 4u);
    EXPECT_EQ(r->groups[0].sceneCycle.interval, 16u);
    EXPECT_EQ(r->groupings.size(), 1u);
    ASSERT_TRUE(service.GetProcessVInfoByID(0, r.get(), 11));
    EXPECT_EQ(r->groups[0].sceneCycle.interval, 32u);
    EXPECT_EQ(r->groups[0].otherByteGBit0, 0);
    ASSERT_TRUE(service.GetProcessVInfoByID(0, r.get(), 13));
    EXPECT_EQ(r->groups[0].otherByteGBit0, 1);
    EXPECT_EQ(r->groups[0].otherByteGBit1, 0);
    ASSERT_TRUE(service.GetProcessVInfoByID(0, r.get(), 16));
    ASSERT_EQ(r->groupings.size(), 2u);
    EXPECT_EQ(r->groupings[1].number, 8);
}

// The group's 3D reply reaches the record's 3D block with parts -1 and 9 only.
TEST(VideoProcStateRecord, GroupThreeDReachesTheRecord) {
    SService s;
    CHwProcessorInfo* p = s.Add(2);
    ASSERT_EQ(p->SetScreenGroupCountInfo(GroupList(1)), 0u);
    const auto reply = [&](uint8_t enable, uint8_t rightFirst, uint8_t mode) {
        // Group 0; flags; delay 0x12345; mode; offsets 320 and 240; two
        // entries: slot 3 type 16 index 1 source 161/2 cut 5, slot 258 type 17
        // index 0 source 160/7.
        const std::vector<uint8_t> b = {
            0, enable, rightFirst, 0x45, 0x23, 0x01, 0x00, mode, 0x40, 0x01, 0xF0, 0x00, 0, 0, 0, 0,
            2,                                                             // entries
            3, 0,      16,         1,    161,  2,    5,    0,    0,    0,  //
            2, 1,      17,         0,    160,  7,    0,    0,    0,    0};
        SVSH3DInfoPackage r;
        std::memcpy(r.bytes, b.data(), b.size());
        ASSERT_EQ(p->GetGroupInfo(0)->SetScreenGroup3DInfo(r), 0u);
    };
    reply(1, 0, 2);
    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(s.info->GetProcessVInfoByID(2, r.get(), -1));
    ASSERT_EQ(r->groups.size(), 1u);
    const SHwSender3D& d = r->groups[0].threeD;
    EXPECT_TRUE(d.bEnable3D);
    EXPECT_FALSE(d.bRightFirst);
    EXPECT_EQ(d.delayTime, 0x12345u);
    EXPECT_EQ(d.mode, 2);
    EXPECT_EQ(d.xOffset, 320);
    EXPECT_EQ(d.yOffset, 240);
    const sVideoMark& a = d.rightEyeInputNumber[0];
    EXPECT_EQ(a.slotNum, 3);
    EXPECT_EQ(a.boardType, 16);
    EXPECT_EQ(a.boardIndex, 1);
    EXPECT_EQ(a.sourceType, 161);
    EXPECT_EQ(a.sourceIndex, 2);
    EXPECT_EQ(a.cutID, 5);
    EXPECT_EQ(d.rightEyeInputNumber[1].slotNum, 258);
    EXPECT_EQ(d.rightEyeInputNumber[1].sourceType, 160);
    EXPECT_EQ(d.rightEyeInputNumber[1].sourceIndex, 7);
    EXPECT_EQ(d.rightEyeInputNumber[2].slotNum, 0);

    reply(0, 1, 3);
    ASSERT_TRUE(s.info->GetProcessVInfoByID(2, r.get(), 10));
    EXPECT_TRUE(r->groups[0].threeD.bEnable3D);  // part 10 leaves the 3D block
    ASSERT_TRUE(s.info->GetProcessVInfoByID(2, r.get(), 9));
    EXPECT_FALSE(r->groups[0].threeD.bEnable3D);
    EXPECT_TRUE(r->groups[0].threeD.bRightFirst);
    EXPECT_EQ(r->groups[0].threeD.mode, 3);
}

// Part 10 brings new scenes; a scene no longer listed keeps its old entry
// until a full fill resets the record.
TEST(VideoProcStateRecord, SceneRefreshKeepsUnlistedScenes) {
    SService s;
    CHwProcessorInfo* p = s.Add(1);
    ASSERT_EQ(p->SetScreenGroupCountInfo(GroupList(1)), 0u);
    CScreenGroupInfo& g = *p->GetGroupInfo(0);
    const auto list = [&](std::vector<uint8_t> scenes) {
        SPresetSceneCountPackage c;
        c.bytes[1] = uint8_t(scenes.size());
        for (size_t i = 0; i < scenes.size(); ++i) c.bytes[3 + 2 * i] = scenes[i];
        ASSERT_EQ(g.SetPresetSceneCount(c), 0u);
    };
    const auto name = [&](uint8_t scene, const char* text) {
        SPresetSceneNamePackage n;
        n.bytes[0] = scene;
        std::memcpy(n.bytes + 6, text, std::strlen(text));
        ASSERT_EQ(g.SetScreenGroupSceneName(n), 0u);
    };
    list({2});
    name(2, "Two");
    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), -1));
    ASSERT_EQ(r->groups.size(), 1u);
    EXPECT_EQ(r->groups[0].presets[2].valid, 1);
    EXPECT_EQ(r->groups[0].presetCount, 1);
    EXPECT_EQ(r->groups[0].presetNumbers[0], 2);

    list({200, 4});  // a number past the 128 scenes is skipped
    name(4, "Four");
    ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), 10));
    const SScreenGroupVInfo& after = r->groups[0];
    EXPECT_EQ(after.presetCount, 2);
    // The list itself is the processor's, the number past the scenes too.
    EXPECT_EQ(after.presetNumbers[0], 200);
    EXPECT_EQ(after.presetNumbers[1], 4);
    EXPECT_EQ(after.presets[4].valid, 1);
    EXPECT_STREQ(after.presets[4].name, "Four");
    EXPECT_EQ(after.presets[2].valid, 1);  // not listed: kept as it was
    EXPECT_STREQ(after.presets[2].name, "Two");
    ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), -1));
    EXPECT_EQ(r->groups[0].presets[2].valid, 0);
    EXPECT_EQ(r->groups[0].presets[2].name[0], 0);
}

// A detection that missed group answers leaves the model a partial list
// while the record keeps the groups read before: a later scene refresh
// goes to the group of its number, and the record's list stays.
TEST(VideoProcStateRecord, PartRefreshOfAModelReadInPartKeepsTheRecordsGroups) {
    SService s;
    CHwProcessorInfo* p = s.Add(1);
    ASSERT_EQ(p->SetScreenGroupCountInfo(GroupList(2)), 0u);
    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), -1));
    ASSERT_EQ(r->groups.size(), 2u);
    r->groups[0].layerCount = 3;
    r->groups[1].layerCount = 1;

    SScreenGroupIndexInfo onlySecond;
    onlySecond.count = 1;
    onlySecond.hasArray = true;
    onlySecond.groupIndexes = {1};
    ASSERT_EQ(p->SetScreenGroupCountInfo(onlySecond), 0u);
    p->SetGroupsUnread(true);
    SPresetSceneCountPackage c;
    c.bytes[1] = 1;
    c.bytes[3] = 5;
    ASSERT_EQ(p->GetGroupInfo(1)->SetPresetSceneCount(c), 0u);

    for (int part : {10, 11, 13}) {
        ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), part)) << part;
        ASSERT_EQ(r->groups.size(), 2u) << part;
        EXPECT_EQ(r->groupCount, 2) << part;
        EXPECT_EQ(r->groups[0].groupIndex, 0) << part;
        EXPECT_EQ(r->groups[0].layerCount, 3) << part;
        EXPECT_EQ(r->groups[0].presets[5].valid, 0) << part;
        EXPECT_EQ(r->groups[1].groupIndex, 1) << part;
        EXPECT_EQ(r->groups[1].layerCount, 1) << part;
    }
    EXPECT_EQ(r->groups[1].presets[5].valid, 1);
}

// A preset scene keeps the cutting lines and the colour it was stored with;
// the record carries them with the scene.
TEST(VideoProcStateRecord, ScenesCarryTheirCuttingLinesAndColour) {
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CProcessorVInfo service(create);
    ASSERT_EQ(service.DemoDevice_Init(0, 0x20003), RC_OK);
    CHwProcessorInfo& p = *service.GetProcessorInfo(0);
    CScreenGroupInfo& g = *p.GetGroupInfo(0);

    // Cutting lines shown, x at 1000 and 2000, y at 500.
    SGroupCuttingLinePackage lines;
    const uint8_t head[] = {0, 1, 2, 1};
    std::memcpy(lines.bytes, head, sizeof head);
    lines.bytes[8] = 0xE8;
    lines.bytes[9] = 0x03;
    lines.bytes[10] = 0xD0;
    lines.bytes[11] = 0x07;
    lines.bytes[72] = 0xF4;
    lines.bytes[73] = 0x01;
    ASSERT_EQ(g.SetScreenGroupCuttingLineInfo(lines), 0u);
    // Brightness 5000, then exact colour on with the custom space's first
    // value 0.64 and the post-calibration luminance 900.
    SGroupColorPackage colour;
    colour.bytes[1] = 0x88;
    colour.bytes[2] = 0x13;
    ASSERT_EQ(g.SetScreenGroupColor(colour), 0u);
    SGroupExactColorPackage exact;
    exact.bytes[1] = 1;
    const float first = 0.64f;
    std::memcpy(exact.bytes + 5, &first, 4);
    exact.bytes[94] = 0x84;
    exact.bytes[95] = 0x03;
    ASSERT_EQ(g.SetScreenGroupExactColor(exact), 0u);
    SVSaveScene save;
    save.sceneIndex = 9;
    ASSERT_EQ(g.SetSimulativeInfo(0x1001, reinterpret_cast<const char*>(&save)), 0u);
    SPresetSceneCountPackage list;
    list.bytes[1] = 1;
    list.bytes[3] = 9;
    ASSERT_EQ(g.SetPresetSceneCount(list), 0u);

    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(service.GetProcessVInfoByID(0, r.get(), -1));
    ASSERT_EQ(r->groups.size(), 1u);
    const SSceneVInfo& scene = r->groups[0].presets[9];
    EXPECT_EQ(scene.valid, 1);
    EXPECT_EQ(scene.cuttingLines.enable, 1);
    EXPECT_EQ(scene.cuttingLines.count0, 2);
    EXPECT_EQ(scene.cuttingLines.count1, 1);
    EXPECT_EQ(scene.cuttingLines.pos0[0], 1000);
    EXPECT_EQ(scene.cuttingLines.pos0[1], 2000);
    EXPECT_EQ(scene.cuttingLines.pos1[0], 500);
    EXPECT_EQ(scene.colour.brightness, 5000);
    EXPECT_EQ(scene.colour.exactColor, 1);
    EXPECT_EQ(scene.colour.customColorSpace[0], 0.64f);
    EXPECT_EQ(scene.colour.hdrScreenBright, 900);
    // A scene stored before keeps its copy through a refresh of the scenes.
    ASSERT_EQ(g.SetScreenGroupColor(SGroupColorPackage()), 0u);
    ASSERT_TRUE(service.GetProcessVInfoByID(0, r.get(), 10));
    EXPECT_EQ(r->groups[0].presets[9].colour.brightness, 5000);
}

// The group header carries the low 8 bits of the group's layer count and is
// refreshed by every part that runs the group section; the layers
// themselves only by parts -1 and 9.
TEST(VideoProcStateRecord, TheGroupHeaderCarriesTheLayerCountByte) {
    SService s;
    CHwProcessorInfo* p = s.Add(1);
    ASSERT_EQ(p->SetScreenGroupCountInfo(GroupList(1)), 0u);
    CScreenGroupInfo& g = *p->GetGroupInfo(0);
    const auto layersTo = [&](int n) {
        for (int i = g.GetLayerCount(); i < n; ++i) ASSERT_EQ(g.InsertLayerInfoToVector(i), RC_OK);
    };
    layersTo(300);  // 0x12C: the byte keeps 0x2C
    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), -1));
    ASSERT_EQ(r->groups.size(), 1u);
    EXPECT_EQ(r->groups[0].layerCountByte, 44);
    EXPECT_EQ(r->groups[0].layerCount, 64);

    g.ClearLayerInfoObject();
    layersTo(3);
    for (int part : {10, 11, 13}) {
        SCOPED_TRACE(part);
        r->groups[0].layerCountByte = 0;
        ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), part));
        EXPECT_EQ(r->groups[0].layerCountByte, 3);
        EXPECT_EQ(r->groups[0].layerCount, 64) << "the layers wait for parts -1 and 9";
    }
    r->groups[0].layerCountByte = 0;
    ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), 14));
    EXPECT_EQ(r->groups[0].layerCountByte, 0) << "an unknown part runs no group section";
    ASSERT_TRUE(s.info->GetProcessVInfoByID(1, r.get(), 9));
    EXPECT_EQ(r->groups[0].layerCountByte, 3);
    EXPECT_EQ(r->groups[0].layerCount, 3);
}
