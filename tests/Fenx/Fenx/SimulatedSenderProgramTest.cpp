// The program on the engine's road, as a user with hardware meets it: the
// detection set to one address where a simulated sender with its cards
// answers (in this process, on loopback), of the Z family on its stream and
// of the S family on datagrams, and a video processor on its stream.
// Started so, the program leaves demo mode; the device page's detection
// shows the sender, its ports and the cards behind each.
#include "WholeProgram.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

#include <QTreeWidgetItemIterator>

#include "ControlTreeView.h"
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
// a processor, the device page shows it with its model, output ports and
// the cards behind them, the video-source page its inputs and the layers it
// holds; for what the demo processor of that model holds too, both show the
// same.
class SimulatedProcessorProgram : public SimulatedSenderProgram {
protected:
    struct SShown {
        QString model;       // the device page's model and version
        QStringList ports;   // the rows under the processor
        QStringList inputs;  // the video-source tree's nodes under the processor
        size_t layers = 0;   // on the video-source canvas
    };
    SShown Shown() {
        SShown shown;
        [&] {
            ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
            Settle();
            CSenderDataModel* tree = Page()->Tree()->Model();
            ASSERT_EQ(tree->rowCount(), 1);
            shown.model = tree->index(0, 2).data().toString();
            const QModelIndex processor = tree->index(0, 0);
            for (int p = 0; p < tree->rowCount(processor); ++p)
                shown.ports << tree->index(p, 0, processor).data().toString();
            ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
            Settle();
            auto* sources = m_window->findChild<CFeedstageTreeWidget*>();
            ASSERT_NE(sources, nullptr);
            sources->expandAll();
            for (QTreeWidgetItemIterator it(sources); *it; ++it)
                if ((*it)->parent() && (*it)->parent()->parent()) shown.inputs << (*it)->text(0);
            auto* canvas = m_window->findChild<CFeedstageLayerView*>();
            ASSERT_NE(canvas, nullptr);
            for (const QGraphicsItem* item : canvas->items())
                shown.layers += item->type() == QGraphicsItem::UserType + 4;
        }();
        return shown;
    }
};

TEST_P(SimulatedProcessorProgram, LeavesDemoModeShowsTheProcessorAsTheDemoOfItsModel) {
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

    // The cards behind its first net ports: their count in the state
    // column, each such port's under it, and the port picked lists them.
    CSenderDataModel* tree = page->Tree()->Model();
    ASSERT_EQ(tree->rowCount(), 1);
    EXPECT_EQ(tree->index(0, 4).data().toString(), QString::number(kPorts * kCards));
    const QModelIndex processor = tree->index(0, 0);
    for (int p = 0; p < tree->rowCount(processor); ++p) {
        const QModelIndex port = tree->index(p, 0, processor);
        const int cards = p < int(kPorts) ? int(kCards) : 0;
        EXPECT_EQ(tree->index(p, 4, processor).data().value<SFiberPortState>().nPrimaryRcvCount,
                  cards)
            << p;
        page->Tree()->setCurrentIndex(port);
        Settle();
        EXPECT_EQ(page->List()->Model()->rowCount(), cards) << p;
    }

    const SShown sim = Shown();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(sim.model, "Yarrowin 1.02");
    ASSERT_EQ(sim.ports.size(), int(fenxtest::CSimVideoProcessor::Ports().size()));
    for (int p = 0; p < sim.ports.size(); ++p)
        EXPECT_EQ(sim.ports[p], Tr("CSenderInfoTreeView", "输出口 %1").arg(p + 1));
    // The inputs numbered by their board among the input boards, each its
    // kind and number on the board, and the format of its signal.
    int inputs = 0;
    for (const auto& board : fenxtest::CSimVideoProcessor::InputBoards())
        inputs += int(board.sourceTypes.size());
    ASSERT_EQ(sim.inputs.size(), inputs);
    EXPECT_EQ(sim.inputs[0], "1-HDMI1 (4096x2160@60Hz,8bit,RGB)");
    EXPECT_EQ(sim.inputs[3], "2-DP2 (4096x2160@60Hz,8bit,RGB)");
    EXPECT_EQ(sim.inputs[19], "6-SDI4 (4096x2160@60Hz,8bit,RGB)");
    EXPECT_EQ(sim.layers, m_sim->Processor()->Layers(0).size());
    EXPECT_GT(m_sim->Requests(), 0u);
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;

    // The demo of the model: the same model, ports and inputs (its group
    // holds no layers).
    ASSERT_TRUE(m_host->StartDemoProject(fenxtest::CSimVideoProcessor::kProductCode));
    const SShown demo = Shown();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(demo.model, sim.model);
    EXPECT_EQ(demo.ports, sim.ports);
    EXPECT_EQ(demo.inputs, sim.inputs);
}

