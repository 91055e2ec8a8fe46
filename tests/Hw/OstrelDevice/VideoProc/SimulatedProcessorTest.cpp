// The engine's processor operations against the stateful simulated
// processor (model V of the simulated sender): detection finds what it
// holds, what is written is what the next detection reads, a project stored
// in its flash comes back byte for byte, and over a line that loses and
// delays replies every step ends right or with a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../Processor/ProcessorTestUtil.h"
#include "HwProcessorInfo.h"
#include "InputVideoInfo.h"
#include "OutputNetPortInfo.h"
#include "ResultCode.h"
#include "ScreenGroupInfo.h"
#include "SimulatedSender.h"
#include "TestEnv.h"
#include "VideoProcNet.h"

using namespace fenxtest;

namespace {

using Layer = CSimVideoProcessor::SLayer;

// Turns a layer as the program's model holds it into the simulator's own layer type, so the tests
// can compare both sides with one ==. Each number is cut to the width the simulator keeps, for
// example 8 bits for the indexes and types and 16 for the slot.
Layer FromModel(const SLayerInfo& l) {
    Layer s;
    s.index = uint8_t(l.layerIndex);
    s.slot = uint16_t(l.mark.slotNum);
    s.boardType = uint8_t(l.mark.boardType);
    s.boardIndex = uint8_t(l.mark.boardIndex);
    s.sourceType = uint8_t(l.mark.sourceType);
    s.sourceIndex = uint8_t(l.mark.sourceIndex);
    // The model holds three separate flags, the simulator one byte with flag 0 in bit 0, flag 1 in
    // bit 1 and flag 2 in bit 2. A layer with flags 0 and 2 set gives 1 | 4 = 5, the value the
    // layer writing test expects.
    s.flags = uint8_t((l.bFlag[0] ? 1 : 0) | (l.bFlag[1] ? 2 : 0) | (l.bFlag[2] ? 4 : 0));
    s.value1 = uint8_t(l.value1);
    s.value2 = l.value2;
    s.x = l.x;
    s.y = l.y;
    s.width = l.width;
    s.height = l.height;
    return s;
}

// Collects the group's layers in the model's order, which is the order the simulator's list is
// compared in. A null group gives an empty list, so a caller that must tell "no group" from "no
// layers" checks the pointer first.
std::vector<Layer> GroupLayers(const CScreenGroupInfo* g) {
    std::vector<Layer> out;
    for (int i = 0; g && i < g->GetLayerCount(); ++i) out.push_back(FromModel(*g->GetLayerInfo(i)));
    return out;
}

// The same for the layers stored in one scene. These are copies made when the scene was saved, so
// they may differ from the group's current layers. A null group gives an empty list.
std::vector<Layer> SceneLayers(const CScreenGroupInfo* g, int scene) {
    std::vector<Layer> out;
    for (int j = 0; g && j < g->GetSceneLayerCount(scene); ++j)
        out.push_back(FromModel(*g->GetSceneLayerInfo(scene, j)));
    return out;
}

// Gives an empty string for a null group, for a scene without a name record and for an empty name
// alike. The test with lost replies relies on this: it compares a name only when it isn't empty.
std::string SceneName(const CScreenGroupInfo* g, int scene) {
    const SSceneInfo* s = g ? g->GetSceneNameInfo(scene) : nullptr;
    // The name sits in a fixed array, and strnlen stops at its end, so a name that fills the array
    // without a closing zero is still read within bounds.
    return s ? std::string(s->name, strnlen(s->name, sizeof s->name)) : std::string();
}

// Lists the slots of the boards of one class. The classes used here are 1 for the project board, 4
// for input boards and 5 for output boards. A failed query gives an empty list, which then fails
// the comparison in the test.
std::vector<int> Slots(const CHwProcessorInfo* m, int boardClass) {
    int slots[64] = {};
    // Goes in as the room in the array and comes back as the number of slots found, so only that
    // many entries are copied into the result.
    int count = 64;
    if (m->GetBoardSlotNumIndex(slots, &count, boardClass) != RC_OK) return {};
    return std::vector<int>(slots, slots + count);
}

// Builds a string from byte values. Going through a list keeps zeros inside the string, where a
// plain C literal would end at the first one, and lets values above 127 be written as they appear
// in a record.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(char(v));
    return s;
}

// Runs the program's processor operations over a real link to a simulator started for each test. A
// test sets or reads the simulator's side through m_sim and Kept(), acts through Op(), and looks
// at the outcome in the model that m_net's service holds. Detect() is what carries the simulator's
// state into that model, so a test calls it again after writing.
class SimulatedProcessor : public CProcessorFixture {
protected:
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        CSimulatedSender::SOptions o;
        o.model = 'V';
        m_sim = std::make_unique<CSimulatedSender>(o);
        std::string why;
        // A fatal failure here leaves SetUp before Connect(), and GoogleTest then skips the test
        // body, so no test runs without a simulator to talk to. The reason given by the simulator
        // is printed with it.
        ASSERT_TRUE(m_sim->StartOnFreeAddress(&why)) << why;
        Connect();
    }
    // GoogleTest calls this even when SetUp ended early, so m_sim may still be null. The link goes
    // first and the simulator after it, so the program's side never outlives the processor it
    // talks to.
    void TearDown() override {
        m_net.reset();
        if (m_sim) m_sim->Stop();
        CProcessorFixture::TearDown();
    }
    // A set over a new link: the answers still due on the old one are gone
    // with it.
    void Connect() {
        // Closes the old link before the new one is made. Assigning the new object alone would
        // build it while the old one is still open, and both would be connected to the simulator
        // for a moment.
        m_net.reset();
        // The address is taken from the running simulator, not from the options built in SetUp, so
        // a link made later by a test reaches the same simulator.
        m_net = std::make_unique<SVNet>(m_sim->Options().ip.c_str());
        // Replaces the pauses the operations make between steps with nothing, which keeps the
        // tests short. The waits for replies are a separate matter, set on the link below.
        m_net->VOP()->SetSleeper([](unsigned) {});
        // A reply comes a second late at most here (and what follows it on
        // the stream waits for it): the link waits for a reply it owes that
        // long and a little more, not the four seconds a real line may need:
        // the replies of an unchanged state are alike, so a late one is taken
        // for a copy and waited out.
        m_net->links[0]->SetLateReplyLimitMs(1200);
    }
    // Runs a full detection and returns its raw result. Success is 1 here, not RC_OK, so callers
    // compare with 1u. What the detection prints is caught and thrown away to keep the test output
    // readable.
    uint32_t Detect() {
        SVDetectPrcParam p;
        p.detectMode = 2;
        p.bClearRcvInfo = true;
        testing::internal::CaptureStdout();
        const uint32_t rc = m_net->VOP()->DetectAllProcessor(p);
        // The text isn't used, but the call is needed: it ends the capture, and GoogleTest allows
        // only one capture of stdout at a time, so the next Detect() would abort without it.
        testing::internal::GetCapturedStdout();
        return rc;
    }
    // The colour grading of an input board, which the detection does not
    // ask for (no reply says the processor offers it): its own queries.
    void ReadGrading(int slot) {
        // The three queries are independent expectations, so one that fails doesn't keep the
        // others from running. Each prints the slot, as callers go through several boards.
        EXPECT_EQ(Op()->DetectInputVideo14WayColorInfo(0, slot), RC_OK) << slot;
        EXPECT_EQ(Op()->DetectInputVideoColorCurveInfo(0, slot), RC_OK) << slot;
        EXPECT_EQ(Op()->DetectInputVideo3DLUT(0, slot), RC_OK) << slot;
    }
    // Processor 0 of the current link's service, or null when no detection has filled it. The
    // model belongs to m_net, so a pointer from before Connect() must not be used after it. The
    // tests fetch the model or group again after a new detection.
    const CHwProcessorInfo* Model() const { return m_net->Service()->GetProcessorInfo(0); }
    // Null both when there is no processor model and when the model has no group 0, so one check
    // covers both cases.
    const CScreenGroupInfo* Group0() const { return Model() ? Model()->GetGroupInfo(0) : nullptr; }
    // The simulator's side of each comparison. A type alias with the same name follows further
    // down; in the test bodies Kept() calls this method, while Kept:: names the type, because name
    // lookup before :: passes over functions.
    const CSimVideoProcessor& Kept() const { return *m_sim->Processor(); }
    CProcessorVOP* Op() { return m_net->VOP(); }
    // Each message the simulator could not make sense of becomes its own failure with its text.
    // The tests call it last, so it covers the whole exchange. Without it, a malformed setting
    // that the processor just ignores could go unnoticed, since settings get no answer.
    void ExpectAllUnderstood() {
        for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
    }

    // Declared before m_net on purpose of order: members are destroyed in reverse, so the link
    // would go before the simulator even without the explicit resets in TearDown.
    std::unique_ptr<CSimulatedSender> m_sim;
    std::unique_ptr<SVNet> m_net;
};

}  // namespace

