// Detection of all senders and of one sender through the sender logic.
#include <QSemaphore>
#include <cstring>
#include <functional>
#include <thread>

#include "DevlogicFixture.h"
#include "RuntimeData.h"
#include "SenderLogic.h"
#include "VideoLayerLimit.h"

using namespace devlogictest;

namespace {

class Detection : public CDevlogicFixture {
protected:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        // A detection in demo mode forgets the set of the previous one.
        GetProjectData()->SetDemoModeEnable(true);
        g_pSenderLogic->DetectAllSender(nullptr, false);
        // It gave the empty project the demo sender: the cases start empty.
        GetProjectData()->SetToDefault();
        GetProjectData()->SetDemoModeEnable(false);
    }
    CFakeDeviceSet& ZSet(std::vector<unsigned> ids) {
        CFakeDeviceSet& s = Set(enSenderZ, int(ids.size()));
        for (unsigned id : ids) {
            SNewSenderCardInfo r = ZRecord(id, 16);
            r.outputPortCount = 8;
            s.prc.z.records.push_back(r);
        }
        return s;
    }
};

}  // namespace

// The project names the device its senders were read from; another set
// answering in its place (the project's device stopped answering) is
// refused and not read into the project, whose senders show offline,
// whatever the change flag says: only a project that names no device (the
// user's pick, a new project) or holds no sender takes another.
TEST_F(Detection, AnotherDeviceIsRefusedUntilTheProjectNamesNone) {
    CFakeDeviceSet& a = ZSet({0, 1});
    // Another device: one sender at another address (at A's address, A's
    // first sender alone would be A with its second sender silent).
    ZSet({0}).ips = {0x0300007Fu};
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, true), 0u) << "first detection";
    EXPECT_EQ(a.op.prc.allCalls, (std::vector<bool>{true}));
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u) << "same set";
    ASSERT_TRUE(GetProjectData()->GetProjectDevice().known);
    EXPECT_EQ(GetProjectData()->GetProjectDevice().senderNames.size(), 2);

    const QUuid own = GetProjectData()->GetID();
    ASSERT_EQ(own, GUID2QUuid(engine.sets[0]->id));
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 2);
    GetProjectData()->GetSender(0)->SetPortCount(6);
    engine.current = 1;
    for (bool asked : {false, true, false}) {
        GetRuntimeData()->SetChangeDeviceSet(asked);
        EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0xE083010Au) << asked;
        EXPECT_EQ(GetProjectData()->GetID(), own) << asked;
        EXPECT_EQ(GetProjectData()->GetSenderCount(), 2) << asked;
        EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), 6) << asked;
        EXPECT_FALSE(g_pSenderLogic->IsSenderOnline(0)) << asked;
        EXPECT_EQ(g_pSenderLogic->GetSenderCount(), 0) << asked;
    }
    // Whatever came between: a failed copy (a set answering without
    // senders), a detection in demo mode, none answering.
    Set(enSenderZ, 0);
    engine.current = 2;
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0xE0831222u) << "a failed copy";
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u) << "demo mode";
    GetProjectData()->SetDemoModeEnable(false);
    engine.current = 1;
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0xE083010Au) << "after them";
    EXPECT_FALSE(g_pSenderLogic->IsSenderOnline(0));
    EXPECT_EQ(g_pSenderLogic->DetectOneSender(0), 0xE083010Au) << "one sender";
    EXPECT_FALSE(g_pSenderLogic->IsSenderOnline(0));
    // While monitoring, the store's copy refuses it the same.
    monitor->monitoring = true;
    g_pSenderLogic->DetectAllSender(nullptr, false);
    EXPECT_EQ(Store().CopyRecordsFromHw(), 0xE083010Au);
    monitor->monitoring = false;
    EXPECT_EQ(g_pSenderLogic->GetSenderCount(), 0);

    // The user's pick: the project names no device until the next read.
    GetProjectData()->SetProjectDevice(SProjectDevice());
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u) << "the user chose it";
    EXPECT_EQ(GetProjectData()->GetID(), GUID2QUuid(engine.sets[1]->id));
    EXPECT_TRUE(g_pSenderLogic->IsSenderOnline(0));
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), 8);
    EXPECT_EQ(GetProjectData()->GetProjectDevice().senderNames.size(), 1);

    // A project without senders loses nothing: it takes what answers.
    GetProjectData()->SetToDefault();
    engine.current = 0;
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    EXPECT_EQ(GetProjectData()->GetID(), own);
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 2);
    EXPECT_FALSE(g_pSenderLogic->IsDetecting());
    EXPECT_EQ(engine.depth, 0);
}

