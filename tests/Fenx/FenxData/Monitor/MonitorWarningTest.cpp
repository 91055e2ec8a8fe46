// Warnings of a monitoring cycle, the warning tips and the per-card view
// texts, with their packed keys.
#include <gtest/gtest.h>

#include <QList>
#include <QUuid>

#include "FenxData.h"
#include "Monitor/MonitorRcvShowData.h"
#include "Monitor/MonitorTipsData.h"
#include "Monitor/MonitorWarningData.h"
#include "RuntimeData.h"

namespace {

constexpr unsigned kSender = 0x0A01A8C0;  // 192.168.1.10, first octet low
constexpr unsigned kOther = 0x0B01A8C0;

// A loop-backup record: main sender and port, backup sender and port, code.
long long Loop(unsigned mainSender, unsigned mainPort, unsigned backupSender, unsigned backupPort,
               unsigned code) {
    return static_cast<long long>((uint64_t(mainSender) << 56) | (uint64_t(mainPort) << 48) |
                                  (uint64_t(backupSender) << 40) | (uint64_t(backupPort) << 32) |
                                  code);
}

struct SLoopOut {
    int v[6] = {-7, -7, -7, -7, -7, -7};
    bool Get(const CMonitorWarningData& w, int index) {
        return w.GetLoopbackErrorInfo(index, v[0], v[1], v[2], v[3], v[4], v[5]);
    }
};

}  // namespace

TEST(MonitorWarnings, NewRecordHasNothing) {
    CMonitorWarningData w;
    EXPECT_FALSE(w.HasWarning());
    EXPECT_EQ(w.GetLoopbackErrorCount(), 0);
    EXPECT_EQ(w.GetSenderWarningFlag(kSender), 0u);
    EXPECT_EQ(w.GetLoopbackErrorInfo(kSender, 0), 0xFFFF0000u);
    EXPECT_EQ(w.GetSenderPortRcvWarning(kSender, 0, 0), 0u);
    SLoopOut out;
    EXPECT_FALSE(out.Get(w, 0));
    EXPECT_FALSE(out.Get(w, -1));
    EXPECT_EQ(out.v[0], -7);  // outputs untouched
}

TEST(MonitorWarnings, SenderFlagsAndTheNotDetectedBit) {
    struct SCase {
        unsigned flags;
        bool sender, onlySender;
    };
    // Bit 0 (not detected) alone is no warning of the sender itself.
    const SCase cases[] = {
        {1, false, false}, {3, false, false}, {8, true, true}, {2, true, true}, {0x30, true, true}};
    for (const SCase& c : cases) {
        CMonitorWarningData w;
        w.SetSenderWarning(kSender, c.flags);
        EXPECT_TRUE(w.HasWarning()) << c.flags;
        EXPECT_EQ(w.HasSenderWarning(kSender), c.sender) << c.flags;
        EXPECT_EQ(w.HasOnlySenderWarning(kSender), c.onlySender) << c.flags;
        EXPECT_EQ(w.GetSenderWarningFlag(kSender), c.flags);
        EXPECT_FALSE(w.HasSenderWarning(kOther));
    }

    // Another map's entry makes a not-detected sender count again.
    struct SMapCase {
        const char* what;
        void (*add)(CMonitorWarningData&);
        bool onlySender;
    };
    const SMapCase maps[] = {
        {"input", [](CMonitorWarningData& w) { w.SetSenderSignalWarning(kSender, 0x010203, 1); },
         true},
        {"fibre", [](CMonitorWarningData& w) { w.SetSenderFiberWarning(kSender, 0, 1); }, false},
        {"loop", [](CMonitorWarningData& w) { w.SetSenderPortWarning(kSender, 1, 5); }, false},
        {"card", [](CMonitorWarningData& w) { w.SetSenderPortRcvWarning(kSender, 1, 0, 2); },
         false},
    };
    for (const SMapCase& m : maps) {
        CMonitorWarningData w;
        w.SetSenderWarning(kSender, 3);
        m.add(w);
        EXPECT_TRUE(w.HasSenderWarning(kSender)) << m.what;
        EXPECT_EQ(w.HasOnlySenderWarning(kSender), m.onlySender) << m.what;
    }
}

