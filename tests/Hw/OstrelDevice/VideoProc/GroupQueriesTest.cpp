// The screen-group, output-port and whole-group queries of one processor
// against a simulated processor: which blocks go out, in which order, and
// what each answers when a step fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../Processor/ProcessorTestUtil.h"
#include "ResultCode.h"
#include "TestEnv.h"
#include "VideoProcNet.h"

using namespace fenxtest;

namespace {

using Sim = CVideoProcSimulator;

// The basic information: video-output flag (byte 19 bit 0), fibre-port
// count (byte 32) and the outputs of a group (16 bits at 42).
std::string Basic(bool videoOutput, uint16_t outputs, uint8_t fibres = 0) {
    std::string b = Sim::WholeBlock(0x60, 256);
    b[16] = 3;
    b[19] = char(videoOutput ? 1 : 0);
    b[32] = char(fibres);
    b[42] = char(outputs & 0xFF);
    b[43] = char(outputs >> 8);
    return b;
}

// An empty list whose records would be size bytes: what a processor with
// nothing of that kind answers.
std::string Empty(uint8_t kind, uint16_t size) {
    std::string head(5, '\0');
    head[0] = char(size & 0xFF);
    head[1] = char(size >> 8);
    return Sim::Block(kind, std::string(), head);
}

// The detect frames of one kind, block bytes 18 to 26.
std::vector<std::string> Asked(const Sim& sim, uint8_t kind) {
    std::vector<std::string> out;
    for (const std::string& f : sim.Frames()) {
        uint8_t k = 0;
        if (Sim::DetectOf(f, &k, nullptr) && k == kind && f.size() >= 16 + 27)
            out.push_back(ToHex(f.substr(16 + 18, 9)));
    }
    return out;
}

std::vector<int> Kinds(const Sim& sim) {
    std::vector<int> kinds;
    for (const std::string& f : sim.Frames()) {
        uint8_t kind = 0;
        if (Sim::DetectOf(f, &kind, nullptr)) kinds.push_back(kind);
    }
    return kinds;
}

// Processor 0 with the given groups listed and their objects built.
CHwProcessorInfo* WithGroups(SVNet& v, std::vector<uint8_t> groups) {
    v.Service()->AddProcessorInfo(0);
    CHwProcessorInfo* model = v.Service()->GetProcessorInfo(0);
    if (!model) return nullptr;
    SScreenGroupIndexInfo list;
    list.count = int(groups.size());
    list.hasArray = true;
    list.groupIndexes = groups;
    model->SetScreenGroupCountInfo(list);
    model->CreateScreenGroupInfoObject();
    return model;
}

// An empty list of every kind a group pass asks for but those `missing`,
// sized as each parser reads its records.
void AnswerGroupKinds(Sim& sim, const std::vector<uint8_t>& missing) {
    const std::pair<uint8_t, uint8_t> kinds[] = {
        {56, 68}, {57, 269}, {61, 29}, {55, 16}, {73, 136}, {75, 14}, {58, 52},
        {70, 4},  {62, 144}, {63, 3},  {84, 6},  {83, 17},  {87, 64}};
    for (const auto& k : kinds)
        if (std::find(missing.begin(), missing.end(), k.first) == missing.end())
            sim.SetRecord(k.first, Empty(k.first, k.second));
}

using VideoProcGroupQueries = CProcessorFixture;

}  // namespace

