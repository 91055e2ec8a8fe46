// Monitoring a simulated Z sender (in this process, on loopback) that goes
// down and comes back: the status bar's count of senders online and the
// monitoring page's port lamps follow the sender's state with each cycle.
// Before, the count kept the state of the cycle before (1 while the sender
// was down, 0 once it was back) and the lamps stayed green under a sender
// shown offline.
#include "WholeJob.h"

#include "CustomLabel.h"
#include "Devlogic.h"
#include "ISenderLogic.h"
#include "IMonitorLogic.h"
#include "MonitorMainViewDlg.h"
#include "MonitorToolBarDlg.h"
#include "MonitorTreeDlg.h"
#include "Monitoring.h"
#include "MonitoringGlobal.h"
#include "PortWidget.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "QStatusArea.h"
#include "SenderWidget.h"

namespace {

using namespace wholeprogram;
using monitoring::g_pMonitorLogic;

constexpr unsigned kPorts = 2;
constexpr unsigned kCards = 3;

class MonitoringOnSimulator : public SimulatorJob {
protected:
    void SetUp() override { StartOn('Z', kPorts, kCards, 0, kCabinetSize); }
    void TearDown() override {
        if (g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()) g_pMonitorLogic->MonitorStop();
        SimulatorJob::TearDown();
    }
    CMonitoring* Page() const { return dynamic_cast<CMonitoring*>(m_host->GetPage(enMonitorDlg)); }
    CSenderWidget* Strip() const { return Page()->GetMainViewDlg()->SenderWidget(); }
    CProcessorTreeWidget* Tree() const {
        return Page()->GetTreeDlg()->findChild<CProcessorTreeWidget*>();
    }
    // The tree's node of all senders, or of the first sender.
    CProcessorTreeWidgetItem* Node(bool sender) const {
        if (!sender) return Tree()->GetRootNode();
        for (CProcessorTreeWidgetItem* item : Tree()->AllNodes())
            if (item->GetNodeType() == EnProcessorNode) return item;
        return nullptr;
    }
    // Cycles asked for at once until the sender is in the state, then one
    // more cycle's refresh of the page; the limit only ends a hang (a cycle
    // on a silent sender waits out its answers).
    bool CyclesUntil(bool online) {
        const auto cycle = [](const std::function<bool()>& done) {
            return QTest::qWaitFor(
                [&] {
                    g_pMonitorLogic->MonitorRefresh();
                    return done();
                },
                180000);
        };
        if (!cycle([&] { return GetHwSenderLogic()->IsSenderOnline(0) == online; })) return false;
        const int before = Page()->GetMainViewDlg()->RefreshCount();
        return cycle([&] { return Page()->GetMainViewDlg()->RefreshCount() > before; });
    }
    QString Online() const { return m_host->GetStatusArea()->GetText().split(" | ").value(2); }
    // The port markers: "W" with a warning, "-" without, "?" hidden.
    QString Lamps() const {
        QString out;
        for (unsigned p = 0; p < kPorts; ++p) {
            const CPortWidget* port = Strip()->PlainPort(int(p));
            out += !port->isVisible() ? "?" : port->IsWarning() ? "W" : "-";
        }
        return out;
    }
    // With the overview of all senders shown (as monitoring starts), the
    // status bar's count; then with the sender shown, its strip's lamps.
    void Look(const QString& online, const QString& lamps, const char* state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(Online(), online);
        Tree()->setCurrentItem(Node(true));
        Settle();
        ASSERT_EQ(Strip()->Data().m_senderIndex, 0);
        EXPECT_EQ(Lamps(), lamps);
        EXPECT_EQ(
            CSenderWidget::PicturePath(Strip()->StateLabel()),
            lamps == "WW" ? ":/Monitor/SenderSrc/Offline.svg" : ":/Monitor/SenderSrc/Normal.svg");
        Tree()->setCurrentItem(Node(false));
        Settle();
    }
};

TEST_F(MonitoringOnSimulator, TheOnlineCountAndThePortLampsFollowTheSender) {
    SMessages messages;
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    ASSERT_NO_FATAL_FAILURE(DrawCabinets(QPointF(100, 400)));
    ASSERT_TRUE(m_host->SwitchInterfaceType(enMonitorDlg));
    Settle();
    ASSERT_NE(Page(), nullptr);
    ASSERT_NE(g_pMonitorLogic, nullptr);
    ASSERT_NE(Tree(), nullptr);
    ASSERT_NE(Node(true), nullptr);
    Tree()->setCurrentItem(Node(false));
    Settle();
    messages.answer = CMB_Yes;
    Page()->GetToolBarDlg()->GetButton(1)->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return g_pMonitorLogic->IsMonitoring(); }, 20000))
        << messages.texts.join(" | ").toStdString();
    const QString one = Tr("QStatusArea", "在线主控：%1").arg(1);
    const QString none = Tr("QStatusArea", "在线主控：%1").arg(0);
    ASSERT_TRUE(CyclesUntil(true));
    Look(one, "--", "online");

    m_sim->Stop();
    ASSERT_TRUE(CyclesUntil(false)) << "the sender stayed online";
    Look(none, "WW", "down");

    std::string why;
    ASSERT_TRUE(m_sim->Start(&why)) << why;
    ASSERT_TRUE(CyclesUntil(true)) << "the sender did not come back";
    Look(one, "--", "back");
}

}  // namespace