TEST(MonitorWarnings, CardQueriesByPortFibreLinkAndMask) {
    CMonitorWarningData w;
    w.SetSenderPortRcvWarning(kSender, 5, 3, 2);  // port 5, card 3, temperature
    EXPECT_TRUE(w.HasSenderPortWarning(kSender, 5));
    EXPECT_FALSE(w.HasSenderPortWarning(kSender, 4));
    EXPECT_FALSE(w.HasSenderLoopBackupWarning(kSender));
    // 4 ports per link: port 5 is behind link 1 (ports 4 to 7).
    EXPECT_TRUE(w.HasSenderFiberWarning(kSender, 1, 4));
    EXPECT_FALSE(w.HasSenderFiberWarning(kSender, 0, 4));
    EXPECT_FALSE(w.HasSenderFiberWarning(kSender, 2, 4));
    EXPECT_TRUE(w.HasSenderRcvWarning(kSender, 2));
    EXPECT_FALSE(w.HasSenderRcvWarning(kSender, 0x1000));
    EXPECT_TRUE(w.HasSenderFiberRcvWarning(kSender, 1, 4, 0x3));
    EXPECT_FALSE(w.HasSenderFiberRcvWarning(kSender, 1, 4, 0x4));
    EXPECT_FALSE(w.HasSenderFiberRcvWarning(kSender, 0, 4, 0x2));
    EXPECT_TRUE(w.HasSenderPortRcvWarning(kSender, 5, 3, 0xFF));
    EXPECT_FALSE(w.HasSenderPortRcvWarning(kSender, 5, 4, 0xFF));  // another card
    EXPECT_EQ(w.GetSenderPortRcvWarning(kSender, 5, 3), 2u);
    // A huge link range from a caller must not overflow into a match.
    EXPECT_FALSE(w.HasSenderFiberWarning(kSender, 0x40000000, 4));

    w.SetSenderPortRcvWarning(kSender, 5, 1, 0x10000);
    MapDWORDDWORD cards{{99, 99}};
    w.GetReceiversWarning(kSender, 5, cards);
    EXPECT_EQ(cards, (MapDWORDDWORD{{1, 0x10000}, {3, 2}}));
    w.GetReceiversWarning(kSender, 6, cards);
    EXPECT_TRUE(cards.isEmpty());
    // Queries created nothing.
    EXPECT_FALSE(w.HasSenderWarning(kOther));
    EXPECT_FALSE(w.HasSenderPortWarning(kSender, 6));
}

TEST(MonitorWarnings, FibreListsAndInputsReplaceWhatTheCallerPassed) {
    CMonitorWarningData w;
    w.SetSenderFiberWarning(kSender, 2, 3);
    w.SetSenderFiberWarning(kSender, 0, 2);
    w.SetSenderFiberWarning(kSender, 1, 1);
    QList<int> links{7, 8};
    w.GetSenderFiberDiscnnt(kSender, links);
    EXPECT_EQ(links, (QList<int>{1, 2}));
    links = {9};
    w.GetSenderFiberWarning(kSender, links);
    EXPECT_EQ(links, (QList<int>{0, 2}));
    w.GetSenderFiberWarning(kOther, links);
    EXPECT_TRUE(links.isEmpty());

    // Input key: signal type 16-23, slot 8-15, source 0-7.
    w.SetSenderSignalWarning(kSender, 0x050102, 1);
    w.SetSenderSignalWarning(kSender, 0x050101, 2);
    EXPECT_TRUE(w.HasSenderSignalWarning(kSender));
    MapDWORDDWORD inputs{{1, 1}};
    w.GetSenderSignalWarnings(kSender, inputs);
    EXPECT_EQ(inputs, (MapDWORDDWORD{{0x050101, 2}, {0x050102, 1}}));
}