// Blocks of at most 20 names and 48 coordinates over the group's outputs;
// nothing asked of a processor without video output or with a count
// outside 1 to 80.
TEST_F(VideoProcGroupQueries, OutputNamesAndCoordinatesInBlocks) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    sim.SetRecord(48, Empty(48, 68));
    sim.SetRecord(49, Empty(49, 24));
    SVNet v("127.0.0.2");
    CHwProcessorInfo* model = WithGroups(v, {4});
    ASSERT_NE(model, nullptr);

    struct Row {
        bool videoOutput;
        uint16_t outputs;
        unsigned parts;
        uint32_t rc;
        std::vector<std::string> names, coordinates;
    };
    const std::vector<Row> rows = {
        {true,
         50,
         3,
         RC_OK,
         {"04 00 14 00 00 00 00 00 00", "04 14 14 00 00 00 00 00 00", "04 28 0A 00 00 00 00 00 00"},
         {"04 00 30 00 00 00 00 00 00", "04 30 02 00 00 00 00 00 00"}},
        {true, 20, 1, RC_OK, {"04 00 14 00 00 00 00 00 00"}, {}},
        {true, 80, 2, RC_OK, {}, {"04 00 30 00 00 00 00 00 00", "04 30 20 00 00 00 00 00 00"}},
        {true, 1, 3, RC_OK, {"04 00 01 00 00 00 00 00 00"}, {"04 00 01 00 00 00 00 00 00"}},
        {false, 20, 3, RC_OK, {}, {}},
        {true, 81, 3, RC_GENERAL_FAILURE, {}, {}},
        {true, 0, 3, RC_GENERAL_FAILURE, {}, {}},
        {true, 7, 0, RC_GENERAL_FAILURE, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.outputs << " outputs, parts " << row.parts);
        sim.SetRecord(0x60, Basic(row.videoOutput, row.outputs));
        ASSERT_EQ(v.VOP()->DetectProcessorBasicInfo(0), RC_OK);
        const size_t names = Asked(sim, 48).size();
        const size_t coordinates = Asked(sim, 49).size();
        EXPECT_EQ(v.VOP()->DetectGroupSplicePortInfo(0, 4, row.parts), row.rc);
        const std::vector<std::string> n = Asked(sim, 48), c = Asked(sim, 49);
        EXPECT_EQ(std::vector<std::string>(n.begin() + long(names), n.end()), row.names);
        EXPECT_EQ(std::vector<std::string>(c.begin() + long(coordinates), c.end()),
                  row.coordinates);
    }
    // Neither part asked for: the list is sized all the same.
    EXPECT_EQ(model->GetGroupInfo(4)->GetOutputCount(), 7);

    // A group without its object: nothing asked, nothing built.
    sim.SetRecord(0x60, Basic(true, 20));
    ASSERT_EQ(v.VOP()->DetectProcessorBasicInfo(0), RC_OK);
    const size_t frames = sim.Frames().size();
    EXPECT_NE(v.VOP()->DetectGroupSplicePortInfo(0, 9, 3), RC_OK);
    EXPECT_EQ(sim.Frames().size(), frames);
    EXPECT_EQ(model->GetGroupInfo(9), nullptr);
}

// A group number above 255 (a negative one too) and a group without its
// object are refused before anything is cleared or asked.
TEST_F(VideoProcGroupQueries, LayerQueryRefusesAGroupOutOfRangeOrWithoutObject) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    CHwProcessorInfo* model = WithGroups(v, {0});
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetGroupInfo(0)->InsertLayerInfoToVector(0), RC_OK);
    ASSERT_EQ(model->GetGroupInfo(0)->GetLayerCount(), 1);

    EXPECT_EQ(v.VOP()->DetectScreenGroupLayerInfo(0, -1), 0xE0830251u);
    EXPECT_EQ(v.VOP()->DetectScreenGroupLayerInfo(0, 256), 0xE0830251u);
    EXPECT_EQ(v.VOP()->DetectScreenGroupLayerInfo(0, 3), 0xE0830244u);
    EXPECT_EQ(model->GetGroupInfo(0)->GetLayerCount(), 1);
    EXPECT_TRUE(Asked(sim, 58).empty());

    // A group that has its object: cleared, then asked with the group shape.
    sim.SetRecord(58, Empty(58, 52));
    EXPECT_EQ(v.VOP()->DetectScreenGroupLayerInfo(0, 0), RC_OK);
    EXPECT_EQ(model->GetGroupInfo(0)->GetLayerCount(), 0);
    EXPECT_EQ(Asked(sim, 58), std::vector<std::string>{"01 00 00 00 00 00 00 00 00"});
    EXPECT_EQ(v.VOP()->DetectScreenGroupLayerInfo(7, 0), 0xE0830040u);
    EXPECT_EQ(v.VOP()->DetectDeviceErrorCode(7), RC_OK);
}

// A layer query the processor does not answer keeps the layers it would
// have replaced: a later detection that succeeds copies the model whole, and
// would show a processor with windows as one without.
TEST_F(VideoProcGroupQueries, AnUnansweredLayerQueryKeepsTheLayers) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    CHwProcessorInfo* model = WithGroups(v, {0});
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetGroupInfo(0)->InsertLayerInfoToVector(0), RC_OK);
    ASSERT_EQ(model->GetGroupInfo(0)->InsertLayerInfoToVector(1), RC_OK);

    // Nothing scripted for kind 58: the query goes out and no answer comes.
    EXPECT_NE(v.VOP()->DetectScreenGroupLayerInfo(0, 0), RC_OK);
    EXPECT_EQ(Asked(sim, 58).size(), 1u);
    EXPECT_EQ(model->GetGroupInfo(0)->GetLayerCount(), 2);

    // Answered: the fresh list replaces them.
    sim.SetRecord(58, Empty(58, 52));
    EXPECT_EQ(v.VOP()->DetectScreenGroupLayerInfo(0, 0), RC_OK);
    EXPECT_EQ(model->GetGroupInfo(0)->GetLayerCount(), 0);
}