TEST_F(SimulatedProcessor, DetectionFindsItsBoardsInputsPortsAndGroup) {
    ASSERT_EQ(Detect(), 1u);  // the cascade ran to its last processor
    ASSERT_EQ(m_net->Service()->GetProcessorCount(), 1);
    const CHwProcessorInfo* m = Model();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->GetProcessorBasicInfo(), nullptr);
    EXPECT_EQ(m->GetProcessorBasicInfo()->processorType, 0x20002u);
    EXPECT_EQ(m->GetProcessorBasicInfo()->versionMajor, 1);
    EXPECT_EQ(m->GetProcessorBasicInfo()->versionMinor, 2);

    // The project board, six input boards, four output boards.
    EXPECT_EQ(Slots(m, 1), std::vector<int>{0});
    EXPECT_EQ(Slots(m, 4), (std::vector<int>{16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(Slots(m, 5), (std::vector<int>{22, 23, 24, 25}));
    // The expected number of inputs comes from the simulator's own board table, so a changed table
    // needs no new numbers here. The slots listed above and the details checked below are fixed
    // values and do need them.
    for (const auto& board : CSimVideoProcessor::InputBoards())
        EXPECT_EQ(m->GetBoardVideoCount(board.slot), int(board.sourceTypes.size())) << board.slot;
    const CInputVideoInfo* inputs = m->GetBoardInfo(19)->GetInputVideoInfo();
    ASSERT_NE(inputs->GetInputVideoNameInfo(2), nullptr);
    EXPECT_EQ(inputs->GetInputVideoNameInfo(2)->videoMark.sourceType, 33);
    EXPECT_EQ(inputs->GetInputVideoNameInfo(2)->videoMark.sourceIndex, 2);
    const auto* signal = m->GetBoardInfo(20)->GetInputVideoInfo()->GetInputVideoSignalInfo(0);
    ASSERT_NE(signal, nullptr);
    EXPECT_TRUE(signal->bSignal);
    EXPECT_EQ(signal->width, 4096);
    EXPECT_EQ(signal->height, 2160);

    // Board 23 holds the ports 4 to 7, the second row of the canvas.
    COutputNetPortInfo* ports = m->GetBoardInfo(23)->GetOutputNetPortInfo();
    ASSERT_EQ(ports->GetNetPortCount(), 4);
    // The index is the port's place on its board, not its place in the whole processor. Port 1 of
    // the board that starts at port 4 is absolute port 5. It lies in the second column and second
    // row of 2048 x 1080 areas, hence x = 1 * 2048 and y = 1 * 1080.
    const SNetPortInfo* p = ports->GetNetPortInfo(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->absPortIndex, 5);
    EXPECT_EQ(p->bCnntRcv, 0) << "no card stands behind port 5";
    EXPECT_EQ(p->x, 2048);
    EXPECT_EQ(p->y, 1080);
    EXPECT_EQ(p->width, 2048);
    EXPECT_EQ(p->height, 1080);

    // The one card of the chain stands behind port 0.
    const SNetPortInfo* first = m->GetBoardInfo(22)->GetOutputNetPortInfo()->GetNetPortInfo(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->absPortIndex, 0);
    EXPECT_EQ(first->bCnntRcv, 1);

    std::vector<int> groups;
    m->GetAllGroupInfo(groups);
    EXPECT_EQ(groups, std::vector<int>{0});
    ASSERT_NE(m->GetScreenGroupNameInfo(0), nullptr);
    EXPECT_STREQ(m->GetScreenGroupNameInfo(0)->name, "Screen group 1");
    const CScreenGroupInfo* g = Group0();
    ASSERT_NE(g, nullptr);
    const std::vector<Layer> layers = GroupLayers(g);
    // Fatal, because the lines below index into the list; with fewer layers they would read past
    // its end.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers, Kept().Layers(0));
    // The second layer shows input 2 of the board in slot 18 beside the first.
    EXPECT_EQ(layers[1].slot, 18);
    // Input indexes count from 0, so input 2 has index 1. The x of 1920 puts the layer directly
    // behind a first layer of that width.
    EXPECT_EQ(layers[1].sourceIndex, 1);
    EXPECT_EQ(layers[1].x, 1920u);
    // Scenes 0 to 3 exist from the start. The loop goes one further to show that the model doesn't
    // report a scene the processor lacks.
    for (int s = 0; s < 5; ++s) EXPECT_EQ(g->IsEffectiveScene(s), s < 4) << s;
    EXPECT_EQ(SceneName(g, 2), "DVI 4x1(1920*1080)");
    EXPECT_EQ(SceneLayers(g, 2), Kept().Scene(0, 2).layers);
    ExpectAllUnderstood();
}

TEST_F(SimulatedProcessor, LayersAndScenesWrittenAreWhatTheNextDetectionReads) {
    ASSERT_EQ(Detect(), 1u);
    // A third layer from input 3 of the board in slot 19, its window, then
    // the first layer deleted; the layers saved as scene 6, named, and
    // scene 1 deleted.
    SVSetInputLayerFeedstage source;
    source.groupIndex = 0;
    source.layerIndex = 2;
    source.slotNum = 19;
    // Counts from 0, so 2 is the third input. Only the slot and the input number are given; the
    // board type, board index and source type expected further down are those of that input, as
    // the detection found them.
    source.videoIndex = 2;
    EXPECT_EQ(Op()->SetInputLayerFeedstage(0, source), RC_OK);
    SVSetInputLayerCoordinate window;
    window.layerIndex = 2;
    window.layerFlag0 = true;
    window.layerFlag2 = true;
    window.layerValue1 = 3;
    window.layerValue2 = 7;
    window.window = {100, 200, 960, 540};
    EXPECT_EQ(Op()->SetInputLayerCoordinate(0, window), RC_OK);
    SVDeleteLayer first;
    // Deleting layer 0 moves the others up: the old layer 1 becomes 0 and the new layer 2 becomes
    // 1. The deletion comes after the window is set, since the window call still addresses the new
    // layer by its old index 2.
    first.layerIndex = 0;
    EXPECT_EQ(Op()->DeleteInputLayer(0, first), RC_OK);
    SVSaveScene save;
    // The scene is saved after the deletion, so it takes over the two layers that are left. Saved
    // any earlier it would hold three, and the comparison of scene 6 with the current layers below
    // would fail.
    save.sceneIndex = 6;
    EXPECT_EQ(Op()->SavePresetScene(0, save), RC_OK);
    SVSetSceneName name;
    name.sceneIndex = 6;
    std::strcpy(name.name, "Stage");
    EXPECT_EQ(Op()->SetPresetSceneName(0, name), RC_OK);
    SVDeleteScene drop;
    drop.sceneIndex = 1;
    EXPECT_EQ(Op()->DeletePresetScene(0, drop), RC_OK);

    ASSERT_EQ(Detect(), 1u);
    const CScreenGroupInfo* g = Group0();
    ASSERT_NE(g, nullptr);
    const std::vector<Layer> layers = GroupLayers(g);
    // Two layers at the start, one added and one deleted leave two. It is fatal because both are
    // indexed below.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers, Kept().Layers(0));
    // The old second layer moved up; the new one is input 3 of that board
    // (type 21, index 19, source type 33) with flags 0 and 2.
    EXPECT_EQ(layers[0].index, 0);
    EXPECT_EQ(layers[0].slot, 18);
    // Written out field by field instead of taken from the simulator. Comparing the model with the
    // simulator shows only that both agree; this shows that they agree on what was sent.
    Layer added;
    added.index = 1;
    added.slot = 19;
    added.boardType = 21;
    added.boardIndex = 19;
    added.sourceType = 33;
    added.sourceIndex = 2;
    added.flags = 5;
    added.value1 = 3;
    added.value2 = 7;
    added.x = 100;
    added.y = 200;
    added.width = 960;
    added.height = 540;
    EXPECT_EQ(layers[1], added);
    // Of the first scenes 0, 1, 2 and 3, number 1 was deleted, and 6 was added. Going over 0 to 7
    // also shows that the scenes next to the saved one were left alone.
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(g->IsEffectiveScene(s), s == 0 || s == 2 || s == 3 || s == 6) << s;
    EXPECT_EQ(SceneName(g, 6), "Stage");
    EXPECT_EQ(Kept().Scene(0, 6).name, "Stage");
    // Nothing has changed the group's layers since the scene was saved, so the stored copy must
    // equal the current list, in the model and in the processor.
    EXPECT_EQ(SceneLayers(g, 6), layers);
    EXPECT_EQ(Kept().Scene(0, 6).layers, layers);
    EXPECT_FALSE(Kept().Scene(0, 1).valid);
    ExpectAllUnderstood();
}

TEST_F(SimulatedProcessor, ProjectStoredInItsFlashComesBackByteForByte) {
    ASSERT_EQ(Detect(), 1u);
    // 70 000 bytes need two 64 KiB blocks; the CRC-32 is python3's
    // zlib.crc32 of these bytes.
    std::string project(70000, '\0');
    // The bytes repeat only every 251 positions, which fits neither 256-byte nor 64 KiB blocks. A
    // block that is swapped, repeated or stored at the wrong place therefore reads back
    // differently. For i = 0 the byte is 3, for i = 36 it is 255 % 251 = 4.
    for (size_t i = 0; i < project.size(); ++i) project[i] = char((i * 7 + 3) % 251);
    constexpr uint32_t at = 0x200000;
    SVSaveProjectParam save;
    save.data = reinterpret_cast<const uint8_t*>(project.data());
    save.length = uint32_t(project.size());
    save.flashAddress = at;
    ASSERT_EQ(Op()->SaveProjectToProcessor(0, save), RC_OK);
    // A head of 12 bytes stands before the project, in little-endian order. Bytes 4 to 7 are 70 11
    // 01 00, that is 0x00011170 = 70000, the length. Bytes 8 to 11 are the CRC, 0xBF927B1A.
    EXPECT_EQ(Kept().Flash(at, 12),
              Bytes({0xDD, 0xCC, 0xBB, 0xAA, 0x70, 0x11, 0x01, 0x00, 0x1A, 0x7B, 0x92, 0xBF}));
    EXPECT_EQ(Kept().Flash(at + 12, project.size()), project);
    // Zeros to the end of the last 256-byte block, erased flash behind it.
    EXPECT_EQ(Kept().Flash(at + 70012, 132), std::string(132, '\0'));
    EXPECT_EQ(Kept().Flash(at + 70144, 16), std::string(16, '\xFF'));

    std::string back(project.size(), '\0');
    SVLoadProjectParam load;
    load.data = reinterpret_cast<uint8_t*>(&back[0]);
    // Goes in as the room in the buffer and comes back as the length of the stored project, which
    // is checked after the call.
    load.length = uint32_t(back.size());
    load.flashAddress = at;
    ASSERT_EQ(Op()->ReadProjectFromProcessor(0, load), RC_OK);
    EXPECT_EQ(load.length, project.size());
    EXPECT_EQ(back, project);

    // A shorter project over it: the flash keeps bits going from 1 to 0
    // only, so it reads back whole only when its blocks were erased first.
    const std::string shorter(300, 'q');
    // The flash address in the structure stays as it was, so this project goes to the same place
    // as the long one. Only the data and the length are replaced.
    save.data = reinterpret_cast<const uint8_t*>(shorter.data());
    save.length = uint32_t(shorter.size());
    ASSERT_EQ(Op()->SaveProjectToProcessor(0, save), RC_OK);
    std::string again(shorter.size(), '\0');
    load.data = reinterpret_cast<uint8_t*>(&again[0]);
    // Has to be set anew, because the first read used the same field to report its own length. The
    // new buffer has room for 300 bytes only.
    load.length = uint32_t(again.size());
    ASSERT_EQ(Op()->ReadProjectFromProcessor(0, load), RC_OK);
    // Old bytes that were not erased would show here: programming can only clear bits, so the
    // result would be the old and new bytes combined with AND instead of a run of 'q'.
    EXPECT_EQ(again, shorter);
    EXPECT_EQ(Kept().Flash(at + 12, shorter.size()), shorter);
    ExpectAllUnderstood();
}

// With 1 % of the replies lost and 20 % late (up to a second, beyond every
// reply wait), round after round on a new link: a detection, a layer and a
// scene written, a project stored and read back. What the model holds is
// never other than what the processor keeps, and a read that reports
// success brings the project stored.
TEST_F(SimulatedProcessor, LostAndLateRepliesEndInTheRightResultOrAFailure) {
    // The rates apply to the whole simulator and are set once, before the first round, so the
    // links of all six rounds run under them. The fixed seed keeps the draw of faults the same
    // from run to run.
    CSimFaults::SRates rates;
    rates.loss = 0.01;
    rates.late = 0.2;
    rates.seed = 7;
    m_sim->SetFaults(rates);
    int detected = 0, layersRead = 0, projectsRead = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A new link for each round keeps replies still on their way from the last round out of
        // this round's detection. The processor's state lives in the simulator and carries over.
        Connect();
        const uint32_t rc = Detect();
        // A detection may fail on such a line, but then it has to say so. The round ends without
        // writing anything, and the next one starts again from what the processor holds at that
        // time.
        if (rc != 1u) {
            EXPECT_NE(rc, RC_OK);
            continue;
        }
        ++detected;
        const CScreenGroupInfo* g = Group0();
        // A detection that reports success can still lack parts whose replies were lost, so a
        // missing group, an empty layer list or an empty name is accepted. Whatever is there must
        // be right.
        if (g) {
            const std::vector<Layer> layers = GroupLayers(g);
            // A list that isn't empty must match the processor's in full. A list cut short by a
            // lost reply would count as an error, not as a gap.
            if (!layers.empty()) {
                EXPECT_EQ(layers, Kept().Layers(0));
                ++layersRead;
            }
            for (int s = 0; s < int(CSimVideoProcessor::kScenes); ++s) {
                if (!g->IsEffectiveScene(s)) continue;
                // Read from the processor at the moment of comparison, so the check also holds for
                // scenes that earlier rounds wrote and no detection has shown before.
                const CSimVideoProcessor::SScene kept = Kept().Scene(0, uint16_t(s));
                EXPECT_TRUE(kept.valid) << s;
                const std::string name = SceneName(g, s);
                if (!name.empty()) {
                    EXPECT_EQ(name, kept.name) << s;
                }
                const std::vector<Layer> shown = SceneLayers(g, s);
                if (!shown.empty()) {
                    EXPECT_EQ(shown, kept.layers) << s;
                }
            }
        }
        // The writes of this round, read by the next round's detection.
        if (m_net->Service()->GetInputVideoProtocolIndex(0, 20, round % 4)) {
            // Sent only when the model knows input round % 4 of the board in slot 20. That
            // knowledge comes from the detection, and a lost reply can leave it out.
            SVSetInputLayerFeedstage source;
            source.layerIndex = 1;
            source.slotNum = 20;
            source.videoIndex = round % 4;
            EXPECT_EQ(Op()->SetInputLayerFeedstage(0, source), RC_OK);
        }
        SVSetInputLayerCoordinate window;
        window.layerIndex = 1;
        // The window moves with the round, x = 0, 10, 20 and so on to 50. A detection that passed
        // off an earlier round's layers as current would therefore not match the processor.
        window.window = {10 * round, 0, 640, 360};
        // The settings must succeed even on this line: they go out without waiting for an answer,
        // and the faults only touch replies.
        EXPECT_EQ(Op()->SetInputLayerCoordinate(0, window), RC_OK);
        SVSaveScene save;
        // Each round fills a scene of its own, 10 to 15, so the scene checks of later rounds see
        // more than one saved state.
        save.sceneIndex = uint16_t(10 + round);
        EXPECT_EQ(Op()->SavePresetScene(0, save), RC_OK);

        // Length and content both depend on the round: 300 bytes in round 0, 397 in round 1, 785
        // in round 5. A project left over from an earlier round can't be mistaken for the new one.
        std::string project(300 + 97 * round, '\0');
        for (size_t i = 0; i < project.size(); ++i) project[i] = char(i * 31 + round);
        SVSaveProjectParam store;
        store.data = reinterpret_cast<const uint8_t*>(project.data());
        store.length = uint32_t(project.size());
        // Without the board list the detection may have missed there is no
        // board to store it in, which the save says.
        if (Op()->SaveProjectToProcessor(0, store) != RC_OK) continue;
        // Once the save reports success the project must really be in the flash. No flash address
        // was set, and the data is looked for at 12, directly behind the head of a project stored
        // at address 0.
        EXPECT_EQ(Kept().Flash(12, project.size()), project);
        std::string back(project.size(), '\0');
        SVLoadProjectParam load;
        load.data = reinterpret_cast<uint8_t*>(&back[0]);
        load.length = uint32_t(back.size());
        // The read may fail, which is no error here, but a read that claims success must bring
        // exactly the bytes stored. The counter lets the end of the test check that this happened
        // at least once.
        if (Op()->ReadProjectFromProcessor(0, load) == RC_OK) {
            EXPECT_EQ(back, project);
            ++projectsRead;
        }
    }
    // Guards the test itself: if the simulator had lost and delayed nothing, the rounds would have
    // passed without testing anything.
    EXPECT_GT(m_sim->LostAnswers(), 0u) << m_sim->Requests() << " requests";
    EXPECT_GT(m_sim->LateAnswers(), 0u);
    // The rounds show something only when each step also went well.
    EXPECT_GT(detected, 0);
    EXPECT_GT(layersRead, 0);
    EXPECT_GT(projectsRead, 0);
    ExpectAllUnderstood();
}

namespace {

using Kept = CSimVideoProcessor;

std::string Str(const char* text, size_t room) {
    // Reads a text field of fixed size up to its first zero, or up to the end of the field when
    // the text fills it. The caller gives the size, as a plain pointer doesn't carry it.
    return std::string(text, strnlen(text, room));
}

// One field of the state record beside the device's value.
struct SRow {
    // The label is what a failing comparison prints. Without it only two numbers would be shown,
    // with nothing to say which of several hundred rows they come from.
    std::string field;
    // Both sides are widened to 64 bits, so bytes, 32-bit values and booleans of either signedness
    // fit in one list and are compared by value. The device's value comes first in each row, the
    // record's second.
    int64_t device;
    int64_t record;
};

void OverlayRows(std::vector<SRow>& rows, const std::string& at, const Kept::SOverlay& o,
                 const SVLogoEntry& logo) {
    rows.push_back({at + " on", o.on, logo.shown});
    rows.push_back({at + " x", o.x, logo.x});
    rows.push_back({at + " y", o.y, logo.y});
}

// A template because the subtitle of an input and that of a group are different record types that
// share these members. The position isn't among them: an input's subtitle has x and y, a group's
// keeps them in an area array, so the callers add those rows.
template <typename Subtitle>
void SubtitleRows(std::vector<SRow>& rows, const std::string& at, const Kept::SOverlay& o,
                  const Subtitle& s) {
    rows.push_back({at + " on", o.on, s.shown});
    // The device packs the three style switches into one byte, the record has an element for each.
    // A style of 5 gives 1, 0, 1.
    for (int k = 0; k < 3; ++k)
        rows.push_back({at + " style " + std::to_string(k), (o.style >> k) & 1, s.style[k]});
    for (int k = 0; k < 3; ++k)
        rows.push_back({at + " value " + std::to_string(k), o.values[k], s.values[k]});
    rows.push_back({at + " extra", o.extra, s.extra});
}

}  // namespace

// With every field it keeps away from its default, a detection (and the
// queries a detection does not make: the group's logo and subtitle) brings each of them into the
// state record as the processor holds it.
TEST_F(SimulatedProcessor, EveryKeptFieldReachesTheStateRecord) {
    // The state is built once and kept as a constant. The simulator gets a copy, so the
    // comparisons below are with what was put in and not with something the detection might have
    // changed.
    const Kept::SState kept = Kept::Varied(20270101);
    m_sim->Processor()->SetState(kept);
    ASSERT_EQ(Detect(), 1u);
    EXPECT_EQ(Op()->DetectScreenGroupLogoInfo(0, 0), RC_OK);
    EXPECT_EQ(Op()->DetectScreenGroupSubtitleInfo(0, 0), RC_OK);
    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(m_net->Service()->GetProcessVInfoByID(0, r.get(), -1));

    // The values are gathered first and compared at the very end, so one run reports every field
    // that differs. The fatal checks in between guard what is indexed right after them, and end
    // the test before any row is compared.
    std::vector<SRow> rows;
    std::vector<std::pair<std::string, std::string>> texts;  // device, record
    const Kept::SAudio& a = kept.audio;
    rows.push_back({"audio switch", a.on, r->audioSwitch});
    rows.push_back({"audio slot", a.slot, r->audioSource.slotNum});
    rows.push_back({"audio board type", a.boardType, r->audioSource.boardType});
    rows.push_back({"audio board index", a.boardIndex, r->audioSource.boardIndex});
    rows.push_back({"audio source type", a.sourceType, r->audioSource.sourceType});
    rows.push_back({"audio source index", a.sourceIndex, r->audioSource.sourceIndex});
    rows.push_back({"audio parameter 1", a.param1, r->audioParam1});
    rows.push_back({"headphone volume", a.volume, r->headphoneVolume});
    const Kept::SModes& modes = kept.modes;
    rows.push_back({"layout from the processor", modes.realMapping, r->cnntFromSender});
    // The processor keeps a code, the record the number of bits: code 0 is 8 bits, 1 is 10 and 2
    // is 12.
    rows.push_back({"video bit width", 8 + 2 * modes.bitCode, r->outputColorDepth});
    rows.push_back({"device mode", modes.deviceMode, r->deviceMode});
    rows.push_back({"fibre mode", modes.fibreMode, r->fiberMode});
    rows.push_back({"video output mode", modes.videoOutputMode, r->videoOutputMode});

    size_t inputs = 0;
    for (int b = 0; b < r->boardCount; ++b) {
        const SBoardInfo& board = r->boards[b];
        for (const SVInputEntry& e : board.inputs) {
            const auto it =
                kept.inputs.find(Kept::InputKey(uint16_t(e.slotNum), uint8_t(e.sourceIndex)));
            // Must come before the iterator is used. An input in the record that the processor
            // doesn't have would otherwise lead to reading through end().
            ASSERT_NE(it, kept.inputs.end()) << e.slotNum << "/" << e.sourceIndex;
            const Kept::SInput& in = it->second;
            const std::string at =
                "input " + std::to_string(e.slotNum) + "/" + std::to_string(e.sourceIndex);
            texts.push_back({in.name, Str(e.name, sizeof e.name)});
            rows.push_back({at + " crop on", in.cropOn, e.bCutOn});
            rows.push_back({at + " crop x", in.crop[0], e.cutX});
            rows.push_back({at + " crop y", in.crop[1], e.cutY});
            rows.push_back({at + " crop width", in.crop[2], e.cutWidth});
            rows.push_back({at + " crop height", in.crop[3], e.cutHeight});
            rows.push_back({at + " EDID width", in.edidWidth, e.edid.width});
            rows.push_back({at + " EDID height", in.edidHeight, e.edid.height});
            rows.push_back({at + " EDID rate", in.edidRate, e.edid.rate});
            // Two flag bits select the depth: bit 0 means 10 bits, bit 1 means 12, neither means
            // 8. Bit 0 is looked at first, so it decides when both are set. Flags of 2, for
            // example, give 12.
            const int depth = (in.edidFlags & 1) ? 10 : (in.edidFlags & 2) ? 12 : 8;
            rows.push_back({at + " EDID depth", depth, e.edid.bitDepth});
            rows.push_back({at + " EDID RGB", (in.edidFlags >> 2) & 1, e.edid.bOption2});
            rows.push_back({at + " EDID bit 8", (in.edidFlags >> 8) & 1, e.edid.optionBit8});
            // Bit 13 of the flags appears in the record as timing mode 2 when set and 0 when
            // clear, so the bit can't be compared directly.
            rows.push_back(
                {at + " EDID timing", (in.edidFlags >> 13) & 1 ? 2 : 0, e.edid.timingMode});
            rows.push_back({at + " brightness", in.brightness, e.brightness});
            rows.push_back({at + " colour temperature on", in.colourTempOn, e.colorTempSwitch});
            rows.push_back({at + " colour temperature", in.colourTemp, e.colorTemp});
            for (int k = 0; k < 3; ++k)
                rows.push_back({at + " gain " + std::to_string(k), in.gains[k], e.gains[k]});
            // The record's hue is brought to the 16 unsigned bits the device keeps before it is
            // compared. A value of -1 would thus match a stored 65535. The tone and compensation
            // of the group are treated the same way.
            rows.push_back({at + " hue", in.hue, uint16_t(e.hue)});
            rows.push_back({at + " saturation", in.saturation, e.saturation});
            rows.push_back({at + " compensation", in.compensation, e.lumaCompensation});
            rows.push_back({at + " contrast", in.contrast, e.contrast});
            for (int c = 0; c < 3; ++c)
                rows.push_back({at + " balance " + std::to_string(c), in.balance[c], e.balance[c]});
            OverlayRows(rows, at + " logo", in.logo, e.logo);
            rows.push_back({at + " subtitle x", in.subtitle.x, e.subtitle.x});
            rows.push_back({at + " subtitle y", in.subtitle.y, e.subtitle.y});
            SubtitleRows(rows, at + " subtitle", in.subtitle, e.subtitle);
            texts.push_back({in.subtitle.font, Str(e.subtitle.fontName, 64)});
            texts.push_back({in.subtitle.text, Str(e.subtitle.text, 64)});
            ++inputs;
        }
    }
    // The loop sees only inputs that are in the record, so one that is missing there would pass
    // unnoticed. Comparing the counts closes that gap.
    EXPECT_EQ(inputs, kept.inputs.size());

    // Fatal, as the group is taken by index right below.
    ASSERT_EQ(r->groups.size(), 1u);
    const SScreenGroupVInfo& g = r->groups[0];
    const Kept::SGroupState& k = kept.groups.at(0);
    rows.push_back({"EDID rate", k.edidRate, g.groupEdid.frameRate});
    rows.push_back({"EDID width", k.edidWidth, g.groupEdid.width});
    rows.push_back({"EDID height", k.edidHeight, g.groupEdid.height});
    rows.push_back({"EDID depth",
                    (k.edidFlags & 1)   ? 10
                    : (k.edidFlags & 2) ? 12
                                        : 8,
                    g.groupEdid.bitDepth});
    rows.push_back({"EDID bit 8", (k.edidFlags >> 8) & 1, g.groupEdid.optionBit8});
    rows.push_back({"EDID bit 11", (k.edidFlags >> 11) & 1, g.groupEdid.bOptionBit11});
    rows.push_back({"signal backup", k.backupValue, g.signalBackup});
    // The number of backup inputs is compared as a row of its own, since the loop below runs over
    // the processor's list and would not notice additional ones in the record.
    rows.push_back({"backup inputs", int64_t(k.backupInputs.size()), g.signalBackupCount});
    for (size_t c = 0; c < k.backupInputs.size(); ++c) {
        const std::string& m = k.backupInputs[c];
        const sVideoMark& got = g.signalBackupInputs[c];
        // The processor keeps a backup input as raw bytes with the slot in the first two, low byte
        // first. The casts to unsigned matter: a char of 128 or more could be negative and would
        // fill the upper bits with ones. Bytes 12 00 in hexadecimal give slot 18.
        rows.push_back({"backup slot", uint8_t(m[0]) | uint8_t(m[1]) << 8, got.slotNum});
        rows.push_back({"backup board type", uint8_t(m[2]), got.boardType});
        rows.push_back({"backup board index", uint8_t(m[3]), got.boardIndex});
        rows.push_back({"backup source type", uint8_t(m[4]), got.sourceType});
    }
    rows.push_back({"brightness", k.brightness, g.brightness});
    rows.push_back({"colour temperature on", k.colourTempOn, g.colorTempSwitch});
    rows.push_back({"low brightness", k.lowBright, g.betterGray});
    rows.push_back({"colour temperature", k.colourTemp, g.colorTemp});
    for (int c = 0; c < 3; ++c)
        rows.push_back({"gain " + std::to_string(c), k.gains[c], g.gains[c]});
    rows.push_back({"tone", k.tone, uint16_t(g.hue)});
    rows.push_back({"saturation", k.saturation, g.saturation});
    rows.push_back({"compensation", k.compensation, uint16_t(g.brightComp)});
    rows.push_back({"contrast", k.contrast, g.contrast});
    rows.push_back({"exact colour", k.exactOn, g.exactColor});
    rows.push_back({"colour space", k.spaceMode, g.colorSpaceMode});
    rows.push_back({"pre-calibration mode", k.preMode, g.preCaliKnown});
    rows.push_back({"post-calibration mode", k.postMode, g.afterCaliKnown});
    rows.push_back({"standard space", k.postSpace, g.colorSpaceTrans});
    rows.push_back({"luminance", k.postLuminance, g.hdrScreenBright});
    rows.push_back({"HDR", k.hdrMode, g.hdrState});
    rows.push_back({"HDR dynamic", k.hdrDynamic, g.hdrDynamicCali});
    // Takes a fixed number of bytes, zeros included. These fields hold binary values, and Str
    // would cut them off at the first zero byte.
    const auto bytes = [](const void* p, size_t n) {
        return std::string(static_cast<const char*>(p), n);
    };
    texts.push_back({k.customSpace, bytes(g.customColorSpace, 32)});
    texts.push_back({k.preColours, bytes(g.preCali, 48)});
    texts.push_back({k.postColours, bytes(g.afterCali, 48)});
    OverlayRows(rows, "group logo", k.logo, g.logo);
    // The record has one array of five for the group's subtitle area. The first two elements are
    // the position, x and y, and the other three follow from the processor's own area values, so
    // area[c] of the device is area[c + 2] of the record.
    rows.push_back({"group subtitle area 0", k.subtitle.x, g.subtitle.area[0]});
    rows.push_back({"group subtitle area 1", k.subtitle.y, g.subtitle.area[1]});
    for (int c = 0; c < 3; ++c)
        rows.push_back({"group subtitle area " + std::to_string(c + 2), k.subtitle.area[c],
                        g.subtitle.area[c + 2]});
    SubtitleRows(rows, "group subtitle", k.subtitle, g.subtitle);
    texts.push_back({k.subtitle.font, Str(g.subtitle.fontName, 64)});
    texts.push_back({k.subtitle.text, Str(g.subtitle.text, 1024)});
    // The two sides say the opposite thing: the processor keeps whether the screen is on, the
    // record whether it is black.
    rows.push_back({"black", !k.screenOn, g.black});
    rows.push_back({"freeze", k.locked, g.freeze});
    // The record has the fade time in seconds as a float, the processor in whole milliseconds.
    // Adding 0.5 before cutting off the fraction rounds to the nearest, so a product of 1499.9999
    // still gives 1500.
    rows.push_back({"fade milliseconds", k.fadeMs, int64_t(g.blackFadeTime * 1000.0f + 0.5f)});
    rows.push_back({"test mode", k.testMode, g.testMode});
    for (int c = 0; c < 3; ++c)
        rows.push_back({"test colour " + std::to_string(c), k.testColour[c], g.customTestRGB[c]});
    rows.push_back({"cutting lines", k.cutOn, g.cutLineEnable});
    // The counts get rows of their own because the loops below run over the processor's lines
    // only.
    rows.push_back({"cutting x count", int64_t(k.cutX.size()), g.cutCount0});
    rows.push_back({"cutting y count", int64_t(k.cutY.size()), g.cutCount1});
    for (size_t c = 0; c < k.cutX.size(); ++c)
        rows.push_back({"cutting x " + std::to_string(c), k.cutX[c], g.cutPos0[c]});
    for (size_t c = 0; c < k.cutY.size(); ++c)
        rows.push_back({"cutting y " + std::to_string(c), k.cutY[c], g.cutPos1[c]});
    rows.push_back({"3D", k.on3D, g.threeD.bEnable3D});
    rows.push_back({"3D right first", k.rightFirst3D, g.threeD.bRightFirst});
    rows.push_back({"3D delay", k.delay3D, g.threeD.delayTime});
    rows.push_back({"3D mode", k.mode3D, g.threeD.mode});
    rows.push_back({"3D x", k.x3D, g.threeD.xOffset});
    rows.push_back({"3D y", k.y3D, g.threeD.yOffset});
    // Exactly one right-eye input is expected, and the rows below compare only element 0 of both
    // sides.
    ASSERT_EQ(k.rightEyes.size(), 1u);
    const sVideoMark& eye = g.threeD.rightEyeInputNumber[0];
    const std::string& e = k.rightEyes[0];
    rows.push_back({"3D right eye slot", uint8_t(e[0]) | uint8_t(e[1]) << 8, eye.slotNum});
    rows.push_back({"3D right eye board type", uint8_t(e[2]), eye.boardType});
    rows.push_back({"3D right eye source type", uint8_t(e[4]), eye.sourceType});

    for (const SRow& row : rows) EXPECT_EQ(row.record, row.device) << row.field;
    for (const auto& t : texts) EXPECT_EQ(t.second, t.first);
    ExpectAllUnderstood();
}

// What the program sends is what the processor keeps and what the next
// detection reads: audio, an input's crop and brightness, the group's lock,
// black screen with its fade time, luminance, logo and cutting lines.
TEST_F(SimulatedProcessor, SettingsSentAreKeptAndReadBack) {
    ASSERT_EQ(Detect(), 1u);
    // A copy, taken after the first detection. That it still equals the defaults shows that a
    // detection only reads and changes nothing in the processor. It is also the base for the
    // expected state.
    const Kept::SState before = Kept().State();
    EXPECT_EQ(before, Kept::Defaults());
    SVSetAudioSwitch audio;
    audio.audioSwitch = 1;
    audio.slotNum = 19;
    audio.boardType = 21;
    audio.boardIndex = 19;
    audio.sourceType = 33;
    audio.sourceIndex = 2;
    EXPECT_EQ(Op()->SetInputAudioSwitch(0, audio), RC_OK);
    SVPrcAudioParam volume;
    // The first parameter comes back as the audio parameter 1 and the second as the headphone
    // volume, as the expected state below shows.
    volume.param1 = 9;
    volume.param2 = 77;
    EXPECT_EQ(Op()->SetPrcAudioParam(0, volume), RC_OK);
    SVSetInputVideoClipSwitch cropOn;
    cropOn.slotNum = 18;
    cropOn.videoIndex = 3;
    // The switch and the rectangle of the crop are two separate settings. Both have to be sent,
    // and each changes only its own part of the kept input.
    cropOn.enable = true;
    EXPECT_EQ(Op()->SetInputVideoClipSwitch(0, cropOn), RC_OK);
    SVSetInputVideoClip crop;
    crop.slotNum = 18;
    crop.videoIndex = 3;
    crop.x = 16;
    crop.y = 8;
    crop.width = 1280;
    crop.height = 720;
    EXPECT_EQ(Op()->SetInputVideoClip(0, crop), RC_OK);
    SVSetInputVideoBright bright;
    bright.slotNum = 18;
    bright.videoIndex = 3;
    bright.brightness = 4321;
    EXPECT_EQ(Op()->SetInputVideoBright(0, bright), RC_OK);
    SVSetScreenLockScreen lock;
    lock.locked = 1;
    EXPECT_EQ(Op()->SetScreenLockScreen(0, lock), RC_OK);
    SVSetScreenOnOrOff black;
    black.screenOn = 0;
    // With the screen switched off this is the fade time in milliseconds. The record shows it as
    // 1.5 seconds and the state of the screen as black = 1.
    black.onOffValue = 1500;
    EXPECT_EQ(Op()->SetScreenOnOrOff(0, black), RC_OK);
    SVSetExactColorLCBLuminance luminance;
    luminance.luminance = 800;
    EXPECT_EQ(Op()->SetExactColorLCBLuminance(0, luminance), RC_OK);
    SVSetGroupLogoSwitch logo;
    logo.enable = true;
    EXPECT_EQ(Op()->SetScreenGroupLogoSwitch(0, logo), RC_OK);
    SVSetCuttingLineCoordinate lines;
    // Direction 1 stands for the lines at y positions: they are expected in cutY and come back in
    // the record's second list.
    lines.direction = 1;
    lines.count = 2;
    const uint8_t at[] = {0x1C, 0x02, 0x38, 0x04};  // 540 and 1080
    std::memcpy(lines.positions, at, sizeof at);
    EXPECT_EQ(Op()->SetScreenGroupCuttingLineCoordinate(0, lines), RC_OK);

    // Starts from the state before the settings and changes only what was sent. Comparing it as a
    // whole then also shows that no setting touched anything besides its own values.
    Kept::SState expected = before;
    expected.audio.on = 1;
    expected.audio.slot = 19;
    expected.audio.boardType = 21;
    expected.audio.boardIndex = 19;
    expected.audio.sourceType = 33;
    expected.audio.sourceIndex = 2;
    expected.audio.param1 = 9;
    expected.audio.volume = 77;
    Kept::SInput& in = expected.inputs.at(Kept::InputKey(18, 3));
    in.cropOn = true;
    // The kept crop is a plain array, which can't be assigned, so the four values x, y, width and
    // height are copied in.
    const uint16_t window[4] = {16, 8, 1280, 720};
    std::copy(window, window + 4, in.crop);
    in.brightness = 4321;
    Kept::SGroupState& g = expected.groups.at(0);
    g.locked = true;
    g.screenOn = false;
    g.fadeMs = 1500;
    g.postLuminance = 800;
    g.logo.on = true;
    g.cutY = {540, 1080};
    // The settings go without an answer; the detection's queries, on the
    // same stream after them, are answered only once they are taken.
    ASSERT_EQ(Detect(), 1u);
    EXPECT_EQ(Op()->DetectScreenGroupLogoInfo(0, 0), RC_OK);
    EXPECT_EQ(Kept().State(), expected);
    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(m_net->Service()->GetProcessVInfoByID(0, r.get(), -1));
    EXPECT_EQ(r->audioSwitch, 1);
    EXPECT_EQ(r->audioSource.slotNum, 19u);
    EXPECT_EQ(r->audioSource.sourceIndex, 2);
    EXPECT_EQ(r->audioParam1, 9);
    EXPECT_EQ(r->headphoneVolume, 77);
    // Points into the record, so it may be used only as long as r lives. The order of the boards
    // and inputs isn't assumed; the input is found by its slot and index.
    const SVInputEntry* cropped = nullptr;
    for (int b = 0; b < r->boardCount; ++b)
        for (const SVInputEntry& e : r->boards[b].inputs)
            if (e.slotNum == 18 && e.sourceIndex == 3) cropped = &e;
    ASSERT_NE(cropped, nullptr);
    EXPECT_EQ(cropped->bCutOn, 1);
    EXPECT_EQ(cropped->cutX, 16);
    EXPECT_EQ(cropped->cutWidth, 1280);
    EXPECT_EQ(cropped->cutHeight, 720);
    EXPECT_EQ(cropped->brightness, 4321);
    ASSERT_EQ(r->groups.size(), 1u);
    EXPECT_EQ(r->groups[0].freeze, 1);
    EXPECT_EQ(r->groups[0].black, 1);
    EXPECT_FLOAT_EQ(r->groups[0].blackFadeTime, 1.5f);
    EXPECT_EQ(r->groups[0].hdrScreenBright, 800);
    EXPECT_EQ(r->groups[0].logo.shown, 1);
    EXPECT_EQ(r->groups[0].cutCount1, 2);
    EXPECT_EQ(r->groups[0].cutPos1[1], 1080);
    ExpectAllUnderstood();
}

namespace {

// An input's 6-byte position as the simulator keeps it: slot, board type
// and index, source type and index.
void MarkRows(std::vector<SRow>& rows, const std::string& at, const Kept::SMark& m, int64_t slot,
              int64_t boardType, int64_t boardIndex, int64_t sourceType, int64_t sourceIndex) {
    // The mark is six bytes with the slot in the first two, low byte first. The bytes 19 0 21 19
    // 33 2 are slot 19, board type 21, board index 19, source type 33 and source index 2.
    rows.push_back({at + " slot", m[0] | m[1] << 8, slot});
    rows.push_back({at + " board type", m[2], boardType});
    rows.push_back({at + " board index", m[3], boardIndex});
    rows.push_back({at + " source type", m[4], sourceType});
    rows.push_back({at + " source index", m[5], sourceIndex});
}

// Fills a text with zeros up to the size of its field, as the processor keeps port group names and
// port bits. A text longer than the field would be cut to it.
std::string Padded(std::string s, size_t size) {
    s.resize(size, '\0');
    return s;
}

void VideoMarkRows(std::vector<SRow>& rows, const std::string& at, const Kept::SMark& m,
                   const uint8_t* record) {
    // The pointer leads into a plain byte array, which needn't be aligned for the structure.
    // Copying the bytes into a local mark avoids reading through a cast pointer.
    sVideoMark v;
    std::memcpy(&v, record, sizeof v);
    MarkRows(rows, at, m, v.slotNum, v.boardType, v.boardIndex, v.sourceType, v.sourceIndex);
}

}  // namespace

// The processor-level records of a processor whose every kept value is away
// from its default: synchronisation, frequency multiplication and frames,
// port groups, custom product type and hot backup reach the state record by
// the detection; the lock and preview records (no detection asks them) reach
// the model by their own queries.
TEST_F(SimulatedProcessor, ProcessorLevelRecordsReachTheStateRecord) {
    const Kept::SState kept = Kept::Varied(20270101);
    const Kept::SDevice& d = kept.device;
    // If the varied device were equal to the default one, a record that was never filled from a
    // reply could pass, so the test stops here in that case.
    ASSERT_FALSE(d == Kept::Defaults().device);
    m_sim->Processor()->SetState(kept);
    ASSERT_EQ(Detect(), 1u);
    EXPECT_EQ(Op()->DetectEncryptInfo(0), RC_OK);
    EXPECT_EQ(Op()->DetectPreviewVideoInfo(0), RC_OK);
    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(m_net->Service()->GetProcessVInfoByID(0, r.get(), -1));

    std::vector<SRow> rows;
    std::vector<std::pair<std::string, std::string>> texts;  // device, record
    const Kept::SVSync& v = d.vsync;
    const SVRegularVSyncInfo& s = r->vsyncInfo;
    rows.push_back({"sync source", v.source, s.VSyncSource});
    rows.push_back({"sync phase", v.phase, s.VSyncPhase});
    rows.push_back({"sync interval", v.interval, s.TimeInterval});
    rows.push_back({"sync byte 41", v.value41, s.value41});
    // Two flags share one byte: bit 0 says that the fine sync rate is valid, bit 1 the same of the
    // genlock's. A value of 2 means only the genlock's fine rate is valid.
    rows.push_back({"sync fine valid", v.fineFlags & 1, s.CurVSyncFreqFineValid});
    rows.push_back({"genlock fine valid", v.fineFlags >> 1 & 1, s.CurGenlockFreqFineValid});
    MarkRows(rows, "sync input", v.input, s.SlotNum, s.BoardType, s.BoardIndex, s.SourceType,
             s.SourceIndex);
    rows.push_back({"current sync source", v.currentSource, s.CurVSyncSource});
    MarkRows(rows, "current sync input", v.currentInput, s.CurSlotNum, s.CurBoardType,
             s.CurBoardIndex, s.CurSourceType, s.CurSourceIndex);
    rows.push_back({"current rate", v.currentRate, s.CurVSyncFreq});
    rows.push_back({"current fine rate", v.currentFine, s.CurVSyncFreqFine});
    rows.push_back({"genlock", v.genlock, s.CurGenlockState});
    rows.push_back({"genlock rate", v.genlockRate, s.CurGenlockFreq});
    rows.push_back({"genlock fine rate", v.genlockFine, s.CurGenlockFreqFine});

    for (int k = 0; k < 5; ++k)
        rows.push_back({"frequency byte " + std::to_string(13 + k), d.frequency.head[k],
                        r->frequencyFrame.bytes13[k]});
    for (int k = 0; k < 10; ++k) {
        const Kept::SFrame& f = d.frequency.frames[k];
        const SVRegularFrequencyEntry& e = r->frequencyFrame.entries[k];
        const std::string at = "frame " + std::to_string(k);
        // The entry carries its own number, which must be its place in the list. It would show
        // entries stored in the wrong order even if their contents happened to be alike.
        rows.push_back({at + " number", k, e.byte0});
        rows.push_back({at + " setting", f.setting, e.byte1});
        rows.push_back({at + " red", f.colour[0], e.word4});
        rows.push_back({at + " green", f.colour[1], e.word6});
        rows.push_back({at + " blue", f.colour[2], e.word8});
        rows.push_back({at + " x", f.x, e.value12});
        rows.push_back({at + " y", f.y, e.value16});
    }

    rows.push_back({"port groups on", d.portGroupsOn, r->portBrightEnable});
    for (int k = 0; k < 16; ++k) {
        const Kept::SPortGroup& g = d.portGroups[k];
        rows.push_back({"port group " + std::to_string(k) + " brightness", g.brightness,
                        r->portGroups[k].brightness});
        // All 32 bytes are compared, the zeros behind the name included, so the name the processor
        // keeps has to be padded to that length. Leftovers behind a shorter name would be found
        // too.
        texts.push_back({g.name, std::string(r->portGroups[k].name, 32)});
        texts.push_back(
            {g.ports, std::string(reinterpret_cast<const char*>(r->portGroups[k].portFlags), 32)});
    }

    // The record's custom block: the flag and the first 15 name bytes.
    rows.push_back({"custom type", d.customOn, r->customModelFlag});
    texts.push_back({d.customName.substr(0, 15), std::string(r->customModelName, 15)});
    const SVRegularCustomProductType* custom = Model()->GetCustomProductModelInfo();
    ASSERT_NE(custom, nullptr);
    texts.push_back({d.customName, std::string(custom->modelName, 16)});
    rows.push_back({"custom byte 49", d.customValue, custom->value49});

    rows.push_back({"hot backup on", d.hotBackupOn, r->hotBackup.value1});
    rows.push_back({"hot backup pairs", int64_t(d.backupPairs.size()), r->hotBackup.value2});
    // Fatal because the loop indexes both lists with the same counter; with sizes that differ it
    // would read past the end of the record's.
    ASSERT_EQ(r->hotBackup.pairs.size(), d.backupPairs.size());
    for (size_t k = 0; k < d.backupPairs.size(); ++k) {
        const Kept::SBackupPair& p = d.backupPairs[k];
        // Each pair is kept as raw bytes: its number at 0, its switch at 1, the main input from 4
        // on and the backup input right behind that. The two inputs are stored as whole
        // structures, so the second offset depends on the structure's size.
        const uint8_t* e = r->hotBackup.pairs[k].bytes;
        const std::string at = "backup pair " + std::to_string(k);
        rows.push_back({at + " number", p.number, e[0]});
        rows.push_back({at + " on", p.on, e[1]});
        VideoMarkRows(rows, at + " main", p.main, e + 4);
        VideoMarkRows(rows, at + " backup", p.backup, e + 4 + sizeof(sVideoMark));
    }

    const SVRegularLockInfo* lock = m_net->Service()->GetEncryptInfo(0);
    ASSERT_NE(lock, nullptr);
    texts.push_back({d.lock.raw, std::string(reinterpret_cast<const char*>(lock->raw), 12)});
    rows.push_back({"lock end year", d.lock.endYear, lock->endYear});
    rows.push_back({"lock end month", d.lock.endMonth, lock->endMonth});
    rows.push_back({"lock end day", d.lock.endDay, lock->endDay});
    rows.push_back({"locked", d.lock.locked, lock->locked});
    rows.push_back({"lock second flag", d.lock.secondFlag, lock->secondFlag});
    texts.push_back({d.lock.password, std::string(lock->password, 15)});
    rows.push_back({"lock value", d.lock.value, lock->value48});
    const SVRegularPreviewInfo& preview = Model()->m_regularInfo.GetPreviewInfo();
    // The five preview values follow the order slot, board type, board index, source type, source
    // index, the same order MarkRows takes its arguments in.
    MarkRows(rows, "preview input", d.preview, preview.values[0], preview.values[1],
             preview.values[2], preview.values[3], preview.values[4]);

    for (const SRow& row : rows) EXPECT_EQ(row.record, row.device) << row.field;
    // Written as hexadecimal because the strings hold passwords and raw bytes together: a
    // difference in a zero or unprintable byte is then visible in the message.
    for (const auto& t : texts) EXPECT_EQ(Hex(t.second), Hex(t.first));
    ExpectAllUnderstood();
}

// Each processor-level setting is kept by the processor and read back by the
// next detection (and the lock and preview queries).
TEST_F(SimulatedProcessor, ProcessorLevelSettingsAreKeptAndReadBack) {
    ASSERT_EQ(Detect(), 1u);
    const Kept::SState before = Kept().State();
    // Fatal, since the expected state is built on this one; if it were already off the defaults,
    // the comparisons below would mean little.
    ASSERT_EQ(before, Kept::Defaults());
    SVSetVSyncSource source;
    source.syncSource = 2;
    EXPECT_EQ(Op()->SetVSyncSource(0, source), RC_OK);
    SVSetVSyncInputSiganl signal;
    // The setting names only the slot and the input. The processor is nevertheless expected to
    // keep the full mark with board type 21 and source type 33, which belong to that input, so the
    // operation depends on the detection made above.
    signal.slotNum = 19;
    signal.videoIndex = 2;
    EXPECT_EQ(Op()->SetVSyncInputSignal(0, signal), RC_OK);
    SVSetVSyncTimeInterval interval;
    interval.interval = 70000;
    EXPECT_EQ(Op()->SetVSyncTimeInterval(0, interval), RC_OK);
    SVHSSetVSyncDelay delay;
    delay.delay = 300;
    EXPECT_EQ(Op()->SetVSyncDelay(0, delay), RC_OK);
    SSetFrequencyFlag multiply{1};
    EXPECT_EQ(Op()->SetFrequencyFlag(0, &multiply), RC_OK);
    SSetFrequencySetting setting{2};
    EXPECT_EQ(Op()->SetFrequencySetting(0, &setting), RC_OK);
    SSetFrequencyCount times{3};
    EXPECT_EQ(Op()->SetFrequencyCount(0, &times), RC_OK);
    SSetFrameFlag frames{1};
    EXPECT_EQ(Op()->SetFrameFlag(0, &frames), RC_OK);
    SSetFrameCount frameCount{4};
    EXPECT_EQ(Op()->SetFrameCount(0, &frameCount), RC_OK);
    // The first number is the frame, the second its setting. The colour below also goes to frame 3
    // and the position to frame 9, the last of the ten, so both the middle and the end of the list
    // are reached.
    SSetFrameSetting frameSetting{3, 2};
    EXPECT_EQ(Op()->SetFrameSetting(0, &frameSetting), RC_OK);
    SSetFramePureColor colour{3, 4095, 2048, 1};
    EXPECT_EQ(Op()->SetFramePureColor(0, &colour), RC_OK);
    SSetFrameFeedstage place{9, 3840, 2160};
    EXPECT_EQ(Op()->SetFrameFeedstage(0, &place), RC_OK);
    SVSetPreMonitorInputVideo preview;
    preview.slotNum = 21;
    preview.videoIndex = 3;
    EXPECT_EQ(Op()->SetPreviewInputVideo(0, preview), RC_OK);
    SVPortGroupEnable groupsOn;
    groupsOn.enable = 1;
    EXPECT_EQ(Op()->SetPortGroupEnable(0, groupsOn), RC_OK);
    // Several groups go in one message. The entries are filled from the front, and groupIndex says
    // which group each is for, so entry 1 can name group 15, the last of the 16.
    SVPortGroupName names;
    names.count = 2;
    names.entries[0].groupIndex = 1;
    std::strcpy(names.entries[0].name, "North");
    names.entries[1].groupIndex = 15;
    std::strcpy(names.entries[1].name, "South wall");
    EXPECT_EQ(Op()->SetPortGroupName(0, names), RC_OK);
    SVPortGroupPortFlag ports;
    ports.count = 1;
    ports.entries[0].groupIndex = 1;
    // One bit for each port: 0x0F sets the four low bits of the first byte, 0x80 the highest bit
    // of the second. The remaining bytes stay zero, which is what the padded value in the expected
    // state says.
    ports.entries[0].portFlags[0] = 0x0F;
    ports.entries[0].portFlags[1] = 0x80;
    EXPECT_EQ(Op()->SetPortGroupPortFlag(0, ports), RC_OK);
    SVPortGroupBright bright;
    bright.count = 1;
    bright.entries[0].groupIndex = 15;
    bright.entries[0].bright = 4321;
    EXPECT_EQ(Op()->SetPortGroupBright(0, bright), RC_OK);
    // The clock and lock operations take a list of processor ids and its length instead of a
    // single index. Here the list has only processor 0.
    unsigned ids[1] = {0};
    SVSetProcessorDateTime clock;
    clock.year = 2026;
    clock.month = 5;
    clock.day = 6;
    clock.hour = 7;
    clock.minute = 8;
    clock.second = 9;
    EXPECT_EQ(Op()->SetProcessorDateTime(ids, 1, clock), RC_OK);
    SVSetProcessorEncryptEndDate end;
    end.year = 2031;
    end.month = 12;
    end.day = 31;
    EXPECT_EQ(Op()->SetEnCryptEndDataTime(ids, 1, end), RC_OK);
    SVSetProcessorEncryptFlag lock;
    lock.encryptFlag = 1;
    // Copies 15 characters without the closing zero, which is the whole length of the password as
    // the processor keeps it.
    std::memcpy(lock.encryptData, "Secret-12345678", 15);
    lock.encryptValue = 0x01020304;
    EXPECT_EQ(Op()->SetEnCryptFlag(ids, 1, lock), RC_OK);
    EXPECT_EQ(Op()->SetInputVideoHotBackupEnable(0, SVHotBackupGlobalEnable{true}), RC_OK);
    SVHotBackupRelation pair;
    pair.pairIndex = 3;
    pair.bEnable = 1;
    pair.mainVideo = {16, 18, 16, 33, 1, 0, 0};
    pair.backupVideo = {20, 16, 20, 16, 2, 0, 0};
    EXPECT_EQ(Op()->SetInputVideoHotBackupRelation(0, pair), RC_OK);
    // The structure is reused, so pair 4 has the same main input as pair 3 and is switched on as
    // well. Only its number and its backup input are new.
    pair.pairIndex = 4;
    pair.backupVideo = {21, 19, 21, 34, 3, 0, 0};
    EXPECT_EQ(Op()->SetInputVideoHotBackupRelation(0, pair), RC_OK);
    // Comes after the pair was stored as switched on, so the expected "off" of pair 4 can only
    // come from this call. Pair 3 staying on shows that it acts on a single pair.
    EXPECT_EQ(Op()->SetInputVideoSingleHotBackupEnable(0, SVHotBackupSingleEnable{4, false}),
              RC_OK);

    Kept::SState expected = before;
    Kept::SDevice& d = expected.device;
    d.vsync.source = 2;
    d.vsync.input = {19, 0, 21, 19, 33, 2};
    d.vsync.interval = 70000;
    d.vsync.delay = 300;
    // The five settings share one block of bytes, in this order: multiplication on, its setting 2,
    // its count 3, frames on, frame count 4. Each value was sent in a message of its own, so a
    // setting that overwrote its neighbours would show here.
    const uint8_t head[5] = {1, 2, 3, 1, 4};
    std::copy(head, head + 5, d.frequency.head);
    d.frequency.frames[3].setting = 2;
    d.frequency.frames[3].colour[0] = 4095;
    d.frequency.frames[3].colour[1] = 2048;
    d.frequency.frames[3].colour[2] = 1;
    d.frequency.frames[9].x = 3840;
    d.frequency.frames[9].y = 2160;
    d.preview = {21, 0, 19, 21, 34, 3};
    d.portGroupsOn = true;
    d.portGroups[1].name = Padded("North", 32);
    d.portGroups[15].name = Padded("South wall", 32);
    d.portGroups[1].ports = Padded(Bytes({0x0F, 0x80}), 32);
    d.portGroups[15].brightness = 4321;
    // The lock form: year, month, day, hour, minute, second.
    d.lock.clock = Bytes({0xEA, 0x07, 5, 6, 7, 8, 9});
    d.lock.endYear = 2031;
    d.lock.endMonth = 12;
    d.lock.endDay = 31;
    d.lock.locked = true;
    d.lock.password = "Secret-12345678";
    d.lock.value = 0x01020304;
    d.hotBackupOn = true;
    d.backupPairs = {{3, true, {16, 0, 18, 16, 33, 1}, {20, 0, 16, 20, 16, 2}},
                     {4, false, {16, 0, 18, 16, 33, 1}, {21, 0, 19, 21, 34, 3}}};
    ASSERT_EQ(Detect(), 1u);
    EXPECT_EQ(Op()->DetectEncryptInfo(0), RC_OK);
    EXPECT_EQ(Op()->DetectPreviewVideoInfo(0), RC_OK);
    EXPECT_EQ(Kept().State(), expected);
    // Already covered by the comparison before it, but on failure it tells whether the difference
    // is in the processor-level part or somewhere else.
    EXPECT_EQ(Kept().State().device, d);

    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(m_net->Service()->GetProcessVInfoByID(0, r.get(), -1));
    EXPECT_EQ(r->vsyncInfo.VSyncSource, 2u);
    EXPECT_EQ(r->vsyncInfo.SlotNum, 19u);
    EXPECT_EQ(r->vsyncInfo.SourceIndex, 2u);
    EXPECT_EQ(r->vsyncInfo.TimeInterval, 70000u);
    EXPECT_EQ(r->frequencyFrame.bytes13[2], 3);
    EXPECT_EQ(r->frequencyFrame.entries[3].word4, 4095);
    EXPECT_EQ(r->frequencyFrame.entries[9].value16, 2160u);
    EXPECT_EQ(r->portBrightEnable, 1);
    EXPECT_STREQ(r->portGroups[15].name, "South wall");
    EXPECT_EQ(r->portGroups[1].portFlags[1], 0x80);
    EXPECT_EQ(r->portGroups[15].brightness, 4321);
    EXPECT_EQ(r->hotBackup.value1, 1);
    ASSERT_EQ(r->hotBackup.pairs.size(), 2u);
    // The second pair in the list is the one numbered 4, and it is off, as the single switch left
    // it.
    EXPECT_EQ(r->hotBackup.pairs[1].bytes[0], 4);
    EXPECT_EQ(r->hotBackup.pairs[1].bytes[1], 0);
    const SVRegularLockInfo* kept = m_net->Service()->GetEncryptInfo(0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->endYear, 2031);
    EXPECT_EQ(kept->locked, true);
    EXPECT_STREQ(kept->password, "Secret-12345678");
    EXPECT_EQ(Model()->m_regularInfo.GetPreviewInfo().values[0], 21u);
    ExpectAllUnderstood();
}

namespace {

// The little-endian bytes of 16-bit values, as a record keeps them raw.
std::string Words(const uint16_t* v, size_t n) {
    std::string s;
    // Low byte first: 10000 is 0x2710 and gives the bytes 10 27. Working on the values instead of
    // copying memory makes the result independent of the machine's own byte order.
    for (size_t i = 0; i < n; ++i) s += Bytes({v[i] & 0xFF, v[i] >> 8});
    return s;
}

}  // namespace

// A processor with video outputs, every group-level record away from its
// default: the detection (and the queries it does not make: the split lines,
// the output videos' names and the inputs' colour grading) brings the 14-way
// colour, curves and 3D LUT of each input, the group's split lines and
// outputs, the input groupings and the output videos' names into the state
// record as the processor holds them. Its scene cycle is not asked for.
TEST_F(SimulatedProcessor, GroupRecordsReachTheStateRecord) {
    const Kept::SState kept = Kept::Varied(20270101);
    m_sim->Processor()->SetState(kept);
    // Has to be set before the detection, as it decides whether the processor has output videos
    // that the detection can find.
    m_sim->Processor()->SetVideoOutputs(true);
    ASSERT_EQ(Detect(), 1u);
    EXPECT_EQ(Op()->DetectScreenGroupVideoOutSpiltLineInfo(0, 0), RC_OK);
    for (int slot = 22; slot < 26; ++slot)
        EXPECT_EQ(Op()->DetectOutputVideoNameInfo(0, slot), RC_OK) << slot;
    std::vector<int> inputSlots;
    for (const auto& in : kept.inputs) inputSlots.push_back(int(in.first >> 8));
    // std::unique removes only neighbours that are equal. That is enough as long as the inputs are
    // visited in key order: the slot is in the upper bits of the key, so the inputs of one board
    // follow each other. Slots 16, 16, 17 become 16, 17, and each board is queried once.
    inputSlots.erase(std::unique(inputSlots.begin(), inputSlots.end()), inputSlots.end());
    for (int slot : inputSlots) ReadGrading(slot);
    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(m_net->Service()->GetProcessVInfoByID(0, r.get(), -1));
    EXPECT_EQ(r->support.videoOutput, 1);

    std::vector<SRow> rows;
    std::vector<std::pair<std::string, std::string>> texts;  // device, record
    size_t inputs = 0, outputVideos = 0;
    for (int b = 0; b < r->boardCount; ++b) {
        for (const SVInputEntry& e : r->boards[b].inputs) {
            const Kept::SInputExtras& x =
                kept.inputs.at(Kept::InputKey(uint16_t(e.slotNum), uint8_t(e.sourceIndex))).extra;
            const std::string at =
                "input " + std::to_string(e.slotNum) + "/" + std::to_string(e.sourceIndex);
            rows.push_back({at + " 14-way on", x.way.on != 0, e.wayOn});
            rows.push_back({at + " 14-way threshold", x.way.threshold, e.wayThreshold});
            rows.push_back({at + " 14-way gamma", x.way.gamma, e.wayGamma});
            // Six common values, then twelve ways of three.
            for (int v = 0; v < 6; ++v)
                rows.push_back(
                    {at + " 14-way common " + std::to_string(v), x.way.values[v], e.wayGeneral[v]});
            // The processor keeps one flat list of 42 values, the record splits it up. After the
            // six common ones, value 6 + v belongs to way v / 3 and is its component v % 3. The
            // last, v = 35, is value 41 of the list and [11][2] in the record.
            for (int v = 0; v < 36; ++v)
                rows.push_back({at + " 14-way " + std::to_string(v), x.way.values[6 + v],
                                e.wayColors[v / 3][v % 3]});
            rows.push_back({at + " curves on", x.curves.on != 0, e.curveOn});
            rows.push_back({at + " curve depth", x.curves.depth, e.curveDepth});
            for (int c = 0; c < 4; ++c) {
                rows.push_back({at + " curve count " + std::to_string(c), x.curves.counts[c],
                                e.curveCounts[c]});
                // All 40 values of a curve are compared as 80 raw bytes, the ones beyond the
                // number of points in use included.
                texts.push_back({Words(x.curves.points[c], 40),
                                 std::string(reinterpret_cast<const char*>(e.curvePoints[c]), 80)});
            }
            rows.push_back({at + " LUT on", x.lut.on, e.lutOn});
            rows.push_back({at + " LUT strength", x.lut.strength, e.lutStrength});
            rows.push_back({at + " LUT bit width", x.lut.bitWidth, e.lutBitWidth});
            // One field of 256 bytes holds two names, the second from byte 128 on. It is compared
            // in full length, since a text comparison would end at the first zero and never reach
            // the second name.
            texts.push_back({x.lut.name, std::string(e.lutNames, 256)});
            ++inputs;
        }
        for (const SVOutputVideoEntry& o : r->boards[b].outputVideos) {
            const std::string at =
                "output video " + std::to_string(o.slotNum) + "/" + std::to_string(o.sourceIndex);
            // Type and signal are not part of the varied state. These are the fixed values the
            // simulator reports for an output video, so they stand here as numbers.
            rows.push_back({at + " type", 160, o.sourceType});
            rows.push_back({at + " signal", 1, o.flag});
            texts.push_back(
                {kept.outputVideoNames.at(uint32_t(o.slotNum) << 8 | uint32_t(o.sourceIndex)),
                 Str(o.name, 64)});
            ++outputVideos;
        }
    }
    // The loops above visit only what the record has. The two counts show that no input and no
    // output video is missing from it.
    EXPECT_EQ(inputs, kept.inputs.size());
    EXPECT_EQ(outputVideos, kept.outputVideoNames.size());

    ASSERT_EQ(r->groups.size(), 1u);
    const SScreenGroupVInfo& g = r->groups[0];
    const Kept::SGroupExtras& k = kept.groups.at(0).extra;
    // The processor has to hold a cycle for the zeros expected below to say anything. With an
    // empty one they would be right even if the detection had read it.
    ASSERT_FALSE(k.cycle.scenes.empty());
    rows.push_back({"scene cycle on", 0, g.sceneCycle.bCycleOn});
    rows.push_back({"scene cycle interval", 0, g.sceneCycle.interval});
    rows.push_back({"scene cycle count", 0, g.sceneCycle.listCount});
    // The switch of the split lines comes back in the second of the record's reserved bytes.
    rows.push_back({"split lines", k.splitOn, g.splitLineInfo.reserved[1]});
    rows.push_back({"split count 0", int64_t(k.split[0].size()), g.splitLineInfo.lineCount0});
    rows.push_back({"split count 1", int64_t(k.split[1].size()), g.splitLineInfo.lineCount1});
    for (size_t c = 0; c < k.split[0].size(); ++c)
        rows.push_back(
            {"split 0 " + std::to_string(c), k.split[0][c], g.splitLineInfo.linePos0[c]});
    rows.push_back({"outputs", int64_t(k.outputs.size()), g.outputCount});
    // Stops at the record's room for outputs, so a processor with more of them doesn't lead past
    // the end of the array. The count above is still compared in full.
    for (size_t c = 0; c < k.outputs.size() && c < size_t(kVMaxGroupOutputs); ++c) {
        const Kept::SOutput& o = k.outputs[c];
        const SVGroupOutputEntry& got = g.outputs[c];
        const std::string at = "output " + std::to_string(c);
        texts.push_back({o.name, Str(got.name, 64)});
        rows.push_back({at + " index", int64_t(c), got.outputIndex});
        rows.push_back({at + " slot", o.slot, got.slotNum});
        rows.push_back({at + " board type", o.boardType, got.boardType});
        rows.push_back({at + " board index", o.boardIndex, got.boardIndex});
        rows.push_back({at + " source type", o.sourceType, got.sourceType});
        rows.push_back({at + " source index", o.sourceIndex, got.sourceIndex});
        rows.push_back({at + " x", o.x, got.x});
        rows.push_back({at + " y", o.y, got.y});
        rows.push_back({at + " width", o.width, got.width});
        rows.push_back({at + " height", o.height, got.height});
    }

    ASSERT_EQ(r->groupings.size(), kept.groupings.size());
    for (size_t n = 0; n < kept.groupings.size(); ++n) {
        const Kept::SGrouping& d = kept.groupings[n];
        const SInputVideoGrouping& got = r->groupings[n];
        const std::string at = "grouping " + std::to_string(n);
        rows.push_back({at + " number", d.number, got.number});
        rows.push_back({at + " value 1", d.value1, got.value1});
        rows.push_back({at + " value 2", d.value2, got.value2});
        texts.push_back({d.block1, std::string(reinterpret_cast<const char*>(got.block1), 16)});
        texts.push_back({d.block2, std::string(reinterpret_cast<const char*>(got.block2), 16)});
        texts.push_back({d.block3, std::string(reinterpret_cast<const char*>(got.block3), 16)});
        rows.push_back({at + " interfaces", int64_t(d.interfaces.size()), got.count});
        // A different number of interfaces ends the test here, with the grouping's number in the
        // message, before the loop indexes both lists.
        ASSERT_EQ(got.interfaces.size(), d.interfaces.size()) << at;
        for (size_t i = 0; i < d.interfaces.size(); ++i) {
            // Slot at 0, board type 2, source type 3, source index 4, cut
            // 5, the block at 8.
            const std::string& e = d.interfaces[i];
            const sVideoMark& m = got.interfaces[i].mark;
            const std::string on = at + " interface " + std::to_string(i);
            rows.push_back({on + " slot", uint8_t(e[0]) | uint8_t(e[1]) << 8, m.slotNum});
            rows.push_back({on + " board type", uint8_t(e[2]), m.boardType});
            rows.push_back({on + " source type", uint8_t(e[3]), m.sourceType});
            rows.push_back({on + " source index", uint8_t(e[4]), m.sourceIndex});
            rows.push_back({on + " cut", uint8_t(e[5]), m.cutID});
            texts.push_back(
                {e.substr(8, 16),
                 std::string(reinterpret_cast<const char*>(got.interfaces[i].block), 16)});
        }
    }

    for (const SRow& row : rows) EXPECT_EQ(row.record, row.device) << row.field;
    for (const auto& t : texts) EXPECT_EQ(t.second, t.first);
    ExpectAllUnderstood();
}

// Each group-level setting the program sends is kept by the processor and
// read back by the next detection: an input's 14-way colour, curve and 3D
// LUT, the scene cycle, the split lines, a group output's name, video and
// place, an output video's name and an input grouping.
TEST_F(SimulatedProcessor, GroupSettingsSentAreKeptAndReadBack) {
    m_sim->Processor()->SetVideoOutputs(true);
    ASSERT_EQ(Detect(), 1u);
    const Kept::SState before = Kept().State();
    EXPECT_EQ(before, Kept::Defaults());
    S14WayColorOnOff wayOn;
    wayOn.slotNum = 19;
    wayOn.videoIndex = 1;
    wayOn.enable = 1;
    EXPECT_EQ(Op()->SetInputVideo14WayOnOff(0, &wayOn), RC_OK);
    S14WayColorGamma gamma;
    gamma.slotNum = 19;
    gamma.videoIndex = 1;
    gamma.gamma = 2200;
    EXPECT_EQ(Op()->SetInputVideo14WayGamma(0, &gamma), RC_OK);
    S14WayColorParam way;
    way.slotNum = 19;
    way.videoIndex = 1;
    // The values 100 to 141 are all different, so one that lands in the wrong place is noticed.
    // They cover six common values and twelve ways of three, 42 in all.
    for (int v = 0; v < 42; ++v) way.values[v] = uint16_t(100 + v);
    EXPECT_EQ(Op()->SetInputVideo14WayParam(0, &way), RC_OK);
    S14WayColorThreshold threshold;
    threshold.slotNum = 19;
    threshold.videoIndex = 1;
    threshold.threshold = 40;
    EXPECT_EQ(Op()->SetInputVideo14WayThreshold(0, &threshold), RC_OK);
    SColorCurveOnOff curveOn;
    curveOn.slotNum = 19;
    curveOn.videoIndex = 1;
    curveOn.enable = 1;
    EXPECT_EQ(Op()->SetInputVideoColorCurveOnOff(0, &curveOn), RC_OK);
    SColorCurveDepth depth;
    depth.slotNum = 19;
    depth.videoIndex = 1;
    depth.depth = 2;
    EXPECT_EQ(Op()->SetInputVideoColorCurveDepth(0, &depth), RC_OK);
    // Channel 4 goes first: the first curve of the answer.
    SColorCurveAdjPoint points;
    points.slotNum = 19;
    points.videoIndex = 1;
    points.channel = 4;
    // Two points are four 16-bit values, x and y in turn: (10000, 5000) and (1000, 2000), low byte
    // first, 8 bytes in all.
    points.pointCount = 2;
    const uint8_t xy[] = {0x10, 0x27, 0x88, 0x13, 0xE8, 0x03, 0xD0, 0x07};  // 10000 5000 1000 2000
    std::memcpy(points.points, xy, sizeof xy);
    EXPECT_EQ(Op()->SetInputVideoColorCurveAdjPoint(0, &points), RC_OK);
    // Only the channel and the number of points change, the bytes of both points stay in the
    // structure. The whole block is sent whatever the count says, so the processor is expected to
    // hold four values for this curve too, with a count of 1.
    points.channel = 2;
    points.pointCount = 1;
    EXPECT_EQ(Op()->SetInputVideoColorCurveAdjPoint(0, &points), RC_OK);
    S3DLUTOnOff lutOn;
    lutOn.slotNum = 19;
    lutOn.videoIndex = 1;
    lutOn.enable = 1;
    EXPECT_EQ(Op()->SetInputVideo3DLUTOnOff(0, &lutOn), RC_OK);
    S3DLUTStrength strength;
    strength.slotNum = 19;
    strength.videoIndex = 1;
    strength.strength = 75;
    EXPECT_EQ(Op()->SetInputVideo3DLUTStrength(0, &strength), RC_OK);
    S3DLUTName lutName;
    lutName.slotNum = 19;
    lutName.videoIndex = 1;
    std::memcpy(lutName.fileName, "warm.cube", 9);
    // The field takes two names, each with 128 bytes. The copies leave out the closing zero, so
    // the expected name below is built with the zeros counted out.
    std::memcpy(lutName.fileName + 128, "Warm", 4);
    EXPECT_EQ(Op()->SetInputVideo3DLUTName(0, &lutName), RC_OK);
    SVSwitchSceneMode mode;
    mode.mode = 1;
    EXPECT_EQ(Op()->SwitchSceneMode(0, mode), RC_OK);
    SVSceneCycleOnOff cycleOn;
    cycleOn.enable = 1;
    EXPECT_EQ(Op()->SetSceneCycleOnOff(0, cycleOn), RC_OK);
    SVSceneCycleSpacing spacing;
    spacing.spacing = 30000;
    EXPECT_EQ(Op()->SetSceneCycleSpacing(0, spacing), RC_OK);
    SVSceneCycleNumber scenes;
    scenes.count = 2;
    // The order is part of the setting: the processor must keep 3 before 1 and not sort the
    // scenes.
    scenes.scenes[0] = 3;
    scenes.scenes[1] = 1;
    EXPECT_EQ(Op()->SetSceneCycleNumber(0, scenes), RC_OK);
    SVSetVideoOutSpiltLineEnable split;
    split.enable = 1;
    EXPECT_EQ(Op()->SetScreenGroupVideoOutSpiltLineEnable(0, split), RC_OK);
    SVSetVideoOutSpiltLinePos splitAt;
    splitAt.direction = 0;
    splitAt.count = 1;
    const uint8_t x2048[] = {0x00, 0x08};
    std::memcpy(splitAt.positions, x2048, sizeof x2048);
    EXPECT_EQ(Op()->SetScreenGroupVideoOutSpiltLinePos(0, splitAt), RC_OK);
    SVSetGroupOutputName outputName;
    outputName.outputIndex = 5;
    std::memcpy(outputName.name, "Left wing", 9);
    EXPECT_EQ(Op()->SetScreenGroupOutputName(0, outputName), RC_OK);
    SVSetSignalForGroupOutput outputSignal;
    outputSignal.outputIndex = 5;
    // Only the slot and the number of the video are sent. The kept output is expected to change
    // its board index to 25 along with them, so the board is looked up from the slot.
    outputSignal.slotNum = 25;
    outputSignal.videoIndex = 3;
    EXPECT_EQ(Op()->SetScreenGroupOutputSignal(0, outputSignal), RC_OK);
    SVSetGroupOutputCoordinate outputAt;
    outputAt.outputIndex = 5;
    outputAt.rect = {100, 200, 1920, 1080};
    EXPECT_EQ(Op()->SetScreenGroupOutputCoordinate(0, outputAt), RC_OK);
    SVSetOutputVideoName videoName;
    videoName.slotNum = 23;
    videoName.videoIndex = 2;
    std::memcpy(videoName.name, "DVI 7", 5);
    EXPECT_EQ(Op()->SetOutputVideoName(0, videoName), RC_OK);
    SInputVideoGrouping grouping;
    grouping.number = 4;
    grouping.count = 0;
    grouping.block3[0] = 0x80;  // 3968 x 2160
    grouping.block3[1] = 0x0F;
    grouping.block3[4] = 0x70;
    grouping.block3[5] = 0x08;
    grouping.value1 = 2;
    grouping.value2 = 1;
    // One entry: slot 3, board type 17, board index 1 (not carried),
    // source type 32, source index 2, cut 5.
    grouping.count = 1;
    SGroupingInterface entry;
    entry.mark.slotNum = 3;
    entry.mark.boardType = 17;
    entry.mark.boardIndex = 1;
    entry.mark.sourceType = 32;
    entry.mark.sourceIndex = 2;
    entry.mark.cutID = 5;
    entry.block[15] = 0x44;
    grouping.interfaces.push_back(entry);
    EXPECT_EQ(Op()->SetInputVideoGrouping(0, grouping), RC_OK);

    Kept::SState expected = before;
    Kept::SInputExtras& x = expected.inputs.at(Kept::InputKey(19, 1)).extra;
    x.way.on = 1;
    x.way.gamma = 2200;
    for (int v = 0; v < 42; ++v) x.way.values[v] = uint16_t(100 + v);
    x.way.threshold = 40;
    x.curves.on = 1;
    x.curves.depth = 2;
    // The curves are stored from the highest channel down: channel 4 is curve 0 and channel 2 is
    // curve 2, in both cases 4 minus the channel.
    x.curves.counts[0] = 2;
    x.curves.counts[2] = 1;
    const uint16_t curve[] = {10000, 5000, 1000, 2000};
    std::copy(curve, curve + 4, x.curves.points[0]);
    std::copy(curve, curve + 4, x.curves.points[2]);
    x.lut.on = 1;
    x.lut.strength = 75;
    // The names have 9 and 4 characters, so 119 and 124 zeros fill each half up to 128 bytes and
    // the whole to 256.
    x.lut.name =
        std::string("warm.cube") + std::string(119, '\0') + "Warm" + std::string(124, '\0');
    Kept::SGroupExtras& g = expected.groups.at(0).extra;
    g.cycle.sceneMode = true;
    g.cycle.on = true;
    g.cycle.interval = 30000;
    g.cycle.scenes = {3, 1};
    g.splitOn = true;
    g.split[0] = {2048};
    g.outputs[5].name = "Left wing";
    g.outputs[5].slot = 25;
    g.outputs[5].boardIndex = 25;
    g.outputs[5].sourceIndex = 3;
    g.outputs[5].x = 100;
    g.outputs[5].y = 200;
    // The height was sent as 1080 too but isn't set here, because the output has that height by
    // default. The record's height is checked on its own below.
    g.outputs[5].width = 1920;
    // The key is made of the slot in the upper bits and the video's number in the low eight, here
    // 23 * 256 + 2 = 5890.
    expected.outputVideoNames.at(23u << 8 | 2) = "DVI 7";
    Kept::SGrouping kg;
    kg.number = 4;
    kg.block3 = Bytes({0x80, 0x0F, 0, 0, 0x70, 0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    kg.value1 = 2;
    kg.value2 = 1;
    std::string kept = Bytes({3, 0, 0x11, 0x20, 2, 5, 0, 0});
    // An interface takes 24 bytes: 8 for the mark and 16 for its block. Filling up to 23 and
    // adding one byte puts 0x44 at the very end, which is block[15].
    kept.resize(23, '\0');
    kept += '\x44';
    kg.interfaces = {kept};
    expected.groupings = {kg};
    ASSERT_EQ(Detect(), 1u);
    EXPECT_EQ(Op()->DetectScreenGroupVideoOutSpiltLineInfo(0, 0), RC_OK);
    EXPECT_EQ(Op()->DetectOutputVideoNameInfo(0, 23), RC_OK);
    ReadGrading(19);
    EXPECT_TRUE(Kept().State() == expected);
    const Kept::SState now = Kept().State();
    // The same states again part by part. The comparison of the whole only says that something
    // differs, these say where.
    EXPECT_TRUE(now.inputs == expected.inputs);
    EXPECT_TRUE(now.groups == expected.groups);
    EXPECT_TRUE(now.groupings == expected.groupings);
    EXPECT_TRUE(now.outputVideoNames == expected.outputVideoNames);
    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(m_net->Service()->GetProcessVInfoByID(0, r.get(), -1));
    const SVInputEntry* in = nullptr;
    const SVOutputVideoEntry* video = nullptr;
    for (int b = 0; b < r->boardCount; ++b) {
        for (const SVInputEntry& e : r->boards[b].inputs)
            if (e.slotNum == 19 && e.sourceIndex == 1) in = &e;
        for (const SVOutputVideoEntry& o : r->boards[b].outputVideos)
            if (o.slotNum == 23 && o.sourceIndex == 2) video = &o;
    }
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->wayOn, 1);
    EXPECT_EQ(in->wayGamma, 2200u);
    EXPECT_EQ(in->wayThreshold, 40u);
    EXPECT_EQ(in->wayGeneral[0], 100);
    // The last of the 42 values sent, 100 + 41, must end up in the last component of the last way.
    EXPECT_EQ(in->wayColors[11][2], 141);
    EXPECT_EQ(in->curveOn, 1);
    EXPECT_EQ(in->curveDepth, 2);
    EXPECT_EQ(in->curveCounts[0], 2u);
    EXPECT_EQ(in->curveCounts[2], 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(in->curvePoints[0]), 8),
              std::string(reinterpret_cast<const char*>(xy), 8));
    EXPECT_EQ(in->lutOn, 1);
    EXPECT_EQ(in->lutStrength, 75);
    EXPECT_STREQ(in->lutNames, "warm.cube");
    EXPECT_STREQ(in->lutNames + 128, "Warm");
    ASSERT_NE(video, nullptr);
    EXPECT_STREQ(video->name, "DVI 7");
    ASSERT_EQ(r->groups.size(), 1u);
    const SScreenGroupVInfo& rg = r->groups[0];
    // The scene cycle the processor keeps is not read back: none is offered.
    EXPECT_FALSE(rg.sceneCycle.bCycleOn);
    EXPECT_EQ(rg.sceneCycle.listCount, 0u);
    EXPECT_EQ(rg.splitLineInfo.reserved[1], 1);
    EXPECT_EQ(rg.splitLineInfo.lineCount0, 1);
    EXPECT_EQ(rg.splitLineInfo.linePos0[0], 2048);
    EXPECT_STREQ(rg.outputs[5].name, "Left wing");
    EXPECT_EQ(rg.outputs[5].slotNum, 25u);
    EXPECT_EQ(rg.outputs[5].sourceIndex, 3u);
    EXPECT_EQ(rg.outputs[5].x, 100u);
    EXPECT_EQ(rg.outputs[5].height, 1080u);
    ASSERT_EQ(r->groupings.size(), 1u);
    EXPECT_EQ(r->groupings[0].number, 4);
    EXPECT_EQ(r->groupings[0].block3[1], 0x0F);
    EXPECT_EQ(r->groupings[0].value1, 2);
    ASSERT_EQ(r->groupings[0].interfaces.size(), 1u);
    const sVideoMark& m = r->groupings[0].interfaces[0].mark;
    // The board index was sent as 1 but isn't part of the message, so it comes back as 0. The
    // other five numbers must return as they were given.
    const int got[] = {m.slotNum, m.boardType, m.boardIndex, m.sourceType, m.sourceIndex, m.cutID};
    const int want[] = {3, 17, 0, 32, 2, 5};
    EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(want)));
    EXPECT_EQ(r->groupings[0].interfaces[0].block[15], 0x44);
    ExpectAllUnderstood();
}

