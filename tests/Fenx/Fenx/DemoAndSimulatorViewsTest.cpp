// Two views of one device: the demo set imitates exactly one sender of its
// model with its cards, so the program shows the same on the device page in
// demo mode and on a simulated sender set up as that model with those
// cards, for every field both hold. The demo "Gestrin" is a Z-family sender
// of type 21 with six ports of five cards each.
#include "WholeJob.h"

#include <memory>

#include "DemoReceiverData.h"
#include "DemoSenderData.h"
#include "DevlogicGlobal.h"
#include "ReceiverListModel.h"
#include "ReceiverListView.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "SenderTreeDefine.h"
#include "Statusboard.h"

namespace {

using namespace wholeprogram;

constexpr int kGestrin = 21;

// What the device page shows after its detection: the sender row's
// columns by their titles, a line per port of the tree, and per card of
// each port's list its columns by theirs.
struct SView {
    QStringList titles;
    QStringList sender;
    QStringList ports;
    QStringList cardTitles;
    QList<QStringList> cards;
};

// Every column is compared. The simulated sender is set up as the demo
// device: named "Gestrin" as the demo project names its sender, the demo's
// two inputs (HDMI and DVI, 1920 x 1080 at 60 Hz) in its detection answer,
// and cards of type 45 (Cendrovan) at version 1.55, running for 8,536,642
// ms, warmer by a degree per place behind the port. Only the temperature's
// text differs: a card reports whole degrees and sixteenths, so the
// demo's 42.8 cannot come from a card; the nearest it can report,
// 42 13/16, shows 42.81.
constexpr int kSenderModel = 2, kSenderInput = 3, kSenderState = 4;
constexpr int kCardType = 2, kCardTemperature = 3, kCardRunning = 5;

// The demo device as the simulator imitates it.
fenxtest::CSimulatedSender::SOptions DemoGestrin(unsigned ports, unsigned cards) {
    fenxtest::CSimulatedSender::SOptions o;
    o.model = 'Z';
    o.senderType = kGestrin;
    o.ports = ports;
    o.cardsPerPort = cards;
    o.senderName = "Gestrin";
    fenxtest::CSimulatedSender::SOptions::SInput hdmi, dvi;
    dvi.board = dvi.kind = 1;
    o.inputs = {hdmi, dvi};
    o.card.type = 45;
    o.card.versionMajor = 1;
    o.card.versionMinor = 55;
    o.card.temperature = 42 + 13.0 / 16;
    o.card.temperatureStep = 1;
    o.card.runningTime = 8536642;
    return o;
}

// A list as one line, readable in a failure.
std::string Joined(const QStringList& list) {
    return list.join(" | ").toStdString();
}

class DemoAndSimulatorViews : public WholeProgram {
protected:
    // Cards are named from the settings' product-name file, which the
    // first start installs.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RunFirstStartSettings());
        WholeProgram::SetUp();
    }
    void TearDown() override {
        if (m_window) WholeProgram::TearDown();
        if (m_sim) m_sim->Stop();
        RestoreDetection();
    }
    // The device page's detection pressed, then what it shows.
    SView Shown(QStringList* said) {
        SView view;
        m_window->resize(kSizes[0]);
        m_window->show();
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            *said << box->Text();
            box->Answer(CMB_Ok);
        });
        CStatusboard* page = DetectOnDevicePage(m_host);
        CCustomMessageBox::SetShowHook(nullptr);
        if (!page) {
            ADD_FAILURE() << "no device page";
            return view;
        }
        CSenderDataModel* tree = page->Tree()->Model();
        if (tree->rowCount() != 1) {
            ADD_FAILURE() << "senders shown: " << tree->rowCount();
            return view;
        }
        const QModelIndex sender = tree->index(0, 0);
        for (int c = 0; c < tree->columnCount(); ++c) {
            if (!page->Tree()->isColumnHidden(c))
                view.titles << tree->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            view.sender << tree->index(0, c).data().toString();
        }
        for (int p = 0; p < tree->rowCount(sender); ++p) {
            const QModelIndex port = tree->index(p, 0, sender);
            const auto state = tree->index(p, 4, sender).data().value<SFiberPortState>();
            view.ports << QString("%1: %2 cards, %3")
                              .arg(port.data().toString())
                              .arg(state.nPrimaryRcvCount)
                              .arg(state.strPrimaryIcon);
            page->Tree()->setCurrentIndex(port);
            Settle();
            CReceiverListModel* list = page->List()->Model();
            if (view.cardTitles.isEmpty())
                for (int c = 0; c < list->columnCount(); ++c)
                    view.cardTitles
                        << list->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            for (int r = 0; r < list->rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < list->columnCount(); ++c)
                    row << list->index(r, c).data().toString();
                view.cards << row;
            }
        }
        return view;
    }
    std::unique_ptr<fenxtest::CSimulatedSender> m_sim;
};

