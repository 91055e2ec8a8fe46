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
// each port's list its columns.
struct SView {
    QStringList titles;
    QStringList sender;
    QStringList ports;
    QList<QStringList> cards;
};

// The columns both views hold. The others show what the simulated sender
// does not imitate of the demo device: its name ("Simulated sender"; the
// demo record has none, and the tree names the sender by its model), its
// inputs (the demo's HDMI 1920 x 1080 at 60 Hz; the simulated sender
// reports none, so "No signal"), and of its cards the type and version
// (the demo's Cendrovan cards, type 45 version 1.55; the simulated ones are
// of type 17 version 1.0), the temperature (42.8 + the card's number; 0)
// and the running time (2:22:16; none).
constexpr int kSenderModel = 2, kSenderState = 4;
constexpr int kCardPort = 0, kCardNumber = 1, kCardCable = 4;

class DemoAndSimulatorViews : public WholeProgram {
protected:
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
    m_sim = StartedSender('Z', unsigned(ports), unsigned(cards), kGestrin);
    ASSERT_NE(m_sim, nullptr);
    ASSERT_NO_FATAL_FAILURE(RestartDetecting(QString::fromStdString(m_sim->Options().ip)));
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    const SView live = Shown(&said);
    EXPECT_EQ(said, QStringList());

    // The demo device as its model is given: "Gestrin", edition 1.0, its
    // 30 cards.
    ASSERT_EQ(demo.sender.size(), 5);
    EXPECT_EQ(demo.sender[kSenderModel], "Gestrin 1.0");
    EXPECT_EQ(demo.sender[kSenderState], "30");
    ASSERT_EQ(live.sender.size(), demo.sender.size());
    EXPECT_EQ(live.titles, demo.titles);
    EXPECT_EQ(live.sender[kSenderModel], demo.sender[kSenderModel]);
    EXPECT_EQ(live.sender[kSenderState], demo.sender[kSenderState]);
    EXPECT_EQ(live.ports, demo.ports);
    ASSERT_EQ(demo.cards.size(), ports * cards);
    ASSERT_EQ(live.cards.size(), demo.cards.size());
    for (int i = 0; i < demo.cards.size(); ++i)
        for (int c : {kCardPort, kCardNumber, kCardCable})
            EXPECT_EQ(live.cards[i].value(c), demo.cards[i].value(c))
                << "card " << i << " column " << c;
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

}  // namespace