namespace {

uint32_t ByteAt(const std::string& s, size_t at) {
    // An offset behind the end gives 0 instead of reading outside the string, so a reply that is
    // too short fails as a wrong value. The cast keeps bytes from 128 on positive.
    return at < s.size() ? uint8_t(s[at]) : 0u;
}
uint32_t WordAt(const std::string& s, size_t at) {
    // Low byte first, from any offset: the fields of these records are not aligned, so they are
    // put together from single bytes instead of being read as 16-bit numbers.
    return ByteAt(s, at) | ByteAt(s, at + 1) << 8;
}
uint32_t DwordAt(const std::string& s, size_t at) {
    // Two 16-bit halves, the low one first. The bytes 33 00 00 00 in hexadecimal give 51. When the
    // string ends inside the number, the bytes not there count as 0.
    return WordAt(s, at) | WordAt(s, at + 2) << 16;
}

// A version entry of the model against its 32 bytes on the wire.
void ExpectVersion(const SVersionInfo* v, const std::string& e, int slot) {
    // A fatal check in a helper only leaves the helper. It keeps the lines below from using a null
    // entry, while the test goes on with its next board.
    ASSERT_NE(v, nullptr) << slot;
    EXPECT_EQ(v->programKind, ByteAt(e, 0)) << slot;
    EXPECT_EQ(v->item1, ByteAt(e, 1)) << slot;
    // Byte 2 carries four states in its low bits. A value of 5 means states 0 and 2 are set and 1
    // and 3 are not.
    EXPECT_EQ(v->bStatus0, (ByteAt(e, 2) & 1) != 0) << slot;
    EXPECT_EQ(v->bStatus1, (ByteAt(e, 2) & 2) != 0) << slot;
    EXPECT_EQ(v->bStatus2, (ByteAt(e, 2) & 4) != 0) << slot;
    EXPECT_EQ(v->bStatus3, (ByteAt(e, 2) & 8) != 0) << slot;
    EXPECT_EQ(v->item3, ByteAt(e, 3)) << slot;
    EXPECT_EQ(v->word4, WordAt(e, 4)) << slot;
    EXPECT_EQ(v->item6, ByteAt(e, 6)) << slot;
    EXPECT_EQ(v->item7, ByteAt(e, 7)) << slot;
    EXPECT_EQ(v->item8, ByteAt(e, 8)) << slot;
    // The 16-bit field begins at the odd offset 9, and the 32-bit one follows it directly at 11,
    // up to the single byte at 15.
    EXPECT_EQ(v->word9, WordAt(e, 9)) << slot;
    EXPECT_EQ(v->dword11, DwordAt(e, 11)) << slot;
    EXPECT_EQ(v->item15, ByteAt(e, 15)) << slot;
    EXPECT_EQ(v->dword16, DwordAt(e, 16)) << slot;
    EXPECT_EQ(v->word20, WordAt(e, 20)) << slot;
}

}  // namespace

