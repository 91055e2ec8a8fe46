// The sender data store: refreshes from the engine, lookups, address lists,
// the monitoring record and the helpers the store owns.
#include <QTextCodec>
#include <cstring>
#include <iterator>
#include <set>

#include "ConfigData.h"
#include "DevlogicFixture.h"
#include "Monitor/MonitorDetectData.h"
#include "RuntimeData.h"
#include "SenderLogic.h"

using namespace devlogictest;

namespace {

// The two failure codes the refresh tests expect. kNoSet comes back when the engine has no current
// set, or a current set that cannot give its information. kNoSender comes back when there is a set
// but not one record could be taken from it.
constexpr uint32_t kNoSender = 0xE0831222u;
constexpr uint32_t kNoSet = 0x80000008u;

// Dotted address as the engine keeps it: first number in the lowest byte.
unsigned Ip(int a, int b, int c, int d) {
    return unsigned(a) | unsigned(b) << 8 | unsigned(c) << 16 | unsigned(d) << 24;
}

using SenderStore = CDevlogicFixture;

}  // namespace

// Three ways to end up with no record, which differ in their side effect. Without a set or without
// a detected sender the project keeps its port counts. When senders are counted but none can be
// read, the call still fails with kNoSender, yet the project senders are set to 4 ports.
TEST_F(SenderStore, FullRefreshWithoutRecordsLeavesTheStoreEmpty) {
    struct SCase {
        const char* what;
        bool hasSet;
        int count;
        bool views;
        uint32_t result;
        int portCountAfter;  // of the project's senders
    } cases[] = {
        {"no current set", false, 0, true, kNoSet, 8},
        {"nothing detected", true, 0, true, kNoSender, 8},
        {"every position skipped", true, 2, false, kNoSender, 4},
    };
    AddProjectSenders(2, 8);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine.sets.clear();
        // The counts go back to 8 before each row, so a 4 seen afterwards must have been written
        // by that row's own refresh.
        for (int i = 0; i < 2; ++i) GetProjectData()->GetSender(i)->SetPortCount(8);
        if (c.hasSet) Set(enSenderZ, c.count).prc.views = c.views;
        EXPECT_EQ(Store().CopySenderDataFromHw(), c.result);
        EXPECT_EQ(Store().GetNewSenderInfo(0), nullptr);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(GetProjectData()->GetSender(i)->GetPortCount(), c.portCountAfter);
        // The lock depth must be back at zero on the failing paths too. An early return that kept
        // the engine locked would show up here.
        EXPECT_EQ(engine.depth, 0);
    }
}

// Demo mode counts as success: the call returns 0 although a readable record is waiting in the
// engine. The zero lock count shows that the engine was not locked at all, so the refresh has to
// test for demo mode before it takes the lock.
TEST_F(SenderStore, FullRefreshInDemoModeTouchesNothing) {
    CFakeDeviceSet& set = Set(enSenderZ, 1);
    set.prc.z.records.push_back(ZRecord(7, 16));
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(Store().CopySenderDataFromHw(), 0u);
    EXPECT_EQ(Store().GetNewSenderInfo(0), nullptr);
    EXPECT_EQ(engine.locks, 0);
}

// The same rules for every model code: the four fixed-backup models get
// two fibres of ten ports, the four without fibre outputs lose their fibres.
TEST_F(SenderStore, ZCountRulesForEveryModelCode) {
    const std::set<int> fixedBackup = {35, 44, 59, 68};
    const std::set<int> noFibre = {8, 21, 31, 51};
    // The reported 6, 3 and 12 differ from the fixed 20, 2 and 20 and from the cleared 0, so each
    // of the three outcomes can be told apart. Walking through the codes one by one also catches a
    // model that slips into the wrong group, which a few sample models would miss.
    for (int type = 1; type <= 110; ++type) {
        SCOPED_TRACE(type);
        engine.sets.clear();
        CFakeDeviceSet& set = Set(enSenderZ, 1);
        SNewSenderCardInfo r = ZRecord(7, type);
        r.outputPortCount = 6;
        r.fibrePortCount = 3;
        r.fibreSlotCount = 12;
        set.prc.z.records = {r};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        const SNewSenderCardInfo* got = Store().GetNewSenderInfo(0);
        ASSERT_NE(got, nullptr);
        if (fixedBackup.count(type)) {
            EXPECT_EQ(got->outputPortCount, 20);
            EXPECT_EQ(got->fibrePortCount, 2);
            EXPECT_EQ(got->fibreSlotCount, 20);
        } else {
            EXPECT_EQ(got->outputPortCount, 6);
            EXPECT_EQ(got->fibrePortCount, noFibre.count(type) ? 0 : 3);
            EXPECT_EQ(got->fibreSlotCount, noFibre.count(type) ? 0 : 12);
        }
    }
}

// The count rules are applied to the store's copy of each record, and only then is the project
// updated. The rows mix the rules so that a correction made for one record cannot carry over to
// the next one unnoticed.
TEST_F(SenderStore, FullRefreshOfZSendersFixesTheirPortAndFibreCounts) {
    struct SRow {
        int type;
        uint8_t counts[3];  // ports, fibres, fibre slots as the engine reports them
        uint8_t want[3];
    } rows[] = {
        {35, {4, 8, 16}, {20, 2, 20}},  // on-card backup: fixed counts
        {59, {4, 8, 16}, {20, 2, 20}}, {68, {4, 8, 16}, {20, 2, 20}},
        {31, {16, 2, 16}, {16, 0, 0}},  // no fibre outputs
        {21, {16, 2, 16}, {16, 0, 0}}, {16, {16, 1, 16}, {16, 1, 16}},
    };
    const int n = int(std::size(rows));
    CFakeDeviceSet& set = Set(enSenderZ, n);
    for (int i = 0; i < n; ++i) {
        // The IDs run from 100 in engine order, so the check of senderID by position below proves
        // that the store keeps that order.
        SNewSenderCardInfo r = ZRecord(100 + unsigned(i), rows[i].type);
        r.outputPortCount = rows[i].counts[0];
        r.fibrePortCount = rows[i].counts[1];
        r.fibreSlotCount = rows[i].counts[2];
        set.prc.z.records.push_back(r);
    }
    // The project starts at 4 ports, which is neither the 16 of the last row nor the 20 of the
    // fixed models. The final check can therefore tell which record the count was taken from.
    AddProjectSenders(2, 4);
    EXPECT_EQ(Store().CopySenderDataFromHw(), 0u);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(rows[i].type);
        const SNewSenderCardInfo* r = Store().GetNewSenderInfo(i);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->senderID, 100u + unsigned(i));
        EXPECT_EQ(r->outputPortCount, rows[i].want[0]);
        EXPECT_EQ(r->fibrePortCount, rows[i].want[1]);
        EXPECT_EQ(r->fibreSlotCount, rows[i].want[2]);
    }
    // The first row reported 4 ports and the store now holds 20 for it. If the rule wrote into the
    // engine's record, a later read would start from numbers that had already been corrected.
    EXPECT_EQ(set.prc.z.records[0].outputPortCount, 4) << "the engine's record is not changed";
    // The last record decides the port count of every project sender.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(GetProjectData()->GetSender(i)->GetPortCount(), 16);
    // At least one lock was taken and each one was given back, in contrast to the demo mode test,
    // where the count stays at 0.
    EXPECT_GT(engine.locks, 0);
    EXPECT_EQ(engine.depth, 0);
}

