// The program on the engine's road, as a user with hardware meets it: the
// detection set to one address where a simulated sender with its cards
// answers (in this process, on loopback), of the Z family on its stream and
// of the S family on datagrams, and a video processor on its stream.
// Started so, the program leaves demo mode; the device page's detection
// shows the sender, its ports and the cards behind each.
#include "WholeProgram.h"

#include <QAbstractButton>
#include <QToolButton>

#include <memory>

#include <QTreeWidgetItemIterator>

#include "FeedstageLayerView.h"
#include "FeedstageTreeWidget.h"
#include "ReceiverHeaderView.h"
#include "ReceiverListModel.h"
#include "ReceiverListView.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "SenderTreeDefine.h"
#include "SimulatedSender.h"
#include "Statusboard.h"

namespace {

using namespace wholeprogram;

// Six ports: the S family's sender type has them.
constexpr unsigned kPorts = 6;
constexpr unsigned kCards = 2;

class SimulatedSenderProgram : public WholeProgram, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        FENX_REQUIRE_ISOLATED_NETWORK();
        fenxtest::CSimulatedSender::SOptions o;
        o.model = GetParam();
        o.ports = kPorts;
        o.cardsPerPort = kCards;
        m_sim = std::make_unique<fenxtest::CSimulatedSender>(o);
        std::string why;
        ASSERT_TRUE(m_sim->StartOnFreeAddress(&why)) << why;
        WholeProgram::SetUp();
        if (HasFatalFailure()) return;
        // The settings a user gives, kept in the settings files; then the
        // program starts again with them.
        ASSERT_NO_FATAL_FAILURE(RestartDetecting(QString::fromStdString(m_sim->Options().ip)));
    }
    void TearDown() override {
        if (m_window) WholeProgram::TearDown();
        if (m_sim) m_sim->Stop();
        RestoreDetection();
    }
    CStatusboard* Page() const {
        return dynamic_cast<CStatusboard*>(m_host->GetPage(enDeviceInfoDlg));
    }

    std::unique_ptr<fenxtest::CSimulatedSender> m_sim;
};

TEST_P(SimulatedSenderProgram, LeavesDemoModeAndShowsTheSenderAndItsCards) {
    // The start as main() makes it: what answers is taken, no demo set.
    m_host->OpenStartProject();
    EXPECT_FALSE(GetProjectData()->GetDemoModeEnable());
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);

    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    Settle();
    CStatusboard* page = Page();
    ASSERT_NE(page, nullptr);
    QStringList said;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        said << box->Text();
        box->Answer(CMB_Ok);
    });
    ASSERT_TRUE(page->DetectButton()->isEnabled());
    page->DetectButton()->click();
    Settle();
    CCustomMessageBox::SetShowHook(nullptr);
    EXPECT_TRUE(said.isEmpty()) << said.join(" | ").toStdString();
    EXPECT_FALSE(GetProjectData()->GetDemoModeEnable());

    // One sender, its card count in the state column, a row per port with
    // that port's cards.
    CSenderDataModel* tree = page->Tree()->Model();
    ASSERT_EQ(tree->rowCount(), 1);
    const QModelIndex sender = tree->index(0, 0);
    // The S family's sender sits on a star network, where each sender has
    // its own address and the tree names it; the Z family's is a cascade.
    EXPECT_EQ(page->Tree()->HeaderView()->isSectionHidden(1), GetParam() == 'Z');
    if (GetParam() == 'S') {
        const auto ip = tree->index(0, 1).data().value<SSenderIPState>();
        EXPECT_EQ(ip.strIP, QString::fromStdString(m_sim->Options().ip));
        EXPECT_TRUE(ip.bOnline);
    }
    EXPECT_EQ(tree->index(0, 4).data().toString(), QString::number(kPorts * kCards));
    ASSERT_EQ(tree->rowCount(sender), int(kPorts));
    for (int p = 0; p < int(kPorts); ++p) {
        const QModelIndex port = tree->index(p, 0, sender);
        EXPECT_EQ(port.data().toString(), Tr("CSenderInfoTreeView", "输出口 %1").arg(p + 1));
        const auto state = tree->index(p, 4, sender).data().value<SFiberPortState>();
        EXPECT_EQ(state.nPrimaryRcvCount, int(kCards)) << p;
        EXPECT_EQ(state.strPrimaryIcon, "/Port/PrimaryON") << p;
        // The port picked in the tree lists its cards.
        page->Tree()->setCurrentIndex(port);
        Settle();
        EXPECT_EQ(page->List()->Model()->rowCount(), int(kCards)) << p;
    }
    EXPECT_GT(m_sim->Requests(), 0u);
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

