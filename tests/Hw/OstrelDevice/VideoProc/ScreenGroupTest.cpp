// The screen-group model: layers and their order, outputs, preset scenes,
// the group records filled from replies laid out by hand, the cut of
// over-long lists and the demo group.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DeviceSimulator.h"
#include "ResultCode.h"
#include "ScreenGroupInfo.h"

using fenxtest::Hex;

namespace {

template <typename R>
R Rec(std::initializer_list<std::pair<size_t, std::string>> fields) {
    R r;
    for (const auto& f : fields) std::memcpy(r.bytes + f.first, f.second.data(), f.second.size());
    return r;
}

SGroupLayerPackage Layer(uint8_t index, uint8_t sourceIndex) {
    SGroupLayerPackage r;
    r.bytes[0] = 2;
    r.bytes[1] = index;
    r.bytes[2] = 3;  // slot 3
    r.bytes[4] = 16;
    r.bytes[6] = 16;
    r.bytes[7] = sourceIndex;
    r.bytes[8] = 0x05;
    r.bytes[9] = 7;
    r.bytes[11] = 0x34;
    r.bytes[12] = 0x12;
    r.bytes[13] = uint8_t(10 * index);
    r.bytes[21] = 0x80;  // width 1920
    r.bytes[22] = 0x07;
    return r;
}

// The source indexes of the layers in list order, and whether each layer's
// index field is its position.
std::vector<uint32_t> Order(const CScreenGroupInfo& g) {
    std::vector<uint32_t> order;
    for (int i = 0; i < g.GetLayerCount(); ++i) {
        order.push_back(g.GetLayerInfo(i)->mark.sourceIndex);
        EXPECT_EQ(g.GetLayerInfo(i)->layerIndex, uint32_t(i));
    }
    return order;
}

}  // namespace

TEST(VideoProcScreenGroup, LayersArriveInIndexOrder) {
    CScreenGroupInfo g;
    EXPECT_EQ(g.SetScreenGroupLayerInfo(Layer(1, 0)), 0xE083025Cu);
    ASSERT_EQ(g.SetScreenGroupLayerInfo(Layer(0, 0)), RC_OK);
    ASSERT_EQ(g.SetScreenGroupLayerInfo(Layer(1, 1)), RC_OK);
    ASSERT_EQ(g.SetScreenGroupLayerInfo(Layer(0, 9)), RC_OK);  // fills layer 0 again
    EXPECT_EQ(g.SetScreenGroupLayerInfo(Layer(3, 3)), 0xE083025Cu);
    ASSERT_EQ(g.GetLayerCount(), 2);
    const SLayerInfo* l = g.GetLayerInfo(1);
    EXPECT_EQ(l->groupNumber, 2u);
    EXPECT_EQ(l->mark.slotNum, 3u);
    EXPECT_EQ(l->mark.boardType, 16u);
    EXPECT_EQ(l->mark.sourceType, 16u);
    EXPECT_TRUE(l->bFlag[0]);
    EXPECT_FALSE(l->bFlag[1]);
    EXPECT_TRUE(l->bFlag[2]);
    EXPECT_EQ(l->value1, 7);
    EXPECT_EQ(l->value2, 0x1234);
    EXPECT_EQ(l->x, 10u);
    EXPECT_EQ(l->width, 1920u);
    EXPECT_EQ(l->origWidth, 0u);
    EXPECT_EQ(g.GetLayerInfo(0)->mark.sourceIndex, 9u);
    EXPECT_EQ(g.GetLayerInfo(2), nullptr);
    EXPECT_EQ(g.GetLayerInfo(-1), nullptr);
}

TEST(VideoProcScreenGroup, LayerOrderChanges) {
    const struct {
        int index;
        int kind;
        std::vector<uint32_t> order;
    } cases[] = {
        {1, 1, {0, 2, 3, 1}},                         // to the top of the list's end
        {2, 2, {2, 0, 1, 3}},                         // to the front
        {1, 3, {0, 2, 1, 3}},                         // one up
        {2, 4, {0, 2, 1, 3}},                         // one down
        {0, 4, {0, 1, 2, 3}},                         // the first cannot go down
        {3, 3, {0, 1, 2, 3}},                         // the last cannot go up
        {2, 3, {0, 1, 3, 2}},                         // the one below the last goes up
        {1, 4, {1, 0, 2, 3}},                         // the second goes down
        {4, 1, {0, 1, 2, 3}},                         // no such layer
        {-1, 2, {0, 1, 2, 3}}, {1, 5, {0, 1, 2, 3}},  // no such kind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index * 10 + c.kind);
        CScreenGroupInfo g;
        for (uint8_t i = 0; i < 4; ++i) ASSERT_EQ(g.SetScreenGroupLayerInfo(Layer(i, i)), RC_OK);
        g.ChangeLayerOrder(c.index, c.kind);
        EXPECT_EQ(Order(g), c.order);
        EXPECT_TRUE(g.IsLayerLockFree());
    }
}