TEST_F(DemoAndSimulatorViews, TheDevicePageShowsTheSameOfTheDemoModelAndItsSimulatedSender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // In demo mode.
    ASSERT_TRUE(m_host->StartDemoProject(kGestrin));
    ASSERT_TRUE(GetProjectData()->GetDemoModeEnable());
    QStringList said;
    const SView demo = Shown(&said);
    EXPECT_EQ(said, QStringList());
    const int ports = g_pDemoSenderData->GetPortCount(0);
    const int cards = g_pDemoReceiverData->GetRcvCount(0, 0);
    ASSERT_EQ(ports, 6);
    ASSERT_EQ(cards, 5);

    // The simulated sender set up as the demo's model and cards, found at
    // its address.
    m_sim = StartedSender(DemoGestrin(unsigned(ports), unsigned(cards)));
    ASSERT_NE(m_sim, nullptr);
    ASSERT_NO_FATAL_FAILURE(RestartDetecting(QString::fromStdString(m_sim->Options().ip)));
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    const SView live = Shown(&said);
    EXPECT_EQ(said, QStringList());

    // The demo device as its model is given: "Gestrin", edition 1.0, its
    // first input, its 30 cards of type 45 at version 1.55, running for
    // 2:22:16.
    ASSERT_EQ(demo.sender.size(), 5);
    EXPECT_EQ(demo.sender[kSenderModel].toStdString(), "Gestrin 1.0");
    EXPECT_EQ(demo.sender[kSenderInput].toStdString(), "HDMI 1920x1080@60Hz");
    EXPECT_EQ(demo.sender[kSenderState].toStdString(), "30");
    EXPECT_EQ(Joined(live.titles), Joined(demo.titles));
    EXPECT_EQ(Joined(live.sender), Joined(demo.sender));
    EXPECT_EQ(Joined(live.ports), Joined(demo.ports));
    ASSERT_EQ(demo.cards.size(), ports * cards);
    ASSERT_EQ(live.cards.size(), demo.cards.size());
    for (int i = 0; i < demo.cards.size(); ++i) {
        const QStringList& d = demo.cards[i];
        const QStringList& l = live.cards[i];
        EXPECT_EQ(d.value(kCardType).toStdString(), "Cendrovan 1.55") << i;
        EXPECT_EQ(d.value(kCardRunning).toStdString(), "2:22:16") << i;
        for (int c = 0; c < d.size(); ++c) {
            if (c != kCardTemperature) {
                EXPECT_EQ(l.value(c).toStdString(), d.value(c).toStdString())
                    << "card " << i << " column " << c;
            }
        }
        // Card n of a port: 42.8 + n degrees in demo mode; 42 13/16 + n as
        // the card reports it.
        const int n = i % cards;
        EXPECT_EQ(d.value(kCardTemperature).toStdString(),
                  QString::fromUtf8("%1.80°C").arg(42 + n).toStdString())
            << i;
        EXPECT_EQ(l.value(kCardTemperature).toStdString(),
                  QString::fromUtf8("%1.81°C").arg(42 + n).toStdString())
            << i;
    }
    EXPECT_EQ(Joined(live.cardTitles), Joined(demo.cardTitles));
    EXPECT_EQ(demo.cardTitles.size(), 6);
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

}  // namespace