TEST_F(SimulatedProcessor, BoardVersionsNetworkAndPicturesAreAnsweredFromTheKeptState) {
    const Kept::SState kept = Kept::Varied(20270101);
    const Kept::SBoardExtras& x = kept.boardExtras;
    // The varied state moves every one of these records off the factory's.
    const Kept::SBoardExtras factory = Kept::Defaults().boardExtras;
    EXPECT_FALSE(x.versions == factory.versions);
    EXPECT_FALSE(x.network.empty());
    EXPECT_NE(x.path1, factory.path1);
    EXPECT_NE(x.progress[0], 0);
    EXPECT_NE(x.progress[1], 0);
    m_sim->Processor()->SetState(kept);
    ASSERT_EQ(Detect(), 1u);
    const CHwProcessorInfo* m = Model();
    ASSERT_NE(m, nullptr);

    // Program versions of every board: an FPGA entry, then an ARM one.
    ASSERT_FALSE(x.versions.empty());
    for (const auto& [slot, entries] : x.versions) {
        // Two entries of 32 bytes each, which the calls below split at 32.
        ASSERT_EQ(entries.size(), 64u);
        EXPECT_EQ(Op()->DetectVersionInfo(0, slot), RC_OK) << slot;
        ASSERT_EQ(m->GetFPGAVersionCount(slot), 1) << slot;
        ASSERT_EQ(m->GetARMVersionCount(slot), 1) << slot;
        ExpectVersion(m->GetFPGAVersionInfo(slot, 0), entries.substr(0, 32), slot);
        ExpectVersion(m->GetARMVersionInfo(slot, 0), entries.substr(32, 32), slot);
        // A version a board may carry: major 2 to 9, a date of 2023.
        EXPECT_GE(m->GetFPGAVersionInfo(slot, 0)->item6, 2u);
        // The date is one decimal number with the year in front, so 20230415 divided by 10000
        // gives 2023.
        EXPECT_EQ(m->GetARMVersionInfo(slot, 0)->dword11 / 10000, 2023u);
    }

    // The network state of each ST 2110 board, its head and both links.
    for (const auto& [slot, h] : x.network) {
        EXPECT_EQ(Op()->DetectBoardNetworkCommunicationInfo(0, slot), RC_OK) << slot;
        const SBoardNetworkCommunicationInfo& n =
            m->GetBoardInfo(slot)->GetBoardNetworkCommunicationInfo();
        EXPECT_EQ(n.bValid, (ByteAt(h, 6) & 1) != 0);
        EXPECT_EQ(n.bRj45Connected, (ByteAt(h, 8) & 1) != 0);
        EXPECT_EQ(n.bRj45IPv6, (ByteAt(h, 8) & 0x80) != 0);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(n.rj45Address), 16), h.substr(9, 16));
        EXPECT_EQ(n.swVersion[0], ByteAt(h, 27));
        EXPECT_EQ(n.swVersion[1], ByteAt(h, 28));
        EXPECT_EQ(n.swVersion[2], ByteAt(h, 29));
        EXPECT_EQ(n.swVersionBuild, WordAt(h, 30));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(n.pcbVersion), 4), h.substr(32, 4));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(n.fpgaVersion), 3), h.substr(36, 3));
        EXPECT_EQ(n.bSfp1Link, (ByteAt(h, 39) & 1) != 0);
        EXPECT_EQ(n.bSfp2Link, (ByteAt(h, 39) & 2) != 0);
        EXPECT_EQ(n.bSfpIPv6, (ByteAt(h, 39) & 0x80) != 0);
        EXPECT_EQ(n.bSfp2InUse, (ByteAt(h, 40) & 1) != 0);
        EXPECT_EQ(n.bSfp1Video, (ByteAt(h, 40) & 2) != 0);
        EXPECT_EQ(n.bSfp1Audio, (ByteAt(h, 40) & 4) != 0);
        EXPECT_EQ(n.bSfp2Video, (ByteAt(h, 40) & 8) != 0);
        EXPECT_EQ(n.bSfp2Audio, (ByteAt(h, 40) & 0x10) != 0);
        EXPECT_EQ(n.bPtpConnected, (ByteAt(h, 41) & 1) != 0);
        EXPECT_EQ(n.bPtpSynced, (ByteAt(h, 41) & 2) != 0);
        EXPECT_EQ(n.ptpTime, DwordAt(h, 42));
        // IPv4 streams: the first four address bytes of each link.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(n.sfp1VideoAddress), 4),
                  h.substr(47, 4));
        // Each link has 16 bytes for its address, also when an IPv4 address uses only four of
        // them, and the port stands behind them. That puts the ports at 47 + 16 = 63 and 67 + 16 =
        // 83.
        EXPECT_EQ(n.sfp1VideoPort, WordAt(h, 47 + 16));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(n.sfp2VideoAddress), 4),
                  h.substr(67, 4));
        EXPECT_EQ(n.sfp2VideoPort, WordAt(h, 67 + 16));
        // Makes sure the state under test isn't empty: if these values were zero, the comparisons
        // above would also pass with a model nobody had filled.
        EXPECT_TRUE(n.bValid && n.bSfp2Audio && n.ptpTime != 0 && n.sfp2VideoPort != 0);
    }

    // The group's picture paths and the progress of both picture kinds.
    EXPECT_EQ(Op()->DetectFilePathInfo(0, 0), RC_OK);
    EXPECT_EQ(Op()->DetectSendPicProgress(0, 0), RC_OK);
    const CScreenGroupInfo* g = Group0();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(std::string(g->FilePath().path1), x.path1);
    EXPECT_EQ(std::string(g->FilePath().path2), x.path2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(g->PicProgress(k).kind, k);
        EXPECT_EQ(g->PicProgress(k).bFlag0, (x.progressFlags[k] & 1) != 0) << k;
        EXPECT_EQ(g->PicProgress(k).bFlag1, (x.progressFlags[k] & 2) != 0) << k;
        EXPECT_EQ(g->PicProgress(k).progress, x.progress[k]) << k;
    }
    // The queries must leave the processor as it was set. The same check ends the tests for
    // temperatures and for the web information.
    EXPECT_TRUE(Kept().State() == kept);
    ExpectAllUnderstood();
}

