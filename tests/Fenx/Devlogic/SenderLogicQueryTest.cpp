// Per-sender queries of the sender logic by project index: the board rules
// of video processors, the family gates, the demo answers and the texts.
#include <set>

#include "DemoSenderData.h"
#include "DevlogicFixture.h"
#include "ISenderLogic.h"
#include "SenderLogic.h"

using namespace devlogictest;

namespace {

// Each test puts records into the fake engine, lets the store copy them and then asks the sender
// logic by index. In tests that add no project senders, the ID given to a record equals the index
// it is asked by, so index 0 finds the record made with ID 0.
class SenderLogicQuery : public CDevlogicFixture {
protected:
    ISenderLogic& Logic() { return *g_pSenderLogic; }
    // Replaces the detected devices, so one test can call it repeatedly to move from one set to
    // another. Both lists go into the same set and prcClass says which family it is; the tests
    // fill the list that fits the class and leave the other empty.
    void Detect(int prcClass, std::vector<SProcessorVInfo> v,
                std::vector<SNewSenderCardInfo> z = {}) {
        engine.sets.clear();
        // The device count is taken before the moves below, because a moved-from vector need not
        // keep its size.
        CFakeDeviceSet& set = Set(prcClass, int(v.size() + z.size()));
        set.prc.v.records = std::move(v);
        set.prc.z.records = std::move(z);
        // A fatal assertion leaves only the function it stands in, so after a failure here the
        // calling test still runs on.
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    }
    // Fills one slot and raises boardCount to the highest slot used plus one. An absent board
    // therefore still counts: slot 1 with present false gives boardCount 2, and the queries have
    // to look at the present mark themselves.
    static void Board(SProcessorVInfo& r, int at, int boardClass, int type, bool present = true) {
        r.boards[at].present = present ? 1 : 0;
        r.boards[at].boardClass = uint8_t(boardClass);
        r.boards[at].boardType = type;
        r.boardCount = std::max(r.boardCount, at + 1);
    }
};

// One row of the board table: the processor to build, then the answers expected from it. The
// position of an entry in boards is its slot number.
struct SBoardCase {
    const char* what;
    uint32_t type;
    int fibers;
    std::vector<std::tuple<int, int, bool>> boards;  // class, type, present
    uint8_t fiberOutput;
    bool x4, x2, mixed, fiberOrPort, fixed;
};

}  // namespace

TEST_F(SenderLogicQuery, BoardRulesOfVideoProcessors) {
    // Class 5 is an output board and class 4 an input board. On 0x20002 a present output board of
    // type 134 gives x2, type 135 gives x4, and both together give mixed. Type 128 makes a fibre
    // sender without a fixed backup, so fiberOrPort and fixed can differ.
    const SBoardCase cases[] = {
        {"7U with fibres, no boards", 0x20004, 2, {}, 0, false, false, false, true, true},
        {"7U with a net-port board",
         0x20004,
         2,
         {{5, 129, true}},
         0,
         false,
         false,
         false,
         false,
         false},
        {"7U without fibres", 0x20004, 0, {}, 0, false, false, false, false, false},
        {"mixed fibre boards",
         0x20002,
         2,
         {{5, 134, true}, {5, 135, true}},
         0,
         true,
         true,
         true,
         true,
         true},
        {"absent board ignored",
         0x20002,
         1,
         {{5, 134, true}, {5, 135, false}},
         0,
         false,
         true,
         false,
         true,
         true},
        {"input board ignored", 0x20002, 1, {{4, 135, true}}, 0, false, false, false, false, false},
        {"single 10G fibre", 0x20002, 1, {{5, 128, true}}, 0, false, false, false, true, false},
        {"fibre-output flag", 0x2000B, 0, {}, 1, false, false, false, true, false},
        {"other model", 0x20005, 4, {{5, 135, true}}, 0, false, false, false, false, false},
    };
    for (const SBoardCase& c : cases) {
        SCOPED_TRACE(c.what);
        SProcessorVInfo r = VRecord(0, c.type);
        r.fiberCount = c.fibers;
        r.portCount = 8;
        r.fiberOutput = c.fiberOutput;
        int at = 0;
        for (const auto& [cls, type, present] : c.boards) Board(r, at++, cls, type, present);
        Detect(enProcessorV, {r});
        EXPECT_EQ(Logic().IsOutBoardFiberx4(0), c.x4);
        EXPECT_EQ(Logic().IsOutBoardFiberx2(0), c.x2);
        EXPECT_EQ(Logic().IsOutboardMixed(0), c.mixed);
        EXPECT_EQ(Logic().IsFirberOrPortSender(0), c.fiberOrPort);
        // The fixed-backup answer can be reached by two methods, one taking only the index and one
        // taking the model code as well. Both are held to the same column so that they cannot
        // drift apart.
        EXPECT_EQ(g_pSenderLogic->IsProcessorFixedBackup(0), c.fixed);
        EXPECT_EQ(Logic().IsSupportFixedBackUp(int(c.type), 0), c.fixed) << "the same rule";
        // The record always says 8 ports, so a count of 0 can only come from the mixed-board rule.
        EXPECT_EQ(Logic().GetPortCount(0) == 0, c.mixed) << "a mixed processor has no port count";
    }
    EXPECT_FALSE(Logic().IsFirberOrPortSender(1)) << "no record";

    // A Trevassin has no fixed backup, whatever its fibre-output flag (above)
    // or the store's fixed-backup byte.
    SProcessorVInfo trevassin = VRecord(0, 0x2000B);
    trevassin.portCount = 8;
    trevassin.fixedBackup = 1;
    Detect(enProcessorV, {trevassin});
    // The record's own fixedBackup byte is 1, yet the answer stays false: the model decides before
    // the byte is considered.
    EXPECT_FALSE(Logic().IsSupportFixedBackUp(0x2000B, 0));
    // This record leaves fiberOutput alone, while the table row for the same model sets it to 1
    // and expects true. The flag makes the difference, not the model.
    EXPECT_FALSE(Logic().IsFirberOrPortSender(0));

    SProcessorVInfo far = VRecord(0, 0x20002);
    far.fiberCount = 1;
    // A count larger than the table must not change the answer. No board is filled in, so no x4
    // board may be found.
    far.boardCount = 100000;  // beyond the board table
    Detect(enProcessorV, {far});
    EXPECT_FALSE(Logic().IsOutBoardFiberx4(0));

    // Model 68 does have a fixed backup as a card, which shows that this query looks at the class
    // of the set and not at backup support.
    Detect(enSenderZ, {}, {ZRecord(0, 68)});
    EXPECT_FALSE(Logic().IsFirberOrPortSender(0)) << "only on a processor set";
    // Whatever the queries raised in the fake engine's depth must be lowered again by the time the
    // test ends.
    EXPECT_EQ(engine.depth, 0);
}