// A model with fixed backup reports main and backup ports together, so the store keeps half: 40
// ports become 20, and 5 fibres become 2 by integer division. The plain model keeps its 12 ports.
TEST_F(SenderStore, FullRefreshOfVideoProcessorsHalvesFixedBackupCounts) {
    CFakeDeviceSet& set = Set(enProcessorV, 2);
    SProcessorVInfo fixed = VRecord(1, 0x20017);  // always carries its ports twice
    fixed.portCount = 40;
    fixed.fiberCount = 5;
    SProcessorVInfo plain = VRecord(2, 0x20005);
    plain.portCount = 12;
    plain.fiberCount = 2;
    // The fixed model stands last on purpose. The last record sets the project's port count, so
    // the 20 expected at the end shows that the halving is done before the count is handed on;
    // otherwise the project would get 40.
    set.prc.v.records = {plain, fixed};
    AddProjectSenders(1, 4);
    EXPECT_EQ(Store().CopySenderDataFromHw(), 0u);
    ASSERT_NE(Store().GetProcessorVinfoById(1), nullptr);
    EXPECT_EQ(Store().GetProcessorVinfoById(1)->portCount, 20);
    EXPECT_EQ(Store().GetProcessorVinfoById(1)->fiberCount, 2);
    EXPECT_EQ(Store().GetProcessorVinfoById(2)->portCount, 12);
    // A part of -1 asks for the whole record, and the fake engine notes the part of each request.
    // Two records give two entries.
    EXPECT_EQ(set.prc.v.parts, (std::vector<int>{-1, -1})) << "whole records are copied";
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), 20);
}

TEST_F(SenderStore, FullRefreshOfSSendersCopiesRecordsAndCountsWhileMonitoring) {
    CFakeDeviceSet& set = Set(enSenderS, 2);
    SSenderCardInfo a = SRecord(Ip(10, 0, 0, 2), 7);
    a.portCount = 4;
    SSenderCardInfo b = SRecord(Ip(10, 0, 0, 1), 18);
    b.portCount = 6;
    set.prc.s.records = {a, b};
    // With a star-network set the address list would normally be stored, so the empty list at the
    // end is due to monitoring and not to the kind of connection.
    set.cnnt = enCnntUDPStarNet;
    monitor->monitoring = true;
    monitor->updating = true;  // the class comes from the set while monitoring refreshes
    EXPECT_EQ(Store().CopySenderDataFromHw(), 0u);
    ASSERT_NE(Store().GetSenderInfoById(Ip(10, 0, 0, 1)), nullptr);
    EXPECT_EQ(Store().GetSenderInfoById(Ip(10, 0, 0, 1))->portCount, 6);
    QList<unsigned> list;
    GetRuntimeData()->GetSetIPArray(GUID2QUuid(set.id), list);
    EXPECT_TRUE(list.isEmpty()) << "address lists are left alone while monitoring";
}

TEST_F(SenderStore, StarNetworkRefreshStoresTheSortedDeviceIDs) {
    CFakeDeviceSet& set = Set(enSenderZ, 3);
    set.cnnt = enCnntUDPStarNet;
    for (unsigned ip : {Ip(10, 0, 0, 2), Ip(9, 255, 0, 1), Ip(10, 0, 0, 1)})
        set.prc.z.records.push_back(ZRecord(ip, 16));
    EXPECT_EQ(Store().CopySenderDataFromHw(), 0u);
    QList<unsigned> list;
    GetRuntimeData()->GetSetIPArray(GUID2QUuid(set.id), list);
    EXPECT_EQ(list, (QList<unsigned>{Ip(9, 255, 0, 1), Ip(10, 0, 0, 1), Ip(10, 0, 0, 2)}));
    QList<unsigned> current;
    GetRuntimeData()->GetCurSetSenderIPArray(current);
    EXPECT_EQ(current, list) << "the refreshed set is the current one";
}

TEST_F(SenderStore, SpecifiedAddressRefreshKeepsAnsweringAndAddsSilentAddresses) {
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    ASSERT_TRUE(GetConfigData()->AddSpecifiedIP(QStringLiteral("192.168.1.9"), QString()));
    ASSERT_TRUE(GetConfigData()->AddSpecifiedIP(QStringLiteral("192.168.1.3"), QString()));
    CFakeDeviceSet& star = Set(enSenderZ, 1);
    star.cnnt = enCnntUDPStarNet;
    star.prc.z.records.push_back(ZRecord(Ip(192, 168, 1, 3), 16));
    // The set lists one address the network search did not confirm.
    star.ips = {Ip(192, 168, 1, 7), Ip(192, 168, 1, 3)};
    // The second set lists an address that does answer the search, so the lack of a list for it
    // comes from its kind of connection and not from an unreachable address.
    CFakeDeviceSet& usb = engine.AddSet();
    usb.ips = {Ip(192, 168, 1, 3)};
    engine.netIPs = {Ip(192, 168, 1, 3)};
    EXPECT_EQ(Store().CopySenderDataFromHw(), 0u);
    QList<unsigned> list;
    GetRuntimeData()->GetSetIPArray(GUID2QUuid(star.id), list);
    EXPECT_EQ(list, (QList<unsigned>{Ip(192, 168, 1, 3), Ip(192, 168, 1, 9)}));
    QList<unsigned> current;
    GetRuntimeData()->GetCurSetSenderIPArray(current);
    EXPECT_EQ(current, list) << "the refreshed set is the current one";
    GetRuntimeData()->GetSetIPArray(GUID2QUuid(usb.id), list);
    EXPECT_TRUE(list.isEmpty()) << "only star-network sets get a list";
}

// One sender is followed through its whole life in the store. The engine decides: what it reports
// under the ID is taken over, and what it no longer reports is removed, with 0 as the result each
// time.
TEST_F(SenderStore, SingleRefreshFollowsTheEngine) {
    CFakeDeviceSet& set = Set(enSenderS, 1);
    SSenderCardInfo r = SRecord(5, 7);
    r.brightness = 10;
    set.prc.s.records = {r};
    // A new sender is appended, a known one replaced, a vanished one removed.
    EXPECT_EQ(Store().CopySenderDataFromHw(5, -1), 0u);
    ASSERT_NE(Store().GetSenderInfoById(5), nullptr);
    set.prc.s.records[0].brightness = 200;
    EXPECT_EQ(Store().CopySenderDataFromHw(5, -1), 0u);
    EXPECT_EQ(Store().GetSenderInfoById(5)->brightness, 200u);
    // Position 1 being empty shows that the second refresh replaced the record in place. Appending
    // would leave two records with ID 5, and the lookup by ID would still find the older one.
    EXPECT_EQ(Store().GetSenderInfo(1), nullptr);
    set.prc.s.records.clear();
    // A sender that has vanished is not an error. Callers cannot tell from the result 0 that the
    // record is there, so they have to check the lookup for null.
    EXPECT_EQ(Store().CopySenderDataFromHw(5, -1), 0u);
    EXPECT_EQ(Store().GetSenderInfoById(5), nullptr);

    engine.sets.clear();
    EXPECT_EQ(Store().CopySenderDataFromHw(5, -1), kNoSet);
    // A set that exists but has no information to give counts as no set at all, so the result is
    // the same code as with an empty engine.
    Set(enSenderS, 1).hasInfo = false;
    EXPECT_EQ(Store().CopySenderDataFromHw(5, -1), kNoSet);
}