TEST_F(SimulatedProcessor, BoardTemperaturesAndErrorRatesAreAnsweredFromTheKeptState) {
    const Kept::SState kept = Kept::Varied(20270102);
    const Kept::SBoardExtras& x = kept.boardExtras;
    const Kept::SBoardExtras factory = Kept::Defaults().boardExtras;
    ASSERT_FALSE(x.chips.empty());
    ASSERT_FALSE(x.errorRates.empty());
    EXPECT_FALSE(x.chips == factory.chips);
    EXPECT_FALSE(x.errorRates == factory.errorRates);
    m_sim->Processor()->SetState(kept);
    ASSERT_EQ(Detect(), 1u);
    const CHwProcessorInfo* m = Model();
    ASSERT_NE(m, nullptr);

    // Every board's chips: type, index, both state bits and the reading.
    EXPECT_EQ(Op()->DetectAllBoardTemperatureInfo(0), RC_OK);
    for (const auto& [slot, chips] : x.chips) {
        const CBoardInfo* b = m->GetBoardInfo(slot);
        ASSERT_NE(b, nullptr) << slot;
        // An entry takes 16 bytes, so the length of the text gives the number of chips. The number
        // the reply announces and the number of chips actually stored are checked separately, as
        // one could be right without the other.
        ASSERT_EQ(b->GetChipCountFromHeader(), int(chips.size() / 16)) << slot;
        ASSERT_EQ(b->GetChipCount(), int(chips.size() / 16)) << slot;
        for (int c = 0; c < b->GetChipCount(); ++c) {
            const std::string e = chips.substr(size_t(c) * 16, 16);
            const SChipInfo* i = b->GetChipInfo(c);
            ASSERT_NE(i, nullptr);
            EXPECT_EQ(i->chipType, ByteAt(e, 0)) << slot << ' ' << c;
            EXPECT_EQ(i->chipIndex, ByteAt(e, 1)) << slot << ' ' << c;
            EXPECT_EQ(i->bState0, (ByteAt(e, 2) & 1) != 0) << slot << ' ' << c;
            EXPECT_EQ(i->bState1, (ByteAt(e, 2) & 2) != 0) << slot << ' ' << c;
            // The reading starts at byte 4, behind the type, the index and the byte with the two
            // state bits.
            EXPECT_EQ(i->temperature, WordAt(e, 4)) << slot << ' ' << c;
            // A warm chip, off the factory's reading.
            EXPECT_GE(i->temperature, 45u);
            EXPECT_TRUE(i->bState0 || i->bState1);
        }
    }

    // Every board's serial links, numbered by their position.
    EXPECT_EQ(Op()->DetectBoardErrorRateInfo(0, enBoardClassAll), RC_OK);
    for (const auto& [slot, links] : x.errorRates) {
        const CBoardInfo* b = m->GetBoardInfo(slot);
        ASSERT_NE(b, nullptr) << slot;
        // A link takes 14 bytes: a flag and a 32-bit value, another flag and 32-bit value, and two
        // 16-bit values, 1 + 4 + 1 + 4 + 2 + 2. The count announced and the count stored are both
        // checked.
        ASSERT_EQ(b->GetSerdesCountFromHeader(), int(links.size() / 14)) << slot;
        ASSERT_EQ(b->GetSerdesCount(), int(links.size() / 14)) << slot;
        for (int l = 0; l < b->GetSerdesCount(); ++l) {
            const std::string e = links.substr(size_t(l) * 14, 14);
            const SBoardErrorRateInfo* i = b->GetBoardErrorRateInfo(l);
            ASSERT_NE(i, nullptr);
            EXPECT_EQ(i->serdesIndex, l);
            EXPECT_EQ(i->bFlagA, (ByteAt(e, 0) & 1) != 0) << slot << ' ' << l;
            EXPECT_EQ(i->valueA, DwordAt(e, 1)) << slot << ' ' << l;
            EXPECT_EQ(i->bFlagB, (ByteAt(e, 5) & 1) != 0) << slot << ' ' << l;
            EXPECT_EQ(i->valueB, DwordAt(e, 6)) << slot << ' ' << l;
            EXPECT_EQ(i->valueC, WordAt(e, 10)) << slot << ' ' << l;
            EXPECT_EQ(i->valueD, WordAt(e, 12)) << slot << ' ' << l;
            // Guards against a state of zeros, with which the comparisons above would hold for an
            // unfilled entry as well.
            EXPECT_TRUE(i->bFlagB && i->valueA != 0 && i->valueB != 0 && i->valueC != 0 &&
                        i->valueD != 0);
        }
    }
    EXPECT_TRUE(Kept().State() == kept);
    ExpectAllUnderstood();
}

