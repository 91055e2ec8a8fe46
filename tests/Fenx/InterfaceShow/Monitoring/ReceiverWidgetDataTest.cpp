// The receiving-card grid's data: card states per view type from the
// warning word, with monitoring on and off, and the changed flag that only
// structural changes raise.
#include "ReceiverWidgetData.h"
#include "ViewsFixture.h"

using namespace monitoringtest;

namespace {

// Gathers the cards of a small project through CReceiverWidgetData::UpdateInfo and checks the maps
// it fills, keyed by port and then by card. SetUp gives sender 0 two cards on port 0 and one on
// port 1. A test changes the project, the sender model or the monitoring data, calls UpdateInfo
// with a sender index, and then reads the maps. UpdateInfo has to run after the change, as the
// maps hold what the last gathering found. IsChanged clears its flag when read, so tests also call
// it to start the next step from a clean flag.
class ReceiverWidgetData : public CViewsFixture {
protected:
    void SetUp() override {
        CViewsFixture::SetUp();
        s = AddSender(2);
        PlaceCard(s, 0, 0, 0, 0, 100, 50);
        PlaceCard(s, 0, 1, 100, 0, 100, 50);
        PlaceCard(s, 1, 0, 0, 50, 100, 50);
    }
    // Card (0, 0) with the word, card (0, 1) without any.
    void Warn(uint32_t word) {
        CMonitorWarningData w;
        w.SetSenderPortRcvWarning(Address(0), 0, 0, word);
        SetWarnings(w);
    }
    CSender* s = nullptr;
    CReceiverWidgetData data;
};

// Bit 0 means offline and hides the alarm: 0xFFFFFFFF gives offline true and alarm false. Another
// bit alarms only in views it belongs to, so word 2 alarms in the receiver and temperature views,
// while humidity needs word 4.
TEST_F(ReceiverWidgetData, StatesFollowTheWordAndTheViewType) {
    monitor.monitoring = true;
    struct {
        uint32_t word;
        ERenderType view;
        bool offline, alarm;
    } cases[] = {
        {1, ert_Receiver, true, false},
        {2, ert_Receiver, false, true},
        {2, ert_RcvTemperature, false, true},
        {2, ert_RcvHumidity, false, false},
        {4, ert_RcvHumidity, false, true},
        {0xFFFFFFFF, ert_RcvFan, true, false},
        {1u << 16, ert_RcvCableDetection, false, true},
        {1u << 11, ert_RcvPower, false, true},
        {1u << 12, ert_RcvPower, false, false},
        {1u << 15, ert_RcvVoltage, false, true},
        {1u << 5, ert_RcvCabinetDoor, false, true},
        {1u << 6, ert_RcvCableError, false, true},
        {1u << 3, ert_RcvSmoke, false, true},
        {2, ert_Feedstage, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "word " << c.word << " view " << c.view);
        Warn(c.word);
        SetView(c.view);
        data.UpdateInfo(0);
        EXPECT_EQ(data.m_mapRcvOffline[0][0], c.offline);
        EXPECT_EQ(data.m_mapRcvAlarm[0][0], c.alarm);
        // The neighbour on the same port has no word, so a state applied to the whole port would
        // show up here.
        EXPECT_FALSE(data.m_mapRcvOffline[0][1]);
        EXPECT_FALSE(data.m_mapRcvAlarm[0][1]);
    }
}

TEST_F(ReceiverWidgetData, StoppedMonitoringKeepsTextsAndTipsButNoStates) {
    monitor.monitoring = false;
    // Word 3 has both the offline and the temperature bit, so with monitoring on this card could
    // not come out with both states false.
    Warn(3);
    const SMonitorShow show{erp_SingleSender, ert_Receiver};
    CMonitorTipsData tips;
    tips.SetPortRcvWarningStr(show, 0, -1, 0, 0, "hot and missing");
    GetMonitorData()->SetTipData(tips);
    CMonitorRcvShowData texts;
    texts.SetRcvShowStr(ert_Receiver, 0, 1, 0, "42\n7");
    GetMonitorData()->SetRcvShowData(texts);
    data.UpdateInfo(0);
    EXPECT_FALSE(data.m_mapRcvOffline[0][0]);
    EXPECT_FALSE(data.m_mapRcvAlarm[0][0]);
    EXPECT_EQ(data.m_mapRcvTips[0][0], "hot and missing");
    EXPECT_EQ(data.m_mapRcvShowStr[1][0], "42\n7");
    // A card without a word has no tip.
    EXPECT_EQ(data.m_mapRcvTips[0][1], "");
}

TEST_F(ReceiverWidgetData, OnlyStructuralChangesAreReported) {
    data.UpdateInfo(0);
    EXPECT_TRUE(data.IsChanged());  // the first gathering
    EXPECT_FALSE(data.IsChanged()) << "reported once";
    EXPECT_EQ(data.m_mapPortRcvCount, (QMap<int, int>{{0, 2}, {1, 1}}));
    EXPECT_EQ(data.m_mapPortRcvRect[0][1], QRect(100, 0, 100, 50));

    data.UpdateInfo(0);
    EXPECT_FALSE(data.IsChanged()) << "nothing changed";
    monitor.monitoring = true;
    Warn(2);
    data.UpdateInfo(0);
    EXPECT_FALSE(data.IsChanged()) << "new warnings only";
    // The alarm is in the map although the flag stayed down, so a user of this data must recolour
    // on refresh without waiting for IsChanged.
    EXPECT_TRUE(data.m_mapRcvAlarm[0][0]);

    // The changes add up on the same project and data object, so their order counts: the last one
    // leaves sender 0 for a new sender.
    struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a card moves",
         [&] { s->GetPort(0)->m_portProject.GetTileSet()->GetTileByRcvCnntIndex(1)->SetX(120); }},
        {"a card is added", [&] { PlaceCard(s, 1, 1, 100, 50, 100, 50); }},
        {"the port count grows", [&] { s->SetPortCount(4); }},
        {"another sender", [&] { AddSender(2); }},
    };
    int sender = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Index 1 exists only once the change has added the second sender, so the switch comes
        // after it.
        if (QString(c.what) == "another sender") sender = 1;
        data.UpdateInfo(sender);
        EXPECT_TRUE(data.IsChanged());
        data.UpdateInfo(sender);
        EXPECT_FALSE(data.IsChanged());
    }
}

