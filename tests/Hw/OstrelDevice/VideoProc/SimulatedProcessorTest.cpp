// The engine's processor operations against the stateful simulated
// processor (model V of the simulated sender): detection finds what it
// holds, what is written is what the next detection reads, a project stored
// in its flash comes back byte for byte, and over a line that loses and
// delays replies every step ends right or with a failure.
#include <gtest/gtest.h>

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

Layer FromModel(const SLayerInfo& l) {
    Layer s;
    s.index = uint8_t(l.layerIndex);
    s.slot = uint16_t(l.mark.slotNum);
    s.boardType = uint8_t(l.mark.boardType);
    s.boardIndex = uint8_t(l.mark.boardIndex);
    s.sourceType = uint8_t(l.mark.sourceType);
    s.sourceIndex = uint8_t(l.mark.sourceIndex);
    s.flags = uint8_t((l.bFlag[0] ? 1 : 0) | (l.bFlag[1] ? 2 : 0) | (l.bFlag[2] ? 4 : 0));
    s.value1 = uint8_t(l.value1);
    s.value2 = l.value2;
    s.x = l.x;
    s.y = l.y;
    s.width = l.width;
    s.height = l.height;
    return s;
}

std::vector<Layer> GroupLayers(const CScreenGroupInfo* g) {
    std::vector<Layer> out;
    for (int i = 0; g && i < g->GetLayerCount(); ++i) out.push_back(FromModel(*g->GetLayerInfo(i)));
    return out;
}

std::vector<Layer> SceneLayers(const CScreenGroupInfo* g, int scene) {
    std::vector<Layer> out;
    for (int j = 0; g && j < g->GetSceneLayerCount(scene); ++j)
        out.push_back(FromModel(*g->GetSceneLayerInfo(scene, j)));
    return out;
}

std::string SceneName(const CScreenGroupInfo* g, int scene) {
    const SSceneInfo* s = g ? g->GetSceneNameInfo(scene) : nullptr;
    return s ? std::string(s->name, strnlen(s->name, sizeof s->name)) : std::string();
}

std::vector<int> Slots(const CHwProcessorInfo* m, int boardClass) {
    int slots[64] = {};
    int count = 64;
    if (m->GetBoardSlotNumIndex(slots, &count, boardClass) != RC_OK) return {};
    return std::vector<int>(slots, slots + count);
}

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(char(v));
    return s;
}