TEST(SimulatedProcessorWeb, TheWebInformationGoesOutInOnePieceWithItsCrc) {
    // A detect frame of kind 115: command word 1, its length at 3-4,
    // processor 0, no bitmap; the block's kind at payload byte 6.
    std::string frame(16 + 112, '\0');
    // The frame is put together by hand and handed to the simulated processor directly, without a
    // network, so the test sees the exact bytes of the reply.
    frame[0] = 1;
    // The length is 16 + 112 = 128, which fits in the low byte, so the high byte at 4 can stay
    // zero. A frame of 256 bytes or more would need both.
    frame[3] = char(frame.size());
    frame[16 + 4] = 115;
    frame[16 + 6] = 115;
    CSimVideoProcessor sim;
    std::vector<std::string> echoes, notUnderstood;
    std::vector<std::vector<std::string>> replies;
    // Returns how many bytes were used. The frame is complete, so nothing of it may be left over.
    ASSERT_EQ(sim.Take(frame, echoes, replies, notUnderstood), frame.size());
    EXPECT_TRUE(notUnderstood.empty());
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].size(), 1u);
    const std::string& p = replies[0][0];
    const std::string info = "{\"name\":\"Processor\",\"ip\":\"192.168.1.192\",\"port\":80}";
    // A head of 32 bytes, the 51 bytes of text and a CRC of 4 make 87, the length the reply states
    // at bytes 3 and 4.
    ASSERT_EQ(p.size(), 32u + 51 + 4);
    EXPECT_EQ(ByteAt(p, 0), 0xEEu);
    EXPECT_EQ(WordAt(p, 3), 87u);
    EXPECT_EQ(DwordAt(p, 20), 51u);  // the total
    EXPECT_EQ(DwordAt(p, 24), 0u);   // this piece's offset
    EXPECT_EQ(DwordAt(p, 28), 51u);  // and its length
    EXPECT_EQ(p.substr(32, 51), info);
    // python3: zlib.crc32 of the 51 bytes is 0x9A5FA565.
    EXPECT_EQ(DwordAt(p, 83), 0x9A5FA565u);
}