// A device answering at the address of the project's one, with its model
// and its sender's name, over another link is another device; over the same
// link it is the project's.
TEST_F(Detection, TheLinkIsPartOfTheProjectsDevice) {
    for (EnPrcSetCnntType link : {enCnntTCPCascade, enCnntUDPCascade}) {
        SCOPED_TRACE(int(link));
        engine.sets.clear();
        GetProjectData()->SetToDefault();
        for (EnPrcSetCnntType cnnt : {enCnntUDPCascade, link}) {
            CFakeDeviceSet& s = ZSet({0});
            s.cnnt = cnnt;
            s.ips = {0x0200007Fu};
            s.type = 40;
            std::strcpy(s.prc.z.records[0].senderName, "Hall");
        }
        engine.current = 0;
        ASSERT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
        ASSERT_TRUE(GetProjectData()->GetProjectDevice().known);
        engine.current = 1;
        EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false),
                  link == enCnntUDPCascade ? 0u : 0xE083010Au);
        EXPECT_EQ(g_pSenderLogic->IsSenderOnline(0), link == enCnntUDPCascade);
    }
}

TEST_F(Detection, FullDetectionFillsTheProject) {
    ZSet({0, 1, 2});
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 0);
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 3) << "one project sender per detected one";
    EXPECT_EQ(GetProjectData()->GetSender(2)->GetPortCount(), 8)
        << "the project update copies the device's count into the new sender";
    EXPECT_EQ(GetProjectData()->GetSender(1)->GetOffset(), QSize(100, 0));
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    EXPECT_EQ(GetProjectData()->GetSender(2)->GetPortCount(), 8) << "then the device's count";
    EXPECT_EQ(GetProjectData()->GetID(), GUID2QUuid(engine.sets[0]->id));

    engine.sets.clear();
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0x80000008u) << "no set";
    EXPECT_EQ(Store().GetNewSenderInfo(0), nullptr);
    Set(enSenderZ, 0);
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0xE0831222u) << "nothing found";
}

// Senders found beyond the project's are appended in rows of five, 100
// apart, by their index; the project's own keep their place.
TEST_F(Detection, NewSendersAreAppendedInRowsOfFive) {
    ZSet({0, 1, 2, 3, 4, 5});
    AddProjectSenders(3, 4);
    GetProjectData()->GetSender(1)->SetOffset(QSize(5, 7));
    ASSERT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 6);
    EXPECT_EQ(GetProjectData()->GetSender(1)->GetOffset(), QSize(5, 7));
    EXPECT_EQ(GetProjectData()->GetSender(3)->GetOffset(), QSize(300, 0));
    EXPECT_EQ(GetProjectData()->GetSender(4)->GetOffset(), QSize(400, 0));
    EXPECT_EQ(GetProjectData()->GetSender(5)->GetOffset(), QSize(0, 0));
}