// A ".vp" exported from the processor found at its address imports back
// into it: the file names the processor by the address its network record
// holds (it held 0.0.0.0, and the import of that same file said it found no
// parameters for the processor and took nothing), and a second export after
// the import holds every section as the first did. The inputs' section is
// left out of the comparison: the simulated processor does not yet answer
// the per-input colour it keeps, so what the import sent reads back only
// after it.
TEST_P(SimulatedProcessorProgram, ParameterFileExportedFromTheProcessorImportsBackIntoIt) {
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable());
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    Settle();
    QStringList said;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        said << box->Text();
        box->Answer(CMB_Ok);
    });
    Page()->DetectButton()->click();
    Settle();
    ASSERT_TRUE(said.isEmpty()) << said.join(" | ").toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path;
    CManagerLedSetting::SetFileDialogRunner(
        [&](QWidget*, bool, const QString&, const QString&, const QString&) { return path; });
    ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
    Settle();
    auto* view = m_window->findChild<CControlTreeView*>();
    ASSERT_NE(view, nullptr);
    auto act = [&](int action, const QString& file) {
        path = file;
        said.clear();
        ASSERT_NE(view->GetAction(action), nullptr);
        view->GetAction(action)->trigger();
        Settle();
    };
    constexpr int kImportOne = 9, kExportOne = 10;
    const QString first = dir.filePath("first.vp"), second = dir.filePath("second.vp");
    act(kExportOne, first);
    EXPECT_EQ(said, QStringList{Tr("CControlTreeView", "导出成功。")});
    act(kImportOne, first);
    EXPECT_EQ(said, QStringList{Tr("CManagerLedSetting", "导入成功。")});
    act(kExportOne, second);
    EXPECT_EQ(said, QStringList{Tr("CControlTreeView", "导出成功。")});
    CCustomMessageBox::SetShowHook(nullptr);
    CManagerLedSetting::SetFileDialogRunner(nullptr);

    // python3's XML reader: the address, the strategy flag, and each section
    // of the two files side by side.
    const char* script = R"(
import sys, xml.etree.ElementTree as ET
a, b = (ET.parse(f).getroot() for f in sys.argv[1:3])
ip = int(a.find('Processor_1').findtext('NetIP'), 8)
print('.'.join(str((ip >> (8 * k)) & 255) for k in range(4)), a.findtext('bSpecifyIP'))
def sections(root):
    out = {}
    for e in root:
        if e.tag == 'Processor_1':
            for s in e: out['Processor_1/' + s.tag] = ET.tostring(s)
        else:
            out[e.tag] = ET.tostring(e)
    return out
sa, sb = sections(a), sections(b)
for s in (sa, sb): s.pop('Processor_1/inputParamXmlRoot', None)
print(len(sa), ' '.join(sorted(k for k in set(sa) | set(sb) if sa.get(k) != sb.get(k))))
def leaves(e, path, out):
    if len(e) == 0: out.append((path, e.text))
    for i, c in enumerate(e): leaves(c, path + '/' + c.tag + str(i), out)
la, lb = [], []
leaves(a, '', la); leaves(b, '', lb)
for x, y in zip(la, lb):
    if x != y and 'inputParamXmlRoot' not in x[0]:
        sys.stderr.write('%s: %s / %s\n' % (x[0], x[1], y[1]))
)";
    QProcess python;
    python.start("python3", {"-c", script, first, second});
    ASSERT_TRUE(python.waitForFinished(60000));
    const QStringList lines =
        QString::fromUtf8(python.readAllStandardOutput()).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << python.readAllStandardError().toStdString();
    const QStringList named = lines[0].split(' ');
    ASSERT_EQ(named.size(), 2);
    EXPECT_NE(named[0], "0.0.0.0");
    EXPECT_EQ(named[1], "1");
    const QStringList counted = lines[1].split(' ');
    EXPECT_GT(counted[0].toInt(), 10);
    EXPECT_EQ(counted.size(), 1) << "sections that differ: " << lines[1].toStdString()
                                 << python.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Processor, SimulatedProcessorProgram, ::testing::Values('V'),
                         [](const ::testing::TestParamInfo<char>& i) {
                             return std::string(1, i.param);
                         });

}  // namespace