TEST_F(SimulatedProcessor, TheWebInformationIsReadWholeFromItsPieces) {
    const Kept::SState kept = Kept::Varied(20270103);
    const std::string& info = kept.boardExtras.webInfo;
    // Three pieces: two of 1024 bytes and a shorter last one.
    ASSERT_GT(info.size(), 2048u);
    ASSERT_LT(info.size(), 3072u);
    EXPECT_NE(info, Kept::Defaults().boardExtras.webInfo);
    m_sim->Processor()->SetState(kept);
    ASSERT_EQ(Detect(), 1u);
    // Filled with a value other than zero, so the zeros expected behind the text can only have
    // been written by the call.
    std::vector<char> buffer(4096, char(0x7E));
    // Goes in as the size of the buffer and comes back as the length of the text alone, without
    // the CRC.
    int length = int(buffer.size());
    EXPECT_EQ(Op()->DetectWebInfo(0, buffer.data(), length), RC_OK);
    ASSERT_EQ(length, int(info.size()));
    EXPECT_EQ(std::string(buffer.data(), info.size()), info);
    // The CRC's four bytes are cleared, the rest of the buffer zeroed.
    EXPECT_EQ(std::string(buffer.data() + info.size(), 8), std::string(8, '\0'));
    EXPECT_TRUE(Kept().State() == kept);
    ExpectAllUnderstood();
}