TEST(MonitorWarnings, LoopBackupRecordsUnpackAndReportEachPairOnce) {
    QuarvelindData_Init();  // the sender IDs come from the run-time state
    // Main sender 1 port 2 backs up onto sender 3 port 4; code 0x00120034.
    CMonitorWarningData w;
    w.SetSenderPortWarning(3, 4, Loop(1, 2, 3, 4, 0x00120034));  // stored at its backup end
    w.SetSenderPortWarning(1, 2, Loop(1, 2, 3, 4, 0x00120034));  // stored at its main end
    ASSERT_EQ(w.GetLoopbackErrorCount(), 2);
    EXPECT_EQ(w.GetLoopbackErrorInfo(3, 4), 0x00120034u);
    EXPECT_EQ(w.GetLoopbackErrorInfo(3, 5), 0xFFFF0000u);
    EXPECT_TRUE(w.HasSenderLoopBackupWarning(1));
    EXPECT_TRUE(w.HasSenderPortWarning(3, 4));

    SLoopOut out;
    EXPECT_TRUE(out.Get(w, 0));  // sender 1 first: the main end
    EXPECT_EQ((QList<int>{out.v[0], out.v[1], out.v[2], out.v[3], out.v[4], out.v[5]}),
              (QList<int>{1, 2, 3, 4, 0x12, 0x34}));
    SLoopOut backup;
    EXPECT_FALSE(backup.Get(w, 1));  // the backup end, outputs filled all the same
    EXPECT_EQ(backup.v[2], 3);
    EXPECT_EQ(backup.v[3], 4);
    EXPECT_FALSE(backup.Get(w, 2));

    // With the main sender missing, the backup end reports the fault.
    w.SetSenderWarning(1, 1);
    EXPECT_TRUE(backup.Get(w, 1));
    QuarvelindData_Release();
}

TEST(MonitorWarnings, LoopBackupBackupEndFoundByTheSenderAddress) {
    QuarvelindData_Init();
    CRuntimeData* runtime = GetRuntimeData();
    const QUuid set = QUuid::createUuid();
    runtime->SetCurrentDeviceSet(set);
    runtime->UpdateSetIPArray(set, {0x0101A8C0, 0x0201A8C0, 0x0301A8C0});
    // Record of main sender 0 port 7, backup sender 2 port 9, stored under
    // sender 2's address.
    CMonitorWarningData w;
    w.SetSenderPortWarning(0x0301A8C0, 9, Loop(0, 7, 2, 9, 0x1));
    SLoopOut out;
    EXPECT_FALSE(out.Get(w, 0));
    // The main sender is not detected: looked up by its address, not index.
    w.SetSenderWarning(0, 1);
    EXPECT_FALSE(out.Get(w, 0));
    w.SetSenderWarning(0x0101A8C0, 1);
    EXPECT_TRUE(out.Get(w, 0));
    QuarvelindData_Release();
}

// The last port behind a link and the first past it; a loop-backup record
// counts for its link like card entries; the fault code keeps its 32 bits;
// a record at the backup sender but on another port than the backup port is
// reported; a card list for a sender without cards comes back empty.
TEST(MonitorWarnings, LinkRangesCodesAndBackupEnds) {
    QuarvelindData_Init();
    CMonitorWarningData w;
    w.SetSenderPortRcvWarning(kSender, 7, 0, 2);
    EXPECT_TRUE(w.HasSenderFiberWarning(kSender, 1, 4));
    EXPECT_TRUE(w.HasSenderFiberRcvWarning(kSender, 1, 4, 2));
    CMonitorWarningData past;
    past.SetSenderPortRcvWarning(kSender, 8, 0, 2);
    EXPECT_FALSE(past.HasSenderFiberWarning(kSender, 1, 4));
    EXPECT_FALSE(past.HasSenderFiberRcvWarning(kSender, 1, 4, 2));
    CMonitorWarningData loop;
    loop.SetSenderPortWarning(3, 5, Loop(3, 5, 1, 6, 0x1234ABCD));
    EXPECT_TRUE(loop.HasSenderFiberWarning(3, 1, 4));
    EXPECT_FALSE(loop.HasSenderFiberWarning(3, 0, 4));
    EXPECT_EQ(loop.GetLoopbackErrorInfo(3, 5), 0x1234ABCDu);
    SLoopOut out;
    EXPECT_TRUE(out.Get(loop, 0));
    EXPECT_EQ(out.v[4], 0x1234);
    EXPECT_EQ(out.v[5], 0xABCD);
    // Stored at the backup sender 1, but on port 2, not the backup port 6.
    CMonitorWarningData other;
    other.SetSenderPortWarning(1, 2, Loop(3, 5, 1, 6, 1));
    EXPECT_TRUE(out.Get(other, 0));
    MapDWORDDWORD cards{{1, 1}};
    loop.GetReceiversWarning(3, 5, cards);
    EXPECT_TRUE(cards.isEmpty());
    QuarvelindData_Release();
}