// The refresh of one sender has to apply the model rules as well. For model 44 the reported 16
// ports become the fixed 20, so the count is replaced and not scaled. For model 8 the fibre count
// depends on fibreOutput: 2 reported fibres become 0 with it on and stay 2 with it off.
TEST_F(SenderStore, SingleRefreshOfZSendersFixesCountsByModel) {
    CFakeDeviceSet& set = Set(enSenderZ, 3);
    struct SRow {
        int type;
        bool fiberOut;
        uint8_t wantOutPorts, wantOutFibres;
    } rows[] = {
        {44, false, 20, 2},  // on-card backup
        {8, true, 16, 0},    // fibre output on: no fibres
        {8, false, 16, 2},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.type);
        SNewSenderCardInfo r = ZRecord(9, row.type);
        r.outputPortCount = 16;
        r.fibrePortCount = 2;
        r.fibreOutput = row.fiberOut;
        // The ID stays 9 in each row, so a row replaces the record of the row before it.
        set.prc.z.records = {r};
        EXPECT_EQ(Store().CopySenderDataFromHw(9, -1), 0u);
        const SNewSenderCardInfo* got = Store().GetNewSenderInfoById(9);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->outputPortCount, row.wantOutPorts);
        EXPECT_EQ(got->fibrePortCount, row.wantOutFibres);
    }
}

// Halving must happen once for each whole read. The partial read leaves the 8 ports as they are,
// and the whole read that follows starts again from the engine's 8 and stores 4. Halving the
// stored value on every copy would shrink it further each time.
TEST_F(SenderStore, SingleRefreshOfVideoProcessors) {
    CFakeDeviceSet& set = Set(enProcessorV, 1);
    SProcessorVInfo r = VRecord(3, 0x2001C);
    r.portCount = 8;
    set.prc.v.records = {r};
    EXPECT_EQ(Store().CopySenderDataFromHw(3, 4), 0u);
    EXPECT_EQ(set.prc.v.parts.back(), 4) << "the part flag reaches the engine";
    EXPECT_EQ(Store().GetProcessorVinfoById(3)->portCount, 8) << "halved only on a whole copy";
    EXPECT_EQ(Store().CopySenderDataFromHw(3, -1), 0u);
    EXPECT_EQ(Store().GetProcessorVinfoById(3)->portCount, 4);
    EXPECT_EQ(Store().GetProcessorVInfo(1), nullptr) << "the stored record was reused";

    EXPECT_EQ(Store().CopySenderDataFromHw(77, -1), 0u);
    EXPECT_EQ(Store().GetProcessorVinfoById(77), nullptr)
        << "no empty record for a processor the engine does not know";
    // ID 0 is looked up as well, because a blank record left behind by the failed read need not
    // carry the 77 that was asked for.
    EXPECT_EQ(Store().GetProcessorVinfoById(0), nullptr);

    // Here the set exists but cannot hand out its records. The single refresh reports this with 1,
    // a different result from both kNoSet and the 0 given for an unknown processor.
    set.prc.views = false;
    EXPECT_EQ(Store().CopySenderDataFromHw(3, -1), 1u);
}

// ID 1 occurs twice, with types 16 and 17, to fix the rule for duplicates: a lookup returns the
// record that comes first, while a delete removes both. Position 3 is one past the end and must
// give null just as -1 does.
TEST_F(SenderStore, LookupsByPositionAndID) {
    CFakeDeviceSet& set = Set(enSenderZ, 3);
    set.prc.z.records = {ZRecord(1, 16), ZRecord(2, 16), ZRecord(1, 17)};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    EXPECT_EQ(Store().GetNewSenderInfo(-1), nullptr);
    EXPECT_EQ(Store().GetNewSenderInfo(3), nullptr);
    ASSERT_NE(Store().GetNewSenderInfo(2), nullptr);
    EXPECT_EQ(Store().GetNewSenderInfoById(1)->senderType, 16) << "the first match";
    EXPECT_EQ(Store().GetSenderInfoById(1), nullptr) << "other families are other lists";
    Store().DeleteSenderInfo(1);
    EXPECT_EQ(Store().GetNewSenderInfoById(1), nullptr) << "every record with the ID goes";
    // The list closes up after a delete, so the record with ID 2 moves from position 1 to position
    // 0. Positions remembered from before a delete are no longer valid.
    EXPECT_EQ(Store().GetNewSenderInfo(0)->senderID, 2u);
    EXPECT_EQ(Store().GetNewSenderInfo(1), nullptr);
}

TEST(SenderStoreHelpers, SortByAddressComparesDottedQuads) {
    QList<unsigned> ips{Ip(10, 0, 0, 2), Ip(255, 255, 255, 255), Ip(9, 255, 0, 1), Ip(10, 0, 0, 1),
                        Ip(10, 0, 0, 2)};
    CSenderData::SortDWORDByIP(ips);
    EXPECT_EQ(ips, (QList<unsigned>{Ip(9, 255, 0, 1), Ip(10, 0, 0, 1), Ip(10, 0, 0, 2),
                                    Ip(10, 0, 0, 2), Ip(255, 255, 255, 255)}));
}