// The fixed-backup models for every model code: on a Z set the four
// sending cards; on a processor set the board rule of three models (a
// processor with fibres and no board) and the fibre mode of two.
TEST_F(SenderLogicQuery, FixedBackupForEveryModelCode) {
    const std::set<int> zModels = {35, 44, 59, 68};
    for (int type = 1; type <= 110; ++type) {
        // The record is detected anew for each code, so the model in the store and the code passed
        // to the query agree.
        Detect(enSenderZ, {}, {ZRecord(0, type)});
        EXPECT_EQ(Logic().IsSupportFixedBackUp(type, 0), zModels.count(type) == 1) << type;
    }
    // 0x20004 without a net-port board holds; 0x20002 needs a fibre board;
    // 0x2000B has none.
    const std::set<uint32_t> vModels = {0x20004, 0x20017, 0x2001C};
    for (uint32_t type = 0x20000; type <= 0x20021; ++type) {
        SProcessorVInfo r = VRecord(0, type);
        r.portCount = 8;
        // Every model gets the same ports, fibres and fibre mode, so the model code alone can
        // explain a different answer.
        r.fiberCount = 2;
        r.fiberMode = 1;
        Detect(enProcessorV, {r});
        EXPECT_EQ(Logic().IsSupportFixedBackUp(int(type), 0), vModels.count(type) == 1)
            << std::hex << type;
    }
}

