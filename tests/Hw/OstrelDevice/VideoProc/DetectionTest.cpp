// Detection of the video processors of a set against simulated processors:
// a cascade behind one link, a star network with one link per processor.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../Core/FakeDeviceObjects.h"
#include "../Processor/ProcessorTestUtil.h"
#include "../Processor/ReceiverStoreFactory.h"
#include "DeviceObjectFactory.h"
#include "HwReceiverInfo.h"
#include "ResultCode.h"
#include "TestEnv.h"
#include "VideoProcNet.h"

using namespace fenxtest;

namespace {

using Sim = CVideoProcSimulator;

// The basic information: type byte 3, byte 19 bit 4 on the last processor
// of a cascade, G bit 15 (byte 53 bit 7) for a custom model name.
std::string Basic(bool last, bool customType = false) {
    std::string b = Sim::WholeBlock(0x60, 256);
    b[16] = 3;
    b[19] = last ? 0x10 : 0;
    if (customType) b[53] = char(0x80);
    return b;
}

// A board-count record: class, valid, slot (16 bits), type, index.
std::string BoardRec(uint8_t cls, uint16_t slot, uint8_t type) {
    std::string r(12, '\0');
    r[0] = char(cls);
    r[1] = 1;
    r[2] = char(slot & 0xFF);
    r[3] = char(slot >> 8);
    r[4] = char(type);
    return r;
}

std::string Boards(const std::vector<std::string>& recs) {
    std::string body;
    for (const std::string& r : recs) body += r;
    return Sim::Block(0x62, body, Hex("0C 00 00 00") + std::string(1, char(recs.size())));
}

// The kinds of the detect frames a simulated processor saw, in order.
std::vector<int> Kinds(const Sim& sim) {
    std::vector<int> kinds;
    for (const std::string& f : sim.Frames()) {
        uint8_t kind = 0;
        if (Sim::DetectOf(f, &kind, nullptr)) kinds.push_back(kind);
    }
    return kinds;
}

// The detect frames of one kind: (processor, block bytes 18 to 25).
std::vector<std::pair<unsigned, std::string>> Asked(const Sim& sim, uint8_t kind) {
    std::vector<std::pair<unsigned, std::string>> out;
    for (const std::string& f : sim.Frames()) {
        uint8_t k = 0;
        unsigned id = 0;
        if (Sim::DetectOf(f, &k, &id) && k == kind && f.size() >= 16 + 26)
            out.push_back({id, ToHex(f.substr(16 + 18, 8))});
    }
    return out;
}

SVDetectPrcParam Mode(int mode, bool clear = true) {
    SVDetectPrcParam p;
    p.detectMode = mode;
    p.bClearRcvInfo = clear;
    return p;
}

using VideoProcDetection = CProcessorFixture;

}  // namespace

TEST_F(VideoProcDetection, CascadeEndsAtTheLastInChainOrAfterThirtyTwo) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    sim.SetRecord(0x60, Basic(false));
    sim.SetRecord(0x60, Basic(true), 2);
    SVNet v("127.0.0.2");
    SVDetectPrcParam mode0 = Mode(0);

    testing::internal::CaptureStdout();
    const uint32_t rc = v.VOP()->DetectAllProcessor(mode0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 1u);
    EXPECT_EQ(out,
              "TCP Detect begin = 0\nTCP USB detect ans = 0 ret = 0\n"
              "TCP Detect begin = 1\nTCP USB detect ans = 1 ret = 0\n"
              "TCP Detect begin = 2\nTCP USB detect ans = 2 ret = 0\n");
    EXPECT_EQ(v.Service()->GetProcessorCount(), 3);
    EXPECT_EQ(Kinds(sim), (std::vector<int>{96, 96, 96}));
    EXPECT_EQ(v.Service()->GetProcessorInfo(3), nullptr);

    // Refreshing a processor the cascade does not hold sends nothing.
    SVDetectPrcParam mode2 = Mode(2);
    EXPECT_EQ(v.VOP()->DetectOneProcessor(3, mode2), RC_OK);
    EXPECT_EQ(sim.Frames().size(), 3u);

    // Nobody says it is last: IDs 0 to 31, and the cascade still ends well.
    Sim all("127.0.0.3");
    StartSim(all);
    all.SetRecord(0x60, Basic(false));
    SVNet w("127.0.0.3");
    testing::internal::CaptureStdout();
    EXPECT_EQ(w.VOP()->DetectAllProcessor(mode0), 1u);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(w.Service()->GetProcessorCount(), 32);
    EXPECT_EQ(Kinds(all).size(), 32u);
}