INSTANTIATE_TEST_SUITE_P(Families, SimulatedSenderProgram, ::testing::Values('Z', 'S'),
                         [](const ::testing::TestParamInfo<char>& i) {
                             return std::string(1, i.param);
                         });

}  // namespace

namespace {

// The simulated video processor on the same road: found at the address as
// a processor, the device page shows it with its model and output ports,
// the video-source page its inputs and the layers it holds.
class SimulatedProcessorProgram : public SimulatedSenderProgram {};

TEST_P(SimulatedProcessorProgram, LeavesDemoModeAndShowsTheProcessorItsInputsAndLayers) {
    m_host->OpenStartProject();
    EXPECT_FALSE(GetProjectData()->GetDemoModeEnable());
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);

    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    Settle();
    CStatusboard* page = Page();
    ASSERT_NE(page, nullptr);
    QStringList said;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        said << box->Text();
        box->Answer(CMB_Ok);
    });
    ASSERT_TRUE(page->DetectButton()->isEnabled());
    page->DetectButton()->click();
    Settle();
    CCustomMessageBox::SetShowHook(nullptr);
    EXPECT_TRUE(said.isEmpty()) << said.join(" | ").toStdString();
    EXPECT_FALSE(GetProjectData()->GetDemoModeEnable());

    // The processor by its name, its model and version, a row per port.
    CSenderDataModel* tree = page->Tree()->Model();
    ASSERT_EQ(tree->rowCount(), 1);
    EXPECT_EQ(tree->index(0, 0).data().toString(), "Simulated processor");
    EXPECT_EQ(tree->index(0, 2).data().toString(), "Yarrowin 1.02");
    const QModelIndex processor = tree->index(0, 0);
    const int ports = int(fenxtest::CSimVideoProcessor::Ports().size());
    ASSERT_EQ(tree->rowCount(processor), ports);
    for (int p = 0; p < ports; ++p)
        EXPECT_EQ(tree->index(p, 0, processor).data().toString(),
                  Tr("CSenderInfoTreeView", "输出口 %1").arg(p + 1));

    // Its inputs under it on the video-source page, and its layers on the
    // canvas.
    ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
    Settle();
    auto* sources = m_window->findChild<CFeedstageTreeWidget*>();
    ASSERT_NE(sources, nullptr);
    sources->expandAll();
    QStringList nodes;
    for (QTreeWidgetItemIterator it(sources); *it; ++it) nodes << (*it)->text(0);
    EXPECT_TRUE(
        nodes.contains("Simulated processor(" + QString::fromStdString(m_sim->Options().ip) + ")"))
        << nodes.join(" | ").toStdString();
    for (const auto& board : fenxtest::CSimVideoProcessor::InputBoards())
        for (size_t k = 0; k < board.sourceTypes.size(); ++k) {
            const QString input = QString("Input %1-%2 ").arg(board.slot).arg(k + 1);
            EXPECT_EQ(nodes.filter(input).size(), 1) << input.toStdString();
        }
    auto* canvas = m_window->findChild<CFeedstageLayerView*>();
    ASSERT_NE(canvas, nullptr);
    size_t layers = 0;
    for (const QGraphicsItem* item : canvas->items())
        layers += item->type() == QGraphicsItem::UserType + 4;
    EXPECT_EQ(layers, m_sim->Processor()->Layers(0).size());
    EXPECT_GT(m_sim->Requests(), 0u);
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

INSTANTIATE_TEST_SUITE_P(Processor, SimulatedProcessorProgram, ::testing::Values('V'),
                         [](const ::testing::TestParamInfo<char>& i) {
                             return std::string(1, i.param);
                         });

}  // namespace