TEST(SenderStoreHelpers, NamesDecodeAsUtf8ElseGbk) {
    // The fallback needs this codec from the Qt installation. Checking it first separates a
    // missing codec from a wrong decoding.
    ASSERT_NE(QTextCodec::codecForName("GBK"), nullptr) << "GBK codec missing";
    // In the first row 0xD6 opens a two-byte UTF-8 sequence but 0xD0 cannot continue one, so
    // decoding has to fall back to GBK. In the second row the text ends at the zero byte, although
    // the array is 7 bytes long; names come from fixed buffers with leftovers behind the
    // terminator.
    struct SCase {
        QByteArray bytes;
        QString text;
    } cases[] = {
        // "中文" in GBK (python3: '中文'.encode('gbk')); not valid UTF-8.
        {QByteArray("\xD6\xD0\xCE\xC4", 4), QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87")},
        {QByteArray("abc\0xyz", 7), QStringLiteral("abc")},
        {QByteArray("caf\xC3\xA9", 5), QString::fromUtf8("caf\xC3\xA9")},
        {QByteArray("", 0), QString("")},
    };
    for (const SCase& c : cases) EXPECT_EQ(CSenderData::GetCorrectUnicode(c.bytes), c.text);
    // Null in gives null out. This needs isNull, because QString treats a null and an empty string
    // as equal and a row in the table above could not tell them apart.
    EXPECT_TRUE(CSenderData::GetCorrectUnicode(QByteArray()).isNull());
}

// The answer depends on the model first. 0x20017 and 0x2001C say yes on their own. 0x20002 needs
// fibres and an output board of type 135. 0x20004 needs fibres and is ruled out by an output board
// of type 129. Other models say no, whatever their boards or their flag report.
TEST(SenderStoreHelpers, FixedBackupOfVideoProcessorsByModelAndBoards) {
    auto rec = [](uint32_t type, int fibres, std::vector<std::pair<int, int>> boards) {
        SProcessorVInfo r;
        r.processorType = int32_t(type);
        r.fiberCount = fibres;
        // Only the boards passed in are counted, while the record has entries beyond that count.
        // The record named unlisted below uses this to place a matching board where the check must
        // not look.
        r.boardCount = int(boards.size());
        for (size_t i = 0; i < boards.size(); ++i) {
            r.boards[i].present = 1;
            r.boards[i].boardClass = uint8_t(boards[i].first);
            r.boards[i].boardType = boards[i].second;
        }
        return r;
    };
    // The record's own flag is set for a model that is not on the list. The expected answer is no,
    // so the flag alone must not turn on the halving of the counts.
    SProcessorVInfo flagged = rec(0x2000B, 0, {});
    flagged.fixedBackup = 1;
    SProcessorVInfo unlisted = rec(0x20002, 1, {});
    unlisted.boards[0].present = 1;  // beyond the board count: not looked at
    unlisted.boards[0].boardClass = 5;
    unlisted.boards[0].boardType = 135;
    struct SCase {
        const char* what;
        SProcessorVInfo r;
        bool fixed;
    } cases[] = {
        {"0x20002 with a 135 output board", rec(0x20002, 1, {{4, 135}, {5, 135}}), true},
        {"0x20002 without fibres", rec(0x20002, 0, {{5, 135}}), false},
        {"0x20002 with a 135 input board only", rec(0x20002, 1, {{4, 135}}), false},
        {"0x20002 board beyond the count", unlisted, false},
        {"0x20004 without boards", rec(0x20004, 1, {}), true},
        {"0x20004 with a 129 output board", rec(0x20004, 1, {{5, 129}}), false},
        {"0x20004 without fibres", rec(0x20004, 0, {}), false},
        {"0x20017", rec(0x20017, 0, {}), true},
        {"0x2001C", rec(0x2001C, 0, {}), true},
        {"0x2000B flagged", flagged, false},  // not reported: none assumed
        {"0x2000B", rec(0x2000B, 1, {}), false},
        {"0x20005", rec(0x20005, 1, {{5, 135}}), false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CSenderData::IsSupportBackUpFixed(&c.r), c.fixed) << c.what;
    EXPECT_FALSE(CSenderData::IsSupportBackUpFixed(nullptr));
}

TEST_F(SenderStore, LowLatencyReasonAndBoardNetworkState) {
    CFakeDeviceSet& set = Set(enSenderZ, 3);
    // A reason counts only while low latency is on and not in effect.
    auto rec = [](unsigned id, bool on, bool effective, uint8_t reason) {
        // The three values are set independently, so a reason can be present while it should be
        // ignored. Sender 2 has a reason with low latency off, and sender 3 has one while low
        // latency is in effect; both must give NoReason.
        SNewSenderCardInfo r = ZRecord(id, 16);
        r.zeroDelay = on;
        r.bLowLatencyEffective = effective;
        r.lowLatencyReason = reason;
        return r;
    };
    set.prc.z.records = {rec(1, true, false, Scaled), rec(2, false, false, Moved),
                         rec(3, true, true, Moved), rec(5, true, false, 7)};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    EXPECT_EQ(Store().GetLowLatencyReason(1), Scaled);
    EXPECT_EQ(Store().GetLowLatencyReason(2), NoReason);
    EXPECT_EQ(Store().GetLowLatencyReason(3), NoReason);
    EXPECT_EQ(Store().GetLowLatencyReason(5), NoReason);  // no such reason
    EXPECT_EQ(Store().GetLowLatencyReason(4), NoReason);

    CFakeDeviceSet& v = Set(enProcessorV, 1);
    // The fake engine still has the Z set at index 0, so the processor set just added must be made
    // the current one. Without this the next refresh would read the Z senders again.
    engine.current = 1;
    SProcessorVInfo r = VRecord(8, 0x2001D);
    // Entries 3 and 9 both claim to be input board 2, with ptpTime 0x11 and 0x22, so the search
    // must run on past its first match. Entry 10 has class 5 and is the only one set up with index
    // 1, so a search that ignored the class would wrongly find it.
    r.boards[3].boardClass = 4;
    r.boards[3].boardIndex = 2;
    r.boards[3].netInfo.ptpTime = 0x11;
    r.boards[9].boardClass = 4;
    r.boards[9].boardIndex = 2;
    r.boards[9].netInfo.ptpTime = 0x22;  // the last match wins
    r.boards[10].boardClass = 5;
    r.boards[10].boardIndex = 1;
    v.prc.v.records = {r};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    SBoardNetworkCommunicationInfo info;
    EXPECT_TRUE(Store().GetBoardNetworkCommunicationInfo(8, 2, info));
    EXPECT_EQ(info.ptpTime, 0x22u);
    EXPECT_FALSE(Store().GetBoardNetworkCommunicationInfo(8, 1, info)) << "an output board";
    EXPECT_FALSE(Store().GetBoardNetworkCommunicationInfo(9, 2, info));
}

// Most fields are converted on the way into the monitoring record, and the values are chosen so
// that a missing conversion shows. The version 0x0205 is read as high byte 2 and low byte 5,
// giving 2.5.0; brightness 0.75 becomes 75 percent; blackScreen is inverted.
TEST_F(SenderStore, MonitoringRecordOfAZSender) {
    CFakeDeviceSet& set = Set(enSenderZ, 1);
    SNewSenderCardInfo r = ZRecord(6, 44);
    r.outputPortCount = 20;
    r.testMode = 3;
    std::memcpy(r.senderName, "\xD6\xD0", 2);  // GBK
    r.version = 0x0205;
    r.brightness = 0.75f;
    r.blackScreen = false;  // black shown
    r.projectAreaStart = 4;
    r.projectAreaSize = 1;
    // Each byte covers eight ports, lowest bit first: 0x02 marks port 1 and 0x01 in the second
    // byte marks port 8. These reported signs must stay beside the ones the monitoring record adds
    // for the upper half of the ports.
    r.portBackupSigns[0] = 0x02;
    r.portBackupSigns[1] = 0x01;
    // The link flags of the fibres follow those of the output ports in the same array. The offset
    // is the full 20 ports of the record, not the 10 shown to monitoring, so index 21 is the
    // second fibre and becomes bit 1, or 0x2.
    r.portFlags[20 + 1] = 1;  // second fibre linked
    auto input = [](uint8_t number, uint8_t valid) {
        SSenderVideoInfo in{};
        in.inputBoard = number;
        in.inputValid = valid;
        in.inputWidth = 1920;
        in.inputHeight = 1080;
        in.frameRate = 60.0f;
        return in;
    };
    // Of the three inputs only the first may reach the signal list. The second is marked as not
    // valid, and the third is valid but has a height of 0.
    r.inputs[0] = input(16, 1);
    r.inputs[1] = input(1, 0);  // not present
    r.inputs[2] = input(2, 1);
    r.inputs[2].inputHeight = 0;  // present without a picture
    set.prc.z.records = {r};
    // The second number of each pair is the port. Ports 0 and 5 give 0x01 | 0x20 = 0x21 in the
    // first byte of the connection bits.
    set.prc.z.connected = {{0, 0}, {0, 5}};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    SDetectSenderData d;
    Store().CopyDataToMonitor(6, d);
    EXPECT_EQ(d.prcClass, 2);
    EXPECT_EQ(d.portCount, 10) << "halved for the four-fibre models";
    // The store fixed the board block at two fibres of ten ports each.
    EXPECT_EQ(d.fiberCount, 2);
    EXPECT_EQ(d.fiberPortCount, 10);
    EXPECT_EQ(d.testMode, 3);
    EXPECT_EQ(d.portCnntRcvInfo[0], 0x21);
    EXPECT_EQ(d.name, QString::fromUtf8("\xE4\xB8\xAD"));
    EXPECT_EQ(d.typeName, QStringLiteral("Corvellin"));
    EXPECT_EQ(d.showTypeName, QStringLiteral("Corvellin 2.5.0"));
    EXPECT_EQ(d.bBrightnessValue, 75);
    EXPECT_TRUE(d.bBlack);
    EXPECT_TRUE(d.bSupportSaveProject);
    EXPECT_EQ(d.portBackupInfo[0], 0x02);
    EXPECT_EQ(d.portBackupInfo[1], 0x01);
    // Ports 20 to 39 carry backups.
    EXPECT_EQ(d.portBackupInfo[2], 0xF0);
    // Ports 20 to 23 are the upper four bits of byte 2, hence 0xF0 above. Ports 24 to 39 fill
    // bytes 3 and 4, and byte 5 starts at port 40, which carries no backup and stays 0.
    EXPECT_EQ(d.portBackupInfo[3], 0xFF);
    EXPECT_EQ(d.portBackupInfo[4], 0xFF);
    EXPECT_EQ(d.portBackupInfo[5], 0x00);
    EXPECT_EQ(d.fiberCnntPortInfo, 0x2u);
    ASSERT_EQ(d.allInputSignal.size(), 1);
    EXPECT_EQ(d.allInputSignal[0].signalType, 16);
    EXPECT_EQ(d.allInputSignal[0].width, 1920);

    SDetectSenderData untouched;
    // The old value 9 makes the reset visible. For an unknown ID the record must not keep the data
    // of the device it was filled from before.
    untouched.prcClass = 9;
    Store().CopyDataToMonitor(99, untouched);
    EXPECT_EQ(untouched.prcClass, 0) << "cleared, nothing else written";
}

// A Z sender's own model name, its lock, better-grey and layout flags, and
// the two fibre links of model 51, whose fibre counts the store cleared.
TEST_F(SenderStore, MonitoringRecordOfAZSenderWithItsOwnModelName) {
    CFakeDeviceSet& set = Set(enSenderZ, 1);
    SNewSenderCardInfo r = ZRecord(6, 51);
    r.outputPortCount = 8;
    r.fibrePortCount = 2;
    r.fibreSlotCount = 16;
    r.version = 0x0301;
    r.showCustomType = true;
    r.customTypeSet = true;
    std::memcpy(r.customTypeName, "Wall A", 6);
    r.screenFrozen = true;
    r.betterGray = true;
    r.layoutFromProcessor = true;
    r.projectAreaStart = 4;  // no blocks: no stored project
    r.portFlags[8] = 1;      // first fibre linked, second not
    set.prc.z.records = {r};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    SDetectSenderData d;
    Store().CopyDataToMonitor(6, d);
    EXPECT_EQ(d.typeName, QStringLiteral("Wall A"));
    EXPECT_EQ(d.showTypeName, QStringLiteral("Wall A 3.1.0"));
    EXPECT_TRUE(d.bLocked);
    EXPECT_TRUE(d.bBetterGray);
    EXPECT_TRUE(d.bCnntFromSender);
    EXPECT_EQ(d.portCount, 8);
    EXPECT_EQ(d.fiberCount, 0);
    EXPECT_EQ(d.fiberPortCount, 0);
    EXPECT_EQ(d.fiberCnntPortInfo, 0x1u);
    EXPECT_FALSE(d.bSupportSaveProject);

    // Without both flags the model's own name stands.
    set.prc.z.records[0].customTypeSet = false;
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    Store().CopyDataToMonitor(6, d);
    // showCustomType is still on here and customTypeSet is off, so one flag alone is not enough.
    // The same monitoring record is used again, which also shows that the earlier name does not
    // linger in it.
    EXPECT_EQ(d.typeName, QStringLiteral("Selvadon"));
}

TEST_F(SenderStore, MonitoringRecordOfAnSSenderAndAVideoProcessor) {
    CFakeDeviceSet& s = Set(enSenderS, 1);
    SSenderCardInfo r = SRecord(4, 7);
    r.portCount = 4;
    // Ports 0 and 2 are connected, which gives 0x01 | 0x04 = 0x5. The backup signs are likewise
    // one bit for each port, so 0x3 in the record marks ports 0 and 1.
    s.prc.s.connected = {{4, 0}, {4, 2}};
    r.fpgaVersionMajor = 3;
    r.fpgaVersionMinor = 2;
    r.armVersionMajor = 1;
    r.armVersionMinor = 9;
    r.stateFlags = 0x10;  // locked, screen not shown
    // The raw value runs to 255 and is not linear unless better grey is on. 128/255 is about
    // 0.502; raised to 2.5 it is about 0.179 and shows as 18 percent, while the linear reading
    // gives 50 percent.
    r.brightness = 128;
    r.r4E[3] = 0x3;  // backup signs of ports 0 to 7
    s.prc.s.records = {r};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    SDetectSenderData d;
    Store().CopyDataToMonitor(4, d);
    EXPECT_EQ(d.prcClass, 1);
    EXPECT_TRUE(d.name.isEmpty()) << "the S record carries no name";
    EXPECT_EQ(d.showTypeName, QStringLiteral("Brennick 3.2.0 arm 1.9.0"));
    EXPECT_TRUE(d.bLocked);
    EXPECT_TRUE(d.bBlack);
    EXPECT_EQ(d.bBrightnessValue, 18) << "round((128/255)^2.5 x 100)";
    EXPECT_EQ(d.portCnntRcvInfo[0], 0x5);
    EXPECT_EQ(d.portBackupInfo[0], 0x3);
    EXPECT_FALSE(d.bBetterGray);
    // The better-grey byte on: linear, as the engine's own brightness reads.
    r.betterGray = 1;
    // The list holds a copy of r, so the change to r reaches the fake engine only when the record
    // is assigned again.
    s.prc.s.records = {r};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    Store().CopyDataToMonitor(4, d);
    EXPECT_TRUE(d.bBetterGray);
    EXPECT_EQ(d.bBrightnessValue, 50) << "round(128/255 x 100)";

    CFakeDeviceSet& v = Set(enProcessorV, 1);
    // The S set keeps index 0, so the processor set has to be made current before the refresh.
    engine.current = 1;
    SProcessorVInfo p = VRecord(12, 0x20004);
    p.portCount = 8;
    p.fiberCount = 2;
    p.fiberPortTotal = 16;
    // Brightness is kept in hundredths of a percent, and the fraction is cut off: 7550 is 75.5
    // percent and shows as 75.
    p.groups[0].brightness = 7550;
    p.groups[0].black = 1;
    p.boardCount = 2;
    p.boards[0].present = 1;
    p.boards[0].boardClass = 5;
    p.boards[0].boardType = 129;  // no fixed backup, and no fibres on this board
    // An entry starts with the port number, its link and its backup sign. Port 3 is linked and a
    // backup, giving 0x08 in the first byte of both bit fields. Port 9 is only linked and falls
    // into the second byte as bit 1, or 0x02.
    p.boards[0].ports = {{3, 1, 1, 0, 0, 0, 0, 0}, {9, 1, 0, 0, 0, 0, 0, 0}};
    p.boards[1].present = 1;
    p.boards[1].boardClass = 4;
    SVInputEntry in;
    in.present = 1;
    in.slotNum = 2;
    in.width = 3840;
    // The second entry is left at its defaults and so is not present. It must not appear in the
    // signal list, which is expected to hold one signal.
    p.boards[1].inputs = {in, SVInputEntry()};
    v.prc.v.records = {p};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    SDetectSenderData dv;
    Store().CopyDataToMonitor(12, dv);
    EXPECT_EQ(dv.prcClass, 4);
    EXPECT_EQ(dv.typeName, QStringLiteral("Xantrel(7U)"));
    EXPECT_EQ(dv.bBrightnessValue, 75);
    EXPECT_TRUE(dv.bBlack);
    // The 16 fibre ports are divided by the 2 fibres of the record, although the fibre count shown
    // is 0 because of the board of type 129. The division therefore has to use the record's count
    // and not the one that is shown.
    EXPECT_EQ(dv.fiberPortCount, 8);
    EXPECT_EQ(dv.fiberCount, 0);
    EXPECT_EQ(dv.portCnntRcvInfo[0], 0x08);
    EXPECT_EQ(dv.portCnntRcvInfo[1], 0x02);
    EXPECT_EQ(dv.portBackupInfo[0], 0x08);
    ASSERT_EQ(dv.allInputSignal.size(), 1);
    EXPECT_EQ(dv.allInputSignal[0].slotNum, 2);
    EXPECT_EQ(dv.allInputSignal[0].width, 3840);
}

// Fibre ports of model 0x20002: the total over a quarter of the fibres, or
// 10 when its first fibre output board is of type 135; fibres doubled on a
// board of type 128; the state of the current screen group; its own name.
TEST_F(SenderStore, MonitoringRecordOfAVideoProcessorsFibres) {
    struct SCase {
        const char* what;
        int boardType;
        int wantFibres, wantFibrePorts;
        bool x2;
        int fibres = 8;
    } cases[] = {
        // 8 fibres, 40 fibre ports: 40 / (8 / 4).
        {"board 128", 128, 8, 20, true},
        // Fixed backup: counts halved by the store to 4 fibres, then 10 ports.
        {"board 135", 135, 4, 10, false},
        // No fibres: the total stands, and nothing is doubled.
        {"board 128 without fibres", 128, 0, 40, false, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine.sets.clear();
        CFakeDeviceSet& v = Set(enProcessorV, 1);
        SProcessorVInfo p = VRecord(12, 0x20002);
        p.portCount = 16;
        p.fiberCount = c.fibres;
        p.fiberPortTotal = 40;
        p.customModelFlag = 1;
        std::memcpy(p.customModelName, "Hall", 4);
        p.cnntFromSender = 1;
        // The current group is the second one, and the first stays at its defaults. Reading group
        // 0 by mistake would lose the lock, the better grey, the fade time and the test mode
        // checked below.
        p.curGroupIndex = 1;
        p.groups.resize(2);
        p.groups[1].groupIndex = 1;
        p.groups[1].freeze = 1;
        p.groups[1].betterGray = 1;
        p.groups[1].blackFadeTime = 1.5f;
        p.groups[1].testMode = 4;
        p.boardCount = 1;
        p.boards[0].present = 1;
        p.boards[0].boardClass = 5;
        p.boards[0].boardType = c.boardType;
        // The first number is the fibre and the second its link. Fibres 0 and 2 are linked, so the
        // bits are 0x1 | 0x4 = 0x5.
        p.boards[0].fibers = {SVFiberEntry(0, 1), SVFiberEntry(1, 0), SVFiberEntry(2, 1)};
        v.prc.v.records = {p};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        SDetectSenderData d;
        Store().CopyDataToMonitor(12, d);
        EXPECT_EQ(d.fiberCount, c.wantFibres);
        EXPECT_EQ(d.fiberPortCount, c.wantFibrePorts);
        EXPECT_EQ(d.bFiberx2, c.x2);
        EXPECT_EQ(d.fiberCnntPortInfo, 0x5u);
        EXPECT_EQ(d.typeName, QStringLiteral("Hall"));
        // A custom name stands alone here: unlike the Z and S senders, this processor gets no
        // version behind its name.
        EXPECT_EQ(d.showTypeName, QStringLiteral("Hall"));
        EXPECT_TRUE(d.bLocked);
        EXPECT_TRUE(d.bBetterGray);
        EXPECT_FLOAT_EQ(d.fBlackFadeTime, 1.5f);
        EXPECT_EQ(d.testMode, 4);
        EXPECT_TRUE(d.bCnntFromSender);
    }
}

// Values no reply carries (a Z sender's fade time, internal VSync rate and
// virtual-pixel offsets, a processor group's original canvas) outlive a
// refresh of the same device; a device of another type that answers under
// the same ID keeps none of them. Row by row, whole and single refreshes.
TEST_F(SenderStore, OnlyTheSameDeviceKeepsWhatNoReplyCarries) {
    struct SCase {
        const char* what;
        bool single;
        bool sameType;
    } cases[] = {
        {"whole, same type", false, true},
        {"whole, another type", false, false},
        {"single, same type", true, true},
        {"single, another type", true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine.sets.clear();
        CFakeDeviceSet& z = Set(enSenderZ, 1);
        z.prc.z.records = {ZRecord(5, 16)};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        SNewSenderCardInfo* kept = Store().GetNewSenderInfoById(5);
        ASSERT_NE(kept, nullptr);
        // These values are written straight into the store's record, as they are not in the
        // engine's. If they are still there after the next copy, the refresh itself must have
        // carried them over.
        kept->fadingTime = 300;
        kept->insideVsyncFreq = 120000;
        kept->virtualPixRowOffset = 1;
        kept->virtualPixColOffset = 2;
        z.prc.z.records[0].senderType = c.sameType ? 16 : 17;
        ASSERT_EQ(c.single ? Store().CopySenderDataFromHw(5, -1) : Store().CopySenderDataFromHw(),
                  0u);
        // The record is looked up again instead of using the earlier pointer, since a refresh may
        // rebuild the list it pointed into.
        const SNewSenderCardInfo* after = Store().GetNewSenderInfoById(5);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->fadingTime, c.sameType ? 300 : 0);
        EXPECT_EQ(after->insideVsyncFreq, c.sameType ? 120000u : 0u);
        EXPECT_EQ(after->virtualPixRowOffset, c.sameType ? 1u : 0u);
        EXPECT_EQ(after->virtualPixColOffset, c.sameType ? 2u : 0u);

        engine.sets.clear();
        CFakeDeviceSet& v = Set(enProcessorV, 1);
        v.prc.v.records = {VRecord(3, 0x20003)};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        SProcessorVInfo* group = Store().GetProcessorVinfoById(3);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->groups.size(), 1u);
        group->groups[0].originalCanvasWidth = 7680;
        group->groups[0].originalCanvasHeight = 2160;
        // Only the type changes; the ID and the single group stay the same. The original canvas
        // must then fall back to 0 by 0.
        v.prc.v.records[0].processorType = c.sameType ? 0x20003 : 0x20004;
        ASSERT_EQ(c.single ? Store().CopySenderDataFromHw(3, -1) : Store().CopySenderDataFromHw(),
                  0u);
        group = Store().GetProcessorVinfoById(3);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->groups.size(), 1u);
        EXPECT_EQ(group->groups[0].originalCanvasWidth, c.sameType ? 7680 : 0);
        EXPECT_EQ(group->groups[0].originalCanvasHeight, c.sameType ? 2160 : 0);
    }
}

// A processor whose groups' preset scenes alone went unanswered keeps the
// scenes last read (a scene saved since among them) and takes the rest of
// its groups as read; scenes read whole replace them.
TEST_F(SenderStore, ScenesReadInPartKeepTheScenesLastRead) {
    engine.sets.clear();
    CFakeDeviceSet& v = Set(enProcessorV, 1);
    v.prc.v.records = {VRecord(3, 0x20003)};
    // This refers to the fake engine's own record, so the edits below are what the next refresh
    // will read. The store works on its copy and sees nothing until then.
    SProcessorVInfo& hw = v.prc.v.records[0];
    hw.groupCount = 1;
    hw.groups[0].layerCount = 2;
    hw.groups[0].presetCount = 1;
    // The list holds scene numbers, and the number is also the index into presets. Scene 3 is thus
    // entry 3, and the count, the list and the entries must be kept together to stay consistent.
    hw.groups[0].presetNumbers[0] = 3;
    hw.groups[0].presets[3].valid = 1;
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);

    // The layer count changes in the same read that loses the scenes. It has to arrive as 1, which
    // shows that the gap is filled scene by scene and that the group as a whole is not held back.
    hw.groups[0].layerCount = 1;
    hw.groups[0].presetCount = 0;
    hw.groups[0].presetNumbers[0] = 0;
    hw.groups[0].presets[3] = SSceneVInfo();
    hw.scenesUnread = 1;
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    const SProcessorVInfo* got = Store().GetProcessorVinfoById(3);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->groups.size(), 1u);
    EXPECT_EQ(got->groups[0].layerCount, 1);
    EXPECT_EQ(got->groups[0].presetCount, 1);
    EXPECT_EQ(got->groups[0].presetNumbers[0], 3) << "the list kept with its count";
    EXPECT_EQ(got->groups[0].presets[3].valid, 1);
    // The kept scenes fill the gap, so the stored record no longer counts as read in part, even
    // though the engine's record still carries the mark.
    EXPECT_EQ(got->scenesUnread, 0);

    hw.scenesUnread = 0;
    // The scenes are still empty in the engine, but now the read is whole. An empty answer is then
    // taken at its word, and the scene is gone from the store.
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    got = Store().GetProcessorVinfoById(3);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->groups[0].presets[3].valid, 0);
}