TEST_F(VideoProcDetection, SilentFirstProcessorLeavesNoModel) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    // A model of an earlier detection is dropped too.
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    SVDetectPrcParam keepCards = Mode(2, false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(v.VOP()->DetectAllProcessor(keepCards), RC_TCP_TIMEOUT);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "TCP Detect begin = 0\nTCP USB detect ans = 0 ret = 3766681651\n");
    EXPECT_EQ(v.Service()->GetProcessorCount(), 0);
    EXPECT_EQ(Kinds(sim), (std::vector<int>{96}));
}

TEST(VideoProcDetectionDemo, SimulatedSetKeepsItsDemoModels) {
    SCreateSetInfo create;
    create.cnntType = enCnntSimulate;
    create.prcClass = enProcessorV;
    create.prcType = 0x20003;
    CDeviceInfo info(create);
    auto* service = dynamic_cast<CProcessorVInfo*>(info.GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->DemoDevice_Init(0, 0x20003), RC_OK);
    CProcessorVOP op(&info, nullptr);
    SVDetectPrcParam p = Mode(2);
    EXPECT_EQ(op.DetectAllProcessor(p), RC_OK);
    EXPECT_EQ(op.DetectOneProcessor(0, p), RC_OK);
    ASSERT_EQ(service->GetProcessorCount(), 1);
    EXPECT_TRUE(service->IsSimulativeProcessor(0));
}