// Reading every group marks the model when an answer was missed, in the
// model and in its copy, so that a model built afresh is not taken for a
// processor without windows; a read of every group whole clears the mark.
TEST_F(VideoProcGroupQueries, GroupsReadInPartMarkTheModel) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    AnswerGroupKinds(sim, {57, 58});
    SVNet v("127.0.0.2");
    CHwProcessorInfo* model = WithGroups(v, {2});
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->IsGroupsUnread());
    const auto copied = [&] {
        auto copy = std::make_unique<SProcessorVInfo>();
        EXPECT_TRUE(v.Service()->GetProcessVInfoByID(0, copy.get(), -1));
        return int(copy->groupsUnread);
    };

    // The EDID and the layers go unanswered.
    EXPECT_NE(v.VOP()->DetectAllGroupTotalInfo(0), RC_OK);
    EXPECT_TRUE(model->IsGroupsUnread());
    EXPECT_EQ(copied(), 1);

    sim.SetRecord(57, Empty(57, 269));
    sim.SetRecord(58, Empty(58, 52));
    EXPECT_EQ(v.VOP()->DetectAllGroupTotalInfo(0), RC_OK);
    EXPECT_FALSE(model->IsGroupsUnread());
    EXPECT_EQ(copied(), 0);
}

// A group whose first reply is lost is read again at once and the reading
// of every group succeeds; the group after it is read once.
TEST_F(VideoProcGroupQueries, AGroupWithALostReplyIsReadAgain) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    AnswerGroupKinds(sim, {57});
    sim.SetRecord(57, Empty(57, 269));
    SVNet v("127.0.0.2");
    CHwProcessorInfo* model = WithGroups(v, {2, 3});
    ASSERT_NE(model, nullptr);
    sim.LoseFrame(0);  // group 2's name query
    EXPECT_EQ(v.VOP()->DetectAllGroupTotalInfo(0), RC_OK);
    EXPECT_FALSE(model->IsGroupsUnread());
    EXPECT_EQ(Asked(sim, 87),
              (std::vector<std::string>{"01 00 00 00 02 00 00 00 00", "01 00 00 00 02 00 00 00 00",
                                        "01 00 00 00 03 00 00 00 00"}));
}

// Every query of one group runs, in order, whatever fails; an earlier
// failure gives 0x80000008, a failure of the last one its own code.
TEST_F(VideoProcGroupQueries, WholeGroupRunsEveryQueryAndReportsTheLastOne) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    AnswerGroupKinds(sim, {57});
    SVNet v("127.0.0.2");
    CHwProcessorInfo* model = WithGroups(v, {2});
    ASSERT_NE(model, nullptr);

    // No answer to the EDID query only.
    EXPECT_EQ(v.VOP()->DetectOneGroupTotalInfo(0, 2), RC_GENERAL_FAILURE);
    // The order of the group queries, each kind where it first went out.
    std::vector<int> order;
    for (int k : Kinds(sim))
        if (std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);
    const std::vector<int> expected = {56, 57, 61, 55, 73, 75, 58, 70};
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + long(expected.size())), expected);
    const std::vector<int> tail = {62, 63, 84, 83, 87};
    ASSERT_GE(order.size(), tail.size());
    EXPECT_EQ(std::vector<int>(order.end() - long(tail.size()), order.end()), tail);

    // The EDID answers and the other information does not.
    sim.SetRecord(57, Empty(57, 269));
    sim.SetRawReply(87, "");
    const size_t before = Kinds(sim).size();
    const uint32_t rc = v.VOP()->DetectOneGroupTotalInfo(0, 2);
    EXPECT_NE(rc, RC_OK);
    EXPECT_NE(rc, RC_GENERAL_FAILURE);
    EXPECT_EQ(Kinds(sim).back(), 87);
    EXPECT_GT(Kinds(sim).size(), before);

    // Everything answers.
    sim.SetRecord(87, Empty(87, 64));
    EXPECT_EQ(v.VOP()->DetectOneGroupTotalInfo(0, 2), RC_OK);

    EXPECT_EQ(v.VOP()->DetectOneGroupTotalInfo(5, 2), RC_BAD_ARGUMENT);
}