// A Z sender whose presets' query went unanswered keeps the presets the
// logic knew (one saved since the last read among them) through a full or
// a single copy; presets read again replace them.
TEST_F(SenderStore, PresetsUnansweredKeepThePresetsLastKnown) {
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "single" : "full");
        engine.sets.clear();
        CFakeDeviceSet& z = Set(enSenderZ, 1);
        z.prc.z.records = {ZRecord(5, 16)};
        SNewSenderCardInfo& hw = z.prc.z.records[0];
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        SNewSenderCardInfo* saved = Store().GetNewSenderInfoById(5);
        ASSERT_NE(saved, nullptr);
        // Each bit stands for one preset, so 0x4 is bit 2 and belongs to presets[2]. Mask and
        // entry are changed only in the store, as when a preset has been saved since the last
        // read.
        saved->presetValidMask = 0x4;
        // The 13 bytes are the 12 characters of the name and the terminator, which the string
        // comparison below needs.
        std::memcpy(saved->presets[2].presetName, "Evening show", 13);
        saved->presets[2].presetIsColor = true;
        // The lambda returns the result instead of checking it, because ASSERT_EQ leaves the
        // enclosing function and works only in one that returns nothing.
        const auto copy = [&] {
            return single ? Store().CopySenderDataFromHw(5, -1) : Store().CopySenderDataFromHw();
        };

        hw.presetsUnread = 1;
        ASSERT_EQ(copy(), 0u);
        const SNewSenderCardInfo* got = Store().GetNewSenderInfoById(5);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->presetValidMask, 0x4u);
        EXPECT_STREQ(got->presets[2].presetName, "Evening show");
        EXPECT_TRUE(got->presets[2].presetIsColor);
        EXPECT_EQ(got->presetsUnread, 0);

        hw.presetsUnread = 0;
        ASSERT_EQ(copy(), 0u);
        got = Store().GetNewSenderInfoById(5);
        ASSERT_NE(got, nullptr);
        // The preset was never in the engine's record, so a full answer without it clears both the
        // mask and the entry.
        EXPECT_EQ(got->presetValidMask, 0u);
        EXPECT_STREQ(got->presets[2].presetName, "");
    }
}

