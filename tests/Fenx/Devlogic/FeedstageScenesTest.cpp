// Presets, scene cycles, sync source and fading of video processors and
// Z-family senders, against fakes of the cached records and recording views.
#include <gtest/gtest.h>

#include <QSemaphore>
#include <atomic>
#include <cstring>
#include <thread>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageLogicFixture.h"
#include "FeedstageVop.h"
#include "Sender.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;
using devlogictest::CRecordingZOP;

struct CSceneZOP : CRecordingZOP {
    std::vector<std::string> steps;
    std::vector<std::vector<unsigned>> lists;
    std::vector<int> values;
    uint32_t Note(const char* name, unsigned* ids, int count, int value) {
        steps.push_back(name);
        lists.emplace_back(ids, ids + count);
        values.push_back(value);
        return 0;
    }
    uint32_t SaveSettings(unsigned int* ids, int count, SZSaveSettingsParam& p) override {
        return Note("save", ids, count, p.flag1 * 2 + p.flag2);
    }
    uint32_t SetSyncSignalSource(unsigned int* ids, int count, SZSyncSignalSource& p) override {
        return Note("sync", ids, count, p.source);
    }
    uint32_t SetLoadPresetParam(unsigned int* ids, int count, SZPresetParam& p) override {
        return Note("load", ids, count, p.preset);
    }
    uint32_t SetPresetParamName(unsigned int* ids, int count, SZPresetParamName& p) override {
        lastName = p;
        return Note("name", ids, count, p.preset);
    }
    uint32_t SetInsideVsyncFreq(unsigned int* ids, int count, SZInsideVsyncFreq& p) override {
        return Note("freq", ids, count, int(p.frameRate));
    }
    uint32_t SetFadingTime(unsigned int* ids, int count, SZFadingTime& p) override {
        return Note("fadetime", ids, count, p.time);
    }
    uint32_t SetFadingEnable(unsigned int* ids, int count, SZFadingEnable& p) override {
        return Note("fade", ids, count, p.enable);
    }
    uint32_t SetCmdBatchFinished(unsigned int* ids, int count) override {
        return Note("batch", ids, count, 0);
    }
    SZPresetParamName lastName;
};

class FeedstageScenesTest : public CFeedstageLogicFixture<CRecordingVOP, CSceneZOP> {
protected:
    // A processor with screen groups 0 and 2, the current one 2.
    SProcessorVInfo& Processor(int index) {
        SProcessorVInfo& v = src.V(index, 0x2001D);
        v.groups.resize(2);
        v.groups[0].groupIndex = 0;
        v.groups[1].groupIndex = 2;
        v.groupCount = 2;
        v.curGroupIndex = 2;
        return v;
    }
    static void Preset(SScreenGroupVInfo& g, int position, int scene) {
        g.presets[position].valid = 1;
        g.presets[position].sceneNumber = uint16_t(scene);
        std::strcpy(g.presets[position].name, "kept");
        // The processor lists the presets it holds, as a detection records them.
        g.presetNumbers[g.presetCount++] = uint16_t(position);
    }
};

// A processor's preset records name its current screen group; group 0 in
// every record changed another group's presets than the ones shown.
TEST_F(FeedstageScenesTest, PresetsOfTheCurrentScreenGroup) {
    SProcessorVInfo& v = Processor(0);
    Preset(v.groups[0], 1, 11);
    Preset(v.groups[1], 3, 33);
    Preset(v.groups[1], 5, 55);
    std::vector<int> numbers{9};
    EXPECT_EQ(face.GetPresetSceneCount(0, numbers), 2);
    EXPECT_EQ(numbers, (std::vector<int>{3, 5}));
    EXPECT_TRUE(face.IsPresetValid(0, 3));
    EXPECT_FALSE(face.IsPresetValid(0, 1));
    EXPECT_FALSE(face.IsPresetValid(0, 128));
    EXPECT_EQ(face.GetPresetSceneNumber(0, 5), 55);
    src.moreThan16Scenes = true;  // positions count valid presets
    EXPECT_EQ(face.GetPresetSceneNumber(0, 1), 55);
    EXPECT_EQ(face.GetPresetSceneNumber(0, 2), -1);

    char name[64] = "Stage";
    EXPECT_EQ(face.SetPresetEnableColor(0, 3, true), 0u);
    EXPECT_EQ(face.SaveAsPersetParam(0, 3), 0u);
    EXPECT_EQ(face.RenamePresetParamName(0, 3, name, false), 0u);
    EXPECT_EQ(face.DeletePresetScene(0, 3, false), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"color", "savescene", "name", "delete"}));
    EXPECT_EQ(vop.groups, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(vop.values, (std::vector<int>{3, 3, 3, 3}));
    EXPECT_FALSE(face.IsPresetValid(0, 3));
    EXPECT_EQ(v.groups[1].presetCount, 1);
    EXPECT_EQ(v.groups[1].presets[3].name[0], 0);
    EXPECT_TRUE(v.groups[0].presets[1].valid);  // the other group is untouched
}