TEST(VideoProcScreenGroup, OutputsAndScenes) {
    CScreenGroupInfo g;
    g.CreatSplicePortObject(2);
    ASSERT_EQ(g.SetScreenGroupOutputName(
                  Rec<SGroupOutputNamePackage>({{0, Hex("01 01")}, {2, "OUTPUT B"}})),
              RC_OK);
    EXPECT_EQ(g.SetScreenGroupOutputName(Rec<SGroupOutputNamePackage>({{0, Hex("01 02")}})),
              0xE0830254u);
    ASSERT_EQ(g.SetScreenGroupOutputCoordinate(Rec<SGroupOutputCoordinatePackage>(
                  {{0, Hex("01 01 05 00 82 01 A0 02")},
                   {8, Hex("80 07 00 00 00 00 00 00 80 07 00 00 38 04 00 00")}})),
              RC_OK);
    g.CreatSplicePortObject(2);  // the same count keeps the outputs
    EXPECT_STREQ(g.GetOutputNameInfo(1)->name, "OUTPUT B");
    bool found = false;
    const SGroupOutputCoordinate c = g.GetOutputCoordinate(1, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(c.mark.slotNum, 5u);
    EXPECT_EQ(c.mark.boardType, 130u);
    EXPECT_EQ(c.mark.boardIndex, 1u);
    EXPECT_EQ(c.mark.sourceType, 160u);
    EXPECT_EQ(c.mark.sourceIndex, 2u);
    EXPECT_EQ(c.x, 1920u);
    EXPECT_EQ(c.height, 1080u);
    g.GetOutputCoordinate(2, &found);
    EXPECT_FALSE(found);
    g.CreatSplicePortObject(3);
    EXPECT_EQ(g.GetOutputNameInfo(1)->name[0], 0);

    EXPECT_EQ(g.GetSceneCount(), 128);
    EXPECT_EQ(g.SetScreenGroupSceneName(Rec<SPresetSceneNamePackage>({{0, Hex("80 00")}})),
              0xE0830255u);
    ASSERT_EQ(g.SetScreenGroupSceneName(
                  Rec<SPresetSceneNamePackage>({{0, Hex("7F 00")}, {6, "Last scene"}})),
              RC_OK);
    EXPECT_STREQ(g.GetSceneNameInfo(127)->name, "Last scene");
    EXPECT_EQ(g.GetSceneNameInfo(127)->sceneIndex, 127);
    EXPECT_EQ(g.GetSceneNameInfo(128), nullptr);

    ASSERT_EQ(g.CreateSceneLayerObject(4, 2), RC_OK);
    SSceneContentPackage layer;
    std::memcpy(layer.bytes, Layer(1, 6).bytes, sizeof layer.bytes);
    ASSERT_EQ(g.SetGroupSceneLayer(layer, 4), RC_OK);
    EXPECT_EQ(g.GetSceneLayerInfo(4, 1)->mark.sourceIndex, 6u);
    EXPECT_EQ(g.GetSceneLayerCount(4), 2);
    EXPECT_EQ(g.GetSceneLayerCount(128), -1);
    EXPECT_EQ(g.SetGroupSceneLayer(layer, 128), 0xE0830255u);
    EXPECT_EQ(g.SetGroupSceneLayer(layer, 5), 0xE0830256u);
    layer.bytes[1] = 2;  // one past the scene's two layers
    EXPECT_EQ(g.SetGroupSceneLayer(layer, 4), 0xE0830256u);
    g.ClearSceneLayerObject(4);
    EXPECT_EQ(g.GetSceneLayerCount(4), 0);
}

TEST(VideoProcScreenGroup, SceneCountListIsBoundedByItsRoom) {
    CScreenGroupInfo g;
    SPresetSceneCountPackage r;
    r.bytes[0] = 1;
    // A count of 300 for a list with room for 128 numbers: scenes 0, 2, 4 ...
    // and the last entry 200, which names no scene.
    r.bytes[1] = 0x2C;
    r.bytes[2] = 0x01;
    for (int i = 0; i < 128; ++i) r.bytes[3 + 2 * i] = uint8_t(2 * i);
    r.bytes[3 + 2 * 127] = 200;
    ASSERT_EQ(g.SetPresetSceneCount(r), RC_OK);
    EXPECT_EQ(g.SceneCount().count, 128);
    EXPECT_TRUE(g.IsEffectiveScene(0));
    EXPECT_FALSE(g.IsEffectiveScene(1));
    EXPECT_TRUE(g.IsEffectiveScene(126));
    EXPECT_FALSE(g.IsEffectiveScene(127));
    EXPECT_FALSE(g.IsEffectiveScene(128));
    EXPECT_FALSE(g.IsEffectiveScene(-1));
    // A new list clears the earlier marks.
    SPresetSceneCountPackage one;
    one.bytes[1] = 1;
    one.bytes[3] = 5;
    ASSERT_EQ(g.SetPresetSceneCount(one), RC_OK);
    EXPECT_FALSE(g.IsEffectiveScene(0));
    EXPECT_TRUE(g.IsEffectiveScene(5));
}

TEST(VideoProcScreenGroup, ThreeDAndBackupListsAreCutToTheirRoom) {
    CScreenGroupInfo g;
    // A 3D record of 12 entries: the 8 that fit are kept.
    std::string threeD = Hex("02 01 00 78 56 34 12 09 0A 00 0B 00 00 00 00 00 0C");
    for (int i = 0; i < 8; ++i) {
        std::string e(10, '\0');
        e[0] = char(i + 1);
        e[2] = 16;
        e[4] = 17;
        e[5] = char(i);
        e[6] = char(0x40 + i);
        threeD += e;
    }
    SVSH3DInfoPackage r;
    r.Assign(reinterpret_cast<const uint8_t*>(threeD.data()), threeD.size());
    ASSERT_EQ(g.SetScreenGroup3DInfo(r), RC_OK);
    const SGroup3DInfo& t = g.ThreeD();
    EXPECT_EQ(t.count, 8u);
    EXPECT_TRUE(t.bFlag1);
    EXPECT_FALSE(t.bFlag2);
    EXPECT_EQ(t.value1, 0x12345678u);
    EXPECT_EQ(t.value2, 9u);
    EXPECT_EQ(t.value3, 10u);
    EXPECT_EQ(t.value4, 11u);
    EXPECT_EQ(t.entries[7].slotNum, 8);
    EXPECT_EQ(t.entries[7].sourceIndex, 7);
    EXPECT_EQ(t.entries[7].cutID, 0x47);
    EXPECT_EQ(t.entries[0].sourceType, 17);

    // A smaller count later keeps the entries past it.
    SVSH3DInfoPackage two = r;
    two.bytes[16] = 2;
    two.bytes[17] = 0x21;
    ASSERT_EQ(g.SetScreenGroup3DInfo(two), RC_OK);
    EXPECT_EQ(g.ThreeD().count, 2u);
    EXPECT_EQ(g.ThreeD().entries[0].slotNum, 0x21);
    EXPECT_EQ(g.ThreeD().entries[7].cutID, 0x47);

    SVSHSignalBackUpPackage b;
    b.bytes[0] = 2;
    b.bytes[1] = 3;
    b.bytes[4] = 30;  // more than the 26 the model holds
    for (int i = 0; i < 26; ++i) {
        b.bytes[5 + 6 * i] = uint8_t(i);
        b.bytes[5 + 6 * i + 5] = uint8_t(100 + i);
    }
    ASSERT_EQ(g.SetScreenGroupBackUp(b), RC_OK);
    EXPECT_EQ(g.SignalBackup().count, 26u);
    EXPECT_EQ(g.SignalBackup().value, 3u);
    EXPECT_EQ(g.SignalBackup().entries[25].slotNum, 25);
    EXPECT_EQ(g.SignalBackup().entries[25].sourceIndex, 125);
}

TEST(VideoProcScreenGroup, GroupRecords) {
    CScreenGroupInfo g;
    ASSERT_EQ(
        g.SetScreenGroupExactColor(Rec<SGroupExactColorPackage>(
            {{1, Hex("01")}, {4, Hex("03 AA")}, {40, Hex("02 BB")}, {92, Hex("04 05 10 27 CC")}})),
        RC_OK);
    ASSERT_EQ(g.SetScreenGroupHdr(Rec<SGroupHdrPackage>({{1, Hex("02 01")}})), RC_OK);
    EXPECT_TRUE(g.Color().bExactColorOn);
    EXPECT_EQ(g.Color().outColorSpaceMode, 3u);
    EXPECT_EQ(g.Color().customColor[0], 0xAA);
    EXPECT_EQ(g.Color().lcpColorMode, 2);
    EXPECT_EQ(g.Color().lcpMeasured[0], 0xBB);
    EXPECT_EQ(g.Color().lcbColorMode, 4);
    EXPECT_EQ(g.Color().lcbStandardSpace, 5);
    EXPECT_EQ(g.Color().lcbLuminance, 10000);
    EXPECT_EQ(g.Color().lcbMeasured[0], 0xCC);
    EXPECT_EQ(g.Color().hdrMode, 2u);
    EXPECT_TRUE(g.Color().bHdrDynamicCali);
    // The colour reply clears the exact colour and HDR with it; the wire
    // order is tone, saturation, compensation, contrast.
    ASSERT_EQ(g.SetScreenGroupColor(
                  Rec<SGroupColorPackage>({{0, Hex("01 10 27 03 64 19 10 27 20 4E 30 75")},
                                           {16, Hex("01 00 02 00 03 00 04 00")}})),
              RC_OK);
    const SGroupColorInfo& c = g.Color();
    EXPECT_FALSE(c.bExactColorOn);
    EXPECT_EQ(c.outColorSpaceMode, 0u);
    EXPECT_EQ(c.lcbLuminance, 0);
    EXPECT_EQ(c.hdrMode, 0u);
    EXPECT_FALSE(c.bHdrDynamicCali);
    EXPECT_EQ(c.brightness, 10000);
    EXPECT_TRUE(c.bColorTempOn);
    EXPECT_TRUE(c.bLowBrightOn);
    EXPECT_EQ(c.colorTemp, 6500);
    EXPECT_EQ(c.greenGain, 20000);
    EXPECT_EQ(c.blueGain, 30000);
    EXPECT_EQ(c.tone, 1);
    EXPECT_EQ(c.saturation, 2);
    EXPECT_EQ(c.brightCompensation, 3);
    EXPECT_EQ(c.contrast, 4);

    ASSERT_EQ(g.SetScreenGroupEDID(
                  Rec<SGroupEDIDPackage>({{0, Hex("01 00 00 70 17 80 07 38 04 02 31")}})),
              RC_OK);
    EXPECT_EQ(g.EDID().frameRate, 6000u);
    EXPECT_EQ(g.EDID().bitDepth, 12u);
    EXPECT_EQ(g.EDID().optionBit8, 1u);
    EXPECT_EQ(g.EDID().timingMode, 1u);  // bits 12 and 13: bit 12 wins
    EXPECT_FALSE(g.EDID().bOptionBit11);

    ASSERT_EQ(g.SetScreenGroupOtherInfo(
                  Rec<SVSHScreenGroupOtherPackage>({{0, Hex("01 00 00 00 04")},
                                                    {13, Hex("01 34 12")},
                                                    {28, Hex("09 41")},
                                                    {44, Hex("01 00 00 00 02 00 00 00 03 04")},
                                                    {60, Hex("DC 05")}})),
              RC_OK);
    ASSERT_EQ(g.SetScreenStateInfo(Rec<SScreenStateInfoPackage>(
                  {{1, Hex("01 01")}, {7, Hex("05 10 27 20 4E 30 75")}})),
              RC_OK);
    const SGroupOtherInfo& o = g.Other();
    EXPECT_TRUE(o.bFlag1);
    EXPECT_TRUE(o.bFlag2);
    EXPECT_EQ(o.value1, 0x1234u);
    EXPECT_EQ(o.value2, 9u);
    EXPECT_TRUE(o.bOption[0]);
    EXPECT_TRUE(o.bOption[6]);
    EXPECT_FALSE(o.bOption[1]);
    EXPECT_EQ(o.value4, 2u);
    EXPECT_EQ(o.byte2, 4);
    EXPECT_FLOAT_EQ(o.value5, 1.5f);
    EXPECT_TRUE(o.bScreenOn);
    EXPECT_TRUE(o.bScreenLocked);
    EXPECT_EQ(o.testMode, 5u);
    EXPECT_EQ(o.testBlue, 30000u);
    // Only the value 1 sets other flag 1.
    ASSERT_EQ(g.SetScreenGroupOtherInfo(Rec<SVSHScreenGroupOtherPackage>({{13, Hex("02")}})),
              RC_OK);
    EXPECT_FALSE(g.Other().bFlag1);

    // A progress record whose status is not 0 changes nothing.
    ASSERT_EQ(g.SetPicSendProgress(
                  Rec<SVSHGroupPicSendProgressPackage>({{1, Hex("01 01")}, {6, Hex("03 32")}})),
              RC_OK);
    EXPECT_EQ(g.PicProgress(1).progress, 0u);
    ASSERT_EQ(g.SetPicSendProgress(
                  Rec<SVSHGroupPicSendProgressPackage>({{1, Hex("01 00")}, {6, Hex("03 32")}})),
              RC_OK);
    EXPECT_EQ(g.PicProgress(1).progress, 50u);
    EXPECT_TRUE(g.PicProgress(1).bFlag1);
    EXPECT_EQ(g.PicProgress(0).progress, 0u);

    ASSERT_EQ(g.SetSceneCycleInfo(Rec<SVSHSceneCycleContent>(
                  {{0, Hex("01 01 02 10 27 00 00 05 00")}, {14, Hex("02 00 03 00 07 00")}})),
              RC_OK);
    EXPECT_TRUE(g.SceneCycle().bSceneMode);
    EXPECT_FALSE(g.SceneCycle().bCycleOn);
    EXPECT_EQ(g.SceneCycle().interval, 10000u);
    EXPECT_EQ(g.SceneCycle().listCount, 2u);
    EXPECT_EQ(g.SceneCycle().list[1], 7);

    ASSERT_EQ(g.SetScreenGroupOutputSplice(
                  Rec<SGroupSplicePackage>({{0, Hex("01 00 0F 00 00 70 08 00 00 04 01 02 02")}})),
              RC_OK);
    EXPECT_EQ(g.Splice().canvasWidth, 3840u);
    EXPECT_EQ(g.Splice().canvasHeight, 2160u);
    EXPECT_EQ(g.Splice().outputCount, 4u);
    EXPECT_EQ(g.GetOutputCount(), 0);  // the splice reply leaves the outputs
}

TEST(VideoProcScreenGroup, DemoGroup) {
    CScreenGroupInfo g;
    g.SimulativeScreenGroupInfo_Initialize();
    // GBK, as python3's "模拟分组1".encode("gbk") and "黑体".encode("gbk") give.
    EXPECT_STREQ(g.Name().name,
                 "\xC4\xA3\xC4\xE2\xB7\xD6\xD7\xE9"
                 "1");
    EXPECT_EQ(g.EDID().frameRate, 6000u);
    EXPECT_EQ(g.EDID().width, 1920);
    EXPECT_EQ(g.EDID().timingMode, 1u);
    EXPECT_STREQ(g.Subtitle().fontName, "\xBA\xDA\xCC\xE5");
    EXPECT_STREQ(g.Subtitle().text, "Welcome to use!");
    EXPECT_EQ(g.Subtitle().value2, 0xFFFF);
    EXPECT_TRUE(g.Subtitle().bStyle[1]);
    EXPECT_EQ(g.Color().colorTemp, 6500);
    EXPECT_EQ(g.Color().saturation, 20000);
    EXPECT_EQ(g.Splice().canvasWidth, 3840u);
    EXPECT_EQ(g.Splice().canvasHeight, 2160u);
    EXPECT_EQ(g.CuttingLine().list1[0], 1920);
    EXPECT_EQ(g.CuttingLine().list2[0], 1080);
    EXPECT_EQ(g.Other().testGreen, 10000u);
    EXPECT_FALSE(g.Other().bScreenOn);
    ASSERT_EQ(g.GetOutputCount(), 4);
    const uint32_t xs[4] = {0, 1920, 0, 1920}, ys[4] = {0, 0, 1080, 1080};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SGroupOutputInfo* o = g.GetOutputNameInfo(i);
        EXPECT_EQ(std::string(o->name), "OUTPUT " + std::to_string(i));
        EXPECT_EQ(o->x, xs[i]);
        EXPECT_EQ(o->y, ys[i]);
        EXPECT_EQ(o->width, 1920u);
        EXPECT_EQ(o->mark.boardType, 255u);
        EXPECT_EQ(o->mark.slotNum, 0xFFFFFFFFu);
    }
    ASSERT_EQ(g.GetLayerCount(), 2);
    const SLayerInfo* l = g.GetLayerInfo(1);
    EXPECT_EQ(l->mark.slotNum, 3u);
    EXPECT_EQ(l->mark.boardIndex, 1u);
    EXPECT_EQ(l->mark.sourceIndex, 1u);
    EXPECT_EQ(l->x, 1920u);
    EXPECT_EQ(l->origX, 1920u);
    EXPECT_TRUE(l->bFlag[0]);
    EXPECT_FALSE(l->bFlag[1]);
    EXPECT_TRUE(l->bFlag[2]);
}