// A new project in demo mode gets the demo sender from detection, as it
// gets a detected real one (the count and the online state used to come
// from the store, which holds nothing in demo mode).
TEST_F(Detection, DemoDetectionGivesAnEmptyProjectTheDemoSender) {
    const struct {
        int type;
        int ports;
        int deviceClass;
    } models[] = {{21, 6, 2}, {35, 20, 2}, {0x20002, 16, 4}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.type);
        GetProjectData()->SetToDefault();
        GetProjectData()->SetDemoModeEnable(true);
        GetProjectData()->SetDemoSenderType(m.type);
        g_pSenderLogic->InitDemoData();
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 0);
        EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
        CSender* s = GetProjectData()->GetSender(0);
        EXPECT_EQ(s->GetOffset(), QSize(0, 0));
        EXPECT_EQ(s->GetPortCount(), m.ports) << "the demo model's ports";
        EXPECT_EQ(s->GetProcessorType(), m.type);
        EXPECT_EQ(s->GetDeviceClass(), m.deviceClass);
        EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
        EXPECT_EQ(GetProjectData()->GetSenderCount(), 1) << "the one demo device, once";
        EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), m.ports);
    }
}

TEST_F(Detection, OneSenderAndTheTargetList) {
    CFakeDeviceSet& set = ZSet({0, 1});
    ASSERT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    set.prc.z.records[1].outputPortCount = 4;
    EXPECT_EQ(g_pSenderLogic->DetectOneSender(1), 0u);
    EXPECT_EQ(set.op.prc.oneCalls, (std::vector<unsigned>{1}));
    EXPECT_EQ(Store().GetNewSenderInfoById(1)->outputPortCount, 4);

    set.op.prc.oneResult = 0xE0830030u;
    const size_t before = set.op.prc.allCalls.size();
    EXPECT_EQ(g_pSenderLogic->DetectOneSender(0), 0xE0830030u);
    EXPECT_EQ(set.op.prc.allCalls.size(), before + 1) << "a failed single detection detects all";

    unsigned ids[255];
    int n = -1;
    g_pSenderLogic->GetOperatorTarget(nullptr, -1, ids, n);
    EXPECT_EQ(n, 2);
    const int some[] = {1, 5};
    g_pSenderLogic->GetOperatorTarget(some, 2, ids, n);
    ASSERT_EQ(n, 1) << "offline senders take no part";
    EXPECT_EQ(ids[0], 1u);
    g_pSenderLogic->GetOperatorTarget(nullptr, 3, ids, n);
    EXPECT_EQ(n, 0);
}

// Each detection waits on the network without the manager's lock: the
// window's queries answer meanwhile from the last records, a discovery's
// swap of the records waits for the use to end, and only the apply step
// changes the project.
TEST_F(Detection, TheNetworkStepRunsWithoutTheLockAndLeavesTheProject) {
    struct SCase {
        const char* name;
        std::function<SDetectRead()> read;
        std::function<uint32_t(const SDetectRead&)> apply;
        int sendersAfter;  // the project's count after the apply step
        int portsAfter;    // sender 1's port count after it
    };
    ISenderLogic* logic = g_pSenderLogic;
    const SCase cases[] = {
        {"one sender", [&] { return logic->DetectOneSenderRead(1); },
         [&](const SDetectRead& r) { return logic->DetectOneSenderApply(1, r); }, 2, 4},
        {"all senders", [&] { return logic->DetectAllSenderRead(false); },
         [&](const SDetectRead& r) { return logic->DetectAllSenderApply(r, false); }, 2, 4},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.sets.clear();
        GetProjectData()->SetToDefault();
        GetProjectData()->SetDemoModeEnable(false);
        CFakeDeviceSet& set = ZSet({0, 1});
        ASSERT_EQ(logic->DetectAllSender(nullptr, false), 0u);
        ASSERT_EQ(GetProjectData()->GetSender(1)->GetPortCount(), 8);
        // What the devices answer this time: another port count.
        set.prc.z.records[1].outputPortCount = 4;

        QSemaphore waiting, release, answered;
        int depthInside = -1;
        int usesInside = -1;
        set.op.prc.duringDetect = [&] {
            depthInside = engine.depth;
            usesInside = engine.setUses;
            waiting.release();
            release.acquire();
        };
        SDetectRead read;
        std::thread worker([&] { read = c.read(); });
        waiting.acquire();
        bool online = false;
        bool z = false;
        int sets = -1;
        std::thread window([&] {
            online = logic->IsSenderOnline(1);
            z = logic->IsSenderZ();
            sets = logic->GetDeviceSetInfos(nullptr);
            answered.release();
        });
        // The limit only ends a hang: the queries wait on nothing.
        const bool inTime = answered.tryAcquire(1, 20000);
        release.release();
        worker.join();
        window.join();
        set.op.prc.duringDetect = nullptr;
        EXPECT_TRUE(inTime) << "a query waited for the detection";
        EXPECT_TRUE(online);
        EXPECT_TRUE(z);
        EXPECT_EQ(sets, 1);
        EXPECT_EQ(depthInside, 0) << "no lock held across the wait";
        EXPECT_EQ(usesInside, 1) << "the records are in use across it";
        EXPECT_EQ(engine.setUses, 0);
        EXPECT_FALSE(logic->IsDetecting());

        EXPECT_EQ(GetProjectData()->GetSenderCount(), 2) << "the read leaves the project";
        EXPECT_EQ(GetProjectData()->GetSender(1)->GetPortCount(), 8);
        EXPECT_EQ(c.apply(read), 0u);
        EXPECT_EQ(GetProjectData()->GetSenderCount(), c.sendersAfter);
        EXPECT_EQ(GetProjectData()->GetSender(1)->GetPortCount(), c.portsAfter);
        EXPECT_EQ(engine.depth, 0);
    }
}