namespace {

// One processor, last in its cascade, with an ST 2110 input board (type 45)
// in slot 3, an input board of type 16 in slot 4, an output-video board of
// type 160 in slot 7 and screen group 0; every answer carries a value the test
// finds in the model afterwards.
void ScriptFullProcessor(Sim& sim) {
    sim.AnswerEveryKind(true);
    sim.SetRecord(0x60, Basic(true, true));
    sim.SetRecord(0x8B, Sim::Block(0x8B, "", Hex("10 00 00 00 00 00 01")));
    std::string net = Sim::WholeBlock(0x61, 77);
    net.replace(33, 4, Hex("C0 A8 00 64"));
    sim.SetRecord(0x61, net);
    std::string vsync = Sim::WholeBlock(0x66, 71);
    vsync[32] = 7;
    sim.SetRecord(0x66, vsync);
    std::string freq = Sim::WholeBlock(0x6C, 232);
    freq[13] = 5;
    sim.SetRecord(0x6C, freq);
    std::string group(72, '\0');
    group.replace(0, 2, Hex("34 12"));
    sim.SetRecord(0x69, Sim::Block(0x69, group, Hex("48 00 00 00 01 00 01")));
    sim.SetRecord(0x62, Boards({BoardRec(4, 3, 45), BoardRec(4, 4, 16), BoardRec(5, 7, 160)}));
    std::string other = Sim::WholeBlock(0x67, 55);
    other[20] = 2;
    sim.SetRecord(0x67, other);
    std::string audio = Sim::WholeBlock(0x71, 59);
    audio[32] = 9;
    sim.SetRecord(0x71, audio);
    std::string grouping(60, '\0');
    grouping[0] = 4;
    sim.SetRecord(0x7A, Sim::Block(0x7A, grouping, Hex("00 00 00 00 01")));
    sim.SetRecord(0x63,
                  Sim::Block(0x63, Hex("2D 01 00 00 00 00 00 00 10 00"), Hex("00 00 00 00 01")));
    std::string st(67, '\0');
    st[2] = 3;
    st[6] = 1;
    st[46] = 1;
    sim.SetRecord(0xF3, Sim::Block(0xF3, st, Hex("00 00 00 00 01")));
    std::string custom = Sim::WholeBlock(0x7E, 50);
    custom[32] = 1;
    custom.replace(33, 7, "MyModel");
    sim.SetRecord(0x7E, custom);
    sim.SetRecord(0x64,
                  Sim::Block(0x64, Hex("A0 01 00 00 00 00 00 00 A0 00"), Hex("00 00 00 00 01")));
    sim.SetRecord(0x4A, Sim::Block(0x4A, Hex("00"), Hex("01 00 00 00 01 00")));
    std::string name(68, '\0');
    name.replace(1, 4, "Hall");
    sim.SetRecord(0x38, Sim::Block(0x38, name, Hex("44 00 00 00 01")));
}

// What the full sequence asks of that processor, worked from the sequence:
// the processor-level kinds, the input-board sources, the ST 2110 board,
// the custom model, each input board (count, sources, then its items up to
// the first refused one), the output-board sources, the output ports (basic
// information, count, sources, the board's net ports and control areas),
// the group list and every query of group 0.
// The group's queries come twice: the empty lists fail its first pass, and
// a group that failed is read once more.
const std::vector<int> kFullSequence = {
    96, 139, 97, 102, 108, 105, 98,  103, 113, 122, 99, 243, 126, 98, 99, 2,  98, 99,
    2,  100, 96, 98,  100, 161, 162, 74,  56,  57,  61, 55,  73,  75, 58, 70, 62, 63,
    84, 83,  87, 56,  57,  61,  55,  73,  75,  58,  70, 62,  63,  84, 83, 87};

void ExpectFullModel(CProcessorVInfo* service) {
    const CHwProcessorInfo* m = service->GetProcessorInfo(0);
    ASSERT_NE(m, nullptr);
    auto* model = const_cast<CHwProcessorInfo*>(m);
    EXPECT_TRUE(model->GetVideoHotBackup()->bEnabled);               // 139
    EXPECT_EQ(m->GetProcessorNetInfo()->first.ipAddr, 0xC0A80064u);  // 97
    EXPECT_EQ(m->GetVSyncInfo()->VSyncSource, 7u);                   // 102
    EXPECT_EQ(m->GetFrequencyFrameInfo()->bytes13[0], 5);            // 108
    {
        // The logic layer's record carries the frequency and frame block.
        auto r = std::make_unique<SProcessorVInfo>();
        ASSERT_TRUE(service->GetProcessVInfoByID(0, r.get(), -1));
        EXPECT_EQ(r->frequencyFrame.bytes13[0], 5);
    }
    EXPECT_EQ(m->GetPortGroupInfo()[0].value, 0x1234);              // 105
    EXPECT_TRUE(m->IsEffectiveBoard(3) && m->IsEffectiveBoard(7));  // 98
    EXPECT_EQ(m->GetProcessorOtherInfo()->GetVideoBitWidth(), 12);  // 103
    EXPECT_EQ(m->GetAudioInfo()->values[0], 9u);                    // 113
    ASSERT_EQ(model->GetVideoGrouping()->size(), 1u);               // 122
    EXPECT_EQ((*model->GetVideoGrouping())[0].number, 4);
    EXPECT_EQ(m->GetBoardVideoCount(3), 1);  // 99
    ASSERT_NE(m->GetBoardInfo(3), nullptr);  // 243
    EXPECT_TRUE(m->GetBoardInfo(3)->GetBoardNetworkCommunicationInfo().bValid);
    EXPECT_TRUE(m->GetCustomProductModelInfo()->enabled);  // 126
    EXPECT_EQ(std::string(m->GetCustomProductModelInfo()->modelName, 7), "MyModel");
    EXPECT_EQ(m->GetBoardVideoCount(7), 1);  // 100
    std::vector<int> groups;                 // 74
    m->GetAllGroupInfo(groups);
    EXPECT_EQ(groups, std::vector<int>{0});
    ASSERT_NE(m->GetScreenGroupNameInfo(0), nullptr);  // 56
    EXPECT_STREQ(m->GetScreenGroupNameInfo(0)->name, "Hall");
}

}  // namespace

TEST_F(VideoProcDetection, FullSequenceAsksEveryKindInOrderAndFillsTheModel) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    ScriptFullProcessor(sim);
    SVNet v("127.0.0.2");
    SVDetectPrcParam full = Mode(2);
    testing::internal::CaptureStdout();
    EXPECT_EQ(v.VOP()->DetectAllProcessor(full), 1u);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Kinds(sim), kFullSequence);
    ExpectFullModel(v.Service());
    // The ST 2110 query names the board by its stored slot, type and index;
    // the board of type 16 is not asked.
    const auto st = Asked(sim, 243);
    ASSERT_EQ(st.size(), 1u);
    EXPECT_EQ(st[0].second, "01 00 00 00 03 00 2D 00");
}