TEST(MonitorWarnings, CopyOwnsItsInnerMaps) {
    CMonitorWarningData a;
    a.SetSenderWarning(kSender, 8);
    a.SetSenderSignalWarning(kSender, 1, 1);
    a.SetSenderFiberWarning(kSender, 1, 2);
    a.SetSenderPortWarning(kSender, 1, Loop(0, 1, 0, 2, 3));
    a.SetSenderPortRcvWarning(kSender, 1, 2, 4);
    CMonitorWarningData b;
    b.SetSenderWarning(kOther, 16);  // replaced by the copy
    b = a;
    a.SetSenderPortRcvWarning(kSender, 1, 2, 0x8000);
    a.SetToDefault();
    EXPECT_FALSE(a.HasWarning());
    EXPECT_FALSE(b.HasSenderWarning(kOther));
    EXPECT_EQ(b.GetSenderWarningFlag(kSender), 8u);
    EXPECT_TRUE(b.HasSenderSignalWarning(kSender));
    QList<int> links;
    b.GetSenderFiberWarning(kSender, links);
    EXPECT_EQ(links, QList<int>{1});
    EXPECT_EQ(b.GetLoopbackErrorInfo(kSender, 1), 3u);
    EXPECT_EQ(b.GetSenderPortRcvWarning(kSender, 1, 2), 4u);
}