TEST_F(Detection, ZPresetItemsFollowTheModel) {
    CFakeDeviceSet& set = Set(enSenderZ, 4);
    CRecordingZOP zop;
    set.op.prc.zop = &zop;
    set.prc.z.records = {ZRecord(0, 73), ZRecord(1, 21), ZRecord(2, 35), ZRecord(3, 50)};
    set.type = 68;
    ASSERT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    // Model 50 asks item 41 in a full detection only.
    const std::vector<std::pair<unsigned, int>> full = {{0, 19}, {0, 20}, {0, 57}, {2, 19}, {2, 20},
                                                        {2, 37}, {2, 35}, {2, 39}, {2, 46}, {3, 19},
                                                        {3, 20}, {3, 39}, {3, 41}};
    EXPECT_EQ(zop.items, full) << "model 21 is left alone";

    // One sender: by the set's own model, 68 without item 41.
    zop.items.clear();
    ASSERT_EQ(g_pSenderLogic->DetectOneSender(2), 0u);
    const std::vector<std::pair<unsigned, int>> one = {{2, 19}, {2, 20}, {2, 37}, {2, 35}, {2, 39},
                                                       {2, 46}, {2, 47}, {2, 48}, {2, 57}};
    EXPECT_EQ(zop.items, one);

    // While monitoring runs a full detection asks no items.
    zop.items.clear();
    monitor->monitoring = true;
    g_pSenderLogic->DetectAllSender(nullptr, false);
    EXPECT_TRUE(zop.items.empty());
}