TEST_F(VideoProcDetection, NormalDetectionOfTheBaseReachesTheFullSequence) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    ScriptFullProcessor(sim);
    SVNet v("127.0.0.2");
    IProcessorOP* op = v.set->GetDeviceOP()->GetProcessorOP();
    testing::internal::CaptureStdout();
    // A cascade that ran to its end is a success to the normal entry.
    EXPECT_EQ(op->DetectAllProcessorNormal(true), RC_OK);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Kinds(sim), kFullSequence);
    ExpectFullModel(v.Service());

    // The refresh of one processor: basic information, then the full
    // sequence of the single refresh (hot backup first).
    const size_t before = Kinds(sim).size();
    op->DetectOneProcessorNormal(0);
    const std::vector<int> kinds = Kinds(sim);
    ASSERT_GT(kinds.size(), before + 2);
    EXPECT_EQ(kinds[before], 96);
    EXPECT_EQ(kinds[before + 1], 139);
    EXPECT_EQ(kinds.back(), 122);  // the input grouping comes last
}

// ------------------------------------------------------------ star network

namespace {

std::vector<std::string> StarIPs() {
    return {"127.0.0.2", "127.0.0.3", "127.0.0.4"};
}

}  // namespace

TEST_F(VideoProcDetection, StarNetworkOfWhichTwoAnswer) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim a("127.0.0.2"), b("127.0.0.3"), silent("127.0.0.4");
    for (Sim* s : {&a, &b, &silent}) StartSim(*s);
    for (Sim* s : {&a, &b}) {
        s->AnswerEveryKind(true);
        s->SetRecord(0x60, Basic(false));
    }
    SVNet v(StarIPs(), enCnntTCPStarNet);
    CProcessorVOP* op = v.VOP();
    SVDetectPrcParam full = Mode(2);
    EXPECT_EQ(op->DetectAllProcessor(full), 0xE0831238u);
    std::vector<unsigned> ids;
    EXPECT_FALSE(op->GetAllNeedToDetectProcessorID(ids));
    EXPECT_EQ(ids, (std::vector<unsigned>{v.ID(0), v.ID(1)}));
    EXPECT_EQ(v.Service()->GetProcessorCount(), 2);
    EXPECT_NE(v.Service()->GetProcessorInfo(v.ID(1)), nullptr);
    // The later steps went to the two that answered, never to the third.
    EXPECT_GT(a.Frames().size(), 10u);
    EXPECT_EQ(Kinds(a), Kinds(b));
    EXPECT_EQ(Kinds(silent), std::vector<int>{96});
    // Every star frame goes out as command 1 with its 112-byte block.
    EXPECT_EQ(a.Frames()[1].size(), 128u);
    EXPECT_EQ(ToHex(a.Frames()[1].substr(0, 2)), "01 00");

    // Mode 3 reads basic information only.
    SVNet w(StarIPs(), enCnntTCPStarNet);
    const size_t seen = a.Frames().size();
    SVDetectPrcParam mode3 = Mode(3);
    EXPECT_EQ(w.VOP()->DetectAllProcessor(mode3), 0xE0831238u);
    EXPECT_EQ(Kinds(a).size(), seen + 1);
    EXPECT_EQ(Kinds(a).back(), 96);
}

TEST_F(VideoProcDetection, StarStepsWithoutProcessorsSendNothing) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim a("127.0.0.2");
    StartSim(a);
    a.AnswerEveryKind(true);
    SVNet v(std::vector<std::string>{"127.0.0.2"}, enCnntTCPStarNet);
    CProcessorVOP* op = v.VOP();
    // No star detection yet: the list of processors is empty.
    EXPECT_EQ(op->DetectAllSenderNetInfo(), 0x80000008u);
    EXPECT_EQ(op->DetectAllGroupNameInfo(0), 0x80000008u);
    EXPECT_EQ(op->DetectAllGroupSceneName(0), 0x80000008u);
    std::vector<unsigned> ids;
    EXPECT_FALSE(op->GetAllNeedToDetectProcessorID(ids));

    // One processor found, without an ST 2110 board in slot 3.
    a.SetRecord(0x60, Basic(false));
    a.SetRecord(0x62, Boards({BoardRec(4, 3, 16)}));
    EXPECT_EQ(op->DetectAllSenderBasicInfo(), RC_OK);
    EXPECT_TRUE(op->GetAllNeedToDetectProcessorID(ids));
    EXPECT_EQ(op->DetectAllSenderBoardCountInfo(), RC_OK);
    const size_t before = a.Frames().size();
    EXPECT_EQ(op->DetectAllInputVideoST2110Info(3), RC_OK);
    EXPECT_EQ(op->DetectAllInputVideoST2110Info(9), RC_OK);
    EXPECT_EQ(a.Frames().size(), before);
    // A processor whose answer its parser refuses: nobody answered well.
    EXPECT_EQ(op->DetectAllInputBoardVideoSignal(3), 0xE0831222u);
}