namespace {

template <typename R>
const char* Raw(const R& r) {
    return reinterpret_cast<const char*>(&r);
}

}  // namespace

// The demo group's settings, one field each, on a fresh group whose
// values differ from the record's.
TEST(VideoProcScreenGroup, DemoSettingsReachTheirFields) {
    CScreenGroupInfo g;
    g.SimulativeScreenGroupInfo_Initialize();

    SVSetSceneName name;
    name.groupIndex = 0;
    name.sceneIndex = 9;
    std::strcpy(name.name, "Evening");
    ASSERT_EQ(g.SetSimulativeInfo(0x1003, Raw(name)), RC_OK);
    EXPECT_STREQ(g.GetSceneNameInfo(9)->name, "Evening");
    EXPECT_EQ(g.GetSceneNameInfo(9)->sceneIndex, 9);
    name.sceneIndex = 128;
    EXPECT_EQ(g.SetSimulativeInfo(0x1003, Raw(name)), 0xE0830255u);

    SVPresetColor colour;
    colour.sceneIndex = 9;
    colour.presetColorBright = 1;
    ASSERT_EQ(g.SetSimulativeInfo(0x1005, Raw(colour)), RC_OK);
    EXPECT_TRUE(g.IsPresetColorBright(9));
    EXPECT_FALSE(g.IsPresetColorBright(8));
    colour.sceneIndex = 128;
    EXPECT_EQ(g.SetSimulativeInfo(0x1005, Raw(colour)), 0xE0830255u);

    SVSetCuttingLineSwitch lines;
    lines.groupIndex = 3;
    lines.enable = 0;
    ASSERT_EQ(g.SetSimulativeInfo(0x1009, Raw(lines)), RC_OK);
    EXPECT_EQ(g.CuttingLine().groupNumber, 3u);
    EXPECT_FALSE(g.CuttingLine().bShown);
    SVSetCuttingLineCoordinate at;
    at.direction = 1;
    at.count = 2;
    at.positions[0] = 0x38;  // 1080
    at.positions[1] = 0x04;
    at.positions[2] = 0x70;  // 2160
    at.positions[3] = 0x08;
    ASSERT_EQ(g.SetSimulativeInfo(0x100A, Raw(at)), RC_OK);
    EXPECT_EQ(g.CuttingLine().count2, 2u);
    EXPECT_EQ(g.CuttingLine().list2[1], 2160);
    EXPECT_EQ(g.CuttingLine().count1, 1u);  // the first list stays
    EXPECT_EQ(g.CuttingLine().list1[0], 1920);

    SVSetScreenOnOrOff on;
    on.screenOn = 1;
    SVSetScreenLockScreen lock;
    lock.locked = 1;
    SVSetScreenTestMode test;
    test.testMode = 6;
    SVSetScreenTestModeRGB rgb;
    rgb.red = 1;
    rgb.green = 2;
    rgb.blue = 3;
    ASSERT_EQ(g.SetSimulativeInfo(0x1010, Raw(on)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x1011, Raw(lock)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x1012, Raw(test)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x1013, Raw(rgb)), RC_OK);
    EXPECT_TRUE(g.Other().bScreenOn);
    EXPECT_TRUE(g.Other().bScreenLocked);
    EXPECT_EQ(g.Other().testMode, 6u);
    EXPECT_EQ(g.Other().testRed, 1u);
    EXPECT_EQ(g.Other().testGreen, 2u);
    EXPECT_EQ(g.Other().testBlue, 3u);

    SVSetInputLayerOriginalCoordinate orig;
    orig.layerIndex = 1;
    orig.original = {100, 200, 300, 400};
    ASSERT_EQ(g.SetSimulativeInfo(0x1022, Raw(orig)), RC_OK);
    EXPECT_EQ(g.GetLayerInfo(1)->origX, 100u);
    EXPECT_EQ(g.GetLayerInfo(1)->origHeight, 400u);
    EXPECT_EQ(g.GetLayerInfo(1)->x, 1920u);  // the window stays
    orig.layerIndex = 3;
    EXPECT_EQ(g.SetSimulativeInfo(0x1022, Raw(orig)), 0xE083025Cu);
    SVChangeWindowOrder order;
    order.layerIndex = 1;
    order.orderKind = 2;
    ASSERT_EQ(g.SetSimulativeInfo(0x1024, Raw(order)), RC_OK);
    EXPECT_EQ(g.GetLayerInfo(0)->origX, 100u);
    EXPECT_EQ(g.GetLayerInfo(0)->layerIndex, 0u);

    SVSetGroupSubtitle sub;
    sub.style1 = true;
    std::strcpy(sub.fontName, "Mono");
    sub.param1 = 40;
    sub.param2 = 7;
    sub.param3 = 8;
    sub.option = false;
    std::strcpy(sub.text, "Hello");
    ASSERT_EQ(g.SetSimulativeInfo(0x1030, Raw(sub)), RC_OK);
    EXPECT_FALSE(g.Subtitle().bStyle[0]);
    EXPECT_TRUE(g.Subtitle().bStyle[1]);
    EXPECT_STREQ(g.Subtitle().fontName, "Mono");
    EXPECT_EQ(g.Subtitle().value1, 40);
    EXPECT_EQ(g.Subtitle().value2, 7);
    EXPECT_EQ(g.Subtitle().value3, 8);
    EXPECT_FALSE(g.Subtitle().bExtra);
    EXPECT_STREQ(g.Subtitle().text, "Hello");
    SVSetGroupSubtitleCoordinate area;
    for (int i = 0; i < 5; ++i) area.areaValues[i] = uint16_t(11 * (i + 1));
    SVSetGroupSubtitleSwitch subOff;
    subOff.enable = false;
    ASSERT_EQ(g.SetSimulativeInfo(0x1031, Raw(area)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x1032, Raw(subOff)), RC_OK);
    EXPECT_EQ(g.Subtitle().area[4], 55);
    EXPECT_FALSE(g.Subtitle().bShown);

    SVSetGroupLogoCoordinate logo;
    logo.x = 12;
    logo.y = 34;
    SVSetGroupLogoSwitch logoOn;
    logoOn.enable = true;
    ASSERT_EQ(g.SetSimulativeInfo(0x1040, Raw(logo)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x1041, Raw(logoOn)), RC_OK);
    EXPECT_EQ(g.Logo().x, 12);
    EXPECT_EQ(g.Logo().y, 34);
    EXPECT_TRUE(g.Logo().bShown);

    SVSetGroupColorTemperatureSwitch tempOff;
    SVSetGroupColorTemperature temp;
    temp.colorTemperature = 9300;
    SVSetScreenLowBright low;
    low.enable = 1;
    ASSERT_EQ(g.SetSimulativeInfo(0x1051, Raw(tempOff)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x1052, Raw(temp)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x105A, Raw(low)), RC_OK);
    EXPECT_FALSE(g.Color().bColorTempOn);
    EXPECT_EQ(g.Color().colorTemp, 9300);
    EXPECT_TRUE(g.Color().bLowBrightOn);

    // Exact colour and HDR: each into its own field.
    SVSetExactColorEnable exact;
    exact.enable = 1;
    ASSERT_EQ(g.SetSimulativeInfo(0x105B, Raw(exact)), RC_OK);
    EXPECT_TRUE(g.Color().bExactColorOn);
    struct SMode {
        int op;
        int value;
    };
    for (const SMode& m :
         {SMode{0x105C, 5}, SMode{0x105E, 6}, SMode{0x1060, 7}, SMode{0x1061, 9}}) {
        SVGroupMode r;
        r.mode = m.value;
        ASSERT_EQ(g.SetSimulativeInfo(m.op, Raw(r)), RC_OK);
    }
    EXPECT_EQ(g.Color().outColorSpaceMode, 5u);
    EXPECT_EQ(g.Color().lcpColorMode, 6);
    EXPECT_EQ(g.Color().lcbColorMode, 7);
    EXPECT_EQ(g.Color().lcbStandardSpace, 9);
    SVSetExactColorOutSpaceCustomColor custom;
    custom.customColor[31] = 0x5A;
    SVSetExactColorLCPMeasureColor lcp;
    lcp.measureColor[47] = 0x6B;
    SVSetExactColorLCBMeasureColor lcb;
    lcb.measureColor[0] = 0x7C;
    SVSetExactColorLCBLuminance lum;
    lum.luminance = 4000;
    SVSetHdrDynamicCaliEnable cali;
    cali.enable = 2;  // any non-zero value is on
    ASSERT_EQ(g.SetSimulativeInfo(0x105D, Raw(custom)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x105F, Raw(lcp)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x1064, Raw(lcb)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x1062, Raw(lum)), RC_OK);
    ASSERT_EQ(g.SetSimulativeInfo(0x1068, Raw(cali)), RC_OK);
    EXPECT_EQ(g.Color().customColor[31], 0x5A);
    EXPECT_EQ(g.Color().lcpMeasured[47], 0x6B);
    EXPECT_EQ(g.Color().lcbMeasured[0], 0x7C);
    EXPECT_EQ(g.Color().lcbLuminance, 4000);
    EXPECT_TRUE(g.Color().bHdrDynamicCali);

    SVSetGroupCanvas canvas;
    canvas.canvasWidth = 7680;
    canvas.canvasHeight = 1080;
    ASSERT_EQ(g.SetSimulativeInfo(0x1073, Raw(canvas)), RC_OK);
    EXPECT_EQ(g.Splice().canvasWidth, 7680u);
    EXPECT_EQ(g.Splice().canvasHeight, 1080u);
    EXPECT_EQ(g.Splice().outputCount, 4u);

    // An op code the group does not know changes nothing.
    EXPECT_EQ(g.SetSimulativeInfo(0x1007, Raw(canvas)), RC_OK);
    EXPECT_EQ(g.Splice().canvasWidth, 7680u);
}