namespace {

using Fibre = Kept::SBoardExtras::SFibre;

void ExpectFibre(const SFiberPortInfo* port, const Fibre& f, unsigned a) {
    // Ends only this helper, so with a fibre missing from the model the test still looks at the
    // next ones. The fibre's number is printed with the checks.
    ASSERT_NE(port, nullptr) << a;
    EXPECT_EQ(port->slotNum, int(Kept::kFibreSlot)) << a;
    EXPECT_EQ(port->boardType, int(Kept::kFibreBoardType)) << a;
    EXPECT_EQ(port->absFiberIndex, int(a));
    for (int v = 0; v < 3; ++v) EXPECT_EQ(port->values[v], f.values[v]) << a << ' ' << v;
    EXPECT_EQ(port->flag0 != 0, f.linked) << a;
    EXPECT_EQ(port->flag4 != 0, f.flag4) << a;
    EXPECT_EQ(port->bVideoLoop != 0, f.loopOn) << a;
    // Fatal before the loop, which indexes the model's list by the processor's. Slot, type,
    // indexes and source are then compared in order, so the order of the loop's sources counts
    // too.
    ASSERT_EQ(port->videoLoopSources.size(), f.sources.size()) << a;
    for (size_t k = 0; k < f.sources.size(); ++k) {
        const sVideoMark& m = port->videoLoopSources[k];
        EXPECT_EQ(m.slotNum, f.sources[k].slot) << a << ' ' << k;
        EXPECT_EQ(m.boardType, f.sources[k].boardType) << a << ' ' << k;
        EXPECT_EQ(m.boardIndex, f.sources[k].boardIndex) << a << ' ' << k;
        EXPECT_EQ(m.sourceType, f.sources[k].sourceType) << a << ' ' << k;
        EXPECT_EQ(m.sourceIndex, f.sources[k].sourceIndex) << a << ' ' << k;
    }
}

}  // namespace

// A processor with a fibre output board: every fibre's status and video loop
// reach the model and the state record, and the loop settings are kept and
// read back.
TEST_F(SimulatedProcessor, FibreOutputsAndTheirVideoLoopsAreAnsweredFromTheKeptState) {
    const Kept::SState kept = Kept::Varied(20270104);
    const auto& fibres = kept.boardExtras.fibres;
    ASSERT_EQ(fibres.size(), size_t(Kept::kFibres));
    EXPECT_FALSE(fibres == Kept::Defaults().boardExtras.fibres);
    // Set before the detection, which finds the fibre board only on a processor that has one.
    m_sim->Processor()->SetFibreOutputs(true);
    m_sim->Processor()->SetState(kept);
    ASSERT_EQ(Detect(), 1u);
    const CHwProcessorInfo* m = Model();
    ASSERT_NE(m, nullptr);
    for (unsigned a = 0; a < fibres.size(); ++a)
        ExpectFibre(m->GetFiberPortInfoByAbsFirberIndex(int(a)), fibres[a], a);

    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(m_net->Service()->GetProcessVInfoByID(0, r.get(), -1));
    const SBoardInfo* board = nullptr;
    // Looks through the record's boards for the fibre slot and takes only entries marked as
    // present.
    for (const SBoardInfo& b : r->boards)
        if (b.present && b.slotNum == Kept::kFibreSlot) board = &b;
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->fibers.size(), fibres.size());
    EXPECT_EQ(r->fiberPortTotal, int(fibres.size()));
    for (unsigned a = 0; a < fibres.size(); ++a) {
        EXPECT_EQ(board->fibers[a].fiberNum, int(a));
        EXPECT_EQ(board->fibers[a].linked != 0, fibres[a].linked) << a;
        EXPECT_EQ(board->fibers[a].videoLoop != 0, fibres[a].loopOn) << a;
        EXPECT_EQ(board->fibers[a].loopMembers.size(), fibres[a].sources.size()) << a;
    }

    // Fibre 2's loop switched off and given three other sources.
    SBoardMark mark;
    mark.boardClass = enBoardClassOutput;
    mark.boardType = Kept::kFibreBoardType;
    mark.boardIndex = Kept::kFibreSlot;
    mark.bValid = true;
    mark.slotNum = Kept::kFibreSlot;
    std::vector<sVideoMark> chosen;
    // A copy of the state set above. The reference below changes fibre 2 inside it, so the other
    // fibres stay as they were and the final comparison shows that the settings left them alone.
    Kept::SState want = kept;
    Fibre& two = want.boardExtras.fibres[2];
    two.loopOn = false;
    two.sources.clear();
    // Builds the same sources twice, once as the program sends them and once as the processor
    // keeps them. Each is the last input of a board, so its index is the number of inputs less
    // one. The loop ends after three boards.
    for (const auto& b : Kept::InputBoards()) {
        sVideoMark v;
        v.slotNum = b.slot;
        v.boardType = b.boardType;
        v.boardIndex = b.boardIndex;
        v.sourceType = b.sourceTypes.back();
        v.sourceIndex = int(b.sourceTypes.size()) - 1;
        chosen.push_back(v);
        two.sources.push_back({b.slot, b.boardType, b.boardIndex, b.sourceTypes.back(),
                               uint8_t(b.sourceTypes.size() - 1)});
        if (chosen.size() == 3) break;
    }
    ASSERT_FALSE(chosen.empty());
    // Switch and sources are separate settings for fibre 2. The sources are sent although the loop
    // is off, and must be kept all the same.
    EXPECT_EQ(Op()->SetFiberVideoLoopEnable(0, mark, 2, false), RC_OK);
    EXPECT_EQ(Op()->SetFiberVideoLoopSelectInfo(0, mark, 2, chosen), RC_OK);
    // The query after them is answered once they were taken.
    EXPECT_EQ(Op()->DetectAllOutputPortInfo(0), RC_OK);
    EXPECT_TRUE(Kept().State() == want);
    // The model is fetched anew, as the query has just refilled its fibre ports, and fibre 2 must
    // now show the loop off and the chosen sources.
    ExpectFibre(Model()->GetFiberPortInfoByAbsFirberIndex(2), two, 2);
    ExpectAllUnderstood();
}