TEST_F(VideoProcDetection, StarLoopsWalkTheBoardsAndGroupsOfEveryProcessor) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // The first processor has an input board in slot 3 and no group; the
    // second also has an ST 2110 board in slot 5 and screen group 1.
    Sim a("127.0.0.2"), b("127.0.0.3");
    for (Sim* s : {&a, &b}) {
        StartSim(*s);
        s->AnswerEveryKind(true);
        s->SetRecord(0x60, Basic(false));
    }
    a.SetRecord(0x62, Boards({BoardRec(4, 3, 16)}));
    b.SetRecord(0x62, Boards({BoardRec(4, 3, 16), BoardRec(4, 5, 45)}));
    b.SetRecord(0x4A, Sim::Block(0x4A, Hex("01"), Hex("01 00 00 00 01 01")));
    std::string name(68, '\0');
    name[0] = 1;
    name.replace(1, 5, "Stage");
    b.SetRecord(0x38, Sim::Block(0x38, name, Hex("44 00 00 00 01")));
    SVNet v(std::vector<std::string>{"127.0.0.2", "127.0.0.3"}, enCnntTCPStarNet);
    SVDetectPrcParam full = Mode(2);
    EXPECT_EQ(v.VOP()->DetectAllProcessor(full), RC_OK);

    // Slot 5 and group 1 are asked of both processors, one frame each.
    for (Sim* s : {&a, &b}) {
        SCOPED_TRACE(s == &a ? "first" : "second");
        const auto signal = Asked(*s, 2);
        ASSERT_EQ(signal.size(), 2u);
        EXPECT_EQ(signal[0].second, "01 00 00 00 03 00 FF FF");
        EXPECT_EQ(signal[1].second, "01 00 00 00 05 00 FF FF");
        const auto names = Asked(*s, 56);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].second, "01 00 00 00 01 00 00 00");
    }
    // The ST 2110 query goes to the processor with that board only.
    EXPECT_TRUE(Asked(a, 243).empty());
    ASSERT_EQ(Asked(b, 243).size(), 1u);
    EXPECT_EQ(Asked(b, 243)[0].second, "01 00 00 00 05 00 FF FF");
    // And the answer lands in the second processor's model.
    const SGroupNameInfo* stage = v.Service()->GetScreenGroupNameInfo(v.ID(1), 1);
    ASSERT_NE(stage, nullptr);
    EXPECT_STREQ(stage->name, "Stage");
}

// Over a star network a processor whose group list or group 1's windows went
// unanswered is marked, as along a cascade: its copy, built afresh, would
// show it without its windows. One that answered everything is not.
TEST_F(VideoProcDetection, StarProcessorsMissingTheirGroupsOrWindowsAreMarked) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim whole("127.0.0.2"), noList("127.0.0.3"), noWindows("127.0.0.4"), noScenes("127.0.0.5");
    for (Sim* s : {&whole, &noList, &noWindows, &noScenes}) {
        StartSim(*s);
        s->AnswerEveryKind(true);
        s->SetRecord(0x60, Basic(false));
        s->SetRecord(0x4A, Sim::Block(0x4A, Hex("01"), Hex("01 00 00 00 01 01")));
        // Empty lists of the canvas (16-byte records) and the windows (52).
        s->SetRecord(55, Sim::Block(55, std::string(), Hex("10 00 00 00 00")));
        s->SetRecord(58, Sim::Block(58, std::string(), Hex("34 00 00 00 00")));
    }
    noList.SetRawReply(0x4A, "");
    noWindows.SetRawReply(58, "", -1, Hex("01 00 00 00 01"));
    // The group's preset scenes alone unanswered: marked apart.
    noScenes.SetRawReply(70, "", -1, Hex("01 00 00 00 01"));
    SVNet v(std::vector<std::string>{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"},
            enCnntTCPStarNet);
    SVDetectPrcParam full = Mode(2);
    v.VOP()->DetectAllProcessor(full);
    ASSERT_EQ(v.Service()->GetProcessorCount(), 4);
    ASSERT_EQ(Asked(noWindows, 58).size(), 1u);
    for (size_t i = 0; i < 4; ++i) {
        const CHwProcessorInfo* model = v.Service()->GetProcessorInfo(v.ID(i));
        ASSERT_NE(model, nullptr) << i;
        EXPECT_EQ(model->IsGroupsUnread(), i == 1 || i == 2) << "processor " << i;
    }
    EXPECT_TRUE(v.Service()->GetProcessorInfo(v.ID(3))->IsScenesUnread());
}

