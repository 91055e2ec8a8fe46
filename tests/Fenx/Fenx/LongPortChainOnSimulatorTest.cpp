// A simulated Z sender whose ports chain more cards than a port may hold
// (1,024, as many as one detection answer carries): the logic carries the
// engine's answer and names the ports, and the device page's "Detect
// devices" says so for each such port with the limit, where it showed the
// sender without a card and said nothing. Ports within the limit keep their cards;
// a port past it keeps none, as it was not read whole.
#include "WholeJob.h"

#include <memory>
#include <vector>

#include "ConnectionSidePanelDlg.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "RuntimeData.h"
#include "DevlogicGlobal.h"
#include "Layout.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "SimulatedSender.h"
#include "Statusboard.h"

namespace {

using namespace wholeprogram;

constexpr int kPortCards = 1024;
// The kernel limit the S burst needs: the link asks for 2 MB, the kernel
// grants twice the smaller of that and its limit, and 1,900 datagrams take
// about 1.6 MB of it.
constexpr size_t kSBurstBytes = size_t(1) << 20;

struct SChainCase {
    const char* name;
    char model;                    // 'Z' on its cascade, 'S' on its star network
    std::vector<unsigned> chains;  // cards behind each port
};

const SChainCase kChainCases[] = {
    // The wall of the report: every port past the limit.
    {"FivePortsOf1900", 'Z', {1900, 1900, 1900, 1900, 1900}},
    // One card past the limit is too long; the limit itself is read whole.
    {"MixedAtTheLimit", 'Z', {3, 1025, 1024, 1900, 2}},
    // The same over the S sender's six ports, a datagram a card.
    {"SMixedAtTheLimit", 'S', {3, 1025, 1024, 1900, 2, 4}},
};

class LongPortChain : public WholeProgram, public ::testing::WithParamInterface<SChainCase> {
protected:
    void SetUp() override {
        FENX_REQUIRE_ISOLATED_NETWORK();
        // The S sender answers a datagram a card at once: 1,900 of them.
        if (GetParam().model == 'S') FENX_REQUIRE_RECEIVE_BUFFER(kSBurstBytes);
        fenxtest::CSimulatedSender::SOptions o;
        o.model = GetParam().model;
        o.ports = Ports();
        o.cardsPerPort = 1900;
        o.chainOfPort = GetParam().chains;
        // Small cards, so that a port's row stays within the sender's words.
        o.cardWidth = o.cardHeight = 4;
        m_sim = std::make_unique<fenxtest::CSimulatedSender>(o);
        std::string why;
        ASSERT_TRUE(m_sim->StartOnFreeAddress(&why)) << why;
        WholeProgram::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(RestartDetecting(QString::fromStdString(m_sim->Options().ip)));
    }
    void TearDown() override {
        if (m_window) WholeProgram::TearDown();
        if (m_sim) m_sim->Stop();
        RestoreDetection();
    }
    unsigned Ports() const { return unsigned(GetParam().chains.size()); }
    bool TooLong(int port) const { return int(GetParam().chains[size_t(port)]) > kPortCards; }
    int Kept(int port) const { return TooLong(port) ? 0 : int(GetParam().chains[size_t(port)]); }
    // The sentence the page says for each port past the limit.
    QString Expected() const {
        QStringList lines;
        for (int p = 0; p < int(Ports()); ++p)
            if (TooLong(p))
                lines << Tr("QObject",
                            "主控%1的输出口%2所接的接收卡超过一个输出口可带的%3张，"
                            "未能完整读取，该输出口不显示接收卡。")
                             .arg(1)
                             .arg(p + 1)
                             .arg(kPortCards);
        return lines.join('\n');
    }

    // Every page on, the soft-edge page with its advanced panel.
    static constexpr const char* kAdvancedSoftEdge =
        "SupportCalibration=1\nShowCalibration=1\nSupportBlendline=1\nShowBlendline=1\n"
        "SupportGamutAdjustment=1\nShowGamutAdjustment=1\n";