TEST(MonitorTips, KeysSeparateScopesAndLevels) {
    CMonitorTipsData t;
    const SMonitorShow all(erp_AllSender, ert_Receiver);
    const SMonitorShow single(erp_SingleSender, ert_Receiver);
    EXPECT_TRUE(t.GetSenderWarningStr(all, 0).isEmpty());

    t.SetSenderWarningStr(all, 1, "sender");
    t.SetSenderFiberWarningStr(all, 1, 0, "fibre");
    t.SetFiberPortWarningStr(all, 1, 0, 2, "port");
    t.SetPortRcvWarningStr(all, 1, 0, 2, 3, "card");
    EXPECT_EQ(t.GetSenderWarningStr(all, 1), "sender");
    EXPECT_EQ(t.GetSenderFiberWarningStr(all, 1, 0), "fibre");
    EXPECT_EQ(t.GetFiberPortWarningStr(all, 1, 0, 2), "port");
    EXPECT_EQ(t.GetPortRcvWarningStr(all, 1, 0, 2, 3), "card");
    EXPECT_TRUE(t.GetSenderWarningStr(single, 1).isEmpty());
    EXPECT_TRUE(t.GetSenderWarningStr(SMonitorShow(erp_AllSender, ert_RcvFan), 1).isEmpty());
    EXPECT_TRUE(t.GetSenderWarningStr(all, 2).isEmpty());
    EXPECT_TRUE(t.GetPortRcvWarningStr(all, 1, 0, 2, 4).isEmpty());

    // A fibre-link tip of a sender without links (-1) fills the same 32 one
    // bits as the sender tip.
    t.SetSenderFiberWarningStr(all, 5, -1, "no links");
    EXPECT_EQ(t.GetSenderWarningStr(all, 5), "no links");
    // Sender indexes keep 16 bits: 0x10001 is sender 1.
    EXPECT_EQ(t.GetSenderWarningStr(all, 0x10001), "sender");
    t.SetSenderWarningStr(all, 1, "again");
    EXPECT_EQ(t.GetSenderWarningStr(all, 1), "again");

    // Each field has its own bits: view type 1 of sender 0 is not sender
    // 256 of view type 0, card 256 is not card 0, and a port tip is not the
    // tip of the port's card 0.
    const SMonitorShow feed(erp_AllSender, ert_Feedstage);
    t.SetSenderWarningStr(feed, 256, "sender 256");
    EXPECT_TRUE(t.GetSenderWarningStr(SMonitorShow(erp_AllSender, ert_Receiver), 0).isEmpty());
    t.SetPortRcvWarningStr(all, 1, 0, 2, 256, "card 256");
    EXPECT_TRUE(t.GetPortRcvWarningStr(all, 1, 0, 2, 0).isEmpty());
    EXPECT_EQ(t.GetFiberPortWarningStr(all, 1, 0, 2), "port");

    CMonitorTipsData copy;
    copy = t;
    t.SetToDefault();
    EXPECT_TRUE(t.GetSenderWarningStr(all, 1).isEmpty());
    EXPECT_EQ(copy.GetSenderWarningStr(all, 1), "again");

    EXPECT_TRUE(all != single);
    EXPECT_TRUE(all != SMonitorShow(erp_AllSender, ert_RcvFan));
    EXPECT_FALSE(all != SMonitorShow(erp_AllSender, ert_Receiver));
}

TEST(MonitorRcvShow, PackedKeysAndTheirOverflow) {
    CMonitorRcvShowData r;
    r.SetRcvShowStr(ert_RcvTemperature, 1, 2, 3, "41.5");
    EXPECT_EQ(r.GetRcvShowStr(ert_RcvTemperature, 1, 2, 3), "41.5");
    EXPECT_TRUE(r.GetRcvShowStr(ert_RcvHumidity, 1, 2, 3).isEmpty());
    EXPECT_TRUE(r.GetRcvShowStr(ert_RcvTemperature, 1, 2, 4).isEmpty());

    // Fields are not masked: sender 256 in view 2 is sender 0 in view 3
    // (2 << 28 | 256 << 20 == 3 << 28); port 256 is sender + 1; card 4096 is
    // port + 1.
    r.SetRcvShowStr(ert_RcvTemperature, 256, 0, 0, "wide sender");
    EXPECT_EQ(r.GetRcvShowStr(ert_RcvHumidity, 0, 0, 0), "wide sender");
    r.SetRcvShowStr(ert_RcvFan, 0, 256, 0, "wide port");
    EXPECT_EQ(r.GetRcvShowStr(ert_RcvFan, 1, 0, 0), "wide port");
    r.SetRcvShowStr(ert_RcvPower, 0, 0, 4096, "wide card");
    EXPECT_EQ(r.GetRcvShowStr(ert_RcvPower, 0, 1, 0), "wide card");
    // The top view still fits: 10 << 28 is below 2^32.
    r.SetRcvShowStr(ert_RcvVoltage, 255, 255, 4095, "top");
    EXPECT_EQ(r.GetRcvShowStr(ert_RcvVoltage, 255, 255, 4095), "top");
    EXPECT_TRUE(r.GetRcvShowStr(ert_RcvPower, 255, 255, 4095).isEmpty());

    CMonitorRcvShowData copy;
    copy = r;
    r.SetToDefault();
    EXPECT_TRUE(r.GetRcvShowStr(ert_RcvTemperature, 1, 2, 3).isEmpty());
    EXPECT_EQ(copy.GetRcvShowStr(ert_RcvTemperature, 1, 2, 3), "41.5");
}