// The presets' query unanswered is asked up to twice more, in a full and in
// a single detection; the other items are asked once whatever they answer.
TEST_F(Detection, ZPresetsUnansweredAreAskedAgain) {
    struct CLossyZOP : CRecordingZOP {
        int presetsLost = 0;  // of the next presets' queries
        int othersLost = 0;
        uint32_t DetectOneProcessor(unsigned int id, SZDetectSpecialInfo& info) override {
            CRecordingZOP::DetectOneProcessor(id, info);
            int& lost = info.nSpecifyType == 19 ? presetsLost : othersLost;
            return lost > 0 && lost-- ? 0xE0830033u : 0u;
        }
    };
    struct SCase {
        const char* what;
        int presetsLost, othersLost;
        std::vector<int> asked;
    } const cases[] = {
        {"answered", 0, 0, {19, 20}},          {"one lost", 1, 0, {19, 19, 20}},
        {"two lost", 2, 0, {19, 19, 19, 20}},  {"every one lost", 5, 0, {19, 19, 19, 20}},
        {"another item lost", 0, 1, {19, 20}},
    };
    CFakeDeviceSet& set = Set(enSenderZ, 1);
    set.prc.z.records = {ZRecord(0, 73)};
    set.type = 73;
    for (const bool single : {false, true})
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (single ? ", single" : ", full"));
            CLossyZOP zop;
            zop.presetsLost = c.presetsLost;
            zop.othersLost = c.othersLost;
            set.op.prc.zop = &zop;
            if (single)
                g_pSenderLogic->DetectOneSender(0);
            else
                g_pSenderLogic->DetectAllSender(nullptr, false);
            std::vector<int> asked;
            for (const auto& item : zop.items)
                if (item.second != 57) asked.push_back(item.second);
            EXPECT_EQ(asked, c.asked);
            set.op.prc.zop = nullptr;
        }
}

TEST_F(Detection, TestPatternRateFollowsTheProjectFrameRate) {
    CFakeDeviceSet& set = Set(enSenderZ, 2);
    CRecordingZOP zop;
    set.op.prc.zop = &zop;
    set.prc.z.records = {ZRecord(0, 35), ZRecord(1, 35)};
    set.prc.z.records[1].selfFrameRate = 2;  // already at 50 Hz
    AddProjectSenders(2, 4);
    for (int i = 0; i < 2; ++i) {
        GetProjectData()->GetSender(i)->SetIndex(i);
        GetProjectData()->GetSender(i)->SetSignalFreq(50);
    }
    ASSERT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    EXPECT_EQ(Store().GetTestModeSignalRate(0), 50) << "set to the project's 50 Hz";
    EXPECT_EQ(Store().GetNewSenderInfoById(0)->selfFrameRate, 2);

    auto* logic = static_cast<CSenderLogic*>(g_pSenderLogic);
    EXPECT_EQ(logic->SetTestModeFrame(1, false, false), 0u);
    EXPECT_EQ(Store().GetTestModeSignalRate(1), 60);
    EXPECT_EQ(logic->SetTestModeFrame(7, true, false), 0xE0831222u) << "no such sender";
}

// The video-source pages read the layer limits of the project's current
// sender: bringing the project's senders up to date selects them from its
// model, 3D switch and colour depth (an imported sender is brought up to date
// without a project update); a model without test patterns leaves them as
// they were.
TEST_F(Detection, TheCurrentSendersModelSelectsTheLayerLimits) {
    CFakeDeviceSet& set = Set(enSenderZ, 3);
    CRecordingZOP zop;
    set.op.prc.zop = &zop;
    set.prc.z.records = {ZRecord(0, 35), ZRecord(1, 35), ZRecord(2, 16)};
    set.prc.z.records[0].supports3D = 1;
    set.prc.z.records[0].mode3D = 1;
    set.prc.z.records[0].outputColorDepth = 1;  // 10 bits
    AddProjectSenders(3, 4);
    for (int i = 0; i < 3; ++i) GetProjectData()->GetSender(i)->SetIndex(i);
    ASSERT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    struct {
        int current;
        int32_t hdmiArea;
        bool halfIn3D;
    } const cases[] = {
        {0, 8294400, true},   // 3D on, 10 bits
        {1, 8847360, false},  // 3D off, 8 bits
        {2, 2304000, false},  // the limits selected before stay
    };
    for (const auto& c : cases) {
        CVideoLayerLimit::SetToGestrin();
        CVideoLayerLimit::m_videoLayerSetup = CVideoLayerSetup{};
        ASSERT_TRUE(GetProjectData()->SetCurrentSender(c.current));
        g_pSenderLogic->UpdateSetSenderInfo(false);
        EXPECT_EQ(CVideoLayerLimit::m_hdmi.m_maxArea, c.hdmiArea) << "current " << c.current;
        EXPECT_EQ(CVideoLayerLimit::m_videoLayerSetup.m_b3DHalfArea, c.halfIn3D)
            << "current " << c.current;
    }
    // The selection is process-wide: leave the one the library starts with.
    CVideoLayerLimit::SetToVerrandel(false, false);
    CVideoLayerLimit::m_videoLayerSetup = CVideoLayerSetup{};
}