// A scene saved under a number holds the group's layers in the processor:
// the record holds it so, valid, counted once, with its colour flag.
TEST_F(FeedstageScenesTest, ASceneSavedIsHeldInTheRecord) {
    SProcessorVInfo& v = Processor(0);
    SScreenGroupVInfo& g = v.groups[1];
    g.layerCount = 2;
    g.layers[0].width = 640;
    g.layers[1].width = 320;
    g.presets[6].layers[3].width = 9;  // left from an earlier scene
    EXPECT_EQ(face.SaveAsPersetParam(0, 6), 0u);
    EXPECT_EQ(face.SetPresetEnableColor(0, 6, true), 0u);
    EXPECT_TRUE(face.IsPresetValid(0, 6));
    EXPECT_EQ(g.presetCount, 1);
    EXPECT_EQ(g.presets[6].sceneNumber, 6);
    EXPECT_EQ(g.presets[6].layerCount, 2);
    EXPECT_EQ(g.presets[6].layers[1].width, 320);
    EXPECT_EQ(g.presets[6].layers[3].width, 0);
    EXPECT_EQ(g.presets[6].colorBright, 1);
    EXPECT_EQ(face.SaveAsPersetParam(0, 6), 0u);
    EXPECT_EQ(g.presetCount, 1);
    // Refused: the record is left alone.
    vop.failStep = "savescene";
    EXPECT_NE(face.SaveAsPersetParam(0, 7), 0u);
    EXPECT_FALSE(face.IsPresetValid(0, 7));
    EXPECT_EQ(g.presetCount, 1);
}

// The presets are listed in the processor's order, which need not be the
// positions' order; a deletion takes its preset out of the list and a save
// puts one in at the end.
TEST_F(FeedstageScenesTest, PresetsAreListedInTheProcessorsOrder) {
    SProcessorVInfo& v = Processor(0);
    SScreenGroupVInfo& g = v.groups[1];
    Preset(g, 9, 90);
    Preset(g, 2, 20);
    Preset(g, 5, 50);
    std::vector<int> numbers;
    EXPECT_EQ(face.GetPresetSceneCount(0, numbers), 3);
    EXPECT_EQ(numbers, (std::vector<int>{9, 2, 5}));
    src.moreThan16Scenes = true;
    EXPECT_EQ(face.GetPresetSceneNumber(0, 0), 90);
    EXPECT_EQ(face.GetPresetSceneNumber(0, 1), 20);
    EXPECT_EQ(face.GetPresetSceneNumber(0, 3), -1);

    EXPECT_EQ(face.DeletePresetScene(0, 2, false), 0u);
    EXPECT_EQ(face.GetPresetSceneCount(0, numbers), 2);
    EXPECT_EQ(numbers, (std::vector<int>{9, 5}));
    EXPECT_EQ(face.GetPresetSceneNumber(0, 1), 50);

    EXPECT_EQ(face.SaveAsPersetParam(0, 7), 0u);
    EXPECT_EQ(face.GetPresetSceneCount(0, numbers), 3);
    EXPECT_EQ(numbers, (std::vector<int>{9, 5, 7}));

    // A number the processor lists past the 128 positions names no preset
    // here: listed, but no scene number is read for it.
    g.presetNumbers[g.presetCount++] = 200;
    EXPECT_EQ(face.GetPresetSceneCount(0, numbers), 4);
    EXPECT_EQ(numbers.back(), 200);
    EXPECT_EQ(face.GetPresetSceneNumber(0, 3), -1);

    EXPECT_EQ(face.DeletePresetScene(0, -1, false), 0u);
    EXPECT_EQ(face.GetPresetSceneCount(0, numbers), 0);
    EXPECT_EQ(g.presetNumbers[0], 0);
}