// A processor whose net ports or their control areas went unanswered is
// marked, along a cascade and over a star network: its output board built
// afresh holds its ports at 0, 0, which would stand for the ports' areas.
TEST_F(VideoProcDetection, ProcessorsMissingTheirPortAreasAreMarked) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim whole("127.0.0.2"), noAreas("127.0.0.3");
    for (Sim* s : {&whole, &noAreas}) {
        StartSim(*s);
        ScriptFullProcessor(*s);
        s->AnswerEveryKind(true);
        // Net port 0 of the output board in slot 7 (12-byte records, a
        // 16-bit count) and its area at 700, 400 (24, an 8-bit count).
        s->SetRecord(161, Sim::Block(161, Hex("07 00 A0 00 00 00 00 00 00 00 01 00"),
                                     Hex("0C 00 00 00 01 00")));
        s->SetRecord(162, Sim::Block(162,
                                     Hex("07 00 A0 00 00 00 00 BC 02 00 00 90 01 00 00"
                                         " 80 01 00 00 80 00 00 00 00"),
                                     Hex("18 00 00 00 01")));
    }
    noAreas.SetRawReply(162, "");
    SVDetectPrcParam full = Mode(2);
    for (Sim* s : {&whole, &noAreas}) {
        SVNet cascade(s == &whole ? "127.0.0.2" : "127.0.0.3");
        testing::internal::CaptureStdout();
        cascade.VOP()->DetectAllProcessor(full);
        testing::internal::GetCapturedStdout();
        ASSERT_NE(Asked(*s, 162).size(), 0u);
        const CHwProcessorInfo* model = cascade.Service()->GetProcessorInfo(0);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->IsPortAreasUnread(), s == &noAreas) << "cascade";
        auto r = std::make_unique<SProcessorVInfo>();
        ASSERT_TRUE(cascade.Service()->GetProcessVInfoByID(0, r.get(), -1));
        EXPECT_EQ(r->portAreasUnread, s == &noAreas ? 1 : 0);
    }
    SVNet star(std::vector<std::string>{"127.0.0.2", "127.0.0.3"}, enCnntTCPStarNet);
    star.VOP()->DetectAllProcessor(full);
    ASSERT_EQ(star.Service()->GetProcessorCount(), 2);
    for (size_t i = 0; i < 2; ++i) {
        const CHwProcessorInfo* model = star.Service()->GetProcessorInfo(star.ID(i));
        ASSERT_NE(model, nullptr) << i;
        EXPECT_EQ(model->IsPortAreasUnread(), i == 1) << "star, processor " << i;
    }
}

// Every listed group is read in list order, a failing one once more, and
// the first failure is the result: a failing group is not read again in
// place of the groups after it. Group 1's last query (its other
// information) gets no answer, so both its passes end with the link's code
// for a missing answer; the empty lists the other queries get fail the
// later groups otherwise.
TEST_F(VideoProcDetection, AllGroupsAreReadInTurnAndTheFirstFailureIsTheResult) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    sim.AnswerEveryKind(true);
    sim.SetRawReply(87, "", -1, Hex("01 00 00 00 01"));
    SVNet v("127.0.0.2");
    v.Service()->AddProcessorInfo(0);
    CHwProcessorInfo* model = v.Service()->GetProcessorInfo(0);
    ASSERT_NE(model, nullptr);
    SScreenGroupIndexInfo list;
    list.count = 3;
    list.hasArray = true;
    list.groupIndexes = {1, 2, 3};
    ASSERT_EQ(model->SetScreenGroupCountInfo(list), RC_OK);
    ASSERT_EQ(model->CreateScreenGroupInfoObject(), RC_OK);

    EXPECT_EQ(v.VOP()->DetectAllGroupTotalInfo(0), RC_TCP_TIMEOUT);
    const std::pair<unsigned, std::string> g1 = {0, "01 00 00 00 01 00 00 00"},
                                           g2 = {0, "01 00 00 00 02 00 00 00"},
                                           g3 = {0, "01 00 00 00 03 00 00 00"};
    const std::vector<std::pair<unsigned, std::string>> asked = {g1, g1, g2, g2, g3, g3};
    EXPECT_EQ(Asked(sim, 56), asked);  // the names, first of a group
    EXPECT_EQ(Asked(sim, 87), asked);  // the other information, last of a group
}