TEST_F(SenderLogicQuery, FamilyGatesAndDeviceMode) {
    SProcessorVInfo r = VRecord(0, 0x20017);
    r.fiberMode = 1;
    r.deviceMode = 2;
    r.moreThan16Scenes = 1;
    r.groups[0].lowLatencyState = 1;
    // Same model as the first record but with other fields set, so that differing answers for
    // index 0 and index 1 must come from the record and not from the model code.
    SProcessorVInfo other = VRecord(1, 0x20017);
    other.deviceMode = 1;
    Detect(enProcessorV, {r, other});
    EXPECT_TRUE(Logic().IsSupportFixedBackUp(0x20017, 0)) << "fibre mode 1";
    EXPECT_FALSE(Logic().IsSupportFixedBackUp(0x20017, 1));
    // Code 68 is accepted on a Z set further down. On a processor set the same code is refused, so
    // the class of the detected set is part of the rule.
    EXPECT_FALSE(Logic().IsSupportFixedBackUp(68, 0)) << "a card code on a processor set";
    EXPECT_TRUE(Logic().IsSenderToFiber(0));
    EXPECT_FALSE(Logic().IsSenderByPass(0));
    EXPECT_TRUE(Logic().IsSenderByPass(1));
    // Both layer queries follow device mode 1; the record sets nothing about layers itself.
    EXPECT_TRUE(Logic().IsLayerFixedLeftTop(1)) << "bypass mode fixes the layer";
    EXPECT_TRUE(Logic().IsLayerFixedPosition(1));
    EXPECT_TRUE(Logic().IsSupportMoreThan16Scenes(0));
    EXPECT_FALSE(Logic().IsSupportMoreThan16Scenes(1));
    EXPECT_TRUE(Logic().IsLowDelayEffective(0));
    EXPECT_FALSE(Logic().IsLowDelayEffective(1));
    EXPECT_EQ(Logic().GetVSyncMultiFreq(0), 0) << "not on processors";
    EXPECT_FALSE(Logic().IsSupportMoreThan16Scenes(5)) << "no record";

    Detect(enSenderZ, {}, {ZRecord(0, 68), ZRecord(1, 16)});
    // There is no record at index -3, and the answer is still true: on a Z set the model code
    // passed in is enough.
    EXPECT_TRUE(Logic().IsSupportFixedBackUp(68, -3));
    EXPECT_FALSE(Logic().IsSupportFixedBackUp(16, 1));
    EXPECT_FALSE(Logic().IsSupportSignalLowDelay(0)) << "only on a processor set";
    EXPECT_FALSE(Logic().IsSupportZeroFrameDelay(0));
    EXPECT_TRUE(Logic().GetEnablePortBright(0)) << "always on outside processor sets";
    EXPECT_EQ(Logic().GetPortGroupBright(0, 1), 0);
    EXPECT_FALSE(Logic().IsSupportMoreThan16Scenes(0));
    EXPECT_EQ(engine.depth, 0);
}

TEST_F(SenderLogicQuery, DemoModeGivesFixedAnswers) {
    // Mode 1 and 8 ports would give a bypassing processor with ports in normal operation. The demo
    // answers below contradict both, which proves that the detected record is not used.
    SProcessorVInfo r = VRecord(0, 0x20005);
    r.deviceMode = 1;
    r.portCount = 8;
    Detect(enProcessorV, {r});
    // Demo mode is switched on only after the detection, so that the store already holds a record
    // which the demo answers have to ignore.
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_FALSE(Logic().IsPortDisable(0, 0));
    EXPECT_FALSE(Logic().IsSupportHotBackup(0));
    EXPECT_EQ(Logic().GetVirtualPixState(0), 0);
    EXPECT_EQ(Logic().GetFiberPortCount(0), 10);
    EXPECT_TRUE(Logic().GetCanvasSizeChangeEnable(0));
    EXPECT_FALSE(Logic().IsSenderByPass(0)) << "the demo device mode is 0";
    EXPECT_FALSE(Logic().IsLayerFixedLeftTop(0));
    EXPECT_FALSE(Logic().GetVirtualPixRowOffset(0));
    EXPECT_EQ(Logic().GetPortCount(0), 0) << "no demo device is set up";
    // This compares pointers: the logic must hand out the demo object itself, here for ID 7, which
    // was never detected.
    EXPECT_EQ(g_pSenderLogic->GetNewSenderInfoById(7), g_pDemoSenderData->GetNewSenderInfo())
        << "the demo Z record whatever the ID";
    EXPECT_EQ(engine.depth, 0);
}

// The VSync multiplication answers 0 in demo mode, whatever the demo record holds.
TEST_F(SenderLogicQuery, DemoVSyncMultiplicationIsZero) {
    AddProjectSenders(1, 4);
    GetProjectData()->SetDemoModeEnable(true);
    GetProjectData()->SetDemoSenderType(35);
    Logic().InitDemoData();
    // Processors answer 0 for the VSync frequency anyway, so the zeros below prove something only
    // if the demo sender is not a processor.
    ASSERT_FALSE(Logic().IsProcessorV());
    // Written after InitDemoData, so that setting up the demo record cannot overwrite it.
    g_pDemoSenderData->GetNewSenderInfo()->vsyncMultiFreq = 3;
    EXPECT_EQ(Logic().GetVSyncMultiFreq(0), 0);
    EXPECT_EQ(Logic().GetVSyncMultiWay(0), 0);
    EXPECT_EQ(Logic().GetVSyncMultiFlag(0), 0);
}