TEST_F(FeedstageScenesTest, DeletingEveryPreset) {
    SProcessorVInfo& v = Processor(0);
    Preset(v.groups[1], 0, 1);
    Preset(v.groups[1], 127, 2);
    EXPECT_EQ(face.DeletePresetScene(0, -1, true), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"delete", "save"}));
    EXPECT_EQ(vop.values[0], 0xFFFF);
    std::vector<int> numbers;
    EXPECT_EQ(face.GetPresetSceneCount(0, numbers), 0);
    EXPECT_EQ(v.groups[1].presetCount, 0);
    EXPECT_FALSE(face.IsPresetValid(0, 127));
    EXPECT_EQ(v.groups[1].presets[127].name[0], 0);

    // Refused: nothing saved, nothing cleared.
    Preset(v.groups[1], 4, 4);
    vop.steps.clear();
    vop.failStep = "delete";
    EXPECT_EQ(face.DeletePresetScene(0, 4, true), 0xE0830999u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"delete"}));
    EXPECT_TRUE(face.IsPresetValid(0, 4));
    src.prcClass = 2;
    EXPECT_EQ(face.DeletePresetScene(0, 4, true), 0x80000008u);
}

TEST_F(FeedstageScenesTest, PresetLayersAreCopiedOnlyFromAValidPreset) {
    SProcessorVInfo& v = Processor(0);
    SSenderOutVideoInfo layers[64];
    layers[0].width = 77;
    EXPECT_FALSE(face.GetPresetSceneLayer(0, 6, layers));
    EXPECT_EQ(layers[0].width, 77);
    Preset(v.groups[1], 6, 6);
    SVLayerEntry& l = v.groups[1].presets[6].layers[1];
    l.inputNumber = 5;
    l.slotNumber = 3;
    l.sourceIndex = 2;
    l.alpha = 2500;
    l.x = 0x10010;  // the low 16 bits are kept
    l.width = 640;
    layers[40].width = 99;
    layers[1].bLocked = 1;
    ASSERT_TRUE(face.GetPresetSceneLayer(0, 6, layers));
    EXPECT_EQ(layers[1].layerIndex, 1);
    EXPECT_EQ(layers[1].inputNumber, 5);
    EXPECT_EQ(layers[1].slotNumber, 3);
    EXPECT_FLOAT_EQ(layers[1].alpha, 0.25f);
    EXPECT_EQ(layers[1].x, 0x10);
    EXPECT_EQ(layers[1].bLocked, 0);
    EXPECT_EQ(layers[1].width, 640);
    EXPECT_EQ(layers[0].width, 0);
    EXPECT_EQ(layers[40].width, 99);  // beyond the preset's 32 layers
}

TEST_F(FeedstageScenesTest, LoadingSkipsInvalidPresetsAndWaitsForTheFade) {
    for (int i = 0; i < 3; ++i) Processor(i);
    SProcessorVInfo& a = *src.VRecord(100);
    SProcessorVInfo& c = *src.VRecord(102);
    Preset(a.groups[1], 4, 4);
    Preset(c.groups[1], 9, 9);
    a.groups[1].fadeTime = 250;
    c.groups[1].fadeTime = 1500;
    int indexes[] = {0, 1, 2};
    int presets[] = {4, 7, 9};
    EXPECT_EQ(face.LoadPresetParam(indexes, 3, presets), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"load", "load", "save"}));
    EXPECT_EQ(vop.ids, (std::vector<unsigned>{100, 102, 100}));
    EXPECT_EQ(vop.values[0], 4);
    EXPECT_EQ(vop.values[1], 9);
    EXPECT_EQ(vop.groups, (std::vector<int>{2, 2}));
    // One second plus the longer fade, 1500 ms, both in microseconds.
    EXPECT_EQ(src.sleeps, (std::vector<long long>{2500000}));
}

// While the devices settle, another thread (monitoring, sending) reads the
// records: the lock is free during the pause and taken again for the save.
TEST_F(FeedstageScenesTest, RecordsAreReadWhileALoadedPresetSettles) {
    Preset(Processor(0).groups[1], 4, 4);
    QSemaphore sleeping, readDone;
    std::atomic<bool> read{false};
    bool readInsideThePause = false;
    src.duringSleep = [&] {
        sleeping.release();
        // Bounded only so that a held lock fails the test instead of hanging it.
        readDone.tryAcquire(1, 10000);
        readInsideThePause = read.load();
    };
    int index = 0, preset = 4;
    uint32_t rc = 1;
    std::thread loader([&] { rc = face.LoadPresetParam(&index, 1, &preset); });
    ASSERT_TRUE(sleeping.tryAcquire(1, 10000));
    EXPECT_TRUE(face.IsPresetValid(0, 4));
    read = true;
    readDone.release();
    loader.join();
    EXPECT_TRUE(readInsideThePause);
    EXPECT_EQ(rc, 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"load", "save"}));
    EXPECT_EQ(vop.ids, (std::vector<unsigned>{100, 100}));
}