// Refreshing one processor of a cascade, worked from its rules: below mode 2
// only the basic query goes out; after the full sequence a failed step gives
// 0x80000008 while the input grouping still answers, and 0 once that fails
// too.
TEST_F(VideoProcDetection, RefreshOfOneCascadeProcessor) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    sim.SetRecord(0x60, Basic(true));
    sim.AnswerEveryKind(true);
    SVNet v("127.0.0.2");
    SVDetectPrcParam mode0 = Mode(0);
    testing::internal::CaptureStdout();
    ASSERT_EQ(v.VOP()->DetectAllProcessor(mode0), 1u);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(v.Service()->GetProcessorCount(), 1);

    SVDetectPrcParam mode1 = Mode(1);
    size_t seen = Kinds(sim).size();
    EXPECT_EQ(v.VOP()->DetectOneProcessor(0, mode1), RC_OK);
    EXPECT_EQ(Kinds(sim).size(), seen + 1);
    EXPECT_EQ(Kinds(sim).back(), 96);

    // The empty lists leave the hot-backup record short, so a step fails
    // while the input grouping (no groups) answers: 0x80000008.
    SVDetectPrcParam mode2 = Mode(2);
    seen = Kinds(sim).size();
    EXPECT_EQ(v.VOP()->DetectOneProcessor(0, mode2), RC_GENERAL_FAILURE);
    EXPECT_EQ(Kinds(sim).back(), 122);
    EXPECT_GT(Kinds(sim).size(), seen + 2);

    // The grouping refused as well: 0.
    sim.SetRawReply(122, Sim::Reply(Sim::Block(0x61, std::string())));
    EXPECT_EQ(v.VOP()->DetectOneProcessor(0, mode2), RC_OK);
    EXPECT_EQ(Kinds(sim).back(), 122);

    // A basic answer the parser refuses ends the refresh with its code.
    sim.SetRawReply(0x60, Sim::Reply(Sim::Block(0x61, std::string())));
    seen = Kinds(sim).size();
    EXPECT_NE(v.VOP()->DetectOneProcessor(0, mode2), RC_OK);
    EXPECT_EQ(Kinds(sim).size(), seen + 1);
}

// A star network refreshes only a processor it found; the last-in-chain
// probe reads bit 4 of byte 19 and leaves the model alone.
TEST_F(VideoProcDetection, StarRefreshAndLastInChainProbe) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim a("127.0.0.2"), b("127.0.0.3");
    for (Sim* s : {&a, &b}) StartSim(*s);
    a.SetRecord(0x60, Basic(true));
    SVNet v({"127.0.0.2", "127.0.0.3"}, enCnntTCPStarNet);
    SVDetectPrcParam mode2 = Mode(2);
    EXPECT_EQ(v.VOP()->DetectOneProcessor(v.ID(0), mode2), RC_OK);
    EXPECT_TRUE(a.Frames().empty());

    const struct {
        std::string basic;  // empty: no answer
        bool last, online;
        uint32_t rc;
    } rows[] = {
        {Basic(true), true, true, RC_OK},
        {Basic(false), false, true, RC_OK},
        {std::string(), true, false, RC_TCP_TIMEOUT},
    };
    for (const auto& row : rows) {
        Sim sim("127.0.0.4");
        StartSim(sim);
        if (!row.basic.empty()) sim.SetRecord(0x60, row.basic);
        SVNet w("127.0.0.4");
        bool last = !row.last, online = !row.online;
        EXPECT_EQ(w.VOP()->IsLastProcessor(0, last, online), row.rc);
        EXPECT_EQ(last, row.last);
        EXPECT_EQ(online, row.online);
        EXPECT_EQ(w.Service()->GetProcessorCount(), 0);
    }
}

// The installed objects, with a receiver store that keeps what it is given.
using CKeptReceiversFactory = CReceiverStoreFactory<CFakeReceiverInfo>;