    std::unique_ptr<fenxtest::CSimulatedSender> m_sim;
};

TEST_P(LongPortChain, DetectionNamesThePortsPastTheLimitAndKeepsTheOthers) {
    m_host->OpenStartProject();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    Settle();
    auto* page = dynamic_cast<CStatusboard*>(m_host->GetPage(enDeviceInfoDlg));
    ASSERT_NE(page, nullptr);

    // The page: "Detect devices" says which ports, once each.
    QStringList said;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        said << box->Text();
        box->Answer(CMB_Ok);
    });
    page->DetectButton()->click();
    Settle();
    CCustomMessageBox::SetShowHook(nullptr);
    EXPECT_EQ(said, QStringList{Expected()});
    int kept = 0;
    for (int p = 0; p < int(Ports()); ++p) kept += Kept(p);
    CSenderDataModel* tree = page->Tree()->Model();
    ASSERT_EQ(tree->rowCount(), 1);
    // The sender's card count (blank for none).
    EXPECT_EQ(tree->index(0, 4).data().toInt(), kept);

    // The logic: the ports the page's detection named, by sender index,
    // the cards it kept, and its code for a long port asked alone.
    std::vector<int> named;
    int sender = -1, port = -1;
    for (int n = 0; g_pReceiverLogic->GetLongChain(n, sender, port); ++n) {
        EXPECT_EQ(sender, 0);
        named.push_back(port);
    }
    std::vector<int> expected;
    for (int p = 0; p < int(Ports()); ++p)
        if (TooLong(p)) expected.push_back(p);
    EXPECT_EQ(named, expected);
    for (int p = 0; p < int(Ports()); ++p) EXPECT_EQ(g_pReceiverLogic->GetRcvCount(0, p), Kept(p));
    EXPECT_EQ(g_pReceiverLogic->DetectPortReceiver(0, expected.front(), nullptr),
              RC_PORT_CHAIN_TOO_LONG);
    EXPECT_EQ(g_pReceiverLogic->GetLongChainCount(), 1);
    EXPECT_EQ(g_pReceiverLogic->DetectPortReceiver(0, 0, nullptr) == RC_OK, !TooLong(0));
    EXPECT_EQ(g_pReceiverLogic->GetLongChainCount(), TooLong(0) ? 1 : 0);

    // The layout page's "Read back connection" says the same and reads
    // nothing back over the wall.
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    auto* layout = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(layout, nullptr);
    said.clear();
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        said << box->Text();
        box->Answer(CMB_Ok);
    });
    layout->GetConnectionSidePanelDlg()->ReadBackButton()->click();
    Settle();
    CCustomMessageBox::SetShowHook(nullptr);
    EXPECT_EQ(said, QStringList{Expected()});

    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

// Each page that reads the screen ("Get screen info": soft edge, colour,
// calibration, the advanced soft edge) says the same of the ports past the
// limit, once a press, and takes no screen from a wall not read whole: a
// second press says it again rather than that the connection differs.
TEST_P(LongPortChain, EveryPageThatReadsTheScreenNamesThePortsPastTheLimit) {
    m_host->OpenStartProject();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    m_window->show();
    const struct {
        EInterfaceDlg page;
        const char* context;
        bool advanced;  // the soft-edge page's advanced panel
    } pages[] = {{enBlendlineDlg, "CSidePanelNormalBlendlineDlg", false},
                 {enColorBrightDlg, "CSidePanelHuecraftDlg", false},
                 {enCalibrationDlg, "CCalibrationSiderPanelDlg", false},
                 {enBlendlineDlg, "CSidePanelAdvanceBlendlineDlg", true}};
    QStringList said;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        said << box->Text();
        box->Answer(CMB_Ok);
    });
    for (const auto& p : pages) {
        // The advanced soft edge is offered for the S sender only.
        if (p.advanced && GetParam().model != 'S') continue;
        SwitchPages(p.advanced ? kAdvancedSoftEdge : kAllPagesOn);
        ASSERT_TRUE(m_host->SwitchInterfaceType(p.page)) << p.context;
        Settle();
        ChooseSenderInTrees(m_window.get());
        for (int press = 0; press < 2; ++press) {
            QAbstractButton* read = nullptr;
            for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled() && b->text() == Tr(p.context, "获取屏幕信息"))
                    read = b;
            ASSERT_NE(read, nullptr) << p.context;
            said.clear();
            fenxtest::WhileModal([&] { read->click(); }, [](QWidget*) {});
            Settle();
            EXPECT_EQ(said, QStringList{Expected()}) << p.context << " press " << press + 1;
            EXPECT_FALSE(GetRuntimeData()->IsGotScreenInfo()) << p.context;
        }
    }
    CCustomMessageBox::SetShowHook(nullptr);
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

INSTANTIATE_TEST_SUITE_P(Chains, LongPortChain, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