// A copy whose presets' query went unanswered, or whose processor's net
// ports, groups or scenes were read in part, with nothing known before
// keeps the mark through further such copies, and the logic tells that
// sender read in part; a whole read leaves nothing to tell.
TEST_F(SenderStore, PartsReadInPartWithNoneKnownAreNamed) {
    CFakeDeviceSet& z = Set(enSenderZ, 2);
    z.prc.z.records = {ZRecord(4, 16), ZRecord(5, 16)};
    z.prc.z.records[1].presetsUnread = 1;
    AddProjectSenders(2, 4);
    // The project senders get the indexes 4 and 5, the same numbers as the record IDs.
    // GetUnreadParts is asked by position in the project, so position 1 leads to the record with
    // ID 5.
    for (int i = 0; i < 2; ++i) GetProjectData()->GetSender(i)->SetIndex(4 + i);
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    ASSERT_NE(g_pSenderLogic, nullptr);
    EXPECT_EQ(g_pSenderLogic->GetUnreadParts(0), 0u);
    EXPECT_EQ(g_pSenderLogic->GetUnreadParts(1), ISenderLogic::kUnreadPresets);
    // Unanswered again: still none known, however many copies.
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    EXPECT_EQ(g_pSenderLogic->GetUnreadParts(1), ISenderLogic::kUnreadPresets);
    z.prc.z.records[1].presetsUnread = 0;
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    EXPECT_EQ(g_pSenderLogic->GetUnreadParts(1), 0u);

    struct SMark {
        const char* name;
        // A pointer to the mark's field lets the same steps run for all three marks of the record.
        uint8_t SProcessorVInfo::*mark;
        uint32_t part;
    };
    const SMark marks[] = {
        {"net ports", &SProcessorVInfo::portAreasUnread, ISenderLogic::kUnreadPortAreas},
        {"groups", &SProcessorVInfo::groupsUnread, ISenderLogic::kUnreadGroups},
        {"scenes", &SProcessorVInfo::scenesUnread, ISenderLogic::kUnreadScenes}};
    for (const SMark& m : marks) {
        SCOPED_TRACE(m.name);
        engine.sets.clear();
        // Emptying the engine does not empty the store. A record left from the row before has the
        // same ID and model, so its parts would count as known, fill the gap and clear the mark.
        Store().DeleteAllProcessorInfo();  // nothing known
        CFakeDeviceSet& v = Set(enProcessorV, 1);
        v.prc.v.records = {VRecord(4, 0x20002)};
        v.prc.v.records[0].*m.mark = 1;
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        EXPECT_EQ(g_pSenderLogic->GetUnreadParts(0), m.part);
        // The second copy finds a record in the store, but that one was itself read in part. It
        // must not pass as known data, or the mark would vanish after two failed reads.
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        EXPECT_EQ(g_pSenderLogic->GetUnreadParts(0), m.part);
        v.prc.v.records[0].*m.mark = 0;
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        EXPECT_EQ(g_pSenderLogic->GetUnreadParts(0), 0u);
    }
}