// A refusal by an earlier processor is reported although a later one took
// its preset; only the last target's code was reported before.
TEST_F(FeedstageScenesTest, LoadingReportsTheFirstRefusal) {
    for (int i = 0; i < 2; ++i) Preset(Processor(i).groups[1], 1, 1);
    vop.failStep = "load";
    vop.failId = 100;
    int indexes[] = {0, 1};
    int presets[] = {1, 1};
    EXPECT_EQ(face.LoadPresetParam(indexes, 2, presets), 0xE0830999u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"load", "load"}));
    EXPECT_TRUE(src.sleeps.empty());

    // A preset no processor holds: nothing is sent, saved or waited for.
    vop.steps.clear();
    int empty[] = {6, 6};
    EXPECT_EQ(face.LoadPresetParam(indexes, 2, empty), 0u);
    EXPECT_EQ(face.LoadPresetParam(nullptr, -1, empty), 0u);
    EXPECT_TRUE(vop.steps.empty());
    EXPECT_TRUE(src.sleeps.empty());

    src.demo = true;
    vop.steps.clear();
    EXPECT_EQ(face.LoadPresetParam(nullptr, -1, presets), 0u);
    EXPECT_TRUE(vop.steps.empty());
    EXPECT_TRUE(src.sleeps.empty());
}

TEST_F(FeedstageScenesTest, ZPresetsFollowTheBitmapOrTheOldBoardsNames) {
    UseZ();
    SNewSenderCardInfo& old = src.Z(0, 17);  // Verrandel, old main board
    old.presetValidMask = 1u << 2;
    std::strcpy(old.presets[1].presetName, "A");
    EXPECT_TRUE(face.IsPresetValid(0, 1));
    EXPECT_FALSE(face.IsPresetValid(0, 2));
    SNewSenderCardInfo& osk = src.Z(1, 27);
    osk.presetValidMask = 1u << 31;
    std::strcpy(osk.presets[0].presetName, "A");
    EXPECT_FALSE(face.IsPresetValid(1, 0));
    EXPECT_TRUE(face.IsPresetValid(1, 31));
    EXPECT_FALSE(face.IsPresetValid(1, 32));
    osk.presetValidMask |= 1u;  // no bit 32 to read, whatever bit 0 says
    EXPECT_FALSE(face.IsPresetValid(1, 32));

    char name[64];
    std::memset(name, 'x', sizeof name);
    EXPECT_EQ(face.RenamePresetParamName(1, 3, name, true), 0u);
    EXPECT_EQ(std::string(zop.lastName.name, 47), std::string(47, 'x'));
    EXPECT_EQ(zop.lastName.name[47], 1);  // the flag follows the 47 name bytes
    EXPECT_EQ(std::string(osk.presets[3].presetName, 47), std::string(47, 'x'));
    EXPECT_TRUE(osk.presets[3].presetIsColor);

    EXPECT_EQ(face.SaveAsPersetParam(1, 5), 0u);
    EXPECT_TRUE(face.IsPresetValid(1, 5));
    int presets[] = {5};
    EXPECT_EQ(face.LoadPresetParam(nullptr, -1, presets), 0u);
    ASSERT_GE(zop.steps.size(), 2u);
    EXPECT_EQ(zop.steps[zop.steps.size() - 2], "load");
    EXPECT_EQ(zop.lists[zop.lists.size() - 2], (std::vector<unsigned>{101}));
    EXPECT_EQ(zop.steps.back(), "save");
    EXPECT_EQ(zop.values.back(), 2);  // first flag set, second clear
    EXPECT_EQ(src.sleeps, (std::vector<long long>{1000000}));
    // Held by no sender: no load, no save, no wait.
    const size_t before = zop.steps.size();
    presets[0] = 6;
    EXPECT_EQ(face.LoadPresetParam(nullptr, -1, presets), 0u);
    EXPECT_EQ(zop.steps.size(), before);
    EXPECT_EQ(src.sleeps.size(), 1u);
}