class SimulatedProcessor : public CProcessorFixture {
protected:
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        CSimulatedSender::SOptions o;
        o.model = 'V';
        m_sim = std::make_unique<CSimulatedSender>(o);
        std::string why;
        ASSERT_TRUE(m_sim->StartOnFreeAddress(&why)) << why;
        Connect();
    }
    void TearDown() override {
        m_net.reset();
        if (m_sim) m_sim->Stop();
        CProcessorFixture::TearDown();
    }
    // A set over a new link: the answers still due on the old one are gone
    // with it.
    void Connect() {
        m_net.reset();
        m_net = std::make_unique<SVNet>(m_sim->Options().ip.c_str());
        m_net->VOP()->SetSleeper([](unsigned) {});
        // A reply comes a second late at most here (and what follows it on
        // the stream waits for it): the link waits for a reply it owes that
        // long and a little more, not the four seconds a real line may need:
        // the replies of an unchanged state are alike, so a late one is taken
        // for a copy and waited out.
        m_net->links[0]->SetLateReplyLimitMs(1200);
    }
    uint32_t Detect() {
        SVDetectPrcParam p;
        p.detectMode = 2;
        p.bClearRcvInfo = true;
        testing::internal::CaptureStdout();
        const uint32_t rc = m_net->VOP()->DetectAllProcessor(p);
        testing::internal::GetCapturedStdout();
        return rc;
    }
    const CHwProcessorInfo* Model() const { return m_net->Service()->GetProcessorInfo(0); }
    const CScreenGroupInfo* Group0() const { return Model() ? Model()->GetGroupInfo(0) : nullptr; }
    const CSimVideoProcessor& Kept() const { return *m_sim->Processor(); }
    CProcessorVOP* Op() { return m_net->VOP(); }
    void ExpectAllUnderstood() {
        for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
    }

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
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers, Kept().Layers(0));
    // The second layer shows input 2 of the board in slot 18 beside the first.
    EXPECT_EQ(layers[1].slot, 18);
    EXPECT_EQ(layers[1].sourceIndex, 1);
    EXPECT_EQ(layers[1].x, 1920u);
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
    first.layerIndex = 0;
    EXPECT_EQ(Op()->DeleteInputLayer(0, first), RC_OK);
    SVSaveScene save;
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
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers, Kept().Layers(0));
    // The old second layer moved up; the new one is input 3 of that board
    // (type 21, index 19, source type 33) with flags 0 and 2.
    EXPECT_EQ(layers[0].index, 0);
    EXPECT_EQ(layers[0].slot, 18);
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
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(g->IsEffectiveScene(s), s == 0 || s == 2 || s == 3 || s == 6) << s;
    EXPECT_EQ(SceneName(g, 6), "Stage");
    EXPECT_EQ(Kept().Scene(0, 6).name, "Stage");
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
    for (size_t i = 0; i < project.size(); ++i) project[i] = char((i * 7 + 3) % 251);
    constexpr uint32_t at = 0x200000;
    SVSaveProjectParam save;
    save.data = reinterpret_cast<const uint8_t*>(project.data());
    save.length = uint32_t(project.size());
    save.flashAddress = at;
    ASSERT_EQ(Op()->SaveProjectToProcessor(0, save), RC_OK);
    EXPECT_EQ(Kept().Flash(at, 12),
              Bytes({0xDD, 0xCC, 0xBB, 0xAA, 0x70, 0x11, 0x01, 0x00, 0x1A, 0x7B, 0x92, 0xBF}));
    EXPECT_EQ(Kept().Flash(at + 12, project.size()), project);
    // Zeros to the end of the last 256-byte block, erased flash behind it.
    EXPECT_EQ(Kept().Flash(at + 70012, 132), std::string(132, '\0'));
    EXPECT_EQ(Kept().Flash(at + 70144, 16), std::string(16, '\xFF'));

    std::string back(project.size(), '\0');
    SVLoadProjectParam load;
    load.data = reinterpret_cast<uint8_t*>(&back[0]);
    load.length = uint32_t(back.size());
    load.flashAddress = at;
    ASSERT_EQ(Op()->ReadProjectFromProcessor(0, load), RC_OK);
    EXPECT_EQ(load.length, project.size());
    EXPECT_EQ(back, project);

    // A shorter project over it: the flash keeps bits going from 1 to 0
    // only, so it reads back whole only when its blocks were erased first.
    const std::string shorter(300, 'q');
    save.data = reinterpret_cast<const uint8_t*>(shorter.data());
    save.length = uint32_t(shorter.size());
    ASSERT_EQ(Op()->SaveProjectToProcessor(0, save), RC_OK);
    std::string again(shorter.size(), '\0');
    load.data = reinterpret_cast<uint8_t*>(&again[0]);
    load.length = uint32_t(again.size());
    ASSERT_EQ(Op()->ReadProjectFromProcessor(0, load), RC_OK);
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
    CSimFaults::SRates rates;
    rates.loss = 0.01;
    rates.late = 0.2;
    rates.seed = 7;
    m_sim->SetFaults(rates);
    int detected = 0, layersRead = 0, projectsRead = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Connect();
        const uint32_t rc = Detect();
        if (rc != 1u) {
            EXPECT_NE(rc, RC_OK);
            continue;
        }
        ++detected;
        const CScreenGroupInfo* g = Group0();
        if (g) {
            const std::vector<Layer> layers = GroupLayers(g);
            if (!layers.empty()) {
                EXPECT_EQ(layers, Kept().Layers(0));
                ++layersRead;
            }
            for (int s = 0; s < int(CSimVideoProcessor::kScenes); ++s) {
                if (!g->IsEffectiveScene(s)) continue;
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
            SVSetInputLayerFeedstage source;
            source.layerIndex = 1;
            source.slotNum = 20;
            source.videoIndex = round % 4;
            EXPECT_EQ(Op()->SetInputLayerFeedstage(0, source), RC_OK);
        }
        SVSetInputLayerCoordinate window;
        window.layerIndex = 1;
        window.window = {10 * round, 0, 640, 360};
        EXPECT_EQ(Op()->SetInputLayerCoordinate(0, window), RC_OK);
        SVSaveScene save;
        save.sceneIndex = uint16_t(10 + round);
        EXPECT_EQ(Op()->SavePresetScene(0, save), RC_OK);

        std::string project(300 + 97 * round, '\0');
        for (size_t i = 0; i < project.size(); ++i) project[i] = char(i * 31 + round);
        SVSaveProjectParam store;
        store.data = reinterpret_cast<const uint8_t*>(project.data());
        store.length = uint32_t(project.size());
        // Without the board list the detection may have missed there is no
        // board to store it in, which the save says.
        if (Op()->SaveProjectToProcessor(0, store) != RC_OK) continue;
        EXPECT_EQ(Kept().Flash(12, project.size()), project);
        std::string back(project.size(), '\0');
        SVLoadProjectParam load;
        load.data = reinterpret_cast<uint8_t*>(&back[0]);
        load.length = uint32_t(back.size());
        if (Op()->ReadProjectFromProcessor(0, load) == RC_OK) {
            EXPECT_EQ(back, project);
            ++projectsRead;
        }
    }
    EXPECT_GT(m_sim->FaultyAnswers(), 0u);
    // The rounds show something only when each step also went well.
    EXPECT_GT(detected, 0);
    EXPECT_GT(layersRead, 0);
    EXPECT_GT(projectsRead, 0);
    ExpectAllUnderstood();
}