// In demo mode the low-delay support follows the demo model: only the
// processor 0x20002 has it; a card model is not a processor at all.
TEST_F(SenderLogicQuery, DemoLowDelaySupportFollowsTheModel) {
    AddProjectSenders(1, 4);
    GetProjectData()->SetDemoModeEnable(true);
    // Both models run in one fixture, the processor first. InitDemoData has to replace the earlier
    // demo model, or the card would inherit its support.
    for (int type : {0x20002, 35}) {
        GetProjectData()->SetDemoSenderType(type);
        Logic().InitDemoData();
        const bool expected = type == 0x20002;
        EXPECT_EQ(Logic().IsSupportSignalLowDelay(0), expected) << type;
        EXPECT_EQ(Logic().IsSupportZeroFrameDelay(0), expected) << type;
    }
}

TEST_F(SenderLogicQuery, PortSpeedTypeNamesAndCanvas) {
    struct {
        uint8_t code;
        float gbit;
    } speeds[] = {{0, 1.0f}, {1, 5.0f}, {2, 2.5f}, {3, 10.0f}, {4, 1.0f}};
    for (const auto& s : speeds) {
        SProcessorVInfo r = VRecord(0, 0x20005);
        r.outputPortSpeed = s.code;
        Detect(enProcessorV, {r});
        // The cast matters for the message: a uint8_t would be printed as a character.
        EXPECT_FLOAT_EQ(Logic().OutputPortSpeedValue(0), s.gbit) << int(s.code);
    }

    SProcessorVInfo v = VRecord(0, 0x20004);
    v.versionMajor = 1;
    v.versionMinor = 12;
    Detect(enProcessorV, {v});
    const QString name = Store().GetSenderTypeName(0);
    // With an empty name the two comparisons below could pass without checking a real text.
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(Logic().GetSenderTypeName(0, false), name);
    EXPECT_EQ(Logic().GetSenderTypeName(0, true), name + " 1.12");
    EXPECT_TRUE(Logic().GetSenderIPString(0).isEmpty()) << "not a star network";
    EXPECT_TRUE(Logic().GetCanvasSizeChangeEnable(0));
    EXPECT_EQ(Logic().GetSenderTime(0), QStringLiteral("2000-01-01 00:00:00"));
}