TEST_F(FeedstageScenesTest, SyncSourceIsSentOnlyWhenItChangesOrIsSaved) {
    UseZ();
    SNewSenderCardInfo& z = src.Z(0, 27);
    z.syncSource = 3;
    CSender sender;
    src.project[0] = &sender;
    EXPECT_EQ(face.RealParamSetSyncSource(3, false, 0), 0u);
    EXPECT_TRUE(zop.steps.empty());
    EXPECT_EQ(face.RealParamSetSyncSource(3, true, 0), 0u);
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"sync", "save"}));
    EXPECT_EQ(face.RealParamSetSyncSource(5, false, 0), 0u);
    EXPECT_EQ(zop.steps.back(), "sync");
    EXPECT_EQ(z.syncSource, 5);
    EXPECT_EQ(sender.GetSyncLockSocue(), 5);  // the project keeps the choice
    EXPECT_EQ(face.GetGenLockInputNumber(0), 5);
    EXPECT_EQ(face.RealParamSetSyncSource(3, true, 255), 0x80000008u);
    EXPECT_EQ(face.GetGenLockInputNumber(2), 0);  // no record
    src.prcClass = 4;
    EXPECT_EQ(face.RealParamSetSyncSource(3, true, 0), 0xE0830003u);
}

// Without a Z record the S-family record answers: its copy of detect-reply
// byte 0xB0 (1 when genlock is the sync source); a processor answers 0.
TEST_F(FeedstageScenesTest, GenlockSourceOfAnSFamilySender) {
    src.prcClass = 1;
    src.s.reset(new SSenderCardInfo());
    src.s->r4E[0] = 7;  // the neighbouring bytes are not the source
    src.s->r4E[2] = 9;
    EXPECT_EQ(face.GetGenLockInputNumber(0), 0);
    src.s->r4E[1] = 1;
    EXPECT_EQ(face.GetGenLockInputNumber(0), 1);
    src.prcClass = 4;
    EXPECT_EQ(face.GetGenLockInputNumber(0), 0);
}

TEST_F(FeedstageScenesTest, FadingBelongsToTheCurrentScreenGroup) {
    SProcessorVInfo& v = Processor(0);
    EXPECT_EQ(face.SetFadingTime(0, 800, false), 0u);
    EXPECT_EQ(face.SetFadingEnable(0, true, false), 0u);
    EXPECT_EQ(vop.groups, (std::vector<int>{2, 2}));
    EXPECT_EQ(vop.values, (std::vector<int>{800, 1}));
    EXPECT_EQ(v.groups[1].fadeTime, 800);
    EXPECT_EQ(v.groups[0].fadeTime, 0);
    EXPECT_EQ(face.GetSenderFadingTime(0), 800);
    EXPECT_TRUE(face.GetSenderFadeEnable(0));

    vop.failStep = "fadetime";
    EXPECT_EQ(face.SetFadingTime(0, 100, false), 0xE0830999u);
    EXPECT_EQ(face.GetSenderFadingTime(0), 800);
    // The demo device keeps what is written to it, and nothing goes out.
    src.demo = true;
    const std::vector<int> sent = vop.values;
    EXPECT_EQ(face.SetFadingEnable(0, false, false), 0u);
    EXPECT_FALSE(face.GetSenderFadeEnable(0));
    EXPECT_EQ(face.SetFadingTime(0, 300, false), 0u);
    EXPECT_EQ(face.GetSenderFadingTime(0), 300);
    EXPECT_EQ(v.groups[0].fadeTime, 0);
    EXPECT_EQ(vop.values, sent);
    src.demo = false;
    src.offline.insert(0);
    EXPECT_EQ(face.SetFadingTime(0, 100, false), 0xE0830000u);
}