// The group list read from the processor: a new model ends with its
// objects built and the changed flag cleared; the same list again keeps
// the objects (and what they hold); another list builds its own.
TEST_F(VideoProcGroupQueries, GroupListBuildsTheGroupObjectsOnlyWhenItChanges) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    sim.SetRecord(0x4A, Sim::Block(0x4A, Hex("01 03"), Hex("01 00 00 00 02 01")));
    SVNet v("127.0.0.2");
    v.Service()->AddProcessorInfo(0);
    CHwProcessorInfo* model = v.Service()->GetProcessorInfo(0);
    ASSERT_NE(model, nullptr);

    EXPECT_EQ(v.VOP()->DetectGroupVaildCountForBuildObject(0), RC_OK);
    EXPECT_FALSE(model->IsGroupCountChanged());
    ASSERT_NE(model->GetGroupInfo(1), nullptr);
    ASSERT_NE(model->GetGroupInfo(3), nullptr);
    ASSERT_EQ(model->GetGroupInfo(3)->InsertLayerInfoToVector(0), RC_OK);

    EXPECT_EQ(v.VOP()->DetectGroupVaildCountForBuildObject(0), RC_OK);
    ASSERT_NE(model->GetGroupInfo(3), nullptr);
    EXPECT_EQ(model->GetGroupInfo(3)->GetLayerCount(), 1);

    sim.SetRecord(0x4A, Sim::Block(0x4A, Hex("05"), Hex("01 00 00 00 01 05")));
    EXPECT_EQ(v.VOP()->DetectGroupVaildCountForBuildObject(0), RC_OK);
    EXPECT_FALSE(model->IsGroupCountChanged());
    EXPECT_NE(model->GetGroupInfo(5), nullptr);
    EXPECT_EQ(model->GetGroupInfo(3), nullptr);
    EXPECT_EQ(model->GetGroupInfo(1), nullptr);
    EXPECT_EQ(model->GetCurrentGroupIndex(), 5);
}

// The ports of every output board: with F fibre ports the fibre status
// once and the video loop of fibres 0 to F - 1, then net ports and control
// areas; unanswered port queries stop nothing and the result is 0.
TEST_F(VideoProcGroupQueries, PortsOfEveryOutputBoard) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    for (uint8_t fibres : {uint8_t(2), uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(testing::Message() << int(fibres) << " fibres");
        Sim sim("127.0.0.2");
        StartSim(sim);
        sim.SetRecord(0x60, Basic(true, 4, fibres));
        // Class, valid, slot (16 bits), type, index: an output board in
        // slot 3 and an input board in slot 4.
        sim.SetRecord(0x62, Sim::Block(0x62,
                                       Hex("05 01 03 00 10 00 00 00 00 00 00 00"
                                           "01 01 04 00 11 00 00 00 00 00 00 00"),
                                       Hex("0C 00 00 00 02")));
        SVNet v("127.0.0.2");
        v.Service()->AddProcessorInfo(0);
        EXPECT_EQ(v.VOP()->DetectAllOutputPortInfo(0), RC_OK);
        std::vector<int> kinds = Kinds(sim);
        std::vector<int> expected = {96, 98, 100};
        if (fibres) expected.push_back(160);
        expected.insert(expected.end(), fibres, 164);
        expected.insert(expected.end(), {161, 162});
        EXPECT_EQ(kinds, expected);
        const std::vector<std::string> loops = Asked(sim, 164);
        const std::vector<std::string> both = {"01 00 00 00 03 00 10 00 00",
                                               "01 00 00 00 03 00 10 00 01"};
        EXPECT_EQ(loops, std::vector<std::string>(both.begin(), both.begin() + fibres));
        const std::vector<std::string> area = Asked(sim, 162);
        EXPECT_EQ(area, std::vector<std::string>{"01 00 00 00 03 00 10 00 00"});
    }
}

// Names of every listed group in list order, stopping at the first that
// fails; the scene queries of a group stop at their first failure too.
TEST_F(VideoProcGroupQueries, GroupNamesAndScenesStopAtTheFirstFailure) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    sim.SetRecord(56, Empty(56, 68));
    SVNet v("127.0.0.2");
    ASSERT_NE(WithGroups(v, {3, 1, 2}), nullptr);

    EXPECT_EQ(v.VOP()->DetectAllScreenGroupNameInfo(0), RC_OK);
    const std::vector<std::string> inOrder = {
        "01 00 00 00 03 00 00 00 00", "01 00 00 00 01 00 00 00 00", "01 00 00 00 02 00 00 00 00"};
    EXPECT_EQ(Asked(sim, 56), inOrder);
    // Group 1 answers nothing: group 2 is not asked.
    sim.SetRawReply(56, "", -1, Hex("01 00 00 00 01"));
    EXPECT_NE(v.VOP()->DetectAllScreenGroupNameInfo(0), RC_OK);
    const std::vector<std::string> names = Asked(sim, 56);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[4], inOrder[1]);

    // No answer to the scene count: nothing more is asked for the scenes.
    const size_t frames = Kinds(sim).size();
    EXPECT_NE(v.VOP()->DetectScreenGroupSceneTotalInfo(0, 3), RC_OK);
    EXPECT_EQ(Kinds(sim).size(), frames + 1);
    EXPECT_EQ(Kinds(sim).back(), 70);

    EXPECT_EQ(v.VOP()->DetectAllScreenGroupNameInfo(9), 0xE0830040u);
}