// A processor whose net ports' read missed answers (a board built afresh
// has its ports at 0, 0, or none) keeps the areas last read, or the ports
// whole; a read whole replaces them, and another model under the ID keeps
// nothing.
TEST_F(SenderStore, PortAreasReadInPartKeepTheAreasLastRead) {
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "single" : "whole");
        const auto copy = [&] {
            return single ? Store().CopySenderDataFromHw(3, -1) : Store().CopySenderDataFromHw();
        };
        engine.sets.clear();
        CFakeDeviceSet& v = Set(enProcessorV, 1);
        v.prc.v.records = {VRecord(3, 0x20003)};
        SProcessorVInfo& hw = v.prc.v.records[0];
        hw.boardCount = 2;
        hw.boards[0].present = 1;
        hw.boards[0].boardClass = 5;
        hw.boards[0].slotNum = 7;
        // The last four numbers of an entry are x, y, width and height. Port 1 really lies at x =
        // 0, so a zero coordinate alone is no sign of a missing answer; the mark in the record has
        // to decide.
        hw.boards[0].ports = {{0, 1, 0, 0, 700, 400, 384, 128}, {1, 1, 0, 0, 0, 128, 384, 128}};
        hw.boards[1].present = 1;
        hw.boards[1].boardClass = 5;
        hw.boards[1].slotNum = 8;
        hw.boards[1].ports = {{4, 1, 0, 0, 16, 32, 64, 64}};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        ASSERT_EQ(Store().GetPortArea(3, 0), QRect(700, 400, 384, 128));

        // Read in part: the first board's areas at 0, 0, the second's ports
        // missing.
        for (SVOutputPortEntry& e : hw.boards[0].ports) e.x = e.y = e.width = e.height = 0;
        // With the ports gone there is no entry left to fill in, so port 4 can be found again only
        // if the store brings back the whole port list of this board.
        hw.boards[1].ports.clear();
        hw.portAreasUnread = 1;
        ASSERT_EQ(copy(), 0u);
        EXPECT_EQ(Store().GetPortArea(3, 0), QRect(700, 400, 384, 128));
        EXPECT_EQ(Store().GetPortArea(3, 1), QRect(0, 128, 384, 128));
        EXPECT_EQ(Store().GetPortArea(3, 4), QRect(16, 32, 64, 64));
        const SProcessorVInfo* got = Store().GetProcessorVinfoById(3);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->portAreasUnread, 0);

        // Read whole: the new areas.
        hw.portAreasUnread = 0;
        // The entries were zeroed above, so this leaves x = 10 and a size of 0. The result
        // QRect(10, 0, 0, 0) shows that a whole read is taken as it is, without mixing in the
        // earlier 384 by 128.
        hw.boards[0].ports[0].x = 10;
        ASSERT_EQ(copy(), 0u);
        EXPECT_EQ(Store().GetPortArea(3, 0), QRect(10, 0, 0, 0));

        // Another model under the ID, read in part: nothing of the other.
        hw.processorType = 0x20004;
        hw.portAreasUnread = 1;
        ASSERT_EQ(copy(), 0u);
        EXPECT_EQ(Store().GetPortArea(3, 0), QRect(10, 0, 0, 0));
        // No port 4 is reported for the new model, and the lookup answers with an empty rectangle.
        EXPECT_EQ(Store().GetPortArea(3, 4), QRect());
    }
}