// Both fade-time commands carry 16 bits: a longer time is held to the
// longest they carry, and what is kept is what was sent (never 70,000 shown
// while the device holds 70,000 - 65,536 = 4,464).
TEST_F(FeedstageScenesTest, AFadeTimeIsHeldToWhatTheCommandCarries) {
    SProcessorVInfo& v = Processor(0);
    const struct { int asked, held; } rows[] = {{70000, 65535}, {65535, 65535}, {-5, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        vop.values.clear();
        EXPECT_EQ(face.SetFadingTime(0, row.asked, false), 0u);
        EXPECT_EQ(vop.values, (std::vector<int>{row.held}));
        EXPECT_EQ(v.groups[1].fadeTime, row.held);
        EXPECT_EQ(face.GetSenderFadingTime(0), row.held);
    }
}

TEST_F(FeedstageScenesTest, SceneCycleOfTheCurrentGroup) {
    SProcessorVInfo& v = Processor(0);
    SVSceneCycleSpacing r;
    r.groupIndex = 2;
    r.spacing = 30;
    EXPECT_EQ(face.SceneCycleSpacing(0, &r), 0u);
    SVSceneCycleInfo info;
    ASSERT_TRUE(face.GetSceneCycleInfo(0, info));
    EXPECT_EQ(info.interval, 30u);
    EXPECT_EQ(v.groups[0].sceneCycle.interval, 0u);
    vop.failStep = "spacing";
    r.spacing = 60;
    EXPECT_EQ(face.SceneCycleSpacing(0, &r), 0xE0830999u);
    ASSERT_TRUE(face.GetSceneCycleInfo(0, info));
    EXPECT_EQ(info.interval, 30u);
}

// The cycle list, mode and switch land in the current group's record.
TEST_F(FeedstageScenesTest, SceneCycleListModeAndSwitch) {
    SProcessorVInfo& v = Processor(0);
    src.demo = true;
    SVSceneCycleNumber n;
    n.groupIndex = 2;
    n.count = 2;
    n.scenes[0] = 7;
    n.scenes[1] = 3;
    n.scenes[5] = 9;  // the whole list is kept, whatever the count
    SVSwitchSceneMode m;
    m.groupIndex = 2;
    m.mode = 5;
    SVSceneCycleOnOff o;
    o.groupIndex = 2;
    o.enable = 1;
    EXPECT_EQ(face.SceneCycleNumber(0, &n), 0u);
    EXPECT_EQ(face.SwitchSceneMode(0, &m), 0u);
    EXPECT_EQ(face.SceneCycleOnOff(0, &o), 0u);
    SVSceneCycleInfo info;
    ASSERT_TRUE(face.GetSceneCycleInfo(0, info));
    EXPECT_EQ(info.listCount, 2u);
    EXPECT_EQ(info.list[0], 7);
    EXPECT_EQ(info.list[1], 3);
    EXPECT_EQ(info.list[5], 9);
    EXPECT_TRUE(info.bSceneMode);
    EXPECT_TRUE(info.bCycleOn);
    EXPECT_EQ(v.groups[0].sceneCycle.listCount, 0u);
}

TEST_F(FeedstageScenesTest, InternalRateIsSentOnlyWhenItChangesOrIsSaved) {
    UseZ();
    SNewSenderCardInfo& z = src.Z(0, 27);
    z.insideVsyncFreq = 60000;
    EXPECT_EQ(face.SetInternalVsyncFreq(60000, false, 0), 0u);
    EXPECT_TRUE(zop.steps.empty());
    EXPECT_EQ(face.SetInternalVsyncFreq(59940, false, 0), 0u);
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"freq"}));
    EXPECT_EQ(zop.values, (std::vector<int>{59940}));
    EXPECT_EQ(z.insideVsyncFreq, 59940u);
    EXPECT_EQ(face.SetInternalVsyncFreq(59940, true, 0), 0u);
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"freq", "freq", "save"}));
    EXPECT_EQ(face.SetInternalVsyncFreq(50000, true, 255), 0x80000008u);
    src.prcClass = 4;
    EXPECT_EQ(face.SetInternalVsyncFreq(50000, true, 0), 0xE0830003u);
}

// A controller keeps its fade time and switch; the batch ends only when saved.
TEST_F(FeedstageScenesTest, ControllerFadeIsCachedAndBatchEndedWhenSaved) {
    UseZ();
    SNewSenderCardInfo& z = src.Z(0, 27);
    EXPECT_TRUE(face.GetSenderFadeEnable(0));  // controllers are not asked
    EXPECT_EQ(face.SetFadingTime(0, 700, false), 0u);
    EXPECT_EQ(z.fadingTime, 700);
    EXPECT_EQ(face.GetSenderFadingTime(0), 700);
    EXPECT_EQ(face.SetFadingEnable(0, true, true), 0u);
    EXPECT_TRUE(z.fadingEnabled);
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"fadetime", "fade", "batch"}));
    // The demo controller keeps both without a command.
    src.demo = true;
    EXPECT_EQ(face.SetFadingTime(0, 250, true), 0u);
    EXPECT_EQ(face.SetFadingEnable(0, false, true), 0u);
    EXPECT_EQ(z.fadingTime, 250);
    EXPECT_FALSE(z.fadingEnabled);
    EXPECT_EQ(zop.steps, (std::vector<std::string>{"fadetime", "fade", "batch"}));
}

}  // namespace