// Bringing the project's senders up to date corrects a few models: model 38
// runs at 60 Hz where the project asks 50, model 6 shows at most 1280 by 1024
// (wider than 1280 or 1025 high is cut), and models 21, 22 and 54 keep the
// project's canvas, as does any sender whose canvas was not read.
TEST_F(Detection, TheProjectsSendersFollowTheirModelsLimits) {
    struct {
        int type;
        QSize device;
        int freq;
        QSize canvas;
        int wantFreq;
    } const cases[] = {
        {38, {800, 600}, 50, {800, 600}, 60},
        {38, {800, 600}, 60, {800, 600}, 60},
        {16, {800, 600}, 50, {800, 600}, 50},
        {6, {1280, 1024}, 60, {1280, 1024}, 60},
        {6, {1281, 1024}, 60, {1280, 1024}, 60},
        {6, {1280, 1025}, 60, {1280, 1024}, 60},
        {6, {1000, 1000}, 60, {1000, 1000}, 60},
        {22, {640, 480}, 60, {100, 100}, 60},
        {16, {1281, 1025}, 60, {1281, 1025}, 60},
        // A canvas not read (a detection failed part way) keeps the project's.
        {16, {0, 0}, 60, {100, 100}, 60},
        {16, {1920, 0}, 60, {100, 100}, 60},
    };
    const int n = int(std::size(cases));
    CFakeDeviceSet& set = Set(enSenderZ, n);
    CRecordingZOP zop;
    set.op.prc.zop = &zop;
    for (int i = 0; i < n; ++i) {
        SNewSenderCardInfo r = ZRecord(unsigned(i), cases[i].type);
        r.canvasWidth = decltype(r.canvasWidth)(cases[i].device.width());
        r.canvasHeight = decltype(r.canvasHeight)(cases[i].device.height());
        set.prc.z.records.push_back(r);
    }
    ASSERT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    ASSERT_EQ(GetProjectData()->GetSenderCount(), n);
    for (int i = 0; i < n; ++i) {
        GetProjectData()->GetSender(i)->SetSignalFreq(cases[i].freq);
        GetProjectData()->GetSender(i)->SetCanvasSize(QSize(100, 100));
    }
    g_pSenderLogic->UpdateSetSenderInfo(false);
    for (int i = 0; i < n; ++i) {
        const CSender* s = GetProjectData()->GetSender(i);
        EXPECT_EQ(s->GetSignalFreq(), cases[i].wantFreq) << "row " << i;
        EXPECT_EQ(s->GetCanvasSize(), cases[i].canvas) << "row " << i;
    }
}

// The project holds at most 255 senders however many answer.
TEST_F(Detection, NoMoreThan255SendersJoinTheProject) {
    ZSet(std::vector<unsigned>(256));
    CFakeDeviceSet& set = *engine.sets[0];
    for (unsigned i = 0; i < 256; ++i) set.prc.z.records[i].senderID = i;
    ASSERT_EQ(g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 255);
}