// A processor whose groups' read missed answers (a model built afresh
// holds none of what was lost: the layers, the canvas, a group) leaves the
// groups last read in place whole; groups read whole replace them, and a
// device of another type keeps none of them.
TEST_F(SenderStore, GroupsReadInPartKeepTheGroupsLastRead) {
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "single" : "whole");
        const auto copy = [&] {
            return single ? Store().CopySenderDataFromHw(3, -1) : Store().CopySenderDataFromHw();
        };
        engine.sets.clear();
        CFakeDeviceSet& v = Set(enProcessorV, 1);
        v.prc.v.records = {VRecord(3, 0x20003)};
        SProcessorVInfo& hw = v.prc.v.records[0];
        hw.groupCount = 1;
        hw.groups[0].layerCount = 2;
        hw.groups[0].layers[1].width = 320;
        hw.groups[0].canvasWidth = 3840;
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);

        // Read in part: no group at all.
        hw.groups.clear();
        // The engine now reports no group and a count of 0. Both the list and the count must come
        // back from the store, which is why groupCount is checked beside the size of the list.
        hw.groupCount = 0;
        hw.groupsUnread = 1;
        ASSERT_EQ(copy(), 0u);
        const SProcessorVInfo* got = Store().GetProcessorVinfoById(3);
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(got->groups.size(), 1u);
        EXPECT_EQ(got->groupCount, 1);
        EXPECT_EQ(got->groups[0].layerCount, 2);
        EXPECT_EQ(got->groups[0].layers[1].width, 320);
        EXPECT_EQ(got->groups[0].canvasWidth, 3840);
        EXPECT_EQ(got->groupsUnread, 0);

        // Read whole again: one layer.
        hw.groupsUnread = 0;
        // The list was emptied above, so this creates a fresh group. Nothing of the earlier layers
        // is left in the engine's record.
        hw.groups.resize(1);
        hw.groupCount = 1;
        hw.groups[0].layerCount = 1;
        hw.groups[0].canvasWidth = 1920;
        ASSERT_EQ(copy(), 0u);
        got = Store().GetProcessorVinfoById(3);
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(got->groups.size(), 1u);
        EXPECT_EQ(got->groups[0].layerCount, 1);
        EXPECT_EQ(got->groups[0].canvasWidth, 1920);

        // Another model under the ID, read in part: nothing of the other.
        hw.processorType = 0x20004;
        // The group is reset because the expected layer count of 0 has to differ from the 1 still
        // in the store from the model before.
        hw.groups[0] = SScreenGroupVInfo();
        hw.groupsUnread = 1;
        ASSERT_EQ(copy(), 0u);
        got = Store().GetProcessorVinfoById(3);
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(got->groups.size(), 1u);
        EXPECT_EQ(got->groups[0].layerCount, 0);
        // The mark stays set this time. The groups in the store belong to another type, so there
        // was nothing to fill the gap with.
        EXPECT_EQ(got->groupsUnread, 1);
    }
}

// A processor's hot-backup pairs reach the project whole, each with its own
// switch (the second byte of the pair the processor reports), so that a
// project sent back switches no pair off that the processor had on.
TEST_F(SenderStore, HotBackupPairsKeepTheirSwitches) {
    CFakeDeviceSet& set = Set(enProcessorV, 1);
    SProcessorVInfo v = VRecord(1, 0x20017);
    // The first value arrives as the switch for the whole feature and the second as the number of
    // pairs, apart from the switches the pairs carry themselves.
    v.hotBackup.value1 = 1;
    v.hotBackup.value2 = 2;
    for (int n = 0; n < 2; ++n) {
        SHwInputVideoBackupPair p;
        // Byte 0 is the pair's ID, 5 and 6, and byte 1 its switch. The main source starts at byte
        // 4 and the backup at byte 32, each as five 32-bit numbers.
        p.bytes[0] = uint8_t(5 + n);
        p.bytes[1] = uint8_t(n == 0);  // the first on, the second off
        const int32_t main[5] = {16 + n, 18, 16 + n, 33, 1};
        // The last number is the source index. It is 2 and 3 for the backups and 1 for the main
        // sources, so mixing up the two blocks would show.
        const int32_t backup[5] = {20, 16, 20, 16, 2 + n};
        std::memcpy(p.bytes + 4, main, sizeof main);
        std::memcpy(p.bytes + 32, backup, sizeof backup);
        v.hotBackup.pairs.push_back(p);
    }
    set.prc.v.records = {v};
    AddProjectSenders(1, 4);
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    SInputVideoHotBackup out;
    ASSERT_TRUE(Store().GetHotBackupInfo(1, out));
    EXPECT_EQ(out.enable, 1);
    EXPECT_EQ(out.count, 2);
    ASSERT_EQ(out.pairs.size(), 2);
    EXPECT_EQ(out.pairs[0].id, 5);
    EXPECT_TRUE(out.pairs[0].bEnable);
    EXPECT_EQ(out.pairs[0].main.slotNum, 16);
    EXPECT_EQ(out.pairs[0].backup.sourceIndex, 2);
    EXPECT_EQ(out.pairs[1].id, 6);
    EXPECT_FALSE(out.pairs[1].bEnable);
    EXPECT_EQ(out.pairs[1].main.boardIndex, 17);
    EXPECT_EQ(out.pairs[1].backup.sourceIndex, 3);
}