// A cascade that finds nobody leaves no receiver of the set behind: either
// every entry is dropped first, or the entries of ports that no longer
// connect are pruned when the first processor stays silent.
TEST_F(VideoProcDetection, SilentCascadeLeavesNoReceiverEntries) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    for (bool clear : {true, false}) {
        CKeptReceiversFactory factory;
        Sim sim("127.0.0.2");
        StartSim(sim);
        SVNet v("127.0.0.2");
        ASSERT_NE(factory.last, nullptr);
        factory.last->rcvs.resize(1);
        factory.last->rcvs[0].senderID = 0;
        factory.last->rcvs[0].portIndex = 0;
        SVDetectPrcParam p = Mode(2, clear);
        testing::internal::CaptureStdout();
        EXPECT_EQ(v.VOP()->DetectAllProcessor(p), RC_TCP_TIMEOUT);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(factory.last->rcvs.empty()) << clear;
    }
}

// How deep each mode reads one processor of a cascade, from the mode table:
// the board count (kind 98), the board versions (240) and the full sequence,
// which begins with the hot backup (139).
TEST_F(VideoProcDetection, CascadeDepthByMode) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const struct {
        int mode;
        bool boards, versions, full;
    } rows[] = {
        {0, false, false, false}, {1, true, false, false}, {3, true, true, false},
        {2, true, false, true},   {-1, true, false, true}, {4, true, false, true},
    };
    for (const auto& row : rows) {
        Sim sim("127.0.0.2");
        StartSim(sim);
        sim.AnswerEveryKind(true);
        sim.SetRecord(0x60, Basic(true));
        sim.SetRecord(0x62, Boards({BoardRec(5, 7, 160)}));
        SVNet v("127.0.0.2");
        SVDetectPrcParam p = Mode(row.mode);
        testing::internal::CaptureStdout();
        EXPECT_EQ(v.VOP()->DetectAllProcessor(p), 1u);
        testing::internal::GetCapturedStdout();
        const std::vector<int> kinds = Kinds(sim);
        auto has = [&](int k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
        EXPECT_EQ(kinds.front(), 96);
        EXPECT_EQ(has(98), row.boards) << row.mode;
        EXPECT_EQ(has(240), row.versions) << row.mode;
        EXPECT_EQ(has(139), row.full) << row.mode;
    }
    // On a star network any mode but 0, 1 and 3 reads the full sequence,
    // a negative one included.
    Sim a("127.0.0.2");
    StartSim(a);
    a.AnswerEveryKind(true);
    a.SetRecord(0x60, Basic(false));
    SVNet v(std::vector<std::string>{"127.0.0.2"}, enCnntTCPStarNet);
    SVDetectPrcParam negative = Mode(-1);
    EXPECT_EQ(v.VOP()->DetectAllProcessor(negative), RC_OK);
    const std::vector<int> kinds = Kinds(a);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), 126), kinds.end());
}

// The scene names of a group over a star network: eight passes, each the
// group, first scene byte 0, a count of 16 in bytes 20-21 and sixteen scene
// numbers from bytes 22 on, 0 to 15, then 16 to 31 ... 112 to 127.
TEST_F(VideoProcDetection, StarSceneNamesInEightPassesOfSixteen) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim a("127.0.0.2");
    StartSim(a);
    a.AnswerEveryKind(true);
    a.SetRecord(0x60, Basic(false));
    SVNet v(std::vector<std::string>{"127.0.0.2"}, enCnntTCPStarNet);
    SVDetectPrcParam mode0 = Mode(0);
    ASSERT_EQ(v.VOP()->DetectAllProcessor(mode0), RC_OK);
    v.VOP()->DetectAllGroupSceneName(2);
    std::vector<std::string> blocks;
    for (const std::string& f : a.Frames()) {
        uint8_t kind = 0;
        if (Sim::DetectOf(f, &kind, nullptr) && kind == 71) blocks.push_back(f.substr(16));
    }
    ASSERT_EQ(blocks.size(), 8u);
    for (int pass = 0; pass < 8; ++pass) {
        std::string want = Hex("02 00 10 00");
        for (int i = 0; i < 16; ++i) {
            want += char(16 * pass + i);
            want += '\0';
        }
        ASSERT_EQ(blocks[size_t(pass)].size(), 112u);
        EXPECT_EQ(ToHex(blocks[size_t(pass)].substr(18, 36)), ToHex(want)) << pass;
        EXPECT_EQ(blocks[size_t(pass)].substr(54), std::string(112 - 54, '\0')) << pass;
    }
}