// The sender control page shows a signal node for video processors, except
// for the models that have none.
TEST_F(Detection, TheSignalNodeFollowsTheFirstProcessorsModel) {
    struct {
        int prcClass;
        uint32_t type;
        int wantInput;
    } const cases[] = {
        {enProcessorV, 0x20003, 3},  {enProcessorV, 0x2000A, -1}, {enProcessorV, 0x20009, -1},
        {enProcessorV, 0x20013, -1}, {enProcessorV, 0x20005, -1}, {enProcessorV, 0x2001E, -1},
        {enProcessorV, 0x2001F, -1}, {enProcessorV, 0x2001D, -1}, {enProcessorV, 0x2001C, 3},
        {enSenderZ, 16, -1},
    };
    GetRuntimeData()->SetCurInterfaceDlg(enSenderControlDlg);
    GetRuntimeData()->SetSelInputIndex(3);
    for (const auto& c : cases) {
        // Each model another device: a project of its own.
        GetProjectData()->SetToDefault();
        engine.sets.clear();
        CFakeDeviceSet& set = Set(c.prcClass, 1);
        if (c.prcClass == enProcessorV)
            set.prc.v.records.push_back(VRecord(0, c.type));
        else
            set.prc.z.records.push_back(ZRecord(0, int(c.type)));
        g_pSenderLogic->DetectAllSender(nullptr, false);
        EXPECT_EQ(GetRuntimeData()->GetSelInputIndex(), c.wantInput) << std::hex << c.type;
    }
}

// Flag 13 of the option-support record is the signal low delay on the
// processors 0x20009, 0x20013, 0x2000A, 0x20017 and 0x2001C and the low
// latency on every other model.
TEST_F(Detection, TheLowDelayOptionFollowsTheModel) {
    AddProjectSenders(1, 4);
    GetProjectData()->GetSender(0)->SetIndex(0);
    for (uint32_t type : {0x20009u, 0x20013u, 0x2000Au, 0x20017u, 0x2001Cu, 0x20003u, 0x20005u}) {
        SCOPED_TRACE(type);
        engine.sets.clear();
        SProcessorVInfo r = VRecord(0, type);
        r.support.signalLowDelay = 1;
        Set(enProcessorV, 1).prc.v.records.push_back(r);
        g_pSenderLogic->DetectAllSender(nullptr, false);
        ASSERT_TRUE(g_pSenderLogic->IsSupportSignalLowDelay(0));
        const bool listed = type != 0x20003u && type != 0x20005u;
        SSupportOptionsInfo info;
        ASSERT_TRUE(GetProjectData()->GetSender(0)->GetProcessorSupportInfo(info));
        EXPECT_EQ(info.flags[13], listed ? true : g_pSenderLogic->IsSupportLowLatency(0));
        EXPECT_FALSE(info.flags[27]);
    }
}

// With the specified-address strategy on a star network the first sender is
// the one at the position of the first record's address in the set's list;
// an address the list lacks, or another strategy, gives position 0.
TEST_F(Detection, TheFirstSenderIsFoundInTheSetsAddressList) {
    CFakeDeviceSet& set = Set(enSenderZ, 2);
    set.cnnt = enCnntUDPStarNet;
    set.prc.z.records = {ZRecord(0x0C00000A, 16), ZRecord(0x0B00000A, 16)};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    const QUuid id = GUID2QUuid(set.id);
    GetRuntimeData()->UpdateSetIPArray(id, {0x0A00000A, 0x0B00000A, 0x0C00000A});
    EXPECT_EQ(g_pSenderLogic->GetFirstONScIndex(), 0) << "not the specified-address strategy";
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    EXPECT_EQ(g_pSenderLogic->GetFirstONScIndex(), 2);
    GetRuntimeData()->UpdateSetIPArray(id, {0x0A00000A, 0x0B00000A});
    EXPECT_EQ(g_pSenderLogic->GetFirstONScIndex(), 0) << "not in the list";
    GetRuntimeData()->UpdateSetIPArray(id, {0x0B00000A, 0x0C00000A});
    EXPECT_EQ(g_pSenderLogic->GetFirstONScIndex(), 1);
    set.cnnt = enCnntTCPCascade;
    EXPECT_EQ(g_pSenderLogic->GetFirstONScIndex(), 0) << "no star network";
}