// The canvas stays while the screen is frozen, while the scene cycle runs
// and when a bypassing processor (device mode 1) shows a single layer.
TEST_F(SenderLogicQuery, CanvasSizeChangeFollowsFreezeCycleAndBypass) {
    struct {
        const char* what;
        bool freeze, cycle;
        uint8_t mode;
        int layers;
        // In bypass mode only exactly one layer blocks the change: 0 and 2 layers both leave it
        // enabled.
        bool enabled;
    } cases[] = {
        {"plain", false, false, 0, 1, true},
        {"frozen", true, false, 0, 0, false},
        {"scene cycle on", false, true, 0, 0, false},
        {"bypass with one layer", false, false, 1, 1, false},
        {"bypass with two layers", false, false, 1, 2, true},
        {"bypass without layers", false, false, 1, 0, true},
        {"to fibre with one layer", false, false, 2, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SProcessorVInfo r = VRecord(0, 0x20005);
        r.maxLayerCount = 4;
        r.deviceMode = c.mode;
        r.groups[0].freeze = c.freeze ? 1 : 0;
        r.groups[0].sceneCycle.bCycleOn = c.cycle;
        // Giving a layer a size is what makes it count. Layers past c.layers are left as VRecord
        // made them, and maxLayerCount 4 leaves room for the two of the largest case.
        for (int l = 0; l < c.layers; ++l) {
            r.groups[0].layers[l].width = 960;
            r.groups[0].layers[l].height = 540;
        }
        Detect(enProcessorV, {r});
        EXPECT_EQ(Logic().GetCanvasSizeChangeEnable(0), c.enabled);
    }
}

TEST_F(SenderLogicQuery, ReReadingPartOfAProcessor) {
    // Nothing has been detected yet, so the 0 comes from demo mode alone. It is switched off again
    // before the other cases, which would otherwise answer 0 too.
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(Logic().DetectSpecialSenderInfo(0, enPrcVNetInfo, 0), 0u);
    GetProjectData()->SetDemoModeEnable(false);

    Detect(enSenderZ, {}, {ZRecord(0, 68)});
    EXPECT_EQ(Logic().DetectSpecialSenderInfo(0, enPrcVNetInfo, 0), 0x80000008u)
        << "not a processor";
    Detect(enProcessorV, {VRecord(0, 0x20005)});
    EXPECT_EQ(Logic().DetectSpecialSenderInfo(3, enPrcVNetInfo, 0), 0xE0830001u) << "no record";
    // The processor and its record exist here, so the refusal comes from the request itself; its
    // code is the one a non-processor gets.
    EXPECT_EQ(Logic().DetectSpecialSenderInfo(0, EnPrcVDetectFlag(17), 1, 2), 0x80000008u);
    // Changed after Detect on purpose: Detect clears the engine's sets and would discard the
    // change.
    engine.sets[0]->op.prc.withVOP = false;
    EXPECT_EQ(Logic().DetectSpecialSenderInfo(0, enPrcVNetInfo, 0), 0xE0830001u)
        << "no processor operations";
    EXPECT_EQ(engine.depth, 0);
}

TEST_F(SenderLogicQuery, SupportOptionsReachTheOnlineProjectSenders) {
    AddProjectSenders(2, 4);
    // Only ID 0 is detected below, so the second project sender, now at index 1, stays offline.
    GetProjectData()->GetSender(1)->SetIndex(1);
    Detect(enSenderZ, {}, {ZRecord(0, 68)});
    Logic().UpdateSupportInfoToProject();
    SSupportOptionsInfo online, offline;
    GetProjectData()->GetSender(0)->GetProcessorSupportInfo(online);
    GetProjectData()->GetSender(1)->GetProcessorSupportInfo(offline);
    // The flags are compared with the queries instead of fixed values, which ties each position to
    // its query: 0 to 3D, 13 to low latency, 36 to hot backup.
    EXPECT_EQ(online.flags[0], Logic().IsSupport3D(0));
    EXPECT_EQ(online.flags[13], Logic().IsSupportLowLatency(0)) << "a card type";
    EXPECT_EQ(online.flags[36], Logic().IsSupportHotBackup(0));
    EXPECT_FALSE(online.flags[27]);
    for (bool f : offline.flags) EXPECT_FALSE(f) << "an offline sender keeps its record";
}

TEST_F(SenderLogicQuery, AddressTextOfAStarNetworkSender) {
    // The set is built by hand because Detect offers no way to give it a connection type or
    // addresses.
    CFakeDeviceSet& star = Set(enSenderZ, 1);
    star.cnnt = enCnntUDPStarNet;
    star.ips = {0x1900000Au};  // lowest byte first: 10, 0, 0, 25
    // On this star network the record's ID is the address itself, the same value as in ips.
    star.prc.z.records = {ZRecord(0x1900000Au, 16)};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    AddProjectSenders(1, 4);
    EXPECT_EQ(Logic().GetSenderIPString(0), QStringLiteral("10.0.0.25"));
    EXPECT_TRUE(Logic().GetSenderIPString(3).isEmpty()) << "an offline sender";
    EXPECT_TRUE(Logic().GetShowSenderName(0, false).endsWith("(10.0.0.25)"));
    EXPECT_EQ(engine.depth, 0);
}

// Only processors and Z-class senders keep a frequency-and-frame record. A
// sender without one answers false; a set of another class has nothing to
// report and answers true. Both leave the caller's record as it was.
TEST_F(SenderLogicQuery, FrequencyFrameInfoAnswersWhetherARecordWasFound) {
    SNewSenderCardInfo z = ZRecord(0, 68);
    z.frequencyFlag = 1;
    z.frameCount = 3;
    struct Case {
        const char* what;
        int prcClass;
        int index;
        // found says whether the record was filled in, answer what the call returns. They differ
        // for the S-class set, where nothing is filled in and the answer is still true.
        bool found;
        bool answer;
    } cases[] = {
        {"a Z sender with its record", enSenderZ, 0, true, true},
        {"a Z sender without one", enSenderZ, 4, false, false},
        {"an S-class sender", enSenderS, 0, false, true},
    };
    for (const Case& c : cases) {
        engine.sets.clear();
        CFakeDeviceSet& set = Set(c.prcClass, 1);
        if (c.prcClass == enSenderS)
            set.prc.s.records = {SRecord(0, 7)};
        else
            set.prc.z.records = {z};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u) << c.what;
        SHwFrequencyFrameMulti f;
        // A marker no record holds: it must survive each call that finds nothing. The other two
        // fields are expected to stay at 0 in those cases.
        f.frequencySetting = 9;  // the caller's value
        EXPECT_EQ(Logic().GetFrequencyFrameInfo(c.index, &f), c.answer) << c.what;
        EXPECT_EQ(f.frequencyFlag, c.found ? 1 : 0) << c.what;
        EXPECT_EQ(f.frameCount, c.found ? 3 : 0) << c.what;
        if (!c.found) {
            EXPECT_EQ(f.frequencySetting, 9) << c.what;
        }
    }
    EXPECT_EQ(engine.depth, 0);
}