// The demo EDID holds what a processor's reply would give back: a depth
// other than 10 or 12 reads 8, option bit 8 is the standard 1 alone, and a
// type other than 1 or 2 is timing mode 0.
TEST(VideoProcScreenGroup, DemoEdidKeepsTheReplyValues) {
    const struct {
        int depth, standard, type;
        uint32_t bitDepth, optionBit8, timingMode;
    } cases[] = {
        {10, 1, 2, 10, 1, 2}, {12, 0, 1, 12, 0, 1}, {8, 2, 0, 8, 0, 0},
        {9, 1, 3, 8, 1, 0},   {0, 0, -1, 8, 0, 0},  {16, 1, 1, 8, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        CScreenGroupInfo g;
        SVSetGrounpEDID edid;
        edid.groupIndex = 0;
        edid.rate = 5994;
        edid.width = 2560;
        edid.height = 1440;
        edid.colorDepth = c.depth;
        edid.standard = c.standard;
        edid.extendedMode = true;
        edid.edidType = c.type;
        edid.hFrontPorch = 48;
        ASSERT_EQ(g.SetSimulativeInfo(0x1071, Raw(edid)), RC_OK);
        EXPECT_EQ(g.EDID().frameRate, 5994u);
        EXPECT_EQ(g.EDID().height, 1440);
        EXPECT_EQ(g.EDID().bitDepth, c.bitDepth);
        EXPECT_EQ(g.EDID().optionBit8, c.optionBit8);
        EXPECT_TRUE(g.EDID().bOptionBit11);
        EXPECT_EQ(g.EDID().timingMode, c.timingMode);
        EXPECT_EQ(g.EDID().hFrontPorch, c.type == 1 ? 48 : 0);
    }
}

// The name, logo, subtitle, cutting-line, split-line and picture-path
// replies, laid out by hand; the bytes marked unread carry values that must
// not show.
TEST(VideoProcScreenGroup, OverlayAndLineRecords) {
    CScreenGroupInfo g;
    ASSERT_EQ(g.SetScreenGroupName(Rec<SGroupNamePackage>({{0, Hex("03")}, {1, "Hall A"}})), RC_OK);
    EXPECT_EQ(g.Name().groupNumber, 3u);
    EXPECT_STREQ(g.Name().name, "Hall A");
    ASSERT_EQ(g.SetScreenGroupName(Rec<SGroupNamePackage>({{0, Hex("03")}, {1, "B"}})), RC_OK);
    EXPECT_STREQ(g.Name().name, "B");  // the earlier name does not show behind it

    ASSERT_EQ(g.SetScreenGroupLogo(Rec<SScreenGroupLogoPackage>({{0, Hex("03 FE 10 00 20 01")}})),
              RC_OK);
    EXPECT_FALSE(g.Logo().bShown);  // bit 0 of FE is clear
    EXPECT_EQ(g.Logo().x, 16);
    EXPECT_EQ(g.Logo().y, 288);

    ASSERT_EQ(g.SetScreenGroupSubtitle(Rec<SGroupSubtitlePackage>(
                  {{0, Hex("03 01 01 00 02 00 03 00 04 00 05 00 FF FF 06")},
                   {15, "Song"},
                   {79, Hex("20 00 FF FF 07 00 01 EE EE EE EE")},
                   {90, "Good evening"}})),
              RC_OK);
    const SGroupSubtitleInfo& s = g.Subtitle();
    EXPECT_TRUE(s.bShown);
    EXPECT_EQ(s.area[0], 1);
    EXPECT_EQ(s.area[4], 5);
    EXPECT_FALSE(s.bStyle[0]);
    EXPECT_TRUE(s.bStyle[1]);
    EXPECT_TRUE(s.bStyle[2]);
    EXPECT_STREQ(s.fontName, "Song");
    EXPECT_EQ(s.value1, 32);
    EXPECT_EQ(s.value2, 0xFFFF);
    EXPECT_EQ(s.value3, 7);
    EXPECT_TRUE(s.bExtra);
    EXPECT_STREQ(s.text, "Good evening");

    ASSERT_EQ(g.SetScreenGroupCuttingLineInfo(Rec<SGroupCuttingLinePackage>(
                  {{0, Hex("03 01 02 01 09 09 09 09 80 07 00 0F")}, {72, Hex("38 04")}})),
              RC_OK);
    EXPECT_TRUE(g.CuttingLine().bShown);
    EXPECT_EQ(g.CuttingLine().count1, 2u);
    EXPECT_EQ(g.CuttingLine().count2, 1u);
    EXPECT_EQ(g.CuttingLine().list1[0], 1920);
    EXPECT_EQ(g.CuttingLine().list1[1], 3840);
    EXPECT_EQ(g.CuttingLine().list2[0], 1080);

    ASSERT_EQ(g.SetScreenGroupVideoOutSpiltLineInfo(Rec<SVSHGroupVideoOutSpiltLinePackage>(
                  {{0, Hex("03 03 02 01 09 09 09 09 00 05 00 0A")}, {70, Hex("34 12")}})),
              RC_OK);
    EXPECT_TRUE(g.SplitLine().bShown);
    EXPECT_EQ(g.SplitLine().value1, 2u);
    EXPECT_EQ(g.SplitLine().value2, 1u);
    EXPECT_EQ(g.SplitLine().positions[0], 1280u);
    EXPECT_EQ(g.SplitLine().positions[1], 2560u);
    EXPECT_EQ(g.SplitLine().positions[31], 0x1234u);

    ASSERT_EQ(g.SetFilePathInfo(Rec<SVSHGroupFilePathInfoPackage>(
                  {{0, "skipped!"}, {8, "/pics/a.bmp"}, {136, "/pics/b.bmp"}})),
              RC_OK);
    EXPECT_STREQ(g.FilePath().path1, "/pics/a.bmp");
    EXPECT_STREQ(g.FilePath().path2, "/pics/b.bmp");
}

// The EDID reply's flags word, bit by bit, and the reply clearing the whole
// record: a custom timing held before does not outlive it.
TEST(VideoProcScreenGroup, EdidReplyFlagsAndClearing) {
    const struct {
        const char* flags;  // bytes 9 and 10
        uint32_t depth, bit8;
        bool bit11;
        uint32_t mode;
    } cases[] = {
        {"00 00", 8, 0, false, 0}, {"03 00", 10, 0, false, 0}, {"02 00", 12, 0, false, 0},
        {"00 01", 8, 1, false, 0}, {"00 08", 8, 0, true, 0},   {"00 20", 8, 0, false, 2},
        {"00 30", 8, 0, false, 1}, {"04 10", 8, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        CScreenGroupInfo g;
        SVSetGrounpEDID custom;
        custom.edidType = 1;
        custom.hFrontPorch = 48;
        custom.pixelFrequency = 148500;
        ASSERT_EQ(g.SetSimulativeInfo(0x1071, Raw(custom)), RC_OK);
        ASSERT_EQ(g.EDID().hFrontPorch, 48);
        ASSERT_EQ(g.SetScreenGroupEDID(Rec<SGroupEDIDPackage>(
                      {{0, Hex("02 AA BB 32 19 00 0A A0 05")}, {9, Hex(c.flags)}})),
                  RC_OK);
        EXPECT_EQ(g.EDID().groupNumber, 2u);
        EXPECT_EQ(g.EDID().frameRate, 6450u);
        EXPECT_EQ(g.EDID().width, 2560);
        EXPECT_EQ(g.EDID().height, 1440);
        EXPECT_EQ(g.EDID().bitDepth, c.depth);
        EXPECT_EQ(g.EDID().optionBit8, c.bit8);
        EXPECT_EQ(g.EDID().bOptionBit11, c.bit11);
        EXPECT_EQ(g.EDID().timingMode, c.mode);
        EXPECT_EQ(g.EDID().hFrontPorch, 0);
        EXPECT_EQ(g.EDID().pixelFreq, 0u);
    }
}

// A demo scene keeps the layers, cutting lines and colour it was saved
// with, and loading it gives all three back to the group; a scene that is
// not valid changes nothing when loaded.
TEST(VideoProcScreenGroup, DemoSceneSavesAndLoadsLinesAndColour) {
    CScreenGroupInfo g;
    g.SimulativeScreenGroupInfo_Initialize();
    SVSaveScene save;
    save.sceneIndex = 3;
    ASSERT_EQ(g.SetSimulativeInfo(0x1001, Raw(save)), RC_OK);
    EXPECT_EQ(g.GetColorInfo(3)->saturation, 20000);
    EXPECT_EQ(g.GetSCuttingLineInfo(3)->list1[0], 1920);

    SVGroupValue saturation;
    saturation.value = 123;
    ASSERT_EQ(g.SetSimulativeInfo(0x1057, Raw(saturation)), RC_OK);
    SVSetCuttingLineSwitch off;
    ASSERT_EQ(g.SetSimulativeInfo(0x1009, Raw(off)), RC_OK);
    SVDeleteLayer all;
    all.layerIndex = 255;
    ASSERT_EQ(g.SetSimulativeInfo(0x1023, Raw(all)), RC_OK);
    ASSERT_EQ(g.GetLayerCount(), 0);

    SVLoadingScene empty;
    empty.sceneIndex = 4;
    ASSERT_EQ(g.SetSimulativeInfo(0x1002, Raw(empty)), RC_OK);
    EXPECT_EQ(g.Color().saturation, 123);
    EXPECT_FALSE(g.CuttingLine().bShown);

    SVLoadingScene load;
    load.sceneIndex = 3;
    ASSERT_EQ(g.SetSimulativeInfo(0x1002, Raw(load)), RC_OK);
    EXPECT_EQ(g.Color().saturation, 20000);
    EXPECT_TRUE(g.CuttingLine().bShown);
    ASSERT_EQ(g.GetLayerCount(), 2);
    EXPECT_EQ(g.GetLayerInfo(1)->x, 1920u);
    load.sceneIndex = 128;
    EXPECT_EQ(g.SetSimulativeInfo(0x1002, Raw(load)), 0xE0830255u);
}