TEST_F(ReceiverWidgetData, PortCountFromFourToEightGainsThePorts) {
    s->SetPortCount(4);
    data.UpdateInfo(0);
    // This read also clears the flag, so the next check answers for the step from 4 to 8 alone.
    ASSERT_TRUE(data.IsChanged());
    s->SetPortCount(8);
    data.UpdateInfo(0);
    EXPECT_TRUE(data.IsChanged());
    EXPECT_EQ(data.m_portCount, 8);
    // No card was placed on ports 2 to 7, yet they have entries in both maps.
    EXPECT_EQ(data.m_mapPortRcvCount.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(data.m_mapPortRcvRect.size(), 8);
}

// A fixed-backup processor numbering its backup ports from 80 reads the
// backup port's word when the main one has none.
TEST_F(ReceiverWidgetData, BackupPortWordOf0x20002) {
    monitor.monitoring = true;
    sender.At(0).type = 0x20002;
    sender.At(0).fixedBackup = true;
    CMonitorWarningData w;
    w.SetSenderPortRcvWarning(Address(0), 80, 0, 1);
    // Port 1 has a word of its own and shows it as an alarm, while port 0 has none and takes the
    // word stored under 0 + 80.
    w.SetSenderPortRcvWarning(Address(0), 1, 0, 2);
    SetWarnings(w);
    data.UpdateInfo(0);
    EXPECT_TRUE(data.m_mapRcvOffline[0][0]);
    EXPECT_TRUE(data.m_mapRcvAlarm[1][0]);
    sender.At(0).type = 0x20004;
    data.UpdateInfo(0);
    EXPECT_FALSE(data.m_mapRcvOffline[0][0]) << "other models look at port 0 again";
}

// Cabinets 0, 1, 3 renumbered 0, 2, 3 keep two rectangles on the port, but
// card 1 lost its cabinet: its rectangle goes and card 2 gets one, with its
// state.
TEST_F(ReceiverWidgetData, RenumberedCabinetDropsTheCardThatLostIt) {
    CSender* t = AddSender(1);
    PlaceCard(t, 0, 0, 0, 0, 10, 10);
    // The tile is kept so that it can be renumbered in place later.
    CTile* second = PlaceCard(t, 0, 1, 10, 0, 10, 10);
    PlaceCard(t, 0, 3, 20, 0, 10, 10);
    data.UpdateInfo(1);
    ASSERT_EQ(data.m_mapPortRcvRect[0].keys(), (QList<int>{0, 1}));
    data.IsChanged();

    second->SetBeginRcvCnnt(2);
    data.UpdateInfo(1);
    EXPECT_TRUE(data.IsChanged());
    // Comparing keys is what tells the two layouts apart, since the number of rectangles is two
    // both times.
    EXPECT_EQ(data.m_mapPortRcvRect[0].keys(), (QList<int>{0, 2}));
    EXPECT_EQ(data.m_mapPortRcvRect[0].value(2), QRect(10, 0, 10, 10));
    // The card past the gap is drawn, and gets its state.
    monitor.monitoring = true;
    CMonitorWarningData w;
    w.SetSenderPortRcvWarning(Address(1), 0, 2, 2);
    SetWarnings(w);
    data.UpdateInfo(1);
    EXPECT_TRUE(data.m_mapRcvAlarm[0][2]);
}

}  // namespace
